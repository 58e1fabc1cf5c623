/*
 * Converts numbers to and from text through snprintf, strtod and strtol while the calling thread
 * is switched to the C locale. Each function holds a CLocaleScope for its conversion, and the
 * scope puts the thread's former locale back on return.
 */
#include "glow/export/clocalenumbers.h"

#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

locale_t cLocale()
{
    // Created once, never freed: it lives as long as the process.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

} // namespace

CLocaleScope::CLocaleScope()
{
    // Without a C locale m_previous stays null, and the destructor then restores nothing.
    const locale_t c = cLocale();
    if (c)
        m_previous = uselocale(c);
}

CLocaleScope::~CLocaleScope()
{
    if (m_previous)
        uselocale(static_cast<locale_t>(m_previous));
}

QByteArray formatDoubleC(double value)
{
    CLocaleScope scope;
    char small[64];
    const int needed = std::snprintf(small, sizeof small, "%.15f", value);
    if (needed < 0)
        return QByteArray();
    if (needed < static_cast<int>(sizeof small))
        return QByteArray(small, needed);
    // Large magnitudes print all their integer digits (up to about 330).
    QByteArray text(needed + 1, '\0');
    // The buffer has needed + 1 bytes because snprintf also writes a terminating zero, which
    // truncate cuts off.
    std::snprintf(text.data(), text.size(), "%.15f", value);
    text.truncate(needed);
    return text;
}

double parseDoubleC(const char *text, const char **end)
{
    if (!text) {
        if (end)
            *end = text;
        return 0.0;
    }
    CLocaleScope scope;
    char *stop = nullptr;
    const double value = std::strtod(text, &stop);
    if (end)
        *end = stop;
    return value;
}

int parseIntC(const char *text)
{
    if (!text)
        return 0;
    CLocaleScope scope;
    const long value = std::strtol(text, nullptr, 10);
    // Where long has 64 bits, 3000000000 parses whole and becomes 2147483647 here.
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}
