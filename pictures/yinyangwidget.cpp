/*
 * Passes values and drawing on to a private painter object that it owns, so screen and pixmap
 * share one paint routine.
 */
#include "pictures/yinyangwidget.h"

#include "pictures/yinyangwidget_p.h"

#include <QPainter>
#include <QStyleOption>

YinYangWidget::YinYangWidget(QWidget *parent)
    : QWidget(parent)
    , d(new YinYangWidgetPrivate)
{}

YinYangWidget::~YinYangWidget()
{
    delete d;
}

void YinYangWidget::setValues(double first, double second)
{
    d->setValues(first, second);
    update();
}

QPixmap YinYangWidget::toPixmap(int width, int height, double pixelRatio)
{
    return d->toPixmap(width, height, pixelRatio);
}

void YinYangWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // A QWidget subclass with its own paintEvent shows a style sheet background only when it draws
    // this primitive.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    d->paint(&painter, contentsRect());
}
