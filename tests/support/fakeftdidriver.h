#pragma once

#include "device/transports/ftdidriver.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QStringList>

#include <functional>

// An FTDI chip driver with chips that a test plugs in. A chip answers every
// write through its responder; reads take what it answered and, when less
// is there than asked, return it as at the end of the read time-out.
// Every call may be made to fail with a status of the test's choice.
class FakeFtdiDriver : public FtdiDriver
{
public:
    struct Chip
    {
        QByteArray serialNumber;
        QByteArray description = "Lumex Camera";
        quint32 flags = 0;
        quint32 type = 5;
        quint32 id = 0x04036001;
        quint32 locId = 0x211;
        QMap<quint32, quint16> eeprom;
        // The bytes the device answers to the bytes written to it.
        std::function<QByteArray(const QByteArray &written)> responder;
        bool unplugged = false;
    };

    // Failures: a call returns its status here when it is not Ok.
    struct Failures
    {
        Status list = Ok;
        Status info = Ok; // for every index in infoFailsFor
        QList<quint32> infoFailsFor;
        Status open = Ok;
        Status baudRate = Ok;
        Status flowControl = Ok;
        Status timeouts = Ok;
        Status eeprom = Ok;
        int eepromFailsAt = -1; // the word address that fails; -1 every one
        Status read = Ok;
        Status write = Ok;
    };

    // Adds a chip; returns its index.
    int plug(const Chip &chip);
    void unplug(const QByteArray &serialNumber);
    // Bytes the chip with that serial number holds for reading.
    void queue(const QByteArray &serialNumber, const QByteArray &bytes);
    void setFailures(const Failures &failures);

    // What the transport did.
    struct Record
    {
        QList<QByteArray> openedSerials;
        quint32 openHow = 0;
        quint32 baudRate = 0;
        quint16 flowMode = 0xFFFF;
        quint8 xon = 0xFF;
        quint8 xoff = 0xFF;
        quint32 readTimeout = 0;
        quint32 writeTimeout = 0;
        int openHandles = 0;
        int closes = 0;
        QByteArray written;
        QList<quint32> readCounts;
    };
    Record record() const;

    // The EEPROM words 67 and 68 of a chip id, written as the factory does.
    static void storeChipId(Chip *chip, quint32 chipId);
    // The inverse of the transport's unscrambling.
    static quint32 scrambleChipId(quint32 chipId);

    Status createDeviceInfoList(quint32 *count) override;
    Status deviceInfo(quint32 index, DeviceInfo *info, char *serialNumber,
                      char *description) override;
    Status openEx(const char *arg, quint32 how, Handle *handle) override;
    Status setBaudRate(Handle handle, quint32 baudRate) override;
    Status setFlowControl(Handle handle, quint16 mode, quint8 xon, quint8 xoff) override;
    Status setTimeouts(Handle handle, quint32 readTimeout, quint32 writeTimeout) override;
    Status readEepromWord(Handle handle, quint32 address, quint16 *word) override;
    Status read(Handle handle, void *buffer, quint32 count, quint32 *bytesRead) override;
    Status write(Handle handle, const void *buffer, quint32 count, quint32 *bytesWritten) override;
    Status receiveQueueStatus(Handle handle, quint32 *count) override;
    Status status(Handle handle, quint32 *receiveCount, quint32 *transmitCount,
                  quint32 *eventStatus) override;
    Status close(Handle handle) override;

private:
    struct Plugged
    {
        Chip chip;
        QByteArray receive;
        Handle handle = 0;
    };
    Plugged *byHandle(Handle handle);

    mutable QMutex m_mutex;
    QList<Plugged> m_chips;
    QList<int> m_listed; // chip indexes of the list last built
    Failures m_failures;
    Record m_record;
    Handle m_nextHandle = 0x1000;
};
