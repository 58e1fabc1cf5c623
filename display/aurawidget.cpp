#include "display/aurawidget.h"

#include "app/thememanager.h"
#include "app/windowhelpers.h"
#include "pictures/aurawidget_p.h"

#include <QMouseEvent>
#include <QPainter>

AuraWidget::AuraWidget(QWidget *parent)
    : QWidget(parent)
    , m_d(new AuraWidgetPrivate)
{
    setMouseTracking(true);
}

AuraWidget::~AuraWidget()
{
    delete m_d;
}

void AuraWidget::setDisplayMode(int mode)
{
    m_d->setDisplayMode(mode);
    update();
}

int AuraWidget::displayMode() const
{
    return m_d->displayMode();
}

void AuraWidget::currentLegendRowChanged(int currentrow)
{
    m_d->setCurrentEntry(currentrow);
    update();
}

void AuraWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    if (m_d->displayMode() == 0) {
        painter.fillRect(contentsRect(), Qt::black);
    } else {
        paintStyleBackground(this, &painter);
    }
    m_d->paint(&painter, contentsRect(), ThemeManager::instance()->isDark(), true,
               m_d->displayMode());
}

void AuraWidget::mouseMoveEvent(QMouseEvent *event)
{
    FingerType::Type finger = FingerType::FINGER_1R;
    int sector = -1;
    if (m_d->sectorAt(event->pos(), finger, sector)) {
        update();
        emit currentSelectionChanged(finger, sector);
    }
    QWidget::mouseMoveEvent(event);
}

void AuraWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        FingerType::Type finger = FingerType::FINGER_1R;
        int sector = -1;
        if (m_d->currentSelection(finger, sector))
            emit clickedOnSector(finger, sector);
    } else if (event->button() == Qt::RightButton && m_d->entryCount() > 1) {
        m_d->setImagesVisible(!m_d->imagesVisible());
        update();
    }
    QWidget::mousePressEvent(event);
}

void AuraWidget::leaveEvent(QEvent *event)
{
    m_d->clearSelection();
    update();
    emit currentSelectionChanged(FingerType::Type(0), -1);
    QWidget::leaveEvent(event);
}
