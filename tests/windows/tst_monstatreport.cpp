#include "tests/support/testmain.h"

#include "display/multiplotwidget.h"
#include "display/qplotwidget.h"
#include "glow/glowsampletests.h"
#include "plot/qplothistogram.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotsymbolicaxis.h"
#include "tests/support/cataloguelanguage.h"
#include "tests/support/textrecorder.h"
#include "tests/support/toolrun.h"
#include "tests/windows/monstatfixture.h"
#include "windows/detail/monstatwindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>

// The statistics document that Calculate shows: its pages per curve number
// and plot, the activity page, the result table and the drawn tables.
class TestMonStatReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pages_data();
    void pages();
    void resultTable();
    void sampleTestsModule_data();
    void sampleTestsModule();
    void sampleTestsModuleChild();
    void areaPastACurvesEnd();
    void backgroundBeforeTheRecording();
    void shortRecordingKeepsItsLength();
    void curveNames();
    void tableBands_data();
    void tableBands();
    void tableStyles();
    void legendBesideItsTable_data();
    void legendBesideItsTable();
    void charts_data();
    void charts();
    void arabicPagesReadFromTheRight();

private:
    QTemporaryDir m_dir;
};

namespace {

using MonStatReportLabels = QMap<int, QString>;
using MonStatReportValues = QVector<double>;

// A statistics window that took over a recording of its own.
struct MonStatReportWindow
{
    MonStatwindow window;

    explicit MonStatReportWindow(int points, const MonStatReportLabels &labels = {},
                                 const QStringList &curves = {"recording"},
                                 bool entropyPlots = false)
    {
        MultiPlotWidget source;
        if (entropyPlots) {
            source.addEntropyPlots();
            window.plot->addEntropyPlots();
        }
        MonStatFixture::fill(source, points, labels, curves);
        window.setSourcePlot(&source);
    }
};

int monStatReportPaint(MonStatwindow &window, const QString &path)
{
    QPrinter printer(QPrinter::ScreenResolution);
    MonStatFixture::pdfPrinter(printer, path);
    if (!MonStatFixture::paint(window, &printer))
        return -2;
    // A copy to look at, on request.
    const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (!dir.isEmpty()) {
        const QString copy = QStringLiteral("%1/%2").arg(dir, QFileInfo(path).fileName());
        QFile::remove(copy);
        QFile::copy(path, copy);
    }
    return MonStatFixture::pdfPages(path);
}

// The dark pixels of the page's top right corner (a thirtieth of its height, a
// quarter of its width), where a curve's name stands, as drawn at 50 dpi.
int monStatReportDarkCorner(const QString &pdf, int page, const QString &dir)
{
    const QString base = QStringLiteral("%1/corner%2").arg(dir).arg(page);
    // The raster as it is (PPM): the pixels of the PNG, without its packing.
    if (!TestSupport::runTool(QStringLiteral("pdftoppm"),
                              {"-r", "50", "-singlefile", "-f", QString::number(page), "-l",
                               QString::number(page), pdf, base}))
        return -1;
    const QImage image(base + QStringLiteral(".ppm"));
    int dark = 0;
    for (int y = 0; y < image.height() / 30; ++y)
        for (int x = image.width() * 3 / 4; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++dark;
    return dark;
}

// Per colour of the activity classes, the runs of pixel rows of the page (or
// of its lower half), as drawn at 50 dpi, that show it: one run is one strip.
QVector<int> monStatReportClassStrips(const QString &pdf, int page, bool lowerHalf,
                                      const QString &dir)
{
    const QString base = QStringLiteral("%1/classes%2").arg(dir).arg(page);
    // The raster as it is (PPM): the pixels of the PNG, without its packing.
    if (!TestSupport::runTool(QStringLiteral("pdftoppm"),
                              {"-r", "50", "-singlefile", "-f", QString::number(page), "-l",
                               QString::number(page), pdf, base}))
        return {};
    const QImage image(base + QStringLiteral(".ppm"));
    // The red, green and blue of a 32-bit picture's pixel as they stand in its
    // row, those of another picture's through QImage::pixel.
    const bool rows32 = image.format() == QImage::Format_RGB32
                        || image.format() == QImage::Format_ARGB32
                        || image.format() == QImage::Format_ARGB32_Premultiplied;
    const QColor colours[]{QColor("#004693"), QColor("#00A14B"), QColor("#6CB33E"),
                           QColor("#FFF353"), QColor("#E87D1D"), QColor("#D31145")};
    constexpr int count = int(sizeof(colours) / sizeof(colours[0]));
    int reds[count];
    int greens[count];
    int blues[count];
    for (int c = 0; c < count; ++c) {
        reds[c] = colours[c].red();
        greens[c] = colours[c].green();
        blues[c] = colours[c].blue();
    }
    QVector<int> strips(count, 0);
    bool inRun[count] = {};
    for (int y = lowerHalf ? image.height() / 2 : 0; y < image.height(); ++y) {
        int shown[count] = {};
        const auto *line
                = rows32 ? reinterpret_cast<const QRgb *>(image.constScanLine(y)) : nullptr;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line ? line[x] : image.pixel(x, y);
            const int red = qRed(pixel);
            const int green = qGreen(pixel);
            const int blue = qBlue(pixel);
            for (int c = 0; c < count; ++c)
                if (std::abs(red - reds[c]) <= 8 && std::abs(green - greens[c]) <= 8
                    && std::abs(blue - blues[c]) <= 8)
                    ++shown[c];
        }
        for (int c = 0; c < count; ++c) {
            const bool row = shown[c] >= 3;
            if (row && !inRun[c])
                ++strips[c];
            inRun[c] = row;
        }
    }
    return strips;
}

QStringList monStatReportEmpty(int count)
{
    QStringList cells;
    for (int i = 0; i < count; ++i)
        cells.append(QString());
    return cells;
}

QStringList monStatReportRow(const HtmlTable &table, int row)
{
    QStringList cells;
    for (int column = 0; column < table.columnCount(); ++column)
        cells.append(table.cell(row, column).toString());
    return cells;
}

} // namespace

void TestMonStatReport::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestMonStatReport::pages_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<MonStatReportLabels>("labels");
    QTest::addColumn<QStringList>("curves");
    QTest::addColumn<bool>("entropyPlots");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("activityColumn");

    const MonStatReportLabels long3{{400, "A"}, {800, "B"}};
    // Area, Intensity, Energy, Deviation S, Entropy and the activity page.
    QTest::newRow("three areas of 400 points")
            << 1201 << long3 << QStringList{"recording"} << false << 6 << 20 << 19;
    QTest::newRow("three areas of 300 points: no activity")
            << 901 << MonStatReportLabels{{300, "A"}, {600, "B"}} << QStringList{"recording"}
            << false << 5 << 19 << -1;
    // Seven plots; the mid-area plot (index 6) has no page and no cells.
    QTest::newRow("mid-area plot skipped")
            << 1201 << long3 << QStringList{"recording"} << true << 7 << 26 << 25;
    QTest::newRow("two curves") << 1201 << long3 << QStringList{"morning", "evening"} << false << 12
                                << 20 << 19;
    QTest::newRow("a curve of one point: no areas")
            << 1 << MonStatReportLabels() << QStringList{"recording"} << false << 5 << 17 << -1;
    // The tables of sixty areas go on in bands and onto a second page.
    QTest::newRow("sixty areas") << 1201 << MonStatFixture::everyPoints(20, 1200)
                                 << QStringList{"recording"} << false << 10 << 19 << -1;
    QTest::newRow("no labels: one area")
            << 400 << MonStatReportLabels() << QStringList{"recording"} << false << 6 << 20 << 19;
}

void TestMonStatReport::pages()
{
    QFETCH(int, points);
    QFETCH(MonStatReportLabels, labels);
    QFETCH(QStringList, curves);
    QFETCH(bool, entropyPlots);
    QFETCH(int, pages);
    QFETCH(int, columns);
    QFETCH(int, activityColumn);
    MonStatReportWindow opened(points, labels, curves, entropyPlots);
    MonStatwindow &window = opened.window;
    const QString pdf = m_dir.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    QCOMPARE(monStatReportPaint(window, pdf), pages);

    const HtmlTable &table = window.resultTable();
    QCOMPARE(table.columnCount(), columns);
    const int firstRow = curves.size() > 1 ? 1 : 0;
    QCOMPARE(monStatReportRow(table, firstRow + 1).mid(0, 4),
             QStringList({"N", "Name", "Number of points", "Length"}));
    if (activityColumn >= 0) {
        QCOMPARE(table.cell(firstRow, activityColumn).toString(),
                 QStringLiteral("Activity Level of Environment"));
        QCOMPARE(table.cell(firstRow + 1, activityColumn).toString(),
                 QStringLiteral("Value, rel. units"));
        QCOMPARE(table.cell(firstRow + 2, activityColumn).type(), QVariant::Double);
    }
    // Skipped plots and the deviation plot's test columns stay empty.
    for (int i = 0; i < window.plot->entries().size(); ++i) {
        const QString name = window.plot->entries().at(i)->name;
        for (int row = 0; row < table.rowCount(); ++row) {
            if (name == QLatin1String("plotmids"))
                QVERIFY(!table.cell(row, 3 * i + 4).isValid());
            if (name == QLatin1String("plotmids") || name == QLatin1String("plotdev")) {
                QVERIFY(!table.cell(row, 3 * i + 5).isValid());
                QVERIFY(!table.cell(row, 3 * i + 6).isValid());
            }
        }
    }
    // Painting again rebuilds the same table.
    const int rows = table.rowCount();
    const QStringList heads = monStatReportRow(table, firstRow);
    QCOMPARE(monStatReportPaint(window, pdf), pages);
    QCOMPARE(table.rowCount(), rows);
    QCOMPARE(monStatReportRow(table, firstRow), heads);
}

void TestMonStatReport::resultTable()
{
    MonStatReportWindow opened(1201, {{400, "A"}, {800, "B"}});
    MonStatwindow &window = opened.window;
    QCOMPARE(monStatReportPaint(window, m_dir.filePath("table.pdf")), 6);
    const HtmlTable &table = window.resultTable();
    QCOMPARE(table.rowCount(), 5);

    QStringList heads = monStatReportEmpty(20);
    heads[4] = "Area";
    heads[7] = "Intensity";
    heads[10] = "Energy";
    heads[13] = "Deviation S";
    heads[16] = "Entropy";
    heads[19] = "Activity Level of Environment";
    QCOMPARE(monStatReportRow(table, 0), heads);
    const QStringList units = monStatReportRow(table, 1);
    QCOMPARE(units.mid(4, 3),
             QStringList({"Value, PX", "Student's t-test", "Mann-Whitney U-test"}));
    QCOMPARE(units.mid(13, 3), QStringList({"Value, PX", "", ""}));
    QCOMPARE(units.at(19), QStringLiteral("Value, rel. units"));

    const QStringList names{"A/Begin", "B/A", "End/B"};
    const LinePlotPoints &points = window.plot->entries().at(0)->plot->series(0)->points();
    QVector<SegmentStats> stats;
    MonStatwindow::segmentStatsList(points, stats, MonStatwindow::WholeArea);
    QVector<StatisticsSeries> tests;
    MonStatwindow::segmentComparisons(points, tests);
    QVector<SegmentStats> levels;
    QVERIFY(MonStatwindow::activityLevels(points, levels));
    for (int k = 0; k < 3; ++k) {
        const int row = 2 + k;
        QCOMPARE(table.cell(row, 0).toString(), QString::number(k + 1));
        QCOMPARE(table.cell(row, 1).toString(), names.at(k));
        QCOMPARE(table.cell(row, 2).toInt(), 400);
        QCOMPARE(table.cell(row, 3).toString(), QStringLiteral("06:40"));
        QCOMPARE(table.cell(row, 4).toDouble(), stats.at(k).mean);
        // The first area starts with the recording: it has no background.
        if (k == 0) {
            QCOMPARE(table.cell(row, 5).toString(), QString(QChar(0x2013)));
            QCOMPARE(table.cell(row, 6).toString(), QString(QChar(0x2013)));
        } else {
            QCOMPARE(table.cell(row, 5).toString(), QString::number(tests.at(k).tTestP, 'f', 4));
            QCOMPARE(table.cell(row, 6).toString(), QString::number(tests.at(k).uTestP, 'f', 4));
        }
        // The deviation plot: S of the area plot's values.
        QCOMPARE(table.cell(row, 13).toDouble(), stats.at(k).deviation);
        QCOMPARE(table.cell(row, 19).toDouble(), levels.at(k).deviation);
    }
    QVERIFY(!tests.at(0).tested());
    QCOMPARE(tests.at(1).background, StatisticsSeries::Background::Whole);

    // Shorter areas lie among them: their activity is "-".
    MonStatReportWindow mixed(1201, {{300, "A"}, {800, "B"}});
    QCOMPARE(monStatReportPaint(mixed.window, m_dir.filePath("mixed.pdf")), 6);
    QCOMPARE(mixed.window.resultTable().cell(2, 19).toString(), QStringLiteral("-"));
    QCOMPARE(mixed.window.resultTable().cell(3, 19).type(), QVariant::Double);
    QCOMPARE(mixed.window.resultTable().cell(2, 3).toString(), QStringLiteral("05:00"));
}

void TestMonStatReport::sampleTestsModule_data()
{
    QTest::addColumn<QString>("module"); // what the release folder holds
    QTest::newRow("module there") << "current";
    QTest::newRow("module missing") << "missing";
    QTest::newRow("module of another release") << "stale";
}

// The release folder of the library holds the two-sample tests module, none,
// or one of another release: the report shows the p-values, or "–" in their
// cells and says once why. The report is made by a run of this test program
// whose library is loaded from a folder of the test's own.
void TestMonStatReport::sampleTestsModule()
{
    QFETCH(QString, module);
    QTemporaryDir release;
    QVERIFY(release.isValid());
    Dl_info info{};
    QVERIFY(dladdr(reinterpret_cast<void *>(&MonStatwindow::spanText), &info) && info.dli_fname);
    const QString library = QFileInfo(QFile::decodeName(info.dli_fname)).canonicalFilePath();
    QVERIFY(QFile::link(library, release.filePath(QFileInfo(library).fileName())));
    const QString installed = release.filePath(QStringLiteral("libvelmora_sampletests.so"));
    if (module == "current")
        QVERIFY(QFile::link(QStringLiteral(VELMORA_SAMPLETESTS_MODULE), installed));
    else if (module == "stale")
        QVERIFY(QFile::copy(QStringLiteral(VELMORA_STALE_SAMPLETESTS), installed));

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"), release.path());
    environment.insert(QStringLiteral("VELMORA_MONSTAT_CHILD"), m_dir.filePath(module));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("tst_monstatreport"), QStringLiteral("sampleTestsModuleChild")});
    QVERIFY(child.waitForFinished(120000));
    const QByteArray output = child.readAllStandardOutput();
    QVERIFY2(child.exitCode() == 0, output.constData());
    const QJsonObject seen
            = QJsonDocument::fromJson(TestSupport::fileBytes(m_dir.filePath(module) + ".json"))
                      .object();
    QVERIFY2(!seen.isEmpty(), output.constData());
    // The child's library is the one in the release folder.
    QCOMPARE(seen.value("library").toString(), release.filePath(QFileInfo(library).fileName()));

    const QJsonArray cells = seen.value("cells").toArray();
    QCOMPARE(cells.size(), 6);
    const QString text = seen.value("text").toString();
    const QString note = QStringLiteral("the two-sample tests are not available");
    if (module == "current") {
        QCOMPARE(seen.value("available").toBool(), true);
        // The first area starts with the recording and has no background.
        QCOMPARE(cells.at(0).toString(), QStringLiteral("\u2013"));
        QCOMPARE(cells.at(1).toString(), QStringLiteral("\u2013"));
        for (int c = 2; c < cells.size(); ++c) {
            bool number = false;
            const double p = cells.at(c).toString().toDouble(&number);
            QVERIFY2(number && p != 0.5, qPrintable(cells.at(c).toString()));
        }
        QVERIFY(!text.contains(note));
    } else {
        QCOMPARE(seen.value("available").toBool(), false);
        for (const QJsonValue &cell : cells)
            QCOMPARE(cell.toString(), QStringLiteral("\u2013"));
        // Said once in the report, and in the log why.
        QCOMPARE(text.simplified().count(note), 1);
        const QString log = seen.value("log").toString();
        QVERIFY2(log.contains(module == "stale"
                                      ? QStringLiteral("The module velmora_sampletests is refused")
                                      : QStringLiteral(
                                              "The module velmora_sampletests cannot be loaded")),
                 qPrintable(log));
    }
}

// The child of sampleTestsModule: paints the report and writes what it shows.
void TestMonStatReport::sampleTestsModuleChild()
{
    const QString out = qEnvironmentVariable("VELMORA_MONSTAT_CHILD");
    if (out.isEmpty())
        QSKIP("run by sampleTestsModule with a release folder of its own");
    MonStatReportWindow opened(1201, {{400, "A"}, {800, "B"}});
    const QString pdf = out + QStringLiteral(".pdf");
    QCOMPARE(monStatReportPaint(opened.window, pdf), 6);
    const HtmlTable &table = opened.window.resultTable();
    QJsonArray cells;
    for (int row = 2; row < 5; ++row) {
        cells.append(table.cell(row, 5).toString());
        cells.append(table.cell(row, 6).toString());
    }
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(60000));
    Dl_info info{};
    QVERIFY(dladdr(reinterpret_cast<void *>(&MonStatwindow::spanText), &info) && info.dli_fname);
    const QJsonObject seen{
            {"available", sampleTestsAvailable()},
            {"cells", cells},
            {"text", QString::fromUtf8(pdftotext.readAllStandardOutput())},
            {"log", TestSupport::logText()},
            {"library", QFileInfo(QFile::decodeName(info.dli_fname)).absoluteFilePath()}};
    TestSupport::writeFile(out + QStringLiteral(".json"), QJsonDocument(seen).toJson());
}

void TestMonStatReport::backgroundBeforeTheRecording()
{
    // The first area starts with the recording: no stretch before it to be
    // its background, so no test ("\u2013", said why under the table). The
    // second area's 500 points have 300 before them: tested against those,
    // and the row says so.
    MonStatReportWindow opened(1201, {{300, "A"}, {800, "B"}});
    MonStatwindow &window = opened.window;
    const QString pdf = m_dir.filePath("background.pdf");
    QCOMPARE(monStatReportPaint(window, pdf), 6);
    const HtmlTable &table = window.resultTable();
    QCOMPARE(table.cell(2, 5).toString(), QString(QChar(0x2013)));
    QCOMPARE(table.cell(2, 6).toString(), QString(QChar(0x2013)));
    bool number = false;
    table.cell(3, 5).toString().toDouble(&number);
    QVERIFY2(number, qPrintable(table.cell(3, 5).toString()));

    const QString text = MonStatFixture::pdfPageText(pdf, 1).simplified();
    QVERIFY2(text.contains(QStringLiteral("A/Begin (300) B/A (500; 300) End/B (400)")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Student's t-test ") + QChar(0x2013) + QLatin1Char(' ')),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("else it is not tested")), qPrintable(text));
    // The window's information line says it too.
    QVERIFY(window.findChild<QLabel *>(QStringLiteral("infoLabel"))
                    ->text()
                    .contains(MonStatwindow::backgroundMissingText()));

    // The same for a second curve of the two-recordings statistics.
    MonStatReportWindow two(1201, {{300, "A"}, {800, "B"}}, {"first", "second"});
    QCOMPARE(monStatReportPaint(two.window, m_dir.filePath("two.pdf")), 12);
    const QString second = MonStatFixture::pdfPageText(m_dir.filePath("two.pdf"), 7).simplified();
    QVERIFY2(second.contains(QStringLiteral("B/A (500; 300)")), qPrintable(second));
}

void TestMonStatReport::shortRecordingKeepsItsLength()
{
    // A recording of 20 minutes compared with one of 67 seconds: the short
    // one is evened out to the long one's points, and its area still lasts
    // only as long as it was recorded.
    MultiPlotWidget source;
    MonStatFixture::fill(source, 1201, {}, {"long", "short"});
    for (const MultiPlotWidget::PlotEntry *entry : source.entries())
        entry->plot->seriesPoints(1)->resize(67);
    MonStatwindow window;
    window.setSourcePlot(&source);
    const QString pdf = m_dir.filePath("lengths.pdf");
    const int pages = monStatReportPaint(window, pdf);
    QVERIFY(pages > 2);
    const QString first = MonStatFixture::pdfPageText(pdf, 1).simplified();
    QVERIFY2(first.contains(QStringLiteral("Begin (20:00)")), qPrintable(first));
    // The short recording's first page follows the long one's pages.
    QString second;
    for (int page = 2; page <= pages && second.isEmpty(); ++page) {
        const QString text = MonStatFixture::pdfPageText(pdf, page).simplified();
        if (text.contains(QStringLiteral("short")) && text.contains(QStringLiteral("Begin (")))
            second = text;
    }
    QVERIFY2(second.contains(QStringLiteral("Begin (01:06)")), qPrintable(second));
    QVERIFY2(!second.contains(QStringLiteral("19:59")), qPrintable(second));
    QVERIFY2(second.contains(QStringLiteral("End/Begin (67)")), qPrintable(second));
}

void TestMonStatReport::areaPastACurvesEnd()
{
    // The intensity was recorded for 600 of the area's 1201 points.
    MultiPlotWidget source;
    MonStatFixture::fill(source, 1201);
    source.findPlot("plote")->plot->cutFrom(600, false);
    MonStatwindow window;
    window.setSourcePlot(&source);
    // The labels as the user puts them in the window, on every curve.
    window.plot->addLabel(QStringLiteral("A"), 400);
    window.plot->addLabel(QStringLiteral("B"), 800);
    QCOMPARE(monStatReportPaint(window, m_dir.filePath("short.pdf")), 6);
    const HtmlTable &table = window.resultTable();
    QCOMPARE(table.cell(0, 7).toString(), QStringLiteral("Intensity"));

    // Area 1 measured whole, area 2 up to point 599: mean and tests of the
    // measured values only.
    double sum = 0.0;
    for (int i = 400; i < 600; ++i)
        sum += MonStatFixture::intensity(i);
    QCOMPARE(table.cell(3, 7).toDouble(), sum / 200);
    const LinePlotPoints &intensity = window.plot->findPlot("plote")->plot->series(0)->points();
    QVector<StatisticsSeries> tests;
    MonStatwindow::segmentComparisons(intensity, tests);
    QCOMPARE(tests.size(), 3);
    QCOMPARE(tests.at(0).areaSample.size(), 400);
    QCOMPARE(tests.at(1).areaSample.size(), 200);
    for (double value : tests.at(1).areaSample + tests.at(1).backgroundSample)
        QVERIFY(value > MonStatwindow::LowestValue);
    QCOMPARE(table.cell(3, 8).toString(), QString::number(tests.at(1).tTestP, 'f', 4));
    // Area 3 lies past the curve's end: no statistics of the intensity, while
    // the area curve has its own.
    QVERIFY(tests.at(2).areaSample.isEmpty());
    for (int column : {7, 8, 9})
        QCOMPARE(table.cell(4, column).toString(), QStringLiteral("-"));
    QCOMPARE(table.cell(4, 4).type(), QVariant::Double);
    QVERIFY(table.cell(4, 4).toDouble() > 1000.0);
    QCOMPARE(table.cell(4, 2).toInt(), 400);
    // The intensity page shows the dash, not a zero.
    const QString text = MonStatFixture::pdfPageText(m_dir.filePath("short.pdf"), 2);
    const QString second = QString::number(sum / 200, 'f', 2);
    QVERIFY2(
            QRegularExpression(QStringLiteral("%1 +- *\\n").arg(QRegularExpression::escape(second)))
                    .match(text)
                    .hasMatch(),
            qPrintable(text));
    QVERIFY(QRegularExpression(QStringLiteral("Student's t-test +\\S+ +\\S+ +- *\\n"))
                    .match(text)
                    .hasMatch());
}

void TestMonStatReport::curveNames()
{
    MonStatReportWindow opened(1201, {{400, "A"}, {800, "B"}}, {"morning", "evening"});
    MonStatwindow &window = opened.window;
    // A plot with a curve more than the others: still two curve numbers.
    window.plot->entries().at(2)->plot->addSeries(QStringLiteral("third"));
    const QString pdf = m_dir.filePath(QStringLiteral("curves.pdf"));
    QCOMPARE(monStatReportPaint(window, pdf), 12);

    const HtmlTable &table = window.resultTable();
    QCOMPARE(table.rowCount(), 13);
    QCOMPARE(table.cell(0, 0).toString(), QStringLiteral("morning"));
    QCOMPARE(table.cell(2, 0).toString(), QStringLiteral("N"));
    QCOMPARE(monStatReportRow(table, 6), monStatReportEmpty(table.columnCount()));
    QCOMPARE(table.cell(7, 0).toString(), QStringLiteral("evening"));
    QCOMPARE(table.cell(9, 0).toString(), QStringLiteral("N"));
    QCOMPARE(table.cell(10, 1).toString(), QStringLiteral("A/Begin"));
    // Curve 1's values lie 50 above curve 0's.
    QCOMPARE(table.cell(10, 4).toDouble(), table.cell(3, 4).toDouble() + 50);

    // The curve's name at the top right of each plot page, not on the
    // activity page.
    for (int page = 1; page <= 12; ++page) {
        const QString text = MonStatFixture::pdfPageText(pdf, page);
        const bool activity = page == 6 || page == 12;
        QCOMPARE(text.contains("Type of the environment"), activity);
        QCOMPARE(text.contains(page <= 6 ? "morning" : "evening"), !activity);
        QVERIFY(!text.contains(page <= 6 ? "evening" : "morning"));
    }
    // And it can be read: the second curve's first page, after the legend
    // of the first curve's last, shows its name in black as the first page
    // shows the first curve's.
    const int first = monStatReportDarkCorner(pdf, 1, m_dir.path());
    const int second = monStatReportDarkCorner(pdf, 7, m_dir.path());
    QVERIFY2(first > 20 && second > first / 2,
             qPrintable(QStringLiteral("%1 %2").arg(first).arg(second)));
}

void TestMonStatReport::tableBands_data()
{
    QTest::addColumn<int>("columns");
    // The area's top in bands (B) from the page top; -1: 1.5 bands above
    // the page bottom, -2: half a band above it.
    QTest::addColumn<int>("topBand");
    QTest::addColumn<int>("pages");
    // The cells drawn on the last page: bands, widest band in columns.
    QTest::addColumn<int>("bands");
    QTest::addColumn<int>("widest");

    QTest::newRow("fits one band") << 3 << 0 << 1 << 1 << 3;
    QTest::newRow("three bands and a rest") << 10 << 1 << 1 << 4 << 3;
    QTest::newRow("no second band above the bottom") << 10 << -1 << 2 << 3 << 3;
    QTest::newRow("first band below the bottom") << 4 << -2 << 2 << 2 << 3;
}

void TestMonStatReport::tableBands()
{
    QFETCH(int, columns);
    QFETCH(int, topBand);
    QFETCH(int, pages);
    QFETCH(int, bands);
    QFETCH(int, widest);
    const QString pdf = m_dir.filePath(QStringLiteral("bands %1.pdf").arg(QTest::currentDataTag()));
    QPrinter printer(QPrinter::ScreenResolution);
    MonStatFixture::pdfPrinter(printer, pdf);
    QPainter painter(&printer);
    QFont font = painter.font();
    font.setPointSize(11);
    painter.setFont(font);
    const QFontMetrics metrics = painter.fontMetrics();
    const int h = metrics.height();
    const int rowHeight = 5 * h / 4;
    const int band = 2 * rowHeight + 5 * h / 16;
    const int width = metrics.horizontalAdvance(QStringLiteral("00000"))
                      + metrics.horizontalAdvance(QLatin1Char('0'));
    const int pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();

    // Three columns and a half fit across.
    int top = topBand * band;
    if (topBand == -1)
        top = pageHeight - 3 * band / 2;
    if (topBand == -2)
        top = pageHeight - band / 2;
    const QRect area(0, top, 3 * width + width / 2, pageHeight - top);
    QStringList cells;
    for (int i = 0; i < 2 * columns; ++i)
        cells.append(QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')));
    QRect bounds;
    MonStatwindow::drawTable(&painter, &printer, area, cells, {}, Qt::black, 2, columns, &bounds);
    painter.end();
    QCOMPARE(MonStatFixture::pdfPages(pdf), pages);

    // A new page starts at its top left.
    const int firstTop = pages == 1 ? top : 0;
    QCOMPARE(bounds.top(), firstTop);
    QCOMPARE(bounds.left(), 0);
    QCOMPARE(bounds.right(), widest * width - 1);
    QCOMPARE(bounds.bottom(), firstTop + (bands - 1) * band + 2 * rowHeight - 1);
}

void TestMonStatReport::tableStyles()
{
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QPrinter unused(QPrinter::ScreenResolution);
    const QVector<CellStyle> styles{{Qt::transparent, Qt::black},
                                    {QColor("#004693"), Qt::white},
                                    {QColor("#FFF353"), Qt::black}};
    QRect bounds;
    MonStatwindow::drawTable(&painter, &unused, QRect(10, 10, 380, 180),
                             {"head", "low", "high", "plain"}, styles, Qt::black, 2, 2, &bounds);
    painter.end();
    QVERIFY(bounds.width() > 20 && bounds.height() > 20);
    // Cells are given row by row: (0,0), (0,1), (1,0), (1,1).
    const int rowHeight = bounds.height() / 2;
    const QPoint topLeft = bounds.topLeft() + QPoint(3, 3);
    const QPoint bottomLeft = topLeft + QPoint(0, rowHeight);
    const QPoint bottomRight(bounds.right() - 3, bounds.bottom() - 3);
    QCOMPARE(QColor(image.pixel(topLeft)), QColor(Qt::white));
    QCOMPARE(QColor(image.pixel(bottomLeft)), QColor("#FFF353"));
    QCOMPARE(QColor(image.pixel(bottomRight)), QColor(Qt::white));
    const QPoint topRight(bounds.right() - 3, bounds.top() + 3);
    QCOMPARE(QColor(image.pixel(topRight)), QColor("#004693"));
    // Grid lines in the grid colour.
    QCOMPARE(QColor(image.pixel(bounds.topLeft())), QColor(Qt::black));
}

void TestMonStatReport::legendBesideItsTable_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("areas");
    QTest::addColumn<QStringList>("curves");

    QTest::newRow("three areas") << "en" << 3 << QStringList{"recording"};
    // The activity table fills two bands: the legend's room below it is short.
    QTest::newRow("twenty areas, two recordings")
            << "en" << 20 << QStringList{"morning", "evening"};
    QTest::newRow("German") << "de" << 3 << QStringList{"recording"};
    QTest::newRow("Russian") << "ru" << 20 << QStringList{"recording"};
    QTest::newRow("Arabic") << "ar" << 20 << QStringList{"morning", "evening"};
}

// The legend explains the activity table: all its rows and columns side by
// side on the activity page, none of them on a page of their own.
void TestMonStatReport::legendBesideItsTable()
{
    QFETCH(QString, language);
    QFETCH(int, areas);
    QFETCH(QStringList, curves);
    const TestSupport::CatalogueLanguage catalogue(language);
    QVERIFY(language == QLatin1String("en") || catalogue.isInstalled());
    MonStatReportWindow opened(400 * areas + 1, MonStatFixture::everyPoints(400, 400 * areas),
                               curves);
    const QString pdf
            = m_dir.filePath(QStringLiteral("legend %1.pdf").arg(QTest::currentDataTag()));
    // Five plot pages and the activity page per recording.
    QCOMPARE(monStatReportPaint(opened.window, pdf), 6 * curves.size());

    const auto tr
            = [](const char *text) { return QCoreApplication::translate("MonStatwindow", text); };
    // Each legend row by its first and last cell.
    const QList<QPair<QString, QString>> rows{
            {tr("Type of the environment"), tr("Activity Level of Environment, rel. units")},
            {tr("Hypoactive / geopatogenic stress"), tr("<25")},
            {tr("Low activity"), tr("26-40")},
            {tr("Normal activity"), tr("41-55")},
            {tr("High activity"), tr("56-75")},
            {tr("Hyperactive"), tr("76-100")},
            {tr("Abnormal"), tr(">100")}};
    for (int page = 1; page <= 6 * curves.size(); ++page) {
        const bool activity = page % 6 == 0;
        // Each class's row in one strip below the activity chart, and no
        // class colour on any other page.
        QCOMPARE(monStatReportClassStrips(pdf, page, activity, m_dir.path()),
                 QVector<int>(6, activity ? 1 : 0));
        // The text read back from Arabic pages comes in shaped forms and
        // broken lines: the strips above stand for it.
        if (language == QLatin1String("ar"))
            continue;
        const QString text = MonStatFixture::pdfPageText(pdf, page);
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const auto &row : rows) {
            const auto line = std::find_if(lines.cbegin(), lines.cend(),
                                           [&](const QString &l) { return l.contains(row.first); });
            if (!activity) {
                QVERIFY2(line == lines.cend() && !text.contains(row.second),
                         qPrintable(QStringLiteral("page %1:\n%2").arg(page).arg(text)));
                continue;
            }
            QVERIFY2(line != lines.cend() && line->contains(row.second),
                     qPrintable(QStringLiteral("page %1, %2:\n%3").arg(page).arg(row.first, text)));
        }
    }
}

void TestMonStatReport::charts_data()
{
    QTest::addColumn<MonStatReportValues>("values");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    // A bar's length is its value: the scale takes in zero, not 1100 to 1300
    // where 1122 would look like a tenth of 1242.
    QTest::newRow("areas") << MonStatReportValues{1122, 1182, 1242} << 0.0 << 1300.0;
    QTest::newRow("small values") << MonStatReportValues{2.5, 7.25} << 0.0 << 8.0;
    // No bars, or bars of one whole value: still a range to show.
    QTest::newRow("no areas") << MonStatReportValues() << 0.0 << 10.0;
    QTest::newRow("one whole value") << MonStatReportValues{5, 5} << 0.0 << 5.0;
    // Negative values hang from zero on a scale that reaches past the
    // longest of them.
    QTest::newRow("entropy") << MonStatReportValues{-20.51, -17.42} << -30.0 << 0.0;
    QTest::newRow("negative on a step") << MonStatReportValues{-20, -5} << -30.0 << 0.0;
}

void TestMonStatReport::charts()
{
    QFETCH(MonStatReportValues, values);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QVector<SegmentStats> stats;
    for (double value : values)
        stats.append(SegmentStats{QString(), value, value / 100, 0, 0, 1});

    QScopedPointer<QPlotWidget> mean(MonStatwindow::createMeanChart("Area", "PX", stats));
    QScopedPointer<QPlotWidget> deviation(MonStatwindow::createDeviationChart(
            "Activity", "rel. units", stats, activityLevelColor));
    QCOMPARE(mean->title(), QStringLiteral("Area"));
    QVERIFY(!mean->legendShown());
    auto *axis = static_cast<QPlotNumericAxis *>(mean->yAxis());
    QCOMPARE(axis->title(), QStringLiteral("PX"));
    QCOMPARE(axis->minimum(), minimum);
    QCOMPARE(axis->maximum(), maximum);
    QCOMPARE(axis->tickCount(), 11);
    QCOMPARE(axis->precision(), 2);
    QStringList labels;
    for (int i = 0; i < values.size(); ++i)
        labels.append(QString::number(i + 1));
    QCOMPARE(static_cast<QPlotSymbolicAxis *>(mean->xAxis())->labels(), labels);

    QCOMPARE(mean->plotCount(), 1);
    auto *bars = static_cast<QPlotHistogram *>(mean->plot(0));
    auto *levels = static_cast<QPlotHistogram *>(deviation->plot(0));
    QCOMPARE(bars->count(), values.size());
    QCOMPARE(bars->brush().color(), QColor("#D31145").darker(200));
    for (int i = 0; i < values.size(); ++i) {
        QCOMPARE(bars->value(i), values.at(i));
        QCOMPARE(levels->value(i), values.at(i) / 100);
        QCOMPARE(levels->values().at(i).color, activityLevelColor(values.at(i) / 100));
    }

    // Drawn, every bar stands on the zero line, as long as its value says.
    QImage page(600, 400, QImage::Format_ARGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        mean->render(&painter, page.rect(), false);
    }
    const bool negative = !values.isEmpty() && values.first() < 0;
    for (int i = 1; i < values.size(); ++i) {
        const QRect first = bars->values().at(0).rect;
        const QRect other = bars->values().at(i).rect;
        if (negative)
            QCOMPARE(other.top(), first.top());
        else
            QCOMPARE(other.bottom(), first.bottom());
        QVERIFY2(
                qAbs(other.height() - first.height() * values.at(i) / values.at(0)) <= 2,
                qPrintable(QStringLiteral("%1 and %2 px").arg(first.height()).arg(other.height())));
    }

    // The scale's drawn labels reach past every bar, and a bar is as long as
    // its value on that scale: from the zero label's height to its value's.
    TextRecorder recorder(page.size());
    {
        QPainter painter(&recorder);
        mean->render(&painter, page.rect(), false);
    }
    QMap<double, double> labelHeights;
    for (const TextRecorder::Text &text : recorder.texts()) {
        bool number = false;
        const double value = text.text.toDouble(&number);
        if (number && text.text.contains(QLatin1Char('.')))
            labelHeights.insert(value, text.position.y());
    }
    QVERIFY(labelHeights.size() >= 2);
    const double lowest = labelHeights.firstKey();
    const double highest = labelHeights.lastKey();
    QCOMPARE(lowest, minimum);
    QCOMPARE(highest, maximum);
    const double pixelsPerUnit = (labelHeights.first() - labelHeights.last()) / (highest - lowest);
    for (int i = 0; i < values.size(); ++i) {
        QVERIFY(values.at(i) >= lowest && values.at(i) <= highest);
        const QRect bar = bars->values().at(i).rect;
        QVERIFY2(qAbs(bar.height() - std::abs(values.at(i)) * pixelsPerUnit) <= 2,
                 qPrintable(QStringLiteral("%1: %2 px of %3")
                                    .arg(values.at(i))
                                    .arg(bar.height())
                                    .arg(std::abs(values.at(i)) * pixelsPerUnit)));
    }
}

// Arabic pages read from the right: a table's first column stands at the
// right, and "<25" and ">100" keep their signs in front of their numbers.
void TestMonStatReport::arabicPagesReadFromTheRight()
{
    const TestSupport::CatalogueLanguage arabic(QStringLiteral("ar"));
    QVERIFY(arabic.isInstalled());
    MonStatReportWindow opened(1201, MonStatFixture::everyPoints(400, 1200));
    const QString pdf = m_dir.filePath(QStringLiteral("arabic.pdf"));
    QCOMPARE(monStatReportPaint(opened.window, pdf), 6);
    // The words of a page as pdftotext -bbox finds them, with their left edges.
    const auto words = [&pdf](int page) {
        const QString xml = TestSupport::toolOutput(
                QStringLiteral("pdftotext"),
                {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                 QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
        static const QRegularExpression word(
                QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"[\\d.]+\" "
                               "yMax=\"[\\d.]+\">([^<]*)</word>"));
        QMultiMap<QString, double> found;
        for (auto it = word.globalMatch(xml); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            found.insert(QString(match.captured(2))
                                 .replace(QLatin1String("&lt;"), QLatin1String("<"))
                                 .replace(QLatin1String("&gt;"), QLatin1String(">")),
                         match.captured(1).toDouble());
        }
        return found;
    };
    // The areas' table under the first chart: its numbers 1, 2, 3 from the
    // right (the chart's own axis shows them from the left, above).
    const QMultiMap<QString, double> first = words(1);
    const auto highest
            = [](const QList<double> &xs) { return *std::max_element(xs.begin(), xs.end()); };
    QVERIFY(first.count(QStringLiteral("1")) >= 2 && first.count(QStringLiteral("3")) >= 2);
    QVERIFY2(highest(first.values(QStringLiteral("1")))
                     > highest(first.values(QStringLiteral("3"))),
             qPrintable(QStringList(first.keys()).join(QLatin1Char(' '))));
    const QMultiMap<QString, double> activity = words(6);
    QVERIFY2(activity.contains(QStringLiteral("<25")) && activity.contains(QStringLiteral(">100")),
             qPrintable(QStringList(activity.keys()).join(QLatin1Char(' '))));
}

VELMORA_TEST_MAIN(TestMonStatReport)
#include "tst_monstatreport.moc"
