/*
 * Covers the parent widget with a tinted sheet that can carry an icon and a text. An event filter
 * on the parent keeps the cover at the parent's size and on top when children are added, and event
 * moves that filter along when the parent changes. The setters only store a value and schedule a
 * repaint; paintEvent then puts the background, icon and text together from the stored fields.
 */
#include "widgets/overlaywidget.h"

#include <QEvent>
#include <QPainter>
#include <QResizeEvent>

OverlayWidget::OverlayWidget(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(false);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    attachToParent();
}

void OverlayWidget::attachToParent()
{
    if (!parent())
        return;
    parent()->installEventFilter(this);
    raise();
}

void OverlayWidget::setIconSize(const QSize &size)
{
    if (m_iconSize == size)
        return;
    m_iconSize = size;
    emit iconSizeChanged();
    update();
}

void OverlayWidget::setBgColor(const QColor &color)
{
    if (m_bgColor == color)
        return;
    m_bgColor = color;
    emit bgColorChanged();
    update();
}

void OverlayWidget::setAlpha(int alpha)
{
    if (m_alpha == alpha)
        return;
    m_alpha = alpha;
    emit alphaChanged();
    update();
}

void OverlayWidget::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
    update();
}

void OverlayWidget::setTextColor(const QColor &color)
{
    if (m_textColor == color)
        return;
    m_textColor = color;
    emit textColorChanged();
    update();
}

void OverlayWidget::setIcon(const QIcon &icon)
{
    // QIcon has no equality operator, so there is no check for an unchanged value here and a
    // repaint always follows.
    m_icon = icon;
    update();
}

void OverlayWidget::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    // The filter only reports later resizes of the parent, so the size it already has is taken
    // over on showing.
    if (visible && parentWidget())
        setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
}

bool OverlayWidget::event(QEvent *event)
{
    // At this point parent() is still the old one; once ParentChange arrives it is the new one,
    // and the old filter could no longer be reached.
    if (event->type() == QEvent::ParentAboutToChange) {
        if (parent())
            parent()->removeEventFilter(this);
    } else if (event->type() == QEvent::ParentChange) {
        attachToParent();
    }
    return QWidget::event(event);
}

bool OverlayWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The filter only watches: the base class result lets the parent handle its events as usual.
    if (watched == parent()) {
        if (event->type() == QEvent::Resize)
            resize(static_cast<QResizeEvent *>(event)->size());
        else if (event->type() == QEvent::ChildAdded)
            raise();
    }
    return QWidget::eventFilter(watched, event);
}

void OverlayWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    // The alpha field replaces whatever alpha the background colour itself has.
    painter.fillRect(rect(), QColor(m_bgColor.red(), m_bgColor.green(), m_bgColor.blue(), m_alpha));
    QRect textRect = rect();
    if (!m_icon.isNull()) {
        // The icon is a little more solid than the background: alpha 96 gives 160 / 255, about
        // 0.63. The opacity stays set for the text below.
        painter.setOpacity(qMin(m_alpha + 64, 255) / 255.0);
        const QPixmap pixmap = m_icon.pixmap(m_iconSize, QIcon::Normal, QIcon::On);
        const QSize size = pixmap.size() / pixmap.devicePixelRatio();
        const QPoint topLeft((width() - size.width()) / 2, (height() - size.height()) / 2);
        painter.drawPixmap(topLeft, pixmap);
        // With an icon the text is centred between the icon's top and the lower edge: at height
        // 200 and a 64 high icon, from 68 to 199.
        textRect.setTop(topLeft.y());
    }
    if (!m_text.isEmpty()) {
        painter.setPen(m_textColor);
        painter.drawText(textRect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, m_text);
    }
}
