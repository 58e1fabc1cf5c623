#pragma once

// The extra exports of the test build of Vorn in which the bridge runs over
// FakeGattBackend: a test that loads that library by name resolves these to
// set up devices, send notifications and look at what the bridge did.

extern "C" {

// Puts a new, empty fake GATT layer behind the bridge (ending any connection).
using FakeVornResetFunction = void (*)();
// Adds a camera device (see FakeGattBackend::addCameraDevice).
using FakeVornAddCameraFunction
        = void (*)(const char *address, const char *friendlyName, const char *serviceUuid,
                   const char *notifyUuid, const char *writeUuid);
// Delivers a notification from a thread of its own; returns when it ran.
using FakeVornNotifyFunction = void (*)(const void *data, int size);
// The status every later value write answers (0 = they succeed).
using FakeVornFailWritesFunction = void (*)(unsigned status);
// Copies the last written value; its size, or -1 when nothing was written.
using FakeVornLastWriteFunction = int (*)(void *buffer, int capacity);
// Counts of writes, open handles and registrations for changed values.
using FakeVornCountFunction = int (*)();
}
