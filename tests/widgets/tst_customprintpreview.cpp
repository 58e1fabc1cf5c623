/*
 * Drives a print preview dialog and a tool bar action with a menu through their public interface,
 * and judges them by the files they write and the state they leave behind. A local owner object
 * paints the pages whenever the dialog asks for them and counts those paints, so a test can tell
 * whether anything was rendered. Each file dialog is answered by a helper that must be armed
 * before the call that opens it. Saved PDFs are read back with the external programs pdftotext and
 * pdfinfo. The tests share one temporary folder and the application settings, loaded before the
 * first test and released after the last.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/filehelpers.h"
#include "tests/app/modaldialog.h"
#include "tests/support/failedwrite.h"
#include "tests/support/toolrun.h"
#include "widgets/customprintpreviewdialog.h"
#include "widgets/menubuttonaction.h"

#include <QActionGroup>
#include <QGraphicsView>
#include <QImageReader>
#include <QMenu>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

namespace {

// The "-" argument sends the text to standard output. simplified() then folds line breaks, form
// feeds and runs of spaces into single spaces, so "Preview body", a line break and the page number
// "1" come back as "Preview body 1". A tool that cannot start, needs more than 30 seconds or exits
// with an error gives a null string, which makes the caller's comparison fail.
QString pdfText(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// Looks the action up by its shown text, and the first match wins. The result is null both when
// the dialog has no tool bar and when no action has that text.
QAction *toolBarAction(QDialog *dialog, const QString &text)
{
    QToolBar *bar = dialog->findChild<QToolBar *>();
    const QList<QAction *> actions = bar ? bar->actions() : QList<QAction *>();
    for (QAction *action : actions) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

using TestSupport::fileBytes;

// The owner's printing routine: one page with a text that names the print.
class Owner : public QObject
{
public:
    // The owner is the context object of the connection, so the connection ends with it. The tests
    // create the owner after the dialog, which means it is destroyed first and the lambda cannot
    // run on a dead owner.
    explicit Owner(CustomPrintPreviewDialog *dialog)
    {
        QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, this,
                         [this](QPrinter *printer) {
                             // The document is built anew for each request from the current text,
                             // so a test that changes the text between two prints gets the new
                             // text only in the second one.
                             QTextDocument document;
                             document.setPlainText(text);
                             document.print(printer);
                             ++paints;
                         });
    }
    QString text = QStringLiteral("Preview body");
    // Raised after the document has been printed, so a value above 0 means that at least one full
    // paint is done.
    int paints = 0;
};

} // namespace

class TestCustomPrintPreview : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds initTestCase and cleanupTestCase by name and runs them once, before the first
    // and after the last test function.
    void initTestCase();
    void cleanupTestCase();
    void construction();
    void exportAction();
    void saveAsPdf();
    void saveAsPdfWithEmptyTitle();
    void saveAsPdfCancelled();
    void saveAsPicture();
    void proposedFileName();
    // The _data suffix ties this slot to unwritableFilesReported, which Qt Test runs once for each
    // row added here.
    void unwritableFilesReported_data();
    void unwritableFilesReported();
    void pdfSavedAfterAFailedSave();
    void pdfHasTheShownPageLayout();
    void menuButtonAction();

private:
    // The folder goes away with the test object. Until then the tests share it, so a name used by
    // several of them, such as previous.pdf, means the same file.
    QTemporaryDir m_dir;
};

void TestCustomPrintPreview::initTestCase()
{
    // Every path in the later tests is built from this folder, so without it there is no point in
    // going on.
    QVERIFY(m_dir.isValid());
    // exportAction reads a setting through this instance.
    AppConfig::instance()->load(configFilePath());
}

void TestCustomPrintPreview::cleanupTestCase()
{
    AppConfig::release();
}

void TestCustomPrintPreview::construction()
{
    QPrinter printer;
    CustomPrintPreviewDialog dialog(&printer);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Print preview"));
    QCOMPARE(dialog.minimumSize(), QSize(400, 300));
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    // This flag is made of two bits, minimize and maximize. A plain "and" would already be true
    // with one of them set, so the masked value is compared with the whole flag.
    QVERIFY((flags & Qt::WindowMinMaxButtonsHint) == Qt::WindowMinMaxButtonsHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(dialog.windowState() & Qt::WindowMaximized);

    QToolBar *bar = dialog.findChild<QToolBar *>();
    QVERIFY(bar);
    QCOMPARE(bar->property("class").toString(),
             QStringLiteral("notop_border noright_border noleft_border"));

    const QList<QAction *> actions = bar->actions();
    int print = -1;
    for (int i = 0; i < actions.size(); ++i) {
        // The text is translated in the context of Qt's own dialog, so the search finds the
        // built-in action in whatever language Qt uses for it.
        if (actions.at(i)->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print"))
            print = i;
    }
    // The check covers two cases: print is still -1 when the action was not found, and a value
    // below 5 would make the index print - 5 negative. With "Print" at index 20, for example, the
    // separators are at 15 and 19 and the three added actions at 16, 17 and 18.
    QVERIFY(print >= 5);
    QVERIFY(actions.at(print - 5)->isSeparator());
    QCOMPARE(actions.at(print - 4)->text(), QStringLiteral("Save as picture"));
    QCOMPARE(actions.at(print - 3)->text(), QStringLiteral("Save as PDF"));
    QCOMPARE(actions.at(print - 2)->text(), QStringLiteral("Export"));
    QVERIFY(actions.at(print - 1)->isSeparator());
    for (int i = print - 4; i < print - 1; ++i) {
        QToolButton *button = qobject_cast<QToolButton *>(bar->widgetForAction(actions.at(i)));
        QVERIFY(button);
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        // An icon whose image could not be loaded gives a null pixmap, so this also proves that
        // the picture resource exists.
        QVERIFY(!actions.at(i)->icon().pixmap(16, 16).isNull());
    }
    // QAction::isVisible() is a property of the action itself, so it can be checked although the
    // dialog is never shown here.
    QVERIFY(!actions.at(print - 2)->isVisible());
    QVERIFY(actions.at(print - 3)->isVisible());
    QVERIFY(actions.at(print - 4)->isVisible());
    // They belong to the group of the "Print" action, which owns them.
    QActionGroup *group = actions.at(print)->actionGroup();
    QVERIFY(group);
    for (int i = print - 4; i < print - 1; ++i) {
        QCOMPARE(actions.at(i)->actionGroup(), group);
        QCOMPARE(actions.at(i)->parent(), group);
    }
}

void TestCustomPrintPreview::exportAction()
{
    QPrinter printer;
    CustomPrintPreviewDialog dialog(&printer);
    Owner owner(&dialog);
    QSignalSpy exports(&dialog, &CustomPrintPreviewDialog::onExportToCSV);
    QAction *exportAction = toolBarAction(&dialog, QStringLiteral("Export"));
    QVERIFY(exportAction);
    QVERIFY(!exportAction->isVisible());

    dialog.setExportVisible(true);
    QVERIFY(exportAction->isVisible());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTRY_VERIFY(owner.paints > 0); // the preview has been drawn
    // Taken only after the preview has been drawn. The count must be the same after the click,
    // which shows that the export did not ask the owner for pages.
    const int paints = owner.paints;
    QToolButton *button = qobject_cast<QToolButton *>(
            dialog.findChild<QToolBar *>()->widgetForAction(exportAction));
    QVERIFY(button);
    // Clicking it only tells the owner: no file dialog, no printing.
    const QString before
            = AppConfig::instance()->stringValue(QStringLiteral("fnamedialog/currentpath"));
    // A real click needs a button on screen, so the action had to be made visible and the dialog
    // exposed before this.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(exports.count(), 1);
    QCOMPARE(owner.paints, paints);
    QCOMPARE(AppConfig::instance()->stringValue(QStringLiteral("fnamedialog/currentpath")), before);
    QVERIFY(!QApplication::activeModalWidget());

    dialog.setExportVisible(false);
    QVERIFY(!exportAction->isVisible());
    QVERIFY(toolBarAction(&dialog, QStringLiteral("Save as PDF"))->isVisible());
    QVERIFY(toolBarAction(&dialog, QStringLiteral("Save as picture"))->isVisible());
    // Hiding the action only takes its button away. Triggering it from code still emits the
    // signal, so the count goes from 1 to 2.
    exportAction->trigger();
    QCOMPARE(exports.count(), 2);
    dialog.close();
}

void TestCustomPrintPreview::saveAsPdf()
{
    QPrinter printer(QPrinter::HighResolution);
    const QString previous = m_dir.filePath(QStringLiteral("previous.pdf"));
    printer.setOutputFileName(previous);
    // Read after the file name is set, because Qt switches the printer to PDF output for a name
    // that ends in .pdf. This is the value that has to be found again after the save.
    const QPrinter::OutputFormat format = printer.outputFormat();

    CustomPrintPreviewDialog dialog(&printer);
    dialog.setWindowTitle(QStringLiteral("Weekly report"));
    Owner owner(&dialog);

    const QString target = m_dir.filePath(QStringLiteral("saved.pdf"));
    FileDialogSeen seen;
    // Armed before the trigger, since the modal file dialog blocks inside trigger() until
    // something answers it. What the dialog showed is put into seen, which therefore has to live
    // until trigger() returns.
    answerFileDialog(target, &seen);
    // Through the tool bar, as the user does.
    QAction *saveAction = toolBarAction(&dialog, QStringLiteral("Save as PDF"));
    QVERIFY(saveAction);
    saveAction->trigger();
    QCOMPARE(seen.title, QStringLiteral("Save as PDF"));
    // The proposal is the window title plus the suffix. value(0) yields an empty string for an
    // empty list, so a dialog without a selection fails the comparison instead of reading out of
    // range.
    QCOMPARE(QFileInfo(seen.selectedFiles.value(0)).fileName(),
             QStringLiteral("Weekly report.pdf"));
    QCOMPARE(seen.nameFilters, QStringList(QStringLiteral("PDF files (*.pdf)")));
    // The dialog is never shown, so the preview itself has painted nothing and the one paint comes
    // from the save.
    QCOMPARE(owner.paints, 1);
    // QTextDocument::print numbers the pages of an unpaginated document.
    QCOMPARE(pdfText(target), QStringLiteral("Preview body 1"));

    // The printer is given back as it was: a later print goes to its own
    // output, not into the saved PDF.
    QCOMPARE(printer.outputFileName(), previous);
    QCOMPARE(printer.outputFormat(), format);
    // The bytes are kept before the later print, so that the comparison after it shows whether
    // that print touched the saved file.
    const QByteArray saved = fileBytes(target);
    owner.text = QStringLiteral("Printed later");
    dialog.findChild<QPrintPreviewWidget *>()->print();
    QCOMPARE(fileBytes(target), saved);
    QCOMPARE(pdfText(previous), QStringLiteral("Printed later 1"));
}

void TestCustomPrintPreview::saveAsPdfWithEmptyTitle()
{
    QPrinter printer;
    CustomPrintPreviewDialog dialog(&printer);
    // With no title there is nothing to put before the suffix, so the proposed name is just
    // ".pdf". The save must still work, because the user picks another name in the dialog.
    dialog.setWindowTitle(QString());
    Owner owner(&dialog);
    const QString target = m_dir.filePath(QStringLiteral("untitled.pdf"));
    FileDialogSeen seen;
    answerFileDialog(target, &seen);
    dialog.exportToPDF();
    QCOMPARE(QFileInfo(seen.selectedFiles.value(0)).fileName(), QStringLiteral(".pdf"));
    QVERIFY(QFileInfo::exists(target));
    QCOMPARE(printer.outputFileName(), QString());
}

void TestCustomPrintPreview::saveAsPdfCancelled()
{
    QPrinter printer;
    printer.setOutputFileName(m_dir.filePath(QStringLiteral("kept.pdf")));
    CustomPrintPreviewDialog dialog(&printer);
    Owner owner(&dialog);
    // An empty answer stands for a cancelled dialog. The helper is armed again before the second
    // export, one answer for each dialog.
    answerFileDialog(QString());
    dialog.exportToPDF();
    answerFileDialog(QString());
    dialog.exportToPicture();
    QCOMPARE(owner.paints, 0);
    QCOMPARE(printer.outputFileName(), m_dir.filePath(QStringLiteral("kept.pdf")));
    // Giving a printer an output name does not create the file. It would exist only if a cancelled
    // export had printed to the printer's old output.
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("kept.pdf"))));
}

void TestCustomPrintPreview::saveAsPicture()
{
    QPrinter printer;
    CustomPrintPreviewDialog dialog(&printer);
    dialog.setWindowTitle(QStringLiteral("Chart"));
    Owner owner(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTRY_VERIFY(owner.paints > 0); // the preview has been drawn

    // The picture is compared with this inner view, which has its final size only once the dialog
    // is on screen.
    QGraphicsView *view = dialog.findChild<QPrintPreviewWidget *>()->findChild<QGraphicsView *>();
    QVERIFY(view);
    const QString target = m_dir.filePath(QStringLiteral("preview.png"));
    FileDialogSeen seen;
    answerFileDialog(target, &seen);
    toolBarAction(&dialog, QStringLiteral("Save as picture"))->trigger();
    QCOMPARE(seen.title, QStringLiteral("Save as picture"));
    QCOMPARE(QFileInfo(seen.selectedFiles.value(0)).fileName(), QStringLiteral("Chart.png"));
    QCOMPARE(seen.nameFilters, QStringList(QStringLiteral("PNG files (*.png)")));

    QImage image(target);
    QVERIFY(!image.isNull());
    // The reader recognizes the format from the data, so this checks the content and not merely
    // the .png suffix.
    QCOMPARE(QByteArray(QImageReader(target).format()), QByteArray("png"));
    QCOMPARE(image.size(), view->size());
    // The preview's background around a white page.
    QSet<QRgb> colors;
    // One pixel in 49 is enough here: a blank picture would give a single color, and a white page
    // is far larger than the 7 pixel step.
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            colors.insert(image.pixel(x, y));
    QVERIFY(colors.size() > 1);
    QVERIFY(colors.contains(qRgb(255, 255, 255)));
    dialog.close();
}

void TestCustomPrintPreview::proposedFileName()
{
    // An owner may name the files after what it prints, whatever the title.
    QPrinter printer;
    CustomPrintPreviewDialog dialog(&printer);
    // Without a base name of its own the dialog falls back to its title. Setting one changes the
    // proposal but must leave the title alone.
    QCOMPARE(dialog.fileBaseName(), QStringLiteral("Print preview"));
    dialog.setFileBaseName(QStringLiteral("Left thumb"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Print preview"));
    Owner owner(&dialog);
    for (const QString &suffix : {QStringLiteral(".pdf"), QStringLiteral(".png")}) {
        FileDialogSeen seen;
        // The dialog is cancelled, so no file is written, yet seen still records the proposed
        // name. It is declared inside the loop so that the second pass cannot be satisfied by what
        // the first one saw.
        answerFileDialog(QString(), &seen);
        if (suffix == QLatin1String(".pdf"))
            dialog.exportToPDF();
        else
            dialog.exportToPicture();
        QCOMPARE(QFileInfo(seen.selectedFiles.value(0)).fileName(), "Left thumb" + suffix);
    }
}

void TestCustomPrintPreview::unwritableFilesReported_data()
{
    // The enum travels as an int because QFETCH needs a type known to the meta-type system, and
    // int is one without any registration.
    QTest::addColumn<int>("failedWrite");
    QTest::addColumn<bool>("pdf");
    QTest::newRow("PDF, read-only folder") << int(FailedWrite::ReadOnlyFolder) << true;
    QTest::newRow("PDF, full device") << int(FailedWrite::FullDevice) << true;
    QTest::newRow("picture, read-only folder") << int(FailedWrite::ReadOnlyFolder) << false;
    QTest::newRow("picture, full device") << int(FailedWrite::FullDevice) << false;
    QTest::newRow("PDF, full file system") << int(FailedWrite::FullFileSystem) << true;
    // The picture writer keeps the last kilobytes until it closes the file
    // and says nothing when they do not fit.
    QTest::newRow("picture, a few kilobytes too big") << int(FailedWrite::FullNearTheEnd) << false;
}

void TestCustomPrintPreview::unwritableFilesReported()
{
    // Neither save used to say anything when the file was not written.
    QFETCH(int, failedWrite);
    QFETCH(bool, pdf);
    QPrinter printer;
    const QString previous = m_dir.filePath(QStringLiteral("previous.pdf"));
    printer.setOutputFileName(previous);
    CustomPrintPreviewDialog dialog(&printer);
    dialog.setWindowTitle(QStringLiteral("Chart"));
    Owner owner(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTRY_VERIFY(owner.paints > 0);
    const QString name = pdf ? QStringLiteral("chart.pdf") : QStringLiteral("chart.png");
    // The leading "::" is needed because QFETCH has declared a local variable failedWrite that
    // hides the function. The row name is part of the folder name, which gives each row a folder
    // of its own, such as "out_PDF, full device".
    const FailedWriteOutcome outcome
            = ::failedWrite(FailedWrite(failedWrite),
                            m_dir.filePath(QStringLiteral("out_") + QTest::currentDataTag()), name,
                            [&dialog, pdf](const QString &path) {
                                answerFileDialog(path);
                                if (pdf)
                                    dialog.exportToPDF();
                                else
                                    dialog.exportToPicture();
                            });
    QVERIFY(outcome.refused);
    const QString caption = pdf ? QStringLiteral("Save as PDF") : QStringLiteral("Save as picture");
    // The message holds the caption, a slash and the text. For the first row it begins with "Save
    // as PDF/The file " and ends with "chart.pdf could not be written."
    QVERIFY2(outcome.message.startsWith(caption + QStringLiteral("/The file ")),
             qPrintable(outcome.message));
    QVERIFY(outcome.message.endsWith(name + QStringLiteral(" could not be written.")));
    QVERIFY(outcome.leftAlone);
    // The printer is given back as it was.
    QCOMPARE(printer.outputFileName(), previous);
    dialog.close();
}

void TestCustomPrintPreview::pdfSavedAfterAFailedSave()
{
    // A printer that prints into a PDF file: a save that met a full disk
    // leaves neither the next save nor the printer's own print unable to
    // write.
    QPrinter printer(QPrinter::HighResolution);
    const QString previous = m_dir.filePath(QStringLiteral("previous.pdf"));
    printer.setOutputFileName(previous);
    CustomPrintPreviewDialog dialog(&printer);
    Owner owner(&dialog);
    // Pages enough that the printer writes to the file before it ends.
    QStringList lines{QStringLiteral("Preview body")};
    // With the heading this makes 401 lines, each a paragraph of its own in the document.
    for (int i = 1; i <= 400; ++i)
        lines << QStringLiteral("Line %1 of the preview.").arg(i);
    owner.text = lines.join(QLatin1Char('\n'));
    // Starts as true, so that finding false afterwards proves both that the lambda ran and that
    // the save reported its failure.
    bool saved = true;
    const FailedWriteOutcome outcome
            = ::failedWrite(FailedWrite::FullFileSystem, m_dir.filePath(QStringLiteral("full")),
                            QStringLiteral("refused.pdf"), [&dialog, &saved](const QString &path) {
                                saved = dialog.savePdfFile(path);
                            });
    QVERIFY(outcome.refused);
    QVERIFY(!saved);
    QVERIFY(outcome.leftAlone);
    QVERIFY(outcome.message.startsWith(QStringLiteral("Save as PDF/")));

    const QString target = m_dir.filePath(QStringLiteral("again.pdf"));
    QString warning;
    // Should the second save fail as well, its message box would block the test. The helper closes
    // the box and keeps its text, which QVERIFY2 then prints as the reason.
    QPointer<QTimer> closer = whenModalShown<QMessageBox>([&warning](QMessageBox *box) {
        warning = box->text();
        box->accept();
    });
    saved = dialog.savePdfFile(target);
    // The QPointer is null if the timer has already been deleted, and deleting null does nothing.
    delete closer.data();
    QVERIFY2(saved, qPrintable(warning));
    const QString text = pdfText(target);
    QVERIFY2(text.startsWith(QStringLiteral("Preview body Line 1 of the preview.")),
             qPrintable(text.left(200)));
    QVERIFY(text.contains(QStringLiteral("Line 400 of the preview.")));
    QCOMPARE(printer.outputFileName(), previous);
    // The printer's own print must reach previous.pdf and leave again.pdf as it was.
    owner.text = QStringLiteral("Printed later");
    dialog.findChild<QPrintPreviewWidget *>()->print();
    QCOMPARE(pdfText(previous), QStringLiteral("Printed later 1"));
    QCOMPARE(pdfText(target), text);
}

void TestCustomPrintPreview::pdfHasTheShownPageLayout()
{
    // The pages as the preview shows them (the user may have turned them).
    QPrinter printer(QPrinter::HighResolution);
    // Size, orientation and document name are set before the dialog is created, so the saved file
    // has to take them over from the printer.
    printer.setPageSize(QPageSize(QPageSize::A5));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(QStringLiteral("Weekly report"));
    CustomPrintPreviewDialog dialog(&printer);
    Owner owner(&dialog);
    const QString target = m_dir.filePath(QStringLiteral("turned.pdf"));
    QVERIFY(dialog.savePdfFile(target));
    const QString info = TestSupport::toolOutput(QStringLiteral("pdfinfo"), {target});
    const QRegularExpressionMatch size
            = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))
                      .match(info);
    QVERIFY2(size.hasMatch(), qPrintable(info));
    // A5 is 148 x 210 mm. At 72 points to an inch of 25.4 mm that is 419.5 x 595.3 points, and
    // landscape puts the long side first: 595 x 420 after rounding.
    QCOMPARE(qRound(size.captured(1).toDouble()), 595);
    QCOMPARE(qRound(size.captured(2).toDouble()), 420);
    // (?m) lets ^ and $ match at each line of the tool's output. The title is the printer's
    // document name, since this dialog was given no title by the test.
    QVERIFY2(QRegularExpression(QStringLiteral("(?m)^Title:\\s+Weekly report$"))
                     .match(info)
                     .hasMatch(),
             qPrintable(info));
    QCOMPARE(pdfText(target), QStringLiteral("Preview body 1"));
}

void TestCustomPrintPreview::menuButtonAction()
{
    QMenu menu;
    menu.addAction(QStringLiteral("entry"));
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    MenuButtonAction action(nullptr, &menu, QIcon(pixmap), QStringLiteral("Options"));
    QToolBar first;
    QToolBar second;
    first.addAction(&action);
    second.addAction(&action);
    // One action sits in two tool bars, and a widget can have only one parent, so each bar needs a
    // button of its own. Both buttons open the same menu object, not copies of it.
    QToolButton *a = qobject_cast<QToolButton *>(first.widgetForAction(&action));
    QToolButton *b = qobject_cast<QToolButton *>(second.widgetForAction(&action));
    QVERIFY(a && b);
    QVERIFY(a != b);
    for (QToolButton *button : {a, b}) {
        QCOMPARE(button->text(), QStringLiteral("Options"));
        QCOMPARE(button->menu(), &menu);
        // InstantPopup opens the menu as soon as the button is pressed, without the delay of the
        // default mode.
        QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        QCOMPARE(button->iconSize(), QSize(16, 16));
        QVERIFY(!button->icon().isNull());
    }
    // Taken out of both bars while the action and its menu are still alive.
    first.removeAction(&action);
    second.removeAction(&action);
}

// The include that follows brings in the moc code for the Q_OBJECT class. It has to come after the
// class, because that class is defined in a source file and not in a header.
VELMORA_TEST_MAIN(TestCustomPrintPreview)
#include "tst_customprintpreview.moc"
