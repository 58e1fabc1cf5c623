/*
 * Shows a raw frame in a panel on a coloured ground, floating over the parent widget. The
 * constructor strips the finger panel down to the bare picture, setImage feeds it and clear
 * empties it. Visibility drives the rest: being shown places the widget over its parent, being
 * hidden drops the frame, so the next showing starts without an old picture.
 */
#include "scan/grabimagepreviewwidget.h"

#include "display/fingerpanel.h"
#include "scan/fingertype.h"
#include "scan/scanner.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

GrabImagePreviewWidget::GrabImagePreviewWidget(QWidget *parent)
    : QWidget(parent)
{
    resize(400, 300);
    auto *layout = new QVBoxLayout;
    auto *caption = new QLabel(tr("Image preview"), this);
    caption->setProperty("class", QStringLiteral("text-bright"));
    layout->addWidget(caption);

    m_backgroundColor = QColor(0, 150, 214);

    m_fingerPanel = FingerPanel::createWithStatus(this, FingerType::FINGER_1R, nullptr, nullptr,
                                                  nullptr, nullptr);
    m_fingerPanel->setNoImageText(QString());
    m_fingerPanel->setNoImageFile(QString());
    m_fingerPanel->setShowSectors(false);
    m_fingerPanel->setShowContours(false);
    m_fingerPanel->setShowEllipse(false);
    m_fingerPanel->setShowFingerName(false);

    // Needs the panel created above, and gives it the empty state before the first frame.
    clear();
    layout->addWidget(m_fingerPanel);
    setLayout(layout);
}

void GrabImagePreviewWidget::setImage(const QImage &image, const int *histogram)
{
    m_fingerPanel->setImage(image, histogram, true, true);
}

void GrabImagePreviewWidget::clear()
{
    m_fingerPanel->clearImage(tr("No image"));
    m_fingerPanel->setPanelState(Scanner::NO_STATE);
}

void GrabImagePreviewWidget::updatePosition()
{
    QWidget *parent = parentWidget();
    if (!parent)
        return;
    const QRect p = parent->geometry();
    const QRect r(QPoint(p.left(), p.top()), QPoint(p.right() - 40, p.bottom() - 40));
    if (r.isEmpty())
        return;

    // A 1040 x 840 parent leaves 1000 x 800: the shape fits as 1000 x 770, and the cap makes it
    // 500 x 385. The height is reduced first because it needs the uncapped width.
    QSize size = QSize(370, 285).scaled(r.size(), Qt::KeepAspectRatio);
    if (size.width() > 500) {
        size.setHeight(size.height() * 500 / size.width());
        size.setWidth(500);
    }
    setGeometry(QRect(r.topLeft(), size));
    const auto centre = [](const QRect &rect) {
        return QPoint(int((qint64(rect.left()) + rect.right()) / 2),
                      int((qint64(rect.top()) + rect.bottom()) / 2));
    };
    // The widget was put at the parent's own offset, so subtracting the centres cancels that
    // offset and leaves half the free space on each side, in the parent's coordinates.
    move(centre(p) - centre(geometry()));
}

void GrabImagePreviewWidget::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (visible)
        updatePosition();
    else
        clear();
}

void GrabImagePreviewWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backgroundColor);
}
