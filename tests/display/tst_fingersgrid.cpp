/*
 * Checks the FingersGridWidget: how it creates, numbers, places and removes its finger panels, how
 * it fills them from offline data or a scan document, and how it renders and saves them as one
 * picture. The helpers make a picture with a bright rectangle and fill a panel with picture,
 * histogram, sectors and ellipse. Most tests set up a grid, change it through its public methods
 * and then compare the panel list, the layout and the stored image set, which have to agree with
 * each other. The last two tests put the grid into a scroll area, which then owns it.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/imagehelpers.h"
#include "app/windowhelpers.h"
#include "display/fingerpanel.h"
#include "display/fingersgridwidget.h"
#include "document/ellipse.h"
#include "document/scanimageset.h"
#include "glow/glowsectorlist.h"
#include "tests/pictures/energyscanfixture.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// The rectangle covers the middle half in each direction, with the far edges left out. For 60 x 40
// it is x 15 to 44 and y 10 to 29, that is 30 * 20 = 600 pixels of the given level on a ground of
// 0.
QImage gridTestPicture(int width, int height, int level)
{
    QImage image(width, height, QImage::Format_Indexed8);
    setGrayColorTable(image);
    image.fill(0);
    for (int y = height / 4; y < 3 * height / 4; ++y)
        for (int x = width / 4; x < 3 * width / 4; ++x)
            image.setPixel(x, y, level);
    return image;
}

// Fills a panel without any document: the picture, its histogram, equal sectors with the same
// name, and an ellipse whose semi-axes are a quarter of the picture's sides. With 0 sectors the
// list is empty.
void gridFillPanel(FingerPanel *panel, const QImage &image, int sectors)
{
    const QVector<quint32> counts = grayHistogram(image);
    int histogram[256] = {};
    for (int i = 0; i < 256; ++i)
        histogram[i] = int(counts.at(i));
    panel->setImage(image, histogram, false, true);
    GlowSectorList list;
    for (int i = 0; i < sectors; ++i) {
        GlowSector sector;
        sector.startAngle = 6.283 * i / sectors;
        sector.endAngle = 6.283 * (i + 1) / sectors;
        sector.setName("Organ");
        list.push_back(sector);
    }
    panel->setSectors(list, false);
    Ellipse e;
    e.set(image.width() / 2.0, image.height() / 2.0, image.width() / 4.0, image.height() / 4.0, 0);
    panel->setEllipse(e);
}

// The number a panel carries, which is not its place in the list: after a removal the two can
// differ.
int gridNumber(const FingerPanel *panel)
{
    return FingersGridWidget::panelIndex(panel);
}

} // namespace

// Apart from the shared settings each test works on objects of its own.
class TestFingersGrid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("settings.ini"));
    }

    void allFingers();
    void ringFingers();
    void secondSetupStartsOver();
    void numbersAfterRemoval_data();
    void numbersAfterRemoval();
    void activePanel();
    void clearImagesAndComplete();
    void offlineImages();
    void offlineImagesUnreadable();
    void fingerParams();
    void renderGrid();
    void saveAsPng();
    void scrollAreaPanels();
    void scrollAreaColumn();
};

// Ten panels in two rows of five, the right hand above the left. As long as nothing is removed, a
// panel's number is row * 5 + column, so the cell (1, 4) holds number 9.
void TestFingersGrid::allFingers()
{
    FingersGridWidget grid;
    grid.setupAllFingers(nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(grid.panelCount(), 10);
    auto *first = qobject_cast<FingerPanel *>(grid.gridLayout()->itemAtPosition(0, 0)->widget());
    auto *last = qobject_cast<FingerPanel *>(grid.gridLayout()->itemAtPosition(1, 4)->widget());
    QVERIFY(first && last);
    QCOMPARE(first->finger(), FingerType::FINGER_1R);
    QCOMPARE(first->property("pindex").toInt(), 0);
    QCOMPARE(last->finger(), FingerType::FINGER_5L);
    QCOMPARE(last->property("pindex").toInt(), 9);
    QCOMPARE(grid.gridLayout()->spacing(), 4);
    // Positions and numbers outside the range give a null pointer, so callers have to check the
    // result.
    QCOMPARE(grid.panel(-1), nullptr);
    QCOMPARE(grid.panel(10), nullptr);
    QCOMPARE(grid.panel(9), last);
    QCOMPARE(grid.panelByIndex(9), last);
    QCOMPARE(grid.panelByIndex(10), nullptr);
    QCOMPARE(grid.maxPanelIndex(), 9);
}

// The left ring finger comes first, although its finger number is the higher one.
void TestFingersGrid::ringFingers()
{
    FingersGridWidget grid;
    grid.setupRingFingers(nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(grid.panelCount(), 2);
    auto *left = qobject_cast<FingerPanel *>(grid.gridLayout()->itemAtPosition(0, 0)->widget());
    auto *right = qobject_cast<FingerPanel *>(grid.gridLayout()->itemAtPosition(0, 1)->widget());
    QCOMPARE(left->finger(), FingerType::FINGER_4L);
    QCOMPARE(right->finger(), FingerType::FINGER_4R);
}

void TestFingersGrid::secondSetupStartsOver()
{
    FingersGridWidget grid;
    grid.setupAllFingers(nullptr, nullptr, nullptr, nullptr);
    // Asks the grid to keep the pictures it is given, so that the image set has an entry which the
    // second setup has to remove.
    grid.setKeepImages(true);
    grid.addImage(grid.panel(0), 0, nullptr, gridTestPicture(20, 20, 100), QStringLiteral("t"));
    QCOMPARE(grid.imageSet()->count(), 1);
    // The QPointer turns null when the panel is destroyed. No event loop runs between the setup
    // and the check, so the old panels must be deleted at once and not later.
    QPointer<FingerPanel> old = grid.panel(3);
    // A QGridLayout does not lower its column count when items are taken out. The two columns
    // expected below after five therefore need a new layout and not just an emptied one.
    grid.setupRingFingers(nullptr, nullptr, nullptr, nullptr);
    QVERIFY(old.isNull());
    QCOMPARE(grid.panelCount(), 2);
    QCOMPARE(gridNumber(grid.panel(0)), 0);
    QCOMPARE(gridNumber(grid.panel(1)), 1);
    QCOMPARE(grid.imageSet()->count(), 0);
    QCOMPARE(grid.gridLayout()->count(), 2);
    // The layout is that of the new setup: two columns.
    QCOMPARE(grid.gridLayout()->columnCount(), 2);
}

// A new panel gets the highest number still in use plus one. Without 2 the highest is 1, so 2 is
// given again; without 0 or 1 the highest is still 2, so the next is 3. Gaps are not filled, and
// no two panels share a number.
void TestFingersGrid::numbersAfterRemoval_data()
{
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("next");
    QTest::newRow("last") << 2 << 2;
    QTest::newRow("first") << 0 << 3;
    QTest::newRow("middle") << 1 << 3;
}

void TestFingersGrid::numbersAfterRemoval()
{
    QFETCH(int, removed);
    QFETCH(int, next);
    FingersGridWidget grid;
    grid.setupPanels(3, {FingerType::FINGER_1R, FingerType::FINGER_2R, FingerType::FINGER_3R},
                     nullptr, nullptr, nullptr, nullptr);
    grid.setKeepImages(true);
    // Each picture is stored under its panel's number, so the image set can later be asked for
    // exactly the removed one.
    for (int i = 0; i < 3; ++i)
        grid.addImage(i, i, nullptr, gridTestPicture(10, 10, 50), QString());
    QPointer<FingerPanel> gone = grid.panelByIndex(removed);
    grid.removePanel(gone);
    QVERIFY(gone.isNull());
    QCOMPARE(grid.panelCount(), 2);
    QCOMPARE(grid.gridLayout()->count(), 2);
    // The stored picture goes with its panel. Otherwise a new panel that gets the same number
    // again would find the picture of the old one.
    QVERIFY(!grid.imageSet()->contains(removed));
    QCOMPARE(grid.imageSet()->count(), 2);
    FingerPanel *created
            = grid.createPanel(FingerType::FINGER_4R, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(gridNumber(created), next);
    QCOMPARE(grid.panelCount(), 3);
    // Created panels are listed but not placed.
    QCOMPARE(grid.gridLayout()->count(), 2);
}

void TestFingersGrid::activePanel()
{
    FingersGridWidget grid;
    grid.setupAllFingers(nullptr, nullptr, nullptr, nullptr);
    // A number that no panel has makes none of them active.
    grid.setActivePanel(12);
    for (FingerPanel *panel : grid.panels())
        QVERIFY(!panel->active());
    grid.setActivePanel(2);
    // Activating panel 7 has to switch panel 2 off, so that at most one panel is active.
    grid.setActivePanel(grid.panel(7));
    int active = 0;
    for (FingerPanel *panel : grid.panels())
        active += panel->active() ? 1 : 0;
    QCOMPARE(active, 1);
    QVERIFY(grid.panel(7)->active());
    // The active panel goes off and on again.
    QSignalSpy changes(grid.panel(7), &FingerPanel::activeChanged);
    grid.setActivePanel(7);
    QCOMPARE(changes.count(), 2);
    // A panel that does not belong to the grid is ignored, and the active one keeps its mark.
    FingerPanel stranger;
    grid.setActivePanel(&stranger);
    QVERIFY(grid.panel(7)->active());
}

void TestFingersGrid::clearImagesAndComplete()
{
    FingersGridWidget grid;
    // A grid without panels counts as complete, as there is none that lacks a picture.
    QVERIFY(grid.isComplete());
    grid.setupRingFingers(nullptr, nullptr, nullptr, nullptr);
    QVERIFY(!grid.isComplete());
    gridFillPanel(grid.panel(0), gridTestPicture(40, 30, 120), 2);
    QVERIFY(!grid.isComplete());
    gridFillPanel(grid.panel(1), gridTestPicture(40, 30, 120), 2);
    QVERIFY(grid.isComplete());
    grid.panel(1)->setPanelState(Scanner::IMG_OK);
    grid.setEditButtonsVisible(true);
    QVERIFY(!grid.panel(0)->editButton()->isHidden());
    grid.setShowFingerNames(false);
    QVERIFY(!grid.panel(1)->showFingerName());
    // Clearing does more than drop the pictures: it resets the panel state, puts back the standard
    // text and hides the edit buttons that were shown above.
    grid.clearImages();
    QVERIFY(grid.panel(1)->isNull());
    QCOMPARE(grid.panel(1)->panelState(), Scanner::NO_STATE);
    QCOMPARE(grid.panel(1)->noImageText(), QStringLiteral("No image"));
    QVERIFY(grid.panel(0)->editButton()->isHidden());
    QVERIFY(!grid.isComplete());
}

// Sends three pictures through the offline string and back. Levels (80, 120, 160), fingers and
// centres differ for each entry, so entries in the wrong order would be noticed.
void TestFingersGrid::offlineImages()
{
    ScanImageSet source;
    const int fingers[3] = {2, 7, 9};
    for (int i = 0; i < 3; ++i) {
        Ellipse e;
        e.set(30 + i, 20, 15, 10, 0.1 * i);
        source.addImage(i, fingers[i], &e, gridTestPicture(60, 40, 80 + 40 * i),
                        QStringLiteral("text %1").arg(i));
    }
    const QString data = source.toOfflineDataString();
    QVERIFY(!data.isEmpty());

    FingersGridWidget grid;
    // An empty string describes no pictures, so no panels are created.
    grid.setupOfflineImages(QString(), nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(grid.panelCount(), 0);
    // The number of panels comes from the data: three entries give one row of three columns.
    grid.setupOfflineImages(data, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(grid.panelCount(), 3);
    QCOMPARE(grid.gridLayout()->rowCount(), 1);
    QCOMPARE(grid.gridLayout()->columnCount(), 3);
    // The single signal shows that the finger is assigned while loading. setupOfflineImages()
    // alone does not leave panel 1 with its final finger.
    QSignalSpy fingerChanged(grid.panel(1), &FingerPanel::fingerChanged);
    QVERIFY(grid.loadOfflineImages(data, false));
    QCOMPARE(fingerChanged.count(), 1);
    for (int i = 0; i < 3; ++i) {
        FingerPanel *panel = grid.panel(i);
        QCOMPARE(int(panel->finger()), fingers[i]);
        QVERIFY(!panel->isNull());
        QCOMPARE(panel->image().size(), QSize(60, 40));
        // (30, 20) lies inside the bright rectangle. The index must be exact, so the format may
        // not lose any picture detail.
        QCOMPARE(panel->image().pixelIndex(30, 20), 80 + 40 * i);
        // The histogram is worked out again from the picture: the bright level occurs 30 * 20 =
        // 600 times.
        QCOMPARE(panel->histogram()[80 + 40 * i], 30 * 20);
        QCOMPARE(panel->ellipse()->cx(), 30.0 + i);
        QCOMPARE(panel->ellipse()->cy(), 20.0);
    }
    QVERIFY(grid.isComplete());
    // The grid's set serialises what it read.
    QCOMPARE(grid.imageSet()->count(), 3);
    QVERIFY(!grid.offlineDataString().isEmpty());
}

void TestFingersGrid::offlineImagesUnreadable()
{
    FingersGridWidget grid;
    grid.setupAllFingers(nullptr, nullptr, nullptr, nullptr);
    QVERIFY(!grid.loadOfflineImages(QString(), false));
    QVERIFY(grid.panel(0)->isNull());

    // One entry for three panels: the first is filled, the result is false.
    ScanImageSet source;
    source.addImage(0, 4, nullptr, gridTestPicture(30, 30, 60), QString());
    const QString data = source.toOfflineDataString();
    grid.setupPanels(3, {FingerType::FINGER_1R, FingerType::FINGER_1R, FingerType::FINGER_1R},
                     nullptr, nullptr, nullptr, nullptr);
    QVERIFY(!grid.loadOfflineImages(data, false));
    // The entry's finger number 4 is the right little finger and replaces the one given at setup.
    QCOMPARE(grid.panel(0)->finger(), FingerType::FINGER_5R);
    QVERIFY(!grid.panel(0)->isNull());
    QVERIFY(grid.panel(1)->isNull());
    QVERIFY(grid.panel(2)->isNull());
}

void TestFingersGrid::fingerParams()
{
    QTemporaryDir dir;
    EnergyScanFixture::Options options;
    options.fingerCount = 10;
    auto file = EnergyScanFixture::load(dir, QStringLiteral("all.vdf"), options);
    // The pointer is used below, so the test has to end here if the document could not be loaded.
    QVERIFY(file);
    FingersGridWidget grid;
    QVERIFY(!grid.loadFingerParams(nullptr, false));
    grid.setupAllFingers(nullptr, nullptr, nullptr, nullptr);
    QVERIFY(grid.loadFingerParams(file.get(), false));
    QCOMPARE(grid.panel(3)->sectors().size(), 4);
    QCOMPARE(grid.panel(3)->sectors().at(0).name, QStringLiteral("Organ"));

    // A finger the document lacks stops the filling there.
    grid.setupPanels(4,
                     {FingerType::FINGER_1R, FingerType::FINGER_2L, FingerType::Type(10),
                      FingerType::FINGER_4R},
                     nullptr, nullptr, nullptr, nullptr);
    // The panels are filled in order and the loop ends at the first finger it cannot find. Panel 3
    // stays empty although the document has its finger, and the panels before the gap keep what
    // they were given.
    QVERIFY(!grid.loadFingerParams(file.get(), false));
    QCOMPARE(grid.panel(1)->sectors().size(), 4);
    QCOMPARE(grid.panel(2)->sectors().size(), 0);
    QCOMPARE(grid.panel(3)->sectors().size(), 0);

    // A document whose finger parameters are incomplete is not loaded: nothing is filled.
    options.fingerCount = 3;
    auto partial = EnergyScanFixture::load(dir, QStringLiteral("three.vdf"), options);
    QVERIFY(partial);
    // Sets the grid up afresh, so that sectors from the load before cannot be taken for a result
    // of this one.
    grid.setupAllFingers(nullptr, nullptr, nullptr, nullptr);
    QVERIFY(!grid.loadFingerParams(partial.get(), false));
    QCOMPARE(grid.panel(0)->sectors().size(), 0);
}

void TestFingersGrid::renderGrid()
{
    FingersGridWidget grid;
    QVERIFY(grid.renderGrid(false).isNull());
    grid.setupAllFingers(nullptr, nullptr, nullptr, nullptr);
    for (int i = 0; i < 10; ++i)
        gridFillPanel(grid.panel(i), gridTestPicture(80, 60, 60 + 15 * i), 3);
    // The two heights differ by the three sector name lines and are the units for the sizes
    // checked below.
    const QPixmap plain = grid.panel(0)->renderPixmap(false);
    const QPixmap named = grid.panel(0)->renderPixmap(true);
    QVERIFY(named.height() > plain.height());

    const QPixmap all = grid.renderGrid(false);
    // Five columns of 80 with four gaps of 10 make 440 pixels. Both rows are as high as a panel
    // with names, with one gap of 10 between them.
    QCOMPARE(all.size(), QSize(5 * 80 + 4 * 10, 2 * named.height() + 10));
    const QPixmap firstOnly = grid.renderGrid(true);
    // With names only on the first picture, the first row still needs the full height because of
    // it, while the second row shrinks to the plain height.
    QCOMPARE(firstOnly.size(), QSize(5 * 80 + 4 * 10, named.height() + 10 + plain.height()));
    // The 10-pixel gaps are white, the second row starts under the first.
    const QImage image = firstOnly.toImage();
    // Columns start every 90 pixels, so x 80 to 89 is the gap after the first picture.
    QCOMPARE(image.pixelColor(85, 10), QColor(Qt::white));
    QCOMPARE(image.pixelColor(40, named.height() + 5), QColor(Qt::white));
    // The formats are made equal first, because images of different formats do not compare as
    // equal even when they show the same.
    const QImage secondRowFirst = grid.panel(5)->renderPixmap(false).toImage();
    QCOMPARE(image.copy(0, named.height() + 10, 80, plain.height()),
             secondRowFirst.convertToFormat(image.format()));
    // Only the first picture carries the name lines: under the second one is white.
    QCOMPARE(image.copy(90, plain.height(), 80, named.height() - plain.height()).pixelColor(5, 5),
             QColor(Qt::white));
    if (qEnvironmentVariableIsSet("FINGERPANEL_SHOTS"))
        all.save(QStringLiteral("/tmp/wt32-grid.png"));

    // A finger without picture keeps its place: the next picture stays in its column.
    grid.panel(6)->clearImage(QString());
    const QImage gap = grid.renderGrid(false).toImage();
    QCOMPARE(gap.size(), all.size());
    // Panel 6 is second row, second column, so its picture would start at x = 90. The point
    // checked is the middle of that empty place.
    QCOMPARE(gap.pixelColor(90 + 40, named.height() + 10 + 30), QColor(Qt::white));
    // Panel 7 has to stay in the third column, at x = 2 * 90 = 180, and must not move up into the
    // gap.
    QCOMPARE(gap.copy(2 * 90, named.height() + 10, 80, plain.height()),
             grid.panel(7)
                     ->renderPixmap(true)
                     .toImage()
                     .copy(0, 0, 80, plain.height())
                     .convertToFormat(gap.format()));
    // An empty grid of panels without pictures gives a null picture.
    grid.clearImages();
    QVERIFY(grid.renderGrid(false).isNull());
}

void TestFingersGrid::saveAsPng()
{
    QTemporaryDir dir;
    FingersGridWidget grid;
    grid.setupRingFingers(nullptr, nullptr, nullptr, nullptr);
    gridFillPanel(grid.panel(0), gridTestPicture(50, 40, 90), 2);
    gridFillPanel(grid.panel(1), gridTestPicture(50, 40, 90), 2);
    // An empty path is refused before anything is written.
    QVERIFY(!grid.saveAsPng(QString(), false));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 0);
    const QString path = dir.filePath(QStringLiteral("grid.png"));
    QVERIFY(grid.saveAsPng(path, true));
    QImage read;
    QVERIFY(read.load(path, "PNG"));
    QCOMPARE(read.size(), grid.renderGrid(true).size());
    // A missing directory is not created; the failure is reported through the result.
    QVERIFY(!grid.saveAsPng(dir.filePath(QStringLiteral("missing/grid.png")), true));
}

void TestFingersGrid::scrollAreaPanels()
{
    // On the heap because createScrollArea() hands the grid to the area as its widget. Deleting
    // the area at the end deletes the grid too, so it must be neither a local object nor deleted
    // separately.
    FingersGridWidget *grid = new FingersGridWidget;
    grid->setupPanels(1, {}, nullptr, nullptr, nullptr, nullptr);
    // Without a scroll area new panels are only listed.
    FingerPanel *loose
            = grid->addPanelInRow(0, FingerType::FINGER_1R, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(grid->gridLayout()->count(), 0);
    grid->removePanel(loose);
    QScrollArea *area = grid->createScrollArea();
    QCOMPARE(grid->scrollArea(), area);
    QCOMPARE(area->widget(), grid);
    area->resize(620, 300);
    area->show();
    QVERIFY(QTest::qWaitForWindowExposed(area));
    // (620 - 20) / 3 = 200, so each new panel is 200 wide and at most 150 high, a ratio of 4 to 3.
    const int column = (620 - 5 * 4) / 3;
    for (int i = 0; i < 4; ++i) {
        FingerPanel *panel
                = grid->addPanelInRow(0, FingerType::FINGER_2R, nullptr, nullptr, nullptr, nullptr);
        QCOMPARE(panel->minimumWidth(), column);
        QCOMPARE(panel->maximumHeight(), (3 * column) / 4);
    }
    // Each panel goes after the last column of the layout (an empty grid
    // layout counts one column).
    QCOMPARE(grid->gridLayout()->columnCount(), 5);
    // Column 0 stays empty, since the first panel already goes after it; the four panels take
    // columns 1 to 4.
    QCOMPARE(grid->gridLayout()->itemAtPosition(0, 4)->widget(), grid->panel(3));
    // Now the four panels share the visible width: (620 - 12 - 2) / 4 = 151 wide and 453 / 4 = 113
    // high. The area then becomes just high enough for one row and its scroll bar.
    grid->updatePanelSizes();
    const int w = (620 - 3 * 4 - 2) / 4;
    QCOMPARE(grid->panel(0)->size(), QSize(w, (3 * w) / 4));
    QCOMPARE(area->height(), (3 * w) / 4 + area->verticalScrollBar()->height() + 2);
    delete area;
}

void TestFingersGrid::scrollAreaColumn()
{
    auto *grid = new FingersGridWidget;
    QScrollArea *area = grid->createScrollArea();
    area->resize(500, 300);
    area->show();
    QVERIFY(QTest::qWaitForWindowExposed(area));
    const int column = (500 - 5 * 4) / 3;
    FingerPanel *first = nullptr;
    for (int i = 0; i < 5; ++i) {
        FingerPanel *panel = grid->addPanelInColumn(1, FingerType::FINGER_3L, nullptr, nullptr,
                                                    nullptr, nullptr);
        if (!first)
            first = panel;
        // The limits are the reverse of those in a row: here the width has an upper bound and the
        // height a lower one, (500 - 20) / 3 = 160 and 120.
        QCOMPARE(panel->maximumWidth(), column);
        QCOMPARE(panel->minimumHeight(), (3 * column) / 4);
        QCOMPARE(gridNumber(panel), i);
    }
    // One panel per new row, all in the given column.
    int row = -1, col = -1, rowSpan = 0, colSpan = 0;
    // A layout gives a cell only for an item index, so the panel's index has to be looked up
    // first.
    const int at = grid->gridLayout()->indexOf(grid->panel(4));
    grid->gridLayout()->getItemPosition(at, &row, &col, &rowSpan, &colSpan);
    QCOMPARE(col, 1);
    QCOMPARE(row, grid->gridLayout()->rowCount() - 1);
    // Five panels of at least 120 pixels need 600, more than the area's 300, so the grid has to
    // outgrow the viewport to be scrolled.
    QVERIFY(grid->height() > area->viewport()->height());
    QCOMPARE(first->finger(), FingerType::FINGER_3L);
    delete area;
}

VELMORA_TEST_MAIN(TestFingersGrid)
#include "tst_fingersgrid.moc"
