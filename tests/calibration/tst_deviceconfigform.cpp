#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "app/thememanager.h"
#include "calibration/calibrator.h"
#include "calibration/deviceconfigform.h"
#include "cloud/contentsourcemanager.h"
#include "device/devicecontroller.h"
#include "device/deviceworker.h"
#include "device/lumexhardware.h"
#include "device/transports/lumexhardwareemulator.h"
#include "display/fingerpanel.h"
#include "document/fingerparam.h"
#include "glow/glowresult.h"
#include "tests/app/modaldialog.h"
#include "tests/calibration/cylindercamera.h"
#include "tests/support/cloudstandin.h"
#include "tests/support/failedwrite.h"
#include "ui_deviceconfigform.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

namespace {

// A transport that lists two devices and opens none.
class TwoDeviceTransport : public LumexHardware
{
public:
    QString name() const override { return QStringLiteral("Serial"); }
    bool autoDetect() const override { return true; }
    bool listDevices() override
    {
        // The third string is shown in brackets after the first in the form's device list, and the
        // second is the name stored as the preferred device: "Port B (B2)" stands for ttyB.
        setItems({{QStringLiteral("Port A"), QStringLiteral("ttyA"), QStringLiteral("A1"), {}},
                  {QStringLiteral("Port B"), QStringLiteral("ttyB"), QStringLiteral("B2"), {}}});
        return true;
    }
    bool isAlive() override { return false; }
    bool openDevice() override { return false; }

protected:
    // Minus one is QIODevice's error result. Together with the failing openDevice() it keeps this
    // transport at being listed, never connected.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64) override { return -1; }
};

// The emulator, alone or with the two-device transport.
void configFormUseEmulator(bool withTwoDevices,
                           const QString &hardware = QStringLiteral("Emulator"),
                           const QString &name = QString())
{
    // The old controller goes first, so that the next instance() call starts a new one with the
    // config values and worker setup written below. Calling this while a test still uses the
    // controller would pull it away.
    DeviceController::release();
    AppConfig::instance()->setValue("device/hardware", hardware);
    AppConfig::instance()->setValue("device/hardwarename", name);
    // Both lambdas copy withTwoDevices, because they run after this function has returned. The
    // emulator is put first in the list, which gives it index 0 in hardwareList() and the second
    // transport index 1.
    DeviceController::setWorkerSetup([withTwoDevices](DeviceWorker *worker) {
        worker->setRetryPause(20);
        worker->setTransportFactory([withTwoDevices] {
            QList<LumexHardware *> list{new LumexHardwareEmulator};
            if (withTwoDevices)
                list << new TwoDeviceTransport;
            return list;
        });
    });
}

// A test camera with the charge-control parameters, its ring at the given
// inner radius.
CylinderCamera::Script configFormCamera(bool chargeParameters = true)
{
    // Without the two extra parameters the charge control step has nothing to set, and the form
    // reports "Parameters do not exist".
    CylinderCamera::Script script = CylinderCamera::thirdGeneration();
    if (chargeParameters)
        script.parameters << CylinderCamera::Parameter{"power12_volt", 0, 2000, 1000}
                          << CylinderCamera::Parameter{"fb12_volt", 0, 2000, 0};
    return script;
}

// Finger parameters with the given inner radius, ellipse and stat sector
// energies (top, bottom, left, right: each the value of its four sectors).
std::unique_ptr<FingerParam> configFormParams(double innerRadius, double top, double bottom,
                                              double left, double right, double axisA = 60.5,
                                              double axisB = 58.25)
{
    GlowResult result;
    result.innerContourRadius = innerRadius;
    result.axisA = axisA;
    result.axisB = axisB;
    result.area = 12000;
    result.stats.resize(16);
    // The sectors run round the ring from the top: 0, 1, 14 and 15 are top, 2 to 5 right, 6 to 9
    // bottom and 10 to 13 left. As the four sectors of a side are equal, the form shows that same
    // value for the side, for example 1.25 for the top.
    const double energies[16] = {top,    top,    right, right, right, right, bottom, bottom,
                                 bottom, bottom, left,  left,  left,  left,  top,    top};
    for (int i = 0; i < 16; ++i)
        result.stats[i].energyI = energies[i];
    auto param = std::make_unique<FingerParam>();
    param->setFromGlowResult(result, QImage());
    return param;
}

// The form's label texts of the five result rows.
QStringList configFormResults(Ui::DeviceConfigForm *ui)
{
    return {ui->QCCalibrationLabel->text(), ui->QCInnerEllipseLabel->text(),
            ui->QCEnergyBalanceLabel->text(), ui->QCChargeControlLabel->text(),
            ui->QCSubmitToDatabaseLabel->text()};
}

QString configFormColorName(QLabel *label)
{
    // The Active group is named explicitly, so the result does not depend on whether the test
    // window has the focus. name() yields lower-case "#rrggbb", the form the expected colours are
    // written in.
    return label->palette().color(QPalette::Active, QPalette::WindowText).name();
}

// The panel of the "Image" tab.
FingerPanel *configFormMainPanel(DeviceConfigForm *form)
{
    // The cast gives null if the first widget in the layout is of another type.
    return qobject_cast<FingerPanel *>(form->form()->FPanelLayout->itemAt(0)->widget());
}

QImage configFormGrey(const QImage &image)
{
    // QImage comparison takes the pixel format into account, so both sides are brought to one
    // format before they are compared.
    return image.convertToFormat(QImage::Format_Grayscale8);
}

bool configFormPost(int scanId)
{
    DeviceController *controller = DeviceController::instance();
    // The spy has to exist before the image is posted, or the signal could be missed. The id is
    // looked at only once wait() has succeeded, since first() needs a recorded signal.
    QSignalSpy frames(controller, &DeviceController::imageReady);
    controller->postTestImage(scanId);
    return frames.wait(5000) && frames.first().first().toInt() == scanId;
}

} // namespace

class TestDeviceConfigForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void withoutDevice();
    void imagesOfItsOwnScanId();
    void valuesOfAnImage();
    void histogramPosition_data();
    void histogramPosition();
    void imageCentreKept();
    void transportChoice();
    void series();
    void failedWritesReported_data();
    void failedWritesReported();
    void evaluation_data();
    void evaluation();
    void checkOnTheTestCylinder();
    void stopAndClose();
    void rendersInBothThemes();

private:
    // Created in initTestCase and deleted in cleanupTestCase. Tests that need the registration
    // call add their own "addDeviceToDatabase" method and remove it again.
    CloudStandIn *m_service = nullptr;
};

void TestDeviceConfigForm::initTestCase()
{
    AppConfig::instance()->load(configFilePath());
    DebugLogger::instance()->init(QStringLiteral("logs"));
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    m_service = new CloudStandIn;
    QVERIFY(m_service->startSignedIn());
    // Offline calibration results go into the experiment cache.
    ContentSourceManager *manager = ContentSourceManager::instance();
    if (!manager->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE))
        manager->createDownloadSource(dataSubDirPath("cache"),
                                      ContentSourceManager::EXP_DOWNLOAD_SOURCE);
}

// Runs after each test function and each data row, when forms on the test's stack are already
// gone, so none is left using the released controller. Clearing the setup keeps one test's
// transports out of the next.
void TestDeviceConfigForm::cleanup()
{
    DeviceController::release();
    DeviceController::setWorkerSetup({});
}

void TestDeviceConfigForm::cleanupTestCase()
{
    delete m_service;
    ContentSourceManager::destroyInstance();
}

void TestDeviceConfigForm::withoutDevice()
{
    // No transport answers to this name, so the controller stays unconnected and the form has to
    // show its state without a device.
    AppConfig::instance()->setValue("device/hardware", "Absent");
    AppConfig::instance()->setValue("device/hardwarename", "absent");
    DeviceController *controller = DeviceController::instance();
    QVERIFY(!controller->connected());

    // The form deletes itself on close, so a test that closes it must create it on the heap. Forms
    // on the stack in the other tests are never closed explicitly; that would delete a stack
    // object.
    QPointer<DeviceConfigForm> form = new DeviceConfigForm;
    Ui::DeviceConfigForm *ui = form->form();
    QCOMPARE(form->windowTitle(), QStringLiteral("Device config"));
    QCOMPARE(form->windowModality(), Qt::ApplicationModal);
    QVERIFY(form->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(ui->tabWidget->currentIndex(), 0);
    QCOMPARE(ui->tabWidget->tabText(4), QStringLiteral("QC Сheck"));
    QCOMPARE(ui->ChipIDLabel->text(), QStringLiteral("Device not connected"));
    QVERIFY(ui->SerialNumberLabel->text().isEmpty());
    for (QWidget *control :
         QList<QWidget *>{ui->ImageCenterX, ui->ImageCenterY, ui->QCStartButton, ui->QCStopButton,
                          ui->GetImageButton, ui->StartSerie, ui->ReadParamsButton,
                          ui->StopSerieButton, ui->SerieResultsButton})
        QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    // The form has not been shown yet, so isVisible() would be false for everything. isVisibleTo()
    // tells whether the widget would appear once the form does.
    QVERIFY(!ui->QCResultsWidget->isVisibleTo(form));
    QVERIFY(!ui->QCProgressBar->isVisibleTo(form));
    QVERIFY(!ui->ConnectingLabel->isVisibleTo(form));
    QVERIFY(ui->actionShowOldPalette->isChecked());
    // Before any series the export writes the header line only.
    QVERIFY(ui->ExportSerieResultsButton->isEnabled());
    // Closing deletes the form.
    form->show();
    QVERIFY(form->close());
    // The deletion is deferred to the event loop, so the pointer becomes null only after events
    // have been processed.
    QTRY_VERIFY(form.isNull());
}

void TestDeviceConfigForm::imagesOfItsOwnScanId()
{
    configFormUseEmulator(false);
    DeviceController *controller = DeviceController::instance();
    QTRY_VERIFY_WITH_TIMEOUT(controller->connected() && !controller->busy(), 15000);

    DeviceConfigForm form;
    Ui::DeviceConfigForm *ui = form.form();
    QCOMPARE(ui->ChipIDLabel->text(), controller->chipId());
    QVERIFY(ui->ImageCenterX->isEnabled());
    // The spin boxes reach as far as the image does, so their limits have to follow the connected
    // device's image size.
    QCOMPARE(ui->ImageCenterX->maximum(), controller->imageSize().width());
    QCOMPARE(ui->ImageCenterY->maximum(), controller->imageSize().height());
    QVERIFY(ui->QCStartButton->isEnabled());
    QVERIFY(ui->GetImageButton->isEnabled());

    // Another requester's image leaves the views alone.
    QVERIFY(configFormPost(1));
    QCOMPARE(ui->MainImageSizeLabel->text(), QStringLiteral("TextLabel"));

    QSignalSpy frames(controller, &DeviceController::imageReady);
    ui->GetImageButton->click();
    QVERIFY(frames.wait(10000));
    QCOMPARE(frames.last().first().toInt(), DeviceConfigForm::ScanId);
    const QSize size = controller->imageSize();
    QCOMPARE(ui->MainImageSizeLabel->text(),
             QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
    QCOMPARE(ui->MainAreaLabel->text(), QString::number(controller->fingerParameters()->area()));
    QVERIFY(ui->SpectrumWidthLabel->text() != QStringLiteral("TextLabel"));

    // The image switch shows the kept copies without a new capture.
    FingerPanel *panel = configFormMainPanel(&form);
    QVERIFY(panel);
    // The two versions must differ, or the comparisons below could not tell which one the panel
    // shows. The button starts checked, meaning the unfiltered image; the click switches to the
    // filtered one.
    const QImage filtered = configFormGrey(controller->imageFiltered());
    const QImage unfiltered = configFormGrey(controller->image());
    QVERIFY(filtered != unfiltered);
    QVERIFY(ui->ShowNonFilteredImageButton->isChecked());
    QCOMPARE(configFormGrey(panel->image()), unfiltered);
    ui->ShowNonFilteredImageButton->click();
    QCOMPARE(configFormGrey(panel->image()), filtered);
    // Still the one image from the button: switching the view has not taken another.
    QCOMPARE(frames.count(), 1);
}

void TestDeviceConfigForm::valuesOfAnImage()
{
    configFormUseEmulator(false);
    DeviceController *controller = DeviceController::instance();
    QTRY_VERIFY_WITH_TIMEOUT(controller->connected() && !controller->busy(), 15000);
    QVERIFY(configFormPost(0));

    DeviceConfigForm form;
    Ui::DeviceConfigForm *ui = form.form();
    // The controller is given the made-up parameters just for the direct call and then gets its
    // own back. They belong to this function, so leaving them in place would leave the controller
    // with a dangling pointer.
    FingerParam *own = controller->fingerParameters();
    auto param = configFormParams(57.0, 1.25, 1.0, 2.0, 2.0);
    controller->setFingerParameters(param.get());
    form.imageReady(DeviceConfigForm::ScanId);
    controller->setFingerParameters(own);

    QCOMPARE(ui->EllipseDimensionsLabel->text(), QStringLiteral("60.50x58.25"));
    QCOMPARE(ui->InnerCircleRadiusLabel->text(), QStringLiteral("58.25"));
    QCOMPARE(ui->InnerContourRadiusLabel->text(), QStringLiteral("57.00"));
    QCOMPARE(ui->TopSectorEnergyLabel->text(), QStringLiteral("1.25"));
    QCOMPARE(ui->BottomSectorEnergyLabel->text(), QStringLiteral("1.00"));
    QCOMPARE(ui->LeftSectorEnergyLabel->text(), QStringLiteral("2.00"));
    // The difference is taken relative to the mean of both sides: 0.25 / 1.125 = 22.22 percent for
    // 1.25 and 1.00. Equal sides give 0.00.
    QCOMPARE(ui->TBDifferenceLabel->text(), QStringLiteral("22.22"));
    QCOMPARE(ui->LRDifferenceLabel->text(), QStringLiteral("0.00"));

    // An image without its 16 stat sectors keeps the sector rows.
    GlowResult bare;
    // Its stats list stays empty, so there is nothing to average. The sector labels keep the
    // values of the image before, while the radius is still updated.
    bare.innerContourRadius = 40.0;
    FingerParam withoutSectors;
    withoutSectors.setFromGlowResult(bare, QImage());
    controller->setFingerParameters(&withoutSectors);
    form.imageReady(DeviceConfigForm::ScanId);
    controller->setFingerParameters(own);
    QCOMPARE(ui->TopSectorEnergyLabel->text(), QStringLiteral("1.25"));
    QCOMPARE(ui->InnerContourRadiusLabel->text(), QStringLiteral("40.00"));
}

void TestDeviceConfigForm::histogramPosition_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("shown");
    // Valid positions are the 256 bins from 0 to 255, so the rows take both ends and the first
    // value beyond each.
    QTest::newRow("none") << -1 << false;
    QTest::newRow("past the last bin") << 256 << false;
    QTest::newRow("first bin") << 0 << true;
    QTest::newRow("last bin") << 255 << true;
}

void TestDeviceConfigForm::histogramPosition()
{
    QFETCH(int, index);
    QFETCH(bool, shown);
    DeviceConfigForm form;
    Ui::DeviceConfigForm *ui = form.form();
    form.histogramSelected(index);
    QCOMPARE(ui->SpectrumHistogramIntesityLabel->text(),
             shown ? QString::number(index) : QStringLiteral("No"));
    // The form has received no image, so a valid bin holds zero pixels; "No" is kept for positions
    // outside the histogram.
    QCOMPARE(ui->SpectrumHistogramPixelCountLabel->text(),
             shown ? QStringLiteral("0") : QStringLiteral("No"));
}

void TestDeviceConfigForm::imageCentreKept()
{
    configFormUseEmulator(false);
    DeviceController *controller = DeviceController::instance();
    // The connection is needed for the coordinates below: a spin box clamps to its maximum, which
    // follows the device's image size.
    QTRY_VERIFY_WITH_TIMEOUT(controller->connected(), 15000);
    // An entry left from elsewhere would hide the default centre of (0, 0).
    AppConfig::instance()->remove("device/imageCenter");
    {
        DeviceConfigForm form;
        FingerPanel *panel = configFormMainPanel(&form);
        QCOMPARE(panel->imageCenter(), QPoint(0, 0));
        QSignalSpy moved(panel, &FingerPanel::imageCenterChanged);
        form.form()->ImageCenterX->setValue(120);
        form.form()->ImageCenterY->setValue(90);
        QCOMPARE(panel->imageCenter(), QPoint(120, 90));
        // One signal for each coordinate, so the centre passes through (120, 0) on its way to
        // (120, 90).
        QCOMPARE(moved.count(), 2);
    }
    // Read after the first form is destroyed, and then by a second form, so the centre has to have
    // travelled through the config.
    QCOMPARE(AppConfig::instance()->value("device/imageCenter").toPoint(), QPoint(120, 90));
    DeviceConfigForm again;
    QCOMPARE(configFormMainPanel(&again)->imageCenter(), QPoint(120, 90));
    QCOMPARE(again.form()->ImageCenterX->value(), 120);
    QCOMPARE(again.form()->ImageCenterY->value(), 90);
}

void TestDeviceConfigForm::transportChoice()
{
    // The device thread lists the preferred transport only.
    configFormUseEmulator(true, QStringLiteral("Serial"), QStringLiteral("ttyB"));
    DeviceController *controller = DeviceController::instance();
    QTRY_VERIFY_WITH_TIMEOUT(controller->hardwareList().size() == 2, 15000);
    LumexHardware *serial = controller->hardwareList().at(1);
    // The device thread fills the list in its own time, so the form is built only once both
    // devices are there.
    QTRY_VERIFY_WITH_TIMEOUT(serial->items().size() == 2, 15000);

    DeviceConfigForm form;
    Ui::DeviceConfigForm *ui = form.form();
    // Both combo boxes begin with an entry for no preference, so a transport or device at index i
    // stands at i + 1. Port B, second in the list, is therefore expected at index 2.
    QCOMPARE(ui->HardwareCombo->count(), 3);
    QCOMPARE(ui->HardwareCombo->itemText(1), QStringLiteral("Emulator"));
    QCOMPARE(ui->HardwareCombo->currentText(), QStringLiteral("Serial"));
    QCOMPARE(ui->HardwareItemCombo->count(), 3);
    QCOMPARE(ui->HardwareItemCombo->itemText(0), QStringLiteral("Auto"));
    QCOMPARE(ui->HardwareItemCombo->itemText(1), QStringLiteral("Port A (A1)"));
    QCOMPARE(ui->HardwareItemCombo->itemText(2), QStringLiteral("Port B (B2)"));
    QCOMPARE(ui->HardwareItemCombo->currentIndex(), 2);
    QVERIFY(ui->HardwareItemCombo->isEnabled());

    // A new listing keeps the preferred device selected.
    form.refreshHardwareItems();
    QCOMPARE(ui->HardwareItemCombo->currentIndex(), 2);
    QCOMPARE(controller->prefferedHardwareName(), QStringLiteral("ttyB"));

    ui->HardwareItemCombo->setCurrentIndex(1);
    QCOMPARE(controller->prefferedHardwareName(), QStringLiteral("ttyA"));

    // Giving up the transport also clears the preferred device, since a device name means nothing
    // without the transport it belongs to.
    ui->HardwareCombo->setCurrentIndex(0);
    QVERIFY(controller->prefferedHardware().isEmpty());
    QVERIFY(controller->prefferedHardwareName().isEmpty());
    QVERIFY(!ui->HardwareItemCombo->isEnabled());
    QCOMPARE(ui->HardwareItemCombo->currentIndex(), 0);
}

void TestDeviceConfigForm::series()
{
    configFormUseEmulator(false);
    DeviceController *controller = DeviceController::instance();
    QTRY_VERIFY_WITH_TIMEOUT(controller->connected() && !controller->busy(), 15000);
    DeviceConfigForm form;
    Ui::DeviceConfigForm *ui = form.form();
    QCOMPARE(ui->SerieNumImagesSpin->value(), 20);
    QCOMPARE(ui->SerieIntervalSpin->value(), 5);

    QSignalSpy ended(controller, &DeviceController::endSerie);
    // Started on the controller, which allows a series of 3 images instead of the 20 set in the
    // form. The form has to follow from the controller's signals alone, as its own start button is
    // not used.
    controller->startSerie(10, 3, DeviceConfigForm::ScanId, 0, 5);
    QTRY_VERIFY(controller->isSerie());
    QVERIFY(ui->StopSerieButton->isEnabled());
    QVERIFY(!ui->StartSerie->isEnabled());
    QVERIFY(!ui->ExportSerieResultsButton->isEnabled());
    QVERIFY(ended.wait(20000));
    QTRY_VERIFY(!controller->isSerie());
    QCOMPARE(ui->SerieTable->model()->rowCount(), 3);
    QCOMPARE(ui->SerieNumImagesLabel->text(), QStringLiteral("3/3"));
    QVERIFY(!ui->StopSerieButton->isEnabled());
    QVERIFY(ui->SerieResultsButton->isEnabled());
    QVERIFY(ui->ExportSerieResultsButton->isEnabled());
    ui->SerieResultsButton->click();
    QCOMPARE(ui->tabWidget->currentWidget(), ui->ResultsTab);

    // Images outside a series add no rows.
    QVERIFY(configFormPost(DeviceConfigForm::ScanId));
    QCOMPARE(ui->SerieTable->model()->rowCount(), 3);
}

void TestDeviceConfigForm::failedWritesReported_data()
{
    QTest::addColumn<int>("failedWrite");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // The expected text is the box title and its message joined by a slash. The picture text stops
    // after "The file " because the path that follows differs with each run, which is why the test
    // compares only the beginning.
    const QString table
            = QStringLiteral("Export/The table could not be written to the chosen file.");
    const QString picture = QStringLiteral("Save as picture/The file ");
    QTest::newRow("results, read-only folder")
            << int(FailedWrite::ReadOnlyFolder) << "params.csv" << table;
    QTest::newRow("results, full device") << int(FailedWrite::FullDevice) << "params.csv" << table;
    QTest::newRow("picture, read-only folder")
            << int(FailedWrite::ReadOnlyFolder) << "image.png" << picture;
    QTest::newRow("picture, full device") << int(FailedWrite::FullDevice) << "image.png" << picture;
}

void TestDeviceConfigForm::failedWritesReported()
{
    // The series results and the picture used to be lost without a word
    // when the file could not be written.
    QFETCH(int, failedWrite);
    QFETCH(QString, name);
    QFETCH(QString, message);
    configFormUseEmulator(false);
    DeviceController *controller = DeviceController::instance();
    QTRY_VERIFY_WITH_TIMEOUT(controller->connected() && !controller->busy(), 15000);
    DeviceConfigForm form;
    // There has to be an image before it can be saved as a picture.
    QVERIFY(configFormPost(DeviceConfigForm::ScanId));
    QTemporaryDir dir;
    const bool picture = name.endsWith(QLatin1String(".png"));
    const FailedWriteOutcome outcome
            = ::failedWrite(FailedWrite(failedWrite), dir.filePath(QStringLiteral("out")), name,
                            [&form, picture](const QString &path) {
                                // Arranged before the slot is called, because the slot opens the
                                // file dialog and does not return until it has been answered.
                                answerFileDialog(path);
                                if (picture)
                                    form.on_SaveAsPictureButton_clicked();
                                else
                                    form.on_ExportSerieResultsButton_clicked();
                            });
    QVERIFY(outcome.refused);
    QVERIFY2(outcome.message.startsWith(message), qPrintable(outcome.message));
    QVERIFY(outcome.leftAlone);
}

void TestDeviceConfigForm::evaluation_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<QVector<double>>("energies"); // top, bottom, left, right
    QTest::addColumn<bool>("chargeParameters");
    // From 0 upwards this is the number the service answers with: 0 for newly registered, 1 for
    // already present, 2 for an unknown type. Minus 1 makes the call fail.
    QTest::addColumn<int>("registered");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("colors");
    QTest::addColumn<int>("written"); // fb12_volt, -1 for none

    const QString green = "#00a14b", red = "#d31145", orange = "#e87d1d", grey = "#555555";
    // Top and bottom differ by 0.10 / 1.05, about 9.5 percent, which still passes; left and right
    // are equal.
    const QVector<double> even{1.10, 1.00, 2.0, 2.0};
    QTest::newRow("lowest radius passes")
            << 56.0 << even << true << 0
            << QStringList{"Passed", "Passed", "Passed", "New value set: 990", "Success"}
            << QStringList{green, green, green, green, green} << 990;
    QTest::newRow("highest radius, registered before")
            << 58.0 << even << true << 1
            << QStringList{"Passed", "Passed", "Passed", "New value set: 990",
                           "Already present in database"}
            << QStringList{green, green, green, green, green} << 990;
    // The limits are 56 and 58, both included. The message cuts off the decimals, so 55.99 is
    // reported as 55 and 58.4 as 58. After a failed judgement the last two steps stay empty and
    // grey.
    QTest::newRow("radius below") << 55.99 << even << true << 0
                                  << QStringList{"Passed", "Wrong inner radius: 55", "Passed", "",
                                                 ""}
                                  << QStringList{green, red, green, grey, grey} << -1;
    QTest::newRow("radius above") << 58.4 << even << true << 0
                                  << QStringList{"Passed", "Wrong inner radius: 58", "Passed", "",
                                                 ""}
                                  << QStringList{green, red, green, grey, grey} << -1;
    // Left and right are apart too, by 2.0 / 2.0 or 100 percent, but only the first imbalance
    // found is reported, and top and bottom come first. The 22.22 percent is shown as 22.
    QTest::newRow("top and bottom apart")
            << 57.0 << QVector<double>{1.25, 1.00, 1.0, 3.0} << true << 0
            << QStringList{"Passed", "Passed",
                           "Wrong energy balance between the top and bottom parts of the image "
                           "22% (1.25/1.00)",
                           "", ""}
            << QStringList{green, green, red, grey, grey} << -1;
    // Here 0.5 / 1.25 gives 40 percent, with top and bottom equal so that the second comparison is
    // reached.
    QTest::newRow("left and right apart")
            << 57.0 << QVector<double>{1.0, 1.0, 1.0, 1.5} << true << 0
            << QStringList{"Passed", "Passed",
                           "Wrong energy balance between the left and right parts of the image "
                           "40% (1.00/1.50)",
                           "", ""}
            << QStringList{green, green, red, grey, grey} << -1;
    // With both sums at zero the relative difference has no value; it counts as 100 percent and so
    // fails rather than passing as balanced.
    QTest::newRow("no sectors: both halves empty")
            << 57.0 << QVector<double>{0, 0, 0, 0} << true << 0
            << QStringList{"Passed", "Passed",
                           "Wrong energy balance between the top and bottom parts of the image "
                           "100% (0.00/0.00)",
                           "", ""}
            << QStringList{green, green, red, grey, grey} << -1;
    QTest::newRow("no charge parameters, unknown type")
            << 57.0 << even << false << 2
            << QStringList{"Passed", "Passed", "Passed", "Parameters do not exist",
                           "Unknown device type"}
            << QStringList{green, green, green, orange, red} << -1;
    QTest::newRow("registration failed")
            << 57.0 << even << true << -1
            << QStringList{"Passed", "Passed", "Passed", "New value set: 990", "Error"}
            << QStringList{green, green, green, green, red} << 990;
    // -2: the service answers busy (503).
    QTest::newRow("registration busy")
            << 57.0 << even << true << -2
            << QStringList{"Passed", "Passed", "Passed", "New value set: 990",
                           "The service is busy, try again in a moment."}
            << QStringList{green, green, green, green, red} << 990;
}

void TestDeviceConfigForm::evaluation()
{
    QFETCH(double, radius);
    QFETCH(QVector<double>, energies);
    QFETCH(bool, chargeParameters);
    QFETCH(int, registered);
    QFETCH(QStringList, results);
    QFETCH(QStringList, colors);
    QFETCH(int, written);

    auto record = std::make_shared<CylinderCamera::Record>();
    const CylinderCamera::Script script = configFormCamera(chargeParameters);
    DeviceController *controller = CylinderCamera::connect(script, record);
    QVERIFY(controller);
    QList<QJsonObject> registrations;
    if (registered == -2)
        m_service->addMethod("addDeviceToDatabase", CloudStandIn::Answer::busy());
    else if (registered < 0)
        m_service->addMethod("addDeviceToDatabase",
                             CloudStandIn::Answer::error(-32000, "database down"));
    else
        m_service->addMethod("addDeviceToDatabase",
                             [&registrations, registered](const CloudStandIn::RpcCall &call) {
                                 registrations << call.params;
                                 return CloudStandIn::Answer(registered);
                             });

    DeviceConfigForm form;
    Ui::DeviceConfigForm *ui = form.form();
    form.show();
    ui->tabWidget->setCurrentWidget(ui->QCTab);
    // The state of a running check, without its calibration.
    form.on_QCStartButton_clicked();
    form.qcCalibrator()->stop();
    QTRY_VERIFY(!form.qcCalibrator()->working());
    // Put into the state of a running check by hand, so that the final checks can show that
    // completeCalibration() itself resets these controls.
    ui->QCStopButton->setEnabled(true);
    ui->DevicePanelWidget->setEnabled(false);

    FingerParam *own = controller->fingerParameters();
    auto param = configFormParams(radius, energies[0], energies[1], energies[2], energies[3]);
    controller->setFingerParameters(param.get());
    // The form has to keep what it needs from this call: the controller has its own parameters
    // back before completeCalibration() passes judgement.
    form.imageReady(0);
    controller->setFingerParameters(own);

    QString message;
    bool shown = false;
    // The message box is modal and blocks completeCalibration(), so whatever accepts it has to be
    // waiting beforehand. Rows that fail show no box; the watcher is then still pending and is
    // deleted after the call.
    QPointer<QTimer> watcher = whenModalShown<QMessageBox>([&](QMessageBox *box) {
        shown = true;
        message = box->text();
        box->accept();
    });
    form.completeCalibration(true);
    delete watcher;
    QCOMPARE(configFormResults(ui), results);
    const QList<QLabel *> labels{ui->QCCalibrationLabel, ui->QCInnerEllipseLabel,
                                 ui->QCEnergyBalanceLabel, ui->QCChargeControlLabel,
                                 ui->QCSubmitToDatabaseLabel};
    for (int i = 0; i < labels.size(); ++i)
        QCOMPARE(configFormColorName(labels.at(i)), colors.at(i));
    // The box depends on radius and energy balance alone. A failed registration or missing charge
    // parameters still end with "QC Check passed.", as the last rows show.
    const bool passed = results.at(1) == "Passed" && results.at(2) == "Passed";
    QCOMPARE(shown, passed);
    if (passed)
        QCOMPARE(message, QStringLiteral("QC Check passed."));
    // A device that passed is registered exactly once, with its chip id and type; one that failed
    // must not reach the service at all.
    if (passed && registered >= 0) {
        QCOMPARE(registrations.size(), 1);
        QCOMPARE(registrations.first().value("chipid").toString(), script.chipId);
        QCOMPARE(registrations.first().value("type").toString(), controller->deviceName());
    } else if (registered >= 0) {
        QVERIFY(registrations.isEmpty());
    }
    if (written >= 0)
        QTRY_COMPARE(record->writtenValues("fb12_volt"), (QList<int>{written}));
    else
        QVERIFY(record->writtenValues("fb12_volt").isEmpty());
    // The stop handling ends every evaluation.
    QVERIFY(!ui->QCStopButton->isEnabled());
    QVERIFY(ui->QCStartButton->isEnabled());
    QVERIFY(ui->DevicePanelWidget->isEnabled());
    QVERIFY(!ui->QCProgressBar->isVisible());
    QVERIFY(ui->QCResultsWidget->isVisible());
    m_service->removeMethod("addDeviceToDatabase");
}

// Runs the real check from the button to the verdict, whereas evaluation() feeds in the numbers.
// The parameters are stored in the script before connecting, so that the camera starts with them.
void TestDeviceConfigForm::checkOnTheTestCylinder()
{
    auto record = std::make_shared<CylinderCamera::Record>();
    CylinderCamera::Script script = configFormCamera();
    CylinderCamera::storeParameters(script, {{"delayTime", 20}});
    DeviceController *controller = CylinderCamera::connect(script, record);
    QVERIFY(controller);
    m_service->addMethod("addDeviceToDatabase", CloudStandIn::Answer(0));

    DeviceConfigForm form;
    Ui::DeviceConfigForm *ui = form.form();
    form.show();
    ui->tabWidget->setCurrentWidget(ui->QCTab);
    QSignalSpy complete(form.qcCalibrator(), &Calibrator::complete);
    QString message;
    // Whether the box appears depends on the measured values, so the watcher only accepts it if it
    // does and is deleted at the end.
    QPointer<QTimer> watcher = whenModalShown<QMessageBox>([&](QMessageBox *box) {
        message = box->text();
        box->accept();
    });
    ui->QCStartButton->click();
    QVERIFY2(ui->QCStopButton->isEnabled(),
             qPrintable(configFormResults(ui).join('|') + TestSupport::logText().right(1500)));
    QVERIFY(!ui->DevicePanelWidget->isEnabled());
    QVERIFY(ui->QCProgressBar->isVisible());
    QVERIFY(complete.wait(30000));
    QVERIFY2(complete.first().first().toBool(), qPrintable(TestSupport::logText().right(600)));

    // The last image of the run is judged.
    const double radius = controller->fingerParameters()->innerContourRadius();
    QCOMPARE(ui->QCCalibrationLabel->text(), QStringLiteral("Passed"));
    // The radius is measured from the simulated image and not fixed here, so the expected text is
    // worked out with the form's own limits of 56 and 58.
    if (radius >= 56.0 && radius <= 58.0)
        QCOMPARE(ui->QCInnerEllipseLabel->text(), QStringLiteral("Passed"));
    else
        QCOMPARE(ui->QCInnerEllipseLabel->text(),
                 QStringLiteral("Wrong inner radius: %1").arg(int(radius)));
    QVERIFY(!ui->QCStopButton->isEnabled());
    QVERIFY(!ui->QCProgressBar->isVisible());
    delete watcher;
    m_service->removeMethod("addDeviceToDatabase");
}

void TestDeviceConfigForm::stopAndClose()
{
    auto record = std::make_shared<CylinderCamera::Record>();
    CylinderCamera::Script script = configFormCamera();
    CylinderCamera::storeParameters(script, {{"delayTime", 20}});
    DeviceController *controller = CylinderCamera::connect(script, record);
    QVERIFY(controller);

    QPointer<DeviceConfigForm> form = new DeviceConfigForm;
    Ui::DeviceConfigForm *ui = form->form();
    form->show();
    ui->tabWidget->setCurrentWidget(ui->QCTab);
    ui->QCStartButton->click();
    // The check has to be running at this point; otherwise the close below would succeed and
    // delete the form.
    QVERIFY(form->qcCalibrator()->working());

    QString message;
    // close() shows its refusal in a modal box and returns only after it is accepted, so the
    // answer is prepared first.
    whenModalShown<QMessageBox>([&](QMessageBox *box) {
        message = box->text();
        box->accept();
    });
    QVERIFY(!form->close());
    QCOMPARE(message, QStringLiteral("Please stop the QC Check."));
    // The pointer is tested before it is used, as a form that had closed after all would be gone.
    QVERIFY(form && form->isVisible());

    ui->QCStopButton->click();
    QTRY_VERIFY(!form->qcCalibrator()->working());
    // Stopping gives no verdict: the five rows keep their running text and stay in view, while the
    // start button becomes usable again.
    QCOMPARE(configFormResults(ui),
             QStringList(QVector<QString>(5, QStringLiteral("In progress...")).toList()));
    QVERIFY(ui->QCResultsWidget->isVisible());
    QVERIFY(ui->QCStartButton->isEnabled());
    QVERIFY(!ui->CalibrationMessageLabel->isVisible());

    // With the calibrator stopped the same call is accepted, and the form deletes itself.
    QVERIFY(form->close());
    QTRY_VERIFY(form.isNull());
}

void TestDeviceConfigForm::rendersInBothThemes()
{
    configFormUseEmulator(false);
    DeviceController *controller = DeviceController::instance();
    QTRY_VERIFY_WITH_TIMEOUT(controller->connected() && !controller->busy(), 15000);
    // Screenshots are saved only if this variable names a folder, for instance as
    // config-light-0.png for the first tab. The checks run either way.
    const QString dir = qEnvironmentVariable("VELMORA_SCREENSHOT_DIR");
    for (bool dark : {false, true}) {
        ThemeManager::instance()->setAuto(false);
        ThemeManager::instance()->setDark(dark);
        DeviceConfigForm form;
        form.show();
        // The device free again after the theme before's picture: a click
        // while it is busy takes none.
        QTRY_VERIFY_WITH_TIMEOUT(controller->connected() && !controller->busy(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(form.form()->GetImageButton->isEnabled(), 30000);
        QSignalSpy frames(controller, &DeviceController::imageReady);
        form.form()->GetImageButton->click();
        // The image may have arrived already, and wait() reports only signals that come after it
        // is called, so the count is looked at first.
        QVERIFY(frames.count() > 0 || frames.wait(30000));
        for (int tab = 0; tab < form.form()->tabWidget->count(); ++tab) {
            form.form()->tabWidget->setCurrentIndex(tab);
            // Changing the tab merely queues the layout work. Delivering these events now brings
            // the geometry up to date before the picture is taken and the sizes are compared.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const QImage shot = form.grab().toImage();
            // Every text of the page stands out from what it is drawn on.
            const QStringList unreadable = TestSupport::Contrast::unreadableTexts(&form);
            QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
            // A form smaller than its minimum size hint would squeeze or cut off its contents,
            // which can happen on one tab and not on another.
            QVERIFY(form.width() >= form.minimumSizeHint().width());
            QVERIFY(form.height() >= form.minimumSizeHint().height());
            if (!dir.isEmpty())
                shot.save(QStringLiteral("%1/config-%2-%3.png")
                                  .arg(dir, dark ? "dark" : "light")
                                  .arg(tab));
        }
    }
    // The theme manager is shared, so the light theme it began with is put back.
    ThemeManager::instance()->setDark(false);
}

VELMORA_TEST_MAIN(TestDeviceConfigForm)
#include "tst_deviceconfigform.moc"
