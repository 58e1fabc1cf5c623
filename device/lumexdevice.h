#pragma once

#include "device/devicetype.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class DeviceParameter;
class LumexHardware;

// One identified device generation speaking its wire protocol through a
// transport: identity, parameter list, fan and the image post-processing
// settings. Created and deleted on the device thread by the worker.
class LumexDevice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DeviceType::Type type READ type CONSTANT)
    Q_PROPERTY(QString chipId READ chipId WRITE setChipId NOTIFY chipIdChanged)
    Q_PROPERTY(
            QString serialNumber READ serialNumber WRITE setSerialNumber NOTIFY serialNumberChanged)
    Q_PROPERTY(QSize imageSize READ imageSize WRITE setImageSize NOTIFY imageSizeChanged)
    Q_PROPERTY(bool processImage READ processImage WRITE setProcessImage NOTIFY processImageChanged)
    Q_PROPERTY(int processImageBrightness READ processImageBrightness WRITE
                       setProcessImageBrightness NOTIFY processImageBrightnessChanged)
    Q_PROPERTY(int processImageContrast READ processImageContrast WRITE setProcessImageContrast
                       NOTIFY processImageContrastChanged)
    Q_PROPERTY(int processImageLowIntencity READ processImageLowIntencity WRITE
                       setProcessImageLowIntencity NOTIFY processImageLowIntencityChanged)

public:
    explicit LumexDevice(QObject *parent = nullptr);
    // Stores the image settings under the chip id.
    ~LumexDevice() override;

    DeviceType::Type type() const { return m_type.type(); }
    const DeviceType &deviceType() const { return m_type; }
    QString chipId() const { return m_chipId; }
    QString serialNumber() const { return m_serialNumber; }
    QSize imageSize() const { return m_imageSize; }
    bool processImage() const { return m_processImage; }
    int processImageBrightness() const { return m_processImageBrightness; }
    int processImageContrast() const { return m_processImageContrast; }
    int processImageLowIntencity() const { return m_processImageLowIntencity; }
    LumexHardware *hardware() const { return m_hardware; }
    const QList<DeviceParameter *> &parameters() const { return m_parameters; }

    void setChipId(const QString &chipId);
    void setSerialNumber(const QString &serialNumber);
    void setImageSize(const QSize &size);
    void setProcessImage(bool on);
    void setProcessImageBrightness(int brightness);
    void setProcessImageContrast(int contrast);
    void setProcessImageLowIntencity(int level);

    // Protocol operations.
    virtual bool readParams() = 0;
    // Clamps and stores the changed values, then sends only those.
    virtual bool writeParams(const QVariantMap &params);
    virtual bool calibrationRequired();
    virtual bool fanSupported() = 0;
    virtual int fanTimeout() = 0;
    virtual bool turnFan(bool on) = 0;
    virtual QVariantMap saveProcessImageSettings();
    virtual void loadProcessImageSettings(const QVariantMap &map);
    virtual bool open() = 0;
    // One exposure: fills `images` with the received frames. With fromBuffer
    // only a frame the device still holds is collected.
    virtual bool scan(QByteArrayList &images, bool *flag, int finger, bool fromBuffer) = 0;
    virtual bool writeDeviceParams(const QStringList &names) = 0;

    // Starts the device on a transport: the protocol's open, then the
    // per-chip image settings.
    bool openOn(LumexHardware *hardware);

    // Switches post-processing on with the given levels and stores them.
    void setProcessImageLevels(int brightness, int contrast);

    // scan() followed by the post-processing of every frame.
    bool scanImages(QByteArrayList &images, bool *flag, int finger, bool fromBuffer);

    DeviceParameter *findParameter(const QString &name) const;
    // Clamps the value to the parameter's bounds and stores it when it differs.
    void setParameterValue(const QString &name, const QVariant &value);

    // "[0xc0, 0x00, ...]".
    static QString hexDump(const char *bytes, int count);
    static QString hexDump(const QByteArray &bytes)
    {
        return hexDump(bytes.constData(), bytes.size());
    }

    // Brightness/contrast and the low-intensity cut on each frame, as
    // scanImages applies them when processImage is on.
    void processImages(QByteArrayList &images) const;
    static void applyBrightnessContrast(QByteArray &frame, int brightness, int contrast);
    static void applyLowIntensityCut(QByteArray &frame, int level);

    // Writes the four image settings under "device_" + chip id (nothing
    // without a chip id).
    void saveSettings();

public slots:
    virtual void processTicker(int counter) = 0;

signals:
    void chipIdChanged();
    void serialNumberChanged();
    void imageSizeChanged();
    void processImageChanged();
    void processImageBrightnessChanged();
    void processImageContrastChanged();
    void processImageLowIntencityChanged();
    void parametersChanged();

protected:
    void setDeviceType(DeviceType::Type type) { m_type.setType(type); }
    // Post-processing on or off without a signal (constructors).
    void initProcessImage(bool on) { m_processImage = on; }
    // Adds a parameter owned by the device.
    void addParameter(DeviceParameter *parameter);

    QList<DeviceParameter *> m_parameters;

private:
    void loadSettings();

    DeviceType m_type;
    QString m_chipId;
    QString m_serialNumber;
    QSize m_imageSize{-1, -1};
    bool m_processImage = true;
    int m_processImageBrightness = 0;
    int m_processImageContrast = 0;
    int m_processImageLowIntencity = 0;
    LumexHardware *m_hardware = nullptr;
};
