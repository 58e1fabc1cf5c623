#include "glow/glowellipsefit.h"
#include "glow/glowmath.h"

#include "glow/glowmatrix.h"
#include "glow/glowresult.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

using GlowAngles::Pi;
using GlowAngles::Up;

// The bounding box of the inner points as the ellipse, pointing up.
void boundingBoxEllipse(GlowResult &result, int count)
{
    int minX = INT_MAX;
    int maxX = INT_MIN;
    int minY = INT_MAX;
    int maxY = INT_MIN;
    for (int i = 0; i < count; ++i) {
        const GlowContourPoint &p = result.contour[i];
        minX = std::min(minX, p.innerX);
        maxX = std::max(maxX, p.innerX);
        minY = std::min(minY, p.innerY);
        maxY = std::max(maxY, p.innerY);
    }
    result.axisA = (maxY - minY) / 2;
    result.axisB = (maxX - minX) / 2;
    result.theta = Up;
}

// The scatter matrix of the fit, sum of v v^T over the points with
// v = (x^2, xy, y^2, x, y, 1), from the 15 moments sum x^i y^j (i + j <= 4)
// of the points. With coordinates of at most MomentLimit in magnitude every
// product and every partial sum is an integer below 2^53, so each entry is
// exact however it is summed: it is the entry that the sum of the products
// gives. False (scatter untouched) for points farther out.
bool momentScatter(const GlowResult &result, int count, GlowMatrix &scatter)
{
    constexpr int MomentLimit = 2048; // a power of two
    static_assert(static_cast<double>(GlowResult::ContourCapacity) * MomentLimit * MomentLimit
                                  * MomentLimit * MomentLimit
                          < 9007199254740992.0,
                  "the moments of the contour points must be exact");
    if (count > GlowResult::ContourCapacity)
        return false;
    // m[i][j]: the sum of x^i y^j.
    double m1 = 0.0, mx = 0.0, my = 0.0, mxx = 0.0, mxy = 0.0, myy = 0.0;
    double mxxx = 0.0, mxxy = 0.0, mxyy = 0.0, myyy = 0.0;
    double mxxxx = 0.0, mxxxy = 0.0, mxxyy = 0.0, mxyyy = 0.0, myyyy = 0.0;
    // Whether a point lies farther out is known at the end: the coordinates
    // -MomentLimit .. MomentLimit - 1 shifted by MomentLimit are exactly the
    // values below 2 * MomentLimit.
    unsigned farther = 0;
    for (int i = 0; i < count; ++i) {
        const int px = result.contour[i].innerX;
        const int py = result.contour[i].innerY;
        farther |= (static_cast<unsigned>(px) + MomentLimit)
                   | (static_cast<unsigned>(py) + MomentLimit);
        const double x = px;
        const double y = py;
        const double xx = x * x;
        const double xy = x * y;
        const double yy = y * y;
        m1 += 1.0;
        mx += x;
        my += y;
        mxx += xx;
        mxy += xy;
        myy += yy;
        mxxx += xx * x;
        mxxy += xx * y;
        mxyy += xy * y;
        myyy += yy * y;
        mxxxx += xx * xx;
        mxxxy += xx * xy;
        mxxyy += xx * yy;
        mxyyy += xy * yy;
        myyyy += yy * yy;
    }
    if (farther >= 2u * MomentLimit)
        return false;
    const double rows[6][6]
            = {{mxxxx, mxxxy, mxxyy, mxxx, mxxy, mxx}, {mxxxy, mxxyy, mxyyy, mxxy, mxyy, mxy},
               {mxxyy, mxyyy, myyyy, mxyy, myyy, myy}, {mxxx, mxxy, mxyy, mxx, mxy, mx},
               {mxxy, mxyy, myyy, mxy, myy, my},       {mxx, mxy, myy, mx, my, m1}};
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            scatter.at(r, c) = rows[r][c];
    return true;
}

// The conic (a, b, c, d, e, f) of the direct least-squares fit, or false.
bool fitConic(const GlowResult &result, int count, double conic[6])
{
    GlowMatrix scatter(6, 6);
    if (!momentScatter(result, count, scatter))
        for (int i = 0; i < count; ++i) {
            const double x = result.contour[i].innerX;
            const double y = result.contour[i].innerY;
            const double v[6] = {x * x, x * y, y * y, x, y, 1.0};
            for (int r = 0; r < 6; ++r)
                for (int c = 0; c < 6; ++c)
                    scatter.at(r, c) += v[r] * v[c];
        }

    GlowMatrix constraint(6, 6);
    constraint.at(0, 2) = -2.0;
    constraint.at(1, 1) = 1.0;
    constraint.at(2, 0) = -2.0;

    GlowMatrix l;
    choleskyDecompose(scatter, l);
    GlowMatrix li;
    if (invertMatrix(l, li, 6) != 0)
        return false;
    GlowMatrix qLit;
    matMulABt(constraint, li, qLit);
    GlowMatrix m;
    matMul(li, qLit, m);

    double eigenvalues[6] = {};
    GlowMatrix vectors;
    jacobiEigen(m, 6, eigenvalues, vectors);

    GlowMatrix w;
    matMulAtB(li, vectors, w);
    for (int j = 0; j < 6; ++j) {
        double norm = 0.0;
        for (int i = 0; i < 6; ++i)
            norm += w.at(i, j) * w.at(i, j);
        norm = std::sqrt(norm);
        if (norm > 0.0)
            for (int i = 0; i < 6; ++i)
                w.at(i, j) /= norm;
    }

    int chosen = 0;
    for (int j = 0; j < 6; ++j) {
        if (eigenvalues[j] < 0.0 && std::fabs(eigenvalues[j]) > 1e-19)
            chosen = j;
    }
    for (int i = 0; i < 6; ++i) {
        conic[i] = w.at(i, chosen);
        if (!std::isfinite(conic[i]))
            return false;
    }
    return true;
}

} // namespace

void fitContourEllipse(GlowResult &result)
{
    const int count = std::min(result.contourSize, static_cast<int>(GlowResult::ContourCapacity));
    if (count <= 5)
        return;

    double conic[6];
    const bool fitted = fitConic(result, count, conic);
    const double a = conic[0];
    const double b = conic[1];
    const double c = conic[2];
    const double d = conic[3];
    const double e = conic[4];
    const double f = conic[5];
    const double det = fitted ? 4.0 * a * c - b * b : 0.0;

    bool done = false;
    if (fitted && det > 0.0 && std::isfinite(det)) {
        const double cx = (b * e - 2.0 * c * d) / det;
        const double cy = (b * d - 2.0 * a * e) / det;
        double t = std::atan2(b, a - c) / 2.0;
        const double cs = std::cos(t);
        const double sn = std::sin(t);
        const double k = 1.0 / (c * cy * cy + a * cx * cx + b * cx * cy - f);
        const double p = c * sn * sn + b * sn * cs + a * cs * cs;
        const double r = a * sn * sn - b * sn * cs + c * cs * cs;
        const double s1 = 1.0 / std::sqrt(k * p);
        const double s2 = 1.0 / std::sqrt(k * r);
        if (std::isfinite(cx) && std::isfinite(cy) && std::isfinite(s1) && std::isfinite(s2)) {
            result.cx = cx;
            result.cy = cy;
            if (std::fabs(s1 / s2 - 1.0) < 0.1) {
                result.theta = Up;
                result.axisA = s1;
                result.axisB = s2;
            } else {
                const double major = std::max(s1, s2);
                const double minor = std::min(s1, s2);
                if (s2 > 1.1 * s1)
                    t += Pi / 2.0;
                if ((t > -0.5235987755982988 && t < 0.5235987755982988)
                    || (t > 2.6179938779914944 && t < 3.665191429188092)) {
                    t += Pi / 2.0;
                    result.axisA = minor;
                    result.axisB = major;
                } else {
                    result.axisA = major;
                    result.axisB = minor;
                }
                if (t > 0.0 && t < Pi)
                    t += Pi;
                result.theta = t;
            }
            done = true;
        }
    }
    if (!done)
        boundingBoxEllipse(result, count);

    if (result.axisA < 3.0 || result.axisB < 3.0) {
        result.axisA = -1.0;
        result.axisB = -1.0;
    }
}
