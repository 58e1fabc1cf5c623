/*
 * Forwards each function of the C interface to the process-wide VornBridge object, which is
 * created by whichever call comes first; no state is kept here, so connection, error text and
 * address all live there.
 */
#include "bridge/vorn.h"

#include "bridge/vornbridge.h"

bool connectVORN(const char *name, const char *mac, const char *serviceUuid, const char *notifyUuid,
                 const char *writeUuid, VornDataCallback onData, void *ctx)
{
    return VornBridge::instance()->connect(name, mac, serviceUuid, notifyUuid, writeUuid, onData,
                                           ctx);
}

bool sendVORN(const void *data, int size)
{
    return VornBridge::instance()->send(data, size);
}

void closeVORN(void)
{
    VornBridge::instance()->close();
}

const char *getLastErrorVORN(void)
{
    return VornBridge::instance()->lastError();
}

const char *getConnectedDeviceMAC(void)
{
    return VornBridge::instance()->connectedAddress();
}
