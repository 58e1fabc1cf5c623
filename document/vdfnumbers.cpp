/*
 * Turns text and doubles into numbers without ever failing: what cannot be read becomes 0, and the
 * optional ok flag tells that apart from a real 0.
 */
#include "document/vdfnumbers.h"

#include <cmath>
#include <limits>

namespace VDFNumbers {

int parseInt(const QStringRef &text, bool *ok)
{
    bool good = false;
    const int value = text.toInt(&good, 10);
    if (ok)
        *ok = good;
    return good ? value : 0;
}

int parseInt(const QString &text, bool *ok)
{
    return parseInt(QStringRef(&text), ok);
}

double parseDouble(const QStringRef &text, bool *ok)
{
    bool good = false;
    const double value = text.toDouble(&good);
    if (ok)
        *ok = good;
    return good ? value : 0.0;
}

double parseDouble(const QString &text, bool *ok)
{
    return parseDouble(QStringRef(&text), ok);
}

int truncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    // The limits are tested before the cast, because casting a double outside the int range is
    // undefined. 1e10 gives 2147483647, and -3.9 gives -3.
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace VDFNumbers
