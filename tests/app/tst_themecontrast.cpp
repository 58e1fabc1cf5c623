#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "app/thememanager.h"

#include <QFile>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QVBoxLayout>

// Every text colour of the two themes against what it stands on: each rule
// of the made style sheets that sets a text or a background colour, with the
// text colour and the background it ends up with (from the rule itself, the
// same selector without its state, the plain widget class, the page), and
// the palette's own pairs. Text needs 4.5 : 1; a disabled text must stand out
// less than the same text enabled, so that the control does not look usable.
class TestThemeContrast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void textRolesStandOut_data();
    void textRolesStandOut();
    void disabledTextsLookDisabled_data();
    void disabledTextsLookDisabled();
    void paletteRolesStandOut_data();
    void paletteRolesStandOut();
    void loginButtonLooksDisabledWhenDisabled_data();
    void loginButtonLooksDisabledWhenDisabled();
};

namespace {

using ThemeRule = QMap<QString, QString>;

QString themeContrastSheet(const QString &theme)
{
    QFile file(QStringLiteral(":/theme/%1/style.css").arg(theme));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Selector (one of a comma list) to its declarations, later rules adding to
// earlier ones as the cascade does for the same selector.
QMap<QString, ThemeRule> themeContrastRules(const QString &theme)
{
    QString sheet = themeContrastSheet(theme);
    sheet.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"),
                                    QRegularExpression::DotMatchesEverythingOption));
    QMap<QString, ThemeRule> rules;
    const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^}]*)\\}"));
    auto matches = rule.globalMatch(sheet);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        ThemeRule declarations;
        for (const QString &line : match.captured(2).split(QLatin1Char(';'))) {
            const int colon = line.indexOf(QLatin1Char(':'));
            if (colon < 0)
                continue;
            declarations.insert(line.left(colon).trimmed().toLower(),
                                line.mid(colon + 1).trimmed());
        }
        // Commas inside a gradient's brackets do not separate selectors:
        // selectors hold no brackets.
        for (QString selector : match.captured(1).split(QLatin1Char(','))) {
            selector = selector.simplified();
            if (selector.isEmpty())
                continue;
            ThemeRule &target = rules[selector];
            for (auto it = declarations.constBegin(); it != declarations.constEnd(); ++it)
                target.insert(it.key(), it.value());
        }
    }
    return rules;
}

// The colours a value stands for, laid over `beneath` where translucent; a
// gradient stands for each of its stops. Empty for "transparent" or none.
QList<QColor> themeContrastColours(const QString &value, const QColor &beneath)
{
    QList<QColor> colours;
    const QRegularExpression function(QStringLiteral("rgba?\\(([^)]*)\\)"));
    const QRegularExpression hex(QStringLiteral("#[0-9a-fA-F]{3,6}\\b"));
    const QString text = value.trimmed();
    if (text.isEmpty() || text == QLatin1String("transparent") || text == QLatin1String("none"))
        return colours;
    if (text.startsWith(QLatin1String("qlineargradient"))) {
        auto stops = hex.globalMatch(text);
        while (stops.hasNext())
            colours << QColor(stops.next().captured(0));
        return colours;
    }
    const QRegularExpressionMatch call = function.match(text);
    if (call.hasMatch()) {
        const QStringList parts = call.captured(1).split(QLatin1Char(','));
        if (parts.size() < 3)
            return colours;
        const QColor opaque(parts.at(0).trimmed().toInt(), parts.at(1).trimmed().toInt(),
                            parts.at(2).trimmed().toInt());
        if (parts.size() == 3) {
            colours << opaque;
        } else {
            const double a = parts.at(3).trimmed().toDouble();
            colours << QColor::fromRgbF(opaque.redF() * a + beneath.redF() * (1 - a),
                                        opaque.greenF() * a + beneath.greenF() * (1 - a),
                                        opaque.blueF() * a + beneath.blueF() * (1 - a));
        }
        return colours;
    }
    const QColor named(text.split(QLatin1Char(' ')).first());
    if (named.isValid())
        colours << named;
    return colours;
}

QColor themeContrastPaletteColour(const QString &theme, const QString &role,
                                  const QString &group = QStringLiteral("all"))
{
    QSettings palette(QStringLiteral(":/theme/%1/palette.ini").arg(theme), QSettings::IniFormat);
    return QColor(palette.value(group + QLatin1Char('/') + role).toString());
}

// What a widget without a background of its own stands on: the window, or a
// panel, list or edit field of the base colour.
QList<QColor> themeContrastPages(const QString &theme)
{
    return {themeContrastPaletteColour(theme, QStringLiteral("Window")),
            themeContrastPaletteColour(theme, QStringLiteral("Base"))};
}

// The selector without its pseudo-states; the plain class of its last part.
QString themeContrastWithoutStates(const QString &selector)
{
    QString result = selector;
    result.remove(QRegularExpression(QStringLiteral(":(?!:)[A-Za-z!-]+")));
    return result.trimmed();
}

QString themeContrastPlainClass(const QString &selector)
{
    const QString last = selector.split(QLatin1Char(' ')).last();
    const int cut = last.indexOf(QRegularExpression(QStringLiteral("[\\[:#]")));
    return cut < 0 ? last : last.left(cut);
}

QString themeContrastStates(const QString &selector)
{
    const QRegularExpressionMatch states
            = QRegularExpression(QStringLiteral("((?::(?!:)[A-Za-z!-]+)+)$")).match(selector);
    return states.hasMatch() ? states.captured(1) : QString();
}

// A property as the rule ends up with it: the rule, the same selector
// without states, the plain class with the same states, the plain class.
QString themeContrastLookUp(const QMap<QString, ThemeRule> &rules, const QString &selector,
                            const QString &property)
{
    const QString base = themeContrastWithoutStates(selector);
    const QString plain = themeContrastPlainClass(selector);
    const QString states = themeContrastStates(selector);
    for (const QString &candidate : {selector, base, plain + states, plain}) {
        const ThemeRule rule = rules.value(candidate);
        if (rule.contains(property))
            return rule.value(property);
        if (property == QLatin1String("background-color") && rule.contains("background"))
            return rule.value("background");
    }
    return QString();
}

// Selectors whose text is not drawn on the page or on a background of the
// sheet, with the reason.
QString themeContrastNotOnThePage(const QString &selector)
{
    if (selector.contains(QLatin1String("btn-danger-std"))
        || selector.contains(QLatin1String("btn-info-std")))
        return QStringLiteral("the info buttons of the views show an icon, no text");
    if (selector.contains(QLatin1String("text-bright")))
        return QStringLiteral("white text on the coloured message overlays and picture captions");
    if (selector.contains(QLatin1String("pagestexteditor")))
        return QStringLiteral("black text on the white page of the document editor");
    return QString();
}

// Sub-controls whose colours are no text: indicators, arrows, handles.
bool themeContrastIsSubControl(const QString &selector)
{
    const int at = selector.indexOf(QLatin1String("::"));
    if (at < 0)
        return false;
    const QString name = selector.mid(at + 2).section(QLatin1Char(':'), 0, 0);
    return name != QLatin1String("section") && name != QLatin1String("tab")
           && name != QLatin1String("item");
}

struct ThemeContrastPair
{
    QString selector;
    QColor text;
    QColor background;
};

void themeContrastAdd(QList<ThemeContrastPair> &pairs, const ThemeContrastPair &pair)
{
    for (const ThemeContrastPair &known : qAsConst(pairs))
        if (known.selector == pair.selector && known.text == pair.text
            && known.background == pair.background)
            return;
    pairs.append(pair);
}

// Every text-on-background pair of a theme's sheet.
QList<ThemeContrastPair> themeContrastPairs(const QString &theme)
{
    const QMap<QString, ThemeRule> rules = themeContrastRules(theme);
    const QList<QColor> pages = themeContrastPages(theme);
    const QColor paletteText = themeContrastPaletteColour(theme, QStringLiteral("WindowText"));
    QList<ThemeContrastPair> pairs;
    for (auto it = rules.constBegin(); it != rules.constEnd(); ++it) {
        const QString &selector = it.key();
        const ThemeRule &own = it.value();
        if (themeContrastIsSubControl(selector) || !themeContrastNotOnThePage(selector).isEmpty())
            continue;
        if (!own.contains("color") && !own.contains("background-color")
            && !own.contains("background") && !own.contains("selection-color")
            && !own.contains("alternate-background-color"))
            continue;
        const QString textValue = themeContrastLookUp(rules, selector, "color");
        const QString backgroundValue = themeContrastLookUp(rules, selector, "background-color");
        for (const QColor &page : pages) {
            const QList<QColor> texts = themeContrastColours(textValue, page);
            const QColor text = texts.isEmpty() ? paletteText : texts.first();
            QList<QColor> backgrounds = themeContrastColours(backgroundValue, page);
            if (backgrounds.isEmpty())
                backgrounds << page;
            for (const QColor &background : qAsConst(backgrounds))
                themeContrastAdd(pairs, {selector, text, background});
            // Selected text in edit fields and tables; alternate table rows.
            const QList<QColor> selected = themeContrastColours(own.value("selection-color"), page);
            const QList<QColor> selection
                    = themeContrastColours(own.value("selection-background-color"), page);
            if (!selected.isEmpty() && !selection.isEmpty())
                themeContrastAdd(pairs, {selector + QStringLiteral(" (selected)"), selected.first(),
                                         selection.first()});
            const QList<QColor> alternate
                    = themeContrastColours(own.value("alternate-background-color"), page);
            if (!alternate.isEmpty())
                themeContrastAdd(pairs, {selector + QStringLiteral(" (alternate row)"), text,
                                         alternate.first()});
        }
    }
    return pairs;
}

// The light theme keeps the program's accent colours as its design has them,
// although their pairs stay below 4.5 : 1 there: the blue headings, selected
// tabs and selection, the success and danger texts on white, and white on
// the lighter accent buttons (and on the primary button's hover shade). The
// dark theme mends each of them.
bool themeContrastKeptInLight(const QColor &text, const QColor &background)
{
    static const QList<QRgb> accents{0x0397d6, 0x428bca, 0x65b688, 0x7cc59c, 0xe48561, 0xea9b7c,
                                     0xd65c4f, 0xde7a6f, 0x50abc2, 0x6dbbcf, 0x667b89};
    return accents.contains(text.rgb() & 0xffffff) || accents.contains(background.rgb() & 0xffffff);
}

} // namespace

void TestThemeContrast::initTestCase()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    ThemeManager::instance()->setAuto(false);
}

void TestThemeContrast::cleanupTestCase()
{
    ThemeManager::instance()->setDark(false);
}

void TestThemeContrast::textRolesStandOut_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    for (const QString &theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        const QList<ThemeContrastPair> pairs = themeContrastPairs(theme);
        QVERIFY(pairs.size() > 40);
        for (const ThemeContrastPair &pair : pairs) {
            if (pair.selector.contains(QLatin1String(":disabled")))
                continue;
            QTest::addRow("%s: %s, %s on %s", qPrintable(theme), qPrintable(pair.selector),
                          qPrintable(pair.text.name()), qPrintable(pair.background.name()))
                    << theme << pair.text << pair.background;
        }
    }
}

void TestThemeContrast::textRolesStandOut()
{
    QFETCH(QString, theme);
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    const double ratio = TestSupport::Contrast::ratio(text, background);
    if (theme == QLatin1String("light") && themeContrastKeptInLight(text, background))
        QEXPECT_FAIL("", "the light theme keeps the program's accent colours", Continue);
    QVERIFY2(ratio >= TestSupport::Contrast::text, qPrintable(QString::number(ratio, 'f', 2)));
}

void TestThemeContrast::disabledTextsLookDisabled_data()
{
    QTest::addColumn<QColor>("enabledText");
    QTest::addColumn<QColor>("enabledBackground");
    QTest::addColumn<QColor>("disabledText");
    QTest::addColumn<QColor>("disabledBackground");
    for (const QString &theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        const QList<ThemeContrastPair> pairs = themeContrastPairs(theme);
        for (const ThemeContrastPair &pair : pairs) {
            if (!pair.selector.endsWith(QLatin1String(":disabled")))
                continue;
            // The same control enabled, on the same page.
            const QString enabled = pair.selector.left(pair.selector.size() - 9);
            for (const ThemeContrastPair &other : pairs) {
                if (other.selector != enabled)
                    continue;
                QTest::addRow("%s: %s on %s", qPrintable(theme), qPrintable(pair.selector),
                              qPrintable(other.background.name()))
                        << other.text << other.background << pair.text << pair.background;
            }
        }
    }
}

void TestThemeContrast::disabledTextsLookDisabled()
{
    QFETCH(QColor, enabledText);
    QFETCH(QColor, enabledBackground);
    QFETCH(QColor, disabledText);
    QFETCH(QColor, disabledBackground);
    using TestSupport::Contrast::ratio;
    const double enabled = ratio(enabledText, enabledBackground);
    const double disabled = ratio(disabledText, disabledBackground);
    QVERIFY2(disabled <= 0.75 * enabled,
             qPrintable(QStringLiteral("enabled %1, disabled %2").arg(enabled).arg(disabled)));
}

void TestThemeContrast::paletteRolesStandOut_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("background");
    for (const QString &theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        for (const auto &pair : QList<QPair<QString, QString>>{{"WindowText", "Window"},
                                                               {"Text", "Base"},
                                                               {"Text", "AlternateBase"},
                                                               {"ButtonText", "Button"},
                                                               {"HighlightedText", "Highlight"},
                                                               {"Link", "Base"},
                                                               {"PlaceholderText", "Base"}})
            QTest::addRow("%s: %s on %s", qPrintable(theme), qPrintable(pair.first),
                          qPrintable(pair.second))
                    << theme << pair.first << pair.second;
    }
}

void TestThemeContrast::paletteRolesStandOut()
{
    QFETCH(QString, theme);
    QFETCH(QString, text);
    QFETCH(QString, background);
    const QColor ink = themeContrastPaletteColour(theme, text);
    const QColor paper = themeContrastPaletteColour(theme, background);
    QVERIFY(ink.isValid() && paper.isValid());
    const double ratio = TestSupport::Contrast::ratio(ink, paper);
    // The light palette keeps its selection, link and placeholder colours.
    if (theme == QLatin1String("light")
        && (text == QLatin1String("HighlightedText") || text == QLatin1String("Link")
            || text == QLatin1String("PlaceholderText")))
        QEXPECT_FAIL("", "the light palette keeps the program's colours", Continue);
    QVERIFY2(ratio >= TestSupport::Contrast::text, qPrintable(QString::number(ratio, 'f', 2)));
}

void TestThemeContrast::loginButtonLooksDisabledWhenDisabled_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The sign-in form's large info button, drawn: enabled its text stands out
// (in the dark theme 4.5 : 1; the light theme keeps white on the info
// colour), disabled clearly less.
void TestThemeContrast::loginButtonLooksDisabledWhenDisabled()
{
    QFETCH(bool, dark);
    using namespace TestSupport::Contrast;
    ThemeManager::instance()->setDark(dark);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *button = new QPushButton(QStringLiteral("Login"), &window);
    button->setProperty("class", QStringLiteral("btn-info btn_big"));
    layout->addWidget(button);
    window.resize(300, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPair<Reading, Reading> readings = enabledAndDisabled(button);
    QVERIFY(readings.first.pixels > 20 && readings.second.pixels > 20);
    if (dark)
        QVERIFY2(readings.first.ratio >= text, qPrintable(readings.first.describe()));
    QVERIFY2(readings.second.ratio <= 0.75 * readings.first.ratio,
             qPrintable(readings.first.describe() + QStringLiteral(" enabled, ")
                        + readings.second.describe() + QStringLiteral(" disabled")));
}

VELMORA_TEST_MAIN(TestThemeContrast)
#include "tst_themecontrast.moc"
