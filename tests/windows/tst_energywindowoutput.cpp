/*
 * Presses the energy window's buttons and menu actions for pictures, sharing, PDF, table export
 * and music, then inspects what reaches the disk, the dialogs and the message boxes. A click that
 * opens a modal dialog does not return until the dialog closes, so a test first arms an answer
 * with answerFileDialog() or whenModalShown(), then clicks, and reads the recorded title, text or
 * path afterwards. Tests share one temporary folder as well as the application-wide configuration
 * and rights, which init() resets before each run. Failing disks are played by failedWrite() and
 * FileSizeLimit.
 */
#include "tests/support/cataloguelanguage.h"
#include "tests/support/testmain.h"
#include "tests/support/toolrun.h"

#include "app/appconfig.h"
#include "app/custommessageform.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "audio/chakramusic.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/sharebutton.h"
#include "display/aurawidget.h"
#include "display/chakrawidget.h"
#include "display/diagramwidget.h"
#include "display/sebcontainerwidget.h"
#include "document/datafile.h"
#include "reports/balancewidget.h"
#include "tests/app/modaldialog.h"
#include "tests/support/failedwrite.h"
#include "tests/windows/fullscanfixture.h"
#include "ui_energywindow.h"
#include "widgets/exttextbrowser.h"
#include "windows/detail/paramsexportdialog.h"
#include "windows/viewer/energywindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QTreeView>

namespace {

using FullScanFixture::Options;

// A scan written to a temporary folder and loaded from there. Tests that use a window declare this
// object first: the window is handed a pointer to file, and locals are destroyed in reverse order,
// so the window goes before the data it points to.
struct EnergyOutputDocument
{
    explicit EnergyOutputDocument(const Options &options = Options())
    {
        const QString path = FullScanFixture::write(dir, QStringLiteral("scan.vdf"), options);
        // QVERIFY would only return from this constructor, so the result is kept for the test to
        // check.
        loaded = file.load(path);
    }
    // Declared before file, so the folder exists first and is removed last.
    QTemporaryDir dir;
    DataFile file;
    bool loaded = false;
};

// The number of distinct colours of the picture, up to limit: a picture that
// shows something has more than one.
int energyOutputColors(const QImage &image, int limit = 16)
{
    QSet<QRgb> colors;
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    // Every third pixel in both directions is enough to tell a drawing from a blank: 1800 x 900
    // means 600 x 300 reads instead of 1.6 million. A null image has no rows and gives 0.
    for (int y = 0; y < rgb.height(); y += 3) {
        for (int x = 0; x < rgb.width(); x += 3) {
            colors.insert(rgb.pixel(x, y));
            // Stops as soon as the answer is known. The callers ask for more than 2 colours, so a
            // rich picture is left after its sixteenth colour.
            if (colors.size() >= limit)
                return limit;
        }
    }
    return colors.size();
}

// Clicks the button; the file dialog is answered with path and what it
// showed lands in seen.
void energyOutputClick(EnergyWindow &window, const char *button, const QString &path,
                       FileDialogSeen *seen)
{
    // Armed before the click, which blocks while the file dialog is open. Callers pass an empty
    // path to cancel the dialog, and a null seen when they do not care what it showed.
    answerFileDialog(path, seen);
    auto *tool = window.findChild<QToolButton *>(QLatin1String(button));
    // A failed check returns from this helper only; the calling test is marked as failed but
    // carries on after the call.
    QVERIFY2(tool, button);
    QVERIFY(tool->isEnabled());
    // The button's page is the one shown, as when the user presses it.
    QStackedWidget *pages = window.form()->stackedWidget;
    // Climbs from the button to the ancestor whose parent is the stacked widget: that one is the
    // page. A button outside the stack ends the climb at null, and the page shown is then left
    // alone.
    QWidget *page = tool;
    while (page && page->parentWidget() != pages)
        page = page->parentWidget();
    if (page)
        pages->setCurrentWidget(page);
    tool->click();
}

// Answers the next folder chooser with the folder.
void energyOutputAnswerFolder(const QString &folder, QString *title)
{
    // The answer runs later, from the dialog's event loop, so the folder is captured by value. The
    // title is written through the caller's pointer, which has to stay valid until the dialog has
    // been answered.
    whenModalShown<QDialog>([folder, title](QDialog *dialog) {
        if (title)
            *title = dialog->windowTitle();
        auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("DirTreeView"));
        auto *model = qobject_cast<QFileSystemModel *>(tree->model());
        // The folder is chosen by making its row current in the tree, before OK closes the dialog.
        // The model turns the path into the row, so the folder has to exist.
        tree->setCurrentIndex(model->index(folder));
        auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        box->button(QDialogButtonBox::Ok)->click();
    });
}

// Catches the next message box: its text, then closes it.
QTimer *energyOutputCatchMessage(QString *text)
{
    // The timer is returned for callers that expect no box or cannot be sure of one: they delete
    // it once the action is over, so that it does not close a box that belongs to a later step.
    // The text has to outlive the timer.
    return whenModalShown<QMessageBox>([text](QMessageBox *box) {
        *text = box->text();
        box->accept();
    });
}

// Plain files in name order. Folders and hidden files are left out, which the tests use: a folder
// standing in a picture's place is not counted, and a list to compare with has to be sorted.
QStringList energyOutputFiles(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// What the export dialog offered; then OK (or Cancel).
struct EnergyOutputExportSeen
{
    // Object names of the check boxes on offer, sorted.
    QStringList visible;
    QString chakrasText;
    // Tells a dialog that never came from one that offered nothing.
    bool shown = false;
};

// Arms the answer to the export options. The results are written while the dialog is open, so seen
// has to live until the triggering action returns.
void energyOutputAnswerExport(bool ok, EnergyOutputExportSeen *seen)
{
    whenModalShown<ParamsExportDialog>([ok, seen](ParamsExportDialog *dialog) {
        seen->shown = true;
        for (QCheckBox *box : dialog->findChildren<QCheckBox *>()) {
            // Asks whether the box would show inside the dialog, whatever the state of the dialog
            // itself on the screen; a box hidden by the window's conditions fails this. The names
            // are appended, so a seen used for two dialogs holds the names of both.
            if (box->isVisibleTo(dialog))
                seen->visible.append(box->objectName());
        }
        // findChildren() follows the object tree, not the alphabet; sorting makes the list
        // comparable with the expected one and independent of the dialog's layout.
        seen->visible.sort();
        if (auto *chakras = dialog->findChild<QCheckBox *>(QStringLiteral("ChakrasCheck")))
            seen->chakrasText = chakras->text();
        auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        // Rejecting the dialog directly ends it as Cancel does, without looking for a button.
        if (ok)
            box->button(QDialogButtonBox::Ok)->click();
        else
            dialog->reject();
    });
}

// Prints the active sheet as a JSON array of rows. Empty cells are dropped, so a value's place in
// its row does not tell its column, and numbers arrive as text through str().
const char *const energyOutputReadWorkbook = R"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
print(json.dumps([[str(c.value) for c in row if c.value is not None] for row in ws.iter_rows()]))
)";

// Every text of the workbook's first column and the rows' texts joined.
QStringList energyOutputWorkbookRows(const QString &path)
{
    QStringList rows;
    // A sheet without rows gives an empty list, which exportSections() checks before it searches
    // the text.
    for (const QJsonValue &row : TestSupport::runPython(energyOutputReadWorkbook, path).array()) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray())
            cells.append(cell.toString());
        // The bar keeps neighbouring cells apart: the cells "a" and "b" become "a|b", so a search
        // cannot match across two cells by accident.
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

// Describes the first stream of a media file as ffprobe reports it. Failure shows as an empty
// object, not as an error of its own: the caller's comparison of a field then fails on an empty
// value.
QJsonObject energyOutputProbe(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_streams"),
                   QStringLiteral("-of"), QStringLiteral("json"), path});
    // Also false when the program could not be started, so a machine without ffprobe ends here as
    // well as a run over 60 seconds.
    if (!ffprobe.waitForFinished(60000))
        return {};
    // Each step tolerates a missing part: output that is not JSON gives an empty document, and an
    // empty stream list gives an undefined first value, both ending as an empty object.
    return QJsonDocument::fromJson(ffprobe.readAllStandardOutput())
            .object()
            .value(QStringLiteral("streams"))
            .toArray()
            .first()
            .toObject();
}

} // namespace

// Qt Test runs the private slots in the order they are declared: initTestCase() once at the start,
// init() before each test and again before each of its data rows. A slot whose name ends in _data
// supplies the rows of the slot without that ending, so the two have to be renamed together.
class TestEnergyWindowOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void singlePictures_data();
    void singlePictures();
    void pictureNamesInTheLanguage_data();
    void pictureNamesInTheLanguage();
    void pictureNotWritten();
    void cancelledPictureWritesNothing();
    void chakraTitleFollowsCenters();
    void saveAllSaysWhere_data();
    void saveAllSaysWhere();
    void balancePictures();
    void saveAll();
    void saveAllRespectsRights();
    void saveAllReportsFailures_data();
    void saveAllReportsFailures();
    void pictureAFewKilobytesTooBig_data();
    void pictureAFewKilobytesTooBig();
    void saveAllAFewKilobytesTooBig();
    void sharePictures();
    void productsPdf();
    void productsMessage();
    void exportSections_data();
    void exportSections();
    void exportSeveralDocuments();
    void exportCancelled();
    void exportNotWritable();
    void exportNotWritten_data();
    void exportNotWritten();
    void musicInertWithoutChakras();
    void music();
    void musicCancelled();
    void musicNotWritten_data();
    void musicNotWritten();
    void musicWithoutSamples();

private:
    // Shared by the tests and removed with the object. Files stay in it from one test to the next,
    // so a test that expects a file to be absent needs a name that no other test writes.
    QTemporaryDir m_dir;
};

// Sets up what the windows need from the application. A failure here keeps the other tests from
// running.
void TestEnergyWindowOutput::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
    // musicWithoutSamples() searches the log text for its warning, so logging has to be on before
    // any window works.
    DebugLogger::instance()->init(QStringLiteral("logs"));
    ContentSourceManager::init();
    QVERIFY(m_dir.isValid());
}

// Undoes what the previous test or data row left in application-wide state, so that tests also
// pass when run alone or in another order.
void TestEnergyWindowOutput::init()
{
    // saveAllRespectsRights() and exportSections() take rights away; without this the next test
    // would meet a window with parts missing.
    FullScanFixture::grantRights(FullScanFixture::allRights());
    AppConfig *config = AppConfig::instance();
    // The view settings decide what a new window starts with, and the dialog path may still name a
    // temporary folder of an earlier test that has since been deleted.
    for (const char *key : {"viewFullScan/tabs", "chakrawidget/simpleview",
                            "chakrawidget/onlyCenters", "fnamedialog/currentpath"})
        config->remove(QLatin1String(key));
}

// One row for each single-picture button, with the dialog title, the end of the proposed name and
// the size to expect.
void TestEnergyWindowOutput::singlePictures_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("suffix");
    // An invalid size: the size of the grabbed page part; a zero side: any.
    QTest::addColumn<QSize>("size");
    const QString picture = QStringLiteral("Save as picture");
    // The energy field is the one row whose dialog has a title of its own; the others share the
    // caption above.
    QTest::newRow("energy field") << "EnergyFieldSaveAsPictureButton"
                                  << "Save energy field"
                                  << "(energy field)" << QSize(1800, 900);
    QTest::newRow("chakras") << "ChakraSaveAsPictureButton" << picture << "(chakras)"
                             << QSize(900, 650);
    QTest::newRow("area diagram") << "DiagramSaveAsPictureButton" << picture << "(area diagram)"
                                  << QSize(1400, 600);
    QTest::newRow("energy diagram")
            << "DiagramISaveAsPictureButton" << picture << "(energy diagram)" << QSize(1400, 600);
    // Only the width is fixed: a legend stands under the chart, and its height depends on the
    // text. balancePictures() checks that the height exceeds that of the chart alone.
    QTest::newRow("balance") << "BalanceSaveAsPictureButton" << picture << "(balance all systems)"
                             << QSize(900, 0);
    // QSize(0, 0) counts as valid, while a default QSize() is -1 x -1 and does not. That
    // difference separates "check neither side" from "compare with the widget on the page" in
    // singlePictures().
    QTest::newRow("doshas") << "DoshasSaveAsPictureButton" << picture << "(doshas)" << QSize(0, 0);
    QTest::newRow("teeth") << "TeethSaveAsPictureButton" << picture << "(teeth)" << QSize(650, 900);
    QTest::newRow("lifestyle") << "LifestyleSaveAsPictureButton" << picture << "(lifestyle)"
                               << QSize(650, 400);
    QTest::newRow("enneagram") << "EnneagramSaveAsPictureButton" << picture << "(enneagram)"
                               << QSize(650, 650);
    QTest::newRow("analysis") << "AnalysisSaveAsPictureButton" << picture
                              << "(energy scan analysis)" << QSize(0, 0);
    QTest::newRow("biorhythms") << "BiorhytmsSaveAsPictureButton" << picture << "(biorhythms)"
                                << QSize(900, 650);
    QTest::newRow("fingers") << "FingersSaveAsPictureButton" << picture << "(fingers)"
                             << QSize(0, 0);
    // This row and the two after it grab a part of the page, so their size follows the window's
    // layout and cannot be written down here.
    QTest::newRow("organs energy")
            << "ScreenSaveAsPictureButton" << picture << "(organs energy)" << QSize();
    QTest::newRow("yin yang") << "YinYangSaveAsPictureButton" << picture << "(yin yang)" << QSize();
    QTest::newRow("vertebrae") << "VertebrasSaveAsPictureButton" << picture << "(vertebrae)"
                               << QSize();
}

// Saves one picture through its button and checks the dialog, the file's format, its size and that
// something is drawn in it.
void TestEnergyWindowOutput::singlePictures()
{
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QString, suffix);
    QFETCH(QSize, size);
    EnergyOutputDocument document;
    QVERIFY(document.loaded);
    EnergyWindow window;
    window.resize(1200, 800);
    window.setDataFile(&document.file);
    window.show();
    // The window has to be laid out on the screen before the click, since the grabbed pictures are
    // compared with the size of their widgets.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // A name typed with another extension still receives PNG data.
    const QString path = m_dir.filePath(QTest::currentDataTag() + QStringLiteral(".picture"));
    FileDialogSeen seen;
    energyOutputClick(window, qPrintable(button), path, &seen);
    QCOMPARE(seen.title, caption);
    QCOMPARE(seen.nameFilters, QStringList(QStringLiteral("PNG files (*.png)")));
    // What the dialog had selected when it opened, before the answer typed another name; only the
    // file name is compared, as the folder depends on the settings.
    const QString proposed = QFileInfo(seen.selectedFiles.value(0)).fileName();
    QCOMPARE(proposed, window.defaultFileName(QString(), QString()) + QLatin1Char(' ') + suffix
                               + QStringLiteral(".png"));
    // The person's name stands between the separator and the suffix, so a name that was lost or
    // run into the suffix fails.
    QVERIFY2(proposed.contains(QStringLiteral(" - Anna Berg ")), qPrintable(proposed));

    // The first four bytes of the PNG signature, read from the file itself so that the odd
    // extension has no say. The hexadecimal escape ends before the P, which is not a hexadecimal
    // digit.
    QCOMPARE(TestSupport::fileBytes(path).left(4), QByteArray("\x89PNG"));
    const QImage image(path, "PNG");
    QVERIFY(!image.isNull());
    // The container is derived from the start of the button's name; whatever is neither Screen nor
    // YinYang falls to the vertebrae. A new row without a size needs a branch of its own here.
    if (!size.isValid()) {
        const char *container = button.startsWith("Screen")    ? "ScreenWidget"
                                : button.startsWith("YinYang") ? "YinYangWidget"
                                                               : "VertebrasWidget";
        auto *widget = window.form()->stackedWidget->findChild<QWidget *>(container);
        QCOMPARE(image.size() / image.devicePixelRatio(), widget->size());
    } else {
        // A zero skips that side: the balance row, 900 x 0, checks the width and lets the height
        // be.
        if (size.width() > 0)
            QCOMPARE(image.width(), size.width());
        if (size.height() > 0)
            QCOMPARE(image.height(), size.height());
    }
    // An empty picture has one colour, and a plain shape on a background two; a third means that
    // real content was painted.
    QVERIFY2(energyOutputColors(image) > 2, qPrintable(button));
}

// Rows for two catalogues, with the suffix the way each language spells it.
void TestEnergyWindowOutput::pictureNamesInTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("suffix");
    // German writes its picture names with capitals ("(Energiefeld)"), and
    // so the view names beside them; Russian writes them in lower case.
    QTest::newRow("German chakras") << "de"
                                    << "ChakraSaveAsPictureButton"
                                    << "(Chakren)";
    QTest::newRow("German teeth") << "de"
                                  << "TeethSaveAsPictureButton" << QString::fromUtf8("(Zähne)");
    QTest::newRow("German energy field") << "de"
                                         << "EnergyFieldSaveAsPictureButton"
                                         << "(Energiefeld)";
    QTest::newRow("Russian chakras") << "ru"
                                     << "ChakraSaveAsPictureButton" << QString::fromUtf8("(чакры)");
    QTest::newRow("German balance") << "de"
                                    << "BalanceSaveAsPictureButton"
                                    << "(Balance Alle Systeme)";
    QTest::newRow("Russian balance")
            << "ru"
            << "BalanceSaveAsPictureButton" << QString::fromUtf8("(баланс – все системы)");
}

// The proposed file name has to be translated as a whole, suffix included. The rows save under the
// same name, since only the proposal counts.
void TestEnergyWindowOutput::pictureNamesInTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, button);
    QFETCH(QString, suffix);
    // Installed before the window is built, so that the window finds the language when it makes
    // its texts, and kept until the end of the test.
    const TestSupport::CatalogueLanguage translator(code);
    QVERIFY(translator.isInstalled());
    EnergyOutputDocument document;
    QVERIFY(document.loaded);
    EnergyWindow window;
    window.resize(1200, 800);
    window.setDataFile(&document.file);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    FileDialogSeen seen;
    energyOutputClick(window, qPrintable(button), m_dir.filePath(QStringLiteral("named.png")),
                      &seen);
    const QString proposed = QFileInfo(seen.selectedFiles.value(0)).fileName();
    // The leading space makes sure that the suffix is a word of its own; the front of the name is
    // the same in the other picture tests and is checked there.
    QVERIFY2(proposed.endsWith(QLatin1Char(' ') + suffix + QStringLiteral(".png")),
             qPrintable(proposed));
}

// A picture that cannot be opened for writing is reported with its path, and nothing appears under
// the name.
void TestEnergyWindowOutput::pictureNotWritten()
{
    EnergyOutputDocument document;
    EnergyWindow window;
    window.setDataFile(&document.file);
    const QString path = m_dir.filePath(QStringLiteral("no/such/folder/chakras.png"));
    QString message;
    // Two answers wait at once here, told apart by the type of dialog: first the file dialog is
    // answered, then the message box that the failed save brings up, both within the one click.
    energyOutputCatchMessage(&message);
    energyOutputClick(window, "ChakraSaveAsPictureButton", path, nullptr);
    QVERIFY2(message.startsWith(QStringLiteral("The file ")), qPrintable(message));
    // The temporary folder in the middle of the path changes from run to run, so only the two ends
    // are compared. The sentence has no other slashes, so converting all of it to native
    // separators touches the path alone.
    QVERIFY2(message.endsWith(QDir::toNativeSeparators(
                     QStringLiteral("/no/such/folder/chakras.png could not be written."))),
             qPrintable(message));
    QVERIFY(!QFileInfo::exists(path));
}

void TestEnergyWindowOutput::cancelledPictureWritesNothing()
{
    EnergyOutputDocument document;
    EnergyWindow window;
    window.setDataFile(&document.file);
    QTemporaryDir folder;
    // Points the dialog at an empty folder: if a cancelled save wrote its proposed name after all,
    // the file would turn up here.
    AppConfig::instance()->setValue(QStringLiteral("fnamedialog/currentpath"), folder.path());
    QString message;
    QTimer *watch = energyOutputCatchMessage(&message);
    // One button for each kind of picture seen in singlePictures(): a fixed size, a chart with a
    // legend, and a grabbed page.
    for (const char *button : {"EnergyFieldSaveAsPictureButton", "BalanceSaveAsPictureButton",
                               "ScreenSaveAsPictureButton"})
        energyOutputClick(window, button, QString(), nullptr);
    // The watch is still waiting because no box came; it goes before the checks so that it cannot
    // outlive the text it writes to.
    delete watch;
    QVERIFY(message.isEmpty());
    QVERIFY(energyOutputFiles(folder.path()).isEmpty());
}

// With only the centers shown, the chakra picture changes its name. The three ways out of the
// window, the single save, sharing and save all, have to agree on it.
void TestEnergyWindowOutput::chakraTitleFollowsCenters()
{
    EnergyOutputDocument document;
    EnergyWindow window;
    window.setDataFile(&document.file);
    window.form()->ChakraOnlyCentersButton->click();
    const QString suffix = QStringLiteral("(nervous centers)");

    FileDialogSeen seen;
    // The empty path cancels the save: the name is read from the proposal and no file is needed.
    energyOutputClick(window, "ChakraSaveAsPictureButton", QString(), &seen);
    QVERIFY(seen.selectedFiles.value(0).endsWith(suffix + QStringLiteral(".png")));

    QString title;
    QString picture;
    QString type = QStringLiteral("x");
    window.shareChakraPicture(title, picture, type);
    QCOMPARE(title, window.defaultFileName(QString(), suffix));

    QTemporaryDir folder;
    // Save all asks for a folder and names the files itself, so the new suffix has to be found in
    // the folder's listing.
    energyOutputAnswerFolder(folder.path(), nullptr);
    window.form()->EnergyFieldSaveAllPicturesButton->click();
    QVERIFY(energyOutputFiles(folder.path())
                    .contains(window.defaultFileName(QStringLiteral("png"), suffix)));
}

// After "Save all pictures" the window says where the pictures went, without
// holding it up; in Arabic the folder reads as one left-to-right piece.
void TestEnergyWindowOutput::saveAllSaysWhere_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    QTest::newRow("ar") << QStringLiteral("ar");
}

// Finds the closing message after a save and compares it with the translated sentence.
void TestEnergyWindowOutput::saveAllSaysWhere()
{
    QFETCH(QString, language);
    const TestSupport::CatalogueLanguage catalogue(language);
    // The English row passes an empty language and has to count as installed too.
    QVERIFY(catalogue.isInstalled());
    EnergyOutputDocument document;
    EnergyWindow window;
    window.setDataFile(&document.file);
    QTemporaryDir folder;
    energyOutputAnswerFolder(folder.path(), nullptr);
    // The click returns with the message still open, as it does not block. That is why the box is
    // searched among the window's children below instead of being caught by a timer.
    window.form()->EnergyFieldSaveAllPicturesButton->click();
    QVERIFY(!energyOutputFiles(folder.path()).isEmpty());
    QMessageBox *said = nullptr;
    // A hidden box left over from earlier does not count; only one that is on the screen is the
    // answer to this save.
    for (QMessageBox *box : window.findChildren<QMessageBox *>())
        if (box->isVisible())
            said = box;
    QVERIFY(said);
    QString where = QDir::toNativeSeparators(folder.path());
    // The two characters are Unicode's left-to-right isolate and the mark that ends it. They keep
    // slashes and Latin letters of the path in order inside a right-to-left sentence, and they are
    // part of the text being compared.
    if (!language.isEmpty())
        where = QChar(0x2066) + where + QChar(0x2069);
    // The context and the source sentence are the lookup key in the catalogue, so a change of
    // wording in the window has to be repeated here. Without a translation the English source
    // comes back, which serves the English row.
    QCOMPARE(said->text(), QCoreApplication::translate("EnergyWindow",
                                                       "The pictures were saved in the folder %1.")
                                   .arg(where));
    said->close();
}

// The single save shows the chosen system, whereas save all shows every system whatever is chosen.
// The test follows both through one window and makes sure that the user's choice survives.
void TestEnergyWindowOutput::balancePictures()
{
    EnergyOutputDocument document;
    EnergyWindow window;
    window.setDataFile(&document.file);
    BalanceWidget *balance = window.balanceWidget();
    // Taken first, while nothing has been chosen, to have something the single system's legend
    // must differ from.
    const QString allLegend = balance->legendText(true);
    QVERIFY2(allLegend.contains(QStringLiteral("Lungs")), qPrintable(allLegend));
    // The respiratory system holds the lungs only.
    balance->systemBox()->setCurrentIndex(3);
    QCOMPARE(balance->currentSystemName(), QStringLiteral("Respiratory system"));
    // Kept to compare after the save: save all has to restore the legend along with the name of
    // the system.
    const QString systemLegend = balance->legendLabel()->text();
    QVERIFY(systemLegend != allLegend);

    // The single picture is written while the respiratory system is still chosen, so the name in
    // the dialog carries that system.
    const QString single = m_dir.filePath(QStringLiteral("balance-single.png"));
    FileDialogSeen seen;
    energyOutputClick(window, "BalanceSaveAsPictureButton", single, &seen);
    QVERIFY(seen.selectedFiles.value(0).endsWith(
            QStringLiteral("(balance respiratory system).png")));

    QTemporaryDir folder;
    energyOutputAnswerFolder(folder.path(), nullptr);
    window.form()->EnergyFieldSaveAllPicturesButton->click();
    // Save all uses another suffix than the single save, "(organs balance)" instead of "(balance
    // ...)", so the two pictures do not share a name.
    const QString all
            = folder.filePath(window.defaultFileName(QStringLiteral("png"), "(organs balance)"));
    QVERIFY(QFileInfo::exists(all));
    // The chart goes back to the system the user chose.
    QCOMPARE(balance->currentSystemName(), QStringLiteral("Respiratory system"));
    QCOMPARE(balance->legendLabel()->text(), systemLegend);

    // Both carry the legend under a 900 x 650 chart; the pictures differ.
    const QImage singleImage(single);
    const QImage allImage(all);
    QCOMPARE(singleImage.width(), 900);
    // Anything above the chart's 650 lines is the legend; a picture of exactly 650 would have lost
    // it.
    QVERIFY(singleImage.height() > 650);
    QVERIFY(allImage.height() > 650);
    QVERIFY(singleImage != allImage);
    // The all-systems rendering is the one of the chart showing all systems.
    balance->systemBox()->setCurrentIndex(0);
    // Images of different pixel formats compare as unequal even when they look the same, so the
    // rendered chart is brought to the format of the loaded file first.
    QCOMPARE(balance->renderPixmap(-1, -1, 1.0, false, true)
                     .toImage()
                     .convertToFormat(allImage.format()),
             allImage);
}

// The full run of save all: the names written, the content of the files, the state of the window
// afterwards, a second run over the first and a cancelled one.
void TestEnergyWindowOutput::saveAll()
{
    EnergyOutputDocument document;
    EnergyWindow window;
    window.resize(1200, 800);
    window.setDataFile(&document.file);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Ui::EnergyWindow *ui = window.form();
    QWidget *shownPage = ui->stackedWidget->currentWidget();
    // If the vertebrae page were already the current one, the later check that it was grabbed from
    // the background would prove nothing.
    QVERIFY(shownPage != ui->VertebrasTab);
    // The energy diagram shows its health-status overlay.
    ui->ShowHealthStatusButton->click();
    // The overlay adds a data set to the diagram's own, so two or more show that it is really on
    // before the save.
    QVERIFY(window.energyDiagram()->dataSets().size() >= 2);

    QTemporaryDir folder;
    QString title;
    energyOutputAnswerFolder(folder.path(), &title);
    ui->EnergyFieldSaveAllPicturesButton->click();
    QCOMPARE(title, QStringLiteral("Select a directory to save the pictures"));
    QStringList expected;
    // The thirteen pictures of a scan with all rights. The organs energy and yin yang pages have
    // single buttons but take no part in save all.
    for (const char *suffix :
         {"(energy field)", "(energy scan analysis)", "(biorhythms)", "(chakras)", "(area diagram)",
          "(energy diagram)", "(fingers)", "(organs balance)", "(vertebrae)", "(doshas)", "(teeth)",
          "(lifestyle)", "(enneagram)"})
        expected.append(window.defaultFileName(QStringLiteral("png"), QLatin1String(suffix)));
    expected.sort();
    // The whole list is compared, so an additional file fails as surely as a missing one.
    QCOMPARE(energyOutputFiles(folder.path()), expected);
    for (const QString &name : expected) {
        const QImage image(folder.filePath(name), "PNG");
        QVERIFY2(!image.isNull(), qPrintable(name));
        QVERIFY2(energyOutputColors(image) > 2, qPrintable(name));
    }
    // The energy field carries the projection captions; the single save not.
    const QImage field(folder.filePath(window.defaultFileName("png", "(energy field)")));
    QCOMPARE(field.size(), QSize(1800, 900));
    // Renders the same view without the captions; equal images would mean that save all had left
    // them out.
    QVERIFY(field
            != window.auraWidget()
                       ->renderPixmap(-1, -1, false, 1.0, false, false,
                                      window.auraWidget()->auraPalette())
                       .toImage()
                       .convertToFormat(field.format()));

    // The vertebrae page was grabbed as the screen shows it, though it was
    // not the page shown, which stays.
    QCOMPARE(ui->stackedWidget->currentWidget(), shownPage);
    const QImage vertebrae(folder.filePath(window.defaultFileName("png", "(vertebrae)")));
    // The page is brought forward only now, and the events are processed so that its layout
    // settles; the widget then has the size it has on the screen, which the grabbed picture must
    // match.
    ui->stackedWidget->setCurrentWidget(ui->VertebrasTab);
    QCoreApplication::processEvents();
    QCOMPARE(vertebrae.size(), ui->VertebrasWidget->size());

    // The energy diagram was written without the overlay, which is back.
    QVERIFY(ui->ShowHealthStatusButton->isChecked());
    // Compared twice: a rendering with the overlay must differ from the saved file, and one with
    // the overlay switched off must equal it. The first comparison shows that the overlay is
    // visible at all, without which the second would mean little.
    const QString diagram = folder.filePath(window.defaultFileName("png", "(energy diagram)"));
    const QImage withoutOverlay(diagram);
    const QString overlaid = m_dir.filePath(QStringLiteral("overlaid.png"));
    QVERIFY(window.energyDiagram()->saveImage(overlaid, -1, -1, false));
    QVERIFY(QImage(overlaid) != withoutOverlay);
    // The second click switches the overlay off again.
    ui->ShowHealthStatusButton->click();
    QVERIFY(window.energyDiagram()->saveImage(overlaid, -1, -1, false));
    QCOMPARE(QImage(overlaid), withoutOverlay);

    // A second save-all overwrites the same names.
    QFile::remove(folder.filePath(expected.first()));
    // One file is gone and another emptied, so the second run has to create the first and replace
    // the second. The size check below tells a replaced file from one that was merely left there.
    QFile(folder.filePath(expected.last())).resize(0);
    energyOutputAnswerFolder(folder.path(), nullptr);
    ui->EnergyFieldSaveAllPicturesButton->click();
    QCOMPARE(energyOutputFiles(folder.path()), expected);
    QVERIFY(QFileInfo(folder.filePath(expected.last())).size() > 0);

    // A cancelled folder dialog writes nothing.
    QTemporaryDir other;
    // The folder dialog starts in a fresh folder, where a save despite the cancel would be
    // noticed.
    AppConfig::instance()->setValue(QStringLiteral("selectdirdialog/currentpath"), other.path());
    whenModalShown<QDialog>([](QDialog *dialog) { dialog->reject(); });
    ui->EnergyFieldSaveAllPicturesButton->click();
    QVERIFY(energyOutputFiles(other.path()).isEmpty());
}

// Pictures of views the user has no right to are left out of save all, while a view hidden for
// lack of data is not.
void TestEnergyWindowOutput::saveAllRespectsRights()
{
    // Taken away before the window exists, as the rights are read from shared state and not handed
    // to the window.
    QStringList rights = FullScanFixture::allRights();
    rights.removeAll(QStringLiteral("teeth"));
    rights.removeAll(QStringLiteral("diagram"));
    FullScanFixture::grantRights(rights);
    // Without a birthday the biorhythm view is not shown, yet saved.
    Options options;
    options.birthday = "";
    EnergyOutputDocument document(options);
    EnergyWindow window;
    window.setDataFile(&document.file);
    QVERIFY(!window.form()->actionBiorhythms->isVisible());

    QTemporaryDir folder;
    energyOutputAnswerFolder(folder.path(), nullptr);
    window.form()->EnergyFieldSaveAllPicturesButton->click();
    const QStringList files = energyOutputFiles(folder.path());
    // Thirteen less three: the right to teeth covers one picture, the right to diagrams both the
    // area and the energy diagram.
    QCOMPARE(files.size(), 10);
    QVERIFY(files.contains(window.defaultFileName("png", "(biorhythms)")));
    for (const char *missing : {"(teeth)", "(area diagram)", "(energy diagram)"})
        QVERIFY2(!files.contains(window.defaultFileName("png", QLatin1String(missing))), missing);
}

// The pictures that could not be written are listed, each path in Arabic as
// one left-to-right piece.
void TestEnergyWindowOutput::saveAllReportsFailures_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    QTest::newRow("ar") << QStringLiteral("ar");
}

// Two pictures are made impossible to write; the message must list these two and no other, and the
// rest must still be saved.
void TestEnergyWindowOutput::saveAllReportsFailures()
{
    QFETCH(QString, language);
    const TestSupport::CatalogueLanguage catalogue(language);
    QVERIFY(catalogue.isInstalled());
    // Builds a path as the message shows it: native separators, and for Arabic the pair of
    // direction marks around it.
    const auto listed = [&language](const QString &path) {
        const QString shown = QDir::toNativeSeparators(path);
        return language.isEmpty() ? shown : QChar(0x2066) + shown + QChar(0x2069);
    };
    EnergyOutputDocument document;
    EnergyWindow window;
    window.setDataFile(&document.file);
    // The pictures' names in the language, from a save into a folder of
    // their own.
    QTemporaryDir whole;
    energyOutputAnswerFolder(whole.path(), nullptr);
    window.form()->EnergyFieldSaveAllPicturesButton->click();
    // The suffixes are translated, so the names are learned from a save that succeeds instead of
    // being spelled out.
    const QStringList names = energyOutputFiles(whole.path());
    QCOMPARE(names.size(), 13);
    const QString chakras = window.defaultFileName("png", "(chakras)");
    const QString teeth = window.defaultFileName("png", "(teeth)");
    // In English two known pictures are picked. In Arabic their English names do not occur, so the
    // first two of the sorted listing serve.
    const QString first = language.isEmpty() ? chakras : names.at(0);
    const QString second = language.isEmpty() ? teeth : names.at(1);
    QVERIFY(names.contains(first) && names.contains(second));
    QTemporaryDir folder;
    // A folder in place of two of the pictures.
    QVERIFY(QDir(folder.path()).mkdir(first));
    QVERIFY(QDir(folder.path()).mkdir(second));
    QString message;
    energyOutputAnswerFolder(folder.path(), nullptr);
    QTimer *watch = energyOutputCatchMessage(&message);
    window.form()->EnergyFieldSaveAllPicturesButton->click();
    delete watch;
    QVERIFY2(message.contains(listed(folder.filePath(first))), qPrintable(message));
    QVERIFY(message.contains(listed(folder.filePath(second))));
    // A name outside the chosen two must not appear anywhere in the message.
    for (const QString &name : names)
        QVERIFY2(name == first || name == second || !message.contains(name), qPrintable(name));
    // The others are written all the same.
    QCOMPARE(energyOutputFiles(folder.path()).size(), 11);
}

// Buttons that save in different ways, so that the late failure is tried on more than one path
// through the window.
void TestEnergyWindowOutput::pictureAFewKilobytesTooBig_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("energy field") << "EnergyFieldSaveAsPictureButton";
    QTest::newRow("analysis") << "AnalysisSaveAsPictureButton";
    QTest::newRow("biorhythms") << "BiorhytmsSaveAsPictureButton";
    QTest::newRow("fingers") << "FingersSaveAsPictureButton";
    QTest::newRow("doshas") << "DoshasSaveAsPictureButton";
    QTest::newRow("organs energy") << "ScreenSaveAsPictureButton";
}

// A disk that takes all of a picture but its last kilobytes: the image
// writer keeps them until it closes the file and does not hear that they
// were refused. The user is told, and the old file of the name stays.
void TestEnergyWindowOutput::pictureAFewKilobytesTooBig()
{
    QFETCH(QString, button);
    EnergyOutputDocument document;
    QVERIFY(document.loaded);
    EnergyWindow window;
    window.resize(1200, 800);
    window.setDataFile(&document.file);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // failedWrite() sets up the full disk around the call and hands the function the path to save
    // to. It returns what the user was told and what became of the file.
    const FailedWriteOutcome outcome
            = ::failedWrite(FailedWrite::FullNearTheEnd,
                            m_dir.filePath(QStringLiteral("near_") + QTest::currentDataTag()),
                            QStringLiteral("picture.png"), [&window, &button](const QString &path) {
                                energyOutputClick(window, qPrintable(button), path, nullptr);
                            });
    // Asked first: if nothing had been refused, neither the message nor the untouched old file
    // would say anything about a full disk.
    QVERIFY(outcome.refused);
    // Only the end is compared, as the front holds the box's title and a folder that differs
    // between runs.
    QVERIFY2(outcome.message.endsWith(QStringLiteral("picture.png could not be written.")),
             qPrintable(outcome.message));
    QVERIFY(outcome.leftAlone);
}

// The same in a save of all pictures: the pictures that do not fit are
// listed, keep their old files, and the others are written whole.
void TestEnergyWindowOutput::saveAllAFewKilobytesTooBig()
{
    EnergyOutputDocument document;
    QVERIFY(document.loaded);
    EnergyWindow window;
    window.resize(1200, 800);
    window.setDataFile(&document.file);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTemporaryDir whole;
    energyOutputAnswerFolder(whole.path(), nullptr);
    window.form()->EnergyFieldSaveAllPicturesButton->click();
    const QStringList names = energyOutputFiles(whole.path());
    QCOMPARE(names.size(), 13);
    // The limit is derived from this size, not written as a number, so the test still fits when
    // the pictures grow or shrink.
    qint64 largest = 0;
    for (const QString &name : names)
        largest = qMax(largest, QFileInfo(whole.filePath(name)).size());

    // Room for all but the last kilobytes of the largest picture.
    QTemporaryDir folder;
    const QByteArray old("an old picture");
    // Placed before the limit applies. A picture that fails must leave these bytes, and one that
    // succeeds must replace them.
    for (const QString &name : names)
        QVERIFY(writeFileBytes(folder.filePath(name), old));
    QString message;
    energyOutputAnswerFolder(folder.path(), nullptr);
    QTimer *watch = energyOutputCatchMessage(&message);
    {
        // The limit lives only inside these braces, so reading, comparing and reporting below are
        // not affected. For example, with a largest picture of 500 KB and a shortfall of 4 KB,
        // files up to 496 KB can be written and larger ones cannot.
        const FileSizeLimit limit(rlim_t(largest - failedWriteShortBy));
        // Makes sure that the limit takes effect in this folder; otherwise all pictures would be
        // saved and the test would fail for a misleading reason.
        QVERIFY(limit.refusesWritesIn(folder.path()));
        window.form()->EnergyFieldSaveAllPicturesButton->click();
    }
    delete watch;
    QVERIFY2(message.startsWith(QStringLiteral("These files could not be written:")),
             qPrintable(message));
    int failed = 0;
    for (const QString &name : names) {
        const QByteArray expected = TestSupport::fileBytes(whole.filePath(name));
        const QByteArray written = TestSupport::fileBytes(folder.filePath(name));
        const bool listed = message.contains(QDir::toNativeSeparators(folder.filePath(name)));
        // A picture of exactly the limit still fits, hence the strict comparison. The expected
        // result is worked out for each file from its full size, since several pictures may be
        // over the limit.
        if (expected.size() > qint64(largest - failedWriteShortBy)) {
            ++failed;
            QVERIFY2(listed, qPrintable(name));
            QCOMPARE(written, old);
        } else {
            QVERIFY2(!listed, qPrintable(name));
            QCOMPARE(written, expected);
        }
    }
    // The largest picture is over the limit by construction, so none failing means that the limit
    // was not in force.
    QVERIFY(failed >= 1);
    QCOMPARE(energyOutputFiles(folder.path()), names);
    // Counts hidden files as well: a temporary file left behind by a failed save would make the
    // number larger than that of the pictures.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), names.size());
}

// Checks that the share buttons are in place, then calls the functions that supply the pictures
// directly, so no sharing dialog is involved.
void TestEnergyWindowOutput::sharePictures()
{
    EnergyOutputDocument document;
    EnergyWindow window;
    window.setDataFile(&document.file);
    Ui::EnergyWindow *ui = window.form();
    // One share button on each of the three pages.
    for (QLayout *layout : {static_cast<QLayout *>(ui->energyFieldTopButtonsLayout),
                            static_cast<QLayout *>(ui->chakrasTopButtonLayout),
                            static_cast<QLayout *>(ui->analysisTopButtonLayout)}) {
        int buttons = 0;
        // An item that holds no widget, such as a spacer, gives a null pointer, which the cast
        // passes on and which counts as 0. Exactly one also rules out a button added twice.
        for (int i = 0; i < layout->count(); ++i)
            buttons += qobject_cast<ShareButton *>(layout->itemAt(i)->widget()) ? 1 : 0;
        QCOMPARE(buttons, 1);
    }

    // The function, the suffix of its title and the size of its picture. The analysis has no fixed
    // size and leaves it invalid, which skips that check.
    const struct
    {
        void (EnergyWindow::*provider)(QString &, QString &, QString &);
        const char *suffix;
        QSize size;
    } shares[] = {{&EnergyWindow::shareEnergyFieldPicture, "(energy field)", QSize(1800, 900)},
                  {&EnergyWindow::shareChakraPicture, "(chakras)", QSize(900, 650)},
                  {&EnergyWindow::shareAnalysisPicture, "(energy scan analysis)", QSize()}};
    for (const auto &share : shares) {
        QString title;
        QString picture;
        // Starts with a text, so that the check below notices a function that leaves the type
        // alone instead of clearing it.
        QString type = QStringLiteral("previous");
        (window.*share.provider)(title, picture, type);
        QCOMPARE(title, window.defaultFileName(QString(), QLatin1String(share.suffix)));
        QVERIFY(type.isEmpty());
        QImage image;
        // The picture travels as base64 text; it is decoded and read as PNG, so text that is not a
        // whole picture fails.
        QVERIFY(image.loadFromData(QByteArray::fromBase64(picture.toLatin1()), "PNG"));
        if (share.size.isValid())
            QCOMPARE(image.size(), share.size);
        QVERIFY2(energyOutputColors(image) > 2, share.suffix);
    }
}

// Saves the products pages as PDF and examines the result with the command-line tools of Poppler,
// which have to be installed. The later parts repeat the save on a full disk and into a missing
// folder.
void TestEnergyWindowOutput::productsPdf()
{
    EnergyOutputDocument document;
    document.file.setExpId(41);
    EnergyWindow window;
    window.setDataFile(&document.file);
    // The text is searched for in the PDF further down; an empty page would make that search
    // succeed without meaning.
    QVERIFY(!window.products2Browser()->toPlainText().trimmed().isEmpty());
    // The views list tells the two products views apart.
    QMap<QString, QString> texts;
    for (const IconTextItem &item : window.tabActions())
        texts.insert(item.key, item.text);
    QCOMPARE(texts.value(QStringLiteral("products")), QStringLiteral("Products"));
    QCOMPARE(texts.value(QStringLiteral("products2")), QStringLiteral("Products 2"));

    // Typed without an extension, so the window has to add it: the file is looked for as
    // "products.pdf".
    const QString path = m_dir.filePath(QStringLiteral("products"));
    FileDialogSeen seen;
    energyOutputClick(window, "Products2SaveAsPDFButton", path, &seen);
    QCOMPARE(seen.title, QStringLiteral("Save as PDF"));
    // Not the first products page's name.
    QCOMPARE(QFileInfo(seen.selectedFiles.value(0)).fileName(),
             window.defaultFileName(QString(), QStringLiteral("(products 2)"))
                     + QStringLiteral(".pdf"));
    const QString pdf = path + QStringLiteral(".pdf");
    // pdfinfo writes the name of the paper beside the page size when it recognises it.
    QVERIFY(TestSupport::toolOutput(QStringLiteral("pdfinfo"), {pdf})
                    .contains(QStringLiteral("(A4)")));
    const QString page = m_dir.filePath(QStringLiteral("products-page"));
    // Renders the first page alone. With -singlefile the output is the given name plus ".png",
    // without a page number; 40 dots per inch are enough to count colours.
    TestSupport::toolOutput(QStringLiteral("pdftoppm"),
                            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"),
                             QStringLiteral("-f"), QStringLiteral("1"),
                             QStringLiteral("-singlefile"), pdf, page});
    const QImage first(page + QStringLiteral(".png"));
    QVERIFY(!first.isNull());
    QVERIFY(energyOutputColors(first) > 2);
    const QString text
            = TestSupport::toolOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                      .simplified();
    // Line breaks fall elsewhere in the PDF than in the browser, so whitespace is collapsed on
    // both sides. Twenty characters from the start are short enough to be found in one piece.
    QVERIFY2(text.contains(window.products2Browser()->toPlainText().simplified().left(20)),
             qPrintable(text));
    // Laid out as the reports are: the page header and logo, and the page's
    // number at its foot.
    const QStringList pictures
            = TestSupport::toolOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The listing begins with two heading lines and then has one line for each picture, so four
    // lines mean at least two pictures.
    QVERIFY2(pictures.size() >= 2 + 2, qPrintable(pictures.join(QLatin1Char('\n'))));
    // Limited to page 1, so that its number is the last text extracted; the space in front keeps
    // 11 or 21 from passing.
    const QString firstPage = TestSupport::toolOutput(QStringLiteral("pdftotext"),
                                                      {QStringLiteral("-f"), QStringLiteral("1"),
                                                       QStringLiteral("-l"), QStringLiteral("1"),
                                                       pdf, QStringLiteral("-")})
                                      .simplified();
    QVERIFY2(firstPage.endsWith(QStringLiteral(" 1")), qPrintable(firstPage));
    // The file's information names the document and the program.
    const QString info = TestSupport::toolOutput(QStringLiteral("pdfinfo"), {pdf});
    // The multi-line option lets the anchors match at the title's own line within the whole
    // output. The name is escaped because its parentheses would otherwise be read as a group.
    QVERIFY2(QRegularExpression(QStringLiteral("(?m)^Title:\\s+")
                                + QRegularExpression::escape(window.defaultFileName(
                                        QString(), QStringLiteral("(products 2)")))
                                + QLatin1Char('$'))
                     .match(info)
                     .hasMatch(),
             qPrintable(info));
    QVERIFY2(QRegularExpression(QStringLiteral("(?m)^Creator:\\s+Velmora Ostrela$"))
                     .match(info)
                     .hasMatch(),
             qPrintable(info));

    // A disk that fills up part of the way through the PDF: the user is told,
    // and the old file of the name stays as it was.
    for (const char *button : {"ProductsSaveAsPDFButton", "Products2SaveAsPDFButton"}) {
        // Both products pages go through the same failure, and the old file has to survive in both
        // cases.
        const FailedWriteOutcome outcome = ::failedWrite(
                FailedWrite::FullFileSystem, m_dir.filePath(QStringLiteral("full")),
                QStringLiteral("products.pdf"), [&window, button](const QString &path) {
                    energyOutputClick(window, button, path, nullptr);
                });
        // The recorded message is the box's title, a slash and its text, which is why the title
        // comes first in the comparison below.
        QVERIFY(outcome.refused);
        // The message names the file.
        QVERIFY2(outcome.message.startsWith(QStringLiteral("Save as PDF/The file ")),
                 qPrintable(outcome.message));
        QVERIFY2(outcome.message.endsWith(QStringLiteral("products.pdf could not be written.")),
                 qPrintable(outcome.message));
        QVERIFY2(outcome.leftAlone, button);
    }

    // A file that cannot be written is reported by its name.
    QString message;
    energyOutputCatchMessage(&message);
    // The folder does not exist, so here the failure comes at the opening of the file and not
    // while it is being written.
    energyOutputClick(window, "ProductsSaveAsPDFButton",
                      m_dir.filePath(QStringLiteral("no/folder/products.pdf")), nullptr);
    QVERIFY2(message.startsWith(QStringLiteral("The file ")), qPrintable(message));
    QVERIFY2(message.endsWith(QDir::toNativeSeparators(QStringLiteral("/no/folder/products.pdf"))
                              + QStringLiteral(" could not be written.")),
             qPrintable(message));
}

// A message put in place of the products, in a window that has no document.
void TestEnergyWindowOutput::productsMessage()
{
    EnergyWindow window;
    // The angle brackets are the point: taken as markup, "<timeout>" would vanish from the text.
    // Getting it back unchanged as plain text shows that it was escaped.
    window.showProductsMessage(QStringLiteral("Download failed: <timeout>"));
    const QString html = window.productsBrowser()->toHtml();
    QCOMPARE(window.productsBrowser()->toPlainText(), QStringLiteral("Download failed: <timeout>"));
    // The colour and the alignment exist only in the HTML form, so they are looked for there.
    QVERIFY2(html.contains(QStringLiteral("#d31145")), qPrintable(html));
    QVERIFY(html.contains(QStringLiteral("align=\"center\"")));
}

// A section is offered when the user has the right to it and the scan has the data. Each row takes
// away at most one right or one kind of data and names the boxes that remain.
void TestEnergyWindowOutput::exportSections_data()
{
    QTest::addColumn<QString>("withoutRight");
    QTest::addColumn<QString>("withoutData");
    QTest::addColumn<bool>("centers");
    QTest::addColumn<QStringList>("offered");
    // In alphabetical order, as the names read from the dialog are sorted before they are
    // compared.
    const QStringList all{
            "ChakrasCheck",   "DoshasCheck",           "EnneagramCheck",  "FingersAndSectorsCheck",
            "LifestyleCheck", "OrgansAndSystemsCheck", "ParametersCheck", "TeethCheck",
            "VertebraeCheck", "YinYangCheck"};
    // Works on a copy, so the full list stays whole for the rows that follow.
    const auto without = [&all](const QStringList &names) {
        QStringList list = all;
        for (const QString &name : names)
            list.removeAll(name);
        return list;
    };
    QTest::newRow("everything") << QString() << QString() << false << all;
    QTest::newRow("centers") << QString() << QString() << true << all;
    QTest::newRow("no enneagram right")
            << "enneagram" << QString() << false << without({"EnneagramCheck"});
    QTest::newRow("no efield right")
            << "efield" << QString() << false << without({"ParametersCheck"});
    QTest::newRow("no fingers right")
            << "fingers" << QString() << false << without({"FingersAndSectorsCheck"});
    QTest::newRow("no lifestyle data")
            << QString() << "lifestyle" << false << without({"LifestyleCheck"});
    QTest::newRow("no enneagram data")
            << QString() << "enneagram" << false << without({"EnneagramCheck"});
    // One kind of data can carry several sections: without organs the doshas, teeth and vertebrae
    // all go.
    QTest::newRow("no organ data") << QString() << "organs" << false
                                   << without({"DoshasCheck", "TeethCheck", "VertebraeCheck"});
}

// Exports one document as a workbook and checks the options offered, the file dialog and the text
// in the sheet.
void TestEnergyWindowOutput::exportSections()
{
    QFETCH(QString, withoutRight);
    QFETCH(QString, withoutData);
    QFETCH(bool, centers);
    QFETCH(QStringList, offered);
    QStringList rights = FullScanFixture::allRights();
    // Rows that keep all rights pass an empty name here.
    rights.removeAll(withoutRight);
    FullScanFixture::grantRights(rights);
    Options options;
    // True unless the row names this kind of data, so an empty name keeps all three.
    options.lifestyle = withoutData != QLatin1String("lifestyle");
    options.enneagram = withoutData != QLatin1String("enneagram");
    options.organs = withoutData != QLatin1String("organs");
    EnergyOutputDocument document(options);
    EnergyWindow window;
    window.setDataFile(&document.file);
    if (centers)
        window.form()->ChakraOnlyCentersButton->click();
    // The same title is expected on the check box and in the exported table.
    const QString chakras = centers ? QStringLiteral("Nervous centers") : QStringLiteral("Chakras");

    // A suffix in capitals still gets a workbook.
    const QString path = m_dir.filePath(QTest::currentDataTag() + QStringLiteral(".XLSX"));
    EnergyOutputExportSeen seen;
    // Both answers are armed before the action, which opens the options first and the file dialog
    // after their OK; a single trigger runs through both.
    energyOutputAnswerExport(true, &seen);
    FileDialogSeen file;
    answerFileDialog(path, &file);
    window.form()->actionExportParameters->trigger();
    QVERIFY(seen.shown);
    QCOMPARE(seen.visible, offered);
    QCOMPARE(seen.chakrasText, chakras);
    QCOMPARE(file.title, QStringLiteral("Export to CSV"));
    // The proposal is a CSV name although a workbook results: the extension that the user finally
    // types decides the format.
    QVERIFY(file.selectedFiles.value(0).endsWith(QStringLiteral(" (parameters).csv")));

    // A workbook is a ZIP archive, and those begin with the letters PK; a CSV written under the
    // workbook's name would fail here.
    QCOMPARE(TestSupport::fileBytes(path).left(2), QByteArray("PK"));
    const QStringList rows = energyOutputWorkbookRows(path);
    QVERIFY(!rows.isEmpty());
    const QString text = rows.join(QLatin1Char('\n'));
    QVERIFY2(text.contains(QStringLiteral("Anna Berg")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("first visit")), qPrintable(text));
    // The chakra section carries the window's chakra title.
    QVERIFY2(text.contains(chakras), qPrintable(text));
    // An unoffered section is not written.
    QCOMPARE(text.contains(QStringLiteral("Canine")), offered.contains("TeethCheck"));
}

// The export is called without a window and with two documents, the first of which lacks organs
// and lifestyle.
void TestEnergyWindowOutput::exportSeveralDocuments()
{
    // Together with another document the data conditions are not asked.
    Options options;
    options.organs = false;
    options.lifestyle = false;
    EnergyOutputDocument first(options);
    EnergyOutputDocument second;
    EnergyOutputExportSeen seen;
    energyOutputAnswerExport(true, &seen);
    const QString path = m_dir.filePath(QStringLiteral("two.csv"));
    answerFileDialog(path);
    EnergyWindow::exportParameters(nullptr, QStringLiteral("Chakras"), false,
                                   QStringLiteral("two.csv"), {&first.file, &second.file});
    // All ten sections are offered, although the first document alone would hide four of them:
    // lifestyle, doshas, teeth and vertebrae.
    QCOMPARE(seen.visible.size(), 10);
    const QJsonArray rows = TestSupport::readCsvRows(path);
    QVERIFY(rows.size() > 3);
    // One column per document after the titles.
    QVERIFY(QJsonDocument(rows).toJson().count("Anna Berg") >= 2);
}

// Cancels the export at its first dialog and then at its second; neither may leave a file.
void TestEnergyWindowOutput::exportCancelled()
{
    EnergyOutputDocument document;
    EnergyWindow window;
    window.setDataFile(&document.file);
    QTemporaryDir folder;
    // A fresh starting folder, so that a file written under the proposed name would be found at
    // the end.
    AppConfig::instance()->setValue(QStringLiteral("fnamedialog/currentpath"), folder.path());

    // The options cancelled: no file dialog.
    EnergyOutputExportSeen seen;
    energyOutputAnswerExport(false, &seen);
    FileDialogSeen file;
    // Expected never to fire. Should the file dialog open all the same, it is recorded and closed,
    // so the test fails instead of hanging.
    QTimer *fileWatch = whenModalShown<QFileDialog>([&file](QFileDialog *dialog) {
        file.title = dialog->windowTitle();
        dialog->reject();
    });
    window.form()->actionExportParameters->trigger();
    QVERIFY(seen.shown);
    QVERIFY(file.title.isEmpty());
    // Removed before the second half, where it would compete with answerFileDialog() for the same
    // dialog.
    delete fileWatch;

    // The file dialog cancelled: nothing written, nothing said.
    QString message;
    QTimer *messageWatch = energyOutputCatchMessage(&message);
    energyOutputAnswerExport(true, &seen);
    answerFileDialog(QString());
    window.form()->actionExportParameters->trigger();
    delete messageWatch;
    QVERIFY(message.isEmpty());
    QVERIFY(energyOutputFiles(folder.path()).isEmpty());
}

// A missing folder, tried with both formats, since the extension selects how the table is written.
// The message is the same for the two and does not name the file.
void TestEnergyWindowOutput::exportNotWritable()
{
    EnergyOutputDocument document;
    EnergyWindow window;
    window.setDataFile(&document.file);
    for (const char *name : {"missing/export.xlsx", "missing/export.csv"}) {
        EnergyOutputExportSeen seen;
        energyOutputAnswerExport(true, &seen);
        answerFileDialog(m_dir.filePath(QLatin1String(name)));
        QString message;
        energyOutputCatchMessage(&message);
        window.form()->actionExportParameters->trigger();
        QCOMPARE(message, QStringLiteral("The table could not be written to the chosen file."));
    }
}

void TestEnergyWindowOutput::exportNotWritten_data()
{
    // The enumeration is passed as a number, which spares registering it as a type for test data;
    // the test casts it back.
    QTest::addColumn<int>("failedWrite");
    QTest::addColumn<QString>("name");
    QTest::newRow("CSV, read-only folder") << int(FailedWrite::ReadOnlyFolder) << "export.csv";
    QTest::newRow("XLSX, read-only folder") << int(FailedWrite::ReadOnlyFolder) << "export.xlsx";
    QTest::newRow("CSV, full device") << int(FailedWrite::FullDevice) << "export.csv";
    QTest::newRow("XLSX, full device") << int(FailedWrite::FullDevice) << "export.xlsx";
}

void TestEnergyWindowOutput::exportNotWritten()
{
    // Opened or not, a table that does not reach the disk whole is reported
    // and leaves no broken file under the name.
    QFETCH(int, failedWrite);
    QFETCH(QString, name);
    EnergyOutputDocument document;
    EnergyWindow window;
    window.setDataFile(&document.file);
    EnergyOutputExportSeen seen;
    // The local number of the same name hides the function, hence the leading colons. The options
    // and the file dialog are answered inside the function, after the failing condition has been
    // set up.
    const FailedWriteOutcome outcome
            = ::failedWrite(FailedWrite(failedWrite),
                            m_dir.filePath(QStringLiteral("export_") + QTest::currentDataTag()),
                            name, [&window, &seen](const QString &path) {
                                energyOutputAnswerExport(true, &seen);
                                answerFileDialog(path);
                                window.form()->actionExportParameters->trigger();
                            });
    QVERIFY(outcome.refused);
    // Title and text joined by a slash, compared whole because no path occurs in them.
    QCOMPARE(outcome.message,
             QStringLiteral("Export/The table could not be written to the chosen file."));
    QVERIFY(outcome.leftAlone);
}

// Without chakra data there is nothing to make music from, so the user must not even be asked for
// a file.
void TestEnergyWindowOutput::musicInertWithoutChakras()
{
    Options options;
    options.chakras = false;
    EnergyOutputDocument document(options);
    EnergyWindow window;
    window.setDataFile(&document.file);
    bool asked = false;
    // Records a dialog that should not come and closes it, so that a wrong start fails the test
    // and does not block it.
    QTimer *watch = whenModalShown<QFileDialog>([&asked](QFileDialog *dialog) {
        asked = true;
        dialog->reject();
    });
    // Calls the slot itself, because a click on a disabled button would do nothing and the slot's
    // own guard would go untested.
    window.on_CreateMusicButton_clicked();
    // Gives the waiting timer a turn, so that a dialog opened after the slot has returned would be
    // noticed too.
    QCoreApplication::processEvents();
    delete watch;
    QVERIFY(!asked);
    QVERIFY(window.messageForm()->isHidden());
}

// A complete rendering, watched while it runs. The click does not return until the music is
// finished, so a timer looks at the overlay, the button and the generator from inside it.
void TestEnergyWindowOutput::music()
{
    EnergyOutputDocument document;
    EnergyWindow window;
    window.setDataFile(&document.file);
    Ui::EnergyWindow *ui = window.form();
    ui->ChakraOnlyCentersButton->click();
    QVERIFY(ui->CreateMusicButton->isEnabled());

    // Cancelled: nothing.
    answerFileDialog(QString());
    ui->CreateMusicButton->click();
    QVERIFY(window.messageForm()->isHidden());
    QVERIFY(!window.musicRendering());

    // While the music is rendered the overlay shows the progress, the button
    // is off and a second start does nothing.
    const QString path = m_dir.filePath(QStringLiteral("music.wav"));
    FileDialogSeen seen;
    answerFileDialog(path, &seen);
    QString overlayText;
    QStringList progress;
    bool buttonOff = true;
    int generators = 0;
    auto *watch = new QTimer(&window);
    connect(watch, &QTimer::timeout, &window, [&] {
        // Ticks before the rendering, for example while the file dialog is open, must not count as
        // observations.
        if (!window.musicRendering())
            return;
        // The empty text marks the first tick of the rendering, so the second start is attempted
        // once and not on every tick.
        if (overlayText.isEmpty()) {
            overlayText = window.messageForm()
                                  ->findChild<QLabel *>(QStringLiteral("TopTextLabel"))
                                  ->text();
            // Both ways a second start could come: the button and the slot.
            ui->CreateMusicButton->click();
            window.on_CreateMusicButton_clicked();
        }
        // Once false it stays false: the button has to be off at every tick, not just at the last.
        buttonOff = buttonOff && !ui->CreateMusicButton->isEnabled();
        // Keeps the highest number seen. A second start that got through would show as 2 at some
        // tick, even if it ended early.
        generators = qMax(generators, window.findChildren<ChakraMusic *>().size());
        auto *bottom = window.messageForm()->findChild<QLabel *>(QStringLiteral("BottomTextLabel"));
        // Collects the distinct texts of the lower label while it is really on view, so a
        // percentage set on a hidden label does not pass as progress shown to the user.
        if (!window.messageForm()->isHidden() && !bottom->isHidden()
            && !progress.contains(bottom->text()))
            progress.append(bottom->text());
    });
    // An interval of zero fires whenever the event loop has nothing else to do, that is, as often
    // as the rendering lets events through.
    watch->start(0);
    QString saved;
    energyOutputCatchMessage(&saved);
    ui->CreateMusicButton->click();
    // Its function refers to local variables by reference, so it goes as soon as the click is
    // over.
    delete watch;
    // The user learns where the music went.
    QCOMPARE(saved,
             QStringLiteral("The music was saved to %1.").arg(QDir::toNativeSeparators(path)));

    QCOMPARE(seen.title, QStringLiteral("Save music"));
    QCOMPARE(seen.nameFilters, QStringList(QStringLiteral("MP3 files (*.mp3)")));
    // The proposal is an MP3 although a WAV file is saved in the end; the name the user types has
    // the last word.
    QCOMPARE(QFileInfo(seen.selectedFiles.value(0)).fileName(),
             window.defaultFileName(QStringLiteral("mp3"), QStringLiteral("(music)")));
    QCOMPARE(overlayText, QStringLiteral("Creating music based on of this center alignment"));
    QVERIFY(buttonOff);
    QCOMPARE(generators, 1);
    // The last step has to have been visible before the overlay closed.
    QVERIFY2(progress.contains(QStringLiteral("100%")), qPrintable(progress.join(' ')));
    // Afterwards: overlay hidden, cursor back, button on.
    QVERIFY(window.messageForm()->isHidden());
    // A null cursor means that each wait cursor that was set has been taken off again.
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(ui->CreateMusicButton->isEnabled());
    // The generator must already be gone when the click returns, not merely finished.
    QVERIFY(window.findChildren<ChakraMusic *>().isEmpty());

    // The ".wav" the user typed gets WAV data, the format the name says; the
    // seventh chakra enters 60 s after the first and plays both phases.
    QVERIFY(TestSupport::fileBytes(path).startsWith("RIFF"));
    const QJsonObject stream = energyOutputProbe(path);
    QCOMPARE(stream.value("codec_name").toString(), QStringLiteral("pcm_s16le"));
    // ffprobe writes the duration as a JSON string, so it is read as text and then converted;
    // reading it as a number directly would give 0.
    const double seconds = stream.value("duration").toString().toDouble();
    // Two seconds of tolerance around the expected length of 508, so 506.5 passes and 510 does
    // not.
    QVERIFY2(qAbs(seconds - 508.0) < 2.0, qPrintable(QString::number(seconds)));
}

void TestEnergyWindowOutput::musicCancelled()
{
    // The overlay's Cancel ends the rendering: no file under the name (an
    // old one stays), no message, and the window is ready again.
    EnergyOutputDocument document;
    EnergyWindow window;
    window.setDataFile(&document.file);
    Ui::EnergyWindow *ui = window.form();
    const QString path = m_dir.filePath(QStringLiteral("cancelled.mp3"));
    // An existing file under the name, to show that the new track does not touch it before it is
    // complete.
    TestSupport::writeFile(path, "the old music");
    answerFileDialog(path);
    QString cancelText;
    bool cancelShown = false;
    auto *watch = new QTimer(&window);
    connect(watch, &QTimer::timeout, &window, [&] {
        auto *bottom = window.messageForm()->findChild<QLabel *>(QStringLiteral("BottomTextLabel"));
        // Waits for the first progress text, so that Cancel is pressed in the middle of the
        // rendering and not before it has begun.
        if (!window.musicRendering() || bottom->isHidden() || bottom->text().isEmpty())
            return;
        auto *cancel = window.messageForm()->findChild<QToolButton *>(
                QStringLiteral("BottomToolButton"));
        // Recorded here and checked after the click: the overlay is hidden again by then, and a
        // failed check inside this function would not end the test.
        cancelShown = cancel && !window.messageForm()->isHidden()
                      && cancel->isVisibleTo(window.messageForm());
        cancelText = cancel ? cancel->text() : QString();
        // An optional picture of the overlay for people to look at; it is taken only when the
        // environment variable names a folder, and no check depends on it.
        const QString shots = qEnvironmentVariable("VELMORA_SHOT_DIR");
        if (!shots.isEmpty())
            window.messageForm()->grab().save(shots + QStringLiteral("/music_cancel.png"));
        // Stopped before the click, so that later ticks do not press Cancel a second time while
        // the rendering winds down.
        watch->stop();
        cancel->click();
    });
    watch->start(0);
    QString message;
    QTimer *noMessage = energyOutputCatchMessage(&message);
    ui->CreateMusicButton->click();
    QVERIFY(cancelShown);
    QCOMPARE(cancelText, QStringLiteral("Cancel"));
    // The timer is done once it has caught a box, so one that is still active shows that the user
    // was told nothing.
    QVERIFY2(noMessage->isActive(), qPrintable(message));
    delete noMessage;
    QCOMPARE(TestSupport::fileBytes(path), QByteArray("the old music"));
    // The pattern and the hidden files in the search would also find a temporary file derived from
    // the name; only the old file may be there.
    QCOMPARE(QDir(m_dir.path())
                     .entryList({QStringLiteral("*cancelled*")}, QDir::Files | QDir::Hidden),
             QStringList(QStringLiteral("cancelled.mp3")));
    QVERIFY(window.messageForm()->isHidden());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(ui->CreateMusicButton->isEnabled());
    QVERIFY(window.findChildren<ChakraMusic *>().isEmpty());
}

void TestEnergyWindowOutput::musicNotWritten_data()
{
    // A full device is refused only once the track is made (minutes here):
    // the music tests write to it with short phases.
    QTest::addColumn<int>("failedWrite");
    QTest::newRow("read-only folder") << int(FailedWrite::ReadOnlyFolder);
}

// A refused file is reported with its path, and the overlay must not be left standing.
void TestEnergyWindowOutput::musicNotWritten()
{
    QFETCH(int, failedWrite);
    EnergyOutputDocument document;
    EnergyWindow window;
    window.setDataFile(&document.file);
    const FailedWriteOutcome outcome
            = ::failedWrite(FailedWrite(failedWrite),
                            m_dir.filePath(QStringLiteral("music_") + QTest::currentDataTag()),
                            QStringLiteral("music.mp3"), [&window](const QString &path) {
                                answerFileDialog(path);
                                window.form()->CreateMusicButton->click();
                            });
    QVERIFY(outcome.refused);
    // Ends before the path, which lies in a folder that differs between runs.
    QVERIFY2(outcome.message.startsWith(
                     QStringLiteral("Save music/The music could not be written to ")),
             qPrintable(outcome.message));
    QVERIFY(outcome.leftAlone);
    QVERIFY(window.messageForm()->isHidden());
}

// Without the sample sounds the music cannot be made: the user and the log are both told which
// sample is missing, and no file appears.
void TestEnergyWindowOutput::musicWithoutSamples()
{
    EnergyOutputDocument document;
    EnergyWindow window;
    window.setDataFile(&document.file);
    const QString path = m_dir.filePath(QStringLiteral("silent.mp3"));
    // The samples leave the resources for this test.
    Q_CLEANUP_RESOURCE(music);
    // Confirms that the sample is really out of reach; with the resource still registered, the
    // test would start a full rendering.
    QVERIFY(!QFile::exists(QStringLiteral(":/music/chakra_sample1.wav")));
    answerFileDialog(path);
    QString message;
    energyOutputCatchMessage(&message);
    window.form()->CreateMusicButton->click();
    // Put back right after the click and ahead of the checks on the outcome, since a failed check
    // returns at once and other tests need the samples.
    Q_INIT_RESOURCE(music);
    QVERIFY(QFile::exists(QStringLiteral(":/music/chakra_sample1.wav")));

    // The log belongs to the whole run, so this shows that the line was written, not how many
    // times.
    QVERIFY(TestSupport::logText().contains(
            QStringLiteral("Music file does not exist: :/music/chakra_sample1.wav")));
    QVERIFY2(message.contains(QStringLiteral(":/music/chakra_sample1.wav")), qPrintable(message));
    QVERIFY(!QFileInfo::exists(path));
    // After the failure the window has to be as ready as after a success: overlay hidden, cursor
    // restored, button on.
    QVERIFY(window.messageForm()->isHidden());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(window.form()->CreateMusicButton->isEnabled());
}

// Supplies the program's main function for this class. A class with Q_OBJECT that is defined in a
// source file also needs its generated code included after it, as the next line does.
VELMORA_TEST_MAIN(TestEnergyWindowOutput)
#include "tst_energywindowoutput.moc"
