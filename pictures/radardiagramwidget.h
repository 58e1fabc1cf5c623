#pragma once

#include <QColor>
#include <QList>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QWidget>

class DataFile;
class LegendWidget;

// One type axis of the radar diagram.
struct RadarDiagramAxis
{
    QString title;
    QColor color;
    QRectF rect;
    bool hovered = false;
};

// One compared experiment: the seven type values in percent.
struct RadarDiagramSeries
{
    QList<double> values;
    QString name;
    QColor color;
    QString tooltip;
    // False for an experiment without the enneagram set: it keeps its place
    // and colour among the series, and draws no polygon.
    bool hasValues = true;
};

// The enneagram type values of one or several experiments as polygons over a
// circular grid with one axis per type.
class RadarDiagramWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RadarDiagramWidget(QWidget *parent = nullptr);

    static RadarDiagramWidget *createWithLegend(QWidget *parent, bool withLegend);

    void setLegend(LegendWidget *legend);
    LegendWidget *legend() const { return m_legend; }
    bool addExperiment(const DataFile *file, const QString &name);
    void clear();
    // True when no series has values to draw.
    bool isEmpty() const;
    void fillLegend();
    void setCurrentIndex(int index);
    int currentIndex() const { return m_currentIndex; }
    void setCircleLabels(bool on);
    bool circleLabels() const { return m_circleLabels; }
    const QList<RadarDiagramAxis> &axes() const { return m_axes; }
    const QList<RadarDiagramSeries> &series() const { return m_series; }

    void paint(QPainter *painter, const QRect &rect, bool dark);
    QPixmap toPixmap(int width, int height, double pixelRatio, bool wrapLegend, bool withLegend);
    bool saveImage(const QString &file, int width, int height, bool wrapLegend, bool withLegend);

    static void drawTextAtAngle(QPainter *painter, double angle, const QPointF &point,
                                const QString &text, double width, double height);

public slots:
    void currentLegendRowChanged(int currentrow);

signals:
    void clicked(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void drawAxisCircle(QPainter *painter, int index, double lineHeight);
    void drawSeries(QPainter *painter, const QPointF &center, double radius, int index,
                    bool highlighted, bool dark, double width, double height);
    void repaintAxis(const RadarDiagramAxis &axis);

    QList<RadarDiagramAxis> m_axes;
    int m_currentIndex = -1;
    QList<RadarDiagramSeries> m_series;
    bool m_circleLabels = true;
    LegendWidget *m_legend = nullptr;
    QPen m_chartPen;
};
