/*
 * Plots three curves against the angle around a contour: inner distance, outer distance and the
 * difference of the two. The constructor sets up both axes; setContours() then replaces the curves
 * and refits the distance axis on each call. There the distances and angles, matched by index,
 * become samples turned by the rotation, which are sorted by angle before they go point by point
 * into the three plot items.
 */
#include "plot/isolineplot.h"

#include "document/contour.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarray.h"

#include <QtMath>

#include <algorithm>

namespace {

// One direction of the contour, its angle in degrees from 0 to 360. The width is outer minus inner
// and so negative where the inner distance is larger.
struct ContourSample
{
    double angle;
    double inner;
    double outer;
    double width;
};

QPen isolineErrorBarPen()
{
    return QPen(QBrush(Qt::black, Qt::SolidPattern), 1.0, Qt::DotLine, Qt::SquareCap,
                Qt::BevelJoin);
}

} // namespace

IsolinePlot::IsolinePlot(QWidget *parent)
    : QPlotWidget(QString(), parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setShowLegend(true);

    double minimum = 0.0;
    double maximum = 359.0;
    int ticks = 0;
    QPlotWidget::niceRange(&minimum, true, &maximum, false, &ticks, false, 0.0, false, 0.0);

    auto *angleAxis = new QPlotNumericAxis(tr("Angle (degree)"), minimum, maximum, 13, 0, 0, false);
    angleAxis->setGridVisible(true);
    angleAxis->setLabelsVisible(true);
    angleAxis->setStep((maximum - minimum) / 100.0);
    setXAxis(angleAxis);

    auto *distanceAxis = new QPlotNumericAxis(tr("Distance"), 0.0, 10.0, 11, 0, 0, false);
    distanceAxis->setGridVisible(true);
    distanceAxis->setLabelsVisible(true);
    setYAxis(distanceAxis);
}

void IsolinePlot::setContours(const Contour *contour, int fallbackDistance, double rotation)
{
    clear();

    const QVector<qreal> angles = contour ? contour->angles() : QVector<qreal>();
    const QVector<int> inner = contour ? contour->iDist() : QVector<int>();
    const QVector<int> outer = contour ? contour->oDist() : QVector<int>();

    double scale = fallbackDistance;
    if (std::any_of(outer.cbegin(), outer.cend(), [](int d) { return d > 0; }))
        scale = *std::max_element(outer.cbegin(), outer.cend());
    // Ten percent of headroom above the largest outer distance: 50 gives 55 before niceRange()
    // adjusts it.
    scale += 0.1 * scale;

    double minimum = 0.0;
    double maximum = scale;
    int ticks = 0;
    QPlotWidget::niceRange(&minimum, false, &maximum, false, &ticks, false, 0.0, false, 0.0);
    if (auto *axis = dynamic_cast<QPlotNumericAxis *>(yAxis())) {
        // One tick per full ten units and one for the start, so a maximum of 60 gives seven.
        const int t = int(maximum / 10.0);
        axis->setRange(minimum, maximum);
        axis->setTickCount(t + 1);
        axis->setStep((maximum - minimum) / 100.0);
    }

    const struct
    {
        QString name;
        QColor color;
    } curves[] = {{tr("Inner contour"), QColor(0, 150, 214)},
                  {tr("Outer contour"), QColor(211, 17, 69)},
                  {tr("Glow width"), QColor(0, 161, 75)}};
    QPlotPointsArray *items[3];
    for (int k = 0; k < 3; ++k) {
        items[k]
                = new QPlotPointsArray(curves[k].name, QPen(curves[k].color), isolineErrorBarPen());
        items[k]->reserve(angles.size());
    }

    // Surplus entries of a longer list have no partner and are left out.
    const int count = qMin(angles.size(), qMin(inner.size(), outer.size()));
    QVector<ContourSample> samples;
    samples.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Brings the turned angle within one turn. With an angle of 0.5 and a rotation of 1.0 the
        // sum is 5.78, which becomes 331.35 degrees; exactly one full turn stays 360 and is not
        // folded to 0.
        double a = 2.0 * M_PI + angles.at(i) - rotation;
        while (a < 0.0)
            a += 2.0 * M_PI;
        while (a > 2.0 * M_PI)
            a -= 2.0 * M_PI;
        samples.append({a * 57.29577951308232, double(inner.at(i)), double(outer.at(i)),
                        double(outer.at(i) - inner.at(i))});
    }
    // The rotation can move the wrap-around into the middle of the list; unsorted, the curves
    // would jump back there.
    std::stable_sort(
            samples.begin(), samples.end(),
            [](const ContourSample &a, const ContourSample &b) { return a.angle < b.angle; });
    for (const ContourSample &sample : samples) {
        items[0]->addPoint(sample.inner, sample.angle, -1.0, -1.0);
        items[1]->addPoint(sample.outer, sample.angle, -1.0, -1.0);
        items[2]->addPoint(sample.width, sample.angle, -1.0, -1.0);
    }
    for (QPlotPointsArray *item : items)
        addPlot(item);
    setShowLegend(true);
}
