/*
 * Turns a log file into shown text and two side tables. load() reads the file line by line, folds
 * a JSON exchange into one line, and keeps its body in jsonBodies and the navigation targets in
 * logEvents. Both go by block number in the shown text, not by line number in the file, so text
 * and tables must be filled together. mousePressEvent() and scrollToEvent() use these numbers
 * later. The highlighter colours the text and lends its patterns to the click handling and the
 * JSON markup.
 */
#include "mainwindow/logviewer.h"

#include "app/windowhelpers.h"
#include "display/simpleimagepanel.h"
#include "mainwindow/loghighlighter.h"

#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollArea>
#include <QTextBlock>
#include <QTextStream>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Must equal logPrefixLength of the highlighter, which looks for the folded lines at the position
// where load() writes them.
constexpr int logViewerPrefix = 24;

} // namespace

LogViewer::LogViewer(QWidget *parent)
    : QPlainTextEdit(parent)
    , highlighter(new LogHighlighter(document()))
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                            | Qt::LinksAccessibleByKeyboard);
    // Without wrapping, the line under the mouse is a whole log line, which mousePressEvent()
    // relies on.
    setWordWrapMode(QTextOption::NoWrap);
    QFont viewFont = font();
    viewFont.setFamily(QStringLiteral("Courier New"));
    viewFont.setPointSize(10);
    setFont(viewFont);
    // The log's colours are fixed; they are made for a light page, which the
    // view keeps in the dark theme too.
    setStyleSheet(QStringLiteral("LogViewer { background-color: #ffffff; color: #000000; }"));
}

bool LogViewer::load(const QString &filePath, const QString &logDir)
{
    QFile file(filePath);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    this->logDir = logDir;
    logEvents.clear();
    jsonBodies.clear();

    QTextStream in(&file);
    in.setCodec("UTF-8");
    QString shown;
    QString body;
    bool inJson = false;
    int count = 0;
    const QString sendingLine = QStringLiteral("sending:  {\n");
    const QString receivedLine = QStringLiteral("received:  {\n");
    while (!in.atEnd()) {
        QString line = in.readLine().left(MaxLineLength);
        // count is the block number the next shown line will get. The entry points one past the
        // separator: a separator in block 7 gives the target 8.
        if (line.contains(QLatin1String("|---")))
            logEvents.append(
                    {line.left(logViewerPrefix) + QStringLiteral("Start application"), count + 1});
        if (line.contains(QLatin1String("Calibration started"))
            || line.contains(QLatin1String("Calibration stopped"))
            || line.contains(QLatin1String("Calibration complete")))
            logEvents.append({line, count});
        // The added quote can close a string that the cut left open, since quotedPattern needs
        // both quotes to match.
        if (line.size() == MaxLineLength)
            line += QLatin1Char('"');
        line += QLatin1Char('\n');

        if (inJson) {
            // A "|" at position 23 marks a new log entry and ends the body. count has already
            // moved past the folded line, so its block is count - 1. The new entry then goes
            // through the normal steps below.
            if (line.size() > logViewerPrefix - 1
                && line.at(logViewerPrefix - 1) == QLatin1Char('|')) {
                jsonBodies.insert(count - 1, body);
            } else {
                // The body is shown as rich text: markup that a message carries
                // is shown as text.
                QString part = line;
                // The ampersand goes first, or those of the entities added below would be escaped
                // again. The colour tag goes last, or its own angle brackets and spaces would be
                // replaced too.
                part.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
                part.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
                part.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
                part.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
                part.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
                part.replace(QLatin1Char('\t'), QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;"));
                part.replace(highlighter->quotedPattern,
                             QStringLiteral("<font color=\"green\">\\1</font>"));
                body += part;
                continue;
            }
        }

        const QString message = line.mid(logViewerPrefix);
        if (message == sendingLine) {
            inJson = true;
            body = QStringLiteral("sending:&nbsp;&nbsp;{<br>");
            line = line.left(logViewerPrefix) + QStringLiteral("JSON sent (click to view)\n");
        } else if (message == receivedLine) {
            inJson = true;
            body = QStringLiteral("received:&nbsp;&nbsp;{<br>");
            line = line.left(logViewerPrefix) + QStringLiteral("JSON received (click to view)\n");
        } else {
            inJson = false;
        }
        shown += line;
        ++count;
    }
    // The file can end inside a body, with no later entry to store it.
    if (inJson)
        jsonBodies.insert(count - 1, body);
    setPlainText(shown);
    return true;
}

QStringList LogViewer::events() const
{
    QStringList names;
    names.reserve(logEvents.size());
    for (const LogEvent &event : logEvents)
        names.append(event.name);
    return names;
}

// Going to the end first makes the view scroll up to the target, which then stands at the top and
// not at the bottom edge. When names repeat, the last matching event wins.
void LogViewer::scrollToEvent(const QString &event)
{
    for (const LogEvent &logEvent : qAsConst(logEvents)) {
        if (logEvent.name != event)
            continue;
        moveCursor(QTextCursor::End);
        const QTextBlock block = document()->findBlockByNumber(logEvent.line);
        if (!block.isValid())
            continue;
        setTextCursor(QTextCursor(block));
    }
}

void LogViewer::find(const QString &text, bool backward, bool caseSensitive, bool wholeWords)
{
    QTextDocument::FindFlags flags;
    if (backward)
        flags |= QTextDocument::FindBackward;
    if (caseSensitive)
        flags |= QTextDocument::FindCaseSensitively;
    if (wholeWords)
        flags |= QTextDocument::FindWholeWords;

    // The second search starts from the other end of the text. When that fails too, the old cursor
    // and its selection come back.
    const QTextCursor kept = textCursor();
    if (QPlainTextEdit::find(text, flags))
        return;
    QTextCursor wrapped = kept;
    wrapped.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    setTextCursor(wrapped);
    if (!QPlainTextEdit::find(text, flags))
        setTextCursor(kept);
}

void LogViewer::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() != Qt::ControlModifier) {
        QPlainTextEdit::wheelEvent(event);
        return;
    }
    // A usual wheel notch of 120 gives 6, bounded to 3 points: size 10 becomes 13. Zooming stays
    // within 10 to 40.
    const int step = qBound(-3, event->angleDelta().y() / 20, 3);
    QFont zoomed = font();
    zoomed.setPointSize(qBound(10, zoomed.pointSize() + step, 40));
    setFont(zoomed);
    event->accept();
}

// A line naming an image ends the handling here, even when the picture cannot be loaded. A JSON
// line goes on to the base class after its popup, and so does a plain line.
void LogViewer::mousePressEvent(QMouseEvent *event)
{
    QTextCursor cursor = cursorForPosition(event->pos());
    cursor.select(QTextCursor::LineUnderCursor);
    const QString text = cursor.selectedText();

    const QRegularExpressionMatch image = highlighter->imagePattern.match(text);
    if (image.hasMatch()) {
        const QPixmap pixmap(logDir + image.captured(1));
        if (!pixmap.isNull()) {
            auto *popup = new QWidget(this, Qt::Popup);
            popup->setAttribute(Qt::WA_DeleteOnClose);
            auto *panel = new SimpleImagePanel(popup);
            panel->setPixmap(pixmap);
            panel->setScaleFactor(2);
            popup->resize(panel->sizeHint());
            panel->resize(panel->sizeHint());
            showPopup(popup, event->globalPos());
        }
        return;
    }

    if (text.midRef(logViewerPrefix, 4) == QLatin1String("JSON")) {
        auto *popup = new QWidget(this, Qt::Popup);
        popup->setAttribute(Qt::WA_DeleteOnClose);
        popup->setProperty("class", QStringLiteral("tooltipclass"));
        auto *layout = new QVBoxLayout(popup);
        layout->setContentsMargins(4, 4, 4, 4);
        auto *scroll = new QScrollArea(popup);
        scroll->setObjectName(QStringLiteral("popupScroll"));
        scroll->setStyleSheet(QStringLiteral("#popupScroll{ border: 0; }"));
        auto *label = new QLabel(jsonBodies.value(cursor.blockNumber()));
        label->setFont(font());
        label->setWordWrap(false);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setTextFormat(Qt::RichText);
        scroll->setWidget(label);
        layout->addWidget(scroll);
        // A label of 600 by 900 gives a popup of 640 by 500; the rest is reached by scrolling.
        const QSize hint = label->sizeHint();
        popup->resize(qMin(hint.width() + 40, MaxPopupWidth),
                      qMin(hint.height() + 30, MaxPopupHeight));
        showPopup(popup, event->globalPos());
    }
    QPlainTextEdit::mousePressEvent(event);
}

void LogViewer::showPopup(QWidget *popup, const QPoint &globalPos)
{
    // positionInsideScreen() is given the popup alone, so the popup must stand at the click first.
    popup->move(globalPos);
    popup->move(positionInsideScreen(popup));
    popup->show();
}
