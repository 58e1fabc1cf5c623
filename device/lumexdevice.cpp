/*
 * Holds what the device classes have in common: identity, image post-processing, settings kept per
 * chip and the parameter list. openOn() clears the identity, lets open() do the device-specific
 * part and then loads the settings stored under the chip id. scanImages() passes the frames from
 * scan() through brightness, contrast and a low-level cut while processing is on. Parameter
 * changes are looked up by name, clamped and compared first, so that writeDeviceParams() gets just
 * the names that changed.
 */
#include "device/lumexdevice.h"

#include "app/appconfig.h"
#include "device/deviceparameter.h"
#include "device/lumexhardware.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

// These strings are the stored setting names as well as the map keys, so changing a spelling, even
// "Intencity", orphans values already saved.
const QString keyProcessImage = QStringLiteral("processImage");
const QString keyBrightness = QStringLiteral("processImageBrightness");
const QString keyContrast = QStringLiteral("processImageContrast");
const QString keyLowIntencity = QStringLiteral("processImageLowIntencity");

// Chip id "A1" gives the group "device_A1", which keeps the settings of different chips apart.
QString settingsGroup(const QString &chipId)
{
    return QStringLiteral("device_") + chipId;
}

} // namespace

LumexDevice::LumexDevice(QObject *parent)
    : QObject(parent)
{}

// Levels changed through the plain setters are not stored at once; this save catches them.
LumexDevice::~LumexDevice()
{
    saveSettings();
}

// The chip id selects the settings group, but changing it neither saves nor loads; openOn() does
// the loading.
void LumexDevice::setChipId(const QString &chipId)
{
    if (m_chipId == chipId)
        return;
    m_chipId = chipId;
    emit chipIdChanged();
}

void LumexDevice::setSerialNumber(const QString &serialNumber)
{
    if (m_serialNumber == serialNumber)
        return;
    m_serialNumber = serialNumber;
    emit serialNumberChanged();
}

void LumexDevice::setImageSize(const QSize &size)
{
    if (m_imageSize == size)
        return;
    m_imageSize = size;
    emit imageSizeChanged();
}

void LumexDevice::setProcessImage(bool on)
{
    if (m_processImage == on)
        return;
    m_processImage = on;
    emit processImageChanged();
}

void LumexDevice::setProcessImageBrightness(int brightness)
{
    if (m_processImageBrightness == brightness)
        return;
    m_processImageBrightness = brightness;
    emit processImageBrightnessChanged();
}

void LumexDevice::setProcessImageContrast(int contrast)
{
    if (m_processImageContrast == contrast)
        return;
    m_processImageContrast = contrast;
    emit processImageContrastChanged();
}

void LumexDevice::setProcessImageLowIntencity(int level)
{
    if (m_processImageLowIntencity == level)
        return;
    m_processImageLowIntencity = level;
    emit processImageLowIntencityChanged();
}

// Unknown and read-only names are skipped without an error. With nothing left to change the result
// is true and writeDeviceParams() is not called.
bool LumexDevice::writeParams(const QVariantMap &params)
{
    QStringList changed;
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        DeviceParameter *p = findParameter(it.key());
        if (!p || p->readOnly())
            continue;
        // Clamping comes before the comparison, so a request that clamps to the current value does
        // not count as a change.
        const QVariant clamped = p->clampedValue(it.value());
        if (!p->differsFromValue(clamped))
            continue;
        p->setValue(clamped);
        changed.append(it.key());
    }
    if (changed.isEmpty())
        return true;
    return writeDeviceParams(changed);
}

bool LumexDevice::calibrationRequired()
{
    return m_type.type() != DeviceType::UNKNOWN;
}

QVariantMap LumexDevice::saveProcessImageSettings()
{
    QVariantMap map;
    map.insert(keyProcessImage, m_processImage);
    map.insert(keyBrightness, m_processImageBrightness);
    map.insert(keyContrast, m_processImageContrast);
    map.insert(keyLowIntencity, m_processImageLowIntencity);
    return map;
}

// Keys missing from the map leave their values as they are. Going through the setters signals each
// real change.
void LumexDevice::loadProcessImageSettings(const QVariantMap &map)
{
    if (map.contains(keyProcessImage))
        setProcessImage(map.value(keyProcessImage).toBool());
    if (map.contains(keyBrightness))
        setProcessImageBrightness(map.value(keyBrightness).toInt());
    if (map.contains(keyContrast))
        setProcessImageContrast(map.value(keyContrast).toInt());
    if (map.contains(keyLowIntencity))
        setProcessImageLowIntencity(map.value(keyLowIntencity).toInt());
    saveSettings();
}

bool LumexDevice::openOn(LumexHardware *hardware)
{
    m_hardware = hardware;
    // Clearing the identity before open() keeps the previous chip's values from passing for the
    // new one, and saveSettings() writes nothing while the id is empty.
    setChipId(QString());
    setSerialNumber(QString());
    setImageSize(QSize(-1, -1));
    if (!open())
        return false;
    // Has to follow open(), because the settings group is built from the chip id.
    loadSettings();
    return true;
}

// Current values serve as defaults for keys not stored yet. Members are assigned directly, so no
// change signals are emitted here.
void LumexDevice::loadSettings()
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(settingsGroup(m_chipId));
    m_processImage = config->boolValue(keyProcessImage, m_processImage);
    m_processImageBrightness
            = qBound(-100, config->intValue(keyBrightness, m_processImageBrightness), 100);
    m_processImageContrast
            = qBound(-255, config->intValue(keyContrast, m_processImageContrast), 255);
    m_processImageLowIntencity
            = qBound(0, config->intValue(keyLowIntencity, m_processImageLowIntencity), 255);
    config->endGroup();
}

void LumexDevice::saveSettings()
{
    // Without a chip id there is no group that belongs to a device.
    if (m_chipId.isEmpty())
        return;
    AppConfig *config = AppConfig::instance();
    config->beginGroup(settingsGroup(m_chipId));
    config->setValue(keyProcessImage, m_processImage);
    config->setValue(keyBrightness, m_processImageBrightness);
    config->setValue(keyContrast, m_processImageContrast);
    config->setValue(keyLowIntencity, m_processImageLowIntencity);
    config->endGroup();
}

// Setting levels also switches processing on, since scanImages() would otherwise ignore them.
void LumexDevice::setProcessImageLevels(int brightness, int contrast)
{
    setProcessImage(true);
    setProcessImageBrightness(brightness);
    setProcessImageContrast(contrast);
    saveSettings();
}

bool LumexDevice::scanImages(QByteArrayList &images, bool *flag, int finger, bool fromBuffer)
{
    if (!scan(images, flag, finger, fromBuffer))
        return false;
    if (m_processImage)
        processImages(images);
    return true;
}

// The cut works on already adjusted pixels: with brightness -20, contrast 0 and cut level 15, a
// pixel of 30 becomes 10 and then 0.
void LumexDevice::processImages(QByteArrayList &images) const
{
    for (QByteArray &frame : images) {
        if (m_processImageBrightness != 0 || m_processImageContrast != 0)
            applyBrightnessContrast(frame, m_processImageBrightness, m_processImageContrast);
        if (m_processImageLowIntencity >= 1)
            applyLowIntensityCut(frame, m_processImageLowIntencity);
    }
}

void LumexDevice::applyBrightnessContrast(QByteArray &frame, int brightness, int contrast)
{
    // A contrast outside -255..255 (a remote relay may send one) would divide
    // by zero at 259 or flip the curve; it is limited to the valid range, and
    // the per-pixel result is formed in double so that no brightness overflows.
    const double c = qBound(-255, contrast, 255);
    // Contrast 0 gives factor 1, and -255 gives 0, which flattens the frame to 128 plus
    // brightness. With contrast 128 the factor is about 2.97, so at brightness 10 a pixel of 100
    // becomes -83 + 10 + 128 = 55.
    const double factor = 259.0 * (c + 255.0) / (255.0 * (259.0 - c));
    const double b = brightness;
    uchar *p = reinterpret_cast<uchar *>(frame.data());
    const int n = frame.size();
    for (int i = 0; i < n; ++i) {
        double v = std::trunc((double(p[i]) - 128.0) * factor) + b + 128.0;
        // Limiting to 0..255 must precede the cast, as uchar cannot hold anything outside it.
        v = std::min(255.0, std::max(0.0, v));
        p[i] = uchar(v);
    }
}

// Pixels equal to the level survive: at level 20, 19 becomes 0 and 20 stays.
void LumexDevice::applyLowIntensityCut(QByteArray &frame, int level)
{
    uchar *p = reinterpret_cast<uchar *>(frame.data());
    const int n = frame.size();
    for (int i = 0; i < n; ++i) {
        if (p[i] < level)
            p[i] = 0;
    }
}

// Returns the first match in the order of adding, or null, which callers must check.
DeviceParameter *LumexDevice::findParameter(const QString &name) const
{
    for (DeviceParameter *p : m_parameters) {
        if (p->name() == name)
            return p;
    }
    return nullptr;
}

// Updates the held value without sending it to the device, and unlike writeParams() also accepts
// read-only parameters.
void LumexDevice::setParameterValue(const QString &name, const QVariant &value)
{
    DeviceParameter *p = findParameter(name);
    if (!p)
        return;
    const QVariant clamped = p->clampedValue(value);
    if (p->differsFromValue(clamped))
        p->setValue(clamped);
}

QString LumexDevice::hexDump(const char *bytes, int count)
{
    QString text = QStringLiteral("[");
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += QStringLiteral(", ");
        // The uchar cast stops a signed char from being sign-extended: bytes 05 and F0 give
        // "[0x05, 0xf0]".
        text += QStringLiteral("0x")
                + QStringLiteral("%1").arg(uint(uchar(bytes[i])), 2, 16, QLatin1Char('0'));
    }
    text += QLatin1Char(']');
    return text;
}

// The device becomes the QObject parent and so deletes the parameter with itself.
void LumexDevice::addParameter(DeviceParameter *parameter)
{
    parameter->setParent(this);
    m_parameters.append(parameter);
}
