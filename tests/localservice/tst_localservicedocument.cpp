#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "cloud/rpcworker.h"
#include "document/auraparam.h"
#include "document/auraparams.h"
#include "document/calibrationparams.h"
#include "document/datafile.h"
#include "document/diagramparams.h"
#include "document/ellipse.h"
#include "document/fingerparam.h"
#include "document/fingerparams.h"
#include "interpretation/analysisparams.h"
#include "interpretation/chakraparams.h"
#include "interpretation/enneagramparams.h"
#include "interpretation/lifestyleparams.h"
#include "interpretation/organsparams.h"
#include "tests/localservice/localservicefixture.h"

#include <QFile>
#include <QImage>

namespace {

using LocalServiceFixture::Mounted;

// The stored document of the experiment, loaded into a DataFile.
std::unique_ptr<DataFile> documentOf(Mounted &mounted, int expid, const QTemporaryDir &dir)
{
    const QByteArray text = mounted.service().experimentDocument(expid);
    const QString path = dir.filePath(QString("exp%1.vdf").arg(expid));
    QFile file(path);
    if (text.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return nullptr;
    file.close();
    auto document = std::make_unique<DataFile>();
    document->setUserSex(-1);
    if (!document->load(path))
        return nullptr;
    return document;
}

// Runs a scan of the pictures through the program's remote calls.
int documentScan(const QVector<ExperimentBuilder::Picture> &pictures, int card, int type)
{
    RPCWorker worker;
    int expid = -1;
    if (worker.startExperiment(card, expid, type, "", "EMU") != 0)
        return -1;
    Ellipse ellipse;
    for (const ExperimentBuilder::Picture &picture : pictures) {
        QImage image;
        image.loadFromData(picture.png);
        if (worker.postNewFinger(expid, type, "EMU", picture.finger, image, QPointF(185, 142),
                                 &ellipse, "")
            != 0)
            return -1;
    }
    return worker.calcExperiment(expid) ? expid : -1;
}

} // namespace

class TestLocalServiceDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fullScanReadsBackWithEverySet_data();
    void fullScanReadsBackWithEverySet();
    void calibrationOfTheDeviceIsUsed();
    void stressTestReadsBack();
    void oneFingerSeriesReadsBack();
    void missingFingerIsNotCalculated();

private:
    std::unique_ptr<Mounted> m_mounted;
    QTemporaryDir m_dir;
};

void TestLocalServiceDocument::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
}

void TestLocalServiceDocument::init()
{
    m_mounted = std::make_unique<Mounted>();
    QVERIFY(m_mounted->start());
}

void TestLocalServiceDocument::cleanup()
{
    m_mounted.reset();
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
    const int card = m_mounted->service().addCard("anna", "Lena Ost", sex, "1990-06-15");
    const int expid = documentScan(LocalServiceFixture::emulatorPictures(), card,
                                   ExperimentTypes::FULL_SCAN);
    QVERIFY(expid > 0);
    const std::unique_ptr<DataFile> document = documentOf(*m_mounted, expid, m_dir);
    QVERIFY(document);
    QCOMPARE(document->expType(), ExperimentTypes::FULL_SCAN);
    QCOMPARE(document->userName(), QString("Lena Ost"));
    QCOMPARE(document->userSex(), sex);
    QCOMPARE(document->userBirthday(), QDate(1990, 6, 15));

    const QList<FingerParam *> fingers = document->fingerParams()->fingerList();
    QCOMPARE(fingers.size(), 10);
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
    QVERIFY(analysis->resilience() >= 0 && analysis->resilience() <= 100);
}

void TestLocalServiceDocument::calibrationOfTheDeviceIsUsed()
{
    RPCWorker worker;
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
    pictures.removeAt(4);
    QCOMPARE(documentScan(pictures, card, ExperimentTypes::FULL_SCAN), -1);
}

VELMORA_TEST_MAIN(TestLocalServiceDocument)
#include "tst_localservicedocument.moc"
