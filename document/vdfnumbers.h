#pragma once

#include <QString>
#include <QStringRef>

// Number parsing and conversion shared by the items of the experiment file
// tree. Everything uses the C locale: a point as decimal separator, no group
// separators.
namespace VDFNumbers {

// Base-10 integer of the text; ok tells whether the whole text was one that
// fits 32 bits. 0 when it is none.
int parseInt(const QStringRef &text, bool *ok = nullptr);
int parseInt(const QString &text, bool *ok = nullptr);

// Floating-point number of the text; 0 when it is none.
double parseDouble(const QStringRef &text, bool *ok = nullptr);
double parseDouble(const QString &text, bool *ok = nullptr);

// Truncation toward zero, saturated at the int range (NaN gives 0).
int truncateToInt(double value);

} // namespace VDFNumbers
