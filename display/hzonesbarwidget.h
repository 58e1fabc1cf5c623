#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

class AnalysisZone;
class HZonesBarWidgetPrivate;
class LegendWidget;

// One interpretation scale as a horizontal bar of coloured zones with a tick
// scale, and above it one marker line per shown value (or pair of values).
// Paints its painter half in the current theme, shows the row name under the
// mouse as a tooltip, reports clicked rows and follows the current legend
// row.
class HZonesBarWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HZonesBarWidget(QWidget *parent = nullptr);
    ~HZonesBarWidget() override;

    // Adds a child copy of the zone with the distance between its ticks.
    void addZone(const AnalysisZone *zone, double tickStep);
    void setCaption(const QString &caption);
    QString caption() const;
    // A first row with an invalid colour takes its zone's colour; with
    // several rows every row takes its index colour.
    void addValue(const QString &name, double value, const QString &description,
                  const QColor &color);
    void addRange(const QString &name, double value1, double value2, const QString &description,
                  const QColor &color1, const QColor &color2);
    // The texts after the numbers of the last row's markers.
    void setValueTexts(const QString &text1, const QString &text2);
    void clear();
    // Rebuilds the ticks, the zero point and the rows' places.
    void recalculate();

    // Options only store; the next paint shows them.
    void setAbsoluteValues(bool on);
    void setAbsoluteScale(bool on);
    void setShowZoneName(bool on);
    void setShowZones(bool on);
    void setShowValueLine(bool on);
    void setCaptionCentered(bool on);
    void setPrecision(int precision);

    int currentRow() const;
    void setLegendWidget(LegendWidget *legend);
    LegendWidget *legendWidget() const { return m_legend; }
    void refreshLegend();
    // No zones: false; no rows or only rows of missing data: true.
    bool isEmpty() const;
    // 700 wide for a negative size; as high as the size hint.
    QPixmap renderPixmap(int width, int height, double ratio);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    HZonesBarWidgetPrivate *barPrivate() const { return m_d; }

public slots:
    void currentLegendRowChanged(int currentRow);

signals:
    void clicked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    LegendWidget *m_legend = nullptr;
    HZonesBarWidgetPrivate *m_d;
};
