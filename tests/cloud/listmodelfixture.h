#pragma once

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/items/jsonmodel.h"
#include "cloud/networkmanager.h"
#include "tests/support/cloudstandin.h"
#include "tests/support/testmain.h"

#include <QSignalSpy>

// The cloud stand-in with one signed-in account, for the list model tests.
namespace ListModelFixture {

inline void initProcess()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
    DebugLogger::instance()->init(QStringLiteral("logs"));
}

// Starts the service and signs "anna" in for the content sources made from
// now on.
inline CloudStandIn *startService(QObject *parent)
{
    auto *service = new CloudStandIn(parent);
    if (!service->start())
        return nullptr;
    service->applyToSettings();
    NetworkManager::instance()->setRegion(QStringLiteral("en"));
    service->addAccount(QStringLiteral("anna"), QStringLiteral("secret"));
    ContentSourceManager::instance()->setLoginPassword(
            QStringLiteral("anna"), CloudStandIn::passwordDigest(QStringLiteral("secret")));
    return service;
}

// Waits until the model's queue is empty and idle; false on time-out.
inline bool waitIdle(JSONModel &model, int timeoutMs = 15000)
{
    QElapsedTimer timer;
    timer.start();
    while (model.queuedRequestCount() > 0 || model.loadingStatus() != JSONModel::Idle) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

// The calls of one method, in order.
inline QList<CloudStandIn::RpcCall> callsOf(const CloudStandIn &service, const QString &method)
{
    QList<CloudStandIn::RpcCall> result;
    for (const CloudStandIn::RpcCall &call : service.calls()) {
        if (call.method == method)
            result.append(call);
    }
    return result;
}

} // namespace ListModelFixture
