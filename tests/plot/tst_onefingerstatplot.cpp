#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"
#include "tests/support/textrecorder.h"

#include "plot/onefingerstatplot.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarray.h"
#include "plot/qplotsymbolicaxis.h"

#include <QPainter>
#include <QSet>

#include <cmath>
#include <limits>

namespace {

QVector<double> oneFingerValues(const OneFingerStatPlot &plot)
{
    QVector<double> values;
    for (const QPlotPoint &p : plot.points()->points())
        values.append(p.value.value);
    return values;
}

QVector<double> oneFingerRange(double from, double to)
{
    QVector<double> values;
    for (double v = from; v <= to; v += 1.0)
        values.append(v);
    return values;
}

} // namespace

class TestOneFingerStatPlot : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void maxPointsKeepsLatestCaptures();
    void autoFitWidensByOneStep();
    void autoFitOff();
    void captureLabelsReadApart();
    void lowPlotLabelsEveryOtherTick();
    void replaceSeries_data();
    void replaceSeries();
    void emptySeriesKeepsRange();
    void zonesByParameter();
    void resetEmpties();
    void missingValuesAreGaps();
    void pointValuesReadOnTheZones();
    void emptyPlotShowsItsLowestValueWhole();
};

void TestOneFingerStatPlot::construction()
{
    OneFingerStatPlot plot;
    QVERIFY(plot.autoFit());
    QCOMPARE(plot.maxPoints(), 0);
    QCOMPARE(plot.valueAxis()->minimum(), 0.0);
    QCOMPARE(plot.valueAxis()->maximum(), 10.0);
    QCOMPARE(plot.valueAxis()->precision(), 2);
    QVERIFY(plot.points()->markersVisible());
    QVERIFY(plot.points()->valuesShown());
}

void TestOneFingerStatPlot::maxPointsKeepsLatestCaptures()
{
    OneFingerStatPlot plot;
    plot.setMaxPoints(3);
    for (double v : {1.0, 2.0, 3.0, 4.0})
        plot.addCaptureValues(v);
    QCOMPARE(oneFingerValues(plot), (QVector<double>{2.0, 3.0, 4.0}));
    QCOMPARE(plot.numberAxis()->labels(), (QStringList{"2", "3", "4"}));
    plot.addCaptureValues(5.0);
    QCOMPARE(plot.numberAxis()->labels(), (QStringList{"3", "4", "5"}));
}

void TestOneFingerStatPlot::autoFitWidensByOneStep()
{
    OneFingerStatPlot plot;
    plot.addCaptureValues(5.0);
    QCOMPARE(plot.valueAxis()->minimum(), 4.0);
    QCOMPARE(plot.valueAxis()->maximum(), 6.0);
    plot.addCaptureValues(9.0);
    QVERIFY(qFuzzyCompare(plot.valueAxis()->maximum(), 6.2));
    plot.addCaptureValues(9.0);
    QVERIFY(qFuzzyCompare(plot.valueAxis()->maximum(), 6.42));
    QCOMPARE(plot.valueAxis()->minimum(), 4.0);
    plot.addCaptureValues(5.0);
    QVERIFY(qFuzzyCompare(plot.valueAxis()->maximum(), 6.42));

    // A first value on a range of zero width still gets a range with width.
    OneFingerStatPlot zero;
    zero.valueAxis()->setRange(0.0, 0.0);
    zero.addCaptureValues(0.0);
    QVERIFY(zero.valueAxis()->maximum() > zero.valueAxis()->minimum());
}

// Captures after a series of whole numbers: the value axis, widened to 0.2 a
// tick, writes its eleven labels with the decimals that tell them apart, not
// "5 4 4 4 4 4 3 3 3 3 3".
void TestOneFingerStatPlot::captureLabelsReadApart()
{
    OneFingerStatPlot plot;
    plot.setExperiments({10, 20, 30}, QStringLiteral("energyI"));
    QCOMPARE(plot.valueAxis()->precision(), 0);
    plot.reset();
    for (const double value : {3.26, 3.29, 3.32})
        plot.addCaptureValues(value);
    const QPlotNumericAxis *axis = plot.valueAxis();
    QCOMPARE(axis->tickCount(), 11);
    QStringList labels;
    for (int i = 0; i < axis->tickCount(); ++i)
        labels.append(axis->label(i));
    QCOMPARE(QSet<QString>(labels.cbegin(), labels.cend()).size(), 11);
    QCOMPARE(labels.first(), QStringLiteral("2.26"));
    QCOMPARE(labels.last(), QStringLiteral("4.26"));
    QCOMPARE(axis->valuePrecision(), 2);
}

// A plot lower than its eleven labels are high labels every second tick
// (or every third...), from the lowest: not none at all.
void TestOneFingerStatPlot::lowPlotLabelsEveryOtherTick()
{
    OneFingerStatPlot plot;
    for (const double value : {3.26, 3.29, 3.32})
        plot.addCaptureValues(value);
    QStringList ticks;
    for (int i = 0; i < plot.valueAxis()->tickCount(); ++i)
        ticks.append(plot.valueAxis()->label(i));
    for (const int height : {150, 400}) {
        TextRecorder recorder(QSize(600, height));
        {
            QPainter painter(&recorder);
            plot.render(&painter, QRect(0, 0, 600, height), false);
        }
        QList<double> rows;
        QStringList drawn;
        for (const TextRecorder::Text &text : recorder.texts())
            if (ticks.contains(text.text) && text.position.x() < 60) {
                drawn.append(text.text);
                rows.append(text.position.y());
            }
        QVERIFY2(drawn.size() >= 3, qPrintable(QString::number(height)));
        QCOMPARE(drawn.first(), ticks.first());
        if (height == 400)
            QCOMPARE(drawn, ticks);
        // Apart by more than a line of text.
        const int line = QFontMetrics(plot.font()).height();
        for (int k = 1; k < rows.size(); ++k)
            QVERIFY2(qAbs(rows.at(k) - rows.at(k - 1)) >= line * 0.8,
                     qPrintable(drawn.join(QLatin1Char(' '))));
    }
}

void TestOneFingerStatPlot::autoFitOff()
{
    OneFingerStatPlot plot;
    plot.setAutoFit(false);
    plot.addCaptureValues(50.0);
    plot.addCaptureValues(-5.0);
    QCOMPARE(plot.valueAxis()->minimum(), 0.0);
    QCOMPARE(plot.valueAxis()->maximum(), 10.0);
    plot.setExperiments({20.0, 30.0}, QStringLiteral("area"));
    QCOMPARE(plot.valueAxis()->maximum(), 10.0);
}

void TestOneFingerStatPlot::replaceSeries_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<int>("maxPoints");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("tickPrecision");
    QTest::addColumn<QString>("firstLabel");

    // The values keep their own decimals; the ticks take as many as tell
    // them apart (a step of 0.06 needs two).
    QTest::newRow("single value") << QVector<double>{3.0} << 0 << 2.7 << 3.3 << 0 << 2 << "1";
    QTest::newRow("two decimals") << QVector<double>{1.5, 2.25, 3.0} << 0 << 1.35 << 3.15 << 2 << 2
                                  << "1";
    QTest::newRow("whole numbers")
            << QVector<double>{2.0, 4.0, 6.0} << 0 << 1.6 << 6.4 << 0 << 1 << "1";
    QTest::newRow("three to five")
            << QVector<double>{5.0, 4.0, 4.0, 3.0} << 0 << 2.8 << 5.2 << 0 << 1 << "1";
    QTest::newRow("last 50 of 60")
            << oneFingerRange(1.0, 60.0) << 50 << 6.1 << 64.9 << 0 << 0 << "11";
    QTest::newRow("single zero") << QVector<double>{0.0} << 0 << -1.0 << 1.0 << 0 << 1 << "1";
    QTest::newRow("single negative") << QVector<double>{-3.0} << 0 << -3.3 << -2.7 << 0 << 2 << "1";
}

void TestOneFingerStatPlot::replaceSeries()
{
    QFETCH(QVector<double>, values);
    QFETCH(int, maxPoints);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(int, precision);
    QFETCH(int, tickPrecision);
    QFETCH(QString, firstLabel);

    OneFingerStatPlot plot;
    plot.setMaxPoints(maxPoints);
    plot.addCaptureValues(99.0);
    plot.setExperiments(values, QStringLiteral("energy"));
    const int shown = maxPoints > 0 ? qMin(maxPoints, values.size()) : values.size();
    QCOMPARE(plot.points()->count(), shown);
    QCOMPARE(oneFingerValues(plot).first(), values.at(values.size() - shown));
    QCOMPARE(plot.numberAxis()->labels().size(), shown);
    QCOMPARE(plot.numberAxis()->labels().first(), firstLabel);
    QVERIFY2(qAbs(plot.valueAxis()->minimum() - minimum) < 1e-9,
             qPrintable(QString::number(plot.valueAxis()->minimum())));
    QVERIFY2(qAbs(plot.valueAxis()->maximum() - maximum) < 1e-9,
             qPrintable(QString::number(plot.valueAxis()->maximum())));
    QCOMPARE(plot.valueAxis()->precision(), tickPrecision);
    QCOMPARE(plot.valueAxis()->valuePrecision(), precision);
    // No tick label repeats another.
    QStringList ticks;
    for (int i = 0; i < plot.valueAxis()->tickCount(); ++i)
        ticks << plot.valueAxis()->label(i);
    QCOMPARE(QSet<QString>(ticks.begin(), ticks.end()).size(), ticks.size());
}

void TestOneFingerStatPlot::emptySeriesKeepsRange()
{
    OneFingerStatPlot plot;
    plot.setExperiments({}, QStringLiteral("energyI"));
    QCOMPARE(plot.points()->count(), 0);
    QCOMPARE(plot.valueAxis()->minimum(), 0.0);
    QCOMPARE(plot.valueAxis()->maximum(), 10.0);
    QCOMPARE(plot.valueAxis()->zones().size(), 5);
}

void TestOneFingerStatPlot::zonesByParameter()
{
    OneFingerStatPlot plot;
    plot.setExperiments({1.0, 2.0}, QStringLiteral("areaC"));
    QVector<QPlotZone> zones = plot.valueAxis()->zones();
    QCOMPARE(zones.size(), 5);
    QCOMPARE(zones.at(0).from(), -3.0);
    QCOMPARE(zones.at(2).from(), -0.6);
    QCOMPARE(zones.at(2).to(), 1.0);
    QCOMPARE(zones.at(2).style().name(), QStringLiteral("Normal"));
    QCOMPARE(zones.at(0).style().color(), QColor(0xE6, 0x85, 0x9F, 96));
    QCOMPARE(zones.at(4).style().textColor(), QColor(Qt::white));

    plot.setExperiments({1.0, 2.0}, QStringLiteral("energyI"));
    zones = plot.valueAxis()->zones();
    QCOMPARE(zones.size(), 5);
    QCOMPARE(zones.at(0).from(), 0.0);
    QCOMPARE(zones.at(4).to(), 10.0);

    plot.setExperiments({1.0, 2.0}, QStringLiteral("area"));
    QVERIFY(plot.valueAxis()->zones().isEmpty());

    // The static form appends to another plot's numeric axis; a plot without
    // one is left alone.
    QPlotWidget other;
    other.setYAxis(new QPlotNumericAxis(QString(), 0, 1, 2, 0, 0, false));
    OneFingerStatPlot::applyLevelZones(&other, true);
    OneFingerStatPlot::applyLevelZones(&other, false);
    QCOMPARE(dynamic_cast<QPlotNumericAxis *>(other.yAxis())->zones().size(), 10);
    OneFingerStatPlot::applyLevelZones(nullptr, true);
    QPlotWidget symbolic;
    symbolic.setYAxis(new QPlotSymbolicAxis(QString(), QStringList()));
    OneFingerStatPlot::applyLevelZones(&symbolic, true);
}

void TestOneFingerStatPlot::resetEmpties()
{
    OneFingerStatPlot plot;
    plot.setMaxPoints(5);
    plot.setExperiments({1.5, 22.25}, QStringLiteral("energyI"));
    plot.reset();
    QCOMPARE(plot.points()->count(), 0);
    QVERIFY(plot.numberAxis()->labels().isEmpty());
    QCOMPARE(plot.valueAxis()->minimum(), 0.0);
    QCOMPARE(plot.valueAxis()->maximum(), 10.0);
    QVERIFY(plot.valueAxis()->zones().isEmpty());
    QCOMPARE(plot.valueAxis()->precision(), 2);
    QCOMPARE(plot.maxPoints(), 5);
    plot.addCaptureValues(3.0);
    QCOMPARE(plot.numberAxis()->labels(), QStringList{"1"});
}

// A value that is missing (not a number) is a gap at its number: no marker,
// no value text, no line through it, and no part in the range or the
// decimals.
void TestOneFingerStatPlot::missingValuesAreGaps()
{
    const double missing = std::numeric_limits<double>::quiet_NaN();
    OneFingerStatPlot plot;
    plot.addCaptureValues(missing);
    plot.addCaptureValues(5.0);
    // The first value sets the range as if it came first.
    QCOMPARE(plot.valueAxis()->minimum(), 4.0);
    QCOMPARE(plot.valueAxis()->maximum(), 6.0);
    plot.addCaptureValues(missing);
    plot.addCaptureValues(5.125);
    QCOMPARE(plot.valueAxis()->minimum(), 4.0);
    QCOMPARE(plot.valueAxis()->maximum(), 6.0);
    QCOMPARE(plot.valueAxis()->valuePrecision(), 3);
    QCOMPARE(plot.numberAxis()->labels(), (QStringList{"1", "2", "3", "4"}));
    QCOMPARE(plot.points()->count(), 4);

    TextRecorder recorder(QSize(600, 400));
    {
        QPainter painter(&recorder);
        plot.render(&painter, QRect(0, 0, 600, 400), false);
    }
    const QStringList drawn = recorder.strings();
    QVERIFY(drawn.contains(QStringLiteral("5.125")));
    for (const QString &text : drawn)
        QVERIFY2(!text.contains(QStringLiteral("nan"), Qt::CaseInsensitive), qPrintable(text));
    QVERIFY(plot.points()->points().at(0).value.rect.isNull());
    QVERIFY(!plot.points()->points().at(1).value.rect.isNull());

    // A whole series with gaps: the range is the values'.
    plot.setExperiments({missing, 2.0, missing, 4.0}, QStringLiteral("energyI"));
    QVERIFY(qFuzzyCompare(plot.valueAxis()->minimum(), 1.8));
    QVERIFY(qFuzzyCompare(plot.valueAxis()->maximum(), 4.2));
    QCOMPARE(plot.numberAxis()->labels(), (QStringList{"1", "2", "3", "4"}));
    // Only gaps: the range stays as it was.
    plot.setExperiments({missing, missing}, QStringLiteral("energyI"));
    QVERIFY(qFuzzyCompare(plot.valueAxis()->minimum(), 1.8));
    QVERIFY(std::isfinite(plot.valueAxis()->maximum()));
}

// The value over each point stands whole on a patch of the page, in a
// colour that reads there: not orange on a zone's peach, and neither the
// grid nor the line runs through it.
void TestOneFingerStatPlot::pointValuesReadOnTheZones()
{
    using namespace TestSupport::Contrast;
    OneFingerStatPlot plot;
    plot.setExperiments({3.4444, 3.1, 3.6, 3.2}, QStringLiteral("energyI"));
    const QSize size(600, 400);
    TextRecorder recorder(size);
    {
        QPainter painter(&recorder);
        plot.render(&painter, QRect(QPoint(0, 0), size), false);
    }
    QImage image(size, QImage::Format_ARGB32);
    // At the recorder's 96 dots per inch, so that the texts stand alike.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        plot.render(&painter, QRect(QPoint(0, 0), size), false);
    }
    const QFontMetrics metrics(plot.font());
    int checked = 0;
    for (const QString value : {"3.4444", "3.1000", "3.6000", "3.2000"}) {
        const auto found = std::find_if(recorder.texts().cbegin(), recorder.texts().cend(),
                                        [&value](const TextRecorder::Text &text) {
                                            return text.text == value && text.position.x() > 60;
                                        });
        QVERIFY2(found != recorder.texts().cend(),
                 qPrintable(recorder.strings().join(QLatin1Char('|'))));
        // The lower half of the first digits (the plot draws its values
        // smaller than its own font): all of it lies on the text's patch.
        const int top = qRound(found->position.y()) - metrics.ascent() / 3;
        const QRect box(qRound(found->position.x()), top, metrics.horizontalAdvance(value) / 2,
                        metrics.ascent() / 3);
        const Reading reading = inkIn(image, box);
        QVERIFY2(reading.ratio >= text, qPrintable(value + QLatin1Char(' ') + reading.describe()));
        QVERIFY2(reading.background == QColor(Qt::white),
                 qPrintable(value + QLatin1Char(' ') + reading.describe()));
        ++checked;
    }
    QCOMPARE(checked, 4);
}

// Without points the number axis has no labels and nothing stands below
// the plot area: the value axis' lowest label still stands whole above the
// picture's bottom edge.
void TestOneFingerStatPlot::emptyPlotShowsItsLowestValueWhole()
{
    OneFingerStatPlot plot;
    for (const int height : {250, 400}) {
        const QSize size(400, height);
        TextRecorder recorder(size);
        {
            QPainter painter(&recorder);
            plot.render(&painter, QRect(QPoint(0, 0), size), false);
        }
        const auto lowest = std::find_if(
                recorder.texts().cbegin(), recorder.texts().cend(),
                [](const TextRecorder::Text &text) { return text.text == QLatin1String("0.00"); });
        QVERIFY2(lowest != recorder.texts().cend(),
                 qPrintable(recorder.strings().join(QLatin1Char('|'))));
        // Digits stand on their base line: it lies within the picture.
        QVERIFY2(lowest->position.y() <= height - 1,
                 qPrintable(QStringLiteral("base line at %1 of %2")
                                    .arg(lowest->position.y())
                                    .arg(height)));
    }
}

VELMORA_TEST_MAIN(TestOneFingerStatPlot)
#include "tst_onefingerstatplot.moc"
