#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "calibration/calibrator.h"
#include "calibration/capturetimes.h"
#include "cloud/downloadsource.h"
#include "device/devicecontroller.h"
#include "device/deviceparametersmodel.h"
#include "device/transports/lumexhardwareemulator.h"
#include "document/datafile.h"
#include "document/fingerparams.h"
#include "glow/export/fingerresultfiles.h"
#include "glow/export/imageanalysisrun.h"
#include "glow/export/inifile.h"
#include "glow/export/resultexport.h"
#include "glow/glowcalibration.h"
#include "glow/glowresult.h"
#include "interpretation/analysisparams.h"
#include "scan/newexpwidget.h"
#include "scan/scanner.h"
#include "tests/localservice/localservicefixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QProcess>

namespace {

using LocalServiceFixture::Mounted;

// Stress and Energy as the result-file export computes them from the
// pictures of the posts, with the export's default calibration.
bool exportSummary(const QList<CloudStandIn::RpcCall> &posts, double *stress, double *energy)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + '/';
    const QString calibration = folder + "calibration.ini";
    GlowCalibration defaults;
    defaults.calValue = 130.0;
    defaults.deviceType.fromName("VELMORA");
    writeCalibrationIni(defaults, calibration);
    for (const CloudStandIn::RpcCall &post : posts) {
        const int finger = post.params.value("expfinger").toInt();
        const QString base = folder + fingerFileName(finger);
        QImage picture;
        if (!picture.loadFromData(
                    QByteArray::fromBase64(post.params.value("exppic").toString().toLatin1()))
            || !picture.convertToFormat(QImage::Format_Grayscale8).save(base + ".png"))
            return false;
        const QString adddata = post.params.value("adddata").toString();
        const int start = adddata.indexOf("ellipse{");
        const QByteArray ellipse
                = start < 0 ? QByteArray()
                            : adddata.mid(start + 8, adddata.indexOf('}', start) - start - 8)
                                      .toLatin1();
        GlowResult result(finger);
        if (analyzeImageFile(base + ".png", finger, base + ".ini", calibration,
                             ellipse.isEmpty() ? nullptr : ellipse.constData(), result)
            == AnalysisImageNotRead)
            return false;
    }
    if (!exportResultFiles(folder, calibration, QString(), folder + "diagram.ini", QString(),
                           QString(), folder + "organs.ini", QString(), QString())
        || !writeSummaryIni(folder, folder + "summary.ini", true, calibration))
        return false;
    IniFile ini(folder + "summary.ini", true);
    ini.load();
    *stress = ini.getDouble("common", "Stress", -1.0);
    *energy = ini.getDouble("common", "Energy", -1.0);
    return true;
}

} // namespace

class TestLocalServiceScan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fullScanThroughThePageGivesTheExportValues();
    void demoSettingsLeaveNoCalibrationDue();

private:
    std::unique_ptr<Mounted> m_mounted;
};

void TestLocalServiceScan::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
}

void TestLocalServiceScan::init()
{
    m_mounted = std::make_unique<Mounted>();
    QVERIFY(m_mounted->start());
    // Made once the service address is known: it takes the address then.
    ContentSourceManager::instance()->createDownloadSource(
            TestSupport::testDataDir() + "cache", ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    AppConfig::instance()->setValue("device/hardware", "Emulator");
    AppConfig::instance()->setValue("device/hardwarename", QString());
    DeviceController *controller = DeviceController::instance();
    QVERIFY(QTest::qWaitFor(
            [controller] {
                return controller->connected() && controller->parameters()->count() == 3;
            },
            10000));
}

void TestLocalServiceScan::cleanup()
{
    DeviceController::release();
    m_mounted.reset();
    ContentSourceManager::destroyInstance();
}

void TestLocalServiceScan::fullScanThroughThePageGivesTheExportValues()
{
    const int card = m_mounted->service().addCard(LocalServiceFixture::userLogin, "Scan Person", 0,
                                                  "1980-02-03");
    // The scanning page, driven with the keys a user presses.
    NewExpWidget page(false);
    page.scanner()->captureTimes()->setEnergyWaitTime(0);
    page.resize(1034, 640);
    page.show();
    page.setCardId(card);
    page.startMode(ExperimentTypes::FULL_SCAN);
    Scanner *scanner = page.scanner();
    auto *scanButton = page.findChild<QWidget *>("Energy_GetDataButton");
    auto *analyzeButton = page.findChild<QAbstractButton *>("Energy_NextButton");
    QVERIFY(scanButton && analyzeButton);
    for (int finger = 0; finger < FingerType::Count; ++finger) {
        QSignalSpy ended(scanner, &Scanner::endUploadFinger);
        QVERIFY(scanner->canScan());
        QTest::keyClick(scanButton, Qt::Key_Space);
        QVERIFY2(ended.wait(20000), qPrintable(QString("finger %1").arg(finger)));
        QTRY_VERIFY(scanner->canScan());
    }
    QVERIFY(analyzeButton->isEnabled());
    const int expid = scanner->expId();
    QVERIFY(expid > 0);
    QSignalSpy expEnded(&page, &NewExpWidget::expEnded);
    QTest::mouseClick(analyzeButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(expEnded.count(), 1, 20000);
    QCOMPARE(expEnded.at(0).at(0).toBool(), true);

    // The document comes through the program's experiment download queue.
    DownloadSource *downloads = ContentSourceManager::instance()->getDownloadSource(
            ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    QVERIFY(downloads);
    downloads->setLoginPassword(LocalServiceFixture::userLogin,
                                LocalService::passwordDigest(LocalServiceFixture::userPassword));
    QSignalSpy finished(downloads, &DownloadSource::finished);
    downloads->append(expid);
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.at(0).at(0).toInt(), expid);
    QVERIFY2(!finished.at(0).at(1).toBool(), qPrintable(finished.at(0).at(2).toString()));
    DataFile document;
    QVERIFY(document.load(downloads->getTempCacheFileName(expid)));
    QCOMPARE(document.expType(), ExperimentTypes::FULL_SCAN);
    QCOMPARE(document.userName(), QString("Scan Person"));
    QCOMPARE(document.fingerParams()->fingerList().size(), 10);

    QList<CloudStandIn::RpcCall> posts;
    for (const CloudStandIn::RpcCall &call : m_mounted->standIn().calls()) {
        if (call.method == "exp_postNewFinger")
            posts << call;
    }
    QCOMPARE(posts.size(), 10);
    double stress = 0.0;
    double energy = 0.0;
    QVERIFY(exportSummary(posts, &stress, &energy));
    QVERIFY(energy > 0);
    QCOMPARE(document.analysisParams()->stress(), stress);
    QCOMPARE(document.analysisParams()->energy(), energy);
}

void TestLocalServiceScan::demoSettingsLeaveNoCalibrationDue()
{
    const int card = m_mounted->service().addCard(LocalServiceFixture::userLogin, "Due Person", 0,
                                                  "1980-02-03");
    const auto warningShown = [card] {
        NewExpWidget page(false);
        page.resize(1034, 640);
        page.show();
        page.setCardId(card);
        page.startMode(ExperimentTypes::FULL_SCAN);
        auto *warning = page.findChild<QWidget *>("WarningCalibrationLabel");
        return warning && warning->isVisible();
    };
    // A never calibrated emulator: the warning asks for a calibration, which
    // the emulator cannot make.
    const QString chip = QString::fromLatin1(LumexHardwareEmulator::ChipId);
    QCOMPARE(DeviceController::instance()->chipId(), chip);
    QVERIFY(Calibrator::isCalibrationDue(false, chip));
    QVERIFY(warningShown());

    // The settings of the demo folder as scripts/run.sh prepares them.
    const QString demoConfig = TestSupport::testDataDir() + "demo/config.ini";
    QVERIFY(QDir().mkpath(TestSupport::testDataDir() + "demo"));
    QFile::remove(demoConfig);
    QProcess script;
    script.start("bash", {QStringLiteral(VELMORA_SOURCE_DIR "/scripts/demo-settings.sh"),
                          demoConfig, m_mounted->standIn().hostSetting()});
    QVERIFY(script.waitForFinished(20000));
    QCOMPARE(script.exitCode(), 0);
    AppConfig::instance()->load(demoConfig);
    QCOMPARE(AppConfig::instance()->value("service/host").toString(),
             m_mounted->standIn().hostSetting());
    QCOMPARE(AppConfig::instance()->value("device/hardware").toString(), QString("Emulator"));
    QVERIFY(!Calibrator::isCalibrationDue(false, chip));
    QVERIFY(!Calibrator::isCalibrationDue(true, chip));
    QCOMPARE(Calibrator::calibrationMultiplier(chip), 1.0);
    QVERIFY(!warningShown());
    // Another device is not calibrated by it.
    QVERIFY(Calibrator::isCalibrationDue(false, "0011223344"));
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
}

VELMORA_TEST_MAIN(TestLocalServiceScan)
#include "tst_localservicescan.moc"
