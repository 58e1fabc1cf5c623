/*
 * A rich text editor that can look like a stack of printed pages and lets images be resized with
 * the mouse. Page size, margins and page decorations come from the ReportPrinter that also does
 * the printing. Resizing sets the viewport margins first, which depend on the page count, then the
 * document geometry and last the scroll range. On the image side imageAt() leaves a cursor in
 * m_imageCursor, and the methods that frame, resize or copy an image start from that cursor, so a
 * hit must come before them.
 */
#include "widgets/exttextedit.h"

#include "app/bidihelpers.h"
#include "app/drawhelpers.h"
#include "app/thememanager.h"
#include "app/windowhelpers.h"
#include "widgets/reportprinter.h"
#include "widgets/resizeimagedialog.h"
#include "widgets/rubberbandwidget.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QWheelEvent>

namespace {

// Names "dropped_image_%1" of dropped or pasted image data, shared by every editor.
int droppedImageCounter = 1;

// Handles are numbered clockwise from the left edge: 1 left, 2 top left, 3 top, 4 top right, 5
// right, 6 bottom right, 7 bottom, 8 bottom left, and 0 for none. Opposite handles differ by 4 and
// share a cursor shape.
Qt::CursorShape handleCursor(int handle)
{
    switch (handle) {
    case 1:
    case 5:
        return Qt::SizeHorCursor;
    case 2:
    case 6:
        return Qt::SizeFDiagCursor;
    case 3:
    case 7:
        return Qt::SizeVerCursor;
    case 4:
    case 8:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::IBeamCursor;
    }
}

} // namespace

ExtTextEdit::ExtTextEdit(const QString &settingsGroup, QWidget *parent)
    : QTextEdit(parent)
{
    setAttribute(Qt::WA_MouseTracking);
    // Moves must arrive with no button pressed, as the resize frame appears on hovering.
    viewport()->setMouseTracking(true);
    setTextColor(Qt::black);

    m_printer = new ReportPrinter(settingsGroup, this);

    // The scaled metric divided by its scale gives the device pixel ratio with its fraction. The
    // line width is then one device pixel: at a ratio of 1.5 it is about 0.67.
    const double dpr = metric(QPaintDevice::PdmDevicePixelRatioScaled)
                       / QPaintDevice::devicePixelRatioFScale();
    m_lineWidth = dpr < 1.0 ? 1.0 : 1.0 / dpr;

    m_resizeAction = new QAction(tr("Resize image..."), this);
    m_copyAction = new QAction(tr("Copy image to clipboard"), this);
    connect(m_resizeAction, &QAction::triggered, this, &ExtTextEdit::resizeImage);
    connect(m_copyAction, &QAction::triggered, this, &ExtTextEdit::copyImageToClipboard);

    // A child of the viewport, so its geometry uses the same coordinates as the mouse events and
    // cursorRect().
    m_frame = new RubberBandWidget(viewport());
    m_frame->hide();

    // A bar that is always there keeps the text width from changing when the document outgrows the
    // window.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Called once by hand, because the first document is already in place before the connection
    // below exists.
    documentChanged();
    connect(this, &QTextEdit::textChanged, this, &ExtTextEdit::documentChanged);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &ExtTextEdit::scrollChanged);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &ExtTextEdit::verticalScrollRangeChanged);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &ExtTextEdit::scrollChanged);
}

PagePicture *ExtTextEdit::pagePicture(const QString &name) const
{
    return m_printer->pagePicture(name);
}

QPageSize::PageSizeId ExtTextEdit::pageSizeId() const
{
    return m_printer->pageSizeId();
}

QString ExtTextEdit::pageSizeName() const
{
    return m_printer->pageSizeName();
}

QSizeF ExtTextEdit::pageSizeMM() const
{
    return m_printer->pageSize();
}

QMarginsF ExtTextEdit::pageMargins() const
{
    return m_printer->pageMargins();
}

void ExtTextEdit::setPageMargins(const QMarginsF &margins)
{
    m_printer->setPageMargins(margins);
    update();
}

bool ExtTextEdit::showPageNumbers() const
{
    return m_printer->showPageNumbers();
}

Qt::Alignment ExtTextEdit::pageNumbersAlignment() const
{
    return Qt::Alignment(m_printer->pageNumbersAlignment());
}

int ExtTextEdit::pageNumbersFontSize() const
{
    return m_printer->pageNumbersFontSize();
}

void ExtTextEdit::print(QPagedPaintDevice *device, int fromPage, int toPage,
                        QPrinter::PageOrder pageOrder, int copyCount, bool collateCopies)
{
    m_printer->print(device, document(), fromPage, toPage, pageOrder, copyCount, collateCopies);
}

int ExtTextEdit::pageCount() const
{
    return document()->pageCount();
}

void ExtTextEdit::setHtml(const QString &html, const QString &title)
{
    // The margins need the page count, which lays the whole document out:
    // that is done once, for the document as it is shown, and not first for
    // the text before it is fitted to the screen.
    m_settingHtml = true;
    QTextEdit::setHtml(html);
    document()->setMetaInformation(QTextDocument::DocumentTitle, title);
    // Fitting the document to the screen is part of opening it, not an edit
    // that the user's first undo would take back.
    document()->setUndoRedoEnabled(false);
    scaleDocumentToResolution(document(), logicalDpiX(), logicalDpiY(), m_pageMode);
    spaceRightToLeftFloats(document());
    document()->setUndoRedoEnabled(true);
    m_settingHtml = false;
    // Range changes during the loading were ignored because of m_settingHtml; this makes up for
    // them with the final range.
    verticalScrollRangeChanged(verticalScrollBar()->minimum(), verticalScrollBar()->maximum());
}

void ExtTextEdit::addImageResource(const QString &name, const QImage &image)
{
    document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
}

void ExtTextEdit::addImageResource(const QString &name, const QPixmap &pixmap)
{
    document()->addResource(QTextDocument::ImageResource, QUrl(name), pixmap);
}

void ExtTextEdit::addImageResources(const QMap<QUrl, QVariant> &images)
{
    for (auto it = images.constBegin(); it != images.constEnd(); ++it)
        document()->addResource(QTextDocument::ImageResource, it.key(), it.value());
}

// Page mode and geometry

void ExtTextEdit::scrollChanged(int value)
{
    Q_UNUSED(value)
    hideResizeFrame();
}

void ExtTextEdit::verticalScrollRangeChanged(int minimum, int maximum)
{
    Q_UNUSED(minimum)
    if (m_settingHtml)
        return;
    // A new range often means a new document height and so another page count, on which the bottom
    // margin depends.
    updateViewportMargins();
    if (verticalScrollBar()->value() > maximum)
        updateVerticalScrollRange();
}

void ExtTextEdit::documentChanged()
{
    // Runs at each change of the text, but only a replaced document object needs its layout
    // connected; a second connection to the same layout would repeat the work.
    if (document() == m_knownDocument)
        return;
    m_knownDocument = document();
    connect(m_knownDocument->documentLayout(), &QAbstractTextDocumentLayout::update, this,
            &ExtTextEdit::updateDocumentGeometry);
}

void ExtTextEdit::updateDocumentGeometry()
{
    QSizeF size;
    if (m_pageMode)
        size = m_printer->pageSizePixels();
    else
        size = QSizeF(width() - verticalScrollBar()->width(), -1);
    m_printer->prepareDocument(document(), size);
}

void ExtTextEdit::setUsePageMode(bool use)
{
    if (m_pageMode == use)
        return;
    m_pageMode = use;
    if (use) {
        setProperty("class", QStringLiteral("pagestexteditor"));
        viewport()->setStyleSheet(QStringLiteral("background: white"));
    } else {
        setProperty("class", QString());
        viewport()->setStyleSheet(QString());
    }
    // Lets resizeEvent() pass one event of the page's width on to QTextEdit after the switch.
    m_geometryFlag = true;
    update();
    // Page numbers follow the page mode, so a caller who wants another setting has to call
    // setShowPageNumbers() after this method.
    m_printer->setShowPageNumbers(use);
    update();
}

void ExtTextEdit::setAddSpaceToBottom(bool addspace)
{
    if (m_extraSpace == addspace)
        return;
    m_extraSpace = addspace;
    update();
}

void ExtTextEdit::setShowPageNumbers(bool show)
{
    m_printer->setShowPageNumbers(show);
    update();
}

void ExtTextEdit::setPageNumbersAlignment(Qt::Alignment align)
{
    m_printer->setPageNumbersAlignment(int(align));
    update();
}

void ExtTextEdit::setPageNumbersFontSize(int size)
{
    m_printer->setPageNumbersFontSize(size);
    update();
}

void ExtTextEdit::updateDocument()
{
    // The margins come first: they decide the height of the viewport, from which the scroll range
    // is calculated.
    updateViewportMargins();
    updateVerticalScrollRange();
}

void ExtTextEdit::updateViewportMargins()
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    if (m_pageMode) {
        const QSizeF page = m_printer->pageSizePixels();
        const int pageW = int(page.width());
        const int pageH = int(page.height());
        const int w = width();
        const int h = height();
        if (pageW < w - 1) {
            const int vsb = verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0;
            // Centres the page; 3 pixels are kept for its edge lines. With a width of 1000, a page
            // of 794 and a scroll bar of 17, 186 pixels are free, 93 on each side. An odd pixel
            // goes to the right.
            const int free = w - pageW - vsb - 3;
            left = free / 2;
            right = free - left;
        }
        top = 10;
        // Height left over below all pages. For an editor 1200 high with one page of 1123 it is
        // 77, so without a horizontal bar the bottom margin is 65 and the viewport, 1200 - 10 - 65
        // = 1125, ends just below the page. When the pages fill the editor, a fixed margin is
        // used.
        const int rest = h - pageH * pageCount();
        if (rest > 20) {
            const int hsb
                    = horizontalScrollBar()->isVisible() ? horizontalScrollBar()->height() : 0;
            bottom = rest - hsb - 12;
        } else {
            bottom = 10;
        }
    }
    setViewportMargins(left, top, right, bottom);
    updateDocumentGeometry();
}

void ExtTextEdit::updateVerticalScrollRange()
{
    int maximum = 0;
    if (m_pageMode) {
        // Three pages of 1123 pixels in a viewport of 800 give 3369 - 800 = 2569.
        maximum = qRound(pageCount() * m_printer->pageSizePixels().height()) - viewport()->height();
    } else {
        // The extra space lets the end of the text scroll up from the bottom edge: a document of
        // 2000 in a viewport of 600 scrolls to 2200 instead of 1400.
        const double extra = m_extraSpace ? 800 : 0;
        maximum = qRound(document()->size().height() - viewport()->height() + extra);
    }
    // Setting the maximum emits rangeChanged, which leads back to the margins and possibly to this
    // method. Leaving an equal value alone ends that round.
    if (verticalScrollBar()->maximum() != maximum)
        verticalScrollBar()->setMaximum(maximum);
}

bool ExtTextEdit::event(QEvent *e)
{
    // A wheel event over the margins around the pages comes to the editor and not to its viewport.
    // A copy is posted to the viewport, so that the pages scroll there too; it must be on the
    // heap, as the event queue deletes it.
    if (m_pageMode && e->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(e);
        QCoreApplication::postEvent(viewport(), new QWheelEvent(*wheel));
        e->accept();
        return true;
    }
    return QTextEdit::event(e);
}

void ExtTextEdit::paintEvent(QPaintEvent *e)
{
    // Put off until this paint event is over: a new range can change margins and layout, which
    // must not happen while painting. With the editor as context, the timer does not fire after
    // its destruction.
    QTimer::singleShot(0, this, [this]() { updateVerticalScrollRange(); });
    QTextEdit::paintEvent(e);
    // After the base class, so the gaps between pages lie over the text layer.
    paintPageFrames();
}

void ExtTextEdit::resizeEvent(QResizeEvent *e)
{
    // New margins resize the viewport in turn, so they are set from the event loop and not within
    // this handler.
    QTimer::singleShot(0, this, &ExtTextEdit::updateDocument);
    // The base class sees the event only while the flag from setUsePageMode() is set and the width
    // is that of the page plus the 3 pixels of its edge lines. Other resizes are handled by
    // updateDocument() alone.
    if (m_geometryFlag && e->size().width() == int(m_printer->pageSizePixels().width()) + 3) {
        m_geometryFlag = false;
        QTextEdit::resizeEvent(e);
    }
}

void ExtTextEdit::paintPageFrames()
{
    if (!m_pageMode)
        return;
    const bool dark = ThemeManager::isDarkApplied();
    const double w = m_lineWidth;
    auto makePen = [w](int grey) {
        return QPen(QBrush(QColor(grey, grey, grey)), w, Qt::SolidLine, Qt::SquareCap,
                    Qt::BevelJoin);
    };
    const QColor gap = dark ? QColor(70, 70, 70) : QColor(230, 230, 230);
    // The greys step towards the colour of the gap, in the light theme 196, 212, 224 and then 230,
    // which gives each page a soft edge on the right and below.
    const QPen outline = makePen(dark ? 36 : 196);
    const QPen inner = makePen(dark ? 52 : 212);
    const QPen outer = makePen(dark ? 64 : 224);

    const QSizeF page = m_printer->pageSizePixels();
    const double pageW = page.width();
    const double pageH = page.height();
    // The height is a divisor and the step of the loop below; with zero the loop would not end.
    if (pageH <= 0)
        return;
    const int wt = int(pageW) + 3;
    const int count = pageCount();
    const int v = verticalScrollBar()->value();
    const QMarginsF margins = m_printer->effectiveMarginsPixels();
    // The gap between pages is taken out of their own margins, at most 4 pixels from each, so a
    // margin of 2 gives up only 2.
    const int gapTop = qMin(qRound(margins.top()), 4);
    const int gapBottom = qMin(qRound(margins.bottom()), 4);

    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Starts at the page that crosses the top of the viewport: with a scroll value of 2500 and
    // pages of 1123 that is index 2, whose top lies at 2246 - 2500 = -254.
    int index = int(v / pageH);
    double y = index * pageH - v;
    while (y < height()) {
        int top = int(y);
        int bottom = top - 1 + qRound(pageH);
        // The first page keeps its full top and the last its full bottom, as no neighbour follows
        // there.
        if (index > 0)
            top += gapTop;
        if (index < count - 1)
            bottom -= gapBottom;
        // Leaves room for two shadow lines. With a page 794 wide and lines of 1, wt is 797, the
        // frame ends at 795 and the lines stand at 796 and 797.
        const double xr = wt - 2 * w;
        const QRectF pageRect(0, top, xr, (bottom - w) - top);
        m_printer->drawPageDecorations(&painter, pageRect, margins, index + 1);
        // For a first page of 1000 pixels at the top, with 4 pixels taken from each margin and
        // another page to follow, bottom is 995 and the rows 995 to 1002 are filled; the next page
        // begins at 1004.
        painter.fillRect(QRect(QPoint(0, bottom), QPoint(wt, bottom + gapTop + gapBottom - 1)),
                         gap);
        painter.setPen(outline);
        painter.setBrush(Qt::NoBrush);
        const QPointF frame[] = {QPointF(xr, top), QPointF(xr, bottom - w), QPointF(0, bottom - w),
                                 QPointF(0, top)};
        painter.drawConvexPolygon(frame, 4);
        // With less than 2 pixels of gap there is no room for the lower lines, so two points draw
        // only the right-hand ones.
        const int points = gapTop + gapBottom < 2 ? 2 : 3;
        painter.setPen(inner);
        const QPointF innerLine[]
                = {QPointF(xr + w, top), QPointF(xr + w, bottom), QPointF(w, bottom)};
        painter.drawPolyline(innerLine, points);
        painter.setPen(outer);
        const QPointF outerLine[] = {QPointF(xr + 2 * w, top), QPointF(xr + 2 * w, bottom + w),
                                     QPointF(2 * w, bottom + w)};
        painter.drawPolyline(outerLine, points);
        index += 1;
        y += pageH;
    }
}

// Images

bool ExtTextEdit::imageAt(int x, int y)
{
    // The layout works in document coordinates, so the scroll offsets are added to the viewport
    // position. An exact hit gives -1 beside the content.
    const int pos = document()->documentLayout()->hitTest(
            QPointF(x + horizontalScrollBar()->value(), y + verticalScrollBar()->value()),
            Qt::ExactHit);
    if (pos < 0)
        return false;
    QTextCursor cursor(document());
    cursor.setPosition(pos);
    bool found = false;
    // This is the format of the character before the cursor, so an image found here ends at the
    // cursor: with a width of 100 and the cursor at 250 it covers 150 to 250. At the start of the
    // document nothing comes before, the format is that of the first character, and the image lies
    // to the right.
    const QTextCharFormat format = cursor.charFormat();
    if (format.isImageFormat()) {
        const int w = int(format.toImageFormat().width());
        const int cx = cursorRect(cursor).left();
        const int from = cursor.atStart() ? cx : cx - w;
        const int to = cursor.atStart() ? cx + w : cx;
        found = x > from && x < to;
    }
    // Otherwise the image may be the character after the hit, which becomes the one before the
    // cursor after this move.
    if (!found && cursor.movePosition(QTextCursor::NextCharacter)
        && cursor.charFormat().isImageFormat())
        found = true;
    if (!found)
        return false;
    // Steps back in front of the image, where cursorRect() gives its left edge and the position
    // belongs to its fragment.
    if (cursor.position() > 0)
        cursor.movePosition(QTextCursor::PreviousCharacter);
    // Stored only on a hit; a miss leaves the cursor of the earlier image in place.
    m_imageCursor = cursor;
    return true;
}

QTextFragment ExtTextEdit::imageFragment() const
{
    // Null until the first image has been hit.
    if (m_imageCursor.isNull())
        return QTextFragment();
    const int position = m_imageCursor.position();
    for (auto it = m_imageCursor.block().begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.isValid() && fragment.contains(position)
            && fragment.charFormat().isImageFormat())
            return fragment;
    }
    return QTextFragment();
}

QTextImageFormat ExtTextEdit::imageFormat(const QTextFragment &fragment) const
{
    if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
        return QTextImageFormat();
    return fragment.charFormat().toImageFormat();
}

QSize ExtTextEdit::imageSize(const QTextImageFormat &format) const
{
    const int w = int(format.width());
    const int h = int(format.height());
    // Both sides must be given to count: a format with width 200 and no height takes the size of
    // the image itself. If there is no image either, the incomplete size is returned.
    if (w > 0 && h > 0)
        return QSize(w, h);
    const QImage image = imageForFormat(format);
    if (!image.isNull())
        return image.size();
    return QSize(w, h);
}

QImage ExtTextEdit::imageForFormat(const QTextImageFormat &format) const
{
    const QVariant resource
            = document()->resource(QTextDocument::ImageResource, QUrl(format.name()));
    if (!resource.isValid())
        return QImage();
    if (resource.type() == QVariant::Image)
        return resource.value<QImage>();
    // Covers resources added as a pixmap, which convert to an image.
    if (resource.canConvert<QImage>())
        return resource.value<QImage>();
    return QImage();
}

QRect ExtTextEdit::imageRect(const QTextCursor &cursor, const QTextImageFormat &format) const
{
    if (!format.isImageFormat() || !cursor.block().layout())
        return QRect();
    const QSize size = imageSize(format);
    const QRect r = cursorRect(cursor);
    const QTextLine line = cursor.block().layout()->lineForTextPosition(cursor.positionInBlock());
    // An image stands on the baseline of its line, so its top is the baseline less its height.
    // With the line at 100, an ascent of 90 and an image 80 high, the top is 110.
    double baseline = r.top();
    if (line.isValid()) {
        baseline += line.ascent();
        if (line.leadingIncluded() && line.leading() > 0)
            baseline += line.leading();
    }
    const int top = int(baseline - size.height());
    // The corners of a QRect are inclusive: a width of 100 from 20 ends at 119.
    return QRect(QPoint(r.left(), top),
                 QPoint(r.left() + size.width() - 1, top + size.height() - 1));
}

int ExtTextEdit::handleAt(int x, int y, int x1, int y1, int x2, int y2)
{
    auto in = [x, y](int left, int top, int right, int bottom) {
        return x >= left && x <= right && y >= top && y <= bottom;
    };
    // Corners are tested before edges because they overlap and the first match wins. In a
    // rectangle from 0 to 99 the point (3, 3) gives 2, (50, 3) gives 3 and (50, 50) gives 0.
    if (in(x1, y1, x1 + 6, y1 + 6))
        return 2;
    if (in(x2 - 6, y1, x2, y1 + 6))
        return 4;
    if (in(x1, y2 - 6, x1 + 6, y2))
        return 8;
    if (in(x2 - 6, y2 - 6, x2, y2))
        return 6;
    if (in(x1, y1, x2, y1 + 6))
        return 3;
    if (in(x1, y2 - 6, x2, y2))
        return 7;
    if (in(x1, y1, x1 + 6, y2))
        return 1;
    if (in(x2 - 6, y1, x2, y2))
        return 5;
    return 0;
}

void ExtTextEdit::mouseMoveEvent(QMouseEvent *e)
{
    const int x = qRound(e->localPos().x());
    const int y = qRound(e->localPos().y());
    // During a drag the pointer may be far from the image, so no new image is looked for.
    if (m_dragHandle != 0 && m_frame->isVisible()) {
        resizeFrameTo(x, y);
        return;
    }
    if (imageAt(x, y)) {
        const QTextFragment fragment = imageFragment();
        const QTextImageFormat format = imageFormat(fragment);
        // An image with an underlined format gets no frame, though a double click can still resize
        // it.
        if (fragment.isValid() && format.isImageFormat() && !format.fontUnderline()) {
            m_frame->setGeometry(imageRect(m_imageCursor, format));
            // The title holds the size text that resizeFrameTo() sets during a drag.
            m_frame->setWindowTitle(QString());
            m_frame->show();
            const QRect g = m_frame->geometry();
            viewport()->setCursor(
                    handleCursor(handleAt(x, y, g.left(), g.top(), g.right(), g.bottom())));
            return;
        }
    }
    hideResizeFrame();
    QTextEdit::mouseMoveEvent(e);
}

void ExtTextEdit::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && m_frame->isVisible() && m_dragHandle == 0) {
        const int x = qRound(e->localPos().x());
        const int y = qRound(e->localPos().y());
        const QRect g = m_frame->geometry();
        const int handle = handleAt(x, y, g.left(), g.top(), g.right(), g.bottom());
        if (handle != 0) {
            // The drag is always measured from this point and geometry and not from the last move,
            // so rounding errors do not add up.
            m_pressX = x;
            m_pressY = y;
            m_startGeometry = g;
            m_dragHandle = handle;
            viewport()->setCursor(handleCursor(handle));
            e->accept();
            return;
        }
    }
    QTextEdit::mousePressEvent(e);
}

void ExtTextEdit::resizeFrameTo(int x, int y)
{
    int x1 = m_startGeometry.left();
    int y1 = m_startGeometry.top();
    int x2 = m_startGeometry.right();
    int y2 = m_startGeometry.bottom();
    // After this check w and h are at least 1, so the divisions below are defined.
    if (x2 < x1 || y2 < y1)
        return;
    const int dx = x - m_pressX;
    const int dy = y - m_pressY;
    const int w = x2 - x1 + 1;
    const int h = y2 - y1 + 1;
    switch (m_dragHandle) {
    case 1:
        x1 += dx;
        break;
    case 2:
        // At a corner only the horizontal movement counts, and the height follows in proportion.
        // For a frame of 200x100 pulled by 50 at the bottom right, y2 grows by 100 * 50 / 200 =
        // 25, which makes 250x125. Edge handles change one side alone.
        y1 += (h * dx) / w;
        x1 += dx;
        break;
    case 3:
        y1 += dy;
        break;
    case 4:
        // Here the width grows to the right while the height grows upwards, hence the turned sign;
        // handle 8 needs it for the same reason.
        y1 += (h * (-dx)) / w;
        x2 += dx;
        break;
    case 5:
        x2 += dx;
        break;
    case 6:
        y2 += (h * dx) / w;
        x2 += dx;
        break;
    case 7:
        y2 += dy;
        break;
    case 8:
        y2 += (h * (-dx)) / w;
        x1 += dx;
        break;
    default:
        break;
    }
    // Pulling an edge past the opposite one swaps the corners; normalizing keeps width and height
    // positive.
    const QRect r = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
    m_frame->setGeometry(r);
    m_frame->setWindowTitle(QStringLiteral("%1x%2").arg(r.width()).arg(r.height()));
    m_frame->update();
}

void ExtTextEdit::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && m_frame->isVisible() && m_dragHandle != 0) {
        // The document changes only now; up to the release just the frame was moved. This must
        // come before the frame is hidden and the handle cleared.
        resizeImageTo(m_frame->width(), m_frame->height());
        hideResizeFrame();
    }
    QTextEdit::mouseReleaseEvent(e);
}

void ExtTextEdit::resizeImageTo(int width, int height)
{
    const QTextFragment fragment = imageFragment();
    if (!fragment.isValid())
        return;
    QTextImageFormat format = imageFormat(fragment);
    // A negative size means that the user is asked, as the menu action and the double click do.
    if (width < 0 || height < 0) {
        const QSize size = ResizeImageDialog::getSize(this, imageSize(format).width(),
                                                      imageSize(format).height());
        if (!size.isValid())
            return;
        width = size.width();
        height = size.height();
    }
    format.setWidth(width);
    format.setHeight(height);
    if (format.isImageFormat()) {
        // A copy does the selecting, so m_imageCursor keeps its place in front of the image.
        QTextCursor cursor = m_imageCursor;
        cursor.setPosition(fragment.position());
        cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
}

void ExtTextEdit::hideResizeFrame()
{
    // Ends a drag too: scrolling or a key press in the middle of one drops it and leaves the image
    // as it was.
    m_dragHandle = 0;
    m_frame->hide();
    viewport()->setCursor(Qt::IBeamCursor);
}

void ExtTextEdit::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (imageAt(qRound(e->localPos().x()), qRound(e->localPos().y()))) {
        resizeImageTo(-1, -1);
        return;
    }
    QTextEdit::mouseDoubleClickEvent(e);
}

void ExtTextEdit::contextMenuEvent(QContextMenuEvent *e)
{
    // The hit also sets m_imageCursor, on which the two image actions of the menu work.
    if (imageAt(e->pos().x(), e->pos().y())) {
        QMenu *menu = createStandardContextMenu();
        menu->addSeparator();
        menu->addAction(m_copyAction);
        menu->addAction(m_resizeAction);
        menu->exec(e->globalPos());
        // The caller owns the standard menu. The two added actions belong to the editor and
        // outlive it.
        delete menu;
        return;
    }
    QTextEdit::contextMenuEvent(e);
}

void ExtTextEdit::keyPressEvent(QKeyEvent *e)
{
    hideResizeFrame();
    QTextEdit::keyPressEvent(e);
}

void ExtTextEdit::leaveEvent(QEvent *e)
{
    // A drag may leave the editor and come back, so the frame stays until the button is released.
    if (m_dragHandle == 0)
        hideResizeFrame();
    QTextEdit::leaveEvent(e);
}

void ExtTextEdit::resizeImage()
{
    resizeImageTo(-1, -1);
}

void ExtTextEdit::copyImageToClipboard()
{
    const QTextFragment fragment = imageFragment();
    if (!fragment.isValid())
        return;
    // The stored image is copied at its own size, not at the size it is shown in.
    const QImage image = imageForFormat(imageFormat(fragment));
    if (!image.isNull())
        QGuiApplication::clipboard()->setImage(image, QClipboard::Clipboard);
}

void ExtTextEdit::insertImage()
{
    const QString fileName
            = getOpenFileNameRemembered(this, tr("Select an image"), QStringLiteral("."),
                                        tr("JPEG (*.jpg *jpeg)\nPNG (*.png)"));
    if (fileName.isEmpty())
        return;
    const QImage image(fileName);
    // A file that cannot be read as an image gives a null image, which is not inserted.
    insertImageResource(QUrl::fromLocalFile(fileName), image);
}

void ExtTextEdit::insertImageResource(const QUrl &name, const QImage &image)
{
    if (image.isNull())
        return;
    // Stored before the image is inserted, so that the layout finds it under its name.
    document()->addResource(QTextDocument::ImageResource, name, image);
    QTextImageFormat format;
    format.setWidth(image.width());
    format.setHeight(image.height());
    format.setName(name.toString());
    textCursor().insertImage(format);
}

bool ExtTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    if (source->hasImage() || source->hasUrls())
        return true;
    return QTextEdit::canInsertFromMimeData(source);
}

void ExtTextEdit::insertFromMimeData(const QMimeData *source)
{
    // Image data goes before URLs: a source that offers both inserts the data alone.
    if (source->hasImage()) {
        const QString name = QStringLiteral("dropped_image_%1").arg(droppedImageCounter);
        // A new number for each insertion keeps an earlier image from being replaced by a later
        // one of the same name.
        ++droppedImageCounter;
        const QVariant data = source->imageData();
        QImage image;
        if (data.type() == QVariant::Image)
            image = data.value<QImage>();
        else if (data.canConvert<QImage>())
            image = data.value<QImage>();
        insertImageResource(QUrl(name), image);
        return;
    }
    if (source->hasUrls()) {
        const QList<QByteArray> formats = QImageReader::supportedImageFormats();
        for (const QUrl &url : source->urls()) {
            const QString local = url.toLocalFile();
            // In lower case, as the list of formats is: "photo.JPG" is inserted as an image and
            // "notes.txt" as text. A URL that is no local file has an empty path, goes to
            // insertTextFile() and inserts nothing, as the file cannot be opened.
            const QByteArray suffix = QFileInfo(local).suffix().toLower().toLatin1();
            if (!suffix.isEmpty() && formats.contains(suffix))
                insertImageResource(url, QImage(local));
            else
                insertTextFile(url);
        }
        return;
    }
    QTextEdit::insertFromMimeData(source);
}

void ExtTextEdit::insertTextFile(const QUrl &url)
{
    QFile file(url.toLocalFile());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QByteArray data = file.readAll();
    // Read as UTF-8 up to the first zero byte. The text takes the place of a selection, if there
    // is one.
    textCursor().insertText(QString::fromUtf8(data.constData()));
}
