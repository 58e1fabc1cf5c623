/*
 * Pins down the exact output of the text, number and event loop helpers, including their limits
 * and odd inputs. Most tests come in pairs: a function ending in _data fills a table, and the
 * function of the same name runs once for each row. Some helpers depend on process-wide state,
 * namely the default locale, the TZ variable and the installed translators. The locale is set once
 * for the whole run, the zone is put back after each test or row, and a translator stays installed
 * just while the texts are made.
 */
#include "app/texthelpers.h"

#include "tests/support/testmain.h"

#include <QAbstractEventDispatcher>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLocale>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>

#include <cmath>
#include <ctime>
#include <limits>

class TestTextHelpers : public QObject
{
    Q_OBJECT

private:
    QByteArray m_savedTz;
    // Tells an unset TZ from an empty one, since qgetenv() returns an empty array for both. An
    // empty TZ has a meaning of its own, so cleanup() must remove the variable if it was not there
    // before.
    bool m_hadTz = false;

    // Changing the variable is not enough: tzset() makes the C library read it again, so that
    // later local time conversions use the new zone.
    static void setZone(const QByteArray &zone)
    {
        qputenv("TZ", zone);
        ::tzset();
    }

private slots:
    void initTestCase()
    {
        // The expected texts use a comma for grouping and a point for decimals, as in "1,234
        // Bytes", so the machine's own locale must not decide.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_hadTz = qEnvironmentVariableIsSet("TZ");
        m_savedTz = qgetenv("TZ");
    }
    void cleanup()
    {
        if (m_hadTz)
            qputenv("TZ", m_savedTz);
        else
            qunsetenv("TZ");
        ::tzset();
    }

    // A label, its value and a percentage as each language punctuates them.
    void labelledValuesFollowTheLanguage_data()
    {
        // The code picks the translation file, and an empty one means no translator. French takes
        // a no-break space (U+00A0) before the colon, and both French and German take one before
        // the percent sign. Japanese and Chinese use the full-width colon (U+FF1A) with no space
        // after it. Their codes, jp and cn, are file names here rather than the usual language
        // codes ja and zh.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << ""
                                 << "<b>Organs:</b> Heart"
                                 << "Vata: 1.20%";
        QTest::newRow("French") << "fr" << QString::fromUtf8("<b>Organs\u00a0:</b> Heart")
                                << QString::fromUtf8("Vata\u00a0: 1.20\u00a0%");
        QTest::newRow("German") << "de"
                                << "<b>Organs:</b> Heart" << QString::fromUtf8("Vata: 1.20\u00a0%");
        QTest::newRow("Japanese") << "jp" << QString::fromUtf8("<b>Organs\uff1a</b>Heart")
                                  << QString::fromUtf8("Vata\uff1a1.20%");
        QTest::newRow("Chinese") << "cn" << QString::fromUtf8("<b>Organs\uff1a</b>Heart")
                                 << QString::fromUtf8("Vata\uff1a1.20%");
    }
    void labelledValuesFollowTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, html);
        QFETCH(QString, text);
        QTranslator translator;
        if (!code.isEmpty()) {
            QVERIFY(translator.load(QStringLiteral(":/lang/velmora_%1.qm").arg(code)));
            QVERIFY(QCoreApplication::installTranslator(&translator));
        }
        const QString shownHtml
                = labelledValueHtml(QStringLiteral("Organs"), QStringLiteral("Heart"));
        const QString shownText
                = labelledValueText(QStringLiteral("Vata"), percentText(QStringLiteral("1.20")));
        // QCOMPARE returns from the function on a mismatch, so both texts are made and the
        // translator is removed before either is checked.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(shownHtml, html);
        QCOMPARE(shownText, text);
    }

    // A size moves to the next unit once it exceeds 10 of that unit, not at 1. So 10240 stays in
    // bytes, while 10241 / 1024 = 10.0009... becomes "10.00 KB". In the same way 1610612736 /
    // 1048576 gives "1,536.00 MB", well short of the 10 GiB needed for GB. A negative size stays
    // in bytes however large it is.
    void byteSizes_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0 Bytes";
        QTest::newRow("grouped bytes") << qint64(1234) << "1,234 Bytes";
        QTest::newRow("10 KiB") << qint64(10240) << "10,240 Bytes";
        QTest::newRow("10 KiB + 1") << qint64(10241) << "10.00 KB";
        QTest::newRow("10 MiB") << qint64(10485760) << "10,240.00 KB";
        QTest::newRow("10 MiB + 1") << qint64(10485761) << "10.00 MB";
        QTest::newRow("1.5 GiB") << qint64(1610612736) << "1,536.00 MB";
        QTest::newRow("10 GiB") << qint64(10737418240) << "10,240.00 MB";
        QTest::newRow("10 GiB + 1") << qint64(10737418241) << "10.00 GB";
        QTest::newRow("negative") << qint64(-20000) << "-20,000 Bytes";
    }
    void byteSizes()
    {
        QFETCH(qint64, size);
        QFETCH(QString, text);
        QCOMPARE(byteSizeText(size), text);
    }

    // Hours are not wrapped into days and are padded to at least two digits: 90000 / 3600 = 25.
    // Without seconds the rest is cut off, not rounded, so 359999, which is 99:59:59, shows as
    // "99:59". The largest value splits into 1193046 hours and 1695 seconds, which is 28:15, and
    // shows that the arithmetic must stay unsigned.
    void durations_data()
    {
        QTest::addColumn<quint32>("seconds");
        QTest::addColumn<bool>("withSeconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0u << false << "00:00";
        QTest::newRow("zero with seconds") << 0u << true << "00:00:00";
        QTest::newRow("3725") << 3725u << false << "01:02";
        QTest::newRow("3725 with seconds") << 3725u << true << "01:02:05";
        QTest::newRow("not wrapped at 24 h") << 90000u << false << "25:00";
        QTest::newRow("two-digit hours end") << 359999u << false << "99:59";
        QTest::newRow("three-digit hours") << 360000u << true << "100:00:00";
        QTest::newRow("largest") << 4294967295u << true << "1193046:28:15";
    }
    void durations()
    {
        QFETCH(quint32, seconds);
        QFETCH(bool, withSeconds);
        QFETCH(QString, text);
        QCOMPARE(formatDuration(seconds, withSeconds), text);
    }

    // A duration of 0 leaves out the brackets altogether. The seconds flag applies to the date and
    // the duration alike: 2707 seconds is 45 minutes and 7 seconds, shown as "(00:45:07)".
    void dateWithDuration_data()
    {
        QTest::addColumn<quint32>("duration");
        QTest::addColumn<bool>("withSeconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("no duration") << 0u << false << "2021-03-04 10:05";
        QTest::newRow("no duration, seconds") << 0u << true << "2021-03-04 10:05:09";
        QTest::newRow("duration") << 2700u << false << "2021-03-04 10:05 (00:45)";
        QTest::newRow("duration, seconds") << 2707u << true << "2021-03-04 10:05:09 (00:45:07)";
    }
    void dateWithDuration()
    {
        QFETCH(quint32, duration);
        QFETCH(bool, withSeconds);
        QFETCH(QString, text);
        setZone("ABC-02:00"); // two hours ahead of UTC, no summer time
        // 2021-03-04 08:05:09 UTC
        QCOMPARE(formatDateTimeWithDuration(1614845109u, duration, withSeconds), text);
    }

    void dateBeyond2038()
    {
        setZone("UTC0");
        // the seconds are unsigned: past the signed 32-bit end of 2038
        QCOMPARE(formatDateTimeWithDuration(3000000000u, 0, true), QString("2065-01-24 05:20:00"));
    }

    void utcOffsets_data()
    {
        // POSIX zone strings: the sign is the offset *to* UTC
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("text");
        QTest::newRow("utc") << QByteArray("UTC0") << "+00:00";
        QTest::newRow("+03:00") << QByteArray("ABC-3") << "+03:00";
        QTest::newRow("+05:30") << QByteArray("IST-05:30") << "+05:30";
        QTest::newRow("+05:45") << QByteArray("NPT-05:45") << "+05:45";
        // The sign belongs to the whole offset. Here it is -210 minutes, which splits into -3
        // hours and -30 minutes but must show one sign, as "-03:30".
        QTest::newRow("-03:30") << QByteArray("NST+03:30") << "-03:30";
        QTest::newRow("-04:30") << QByteArray("XYZ+04:30") << "-04:30";
        QTest::newRow("-10:00") << QByteArray("HST+10") << "-10:00";
    }
    void utcOffsets()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, text);
        setZone(zone);
        // The helper takes no argument and reads the process's zone, so setZone() has to come
        // first.
        QCOMPARE(utcOffsetText(), text);
    }

    // The index counts from 0, so 12 is already past December. An index outside 0 to 11 gives an
    // empty string.
    void months_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("January") << 0 << "Jan";
        QTest::newRow("May") << 4 << "May";
        QTest::newRow("December") << 11 << "Dec";
        QTest::newRow("12") << 12 << "";
        QTest::newRow("-1") << -1 << "";
    }
    void months()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QCOMPARE(monthName(index), name);
    }

    // Existing entities are not recognised: the ampersand of "&lt;" is escaped like any other. The
    // full form also keeps the layout: a space becomes &nbsp;, a tab four of them, and a line
    // break gets a <br /> in front while the newline itself stays.
    void escaping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("all five") << "a&b\"c'd<e>f" << false << "a&amp;b&quot;c&#039;d&lt;e&gt;f";
        QTest::newRow("entity escaped again") << "&lt;" << false << "&amp;lt;";
        QTest::newRow("spaces kept") << "a b\n\tc" << false << "a b\n\tc";
        QTest::newRow("full") << "a b\n\t<c>" << true
                              << "a&nbsp;b<br />\n&nbsp;&nbsp;&nbsp;&nbsp;&lt;c&gt;";
        QTest::newRow("empty") << "" << true << "";
    }
    void escaping()
    {
        QFETCH(QString, text);
        QFETCH(bool, full);
        QFETCH(QString, escaped);
        QCOMPARE(escapeHtml(text, full), escaped);
    }

    // The limit counts characters of the text after the markup is gone, and 0 or a negative number
    // means no limit. Trimming comes after the cut: "ab   cdef" cut to 5 is "ab" and three spaces,
    // which ends as "ab". The result can thus be shorter than the limit even when more text
    // follows.
    void plainText_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("text");
        QTest::newRow("markup") << "<p><b>Bold</b> &amp; plain</p>" << 0 << "Bold & plain";
        QTest::newRow("cut") << "<p>abcdefgh</p>" << 3 << "abc";
        QTest::newRow("trimmed after the cut") << "<pre>ab   cdef</pre>" << 5 << "ab";
        QTest::newRow("negative keeps all") << "<i>abc</i>" << -1 << "abc";
        QTest::newRow("empty") << "" << 10 << "";
    }
    void plainText()
    {
        QFETCH(QString, html);
        QFETCH(int, maxLength);
        QFETCH(QString, text);
        QCOMPARE(htmlToPlainText(html, maxLength), text);
    }

    // Takes what lies between the first opening body tag and the last closing one, then trims it.
    // With no opening tag the whole input is kept, even a stray closing tag, and the tag names are
    // matched in lower case. An opening tag that never ends gives an empty result.
    void bodyContent_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("text");
        const QString page = "<html><head><title>T</title></head>\n"
                             "<body style=\"margin:0\" class='x'>\n <p>Hello <b>you</b></p>\n"
                             "</body></html>";
        QTest::newRow("between the tags") << page << 0 << "<p>Hello <b>you</b></p>";
        // A positive limit also changes the kind of result: the content is turned into plain text
        // first and then cut, so "Hello you" at 7 gives "Hello y". With 0 the markup stays.
        QTest::newRow("plain, cut") << page << 7 << "Hello y";
        QTest::newRow("no body kept whole") << "  <p>x</p></body> " << 0 << "<p>x</p></body>";
        QTest::newRow("last closing tag")
                << "<body><p>a</p></body><p>b</p></body>tail" << 0 << "<p>a</p></body><p>b</p>";
        QTest::newRow("upper case is no body") << "<BODY>x</BODY>" << 0 << "<BODY>x</BODY>";
        QTest::newRow("unclosed body tag") << "text <body" << 0 << "";
    }
    void bodyContent()
    {
        QFETCH(QString, html);
        QFETCH(int, maxLength);
        QFETCH(QString, text);
        QCOMPARE(htmlBodyContent(html, maxLength), text);
    }

    // An address anywhere in the text is enough, so a true result does not mean that the whole
    // text is an address. The domain must end in a dot and 2 to 16 letters, as the rows with 1, 16
    // and 17 letters show; digits do not count as letters.
    void emails_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "user.name+tag@example.co.uk" << true;
        QTest::newRow("capitals") << "USER@EXAMPLE.COM" << true;
        QTest::newRow("inside a sentence") << "Write to me at ann@mail.org, please." << true;
        QTest::newRow("no at sign") << "user.example.com" << false;
        QTest::newRow("no dot after the at sign") << "user@localhost" << false;
        QTest::newRow("one letter domain end") << "user@example.c" << false;
        QTest::newRow("digits as domain end") << "user@example.123" << false;
        QTest::newRow("16 letters") << "a@b.abcdefghijklmnop" << true;
        QTest::newRow("17 letters") << "a@b.abcdefghijklmnopq" << false;
        QTest::newRow("empty") << "" << false;
    }
    void emails()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(isValidEmail(text), valid);
    }

    void digests_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digest");
        QTest::newRow("empty") << ""
                               << "d41d8cd98f00b204e9800998ecf8427e";
        QTest::newRow("abc") << "abc"
                             << "900150983cd24fb0d6963f7d28e17f72";
        // The length 7 is given explicitly because fromLatin1() would otherwise stop at the zero
        // character and the row would just repeat "abc". The digest equals that of "abc", so what
        // follows the zero has no influence on it.
        QTest::newRow("up to the zero")
                << QString::fromLatin1("abc\0def", 7) << "900150983cd24fb0d6963f7d28e17f72";
    }
    void digests()
    {
        QFETCH(QString, text);
        QFETCH(QString, digest);
        QCOMPARE(md5Hex(text), digest);
    }

    void platform() { QCOMPARE(platformName(), QString("win")); }

    void energy()
    {
        QCOMPARE(energyUnitText(false), QString::fromUtf8(" Joules (×10ˉ²)"));
        // Compares code points because similar marks are hard to tell apart in an editor. The sign
        // before the superscript two is U+02C9, a raised bar, and not the superscript minus
        // U+207B; swapping them would fail here.
        QCOMPARE(energyUnitText(false).toUcs4(),
                 QVector<uint>({' ', 'J', 'o', 'u', 'l', 'e', 's', ' ', '(', 0xD7, '1', '0', 0x2C9,
                                0xB2, ')'}));
        QCOMPARE(energyUnitText(true), QString::fromUtf8(" Joules (×10<sup>-2</sup>)"));
    }

    // Whole numbers round halves upwards, towards positive infinity: -2.5 + 0.5 = -2 stays "-2",
    // and -2.6 + 0.5 = -2.1 goes down to "-3". std::round() would give -3 for -2.5, so it cannot
    // simply be put in place of this rule.
    void energyTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("integer");
        QTest::addColumn<QString>("number");
        QTest::newRow("two decimals") << 12.345 << false << "12.35";
        QTest::newRow("two decimals, whole") << 7.0 << false << "7.00";
        QTest::newRow("rounded") << 12.4 << true << "12";
        QTest::newRow("half up") << 12.5 << true << "13";
        QTest::newRow("negative half up") << -2.5 << true << "-2";
        QTest::newRow("negative") << -2.6 << true << "-3";
    }
    void energyTexts()
    {
        QFETCH(double, value);
        QFETCH(bool, integer);
        QFETCH(QString, number);
        // The flag for HTML changes the exponent's notation but not the number, so both forms are
        // checked against the same expected digits.
        QCOMPARE(energyText(value, integer, false),
                 QString::fromUtf8("Energy ") + number + QString::fromUtf8(" Joules (×10ˉ²)"));
        QCOMPARE(energyText(value, integer, true),
                 QString::fromUtf8("Energy ") + number
                         + QString::fromUtf8(" Joules (×10<sup>-2</sup>)"));
    }

    // The result is the number of decimals left after rounding to the maximum and dropping
    // trailing zeros. So 2.50 needs 1, 1.25 with a maximum of 1 is rounded and needs 1, and 1.9999
    // with a maximum of 2 becomes 2.00 and needs none. A maximum of 0 gives 0 for any value.
    void decimals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("decimals");
        QTest::newRow("2.50 of 3") << 2.50 << 3 << 1;
        QTest::newRow("2.0 of 3") << 2.0 << 3 << 0;
        QTest::newRow("0.125 of 2") << 0.125 << 2 << 2;
        QTest::newRow("1.25 of 2") << 1.25 << 2 << 2;
        QTest::newRow("1.25 of 1") << 1.25 << 1 << 1;
        QTest::newRow("2.25 of 4") << 2.25 << 4 << 2;
        QTest::newRow("0 of 5") << 0.0 << 5 << 0;
        QTest::newRow("any of 0") << 3.14159 << 0 << 0;
        QTest::newRow("negative") << -0.5 << 3 << 1;
        QTest::newRow("rounds to whole") << 1.9999 << 2 << 0;
    }
    void decimals()
    {
        QFETCH(double, value);
        QFETCH(int, maximum);
        QFETCH(int, decimals);
        QCOMPARE(decimalsNeeded(value, maximum), decimals);
    }

    // The sign is not counted, and 0 has one digit.
    void digits_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("digits");
        QTest::newRow("0") << qint64(0) << 1;
        QTest::newRow("9") << qint64(9) << 1;
        QTest::newRow("10") << qint64(10) << 2;
        QTest::newRow("255") << qint64(255) << 3;
        QTest::newRow("-255") << qint64(-255) << 3;
        QTest::newRow("int min") << qint64(std::numeric_limits<int>::min()) << 10;
        // The smallest 64-bit value has no positive counterpart in its type, so a version that
        // negates first would overflow here. Its 19 digits must be counted without that step.
        QTest::newRow("int64 min") << std::numeric_limits<qint64>::min() << 19;
    }
    void digits()
    {
        QFETCH(qint64, value);
        QFETCH(int, digits);
        QCOMPARE(digitCount(value), digits);
    }

    // The limit is a round step beyond the value. Steps are 10 for small values and grow with the
    // size: 1234 moves by 100 to 1300 and 45678 by 1000 to 46000. A value already on a step moves
    // on to the next one, so 60 gives 70 upwards and 50 downwards, and data never touches the
    // edge.
    void axisLimits_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("up");
        QTest::addColumn<double>("limit");
        QTest::newRow("57 up") << 57.0 << true << 60.0;
        QTest::newRow("57 down") << 57.0 << false << 50.0;
        QTest::newRow("60 up") << 60.0 << true << 70.0;
        QTest::newRow("60 down") << 60.0 << false << 50.0;
        QTest::newRow("1234 up") << 1234.0 << true << 1300.0;
        QTest::newRow("1234 down") << 1234.0 << false << 1200.0;
        QTest::newRow("999 up") << 999.0 << true << 1000.0;
        QTest::newRow("45678 up") << 45678.0 << true << 46000.0;
        QTest::newRow("5 up") << 5.0 << true << 10.0;
        QTest::newRow("5 down") << 5.0 << false << 0.0;
        QTest::newRow("0.4 up") << 0.4 << true << 1.0;
        QTest::newRow("0.4 down") << 0.4 << false << 0.0;
        // The threshold is the 1.0 passed by axisLimits(). Values up to it skip the steps of 10
        // and get the threshold or 0 as their limit, so 1.0 keeps 1.0 and is the one case here
        // that does not move beyond its value.
        QTest::newRow("threshold itself") << 1.0 << true << 1.0;
        // A limit lies beyond its value in both directions, for a negative
        // value too.
        QTest::newRow("-57 up") << -57.0 << true << -50.0;
        QTest::newRow("-60 up") << -60.0 << true << -50.0;
        QTest::newRow("-57 down") << -57.0 << false << -60.0;
        QTest::newRow("-60 down") << -60.0 << false << -70.0;
        QTest::newRow("-20.51 down") << -20.51 << false << -30.0;
        QTest::newRow("-1234 down") << -1234.0 << false << -1300.0;
        QTest::newRow("-0.4 up") << -0.4 << true << 0.0;
        QTest::newRow("-0.4 down") << -0.4 << false << -1.0;
        // A value very close to a step is treated as being on it. So 59.99995 counts as 60 and
        // goes up to 70, where plain rounding up would stop at 60, right at the edge. The next row
        // is the same case downwards.
        QTest::newRow("just below a step, up") << 59.99995 << true << 70.0;
        QTest::newRow("just above a step, down") << 60.00005 << false << 50.0;
    }
    void axisLimits()
    {
        QFETCH(double, value);
        QFETCH(bool, up);
        QFETCH(double, limit);
        QCOMPARE(niceAxisLimit(value, up, 1.0), limit);
    }

    // Both ends of the middle band belong to it: 4.0 and 6.0 give 1. Values above 6 give 3, and no
    // row expects band 2. NaN compares false with any number, so it must fall through to the last
    // band rather than land in the first.
    void valueBands_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("band");
        QTest::newRow("3.99") << 3.99 << 0;
        QTest::newRow("4.0") << 4.0 << 1;
        QTest::newRow("6.0") << 6.0 << 1;
        QTest::newRow("6.01") << 6.01 << 3;
        QTest::newRow("negative") << -1.0 << 0;
        QTest::newRow("nan") << std::nan("") << 3;
    }
    void valueBands()
    {
        QFETCH(double, value);
        QFETCH(int, band);
        QCOMPARE(valueBandIndex(value), band);
    }

    void waitingProcessesEvents()
    {
        bool fired = false;
        // A timer of 0 ms still needs the event loop to fire, so the flag shows that events are
        // handled during the wait and that it does not merely sleep.
        QTimer::singleShot(0, this, [&] { fired = true; });
        QElapsedTimer timer;
        timer.start();
        QVERIFY(waitProcessingEvents(20));
        QVERIFY(fired);
        QVERIFY(timer.elapsed() > 20);

        bool posted = false;
        QMetaObject::invokeMethod(
                this, [&] { posted = true; }, Qt::QueuedConnection);
        // A wait of 0 still handles events that are already queued, and a negative time is
        // accepted and returns true as well.
        QVERIFY(waitProcessingEvents(0));
        QVERIFY(posted);
        QVERIFY(waitProcessingEvents(-5));

        // The thread sleeps while no event comes: it wakes for the events
        // and the end, not over and over.
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        QVERIFY(dispatcher);
        // The spy is created after the earlier waits, so it counts the wake-ups of the 100 ms wait
        // alone. A loop polling about once a millisecond would reach some 100, far above the bound
        // of 20, which leaves room for a few unrelated events.
        QSignalSpy wakes(dispatcher, &QAbstractEventDispatcher::awake);
        timer.restart();
        QVERIFY(waitProcessingEvents(100));
        QVERIFY(timer.elapsed() > 100);
        QVERIFY2(wakes.count() < 20, qPrintable(QString::number(wakes.count())));
    }

    void pumpingProcessesEvents()
    {
        bool posted = false;
        QMetaObject::invokeMethod(
                this, [&] { posted = true; }, Qt::QueuedConnection);
        // The call is queued and cannot run before this line. One call of the helper has to be
        // enough to deliver it, as nothing here waits or tries again.
        pumpEventsBriefly();
        QVERIFY(posted);
    }
};

VELMORA_TEST_MAIN(TestTextHelpers)
#include "tst_texthelpers.moc"
