/*
 * Checks the functions that shift a text colour until it can be read on its background, first for
 * single colours and then inside HTML. Colours that already read must come back unchanged; the
 * others must reach the wanted contrast with little to spare. For HTML, readableColoursIn pulls
 * the text colours out of the result, and each is paired by position with a background listed in
 * the data row. A final comparison makes sure that the markup around the colours is left alone.
 */
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "widgets/readablecolors.h"

#include <QRegularExpression>

namespace {

// The colours of the color attributes and color properties of a fragment,
// in order.
QList<QColor> readableColoursIn(const QString &html)
{
    QList<QColor> colours;
    // The word boundary keeps bgcolor attributes out, and the look-behind does the same for
    // background-color, since those are backgrounds and not text. The one capture is either a
    // six-digit value or a colour name, and QColor reads both.
    static const QRegularExpression colour(
            QStringLiteral("(?:\\bcolor=\"|(?<![-\\w])color:\\s*)(#[0-9a-fA-F]{6}|[a-z]+)"));
    auto matches = colour.globalMatch(html);
    while (matches.hasNext())
        colours << QColor(matches.next().captured(1));
    return colours;
}

} // namespace

// Text colours made readable on what they stand on, checked with the tests'
// own measure.
class TestReadableColors : public QObject
{
    Q_OBJECT

private slots:
    void coloursThatReadStay_data();
    void coloursThatReadStay();
    void coloursMovedJustFarEnough_data();
    void coloursMovedJustFarEnough();
    void htmlTextColoursOnTheirBackgrounds_data();
    void htmlTextColoursOnTheirBackgrounds();
    void htmlWithoutFaultsStaysTheSame();
};

void TestReadableColors::coloursThatReadStay_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("background");
    QTest::newRow("grey on white") << QColor(0x555555) << QColor(Qt::white);
    QTest::newRow("light text on dark") << QColor(0xEBEBEB) << QColor(0x1E1E1E);
    QTest::newRow("blue on dark") << QColor(0x0096D6) << QColor(0x1E1E1E);
}

void TestReadableColors::coloursThatReadStay()
{
    QFETCH(QColor, colour);
    QFETCH(QColor, background);
    QCOMPARE(readableColor(colour, background), colour);
    // The two functions take their arguments in opposite order: textColorOn wants the background
    // first.
    QCOMPARE(textColorOn(background, colour), colour);
}

void TestReadableColors::coloursMovedJustFarEnough_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("minimum");
    QTest::newRow("yellow on white") << QColor(0xFFF353) << QColor(Qt::white) << 4.5;
    QTest::newRow("pink on white") << QColor(0xE6859F) << QColor(Qt::white) << 4.5;
    QTest::newRow("purple on dark") << QColor(0x660099) << QColor(0x1E1E1E) << 4.5;
    // This row asks for a lower minimum than the others, which shows that the third argument is
    // respected.
    QTest::newRow("purple line on dark") << QColor(0x46166B) << QColor(0x1E1E1E) << 3.0;
    QTest::newRow("blue on white") << QColor(0x0096D6) << QColor(Qt::white) << 4.5;
}

// A colour that does not read is moved in lightness only (its hue stays),
// away from the background, until it reaches the minimum and hardly beyond.
void TestReadableColors::coloursMovedJustFarEnough()
{
    QFETCH(QColor, colour);
    QFETCH(QColor, background);
    QFETCH(double, minimum);
    using TestSupport::Contrast::ratio;
    // Makes sure that the row starts with a colour that fails; otherwise an unchanged colour could
    // pass.
    QVERIFY(ratio(colour, background) < minimum);
    const QColor readable = readableColor(colour, background, minimum);
    QVERIFY2(ratio(readable, background) >= minimum, qPrintable(readable.name()));
    // Limits the overshoot: for a minimum of 4.5 the result has to lie from 4.5 to just under 5.0.
    // Plain black or white would reach the minimum too, but go too far.
    QVERIFY2(ratio(readable, background) < minimum + 0.5, qPrintable(readable.name()));
    // Channels are whole numbers, so a change of lightness can turn the hue slightly; 3 degrees
    // are allowed for that.
    QVERIFY2(qAbs(readable.hslHue() - colour.hslHue()) <= 3, qPrintable(readable.name()));
    // On a dark background the colour must have become lighter, on a light one it must not have.
    const bool dark = background.lightness() < 128;
    QCOMPARE(readable.lightness() > colour.lightness(), dark);
}

void TestReadableColors::htmlTextColoursOnTheirBackgrounds_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QColor>("page");
    // The backgrounds each colour of the fragment stands on, in order.
    QTest::addColumn<QList<QColor>>("backgrounds");
    QTest::newRow("font on the page")
            << QStringLiteral("<p>A <font color=\"#fff353\">3 (yellow)</font> word</p>")
            << QColor(Qt::white) << QList<QColor>{Qt::white};
    // Text and cell share one colour, so the contrast must be measured against the cell. Against
    // the white page the result could differ.
    QTest::newRow("font in a cell of its own colour")
            << QStringLiteral("<table><tr><td bgcolor=\"#fff353\"><font "
                              "color=\"#fff353\">x</font></td></tr></table>")
            << QColor(Qt::white) << QList<QColor>{QColor(0xfff353)};
    // The background stands in the same style attribute as the text colour and is written as
    // rgb(). Measured against the white page, white text would look unreadable.
    QTest::newRow("style colour on the element's own background")
            << QStringLiteral("<td style=\"background-color: rgb(0, 150, 214); color: white;\">"
                              "Throat</td>")
            << QColor(Qt::white) << QList<QColor>{QColor(0, 150, 214)};
    QTest::newRow("dark cell keeps white")
            << QStringLiteral("<td bgcolor=\"#4516a0\" style=\"color: white\">Crown</td>")
            << QColor(Qt::white) << QList<QColor>{QColor(0x4516a0)};
    // Once the cell is closed its black no longer counts, and the text after the table stands on
    // the page colour again.
    QTest::newRow("cell closed, the page again")
            << QStringLiteral("<table><tr><td bgcolor=\"#000000\">x</td></tr></table><font "
                              "color=\"#660099\">Ideal:</font>")
            << QColor(0x1E1E1E) << QList<QColor>{QColor(0x1E1E1E)};
}

void TestReadableColors::htmlTextColoursOnTheirBackgrounds()
{
    QFETCH(QString, html);
    QFETCH(QColor, page);
    QFETCH(QList<QColor>, backgrounds);
    const QString mended = readableHtml(html, page);
    const QList<QColor> colours = readableColoursIn(mended);
    // Has to come before the loop: it keeps the index within both lists, and it notices a colour
    // that was lost or added.
    QCOMPARE(colours.size(), backgrounds.size());
    for (int i = 0; i < colours.size(); ++i)
        QVERIFY2(TestSupport::Contrast::ratio(colours.at(i), backgrounds.at(i))
                         >= TestSupport::Contrast::text,
                 qPrintable(mended));
    // Only the colour values change.
    static const QRegularExpression colour(QStringLiteral("#[0-9a-fA-F]{6}|white"));
    // With the colour values taken out, both strings must be equal, so a changed tag, quote or
    // space would show. remove() works in place, hence the copies.
    QCOMPARE(QString(mended).remove(colour), QString(html).remove(colour));
}

void TestReadableColors::htmlWithoutFaultsStaysTheSame()
{
    // Blue reads on white, so nothing needs changing. The entity, the comments, the self-closing
    // tag and the cell outside a table have to come through character by character.
    const QString html = QStringLiteral(
            "<p style=\"font-size: 9pt\">Plain <b>bold</b> <font color=\"#0000ff\">blue</font> "
            "<td bgcolor=\"#fbf9d2\">&nbsp;</td><!--ifdef-->x<!--endif--><br/></p>");
    QCOMPARE(readableHtml(html, Qt::white), html);
}

VELMORA_TEST_MAIN(TestReadableColors)
#include "tst_readablecolors.moc"
