/*
 * Drives the device information dialog and the device selection dialog through their child
 * widgets, looked up by object name, and compares what they show. The information tests install a
 * canned dev_getDeviceInfo answer on a local cloud service before building the dialog, then wait
 * for the labels to change and check which chip was asked about. The selection tests work on the
 * transports and devices that the shared DeviceController holds, so the wait in the suite's setup
 * must succeed before they run. The cloud service is replaced for every test, while the controller
 * and configuration live for the whole run.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "app/texthelpers.h"
#include "calibration/deviceinfodialog.h"
#include "calibration/selectdevicedialog.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/networkmanager.h"
#include "device/devicecontroller.h"
#include "device/lumexhardware.h"
#include "tests/app/modaldialog.h"
#include "tests/support/cloudstandin.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Null when no descendant has both this type and this object name. Most callers dereference the
// result at once, so the names here must match those set in the dialogs.
template <class T>
T *dialogChild(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}

// A missing label yields a marker text, so a comparison fails with a readable message instead of
// dereferencing null.
QString valueText(QWidget *dialog, const char *name)
{
    QLabel *label = dialogChild<QLabel>(dialog, name);
    return label ? label->text() : QStringLiteral("<missing>");
}

} // namespace

class TestDeviceDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Runs before each data row too, so every row of infoFromTheService starts with no recorded
    // calls.
    void init();
    void cleanup();

    void infoFromTheService_data();
    void infoFromTheService();
    void infoErrorReply();
    void infoClosedBeforeTheReply();

    void selectionLists();
    void selectionAuto();
    void selectionFromList();
    void selectionOfAnUnknownTransport();
    void selectionWithoutDevices();

private:
    CloudStandIn *m_service = nullptr;
};

void TestDeviceDialogs::initTestCase()
{
    // Loaded first, so that the values set below override whatever the file holds.
    AppConfig::instance()->load(configFilePath());
    DebugLogger::instance()->init(QStringLiteral("logs"));
    // The device thread looks for the emulator alone and lists its device.
    AppConfig::instance()->setValue("device/hardware", "Emulator");
    AppConfig::instance()->setValue("device/hardwarename", QString());
    DeviceController *controller = DeviceController::instance();
    // The list fills in the background. Later tests read it without waiting, and if this wait
    // fails Qt Test runs none of them.
    QTRY_VERIFY_WITH_TIMEOUT(!controller->hardwareList().isEmpty(), 15000);
}

void TestDeviceDialogs::cleanupTestCase()
{
    // The configuration is released last, so it still exists while the controller and the content
    // manager shut down.
    DeviceController::release();
    ContentSourceManager::destroyInstance();
    AppConfig::release();
}

void TestDeviceDialogs::init()
{
    m_service = new CloudStandIn;
    QVERIFY(m_service->startSignedIn());
}

void TestDeviceDialogs::cleanup()
{
    delete m_service;
    m_service = nullptr;
}

void TestDeviceDialogs::infoFromTheService_data()
{
    QTest::addColumn<QJsonObject>("info");
    QTest::addColumn<QStringList>("shown"); // init, last capture, last calibration, scans, captures
    const int first = 1700000000;
    // Expected dates go through a shared formatter, so the rows check which value reaches which
    // label, not how a date is written.
    const QString firstText = formatDateTimeWithDuration(first, 0, false);
    const QString calText = formatDateTimeWithDuration(first + 86400, 0, false);
    // A zero laststart reads as "Unknown" without affecting the others: expcount 3 is expected at
    // index 3 and scancount 31 at index 4.
    QTest::newRow("no capture yet") << QJsonObject{{"firststart", first},
                                                   {"laststart", 0},
                                                   {"lastcalibration", first + 86400},
                                                   {"expcount", 3},
                                                   {"scancount", 31}}
                                    << QStringList{firstText, "Unknown", calText, "3", "31"};
    // Absent keys act like zero: dates become "Unknown", but counts become "0" because firststart
    // is positive.
    QTest::newRow("no counts") << QJsonObject{{"firststart", first}}
                               << QStringList{firstText, "Unknown", "Unknown", "0", "0"};
    // firststart decides whether there is a record at all. With 0 even the expcount of 9 is hidden
    // and all five labels read "Unknown".
    QTest::newRow("no record") << QJsonObject{{"firststart", 0}, {"expcount", 9}}
                               << QStringList{"Unknown", "Unknown", "Unknown", "Unknown",
                                              "Unknown"};
    QTest::newRow("negative first start")
            << QJsonObject{{"firststart", -5}, {"expcount", 9}}
            << QStringList{"Unknown", "Unknown", "Unknown", "Unknown", "Unknown"};
}

void TestDeviceDialogs::infoFromTheService()
{
    QFETCH(QJsonObject, info);
    QFETCH(QStringList, shown);
    // The handler captures info by value and so keeps its own copy. It is installed before the
    // dialog exists, ready for the request.
    m_service->addMethod("dev_getDeviceInfo", [info](const CloudStandIn::RpcCall &) {
        return CloudStandIn::Answer(QJsonObject{{"errorcode", 0}, {"deviceinfo", info}});
    });
    DeviceInfoDialog dialog(QStringLiteral("4900480003"), QStringLiteral("SN-77"));
    // Both values come from the constructor arguments and are checked before any reply can have
    // been handled.
    QCOMPARE(valueText(&dialog, "ChipIDLabel"), QStringLiteral("4900480003"));
    QCOMPARE(valueText(&dialog, "SerialLabel"), QStringLiteral("SN-77"));
    // The dialog is never shown here, so isVisible() would be false for every child; isVisibleTo()
    // tells whether the label would appear with its parent. The call count makes sure a request
    // really went out.
    QTRY_VERIFY(!dialogChild<QWidget>(&dialog, "LoadingLabel")->isVisibleTo(&dialog)
                && m_service->calls().size() == 1);
    // Retried because the call may be recorded before its reply is displayed. Once this label is
    // right, the remaining ones are read without waiting.
    QTRY_COMPARE(valueText(&dialog, "ExpCountLabel"), shown.at(3));
    QCOMPARE(valueText(&dialog, "InitDateLabel"), shown.at(0));
    QCOMPARE(valueText(&dialog, "LastCaptureLabel"), shown.at(1));
    QCOMPARE(valueText(&dialog, "LastCalLabel"), shown.at(2));
    QCOMPARE(valueText(&dialog, "ScansCountLabel"), shown.at(4));
    QVERIFY(!dialogChild<QWidget>(&dialog, "ErrorLabel")->isVisibleTo(&dialog));
    QCOMPARE(m_service->calls().first().params.value("chipid").toString(),
             QStringLiteral("4900480003"));
}

void TestDeviceDialogs::infoErrorReply()
{
    // Covers two ways to fail: an error at the RPC level, and a successful reply whose errorcode
    // is not zero. Both must end in the same visible error state.
    for (const bool serviceCode : {false, true}) {
        if (serviceCode)
            m_service->addMethod("dev_getDeviceInfo",
                                 CloudStandIn::Answer(QJsonObject{{"errorcode", 5}}));
        else
            m_service->addMethod("dev_getDeviceInfo",
                                 CloudStandIn::Answer::error(-32000, "no such device"));
        DeviceInfoDialog dialog(QStringLiteral("chip"), QString());
        dialog.show();
        QWidget *error = dialogChild<QWidget>(&dialog, "ErrorLabel");
        QTRY_VERIFY(error->isVisible());
        QVERIFY(!dialogChild<QWidget>(&dialog, "LoadingLabel")->isVisible());
        QCOMPARE(valueText(&dialog, "InitDateLabel"), QStringLiteral("Unknown"));
        // The two passes look for different texts, so an entry logged by the first cannot satisfy
        // the second. An RPC error is logged with its message and code, as in "no such device
        // (-32000)".
        const QString log = TestSupport::logText();
        if (serviceCode)
            QVERIFY2(log.contains(" errcode: 5"), qPrintable(log.right(400)));
        else
            QVERIFY2(log.contains("Err: no such device (-32000)"), qPrintable(log.right(400)));
    }
}

void TestDeviceDialogs::infoClosedBeforeTheReply()
{
    m_service->addMethod(
            "dev_getDeviceInfo",
            CloudStandIn::Answer(
                    QJsonObject{{"errorcode", 0}, {"deviceinfo", QJsonObject{{"firststart", 5}}}}));
    {
        // Destroyed at once, with no event loop run in between, so its delayed request must never
        // be sent.
        DeviceInfoDialog closed(QStringLiteral("closed"), QString());
    }
    // A dialog made after it sends its request 100 ms later; by then the
    // closed one would have sent its own.
    DeviceInfoDialog open(QStringLiteral("open"), QString());
    QTRY_COMPARE(m_service->calls().size(), 1);
    // firststart is 5 and expcount is absent, so "0" shows that the reply was applied; without a
    // record it would be "Unknown".
    QTRY_COMPARE(valueText(&open, "ExpCountLabel"), QStringLiteral("0"));
    QCOMPARE(m_service->calls().first().params.value("chipid").toString(), QStringLiteral("open"));
}

void TestDeviceDialogs::selectionLists()
{
    SelectDeviceDialog dialog;
    auto *types = dialogChild<QComboBox>(&dialog, "TypeCombo");
    const QList<LumexHardware *> transports = DeviceController::instance()->hardwareList();
    QVERIFY(!transports.isEmpty());
    // Rows follow the order of hardwareList(). selectionWithoutDevices relies on this when it uses
    // a list index as a combo index.
    QCOMPARE(types->count(), transports.size());
    for (int i = 0; i < transports.size(); ++i) {
        QCOMPARE(types->itemText(i), transports.at(i)->name());
        QVERIFY(!types->itemIcon(i).isNull());
    }
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
}

void TestDeviceDialogs::selectionAuto()
{
    SelectDeviceDialog dialog;
    // A transport without a device name means automatic detection, even though the transport is
    // known.
    dialog.setDevice(QStringLiteral("Emulator"), QString());
    QVERIFY(dialogChild<QRadioButton>(&dialog, "AutoButton")->isChecked());
    QVERIFY(!dialogChild<QWidget>(&dialog, "DeviceList")->isEnabled());
    QVERIFY(!dialogChild<QWidget>(&dialog, "SelectedDeviceLabel")->isVisibleTo(&dialog));
    dialog.show();
    auto *box = dialogChild<QDialogButtonBox>(&dialog, "buttonBox");
    box->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Filled beforehand so that the check below proves getDevice() clears both strings.
    QString hardware = "x", name = "y";
    dialog.getDevice(hardware, name);
    QVERIFY(hardware.isEmpty() && name.isEmpty());
}

void TestDeviceDialogs::selectionFromList()
{
    // The emulator lists its one device once the device thread has looked.
    DeviceController *controller = DeviceController::instance();
    LumexHardware *emulator = nullptr;
    for (LumexHardware *transport : controller->hardwareList()) {
        if (transport->name() == QLatin1String("Emulator"))
            emulator = transport;
    }
    QVERIFY(emulator);
    // A listed transport may not have finished looking for devices, so its items need a wait of
    // their own.
    QTRY_VERIFY_WITH_TIMEOUT(!emulator->items().isEmpty(), 30000);
    // A copy, so the expected values stay the same if the transport's list is refreshed later.
    const DeviceListEntry device = emulator->items().first();

    SelectDeviceDialog dialog;
    dialog.setDevice(QStringLiteral("Emulator"), device.name);
    QVERIFY(dialogChild<QRadioButton>(&dialog, "FromListButton")->isChecked());
    QVERIFY(dialogChild<QWidget>(&dialog, "DeviceList")->isEnabled());
    QCOMPARE(dialogChild<QComboBox>(&dialog, "TypeCombo")->currentText(),
             QStringLiteral("Emulator"));
    QCOMPARE(dialogChild<QComboBox>(&dialog, "NameCombo")->currentText(), device.name);
    QCOMPARE(dialogChild<QPlainTextEdit>(&dialog, "DescriptionText")->toPlainText(),
             device.description);
    QCOMPARE(valueText(&dialog, "SelectedDeviceLabel"),
             QStringLiteral("Selected device:\nEmulator (%1)").arg(device.name));
    QString hardware, name;
    dialog.getDevice(hardware, name);
    QCOMPARE(hardware, QStringLiteral("Emulator"));
    QCOMPARE(name, device.name);

    // Back to automatic detection with the radio button.
    dialogChild<QRadioButton>(&dialog, "AutoButton")->click();
    QVERIFY(!dialogChild<QWidget>(&dialog, "DeviceList")->isEnabled());
    QVERIFY(!dialogChild<QWidget>(&dialog, "SelectedDeviceLabel")->isVisibleTo(&dialog));
}

void TestDeviceDialogs::selectionOfAnUnknownTransport()
{
    SelectDeviceDialog dialog;
    dialog.setDevice(QStringLiteral("Teleporter"), QStringLiteral("T-1"));
    QVERIFY(dialogChild<QRadioButton>(&dialog, "FromListButton")->isChecked());
    // The label keeps the names it was given even though no such transport is listed, while the
    // type combo rests on its first row.
    QCOMPARE(valueText(&dialog, "SelectedDeviceLabel"),
             QStringLiteral("Selected device:\nTeleporter (T-1)"));
    QCOMPARE(dialogChild<QComboBox>(&dialog, "TypeCombo")->currentIndex(), 0);
}

void TestDeviceDialogs::selectionWithoutDevices()
{
    // A transport that found nothing: OK warns and the dialog stays open.
    SelectDeviceDialog dialog;
    auto *types = dialogChild<QComboBox>(&dialog, "TypeCombo");
    // Stays -1 when every transport has a device, and the test is then skipped. Otherwise it ends
    // as the last empty transport's index.
    int empty = -1;
    const QList<LumexHardware *> transports = DeviceController::instance()->hardwareList();
    for (int i = 0; i < transports.size(); ++i) {
        if (transports.at(i)->items().isEmpty())
            empty = i;
    }
    if (empty < 0)
        QSKIP("every transport found a device here");
    dialogChild<QRadioButton>(&dialog, "FromListButton")->click();
    types->setCurrentIndex(empty);
    QCOMPARE(dialogChild<QComboBox>(&dialog, "NameCombo")->count(), 0);
    dialog.show();
    QString warning;
    // Must be set up before the click: the message box is modal, so click() returns only after
    // this handler has closed it. That is also why warning can be compared straight afterwards.
    whenModalShown<QMessageBox>([&](QMessageBox *box) {
        warning = box->text();
        box->accept();
    });
    dialogChild<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(warning, QStringLiteral("Please select suitable device"));
    QVERIFY(dialog.isVisible());
    // Zero is also the result of a dialog that was never finished, so the visibility check above
    // is what shows that it stayed open.
    QCOMPARE(dialog.result(), 0);
}

// The moc file is included after this because the Q_OBJECT class is declared in a source file, not
// a header.
VELMORA_TEST_MAIN(TestDeviceDialogs)
#include "tst_devicedialogs.moc"
