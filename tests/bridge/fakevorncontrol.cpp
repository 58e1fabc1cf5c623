/*
 * Offers C functions through which a test steers the fake GATT layer behind this library's
 * VornBridge. They share one backend, put in place by the first call that needs it and swapped by
 * a reset, so devices, writes and failures set up earlier last until then.
 */
#include "tests/bridge/fakevorncontrol.h"

#include "bridge/vorn.h"
#include "bridge/vornbridge.h"
#include "tests/support/fakegattbackend.h"

#include <QUuid>

#include <cstring>

namespace {

// Null until first used; owned here, while the bridge holds just a pointer to it.
FakeGattBackend *fake = nullptr;

FakeGattBackend *current()
{
    if (!fake) {
        fake = new FakeGattBackend;
        VornBridge::instance()->setGattBackend(fake);
    }
    return fake;
}

} // namespace

extern "C" {

// The new backend is installed before the old one is deleted, so the bridge can still let go of
// its connection through the old one.
VORN_EXPORT void fakeVornReset()
{
    FakeGattBackend *old = fake;
    fake = new FakeGattBackend;
    VornBridge::instance()->setGattBackend(fake);
    delete old;
}

VORN_EXPORT void fakeVornAddCamera(const char *address, const char *friendlyName,
                                   const char *serviceUuid, const char *notifyUuid,
                                   const char *writeUuid)
{
    current()->addCameraDevice(QString::fromLatin1(address), QString::fromLatin1(friendlyName),
                               QUuid(QByteArray(serviceUuid)), QUuid(QByteArray(notifyUuid)),
                               QUuid(QByteArray(writeUuid)));
}

VORN_EXPORT void fakeVornNotify(const void *data, int size)
{
    current()->notify(QByteArray(static_cast<const char *>(data), size));
}

VORN_EXPORT void fakeVornFailWrites(unsigned status)
{
    current()->failCall(FakeGattBackend::Call::WriteValue, status);
}

// Copies at most capacity bytes but returns the full size, so a caller can tell that a value was
// cut: 20 bytes into a buffer of 8 copies 8 and returns 20. An empty value returns 0, unlike -1
// for no write.
VORN_EXPORT int fakeVornLastWrite(void *buffer, int capacity)
{
    const QVector<FakeGattBackend::Write> writes = current()->writes();
    if (writes.isEmpty())
        return -1;
    const QByteArray &value = writes.last().value;
    std::memcpy(buffer, value.constData(), size_t(qMin(capacity, value.size())));
    return value.size();
}

VORN_EXPORT int fakeVornWriteCount()
{
    return current()->writes().size();
}

VORN_EXPORT int fakeVornOpenHandleCount()
{
    return current()->openHandles().size();
}

VORN_EXPORT int fakeVornRegistrationCount()
{
    return current()->registrationCount();
}
}
