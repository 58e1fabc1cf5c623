#include "glow/glowellipsefit.h"
#include "glow/glowmatrix.h"
#include "glow/glowresult.h"
#include "tests/glow/glowtestframes.h"
#include "tests/support/testmain.h"

#include "glow/glowmath.h"
namespace {

using GlowAngles::Pi;
using GlowAngles::Up;

// A record whose 360 inner points lie on the ellipse with semi-axes a
// (along the direction angle) and b around (cx, cy).
GlowResult recordOnEllipse(double cx, double cy, double a, double b, double angle)
{
    GlowResult r;
    r.contourSize = GlowResult::ContourCapacity;
    for (int i = 0; i < r.contourSize; ++i) {
        const double t = i * 2.0 * Pi / 360.0;
        const double u = a * std::cos(t);
        const double v = b * std::sin(t);
        r.contour[i].innerX
                = static_cast<int>(std::lround(cx + u * std::cos(angle) - v * std::sin(angle)));
        r.contour[i].innerY
                = static_cast<int>(std::lround(cy + u * std::sin(angle) + v * std::cos(angle)));
    }
    return r;
}

bool near(double value, double expected, double tolerance)
{
    return std::abs(value - expected) <= tolerance;
}

// Two angles name the same direction (within tolerance radians).
bool sameDirection(double angle, double expected, double tolerance)
{
    return std::abs(std::remainder(angle - expected, 2 * Pi)) <= tolerance;
}

} // namespace

class TestGlowEllipseFit : public QObject
{
    Q_OBJECT

private slots:
    void matrixOperations();
    void jacobiFindsEigenpairs();
    void fitsEllipses_data();
    void fitsEllipses();
    void tooFewPointsKeepTheEllipse();
    void degenerateContourGivesTheBoundingBox();
    void smallEllipseIsInvalid();
    void ellipseRingInAFrame();
};

void TestGlowEllipseFit::matrixOperations()
{
    GlowMatrix a(2, 3);
    GlowMatrix b(3, 2);
    int k = 1;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) {
            a.at(i, j) = k;
            b.at(j, i) = 7 - k;
            ++k;
        }
    GlowMatrix c;
    matMul(a, b, c);
    QCOMPARE(c.rows, 2);
    QCOMPARE(c.cols, 2);
    QCOMPARE(c.count, 4);
    // a = [1 2 3; 4 5 6], b = [6 3; 5 2; 4 1]
    QCOMPARE(c.at(0, 0), 28.0);
    QCOMPARE(c.at(0, 1), 10.0);
    QCOMPARE(c.at(1, 0), 73.0);
    QCOMPARE(c.at(1, 1), 28.0);
    GlowMatrix d;
    matMulABt(a, a, d); // a a^T
    QCOMPARE(d.at(0, 1), 32.0);
    QCOMPARE(d.at(1, 1), 77.0);
    GlowMatrix e;
    matMulAtB(a, a, e); // a^T a, 3 x 3
    QCOMPARE(e.rows, 3);
    QCOMPARE(e.at(2, 2), 45.0);

    // Cholesky of a positive definite matrix and its inverse.
    GlowMatrix s(3, 3);
    const double values[9] = {4, 12, -16, 12, 37, -43, -16, -43, 98};
    std::copy(values, values + 9, s.data);
    GlowMatrix l;
    choleskyDecompose(s, l);
    QCOMPARE(l.at(0, 0), 2.0);
    QCOMPARE(l.at(1, 0), 6.0);
    QCOMPARE(l.at(2, 1), 5.0);
    QCOMPARE(l.at(2, 2), 3.0);
    QCOMPARE(l.at(0, 2), 0.0);
    GlowMatrix li;
    QCOMPARE(invertMatrix(l, li, 3), 0);
    GlowMatrix identity;
    matMul(l, li, identity);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            QVERIFY(near(identity.at(i, j), i == j ? 1.0 : 0.0, 1e-12));

    // A singular matrix cannot be inverted; the target stays as it was.
    GlowMatrix singular(2, 2);
    singular.at(0, 0) = 1;
    singular.at(0, 1) = 2;
    singular.at(1, 0) = 2;
    singular.at(1, 1) = 4;
    GlowMatrix untouched(2, 2);
    untouched.at(0, 0) = 42;
    QCOMPARE(invertMatrix(singular, untouched, 2), -1);
    QCOMPARE(untouched.at(0, 0), 42.0);

    // A diagonal entry whose sum is not positive stays 0.
    GlowMatrix indefinite(2, 2);
    indefinite.at(0, 0) = -1;
    indefinite.at(1, 1) = 4;
    choleskyDecompose(indefinite, l);
    QCOMPARE(l.at(0, 0), 0.0);
    QCOMPARE(l.at(1, 1), 2.0);
}

void TestGlowEllipseFit::jacobiFindsEigenpairs()
{
    GlowMatrix m(3, 3);
    const double values[9] = {2, -1, 0, -1, 2, -1, 0, -1, 2};
    std::copy(values, values + 9, m.data);
    const GlowMatrix original = m;
    double eigenvalues[3];
    GlowMatrix vectors;
    jacobiEigen(m, 3, eigenvalues, vectors);
    std::vector<double> sorted(eigenvalues, eigenvalues + 3);
    std::sort(sorted.begin(), sorted.end());
    QVERIFY(near(sorted[0], 2 - std::sqrt(2.0), 1e-12));
    QVERIFY(near(sorted[1], 2, 1e-12));
    QVERIFY(near(sorted[2], 2 + std::sqrt(2.0), 1e-12));
    // Each column is an eigenvector of its value.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            double av = 0;
            for (int k = 0; k < 3; ++k)
                av += original.at(i, k) * vectors.at(k, j);
            QVERIFY(near(av, eigenvalues[j] * vectors.at(i, j), 1e-12));
        }
}

void TestGlowEllipseFit::fitsEllipses_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("axisA");
    QTest::addColumn<double>("axisB");
    QTest::addColumn<double>("theta");
    QTest::addColumn<int>("cx");
    QTest::addColumn<int>("cy");

    QTest::newRow("circle") << 50.0 << 50.0 << 0.0 << 50.0 << 50.0 << Up << 200 << 150;
    // Major axis near the horizontal: turned to point up, axisA the minor one.
    QTest::newRow("wide") << 80.0 << 50.0 << 0.0 << 50.0 << 80.0 << Up << 200 << 150;
    QTest::newRow("tall") << 80.0 << 50.0 << Pi / 2 << 80.0 << 50.0 << Up << 200 << 150;
    // Major axis 60 degrees below the x axis: theta points the other way, up.
    QTest::newRow("60 degrees") << 80.0 << 50.0 << Pi / 3 << 80.0 << 50.0 << 4 * Pi / 3 << 200
                                << 150;
    // Major axis 60 degrees above the x axis (-60 degrees): theta stays.
    QTest::newRow("-60 degrees") << 80.0 << 50.0 << -Pi / 3 << 80.0 << 50.0 << -Pi / 3 << 200
                                 << 150;
    // 20 degrees off the horizontal counts as horizontal.
    QTest::newRow("20 degrees") << 80.0 << 50.0 << 20 * Pi / 180 << 50.0 << 80.0
                                << 20 * Pi / 180 + Pi / 2 + Pi << 200 << 150;
    // Points farther out than the exact moments reach: the plain sums.
    QTest::newRow("circle far out") << 50.0 << 50.0 << 0.0 << 50.0 << 50.0 << Up << 2100 << 150;
    QTest::newRow("60 degrees far out")
            << 80.0 << 50.0 << Pi / 3 << 80.0 << 50.0 << 4 * Pi / 3 << 200 << -2100;
}

void TestGlowEllipseFit::fitsEllipses()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, angle);
    QFETCH(double, axisA);
    QFETCH(double, axisB);
    QFETCH(double, theta);
    QFETCH(int, cx);
    QFETCH(int, cy);
    GlowResult r = recordOnEllipse(cx, cy, a, b, angle);
    fitContourEllipse(r);
    QVERIFY2(near(r.cx, cx, 0.5), qPrintable(QString::number(r.cx)));
    QVERIFY2(near(r.cy, cy, 0.5), qPrintable(QString::number(r.cy)));
    QVERIFY2(near(r.axisA, axisA, 1.0), qPrintable(QString::number(r.axisA)));
    QVERIFY2(near(r.axisB, axisB, 1.0), qPrintable(QString::number(r.axisB)));
    if (a == b)
        QCOMPARE(r.theta, Up);
    else
        QVERIFY2(sameDirection(r.theta, theta, 0.02), qPrintable(QString::number(r.theta)));
    // theta points into the upper half of the picture and lies in
    // -pi/2 .. 0 or pi .. 2*pi.
    QVERIFY(std::sin(r.theta) <= 1e-12);
    QVERIFY((r.theta >= -Pi / 2 && r.theta <= 0) || (r.theta >= Pi && r.theta <= 2 * Pi));
}

void TestGlowEllipseFit::tooFewPointsKeepTheEllipse()
{
    GlowResult r = recordOnEllipse(100, 100, 40, 30, 0);
    r.contourSize = 5;
    r.cx = 1;
    r.cy = 2;
    r.axisA = 3;
    r.axisB = 4;
    r.theta = 5;
    fitContourEllipse(r);
    QCOMPARE(r.cx, 1.0);
    QCOMPARE(r.axisA, 3.0);
    QCOMPARE(r.theta, 5.0);

    GlowResult none;
    none.cx = 7;
    fitContourEllipse(none);
    QCOMPARE(none.cx, 7.0);
    QCOMPARE(none.axisA, 0.0);
}

void TestGlowEllipseFit::degenerateContourGivesTheBoundingBox()
{
    // All inner points on one line: the scatter matrix is singular.
    GlowResult r;
    r.contourSize = 360;
    for (int i = 0; i < 360; ++i) {
        r.contour[i].innerX = 100 + i % 40;
        r.contour[i].innerY = 50 + 2 * (i % 40);
    }
    r.cx = 120;
    r.cy = 90;
    fitContourEllipse(r);
    QCOMPARE(r.axisA, 39.0); // (maxY - minY) / 2 = 78 / 2
    QCOMPARE(r.axisB, 19.0); // (maxX - minX) / 2 = 39 / 2, truncated
    QCOMPARE(r.theta, Up);
    QCOMPARE(r.cx, 120.0);
    QCOMPARE(r.cy, 90.0);
}

void TestGlowEllipseFit::smallEllipseIsInvalid()
{
    GlowResult r = recordOnEllipse(100, 100, 2, 2, 0);
    fitContourEllipse(r);
    QCOMPARE(r.axisA, -1.0);
    QCOMPARE(r.axisB, -1.0);
}

void TestGlowEllipseFit::ellipseRingInAFrame()
{
    // The whole road from pixels: a ring around an ellipse whose major axis
    // points 60 degrees below the x axis.
    GlowTest::Frame f(370, 285);
    GlowTest::drawEllipseRing(f, 185, 142, 70, 45, 30, Pi / 3);
    GlowResult r;
    r.cx = 185;
    r.cy = 142;
    analyzeGlowContour(f.data(), f.width, f.height, r, GlowContourParams());
    QCOMPARE(r.contourSize, 360);
    fitContourEllipse(r);
    QVERIFY2(near(r.cx, 185, 1.5), qPrintable(QString::number(r.cx)));
    QVERIFY2(near(r.cy, 142, 1.5), qPrintable(QString::number(r.cy)));
    // The outward-only smoothing of the inner edge flattens the ends of the
    // long axis a little.
    QVERIFY2(r.axisA > 60 && r.axisA < 71, qPrintable(QString::number(r.axisA)));
    QVERIFY2(near(r.axisB, 45, 3), qPrintable(QString::number(r.axisB)));
    QVERIFY2(sameDirection(r.theta, 4 * Pi / 3, 0.05), qPrintable(QString::number(r.theta)));
}

VELMORA_TEST_MAIN(TestGlowEllipseFit)
#include "tst_glowellipsefit.moc"
