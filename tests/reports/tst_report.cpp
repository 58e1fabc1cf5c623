/*
 * Checks the Report base class from template to output: filling placeholders, dropping conditional
 * blocks, arranging modules, caching the finished content, and writing it as PDF or page images.
 * TemplateReport lets a test supply its own template and counts how often the values hook runs.
 * Before each test init() makes a new document with known user data, which the tests hand to their
 * reports by pointer. The last tests cover what the class publishes through the meta-object and
 * the functions that colour table cells; one of those works with a scale shared between calls.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/drawhelpers.h"
#include "app/filehelpers.h"
#include "app/texthelpers.h"
#include "document/datafile.h"
#include "reports/report.h"
#include "reports/reportcellformats.h"

#include <QMetaMethod>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// A report over a template given by the test, counting its values hook.
class TemplateReport : public Report
{
public:
    explicit TemplateReport(const QString &text)
    {
        setReportId(QStringLiteral("testreport"));
        setTemplateText(text);
    }
    // Rises by one for each run of the hook, which shows whether content() built the page anew or
    // returned the stored one.
    int hookRuns = 0;

protected:
    // The base class runs first, because it provides the document's values, such as NAME and
    // CREATED.
    void fillValues() override
    {
        Report::fillValues();
        ++hookRuns;
    }
};

// The dash makes the tool write to standard output. A tool that fails to start or takes over a
// minute gives an empty string, so the caller's search for a text fails.
QString popplerText(const char *tool, const QString &pdf)
{
    QProcess process;
    process.start(QString::fromLatin1(tool), {pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Separate from popplerText because pdfinfo prints to standard output anyway and takes no output
// argument.
QString pdfInfo(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    if (!process.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Has to run before the application object exists, so it is handed to the main macro instead of
// being called from a slot.
void reportAt96Dpi()
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void placeholders();
    void invalidValueLeavesThePlaceholder();
    void valuesExpandInTheOrderFirstSet();
    void conditionalBlocks_data();
    void conditionalBlocks();
    void modules_data();
    void modules();
    void contentIsBuiltOnce();
    void withoutDocumentTheHookDoesNotRun();
    void documentValuesArePlainText();
    void documentList();
    void images();
    void pdf();
    void pdfFileThatCannotBeWritten();
    void pageImages();
    void publishedInterface();
    void cellFormats_data();
    void cellFormats();
    void paramsOrgansSwitchesScale();

private:
    QTemporaryDir m_dir;
    // Replaced before each test. The reports are local to the test functions, so none is left
    // holding the old pointer.
    std::unique_ptr<DataFile> m_file;
};

void TestReport::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Confirms that the 96 dpi setting took hold. A failure here makes Qt Test skip the remaining
    // tests.
    QCOMPARE(screenDpi(false), 96);
    AppConfig::instance()->load(configFilePath());
    DebugLogger::instance()->init(QStringLiteral("logs"));
}

void TestReport::cleanupTestCase()
{
    AppConfig::release();
}

// Qt Test calls this before each test function and each data row, so a test may change the
// document without affecting the next. The date and time have single digits on purpose, to show
// that the output pads them with zeros.
void TestReport::init()
{
    m_file.reset(new DataFile);
    m_file->setUserName(QStringLiteral("Anna Berg"));
    m_file->setUserBirthday(QDate(1980, 5, 17));
    m_file->setCreated(QDateTime(QDate(2024, 3, 9), QTime(8, 7, 6), Qt::LocalTime));
}

// A key may occur more than once and is case sensitive, so [%name%] stays. A key without a value
// stays visible in the page instead of turning into an empty string.
void TestReport::placeholders()
{
    TemplateReport report(QStringLiteral("<p>[%NAME%] and [%NAME%], not [%name%]; [%CREATED%] "
                                         "[%CREATEDDATE%] [%BIRTHDAY%] [%UNSET%]</p>"));
    report.setDataFile(m_file.get());
    QCOMPARE(report.content(),
             QStringLiteral("<p>Anna Berg and Anna Berg, not [%name%]; 2024-03-09 08:07:06 "
                            "2024-03-09 1980-05-17 [%UNSET%]</p>"));
}

// Works without a document: values set by hand are still filled in. Setting an invalid QVariant
// over C takes back the x, and the placeholder remains.
void TestReport::invalidValueLeavesThePlaceholder()
{
    TemplateReport report(QStringLiteral("[%A%] [%B%] [%C%]"));
    report.setReportValue(QStringLiteral("A"), 1.5);
    report.setReportValue(QStringLiteral("B"), true);
    report.setReportValue(QStringLiteral("C"), QStringLiteral("x"));
    report.setReportValue(QStringLiteral("C"), QVariant());
    QCOMPARE(report.content(), QStringLiteral("1.5 true [%C%]"));
    QVERIFY(!report.reportValue(QStringLiteral("C")).isValid());
}

void TestReport::valuesExpandInTheOrderFirstSet()
{
    // OUTER holds the key of INNER, which is set after it: expanded too. The
    // other way round it would stay.
    TemplateReport report(QStringLiteral("[%OUTER%]"));
    report.setReportValue(QStringLiteral("OUTER"), QStringLiteral("<[%INNER%]>"));
    report.setReportValue(QStringLiteral("INNER"), QStringLiteral("in"));
    QCOMPARE(report.content(), QStringLiteral("<in>"));

    // The keys are gone through once. INNER is looked for while the text is still [%OUTER%], and
    // OUTER then brings in an [%INNER%] that no later step expands.
    TemplateReport reversed(QStringLiteral("[%OUTER%]"));
    reversed.setReportValue(QStringLiteral("INNER"), QStringLiteral("in"));
    reversed.setReportValue(QStringLiteral("OUTER"), QStringLiteral("<[%INNER%]>"));
    QCOMPARE(reversed.content(), QStringLiteral("<[%INNER%]>"));
}

void TestReport::conditionalBlocks_data()
{
    QTest::addColumn<int>("flag"); // 0 false, 1 true, -1 never set
    QTest::addColumn<QString>("expected");
    // The whole block goes, markers included, and leaves the blanks on either side, hence two
    // between the letters. The second block ends in EndIf, which shows that the case of the
    // closing marker doesn't matter.
    QTest::newRow("false") << 0 << "a  b  c";
    // For a true flag the placeholder becomes 1 and the markers stay. They are HTML comments, so
    // they don't show on the page.
    QTest::newRow("true") << 1 << "a <!--ifdef1-->x<!--endif--> b <!--ifdef1-->Y<!--EndIf--> c";
    QTest::newRow("never set")
            << -1 << "a <!--ifdef[%F%]-->x<!--endif--> b <!--ifdef[%F%]-->Y<!--EndIf--> c";
}

// With -1 the flag is never set. It then reads as false, but unlike a false flag it leaves the
// block and its placeholder untouched.
void TestReport::conditionalBlocks()
{
    QFETCH(int, flag);
    QFETCH(QString, expected);
    TemplateReport report(
            QStringLiteral("a <!--ifdef[%F%]-->x<!--endif--> b <!--ifdef[%F%]-->Y<!--EndIf--> c"));
    if (flag >= 0)
        report.setReportFlag(QStringLiteral("F"), flag == 1);
    QCOMPARE(report.content(), expected);
    QCOMPARE(report.reportFlag(QStringLiteral("F")), flag == 1);
}

void TestReport::modules_data()
{
    QTest::addColumn<bool>("choose");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("expected");
    // Module b is closed by a marker named x, so the end of a module is found by the form of its
    // marker and not by its id.
    const QString region
            = QStringLiteral("head<!--modules--><!--module_a-->A [%V%]<!--module_a_end-->"
                             "<!--module_b-->B<!--module_x_end--><!--modulesend-->tail");
    // The modules come out in the order chosen, not that of the template. The opening marker of
    // the region is dropped and the closing one kept, and the placeholder inside a moved module is
    // still filled.
    QTest::newRow("b then a") << true << QStringList{"b", "a"} << region
                              << "head<!--module_b-->B<!--module_x_end-->"
                                 "<!--module_a-->A v<!--module_a_end--><!--modulesend-->tail";
    // An id given twice repeats its module, and an id the template lacks is passed over.
    QTest::newRow("twice, and one missing")
            << true << QStringList{"a", "gone", "a"} << region
            << "head<!--module_a-->A v<!--module_a_end--><!--module_a-->A v"
               "<!--module_a_end--><!--modulesend-->tail";
    QTest::newRow("only missing modules")
            << true << QStringList{"gone"} << region << "head<!--modulesend-->tail";
    // An empty list doesn't mean no modules: the region stays as it is, just as if setModules had
    // not been called. To empty it, a caller has to name ids that don't occur, as in the row
    // above.
    QTest::newRow("an empty choice")
            << true << QStringList() << region << QString(region).replace("[%V%]", "v");
    QTest::newRow("never chosen") << false << QStringList() << region
                                  << QString(region).replace("[%V%]", "v");
    const QString open = QStringLiteral("h<!--modules--><!--module_a-->A<!--module_a_end-->t");
    // Without the closing marker the region has no end, so the template stays unchanged although a
    // module was chosen.
    QTest::newRow("no end marker") << true << QStringList{"a"} << open << open;
}

void TestReport::modules()
{
    QFETCH(bool, choose);
    QFETCH(QStringList, ids);
    QFETCH(QString, body);
    QFETCH(QString, expected);
    TemplateReport report(body);
    report.setReportValue(QStringLiteral("V"), QStringLiteral("v"));
    if (choose)
        report.setModules(ids);
    QCOMPARE(report.content(), expected);
    // hasModule answers from the chosen ids and not from the template, so it is true for the id
    // gone as well. It is case sensitive, as A is not found where a was chosen.
    for (const QString &id : ids)
        QVERIFY(report.hasModule(id));
    QVERIFY(!report.hasModule(QStringLiteral("A")));
}

// The finished text is stored by the first content() call. X set afterwards has no effect until
// reset() discards it. Setting a document discards it too, even the same one again, which brings
// the hook to its third run. A caller that changes values later therefore has to reset the report.
void TestReport::contentIsBuiltOnce()
{
    TemplateReport report(QStringLiteral("[%NAME%] [%X%]"));
    report.setDataFile(m_file.get());
    QCOMPARE(report.content(), QStringLiteral("Anna Berg [%X%]"));
    report.setReportValue(QStringLiteral("X"), 7);
    QCOMPARE(report.content(), QStringLiteral("Anna Berg [%X%]"));
    QCOMPARE(report.hookRuns, 1);
    report.reset();
    QCOMPARE(report.content(), QStringLiteral("Anna Berg 7"));
    QCOMPARE(report.hookRuns, 2);
    report.setDataFile(m_file.get());
    report.content();
    QCOMPARE(report.hookRuns, 3);
}

// With an empty list there is no document to read from, so the hook is skipped and its keys stay
// in the text.
void TestReport::withoutDocumentTheHookDoesNotRun()
{
    TemplateReport report(QStringLiteral("[%NAME%] [%CREATED%]"));
    report.setDataFileList(DataFileList());
    QCOMPARE(report.content(), QStringLiteral("[%NAME%] [%CREATED%]"));
    QCOMPARE(report.hookRuns, 0);
}

// A user name could look like markup, so angle brackets, ampersands and quotes are escaped before
// it enters the HTML.
void TestReport::documentValuesArePlainText()
{
    m_file->setUserName(QStringLiteral("<b>Ann & \"Bo\"</b>"));
    TemplateReport report(QStringLiteral("<p>[%NAME%]</p>"));
    report.setDataFile(m_file.get());
    QCOMPARE(report.content(),
             QStringLiteral("<p>&lt;b&gt;Ann &amp; &quot;Bo&quot;&lt;/b&gt;</p>"));
}

void TestReport::documentList()
{
    // Declared before the report, so it is destroyed after it.
    DataFile second;
    second.setUserName(QStringLiteral("Bo"));
    TemplateReport report(QStringLiteral("[%NAME%]"));
    QSignalSpy fileChanged(&report, &Report::dataFileChanged);
    QSignalSpy listChanged(&report, &Report::dataFileListChanged);
    // The first entry becomes the current document. One call announces both changes, each exactly
    // once.
    report.setDataFileList({&second, m_file.get()});
    QCOMPARE(report.dataFile(), &second);
    QCOMPARE(report.dataFileList().size(), 2);
    QCOMPARE(fileChanged.count(), 1);
    QCOMPARE(listChanged.count(), 1);
    QCOMPARE(report.content(), QStringLiteral("Bo"));
    // Through the meta-object as well.
    QCOMPARE(report.property("dataFile").value<DataFile *>(), &second);
}

void TestReport::images()
{
    // The braces are needed: with round brackets this line would declare a function.
    TemplateReport report{QString()};
    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    report.addImage(QStringLiteral("a.png"), red);
    report.addPixmap(QStringLiteral("b.png"), QPixmap(2, 2));
    // Images are stored by URL, so this one replaces the earlier a.png. Four additions therefore
    // leave three entries, and the size 1 x 1 shows that the later image won.
    report.addImageResources({{QUrl(QStringLiteral("a.png")), QImage(1, 1, QImage::Format_RGB32)}});
    // The file doesn't exist. The name is entered all the same, with a null image, so a caller
    // can't take a present key as proof that loading worked.
    report.addImageFromFile(QStringLiteral("c.png"), m_dir.filePath(QStringLiteral("none.png")));
    QCOMPARE(report.imageResources().size(), 3);
    QCOMPARE(report.imageResources().value(QUrl("a.png")).value<QImage>().size(), QSize(1, 1));
    QVERIFY(report.imageResources().value(QUrl("c.png")).value<QImage>().isNull());
}

// The name contains angle brackets to follow it along both ways: the title in the PDF's properties
// is plain text, while on the page it passes through HTML. Both must show the brackets, not escape
// codes or a swallowed tag.
void TestReport::pdf()
{
    // Two pages: the second begins at a page break.
    m_file->setUserName(QStringLiteral("Anna <Berg>"));
    TemplateReport report(QStringLiteral(
            "<h1>Report of [%NAME%]</h1><p style=\"page-break-after: always\">first</p>"
            "<p>second page</p><img src=\"dot.png\" width=\"36\" height=\"36\"/>"));
    QImage dot(50, 50, QImage::Format_RGB32);
    dot.fill(Qt::blue);
    report.addImage(QStringLiteral("dot.png"), dot);
    report.setDataFile(m_file.get());
    const QString path = m_dir.filePath(QStringLiteral("report.pdf"));
    QVERIFY(report.saveToPDF(path, 150));
    const QString info = pdfInfo(path);
    QVERIFY2(info.contains(QRegularExpression("Title:\\s+Anna <Berg> - 2024-03-09 08:07:06")),
             qPrintable(info));
    QVERIFY(info.contains(QRegularExpression("Creator:\\s+Velmora Ostrela")));
    QVERIFY(info.contains(QRegularExpression("Pages:\\s+2")));
    const QString text = popplerText("pdftotext", path);
    QVERIFY2(text.contains(QStringLiteral("Report of Anna <Berg>")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("second page")));
}

// The folders in the path don't exist, so the file can't be opened. The caller learns this from
// the return value, and the log names the path.
void TestReport::pdfFileThatCannotBeWritten()
{
    TemplateReport report(QStringLiteral("<p>x</p>"));
    report.setDataFile(m_file.get());
    const QString path = m_dir.filePath(QStringLiteral("no/such/folder/report.pdf"));
    QVERIFY(!report.saveToPDF(path, 96));
    QVERIFY(TestSupport::logText().contains(QStringLiteral("Cannot write the report to ") + path));
}

void TestReport::pageImages()
{
    TemplateReport report(
            QStringLiteral("<p style=\"page-break-after: always\">one</p><p>two</p>"));
    report.setDataFile(m_file.get());
    const QVariantList pages = report.saveToImages(96);
    QCOMPARE(pages.size(), 2);
    const QImage first = pages.first().value<QImage>();
    QCOMPARE(pages.last().value<QImage>().size(), first.size());
    // An A4 page at 96 dots per inch, white where nothing is drawn.
    QVERIFY(qAbs(first.width() - 794) <= 1);
    QVERIFY(qAbs(first.height() - 1123) <= 1);
    // Three pixels above the lower edge, far from the single word on the page.
    QCOMPARE(first.pixelColor(first.width() / 2, first.height() - 3), QColor(Qt::white));
}

// Pins down what can be called by name, in the order moc lists it. The offsets leave out what is
// inherited from QObject. Adding, renaming or moving a published method in Report means changing
// this list as well.
void TestReport::publishedInterface()
{
    const QMetaObject &meta = Report::staticMetaObject;
    QStringList methods;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        methods << QString::fromLatin1(meta.method(i).methodSignature());
    QCOMPARE(methods,
             (QStringList{"dataFileChanged()", "dataFileListChanged()", "addImage(QString,QImage)",
                          "addPixmap(QString,QPixmap)", "addImageResources(QMap<QUrl,QVariant>)",
                          "addImageFromFile(QString,QString)", "reportValue(QString)",
                          "setReportValue(QString,QVariant)", "reportFlag(QString)",
                          "setReportFlag(QString,bool)", "content()", "saveToPDF(int)",
                          "saveToPDF(QString,int)", "saveToImages(int)", "reset()"}));
    QCOMPARE(meta.propertyCount() - meta.propertyOffset(), 2);
    QCOMPARE(QString::fromLatin1(meta.property(meta.propertyOffset()).name()),
             QStringLiteral("dataFile"));
    QCOMPARE(QString::fromLatin1(meta.property(meta.propertyOffset() + 1).name()),
             QStringLiteral("dataFileList"));
}

void TestReport::cellFormats_data()
{
    QTest::addColumn<int>("format"); // 0 organs, 1 energy column
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<QVariant>("result");
    // The formatters add the unit to an energy heading, after a comma and no blank, so the result
    // differs from the value passed in.
    const QString energyHeading
            = QCoreApplication::translate("common", "Energy") + "," + energyUnitText(true);
    // The attribute starts with a blank because it is meant to follow directly after a tag name.
    const auto colour = [](const QColor &c) { return " bgcolor=\"" + c.name() + "\""; };
    QTest::newRow("organs, energy column")
            << 0 << 3 << 2 << QVariant(5.0) << colour(fingerEnergyColor(5.0)) << QVariant(5.0);
    // Here the percentage is a string. It is read as a number to find the colour, but the value
    // itself stays the string.
    QTest::newRow("organs, percent column")
            << 0 << 3 << 3 << QVariant("75") << colour(percentLevelColor(75)) << QVariant("75");
    QTest::newRow("organs, energy heading")
            << 0 << 0 << 2 << QVariant(QCoreApplication::translate("common", "Energy")) << ""
            << QVariant(energyHeading);
    QTest::newRow("organs, other text")
            << 0 << 0 << 1 << QVariant("Heart") << "" << QVariant("Heart");
    QTest::newRow("energy column, heading") << 1 << 0 << 1 << QVariant("Energy") << ""
                                            << QVariant("Energy," + energyUnitText(true));
    QTest::newRow("energy column, energy")
            << 1 << 2 << 1 << QVariant(1.5) << colour(fingerEnergyColor(1.5)) << QVariant(1.5);
    QTest::newRow("energy column, percent")
            << 1 << 2 << 2 << QVariant(50) << colour(percentLevelColor(50)) << QVariant(50);
    // Column 0 holds names, so even a number there gets no colour.
    QTest::newRow("energy column, names") << 1 << 2 << 0 << QVariant(7) << "" << QVariant(7);
}

void TestReport::cellFormats()
{
    QFETCH(int, format);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(QString, attributes);
    QFETCH(QVariant, result);
    // Both arguments are passed by pointer and may be changed: the formatter writes attributes
    // into the first and can replace the second, as it does with energy headings. That is why both
    // are compared.
    QString seen;
    if (format == 0)
        organsCellFormat(row, column, &seen, &value);
    else
        energyColumnCellFormat(row, column, &seen, &value);
    QCOMPARE(seen, attributes);
    QCOMPARE(value, result);
}

// The scale is shared state that outlasts a call, so the result depends on the order of the cells.
// The test sets it to energy at the start; a cell of blanks then switches it to percent, and the
// same 5.0 gets a different colour function before and after. Cells have to be formatted from top
// to bottom.
void TestReport::paramsOrgansSwitchesScale()
{
    // Energies first, the empty row, then balances in percent.
    setOrgansEnergyScale(true);
    QString attributes;
    QVariant value(5.0);
    paramsOrgansCellFormat(1, 2, &attributes, &value);
    QCOMPARE(attributes, " bgcolor=\"" + fingerEnergyColor(5.0).name() + "\"");
    QVariant heading(QStringLiteral("Name"));
    // Emptied so that the next check speaks for the heading alone, which is text and gets no
    // colour.
    attributes.clear();
    paramsOrgansCellFormat(0, 2, &attributes, &heading);
    QVERIFY(attributes.isEmpty());
    QVariant gap(QStringLiteral("  "));
    paramsOrgansCellFormat(5, 2, &attributes, &gap);
    QVERIFY(!organsEnergyScale());
    value = 5.0;
    paramsOrgansCellFormat(6, 2, &attributes, &value);
    QCOMPARE(attributes, " bgcolor=\"" + percentLevelColor(5.0).name() + "\"");
}

// Passes the function that fixes the resolution, which initTestCase then verifies.
VELMORA_TEST_MAIN_PREPARED(TestReport, reportAt96Dpi)
#include "tst_report.moc"
