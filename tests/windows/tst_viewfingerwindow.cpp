/*
 * Checks the ViewFingerWindow against a finger whose values are known exactly, because the tests
 * build it themselves as a document node tree and load it into a FingerParam. The expected texts
 * on the pages, in the table, in the exported files and on the printed page all follow from those
 * numbers. Windows are either made on the stack and filled with setFingerParam(), or opened by
 * showFinger(), which gives a window of its own that cleanup() deletes if the test leaves it open.
 * The FingerParam is declared before the window that shows it and so outlives it. The whole
 * program runs with German numbers, so texts with a point show where the locale must not matter.
 */
#include "tests/support/cataloguelanguage.h"
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "tests/app/modaldialog.h"
#include "tests/windows/fullscanfixture.h"

#include "ui_viewfingerwindow.h"

#include "app/filehelpers.h"
#include "app/thememanager.h"
#include "display/fingerpanel.h"
#include "display/imagehistogramwidget.h"
#include "document/fingerparam.h"
#include "document/vdfnode.h"
#include "plot/isolineplot.h"
#include "widgets/clickeventtextedit.h"
#include "widgets/customprintpreviewdialog.h"
#include "widgets/quickinfowidget.h"
#include "windows/detail/viewfingerwindow.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {

// The measured values of one sector. fingerWindowParam() writes energy under two keys, "Energy"
// and "EnergyI", so both give the same number.
struct FingerWindowSector
{
    QString name;
    int area;
    double energy;
    int innerArea;
    double midIntensity;
};

// What a test may vary about the finger. The defaults are chosen so that results can be worked out
// by hand; values that no test changes are written directly in fingerWindowParam().
struct FingerWindowShape
{
    // Finger 0 is the one the window calls "Right thumb", which is where the titles and the
    // proposed file names of the tests get it from.
    int finger = 0;
    QSize picture = QSize(64, 48);
    double axisA = 120.5;
    double axisB = 98.25;
    // The energies 1.5, 2.5 and 3.5 have the mean 2.5, which the main page shows as "Area (C)".
    // The name of the second sector holds quotes and a semicolon to test the CSV escaping, and
    // 12.3456 has more decimals than the window shows.
    QVector<FingerWindowSector> sectors
            = {{QStringLiteral("Heart"), 11, 1.5, 7, 12.3456},
               {QStringLiteral("Lungs \"upper\"; left"), 12, 2.5, 8, 20.0},
               {QStringLiteral("Liver"), 13, 3.5, 9, 30.0}};
    // The second set, used when the window is asked for statistics sectors. Its areas 21 and 22
    // differ from those of the first set, so a mix-up of the two shows at once.
    QVector<FingerWindowSector> statSectors
            = {{QStringLiteral("A"), 21, 4.0, 1, 1.0}, {QStringLiteral("B"), 22, 5.0, 2, 2.0}};
    // A null string leaves out the device node altogether, while an unknown name keeps the node
    // but gives the window a device it does not know.
    QString deviceType = QStringLiteral("VELMORA3");
    // -1 stands for a value that was not stored with the picture; devicePage() expects its row to
    // be hidden.
    int gain = -1;
    // The device page shows this value times one hundred: 12 is expected as "1200".
    int frequency = 12;
};

// Makes a greyscale picture and returns it as base64 text of a PNG, the form in which the document
// node takes it.
QString fingerWindowPng(const QSize &size)
{
    // With the grey table below, the index of a pixel is also its brightness, so the numbers
    // written into the rows are the intensities.
    QImage image(size, QImage::Format_Indexed8);
    QVector<QRgb> grey;
    for (int i = 0; i < 256; ++i)
        grey.append(qRgb(i, i, i));
    image.setColorTable(grey);
    for (int y = 0; y < size.height(); ++y) {
        // The pointer is fetched anew for each row, since QImage pads rows to a multiple of four
        // bytes and they need not follow each other directly.
        uchar *line = image.scanLine(y);
        // Gives diagonal stripes with values from 40 to 99. At x = 63 and y = 47 the sum is 110,
        // the remainder 50 and the pixel 90.
        for (int x = 0; x < size.width(); ++x)
            line[x] = uchar((x + y) % 60 + 40);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// A finger parameter set loaded from a document node, as the documents hold
// them.
std::unique_ptr<FingerParam> fingerWindowParam(const FingerWindowShape &shape = FingerWindowShape())
{
    // The parameter set is found by the name of a child, so the finger's node "F" needs this
    // parent. load() gets the parent and the name.
    VDFNode section;
    VDFNode *node = section.addChild(QStringLiteral("F"));
    VDFNode *common = node->addChild(QStringLiteral("common"));
    common->setInt(QStringLiteral("Finger"), shape.finger);
    common->setInt(QStringLiteral("Area"), 4321);
    common->setDouble(QStringLiteral("Energy"), 5.125);
    // 12.3456 is used here and for the first sector: the window shows it rounded as "12.35", while
    // the table's data and the workbook have to keep all decimals.
    common->setDouble(QStringLiteral("MidIntensity"), 12.3456);
    common->setInt(QStringLiteral("InnerNoiseArea"), 17);
    common->setDouble(QStringLiteral("InnerNoiseAreaPercent"), 3.5);
    common->setDouble(QStringLiteral("InnerArea"), 400.75);
    common->setDouble(QStringLiteral("NormArea"), 0.8);
    common->setDouble(QStringLiteral("CoeffEntropy"), 1.25);
    VDFNode *ellipse = node->addChild(QStringLiteral("ellipse"));
    // The ellipse is centred in the picture. The division is between whole numbers, so an odd
    // width would lose its half pixel.
    ellipse->setDouble(QStringLiteral("CX"), shape.picture.width() / 2);
    ellipse->setDouble(QStringLiteral("CY"), shape.picture.height() / 2);
    ellipse->setDouble(QStringLiteral("AxisA"), shape.axisA);
    ellipse->setDouble(QStringLiteral("AxisB"), shape.axisB);
    QStringList counts;
    // The count of each intensity from 40 to 99 is the intensity itself, and 0 elsewhere. Position
    // 50 must therefore show "50" and position 255 "0", and the lowest and highest intensities in
    // use are 40 and 99.
    for (int i = 0; i < 256; ++i)
        counts << QString::number(i >= 40 && i < 100 ? i : 0);
    node->addChild(QStringLiteral("spectrum"))
            ->setString(QStringLiteral("filtered"), counts.join(QLatin1Char('|')));
    VDFNode *contour = node->addChild(QStringLiteral("contour"));
    contour->setDouble(QStringLiteral("OuterFormCoeff"), 1.5);
    contour->setDouble(QStringLiteral("InnerContourLength"), 100.0);
    contour->setDouble(QStringLiteral("OuterContourLength"), 150.0);
    contour->setDouble(QStringLiteral("InnerContourRadius"), 30.0);
    contour->setDouble(QStringLiteral("OuterContourRadius"), 45.0);
    VDFNode *sectors = node->addChild(QStringLiteral("sectors"));
    // Both sets of sectors go into the same node and are told apart by the key alone: sector 0 is
    // stored as "Area0" in the first set and as "AreaStat0" in the second.
    const auto addSectors
            = [sectors](const QVector<FingerWindowSector> &list, const QString &prefix) {
                  for (int i = 0; i < list.size(); ++i) {
                      const QString n = prefix + QString::number(i);
                      const FingerWindowSector &s = list.at(i);
                      // The sectors follow each other without a gap, each 1.5 wide: sector 2 runs
                      // from 3.0 to 4.5. The end of one is the start of the next.
                      sectors->setDouble(QStringLiteral("StartAngle") + n, i * 1.5);
                      sectors->setDouble(QStringLiteral("EndAngle") + n, i * 1.5 + 1.5);
                      sectors->setInt(QStringLiteral("Area") + n, s.area);
                      sectors->setDouble(QStringLiteral("Energy") + n, s.energy);
                      sectors->setDouble(QStringLiteral("EnergyI") + n, s.energy);
                      sectors->setInt(QStringLiteral("InnerArea") + n, s.innerArea);
                      // The key is spelled this way in the data. Correcting it here alone would
                      // leave the sectors without an intensity.
                      sectors->setDouble(QStringLiteral("MidIntencity") + n, s.midIntensity);
                      sectors->setString(QStringLiteral("Name") + n, s.name);
                  }
              };
    addSectors(shape.sectors, QString());
    addSectors(shape.statSectors, QStringLiteral("Stat"));
    node->setString(QStringLiteral("picture"), fingerWindowPng(shape.picture));
    if (!shape.deviceType.isNull()) {
        VDFNode *device = node->addChild(QStringLiteral("device"));
        device->setString(QStringLiteral("type"), shape.deviceType);
        // The text between the percent signs is a prefix in the stored value; the device page is
        // expected to show just "C0FFEE".
        device->setString(QStringLiteral("chipid"), QStringLiteral("%cid%C0FFEE"));
        device->setInt(QStringLiteral("blacklevel"), 3);
        device->setInt(QStringLiteral("gain"), shape.gain);
        device->setInt(QStringLiteral("hi_volt"), 700);
        device->setInt(QStringLiteral("freq"), shape.frequency);
        device->setInt(QStringLiteral("pulsewidth"), 10);
        // Zero is a real value here. The device page must show "0" for it and keep the row, unlike
        // for the -1 of the gain.
        device->setInt(QStringLiteral("delay2"), 0);
        device->setInt(QStringLiteral("advance"), 5);
    }
    auto param = std::make_unique<FingerParam>();
    param->load(&section, QStringLiteral("F"), false);
    // Comes after load(), since it works on the sectors that were just read.
    param->adoptSectors();
    return param;
}

// Finds a child of the given type by its object name. The warning names a child that is gone, for
// example after a change to the form, before a caller runs into the null pointer.
template <class T>
T *fingerWindowChild(QWidget *window, const char *name)
{
    T *child = window->findChild<T *>(QLatin1String(name));
    if (!child)
        qWarning("no child %s", name);
    return child;
}

QString fingerWindowLabel(QWidget *window, const char *name)
{
    QLabel *label = fingerWindowChild<QLabel>(window, name);
    // A missing label gives a text that matches no expected value, so the comparison fails with a
    // readable message and the test does not crash.
    return label ? label->text() : QStringLiteral("<missing>");
}

// The order is part of the tests: expected lists are written in it, and single values are picked
// by position, such as 0 for the area, 2 for the intensity and 7 for "Area (C)". A new label
// belongs at the end.
const char *const fingerWindowMainLabels[]
        = {"MainAreaLabel",           "MainEnergyLabel",        "MainMidIntensityLabel",
           "InnerNoiseLabel",         "InnerNoisePercentLabel", "OuterContourLengthLabel",
           "OuterContourRadiusLabel", "NormAreaLabel",          "InnerContourLengthLabel",
           "InnerContourRadiusLabel", "CoeffEntropyLabel",      "OuterFormCoeffLabel"};

// Reads the texts and not the underlying numbers, so rounding and the decimal point are checked
// along with the values.
QStringList fingerWindowMainValues(QWidget *window)
{
    QStringList values;
    for (const char *name : fingerWindowMainLabels)
        values << fingerWindowLabel(window, name);
    return values;
}

// Returns all finger windows without a parent, including any made on the stack of the running
// test. The widgets of other classes that Qt keeps at the top level are filtered out by the cast.
QList<ViewFingerWindow *> fingerWindowTopLevels()
{
    QList<ViewFingerWindow *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<ViewFingerWindow *>(widget))
            windows.append(window);
    }
    return windows;
}

// Replaces the granted rights by exactly the two asked for, so passing false takes a right away
// that init() had given.
void fingerWindowGrant(bool exportRight, bool deviceRight)
{
    QStringList rights;
    if (exportRight)
        rights << QStringLiteral("export_to_csv");
    if (deviceRight)
        rights << QStringLiteral("show_finger_device_info");
    FullScanFixture::grantRights(rights);
}

// Closes the next message box and keeps its text.
void fingerWindowAnswerWarning(QString *text)
{
    // The pointer is captured and written to when the box appears, so the string must still exist
    // then. It stays empty if no box is shown, which is how a missing warning is noticed.
    whenModalShown<QMessageBox>([text](QMessageBox *box) {
        *text = box->text();
        box->close();
    });
}

// The raw lines of a written text file.
QList<QByteArray> fingerWindowLines(const QString &path)
{
    // The file is read as bytes, so the checks see its real separators and quotes. Line ends are
    // made uniform first, and the empty piece after a final line end is removed: "a\\nb\\n" splits
    // into three pieces and counts as two lines.
    QByteArray bytes = TestSupport::fileBytes(path);
    bytes.replace("\r\n", "\n");
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Prints the active sheet as JSON, each cell as a pair of its Python type name and its value, so a
// test can tell a number from a number stored as text. It needs the openpyxl module.
const char *const fingerWindowReadWorkbook = R"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
rows = []
for row in ws.iter_rows():
    rows.append([[type(c.value).__name__, c.value] for c in row])
print(json.dumps(rows))
)";

// Where the look of the pages is kept for a person to see (VELMORA_SHOT_DIR).
void fingerWindowShot(QWidget *widget, const QString &name)
{
    // Without the variable nothing is grabbed or written, so ordinary runs leave no files behind.
    const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (!dir.isEmpty())
        widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

// The tests share no members; what they have in common is the application's state: the rights, the
// theme and the top-level windows. init() and cleanup() put the rights and the windows back, and
// the theme test resets the theme itself.
class TestViewFingerWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowAfterConstruction_data();
    void windowAfterConstruction();
    void mainPageFollowsTheSectorChoice();
    void parameterColumnFitsThePictureValues();
    void selectSectors_data();
    void selectSectors();
    void statisticSectors();
    void devicePage();
    void spectrumAndHistogramPositions();
    void informationTable();
    void pageActionsSwitchPages();
    void exportCsvWithLocaleNumbers();
    void exportXlsxKeepsFullPrecision();
    void exportThatCannotBeWrittenIsReported();
    void savePictureProposesTheFingerName();
    void pictureNameInTheLanguage_data();
    void pictureNameInTheLanguage();
    void printedPageCarriesHeaderAndPicture();
    void printPreviewProposesTheFingerName_data();
    void printPreviewProposesTheFingerName();
    void descriptionPopup();
    void showFingerOpensOwnWindow();
    void noFingerOpensNothingAndEmpties();
    void rendersInBothThemes();
};

// Some tests take a right away half-way, so both are given again before each test and each data
// row.
void TestViewFingerWindow::init()
{
    fingerWindowGrant(true, true);
}

// Runs when the test function has returned, so windows on its stack are gone and only those opened
// by showFinger() remain. It also runs after a failed check, which keeps a left-over window from
// spoiling the tests that count the open ones.
void TestViewFingerWindow::cleanup()
{
    qDeleteAll(fingerWindowTopLevels());
}

void TestViewFingerWindow::windowAfterConstruction_data()
{
    QTest::addColumn<bool>("exportRight");
    QTest::addColumn<bool>("deviceRight");
    // Each right is taken away on its own, so the export button and the device action are shown to
    // depend on different rights.
    QTest::newRow("all rights") << true << true;
    QTest::newRow("no export") << false << true;
    QTest::newRow("no device info") << true << false;
}

void TestViewFingerWindow::windowAfterConstruction()
{
    QFETCH(bool, exportRight);
    QFETCH(bool, deviceRight);
    // The rights are set before the window is built, because the checks concern what the
    // constructor makes of them.
    fingerWindowGrant(exportRight, deviceRight);

    ViewFingerWindow window;
    Ui::ViewFingerWindow *ui = window.form();
    QCOMPARE(window.objectName(), QStringLiteral("ViewFingerWindow"));
    QCOMPARE(window.windowTitle(), QStringLiteral("View finger"));
    // A window with this attribute deletes itself when closed. One made on the stack, as here,
    // must therefore not be closed by a test; it simply goes out of scope.
    QVERIFY(window.testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(ui->MainStackWidget->currentWidget(), ui->MainTab);
    QVERIFY(ui->actionMain->isChecked());
    QVERIFY(!ui->actionIsoline->isVisible());
    // The window is not on screen, so isVisible() would be false for everything. isVisibleTo()
    // tells whether the button would show if the window did.
    QVERIFY(!ui->ShowContoursButton->isVisibleTo(&window));
    QCOMPARE(!ui->InfoExportToCSVButton->isHidden(), exportRight);
    QCOMPARE(ui->actionDevice->isVisible(), deviceRight);
    // The list is compared in order and in full. The device action stays in the tool bar when the
    // right is missing; it is hidden, not removed.
    QCOMPARE(ui->toolBar->actions(),
             QList<QAction *>({ui->actionMain, ui->actionSpectrum, ui->actionIsoline,
                               ui->actionInformation, ui->actionDevice}));
    // The three image buttons act through their actions.
    QCOMPARE(ui->ShowOldPaletteButton->defaultAction(), ui->actionShowOldPalette);
    // The custom widgets sit where the form leaves room for them.
    QCOMPARE(ui->FPanelLayout->itemAt(0)->widget(), window.panel());
    QCOMPARE(ui->SpectrumLayout->itemAt(0)->widget(), window.histogramWidget());
    QCOMPARE(ui->IsolineLayout->itemAt(0)->widget(), static_cast<QWidget *>(window.isolinePlot()));
    // Values wait for a finger.
    QCOMPARE(fingerWindowLabel(&window, "MainAreaLabel"), QStringLiteral("TextLabel"));
    // "TextLabel" is the placeholder of Qt Designer, so the label above was not touched yet. This
    // one was: the constructor has already set it to "No" for no position.
    QCOMPARE(fingerWindowLabel(&window, "SpectrumHistogramIntesityLabel"), QStringLiteral("No"));
    QCOMPARE(window.fileTitle(), QString());
}

void TestViewFingerWindow::mainPageFollowsTheSectorChoice()
{
    FingerWindowShape shape;
    // Larger than the default so that "640x480" cannot be confused with a size that some other
    // code derives from the default picture.
    shape.picture = QSize(640, 480);
    auto param = fingerWindowParam(shape);
    ViewFingerWindow window;
    window.setFingerParam(param.get(), false);

    QCOMPARE(fingerWindowLabel(&window, "MainImageSizeLabel"), QStringLiteral("640x480"));
    QCOMPARE(fingerWindowLabel(&window, "EllipseDimensionsLabel"), QStringLiteral("120.50x98.25"));
    QCOMPARE(fingerWindowLabel(&window, "InnerCircleRadiusLabel"), QStringLiteral("98.25"));

    // The list starts with an entry for the whole image, so the entry at index i + 1 belongs to
    // sector i. The conversion between the two recurs in all checks of the selection.
    QComboBox *combo = window.form()->ViewSectorsComboBox;
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    QCOMPARE(items,
             QStringList({QStringLiteral("All sectors"), QStringLiteral("1. Heart"),
                          QStringLiteral("2. Lungs \"upper\"; left"), QStringLiteral("3. Liver")}));
    QCOMPARE(combo->currentIndex(), 0);
    // The whole image; "Area (C)" is the sectors' mean (1.5 + 2.5 + 3.5) / 3.
    QCOMPARE(fingerWindowMainValues(&window),
             QStringList({"4321", "5.13", "12.35", "17", "3.50", "150.00", "45.00", "2.50",
                          "100.00", "30.00", "1.25", "1.50"}));
    QVERIFY(window.panel()->selectedSectors().isEmpty());

    // Entry 2 is sector 1, "Lungs": area 12, energy 2.5 and intensity 20. The panel counts sectors
    // from 0 and must report {1}.
    combo->setCurrentIndex(2);
    QCOMPARE(window.panel()->selectedSectors(), QVector<int>({1}));
    const QStringList second = fingerWindowMainValues(&window);
    QCOMPARE(second.at(0), QStringLiteral("12"));
    QCOMPARE(second.at(1), QStringLiteral("2.50"));
    QCOMPARE(second.at(2), QStringLiteral("20.00"));
    // This sector's own energy, which happens to equal the mean of the three; the neighbouring
    // checks are the ones that tell the sector from the whole image.
    QCOMPARE(second.at(7), QStringLiteral("2.50"));

    combo->setCurrentIndex(0);
    QVERIFY(window.panel()->selectedSectors().isEmpty());
    QCOMPARE(fingerWindowLabel(&window, "MainAreaLabel"), QStringLiteral("4321"));

    // A finger without sectors: only the whole image.
    shape.sectors.clear();
    shape.statSectors.clear();
    auto bare = fingerWindowParam(shape);
    // The second finger replaces the first in the same window, so entries and table rows of the
    // old one have to disappear.
    window.setFingerParam(bare.get(), false);
    QCOMPARE(combo->count(), 1);
    QCOMPARE(window.form()->InfoTable->rowCount(), 1);
    QCOMPARE(fingerWindowLabel(&window, "MainAreaLabel"), QStringLiteral("4321"));
    // There are no energies to take a mean of. The result is shown as zero, not as a failed
    // division.
    QCOMPARE(fingerWindowLabel(&window, "NormAreaLabel"), QStringLiteral("0.00"));
}

void TestViewFingerWindow::selectSectors_data()
{
    QTest::addColumn<QVector<int>>("sectors");
    QTest::addColumn<int>("index");
    QTest::addColumn<QVector<int>>("highlighted");
    // An empty list and the list {-1} mean the same: the whole image, with nothing highlighted.
    QTest::newRow("none") << QVector<int>() << 0 << QVector<int>();
    QTest::newRow("whole image") << QVector<int>({-1}) << 0 << QVector<int>();
    QTest::newRow("one") << QVector<int>({2}) << 3 << QVector<int>({2});
    // Several sectors cannot be shown in the list box, which goes to "All sectors", but the panel
    // still has to highlight both.
    QTest::newRow("two") << QVector<int>({0, 2}) << 0 << QVector<int>({0, 2});
}

void TestViewFingerWindow::selectSectors()
{
    QFETCH(QVector<int>, sectors);
    QFETCH(int, index);
    QFETCH(QVector<int>, highlighted);
    auto param = fingerWindowParam();
    ViewFingerWindow window;
    window.setFingerParam(param.get(), false);
    // Makes sure that the next call clears an existing selection. Without it the rows that expect
    // nothing highlighted would pass even if the call did nothing.
    window.selectSectors({1}); // something to replace
    window.selectSectors(sectors);
    QCOMPARE(window.form()->ViewSectorsComboBox->currentIndex(), index);
    QCOMPARE(window.panel()->selectedSectors(), highlighted);
    // Just one row has an index other than 0, and it selects sector 2, "Liver", with the area 13.
    // In all other rows the page shows the whole image's 4321.
    QCOMPARE(fingerWindowLabel(&window, "MainAreaLabel"),
             index == 0 ? QStringLiteral("4321") : QStringLiteral("13"));
}

void TestViewFingerWindow::statisticSectors()
{
    auto param = fingerWindowParam();
    ViewFingerWindow window;
    window.setFingerParam(param.get(), true);
    QVERIFY(window.panel()->statSectorsMode());
    QComboBox *combo = window.form()->ViewSectorsComboBox;
    // The whole image and the two statistics sectors. The three ordinary sectors must not appear,
    // though they are loaded as well.
    QCOMPARE(combo->count(), 3);
    // Statistics sectors are stored with short names, so the window puts "Sector" before them;
    // ordinary ones appear as stored, like "1. Heart".
    QCOMPARE(combo->itemText(1), QStringLiteral("1. Sector A"));
    QTableWidget *table = window.form()->InfoTable;
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->item(2, 0)->text(), QStringLiteral("2. Sector B"));
    // The whole image's "Area (C)" is still the finger's own value.
    QCOMPARE(fingerWindowLabel(&window, "NormAreaLabel"), QStringLiteral("2.50"));
    // Entry 2 is "B" with the area 22. In the ordinary set the same entry would give 12.
    combo->setCurrentIndex(2);
    QCOMPARE(fingerWindowLabel(&window, "MainAreaLabel"), QStringLiteral("22"));
}

void TestViewFingerWindow::devicePage()
{
    FingerWindowShape shape;
    auto param = fingerWindowParam(shape);
    ViewFingerWindow window;
    window.setFingerParam(param.get(), false);
    Ui::ViewFingerWindow *ui = window.form();
    // Two conditions have to hold for the action to show: the right, given by init(), and a device
    // the window knows. The rest of the test breaks one at a time.
    QVERIFY(ui->actionDevice->isVisible());
    QCOMPARE(ui->DeviceNameLabel->text(), QStringLiteral("VELMORA3"));
    QCOMPARE(ui->ChipIDLabel->text(), QStringLiteral("C0FFEE"));
    QCOMPARE(ui->FrequencyLabel->text(), QStringLiteral("1200"));
    QCOMPARE(ui->DischargeEnergyLabel->text(), QStringLiteral("700"));
    QCOMPARE(ui->DelayLabel->text(), QStringLiteral("0"));
    QVERIFY(!ui->DelayLabel->isHidden());
    // A value the picture was not stored with hides its row.
    QVERIFY(ui->GainLabel->isHidden());
    // The caption and the value are separate labels and have to be hidden together, or a caption
    // without a value would remain.
    QVERIFY(ui->GainLabelC->isHidden());
    QVERIFY(!ui->BlackLevelLabelC->isHidden());

    // An unknown device hides the page's action; the other pages fill.
    shape.deviceType = QStringLiteral("NoSuchDevice");
    auto unknown = fingerWindowParam(shape);
    // The action has to disappear from a window that already showed it, so the visibility must be
    // decided for each finger and not once in the constructor.
    window.setFingerParam(unknown.get(), false);
    QVERIFY(!ui->actionDevice->isVisible());
    QCOMPARE(fingerWindowLabel(&window, "MainAreaLabel"), QStringLiteral("4321"));

    // Without the right the action never shows.
    fingerWindowGrant(true, false);
    // A new window is needed because the rights changed after the first one was built.
    ViewFingerWindow restricted;
    restricted.setFingerParam(param.get(), false);
    QVERIFY(!restricted.form()->actionDevice->isVisible());
    // The placeholder proves that the page was not even filled: without the right the data is not
    // merely behind a hidden action.
    QCOMPARE(restricted.form()->DeviceNameLabel->text(), QStringLiteral("TextLabel"));
}

void TestViewFingerWindow::spectrumAndHistogramPositions()
{
    auto param = fingerWindowParam();
    ViewFingerWindow window;
    window.setFingerParam(param.get(), false);
    // The ends of the non-zero part of the spectrum: counts are set from 40 to 99, and empty
    // positions outside must not count.
    QCOMPARE(fingerWindowLabel(&window, "SpectrumMaxIntesityLabel"), QStringLiteral("99"));
    QCOMPARE(fingerWindowLabel(&window, "SpectrumMinIntesityLabel"), QStringLiteral("40"));

    // Valid positions run from 0 to 255. The rows -1 and 256 lie just outside on either side and
    // must give "No", not a read beyond the counts.
    const struct
    {
        int index;
        const char *intensity;
        const char *count;
    } positions[] = {{0, "0", "0"},
                     {50, "50", "50"},
                     {255, "255", "0"},
                     {-1, "No", "No"},
                     {256, "No", "No"}};
    for (const auto &position : positions) {
        // The signal is sent directly, so no mouse position has to be translated and out-of-range
        // values can be tried too.
        emit window.histogramWidget()->histogramSelected(position.index);
        QCOMPARE(fingerWindowLabel(&window, "SpectrumHistogramIntesityLabel"),
                 QLatin1String(position.intensity));
        QCOMPARE(fingerWindowLabel(&window, "SpectrumHistogramPixelCountLabel"),
                 QLatin1String(position.count));
    }
}

void TestViewFingerWindow::informationTable()
{
    auto param = fingerWindowParam();
    ViewFingerWindow window;
    window.setFingerParam(param.get(), false);
    QTableWidget *table = window.form()->InfoTable;
    QCOMPARE(table->columnCount(), 16);
    // One row for the whole image, followed by the three sectors. A sector's row is its index plus
    // one, as in the list box.
    QCOMPARE(table->rowCount(), 4);
    QStringList headers;
    for (int c = 0; c < table->columnCount(); ++c)
        headers << table->horizontalHeaderItem(c)->text();
    QCOMPARE(headers,
             QStringList({"Name", "Area", "Area (C)", "Norm area", "Intensity", "Inner area",
                          "Inner noise", "Inner noise (%)", "Energy", "Energy (C)", "FC", "EC",
                          "Inner contour length", "Inner contour radius", "Outer contour length",
                          "Outer contour radius"}));
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Whole image"));
    QCOMPARE(table->item(2, 0)->text(), QStringLiteral("2. Lungs \"upper\"; left"));
    // Names carry no raw value. The user role is set for numbers alone, which lets a reader of the
    // table tell the two kinds apart.
    QVERIFY(!table->item(0, 0)->data(Qt::UserRole).isValid());

    // "Intensity" keeps the raw value; the text is rounded.
    QCOMPARE(table->item(1, 4)->text(), QStringLiteral("12.35"));
    QCOMPARE(table->item(1, 4)->data(Qt::UserRole), QVariant(12.3456));
    // "Inner area": a double for the whole image, an integer for a sector.
    QCOMPARE(table->item(0, 5)->data(Qt::UserRole).userType(), int(QMetaType::Double));
    QCOMPARE(table->item(0, 5)->text(), QStringLiteral("400.75"));
    QCOMPARE(table->item(1, 5)->data(Qt::UserRole).userType(), int(QMetaType::Int));
    QCOMPARE(table->item(1, 5)->text(), QStringLiteral("7"));

    // Colour scales: a coloured band marks the cell, the middle band and the
    // plain columns keep the table's colours.
    for (int r = 0; r < table->rowCount(); ++r) {
        // Starts at 1 because the name column has no value to rate. Columns 2 and 9 are "Area (C)"
        // and "Energy (C)", the two with a colour scale.
        for (int c = 1; c < table->columnCount(); ++c) {
            const QVariant background = table->item(r, c)->data(Qt::BackgroundRole);
            if (c != 2 && c != 9) {
                QVERIFY(!background.isValid());
                continue;
            }
            if (!background.isValid())
                continue;
            // This is the colour of the middle band. A cell in that band has to stay without a
            // background and must not be painted with it.
            QVERIFY(background.value<QColor>().rgb() != QColor(0xB3, 0xD7, 0x9C).rgb());
            // A coloured cell sets its text colour too. The bands are the same in both themes, so
            // the light text of the dark theme would be hard to read on them.
            QCOMPARE(table->item(r, c)->data(Qt::ForegroundRole).value<QColor>(),
                     QColor(0x55, 0x55, 0x55));
        }
    }
}

void TestViewFingerWindow::pageActionsSwitchPages()
{
    ViewFingerWindow window;
    Ui::ViewFingerWindow *ui = window.form();
    // The main page comes last because the window starts on it. Triggered first, it would pass
    // without any page change.
    const struct
    {
        QAction *action;
        QWidget *page;
    } pages[] = {{ui->actionSpectrum, ui->SpectrumTab},
                 {ui->actionIsoline, ui->ContoursTab},
                 {ui->actionInformation, ui->InformationTab},
                 {ui->actionDevice, ui->DeviceTab},
                 {ui->actionMain, ui->MainTab}};
    for (const auto &page : pages) {
        page.action->trigger();
        QCOMPARE(ui->MainStackWidget->currentWidget(), page.page);
        QVERIFY(page.action->isChecked());
    }
    // Checked after the loop, when another action was triggered last: the actions exclude each
    // other, so the earlier one must be released.
    QVERIFY(!ui->actionSpectrum->isChecked());
}

void TestViewFingerWindow::exportCsvWithLocaleNumbers()
{
    QTemporaryDir dir;
    auto param = fingerWindowParam();
    // showFinger() makes the window itself, and cleanup() deletes it. The name is passed in
    // because the proposed file name is built from it.
    ViewFingerWindow *window = ViewFingerWindow::showFinger(
            param.get(), QList<int>(), QStringLiteral("2021-03-04 10_15 - Test"), false, 2);
    QVERIFY(window);
    const QString path = dir.filePath(QStringLiteral("table.csv"));
    FileDialogSeen seen;
    answerFileDialog(path, &seen);
    window->form()->InfoExportToCSVButton->click();

    // The recorded selection is what the dialog offered when it opened, before the test's path was
    // entered.
    QCOMPARE(QFileInfo(seen.selectedFiles.value(0)).fileName(),
             QStringLiteral("2021-03-04 10_15 - Test (Right thumb finger).csv"));
    QCOMPARE(seen.nameFilters, QStringList({QStringLiteral("CSV files (*.csv)"),
                                            QStringLiteral("Excel files (*.xlsx)")}));
    // The header line, the whole image and three sectors.
    const QList<QByteArray> lines = fingerWindowLines(path);
    QCOMPARE(lines.size(), 5);
    for (const QByteArray &line : lines) {
        // Every field is followed by a separator, the last one too, so 16 columns give 16
        // semicolons. A semicolon kept in the sector name would make 17 in its line and shift the
        // columns.
        QCOMPARE(line.count(';'), 16);
        QVERIFY(line.endsWith(';'));
    }
    QVERIFY(lines.at(0).startsWith("\"Name\";\"Area\";\"Area (C)\";"));
    // German numbers: the comma, two decimals; integers plain; "Inner area"
    // a number with decimals for the whole image and an integer for a sector.
    QVERIFY2(lines.at(1).startsWith("\"Whole image\";4321;2,50;0,80;12,35;400,75;17;"),
             lines.at(1).constData());
    // Here "Area (C)" is the sector's own energy of 1.5, and the area 7 is written without
    // decimals because it is held as an integer.
    QVERIFY2(lines.at(2).startsWith("\"1. Heart\";11;1,50;0,00;12,35;7;"), lines.at(2).constData());
    // The quote doubled and the semicolon dropped from the sector name.
    QVERIFY2(lines.at(3).startsWith("\"2. Lungs \"\"upper\"\" left\";12;"),
             lines.at(3).constData());
    // The table itself shows a point whatever the locale.
    QCOMPARE(window->form()->InfoTable->item(1, 4)->text(), QStringLiteral("12.35"));
}

void TestViewFingerWindow::exportXlsxKeepsFullPrecision()
{
    QTemporaryDir dir;
    auto param = fingerWindowParam();
    ViewFingerWindow window;
    window.setFingerParam(param.get(), false);
    // Whatever the filter, the suffix decides; an embedded window proposes
    // only the extension.
    const QString path = dir.filePath(QStringLiteral("table.XLSX"));
    // The dialog still starts with the CSV filter, but the file typed in ends in ".XLSX". The
    // capitals also show that the suffix is compared without regard to case.
    FileDialogSeen seen;
    answerFileDialog(path, &seen);
    window.form()->InfoExportToCSVButton->click();
    // A window filled by setFingerParam() alone has no file title, so nothing stands before the
    // extension.
    QCOMPARE(QFileInfo(seen.selectedFiles.value(0)).fileName(), QStringLiteral(".csv"));

    // The workbook is read by a separate library, so a mistake shared by a writer and its own
    // reader cannot hide.
    const QJsonArray rows = TestSupport::runPython(fingerWindowReadWorkbook, path).array();
    QCOMPARE(rows.size(), 5);
    // Gives the pair of type name and value printed by the script: at(0) is the type, at(1) the
    // value.
    const auto cell = [&rows](int r, int c) { return rows.at(r).toArray().at(c).toArray(); };
    QCOMPARE(cell(0, 0).at(1).toString(), QStringLiteral("Name"));
    QCOMPARE(cell(0, 15).at(1).toString(), QStringLiteral("Outer contour radius"));
    QCOMPARE(cell(1, 0).at(1).toString(), QStringLiteral("Whole image"));
    QCOMPARE(cell(1, 1).at(1).toInt(), 4321);
    QCOMPARE(cell(1, 5).at(1).toDouble(), 400.75);
    // The type is checked before the value, since a number stored as text would be of no use for
    // calculations in the workbook.
    QCOMPARE(cell(2, 4).at(0).toString(), QStringLiteral("float"));
    QCOMPARE(cell(2, 4).at(1).toDouble(), 12.3456);
    QCOMPARE(cell(2, 5).at(0).toString(), QStringLiteral("int"));
    // Quotes and the semicolon are kept here. The changes made for CSV belong to that format and
    // must not reach the workbook.
    QCOMPARE(cell(3, 0).at(1).toString(), QStringLiteral("2. Lungs \"upper\"; left"));
}

void TestViewFingerWindow::exportThatCannotBeWrittenIsReported()
{
    QTemporaryDir dir;
    auto param = fingerWindowParam();
    ViewFingerWindow window;
    window.setFingerParam(param.get(), false);
    // The folder "missing" does not exist, so both writers fail when they open the file. Each
    // format is tried because each has its own way of writing.
    for (const char *name : {"missing/table.csv", "missing/table.xlsx"}) {
        const QString path = dir.filePath(QLatin1String(name));
        answerFileDialog(path);
        QString warning;
        // Registered before the click: the file dialog and then the warning both open while
        // click() is running.
        fingerWindowAnswerWarning(&warning);
        window.form()->InfoExportToCSVButton->click();
        QVERIFY2(!warning.isEmpty(), name);
        QVERIFY(!QFileInfo::exists(path));
    }
    // A cancelled dialog writes and says nothing.
    answerFileDialog(QString());
    window.form()->InfoExportToCSVButton->click();
    // No warning is expected here, and none is answered, so an unwanted message box would block
    // the test.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

void TestViewFingerWindow::savePictureProposesTheFingerName()
{
    QTemporaryDir dir;
    auto param = fingerWindowParam();
    // The client's name is text, not a pattern.
    ViewFingerWindow *window = ViewFingerWindow::showFinger(
            param.get(), 1, QStringLiteral("2021-03-04 10_15 - 100%1 Anna"), false, 1);
    // The name passed above holds "%1". If it were used as a pattern for QString::arg(), the
    // finger's name would land in the middle of it, so the name has to come out unchanged.
    QVERIFY(window);
    const QString path = dir.filePath(QStringLiteral("finger.png"));
    FileDialogSeen seen;
    answerFileDialog(path, &seen);
    window->form()->SaveAsPictureButton->click();
    QCOMPARE(seen.title, QStringLiteral("Save finger picture"));
    QCOMPARE(QFileInfo(seen.selectedFiles.value(0)).fileName(),
             QStringLiteral("2021-03-04 10_15 - 100%1 Anna (Right thumb finger).png"));
    // The format is given explicitly, so a file of another format with the suffix .png would not
    // load.
    QImage saved(path, "PNG");
    QVERIFY(!saved.isNull());
    QCOMPARE(saved.width(), 64);
    // With the sector list below the picture (sectors are shown).
    QVERIFY(saved.height() > 48);

    const QString bad = dir.filePath(QStringLiteral("missing/finger.png"));
    // The second save goes to a folder that does not exist; the path is entered again because an
    // answer serves one dialog.
    answerFileDialog(bad);
    QString warning;
    fingerWindowAnswerWarning(&warning);
    window->form()->SaveAsPictureButton->click();
    QVERIFY(warning.contains(QStringLiteral("could not be written")));

    window->form()->CopyToClipBoardButton->click();
    // The clipboard and the file have to hold the same picture, the sector list included, so their
    // sizes are compared and not just checked for content.
    QCOMPARE(QApplication::clipboard()->pixmap().size(), saved.size());
}

void TestViewFingerWindow::pictureNameInTheLanguage_data()
{
    // The code picks the language. Hungarian and Korean are here because their names go beyond
    // Latin-1 or ASCII and must come through unharmed in a file name.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("proposed");
    // The finger's whole name, with no second word for "finger" after it.
    QTest::newRow("de") << "de"
                        << "Anna (Rechter Daumen).png";
    QTest::newRow("hu") << "hu"
                        << "Anna (Jobb hüvelykujj).png";
    QTest::newRow("ko") << "ko"
                        << "Anna (오른손 엄지손가락).png";
}

void TestViewFingerWindow::pictureNameInTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, proposed);
    // Declared before the window, so the language is in place when the window builds its texts,
    // and kept as a local until the end of the test.
    const TestSupport::CatalogueLanguage catalogue(code);
    QVERIFY(catalogue.isInstalled());
    auto param = fingerWindowParam();
    ViewFingerWindow *window
            = ViewFingerWindow::showFinger(param.get(), 1, QStringLiteral("Anna"), false, 1);
    QVERIFY(window);
    FileDialogSeen seen;
    // The dialog is cancelled, as only the proposed name matters. It is recorded all the same, and
    // no file is written.
    answerFileDialog(QString(), &seen);
    window->form()->SaveAsPictureButton->click();
    QCOMPARE(QFileInfo(seen.selectedFiles.value(0)).fileName(), proposed);
}

void TestViewFingerWindow::printPreviewProposesTheFingerName_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("proposed");
    // As the picture save proposes it, marked as the preview's: the page's
    // picture never takes the finger picture's name.
    QTest::newRow("with the document's name")
            << "2021-03-04 10_15 - Anna"
            << "2021-03-04 10_15 - Anna (Right thumb finger) - Print preview";
    // Without a document name the proposal starts with the bracket, with no space left over from
    // the missing part.
    QTest::newRow("without a name") << QString() << "(Right thumb finger) - Print preview";
}

void TestViewFingerWindow::printPreviewProposesTheFingerName()
{
    // The preview's PDF and picture are named after the finger, not after
    // the preview's title.
    QFETCH(QString, base);
    QFETCH(QString, proposed);
    auto param = fingerWindowParam();
    ViewFingerWindow *window = ViewFingerWindow::showFinger(param.get(), 1, base, false, 1);
    QVERIFY(window);
    QStringList names;
    // Registered before the print button is clicked, because click() does not return while the
    // preview is open. The two exports run inside this callback, each opening a file dialog above
    // the preview.
    whenModalShown<CustomPrintPreviewDialog>([&names](CustomPrintPreviewDialog *preview) {
        for (const bool pdf : {true, false}) {
            // A new record for each dialog, so the name of the PDF cannot be taken for that of the
            // picture if the second dialog failed to appear.
            FileDialogSeen seen;
            answerFileDialog(QString(), &seen);
            if (pdf)
                preview->exportToPDF();
            else
                preview->exportToPicture();
            names << QFileInfo(seen.selectedFiles.value(0)).fileName();
        }
        // Closes the preview. Without it the click below would never return.
        preview->reject();
    });
    window->form()->PrintButton->click();
    QCOMPARE(names, QStringList({proposed + ".pdf", proposed + ".png"}));
    window->close();
}

void TestViewFingerWindow::printedPageCarriesHeaderAndPicture()
{
    QTemporaryDir dir;
    auto param = fingerWindowParam();
    ViewFingerWindow *window = ViewFingerWindow::showFinger(
            param.get(), QList<int>(), QStringLiteral("2021-03-04 10_15 - Test"), false, 2);
    QVERIFY(window);
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    {
        // The printer lives in a block of its own. The PDF must be complete before the tools below
        // read it, and the block's end destroys the printer.
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        // The slot is called by name, so the compiler does not notice if it is renamed;
        // invokeMethod() then returns false and the check fails. The direct connection paints
        // before the call returns, while the printer still exists.
        QVERIFY(QMetaObject::invokeMethod(window, "paintRequested", Qt::DirectConnection,
                                          Q_ARG(QPrinter *, &printer)));
    }
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    QVERIFY(info.waitForFinished());
    const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
    // Exactly one page: a picture slightly too tall for the sheet would add a second.
    QVERIFY2(infoText.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
             qPrintable(infoText));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    const QByteArray pdfText = text.readAllStandardOutput();
    // The PDF keeps the "fi" ligature of the font.
    QVERIFY2(QString::fromUtf8(pdfText)
                     .replace(QChar(0xFB01), QLatin1String("fi"))
                     .contains(QStringLiteral("2021-03-04 10_15 - Test (Right thumb finger)")),
             pdfText.constData());

    // The page holds the picture: plenty of coloured pixels below the header.
    QProcess raster;
    raster.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"), path,
                  dir.filePath(QStringLiteral("page"))});
    QVERIFY(raster.waitForFinished());
    // pdftoppm appends the page number to the name it is given, so the file is looked up by
    // pattern.
    const QStringList pngs = QDir(dir.path()).entryList({QStringLiteral("page*.png")});
    QCOMPARE(pngs.size(), 1);
    const QImage page(dir.filePath(pngs.first()));
    if (!qEnvironmentVariableIsEmpty("VELMORA_SHOT_DIR"))
        page.save(qEnvironmentVariable("VELMORA_SHOT_DIR") + QStringLiteral("/finger_print.png"));
    // Wider than high, so the landscape orientation set on the printer reached the file.
    QVERIFY(page.width() > page.height());
    int coloured = 0;
    // Skips the top fifth, where the header stands, and looks at every second pixel in both
    // directions. A page 330 pixels high is read from row 66.
    for (int y = page.height() / 5; y < page.height(); y += 2) {
        for (int x = 0; x < page.width(); x += 2) {
            const QColor c = page.pixelColor(x, y);
            // Red and blue are equal in any grey, so black text, white paper and a grey picture
            // count as nothing. A difference above 40 is needed to leave out faint tints at
            // blurred edges.
            coloured += qAbs(c.red() - c.blue()) > 40 ? 1 : 0;
        }
    }
    QVERIFY2(coloured > 50, qPrintable(QString::number(coloured)));
}

void TestViewFingerWindow::parameterColumnFitsThePictureValues()
{
    // The ellipse's dimensions are the widest value of the column; the
    // window was empty before.
    FingerWindowShape shape;
    // A size with three digits each way makes the label wide; the default 64x48 would fit in a
    // column that is too narrow.
    shape.picture = QSize(640, 480);
    auto param = fingerWindowParam(shape);
    ViewFingerWindow window;
    window.setFingerParam(nullptr, false);
    window.setFingerParam(param.get(), false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // New texts make the labels ask for a new layout through posted events. These have to be
    // handled before widths are measured, or the old geometry would be read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (const char *name : {"MainImageSizeLabel", "EllipseDimensionsLabel"}) {
        const QLabel *label = window.findChild<QLabel *>(QLatin1String(name));
        QVERIFY(label);
        // The width of the text in the label's own font, so the test holds whatever font the
        // machine has.
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(label->contentsRect().width() >= needed,
                 qPrintable(QStringLiteral("%1: %2 < %3")
                                    .arg(QLatin1String(name))
                                    .arg(label->contentsRect().width())
                                    .arg(needed)));
        const QWidget *column = window.form()->ParamsContainerWidget;
        // The label may be wide enough and still reach beyond the column. Mapping the end of the
        // text into the column finds that case too.
        QVERIFY(label->mapTo(column, QPoint(needed, 0)).x() <= column->width());
    }
}

void TestViewFingerWindow::descriptionPopup()
{
    auto param = fingerWindowParam();
    ViewFingerWindow window;
    window.setFingerParam(param.get(), false);
    window.form()->actionInformation->trigger();
    // Away from the screen's corner, so a popup placed at 0,0 by mistake does not pass the
    // position check.
    window.move(40, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QToolButton *description = window.form()->ShowFingerParamsInfopushButton;
    description->click();
    QList<QuickInfoWidget *> popups = window.findChildren<QuickInfoWidget *>();
    QCOMPARE(popups.size(), 1);
    QuickInfoWidget *popup = popups.first();
    // At the table's top-left corner (the test platform adds a thin frame).
    const QPoint corner = window.form()->InfoTable->mapToGlobal(QPoint(0, 0));
    // The allowance is for the sum of both distances: a frame of 2 pixels each way gives 4 and
    // still passes.
    QVERIFY((popup->pos() - corner).manhattanLength() <= 4);
    const QString text = popup->textEdit()->toPlainText();
    const QStringList order
            = {"Area -",   "Area (C) -",   "Normalized area", "Intensity -", "Inner noise",
               "Energy -", "Energy (C) -", "EC (Entropy",     "FC (Form"};
    // Starting at -1 lets the first search begin at 0. Each later one begins after the previous
    // hit, so the parts must all be present and in this order, not merely somewhere in the text.
    int at = -1;
    for (const QString &part : order) {
        const int next = text.indexOf(part, at + 1);
        QVERIFY2(next > at, qPrintable(part));
        at = next;
    }
    QVERIFY(text.contains(QStringLiteral("Tessagram \u2013 characteristic")));
    QVERIFY(text.contains(QStringLiteral("Norms of the calculated parameters")));
    QVERIFY(text.contains(QStringLiteral("-1 \u00F7 1")));
    QVERIFY(text.contains(QStringLiteral("Hightened")));

    // A second click raises the same popup.
    description->click();
    // The same pointers are expected, so the click must not have made a second popup or replaced
    // the first.
    QCOMPARE(window.findChildren<QuickInfoWidget *>(), popups);
    popup->close();
    // Closing leaves the deletion to a posted event, which is sent here by hand. Otherwise the old
    // popup would still be found below and the count would be wrong.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The statistics sectors have no norms.
    window.setFingerParam(param.get(), true);
    description->click();
    popups = window.findChildren<QuickInfoWidget *>();
    QCOMPARE(popups.size(), 1);
    QVERIFY(!popups.first()->textEdit()->toPlainText().contains(QStringLiteral("Norms")));
}

void TestViewFingerWindow::showFingerOpensOwnWindow()
{
    auto param = fingerWindowParam();
    ViewFingerWindow *window = ViewFingerWindow::showFinger(param.get(), QList<int>({2}),
                                                            QStringLiteral("Base"), false, 0);
    QVERIFY(window);
    QCOMPARE(fingerWindowTopLevels(), QList<ViewFingerWindow *>({window}));
    QVERIFY(window->isVisible());
    // The window title names the finger alone, while the file title also carries the base name and
    // the word "finger".
    QCOMPARE(window->windowTitle(), QStringLiteral("Right thumb"));
    QCOMPARE(window->fileTitle(), QStringLiteral("Base (Right thumb finger)"));
    QCOMPARE(window->panel()->showImagePalette(), 0);
    QVERIFY(window->form()->actionShowOriginalImage->isChecked());
    // Sector 2 is entry 3, since entry 0 is the whole image.
    QCOMPARE(window->form()->ViewSectorsComboBox->currentIndex(), 3);
    QCOMPARE(window->panel()->selectedSectors(), QVector<int>({2}));

    // The palette buttons act through their actions.
    window->form()->ShowNewPaletteButton->click();
    // The number is the palette as the panel counts it. It starts at 0 from the last argument of
    // showFinger(), and the checked action has to change with it.
    QCOMPARE(window->panel()->showImagePalette(), 2);
    QVERIFY(window->form()->actionShowNewPalette->isChecked());
    QVERIFY(!window->form()->actionShowOriginalImage->isChecked());
    window->form()->ShowSectorsButton->setChecked(false);
    QVERIFY(!window->panel()->showSectors());

    // Closing deletes it.
    QPointer<ViewFingerWindow> guard(window);
    // A window opened by showFinger() is on the heap, so here closing is allowed to delete it. The
    // QPointer becomes null when that happens, and using the plain pointer after this would be an
    // error.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
}

void TestViewFingerWindow::noFingerOpensNothingAndEmpties()
{
    QVERIFY(!ViewFingerWindow::showFinger(nullptr, QList<int>({1}), QStringLiteral("B"), false, 2));
    // The overload for a single sector is tried as well, with -1 for the whole image; both must
    // refuse a missing finger.
    QVERIFY(!ViewFingerWindow::showFinger(nullptr, -1, QStringLiteral("B"), false, 2));
    QVERIFY(fingerWindowTopLevels().isEmpty());

    auto param = fingerWindowParam();
    ViewFingerWindow window;
    window.setFingerParam(param.get(), false);
    // Filled first and then emptied, because a window that never had a finger would still show the
    // form's placeholders and say nothing about clearing.
    window.setFingerParam(nullptr, false);
    QVERIFY(window.panel()->isNull());
    QCOMPARE(window.form()->ViewSectorsComboBox->count(), 0);
    QCOMPARE(window.form()->InfoTable->rowCount(), 0);
    for (const QString &value : fingerWindowMainValues(&window))
        QVERIFY(value.isEmpty());
    QCOMPARE(fingerWindowLabel(&window, "MainImageSizeLabel"), QString());
    // The position labels go back to "No", as after construction, while the other values become
    // empty.
    QCOMPARE(fingerWindowLabel(&window, "SpectrumHistogramIntesityLabel"), QStringLiteral("No"));
    QVERIFY(!window.form()->actionDevice->isVisible());
}

void TestViewFingerWindow::rendersInBothThemes()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    ThemeManager::instance()->setAuto(false);
    FingerWindowShape shape;
    // Large enough to give real values on the page, with the same shape of 4 to 3 as the default.
    shape.picture = QSize(320, 240);
    auto param = fingerWindowParam(shape);
    for (const bool dark : {false, true}) {
        ThemeManager::instance()->setDark(dark);
        ViewFingerWindow window;
        window.setFingerParam(param.get(), false);
        // A selected sector is drawn differently in the panel, so the pages are checked with a
        // selection on view.
        window.selectSectors({1});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Ui::ViewFingerWindow *ui = window.form();
        // Each page is listed with widgets from its far ends, so that a page cut off at an edge is
        // noticed. The isoline page is not among them, as its action is hidden.
        const struct
        {
            QAction *action;
            const char *name;
            QList<QWidget *> parts;
        } pages[]
                = {{ui->actionMain,
                    "main",
                    {window.panel(), ui->ParamsContainerWidget, ui->ViewSectorsComboBox,
                     ui->MainImageSizeLabel}},
                   {ui->actionSpectrum,
                    "spectrum",
                    {window.histogramWidget(), ui->SpectrumParamsContainerWidget,
                     ui->SpectrumHistogramPixelCountLabel}},
                   {ui->actionInformation,
                    "information",
                    {ui->InfoTable, ui->InfoExportToCSVButton, ui->ShowFingerParamsInfopushButton}},
                   {ui->actionDevice, "device", {ui->DeviceWidget, ui->AdvanceLabel}}};
        for (const auto &page : pages) {
            page.action->trigger();
            // Gives the new page its layout and its first painting before texts and positions are
            // examined.
            QCoreApplication::processEvents();
            // Every text of the window stands out from what it is drawn on.
            {
                const QStringList unreadable = TestSupport::Contrast::unreadableTexts(&window);
                QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
            }
            fingerWindowShot(&window,
                             QStringLiteral("finger_%1_%2")
                                     .arg(QLatin1String(page.name),
                                          dark ? QStringLiteral("dark") : QStringLiteral("light")));
            for (QWidget *part : page.parts) {
                QVERIFY2(part->isVisible(), page.name);
                // The widgets sit at different depths, so their corners are mapped to the window
                // before they are compared with its area.
                const QRect inWindow(part->mapTo(&window, QPoint(0, 0)), part->size());
                QVERIFY2(window.rect().contains(inWindow), qPrintable(part->objectName()));
                QVERIFY2(part->width() > 0 && part->height() > 0, qPrintable(part->objectName()));
            }
        }
        // Every value of the parameter column is shown whole beside the
        // scroll bar; the column scrolls up and down.
        ui->actionMain->trigger();
        QWidget *viewport = ui->FPanelParamsSrollArea->viewport();
        for (const char *name : fingerWindowMainLabels) {
            QLabel *label = fingerWindowChild<QLabel>(&window, name);
            // Width alone is not enough: a label as wide as its text could still run under the
            // scroll bar, so the next check compares its right edge with the visible part.
            // Downwards nothing is checked, since the column may scroll.
            QVERIFY2(label->width() >= label->sizeHint().width(), name);
            QVERIFY2(label->mapTo(viewport, QPoint(label->width(), 0)).x() <= viewport->width(),
                     name);
        }
    }
    // The theme belongs to the application, so it is put back to light for whatever runs
    // afterwards.
    ThemeManager::instance()->setDark(false);
}

// The preparation switches the program to German numbers before the tests run. The commas in the
// CSV test depend on it, and so does the proof that labels and table show a point in spite of it.
VELMORA_TEST_MAIN_PREPARED(TestViewFingerWindow, TestSupport::useGermanNumbers)
#include "tst_viewfingerwindow.moc"
