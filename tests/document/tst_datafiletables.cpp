/*
 * Checks the tables that DataFile builds from one or more documents and the workbook and CSV
 * exports made from them. Helper functions assemble the XML of a scan from a few numbers, so an
 * expected cell can be worked out by hand. open() writes such a document, loads it and keeps it
 * alive until cleanup(). The tables are examined in memory cell by cell, while the exports go
 * through an ExcelFile or CSVFile that has to be destroyed before its file is read back with
 * Python. The right to see image statistics sits in the shared UserData, so init() withdraws it
 * before each test.
 */
#include "tests/support/testmain.h"

#include "app/htmltable.h"
#include "cloud/userdata.h"
#include "document/datafile.h"
#include "document/fingerparam.h"
#include "interpretation/chakrainformation.h"
#include "interpretation/organ.h"
#include "interpretation/organsparams.h"
#include "tests/document/vdftestfiles.h"
#include "widgets/csvfile.h"
#include "widgets/excelfile.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

using VdfTestFiles::item;

namespace {

// Cells of the active sheet as {"A1": value}; numbers as numbers.
const char *const readWorkbook = R"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
print(json.dumps({c.coordinate: c.value for row in ws.iter_rows() for c in row if c.value is not None}))
)";

using TestSupport::readCsvRows;
using TestSupport::runPython;

// The tag is used for both ends, so the name must be a bare element name without attributes.
QByteArray group(const QByteArray &name, const QByteArray &items)
{
    return "<" + name + ">" + items + "</" + name + ">";
}

// Items of a list carry their index at the end of the name, as in "Left_value3". Left and right
// get the same value, so the energy shown equals that value and the balance is 100. The extra
// items must carry the same index to belong to the entry.
QByteArray entry(int index, const QByteArray &name, double value,
                 const QByteArray &extra = QByteArray())
{
    const QByteArray i = QByteArray::number(index);
    return item("Name" + i, name) + item("Left_value" + i, QByteArray::number(value))
           + item("Right_value" + i, QByteArray::number(value)) + extra;
}

// Gives each kind of value its own range, so a cell tells where it came from: sectors have the
// areas 11 to 13, the statistic sector 21, and the whole image has the energy cut to an integer.
// An energy of 101 gives the area 101 and a form coefficient of 10.1.
QByteArray fingerNode(const QByteArray &key, int finger, double energy)
{
    return "<" + key + "><common>" + item("Finger", finger)
           + item("Energy", QByteArray::number(energy)) + item("Area", int(energy))
           + item("CoeffEntropy", "0.5") + "</common><contour>"
           + item("OuterFormCoeff", QByteArray::number(energy / 10)) + "</contour><sectors>"
           + item("Name0", "Heart") + item("Area0", 11) + item("Name1", "Liver") + item("Area1", 12)
           + item("Name2", "Lungs") + item("Area2", 13) + item("AreaStat0", 21) + "</sectors></"
           + key + ">";
}

// The ten fingers that make a finger set complete. L1 to L5 get the finger numbers 5 to 9 and
// energies 101 to 105, R1 to R5 the numbers 0 to 4 and energies 201 to 205. The form coefficients
// derived from these give the average checked in parametersTable().
QByteArray tableScanFingers()
{
    QByteArray nodes;
    for (int n = 1; n <= 5; ++n) {
        nodes += fingerNode("L" + QByteArray::number(n), 5 + n - 1, 100 + n);
        nodes += fingerNode("R" + QByteArray::number(n), n - 1, 200 + n);
    }
    return nodes;
}

// A full scan whose values grow with base.
QByteArray fullScan(double base)
{
    const QByteArray b = QByteArray::number(base);
    QByteArray chakras;
    for (int i = 0; i < 7; ++i) {
        const QByteArray n = QByteArray::number(i);
        // The third entry alone gets a negative asymmetry, so chakrasTable() can see its effect on
        // the alignment next to entries without it.
        chakras += item("Value" + n, QByteArray::number(base + i))
                   + item("Align" + n, QByteArray::number(10 + i))
                   + item("Asymmetry" + n, i == 2 ? "-1" : "1");
    }
    QByteArray meridians;
    // The values are the indexes 0 to 11 and do not depend on base. Their sum is 66, which
    // yinYangTable() uses as the total.
    for (int i = 0; i < 12; ++i)
        meridians += entry(i, "m" + QByteArray::number(i), i);
    // Several values sit on a limit on purpose. 4 and 4.0001 lie on either side of the point where
    // the balance rows change from "-" to a number, 72.5 and -0.5 test rounding, and one dosha
    // deviation per entry lets the rows be told apart. Changing them breaks the tables' expected
    // cells.
    return "<energy>" + VdfTestFiles::energyField() + "<params><common>" + item("Stress", b)
           + item("Energy", QByteArray::number(base * 10))
           + item("LeftBalanceEnergyDomination", "4")
           + item("RightBalanceEnergyDomination", "4.0001") + item("Resilience", "0")
           + item("EnergyReserve", "4") + "</common></params>" + "<chakras><common>" + chakras
           + "</common></chakras>" + "<lifestyle><common>" + item("physical", "72.5")
           + item("hormonal", b) + "</common></lifestyle>" + "<enneagram><common>"
           + item("reformer", "-0.5") + item("loyalist", "40") + item("enthusiast", "55")
           + "</common></enneagram>" + "<organs>"
           + group("organs", entry(0, "Heart", base) + entry(1, "Liver", base + 1))
           + group("systems",
                   entry(0, "Cardiovascular system", base, item("Organs0", "0|1"))
                           + entry(1, "Digestive system", base + 2, item("Organs1", "1")))
           + group("meridians", meridians)
           + group("vertebras", entry(0, "Coccyx", base) + entry(1, "Sacrum", base + 1))
           + group("doshas", entry(0, "Vata", 6, item("dev0", "0.5"))
                                     + entry(1, "Pitta", 7, item("dev1", "1.5"))
                                     + entry(2, "Kapha", 8, item("dev2", "2.5")))
           + group("teeth", entry(0, "Canine (Cuspid)", base, item("index0", 13)))
           + "</organs><fingers>" + tableScanFingers() + "</fingers></energy>";
}

// The comment holds an escaped line break tag, which fullScanExportReadBack() uses to see what
// becomes of markup. The sex 1 appears as F in the exports.
QByteArray document(const QByteArray &sections, const QByteArray &name = "Anna")
{
    return VdfTestFiles::experiment(
            "<userinfo>" + item("name", name) + item("sex", 1) + item("birthday", "1980-02-03")
                    + "</userinfo>" + sections,
            "<created value=\"2021-03-03T09:05:00Z\"/><comments value=\"first&lt;br&gt;second\"/>");
}

// Returns the QVariant itself, because the tests distinguish an invalid one, a cell that was not
// filled, from an empty string or a 0.
QVariant cell(const HtmlTable &table, int row, int column)
{
    return table.cell(row, column);
}

// Loads a complete set of functions, so an empty object takes the right away again. UserData is
// shared, and the setting lasts until the next call. With the right, the finger tables of a series
// use the statistic sectors.
void grantImages(bool granted)
{
    QJsonObject functions;
    if (granted)
        functions.insert(QStringLiteral("scan"),
                         QJsonObject{{QStringLiteral("one_finger_not_finger"), true}});
    UserData::instance()->loadFunctions(QJsonObject{{QStringLiteral("functions"), functions}});
}

} // namespace

// Qt Test calls initTestCase() once, and init() and cleanup() around each test function and each
// of its data rows. The documents live for one such run, the folder for the whole class.
class TestDataFileTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void parametersTable();
    void lifestyleAndEnneagram();
    void chakrasTable();
    void doshasAndTeeth();
    void vertebraeTable();
    void yinYangTable();
    void organsTable();
    void singleSidedOrgansHaveNoBalance();
    void scanWithoutLifestyleOrEnneagramLeavesCellsEmpty();
    void fingersTable_data();
    void fingersTable();
    void fingersTableOfImages();
    void fingerStatValues();
    void fullScanExportReadBack();
    void fullScanExportWithoutSections();
    void stressTestExport();
    void singleStressTestExport();
    void oneFingerExport();
    void exportsByName();

private:
    // Returns null if the document does not load, so the tests check the pointer before using it.
    // The object goes into m_files before loading and is therefore deleted in cleanup() in either
    // case. Callers must not delete it or keep it beyond their test.
    DataFile *open(const QByteArray &bytes)
    {
        const QString path
                = VdfTestFiles::write(m_dir, QStringLiteral("doc%1.vdf").arg(++m_count), bytes);
        auto *file = new DataFile;
        m_files.emplace_back(file);
        if (!file->load(path))
            return nullptr;
        return file;
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Shared by the tests of the class, so each export needs a file name of its own.
    QTemporaryDir m_dir;
    // Owns the documents behind the plain pointers that open() returns.
    std::vector<std::unique_ptr<DataFile>> m_files;
    // Runs on from test to test. As the folder stays too, this keeps a later document from
    // overwriting an earlier one.
    int m_count = 0;
};

void TestDataFileTables::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Without the interpreter the read-back tests could not work, so the run stops here with a
    // readable message. A failure in initTestCase() skips the test functions.
    QVERIFY2(QFileInfo::exists(TestSupport::python),
             "Debian's python3 is needed to read the files back");
}

void TestDataFileTables::init()
{
    // A test that granted the right leaves it set in the shared object. Without this line the
    // result of later tests would depend on their order.
    grantImages(false);
}

void TestDataFileTables::cleanup()
{
    m_files.clear();
}

void TestDataFileTables::parametersTable()
{
    DataFile *first = open(document(fullScan(2)));
    DataFile *second = open(document("<energy><chakras/></energy>"));
    QVERIFY(first && second);
    HtmlTable table;
    // One name column, then one column for each document in the order of the list. The last
    // argument asks for a title, which takes row 0 and moves the rest down by one.
    DataFile::parametersTable({first, second}, table, true);
    QCOMPARE(cell(table, 0, 0).toString(), QStringLiteral("Parameters"));
    QCOMPARE(cell(table, 1, 0).toString(), QStringLiteral("Stress"));
    QCOMPARE(cell(table, 1, 1).toDouble(), 2.0);
    QCOMPARE(cell(table, 2, 1).toDouble(), 20.0);
    // The left balance is exactly 4 and gives a dash, while the right one with 4.0001 in the next
    // row is shown as a number. The resilience of 0 and the energy reserve of 4 give dashes too.
    QCOMPARE(cell(table, 3, 1).toString(), QStringLiteral("-"));
    QCOMPARE(cell(table, 4, 1).toDouble(), 4.0001);
    QCOMPARE(cell(table, 5, 1).toString(), QStringLiteral("-"));
    QCOMPARE(cell(table, 6, 0).toString(), QStringLiteral("Energy reserve"));
    QCOMPARE(cell(table, 6, 1).toString(), QStringLiteral("-"));
    QCOMPARE(cell(table, 10, 0).toString(), QStringLiteral("EC"));
    QCOMPARE(cell(table, 10, 1).toDouble(), 0.5);
    QCOMPARE(cell(table, 11, 0).toString(), QStringLiteral("FC"));
    // The mean of the ten form coefficients: 10.1 to 10.5 add up to 51.5 and 20.1 to 20.5 to
    // 101.5, together 153, divided by 10.
    QCOMPARE(cell(table, 11, 1).toDouble(), 15.3);
    QCOMPARE(cell(table, 13, 0).toString(), QStringLiteral("Energy field"));
    QCOMPARE(cell(table, 14, 0).toString(), QStringLiteral("Left"));
    // The field values are compared with what the aura set itself reports, since they are computed
    // from the image data and not given as numbers here.
    QCOMPARE(cell(table, 15, 1).toInt(), first->auraParams()->left()->area());
    QCOMPARE(cell(table, 16, 1).toDouble(), first->auraParams()->left()->energy());
    QCOMPARE(cell(table, 22, 0).toString(), QStringLiteral("Right"));
    QCOMPARE(cell(table, 24, 1).toDouble(), first->auraParams()->right()->energy());
    // The second document has none of the sets: its column stays empty.
    for (int row = 0; row < table.rowCount(); ++row)
        QVERIFY2(!cell(table, row, 2).isValid(), qPrintable(QString::number(row)));
    // These rows have no name. They include the gaps between the blocks, so a new parameter row
    // would shift the row numbers used above.
    for (int row : {7, 8, 9, 12, 17, 21})
        QVERIFY(!cell(table, row, 0).isValid());

    // Without a title the table starts in row 0.
    HtmlTable plain;
    DataFile::parametersTable({first}, plain, false);
    QCOMPARE(cell(plain, 0, 0).toString(), QStringLiteral("Stress"));
}

void TestDataFileTables::lifestyleAndEnneagram()
{
    DataFile *file = open(document(fullScan(3)));
    QVERIFY(file);
    HtmlTable lifestyle;
    // Giving the same document twice shows that each list entry gets its own column.
    DataFile::lifestyleTable({file, file}, lifestyle, true);
    QCOMPARE(cell(lifestyle, 0, 0).toString(), QStringLiteral("Lifestyle"));
    QCOMPARE(cell(lifestyle, 1, 0).toString(), QStringLiteral("Name"));
    QCOMPARE(cell(lifestyle, 1, 1).toString(), QStringLiteral("%"));
    QCOMPARE(cell(lifestyle, 2, 0).toString(), QStringLiteral("Physical activity"));
    // 72.5 is rounded up to a whole number. The comparison with an int also checks that the cell
    // holds a number and not a text.
    QCOMPARE(cell(lifestyle, 2, 1), QVariant(73));
    QCOMPARE(cell(lifestyle, 2, 2), QVariant(73));
    QCOMPARE(cell(lifestyle, 7, 0).toString(), QStringLiteral("Hormonal activity"));
    QCOMPARE(cell(lifestyle, 7, 1), QVariant(3));

    HtmlTable enneagram;
    DataFile::enneagramTable({file}, enneagram, false);
    QCOMPARE(cell(enneagram, 1, 0).toString(), QStringLiteral("Reformer"));
    // The document holds -0.5, which rounds to 0 and not to -1.
    QCOMPARE(cell(enneagram, 1, 1), QVariant(0));
    QCOMPARE(cell(enneagram, 6, 0).toString(), QStringLiteral("Enthusiast"));
    QCOMPARE(cell(enneagram, 6, 1), QVariant(40));
    QCOMPARE(cell(enneagram, 7, 0).toString(), QStringLiteral("Peacemaker"));
    QCOMPARE(cell(enneagram, 7, 1), QVariant(55));
}

void TestDataFileTables::chakrasTable()
{
    DataFile *unloaded = open(document("<energy><params/></energy>"));
    DataFile *file = open(document(fullScan(5)));
    QVERIFY(unloaded && file);
    HtmlTable table;
    // The document without chakra data comes first, so column 1 must stay free of numbers and the
    // real values belong in column 2. That shows that an unloaded document keeps its place.
    DataFile::chakrasTable({unloaded, file}, table, true, QStringLiteral("My chakras"), false);
    const QList<ChakraInfo *> info = ChakraInformation::instance()->chakras();
    QCOMPARE(cell(table, 0, 0).toString(), QStringLiteral("My chakras"));
    QCOMPARE(cell(table, 1, 0).toString(), QStringLiteral("Name"));
    QCOMPARE(cell(table, 1, 1).toString(), QStringLiteral("Energy"));
    QCOMPARE(cell(table, 2, 0).toString(), info.at(0)->name());
    QCOMPARE(cell(table, 2, 2).toDouble(), 5.0);
    // The blocks are seven rows with a heading above and an empty row below: energy in rows 2 to
    // 8, alignment from row 11, asymmetry from row 20. The last energy is 5 + 6 = 11.
    QCOMPARE(cell(table, 8, 2).toDouble(), 11.0);
    QCOMPARE(cell(table, 10, 1).toString(), QStringLiteral("Alignment"));
    // The align of chakra 3 turns negative with its negative asymmetry.
    QCOMPARE(cell(table, 13, 2).toDouble(), -12.0);
    QCOMPARE(cell(table, 12, 2).toDouble(), 11.0);
    QCOMPARE(cell(table, 19, 1).toString(), QStringLiteral("Asymmetry"));
    QCOMPARE(cell(table, 22, 2).toDouble(), -1.0);
    QCOMPARE(cell(table, 28, 0).toString(), QStringLiteral("Alignment"));
    // The summary row. 13 is the mean of 10 to 16, the alignments without their sign. With the -12
    // of the third chakra it would be 67 / 7, about 9.6.
    QCOMPARE(cell(table, 28, 2).toDouble(), 13.0);
    // Column 1 may hold block headings, which are texts. A number there would mean that values of
    // the unloaded document were written.
    for (int row = 0; row < table.rowCount(); ++row)
        QVERIFY(!cell(table, row, 1).isValid() || cell(table, row, 1).type() == QVariant::String);
    QVERIFY(!cell(table, 9, 0).isValid());

    HtmlTable centres;
    // The last argument switches the names in the first column to those of the centres. Without a
    // title the headings are in row 0 and the first chakra in row 1.
    DataFile::chakrasTable({file}, centres, false, QString(), true);
    QCOMPARE(cell(centres, 1, 0).toString(), info.at(0)->nameCenter());
}

void TestDataFileTables::doshasAndTeeth()
{
    DataFile *file = open(document(fullScan(4)));
    QVERIFY(file);
    HtmlTable doshas;
    DataFile::doshasTable({file, file}, doshas, true);
    QCOMPARE(cell(doshas, 0, 0).toString(), QStringLiteral("Doshas"));
    QCOMPARE(cell(doshas, 1, 1).toString(), QStringLiteral("Energy deviation"));
    QCOMPARE(cell(doshas, 2, 0).toString(), QStringLiteral("Vata"));
    // The first block does not show the stored value: 6 comes out as 1 and 8 as 3, which is 5
    // less. The second block, from row 6 on, shows the "dev" items unchanged.
    QCOMPARE(cell(doshas, 2, 1).toDouble(), 1.0);
    QCOMPARE(cell(doshas, 4, 2).toDouble(), 3.0);
    QCOMPARE(cell(doshas, 6, 1).toString(), QStringLiteral("Deviation"));
    QCOMPARE(cell(doshas, 9, 0).toString(), QStringLiteral("Kapha"));
    QCOMPARE(cell(doshas, 9, 2).toDouble(), 2.5);

    HtmlTable teeth;
    DataFile::teethTable({file}, teeth, false);
    // The number in front comes from the tooth's "index" item and not from its position, which is
    // 0 here.
    QCOMPARE(cell(teeth, 1, 0).toString(), QStringLiteral("#13 Canine (Cuspid)"));
    QCOMPARE(cell(teeth, 1, 1).toDouble(), 4.0);
}

void TestDataFileTables::vertebraeTable()
{
    DataFile *first = open(document(fullScan(1)));
    DataFile *second = open(document(fullScan(7)));
    QVERIFY(first && second);
    HtmlTable one;
    // With one document there is room for the energy and the balance side by side. With several,
    // as below, the balance becomes a second block and each document has one column in both.
    DataFile::vertebraeTable({first}, one, true);
    QCOMPARE(cell(one, 1, 2).toString(), QStringLiteral("Balance"));
    QCOMPARE(cell(one, 3, 0).toString(), QStringLiteral("Sacrum"));
    QCOMPARE(cell(one, 3, 1).toDouble(), 2.0);
    // Written as 100 less the difference of the two sides, which is 0 because entry() gives both
    // the same value.
    QCOMPARE(cell(one, 3, 2).toDouble(), 100.0 - 0.0);

    HtmlTable two;
    DataFile::vertebraeTable({first, second}, two, false);
    QCOMPARE(two.columnCount(), 3);
    QCOMPARE(cell(two, 0, 1).toString(), QStringLiteral("Energy"));
    QCOMPARE(cell(two, 2, 2).toDouble(), 8.0);
    // One empty row separates the energy block in rows 0 to 2 from the balance block that starts
    // in row 4.
    QVERIFY(!cell(two, 3, 0).isValid());
    QCOMPARE(cell(two, 4, 1).toString(), QStringLiteral("Balance"));
    QCOMPARE(cell(two, 6, 0).toString(), QStringLiteral("Sacrum"));

    HtmlTable none;
    // An empty list gives an empty table, without the title that was asked for.
    DataFile::vertebraeTable({}, none, true);
    QCOMPARE(none.rowCount(), 0);
}

void TestDataFileTables::yinYangTable()
{
    DataFile *file = open(document(fullScan(1)));
    QVERIFY(file);
    HtmlTable table;
    DataFile::yinYangTable({file}, table, false);
    // The first six meridians of the display order are yin: those of the
    // document positions 1, 7, 9, 3, 0 and 6 (their values), the rest yang.
    QCOMPARE(cell(table, 1, 0).toString(), QStringLiteral("Yin"));
    // 1 + 7 + 9 + 3 + 0 + 6 = 26 of the total 66 is yin, about 39.4 percent. The remaining 40 is
    // yang, about 60.6 percent.
    QCOMPARE(cell(table, 1, 1).toDouble(), 26 * 100.0 / 66);
    QCOMPARE(cell(table, 2, 1).toDouble(), 40 * 100.0 / 66);
    // The value 1 belongs to the document's position 1, so the rows follow the display order of
    // the set and not the order in the file.
    QCOMPARE(cell(table, 3, 1).toDouble(), 1.0);
    QCOMPARE(cell(table, 3, 0).toString(), file->organsParams()->meridians().at(0)->name());
    // The balance block below the grid, one empty row between.
    QCOMPARE(table.rowCount(), 15 + 1 + 1 + 12);
    QVERIFY(!cell(table, 15, 0).isValid());
    QCOMPARE(cell(table, 16, 1).toString(), QStringLiteral("Balance"));
    QCOMPARE(cell(table, 17, 1).toDouble(), file->organsParams()->meridians().at(0)->balance());
}

void TestDataFileTables::organsTable()
{
    DataFile *first = open(document(fullScan(1)));
    DataFile *second = open(document(fullScan(5)));
    QVERIFY(first && second);
    HtmlTable one;
    // A system's row is followed by the organs its "Organs" item lists. "0|1" puts the heart and
    // the liver below the first system and "1" the liver below the second, so the liver appears
    // twice. Title, headings, two systems and three organ rows make the 7 rows checked below.
    DataFile::organsTable({first}, one, true);
    QCOMPARE(cell(one, 0, 0).toString(), QStringLiteral("Organs and systems"));
    QCOMPARE(cell(one, 1, 3).toString(), QStringLiteral("Balance, %"));
    QCOMPARE(cell(one, 2, 0).toString(), QStringLiteral("Cardiovascular system"));
    QCOMPARE(cell(one, 2, 2).toDouble(), 1.0);
    QCOMPARE(cell(one, 2, 3).toDouble(), 100.0);
    QCOMPARE(cell(one, 3, 1).toString(), QStringLiteral("Heart"));
    QCOMPARE(cell(one, 4, 1).toString(), QStringLiteral("Liver"));
    QCOMPARE(cell(one, 5, 0).toString(), QStringLiteral("Digestive system"));
    QCOMPARE(cell(one, 6, 2).toDouble(), 2.0);
    QCOMPARE(one.rowCount(), 7);

    HtmlTable two;
    // With two documents and no title, the headings are in row 0, the energies in rows 1 to 5, an
    // empty row follows, and the balance block begins in row 7. Names take two columns, so the
    // values start in column 2.
    DataFile::organsTable({first, second}, two, false);
    QCOMPARE(cell(two, 1, 2).toDouble(), 1.0);
    QCOMPARE(cell(two, 1, 3).toDouble(), 5.0);
    QVERIFY(!cell(two, 6, 0).isValid());
    QCOMPARE(cell(two, 7, 2).toString(), QStringLiteral("Balance"));
    QCOMPARE(cell(two, 8, 0).toString(), QStringLiteral("Cardiovascular system"));
    QCOMPARE(cell(two, 8, 3).toDouble(), 100.0);
}

// The scan of fullScan(base) whose liver has sectors on the right hand only.
QByteArray singleSidedLiverScan(double base)
{
    // Changes the finished text instead of building another scan, so the rest stays equal to
    // fullScan(base). The right value of the liver is untouched.
    QByteArray scan = fullScan(base);
    const QByteArray paired
            = item("Name1", "Liver") + item("Left_value1", QByteArray::number(base + 1));
    const QByteArray single = item("Name1", "Liver") + item("Left_value1", "-1000000");
    // replace() changes each match, so the pattern has to occur exactly once. The name alone would
    // not do, as the finger nodes also have a "Name1" of "Liver". The left value after it is what
    // makes the pattern unique.
    Q_ASSERT(scan.count(paired) == 1);
    return scan.replace(paired, single);
}

void TestDataFileTables::singleSidedOrgansHaveNoBalance()
{
    DataFile *first = open(document(singleSidedLiverScan(1)));
    DataFile *second = open(document(fullScan(5), "Berta"));
    QVERIFY(first && second);
    QVERIFY(!first->organsParams()->organs().at(1)->isPair());
    HtmlTable one;
    DataFile::organsTable({first}, one, true);
    QCOMPARE(cell(one, 4, 1).toString(), QStringLiteral("Liver"));
    // The energy comes from the right side alone, 1 + 1 = 2. The left value does not enter into
    // it.
    QCOMPARE(cell(one, 4, 2).toDouble(), 2.0);
    // An empty string, not an unfilled cell: the organ has a row and a place for the balance, but
    // there is none to give. The heart above it still has its 100.
    QCOMPARE(cell(one, 4, 3), QVariant(QString()));
    QCOMPARE(cell(one, 3, 3).toDouble(), 100.0);

    // In the workbook and the CSV file the cell is empty.
    const QString xlsx = path(QStringLiteral("organs.xlsx"));
    const QString csv = path(QStringLiteral("organs.csv"));
    for (const QString &name : {xlsx, csv}) {
        // Lives for one pass of the loop. Its destruction at the end of the pass finishes the
        // file, so both are complete when they are read below. The cast gives the two branches a
        // common type.
        QSharedPointer<BaseOutFile> out(name == xlsx ? static_cast<BaseOutFile *>(new ExcelFile)
                                                     : new CSVFile);
        QVERIFY(out->open(name));
        // Just the organs section is switched on. The second document is there to get the layout
        // with a separate balance block.
        first->exportFullScan(out, {first, second}, false, false, false, QString(), false, false,
                              true, false, false, false, false, false);
    }
    const QJsonObject cells = runPython(readWorkbook, xlsx).object();
    int liverBalance = -1;
    // The liver is listed under two systems and in both blocks, so its name occurs several times.
    // Overwriting the result keeps the last place, which is in the balance block.
    for (int row = 1; row < 40; ++row) {
        if (cells.value(QStringLiteral("B%1").arg(row)).toString() == QLatin1String("Liver"))
            liverBalance = row; // the last one: the balance block
    }
    QVERIFY(liverBalance > 0);
    // The script leaves out cells without a value, so a missing key means an empty cell. A stored
    // 0 would show up here.
    QVERIFY2(!cells.contains(QStringLiteral("C%1").arg(liverBalance)),
             qPrintable(
                     cells.value(QStringLiteral("C%1").arg(liverBalance)).toVariant().toString()));
    QCOMPARE(cells.value(QStringLiteral("D%1").arg(liverBalance)).toDouble(), 100.0);
    const QJsonArray rows = readCsvRows(csv);
    // Workbook rows count from 1 and the array from 0, hence the 1 less. Both exports have the
    // same layout, so the row found in the workbook serves for the CSV file too.
    const QJsonArray liver = rows.at(liverBalance - 1).toArray();
    QCOMPARE(liver.at(1).toString(), QStringLiteral("Liver"));
    QCOMPARE(liver.at(2).toString(), QString());
    // Numbers in the CSV file are written in the format of the locale, so they are read back
    // through QLocale as well.
    QCOMPARE(QLocale().toDouble(liver.at(3).toString()), 100.0);
}

// A scan without lifestyle or enneagram has no value there: empty cells, not
// 0, beside the other scan's values.
void TestDataFileTables::scanWithoutLifestyleOrEnneagramLeavesCellsEmpty()
{
    QByteArray bare = fullScan(6);
    for (const QByteArray &tag : {QByteArray("lifestyle"), QByteArray("enneagram")}) {
        const int from = bare.indexOf("<" + tag + ">");
        // The closing tag has three characters more than the name: "</", and ">". Adding the
        // length moves the end behind the tag, so the section goes completely and not just its
        // content.
        const int to = bare.indexOf("</" + tag + ">") + tag.size() + 3;
        QVERIFY(from > 0 && to > from);
        bare.remove(from, to - from);
    }
    DataFile *first = open(document(fullScan(2)));
    DataFile *second = open(document(bare, "Berta"));
    QVERIFY(first && second);
    QVERIFY(!second->lifestyleParams()->loaded());
    QVERIFY(!second->enneagramParams()->loaded());
    HtmlTable lifestyle;
    DataFile::lifestyleTable({first, second}, lifestyle, false);
    QCOMPARE(cell(lifestyle, 1, 1), QVariant(73));
    QVERIFY(!cell(lifestyle, 1, 2).isValid());
    HtmlTable enneagram;
    // The documents are given in reverse order here. The empty column must move with its document
    // and not always be the last.
    DataFile::enneagramTable({second, first}, enneagram, false);
    QCOMPARE(cell(enneagram, 6, 0).toString(), QStringLiteral("Enthusiast"));
    QVERIFY(!cell(enneagram, 6, 1).isValid());
    QCOMPARE(cell(enneagram, 6, 2), QVariant(40));

    const QString xlsx = path(QStringLiteral("spheres.xlsx"));
    {
        QSharedPointer<BaseOutFile> out(new ExcelFile);
        QVERIFY(out->open(xlsx));
        // The two switches that are true are the ones for the lifestyle and enneagram sections,
        // which end up on one sheet.
        first->exportFullScan(out, {first, second}, false, true, false, QString(), false, false,
                              false, false, false, false, false, true);
    }
    const QJsonObject cells = runPython(readWorkbook, xlsx).object();
    int physical = -1;
    int enthusiast = -1;
    // The rows are looked up by name, so the test does not depend on how many rows stand above.
    // These sections are shifted by one column, so the names are in B, the first document in C and
    // the second in D.
    for (int row = 1; row < 40; ++row) {
        const QString name = cells.value(QStringLiteral("B%1").arg(row)).toString();
        if (name == QLatin1String("Physical activity"))
            physical = row;
        if (name == QLatin1String("Enthusiast"))
            enthusiast = row;
    }
    QVERIFY(physical > 0 && enthusiast > 0);
    QCOMPARE(cells.value(QStringLiteral("C%1").arg(physical)).toDouble(), 73.0);
    QVERIFY(!cells.contains(QStringLiteral("D%1").arg(physical)));
    QCOMPARE(cells.value(QStringLiteral("C%1").arg(enthusiast)).toDouble(), 40.0);
    QVERIFY(!cells.contains(QStringLiteral("D%1").arg(enthusiast)));
}

void TestDataFileTables::fingersTable_data()
{
    QTest::addColumn<QVector<int>>("sectors");
    QTest::addColumn<QStringList>("rows");
    // An empty list means no restriction. -1 stands for the whole image and other numbers for
    // sectors counted from 0, so 0 and 2 leave out the liver.
    QTest::newRow("all") << QVector<int>() << QStringList{"Whole image", "Heart", "Liver", "Lungs"};
    QTest::newRow("whole image") << QVector<int>{-1} << QStringList{"Whole image"};
    QTest::newRow("first and third") << QVector<int>{0, 2} << QStringList{"Heart", "Lungs"};
}

void TestDataFileTables::fingersTable()
{
    QFETCH(QVector<int>, sectors);
    QFETCH(QStringList, rows);
    DataFile *first = open(document(fullScan(1)));
    DataFile *second = open(document(fullScan(1)));
    QVERIFY(first && second);
    HtmlTable table;
    // The list of properties decides which values are shown. With just "area" there is one block,
    // which keeps the row count below simple.
    DataFile::fingersTable({first, second}, table, true, sectors, {QStringLiteral("area")});
    QCOMPARE(cell(table, 0, 0).toString(), QStringLiteral("Fingers and sectors"));
    QCOMPARE(cell(table, 1, 0).toString(), QStringLiteral("Finger"));
    QCOMPARE(cell(table, 1, 1).toString(), QStringLiteral("Sector"));
    const FingerParam *finger = first->fingerParams()->fingerList().at(0);
    QCOMPARE(cell(table, 2, 0).toString(), finger->name());
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(cell(table, 2 + i, 1).toString(), rows.at(i));
        // The finger's name is written in the first row of its sectors only, and the rows below
        // leave the cell unfilled.
        if (i > 0)
            QVERIFY(!cell(table, 2 + i, 0).isValid());
    }
    // Each document's values in its own column, beside the names.
    const QVariant value = cell(table, 2, 2);
    QCOMPARE(cell(table, 2, 3), value);
    // The heart's area is 11 in each finger node, so the expected value does not depend on which
    // finger comes first.
    if (rows.first() == QLatin1String("Heart"))
        QCOMPARE(value.toDouble(), 11.0);
    // The empty row after the property's rows holds nothing.
    QCOMPARE(table.rowCount(), 2 + 10 * rows.size());
}

void TestDataFileTables::fingersTableOfImages()
{
    // Without the right the same documents would give the normal finger table, as
    // oneFingerExport() shows. The type of the documents matters too, which is why it is checked
    // below.
    grantImages(true);
    DataFile *series = open(document("<fingerlist><fingers>" + fingerNode("img1", 2, 5)
                                     + fingerNode("img2", 2, 6) + "</fingers></fingerlist>"));
    QVERIFY(series);
    QCOMPARE(series->expType(), ExperimentTypes::ONEFINGER_SCAN);
    HtmlTable table;
    DataFile::fingersTable({series, series}, table, true, {}, {QStringLiteral("area")});
    // No title, "Image" heads the blocks of four columns, the statistic sectors listed.
    QCOMPARE(cell(table, 0, 0).toString(), QStringLiteral("Image"));
    QCOMPARE(cell(table, 0, 4).toString(), QStringLiteral("Image"));
    // An image takes two rows, the whole image and its statistic sector, so the second image
    // starts in row 3. The second document repeats this from column 4 on.
    QCOMPARE(cell(table, 1, 0).toString(), QStringLiteral("1"));
    QCOMPARE(cell(table, 3, 0).toString(), QStringLiteral("2"));
    QCOMPARE(cell(table, 2, 2).toDouble(),
             series->fingerParams()->fingerList().at(0)->statSectorList().at(0)->area() * 1.0);
    QCOMPARE(cell(table, 3, 4).toString(), QStringLiteral("2"));
}

void TestDataFileTables::fingerStatValues()
{
    DataFile *file = open(document(fullScan(1)));
    QVERIFY(file);
    // Index 0 means the whole image and 1 and up mean the sectors, so the numbers are one higher
    // than in fingersTable(). There is one value for each of the ten fingers.
    const QVariantList energies = file->getFingerStatValues(0, QStringLiteral("energy"));
    QCOMPARE(energies.size(), 10);
    QCOMPARE(energies.at(0).toDouble(), file->fingerParams()->fingerList().at(0)->energy());
    // An index beyond the sectors still gives ten entries, each 0.0, so the list keeps its length.
    // An unknown property below gives invalid entries instead, and an empty property name an empty
    // list.
    const QVariantList far = file->getFingerStatValues(99, QStringLiteral("area"));
    QCOMPARE(far.size(), 10);
    for (const QVariant &value : far)
        QCOMPARE(value, QVariant(0.0));
    const QVariantList third = file->getFingerStatValues(3, QStringLiteral("area"));
    // Index 3 is the third sector, the lungs, with the area 13.
    QCOMPARE(third.at(0).toInt(), 13);
    QVERIFY(file->getFingerStatValues(1, QString()).isEmpty());
    QVERIFY(!file->getFingerStatValues(0, QStringLiteral("noSuchValue")).at(0).isValid());
    // The same index now means something else: with the right granted, 1 leads to the first
    // statistic sector and no longer to the heart.
    grantImages(true);
    QCOMPARE(file->getFingerStatValues(1, QStringLiteral("area")).at(0).toInt(),
             file->fingerParams()->fingerList().at(0)->statSectorList().at(0)->area());
}

void TestDataFileTables::fullScanExportReadBack()
{
    DataFile *first = open(document(fullScan(2)));
    DataFile *second = open(document(fullScan(6), "Berta"));
    QVERIFY(first && second);
    const QString xlsx = path(QStringLiteral("full.xlsx"));
    {
        // The inner block ends the writer's life before the file is read. Reading while it still
        // exists could meet an unfinished workbook.
        QSharedPointer<BaseOutFile> out(new ExcelFile);
        QVERIFY(out->open(xlsx));
        first->exportFullScan(out, {first, second}, true, true, true, QStringLiteral("Chakras"),
                              false, true, true, true, true, true, true, true);
    }
    const QJsonObject cells = runPython(readWorkbook, xlsx).object();
    QVERIFY(!cells.isEmpty());
    // Columns A and B are for names, so the first document is in C and the second in D. The time
    // is stored in UTC and shown in local time.
    QCOMPARE(cells.value("C1").toString(),
             first->created().toLocalTime().toString("yyyy-MM-dd hh:mm"));
    QCOMPARE(cells.value("C2").toString(), QStringLiteral("Anna (F) 1980-02-03"));
    QCOMPARE(cells.value("D2").toString(), QStringLiteral("Berta (F) 1980-02-03"));
    // The line break tag in the comment is removed and nothing is put in its place, so the two
    // words run together.
    QCOMPARE(cells.value("C3").toString(), QStringLiteral("firstsecond"));
    // Row 4 is empty, the parameters section starts in row 5, shifted one column.
    QVERIFY(!cells.contains("A4") && !cells.contains("B4"));
    QCOMPARE(cells.value("B5").toString(), QStringLiteral("Parameters"));
    QCOMPARE(cells.value("B6").toString(), QStringLiteral("Stress"));
    QCOMPARE(cells.value("C6").toDouble(), 2.0);
    QCOMPARE(cells.value("D6").toDouble(), 6.0);
    // Row 0 of parametersTable() is row 5 of the sheet, so this is its row 3, the left balance of
    // 4 that is shown as a dash.
    QCOMPARE(cells.value("C8").toString(), QStringLiteral("-"));
    // Find the organs section: not shifted, names in columns A and B.
    QString organsRow;
    QString fingersRow;
    // The position depends on the length of the sections above, so the titles are searched for.
    // JSON objects are ordered by key and not by sheet position, which does not matter for titles
    // that occur once.
    for (auto it = cells.constBegin(); it != cells.constEnd(); ++it) {
        if (it.value().toString() == QLatin1String("Organs and systems"))
            organsRow = it.key();
        if (it.value().toString() == QLatin1String("Fingers and sectors"))
            fingersRow = it.key();
    }
    QVERIFY(organsRow.startsWith(QLatin1Char('A')));
    QVERIFY(fingersRow.startsWith(QLatin1Char('A')));
    // Column A is a single letter, so the rest of the coordinate is the row number. The headings
    // follow one row below the title and the first values two rows below.
    const int organs = organsRow.mid(1).toInt();
    QCOMPARE(cells.value(QStringLiteral("A%1").arg(organs + 1)).toString(),
             QStringLiteral("System"));
    QCOMPARE(cells.value(QStringLiteral("A%1").arg(organs + 2)).toString(),
             QStringLiteral("Cardiovascular system"));
    QCOMPARE(cells.value(QStringLiteral("C%1").arg(organs + 2)).toDouble(), 2.0);
    QCOMPARE(cells.value(QStringLiteral("D%1").arg(organs + 2)).toDouble(), 6.0);
    const int fingers = fingersRow.mid(1).toInt();
    QCOMPARE(cells.value(QStringLiteral("B%1").arg(fingers + 2)).toString(),
             QStringLiteral("Whole image"));

    // The same export as CSV: every row has the full column count.
    const QString csv = path(QStringLiteral("full.csv"));
    {
        QSharedPointer<BaseOutFile> out(new CSVFile);
        QVERIFY(out->open(csv));
        first->exportFullScan(out, {first, second}, true, false, false, QString(), false, false,
                              false, false, false, false, false, false);
    }
    const QJsonArray rows = readCsvRows(csv);
    // Three rows about the documents, an empty one, and the 25 rows of the parameter table
    // including its title.
    QCOMPARE(rows.size(), 3 + 1 + 25);
    // Two columns for names and one for each of the two documents. Empty cells are written too, so
    // a reader can rely on the column positions.
    for (const QJsonValue &row : rows)
        QCOMPARE(row.toArray().size(), 4);
    QCOMPARE(rows.at(5).toArray().at(1).toString(), QStringLiteral("Stress"));
    QCOMPARE(QLocale().toDouble(rows.at(5).toArray().at(3).toString()), 6.0);
}

void TestDataFileTables::fullScanExportWithoutSections()
{
    DataFile *file = open(document(fullScan(2)));
    QVERIFY(file);
    const QString csv = path(QStringLiteral("bare.csv"));
    {
        QSharedPointer<BaseOutFile> out(new CSVFile);
        QVERIFY(out->open(csv));
        file->exportFullScan(out, {file}, false, false, false, QString(), false, false, false,
                             false, false, false, false, false);
    }
    const QJsonArray rows = readCsvRows(csv);
    // With each section switched off, the rows with date, subject and comment remain. The empty
    // row that would separate them from a section is missing too.
    QCOMPARE(rows.size(), 3);
    for (const QJsonValue &row : rows) {
        const QJsonArray cells = row.toArray();
        QCOMPARE(cells.size(), 3);
        QVERIFY(cells.at(0).toString().isEmpty());
        QVERIFY(cells.at(1).toString().isEmpty());
        QVERIFY(!cells.at(2).toString().isEmpty());
    }
}

void TestDataFileTables::stressTestExport()
{
    DataFile *first = open(document("<params><common>" + item("Stress", "3.5")
                                    + item("Energy", "40") + "</common></params>"));
    DataFile *unloaded = open(document("<params/>"));
    DataFile *third
            = open(document("<params><common>" + item("Stress", "1.5") + "</common></params>"));
    QVERIFY(first && unloaded && third);
    const QString xlsx = path(QStringLiteral("stress.xlsx"));
    {
        QSharedPointer<BaseOutFile> out(new ExcelFile);
        QVERIFY(out->open(xlsx));
        // The middle document has no loaded analysis set. It must keep its column C, without even
        // a heading, so that the third document stays in D.
        first->exportStressTest(out, {first, unloaded, third});
    }
    const QJsonObject cells = runPython(readWorkbook, xlsx).object();
    QCOMPARE(cells.value("A1").toString(), QStringLiteral("Parameters"));
    // A document's column is headed by the file name it would be saved under, without an
    // extension.
    QCOMPARE(cells.value("B1").toString(), first->defaultSaveFileName());
    // The heading is followed by an empty row, so the parameters start in row 3.
    QVERIFY(!cells.contains("A2"));
    QCOMPARE(cells.value("A3").toString(), QStringLiteral("Stress"));
    QCOMPARE(cells.value("A4").toString(), QStringLiteral("Energy"));
    QCOMPARE(cells.value("B3").toDouble(), 3.5);
    QCOMPARE(cells.value("B4").toDouble(), 40.0);
    for (const char *key : {"C1", "C2", "C3", "C4"})
        QVERIFY2(!cells.contains(QLatin1String(key)), key);
    QCOMPARE(cells.value("D3").toDouble(), 1.5);
}

void TestDataFileTables::singleStressTestExport()
{
    // One finger of each hand is the complete layout of a stress test, so the finger set loads.
    // Different energies for the two sides reveal a swap of left and right.
    const QByteArray fingers = "<fingers>" + fingerNode("fingerL", 8, 12.5)
                               + fingerNode("fingerR", 3, 7.5) + "</fingers>";
    DataFile *file = open(document("<params><common>" + item("Stress", "4.25") + "</common>"
                                   + fingers + "</params>"));
    QVERIFY(file);
    QVERIFY(file->fingerParams()->loaded());
    const QString csv = path(QStringLiteral("single.csv"));
    {
        QSharedPointer<BaseOutFile> out(new CSVFile);
        QVERIFY(out->open(csv));
        file->exportSingleStressTest(out);
    }
    const QJsonArray rows = readCsvRows(csv);
    // In contrast to exportStressTest(), the parameters run across: one row with names and one
    // with values, first the fingers' left and right values, then the analysis values the document
    // holds.
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).toArray().toVariantList(),
             (QVariantList{"Energy L", "Energy R", "Form factor L", "Form factor R", "Stress"}));
    const QJsonArray values = rows.at(1).toArray();
    QCOMPARE(values.size(), 5);
    const QLocale locale;
    QCOMPARE(locale.toDouble(values.at(0).toString()), 12.5);
    QCOMPARE(locale.toDouble(values.at(1).toString()), 7.5);
    QCOMPARE(locale.toDouble(values.at(4).toString()), 4.25);

    // A one-finger series holds a single finger: the header row only.
    DataFile *single = open(document("<fingerlist><fingers>" + fingerNode("img1", 2, 5)
                                     + "</fingers></fingerlist>"));
    QVERIFY(single && single->fingerParams()->loaded());
    const QString lone = path(QStringLiteral("lone.csv"));
    {
        QSharedPointer<BaseOutFile> out(new CSVFile);
        QVERIFY(out->open(lone));
        single->exportSingleStressTest(out);
    }
    // The export needs a left and a right finger for the values. With one finger it stops after
    // the names.
    QCOMPARE(readCsvRows(lone).size(), 1);

    // Without a loaded finger set nothing is written.
    DataFile *empty = open(document("<params><common/></params>"));
    QVERIFY(empty);
    const QString nothing = path(QStringLiteral("nothing.csv"));
    {
        QSharedPointer<BaseOutFile> out(new CSVFile);
        QVERIFY(out->open(nothing));
        empty->exportSingleStressTest(out);
    }
    // size() also gives 0 for a file that does not exist, so this holds whether or not opening has
    // already created the file.
    QCOMPARE(QFileInfo(nothing).size(), 0);
}

void TestDataFileTables::oneFingerExport()
{
    // The two series differ in length, two images against one, so the blocks beside each other
    // have different numbers of rows.
    DataFile *first = open(document("<fingerlist><fingers>" + fingerNode("img1", 2, 5)
                                    + fingerNode("img2", 2, 6) + "</fingers></fingerlist>"));
    DataFile *second = open(
            document("<fingerlist><fingers>" + fingerNode("img1", 2, 7) + "</fingers></fingerlist>",
                     "Berta"));
    QVERIFY(first && second);
    const QString xlsx = path(QStringLiteral("series.xlsx"));
    {
        QSharedPointer<BaseOutFile> out(new ExcelFile);
        QVERIFY(out->open(xlsx));
        // -1 restricts the output to the whole image, which gives one row per image. The right for
        // statistic sectors has been withdrawn by init().
        first->exportOneFinger(out, {first, second}, {-1}, {QStringLiteral("area")});
    }
    const QJsonObject cells = runPython(readWorkbook, xlsx).object();
    QCOMPARE(cells.value("C2").toString(), QStringLiteral("Anna"));
    // Each document gets a block of four columns, A to D and E to H, and its name is above the
    // block's value column.
    QCOMPARE(cells.value("G2").toString(), QStringLiteral("Berta"));
    QCOMPARE(cells.value("A5").toString(), QStringLiteral("Fingers and sectors"));
    // Without the right there is a title, and the first column is headed "Finger" where
    // fingersTableOfImages() finds "Image".
    QCOMPARE(cells.value("A6").toString(), QStringLiteral("Finger"));
    QCOMPARE(cells.value("E6").toString(), QStringLiteral("Finger"));
    // A text that reads as a number is stored as a number.
    QCOMPARE(cells.value("A7").toDouble(), 1.0);
    QCOMPARE(cells.value("B7").toString(), QStringLiteral("Whole image"));
    QCOMPARE(cells.value("C7").toDouble(), 5.0);
    // The second image of the first series, one row below the first, with the area 6 from its
    // energy.
    QCOMPARE(cells.value("C8").toDouble(), 6.0);
    QCOMPARE(cells.value("G7").toDouble(), 7.0);
}

void TestDataFileTables::exportsByName()
{
    DataFile *file
            = open(document("<params><common>" + item("Stress", "2") + "</common></params>"));
    QVERIFY(file);
    const QString csv = path(QStringLiteral("byname.csv"));
    {
        QSharedPointer<BaseOutFile> out(new CSVFile);
        QVERIFY(out->open(csv));
        // The argument types are matched by the text of their names, so they have to be spelled as
        // in the method's declaration, and the types must be registered. The call returns false if
        // no such method is found.
        QVERIFY(QMetaObject::invokeMethod(file, "exportStressTest",
                                          Q_ARG(QSharedPointer<BaseOutFile>, out),
                                          Q_ARG(DataFileList, DataFileList{file})));
    }
    const QJsonArray rows = readCsvRows(csv);
    // Heading, empty row, stress and energy. The document gives no energy, yet its row is there.
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows.at(2).toArray().at(0).toString(), QStringLiteral("Stress"));
}

// As the class is declared in this source file, its moc output is included after it.
VELMORA_TEST_MAIN(TestDataFileTables)
#include "tst_datafiletables.moc"
