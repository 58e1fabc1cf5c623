/*
 * Supplies what the plot items share: value precision, the hit check, number formatting and the
 * adaptation of data colours to the page. The colour helpers read the page from the painter's
 * background, so that must be set before an item is drawn.
 */
#include "plot/qplotbase.h"

#include "plot/qplotnumericaxis.h"
#include "widgets/readablecolors.h"

#include <QPainter>

QPlotBase::QPlotBase(const QString &name, const QPen &pen, int groupKind)
    : m_pen(pen)
    , m_name(name)
    , m_groupKind(groupKind)
{}

QPlotBase::~QPlotBase() = default;

void QPlotBase::draw(QPainter *, const QPlotAxis *, const QPlotAxis *, int, int, QRect, int, int) {}

int QPlotBase::valuePrecisionOf(const QPlotAxis *axis)
{
    // The type check must come before the cast, since a text axis has no value precision; a null
    // axis also gets 2.
    if (axis && axis->type() == QPlotAxis::Numeric)
        return static_cast<const QPlotNumericAxis *>(axis)->valuePrecision();
    return 2;
}

bool QPlotBase::hitValue(const PlotValue &value, int x, int y, PlotValue *out)
{
    // QRect::contains(point) includes the edges; a null rectangle contains nothing.
    if (!value.rect.contains(x, y))
        return false;
    // Copies the whole value, including the caller's data; a null out merely asks whether the
    // point hits.
    if (out)
        *out = value;
    return true;
}

QString qplotFormatValue(double value, const QString &format, int precision)
{
    // Precision 2 builds "%0.2lf". A custom format goes to asprintf as it is, so it must take
    // exactly one double.
    const QString used = format.isEmpty() ? QString::asprintf("%%0.%dlf", precision) : format;
    return QString::asprintf(used.toLatin1().constData(), value);
}

QColor QPlotBase::drawnColor(const QPainter *painter, const QColor &colour)
{
    // An invalid colour is passed back unchanged, so callers can still recognise it as unset.
    if (!painter || !colour.isValid())
        return colour;
    const QColor page = painter->background().color();
    if (!isDarkBackground(page))
        return colour;
    return readableColor(colour, page, graphicContrastMinimum);
}

QPen QPlotBase::drawnPen(const QPainter *painter, const QPen &pen)
{
    // Only the colour is exchanged; width and line style stay as in the given pen.
    QPen drawn = pen;
    drawn.setColor(drawnColor(painter, pen.color()));
    return drawn;
}
