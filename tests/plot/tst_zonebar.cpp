/*
 * Checks a horizontal bar chart that places values on a scale made of coloured zones: its size,
 * colours, ticks, texts, hit testing, and the widget and legend around it. Apart from one test of
 * the widget, the tests drive HZonesBarWidgetPrivate directly: zones go in first, then values,
 * updateScale() works out ticks and positions, and paint() leaves in the rows the rectangles that
 * later checks read. Output is judged as pixels of an image or as strings and positions caught by
 * a TextRecorder. Expected coordinates build on a size hint of 30 pixels a line plus 20 for the
 * tick labels.
 */
#include "tests/support/cataloguelanguage.h"
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"
#include "tests/support/textrecorder.h"

#include "app/bidihelpers.h"
#include "display/colorbyindex.h"
#include "display/hzonesbarwidget.h"
#include "display/legendwidget.h"
#include "interpretation/analysiszone.h"
#include "plot/hzonesbarwidget_p.h"
#include "plot/hzonesbarzone.h"

#include <QPainter>
#include <QTextLayout>
#include <QTranslator>

#include <cmath>
#include <memory>

namespace {

// A bar together with the zones it shows. The bar is handed raw pointers, so the fixture has to
// keep the zones alive for as long as the bar is used.
struct ZoneBarFixture
{
    // Declared before the bar, so it is destroyed after it and the bar's zone pointers stay valid
    // to the end. The unique_ptr keeps a zone at its address when the vector grows.
    std::vector<std::unique_ptr<HZonesBarZone>> zones;
    HZonesBarWidgetPrivate bar;

    // Min and max are scale values, percentMin and percentMax the fractions (0 to 1) of the bar's
    // width that the zone takes up. The name uses the count before the zone is stored, so the
    // first is "zone 0" and the second "zone 1". The returned pointer stays owned by the fixture;
    // tests use it to adjust the zone further.
    HZonesBarZone *add(double min, double max, double percentMin, double percentMax,
                       const QColor &color, double step)
    {
        auto zone = std::make_unique<HZonesBarZone>();
        zone->setMin(min);
        zone->setMax(max);
        zone->setPercentMin(percentMin);
        zone->setPercentMax(percentMax);
        zone->setZoneColor(color);
        zone->setName(QStringLiteral("zone %1").arg(zones.size()));
        zone->setStep(step);
        bar.addZone(zone.get());
        zones.push_back(std::move(zone));
        return zones.back().get();
    }

    // Two halves: -10..0 and 0..10, ticks every 5.
    void symmetric()
    {
        // Equal widths for equal ranges make the whole scale linear: a value v lies at (v + 10) /
        // 20, so -5 is at 0.25, zero at 0.5 and 4 at 0.7.
        add(-10, 0, 0.0, 0.5, QColor(200, 200, 255), 5.0);
        add(0, 10, 0.5, 1.0, QColor(255, 200, 200), 5.0);
    }
};

// Reduces the ticks to their values, so that a zone's whole series can be compared at once. The
// ticks are those of the last updateScale().
QVector<double> zoneBarTickValues(const HZonesBarZone *zone)
{
    QVector<double> values;
    for (const HZonesBarTick &tick : zone->ticks())
        values.append(tick.value);
    return values;
}

// Paints at the height the bar asks for, which gives lines of 30 pixels. Callers also use it for
// its side effect: painting sets the row rectangles, which are null before. Positions are not
// computed here, so updateScale() has to come first.
QImage zoneBarPaint(HZonesBarWidgetPrivate &bar, int width, bool dark = false)
{
    QImage image(width, bar.sizeHint().height(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    bar.paint(&painter, image.rect(), dark);
    return image;
}

// The zones of a value legend, pale to saturated, each with its name.
void zoneBarLegendZones(ZoneBarFixture &f)
{
    // Five zones of equal width, two units each, so a value v lies at v / 10. The colours are
    // plain RGB numbers; QColor ignores the missing alpha part and makes them opaque. The names
    // replace the "zone N" that add() gives.
    f.add(0, 2, 0.0, 0.2, QColor(0xFCF5A5), 1.0)->setName(QStringLiteral("HIGH"));
    f.add(2, 4, 0.2, 0.4, QColor(0xB3D79C), 1.0)->setName(QStringLiteral("OPTIMAL"));
    f.add(4, 6, 0.4, 0.6, QColor(0xF0BA8A), 1.0)->setName(QStringLiteral("LOWERED"));
    f.add(6, 8, 0.6, 0.8, QColor(0xE6859F), 1.0)->setName(QStringLiteral("LOW"));
    f.add(8, 10, 0.8, 1.0, QColor(0xFBF9D2), 1.0)->setName(QStringLiteral("INCREASED"));
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending, so the two must be renamed together. The class has no
// fields: a test builds its own bar and leaves nothing in it for the next.
class TestZoneBar : public QObject
{
    Q_OBJECT

private slots:
    void sizeHint();
    void rowColours();
    void colourFromZone();
    void scaleTicksAndZero();
    void negativeTicksInArabic();
    void stepsThatCannotAdvance_data();
    void stepsThatCannotAdvance();
    void blankRows();
    void titleColonIsTheLanguages_data();
    void titleColonIsTheLanguages();
    void blankRowAmongOthersShowsADash_data();
    void blankRowAmongOthersShowsADash();
    void pairAroundZero();
    void offscreenPicture();
    void pictureInArabicAsOnScreen();
    void hitTests();
    void widgetForwards();
    void readableInBothThemes_data();
    void readableInBothThemes();
};

void TestZoneBar::sizeHint()
{
    ZoneBarFixture f;
    f.symmetric();
    // The height is (rows + lines for title and zones) * 30 + 20. Without rows that is 2 * 30 + 20
    // = 80, with three rows 5 * 30 + 20 = 170, and hiding the zones takes one line away: 140. A
    // width of -1 states no preference.
    QCOMPARE(f.bar.sizeHint(), QSize(-1, 80));
    for (int i = 0; i < 3; ++i)
        f.bar.addValue(QStringLiteral("r%1").arg(i), i, QString(), Qt::red);
    QCOMPARE(f.bar.sizeHint().height(), 170);
    f.bar.setZonesVisible(false);
    QCOMPARE(f.bar.sizeHint().height(), 140);
}

void TestZoneBar::rowColours()
{
    ZoneBarFixture f;
    f.symmetric();
    f.bar.addValue(QStringLiteral("a"), 2.0, QString(), Qt::red);
    // A single row keeps the colour it was added with.
    QCOMPARE(f.bar.row(0)->color, QColor(Qt::red));
    f.bar.addValue(QStringLiteral("b"), 3.0, QString(), Qt::green);
    // A second row turns the bar into a comparison: both rows, the earlier one too, now take the
    // palette colour of their index in place of the red and green passed in.
    QCOMPARE(f.bar.row(0)->color, colorByIndex(0));
    QCOMPARE(f.bar.row(1)->color, colorByIndex(1));
    QVERIFY(!f.bar.row(2));
    QVERIFY(!f.bar.row(-1));

    f.bar.setValueSuffixes(QStringLiteral("%"), QStringLiteral("J"));
    // The suffixes reach rows that were added before the call.
    QCOMPARE(f.bar.row(1)->suffix, QStringLiteral("%"));
    QCOMPARE(f.bar.row(1)->suffix2, QStringLiteral("J"));
    f.bar.setCurrentIndex(1);
    f.bar.clear();
    QCOMPARE(f.bar.rowCount(), 0);
    // Clearing drops the rows and with them the current index, which would otherwise point at a
    // row that is gone.
    QCOMPARE(f.bar.currentIndex(), -1);
    // With no rows left the call must still be harmless. The zones survive clear(), so a bar can
    // be refilled without setting up its scale again.
    f.bar.setValueSuffixes(QStringLiteral("x"), QString());
    QCOMPARE(f.bar.zones().size(), 2);
}

void TestZoneBar::colourFromZone()
{
    ZoneBarFixture f;
    HZonesBarZone *low = f.add(0, 10, 0.0, 0.5, Qt::yellow, 2.0);
    // Position and width of the sub-zone are fractions of its zone: 0.4 and 0.2 of 0..10 cover the
    // values 4 to 6.
    low->setSubZonePos(0.4);
    low->setSubZoneWidth(0.2);
    low->setSubZoneColor(Qt::magenta);
    f.add(10, 20, 0.5, 1.0, Qt::cyan, 2.0);
    // An invalid colour asks the bar to choose one from the zones. This happens in addValue()
    // already, as updateScale() is not called here. The rows are cleared between the cases because
    // a second row would switch the bar to palette colours.
    f.bar.addValue(QStringLiteral("sub"), 5.0, QString(), QColor());
    QCOMPARE(f.bar.row(0)->color, QColor(Qt::magenta));
    f.bar.clear();
    // 6 is the upper end of the sub-zone and still belongs to it; 8 lies outside and takes the
    // colour of the zone itself.
    f.bar.addValue(QStringLiteral("edge"), 6.0, QString(), QColor());
    QCOMPARE(f.bar.row(0)->color, QColor(Qt::magenta));
    f.bar.clear();
    f.bar.addValue(QStringLiteral("zone"), 8.0, QString(), QColor());
    QCOMPARE(f.bar.row(0)->color, QColor(Qt::yellow));
    f.bar.clear();
    // A value past the scale falls to the nearest end: 50 to the last zone and, below, -3 to the
    // first.
    f.bar.addValue(QStringLiteral("beyond"), 50.0, QString(), QColor());
    QCOMPARE(f.bar.row(0)->color, QColor(Qt::cyan));
    QCOMPARE(f.bar.zoneNameForValue(50.0), QStringLiteral("zone 1"));
    // A value name, once set, is returned in place of the zone's own name.
    low->setValueName(QStringLiteral("low values"));
    QCOMPARE(f.bar.zoneNameForValue(-3.0), QStringLiteral("low values"));
}

void TestZoneBar::scaleTicksAndZero()
{
    ZoneBarFixture f;
    f.symmetric();
    f.bar.addValuePair(QStringLiteral("p"), -5.0, 10.0, QString(), Qt::red, Qt::blue);
    f.bar.updateScale();
    // Both ends of a zone get a tick, so the zero appears in this zone and again as the first tick
    // of the next one.
    QCOMPARE(zoneBarTickValues(f.zones.at(0).get()), (QVector<double>{-10, -5, 0}));
    QCOMPARE(f.zones.at(1)->ticks().at(2).text, QStringLiteral("10"));
    // Positions are fractions of the whole bar and not of the zone: -5 is half way through a zone
    // covering 0 to 0.5, hence 0.25.
    QCOMPARE(f.zones.at(0)->ticks().at(1).position, 0.25);
    QCOMPARE(f.bar.zeroPosition(), 0.5);
    QCOMPARE(f.bar.row(0)->position, 0.25);
    QCOMPARE(f.bar.row(0)->position2, 1.0);
    // Values off the scale are clamped to its ends, so a bar cannot run out of the picture.
    QCOMPARE(f.bar.scalePosition(99.0), 1.0);
    QCOMPARE(f.bar.scalePosition(-99.0), 0.0);

    // Absolute ticks change the label only: the tick at -10 reads "10". The texts are made in
    // updateScale(), so it has to run again after the switch.
    f.bar.setAbsoluteTicks(true);
    f.bar.updateScale();
    QCOMPARE(f.zones.at(0)->ticks().at(0).text, QStringLiteral("10"));

    // No zero inside the scale: bars start at its left edge.
    ZoneBarFixture g;
    g.add(2, 4, 0.0, 0.5, Qt::red, 1.0);
    g.add(4, 8, 0.5, 1.0, Qt::blue, 1.0);
    g.bar.updateScale();
    QCOMPARE(g.bar.zeroPosition(), 0.0);
}

void TestZoneBar::negativeTicksInArabic()
{
    // Drawn from right to left, "-10" keeps its sign on the left.
    QTranslator arabic;
    QVERIFY(arabic.load(QStringLiteral(":/lang/velmora_ar.qm")));
    // The translator is needed only while updateScale() builds the tick texts; they keep their
    // form after it is removed. Removing it before the first check means a failure, which returns
    // at once, cannot leave Arabic installed for later tests.
    QCoreApplication::installTranslator(&arabic);
    ZoneBarFixture f;
    f.symmetric();
    f.bar.updateScale();
    QCoreApplication::removeTranslator(&arabic);
    const QString text = f.zones.at(0)->ticks().at(0).text;
    QTextLayout layout(text, QFont(QStringLiteral("DejaVu Sans"), 9));
    QTextOption option;
    // Lays the text out as a right-to-left paragraph, where a bare "-10" would have its minus sign
    // moved to the right of the digits.
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const int sign = text.indexOf(QLatin1Char('-'));
    QVERIFY(sign >= 0);
    // The cursor positions before and after the sign show its direction: x grows across it only if
    // it is laid out from left to right.
    QVERIFY2(line.cursorToX(sign) < line.cursorToX(sign + 1),
             "the minus sign stands right of its number");
    // U+2066 and U+2069 are the invisible marks that open and close a left-to-right isolate.
    // Without them the plain number has to remain.
    QCOMPARE(QString(text).remove(QChar(0x2066)).remove(QChar(0x2069)), QStringLiteral("-10"));
}

// Steps with which a loop adding the step to the zone's start would never get to its end. NaN also
// fails every ordered comparison, so a test for "step <= 0" alone would let it through.
void TestZoneBar::stepsThatCannotAdvance_data()
{
    QTest::addColumn<double>("step");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -1.0;
    QTest::newRow("not a number") << std::nan("");
}

void TestZoneBar::stepsThatCannotAdvance()
{
    QFETCH(double, step);
    ZoneBarFixture f;
    f.add(0, 10, 0.0, 0.5, Qt::red, step);
    // Min equals max here, so placing a value by dividing by the zone's range would divide by
    // zero. The zone still takes up the right half of the bar.
    HZonesBarZone *flat = f.add(10, 10, 0.5, 1.0, Qt::blue, 1.0);
    f.bar.addValue(QStringLiteral("v"), 10.0, QString(), QColor());
    f.bar.updateScale();
    // With an unusable step the zone keeps one tick, at its start.
    QCOMPARE(zoneBarTickValues(f.zones.at(0).get()), QVector<double>{0.0});
    // A zone without width maps to its start.
    QCOMPARE(zoneBarTickValues(flat), QVector<double>{10.0});
    QCOMPARE(flat->ticks().first().position, 0.5);
    // The first zone whose max reaches 10 is the first one: its end.
    QCOMPARE(f.bar.row(0)->position, 0.5);
    QCOMPARE(flat->scalePosition(10.0), 0.5);
    // Drawn so: the value's bar ends half way, over the red zone's band,
    // which ends where the blue one begins.
    const QImage image = zoneBarPaint(f.bar, 300);
    // Half of the 300 pixels is 150; the tolerance of one allows for the edge pixel of the
    // rectangle.
    QVERIFY(qAbs(f.bar.row(0)->rect.right() - 150) <= 1);
    int bandRow = -1;
    for (int y = 0; y < image.height() && bandRow < 0; ++y) {
        // Finds the zones' band by its colours: red at x 40 and blue at x 260 on the same line.
        // The value's own bar is red as well but ends at the middle, so it cannot match.
        if (image.pixelColor(40, y) == QColor(Qt::red)
            && image.pixelColor(260, y) == QColor(Qt::blue))
            bandRow = y;
    }
    QVERIFY(bandRow > f.bar.row(0)->rect.bottom());
    QCOMPARE(image.pixelColor(145, bandRow), QColor(Qt::red));
    QCOMPARE(image.pixelColor(155, bandRow), QColor(Qt::blue));
}

void TestZoneBar::blankRows()
{
    ZoneBarFixture f;
    // A bar without zones does not count as blank; one with zones but no rows does.
    QVERIFY(!f.bar.isBlank());
    f.symmetric();
    QVERIFY(f.bar.isBlank());
    // -10 is the start of the scale, and a value there stands for "no value".
    f.bar.addValue(QStringLiteral("blank"), -10.0, QString(), Qt::red);
    f.bar.updateScale();
    QVERIFY(f.bar.isRowBlank(*f.bar.row(0)));
    QVERIFY(f.bar.isBlank());
    zoneBarPaint(f.bar, 300);
    // A blank row gets no rectangle even after painting, so code that uses row rectangles has to
    // expect a null one.
    QVERIFY(f.bar.row(0)->rect.isNull());

    // A pair lying on the two ends of the scale, -10 and 10, is blank too. With 9 as its second
    // value it is not, and that one row is enough to make the whole bar count as filled.
    f.bar.addValuePair(QStringLiteral("pair"), -10.0, 10.0, QString(), Qt::red, Qt::blue);
    QVERIFY(f.bar.isBlank());
    f.bar.addValuePair(QStringLiteral("pair2"), -10.0, 9.0, QString(), Qt::red, Qt::blue);
    QVERIFY(!f.bar.isBlank());
}

void TestZoneBar::titleColonIsTheLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("head");
    QTest::newRow("fr") << "fr" << QStringLiteral("Stress\u00A0: ");
    QTest::newRow("cn") << "cn" << QStringLiteral("Stress\uFF1A");
    QTest::newRow("de") << "de" << QStringLiteral("Stress: ");
}

// A one-row bar names its zone after the title, behind the language's own
// colon (a no-break space before it in French, the full-width one in
// Chinese).
void TestZoneBar::titleColonIsTheLanguages()
{
    QFETCH(QString, language);
    QFETCH(QString, head);
    const TestSupport::CatalogueLanguage catalogue(language);
    QVERIFY(catalogue.isInstalled());
    ZoneBarFixture f;
    f.symmetric();
    f.bar.setTitle(QStringLiteral("Stress"));
    f.bar.addValue(QStringLiteral("first"), 4.0, QString(), Qt::red);
    f.bar.updateScale();
    TextRecorder recorder(QSize(300, f.bar.sizeHint().height()));
    {
        // The inner block ends the painter before the recorded texts are read.
        QPainter painter(&recorder);
        f.bar.paint(&painter, QRect(QPoint(0, 0), recorder.size()), false);
    }
    // A text of mixed scripts reaches the device in pieces, one a script.
    QVERIFY2(recorder.strings().join(QString()).startsWith(head),
             qPrintable(recorder.strings().join(QLatin1Char('|'))));
    // The value 4 lies in 0..10, the second zone, which the fixture named "zone 1".
    QVERIFY(recorder.strings().contains(QStringLiteral("zone 1")));
}

void TestZoneBar::blankRowAmongOthersShowsADash_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void TestZoneBar::blankRowAmongOthersShowsADash()
{
    // Three compared scans, the second without a value: its row holds a
    // dash, not a gap.
    QFETCH(bool, rtl);
    ZoneBarFixture f;
    f.symmetric();
    f.bar.addValue(QStringLiteral("first"), 4.0, QString(), Qt::red);
    // The scale's start again marks the missing value. The rows around it have values on both
    // sides of zero, so the bar as a whole is not blank.
    f.bar.addValue(QStringLiteral("missing"), -10.0, QString(), Qt::green);
    f.bar.addValue(QStringLiteral("third"), -4.0, QString(), Qt::blue);
    f.bar.updateScale();
    QVERIFY(!f.bar.isBlank());
    TextRecorder recorder(QSize(300, f.bar.sizeHint().height()));
    {
        QPainter painter(&recorder);
        // The paint call takes the reading direction from the painter. Zero is the middle of a
        // symmetric scale, x 150 of 300, in both directions; only the side for positive values
        // changes.
        painter.setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
        f.bar.paint(&painter, QRect(QPoint(0, 0), recorder.size()), false);
    }
    const QRect first = f.bar.row(0)->rect;
    const QRect third = f.bar.row(2)->rect;
    QVERIFY(!first.isNull() && !third.isNull());
    QStringList dashes;
    for (const TextRecorder::Text &text : recorder.texts()) {
        if (text.text != QStringLiteral("\u2013"))
            continue;
        // On the missing row's line, between the other two rows.
        QVERIFY(text.position.y() > first.bottom());
        QVERIFY(text.position.y() < third.top());
        // Beside the zero (the middle), on the side the bars grow to.
        if (rtl)
            QVERIFY2(text.position.x() > 100 && text.position.x() < 150,
                     qPrintable(QString::number(text.position.x())));
        else
            QVERIFY2(text.position.x() >= 150 && text.position.x() < 200,
                     qPrintable(QString::number(text.position.x())));
        dashes << text.text;
    }
    QCOMPARE(dashes.size(), 1);
    // The other rows keep their values.
    QCOMPARE(recorder.strings().filter(QStringLiteral("4")).size(), 2);
}

void TestZoneBar::pairAroundZero()
{
    ZoneBarFixture f;
    // White zones keep any pixel outside the bars equal to the white page.
    f.add(-10, 0, 0.0, 0.5, Qt::white, 5.0);
    f.add(0, 10, 0.5, 1.0, Qt::white, 5.0);
    const QColor first(200, 0, 0);
    const QColor second(0, 0, 200);
    // On 200 pixels -3 lies at 0.35 * 200 = 70, zero at 100 and 5 at 0.75 * 200 = 150.
    f.bar.addValuePair(QStringLiteral("p"), -3.0, 5.0, QString(), first, second);
    f.bar.updateScale();
    const QImage image = zoneBarPaint(f.bar, 200);
    // Line height (110 - 20) / 3 = 30: the row covers y 30..57.
    const int y = 31;
    // The first bar's end steps one pixel to the left (69 for 70), and the
    // normalised rectangle reaches to the zero column, which the second bar
    // paints over.
    QCOMPARE(image.pixelColor(68, y), QColor(Qt::white));
    QCOMPARE(image.pixelColor(69, y), first);
    QCOMPARE(image.pixelColor(99, y), first);
    QCOMPARE(image.pixelColor(100, y), second);
    QCOMPARE(image.pixelColor(150, y), second);
    QCOMPARE(image.pixelColor(151, y), QColor(Qt::white));
    QCOMPARE(f.bar.row(0)->rect, QRect(QPoint(69, 30), QPoint(100, 57)));
    QCOMPARE(f.bar.row(0)->rect2, QRect(QPoint(100, 30), QPoint(150, 57)));

    // Right to left: the same picture mirrored.
    QImage mirrored(200, f.bar.sizeHint().height(), QImage::Format_ARGB32);
    mirrored.fill(Qt::white);
    {
        QPainter painter(&mirrored);
        painter.setLayoutDirection(Qt::RightToLeft);
        f.bar.paint(&painter, mirrored.rect(), false);
    }
    // Mirroring sends x to 199 - x: the first bar's 69..100 becomes 99..130 and the second's
    // 100..150 becomes 49..99. The zero column, now 99, still belongs to the second bar.
    QCOMPARE(f.bar.row(0)->rect, QRect(QPoint(99, 30), QPoint(130, 57)));
    QCOMPARE(f.bar.row(0)->rect2, QRect(QPoint(49, 30), QPoint(99, 57)));
    QCOMPARE(mirrored.pixelColor(131, y), QColor(Qt::white));
    QCOMPARE(mirrored.pixelColor(130, y), first);
    QCOMPARE(mirrored.pixelColor(100, y), first);
    QCOMPARE(mirrored.pixelColor(99, y), second);
    QCOMPARE(mirrored.pixelColor(49, y), second);
    QCOMPARE(mirrored.pixelColor(48, y), QColor(Qt::white));
}

// In Arabic the picture (and so the reports) lay the bar out as the screen
// does: the title's head at the right with the zone's name to its left, the
// bars growing from the right, whatever direction its painter came with.
void TestZoneBar::pictureInArabicAsOnScreen()
{
    const TestSupport::CatalogueLanguage catalogue(QStringLiteral("ar"));
    QVERIFY(catalogue.isInstalled());
    QVERIFY(rightToLeftLanguage());
    ZoneBarFixture f;
    // A single zone starting at zero puts the bars' origin at the edge of the picture, so the bar
    // for 3 covers about 90 of the 300 pixels, starting from the right in Arabic.
    f.add(0, 10, 0.0, 1.0, QColor(255, 200, 200), 5.0);
    f.bar.setTitle(QStringLiteral("Stress"));
    f.bar.setZoneNameInTitle(true);
    f.bar.addValue(QStringLiteral("one"), 3.0, QString(), QColor(200, 0, 0));
    f.bar.updateScale();
    const int height = f.bar.sizeHint().height();
    TextRecorder recorder(QSize(300, height));
    {
        QPainter painter(&recorder);
        // The painter is left at its default direction on purpose: paintPicture() has to choose
        // the layout from the language by itself.
        f.bar.paintPicture(&painter, 300, -1);
    }
    // The bar: from the right edge towards the left.
    const QRect bar = f.bar.row(0)->rect;
    QVERIFY2(bar.right() >= 290 && bar.left() > 150,
             qPrintable(QStringLiteral("%1..%2").arg(bar.left()).arg(bar.right())));
    // The head ("Stress" and the language's colon) right of the zone's name,
    // with room between them.
    const TextRecorder::Text *head = nullptr;
    const TextRecorder::Text *zone = nullptr;
    for (const TextRecorder::Text &text : recorder.texts()) {
        if (text.text.contains(QStringLiteral("Stress")))
            head = &text;
        else if (text.text.contains(QStringLiteral("zone")))
            zone = &text;
    }
    QVERIFY(head && zone);
    QVERIFY2(zone->position.x() < head->position.x(),
             qPrintable(QStringLiteral("zone at %1, head at %2")
                                .arg(zone->position.x())
                                .arg(head->position.x())));
    QVERIFY(head->position.x() > 150);
}

void TestZoneBar::offscreenPicture()
{
    ZoneBarFixture f;
    f.symmetric();
    f.bar.setTitle(QStringLiteral("Title"));
    f.bar.addValue(QStringLiteral("one"), 4.0, QString(), QColor(10, 20, 30));
    f.bar.updateScale();
    f.bar.setCurrentIndex(0);
    // With -1 for both sizes the picture is 700 wide and as high as the size hint, 110 for one
    // row. The ratio of 2 doubles that to 1400 x 220 device pixels.
    const QPixmap pixmap = f.bar.toPixmap(-1, -1, 2.0);
    QCOMPARE(pixmap.size(), QSize(1400, 220));
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    // The current row is left out of the picture but must still be selected in the bar afterwards.
    QCOMPARE(f.bar.currentIndex(), 0);
    // Without the current-row frame the bar is filled evenly.
    const QImage image = pixmap.toImage();
    const QRect bar = f.bar.row(0)->rect;
    // Row rectangles are in logical pixels and the image in device pixels, hence the factor 2. The
    // point lies just inside the corner, where a frame would show.
    QCOMPARE(image.pixelColor(2 * (bar.left() + 1) + 1, 2 * (bar.top() + 1) + 1),
             QColor(10, 20, 30));
    // A height of 50 is too small for one row and is raised to the 110 of the size hint; the width
    // is taken as given.
    QCOMPARE(f.bar.toPixmap(300, 50, 1.0).size(), QSize(300, 110));

    // A rectangle too small for the font draws nothing.
    QImage tiny(100, 30, QImage::Format_ARGB32);
    tiny.fill(Qt::white);
    {
        QPainter painter(&tiny);
        // At a height of 30 a line would get (30 - 20) / 3 = 3 pixels.
        f.bar.paint(&painter, tiny.rect(), false);
    }
    QCOMPARE(tiny.pixelColor(50, 15), QColor(Qt::white));
}

void TestZoneBar::hitTests()
{
    ZoneBarFixture f;
    f.symmetric();
    f.bar.addValue(QStringLiteral("first"), 5.0, QString(), Qt::red);
    f.bar.addValue(QStringLiteral("second"), -5.0, QString(), Qt::red);
    f.bar.updateScale();
    // Before the first paint the rows have no rectangles, so no position hits one.
    QCOMPARE(f.bar.rowAt(10), -1);
    zoneBarPaint(f.bar, 400);
    const QRect a = f.bar.row(0)->rect;
    const QRect b = f.bar.row(1)->rect;
    QCOMPARE(f.bar.rowAt(a.top()), 0);
    QCOMPARE(f.bar.rowAt(b.bottom()), 1);
    // The top line belongs to the title and is no row.
    QCOMPARE(f.bar.rowAt(0), -1);
    // rowAt() looks at the height alone, while toolTipAt() needs a point inside the bar itself:
    // five pixels left of it there is no tip. The rows have no description here, and the tip is
    // their name.
    QCOMPARE(f.bar.toolTipAt(a.center()), QStringLiteral("first"));
    QCOMPARE(f.bar.toolTipAt(b.topLeft()), QStringLiteral("second"));
    QVERIFY(f.bar.toolTipAt(QPoint(a.left() - 5, a.center().y())).isEmpty());
}

void TestZoneBar::widgetForwards()
{
    AnalysisZone low;
    low.setMin(-10);
    low.setMax(0);
    low.setPercentMin(0);
    low.setPercentMax(0.5);
    low.setName(QStringLiteral("Low"));
    low.setZoneColor(Qt::yellow);
    AnalysisZone high;
    high.setMin(0);
    high.setMax(10);
    high.setPercentMin(0.5);
    high.setPercentMax(1);
    high.setName(QStringLiteral("High"));
    high.setZoneColor(Qt::cyan);

    HZonesBarWidget widget;
    // An AnalysisZone is given no step of its own here, so the step is passed beside it and ends
    // up in the bar's zone.
    widget.addZone(&low, 5.0);
    widget.addZone(&high, 5.0);
    QCOMPARE(widget.barPrivate()->zones().size(), 2);
    QCOMPARE(widget.barPrivate()->zones().at(1)->name(), QStringLiteral("High"));
    QCOMPARE(widget.barPrivate()->zones().at(1)->step(), 5.0);
    widget.addValue(QStringLiteral("a"), 3.0, QStringLiteral("desc a"), Qt::red);
    widget.addValue(QStringLiteral("b"), -3.0, QStringLiteral("desc b"), Qt::red);
    widget.recalculate();
    // Two rows: (2 + 2) * 30 + 20 = 140.
    QCOMPARE(widget.sizeHint(), QSize(-1, 140));
    widget.resize(400, 140);

    LegendWidget legend;
    widget.setLegendWidget(&legend);
    widget.refreshLegend();
    // The legend gets one item a row, with the row's description as its tool tip. Selecting an
    // item there moves the widget's current row as well.
    QCOMPARE(legend.count(), 2);
    QCOMPARE(legend.item(1)->toolTip(), QStringLiteral("desc b"));
    QCOMPARE(widget.currentRow(), 0);
    legend.setCurrentRow(1);
    QCOMPARE(widget.currentRow(), 1);

    // Renders the widget once, so that the rows have rectangles to click on.
    widget.grab();
    QSignalSpy clicks(&widget, &HZonesBarWidget::clicked);
    const QRect second = widget.barPrivate()->row(1)->rect;
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, second.center());
    // A click on the title line is reported too, with -1 for "no row".
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 2));
    QCOMPARE(TestSupport::firstArgumentInts(clicks), (QList<int>{1, -1}));

    widget.clear();
    QCOMPARE(legend.count(), 0);
    QCOMPARE(widget.barPrivate()->rowCount(), 0);
}

void TestZoneBar::readableInBothThemes_data()
{
    QTest::addColumn<bool>("dark");
    // The rows' colours; an invalid colour takes the zone's.
    QTest::addColumn<QVector<QColor>>("colours");
    QTest::addColumn<QVector<double>>("values");
    for (const bool dark : {false, true}) {
        const char *theme = dark ? "dark" : "light";
        // 9.5 falls into the last zone, a pale yellow, and 7.5 below into the pink one before it.
        // The expected contrast has to hold for the value's text on either.
        QTest::addRow("%s, value in a pale zone", theme)
                << dark << QVector<QColor>{QColor()} << QVector<double>{9.5};
        QTest::addRow("%s, value in a saturated zone", theme)
                << dark << QVector<QColor>{QColor()} << QVector<double>{7.5};
        QTest::addRow("%s, blue bar", theme)
                << dark << QVector<QColor>{QColor(0x0096D6)} << QVector<double>{8.0};
        QTest::addRow("%s, comparison", theme)
                << dark << QVector<QColor>{QColor(), QColor(), QColor()}
                << QVector<double>{9.0, 8.0, 7.0};
    }
}

// Every text of the chart stands out 4.5 : 1 from what it is drawn on, as
// drawn: the values inside their bars, the zone names on their bands, the
// zone named in the title and the tick labels; on the dark page the bars
// stand out 3 : 1 from the page. (On the light page the bars keep their data
// colours, pale zone colours among them.)
void TestZoneBar::readableInBothThemes()
{
    QFETCH(bool, dark);
    QFETCH(QVector<QColor>, colours);
    QFETCH(QVector<double>, values);
    using namespace TestSupport::Contrast;
    ZoneBarFixture f;
    zoneBarLegendZones(f);
    f.bar.setTitle(QStringLiteral("T"));
    for (int i = 0; i < values.size(); ++i)
        f.bar.addValue(QStringLiteral("row %1").arg(i), values.at(i), QString(), colours.at(i));
    f.bar.updateScale();
    const QColor page = dark ? QColor(0x1E1E1E) : QColor(Qt::white);
    QImage image(600, f.bar.sizeHint().height(), QImage::Format_RGB32);
    image.fill(page);
    {
        QPainter painter(&image);
        f.bar.paint(&painter, image.rect(), dark);
    }
    // The layout is worked out again from the outside: 20 pixels for the tick labels, the rest
    // shared by the title, the rows and the zone names.
    const int lineH = (image.height() - 20) / (values.size() + 2);

    for (int i = 0; i < values.size(); ++i) {
        const QRect bar = f.bar.row(i)->rect;
        const Reading value = inkIn(image, bar);
        // The pixel count guards against an empty reading: a bar whose value was not drawn at all
        // must not pass.
        QVERIFY2(value.pixels > 20 && value.ratio >= text,
                 qPrintable(QStringLiteral("row %1: %2").arg(i).arg(value.describe())));
        if (dark) {
            const QColor fill = value.background;
            QVERIFY2(ratio(fill, page) >= graphic,
                     qPrintable(QStringLiteral("bar %1 %2 on the page: %3")
                                        .arg(i)
                                        .arg(fill.name())
                                        .arg(ratio(fill, page))));
        }
    }
    // Title and rows lie above the band: with one row it starts at 2 * 30 = 60 and the tick labels
    // at 90.
    const int bandTop = (values.size() + 1) * lineH;
    for (const auto &zone : f.zones) {
        // Two pixels are left out at either side so that the neighbouring zone's colour is not
        // read as ink. The first zone is examined from x 2 to 118.
        const QRect band(QPoint(qRound(600 * zone->percentMin()) + 2, bandTop),
                         QPoint(qRound(600 * zone->percentMax()) - 2, bandTop + lineH - 1));
        const Reading name = inkIn(image, band);
        QVERIFY2(name.pixels > 10 && name.ratio >= text,
                 qPrintable(zone->name() + QStringLiteral(": ") + name.describe()));
    }
    const Reading ticks
            = inkIn(image, QRect(QPoint(0, bandTop + lineH), QPoint(599, image.height() - 1)));
    QVERIFY2(ticks.pixels > 10 && ticks.ratio >= text, qPrintable(ticks.describe()));
    // The zone is named in the title when there is one row. The short title "T" keeps the head
    // left of x 40, where the examined area starts.
    if (values.size() == 1) {
        // "T: " and then the zone's name in blue.
        const Reading zoneName = inkIn(image, QRect(40, 0, 560, lineH));
        QVERIFY2(zoneName.pixels > 10 && zoneName.ratio >= text, qPrintable(zoneName.describe()));
        QVERIFY(zoneName.ink.blue() > zoneName.ink.red());
    }
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it; without that the meta-object code is missing and the program does not link.
VELMORA_TEST_MAIN(TestZoneBar)
#include "tst_zonebar.moc"
