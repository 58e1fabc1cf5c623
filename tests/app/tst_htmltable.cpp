/*
 * Builds small grids and compares their size, their cells or the exact HTML text that comes out,
 * so a changed space or a moved attribute already fails a test. Functions ending in _data fill a
 * table of cases, and Qt Test runs the function of the same base name once per case. The free
 * functions further down are passed to toHtml(), which hands them a cell's position with pointers
 * to its attributes and value, so that they can alter the output during rendering.
 */
#include "tests/support/testmain.h"

#include "app/htmltable.h"

class TestHtmlTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyTablesRenderNothing_data();
    void emptyTablesRenderNothing();
    void setCellGrowsTheGrid();
    void cellOutsideIsInvalid();
    void clearAndRestart();
    void ensureSizeNeverShrinks();
    void appendRowsWithColumnOffset();
    void insertTableCopiesEmptyCells();
    void valueFormatting_data();
    void valueFormatting();
    void attributesAndCallback();
    void callbackReplacesValueByDouble();
    void markersInsideValuesStay();
    void negativePositionsAreIgnored();
};

// Qt Test calls this before the other tests and skips them if it fails. A missing locale setup
// thus shows up here, not as puzzling number mismatches in valueFormatting.
void TestHtmlTable::initTestCase()
{
    QCOMPARE(QLocale::system().decimalPoint(), QLatin1Char(','));
}

// A grid needs at least one row and one column to render; negative sizes must behave like zero.
void TestHtmlTable::emptyTablesRenderNothing_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::newRow("0 x 0") << 0 << 0;
    QTest::newRow("rows without columns") << 3 << 0;
    QTest::newRow("columns without rows") << 0 << 3;
    QTest::newRow("negative sizes") << -1 << -5;
}

void TestHtmlTable::emptyTablesRenderNothing()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    HtmlTable table(rows, columns);
    QCOMPARE(table.toHtml(), QString());
    // Attributes alone must not bring out an empty table tag.
    QCOMPARE(table.toHtml(QStringLiteral(" border=1")), QString());
}

// Positions count from zero, so writing to (2, 3) needs 3 rows and 4 columns. Cells never set
// still render as empty td elements, which keeps the columns aligned.
void TestHtmlTable::setCellGrowsTheGrid()
{
    HtmlTable table(0, 0);
    table.setCell(2, 3, QStringLiteral("x"));
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.columnCount(), 4);
    const QString emptyRow = QStringLiteral("<tr><td></td><td></td><td></td><td></td></tr>");
    QCOMPARE(table.toHtml(),
             QStringLiteral("<table>") + emptyRow + emptyRow
                     + QStringLiteral("<tr><td></td><td></td><td></td><td>x</td></tr>")
                     + QStringLiteral("</table>"));
}

// An unset cell inside the grid and a position outside it both read as an invalid QVariant, so a
// caller can't tell them apart by the value. Index 2 is the first one past the end here.
void TestHtmlTable::cellOutsideIsInvalid()
{
    HtmlTable table(2, 2);
    table.setCell(1, 1, 5);
    QCOMPARE(table.cell(1, 1), QVariant(5));
    QVERIFY(!table.cell(0, 0).isValid());
    QVERIFY(!table.cell(2, 0).isValid());
    QVERIFY(!table.cell(0, 2).isValid());
    QVERIFY(!table.cell(-1, 0).isValid());
    QVERIFY(!table.cell(0, -1).isValid());
}

// Clearing drops the size along with the contents: the later write to (0, 0) gives a 1 x 1 table,
// not the former 3 x 3.
void TestHtmlTable::clearAndRestart()
{
    HtmlTable table(3, 3);
    table.setCell(1, 1, QStringLiteral("a"));
    table.clear();
    QCOMPARE(table.rowCount(), 0);
    QCOMPARE(table.columnCount(), 0);
    QCOMPARE(table.toHtml(), QString());
    table.setCell(0, 0, QStringLiteral("b"));
    QCOMPARE(table.toHtml(), QStringLiteral("<table><tr><td>b</td></tr></table>"));
}

void TestHtmlTable::ensureSizeNeverShrinks()
{
    HtmlTable table(2, 3);
    table.ensureSize(1, 1);
    QCOMPARE(table.rowCount(), 2);
    QCOMPARE(table.columnCount(), 3);
    table.addRow();
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.columnCount(), 3);
    // Each dimension is a minimum of its own: from 3 x 3, asking for (1, 5) widens to 5 columns
    // and keeps the 3 rows, hence 3 * 5 = 15 cells.
    table.ensureSize(1, 5);
    QCOMPARE(table.columnCount(), 5);
    QCOMPARE(table.toHtml().count(QStringLiteral("<td>")), 15);
}

void TestHtmlTable::appendRowsWithColumnOffset()
{
    HtmlTable table(3, 2);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            table.setCell(r, c, QStringLiteral("t%1%2").arg(r).arg(c));
    HtmlTable sub(2, 2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            sub.setCell(r, c, QStringLiteral("s%1%2").arg(r).arg(c));

    // With offset 1 the two source columns land in columns 1 and 2, so the table grows to 3
    // columns and 3 + 2 = 5 rows. Source cell (1, 1) ends up at (3 + 1, 1 + 1) = (4, 2).
    table.appendRows(sub, 1);
    QCOMPARE(table.rowCount(), 5);
    QCOMPARE(table.columnCount(), 3);
    QCOMPARE(table.cell(3, 1), QVariant(QStringLiteral("s00")));
    QCOMPARE(table.cell(4, 2), QVariant(QStringLiteral("s11")));
    QVERIFY(!table.cell(3, 0).isValid());
    QVERIFY(!table.cell(4, 0).isValid());
    for (int r = 0; r < 3; ++r) {
        QCOMPARE(table.cell(r, 0), QVariant(QStringLiteral("t%1%2").arg(r).arg(0)));
        QVERIFY(!table.cell(r, 2).isValid());
    }
    QCOMPARE(table.toHtml(), QStringLiteral("<table>"
                                            "<tr><td>t00</td><td>t01</td><td></td></tr>"
                                            "<tr><td>t10</td><td>t11</td><td></td></tr>"
                                            "<tr><td>t20</td><td>t21</td><td></td></tr>"
                                            "<tr><td></td><td>s00</td><td>s01</td></tr>"
                                            "<tr><td></td><td>s10</td><td>s11</td></tr>"
                                            "</table>"));
}

// Unset source cells overwrite too: (0, 1) of the source falls on (1, 1) and erases the text
// there, while row 0 lies outside the inserted area and stays.
void TestHtmlTable::insertTableCopiesEmptyCells()
{
    HtmlTable table(2, 2);
    table.setCell(0, 0, QStringLiteral("keep"));
    table.setCell(1, 1, QStringLiteral("overwritten"));
    HtmlTable other(1, 2); // two empty cells
    other.setCell(0, 0, QStringLiteral("new"));
    table.insertTable(other, 1, 0);
    QCOMPARE(table.cell(0, 0), QVariant(QStringLiteral("keep")));
    QCOMPARE(table.cell(1, 0), QVariant(QStringLiteral("new")));
    QVERIFY(!table.cell(1, 1).isValid());

    // Without columns there is nothing to copy, so the far position must not enlarge the table
    // either.
    HtmlTable noColumns(3, 0);
    table.insertTable(noColumns, 5, 5);
    QCOMPARE(table.rowCount(), 2);
}

// Only floating-point values follow the number of decimals; integers, booleans and text keep their
// own form, and markup in text is passed through unescaped.
void TestHtmlTable::valueFormatting_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("double") << QVariant(3.14159) << 2 << "3,14";
    // The German locale would group this as 1.234,50; the table must leave the separator out.
    QTest::newRow("no group separator") << QVariant(1234.5) << 2 << "1234,50";
    QTest::newRow("whole double") << QVariant(1234.0) << 2 << "1234,00";
    QTest::newRow("float like double") << QVariant(2.5f) << 2 << "2,50";
    QTest::newRow("three decimals") << QVariant(1.0 / 3) << 3 << "0,333";
    QTest::newRow("integer") << QVariant(1234) << 2 << "1234";
    QTest::newRow("large integer") << QVariant(qlonglong(1234567)) << 2 << "1234567";
    QTest::newRow("text with markup") << QVariant(QStringLiteral("a<br>b")) << 2 << "a<br>b";
    QTest::newRow("bool") << QVariant(true) << 2 << "true";
}

void TestHtmlTable::valueFormatting()
{
    QFETCH(QVariant, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    HtmlTable table(1, 1);
    table.setDecimals(decimals);
    table.setCell(0, 0, value);
    QCOMPARE(table.toHtml(), QStringLiteral("<table><tr><td>%1</td></tr></table>").arg(text));
}

namespace {

// The leading space matters, because the attribute text is placed directly after "<td".
void colourSecondColumn(int, int column, QString *attributes, QVariant *)
{
    if (column == 1)
        *attributes = QStringLiteral(" bgcolor=\"#B3D79C\"");
}

void replaceByDouble(int row, int column, QString *, QVariant *value)
{
    if (row == 0 && column == 0)
        *value = 2.0 / 3.0;
}

// The marker is there to expose rendering by chained arg() calls: in "<td%1>%2</td>" the inserted
// "%2" would itself be replaced by the cell's value.
void writeMarkers(int, int, QString *attributes, QVariant *)
{
    *attributes = QStringLiteral(" title=\"%2\"");
}

} // namespace

// Column 0 must come out as a plain td, so attributes set for one cell do not leak into another.
void TestHtmlTable::attributesAndCallback()
{
    HtmlTable table(1, 2);
    table.setCell(0, 0, QStringLiteral("a"));
    table.setCell(0, 1, QStringLiteral("b"));
    QCOMPARE(table.toHtml(QStringLiteral(" border=1 width=\"100%\""), colourSecondColumn),
             QStringLiteral("<table border=1 width=\"100%\"><tr><td>a</td>"
                            "<td bgcolor=\"#B3D79C\">b</td></tr></table>"));
}

// A value put in by the callback is formatted like a stored one: 2.0 / 3.0 becomes 0,67 with the
// decimals left at their default.
void TestHtmlTable::callbackReplacesValueByDouble()
{
    HtmlTable table(1, 1);
    table.setCell(0, 0, QStringLiteral("text"));
    QCOMPARE(table.toHtml(QString(), replaceByDouble),
             QStringLiteral("<table><tr><td>0,67</td></tr></table>"));
    // The stored cell is not changed by the callback.
    QCOMPARE(table.cell(0, 0), QVariant(QStringLiteral("text")));
}

void TestHtmlTable::markersInsideValuesStay()
{
    HtmlTable table(1, 1);
    table.setCell(0, 0, QStringLiteral("%1 and %2"));
    QCOMPARE(table.toHtml(QString(), writeMarkers),
             QStringLiteral("<table><tr><td title=\"%2\">%1 and %2</td></tr></table>"));
}

void TestHtmlTable::negativePositionsAreIgnored()
{
    HtmlTable table(1, 1);
    table.setCell(-1, 0, QStringLiteral("x"));
    table.setCell(0, -3, QStringLiteral("x"));
    QCOMPARE(table.rowCount(), 1);
    QCOMPARE(table.columnCount(), 1);
    HtmlTable other(2, 2);
    other.setCell(1, 1, QStringLiteral("kept"));
    // Shifted by (-1, -1), only source cell (1, 1) lands inside, at (0, 0); the other three fall
    // on negative positions and are dropped, so the table stays at one row.
    table.insertTable(other, -1, -1);
    QCOMPARE(table.cell(0, 0), QVariant(QStringLiteral("kept")));
    QCOMPARE(table.rowCount(), 1);
}

// The whole test runs with German number formatting as the system locale
// (decimal comma, dot as group separator).
VELMORA_TEST_MAIN_PREPARED(TestHtmlTable, TestSupport::useGermanNumbers)
#include "tst_htmltable.moc"
