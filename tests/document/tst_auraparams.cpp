/*
 * Tests how the aura values of a projection, and the set of three projections in a document, are
 * read, cleared and signalled. Tests of a single projection write one node to a temporary file,
 * parse it and pass the tree to an AuraParam; after load comes adoptSectors, also when the load
 * failed, since sectors read before the failure are handed over too. Tests of the whole set write
 * a complete experiment and go through DataFile, which owns the sets. Expected values often come
 * from the defaults of Projection, such as area 1200, so changing those defaults changes many
 * results here.
 */
#include "tests/support/testmain.h"

#include "display/imagepalette.h"
#include "document/auraparams.h"
#include "document/datafile.h"
#include "document/vdfdocument.h"
#include "tests/document/vdftestfiles.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using VdfTestFiles::item;
using VdfTestFiles::Projection;

namespace {

// A projection node read into a tree of its own.
class ProjectionTree
{
public:
    // The members are built before this body runs, so the directory exists when the file is
    // written into it. A failed load is only remembered here; isValid() reports it, together with
    // a node that was not found.
    explicit ProjectionTree(const Projection &projection)
    {
        m_path = VdfTestFiles::write(m_dir, QStringLiteral("projection.vdf"),
                                     projection.node("efieldl"));
        m_loaded = m_document.load(m_path);
    }
    bool isValid() const { return m_loaded && node(); }
    // The node belongs to m_document, so the pointer must not be used after this tree is gone.
    const VDFNode *node() const { return m_document.findNode(QStringLiteral("efieldl")); }

private:
    QTemporaryDir m_dir;
    QString m_path;
    VDFDocument m_document;
    bool m_loaded = false;
};

// ok is the result of load, while param is set whenever the node could be parsed. A refused
// projection therefore has ok false and a param that can still be inspected; a tree that could not
// be read leaves param null.
struct LoadResult
{
    bool ok = false;
    std::unique_ptr<AuraParam> param;
};

LoadResult loadProjection(const Projection &projection)
{
    LoadResult result;
    // The tree ends with this function, so whatever a test checks on the returned param has to be
    // held by the param itself and not by the nodes.
    ProjectionTree tree(projection);
    if (!tree.isValid())
        return result;
    result.param.reset(new AuraParam);
    result.ok = result.param->load(tree.node());
    // Called whatever load returned, so that sectors read before a failing step reach the list as
    // well.
    result.param->adoptSectors();
    return result;
}

// Items of one sector, named by its index: index 0 gives sec0_angle1, sec0_angle2, sec0_finger and
// sec0_finger_sec. The "count" item is left to the caller, which lets a test have the two
// disagree.
QByteArray sectorItems(int index, const QByteArray &angle1, const QByteArray &angle2, int finger,
                       int fingerSector)
{
    const QByteArray prefix = "sec" + QByteArray::number(index);
    return item(prefix + "_angle1", angle1) + item(prefix + "_angle2", angle2)
           + item(prefix + "_finger", finger) + item(prefix + "_finger_sec", fingerSector);
}

// right and bottom belong to the rectangle: left 5 and right 24 make 24 - 5 + 1 = 20 columns.
QByteArray cropItems(qint64 left, qint64 top, qint64 right, qint64 bottom)
{
    return item("left", left) + item("top", top) + item("right", right) + item("bottom", bottom);
}

// points holds the coordinates in one text, x and y in turn, parted by bars: "1|2|3|4" is the
// points (1, 2) and (3, 4). The centre is given in coordinates of the uncropped picture.
QByteArray contourItems(const QByteArray &points, int cx, int cy, int axisA, int axisB)
{
    return item("contour", points) + item("acenterx", cx) + item("acentery", cy)
           + item("axisa", axisA) + item("axisb", axisB) + item("awidth", 4);
}

} // namespace

class TestAuraParams : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void freshProjection();
    void loadStopsAtMissingParts_data();
    void loadStopsAtMissingParts();
    void commonValuesAndEnergy();
    void cropRectangle_data();
    void cropRectangle();
    void ellipseAndContourFollowTheCrop_data();
    void ellipseAndContourFollowTheCrop();
    void pictures();
    void paletteOfTheBlackAndWhitePicture();
    void sectors();
    void sectorCount_data();
    void sectorCount();
    void contourAsMaps();
    void clearAndReloadSignals();

    void setWithoutSection();
    void paletteSupport();
    void missingProjection();
    void boundSize();
    void loadedSignalsOnce();
    void sectorsEndOnTheOwnersThread();
    void beforeAndAfter();

private:
    // m_file owns the result, and the next call deletes it. A test that loads a second document
    // must take the new pointer and drop every set it got from the old one. Returns null when the
    // load fails, so callers check it first.
    DataFile *loadDocument(const QByteArray &sections)
    {
        const QString path = VdfTestFiles::write(*m_dir, QStringLiteral("exp%1.vdf").arg(++m_count),
                                                 VdfTestFiles::experiment(sections));
        m_file.reset(new DataFile);
        if (!m_file->load(path))
            return nullptr;
        return m_file.get();
    }
    // Only writes the document, for tests that keep one DataFile and load into it repeatedly.
    QString write(const QByteArray &sections)
    {
        return VdfTestFiles::write(*m_dir, QStringLiteral("exp%1.vdf").arg(++m_count),
                                   VdfTestFiles::experiment(sections));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DataFile> m_file;
    // Never set back, so the names run on as exp1, exp2 and so forth, and a test that writes two
    // documents gets two separate files.
    int m_count = 0;
};

// Qt Test calls this before each test function and again for each data row, so no row sees files
// of an earlier one.
void TestAuraParams::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestAuraParams::freshProjection()
{
    AuraParam param;
    QCOMPARE(param.area(), 0);
    QCOMPARE(param.intencity(), 0);
    QCOMPARE(param.energy(), 0.0);
    // The ellipse object is there from the start and is merely null in value, so callers may use
    // the pointer and connect to it before anything is loaded.
    QVERIFY(param.ellipse());
    QVERIFY(param.ellipse()->isNull());
    QVERIFY(param.sectors().isEmpty());
    QVERIFY(param.contourPoints().isEmpty());
    QVERIFY(param.image().isNull());
    QVERIFY(param.imageOriginal().isNull());
    QVERIFY(param.imageNewPalette().isNull());
    QVERIFY(!param.load(nullptr));

    AuraSector sector;
    // A fresh sector has a valid finger but sector -1, and its name is empty, without even the
    // finger part.
    QVERIFY(sector.name().isEmpty());
    QCOMPARE(sector.finger(), FingerType::FINGER_1R);
    QCOMPARE(sector.sector(), -1);
}

// The rows follow the order in which load reads the parts: common, croprect, contour, sectors,
// picture. Each row expects the values of the parts before the missing one and the initial values
// for those after it. Without the contour, for example, the area is already 1200 while axisA is
// still 0; without the sectors axisA is 8 and the list is empty.
void TestAuraParams::loadStopsAtMissingParts_data()
{
    QTest::addColumn<QString>("leftOut");
    QTest::addColumn<int>("area");
    QTest::addColumn<double>("axisA");
    QTest::addColumn<int>("sectorCount");
    QTest::addColumn<int>("sectorSignals");

    // What the steps before the missing part stored stays.
    QTest::newRow("common") << "common" << 0 << 0.0 << 0 << 0;
    QTest::newRow("croprect") << "croprect" << 1200 << 0.0 << 0 << 0;
    QTest::newRow("contour") << "contour" << 1200 << 0.0 << 0 << 0;
    QTest::newRow("sectors") << "sectors" << 1200 << 8.0 << 0 << 0;
    QTest::newRow("picture") << "picture" << 1200 << 8.0 << 1 << 1;
    QTest::newRow("undecodable picture") << "bad picture" << 1200 << 8.0 << 1 << 1;
}

void TestAuraParams::loadStopsAtMissingParts()
{
    QFETCH(QString, leftOut);
    QFETCH(int, area);
    QFETCH(double, axisA);
    QFETCH(int, sectorCount);
    QFETCH(int, sectorSignals);

    Projection projection;
    projection.sectors = item("count", 1) + sectorItems(0, "0.5", "1.5", 2, 0);
    // A null array leaves the whole node out of the projection. The last branch keeps the picture
    // node but gives it text that is no picture, which must fail just like a missing node.
    if (leftOut == QLatin1String("common"))
        projection.common = QByteArray();
    else if (leftOut == QLatin1String("croprect"))
        projection.croprect = QByteArray();
    else if (leftOut == QLatin1String("contour"))
        projection.contour = QByteArray();
    else if (leftOut == QLatin1String("sectors"))
        projection.sectors = QByteArray();
    else if (leftOut == QLatin1String("picture"))
        projection.picture = QByteArray();
    else
        projection.picture = "bm90IGEgcGljdHVyZQ==";

    ProjectionTree tree(projection);
    QVERIFY(tree.isValid());
    AuraParam param;
    QSignalSpy sectorSpy(&param, &AuraParam::sectorsChanged);
    QSignalSpy imageSpy(&param, &AuraParam::imageChanged);
    QVERIFY(!param.load(tree.node()));
    // In the two picture rows the one sector was read before load failed, so it must still arrive
    // here with its signal.
    param.adoptSectors();
    QCOMPARE(param.area(), area);
    // The energy is there as soon as the common part has been read; it does not wait for the load
    // to succeed.
    QCOMPARE(param.energy(), area ? 0.002 : 0.0);
    QCOMPARE(param.ellipse()->axisA(), axisA);
    QCOMPARE(param.sectors().size(), sectorCount);
    QCOMPARE(sectorSpy.count(), sectorSignals);
    QCOMPARE(imageSpy.count(), 0);
    QVERIFY(param.image().isNull());
    // Holds in the rows with a contour node too: a load that fails at a later part leaves no
    // contour points behind.
    QVERIFY(param.contourPoints().isEmpty());
}

void TestAuraParams::commonValuesAndEnergy()
{
    Projection projection;
    projection.common = item("area", 1200) + item("intencity", 500) + item("midintencity", "97.5")
                        + item("symm", "0.8");
    const LoadResult loaded = loadProjection(projection);
    QVERIFY(loaded.ok);
    const AuraParam &param = *loaded.param;
    QCOMPARE(param.area(), 1200);
    QCOMPARE(param.intencity(), 500);
    QCOMPARE(param.midIntencity(), 97.5);
    QCOMPARE(param.symmetry(), 0.8);
    // The common part has no energy item, so the value is worked out while loading: area 1200 and
    // intencity 500 give 0.002.
    QCOMPARE(param.energy(), 0.002);
    // The width of the ellipse comes from the default contour part, not from the items set above.
    QCOMPARE(param.ellipseWidth(), 3);
    QCOMPARE(param.property("energy").toDouble(), 0.002);
    QCOMPARE(param.property("intencity").toInt(), 500);
}

// The size is right - left + 1 by bottom - top + 1. "inside" gives 24 - 5 + 1 = 20 by 13 - 4 + 1 =
// 10; "right before left" gives 9 - 10 + 1 = 0 and is refused. A rectangle that reaches beyond the
// 40 by 30 picture is accepted with its full size.
void TestAuraParams::cropRectangle_data()
{
    QTest::addColumn<QByteArray>("crop");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QSize>("size");

    QTest::newRow("inside") << cropItems(5, 4, 24, 13) << true << QSize(20, 10);
    QTest::newRow("one column") << cropItems(10, 0, 10, 29) << true << QSize(1, 30);
    QTest::newRow("right before left") << cropItems(10, 0, 9, 29) << false << QSize();
    QTest::newRow("bottom before top") << cropItems(0, 10, 39, 9) << false << QSize();
    QTest::newRow("beyond the picture") << cropItems(30, 20, 49, 39) << true << QSize(20, 20);
    // The limit lies between these two rows: 0 to 16383 is a width of 16384 and still loads, 0 to
    // 16384 is 16385 and fails.
    QTest::newRow("largest side") << cropItems(0, 0, 16383, 0) << true << QSize(16384, 1);
    QTest::newRow("side too large") << cropItems(0, 0, 16384, 0) << false << QSize();
    // The width would be 2147483647 + 2147483648 + 1 = 4294967296, more than a 32-bit int holds,
    // so the check must not be computed in int, where the sum overflows.
    QTest::newRow("whole int range")
            << cropItems(-2147483648LL, 0, 2147483647LL, 0) << false << QSize();
    QTest::newRow("missing items") << QByteArray("") << true << QSize(1, 1);
}

void TestAuraParams::cropRectangle()
{
    QFETCH(QByteArray, crop);
    QFETCH(bool, ok);
    QFETCH(QSize, size);

    Projection projection;
    projection.croprect = crop;
    const LoadResult loaded = loadProjection(projection);
    QCOMPARE(loaded.ok, ok);
    if (ok)
        QCOMPARE(loaded.param->image().size(), size);
    else
        QVERIFY(loaded.param->image().isNull());
}

// With an ellipse its centre moves with the crop: (300, 475) less the crop corner (10, 25) is
// (290, 450). With axisA 0 the centre stays as stored, even though axisB is 275. A contour point
// loses the crop corner and then the resulting centre: (310, 500) becomes (300, 475), which is
// (10, 25) from the moved centre and (0, 0) from the unmoved one.
void TestAuraParams::ellipseAndContourFollowTheCrop_data()
{
    QTest::addColumn<int>("axisA");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<QPoint>("point");

    QTest::newRow("ellipse") << 100 << QPointF(290, 450) << QPoint(10, 25);
    QTest::newRow("no ellipse") << 0 << QPointF(300, 475) << QPoint(0, 0);
}

void TestAuraParams::ellipseAndContourFollowTheCrop()
{
    QFETCH(int, axisA);
    QFETCH(QPointF, centre);
    QFETCH(QPoint, point);

    Projection projection;
    projection.croprect = cropItems(10, 25, 609, 974);
    // The third number has no partner, so it must be dropped and exactly one point remain.
    projection.contour = contourItems("310|500|7", 300, 475, axisA, 275);
    const LoadResult loaded = loadProjection(projection);
    QVERIFY(loaded.ok);
    const Ellipse *ellipse = loaded.param->ellipse();
    QCOMPARE(QPointF(ellipse->cx(), ellipse->cy()), centre);
    QCOMPARE(ellipse->axisA(), double(axisA));
    QCOMPARE(ellipse->axisB(), 275.0);
    QCOMPARE(ellipse->theta(), 0.0);
    QCOMPARE(loaded.param->contourPoints(), QVector<QPoint>({point}));
}

void TestAuraParams::pictures()
{
    // A colour picture: the cropped part keeps its pixels, the part beyond
    // the picture is 0.
    QImage colour(40, 30, QImage::Format_RGB32);
    colour.fill(qRgb(200, 10, 10));
    Projection projection;
    projection.picture = VdfTestFiles::pictureText(colour);
    // Crop columns 0 to 9 are picture columns 30 to 39, the last ones of the picture; from crop
    // column 10 on nothing lies below. The pixels checked next sit on both sides of this edge.
    projection.croprect = cropItems(30, 0, 49, 9);
    const LoadResult loaded = loadProjection(projection);
    QVERIFY(loaded.ok);
    const QImage image = loaded.param->image();
    QCOMPARE(image.size(), QSize(20, 10));
    QCOMPARE(image.pixel(0, 0), qRgb(200, 10, 10));
    QCOMPARE(image.pixel(9, 9), qRgb(200, 10, 10));
    QCOMPARE(qRed(image.pixel(10, 0)), 0);
    QCOMPARE(qRed(image.pixel(19, 9)), 0);
    // Without a black-and-white picture the palette version is the colour one.
    QVERIFY(loaded.param->imageOriginal().isNull());
    QCOMPARE(loaded.param->imageNewPalette(), image);
}

void TestAuraParams::paletteOfTheBlackAndWhitePicture()
{
    Projection projection;
    projection.pictureBw = VdfTestFiles::greyPictureText(40, 30, 20);
    projection.croprect = cropItems(0, 0, 19, 9);
    const LoadResult loaded = loadProjection(projection);
    QVERIFY(loaded.ok);
    const QImage original = loaded.param->imageOriginal();
    QCOMPARE(original.size(), QSize(20, 10));
    // The grey level rises by one with each step in x and y from the start level 20, so pixel (3,
    // 2) is 20 + 3 + 2 = 25.
    QCOMPARE(qGray(original.pixel(3, 2)), 25);

    // The palette version colours each grey level of the cropped picture by
    // the contrast palette of that picture's levels.
    int counts[256] = {};
    // Counts just the 20 by 10 pixels of the crop, with levels 20 to 20 + 19 + 9 = 48. The whole
    // 40 by 30 picture would reach 88 and give another palette, so the comparison also shows that
    // the levels are counted after cropping.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            ++counts[20 + x + y];
    const QVector<QRgb> table = makeSpectrumPaletteTable(counts, false);
    const QImage recoloured = loaded.param->imageNewPalette();
    QCOMPARE(recoloured.size(), QSize(20, 10));
    // In an indexed picture the pixel value is an index into the colour table. The grey level
    // serves as that index, hence level 20 at the first pixel is looked up at table entry 20.
    QCOMPARE(recoloured.format(), QImage::Format_Indexed8);
    QCOMPARE(recoloured.colorTable(), table);
    QCOMPARE(recoloured.pixel(0, 0), table.at(20));
    QCOMPARE(recoloured.pixel(19, 9), table.at(48));
    QCOMPARE(recoloured.pixel(19, 9), qRgb(0xff, 0x00, 0x00)); // the top level is red
    QVERIFY(recoloured.pixel(0, 0) != qRgb(0xff, 0x00, 0x00));
    // The colour picture is cropped as well and kept apart.
    QCOMPARE(loaded.param->image().size(), QSize(20, 10));
    QVERIFY(loaded.param->image() != recoloured);
}

void TestAuraParams::sectors()
{
    Projection projection;
    // Fingers count from 0, so 3 is the right ring finger and 9 the left little one. The sector is
    // kept from 0 as well, but the name shows it from 1: stored 2 reads "sector: 3".
    projection.sectors = item("count", 3) + sectorItems(0, "0.25", "1.25", 3, 2)
                         + sectorItems(1, "1.25", "2.5", 100000, 0)
                         + sectorItems(2, "2.5", "0.25", 9, 4);
    const LoadResult loaded = loadProjection(projection);
    QVERIFY(loaded.ok);
    const QVector<AuraSector *> sectors = loaded.param->sectors();
    QCOMPARE(sectors.size(), 3);
    QCOMPARE(sectors.at(0)->startAngle(), 0.25);
    QCOMPARE(sectors.at(0)->endAngle(), 1.25);
    QCOMPARE(sectors.at(0)->finger(), FingerType::FINGER_4R);
    QCOMPARE(sectors.at(0)->sector(), 2);
    QCOMPARE(sectors.at(0)->name(), QStringLiteral("Right ring (sector: 3)"));
    // A finger outside the ten leaves the finger part of the name empty.
    QCOMPARE(int(sectors.at(1)->finger()), 100000);
    QCOMPARE(sectors.at(1)->name(), QStringLiteral(" (sector: 1)"));
    QCOMPARE(sectors.at(2)->name(), QStringLiteral("Left little (sector: 5)"));
    for (const AuraSector *sector : sectors)
        QCOMPARE(sector->parent(), loaded.param.get());

    // The list property offers the sectors to scripts.
    auto list = loaded.param->property("sectors").value<QQmlListProperty<AuraSector>>();
    QCOMPARE(list.count(&list), 3);
    QCOMPARE(list.at(&list, 2), sectors.at(2));
    // Without append and clear functions QML can read the list but not change it.
    QVERIFY(!list.append);
    QVERIFY(!list.clear);
}

// The count used is the smaller of the "count" item and the sectors held, and never below 0. A
// missing count means none, even though two sectors are there.
void TestAuraParams::sectorCount_data()
{
    QTest::addColumn<QByteArray>("items");
    QTest::addColumn<int>("count");

    const QByteArray two = sectorItems(0, "0", "1", 0, 0) + sectorItems(1, "1", "2", 0, 1);
    QTest::newRow("missing") << two << 0;
    QTest::newRow("zero") << item("count", 0) + two << 0;
    QTest::newRow("negative") << item("count", -4) + two << 0;
    QTest::newRow("fewer than held") << item("count", 1) + two << 1;
    QTest::newRow("as held") << item("count", 2) + two << 2;
    // A damaged count goes no further than the sectors the node holds.
    QTest::newRow("damaged") << item("count", 2000000000) + two << 2;
    // The number held is the highest index plus one, not the number of sectors present: a single
    // item of sec5 makes six, gaps included, and the count of 9 is cut to that.
    QTest::newRow("last sector by one item")
            << item("count", 9) + two + item("sec5_finger", 1) << 6;
}

void TestAuraParams::sectorCount()
{
    QFETCH(QByteArray, items);
    QFETCH(int, count);

    Projection projection;
    projection.sectors = items;
    ProjectionTree tree(projection);
    QVERIFY(tree.isValid());
    AuraParam param;
    QSignalSpy spy(&param, &AuraParam::sectorsChanged);
    QVERIFY(param.load(tree.node()));
    param.adoptSectors();
    QCOMPARE(param.sectors().size(), count);
    // One signal in each row, also when the list ends up empty. Only a missing sectors node, as
    // tested above, gives none.
    QCOMPARE(spy.count(), 1);
}

void TestAuraParams::contourAsMaps()
{
    Projection projection;
    // Crop corner and centre are both 0 here, so the points come out exactly as they were written.
    projection.croprect = cropItems(0, 0, 39, 29);
    projection.contour = contourItems("1|2|3|4", 0, 0, 0, 0);
    const LoadResult loaded = loadProjection(projection);
    QVERIFY(loaded.ok);
    const QVariantList contour = loaded.param->contour();
    QCOMPARE(contour.size(), 2);
    QCOMPARE(contour.at(0).toMap(), QVariantMap({{"x", 1}, {"y", 2}}));
    QCOMPARE(contour.at(1).toMap(), QVariantMap({{"x", 3}, {"y", 4}}));
    QCOMPARE(loaded.param->property("contour").toList(), contour);
}

// The projection is made so that some values change on load and others stay 0. intencity is 0 and
// midintencity is left out, so the energy is 0 too despite the area of 1200. The spies cover the
// load, the clear and a second load, and their totals go up by one each time for the values that
// change.
void TestAuraParams::clearAndReloadSignals()
{
    Projection projection;
    projection.common = item("area", 1200) + item("intencity", 0) + item("symm", "0.8");
    ProjectionTree tree(projection);
    QVERIFY(tree.isValid());

    AuraParam param;
    QSignalSpy area(&param, &AuraParam::areaChanged);
    QSignalSpy symmetry(&param, &AuraParam::symmetryChanged);
    QSignalSpy width(&param, &AuraParam::ellipseWidthChanged);
    QSignalSpy image(&param, &AuraParam::imageChanged);
    QSignalSpy newPalette(&param, &AuraParam::imageNewPaletteChanged);
    // The ellipse keeps its identity through clear and reload, so one spy on it counts all three
    // changes.
    QSignalSpy cx(param.ellipse(), &Ellipse::cxChanged);
    QSignalSpy contour(&param, &AuraParam::contourPointsChanged);
    QSignalSpy sectors(&param, &AuraParam::sectorsChanged);
    QSignalSpy intencity(&param, &AuraParam::intencityChanged);
    QSignalSpy midIntencity(&param, &AuraParam::midIntencityChanged);
    QSignalSpy energy(&param, &AuraParam::energyChanged);
    QSignalSpy original(&param, &AuraParam::imageOriginalChanged);
    const QList<QSignalSpy *> nonZero = {&area, &symmetry, &width, &image, &newPalette, &cx};
    const QList<QSignalSpy *> zero = {&intencity, &midIntencity, &energy, &original};
    // Gathers the counts into one list so that a whole group is compared in a single check, in the
    // order of the group's initialiser.
    auto counts = [](const QList<QSignalSpy *> &spies) {
        QList<int> result;
        for (const QSignalSpy *spy : spies)
            result.append(spy->count());
        return result;
    };

    // A fresh projection is cleared already: nothing to signal.
    param.clear();
    QCOMPARE(counts(nonZero), QList<int>({0, 0, 0, 0, 0, 0}));

    QVERIFY(param.load(tree.node()));
    param.adoptSectors();
    QCOMPARE(counts(nonZero), QList<int>({1, 1, 1, 1, 1, 1}));
    QCOMPARE(contour.count(), 1);
    QCOMPARE(sectors.count(), 1);

    // The clear signals every value it takes back to 0, but neither the
    // emptied contour nor the emptied sector list.
    param.clear();
    QCOMPARE(counts(nonZero), QList<int>({2, 2, 2, 2, 2, 2}));
    QCOMPARE(contour.count(), 1);
    QCOMPARE(sectors.count(), 1);
    QVERIFY(param.contourPoints().isEmpty());
    QVERIFY(param.image().isNull());
    QVERIFY(param.ellipse()->isNull());

    QVERIFY(param.load(tree.node()));
    param.adoptSectors();
    QCOMPARE(counts(nonZero), QList<int>({3, 3, 3, 3, 3, 3}));
    QCOMPARE(contour.count(), 2);
    QCOMPARE(sectors.count(), 2);
    // Values that are 0 in the document never signal.
    QCOMPARE(counts(zero), QList<int>({0, 0, 0, 0}));
}

// The document has an energy section but no projections. The set and its three distinct
// projections exist all the same, and the bound size is (-1, -1), Qt's invalid size, which
// expandedTo leaves as it is.
void TestAuraParams::setWithoutSection()
{
    DataFile *file = loadDocument("<energy><params/></energy>");
    QVERIFY(file);
    const AuraParams *set = file->auraParams();
    QVERIFY(!set->loaded());
    QCOMPARE(set->boundSize(), QSize(-1, -1));
    QVERIFY(!set->paletteSupported());
    QCOMPARE(set->expandedTo(QSize(-1, -1)), QSize(-1, -1));
    QCOMPARE(set->property("boundSize").toSize(), QSize(-1, -1));
    QVERIFY(set->left() && set->front() && set->right());
    QVERIFY(set->left() != set->front() && set->front() != set->right());
}

void TestAuraParams::paletteSupport()
{
    Projection withBw;
    withBw.pictureBw = VdfTestFiles::greyPictureText(40, 30);
    const Projection plain;

    DataFile *file
            = loadDocument("<energy><efield>" + withBw.node("efieldl") + plain.node("efieldf")
                           + plain.node("efieldr") + "</efield></energy>");
    QVERIFY(file);
    QVERIFY(file->auraParams()->loaded());
    QVERIFY(file->auraParams()->paletteSupported());
    QVERIFY(!file->auraParams()->left()->imageOriginal().isNull());

    // Only the left projection is looked at.
    file = loadDocument("<energy><efield>" + plain.node("efieldl") + withBw.node("efieldf")
                        + withBw.node("efieldr") + "</efield></energy>");
    QVERIFY(file);
    QVERIFY(file->auraParams()->loaded());
    QVERIFY(!file->auraParams()->paletteSupported());

    // Without the left projection the set is not loaded.
    file = loadDocument("<energy><efield>" + withBw.node("efieldf") + withBw.node("efieldr")
                        + "</efield></energy>");
    QVERIFY(file);
    QVERIFY(!file->auraParams()->loaded());
    QVERIFY(!file->auraParams()->paletteSupported());
    // A missing left projection does not stop the others from being read; only the flag of the set
    // tells that something was missing.
    QVERIFY(!file->auraParams()->front()->image().isNull());
}

// Loads a complete document and then one without the right projection into the same DataFile. The
// projections show the new document, with the absent one emptied, but the bound size is the one of
// the last complete set.
void TestAuraParams::missingProjection()
{
    Projection wide;
    wide.croprect = cropItems(0, 0, 99, 49);
    wide.contour = contourItems("", 50, 25, 10, 10);
    const QByteArray complete = "<energy><efield>" + wide.node("efieldl") + wide.node("efieldf")
                                + wide.node("efieldr") + "</efield></energy>";
    const QByteArray withoutRight = "<energy><efield>" + Projection().node("efieldl")
                                    + Projection().node("efieldf") + "</efield></energy>";

    DataFile file;
    QVERIFY(file.load(write(complete)));
    AuraParams *set = file.auraParams();
    QVERIFY(set->loaded());
    QCOMPARE(set->boundSize(), QSize(100, 50));

    QVERIFY(file.load(write(withoutRight)));
    QVERIFY(!set->loaded());
    QCOMPARE(set->left()->area(), 1200);
    QCOMPARE(set->front()->image().size(), QSize(40, 30));
    QCOMPARE(set->right()->area(), 0);
    QVERIFY(set->right()->image().isNull());
    // The two projections read now are just 40 by 30, so 100 by 50 can only come from the first
    // document.
    QCOMPARE(set->boundSize(), QSize(100, 50));
}

void TestAuraParams::boundSize()
{
    // The pictures take the size of their crop rectangles.
    Projection left;
    left.croprect = cropItems(0, 0, 599, 949);
    left.contour = contourItems("", 300, 475, 100, 200);
    Projection front;
    front.croprect = cropItems(0, 0, 639, 949);
    front.contour = contourItems("", 300, 475, 100, 200);
    Projection right;
    right.croprect = cropItems(0, 0, 599, 999);
    right.contour = contourItems("", 290, 400, 100, 200);

    DataFile *file = loadDocument("<energy><efield>" + left.node("efieldl") + front.node("efieldf")
                                  + right.node("efieldr") + "</efield></energy>");
    QVERIFY(file);
    const AuraParams *set = file->auraParams();
    QVERIFY(set->loaded());
    QCOMPARE(set->right()->image().size(), QSize(600, 1000));
    // Each side is twice the greatest distance from an ellipse centre to an edge of its picture.
    // The front picture is 640 wide with its centre at 300, so 640 - 300 = 340 gives 680. The
    // right one is 1000 high with its centre at 400, so 600 gives 1200. Taking just the largest
    // picture would give 640 by 1000.
    QCOMPARE(set->boundSize(), QSize(680, 1200));
    QCOMPARE(set->expandedTo(QSize(-1, -1)), QSize(680, 1200));
    // Width and height are raised separately: 800 beats 680, while 600 gives way to 1200. The
    // stored bound size is not touched, as the next check shows.
    QCOMPARE(set->expandedTo(QSize(800, 600)), QSize(800, 1200));
    QCOMPARE(set->boundSize(), QSize(680, 1200));

    QSize invoked;
    // Calls the method by name, as scripts do, which works only while it is known to the
    // meta-object system. The cast is needed because invokeMethod takes a non-const object.
    QVERIFY(QMetaObject::invokeMethod(const_cast<AuraParams *>(set), "expandedTo",
                                      Q_RETURN_ARG(QSize, invoked), Q_ARG(QSize, QSize(700, 100))));
    QCOMPARE(invoked, QSize(700, 1200));
}

void TestAuraParams::loadedSignalsOnce()
{
    const QString path = write("<energy>" + VdfTestFiles::energyField() + "</energy>");
    DataFile file;
    QVERIFY(file.load(path));
    AuraParams *set = file.auraParams();
    QVERIFY(set->loaded());

    QSignalSpy spy(set, &ParamsBase::loadedChanged);
    // Loading a loaded set must not drop the flag and raise it again on the way, since each change
    // would be counted here.
    set->load(QStringLiteral("energy/efield"), ExperimentTypes::FULL_SCAN);
    set->load(QStringLiteral("energy/efield"), ExperimentTypes::FULL_SCAN);
    QVERIFY(set->loaded());
    QCOMPARE(spy.count(), 0);
    set->setLoaded(false);
    // Keeps any signal of setLoaded itself out of the count; of the two loads that follow, only
    // the first changes the flag.
    spy.clear();
    set->load(QStringLiteral("energy/efield"), ExperimentTypes::FULL_SCAN);
    set->load(QStringLiteral("energy/efield"), ExperimentTypes::FULL_SCAN);
    QCOMPARE(spy.count(), 1);

    // A path the document does not hold only clears the flag.
    spy.clear();
    set->load(QStringLiteral("energy/nothing"), ExperimentTypes::FULL_SCAN);
    QVERIFY(!set->loaded());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(set->left()->area(), 1200);
}

void TestAuraParams::sectorsEndOnTheOwnersThread()
{
    Projection projection;
    projection.sectors
            = item("count", 2) + sectorItems(0, "0", "1", 1, 0) + sectorItems(1, "1", "2", 1, 1);
    DataFile *file = loadDocument("<energy><efield>" + projection.node("efieldl")
                                  + projection.node("efieldf") + projection.node("efieldr")
                                  + "</efield></energy>");
    QVERIFY(file);
    const AuraParams *set = file->auraParams();
    QVERIFY(set->loaded());
    for (const AuraParam *param : {set->left(), set->front(), set->right()}) {
        QCOMPARE(param->sectors().size(), 2);
        for (const AuraSector *sector : param->sectors()) {
            // Qt requires an object and its parent to live on the same thread, so the thread and
            // the parent are checked together.
            QCOMPARE(sector->thread(), QThread::currentThread());
            QCOMPARE(sector->parent(), param);
        }
    }

    // Reloading replaces the sectors and deletes the old ones.
    QPointer<AuraSector> old = set->left()->sectors().first();
    QVERIFY(file->load(file->fileName()));
    QVERIFY(old.isNull());
    QCOMPARE(set->left()->sectors().size(), 2);
}

void TestAuraParams::beforeAndAfter()
{
    Projection other;
    other.common = item("area", 77);
    const QByteArray afterField = "<efield>" + other.node("efieldl") + other.node("efieldf")
                                  + other.node("efieldr") + "</efield>";
    DataFile *file = loadDocument("<before><energy>" + VdfTestFiles::energyField()
                                  + "</energy></before><after><energy>" + afterField
                                  + "</energy></after>");
    QVERIFY(file);
    QCOMPARE(file->expType(), ExperimentTypes::BA_SCAN);
    QVERIFY(file->auraParams()->loaded());
    QVERIFY(file->auraParams(true)->loaded());
    // Without an argument auraParams gives the set from the "before" section, with true the one
    // from "after". The areas 1200 and 77 differ so that a mix-up of the two shows.
    QCOMPARE(file->auraParams()->left()->area(), 1200);
    QCOMPARE(file->auraParams(true)->left()->area(), 77);
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// after it or the link fails.
VELMORA_TEST_MAIN(TestAuraParams)
#include "tst_auraparams.moc"
