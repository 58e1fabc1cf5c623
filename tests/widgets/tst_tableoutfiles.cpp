/*
 * Checks the CSV and workbook writers by what ends up on disk. A test opens a writer on a path,
 * chains writes and cursor moves, lets destruction or finish() complete the file and then reads it
 * back: CSV as raw bytes or through Python's csv module, workbooks through openpyxl, which returns
 * the cells as JSON. Writers mostly live in an inner block, because the output is complete only
 * once they are destroyed. Failures are provoked with missing or locked folders and with
 * /dev/full, and are looked for in return values, the error string or the log. The expected CSV
 * numbers depend on a system locale with a decimal comma.
 */
#include "tests/support/testmain.h"

#include "app/debuglogger.h"
#include "tests/support/unwritablefolder.h"
#include "widgets/csvfile.h"
#include "widgets/excelfile.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopedPointer>
#include <QTemporaryDir>

namespace {

// Debian's python3 with its openpyxl and csv modules reads the files back.

const char *const readWorkbook = R"(
import json, sys, datetime, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.active
cells = {}
for row in ws.iter_rows():
    for c in row:
        if c.value is None:
            continue
        v = c.value
        if isinstance(v, (datetime.datetime, datetime.date, datetime.time)):
            v = v.isoformat()
        cells[c.coordinate] = [type(c.value).__name__, v]
widths = {k: d.width for k, d in ws.column_dimensions.items() if d.customWidth}
print(json.dumps({"sheets": wb.sheetnames, "cells": cells, "widths": widths}))
)";

using TestSupport::readCsvRows;
using TestSupport::runPython;

using TestSupport::fileBytes;

using TestSupport::logText;

} // namespace

// Qt Test runs the private slots in the order declared here, initTestCase first, and calls a slot
// once per row of the slot of the same name ending in _data. The tests share one temporary folder,
// so a new test needs file names that no other test uses.
class TestTableOutFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void csvValues_data();
    void csvValues();
    void csvRowsReadBack();
    void csvOpenTruncates();
    void csvOpenFailure();
    void csvWriteErrorIsLogged();
    void finishReportsTheOutcome_data();
    void finishReportsTheOutcome();
    void csvKeepsTheOldFileUntilFinished();

    void excelCells();
    void excelCursor();
    void excelColumnWidths();
    void excelNothingBeforeDestruction();
    void excelOpenChecksTarget_data();
    void excelOpenChecksTarget();
    void excelOverwritesExistingFile();
    void excelFailedSaveIsLogged();

private:
    // Only builds the name and creates nothing, so a name with a subfolder points into a missing
    // folder until a test makes it. The failure tests rely on that.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

// A failed check here makes Qt Test skip the other slots, so a wrong setup shows up once instead
// of as a mismatch in test after test.
void TestTableOutFiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Expected bytes such as "1,50" hold only with a decimal comma.
    QCOMPARE(QLocale::system().decimalPoint(), QLatin1Char(','));
    QVERIFY2(QFileInfo::exists(TestSupport::python),
             "Debian's python3 is needed to read the files back");
    // Two later tests search the log for a writer's message, so logging starts ahead of them all.
    DebugLogger::instance()->init(QStringLiteral("logs"));
}

// Each row: a chain of writes into a fresh CSV file and the exact bytes.
void TestTableOutFiles::csvValues_data()
{
    // Picks the case in csvValues() and also goes into the file name, so a new row needs a new
    // number and a matching case.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes");
    // The text gets quotes, skipColumns(1) writes the semicolon, 1.5 is written with two decimals
    // and no quotes, and skipRows(1) writes the line end.
    QTest::newRow("text, separator, double, line end") << 0 << QByteArray("\"a\";1,50\n");
    // From x;"y" the semicolon is dropped, leaving x"y"; each inner quote is doubled and the whole
    // is put in quotes.
    QTest::newRow("quotes doubled, semicolons removed") << 1 << QByteArray("\"x\"\"y\"\"\"");
    // 3.14159 is rounded to two decimals as writeDouble does it, but a value passed as a variant
    // is quoted as well.
    QTest::newRow("variant double quoted with decimals") << 2 << QByteArray("\"3,14\"");
    QTest::newRow("variant int quoted") << 3 << QByteArray("\"7\"");
    QTest::newRow("skips of 0 write nothing") << 4 << QByteArray("12");
    // With group separators the second number would read 1.234.567,89 under this locale. The
    // fraction .891 is rounded to two decimals.
    QTest::newRow("no group separators") << 5 << QByteArray("-1234567;1234567,89");
    QTest::newRow("char as it is") << 6 << QByteArray("#;;\n\n");
    // 0.25 is exact in binary, so the float brings no rounding error into the two decimals.
    QTest::newRow("variant float") << 7 << QByteArray("\"0,25\"");
    QTest::newRow("three decimals") << 8 << QByteArray("2,000");
}

void TestTableOutFiles::csvValues()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    const QString file = path(QStringLiteral("values%1.csv").arg(kind));
    {
        // The writer must be gone before the bytes are compared after the block, since its
        // destruction completes the file.
        CSVFile csv;
        QVERIFY(csv.open(file));
        QVERIFY(csv.isOpened());
        switch (kind) {
        case 0:
            csv.writeString(QStringLiteral("a")).skipColumns(1).writeDouble(1.5).skipRows(1);
            break;
        case 1:
            csv.writeString(QStringLiteral("x;\"y\""));
            break;
        case 2:
            csv.writeVariant(3.14159);
            break;
        case 3:
            csv.writeVariant(7);
            break;
        case 4:
            csv.writeInt(1).skipColumns(0).skipRows(0).writeInt(2);
            break;
        case 5:
            csv.writeInt(-1234567).skipColumns(1).writeDouble(1234567.891);
            break;
        case 6:
            csv.writeChar(QLatin1Char('#')).skipColumns(2).skipRows(2);
            break;
        case 7:
            csv.writeVariant(QVariant(0.25f));
            break;
        case 8:
            // Counts for this writer alone; the next row starts with a new one and its default of
            // two decimals.
            csv.setDecimals(3);
            csv.writeDouble(2.0);
            break;
        }
    }
    QCOMPARE(fileBytes(file), bytes);
}

void TestTableOutFiles::csvRowsReadBack()
{
    const QString file = path(QStringLiteral("table.csv"));
    {
        // Held through the base class, so the calls run through the interface both writers share,
        // and deletion through that pointer must still complete the file.
        QSharedPointer<BaseOutFile> out(new CSVFile());
        QVERIFY(out->open(file));
        out->writeString(QStringLiteral("Finger")).skipColumns(1);
        out->writeString(QStringLiteral("Area; \"mm2\"")).skipColumns(1);
        out->writeString(QStringLiteral("Energy")).skipRows(1);
        out->writeString(QStringLiteral("1R")).skipColumns(1);
        out->writeInt(12000).skipColumns(1);
        out->writeDouble(2.346).skipRows(1);
        // Two columns are skipped after the first field, which leaves the middle one empty in the
        // row read back.
        out->writeVariant(QStringLiteral("2R")).skipColumns(2);
        out->writeVariant(3.0).skipRows(1);
    }
    const QJsonArray rows = readCsvRows(file);
    QCOMPARE(rows.size(), 3);
    // The semicolon is lost in writing, while the doubled quotes turn back into single ones when
    // parsed.
    QCOMPARE(rows.at(0).toArray().toVariantList(),
             QVariantList({QStringLiteral("Finger"), QStringLiteral("Area \"mm2\""),
                           QStringLiteral("Energy")}));
    // CSV carries no types, so the numbers return as text: 2.346 as "2,35".
    QCOMPARE(rows.at(1).toArray().toVariantList(),
             QVariantList({QStringLiteral("1R"), QStringLiteral("12000"), QStringLiteral("2,35")}));
    QCOMPARE(rows.at(2).toArray().toVariantList(),
             QVariantList({QStringLiteral("2R"), QString(), QStringLiteral("3,00")}));
}

// The old content has 26 bytes and the new one a single byte, so anything short of a full
// replacement would leave a tail.
void TestTableOutFiles::csvOpenTruncates()
{
    const QString file = path(QStringLiteral("existing.csv"));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old content that is longer");
    }
    {
        CSVFile csv;
        QVERIFY(csv.open(file));
        csv.writeInt(1);
    }
    QCOMPARE(fileBytes(file), QByteArray("1"));
}

void TestTableOutFiles::csvOpenFailure()
{
    CSVFile csv;
    QVERIFY(!csv.open(path(QStringLiteral("missing/table.csv"))));
    QVERIFY(!csv.isOpened());
    // Writing without a file does nothing.
    csv.writeString(QStringLiteral("ignored")).skipRows(1);
    // Neither the failed open nor the write after it may create the missing folder.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("missing"))));
}

// The device can be opened, and only writing to it fails. finish() is not called here, so
// destruction has to bring the error into the log, which is therefore read after the block.
void TestTableOutFiles::csvWriteErrorIsLogged()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral("/dev/full")),
             "needs /dev/full, a device on which every write fails");
    {
        CSVFile csv;
        QVERIFY(csv.open(QStringLiteral("/dev/full")));
        csv.writeString(QStringLiteral("data that cannot be written")).skipRows(1);
    }
    QVERIFY2(logText().contains(QStringLiteral("CSV file write error: /dev/full")),
             qPrintable(logText()));
}

void TestTableOutFiles::finishReportsTheOutcome_data()
{
    QTest::addColumn<bool>("excel");
    QTest::newRow("CSV") << false;
    QTest::newRow("XLSX") << true;
}

void TestTableOutFiles::finishReportsTheOutcome()
{
    QFETCH(bool, excel);
    // Returns a new writer that the caller owns; the scoped pointer takes it and deletes the one
    // before.
    const auto writer = [excel]() -> BaseOutFile * {
        if (excel)
            return new ExcelFile();
        return new CSVFile();
    };
    const QString suffix = excel ? QStringLiteral(".xlsx") : QStringLiteral(".csv");

    // Written: finish says so, once and again.
    const QString file = path(QStringLiteral("whole") + suffix);
    QScopedPointer<BaseOutFile> out(writer());
    QVERIFY(out->open(file));
    out->writeString(QStringLiteral("a")).skipColumns(1).writeDouble(1.5).skipRows(1);
    QVERIFY(out->finish());
    QVERIFY(out->finish());
    QVERIFY(QFileInfo(file).size() > 0);
    out.reset();

    // Never opened: nothing to finish.
    out.reset(writer());
    QVERIFY(!out->finish());
    out.reset();

    // A device that takes no byte: finish fails with a reason.
    QVERIFY2(QFileInfo::exists(QStringLiteral("/dev/full")), "/dev/full is needed");
    out.reset(writer());
    QVERIFY(out->open(QStringLiteral("/dev/full")));
    // For CSV a row takes 32 bytes (29 characters, two quotes and the line end), 64,000 in all,
    // far more than the single row in csvWriteErrorIsLogged().
    for (int row = 0; row < 2000; ++row)
        out->writeString(QStringLiteral("a cell that cannot be written")).skipRows(1);
    QVERIFY(!out->finish());
    QVERIFY(!out->errorString().isEmpty());
    // A writer that puts a finished file in place of the target would leave a regular file here
    // instead of the device.
    QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
    out.reset();

    // The folder turns read-only (for root too) between open and finish: the
    // old file of the name stays whole, and nothing is left beside it.
    const QString folder = path(QStringLiteral("locked") + suffix.mid(1));
    QVERIFY(QDir().mkpath(folder));
    const QString target = folder + QStringLiteral("/table") + suffix;
    {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old table");
    }
    out.reset(writer());
    QVERIFY(out->open(target));
    out->writeString(QStringLiteral("new")).skipRows(1);
    {
        UnwritableFolder locked(folder);
        // Makes sure the lock works, since otherwise finish() could rightly succeed and the next
        // check would blame the writer.
        QVERIFY(locked.refusesWrites());
        QVERIFY(!out->finish());
    }
    // Destroyed before the comparison, so that the old file must survive the writer's destruction
    // as well as the failed finish().
    out.reset();
    QCOMPARE(fileBytes(target), QByteArray("the old table"));
    // Hidden files are listed too, so a temporary file with a leading dot would be noticed.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList("table" + suffix));

    // A read-only folder from the start: the writer does not open.
    {
        UnwritableFolder locked(folder);
        QVERIFY(locked.refusesWrites());
        out.reset(writer());
        QVERIFY(!out->open(locked.filePath(QStringLiteral("new") + suffix)));
        QVERIFY(!out->finish());
        out.reset();
    }
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList("table" + suffix));
}

void TestTableOutFiles::csvKeepsTheOldFileUntilFinished()
{
    // What is being written is not visible under the name before the end.
    const QString file = path(QStringLiteral("growing.csv"));
    {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    CSVFile csv;
    QVERIFY(csv.open(file));
    // Large enough that a writer sending its data straight to the target would be likely to have
    // changed it by the next line.
    csv.writeString(QString(100000, QLatin1Char('x'))).skipRows(1);
    QCOMPARE(fileBytes(file), QByteArray("old"));
    QVERIFY(csv.finish());
    // 100,000 letters, two quotes and one line end.
    QCOMPARE(fileBytes(file).size(), 100003);
}

void TestTableOutFiles::excelCells()
{
    const QString file = path(QStringLiteral("cells.xlsx"));
    {
        QSharedPointer<BaseOutFile> out(new ExcelFile());
        QVERIFY(out->open(file));
        // A text that reads as a number becomes a number cell: A1 is expected back as the float
        // 12.5.
        out->writeString(QStringLiteral("12.5")).skipColumns(1);
        out->writeString(QStringLiteral("abc")).skipColumns(1);
        out->writeInt(-42).skipColumns(1);
        out->writeDouble(1.0 / 3.0).skipColumns(1);
        out->writeChar(QLatin1Char('x')).skipColumns(1);
        out->writeVariant(true).skipRows(1);
        out->writeVariant(QDate(2024, 2, 29)).skipColumns(1);
        out->writeVariant(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58))).skipColumns(1);
        out->writeString(QStringLiteral("Grüße")).skipColumns(1);
        out->writeString(QStringLiteral("=SUM(A1:B1)")).skipColumns(1);
        out->writeString(QStringLiteral("1,5")).skipColumns(1);
        // A null variant writes no cell, yet the cursor still moves on, so F2 stays empty and the
        // next value lands in G2.
        out->writeVariant(QVariant()).skipColumns(1);
        // Too large for 32 bits but below 2 to the 53rd, so a double holds it exactly.
        out->writeVariant(qlonglong(1234567890123)).skipRows(1);
    }
    const QJsonObject book = runPython(readWorkbook, file).object();
    QCOMPARE(book.value(QStringLiteral("sheets")).toArray().size(), 1);
    const QJsonObject cells = book.value(QStringLiteral("cells")).toObject();
    // Gives the pair of Python type name and value. A cell that is missing gives an empty list,
    // which fails the comparison.
    auto cell = [&](const char *name) {
        return cells.value(QLatin1String(name)).toArray().toVariantList();
    };
    QCOMPARE(cell("A1"), QVariantList({QStringLiteral("float"), 12.5}));
    QCOMPARE(cell("B1"), QVariantList({QStringLiteral("str"), QStringLiteral("abc")}));
    QCOMPARE(cell("C1"), QVariantList({QStringLiteral("int"), -42}));
    QCOMPARE(cell("D1").value(0).toString(), QStringLiteral("float"));
    QCOMPARE(cell("D1").value(1).toDouble(), 1.0 / 3.0); // full precision
    QCOMPARE(cell("E1"), QVariantList({QStringLiteral("str"), QStringLiteral("x")}));
    QCOMPARE(cell("F1"), QVariantList({QStringLiteral("bool"), true}));
    QCOMPARE(cell("A2"),
             QVariantList({QStringLiteral("datetime"), QStringLiteral("2024-02-29T00:00:00")}));
    QCOMPARE(cell("B2"),
             QVariantList({QStringLiteral("datetime"), QStringLiteral("2023-12-31T23:59:58")}));
    QCOMPARE(cell("C2"), QVariantList({QStringLiteral("str"), QStringLiteral("Grüße")}));
    // Texts stay texts: no formula is made of them.
    QCOMPARE(cell("D2"), QVariantList({QStringLiteral("str"), QStringLiteral("=SUM(A1:B1)")}));
    // Only the C notation reads as a number.
    QCOMPARE(cell("E2"), QVariantList({QStringLiteral("str"), QStringLiteral("1,5")}));
    QVERIFY(!cells.contains(QStringLiteral("F2")));
    QCOMPARE(cell("G2").value(1).toDouble(), 1234567890123.0);
    // Six cells in the first row and seven in the second, less the null one; a stray cell would
    // raise the count.
    QCOMPARE(cells.size(), 12);
}

void TestTableOutFiles::excelCursor()
{
    const QString file = path(QStringLiteral("cursor.xlsx"));
    {
        ExcelFile excel;
        QVERIFY(excel.open(file));
        // Columns are skipped relative to the cursor, so three steps from A1 lead to D1.
        excel.skipColumns(3).writeString(QStringLiteral("D1"));
        // skipRows also returns to the first column: from D1 two rows down is A3, not D3.
        excel.skipRows(2).writeString(QStringLiteral("A3"));
        excel.writeString(QStringLiteral("A3 again")); // a write does not move on
        // Skips of 0 leave the cursor at A3, so the single column step leads to B3.
        excel.skipColumns(0).skipRows(0).skipColumns(1).writeInt(5);
    }
    const QJsonObject cells = runPython(readWorkbook, file).object().value("cells").toObject();
    // QJsonObject keeps its keys sorted, hence this order. Comparing the whole list also rules out
    // additional cells.
    QCOMPARE(cells.keys(),
             QStringList({QStringLiteral("A3"), QStringLiteral("B3"), QStringLiteral("D1")}));
    QCOMPARE(cells.value(QStringLiteral("A3")).toArray().at(1).toString(),
             QStringLiteral("A3 again"));
    QCOMPARE(cells.value(QStringLiteral("B3")).toArray().at(1).toInt(), 5);
}

void TestTableOutFiles::excelColumnWidths()
{
    const QString file = path(QStringLiteral("widths.xlsx"));
    {
        ExcelFile excel;
        QVERIFY(excel.open(file));
        excel.writeString(QStringLiteral("A rather long heading")).skipColumns(1);
        excel.writeString(QStringLiteral("B")).skipColumns(1);
        excel.writeString(QStringLiteral("beyond the cursor")).skipRows(1);
        excel.writeInt(7).skipColumns(1);
        excel.writeDouble(0.125); // the cursor ends in column 2
    }
    const QJsonObject widths
            = runPython(readWorkbook, file).object().value(QStringLiteral("widths")).toObject();
    // Columns up to the cursor are sized to their widest text; column C lies
    // beyond it and keeps the default width.
    const double a = widths.value(QStringLiteral("A")).toDouble();
    const double b = widths.value(QStringLiteral("B")).toDouble();
    // The heading has 21 characters; the upper bound leaves a little room for padding.
    QVERIFY2(a >= 21 && a < 25, qPrintable(QString::number(a)));
    QVERIFY2(b >= 5 && b < 8, qPrintable(QString::number(b))); // "0.125"
    QVERIFY2(!widths.contains(QStringLiteral("C")), QJsonDocument(widths).toJson().constData());

    // A last skipRows leaves only the first column to be sized.
    const QString second = path(QStringLiteral("widths2.xlsx"));
    {
        ExcelFile excel;
        QVERIFY(excel.open(second));
        excel.writeString(QStringLiteral("first column")).skipColumns(1);
        excel.writeString(QStringLiteral("second column")).skipRows(1);
    }
    const QJsonObject secondWidths
            = runPython(readWorkbook, second).object().value(QStringLiteral("widths")).toObject();
    // After skipRows(1) the cursor stands in A2, so column B keeps the default width although it
    // holds text.
    QCOMPARE(secondWidths.keys(), QStringList(QStringLiteral("A")));
}

void TestTableOutFiles::excelNothingBeforeDestruction()
{
    const QString file = path(QStringLiteral("late.xlsx"));
    {
        ExcelFile excel;
        QVERIFY(excel.open(file));
        excel.writeString(QStringLiteral("x"));
        // open() must not create the target; the workbook appears under its name when the writer
        // is destroyed.
        QVERIFY(!QFileInfo::exists(file));
    }
    QVERIFY(QFileInfo::exists(file));

    const QString never = path(QStringLiteral("never.xlsx"));
    {
        ExcelFile excel;
        excel.writeString(QStringLiteral("x"));
    }
    QVERIFY(!QFileInfo::exists(never));
}

void TestTableOutFiles::excelOpenChecksTarget_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing folder") << "missing/table.xlsx";
    QTest::newRow("a folder in its place") << "folder.xlsx";
    QTest::newRow("empty name") << "";
}

void TestTableOutFiles::excelOpenChecksTarget()
{
    QFETCH(QString, name);
    // Runs for each data row; mkpath also succeeds when the folder already exists.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder.xlsx")));
    // path() would turn an empty name into the temporary folder itself, so the empty name is
    // passed on as it is.
    const QString file = name.isEmpty() ? QString() : path(name);
    {
        QSharedPointer<BaseOutFile> out(new ExcelFile());
        QVERIFY(!out->open(file));
        QVERIFY(!out->isOpened());
        out->writeString(QStringLiteral("x"));
    }
    // The folder row is left out because its target exists by design, and the empty name has no
    // path to look for.
    if (!name.isEmpty() && name != QLatin1String("folder.xlsx"))
        QVERIFY(!QFileInfo::exists(file));
    QVERIFY(QFileInfo(path(QStringLiteral("folder.xlsx"))).isDir());
}

// The old bytes are no workbook, so openpyxl can load the file only if they were replaced
// entirely.
void TestTableOutFiles::excelOverwritesExistingFile()
{
    const QString file = path(QStringLiteral("again.xlsx"));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a workbook");
    }
    {
        ExcelFile excel;
        QVERIFY(excel.open(file));
        excel.writeString(QStringLiteral("new"));
    }
    const QJsonObject cells = runPython(readWorkbook, file).object().value("cells").toObject();
    QCOMPARE(cells.value(QStringLiteral("A1")).toArray().at(1).toString(), QStringLiteral("new"));
}

// The folder must still exist at open(), which checks the target, and be gone before the block
// ends. The save then fails during destruction, which returns nothing, so the test looks for the
// message in the log.
void TestTableOutFiles::excelFailedSaveIsLogged()
{
    const QString folder = path(QStringLiteral("vanishing"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/table.xlsx");
    {
        ExcelFile excel;
        QVERIFY(excel.open(file));
        excel.writeString(QStringLiteral("x"));
        // The folder goes away before the workbook is written.
        QVERIFY(QDir(folder).removeRecursively());
    }
    QVERIFY(!QFileInfo::exists(file));
    QVERIFY2(logText().contains(QStringLiteral("Excel file could not be saved: ") + file),
             qPrintable(logText()));
}

// The whole test runs with German number formatting as the system locale
// (decimal comma, dot as group separator).
VELMORA_TEST_MAIN_PREPARED(TestTableOutFiles, TestSupport::useGermanNumbers)
#include "tst_tableoutfiles.moc"
