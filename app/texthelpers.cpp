/*
 * Turns sizes, times, numbers, names and HTML into the texts the program shows, and adds small
 * helpers for digits, axis limits and waiting. The functions share no changing state: locale and
 * translations are looked up in each call, so a new language applies from the next text on. The
 * composed texts build on the simpler functions here, such as energy on number and unit, or a
 * percentage on its number.
 */
#include "app/texthelpers.h"

#include "app/bidihelpers.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLocale>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QThread>
#include <QTimer>

#include <cmath>

QString byteSizeText(qint64 size)
{
    const QLocale locale;
    constexpr qint64 KiB = 1024;
    constexpr qint64 MiB = 1024 * KiB;
    constexpr qint64 GiB = 1024 * MiB;
    // Each unit starts only above ten of it, so smaller sizes keep their precision: 10240 is still
    // written in bytes, while 10241 becomes 10.00 KB.
    if (size > 10 * GiB)
        return locale.toString(double(size) / GiB, 'f', 2) + QLatin1Char(' ')
               + QCoreApplication::translate("QCoreApplication", "GB");
    if (size > 10 * MiB)
        return locale.toString(double(size) / MiB, 'f', 2) + QLatin1Char(' ')
               + QCoreApplication::translate("QCoreApplication", "MB");
    if (size > 10 * KiB)
        return locale.toString(double(size) / KiB, 'f', 2) + QLatin1Char(' ')
               + QCoreApplication::translate("QCoreApplication", "KB");
    return locale.toString(size) + QLatin1Char(' ')
           + QCoreApplication::translate("QCoreApplication", "Bytes");
}

QString formatDuration(quint32 seconds, bool withSeconds)
{
    const QLatin1Char zero('0');
    // Hours do not wrap at a day, and seconds that are not shown are dropped, not rounded: 3725
    // gives 01:02, or 01:02:05 with seconds, and 90000 gives 25:00.
    QString text = QStringLiteral("%1:%2")
                           .arg(seconds / 3600, 2, 10, zero)
                           .arg((seconds % 3600) / 60, 2, 10, zero);
    if (withSeconds)
        text += QStringLiteral(":%1").arg(seconds % 60, 2, 10, zero);
    return text;
}

QString formatDateTimeWithDuration(quint32 secsSinceEpoch, quint32 duration, bool withSeconds)
{
    QString pattern = QStringLiteral("yyyy-MM-dd ") + QStringLiteral("hh:mm");
    if (withSeconds)
        pattern += QStringLiteral(":ss");
    QString text = QDateTime::fromSecsSinceEpoch(qint64(secsSinceEpoch), Qt::LocalTime)
                           .toString(pattern);
    // A duration of zero adds no brackets at all.
    if (duration != 0)
        text += QStringLiteral(" (") + formatDuration(duration, withSeconds) + QLatin1Char(')');
    return text;
}

QString utcOffsetText()
{
    const int offset = QDateTime::currentDateTime().offsetFromUtc();
    // Split without the sign, since division would otherwise put a minus on hours and minutes
    // alike: -12600 gives -03:30.
    const int magnitude = std::abs(offset);
    const QLatin1Char zero('0');
    return QStringLiteral("%1%2:%3")
            .arg(offset >= 0 ? QStringLiteral("+") : QStringLiteral("-"))
            .arg(magnitude / 3600, 2, 10, zero)
            .arg((magnitude % 3600) / 60, 2, 10, zero);
}

QString monthName(int index)
{
    // The macro only marks the names for translation; the lookup happens at the return, in the
    // language then installed.
    static const char *const names[]
            = {QT_TRANSLATE_NOOP("MonthNames", "Jan"), QT_TRANSLATE_NOOP("MonthNames", "Feb"),
               QT_TRANSLATE_NOOP("MonthNames", "Mar"), QT_TRANSLATE_NOOP("MonthNames", "Apr"),
               QT_TRANSLATE_NOOP("MonthNames", "May"), QT_TRANSLATE_NOOP("MonthNames", "Jun"),
               QT_TRANSLATE_NOOP("MonthNames", "Jul"), QT_TRANSLATE_NOOP("MonthNames", "Aug"),
               QT_TRANSLATE_NOOP("MonthNames", "Sep"), QT_TRANSLATE_NOOP("MonthNames", "Oct"),
               QT_TRANSLATE_NOOP("MonthNames", "Nov"), QT_TRANSLATE_NOOP("MonthNames", "Dec")};
    if (index < 0 || index > 11)
        return QString();
    return QCoreApplication::translate("MonthNames", names[index]);
}

// Passing both values to one arg() call replaces the markers in a single pass, so a "%2" inside
// months stays as text.
QString monthYearText(const QString &months, int year)
{
    //: %1 the name of a month or a range of months, %2 the year.
    return QCoreApplication::translate("common", "%1 %2", "month and year")
            .arg(months, QString::number(year));
}

QString joinedNames(const QStringList &names)
{
    //: Put between two names of a list, as in "right thumb, left fore"; spaces count
    //: (Arabic "، ", Chinese and Japanese "、" without a space).
    return names.join(QCoreApplication::translate("common", ", ", "separates names in a list"));
}

// Both texts are inserted as they are, so plain text must go through escapeHtml() first.
QString labelledValueHtml(const QString &label, const QString &value)
{
    //: A label in bold and its value, as in "<b>Organs:</b> Heart".
    return QCoreApplication::translate("common", "<b>%1:</b> %2").arg(label, value);
}

QString labelledValueText(const QString &label, const QString &value)
{
    //: A label and its value, as in "Vata: 1.20%".
    return QCoreApplication::translate("common", "%1: %2").arg(label, value);
}

QString percentText(const QString &number)
{
    //: A percentage, as in "12.50%"; a no-break space before "%" where the
    //: language sets one.
    return QCoreApplication::translate("common", "%1%", "percentage").arg(number);
}

QString numberValueText(double value, int decimals)
{
    // The language's decimal sign; a language whose locale writes digits of
    // its own (Arabic) keeps the digits 0-9 and the point, as every other
    // number of the program does.
    const QLocale locale;
    const QLocale &writer = locale.zeroDigit() == QLatin1Char('0') ? locale : QLocale::c();
    return writer.toString(value, 'f', decimals);
}

QString percentValueText(double value, int decimals)
{
    return percentText(numberValueText(value, decimals));
}

QString escapeHtml(const QString &text, bool full)
{
    QString result = text;
    // The ampersand goes first; later it would also escape the entities made below, turning a "<"
    // into "&amp;lt;".
    result.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    result.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    result.replace(QLatin1Char('\''), QLatin1String("&#039;"));
    result.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    result.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    if (full) {
        // Spaces before line feeds, so that the space of "<br />" stays.
        result.replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
        result.replace(QLatin1Char('\t'), QLatin1String("&nbsp;&nbsp;&nbsp;&nbsp;"));
        result.replace(QLatin1Char('\n'), QLatin1String("<br />\n"));
    }
    return result;
}

QString htmlToPlainText(const QString &html, int maxLength)
{
    QString text = QTextDocumentFragment::fromHtml(html).toPlainText();
    // The cut comes before the trimming, so the result can be shorter than maxLength. Zero or less
    // means no limit.
    if (maxLength > 0 && text.size() > maxLength)
        text.truncate(maxLength);
    return text.trimmed();
}

QString htmlBodyContent(const QString &html, int maxLength)
{
    QString text = html;
    // Without a body tag the whole input counts as content. Otherwise everything up to the end of
    // the opening tag goes, and everything from the last closing tag on; an opening tag that never
    // ends leaves nothing.
    const int bodyStart = text.indexOf(QLatin1String("<body"));
    if (bodyStart >= 0) {
        text.remove(0, bodyStart);
        const int tagEnd = text.indexOf(QLatin1Char('>'));
        text.remove(0, tagEnd >= 0 ? tagEnd + 1 : text.size());
        const int bodyEnd = text.lastIndexOf(QLatin1String("</body>"));
        if (bodyEnd >= 0)
            text.truncate(bodyEnd);
    }
    // A limit also changes the kind of result: plain text instead of markup, since a cut through
    // markup could split a tag.
    if (maxLength > 0)
        text = htmlToPlainText(text, maxLength);
    return text.trimmed();
}

bool isValidEmail(const QString &text)
{
    static const QRegularExpression pattern(
            QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,16}\\b"),
            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}

QString md5Hex(const QString &text)
{
    QByteArray bytes = text.toLocal8Bit();
    // Only the bytes before the first zero are hashed, as for a C string.
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QString platformName()
{
    // The cloud service knows the program by this word on every platform.
    return QStringLiteral("win");
}

QString energyUnitText(bool html)
{
    QString factor = html ? QCoreApplication::translate("common", "×10<sup>-2</sup>")
                          : QCoreApplication::translate("common", "×10ˉ²");
    // Right-to-left text around it would move the exponent in front.
    if (rightToLeftLanguage())
        factor = leftToRightIsolate(factor);
    return QLatin1Char(' ') + QCoreApplication::translate("common", "Joules") + QStringLiteral(" (")
           + factor + QLatin1Char(')');
}

QString energyText(double value, bool integer, bool html)
{
    // Halves round upwards, also below zero: 2.5 gives 3 and -2.5 gives -2.
    const QString number = integer ? QString::number(qint64(std::floor(value + 0.5)))
                                   : numberValueText(value, 2);
    return QCoreApplication::translate("common", "Energy") + QLatin1Char(' ') + number
           + energyUnitText(html);
}

int decimalsNeeded(double value, int maxDecimals)
{
    // Counts on the rounded whole number, where trailing zeros are exact to test. For 1.5 with
    // maxDecimals 3, 1500 shrinks to 150 and 15 while decimals falls from 3 to 1.
    double n = std::fabs(std::floor(value * std::pow(10.0, maxDecimals) + 0.5));
    int decimals = maxDecimals;
    // The first test also ends the loop for zero, which divides by ten forever, and leaves the
    // zeros before the decimal point alone.
    while (decimals > 0 && std::fmod(n, 10.0) == 0.0) {
        n /= 10.0;
        --decimals;
    }
    return decimals;
}

// Gives 0 to 15, or -1 for any other character, which callers must test before combining digits.
int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int digitCount(qint64 value)
{
    // Negated as unsigned, because the lowest qint64 has no positive counterpart. The minus sign
    // is not counted: -120 has 3 digits, and 0 has 1.
    quint64 magnitude = value < 0 ? quint64(0) - quint64(value) : quint64(value);
    int digits = 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++digits;
    }
    return digits;
}

double niceAxisLimit(double value, bool up, double threshold)
{
    // An upper limit lies at or above its value, a lower one at or below it,
    // whatever the value's sign: the magnitude of a negative value is
    // rounded the other way (-57 gives -50 upwards and -60 downwards).
    const double magnitude = std::fabs(value);
    const bool negative = value < 0;
    const double sign = negative ? -1.0 : 1.0;
    const bool magnitudeUp = up != negative;
    // No negative zero for a limit.
    const auto signedLimit = [sign](double limit) { return limit == 0.0 ? 0.0 : sign * limit; };
    // Small magnitudes go to the next whole number: with threshold 10, 3.2 gives 4 upwards and 3
    // downwards. A whole value stays as it is here. The negated test also sends NaN this way.
    if (!(magnitude > threshold))
        return signedLimit(magnitudeUp ? std::ceil(magnitude) : std::floor(magnitude));

    const double whole = std::trunc(magnitude);
    double step = 10.0;
    // power becomes the largest power of ten not above whole, and the step is a tenth of it, but
    // never below 10: 57 and 437 both use 10, 4370 uses 100. So 437 gives 440 upwards and 430
    // downwards.
    if (whole > 9.0) {
        double power = 1.0;
        while (power * 10.0 <= whole)
            power *= 10.0;
        step = power == 10.0 ? 10.0 : power / 10.0;
    }
    const double steps = magnitude / step;
    const double r = signedLimit((magnitudeUp ? std::ceil(steps) : std::floor(steps)) * step);
    // A value already on a step moves one step further, so that it does not sit on the edge of the
    // axis: 440 gives 450 upwards and 430 downwards. The tolerance absorbs rounding errors of the
    // division.
    if (std::fabs(r - value) < 0.0001)
        return up ? r + step : r - step;
    return r;
}

// Both 4.0 and 6.0 belong to band 1. Higher values give 3, and 2 is never returned, so a table
// indexed by the result needs four entries.
int valueBandIndex(double value)
{
    if (value < 4.0)
        return 0;
    if (value <= 6.0)
        return 1;
    return 3;
}

// Slots of any kind can run during the wait, so callers must expect their objects to have changed
// or gone afterwards. The result is always true.
bool waitProcessingEvents(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    // The thread sleeps between events: a timer wakes it when the time is up.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    // An event may end the sleep early, so the rest is worked out anew: after one at 30 of 100 ms,
    // 70 are left. Zero still handles events once; a negative time returns at once.
    for (qint64 left = milliseconds; left >= 0; left = milliseconds - timer.elapsed()) {
        // Without a running timer WaitForMoreEvents could sleep on with no event to end it. The
        // extra millisecond takes the elapsed time past the limit, so the loop does not spin
        // through its last moment.
        wake.start(static_cast<int>(left) + 1);
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void pumpEventsBriefly()
{
    // Handles what is pending without waiting for more. The short sleep that follows keeps a loop
    // polling through this function from occupying a processor core.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QThread::msleep(1);
    QThread::yieldCurrentThread();
}
