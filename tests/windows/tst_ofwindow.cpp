/*
 * Puts OfWindow through real documents, clicks and dialogs and checks what it shows, exports and
 * saves. Free functions compose an experiment as text, write it into the temporary folder and
 * return its path; OfTestOpened loads that path and hands the document to its window, whose form,
 * panel grid, finger view and plot the tests then examine. Rights, settings and theme live in
 * shared singletons, so init() resets the rights and the saved finger options before each test. An
 * answer to a modal dialog has to be armed before the action that opens the dialog, because that
 * action returns only once the dialog is over.
 */
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/selectdirdialog.h"
#include "app/thememanager.h"
#include "cloud/userdata.h"
#include "display/fingerpanel.h"
#include "display/fingersgridwidget.h"
#include "document/datafile.h"
#include "document/ellipse.h"
#include "document/scanimageset.h"
#include "plot/onefingerstatplot.h"
#include "plot/qplotpointsarray.h"
#include "reports/exportfingerparamsdialog.h"
#include "tests/app/modaldialog.h"
#include "tests/document/vdftestfiles.h"
#include "tests/support/failedwrite.h"
#include "ui_ofwindow.h"
#include "windows/comparison/ofwindow.h"
#include "windows/detail/viewfingerwindow.h"
#include "windows/viewer/viewexpwidget.h"

#include <QActionGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

namespace {

using VdfTestFiles::item;

// The account's rights of the window: objects other than fingers, the table
// export.
void ofTestRights(bool notFinger, bool exportTable)
{
    // Both rights are written out on each call, the refused one as false, so a test states the
    // whole set it runs under.
    const QJsonObject functions{
            {QStringLiteral("view"), QJsonObject{{QStringLiteral("export_to_csv"), exportTable}}},
            {QStringLiteral("scan"),
             QJsonObject{{QStringLiteral("one_finger_not_finger"), notFinger}}}};
    UserData::instance()->loadFunctions(QJsonObject{{QStringLiteral("functions"), functions}});
}

// One picture of the series as the analysis stores it: the finger, its
// values, ellipse, four sectors and the grey picture.
QByteArray ofTestPicture(int index, int finger)
{
    // The count has to agree with the loop below, which writes one numbered group of fields per
    // sector.
    QByteArray sectors = item("count", 4);
    for (int s = 0; s < 4; ++s) {
        const QByteArray n = QByteArray::number(s);
        // The sectors join end to end: sector 1 runs from 1.5 to 3 and the last one ends at 6. The
        // values differ by picture and sector: in picture 2, sector 1 gets the area 10 * 2 + 1 + 1
        // = 22, Intencity 201 and the energy 2 + 1 + 0.1 = 3.1.
        sectors += item("StartAngle" + n, QByteArray::number(s * 1.5))
                   + item("EndAngle" + n, QByteArray::number(s * 1.5 + 1.5))
                   + item("Area" + n, 10 * index + s + 1) + item("Name" + n, "Zone " + n)
                   + item("Intencity" + n, 100 * index + s)
                   + item("Energy" + n, QByteArray::number(2 + index * 0.5 + s * 0.1));
    }
    // The index is part of the element's name, so several pictures of one finger stay separate
    // entries: finger0, finger1 and so on.
    const QByteArray key = "finger" + QByteArray::number(index);
    // The ellipse's centre (20, 15) is the middle of the 40 by 30 picture, and axes of 8 and 6
    // keep it inside.
    return "<" + key + "><common>" + item("Finger", finger) + item("Area", 900 + 10 * index)
           + item("Intensity", 500000) + "</common><ellipse>" + item("CX", 20) + item("CY", 15)
           + item("AxisA", 8) + item("AxisB", 6) + item("Theta", 0) + "</ellipse><sectors>"
           + sectors + "</sectors>"
           + item("picture", VdfTestFiles::greyPictureText(40, 30, index * 30)) + "</" + key + ">";
}

// Writes a series in which each picture belongs to the same finger. With pictures at 0 the list
// element is still there but empty, the case that refusesASeriesWithoutPictures() needs.
QString ofTestSeries(const QTemporaryDir &dir, const QString &name, int pictures, int finger)
{
    QByteArray fingers;
    for (int i = 0; i < pictures; ++i)
        fingers += ofTestPicture(i, finger);
    return VdfTestFiles::write(dir, name,
                               VdfTestFiles::experiment("<fingerlist><fingers>" + fingers
                                                        + "</fingers></fingerlist>"));
}

// An offline series as the scanning page keeps one: the pictures packed into
// the offline data string; broken leaves the last picture's data unreadable.
QString ofTestOffline(const QTemporaryDir &dir, const QString &name, int pictures,
                      bool broken = false)
{
    ScanImageSet set;
    for (int i = 0; i < pictures; ++i) {
        QImage image(40, 30, QImage::Format_Grayscale8);
        // Each picture has a flat grey of its own: 40, 60 and 80 for three. A grey pixel holds at
        // most 255, so the formula serves up to eleven pictures.
        image.fill(40 + 20 * i);
        Ellipse ellipse;
        ellipse.set(20, 15, 8, 6, 0);
        set.addImage(i, FingerType::FINGER_4L, &ellipse, image, QString());
    }
    QString data = set.toOfflineDataString();
    if (broken) {
        // The last entry keeps its fields, its picture field empty.
        const int text = data.lastIndexOf(ScanImageSet::FieldMarker);
        // Searching back from just before the last marker finds the one in front of the picture
        // field. With | as the marker, an ending of 20|PIC|TEXT is cut to 20 and becomes 20||, so
        // both separators survive and the number of fields stays the same.
        const int picture = data.lastIndexOf(ScanImageSet::FieldMarker, text - 1);
        data = data.left(picture) + ScanImageSet::FieldMarker + ScanImageSet::FieldMarker;
    }
    // The string is converted to Latin-1, so it must not contain characters beyond that range. The
    // offlineinfo element stands where an online series has its finger list.
    return VdfTestFiles::write(
            dir, name,
            VdfTestFiles::experiment(
                    "<offlineinfo>" + item("chipid", "C1") + item("current_mode", 8)
                    + item("offline_data_string", data.toLatin1()) + "</offlineinfo>"));
}

// A document together with the window showing it, so that a test gets both with one declaration
// and opens a file with one call.
struct OfTestOpened
{
    // Declared before the window on purpose: members are destroyed in reverse order, so the
    // document outlives the window that was given its address.
    DataFile document;
    OfWindow window;

    bool open(const QString &path)
    {
        // The chain stops at the first failure: an empty path is not loaded, and a document that
        // fails to load does not reach the window. A second call loads the new file into the same
        // DataFile and gives the window the same address again.
        return !path.isEmpty() && document.load(path) && window.setDataFile(&document);
    }
};

// Collects the palettes in panel order. Comparing the result with a filled vector checks the
// number of panels as well: QVector<int>(4, GREY_IMAGE) matches just four panels that are all
// grey.
QVector<int> ofTestPalettes(FingersGridWidget *grid)
{
    QVector<int> palettes;
    for (FingerPanel *panel : grid->panels())
        palettes.append(panel->showImagePalette());
    return palettes;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and takes the rows of a test
// from the slot of the same name ending in _data. The tests share one folder, so each uses file
// names of its own.
class TestOfWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void seriesInOneRow_data();
    void seriesInOneRow();
    void panelOptionsFollowTheFingerView();
    void sectorChoiceHighlightsEveryPanel();
    void statistics();
    void offlineSeries_data();
    void offlineSeries();
    void refusesASeriesWithoutPictures();
    void exportWithoutSectorsAsksOnlyForTheFile();
    void exportWithTheChosenParameters();
    void savesPictures();
    void unwritablePicturesReported_data();
    void unwritablePicturesReported();
    void slotsInTheirOrder();
    void rendersInBothThemes();

private:
    // Holds the written documents as well as the exported tables and pictures; the folder is
    // removed with the test object.
    QTemporaryDir m_dir;
};

void TestOfWindow::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
    // A failure here keeps Qt Test from running the test functions at all, so they can use the
    // folder without checking it again.
    QVERIFY(m_dir.isValid());
}

void TestOfWindow::init()
{
    // Runs before each test and each data row, so the rights that seriesInOneRow() changes do not
    // reach the next one.
    ofTestRights(false, true);
    // panelOptionsFollowTheFingerView() leaves a palette saved under this key, and the next window
    // would start with it.
    AppConfig::instance()->remove(QStringLiteral("ofwindowfinger"));
}

void TestOfWindow::seriesInOneRow_data()
{
    QTest::addColumn<bool>("notFinger");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("thirdName");
    // Both rows load the same finger, so the right alone makes the difference. The third picture
    // has index 2 but the number 3 in its title: titles count from 1.
    QTest::newRow("fingers") << false << "Left ring finger"
                             << "(Left ring finger 3)";
    QTest::newRow("objects") << true << "Images"
                             << "Image 3";
}

void TestOfWindow::seriesInOneRow()
{
    QFETCH(bool, notFinger);
    QFETCH(QString, header);
    QFETCH(QString, thirdName);
    // The rights are set before the window exists, so its construction already runs under them.
    ofTestRights(notFinger, true);
    OfTestOpened opened;
    OfWindow &window = opened.window;
    // The statistics page is in front before a document is set. The later check for the finger
    // page therefore proves that setting the document switched the page.
    QCOMPARE(window.form()->stackedWidget->currentWidget(), window.form()->StatisticsTab);
    QVERIFY(opened.open(ofTestSeries(m_dir, "five.vdf", 5, FingerType::FINGER_4L)));
    Ui::OfWindow *ui = window.form();
    FingersGridWidget *grid = window.grid();
    QCOMPARE(grid->panelCount(), 5);
    QCOMPARE(grid->gridLayout()->rowCount(), 1);
    QCOMPARE(grid->gridLayout()->columnCount(), 5);
    QCOMPARE(ui->FingerHeaderLabel->text(), header);
    QCOMPARE(ui->actionFingers->text(), notFinger ? QStringLiteral("Images") : "Fingers");
    QVERIFY(ui->actionFingers->isChecked());
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->FingersTab);
    // QAction::isVisible() reports the action's own flag, so it can be true although the window
    // has not been shown.
    QVERIFY(ui->actionExport_to_CSV->isVisible());
    QVERIFY(grid->panel(0)->active());
    for (FingerPanel *panel : grid->panels())
        QVERIFY(!panel->showFingerName());

    // A click on the third panel shows its picture in the finger view.
    QTest::mouseClick(grid->panel(2), Qt::LeftButton);
    // The click moves the mark: the panel that was active after loading gives it up.
    QVERIFY(grid->panel(2)->active());
    QVERIFY(!grid->panel(0)->active());
    // Panel 2 has to lead to entry 2 of the document's list, so the panels must stand in the order
    // of the stored pictures.
    QCOMPARE(window.fingerView()->fingerParam(),
             opened.document.fingerParams()->fingerList().at(2));
    QCOMPARE(window.fingerView()->fileTitle(), thirdName);
}

void TestOfWindow::panelOptionsFollowTheFingerView()
{
    OfTestOpened opened;
    QVERIFY(opened.open(ofTestSeries(m_dir, "palette.vdf", 4, FingerType::FINGER_1R)));
    OfWindow &window = opened.window;
    // The options belong to the finger view, not to the grid, and are found by object name. A
    // renamed object gives null, which the check below catches before the pointers are used.
    auto *contrast = window.fingerView()->findChild<QAction *>("actionShowNewPalette");
    auto *grey = window.fingerView()->findChild<QAction *>("actionShowOriginalImage");
    auto *sectors = window.fingerView()->findChild<QToolButton *>("ShowSectorsButton");
    QVERIFY(contrast && grey && sectors);
    contrast->trigger();
    QCOMPARE(ofTestPalettes(window.grid()), QVector<int>(4, CONTRAST_PALETTE));
    // The palette is in the settings as soon as it is chosen, while the window is still open.
    QCOMPARE(AppConfig::instance()->value("ofwindowfinger/showImagePalette").toInt(),
             CONTRAST_PALETTE);
    grey->trigger();
    QCOMPARE(ofTestPalettes(window.grid()), QVector<int>(4, GREY_IMAGE));
    // The initial state is read rather than assumed, so the test holds whether sectors start shown
    // or hidden; the click has to reverse it in each panel.
    const bool shown = sectors->isChecked();
    sectors->click();
    for (FingerPanel *panel : window.grid()->panels())
        QCOMPARE(panel->showSectors(), !shown);

    // Loading a picture into the finger view changes no panel.
    QTest::mouseClick(window.grid()->panel(3), Qt::LeftButton);
    QCOMPARE(ofTestPalettes(window.grid()), QVector<int>(4, GREY_IMAGE));
    for (FingerPanel *panel : window.grid()->panels())
        QCOMPARE(panel->showSectors(), !shown);

    // The next window starts with the saved options.
    OfTestOpened again;
    // The first window is still alive here, so the options cannot have been saved by its closing.
    QVERIFY(again.open(ofTestSeries(m_dir, "palette2.vdf", 2, FingerType::FINGER_1R)));
    QCOMPARE(ofTestPalettes(again.window.grid()), QVector<int>(2, GREY_IMAGE));
}

void TestOfWindow::sectorChoiceHighlightsEveryPanel()
{
    OfTestOpened opened;
    QVERIFY(opened.open(ofTestSeries(m_dir, "sectors.vdf", 3, FingerType::FINGER_2R)));
    auto *box = opened.window.fingerView()->findChild<QComboBox *>("ViewSectorsComboBox");
    // Five entries are one for no particular sector and one for each of the four sectors. Entry n
    // stands for sector n - 1: entry 3 selects sector 2, and entry 0 clears the selection.
    QVERIFY(box && box->count() == 5);
    box->setCurrentIndex(3);
    for (FingerPanel *panel : opened.window.grid()->panels())
        QCOMPARE(panel->selectedSectors(), QVector<int>{2});
    box->setCurrentIndex(0);
    for (FingerPanel *panel : opened.window.grid()->panels())
        QVERIFY(panel->selectedSectors().isEmpty());
}

void TestOfWindow::statistics()
{
    OfTestOpened opened;
    QVERIFY(opened.open(ofTestSeries(m_dir, "stat.vdf", 4, FingerType::FINGER_2R)));
    Ui::OfWindow *ui = opened.window.form();
    QStringList sectors;
    for (int i = 0; i < ui->StatSectorCombo->count(); ++i)
        sectors.append(ui->StatSectorCombo->itemText(i));
    // The zone names come from the Name fields of the stored sectors, so they change with
    // ofTestPicture().
    QCOMPARE(sectors, QStringList({"Whole image", "Zone 0", "Zone 1", "Zone 2", "Zone 3"}));
    QCOMPARE(ui->StatParamCombo->currentIndex(), 0);
    // The first property (the area) over the whole pictures.
    const QVariantList values = opened.document.getFingerStatValues(0, QStringLiteral("area"));
    // There is one value for each picture, and the plot takes one point for each value.
    QCOMPARE(values.size(), 4);
    QCOMPARE(opened.window.statPlot()->points()->count(), 4);
    ui->actionStatistics->trigger();
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->StatisticsTab);
    // Entry 2 is Zone 1. The new points must replace the old ones: if they were added, the plot
    // would hold eight.
    ui->StatSectorCombo->setCurrentIndex(2);
    QCOMPARE(opened.window.statPlot()->points()->count(), 4);

    // The checked view stays for the next document.
    QVERIFY(opened.open(ofTestSeries(m_dir, "stat2.vdf", 2, FingerType::FINGER_2R)));
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->StatisticsTab);
    // Unlike the page, the chosen sector does not carry over: the list is back at the whole image.
    QCOMPARE(ui->StatSectorCombo->currentIndex(), 0);
}

void TestOfWindow::offlineSeries_data()
{
    QTest::addColumn<bool>("broken");
    QTest::newRow("readable") << false;
    QTest::newRow("unreadable picture") << true;
}

void TestOfWindow::offlineSeries()
{
    QFETCH(bool, broken);
    OfTestOpened opened;
    OfWindow &window = opened.window;
    // An online series first: its panels must not take the offline pictures.
    QVERIFY(opened.open(ofTestSeries(m_dir, "online.vdf", 5, FingerType::FINGER_2R)));
    QVERIFY(opened.open(ofTestOffline(m_dir, "offline.vdf", 3, broken)));
    QVERIFY(opened.document.isOffline());
    Ui::OfWindow *ui = window.form();
    // The entry with the unreadable picture still counts, so the grid has three panels in both
    // rows.
    QCOMPARE(window.grid()->panelCount(), 3);
    QCOMPARE(window.grid()->gridLayout()->columnCount(), 3);
    QVERIFY(!ui->actionStatistics->isVisible());
    QVERIFY(!ui->actionExport_to_CSV->isVisible());
    // One unreadable picture out of three is enough to take the finger page's action away.
    QCOMPARE(ui->actionFingers->isVisible(), !broken);
    // isHidden() is true just when the widget itself was hidden. Its opposite, isVisible(), would
    // prove nothing here because the window has not been shown.
    QVERIFY(window.fingerView()->isHidden());
    QVERIFY(!window.fingerView()->fingerParam());
    if (!broken)
        for (FingerPanel *panel : window.grid()->panels())
            QVERIFY(!panel->isNull());
}

void TestOfWindow::refusesASeriesWithoutPictures()
{
    OfTestOpened opened;
    QVERIFY(opened.open(ofTestSeries(m_dir, "before.vdf", 2, FingerType::FINGER_2R)));
    QVERIFY(!opened.open(ofTestSeries(m_dir, "none.vdf", 0, FingerType::FINGER_2R)));
    // The two panels of the series before are gone too, so a refused document does not leave old
    // pictures on display.
    QCOMPARE(opened.window.grid()->panelCount(), 0);
    QVERIFY(!opened.window.fingerView()->fingerParam());
}

void TestOfWindow::exportWithoutSectorsAsksOnlyForTheFile()
{
    OfTestOpened opened;
    QVERIFY(opened.open(ofTestSeries(m_dir, "exp.vdf", 3, FingerType::FINGER_2R)));
    // The returned timer stays active until a dialog of this type appears. Should it appear after
    // all, it is rejected, so the test fails below instead of waiting for an answer.
    QTimer *noDialog = whenModalShown<ExportFingerParamsDialog>(
            [](ExportFingerParamsDialog *dialog) { dialog->reject(); });
    const QString target = m_dir.filePath(QStringLiteral("nosectors.csv"));
    FileDialogSeen seen;
    answerFileDialog(target, &seen);
    // An empty list of sectors is the case under test: with no regions to choose from, the export
    // goes straight to the file dialog.
    OfWindow::exportParameters(&opened.window, QStringLiteral("proposal.csv"), {&opened.document},
                               QStringList());
    QVERIFY(noDialog->isActive());
    // A timer left waiting would reject the parameters dialog of the next test.
    delete noDialog;
    // The record holds the name the dialog proposed, not the answer given to it, which is why it
    // differs from the target. If no dialog was seen, value(0) gives an empty string and the
    // comparison fails.
    QCOMPARE(QFileInfo(seen.selectedFiles.value(0)).fileName(), QStringLiteral("proposal.csv"));
    QVERIFY(QFileInfo::exists(target));
}

void TestOfWindow::exportWithTheChosenParameters()
{
    OfTestOpened opened;
    QVERIFY(opened.open(ofTestSeries(m_dir, "exp2.vdf", 3, FingerType::FINGER_2R)));
    const QString target = m_dir.filePath(QStringLiteral("chosen.csv"));
    QStringList rows;
    FileDialogSeen seen;
    // The handler runs inside trigger() below, while the dialog is open, so the locals it captures
    // by reference are still alive.
    whenModalShown<ExportFingerParamsDialog>([&](ExportFingerParamsDialog *dialog) {
        auto *sectors = dialog->findChild<QListWidget *>("SectorsList");
        for (int i = 0; i < sectors->count(); ++i)
            rows.append(sectors->item(i)->text());
        // With everything unselected first, the click on item 0 leaves a single parameter chosen,
        // whatever the dialog preselects.
        dialog->findChild<QToolButton *>("UnselectAllParamsButton")->click();
        dialog->onItemClicked(dialog->findChild<QListWidget *>("ParamsList")->item(0));
        // The file dialog follows the accepted parameters dialog, so its answer has to be armed
        // before accept().
        answerFileDialog(target, &seen);
        dialog->accept();
    });
    opened.window.form()->actionExport_to_CSV->trigger();
    QCOMPARE(rows, QStringList({"Whole image", "Zone 0", "Zone 1", "Zone 2", "Zone 3"}));
    QVERIFY(QFileInfo(seen.selectedFiles.value(0)).fileName().endsWith(" (parameters).csv"));
    const QByteArray text = VdfTestFiles::read(target);
    QVERIFY(!text.isEmpty());
    // Only the area, once per region, for the one document.
    QCOMPARE(text.count('\n') >= 5, true);

    // Cancelled: nothing is written.
    const QString other = m_dir.filePath(QStringLiteral("cancelled.csv"));
    whenModalShown<ExportFingerParamsDialog>(
            [](ExportFingerParamsDialog *dialog) { dialog->reject(); });
    opened.window.form()->actionExport_to_CSV->trigger();
    QVERIFY(!QFileInfo::exists(other));
}

void TestOfWindow::savesPictures()
{
    OfTestOpened opened;
    QVERIFY(opened.open(ofTestSeries(m_dir, "pictures.vdf", 3, FingerType::FINGER_2R)));
    // A fixed local time makes the proposed names predictable: 14:07 becomes 14_07. It is set
    // after the document went to the window, so the name must be formed when saving, not when
    // loading.
    opened.document.setCreated(QDateTime(QDate(2024, 3, 5), QTime(14, 7), Qt::LocalTime));
    opened.window.resize(900, 600);
    opened.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&opened.window));
    Ui::OfWindow *ui = opened.window.form();
    const QList<QPair<QToolButton *, QString>> cases{
            {ui->FingersSaveAsPictureButton, "2024-03-05 14_07 (fingers).png"},
            {ui->StatSaveAsPictureButton, "2024-03-05 14_07 (statistics).png"}};
    for (const auto &c : cases) {
        const QString target = m_dir.filePath(c.second);
        FileDialogSeen seen;
        answerFileDialog(target, &seen);
        // click() goes straight to the button, so it does not matter which page of the stack is in
        // front.
        c.first->click();
        QCOMPARE(QFileInfo(seen.selectedFiles.value(0)).fileName(), c.second);
        // QImage is null for a missing file as well as for one it cannot decode, so this one check
        // covers both.
        QVERIFY2(!QImage(target).isNull(), qPrintable(c.second));
    }

    // Both pictures into a chosen folder, without further questions.
    const QString folder = m_dir.filePath(QStringLiteral("all"));
    QVERIFY(QDir().mkpath(folder));
    whenModalShown<SelectDirDialog>([folder](SelectDirDialog *dialog) {
        auto *tree = dialog->findChild<QTreeView *>();
        auto *model = qobject_cast<QFileSystemModel *>(tree->model());
        // The dialog's tree works directly on a QFileSystemModel, so the path can be turned into
        // an index and made current without expanding its parents.
        tree->setCurrentIndex(model->index(folder));
        auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    ui->FingersSaveAllPicturesButton->click();
    // entryList() sorts by name by default, hence the fixed order. The comparison also fails if a
    // further file was written.
    QCOMPARE(QDir(folder).entryList(QDir::Files),
             QStringList({"2024-03-05 14_07 (fingers).png", "2024-03-05 14_07 (statistics).png"}));
    // The window says where they went, without holding it up.
    QMessageBox *said = nullptr;
    // whenModalShown() waits for modal dialogs and would miss this box, so it is looked for among
    // the window's children.
    for (QMessageBox *box : opened.window.findChildren<QMessageBox *>())
        if (box->isVisible())
            said = box;
    QVERIFY(said);
    QVERIFY(!said->isModal());
    QCOMPARE(said->text(), QStringLiteral("The pictures were saved in the folder %1.")
                                   .arg(QDir::toNativeSeparators(folder)));
    said->close();
}

void TestOfWindow::unwritablePicturesReported_data()
{
    QTest::addColumn<int>("failedWrite");
    QTest::addColumn<bool>("statistics");
    // The enum travels through the table as an int and is turned back in the test.
    QTest::newRow("fingers, read-only folder") << int(FailedWrite::ReadOnlyFolder) << false;
    QTest::newRow("statistics, read-only folder") << int(FailedWrite::ReadOnlyFolder) << true;
    QTest::newRow("fingers, full device") << int(FailedWrite::FullDevice) << false;
    QTest::newRow("statistics, full device") << int(FailedWrite::FullDevice) << true;
}

void TestOfWindow::unwritablePicturesReported()
{
    // A picture that used to be lost without a word is reported, and no
    // broken picture takes the name.
    QFETCH(int, failedWrite);
    QFETCH(bool, statistics);
    OfTestOpened opened;
    QVERIFY(opened.open(ofTestSeries(m_dir, "unwritable.vdf", 3, FingerType::FINGER_2R)));
    opened.window.resize(900, 600);
    Ui::OfWindow *ui = opened.window.form();
    QToolButton *button = statistics ? ui->StatSaveAsPictureButton : ui->FingersSaveAsPictureButton;
    // The leading :: is needed because the local int of the same name hides the function. The
    // folder name contains both row values, so no row meets the folder of another in the shared
    // m_dir.
    const FailedWriteOutcome outcome = ::failedWrite(
            FailedWrite(failedWrite),
            m_dir.filePath(QStringLiteral("out%1%2").arg(failedWrite).arg(statistics)),
            QStringLiteral("picture.png"), [button](const QString &path) {
                answerFileDialog(path);
                button->click();
            });
    QVERIFY(outcome.refused);
    // The outcome joins the box's title and its text with a slash. The path in between depends on
    // the temporary folder, so just the start and the end are compared.
    QVERIFY2(outcome.message.startsWith(QStringLiteral("Save as picture/The file ")),
             qPrintable(outcome.message));
    QVERIFY(outcome.message.endsWith(QStringLiteral("picture.png could not be written.")));
    QVERIFY(outcome.leftAlone);
}

void TestOfWindow::slotsInTheirOrder()
{
    const QMetaObject *meta = &OfWindow::staticMetaObject;
    QStringList methods;
    // Starting at methodOffset() leaves out what QWidget and the other base classes bring along.
    // Qt lists methods in declaration order, so adding, renaming or moving a slot changes this
    // list. The on_..._... slots follow the pattern Qt connects by name, where a rename still
    // compiles but loses the connection.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        methods.append(QString::fromLatin1(meta->method(i).methodSignature()));
    QCOMPARE(methods,
             QStringList({"fingerPanelClicked(FingerType::Type)", "on_actionFingers_triggered()",
                          "on_actionExport_to_CSV_triggered()", "on_actionStatistics_triggered()",
                          "on_FingersSaveAsPictureButton_clicked()",
                          "on_StatSaveAsPictureButton_clicked()",
                          "on_FingersSaveAllPicturesButton_clicked()",
                          "viewFingerSectorSelected(int)", "actionShowOriginalImageTriggered()",
                          "actionShowOldPaletteTriggered()", "actionShowNewPaletteTriggered()",
                          "showSectorsButton_toggled(bool)", "showContoursButton_toggled(bool)",
                          "statComboSelected(int)"}));
}

void TestOfWindow::rendersInBothThemes()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    ThemeManager::instance()->setAuto(false);
    const QString path = ofTestSeries(m_dir, "look.vdf", 6, FingerType::FINGER_4L);
    for (const bool dark : {false, true}) {
        ThemeManager::instance()->setDark(dark);
        const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
        // Each theme gets a new viewer, built after the switch, so nothing is carried over from
        // the other theme.
        ViewExpWidget viewer;
        viewer.resize(1200, 800);
        QVERIFY(viewer.openExperiment(path, {}, -1, QString()));
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        // The cast also proves that the viewer picked this kind of window for the series.
        auto *window = qobject_cast<OfWindow *>(viewer.currentWindow());
        QVERIFY(window);
        // Pending layout and paint events are worked off first, as sizes and colours are measured
        // next.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
        // Every text of the window stands out from what it is drawn on.
        {
            const QStringList unreadable = TestSupport::Contrast::unreadableTexts(&viewer);
            QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
        }
        // Screenshots are an extra for looking at by eye: without the environment variable nothing
        // is saved and the checks are the same.
        if (!dir.isEmpty())
            viewer.grab().save(QStringLiteral("%1/ofwindow_fingers_%2.png").arg(dir, theme));
        FingerPanel *first = window->grid()->panel(0);
        // Six panels share at most 1200 pixels, so none can average more than 200; the limits ask
        // for about half of that, in the 4 to 3 shape of the pictures.
        QVERIFY(first->width() > 100 && first->height() > 75);
        QVERIFY(window->fingerView()->height() > 200);
        window->form()->actionStatistics->trigger();
        QCoreApplication::processEvents();
        // Every text of the window stands out from what it is drawn on.
        {
            const QStringList unreadable = TestSupport::Contrast::unreadableTexts(&viewer);
            QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
        }
        if (!dir.isEmpty())
            viewer.grab().save(QStringLiteral("%1/ofwindow_statistics_%2.png").arg(dir, theme));
        QVERIFY(window->statPlot()->height() > 200);
        window->form()->actionFingers->trigger();
    }
    // The theme manager outlives this test, so the light theme is put back.
    ThemeManager::instance()->setDark(false);
}

VELMORA_TEST_MAIN(TestOfWindow)
#include "tst_ofwindow.moc"
