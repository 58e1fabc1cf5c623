// The whole measurement of a set of frames against the results recorded in
// glowmeasurements.fixture: every field of the record, the blobs, the
// histograms, the contour, every sector and the cleaned image. Integers and
// hashes must match exactly, doubles within 1e-9 (relative above 1).
//
// The fixture is written by this test itself when VELMORA_WRITE_GLOW_FIXTURE
// names a file (from the build folder, with the code whose results are to be
// recorded):
//   VELMORA_WRITE_GLOW_FIXTURE=../tests/glow/glowmeasurements.fixture
//   tests/glow/tests_glow tst_glowmeasurementfixture

#include "tests/glow/glowtestframes.h"
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "device/transports/lumexemulator.h"

#include <QFile>

#include <cstring>

#ifndef VELMORA_GLOW_FIXTURE
#error "VELMORA_GLOW_FIXTURE names the fixture file"
#endif

using GlowTest::Frame;

namespace {

// One value of a fixture line: an integer, a double or a 64-bit hash.
struct FixtureValue
{
    // kind tells which of the three members below counts; the others stay 0.
    enum Kind { Int, Double, Hash } kind = Int;
    long long i = 0;
    double d = 0.0;
    unsigned long long h = 0;
};

struct FixtureLine
{
    QByteArray key;
    QVector<FixtureValue> values;
};

// FNV-1a over bytes.
class FixtureHash
{
public:
    void add(const void *data, std::size_t size)
    {
        const auto *p = static_cast<const unsigned char *>(data);
        for (std::size_t k = 0; k < size; ++k) {
            // First the exclusive or, then the multiplication: the reverse order would be FNV-1
            // with other results. The product wraps modulo 2^64, which is well defined for
            // unsigned integers.
            m_value ^= p[k];
            m_value *= 1099511628211ULL;
        }
    }
    template <typename T>
    void addValue(const T &v)
    {
        add(&v, sizeof v);
    }
    unsigned long long value() const { return m_value; }

private:
    // The FNV offset basis, also the result when nothing is added. Later calls of add() carry on
    // from the value reached, so bytes given in two pieces hash like the same bytes in one.
    unsigned long long m_value = 14695981039346656037ULL;
};

// Collects the lines of one frame. line() opens a line and the calls of i(), d() and h() chained
// behind it append to the last one opened, so line() has to come first. The order of the calls is
// the order of the values in the fixture.
class FixtureRecorder
{
public:
    explicit FixtureRecorder(const QByteArray &frame)
        : m_frame(frame)
    {}

    FixtureRecorder &line(const char *key)
    {
        // The key becomes frame.key, as in camera370.counts; it must be unique over all frames,
        // because the comparison looks lines up by key.
        m_lines.append(FixtureLine{m_frame + '.' + key, {}});
        return *this;
    }
    FixtureRecorder &line(const QByteArray &key)
    {
        m_lines.append(FixtureLine{m_frame + '.' + key, {}});
        return *this;
    }
    FixtureRecorder &i(long long v)
    {
        FixtureValue value;
        value.kind = FixtureValue::Int;
        value.i = v;
        m_lines.last().values.append(value);
        return *this;
    }
    FixtureRecorder &d(double v)
    {
        FixtureValue value;
        value.kind = FixtureValue::Double;
        value.d = v;
        m_lines.last().values.append(value);
        return *this;
    }
    FixtureRecorder &h(unsigned long long v)
    {
        FixtureValue value;
        value.kind = FixtureValue::Hash;
        value.h = v;
        m_lines.last().values.append(value);
        return *this;
    }
    const QVector<FixtureLine> &lines() const { return m_lines; }

private:
    QByteArray m_frame;
    QVector<FixtureLine> m_lines;
};

void recordFixtureSector(FixtureRecorder &rec, const QByteArray &key, const GlowSector &s)
{
    // The names are hashed up to their terminating zero, so leftover bytes behind it do not
    // matter. The bar between them keeps the pair ab, c apart from a, bc.
    FixtureHash names;
    names.add(s.name, std::strlen(s.name));
    names.add("|", 1);
    names.add(s.nameW, std::strlen(s.nameW));
    // Values are compared by position: a difference reported at [2] is the hash of the names and
    // at [3] the area. Adding, removing or moving a field here calls for a newly written fixture.
    rec.line(key)
            .d(s.startAngle)
            .d(s.endAngle)
            .h(names.value())
            .i(s.area)
            .i(s.innerArea)
            .i(s.innerNoiseArea)
            .d(s.innerNoiseAreaPercent)
            .i(s.intensity)
            .d(s.midIntensity)
            .d(s.normArea)
            .d(s.coeffEntropy)
            .d(s.innerContourLength)
            .d(s.outerContourLength)
            .d(s.innerContourRadius)
            .d(s.outerContourRadius)
            .i(s.outerContourArea)
            .d(s.outerFormCoeff)
            .d(s.energy)
            .d(s.energyI)
            .d(s.energyAbs)
            .i(s.startContourIndex)
            .i(s.endContourIndex);
}

void recordFixtureResult(FixtureRecorder &rec, const GlowResult &r, const Frame &cleaned)
{
    rec.line("counts")
            .i(r.blobCount)
            .i(r.intensity)
            .i(r.area)
            .i(r.removedArea)
            .i(r.innerNoiseArea)
            .i(r.sumX)
            .i(r.sumY)
            .i(r.maxDistance)
            .i(r.contourSize)
            .i(r.outerContourArea)
            .i(r.threshold)
            .i(r.finger);
    rec.line("measures")
            .d(r.midIntensity)
            .d(r.energy)
            .d(r.innerNoiseAreaPercent)
            .d(r.innerContourLength)
            .d(r.outerContourLength)
            .d(r.innerContourRadius)
            .d(r.outerContourRadius)
            .d(r.outerFormCoeff)
            .d(r.coeffEntropy)
            .d(r.innerArea)
            .d(r.normArea);
    rec.line("ellipse").d(r.cx).d(r.cy).d(r.axisA).d(r.axisB).d(r.theta);
    rec.line("spread").d(r.varS).d(r.varSCal).d(r.varI).d(r.varR).d(r.stress);

    FixtureHash blobs;
    for (const GlowBlob &b : r.blobs) {
        // Copied into an array of plain ints first, so padding inside GlowBlob cannot reach the
        // hash. The order of the blobs counts as well as their values.
        const int fields[] = {b.minX, b.maxX, b.minY,      b.maxY,     b.sumX,
                              b.sumY, b.area, b.intensity, b.lastIndex};
        blobs.add(fields, sizeof fields);
    }
    rec.line("blobs").i(static_cast<long long>(r.blobs.size())).h(blobs.value());

    FixtureHash spectrum;
    spectrum.add(r.spectrum, sizeof r.spectrum);
    FixtureHash filtered;
    filtered.add(r.filtered, sizeof r.filtered);
    rec.line("histograms").h(spectrum.value()).h(filtered.value());

    // The contour: its integers hashed, the angles as doubles.
    FixtureHash points;
    double angleSum = 0.0;
    // Runs over the whole capacity and not just up to contourSize, so the points behind that count
    // are compared too.
    for (int k = 0; k < GlowResult::ContourCapacity; ++k) {
        const GlowContourPoint &p = r.contour[k];
        const int fields[] = {p.innerX, p.innerY, p.outerX, p.outerY, p.innerRadius, p.outerRadius};
        points.add(fields, sizeof fields);
        // Weighted by position, so that swapped angles change the sum: 1, 2 gives 1 * 1 + 2 * 2 =
        // 5, but 2, 1 gives 4.
        angleSum += p.angle * (k + 1);
    }
    rec.line("contour").h(points.value()).d(angleSum);

    rec.line("sectorcounts")
            .i(static_cast<long long>(r.sectors.size()))
            .i(static_cast<long long>(r.stats.size()));
    for (std::size_t k = 0; k < r.sectors.size(); ++k)
        recordFixtureSector(rec, "sector" + QByteArray::number(static_cast<int>(k)), r.sectors[k]);
    for (std::size_t k = 0; k < r.stats.size(); ++k)
        recordFixtureSector(rec, "stat" + QByteArray::number(static_cast<int>(k)), r.stats[k]);
    recordFixtureSector(rec, "top", r.sectorTop);
    recordFixtureSector(rec, "bottom", r.sectorBottom);

    FixtureHash image;
    image.add(cleaned.data(), cleaned.pixels.size());
    rec.line("cleaned").i(cleaned.nonZero()).h(image.value());
}

// The order of the result-file export: no clearing, the sector statistics
// after the second contour.
void measureInExportOrder(Frame &f, int finger, GlowResult &r)
{
    r.reset(finger);
    unsigned char *pixels = f.data();
    segmentGlow(pixels, f.width, f.height, 30, r, 255);
    // Empties the histogram after the segmentation. The line has to stay between segmentGlow() and
    // the later passes, since the histogram is part of the recorded result.
    std::memset(r.spectrum, 0, sizeof r.spectrum);
    GlowContourParams params;
    // The first pass works with the default parameters and gives the contour to which the ellipse
    // is fitted; the second one further down uses that ellipse.
    analyzeGlowContour(pixels, f.width, f.height, r, params);
    fitContourEllipse(r);
    // Written as a negated list of conditions that must hold, so that a NaN from the fit lands
    // here too: each comparison with NaN is false. The centre must also lie inside the outermost
    // pixels of the frame.
    if (!(r.axisA >= 0 && r.axisB >= 0 && r.cx >= 1 && r.cy >= 1 && r.cx < f.width - 1
          && r.cy < f.height - 1)) {
        // Integer divisions: a frame of 370 x 285 gets the centre (185, 142) and a circle of
        // radius 285 / 4 = 71.
        r.cx = f.width / 2;
        r.cy = f.height / 2;
        r.axisA = std::min(f.width, f.height) / 4;
        r.axisB = r.axisA;
        r.theta = 4.71238898038469;
    }
    params.useEllipse = true;
    analyzeGlowContour(pixels, f.width, f.height, r, params);
    buildOrganSectors(r.sectors, finger);
    computeSectorStatistics(pixels, f.width, f.height, r, false);
    computeSectorUniformity(pixels, f.width, f.height, r);
}

// One frame with the way to measure it. The settings take effect only when exportOrder is false,
// as measureInExportOrder() works without them.
struct FixtureCase
{
    QByteArray name;
    Frame frame;
    int finger = 3;
    GlowTest::PipelineSettings settings;
    bool exportOrder = false;
};

Frame specklesFrame()
{
    Frame f = GlowTest::cameraLikeFrame(370, 285, 9);
    // Specks too small to keep, inside the finger, on the glow and outside.
    const int specks[][2] = {{20, 20}, {60, 240}, {185, 140}, {300, 40}, {120, 200}, {250, 90}};
    for (const auto &s : specks)
        GlowTest::fillRect(f, s[0], s[1], 3, 3, 120);
    // A blob large enough to stay, inside the finger: inner noise.
    GlowTest::fillRect(f, 180, 120, 7, 7, 150);
    // The emulator's grey test square.
    GlowTest::fillRect(f, 280, 140, 20, 20, 200);
    return f;
}

Frame borderFrame()
{
    Frame f(370, 285);
    GlowTest::drawRing(f, 120, 150, 60, 135, 220, 50);
    GlowTest::addBackgroundNoise(f, 21);
    return f;
}

Frame tiltedFrame()
{
    Frame f(640, 480);
    GlowTest::drawEllipseRing(f, 330, 250, 110, 70, 50, 0.6, 190, 45);
    GlowTest::addBackgroundNoise(f, 13);
    return f;
}

Frame smallFrame()
{
    Frame f(40, 30);
    GlowTest::drawRing(f, 20, 15, 5, 12, 200, 80);
    GlowTest::addBackgroundNoise(f, 17);
    return f;
}

QVector<Frame> emulatorFrames()
{
    // The emulator draws from the thread's generator and a noise table built
    // on first use: seeded here, before the first emulator of the process.
    seedGlowRandom(4242);
    LumexEmulator emulator;
    QVector<Frame> frames;
    for (int k = 1; k <= 40; ++k) {
        QByteArrayList images;
        bool flag = false;
        emulator.scan(images, &flag, 0, false);
        // All 40 scans run although only three are kept: they draw from the same generator, so
        // leaving one out may change the frames after it.
        if (k == 1 || k == 12 || k == 40) {
            Frame f(370, 285);
            const QByteArray &image = images.value(0);
            // Copies no more than the smaller of both sizes, so a short image leaves the remaining
            // pixels as Frame made them; value(0) gives an empty array when the scan brought no
            // image.
            std::memcpy(f.data(), image.constData(),
                        std::min<std::size_t>(f.pixels.size(), image.size()));
            frames.append(f);
        }
    }
    return frames;
}

QVector<FixtureCase> fixtureCases()
{
    QVector<FixtureCase> cases;
    // Returns a reference into the vector, so that one setting can be changed in the same
    // statement. It must not be kept, because the next append may move the elements.
    auto add = [&](const char *name, const Frame &frame, int finger) -> FixtureCase & {
        FixtureCase c;
        c.name = name;
        c.frame = frame;
        c.finger = finger;
        c.settings.eraseRadius = std::max(frame.width, frame.height);
        cases.append(c);
        return cases.last();
    };
    add("camera370", GlowTest::cameraLikeFrame(370, 285), 3);
    add("camera640", GlowTest::cameraLikeFrame(640, 480), 3);
    add("camera370-thumb-erased", GlowTest::cameraLikeFrame(370, 285, 5), 0).settings.eraseRadius
            = 80;
    add("ring370", GlowTest::wideRingFrame(370, 285), 6).settings.multiplier = 1.3;
    add("tilted640", tiltedFrame(), 8).settings.threshold = 25;
    add("speckles370", specklesFrame(), 4);
    add("speckles370-uncleaned", specklesFrame(), 2).settings.clean = false;
    add("border370", borderFrame(), 9);
    add("empty370", Frame(370, 285), 2);
    Frame noise(370, 285);
    GlowTest::addBackgroundNoise(noise, 23);
    add("noise370", noise, 0).settings.threshold = 12;
    add("small40", smallFrame(), 1);
    const QVector<Frame> emulator = emulatorFrames();
    add("emulator1", emulator[0], 5);
    add("emulator12", emulator[1], 7).settings.clean = false;
    add("emulator40", emulator[2], 3).settings.threshold = 40;
    add("export-camera370", GlowTest::cameraLikeFrame(370, 285), 1).exportOrder = true;
    add("export-emulator12", emulator[1], 4).exportOrder = true;
    add("export-tilted640", tiltedFrame(), 6).exportOrder = true;
    return cases;
}

QVector<FixtureLine> measureFixtureCases()
{
    QVector<FixtureLine> lines;
    // One record for all frames, as the benchmark keeps it.
    GlowResult r;
    // The cases share r in this order, so a value that an earlier frame leaves behind would show
    // in a later one. The loop variable is not const because the measurement changes the frame.
    for (FixtureCase &c : fixtureCases()) {
        FixtureRecorder rec(c.name);
        FixtureHash input;
        // Hashed before the measurement, which works on the pixels in place.
        input.add(c.frame.data(), c.frame.pixels.size());
        rec.line("input").i(c.frame.width).i(c.frame.height).h(input.value());
        if (c.exportOrder)
            measureInExportOrder(c.frame, c.finger, r);
        else
            GlowTest::measureFrame(c.frame.data(), c.frame.width, c.frame.height, c.finger, r,
                                   c.settings);
        recordFixtureResult(rec, r, c.frame);
        lines += rec.lines();
    }
    return lines;
}

QByteArray formatFixtureLine(const FixtureLine &line)
{
    QByteArray text = line.key;
    // A line reads key, then the values, each behind one space; keys must hold no space
    // themselves, as the reader splits there.
    for (const FixtureValue &v : line.values) {
        text += ' ';
        switch (v.kind) {
        case FixtureValue::Int:
            text += QByteArray::number(v.i);
            break;
        case FixtureValue::Double:
            // 17 significant digits bring back exactly the same double when read.
            text += QByteArray::number(v.d, 'g', 17);
            break;
        case FixtureValue::Hash:
            text += QByteArray::number(v.h, 16);
            break;
        }
    }
    return text;
}

bool sameFixtureValue(const FixtureValue &now, const QByteArray &recorded)
{
    bool ok = false;
    switch (now.kind) {
    case FixtureValue::Int:
        // Unreadable text converts to 0, which would match a measured 0; ok rules that out. It is
        // tested after the conversion because the call sets it.
        return recorded.toLongLong(&ok) == now.i && ok;
    case FixtureValue::Hash:
        return recorded.toULongLong(&ok, 16) == now.h && ok;
    case FixtureValue::Double: {
        const double old = recorded.toDouble(&ok);
        if (!ok)
            return false;
        // NaN on both sides is a match, on one side a difference; the comparison below would be
        // false in either case.
        if (std::isnan(old) || std::isnan(now.d))
            return std::isnan(old) && std::isnan(now.d);
        // The tolerance is absolute up to 1 and relative above: 1e-9 for a recorded 0.5, 2e-6 for
        // 2000.
        return std::fabs(old - now.d) <= 1e-9 * std::max(1.0, std::fabs(old));
    }
    }
    return false;
}

// Every field of two sectors, compared exactly.
QString fixtureSectorDifference(const GlowSector &a, const GlowSector &b)
{
    FixtureRecorder ra("a");
    FixtureRecorder rb("b");
    recordFixtureSector(ra, "s", a);
    recordFixtureSector(rb, "s", b);
    // Cuts off the key and the space behind it, four characters in which the two lines differ, and
    // leaves the values. With 17 digits, equal text means equal doubles.
    const QByteArray ta = formatFixtureLine(ra.lines().first()).mid(4);
    const QByteArray tb = formatFixtureLine(rb.lines().first()).mid(4);
    return ta == tb ? QString() : QString("%1\n  vs %2").arg(QString(ta), QString(tb));
}

} // namespace

class TestGlowMeasurementFixture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void resultsMatchTheRecordedOnes();
    void sectorPassMatchesSectorBySector_data();
    void sectorPassMatchesSectorBySector();
};

void TestGlowMeasurementFixture::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
}

void TestGlowMeasurementFixture::resultsMatchTheRecordedOnes()
{
    const QVector<FixtureLine> lines = measureFixtureCases();

    const QByteArray target = qgetenv("VELMORA_WRITE_GLOW_FIXTURE");
    if (!target.isEmpty()) {
        QByteArray text = "# The glow measurement of the frames of tst_glowmeasurementfixture:\n"
                          "# key, then integers, doubles and hexadecimal hashes.\n";
        for (const FixtureLine &line : lines)
            text += formatFixtureLine(line) + '\n';
        QFile out(QString::fromLocal8Bit(target));
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(out.write(text), qint64(text.size()));
        // Leaves the slot here, so a run that writes the fixture is reported as skipped and not as
        // passed.
        QSKIP("fixture written");
    }

    QFile in(QStringLiteral(VELMORA_GLOW_FIXTURE));
    QVERIFY2(in.open(QIODevice::ReadOnly), VELMORA_GLOW_FIXTURE);
    QHash<QByteArray, QList<QByteArray>> recorded;
    while (!in.atEnd()) {
        const QByteArray text = in.readLine().trimmed();
        if (text.isEmpty() || text.startsWith('#'))
            continue;
        QList<QByteArray> fields = text.split(' ');
        const QByteArray key = fields.takeFirst();
        recorded.insert(key, fields);
    }
    // The loop below walks the measured lines only. Equal counts make sure that the fixture holds
    // no line that is no longer measured.
    QCOMPARE(recorded.size(), lines.size());

    QStringList differences;
    for (const FixtureLine &line : lines) {
        const auto found = recorded.constFind(line.key);
        if (found == recorded.constEnd()) {
            differences << QString("%1: not recorded").arg(QString::fromLatin1(line.key));
            continue;
        }
        // An input line holds only integers and a hash, so its text can be compared directly. With
        // another frame the later differences would say nothing about the measurement, so the test
        // stops here.
        if (line.key.endsWith(".input") && formatFixtureLine(line).split(' ').mid(1) != *found)
            QFAIL(qPrintable(QString("The input frame %1 is not the recorded one (has the "
                                     "frame source changed?)")
                                     .arg(QString::fromLatin1(line.key))));
        if (found->size() != line.values.size()) {
            differences << QString("%1: %2 values, %3 recorded")
                                   .arg(QString::fromLatin1(line.key))
                                   .arg(line.values.size())
                                   .arg(found->size());
            continue;
        }
        for (int k = 0; k < line.values.size(); ++k) {
            if (!sameFixtureValue(line.values[k], found->at(k)))
                differences << QString("%1[%2]: %3, recorded %4")
                                       .arg(QString::fromLatin1(line.key))
                                       .arg(k)
                                       .arg(QString::fromLatin1(
                                               formatFixtureLine(line).split(' ').at(k + 1)))
                                       .arg(QString::fromLatin1(found->at(k)));
        }
    }
    // Differences are gathered over all lines first; the message shows the first 40.
    QVERIFY2(differences.isEmpty(), qPrintable(differences.mid(0, 40).join('\n')));
}

void TestGlowMeasurementFixture::sectorPassMatchesSectorBySector_data()
{
    QTest::addColumn<int>("sectors"); // equal sectors; 0 for the organ sectors and the halves
    QTest::addColumn<int>("frame");
    QTest::newRow("organ sectors and halves, camera") << 0 << 0;
    QTest::newRow("organ sectors and halves, tilted") << 0 << 1;
    QTest::newRow("16 equal sectors, camera") << 16 << 0;
    QTest::newRow("16 equal sectors, tilted") << 16 << 1;
    // More sectors than a row of owners can name.
    QTest::newRow("300 equal sectors, camera") << 300 << 0;
    QTest::newRow("300 equal sectors, tilted") << 300 << 1;
}

// The statistics of a whole list in one pass are those of the sectors
// counted one after the other over a shared mask of claimed pixels.
void TestGlowMeasurementFixture::sectorPassMatchesSectorBySector()
{
    QFETCH(int, sectors);
    QFETCH(int, frame);
    Frame f = frame == 0 ? GlowTest::cameraLikeFrame(370, 285) : tiltedFrame();
    GlowResult measured;
    GlowTest::PipelineSettings settings;
    settings.eraseRadius = std::max(f.width, f.height);
    // Works on f in place, so both ways of counting below see the same frame as the measurement
    // left it.
    GlowTest::measureFrame(f.data(), f.width, f.height, 3, measured, settings);
    // R is derived from this distance; with 0 the sectors would have no extent.
    QVERIFY(measured.maxDistance >= 1);

    // Both ways start from copies of this record. The sectors to be counted are built anew and the
    // halves reset, so statistics from measureFrame() cannot hide a field that one way leaves
    // unset.
    GlowResult base = measured;
    buildOrganSectors(base.sectors, 3);
    base.sectorTop = GlowResult().sectorTop;
    base.sectorBottom = GlowResult().sectorBottom;
    if (sectors > 0)
        buildEqualSectors(base.stats, sectors);

    GlowResult pass = base;
    // The flag picks the list: stats for the equal sectors, otherwise sectors together with the
    // two halves.
    computeSectorStatistics(f.data(), f.width, f.height, pass, sectors > 0);

    GlowResult single = base;
    int cx = 0;
    int cy = 0;
    glowCentre(single, cx, cy);
    const double R = single.maxDistance * 1.1;
    // One byte per pixel. Shared by the whole list, so a pixel claimed by one sector is not
    // counted again by a later one, and the order of the list matters.
    std::vector<unsigned char> mask(f.pixels.size(), 0);
    GlowSectorList &list = sectors > 0 ? single.stats : single.sectors;
    for (GlowSector &sector : list)
        computeOneSectorStatistics(sector, single, f.data(), mask.data(), f.width, f.height, cx, cy,
                                   R, false, 0);
    if (sectors == 0) {
        // The halves cover pixels the organ sectors have already claimed, so the mask starts empty
        // again. It is not emptied between the two halves, which divide the pixels between them.
        std::fill(mask.begin(), mask.end(), 0);
        computeOneSectorStatistics(single.sectorTop, single, f.data(), mask.data(), f.width,
                                   f.height, cx, cy, R, true, -1);
        computeOneSectorStatistics(single.sectorBottom, single, f.data(), mask.data(), f.width,
                                   f.height, cx, cy, R, true, 1);
    }

    const GlowSectorList &passList = sectors > 0 ? pass.stats : pass.sectors;
    QCOMPARE(passList.size(), list.size());
    // Two empty results would be equal as well, so the areas are added up to show that something
    // was counted.
    int area = 0;
    for (std::size_t k = 0; k < list.size(); ++k) {
        const QString difference = fixtureSectorDifference(passList[k], list[k]);
        QVERIFY2(difference.isEmpty(), qPrintable(QString("sector %1: %2").arg(k).arg(difference)));
        area += list[k].area;
    }
    QVERIFY(area > 0);
    if (sectors == 0) {
        QVERIFY2(fixtureSectorDifference(pass.sectorTop, single.sectorTop).isEmpty(), "top");
        QVERIFY2(fixtureSectorDifference(pass.sectorBottom, single.sectorBottom).isEmpty(),
                 "bottom");
        // The halves share every glow pixel of the (cleaned) frame.
        QCOMPARE(pass.sectorTop.area + pass.sectorBottom.area, f.nonZero());
    }
}

VELMORA_TEST_MAIN(TestGlowMeasurementFixture)
#include "tst_glowmeasurementfixture.moc"
