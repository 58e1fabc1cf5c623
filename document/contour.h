#pragma once

#include <QMetaType>
#include <QObject>
#include <QPoint>
#include <QVariantList>
#include <QVector>

struct GlowContourPoint;
class VDFNode;

// The two traced outlines of the glow around one fingertip, sampled at a
// series of angles around the finger's centre. The k-th entries of the five
// lists belong to one sample; lists read from a document may differ in length.
class Contour : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList inner READ inner CONSTANT)
    Q_PROPERTY(QVariantList outer READ outer CONSTANT)
    Q_PROPERTY(QVector<QPoint> innerPoints READ innerPoints CONSTANT)
    Q_PROPERTY(QVector<QPoint> outerPoints READ outerPoints CONSTANT)
    Q_PROPERTY(QVector<int> iDist READ iDist CONSTANT)
    Q_PROPERTY(QVector<int> oDist READ oDist CONSTANT)
    Q_PROPERTY(QVector<qreal> angles READ angles CONSTANT)

public:
    // Numbers read per stored list at most.
    static constexpr int MaxStoredNumbers = 10000;

    explicit Contour(QObject *parent = nullptr);

    // Replaces the lists from the items "inner", "outer", "dist" and "angle"
    // of the finger's contour node.
    void load(const VDFNode *contourNode);
    void clear();
    void setFromGlowContour(const GlowContourPoint *samples, int count);

    QVariantList inner() const { return pointsToVariantList(m_innerPoints); }
    QVariantList outer() const { return pointsToVariantList(m_outerPoints); }
    QVector<QPoint> innerPoints() const { return m_innerPoints; }
    QVector<QPoint> outerPoints() const { return m_outerPoints; }
    QVector<int> iDist() const { return m_iDist; }
    QVector<int> oDist() const { return m_oDist; }
    QVector<qreal> angles() const { return m_angles; }

    // One map {"x", "y"} per point, in order.
    static QVariantList pointsToVariantList(const QVector<QPoint> &points);

private:
    QVector<QPoint> m_innerPoints;
    QVector<QPoint> m_outerPoints;
    QVector<int> m_iDist;
    QVector<int> m_oDist;
    QVector<qreal> m_angles;
};
