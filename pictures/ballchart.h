/*
 * Puts a QWidget face on BallChartPrivate, which holds the series, the scale settings and the
 * current index. The inline getters read straight through m_d, so the widget keeps no second copy
 * of those values that could drift apart. Its own state is just that pointer and the attached
 * legend.
 */
#pragma once

#include "pictures/ballchart_p.h"

#include <QWidget>

class LegendWidget;

// The lifestyle spheres of several experiments compared as balls on one
// scale per sphere; the current series follows the attached legend.
class BallChart : public QWidget
{
    Q_OBJECT

public:
    explicit BallChart(QWidget *parent = nullptr);
    ~BallChart() override;

    static BallChart *createWithLegend(QWidget *parent, bool withLegend);

    void setLegend(LegendWidget *legend);
    LegendWidget *legend() const { return m_legend; }
    bool addExperiment(const DataFile *file, const QString &name);
    void addSeries(const BallChartSeries &series);
    void clear();
    bool isEmpty() const { return m_d->isEmpty(); }
    void fillLegend();
    void setBallPixmap(int row, const QPixmap &pixmap, bool dark);
    int currentIndex() const { return m_d->currentIndex(); }
    void setValueSuffix(const QString &suffix);
    QString valueSuffix() const { return m_d->valueSuffix(); }
    void setRowCount(int count);
    int rowCount() const { return m_d->rowCount(); }
    void setMinimum(double minimum);
    double minimum() const { return m_d->minimum(); }
    void setMaximum(double maximum);
    double maximum() const { return m_d->maximum(); }
    void setTickStep(double step);
    double tickStep() const { return m_d->tickStep(); }
    void setDecimals(int decimals);
    int decimals() const { return m_d->decimals(); }

    // Takes two legend choices on top of what BallChartPrivate::toPixmap accepts, which is only a
    // size and a ratio.
    QPixmap toPixmap(int width, int height, double pixelRatio, bool wrapLegend, bool withLegend);
    bool saveToFile(const QString &file, int width, int height, bool wrapLegend, bool withLegend);

    BallChartPrivate *chartPrivate() const { return m_d; }

public slots:
    void currentLegendRowChanged(int currentrow);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The inline getters dereference this without a check, so it must be valid for as long as they
    // can be called.
    BallChartPrivate *m_d;
    // Null until a legend is attached, so callers of legend() must expect null.
    LegendWidget *m_legend = nullptr;
};
