/*
 * Checks the radar diagram from outside, by painting it into images, pixmaps and a recorder of
 * drawn text and by reading back its axes, series and legend. A test loads enneagram sections into
 * documents, adds them as series and compares pixels, strings or geometry with what it expects.
 * The axis circles get their places from painting, at the size painted, so the tests that use
 * those rectangles paint or grab first. Tests with a `_data` partner run once per table row,
 * several of them under another catalogue language that has to be in place before the first load.
 */
#include "tests/support/cataloguelanguage.h"
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"
#include "tests/support/textrecorder.h"

#include "app/drawhelpers.h"
#include "display/colorbyindex.h"
#include "display/legendwidget.h"
#include "pictures/radardiagramwidget.h"
#include "tests/pictures/analysispicturefiles.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QSplitter>
#include <QStandardItem>
#include <QVBoxLayout>
#include <QtMath>

#include <memory>

using AnalysisPictureFiles::enneagramSection;

namespace {

// Paints at the given size without showing or resizing the widget. The diagram lays itself out for
// the rectangle it is handed, so the axis rectangles afterwards belong to that size. The white
// ground lets callers tell painted pixels from untouched ones.
QImage radarPaint(RadarDiagramWidget &diagram, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    diagram.paint(&painter, image.rect(), false);
    return image;
}

// Stops at the first pixel that is not opaque white (qRgb sets alpha to 255), so even one faint
// antialiased pixel makes the answer false. An image without pixels counts as white.
bool radarAllWhite(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
        }
    }
    return true;
}

} // namespace

// QtTest finds the cases through the private slots and pairs a test with its `_data` slot by name.
// A QFETCH has to match a column of that table in name and type, so the two change together.
class TestRadarDiagram : public QObject
{
    Q_OBJECT

private slots:
    void emptyPaintsNothing();
    void seriesAndAxes();
    void documentWithoutSetKeepsItsColour();
    void axesGoClockwiseFromTop();
    void currentSeriesIsFilled();
    void percentagesAsTheLanguageWritesThem_data();
    void percentagesAsTheLanguageWritesThem();
    void signsStayWithTheirNumbers_data();
    void signsStayWithTheirNumbers();
    void hoverAndClick();
    void titlesStandWithinTheirCircles_data();
    void titlesStandWithinTheirCircles();
    void offscreenPictures();
    void legendBesideTheDiagram_data();
    void legendBesideTheDiagram();
    void circleTextsReadableOnBothPages_data();
    void circleTextsReadableOnBothPages();
};

void TestRadarDiagram::emptyPaintsNothing()
{
    RadarDiagramWidget diagram;
    QVERIFY(radarAllWhite(radarPaint(diagram, QSize(300, 300))));
    AnalysisPictureFiles::Documents docs;
    // A document with only a lifestyle section is refused: the call returns false, and the diagram
    // still counts as empty and gains no axes.
    QVERIFY(!diagram.addExperiment(docs.load(AnalysisPictureFiles::lifestyleSection({1, 2})),
                                   QStringLiteral("x")));
    QVERIFY(diagram.isEmpty());
    QVERIFY(diagram.axes().isEmpty());
}

void TestRadarDiagram::seriesAndAxes()
{
    AnalysisPictureFiles::Documents docs;
    // The second argument of load comes back as the series tooltip below; the name given to
    // addExperiment is separate from it.
    DataFile *first
            = docs.load(enneagramSection({49.5, 20, 30, 40, 50, 60, 70}), QStringLiteral("first"));
    DataFile *second = docs.load(enneagramSection({10, 10, 10, 10, 10, 10, 10}));
    RadarDiagramWidget diagram;
    QVERIFY(diagram.addExperiment(first, QStringLiteral("one")));
    QCOMPARE(diagram.axes().size(), 7);
    QCOMPARE(diagram.axes().at(0).title, QStringLiteral("Reformer"));
    QCOMPARE(diagram.axes().at(6).title, QStringLiteral("Peacemaker"));
    QCOMPARE(diagram.axes().at(0).color, QColor(Qt::red));
    // The series added last becomes current: index 0 after the first document, 1 after the second.
    QCOMPARE(diagram.currentIndex(), 0);
    QCOMPARE(diagram.series().at(0).values.at(6), 70.0);
    QCOMPARE(diagram.series().at(0).tooltip, QStringLiteral("first"));
    QVERIFY(diagram.addExperiment(second, QStringLiteral("two")));
    QCOMPARE(diagram.currentIndex(), 1);
    QCOMPARE(diagram.series().at(1).color, colorByIndex(1));

    LegendWidget legend;
    diagram.setLegend(&legend);
    // Filling the legend moves the diagram from series 1 back to 0. From then on a change of the
    // legend's row sets the current series.
    diagram.fillLegend();
    QCOMPARE(legend.count(), 2);
    QCOMPARE(diagram.currentIndex(), 0);
    legend.setCurrentRow(1);
    QCOMPARE(diagram.currentIndex(), 1);

    // Clearing keeps the axes: rings, axes and circles still paint.
    diagram.clear();
    // Clearing also empties the attached legend and sets the index to -1, which stands for no
    // current series.
    QVERIFY(diagram.isEmpty());
    QCOMPARE(diagram.currentIndex(), -1);
    QCOMPARE(legend.count(), 0);
    QCOMPARE(diagram.axes().size(), 7);
    QVERIFY(!radarAllWhite(radarPaint(diagram, QSize(400, 400))));
}

void TestRadarDiagram::documentWithoutSetKeepsItsColour()
{
    // Three compared scans, the second without an enneagram set, drawn as
    // the comparison report draws them (no current series): the third
    // polygon in the third colour, none in the second's.
    AnalysisPictureFiles::Documents docs;
    QWidget page;
    // The layout has to exist before createWithLegend, which puts its splitter into it.
    new QVBoxLayout(&page);
    RadarDiagramWidget *diagram = RadarDiagramWidget::createWithLegend(&page, true);
    QVERIFY(diagram->addExperiment(docs.load(enneagramSection({30, 30, 30, 30, 30, 30, 30})),
                                   QStringLiteral("one")));
    // The refusal returns false, yet the document still takes place 1: the legend gets three rows,
    // and the next document has index 2 with the colour that belongs to it.
    QVERIFY(!diagram->addExperiment(docs.load(AnalysisPictureFiles::lifestyleSection({1, 2})),
                                    QStringLiteral("two")));
    QVERIFY(diagram->addExperiment(docs.load(enneagramSection({70, 70, 70, 70, 70, 70, 70})),
                                   QStringLiteral("three")));
    diagram->fillLegend();
    LegendWidget *legend = diagram->legend();
    QCOMPARE(legend->count(), 3);
    QCOMPARE(legend->rowColor(2), colorByIndex(2));
    // A document without values is listed under its name followed by an en dash (U+2013).
    QCOMPARE(legend->item(1)->text(), QStringLiteral("two ") + QChar(0x2013));

    // Counts exact matches only. Pixels blended at antialiased edges drop out, so the check for
    // the third colour asks for more than 20 rather than for a fixed number.
    const auto colourPixels = [](const QImage &image, const QColor &colour) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == colour ? 1 : 0;
        }
        return count;
    };
    // Index -1 leaves out the fill but keeps the outlines, whose pixels are what the two counts
    // look for.
    diagram->setCurrentIndex(-1);
    const QImage report = diagram->toPixmap(500, 500, 1.0, false, false).toImage();
    QVERIFY(colourPixels(report, colorByIndex(2, false)) > 20);
    QCOMPARE(colourPixels(report, colorByIndex(1, false)), 0);

    // The second selected: its circles show a dash for every type.
    diagram->setCurrentIndex(1);
    // The inner block ends the painter before the recorded strings are read. Seven axes with one
    // dash each make the 7 expected below.
    TextRecorder recorder(QSize(500, 500));
    {
        QPainter painter(&recorder);
        diagram->paint(&painter, QRect(0, 0, 500, 500), false);
    }
    int dashes = 0;
    for (const QString &text : recorder.strings())
        dashes += text.endsWith(QChar(0x2013)) ? 1 : 0;
    QCOMPARE(dashes, 7);
}

void TestRadarDiagram::axesGoClockwiseFromTop()
{
    AnalysisPictureFiles::Documents docs;
    RadarDiagramWidget diagram;
    diagram.addExperiment(docs.load(enneagramSection({50, 50, 50, 50, 50, 50, 50})),
                          QStringLiteral("one"));
    // Only the painting matters here, not the image: it places the axis circles around the middle
    // at (300, 300).
    radarPaint(diagram, QSize(600, 600));
    const QPointF centre(300, 300);
    const QPointF top = diagram.axes().at(0).rect.center();
    QVERIFY(qAbs(top.x() - 300.0) < 1e-6);
    QVERIFY(top.y() < 300.0);
    for (int k = 1; k < 7; ++k) {
        const QPointF p = diagram.axes().at(k).rect.center() - centre;
        // Screen angle, y downwards: clockwise from straight up.
        const double angle = std::atan2(p.y(), p.x());
        // Axis k stands k sevenths of a turn from the top. With y downwards, straight up is -90
        // degrees and growing angles run clockwise, so axis 1 is expected at 51.4 - 90 = -38.6
        // degrees, to the upper right.
        const double expected = 2.0 * M_PI * k / 7.0 - M_PI / 2.0;
        // atan2 ends at pi while the expected angle runs on, so the two can differ by a whole
        // turn: axis 6 is expected at 3.815 but measured as -2.468. Adding 4 pi keeps the argument
        // of fmod positive, and the step below turns a remainder just under 2 pi into one near 0.
        double difference = std::fmod(angle - expected + 4.0 * M_PI, 2.0 * M_PI);
        if (difference > M_PI)
            difference -= 2.0 * M_PI;
        QVERIFY(qAbs(difference) < 1e-9);
    }
    // The label circles touch the outer ring from outside and do not overlap.
    QVERIFY(!diagram.axes().at(0).rect.intersects(diagram.axes().at(1).rect));
    // The first circle is the highest, so it shows whether the rim leaves enough room inside the
    // picture.
    QVERIFY(diagram.axes().at(0).rect.top() >= 0.0);
}

// Only the current series is filled, so a single pixel inside the polygon tells whether one is
// current.
void TestRadarDiagram::currentSeriesIsFilled()
{
    AnalysisPictureFiles::Documents docs;
    RadarDiagramWidget diagram;
    diagram.addExperiment(docs.load(enneagramSection({80, 80, 80, 80, 80, 80, 80})),
                          QStringLiteral("one"));
    const QSize size(600, 600);
    // A point inside the polygon, between two rings and off the axes.
    const QPoint inside(300 + 60, 300 + 25);
    QVERIFY(radarPaint(diagram, size).pixelColor(inside) != QColor(Qt::white));
    diagram.setCurrentIndex(-1);
    QCOMPARE(radarPaint(diagram, size).pixelColor(inside), QColor(Qt::white));
    // Only index 0 exists here. An index past the end paints no fill, just like -1.
    diagram.setCurrentIndex(5);
    QCOMPARE(radarPaint(diagram, size).pixelColor(inside), QColor(Qt::white));

    // Without circle labels the titles stand beside dots at the rim.
    diagram.setCurrentIndex(0);
    diagram.setCircleLabels(false);
    QVERIFY(radarPaint(diagram, size).pixelColor(inside) != QColor(Qt::white));
}

void TestRadarDiagram::percentagesAsTheLanguageWritesThem_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("value");
    // German puts a no-break space (U+00A0) between number and sign, Korean puts nothing. An
    // ordinary space would not match the German row.
    QTest::newRow("de") << "de" << QStringLiteral("80\u00A0%");
    QTest::newRow("ko") << "ko" << QStringLiteral("80%");
}

// The values on the circles and beside the dots are written with the
// language's percent sign ("80 %" in German), as the reports write them.
void TestRadarDiagram::percentagesAsTheLanguageWritesThem()
{
    QFETCH(QString, language);
    QFETCH(QString, value);
    // The language is chosen before any document is loaded and held to the end of the test. If it
    // is not installed the row stops here, instead of comparing texts of another language.
    const TestSupport::CatalogueLanguage catalogue(language);
    QVERIFY(catalogue.isInstalled());
    AnalysisPictureFiles::Documents docs;
    RadarDiagramWidget diagram;
    diagram.addExperiment(docs.load(enneagramSection({80, 80, 80, 80, 80, 80, 80})),
                          QStringLiteral("one"));
    diagram.setCurrentIndex(0);
    for (const bool circles : {true, false}) {
        diagram.setCircleLabels(circles);
        TextRecorder recorder(QSize(600, 600));
        {
            QPainter painter(&recorder);
            diagram.paint(&painter, QRect(0, 0, 600, 600), false);
        }
        // A text of mixed scripts reaches the device in pieces, one a script.
        const QString drawn = recorder.strings().join(QString());
        // Seven axes give at least seven values, and each "80" drawn has to be part of a correctly
        // written one. Were one of seven German values drawn as "80%", "80" would count 7 but the
        // expected text only 6.
        QVERIFY2(drawn.count(value) >= 7 && drawn.count(QStringLiteral("80")) == drawn.count(value),
                 qPrintable(recorder.strings().join(QLatin1Char('|'))));
    }
}

void TestRadarDiagram::signsStayWithTheirNumbers_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("value");
    QTest::newRow("ar") << "ar" << QStringLiteral("42%");
    QTest::newRow("ru") << "ru" << QStringLiteral("42\u00A0%");
    QTest::newRow("fr") << "fr" << QStringLiteral("42\u00A0%");
}

// Read as they stand from left to right, the circles' values under their
// titles and the values beside the dots keep the percent sign after the
// number in every language: in Arabic the title above drew "%42".
void TestRadarDiagram::signsStayWithTheirNumbers()
{
    QFETCH(QString, language);
    QFETCH(QString, value);
    const TestSupport::CatalogueLanguage catalogue(language);
    QVERIFY(catalogue.isInstalled());
    AnalysisPictureFiles::Documents docs;
    RadarDiagramWidget diagram;
    diagram.addExperiment(docs.load(enneagramSection({42, 42, 42, 42, 42, 42, 42})),
                          QStringLiteral("one"));
    diagram.setCurrentIndex(0);
    for (const bool circles : {true, false}) {
        diagram.setCircleLabels(circles);
        TextRecorder recorder(QSize(650, 650));
        {
            QPainter painter(&recorder);
            // A painter on a recorder does not take up a reading direction as one on a widget
            // does, so it is set from the application. Otherwise the Arabic row would not be drawn
            // under the direction a window gives it.
            painter.setLayoutDirection(QGuiApplication::layoutDirection());
            diagram.paint(&painter, QRect(0, 0, 650, 650), false);
        }
        // Order matters here, so whole lines are checked rather than the single strings. The
        // separator keeps a value from being formed across two lines.
        const QStringList lines = recorder.lines();
        QVERIFY2(lines.join(QLatin1Char('|')).count(value) >= 7,
                 qPrintable(lines.join(QLatin1Char('|'))));
        // Catches a sign that stands before a number, with or without white space between: "%42"
        // and "% 42" fail, "42%" passes.
        for (const QString &line : lines)
            QVERIFY2(!line.contains(QRegularExpression(QStringLiteral("%\\s*\\d"))),
                     qPrintable(line));
        // If the variable names a directory, each pass also saves a picture there, such as
        // enneagram_ar_circles.png, at a pixel ratio of 2. Whether saving worked is not tested,
        // and without the variable nothing is written.
        const QString shots = qEnvironmentVariable("VELMORA_SHOT_DIR");
        if (!shots.isEmpty())
            diagram.toPixmap(500, 500, 2.0, false, false)
                    .save(shots
                          + QStringLiteral("/enneagram_%1_%2.png")
                                    .arg(language, circles ? QStringLiteral("circles")
                                                           : QStringLiteral("dots")));
    }
}

void TestRadarDiagram::titlesStandWithinTheirCircles_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QSize>("size");
    QTest::newRow("English, window") << QString() << QSize(650, 650);
    QTest::newRow("German, window") << QStringLiteral("de") << QSize(650, 650);
    QTest::newRow("German, report") << QStringLiteral("de") << QSize(500, 500);
    QTest::newRow("Russian, report") << QStringLiteral("ru") << QSize(500, 500);
}

// Each type's title stands inside its circle with room to its edge (the
// German "Leistungsmensch" filled its circle edge to edge).
void TestRadarDiagram::titlesStandWithinTheirCircles()
{
    QFETCH(QString, code);
    QFETCH(QSize, size);
    const TestSupport::CatalogueLanguage language(code);
    QVERIFY(language.isInstalled());
    AnalysisPictureFiles::Documents docs;
    RadarDiagramWidget diagram;
    QVERIFY(diagram.addExperiment(docs.load(enneagramSection({50, 50, 50, 50, 50, 50, 50})),
                                  QStringLiteral("one")));
    TextRecorder recorder(size, 300);
    QFont font;
    {
        QPainter painter(&recorder);
        // Taken from the painter that draws the diagram, so the metrics below measure for the same
        // device. The check relies on the titles being drawn in this 14 px font; with another size
        // the widths would not be those on the circles.
        font = painterFontForPixels(&painter, 14);
        diagram.paint(&painter, QRect(QPoint(0, 0), size), false);
    }
    const QFontMetricsF metrics(font, &recorder);
    int checked = 0;
    for (const RadarDiagramAxis &axis : diagram.axes()) {
        // Looks for a text equal to the whole title, so a title that is shortened or drawn in
        // pieces fails here instead of being measured wrongly. Its position is read as the left
        // end of the baseline.
        const auto title = std::find_if(
                recorder.texts().cbegin(), recorder.texts().cend(),
                [&axis](const TextRecorder::Text &text) { return text.text == axis.title; });
        QVERIFY2(title != recorder.texts().cend(), qPrintable(axis.title));
        const double left = title->position.x();
        const double right = left + metrics.horizontalAdvance(axis.title);
        const double base = title->position.y();
        const double top = base - metrics.ascent();
        const QPointF centre = axis.rect.center();
        // A digit's width of room inside the circle at the line's corners.
        const double room
                = axis.rect.width() / 2.0 - metrics.horizontalAdvance(QLatin1Char('0')) / 2;
        // With all four corners inside the circle the whole line is inside, since a circle is
        // convex. The box runs from the ascent to the baseline, so descenders are left out.
        for (const QPointF &corner :
             {QPointF(left, top), QPointF(right, top), QPointF(left, base), QPointF(right, base)})
            QVERIFY2(QLineF(centre, corner).length() <= room,
                     qPrintable(QStringLiteral("%1: %2 from the middle of a circle of %3")
                                        .arg(axis.title)
                                        .arg(QLineF(centre, corner).length())
                                        .arg(axis.rect.width() / 2.0)));
        ++checked;
    }
    // Keeps the loop from passing with no axes at all.
    QCOMPARE(checked, 7);
}

void TestRadarDiagram::hoverAndClick()
{
    AnalysisPictureFiles::Documents docs;
    RadarDiagramWidget diagram;
    diagram.addExperiment(docs.load(enneagramSection({50, 50, 50, 50, 50, 50, 50})),
                          QStringLiteral("one"));
    diagram.resize(600, 600);
    diagram.show();
    QVERIFY(QTest::qWaitForWindowExposed(&diagram));
    // The grab paints the widget at its real size, which sets the circles' rectangles before the
    // mouse position is taken from one of them.
    diagram.grab();
    const QPoint third = diagram.axes().at(2).rect.center().toPoint();

    QTest::mouseMove(&diagram, third);
    QVERIFY(diagram.axes().at(2).hovered);
    QVERIFY(!diagram.axes().at(0).hovered);
    // Three clicks give one signal: the right button and the middle of the diagram report nothing,
    // while the left button on the third circle reports its axis index 2.
    QSignalSpy clicks(&diagram, &RadarDiagramWidget::clicked);
    QTest::mouseClick(&diagram, Qt::RightButton, Qt::NoModifier, third);
    QTest::mouseClick(&diagram, Qt::LeftButton, Qt::NoModifier, third);
    QTest::mouseClick(&diagram, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    QCOMPARE(TestSupport::firstArgumentInts(clicks), QList<int>{2});

    // sendEvent delivers the event at once, so the flag can be read on the next line without
    // moving the pointer away.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&diagram, &leave);
    QVERIFY(!diagram.axes().at(2).hovered);
}

void TestRadarDiagram::offscreenPictures()
{
    RadarDiagramWidget diagram;
    // A side of -1 asks for the standard 650, and the picture can be had without a series.
    QCOMPARE(diagram.toPixmap(-1, -1, 1.0, false, false).size(), QSize(650, 650));
    const QPixmap report = diagram.toPixmap(500, 500, 3.0, false, false);
    // size() counts device pixels: 500 * 3.0 = 1500. The ratio stored in the pixmap keeps its
    // drawn size at 500.
    QCOMPARE(report.size(), QSize(1500, 1500));
    QCOMPARE(report.devicePixelRatio(), 3.0);

    QWidget page;
    new QVBoxLayout(&page);
    RadarDiagramWidget *withLegend = RadarDiagramWidget::createWithLegend(&page, true);
    QVERIFY(withLegend->legend());
    QVERIFY(qobject_cast<QSplitter *>(page.layout()->itemAt(0)->widget()));
    AnalysisPictureFiles::Documents docs;
    withLegend->addExperiment(docs.load(enneagramSection({1, 2, 3, 4, 5, 6, 7})),
                              QStringLiteral("one"));
    withLegend->fillLegend();
    // The diagram takes 650 and the gap before the legend 10, so a width above 660 means that a
    // legend of some width was drawn.
    QVERIFY(withLegend->toPixmap(-1, -1, 1.0, true, true).width() > 660);
    const QString file = docs.path(QStringLiteral("radar.png"));
    // The flags passed here leave the legend out, so the file has the plain standard size although
    // the diagram has a legend.
    QVERIFY(withLegend->saveImage(file, -1, -1, false, false));
    QCOMPARE(QImage(file).size(), QSize(650, 650));
    // The test does not create the folder x, and the failed save has to be reported as false.
    QVERIFY(!withLegend->saveImage(docs.path(QStringLiteral("x/y.png")), -1, -1, false, false));
}

void TestRadarDiagram::circleTextsReadableOnBothPages_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// Each type's name and value stand out 4.5 : 1 from its circle's colour, as
// drawn (the red and olive circles among them); on the dark page the compared
// document's outline stands out 3 : 1 from the page.
void TestRadarDiagram::circleTextsReadableOnBothPages()
{
    QFETCH(bool, dark);
    using namespace TestSupport::Contrast;
    AnalysisPictureFiles::Documents docs;
    RadarDiagramWidget diagram;
    diagram.addExperiment(docs.load(enneagramSection({40, 40, 40, 40, 40, 40, 40})),
                          QStringLiteral("one"));
    diagram.addExperiment(docs.load(enneagramSection({90, 90, 90, 90, 90, 90, 90})),
                          QStringLiteral("two"));
    // The first document is current, which leaves the second as the compared one, drawn as an
    // outline.
    diagram.setCurrentIndex(0);
    // The test fills the page itself and gives paint() only the dark flag. Both have to agree,
    // since the outline is measured against this colour.
    const QColor page = dark ? QColor(0x1E1E1E) : QColor(Qt::white);
    QImage image(600, 600, QImage::Format_RGB32);
    image.fill(page);
    {
        QPainter painter(&image);
        diagram.paint(&painter, image.rect(), dark);
    }
    for (const RadarDiagramAxis &axis : diagram.axes()) {
        // The square inside the circle, clear of the page around it.
        const double m = axis.rect.width() * 0.16;
        // An inset of 0.16 on each side leaves a square of 0.68 of the width. For a circle 100
        // wide its corners lie 34 * 1.414 = 48.1 from the middle, inside the radius of 50. The
        // pixel count fails a circle where hardly any ink was found, whatever its ratio.
        const Reading name = inkIn(image, axis.rect.adjusted(m, m, -m, -m).toRect());
        QVERIFY2(name.pixels > 20 && name.ratio >= text,
                 qPrintable(axis.title + QStringLiteral(": ") + name.describe()));
    }
    if (dark) {
        // The second document's outline at 90 % up the first axis.
        const QPointF top = diagram.axes().at(0).rect.center();
        // Starts at 1.0, the ratio of a colour to itself, so an outline that is never met fails.
        // The highest ratio counts because antialiasing fades the pixels at a line's edge.
        double strongest = 1.0;
        // Walks down the column beside the first axis, from below the middle of its circle to just
        // above the middle of the diagram. Only bluish pixels count, which leaves out the grey
        // page and this axis's red circle.
        for (int y = int(top.y()) + 20; y < 290; ++y) {
            const QColor pixel = image.pixelColor(299, y);
            if (pixel.blue() > pixel.green() + 30 && pixel.red() < 220)
                strongest = qMax(strongest, ratio(pixel, page));
        }
        QVERIFY2(strongest >= graphic, qPrintable(QString::number(strongest)));
    }
}

void TestRadarDiagram::legendBesideTheDiagram_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("ar") << "ar";
    QTest::newRow("de") << "de";
}

// The saved enneagram has its legend beside it on the side the window shows
// it: on the left in Arabic, 10 px from the diagram (the comparison's picture
// put it at the right).
void TestRadarDiagram::legendBesideTheDiagram()
{
    QFETCH(QString, language);
    const TestSupport::CatalogueLanguage catalogue(language);
    QVERIFY(catalogue.isInstalled());
    QWidget page;
    new QVBoxLayout(&page);
    RadarDiagramWidget *diagram = RadarDiagramWidget::createWithLegend(&page, true);
    AnalysisPictureFiles::Documents docs;
    diagram->addExperiment(docs.load(enneagramSection({1, 2, 3, 4, 5, 6, 7})),
                           QStringLiteral("one"));
    diagram->addExperiment(docs.load(enneagramSection({7, 6, 5, 4, 3, 2, 1})),
                           QStringLiteral("two"));
    diagram->fillLegend();
    // The diagram alone, the legend alone and the two together are painted at the same pixel
    // ratio, so the joined picture can be compared piece by piece.
    const QImage plain = diagram->toPixmap(500, 500, 1.0, true, false).toImage();
    const QImage rows = LegendWidget::paintLegend(diagram->legend(), 1.0, true).toImage();
    const QImage joined = diagram->toPixmap(500, 500, 1.0, true, true).toImage();
    QCOMPARE(joined.width(), plain.width() + 10 + rows.width());
    const bool rightToLeft = language == QLatin1String("ar");
    // With a legend 120 wide the joined picture is 500 + 10 + 120 = 630 wide. The Arabic row then
    // expects the legend at 0 and the diagram at 130, the German row the diagram at 0 and the
    // legend at 510.
    const int legendX = rightToLeft ? 0 : plain.width() + 10;
    const int diagramX = rightToLeft ? rows.width() + 10 : 0;
    // Both sides are converted to RGB32 first, so a different image format or alpha channel does
    // not count as a different picture.
    QCOMPARE(joined.copy(legendX, 0, rows.width(), rows.height())
                     .convertToFormat(QImage::Format_RGB32),
             rows.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(joined.copy(diagramX, 0, plain.width(), plain.height())
                     .convertToFormat(QImage::Format_RGB32),
             plain.convertToFormat(QImage::Format_RGB32));
}

// The Q_OBJECT class is declared in a source file, so its moc output is included below; without it
// the meta-object would be missing and the test would not link.
VELMORA_TEST_MAIN(TestRadarDiagram)
#include "tst_radardiagram.moc"
