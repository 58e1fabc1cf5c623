/*
 * Keeps the page options and pictures of a report, works out the room they leave for the text, and
 * prints a document with them. The constructor reads the stored settings and the destructor writes
 * them back. Page metrics and pictures meet in m_contentMargins, which prepareDocument puts into
 * the document's root frame and printPage uses to place the decorations. A document should
 * therefore go through prepareDocument after the last change of options and before print. A
 * document without a page size is printed too, from a copy fitted to the device.
 */
#include "widgets/reportprinter.h"

#include "app/appconfig.h"
#include "app/drawhelpers.h"
#include "reports/pagepicture.h"
#include "widgets/tablepagebreaks.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScopeGuard>
#include <QScopedPointer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

namespace {

const QString logoName = QStringLiteral("Logo");
const QString headerName = QStringLiteral("Header");
const QString footerName = QStringLiteral("Footer");

// qFuzzyCompare is relative and fails when one side is zero, so the difference is tested first: 0
// and 1e-13 count as equal here.
bool fuzzyEqual(qreal a, qreal b)
{
    return qFuzzyIsNull(a - b) || qFuzzyCompare(a, b);
}

bool isZero(qreal value)
{
    return qAbs(value) <= 1e-12;
}

bool allZero(const QMarginsF &margins)
{
    return isZero(margins.left()) && isZero(margins.top()) && isZero(margins.right())
           && isZero(margins.bottom());
}

} // namespace

ReportPrinter::ReportPrinter(const QString &settingsGroup, QObject *parent)
    : QObject(parent)
    , m_settingsGroup(settingsGroup)
    , m_pageMetrics(QPageSize::A4, QMarginsF())
{
    setPageSizeId(QPageSize::A4);
    // The pictures must exist before readSettings, which loads into whatever the list holds.
    addPicture(logoName);
    PagePicture *header = addPicture(headerName);
    PagePicture *footer = addPicture(footerName);

    // Defaults of the picture settings.
    header->setAlignment(defaultHeaderAlignment());
    header->setSize(defaultHeaderSize());
    header->setImage(defaultHeaderImage());
    footer->setAlignment(defaultFooterAlignment());
    footer->setSize(defaultFooterSize());
    footer->setImage(defaultFooterImage());

    // Comes after the defaults, so that loaded values can replace them, and before the fixed
    // values below, which override anything loaded.
    readSettings();

    // The bands are fixed, and the logo is always the built-in one.
    header->setPagePosition(defaultHeaderPagePosition());
    footer->setPagePosition(defaultFooterPagePosition());
    PagePicture *logo = pagePicture(logoName);
    logo->setPagePosition(defaultLogoPagePosition());
    logo->setAlignment(defaultLogoAlignment());
    logo->setSize(defaultLogoSize());
    logo->setImage(defaultLogoImage());

    // The calls above changed the pictures directly, not through this object, so the margins have
    // to be worked out again.
    updateContentMargins();
}

// The pictures are saved before they are deleted, since writeSettings goes through the list.
// AppConfig must still be usable when this object is destroyed.
ReportPrinter::~ReportPrinter()
{
    writeSettings();
    qDeleteAll(m_pictures);
    m_pictures.clear();
}

void ReportPrinter::readSettings()
{
    const QMarginsF defaults = defaultPageMargins();
    AppConfig *config = AppConfig::instance();
    const bool grouped = !m_settingsGroup.isEmpty();
    if (grouped)
        config->beginGroup(m_settingsGroup);
    // The margins are whole numbers in the settings, and a default with a fraction is cut: 12.7
    // would become 12. They are applied together further down.
    const int left = config->intValue(QStringLiteral("pagemargin_left"), int(defaults.left()));
    const int top = config->intValue(QStringLiteral("pagemargin_top"), int(defaults.top()));
    const int right = config->intValue(QStringLiteral("pagemargin_right"), int(defaults.right()));
    const int bottom
            = config->intValue(QStringLiteral("pagemargin_bottom"), int(defaults.bottom()));
    setShowPageNumbers(
            config->boolValue(QStringLiteral("showpagenumbers"), defaultShowPageNumbers()));
    setPageNumbersAlignment(config->intValue(QStringLiteral("pagenumbersalignment"),
                                             defaultPageNumbersAlignment()));
    setPageNumbersFontSize(
            config->intValue(QStringLiteral("pagenumbersfontsize"), defaultPageNumbersFontSize()));
    if (grouped)
        config->endGroup();

    setPageMargins(QMarginsF(left, top, right, bottom));
    // The group is closed by now because each picture is given the group's name itself; inside the
    // open group the names would nest.
    for (PagePicture *picture : qAsConst(m_pictures))
        picture->load(m_settingsGroup);
    // setPageMargins above reckoned with the pictures as they were before loading.
    updateContentMargins();
}

// Mirrors readSettings, with the same keys and the same closing of the group before the pictures.
// The page size is not among the values written here; a new printer starts with A4.
void ReportPrinter::writeSettings()
{
    AppConfig *config = AppConfig::instance();
    const bool grouped = !m_settingsGroup.isEmpty();
    if (grouped)
        config->beginGroup(m_settingsGroup);
    const QMarginsF margins = m_pageMetrics.margins();
    config->setValue(QStringLiteral("pagemargin_left"), int(margins.left()));
    config->setValue(QStringLiteral("pagemargin_top"), int(margins.top()));
    config->setValue(QStringLiteral("pagemargin_right"), int(margins.right()));
    config->setValue(QStringLiteral("pagemargin_bottom"), int(margins.bottom()));
    config->setValue(QStringLiteral("showpagenumbers"), m_showPageNumbers);
    config->setValue(QStringLiteral("pagenumbersalignment"), m_pageNumbersAlignment);
    config->setValue(QStringLiteral("pagenumbersfontsize"), m_pageNumbersFontSize);
    if (grouped)
        config->endGroup();
    for (const PagePicture *picture : qAsConst(m_pictures))
        picture->save(m_settingsGroup);
}

QString ReportPrinter::pageSizeName() const
{
    // The member hides the free function of the same name, so the leading :: is needed to reach
    // it.
    return ::pageSizeName(m_pageMetrics.pageSizeId());
}

void ReportPrinter::setPageSizeId(QPageSize::PageSizeId id)
{
    m_pageMetrics.setPageSize(id, QMarginsF());
    updateContentMargins();
}

void ReportPrinter::setPageMargins(const QMarginsF &marginsMm)
{
    // The metrics take size and margins in one call, so the present size is passed along to keep
    // it.
    m_pageMetrics.setPageSize(m_pageMetrics.pageSizeId(), marginsMm);
    updateContentMargins();
}

void ReportPrinter::setShowPageNumbers(bool show)
{
    if (m_showPageNumbers == show)
        return;
    m_showPageNumbers = show;
    updateContentMargins();
}

void ReportPrinter::setPageNumbersAlignment(int alignment)
{
    if (m_pageNumbersAlignment == alignment)
        return;
    m_pageNumbersAlignment = alignment;
    updateContentMargins();
}

void ReportPrinter::setPageNumbersFontSize(int pointSize)
{
    if (m_pageNumbersFontSize == pointSize)
        return;
    m_pageNumbersFontSize = pointSize;
    updateContentMargins();
}

// Returns null for an unknown name. The pointer remains owned by this object, and changes made
// through it reach the content margins only with the next updateContentMargins.
PagePicture *ReportPrinter::pagePicture(const QString &name) const
{
    for (PagePicture *picture : m_pictures) {
        if (picture->name() == name)
            return picture;
    }
    return nullptr;
}

// The printer owns the new picture until its destructor. Names are not checked for duplicates:
// pagePicture would find the first one. The content margins are not updated here, and the order of
// adding is the order of painting.
PagePicture *ReportPrinter::addPicture(const QString &name)
{
    PagePicture *picture = new PagePicture(name);
    m_pictures.append(picture);
    return picture;
}

void ReportPrinter::updateContentMargins()
{
    QMarginsF margins = m_pageMetrics.marginsPixels();
    for (const PagePicture *picture : qAsConst(m_pictures)) {
        const QMarginsF taken = picture->marginsPixels();
        // Each side takes the larger value, not the sum, because pictures lie within the page
        // margin as far as it reaches: a top margin of 60 and a header that takes 90 give 90,
        // while a margin of 100 stays 100.
        margins.setLeft(qMax(margins.left(), taken.left()));
        margins.setTop(qMax(margins.top(), taken.top()));
        margins.setRight(qMax(margins.right(), taken.right()));
        margins.setBottom(qMax(margins.bottom(), taken.bottom()));
    }
    m_contentMargins = margins;
}

void ReportPrinter::prepareDocument(QTextDocument *document, const QSizeF &pageSizePixels)
{
    if (!document)
        return;
    // Fitting the document to the page changes no text of the user's: the
    // document's modified state stays as it was.
    const bool modified = document->isModified();
    const auto keepModified
            = qScopeGuard([document, modified] { document->setModified(modified); });
    const QSizeF current = document->pageSize();
    // Setting the page size lays the whole document out again, so an unchanged size is left alone.
    // The frame format below is compared for the same reason.
    if (!fuzzyEqual(current.width(), pageSizePixels.width())
        || !fuzzyEqual(current.height(), pageSizePixels.height())) {
        document->setPageSize(pageSizePixels);
    }
    // Qt writes this margin into the root frame's format, so it has to be cleared before that
    // format is read and given the content margins.
    if (!isZero(document->documentMargin()))
        document->setDocumentMargin(0);
    // Pictures can be changed through pagePicture without this object noticing.
    updateContentMargins();

    QTextFrame *root = document->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    if (!fuzzyEqual(format.leftMargin(), m_contentMargins.left())
        || !fuzzyEqual(format.topMargin(), m_contentMargins.top())
        || !fuzzyEqual(format.rightMargin(), m_contentMargins.right())
        || !fuzzyEqual(format.bottomMargin(), m_contentMargins.bottom())) {
        format.setLeftMargin(m_contentMargins.left());
        format.setTopMargin(m_contentMargins.top());
        format.setRightMargin(m_contentMargins.right());
        format.setBottomMargin(m_contentMargins.bottom());
        root->setFrameFormat(format);
    }
}

// Works in one of two ways. A paginated document keeps its layout and is scaled to the device; one
// without a page size is copied and laid out anew at the device's own resolution. Both then share
// the page list and printPage.
void ReportPrinter::print(QPagedPaintDevice *device, QTextDocument *document, int fromPage,
                          int toPage, QPrinter::PageOrder pageOrder, int copyCount,
                          bool collateCopies)
{
    if (!device || !document)
        return;

    const QSizeF pageSize = document->pageSize();
    // A new QTextDocument has an invalid page size, and one of 0 by 0 is valid but null, so both
    // tests are needed.
    const bool paginated = pageSize.isValid() && !pageSize.isNull();

    const QPageLayout layout = device->pageLayout();
    // Set before the painter starts, as the device's width and height used below depend on the
    // margins. A paginated document carries its margins in its root frame, so the device adds
    // none.
    if (!paginated && allZero(layout.margins()))
        device->setPageMargins(QMarginsF(2, 2, 2, 2), layout.units());
    else
        device->setPageMargins(QMarginsF(0, 0, 0, 0), layout.units());

    QPainter painter(device);
    if (!painter.isActive())
        return;

    QTextDocument *printed = document;
    QScopedPointer<QTextDocument> clone;
    QRectF body;
    if (paginated) {
        qreal sourceDpiX = screenDpi(false);
        qreal sourceDpiY = sourceDpiX;
        if (QPaintDevice *layoutDevice = document->documentLayout()->paintDevice()) {
            sourceDpiX = layoutDevice->logicalDpiX();
            sourceDpiY = layoutDevice->logicalDpiY();
        }
        // A table row that a page break would part, or a group's heading
        // left at a page's foot, starts the next page; on a copy, so that a
        // document the user edits keeps its text as it is.
        clone.reset(document->clone());
        // Line widths depend on the layout's device; with the same one the copy breaks its lines
        // as the original does.
        if (QPaintDevice *layoutDevice = document->documentLayout()->paintDevice())
            clone->documentLayout()->setPaintDevice(layoutDevice);
        // The copy is printed only when this returns true; otherwise the original is used and the
        // copy dropped.
        if (keepTableGroupsTogether(clone.data()))
            printed = clone.data();
        else
            clone.reset();
        const qreal scaleX = device->logicalDpiX() / sourceDpiX;
        const qreal scaleY = device->logicalDpiY() / sourceDpiY;
        painter.scale(scaleX, scaleY);
        // Together with the scaling above this makes device width over page width, whatever the
        // resolutions: a page 800 wide on a device 4800 wide is scaled by 6. One document page
        // thus fills the printable area exactly, and body can stay in document units.
        painter.scale(device->width() / (pageSize.width() * scaleX),
                      device->height() / (pageSize.height() * scaleY));
        body = QRectF(QPointF(0, 0), pageSize);
    } else {
        clone.reset(document->clone());
        QTextBlock source = document->firstBlock();
        QTextBlock target = clone->firstBlock();
        // clone() does not carry over the formats set on the block layouts, such as those of a
        // syntax highlighter, so they are copied block by block.
        for (; source.isValid() && target.isValid();
             source = source.next(), target = target.next()) {
            target.layout()->setFormats(source.layout()->formats());
        }
        clone->documentLayout()->setPaintDevice(painter.device());
        // Two centimetres in device dots: at 1200 dpi, 2 / 2.54 * 1200 is cut to 944.
        const int margin = int(2 / 2.54 * painter.device()->logicalDpiY());
        QTextFrameFormat format = clone->rootFrame()->frameFormat();
        format.setMargin(margin);
        clone->rootFrame()->setFrameFormat(format);
        body = QRectF(0, 0, device->width(), device->height());
        clone->setPageSize(body.size());
        printed = clone.data();
    }

    for (PagePicture *picture : qAsConst(m_pictures))
        picture->clearScaledImage();

    int first = fromPage;
    int last = toPage;
    if (first == 0 && last == 0) {
        first = 1;
        // Counted on the document actually printed, since moved rows can make the copy longer than
        // the original.
        last = printed->pageCount();
    }
    QList<int> range;
    // LastPageFirst runs downwards whichever bound is larger. Otherwise the bounds give the
    // direction, so 5 to 3 prints 5, 4, 3.
    if (pageOrder == QPrinter::LastPageFirst) {
        for (int page = qMax(first, last); page >= qMin(first, last); --page)
            range.append(page);
    } else if (first <= last) {
        for (int page = first; page <= last; ++page)
            range.append(page);
    } else {
        for (int page = first; page >= last; --page)
            range.append(page);
    }
    const int copies = qMax(1, copyCount);
    QList<int> pages;
    // For pages 1 and 2 in two copies, collated gives 1, 2, 1, 2 and uncollated 1, 1, 2, 2. A copy
    // count below one was raised to one.
    if (collateCopies) {
        for (int copy = 0; copy < copies; ++copy)
            pages += range;
    } else {
        for (int page : qAsConst(range)) {
            for (int copy = 0; copy < copies; ++copy)
                pages.append(page);
        }
    }

    bool firstPage = true;
    for (int page : qAsConst(pages)) {
        // The painter has already opened the first page, so a new one is asked for only from the
        // second on; otherwise the output would begin with a blank sheet. A refusal ends the
        // printing.
        if (!firstPage && !device->newPage())
            break;
        firstPage = false;
        printPage(page, &painter, printed, body);
    }

    for (PagePicture *picture : qAsConst(m_pictures))
        picture->clearScaledImage();
    // printed may point to this copy, so it must not be used from here on.
    clone.reset();
    painter.end();
}

// The layout is one tall strip of pages, and index counts from 1. With a body 1000 high, page 3
// moves the painter up by 2000 and shows the strip from 2000 to 3000.
void ReportPrinter::printPage(int index, QPainter *painter, QTextDocument *document,
                              const QRectF &body)
{
    painter->save();
    painter->translate(body.left(), body.top() - (index - 1) * body.height());
    const QRectF view(0, (index - 1) * body.height(), body.width(), body.height());
    QAbstractTextDocumentLayout::PaintContext context;
    painter->setClipRect(view);
    context.clip = view;
    context.cursorPosition = -1;
    // Text without a colour of its own would otherwise follow the application's palette, which may
    // be light on dark.
    context.palette.setColor(QPalette::Text, Qt::black);
    document->documentLayout()->draw(painter, context);
    // The decorations are placed in page coordinates and lie outside the strip's shift and clip,
    // so the painter is restored first.
    painter->restore();

    drawPageDecorations(painter, body, m_contentMargins, index);
}

void ReportPrinter::drawPageDecorations(QPainter *painter, const QRectF &page,
                                        const QMarginsF &margins, int pageNumber)
{
    if (!painter)
        return;
    for (PagePicture *picture : qAsConst(m_pictures))
        picture->paint(painter, page, margins);
    // This asks for the page's own margins, not those passed in: with all of them zero no number
    // is drawn, even if a picture has made room.
    if (allZero(m_pageMetrics.marginsPixels()))
        return;
    if (m_showPageNumbers)
        drawPageNumber(painter, page, margins, pageNumber);
}

// Turns the alignment into a band and a position in it. Right and bottom, for example, give the
// strip of the bottom margin with the number at its right end, centred vertically. Without a top
// or bottom flag nothing is drawn.
void ReportPrinter::drawPageNumber(QPainter *painter, const QRectF &page, const QMarginsF &margins,
                                   int index)
{
    const QRectF rect = page.adjusted(margins.left(), 0, -margins.right(), 0);
    QRectF band;
    int flags = m_pageNumbersAlignment;
    if (flags & Qt::AlignTop) {
        band = QRectF(rect.left(), rect.top(), rect.width(), margins.top());
        flags = (flags & ~Qt::AlignTop) | Qt::AlignVCenter;
    } else if (flags & Qt::AlignBottom) {
        band = QRectF(rect.left(), rect.bottom() - margins.bottom(), rect.width(),
                      margins.bottom());
        flags = (flags & ~Qt::AlignBottom) | Qt::AlignVCenter;
    } else {
        return;
    }

    const QPen pen = painter->pen();
    const QFont font = painter->font();
    QFont numberFont = font;
    qreal pointSize = m_pageNumbersFontSize;
    const qreal scaleY = painter->transform().m22();
    // The painter's scaling would enlarge the font as well. Dividing cancels it: 9 points at a
    // scale of 6 are set as 1.5 and come out as 9.
    if (scaleY > 0)
        pointSize /= scaleY;
    if (pointSize > 0)
        numberFont.setPointSizeF(pointSize);
    painter->setFont(numberFont);
    painter->setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter->drawText(band, flags, QString::number(index));
    // The painter belongs to the caller, so its pen and font are put back.
    painter->setPen(pen);
    painter->setFont(font);
}
