/*
 * Maps a linear range of values to pixels and back, and writes the labels of evenly spaced ticks.
 * label() and distinctLabelPrecision() share numericAxisLabel() and one tick formula, which must
 * stay alike for the precision found to hold for the labels shown.
 */
#include "plot/qplotnumericaxis.h"

#include <QSet>
#include <QtMath>

QPlotNumericAxis::QPlotNumericAxis(const QString &title, double minimum, double maximum,
                                   int tickCount, int minorTickCount, int precision,
                                   bool showsPlusSign)
    : QPlotAxis(title, Numeric)
    , m_minimum(minimum)
    , m_maximum(maximum)
    , m_tickCount(tickCount)
    , m_minorTickCount(minorTickCount)
    , m_precision(precision)
    , m_valuePrecision(precision)
    , m_showsPlusSign(showsPlusSign)
{}

QPlotAxis *QPlotNumericAxis::clone() const
{
    return new QPlotNumericAxis(*this);
}

int QPlotNumericAxis::tickCount() const
{
    return qMax(2, m_tickCount);
}

namespace {

QString numericAxisLabel(double value, int precision, bool plusSign)
{
    // Builds a format such as %+.2lf first. Text longer than precision + 6 characters, sign and
    // point included, falls back to five significant digits: 123456.78 at precision 2 has 9
    // characters and becomes 1.2346e+05.
    const QString format = QString::asprintf("%%%s.%dlf", plusSign ? "+" : "", precision);
    QString text = QString::asprintf(format.toLatin1().constData(), value);
    if (text.length() > precision + 6)
        text = QString::asprintf("%1.5g", value);
    return text;
}

} // namespace

QString QPlotNumericAxis::label(int i) const
{
    const int n = tickCount();
    const double value = m_minimum + (m_maximum - m_minimum) * i / (n - 1);
    return numericAxisLabel(value, m_precision, m_showsPlusSign);
}

int QPlotNumericAxis::distinctLabelPrecision(int least, int most) const
{
    const int n = tickCount();
    // With a range of 0 to 1 and 5 ticks, precision 0 yields at most two texts and precision 1
    // yields five, so 1 is returned. The value of most is returned untested.
    for (int precision = least; precision < most; ++precision) {
        QSet<QString> texts;
        for (int i = 0; i < n; ++i)
            texts.insert(numericAxisLabel(m_minimum + (m_maximum - m_minimum) * i / (n - 1),
                                          precision, m_showsPlusSign));
        if (texts.size() == n)
            return precision;
    }
    return qMax(least, most);
}

void QPlotNumericAxis::setRange(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

bool QPlotNumericAxis::isEmptySpan() const
{
    // Also true for NaN bounds, which cannot be placed either.
    return !(m_maximum - m_minimum != 0.0) || !qIsFinite(m_maximum - m_minimum);
}

// With a length of 200 and a range of 0 to 10, the value 4 gives 80. Nothing is clamped: values
// outside the range give offsets below 0 or past length.
void QPlotNumericAxis::position(int length, double value, int *out) const
{
    if (!out)
        return;
    if (isEmptySpan()) {
        *out = 0;
        return;
    }
    *out = qRound(length * (value - m_minimum) / (m_maximum - m_minimum));
}

void QPlotNumericAxis::valueAt(int length, int pixel, double *out) const
{
    if (!out)
        return;
    if (length == 0) {
        *out = m_minimum;
        return;
    }
    *out = m_minimum + (m_maximum - m_minimum) * pixel / length;
}

int QPlotNumericAxis::zoneIndex(double value) const
{
    // Both ends belong to a zone, so a bound shared by two zones goes to the one added first.
    for (int i = 0; i < m_zones.size(); ++i)
        if (m_zones.at(i).from() <= value && value <= m_zones.at(i).to())
            return i;
    return -1;
}
