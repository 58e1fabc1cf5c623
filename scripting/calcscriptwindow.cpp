/*
 * Runs JavaScript from an editor against the experiment files the window was opened with. The
 * constructor turns every file that loads into a tree model, a script object and a combo entry,
 * all at the same index. The combo's choice becomes the global velmora, while velmoras holds all
 * of them. Both run commands go through evaluateScript, which uses the one engine of the window
 * under a watchdog thread and writes errors to the log. The path in curFile and the document's
 * modified flag together drive the title, the Save action and the question asked before closing.
 */
#include "scripting/calcscriptwindow.h"
#include "app/bidihelpers.h"
#include "ui_calcscriptwindow.h"

#include "app/appconfig.h"
#include "app/filehelpers.h"
#include "app/iconsource.h"
#include "app/thememanager.h"
#include "app/windowhelpers.h"
#include "cards/explistcontainer.h"
#include "document/datafile.h"
#include "document/vdfdocumentmodel.h"
#include "document/vdfdoubleitem.h"
#include "document/vdfintitem.h"
#include "document/vdfitem.h"
#include "document/vdfnode.h"
#include "scripting/jsconsole.h"
#include "scripting/jsedit.h"
#include "scripting/jsimage.h"
#include "scripting/paramproxyfilter.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPixmap>
#include <QTextCursor>
#include <QTextStream>
#include <QToolButton>
#include <QUrl>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Written by the destructor and read by the constructor, so the next window opens with the script
// used last.
const QString scriptWindowFileKey = QStringLiteral("calcscript/filename");
// The JavaScript tutorial that Help opens.
const QString scriptWindowHelpKey = QStringLiteral("calcscript/helpurl");
const QString scriptWindowHelpDefault
        = QStringLiteral("https://developer.mozilla.org/en-US/docs/Web/JavaScript/Guide");
// Seconds one evaluation may run before the engine is interrupted.
const QString scriptWindowTimeLimitKey = QStringLiteral("calcscript/timelimit");
// Used when the setting is absent, not a number or below 1.
constexpr int scriptWindowTimeLimitDefault = 30;

// One submenu of the "Insert" menu: the title names it, and the entries become its actions in the
// order given.
struct CatalogueGroup
{
    QString title;
    QStringList entries;
};

// The "Insert" menu: JavaScript names and call signatures by the standard
// object they belong to, inserted exactly as written.
QList<CatalogueGroup> catalogueGroups()
{
    // The order here is the order in the menu. An entry serves both as the action's label and as
    // the inserted text, so an ampersand in it would be drawn as a keyboard mnemonic yet inserted
    // as it stands.
    return {
            {QStringLiteral("Global"),
             {QStringLiteral("console.log(text)"), QStringLiteral("NaN"),
              QStringLiteral("Infinity"), QStringLiteral("undefined"), QStringLiteral("eval(x)"),
              QStringLiteral("parseInt(string, radix)"), QStringLiteral("parseFloat(string)"),
              QStringLiteral("isNaN(number)"), QStringLiteral("isFinite(number)"),
              QStringLiteral("decodeURI(encodedURI)"),
              QStringLiteral("decodeURIComponent(encodedURIComponent)"),
              QStringLiteral("encodeURI(uri)"),
              QStringLiteral("encodeURIComponent(uriComponent)")}},
            {QStringLiteral("Object"),
             {QStringLiteral("new Object([value])"),
              QStringLiteral("Object.getPrototypeOf(O)"),
              QStringLiteral("Object.getOwnPropertyDescriptor(O, P)"),
              QStringLiteral("Object.getOwnPropertyNames(O)"),
              QStringLiteral("Object.create(O [, Properties])"),
              QStringLiteral("Object.defineProperty(O, P, Attributes)"),
              QStringLiteral("Object.defineProperties(O, Properties)"),
              QStringLiteral("Object.keys(O)"),
              QStringLiteral("Object.seal(O)"),
              QStringLiteral("Object.isSealed(O)"),
              QStringLiteral("Object.freeze(O)"),
              QStringLiteral("Object.isFrozen(O)"),
              QStringLiteral("Object.preventExtensions(O)"),
              QStringLiteral("Object.isExtensible(O)"),
              QStringLiteral("toString()"),
              QStringLiteral("toLocaleString()"),
              QStringLiteral("valueOf()"),
              QStringLiteral("hasOwnProperty(V)"),
              QStringLiteral("isPrototypeOf(V)"),
              QStringLiteral("propertyIsEnumerable(V)")}},
            {QStringLiteral("Function"),
             {QStringLiteral("new Function([arg1[, arg2[, ...argN]],] functionBody)"),
              QStringLiteral("toString()"), QStringLiteral("apply(thisArg, argArray)"),
              QStringLiteral("call(thisArg [, arg1 [, arg2, ...]])"),
              QStringLiteral("bind((thisArg [, arg1 [, arg2, …]])")}},
            {QStringLiteral("Array"),
             {QStringLiteral("new Array(element0, element1[, ...[, elementN]])"),
              QStringLiteral("toString()"),
              QStringLiteral("toLocaleString()"),
              QStringLiteral("concat([item1 [, item2 [, ...]]])"),
              QStringLiteral("join(separator)"),
              QStringLiteral("pop()"),
              QStringLiteral("push([item1 [, item2 [, ...]]])"),
              QStringLiteral("reverse()"),
              QStringLiteral("shift()"),
              QStringLiteral("slice(start, end)"),
              QStringLiteral("sort(comparefn)"),
              QStringLiteral("splice(start, deleteCount[, item1 [, item2 [, ...]]])"),
              QStringLiteral("unshift([item1 [, item2 [, ...]]])"),
              QStringLiteral("indexOf(searchElement [, fromIndex])"),
              QStringLiteral("lastIndexOf(searchElement [, fromIndex])"),
              QStringLiteral("every(callbackfn [, thisArg])"),
              QStringLiteral("some(callbackfn [, thisArg])"),
              QStringLiteral("forEach(callbackfn [, thisArg])"),
              QStringLiteral("map(callbackfn [, thisArg])"),
              QStringLiteral("filter(callbackfn [, thisArg])"),
              QStringLiteral("reduce(callbackfn [, initialValue])"),
              QStringLiteral("reduceRight(callbackfn [, initialValue])")}},
            {QStringLiteral("String"),
             {QStringLiteral("new String(thing)"),
              QStringLiteral("toString()"),
              QStringLiteral("valueOf()"),
              QStringLiteral("charAt(pos)"),
              QStringLiteral("charCodeAt(pos)"),
              QStringLiteral("concat([string1 [, string2 [, ...]]])"),
              QStringLiteral("indexOf(searchString ,position)"),
              QStringLiteral("lastIndexOf(searchString, position)"),
              QStringLiteral("localeCompare(that)"),
              QStringLiteral("match(regexp)"),
              QStringLiteral("replace(searchValue, replaceValue)"),
              QStringLiteral("search(regexp)"),
              QStringLiteral("slice(start, end)"),
              QStringLiteral("split(separator, limit)"),
              QStringLiteral("substring(start, end)"),
              QStringLiteral("toLowerCase()"),
              QStringLiteral("toLocaleLowerCase()"),
              QStringLiteral("toUpperCase()"),
              QStringLiteral("toLocaleUpperCase()"),
              QStringLiteral("trim()")}},
            {QStringLiteral("Boolean"),
             {QStringLiteral("new Boolean([value])"), QStringLiteral("toString()"),
              QStringLiteral("valueOf()")}},
            {QStringLiteral("Number"),
             {QStringLiteral("new Number(value)"), QStringLiteral("toString(radix)"),
              QStringLiteral("toLocaleString()"), QStringLiteral("toFixed(fractionDigits)"),
              QStringLiteral("toExponential(fractionDigits)"),
              QStringLiteral("toPrecision(precision)")}},
            {QStringLiteral("Math"),
             {QStringLiteral("Math.E"),
              QStringLiteral("Math.LN10"),
              QStringLiteral("Math.LN2"),
              QStringLiteral("Math.LOG2E"),
              QStringLiteral("Math.LOG10E"),
              QStringLiteral("Math.PI"),
              QStringLiteral("Math.SQRT1_2"),
              QStringLiteral("Math.SQRT2"),
              QStringLiteral("Math.abs(x)"),
              QStringLiteral("Math.acos(x)"),
              QStringLiteral("Math.asin(x)"),
              QStringLiteral("Math.atan(x)"),
              QStringLiteral("Math.atan2(y, x)"),
              QStringLiteral("Math.ceil(x)"),
              QStringLiteral("Math.cos(x)"),
              QStringLiteral("Math.exp(x)"),
              QStringLiteral("Math.floor(x)"),
              QStringLiteral("Math.log(x)"),
              QStringLiteral("Math.max([value1 [, value2 [, ...]]])"),
              QStringLiteral("Math.min([value1 [, value2 [, ...]]])"),
              QStringLiteral("Math.pow(x, y)"),
              QStringLiteral("Math.random()"),
              QStringLiteral("Math.round(x)"),
              QStringLiteral("Math.sin(x)"),
              QStringLiteral("Math.sqrt(x)"),
              QStringLiteral("Math.tan(x)")}},
            {QStringLiteral("Date"),
             {QStringLiteral(
                      "new Date(year, month[, day[, hour[, minute[, second[, millisecond]]]]])"),
              QStringLiteral("toString()"),
              QStringLiteral("toDateString()"),
              QStringLiteral("toTimeString()"),
              QStringLiteral("toLocaleString()"),
              QStringLiteral("toLocaleDateString()"),
              QStringLiteral("toLocaleTimeString()"),
              QStringLiteral("valueOf()"),
              QStringLiteral("getTime()"),
              QStringLiteral("getFullYear()"),
              QStringLiteral("getUTCFullYear()"),
              QStringLiteral("getMonth()"),
              QStringLiteral("getUTCMonth()"),
              QStringLiteral("getDate()"),
              QStringLiteral("getUTCDate()"),
              QStringLiteral("getDay()"),
              QStringLiteral("getUTCDay()"),
              QStringLiteral("getHours()"),
              QStringLiteral("getUTCHours()"),
              QStringLiteral("getMinutes()"),
              QStringLiteral("getUTCMinutes()"),
              QStringLiteral("getSeconds()"),
              QStringLiteral("getUTCSeconds()"),
              QStringLiteral("getMilliseconds()"),
              QStringLiteral("getUTCMilliseconds()"),
              QStringLiteral("getTimeZoneOffset()"),
              QStringLiteral("setTime(time)"),
              QStringLiteral("setMilliseconds(ms)"),
              QStringLiteral("setUTCMilliseconds(ms)"),
              QStringLiteral("setSeconds(sec [, ms])"),
              QStringLiteral("setUTCSeconds(sec [, ms])"),
              QStringLiteral("setMinutes(min [, sec [, ms]])"),
              QStringLiteral("setUTCMinutes(min [, sec [, ms]])"),
              QStringLiteral("setHours(hour [, min [, sec [, ms]]])"),
              QStringLiteral("setUTCHours(hour [, min [, sec [, ms]]])"),
              QStringLiteral("setDate(date)"),
              QStringLiteral("setUTCDate(date)"),
              QStringLiteral("setMonth(month [, date])"),
              QStringLiteral("setUTCMonth(month [, date])"),
              QStringLiteral("setFullYear(year [, month [, date]])"),
              QStringLiteral("setUTCFullYear(year [, month [, date]])"),
              QStringLiteral("toUTCString()"),
              QStringLiteral("toISOString()"),
              QStringLiteral("toJSON()")}},
            {QStringLiteral("RegExp"),
             {QStringLiteral("new RegExp(pattern[, flags])"), QStringLiteral("exec(string)"),
              QStringLiteral("test(string)"), QStringLiteral("toString()")}},
            {QStringLiteral("Error"),
             {QStringLiteral("new Error([message[, fileName[, lineNumber]]])"),
              QStringLiteral("name"), QStringLiteral("message"), QStringLiteral("toString()")}},
            {QStringLiteral("JSON"),
             {QStringLiteral("JSON.parse(text [, reviver])"),
              QStringLiteral("JSON.stringify(value [, replacer [, space]])")}},
    };
}

// Interrupts the engine when an evaluation runs longer than the limit. The
// engine's interrupt flag is the one call that may come from another thread.
class ScriptWindowWatchdog
{
public:
    // The watch starts with the construction. The engine must outlive it, and finish must be
    // called exactly once: destroying a thread that was not joined ends the program, and a second
    // join fails.
    ScriptWindowWatchdog(QJSEngine *engine, int seconds)
        : m_thread([this, engine, seconds] {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The predicate makes the wait ignore spurious wake-ups. It also covers a script that
            // ends before this thread gets to wait: m_done is then already true and the wait
            // returns at once.
            if (!m_wake.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_done; })) {
                m_fired = true;
                // Called with the mutex held, so finish cannot get past its own lock while the
                // interrupt is being set.
                engine->setInterrupted(true);
            }
        })
    {}

    // Ends the watch; true when it interrupted the engine.
    bool finish()
    {
        {
            // The flag changes under the lock; otherwise the change could fall between the
            // thread's test of it and its going to sleep, and the wake-up would be lost. With a
            // limit of 30 and a script that ends after 2 seconds, the join below then returns at
            // once instead of 28 seconds later.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        // After the join the thread can no longer touch the engine, and m_fired can be read
        // without the lock.
        m_thread.join();
        return m_fired;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    // Set by finish, read by the thread; guarded by m_mutex.
    bool m_done = false;
    // Set by the thread only when the time ran out, and read only after the join.
    bool m_fired = false;
    // Must stay the last member: members are built in the order of declaration, and the thread
    // uses the mutex, the condition and both flags as soon as it starts.
    std::thread m_thread;
};

// A part of a "|" list as a number: "." is the decimal point whatever the
// locale; blanks around it are allowed; anything else counts as 0.
double bindingListNumber(const QString &part)
{
    bool ok = false;
    const double value = part.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

// The editor's own colours are made for a light background; the dark theme
// gets a matching set.
void scriptWindowDarkEditorColors(JSEdit *editor)
{
    // Pairs of role and colour, applied one by one; a role left out of the list keeps the colour
    // the editor already has.
    const QList<QPair<JSEdit::ColorRole, QColor>> colors{
            {JSEdit::EditorBackground, QColor(0x1e, 0x1e, 0x1e)},
            {JSEdit::NormalText, QColor(0xeb, 0xeb, 0xeb)},
            {JSEdit::CommentText, QColor(0x8a, 0x8a, 0x8a)},
            {JSEdit::NumberText, QColor(0x8f, 0xd4, 0x8f)},
            {JSEdit::StringText, QColor(0xe8, 0xa0, 0x80)},
            {JSEdit::OperatorText, QColor(0xd8, 0xd0, 0x8a)},
            {JSEdit::IdentifierText, QColor(0xc8, 0xd8, 0xf0)},
            {JSEdit::KeywordText, QColor(0x7a, 0xb4, 0xf0)},
            {JSEdit::BuiltInText, QColor(0x6c, 0xd0, 0xd0)},
            {JSEdit::SidebarBackground, QColor(0x29, 0x29, 0x29)},
            {JSEdit::LineNumberText, QColor(0x9a, 0x9a, 0x9a)},
            {JSEdit::CurrentLine, QColor(0x2e, 0x2e, 0x26)},
            {JSEdit::SearchMark, QColor(0x80, 0x70, 0x10)},
            {JSEdit::BraceMatch, QColor(0x2e, 0x5e, 0x2e)},
            {JSEdit::BraceMismatch, QColor(0x7a, 0x2a, 0x2a)},
            {JSEdit::FoldArrow, QColor(0x6a, 0x6a, 0x6a)}};
    for (const auto &color : colors)
        editor->setColor(color.first, color.second);
}

} // namespace

// The order in here matters: the editor must exist before its actions are connected, the parameter
// filter before the first combo entry is added, and the script is loaded last because that needs
// both the editor and the Save action.
CalcScriptWindow::CalcScriptWindow(const QStringList &files, QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::CalcScriptWindow)
{
    ui->setupUi(this);
    centerWindow(this);
    // The window deletes itself once a close is accepted, so it has to be created with new and no
    // pointer to it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // The context menu of a tool bar in a main window offers to hide the bar, which would take the
    // commands away.
    ui->toolBar->setContextMenuPolicy(Qt::PreventContextMenu);

    editor = new JSEdit(this);
    editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    editor->setTextWrapEnabled(false);
    editor->setTabStopDistance(4.0);
    // The style sheet in the next line selects by this name, so the two must be changed together.
    // Selecting by name also keeps the border rule from reaching the editor's child widgets.
    editor->setObjectName(QStringLiteral("JSEditor"));
    editor->setStyleSheet(QStringLiteral("#JSEditor{ border: 0; padding: 0; }"));
    // Checked once, while the window is being built.
    if (ThemeManager::isDarkApplied())
        scriptWindowDarkEditorColors(editor);
    ui->EditorContainerLayout->addWidget(editor);
    // The splitter treats these as proportions when they do not fill it: the editor gets about
    // three quarters of the height or width and the log the rest.
    ui->EditorLogSplitter->setSizes({300, 100});

    QFont logFont = ui->LogTextEdit->font();
    logFont.setFamily(QStringLiteral("Courier New"));
    logFont.setPointSize(10);
    ui->LogTextEdit->setFont(logFont);

    ui->actionNew->setShortcut(QKeySequence::New);
    ui->actionOpen->setShortcut(QKeySequence::Open);
    ui->actionSave->setShortcut(QKeySequence::Save);
    ui->actionCut->setShortcut(QKeySequence::Cut);
    ui->actionCopy->setShortcut(QKeySequence::Copy);
    ui->actionPaste->setShortcut(QKeySequence::Paste);
    ui->actionUndo->setShortcut(QKeySequence::Undo);
    ui->actionRedo->setShortcut(QKeySequence::Redo);

    connect(ui->actionUndo, &QAction::triggered, editor, &JSEdit::undo);
    connect(ui->actionRedo, &QAction::triggered, editor, &JSEdit::redo);
    // These signals report changes only, so the starting state of both actions is read from the
    // document below.
    connect(editor, &JSEdit::undoAvailable, ui->actionUndo, &QAction::setEnabled);
    connect(editor, &JSEdit::redoAvailable, ui->actionRedo, &QAction::setEnabled);
    ui->actionUndo->setEnabled(editor->document()->isUndoAvailable());
    ui->actionRedo->setEnabled(editor->document()->isRedoAvailable());
    connect(ui->actionCut, &QAction::triggered, editor, &JSEdit::cut);
    connect(ui->actionCopy, &QAction::triggered, editor, &JSEdit::copy);
    connect(ui->actionPaste, &QAction::triggered, editor, &JSEdit::paste);
    // Nothing is selected in a new editor, and copyAvailable comes only when that changes.
    ui->actionCut->setEnabled(false);
    ui->actionCopy->setEnabled(false);
    connect(editor, &JSEdit::copyAvailable, ui->actionCut, &QAction::setEnabled);
    connect(editor, &JSEdit::copyAvailable, ui->actionCopy, &QAction::setEnabled);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &CalcScriptWindow::clipboardDataChanged);
    // The signal tells of later changes; this call sets Paste for what is on the clipboard now.
    clipboardDataChanged();
    QTextDocument *document = editor->document();
    // The document's modified flag is the source for both the mark in the title and the Save
    // action. The two direct calls after the connections set the starting state.
    connect(document, &QTextDocument::modificationChanged, this,
            &CalcScriptWindow::setWindowModified);
    connect(document, &QTextDocument::modificationChanged, ui->actionSave, &QAction::setEnabled);
    setWindowModified(document->isModified());
    ui->actionSave->setEnabled(document->isModified());
    editor->setFocus();

    auto *insertButton = new QToolButton(this);
    insertButton->setText(tr("Insert"));
    insertButton->setIcon(QIcon(QStringLiteral(":/images/icons/view-list-outline.svg")));
    insertButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The menu has no parent and the button does not take it over, so the window keeps the pointer
    // and deletes it in the destructor.
    insertMenu = createInsertMenu();
    insertButton->setMenu(insertMenu);
    insertButton->setPopupMode(QToolButton::InstantPopup);
    ui->toolBar->insertWidget(ui->actionHelp, insertButton);

    // A QJSEngine has no console object of its own; without this a script that calls console.log
    // would stop with a reference error.
    engine.globalObject().setProperty(QStringLiteral("console"),
                                      engine.newQObject(new JSConsole(this, this)));

    // The filter stays between the tree and the documents for the life of the window. Choosing
    // another document only swaps the filter's source model, so the tree keeps its model.
    paramFilter = new ParamProxyFilter(this);
    paramFilter->setFilterKeyColumn(0);
    paramFilter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    ui->ParamsTree->setModel(paramFilter);

    scriptData = engine.newArray();
    // Counts only the files that loaded, so the script array has no gaps. If the second of three
    // files fails, the third gets index 1 here, in docModels and in the combo alike.
    quint32 loaded = 0;
    for (const QString &path : files) {
        DataFile file;
        if (!file.load(path))
            continue;
        // Added before the combo entry: the first entry added to an empty combo becomes the
        // current one at once, and the slot for that looks up the model and the script object by
        // index.
        docModels.append(new VDFDocumentModel(file.rootNode(), this));
        QJSValue documentObject = engine.newObject();
        documentToScriptValue(file.rootNode(), documentObject);
        // Only the "velmora" object below the root is kept, so scripts write velmora.name without
        // a wrapper around it. A file without such a node gives undefined.
        scriptData.setProperty(loaded++, documentObject.property(QStringLiteral("velmora")));
        ui->DataCombo->addItem(IconSource::instance()->icon(file.expType()),
                               file.defaultSaveFileName() + QStringLiteral(" (")
                                       + QFileInfo(path).fileName() + QLatin1Char(')'));
    }
    engine.globalObject().setProperty(QStringLiteral("velmoras"), scriptData);

    ui->ParamsTree->setColumnWidth(0, 200);

    if (ui->DataCombo->count() == 0) {
        // Without a loaded document there is nothing for velmora to refer to, so neither run
        // command is offered.
        ui->actionRun->setEnabled(false);
        ui->actionRunAll->setEnabled(false);
    } else {
        ui->DataCombo->setCurrentIndex(0);
    }

    // With large fonts the tool bar may need more than the form's width; the
    // window then grows (within its screen) so that no command is cut off.
    const int barWidth = ui->toolBar->sizeHint().width();
    if (barWidth > width()) {
        // For example, a bar that needs 1400 pixels on a screen 1280 wide gives a window of 1280.
        // If no screen is known, the bar's own width is used. Resizing keeps the top left corner
        // in place, hence the second centring.
        const QRect screen = availableScreenGeometry(this);
        resize(screen.isNull() ? barWidth : qMin(barWidth, screen.width()), height());
        centerWindow(this);
    }

    const QString stored = AppConfig::instance()->stringValue(scriptWindowFileKey, QString());
    // loadFile is tried last and sets the current file itself when it succeeds. Otherwise the
    // window starts with an empty, untitled script, so one of the two always sets the title and
    // the unmodified state.
    if (stored.isEmpty() || !QFileInfo::exists(stored) || !loadFile(stored))
        setCurrentFile(QString());
}

void CalcScriptWindow::installForExperimentLists()
{
    // Registers a callback, so the experiment list can open this window without knowing its class.
    // The lambda captures nothing and can be called at any later time; the window it creates is
    // deleted when it closes.
    ExpListContainer::setScriptWindowOpener([](const QStringList &files, QWidget *parent) {
        auto *window = new CalcScriptWindow(files, parent);
        window->show();
    });
}

CalcScriptWindow::~CalcScriptWindow()
{
    // An untitled script leaves the stored name alone, so the last named file is still offered
    // next time.
    if (!curFile.isEmpty())
        AppConfig::instance()->setValue(scriptWindowFileKey, curFile);
    // The submenus were made children of this menu and go with it.
    delete insertMenu;
    delete ui;
}

// Makes fileName the file that Save writes to and marks the text as unmodified. An empty name
// means a new script and also clears the editor; with any other name the text is left as it is, so
// the caller must have put the right text there.
void CalcScriptWindow::setCurrentFile(const QString &fileName)
{
    curFile = fileName;
    QString shownName = QFileInfo(fileName).fileName();
    if (fileName.isEmpty()) {
        editor->clear();
        shownName = QStringLiteral("untitled.js");
    }
    editor->document()->setModified(false);
    // Clearing the editor may have announced a change that setModified does
    // not take back; Save follows the document's state.
    ui->actionSave->setEnabled(false);
    // Qt replaces [*] by the modified mark whenever the window counts as modified. Both names go
    // into one arg call, so a file called "a%2.js" is not altered by the second replacement.
    setWindowTitle(tr("%1[*] - %2").arg(shownName, QCoreApplication::applicationName()));
    setWindowModified(false);
}

// A file that is missing or cannot be opened returns false before anything changes: the text and
// curFile stay as they were.
bool CalcScriptWindow::loadFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    // The text goes in first, because setCurrentFile then clears the modified flag for it.
    editor->setPlainText(QString::fromUtf8(file.readAll()));
    setCurrentFile(fileName);
    return true;
}

// True means the caller may discard the text. An unmodified document passes without a question.
// The save step handed over returns false when the write fails or the file dialog is cancelled, so
// the outcome of saving can count in the answer.
bool CalcScriptWindow::maybeSave()
{
    if (!editor->document()->isModified())
        return true;
    return mayCloseAfterSaveQuestion(
            this, QCoreApplication::applicationName(),
            tr("The document has been modified.\nDo you want to save your changes?"),
            [this] { return on_actionSave_triggered(); });
}

QMenu *CalcScriptWindow::createInsertMenu()
{
    auto *menu = new QMenu;
    for (const CatalogueGroup &group : catalogueGroups())
        addFunctionMenu(menu, group.title, group.entries);
    return menu;
}

// Builds one submenu whose actions all lead to functionSelected, which tells them apart by the
// sender. When the submenu gets its parent, its window flags are passed along: setParent with the
// parent alone would clear them, and the menu would no longer open as a popup.
QMenu *CalcScriptWindow::addFunctionMenu(QMenu *parentMenu, const QString &title,
                                         const QStringList &entries)
{
    auto *submenu = new QMenu;
    for (const QString &entry : entries) {
        QAction *action = submenu->addAction(entry);
        action->setShortcut(QKeySequence());
        connect(action, &QAction::triggered, this, &CalcScriptWindow::functionSelected);
    }
    parentMenu->addMenu(submenu)->setText(title);
    // Adding a menu does not hand it over; the group menu ends with its parent.
    submenu->setParent(parentMenu, submenu->windowFlags());
    return submenu;
}

// Copies a node into a script object: each item becomes a property under its key and each child
// node a nested object, filled by calling this method again. Children are written after the items,
// so a child with the same key as an item replaces it.
void CalcScriptWindow::documentToScriptValue(const VDFNode *node, QJSValue &target)
{
    const QHash<QString, VDFItem *> &items = node->items();
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        const VDFItem *item = it.value();
        QJSValue value;
        if (dynamic_cast<const VDFIntItem *>(item)) {
            value = QJSValue(item->toInt());
        } else if (dynamic_cast<const VDFDoubleItem *>(item)) {
            value = QJSValue(item->toDouble());
        } else {
            const QString text = item->toString();
            // Any text with a "|" becomes an array of numbers, one for each part, with empty parts
            // kept: "1.5| 2 |abc" gives [1.5, 2, 0] and "3|" gives [3, 0]. This test comes before
            // the one for pictures.
            if (text.contains(QLatin1Char('|'))) {
                const QStringList parts = text.split(QLatin1Char('|'));
                value = engine.newArray(quint32(parts.size()));
                for (int i = 0; i < parts.size(); ++i)
                    value.setProperty(quint32(i), bindingListNumber(parts.at(i)));
            } else if (it.key() == QLatin1String("picture")) {
                // The text of a picture is base64; scripts get an image object in its place.
                auto *image = new JSImage(this);
                image->loadBase64(text);
                value = engine.newQObject(image);
            } else {
                value = QJSValue(text);
            }
        }
        target.setProperty(it.key(), value);
    }
    const QHash<QString, VDFNode *> &children = node->children();
    for (auto it = children.cbegin(); it != children.cend(); ++it) {
        // The child object is filled before it is attached, which works either way because a
        // QJSValue of an object refers to it and does not copy its content.
        QJSValue child = engine.newObject();
        documentToScriptValue(it.value(), child);
        target.setProperty(it.key(), child);
    }
}

void CalcScriptWindow::clipboardDataChanged()
{
    // The clipboard may return no data object; Paste then keeps its present state.
    if (const QMimeData *data = QApplication::clipboard()->mimeData())
        ui->actionPaste->setEnabled(data->hasText());
}

void CalcScriptWindow::functionSelected()
{
    // sender is set only during a signal, so a direct call does nothing.
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    // textCursor returns a copy, but inserting through it changes the document and replaces any
    // selected text. Setting the cursor back puts the visible caret behind the insertion.
    QTextCursor cursor = editor->textCursor();
    cursor.insertText(action->text());
    editor->setTextCursor(cursor);
}

void CalcScriptWindow::on_actionNew_triggered()
{
    // setCurrentFile with an empty name clears the editor, so the question has to come first.
    if (maybeSave())
        setCurrentFile(QString());
}

void CalcScriptWindow::on_actionOpen_triggered()
{
    // An empty name means the dialog was cancelled, and the present script stays open.
    const QString fileName
            = getOpenFileNameRemembered(this, tr("Open script"), QString(), tr("Scripts (*.js)"));
    if (fileName.isEmpty())
        return;
    if (!loadFile(fileName)) {
        QMessageBox::critical(this, QObject::tr("Error"),
                              tr("Could not open \"%1\"").arg(pathInText(fileName)),
                              QMessageBox::Ok);
    }
}

// Returns true only when the text has been written; maybeSave relies on this.
bool CalcScriptWindow::on_actionSave_triggered()
{
    // Paths that begin with ":/" are Qt resources built into the program and cannot be written.
    // Save As asks for a file and calls this method again with that name.
    if (curFile.isEmpty() || curFile.startsWith(QLatin1String(":/")))
        return on_actionSaveAs_triggered();
    // Whole or not at all: a failed write (a full disk) keeps the old file
    // and the unsaved mark.
    if (!writeFileBytes(curFile, editor->toPlainText().toUtf8())) {
        QMessageBox::critical(this, QObject::tr("Error"),
                              tr("Could not write to file \"%1\"").arg(pathInText(curFile)),
                              QMessageBox::Ok);
        return false;
    }
    editor->document()->setModified(false);
    setWindowModified(false);
    ui->actionSave->setEnabled(false);
    return true;
}

bool CalcScriptWindow::on_actionSaveAs_triggered()
{
    // Only the file name is proposed, without its folder: ":/scripts/a.js" is offered as "a.js".
    const QString proposed = curFile.isEmpty() ? QString() : QFileInfo(curFile).fileName();
    const QString fileName
            = getSaveFileNameRemembered(this, tr("Save script"), proposed, tr("Scripts (*.js)"));
    if (fileName.isEmpty())
        return false;
    setCurrentFile(fileName);
    return on_actionSave_triggered();
}

// Runs the text once in the shared engine and logs a timeout or an error; the log is not cleared
// here, because the run of all documents collects several results in it. Global variables a script
// creates stay in the engine for later runs.
void CalcScriptWindow::evaluateScript(const QString &text)
{
    int limit = AppConfig::instance()->value(scriptWindowTimeLimitKey).toInt();
    // A missing or unreadable setting converts to 0 and so gets the default too.
    if (limit < 1)
        limit = scriptWindowTimeLimitDefault;
    // Must come before the watchdog starts; clearing the flag later could wipe out an interrupt
    // already sent.
    engine.setInterrupted(false);
    ScriptWindowWatchdog watchdog(&engine, limit);
    // The 1 is the number of the first line, so the lines in error messages match those in the
    // editor.
    const QJSValue result = engine.evaluate(text, QString(), 1);
    // Ends the watch before the flag is cleared. In the other order a late interrupt could stay
    // set, and the next evaluation would be stopped at its start.
    const bool stopped = watchdog.finish();
    engine.setInterrupted(false);
    // Tested first, because an interrupted evaluation also returns an error and would otherwise be
    // reported as an uncaught exception.
    if (stopped) {
        log(tr("The script was stopped after running for %n seconds.", nullptr, limit));
    } else if (result.isError()) {
        // The message is inserted last, so a "%1" or "%2" inside the script's own error text is
        // not replaced.
        log(tr("Uncaught exception at line %1: %2")
                    .arg(result.property(QStringLiteral("lineNumber")).toInt())
                    .arg(result.toString()));
    }
}

void CalcScriptWindow::on_actionRun_triggered()
{
    ui->LogTextEdit->clear();
    evaluateScript(editor->toPlainText());
}

void CalcScriptWindow::on_ParamSearchEdit_textChanged(const QString &text)
{
    // The stars let the text match anywhere in the name: "rate" becomes "*rate*" and finds
    // "SampleRate", as case is ignored. An empty box gives "**", which matches any text. A "*" or
    // "?" typed by the user works as a wildcard too.
    paramFilter->setFilterWildcard(QLatin1Char('*') + text + QLatin1Char('*'));
}

void CalcScriptWindow::on_ParamsTree_doubleClicked(const QModelIndex &index)
{
    // Inserted the same way as a menu entry: at the caret, or in place of the selection.
    QTextCursor cursor = editor->textCursor();
    cursor.insertText(VDFDocumentModel::dottedPath(index));
    editor->setTextCursor(cursor);
}

void CalcScriptWindow::on_actionHelp_triggered()
{
    const QString address
            = AppConfig::instance()->stringValue(scriptWindowHelpKey, scriptWindowHelpDefault);
    // The address can come from the settings; tolerant mode accepts small mistakes such as a blank
    // in it.
    openInBrowser(this, ui->actionHelp->text(), QUrl(address, QUrl::TolerantMode));
}

void CalcScriptWindow::on_DataCombo_currentIndexChanged(int index)
{
    // A combo without a current entry reports -1.
    if (index < 0 || index >= docModels.size())
        return;
    paramFilter->setSourceModel(docModels.at(index));
    // Applies the text still in the search box to the document just chosen.
    on_ParamSearchEdit_textChanged(ui->ParamSearchEdit->text());
    // Sets a reference, not a copy: velmora and the entry in velmoras are the same object, so a
    // value a script writes into it is still there in the next run and after switching documents.
    engine.globalObject().setProperty(QStringLiteral("velmora"),
                                      scriptData.property(quint32(index)));
}

// Runs the same text once for each document, in the order of the combo. A document whose run fails
// or is stopped only leaves a message, and the loop goes on. The time limit holds for each run:
// three documents with a limit of 30 seconds can take 90.
void CalcScriptWindow::on_actionRunAll_triggered()
{
    ui->LogTextEdit->clear();
    // Read once before the loop, so each document gets the same script.
    const QString text = editor->toPlainText();
    QJSValue global = engine.globalObject();
    for (int i = 0; i < ui->DataCombo->count(); ++i) {
        // The entry contains a file name and is shown within markup, so characters such as "<" and
        // "&" in it are escaped to appear as typed.
        log(tr("<b>Results for %1</b>").arg(ui->DataCombo->itemText(i).toHtmlEscaped()));
        global.setProperty(QStringLiteral("velmora"), scriptData.property(quint32(i)));
        evaluateScript(text);
    }
    // The loop leaves the last document in velmora; this puts back the one shown in the combo,
    // which the next single run expects.
    const int current = ui->DataCombo->currentIndex();
    if (current >= 0)
        global.setProperty(QStringLiteral("velmora"), scriptData.property(quint32(current)));
}

void CalcScriptWindow::log(const QString &message)
{
    ui->LogTextEdit->append(message);
}

// The image must not be null. The window gets its own pixmap and keeps no pointer to the script's
// image, so it can outlive that object.
void CalcScriptWindow::showImage(const JSImage *image)
{
    const QImage picture = image->image();
    // Without a parent the window stays open independently of this one, and the attribute set next
    // is what frees it when the user closes it.
    auto *window = new QWidget(nullptr, Qt::Tool);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The size in the title is that of the picture, for example "Image 640x480", and does not
    // change when the window is resized.
    window->setWindowTitle(tr("Image")
                           + QStringLiteral(" %1x%2").arg(picture.width()).arg(picture.height()));
    auto *layout = new QHBoxLayout(window);
    auto *label = new QLabel(window);
    label->setAlignment(Qt::AlignCenter);
    // The picture is stretched to fill the label, so its proportions follow the window.
    label->setScaledContents(true);
    label->setPixmap(QPixmap::fromImage(picture));
    layout->addWidget(label);
    window->show();
}

void CalcScriptWindow::closeEvent(QCloseEvent *event)
{
    // Accepting lets the window close and delete itself, and the destructor then stores the
    // script's name. Ignoring the event keeps the window and its text.
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}
