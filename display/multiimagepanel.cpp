/*
 * Keeps pictures, captions and scaled copies in parallel lists and paints the entry at the current
 * index. Painting, rendering to a pixmap and the magnifying lens share one drawing routine that
 * takes a painter and an area, so they show the same layout. The scaled copy is made while drawing
 * and kept for the next paint. The four lists must keep equal lengths, since one index addresses
 * them together.
 */
#include "display/multiimagepanel.h"

#include "app/windowhelpers.h"
#include "display/lenswidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

MultiImagePanel::MultiImagePanel(QWidget *parent)
    : QFrame(parent)
    , m_lens(new LensWidget())
{
    setFontSize(12);
    setFrameShape(QFrame::NoFrame);
    m_lens->setZoom(m_lensZoom);
    m_lens->setSourceWidget(this);
}

MultiImagePanel::~MultiImagePanel()
{
    // The lens was created without a parent, so the panel deletes it itself.
    delete m_lens;
}

void MultiImagePanel::setLensEnabled(bool enabled)
{
    m_lensEnabled = enabled;
    // Tracking makes move events arrive with no button held as well; mouseMoveEvent does not move
    // the lens until a press has activated it.
    setMouseTracking(enabled);
}

void MultiImagePanel::copyFrom(const MultiImagePanel *other)
{
    if (!other || other == this)
        return;
    m_margins = other->m_margins;
    m_wordWrap = other->m_wordWrap;
    m_topCaptions = other->m_topCaptions;
    m_bottomCaptions = other->m_bottomCaptions;
    m_pictures = other->m_pictures;
    m_scaled = other->m_scaled;
    m_transformMode = other->m_transformMode;
    m_bgColor = other->m_bgColor;
    m_textColor = other->m_textColor;
    m_current = other->m_current;
    m_captionFont = other->m_captionFont;
    m_noImageText = other->m_noImageText;
    setLensEnabled(other->m_lensEnabled);
    update();
}

void MultiImagePanel::mousePressEvent(QMouseEvent *event)
{
    if (!m_lensEnabled) {
        QFrame::mousePressEvent(event);
        return;
    }
    const QSize size = contentsRect().size();
    const qreal ratio = screen() ? screen()->devicePixelRatio() : devicePixelRatioF();
    // The picture is drawn at the zoomed resolution, not enlarged afterwards. A 200 x 100 panel on
    // a screen of ratio 2 with zoom 3 gives a ratio of 6 and a pixmap of 1200 x 600 pixels.
    const qreal lensRatio = m_lensZoom * ratio;
    QPixmap picture((QSizeF(size) * lensRatio).toSize());
    picture.setDevicePixelRatio(lensRatio);
    picture.fill(palette().color(QPalette::Window));
    {
        QPainter painter(&picture);
        drawCurrent(&painter, QRect(QPoint(0, 0), size));
    }
    // Back at the screen's ratio, the same pixels measure 600 x 300 logical units in that example:
    // three times the panel, which is the magnification.
    picture.setDevicePixelRatio(ratio);
    m_lens->resize(199, 199);
    m_lens->setPixmap(picture);
    m_lens->show();
    const QPoint at = event->localPos().toPoint();
    m_lens->setPosition(at.x(), at.y());
    m_lensActive = true;
    event->accept();
}

void MultiImagePanel::mouseMoveEvent(QMouseEvent *event)
{
    if (m_lensActive) {
        const QPoint at = event->localPos().toPoint();
        m_lens->setPosition(at.x(), at.y());
    }
    event->accept();
}

void MultiImagePanel::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_lensActive) {
        m_lensActive = false;
        m_lens->hide();
        m_lens->setPixmap(QPixmap());
    }
    event->accept();
}

void MultiImagePanel::setBgColor(const QColor &color)
{
    // An equal value returns early, so the signal reports real changes and a handler that sets the
    // same value again cannot loop. The next three setters do the same.
    if (m_bgColor == color)
        return;
    m_bgColor = color;
    emit bgColorChanged();
    update();
}

void MultiImagePanel::setTextColor(const QColor &color)
{
    if (m_textColor == color)
        return;
    m_textColor = color;
    emit textColorChanged();
    update();
}

void MultiImagePanel::setTransformMode(Qt::TransformationMode mode)
{
    if (m_transformMode == mode)
        return;
    m_transformMode = mode;
    emit transformModeChanged();
    update();
}

void MultiImagePanel::setMargins(const QMargins &margins)
{
    if (m_margins == margins)
        return;
    m_margins = margins;
    emit marginsChanged();
    update();
}

void MultiImagePanel::addImage(const QPixmap &picture, const QString &topCaption,
                               const QString &bottomCaption)
{
    m_pictures.append(picture);
    // The null entry keeps the lists in step; its zero size makes drawCurrent scale the picture
    // when it is first painted.
    m_scaled.append(QPixmap());
    m_topCaptions.append(topCaption);
    m_bottomCaptions.append(bottomCaption);
    m_current = m_pictures.size() - 1;
    update();
}

void MultiImagePanel::setImage(int index, const QPixmap &picture, const QString &topCaption,
                               const QString &bottomCaption)
{
    if (index < 0 || index >= m_pictures.size()) {
        addImage(picture, topCaption, bottomCaption);
        return;
    }
    m_pictures[index] = picture;
    // drawCurrent compares sizes alone, so without this reset a new picture of the same size would
    // show the old scaled copy.
    m_scaled[index] = QPixmap();
    m_topCaptions[index] = topCaption;
    m_bottomCaptions[index] = bottomCaption;
    m_current = index;
    update();
}

void MultiImagePanel::clear()
{
    m_current = -1;
    m_pictures.clear();
    m_scaled.clear();
    m_topCaptions.clear();
    m_bottomCaptions.clear();
    update();
}

void MultiImagePanel::setCurrentImage(int index)
{
    if (index < 0 || index >= m_pictures.size())
        return;
    m_current = index;
    update();
}

QPixmap MultiImagePanel::pixmap(int index) const
{
    return index >= 0 && index < m_pictures.size() ? m_pictures.at(index) : QPixmap();
}

QString MultiImagePanel::topCaption(int index) const
{
    return m_topCaptions.value(index);
}

QString MultiImagePanel::bottomCaption(int index) const
{
    return m_bottomCaptions.value(index);
}

void MultiImagePanel::setBottomCaption(int index, const QString &caption)
{
    if (index < 0 || index >= m_bottomCaptions.size())
        return;
    m_bottomCaptions[index] = caption;
    update();
}

void MultiImagePanel::setNoImageText(const QString &text)
{
    if (m_noImageText == text)
        return;
    m_noImageText = text;
    update();
}

void MultiImagePanel::setWordWrap(bool wrap)
{
    if (m_wordWrap == wrap)
        return;
    m_wordWrap = wrap;
    update();
}

void MultiImagePanel::setFontSize(int pixels)
{
    m_captionFont = widgetFontForPixels(this, pixels);
    update();
}

QPixmap MultiImagePanel::renderPixmap(int width, int height, double scale)
{
    QPixmap result(qRound(width * scale), qRound(height * scale));
    result.fill(Qt::white);
    result.setDevicePixelRatio(scale);
    QPainter painter(&result);
    drawCurrent(&painter, QRect(0, 0, width, height));
    return result;
}

void MultiImagePanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    drawCurrent(&painter, contentsRect());
}

// The area is a copy that shrinks step by step by the margins, the top caption and the bottom
// caption; the picture is centred in what is left.
void MultiImagePanel::drawCurrent(QPainter *painter, QRect area)
{
    painter->fillRect(area, m_bgColor);
    area = area.marginsRemoved(m_margins);
    painter->setFont(m_captionFont);
    painter->setPen(m_textColor);
    if (m_current < 0 || m_current >= m_pictures.size()) {
        if (!m_noImageText.isEmpty())
            painter->drawText(area, Qt::AlignCenter, m_noImageText);
        return;
    }

    const int wrap = m_wordWrap ? int(Qt::TextWordWrap) : 0;
    const QString top = m_topCaptions.value(m_current);
    if (!top.isEmpty()) {
        QRect bounds;
        painter->drawText(area, Qt::AlignTop | Qt::AlignHCenter | wrap, top, &bounds);
        // A caption 15 high takes 26 off the area, including the gap of 11.
        area.setTop(area.top() + bounds.height() + 11);
    }
    const QString bottom = m_bottomCaptions.value(m_current);
    if (!bottom.isEmpty()) {
        QRect bounds;
        painter->drawText(area, Qt::AlignBottom | Qt::AlignHCenter | wrap, bottom, &bounds);
        area.setBottom(area.bottom() - bounds.height() - 11);
    }

    const QPixmap &picture = m_pictures.at(m_current);
    if (picture.isNull() || area.width() <= 0 || area.height() <= 0)
        return;
    // The ratio comes from the device painted on, so one routine serves the screen, the lens
    // picture and renderPixmap.
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QSize target = (QSizeF(area.size()) * ratio).toSize();
    QPixmap &scaled = m_scaled[m_current];
    // Scaling is repeated when the fitted size changes. A 400 x 200 picture in a target of 300 x
    // 300 fits as 300 x 150, and a copy of that size is reused. The lens and renderPixmap share
    // this copy, so drawing at another size replaces it.
    if (picture.size().scaled(target, Qt::KeepAspectRatio) != scaled.size()) {
        scaled = picture.scaled(target, Qt::KeepAspectRatio, m_transformMode);
        scaled.setDevicePixelRatio(ratio);
    }
    const QSizeF shown = QSizeF(scaled.size()) / ratio;
    const QPointF at(area.left() + (area.width() - shown.width()) / 2,
                     area.top() + (area.height() - shown.height()) / 2);
    painter->drawPixmap(at, scaled);
}
