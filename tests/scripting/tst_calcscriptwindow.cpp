/*
 * Drives a CalcScriptWindow through its actions, slots and close event and compares what comes
 * back: titles, editor text, output pane text, saved bytes, stored settings. Qt Test calls init()
 * before each test function and each data row, so a test starts from empty settings and then
 * builds its own window. Answers to dialogs are armed before the call that opens them, since that
 * call returns only once the dialog is gone. The settings, the clipboard, the theme and the
 * temporary folder outlive a single window, so the order of setting them and creating the window
 * matters.
 */
#include "tests/scripting/scriptwindowfixture.h"

#include "app/thememanager.h"
#include "tests/app/modaldialog.h"
#include "tests/support/failedwrite.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>

using namespace ScriptWindowFixture;

namespace {

// Settings key of the remembered script path. Tests write it before creating a window to choose
// the script it opens with, and read it back to see what a window stored.
const QString scriptWindowTestFileKey = QStringLiteral("calcscript/filename");

// Answers the next message box with the button and records its text.
void scriptWindowAnswerBox(QMessageBox::StandardButton answer, QString *text = nullptr)
{
    // The lambda runs later, when the box appears, so this must be called before the action that
    // opens the box. The pointer is copied into the lambda, so the string it names has to live
    // until the box has been answered.
    whenModalShown<QMessageBox>([answer, text](QMessageBox *box) {
        // Title and text are joined with a bar, so one comparison covers both, as in "Error|Could
        // not write to file ...".
        if (text)
            *text = box->windowTitle() + QLatin1Char('|') + box->text();
        // The answer must be a button that the box really offers, because button() returns null
        // for one it doesn't have.
        box->button(answer)->click();
    });
}

// Builds the raw title. The "[*]" is Qt's placeholder for the modified mark, and windowTitle()
// returns it unreplaced, so the same expected text fits a changed and an unchanged script; the
// modified state is checked separately with isWindowModified().
QString scriptWindowTitle(const QString &shownName)
{
    return QStringLiteral("%1[*] - %2").arg(shownName, QCoreApplication::applicationName());
}

// Receives the addresses that the window hands to the system's browser.
class ScriptWindowUrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    // QDesktopServices calls this by its name with a QUrl argument, so it has to stay a slot with
    // this signature and match the "open" given to setUrlHandler().
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class TestCalcScriptWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void newWindowIsUntitled();
    void saveOnUntitledAsksForAName();
    void saveWritesAndIsRemembered();
    void resourceScriptIsNeverWrittenInPlace();
    void saveThatCannotWrite();
    void saveThatCannotComplete_data();
    void saveThatCannotComplete();
    void storedScriptOpensAgain();
    void missingStoredScriptStartsUntitled();
    void openReplacesWithoutAQuestion();
    void closeWithChanges_data();
    void closeWithChanges();
    void newAsksAboutChanges();
    void runReportsTheErrorLine();
    void thrownNonErrorPrintsNothing();
    void runAllContinuesAfterAnError();
    void engineKeepsItsState();
    void missingExperimentIsSkipped();
    void noExperimentDisablesRunning();
    void endlessScriptIsStopped();
    void editActionsFollowTheEditor();
    void helpOpensTheTutorial();
    void rendersInBothThemes();

private:
    // One folder for the whole run, not one per test. Files stay there between tests, and names
    // such as a.vdf are reused; writeFile() truncates, so each test sees the content it wrote
    // itself.
    QTemporaryDir m_dir;
};

void TestCalcScriptWindow::init()
{
    // Without this, a script path or time limit set by one test would reach the next window, which
    // might then open with a script instead of untitled.
    freshSettings();
}

void TestCalcScriptWindow::newWindowIsUntitled()
{
    OpenWindow window({});
    QCOMPARE(editorOf(window.get())->toPlainText(), QString());
    QCOMPARE(window->windowTitle(), scriptWindowTitle(QStringLiteral("untitled.js")));
    QVERIFY(!window->isWindowModified());
    QAction *save = actionOf(window.get(), "actionSave");
    QVERIFY(!save->isEnabled());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::keyClicks(editorOf(window.get()), QStringLiteral("var a;"));
    QVERIFY(window->isWindowModified());
    QVERIFY(save->isEnabled());
    // The form's size, wider only where the tool bar needs more.
    const int barWidth
            = window->findChild<QToolBar *>(QStringLiteral("toolBar"))->sizeHint().width();
    // With a tool bar hint of 900 the width must be 1000, with a hint of 1080 it must be 1080; the
    // height is 650 either way.
    QCOMPARE(window->size(), QSize(qMax(1000, barWidth), 650));
    QCOMPARE(outputOf(window.get())->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(outputOf(window.get())->font().pointSize(), 10);
    QVERIFY(outputOf(window.get())->isReadOnly());
}

void TestCalcScriptWindow::saveOnUntitledAsksForAName()
{
    OpenWindow window({});
    QTest::keyClicks(editorOf(window.get()), QStringLiteral("var a;"));
    FileDialogSeen seen;
    // An empty path stands for a cancelled dialog.
    answerFileDialog(QString(), &seen);
    // The slot is called directly because its return value tells whether the script was saved,
    // which triggering the action would not give.
    QVERIFY(!window->on_actionSave_triggered());
    QCOMPARE(seen.title, QStringLiteral("Save script"));
    QCOMPARE(seen.nameFilters, QStringList{QStringLiteral("Scripts (*.js)")});
    QCOMPARE(window->windowTitle(), scriptWindowTitle(QStringLiteral("untitled.js")));
    // A cancelled save must leave the document modified, or the text could later be dropped
    // without a question.
    QVERIFY(editorOf(window.get())->document()->isModified());
}

void TestCalcScriptWindow::saveWritesAndIsRemembered()
{
    const QString path = m_dir.filePath(QStringLiteral("sum.js"));
    {
        OpenWindow window({});
        // insertPlainText() counts as an edit and marks the document modified, while
        // setPlainText() would reset that mark. The two umlauts take two bytes each in UTF-8, so
        // the byte comparison below fails if another encoding is written.
        editorOf(window.get())->insertPlainText(QStringLiteral("// \u00e4\u00f6 sum"));
        answerFileDialog(path);
        QVERIFY(window->on_actionSave_triggered());
        QCOMPARE(TestSupport::fileBytes(path), QString::fromUtf8("// \u00e4\u00f6 sum").toUtf8());
        QCOMPARE(window->windowTitle(), scriptWindowTitle(QStringLiteral("sum.js")));
        QVERIFY(!window->isWindowModified());
        QVERIFY(!actionOf(window.get(), "actionSave")->isEnabled());
        // A bound script saves in place without a dialog.
        QTest::keyClicks(editorOf(window.get()), QStringLiteral("!"));
        QVERIFY(window->on_actionSave_triggered());
        QCOMPARE(TestSupport::fileBytes(path), QString::fromUtf8("// \u00e4\u00f6 sum!").toUtf8());
        // No answer is armed for a message box here: after a successful save the window has to
        // close without asking.
        QVERIFY(window->close());
    }
    // Read after the window has closed and been destroyed, so the check holds whether the path is
    // stored on saving or on closing.
    QCOMPARE(AppConfig::instance()->stringValue(scriptWindowTestFileKey), path);
}

void TestCalcScriptWindow::resourceScriptIsNeverWrittenInPlace()
{
    OpenWindow window({});
    // Paths beginning with ":/" lie in Qt's compiled-in resources, which can be read but not
    // written. The icon merely serves as a resource that is sure to load as text.
    const QString resource = QStringLiteral(":/images/icons/play.svg");
    QVERIFY(window->loadFile(resource));
    QTest::keyClicks(editorOf(window.get()), QStringLiteral("x"));
    FileDialogSeen seen;
    answerFileDialog(QString(), &seen);
    QVERIFY(!window->on_actionSave_triggered());
    QCOMPARE(seen.title, QStringLiteral("Save script"));
    // The dialog still proposes the resource's file name. value(0) gives an empty string for an
    // empty list, so a missing proposal fails the check instead of reading out of range.
    QVERIFY(seen.selectedFiles.value(0).endsWith(QLatin1String("play.svg")));
}

void TestCalcScriptWindow::saveThatCannotWrite()
{
    OpenWindow window({});
    const QString path = m_dir.filePath(QStringLiteral("no-such-folder/x.js"));
    // Binds the window to a path without loading anything, so the save below goes straight to
    // writing and asks for no name. The folder does not exist, which makes opening the file fail.
    window->setCurrentFile(path);
    QTest::keyClicks(editorOf(window.get()), QStringLiteral("x"));
    QString shown;
    scriptWindowAnswerBox(QMessageBox::Ok, &shown);
    QVERIFY(!window->on_actionSave_triggered());
    QCOMPARE(shown, QStringLiteral("Error|Could not write to file \"%1\"").arg(path));
    QVERIFY(editorOf(window.get())->document()->isModified());
}

void TestCalcScriptWindow::saveThatCannotComplete_data()
{
    // The shared helper supplies the rows, including the failedWrite column that the test fetches.
    addFailedWriteRows();
}

void TestCalcScriptWindow::saveThatCannotComplete()
{
    // A full disk or a read-only folder: the script stays unsaved and the
    // old file of the name stays whole.
    QFETCH(int, failedWrite);
    OpenWindow window({});
    // Starts as true so that the check below also fails if the callback never ran.
    bool saved = true;
    // The leading "::" is needed because QFETCH declares a local variable of the same name that
    // hides the function. Each row gets its own folder from its tag, so leftovers of one failure
    // kind can't affect another.
    const FailedWriteOutcome outcome = ::failedWrite(
            FailedWrite(failedWrite),
            m_dir.filePath(QStringLiteral("out_") + QTest::currentDataTag()),
            QStringLiteral("total.js"), [&window, &saved](const QString &path) {
                // The path comes from the helper, which passes in the file whose writing is to
                // fail; the save must go to exactly that path for the outcome to mean anything.
                window->setCurrentFile(path);
                QTest::keyClicks(editorOf(window.get()), QStringLiteral("var total = 0;"));
                saved = window->on_actionSave_triggered();
            });
    QVERIFY(outcome.refused);
    QVERIFY(!saved);
    // This helper joins title and text with a slash, unlike the bar used by
    // scriptWindowAnswerBox().
    QVERIFY2(outcome.message.startsWith(QStringLiteral("Error/Could not write to file")),
             qPrintable(outcome.message));
    QVERIFY(outcome.leftAlone);
    QVERIFY(editorOf(window.get())->document()->isModified());
}

void TestCalcScriptWindow::storedScriptOpensAgain()
{
    const QString path = writeFile(m_dir, QStringLiteral("stored.js"), "console.log(1);\n");
    // Has to be set before the window is created, because nothing afterwards tells the window to
    // load the script.
    AppConfig::instance()->setValue(scriptWindowTestFileKey, path);
    OpenWindow window({});
    QCOMPARE(editorOf(window.get())->toPlainText(), QStringLiteral("console.log(1);\n"));
    QCOMPARE(window->windowTitle(), scriptWindowTitle(QStringLiteral("stored.js")));
    QVERIFY(!window->isWindowModified());
}

void TestCalcScriptWindow::missingStoredScriptStartsUntitled()
{
    const QString path = m_dir.filePath(QStringLiteral("gone.js"));
    AppConfig::instance()->setValue(scriptWindowTestFileKey, path);
    {
        OpenWindow window({});
        QCOMPARE(window->windowTitle(), scriptWindowTitle(QStringLiteral("untitled.js")));
        // An explicit load of the missing file reports failure through its return value, and the
        // stored path checked below must survive that as well.
        QVERIFY(!window->loadFile(path));
    }
    // An untitled script leaves the stored value as it was.
    QCOMPARE(AppConfig::instance()->stringValue(scriptWindowTestFileKey), path);
}

void TestCalcScriptWindow::openReplacesWithoutAQuestion()
{
    const QString path = writeFile(m_dir, QStringLiteral("other.js"), "var other = 2;");
    OpenWindow window({});
    // Leaves unsaved text behind on purpose. Unlike New and closing, Open replaces it, and no
    // message box answer is armed for it.
    QTest::keyClicks(editorOf(window.get()), QStringLiteral("unsaved"));
    FileDialogSeen seen;
    answerFileDialog(path, &seen);
    window->on_actionOpen_triggered();
    QCOMPARE(seen.title, QStringLiteral("Open script"));
    QCOMPARE(editorOf(window.get())->toPlainText(), QStringLiteral("var other = 2;"));
    QCOMPARE(window->windowTitle(), scriptWindowTitle(QStringLiteral("other.js")));
    QVERIFY(!window->isWindowModified());
    // A cancelled dialog changes nothing.
    answerFileDialog(QString());
    window->on_actionOpen_triggered();
    QCOMPARE(editorOf(window.get())->toPlainText(), QStringLiteral("var other = 2;"));
}

void TestCalcScriptWindow::closeWithChanges_data()
{
    // The button travels as an int and is cast back in the test. The second column is both the
    // expected result of close() and whether the window object is gone afterwards.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");

    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
    QTest::newRow("discard") << int(QMessageBox::Discard) << true;
}

void TestCalcScriptWindow::closeWithChanges()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    OpenWindow window({});
    window->show();
    QTest::keyClicks(editorOf(window.get()), QStringLiteral("keep me"));
    QString shown;
    scriptWindowAnswerBox(QMessageBox::StandardButton(answer), &shown);
    QCOMPARE(window->close(), closed);
    QCOMPARE(shown, QCoreApplication::applicationName()
                            + QStringLiteral("|The document has been modified.\nDo you want to "
                                             "save your changes?"));
    // A window that deletes itself on closing does so through a deferred delete event. Without
    // delivering it here, the pointer checked next would still be set in the discard row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The inner member is a QPointer, which turns null when the window is destroyed; deleting that
    // null pointer in ~OpenWindow is then harmless.
    QCOMPARE(window.window.isNull(), closed);
    // The window may be used again only in the cancel row, since in the other one it no longer
    // exists.
    if (!closed) {
        QVERIFY(window->isVisible());
        QCOMPARE(editorOf(window.get())->toPlainText(), QStringLiteral("keep me"));
    }
}

void TestCalcScriptWindow::newAsksAboutChanges()
{
    OpenWindow window({});
    QTest::keyClicks(editorOf(window.get()), QStringLiteral("text"));
    scriptWindowAnswerBox(QMessageBox::Cancel);
    window->on_actionNew_triggered();
    QCOMPARE(editorOf(window.get())->toPlainText(), QStringLiteral("text"));
    // Each armed answer serves one message box, so the second New needs its own.
    scriptWindowAnswerBox(QMessageBox::Discard);
    window->on_actionNew_triggered();
    QCOMPARE(editorOf(window.get())->toPlainText(), QString());
    QCOMPARE(window->windowTitle(), scriptWindowTitle(QStringLiteral("untitled.js")));
}

void TestCalcScriptWindow::runReportsTheErrorLine()
{
    const QString path = writeFile(m_dir, QStringLiteral("a.vdf"), fullScan("Anna"));
    OpenWindow window({path});
    // The expected text below does not contain this, which shows that a run clears the pane first.
    outputOf(window.get())->setPlainText(QStringLiteral("old output"));
    QCOMPARE(runScript(window.get(), QStringLiteral("var a = 1;\nconsole.log(a);\n"
                                                    "var b = notDefined.x;\nconsole.log(b);")),
             QStringLiteral("1\nUncaught exception at line 3: ReferenceError: notDefined is not "
                            "defined"));
}

void TestCalcScriptWindow::thrownNonErrorPrintsNothing()
{
    const QString path = writeFile(m_dir, QStringLiteral("a.vdf"), fullScan("Anna"));
    OpenWindow window({path});
    // A thrown string is no Error object with a line and a message, and the expected output for it
    // is empty.
    QCOMPARE(runScript(window.get(), QStringLiteral("throw 'plain';")), QString());
}

void TestCalcScriptWindow::runAllContinuesAfterAnError()
{
    const QStringList files{writeFile(m_dir, QStringLiteral("a.vdf"), fullScan("A")),
                            writeFile(m_dir, QStringLiteral("b.vdf"), fullScan("B")),
                            writeFile(m_dir, QStringLiteral("c.vdf"), fullScan("C"))};
    OpenWindow window(files);
    QComboBox *chooser = chooserOf(window.get());
    QCOMPARE(chooser->count(), 3);
    // Picks the last experiment before running all, so the final check can tell whether the choice
    // survived.
    chooser->setCurrentIndex(2);
    editorOf(window.get())
            ->setPlainText(
                    QStringLiteral("if (velmora.userinfo.name == 'B')\n  throw new Error('bad');\n"
                                   "console.log(velmora.userinfo.name);"));
    actionOf(window.get(), "actionRunAll")->trigger();
    const QStringList lines = outputOf(window.get())->toPlainText().split(QLatin1Char('\n'));
    const QString header = QStringLiteral("Results for %1");
    // Two lines per experiment in chooser order: a header with the chooser's own text, then the
    // output or the error. B's error must not keep C from running.
    QCOMPARE(lines, QStringList({header.arg(chooser->itemText(0)), QStringLiteral("A"),
                                 header.arg(chooser->itemText(1)),
                                 QStringLiteral("Uncaught exception at line 2: Error: bad"),
                                 header.arg(chooser->itemText(2)), QStringLiteral("C")}));
    QVERIFY(chooser->itemText(1).endsWith(QLatin1String(" - B (b.vdf)")));
    // Qt writes bold text as weight 600 in its HTML, so this shows that the pane has some bold
    // text, which toPlainText() cannot reveal.
    QVERIFY(outputOf(window.get())->toHtml().contains(QLatin1String("font-weight:600")));
    // The chooser still stands on index 2, so after the pass over all files the global velmora
    // must be C's again.
    QCOMPARE(runScript(window.get(), QStringLiteral("console.log(velmora.userinfo.name);")),
             QStringLiteral("C"));
}

void TestCalcScriptWindow::engineKeepsItsState()
{
    const QString path = writeFile(m_dir, QStringLiteral("a.vdf"), fullScan("Anna"));
    OpenWindow window({path});
    // The assignment without var makes counter a global, and typeof avoids a ReferenceError on the
    // first run. The first run goes from 0 to 1; the second finds the 1 and prints 2, so both runs
    // share one engine.
    const QString script = QStringLiteral("if (typeof counter === 'undefined') counter = "
                                          "0;\ncounter += 1;\nconsole.log(counter);");
    QCOMPARE(runScript(window.get(), script), QStringLiteral("1"));
    QCOMPARE(runScript(window.get(), script), QStringLiteral("2"));
}

void TestCalcScriptWindow::missingExperimentIsSkipped()
{
    // The first path is never written. The window must drop it rather than keep an empty entry, so
    // B becomes the sole and current experiment.
    const QStringList files{m_dir.filePath(QStringLiteral("missing.vdf")),
                            writeFile(m_dir, QStringLiteral("b.vdf"), fullScan("B"))};
    OpenWindow window(files);
    QCOMPARE(chooserOf(window.get())->count(), 1);
    QVERIFY(actionOf(window.get(), "actionRun")->isEnabled());
    QVERIFY(actionOf(window.get(), "actionRunAll")->isEnabled());
    QCOMPARE(runScript(
                     window.get(),
                     QStringLiteral("console.log(velmoras.length + ' ' + velmora.userinfo.name);")),
             QStringLiteral("1 B"));
    actionOf(window.get(), "actionRunAll")->trigger();
    QCOMPARE(outputOf(window.get())->toPlainText().count(QLatin1String("Results for")), 1);
}

void TestCalcScriptWindow::noExperimentDisablesRunning()
{
    OpenWindow window({m_dir.filePath(QStringLiteral("missing.vdf"))});
    QCOMPARE(chooserOf(window.get())->count(), 0);
    QVERIFY(!actionOf(window.get(), "actionRun")->isEnabled());
    QVERIFY(!actionOf(window.get(), "actionRunAll")->isEnabled());
    // runScript() triggers the action from code although it is disabled for the user, and the
    // script is still expected to run. velmoras exists as an empty list, while velmora is not
    // defined at all.
    QCOMPARE(runScript(window.get(),
                       QStringLiteral("console.log(velmoras.length + ' ' + typeof velmora);")),
             QStringLiteral("0 undefined"));
}

void TestCalcScriptWindow::endlessScriptIsStopped()
{
    // The limit counts in seconds, as the message shows, and is set before the window exists. The
    // short value also keeps the test quick, since the endless loop holds up trigger() until it is
    // stopped.
    AppConfig::instance()->setValue(QStringLiteral("calcscript/timelimit"), 1);
    OpenWindow window({});
    // Output printed before the stop has to remain, with the notice on the line after it.
    QCOMPARE(runScript(window.get(), QStringLiteral("console.log('start');\nwhile (true) {}")),
             QStringLiteral("start\nThe script was stopped after running for 1 seconds."));
    // The engine takes the next run as usual.
    QCOMPARE(runScript(window.get(), QStringLiteral("console.log('again');")),
             QStringLiteral("again"));
}

void TestCalcScriptWindow::editActionsFollowTheEditor()
{
    // The clipboard is shared by the whole application, so it is given text before the window is
    // created; the paste action is expected to be enabled from the start.
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    OpenWindow window({});
    JSEdit *editor = editorOf(window.get());
    QAction *cut = actionOf(window.get(), "actionCut");
    QAction *copy = actionOf(window.get(), "actionCopy");
    QAction *paste = actionOf(window.get(), "actionPaste");
    QAction *undo = actionOf(window.get(), "actionUndo");
    QAction *redo = actionOf(window.get(), "actionRedo");
    QCOMPARE(undo->shortcut(), QKeySequence(QKeySequence::Undo));
    QCOMPARE(actionOf(window.get(), "actionSaveAs")->shortcut(), QKeySequence());
    QVERIFY(!cut->isEnabled());
    QVERIFY(!copy->isEnabled());
    QVERIFY(paste->isEnabled());
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::keyClicks(editor, QStringLiteral("abc"));
    QVERIFY(undo->isEnabled());
    // Cut and copy depend on a selection, undo and redo on the edit history, and paste on the
    // clipboard, so each group is switched by a different step.
    editor->selectAll();
    QVERIFY(cut->isEnabled());
    QVERIFY(copy->isEnabled());
    cut->trigger();
    QCOMPARE(editor->toPlainText(), QString());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("abc"));
    paste->trigger();
    paste->trigger();
    QCOMPARE(editor->toPlainText(), QStringLiteral("abcabc"));
    // Undo takes back at least the last paste and thereby enables redo; redo must then restore the
    // full "abcabc".
    undo->trigger();
    QVERIFY(redo->isEnabled());
    redo->trigger();
    QCOMPARE(editor->toPlainText(), QStringLiteral("abcabc"));

    // The clipboard takes ownership of the mime data, so it must not be deleted here. It holds an
    // image and no text, which has to switch paste off without any change in the editor.
    auto *picture = new QMimeData;
    picture->setImageData(QImage(2, 2, QImage::Format_RGB32));
    QApplication::clipboard()->setMimeData(picture);
    QVERIFY(!paste->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("again"));
    QVERIFY(paste->isEnabled());
}

void TestCalcScriptWindow::helpOpensTheTutorial()
{
    ScriptWindowUrlCatcher catcher;
    // Sends https addresses to the catcher instead of starting a real browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    OpenWindow window({});
    actionOf(window.get(), "actionHelp")->trigger();
    // Changed while the window is already open, so the address must be read at each trigger and
    // not once at creation.
    AppConfig::instance()->setValue(QStringLiteral("calcscript/helpurl"),
                                    QStringLiteral("https://example.org/js guide"));
    actionOf(window.get(), "actionHelp")->trigger();
    // Removed before the checks, because a failing QCOMPARE returns at once and would leave the
    // handler set for later tests.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(catcher.urls.size(), 2);
    QCOMPARE(catcher.urls.at(0).host(), QStringLiteral("developer.mozilla.org"));
    // The space in the setting must arrive percent-encoded: "js guide" becomes "js%20guide".
    QCOMPARE(catcher.urls.at(1), QUrl(QStringLiteral("https://example.org/js%20guide")));
}

void TestCalcScriptWindow::rendersInBothThemes()
{
    const QStringList files{writeFile(m_dir, QStringLiteral("a.vdf"), fullScan("Anna")),
                            writeFile(m_dir, QStringLiteral("b.vdf"), fullScan("Bert"))};
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    for (const bool dark : {false, true}) {
        // The theme is set before the window is built, so this covers creation under each theme
        // and not a switch while the window is open.
        ThemeManager::instance()->setDark(dark);
        OpenWindow window(files);
        runScript(window.get(), QStringLiteral("console.log('<b>' + velmora.userinfo.name + "
                                               "'</b> ' + velmora.energy.params.stress);"));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        treeOf(window.get())->expandAll();
        const QImage shot = window->grab().toImage();
        // With this environment variable set, the picture is saved in that folder under a name
        // ending in dark or light; otherwise no file is written.
        const QString shotDir = qEnvironmentVariable("VELMORA_SHOT_DIR");
        if (!shotDir.isEmpty())
            shot.save(
                    QStringLiteral("%1/calcscriptwindow_%2.png")
                            .arg(shotDir, dark ? QStringLiteral("dark") : QStringLiteral("light")));
        // Every tool bar button shows inside the tool bar, none hidden.
        auto *bar = window->findChild<QToolBar *>(QStringLiteral("toolBar"));
        int buttons = 0;
        // Skips hidden buttons and Qt's own overflow button, so just the buttons a user sees are
        // counted.
        for (QToolButton *button : bar->findChildren<QToolButton *>()) {
            if (!button->isVisible()
                || button->objectName() == QLatin1String("qt_toolbar_ext_button"))
                continue;
            ++buttons;
            // A button's geometry is relative to its parent, the bar, so it can be compared with
            // the bar's rect directly.
            QVERIFY2(bar->rect().contains(button->geometry()), qPrintable(button->text()));
        }
        // The exact count also catches a button that vanished into the overflow menu. Adding or
        // removing a tool bar action means changing this number.
        QCOMPARE(buttons, 13);
        // Qt may create the overflow button even when everything fits, so it may exist but must
        // not be visible.
        auto *extension = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(!extension || !extension->isVisible());
        // The editor and the output pane share the left side 3 : 1.
        auto *split = window->findChild<QSplitter *>(QStringLiteral("EditorLogSplitter"));
        const QList<int> sizes = split->sizes();
        // Asks for more than twice the size instead of exactly three times, leaving room for
        // rounding and minimum sizes: 450 and 150 pass, since 450 is above 300.
        QVERIFY(sizes.value(0) > 2 * sizes.value(1));
        QVERIFY(sizes.value(1) > 0);
        // The editor's colours suit the theme's background.
        const QColor base = editorOf(window.get())->palette().color(QPalette::Base);
        // Lightness runs from 0 to 255, so below 128 counts as dark, and that must match the theme
        // of this pass.
        QCOMPARE(base.lightness() < 128, dark);
        // Checks the painted pixel as well, since a style sheet can paint a colour other than the
        // palette's. The point is given in editor coordinates and mapped to the window, because
        // the picture shows the whole window.
        QCOMPARE(shot.pixelColor(editorOf(window.get())->mapTo(window.get(), QPoint(60, 200)))
                                 .lightness()
                         < 128,
                 dark);
    }
    // The theme manager is one shared instance and the loop ends in dark, so light is set again
    // for whatever runs next.
    ThemeManager::instance()->setDark(false);
}

// Two classes with Q_OBJECT are defined in this source file, so the generated moc code has to be
// included after them.
VELMORA_TEST_MAIN(TestCalcScriptWindow)
#include "tst_calcscriptwindow.moc"
