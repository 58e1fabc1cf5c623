#include "glow/glowcontour.h"
#include "glow/glowresult.h"
#include "tests/glow/glowplainpipeline.h"
#include "tests/glow/glowtestframes.h"
#include "tests/support/testmain.h"

using GlowTest::Frame;
using GlowTest::ReferenceContour;

namespace {

constexpr double Deg = 3.141592653589793 / 180.0;

// A record centred at (cx, cy) with a ready contour: inner and outer radii
// per ray as given, points on the circles of those radii.
GlowResult recordWithContour(int cx, int cy, int inner, int outer)
{
    GlowResult r;
    r.cx = cx;
    r.cy = cy;
    r.contourSize = GlowResult::ContourCapacity;
    for (int i = 0; i < r.contourSize; ++i) {
        GlowContourPoint &p = r.contour[i];
        p.angle = i * 6.283185307179586 / 360.0;
        p.innerRadius = inner;
        p.outerRadius = outer;
        p.innerX = cx + static_cast<int>(std::cos(p.angle) * inner);
        p.innerY = cy + static_cast<int>(std::sin(p.angle) * inner);
        p.outerX = cx + static_cast<int>(std::cos(p.angle) * outer);
        p.outerY = cy + static_cast<int>(std::sin(p.angle) * outer);
    }
    return r;
}

// A horizontal band to the right of the centre (10, 50): bright from x = 40
// on, so that ray 0 has its inner edge at (40, 50), then the profile given
// from x = 60 on (values for x = 60, 61, ...).
Frame bandFrame(const QVector<int> &tail)
{
    Frame f(200, 100);
    for (int y = 45; y <= 55; ++y) {
        for (int x = 40; x < 46; ++x)
            f.at(x, y) = 220;
        for (int x = 46; x < 60; ++x)
            f.at(x, y) = 100;
        for (int i = 0; i < tail.size(); ++i)
            f.at(60 + i, y) = static_cast<unsigned char>(tail[i]);
    }
    return f;
}

GlowContourParams unsmoothed()
{
    GlowContourParams params;
    params.smooth = false;
    return params;
}

// Frames for the comparison with the reference: rings of every kind around
// centres anywhere in the picture (also near and beyond its border), with
// gaps, specks inside the finger, dim stretches and noise.
Frame referenceFrame(int seed, double &cx, double &cy, const QVector<QSize> &sizes)
{
    seedGlowRandom(static_cast<std::uint32_t>(seed) * 7919u);
    auto uniform = [](double lo, double hi) { return lo + (hi - lo) * (glowRandom() / 32767.0); };
    const QSize size = sizes[seed % sizes.size()];
    Frame f(size.width(), size.height());
    const double scale = std::min(f.width, f.height) / 285.0;
    cx = uniform(-0.1, 1.1) * f.width;
    cy = uniform(-0.1, 1.1) * f.height;
    if (seed % 3 == 0) {
        cx = uniform(0.3, 0.7) * f.width;
        cy = uniform(0.3, 0.7) * f.height;
    }
    const double inner = uniform(20, 70) * scale;
    if (seed % 2)
        GlowTest::drawRing(f, cx, cy, inner, inner + uniform(8, 70) * scale,
                           static_cast<int>(uniform(60, 250)), static_cast<int>(uniform(5, 60)));
    else
        GlowTest::drawEllipseRing(f, cx, cy, inner * uniform(1.0, 1.6), inner,
                                  uniform(8, 60) * scale, uniform(0, 6.3),
                                  static_cast<int>(uniform(60, 250)),
                                  static_cast<int>(uniform(5, 60)));
    // Wedges cut out of the ring, and holes in it.
    const int wedges = glowRandom() % 4;
    for (int w = 0; w < wedges; ++w) {
        const double from = uniform(0, 6.3);
        const double to = from + uniform(0.05, 0.8);
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x) {
                double a = std::atan2(y - cy, x - cx);
                if (a < 0)
                    a += 6.283185307179586;
                if ((a >= from && a < to) || a + 6.283185307179586 < to)
                    f.at(x, y) = 0;
            }
    }
    for (int k = glowRandom() % 60; k > 0; --k)
        f.at(glowRandom() % f.width, glowRandom() % f.height)
                = glowRandom() % 3 == 0 ? 0 : static_cast<unsigned char>(1 + glowRandom() % 255);
    if (seed % 5 == 0)
        GlowTest::addBackgroundNoise(f, static_cast<std::uint32_t>(seed));
    return f;
}

} // namespace

class TestGlowContour : public QObject
{
    Q_OBJECT

private slots:
    void polygonMeasures();
    void polygonAreaIsTheShoelaceSum_data();
    void polygonAreaIsTheShoelaceSum();
    void clipRayEnd_data();
    void clipRayEnd();
    void ringContour();
    void missingInnerEdgeIsInterpolated();
    void outerScanAcrossGaps_data();
    void outerScanAcrossGaps();
    void secondPassSkipsPixelsInsideTheEllipse();
    void contourMatchesTheReferenceWalks_data();
    void contourMatchesTheReferenceWalks();
    void tracedPassesMatchPassesWithoutTrace();
    void tooFewRaysGiveNoContour();
    void glowTouchingTheBorder();
    void centreOutsideThePicture();
    void clearOutsideGlowBounds();
    void clearLeavesAContourAtTheBorderAlone();
    void clearMatchesTheExactContourTest();
    void contourIndexRange_data();
    void contourIndexRange();
    void rangeFunctionsStayInsideTheContour();
    void intervalsAndInsideTests();
};

void TestGlowContour::polygonMeasures()
{
    const int xs[] = {0, 10, 10, 0};
    const int ys[] = {0, 0, 10, 10};
    const int rxs[] = {0, 0, 10, 10};
    const int rys[] = {0, 10, 10, 0};
    QCOMPARE(polygonArea(xs, ys, 4), 100);
    QCOMPARE(polygonArea(rxs, rys, 4), 100);
    QCOMPARE(polygonPerimeter(xs, ys, 4), 40.0);
    QCOMPARE(polygonArea(xs, ys, 0), 0);
    QCOMPARE(polygonPerimeter(xs, ys, 0), 0.0);
    QCOMPARE(polygonPerimeter(xs, ys, 1), 0.0);
    // A triangle of odd doubled area: the half is truncated.
    const int txs[] = {0, 3, 0};
    const int tys[] = {0, 0, 3};
    QCOMPARE(polygonArea(txs, tys, 3), 4);
}

void TestGlowContour::polygonAreaIsTheShoelaceSum_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("spread");
    for (int n : {1, 2, 3, 4, 5, 6, 7, 31, 360, 361})
        for (int spread : {7, 700, 100000})
            QTest::addRow("%d points within %d", n, spread) << n << spread;
}

void TestGlowContour::polygonAreaIsTheShoelaceSum()
{
    QFETCH(int, points);
    QFETCH(int, spread);
    // Any polygon, crossing itself or not, around the origin or off it.
    QVector<int> xs(points);
    QVector<int> ys(points);
    unsigned state = 12345u + static_cast<unsigned>(points * 31 + spread);
    auto next = [&] {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 8) % static_cast<unsigned>(2 * spread + 1)) - spread;
    };
    for (int i = 0; i < points; ++i) {
        xs[i] = next() + spread / 3;
        ys[i] = next();
    }
    long long sum = 0;
    for (int i = 0; i < points; ++i) {
        const int j = (i + 1) % points;
        sum += static_cast<long long>(xs[i]) * ys[j] - static_cast<long long>(xs[j]) * ys[i];
    }
    QCOMPARE(polygonArea(xs.constData(), ys.constData(), points),
             static_cast<int>(std::llabs(sum / 2)));
}

void TestGlowContour::clipRayEnd_data()
{
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("y1");
    QTest::addColumn<int>("ex");
    QTest::addColumn<int>("ey");

    // From (50, 40) in a 100 x 80 rectangle.
    QTest::newRow("inside") << 60 << 60 << 60 << 60;
    QTest::newRow("right") << 250 << 40 << 100 << 40;
    QTest::newRow("below") << 50 << 300 << 50 << 80;
    QTest::newRow("left") << -200 << 40 << 0 << 40;
    QTest::newRow("above") << 50 << -200 << 50 << 0;
    // (50 + 200 * 40 / 200, 80), then inside.
    QTest::newRow("below right") << 250 << 240 << 90 << 80;
    // Below first: x = 50 + 300 * 40 / 200 = 110, then right: y = 40 + 40 * 50 / 60.
    QTest::newRow("corner") << 350 << 240 << 100 << 73;
    // Truncation toward zero: 50 + (-151) * 40 / 160 = 50 - 37.75 -> 13.
    QTest::newRow("truncated") << -101 << 200 << 13 << 80;
}

void TestGlowContour::clipRayEnd()
{
    QFETCH(int, x1);
    QFETCH(int, y1);
    QFETCH(int, ex);
    QFETCH(int, ey);
    int x = x1;
    int y = y1;
    ::clipRayEnd(50, 40, x, y, 100, 80);
    QCOMPARE(x, ex);
    QCOMPARE(y, ey);
}

void TestGlowContour::ringContour()
{
    Frame f(370, 285);
    GlowTest::drawRing(f, 185, 142, 40, 70);
    GlowResult r;
    r.cx = 185.4;
    r.cy = 142.9; // truncated to (185, 142)
    ::analyzeGlowContour(f.data(), f.width, f.height, r, GlowContourParams());
    QCOMPARE(r.contourSize, 360);
    QCOMPARE(r.filtered[0], f.count(0));
    int maxOuter = 0;
    for (int i = 0; i < 360; ++i) {
        const GlowContourPoint &p = r.contour[i];
        QCOMPARE(p.angle, i * 6.283185307179586 / 360.0);
        QVERIFY2(p.innerRadius >= 40 && p.innerRadius <= 41, qPrintable(QString::number(i)));
        // One pixel beyond the last glow pixel of the ray.
        QVERIFY2(p.outerRadius >= 69 && p.outerRadius <= 70, qPrintable(QString::number(i)));
        maxOuter = std::max(maxOuter, p.outerRadius);
    }
    QCOMPARE(r.maxDistance, maxOuter);

    // The second pass with a round ellipse of 50 less the margin of 4: every
    // ray's inner edge is the first glow pixel at the smallest radius or
    // beyond (46, which the root of cos^2 + sin^2 may truncate to 45).
    GlowContourParams second;
    second.useEllipse = true;
    second.smooth = false;
    r.axisA = 50;
    r.axisB = 50;
    r.theta = 1.0;
    ::analyzeGlowContour(f.data(), f.width, f.height, r, second);
    QCOMPARE(r.contourSize, 360);
    for (int i = 0; i < 360; ++i) {
        const GlowContourPoint &p = r.contour[i];
        QVERIFY2(p.innerRadius >= 45 && p.innerRadius <= 47, qPrintable(QString::number(i)));
        const double d = std::hypot(p.innerX - 185, p.innerY - 142);
        QVERIFY(d >= 45 && d < 46 + 1.5);
        QVERIFY(f.at(p.innerX, p.innerY) > 0);
    }
    // The frame is not changed.
    Frame again(370, 285);
    GlowTest::drawRing(again, 185, 142, 40, 70);
    QVERIFY(f.pixels == again.pixels);
}

void TestGlowContour::missingInnerEdgeIsInterpolated()
{
    // Inner radius 40 up to 120 degrees and 60 from there on; the ring is
    // missing between 100 and 140 degrees.
    Frame f(370, 285);
    const int cx = 185;
    const int cy = 142;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            double a = std::atan2(y - cy, x - cx) / Deg;
            if (a < 0)
                a += 360.0;
            if (a > 100.0 && a < 140.0)
                continue;
            const double rIn = (a < 120.0) ? 40.0 : 60.0;
            const double d = std::hypot(x - cx, y - cy);
            if (d >= rIn && d < rIn + 30.0)
                f.at(x, y) = static_cast<unsigned char>(200 - (d - rIn) * 4);
        }
    GlowResult r;
    r.cx = cx;
    r.cy = cy;
    ::analyzeGlowContour(f.data(), f.width, f.height, r, unsmoothed());
    QCOMPARE(r.contourSize, 360);
    QVERIFY(r.contour[90].innerRadius <= 41);
    QVERIFY(r.contour[150].innerRadius >= 60);
    // Across the gap the radii climb in integer steps from about 40 to about 60.
    int previous = r.contour[101].innerRadius;
    for (int i = 102; i < 140; ++i) {
        const int radius = r.contour[i].innerRadius;
        QVERIFY2(radius >= previous && radius - previous <= 1, qPrintable(QString::number(i)));
        previous = radius;
    }
    QVERIFY(std::abs(r.contour[120].innerRadius - 50) <= 1);
    // The interpolated points lie on their rays.
    const GlowContourPoint &p = r.contour[120];
    QCOMPARE(p.innerX, cx + static_cast<int>(std::cos(p.angle) * p.innerRadius));
    QCOMPARE(p.innerY, cy + static_cast<int>(std::sin(p.angle) * p.innerRadius));
}

void TestGlowContour::outerScanAcrossGaps_data()
{
    QTest::addColumn<QVector<int>>("tail");
    QTest::addColumn<int>("outerX");

    // Ray 0 starts its outer scan at S = (40, 50); distances from S are x - 40.
    // Up to distance 25 (x = 65) gaps and jumps never end the scan.
    const QVector<int> solid(6, 100); // x = 60..65
    QTest::newRow("ends at the last pixel") << solid << 65;
    QTest::newRow("gap within the free distance") << (QVector<int>{100, 0, 0, 0, 0, 0, 100}) << 66;
    // Beyond it: a gap of exactly maxGap (3) zero pixels goes on to a dim pixel.
    QTest::newRow("gap of maxGap") << (solid + QVector<int>{0, 0, 0, 20}) << 69;
    QTest::newRow("gap longer than maxGap") << (solid + QVector<int>{0, 0, 0, 0, 20}) << 65;
    // A bright pixel more than maxJump beyond the last bright one ends the
    // scan on itself; a dim stretch does not move the last bright distance.
    QTest::newRow("jump after dim stretch")
            << (solid + QVector<int>{20, 20, 20, 20, 100, 100}) << 70;
    QTest::newRow("jump of maxJump") << (solid + QVector<int>{20, 20, 100, 100}) << 69;
}

void TestGlowContour::outerScanAcrossGaps()
{
    QFETCH(QVector<int>, tail);
    QFETCH(int, outerX);
    Frame f = bandFrame(tail);
    GlowResult r;
    r.cx = 10;
    r.cy = 50;
    ::analyzeGlowContour(f.data(), f.width, f.height, r, unsmoothed());
    QCOMPARE(r.contourSize, 360);
    const GlowContourPoint &p = r.contour[0];
    QCOMPARE(p.innerX, 40);
    QCOMPARE(p.innerY, 50);
    QCOMPARE(p.innerRadius, 30);
    // One pixel beyond the last glow pixel, on the ray.
    QCOMPARE(p.outerRadius, outerX - 10 + 1);
    QCOMPARE(p.outerX, outerX + 1);
    QCOMPARE(p.outerY, 50);
}

void TestGlowContour::secondPassSkipsPixelsInsideTheEllipse()
{
    Frame f = bandFrame(QVector<int>(6, 100));
    f.at(25, 50) = 250; // a bright speck 15 pixels from the centre, on ray 0
    GlowResult r;
    r.cx = 10;
    r.cy = 50;
    ::analyzeGlowContour(f.data(), f.width, f.height, r, unsmoothed());
    QCOMPARE(r.contour[0].innerRadius, 15);

    GlowContourParams second = unsmoothed();
    second.useEllipse = true;
    r.axisA = 30;
    r.axisB = 30;
    r.theta = 4.71238898038469;
    ::analyzeGlowContour(f.data(), f.width, f.height, r, second);
    QCOMPARE(r.contour[0].innerRadius, 30);
    QCOMPARE(r.contour[0].innerX, 40);
}

void TestGlowContour::contourMatchesTheReferenceWalks_data()
{
    QTest::addColumn<QVector<QSize>>("sizes");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("maxJump");
    QTest::addColumn<int>("maxGap");
    const QVector<QSize> cameraSizes{{370, 285}, {640, 480}, {160, 120}, {60, 45}};
    QTest::newRow("camera sizes") << cameraSizes << 160 << 3 << 3;
    // Rays of more than a thousand steps along one axis.
    QTest::newRow("wide pictures") << QVector<QSize>{{1500, 300}, {1100, 1030}} << 24 << 3 << 3;
    // Bright pixels that may jump right after another one, that never jump
    // across the gaps the walk allows, and no jump allowed at all.
    QTest::newRow("jumps of one") << cameraSizes << 40 << 1 << 3;
    QTest::newRow("jumps of two, no gaps") << cameraSizes << 40 << 2 << 0;
    QTest::newRow("long jumps and gaps") << cameraSizes << 40 << 9 << 6;
    QTest::newRow("no jumps") << cameraSizes << 40 << -1 << 2;
}

void TestGlowContour::contourMatchesTheReferenceWalks()
{
    QFETCH(QVector<QSize>, sizes);
    QFETCH(int, frames);
    QFETCH(int, maxJump);
    QFETCH(int, maxGap);
    // Both passes of many frames, each with and without the ellipse, the
    // second also after a trace of the first.
    int contours = 0;
    int sameCentre = 0;
    for (int seed = 1; seed <= frames; ++seed) {
        double cx = 0;
        double cy = 0;
        const Frame f = referenceFrame(seed, cx, cy, sizes);
        GlowResult traced;
        traced.cx = cx + (seed % 4) * 0.3;
        traced.cy = cy - (seed % 3) * 0.4;
        GlowContourParams params;
        params.smooth = seed % 7 != 0;
        params.gapFreeDistance = seed % 11 == 0 ? 8 : 25;
        params.maxJump = maxJump;
        params.maxGap = maxGap;
        GlowResult expected = traced;
        GlowContourTrace trace;
        ::analyzeGlowContour(f.data(), f.width, f.height, traced, params, trace);
        ReferenceContour(f, params).trace(expected);
        const QString first = QString::fromStdString(GlowTest::contourDifference(traced, expected));
        QVERIFY2(first.isEmpty(),
                 qPrintable(QString("seed %1, first pass: %2").arg(seed).arg(first)));
        contours += traced.contourSize > 0;

        // The second pass: the fitted ellipse, around the same centre or a moved one.
        fitContourEllipse(traced);
        if (!(traced.axisA >= 0 && traced.axisB >= 0)) {
            traced.axisA = 20;
            traced.axisB = 15;
            traced.theta = 4.0;
        }
        if (seed % 2 == 0) {
            traced.cx = expected.cx;
            traced.cy = expected.cy;
            ++sameCentre;
        }
        params.useEllipse = true;
        expected = traced;
        GlowResult plain = traced;
        ::analyzeGlowContour(f.data(), f.width, f.height, traced, params, trace);
        ::analyzeGlowContour(f.data(), f.width, f.height, plain, params);
        ReferenceContour(f, params).trace(expected);
        const QString second
                = QString::fromStdString(GlowTest::contourDifference(traced, expected));
        QVERIFY2(second.isEmpty(),
                 qPrintable(QString("seed %1, second pass: %2").arg(seed).arg(second)));
        QVERIFY2(GlowTest::contourDifference(plain, expected).empty(),
                 qPrintable(QString::number(seed)));
    }
    // Most frames have a contour; the rest test the frames without.
    QVERIFY(contours > frames * 5 / 8);
    QVERIFY(sameCentre > frames * 5 / 16);
}

void TestGlowContour::tracedPassesMatchPassesWithoutTrace()
{
    // A second pass around the same centre takes over the rays the ellipse
    // does not change: a speck inside the ellipse moves one inner edge, the
    // smoothing moves its neighbours, and the outer walks of those rays run
    // again.
    Frame f(370, 285);
    GlowTest::drawRing(f, 185.5, 142.5, 50, 90, 220, 50);
    for (int k = 0; k < 12; ++k)
        f.at(185 + 30 + k % 3, 142 + k / 3) = 250;
    GlowResult traced;
    traced.cx = 185.5;
    traced.cy = 142.5;
    GlowContourParams params;
    GlowContourTrace trace;
    ::analyzeGlowContour(f.data(), f.width, f.height, traced, params, trace);
    QCOMPARE(traced.contour[0].innerRadius < 40, true);
    traced.axisA = 52;
    traced.axisB = 52;
    traced.theta = 4.71238898038469;
    GlowResult plain = traced;
    params.useEllipse = true;
    ::analyzeGlowContour(f.data(), f.width, f.height, traced, params, trace);
    ::analyzeGlowContour(f.data(), f.width, f.height, plain, params);
    QVERIFY(traced.contour[0].innerRadius >= 48);
    QCOMPARE(QString::fromStdString(GlowTest::contourDifference(traced, plain)), QString());

    // The trace of another image is not taken over.
    Frame g = f;
    GlowTest::drawRing(g, 185.5, 142.5, 50, 70, 180, 40);
    GlowResult other = plain;
    GlowResult otherPlain = plain;
    ::analyzeGlowContour(g.data(), g.width, g.height, other, params, trace);
    ::analyzeGlowContour(g.data(), g.width, g.height, otherPlain, params);
    QCOMPARE(QString::fromStdString(GlowTest::contourDifference(other, otherPlain)), QString());
}

void TestGlowContour::tooFewRaysGiveNoContour()
{
    // A single glow pixel: one ray at most finds an inner edge.
    Frame f(100, 100);
    f.at(80, 50) = 200;
    GlowResult r;
    r.cx = 50;
    r.cy = 50;
    ::analyzeGlowContour(f.data(), f.width, f.height, r, GlowContourParams());
    QCOMPARE(r.contourSize, 0);
    QCOMPARE(r.maxDistance, 0);

    // An empty frame.
    Frame empty(100, 100);
    ::analyzeGlowContour(empty.data(), empty.width, empty.height, r, GlowContourParams());
    QCOMPARE(r.contourSize, 0);
    QCOMPARE(r.filtered[0], 100 * 100);
}

void TestGlowContour::glowTouchingTheBorder()
{
    // A ring cut by the lower and the right border; the rays that reach the
    // border end there, and no pixel outside the picture is read.
    Frame f(200, 150);
    GlowTest::drawRing(f, 150, 110, 30, 60);
    GlowResult r;
    r.cx = 150;
    r.cy = 110;
    ::analyzeGlowContour(f.data(), f.width, f.height, r, GlowContourParams());
    QCOMPARE(r.contourSize, 360);
    for (int i = 0; i < 360; ++i) {
        const GlowContourPoint &p = r.contour[i];
        QVERIFY(p.innerRadius >= 30 && p.innerRadius <= 31);
        QVERIFY(p.outerRadius <= 60);
    }
    // Straight down the glow reaches the last row (149): the scan stops
    // before the border, one row short of the end, so R is at most 39 + 1.
    QVERIFY(r.contour[90].outerRadius <= 40);
    QVERIFY(r.contour[90].outerRadius >= 38);
    QVERIFY(r.maxDistance <= 60);
}

void TestGlowContour::centreOutsideThePicture()
{
    Frame f(100, 80);
    GlowTest::drawRing(f, 50, 40, 10, 30);
    GlowResult r;
    r.cx = -3;
    r.cy = 40;
    ::analyzeGlowContour(f.data(), f.width, f.height, r, GlowContourParams());
    QCOMPARE(r.contourSize, 0);
    r.cx = std::numeric_limits<double>::quiet_NaN();
    ::analyzeGlowContour(f.data(), f.width, f.height, r, GlowContourParams());
    QCOMPARE(r.contourSize, 0);
}

void TestGlowContour::clearOutsideGlowBounds()
{
    Frame f(370, 285);
    GlowTest::drawRing(f, 185, 142, 40, 70);
    const int ringPixels = f.nonZero();
    GlowTest::fillRect(f, 10, 10, 5, 5, 255);   // a far blob
    GlowTest::fillRect(f, 300, 250, 8, 3, 255); // another one
    GlowResult r;
    r.cx = 185;
    r.cy = 142;
    ::analyzeGlowContour(f.data(), f.width, f.height, r, GlowContourParams());
    QCOMPARE(r.contourSize, 360);
    ::clearOutsideGlowBounds(f.data(), f.width, f.height, r);
    QCOMPARE(f.count(255), 0);
    // The ring stays; only a few pixels of its outermost fringe may lie
    // beyond the outer contour, which follows the rays.
    QVERIFY(f.nonZero() <= ringPixels);
    QVERIFY(f.nonZero() > ringPixels * 0.98);
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            const double d = std::hypot(x - 185, y - 142);
            if (d >= 40 && d < 68)
                QVERIFY(f.at(x, y) > 0);
        }

    // A record without contour changes nothing.
    GlowTest::fillRect(f, 10, 10, 5, 5, 255);
    GlowResult none;
    ::clearOutsideGlowBounds(f.data(), f.width, f.height, none);
    QCOMPARE(f.count(255), 25);
}

void TestGlowContour::clearLeavesAContourAtTheBorderAlone()
{
    Frame f(100, 80, 5);
    // Outer points reach the last column (99).
    GlowResult r = recordWithContour(60, 40, 10, 39);
    ::clearOutsideGlowBounds(f.data(), f.width, f.height, r);
    QCOMPARE(f.count(5), 100 * 80);

    // Clear of the border the outside goes, the inside stays.
    GlowResult inside = recordWithContour(50, 40, 10, 30);
    ::clearOutsideGlowBounds(f.data(), f.width, f.height, inside);
    QCOMPARE(f.at(50, 40), 5);
    QCOMPARE(f.at(50 + 28, 40), 5);
    QCOMPARE(f.at(50 + 31, 40), 0);
    QCOMPARE(f.at(0, 0), 0);
    QCOMPARE(f.at(99, 79), 0);
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            const int d2 = (x - 50) * (x - 50) + (y - 40) * (y - 40);
            if (d2 <= 29 * 29)
                QVERIFY(f.at(x, y) == 5);
            if (d2 > 30 * 30)
                QVERIFY(f.at(x, y) == 0);
        }
}

void TestGlowContour::clearMatchesTheExactContourTest()
{
    // The clean-up decides most pixels from a fast angle estimate; pixel by
    // pixel its answer must be that of insideOuterContour.
    for (int seed = 1; seed <= 6; ++seed) {
        Frame f = GlowTest::cameraLikeFrame(seed % 2 ? 370 : 640, seed % 2 ? 285 : 480, seed);
        GlowResult r(seed);
        GlowTest::PipelineSettings settings;
        settings.clean = false;
        GlowTest::measureFrame(f.data(), f.width, f.height, seed, r, settings);
        seedGlowRandom(seed);
        for (int i = 0; i < 5000; ++i)
            f.at(glowRandom() % f.width, glowRandom() % f.height) = 1 + glowRandom() % 200;
        QCOMPARE(r.contourSize, 360);

        const Frame before = f;
        ::clearOutsideGlowBounds(f.data(), f.width, f.height, r);
        const GlowTest::PlainCleanUp plain(r, f.width, f.height);
        int kept = 0;
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x) {
                const unsigned char expected = plain.keeps(x, y) ? before.at(x, y) : 0;
                if (f.at(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
                kept += expected != 0;
            }
        QVERIFY(kept > 0);
    }
}

void TestGlowContour::contourIndexRange_data()
{
    QTest::addColumn<double>("startDegrees");
    QTest::addColumn<double>("endDegrees");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    QTest::newRow("plain") << 10.0 << 20.0 << 10 << 19;
    QTest::newRow("equal sector at the end") << 337.5 << 360.0 << 338 << 359;
    QTest::newRow("wrapping organ sector") << 315.0 << 45.0 << 315 << 44;
    QTest::newRow("turned by a negative angle") << -45.0 << 45.0 << 315 << 44;
    QTest::newRow("turned past a full turn") << 370.5 << 380.5 << 11 << 20;
    QTest::newRow("between two rays") << 10.2 << 10.8 << -1 << -1;
    QTest::newRow("wrap from the last ray") << 359.5 << 0.5 << 0 << 0;
}

void TestGlowContour::contourIndexRange()
{
    QFETCH(double, startDegrees);
    QFETCH(double, endDegrees);
    QFETCH(int, first);
    QFETCH(int, last);
    const GlowResult r = recordWithContour(100, 100, 20, 40);
    int f = 0;
    int l = 0;
    ::contourIndexRange(r.contour, 360, startDegrees * Deg, endDegrees * Deg, f, l);
    QCOMPARE(f, first);
    QCOMPARE(l, last);
}

void TestGlowContour::rangeFunctionsStayInsideTheContour()
{
    const GlowResult r = recordWithContour(100, 100, 20, 40);
    int xs[361];
    int ys[361];
    int radii[361];
    // A wrapping range gathers in order through index 0.
    QCOMPARE(gatherContourPoints(xs, ys, r.contour, 360, 358, 1, false), 4);
    QCOMPARE(xs[0], r.contour[358].outerX);
    QCOMPARE(xs[2], r.contour[0].outerX);
    QCOMPARE(gatherContourRadii(radii, r.contour, 360, 5, 5, true), 1);
    QCOMPARE(radii[0], 20);
    // Ranges outside the contour give nothing.
    QCOMPARE(gatherContourPoints(xs, ys, r.contour, 360, -1, 5, true), 0);
    QCOMPARE(gatherContourPoints(xs, ys, r.contour, 360, 0, 360, true), 0);
    QCOMPARE(gatherContourRadii(radii, r.contour, 0, 0, 0, true), 0);

    // Whole-contour measures, and a count beyond the room of the contour is
    // cut to it.
    const int whole = contourPolygonArea(r.contour, 360, 0, 359, 100, 100, false, false);
    // The points are truncated toward the centre: a little less than the circle.
    QVERIFY(whole < 3.14159 * 40 * 40);
    QVERIFY(whole > 0.94 * 3.14159 * 40 * 40);
    QCOMPARE(contourPolygonArea(r.contour, 100000, 0, 359, 100, 100, false, false), whole);
    QCOMPARE(contourPolygonArea(r.contour, 360, 0, 400, 100, 100, false, true), 0);
    QCOMPARE(contourMeanRadius(r.contour, 360, 0, 359, true), 20.0);
    QCOMPARE(contourMeanRadius(r.contour, 360, 0, 359, false), 40.0);
    // Truncated points step around the circle: a longer way than the circle.
    const double length = contourPolygonLength(r.contour, 360, 0, 359, false);
    QVERIFY(length > 2 * 3.14159 * 40);
    QVERIFY(length < 1.2 * 2 * 3.14159 * 40);
    // A quarter closed at the centre: about a quarter of the disc.
    const int quarter = contourPolygonArea(r.contour, 360, 0, 90, 100, 100, false, true);
    QVERIFY(std::abs(quarter - whole / 4) < 30);
}

void TestGlowContour::intervalsAndInsideTests()
{
    const GlowResult r = recordWithContour(100, 100, 20, 40);
    QCOMPARE(findContourInterval(r.contour, 360, 0.0), 0);
    QCOMPARE(findContourInterval(r.contour, 360, 10.5 * Deg), 10);
    QCOMPARE(findContourInterval(r.contour, 360, 358.5 * Deg), 358);
    // Beyond the last ray: no interval of the search (the closing one is
    // the caller's).
    QCOMPARE(findContourInterval(r.contour, 360, 359.5 * Deg), -1);
    QCOMPARE(findContourInterval(r.contour, 1, 0.0), -1);

    QVERIFY(insideContourAt(r.contour, 360, 100, 100, 115, 100, true));
    QVERIFY(!insideContourAt(r.contour, 360, 100, 100, 125, 100, true));
    QVERIFY(insideContourAt(r.contour, 360, 100, 100, 125, 100, false));
    QVERIFY(insideContourAt(r.contour, 360, 100, 100, 100, 120, true)); // radius exactly 20
    // The closing interval between the last ray and ray 0 (359.6 degrees).
    const GlowResult wide = recordWithContour(300, 300, 100, 200);
    QVERIFY(insideContourAt(wide.contour, 360, 300, 300, 450, 299, false));
    QVERIFY(!insideContourAt(wide.contour, 360, 300, 300, 501, 299, false));
    QVERIFY(!insideContourAt(r.contour, 0, 100, 100, 100, 100, true));

    QVERIFY(insideOuterContour(r.contour, 360, 39, 0));
    QVERIFY(insideOuterContour(r.contour, 360, 0, -40));
    QVERIFY(!insideOuterContour(r.contour, 360, 0, -41));
    QVERIFY(!insideOuterContour(r.contour, 360, -29, -29));
    QVERIFY(insideOuterContour(r.contour, 360, -28, -28));
    QVERIFY(!insideOuterContour(r.contour, 0, 1, 1));
}

VELMORA_TEST_MAIN(TestGlowContour)
#include "tst_glowcontour.moc"
