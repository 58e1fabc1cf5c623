#include "display/chakrawidget.h"

#include "app/thememanager.h"
#include "app/windowhelpers.h"
#include "pictures/chakrawidget_p.h"

#include <QMouseEvent>
#include <QPainter>

ChakraWidget::ChakraWidget(QWidget *parent)
    : QWidget(parent)
    , m_d(new ChakraWidgetPrivate)
{
    setMouseTracking(true);
}

ChakraWidget::~ChakraWidget()
{
    delete m_d;
}

void ChakraWidget::readSettings(const QString &group)
{
    m_d->readSettings(group);
    update();
}

void ChakraWidget::writeSettings(const QString &group) const
{
    m_d->writeSettings(group);
}

void ChakraWidget::currentLegendRowChanged(int currentrow)
{
    m_d->setCurrentEntry(currentrow);
    update();
}

void ChakraWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    paintStyleBackground(this, &painter);
    m_d->paint(&painter, contentsRect(), ThemeManager::instance()->isDark());
}

void ChakraWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->localPos().toPoint();
    const int index = m_d->chakraAt(pos.x(), pos.y());
    if (index != m_d->hoveredChakra()) {
        m_d->setHoveredChakra(index);
        update();
        emit mouseOverChakra(this, index);
    }
    QWidget::mouseMoveEvent(event);
}

void ChakraWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint pos = event->localPos().toPoint();
        const int index = m_d->chakraAt(pos.x(), pos.y());
        if (index != -1)
            emit clickOnChakra(index);
    }
    QWidget::mousePressEvent(event);
}
