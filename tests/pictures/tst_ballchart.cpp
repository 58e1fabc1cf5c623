/*
 * Checks the ball chart on three levels: value texts and scale positions computed without
 * painting, pixels of charts painted into images, and texts caught by a recorder that stands in
 * for the paint device. Pixel tests find their points through ballGeometry, which repeats the
 * chart's layout arithmetic and so has to change together with it. Series are added either from
 * documents or directly, and the current one, set by index or through the legend, is the one drawn
 * filled and with its values. Tests that switch the default locale put it back when they end,
 * since it is shared by the whole program.
 */
#include "tests/support/cataloguelanguage.h"
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"
#include "tests/support/textrecorder.h"

#include "app/drawhelpers.h"
#include "display/colorbyindex.h"
#include "display/legendwidget.h"
#include "pictures/ballchart.h"
#include "tests/pictures/analysispicturefiles.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QScopeGuard>
#include <QSplitter>
#include <QStandardItem>
#include <QVBoxLayout>

using AnalysisPictureFiles::lifestyleSection;

namespace {

// The page is white in both themes here. A dark chart whose lines are white needs its own dark
// image, as ballsAndRows makes one.
QImage ballPaint(BallChartPrivate &chart, const QSize &size, bool dark)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    chart.paint(&painter, image.rect(), dark);
    return image;
}

// Stops at the first pixel that differs. The comparison is exact, alpha included, so even a faint
// antialiased trace counts as something painted.
bool ballAllWhite(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
        }
    }
    return true;
}

// A plain square makes the row icons easy to recognise: any point inside it has exactly this
// colour.
QPixmap ballSquare(const QColor &color, int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(color);
    return pixmap;
}

// The geometry of a 6-row chart painted into a 600 x 400 picture with a
// pixmap of 40 pixels: the ball row centres and the scale edges.
struct BallGeometry
{
    // T is the top of the first row and h the height of a row; X0 and X1 are the left and right
    // ends of the scale on which the balls sit.
    int T, h, X0, X1;
};

BallGeometry ballGeometry(const QImage &reference)
{
    // QPainter needs a device that is not const, hence the cast; nothing is drawn on the image.
    // The painter is here only for its font metrics, because the labels' height decides where the
    // rows begin.
    QPainter painter(const_cast<QImage *>(&reference));
    painter.setFont(painterFontForPixels(&painter, 10));
    const int s = 8;
    const int fontHeight = painter.fontMetrics().height();
    const int L = s;
    const int R = reference.width() - 1 - s;
    const int T = s + fontHeight + s / 2;
    const int B = reference.height() - 1 - s;
    // Six rows share the height left after five gaps of 8. With a font height of 12 in a 600 x 400
    // picture, T is 24 and B is 391, so h = (368 - 40) / 6 = 54.
    const int h = ((B - T) + 1 - 5 * s) / 6;
    const int r = h / 4;
    const int w = qMin(qMin(((R - L) + 1) / 2 - s, 40), h);
    // Continuing that example, r is 13 and the icon column w is 40, which puts X0 at 8 + 40 + 13 =
    // 61 and X1 at 591 - 5 = 586. The margins leave room for a ball at either end of the scale.
    return {T, h, L + w + qMax(s, r), R - qMax(r - s, 0)};
}

} // namespace

// Each slot works on charts of its own. What they have in common is the program's language and
// default locale, which is why the language slots restore them.
class TestBallChart : public QObject
{
    Q_OBJECT

private slots:
    void valueTexts_data();
    void valueTexts();
    void percentagesInTheLanguage_data();
    void percentagesInTheLanguage();
    void scaleLabelsStandApart_data();
    void scaleLabelsStandApart();
    void curvedScale();
    void seriesFromDocuments();
    void documentWithoutSetKeepsItsColour();
    void tooSmallPaintsNothing();
    void ballsAndRows();
    void offscreenPictures();
    void legendBesideTheChart_data();
    void legendBesideTheChart();
    void valuesAndBallsReadableOnBothPages_data();
    void valuesAndBallsReadableOnBothPages();
};

void TestBallChart::valueTexts_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("half up") << 0 << 49.5 << "50%";
    // Halves go towards the larger number: 49.5 becomes 50, and -2.5 becomes -2. Rounding away
    // from zero would give -3 in this row.
    QTest::newRow("negative half up") << 0 << -2.5 << "-2%";
    QTest::newRow("one decimal") << 1 << 49.5 << "49.5%";
}

void TestBallChart::valueTexts()
{
    QFETCH(int, decimals);
    QFETCH(double, value);
    QFETCH(QString, text);
    BallChartPrivate chart;
    chart.setValueSuffix(QStringLiteral("%"));
    chart.setDecimals(decimals);
    QCOMPARE(chart.valueText(value), text);
}

void TestBallChart::percentagesInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("scaleEnd");
    QTest::newRow("de") << "de" << 0 << QStringLiteral("82\u00A0%") << QStringLiteral("100\u00A0%");
    QTest::newRow("fr") << "fr" << 0 << QStringLiteral("82\u00A0%") << QStringLiteral("100\u00A0%");
    QTest::newRow("de, one decimal")
            << "de" << 1 << QStringLiteral("82,4\u00A0%") << QStringLiteral("100,0\u00A0%");
    QTest::newRow("en") << "en" << 0 << QStringLiteral("82%") << QStringLiteral("100%");
}

// The values and the scale of a chart of percentages are drawn as the
// language writes a percentage, as the table beside the chart writes them.
void TestBallChart::percentagesInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, decimals);
    QFETCH(QString, value);
    QFETCH(QString, scaleEnd);
    // Held in a named variable so that it lives until the slot ends; a temporary would be gone
    // before the chart is painted.
    const TestSupport::CatalogueLanguage catalogue(language);
    // English is let through without a catalogue, since its texts do not depend on a translation.
    QVERIFY(catalogue.isInstalled() || language == QLatin1String("en"));
    const QLocale before;
    QLocale::setDefault(QLocale(language));
    // A default constructed QLocale is a copy of the current default, saved before it is replaced.
    // The guard restores it on every way out, including the early return of a failed QVERIFY,
    // which would otherwise leave later slots in the wrong language.
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    AnalysisPictureFiles::Documents docs;
    BallChart chart;
    chart.setRowCount(6);
    chart.setValueSuffix(QStringLiteral("%"));
    chart.chartPrivate()->setDecimals(decimals);
    QVERIFY(chart.addExperiment(docs.load(lifestyleSection({82.4, 82.4, 82.4, 82.4, 82.4, 82.4})),
                                QStringLiteral("one")));
    // Values are written on the balls of the current series, so a row is selected before painting.
    chart.currentLegendRowChanged(0);
    TextRecorder recorder(QSize(800, 500));
    {
        QPainter painter(&recorder);
        chart.chartPrivate()->paint(&painter, QRect(0, 0, 800, 500), false);
    }
    const QStringList texts = recorder.strings();
    // All six values are 82.4, so the same text must appear once per row: 82 without decimals,
    // 82,4 with one.
    QCOMPARE(texts.count(value), 6);
    QVERIFY2(texts.contains(scaleEnd), qPrintable(texts.join(QLatin1Char('|'))));
    if (language != QLatin1String("en")) {
        // Any text that ends in a percent sign must have the no-break space before it, so a scale
        // label in between cannot slip through with the English form.
        for (const QString &text : texts)
            QVERIFY2(!text.endsWith(QLatin1Char('%')) || text.endsWith(QStringLiteral("\u00A0%")),
                     qPrintable(text));
    }
}

void TestBallChart::scaleLabelsStandApart_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    for (const char *language : {"de", "fr", "ru", "ar", "en"}) {
        // Two sizes per language, because the narrower report picture leaves less room and may
        // have to drop labels that fit in the window.
        QTest::addRow("%s, window", language) << language << QSize(800, 500);
        QTest::addRow("%s, report", language) << language << QSize(540, 360);
    }
}

// The scale's labels, read from left to right, stand two figures apart at
// least: in German and French the curved scale set "0 %" and "10 %" a blank
// apart, to be read as one row. The ends of the scale are always labelled.
void TestBallChart::scaleLabelsStandApart()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    const TestSupport::CatalogueLanguage catalogue(language);
    QVERIFY(catalogue.isInstalled());
    const QLocale before;
    QLocale::setDefault(QLocale(language));
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    AnalysisPictureFiles::Documents docs;
    BallChart chart;
    chart.setRowCount(6);
    chart.setValueSuffix(QStringLiteral("%"));
    QVERIFY(chart.addExperiment(docs.load(lifestyleSection({82.4, 82.4, 82.4, 82.4, 82.4, 82.4})),
                                QStringLiteral("one")));
    TextRecorder recorder(size);
    QFont font;
    {
        QPainter painter(&recorder);
        painter.setLayoutDirection(QGuiApplication::layoutDirection());
        chart.chartPrivate()->paint(&painter, QRect(QPoint(0, 0), size), false);
        // Taken while the painter still exists: this is the font it holds after painting, and it
        // measures the two figures used as the least distance.
        font = painter.font();
    }
    // The scale's labels: the texts on the highest base line.
    QVector<TextRecorder::Text> scale;
    // The loop takes a copy of each text, because the isolating marks are removed from it. A piece
    // that consisted of nothing else is empty afterwards and is skipped, so that it does not count
    // as a label.
    for (TextRecorder::Text text : recorder.texts()) {
        // The marks that isolate a number are pieces of their own.
        for (const ushort mark : {0x2066, 0x2067, 0x2068, 0x2069})
            text.text.remove(QChar(mark));
        if (text.text.isEmpty())
            continue;
        // The highest line is found in one pass. With base lines at 30, 30, 20, 20.5 and 30, the
        // first two are collected, 20 discards them and starts again, 20.5 joins within the margin
        // of 1, and the last 30 is ignored.
        if (!scale.isEmpty() && text.position.y() < scale.first().position.y() - 1)
            scale.clear();
        if (scale.isEmpty() || qAbs(text.position.y() - scale.first().position.y()) <= 1)
            scale.append(text);
    }
    // The labels need not have been drawn in reading order, and the gaps below only make sense
    // between neighbours.
    std::sort(scale.begin(), scale.end(),
              [](const TextRecorder::Text &a, const TextRecorder::Text &b) {
                  return a.position.x() < b.position.x();
              });
    QStringList labels;
    for (const TextRecorder::Text &text : qAsConst(scale))
        labels << text.text;
    // At least one label must remain between the two ends. A scale thinned out to 0 and 100 would
    // keep its distances with ease.
    QVERIFY2(scale.size() >= 3, qPrintable(labels.join(QLatin1Char('|'))));
    QVERIFY2(labels.first().startsWith(QLatin1Char('0')),
             qPrintable(labels.join(QLatin1Char('|'))));
    // Searched for anywhere in the text, because where the percent sign stands depends on the
    // language.
    QVERIFY2(labels.last().contains(QStringLiteral("100")),
             qPrintable(labels.join(QLatin1Char('|'))));
    const qreal room = QFontMetricsF(font, &recorder).horizontalAdvance(QStringLiteral("00"));
    for (int i = 1; i < scale.size(); ++i) {
        // The free space runs from the right end of one label to the start of the next: a label at
        // 50 that is 18 wide, followed by one at 90, leaves 22. One pixel less than the width of
        // two figures is accepted, for rounding.
        const qreal gap
                = scale.at(i).position.x() - scale.at(i - 1).position.x() - scale.at(i - 1).width;
        QVERIFY2(gap >= room - 1.0, qPrintable(QStringLiteral("%1 px between %2 and %3 (%4)")
                                                       .arg(gap)
                                                       .arg(labels.at(i - 1), labels.at(i))
                                                       .arg(labels.join(QLatin1Char('|')))));
    }
}

void TestBallChart::curvedScale()
{
    BallChartPrivate chart;
    // A value's share of the scale is raised to 1.3 and multiplied by the width: 0.5^1.3 = 0.406.
    // Low values are thereby pressed together near the start, and the ends stay at 0 and 1000.
    QCOMPARE(chart.valueToX(1000, 50.0), 406);
    // 0.9^1.3 = 0.8719...
    QCOMPARE(chart.valueToX(1000, 90.0), 871);
    QCOMPARE(chart.valueToX(1000, 0.0), 0);
    QCOMPARE(chart.valueToX(1000, 100.0), 1000);
    // Below the scale, or on a scale without width, the start.
    QCOMPARE(chart.valueToX(1000, -20.0), 0);
    // The scale now has no width, and a share of it would be a division by zero.
    chart.setMaximum(0.0);
    QCOMPARE(chart.valueToX(1000, 5.0), 0);
}

void TestBallChart::seriesFromDocuments()
{
    AnalysisPictureFiles::Documents docs;
    DataFile *first = docs.load(lifestyleSection({10, 20, 30, 40, 50, 60}), QStringLiteral("c1"));
    DataFile *second = docs.load(lifestyleSection({15, 25, 35, 45, 55, 65}));
    DataFile *none = docs.load(AnalysisPictureFiles::enneagramSection({1}));

    BallChart chart;
    QVERIFY(chart.isEmpty());
    QVERIFY(chart.addExperiment(first, QStringLiteral("one")));
    QCOMPARE(chart.currentIndex(), 0);
    QVERIFY(chart.addExperiment(second, QStringLiteral("two")));
    QCOMPARE(chart.currentIndex(), 1);
    // A document without the set has nothing to draw, but keeps its place.
    QVERIFY(!chart.addExperiment(none, QStringLiteral("none")));
    QVERIFY(!chart.isEmpty());
    const QList<BallChartSeries> &series = chart.chartPrivate()->series();
    QCOMPARE(series.size(), 3);
    QCOMPARE(series.at(0).values, (QList<double>{10, 20, 30, 40, 50, 60}));
    QCOMPARE(series.at(0).tooltip, QStringLiteral("c1"));
    QCOMPARE(series.at(1).color, colorByIndex(1));
    QVERIFY(!series.at(2).hasValues);

    LegendWidget legend;
    // The legend has to be attached before it is filled.
    chart.setLegend(&legend);
    chart.fillLegend();
    QCOMPARE(legend.count(), 3);
    // Filling the legend selects its first row, and that moves the chart back from the series
    // added last to series 0. From then on a change of row in the legend changes the chart.
    QCOMPARE(chart.currentIndex(), 0);
    legend.setCurrentRow(1);
    QCOMPARE(chart.currentIndex(), 1);
    chart.clear();
    QVERIFY(chart.isEmpty());
    QCOMPARE(chart.currentIndex(), -1);
    // Clearing the chart empties the attached legend too, so no row is left that points to a
    // series already gone.
    QCOMPARE(legend.count(), 0);
}

void TestBallChart::documentWithoutSetKeepsItsColour()
{
    // Three compared scans, the second without a lifestyle set: the third
    // is drawn in the third colour, and the second is in the legend, dashed.
    AnalysisPictureFiles::Documents docs;
    BallChart chart;
    chart.setRowCount(6);
    QVERIFY(chart.addExperiment(docs.load(lifestyleSection({20, 20, 20, 20, 20, 20})),
                                QStringLiteral("one")));
    QVERIFY(!chart.addExperiment(docs.load(AnalysisPictureFiles::enneagramSection({1})),
                                 QStringLiteral("two")));
    QVERIFY(chart.addExperiment(docs.load(lifestyleSection({80, 80, 80, 80, 80, 80})),
                                QStringLiteral("three")));
    QVERIFY(!chart.isEmpty());

    QWidget page;
    new QVBoxLayout(&page);
    // The page needs its layout before this call, since the chart and its legend are placed in it.
    // The page is also the owner of what is created, so nothing is deleted here.
    BallChart *withLegend = BallChart::createWithLegend(&page, true);
    withLegend->setRowCount(6);
    // The series are copied over complete, including the one without values, so the second chart
    // must show the same places and colours without having seen the documents.
    for (const BallChartSeries &series : chart.chartPrivate()->series())
        withLegend->addSeries(series);
    withLegend->fillLegend();
    LegendWidget *legend = withLegend->legend();
    QCOMPARE(legend->count(), 3);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(legend->rowColor(row), colorByIndex(quint32(row)));
    // U+2013 is a dash after the name; it marks the document that has no values. The third name
    // stays plain.
    QCOMPARE(legend->item(1)->text(), QStringLiteral("two ") + QChar(0x2013));
    QCOMPARE(legend->item(2)->text(), QStringLiteral("three"));

    // Counts exact matches only. Antialiased edges and text do not match, so a high count means a
    // filled area.
    const auto colourPixels = [](const QImage &image, const QColor &colour) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == colour ? 1 : 0;
        }
        return count;
    };
    // The third scan selected: its balls are filled in its own colour.
    chart.currentLegendRowChanged(2);
    const QImage third = chart.toPixmap(600, 400, 1.0, false, false).toImage();
    // A filled ball has far more than 100 pixels, while a stray mark would stay below that. The
    // colour of the second document must not appear at all.
    QVERIFY(colourPixels(third, colorByIndex(2, false)) > 100);
    QCOMPARE(colourPixels(third, colorByIndex(1, false)), 0);
    // The second selected: no balls of its colour, a dash in every row.
    chart.currentLegendRowChanged(1);
    const QImage second = chart.toPixmap(600, 400, 1.0, false, false).toImage();
    // Writes the picture to a folder for looking at, only when the variable is set; the checks do
    // not depend on it.
    if (!qEnvironmentVariableIsEmpty("VELMORA_SHOT_DIR"))
        second.save(qEnvironmentVariable("VELMORA_SHOT_DIR")
                    + QStringLiteral("/ballchart_without_set.png"));
    QVERIFY(second != third);
    QCOMPARE(colourPixels(second, colorByIndex(2, false)), 0);
    TextRecorder recorder(QSize(600, 400));
    {
        QPainter painter(&recorder);
        chart.chartPrivate()->paint(&painter, QRect(0, 0, 600, 400), false);
    }
    QCOMPARE(recorder.strings().count(QString(QChar(0x2013))), 6);
    // Each dash stands before the scale's frame, where no value does: the
    // scale's first value is centred on the frame's left edge.
    const BallChartPrivate *painted = chart.chartPrivate();
    const QString first = painted->valueText(painted->minimum());
    // A negative value stands for not found yet, so only the first text equal to the scale's start
    // is used. That label is centred on the frame, hence its position plus half its width: at 50
    // with a width of 20 the frame is at 60.
    qreal frameLeft = -1.0;
    for (const TextRecorder::Text &text : recorder.texts())
        if (text.text == first && frameLeft < 0.0)
            frameLeft = text.position.x()
                        + QFontMetricsF(QFont(), &recorder).horizontalAdvance(first) / 2.0;
    QVERIFY(frameLeft > 0.0);
    // The dashes are drawn in the values' face.
    const qreal dash = QFontMetricsF(painterFontForPixels(nullptr, 16), &recorder)
                               .horizontalAdvance(QChar(0x2013));
    for (const TextRecorder::Text &text : recorder.texts())
        if (text.text == QString(QChar(0x2013)))
            QVERIFY2(text.position.x() + dash <= frameLeft + 1.0,
                     qPrintable(QStringLiteral("a dash at %1 against the frame at %2")
                                        .arg(text.position.x())
                                        .arg(frameLeft)));
}

void TestBallChart::tooSmallPaintsNothing()
{
    BallChartPrivate chart;
    chart.setRowCount(6);
    // Six rows and five gaps of 8 do not fit.
    QVERIFY(ballAllWhite(ballPaint(chart, QSize(300, 70), false)));
    // Without rows the height would be divided by zero, so this case has to end before the layout
    // is computed.
    chart.setRowCount(0);
    QVERIFY(ballAllWhite(ballPaint(chart, QSize(300, 300), false)));
    chart.setRowCount(6);
    chart.setMinimum(10.0);
    chart.setMaximum(5.0);
    QVERIFY(ballAllWhite(ballPaint(chart, QSize(300, 300), false)));
    chart.setMaximum(100.0);
    // The counter-check: the same size with a valid scale does paint, so the blank pictures above
    // are due to their settings.
    QVERIFY(!ballAllWhite(ballPaint(chart, QSize(300, 300), false)));
}

void TestBallChart::ballsAndRows()
{
    BallChartPrivate chart;
    chart.setRowCount(6);
    chart.setValueSuffix(QStringLiteral("%"));
    const QColor icon(10, 200, 30);
    for (int row = 0; row < 6; ++row)
        chart.setBallPixmap(row, ballSquare(icon, 40), false);
    QCOMPARE(chart.largestBallPixmapSize(), QSize(40, 40));
    // The flag makes this the pixmap for the dark theme of row 0. The largest size spans the
    // pixmaps of both themes, so a smaller one leaves it at 40.
    chart.setBallPixmap(0, ballSquare(icon, 30), true);
    QCOMPARE(chart.largestBallPixmapSize(), QSize(40, 40));

    const QColor colour(200, 30, 30);
    // Fewer values than rows: the missing ones sit at the start.
    chart.addSeries({{100.0, 50.0}, QStringLiteral("s"), colour, QString()});
    const QSize size(600, 400);
    const QImage light = ballPaint(chart, size, false);
    const BallGeometry g = ballGeometry(light);
    const int r = g.h / 4;
    auto rowCentre = [&](int row) { return g.T + g.h / 2 + row * (8 + g.h); };

    // The current series is filled; the ball of 50 sits at 0.5^1.3 of the span.
    const int x50 = g.X0 + chart.valueToX(g.X1 - g.X0, 50.0);
    // Half a radius up and to the left is about 0.71 of the radius from the centre: inside the
    // ball, yet off the row line that runs through the middle.
    const QColor filled = light.pixelColor(x50 - r / 2, rowCentre(1) - r / 2);
    QCOMPARE(filled, colour);
    // Row icons in the light theme.
    QCOMPARE(light.pixelColor(8 + 20, rowCentre(2)), icon);

    // Outlined when not current: the ball's inside shows the row line only.
    chart.setCurrentIndex(-1);
    const QImage outlined = ballPaint(chart, size, false);
    QCOMPARE(outlined.pixelColor(x50 - r / 2, rowCentre(1) - r / 2), QColor(Qt::white));
    // There is one series, so index 4 points to nothing. It must behave like -1 and give the same
    // picture, pixel for pixel.
    chart.setCurrentIndex(4);
    QCOMPARE(ballPaint(chart, size, false), outlined);

    // Dark theme (white lines, here on black): only row 0 has a dark pixmap,
    // so only row 0 has its line.
    QImage dark(size, QImage::Format_ARGB32);
    dark.fill(Qt::black);
    {
        QPainter painter(&dark);
        chart.paint(&painter, dark.rect(), true);
    }
    const int xLine = (g.X0 + g.X1) / 2 + 3;
    // An antialiased one-pixel line covers two pixel rows by half.
    QVERIFY(dark.pixelColor(xLine, rowCentre(0)).lightness() > 100);
    // The dark icon is 30 pixels wide and starts at 8, so its middle is at 8 + 15; the light icons
    // of 40 pixels have theirs at 8 + 20.
    QCOMPARE(dark.pixelColor(8 + 15, rowCentre(0)), icon);
    QCOMPARE(dark.pixelColor(xLine, rowCentre(3)), QColor(Qt::black));
    QCOMPARE(dark.pixelColor(8 + 20, rowCentre(3)), QColor(Qt::black));
    QVERIFY(light.pixelColor(xLine, rowCentre(3)) != QColor(Qt::white));
}

void TestBallChart::offscreenPictures()
{
    BallChart chart;
    // A size of -1 x -1 stands for the default of 900 x 650.
    QCOMPARE(chart.toPixmap(-1, -1, 1.0, false, false).size(), QSize(900, 650));
    const QPixmap report = chart.toPixmap(540, 360, 3.0, false, false);
    // The size is given in layout units and multiplied by the ratio: 540 * 3 = 1620 and 360 * 3 =
    // 1080.
    QCOMPARE(report.size(), QSize(1620, 1080));
    QCOMPARE(report.devicePixelRatio(), 3.0);

    QWidget page;
    new QVBoxLayout(&page);
    BallChart *withLegend = BallChart::createWithLegend(&page, true);
    QVERIFY(withLegend->legend());
    QVERIFY(qobject_cast<QSplitter *>(page.layout()->itemAt(0)->widget()));
    withLegend->addSeries({{10, 20}, QStringLiteral("a long experiment name"), Qt::red, QString()});
    withLegend->fillLegend();
    const QPixmap joined = withLegend->toPixmap(-1, -1, 1.0, true, true);
    // 900 for the chart and 10 for the gap make 910, so anything beyond that is the legend. It
    // adds to the width only, and the height stays that of the chart.
    QVERIFY(joined.width() > 910);
    QCOMPARE(joined.height(), 650);
    QCOMPARE(withLegend->toPixmap(-1, -1, 1.0, true, false).width(), 900);

    AnalysisPictureFiles::Documents docs;
    const QString file = docs.path(QStringLiteral("balls.png"));
    QVERIFY(withLegend->saveToFile(file, -1, -1, true, true));
    QCOMPARE(QImage(file).size(), joined.size());
    // The folder x does not exist, so the writing fails and the result must be false.
    QVERIFY(!withLegend->saveToFile(docs.path(QStringLiteral("x/y.png")), -1, -1, false, false));
}

void TestBallChart::valuesAndBallsReadableOnBothPages_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("colour");
    for (const bool dark : {false, true}) {
        // The first and second compared experiments' colours.
        QTest::addRow("%s, orange", dark ? "dark" : "light") << dark << colorByIndex(0);
        QTest::addRow("%s, purple", dark ? "dark" : "light") << dark << colorByIndex(1);
    }
}

// The values on the current series' balls stand out 4.5 : 1 from the ball as
// drawn; on the dark page the balls stand out 3 : 1 from the page.
void TestBallChart::valuesAndBallsReadableOnBothPages()
{
    QFETCH(bool, dark);
    QFETCH(QColor, colour);
    using namespace TestSupport::Contrast;
    BallChartPrivate chart;
    chart.setRowCount(6);
    chart.setValueSuffix(QStringLiteral("%"));
    chart.addSeries({{80.0, 80.0, 80.0, 80.0, 80.0, 80.0}, QStringLiteral("s"), colour, QString()});
    // Row pictures of 40 pixels, as ballGeometry has them.
    for (int row = 0; row < 6; ++row)
        chart.setBallPixmap(row, ballSquare(Qt::gray, 40), dark);
    const QColor page = dark ? QColor(0x1E1E1E) : QColor(Qt::white);
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(page);
    {
        QPainter painter(&image);
        chart.paint(&painter, image.rect(), dark);
    }
    const BallGeometry g = ballGeometry(image);
    const int r = g.h / 4;
    // 0.8^1.3 is about 0.748, so with a span of 525 the balls sit 392 pixels along the scale.
    const int x = g.X0 + chart.valueToX(g.X1 - g.X0, 80.0);
    for (int row = 0; row < 6; ++row) {
        const int y = g.T + g.h / 2 + row * (8 + g.h);
        // The square inside the ball.
        const QRect inside(x - r * 6 / 10, y - r * 6 / 10, r * 12 / 10, r * 12 / 10);
        const Reading value = inkIn(image, inside);
        // The lower limit on pixels makes sure that a value was drawn at all before its ratio is
        // judged.
        QVERIFY2(value.pixels > 10 && value.ratio >= text,
                 qPrintable(QStringLiteral("row %1: %2").arg(row).arg(value.describe())));
        if (dark)
            QVERIFY2(ratio(value.background, page) >= graphic, qPrintable(value.background.name()));
    }
}

void TestBallChart::legendBesideTheChart_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("ar") << "ar";
    QTest::newRow("de") << "de";
}

// The saved chart has its legend beside it on the side the window shows it:
// on the left in Arabic, 10 px from the chart (the comparison's lifestyle
// picture put it at the right, far from where the balls begin).
void TestBallChart::legendBesideTheChart()
{
    QFETCH(QString, language);
    const TestSupport::CatalogueLanguage catalogue(language);
    QVERIFY(catalogue.isInstalled());
    QWidget page;
    new QVBoxLayout(&page);
    BallChart *chart = BallChart::createWithLegend(&page, true);
    chart->addSeries({{10, 20}, QStringLiteral("one"), Qt::red, QString()});
    chart->addSeries({{30, 40}, QStringLiteral("two"), Qt::blue, QString()});
    chart->fillLegend();
    // The joined picture is compared with its two parts, each rendered alone at the same scale.
    const QImage plain = chart->toPixmap(540, 360, 1.0, true, false).toImage();
    const QImage rows = LegendWidget::paintLegend(chart->legend(), 1.0, true).toImage();
    const QImage joined = chart->toPixmap(540, 360, 1.0, true, true).toImage();
    // The exact sum leaves no room for stray padding, and it fixes the gap at the same 10 pixels
    // for both directions.
    QCOMPARE(joined.width(), plain.width() + 10 + rows.width());
    const bool rightToLeft = language == QLatin1String("ar");
    // Only the order changes: in Arabic the legend starts at 0 and the chart follows after the
    // legend's width and the gap, otherwise it is the other way round.
    const int legendX = rightToLeft ? 0 : plain.width() + 10;
    const int chartX = rightToLeft ? rows.width() + 10 : 0;
    // Both sides are converted to a format without alpha, so the comparison is about the visible
    // colours and not about how each picture was stored.
    QCOMPARE(joined.copy(legendX, 0, rows.width(), rows.height())
                     .convertToFormat(QImage::Format_RGB32),
             rows.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(joined.copy(chartX, 0, plain.width(), plain.height())
                     .convertToFormat(QImage::Format_RGB32),
             plain.convertToFormat(QImage::Format_RGB32));
}

VELMORA_TEST_MAIN(TestBallChart)
#include "tst_ballchart.moc"
