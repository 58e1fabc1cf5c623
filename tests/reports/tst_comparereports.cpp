/*
 * Builds small scan documents as text, loads them and checks what the comparing reports make of
 * several of them at once: the neuro text, the energy comparison and the parameter tables. The
 * usual path is fixture text, edited by byte replacement, then a file in the temporary directory,
 * a DataFile loaded from it, a list of borrowed pointers given to the report, content(), and then
 * reportValue() for the single values filled on the way. The account's view rights are shared
 * state that decides which modules and sections appear, so init() grants the full set again before
 * a test narrows it. The PDF tests go one step further and read the saved file back with command
 * line tools.
 */
#include "tests/support/cataloguelanguage.h"
#include "tests/support/testmain.h"
#include "tests/support/toolrun.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "cloud/userdata.h"
#include "display/colorbyindex.h"
#include "reports/energycomparereport.h"
#include "reports/energyfullreport.h"
#include "reports/neuroreport.h"
#include "reports/paramsreport.h"
#include "tests/app/testengine.h"
#include "tests/reports/energyreportfixture.h"

#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <array>
#include <memory>
#include <vector>

namespace {

// The chakras and the load values of one document of a series.
struct CompareReportsSeries
{
    // The defaults describe a scan with nothing to report: 5 lies above the 3.5 below which the
    // tired text appears, an alignment of 100 is a misalignment of 0, and an asymmetry of 0 is on
    // neither side. A test therefore changes just the entry it is about.
    std::array<double, 7> value{{5, 5, 5, 5, 5, 5, 5}};
    std::array<double, 7> align{{100, 100, 100, 100, 100, 100, 100}};
    std::array<double, 7> asymmetry{{0, 0, 0, 0, 0, 0, 0}};
    // The tests leave both counts at 1 and vary the two dominations, so a difference in the
    // neurodynamic text comes from the dominations alone.
    int leftCount = 1;
    double leftDomination = 1.0;
    int rightCount = 1;
    double rightDomination = 1.0;
};

// A full-scan document of the fixture with the series' chakras and loads.
QByteArray compareReportsNeuroText(const CompareReportsSeries &series)
{
    using VdfTestFiles::item;
    // The fixture supplies a complete document; the chakras and the two loads are then exchanged
    // in its text, and the rest stays as the fixture wrote it.
    QByteArray text = EnergyReportFixture::documentText(EnergyReportFixture::Options());
    QByteArray chakras;
    for (int i = 0; i < 7; ++i) {
        const QByteArray n = QByteArray::number(i);
        const size_t k = size_t(i);
        // 17 significant digits bring a double back unchanged after reading. The band tests need
        // that: a misalignment of 30.99 or a value of 3.49 sits right beside a border and must not
        // be rounded across it by the file.
        chakras += item("Value" + n, QByteArray::number(series.value[k], 'g', 17))
                   + item("Align" + n, QByteArray::number(series.align[k], 'g', 17))
                   + item("Asymmetry" + n, QByteArray::number(series.asymmetry[k], 'g', 17));
    }
    // The start is moved past the opening tags, so the replacement swaps what lies between the
    // tags and keeps the tags themselves. The offsets are used as they come, so the fixture's text
    // has to contain both markers in exactly this form.
    const int start = text.indexOf("<chakras><common>") + int(qstrlen("<chakras><common>"));
    const int end = text.indexOf("</common></chakras>");
    text.replace(start, end - start, chakras);
    // The replacement finds the item only while the fixture writes the domination as "1"; with
    // another number there it would change nothing and the series' load would be lost. The organ
    // count goes in beside the domination in the same step.
    text.replace(
            item("LeftBalanceEnergyDomination", "1"),
            item("LeftBalanceEnergyDomination", QByteArray::number(series.leftDomination, 'g', 17))
                    + item("LeftDisbalanceOrgansCount", series.leftCount));
    text.replace(item("RightBalanceEnergyDomination", "1"),
                 item("RightBalanceEnergyDomination",
                      QByteArray::number(series.rightDomination, 'g', 17))
                         + item("RightDisbalanceOrgansCount", series.rightCount));
    // Every load item and chakra is now the series' own, so two calls with equal series give equal
    // text.
    return text;
}

using CompareReportsDocuments = std::vector<std::unique_ptr<DataFile>>;

// The list borrows the pointers and the vector keeps ownership. The vector must therefore outlive
// the report's use of the list, which is why the tests declare the documents before the report.
DataFileList compareReportsList(const CompareReportsDocuments &documents)
{
    DataFileList list;
    for (const auto &document : documents)
        list.append(document.get());
    return list;
}

// One document is written and loaded for each entry, in the order of the list, and that order
// matters because the report compares the scans as a sequence. The result is the report's whole
// text, which is empty for fewer than three documents.
QString compareReportsNeuro(const QTemporaryDir &dir, const QList<CompareReportsSeries> &series)
{
    // Declared before the report, so it is destroyed after it and the borrowed pointers stay valid
    // for the report's whole life.
    CompareReportsDocuments documents;
    for (int i = 0; i < series.size(); ++i) {
        const QString path = VdfTestFiles::write(dir, QStringLiteral("n%1.vdf").arg(i),
                                                 compareReportsNeuroText(series.at(i)));
        documents.push_back(std::make_unique<DataFile>());
        // A file that does not load ends in this plain text instead of a crash. It matches none of
        // the sentences the tests look for, and it shows up in their failure message.
        if (!documents.back()->load(path))
            return QStringLiteral("not loaded");
    }
    NeuroReport report;
    report.setDataFileList(compareReportsList(documents));
    return report.content();
}

// Three documents whose chakra 0 has these misalignments (positive
// asymmetry), all others aligned.
QList<CompareReportsSeries> compareReportsMisaligned(const QList<double> &misalignments)
{
    // One document comes out per entry, and align[0] is the only member that leaves its default;
    // the asymmetry stays 0. A misalignment is the distance from 100, so the list 0, 31, 0 gives
    // alignments of 100, 69 and 100.
    QList<CompareReportsSeries> series;
    for (double x : misalignments) {
        CompareReportsSeries one;
        one.align[0] = 100.0 - x;
        series.append(one);
    }
    return series;
}

} // namespace

// Qt Test runs the private slots in their declared order. A slot with the suffix _data fills the
// table for the slot of the same name, which then runs once per row, with init() before each run.
// The tests share the temporary directory and the program's singletons, such as AppConfig and
// UserData, so a test that changes the language or the default locale has to put it back.
class TestCompareReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void germanReportNamesAndDates();
    void neuroNeedsThreeDocuments();
    void neuroJumpsAndLevels_data();
    void neuroJumpsAndLevels();
    void neuroChakraParagraphs_data();
    void neuroChakraParagraphs();
    void neuroOpeningWords_data();
    void neuroOpeningWords();
    void neuroLoads_data();
    void neuroLoads();
    void neuroRebuildAfterReset();

    void compareOffer_data();
    void compareOffer();
    void compareValues();
    void comparePercentsAsTheLanguageWrites_data();
    void comparePercentsAsTheLanguageWrites();
    void compareEmptyListSetsNothing();
    void compareMissingValuesAreDashes();
    void singleSidedOrganShowsNoBalance_data();
    void singleSidedOrganShowsNoBalance();
    void compareReportPdf();

    void paramsSections_data();
    void paramsSections();
    void paramsTitleAndPdf();

private:
    // One directory serves the whole class and is removed with it. Because it is shared, the tests
    // give their files different names, such as g0.vdf, c0.vdf or t0.vdf, so that one test does
    // not read the documents of another.
    QTemporaryDir m_dir;
};

void TestCompareReports::initTestCase()
{
    // The path lies in the fresh temporary directory, so the settings start without an existing
    // file and do not depend on those of whoever runs the tests.
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    DebugLogger::instance()->init(QStringLiteral("logs"));
}

void TestCompareReports::init()
{
    // Runs before each test and each data row, which undoes the smaller sets of rights that
    // compareOffer() and paramsSections() grant. The "fingers" right is what brings the section
    // "Fingers and sectors", which paramsTitleAndPdf() expects without granting anything itself.
    EnergyReportFixture::grantViewRights(EnergyReportFixture::allRights()
                                         + QStringList{QStringLiteral("fingers")});
}

void TestCompareReports::germanReportNamesAndDates()
{
    // The program in German: the account's names of its views and the
    // documents' dates in the report are German too.
    Engine engine;
    // The language is chosen by its place in the engine's list. The comparison after it makes sure
    // that place 5 is still German; otherwise a reordered list would show up further down as
    // puzzling wrong translations.
    engine.setCurrentLangIndex(5);
    QCOMPARE(engine.currentLanguageLocale(), QStringLiteral("de"));
    // The account delivers its names in English, as a server would send them. getTranslated() then
    // has to give the German word for the stored English one, for example "Wirbel" for
    // "Vertebrae".
    UserData::instance()->loadFunctions(QJsonObject{
            {QStringLiteral("functions"),
             QJsonObject{
                     {QStringLiteral("view"),
                      QJsonObject{{QStringLiteral("analysis"), true},
                                  {QStringLiteral("analysis_name"), QStringLiteral("Analysis")},
                                  {QStringLiteral("vertebras_name"), QStringLiteral("Vertebrae")}}},
                     {QStringLiteral("scan"),
                      QJsonObject{{QStringLiteral("full_scan_name"), QStringLiteral("Full scan")},
                                  {QStringLiteral("environment_name"),
                                   QStringLiteral("Environment")}}}}}});
    UserData *user = UserData::instance();
    QCOMPARE(user->getTranslated(QStringLiteral("view"), QStringLiteral("analysis_name")),
             QStringLiteral("Analyse"));
    QCOMPARE(user->getTranslated(QStringLiteral("view"), QStringLiteral("vertebras_name")),
             QStringLiteral("Wirbel"));
    QCOMPARE(user->getTranslated(QStringLiteral("scan"), QStringLiteral("full_scan_name")),
             QStringLiteral("Vollmessung"));
    QCOMPARE(user->getTranslated(QStringLiteral("scan"), QStringLiteral("environment_name")),
             QStringLiteral("Umgebung"));

    // Two plain fixture documents are enough here, since it is their names and dates that matter
    // and not their values.
    CompareReportsDocuments documents;
    for (int i = 0; i < 2; ++i) {
        documents.push_back(std::make_unique<DataFile>());
        QVERIFY(documents.back()->load(VdfTestFiles::write(
                m_dir, QStringLiteral("g%1.vdf").arg(i),
                EnergyReportFixture::documentText(EnergyReportFixture::Options()))));
    }
    // Built after the language is set and the names are loaded, because the module titles checked
    // next come from both.
    EnergyCompareReport report(false, true, true, false, false);
    QStringList titles;
    for (const ReportOptionItem &item : report.availableModules())
        titles << item.title;
    QVERIFY2(titles.contains(QStringLiteral("Analyse")), qPrintable(titles.join(", ")));
    report.setDataFileList(compareReportsList(documents));
    // Called for its effect: the values that reportValue() returns below are filled while the
    // content is built. The text itself is not needed.
    report.content();
    const QString names = report.reportValue(QStringLiteral("NAMES")).toString();
    // The report shows creation times in local time, so the expected date goes through the same
    // conversion. Without it the day could differ near midnight.
    const QDateTime created = documents.front()->created().toLocalTime();
    // The locale is spelled out as German in Germany instead of taking the default QLocale(), so
    // the expected text cannot follow a wrong default and agree with it by chance.
    const QString germanDate
            = QLocale(QLocale::German, QLocale::Germany).toString(created, QLocale::LongFormat);
    QVERIFY2(names.contains(germanDate), qPrintable(names + " / " + germanDate));
    // dayOfWeek() counts from 1 for Monday, which is the numbering dayName() takes, so no offset
    // is needed.
    QVERIFY2(names.contains(QLocale(QLocale::German).dayName(created.date().dayOfWeek())),
             qPrintable(names));
    // Back to the first language, because the tests that follow compare with English texts.
    engine.setCurrentLangIndex(0);
}

void TestCompareReports::neuroNeedsThreeDocuments()
{
    // Two documents are one too few and give no text at all, not even the headings. A null and an
    // empty QString compare as equal, so either would do here.
    QCOMPARE(compareReportsNeuro(m_dir, {CompareReportsSeries(), CompareReportsSeries()}),
             QString());
    const QString text = compareReportsNeuro(
            m_dir, {CompareReportsSeries(), CompareReportsSeries(), CompareReportsSeries()});
    // With a third document the text starts straight with the first heading, and the neurodynamic
    // heading is present too.
    QVERIFY(text.startsWith(QStringLiteral("<b>The level of psychodynamics</b><br><br>")));
    QVERIFY(text.contains(QStringLiteral("<b>Neurodynamic characteristics</b><br><br>")));
    // Paragraphs are separated by line breaks, and the last one must not leave its break hanging
    // at the end of the text.
    QVERIFY(!text.endsWith(QStringLiteral("<br>")));
    // A report without documents has no text either.
    NeuroReport empty;
    // An empty list takes the same way out as two documents: empty text and no failure.
    empty.setDataFileList({});
    QCOMPARE(empty.content(), QString());
}

void TestCompareReports::neuroJumpsAndLevels_data()
{
    // Each row gives chakra 0 in successive documents, with all else at the defaults. For 0, 20,
    // 40 the steps are 20, 20 and, back to the start, 40; the 40 lies beyond 31, while the 20
    // between neighbours would not. Divided by 7 that is about 5.7, and even the 61 of a later row
    // gives about 8.7, so the level reads "stable" in all of the rows.
    QTest::addColumn<QList<double>>("misalignments");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("band");
    // One chakra moving: the largest jump /7 sets the level.
    QTest::newRow("equal") << QList<double>{0, 0, 0} << "Psychodynamics are stable"
                           << "A confident person";
    // 0, 20, 40: the step back from the last to the first is the largest.
    QTest::newRow("last to first") << QList<double>{0, 20, 40} << "Psychodynamics are stable"
                                   << "A person needs to realize";
    // The rows around 31 lie close together on purpose of the border: 31 itself opens the second
    // band, and 30.99 further down still belongs to the first.
    QTest::newRow("31 is the second band") << QList<double>{0, 31, 0} << "Psychodynamics are stable"
                                           << "A person needs to realize";
    QTest::newRow("61 is the third band") << QList<double>{0, 61, 0} << "Psychodynamics are stable"
                                          << "The person is very insecure";
    QTest::newRow("30.99 is the first band")
            << QList<double>{0, 30.99, 0} << "Psychodynamics are stable"
            << "A confident person";
}

void TestCompareReports::neuroJumpsAndLevels()
{
    QFETCH(QList<double>, misalignments);
    QFETCH(QString, level);
    QFETCH(QString, band);
    const QString text = compareReportsNeuro(m_dir, compareReportsMisaligned(misalignments));
    // The level may stand anywhere in the text, but since it belongs to the first section, the
    // beginning is enough for the failure message.
    QVERIFY2(text.contains(level), qPrintable(text.left(300)));
    const int title = text.indexOf(QStringLiteral("The level of self-actualization"));
    // Greater than 0 rejects a missing heading, which would be -1, and also a heading at the very
    // start, where the psychodynamics section belongs.
    QVERIFY(title > 0);
    QVERIFY2(text.mid(title).indexOf(band) < 100, qPrintable(text.mid(title, 300)));
}

void TestCompareReports::neuroChakraParagraphs_data()
{
    // The table is about chakra 2. An empty "present" means that the row only asks for a text to
    // be absent.
    QTest::addColumn<QList<double>>("asymmetries");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("present");
    QTest::addColumn<QString>("absent");
    // These sentences differ in their last words alone: a negative asymmetry leads to the one
    // about society, a positive one to the one about the family.
    const QString outward = QStringLiteral("The need for management and control in society");
    const QString inward = QStringLiteral("The need for management and control in the family");
    const QString tired = QStringLiteral("Situational control is impossible");
    // Three documents on the same side bring the paragraph. Four positive ones do not, and 1, 0, 1
    // has just two positive documents, so the zero does not count as a third.
    QTest::newRow("three positive") << QList<double>{1, 2, 3} << 5.0 << inward << outward;
    QTest::newRow("three negative") << QList<double>{-1, -2, -3} << 5.0 << outward << inward;
    QTest::newRow("four positive") << QList<double>{1, 1, 1, 1} << 5.0 << QString() << inward;
    QTest::newRow("zero keeps the count") << QList<double>{1, 0, 1} << 5.0 << QString() << inward;
    // The value goes into all the documents of the row. 3.49 brings the tired text and 3.5 does
    // not, so the border itself belongs to the normal side.
    QTest::newRow("tired") << QList<double>{1, 0, 1} << 3.49 << tired << outward;
    QTest::newRow("3.5 is not tired") << QList<double>{1, 0, 1} << 3.5 << QString() << tired;
}

void TestCompareReports::neuroChakraParagraphs()
{
    QFETCH(QList<double>, asymmetries);
    QFETCH(double, value);
    QFETCH(QString, present);
    QFETCH(QString, absent);
    QList<CompareReportsSeries> series;
    // The number of asymmetries in the row sets the number of documents, three or four.
    for (double asymmetry : asymmetries) {
        CompareReportsSeries one;
        one.asymmetry[2] = asymmetry;
        one.value[2] = value;
        series.append(one);
    }
    const QString text = compareReportsNeuro(m_dir, series);
    // The full stop belongs to the search text. It tells the heading "Situational control." from
    // the sentence "Situational control is impossible", which may stand in the paragraph itself.
    const int from = text.indexOf(QStringLiteral("Situational control."));
    const int to = text.indexOf(QStringLiteral("Emotional lability."));
    QVERIFY(from > 0 && to > from);
    // Cut from this chakra's heading to the next one, so a sentence from another chakra's
    // paragraph cannot make the check pass or fail.
    const QString block = text.mid(from, to - from);
    if (!present.isEmpty())
        QVERIFY2(block.contains(present), qPrintable(block));
    QVERIFY2(!block.contains(absent), qPrintable(block));
}

void TestCompareReports::neuroOpeningWords_data()
{
    // The misalignment column matters for a single row, the one at 61; the others leave the chakra
    // aligned. An asymmetry of -1 stands for the outward sentence and 1 for the inward one. The
    // openings end with a space because the next sentence has to be set off from them.
    QTest::addColumn<int>("chakra");
    QTest::addColumn<double>("asymmetry");
    QTest::addColumn<double>("misalignment");
    QTest::addColumn<QString>("opening");
    // Each paragraph begins with its opening sentence, whole, its own full stop
    // included; what follows is a new sentence.
    QTest::newRow("0 outward") << 0 << -1.0 << 0.0
                               << "A person needs to show himself/herself as a specialist or "
                                  "leader in the social sphere. ";
    QTest::newRow("0 inward") << 0 << 1.0 << 0.0 << "Or need to prove something to oneself. ";
    QTest::newRow("2 below 31") << 2 << 0.0 << 0.0
                                << "The person is at peace with himself and the world. ";
    QTest::newRow("2 outward") << 2 << -1.0 << 0.0
                               << "The need for management and control in society. ";
    QTest::newRow("2 inward") << 2 << 1.0 << 0.0
                              << "The need for management and control in the family. ";
    QTest::newRow("4 outward") << 4 << -1.0 << 0.0 << "The need to communicate with society. ";
    QTest::newRow("5 at 61") << 5 << 0.0 << 61.0 << "The person may be prone to panic attacks. ";
    QTest::newRow("5 inward") << 5 << 1.0 << 0.0
                              << "focusing on the need to anticipate developments or make "
                                 "decisions under uncertainty related to personal goals. ";
}

void TestCompareReports::neuroOpeningWords()
{
    QFETCH(int, chakra);
    QFETCH(double, asymmetry);
    QFETCH(double, misalignment);
    QFETCH(QString, opening);
    QList<CompareReportsSeries> series;
    // Three documents are the fewest that give any text, and the same asymmetry in all three is
    // what brings the outward or inward sentence.
    for (int i = 0; i < 3; ++i) {
        CompareReportsSeries one;
        one.asymmetry[size_t(chakra)] = asymmetry;
        // Only the middle document is misaligned. For 61 the alignments are 100, 39 and 100, so
        // the chakra moves by 61 and back again; for 0 all three stay at 100.
        one.align[size_t(chakra)] = i == 1 ? 100.0 - misalignment : 100.0;
        series.append(one);
    }
    const QString text = compareReportsNeuro(m_dir, series);
    // The line break in front ties the sentence to the start of a paragraph. Found in the middle
    // of one, it would not count.
    QVERIFY2(text.contains(QStringLiteral("<br>") + opening), qPrintable(text));
}

void TestCompareReports::neuroLoads_data()
{
    // The larger load names the dominance, and a tie goes to inhibition: 3.0 against 3.0 is the
    // row for that. On the arousal side 5.1 still reads "easy to rise" while 5.2 is already
    // hyperactivity, so the rows stand on both sides of that border.
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<QString>("dominance");
    QTest::addColumn<QString>("paragraph");
    QTest::newRow("arousal high") << 5.2 << 1.0 << "Dominance of arousal processes"
                                  << "A person is in a state of hyperactivity";
    QTest::newRow("arousal 5.1") << 5.1 << 1.0 << "Dominance of arousal processes"
                                 << "The person is easy to rise";
    QTest::newRow("arousal 2.0") << 2.0 << 1.0 << "Dominance of arousal processes"
                                 << "A person is in a balanced state";
    QTest::newRow("equal loads") << 3.0 << 3.0 << "Dominance of inhibition processes"
                                 << "A person is inclined to sedentary activity";
    QTest::newRow("inhibition high") << 1.0 << 6.0 << "Dominance of inhibition processes"
                                     << "A person in a highly inhibited state";
}

void TestCompareReports::neuroLoads()
{
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(QString, dominance);
    QFETCH(QString, paragraph);
    QList<CompareReportsSeries> series;
    // All three documents carry the same loads, so the outcome does not depend on which of them,
    // or what mean of them, the report uses.
    for (int i = 0; i < 3; ++i) {
        CompareReportsSeries one;
        one.leftDomination = left;
        one.rightDomination = right;
        series.append(one);
    }
    const QString text = compareReportsNeuro(m_dir, series);
    const int at = text.indexOf(QStringLiteral("<b>Neurodynamic characteristics</b><br><br>"));
    QVERIFY(at > 0);
    // Searched from the neurodynamic heading onwards. The dominance, one empty line and the
    // paragraph must follow each other directly, which also rules out a right paragraph under the
    // wrong dominance.
    const QString tail = text.mid(at);
    QVERIFY2(tail.contains(dominance + QStringLiteral("<br><br>") + paragraph), qPrintable(tail));
}

// A report object can be used again after reset(). The second run must give the same text as the
// first, so nothing left over from the first run may be added to it or be missing from it.
void TestCompareReports::neuroRebuildAfterReset()
{
    CompareReportsDocuments documents;
    for (int i = 0; i < 3; ++i) {
        documents.push_back(std::make_unique<DataFile>());
        const QString path = VdfTestFiles::write(m_dir, QStringLiteral("r%1.vdf").arg(i),
                                                 compareReportsNeuroText(CompareReportsSeries()));
        QVERIFY(documents.back()->load(path));
    }
    NeuroReport report;
    report.setDataFileList(compareReportsList(documents));
    const QString first = report.content();
    QVERIFY(!first.isEmpty());
    // Only the date at the start is compared, in ISO order; whatever follows it in the value is
    // left open.
    QVERIFY(report.reportValue(QStringLiteral("CREATED"))
                    .toString()
                    .startsWith(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    report.reset();
    // The list is handed over again after reset(), before the second content(). The documents
    // themselves are the same objects, still owned by the vector.
    report.setDataFileList(compareReportsList(documents));
    QCOMPARE(report.content(), first);
}

void TestCompareReports::compareOffer_data()
{
    // The first three columns are the constructor's flags, "rights" is what the account may see,
    // and "ids" is the expected offer in its order.
    QTest::addColumn<bool>("centers");
    QTest::addColumn<bool>("lifestyle");
    QTest::addColumn<bool>("doshas");
    QTest::addColumn<QStringList>("rights");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("chakraTitle");
    const QStringList all = EnergyReportFixture::allRights();
    // The order counts, because the offer is compared as a list. It is the order in which the
    // report offers its modules, not the order of the rights.
    const QStringList every{"about",         "lifestyle",     "efield",  "analysis", "areadiagram",
                            "energydiagram", "energybalance", "chakras", "doshas",   "enneagram"};
    QTest::newRow("all") << false << true << true << all << every << "Chakras";
    // With their flags off, the lifestyle and the doshas drop out although all rights are granted.
    // The centres flag changes the title of the chakra module and leaves its id "chakras" alone.
    QStringList withoutFlags = every;
    withoutFlags.removeAll(QStringLiteral("lifestyle"));
    withoutFlags.removeAll(QStringLiteral("doshas"));
    QTest::newRow("no lifestyle, no doshas, centres")
            << true << false << false << all << withoutFlags << "Nervous centers";
    // The other way round: both flags are on, but the rights do not cover these modules, so
    // neither is offered. "about" appears without a right of its own, and "organs_balance" is what
    // opens the module "energybalance".
    QTest::newRow("few rights") << false << true << true << QStringList{"chakras", "organs_balance"}
                                << QStringList{"about", "energybalance", "chakras"} << "Chakras";
}

void TestCompareReports::compareOffer()
{
    QFETCH(bool, centers);
    QFETCH(bool, lifestyle);
    QFETCH(bool, doshas);
    QFETCH(QStringList, rights);
    QFETCH(QStringList, ids);
    QFETCH(QString, chakraTitle);
    // Replaces the full set from init() before the report is built and asked for its offer.
    EnergyReportFixture::grantViewRights(rights);
    EnergyCompareReport report(centers, lifestyle, doshas, false, false);
    QCOMPARE(report.reportId(), QStringLiteral("energycomparereport"));
    QStringList offered;
    QString title;
    for (const ReportOptionItem &item : report.availableModules()) {
        offered << item.id;
        // The title is looked up by the id, which stays the same whether the module is called
        // chakras or nervous centers. If the module is not offered, the title stays empty and the
        // comparison below fails.
        if (item.id == QLatin1String("chakras"))
            title = item.title;
    }
    QCOMPARE(offered, ids);
    QCOMPARE(title, chakraTitle);
    if (rights.contains(QStringLiteral("analysis")))
        QVERIFY(report.templateText().contains(QStringLiteral("<!--module_analysis-->")));
}

void TestCompareReports::compareValues()
{
    // Each person carries one or more edge cases. The first name is written escaped for the file
    // and reads as Anna <b>&amp; once loaded; the last name is empty. The reserves lie around 0
    // and on a half, and 87.9 and 70.99 have to be rounded up.
    const struct
    {
        QByteArray name;
        double hs;
        double align;
        QByteArray enneagram;
    } people[] = {{"Anna &lt;b&gt;&amp;amp;", -100.0, 87.9, "70.99"},
                  {"Bert", -0.5, 70, "10"},
                  {"Cleo", 63.5, 70, "10"},
                  {"", -0.6, 70, "10"}};
    CompareReportsDocuments documents;
    for (int i = 0; i < 4; ++i) {
        EnergyReportFixture::Options options;
        options.name = people[i].name;
        options.hs = people[i].hs;
        QByteArray text = EnergyReportFixture::documentText(options);
        // The fixture's alignments run from 70 for chakra 0 to 76 for chakra 6, so each is found
        // by its own number. All seven get the same new value, and so their mean is that value
        // too.
        for (int c = 0; c < 7; ++c)
            text.replace(
                    VdfTestFiles::item("Align" + QByteArray::number(c), QByteArray::number(70 + c)),
                    VdfTestFiles::item("Align" + QByteArray::number(c),
                                       QByteArray::number(people[i].align)));
        text.replace(VdfTestFiles::item("reformer", "10"),
                     VdfTestFiles::item("reformer", people[i].enneagram));
        documents.push_back(std::make_unique<DataFile>());
        QVERIFY(documents.back()->load(
                VdfTestFiles::write(m_dir, QStringLiteral("c%1.vdf").arg(i), text)));
    }
    EnergyCompareReport report(false, true, true, false, false);
    report.setDataFileList(compareReportsList(documents));
    const QString content = report.content();
    // A placeholder still standing in the text means that the report did not fill that value.
    for (const char *name : {"[%NAMES%]", "[%AURALIST%]", "[%ORGBALANCELIST%]", "[%CHAKRALIST%]",
                             "[%LIFESTYLELEGEND%]", "[%ENNEAGRAMLEGEND%]", "[%DOSHASPARAMS%]"})
        QVERIFY2(!content.contains(QLatin1String(name)), name);

    // The name is plain text in the labels: escaped once.
    const QString names = report.reportValue(QStringLiteral("NAMES")).toString();
    const QStringList labels = names.split(QStringLiteral("<br>"));
    // The document without a name keeps its place with a label too, so there are four labels and
    // not three.
    QCOMPARE(labels.size(), 4);
    // The loaded name Anna <b>&amp; escaped once gives exactly this text. Escaped twice it would
    // start with "Anna &amp;lt;", and not escaped at all it would bring a real <b> into the page,
    // which the next check excludes.
    QVERIFY2(labels.at(0).startsWith(QStringLiteral("Anna &lt;b&gt;&amp;amp; ")),
             qPrintable(labels.at(0)));
    QVERIFY(!content.contains(QStringLiteral("<b>&amp;")));
    QVERIFY(labels.at(1).startsWith(QStringLiteral("Bert ")));
    // The default locale and local time are used on both sides, so the check holds whatever locale
    // and time zone the machine has.
    QVERIFY(labels.at(1).contains(
            QLocale().toString(documents.at(1)->created().toLocalTime(), QLocale::LongFormat)));

    // Two documents to a page: a page break before the third.
    const QString aura = report.reportValue(QStringLiteral("AURALIST")).toString();
    // The last </p> leaves an empty piece behind it, which has to be skipped for the count to be
    // the number of documents.
    const QStringList paragraphs = aura.split(QStringLiteral("</p>"), Qt::SkipEmptyParts);
    QCOMPARE(paragraphs.size(), 4);
    for (int i = 0; i < 4; ++i) {
        // Of the positions 0 to 3, only 2 starts a new page: 0 and 1 share the first page, 2 and 3
        // the second.
        QCOMPARE(paragraphs.at(i).startsWith(
                         QStringLiteral("<p align=\"center\" class=\"subdescr pagebreak\">")),
                 i == 2);
        // The picture is tied to its document by the position in the list, from aura0.png to
        // aura3.png.
        QVERIFY(paragraphs.at(i).contains(QStringLiteral("<img src=\"aura%1.png\" width=\"540\" "
                                                         "height=\"220\" border=\"0\" />")
                                                  .arg(i)));
    }
    // The organ balances follow the same layout, so four documents give one break there too.
    QCOMPARE(report.reportValue(QStringLiteral("ORGBALANCELIST")).toString().count("pagebreak"), 1);

    const QString reserve = report.reportValue(QStringLiteral("DIAGRAMILEGEND")).toString();
    // The closing </tr> in the pattern picks the last cell of a row, and just where it holds plain
    // text. That cell is the reserve.
    const QRegularExpression reserveCell(QStringLiteral("<td>([^<]*)</td></tr>"));
    QStringList reserves;
    for (auto it = reserveCell.globalMatch(reserve); it.hasNext();)
        reserves << it.next().captured(1);
    // The reserves -100, -0.5, 63.5 and -0.6 in this order. -0.5 still counts as 0%, 63.5 goes up
    // to 64%, and the two that lie further below zero get a hyphen instead of a percentage.
    QCOMPARE(reserves, (QStringList{"-", "0%", "64%", "-"}));
    // 87.9 in all chakras of the first document, rounded.
    QVERIFY(report.reportValue(QStringLiteral("CHAKRALIST"))
                    .toString()
                    .contains(QStringLiteral("<td>88%</td></tr>")));
    // The enneagram and the lifestyle: a key of the documents' colours, then
    // a row per type or sphere with a column per document.
    const QString enneagram = report.reportValue(QStringLiteral("ENNEAGRAMLEGEND")).toString();
    // The key uses the same label as the list of names, so a reader can match the colour with the
    // person.
    QVERIFY2(enneagram.contains(QStringLiteral("<tr><td bgcolor=\"%1\" width=\"50\">&nbsp;</td>"
                                               "<td>%2</td></tr>")
                                        .arg(colorByIndex(0).name(), labels.at(0))),
             qPrintable(enneagram));
    // The row above the table repeats the colours over the columns; its first cell is empty
    // because the column below it holds the titles.
    QVERIFY(enneagram.contains(QStringLiteral("<tr><td>&nbsp;</td><td bgcolor=\"%1\">&nbsp;</td>")
                                       .arg(colorByIndex(0).name())));
    // 70.99 of the first document becomes 71% and the untouched 10 of the fixture's kind stays
    // 10%, in the order of the documents.
    QVERIFY2(enneagram.contains(QStringLiteral("<tr><td><b>Reformer</b></td><td align=\"center\">"
                                               "71%</td><td align=\"center\">10%</td>")),
             qPrintable(enneagram));
    const QString lifestyle = report.reportValue(QStringLiteral("LIFESTYLELEGEND")).toString();
    // 72.5 and 79.9, rounded as the lifestyle picture on screen shows them.
    QVERIFY2(lifestyle.contains(QStringLiteral("<tr><td><b>Physical activity</b></td>"
                                               "<td align=\"center\">73%</td>")),
             qPrintable(lifestyle));
    QVERIFY2(lifestyle.contains(QStringLiteral("<tr><td><b>Hormonal activity</b></td>"
                                               "<td align=\"center\">80%</td>")),
             qPrintable(lifestyle));
    // Twelve rows: one above the key and four in it, one per document, then the row of colours and
    // the six spheres.
    QCOMPARE(lifestyle.count(QStringLiteral("<tr>")), 1 + 4 + 1 + 6);
    const QString area = report.reportValue(QStringLiteral("DIAGRAMLEGEND")).toString();
    QVERIFY(area.startsWith(QStringLiteral("<table border=\"1\" style=\"border-style:solid\" "
                                           "cellspacing=\"-1\" cellpadding=\"3\" width=\"540\">"
                                           "<tr><td><b>Color</b></td><td><b>Name</b></td>"
                                           "<td><b>HS left</b></td><td><b>HS right</b></td>")));
    // The second document has the second colour, which shows that the colours follow the position
    // in the list here as well.
    QVERIFY(area.contains(QStringLiteral("<tr><td bgcolor=\"%1\" width=\"50\">&nbsp;</td>")
                                  .arg(colorByIndex(1).name())));

    const QString doshas = report.reportValue(QStringLiteral("DOSHASPARAMS")).toString();
    // Two decimals are kept, unlike the whole percentages elsewhere. The spaces between the parts
    // belong to the expected text, and so does the line break that leads straight on to the next
    // person.
    QVERIFY2(doshas.startsWith(QStringLiteral("Deviation<br>") + labels.at(0)
                               + QStringLiteral(":     Vata: 0.50%   Pitta: 1.25%   Kapha: "
                                                "-2.50%   <br />Bert")),
             qPrintable(doshas));
    // The last document's line ends with a break like the others.
    QVERIFY(doshas.endsWith(QStringLiteral("<br />")));
    QCOMPARE(report.reportValue(QStringLiteral("LIFESTYLETITLE5")).toString(),
             QStringLiteral("Regime of the day"));
}

void TestCompareReports::comparePercentsAsTheLanguageWrites_data()
{
    // Two columns for one language: the code picks the catalogue of translations, and the QLocale
    // number sets how numbers are written.
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("language");
    QTest::newRow("de") << "de" << int(QLocale::German);
    QTest::newRow("fr") << "fr" << int(QLocale::French);
}

// The report's percentages as the language writes them: a no-break space
// before "%" and its own decimal sign, in the values the code fills in as in
// the template's texts.
void TestCompareReports::comparePercentsAsTheLanguageWrites()
{
    QFETCH(QString, code);
    QFETCH(int, language);
    const TestSupport::CatalogueLanguage catalogue(code);
    // Checked first, because without the catalogue the template's texts would stay untranslated
    // and the checks below would fail for another reason.
    QVERIFY(catalogue.isInstalled());
    const QLocale before;
    // The old default is copied before this call, and the guard puts it back however the function
    // is left. That includes a failing check, which returns at once.
    QLocale::setDefault(QLocale(QLocale::Language(language)));
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    CompareReportsDocuments documents;
    for (int i = 0; i < 2; ++i) {
        EnergyReportFixture::Options options;
        // 44.6 and 45.6, which round to 45 and 46; the first one is what the search for "45" with
        // the no-break space finds.
        options.hs = 44.6 + i;
        documents.push_back(std::make_unique<DataFile>());
        QVERIFY(documents.back()->load(
                VdfTestFiles::write(m_dir, QStringLiteral("p%1.vdf").arg(i),
                                    EnergyReportFixture::documentText(options))));
    }
    EnergyCompareReport report(false, true, true, false, false);
    report.setDataFileList(compareReportsList(documents));
    const QString content = report.content();
    // The energy reserve, the chakras' alignment and the doshas' deviation.
    QVERIFY2(content.contains(QStringLiteral("45\u00a0%")), qPrintable(code));
    // A digit directly followed by the percent sign, which neither of the two languages writes. It
    // is searched for in the whole content, so the template's own texts are covered along with the
    // filled values.
    const QRegularExpression glued(QStringLiteral("[0-9]%"));
    // The message shows the surroundings of the match. Without a match capturedStart() is -1, and
    // qMax() keeps the offset at 0.
    QVERIFY2(!glued.match(content).hasMatch(),
             qPrintable(content.mid(qMax(0, glued.match(content).capturedStart() - 40), 80)));
    const QString doshas = report.reportValue(QStringLiteral("DOSHASPARAMS")).toString();
    // The deviations are the values with decimals, so they show the decimal sign: a comma must be
    // there, as in "0,50", and the check after it excludes a point.
    QVERIFY2(QRegularExpression(QStringLiteral("[0-9],[0-9]{2}\u00a0%")).match(doshas).hasMatch(),
             qPrintable(doshas));
    QVERIFY2(
            !QRegularExpression(QStringLiteral("[0-9]\\.[0-9]{2}\u00a0%")).match(doshas).hasMatch(),
            qPrintable(doshas));
}

void TestCompareReports::compareEmptyListSetsNothing()
{
    auto document = EnergyReportFixture::load(m_dir, QStringLiteral("e.vdf"),
                                              EnergyReportFixture::Options());
    QVERIFY(document);
    EnergyCompareReport report(false, true, true, false, false);
    // setDataFile() gives the report a single document and not a list. The comparing reports fill
    // their values from the list, so nothing is set: the value is an invalid QVariant and the
    // placeholder stays in the text. A caller with one document has to pass a list of one, as
    // paramsSections() does.
    report.setDataFile(document.get());
    const QString content = report.content();
    QVERIFY(!report.reportValue(QStringLiteral("NAMES")).isValid());
    QVERIFY(content.contains(QStringLiteral("[%NAMES%]")));
    ParamsReport params(false);
    params.setDataFile(document.get());
    QVERIFY(params.content().contains(QStringLiteral("[%PARAMSLIST%]")));
    QVERIFY(!params.reportValue(QStringLiteral("FULLTITLE")).isValid());
}

void TestCompareReports::compareReportPdf()
{
    CompareReportsDocuments documents;
    // The names double as file names here, Anna.vdf and Bert.vdf.
    for (const QByteArray &name : {QByteArray("Anna"), QByteArray("Bert")}) {
        EnergyReportFixture::Options options;
        options.name = name;
        documents.push_back(
                EnergyReportFixture::load(m_dir, QString::fromLatin1(name + ".vdf"), options));
        QVERIFY(documents.back());
    }
    EnergyCompareReport report(false, true, true, false, false);
    report.setDataFileList(compareReportsList(documents));
    // A choice of three modules in an order that differs from the offer, where "about" comes
    // before "energydiagram". The PDF must follow this order and leave the other modules out.
    report.setModules({"energydiagram", "about", "chakras"});
    // The heading of the chakra section comes from the caller, so it is set before the file is
    // written.
    report.setReportValue(QStringLiteral("CHAKRASHEADER"), QStringLiteral("Chakras"));
    const QString pdf = m_dir.filePath(QStringLiteral("compare.pdf"));
    QVERIFY(report.saveToPDF(pdf, 150));
    // The "-" makes pdftotext write to its standard output. The tool has to be installed for this
    // test, as does pdfinfo below.
    const QString text
            = TestSupport::toolOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    const int about = text.indexOf(QStringLiteral("About Velmora"));
    // The diagram has to be found, and the about text has to come after it; this also proves that
    // the about text was found, since a missing one would be -1.
    const int diagram = text.indexOf(QStringLiteral("Energy diagram"));
    // The chosen order.
    QVERIFY2(diagram > 0 && about > diagram, qPrintable(text.left(2000)));
    for (const char *part :
         {"Homeostasis", "Anna", "Bert", "Alignment", "Energy reserve", "velmora.example"})
        QVERIFY2(text.contains(QString::fromUtf8(part)), part);
    // A module that was not chosen, so its heading must not be printed.
    QVERIFY(!text.contains(QStringLiteral("Area diagram")));
    QVERIFY(!text.contains(QStringLiteral("[%")));
    // pdfinfo prints the properties of the file, which do not appear in the text of its pages.
    const QString info = TestSupport::toolOutput(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.contains(QStringLiteral("Velmora Ostrela")));
    // Page images for looking at are made only when the variable names a directory. A normal run
    // skips this and loses no check.
    if (!qEnvironmentVariableIsEmpty("VELMORA_SHOT_DIR"))
        TestSupport::toolOutput(
                QStringLiteral("pdftoppm"),
                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), pdf,
                 qEnvironmentVariable("VELMORA_SHOT_DIR") + QStringLiteral("/compare")});
}

namespace {

// The fixture's document without the named sections ("lifestyle", ...).
QByteArray compareReportsWithout(QByteArray text, const QList<QByteArray> &sections)
{
    // The text is a copy, so the caller's document stays whole. The sections are cut one after
    // another, and the positions are looked up afresh for each because the earlier cut has moved
    // them.
    for (const QByteArray &tag : sections) {
        const int from = text.indexOf("<" + tag + ">");
        // The 3 stands for the characters "</" and ">" around the name: for "chakras" the closing
        // tag has 7 + 3 = 10 characters, and the cut ends right behind it.
        const int to = text.indexOf("</" + tag + ">") + tag.size() + 3;
        // A section that is not there gives an empty result instead of a half-cut document; the
        // caller checks for that.
        if (from < 0 || to <= from)
            return QByteArray();
        text.remove(from, to - from);
    }
    return text;
}

// The cells of the table row that starts with the title, as text.
QStringList compareReportsRow(const QString &html, const QString &title)
{
    // Starts at the title and not at the row, so the opening tag of the title's own cell is left
    // out and that cell is not among the results. For a Reformer row with 71% and 10% the list is
    // "71%", "10%". A title that is not found gives an empty list.
    const int start = html.indexOf(title);
    if (start < 0)
        return {};
    const QString row = html.mid(start, html.indexOf(QStringLiteral("</tr>"), start) - start);
    // Cells that hold further markup do not match and are passed over; the others come out as they
    // stand, with entities such as &nbsp; not decoded.
    static const QRegularExpression cell(QStringLiteral("<td[^>]*>([^<]*)</td>"));
    QStringList cells;
    for (auto it = cell.globalMatch(row); it.hasNext();)
        cells << it.next().captured(1);
    return cells;
}

} // namespace

// A scan without lifestyle, enneagram or chakras has no value there: a dash,
// not the 0% that a reader would take for measured.
void TestCompareReports::compareMissingValuesAreDashes()
{
    const QByteArray full = EnergyReportFixture::documentText(EnergyReportFixture::Options());
    const QByteArray bare = compareReportsWithout(full, {"lifestyle", "enneagram", "chakras"});
    QVERIFY(!bare.isEmpty());
    CompareReportsDocuments documents;
    // The complete scan comes first and the bare one second, so in the tables the missing values
    // stand in the last column.
    for (const QByteArray &text : {full, bare}) {
        documents.push_back(std::make_unique<DataFile>());
        QVERIFY(documents.back()->load(
                VdfTestFiles::write(m_dir, QStringLiteral("m%1.vdf").arg(documents.size()), text)));
    }
    // Makes sure that the cut took effect: the document loads, but its lifestyle does not count as
    // loaded.
    QVERIFY(!documents.at(1)->lifestyleParams()->loaded());
    EnergyCompareReport report(false, true, true, false, false);
    report.setDataFileList(compareReportsList(documents));
    report.content();
    // The en dash for a value that does not exist. It is a different character from the hyphen
    // that compareValues() expects for a reserve below zero.
    const QString dash(QChar(0x2013));
    const QString lifestyle = report.reportValue(QStringLiteral("LIFESTYLELEGEND")).toString();
    // The first scan must keep its number beside the dash, so one scan without values does not
    // blank the row for the others.
    QCOMPARE(compareReportsRow(lifestyle, QStringLiteral("<b>Physical activity</b>")),
             (QStringList{QStringLiteral("73%"), dash}));
    QCOMPARE(compareReportsRow(lifestyle, QStringLiteral("<b>Hormonal activity</b>")),
             (QStringList{QStringLiteral("80%"), dash}));
    const QString enneagram = report.reportValue(QStringLiteral("ENNEAGRAMLEGEND")).toString();
    QCOMPARE(compareReportsRow(enneagram, QStringLiteral("<b>Reformer</b>")),
             (QStringList{QStringLiteral("10%"), dash}));
    // Every type and every sphere of the second scan.
    const QString dashCell = QStringLiteral("<td align=\"center\">%1</td></tr>").arg(dash);
    QCOMPARE(enneagram.count(dashCell), 7);
    QCOMPARE(lifestyle.count(dashCell), 6);
    const QString chakras = report.reportValue(QStringLiteral("CHAKRALIST")).toString();
    QVERIFY2(chakras.contains(QStringLiteral("<td>%1</td></tr>").arg(dash)), qPrintable(chakras));
    // The dash above shows that the missing value is marked; this shows that no cell holds a zero
    // percentage in its place.
    QVERIFY(!chakras.contains(QStringLiteral(">0%<")));
}

void TestCompareReports::singleSidedOrganShowsNoBalance_data()
{
    // The first column picks the report class in the test, the second how many copies of the
    // document it gets. The full report takes a single document.
    QTest::addColumn<QString>("report");
    QTest::addColumn<int>("documents");
    QTest::newRow("full report") << "full" << 1;
    QTest::newRow("parameters report, one scan") << "params" << 1;
    QTest::newRow("parameters report, two scans") << "params" << 2;
}

// The liver has sectors on one hand only: its balance cell holds a dash, as
// the screen shows no balance for it.
void TestCompareReports::singleSidedOrganShowsNoBalance()
{
    QFETCH(QString, report);
    QFETCH(int, documents);
    using VdfTestFiles::item;
    QByteArray text = EnergyReportFixture::documentText(EnergyReportFixture::Options());
    const QByteArray paired = item("Name1", "Liver") + item("Left_value1", "6");
    // The name and the left value are searched for as a pair that must occur exactly once. The
    // replacement then changes the liver and leaves the left values of other organs alone.
    QCOMPARE(text.count(paired), 1);
    text.replace(paired, item("Name1", "Liver") + item("Left_value1", "-1000000"));
    CompareReportsDocuments files;
    for (int i = 0; i < documents; ++i) {
        files.push_back(std::make_unique<DataFile>());
        QVERIFY(files.back()->load(
                VdfTestFiles::write(m_dir, QStringLiteral("o%1.vdf").arg(i), text)));
    }
    QString list;
    // The two reports take their documents differently, one by setDataFile() and the other by a
    // list, but both leave the table in the same value, so the checks below serve both.
    if (report == QLatin1String("full")) {
        EnergyFullReport full(false, true, true, true, true);
        full.setDataFile(files.front().get());
        full.setModules({QStringLiteral("organs")});
        full.content();
        list = full.reportValue(QStringLiteral("PARAMSLIST")).toString();
    } else {
        ParamsReport params(false);
        params.setDataFileList(compareReportsList(files));
        params.content();
        list = params.reportValue(QStringLiteral("PARAMSLIST")).toString();
    }
    const QString dash(QChar(0x2013));
    // The last row of the liver is its balance.
    const int balanceRow = list.lastIndexOf(QStringLiteral(">Liver</td>"));
    QVERIFY(balanceRow > 0);
    const QStringList cells = compareReportsRow(list.mid(balanceRow), QStringLiteral(">Liver"));
    // The size is checked before last(), which must not be called on an empty list.
    QVERIFY2(cells.size() >= 1 && cells.last() == dash, qPrintable(cells.join(QLatin1Char('|'))));
    // "100.00" is what the heart shows for its balance, so it must not appear here as the balance
    // of an organ that has one side.
    QVERIFY2(!cells.contains(QStringLiteral("100.00")), qPrintable(cells.join(QLatin1Char('|'))));
    // The heart has sectors on both hands and its balance.
    const int heart = list.lastIndexOf(QStringLiteral(">Heart</td>"));
    QVERIFY(heart > 0);
    // The counterpart to the liver: an organ with both sides still shows its number, so a report
    // that put dashes everywhere would not pass.
    QCOMPARE(compareReportsRow(list.mid(heart), QStringLiteral(">Heart")).last(),
             QStringLiteral("100.00"));
}

void TestCompareReports::paramsSections_data()
{
    QTest::addColumn<QStringList>("rights");
    QTest::addColumn<QStringList>("headings");
    // The rights stand in the order of the sections they open, so the first row can be read
    // across: "efield" brings "Parameters", "chakras" the heading set by the caller, and so on to
    // "fingers".
    const QStringList all{"efield", "chakras", "doshas", "yin_yang", "organs_energy", "fingers"};
    QTest::newRow("all") << all
                         << QStringList{"Parameters", "Chakra heading",     "Doshas",
                                        "Yin Yang",   "Organs and systems", "Fingers and sectors"};
    // Without the first right another section becomes the first one, which matters for the page
    // breaks checked in the test.
    QTest::newRow("without efield") << QStringList{"chakras", "fingers"}
                                    << QStringList{"Chakra heading", "Fingers and sectors"};
    QTest::newRow("none") << QStringList{} << QStringList{};
}

void TestCompareReports::paramsSections()
{
    QFETCH(QStringList, rights);
    QFETCH(QStringList, headings);
    EnergyReportFixture::grantViewRights(rights);
    auto document = EnergyReportFixture::load(m_dir, QStringLiteral("p.vdf"),
                                              EnergyReportFixture::Options());
    QVERIFY(document);
    ParamsReport report(false);
    QCOMPARE(report.reportId(), QStringLiteral("paramsreport"));
    // A list of one document; set by setDataFile() it would leave PARAMSLIST unfilled.
    report.setDataFileList({document.get()});
    report.setReportValue(QStringLiteral("CHAKRASHEADER"), QStringLiteral("Chakra heading"));
    report.content();
    const QString list = report.reportValue(QStringLiteral("PARAMSLIST")).toString();
    // The first group is empty or holds " pagebreak", and the second is the text of the heading,
    // so one pattern serves for both the order and the breaks.
    const QRegularExpression heading(
            QStringLiteral("<p align=\"center\" class=\"subhead( pagebreak)?\">([^<]*)</p>"));
    QStringList found;
    int index = 0;
    for (auto it = heading.globalMatch(list); it.hasNext(); ++index) {
        const QRegularExpressionMatch match = it.next();
        found << match.captured(2);
        // Every heading but the first starts a new page. The rule goes by the position in this
        // report and not by the section: without "efield" it is the chakra heading that stands
        // without a break.
        QCOMPARE(match.captured(1).isEmpty(), index == 0);
    }
    QCOMPARE(found, headings);
    // With no rights there is no section and so no heading to start with.
    if (!headings.isEmpty())
        QVERIFY(list.startsWith(QStringLiteral("<p align=\"center\" class=\"subhead\">")));
    if (rights.contains(QStringLiteral("organs_energy")))
        QVERIFY(list.contains(QStringLiteral("bgcolor=")));
}

void TestCompareReports::paramsTitleAndPdf()
{
    CompareReportsDocuments documents;
    // In the file the first name is escaped; once loaded it reads Anna & <i>Co</i>. The second is
    // empty, for the label without a name.
    for (const QByteArray &name :
         {QByteArray("Anna &amp; &lt;i&gt;Co&lt;/i&gt;"), QByteArray("")}) {
        EnergyReportFixture::Options options;
        options.name = name;
        documents.push_back(EnergyReportFixture::load(
                m_dir, QStringLiteral("t%1.vdf").arg(documents.size()), options));
        QVERIFY(documents.back());
    }
    ParamsReport report(true);
    report.setDataFileList(compareReportsList(documents));
    report.setReportValue(QStringLiteral("CHAKRASHEADER"), QStringLiteral("Nervous centers"));
    report.content();
    const QString title = report.reportValue(QStringLiteral("FULLTITLE")).toString();
    // The title joins the labels of the documents with a comma, in the order of the list.
    QCOMPARE(title, documents.at(0)->defaultSaveFileName().toHtmlEscaped() + QStringLiteral(", ")
                            + documents.at(1)->defaultSaveFileName());
    // Without a name the label has no " - " either, so no separator is left over from the missing
    // part.
    QVERIFY(!documents.at(1)->defaultSaveFileName().contains(QStringLiteral(" - ")));
    // The file-name label drops what a file name cannot hold; the rest is
    // escaped.
    QVERIFY2(title.contains(QStringLiteral("Anna &amp; iCoi")), qPrintable(title));
    // Each table names the scan of each value column over it.
    const QString list = report.reportValue(QStringLiteral("PARAMSLIST")).toString();
    // Takes the first row of each table. The dot must match line breaks too, and the short match
    // stops at the first </tr> instead of running on to the last one.
    const QRegularExpression firstRow(QStringLiteral("<table[^>]*>\\s*<tr>(.*?)</tr>"),
                                      QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression cell(QStringLiteral("<td[^>]*>(.*?)</td>"),
                                  QRegularExpression::DotMatchesEverythingOption);
    int tables = 0;
    for (auto table = firstRow.globalMatch(list); table.hasNext(); ++tables) {
        QStringList cells;
        for (auto c = cell.globalMatch(table.next().captured(1)); c.hasNext();)
            cells << c.next().captured(1);
        // Two columns belong to the two scans, and at least one before them to the titles of the
        // rows.
        QVERIFY2(cells.size() >= 3, qPrintable(cells.join('|')));
        // The scans are the last columns, in the order of the list, whatever number of title
        // columns a table has.
        QCOMPARE(cells.mid(cells.size() - 2),
                 (QStringList{documents.at(0)->defaultSaveFileName().toHtmlEscaped(),
                              documents.at(1)->defaultSaveFileName().toHtmlEscaped()}));
        // The cells above the title columns stay blank, either empty or with a no-break space.
        for (const QString &label : cells.mid(0, cells.size() - 2))
            QVERIFY2(label.trimmed().isEmpty() || label == QLatin1String("&nbsp;"),
                     qPrintable(label));
    }
    // As many tables as there are headings in paramsSections() with all rights. The count also
    // proves that the loop above ran at all.
    QCOMPARE(tables, 6);

    const QString pdf = m_dir.filePath(QStringLiteral("params.pdf"));
    QVERIFY(report.saveToPDF(pdf, 150));
    const QString text
            = TestSupport::toolOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const char *part : {"Anna & iCoi", "Parameters", "Nervous centers", "Doshas",
                             "Organs and systems", "Fingers and sectors", "velmora.example"})
        QVERIFY2(text.contains(QString::fromUtf8(part)), part);
    // No placeholder may reach the printed pages.
    QVERIFY(!text.contains(QStringLiteral("[%")));
    if (!qEnvironmentVariableIsEmpty("VELMORA_SHOT_DIR"))
        TestSupport::toolOutput(
                QStringLiteral("pdftoppm"),
                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), pdf,
                 qEnvironmentVariable("VELMORA_SHOT_DIR") + QStringLiteral("/params")});
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated
// .moc has to be included after it; without that the test's meta-object would be missing at link
// time.
VELMORA_TEST_MAIN_PREPARED(TestCompareReports, TestSupport::useFixedDpi)
#include "tst_comparereports.moc"
