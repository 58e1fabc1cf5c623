#pragma once

// A camera with the metal test cylinder in place of a finger, for the
// calibration tests: a transport that answers the identification request with
// the type id of a device generation, and a device model of that generation
// whose frames show the cylinder's glow ring. The ring's area follows the
// power (first generation: the voltage), its lowest grey level the black
// level; the frames go through the device layer's own post-processing, so the
// image-processing contrast widens their spectrum as on a real device.

#include "app/appconfig.h"
#include "device/devicecontroller.h"
#include "device/deviceparameter.h"
#include "device/deviceparametersmodel.h"
#include "device/deviceworker.h"
#include "device/lumexdevice.h"
#include "device/lumexhardware.h"
#include "device/xorchecksum.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QVariantMap>
#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace CylinderCamera {

struct Parameter
{
    QString name;
    int min;
    int max;
    int value;
};

struct Script
{
    DeviceType::Type type = DeviceType::VELMORA3;
    QByteArray typeId = "velmora3";
    QString chipId = QStringLiteral("CYL-3");
    QList<Parameter> parameters;
    bool fan = false;

    // The ring's area: referenceArea at referencePower of the parameter
    // powerName, areaPerPower more for each unit above it.
    QString powerName;
    int referencePower = 0;
    double referenceArea = 12300.0;
    double areaPerPower = 0.0;
    // The lowest grey level of the ring: lowestAtReference at referenceBlack
    // of the parameter blackName, lowestPerBlack less for each unit above it.
    QString blackName;
    int referenceBlack = 0;
    double lowestAtReference = 23.0;
    double lowestPerBlack = 0.0;
    // The highest grey level of the ring.
    int highest = 250;
    // Radius of the dark finger area inside the ring, and the ring's centre.
    double innerRadius = 50.0;
    double centreX = 185.0;
    double centreY = 142.5;
};

// What the device saw, shared between the device thread and the test.
class Record
{
public:
    void addWrite(const QVariantMap &changed, const QVariantMap &all)
    {
        QMutexLocker locker(&m_mutex);
        m_writes.append(changed);
        m_values = all;
    }
    void setValues(const QVariantMap &all)
    {
        QMutexLocker locker(&m_mutex);
        m_values = all;
    }
    void countImage()
    {
        QMutexLocker locker(&m_mutex);
        ++m_images;
    }
    QList<QVariantMap> writes() const
    {
        QMutexLocker locker(&m_mutex);
        return m_writes;
    }
    // The values of one parameter in the writes that changed it.
    QList<int> writtenValues(const QString &name) const
    {
        QList<int> values;
        for (const QVariantMap &write : writes()) {
            if (write.contains(name))
                values.append(write.value(name).toInt());
        }
        return values;
    }
    int value(const QString &name) const
    {
        QMutexLocker locker(&m_mutex);
        return m_values.value(name).toInt();
    }
    int images() const
    {
        QMutexLocker locker(&m_mutex);
        return m_images;
    }

private:
    mutable QMutex m_mutex;
    QList<QVariantMap> m_writes;
    QVariantMap m_values;
    int m_images = 0;
};

inline int frameWidth()
{
    return 370;
}

inline int frameHeight()
{
    return 285;
}

// The frame of the script's camera at a power and a black level.
inline QByteArray ringFrame(const Script &script, int power, int black)
{
    const double area = std::max(
            0.0, script.referenceArea + (power - script.referencePower) * script.areaPerPower);
    const double inner = script.innerRadius;
    const double outer = std::sqrt(area / M_PI + inner * inner);
    const double lowestLevel
            = script.lowestAtReference - (black - script.referenceBlack) * script.lowestPerBlack;
    const int lowest = std::clamp(int(std::lround(lowestLevel)), 1, 255);
    const int highest = std::clamp(script.highest, lowest, 255);
    QByteArray bytes(frameWidth() * frameHeight(), '\0');
    for (int y = 0; y < frameHeight(); ++y) {
        for (int x = 0; x < frameWidth(); ++x) {
            const double d = std::hypot(x - script.centreX, y - script.centreY);
            if (d >= inner && d < outer)
                bytes[y * frameWidth() + x]
                        = char(lowest + (x * 7 + y * 13) % (highest - lowest + 1));
        }
    }
    return bytes;
}

// The mean grey level of the glow pixels of a frame.
inline double meanGlow(const QByteArray &frame)
{
    qint64 sum = 0;
    int count = 0;
    for (char c : frame) {
        if (c != 0) {
            sum += quint8(c);
            ++count;
        }
    }
    return count > 0 ? double(sum) / count : 0.0;
}

class Device : public LumexDevice
{
public:
    Device(const Script &script, std::shared_ptr<Record> record)
        : m_script(script)
        , m_record(std::move(record))
    {
        setDeviceType(script.type);
        for (const Parameter &p : script.parameters) {
            auto *parameter = new DeviceParameter;
            parameter->setType(DeviceParameter::Integer);
            parameter->setName(p.name);
            parameter->setDescription(p.name);
            parameter->setMin(p.min);
            parameter->setMax(p.max);
            parameter->setValue(p.value);
            addParameter(parameter);
        }
    }

    bool readParams() override
    {
        m_record->setValues(values());
        emit parametersChanged();
        return true;
    }
    bool fanSupported() override { return m_script.fan; }
    int fanTimeout() override { return 0; }
    bool turnFan(bool) override { return true; }
    bool open() override
    {
        setChipId(m_script.chipId);
        setImageSize(QSize(frameWidth(), frameHeight()));
        return readParams();
    }
    bool scan(QByteArrayList &images, bool *flag, int, bool) override
    {
        if (flag)
            *flag = false;
        images = {frame()};
        m_record->countImage();
        return true;
    }
    bool writeDeviceParams(const QStringList &names) override
    {
        QVariantMap changed;
        for (const QString &name : names)
            changed.insert(name, findParameter(name)->value());
        m_record->addWrite(changed, values());
        return true;
    }
    void processTicker(int) override {}

private:
    int parameterValue(const QString &name) const
    {
        const DeviceParameter *p = findParameter(name);
        return p ? p->value().toInt() : 0;
    }

    QVariantMap values() const
    {
        QVariantMap map;
        for (const DeviceParameter *p : parameters())
            map.insert(p->name(), p->value());
        return map;
    }

    QByteArray frame() const
    {
        return ringFrame(m_script, parameterValue(m_script.powerName),
                         parameterValue(m_script.blackName));
    }

    Script m_script;
    std::shared_ptr<Record> m_record;
};

// The transport: one device, named "FTDI" so that a first-generation device
// takes its chip id from it.
class Transport : public LumexHardware
{
public:
    explicit Transport(const Script &script)
        : m_script(script)
    {}
    ~Transport() override { close(); }

    QString name() const override { return QStringLiteral("FTDI"); }
    bool autoDetect() const override { return true; }
    bool listDevices() override
    {
        LumexHardware::listDevices();
        appendItem({QStringLiteral("Cylinder"), QStringLiteral("cylinder"),
                    QStringLiteral("cylinder"), QStringLiteral("Test cylinder camera")});
        return true;
    }
    bool isAlive() override { return true; }
    bool openDevice() override
    {
        setChipId(m_script.chipId);
        setSerialNumber(QStringLiteral("CYL-SERIAL"));
        return true;
    }
    qint64 bytesAvailable() const override { return m_pending.size(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = std::min<qint64>(maxSize, m_pending.size());
        std::memcpy(data, m_pending.constData(), size_t(n));
        m_pending.remove(0, int(n));
        return n;
    }
    qint64 writeData(const char *data, qint64 len) override
    {
        if (len == 4 && quint8(data[0]) == 0xC0 && data[1] == 0 && data[2] == 0) {
            m_pending = QByteArray::fromHex("450045") + m_script.typeId;
            m_pending.append(char(xorChecksum(m_script.typeId.constData(), 8)));
        }
        return len;
    }

private:
    Script m_script;
    QByteArray m_pending;
};

// Scripts of the three generations; the tests change what they need.
inline Script firstGeneration()
{
    Script s;
    s.type = DeviceType::VELMORA;
    s.typeId = "05vidcam";
    s.chipId = QStringLiteral("CYL-1");
    s.parameters
            = {{"voltage", 0, 255, 150}, {"pulsewidth", 0, 255, 99}, {"blacklevel", 0, 255, 32}};
    s.powerName = QStringLiteral("voltage");
    s.referencePower = 150;
    s.referenceArea = 13450.0;
    s.areaPerPower = 200.0;
    return s;
}

inline Script secondGeneration()
{
    Script s;
    s.type = DeviceType::VELMORA2;
    s.typeId = "tvelbase";
    s.chipId = QStringLiteral("CYL-2");
    s.parameters = {{"pulsewidth", 0, 63, 30}, {"blacklevel", 0, 255, 32}, {"delay2", 0, 255, 0}};
    s.powerName = QStringLiteral("pulsewidth");
    s.referencePower = 30;
    s.referenceArea = 12300.0;
    s.areaPerPower = 500.0;
    s.blackName = QStringLiteral("blacklevel");
    s.referenceBlack = 32;
    s.lowestAtReference = 23.0;
    s.lowestPerBlack = 1.0;
    s.highest = 250;
    return s;
}

inline Script thirdGeneration()
{
    Script s;
    s.type = DeviceType::VELMORA3;
    s.typeId = "velmora3";
    s.chipId = QStringLiteral("CYL-3");
    s.parameters = {{"hi_volt", 0, 500, 300},
                    {"gain", 0, 255, 140},
                    {"delay2", 0, 255, 0},
                    {"fan_on", 0, 1, 0},
                    {"filter_mode", 0, 3, 0}};
    s.fan = true;
    s.powerName = QStringLiteral("hi_volt");
    s.referencePower = 315;
    s.referenceArea = 12300.0;
    s.areaPerPower = 75.0;
    s.blackName = QStringLiteral("gain");
    s.referenceBlack = 140;
    s.lowestAtReference = 23.0;
    s.lowestPerBlack = 1.3;
    s.highest = 230;
    return s;
}

inline void setValue(Script &script, const QString &name, int value)
{
    for (Parameter &p : script.parameters) {
        if (p.name == name)
            p.value = value;
    }
}

// Makes the next device controller find the scripted camera, with a ticker of
// 50 ms in place of a second.
inline void install(const Script &script, const std::shared_ptr<Record> &record)
{
    AppConfig::instance()->setValue(QStringLiteral("device/hardware"), QString());
    AppConfig::instance()->setValue(QStringLiteral("device/hardwarename"), QString());
    DeviceController::setWorkerSetup([script, record](DeviceWorker *worker) {
        worker->setRetryPause(20);
        worker->setTickInterval(50);
        worker->setTransportFactory(
                [script] { return QList<LumexHardware *>{new Transport(script)}; });
        worker->setDeviceFactory([script, record](const QString &) -> LumexDevice * {
            return new Device(script, record);
        });
    });
}

// The device controller on the scripted camera, connected and with its
// parameters in the model; null when that did not happen.
inline DeviceController *connect(const Script &script, const std::shared_ptr<Record> &record)
{
    install(script, record);
    DeviceController *controller = DeviceController::instance();
    const int count = script.parameters.size();
    if (!QTest::qWaitFor(
                [controller, count] {
                    return controller->connected() && controller->parameters()->count() == count;
                },
                10000))
        return nullptr;
    return controller;
}

// Stores calibration parameters in the chip's settings group.
inline void storeParameters(const Script &script, const QVariantMap &values)
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(QStringLiteral("calibration_")
                       + QString::fromStdString(DeviceType::name(script.type)) + QLatin1Char('_')
                       + script.chipId);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        config->setValue(it.key(), it.value());
    config->endGroup();
}

} // namespace CylinderCamera

// What the calibrator reports when its values cannot be used.
inline const QString dataErrorText = QStringLiteral("Error calculating data. Please try again.");
