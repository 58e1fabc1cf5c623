/*
 * Drives the conclusions action of an EnergyWindow from the options dialog to the finished editor
 * and checks the resulting text document. A test loads a scan file written to a temporary folder,
 * sets it on a window, queues the answer to the options dialog, and only then triggers the action,
 * because the trigger blocks in that dialog and returns when the report is built or dropped. The
 * results are then read from the window's EditDocumentWindow children: their plain text, their
 * image resources and their number. Rights and configuration live in shared singletons, so init()
 * resets them ahead of each test.
 */
#include "tests/support/testmain.h"
#include "tests/windows/reportpagetexts.h"

#include "app/appconfig.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/userdata.h"
#include "display/chakrawidget.h"
#include "display/diagramwidget.h"
#include "document/datafile.h"
#include "pictures/teethwidget.h"
#include "pictures/vertebraswidget.h"
#include "reports/balancewidget.h"
#include "reports/fullreportoptionsdialog.h"
#include "reports/report.h"
#include "tests/app/modaldialog.h"
#include "tests/windows/fullscanfixture.h"
#include "tests/windows/reportprogresswatch.h"
#include "ui_energywindow.h"
#include "widgets/exttextedit.h"
#include "widgets/itemorderlist.h"
#include "windows/detail/editdocumentwindow.h"
#include "windows/viewer/energywindow.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTranslator>

namespace {

using FullScanFixture::Options;

// Keeps a loaded scan together with the folder its file lies in. Tests create it ahead of the
// window that gets its address, so the window is destroyed first and does not outlive the DataFile
// it was given.
struct EnergyReportDocument
{
    explicit EnergyReportDocument(const Options &options = Options())
    {
        // The result is kept rather than checked here, since a failing QVERIFY would only leave
        // the constructor and the test would run on.
        loaded = file.load(FullScanFixture::write(dir, QStringLiteral("report.vdf"), options));
    }
    // Declared ahead of the file, so the folder is removed last, after the DataFile read from it
    // is gone.
    QTemporaryDir dir;
    DataFile file;
    bool loaded = false;
};

// Answers the report options: the named modules checked (every module for
// an empty list), then OK; or closes the dialog without OK. The offered
// module ids land in offered.
void energyReportAnswerOptions(const QStringList &modules, bool ok, QStringList *offered)
{
    // The lambda runs later, when the dialog is on screen, and this function has returned by then.
    // Hence the capture by value. The list behind offered is reached by pointer and must live
    // until the trigger has returned.
    whenModalShown<FullReportOptionsDialog>([=](FullReportOptionsDialog *dialog) {
        auto *list = dialog->findChild<ItemOrderList *>(QStringLiteral("ItemList"));
        ItemOrderList::Order order = list->currentOrder();
        for (auto &row : order) {
            // Collected whether or not the module gets checked, so the caller sees the whole offer
            // in the order the dialog lists it.
            if (offered)
                offered->append(row.first);
            // With {"about"} only that row becomes true and the others are cleared. With an empty
            // list every row becomes true, whatever was stored before.
            row.second = modules.isEmpty() || modules.contains(row.first);
        }
        // currentOrder() is held in a local here, so the changed checks take effect only when they
        // are handed back, which has to come before either button is used.
        list->restoreOrder(order);
        if (!ok) {
            dialog->reject();
            return;
        }
        dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                ->button(QDialogButtonBox::Ok)
                ->click();
    });
}

// Each editor is its own window on screen but still an object child of the energy window, which is
// how it is found here. A deleted editor drops out of the next call.
QList<EditDocumentWindow *> energyReportEditors(EnergyWindow &window)
{
    return window.findChildren<EditDocumentWindow *>();
}

// Reads a picture out of the editor's document by the name the text refers to it with. A name
// without an image resource gives a null QImage, which the tests use as proof that a module left
// no picture.
QImage energyReportImage(EditDocumentWindow *editor, const QString &name)
{
    const QVariant resource
            = editor->editor()->document()->resource(QTextDocument::ImageResource, QUrl(name));
    // The stored type is compared as well, because canConvert() alone can also accept a variant
    // that holds a QImage. Such a variant is returned directly below instead of going through a
    // pixmap.
    if (resource.canConvert<QPixmap>() && resource.userType() == QMetaType::QPixmap)
        return resource.value<QPixmap>().toImage();
    return resource.value<QImage>();
}

} // namespace

// Qt Test calls initTestCase() once and init() before each test function, and again for each data
// row. A slot ending in _data supplies the rows for the slot of the same name without that ending.
class TestEnergyWindowReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void everyModule();
    void onlyAbout();
    void closedWithoutOk();
    void progressAndCancel_data();
    void progressAndCancel();
    void chakraFlags_data();
    void chakraFlags();
    void biorhythmsWithoutBirthday();
    void accountNamesAreText();
    void noPageForADisclaimerEnd_data();
    void noPageForADisclaimerEnd();
};

void TestEnergyWindowReport::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
    ContentSourceManager::init();
}

void TestEnergyWindowReport::init()
{
    // Granted anew each time because accountNamesAreText() loads its own set of account functions,
    // which would otherwise still be in force for the tests that run after it.
    FullScanFixture::grantRights(FullScanFixture::allRights());
    AppConfig *config = AppConfig::instance();
    // Without these keys the windows start from their defaults. The module order compared in
    // everyModule() and the chakra mode expected in chakraFlags() both depend on no stored value
    // being left over.
    for (const char *key : {"viewFullScan/tabs", "fullreport/tabs", "chakrawidget/simpleview",
                            "chakrawidget/onlyCenters"})
        config->remove(QLatin1String(key));
}

void TestEnergyWindowReport::noPageForADisclaimerEnd_data()
{
    QTest::addColumn<QString>("code");
    // The empty code stands for the untranslated English texts. It cannot serve as a readable row
    // name, so that row is called "en".
    for (const char *code : {"", "de", "ru", "ar", "ko"})
        QTest::newRow(*code ? code : "en") << QString::fromLatin1(code);
}

// Builds the full report in one language and looks for badly broken pages. Text lengths differ
// between languages, so a page break that works in one can leave a stray remainder in another.
void TestEnergyWindowReport::noPageForADisclaimerEnd()
{
    QFETCH(QString, code);
    QTranslator translator;
    // The translator goes in before the window is built, since the texts of a form are set during
    // its construction.
    if (!code.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(":/lang/velmora_%1.qm").arg(code)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    // Runs on an early return from a failed check too, so one language cannot leak into the next
    // row. For English nothing was installed and the removal has no effect.
    const auto restore
            = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    EnergyReportDocument document;
    QVERIFY(document.loaded);
    EnergyWindow window;
    window.resize(1200, 800);
    window.setDataFile(&document.file);
    energyReportAnswerOptions({}, true, nullptr);
    window.form()->actionConclusions->trigger();
    const QList<EditDocumentWindow *> editors = energyReportEditors(window);
    QCOMPARE(editors.size(), 1);
    QTextDocument *text = editors.first()->editor()->document();
    // A report that is nearly empty would have no lone pages either and would pass the check below
    // without proving anything.
    QVERIFY(ReportPageTexts::pageTexts(text).size() > 10);
    // Nor one that holds only a few rows left over from the page before, or
    // a table's last row.
    const QStringList lone = ReportPageTexts::lonePages(text, ReportPageTexts::pageTexts(text))
                             + ReportPageTexts::remainderPages(text)
                             + ReportPageTexts::loneLastRows(text);
    // The findings of the three searches are joined into one list, so a failure prints all of
    // them, one to a line.
    QVERIFY2(lone.isEmpty(), qPrintable(lone.join(QLatin1Char('\n'))));
    qDeleteAll(editors);
}

// Builds the report with every module checked after putting several views into states that differ
// from their defaults. It then checks the document's pictures and text, and finally that rendering
// has put each of those states back.
void TestEnergyWindowReport::everyModule()
{
    EnergyReportDocument document;
    QVERIFY(document.loaded);
    EnergyWindow window;
    window.resize(1200, 800);
    window.setDataFile(&document.file);
    Ui::EnergyWindow *ui = window.form();
    QVERIFY(ui->actionConclusions->isEnabled());
    QVERIFY(ui->actionConclusions->isVisible());
    // View states the rendering must not change.
    window.areaDiagram()->setShowParams(true);
    ui->ShowHealthStatusButton->click();
    window.vertebrasWidget()->setSelectedArea(2);
    window.clickedOnVertebrasNote(2);
    window.teethWidget()->selectNote(0);
    // Remembered after the note is selected, to be compared with the label once the report is
    // done.
    const QString toothText = ui->TeethLabel->text();
    // The balance page shows one system; the document all of them.
    window.balanceWidget()->systemBox()->setCurrentIndex(3);
    const QString allLegend = window.balanceWidget()->legendText(true);
    // Makes sure the page's own legend really is a different text. If both were equal, finding the
    // full legend in the document later would not show that the report rendered all systems.
    QVERIFY(window.balanceWidget()->legendLabel()->text() != allLegend);

    QStringList offered;
    energyReportAnswerOptions({}, true, &offered);
    ui->actionConclusions->trigger();
    // Order counts here as well as content. The list is already filled at this point, because the
    // trigger returns only after the dialog has been answered.
    QCOMPARE(offered,
             QStringList({"about", "lifestyle", "efield", "analysis", "areadiagram",
                          "energydiagram", "energybalance", "chakras", "chakrasdescr", "doshas",
                          "vertebra", "teeth", "enneagram", "biorhythms", "yinyang", "organs"}));
    const QList<EditDocumentWindow *> editors = energyReportEditors(window);
    QCOMPARE(editors.size(), 1);
    EditDocumentWindow *editor = editors.first();
    QVERIFY(editor->isWindow());
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->reportName(), QStringLiteral("energyfullreport"));
    // Only the shape of the date and time is fixed, with an underscore between hours and minutes.
    // The person's name and the ending have to match exactly.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d_\\d\\d - Anna Berg "
                                               "\\(Conclusions\\)$"))
                     .match(editor->title())
                     .hasMatch(),
             qPrintable(editor->title()));

    // The pictures at two or three times the size the page shows them.
    const struct
    {
        const char *name;
        QSize size;
    } pictures[] = {
            {"aura.png", QSize(1620, 1080)},       {"chakras.png", QSize(1620, 1080)},
            {"diagram.png", QSize(1080, 480)},     {"diagrami.png", QSize(1080, 480)},
            {"vertebrae.png", QSize(660, 1440)},   {"teeth.png", QSize(660, 1440)},
            {"enneagram.png", QSize(1500, 1500)},  {"orgbalance.png", QSize(1620, 1380)},
            {"biorhythms.png", QSize(1620, 1080)},
    };
    for (const auto &picture : pictures) {
        const QImage image = energyReportImage(editor, QLatin1String(picture.name));
        QVERIFY2(!image.isNull(), picture.name);
        QCOMPARE(image.size(), picture.size);
    }
    // Only the width is fixed for these two; for the height it is enough that something was drawn.
    for (const char *name : {"params.png", "doshas.png"}) {
        const QImage image = energyReportImage(editor, QLatin1String(name));
        QCOMPARE(image.width(), 1620);
        QVERIFY(image.height() > 0);
    }
    QCOMPARE(energyReportImage(editor, QStringLiteral("logo.png")).size(), QSize(500, 150));
    QVERIFY(!energyReportImage(editor, QStringLiteral("meridian0.png")).isNull());
    QVERIFY(!energyReportImage(editor, QStringLiteral("meridian11.png")).isNull());
    // Twelve meridian pictures are numbered from 0, so 11 is the last one and 12 must be missing.
    QVERIFY(energyReportImage(editor, QStringLiteral("meridian12.png")).isNull());
    // The sphere icons, at least as large as asked for (the icon cache keeps
    // whole powers of two).
    for (int sphere = 1; sphere <= 6; ++sphere) {
        const QImage icon
                = energyReportImage(editor, QStringLiteral("lifestyle_%1.png").arg(sphere));
        // A lower bound and not an exact size: a request for 160 pixels may be served by the 256
        // pixel icon, the next power of two.
        QVERIFY(icon.width() >= 160);
        QCOMPARE(icon.width(), icon.height());
    }
    // The spheres count from 1, unlike the meridians, so there is no picture numbered 0.
    QVERIFY(energyReportImage(editor, QStringLiteral("lifestyle_0.png")).isNull());

    // The document's legend names every organ of the all-systems chart.
    const QString text = editor->editor()->toPlainText();
    // Both sides have their white space collapsed, so line breaks and spacing in the document
    // cannot hide a match.
    QVERIFY2(text.simplified().contains(allLegend.simplified()), qPrintable(allLegend));
    QVERIFY(text.contains(QStringLiteral("Chakras")));

    // The view states are back.
    QVERIFY(window.areaDiagram()->showParams());
    QVERIFY(ui->ShowHealthStatusButton->isChecked());
    QCOMPARE(window.vertebrasWidget()->selectedAreaIndex(), 2);
    QCOMPARE(window.teethWidget()->selectedNoteUid(), 0);
    QCOMPARE(ui->TeethLabel->text(), toothText);
    // This is the system at index 3, chosen in the box before the report was built.
    QCOMPARE(window.balanceWidget()->currentSystemName(), QStringLiteral("Respiratory system"));

    // Each trigger opens another editor.
    energyReportAnswerOptions({}, true, nullptr);
    // The first editor has not been deleted yet, so two are expected. The options dialog opens
    // again for this trigger and needed an answer of its own.
    ui->actionConclusions->trigger();
    QCOMPARE(energyReportEditors(window).size(), 2);
    qDeleteAll(energyReportEditors(window));
}

// Checks the other side of the module choice: with a single module checked, the logo is there, but
// no picture of the other modules and no dosha text gets into the document.
void TestEnergyWindowReport::onlyAbout()
{
    EnergyReportDocument document;
    EnergyWindow window;
    window.setDataFile(&document.file);
    energyReportAnswerOptions({QStringLiteral("about")}, true, nullptr);
    window.form()->actionConclusions->trigger();
    const QList<EditDocumentWindow *> editors = energyReportEditors(window);
    QCOMPARE(editors.size(), 1);
    EditDocumentWindow *editor = editors.first();
    QVERIFY(!energyReportImage(editor, QStringLiteral("logo.png")).isNull());
    for (const char *name : {"aura.png", "chakras.png", "diagram.png", "params.png", "teeth.png",
                             "orgbalance.png", "meridian0.png", "lifestyle_1.png"})
        QVERIFY2(energyReportImage(editor, QLatin1String(name)).isNull(), name);
    QVERIFY(!editor->editor()->toPlainText().contains(QStringLiteral("Doshas")));
    delete editor;
}

void TestEnergyWindowReport::closedWithoutOk()
{
    EnergyReportDocument document;
    EnergyWindow window;
    window.setDataFile(&document.file);
    window.areaDiagram()->setShowParams(true);
    // Every module is checked before the dialog is rejected, so the missing editor is due to the
    // rejection and not to an empty choice.
    energyReportAnswerOptions({}, false, nullptr);
    window.form()->actionConclusions->trigger();
    QVERIFY(energyReportEditors(window).isEmpty());
    QVERIFY(window.areaDiagram()->showParams());
    // Neither the report nor the dialog stays behind.
    QVERIFY(window.findChildren<FullReportOptionsDialog *>().isEmpty());
    QVERIFY(window.findChildren<Report *>().isEmpty());
}

void TestEnergyWindowReport::progressAndCancel_data()
{
    QTest::addColumn<int>("cancelAt");
    // A negative step means that the watch never cancels. The other values are the progress step
    // at which it does.
    QTest::newRow("runs to the editor") << -1;
    QTest::newRow("cancelled at the first picture") << 1;
    QTest::newRow("cancelled after the text") << 14;
}

void TestEnergyWindowReport::progressAndCancel()
{
    // Building the report shows its progress once the options are gone, and
    // Cancel drops the report: no editor, the views as they were.
    QFETCH(int, cancelAt);
    EnergyReportDocument document;
    EnergyWindow window;
    window.resize(1200, 800);
    window.setDataFile(&document.file);
    window.areaDiagram()->setShowParams(true);
    energyReportAnswerOptions({}, true, nullptr);
    // Set up ahead of the trigger, because the whole build, with its progress dialog, runs inside
    // that one call.
    ReportProgressWatch watch(cancelAt);
    window.form()->actionConclusions->trigger();
    QVERIFY(watch.shown);
    QCOMPARE(watch.label, QStringLiteral("Building the report..."));
    QCOMPARE(watch.title, window.form()->actionConclusions->text());
    QVERIFY(watch.optionsGone);
    // Holds for a cancelled run too: the number of steps is known when the progress appears and
    // depends on the chosen modules, not on how far the build gets.
    QCOMPARE(watch.maximum, 15);
    QCOMPARE(watch.cancelled, cancelAt >= 0);
    QCOMPARE(energyReportEditors(window).size(), cancelAt < 0 ? 1 : 0);
    // An uninterrupted run must be seen at step 14 of 15 or beyond. A cancelled one must stop
    // exactly where it was cancelled: for cancelAt 1 the highest step seen is 1, with no step
    // after it.
    if (cancelAt < 0)
        QVERIFY(watch.highest >= 14);
    else
        QCOMPARE(watch.highest, cancelAt);
    QVERIFY(window.areaDiagram()->showParams());
    // The progress, the options and, after a cancel, the report are gone.
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QProgressDialog *>(widget) || !widget->isVisible());
    QVERIFY(window.findChildren<FullReportOptionsDialog *>().isEmpty());
    if (cancelAt >= 0)
        QVERIFY(window.findChildren<Report *>().isEmpty());
    qDeleteAll(energyReportEditors(window));
}

void TestEnergyWindowReport::chakraFlags_data()
{
    QTest::addColumn<bool>("centers");
    QTest::addColumn<bool>("descriptions");
    QTest::newRow("chakras with descriptions") << false << true;
    QTest::newRow("centers with descriptions") << true << true;
    QTest::newRow("chakras only") << false << false;
}

// Crosses the chakra mode of the window with the descriptions module. With centers on and
// descriptions asked for, the header reads "Nervous centers" and the normal chakra text must be
// missing although its module was checked.
void TestEnergyWindowReport::chakraFlags()
{
    QFETCH(bool, centers);
    QFETCH(bool, descriptions);
    EnergyReportDocument document;
    EnergyWindow window;
    window.setDataFile(&document.file);
    // The mode is taken from the window and not from the options dialog, so the button has to be
    // clicked before the report is triggered.
    if (centers)
        window.form()->ChakraOnlyCentersButton->click();
    QStringList modules{QStringLiteral("chakras")};
    if (descriptions)
        modules.append(QStringLiteral("chakrasdescr"));
    energyReportAnswerOptions(modules, true, nullptr);
    window.form()->actionConclusions->trigger();
    QCOMPARE(energyReportEditors(window).size(), 1);
    EditDocumentWindow *editor = energyReportEditors(window).first();
    const QString text = editor->editor()->toPlainText();
    // The normal chakra text comes only with the descriptions, in the normal
    // mode; the header follows the mode.
    QCOMPARE(text.contains(QStringLiteral("The seven chakras are the main energy centres")),
             descriptions && !centers);
    QVERIFY(text.contains(centers ? QStringLiteral("Nervous centers") : QStringLiteral("Chakras")));
    delete editor;
}

void TestEnergyWindowReport::biorhythmsWithoutBirthday()
{
    Options options;
    options.birthday = "";
    EnergyReportDocument document(options);
    EnergyWindow window;
    window.setDataFile(&document.file);
    // The biorhythms module is checked on purpose: the missing picture then follows from the empty
    // birthday and not from the module being left out. The report itself still opens in an editor.
    energyReportAnswerOptions({QStringLiteral("about"), QStringLiteral("biorhythms")}, true,
                              nullptr);
    window.form()->actionConclusions->trigger();
    QCOMPARE(energyReportEditors(window).size(), 1);
    EditDocumentWindow *editor = energyReportEditors(window).first();
    QVERIFY(energyReportImage(editor, QStringLiteral("biorhythms.png")).isNull());
    delete editor;
}

void TestEnergyWindowReport::accountNamesAreText()
{
    // View names of the account that read as markup.
    QJsonObject view{{QStringLiteral("analysis_name"), QStringLiteral("Stress <i>index</i> & co")},
                     {QStringLiteral("analysis_header"), QStringLiteral("Scan Analysis")},
                     {QStringLiteral("vertebras_name"), QStringLiteral("<b>Spine</b>")}};
    // The rights go into the same object as the names, so one call loads both and the modules stay
    // available under their changed names.
    for (const QString &right : FullScanFixture::allRights())
        view.insert(right, true);
    UserData::instance()->loadFunctions(QJsonObject{
            {QStringLiteral("functions"), QJsonObject{{QStringLiteral("view"), view}}}});
    EnergyReportDocument document;
    EnergyWindow window;
    window.setDataFile(&document.file);
    energyReportAnswerOptions({QStringLiteral("analysis"), QStringLiteral("vertebra")}, true,
                              nullptr);
    window.form()->actionConclusions->trigger();
    QCOMPARE(energyReportEditors(window).size(), 1);
    EditDocumentWindow *editor = energyReportEditors(window).first();
    // The names are read as they were written, not as markup.
    const QString text = editor->editor()->toPlainText();
    // toPlainText() drops real markup. Had the name been inserted as HTML, the tags would be gone
    // and only "Stress index & co" would remain, so finding them literally proves the name was
    // escaped.
    QVERIFY2(text.contains(QStringLiteral("Stress <i>index</i> & co")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("<b>Spine</b>")));
    delete editor;
}

VELMORA_TEST_MAIN(TestEnergyWindowReport)
#include "tst_energywindowreport.moc"
