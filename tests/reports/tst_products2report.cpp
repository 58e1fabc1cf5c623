/*
 * Checks the report that recommends products for finger sectors whose energy lies outside the band
 * from 3 to 7. Most tests go through productList, which writes a small scan document, loads it,
 * lets the report build its page and returns the finished table. That table is compared as a whole
 * with HTML put together here from the report's own product tables and colours. The loaded
 * documents stay in m_loaded, because the reports refer to them by pointer. The PDF tests save the
 * report and read its text back with pdftotext.
 */
#include "tests/support/cataloguelanguage.h"
#include "tests/support/testmain.h"
#include "tests/support/toolrun.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/drawhelpers.h"
#include "app/filehelpers.h"
#include "app/languageitem.h"
#include "reports/products2report.h"
#include "reports/tzreport.h"
#include "scan/fingertype.h"
#include "tests/app/testengine.h"
#include "tests/document/vdftestfiles.h"
#include "tests/reports/energyreportfixture.h"

#include <QMap>
#include <QPair>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Number of sectors of fingers 0 to 9; the second hand repeats the first. They add up to 39 for a
// hand and 78 in all, the count expected of the product tables and of the rows in the PDF. The
// test documents are built from the same numbers.
const int productsReportSectorCounts[10] = {8, 9, 7, 9, 6, 8, 9, 7, 9, 6};

using ProductsReportEnergies = QMap<QPair<int, int>, double>;

// A full scan whose sectors all have the energy 5.0 but those given; the
// left hand is written first. Sector i of finger f is named "S<f>-<i>".
QByteArray productsReportDocument(const ProductsReportEnergies &energies,
                                  const QByteArray &sectorName = QByteArray())
{
    using VdfTestFiles::item;
    QByteArray nodes;
    // Hand 1 is written first, with fingers 5 to 9 under keys L1 to L5, then hand 0 with fingers 0
    // to 4 under R1 to R5. For example, hand 1 and n 2 make finger 7 in node L3. rightHandFirst
    // relies on this order.
    for (int hand = 1; hand >= 0; --hand) {
        for (int n = 0; n < 5; ++n) {
            const int finger = hand * 5 + n;
            QByteArray sectors;
            for (int i = 0; i < productsReportSectorCounts[finger]; ++i) {
                const QByteArray s = QByteArray::number(i);
                // 5.0 lies within the band, so a sector that the test doesn't mention adds no row
                // to the list.
                const double energy = energies.value({finger, i}, 5.0);
                // A given name is used for all the sectors. It goes into XML, so the caller passes
                // it already escaped.
                const QByteArray name = sectorName.isEmpty()
                                                ? "S" + QByteArray::number(finger) + "-" + s
                                                : sectorName;
                // Ten significant digits keep values close to a limit, such as 2.999 and 7.001, on
                // their side of it after the trip through text.
                sectors += item("Area" + s, 10) + item("Name" + s, name)
                           + item("EnergyI" + s, QByteArray::number(energy, 'g', 10));
            }
            const QByteArray key = (hand ? "L" : "R") + QByteArray::number(n + 1);
            nodes += "<" + key + "><common>" + item("Finger", finger) + item("Area", 100)
                     + "</common><sectors>" + sectors + "</sectors></" + key + ">";
        }
    }
    return VdfTestFiles::experiment("<userinfo>" + item("name", "Anna") + item("sex", 0)
                                    + "</userinfo><energy><fingers>" + nodes
                                    + "</fingers></energy>");
}

// The address serves as both target and visible text, and ends in a slash. Links keep the order of
// the slugs and have a line break between them but none after the last, so an empty list gives an
// empty string.
QString productsReportLinks(const Products2Report &report, const QStringList &slugs)
{
    QStringList links;
    for (const QString &slug : slugs) {
        const QString address = report.shopBaseUrl() + slug + QLatin1Char('/');
        links.append(QStringLiteral("<a href=\"%1\">%1</a>").arg(address));
    }
    return links.join(QStringLiteral("<br>"));
}

// The cell colour is the energy's colour made lighter by a factor in percent: the tests pass 130
// for energies below the band and 110 for those above. The three texts go to arg() in one call, so
// a percent sign inside a name or link isn't taken for a placeholder.
QString productsReportRow(const Products2Report &report, const QString &name, double energy,
                          int factor, const QStringList &slugs)
{
    return QStringLiteral("<tr><td bgcolor=\"%1\">%2</td><td dir=\"ltr\">%3</td></tr>")
            .arg(fingerEnergyColor(energy).lighter(factor).name(), name,
                 productsReportLinks(report, slugs));
}

QString productsReportHeading(int finger)
{
    return QStringLiteral("<tr><td colspan=\"2\"><b>%1</b></td></tr>")
            .arg(FingerType::name(finger));
}

// The lists are compared character by character, so a change to the table's attributes in the
// report has to be repeated here.
const QString productsReportTableStart = QStringLiteral(
        "<table border=\"1\" style=\"border-style:solid\" cellspacing=\"-1\" cellpadding=\"3\" "
        "width=\"100%\">");

// The lines of each page of a PDF, top to bottom, each the words that
// pdftotext finds on it joined by blanks in the order they stand from left
// to right.
QList<QStringList> productsReportPageLines(const QString &pdf)
{
    // With -bbox, pdftotext writes a page element for each page and a word element with
    // coordinates for each word. The final dash sends the result to standard output.
    const QString xml = TestSupport::toolOutput(
            QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // A page element spans many lines, so the dot has to match line breaks. The lazy quantifier
    // stops at the first closing tag; a greedy one would take all pages as one.
    static const QRegularExpression page(QStringLiteral("<page [^>]*>(.*?)</page>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    // Captures the left edge, the bottom edge and the text. The other two coordinates are matched
    // but not kept.
    static const QRegularExpression word(
            QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"[\\d.]+\" "
                           "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<QStringList> pages;
    for (auto p = page.globalMatch(xml); p.hasNext();) {
        // Words whose bottoms lie within two points of each other share a
        // line.
        QMap<int, QMultiMap<double, QString>> lines;
        const QString text = p.next().captured(1);
        for (auto w = word.globalMatch(text); w.hasNext();) {
            const QRegularExpressionMatch found = w.next();
            // Keys are bottoms in tenths of a point, so 20 means two points. With a line at 1003,
            // a word whose bottom is at 101.9 has key 1019, is 16 away and joins that line. Small
            // differences between fonts would otherwise split a line in two.
            int key = qRound(found.captured(2).toDouble() * 10);
            for (auto line = lines.constBegin(); line != lines.constEnd(); ++line)
                if (qAbs(line.key() - key) <= 20)
                    key = line.key();
            // Sorted by left edge, so the words can come in any order. A multimap keeps two words
            // that start at the same place.
            lines[key].insert(found.captured(1).toDouble(), found.captured(3));
        }
        QStringList pageLines;
        // The map runs through its keys in rising order, and the coordinates grow downwards from
        // the top of the page, so the lines come out from top to bottom.
        for (const auto &line : qAsConst(lines))
            pageLines.append(line.values().join(QLatin1Char(' ')));
        pages.append(pageLines);
    }
    return pages;
}

} // namespace

class TestProducts2Report : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void identityAndTables();
    void band_data();
    void band();
    void rowsOfOneFinger();
    void rightHandFirst();
    void threeLinks();
    void sectorNamesArePlainText();
    void pdf();
    void headingInTheUsersLanguage_data();
    void headingInTheUsersLanguage();
    void rowsStayWholeOnAPage_data();
    void rowsStayWholeOnAPage();

private:
    QString productList(const ProductsReportEnergies &energies, Products2Report &report,
                        const QByteArray &sectorName = QByteArray());
    QTemporaryDir m_dir;
    // Counts the documents written, which gives each one a file name of its own.
    int m_files = 0;
    // Owns the documents for the whole run, so a report's pointer stays valid after productList
    // returns. The last entry is the document loaded most recently.
    std::vector<std::unique_ptr<DataFile>> m_loaded;
};

void TestProducts2Report::initTestCase()
{
    QVERIFY(m_dir.isValid());
    AppConfig::instance()->load(configFilePath());
    DebugLogger::instance()->init(QStringLiteral("logs"));
    EnergyReportFixture::grantViewRights(EnergyReportFixture::allRights());
}

void TestProducts2Report::cleanupTestCase()
{
    // The documents are destroyed while the configuration still exists.
    m_loaded.clear();
    AppConfig::release();
}

// Leaves the report with its document set and its content built, so callers may go on to save it.
// If writing or loading fails, it returns a text that equals no expected list, and the comparison
// in the test shows it.
QString TestProducts2Report::productList(const ProductsReportEnergies &energies,
                                         Products2Report &report, const QByteArray &sectorName)
{
    const QString path = VdfTestFiles::write(m_dir, QStringLiteral("p%1.vdf").arg(++m_files),
                                             productsReportDocument(energies, sectorName));
    auto file = std::make_unique<DataFile>();
    if (path.isEmpty() || !file->load(path))
        return QStringLiteral("(not loaded)");
    report.setDataFile(file.get());
    // Building the content is what fills PRODUCTLIST, so the value is read only after this call.
    report.content();
    // Moving the unique_ptr doesn't move the document itself, so the pointer the report holds
    // remains correct.
    m_loaded.push_back(std::move(file));
    return report.reportValue(QStringLiteral("PRODUCTLIST")).toString();
}

void TestProducts2Report::identityAndTables()
{
    Products2Report report;
    QCOMPARE(report.reportId(), QStringLiteral("fodrareport"));
    QVERIFY(report.templateText().contains("<h1>[%PRODUCTSHEADING%]</h1>"));
    QVERIFY(report.templateText().contains("[%PRODUCTLIST%]"));
    QCOMPARE(report.lowerEnergyLimit(), 3.0);
    QCOMPARE(report.upperEnergyLimit(), 7.0);
    QVERIFY(report.shopBaseUrl().startsWith("https://"));
    QVERIFY(report.shopBaseUrl().endsWith("/produit/"));
    // Gathers the slugs of both tables without duplicates: 78 entries in each table, with one to
    // three slugs apiece, draw on 38 different products.
    QSet<QString> slugs;
    for (const Products2Report::ProductTable *table :
         {&report.lowEnergyProducts(), &report.highEnergyProducts()}) {
        QCOMPARE(table->size(), 10);
        int entries = 0;
        for (int f = 0; f < 10; ++f) {
            QCOMPARE(table->at(f).size(), productsReportSectorCounts[f]);
            for (const QStringList &entry : table->at(f)) {
                QVERIFY(entry.size() >= 1 && entry.size() <= 3);
                for (const QString &slug : entry)
                    slugs.insert(slug);
                ++entries;
            }
        }
        QCOMPARE(entries, 78);
    }
    QCOMPARE(slugs.size(), 38);
}

// Both limits belong to the band, so 3.0 and 7.0 themselves recommend nothing. The factor also
// tells the test which outcome to expect: 0 an empty list, 130 a product from the low table, 110
// one from the high table.
void TestProducts2Report::band_data()
{
    QTest::addColumn<double>("energy");
    QTest::addColumn<int>("factor");
    QTest::newRow("exactly 3") << 3.0 << 0;
    QTest::newRow("exactly 7") << 7.0 << 0;
    QTest::newRow("just below 3") << 2.999 << 130;
    QTest::newRow("just above 7") << 7.001 << 110;
    QTest::newRow("low") << 2.5 << 130;
}

void TestProducts2Report::band()
{
    QFETCH(double, energy);
    QFETCH(int, factor);
    Products2Report report;
    const QString list = productList({{{0, 3}, energy}}, report);
    if (factor == 0) {
        QCOMPARE(list, QStringLiteral("List empty"));
        // The notice for an empty list has to reach the finished page and not just the report
        // value.
        QVERIFY(report.content().contains("List empty"));
        return;
    }
    const QStringList slugs = factor == 130 ? report.lowEnergyProducts().at(0).at(3)
                                            : report.highEnergyProducts().at(0).at(3);
    QCOMPARE(list, productsReportTableStart + productsReportHeading(0)
                           + productsReportRow(report, "S0-3", energy, factor, slugs) + "</table>");
}

// Low and high energies are mixed on one finger. The rows must follow the sector order 1, 4, 6
// under a single heading, not be grouped by table.
void TestProducts2Report::rowsOfOneFinger()
{
    Products2Report report;
    const QString list = productList({{{2, 1}, 1.0}, {{2, 4}, 9.0}, {{2, 6}, 2.0}}, report);
    const auto &low = report.lowEnergyProducts().at(2);
    const auto &high = report.highEnergyProducts().at(2);
    QCOMPARE(list, productsReportTableStart + productsReportHeading(2)
                           + productsReportRow(report, "S2-1", 1.0, 130, low.at(1))
                           + productsReportRow(report, "S2-4", 9.0, 110, high.at(4))
                           + productsReportRow(report, "S2-6", 2.0, 130, low.at(6)) + "</table>");
}

// Finger 5 comes before finger 4 in the document, yet the list must start with finger 4. This
// shows that the order comes from the finger numbers and not from the file.
void TestProducts2Report::rightHandFirst()
{
    Products2Report report;
    // The document holds the left hand first.
    const QString list = productList({{{5, 0}, 1.0}, {{4, 5}, 8.0}}, report);
    QCOMPARE(list, productsReportTableStart + productsReportHeading(4)
                           + productsReportRow(report, "S4-5", 8.0, 110,
                                               report.highEnergyProducts().at(4).at(5))
                           + productsReportHeading(5)
                           + productsReportRow(report, "S5-0", 1.0, 130,
                                               report.lowEnergyProducts().at(5).at(0))
                           + "</table>");
}

// Calls the row builder directly with made-up slugs, so the result doesn't depend on the product
// tables. The colour is written as given, without lightening: 10, 20, 30 become 0a, 14, 1e.
void TestProducts2Report::threeLinks()
{
    Products2Report report;
    QString rows;
    report.appendProductRow(rows, "Heart", {"a", "b", "c"}, QColor(10, 20, 30));
    const QString base = report.shopBaseUrl();
    QCOMPARE(rows, QStringLiteral("<tr><td bgcolor=\"#0a141e\">Heart</td><td dir=\"ltr\">"
                                  "<a href=\"%1a/\">%1a/</a><br><a href=\"%1b/\">%1b/</a><br>"
                                  "<a href=\"%1c/\">%1c/</a></td></tr>")
                           .arg(base));
    // The builder appends to the string, so it is emptied before the second row is compared. A
    // sector without products still gets a row, with an empty cell.
    rows.clear();
    report.appendProductRow(rows, "Liver", {}, QColor(255, 0, 0));
    QCOMPARE(rows,
             QStringLiteral("<tr><td bgcolor=\"#ff0000\">Liver</td><td dir=\"ltr\"></td></tr>"));
}

// The XML reader turns the name into A <b> & B, and the report has to escape it again for HTML.
void TestProducts2Report::sectorNamesArePlainText()
{
    Products2Report report;
    const QString list = productList({{{1, 0}, 1.0}}, report, "A &lt;b&gt; &amp; B");
    QVERIFY2(list.contains(">A &lt;b&gt; &amp; B</td>"), qPrintable(list));
    // The trailing blank matters: finger headings contain <b> themselves, but there a name follows
    // directly, while an unescaped sector name would give <b> and a blank.
    QVERIFY(!list.contains("<b> "));
}

void TestProducts2Report::pdf()
{
    Products2Report report;
    // Called here for its effect on the report; 2.5 lies below the band and gives one row from the
    // low table.
    productList({{{0, 3}, 2.5}}, report);
    const QString pdf = m_dir.filePath("products2.pdf");
    QVERIFY(report.saveToPDF(pdf, 150));
    QProcess process;
    process.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(process.waitForFinished(60000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY(text.contains("Recommended products"));
    QVERIFY(text.contains(FingerType::name(0)));
    QVERIFY(text.contains("S0-3"));
    // The visible address is searched up to the end of the first slug, without the closing slash.
    const QString first = report.shopBaseUrl() + report.lowEnergyProducts().at(0).at(3).first();
    QVERIFY2(text.contains(first), qPrintable(text));
}

void TestProducts2Report::headingInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("heading");
    QTest::newRow("de") << "de" << QStringLiteral("Empfohlene Produkte");
    QTest::newRow("ru") << "ru" << QStringLiteral("Рекомендуемые продукты");
    // Japanese goes by jp in this program, not by the usual ja.
    QTest::newRow("jp") << "jp" << QStringLiteral("おすすめ製品");
}

// Both products pages head their list in the user's language, not in English.
void TestProducts2Report::headingInTheUsersLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, heading);
    // Created before the two reports and held until the end of the test, so both pages are built
    // while it exists.
    const TestSupport::CatalogueLanguage language(code);
    QVERIFY(language.isInstalled());
    Products2Report products2;
    productList({{{0, 3}, 2.5}}, products2);
    // Reuses the document that productList has just stored. An empty item list will do, since only
    // the heading and title are checked.
    TZReport products;
    products.setDataFile(m_loaded.back().get());
    products.setJsonContent(QStringLiteral("{\"items\": []}"));
    // The casts give both pointers the one type that the braced list needs.
    for (Report *report : {static_cast<Report *>(&products2), static_cast<Report *>(&products)}) {
        const QString content = report->content();
        QVERIFY2(content.contains(QStringLiteral("<h1>%1</h1>").arg(heading)), qPrintable(content));
        QVERIFY2(content.contains(QStringLiteral("<title>%1</title>").arg(heading)),
                 qPrintable(content));
        QVERIFY(!content.contains(QStringLiteral("Recommended products")));
    }
}

void TestProducts2Report::rowsStayWholeOnAPage_data()
{
    QTest::addColumn<QString>("code");
    for (const char *code : {"en", "de", "ar", "ko", "ru"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// Every sector of every finger outside the band: a list of several pages,
// many rows with two or three products. No page break parts a row: each
// page's first product stands beside its sector's name, and each row has
// all its products on the page of its name.
void TestProducts2Report::rowsStayWholeOnAPage()
{
    QFETCH(QString, code);
    Engine engine;
    const QList<LanguageItem *> languages = engine.languageItems();
    // The engine takes a language by index, so the index is looked up by locale. If the language
    // is not in the list nothing is chosen, and the comparison below fails.
    for (int i = 0; i < languages.size(); ++i)
        if (languages.at(i)->locale() == code)
            engine.setCurrentLangIndex(i);
    QCOMPARE(engine.currentLanguageLocale(), code);
    // Alternates the two sides of the band so that all 78 sectors get a row: an odd sum of finger
    // and sector gives 1.0 and the low table, an even one 9.0 and the high table. Finger 2, sector
    // 3 is 5, hence low. rowEnds repeats this rule and must change with it.
    ProductsReportEnergies energies;
    for (int finger = 0; finger < 10; ++finger)
        for (int i = 0; i < productsReportSectorCounts[finger]; ++i)
            energies.insert({finger, i}, (finger + i) % 2 ? 1.0 : 9.0);
    Products2Report report;
    productList(energies, report);
    const QString pdf = m_dir.filePath(QStringLiteral("rows-%1.pdf").arg(code));
    QVERIFY(report.saveToPDF(pdf, 150));
    // Keeps a copy for looking at when the variable names a folder. QFile::copy doesn't replace an
    // existing file, so an earlier copy stays.
    if (!qEnvironmentVariableIsEmpty("VELMORA_SHOT_DIR"))
        QFile::copy(pdf, qEnvironmentVariable("VELMORA_SHOT_DIR")
                                 + QStringLiteral("/products2-%1.pdf").arg(code));
    const QList<QStringList> pages = productsReportPageLines(pdf);
    // At least three pages, so there are breaks to check.
    QVERIFY(pages.size() > 2);
    // Finds the names that productsReportDocument makes up. One digit for each part is enough, as
    // fingers end at 9 and sectors at 8.
    static const QRegularExpression name(QStringLiteral("\\bS(\\d)-(\\d)\\b"));
    int rows = 0;
    for (int p = 0; p < pages.size(); ++p) {
        // Reset for each page, so a row that runs over a break isn't carried along: its remaining
        // links turn up under no name and fail the check below.
        int finger = -1;
        int sector = -1;
        int links = 0;
        // Closes the row being read, if there is one: counts it and tells whether it had as many
        // links as its table entry has products. It runs when the next name appears and again at
        // the foot of the page, so each row found is counted once.
        const auto rowEnds = [&]() {
            if (finger < 0)
                return true;
            ++rows;
            const Products2Report::ProductTable &table = (finger + sector) % 2
                                                                 ? report.lowEnergyProducts()
                                                                 : report.highEnergyProducts();
            return links == table.at(finger).at(sector).size();
        };
        for (const QString &line : pages.at(p)) {
            const QRegularExpressionMatch row = name.match(line);
            if (row.hasMatch()) {
                QVERIFY2(rowEnds(), qPrintable(QStringLiteral("S%1-%2 on page %3 has %4 products")
                                                       .arg(finger)
                                                       .arg(sector)
                                                       .arg(p + 1)
                                                       .arg(links)));
                finger = row.captured(1).toInt();
                sector = row.captured(2).toInt();
                links = 0;
            }
            // Counted after the row change, because the first product stands on the same line as
            // the name and belongs to the new row. Each printed address begins with the shop's
            // base, so counting the base counts the products.
            const int here = line.count(report.shopBaseUrl());
            QVERIFY2(here == 0 || finger >= 0,
                     qPrintable(QStringLiteral("page %1 opens with products under no name: %2")
                                        .arg(p + 1)
                                        .arg(line)));
            links += here;
        }
        QVERIFY2(rowEnds(), qPrintable(QStringLiteral("S%1-%2 at the foot of page %3 has %4 "
                                                      "products")
                                               .arg(finger)
                                               .arg(sector)
                                               .arg(p + 1)
                                               .arg(links)));
    }
    // A name lost from the PDF or printed twice would change this number even if the links on each
    // page agreed.
    QCOMPARE(rows, 78);
    // The language setting outlives this row, so the first language is chosen again at the end.
    engine.setCurrentLangIndex(0);
}

VELMORA_TEST_MAIN(TestProducts2Report)
#include "tst_products2report.moc"
