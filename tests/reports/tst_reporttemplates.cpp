/*
 * Tests the HTML report templates in the Qt resources for markup, choice of language variant and
 * legibility of colours. The data functions turn template files or language codes into rows, and
 * the test functions then check one row at a time. Template text is read through templateFileText,
 * while templateMarkup and templateFrame reduce it to token lists that can be compared entry by
 * entry. The markup test takes its rows from the files it finds, so a variant that is absent shows
 * up only in the test that asks the reports for their templates.
 */
#include "tests/support/cataloguelanguage.h"
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "reports/energycomparereport.h"
#include "reports/energyfullreport.h"
#include "reports/tzcomparereport.h"
#include "reports/tzfullreport.h"
#include "reports/tzreport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>

// The language variants of the report templates: each keeps the markup of the
// English template, and each language's catalogue leads its reports to its own
// variant.

namespace {

// The closing slash is needed because file names are appended to this directly.
const QString templateFolder = QStringLiteral(":/reports/reports/");

// The languages of the catalogues.
const QStringList catalogueLanguages{"ar", "bs", "cn", "cs", "de", "el", "es", "fr", "hu", "it",
                                     "jp", "ko", "nl", "pt", "ro", "ru", "se", "sl", "sr", "tw"};

// Searched for and removed as literal text, so attribute order, quotes and single blanks must
// match the variants exactly.
const QString aboutDevicePicture = QStringLiteral(
        "<img src=\":/reports/reports/images/device.png\" width=\"100\" height=\"84\" "
        "align=\"right\" border=\"0\" />");

// A file that can't be opened and an empty file both give an empty string, so the tests that
// compare texts check for emptiness first.
QString templateFileText(const QString &name)
{
    QFile file(templateFolder + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The markup of a template without its prose: every tag with its attributes,
// every comment marker and every "[%NAME%]" value, in order.
QStringList templateMarkup(const QString &text)
{
    // The comment alternative stands first: the tag alternative would also match "<!-- a > b -->",
    // but only as far as the first ">". The dot option lets a comment run over several lines.
    static const QRegularExpression token(QStringLiteral("<!--.*?-->|<[^>]+>|\\[%\\w+%\\]"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression space(QStringLiteral("\\s+"));
    QStringList tokens;
    QRegularExpressionMatchIterator it = token.globalMatch(text);
    // Runs of white space inside a token become one blank, so a tag wrapped over two lines in one
    // file still equals the same tag on one line in the other.
    while (it.hasNext())
        tokens.append(it.next().captured(0).replace(space, QStringLiteral(" ")));
    return tokens;
}

// The frame of a template: its style sheet, comment markers, "[%NAME%]" values,
// pictures and the tags with a style class (headings, emphasised lines).
QStringList templateFrame(const QString &text)
{
    QStringList frame;
    const int styleBegin = text.indexOf(QLatin1String("<style"));
    const int styleEnd = text.indexOf(QLatin1String("</style>"));
    // The style sheet goes in as a single entry with its white space untouched, so even a changed
    // indentation there counts as a difference.
    if (styleBegin >= 0 && styleEnd > styleBegin)
        frame.append(text.mid(styleBegin, styleEnd - styleBegin));
    // Tokens that don't begin with "<" are the "[%NAME%]" values. Plain tags such as "<p>" or
    // "</td>" drop out, which leaves the prose free to be laid out differently.
    for (const QString &token : templateMarkup(text))
        if (!token.startsWith(QLatin1Char('<')) || token.startsWith(QLatin1String("<!--"))
            || token.startsWith(QLatin1String("<img ")) || token.contains(QLatin1String("class=")))
            frame.append(token);
    return frame;
}

// Works on a copy because replace() changes the string in place: "energy_full.html" with "de"
// gives "energy_full_de.html".
QString variantName(const QString &englishName, const QString &code)
{
    QString name = englishName;
    return name.replace(QLatin1String(".html"), QLatin1Char('_') + code + QLatin1String(".html"));
}

} // namespace

// Qt Test pairs the slots by name: it runs the one ending in "_data" first and then its namesake
// once for each row, so both must be renamed together.
class TestReportTemplates : public QObject
{
    Q_OBJECT

private slots:
    void variantKeepsTheMarkup_data();
    void variantKeepsTheMarkup();
    void reportsReadTheirLanguagesVariant_data();
    void reportsReadTheirLanguagesVariant();
    void textColoursReadableOnPaper_data();
    void textColoursReadableOnPaper();
};

void TestReportTemplates::variantKeepsTheMarkup_data()
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("variant");

    // The first group is the English base name and the second the language code. The anchors keep
    // "tz_energy_full_de.html" from matching as "energy_full", and the English files themselves
    // don't match as they have no code.
    static const QRegularExpression variantFile(
            QStringLiteral("^(energy_full|energy_compare|tz_energy_full)_([a-z]{2})\\.html$"));
    const QStringList names = QDir(templateFolder).entryList(QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = variantFile.match(name);
        if (!match.hasMatch())
            continue;
        // For example, "energy_compare_fr.html" gives the row "energy_compare.html" and
        // "energy_compare_fr.html".
        QTest::newRow(qPrintable(name)) << match.captured(1) + QStringLiteral(".html") << name;
    }
}

void TestReportTemplates::variantKeepsTheMarkup()
{
    QFETCH(QString, english);
    QFETCH(QString, variant);

    const QString englishText = templateFileText(english);
    QString variantText = templateFileText(variant);
    // Without these two checks, a pair of unreadable files would give two equal, empty token lists
    // and pass.
    QVERIFY(!englishText.isEmpty());
    QVERIFY(!variantText.isEmpty());

    if (english == QLatin1String("energy_compare.html")) {
        // Every translated comparison report shows the device in its
        // introduction, once.
        const int begin = variantText.indexOf(QLatin1String("<!--module_about-->"));
        // A missing end marker gives -1, which no picture position can be below, so the check that
        // follows fails then as well.
        const int end = variantText.indexOf(QLatin1String("<!--module_about_end-->"));
        const int picture = variantText.indexOf(aboutDevicePicture);
        QVERIFY2(begin >= 0 && picture > begin && picture < end, "no device picture in about");
        QCOMPARE(variantText.count(aboutDevicePicture), 1);
        QCOMPARE(englishText.count(aboutDevicePicture), 0);
        // The English template has no such picture, so leaving it in would shift every later token
        // by one in the comparison below.
        variantText.remove(aboutDevicePicture);
    }

    // The partner report's variants explain the energy centres in prose of
    // their own where the English template has a table of captions; the
    // others keep every tag.
    const bool partner = english == QLatin1String("tz_energy_full.html");
    const QStringList expected = partner ? templateFrame(englishText) : templateMarkup(englishText);
    const QStringList found = partner ? templateFrame(variantText) : templateMarkup(variantText);
    // Walks only the part both lists have, so that the first differing token is named in the
    // message. Surplus or lacking tokens at the end are left to the size comparison after the
    // loop.
    for (int i = 0; i < qMin(expected.size(), found.size()); ++i)
        QVERIFY2(expected.at(i) == found.at(i),
                 qPrintable(QStringLiteral("markup %1: the English template has %2, this one %3")
                                    .arg(i)
                                    .arg(expected.at(i), found.at(i))));
    QCOMPARE(found.size(), expected.size());

    // No value name was broken by the translation ("[%NAME" without its end).
    static const QRegularExpression broken(QStringLiteral("\\[%(?!\\w+%\\])"));
    // Matches "[%" unless word characters and "%]" follow, so "[%NAME]" is found. The token
    // pattern passes over such a remnant, so the comparison above can't name it.
    QVERIFY(!broken.match(variantText).hasMatch());
    // The prose is translated, not copied.
    QVERIFY(!variantText.contains(QLatin1String("In case of health concerns")));
}

void TestReportTemplates::reportsReadTheirLanguagesVariant_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : catalogueLanguages)
        QTest::newRow(qPrintable(code)) << code;
}

void TestReportTemplates::reportsReadTheirLanguagesVariant()
{
    QFETCH(QString, code);
    // A named local lives until the end of the test, so it outlasts the reports, which are created
    // after it and destroyed before it.
    const TestSupport::CatalogueLanguage translator(code);
    QVERIFY(translator.isInstalled());

    // For the partner report only these two languages expect a variant; with "fr" the expected
    // file is the English "tz_energy_full.html". A variant for a further language has to be added
    // here too.
    const bool partnerVariant = code == QLatin1String("de") || code == QLatin1String("es");
    const struct
    {
        std::unique_ptr<Report> report;
        QString english;
        bool hasVariant;
    } reports[] = {
            {std::make_unique<EnergyFullReport>(false, true, true, true, true), "energy_full.html",
             true},
            {std::make_unique<EnergyCompareReport>(false, true, true, true, true),
             "energy_compare.html", true},
            {std::make_unique<TzFullReport>(), "tz_energy_full.html", partnerVariant},
            {std::make_unique<TZReport>(), "tz_report.html", false},
            {std::make_unique<TzCompareReport>(), "tz_compare.html", false},
    };
    // Taken by reference because the entries own their reports through unique_ptr and can't be
    // copied.
    for (const auto &entry : reports) {
        const QString expected
                = entry.hasVariant ? variantName(entry.english, code) : entry.english;
        const QString text = templateFileText(expected);
        // Checked before the comparison, since a missing file reads as empty text and would equal
        // a report that returned nothing.
        QVERIFY2(!text.isEmpty(),
                 qPrintable(expected + QStringLiteral(" is not in the resources")));
        QVERIFY2(entry.report->templateText() == text,
                 qPrintable(QStringLiteral("the report of %1 does not read %2")
                                    .arg(entry.english, expected)));
    }
}

// A colour as the templates write it: a name, #rrggbb or rgb(r, g, b).
QColor templateColour(const QString &text)
{
    static const QRegularExpression rgb(
            QStringLiteral("rgb\\(\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)\\s*\\)"));
    const QRegularExpressionMatch match = rgb.match(text);
    if (match.hasMatch())
        return QColor(match.captured(1).toInt(), match.captured(2).toInt(),
                      match.captured(3).toInt());
    // The captured values may carry blanks or a line break at their end, which QColor would not
    // accept. An unknown name gives an invalid colour, which the test rejects.
    return QColor(text.trimmed());
}

void TestReportTemplates::textColoursReadableOnPaper_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    // Group 1 is the selector and group 2 the value. The lookbehind skips "background-color": "td
    // {background-color: #eee; color: #333}" gives "#333". Each rule yields at most its first text
    // colour, as the search resumes inside the rule and needs a new opening brace.
    static const QRegularExpression cssColour(
            QStringLiteral("([^{}]+)\\{[^}]*?(?<![-\\w])color:\\s*([^;}]+)"));
    static const QRegularExpression styled(QStringLiteral("<(\\w+)[^>]*style=\"([^\"]*)\""));
    static const QRegularExpression inlineColour(QStringLiteral("(?<![-\\w])color:\\s*([^;]+)"));
    static const QRegularExpression inlineBackground(
            QStringLiteral("background-color:\\s*([^;]+)"));
    static const QRegularExpression font(QStringLiteral("<font[^>]*\\bcolor=\"([^\"]+)\""));
    const QStringList names = QDir(templateFolder).entryList({QStringLiteral("*.html")});
    // Guards against a listing that comes back empty or short, which would leave few colours or
    // none to check.
    QVERIFY(names.size() > 40);
    for (const QString &name : names) {
        const QString text = templateFileText(name);
        // The style sheet's text colours stand on the white page.
        const int styleBegin = text.indexOf(QLatin1String("<style"));
        const int styleEnd = text.indexOf(QLatin1String("</style>"));
        if (styleBegin >= 0 && styleEnd > styleBegin) {
            auto rules = cssColour.globalMatch(text.mid(styleBegin, styleEnd - styleBegin));
            while (rules.hasNext()) {
                const QRegularExpressionMatch rule = rules.next();
                QTest::addRow("%s: %s", qPrintable(name), qPrintable(rule.captured(1).simplified()))
                        << templateColour(rule.captured(2)) << QColor(Qt::white);
            }
        }
        // Inline colours on their element's background, or on white.
        auto elements = styled.globalMatch(text);
        while (elements.hasNext()) {
            const QRegularExpressionMatch element = elements.next();
            const QRegularExpressionMatch colour = inlineColour.match(element.captured(2));
            if (!colour.hasMatch())
                continue;
            const QRegularExpressionMatch background = inlineBackground.match(element.captured(2));
            // The style text is passed as an argument and not as the format, so a percent sign in
            // it, as in "width: 100%", does no harm.
            QTest::addRow("%s: %s %s", qPrintable(name), qPrintable(element.captured(1)),
                          qPrintable(element.captured(2)))
                    << templateColour(colour.captured(1))
                    << (background.hasMatch() ? templateColour(background.captured(1))
                                              : QColor(Qt::white));
        }
        auto fonts = font.globalMatch(text);
        while (fonts.hasNext()) {
            const QRegularExpressionMatch element = fonts.next();
            QTest::addRow("%s: font %s", qPrintable(name), qPrintable(element.captured(1)))
                    << templateColour(element.captured(1)) << QColor(Qt::white);
        }
    }
}

// The coloured texts the templates write themselves (headings, names,
// chakra names on their colours) stand out 4.5 : 1 on paper.
void TestReportTemplates::textColoursReadableOnPaper()
{
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    // Fails on a colour templateColour could not read, before a ratio is worked out from it.
    QVERIFY(text.isValid() && background.isValid());
    const double ratio = TestSupport::Contrast::ratio(text, background);
    QVERIFY2(ratio >= TestSupport::Contrast::text, qPrintable(QString::number(ratio, 'f', 2)));
}

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
VELMORA_TEST_MAIN(TestReportTemplates)
#include "tst_reporttemplates.moc"
