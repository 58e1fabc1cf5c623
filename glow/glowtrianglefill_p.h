#pragma once

// Triangle rasterisation of the sector triangles: the scanline fill of a
// triangle as parts of fixed-point edges, their row spans clipped to the
// picture, and the triangles (or half planes) of the sectors.
// Private to the glow analysis: its sources include this header for helpers
// that stay in an unnamed namespace, so that the passes calling them see
// them whole and inline the hot ones.

#include "glow/glowfastangle.h"
#include "glow/glowpixelintegers_p.h"
#include "glow/glowsector.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// One part of a triangle: rows yFirst..yLast, the left edge from lx0 to lx1
// and the right edge from rx0 to rx1, in 16.16 fixed point. Each row's edges
// lie their step times the rows from yFirst beyond the first row's, which is
// where the fill's running sums arrive.
struct TrianglePart
{
    int yFirst = 0;
    int rowFrom = 0; // the rows inside the picture, rowFrom .. rowTo
    int rowTo = -1;
    long long left = 0;
    long long right = 0;
    long long leftStep = 0;
    long long rightStep = 0;
    bool allInside = false;
    int sector = 0;

    TrianglePart() = default;
    TrianglePart(int lx0, int lx1, int rx0, int rx1, int first, int last, bool inside, int height)
        : yFirst(first)
        , left(static_cast<long long>(lx0) * 65536)
        , right(static_cast<long long>(rx0) * 65536)
        , allInside(inside)
    {
        const long long rows = last - first;
        leftStep = rows > 0 ? (static_cast<long long>(lx1 - lx0) * 65536) / rows : 0;
        rightStep = rows > 0 ? (static_cast<long long>(rx1 - rx0) * 65536) / rows : 0;
        rowFrom = std::max(first, 0);
        rowTo = std::min(last, height - 1);
    }

    // span() cut to first .. end - 1 (0 <= first, end <= width): the pixels
    // from .. to - 1, none when from >= to. Every case in which span() has
    // none gives from >= to here by itself, except a left edge before the
    // picture in an all-inside part.
    void clipped(int y, int first, int end, int &from, int &to) const
    {
        const long long k = static_cast<long long>(y) - yFirst;
        const long long l0 = left + leftStep * k;
        const long long r0 = right + rightStep * k;
        const long long l = (l0 + 32768) >> 16;
        long long e;
        if (allInside) {
            if (l < 0) {
                from = to = 0;
                return;
            }
            e = l + ((r0 - l0 + 32768) >> 16) + 1;
        } else {
            e = ((r0 + 32768) >> 16) + 1;
        }
        from = static_cast<int>(std::max<long long>(l, first));
        to = static_cast<int>(std::min<long long>(e, end));
    }

    // The span of row y (rowFrom <= y <= rowTo) inside the picture; false when
    // the row has none.
    bool span(int y, int width, int &x, int &count) const
    {
        const long long k = static_cast<long long>(y) - yFirst;
        const long long l0 = left + leftStep * k;
        const long long r0 = right + rightStep * k;
        const long long l = (l0 + 32768) >> 16;
        if (allInside) {
            long long n = ((r0 - l0 + 32768) >> 16) + 1;
            // The rounded width may reach one pixel past the last column.
            if (l + n > width)
                n = width - l;
            if (n <= 0 || l < 0)
                return false;
            x = static_cast<int>(l);
            count = static_cast<int>(n);
            return true;
        }
        long long r = (r0 + 32768) >> 16;
        if (r < 0 || l >= width)
            return false;
        const long long lc = l < 0 ? 0 : l;
        if (r >= width)
            r = width - 1;
        if (r - lc + 1 <= 0)
            return false;
        x = static_cast<int>(lc);
        count = static_cast<int>(r - lc + 1);
        return true;
    }
};

// span(l, y, count) receives every row span of the part inside the picture.
template <typename Span>
void fillPart(const TrianglePart &part, int width, Span &&span)
{
    for (int y = part.rowFrom; y <= part.rowTo; ++y) {
        int x = 0;
        int count = 0;
        if (part.span(y, width, x, count))
            span(x, y, count);
    }
}

inline bool inColumns(int x, int width)
{
    return x >= 0 && x < width;
}

template <typename Part>
void flatTopPart(int x0, int x1, int y, int x2, int y2, int width, int height, Part &&part)
{
    const bool allInside = inColumns(x0, width) && inColumns(x1, width) && inColumns(x2, width);
    part(TrianglePart(std::min(x0, x1), x2, std::max(x0, x1), x2, y, y2, allInside, height));
}

template <typename Part>
void flatBottomPart(int x0, int y0, int x1, int x2, int y, int width, int height, Part &&part)
{
    const bool allInside = inColumns(x0, width) && inColumns(x1, width) && inColumns(x2, width);
    part(TrianglePart(x0, std::min(x1, x2), x0, std::max(x1, x2), y0, y, allInside, height));
}

// The parts of the scanline fill of a triangle, handed to part in the order
// of the fill.
template <typename Part>
void triangleParts(int x0, int y0, int x1, int y1, int x2, int y2, int width, int height,
                   Part &&part)
{
    if ((x0 == x1 && x1 == x2) || (y0 == y1 && y1 == y2))
        return;
    struct Vertex
    {
        int x;
        int y;
    };
    Vertex v[3] = {{x0, y0}, {x1, y1}, {x2, y2}};
    // By row, vertices of one row in their given order (a stable insertion
    // sort, which needs no buffer).
    for (int i = 1; i < 3; ++i)
        for (int j = i; j > 0 && v[j].y < v[j - 1].y; --j)
            std::swap(v[j], v[j - 1]);
    const Vertex &top = v[0];
    const Vertex &mid = v[1];
    const Vertex &bottom = v[2];
    if (bottom.y < 0 || top.y >= height)
        return;
    if (x0 < 0 && x1 < 0 && x2 < 0)
        return;
    if (std::min({x0, x1, x2}) >= width)
        return;

    if (top.y == mid.y) {
        flatTopPart(top.x, mid.x, top.y, bottom.x, bottom.y, width, height, part);
    } else if (mid.y == bottom.y) {
        flatBottomPart(top.x, top.y, mid.x, bottom.x, mid.y, width, height, part);
    } else {
        const double t
                = static_cast<double>(mid.y - top.y) * (bottom.x - top.x) / (bottom.y - top.y)
                  + 0.5;
        const int splitX = top.x + static_cast<int>(t);
        flatBottomPart(top.x, top.y, mid.x, splitX, mid.y, width, height, part);
        flatTopPart(mid.x, splitX, mid.y, bottom.x, bottom.y, width, height, part);
    }
}

template <typename Span>
void fillFlatTop(int x0, int x1, int y, int x2, int y2, int width, int height, Span &&span)
{
    flatTopPart(x0, x1, y, x2, y2, width, height,
                [&](const TrianglePart &part) { fillPart(part, width, span); });
}

template <typename Span>
void fillFlatBottom(int x0, int y0, int x1, int x2, int y, int width, int height, Span &&span)
{
    flatBottomPart(x0, y0, x1, x2, y, width, height,
                   [&](const TrianglePart &part) { fillPart(part, width, span); });
}

template <typename Span>
void fillTriangleSpans(int x0, int y0, int x1, int y1, int x2, int y2, int width, int height,
                       Span &&span)
{
    triangleParts(x0, y0, x1, y1, x2, y2, width, height,
                  [&](const TrianglePart &part) { fillPart(part, width, span); });
}

// The parts of the fill of the sector's triangle (or half plane), each
// handed to part.
template <typename Part>
void sectorTriangleParts(const GlowSector &sector, double theta, int width, int height, int cx,
                         int cy, double R, bool halfPlane, int direction, Part &&part)
{
    if (halfPlane) {
        triangleParts(cx - 2 * width, cy, cx, cy + 2 * height * direction, cx + 2 * width, cy,
                      width, height, part);
        return;
    }
    const double a0 = sector.startAngle + theta;
    const double a1 = sector.endAngle + theta;
    const double c = std::fabs(std::cos((a1 - a0) / 2.0));
    const double reach = c > 1e-6 ? R / c : R;
    triangleParts(cx, cy, cx + truncCoordinate(reach * std::cos(a0)),
                  cy + truncCoordinate(reach * std::sin(a0)),
                  cx + truncCoordinate(reach * std::cos(a1)),
                  cy + truncCoordinate(reach * std::sin(a1)), width, height, part);
}

// Hands the row spans of the sector's triangle (or half plane) to span.
template <typename Span>
void sectorTriangleSpans(const GlowSector &sector, double theta, int width, int height, int cx,
                         int cy, double R, bool halfPlane, int direction, Span &&span)
{
    sectorTriangleParts(sector, theta, width, height, cx, cy, R, halfPlane, direction,
                        [&](const TrianglePart &part) { fillPart(part, width, span); });
}

} // namespace
