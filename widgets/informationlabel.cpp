/*
 * Paints a message box with background, border and icon, then lets QLabel draw the text on top.
 * setType() is the centre: it picks the colours of the kind, reserves room for the icon through
 * the contents margins and sets the minimum height. setMargin(), setColors() and a change of
 * layout direction therefore all end in setType() with the current kind, which keeps these values
 * in step.
 */
#include "widgets/informationlabel.h"

#include <QEvent>
#include <QPainter>

void setLabelTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(color));
    widget->setPalette(palette);
    // The themes' label colour would win over the palette; the label's own
    // background is always light, so its text keeps this colour in every theme.
    widget->setStyleSheet(QStringLiteral("color: rgba(%1, %2, %3, %4);")
                                  .arg(color.red())
                                  .arg(color.green())
                                  .arg(color.blue())
                                  .arg(color.alpha()));
}

InformationLabel::InformationLabel(QWidget *parent)
    : QLabel(parent)
{
    setAutoFillBackground(false);
    setWordWrap(true);
    m_background = palette().color(QPalette::Button);
    m_border = palette().color(QPalette::Light);
    m_showBorder = true;
    m_informationIcon = QIcon(QStringLiteral(":/images/icons/information_blue.svg"));
    m_alertIcon = QIcon(QStringLiteral(":/images/icons/alert_yellow.svg"));
    m_errorIcon = QIcon(QStringLiteral(":/images/icons/alert-circle_red.svg"));
    m_margin = 4;
    setType(Information);
}

void InformationLabel::setShowBorder(bool show)
{
    if (m_showBorder == show)
        return;
    m_showBorder = show;
    emit showBorderChanged();
    update();
}

void InformationLabel::setType(int kind)
{
    m_kind = kind;
    switch (kind) {
    case Information:
        m_background = QColor(245, 251, 253);
        m_border = QColor(200, 222, 226);
        setLabelTextColor(this, QColor(66, 106, 126));
        break;
    case Alert:
        m_background = QColor(238, 224, 211);
        m_border = QColor(232, 125, 29);
        setLabelTextColor(this, QColor(145, 99, 59));
        break;
    case Error:
        m_background = QColor(253, 245, 245);
        m_border = QColor(238, 211, 215);
        setLabelTextColor(this, QColor(146, 62, 60));
        break;
    // Plain keeps the colours already stored, so those given to setColors() survive its call to
    // this method.
    default:
        break;
    }
    const bool iconSpace = kind != Plain;
    // The icon stands before the text: at the left, or at the right when the
    // text runs right to left.
    if (iconSpace && isRightToLeft())
        setContentsMargins(m_margin, m_margin, m_margin + 20, m_margin);
    else if (iconSpace)
        setContentsMargins(m_margin + 20, m_margin, m_margin, m_margin);
    else
        setContentsMargins(m_margin, m_margin, m_margin, m_margin);
    // With margin 4 and an icon, the text starts at 4 + 20 = 24 and the height is at least 2 * 4 +
    // 16 = 24, room for the 16-pixel icon and both margins.
    setMinimumHeight(2 * m_margin + (iconSpace ? 16 : 0));
    update();
}

void InformationLabel::setMargin(int margin)
{
    m_margin = margin;
    setType(m_kind);
}

void InformationLabel::setColors(const QColor &background, const QColor &border)
{
    m_background = background;
    // Only the exact value of Qt::transparent counts; another colour with zero alpha stays the
    // border colour.
    m_border = border == QColor(Qt::transparent) ? background : border;
    setType(m_kind);
}

void InformationLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // setType() changes the palette and the style sheet, which raises change events of its own;
    // answering those as well would recurse.
    if (event->type() == QEvent::LayoutDirectionChange)
        setType(m_kind);
}

void InformationLabel::paintEvent(QPaintEvent *event)
{
    {
        // The inner block destroys this painter before QLabel::paintEvent() opens its own, as a
        // widget takes only one active painter at a time.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        QRectF r(0, 0, width(), height());
        if (m_showBorder) {
            painter.setPen(QPen(m_border, 1));
            painter.setBrush(m_background);
            const qreal ratio = devicePixelRatioF();
            const qreal d = ratio >= 1.0 ? 1.0 / ratio : 1.0;
            // Moves the outline inwards by one device pixel: 1 at ratio 1, 0.5 at ratio 2, where
            // the outer half of the 1-wide pen just fits inside the widget.
            r.adjust(d, d, -d, -d);
            painter.drawRoundedRect(r, 2, 2, Qt::AbsoluteSize);
        } else {
            painter.fillRect(r, m_background);
        }
        const QIcon *icon = nullptr;
        if (m_kind == Information)
            icon = &m_informationIcon;
        else if (m_kind == Alert)
            icon = &m_alertIcon;
        else if (m_kind == Error)
            icon = &m_errorIcon;
        if (icon) {
            const int left
                    = isRightToLeft() ? width() - m_margin - 16 : qRound(r.left()) + m_margin;
            const QRect square(left, qRound(r.top()) + m_margin - 1, 16, 16);
            icon->paint(&painter, square, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
        }
    }
    QLabel::paintEvent(event);
}
