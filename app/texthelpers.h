#pragma once

#include <QString>
#include <QtGlobal>

// Text, number and date helpers. All are reentrant and report nothing.

// "1,234 Bytes", "10.00 KB", "1,536.00 MB", "2.00 GB" in the default locale
// (units translated in the context "QCoreApplication").
QString byteSizeText(qint64 size);

// "hh:mm" (hours not wrapped at 24), with withSeconds "hh:mm:ss".
QString formatDuration(quint32 seconds, bool withSeconds);

// Local "yyyy-MM-dd hh:mm" (":ss" with withSeconds), followed by
// " (" + formatDuration(duration) + ")" when duration is not 0.
QString formatDateTimeWithDuration(quint32 secsSinceEpoch, quint32 duration, bool withSeconds);

// The current local offset from UTC as "+hh:mm" or "-hh:mm".
QString utcOffsetText();

// Translated short month name (context "MonthNames") for 0 (January) to 11;
// empty for any other index.
QString monthName(int index);

// A month (or a range of months) and its year in the language's order:
// "Dec 2026", "2026년 12월", "2026年12月".
QString monthYearText(const QString &months, int year);

// The names joined into a list with the language's separator (", " in
// English, "، " in Arabic, "、" in Chinese and Japanese).
QString joinedNames(const QStringList &names);

// A label and its value, "<b>Organs:</b> Heart" as rich text and "Vata: 1.20"
// as plain text, with the language's own colon and spacing (a no-break space
// before the colon in French, a full-width colon in Chinese and Japanese).
QString labelledValueHtml(const QString &label, const QString &value);
QString labelledValueText(const QString &label, const QString &value);

// A number as a percentage, "12.50%" or "12,50 %" as the language writes it.
QString percentText(const QString &number);
// A number for a person to read, with the decimals given: as the program's
// language writes it (its decimal sign, "-1,63" in German and French; the
// digits 0-9 in every language). Stored files, tables for other programs and
// file names keep the point.
QString numberValueText(double value, int decimals);
// A value as a percentage for a person to read: the number as
// numberValueText writes it, in the language's percent form.
QString percentValueText(double value, int decimals = 0);

// Escapes & " ' < > as HTML entities (the ampersand first). With full, line
// feeds also become "<br />\n", spaces "&nbsp;" and tabs four "&nbsp;".
QString escapeHtml(const QString &text, bool full = false);

// Plain text of an HTML fragment, cut to maxLength characters when maxLength
// is above 0, then trimmed.
QString htmlToPlainText(const QString &html, int maxLength);

// What lies between the body tag and the last closing body tag of a page;
// with maxLength above 0 its plain text cut to maxLength. Trimmed.
QString htmlBodyContent(const QString &html, int maxLength);

// Whether the text contains an e-mail address.
bool isValidEmail(const QString &text);

// MD5 of the text's local 8-bit form as 32 lower-case hex digits.
QString md5Hex(const QString &text);

// The operating-system word sent to the cloud service at login.
QString platformName();

// " Joules (×10⁻²)" translated in the context "common"; HTML superscript with html.
QString energyUnitText(bool html);

// "Energy <value><unit>": the value rounded (halves up) with integer, else with two decimals.
QString energyText(double value, bool integer, bool html);

// The decimals (0 to maxDecimals) needed to write the value rounded to
// maxDecimals decimals without trailing zeros.
int decimalsNeeded(double value, int maxDecimals);

// Number of decimal digits of the magnitude (1 for 0).
int digitCount(qint64 value);

// The value of a hexadecimal digit ("0"-"9", "a"-"f", "A"-"F"); -1 for any
// other character.
int hexDigitValue(char c);

// A round axis limit above (up) or below the value, for either sign.
double niceAxisLimit(double value, bool up, double threshold);

// 0 below 4.0, 1 from 4.0 to 6.0, 3 above 6.0.
int valueBandIndex(double value);

// Keeps processing the calling thread's events until more than `milliseconds`
// have passed, sleeping while there are none; always true.
bool waitProcessingEvents(int milliseconds);

// Processes the calling thread's pending events once, sleeps 1 ms, yields.
void pumpEventsBriefly();
