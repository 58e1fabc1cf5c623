#include "glow/glowsectorstatistics.h"

#include "glow/glowcleartest.h"
#include "glow/glowcontour.h"
#include "glow/glowfastangle.h"
#include "glow/glowhistogram.h"
#include "glow/glowmath.h"
#include "glow/glowpixelscan.h"
#include "glow/glowraybins.h"
#include "glow/glowrayrange.h"
#include "glow/glowresult.h"
#include "glow/glowsectortables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

using GlowAngles::FourPi;
using GlowAngles::TwoPi;

// One row span of a sector triangle: the pixels x .. x + count - 1 of row y
// belong to the triangle of the sector with the index sector.
struct SectorSpan
{
    int y;
    int x;
    int count;
    int sector;
};

// The triangles of one sector list as row spans, sorted by row; within a
// row the spans keep the order of the list.
struct SectorSpans
{
    std::vector<SectorSpan> collected; // in the order of the list
    std::vector<SectorSpan> byRow;
    std::vector<int> rowStart; // height + 1 offsets into byRow
};

// A stretch of a row owned by one sector of a list: pixels from .. to - 1.
struct OwnerPiece
{
    int from;
    int to;
    int owner;
};

// The parts of the triangles of a list met row by row, top down: order holds
// them by their first row, active those begun (in the order of the list),
// next the first in order not yet begun; rowFrom .. rowTo the rows of them all.
struct PartSweep
{
    std::vector<std::uint16_t> order;
    std::vector<std::uint16_t> active;
    int activeCount = 0;
    int next = 0;
    int lastRow = 0; // the last row of every active part
    int rowFrom = 0;
    int rowTo = -1;
};

struct SectorCounts
{
    int area = 0;
    int intensity = 0;
    int innerNoise = 0;
};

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

// Working storage of the pixel passes, kept per thread.
struct StatisticsScratch
{
    std::vector<unsigned char> mask; // 0 free, 1 claimed (the one-sector pass)
    SectorSpans lists[3];  // the organ or equal sectors; the two halves; the equal sectors of a
                           // frame pass
    std::vector<int> cuts; // where one row is cut into pieces
    std::vector<SectorCounts> counts;     // the pixel counts of the sectors of a list
    std::vector<unsigned char> owners[3]; // one row: the first sector covering each pixel
    std::vector<TrianglePart> parts[3];   // the triangles of the lists of a frame pass
    PartSweep sweeps[3];                  // the parts of each list met row by row
    std::vector<OwnerPiece> pieces[3];    // the owner pieces of one row of each list
    GlowRayRange reaches[2];              // the inner contour tests' of a frame pass
};

thread_local StatisticsScratch statisticsScratch;

// This thread's scratch, through a call the compiler cannot see into: the
// frame pass keeps the address instead of looking the thread's copy up again
// wherever register pressure drops it.
__attribute__((noinline)) StatisticsScratch &localScratch()
{
    return statisticsScratch;
}

// What the sector statistics read of a record: its contour, centre,
// ellipse orientation and axes, and the largest outer radius.
struct SectorFrame
{
    const GlowContourPoint *contour = nullptr;
    int contourSize = 0; // cut to the contour's capacity
    double cx = 0.0;
    double cy = 0.0;
    double theta = 0.0;
    double axisA = 0.0;
    double axisB = 0.0;
    int maxDistance = 0;
};

SectorFrame frameOf(const GlowResult &result)
{
    SectorFrame frame;
    frame.contour = result.contour;
    frame.contourSize = std::min(result.contourSize, static_cast<int>(GlowResult::ContourCapacity));
    frame.cx = result.cx;
    frame.cy = result.cy;
    frame.theta = result.theta;
    frame.axisA = result.axisA;
    frame.axisB = result.axisB;
    frame.maxDistance = result.maxDistance;
    return frame;
}

// C of a frame, as glowCentre gives it for a record.
void frameCentre(const SectorFrame &frame, int &x, int &y)
{
    glowCentreOf(frame.cx, frame.cy, x, y);
}

inline int truncVertex(double v)
{
    constexpr double Limit = 1 << 24;
    if (!(v > -Limit))
        return -static_cast<int>(Limit);
    if (v > Limit)
        return static_cast<int>(Limit);
    return static_cast<int>(v);
}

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

// insideContourAt on the inner contour of one record, with the cheap answers
// first: beyond the largest inner radius nothing is inside, within the
// smallest everything is (the contour's angles start at 0 and cover the
// circle, so every angle finds its interval). Between the two, the ray
// interval of the pixel (found by GlowRayBins, or else from a fast angle
// estimate clear of the interval's bounds) gives the answer; only pixels
// close to a ray's direction take the exact way. hint carries the ray
// interval from one pixel to the next along a row.
//
// With stretches (for a pass that counts whole rows), a stretch of a row is
// decided at once where it can be: along a row other than the centre's the
// pixels' intervals run one way from the first pixel's to the last one's, so
// the lowest and the highest reach of those intervals bound the answer of
// every pixel between.
class InnerContourTest
{
public:
    // With ranges (room for the ranges of the reaches), for stretches.
    InnerContourTest(const SectorFrame &frame, int cx, int cy, GlowRayRange *ranges = nullptr)
        : m_contour(frame.contour)
        , m_count(frame.contourSize)
        , m_cx(cx)
        , m_cy(cy)
    {
        if (m_count <= 0)
            return;
        // The rays of a traced contour: one per degree, at i * 2 * pi / 360.
        static const struct StandardAngles
        {
            double angle[GlowResult::ContourCapacity];
            StandardAngles()
            {
                for (int i = 0; i < GlowResult::ContourCapacity; ++i)
                    angle[i] = i * TwoPi / 360.0;
            }
        } standard;
        // One pass: the smallest and the largest radius, whether the rays are
        // the standard ones, and for each ray interval twice its reach (the
        // sum of the radii of its two rays, the last closing back to ray 0)
        // squared, -1 when negative, against 4 r2.
        bool standardRays = m_count == GlowResult::ContourCapacity;
        // Each interval has one reach: its low and high value in the ranges.
        std::int16_t *reaches = ranges ? ranges->lows() : nullptr;
        std::int16_t *reachesHigh = ranges ? ranges->highs() : nullptr;
        int rMin = m_contour[0].innerRadius;
        int rMax = rMin;
        auto ray = [&](int k, int next) {
            const int r = m_contour[k].innerRadius;
            rMin = std::min(rMin, r);
            rMax = std::max(rMax, r);
            standardRays &= m_contour[k].angle == standard.angle[k];
            const int twice = r + next;
            m_reach4[k] = twice >= 0 ? static_cast<long long>(twice) * twice : -1;
            // Twice the reach, -1 for any negative sum (no pixel is inside
            // such an interval); within 16 bits where the table is in use
            // (the radii within its reach), and only read then.
            if (reaches)
                reaches[k] = reachesHigh[k] = static_cast<std::int16_t>(std::max(twice, -1));
        };
        for (int k = 0; k + 1 < m_count; ++k)
            ray(k, m_contour[k + 1].innerRadius);
        ray(m_count - 1, m_contour[0].innerRadius);
        m_rMax2 = rMax < 0 ? -1 : static_cast<long long>(rMax) * rMax;
        m_rMin2 = (rMin >= 0 && m_contour[0].angle == 0.0) ? static_cast<long long>(rMin) * rMin
                                                           : -1;
        m_standardRays = standardRays;
        if (m_standardRays) {
            GlowRayBinTable &table = GlowRayBinTable::local();
            if (rMax >= 0 && table.cover(rMax))
                m_table = &table;
        }
        // The ranges pay for their building where the band between the radii
        // is wide enough for long stretches within it.
        if (ranges && m_table && rMax - rMin >= WideBand) {
            ranges->build();
            m_reaches = ranges;
            m_stretchFrom = FewPixels + 1;
        }
    }

    // Squares of the smallest and the largest inner radius as the quick
    // answers use them: within the first everything is inside, beyond the
    // second nothing is (-1: no such answer).
    long long innerRadius2() const { return m_count > 0 ? m_rMin2 : -1; }
    long long outerRadius2() const { return m_count > 0 ? m_rMax2 : -1; }

    // The table row of the offsets dy, indexed by dx (within the largest
    // inner radius); null without table.
    const std::uint16_t *tableRow(long long dy) const
    {
        if (!m_table || dy < -m_table->reach() || dy > m_table->reach())
            return nullptr;
        return m_table->row(static_cast<int>(dy)) + m_table->reach();
    }
    // Inside the ray interval k (from the table): the squared reach against r2.
    bool insideInterval(unsigned k, long long r2) const { return 4 * r2 <= m_reach4[k]; }

    // How many of the pixels x = from .. to - 1 of row y lie inside; bins is
    // the row's table row (tableRow) or null, hint as for at().
    int countInside(int from, int to, int y, const std::uint16_t *bins, int &hint) const
    {
        int inside = 0;
        if (!bins) {
            for (int x = from; x < to; ++x)
                inside += at(x, y, hint) ? 1 : 0;
            return inside;
        }
        return countPixels(from, to, y, y - m_cy, bins, hint);
    }

    // The length from which a stretch is worth countStretches: larger than
    // any stretch without the stretches.
    int stretchFrom() const { return m_stretchFrom; }

    // countInside for a stretch at least stretchFrom() long.
    __attribute__((noinline)) int countStretches(int from, int to, int y, const std::uint16_t *bins,
                                                 int &hint) const
    {
        if (!bins || y == m_cy)
            return countInside(from, to, y, bins, hint);
        return countStretch(from, to, y, y - m_cy, bins, hint);
    }

    bool operator()(int x, int y) const
    {
        int hint = -1;
        return at(x, y, hint);
    }

    // Out of line: the loops over a row call it only for the few pixels the
    // table leaves undecided.
    __attribute__((noinline)) bool at(int x, int y, int &hint) const
    {
        if (m_count <= 0)
            return false;
        const long long dx = x - m_cx;
        const long long dy = y - m_cy;
        const long long r2 = dx * dx + dy * dy;
        if (r2 > m_rMax2)
            return false;
        if (r2 <= m_rMin2)
            return true;
        if (m_table) {
            // Within the largest radius: inside the table's square.
            const unsigned k = m_table->row(static_cast<int>(dy))[dx + m_table->reach()];
            if (k != GlowRayBinTable::Undecided)
                return 4 * r2 <= m_reach4[k];
            // The table holds what GlowRayBins finds for the offset from any
            // hint: no interval. Its search is not taken again.
            return decide(x, y, dx, dy, r2, hint, false);
        }
        return decide(x, y, dx, dy, r2, hint, true);
    }

private:
    static_assert(GlowResult::ContourCapacity == GlowRayRange::Rays,
                  "the standard rays are the intervals of the ranges");
    static_assert(2 * GlowRayBinTable::MaxReach < 32768, "twice a reach fits 16 bits");

    // (2 reach)^2 as m_reach4 holds it, from twice the reach.
    static long long reach4Of(int twice)
    {
        return twice >= 0 ? static_cast<long long>(twice) * twice : -1;
    }

    // Stretches of at most this many pixels are counted pixel by pixel.
    static constexpr int FewPixels = 6;
    // The least difference of the largest and the smallest inner radius for
    // the stretches.
    static constexpr int WideBand = 8;

    // countInside for a row with a table row, pixel by pixel.
    int countPixels(int from, int to, int y, long long dy, const std::uint16_t *bins,
                    int &hint) const
    {
        int inside = 0;
        long long dx = from - m_cx;
        // 4 r^2, moved on from pixel to pixel: (dx + 1)^2 = dx^2 + 2 dx + 1.
        long long r4 = 4 * (dx * dx + dy * dy);
        for (int x = from; x < to; ++x, ++dx) {
            const unsigned k = bins[dx];
            if (k != GlowRayBinTable::Undecided)
                inside += r4 <= m_reach4[k] ? 1 : 0;
            else
                inside += at(x, y, hint) ? 1 : 0;
            r4 += 8 * dx + 4;
        }
        return inside;
    }

    // countInside for a row other than the centre's (dy != 0), with the
    // reaches. The end pixels' intervals ka and kb (when decided) bound those
    // of every pixel between: the angles move one way along the row and stay
    // within one half of the circle, so no interval outside ka .. kb is
    // passed. A pixel left undecided by the table lies between the two end
    // pixels in angle as well, and these are clear of their intervals' rays
    // by the table's margin (about 1e-9 of a radian), far more than the
    // rounding of any angle the exact way computes; so the interval that way
    // finds for it (at a ray j, either of the two next to j) is among
    // ka .. kb too, and its answer is 4 r^2 <= (2 reach)^2 of that interval
    // like everyone else's. 4 r^2 along the row is largest at an end and
    // smallest at an end or at dx = 0. So when even the largest 4 r^2 is
    // within the lowest reach every pixel is inside, when the smallest is
    // beyond the highest none is, and otherwise the halves are taken on their
    // own.
    int countStretch(int from, int to, int y, long long dy, const std::uint16_t *bins,
                     int &hint) const
    {
        const int n = to - from;
        if (n <= FewPixels)
            return countPixels(from, to, y, dy, bins, hint);
        const long long da = from - m_cx;
        const long long db = to - 1 - m_cx;
        const unsigned ka = bins[da];
        const unsigned kb = bins[db];
        if (ka == GlowRayBinTable::Undecided || kb == GlowRayBinTable::Undecided)
            return countPixels(from, to, y, dy, bins, hint);
        const int first = static_cast<int>(std::min(ka, kb));
        const int last = static_cast<int>(std::max(ka, kb));
        // The smallest and the largest |dx| of the stretch (da <= db).
        const long long nearDx = da > 0 ? da : (db < 0 ? -db : 0);
        const long long farDx = std::max(-da, db);
        const long long dy2 = dy * dy;
        const long long near4 = 4 * (nearDx * nearDx + dy2);
        if (near4 > reach4Of(m_reaches->highest(first, last)))
            return 0;
        const long long far4 = 4 * (farDx * farDx + dy2);
        if (far4 <= reach4Of(m_reaches->lowest(first, last)))
            return n;
        const int mid = from + n / 2;
        return countStretch(from, mid, y, dy, bins, hint)
               + countStretch(mid, to, y, dy, bins, hint);
    }

    // locate: whether GlowRayBins may find the interval (false where the
    // table said it does not).
    bool decide(int x, int y, long long dx, long long dy, long long r2, int &hint,
                bool locate) const
    {
        constexpr double StepsPerRadian = 360.0 / TwoPi;
        constexpr double Margin = FastAtan2Tolerance * StepsPerRadian * 2.0;
        if (m_standardRays && r2 < (1LL << 40)) {
            // 4 r2 and (2 reach)^2 are exact integers here and compare as the
            // distance and the reach do.
            const int k = locate ? GlowRayBins::table().locate(static_cast<double>(dx),
                                                               static_cast<double>(dy), hint)
                                 : -1;
            if (k >= 0)
                return 4 * r2 <= m_reach4[k];
            double a = fastAtan2(static_cast<double>(dy), static_cast<double>(dx));
            if (a < 0.0)
                a += TwoPi;
            const double q = a * StepsPerRadian;
            const int j = static_cast<int>(q);
            const double f = q - j;
            if (j >= 0 && j < m_count && f > Margin && f < 1.0 - Margin)
                return 4 * r2 <= m_reach4[j];
            // Within the margin of the ray j (f small) or j + 1: the fast
            // angle's tolerance puts the exact angle within a few thousandths
            // of a degree of that ray, so the exact way takes one of the two
            // intervals beside it. Where both give the same answer, that is
            // its answer.
            if (j >= 0 && j <= m_count) {
                const int ray = f <= Margin ? j : j + 1;
                const bool before = 4 * r2 <= m_reach4[(ray + m_count - 1) % m_count];
                const bool after = 4 * r2 <= m_reach4[ray % m_count];
                if (before == after)
                    return before;
            }
        }
        return insideContourAt(m_contour, m_count, m_cx, m_cy, x, y, true);
    }

    const GlowContourPoint *m_contour;
    int m_count;
    int m_cx;
    int m_cy;
    long long m_rMax2 = -1;
    long long m_rMin2 = -1;
    bool m_standardRays = false;
    const GlowRayBinTable *m_table = nullptr;
    // Written for every ray of a contour (read only for standard rays).
    long long m_reach4[GlowResult::ContourCapacity];
    // With stretches and the table in use: FewPixels + 1, and the ranges of
    // twice the reaches (built only then).
    int m_stretchFrom = std::numeric_limits<int>::max();
    const GlowRayRange *m_reaches = nullptr;
};

// Whether the contour's angles increase strictly from point to point.
bool anglesAscending(const GlowContourPoint *contour, int count)
{
    for (int i = 1; i < count; ++i)
        if (!(contour[i - 1].angle < contour[i].angle))
            return false;
    return true;
}

// The first index from `from` on whose angle is not below a (the angles
// ascending).
inline int firstAngleFrom(const GlowContourPoint *contour, int count, double a)
{
    int lo = 0;
    int hi = count;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (contour[mid].angle < a)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// contourIndexRange for a contour whose angles ascend: the points within
// (or, for a wrapping sector, outside) the sector are one stretch, found by
// binary search.
void ascendingIndexRange(const GlowContourPoint *contour, int count, double startAngle,
                         double endAngle, int &first, int &last)
{
    const double start = normalizeAngle(startAngle);
    const double end = normalizeAngle(endAngle);
    if (count < 1 || std::isnan(start) || std::isnan(end)) {
        contourIndexRange(contour, count, startAngle, endAngle, first, last);
        return;
    }
    first = -1;
    last = -1;
    if (start <= end) {
        // start <= angle < end
        const int lo = firstAngleFrom(contour, count, start);
        const int hi = firstAngleFrom(contour, count, end);
        if (lo < hi) {
            first = lo;
            last = hi - 1;
        }
        return;
    }
    // The points outside are those with end <= angle < start.
    const int p = firstAngleFrom(contour, count, end);
    const int q = firstAngleFrom(contour, count, start) - 1;
    if (p > q)
        return;
    first = (q + 1) % count;
    last = (p - 1 + count) % count;
}

// The measures of the sector's stretch of the contour.
void sectorContourMeasures(GlowSector &sector, const SectorFrame &frame, int cx, int cy)
{
    const double a0 = sector.startAngle + frame.theta;
    const double a1 = sector.endAngle + frame.theta;
    const int count = frame.contourSize;
    const GlowContourPoint *contour = frame.contour;
    int first = -1;
    int last = -1;
    contourIndexRange(contour, count, a0, a1, first, last);
    if (first < 0)
        return;
    sector.startContourIndex = first;
    sector.endContourIndex = last;
    sector.innerArea = contourPolygonArea(contour, count, first, last, cx, cy, true, true);
    sector.innerContourLength = contourPolygonLength(contour, count, first, last, true);
    sector.outerContourLength = contourPolygonLength(contour, count, first, last, false);
    sector.outerContourArea = contourPolygonArea(contour, count, first, last, cx, cy, false, true);
    sector.innerContourRadius = contourMeanRadius(contour, count, first, last, true);
    sector.outerContourRadius = contourMeanRadius(contour, count, first, last, false);
    sector.outerFormCoeff = sector.outerContourArea >= 1
                                    ? sector.outerContourLength * sector.outerContourLength
                                              / (sector.outerContourArea * FourPi)
                                    : 0.0;
    sector.coeffEntropy = sector.innerContourLength > 0.0
                                  ? sector.outerContourLength / sector.innerContourLength
                                  : 0.0;
}

// Hands the row spans of the sector's triangle (or half plane) to span.
template <typename Span>
void sectorTriangleSpans(const GlowSector &sector, double theta, int width, int height, int cx,
                         int cy, double R, bool halfPlane, int direction, Span &&span)
{
    if (halfPlane) {
        fillTriangleSpans(cx - 2 * width, cy, cx, cy + 2 * height * direction, cx + 2 * width, cy,
                          width, height, span);
        return;
    }
    const double a0 = sector.startAngle + theta;
    const double a1 = sector.endAngle + theta;
    const double c = std::fabs(std::cos((a1 - a0) / 2.0));
    const double reach = c > 1e-6 ? R / c : R;
    fillTriangleSpans(cx, cy, cx + truncVertex(reach * std::cos(a0)),
                      cy + truncVertex(reach * std::sin(a0)),
                      cx + truncVertex(reach * std::cos(a1)),
                      cy + truncVertex(reach * std::sin(a1)), width, height, span);
}

// sectorTriangleSpans as the parts of the fill.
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
    triangleParts(cx, cy, cx + truncVertex(reach * std::cos(a0)),
                  cy + truncVertex(reach * std::sin(a0)), cx + truncVertex(reach * std::cos(a1)),
                  cy + truncVertex(reach * std::sin(a1)), width, height, part);
}

// Adds the pixel counts of the sector and derives its shares.
void finishSector(GlowSector &sector, int area, int intensity, int innerNoise)
{
    sector.area += area;
    sector.intensity += intensity;
    sector.innerNoiseArea += innerNoise;

    if (sector.area > 0)
        sector.midIntensity = static_cast<double>(sector.intensity) / sector.area;
    if (sector.innerArea < 1) {
        sector.innerNoiseAreaPercent = 0.0;
        return;
    }
    sector.normArea = static_cast<double>(sector.area) / sector.innerArea;
    sector.innerNoiseAreaPercent
            = std::min(100.0, sector.innerNoiseArea * 100.0 / sector.innerArea);
}

void sectorStatistics(GlowSector &sector, const SectorFrame &frame, const unsigned char *image,
                      unsigned char *mask, int width, int height, int cx, int cy, double R,
                      bool halfPlane, int direction, const InnerContourTest &innerTest)
{
    sectorContourMeasures(sector, frame, cx, cy);
    int area = 0;
    int intensity = 0;
    int innerNoise = 0;
    auto span = [&](int x, int y, int n) {
        const long long offset = static_cast<long long>(y) * width + x;
        const unsigned char *pixels = image + offset;
        unsigned char *claims = mask + offset;
        for (int k = static_cast<int>(nextGlowPixel(pixels, 0, n)); k < n;
             k = static_cast<int>(nextGlowPixel(pixels, k + 1, n))) {
            if (claims[k])
                continue;
            const int v = pixels[k];
            claims[k] = 1;
            ++area;
            intensity += v;
            if (innerTest(x + k, y))
                ++innerNoise;
        }
    };
    sectorTriangleSpans(sector, frame.theta, width, height, cx, cy, R, halfPlane, direction, span);
    finishSector(sector, area, intensity, innerNoise);
}

// The largest index below end whose pixel is not 0, or begin - 1 when there
// is none.
inline int lastGlowPixel(const unsigned char *pixels, int begin, int end)
{
    int i = end;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // Sixty-four dark pixels at a time first.
    for (; i - 64 >= begin; i -= 64) {
        const __m128i *p = reinterpret_cast<const __m128i *>(pixels + i - 64);
        const __m128i v
                = _mm_or_si128(_mm_or_si128(_mm_loadu_si128(p), _mm_loadu_si128(p + 1)),
                               _mm_or_si128(_mm_loadu_si128(p + 2), _mm_loadu_si128(p + 3)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero)) != 0xffff)
            break;
    }
    for (; i - 16 >= begin; i -= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(pixels + i - 16));
        const int dark = _mm_movemask_epi8(_mm_cmpeq_epi8(v, zero));
        if (dark != 0xffff)
            return i - 16 + (31 - __builtin_clz(~dark & 0xffff));
    }
#endif
    while (i - 8 >= begin) {
        std::uint64_t word;
        std::memcpy(&word, pixels + i - 8, sizeof(word));
        if (word)
            break;
        i -= 8;
    }
    while (i > begin && pixels[i - 1] == 0)
        --i;
    return i - 1;
}

// nextGlowPixel(pixels, 0, end), skipping sixty-four dark pixels at a time.
inline int firstGlowPixel(const unsigned char *pixels, int end)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 64 <= end; i += 64) {
        const __m128i *p = reinterpret_cast<const __m128i *>(pixels + i);
        const __m128i v
                = _mm_or_si128(_mm_or_si128(_mm_loadu_si128(p), _mm_loadu_si128(p + 1)),
                               _mm_or_si128(_mm_loadu_si128(p + 2), _mm_loadu_si128(p + 3)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero)) != 0xffff)
            break;
    }
#endif
    return static_cast<int>(nextGlowPixel(pixels, i, end));
}

// The row spans of the triangles of n sectors (sector(k) names the k-th),
// sorted by row with the list order kept within each row.
template <typename Triangles>
void collectSectorSpans(SectorSpans &spans, int n, int height, Triangles &&triangles)
{
    spans.collected.clear();
    for (int k = 0; k < n; ++k)
        triangles(k, [&](int x, int y, int count) {
            spans.collected.push_back(SectorSpan{y, x, count, k});
        });
    spans.rowStart.assign(static_cast<std::size_t>(height) + 1, 0);
    for (const SectorSpan &span : spans.collected)
        ++spans.rowStart[span.y + 1];
    for (int y = 0; y < height; ++y)
        spans.rowStart[y + 1] += spans.rowStart[y];
    spans.byRow.resize(spans.collected.size());
    // Row starts move forward as the spans are placed, then back.
    for (const SectorSpan &span : spans.collected)
        spans.byRow[spans.rowStart[span.y]++] = span;
    for (int y = height; y > 0; --y)
        spans.rowStart[y] = spans.rowStart[y - 1];
    spans.rowStart[0] = 0;
}

constexpr int NoSector = -1;

// The first sector of the row's spans that covers the pixel x, NoSector
// when none does.
inline int rowOwner(const SectorSpans &spans, int y, int x)
{
    for (int k = spans.rowStart[y]; k < spans.rowStart[y + 1]; ++k) {
        const SectorSpan &span = spans.byRow[k];
        if (x >= span.x && x < span.x + span.count)
            return span.sector;
    }
    return NoSector;
}

// The glow pixels of p[0 .. n - 1]: their number and the sum of their values.
// Bytes up to limit may be read (but are not counted) beyond the last one.
inline void sumGlowPixels(const unsigned char *p, int n, const unsigned char *limit, int &count,
                          int &sum)
{
    int i = 0;
    int c = 0;
    long long total = 0;
#if defined(__SSE2__)
    // 16 bytes of 0xff, then 16 of 0: a load at 16 - k keeps the first k bytes.
    alignas(16) static const unsigned char keep[32]
            = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
               0xff, 0xff, 0xff, 0xff, 0xff, 0,    0,    0,    0,    0,    0};
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi8(1);
    __m128i sums = _mm_setzero_si128();
    __m128i counts = _mm_setzero_si128();
    auto add = [&](__m128i v) {
        sums = _mm_add_epi64(sums, _mm_sad_epu8(v, zero));
        // 1 for every glow pixel, summed by the same instruction.
        const __m128i glow = _mm_andnot_si128(_mm_cmpeq_epi8(v, zero), one);
        counts = _mm_add_epi64(counts, _mm_sad_epu8(glow, zero));
    };
    for (; i + 16 <= n; i += 16)
        add(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i)));
    if (i < n && p + i + 16 <= limit) {
        const __m128i mask
                = _mm_loadu_si128(reinterpret_cast<const __m128i *>(keep + 16 - (n - i)));
        add(_mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i)), mask));
        i = n;
    }
    long long parts[2];
    _mm_storeu_si128(reinterpret_cast<__m128i *>(parts), sums);
    total = parts[0] + parts[1];
    _mm_storeu_si128(reinterpret_cast<__m128i *>(parts), counts);
    c = static_cast<int>(parts[0] + parts[1]);
#else
    (void)limit;
#endif
    for (; i < n; ++i) {
        c += p[i] != 0;
        total += p[i];
    }
    count = c;
    sum = static_cast<int>(total);
}

// The sum of the values of p[0 .. n - 1]; bytes up to limit may be read (but
// are not counted) beyond the last one.
inline int sumPixels(const unsigned char *p, int n, const unsigned char *limit)
{
    int i = 0;
    long long total = 0;
#if defined(__SSE2__)
    alignas(16) static const unsigned char keep[32]
            = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
               0xff, 0xff, 0xff, 0xff, 0xff, 0,    0,    0,    0,    0,    0};
    const __m128i zero = _mm_setzero_si128();
    __m128i sums = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16)
        sums = _mm_add_epi64(
                sums,
                _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i)), zero));
    if (i < n && p + i + 16 <= limit) {
        const __m128i mask
                = _mm_loadu_si128(reinterpret_cast<const __m128i *>(keep + 16 - (n - i)));
        sums = _mm_add_epi64(
                sums, _mm_sad_epu8(_mm_and_si128(_mm_loadu_si128(
                                                         reinterpret_cast<const __m128i *>(p + i)),
                                                 mask),
                                   zero));
        i = n;
    }
    total = _mm_cvtsi128_si64(sums) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums));
#else
    (void)limit;
#endif
    for (; i < n; ++i)
        total += p[i];
    return static_cast<int>(total);
}

inline int floorSqrt(long long s)
{
    long long d = static_cast<long long>(std::sqrt(static_cast<double>(s)));
    while (d * d > s)
        --d;
    while ((d + 1) * (d + 1) <= s)
        ++d;
    return static_cast<int>(d);
}

// The pixel counts of one or two sector lists in one pass over the glow:
// each glow pixel counts for the first sector of each list whose triangle
// covers it. Each row is cut where a span begins or ends and where the
// distance from the centre crosses the smallest or the largest inner radius:
// within a piece the sectors are the same, and only a piece between the two
// radii tests its pixels against the inner contour one by one.
void countSectorPixels(const unsigned char *image, int width, int height, const SectorSpans *lists,
                       int listCount, SectorCounts *const *counts,
                       const InnerContourTest &innerTest, int cx, int cy)
{
    std::vector<int> &cuts = statisticsScratch.cuts;
    const unsigned char *imageEnd = image + static_cast<long long>(width) * height;
    const long long rMin2 = innerTest.innerRadius2();
    const long long rMax2 = innerTest.outerRadius2();
    for (int y = 0; y < height; ++y) {
        bool covered = false;
        for (int l = 0; l < listCount; ++l)
            covered = covered || lists[l].rowStart[y + 1] > lists[l].rowStart[y];
        if (!covered)
            continue;
        const unsigned char *row = image + static_cast<long long>(y) * width;
        const int first = firstGlowPixel(row, width);
        if (first >= width)
            continue;
        const int end = lastGlowPixel(row, first, width) + 1;

        cuts.clear();
        auto cut = [&](long long x) {
            if (x > first && x < end)
                cuts.push_back(static_cast<int>(x));
        };
        cuts.push_back(first);
        cuts.push_back(end);
        for (int l = 0; l < listCount; ++l)
            for (int k = lists[l].rowStart[y]; k < lists[l].rowStart[y + 1]; ++k) {
                const SectorSpan &span = lists[l].byRow[k];
                cut(span.x);
                cut(static_cast<long long>(span.x) + span.count);
            }
        const long long dy = y - cy;
        const long long dy2 = dy * dy;
        // |dx| <= inner: within the smallest radius; |dx| <= outer: within the largest.
        const int inner = rMin2 >= dy2 ? floorSqrt(rMin2 - dy2) : -1;
        const int outer = rMax2 >= dy2 ? floorSqrt(rMax2 - dy2) : -1;
        cut(static_cast<long long>(cx) - outer);
        cut(static_cast<long long>(cx) - inner);
        cut(static_cast<long long>(cx) + inner + 1);
        cut(static_cast<long long>(cx) + outer + 1);
        // A handful of cuts: insertion sort.
        for (std::size_t i = 1; i < cuts.size(); ++i) {
            const int v = cuts[i];
            std::size_t j = i;
            for (; j > 0 && cuts[j - 1] > v; --j)
                cuts[j] = cuts[j - 1];
            cuts[j] = v;
        }

        int hint = -1;
        for (std::size_t c = 0; c + 1 < cuts.size(); ++c) {
            const int from = cuts[c];
            const int to = cuts[c + 1];
            if (from >= to)
                continue;
            const long long dx = from - cx;
            const long long r2 = dx * dx + dy2;
            int area = 0;
            int intensity = 0;
            int noise = 0;
            if (r2 <= rMin2 || r2 > rMax2) {
                sumGlowPixels(row + from, to - from, imageEnd, area, intensity);
                noise = r2 <= rMin2 ? area : 0;
            } else {
                for (int x = static_cast<int>(nextGlowPixel(row, from, to)); x < to;
                     x = static_cast<int>(nextGlowPixel(row, x + 1, to))) {
                    ++area;
                    intensity += row[x];
                    noise += innerTest.at(x, y, hint) ? 1 : 0;
                }
            }
            if (area == 0)
                continue;
            int owners[2] = {NoSector, NoSector};
            for (int l = 0; l < listCount; ++l)
                owners[l] = rowOwner(lists[l], y, from);
            for (int l = 0; l < listCount; ++l) {
                if (owners[l] == NoSector)
                    continue;
                SectorCounts &sc = counts[l][owners[l]];
                sc.area += area;
                sc.intensity += intensity;
                sc.innerNoise += noise;
            }
        }
    }
}

constexpr unsigned char NoOwner = 0xff;

// Writes into owners[first .. end - 1] the first sector of the row's spans
// that covers each pixel, NoOwner where none does.
inline void paintRowOwners(const SectorSpans &spans, int y, int first, int end,
                           unsigned char *owners)
{
    std::memset(owners + first, NoOwner, end - first);
    // Later sectors first, so that the earlier ones keep what they share.
    for (int k = spans.rowStart[y + 1] - 1; k >= spans.rowStart[y]; --k) {
        const SectorSpan &span = spans.byRow[k];
        const int from = std::max(span.x, first);
        const int to = std::min(span.x + span.count, end);
        if (from < to)
            std::memset(owners + from, span.sector, to - from);
    }
}

// The first index from j on (below t) whose owners differ from oa and ob
// (ob ignored without ownersB); the owner rows have room for width bytes.
inline int ownerStretchEnd(const unsigned char *ownersA, const unsigned char *ownersB,
                           unsigned char oa, unsigned char ob, int j, int t, int width)
{
    int i = j + 1;
#if defined(__SSE2__)
    const __m128i wantA = _mm_set1_epi8(static_cast<char>(oa));
    const __m128i wantB = _mm_set1_epi8(static_cast<char>(ob));
    for (; i < t && i + 16 <= width; i += 16) {
        __m128i same = _mm_cmpeq_epi8(
                _mm_loadu_si128(reinterpret_cast<const __m128i *>(ownersA + i)), wantA);
        if (ownersB)
            same = _mm_and_si128(
                    same,
                    _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(ownersB + i)),
                                   wantB));
        const int mask = _mm_movemask_epi8(same);
        if (mask != 0xffff)
            return std::min(t, i + __builtin_ctz(~mask & 0xffff));
    }
#endif
    while (i < t && ownersA[i] == oa && (!ownersB || ownersB[i] == ob))
        ++i;
    return std::min(i, t);
}

// The counts of the glow pixels of row[first .. end - 1] (row y) for one or
// two owner rows (ownersB null for one), pixel by pixel over the runs of glow;
// the inner test is taken only between the smallest and the largest inner
// radius of the test.
void countRowByOwner(const unsigned char *row, int y, int first, int end,
                     const unsigned char *ownersA, const unsigned char *ownersB,
                     SectorCounts *const *counts, const InnerContourTest &innerTest, int cx, int cy,
                     const unsigned char *imageEnd, int width)
{
    const long long rMin2 = innerTest.innerRadius2();
    const long long rMax2 = innerTest.outerRadius2();
    const long long dy = y - cy;
    const long long dy2 = dy * dy;
    // |dx| <= inner: within the smallest radius; |dx| > outer: beyond the largest.
    const long long inner = rMin2 >= dy2 ? floorSqrt(rMin2 - dy2) : -1;
    const long long outer = rMax2 >= dy2 ? floorSqrt(rMax2 - dy2) : -1;
    const std::uint16_t *bins = innerTest.tableRow(dy);
    int hint = -1;
    // The distance classes change at these columns: within the smallest
    // radius, between the two, beyond the largest.
    long long cuts[4];
    int cutCount = 0;
    if (outer >= 0) {
        cuts[cutCount++] = cx - outer;
        if (inner >= 0) {
            cuts[cutCount++] = cx - inner;
            cuts[cutCount++] = cx + inner + 1;
        }
        cuts[cutCount++] = cx + outer + 1;
    }
    for (int a = static_cast<int>(nextGlowPixel(row, first, end)); a < end;) {
        // A run of glow pixels a .. e - 1, cut into pieces of one distance
        // class and those into stretches of one owner pair.
        const int e = nextDarkPixel(row, a, end);
        for (int x = a; x < e;) {
            int next = e;
            for (int c = 0; c < cutCount; ++c)
                if (cuts[c] > x && cuts[c] < next)
                    next = static_cast<int>(cuts[c]);
            const long long dx = x - cx;
            const long long adx = dx < 0 ? -dx : dx;
            // 1 inside, 0 outside, -1 between the two radii.
            const int inside = adx <= inner ? 1 : (adx > outer ? 0 : -1);
            for (int j = x; j < next;) {
                const unsigned char oa = ownersA[j];
                const unsigned char ob = ownersB ? ownersB[j] : NoOwner;
                const int k = ownerStretchEnd(ownersA, ownersB, oa, ob, j, next, width);
                if (oa != NoOwner || ob != NoOwner) {
                    int n = 0;
                    int sum = 0;
                    sumGlowPixels(row + j, k - j, imageEnd, n, sum);
                    int noise = inside > 0 ? n : 0;
                    if (inside < 0)
                        noise = innerTest.countInside(j, k, y, bins, hint);
                    if (oa != NoOwner) {
                        SectorCounts &sc = counts[0][oa];
                        sc.area += n;
                        sc.intensity += sum;
                        sc.innerNoise += noise;
                    }
                    if (ob != NoOwner) {
                        SectorCounts &sc = counts[1][ob];
                        sc.area += n;
                        sc.intensity += sum;
                        sc.innerNoise += noise;
                    }
                }
                j = k;
            }
            x = next;
        }
        a = e < end ? static_cast<int>(nextGlowPixel(row, e, end)) : end;
    }
}

// countSectorPixels for lists of fewer than 255 sectors, pixel by pixel over
// the runs of glow: the owners of a row are painted from its spans, the
// inner test is taken only between the smallest and the largest inner radius.
void countSectorPixelsByOwner(const unsigned char *image, int width, int height,
                              const SectorSpans *lists, int listCount, SectorCounts *const *counts,
                              const InnerContourTest &innerTest, int cx, int cy)
{
    StatisticsScratch &scratch = statisticsScratch;
    unsigned char *owners[2];
    for (int l = 0; l < listCount; ++l) {
        if (static_cast<int>(scratch.owners[l].size()) < width)
            scratch.owners[l].resize(width);
        owners[l] = scratch.owners[l].data();
    }
    const unsigned char *imageEnd = image + static_cast<long long>(width) * height;
    for (int y = 0; y < height; ++y) {
        bool covered = false;
        for (int l = 0; l < listCount; ++l)
            covered = covered || lists[l].rowStart[y + 1] > lists[l].rowStart[y];
        if (!covered)
            continue;
        const unsigned char *row = image + static_cast<long long>(y) * width;
        const int first = firstGlowPixel(row, width);
        if (first >= width)
            continue;
        const int end = lastGlowPixel(row, first, width) + 1;
        for (int l = 0; l < listCount; ++l)
            paintRowOwners(lists[l], y, first, end, owners[l]);
        countRowByOwner(row, y, first, end, owners[0], listCount > 1 ? owners[1] : nullptr, counts,
                        innerTest, cx, cy, imageEnd, width);
    }
}

// Adds to the sorted, disjoint pieces of a row (n of them) the pixels of
// a .. b - 1 that no piece holds yet, for the sector owner: a sector earlier
// in the list keeps what it shares with a later one. Returns the new count;
// a piece placed before the first moves pieces back by one, so the buffer has
// room on both sides for every piece the row's spans can make.
inline int addOwnerSpan(OwnerPiece *&pieces, int n, int a, int b, int owner)
{
    if (n == 0 || a >= pieces[n - 1].to) {
        // Beyond every piece so far (the usual case from one side of the row).
        if (n > 0 && pieces[n - 1].to == a && pieces[n - 1].owner == owner)
            pieces[n - 1].to = b;
        else
            pieces[n++] = OwnerPiece{a, b, owner};
        return n;
    }
    if (a >= pieces[n - 1].from) {
        // From within the last piece (neighbouring triangles share their
        // edge pixels) to beyond it, or inside it.
        OwnerPiece &last = pieces[n - 1];
        if (b <= last.to)
            return n;
        if (last.owner == owner) {
            last.to = b;
            return n;
        }
        pieces[n] = OwnerPiece{last.to, b, owner};
        return n + 1;
    }
    if (b <= pieces[0].to) {
        // Before the first piece, or reaching into it.
        const int to = std::min(b, pieces[0].from);
        if (a >= to)
            return n;
        if (pieces[0].owner == owner && to == pieces[0].from) {
            pieces[0].from = a;
            return n;
        }
        *--pieces = OwnerPiece{a, to, owner};
        return n + 1;
    }
    // Fills the gaps of a .. b - 1 between the pieces, left to right.
    int j = 0;
    while (pieces[j].to <= a)
        ++j;
    int cur = a;
    while (cur < b) {
        const int to = j == n ? b : std::min(pieces[j].from, b);
        if (cur < to) {
            for (int k = n; k > j; --k)
                pieces[k] = pieces[k - 1];
            pieces[j] = OwnerPiece{cur, to, owner};
            ++n;
            ++j;
        }
        if (j == n)
            break;
        cur = pieces[j].to;
        ++j;
    }
    return n;
}

// Walks the pieces of a row from left to right: the owner at x and where it
// changes next (x never moves back).
struct OwnerCursor
{
    const OwnerPiece *pieces = nullptr;
    int count = 0;
    int i = 0;

    // The owner at x (NoSector in a gap); next is lowered to the column
    // where that changes.
    int at(int x, int &next)
    {
        while (i < count && pieces[i].to <= x)
            ++i;
        if (i == count)
            return NoSector;
        if (pieces[i].from <= x) {
            next = std::min(next, pieces[i].to);
            return pieces[i].owner;
        }
        next = std::min(next, pieces[i].from);
        return NoSector;
    }
};

// The counts of the glow pixels of row[first .. end - 1] (row y) by the
// owners of one or two lists (TwoLists false for one), stretch by stretch of one owner
// pair and one distance class: within the smallest inner radius every glow
// pixel is inside, beyond the largest none is, and only the pixels between
// the two take the inner test.
// Inlined into the frame pass, which calls each of the two once per row.
template <bool TwoLists>
inline __attribute__((always_inline)) void
countRowByPieces(const unsigned char *row, int y, int first, int end, const OwnerPiece *a, int na,
                 const OwnerPiece *b, int nb, SectorCounts *countsA, SectorCounts *countsB,
                 const InnerContourTest &innerTest, int cx, int cy, const unsigned char *imageEnd,
                 int width)
{
    const long long rMin2 = innerTest.innerRadius2();
    const long long rMax2 = innerTest.outerRadius2();
    const long long dy = y - cy;
    const long long dy2 = dy * dy;
    // |dx| <= inner: within the smallest radius; |dx| > outer: beyond the largest.
    const long long inner = rMin2 >= dy2 ? floorSqrt(rMin2 - dy2) : -1;
    const long long outer = rMax2 >= dy2 ? floorSqrt(rMax2 - dy2) : -1;
    // The columns where the distance class changes, ascending, and the class
    // before each (1 inside, 0 outside, -1 between the two radii).
    long long cuts[5];
    int classes[5];
    int cutCount = 0;
    if (outer >= 0) {
        cuts[cutCount] = cx - outer;
        classes[cutCount++] = 0;
        if (inner >= 0) {
            cuts[cutCount] = cx - inner;
            classes[cutCount++] = -1;
            cuts[cutCount] = cx + inner + 1;
            classes[cutCount++] = 1;
        }
        cuts[cutCount] = cx + outer + 1;
        classes[cutCount++] = -1;
    }
    cuts[cutCount] = static_cast<long long>(end) + 1;
    classes[cutCount++] = 0;
    int c = 0;
    while (cuts[c] <= first)
        ++c;
    const std::uint16_t *bins = nullptr;
    bool binsLooked = false;
    const int stretchFrom = innerTest.stretchFrom();
    int hint = -1;
    OwnerCursor cursorA{a, na, 0};
    OwnerCursor cursorB{b, nb, 0};
    for (int x = first; x < end;) {
        // The run of glow pixels x .. e - 1, stretch by stretch. The pixel at
        // end (when inside the row) is dark, and there is glow before end
        // after every run but the last: the scans may run to the row's end,
        // sixteen pixels at a time.
        const int e = std::min(nextDarkPixel(row, x, width), end);
        while (x < e) {
            while (cuts[c] <= x)
                ++c;
            int next = static_cast<int>(std::min<long long>(cuts[c], e));
            const int oa = cursorA.at(x, next);
            const int ob = TwoLists ? cursorB.at(x, next) : NoSector;
            if (oa != NoSector || ob != NoSector) {
                const int n = next - x;
                const int sum = sumPixels(row + x, n, imageEnd);
                const int inside = classes[c];
                int noise = inside > 0 ? n : 0;
                if (inside < 0) {
                    if (!binsLooked) {
                        bins = innerTest.tableRow(dy);
                        binsLooked = true;
                    }
                    noise = n >= stretchFrom ? innerTest.countStretches(x, next, y, bins, hint)
                                             : innerTest.countInside(x, next, y, bins, hint);
                }
                if (oa != NoSector) {
                    SectorCounts &sc = countsA[oa];
                    sc.area += n;
                    sc.intensity += sum;
                    sc.innerNoise += noise;
                }
                if (TwoLists && ob != NoSector) {
                    SectorCounts &sc = countsB[ob];
                    sc.area += n;
                    sc.intensity += sum;
                    sc.innerNoise += noise;
                }
            }
            x = next;
        }
        x = e < end ? static_cast<int>(nextGlowPixel(row, e, width)) : end;
    }
}

// The owner pieces of row y of a list, built from the middle of the buffer
// (row receives the first); returns their count. The parts that begin by
// this row join the active ones of the sweep, which stay in the order of the
// list; those that ended above it leave.
inline int sweepRowPieces(PartSweep &sweep, const TrianglePart *parts, OwnerPiece *buffer, int y,
                          int first, int end, const OwnerPiece *&row)
{
    OwnerPiece *pieces = buffer;
    std::uint16_t *active = sweep.active.data();
    int activeCount = sweep.activeCount;
    if (y > sweep.lastRow) {
        // Some active part ended above this row.
        int kept = 0;
        int lastRow = std::numeric_limits<int>::max();
        for (int i = 0; i < activeCount; ++i) {
            const int rowTo = parts[active[i]].rowTo;
            if (rowTo < y)
                continue;
            active[kept++] = active[i];
            lastRow = std::min(lastRow, rowTo);
        }
        activeCount = kept;
        sweep.lastRow = lastRow;
    }
    const int orderCount = static_cast<int>(sweep.order.size());
    while (sweep.next < orderCount && parts[sweep.order[sweep.next]].rowFrom <= y) {
        const std::uint16_t k = sweep.order[sweep.next++];
        const int rowTo = parts[k].rowTo;
        if (rowTo < y)
            continue; // ended above this row as well
        sweep.lastRow = std::min(sweep.lastRow, rowTo);
        int i = activeCount++;
        for (; i > 0 && active[i - 1] > k; --i)
            active[i] = active[i - 1];
        active[i] = k;
    }
    sweep.activeCount = activeCount;
    int n = 0;
    for (int i = 0; i < activeCount; ++i) {
        const TrianglePart &part = parts[active[i]];
        int from = 0;
        int to = 0;
        part.clipped(y, first, end, from, to);
        if (from < to)
            n = addOwnerSpan(pieces, n, from, to, part.sector);
    }
    row = pieces;
    return n;
}

// Radius of the sector triangles: a little beyond the outer contour, or the
// distance to the farthest picture corner without contour.
double triangleRadius(const SectorFrame &frame, int width, int height, int cx, int cy)
{
    if (frame.maxDistance >= 1)
        return frame.maxDistance * 1.1;
    const long long dx = cx > width / 2 ? cx : width - cx;
    const long long dy = cy > height / 2 ? cy : height - cy;
    return static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

// The contour measures of sector ranges from sums kept for the whole
// contour: the cross products and edge lengths of consecutive points and the
// radii. The integer sums are exact; the lengths are added one by one in the
// order of polygonPerimeter, so every measure is the one the range functions
// give.
class ContourMeasureTable
{
public:
    ContourMeasureTable(const SectorFrame &frame, int cx, int cy)
        : m_frame(frame)
        , m_count(frame.contourSize)
        , m_cx(cx)
        , m_cy(cy)
    {
        const GlowContourPoint *c = frame.contour;
        Side &in = m_sides[0];
        Side &out = m_sides[1];
        in.crossSum[0] = 0;
        in.radiusSum[0] = 0;
        out.crossSum[0] = 0;
        out.radiusSum[0] = 0;
        long long crossIn = 0;
        long long crossOut = 0;
        long long radiusIn = 0;
        long long radiusOut = 0;
#if defined(__SSE2__)
        // The inner and the outer point of a ray as (x, y) in doubles, each
        // converted once; both edge lengths by one square root.
        auto points = [&](int i, __m128d &inner, __m128d &outer) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(&c[i].innerX));
            inner = _mm_cvtepi32_pd(v);
            outer = _mm_cvtepi32_pd(_mm_unpackhi_epi64(v, v));
        };
        __m128d pointIn = _mm_setzero_pd();
        __m128d pointOut = _mm_setzero_pd();
        if (m_count > 0)
            points(0, pointIn, pointOut);
#endif
        // The edge from point i to point j (the next, or 0 after the last).
        auto edge = [&](int i, int j) {
            const GlowContourPoint &p = c[i];
            const GlowContourPoint &q = c[j];
            crossIn += static_cast<long long>(p.innerX) * q.innerY
                       - static_cast<long long>(q.innerX) * p.innerY;
            crossOut += static_cast<long long>(p.outerX) * q.outerY
                        - static_cast<long long>(q.outerX) * p.outerY;
            in.crossSum[i + 1] = crossIn;
            out.crossSum[i + 1] = crossOut;
            radiusIn += p.innerRadius;
            radiusOut += p.outerRadius;
            in.radiusSum[i + 1] = radiusIn;
            out.radiusSum[i + 1] = radiusOut;
#if defined(__SSE2__)
            __m128d nextIn;
            __m128d nextOut;
            points(j, nextIn, nextOut);
            const __m128d dIn = _mm_sub_pd(nextIn, pointIn);
            const __m128d dOut = _mm_sub_pd(nextOut, pointOut);
            const __m128d sIn = _mm_mul_pd(dIn, dIn);
            const __m128d sOut = _mm_mul_pd(dOut, dOut);
            // (dx^2 + dy^2) of the inner and of the outer edge.
            const __m128d lengths = _mm_sqrt_pd(
                    _mm_add_pd(_mm_unpacklo_pd(sIn, sOut), _mm_unpackhi_pd(sIn, sOut)));
            _mm_store_sd(&in.edge[i], lengths);
            _mm_storeh_pd(&out.edge[i], lengths);
            pointIn = nextIn;
            pointOut = nextOut;
#else
            for (int side = 0; side < 2; ++side) {
                const bool inner = side == 0;
                const double xi = inner ? p.innerX : p.outerX;
                const double yi = inner ? p.innerY : p.outerY;
                const double xj = inner ? q.innerX : q.outerX;
                const double yj = inner ? q.innerY : q.outerY;
                const double dx = xj - xi;
                const double dy = yj - yi;
                m_sides[side].edge[i] = std::sqrt(dx * dx + dy * dy);
            }
#endif
        };
        for (int i = 0; i + 1 < m_count; ++i)
            edge(i, i + 1);
        if (m_count > 0)
            edge(m_count - 1, 0);
        m_ascending = anglesAscending(c, m_count);
    }

    // sectorContourMeasures of the sector.
    void measure(GlowSector &sector) const
    {
        const double a0 = sector.startAngle + m_frame.theta;
        const double a1 = sector.endAngle + m_frame.theta;
        int first = -1;
        int last = -1;
        if (m_ascending)
            ascendingIndexRange(m_frame.contour, m_count, a0, a1, first, last);
        else
            contourIndexRange(m_frame.contour, m_count, a0, a1, first, last);
        if (first < 0)
            return;
        sector.startContourIndex = first;
        sector.endContourIndex = last;
        sector.innerArea = area(0, first, last, true);
        lengths(first, last, sector.innerContourLength, sector.outerContourLength);
        sector.outerContourArea = area(1, first, last, true);
        sector.innerContourRadius = meanRadius(0, first, last);
        sector.outerContourRadius = meanRadius(1, first, last);
        sector.outerFormCoeff = sector.outerContourArea >= 1
                                        ? sector.outerContourLength * sector.outerContourLength
                                                  / (sector.outerContourArea * FourPi)
                                        : 0.0;
        sector.coeffEntropy = sector.innerContourLength > 0.0
                                      ? sector.outerContourLength / sector.innerContourLength
                                      : 0.0;
    }

    // The whole contour's measures (range 0 .. count - 1, not closed at the
    // centre), 0 without contour: contourPolygonArea, contourPolygonLength
    // and contourMeanRadius of the inner (side 0) or outer points.
    int wholeArea(int side) const
    {
        return m_count > 0 ? area(side, 0, m_count - 1, false) : 0;
    }
    // wholeLength of both sides.
    void wholeLengths(double &inner, double &outer) const
    {
        inner = 0.0;
        outer = 0.0;
        if (m_count > 0)
            lengths(0, m_count - 1, inner, outer);
    }
    double wholeMeanRadius(int side) const
    {
        return m_count > 0 ? meanRadius(side, 0, m_count - 1) : 0.0;
    }

private:
    struct Side
    {
        long long crossSum[GlowResult::ContourCapacity + 1];
        long long radiusSum[GlowResult::ContourCapacity + 1];
        double edge[GlowResult::ContourCapacity]; // from point i to point i + 1 (the last to 0)
    };

    int x(int side, int i) const
    {
        return side == 0 ? m_frame.contour[i].innerX : m_frame.contour[i].outerX;
    }
    int y(int side, int i) const
    {
        return side == 0 ? m_frame.contour[i].innerY : m_frame.contour[i].outerY;
    }
    // The sum over the pairs (i, i + 1) for i = first .. last - 1 (wrapping).
    static long long pairSum(const long long *sums, int count, int first, int last)
    {
        if (first <= last)
            return sums[last] - sums[first];
        return (sums[count] - sums[first]) + sums[last];
    }
    static long long valueSum(const long long *sums, int count, int first, int last)
    {
        if (first <= last)
            return sums[last + 1] - sums[first];
        return (sums[count] - sums[first]) + sums[last + 1];
    }
    int rangeCount(int first, int last) const
    {
        return first <= last ? last - first + 1 : (m_count - first) + (last + 1);
    }
    int area(int side, int first, int last, bool closeAtCentre) const
    {
        const Side &t = m_sides[side];
        long long s = pairSum(t.crossSum, m_count, first, last);
        const long long xf = x(side, first);
        const long long yf = y(side, first);
        const long long xl = x(side, last);
        const long long yl = y(side, last);
        if (closeAtCentre)
            s += (xl * m_cy - static_cast<long long>(m_cx) * yl)
                 + (static_cast<long long>(m_cx) * yf - xf * m_cy);
        else
            s += xl * yf - xf * yl;
        return static_cast<int>(std::llabs(s / 2));
    }
    // The lengths of the inner and the outer polygon of the range (closed from
    // last back to first), the edges of each added in the order of
    // polygonPerimeter, the two sides side by side.
    void lengths(int first, int last, double &inner, double &outer) const
    {
        const double *edgeIn = m_sides[0].edge;
        const double *edgeOut = m_sides[1].edge;
        double totalIn = 0.0;
        double totalOut = 0.0;
        auto add = [&](int from, int to) {
            for (int i = from; i < to; ++i) {
                totalIn += edgeIn[i];
                totalOut += edgeOut[i];
            }
        };
        if (first <= last) {
            add(first, last);
        } else {
            add(first, m_count);
            add(0, last);
        }
        for (int side = 0; side < 2; ++side) {
            const double dx = static_cast<double>(x(side, first)) - x(side, last);
            const double dy = static_cast<double>(y(side, first)) - y(side, last);
            (side == 0 ? inner : outer)
                    = (side == 0 ? totalIn : totalOut) + std::sqrt(dx * dx + dy * dy);
        }
    }
    double meanRadius(int side, int first, int last) const
    {
        const long long sum = valueSum(m_sides[side].radiusSum, m_count, first, last);
        return static_cast<double>(sum) / rangeCount(first, last);
    }

    SectorFrame m_frame;
    int m_count;
    int m_cx;
    int m_cy;
    bool m_ascending = false;
    Side m_sides[2];
};

// The sector statistics of a list (and of the two halves when given) for a
// frame, as computeSectorStatistics counts them.
void sectorListStatistics(const unsigned char *image, int width, int height,
                          const SectorFrame &frame, GlowSectorList &list, GlowSector *top,
                          GlowSector *bottom)
{
    if (frame.axisA < 0.0 || frame.axisB < 0.0)
        return;
    if (list.empty() || !image || width < 1 || height < 1)
        return;

    int cx = 0;
    int cy = 0;
    frameCentre(frame, cx, cy);
    const double R = triangleRadius(frame, width, height, cx, cy);
    const InnerContourTest innerTest(frame, cx, cy);
    StatisticsScratch &s = statisticsScratch;

    const int n = static_cast<int>(list.size());
    const bool withHalves = top && bottom;
    // The triangles of the sectors (and the two half planes) as row spans;
    // then one pass over the glow counts each pixel for the first sector of
    // each list that covers it.
    const int listCount = withHalves ? 2 : 1;
    collectSectorSpans(s.lists[0], n, height, [&](int k, auto &&span) {
        sectorTriangleSpans(list[k], frame.theta, width, height, cx, cy, R, false, 0, span);
    });
    GlowSector *halves[2] = {top, bottom};
    if (withHalves)
        collectSectorSpans(s.lists[1], 2, height, [&](int k, auto &&span) {
            sectorTriangleSpans(*halves[k], frame.theta, width, height, cx, cy, R, true,
                                k == 0 ? -1 : 1, span);
        });
    std::vector<SectorCounts> &listCounts = s.counts;
    listCounts.assign(n, SectorCounts());
    SectorCounts halfCounts[2];
    SectorCounts *counts[2] = {listCounts.data(), halfCounts};
    if (n < NoOwner)
        countSectorPixelsByOwner(image, width, height, s.lists, listCount, counts, innerTest, cx,
                                 cy);
    else
        countSectorPixels(image, width, height, s.lists, listCount, counts, innerTest, cx, cy);

    const ContourMeasureTable measures(frame, cx, cy);
    for (int k = 0; k < n; ++k) {
        measures.measure(list[k]);
        finishSector(list[k], listCounts[k].area, listCounts[k].intensity,
                     listCounts[k].innerNoise);
    }
    if (withHalves)
        for (int k = 0; k < 2; ++k) {
            measures.measure(*halves[k]);
            finishSector(*halves[k], halfCounts[k].area, halfCounts[k].intensity,
                         halfCounts[k].innerNoise);
        }
}

// Steps 2 to 7 of computeSectorUniformity, after the equal sectors are
// counted; measures is the table of the record's contour.
int uniformityMeasures(GlowResult &result, const ContourMeasureTable &table)
{
    const ContourMeasureTable *measures = &table;
    double values[GlowResult::ContourCapacity];
    double mean = 0.0;
    double deviation = 0.0;

    const int sectorCount = static_cast<int>(result.stats.size());
    // The 16 sectors fit on the stack; more take the heap.
    double stackValues[32] = {};
    std::vector<double> heapValues;
    double *sectorValues = stackValues;
    if (sectorCount > 32) {
        heapValues.resize(sectorCount);
        sectorValues = heapValues.data();
    }
    for (int i = 0; i < sectorCount; ++i)
        sectorValues[i] = result.stats[i].area;
    meanAndDeviation(sectorValues, sectorCount, deviation, mean);
    result.varS = percentOf(mean, deviation);

    for (int i = 0; i < sectorCount; ++i)
        sectorValues[i] = result.stats[i].midIntensity;
    meanAndDeviation(sectorValues, sectorCount, deviation, mean);
    result.varI = percentOf(mean, deviation);

    const int count
            = std::clamp(result.contourSize, 0, static_cast<int>(GlowResult::ContourCapacity));
    for (int i = 0; i < count; ++i)
        values[i] = result.contour[i].innerRadius;
    meanAndDeviation(values, count, deviation, mean);
    result.varR = percentOf(mean, deviation);

    double innerLength = 0.0;
    double outerLength = 0.0;
    measures->wholeLengths(innerLength, outerLength);
    result.outerContourLength = outerLength;
    result.outerContourArea = measures->wholeArea(1);
    result.innerContourRadius = measures->wholeMeanRadius(0);
    result.outerContourRadius = measures->wholeMeanRadius(1);
    result.outerFormCoeff = result.outerContourArea > 0
                                    ? result.outerContourLength * result.outerContourLength
                                              / (result.outerContourArea * FourPi)
                                    : 0.0;
    result.innerContourLength = innerLength;
    result.coeffEntropy = result.innerContourLength > 0.0
                                  ? result.outerContourLength / result.innerContourLength
                                  : 0.0;

    const int inner = measures->wholeArea(0);
    result.innerArea = inner;
    result.normArea = inner >= 1 ? static_cast<double>(result.area) / inner : 0.0;

    int noise = 0;
    for (const GlowSector &sector : result.sectors)
        noise += sector.innerNoiseArea;
    result.innerNoiseArea = noise;
    result.innerNoiseAreaPercent = inner >= 1 ? std::min(100.0, noise * 100.0 / inner) : 0.0;
    return inner;
}

// uniformityMeasures with a table of its own.
int uniformityMeasures(GlowResult &result)
{
    int cx = 0;
    int cy = 0;
    glowCentre(result, cx, cy);
    SectorFrame frame = frameOf(result);
    frame.contourSize
            = std::clamp(result.contourSize, 0, static_cast<int>(GlowResult::ContourCapacity));
    const ContourMeasureTable measures(frame, cx, cy);
    return uniformityMeasures(result, measures);
}

// The clean-up of one row (the glow of row[first .. end - 1]), as
// clearOutsideGlowBounds does it, counting the values of the pixels cleared.
void clearRow(unsigned char *row, int y, int first, int end, int width,
              const GlowClear::ClearBounds &bounds, int *cleared)
{
    const GlowClear::ClearBounds::RowCuts cuts = bounds.row(y);
    auto clear = [&](int from, int to) {
        for (int x = std::max(from, first); x < std::min(to, end); ++x) {
            ++cleared[row[x]];
            row[x] = 0;
        }
    };
    const bool band = bounds.bandRow(cuts);
    auto test = [&](int from, int to) {
        from = std::max(from, first);
        to = std::min(to, end);
        if (band) {
            if (from < to)
                bounds.clearBand(row, from, to, cuts, cleared);
            return;
        }
        for (int a = static_cast<int>(nextGlowPixel(row, from, to)); a < to;
             a = static_cast<int>(nextGlowPixel(row, a, to))) {
            // A dark pixel at or after to ends the run as well.
            const int e = std::min(nextDarkPixel(row, a, width), to);
            bounds.clearRun(row, a, e, cuts, cleared);
            a = e;
        }
    };
    clear(0, cuts.clearFrom);
    test(cuts.clearFrom, cuts.keepFrom);
    test(cuts.keepTo, cuts.clearTo);
    clear(cuts.clearTo, end);
}

} // namespace

void GlowSectorBasis::take(const GlowResult &result)
{
    contourSize = std::clamp(result.contourSize, 0, ContourCapacity);
    std::copy(result.contour, result.contour + ContourCapacity, contour);
    cx = result.cx;
    cy = result.cy;
    theta = result.theta;
    axisA = result.axisA;
    axisB = result.axisB;
    maxDistance = result.maxDistance;
}

void computeFrameSectorStatistics(unsigned char *image, int width, int height, GlowResult &result,
                                  const GlowSectorBasis *organ, bool clean, int *histogram)
{
    // buildEqualSectors (stats, 16), from a list built once.
    static thread_local const GlowSectorList equalSectors = [] {
        GlowSectorList list;
        buildEqualSectors(list, 16);
        return list;
    }();
    result.stats.assign(equalSectors.begin(), equalSectors.end());
    SectorFrame organFrame;
    if (organ) {
        organFrame.contour = organ->contour;
        organFrame.contourSize = std::min(organ->contourSize, GlowSectorBasis::ContourCapacity);
        organFrame.cx = organ->cx;
        organFrame.cy = organ->cy;
        organFrame.theta = organ->theta;
        organFrame.axisA = organ->axisA;
        organFrame.axisB = organ->axisB;
        organFrame.maxDistance = organ->maxDistance;
    }
    const SectorFrame equalFrame = frameOf(result);
    const bool picture = image && width >= 1 && height >= 1;
    const bool organRuns = organ && picture && !(organFrame.axisA < 0.0 || organFrame.axisB < 0.0)
                           && !result.sectors.empty();
    const bool equalRuns = picture && !(equalFrame.axisA < 0.0 || equalFrame.axisB < 0.0)
                           && !result.stats.empty();
    const GlowClear::ClearBounds bounds(result, width, height);
    const bool clears = clean && picture && bounds.active();

    if (!picture || (organRuns && static_cast<int>(result.sectors.size()) >= NoOwner)
        || static_cast<int>(result.stats.size()) >= NoOwner) {
        // The steps one after the other.
        if (organ)
            sectorListStatistics(image, width, height, organFrame, result.sectors,
                                 &result.sectorTop, &result.sectorBottom);
        if (clean) {
            clearOutsideGlowBounds(image, width, height, result);
            computeHistogram(image, width, height, histogram);
        }
        sectorListStatistics(image, width, height, equalFrame, result.stats, nullptr, nullptr);
        uniformityMeasures(result);
        return;
    }

    StatisticsScratch &s = localScratch();
    int organX = 0;
    int organY = 0;
    frameCentre(organFrame, organX, organY);
    int equalX = 0;
    int equalY = 0;
    frameCentre(equalFrame, equalX, equalY);

    // The spans of the organ sectors, the halves and the equal sectors; a
    // list that does not run has none.
    const int organCount = organRuns ? static_cast<int>(result.sectors.size()) : 0;
    const int equalCount = equalRuns ? static_cast<int>(result.stats.size()) : 0;
    GlowSector *halves[2] = {&result.sectorTop, &result.sectorBottom};
    const double organR
            = organRuns ? triangleRadius(organFrame, width, height, organX, organY) : 0.0;
    const double equalR
            = equalRuns ? triangleRadius(equalFrame, width, height, equalX, equalY) : 0.0;
    // The parts of the triangles of each list, and the rows they cover.
    auto collectParts = [&](int l, int n, auto &&triangle) {
        std::vector<TrianglePart> &parts = s.parts[l];
        parts.clear();
        for (int k = 0; k < n; ++k)
            triangle(k, [&](TrianglePart part) {
                part.sector = k;
                parts.push_back(part);
            });
        // The parts by their first row (an insertion sort, the list order
        // kept among parts of one first row), and the rows of them all.
        PartSweep &sweep = s.sweeps[l];
        sweep.order.clear();
        sweep.rowFrom = height;
        sweep.rowTo = -1;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            const TrianglePart &part = parts[k];
            if (part.rowFrom > part.rowTo)
                continue;
            sweep.rowFrom = std::min(sweep.rowFrom, part.rowFrom);
            sweep.rowTo = std::max(sweep.rowTo, part.rowTo);
            sweep.order.push_back(static_cast<std::uint16_t>(k));
            for (std::size_t i = sweep.order.size() - 1;
                 i > 0 && parts[sweep.order[i - 1]].rowFrom > part.rowFrom; --i)
                std::swap(sweep.order[i], sweep.order[i - 1]);
        }
        sweep.next = 0;
        sweep.active.resize(sweep.order.size());
        sweep.activeCount = 0;
        sweep.lastRow = std::numeric_limits<int>::max();
        // Room for the owner pieces of a row that all parts cover.
        const std::size_t room = 4 * sweep.order.size() + 4;
        if (s.pieces[l].size() < room)
            s.pieces[l].resize(room);
    };
    collectParts(0, organCount, [&](int k, auto &&part) {
        sectorTriangleParts(result.sectors[k], organFrame.theta, width, height, organX, organY,
                            organR, false, 0, part);
    });
    collectParts(1, organRuns ? 2 : 0, [&](int k, auto &&part) {
        sectorTriangleParts(*halves[k], organFrame.theta, width, height, organX, organY, organR,
                            true, k == 0 ? -1 : 1, part);
    });
    collectParts(2, equalCount, [&](int k, auto &&part) {
        sectorTriangleParts(result.stats[k], equalFrame.theta, width, height, equalX, equalY,
                            equalR, false, 0, part);
    });
    // The sweeps, parts and piece buffers of the lists, looked up once.
    PartSweep *sweeps[3];
    const TrianglePart *partLists[3];
    OwnerPiece *pieceRows[3];
    for (int l = 0; l < 3; ++l) {
        sweeps[l] = &s.sweeps[l];
        partLists[l] = s.parts[l].data();
        pieceRows[l] = s.pieces[l].data() + s.pieces[l].size() / 2;
    }
    auto rowPieces = [&](int l, int y, int first, int end, const OwnerPiece *&row) {
        return sweepRowPieces(*sweeps[l], partLists[l], pieceRows[l], y, first, end, row);
    };
    // Whether row y lies within the rows of a list's parts (a row there that
    // no part covers has no pieces, and nothing is counted for it).
    auto covers = [&](int l, int y) { return y >= sweeps[l]->rowFrom && y <= sweeps[l]->rowTo; };
    s.counts.assign(static_cast<std::size_t>(organCount) + 2 + equalCount, SectorCounts());
    SectorCounts *organCounts = s.counts.data();
    SectorCounts *halfCounts = organCounts + organCount;
    SectorCounts *equalCounts = halfCounts + 2;

    // The inner contour tests: the organ frame's for the organ sectors and
    // the halves, the record's for the equal sectors.
    const InnerContourTest organTest(organFrame, organX, organY, &s.reaches[0]);
    const InnerContourTest equalTest(equalFrame, equalX, equalY, &s.reaches[1]);
    const unsigned char *imageEnd = image + static_cast<long long>(width) * height;
    int cleared[256] = {};

    // Row by row, while the row is at hand: the organ sectors and the halves
    // count it as it is, the clean-up clears it, the equal sectors count what
    // stays.
    for (int y = 0; y < height; ++y) {
        const bool organRow = organRuns && covers(1, y);
        const bool organSectorRow = organRuns && covers(0, y);
        const bool equalRow = equalRuns && covers(2, y);
        if (!organRow && !organSectorRow && !equalRow && !clears)
            continue;
        unsigned char *row = image + static_cast<long long>(y) * width;
        const int first = firstGlowPixel(row, width);
        if (first >= width)
            continue;
        const int end = lastGlowPixel(row, first, width) + 1;
        if (organRow || organSectorRow) {
            const OwnerPiece *a = nullptr;
            const OwnerPiece *b = nullptr;
            const int na = rowPieces(0, y, first, end, a);
            const int nb = rowPieces(1, y, first, end, b);
            countRowByPieces<true>(row, y, first, end, a, na, b, nb, organCounts, halfCounts,
                                   organTest, organX, organY, imageEnd, width);
        }
        if (clears)
            clearRow(row, y, first, end, width, bounds, cleared);
        if (equalRow) {
            const OwnerPiece *pieces = nullptr;
            const int n = rowPieces(2, y, first, end, pieces);
            countRowByPieces<false>(row, y, first, end, pieces, n, nullptr, 0, equalCounts, nullptr,
                                    equalTest, equalX, equalY, imageEnd, width);
        }
    }
    for (int v = 1; v < 256; ++v) {
        histogram[v] -= cleared[v];
        histogram[0] += cleared[v];
    }

    if (organRuns) {
        const ContourMeasureTable measures(organFrame, organX, organY);
        for (int k = 0; k < organCount; ++k) {
            measures.measure(result.sectors[k]);
            finishSector(result.sectors[k], organCounts[k].area, organCounts[k].intensity,
                         organCounts[k].innerNoise);
        }
        for (int k = 0; k < 2; ++k) {
            measures.measure(*halves[k]);
            finishSector(*halves[k], halfCounts[k].area, halfCounts[k].intensity,
                         halfCounts[k].innerNoise);
        }
    }
    // One table of the record's contour serves the equal sectors and the
    // whole-contour measures.
    const ContourMeasureTable measures(equalFrame, equalX, equalY);
    if (equalRuns)
        for (int k = 0; k < equalCount; ++k) {
            measures.measure(result.stats[k]);
            finishSector(result.stats[k], equalCounts[k].area, equalCounts[k].intensity,
                         equalCounts[k].innerNoise);
        }
    uniformityMeasures(result, measures);
}

void computeSectorStatistics(const unsigned char *image, int width, int height, GlowResult &result,
                             bool useStats)
{
    if (useStats)
        sectorListStatistics(image, width, height, frameOf(result), result.stats, nullptr, nullptr);
    else
        sectorListStatistics(image, width, height, frameOf(result), result.sectors,
                             &result.sectorTop, &result.sectorBottom);
}

void computeOneSectorStatistics(GlowSector &sector, const GlowResult &result,
                                const unsigned char *image, unsigned char *mask, int width,
                                int height, int cx, int cy, double R, bool halfPlane, int direction)
{
    if (!image || !mask || width < 1 || height < 1)
        return;
    const SectorFrame frame = frameOf(result);
    const InnerContourTest innerTest(frame, cx, cy);
    sectorStatistics(sector, frame, image, mask, width, height, cx, cy, R, halfPlane, direction,
                     innerTest);
}

void countSectorSpan(const unsigned char *image, unsigned char *mask, GlowSector &sector,
                     const GlowResult &result, int x, int y, int count)
{
    int cx = 0;
    int cy = 0;
    glowCentre(result, cx, cy);
    const int contourCount
            = std::min(result.contourSize, static_cast<int>(GlowResult::ContourCapacity));
    for (int k = 0; k < count; ++k) {
        const int v = image[k];
        if (v == 0 || mask[k])
            continue;
        ++sector.area;
        sector.intensity += v;
        if (insideContourAt(result.contour, contourCount, cx, cy, x + k, y, true))
            ++sector.innerNoiseArea;
        mask[k] = 1;
    }
}

void fillTriangle(int x0, int y0, int x1, int y1, int x2, int y2, GlowSector &sector,
                  const GlowResult &result, const unsigned char *image, unsigned char *mask,
                  int width, int height, GlowSpanCallback callback)
{
    fillTriangleSpans(x0, y0, x1, y1, x2, y2, width, height, [&](int x, int y, int n) {
        const long long offset = static_cast<long long>(y) * width + x;
        callback(image + offset, mask + offset, sector, result, x, y, n);
    });
}

void fillFlatTopTriangle(int x0, int x1, int y, int x2, int y2, GlowSector &sector,
                         const GlowResult &result, const unsigned char *image, unsigned char *mask,
                         int width, int height, GlowSpanCallback callback)
{
    fillFlatTop(x0, x1, y, x2, y2, width, height, [&](int x, int row, int n) {
        const long long offset = static_cast<long long>(row) * width + x;
        callback(image + offset, mask + offset, sector, result, x, row, n);
    });
}

void fillFlatBottomTriangle(int x0, int y0, int x1, int x2, int y, GlowSector &sector,
                            const GlowResult &result, const unsigned char *image,
                            unsigned char *mask, int width, int height, GlowSpanCallback callback)
{
    fillFlatBottom(x0, y0, x1, x2, y, width, height, [&](int x, int row, int n) {
        const long long offset = static_cast<long long>(row) * width + x;
        callback(image + offset, mask + offset, sector, result, x, row, n);
    });
}

int computeSectorUniformity(const unsigned char *image, int width, int height, GlowResult &result)
{
    buildEqualSectors(result.stats, 16);
    computeSectorStatistics(image, width, height, result, true);
    return uniformityMeasures(result);
}

double angleSpan(double from, double to)
{
    return normalizeAngle(to - from);
}

bool angleInSector(double start, double end, double angle)
{
    if (start <= end)
        return start <= angle && angle < end;
    return angle >= start || angle < end;
}
