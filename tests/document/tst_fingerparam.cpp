/*
 * Builds finger records in memory and checks what a FingerParam makes of them. The data comes in
 * by two routes: load() reads a named child of a VDFNode section, and setFromGlowResult() takes a
 * finished analysis record together with its picture. Both fill the same scalar values,
 * histograms, contour, sector lists and pictures, which the tests read back through getters and
 * through the Qt property system. The helpers at the top produce pictures and nodes with known
 * contents, so the expected numbers can be worked out by hand. Tests share no objects: each one
 * builds its own nodes and parameters, so they can run in any order.
 */
#include "tests/support/testmain.h"

#include "display/imagepalette.h"
#include "document/fingerparam.h"
#include "document/vdfnode.h"
#include "glow/glowresult.h"
#include "glow/glowsectorlist.h"

#include <QBuffer>
#include <QSignalSpy>

#include <limits>

namespace {

// An 8-bit grey picture: level = (x + y) % levels + offset, grey colour table.
QImage greyPicture(int width, int height, int offset = 20, int levels = 40)
{
    // The caller must keep offset + levels at 256 or below, because the level is stored in one
    // byte and would wrap. With the defaults the levels run from 20 to 59.
    QImage image(width, height, QImage::Format_Indexed8);
    QVector<QRgb> grey;
    for (int i = 0; i < 256; ++i)
        grey.append(qRgb(i, i, i));
    image.setColorTable(grey);
    for (int y = 0; y < height; ++y) {
        // Rows of a QImage are padded to a multiple of four bytes, so the start of each row is
        // asked for instead of being computed from the width.
        uchar *line = image.scanLine(y);
        for (int x = 0; x < width; ++x)
            line[x] = uchar((x + y) % levels + offset);
    }
    return image;
}

QString base64Png(const QImage &image)
{
    // PNG is lossless, so the grey levels put into the picture are the ones a loader gets back. A
    // lossy format would shift levels and break the exact histogram comparisons.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage::save() writes to a device that is already open for writing, so the buffer is opened
    // first.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

TSpectrum histogramOf(const QImage &image)
{
    // The braces zero the counters before counting. A pixel byte is used directly as the index, so
    // the image must have 8 bits per pixel, with the byte standing for the level.
    TSpectrum counts{};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.constScanLine(y)[x]];
    return counts;
}

// A finger node with every part the loader reads.
VDFNode *addFullFinger(VDFNode *section, const QString &key, int finger)
{
    // The node stays in the tree of the section, and the returned pointer only lets a test alter
    // it afterwards. The values under "common" all differ from one another, so a loader that mixed
    // up two of them would fail the comparison.
    VDFNode *node = section->addChild(key);
    VDFNode *common = node->addChild(QStringLiteral("common"));
    common->setInt(QStringLiteral("Finger"), finger);
    common->setInt(QStringLiteral("Intensity"), 1000);
    common->setDouble(QStringLiteral("Energy"), 5.5);
    common->setDouble(QStringLiteral("MidIntensity"), 44.5);
    common->setInt(QStringLiteral("Area"), 321);
    common->setInt(QStringLiteral("InnerNoiseArea"), 12);
    common->setDouble(QStringLiteral("CoeffEntropy"), 1.25);
    common->setDouble(QStringLiteral("InnerArea"), 400.5);
    common->setDouble(QStringLiteral("NormArea"), 0.8);
    common->setDouble(QStringLiteral("InnerNoiseAreaPercent"), 3.0);
    VDFNode *ellipse = node->addChild(QStringLiteral("ellipse"));
    ellipse->setDouble(QStringLiteral("CX"), 150.0);
    ellipse->setDouble(QStringLiteral("CY"), 120.0);
    ellipse->setDouble(QStringLiteral("AxisA"), 60.0);
    ellipse->setDouble(QStringLiteral("AxisB"), 45.0);
    ellipse->setDouble(QStringLiteral("Theta"), 4.5);
    // The position in the list is the level. There are 21 zeros for levels 0 to 20, then counts 3,
    // 4 and 5 for levels 21, 22 and 23.
    node->addChild(QStringLiteral("spectrum"))
            ->setString(QStringLiteral("filtered"),
                        QStringLiteral("0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|3|4|5"));
    VDFNode *contour = node->addChild(QStringLiteral("contour"));
    contour->setDouble(QStringLiteral("OuterFormCoeff"), 1.5);
    contour->setDouble(QStringLiteral("InnerContourLength"), 100.0);
    contour->setDouble(QStringLiteral("OuterContourLength"), 150.0);
    contour->setInt(QStringLiteral("OuterContourArea"), 900);
    contour->setDouble(QStringLiteral("InnerContourRadius"), 30.0);
    contour->setDouble(QStringLiteral("OuterContourRadius"), 45.0);
    // Points are stored flat as x|y pairs, so these four numbers are the two points (1, 2) and (3,
    // 4).
    contour->setString(QStringLiteral("inner"), QStringLiteral("1|2|3|4"));
    VDFNode *sectors = node->addChild(QStringLiteral("sectors"));
    // Sectors 0 to 2 get areas 10, 20, 30 and energies 1, 2, 3. The numbering has to be gapless,
    // since reading ends at the first absent area.
    for (int i = 0; i < 3; ++i) {
        sectors->setInt(QStringLiteral("Area%1").arg(i), 10 * (i + 1));
        sectors->setDouble(QStringLiteral("Energy%1").arg(i), i + 1.0);
        sectors->setString(QStringLiteral("Name%1").arg(i), QStringLiteral("Organ %1").arg(i));
    }
    // The two statistical sectors get no name here, which makes the loader fall back to numbered
    // names.
    sectors->setInt(QStringLiteral("AreaStat0"), 5);
    sectors->setInt(QStringLiteral("AreaStat1"), 6);
    VDFNode *stat = node->addChild(QStringLiteral("stat"));
    stat->setDouble(QStringLiteral("VarS"), 1.0);
    stat->setDouble(QStringLiteral("VarSCal"), 2.0);
    stat->setDouble(QStringLiteral("VarI"), 3.0);
    stat->setDouble(QStringLiteral("VarR"), 4.0);
    stat->setDouble(QStringLiteral("Stress"), 5.0);
    // The picture holds levels 20 to 59 while the stored histogram holds 21 to 23. The difference
    // shows whether a spectrum was read from the node or counted from the pixels.
    node->setString(QStringLiteral("picture"), base64Png(greyPicture(64, 48)));
    VDFNode *device = node->addChild(QStringLiteral("device"));
    device->setString(QStringLiteral("type"), QStringLiteral("VELMORA3"));
    device->setInt(QStringLiteral("hi_volt"), 700);
    return node;
}

} // namespace

// QTest runs the private slots as test cases and calls a slot ending in _data first, to supply the
// rows for the slot of the same name without that ending.
class TestFingerParam : public QObject
{
    Q_OBJECT

private slots:
    void freshObject();
    void loadFullNode();
    void missingNodeChangesNothing();
    void missingCommon();
    void commonDefaults_data();
    void commonDefaults();
    void sectorLists();
    void noiseLevel_data();
    void noiseLevel();
    void pictureWithoutSpectrum();
    void noPicture();
    void oversizedPictureIsRefused();
    void greyscalePictureKeepsLevels();
    void fromGlowResult();
    void staticHelpers();
    void propertiesAndDescriptions();
};

void TestFingerParam::freshObject()
{
    FingerParam param;
    // The name of an untouched object is null, not just empty. An out-of-range finger number gives
    // an empty name that is not null, so the two states can be told apart.
    QVERIFY(param.name().isNull());
    QCOMPARE(param.finger(), FingerType::FINGER_1R);
    QVERIFY(param.ellipse() && param.spectrum() && param.spectrumFiltered() && param.contour()
            && param.deviceInfo());
    // QObject lists its children in the order they were attached, so the checks below pin the
    // construction order of the five parts. Creating them in another order, or adding a further
    // child, fails here.
    const QList<QObject *> children = param.children();
    QCOMPARE(children.size(), 5);
    QVERIFY(qobject_cast<Ellipse *>(children.at(0)));
    QVERIFY(qobject_cast<FingerDeviceInfo *>(children.at(1)));
    QCOMPARE(children.at(2), param.spectrum());
    QCOMPARE(children.at(3), param.spectrumFiltered());
    QVERIFY(qobject_cast<Contour *>(children.at(4)));
    QVERIFY(param.picture().isNull());
    QVERIFY(param.palette().isEmpty());
    // There are no sectors yet, so the value has to come out as 0 and not as the result of a
    // division by zero.
    QCOMPARE(param.areaC(), 0.0);
}

void TestFingerParam::loadFullNode()
{
    VDFNode section;
    addFullFinger(&section, QStringLiteral("L2"), 6);
    FingerParam param;
    QVERIFY(param.load(&section, QStringLiteral("L2"), false));
    // The parent and thread checks at the end of this test are made after this call, which follows
    // a successful load().
    param.adoptSectors();

    // Finger numbers 0 to 4 are the right hand and 5 to 9 the left, each starting at the thumb.
    // Number 6 is therefore 5 + 1, the second finger of the left hand.
    QCOMPARE(param.finger(), FingerType::FINGER_2L);
    QCOMPARE(param.name(), QStringLiteral("Left fore"));
    QCOMPARE(param.intensity(), 1000);
    QCOMPARE(param.energy(), 5.5);
    // The node stores a single "Energy", and all three energy getters must return it.
    QCOMPARE(param.energyI(), 5.5);
    QCOMPARE(param.energyAbs(), 5.5);
    QCOMPARE(param.midIntensity(), 44.5);
    QCOMPARE(param.area(), 321);
    QCOMPARE(param.innerNoiseArea(), 12);
    QCOMPARE(param.coeffEntropy(), 1.25);
    QCOMPARE(param.innerArea(), 400.5);
    QCOMPARE(param.normArea(), 0.8);
    QCOMPARE(param.innerNoiseAreaPercent(), 3.0);
    // The text form lists centre, both axes and angle in that order, with six decimals each.
    QCOMPARE(param.ellipse()->toString(),
             QStringLiteral("150.000000|120.000000|60.000000|45.000000|4.500000"));
    QCOMPARE(param.outerFormCoeff(), 1.5);
    QCOMPARE(param.innerContourLength(), 100.0);
    QCOMPARE(param.outerContourLength(), 150.0);
    QCOMPARE(param.outerContourArea(), 900);
    QCOMPARE(param.innerContourRadius(), 30.0);
    QCOMPARE(param.outerContourRadius(), 45.0);
    QCOMPARE(param.contour()->innerPoints(), QVector<QPoint>({QPoint(1, 2), QPoint(3, 4)}));
    QCOMPARE(param.varS(), 1.0);
    QCOMPARE(param.varSCal(), 2.0);
    QCOMPARE(param.varI(), 3.0);
    QCOMPARE(param.varR(), 4.0);
    QCOMPARE(param.stress(), 5.0);
    QCOMPARE(param.deviceInfo()->device()->type(), DeviceType::VELMORA3);
    QCOMPARE(param.deviceInfo()->energyLevel(), 700);

    // One stored histogram goes to both spectra.
    QCOMPARE(param.spectrum()->spectrum(), param.spectrumFiltered()->spectrum());
    // The lowest level with a count is 21, and the noise level is the one just below it, 21 - 1 =
    // 20. The picture itself starts at level 20, so a histogram counted from its pixels would give
    // other numbers.
    QCOMPARE(param.spectrum()->minIntencity(), 21);
    QCOMPARE(int(param.noiseLevel()), 20);

    // Picture and the colourings made from the filtered spectrum.
    QCOMPARE(param.picture().size(), QSize(64, 48));
    QCOMPARE(param.picture().format(), QImage::Format_Indexed8);
    QCOMPARE(param.palette(), param.picture().colorTable());
    const TSpectrum filtered = param.spectrumFiltered()->spectrum();
    QCOMPARE(param.paletteEnergy(), makePaletteTable(filtered.data(), false));
    QCOMPARE(param.paletteNewEnergy(), makeSpectrumPaletteTable(filtered.data(), false));
    QCOMPARE(param.pictureEnergy().colorTable(), param.paletteEnergy());
    QCOMPARE(param.pictureNewEnergy().colorTable(), param.paletteNewEnergy());
    // The coloured versions keep the pixel bytes of the picture and differ in the colour table
    // alone. At x = 7, y = 5 the byte is (7 + 5) % 40 + 20 = 32 in both.
    QCOMPARE(param.pictureEnergy().constScanLine(5)[7], param.picture().constScanLine(5)[7]);

    QCOMPARE(param.sectorList().size(), 3);
    // The energies are 1, 2 and 3, and 2.0 agrees with their plain mean. Weighting by the areas
    // 10, 20 and 30 would give 140 / 60, about 2.33.
    QCOMPARE(param.areaC(), 2.0);
    QCOMPARE(param.sectorNames(), QStringList({"Organ 0", "Organ 1", "Organ 2"}));
    // Unnamed statistical sectors are numbered from 1, although their keys count from 0.
    QCOMPARE(param.statSectorNames(), QStringList({"Sector 1", "Sector 2"}));
    for (FingerSector *sector : param.sectorList() + param.statSectorList()) {
        QCOMPARE(sector->parent(), &param);
        QCOMPARE(sector->thread(), param.thread());
    }
}

void TestFingerParam::missingNodeChangesNothing()
{
    VDFNode section;
    addFullFinger(&section, QStringLiteral("R1"), 0);
    FingerParam param;
    QVERIFY(param.load(&section, QStringLiteral("R1"), false));
    // The spy starts after the successful load, so it counts only signals caused by the two
    // failing calls below.
    QSignalSpy spy(param.ellipse(), &Ellipse::cxChanged);
    // An unknown key and a null section are both refused before anything is touched. The area, the
    // three sectors and the ellipse keep the values of the earlier load.
    QVERIFY(!param.load(&section, QStringLiteral("R2"), false));
    QVERIFY(!param.load(nullptr, QStringLiteral("R1"), false));
    QCOMPARE(param.area(), 321);
    QCOMPARE(param.sectorList().size(), 3);
    QCOMPARE(spy.count(), 0);
}

void TestFingerParam::missingCommon()
{
    VDFNode section;
    VDFNode *full = addFullFinger(&section, QStringLiteral("L3"), 7);
    FingerParam param;
    QVERIFY(param.load(&section, QStringLiteral("L3"), false));
    QCOMPARE(param.finger(), FingerType::FINGER_3L);

    full->addChild(QStringLiteral("common")); // replaced by an empty node
    // setChild() swaps the ellipse for null and hands back the node that was there, which the test
    // then has to delete. The next load must succeed without that node.
    delete full->setChild(QStringLiteral("ellipse"), nullptr);
    QVERIFY(param.load(&section, QStringLiteral("L3"), false));
    // An empty "common" reads the defaults: finger 0 and its name.
    QCOMPARE(param.finger(), FingerType::FINGER_1R);
    QCOMPARE(param.name(), QStringLiteral("Right thumb"));

    // Here the finger node has no children at all, unlike the empty "common" above. Loading still
    // succeeds, but the name stays null because there was no "common" to take a finger number
    // from.
    VDFNode bare;
    bare.addChild(QStringLiteral("X"));
    FingerParam second;
    QVERIFY(second.load(&bare, QStringLiteral("X"), false));
    QVERIFY(second.name().isNull());
    QCOMPARE(second.finger(), FingerType::FINGER_1R);
    QCOMPARE(second.energy(), 0.0);
    QCOMPARE(second.area(), 0);
    QVERIFY(second.sectorList().isEmpty());
    QVERIFY(second.picture().isNull());
    QCOMPARE(second.deviceInfo()->device()->type(), DeviceType::UNKNOWN);
}

void TestFingerParam::commonDefaults_data()
{
    QTest::addColumn<int>("finger");
    QTest::addColumn<QString>("name");
    // Number 9 is the last valid finger. The rows after it lie above or below the range 0 to 9 and
    // expect an empty name.
    QTest::newRow("little finger") << 9 << "Left little";
    QTest::newRow("outside range") << 12 << "";
    QTest::newRow("negative") << -1 << "";
    // Kept as read, however far from the ten.
    QTest::newRow("far out") << (1 << 30) << "";
    QTest::newRow("lowest") << std::numeric_limits<int>::min() << "";
}

void TestFingerParam::commonDefaults()
{
    QFETCH(int, finger);
    QFETCH(QString, name);
    VDFNode section;
    VDFNode *common = section.addChild(QStringLiteral("f"))->addChild(QStringLiteral("common"));
    common->setInt(QStringLiteral("Finger"), finger);
    common->setInt(QStringLiteral("Intensity"), 500);
    FingerParam param;
    QVERIFY(param.load(&section, QStringLiteral("f"), false));
    // The number is compared as an int because it may match no enumerator. It must come back
    // unchanged, not clamped to the valid range.
    QCOMPARE(int(param.finger()), finger);
    QCOMPARE(param.name(), name);
    // QCOMPARE treats a null and an empty string as equal, so this separate check is what tells an
    // empty name from one that was never set.
    QVERIFY(!param.name().isNull());
    // With Intensity 500 this is 500 x 0.000004 = 0.002. QCOMPARE compares doubles with a small
    // relative tolerance, so rounding in the product does no harm.
    QCOMPARE(param.energy(), 0.002); // Intensity x 4 x 10^-6 when "Energy" is missing
}

void TestFingerParam::sectorLists()
{
    VDFNode section;
    VDFNode *sectors = section.addChild(QStringLiteral("f"))->addChild(QStringLiteral("sectors"));
    // The presence of an area key decides whether a sector exists. Area2 is absent, so the list
    // ends after sector 1.
    sectors->setInt(QStringLiteral("Area0"), 1);
    sectors->setInt(QStringLiteral("Area1"), 1);
    sectors->setInt(QStringLiteral("Area3"), 1); // after a gap: not read
    sectors->setString(QStringLiteral("Name1"), QStringLiteral("Lung"));
    sectors->setString(QStringLiteral("NameW1"), QStringLiteral("Breast"));
    sectors->setInt(QStringLiteral("AreaStat0"), 1);
    sectors->setString(QStringLiteral("NameStat0"), QStringLiteral("A"));
    sectors->setString(QStringLiteral("NameWStat0"), QStringLiteral("B"));

    FingerParam param;
    // The last argument asks for the names with a W in the key where they exist, so "NameW1" wins
    // over "Name1" and "NameWStat0" over "NameStat0".
    QVERIFY(param.load(&section, QStringLiteral("f"), true));
    // Sector 0 has no name of either kind and falls back to its number counted from 1. A
    // statistical name gets the prefix "Sector ", which turns "B" into "Sector B".
    QCOMPARE(param.sectorNames(), QStringList({"1", "Breast"}));
    QCOMPARE(param.statSectorNames(), QStringList({"Sector B"}));
    QCOMPARE(param.property("sectorNames").toStringList(), param.sectorNames());

    VDFNode statOnly;
    VDFNode *node = statOnly.addChild(QStringLiteral("f"))->addChild(QStringLiteral("sectors"));
    node->setInt(QStringLiteral("AreaStat0"), 1);
    node->setInt(QStringLiteral("AreaStat1"), 1);
    FingerParam other;
    QVERIFY(other.load(&statOnly, QStringLiteral("f"), false));
    // The two lists are read independently: having no organ sectors does not stop the statistical
    // ones from being read.
    QVERIFY(other.sectorList().isEmpty());
    QCOMPARE(other.statSectorNames(), QStringList({"Sector 1", "Sector 2"}));
}

void TestFingerParam::noiseLevel_data()
{
    QTest::addColumn<QString>("filtered");
    QTest::addColumn<int>("noiseLevel");
    // Level 0 is ignored when looking for the lowest used level, so its count of 9 has no effect
    // here and the result is 21 - 1 = 20. The lists may also be shorter than the full range of
    // levels.
    QTest::newRow("first level 21") << "9|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|5" << 20;
    // With counts at level 0 alone there is no used level to step down from, and the result is 0,
    // not a negative number.
    QTest::newRow("only level 0") << "9" << 0;
    QTest::newRow("level 1") << "0|3" << 0;
}

void TestFingerParam::noiseLevel()
{
    QFETCH(QString, filtered);
    QFETCH(int, noiseLevel);
    VDFNode section;
    section.addChild(QStringLiteral("f"))
            ->addChild(QStringLiteral("spectrum"))
            ->setString(QStringLiteral("filtered"), filtered);
    FingerParam param;
    QVERIFY(param.load(&section, QStringLiteral("f"), false));
    QCOMPARE(int(param.noiseLevel()), noiseLevel);
}

void TestFingerParam::pictureWithoutSpectrum()
{
    // Levels run from 10 to 69, and x + y reaches 78, so each of the 60 levels occurs at least
    // once.
    const QImage picture = greyPicture(50, 30, 10, 60);
    VDFNode section;
    section.addChild(QStringLiteral("f"))->setString(QStringLiteral("picture"), base64Png(picture));
    FingerParam param;
    QVERIFY(param.load(&section, QStringLiteral("f"), false));
    // With no stored histogram the plain spectrum is counted from the pixels, while the filtered
    // one stays all zero and the noise level stays 0.
    QCOMPARE(param.spectrum()->spectrum(), histogramOf(picture));
    QCOMPARE(param.spectrumFiltered()->spectrum(), TSpectrum{});
    QCOMPARE(int(param.noiseLevel()), 0);
    // Because the filtered spectrum is empty, the colourings fall back to the histogram of the
    // picture.
    const TSpectrum counts = histogramOf(picture);
    QCOMPARE(param.paletteEnergy(), makePaletteTable(counts.data(), false));
    QCOMPARE(param.paletteNewEnergy(), makeSpectrumPaletteTable(counts.data(), false));
}

void TestFingerParam::noPicture()
{
    FingerParam fresh;
    // Nothing was shown before, so there is no palette length to keep and all results stay empty.
    fresh.setPicture(QImage(), false);
    QVERIFY(fresh.palette().isEmpty());
    QVERIFY(fresh.pictureEnergy().isNull());
    QVERIFY(fresh.pictureNewEnergy().isNull());

    // A picture that does not decode keeps the palette lengths, all black.
    FingerParam param;
    param.setPicture(greyPicture(8, 8), false);
    QCOMPARE(param.palette().size(), 256);
    VDFNode section;
    section.addChild(QStringLiteral("f"))
            ->setString(QStringLiteral("picture"), QStringLiteral("bm90IGFuIGltYWdl"));
    // A picture that cannot be decoded does not make the load fail. The earlier 8 x 8 picture is
    // dropped, so no stale image remains.
    QVERIFY(param.load(&section, QStringLiteral("f"), false));
    QVERIFY(param.picture().isNull());
    QVERIFY(param.pictureEnergy().isNull());
    QCOMPARE(param.palette().size(), 256);
    QCOMPARE(param.paletteEnergy().size(), 256);
    for (QRgb colour : param.palette() + param.paletteEnergy() + param.paletteNewEnergy())
        QCOMPARE(colour, qRgb(0, 0, 0));
}

void TestFingerParam::oversizedPictureIsRefused()
{
    // One pixel more than 16384 on a side is refused and exactly 16384 is accepted. Both pictures
    // are only one pixel thick, so the refusal goes by side length and not by pixel count.
    QImage wide(16385, 1, QImage::Format_Indexed8);
    wide.setColorCount(256);
    for (int i = 0; i < 256; ++i)
        wide.setColor(i, qRgb(i, i, i));
    // For an indexed image fill() takes a colour index, not a colour.
    wide.fill(7);
    QImage tall(1, 16384, QImage::Format_Indexed8);
    tall.setColorTable(wide.colorTable());
    tall.fill(9);

    VDFNode section;
    section.addChild(QStringLiteral("wide"))->setString(QStringLiteral("picture"), base64Png(wide));
    section.addChild(QStringLiteral("tall"))->setString(QStringLiteral("picture"), base64Png(tall));
    FingerParam param;
    // Refusing the picture leaves the load itself successful, and the same object can take an
    // acceptable picture afterwards.
    QVERIFY(param.load(&section, QStringLiteral("wide"), false));
    QVERIFY(param.picture().isNull());
    QVERIFY(param.load(&section, QStringLiteral("tall"), false));
    QCOMPARE(param.picture().size(), QSize(1, 16384));
}

void TestFingerParam::greyscalePictureKeepsLevels()
{
    QImage grey(20, 10, QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x)
            grey.scanLine(y)[x] = uchar(30 + x);
    FingerParam param;
    param.setPicture(grey, false);
    // The format changes to an indexed one so that a colour table can be attached, but the levels
    // must survive. The pixel at x = 5 must still read as 30 + 5 = 35.
    QCOMPARE(param.picture().format(), QImage::Format_Indexed8);
    QCOMPARE(param.spectrum()->minIntencity(), 30);
    QCOMPARE(param.spectrum()->maxIntencity(), 49);
    QCOMPARE(qGray(param.picture().pixel(5, 3)), 35);
}

void TestFingerParam::fromGlowResult()
{
    GlowResult result(FingerType::FINGER_4L);
    result.area = 1200;
    result.innerArea = 800.5;
    result.innerNoiseArea = 30;
    result.innerNoiseAreaPercent = 3.75;
    result.intensity = 54000;
    result.midIntensity = 45.0;
    result.normArea = 1.5;
    result.coeffEntropy = 1.2;
    result.outerFormCoeff = 1.3;
    result.innerContourLength = 200.0;
    result.outerContourLength = 260.0;
    result.outerContourArea = 5000;
    result.innerContourRadius = 40.0;
    result.outerContourRadius = 55.0;
    result.energy = 4.25;
    result.varS = 11.0;
    result.varSCal = 12.0;
    result.varI = 13.0;
    result.varR = 14.0;
    // This is set to a striking value so that the check for 0 below proves it is left out.
    result.stress = 99.0;
    result.cx = 180.0;
    result.cy = 140.0;
    result.axisA = 70.0;
    result.axisB = 50.0;
    result.theta = 4.71238898038469;
    // Only the first contourSize entries of the contour count. Point 0 has just an inner position
    // and point 1 just an outer radius, so the inner point of entry 1 is expected as (0, 0).
    result.contourSize = 2;
    result.contour[0].innerX = 5;
    result.contour[0].innerY = 6;
    result.contour[1].outerRadius = 77;
    result.spectrum[40] = 9;
    result.filtered[60] = 4;
    // The threshold becomes the noise level directly. Deriving it from the filtered histogram, as
    // load() does, would give 60 - 1 = 59 instead of 33.
    result.threshold = 33;
    result.sectors = GlowSectorList(FingerType::FINGER_4L);
    for (size_t i = 0; i < result.sectors.size(); ++i)
        result.sectors[i].energy = double(i);
    for (int i = 0; i < 16; ++i) {
        GlowSector sector;
        sector.setName(QByteArray::number(i + 1).constData());
        result.stats.push_back(sector);
    }

    // The pixels hold levels 50 to 69, while the record has its counts at 40 and 60. Expecting 40
    // as the lowest level shows that the histogram comes from the record and not from the picture.
    const QImage picture = greyPicture(40, 30, 50, 20);
    FingerParam param;
    param.setFromGlowResult(result, picture);

    QCOMPARE(param.finger(), FingerType::FINGER_4L);
    QCOMPARE(param.name(), QStringLiteral("Left ring"));
    QCOMPARE(param.area(), 1200);
    QCOMPARE(param.innerArea(), 800.5);
    QCOMPARE(param.innerNoiseArea(), 30);
    QCOMPARE(param.innerNoiseAreaPercent(), 3.75);
    QCOMPARE(param.intensity(), 54000);
    QCOMPARE(param.midIntensity(), 45.0);
    QCOMPARE(param.normArea(), 1.5);
    QCOMPARE(param.coeffEntropy(), 1.2);
    QCOMPARE(param.outerFormCoeff(), 1.3);
    QCOMPARE(param.innerContourLength(), 200.0);
    QCOMPARE(param.outerContourLength(), 260.0);
    QCOMPARE(param.outerContourArea(), 5000);
    QCOMPARE(param.innerContourRadius(), 40.0);
    QCOMPARE(param.outerContourRadius(), 55.0);
    QCOMPARE(param.energy(), 4.25);
    QCOMPARE(param.varS(), 11.0);
    QCOMPARE(param.varSCal(), 12.0);
    QCOMPARE(param.varI(), 13.0);
    QCOMPARE(param.varR(), 14.0);
    QCOMPARE(param.stress(), 0.0); // not taken from the live analysis
    QCOMPARE(param.ellipse()->toString(),
             QStringLiteral("180.000000|140.000000|70.000000|50.000000|4.712389"));
    QCOMPARE(param.contour()->innerPoints(), QVector<QPoint>({QPoint(5, 6), QPoint(0, 0)}));
    QCOMPARE(param.contour()->oDist().at(1), 77);
    QCOMPARE(param.spectrum()->minIntencity(), 40);
    QCOMPARE(param.spectrumFiltered()->minIntencity(), 60);
    QCOMPARE(int(param.noiseLevel()), 33);

    const GlowSectorList organs(FingerType::FINGER_4L);
    // The cast is needed because QCOMPARE wants both sides to have the same type.
    QCOMPARE(param.sectorList().size(), int(organs.size()));
    QCOMPARE(param.sectorNames(), FingerParam::organNamesOfSectors(FingerType::FINGER_4L));
    QCOMPARE(param.statSectorNames(), FingerParam::defaultSectorNames());
    // On this route the sectors have their parent at once, without a call to adoptSectors().
    for (FingerSector *sector : param.sectorList())
        QCOMPARE(sector->parent(), &param);

    // The colourings come from the record's filtered histogram.
    QCOMPARE(param.paletteEnergy(), makePaletteTable(result.filtered, false));
    QCOMPARE(param.paletteNewEnergy(), makeSpectrumPaletteTable(result.filtered, false));
    QCOMPARE(param.picture().size(), picture.size());

    // A second frame replaces the sectors.
    result.sectors.clear();
    result.stats.clear();
    // The same object is filled again from a record without sectors. Both lists have to be rebuilt
    // from scratch, since appending would leave the old entries in place.
    param.setFromGlowResult(result, picture);
    QVERIFY(param.sectorList().isEmpty());
    QVERIFY(param.statSectorList().isEmpty());
}

void TestFingerParam::staticHelpers()
{
    const QStringList names = FingerParam::defaultSectorNames();
    QCOMPARE(names.size(), 16);
    QCOMPARE(names.first(), QStringLiteral("Sector 1"));
    QCOMPARE(names.last(), QStringLiteral("Sector 16"));

    // The alpha value 7 is dropped, as the map has no key for it. QVariantMap sorts its keys,
    // which is why they are expected as b, g, r.
    const QVariantList colours = FingerParam::paletteToVariantList({qRgba(16, 32, 48, 7)});
    QCOMPARE(colours.size(), 1);
    const QVariantMap colour = colours.first().toMap();
    QCOMPARE(colour.keys(), QStringList({"b", "g", "r"}));
    QCOMPARE(colour.value(QStringLiteral("r")).toInt(), 16);
    QCOMPARE(colour.value(QStringLiteral("g")).toInt(), 32);
    QCOMPARE(colour.value(QStringLiteral("b")).toInt(), 48);

    const GlowSectorList thumb(FingerType::FINGER_1R);
    const QStringList organs = FingerParam::organNamesOfSectors(FingerType::FINGER_1R);
    QCOMPARE(organs.size(), int(thumb.size()));
    QVERIFY(!organs.isEmpty());
    QCOMPARE(organs.first(), QString::fromUtf8(thumb.front().name));
    // A number that is no finger gives an empty list.
    QVERIFY(FingerParam::organNamesOfSectors(42).isEmpty());
}

void TestFingerParam::propertiesAndDescriptions()
{
    VDFNode section;
    addFullFinger(&section, QStringLiteral("R5"), 4);
    FingerParam param;
    QVERIFY(param.load(&section, QStringLiteral("R5"), false));
    param.adoptSectors();

    // Reading by name goes through the meta-object, as QML does, so a renamed or unregistered
    // property fails here even if its getter still works.
    QCOMPARE(param.property("areaC").toDouble(), 2.0);
    QCOMPARE(param.property("energyAbs").toDouble(), 5.5);
    QCOMPARE(param.property("finger").value<FingerType::Type>(), FingerType::FINGER_5R);
    QCOMPARE(param.property("noiseLevel").toInt(), 20);
    QCOMPARE(param.property("paletteData").toList().size(), 256);
    QCOMPARE(param.property("ellipse").value<Ellipse *>(), param.ellipse());
    QCOMPARE(param.property("picture").value<QImage>().size(), QSize(64, 48));
    QCOMPARE(param.property("areaDescription").toString(), QStringLiteral("Area"));
    QCOMPARE(param.property("midIntensityDescription").toString(), QStringLiteral("Intensity"));
    QCOMPARE(param.property("intensityDescription").toString(), QStringLiteral("Intensity"));
    QCOMPARE(param.property("noiseLevelDescription").toString(), QStringLiteral("Noise level"));
    QCOMPARE(param.property("coeffEntropyDescription").toString(), QStringLiteral("EC"));

    auto sectors = param.property("sectors").value<QQmlListProperty<FingerSector>>();
    QCOMPARE(sectors.count(&sectors), 3);
    QCOMPARE(sectors.at(&sectors, 1), param.sectorList().at(1));
    // A null append function makes the list read-only for QML.
    QVERIFY(!sectors.append);
    auto statSectors = param.statSectors();
    QCOMPARE(statSectors.count(&statSectors), 2);

    // Each description follows its value.
    const QMetaObject *meta = param.metaObject();
    const int area = meta->indexOfProperty("area");
    // The order of the property declarations matters: a description must stand directly after its
    // value, so a new property must not be put between the two.
    QCOMPARE(QLatin1String(meta->property(area + 1).name()), QLatin1String("areaDescription"));
    const int noise = meta->indexOfProperty("noiseLevel");
    QCOMPARE(QLatin1String(meta->property(noise + 1).name()),
             QLatin1String("noiseLevelDescription"));
    // indexOfProperty() returns -1 for an unknown name. Object-valued properties such as the
    // ellipse have no description to follow them.
    QVERIFY(meta->indexOfProperty("ellipseDescription") < 0);
    QVERIFY(meta->property(meta->indexOfProperty("sectors")).hasNotifySignal());
    // A constant property has no change signal, so QML bindings to the area are not evaluated
    // again when it changes, while the sector list does announce changes.
    QVERIFY(meta->property(area).isConstant());
}

// The generated moc code is included below because a class with Q_OBJECT defined in a source file
// needs it in the same translation unit.
VELMORA_TEST_MAIN(TestFingerParam)
#include "tst_fingerparam.moc"
