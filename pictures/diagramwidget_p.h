#pragma once

#include "scan/fingertype.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

class DataFile;
class QMouseEvent;
class QPainter;
class QPaintDevice;

// One sector of one ring of the organ diagram.
struct DiagramSector
{
    QString name;
    double value = 0.0;
    FingerType::Type finger = FingerType::FINGER_1R;
    int sector = 0;
};

// One diagram (one added experiment): both rings' sectors and summary values.
struct DiagramRecord
{
    double leftValue = 0.0;
    double rightValue = 0.0;
    double hs = 0.0;
    int age = 0;
    QVector<DiagramSector> leftSectors;
    QVector<DiagramSector> rightSectors;
    QString name;
    QColor color;
    QString description;
    int penWidth = 1;
    bool visible = true;
};

// A coloured mark on a sector of a ring.
struct DiagramMark
{
    QColor color;
    int sector = 0;
};

struct ColorStop
{
    QColor color;
    double value = 0.0;
};

// The painter of the organ diagram: the ring of the left values and the ring
// of the right values side by side, with zones, scale, sector names, summary
// boxes (a cached static layer) and one closed value line per diagram drawn
// over it with the hovered sector.
class DiagramWidgetPrivate
{
    Q_DECLARE_TR_FUNCTIONS(DiagramWidgetPrivate)

public:
    DiagramWidgetPrivate();

    void buildColorScale(bool energy);
    void setValueRange(int low, int high);
    int minValue() const { return m_minValue; }
    int maxValue() const { return m_maxValue; }
    const QVector<ColorStop> &colorScale() const { return m_colorScale; }
    // Moves the middle zone of the deviation scale for the subject's age.
    void adjustScaleForAge(int age);

    bool addExperiment(const DataFile *file, const QString &name, bool energyValues, bool after);
    void clear();
    const QVector<DiagramRecord> &diagrams() const { return m_diagrams; }

    void setSelectedDiagram(int index);
    int selectedDiagram() const { return m_currentIndex; }
    void setDiagramColor(int index, const QColor &color);
    void setDiagramPenWidth(int index, int width);
    void setDiagramVisible(int index, bool visible);
    void rescaleDiagram(int index, double offset, double factor);

    void setShowZones(bool show);
    void setShowLabels(bool show);
    void setShowTitle(bool show);
    void setShowParams(bool show);
    void setShowValues(bool show);
    void setShowMarks(bool show);
    void setShowOptimalCircle(bool show);
    bool labelsVisible() const { return m_showLabels; }
    bool titleVisible() const { return m_showTitle; }
    bool paramsVisible() const { return m_showParams; }
    void setMarks(const QVector<DiagramMark> &marks, bool left);
    void setHighlightSelected(bool highlight) { m_highlightSelected = highlight; }
    double &optimalValue() { return m_optimalValue; }
    void invalidateCache() { m_cache = QPixmap(); }
    bool hasCache() const { return !m_cache.isNull(); }

    void paint(QPainter *painter, const QRect &rect, bool dark);
    bool itemAt(QMouseEvent *event, QString *toolTip);
    void clearHover();
    bool hoveredItem(QMouseEvent *event, QString &name, double &value, FingerType::Type &finger,
                     int &sector) const;
    QPixmap toPixmap(int width, int height, double ratio);
    // Pixmaps for the next toPixmap to paint into where they have the size
    // it needs, its picture and its static layer: made on the caller's
    // thread, their memory comes from that thread's.
    void givePixmaps(QPixmap picture, QPixmap layer);
    // The size in pixels of toPixmap's picture.
    static QSize pixmapSize(int width, int height, double ratio);

    // Ring geometry of the last paint, used by the hit test.
    QPoint leftCenter() const { return m_leftCenter; }
    QPoint rightCenter() const { return m_rightCenter; }
    int radius() const { return m_radius; }
    int hoverSector() const { return m_hoverSector; }
    // Where the organ labels of the last layout stand, and how many of them
    // had to be shortened to fit.
    QVector<QRect> labelRects() const { return m_labelRects; }
    // Where the rings' values left of the centres stand.
    QVector<QRect> ringValueRects() const { return m_ringValueRects; }
    // Where the sectors' values were drawn, as boxes on the picture.
    QVector<QRect> sectorValueRects() const { return m_sectorValueRects; }
    // The sectors' values' texts as they stand turned along their spokes:
    // the rings and spokes break off around them.
    QVector<QPolygon> sectorValueShapes() const { return m_sectorValueShapes; }
    int elidedLabelCount() const { return m_elidedLabels; }
    // The face of the names and values, as the last paint set it.
    QFont labelFont() const { return m_labelFont; }
    bool hoverLeft() const { return m_hoverLeft; }
    bool hoverRight() const { return m_hoverRight; }

private:
    struct Ring
    {
        QPoint centre;
        int w = 0;
        int drawRadius = 0;
        int lineRadius = 0;
    };
    Ring ringGeometry(const QRect &half, bool left, bool sideLabels) const;
    int scaleRadius(int radius, double value) const;
    double sectorAngle(int k, int n, bool left) const;
    void paintHalf(QPainter *painter, const QRect &half, bool left,
                   const QVector<DiagramSector> &sectors, const QVector<DiagramMark> &marks,
                   bool dark, bool sideLabels);
    // One way a sector's name stands whole in the room beside its ring: its
    // font and its one or two lines.
    struct DiagramLabelFit
    {
        QFont font;
        QStringList lines;
    };
    // The ways that fit the room, the most readable first.
    QVector<DiagramLabelFit> sectorLabelFits(const QString &name, int room,
                                             QPaintDevice *device) const;
    void drawSectorLabel(QPainter *painter, const QRect &half, bool left, const QPoint &centre,
                         int R, double angle, const QString &name, int sectors) const;
    void drawSectorWedge(QPainter *painter, const QPoint &centre, int r, int s, int n, bool left,
                         const QColor &color) const;
    void drawDiagramLine(QPainter *painter, const QRect &half, bool left,
                         const QVector<DiagramSector> &sectors, bool highlighted,
                         const QColor &color, int penWidth, bool sideLabels);
    void drawSummaryBox(QPainter *painter, const QPoint &centre, int top, double value) const;

    mutable QVector<QRect> m_labelRects;
    mutable int m_elidedLabels = 0;
    QPoint m_leftCenter;
    QPoint m_rightCenter;
    int m_radius = 0;
    QPixmap m_cache;
    QPixmap m_givenPicture;
    QPixmap m_givenLayer;
    bool m_cacheDark = false;
    int m_minValue = -3;
    int m_maxValue = 3;
    bool m_showZones = true;
    bool m_energyScale = false;
    int m_currentIndex = -1;
    int m_hoverSector = -1;
    bool m_hoverLeft = false;
    bool m_hoverRight = false;
    bool m_showLabels = true;
    bool m_showTitle = false;
    bool m_showParams = true;
    bool m_showValues = true;
    bool m_showMarks = false;
    QVector<DiagramMark> m_leftMarks;
    QVector<DiagramMark> m_rightMarks;
    bool m_showOptimalCircle = false;
    double m_optimalValue = 0.2;
    bool m_highlightSelected = true;
    QColor m_lineColor{0x55, 0x55, 0x55};
    QFont m_labelFont;
    QVector<QRect> m_ringValueRects;
    QVector<QRect> m_sectorValueRects;
    QVector<QPolygon> m_sectorValueShapes;
    QFont m_captionFont;
    QFont m_titleFont;
    QVector<DiagramRecord> m_diagrams;
    QVector<ColorStop> m_colorScale;
};
