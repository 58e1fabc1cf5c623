/*
 * Tests the before/after comparison window against small documents that the tests write
 * themselves. The builders put a "before" and an "after" half together from a set of switches and
 * write them to a temporary folder; BaTestOpened then loads the file and hands it to a window. The
 * tests read the window's legends, panels, captions and current page, or press its buttons while a
 * prepared answer waits for the modal dialog. Rights are granted in full ahead of each test, and
 * the tests that need fewer grant them before they construct the window concerned.
 */
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/texthelpers.h"
#include "app/thememanager.h"
#include "display/aurawidget.h"
#include "display/chakrawidget.h"
#include "display/fingerpanel.h"
#include "display/legendwidget.h"
#include "display/multiimagepanel.h"
#include "document/datafile.h"
#include "pictures/aurawidget_p.h"
#include "tests/app/modaldialog.h"
#include "tests/document/vdftestfiles.h"
#include "tests/support/failedwrite.h"
#include "tests/windows/fullscanfixture.h"
#include "ui_bawindow.h"
#include "windows/comparison/bawindow.h"
#include "windows/comparison/comparefieldswidget.h"
#include "windows/viewer/viewexpwidget.h"

#include <QActionGroup>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>
#include <QtTest>

namespace {

using VdfTestFiles::item;

// In UTC, and two days before the time the tests expect of the document itself, so a title or file
// name shows which of the two times it was made from.
const char *const baTestBeforeTime = "2021-03-01T08:00:00Z";

// What one half of a before/after document carries.
struct BaTestHalf
{
    // All parts are present by default, so a test names only the part it takes away.
    bool field = true;
    bool chakras = true;
    bool fingers = true;
    QByteArray energy = "40";
};

// Builds one half as an element named by the tag. Stress and Energy are written in every case, so
// a half without an energy field still has its energy value. Without "created" the element carries
// no time of its own.
QByteArray baTestHalf(const QByteArray &tag, const BaTestHalf &half, bool created)
{
    QByteArray energy = "<energy>";
    if (half.field)
        energy += VdfTestFiles::energyField();
    energy += "<params><common>" + item("Stress", "3.5") + item("Energy", half.energy)
              + "</common></params>";
    if (half.chakras) {
        QByteArray chakras;
        // The item names count the seven chakras from 0: Value0, Align0 and Asymmetry0 up to
        // Value6, Align6 and Asymmetry6.
        for (int i = 0; i < 7; ++i) {
            const QByteArray n = QByteArray::number(i);
            chakras += item("Value" + n, "4.5") + item("Align" + n, "80")
                       + item("Asymmetry" + n, 1);
        }
        energy += "<chakras><common>" + chakras + "</common></chakras>";
    }
    if (half.fingers)
        energy += FullScanFixture::fullScanFingers();
    energy += "</energy>";
    const QByteArray time = created ? item("created", baTestBeforeTime) : QByteArray();
    return "<" + tag + ">" + time + energy + "</" + tag + ">";
}

// A before/after document as the service stores one: the "before" half with
// its own creation time, the "after" half dated by the document.
QString baTestWrite(const QTemporaryDir &dir, const QString &name, const BaTestHalf &before,
                    const BaTestHalf &after)
{
    return VdfTestFiles::write(dir, name,
                               VdfTestFiles::experiment(baTestHalf("before", before, true)
                                                        + baTestHalf("after", after, false)));
}

// The trailing Z makes the parsed time UTC. It goes through local time because the legends are
// expected to show local time, which keeps the expectation right in whatever time zone the tests
// run.
QString baTestDate(const char *iso)
{
    return QDateTime::fromString(QLatin1String(iso), Qt::ISODate)
            .toLocalTime()
            .toString(QStringLiteral("yyyy-MM-dd hh:mm"));
}

// A null legend gives an empty list, so the caller's comparison fails with a readable difference
// instead of a crash.
QStringList baTestLegendRows(LegendWidget *legend)
{
    QStringList rows;
    for (int i = 0; legend && i < legend->count(); ++i)
        rows.append(legend->item(i)->text());
    return rows;
}

// Asks the actions and not the tool bar's buttons: an action's visibility is its own flag and can
// be read while the window is not on screen.
QStringList baTestVisibleViews(BAWindow &window)
{
    QStringList views;
    for (QAction *action : window.viewActions->actions())
        if (action->isVisible())
            views.append(action->text());
    return views;
}

// A document and the window that shows it. The window is handed a pointer to the document, so the
// document is declared first: members are destroyed in reverse order, and the window goes before
// the data it points to.
struct BaTestOpened
{
    DataFile document;
    BAWindow window;

    // Stops at the first step that fails, so a document that did not load never reaches the
    // window. Callers wrap the result in QVERIFY.
    bool open(const QString &path)
    {
        return !path.isEmpty() && document.load(path) && window.setDataFile(&document);
    }
};

// Does nothing unless the VELMORA_SHOT_DIR environment variable names a folder. The result of
// saving is not checked, so these pictures cannot fail a test.
void baTestSaveShot(QWidget *widget, const QString &name)
{
    const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (!dir.isEmpty())
        widget->grab().save(QStringLiteral("%1/%2.png").arg(dir, name));
}

} // namespace

// Qt Test runs the private slots in the order declared. It calls initTestCase() once, init() ahead
// of each test and data row, and a slot ending in _data to get the rows for the slot it is named
// after.
class TestBAWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void formAndViews();
    void bothHalves();
    void rights_data();
    void rights();
    void descriptionFollowsTheHalf();
    void missingHalf_data();
    void missingHalf();
    void keepsTheCheckedView();
    void savesPictures();
    void unwritablePicturesReported_data();
    void unwritablePicturesReported();
    void rendersInBothThemes();
    void titleGivesTheScanTime();

private:
    // Shared by all tests and removed with the object, so each test writes under file names of its
    // own; a test with several data rows writes the same name again for each row.
    QTemporaryDir m_dir;
};

// A failure here stops Qt Test from running the tests, none of which could write a document
// without the folder.
void TestBAWindow::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
    QVERIFY(m_dir.isValid());
}

// Restores the full set, which undoes the smaller sets left behind by rights() and
// descriptionFollowsTheHalf().
void TestBAWindow::init()
{
    FullScanFixture::grantRights(FullScanFixture::allRights());
}

void TestBAWindow::formAndViews()
{
    BAWindow window;
    Ui::BAWindow *ui = window.form();
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->ChakrasFieldTab);
    QCOMPARE(window.toolBar(), ui->mainToolBar);
    QStringList bar;
    for (QAction *action : ui->mainToolBar->actions())
        bar.append(action->text());
    QCOMPARE(bar, QStringList({"Compare", "Energy field", "Chakras"}));
    QVERIFY(window.viewActions->isExclusive());
    // The window starts on the Chakras page, so Chakras is tried last: in this order each trigger
    // has to change the page to pass.
    ui->actionCompare->trigger();
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->CompareTab);
    ui->actionEnergy_field->trigger();
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->EnergyFieldTab);
    ui->actionChakras->trigger();
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->ChakrasFieldTab);
    const QMetaObject *meta = &BAWindow::staticMetaObject;
    QStringList methods;
    // Starting at methodOffset() leaves out the inherited methods. The exact names matter because
    // slots called on_object_signal are matched by name at run time: a renamed one would still
    // compile, but its button would do nothing.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        methods.append(QString::fromLatin1(meta->method(i).methodSignature()));
    QCOMPARE(methods,
             QStringList({"currentAuraSelectionChanged(FingerType::Type,int)",
                          "currentAuraLegendRowChanged(int)", "on_actionCompare_triggered()",
                          "on_actionEnergy_field_triggered()", "on_actionChakras_triggered()",
                          "on_EnergyFieldSaveAsPictureButton_clicked()",
                          "on_ChakraSaveAsPictureButton_clicked()",
                          "on_CompareSaveAsPictureButton_clicked()"}));
    // The name written in the slot's signature has to lead to the same id as the C++ type;
    // QMetaType::type() gives 0 for a name that is not registered.
    QCOMPARE(QMetaType::type("FingerType::Type"), qMetaTypeId<FingerType::Type>());
    // No picture to save before the first document.
    QTimer *guard = whenModalShown<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    ui->CompareSaveAsPictureButton->click();
    // The timer is still waiting, so the click opened no file dialog. It is deleted by hand to
    // keep it from answering a dialog of a later test.
    QVERIFY(guard->isActive());
    delete guard;
}

// The halves have energies 40 and 55, so each caption and header tells which half it was made
// from.
void TestBAWindow::bothHalves()
{
    BaTestHalf after;
    after.energy = "55";
    BaTestOpened opened;
    QVERIFY(opened.open(baTestWrite(m_dir, "both.vdf", BaTestHalf(), after)));
    BAWindow &window = opened.window;
    Ui::BAWindow *ui = window.form();

    const QString beforeTitle = "Before - " + baTestDate(baTestBeforeTime);
    // This half has no time of its own; the time comes from what VdfTestFiles::experiment() wraps
    // around the two halves.
    const QString afterTitle = "After - " + baTestDate("2021-03-03T09:05:00Z");
    QCOMPARE(baTestLegendRows(window.auraWidget->legendWidget()),
             QStringList({beforeTitle, afterTitle}));
    QCOMPARE(baTestLegendRows(window.chakraWidget->legendWidget()),
             QStringList({beforeTitle, afterTitle}));
    // One flag per legend row, true for the "after" half.
    QCOMPARE(window.auraHalves(), QVector<bool>({false, true}));
    QCOMPARE(window.compareFields->count(), 2);
    // Each compare panel is named for its half and shows its front energy
    // in every rendering.
    const QStringList titles{beforeTitle, afterTitle};
    const QStringList energies{energyText(40, true, false), energyText(55, true, false)};
    for (int i = 0; i < 2; ++i) {
        const MultiImagePanel *panel = window.compareFields->panels().at(i);
        for (int k = 0; k < panel->count(); ++k) {
            QCOMPARE(panel->topCaption(k), titles.at(i));
            // The pictures run left, front, right within each rendering, so indexes 1, 4 and 7 are
            // the front ones.
            if (k % 3 == 1)
                QCOMPARE(panel->bottomCaption(k), energies.at(i));
        }
    }
    QVERIFY(ui->ChakraDescriptionLabel->toPlainText().contains("Hover over each Chakra"));
    QCOMPARE(ui->EnergyHeaderLabel->text(), energyText(40, true, true));
    // The first document shows the first view offered.
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->CompareTab);
    QVERIFY(ui->actionCompare->isChecked());

    window.auraWidget->legendWidget()->setCurrentRow(1);
    QCOMPARE(window.auraWidget->selectedIndex(), 1);
    QCOMPARE(ui->EnergyHeaderLabel->text(), energyText(55, true, true));
    // Row -1 stands for no selection, and the header falls back to the bare word without a value.
    window.currentAuraLegendRowChanged(-1);
    QCOMPARE(ui->EnergyHeaderLabel->text(), QStringLiteral("Energy"));

    // Details of a sector of the shown half.
    QVERIFY(window.auraDetails);
    window.currentAuraSelectionChanged(FingerType::FINGER_2R, 1);
    QVERIFY(!window.auraDetails->fingerPanel()->isNull());
    // Sector -1 means that no sector is selected, which has to empty the panel filled just before.
    window.currentAuraSelectionChanged(FingerType::FINGER_2R, -1);
    QVERIFY(window.auraDetails->fingerPanel()->isNull());
}

void TestBAWindow::rights_data()
{
    QTest::addColumn<QStringList>("rights");
    QTest::addColumn<QStringList>("views");
    // Object name of the page that must be current. An empty name stands for no view left, in
    // which case the whole stacked widget is hidden.
    QTest::addColumn<QString>("page");
    QTest::newRow("all") << FullScanFixture::allRights()
                         << QStringList({"Compare", "Energy field", "Chakras"}) << "CompareTab";
    // Without the energy field right the Compare view goes too, as its panels show energy fields;
    // Chakras is then the first view left.
    QTest::newRow("no energy field") << QStringList({"chakras", "chakras_description"})
                                     << QStringList({"Chakras"}) << "ChakrasFieldTab";
    QTest::newRow("neither") << QStringList({"fingers"}) << QStringList() << QString();
}

void TestBAWindow::rights()
{
    QFETCH(QStringList, rights);
    QFETCH(QStringList, views);
    QFETCH(QString, page);
    // Granted before the window exists, so the rights hold both for its construction and for the
    // document it is given.
    FullScanFixture::grantRights(rights);
    BaTestOpened opened;
    QVERIFY(opened.open(baTestWrite(m_dir, "rights.vdf", BaTestHalf(), BaTestHalf())));
    Ui::BAWindow *ui = opened.window.form();
    QCOMPARE(baTestVisibleViews(opened.window), views);
    // The window is never shown, so isVisible() would be false in every row; isHidden() is true
    // only for a widget that was hidden explicitly.
    QCOMPARE(!ui->stackedWidget->isHidden(), !page.isEmpty());
    if (!page.isEmpty())
        QCOMPARE(ui->stackedWidget->currentWidget()->objectName(), page);
}

void TestBAWindow::descriptionFollowsTheHalf()
{
    BaTestOpened opened;
    QVERIFY(opened.open(baTestWrite(m_dir, "describe.vdf", BaTestHalf(), BaTestHalf())));
    BAWindow &window = opened.window;
    auto *label = window.form()->ChakraDescriptionLabel;
    const ChakraParams *after = opened.document.chakraParams(true);
    window.chakraWidget->legendWidget()->setCurrentRow(1);
    emit window.chakraWidget->mouseOverChakra(window.chakraWidget, 2);
    const QString expected = after->smallDescription(2, window.chakraWidget->onlyCenters());
    QVERIFY(!expected.isEmpty());
    // The expected text goes through a QTextEdit as well, because toHtml() returns markup that the
    // text document writes anew and that would not equal the source string.
    QCOMPARE(label->toHtml(), QTextEdit(expected).toHtml());
    emit window.chakraWidget->mouseOverChakra(window.chakraWidget, -1);
    QVERIFY(label->toPlainText().contains("Hover over each Chakra to see description"));

    // Without the right the panel is not there.
    FullScanFixture::grantRights({"efield", "chakras"});
    // A new window, since the first one was built while the chakras_description right was still
    // granted; the set above leaves it out.
    BAWindow plain;
    QVERIFY(plain.form()->ChakraDescriptionWidget->isHidden());
}

// The "after" half keeps its chakras and fingers in every row; only its energy field varies.
void TestBAWindow::missingHalf_data()
{
    QTest::addColumn<bool>("beforeField");
    QTest::addColumn<bool>("afterField");
    QTest::addColumn<bool>("beforeChakras");
    QTest::addColumn<bool>("beforeFingers");
    QTest::newRow("no before field") << false << true << true << true;
    QTest::newRow("no after field") << true << false << true << true;
    QTest::newRow("no before chakras") << true << true << false << true;
    QTest::newRow("no before fingers") << true << true << true << false;
    QTest::newRow("no field at all") << false << false << true << true;
}

// A missing part shortens the lists, so a legend row is no longer the number of a half. In the row
// "no before field", fieldHalves is {true} and row 0 stands for the "after" half.
void TestBAWindow::missingHalf()
{
    QFETCH(bool, beforeField);
    QFETCH(bool, afterField);
    QFETCH(bool, beforeChakras);
    QFETCH(bool, beforeFingers);
    BaTestHalf before;
    before.field = beforeField;
    before.chakras = beforeChakras;
    before.fingers = beforeFingers;
    BaTestHalf after;
    after.field = afterField;
    after.energy = "55";
    BaTestOpened opened;
    QVERIFY(opened.open(baTestWrite(m_dir, "half.vdf", before, after)));
    BAWindow &window = opened.window;
    Ui::BAWindow *ui = window.form();

    // Every entry and every panel stands for a half that has its values.
    QVector<bool> fieldHalves;
    if (beforeField)
        fieldHalves.append(false);
    if (afterField)
        fieldHalves.append(true);
    QCOMPARE(window.auraHalves(), fieldHalves);
    QCOMPARE(window.auraWidget->viewCount(), fieldHalves.size());
    QCOMPARE(window.compareFields->count(), fieldHalves.size());
    QCOMPARE(window.chakraHalves(),
             beforeChakras ? QVector<bool>({false, true}) : QVector<bool>({true}));
    QCOMPARE(ui->actionEnergy_field->isVisible(), !fieldHalves.isEmpty());
    QCOMPARE(ui->actionCompare->isVisible(), !fieldHalves.isEmpty());
    QVERIFY(ui->actionChakras->isVisible());
    QVERIFY(!ui->stackedWidget->isHidden());

    // Without its fingers a half's field energy is not worked out.
    const double energy = beforeField ? (beforeFingers ? 40 : 0) : 55;
    const QString header
            = fieldHalves.isEmpty() ? QStringLiteral("Energy") : energyText(energy, true, true);
    QCOMPARE(ui->EnergyHeaderLabel->text(), header);

    // Every entry maps to its own half; a half without fingers shows none.
    for (int entry = 0; entry < fieldHalves.size(); ++entry) {
        window.auraWidget->legendWidget()->setCurrentRow(entry);
        window.currentAuraSelectionChanged(FingerType::FINGER_1R, 0);
        const bool hasFingers = fieldHalves.at(entry) || beforeFingers;
        QCOMPARE(!window.auraDetails->fingerPanel()->isNull(), hasFingers);
    }
    // No finger has the number 42; the panel has to be emptied and not keep the finger shown last.
    window.currentAuraSelectionChanged(FingerType::Type(42), 0);
    QVERIFY(window.auraDetails->fingerPanel()->isNull());

    window.chakraWidget->legendWidget()->setCurrentRow(0);
    emit window.chakraWidget->mouseOverChakra(window.chakraWidget, 1);
    // chakraParams() takes true for the "after" half, which is row 0 exactly when the "before"
    // half has no chakras.
    const ChakraParams *shown = opened.document.chakraParams(!beforeChakras);
    QCOMPARE(window.form()->ChakraDescriptionLabel->toHtml(),
             QTextEdit(shown->smallDescription(1, window.chakraWidget->onlyCenters())).toHtml());
}

// Loads new files into the same DataFile and hands it to the same window again. The chosen page
// survives the change, while the balanced display goes back to off.
void TestBAWindow::keepsTheCheckedView()
{
    DataFile document;
    BAWindow window;
    QVERIFY(document.load(baTestWrite(m_dir, "first.vdf", BaTestHalf(), BaTestHalf())));
    QVERIFY(window.setDataFile(&document));
    window.form()->actionChakras->trigger();
    window.form()->BalancedChakrasButton->setChecked(true);
    QVERIFY(document.load(baTestWrite(m_dir, "second.vdf", BaTestHalf(), BaTestHalf())));
    QVERIFY(window.setDataFile(&document));
    QCOMPARE(window.form()->stackedWidget->currentWidget(), window.form()->ChakrasFieldTab);
    QVERIFY(!window.form()->BalancedChakrasButton->isChecked());
    // Two and not four: the panels of the first document are gone.
    QCOMPARE(window.compareFields->count(), 2);

    // A document whose views all go leaves the first visible one.
    BaTestHalf bare;
    // Chakras is the current view here, so a document without chakras forces the window to choose
    // another one.
    bare.chakras = false;
    QVERIFY(document.load(baTestWrite(m_dir, "third.vdf", bare, bare)));
    QVERIFY(window.setDataFile(&document));
    QCOMPARE(window.form()->stackedWidget->currentWidget(), window.form()->CompareTab);
}

void TestBAWindow::savesPictures()
{
    BaTestOpened opened;
    const QString path = baTestWrite(m_dir, "save.vdf", BaTestHalf(), BaTestHalf());
    QVERIFY(opened.open(path));
    // The names give the scan's time, its "before" half's, not the header's.
    opened.document.setCreated(QDateTime(QDate(2024, 3, 5), QTime(14, 7), Qt::LocalTime));
    const QString stamp = QDateTime::fromString(QLatin1String(baTestBeforeTime), Qt::ISODate)
                                  .toLocalTime()
                                  .toString(QStringLiteral("yyyy-MM-dd hh_mm"));
    Ui::BAWindow *ui = opened.window.form();

    struct Case
    {
        QToolButton *button;
        QString title;
        // What the dialog must propose; the answer saves under the name in "file" instead.
        QString suggested;
        QString file;
    };
    // Only the Compare picture is named by the current time; the other two carry the time of the
    // scan.
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh_mm"));
    const QList<Case> cases{{ui->EnergyFieldSaveAsPictureButton, "Save energy field",
                             stamp + " (energy field).png", "field.png"},
                            {ui->ChakraSaveAsPictureButton, "Save as picture",
                             stamp + " (chakras).png", "chakras.png"},
                            {ui->CompareSaveAsPictureButton, "Save as picture",
                             "Compare fields " + now + ".png", "compare.png"}};
    for (const Case &c : cases) {
        FileDialogSeen seen;
        const QString target = m_dir.filePath(c.file);
        // Prepared before the click, because the click does not return until the modal dialog has
        // been closed.
        answerFileDialog(target, &seen);
        c.button->click();
        QCOMPARE(seen.title, c.title);
        // A name of this minute may be made in the next one.
        const QString later
                = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh_mm"));
        const QString proposed = QFileInfo(seen.selectedFiles.value(0)).fileName();
        // If the minute turned between taking "now" and the click, 14_07 in the expected name is
        // replaced by 14_08. Names without the current time are compared as they are.
        if (proposed != c.suggested && c.suggested.contains(now))
            QCOMPARE(proposed, QString(c.suggested).replace(now, later));
        else
            QCOMPARE(proposed, c.suggested);
        QImage picture(target);
        QVERIFY2(!picture.isNull(), qPrintable(c.file));
        QVERIFY(picture.width() > 100 && picture.height() > 100);
    }
    // Cancelled: nothing written.
    answerFileDialog(QString());
    ui->ChakraSaveAsPictureButton->click();
}

void TestBAWindow::unwritablePicturesReported_data()
{
    QTest::addColumn<int>("failedWrite");
    // Object name of the button, which the test looks up with findChild().
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    for (const int kind : {int(FailedWrite::ReadOnlyFolder), int(FailedWrite::FullDevice)}) {
        const QString where = kind == int(FailedWrite::FullDevice) ? "full device" : "read-only";
        QTest::newRow(qPrintable("energy field, " + where))
                << kind << "EnergyFieldSaveAsPictureButton"
                << "Save energy field";
        QTest::newRow(qPrintable("chakras, " + where)) << kind << "ChakraSaveAsPictureButton"
                                                       << "Save as picture";
        QTest::newRow(qPrintable("compare, " + where)) << kind << "CompareSaveAsPictureButton"
                                                       << "Save as picture";
    }
}

void TestBAWindow::unwritablePicturesReported()
{
    QFETCH(int, failedWrite);
    QFETCH(QString, button);
    QFETCH(QString, caption);
    BaTestOpened opened;
    QVERIFY(opened.open(baTestWrite(m_dir, "unwritable.vdf", BaTestHalf(), BaTestHalf())));
    auto *save = opened.window.findChild<QToolButton *>(button);
    QVERIFY(save);
    // The leading :: is needed because the fetched variable of the same name hides the function.
    // The row's tag is part of the folder name, so the rows do not share a folder.
    const FailedWriteOutcome outcome
            = ::failedWrite(FailedWrite(failedWrite),
                            m_dir.filePath(QStringLiteral("out_") + QTest::currentDataTag()),
                            QStringLiteral("picture.png"), [save](const QString &path) {
                                answerFileDialog(path);
                                save->click();
                            });
    QVERIFY(outcome.refused);
    // The message reads as the box's title, a slash and its text, so the start checks the title
    // too.
    QVERIFY2(outcome.message.startsWith(caption + QStringLiteral("/The file ")),
             qPrintable(outcome.message));
    QVERIFY(outcome.leftAlone);
}

void TestBAWindow::rendersInBothThemes()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    // With the automatic choice off, the setDark() calls below decide the theme.
    ThemeManager::instance()->setAuto(false);
    BaTestHalf after;
    after.energy = "55";
    const QString path = baTestWrite(m_dir, "look.vdf", BaTestHalf(), after);
    for (const bool dark : {false, true}) {
        ThemeManager::instance()->setDark(dark);
        const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
        ViewExpWidget viewer;
        viewer.resize(1200, 760);
        QVERIFY(viewer.openExperiment(path, {}, -1, QString()));
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        auto *window = qobject_cast<BAWindow *>(viewer.currentWindow());
        QVERIFY(window);
        QVERIFY(window->toolBar()->isVisible());
        for (QAction *action : window->viewActions->actions()) {
            action->trigger();
            // Lets the page change and its repaint happen before the texts are examined.
            QCoreApplication::processEvents();
            // Every text of the window stands out from what it is drawn on.
            {
                const QStringList unreadable = TestSupport::Contrast::unreadableTexts(&viewer);
                QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
            }
            baTestSaveShot(&viewer, "bawindow_" + action->text().replace(' ', '_') + "_" + theme);
        }
        // Each picture has room on its page.
        QVERIFY(window->auraWidget->height() > 200);
        QVERIFY(window->chakraWidget->height() > 200);
        QVERIFY(window->compareFields->panels().value(0)->height() > 200);
    }
    // The theme manager is shared by the process, so the tests that follow start light again.
    ThemeManager::instance()->setDark(false);
}

void TestBAWindow::titleGivesTheScanTime()
{
    // The experiment list dates a before/after scan by its start, the
    // "before" half; the document's header carries the "after" half's time.
    // The full view's title and the proposed file name give the list's time.
    const QString path = baTestWrite(m_dir, "titled.vdf", BaTestHalf(), BaTestHalf());
    const QString before = QDateTime::fromString(QLatin1String(baTestBeforeTime), Qt::ISODate)
                                   .toLocalTime()
                                   .toString(QStringLiteral("yyyy-MM-dd hh_mm"));
    const QString after = QDateTime::fromString(QStringLiteral("2021-03-03T09:05:00Z"), Qt::ISODate)
                                  .toLocalTime()
                                  .toString(QStringLiteral("yyyy-MM-dd hh_mm"));
    ViewExpWidget viewer;
    QVERIFY(viewer.openExperiment(path, {}, -1, QString()));
    auto *window = qobject_cast<BAWindow *>(viewer.currentWindow());
    QVERIFY(window);
    QCOMPARE(
            viewer.dataFile()->created().toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh_mm")),
            after);
    QCOMPARE(viewer.dataFile()->scanTime(),
             QDateTime::fromString(QLatin1String(baTestBeforeTime), Qt::ISODate));
    QVERIFY(viewer.dataFile()->defaultSaveFileName(QStringLiteral("vdf")).startsWith(before));
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    viewer.on_FullViewButton_clicked();
    QVERIFY(viewer.isFullView());
    QStringList titles;
    // The tool bar may hold other labels; the title is the one whose "class" property is
    // "headline", and there must be exactly one.
    for (QLabel *label : window->toolBar()->findChildren<QLabel *>())
        if (label->property("class").toString() == QLatin1String("headline"))
            titles << label->text();
    QCOMPARE(titles.size(), 1);
    // The title reads the time as a time, not in the file name's form.
    const auto shown = [](const QString &fileForm) {
        return QDateTime::fromString(fileForm, QStringLiteral("yyyy-MM-dd hh_mm"))
                .toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    };
    QCOMPARE(titles.first().trimmed(), shown(before));
    QVERIFY2(!titles.first().contains(shown(after)), qPrintable(titles.first()));
    viewer.on_FullViewButton_clicked();
    // The halves keep their own times.
    QCOMPARE(baTestLegendRows(window->auraWidget->legendWidget()).value(1),
             QStringLiteral("After - ") + baTestDate("2021-03-03T09:05:00Z"));
}

// Supplies the program's main function. The moc file is included after it because the class with
// Q_OBJECT is declared in a source file and not in a header.
VELMORA_TEST_MAIN(TestBAWindow)
#include "tst_bawindow.moc"
