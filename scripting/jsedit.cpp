/*
 * Builds a code editor from a plain text widget, a sidebar and a highlighter. The highlighter
 * leaves the brace offsets of a line in that block's user data; brace matching and folding walk
 * these records block by block. A fold has no record of its own: it is the hidden state of the
 * blocks that follow its first line. The sidebar is handed its line entries and font by
 * updateSidebar, which therefore has to run after a change of scrolling, size, font, folds or
 * options. The brace and current-line highlights are rebuilt as a whole by updateCursor.
 */
#include "scripting/jsedit.h"

#include "scripting/jsblockdata.h"
#include "scripting/jsdoclayout.h"
#include "scripting/jshighlighter.h"
#include "scripting/sidebarwidget.h"

#include <QPainter>
#include <QTextBlock>
#include <QWheelEvent>

// State of one JSEdit, which creates it in its constructor and deletes it in its destructor.
class JSEditPrivate
{
public:
    JSEdit *editor = nullptr;
    JSDocLayout *layout = nullptr;
    JSHighlighter *highlighter = nullptr;
    SidebarWidget *sidebar = nullptr;
    bool lineNumbersVisible = true;
    bool textWrapEnabled = true;
    QColor currentLineColor = QColor(255, 255, 192);
    bool bracketsMatchingEnabled = true;
    // Document offsets that updateCursor fills anew. A matched pair adds both its braces: a '{' at
    // 10 closed at 25 gives 10 and 25.
    QList<int> matchPositions;
    QColor braceMatchColor = QColor(180, 238, 180);
    // Offsets of braces beside the cursor for which no partner was found.
    QList<int> errorPositions;
    QColor braceErrorColor = QColor(224, 128, 128);
    bool codeFoldingEnabled = true;
};

namespace {

// Null when the highlighter recorded no brace in the line, so callers must test it. The static
// cast relies on JSBlockData being the one kind of user data set on these blocks.
const JSBlockData *jsBraces(const QTextBlock &block)
{
    return static_cast<const JSBlockData *>(block.userData());
}

// A cursor at 0 makes updateCursor ask for position -1; the null character returned then equals no
// brace.
QChar jsCharAt(const QTextDocument *document, int position)
{
    return position >= 0 ? document->characterAt(position) : QChar();
}

// The position of the '}' that closes the '{' at p, or -1.
int findClosingBrace(const QTextDocument *document, int p)
{
    QTextBlock block = document->findBlock(p);
    if (!jsBraces(block))
        return -1;
    // The brace at p counts as 1. In '{ a { b } c }' with p = 0, the braces at 4, 8 and 12 take
    // the depth to 2, 1 and 0, so 12 is the result.
    int depth = 1;
    for (; block.isValid(); block = block.next()) {
        const JSBlockData *data = jsBraces(block);
        if (!data)
            continue;
        for (int offset : data->bracePositions) {
            const int a = block.position() + offset;
            if (a <= p)
                continue;
            // The records hold curly braces alone, so whatever is not '{' closes a level.
            if (jsCharAt(document, a) == QLatin1Char('{')) {
                ++depth;
            } else if (--depth == 0) {
                return a;
            }
        }
    }
    return -1;
}

// The position of the '{' that the '}' at q (just before the cursor at p)
// closes, or -1.
int findOpeningBrace(const QTextDocument *document, int p, int q)
{
    QTextBlock block = document->findBlock(p);
    if (!jsBraces(block))
        return -1;
    // Mirror image of findClosingBrace: the '}' at q counts as 1, a further '}' adds a level and a
    // '{' takes one away.
    int depth = 1;
    for (; block.isValid(); block = block.previous()) {
        const JSBlockData *data = jsBraces(block);
        if (!data)
            continue;
        // Offsets are stored in text order, so a backward search reads them from the last to the
        // first.
        for (int k = data->bracePositions.size() - 1; k >= 0; --k) {
            const int a = block.position() + data->bracePositions.at(k);
            if (a >= q)
                continue;
            if (jsCharAt(document, a) == QLatin1Char('}')) {
                ++depth;
            } else if (--depth == 0) {
                return a;
            }
        }
    }
    return -1;
}

// Where the fold of a line ends: the partner of its first '{' that has one.
int findFoldEnd(const QTextBlock &block)
{
    // fold passes its block on unchecked; a line past the end of the document gives an invalid
    // block and ends here with -1.
    const JSBlockData *data = block.isValid() ? jsBraces(block) : nullptr;
    if (!data)
        return -1;
    const QTextDocument *document = block.document();
    for (int offset : data->bracePositions) {
        const int a = block.position() + offset;
        // In '} else {' the leading '}' is passed over and the fold belongs to the '{' after it.
        if (jsCharAt(document, a) != QLatin1Char('{'))
            continue;
        const int end = findClosingBrace(document, a);
        if (end >= 0)
            return end;
    }
    return -1;
}

QTextEdit::ExtraSelection jsBraceSelection(const QTextDocument *document, int position,
                                           const QColor &color)
{
    QTextEdit::ExtraSelection selection;
    selection.format.setBackground(color);
    // QTextCursor wants a non-const document; this cursor only spans one character and edits
    // nothing.
    selection.cursor = QTextCursor(const_cast<QTextDocument *>(document));
    selection.cursor.setPosition(position);
    selection.cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    return selection;
}

// Asks the layout to lay the characters out again, within the document.
void markFoldDirty(QTextDocument *document, int from, int length)
{
    // unfold can ask for one character too many: from 20 in a document of 60 characters it may
    // pass 41, which is cut to 40. It passes zero or less when the line has no fold and nothing
    // was hidden, and then nothing is marked.
    length = qMin(length, document->characterCount() - from);
    if (length > 0)
        document->markContentsDirty(from, length);
}

} // namespace

JSEdit::JSEdit(QWidget *parent)
    : QPlainTextEdit(parent)
    , d_ptr(new JSEditPrivate)
{
    d_ptr->editor = this;
    d_ptr->layout = new JSDocLayout(document());
    d_ptr->highlighter = new JSHighlighter(document());
    d_ptr->sidebar = new SidebarWidget(this);
    // The document deletes its former layout here. QPlainTextEdit works only with a
    // QPlainTextDocumentLayout, from which JSDocLayout derives.
    document()->setDocumentLayout(d_ptr->layout);

    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &JSEdit::updateCursor);
    // The casts pick one of the two updateSidebar overloads. The block count matters because the
    // width of the number column depends on it.
    connect(this, &QPlainTextEdit::blockCountChanged, this,
            static_cast<void (JSEdit::*)()>(&JSEdit::updateSidebar));
    connect(this, &QPlainTextEdit::updateRequest, this,
            static_cast<void (JSEdit::*)(const QRect &, int)>(&JSEdit::updateSidebar));

    QFont textFont = font();
    textFont.setFamily(QStringLiteral("Courier New"));
    textFont.setPointSize(10);
    setFont(textFont);
}

JSEdit::~JSEdit()
{
    // The layout, the highlighter and the sidebar go with their Qt parents.
    delete d_ptr;
}

// Puts the colour where it is read, in the palette, the sidebar, this editor's state or the
// highlighter, and refreshes the part that shows it.
void JSEdit::setColor(ColorRole role, const QColor &color)
{
    JSEditPrivate *d = d_ptr;
    QPalette pal = palette();
    switch (role) {
    case EditorBackground:
        pal.setBrush(QPalette::Base, color);
        setPalette(pal);
        d->sidebar->foldAreaColor = color;
        updateSidebar();
        break;
    case NormalText:
        pal.setBrush(QPalette::Text, color);
        setPalette(pal);
        break;
    case SidebarBackground:
        d->sidebar->backgroundColor = color;
        updateSidebar();
        break;
    case LineNumberText:
        d->sidebar->lineNumberColor = color;
        updateSidebar();
        break;
    case CurrentLine:
        d->currentLineColor = color;
        updateCursor();
        break;
    case BraceMatch:
        d->braceMatchColor = color;
        updateCursor();
        break;
    case BraceMismatch:
        d->braceErrorColor = color;
        updateCursor();
        break;
    case FoldArrow:
        d->sidebar->foldArrowColor = color;
        updateSidebar();
        break;
    // Token colours and the search mark end up here; the highlighter then processes the whole
    // document again.
    default:
        d->highlighter->setColor(role, color);
        updateCursor();
        break;
    }
}

QStringList JSEdit::keywords() const
{
    return d_ptr->highlighter->keywords();
}

void JSEdit::setKeywords(const QStringList &keywords)
{
    d_ptr->highlighter->setKeywords(keywords);
}

bool JSEdit::isBracketsMatchingEnabled() const
{
    return d_ptr->bracketsMatchingEnabled;
}

bool JSEdit::isCodeFoldingEnabled() const
{
    return d_ptr->codeFoldingEnabled;
}

bool JSEdit::isLineNumbersVisible() const
{
    return d_ptr->lineNumbersVisible;
}

bool JSEdit::isTextWrapEnabled() const
{
    return d_ptr->textWrapEnabled;
}

// The flag has to change before updateCursor, which reads it. The signal is emitted even when the
// value stays the same, as in the three setters that follow.
void JSEdit::setBracketsMatchingEnabled(bool enable)
{
    d_ptr->bracketsMatchingEnabled = enable;
    updateCursor();
    emit bracketsMatchingEnabledChanaged();
}

void JSEdit::setCodeFoldingEnabled(bool enable)
{
    d_ptr->codeFoldingEnabled = enable;
    updateSidebar();
    emit codeFoldingEnabledChanged();
}

void JSEdit::setLineNumbersVisible(bool visible)
{
    d_ptr->lineNumbersVisible = visible;
    updateSidebar();
    emit lineNumbersVisibleChanged();
}

void JSEdit::setTextWrapEnabled(bool enable)
{
    d_ptr->textWrapEnabled = enable;
    setLineWrapMode(enable ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    emit textWrapEnabledChanged();
}

void JSEdit::mark(const QString &str, Qt::CaseSensitivity sens)
{
    d_ptr->highlighter->mark(str, sens);
}

void JSEdit::mark(const QString &str)
{
    mark(str, Qt::CaseInsensitive);
}

void JSEdit::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    updateSidebar();
}

void JSEdit::wheelEvent(QWheelEvent *event)
{
    // The comparison is exact, so Ctrl together with another modifier also goes to the base class.
    if (event->modifiers() != Qt::ControlModifier) {
        QPlainTextEdit::wheelEvent(event);
        return;
    }
    const int delta = event->angleDelta().y();
    // A usual wheel notch of 120 gives 3 points and -120 gives -3, while a finer delta of 40 gives
    // 2. Deltas under 20 either way divide to 0 and leave the size alone.
    const int step = delta >= 80 ? 3 : qMax(-3, delta / 20);
    QFont textFont = font();
    textFont.setPointSize(qBound(10, textFont.pointSize() + step, 40));
    setFont(textFont);
    updateSidebar();
    event->accept();
}

// Here d is the number of pixels scrolled vertically; with 0 the request is a mere repaint and the
// line entries still hold.
void JSEdit::updateSidebar(const QRect &rect, int d)
{
    Q_UNUSED(rect)
    if (d != 0)
        updateSidebar();
}

void JSEdit::updateSidebar()
{
    JSEditPrivate *d = d_ptr;
    SidebarWidget *sidebar = d->sidebar;
    if (!d->lineNumbersVisible && !d->codeFoldingEnabled) {
        sidebar->hide();
        setViewportMargins(0, 0, 0, 0);
        sidebar->setGeometry(0, 0, 0, height());
        return;
    }

    sidebar->foldColumnWidth = 0;
    sidebar->font = font();
    sidebar->show();
    const QFontMetrics metrics(font());
    int w = 0;
    if (d->lineNumbersVisible) {
        // The column starts at two digits and gains one for each power of ten that the block count
        // exceeds: 10 lines give 2, 11 give 3 and 150 give 4.
        int digits = 2;
        for (int limit = 10; blockCount() > limit; limit *= 10)
            ++digits;
        w += digits * metrics.horizontalAdvance(QLatin1Char('w'));
    }
    if (d->codeFoldingEnabled) {
        const int f = qMax(metrics.lineSpacing(), metrics.horizontalAdvance(QLatin1Char('w')));
        sidebar->foldColumnWidth = f;
        w += f;
    }
    setViewportMargins(w, 0, 0, 0);
    sidebar->setGeometry(0, 0, w, height());

    sidebar->lineEntries.clear();
    const QRectF area(0, 0, w, height());
    // Block geometry is in content coordinates; adding contentOffset turns it into viewport
    // coordinates, which the entries use for their top.
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        // Folded lines get no entry, so the numbers shown may jump, for instance from 3 to 8.
        if (!block.isVisible())
            continue;
        const QRectF box = blockBoundingGeometry(block).translated(contentOffset());
        if (box.intersects(area)) {
            SidebarLine line;
            line.top = int(box.top());
            line.number = block.blockNumber() + 1;
            if (d->codeFoldingEnabled) {
                line.foldable = isFoldable(line.number);
                line.folded = isFolded(line.number);
            }
            sidebar->lineEntries.append(line);
        }
        // Blocks run downwards, so the first one below the area ends the walk.
        if (box.top() > area.bottom())
            break;
    }
    sidebar->update();
}

void JSEdit::updateCursor()
{
    JSEditPrivate *d = d_ptr;
    if (isReadOnly()) {
        setExtraSelections({});
        return;
    }
    d->matchPositions.clear();
    d->errorPositions.clear();
    const QTextCursor cursor = textCursor();
    if (d->bracketsMatchingEnabled && jsBraces(cursor.block())) {
        const QTextDocument *doc = document();
        const int p = cursor.position();
        // A '{' is matched when it stands just after the cursor and a '}' when it stands just
        // before it, so with the cursor between '}' and '{' both are looked up.
        if (jsCharAt(doc, p) == QLatin1Char('{')) {
            const int m = findClosingBrace(doc, p);
            if (m >= 0)
                d->matchPositions << p << m;
            else
                d->errorPositions << p;
        }
        if (jsCharAt(doc, p - 1) == QLatin1Char('}')) {
            const int o = findOpeningBrace(doc, p, p - 1);
            if (o >= 0)
                d->matchPositions << p - 1 << o;
            else
                d->errorPositions << p - 1;
        }
    }

    QList<QTextEdit::ExtraSelection> selections;
    QTextEdit::ExtraSelection line;
    line.format.setBackground(d->currentLineColor);
    line.format.setProperty(QTextFormat::FullWidthSelection, true);
    line.cursor = cursor;
    // Without this the highlight would span the user's selection instead of the cursor's line.
    line.cursor.clearSelection();
    // The line goes in first so that the brace backgrounds are painted over it.
    selections << line;
    for (int position : qAsConst(d->matchPositions))
        selections << jsBraceSelection(document(), position, d->braceMatchColor);
    for (int position : qAsConst(d->errorPositions))
        selections << jsBraceSelection(document(), position, d->braceErrorColor);
    setExtraSelections(selections);
}

bool JSEdit::isFoldable(int line) const
{
    const QTextBlock block = document()->findBlockByNumber(line - 1);
    if (line < 1 || !block.isValid())
        return false;
    const int end = findFoldEnd(block);
    if (end < 0)
        return false;
    const QTextBlock endBlock = document()->findBlock(end);
    return endBlock.isValid() && endBlock.blockNumber() > line;
}

bool JSEdit::isFolded(int line) const
{
    if (line < 1)
        return false;
    const QTextBlock block = document()->findBlockByNumber(line - 1);
    if (!block.isValid())
        return false;
    // The state is read from the next block's visibility, so a hidden line followed by another
    // hidden one counts as folded too.
    const QTextBlock next = block.next();
    return next.isValid() && !next.isVisible();
}

void JSEdit::fold(int line)
{
    if (line < 1)
        return;
    const QTextBlock start = document()->findBlockByNumber(line - 1);
    const int end = findFoldEnd(start);
    if (end < 0)
        return;
    const QTextBlock endBlock = document()->findBlock(end);
    for (QTextBlock block = start.next(); block.isValid() && block != endBlock;
         block = block.next()) {
        block.setVisible(false);
        // With a line count of 0 the block adds nothing to the document's height; hiding it alone
        // does not change that count.
        block.setLineCount(0);
    }
    markFoldDirty(document(), start.position(), end - start.position() + 1);
    updateSidebar();
    update();
    viewport()->update();
    // The scroll range follows the document size, which has just changed without an edit of the
    // text.
    d_ptr->layout->notifySizeChanged();
}

void JSEdit::unfold(int line)
{
    if (line < 1)
        return;
    const QTextBlock start = document()->findBlockByNumber(line - 1);
    if (!start.isValid())
        return;
    // Serves as the end of the dirty range if no block turns out to be hidden. The loop itself
    // goes by visibility and not by braces, so a fold still opens after its braces were edited,
    // and folds nested in it open with it.
    int end = findFoldEnd(start);
    for (QTextBlock block = start.next(); block.isValid() && !block.isVisible();
         block = block.next()) {
        block.setVisible(true);
        // Restores the count that fold set to 0, from the lines the block's own layout has.
        block.setLineCount(block.layout()->lineCount());
        end = block.position() + block.length();
    }
    markFoldDirty(document(), start.position(), end - start.position() + 1);
    updateSidebar();
    update();
    viewport()->update();
    d_ptr->layout->notifySizeChanged();
}

void JSEdit::toggleFold(int line)
{
    if (isFolded(line))
        unfold(line);
    else
        fold(line);
}
