/*
 * Keeps the five ellipse values and tells observers about real changes only. reset(), assign() and
 * fromString() all end in set(), which runs the five setters, and each setter compares through
 * valuesEqual() before it stores and signals. toString() and fromString() are counterparts as long
 * as both use the same splitter, "|" by default.
 */
#include "document/ellipse.h"

#include <QStringList>

#include <cmath>

namespace {

const QString defaultSplitter = QStringLiteral("|");

// Initialising these constants registers the pointer types by name at start-up, for use in queued
// signals and QML calls.
const int registeredPointer = qRegisterMetaType<Ellipse *>("Ellipse*");
const int registeredConstPointer = qRegisterMetaType<const Ellipse *>("const Ellipse*");

} // namespace

Ellipse::Ellipse(QObject *parent)
    : QObject(parent)
{
    Q_UNUSED(registeredPointer)
    Q_UNUSED(registeredConstPointer)
}

bool Ellipse::valuesEqual(double a, double b)
{
    // Multiplying instead of dividing needs no special case for zero: with one operand 0 the right
    // side is 0, so 0 equals only 0. Near 100 the tolerance is about 1e-10.
    return std::fabs(a - b) * 1000000000000.0 <= std::min(std::fabs(a), std::fabs(b));
}

void Ellipse::setCx(double value)
{
    if (valuesEqual(m_cx, value))
        return;
    m_cx = value;
    emit cxChanged();
}

void Ellipse::setCy(double value)
{
    if (valuesEqual(m_cy, value))
        return;
    m_cy = value;
    emit cyChanged();
}

void Ellipse::setAxisA(double value)
{
    if (valuesEqual(m_axisA, value))
        return;
    m_axisA = value;
    emit axisAChanged();
}

void Ellipse::setAxisB(double value)
{
    if (valuesEqual(m_axisB, value))
        return;
    m_axisB = value;
    emit axisBChanged();
}

void Ellipse::setTheta(double value)
{
    if (valuesEqual(m_theta, value))
        return;
    m_theta = value;
    emit thetaChanged();
}

void Ellipse::reset()
{
    set(0.0, 0.0, 0.0, 0.0, 0.0);
}

void Ellipse::assign(const Ellipse *ellipse)
{
    if (!ellipse)
        return;
    set(ellipse->m_cx, ellipse->m_cy, ellipse->m_axisA, ellipse->m_axisB, ellipse->m_theta);
}

void Ellipse::set(double cx, double cy, double axisA, double axisB, double theta)
{
    // The signals come one at a time: a slot on cxChanged still sees the old cy, axes and theta.
    setCx(cx);
    setCy(cy);
    setAxisA(axisA);
    setAxisB(axisB);
    setTheta(theta);
}

bool Ellipse::isNull() const
{
    // One axis at or below zero is enough; the centre does not matter.
    return m_axisA <= 0.0 || m_axisB <= 0.0;
}

bool Ellipse::notIn(int w, int h) const
{
    // With w = 320 a centre at cx = 319.5 is still in, while 320 or 0.5 is out.
    return m_cx < 1.0 || m_cy < 1.0 || m_cx >= w || m_cy >= h;
}

double Ellipse::radius() const
{
    return m_axisB > m_axisA ? m_axisA : m_axisB;
}

QString Ellipse::toString(const QString &splitter) const
{
    const double values[] = {m_cx, m_cy, m_axisA, m_axisB, m_theta};
    QString text;
    for (int i = 0; i < 5; ++i) {
        if (i > 0)
            text += splitter;
        // Always a decimal point, whatever the locale: 1.5 becomes "1.500000". Digits past the
        // sixth are lost on a round trip.
        text += QString::number(values[i], 'f', 6);
    }
    return text;
}

QString Ellipse::toString() const
{
    return toString(defaultSplitter);
}

void Ellipse::fromString(const QString &string, const QString &splitter)
{
    // Empty pieces are dropped before counting, so a doubled or trailing splitter does no harm.
    const QStringList pieces = string.split(splitter, Qt::SkipEmptyParts, Qt::CaseSensitive);
    if (pieces.size() != 5)
        return;
    // All pieces are parsed before set() runs, so no signal goes out halfway through the text.
    double values[5];
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        const double value = pieces.at(i).trimmed().toDouble(&ok);
        values[i] = ok ? value : 0.0;
    }
    set(values[0], values[1], values[2], values[3], values[4]);
}

void Ellipse::fromString(const QString &string)
{
    fromString(string, defaultSplitter);
}
