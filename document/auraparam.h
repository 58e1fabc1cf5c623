#pragma once

#include "document/aurasector.h"
#include "document/ellipse.h"

#include <QImage>
#include <QMetaType>
#include <QObject>
#include <QPoint>
#include <QQmlListProperty>
#include <QVariantList>
#include <QVector>

class VDFNode;

Q_DECLARE_METATYPE(QQmlListProperty<AuraSector>)

// One projection of the energy field (left, front or right): its summary
// values, the ellipse its picture is centred on, its sectors, its contour
// (relative to the ellipse centre) and three pictures cropped to the
// projection's rectangle: the colour picture, the black-and-white picture and
// the black-and-white picture recoloured by its grey levels.
class AuraParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int area READ area NOTIFY areaChanged)
    Q_PROPERTY(int intencity READ intencity NOTIFY intencityChanged)
    Q_PROPERTY(double midIntencity READ midIntencity NOTIFY midIntencityChanged)
    Q_PROPERTY(double symmetry READ symmetry NOTIFY symmetryChanged)
    Q_PROPERTY(double energy READ energy NOTIFY energyChanged)
    Q_PROPERTY(Ellipse *ellipse READ ellipse CONSTANT)
    Q_PROPERTY(int ellipseWidth READ ellipseWidth NOTIFY ellipseWidthChanged)
    Q_PROPERTY(QQmlListProperty<AuraSector> sectors READ sectorsProperty NOTIFY sectorsChanged)
    Q_PROPERTY(QVariantList contour READ contour CONSTANT)
    Q_PROPERTY(QVector<QPoint> contourPoints READ contourPoints NOTIFY contourPointsChanged)
    Q_PROPERTY(QImage imageOriginal READ imageOriginal NOTIFY imageOriginalChanged)
    Q_PROPERTY(QImage image READ image NOTIFY imageChanged)
    Q_PROPERTY(QImage imageNewPalette READ imageNewPalette NOTIFY imageNewPaletteChanged)

public:
    // Crop rectangles larger than this on a side are refused.
    static constexpr int MaxCropSide = 16384;

    explicit AuraParam(QObject *parent = nullptr);
    ~AuraParam() override;

    // Fills the projection from its node; true when every step got through.
    // Runs on a pool thread while the owner waits; the sectors it makes are
    // moved to this object's thread and wait there for adoptSectors().
    bool load(const VDFNode *node);
    // Every value back to its state after construction.
    void clear();
    // Makes this object the parent of every sector; on this object's thread.
    void adoptSectors();

    int area() const { return m_area; }
    int intencity() const { return m_intencity; }
    double midIntencity() const { return m_midIntencity; }
    double symmetry() const { return m_symmetry; }
    double energy() const { return m_energy; }
    Ellipse *ellipse() const { return m_ellipse; }
    int ellipseWidth() const { return m_ellipseWidth; }
    QVector<AuraSector *> sectors() const { return m_sectors; }
    QQmlListProperty<AuraSector> sectorsProperty();
    // The contour points as maps {"x", "y"}, in order.
    QVariantList contour() const;
    QVector<QPoint> contourPoints() const { return m_contourPoints; }
    QImage imageOriginal() const { return m_imageOriginal; }
    QImage image() const { return m_image; }
    QImage imageNewPalette() const { return m_imageNewPalette; }

    static int sectorsCount(QQmlListProperty<AuraSector> *list);
    static AuraSector *sectorsAt(QQmlListProperty<AuraSector> *list, int index);

signals:
    void areaChanged();
    void intencityChanged();
    void midIntencityChanged();
    void symmetryChanged();
    void energyChanged();
    void ellipseWidthChanged();
    void sectorsChanged();
    void contourPointsChanged();
    void imageOriginalChanged();
    void imageChanged();
    void imageNewPaletteChanged();

private:
    void setArea(int value);
    void setIntencity(int value);
    void setMidIntencity(double value);
    void setSymmetry(double value);
    void setEnergy(double value);
    void setEllipseWidth(int value);
    void setContourPoints(const QVector<QPoint> &points);
    void setImageOriginal(const QImage &picture);
    void setImage(const QImage &picture);
    void setImageNewPalette(const QImage &picture);
    void deleteSectors();

    int m_area = 0;
    int m_intencity = 0;
    double m_midIntencity = 0.0;
    double m_symmetry = 0.0;
    double m_energy = 0.0;
    Ellipse *m_ellipse;
    int m_ellipseWidth = 0;
    QVector<AuraSector *> m_sectors;
    QVector<QPoint> m_contourPoints;
    QImage m_imageOriginal;
    QImage m_image;
    QImage m_imageNewPalette;
};
