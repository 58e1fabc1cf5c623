#pragma once

#include <QByteArray>

// Number text of the result files. The files are read and written with the
// point as decimal separator whatever the program's locale: Qt switches the C
// library to the user's locale at start-up, so the plain printf and atof
// family would write and read a decimal comma under a German locale.

// Runs the calling thread's C library calls in the "C" locale while it lives
// (a per-thread switch; other threads keep their locale).
class CLocaleScope
{
public:
    CLocaleScope();
    ~CLocaleScope();
    CLocaleScope(const CLocaleScope &) = delete;
    CLocaleScope &operator=(const CLocaleScope &) = delete;

private:
    void *m_previous = nullptr;
};

// printf "%.15f" of the value in the C locale (0.5 gives 0.500000000000000).
QByteArray formatDoubleC(double value);

// atof in the C locale: leading whitespace skipped, the longest prefix that
// forms a number converted, 0 when there is none. end, when given, receives
// the position after the number (text itself when nothing was converted).
double parseDoubleC(const char *text, const char **end = nullptr);

// atoi in the C locale: the leading decimal number, 0 when there is none;
// values beyond the int range are limited to it.
int parseIntC(const char *text);
