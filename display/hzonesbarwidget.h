#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

class AnalysisZone;
class HZonesBarWidgetPrivate;
class LegendWidget;

// The zone bar widget over its painter half (HZonesBarWidgetPrivate): paints
// it in the current theme, shows the row name under the mouse as a tooltip,
// reports clicked rows and follows the current legend row.
class HZonesBarWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HZonesBarWidget(QWidget *parent = nullptr);
    ~HZonesBarWidget() override;

    // Adds a child copy of the zone with the tick step.
    void addZone(const AnalysisZone *zone, double step);
    void setTitle(const QString &title);
    QString title() const;
    void setTitleCentered(bool centered);
    void setZoneNameInTitle(bool on);
    void addValue(const QString &name, double value, const QString &description,
                  const QColor &color);
    void clear();
    void updateScale();
    void setLegend(LegendWidget *legend);
    LegendWidget *legend() const { return m_legend; }
    void fillLegend();
    int currentIndex() const;
    QPixmap toPixmap(int width, int height, double ratio);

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
    HZonesBarWidgetPrivate *m_d;
    LegendWidget *m_legend = nullptr;
};
