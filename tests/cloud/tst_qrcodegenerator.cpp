/*
 * Compares what QrCodeGenerator draws, as an image and as SVG, with the module matrix of the
 * symbol it encodes. A text or byte array becomes a QrCode, and the cases read its modules through
 * getModule to work out the expected pixels or path entries. In all drawings the border is counted
 * in modules and added on both sides, and an image uses a whole number of pixels per module. Each
 * case makes its own generator and shares no state with the others.
 */
#include "tests/support/testmain.h"

#include "cloud/qrcodegenerator.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

using Ecc = QrCodeGenerator::Ecc;

namespace {

// Lower-case letters keep the encoder in byte mode: 14 bytes fit version 1 at the
// medium level, 26 version 2, 42 version 3.
QString byteText(int length)
{
    // The letters run from a to z and start again, so any length can be asked for; zero gives an
    // empty text.
    QString text;
    for (int i = 0; i < length; ++i)
        text += QChar(QLatin1Char('a' + i % 26));
    return text;
}

// Every module of the symbol is drawn as a square of scale pixels, the border is white.
void verifyImageShowsSymbol(const QImage &image, const QrCodeGenerator::QrCode &symbol, int border,
                            int scale)
{
    // The side in modules, border included: 21 modules with a border of 4 give 29. A failed check
    // returns from this helper only; the calling case is marked as failed but goes on to its next
    // statement.
    const int total = symbol.getSize() + 2 * border;
    QCOMPARE(image.width(), total * scale);
    QCOMPARE(image.height(), total * scale);
    for (int my = 0; my < total; ++my) {
        for (int mx = 0; mx < total; ++mx) {
            const int x = mx - border;
            const int y = my - border;
            // The border has negative coordinates or ones past the symbol's size, and is expected
            // to be white like a light module.
            const bool inside = x >= 0 && y >= 0 && x < symbol.getSize() && y < symbol.getSize();
            const QRgb expected
                    = inside && symbol.getModule(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
            // corners and centre of the module's square
            for (const QPoint &p :
                 {QPoint(0, 0), QPoint(scale - 1, scale - 1), QPoint(scale / 2, scale / 2)}) {
                // The alpha bits are set so that only the colour counts; qRgb gives opaque values
                // as well.
                const QRgb pixel = image.pixel(mx * scale + p.x(), my * scale + p.y()) | 0xff000000;
                if (pixel != expected)
                    QFAIL(qPrintable(QStringLiteral("module %1,%2 drawn wrongly").arg(mx).arg(my)));
            }
        }
    }
}

} // namespace

class TestQrCodeGenerator : public QObject
{
    Q_OBJECT

private slots:
    void imageSizeFollowsTheSymbol_data();
    void imageSizeFollowsTheSymbol();
    void imageDrawsEveryModule();
    void tooSmallSizeGivesANullImage();
    void svgHasTheDocumentForm();
    void svgPathDrawsTheSameModules();
    void textIsEncodedFromUtf8();
    void digitsUseTheNumericMode();
    void tooLongTextReachesTheCaller();
};

// A symbol of version n has 17 + 4n modules a side. The width is the largest whole multiple that
// fits the requested size: 200 / 21 gives 9 pixels a module and 189 in all, while 200 / 29 gives 6
// and 174. The image may thus be smaller than asked, but not larger.
void TestQrCodeGenerator::imageSizeFollowsTheSymbol_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("border");
    QTest::addColumn<int>("modules");
    QTest::addColumn<int>("width");

    QTest::newRow("empty text, smallest symbol") << QString() << 200 << 0 << 21 << 189;
    QTest::newRow("version 1") << byteText(14) << 200 << 0 << 21 << 189;
    QTest::newRow("version 2") << byteText(20) << 200 << 0 << 25 << 200;
    QTest::newRow("version 3") << byteText(30) << 200 << 0 << 29 << 174;
    QTest::newRow("border counts") << byteText(10) << 200 << 4 << 21 << 174;
    QTest::newRow("exact fit") << byteText(10) << 29 << 4 << 21 << 29;
}

void TestQrCodeGenerator::imageSizeFollowsTheSymbol()
{
    QFETCH(QString, text);
    QFETCH(int, size);
    QFETCH(int, border);
    QFETCH(int, modules);
    QFETCH(int, width);

    // The symbol is checked first, so that a wrong version is told apart from a wrong scale.
    QCOMPARE(QrCodeGenerator::encodeText(text, Ecc::MEDIUM).getSize(), modules);
    QrCodeGenerator generator(nullptr);
    const QImage image = generator.textToImage(text, quint16(size), quint16(border), Ecc::MEDIUM);
    QCOMPARE(image.width(), width);
    QCOMPARE(image.height(), width);
    QCOMPARE(image.format(), QImage::Format_RGB32);
}

void TestQrCodeGenerator::imageDrawsEveryModule()
{
    // These 30 characters need version 3 at the medium level, so 29 modules. The first image has
    // 200 / 29 = 6 pixels a module; the second has a border of 3, so 300 / 35 = 8.
    const QString link = QStringLiteral("https://share.example/s/4f2a9c");
    QrCodeGenerator generator(nullptr);
    const QrCodeGenerator::QrCode symbol = QrCodeGenerator::encodeText(link, Ecc::MEDIUM);

    verifyImageShowsSymbol(generator.textToImage(link, 200, 0, Ecc::MEDIUM), symbol, 0,
                           200 / symbol.getSize());
    verifyImageShowsSymbol(generator.renderImage(symbol, 3, 300), symbol, 3,
                           300 / (symbol.getSize() + 6));
}

// With a border of 4 the symbol is 29 modules wide. At 28 pixels a module would get less than one
// pixel, which gives a null image; 29 is the smallest size that can be drawn.
void TestQrCodeGenerator::tooSmallSizeGivesANullImage()
{
    QrCodeGenerator generator(nullptr);
    const QrCodeGenerator::QrCode symbol = QrCodeGenerator::encodeText("x", Ecc::LOW);
    QCOMPARE(symbol.getSize(), 21);
    QVERIFY(generator.renderImage(symbol, 4, 20).isNull());
    QVERIFY(generator.renderImage(symbol, 4, 28).isNull());
    QVERIFY(!generator.renderImage(symbol, 4, 29).isNull());
}

// Fixes the exact text around the path. One unit of the view box is one module, so the first dark
// module, the symbol's top left corner, sits at 4,4 behind the border.
void TestQrCodeGenerator::svgHasTheDocumentForm()
{
    QrCodeGenerator generator(nullptr);
    const QString svg = generator.textToSvg(QStringLiteral("hello"), 4, Ecc::MEDIUM);

    QVERIFY(!svg.contains(QLatin1Char('\n')));
    QVERIFY(svg.startsWith(QLatin1String(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG "
            "1.1//EN\" \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\"><svg "
            "xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" viewBox=\"0 0 29 29\" "
            "stroke=\"none\"><rect width=\"100%\" height=\"100%\" fill=\"#FFFFFF\"/><path "
            "d=\"M4,4h1v1h-1z M5,4h1v1h-1z ")));
    QVERIFY(svg.endsWith(QLatin1String("h1v1h-1z\" fill=\"#000000\"/></svg>")));
    QVERIFY(!svg.contains(QLatin1String("  ")));
    // No blank may stand before the first entry of the path. The entries are split at single
    // blanks elsewhere, and a leading one would give an empty first entry.
    QVERIFY(!svg.contains(QLatin1String("\" M")));

    // atEnd() also becomes true at a parse error, so malformed text ends the loop and is reported
    // by the check below it.
    QXmlStreamReader reader(svg);
    while (!reader.atEnd())
        reader.readNext();
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
}

void TestQrCodeGenerator::svgPathDrawsTheSameModules()
{
    const QString text = QStringLiteral("https://share.example/s/4f2a9c");
    QrCodeGenerator generator(nullptr);
    const QrCodeGenerator::QrCode symbol = QrCodeGenerator::encodeText(text, Ecc::QUARTILE);
    const int border = 2;
    const int scale = 8;
    const int total = symbol.getSize() + 2 * border;

    // The path lists exactly the dark modules, row by row.
    const QString svg = generator.renderSvg(symbol, border);
    // The 3 skips the characters of d=" itself. The search takes the first match, so an attribute
    // ending in "d" placed before the path would be found instead.
    const int from = svg.indexOf(QLatin1String("d=\"")) + 3;
    const QStringList entries
            = svg.mid(from, svg.indexOf(QLatin1Char('"'), from) - from).split(QLatin1Char(' '));
    QStringList expected;
    for (int y = 0; y < symbol.getSize(); ++y) {
        for (int x = 0; x < symbol.getSize(); ++x) {
            if (symbol.getModule(x, y))
                expected << QStringLiteral("M%1,%2h1v1h-1z").arg(x + border).arg(y + border);
        }
    }
    QCOMPARE(entries, expected);

    // Drawn by an SVG renderer, it gives the picture of renderImage.
    QSvgRenderer renderer(svg.toUtf8());
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox(), QRect(0, 0, total, total));
    // Eight whole pixels a module put the module edges on pixel borders, so smoothing leaves no
    // grey pixels there.
    QImage drawn(total * scale, total * scale, QImage::Format_RGB32);
    // Red is neither of the two expected colours, so a spot the renderer leaves unpainted fails
    // the comparison.
    drawn.fill(Qt::red);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    verifyImageShowsSymbol(drawn, symbol, border, scale);
}

void TestQrCodeGenerator::textIsEncodedFromUtf8()
{
    const QString text = QStringLiteral("Grüße aus Köln, ½ €");
    QrCodeGenerator generator(nullptr);
    const QImage fromText = generator.textToImage(text, 300, 4, Ecc::HIGH);
    const QImage fromBytes = generator.bytesToImage(text.toUtf8(), 300, 4, Ecc::HIGH);
    // Two null images would compare equal, so this check gives the next one its meaning.
    QVERIFY(!fromText.isNull());
    QCOMPARE(fromText, fromBytes);
    // Latin-1 bytes of the same text are another payload.
    QVERIFY(generator.bytesToImage(text.toLatin1(), 300, 4, Ecc::HIGH) != fromText);
}

void TestQrCodeGenerator::digitsUseTheNumericMode()
{
    // 30 digits fit version 1 only in numeric mode (byte mode holds 14 bytes there).
    const QString digits = QStringLiteral("123456789012345678901234567890");
    QCOMPARE(QrCodeGenerator::encodeText(digits, Ecc::MEDIUM).getSize(), 21);
    // encodeBytes stays in byte mode even for digits: 30 bytes exceed the 26 of version 2, so
    // version 3 with 29 modules is used. encodeText chooses the mode from the text.
    QCOMPARE(QrCodeGenerator::encodeBytes(digits.toLatin1(), Ecc::MEDIUM).getSize(), 29);
}

void TestQrCodeGenerator::tooLongTextReachesTheCaller()
{
    QrCodeGenerator generator(nullptr);
    // 2331 bytes are the most that version 40, with 177 modules, holds at the medium level, and
    // 2953 at the low level. One byte more must reach the caller as an exception, through the
    // image and the SVG call alike, and not as a null image or an empty text.
    const QByteArray largest(2331, 'a');
    QCOMPARE(QrCodeGenerator::encodeBytes(largest, Ecc::MEDIUM).getSize(), 177);
    QVERIFY_EXCEPTION_THROWN(generator.bytesToImage(largest + 'a', 200, 0, Ecc::MEDIUM),
                             qrcodegen::data_too_long);
    QVERIFY_EXCEPTION_THROWN(generator.textToSvg(byteText(2954), 0, Ecc::LOW),
                             qrcodegen::data_too_long);
}

VELMORA_TEST_MAIN(TestQrCodeGenerator)
#include "tst_qrcodegenerator.moc"
