/*
 * Lets tests run the device code without a camera. A TransportScript is copied into each
 * ScriptedTransport, which hands out the scripted reply after every successful open and records
 * what is written. FakeProtocolDevice and FlakyEmulator replace the device model instead, and
 * report back through counters the test owns. Those counters are atomic and the transport's byte
 * buffers are locked, so a test can look at them while another thread drives the device.
 */
#pragma once

// Scripted stand-ins for camera hardware: a transport that answers with
// prepared bytes and device models of the protocol generations, for the
// tests of detection, identification and the worker loop.

#include "app/appconfig.h"
#include "device/deviceparameter.h"
#include "device/lumexdevice.h"
#include "device/lumexhardware.h"
#include "device/transports/lumexemulator.h"
#include "device/xorchecksum.h"

#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cstring>

// The identification reply for a type id, with a correct checksum.
inline QByteArray identificationReply(const QByteArray &typeId)
{
    // The checksum covers the type id alone, not the three header bytes before it.
    QByteArray reply = QByteArray::fromHex("450045") + typeId;
    reply.append(char(xorChecksum(typeId.constData(), typeId.size())));
    return reply;
}

// Each transport keeps its own copy, so changing a script later does not reach transports already
// made; listCounter is the exception, a pointer that all copies share and that must outlive them.
struct TransportScript
{
    QString name = QStringLiteral("FTDI");
    bool autoDetect = true;
    QStringList entries{QStringLiteral("device-1")};
    bool listOk = true;
    bool openOk = true;
    bool writeOk = true;
    QByteArray reply;
    QString chipId;
    QString serialNumber;
    // Counts the listings of every transport made from this script.
    std::atomic_int *listCounter = nullptr;
};

class ScriptedTransport : public LumexHardware
{
public:
    explicit ScriptedTransport(const TransportScript &script)
        : m_script(script)
    {}
    // Closing here, and not in a base destructor, means virtual calls made by close() still reach
    // this class.
    ~ScriptedTransport() override { close(); }

    QString name() const override { return m_script.name; }
    bool autoDetect() const override { return m_script.autoDetect; }
    bool listDevices() override
    {
        ++listCount;
        if (m_script.listCounter)
            ++*m_script.listCounter;
        LumexHardware::listDevices();
        // The entries are added even when listOk is false, so a listing can fail and still leave
        // items.
        for (const QString &entry : qAsConst(m_script.entries))
            appendItem(
                    {QStringLiteral("Title"), entry, entry, QStringLiteral("Scripted ") + entry});
        return m_script.listOk;
    }
    bool isAlive() override { return alive.load(); }
    bool openDevice() override
    {
        ++openCount;
        // A scripted failure returns before the ids and the pending bytes are touched.
        if (!m_script.openOk) {
            setErrorText(QStringLiteral("scripted open failure"));
            return false;
        }
        setChipId(m_script.chipId);
        setSerialNumber(m_script.serialNumber);
        QMutexLocker locker(&m_mutex);
        // Every open starts the reply afresh and drops what an earlier one left unread; m_written
        // keeps growing across opens.
        m_pending = m_script.reply;
        return true;
    }
    qint64 bytesAvailable() const override
    {
        QMutexLocker locker(&m_mutex);
        return m_pending.size();
    }
    QByteArray written() const
    {
        QMutexLocker locker(&m_mutex);
        return m_written;
    }

    std::atomic_int listCount{0};
    std::atomic_int openCount{0};
    std::atomic_bool alive{true};

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        QMutexLocker locker(&m_mutex);
        // Does not wait: with 5 bytes pending, a request for 12 gets 5 and the next one 0, which
        // QIODevice does not take for an error as it would -1.
        const qint64 n = std::min<qint64>(maxSize, m_pending.size());
        std::memcpy(data, m_pending.constData(), size_t(n));
        m_pending.remove(0, int(n));
        return n;
    }
    qint64 writeData(const char *data, qint64 len) override
    {
        {
            QMutexLocker locker(&m_mutex);
            // Recorded before writeOk is looked at, so written() also shows writes that were
            // reported as failed. The pending reply is left alone.
            m_written.append(data, int(len));
        }
        return m_script.writeOk ? len : -1;
    }

private:
    TransportScript m_script;
    mutable QMutex m_mutex;
    QByteArray m_pending;
    QByteArray m_written;
};

// A device model of a given generation whose protocol always succeeds.
class FakeProtocolDevice : public LumexDevice
{
public:
    FakeProtocolDevice(DeviceType::Type type, const QString &chipId, std::atomic_int *fanOffCalls)
        : m_chip(chipId)
        , m_fanOffCalls(fanOffCalls)
    {
        setDeviceType(type);
    }

    bool readParams() override { return true; }
    bool fanSupported() override { return false; }
    int fanTimeout() override { return 0; }
    bool turnFan(bool on) override
    {
        // Only switching off is counted; the counter may be null.
        if (!on && m_fanOffCalls)
            ++*m_fanOffCalls;
        return true;
    }
    bool open() override
    {
        setChipId(m_chip);
        // 8 x 4 gives 32, the number of bytes in the picture that scan() returns.
        setImageSize(QSize(8, 4));
        return true;
    }
    bool scan(QByteArrayList &images, bool *, int, bool) override
    {
        images = {QByteArray(32, char(10))};
        return true;
    }
    bool writeDeviceParams(const QStringList &) override { return true; }
    void processTicker(int) override {}

private:
    QString m_chip;
    std::atomic_int *m_fanOffCalls;
};

// The emulator with captures that fail on request.
class FlakyEmulator : public LumexEmulator
{
public:
    FlakyEmulator(std::atomic_int *failures, std::atomic_int *bufferReads)
        : m_failures(failures)
        , m_bufferReads(bufferReads)
    {}

    bool scan(QByteArrayList &images, bool *flag, int finger, bool fromBuffer) override
    {
        // Counted before the failure is decided, so failed buffer reads count too.
        if (fromBuffer && m_bufferReads)
            ++*m_bufferReads;
        // Each failure uses up one: with 2 set, two scans return false with images and flag
        // untouched, and the third reaches the emulator.
        if (m_failures && m_failures->load() > 0) {
            --*m_failures;
            return false;
        }
        return LumexEmulator::scan(images, flag, finger, fromBuffer);
    }

private:
    std::atomic_int *m_failures;
    std::atomic_int *m_bufferReads;
};

// The chip id of the built-in emulator.
inline const QString emulatorChip = QStringLiteral("490048000351373135383134");

// Makes the device controller look for the given transport first.
inline void preferHardware(const QString &hardware)
{
    // This goes into the process-wide configuration and stays in force for later tests until it is
    // set again.
    AppConfig::instance()->setValue("device/hardware", hardware);
    AppConfig::instance()->setValue("device/hardwarename", QString());
}
