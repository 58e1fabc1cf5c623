/*
 * Checks the helpers that keep numbers, ranges, units and paths readable inside right-to-left
 * text. Table-driven tests compare returned strings with expected ones put together from direction
 * marks, and two tests lay out a QTextDocument and look at its lines or its painted pixels.
 * Several helpers act only while a right-to-left catalogue is installed, so those tests call them
 * with the Arabic translator in place, remove it, and compare afterwards.
 */
#include "app/bidihelpers.h"
#include "app/texthelpers.h"

#include "tests/support/testmain.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTranslator>

// Right-to-left text: what is isolated, how an HTML document is turned
// around, and the room between right-to-left text and a picture beside it.

namespace {

// Unicode's invisible isolate marks. The first opens a piece read from left to right, the second a
// piece that takes its direction from its first strongly directed letter, and the third closes
// either. Text inside does not affect the order of the text around it.
const QString lri = QString(QChar(0x2066));
const QString fsi = QString(QChar(0x2068));
const QString pdi = QString(QChar(0x2069));

// Builds the expected text by hand, so the helpers under test are not used to check themselves.
// Unlike leftToRightIsolate, it puts marks around an empty text too.
QString bidiIsolated(const QString &text)
{
    return lri + text + pdi;
}

// A range or comparison written with blanks as one isolate: no-break blanks,
// a word joiner after the dash.
QString bidiUnbroken(QString text)
{
    // The dash has to be handled before the single blanks: once those are no-break blanks, " - "
    // is no longer found and the word joiner would be missing. "20 - 40%" becomes 20, no-break
    // blank, dash, word joiner, no-break blank, 40%. A comparison such as "&gt; 50%" is changed
    // only by the next line.
    text.replace(QStringLiteral(" - "), QStringLiteral("\u00a0-\u2060\u00a0"));
    text.replace(QLatin1Char(' '), QChar(0x00a0));
    return bidiIsolated(text);
}

// A picture of one colour, as a report adds its pictures.
QImage bidiSolidPicture(int width, int height, const QColor &color)
{
    // The pixels of a new QImage are undefined until it is filled.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

bool bidiLight(QRgb pixel)
{
    // On a scale from 0 to 255, so the faint rim of a smoothed letter still passes as background
    // while its darker parts do not.
    return qGray(pixel) > 200;
}

} // namespace

// Each test that installs a translator also removes it, so the tests do not depend on the order
// they run in.
class TestBidiHelpers : public QObject
{
    Q_OBJECT

private slots:
    void languageDirection();
    void plainPieces_data();
    void plainPieces();
    void htmlPieces_data();
    void htmlPieces();
    void rangesStayOnOneLine();
    void numbersInShownText();
    void isolates();
    void documentTurnedAround_data();
    void documentTurnedAround();
    void energyUnitIsolatedInArabic();
    void pathIsolatedInArabic();
    void textKeepsOffRightFloats();
};

void TestBidiHelpers::languageDirection()
{
    // The direction comes from the installed catalogue: none means left to right, Arabic turns it,
    // and German shows that having a catalogue is not enough by itself.
    QVERIFY(!rightToLeftLanguage());
    QTranslator arabic;
    QVERIFY(arabic.load(QStringLiteral(":/lang/velmora_ar.qm")));
    QCoreApplication::installTranslator(&arabic);
    QVERIFY(rightToLeftLanguage());
    QCoreApplication::removeTranslator(&arabic);
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/lang/velmora_de.qm")));
    QCoreApplication::installTranslator(&german);
    QVERIFY(!rightToLeftLanguage());
    QCoreApplication::removeTranslator(&german);
}

void TestBidiHelpers::plainPieces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString arabic = QStringLiteral("قيمة");
    // Only "-0.6" is wrapped, because its sign could move to the other side of the number. "1.0"
    // has no sign and stays bare.
    QTest::newRow("sign") << arabic + QStringLiteral(" -0.6 إلى 1.0")
                          << arabic + QLatin1Char(' ') + bidiIsolated(QStringLiteral("-0.6"))
                                     + QStringLiteral(" إلى 1.0");
    QTest::newRow("plus and percent")
            << QStringLiteral("+12.5%") << bidiIsolated(QStringLiteral("+12.5%"));
    // U+2212 is the typographic minus and counts as a sign like the hyphen. The brackets stay
    // outside the isolate, so they follow the direction of the sentence.
    QTest::newRow("minus sign") << QStringLiteral("(\u22123)")
                                << QStringLiteral("(") + bidiIsolated(QStringLiteral("\u22123"))
                                           + QStringLiteral(")");
    QTest::newRow("percent") << arabic + QStringLiteral(": 72%")
                             << arabic + QStringLiteral(": ") + bidiIsolated(QStringLiteral("72%"));
    QTest::newRow("range with percent")
            << QStringLiteral("66-79%") << bidiIsolated(QStringLiteral("66-79%"));
    // A range reads from left to right as a whole, as the tables' "66-79%"
    // does, and no line ends inside it.
    QTest::newRow("range ends with blanks")
            << QStringLiteral("[20 - 40%]")
            << QStringLiteral("[") + bidiUnbroken(QStringLiteral("20 - 40%")) + QLatin1Char(']');
    QTest::newRow("range of a scale")
            << QStringLiteral("[0 - 20]")
            << QStringLiteral("[") + bidiUnbroken(QStringLiteral("0 - 20")) + QLatin1Char(']');
    // Each range gets an isolate of its own, and the blanks around it stay ordinary, so a line can
    // still end between two ranges.
    QTest::newRow("ranges in a row")
            << arabic + QStringLiteral(": 0 - 2 ") + arabic + QStringLiteral("، 8 - 10 ") + arabic
            << arabic + QStringLiteral(": ") + bidiUnbroken(QStringLiteral("0 - 2"))
                       + QLatin1Char(' ') + arabic + QStringLiteral("، ")
                       + bidiUnbroken(QStringLiteral("8 - 10")) + QLatin1Char(' ') + arabic;
    // A line break in the source counts as a blank of the range, so the result is the same as for
    // "41 - 60%".
    QTest::newRow("range across a line of the source")
            << QStringLiteral("[41 -\n60%]")
            << QStringLiteral("[") + bidiUnbroken(QStringLiteral("41 - 60%")) + QLatin1Char(']');
    QTest::newRow("decimal range")
            << QStringLiteral("[1.5 - 2.3]")
            << QStringLiteral("[") + bidiUnbroken(QStringLiteral("1.5 - 2.3")) + QLatin1Char(']');
    // The entity is recognised as a comparison sign in plain mode too and is kept as written, not
    // decoded.
    QTest::newRow("comparison with a blank")
            << QStringLiteral("[&gt; 50%]")
            << QStringLiteral("[") + bidiUnbroken(QStringLiteral("&gt; 50%")) + QLatin1Char(']');
    // Two signed bounds form one piece. There are no blanks to protect, so the marks are all that
    // is added.
    QTest::newRow("bounds after a sign")
            << QStringLiteral("[-2.0&gt;-3.0]")
            << QStringLiteral("[") + bidiIsolated(QStringLiteral("-2.0&gt;-3.0"))
                       + QLatin1Char(']');
    QTest::newRow("bounds with blanks")
            << QStringLiteral("[0.0 &gt; 2.0]")
            << QStringLiteral("[") + bidiUnbroken(QStringLiteral("0.0 &gt; 2.0"))
                       + QLatin1Char(']');
    QTest::newRow("below a bound")
            << arabic + QStringLiteral(" <25")
            << arabic + QLatin1Char(' ') + bidiIsolated(QStringLiteral("<25"));
    QTest::newRow("above a percentage")
            << QStringLiteral(">79%") << bidiIsolated(QStringLiteral(">79%"));
    QTest::newRow("at most") << QStringLiteral("\u22645")
                             << bidiIsolated(QStringLiteral("\u22645"));
    // A comparison sign counts only beside a number; between words nothing is changed.
    QTest::newRow("comparison of two words") << QStringLiteral("a<b") << QStringLiteral("a<b");
    // The date needs no marks, the time joined by an underscore does, and the dash before "Anna"
    // makes no range because no number follows it.
    QTest::newRow("file-name time")
            << QStringLiteral("2021-03-03 09_05 - Anna")
            << QStringLiteral("2021-03-03 ") + bidiIsolated(QStringLiteral("09_05"))
                       + QStringLiteral(" - Anna");
    // The sign, the ten and the raised exponent must stay in one isolate. Split up, the exponent
    // could end up on the wrong side of the ten. The next row writes the raised minus with another
    // character.
    QTest::newRow("raised minus") << QStringLiteral("جول (×10ˉ²)")
                                  << QStringLiteral("جول (") + bidiIsolated(QStringLiteral("×10ˉ²"))
                                             + QLatin1Char(')');
    QTest::newRow("superscript minus")
            << QStringLiteral("بوحدة ×10⁻² جول")
            << QStringLiteral("بوحدة ") + bidiIsolated(QStringLiteral("×10⁻²"))
                       + QStringLiteral(" جول");
    // What reads from left to right by itself stays as it is.
    for (const char *plain : {"2021-03-03 09:05:00", "5.00", "HS", "A-1", "x-2", "1,5", "Energy 44",
                              "Sector 3 - Heart"})
        QTest::newRow(plain) << QString::fromUtf8(plain) << QString::fromUtf8(plain);
    // A piece that already has its marks is left alone, so a text may pass through twice without
    // nested isolates.
    QTest::newRow("already isolated")
            << bidiIsolated(QStringLiteral("-0.6")) << bidiIsolated(QStringLiteral("-0.6"));
}

void TestBidiHelpers::plainPieces()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The second argument tells plain text (false) from HTML (true); the HTML rows are further
    // down.
    QCOMPARE(isolateLeftToRightPieces(text, false), expected);
}

void TestBidiHelpers::htmlPieces_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");
    // The marks go inside the cell, around its text and not around the tags.
    QTest::newRow("cell") << QStringLiteral("<td>-2.50</td>")
                          << QStringLiteral("<td>") + bidiIsolated(QStringLiteral("-2.50"))
                                     + QStringLiteral("</td>");
    // A piece may run across tags: the isolate opens before the multiplication sign and closes
    // after </sup>, so the exponent stays with its base.
    QTest::newRow("superscript exponent")
            << QStringLiteral("جول (×10<sup>-2</sup>)")
            << QStringLiteral("جول (") + bidiIsolated(QStringLiteral("×10<sup>-2</sup>"))
                       + QLatin1Char(')');
    // Every cell is wrapped by itself, as no isolate may reach from one cell into the next. The
    // bounds keep their entities.
    QTest::newRow("norms of a sphere")
            << QStringLiteral("<td>&lt;66%</td><td>66-79%</td><td>&gt;79%</td>")
            << QStringLiteral("<td>") + bidiIsolated(QStringLiteral("&lt;66%"))
                       + QStringLiteral("</td><td>") + bidiIsolated(QStringLiteral("66-79%"))
                       + QStringLiteral("</td><td>") + bidiIsolated(QStringLiteral("&gt;79%"))
                       + QStringLiteral("</td>");
    // Nothing inside a tag is touched, even where an attribute's value looks like a signed number;
    // a mark there would spoil the value.
    QTest::newRow("attributes") << QStringLiteral("<table cellspacing=\"-1\" width=\"540\">")
                                << QStringLiteral("<table cellspacing=\"-1\" width=\"540\">");
    // The style sheet's "-1px" and "50%" stay as they are, while the "-1" in the paragraph after
    // it is wrapped. The skipping has to end at </style>.
    QTest::newRow("style sheet")
            << QStringLiteral("<style>p { margin: -1px; width: 50%; }</style><p>-1</p>")
            << QStringLiteral("<style>p { margin: -1px; width: 50%; }</style><p>")
                       + bidiIsolated(QStringLiteral("-1")) + QStringLiteral("</p>");
    // Comments have to come through unchanged, character by character, even with "-1" in them.
    QTest::newRow("comment") << QStringLiteral("<!--ifdef-1--><b>+1</b>")
                             << QStringLiteral("<!--ifdef-1--><b>")
                                        + bidiIsolated(QStringLiteral("+1"))
                                        + QStringLiteral("</b>");
}

void TestBidiHelpers::htmlPieces()
{
    QFETCH(QString, html);
    QFETCH(QString, expected);
    QCOMPARE(isolateLeftToRightPieces(html, true), expected);
}

// Laid out from the right at any width, a sentence's ranges stay whole on
// one line and read from left to right.
void TestBidiHelpers::rangesStayOnOneLine()
{
    // The fourth range has both a blank and a line break after its dash, which must come out as a
    // single blank: "41 - 60%".
    const QString sentence = QStringLiteral(
            "<p>احتياطي الطاقة: [&lt; 20%] منخفض، [20 - 40%] منخفض قليلًا، [41 - \n60%] متوسط، "
            "[61 - 80%] طبيعي، [&gt; 80%] عالٍ.</p>");
    // Written without entities, as the laid-out document holds them.
    const QStringList ranges{QStringLiteral("< 20%"), QStringLiteral("20 - 40%"),
                             QStringLiteral("41 - 60%"), QStringLiteral("61 - 80%"),
                             QStringLiteral("> 80%")};
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    document.setHtml(rightToLeftHtml(sentence));
    // 61 widths from 120 to 420 pixels move the line ends through the sentence, so each range
    // meets many possible breaks.
    for (int width = 120; width <= 420; width += 5) {
        document.setTextWidth(width);
        // Asking for the size makes the document finish its layout at the new width; the lines of
        // the blocks are read right after.
        QVERIFY(document.size().width() > 0);
        QStringList lines;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                QString text = block.text().mid(line.textStart(), line.textLength());
                // The word joiner and the isolate marks are invisible, but they would keep a range
                // from matching its plain spelling. The no-break blanks are turned back below for
                // the same reason.
                for (const ushort mark : {0x2060, 0x2066, 0x2067, 0x2068, 0x2069})
                    text.remove(QChar(mark));
                lines << text.replace(QChar(0x00a0), QLatin1Char(' '));
            }
        }
        // The lines are joined with a bar, so a range cut in two reads "20 -|40%" and is not
        // found. The message fills in its two texts in one call, so a percent sign followed by a
        // digit in the first is not taken for a place to fill.
        for (const QString &range : ranges)
            QVERIFY2(lines.join(QLatin1Char('|')).contains(range),
                     qPrintable(QStringLiteral("%1 px: %2 in %3")
                                        .arg(width)
                                        .arg(range, lines.join(QLatin1Char('|')))));
    }
}

// The text a painter or a widget shows: its numbers isolated with their
// signs in a right-to-left language only, plain or between tags.
void TestBidiHelpers::numbersInShownText()
{
    const QString label = QStringLiteral("Head (2.87/100%)");
    // Without a right-to-left catalogue the text comes back unchanged, in both plain and HTML
    // mode.
    QCOMPARE(numbersInText(label), label);
    QCOMPARE(numbersInText(QStringLiteral("<b>-1.63</b>"), true), QStringLiteral("<b>-1.63</b>"));
    QTranslator arabic;
    QVERIFY(arabic.load(QStringLiteral(":/lang/velmora_ar.qm")));
    QCoreApplication::installTranslator(&arabic);
    // "2.87/100%" is one piece although a slash stands in it; wrapped in two, its halves could
    // change places.
    const QString head = numbersInText(QStringLiteral("الرأس (2.87/100%)"));
    const QString box = numbersInText(QStringLiteral("<b>الانحراف:</b> -32.52%<br />"), true);
    // Both results were taken while Arabic was installed; the comparisons run without it.
    QCoreApplication::removeTranslator(&arabic);
    QCOMPARE(head, QStringLiteral("الرأس (") + bidiIsolated(QStringLiteral("2.87/100%"))
                           + QLatin1Char(')'));
    QCOMPARE(box, QStringLiteral("<b>الانحراف:</b> ") + bidiIsolated(QStringLiteral("-32.52%"))
                          + QStringLiteral("<br />"));
}

void TestBidiHelpers::isolates()
{
    QCOMPARE(leftToRightIsolate(QStringLiteral("HS")), lri + QStringLiteral("HS") + pdi);
    // Suits a name whose script is not known beforehand: "Anna" is read from left to right, an
    // Arabic name from right to left.
    QCOMPARE(firstStrongIsolate(QStringLiteral("Anna")), fsi + QStringLiteral("Anna") + pdi);
    // An empty text stays empty, so a caller can still test for it and no stray marks are shown.
    QVERIFY(leftToRightIsolate(QString()).isEmpty());
    QVERIFY(firstStrongIsolate(QString()).isEmpty());
}

void TestBidiHelpers::documentTurnedAround_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");
    // The direction is put in as the first attribute, and those already there are kept.
    QTest::newRow("body") << QStringLiteral("<html><body class=\"x\"><p>a</p></body></html>")
                          << QStringLiteral(
                                     "<html><body dir=\"rtl\" class=\"x\"><p>a</p></body></html>");
    // A body that states its own direction is taken as it is; nothing is turned around.
    QTest::newRow("direction of its own") << QStringLiteral("<body dir=\"ltr\"><p>a</p></body>")
                                          << QStringLiteral("<body dir=\"ltr\"><p>a</p></body>");
    // Without a body tag one is put in front. It is not closed, so the expected text ends with the
    // paragraph.
    QTest::newRow("fragment") << QStringLiteral("<p>a</p>")
                              << QStringLiteral("<body dir=\"rtl\"><p>a</p></body>");
    // The cells trade places with their own tags, so the th stays a th, while the blank and the
    // line break between them stay where they were.
    QTest::newRow("row") << QStringLiteral("<body><table><tr> <td>1</td> <th>2</th>\n</tr></table>")
                         << QStringLiteral(
                                    "<body dir=\"rtl\"><table><tr> <th>2</th> <td>1</td>\n</tr>"
                                    "</table>");
    // Rows are reversed at each level: the inner x, y becomes y, x, and the cell holding that
    // table moves as a whole to the front of its outer row.
    QTest::newRow("nested tables")
            << QStringLiteral("<body><table><tr><td>a</td><td><table><tr><td>x</td><td>y</td>"
                              "</tr></table></td></tr><tr><td>b</td><td>c</td></tr></table>")
            << QStringLiteral("<body dir=\"rtl\"><table><tr><td><table><tr><td>y</td><td>x</td>"
                              "</tr></table></td><td>a</td></tr><tr><td>c</td><td>b</td></tr>"
                              "</table>");
    // A cell without an end tag reaches to the next cell, the next row or the end of the table, so
    // "<td>1<td>2" becomes "<td>2<td>1" and the paragraph after the table is not drawn in.
    QTest::newRow("unclosed cells")
            << QStringLiteral("<body><table><tr><td>1<td>2<tr><td>3<td>4</table><p>e</p>")
            << QStringLiteral("<body dir=\"rtl\"><table><tr><td>2<td>1<tr><td>4<td>3</table>"
                              "<p>e</p>");
    // With a cell that spans rows, the table keeps the order of its cells; only the body's
    // direction is added.
    QTest::newRow("spanned rows")
            << QStringLiteral("<body><table><tr><td rowspan=\"2\">1</td><td>2</td></tr>"
                              "<tr><td>3</td></tr></table>")
            << QStringLiteral("<body dir=\"rtl\"><table><tr><td rowspan=\"2\">1</td><td>2</td>"
                              "</tr><tr><td>3</td></tr></table>");
    // Left and right change places whatever the quotes or the case of the attribute, and the new
    // value is in small letters: ALIGN=RIGHT becomes ALIGN=left. Centred text and the vertical
    // alignment are not touched.
    QTest::newRow("alignment")
            << QStringLiteral("<body><p align=\"left\">a</p><img src=\"x.png\" align='right' />"
                              "<td valign=\"top\" align=center>b</td><p ALIGN=RIGHT>c</p>")
            << QStringLiteral("<body dir=\"rtl\"><p align=\"right\">a</p>"
                              "<img src=\"x.png\" align='left' /><td valign=\"top\" align=center>b"
                              "</td><p ALIGN=left>c</p>");
    // Both steps in one call: the cells are swapped and the number is wrapped, while the comments
    // that mark a module stay in place.
    QTest::newRow("markers and numbers")
            << QStringLiteral("<body><!--module_a--><table><tr><td>-1</td><td>x</td></tr>"
                              "</table><!--module_a_end-->")
            << QStringLiteral("<body dir=\"rtl\"><!--module_a--><table><tr><td>x</td><td>")
                       + bidiIsolated(QStringLiteral("-1"))
                       + QStringLiteral("</td></tr></table><!--module_a_end-->");
}

void TestBidiHelpers::documentTurnedAround()
{
    QFETCH(QString, html);
    QFETCH(QString, expected);
    QCOMPARE(rightToLeftHtml(html), expected);
}

void TestBidiHelpers::energyUnitIsolatedInArabic()
{
    QCOMPARE(energyUnitText(false), QStringLiteral(" Joules (×10ˉ²)"));
    QTranslator arabic;
    QVERIFY(arabic.load(QStringLiteral(":/lang/velmora_ar.qm")));
    QCoreApplication::installTranslator(&arabic);
    // The argument chooses the form of the exponent: raised characters for plain text, a sup tag
    // for HTML. In both the isolate holds the whole factor and leaves the brackets outside.
    const QString plain = energyUnitText(false);
    const QString html = energyUnitText(true);
    QCoreApplication::removeTranslator(&arabic);
    QCOMPARE(plain,
             QStringLiteral(" جول (") + bidiIsolated(QStringLiteral("×10ˉ²")) + QLatin1Char(')'));
    QCOMPARE(html, QStringLiteral(" جول (") + bidiIsolated(QStringLiteral("×10<sup>-2</sup>"))
                           + QLatin1Char(')'));
}

// A path inside a sentence keeps its separators and names in order in
// Arabic, and is only given the system's separators otherwise.
void TestBidiHelpers::pathIsolatedInArabic()
{
    const QString path = QStringLiteral("/home/anna/Pictures 2026");
    // On Windows this gives backslashes, elsewhere the same path, so the expected texts are made
    // from it and not written out.
    const QString native = QDir::toNativeSeparators(path);
    QCOMPARE(pathInText(path), native);
    QTranslator arabic;
    QVERIFY(arabic.load(QStringLiteral(":/lang/velmora_ar.qm")));
    QCoreApplication::installTranslator(&arabic);
    const QString shown = pathInText(path);
    QCoreApplication::removeTranslator(&arabic);
    QCOMPARE(shown, bidiIsolated(native));
}

void TestBidiHelpers::textKeepsOffRightFloats()
{
    // Arabic lines beside a black picture floated to their right: after the
    // picture is spaced, a white band stands between the letters and it.
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    // The picture is registered under the name the HTML uses, so no file is needed.
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("black.png")),
                         bidiSolidPicture(100, 200, Qt::black));
    QString words;
    // Enough words to fill the lines along the picture's whole height of 200 pixels.
    for (int i = 0; i < 40; ++i)
        words += QStringLiteral("يرسم ينتمي شخص ");
    document.setHtml(QStringLiteral("<body dir=\"rtl\"><p><img src=\"black.png\" width=\"100\" "
                                    "height=\"200\" align=\"right\" />%1</p></body>")
                             .arg(words));
    document.setTextWidth(500);
    spaceRightToLeftFloats(&document);
    // Spacing twice adds nothing.
    spaceRightToLeftFloats(&document);

    QImage page(500, 260, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // The block ends the painter before the page's pixels are read.
        QPainter painter(&page);
        document.drawContents(&painter, QRectF(0, 0, 500, 260));
    }
    // The picture's left edge in its middle row.
    int edge = -1;
    // Looks along row 100 from the left for the first dark pixel that is dark again five pixels
    // on, which tells the solid picture from a thin letter stroke.
    for (int x = 0; x < page.width() && edge < 0; ++x)
        if (qGray(page.pixel(x, 100)) < 30 && qGray(page.pixel(x + 5, 100)) < 30)
            edge = x;
    // A picture 100 pixels wide at the right of a page of 500 starts a little before 400; the wide
    // bounds leave room for margins. If nothing was found, edge is still -1 and fails here.
    QVERIFY(edge > 300 && edge < 420);
    const QList<QTextFrame *> frames = document.rootFrame()->childFrames();
    // The floated picture is the only child frame, also after the second spacing call.
    QCOMPARE(frames.size(), 1);
    const QRectF frame = document.documentLayout()->frameBoundingRect(frames.first());
    // The picture keeps its size; the room is on its left.
    QVERIFY2(frame.width() > 102 && frame.width() < 110,
             qPrintable(QString::number(frame.width())));
    // The frame ends exactly 100 pixels right of the picture's left edge. The picture thus fills
    // the frame's right side, and the few pixels the frame is wider lie between it and the text.
    QCOMPARE(qRound(frame.right()) - edge, 100);

    // Counts the rows with ink in the 27 columns from edge - 30 to edge - 4. Without this count,
    // lines that end far from the picture would pass the check of the white band although nothing
    // had been tested.
    int inkRows = 0;
    // Leaves out two rows at the top and at the bottom of the picture's 200.
    for (int y = 2; y < 198; ++y) {
        bool ink = false;
        for (int x = edge - 30; x < edge - 3; ++x)
            ink = ink || !bidiLight(page.pixel(x, y));
        inkRows += ink ? 1 : 0;
        // The two columns right beside the picture must be light in every row, including rows
        // without any text nearby.
        for (int x = edge - 2; x < edge; ++x)
            QVERIFY2(bidiLight(page.pixel(x, y)),
                     qPrintable(QStringLiteral("a letter touches the picture at row %1").arg(y)));
    }
    // The lines do run up to that band.
    QVERIFY(inkRows > 60);
}

VELMORA_TEST_MAIN(TestBidiHelpers)
#include "tst_bidihelpers.moc"
