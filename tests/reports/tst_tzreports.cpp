/*
 * Builds the products, full and compare reports over generated data files and checks the HTML, the
 * report values and flags behind it, and the text of the printed PDF. A test gets a data file from
 * load(), hands its raw pointer to a report, sets the products if it needs them, and calls
 * content() before it reads the values with reportValue() and reportFlag(). The finished page is
 * kept until reset(), so later input shows only after that call. The data files and PDFs share one
 * temporary directory, and a counter keeps the data file names apart. View rights are granted
 * again before each test, and the configuration singleton lives from the first test to the last.
 */
#include "tests/support/cataloguelanguage.h"
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "app/texthelpers.h"
#include "interpretation/analysisparams.h"
#include "reports/tzcomparereport.h"
#include "reports/tzfullreport.h"
#include "reports/tzreport.h"
#include "tests/reports/energyreportfixture.h"

#include <QImage>
#include <QMetaProperty>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTranslator>

namespace {

// Gives standard output only. A program that can't be started and one that runs past a minute both
// yield a null string, so callers notice either through their checks for expected text, not
// through an error code.
QString tzReportsRun(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Handed to the main macro at the end instead of being called from a test, because application
// attributes belong before the application object is made. A fixed 96 DPI keeps font sizes in
// pixels independent of the screen.
void tzReportsAt96Dpi()
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
}

// The product list of a products report built over the report data.
QString tzReportsProductList(DataFile *file, const QString &json)
{
    TZReport report;
    report.setDataFile(file);
    report.setJsonContent(json);
    // The returned page is dropped; the call is made for its side effect of filling the report
    // values, which the next line reads.
    report.content();
    return report.reportValue(QStringLiteral("PRODUCTLIST")).toString();
}

// Gives the month as the reports print it. QDate counts months from 1 and monthName() is given an
// index from 0, so a day in March passes 2.
QString tzReportsCurrentMonth()
{
    const QDate today = QDate::currentDate();
    return QStringLiteral("%1 %2").arg(monthName(today.month() - 1)).arg(today.year());
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data fills
// the table for the slot of the same name, which then runs once for each row, with init() before
// every run.
class TestTzReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void identity();
    void properties_data();
    void properties();
    void productRows();
    void productTextsKeepTheirDirectionInArabic();
    void pictureSize_data();
    void pictureSize();
    void emptyList_data();
    void emptyList();
    void serviceTextsAreSafe_data();
    void serviceTextsAreSafe();
    void productsReportPdf();
    void fullReportProducts_data();
    void fullReportProducts();
    void fullReportValues();
    void fullReportPdf();
    void compareLists();
    void compareBiorhythmsOfLastDocument();
    void compareCreationTimeIsNow();

private:
    // The caller owns the returned file while the reports get only a raw pointer. Declare the file
    // before the report in a test, so that the report is destroyed first.
    std::unique_ptr<DataFile> load(const EnergyReportFixture::Options &options
                                   = EnergyReportFixture::Options());
    // Removed with its contents when the test object is destroyed, so no test has to delete its
    // data files or PDFs.
    QTemporaryDir m_dir;
    int m_files = 0;
};

void TestTzReports::initTestCase()
{
    // A failure in this slot makes Qt Test skip all the test functions, which is right here
    // because each data file is written below this directory.
    QVERIFY(m_dir.isValid());
    AppConfig::instance()->load(configFilePath());
    DebugLogger::instance()->init(QStringLiteral("logs"));
}

void TestTzReports::cleanupTestCase()
{
    AppConfig::release();
}

void TestTzReports::init()
{
    // Repeated before every test and every data row, so that no run depends on rights left by the
    // one before.
    EnergyReportFixture::grantViewRights(EnergyReportFixture::allRights());
}

std::unique_ptr<DataFile> TestTzReports::load(const EnergyReportFixture::Options &options)
{
    // The counter is raised before use, giving tz1.vdf, tz2.vdf and so on. Tests that load several
    // files therefore keep them side by side instead of overwriting one.
    return EnergyReportFixture::load(m_dir, QStringLiteral("tz%1.vdf").arg(++m_files), options);
}

void TestTzReports::identity()
{
    TZReport products;
    QCOMPARE(products.reportId(), QStringLiteral("tzparamsreport"));
    // templateText() is the raw page with its [%...%] marks still in place; only content()
    // replaces them. That is why the marks are expected here and forbidden in the built pages
    // further down.
    QVERIFY(products.templateText().contains("[%PRODUCTLIST%]"));
    QVERIFY(products.templateText().contains("<h1>[%PRODUCTSHEADING%]</h1>"));
    QVERIFY(products.jsonContent().isEmpty());

    TzFullReport full;
    QCOMPARE(full.reportId(), QStringLiteral("tzenergyfullreport"));
    QVERIFY(full.products().isEmpty());
    // The searched piece doubles as the failure message, so a broken template names the part it
    // lacks.
    for (const char *part :
         {"[%NAME%] [%CREATED%]", "aura.png", "[%AURADESCR%]", "params.png", "[%PARAMSHEIGHT%]",
          "chakras.png", "<!--ifdef[%BIORHYTMSEXISTS%]-->", "[%BRCURDATE%]", "biorhythms.png",
          "<!--ifdef[%PRODUCTSEXISTS%]-->", "[%PRODUCTLIST%]", ":/images/logo_small@2x.png",
          "<a href=\"[%SITEURL%]\">[%SITEURLNAME%]</a>"})
        QVERIFY2(full.templateText().contains(part), part);

    TzCompareReport compare;
    QCOMPARE(compare.reportId(), QStringLiteral("tzenergycomparereport"));
    for (const char *part : {"[%NAMES%] [%CREATED%]", "[%AURALIST%]", "[%CHAKRALIST%]",
                             "params.png", "<!--ifdef[%BIORHYTMSEXISTS%]-->", "biorhythms.png"})
        QVERIFY2(compare.templateText().contains(part), part);
    QVERIFY(!compare.templateText().contains("PRODUCT"));
    // The compare report has no single aura picture: its numbered ones, such as aura0.png, come in
    // through AURALIST. The quotes limit the search to the complete file name.
    QVERIFY(!compare.templateText().contains("\"aura.png\""));
}

void TestTzReports::properties_data()
{
    QTest::addColumn<QString>("className");
    QTest::newRow("products") << "TZReport";
    QTest::newRow("full") << "TzFullReport";
}

void TestTzReports::properties()
{
    QFETCH(QString, className);
    std::unique_ptr<Report> report;
    if (className == QLatin1String("TZReport"))
        report = std::make_unique<TZReport>();
    else
        report = std::make_unique<TzFullReport>();
    const QMetaObject *meta = report->metaObject();
    QCOMPARE(QString::fromLatin1(meta->className()), className);
    // The signal signature is derived from the property name, so "products" leads to
    // "productsChanged()". A new property under test must keep to that pattern.
    const char *name = className == QLatin1String("TZReport") ? "jsonContent" : "products";
    const QByteArray signal = QByteArray(name) + "Changed()";

    // One own property, one own signal, nothing else of its own.
    QCOMPARE(meta->propertyCount() - meta->propertyOffset(), 1);
    // The offset counts the inherited methods, so the difference is what the class itself declares
    // to the meta-object system: signals, slots and invokables together. A new slot in either
    // report would break this check.
    QCOMPARE(meta->methodCount() - meta->methodOffset(), 1);
    QCOMPARE(meta->method(meta->methodOffset()).methodSignature(), signal);
    const QMetaProperty property = meta->property(meta->propertyOffset());
    QCOMPARE(property.name(), name);
    QCOMPARE(property.type(), QVariant::String);
    QVERIFY(property.isReadable() && property.isWritable() && property.isDesignable()
            && property.isScriptable() && property.isStored() && property.hasNotifySignal());
    QVERIFY(!property.isConstant() && !property.isFinal() && !property.isUser());
    QCOMPARE(property.notifySignal().methodSignature(), signal);

    // The digit 2 is the prefix that the SIGNAL() macro adds. It is written by hand because the
    // name is known only at run time and the macro needs literal text.
    QSignalSpy spy(report.get(), QByteArray("2" + signal).constData());
    // setProperty() returns true only for a declared property; a misspelt name would create a
    // dynamic one and return false. Writing a null string over the initial empty value must not
    // count as a change.
    QVERIFY(report->setProperty(name, QString()));
    QCOMPARE(spy.count(), 0);
    QVERIFY(report->setProperty(name, QStringLiteral("one")));
    // Writing the same text a second time must stay silent, so the count below is 1 after two
    // writes.
    QVERIFY(report->setProperty(name, QStringLiteral("one")));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(report->property(name).toString(), QStringLiteral("one"));
    QVERIFY(report->setProperty(name, QStringLiteral("two")));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(report->property(name).toString(), QStringLiteral("two"));
}

void TestTzReports::productRows()
{
    auto file = load();
    QVERIFY(file);
    // The keys "extra" and "other" have no place in the expected output, so they must be ignored.
    // The second product has neither picture nor description, which covers both gaps in one list.
    const QString json = QString::fromUtf8(
            R"({"items":[{"image":{"url":"https://shop.example/a.png","width":300,"height":200},)"
            R"("title":"Calm tea","description":"<p>Herbs <b>for</b> sleep</p>",)"
            R"("url":"https://shop.example/tea/","extra":1},)"
            R"({"title":"Second","url":"http://shop.example/b/"}],"other":true})");
    TZReport report;
    report.setDataFile(file.get());
    report.setJsonContent(json);
    const QString content = report.content();
    // The 300 by 200 picture shrinks to 100 wide, and 200 * 100 / 300 = 66.67 is cut to 66. A
    // missing picture leaves an empty src at 100 by 100, while a missing description leaves out
    // its whole div.
    const QString expected = QString::fromUtf8(
            R"(<table cellspacing="0" cellpadding="3" border="0" width="100%">)"
            R"(<tr><td><img src="https://shop.example/a.png" width="100" height="66" /></td>)"
            R"(<td><h2>Calm tea</h2><div dir="ltr"><p>Herbs <b>for</b> sleep</p></div>)"
            R"(<p dir="ltr"><a href="https://shop.example/tea/">https://shop.example/tea/</a></p>)"
            R"(</td></tr><tr><td><img src="" width="100" height="100" /></td><td><h2>Second</h2>)"
            R"(<p dir="ltr"><a href="http://shop.example/b/">http://shop.example/b/</a></p>)"
            R"(</td></tr></table>)");
    QCOMPARE(report.reportValue(QStringLiteral("PRODUCTLIST")).toString(), expected);
    QVERIFY(content.contains(expected));
    QVERIFY(!content.contains("[%"));

    // A new text shows only after a reset.
    report.setJsonContent(QStringLiteral("[]"));
    QCOMPARE(report.content(), content);
    report.reset();
    // The text "[]" is valid JSON but not an object with an items array, so the rebuilt page falls
    // back to the empty notice.
    QVERIFY(report.content().contains("List empty"));
}

// In an Arabic report the service's English product text and the shop's
// address still read from left to right (their full stops and slashes stay
// at the end), and an Arabic text from the right.
void TestTzReports::productTextsKeepTheirDirectionInArabic()
{
    auto file = load();
    QVERIFY(file);
    // Must come before content(), so that the page is built in Arabic. The check after it makes an
    // absent catalogue fail at once, not as a puzzling direction further down.
    const TestSupport::CatalogueLanguage arabic(QStringLiteral("ar"));
    QVERIFY(arabic.isInstalled());
    const QString json = QString::fromUtf8(
            R"({"items":[{"title":"Calm tea","description":"<p>Herbs for sleep.</p>",)"
            R"("url":"https://shop.example/tea/"},)"
            R"({"title":"Second","description":"<p>شاي للنوم.</p>","url":"https://shop.example/b/"}]})");
    TZReport report;
    report.setDataFile(file.get());
    report.setJsonContent(json);
    QTextDocument document;
    // Parsing the page gives the direction each paragraph really ends up with, which a search for
    // dir attributes in the HTML would not show.
    document.setHtml(report.content());
    QMap<QString, Qt::LayoutDirection> directions;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        directions.insert(block.text().trimmed(), block.textDirection());
    // A paragraph that isn't found yields the Auto default, which equals neither expected
    // direction, so lost or altered text fails as well.
    QCOMPARE(directions.value(QStringLiteral("Herbs for sleep."), Qt::LayoutDirectionAuto),
             Qt::LeftToRight);
    QCOMPARE(directions.value(QStringLiteral("https://shop.example/tea/"), Qt::LayoutDirectionAuto),
             Qt::LeftToRight);
    QCOMPARE(directions.value(QString::fromUtf8("شاي للنوم."), Qt::LayoutDirectionAuto),
             Qt::RightToLeft);
}

// Each row is a fragment of the JSON picture object with the size attributes it must lead to. The
// longer side becomes 100 and the other follows in proportion, rounded down.
void TestTzReports::pictureSize_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("size");
    QTest::newRow("wide") << R"("width":300,"height":200)"
                          << R"(width="100" height="66")";
    // Here the height is the longer side: 50 * 100 / 200 = 25.
    QTest::newRow("tall") << R"("width":50,"height":200)"
                          << R"(width="25" height="100")";
    // Small pictures are enlarged by the same rule: 10 * 100 / 20 = 50 wide and 100 high.
    QTest::newRow("small grows") << R"("width":10,"height":20)"
                                 << R"(width="50" height="100")";
    QTest::newRow("square") << R"("width":640,"height":640)"
                            << R"(width="100" height="100")";
    // One unusable side discards both, so the valid height of 200 has no effect and the picture
    // gets the 100 by 100 default.
    QTest::newRow("no width") << R"("height":200)"
                              << R"(width="100" height="100")";
    // A number written as text isn't converted; it counts as missing.
    QTest::newRow("text size") << R"("width":"300","height":200)"
                               << R"(width="100" height="100")";
    // A fractional size isn't rounded either. It falls back to the default, not to 100 by 66.
    QTest::newRow("fraction") << R"("width":300.5,"height":200)"
                              << R"(width="100" height="100")";
}

void TestTzReports::pictureSize()
{
    QFETCH(QString, image);
    QFETCH(QString, size);
    auto file = load();
    QVERIFY(file);
    const QString list = tzReportsProductList(
            file.get(),
            QString::fromUtf8(R"({"items":[{"image":{"url":"https://x.example/p.png",%1},)"
                              R"("title":"T"}]})")
                    .arg(image));
    // The closing " />" is part of the searched text, so nothing may follow the size attributes in
    // the tag.
    const QString picture = QString::fromUtf8(R"(<img src="https://x.example/p.png" )") + size
                            + QStringLiteral(" />");
    QVERIFY2(list.contains(picture), qPrintable(list));
}

void TestTzReports::emptyList_data()
{
    QTest::addColumn<QString>("json");
    QTest::newRow("not json") << "products: none";
    QTest::newRow("empty text") << "";
    // The outermost value has to be an object. A bare array isn't listed even though it holds a
    // usable product.
    QTest::newRow("array") << R"([{"title":"A"}])";
    QTest::newRow("empty object") << "{}";
    // The value of items has to be an array; a single product object in its place isn't taken as a
    // list of one.
    QTest::newRow("items object") << R"({"items":{"title":"A"}})";
    QTest::newRow("items empty") << R"({"items":[]})";
    // Not JSON: Qt's parser alone would list the second "items".
    QTest::newRow("items twice") << R"({"items":[{"title":"A"}],"items":[{"title":"B"}]})";
}

void TestTzReports::emptyList()
{
    QFETCH(QString, json);
    auto file = load();
    QVERIFY(file);
    // Compared as a whole, not searched, so the notice must stand alone without a table around it.
    QCOMPARE(tzReportsProductList(file.get(), json), QStringLiteral("List empty"));
}

// Each row pairs one product object with a fragment that its table row must contain. Titles come
// out as plain text and links only as web addresses, unlike descriptions, whose markup is kept.
void TestTzReports::serviceTextsAreSafe_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("cell");
    QTest::newRow("title is text") << R"({"title":"Tea <script>x</script> & co"})"
                                   << R"(<h2>Tea &lt;script&gt;x&lt;/script&gt; &amp; co</h2>)";
    // Without an address the paragraph and the anchor remain, both empty. The rejected links below
    // must give exactly the same result.
    QTest::newRow("missing link") << R"({"title":"A"})"
                                  << R"(<p dir="ltr"><a href=""></a></p>)";
    // The raw string needs the delimiter x because the JSON itself contains a closing parenthesis
    // followed by a quote, which would end a plain raw string early.
    QTest::newRow("script link") << R"x({"url":"javascript:alert(1)"})x"
                                 << R"(<p dir="ltr"><a href=""></a></p>)";
    QTest::newRow("file link") << R"({"url":"file:///etc/passwd"})"
                               << R"(<p dir="ltr"><a href=""></a></p>)";
    // The JSON escape decodes to a real quote inside the address. The whole link is then dropped;
    // it is not kept with the quote escaped.
    QTest::newRow("quote in link") << R"({"url":"https://shop.example/a\"onclick=\"x"})"
                                   << R"(<p dir="ltr"><a href=""></a></p>)";
    // An ampersand is legal in an address, so the link stays, with the character escaped both in
    // the href and in the visible text.
    QTest::newRow("link with query")
            << R"({"url":"https://shop.example/p?a=1&b=2"})"
            << R"(<p dir="ltr"><a href="https://shop.example/p?a=1&amp;b=2">https://shop.example/p?a=1&amp;b=2</a></p>)";
    // A local path leaves src empty. The size 10 by 10 would scale to 100 by 100, the same as the
    // default, so this row says nothing about which of the two sizes applies.
    QTest::newRow("local picture")
            << R"({"image":{"url":"/home/anna/secret.png","width":10,"height":10}})"
            << R"(<img src="" width="100" height="100" />)";
}

void TestTzReports::serviceTextsAreSafe()
{
    QFETCH(QString, product);
    QFETCH(QString, cell);
    auto file = load();
    QVERIFY(file);
    const QString list
            = tzReportsProductList(file.get(), QString::fromUtf8(R"({"items":[%1]})").arg(product));
    QVERIFY2(list.contains(cell), qPrintable(list));
    // Checked for every row, although only the first one carries such a tag.
    QVERIFY(!list.contains("<script"));
}

void TestTzReports::productsReportPdf()
{
    auto file = load();
    QVERIFY(file);
    TZReport report;
    report.setDataFile(file.get());
    report.setJsonContent(QString::fromUtf8(
            R"({"items":[{"title":"Calm tea & honey","description":"<p>Herbs for the night</p>",)"
            R"("url":"https://shop.example/tea/"}]})"));
    const QString pdf = m_dir.filePath("tzproducts.pdf");
    QVERIFY(report.saveToPDF(pdf, 150));
    // The final "-" makes pdftotext write to standard output, which is what the helper returns. If
    // the tool isn't installed, the text is empty and the first expected part fails.
    const QString text = tzReportsRun("pdftotext", {"-layout", pdf, "-"});
    // The title is searched with a bare ampersand: it is escaped in the HTML and must be turned
    // back into one character when printed.
    for (const char *part : {"Recommended products", "Calm tea & honey", "Herbs for the night",
                             "https://shop.example/tea/"})
        QVERIFY2(text.contains(QString::fromUtf8(part)), part);
    QVERIFY(!text.contains("[%"));
}

// The report keeps the products page from its first "<table" through its last "</table>". Two
// tables therefore keep the paragraph between them, while the text before and after them goes.
void TestTzReports::fullReportProducts_data()
{
    QTest::addColumn<QString>("products");
    QTest::addColumn<QString>("list");
    QTest::newRow("page of two tables")
            << "<html><body><p>x</p><table><tr><td>A</td></tr></table><p>between</p>"
               "<table><tr><td>B</td></tr></table><p>after</p></body></html>"
            << "<table><tr><td>A</td></tr></table><p>between</p>"
               "<table><tr><td>B</td></tr></table>";
    // With no table to cut at, the text is taken over whole.
    QTest::newRow("no table") << "<p>only text</p>"
                              << "<p>only text</p>";
    // Without an end tag the cut runs from the start of the table to the end of the text.
    QTest::newRow("no end tag") << "<p>x</p><table><tr><td>A"
                                << "<table><tr><td>A";
    // Tags are matched by case, so the upper case table is dropped as leading text and "end" as
    // trailing text.
    QTest::newRow("upper case is not a tag") << "<TABLE><tr></TABLE><table>z</table>end"
                                             << "<table>z</table>";
}

void TestTzReports::fullReportProducts()
{
    QFETCH(QString, products);
    QFETCH(QString, list);
    auto file = load();
    QVERIFY(file);
    TzFullReport report;
    report.setDataFile(file.get());
    report.setProducts(products);
    const QString content = report.content();
    QVERIFY(report.reportFlag(QStringLiteral("PRODUCTSEXISTS")));
    QCOMPARE(report.reportValue(QStringLiteral("PRODUCTLIST")).toString(), list);
    QVERIFY(content.contains("Recommended products"));
    QVERIFY(content.contains(list));

    // The same file without products must lose the whole section, heading included. The value then
    // stays unset, hence the test for an invalid variant instead of an empty string.
    TzFullReport empty;
    empty.setDataFile(file.get());
    const QString withoutProducts = empty.content();
    QVERIFY(!empty.reportFlag(QStringLiteral("PRODUCTSEXISTS")));
    QVERIFY(!empty.reportValue(QStringLiteral("PRODUCTLIST")).isValid());
    QVERIFY(!withoutProducts.contains("Recommended products"));
    QVERIFY(!withoutProducts.contains("[%PRODUCTLIST%]"));
}

void TestTzReports::fullReportValues()
{
    EnergyReportFixture::Options options;
    // The page must show the name with these entities intact: neither turned into a real tag nor
    // escaped a second time.
    options.name = "Anna &lt;b&gt;";
    auto file = load(options);
    QVERIFY(file);
    TzFullReport report;
    report.setDataFile(file.get());
    const QString content = report.content();
    QVERIFY(content.contains("Anna &lt;b&gt; "
                             + file->created().toLocalTime().toString("yyyy-MM-dd hh:mm")));
    const AnalysisParams *analysis = file->analysisParams(false);
    QVERIFY(analysis && analysis->loaded());
    // The expected text comes from the same function with the file's own energy, so this ties the
    // value to the analysis and not to a fixed wording.
    QCOMPARE(report.reportValue(QStringLiteral("AURADESCR")).toString(),
             energyText(analysis->energy(), true, true));
    QVERIFY(report.reportFlag(QStringLiteral("BIORHYTMSEXISTS")));
    // The biorhythm heading carries today's month, not the month of the scan.
    QCOMPARE(report.reportValue(QStringLiteral("BRCURDATE")).toString(), tzReportsCurrentMonth());
    QVERIFY(content.contains(tzReportsCurrentMonth()));
    QVERIFY(content.contains("biorhythms.png"));
    const QString siteLink
            = QString::fromUtf8(R"(<a href="https://velmora.example/">velmora.example</a>)");
    QVERIFY(content.contains(siteLink));

    // A birthday that can't be read as a date switches off the whole biorhythm section. The month
    // value is then not set at all, and its mark must not be left in the page.
    options.birthday = "not a date";
    auto noBirthday = load(options);
    QVERIFY(noBirthday);
    TzFullReport without;
    without.setDataFile(noBirthday.get());
    const QString dropped = without.content();
    QVERIFY(!without.reportFlag(QStringLiteral("BIORHYTMSEXISTS")));
    QVERIFY(!without.reportValue(QStringLiteral("BRCURDATE")).isValid());
    QVERIFY(!dropped.contains("biorhythms.png"));
    QVERIFY(!dropped.contains("[%BRCURDATE%]"));
}

void TestTzReports::fullReportPdf()
{
    auto file = load();
    QVERIFY(file);
    TzFullReport report;
    report.setDataFile(file.get());
    report.setProducts(
            QStringLiteral("<html><body><table><tr><td>Calm tea</td></tr></table></body></html>"));
    report.setReportValue(QStringLiteral("PARAMSHEIGHT"), 300);
    // The template refers to its pictures by these names, so plain coloured images registered
    // under them stand in for the drawn ones.
    for (const char *name : {"aura.png", "params.png", "chakras.png", "biorhythms.png"}) {
        QImage image(540, 360, QImage::Format_RGB32);
        image.fill(Qt::cyan);
        report.addImage(QString::fromLatin1(name), image);
    }
    const QString pdf = m_dir.filePath("tzfull.pdf");
    QVERIFY(report.saveToPDF(pdf, 150));
    const QString text = tzReportsRun("pdftotext", {"-layout", pdf, "-"});
    for (const char *part :
         {"Anna", "Energy Field", "Energy Distribution", "Energy Centers", "Solar plexus",
          "Biorhythms", "Recommended products", "Calm tea", "velmora.example"})
        QVERIFY2(text.contains(QString::fromUtf8(part)), part);
    QVERIFY(!text.contains("[%"));
    // Every section after the title starts a page.
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    // pdftotext ends each page with a form feed, so the split above gives one entry per page and
    // drops the empty rest after the last one. The count is a lower bound because text may flow
    // onto further pages.
    QVERIFY2(pages.size() >= 6, qPrintable(QString::number(pages.size())));
    for (const char *heading : {"Energy Distribution", "Energy Centers", "Recommended products"}) {
        bool leads = false;
        // Trimming removes the blank lines and the indentation of the layout mode, so the heading
        // only has to be the first text on some page.
        for (const QString &page : pages)
            leads = leads || page.trimmed().startsWith(QString::fromUtf8(heading));
        QVERIFY2(leads, heading);
    }
}

void TestTzReports::compareLists()
{
    EnergyReportFixture::Options options;
    options.name = "Anna &lt;b&gt;";
    auto first = load(options);
    options.name = "Ben";
    auto second = load(options);
    options.name = "Cleo";
    auto third = load(options);
    QVERIFY(first && second && third);
    TzCompareReport report;
    // The order of this list sets the order of the names and the numbers of the pictures: the
    // first document gets aura0.png and chakras0.png.
    report.setDataFileList({first.get(), second.get(), third.get()});
    const QString content = report.content();

    const QString open = QString::fromUtf8(
            R"(<table cellspacing="0" cellpadding="0" border="0" width="540"><tr>)");
    auto aura = [](int i) {
        return QString::fromUtf8(R"(<td><p align="center"><img src="aura%1.png" width="180" )"
                                 R"(height="360" border="0" /></p></td>)")
                .arg(i);
    };
    auto chakras = [](int i) {
        return QString::fromUtf8(R"(<td><p align="center"><img src="chakras%1.png" width="240" )"
                                 R"(height="160" border="0" /></p></td>)")
                .arg(i);
    };
    // Pictures go two to a row, and each row is a table of its own. Three documents give 0 and 1,
    // then 2 alone, with no empty cell to fill the second row.
    QCOMPARE(report.reportValue(QStringLiteral("AURALIST")).toString(),
             open + aura(0) + aura(1) + "</tr></table>" + open + aura(2) + "</tr></table>");
    QCOMPARE(report.reportValue(QStringLiteral("CHAKRALIST")).toString(),
             open + chakras(0) + chakras(1) + "</tr></table>" + open + chakras(2)
                     + "</tr></table>");
    // The time of the first file is expected for all three names, so this relies on the fixture
    // giving its files the same creation time.
    const QString time = first->created().toLocalTime().toString("yyyy-MM-dd hh:mm:ss");
    QCOMPARE(report.reportValue(QStringLiteral("NAMES")).toString(),
             "Anna &lt;b&gt; " + time + "<br />Ben " + time + "<br />Cleo " + time);
    QVERIFY(content.contains("Anna &lt;b&gt; " + time + "<br />Ben"));
    QVERIFY(content.contains("aura2.png"));
    QVERIFY(!content.contains("[%AURALIST%]"));
    QVERIFY(!content.contains("[%CHAKRALIST%]"));
}

void TestTzReports::compareBiorhythmsOfLastDocument()
{
    EnergyReportFixture::Options options;
    auto withBirthday = load(options);
    options.birthday = "not a date";
    auto without = load(options);
    QVERIFY(withBirthday && without);

    // The last document alone decides. The first one has a usable birthday here, yet the section
    // is dropped; the reversed list below brings it back.
    TzCompareReport dropped;
    dropped.setDataFileList({withBirthday.get(), without.get()});
    QVERIFY(!dropped.content().contains("biorhythms.png"));
    QVERIFY(!dropped.reportFlag(QStringLiteral("BIORHYTMSEXISTS")));

    TzCompareReport kept;
    kept.setDataFileList({without.get(), withBirthday.get()});
    const QString content = kept.content();
    QVERIFY(content.contains("biorhythms.png"));
    QVERIFY(content.contains(tzReportsCurrentMonth()));

    // A current document without a list gives empty lists, no biorhythms.
    TzCompareReport alone;
    alone.setDataFile(withBirthday.get());
    const QString aloneContent = alone.content();
    QVERIFY(alone.reportValue(QStringLiteral("AURALIST")).toString().isEmpty());
    QVERIFY(!aloneContent.contains("biorhythms.png"));
}

void TestTzReports::compareCreationTimeIsNow()
{
    auto file = load();
    QVERIFY(file);
    const QDateTime before = QDateTime::currentDateTime();
    TzCompareReport report;
    report.setDataFileList({file.get()});
    const QString scanTime = file->created().toLocalTime().toString("yyyy-MM-dd hh:mm:ss");
    report.content();
    const QDateTime first = QDateTime::fromString(
            report.reportValue(QStringLiteral("CREATED")).toString(), "yyyy-MM-dd hh:mm:ss");
    QVERIFY(first.isValid());
    // CREATED is printed in whole seconds. A page built at 12:00:00.700 reads back as 12:00:00,
    // earlier than the start time taken with milliseconds, so one second of slack is allowed.
    QVERIFY(first >= before.addSecs(-1) && first <= QDateTime::currentDateTime());
    QVERIFY(report.reportValue(QStringLiteral("CREATED")).toString() != scanTime);
    // Without the reset the second call would return the kept page with the old time.
    report.reset();
    report.content();
    const QDateTime second = QDateTime::fromString(
            report.reportValue(QStringLiteral("CREATED")).toString(), "yyyy-MM-dd hh:mm:ss");
    // Both builds may fall within the same second, so equal times must pass.
    QVERIFY(second >= first);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated moc
// code has to be included after it.
VELMORA_TEST_MAIN_PREPARED(TestTzReports, tzReportsAt96Dpi)
#include "tst_tzreports.moc"
