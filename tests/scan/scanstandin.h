#pragma once

#include "app/appconfig.h"
#include "device/devicecontroller.h"
#include "device/deviceparametersmodel.h"
#include "tests/support/cloudstandin.h"

#include <QJsonObject>
#include <QTest>

// The cloud service and the camera of the scan tests: a signed-in stand-in
// that answers the scan's methods, and the device emulator.
namespace ScanStandIn {

// The experiment id the stand-in hands out.
inline constexpr int expId = 4711;

// Every finger accepted with the same fitted ellipse; the calculation and the
// comments accepted.
inline void answerScanMethods(CloudStandIn *service)
{
    using Answer = CloudStandIn::Answer;
    service->addMethod("exp_startExperiment",
                       Answer(QJsonObject{{"errorcode", 0}, {"retid", expId}}));
    service->addMethod(
            "exp_postNewFinger",
            Answer(QJsonObject{{"errorcode", 0}, {"outputstr", "Ellipse|100|120|60|40|4.7"}}));
    service->addMethod("exp_calcExp", Answer(0));
    service->addMethod("exp_updateExpComments", Answer(0));
}

// A signed-in stand-in with the scan's methods; null when it does not start.
inline CloudStandIn *startService()
{
    auto *service = new CloudStandIn;
    if (!service->startSignedIn()) {
        delete service;
        return nullptr;
    }
    answerScanMethods(service);
    return service;
}

// The device controller on the emulator, once it is connected and has read
// its parameters; null on time-out.
inline DeviceController *startEmulator()
{
    AppConfig::instance()->setValue("device/hardware", "Emulator");
    AppConfig::instance()->setValue("device/hardwarename", QString());
    DeviceController *controller = DeviceController::instance();
    if (!QTest::qWaitFor(
                [controller] {
                    return controller->connected() && controller->parameters()->count() == 3;
                },
                10000))
        return nullptr;
    return controller;
}

} // namespace ScanStandIn
