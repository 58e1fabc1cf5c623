/*
 * Free functions for painting: points on circles, labels and fitted text, gradient shapes, level
 * colours, joined pixmaps, and the rescaling of a rich-text document for an output device. The
 * functions that draw through a painter borrow it from the caller and return at once when it is
 * null. Two things outlive a call: the text sizes that drawTextFitted remembers on each thread,
 * and the one thread pool behind picturePainters. Pictures painted on that pool and pictures that
 * finishedPicture wraps both reach the caller as futures, so one path can handle either.
 */
#include "app/drawhelpers.h"

#include "app/sharedcolors.h"

#include <QGuiApplication>
#include <QLineF>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QThread>
#include <QThreadPool>
#include <QVector>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformintegration.h>

#include <climits>
#include <cmath>

// At 90 degrees and radius 10 the result lies 10 pixels below the centre, since sine 1 is added to
// y.
QPoint pointOnCircle(const QPoint &center, double angleDegrees, double radius)
{
    return pointOnCircleRad(center, angleDegrees * M_PI / 180.0, radius);
}

QPoint pointOnCircleRad(const QPoint &center, double angleRadians, double radius)
{
    // The cast cuts toward zero, so offsets on both sides of the centre shrink alike: 7.07 becomes
    // 7 and -7.07 becomes -7.
    const int dx = static_cast<int>(radius * std::cos(angleRadians));
    const int dy = static_cast<int>(radius * std::sin(angleRadians));
    return QPoint(center.x() + dx, center.y() + dy);
}

// Keeps the fractions that pointOnCircleRad cuts off, for shapes drawn with sub-pixel positions.
QPointF pointOnCircleF(const QPointF &center, double angleRadians, double radius)
{
    return QPointF(center.x() + radius * std::cos(angleRadians),
                   center.y() + radius * std::sin(angleRadians));
}

QPoint lineRectIntersection(const QPoint &from, const QPoint &to, const QRect &rect)
{
    const QLineF segment(from, to);
    // right() and bottom() of a QRect are its last pixels, not one past them: a 10 by 10 rectangle
    // at (0, 0) has its edges at 0 and 9, so a segment from (5, 5) to (5, 20) yields (5, 9).
    const QLineF edges[] = {
            QLineF(rect.left(), rect.top(), rect.right(), rect.top()),
            QLineF(rect.left(), rect.bottom(), rect.right(), rect.bottom()),
            QLineF(rect.left(), rect.top(), rect.left(), rect.bottom()),
            QLineF(rect.right(), rect.top(), rect.right(), rect.bottom()),
    };
    for (const QLineF &edge : edges) {
        QPointF crossing;
        // Only a crossing inside both segments counts; lines that would meet when extended are
        // reported as unbounded and passed over.
        if (segment.intersects(edge, &crossing) == QLineF::BoundedIntersection) {
            // Adding a half and taking the floor rounds halves upward for negative coordinates
            // too: 2.5 becomes 3 and -2.5 becomes -2.
            return QPoint(static_cast<int>(std::floor(crossing.x() + 0.5)),
                          static_cast<int>(std::floor(crossing.y() + 0.5)));
        }
    }
    return QPoint(0, 0);
}

void drawLabelText(QPainter *painter, int x, int y, int width, const QString &text, bool vertical)
{
    if (!painter)
        return;
    const int height = painter->fontMetrics().height();
    if (!vertical) {
        painter->drawText(QRect(x, y, width, height), Qt::AlignHCenter, text);
        return;
    }
    // The origin moves to (x, y) before the turn, so the text turns about that point. It then
    // reads upward, and its box covers the screen from y - width to y and from x to x + height.
    painter->save();
    painter->translate(x, y);
    painter->rotate(-90);
    painter->drawText(QRect(0, 0, width, height), Qt::AlignHCenter, text);
    painter->restore();
}

// Line breaks count as spaces here, so the result is the size of one line whatever the text holds.
QSize singleLineTextSize(const QFontMetrics &metrics, const QString &text)
{
    return metrics.size(Qt::TextSingleLine, text);
}

// Starts from the painter's font, or the application's default font without a painter, and sets
// the size in points that comes to the wanted pixels on the painter's device.
QFont painterFontForPixels(QPainter *painter, int pixels)
{
    QFont font = painter ? painter->font() : QFont();
    font.setStyleStrategy(QFont::PreferAntialias);
    const int dpi = (painter && painter->device()) ? painter->device()->logicalDpiY() : 0;
    // 20 pixels at 96 dpi give 20 * 72 / 96 = 15 points; the integer division rounds down. With no
    // known resolution the pixel number itself serves as the point size.
    int pointSize = dpi < 1 ? pixels : pixels * 72 / dpi;
    // A font cannot be smaller than one point; below that the font would keep
    // its old size.
    if (pointSize < 1)
        pointSize = 1;
    font.setPointSize(pointSize);
    return font;
}

namespace {

// The point sizes that drawTextFitted found for the texts it drew last on
// this thread: a panel repainted at every frame fits the same caption into
// the same box, and measuring it is most of the drawing.
class FittedTextSizes
{
public:
    // The returned pointer leads into m_entries and holds only until the next add. The text and
    // the box are compared first, so that the costlier font comparison runs for likely matches
    // only.
    const double *find(const QFont &font, const QSize &box, int flags, int dpi,
                       const QString &text) const
    {
        for (const Entry &entry : m_entries)
            if (entry.text == text && entry.box == box && entry.flags == flags
                && entry.dpi == dpi && entry.font == font)
                return &entry.size;
        return nullptr;
    }

    // Does not look for an equal entry: drawTextFitted calls it only after find has failed, which
    // keeps the entries distinct.
    void add(const QFont &font, const QSize &box, int flags, int dpi, const QString &text,
             double size)
    {
        const Entry entry{font, box, flags, dpi, text, size};
        if (m_entries.size() < Kept) {
            m_entries.append(entry);
        } else {
            // Once 16 entries are kept, m_next walks round the list and points at the oldest: the
            // 17th text replaces entry 0, the 18th entry 1. Being found does not make an entry
            // younger.
            m_entries[m_next] = entry;
            m_next = (m_next + 1) % Kept;
        }
    }

private:
    static constexpr int Kept = 16;
    struct Entry
    {
        QFont font;
        QSize box;
        int flags;
        int dpi;
        QString text;
        double size;
    };
    QVector<Entry> m_entries;
    int m_next = 0;
};

} // namespace

void drawTextFitted(QPainter *painter, const QRect &rect, int flags, const QString &text)
{
    if (!painter)
        return;
    // One store per thread, so that threads painting pictures at the same time need no lock.
    thread_local FittedTextSizes fitted;
    const QFont original = painter->font();
    // The painter's font is measured for its device.
    const int dpi = painter->device() ? painter->device()->logicalDpiY() : 0;
    QFont working = original;
    if (const double *known = fitted.find(original, rect.size(), flags, dpi, text)) {
        working.setPointSizeF(*known);
        painter->setFont(working);
    } else {
        double size = original.pointSizeF();
        // pointSizeF is -1 for a font sized in pixels. The search then starts at one and a half
        // times the pixel number, 18 points for 12 pixels.
        if (size < 1)
            size = original.pixelSize() * 1.5;
        double used = size;
        // Tries 12.0, 11.9, 11.8 and so on for a 12 point font. The body runs at least once, so a
        // size is always set, and when nothing fits the last size tried is drawn all the same.
        // size is already lowered when the loop breaks, which is why used holds the size that was
        // measured.
        do {
            used = size;
            working.setPointSizeF(size);
            painter->setFont(working);
            size -= 0.1;
            // The flags take part in the measuring, so wrapped text is judged by its wrapped width
            // and height.
            const QRect bounds = painter->fontMetrics().boundingRect(rect, flags, text);
            if (bounds.width() <= rect.width() && bounds.height() <= rect.height())
                break;
        } while (size > 1.0);
        // Stored under the caller's font, not the shrunk one, because the next call looks it up
        // that way. The box counts by size alone, so the same caption in a moved box is found
        // again.
        fitted.add(original, rect.size(), flags, dpi, text, used);
    }
    painter->drawText(rect, flags, text);
    painter->setFont(original);
}

namespace {

QLinearGradient verticalGradient(const QColor &top, const QColor &bottom)
{
    // The points are fractions of the bounding box of the painted shape, from the middle of its
    // top to the middle of its bottom. One gradient therefore suits circles and rectangles of any
    // size and place.
    QLinearGradient gradient(0.5, 0, 0.5, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

} // namespace

void drawGradientCircle(QPainter *painter, int centerX, int centerY, int radius, const QColor &top,
                        const QColor &bottom)
{
    if (!painter)
        return;
    // The pen and brush set here stay on the painter after the call; a caller that needs its own
    // must save and restore them.
    painter->setPen(Qt::NoPen);
    painter->setBrush(verticalGradient(top, bottom));
    painter->drawEllipse(centerX - radius, centerY - radius, 2 * radius, 2 * radius);
}

void drawGradientRect(QPainter *painter, const QRect &rect, const QColor &top, const QColor &bottom,
                      const QColor &border)
{
    if (!painter)
        return;
    // Only the exact value Qt::transparent switches the border off. With a border, the one-pixel
    // pen makes the outline reach one pixel past the rectangle on the right and at the bottom.
    if (border == QColor(Qt::transparent))
        painter->setPen(Qt::NoPen);
    else
        painter->setPen(QPen(border, 1, Qt::SolidLine));
    painter->setBrush(verticalGradient(top, bottom));
    painter->drawRect(rect);
}

QColor lighterColor(const QColor &color, int percent)
{
    // Moves each channel the given share of its way to 255: 100 at 50 percent becomes 100 + 155 *
    // 50 / 100 = 177. Alpha is lifted as well, so a translucent colour also grows more opaque. The
    // bounds catch percentages below 0 or above 100.
    auto lift = [percent](int c) { return qBound(0, c + (255 - c) * percent / 100, 255); };
    return QColor(lift(color.red()), lift(color.green()), lift(color.blue()), lift(color.alpha()));
}

// The first limit belongs to the lower level and the others to the upper one: 2 is low, while 4 is
// optimal, 6 increased and 8 high.
QColor fingerEnergyColor(double energy)
{
    if (energy <= 2)
        return colorLevelLow;
    if (energy < 4)
        return colorLevelLowered;
    if (energy < 6)
        return colorLevelOptimal;
    if (energy < 8)
        return colorLevelIncreased;
    return colorLevelHigh;
}

// Both ends are tested first and the middle is what remains: 40 is lowered, 70 is optimal.
QColor percentLevelColor(double percent)
{
    if (percent < 40)
        return colorLevelLow;
    if (percent >= 70)
        return colorLevelOptimal;
    return colorLevelLowered;
}

// A value on a limit belongs to the level above it: -2 is lowered, -0.6 optimal, 1 increased and 2
// high. The high level is tested before the increased one, which takes the rest.
QColor deviationLevelColor(double deviation)
{
    if (deviation < -2)
        return colorLevelLow;
    if (deviation < -0.6)
        return colorLevelLowered;
    if (deviation < 1)
        return colorLevelOptimal;
    if (deviation >= 2)
        return colorLevelHigh;
    return colorLevelIncreased;
}

// Differs from deviationLevelColor only where the optimal level begins, at -1 instead of -0.6: a
// deviation of -0.8 is optimal here and lowered there.
QColor areaDeviationColor(double deviation)
{
    if (deviation < -2)
        return colorLevelLow;
    if (deviation < -1)
        return colorLevelLowered;
    if (deviation < 1)
        return colorLevelOptimal;
    if (deviation >= 2)
        return colorLevelHigh;
    return colorLevelIncreased;
}

QPixmap colorDotPixmap(const QColor &color, int size, bool round)
{
    QPixmap pixmap(size, size);
    if (!round) {
        pixmap.fill(color);
        return pixmap;
    }
    // A new pixmap has undefined content; clearing it keeps the corners around the circle
    // see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(0, 0, size, size);
    return pixmap;
}

QIcon colorSwatchIcon(const QColor &color, int size)
{
    return QIcon(colorDotPixmap(color, size, false));
}

// Lays the pictures out in list order, in one column or one row. The alignment acts only across
// that direction, horizontally in a column and vertically in a row; a flag that matches neither
// test means left or top.
QPixmap joinPixmaps(const QList<QPixmap> &pixmaps, bool vertical, int spacing,
                    const QColor &background, Qt::Alignment alignment)
{
    if (pixmaps.isEmpty())
        return QPixmap();
    int width = 0;
    int height = 0;
    for (const QPixmap &pixmap : pixmaps) {
        if (vertical) {
            height += pixmap.height();
            width = qMax(width, pixmap.width());
        } else {
            width += pixmap.width();
            height = qMax(height, pixmap.height());
        }
    }
    // Spacing stands between pictures only: three pictures 10 high with spacing 4 need 30 + 2 * 4
    // = 38.
    if (vertical)
        height += (pixmaps.size() - 1) * spacing;
    else
        width += (pixmaps.size() - 1) * spacing;

    QPixmap result(width, height);
    result.fill(background);
    // The painter ends before the pixmap is handed on: a pixmap that is still
    // painted on is copied whole when it is returned.
    QPainter painter(&result);
    int offset = 0;
    for (const QPixmap &pixmap : pixmaps) {
        if (vertical) {
            int x = 0;
            if (alignment & Qt::AlignRight)
                x = width - pixmap.width();
            else if (alignment & Qt::AlignHCenter)
                x = (width - pixmap.width()) / 2;
            painter.drawPixmap(x, offset, pixmap);
            offset += pixmap.height() + spacing;
        } else {
            int y = 0;
            if (alignment & Qt::AlignBottom)
                y = height - pixmap.height();
            else if (alignment & Qt::AlignVCenter)
                y = (height - pixmap.height()) / 2;
            painter.drawPixmap(offset, y, pixmap);
            offset += pixmap.width() + spacing;
        }
    }
    painter.end();
    return result;
}

// The attribute wins over the screen, and 100 is the answer when there is no primary screen.
int screenDpi(bool vertical)
{
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 96;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 100;
    return qRound(vertical ? screen->logicalDotsPerInchY() : screen->logicalDotsPerInchX());
}

bool pixmapsOffGuiThread()
{
    // This is Qt's private interface, which may change between Qt versions. Without a platform
    // integration the answer is false.
    const QPlatformIntegration *platform = QGuiApplicationPrivate::platformIntegration();
    return platform && platform->hasCapability(QPlatformIntegration::ThreadedPixmaps);
}

QThreadPool *picturePainters()
{
    // The application object deletes the pool as its child, and the QPointer then turns null, so a
    // later call makes a new pool instead of using a dead one. The creation takes no lock and
    // needs the application object's thread, since a QObject cannot have a parent living in
    // another thread.
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        // One processor is left for the GUI thread, within 1 to 3 threads: 8 processors give 3
        // threads, 2 give 1, and a single one still gives 1.
        pool->setMaxThreadCount(qBound(1, QThread::idealThreadCount() - 1, 3));
        // A negative timeout keeps idle threads alive.
        pool->setExpiryTimeout(-1);
    }
    return pool;
}

QFuture<QPixmap> finishedPicture(const QPixmap &picture)
{
    // The result is reported before the end, so the returned future is already finished and
    // reading it does not wait.
    QFutureInterface<QPixmap> done(QFutureInterfaceBase::Started);
    done.reportResult(picture);
    done.reportFinished();
    return done.future();
}

// Scales from the present sizes, so it must run once per document: at 144 dpi a 36 point image
// becomes 72 pixels, and a second call would make it 144.
void scaleDocumentToResolution(QTextDocument *document, int dpiX, int dpiY, bool limitToPage)
{
    if (!document || dpiX < 1 || dpiY < 1)
        return;

    // Collect the image fragments first: merging formats changes the fragments.
    struct ImageFragment
    {
        int position;
        int length;
        QTextImageFormat format;
    };
    QVector<ImageFragment> images;
    // Walking the blocks reaches the images inside table cells too.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            if (format.objectType() != QTextFormat::ImageObject)
                continue;
            QTextImageFormat image = format.toImageFormat();
            bool changed = false;
            if (image.hasProperty(QTextFormat::ImageWidth) && image.width() > 0) {
                // Width follows dpiX and height dpiY, cut to whole pixels: 25 points at 96 dpi
                // give 33. An image without a positive size of its own keeps its format.
                image.setWidth(static_cast<int>(image.width() * dpiX / 72.0));
                changed = true;
            }
            if (image.hasProperty(QTextFormat::ImageHeight) && image.height() > 0) {
                image.setHeight(static_cast<int>(image.height() * dpiY / 72.0));
                changed = true;
            }
            if (changed)
                images.append({fragment.position(), fragment.length(), image});
        }
    }
    // One edit for all the changes: the document is laid out again once, at
    // its end, and not after every picture and table.
    QTextCursor edit(document);
    edit.beginEditBlock();
    // The stored positions stay valid through the loop because a format change neither adds nor
    // removes characters.
    for (const ImageFragment &image : images) {
        QTextCursor cursor(document);
        cursor.setPosition(image.position);
        cursor.setPosition(image.position + image.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(image.format);
    }

    qreal limit = INT_MAX;
    QTextFrame *root = document->rootFrame();
    if (limitToPage) {
        const QTextFrameFormat rootFormat = root->frameFormat();
        // This limit is compared with scaled widths, so the page size must already be in device
        // pixels.
        limit = document->pageSize().width() - rootFormat.leftMargin() - rootFormat.rightMargin();
    }
    const QList<QTextFrame *> frames = root->childFrames();
    for (QTextFrame *frame : frames) {
        QTextTable *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        const QTextLength width = format.width();
        // A table without a fixed width is taken as a share of 1000 points: 50 percent counts as
        // 500, and no width at all as the full 1000. The page limit then cuts it to size when
        // asked for.
        qreal current = 1000;
        if (width.type() == QTextLength::FixedLength)
            current = width.rawValue();
        else if (width.type() == QTextLength::PercentageLength)
            current = width.rawValue() * 10;
        // The cells start border, spacing and padding into the table's box:
        // a table as wide as the text would reach past it by as much.
        const qreal inset
                = format.border() + qMax<qreal>(0, format.cellSpacing()) + format.cellPadding();
        // With a limit of 555 and an inset of 6, the table may be at most 555 - 12 = 543 pixels
        // wide.
        const qreal scaled = qMin(current * dpiX / 72.0, limit - 2 * inset);
        format.setWidth(QTextLength(QTextLength::FixedLength, scaled));
        table->setFormat(format);
    }
    edit.endEditBlock();
}
