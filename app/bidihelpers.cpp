#include "app/bidihelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QVector>

#include <algorithm>

namespace {

const QChar isolateStart(0x2066);
const QChar isolateEnd(0x2069);

// The superscript digits and signs of a written power of ten; U+02C9 is the
// raised minus that the unit texts use.
const QString superscripts = QStringLiteral("\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077"
                                            "\u2078\u2079\u207a\u207b\u02c9");

// A power of ten with its multiplication sign, or a number (with the
// comparison in front of it ("<25", "&gt; 50%": right-to-left text would move
// the sign behind the number), its sign, its decimals, the other numbers that
// hyphens, colons, slashes or underscores join to it, a percent sign, and the
// other end of a range written with blanks or a comparison ("20 - 40%",
// "0.0 &gt; 2.0": right-to-left text would swap the ends)) that does not
// continue a word, a number or an isolate.
const QRegularExpression &plainPieces()
{
    static const QRegularExpression pieces(
            QStringLiteral("(?<!\\x{2066})\u00d7\\s*10[%1]+"
                           "|(?<![\\w.,\\x{2066}])(?:(?:&[lg]t;|[<>\u2264\u2265])\\s*)?"
                           "[-+\u2212\u00b1]?\\d+(?:[.,:/_-]\\d+)*%?"
                           "(?:\\s*(?:&[lg]t;|[<>])\\s*[-+\u2212]?\\d+(?:[.,]\\d+)*%?"
                           "|\\s+[-\u2013]\\s+[-+\u2212]?\\d+(?:[.,]\\d+)*%?)?")
                    .arg(superscripts),
            QRegularExpression::UseUnicodePropertiesOption);
    return pieces;
}

const QRegularExpression &htmlPowers()
{
    static const QRegularExpression powers(
            QStringLiteral("(?<!\\x{2066})\u00d7\\s*10\\s*<sup>\\s*[-+\u2212]?\\d+\\s*</sup>"),
            QRegularExpression::CaseInsensitiveOption);
    return powers;
}

// Whether right-to-left text would reorder the piece: a power of ten, a
// number with a sign or a percent sign, numbers joined by underscores, a
// range written with blanks or a comparison. Other numbers (dates, times,
// ranges such as "66-79") read from left to right as they are.
bool reorderedPiece(const QString &piece)
{
    static const QRegularExpression apart(QStringLiteral("\\s|&[lg]t;|[<>]"));
    return !piece.at(0).isDigit() || piece.endsWith(QLatin1Char('%'))
           || piece.contains(QLatin1Char('_')) || piece.contains(apart);
}

// The piece as one isolate that no line break divides: the blanks of a range
// or a comparison ("61 - 80%", "&gt; 50%") become no-break spaces, and a
// word joiner keeps a dash with the blank after it.
QString unbrokenIsolate(const QString &piece)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression dashBlank(QStringLiteral("([-\u2013])\u00a0"));
    QString joined = piece;
    joined.replace(blanks, QStringLiteral("\u00a0"));
    joined.replace(dashBlank, QStringLiteral("\\1\u2060\u00a0"));
    return leftToRightIsolate(joined);
}

QString isolateMatches(const QString &text, const QRegularExpression &pattern,
                       bool (*wanted)(const QString &) = nullptr)
{
    QString result;
    int from = 0;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (wanted && !wanted(match.captured(0)))
            continue;
        result += text.midRef(from, match.capturedStart() - from);
        result += unbrokenIsolate(match.captured(0));
        from = match.capturedEnd();
    }
    result += text.midRef(from);
    return result;
}

bool isolateInitiator(QChar c)
{
    return c.unicode() >= 0x2066 && c.unicode() <= 0x2068;
}

// The pieces of the text outside isolates; depth counts the isolates open at
// its start, and afterwards those open at its end.
QString isolatePlainPieces(const QString &text, int *depth)
{
    QString result;
    int from = 0;
    const auto flush = [&](int to) {
        const QString part = text.mid(from, to - from);
        result += *depth > 0 ? part : isolateMatches(part, plainPieces(), &reorderedPiece);
        from = to;
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isolateInitiator(c)) {
            flush(i);
            ++*depth;
        } else if (c == isolateEnd && *depth > 0) {
            flush(i);
            --*depth;
        }
    }
    flush(text.size());
    return result;
}

// The tags and comments of an HTML text.
const QRegularExpression &htmlTokens()
{
    static const QRegularExpression tokens(
            QStringLiteral("<!--.*?-->|<(/?)([A-Za-z][A-Za-z0-9]*)\\b[^>]*>"),
            QRegularExpression::DotMatchesEverythingOption);
    return tokens;
}

// The isolation of the text between the tags of an HTML text; the text of
// style sheets and scripts is left alone.
QString isolateHtmlText(const QString &html)
{
    const QString powers = isolateMatches(html, htmlPowers());
    QString result;
    int from = 0;
    int depth = 0;
    bool rawText = false;
    QRegularExpressionMatchIterator it = htmlTokens().globalMatch(powers);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString text = powers.mid(from, match.capturedStart() - from);
        result += rawText ? text : isolatePlainPieces(text, &depth);
        result += match.captured(0);
        const QString name = match.captured(2).toLower();
        if (name == QLatin1String("style") || name == QLatin1String("script"))
            rawText = match.captured(1).isEmpty();
        from = match.capturedEnd();
    }
    const QString rest = powers.mid(from);
    result += rawText ? rest : isolatePlainPieces(rest, &depth);
    return result;
}

QString swappedAlignment(const QString &tag)
{
    static const QRegularExpression align(
            QStringLiteral("(\\balign\\s*=\\s*[\"']?)(left|right)\\b"),
            QRegularExpression::CaseInsensitiveOption);
    QString result;
    int from = 0;
    QRegularExpressionMatchIterator it = align.globalMatch(tag);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += tag.midRef(from, match.capturedStart() - from);
        result += match.captured(1);
        result += match.captured(2).compare(QLatin1String("left"), Qt::CaseInsensitive) == 0
                          ? QStringLiteral("right")
                          : QStringLiteral("left");
        from = match.capturedEnd();
    }
    result += tag.midRef(from);
    return result;
}

// One open element while the tables are mirrored. Each keeps its text as
// written and as mirrored.
struct MirrorFrame
{
    enum Kind { Root, Table, Row, Cell };
    Kind kind = Root;
    QString written;
    QString mirrored;
    // A row: its start tag, its cells (each with the text before it) and the
    // text not yet given to a cell.
    QString rowStart;
    QVector<QPair<QString, QString>> cells;
    QString pending;
    // A table: one of its cells spans rows.
    bool spansRows = false;
};

class TableMirror
{
public:
    TableMirror() { m_frames.append(MirrorFrame()); }

    void text(const QString &text)
    {
        MirrorFrame &top = m_frames.last();
        if (top.kind == MirrorFrame::Row) {
            top.pending += text;
        } else {
            top.written += text;
            top.mirrored += text;
        }
    }

    void tag(const QString &tag, const QString &name, bool closing)
    {
        const MirrorFrame::Kind top = m_frames.last().kind;
        const bool cellTag = name == QLatin1String("td") || name == QLatin1String("th");
        if (name == QLatin1String("table")) {
            if (!closing) {
                open(MirrorFrame::Table, tag);
                return;
            }
            if (!hasOpen(MirrorFrame::Table)) {
                text(tag);
                return;
            }
            closeUntil(MirrorFrame::Table);
            text(tag);
            close();
        } else if (name == QLatin1String("tr")) {
            if (!hasOpen(MirrorFrame::Table)) {
                text(tag);
                return;
            }
            if (closing) {
                if (innermostRowOrTable() == MirrorFrame::Row) {
                    closeUntil(MirrorFrame::Row);
                    m_frames.last().pending += tag;
                    close();
                } else {
                    text(tag);
                }
                return;
            }
            // A new row ends the one before it.
            closeUntil(MirrorFrame::Table);
            open(MirrorFrame::Row, tag);
        } else if (cellTag && innermostRowOrTable() == MirrorFrame::Row) {
            if (closing) {
                if (top == MirrorFrame::Cell) {
                    text(tag);
                    close();
                } else {
                    text(tag);
                }
                return;
            }
            // A new cell ends the one before it.
            closeUntil(MirrorFrame::Row);
            MirrorFrame &row = m_frames.last();
            const QString before = row.pending;
            row.pending.clear();
            open(MirrorFrame::Cell, before + tag);
            if (tag.contains(QLatin1String("rowspan"), Qt::CaseInsensitive))
                markSpanningTable();
        } else {
            text(tag);
        }
    }

    QString result()
    {
        while (m_frames.size() > 1)
            close();
        return m_frames.first().mirrored;
    }

private:
    void open(MirrorFrame::Kind kind, const QString &tag)
    {
        MirrorFrame frame;
        frame.kind = kind;
        if (kind == MirrorFrame::Row) {
            frame.rowStart = tag;
        } else {
            frame.written = tag;
            frame.mirrored = tag;
        }
        m_frames.append(frame);
    }

    void close()
    {
        const MirrorFrame frame = m_frames.takeLast();
        MirrorFrame &parent = m_frames.last();
        switch (frame.kind) {
        case MirrorFrame::Cell:
            parent.cells.append({frame.written, frame.mirrored});
            break;
        case MirrorFrame::Row: {
            QString written = frame.rowStart;
            QString mirrored = frame.rowStart;
            for (const auto &cell : frame.cells)
                written += cell.first;
            for (auto it = frame.cells.crbegin(); it != frame.cells.crend(); ++it)
                mirrored += it->second;
            written += frame.pending;
            mirrored += frame.pending;
            parent.written += written;
            parent.mirrored += mirrored;
            break;
        }
        case MirrorFrame::Table:
            if (parent.kind == MirrorFrame::Row) {
                parent.pending += frame.spansRows ? frame.written : frame.mirrored;
            } else {
                parent.written += frame.written;
                parent.mirrored += frame.spansRows ? frame.written : frame.mirrored;
            }
            break;
        case MirrorFrame::Root:
            break;
        }
    }

    void closeUntil(MirrorFrame::Kind kind)
    {
        while (m_frames.size() > 1 && m_frames.last().kind != kind)
            close();
    }

    bool hasOpen(MirrorFrame::Kind kind) const
    {
        return std::any_of(m_frames.cbegin(), m_frames.cend(),
                           [kind](const MirrorFrame &frame) { return frame.kind == kind; });
    }

    // The kind of the innermost open row or table; Root when none is open.
    MirrorFrame::Kind innermostRowOrTable() const
    {
        for (auto it = m_frames.crbegin(); it != m_frames.crend(); ++it) {
            if (it->kind == MirrorFrame::Row || it->kind == MirrorFrame::Table)
                return it->kind;
        }
        return MirrorFrame::Root;
    }

    void markSpanningTable()
    {
        for (auto it = m_frames.rbegin(); it != m_frames.rend(); ++it) {
            if (it->kind == MirrorFrame::Table) {
                it->spansRows = true;
                return;
            }
        }
    }

    QVector<MirrorFrame> m_frames;
};

// The scheme of the spaced pictures' names: a name of a picture of its own
// (names that begin with ":/" stand for compiled-in files).
const QString spacedPicturePrefix = QStringLiteral("spaced-float:");

// A picture of the document as the document shows it: a resource it holds,
// or a file (compiled-in resources included).
QImage documentPicture(QTextDocument *document, const QString &name)
{
    const QVariant resource = document->resource(QTextDocument::ImageResource, QUrl(name));
    if (resource.userType() == QMetaType::QImage)
        return resource.value<QImage>();
    if (resource.userType() == QMetaType::QPixmap)
        return resource.value<QPixmap>().toImage();
    if (resource.userType() == QMetaType::QByteArray)
        return QImage::fromData(resource.toByteArray());
    return QImage(name);
}

} // namespace

bool rightToLeftLanguage()
{
    return QCoreApplication::translate("QApplication", "QT_LAYOUT_DIRECTION")
           == QLatin1String("RTL");
}

QString leftToRightIsolate(const QString &text)
{
    if (text.isEmpty())
        return text;
    return isolateStart + text + isolateEnd;
}

QString firstStrongIsolate(const QString &text)
{
    if (text.isEmpty())
        return text;
    return QChar(0x2068) + text + isolateEnd;
}

QString pathInText(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    return rightToLeftLanguage() ? leftToRightIsolate(shown) : shown;
}

QString isolateLeftToRightPieces(const QString &text, bool html)
{
    int depth = 0;
    return html ? isolateHtmlText(text) : isolatePlainPieces(text, &depth);
}

QString numbersInText(const QString &text, bool html)
{
    return rightToLeftLanguage() ? isolateLeftToRightPieces(text, html) : text;
}

QString rightToLeftHtml(const QString &html)
{
    const QString isolated = isolateHtmlText(html);
    static const QRegularExpression direction(QStringLiteral("\\bdir\\s*="),
                                              QRegularExpression::CaseInsensitiveOption);
    TableMirror mirror;
    bool body = false;
    int from = 0;
    QRegularExpressionMatchIterator it = htmlTokens().globalMatch(isolated);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        mirror.text(isolated.mid(from, match.capturedStart() - from));
        from = match.capturedEnd();
        QString tag = match.captured(0);
        if (tag.startsWith(QLatin1String("<!--"))) {
            mirror.text(tag);
            continue;
        }
        const QString name = match.captured(2).toLower();
        const bool closing = !match.captured(1).isEmpty();
        tag = swappedAlignment(tag);
        if (name == QLatin1String("body") && !closing) {
            body = true;
            if (!direction.match(tag).hasMatch())
                tag.insert(5, QStringLiteral(" dir=\"rtl\""));
        }
        mirror.tag(tag, name, closing);
    }
    mirror.text(isolated.mid(from));
    const QString result = mirror.result();
    if (body)
        return result;
    return QStringLiteral("<body dir=\"rtl\">") + result + QStringLiteral("</body>");
}

void spaceRightToLeftFloats(QTextDocument *document)
{
    if (!document)
        return;
    const qreal gap = QFontMetricsF(document->defaultFont()).horizontalAdvance(QLatin1Char(' '));
    // Collected first: changing a format changes the fragments.
    struct SpacedPicture
    {
        int position;
        int length;
        QTextImageFormat format;
    };
    QVector<SpacedPicture> pictures;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.textDirection() != Qt::RightToLeft)
            continue;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()
                || fragment.charFormat().objectType() != QTextFormat::ImageObject)
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const auto *frame = qobject_cast<QTextFrame *>(document->objectForFormat(format));
            const QString name = format.name();
            if (!frame || frame->frameFormat().position() != QTextFrameFormat::FloatRight
                || name.startsWith(spacedPicturePrefix))
                continue;
            const QImage image = documentPicture(document, name);
            if (image.isNull())
                continue;
            const qreal width = format.width() > 0 ? format.width() : image.width();
            const qreal height = format.height() > 0 ? format.height() : image.height();
            const int pad = qMax(1, qRound(gap * image.width() / width));
            QImage spaced(image.width() + pad, image.height(), QImage::Format_ARGB32_Premultiplied);
            spaced.fill(Qt::transparent);
            QPainter(&spaced).drawImage(pad, 0, image);
            const QString spacedName = spacedPicturePrefix + name;
            document->addResource(QTextDocument::ImageResource, QUrl(spacedName), spaced);
            format.setName(spacedName);
            format.setWidth(width + gap);
            format.setHeight(height);
            pictures.append({fragment.position(), fragment.length(), format});
        }
    }
    for (const SpacedPicture &picture : pictures) {
        QTextCursor cursor(document);
        cursor.setPosition(picture.position);
        cursor.setPosition(picture.position + picture.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(picture.format);
    }
}
