/*
 * Checks the two built style sheets first as text, against the colour values in each theme's
 * source file, and then as pixels, by grabbing widgets whose parent carries the sheet. Qt Test
 * calls the _data slot of a test first and runs the test once for each of its rows. The helpers
 * report a file that does not open, or a rule that is not found, as an empty result, so the text
 * checks put lower bounds on what they get. The last three tests compare widgets of equal size
 * that differ in one property, so a differing pixel points to that property.
 */
#include "tests/support/testmain.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

// The two theme style sheets, made at build time from one template and the
// colour set of each theme.
class TestThemeSheets : public QObject
{
    Q_OBJECT

private slots:
    void sheetCarriesItsColours_data();
    void sheetCarriesItsColours();
    void sheetStylesAWidget_data();
    void sheetStylesAWidget();
    void disabledCheckBoxShowsItsState_data();
    void disabledCheckBoxShowsItsState();
    void menuArrowKeepsClearOfTheText_data();
    void menuArrowKeepsClearOfTheText();
    void searchGlassKeepsClearOfTheText_data();
    void searchGlassKeepsClearOfTheText();
};

namespace {

QString sheetOf(const QString &theme)
{
    QFile file(QStringLiteral(":/theme/%1/style.css").arg(theme));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The colour set of a theme as its source file names it: name to value.
QMap<QString, QString> coloursOf(const QString &theme)
{
    QMap<QString, QString> colours;
    // The colours come from the source tree, not from the resources, so the tree must be there
    // when the test runs.
    QFile file(QStringLiteral(VELMORA_SOURCE_DIR "/resources/theme/%1/colors.cmake").arg(theme));
    if (!file.open(QIODevice::ReadOnly))
        return colours;
    // With the multiline option "^" and "$" stand for the ends of each line, so an entry must fill
    // its line: set(text "#112233") gives "text" and "#112233", while an indented line or one with
    // a comment after it is passed over.
    const QRegularExpression entry(QStringLiteral("^set\\((\\w+) \"([^\"]+)\"\\)$"),
                                   QRegularExpression::MultilineOption);
    auto matches = entry.globalMatch(QString::fromUtf8(file.readAll()));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        colours.insert(match.captured(1), match.captured(2));
    }
    return colours;
}

// The declarations of the first rule with exactly this selector.
QString ruleOf(const QString &sheet, const QString &selector)
{
    // The selector is escaped because one such as *[class~="tooltipclass"] is full of pattern
    // signs. It must begin a line and be followed by " {", so "QPushButton" does not find
    // "QPushButton:hover {". Without a match the captured text is empty, and a contains() check on
    // it fails.
    const QRegularExpression rule(QStringLiteral("(?:^|\\n)") + QRegularExpression::escape(selector)
                                  + QStringLiteral(" \\{([^}]*)\\}"));
    return rule.match(sheet).captured(1);
}

void themeRows()
{
    QTest::addColumn<QString>("theme");
    QTest::newRow("dark") << "dark";
    QTest::newRow("light") << "light";
}

} // namespace

void TestThemeSheets::sheetCarriesItsColours_data()
{
    themeRows();
}

void TestThemeSheets::sheetCarriesItsColours()
{
    QFETCH(QString, theme);
    const QString sheet = sheetOf(theme);
    // An empty sheet would pass the checks below that look for something absent, so its size is
    // tested first.
    QVERIFY(sheet.size() > 1000);
    // Nothing of the template is left.
    QVERIFY(!sheet.contains(QLatin1Char('@')));
    QVERIFY(!sheet.contains(QLatin1String("/*{")));
    // Each sheet must take its control images from the folder of its own theme and name nothing
    // from the folder of the other.
    QVERIFY(sheet.contains(QStringLiteral("url(:/theme/%1/controls/").arg(theme)));
    QVERIFY(!sheet.contains(
            QStringLiteral("url(:/theme/%1/").arg(theme == "dark" ? "light" : "dark")));

    const QMap<QString, QString> colours = coloursOf(theme);
    // An unreadable or unmatched colour file gives an empty map, with which the loop below would
    // check nothing and pass.
    QVERIFY(colours.size() >= 12);
    for (auto it = colours.constBegin(); it != colours.constEnd(); ++it)
        QVERIFY2(sheet.contains(it.value()), qPrintable(it.key()));
    const QString button = ruleOf(sheet, QStringLiteral("QPushButton"));
    // The four blanks belong to the check: without them the end of "background-color: ...;" would
    // also count as the text colour.
    QVERIFY2(button.contains(QStringLiteral("    color: %1;").arg(colours.value("text"))),
             qPrintable(button));
    QVERIFY(button.contains(QStringLiteral("background-color: %1;").arg(colours.value("button"))));
    QVERIFY(ruleOf(sheet, QStringLiteral("QToolTip, *[class~=\"tooltipclass\"]"))
                    .contains(QStringLiteral("background-color: %1;")
                                      .arg(colours.value("toolTipBase"))));
    // Only the dark theme draws its own scroll bars and dialog background.
    QCOMPARE(sheet.contains(QLatin1String("QScrollBar:vertical {")), theme == "dark");
    QCOMPARE(sheet.contains(QLatin1String("QDialog {")), theme == "dark");
}

void TestThemeSheets::sheetStylesAWidget_data()
{
    themeRows();
}

void TestThemeSheets::sheetStylesAWidget()
{
    QFETCH(QString, theme);
    // A name missing from the colour file yields an empty string and so an invalid colour, which
    // the next line catches.
    const QColor background(coloursOf(theme).value("button"));
    QVERIFY(background.isValid());
    QWidget host;
    host.setStyleSheet(sheetOf(theme));
    QPushButton button(QStringLiteral("W"), &host);
    button.resize(120, 40);
    const QImage image = button.grab().toImage();
    // The sample lies 6 pixels in from the left at half height, inside the border and well away
    // from the letter centred in the 120 pixels of width.
    QCOMPARE(image.pixelColor(6, image.height() / 2).rgb(), background.rgb());
}

void TestThemeSheets::disabledCheckBoxShowsItsState_data()
{
    themeRows();
}

void TestThemeSheets::disabledCheckBoxShowsItsState()
{
    QFETCH(QString, theme);
    QWidget host;
    host.setStyleSheet(sheetOf(theme));
    QCheckBox unchecked(&host);
    QCheckBox checked(&host);
    checked.setChecked(true);
    QCheckBox enabledUnchecked(&host);
    // Images of different sizes are unequal anyway, so the boxes share one size to make the
    // comparisons below depend on the drawing alone.
    for (QCheckBox *box : {&unchecked, &checked, &enabledUnchecked})
        box->resize(24, 24);
    unchecked.setEnabled(false);
    checked.setEnabled(false);
    // A disabled box that is not ticked is not drawn ticked.
    QVERIFY(unchecked.grab().toImage() != checked.grab().toImage());
    // This pair differs only in being enabled, so a sheet that gives disabled boxes no look of
    // their own fails here.
    QVERIFY(unchecked.grab().toImage() != enabledUnchecked.grab().toImage());
}

void TestThemeSheets::menuArrowKeepsClearOfTheText_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("rightToLeft");
    for (const char *theme : {"light", "dark"}) {
        // Two themes in two directions make four rows, named like "light, left to right".
        QTest::addRow("%s, left to right", theme) << QString::fromLatin1(theme) << false;
        QTest::addRow("%s, right to left", theme) << QString::fromLatin1(theme) << true;
    }
}

void TestThemeSheets::menuArrowKeepsClearOfTheText()
{
    // A button that opens its menu at once (the date and filter choosers)
    // draws the menu arrow at its end; the text, at its hinted width, stays
    // off the columns of the arrow, on whichever side the language puts it.
    QFETCH(QString, theme);
    QFETCH(bool, rightToLeft);
    QWidget host;
    host.setStyleSheet(sheetOf(theme));
    host.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QMenu menu;
    QToolButton bare(&host);
    QToolButton labelled(&host);
    for (QToolButton *button : {&bare, &labelled}) {
        // A tool button does not take ownership of its menu, so both can share the one on the
        // stack.
        button->setMenu(&menu);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    labelled.setText(QStringLiteral("WWWW"));
    host.show();
    // The hint of the labelled button sizes both: it is the width the text asks for, and equal
    // sizes let pixels be compared by position.
    const QSize size = labelled.sizeHint();
    bare.resize(size);
    labelled.resize(size);
    const QImage arrow = bare.grab().toImage();
    const QImage drawn = labelled.grab().toImage();
    QCOMPARE(drawn.size(), arrow.size());
    // The middle of the button without text stands for its plain face; this holds as long as the
    // arrow is drawn at an end.
    const QRgb face = arrow.pixel(arrow.width() / 2, arrow.height() / 2);
    int arrowColumns = 0;
    // Three pixels at each edge are left out, or the border would make every column look like part
    // of the arrow. A column counts as soon as one of its pixels differs from the face.
    for (int x = 3; x < arrow.width() - 3; ++x) {
        bool isArrow = false;
        for (int y = 3; y < arrow.height() - 3 && !isArrow; ++y)
            isArrow = arrow.pixel(x, y) != face;
        if (!isArrow)
            continue;
        ++arrowColumns;
        for (int y = 0; y < arrow.height(); ++y)
            QVERIFY2(drawn.pixel(x, y) == arrow.pixel(x, y),
                     qPrintable(QStringLiteral("text over the arrow at %1,%2").arg(x).arg(y)));
    }
    // With no arrow drawn, no column would have been compared and the test would pass without
    // checking anything.
    QVERIFY(arrowColumns > 0);
}

void TestThemeSheets::searchGlassKeepsClearOfTheText_data()
{
    // The search field test shares these rows, so a change to them changes both tests.
    menuArrowKeepsClearOfTheText_data();
}

void TestThemeSheets::searchGlassKeepsClearOfTheText()
{
    // A search field draws its glass at the end of the field; the hint text
    // of the empty field stays off the glass's columns in either direction.
    QFETCH(QString, theme);
    QFETCH(bool, rightToLeft);
    QWidget host;
    host.setStyleSheet(sheetOf(theme));
    host.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QLineEdit bare(&host);
    QLineEdit filled(&host);
    for (QLineEdit *edit : {&bare, &filled}) {
        // Sheet selectors can match this property. It is set before the host is shown, because Qt
        // does not restyle a widget by itself when a property changes later.
        edit->setProperty("class", QStringLiteral("searchedit"));
        edit->resize(160, 28);
    }
    // Both fields stay empty, so only this one draws a hint and the other shows the bare field.
    filled.setPlaceholderText(QStringLiteral("WWWWWWWWWWW"));
    host.show();
    const QImage glass = bare.grab().toImage();
    const QImage drawn = filled.grab().toImage();
    const QRgb face = glass.pixel(glass.width() / 2, glass.height() / 2);
    int glassColumns = 0;
    for (int x = 3; x < glass.width() - 3; ++x) {
        bool isGlass = false;
        for (int y = 3; y < glass.height() - 3 && !isGlass; ++y)
            isGlass = glass.pixel(x, y) != face;
        if (!isGlass)
            continue;
        // At a width of 160 the middle is 80: left to right the glass may take columns 80 to 156,
        // right to left columns 3 to 79.
        ++glassColumns;
        // The glass is at the end where the text does not start.
        QVERIFY2(rightToLeft ? x < glass.width() / 2 : x >= glass.width() / 2,
                 qPrintable(QString::number(x)));
        for (int y = 3; y < glass.height() - 3; ++y)
            QVERIFY2(drawn.pixel(x, y) == glass.pixel(x, y),
                     qPrintable(QStringLiteral("text over the glass at %1,%2").arg(x).arg(y)));
    }
    // As with the arrow, a glass that is not drawn at all must fail.
    QVERIFY(glassColumns > 0);
}

VELMORA_TEST_MAIN(TestThemeSheets)
#include "tst_themesheets.moc"
