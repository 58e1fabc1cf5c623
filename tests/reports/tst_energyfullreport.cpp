/*
 * Builds the full energy report from small scans made for the tests and checks its offer of
 * modules, its template, the values it fills in, and the PDF and images it saves. The usual path
 * is load() for a scan, setDataFile() and setModules() on the report, energyReportFillAsCreator()
 * in the place of the window, then content(), and only after that the reading of values and HTML.
 * The helpers at the top cut single modules out of the HTML by their comment markers. View rights
 * outlive a single test, so init() grants them in full before every test and data row.
 */
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/drawhelpers.h"
#include "app/filehelpers.h"
#include "app/texthelpers.h"
#include "interpretation/chakrainformation.h"
#include "interpretation/chakraparams.h"
#include "interpretation/lifestyleparams.h"
#include "interpretation/organsparams.h"
#include "interpretation/system.h"
#include "reports/energyfullreport.h"
#include "tests/reports/energyreportfixture.h"
#include "widgets/readablecolors.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

namespace {

using EnergyReportFixture::allRights;
using EnergyReportFixture::grantViewRights;

// The order counts here: the list is compared with the offer entry by entry and also serves as the
// chosen order, in which the modules have to appear in the content.
const QStringList energyReportAllModules = {
        "about",         "lifestyle",  "efield",       "analysis", "areadiagram", "energydiagram",
        "energybalance", "chakras",    "chakrasdescr", "doshas",   "vertebra",    "teeth",
        "enneagram",     "biorhythms", "yinyang",      "organs"};

// Keeps the order of the offer, so that comparing the result with a list checks the sequence as
// well as the members.
QStringList energyReportOfferedIds(const EnergyBaseReport &report)
{
    QStringList ids;
    for (const ReportOptionItem &item : report.availableModules())
        ids.append(item.id);
    return ids;
}

// Gives an empty string for an id that is not offered, so a comparison with a real title fails for
// a missing module as it does for a wrong title.
QString energyReportTitleOf(const EnergyBaseReport &report, const QString &id)
{
    for (const ReportOptionItem &item : report.availableModules()) {
        if (item.id == id)
            return item.title;
    }
    return QString();
}

// A picture of the size with a coloured frame and a cross, so that its
// place on a page shows.
QImage energyReportPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 230, 255));
    QPainter painter(&image);
    painter.setPen(QPen(QColor(20, 60, 160), 3));
    // The 3-pixel pen is centred on the outline, hence the inset. A picture 100 wide gives a
    // rectangle of width 97 starting at 1, and with the pen it covers pixels 0 to 99, so no side
    // of the frame is cut off.
    painter.drawRect(image.rect().adjusted(1, 1, -2, -2));
    painter.drawLine(0, 0, width, height);
    painter.drawLine(0, height, width, 0);
    return image;
}

// What the full-scan window sets before it takes the content.
void energyReportFillAsCreator(EnergyFullReport &report)
{
    // Reads the report's chosen modules, so setModules() has to come before this function. Called
    // earlier, it would see the default choice, which is the whole offer.
    const bool descr = report.modules().contains(QStringLiteral("chakrasdescr"));
    // At most one of the two flags is on, and neither when the chakra description is not chosen.
    // With centres off and the description chosen, CHAKRASCENTERS is false and CHAKRASNORMAL is
    // true.
    report.setReportFlag(QStringLiteral("CHAKRASCENTERS"), report.chakraCenters() && descr);
    report.setReportFlag(QStringLiteral("CHAKRASNORMAL"), !report.chakraCenters() && descr);
    report.setReportValue(QStringLiteral("CHAKRASHEADER"), QStringLiteral("Chakras"));
    report.setReportValue(QStringLiteral("ANALYSISHEADER"), QStringLiteral("Analysis"));
    report.setReportValue(QStringLiteral("VERTEBRAENAME"), QStringLiteral("Spine"));
    report.setReportValue(QStringLiteral("BALANCELEGEND"), QStringLiteral("1. Heart  2. Liver"));
    // The template shows params.png and doshas.png 540 wide and takes their heights from these
    // values. The pictures below are three times as large: 1620 x 900 becomes 540 x 300, and 1620
    // x 600 becomes 540 x 200.
    report.setReportValue(QStringLiteral("PARAMSHEIGHT"), 300);
    report.setReportValue(QStringLiteral("DOSHASHEIGHT"), 200);
    // The names have to equal the src attributes in the HTML, since a picture is tied to its place
    // by name alone. The four meridian pictures match the four meridians of the default scan,
    // counted from zero, while the lifestyle pictures count from one.
    const QList<QPair<const char *, QSize>> pictures
            = {{"logo.png", {500, 150}},        {"aura.png", {540, 360}},
               {"chakras.png", {540, 360}},     {"diagram.png", {540, 240}},
               {"diagrami.png", {540, 240}},    {"params.png", {1620, 900}},
               {"doshas.png", {1620, 600}},     {"vertebrae.png", {220, 480}},
               {"teeth.png", {220, 480}},       {"enneagram.png", {500, 500}},
               {"orgbalance.png", {540, 460}},  {"biorhythms.png", {540, 360}},
               {"meridian0.png", {120, 240}},   {"meridian1.png", {120, 240}},
               {"meridian2.png", {120, 240}},   {"meridian3.png", {120, 240}},
               {"lifestyle_1.png", {160, 160}}, {"lifestyle_2.png", {160, 160}},
               {"lifestyle_3.png", {160, 160}}, {"lifestyle_4.png", {160, 160}},
               {"lifestyle_5.png", {160, 160}}, {"lifestyle_6.png", {160, 160}}};
    for (const auto &picture : pictures)
        report.addImage(QString::fromLatin1(picture.first),
                        energyReportPicture(picture.second.width(), picture.second.height()));
}

// The text of one module block of the content (empty when it is not there).
QString energyReportBlock(const QString &content, const QString &id)
{
    // The closing "-->" belongs to the searched text, so "chakras" does not match the marker of
    // "chakrasdescr", which begins with the same letters.
    const QString start = QStringLiteral("<!--module_%1-->").arg(id);
    const QString end = QStringLiteral("<!--module_%1_end-->").arg(id);
    const int from = content.indexOf(start);
    const int to = content.indexOf(end);
    // A missing end marker gives -1 for the end, which is below any valid start, so this one
    // condition covers both missing markers and a reversed pair.
    if (from < 0 || to < from)
        return QString();
    // Both markers stay in the result. templateBlocks() relies on that when it checks what
    // directly follows the start marker and directly precedes the end marker.
    return content.mid(from, to + end.size() - from);
}

// What lies between the title page and the end marker of the modules (the
// building drops the start marker).
QString energyReportModuleRegion(const QString &content)
{
    // The name on the title page is the last fixed text before the modules, so the region begins
    // after the paragraph that holds it.
    const int title = content.indexOf(QLatin1String("class=\"headname\""));
    const int from = content.indexOf(QLatin1String("</p>"), title);
    const int to = content.indexOf(QLatin1String("<!--modulesend-->"));
    // The answer for a broken page is a text and not an empty string.
    // emptiedChoiceGivesNoModules() expects an empty region, and a page without its markers would
    // otherwise pass as one without modules.
    if (title < 0 || from < 0 || to < from)
        return QStringLiteral("(no module region)");
    // The 4 is the length of "</p>". Removing the start marker lets the function treat the raw
    // template and the built content alike.
    return content.mid(from + 4, to - from - 4).remove(QLatin1String("<!--modules-->"));
}

QString energyReportRun(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that can't be started, or one still running after 60 seconds, gives an empty
    // string. The callers look for certain words in the output, so such a run shows up as a failed
    // check.
    if (!process.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Kept with its tags, because the tests compare it with the template character by character,
// paragraph and italics included.
const QString energyReportDisclaimer = QStringLiteral(
        "<p><i>Velmora is not a medical instrument, it is not designed for medical diagnostics, "
        "it measures energy and stress of a person. In case of health concerns, please, consult "
        "your doctor.</i></p>");

// Handed to the test's main at the end of the file. It ties point sizes to pixels independently of
// the machine's screen, so that 9 points are 12 pixels, and initTestCase() checks that the setting
// has taken effect.
void energyReportAt96Dpi()
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
}

} // namespace

// Qt Test runs the private slots in the order of declaration and calls a test once for each row of
// the slot with the same name and the ending _data. The tests share only the temporary directory,
// the file counter and the application-wide settings; each one builds its own reports.
class TestEnergyFullReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void offer_data();
    void offer();
    void offerOfCentres();
    void identity();
    void templateBlocks_data();
    void templateBlocks();
    void compiledInPictures();
    void valuesOfChosenModules();
    void onlyChosenModulesAreFilled();
    void documentNamesArePlainText();
    void energyReserve_data();
    void energyReserve();
    void meridians();
    void lifestyle_data();
    void lifestyle();
    void biorhythms_data();
    void biorhythms();
    void emptiedChoiceGivesNoModules();
    void withoutMeridiansNoYinYang();
    void chakraBlocks_data();
    void chakraBlocks();
    void pdfAndPages();
    void colouredTextsReadableOnPaper();

private:
    std::unique_ptr<DataFile> load(const EnergyReportFixture::Options &options
                                   = EnergyReportFixture::Options());
    // Holds the scans and the saved PDF. The directory is deleted together with the test object,
    // so nothing has to be tidied up by hand.
    QTemporaryDir m_dir;
    // Number of the last scan written, which gives each call of load() a file name of its own.
    int m_files = 0;
};

void TestEnergyFullReport::initTestCase()
{
    // A failure in this slot makes Qt Test skip all the tests, which is right here: without the
    // directory no scan could be written.
    QVERIFY(m_dir.isValid());
    // The layout tests count on 96 dots per inch, so a different value stops the run here and not
    // later in a puzzling page count.
    QCOMPARE(screenDpi(false), 96);
    AppConfig::instance()->load(configFilePath());
    DebugLogger::instance()->init(QStringLiteral("logs"));
}

void TestEnergyFullReport::cleanupTestCase()
{
    AppConfig::release();
}

void TestEnergyFullReport::init()
{
    // offer() takes rights away, and without this line the rows and tests after it would start
    // with whatever the previous one had left.
    grantViewRights(allRights());
}

// The caller owns the result and checks it for null before use. It also has to outlive the report,
// which is given only a bare pointer to it.
std::unique_ptr<DataFile> TestEnergyFullReport::load(const EnergyReportFixture::Options &options)
{
    // The counter goes up before it is used, so the files are scan1.vdf, scan2.vdf and so on, and
    // a later scan does not overwrite one that is still in use.
    return EnergyReportFixture::load(m_dir, QStringLiteral("scan%1.vdf").arg(++m_files), options);
}

void TestEnergyFullReport::offer_data()
{
    // Names of rights, not of modules. The two differ in places, and one right can stand for two
    // modules.
    QTest::addColumn<QStringList>("withheld");
    QTest::addColumn<bool>("withSets"); // lifestyle, doshas, vertebrae, teeth
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("every right") << QStringList() << true << energyReportAllModules;
    // Without the four sets, lifestyle, doshas, vertebra and teeth drop out although their rights
    // are granted, which leaves 12 of the 16 modules.
    QTest::newRow("no sets") << QStringList() << false
                             << QStringList{"about",       "efield",        "analysis",
                                            "areadiagram", "energydiagram", "energybalance",
                                            "chakras",     "chakrasdescr",  "enneagram",
                                            "biorhythms",  "yinyang",       "organs"};
    // Withholding the single right "chakras" takes away the description as well, even though
    // "chakras_description" is still granted. The next row shows that it does not work the other
    // way round.
    QStringList noChakras = energyReportAllModules;
    noChakras.removeAll("chakras");
    noChakras.removeAll("chakrasdescr");
    QTest::newRow("no chakras, with their description")
            << QStringList{"chakras"} << true << noChakras;
    QStringList noDescription = energyReportAllModules;
    noDescription.removeAll("chakrasdescr");
    QTest::newRow("no chakra description")
            << QStringList{"chakras_description"} << true << noDescription;
    // One right, "diagram", governs both the area diagram and the energy diagram.
    QStringList noDiagrams = energyReportAllModules;
    noDiagrams.removeAll("areadiagram");
    noDiagrams.removeAll("energydiagram");
    QTest::newRow("no diagrams") << QStringList{"diagram"} << true << noDiagrams;
    // The rights have to be spelled exactly as here, "biorthytms" included. offer() removes them
    // by name, and an unknown name would remove nothing and leave its module in the offer. The 11
    // withheld rights take away 11 modules, so 5 of 16 remain.
    QTest::newRow("rights named unlike the modules")
            << QStringList{"organs_balance", "vertebras", "biorthytms", "yin_yang",
                           "organs_energy",  "lifestyle", "efield",     "analysis",
                           "doshas",         "teeth",     "enneagram"}
            << true
            << QStringList{"about", "areadiagram", "energydiagram", "chakras", "chakrasdescr"};
    // "about" depends on no right, so the offer is never empty.
    QTest::newRow("no rights at all") << allRights() << true << QStringList{"about"};
}

void TestEnergyFullReport::offer()
{
    QFETCH(QStringList, withheld);
    QFETCH(bool, withSets);
    QFETCH(QStringList, expected);
    QStringList rights = allRights();
    for (const QString &right : withheld)
        rights.removeAll(right);
    // The rights are in place before the report is constructed, so the result does not depend on
    // the moment at which the report reads them.
    grantViewRights(rights);
    // The first argument chooses centres in place of chakras. The other four say whether the
    // lifestyle, doshas, vertebrae and teeth sets are there, and this test switches them together.
    EnergyFullReport report(false, withSets, withSets, withSets, withSets);
    QCOMPARE(energyReportOfferedIds(report), expected);
    // Until the creator chooses, the report holds what it offers.
    QCOMPARE(report.modules(), expected);

    const QList<QPair<const char *, const char *>> titles
            = {{"about", "About Velmora"},
               {"analysis", "Analysis of stress"},
               {"chakras", "Chakras"},
               {"chakrasdescr", "Chakras description"},
               {"vertebra", "Spine"},
               {"biorhythms", "Biorhythms"},
               {"organs", "Functional condition of organs and systems"}};
    for (const auto &title : titles) {
        // A title is compared only when the row expects its module. The row without rights
        // therefore checks just the title of "about".
        if (expected.contains(QLatin1String(title.first)))
            QCOMPARE(energyReportTitleOf(report, title.first), QString::fromUtf8(title.second));
    }
    // Every offered module has its block in the template.
    for (const QString &id : expected)
        QVERIFY2(!energyReportBlock(report.templateText(), id).isEmpty(), qPrintable(id));
}

void TestEnergyFullReport::offerOfCentres()
{
    EnergyFullReport report(true, true, true, true, true);
    QVERIFY(report.chakraCenters());
    // In the centres mode both entries carry the same title, so only their ids tell them apart.
    QCOMPARE(energyReportTitleOf(report, "chakras"), QStringLiteral("Nervous centers"));
    QCOMPARE(energyReportTitleOf(report, "chakrasdescr"), QStringLiteral("Nervous centers"));
    // Every entry has its icon.
    for (const ReportOptionItem &item : report.availableModules())
        QVERIFY2(!item.icon.pixmap(16, 16).isNull(), qPrintable(item.id));
}

void TestEnergyFullReport::identity()
{
    QObject parent;
    // Made with new because the parent owns it: the report is deleted when parent goes out of
    // scope at the end of the test, and a report on the stack would not test that use.
    auto *report = new EnergyFullReport(false, true, true, true, true, &parent);
    QCOMPARE(report->parent(), &parent);
    QCOMPARE(report->reportId(), QStringLiteral("energyfullreport"));
    // The meta object knows this name only if the class carries Q_OBJECT itself; otherwise the
    // name of its base class would come back.
    QCOMPARE(QString::fromLatin1(report->metaObject()->className()),
             QStringLiteral("EnergyFullReport"));
    QVERIFY(report->inherits("EnergyBaseReport"));
    QVERIFY(report->inherits("Report"));
    QVERIFY(qobject_cast<EnergyBaseReport *>(report));
    // Neither class adds a method or property to the report's.
    QCOMPARE(EnergyBaseReport::staticMetaObject.methodCount(),
             Report::staticMetaObject.methodCount());
    // A meta object's count includes what is inherited, so equal numbers mean that nothing was
    // added at any level between Report and this class.
    QCOMPARE(EnergyFullReport::staticMetaObject.propertyCount(),
             Report::staticMetaObject.propertyCount());
    // The document type has to be the very first text, with no blank or marker before it, hence
    // startsWith and not contains.
    QVERIFY(report->templateText().startsWith(
            QLatin1String("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\"")));
}

void TestEnergyFullReport::templateBlocks_data()
{
    QTest::addColumn<QString>("id");
    // Empty for a block without a heading of its own. Such a block must not hold the disclaimer
    // either.
    QTest::addColumn<QString>("heading");
    // The three parts are split at blanks, so a path must not contain one. A size may itself be a
    // placeholder, as for params.png.
    QTest::addColumn<QStringList>("pictures"); // "src width height"
    QTest::addColumn<QStringList>("placeholders");
    QTest::newRow("about") << "about"
                           << "About Velmora"
                           << QStringList{":/reports/reports/images/device.png 100 84",
                                          ":/reports/reports/images/infoaura.png 125 200"}
                           << QStringList();
    QStringList lifestylePictures;
    QStringList lifestyleValues{"LIFESTYLEDESCRIPTION", "LIFESTYLECONCLHEADER",
                                "LIFESTYLECONCLINTRO", "LIFESTYLECONCLLIST",
                                "LIFESTYLECONCLFOOTER"};
    // Each of the six spheres has one picture and three values. Together with the five general
    // ones that makes 23 placeholders to look for.
    for (int n = 1; n <= 6; ++n) {
        lifestylePictures << QStringLiteral("lifestyle_%1.png 80 80").arg(n);
        lifestyleValues << QStringLiteral("LIFESTYLETITLE%1").arg(n)
                        << QStringLiteral("LIFESTYLEVALUE%1").arg(n)
                        << QStringLiteral("LIFESTYLEDESCR%1").arg(n);
    }
    QTest::newRow("lifestyle") << "lifestyle"
                               << "[%LIFESTYLEHEADER%]" << lifestylePictures << lifestyleValues;
    QTest::newRow("efield") << "efield"
                            << "Energy Field" << QStringList{"aura.png 540 360"}
                            << QStringList{"AURADESCR"};
    QTest::newRow("analysis") << "analysis"
                              << "[%ANALYSISHEADER%]"
                              << QStringList{"params.png 540 [%PARAMSHEIGHT%]"} << QStringList();
    QTest::newRow("areadiagram") << "areadiagram"
                                 << "Area diagram" << QStringList{"diagram.png 540 240"}
                                 << QStringList();
    QTest::newRow("energydiagram") << "energydiagram"
                                   << "Energy diagram" << QStringList{"diagrami.png 540 240"}
                                   << QStringList{"ENERGYRESERVE"};
    QTest::newRow("energybalance") << "energybalance"
                                   << "Energy balance" << QStringList{"orgbalance.png 540 460"}
                                   << QStringList{"BALANCELEGEND"};
    // CHAKRASNORMAL is set as a flag and not as a text, yet it stands in the block as a
    // placeholder too, since it decides whether the introduction is shown.
    QTest::newRow("chakras") << "chakras"
                             << "[%CHAKRASHEADER%]" << QStringList{"chakras.png 540 360"}
                             << QStringList{"CHAKRAPARAMS", "CHAKRASNORMAL",
                                            "CHAKRASFULLDESCRIPTION"};
    QStringList chakraPictures;
    QStringList chakraValues{"CHAKRASNORMAL", "CHAKRASCENTERS"};
    for (int n = 1; n <= 7; ++n) {
        chakraPictures << QStringLiteral(":/images/chakra_%1@2x.png 64 64").arg(n);
        chakraValues << QStringLiteral("CHAKRADESCR%1").arg(n);
    }
    // The only row without a heading: the description continues the chakras module and does not
    // open a page under a title.
    QTest::newRow("chakrasdescr") << "chakrasdescr" << QString() << chakraPictures << chakraValues;
    QTest::newRow("doshas") << "doshas"
                            << "Doshas" << QStringList{"doshas.png 540 [%DOSHASHEIGHT%]"}
                            << QStringList{"DOSHASPARAMS", "DOSHASDESCRIPTION"};
    QTest::newRow("vertebra") << "vertebra"
                              << "[%VERTEBRAENAME%]" << QStringList{"vertebrae.png 220 440"}
                              << QStringList{"VERTEBRAETABLE"};
    QTest::newRow("teeth") << "teeth"
                           << "Teeth" << QStringList{"teeth.png 220 440"}
                           << QStringList{"TEETHTABLE"};
    QTest::newRow("enneagram") << "enneagram"
                               << "Enneagram" << QStringList{"enneagram.png 500 500"}
                               << QStringList();
    QTest::newRow("biorhythms") << "biorhythms"
                                << "Biorhythms" << QStringList{"biorhythms.png 540 360"}
                                << QStringList{"BRCURDATE"};
    QTest::newRow("yinyang") << "yinyang"
                             << "Yin - Yang meridians" << QStringList()
                             << QStringList{"YINYANGMERIDIANS"};
    // The heading inside the report differs from the title in the offer, which is "Functional
    // condition of organs and systems", so neither can be derived from the other.
    QTest::newRow("organs") << "organs"
                            << "Functional/energetic condition of organs and systems"
                            << QStringList() << QStringList{"PARAMSLIST"};
}

void TestEnergyFullReport::templateBlocks()
{
    QFETCH(QString, id);
    QFETCH(QString, heading);
    QFETCH(QStringList, pictures);
    QFETCH(QStringList, placeholders);
    EnergyFullReport report(false, true, true, true, true);
    // This is the template before any value is put in, which is why headings and sizes may still
    // be placeholders here.
    const QString text = report.templateText();
    const QString block = energyReportBlock(text, id);
    QVERIFY(!block.isEmpty());
    // A block outside the region between the title page and the end marker would not be treated as
    // a module, even if its own markers were right.
    QVERIFY(energyReportModuleRegion(text).contains(block));
    const QString head = QStringLiteral("<p align=\"center\" class=\"subhead pagebreak\">%1</p>");
    if (heading.isEmpty()) {
        QVERIFY(!block.contains(QLatin1String("subhead")));
        QVERIFY(!block.contains(energyReportDisclaimer));
    } else {
        // The line break after the marker is part of the check. The id and the heading are filled
        // in separately, so a heading such as "[%ANALYSISHEADER%]" is never scanned for places to
        // fill.
        QVERIFY2(block.startsWith(QStringLiteral("<!--module_%1-->\n").arg(id) + head.arg(heading)),
                 qPrintable(block.left(200)));
        // The disclaimer is the last paragraph of the block (in "chakras"
        // inside its conditional block; in "lifestyle" it closes the first
        // page).
        if (id == QLatin1String("lifestyle")) {
            QVERIFY(block.contains(energyReportDisclaimer
                                   + "\n<p align=\"center\" class=\"subhead pagebreak\">"
                                     "[%LIFESTYLECONCLHEADER%]</p>"));
        } else {
            // In "chakras" the disclaimer belongs to the part that depends on CHAKRASNORMAL and
            // disappears with it, as chakraBlocks() confirms. The end of that condition therefore
            // comes between it and the end marker.
            const QString tail = id == QLatin1String("chakras")
                                         ? energyReportDisclaimer + "\n<!--endif-->\n"
                                         : energyReportDisclaimer + "\n";
            QVERIFY2(block.endsWith(tail + QStringLiteral("<!--module_%1_end-->").arg(id)),
                     qPrintable(block.right(300)));
        }
    }
    for (const QString &picture : pictures) {
        const QStringList parts = picture.split(' ');
        // The three texts go in with one call, so a percent sign inside a size like
        // "[%PARAMSHEIGHT%]" is not looked at again. The tag is left open at the end because more
        // attributes may follow.
        const QString tag = QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\"")
                                    .arg(parts.at(0), parts.at(1), parts.at(2));
        QVERIFY2(block.contains(tag), qPrintable(tag));
    }
    for (const QString &name : placeholders)
        QVERIFY2(block.contains("[%" + name + "%]"), qPrintable(name));
}

void TestEnergyFullReport::compiledInPictures()
{
    // Every picture that the template takes from the program's resources is
    // there, at least as large as shown and in the shown proportions.
    EnergyFullReport report(false, true, true, true, true);
    const QString text = report.templateText();
    // Matches only sources that begin with ":/", which is how Qt names compiled-in resources, and
    // sizes written as digits. Pictures added at run time, such as aura.png, are passed over.
    static const QRegularExpression tag(
            QStringLiteral("<img src=\"(:/[^\"]+)\" width=\"(\\d+)\" height=\"(\\d+)\""));
    // Counted so that the test can't pass on an expression that matches nothing. The four general
    // pictures and seven chakras make 11, and a new resource picture in the template needs a new
    // number here.
    int found = 0;
    for (QRegularExpressionMatchIterator it = tag.globalMatch(text); it.hasNext(); ++found) {
        const QRegularExpressionMatch match = it.next();
        const QImage picture(match.captured(1));
        QVERIFY2(!picture.isNull(), qPrintable(match.captured(1)));
        const QSize shown(match.captured(2).toInt(), match.captured(3).toInt());
        // A picture smaller than its place would be enlarged and look blurred, above all in print.
        QVERIFY2(picture.width() >= shown.width() && picture.height() >= shown.height(),
                 qPrintable(match.captured(1)));
        const double ratio = double(picture.width()) / picture.height();
        const double shownRatio = double(shown.width()) / shown.height();
        // The 6 percent allow for sizes rounded to whole pixels. For device.png, shown as 100 x
        // 84, the ratio is 1.190, so the picture's own ratio may lie between about 1.119 and
        // 1.262.
        QVERIFY2(qAbs(ratio - shownRatio) < 0.06 * shownRatio, qPrintable(match.captured(1)));
    }
    // hr, logo_small, device, infoaura and the seven chakras
    QCOMPARE(found, 11);
    // These badges are not in the template and so not in the count above. The lifestyle conclusion
    // inserts one of them at 270 x 270, for which 540 x 540 gives twice the pixels.
    for (const char *badge : {"LifeStyleGuru.png", "LifeStyleMaster.png", "LifeStyleExpert.png"})
        QCOMPARE(QImage(QStringLiteral(":/reports/reports/images/") + QLatin1String(badge)).size(),
                 QSize(540, 540));
}

void TestEnergyFullReport::valuesOfChosenModules()
{
    auto file = load();
    QVERIFY(file);
    EnergyFullReport report(false, true, true, true, true);
    // The test keeps the ownership. The file is declared before the report and so is destroyed
    // after it, which keeps the pointer valid for the report's whole life; the other tests follow
    // the same order.
    report.setDataFile(file.get());
    report.setModules(energyReportAllModules);
    energyReportFillAsCreator(report);
    // The values checked below are filled in while the content is built, so reading them before
    // this call would find them unset.
    const QString content = report.content();

    QCOMPARE(report.reportValue("AURADESCR").toString(), energyText(44.0, true, true));
    QCOMPARE(report.reportValue("CHAKRAPARAMS").toString(), QStringLiteral("Alignment 73%"));
    QVERIFY(report.reportValue("CHAKRASFULLDESCRIPTION").toString().size() > 100);
    // The placeholders count the chakras from one and the parameters from zero, so CHAKRADESCR1
    // belongs to index 0.
    QCOMPARE(report.reportValue("CHAKRADESCR1").toString(),
             file->chakraParams()->description(0, false));
    QCOMPARE(report.reportValue("ENERGYRESERVE").toString(), QStringLiteral("Energy reserve 45%"));
    // The last dosha goes without the three trailing blanks.
    QCOMPARE(report.reportValue("DOSHASPARAMS").toString(),
             QStringLiteral("Deviation<br>Vata: 0.50%   Pitta: 1.25%   Kapha: -2.50%"));
    QVERIFY(!report.reportValue("DOSHASDESCRIPTION").toString().isEmpty());
    QVERIFY(report.reportValue("PARAMSLIST")
                    .toString()
                    .startsWith(QLatin1String("<table border=\"1\" style=\"border-style:solid\" "
                                              "cellspacing=\"-1\" cellpadding=\"3\" "
                                              "width=\"540\">")));
    QVERIFY(report.reportValue("PARAMSLIST").toString().contains("Cardiovascular system"));
    QVERIFY(report.reportValue("VERTEBRAETABLE").toString().contains("Coccyx"));
    QVERIFY(report.reportValue("TEETHTABLE").toString().contains("Canine"));
    QVERIFY(report.reportValue("VERTEBRAETABLE")
                    .toString()
                    .startsWith(QLatin1String("<table border=\"1\" style=\"border-style:solid\" "
                                              "cellspacing=\"-1\" cellpadding=\"3\">")));
    // The default scan has a valid birthday and meridians, so building the content drops no module
    // from the choice.
    QCOMPARE(report.modules(), energyReportAllModules);

    // Every module is there in the chosen order, and no placeholder stays.
    int last = -1;
    // The search gives -1 for a missing module, and that is never above the last position. One
    // comparison therefore catches both a missing module and one in the wrong place.
    for (const QString &id : energyReportAllModules) {
        const int at = content.indexOf(QStringLiteral("<!--module_%1-->").arg(id));
        QVERIFY2(at > last, qPrintable(id));
        last = at;
    }
    // On failure the message shows the 100 characters before the first leftover placeholder and
    // the 100 from there on, enough to recognise its module.
    QVERIFY2(!content.contains(QLatin1String("[%")),
             qPrintable(content.mid(content.indexOf("[%") - 100, 200)));
    QVERIFY(!content.contains(QLatin1String("<!--ifdef")) || content.contains("<!--ifdef1-->"));
    QVERIFY(content.contains(QLatin1String("<p align=\"center\" class=\"headname\">Anna<br />")));
}

void TestEnergyFullReport::onlyChosenModulesAreFilled()
{
    auto file = load();
    QVERIFY(file);
    EnergyFullReport report(false, true, true, true, true);
    report.setDataFile(file.get());
    // Deliberately the reverse of the order in the offer, to show that the order of choosing
    // decides.
    report.setModules({"efield", "about"});
    energyReportFillAsCreator(report);
    const QString content = report.content();
    QVERIFY(report.reportValue("AURADESCR").isValid());
    // An invalid variant means that the value was never set, which is stricter than an empty text.
    // The list leaves out values such as ANALYSISHEADER, which the window sets whatever is chosen.
    for (const char *name :
         {"CHAKRAPARAMS", "CHAKRADESCR1", "ENERGYRESERVE", "PARAMSLIST", "YINYANGMERIDIANS",
          "DOSHASPARAMS", "VERTEBRAETABLE", "TEETHTABLE", "LIFESTYLEHEADER", "BRCURDATE"})
        QVERIFY2(!report.reportValue(name).isValid(), name);
    const QString region = energyReportModuleRegion(content);
    QVERIFY(region.indexOf("<!--module_efield-->") < region.indexOf("<!--module_about-->"));
    // One heading for each of the two modules, so a third module that slipped in would be noticed
    // even if its markers were missing.
    QCOMPARE(region.count(QLatin1String("subhead pagebreak")), 2);
}

void TestEnergyFullReport::documentNamesArePlainText()
{
    EnergyReportFixture::Options options;
    // The names are given in escaped form and have to be escaped in the HTML too. A name that lost
    // its escaping on the way would end as "<b></td>" and act as markup.
    options.organName = "Heart &lt;b&gt;";
    options.vertebraName = "C1 &amp; C2";
    options.meridians = {{"Lungs &lt;i&gt;", 5.0, true, 0}};
    auto file = load(options);
    QVERIFY(file);
    EnergyFullReport report(false, true, true, true, true);
    report.setDataFile(file.get());
    report.setModules({"organs", "vertebra", "yinyang"});
    energyReportFillAsCreator(report);
    const QString content = report.content();
    QVERIFY(content.contains(QLatin1String(">Heart &lt;b&gt;</td>")));
    QVERIFY(content.contains(QLatin1String(">C1 &amp; C2</td>")));
    QVERIFY(content.contains(QLatin1String(">Lungs &lt;i&gt;</p>")));
    // Looks for the raw tag directly before the end of the cell, because the report uses such tags
    // elsewhere for its own markup and a search for "<b>" alone would find those.
    QVERIFY(!content.contains(QLatin1String("<b></td>")));
    QVERIFY(!content.contains(QLatin1String("<i></p>")));
    // The cell rules still add their markup.
    QVERIFY(content.contains(QLatin1String("<sup>")));
    QVERIFY(content.contains(QLatin1String("bgcolor=")));
}

void TestEnergyFullReport::energyReserve_data()
{
    QTest::addColumn<double>("hs");
    QTest::addColumn<QString>("expected");
    QTest::newRow("-0.6") << -0.6 << QString();
    // Half a percent below zero still counts as zero, since halves are rounded up: -0.5 gives 0%
    // and 44.5 gives 45%. At -0.6 the rounded number would be -1, and the text is left out
    // altogether.
    QTest::newRow("-0.5") << -0.5 << "Energy reserve 0%";
    QTest::newRow("-0.4") << -0.4 << "Energy reserve 0%";
    QTest::newRow("44.5") << 44.5 << "Energy reserve 45%";
    QTest::newRow("none") << -100.0 << QString();
}

void TestEnergyFullReport::energyReserve()
{
    QFETCH(double, hs);
    QFETCH(QString, expected);
    EnergyReportFixture::Options options;
    options.hs = hs;
    auto file = load(options);
    QVERIFY(file);
    EnergyFullReport report(false, true, true, true, true);
    report.setDataFile(file.get());
    report.setModules({"energydiagram"});
    // Called only for its effect, the filling of the values; the HTML itself is not needed here.
    report.content();
    QCOMPARE(report.reportValue("ENERGYRESERVE").toString(), expected);
}

void TestEnergyFullReport::meridians()
{
    auto file = load();
    QVERIFY(file);
    EnergyFullReport report(false, true, true, true, true);
    report.setDataFile(file.get());
    report.setModules({"yinyang"});
    report.content();
    const QString text = report.reportValue("YINYANGMERIDIANS").toString();
    // The whole opening of a meridian's block is compared, so any change to its markup has to be
    // repeated here. The description and the end of the table follow right after it.
    const QString format = QStringLiteral(
            "<p align=\"center\" class=\"biggerfont%1\">%2</p><p align=\"center\">Level of "
            "energy: %3</p><p align=\"center\">%4%5</p><table border=\"0\" cellpadding=\"0\" "
            "cellspacing=\"5\" width=\"540\"><tr><td width=\"120\" valign=\"top\"><img "
            "src=\"meridian%6.png\" width=\"120\" height=\"240\" border=\"0\" /></td><td "
            "valign=\"top\">");
    const QList<System *> meridians = file->organsParams()->meridians();
    QCOMPARE(meridians.size(), 4);
    // One entry for each meridian of the default scan, in the order of the file. Together the four
    // cover all three levels.
    const QStringList levels{"Low", "Normal", "Normal", "High"};
    // The second meridian has no balance, and then the separator " / " goes as well and does not
    // stay behind with nothing after it.
    const QStringList balances{" / Balance 88%", QString(), " / Balance 100%", " / Balance 70%"};
    int from = 0;
    for (int i = 0; i < 4; ++i) {
        // The meridians with index 1 and 3 carry the page break and the even ones do not. The
        // first thus stays below the module's heading, and the third stays with the second. All
        // six texts go in at once, so the percent sign of a balance can't be taken for a place to
        // fill.
        const QString expected
                = format.arg(i % 2 ? " pagebreak" : "", meridians.at(i)->name(), levels.at(i),
                             energyText(meridians.at(i)->value(), false, true), balances.at(i),
                             QString::number(i));
        // Starts where the previous meridian's opening ended, so the blocks have to follow each
        // other in the order of the file.
        const int at = text.indexOf(expected, from);
        QVERIFY2(at >= from, qPrintable(expected));
        // What lies between the opening and the end of the table must be exactly the description,
        // without anything added around it.
        const int end = text.indexOf(QLatin1String("</td></tr></table>"), at);
        QCOMPARE(text.mid(at + expected.size(), end - at - expected.size()),
                 meridians.at(i)->description());
        from = at + expected.size();
    }
    // Two decimals have to stay: rounded to whole numbers or to one decimal, 3.99 and 6.01 would
    // read as 4 and 6 and no longer explain their levels.
    QVERIFY(text.contains(QLatin1String("Energy 3.99")));
    QVERIFY(text.contains(QLatin1String("Energy 6.01")));
}

void TestEnergyFullReport::lifestyle_data()
{
    // The norms: physical 66-79, nutrition 69-81, environment 78-91,
    // psychology 74-85, sleeping 75-86, hormonal 72-85.
    using Values = QVector<double>;
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("intro");
    // Empty when the conclusion asks for corrections. lifestyle() uses that to decide which form
    // of the conclusion to expect.
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("shown");
    // Physical activity at 50 lies below its norm of 66 to 79, while the other five lie above
    // theirs. A single low value decides the conclusion, however many high ones there are.
    QTest::newRow("one low, five high")
            << Values{50, 90, 95, 90, 90, 90}
            << "Following spheres of your life need to be corrected:<ul><li>Physical "
               "activity</li></ul>"
            << QString()
            << QStringList{"<font color=\"#e6859f\">50%</font>",
                           "<font color=\"#660099\">90%</font>"};
    // The values are one or at most two above the upper limits, for example 80 against 79 and 92
    // against 91, so the row also marks where high begins.
    QTest::newRow("six high") << Values{80, 82, 92, 86, 87, 86}
                              << "Your lifestyle is ideal! How did you make it?!? Please share "
                                 "your secrets with others."
                              << "LifeStyleGuru.png"
                              << QStringList{"<font color=\"#660099\">80%</font>"};
    // Only the first three are high: 80 lies within the norms for psychology, sleeping and
    // hormonal activity. With the next row, where five are high, this shows one answer for three
    // as well as for five.
    QTest::newRow("three high") << Values{80, 82, 92, 80, 80, 80}
                                << "Your lifestyle is almost ideal. We are quite impressed!"
                                << "LifeStyleMaster.png" << QStringList{"80%"};
    QTest::newRow("five high") << Values{80, 82, 92, 86, 87, 80}
                               << "Your lifestyle is almost ideal. We are quite impressed!"
                               << "LifeStyleMaster.png" << QStringList();
    // The values are rounded as the lifestyle picture on screen shows them.
    QTest::newRow("two high") << Values{80, 82, 80, 80, 80, 79.9}
                              << "You are having normal lifestyle, but there is a space to "
                                 "improve. You can do even better."
                              << "LifeStyleExpert.png"
                              << QStringList{"<b>Hormonal activity: 80%</b>"};
    // 75.5 is shown as 76 and 82.6 as 83, both still inside their norms. No value is high here, so
    // the text differs from that for two high ones although the badge is the same.
    QTest::newRow("rounded as on screen")
            << Values{70, 75.5, 80, 80, 80, 82.6}
            << "You are having a standard lifestyle, but you can do "
               "better!"
            << "LifeStyleExpert.png"
            << QStringList{"<b>Nutrition: 76%</b>", "<b>Hormonal activity: 83%</b>"};
    QTest::newRow("none off the norm")
            << Values{70, 70, 80, 80, 80, 80}
            << "You are having a standard lifestyle, but you can do "
               "better!"
            << "LifeStyleExpert.png" << QStringList{"<b>Physical activity: 70%</b>"};
}

void TestEnergyFullReport::lifestyle()
{
    QFETCH(QVector<double>, values);
    QFETCH(QString, intro);
    QFETCH(QString, picture);
    QFETCH(QStringList, shown);
    EnergyReportFixture::Options options;
    for (int i = 0; i < 6; ++i)
        options.lifestyle[size_t(i)] = values.at(i);
    auto file = load(options);
    QVERIFY(file);
    // Makes sure that the scan really brought the lifestyle values; otherwise a failure below
    // would point at the report and not at the file.
    QVERIFY(file->lifestyleParams()->loaded());
    EnergyFullReport report(false, true, true, true, true);
    report.setDataFile(file.get());
    report.setModules({"lifestyle"});
    energyReportFillAsCreator(report);
    const QString content = report.content();
    const QString conclusion = report.reportValue("LIFESTYLECONCLINTRO").toString();
    if (picture.isEmpty()) {
        QCOMPARE(conclusion, intro);
        // The only low value in such a row is the first, physical activity, so the list consists
        // of the conclusion for index 0 alone.
        QCOMPARE(report.reportValue("LIFESTYLECONCLLIST").toString(),
                 QStringLiteral("<p>%1</p>").arg(file->lifestyleParams()->conclusion(0)));
    } else {
        // The value begins by closing a paragraph and opening a centred one, because its
        // placeholder stands inside a paragraph that is not centred. The closing tag at the start
        // is therefore intended.
        QCOMPARE(conclusion, QStringLiteral("</p><p align=\"center\">") + intro
                                     + QStringLiteral("<br><br><img "
                                                      "src=\":/reports/reports/images/%1\" "
                                                      "width=\"270\" height=\"270\" border=\"0\"/>")
                                               .arg(picture));
        QVERIFY(report.reportValue("LIFESTYLECONCLLIST").toString().isEmpty());
        QVERIFY(QImage(":/reports/reports/images/" + picture).size() == QSize(540, 540));
    }
    QCOMPARE(report.reportValue("LIFESTYLEHEADER").toString(), QStringLiteral("Lifestyle"));
    QVERIFY(report.reportValue("LIFESTYLECONCLHEADER")
                    .toString()
                    .startsWith(
                            "Lifestyle conclusions and recommendations<br><i class=\"subhead\">"));
    QCOMPARE(report.reportValue("LIFESTYLEDESCRIPTION").toString(),
             LifestyleParams::allNormsText());
    // A value off the norm keeps its colour's hue, made dark enough to read
    // on paper.
    const QRegularExpression coloured(
            QStringLiteral("^<font color=\"(#[0-9a-f]{6})\">(.*)</font>$"));
    for (const QString &text : shown) {
        // Texts with a font tag are split into colour and wording; those without one are looked up
        // in the content as they are.
        const QRegularExpressionMatch part = coloured.match(text);
        if (!part.hasMatch()) {
            QVERIFY2(content.contains(text), qPrintable(text));
            continue;
        }
        // Searches for the same wording in whatever colour it was printed, since the colour may
        // have been darkened. The wording is escaped so that none of its characters acts as part
        // of the expression.
        const QRegularExpressionMatch drawn
                = QRegularExpression(QStringLiteral("<font color=\"(#[0-9a-f]{6})\">")
                                     + QRegularExpression::escape(part.captured(2))
                                     + QStringLiteral("</font>"))
                          .match(content);
        QVERIFY2(drawn.hasMatch(), qPrintable(text));
        const QColor wanted(part.captured(1));
        const QColor printed(drawn.captured(1));
        // Changing the lightness shifts the hue a little through rounding to whole colour steps,
        // hence 3 degrees. The plain difference is enough because the hues used, about 344 and
        // 280, are far from the jump between 359 and 0.
        QVERIFY2(qAbs(printed.hslHue() - wanted.hslHue()) <= 3, qPrintable(printed.name()));
        QVERIFY2(TestSupport::Contrast::ratio(printed, Qt::white) >= TestSupport::Contrast::text,
                 qPrintable(printed.name()));
    }
}

void TestEnergyFullReport::biorhythms_data()
{
    QTest::addColumn<QByteArray>("birthday");
    // An invalid variant stands for a window that sets no date at all, which is not the same as
    // one that sets an empty text.
    QTest::addColumn<QVariant>("creatorDate");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("date");
    const QDate today = QDate::currentDate();
    // monthName() counts from zero and QDate from one, so January, month 1, is asked for as 0.
    const QString thisMonth
            = QStringLiteral("%1 %2").arg(monthName(today.month() - 1)).arg(today.year());
    QTest::newRow("unset date") << QByteArray("1980-02-03") << QVariant() << true << thisMonth;
    QTest::newRow("creator's date")
            << QByteArray("1980-02-03") << QVariant("June 2020") << true << "June 2020";
    // An empty text is still a valid value, so it counts as the window's decision and is not
    // replaced by the current month.
    QTest::newRow("creator's empty date")
            << QByteArray("1980-02-03") << QVariant(QString("")) << true << QString("");
    QTest::newRow("invalid birthday") << QByteArray("none") << QVariant() << false << QString();
}

void TestEnergyFullReport::biorhythms()
{
    QFETCH(QByteArray, birthday);
    QFETCH(QVariant, creatorDate);
    QFETCH(bool, kept);
    QFETCH(QString, date);
    EnergyReportFixture::Options options;
    options.birthday = birthday;
    auto file = load(options);
    QVERIFY(file);
    // Confirms that the fixture produced the kind of birthday the row is about, before the
    // report's reaction to it is judged.
    QCOMPARE(file->birthdayValid(), kept);
    EnergyFullReport report(false, true, true, true, true);
    report.setDataFile(file.get());
    // Biorhythms stand between two other modules, so a removal that took a neighbour along, or
    // changed the order, would show in the remaining list.
    report.setModules({"enneagram", "biorhythms", "teeth"});
    // Skipped for an unset date, since even an empty value would count as set. It comes before
    // content(), which fills in the month only where nothing was given.
    if (creatorDate.isValid())
        report.setReportValue("BRCURDATE", creatorDate);
    energyReportFillAsCreator(report);
    const QString content = report.content();
    QCOMPARE(content.contains(QLatin1String("<!--module_biorhythms-->")), kept);
    QCOMPARE(content.contains(QLatin1String(">Biorhythms</p>")), kept);
    QVERIFY(content.contains(QLatin1String("<!--module_teeth-->")));
    if (kept) {
        QCOMPARE(report.reportValue("BRCURDATE").toString(), date);
        QVERIFY(content.contains(
                QStringLiteral("<p align=\"center\" class=\"subdescr\">%1</p>").arg(date)));
        QCOMPARE(report.modules(), (QStringList{"enneagram", "biorhythms", "teeth"}));
    } else {
        QVERIFY(!report.reportValue("BRCURDATE").isValid());
        // The report changes its own list of modules when one can't be built, so the choice read
        // afterwards may be shorter than the one set before.
        QCOMPARE(report.modules(), (QStringList{"enneagram", "teeth"}));
    }
    // The removal stays for later builds.
    report.reset();
    QCOMPARE(report.content().contains(QLatin1String("<!--module_biorhythms-->")), kept);
}

void TestEnergyFullReport::emptiedChoiceGivesNoModules()
{
    EnergyReportFixture::Options options;
    options.birthday = "none";
    options.meridians.clear();
    auto file = load(options);
    QVERIFY(file);
    EnergyFullReport report(false, true, true, true, true);
    report.setDataFile(file.get());
    // Both chosen modules lack their data here: the one needs a valid birthday, the other at least
    // one meridian. The report ends up without modules but is still built.
    report.setModules({"biorhythms", "yinyang"});
    energyReportFillAsCreator(report);
    const QString content = report.content();
    QVERIFY(report.modules().isEmpty());
    // Only white space may remain, and the region helper's text for a broken page would fail here.
    QCOMPARE(energyReportModuleRegion(content).trimmed(), QString());
    QVERIFY(!content.contains(QLatin1String("[%")));
    QVERIFY(!content.contains(QLatin1String("subhead pagebreak")));
    // The title page and the footer stay.
    QVERIFY(content.contains(QLatin1String("Analysis of a Personal Energetic Homeostasis")));
    QVERIFY(content.contains(QLatin1String("This Report is Powered by Velmora.")));
}

void TestEnergyFullReport::withoutMeridiansNoYinYang()
{
    EnergyReportFixture::Options options;
    options.meridians.clear();
    auto file = load(options);
    QVERIFY(file);
    EnergyFullReport report(false, true, true, true, true);
    report.setDataFile(file.get());
    // The module is named twice so that the removal has to catch both entries and not just the
    // first.
    report.setModules({"yinyang", "organs", "yinyang"});
    report.content();
    QCOMPARE(report.modules(), QStringList{"organs"});
    QVERIFY(!report.reportValue("YINYANGMERIDIANS").isValid());
}

// The introduction appears only when both conditions hold: chakras, not centres, and the
// description chosen as well. That is the rule of the CHAKRASNORMAL flag.
void TestEnergyFullReport::chakraBlocks_data()
{
    QTest::addColumn<bool>("centers");
    QTest::addColumn<bool>("withDescription");
    QTest::addColumn<bool>("introduction");
    QTest::newRow("chakras with their description") << false << true << true;
    QTest::newRow("chakras alone") << false << false << false;
    QTest::newRow("centres with their description") << true << true << false;
}

void TestEnergyFullReport::chakraBlocks()
{
    QFETCH(bool, centers);
    QFETCH(bool, withDescription);
    QFETCH(bool, introduction);
    auto file = load();
    QVERIFY(file);
    EnergyFullReport report(centers, true, true, true, true);
    report.setDataFile(file.get());
    QStringList chosen{"chakras"};
    if (withDescription)
        chosen << "chakrasdescr";
    report.setModules(chosen);
    energyReportFillAsCreator(report);
    const QString content = report.content();
    const QString chakras = energyReportBlock(content, "chakras");
    QVERIFY(chakras.contains(QLatin1String("<img src=\"chakras.png\"")));
    QVERIFY(chakras.contains(QLatin1String("Alignment 73%")));
    QCOMPARE(chakras.contains(QLatin1String("seven chakras")), introduction);
    QCOMPARE(chakras.contains(energyReportDisclaimer), introduction);
    // The introduction brings a second heading with a page break of its own, besides the one above
    // the chakras picture.
    QCOMPARE(chakras.count(QLatin1String("subhead pagebreak")), introduction ? 2 : 1);
    // The introduction is in the content, its colour words made readable on
    // paper.
    QCOMPARE(chakras.contains(readableHtml(report.reportValue("CHAKRASFULLDESCRIPTION").toString(),
                                           Qt::white)),
             introduction);
    // The value is filled in even when the introduction is not shown. It keeps its original
    // colours too, and only the content has them adapted, which is why the check above converts it
    // before comparing.
    QCOMPARE(report.reportValue("CHAKRASFULLDESCRIPTION").toString(),
             ChakraInformation::instance()->getChakrasDescription(centers));

    const QString descr = energyReportBlock(content, "chakrasdescr");
    QCOMPARE(descr.isEmpty(), !withDescription);
    if (withDescription) {
        const QString first = file->chakraParams()->description(0, centers);
        QCOMPARE(report.reportValue("CHAKRADESCR1").toString(), first);
        // The two modes are laid out differently: chakras get a page break and a picture each,
        // while centres get plain list items with the same kind of text.
        QCOMPARE(descr.contains(QLatin1String("class=\"pagebreak\"")), !centers);
        QCOMPARE(descr.contains(QLatin1String("chakra_1@2x.png")), !centers);
        QCOMPARE(descr.contains(QStringLiteral("<li>%1</li>").arg(first)), centers);
    }
}

// Where a text of the document is laid out, in the document's coordinates.
QRectF energyReportTextRect(QTextDocument &document, const QString &text)
{
    const QTextCursor found = document.find(text);
    // An empty rectangle stands for a text that was not found; the caller checks for it before it
    // looks at any pixels.
    if (found.isNull())
        return QRectF();
    const QTextBlock block = found.block();
    // The block has lines only after the document has been laid out. The caller has drawn it by
    // then, and a change of width after that would move the text away from what was painted.
    const QTextLayout *layout = block.layout();
    // The cursor counts from the start of the document and the layout from the start of the block,
    // so the block's position has to be taken off.
    const int from = found.selectionStart() - block.position();
    const int to = found.selectionEnd() - block.position();
    const QTextLine line = layout->lineForTextPosition(from);
    const QPointF origin = document.documentLayout()->blockBoundingRect(block).topLeft();
    // Only the line in which the text begins is measured. The phrases searched for are short for
    // that reason: one that wrapped to the next line would give a wrong width.
    return QRectF(origin.x() + line.cursorToX(from), origin.y() + line.y(),
                  line.cursorToX(to) - line.cursorToX(from), line.height());
}

// The report's coloured texts as the page shows them: the chakras' colour
// words (the third chakra's "yellow" among them), the norms' labels and the
// values off the norm stand out 4.5 : 1 from the white paper.
void TestEnergyFullReport::colouredTextsReadableOnPaper()
{
    using namespace TestSupport::Contrast;
    EnergyReportFixture::Options options;
    // 50 is below the norm for physical activity and 90 above that for nutrition, while 80 lies
    // inside the other four norms. So there is exactly one low and one high colour to find.
    options.lifestyle = {{50, 90, 80, 80, 80, 80}};
    auto file = load(options);
    QVERIFY(file);
    EnergyFullReport report(false, true, true, true, true);
    report.setDataFile(file.get());
    report.setModules({"chakras", "chakrasdescr", "lifestyle"});
    energyReportFillAsCreator(report);
    QTextDocument document;
    document.setHtml(report.content());
    // Fixes the line breaks before the size is asked for, since the height of the page follows
    // from the width.
    document.setTextWidth(700);
    // Twice the pixels, so that the 9-point texts' stems cover whole pixels.
    QImage page((document.size() * 2).toSize(), QImage::Format_RGB32);
    // The painter goes on working in the document's coordinates while the image holds two pixels
    // for each unit. Without it the drawing would fill only the upper left quarter.
    page.setDevicePixelRatio(2.0);
    page.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is read; until then, the drawing need
        // not be complete.
        QPainter painter(&page);
        document.drawContents(&painter);
    }
    // The colour word is taken from the translation, so the phrase follows the language in which
    // the report is written.
    const QString yellow = QStringLiteral("3 (%1)").arg(
            QCoreApplication::translate("ChakraInformation", "yellow"));
    for (const QString &phrase : {yellow, QStringLiteral("1 ("), QStringLiteral("50%"),
                                  QStringLiteral("90%"), QStringLiteral("Ideal")}) {
        const QRectF at = energyReportTextRect(document, phrase);
        QVERIFY2(!at.isEmpty(), qPrintable(phrase));
        // Converted from document units to image pixels, outwards so that no edge is lost: a left
        // edge of 10.3 becomes 20 and a width of 20.2 becomes 41.
        const QRect drawn(qFloor(at.left() * 2), qFloor(at.top() * 2), qCeil(at.width() * 2),
                          qCeil(at.height() * 2));
        const Reading reading = inkIn(page, drawn);
        // The number of pixels is checked along with the contrast, because a rectangle with next
        // to no ink in it would say nothing about the text.
        QVERIFY2(reading.pixels > 20 && reading.ratio >= text,
                 qPrintable(phrase + QStringLiteral(": ") + reading.describe()));
        // Coloured, not made black.
        QVERIFY2(reading.ink.hslSaturation() > 60, qPrintable(reading.ink.name()));
    }
}

void TestEnergyFullReport::pdfAndPages()
{
    EnergyReportFixture::Options options;
    options.name = "Anna &lt;b&gt; &amp; Co";
    auto file = load(options);
    QVERIFY(file);
    EnergyFullReport report(false, true, true, true, true);
    report.setDataFile(file.get());
    report.setModules(energyReportAllModules);
    energyReportFillAsCreator(report);
    const QString pdf = m_dir.filePath("energy.pdf");
    QVERIFY(report.saveToPDF(pdf, 300));

    // pdfinfo and pdftotext are separate programs that have to be found on the search path.
    // Without them the output is empty and the test fails at its first check.
    const QString info = energyReportRun("pdfinfo", {pdf});
    // The title is the person's name and the date of the scan. A PDF title is plain text, so the
    // escaped name from the options has to appear here with its real characters.
    QVERIFY2(info.contains(QRegularExpression("Title:\\s+Anna <b> & Co - 2021-03-0")),
             qPrintable(info));
    QVERIFY(info.contains(QRegularExpression("Creator:\\s+Velmora Ostrela")));
    // At least 16 pages are required: one for the title page and one for each of the 15 modules
    // other than the chakra description, which follows the chakras without starting a page.
    const QRegularExpressionMatch pages = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    QVERIFY(pages.hasMatch());
    // The title page and every module but the chakra description on pages of
    // their own, some over more than one.
    QVERIFY2(pages.captured(1).toInt() >= 16, qPrintable(pages.captured(1)));

    // "-layout" keeps the text placed as on the page, and the final "-" sends it to standard
    // output, where energyReportRun() reads it.
    const QString text = energyReportRun("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(text.contains("Anna <b> & Co"));
    for (const char *heading :
         {"About Velmora", "Lifestyle conclusions and recommendations", "Energy Field", "Analysis",
          "Area diagram", "Energy diagram", "Energy balance", "Chakras", "Doshas", "Spine", "Teeth",
          "Enneagram", "Biorhythms", "Yin - Yang meridians",
          "Functional/energetic condition of organs and systems", "Energy reserve 45%",
          "This Report is Powered by Velmora. Learn more at velmora.example"})
        QVERIFY2(text.contains(QString::fromUtf8(heading)), heading);
    QVERIFY(!text.contains("[%"));

    // Every module starts a page of its own: the headings lead their pages.
    const QStringList pageTexts = text.split(QLatin1Char('\f'));
    for (const char *heading : {"About Velmora", "Energy Field", "Area diagram", "Doshas"}) {
        // pdftotext ends each page with a form feed, so every piece is one page. A heading leads
        // if it comes first once the blanks that centre it are trimmed away.
        bool leads = false;
        for (const QString &page : pageTexts)
            leads = leads || page.trimmed().startsWith(QString::fromUtf8(heading));
        QVERIFY2(leads, heading);
    }

    // The low resolution keeps the images small. The page breaks must not depend on it, so there
    // have to be as many images as the PDF, saved at 300, has pages.
    const QVariantList images = report.saveToImages(50);
    QCOMPARE(images.size(), pages.captured(1).toInt());
    const QSize size = images.first().value<QImage>().size();
    QVERIFY(size.width() > 300 && size.height() > size.width());
    for (int p = 0; p < images.size(); ++p) {
        const QImage page = images.at(p).value<QImage>();
        QCOMPARE(page.size(), size);
        // Looks at every second pixel in both directions, a quarter of them all, and asks for more
        // than 20 dark ones. That finds a page left blank but does not judge what is on it.
        int dark = 0;
        for (int y = 0; y < page.height(); y += 2) {
            for (int x = 0; x < page.width(); x += 2)
                dark += qGray(page.pixel(x, y)) < 160 ? 1 : 0;
        }
        QVERIFY2(dark > 20, qPrintable(QString::number(p)));
    }
}

// Supplies main() and passes it the function that sets the resolution. The moc file has to be
// included after it because the class with Q_OBJECT is declared in a source file and not in a
// header.
VELMORA_TEST_MAIN_PREPARED(TestEnergyFullReport, energyReportAt96Dpi)
#include "tst_energyfullreport.moc"
