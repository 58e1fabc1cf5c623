#include "display/diagramwidget.h"

#include "app/thememanager.h"
#include "app/windowhelpers.h"
#include "pictures/diagramwidget_p.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

DiagramWidget::DiagramWidget(Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_d(new DiagramWidgetPrivate)
{
    setMouseTracking(true);
    m_d->buildColorScale(kind == Energy);
    if (kind == Energy)
        m_d->setValueRange(0, 10);

    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *labels = new QAction(tr("Show labels"), this);
    labels->setCheckable(true);
    labels->setChecked(m_d->labelsVisible());
    connect(labels, &QAction::toggled, this, &DiagramWidget::setShowLabels);
    addAction(labels);
    auto *title = new QAction(tr("Show title"), this);
    title->setCheckable(true);
    title->setChecked(m_d->titleVisible());
    connect(title, &QAction::toggled, this, &DiagramWidget::setShowTitle);
    addAction(title);
}

DiagramWidget::~DiagramWidget()
{
    delete m_d;
}

void DiagramWidget::setSelectedDiagram(int index)
{
    m_d->setSelectedDiagram(index);
    update();
}

void DiagramWidget::setShowLabels(bool val)
{
    m_d->setShowLabels(val);
    update();
}

void DiagramWidget::setShowTitle(bool val)
{
    m_d->setShowTitle(val);
    update();
}

void DiagramWidget::setShowParams(bool val)
{
    m_d->setShowParams(val);
    update();
}

void DiagramWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    paintStyleBackground(this, &painter);
    m_d->paint(&painter, contentsRect(), ThemeManager::instance()->isDark());
}

void DiagramWidget::mouseMoveEvent(QMouseEvent *event)
{
    QString toolTip;
    if (m_d->itemAt(event, &toolTip))
        update();
    if (toolTip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPos(), toolTip, this);
    QWidget::mouseMoveEvent(event);
}

void DiagramWidget::mousePressEvent(QMouseEvent *event)
{
    QString name;
    double value = 0.0;
    FingerType::Type finger = FingerType::FINGER_1R;
    int sector = 0;
    if (m_d->hoveredItem(event, name, value, finger, sector))
        emit clickOnDiagram(name, value, finger, sector);
    QWidget::mousePressEvent(event);
}

void DiagramWidget::leaveEvent(QEvent *event)
{
    m_d->clearHover();
    update();
    QWidget::leaveEvent(event);
}
