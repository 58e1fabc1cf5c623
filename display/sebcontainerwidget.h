#pragma once

#include "app/picturestack.h"

#include <QFuture>
#include <QPixmap>
#include <QVector>
#include <QWidget>

class DataFile;
class HZonesBarWidget;
class LegendWidget;

// The stack of the five analysis scales of the analysis pages: stress,
// energy, balance, resilience and energy reserve, one zone bar each.
class SEBContainerWidget : public QWidget
{
    Q_OBJECT

public:
    enum Bar { StressBar, EnergyBar, BalanceBar, ResilienceBar, EnergyReserveBar, BarCount };

    // energyScale: the 0..100 energy scale, else the 0..1 one.
    explicit SEBContainerWidget(bool energyScale, QWidget *parent = nullptr);
    ~SEBContainerWidget() override;

    // A container in a scroll area in the host's layout, beside a legend
    // panel when asked.
    static SEBContainerWidget *createWithLegend(QWidget *host, bool withLegend);

    // One row in each bar from the document's analysis values; false when
    // it has none.
    bool setBarData(DataFile *file, const QString &name, bool after);
    void addBarValue(int bar, const QString &name, double value, const QString &description,
                     const QColor &color);
    void addBarRange(int bar, const QString &name, double value1, double value2,
                     const QString &description, const QColor &color1, const QColor &color2);
    void clear();
    void recalculate();

    void setBarExpanded(int bar, bool expanded);
    bool isBarExpanded(int bar) const;
    void setAllBarsExpanded(bool expanded);
    HZonesBarWidget *bar(int index) const { return m_bars.value(index); }

    void setLegendWidget(LegendWidget *legend);
    LegendWidget *legendWidget() const;
    void refreshLegend();

    int contentHeight() const;
    QPixmap renderPixmap(int width, int height, double scale, bool wrapLegend);
    bool saveImage(const QString &fileName, int width, int height, bool wrapLegend);
    // The picture for a page box of that size, three times its width.
    QPixmap renderForSize(const QSize &size);
    // renderForSize's picture, painted from copies of the bars as they are
    // now on a worker thread where the platform makes pixmaps off the GUI
    // thread, else at once. The bars' zones must outlive the painting.
    QFuture<QPixmap> renderForSizeConcurrently(const QSize &size) const;

private:
    // The shown bars, painted from copies of their painters, and the legend.
    PictureStack pictureStack(int width, int height, double scale, bool wrapLegend) const;

    // Bars 2 to 4 count only while they hold data.
    bool isBarShown(int index) const;

    HZonesBarWidget *m_stress;
    HZonesBarWidget *m_energy;
    HZonesBarWidget *m_balance;
    HZonesBarWidget *m_resilience;
    HZonesBarWidget *m_energyReserve;
    QVector<bool> m_expanded;
    QVector<HZonesBarWidget *> m_bars;
};
