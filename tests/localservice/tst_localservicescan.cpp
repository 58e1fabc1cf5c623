/*
 * Drives the scanning page with simulated keys and clicks against a locally mounted service and
 * the emulated device, then checks that the same numbers come out at both ends. Pictures travel
 * from the page to the service, which records the calls; the finished experiment comes back
 * through the download queue as a document. The full scan is compared with a separate calculation
 * made from the recorded pictures, the one-finger series with what the plot draws. Each test gets
 * its own service and device controller from init(), while the configuration is shared by the
 * whole program, so a test that loads other settings has to load the usual ones again.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "calibration/calibrator.h"
#include "calibration/capturetimes.h"
#include "calibration/ellipsepossettings.h"
#include "cloud/downloadsource.h"
#include "cloud/rpcworker.h"
#include "cloud/userdata.h"
#include "device/devicecontroller.h"
#include "device/deviceparametersmodel.h"
#include "device/transports/lumexhardwareemulator.h"
#include "document/datafile.h"
#include "document/ellipse.h"
#include "document/fingerparam.h"
#include "document/fingerparams.h"
#include "document/fingersector.h"
#include "glow/export/fingerresultfiles.h"
#include "glow/export/imageanalysisrun.h"
#include "glow/export/inifile.h"
#include "glow/export/resultexport.h"
#include "glow/glowcalibration.h"
#include "glow/glowresult.h"
#include "interpretation/analysisparams.h"
#include "plot/onefingerstatplot.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarray.h"
#include "scan/newexpwidget.h"
#include "scan/scanner.h"
#include "scan/unfinishedscan.h"
#include "tests/localservice/localservicefixture.h"
#include "tests/support/textrecorder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QProcess>
#include <QScopeGuard>

#include <cmath>

namespace {

using LocalServiceFixture::Mounted;

// Stress and Energy as the result-file export computes them from the
// pictures of the posts, with the export's default calibration.
bool exportSummary(const QList<CloudStandIn::RpcCall> &posts, double *stress, double *energy)
{
    // Every file of the calculation lives in this folder and goes with it on return. The two
    // results leave through the pointers, which stay unwritten when the function returns false.
    QTemporaryDir dir;
    const QString folder = dir.path() + '/';
    const QString calibration = folder + "calibration.ini";
    GlowCalibration defaults;
    defaults.calValue = 130.0;
    defaults.deviceType.fromName("VELMORA");
    writeCalibrationIni(defaults, calibration);
    for (const CloudStandIn::RpcCall &post : posts) {
        // The finger number names the files, so the function expects one post for each finger: a
        // second post of a finger would write over the first one's picture.
        const int finger = post.params.value("expfinger").toInt();
        const QString base = folder + fingerFileName(finger);
        QImage picture;
        // The picture arrives as base64 text and is saved as 8-bit grey before it is analysed. A
        // picture that cannot be decoded or written ends the whole calculation.
        if (!picture.loadFromData(
                    QByteArray::fromBase64(post.params.value("exppic").toString().toLatin1()))
            || !picture.convertToFormat(QImage::Format_Grayscale8).save(base + ".png"))
            return false;
        const QString adddata = post.params.value("adddata").toString();
        // The marker "ellipse{" has 8 characters, so start + 8 is the first character inside the
        // braces. With "ellipse{180.5,1}" the marker is found at 0 and the closing brace at 15, so
        // 15 - 0 - 8 = 7 characters are taken: "180.5,1". Without the marker the text stays empty.
        const int start = adddata.indexOf("ellipse{");
        const QByteArray ellipse
                = start < 0 ? QByteArray()
                            : adddata.mid(start + 8, adddata.indexOf('}', start) - start - 8)
                                      .toLatin1();
        GlowResult result(finger);
        // A post without an ellipse passes a null pointer instead of an empty text. Only an
        // unreadable picture stops the loop; every other outcome of the analysis is let through.
        if (analyzeImageFile(base + ".png", finger, base + ".ini", calibration,
                             ellipse.isEmpty() ? nullptr : ellipse.constData(), result)
            == AnalysisImageNotRead)
            return false;
    }
    // The result files come first and the summary second; if the first step fails, the second is
    // not tried.
    if (!exportResultFiles(folder, calibration, QString(), folder + "diagram.ini", QString(),
                           QString(), folder + "organs.ini", QString(), QString())
        || !writeSummaryIni(folder, folder + "summary.ini", true, calibration))
        return false;
    // A key that the summary lacks reads as -1.0. The caller's check that the energy is above zero
    // therefore also catches a summary without that key.
    IniFile ini(folder + "summary.ini", true);
    ini.load();
    *stress = ini.getDouble("common", "Stress", -1.0);
    *energy = ini.getDouble("common", "Energy", -1.0);
    return true;
}

} // namespace

// Qt Test runs init() and cleanup() around every test function and around every data row, so no
// row sees the service, the recorded calls or the device controller of the row before.
class TestLocalServiceScan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fullScanThroughThePageGivesTheExportValues();
    void demoSettingsLeaveNoCalibrationDue();
    void oneFingerSeriesShowsTheStoredValues_data();
    void oneFingerSeriesShowsTheStoredValues();

private:
    // Owned here: made by init() and dropped by cleanup(), after the device controller has been
    // released.
    std::unique_ptr<Mounted> m_mounted;
};

// Runs once, before the first init(). The settings loaded here are the ones that
// demoSettingsLeaveNoCalibrationDue() returns to at its end.
void TestLocalServiceScan::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
}

// The steps depend on each other: the service has to run before the download source is made, and
// the emulator has to be chosen in the settings before the controller is asked for.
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
    // The connection is made while the event loop runs, so the test waits for it, at most 10
    // seconds. Both conditions have to hold together: a connected controller whose parameters have
    // not all arrived does not count.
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
    UserData::instance()->reset();
}

// Follows one scan along two ways. The service analyses the posted pictures and hands out a
// document; exportSummary() analyses the same pictures with the export code. Stress and energy
// have to agree.
void TestLocalServiceScan::fullScanThroughThePageGivesTheExportValues()
{
    const int card = m_mounted->service().addCard(LocalServiceFixture::userLogin, "Scan Person", 0,
                                                  "1980-02-03");
    // The scanning page, driven with the keys a user presses.
    NewExpWidget page(false);
    // Set before startMode(), so that the scan starts with the waiting time already at zero.
    page.scanner()->captureTimes()->setEnergyWaitTime(0);
    page.resize(1034, 640);
    page.show();
    page.setCardId(card);
    page.startMode(ExperimentTypes::FULL_SCAN);
    Scanner *scanner = page.scanner();
    // The widgets are looked up by object name. A name changed in the page gives a null pointer
    // here, which the check below reports before anything uses it.
    auto *scanButton = page.findChild<QWidget *>("Energy_GetDataButton");
    auto *analyzeButton = page.findChild<QAbstractButton *>("Energy_NextButton");
    QVERIFY(scanButton && analyzeButton);
    for (int finger = 0; finger < FingerType::Count; ++finger) {
        // A new spy for each finger, made before the key press. QSignalSpy::wait() reacts only to
        // signals that arrive after it was called, so the upload has to end in the event loop and
        // not within keyClick().
        QSignalSpy ended(scanner, &Scanner::endUploadFinger);
        QVERIFY(scanner->canScan());
        QTest::keyClick(scanButton, Qt::Key_Space);
        QVERIFY2(ended.wait(20000), qPrintable(QString("finger %1").arg(finger)));
        // The end of an upload and the readiness for the next capture need not come at the same
        // moment. Polling here lets the next pass check canScan() once, without waiting.
        QTRY_VERIFY(scanner->canScan());
    }
    QVERIFY(analyzeButton->isEnabled());
    // Read before the analysis is started; the download below asks for the experiment by this id.
    const int expid = scanner->expId();
    QVERIFY(expid > 0);
    // The spy is connected before the click, so the signal is caught however soon it comes. One
    // emission is expected, with true as its first argument.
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
    // The signal carries the experiment's id, then a flag that must be false, then the text that
    // is printed when the flag is true.
    QCOMPARE(finished.at(0).at(0).toInt(), expid);
    QVERIFY2(!finished.at(0).at(1).toBool(), qPrintable(finished.at(0).at(2).toString()));
    DataFile document;
    QVERIFY(document.load(downloads->getTempCacheFileName(expid)));
    QCOMPARE(document.expType(), ExperimentTypes::FULL_SCAN);
    QCOMPARE(document.userName(), QString("Scan Person"));
    QCOMPARE(document.fingerParams()->fingerList().size(), 10);

    // The service was mounted for this test alone, so its recorded calls hold no pictures of
    // another scan and all of these posts belong to the experiment above.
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
    // QCOMPARE takes two doubles as equal when they differ by no more than about one part in
    // 10^12, so the two ways have to agree far beyond any printed decimals.
    QCOMPARE(document.analysisParams()->stress(), stress);
    QCOMPARE(document.analysisParams()->energy(), energy);
}

// Looks at the warning twice with the same chip, before and after the demo settings are loaded.
// The first look also proves that the label exists under the name searched for; otherwise its
// absence later would say nothing.
void TestLocalServiceScan::demoSettingsLeaveNoCalibrationDue()
{
    const int card = m_mounted->service().addCard(LocalServiceFixture::userLogin, "Due Person", 0,
                                                  "1980-02-03");
    // The page is built anew in each call, so it starts with the settings of that moment. It has
    // to be shown, because isVisible() is false for any child of a hidden window.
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
    // A file left by an earlier run is removed, so the settings that are checked come from this
    // run of the script.
    QFile::remove(demoConfig);
    QProcess script;
    script.start("bash", {QStringLiteral(VELMORA_SOURCE_DIR "/scripts/demo-settings.sh"),
                          demoConfig, m_mounted->standIn().hostSetting()});
    QVERIFY(script.waitForFinished(20000));
    QCOMPARE(script.exitCode(), 0);
    // Replaces the settings for the whole program, not only for this test, which is why the usual
    // file is loaded again at the end.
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

// Of the eight combinations of the three flags four are run: none set, and each flag set alone. A
// failing row thus points to one feature.
void TestLocalServiceScan::oneFingerSeriesShowsTheStoredValues_data()
{
    // Fingers: the organ sectors; items: the 16 statistic sectors.
    // Offline, the series is stored when the saved scan is uploaded. A
    // placed ellipse goes with each picture and is used for its sectors.
    QTest::addColumn<bool>("items");
    QTest::addColumn<bool>("offline");
    QTest::addColumn<bool>("placed");
    QTest::newRow("fingers") << false << false << false;
    QTest::newRow("items") << true << false << false;
    QTest::newRow("fingers offline") << false << true << false;
    QTest::newRow("fingers, placed ellipse") << false << false << true;
}

// Compares three views of the same captures: the texts in the plot, the page's own rounded lists
// and the values in the stored document. Each view is taken for the whole image and for one
// sector.
void TestLocalServiceScan::oneFingerSeriesShowsTheStoredValues()
{
    QFETCH(bool, items);
    QFETCH(bool, offline);
    QFETCH(bool, placed);
    EllipsePosSettings *placement = DeviceController::instance()->ellipsePosSettings();
    QVERIFY(placement && placement->ellipse() && placement->isAuto());
    // A copy is needed because the ellipse belongs to the device controller and is changed in
    // place below. The check above makes sure that the mode to return to is the automatic one.
    const std::unique_ptr<Ellipse> automatic(new Ellipse);
    automatic->assign(placement->ellipse());
    // Runs on every way out, also when a failing check returns early. It is declared after the
    // copy and so runs before the copy is destroyed.
    const auto restore = qScopeGuard([placement, &automatic] {
        placement->ellipse()->assign(automatic.get());
        placement->setIsAuto(true);
    });
    if (placed) {
        placement->setIsAuto(false);
        placement->ellipse()->setCx(180.5);
        placement->ellipse()->setCy(146.25);
        placement->ellipse()->setAxisA(58.0);
        placement->ellipse()->setAxisB(44.0);
        placement->ellipse()->setTheta(4.2);
    }
    // Loaded before the page is built. The second entry follows the row's flag and decides whether
    // the page offers the organ sectors or the statistic sectors; cleanup() resets the user data.
    UserData::instance()->loadFunctions(QJsonObject{
            {"functions", QJsonObject{{"scan", QJsonObject{{"one_finger", true},
                                                           {"one_finger_not_finger", items}}}}}});
    // Three captures of the right thumb on the one-finger page: the series
    // that the page plots while scanning is the one the stored experiment
    // holds, value for value, to the decimals the plot shows.
    const int card = m_mounted->service().addCard(LocalServiceFixture::userLogin, "Series Person",
                                                  0, "1980-02-03");
    NewExpWidget page(offline);
    page.scanner()->captureTimes()->setEnergyWaitTime(0);
    // Matches the three captures made below, after which the analysis button has to be enabled.
    page.scanner()->captureTimes()->setOneFingerMinImages(3);
    page.resize(1034, 640);
    page.show();
    page.setCardId(card);
    page.startMode(ExperimentTypes::ONEFINGER_SCAN);
    Scanner *scanner = page.scanner();
    QCOMPARE(int(scanner->currentFinger()), int(FingerType::FINGER_1R));
    auto *scanButton = page.findChild<QAbstractButton *>("OneFinger_GetDataButton");
    auto *analyzeButton = page.findChild<QAbstractButton *>("OneFinger_NextButton");
    auto *sectorCombo = page.findChild<QComboBox *>("OneFingerSelectSectorCombo");
    QVERIFY(scanButton && analyzeButton && sectorCombo);
    for (int image = 0; image < 3; ++image) {
        QSignalSpy ended(scanner, &Scanner::endUploadFinger);
        QTRY_VERIFY(scanner->canScan());
        QTest::mouseClick(scanButton, Qt::LeftButton);
        QVERIFY2(ended.wait(20000), qPrintable(QString("image %1").arg(image)));
        QCOMPARE(ended.at(0).at(1).toBool(), false);
    }
    QTRY_VERIFY(scanner->canScan());
    if (placed) {
        // Each matching call adds 1. The 180.5 is the centre set above, so an ellipse found
        // automatically is not counted.
        int withEllipse = 0;
        for (const CloudStandIn::RpcCall &call : m_mounted->standIn().calls())
            withEllipse += call.method == "exp_postNewFinger"
                           && call.params.value("adddata").toString().contains("ellipse{180.5");
        QCOMPARE(withEllipse, 3);
    }

    // What the plot shows: the value of each point, as its text is drawn.
    OneFingerStatPlot *plot = page.oneFingerStatPlot();
    const int decimals = plot->valueAxis()->valuePrecision();
    // Reads the plot's points at the moment it is called, so calling it again after another sector
    // is chosen gives that sector's series. The decimals are those of the value axis.
    const auto shown = [plot, decimals] {
        QStringList texts;
        for (const QPlotPoint &point : plot->points()->points())
            texts << qplotFormatValue(point.value.value, QString(), decimals);
        return texts;
    };
    const QStringList wholeImage = shown();
    QCOMPARE(wholeImage.size(), 3);
    TextRecorder drawn(plot->size());
    plot->QWidget::render(&drawn);
    for (const QString &text : wholeImage)
        QVERIFY2(drawn.strings().contains(text), qPrintable(text));
    // A sector's series, chosen after the captures.
    const int sector = 3;
    sectorCombo->setCurrentIndex(sector + 1);
    const QStringList sectorSeries = shown();
    QCOMPARE(sectorSeries.size(), 3);
    sectorCombo->setCurrentIndex(0);
    // The page's own series, in its two decimals.
    const QList<double> pageWhole = page.sectorStatistics().at(0);
    const QList<double> pageSector = page.sectorStatistics().at(sector + 1);

    // The stored experiment, as the program downloads it.
    int expid = scanner->expId();
    QVERIFY(offline || expid > 0);
    // Asked for before the click, because the page saves the scan when the analysis is started and
    // the test then loads it under this path.
    const QString offlineFile = nextOfflineExperimentPath();
    QVERIFY(analyzeButton->isEnabled());
    QSignalSpy expEnded(&page, &NewExpWidget::expEnded);
    QTest::mouseClick(analyzeButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(expEnded.count(), 1, 20000);
    QCOMPARE(expEnded.at(0).at(0).toBool(), true);
    // An offline scan has no id from the service yet. The saved file is uploaded to the card, and
    // the newest entry of the experiment list then gives the id that the download needs.
    if (offline) {
        DataFile saved;
        QVERIFY(saved.load(offlineFile));
        QCOMPARE(RPCWorker::uploadExperimentBlocking(saved, card), 0);
        const QJsonObject last = m_mounted->callObject("exp_getLastExpList", {{"limit", 1}});
        expid = last.value("explist").toArray().at(0).toObject().value("id").toInt();
        QVERIFY(expid > 0);
    }
    DownloadSource *downloads = ContentSourceManager::instance()->getDownloadSource(
            ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    QVERIFY(downloads);
    downloads->setLoginPassword(LocalServiceFixture::userLogin,
                                LocalService::passwordDigest(LocalServiceFixture::userPassword));
    QSignalSpy finished(downloads, &DownloadSource::finished);
    downloads->append(expid);
    QVERIFY(finished.wait(20000));
    QVERIFY2(!finished.at(0).at(1).toBool(), qPrintable(finished.at(0).at(2).toString()));
    DataFile document;
    QVERIFY(document.load(downloads->getTempCacheFileName(expid)));
    QCOMPARE(document.expType(), ExperimentTypes::ONEFINGER_SCAN);
    const QList<FingerParam *> stored = document.fingerParams()->fingerList();
    QCOMPARE(stored.size(), 3);
    QStringList storedWhole;
    QStringList storedSector;
    QList<double> storedWholeRounded;
    QList<double> storedSectorRounded;
    // Rounds halves upwards: 7.126 becomes 712.6, plus 0.5 is 713.1, cut to 713 and divided to
    // 7.13.
    const auto twoDecimals = [](double value) { return std::floor(value * 100.0 + 0.5) / 100.0; };
    for (const FingerParam *finger : stored) {
        QCOMPARE(int(finger->finger()), int(FingerType::FINGER_1R));
        storedWhole << qplotFormatValue(finger->energyI(), QString(), decimals);
        // The same index means different sectors in the two lists, so the list has to be the one
        // that the page was offering.
        const QList<FingerSector *> sectors
                = items ? finger->statSectorList() : finger->sectorList();
        QVERIFY(sectors.size() > sector);
        storedSector << qplotFormatValue(sectors.at(sector)->energyI(), QString(), decimals);
        storedWholeRounded << twoDecimals(finger->energyI());
        storedSectorRounded << twoDecimals(sectors.at(sector)->energyI());
    }
    // Lists are compared position by position, so the document also has to keep the captures in
    // the order in which they were made.
    QCOMPARE(pageWhole, storedWholeRounded);
    QCOMPARE(pageSector, storedSectorRounded);
    QCOMPARE(wholeImage, storedWhole);
    QCOMPARE(sectorSeries, storedSector);
}

VELMORA_TEST_MAIN(TestLocalServiceScan)
#include "tst_localservicescan.moc"
