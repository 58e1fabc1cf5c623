/*
 * Checks the calibration results table: addRow takes an area, an intensity and a third integer per
 * image, calculate fills columns 3 to 12 with statistics over the last 10 or 20 rows, and exportTo
 * writes the table as CSV. Each test builds a model of its own, so no rows carry over between
 * them. Statistics are compared as display text with two decimals, where a row without a full
 * window reads 0.00.
 */
#include "tests/support/testmain.h"

#include "calibration/calcresultsmodel.h"
#include "widgets/csvfile.h"

#include <cmath>

namespace {

// A series of n images whose area is 100 + r % 3 and intensity 10 + r.
void calcResultsTestFill(CalcResultsModel &model, int n)
{
    // The areas repeat 100, 101, 102 and the intensities rise by 1, so means, ranges and
    // deviations are non-zero in any window of 10 or 20 rows. The windows test relies on this to
    // tell a computed cell from an empty one.
    for (int r = 0; r < n; ++r)
        model.addRow(100 + r % 3, 10.0 + r, 50);
}

QString calcResultsTestCell(const CalcResultsModel &model, int row, int column)
{
    return model.data(model.index(row, column)).toString();
}

} // namespace

class TestCalcResultsModel : public QObject
{
    Q_OBJECT

private slots:
    void titlesAndCells();
    void windows_data();
    void windows();
    void statisticsValues();
    void zeroMeans();
    void clearAndRemove();
    void exportToCsv();
};

void TestCalcResultsModel::titlesAndCells()
{
    CalcResultsModel model;
    QCOMPARE(model.columnCount(), 13);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Area"));
    QCOMPARE(model.headerData(12, Qt::Horizontal).toString(),
             QStringLiteral("St.Dev(Int)/Mid(In),%"));
    // The valid columns are 0 to 12, so 13 is the first one past the end.
    QVERIFY(!model.headerData(13, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.addRow(1234, 56.789, 61);
    QCOMPARE(inserted.count(), 1);
    const QVariant area = model.data(model.index(0, 0));
    // Area stays an integer variant, while the intensity 56.789 is rounded to two decimals in its
    // display text.
    QCOMPARE(area.type(), QVariant::Int);
    QCOMPARE(area.toInt(), 1234);
    QCOMPARE(calcResultsTestCell(model, 0, 1), QStringLiteral("56.79"));
    QCOMPARE(model.data(model.index(0, 2)).type(), QVariant::Int);
    // No calculate has run yet, so the statistics cell already shows its zero text instead of
    // being empty.
    QCOMPARE(calcResultsTestCell(model, 0, 5), QStringLiteral("0.00"));
    QVERIFY(!model.data(model.index(0, 0), Qt::EditRole).isValid());
    QVERIFY(!model.data(model.index(1, 0)).isValid());
}

// first10 and first20 are the first row indexes with a 10-row or 20-row statistic, -1 if there is
// none. Row 0 is never part of a window, so 10 images give no statistic and the eleventh, at index
// 10, gives the first.
void TestCalcResultsModel::windows_data()
{
    QTest::addColumn<int>("images");
    QTest::addColumn<int>("first10");
    QTest::addColumn<int>("first20");
    QTest::newRow("10 images") << 10 << -1 << -1;
    QTest::newRow("11 images") << 11 << 10 << -1;
    QTest::newRow("20 images") << 20 << 10 << -1;
    QTest::newRow("21 images") << 21 << 10 << 20;
    QTest::newRow("30 images") << 30 << 10 << 20;
}

void TestCalcResultsModel::windows()
{
    QFETCH(int, images);
    QFETCH(int, first10);
    QFETCH(int, first20);
    CalcResultsModel model;
    calcResultsTestFill(model, images);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.calculate();
    // One signal has to cover the whole block of statistics, from column 3 of the first row to
    // column 12 of the last. It is expected even for 10 images, where no window is full.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(0, 3));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(images - 1, 12));
    for (int r = 0; r < images; ++r) {
        const bool has10 = first10 >= 0 && r >= first10;
        const bool has20 = first20 >= 0 && r >= first20;
        // Columns 5 and 8 come from the 10-row window, columns 3 and 10 from the 20-row one. With
        // 21 images, row 10 has only the first kind and row 20 has both.
        QCOMPARE(calcResultsTestCell(model, r, 5) != "0.00", has10);
        QCOMPARE(calcResultsTestCell(model, r, 8) != "0.00", has10);
        QCOMPARE(calcResultsTestCell(model, r, 3) != "0.00", has20);
        QCOMPARE(calcResultsTestCell(model, r, 10) != "0.00", has20);
    }
}

void TestCalcResultsModel::statisticsValues()
{
    CalcResultsModel model;
    // Row 0 falls out of the first 10-row window (rows 1 to 10).
    model.addRow(500, 1.0, 40);
    for (int r = 1; r <= 9; ++r)
        model.addRow(100, 20.0, 40);
    // The single outlier sets the range of the first window: areas 100 to 110 and intensities 20
    // to 30, so both ranges are 10.
    model.addRow(110, 30.0, 40);
    for (int r = 11; r <= 20; ++r)
        model.addRow(100 + r, 20.0, 40);
    model.calculate();

    // The mean area is (9 * 100 + 110) / 10 = 101. Counting row 0 with its area of 500 would raise
    // it, so this also pins the window's start.
    QCOMPARE(calcResultsTestCell(model, 10, 5), QStringLiteral("101.00"));
    QCOMPARE(calcResultsTestCell(model, 10, 7), QStringLiteral("9.90")); // 10 * 100 / 101
    // The mean intensity is (9 * 20 + 30) / 10 = 21. Columns 7 and 8 give the range, highest minus
    // lowest, as a percentage of these means.
    QCOMPARE(calcResultsTestCell(model, 10, 6), QStringLiteral("21.00"));
    QCOMPARE(calcResultsTestCell(model, 10, 8), QStringLiteral("47.62")); // 10 * 100 / 21

    // Row 20: rows 1 to 20, the sample deviation over 19.
    double sum = 0;
    QVector<double> areas;
    for (int r = 1; r <= 20; ++r) {
        const double a = r <= 9 ? 100 : (r == 10 ? 110 : 100 + r);
        areas << a;
        sum += a;
    }
    // The areas add up to 900 + 110 + 1155 = 2165, so the mean is 108.25.
    const double mean = sum / 20;
    double squares = 0;
    for (double a : areas)
        squares += (a - mean) * (a - mean);
    // The squares add up to 1223.75. Divided by 19 this gives a deviation of about 8.03; dividing
    // by 20 would give 7.82 and fail the comparison.
    const double deviation = std::sqrt(squares / 19);
    QCOMPARE(calcResultsTestCell(model, 20, 3), QString::number(mean, 'f', 2));
    QCOMPARE(calcResultsTestCell(model, 20, 9), QString::number(deviation, 'f', 2));
    QCOMPARE(calcResultsTestCell(model, 20, 11), QString::number(deviation * 100 / mean, 'f', 2));
}

void TestCalcResultsModel::zeroMeans()
{
    CalcResultsModel model;
    for (int r = 0; r < 21; ++r)
        model.addRow(0, 0.0, 0);
    model.calculate();
    // With a mean of zero the percentage cannot be divided out. The 10-row columns then fall back
    // to 100, the 20-row columns to 0.
    QCOMPARE(calcResultsTestCell(model, 20, 7), QStringLiteral("100.00"));
    QCOMPARE(calcResultsTestCell(model, 20, 8), QStringLiteral("100.00"));
    QCOMPARE(calcResultsTestCell(model, 20, 11), QStringLiteral("0.00"));
    QCOMPARE(calcResultsTestCell(model, 20, 12), QStringLiteral("0.00"));
}

void TestCalcResultsModel::clearAndRemove()
{
    CalcResultsModel model;
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.clear();
    // Clearing an empty model must not announce any removed rows.
    QCOMPARE(removed.count(), 0);
    calcResultsTestFill(model, 5);
    QVERIFY(model.removeRows(1, 2));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.data(model.index(1, 0)).toInt(), 100); // the former row 3
    // Rows 2 to 6 reach past the three that are left, so the call is refused as a whole and row 2
    // stays.
    QVERIFY(!model.removeRows(2, 5));
    QCOMPARE(model.rowCount(), 3);
    model.clear();
    QCOMPARE(model.rowCount(), 0);
    // One signal comes from the successful removeRows and one from clearing the filled model; the
    // refused call adds none.
    QCOMPARE(removed.count(), 2);
}

void TestCalcResultsModel::exportToCsv()
{
    CalcResultsModel model;
    const QString emptyPath = TestSupport::testDataDir() + QStringLiteral("empty.csv");
    {
        // The inner block ends the life of the CSVFile before the file is read back.
        CSVFile file;
        QVERIFY(file.open(emptyPath));
        model.exportTo(file);
    }
    QJsonArray rows = TestSupport::readCsvRows(emptyPath);
    QCOMPARE(rows.size(), 1);
    // The export puts a row number column in front of the 13 model columns, so model column c is
    // CSV cell c + 1. An empty model still writes its title row.
    QCOMPARE(rows.at(0).toArray().size(), 14);
    QCOMPARE(rows.at(0).toArray().at(0).toString(), QStringLiteral("N"));
    QCOMPARE(rows.at(0).toArray().at(13).toString(), QStringLiteral("St.Dev(Int)/Mid(In),%"));

    calcResultsTestFill(model, 12);
    model.calculate();
    const QString path = TestSupport::testDataDir() + QStringLiteral("params.csv");
    {
        CSVFile file;
        QVERIFY(file.open(path));
        model.exportTo(file);
    }
    rows = TestSupport::readCsvRows(path);
    QCOMPARE(rows.size(), 13);
    const QJsonArray first = rows.at(1).toArray();
    QCOMPARE(first.size(), 14);
    QCOMPARE(first.at(0).toString(), QStringLiteral("1"));
    QCOMPARE(first.at(1).toString(), QStringLiteral("100"));
    QCOMPARE(first.at(3).toString(), QStringLiteral("50"));
    const QJsonArray last = rows.at(12).toArray();
    QCOMPARE(last.at(0).toString(), QStringLiteral("12"));
    // Model row 11 averages the areas of rows 2 to 11, which add up to 1011, so both sides read
    // 101.10.
    QCOMPARE(last.at(6).toString(), calcResultsTestCell(model, 11, 5)); // Mid Area(10)
}

VELMORA_TEST_MAIN(TestCalcResultsModel)
#include "tst_calcresultsmodel.moc"
