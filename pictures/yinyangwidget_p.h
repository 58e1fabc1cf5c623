#pragma once

#include <QCoreApplication>
#include <QPainterPath>
#include <QPixmap>
#include <QRect>

class QPainter;

// The painter of the yin-yang picture: the white "Yang" part with a dot
// showing the second value in percent, the black "Yin" part with a dot
// showing 100 minus that value.
class YinYangWidgetPrivate
{
    Q_DECLARE_TR_FUNCTIONS(YinYangWidgetPrivate)

public:
    YinYangWidgetPrivate();

    void setValues(double first, double second);
    double firstValue() const { return m_firstValue; }
    double secondValue() const { return m_secondValue; }
    // One part in unit coordinates (a circle of diameter 1 round the origin).
    const QPainterPath &partOutline() const { return m_outline; }

    void paint(QPainter *painter, const QRect &rect);
    QPixmap toPixmap(int width, int height, double pixelRatio);

private:
    double m_firstValue = 0.0;
    double m_secondValue = 0.0;
    QPainterPath m_outline;
};
