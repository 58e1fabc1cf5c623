/*
 * Scans pictures or uploads recordings through the program's remote calls, which a service mounted
 * for the test answers, then reads the stored document back and checks what a client would see.
 * Most tests take one path: add a card, get an experiment id from documentScan or the experiment
 * list, fetch the document with documentOf, and compare fields or plots. The service must be
 * started before any remote call, and the card must exist before the scan that names it. Failed
 * steps come back as -1, a null pointer or an error number, so each test checks these before it
 * goes on. The last test calls the experiment builder directly, under a limit on file size.
 */
#include "tests/support/testmain.h"

#include "tests/support/cataloguelanguage.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "cloud/rpcworker.h"
#include "device/transports/lumexemulator.h"
#include "document/auraparam.h"
#include "document/auraparams.h"
#include "document/calibrationparams.h"
#include "document/datafile.h"
#include "document/diagramnames.h"
#include "document/diagramparams.h"
#include "document/ellipse.h"
#include "document/fingerparam.h"
#include "document/fingerparams.h"
#include "interpretation/analysisparams.h"
#include "interpretation/chakraparams.h"
#include "interpretation/enneagramparams.h"
#include "interpretation/lifestyleparams.h"
#include "interpretation/organsparams.h"
#include "plot/lineplotseries.h"
#include "tests/localservice/localservicefixture.h"
#include "tests/support/failedwrite.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>

namespace {

using LocalServiceFixture::Mounted;

// The stored document of the experiment, loaded into a DataFile.
std::unique_ptr<DataFile> documentOf(Mounted &mounted, int expid, const QTemporaryDir &dir)
{
    // The file is named after the experiment id, so reading the same experiment again in one
    // directory overwrites the earlier copy. Tests that edit a recording rely on this and call the
    // function again after each edit.
    const QByteArray text = mounted.service().experimentDocument(expid);
    const QString path = dir.filePath(QString("exp%1.vdf").arg(expid));
    QFile file(path);
    // An empty text, a file that does not open and a short write all give a null pointer, so
    // callers must check the result before they use it.
    if (text.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return nullptr;
    // Closing flushes the buffered bytes; load() opens the file by its path and could otherwise
    // find it incomplete.
    file.close();
    auto document = std::make_unique<DataFile>();
    // The tests give their cards sex 0 or 1. Starting from -1 means that a load which sets no sex
    // cannot pass for a man or a woman.
    document->setUserSex(-1);
    if (!document->load(path))
        return nullptr;
    return document;
}

// Runs a scan of the pictures through the program's remote calls.
int documentScan(const QVector<ExperimentBuilder::Picture> &pictures, int card, int type)
{
    // Start, posts and calculation run in that order on one worker, and the first failure ends the
    // run. The -1 returned does not tell which step failed. The pictures are posted in the order
    // of the vector, which matters for a before and after scan.
    RPCWorker worker;
    int expid = -1;
    if (worker.startExperiment(card, expid, type, "", "EMU") != 0)
        return -1;
    Ellipse ellipse;
    for (const ExperimentBuilder::Picture &picture : pictures) {
        // The PNG bytes are decoded here because the call takes an image. Each post gets the same
        // centre and the same Ellipse object.
        QImage image;
        image.loadFromData(picture.png);
        if (worker.postNewFinger(expid, type, "EMU", picture.finger, image, QPointF(185, 142),
                                 &ellipse, "")
            != 0)
            return -1;
    }
    // The id is returned only once the calculation has succeeded, so a positive result means that
    // there is a calculated document to read.
    return worker.calcExperiment(expid) ? expid : -1;
}

// The points of one measured plot of a recording's document.
QVector<LinePlotPoint> documentPlot(const DataFile &document, const QString &name,
                                    const QString &section = "plotdata")
{
    // The plot is stored as base64 text under its name in a section. Recordings of an environment
    // keep theirs in the default section, while the meditation test passes "meddata".
    LinePlotSeries series;
    series.loadBase64(document.getString(section, name));
    return series.points();
}

// Uploads a recording as the scanning page does: an offline document whose
// data string holds the records.
int uploadRecording(const QString &records, int card, int length = 60,
                    ExperimentTypes::Type type = ExperimentTypes::ENVIRONMENT_SCAN)
{
    // The name, comment, time and length set here are fixed, so tests can look for them in the
    // stored experiment: "window open", 1700000000 and, unless a test passes another length, 60.
    DataFile document;
    document.setUserName("Room 4");
    document.setComments("window open");
    document.setCreated(QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    document.setIsOffline(true);
    document.setChipId("EMU");
    document.setExpType(type);
    document.setExpLength(length);
    document.setOfflineDataString(records);
    // Returns the upload's result as it is: the tests expect 0 for a stored recording and 5 for
    // one without a readable value.
    return RPCWorker::uploadExperimentBlocking(document, card);
}

} // namespace

// Holds one mounted service per test row: Qt Test calls init() and cleanup() around each row, so
// experiments and calibrations of one row are not there in the next. The directory lives as long
// as the object and is shared by all rows, which is harmless to later reads because documentOf
// writes its file anew each time.
class TestLocalServiceDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fullScanReadsBackWithEverySet_data();
    void fullScanReadsBackWithEverySet();
    void diagramNamesShowInTheLanguage_data();
    void diagramNamesShowInTheLanguage();
    void calibrationOfTheDeviceIsUsed();
    void stressTestReadsBack();
    void oneFingerSeriesReadsBack();
    void missingFingerIsNotCalculated();
    void beforeAfterScanReadsBack_data();
    void beforeAfterScanReadsBack();
    void environmentUploadReadsBack_data();
    void environmentUploadReadsBack();
    void recordingEditsKeepTheirLabels();
    void meditationKeepsItsEntropy();
    void failedTemporaryWriteFailsTheAnalysis_data();
    void failedTemporaryWriteFailsTheAnalysis();

private:
    std::unique_ptr<Mounted> m_mounted;
    QTemporaryDir m_dir;
};

// Runs once, before the first init(), so the configuration and the log are in place when a service
// is started.
void TestLocalServiceDocument::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
}

void TestLocalServiceDocument::init()
{
    m_mounted = std::make_unique<Mounted>();
    // A failed QVERIFY in init() makes Qt Test skip the row's test function, so the tests can use
    // m_mounted without checking it.
    QVERIFY(m_mounted->start());
}

void TestLocalServiceDocument::cleanup()
{
    m_mounted.reset();
    // The shared instance is destroyed after the service, so the next row does not begin with what
    // this row left in it.
    ContentSourceManager::destroyInstance();
}

void TestLocalServiceDocument::fullScanReadsBackWithEverySet_data()
{
    QTest::addColumn<int>("sex");
    QTest::newRow("man") << 0;
    QTest::newRow("woman") << 1;
}

void TestLocalServiceDocument::fullScanReadsBackWithEverySet()
{
    QFETCH(int, sex);
    // The scan itself passes no name, sex or birthday. Those compared below can reach the document
    // only through the card's number.
    const int card = m_mounted->service().addCard("anna", "Lena Ost", sex, "1990-06-15");
    const int expid = documentScan(LocalServiceFixture::emulatorPictures(), card,
                                   ExperimentTypes::FULL_SCAN);
    // QVERIFY and QCOMPARE return from the test function on failure. That is why the id, the
    // pointer and the list sizes are checked before the lines that depend on them.
    QVERIFY(expid > 0);
    const std::unique_ptr<DataFile> document = documentOf(*m_mounted, expid, m_dir);
    QVERIFY(document);
    QCOMPARE(document->expType(), ExperimentTypes::FULL_SCAN);
    QCOMPARE(document->userName(), QString("Lena Ost"));
    QCOMPARE(document->userSex(), sex);
    QCOMPARE(document->userBirthday(), QDate(1990, 6, 15));

    const QList<FingerParam *> fingers = document->fingerParams()->fingerList();
    QCOMPARE(fingers.size(), 10);
    // Area, energy, sectors and axis have only lower bounds: the test asks that each finger was
    // really analysed, not for exact figures. At least four sectors are needed, for instance.
    for (const FingerParam *finger : fingers) {
        QVERIFY(finger->area() > 1000);
        QVERIFY(finger->energy() > 0);
        QVERIFY(!finger->picture().isNull());
        QVERIFY(finger->sectorList().size() > 3);
        QVERIFY(finger->ellipse()->axisA() > 10);
    }
    // The finger sets are in the document's order: L1, R1, L2, ...
    QCOMPARE(int(fingers.at(0)->finger()), int(FingerType::FINGER_1L));
    QCOMPARE(int(fingers.at(1)->finger()), int(FingerType::FINGER_1R));

    const AuraParams *aura = document->auraParams();
    QVERIFY(aura->loaded());
    for (const AuraParam *view : {aura->left(), aura->front(), aura->right()}) {
        QVERIFY(!view->image().isNull());
        QVERIFY(view->area() > 0);
    }

    QVERIFY(document->diagramParams()->loaded());
    QVERIFY(document->diagramParams()->hs() > 0);
    QVERIFY(!document->diagramParams()->leftValues().isEmpty());
    QVERIFY(document->calibrationParams()->loaded());
    // No calibration was set for the device in this row, and the middle intensity is then 130. In
    // calibrationOfTheDeviceIsUsed the same field follows the value that was set.
    QCOMPARE(document->calibrationParams()->midIntensity(), 130.0);
    QCOMPARE(document->chakraParams()->chakras().size(), 7);
    QVERIFY(document->chakraParams()->midValue() > 0);

    const OrgansParams *organs = document->organsParams();
    QVERIFY(organs->loaded());
    QVERIFY(organs->organs().size() > 10);
    QVERIFY(!organs->systems().isEmpty());
    QCOMPARE(organs->meridians().size(), 12);
    QVERIFY(!organs->vertebras().isEmpty());
    QCOMPARE(organs->doshas().size(), 3);
    QCOMPARE(organs->teeths().size(), 32);
    QVERIFY(document->lifestyleParams()->physical() > 0);
    QVERIFY(document->enneagramParams()->reformer() > 0);

    const AnalysisParams *analysis = document->analysisParams();
    QVERIFY(analysis->loaded());
    QVERIFY(analysis->energy() > 0);
    // Both ends of the range are allowed, so a resilience of exactly 0 or 100 passes.
    QVERIFY(analysis->resilience() >= 0 && analysis->resilience() <= 100);
}

void TestLocalServiceDocument::diagramNamesShowInTheLanguage_data()
{
    // Borrows the rows for man and woman, so a row added to the full scan test runs here too.
    fullScanReadsBackWithEverySet_data();
}

// The organ names of the energy diagram are stored in English; each is a
// text of the diagram names' catalogue context and shows translated, in the
// entries from which the diagrams draw their rings' labels.
void TestLocalServiceDocument::diagramNamesShowInTheLanguage()
{
    QFETCH(int, sex);
    const int card = m_mounted->service().addCard("anna", "Lena Ost", sex, "1990-06-15");
    const int expid = documentScan(LocalServiceFixture::emulatorPictures(), card,
                                   ExperimentTypes::FULL_SCAN);
    QVERIFY(expid > 0);
    const QStringList known = diagramNames();
    QStringList stored;
    {
        // The first reading happens before the German catalogue is installed. The inner block
        // frees this document once its names are copied, since the entries are reached through
        // pointers that must not outlive it.
        const std::unique_ptr<DataFile> document = documentOf(*m_mounted, expid, m_dir);
        QVERIFY(document);
        const DiagramParams *diagram = document->diagramParams();
        // Left entries come before right ones, here and in the second reading; the comparison by
        // index below depends on the two loops keeping the same order.
        for (const DiagramParam *entry : diagram->leftValues() + diagram->rightValues())
            stored.append(entry->name());
    }
    QCOMPARE(stored.size(), 50);
    for (const QString &name : qAsConst(stored))
        QVERIFY2(known.contains(name), qPrintable(name));
    // These two checks also guard the end of the test: indexOf() would give -1 for a missing name,
    // and at(-1) is not a valid access.
    QVERIFY(stored.contains(QStringLiteral("Liver")));
    QVERIFY(stored.contains(QStringLiteral("Ascending colon")));

    TestSupport::CatalogueLanguage german(QStringLiteral("de"));
    QVERIFY(german.isInstalled());
    // The same experiment is loaded again without a new scan. Both the load and the calls to
    // name() happen with the language installed, so the only difference between the two lists is
    // the language.
    const std::unique_ptr<DataFile> document = documentOf(*m_mounted, expid, m_dir);
    QVERIFY(document);
    const DiagramParams *diagram = document->diagramParams();
    QStringList shown;
    for (const DiagramParam *entry : diagram->leftValues() + diagram->rightValues())
        shown.append(entry->name());
    QCOMPARE(shown.size(), stored.size());
    // The sizes were compared first, so index i is valid in both lists and names the same entry:
    // the place where "Liver" was stored must now show "Leber".
    for (int i = 0; i < shown.size(); ++i) {
        // A few names are spelled alike in both languages.
        if (stored.at(i) != QLatin1String("Hypothalamus"))
            QVERIFY2(shown.at(i) != stored.at(i), qPrintable(stored.at(i)));
    }
    QCOMPARE(shown.at(stored.indexOf(QStringLiteral("Liver"))), QStringLiteral("Leber"));
    QCOMPARE(shown.at(stored.indexOf(QStringLiteral("Ascending colon"))),
             QStringLiteral("Aufsteigender Dickdarm"));
}

void TestLocalServiceDocument::calibrationOfTheDeviceIsUsed()
{
    RPCWorker worker;
    // The calibration must be set before the scan and for the chip id "EMU", the one that
    // documentScan sends. The numbers travel as text and are compared as numbers below: "104.00"
    // as 104 and "1.25000" as 1.25.
    QCOMPARE(worker.setCalibration(QJsonObject{{"chipid", "EMU"},
                                               {"calvalue", "104.00"},
                                               {"multiplier", "1.25000"},
                                               {"devicetype", "VELMORA"},
                                               {"testobjectarea", "11070.00"}}),
             0);
    const int card = m_mounted->service().addCard("anna", "Calibrated", 0, "");
    const QVector<ExperimentBuilder::Picture> pictures = LocalServiceFixture::emulatorPictures();
    const int expid = documentScan(pictures, card, ExperimentTypes::FULL_SCAN);
    QVERIFY(expid > 0);
    const std::unique_ptr<DataFile> document = documentOf(*m_mounted, expid, m_dir);
    QVERIFY(document);
    QCOMPARE(document->calibrationParams()->midIntensity(), 104.0);
    QCOMPARE(document->calibrationParams()->energyMultiplier(), 1.25);
}

void TestLocalServiceDocument::stressTestReadsBack()
{
    const int card = m_mounted->service().addCard("anna", "Stressed", 0, "");
    const QVector<ExperimentBuilder::Picture> all = LocalServiceFixture::emulatorPictures();
    // Two of the ten pictures are enough for this type, where a full scan with one missing is
    // refused. They are posted with the higher index first.
    const int expid = documentScan({all.at(8), all.at(3)}, card, ExperimentTypes::STRESSTEST_SCAN);
    QVERIFY(expid > 0);
    const std::unique_ptr<DataFile> document = documentOf(*m_mounted, expid, m_dir);
    QVERIFY(document);
    QCOMPARE(document->expType(), ExperimentTypes::STRESSTEST_SCAN);
    QCOMPARE(document->fingerParams()->fingerList().size(), 2);
    QVERIFY(document->fingerParams()->fingerList().at(0)->area() > 1000);
    QVERIFY(document->analysisParams()->energy() > 0);
}

void TestLocalServiceDocument::oneFingerSeriesReadsBack()
{
    const int card = m_mounted->service().addCard("anna", "Series", 0, "");
    QVector<ExperimentBuilder::Picture> series = LocalServiceFixture::emulatorPictures().mid(0, 3);
    // The loop takes references, so the labels change in the series itself. Three different
    // pictures now claim the same finger, and the document must keep them as three entries instead
    // of letting a later one replace an earlier one.
    for (ExperimentBuilder::Picture &picture : series)
        picture.finger = FingerType::FINGER_2R;
    const int expid = documentScan(series, card, ExperimentTypes::ONEFINGER_SCAN);
    QVERIFY(expid > 0);
    const std::unique_ptr<DataFile> document = documentOf(*m_mounted, expid, m_dir);
    QVERIFY(document);
    QCOMPARE(document->expType(), ExperimentTypes::ONEFINGER_SCAN);
    const QList<FingerParam *> fingers = document->fingerParams()->fingerList();
    QCOMPARE(fingers.size(), 3);
    for (const FingerParam *finger : fingers) {
        QCOMPARE(int(finger->finger()), int(FingerType::FINGER_2R));
        QVERIFY(finger->area() > 1000);
    }
    QVERIFY(document->calibrationParams()->loaded());
}

void TestLocalServiceDocument::missingFingerIsNotCalculated()
{
    const int card = m_mounted->service().addCard("anna", "Nine fingers", 0, "");
    QVector<ExperimentBuilder::Picture> pictures = LocalServiceFixture::emulatorPictures();
    // Nine pictures remain, each of them valid, so the gap alone is what the expected -1 is about.
    pictures.removeAt(4);
    QCOMPARE(documentScan(pictures, card, ExperimentTypes::FULL_SCAN), -1);
}

void TestLocalServiceDocument::beforeAfterScanReadsBack_data()
{
    // Pictures by finger, in posting order: the before half, then the after
    // half. The service ends the before half with the picture that completes
    // its ten fingers.
    QTest::addColumn<QList<int>>("before");
    // "retaken" is the finger photographed twice in the before half, or -1 if there is none; it
    // decides which picture the test later expects for that half.
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<int>("retaken");
    QList<int> ten;
    for (int finger = 0; finger < 10; ++finger)
        ten << finger;
    QTest::newRow("both halves") << ten << ten << -1;
    // The before list becomes 0, 1, 2, 3, 3, 4 up to 9: eleven pictures of ten fingers. The retake
    // comes while fingers are still missing, so it belongs to the before half and not to the after
    // half.
    QTest::newRow("a finger retaken before")
            << ten.mid(0, 4) + QList<int>{3} + ten.mid(4) << ten << 3;
    QTest::newRow("the before half only") << ten << QList<int>{} << -1;
    // The pictures arrive as 1 to 9, then 0 to 9. The 0 meant for the after half completes the
    // before half, which leaves only 1 to 9 for the after half, and the scan cannot be calculated.
    QTest::newRow("a finger missing before") << ten.mid(1) << ten << -1;
}

void TestLocalServiceDocument::beforeAfterScanReadsBack()
{
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, after);
    QFETCH(int, retaken);
    // A set is used because a retake adds a picture but no finger: eleven entries with ten
    // distinct fingers still count as complete. For the after half it is enough to ask whether it
    // is empty, since the rows give it either ten fingers or none.
    const bool calculated
            = QSet<int>(before.cbegin(), before.cend()).size() == 10 && !after.isEmpty();
    const int card = m_mounted->service().addCard("anna", "Before After", 1, "1980-01-01");
    // One open emulator supplies all three sets. The picture checks at the end can tell the halves
    // and the retake apart only where these sets differ.
    LumexEmulator emulator;
    QVERIFY(emulator.open());
    // Three sets of pictures: the before half, a retake, the after half.
    const QVector<ExperimentBuilder::Picture> first
            = LocalServiceFixture::emulatorPictures(emulator);
    const QVector<ExperimentBuilder::Picture> retakes
            = LocalServiceFixture::emulatorPictures(emulator);
    const QVector<ExperimentBuilder::Picture> second
            = LocalServiceFixture::emulatorPictures(emulator);
    QVector<ExperimentBuilder::Picture> pictures;
    QSet<int> posted;
    for (int finger : before) {
        // A finger's first appearance takes its picture from the first set, a repeated one from
        // the retakes. In the retake row, finger 3 is posted first from one set and then from the
        // other.
        pictures << (posted.contains(finger) ? retakes : first).at(finger);
        posted.insert(finger);
    }
    for (int finger : after)
        pictures << second.at(finger);
    // Taken in whole seconds before the scan starts, as the reference for the before half's time.
    const qint64 started = QDateTime::currentSecsSinceEpoch();
    const int expid = documentScan(pictures, card, ExperimentTypes::BA_SCAN);
    // The rows that lack a half or a finger end here, as there is no document to read.
    if (!calculated) {
        QCOMPARE(expid, -1);
        return;
    }
    QVERIFY(expid > 0);
    const std::unique_ptr<DataFile> document = documentOf(*m_mounted, expid, m_dir);
    QVERIFY(document);
    QCOMPARE(document->expType(), ExperimentTypes::BA_SCAN);
    QCOMPARE(document->userName(), QString("Before After"));
    // False selects the before half and true the after half. Within the loop this flag hides the
    // list of the same name that was fetched above.
    for (bool after : {false, true}) {
        QVERIFY(document->auraParams(after)->loaded());
        QVERIFY(document->chakraParams(after)->loaded());
        QVERIFY(document->analysisParams(after)->energy() > 0);
        QCOMPARE(document->fingerParams(after)->fingerList().size(), 10);
    }
    // Each half shows its own pictures.
    const auto pictureOf = [](const DataFile &file, bool after, int finger) {
        // Searches by finger number instead of position, so the order of the list does not matter.
        // If the finger is absent, the null image returned fails the comparison with the expected
        // picture.
        for (const FingerParam *param : file.fingerParams(after)->fingerList()) {
            if (int(param->finger()) == finger)
                return param->picture();
        }
        return QImage();
    };
    // Without a retake any finger would do, and 0 is taken. With one, the retaken finger is
    // checked against the second photograph: for finger 3 the document must show retakes.at(3),
    // not first.at(3).
    const int finger = retaken >= 0 ? retaken : 0;
    const QVector<ExperimentBuilder::Picture> &beforeSet = retaken >= 0 ? retakes : first;
    QImage expected;
    expected.loadFromData(beforeSet.at(finger).png);
    // Images of different formats do not compare equal even if they look alike, so both sides are
    // brought to 8-bit grey first.
    QCOMPARE(pictureOf(*document, false, finger).convertToFormat(QImage::Format_Grayscale8),
             expected.convertToFormat(QImage::Format_Grayscale8));
    expected.loadFromData(second.at(finger).png);
    QCOMPARE(pictureOf(*document, true, finger).convertToFormat(QImage::Format_Grayscale8),
             expected.convertToFormat(QImage::Format_Grayscale8));
    // The before half keeps the scan's start, the after half its end.
    const QDateTime beforeTime = document->getDateTime("before", "created", true);
    // The five seconds allow for the time between reading the clock and starting the experiment,
    // and for rounding to whole seconds.
    QVERIFY(qAbs(beforeTime.toSecsSinceEpoch() - started) <= 5);
    QVERIFY(document->created() >= beforeTime);
}

void TestLocalServiceDocument::environmentUploadReadsBack_data()
{
    // Each record begins with the splitter and is either time;area;intensity or lbl;index;text.
    // Areas and labels have one entry for each value that must be stored; an empty list of areas
    // stands for an upload that must be refused.
    QTest::addColumn<QString>("records");
    QTest::addColumn<QList<double>>("areas");
    QTest::addColumn<QStringList>("labels");
    // Label indices count values from 0 and skip label records. "End" has index 2 and so belongs
    // to the third value, 9950, while the second value keeps an empty label.
    QTest::newRow("values and labels")
            << "!expdatasplitter!1700000000;9800;91.5!expdatasplitter!lbl;0;Start"
               "!expdatasplitter!1700000005;10012;92.25!expdatasplitter!1700000010;9950;90"
               "!expdatasplitter!lbl;2;End"
            << QList<double>{9800, 10012, 9950} << QStringList{"Start", "", "End"};
    // Labels for the same point are joined with a comma in the order they come. Index 7 lies
    // beyond the two values, so its label goes to the last one.
    QTest::newRow("two labels at a point, one past the end")
            << "!expdatasplitter!1700000000;9800;91.5!expdatasplitter!lbl;0;Start"
               "!expdatasplitter!lbl;0;Window open!expdatasplitter!1700000005;9900;92"
               "!expdatasplitter!lbl;7;End"
            << QList<double>{9800, 9900} << QStringList{"Start, Window open", "End"};
    // Four records between the good ones are dropped: one without fields, one whose area is no
    // number, one with a fourth field, and one whose intensity is nan. Only 9800 and 9600 remain.
    QTest::newRow("unreadable records passed over")
            << "!expdatasplitter!1700000000;9800;91.5!expdatasplitter!garbage"
               "!expdatasplitter!1700000003;x;1!expdatasplitter!1700000005;9900;92;7"
               "!expdatasplitter!1700000006;9700;nan!expdatasplitter!1700000009;9600;93"
            << QList<double>{9800, 9600} << QStringList{"", ""};
    // A label needs a value to hang on. With no readable value there is nothing to store, and the
    // upload is answered with 5.
    QTest::newRow("no value") << "!expdatasplitter!lbl;0;Start!expdatasplitter!garbage"
                              << QList<double>{} << QStringList{};
}

void TestLocalServiceDocument::environmentUploadReadsBack()
{
    QFETCH(QString, records);
    QFETCH(QList<double>, areas);
    QFETCH(QStringList, labels);
    const int card = m_mounted->service().addCard("anna", "Room 4", 0, "");
    const int result = uploadRecording(records, card);
    // A refused upload must leave no trace, so the list of experiments has to stay empty as well.
    if (areas.isEmpty()) {
        QCOMPARE(result, 5);
        QCOMPARE(m_mounted->callObject("exp_getLastExpList", {{"limit", 5}}).value("total").toInt(),
                 0);
        return;
    }
    QCOMPARE(result, 0);
    const QJsonObject last = m_mounted->callObject("exp_getLastExpList", {{"limit", 5}});
    // The service is new for this row, so a total of 1 shows that the upload made one experiment,
    // and the first entry must be it.
    QCOMPARE(last.value("total").toInt(), 1);
    const QJsonObject listed = last.value("explist").toArray().first().toObject();
    QCOMPARE(listed.value("exptype").toInt(), int(ExperimentTypes::ENVIRONMENT_SCAN));
    QCOMPARE(listed.value("length").toInt(), 60);
    QCOMPARE(listed.value("cardid").toInt(), card);
    const std::unique_ptr<DataFile> document
            = documentOf(*m_mounted, listed.value("id").toInt(), m_dir);
    QVERIFY(document);
    QCOMPARE(document->expType(), ExperimentTypes::ENVIRONMENT_SCAN);
    QCOMPARE(document->created().toSecsSinceEpoch(), qint64(1700000000));
    QCOMPARE(document->comments(), QString("window open"));
    const QVector<LinePlotPoint> area = documentPlot(*document, "plots");
    const QVector<LinePlotPoint> intensity = documentPlot(*document, "plote");
    // Both plots need one point per accepted value. Checking the sizes first keeps the indexed
    // reads below in range.
    QCOMPARE(area.size(), areas.size());
    QCOMPARE(intensity.size(), areas.size());
    for (int i = 0; i < areas.size(); ++i) {
        QCOMPARE(area.at(i).value, areas.at(i));
        // A label is stored with the area and the intensity alike, and the two points share one
        // time, so either plot can be drawn with its labels alone.
        QCOMPARE(area.at(i).label, labels.at(i));
        QCOMPARE(intensity.at(i).label, labels.at(i));
        QCOMPARE(intensity.at(i).time, area.at(i).time);
    }
    QCOMPARE(area.first().time, 1700000000);
    QCOMPARE(intensity.first().value, 91.5);
}

void TestLocalServiceDocument::meditationKeepsItsEntropy()
{
    const int card = m_mounted->service().addCard("anna", "Room 6", 0, "");
    // A value record without its entropy, or with one that is no number, is
    // passed over like any unreadable record.
    const QString records = "!expdatasplitter!1700000000;9800;91.5;61.25!expdatasplitter!lbl;0;"
                            "Start!expdatasplitter!1700000001;9810;91.6"
                            "!expdatasplitter!1700000002;9820;91.7;x"
                            "!expdatasplitter!1700000003;9830;91.8;40.5!expdatasplitter!lbl;1;End";
    // Meditation records have four fields, the last being the entropy. The second and third
    // records here drop out, so label index 1 means the record at 1700000003 and not the one at
    // 1700000001.
    QCOMPARE(uploadRecording(records, card, 3, ExperimentTypes::MEDITATION_SCAN), 0);
    const QJsonObject listed = m_mounted->callObject("exp_getLastExpList", {{"limit", 5}})
                                       .value("explist")
                                       .toArray()
                                       .first()
                                       .toObject();
    QCOMPARE(listed.value("exptype").toInt(), int(ExperimentTypes::MEDITATION_SCAN));
    const int expid = listed.value("id").toInt();
    std::unique_ptr<DataFile> document = documentOf(*m_mounted, expid, m_dir);
    QVERIFY(document);
    QCOMPARE(document->expType(), ExperimentTypes::MEDITATION_SCAN);
    QCOMPARE(documentPlot(*document, "plots", "meddata").size(), 2);
    QVector<LinePlotPoint> entropy = documentPlot(*document, "plotm", "meddata");
    QCOMPARE(entropy.size(), 2);
    QCOMPARE(entropy.at(0).value, 61.25);
    QCOMPARE(entropy.at(1).value, 40.5);
    QCOMPARE(entropy.at(1).time, 1700000003);
    QCOMPARE(entropy.at(1).label, QString("End"));

    // The meditation window's extra data after a cut: still a meditation.
    const QString edited = "!expdatasplitter!1700000003;9830;91.8;40.5!expdatasplitter!lbl;0;End";
    // The edit sends the whole recording anew, not a difference. The one record left is now number
    // 0, so its label is sent with that index.
    QCOMPARE(m_mounted->callInt("exp_editExp",
                                {{"expid", expid}, {"comments", "cut"}, {"expdata", edited}}),
             0);
    // The document is fetched again after the edit because the one loaded before is a copy that
    // does not follow the service.
    document = documentOf(*m_mounted, expid, m_dir);
    QCOMPARE(document->expType(), ExperimentTypes::MEDITATION_SCAN);
    entropy = documentPlot(*document, "plotm", "meddata");
    QCOMPARE(entropy.size(), 1);
    QCOMPARE(entropy.at(0).label, QString("End"));
}

void TestLocalServiceDocument::recordingEditsKeepTheirLabels()
{
    const int card = m_mounted->service().addCard("anna", "Room 5", 0, "");
    const QString records = "!expdatasplitter!1700000000;9800;91.5!expdatasplitter!lbl;0;Start"
                            "!expdatasplitter!1700000005;9900;92!expdatasplitter!1700000010;"
                            "9950;90!expdatasplitter!lbl;2;End";
    // The recording starts with three points, labelled "Start", nothing and "End"; the edits below
    // are measured against these.
    QCOMPARE(uploadRecording(records, card), 0);
    const int expid = m_mounted->callObject("exp_getLastExpList", {{"limit", 5}})
                              .value("explist")
                              .toArray()
                              .first()
                              .toObject()
                              .value("id")
                              .toInt();
    // The environment window's extra data after a label was added and the
    // first point cut off.
    const QString edited = "!expdatasplitter!1700000005;9900;92!expdatasplitter!lbl;0;Door"
                           "!expdatasplitter!1700000010;9950;90!expdatasplitter!lbl;1;End";
    // Cutting the first point renumbers the rest: "End" moves from index 2 to 1, and the new
    // "Door" takes index 0, the point at 1700000005.
    QCOMPARE(m_mounted->callInt("exp_editExp",
                                {{"expid", expid}, {"comments", "edited"}, {"expdata", edited}}),
             0);
    std::unique_ptr<DataFile> document = documentOf(*m_mounted, expid, m_dir);
    QVERIFY(document);
    QVector<LinePlotPoint> area = documentPlot(*document, "plots");
    QCOMPARE(area.size(), 2);
    QCOMPARE(area.at(0).label, QString("Door"));
    QCOMPARE(area.at(0).time, 1700000005);
    QCOMPARE(document->comments(), QString("edited"));

    // The same through the edit of single fields.
    const QString relabelled = "!expdatasplitter!1700000005;9900;92!expdatasplitter!lbl;0;Hall"
                               "!expdatasplitter!1700000010;9950;90";
    // This call wraps its values in one "fields" object and names the experiment "id" instead of
    // "expid". No comment is sent, and the one from the edit before must stay.
    QCOMPARE(m_mounted->callInt("exp_editExpFields",
                                {{"fields", QJsonObject{{"id", expid}, {"expdata", relabelled}}}}),
             0);
    document = documentOf(*m_mounted, expid, m_dir);
    area = documentPlot(*document, "plots");
    QCOMPARE(area.at(0).label, QString("Hall"));
    // The new data name no label for the second point, so "End" is gone: labels are replaced
    // together with the values, not merged with the old ones.
    QCOMPARE(area.at(1).label, QString());

    // Extra data without a value are refused; nothing changes.
    QCOMPARE(m_mounted->callInt("exp_editExp",
                                {{"expid", expid}, {"comments", "lost"}, {"expdata", "x"}}),
             5);
    document = documentOf(*m_mounted, expid, m_dir);
    QCOMPARE(documentPlot(*document, "plots").size(), 2);
    const QJsonObject listed = m_mounted->callObject("exp_getLastExpList", {{"limit", 5}})
                                       .value("explist")
                                       .toArray()
                                       .first()
                                       .toObject();
    // "edited" proves two things: the refused edit did not store its comment "lost", and the edit
    // of single fields left the comment alone. The extra data must likewise be those of the last
    // accepted edit.
    QCOMPARE(listed.value("comments").toString(), QString("edited"));
    QCOMPARE(listed.value("expdata").toString(), relabelled);
}

void TestLocalServiceDocument::failedTemporaryWriteFailsTheAnalysis_data()
{
    QTest::addColumn<QString>("file");
    // The files of an analysis may grow only so far: the first that is
    // larger cannot be written whole.
    QTest::newRow("the calibration") << "calibration";
    // The row names only choose the limit in the test below; a name other than "calibration" and
    // "picture" gets the limit for the map.
    QTest::newRow("a picture") << "picture";
    QTest::newRow("a projection map") << "map";
}

void TestLocalServiceDocument::failedTemporaryWriteFailsTheAnalysis()
{
    QFETCH(QString, file);
    const QVector<ExperimentBuilder::Picture> pictures = LocalServiceFixture::emulatorPictures();
    QCOMPARE(pictures.size(), 10);
    // The size of the largest picture sets the limit for the map row, which must let all ten
    // pictures through.
    int largestPicture = 0;
    for (const ExperimentBuilder::Picture &picture : pictures)
        largestPicture = qMax(largestPicture, int(picture.png.size()));
    const int map = ExperimentBuilder::projectionMap('l').size();
    // Guards the map row: if the map were not larger than the limit, nothing would fail and the
    // row would test nothing.
    QVERIFY2(map > 2 * largestPicture, qPrintable(QString::number(map)));
    // The limits are in bytes and grow with the file that is meant to fail. For the map, a largest
    // picture of 10000 bytes would give 20000: room for each picture, too little for the map.
    const rlim_t limit
            = file == "calibration" ? 16 : (file == "picture" ? 512 : 2 * largestPicture);
    ExperimentBuilder::Subject subject;
    subject.name = QStringLiteral("Full Disk");
    QString error;
    // Declared outside the block so that the result outlives the limit, which is in force only
    // while sizeLimit exists.
    QByteArray document;
    {
        const FileSizeLimit sizeLimit(limit);
        // Makes sure that the limit really bites in the temporary directory; otherwise a build
        // that succeeds would say nothing about failed writes.
        QVERIFY(sizeLimit.refusesWritesIn(QDir::tempPath()));
        document = ExperimentBuilder::buildFullScan(pictures, subject,
                                                    ExperimentBuilder::Calibration(), &error);
    }
    // A failed write must give no document at all instead of a partial one, together with an error
    // that says what went wrong.
    QVERIFY2(document.isEmpty(), "an experiment was made without all of its files");
    QVERIFY2(error.contains(QLatin1String("could not be written")), qPrintable(error));
    // With room, the same analysis is made.
    error.clear();
    // The counter-check with the same pictures and subject: since this build succeeds, the failure
    // above came from the limit and not from the input. The error was cleared first so that the
    // last check sees only what this build reports.
    QVERIFY(!ExperimentBuilder::buildFullScan(pictures, subject, ExperimentBuilder::Calibration(),
                                              &error)
                     .isEmpty());
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// The class with Q_OBJECT is defined in a source file, so the generated moc code has to be
// included here, after the definition.
VELMORA_TEST_MAIN(TestLocalServiceDocument)
#include "tst_localservicedocument.moc"
