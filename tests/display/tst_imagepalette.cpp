#include "tests/support/testmain.h"

#include "display/colorbyindex.h"
#include "display/imagepalette.h"

#include <array>
#include <limits>

namespace {

using Histogram = std::array<int, 256>;

const QRgb white = qRgb(255, 255, 255);
const QRgb stripe = qRgb(250, 250, 250);
const QVector<QRgb> energyScale
        = {qRgb(0xf9, 0xd1, 0x58), qRgb(0xf6, 0xb2, 0x6c), qRgb(0xf3, 0x91, 0x81),
           qRgb(0xfa, 0x58, 0x90), qRgb(0xbd, 0x58, 0xd0), qRgb(0x87, 0x00, 0xd5),
           qRgb(0x06, 0x0b, 0xff), qRgb(0x22, 0x84, 0xff), qRgb(0x3e, 0xc6, 0xff),
           qRgb(0x3e, 0xf1, 0xff), qRgb(0x3e, 0xf1, 0xff)};
const QVector<QRgb> topScale
        = {qRgb(0x3e, 0xf1, 0xff), qRgb(0x82, 0xf6, 0xff), qRgb(0xe6, 0xd6, 0xd9),
           qRgb(0xff, 0xa3, 0xb7), qRgb(0xff, 0x50, 0x76), qRgb(0xff, 0x00, 0x00)};

// The energy palette computed the plain way, as the reference of the tests.
QVector<QRgb> referenceEnergy(const Histogram &h)
{
    QVector<QRgb> table(256, white);
    int first = 256;
    for (int l = 1; l < 256; ++l)
        if (h[l] > 0) {
            first = l;
            break;
        }
    long long total = 0;
    for (int l = first; l < 256; ++l)
        total += h[l];
    const long long step = std::max<long long>(total, 11) / 11;
    int i = 0;
    long long acc = 0;
    for (int l = first; l < 256; ++l) {
        acc += h[l];
        if (acc >= step) {
            i = std::min(i + 1, 10);
            acc = 0;
        }
        table[l] = energyScale[i];
    }
    return table;
}

} // namespace

class TestImagePalette : public QObject
{
    Q_OBJECT

private slots:
    void emptyHistogram_data();
    void emptyHistogram();
    void singleBrightLevel();
    void energyPaletteMatchesReference();
    void energyPositionIsCapped();
    void contrastPaletteWithFewPixels();
    void contrastPaletteUpperPass();
    void contrastPaletteBands();
    void alwaysFullTables();
    void contrastPaletteOfHugeCounts();
    void colorIndexTable();
};

void TestImagePalette::emptyHistogram_data()
{
    QTest::addColumn<bool>("stripes");
    QTest::addColumn<bool>("onlyZero");
    QTest::newRow("white") << false << false;
    QTest::newRow("striped") << true << false;
    QTest::newRow("only level 0, striped") << true << true;
}

void TestImagePalette::emptyHistogram()
{
    QFETCH(bool, stripes);
    QFETCH(bool, onlyZero);
    Histogram h{};
    if (onlyZero)
        h[0] = 1000;
    for (const QVector<QRgb> &table :
         {makePaletteTable(h.data(), stripes), makeSpectrumPaletteTable(h.data(), stripes)}) {
        QCOMPARE(table.size(), 256);
        for (int level = 0; level < 256; ++level)
            QCOMPARE(table.at(level), (stripes && level % 2) ? stripe : white);
    }
}

void TestImagePalette::singleBrightLevel()
{
    Histogram h{};
    h[0] = 5000;
    h[200] = 40;
    const QVector<QRgb> energy = makePaletteTable(h.data(), true);
    for (int level = 0; level < 200; ++level)
        QCOMPARE(energy.at(level), level % 2 ? stripe : white);
    // Level 200 reaches the step at once and takes the second colour.
    for (int level = 200; level < 256; ++level)
        QCOMPARE(energy.at(level), qRgb(0xf6, 0xb2, 0x6c));

    const QVector<QRgb> contrast = makeSpectrumPaletteTable(h.data(), false);
    QCOMPARE(contrast.at(199), white);
    QCOMPARE(contrast.at(255), qRgb(0xff, 0x00, 0x00));
}

void TestImagePalette::energyPaletteMatchesReference()
{
    Histogram h{};
    for (int level = 0; level < 256; ++level)
        h[level] = (level * 37 + 11) % 23 * (level > 12 ? 3 : 0);
    QCOMPARE(makePaletteTable(h.data(), false), referenceEnergy(h));

    Histogram ramp{};
    for (int level = 30; level < 140; ++level)
        ramp[level] = 10;
    const QVector<QRgb> table = makePaletteTable(ramp.data(), false);
    QCOMPARE(table, referenceEnergy(ramp));
    // 1100 pixels, step 100: every tenth level moves one colour on.
    QCOMPARE(table.at(30), energyScale.at(0));
    QCOMPARE(table.at(39), energyScale.at(1));
    QCOMPARE(table.at(49), energyScale.at(2));
    QCOMPARE(table.at(139), energyScale.at(10));
    QCOMPARE(table.at(255), energyScale.at(10));
}

void TestImagePalette::energyPositionIsCapped()
{
    Histogram h{};
    for (int level = 1; level <= 12; ++level)
        h[level] = 1; // 12 pixels: the step is 1, so every level moves on
    const QVector<QRgb> table = makePaletteTable(h.data(), false);
    QCOMPARE(table, referenceEnergy(h));
    QCOMPARE(table.at(1), energyScale.at(1));
    QCOMPARE(table.at(10), energyScale.at(10));
    QCOMPARE(table.at(12), energyScale.at(10));
    QCOMPARE(table.at(255), energyScale.at(10));
}

void TestImagePalette::contrastPaletteWithFewPixels()
{
    // Fewer than 10 pixels: the step is 0, so every level from the first on
    // moves one colour, and the ninth level starts the upper pass.
    Histogram h{};
    h[50] = 1;
    h[52] = 2;
    const QVector<QRgb> table = makeSpectrumPaletteTable(h.data(), false);
    QCOMPARE(table.at(49), white);
    for (int k = 0; k < 8; ++k)
        QCOMPARE(table.at(50 + k), energyScale.at(k + 1));
    // From level 58 (first + 8) upward the top scale, counted from the top:
    // rest R = 0, so the threshold stays 0 and nothing moves the position.
    for (int level = 58; level < 256; ++level)
        QCOMPARE(table.at(level), topScale.at(5));
}

void TestImagePalette::contrastPaletteUpperPass()
{
    Histogram h{};
    for (int level = 100; level < 200; ++level)
        h[level] = 100; // 10000 pixels, step 1000: the lower pass ends at 189
    const QVector<QRgb> table = makeSpectrumPaletteTable(h.data(), true);
    QCOMPARE(table.at(99), stripe);
    QCOMPARE(table.at(100), energyScale.at(0));
    QCOMPARE(table.at(109), energyScale.at(1));
    QCOMPARE(table.at(188), energyScale.at(8));
    // Upper pass over 189..255: R = 1100.
    QCOMPARE(table.at(255), topScale.at(5));
    QCOMPARE(table.at(200), topScale.at(5));
    QCOMPARE(table.at(199), topScale.at(5)); // rest 1000 >= 1067
    QCOMPARE(table.at(198), topScale.at(4));
    QCOMPARE(table.at(197), topScale.at(3));
    QCOMPARE(table.at(196), topScale.at(2));
    QCOMPARE(table.at(195), topScale.at(1));
    QCOMPARE(table.at(194), topScale.at(0));
    QCOMPARE(table.at(189), topScale.at(0));
}

void TestImagePalette::contrastPaletteBands()
{
    Histogram h{};
    h[10] = 1000000;
    const QVector<QRgb> table = makeSpectrumPaletteTable(h.data(), false);
    // One level holding everything still moves only one colour per level.
    QCOMPARE(table.at(9), white);
    for (int k = 0; k < 8; ++k)
        QCOMPARE(table.at(10 + k), energyScale.at(k + 1));
    QCOMPARE(table.at(18), topScale.at(5));
    QCOMPARE(table.at(255), topScale.at(5));
}

void TestImagePalette::alwaysFullTables()
{
    Histogram h{};
    for (int level = 0; level < 256; ++level)
        h[level] = (level * 7919) % 1000;
    QCOMPARE(makePaletteTable(h.data(), false).size(), 256);
    QCOMPARE(makeSpectrumPaletteTable(h.data(), true).size(), 256);
    for (QRgb colour : makeSpectrumPaletteTable(h.data(), false))
        QCOMPARE(qAlpha(colour), 255);
}

void TestImagePalette::contrastPaletteOfHugeCounts()
{
    // Counts as large as an int holds (a damaged document): the sums leave
    // the int range, the bands stay where the shares put them.
    Histogram h{};
    for (int level = 1; level < 256; ++level)
        h[level] = std::numeric_limits<int>::max();
    const QVector<QRgb> table = makeSpectrumPaletteTable(h.data(), false);
    QCOMPARE(table.at(1), energyScale.at(0));
    QCOMPARE(table.at(26), energyScale.at(1));
    QCOMPARE(table.at(229), energyScale.at(8));
    // The lower pass stops at 230; the top scale runs down from 255.
    QCOMPARE(table.at(255), topScale.at(5));
    QCOMPARE(table.at(254), topScale.at(4));
    QCOMPARE(table.at(253), topScale.at(3));
    QCOMPARE(table.at(252), topScale.at(3));
    QCOMPARE(table.at(251), topScale.at(2));
    QCOMPARE(table.at(250), topScale.at(2));
    QCOMPARE(table.at(249), topScale.at(1));
    QCOMPARE(table.at(246), topScale.at(1));
    QCOMPARE(table.at(245), topScale.at(0));
    QCOMPARE(table.at(230), topScale.at(0));
}

void TestImagePalette::colorIndexTable()
{
    QCOMPARE(colorByIndex(0), QColor(QStringLiteral("#ea7f1e")));
    QCOMPARE(colorByIndex(3), QColor(QStringLiteral("#d31145")));
    QCOMPARE(colorByIndex(78), QColor(QStringLiteral("#ff00ff")));
    QCOMPARE(colorByIndex(56), colorByIndex(78));
    QCOMPARE(colorByIndex(79), QColor(QStringLiteral("#ea7f1e")).lighter(150));
    QCOMPARE(colorByIndex(158), QColor(QStringLiteral("#ea7f1e")).lighter(150).lighter(150));
    QCOMPARE(colorByIndex(79 + 5), QColor(QStringLiteral("#9e2380")).lighter(150));
    QCOMPARE(colorByIndex(0).alpha(), 255);
    // An RGB colour: converting it to RGB leaves it equal.
    QCOMPARE(colorByIndex(0).toRgb(), colorByIndex(0));
    // Very large indexes end as the lightest colour without taking long.
    QCOMPARE(colorByIndex(0xffffffffu).alpha(), 255);
}

VELMORA_TEST_MAIN(TestImagePalette)
#include "tst_imagepalette.moc"
