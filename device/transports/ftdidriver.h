#pragma once

#include <QtGlobal>

#include <memory>

// The USB-to-serial chip driver that the "FTDI" transport talks through. Every
// call returns a status: 0 is success, any other value a failure, which the
// transport only shows as a number. Devices are found through a device
// information list that has to be built before single entries are asked for.
//
// The system's driver is made by createSystemDriver(); tests put a fake in its
// place.
class FtdiDriver
{
public:
    using Status = quint32;
    // Opaque 32-bit handle of an open device; 0 is no device.
    using Handle = quint32;

    enum : Status {
        Ok = 0,
        DeviceNotFound = 1,
        DeviceNotOpened = 2,
        InvalidHandle = 3,
        InvalidParameter = 4,
        IoError = 5,
        EepromReadFailed = 6,
        ListFailed = 7,
        OtherError = 8
    };

    // How openEx() finds the device.
    enum OpenBy : quint32 { OpenBySerialNumber = 1 };

    // Flow control modes of setFlowControl().
    enum FlowControl : quint16 { FlowNone = 0x0000, FlowRtsCts = 0x0100 };

    // Sizes of the text buffers of deviceInfo().
    static constexpr int SerialNumberSize = 16;
    static constexpr int DescriptionSize = 64;

    struct DeviceInfo
    {
        quint32 flags = 0;
        quint32 type = 0;
        quint32 id = 0;    // USB vendor id in the upper, product id in the lower 16 bits
        quint32 locId = 0; // where the device sits on the USB
        Handle handle = 0; // the handle when the device is open through this driver
    };

    virtual ~FtdiDriver() = default;

    // Builds the device information list; `count` gets the number of entries.
    virtual Status createDeviceInfoList(quint32 *count) = 0;
    // One entry of the list last built. The serial number (SerialNumberSize
    // bytes) and the description (DescriptionSize bytes) are written as
    // NUL-terminated 8-bit text into the caller's buffers.
    virtual Status deviceInfo(quint32 index, DeviceInfo *info, char *serialNumber,
                              char *description)
            = 0;
    // Opens a device; with OpenBySerialNumber `arg` is its serial number.
    virtual Status openEx(const char *arg, quint32 how, Handle *handle) = 0;
    virtual Status setBaudRate(Handle handle, quint32 baudRate) = 0;
    virtual Status setFlowControl(Handle handle, quint16 mode, quint8 xon, quint8 xoff) = 0;
    virtual Status setTimeouts(Handle handle, quint32 readTimeout, quint32 writeTimeout) = 0;
    virtual Status readEepromWord(Handle handle, quint32 address, quint16 *word) = 0;
    // Returns when `count` bytes have arrived or the read time-out has run
    // out; `bytesRead` may then be less than `count`.
    virtual Status read(Handle handle, void *buffer, quint32 count, quint32 *bytesRead) = 0;
    virtual Status write(Handle handle, const void *buffer, quint32 count, quint32 *bytesWritten)
            = 0;
    // Bytes received and waiting to be read.
    virtual Status receiveQueueStatus(Handle handle, quint32 *count) = 0;
    // Fails when the device can no longer be reached.
    virtual Status status(Handle handle, quint32 *receiveCount, quint32 *transmitCount,
                          quint32 *eventStatus)
            = 0;
    virtual Status close(Handle handle) = 0;

    // The driver of this system.
    static std::shared_ptr<FtdiDriver> createSystemDriver();
};
