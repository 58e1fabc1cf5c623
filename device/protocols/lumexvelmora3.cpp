/*
 * Talks to a device that describes itself: one opcode makes it list named, typed parameters, and
 * that list supplies the image size, the chip id and the device type. open() reads the list and
 * refuses unusable sizes, and scan() then sizes its transfers from the stored values. An exposure
 * returns a count byte followed by raw or run-length coded frames. Parameter blocks use the same
 * record layout in both directions and end with a checksum byte. A later parameter read replaces
 * all parameter objects, so pointers to them must not be kept.
 */
#include "device/protocols/lumexvelmora3.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/imagehelpers.h"
#include "device/devicelog.h"
#include "device/deviceparameter.h"
#include "device/lumexhardware.h"
#include "device/protocols/checksumdevice.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>

#include <cstring>

namespace {

const QString velmora3SettingsGroup = QStringLiteral("device3");
const QString keyFirstByteWaitTime = QStringLiteral("firstByteWaitTime");
const QString keyImageWaitTime = QStringLiteral("imageWaitTime");

constexpr quint8 opcodeExpose = 0xC2;
constexpr quint8 opcodeExposeFinger = 0xC3;
constexpr quint8 opcodeReadParams = 0xC1;
constexpr quint8 opcodeWriteParams = 0xCE;
constexpr int identificationAnswerLength = 12;
constexpr int maxStringLength = 10000;

using DeviceLog::log;

// Gives lowercase digits without a prefix or padding, so 5 becomes "5" and 0xC2 becomes "c2".
QString hexByte(quint8 value)
{
    return QString::number(value, 16);
}

// Reading and writing must both use these settings. QDataStream defaults to big-endian and 8-byte
// doubles; here a double takes 4 bytes on the wire.
void prepareStream(QDataStream &stream)
{
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
}

// The comparison is exact, and a text that matches nothing gives VELMORA3. The result matters
// later: it selects the expose command, the voltage limit and whether calibration is asked for.
DeviceType::Type typeFromText(const QString &text)
{
    if (text == QLatin1String("Velmora Brevo") || text == QLatin1String("Velmora brevo"))
        return DeviceType::BREVO;
    if (text == QLatin1String("Velmora Ostrela"))
        return DeviceType::OSTRELA;
    if (text == QLatin1String("Velmora Vintaro"))
        return DeviceType::VINTARO;
    return DeviceType::VELMORA3;
}

} // namespace

LumexVelmora3::LumexVelmora3(QObject *parent)
    : LumexDevice(parent)
{
    initProcessImage(true);
    setDeviceType(DeviceType::VELMORA3);
    AppConfig *config = AppConfig::instance();
    config->beginGroup(velmora3SettingsGroup);
    // These two timeouts are tunable through the settings. The first covers the wait for the start
    // of an answer to an exposure, the second the image data after it.
    m_firstByteWaitTime = config->intValue(keyFirstByteWaitTime, 500);
    m_imageWaitTime = config->intValue(keyImageWaitTime, 2500);
    config->endGroup();
}

// Writes the timeouts back even if they were never changed, so the keys exist in the settings for
// later editing.
LumexVelmora3::~LumexVelmora3()
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(velmora3SettingsGroup);
    config->setValue(keyFirstByteWaitTime, m_firstByteWaitTime);
    config->setValue(keyImageWaitTime, m_imageWaitTime);
    config->endGroup();
}

// ---- sending ---------------------------------------------------------------

bool LumexVelmora3::sendOpcode(quint8 opcode)
{
    log(QStringLiteral("Sending 0x%1").arg(hexByte(opcode)));
    const char byte = char(opcode);
    // Anything but exactly one written byte is a failure, and so is a missing transport. Callers
    // rely on this: after a true result they use hardware() without checking it again.
    return hardware() && hardware()->write(&byte, 1) == 1;
}

bool LumexVelmora3::sendBytes(const char *bytes, int count)
{
    log(QStringLiteral("Sending %1").arg(hexDump(bytes, count)));
    return hardware() && hardware()->write(bytes, count) == count;
}

// ---- parameter blocks -------------------------------------------------------

bool LumexVelmora3::writeDeviceParams(const QStringList &names)
{
    log(QStringLiteral("Start writing parameters..."));

    QByteArray block;
    {
        QBuffer buffer(&block);
        buffer.open(QIODevice::WriteOnly);
        QDataStream stream(&buffer);
        prepareStream(stream);
        for (const QString &name : names) {
            const DeviceParameter *p = findParameter(name);
            // Unknown and read-only names are left out without an error. If none remain, the block
            // is just the closing zero byte and is still sent.
            if (!p || p->readOnly())
                continue;
            log(p->describe());
            const QByteArray latin = name.toLatin1();
            stream << quint8(name.size());
            stream.writeRawData(latin.constData(), latin.size());
            stream << quint8(p->type());
            switch (p->type()) {
            case DeviceParameter::Integer:
                stream << qint32(p->value().toInt());
                break;
            case DeviceParameter::Float:
                // Leaves as a 4-byte float because of the precision set in prepareStream().
                stream << p->value().toDouble();
                break;
            default: {
                const QByteArray text = p->value().toString().toLocal8Bit();
                stream.writeRawData(text.constData(), text.size());
                // Text has no length field, so the zero byte is what tells the reader where it
                // ends.
                stream << quint8(0);
                break;
            }
            }
        }
        stream << quint8(0);
    }

    if (!sendOpcode(opcodeWriteParams))
        return false;
    log(hexDump(block));

    // The wrapper is created after the opcode has gone out, so the checksum covers the block
    // alone.
    ChecksumDevice wrapper(hardware());
    wrapper.open(QIODevice::ReadWrite);
    if (wrapper.write(block) < block.size())
        return false;
    wrapper.close();
    const quint8 sum = wrapper.writeSum();
    log(QStringLiteral("Writing checksum 0x%1").arg(hexByte(sum)));
    // Written directly to the hardware, not through the wrapper, because the checksum byte is not
    // part of its own sum.
    const char byte = char(sum);
    return hardware()->write(&byte, 1) == 1;
}

// Deletes the objects as well as emptying the list. Pointers obtained earlier from findParameter()
// are invalid afterwards.
void LumexVelmora3::clearParameters()
{
    qDeleteAll(m_parameters);
    m_parameters.clear();
}

// Replaces the whole parameter list with what the device reports. A failure can leave part of a
// list behind; initParameters() clears it in that case.
bool LumexVelmora3::readDeviceParams()
{
    clearParameters();
    if (!sendOpcode(opcodeReadParams))
        return false;

    ChecksumDevice wrapper(hardware());
    wrapper.open(QIODevice::ReadWrite);
    for (;;) {
        DeviceParameter *parameter = nullptr;
        // The two results are read together: false ends the list, true with a null pointer is a
        // record with an unusable value and fails the whole read, and true with an object is a
        // good record.
        if (!readParameterRecord(parameter, &wrapper))
            break;
        if (!parameter)
            return false;
        // Without an upper limit, a stream that never sends the closing zero length would grow the
        // list without end. The extra record is not in the list yet, so it needs its own delete.
        if (m_parameters.size() >= MaxParameterRecords) {
            delete parameter;
            log(QStringLiteral("More than %1 parameter records").arg(MaxParameterRecords));
            clearParameters();
            return false;
        }
        addParameter(parameter);
    }
    wrapper.close();

    char checksum = 0;
    // Read past the wrapper, so that the received checksum byte does not enter the computed sum it
    // is compared with.
    if (hardware()->read(&checksum, 1) != 1) {
        log(QStringLiteral("Cant read checksum."));
        return false;
    }
    // The devices differ in how they form this byte, so a mismatch is only
    // noted for diagnosis.
    if (quint8(checksum) != wrapper.readSum())
        log(QStringLiteral("Parameter block checksum mismatch: received 0x%1, computed 0x%2")
                    .arg(hexByte(quint8(checksum)), hexByte(wrapper.readSum())));
    return true;
}

// On true with a non-null `parameter` the caller receives a new object and has to add it or delete
// it. False covers the closing zero length as well as a stream that fails before the value starts.
bool LumexVelmora3::readParameterRecord(DeviceParameter *&parameter, QIODevice *device)
{
    parameter = nullptr;
    QDataStream stream(device);
    prepareStream(stream);

    quint8 nameLength = 0;
    stream >> nameLength;
    if (stream.status() != QDataStream::Ok || nameLength == 0)
        return false;

    // The length is one byte, so a name has at most 255 characters and the cleared buffer always
    // keeps a zero behind it.
    char name[256];
    std::memset(name, 0, sizeof(name));
    if (stream.readRawData(name, nameLength) < 0)
        return false;

    quint8 type = 0;
    stream >> type;
    if (stream.status() != QDataStream::Ok)
        return false;

    auto *p = new DeviceParameter(this);
    // Stops at the first zero byte, so a name padded with zeros still matches the plain names used
    // in applyMetadata().
    p->setName(QString::fromLatin1(name, int(qstrnlen(name, nameLength))));
    // A type this program does not know is read, and kept, as a text.
    p->setType(type == DeviceParameter::Integer ? DeviceParameter::Integer
               : type == DeviceParameter::Float ? DeviceParameter::Float
                                                : DeviceParameter::String);
    // Read-only is the starting state; applyMetadata() decides afterwards which parameters may be
    // edited.
    p->setReadOnly(true);

    QVariant value;
    bool good = false;
    if (type == DeviceParameter::Integer) {
        qint32 v = 0;
        stream >> v;
        good = stream.status() == QDataStream::Ok;
        value = int(v);
    } else if (type == DeviceParameter::Float) {
        double v = 0.0;
        stream >> v;
        good = stream.status() == QDataStream::Ok;
        value = v;
    } else {
        const QString text = readTerminatedString(stream);
        // readTerminatedString() returns an empty text for an error too, so an empty value cannot
        // be told apart and is treated as unusable.
        good = !text.isEmpty();
        value = text;
    }

    if (good) {
        p->setValue(value);
        parameter = p;
        log(p->describe());
    } else {
        delete p;
    }
    return true;
}

// Each byte becomes the character with the same code, as in Latin-1. A read error or an overlong
// text gives an empty string.
QString LumexVelmora3::readTerminatedString(QDataStream &stream)
{
    QString text;
    for (;;) {
        quint8 byte = 0;
        stream >> byte;
        if (stream.status() != QDataStream::Ok || byte == 0)
            break;
        text.append(QChar(ushort(byte)));
        // Bounds the read when no terminator arrives. The test runs right after the append, so the
        // longest accepted text has 9999 characters.
        if (text.size() >= maxStringLength)
            return QString();
    }
    if (stream.status() != QDataStream::Ok)
        return QString();
    return text;
}

// ---- parameters -------------------------------------------------------------

bool LumexVelmora3::readParams()
{
    return initParameters(false);
}

// Adds label, limits and access to a parameter, since the device sends just name, type and value.
// Chip id, image size and device type are adopted only when `open` is true, so a later refresh
// does not change them.
void LumexVelmora3::applyMetadata(DeviceParameter *p, bool open, QSize &size)
{
    const QString name = p->name();
    const QVariant none;
    if (open && name == QLatin1String("chip_id")) {
        p->setDetails(tr("Chip ID"), 0, 0, true);
        setChipId(p->value().toString());
    } else if (open && name == QLatin1String("width")) {
        p->setDetails(tr("Width"), none, none, true);
        // Width and height arrive as separate records in either order. `size` carries the side
        // already seen from one call to the next, and each record stores the pair as known so far.
        size.setWidth(p->value().toInt());
        setImageSize(size);
    } else if (open && name == QLatin1String("height")) {
        p->setDetails(tr("Height"), none, none, true);
        size.setHeight(p->value().toInt());
        setImageSize(size);
    } else if (name == QLatin1String("device_type")) {
        p->setDetails(tr("Device type"), 0, 0, true);
        if (open)
            setDeviceType(typeFromText(p->value().toString()));
    } else if (name == QLatin1String("hi_volt")) {
        p->setDetails(tr("Power level"), 0, 500, false);
    } else if (name == QLatin1String("advance")) {
        p->setDetails(tr("Advance"), 20, 5100, false);
    } else if (name == QLatin1String("gain")) {
        p->setDetails(tr("Black level"), 0, 255, false);
    } else if (name == QLatin1String("sync")) {
        p->setDetails(tr("Sync"), 0, 255, false);
    } else if (name == QLatin1String("freq")) {
        p->setDetails(tr("Frequency"), 0, 30, false);
    } else if (name == QLatin1String("battery")) {
        p->setDetails(tr("Battery"), 0, 100, true);
        // A reported battery is what enables the periodic refresh in receiveImages(). The timer
        // restarts on each parameter read, so the interval counts from the latest one.
        m_hasBattery = true;
        m_refreshTimer.start();
    } else if (name == QLatin1String("cable")) {
        p->setDetails(tr("Cable"), 0, 1, true);
    } else if (name == QLatin1String("version")) {
        p->setDetails(tr("Version"), 0, 0, true);
    } else if (name == QLatin1String("fan_on")) {
        p->setDetails(tr("Fan on"), 0, 1, false);
    } else if (name == QLatin1String("fan_timeout")) {
        p->setDetails(tr("Fan timeout"), 0, 255, false);
    } else if (name == QLatin1String("left_cut")) {
        p->setDetails(tr("Left cut"), 0, 512, false);
    } else {
        p->setReadOnly(false);
    }
}

bool LumexVelmora3::initParameters(bool open)
{
    if (!readDeviceParams()) {
        // Drops a partly read list, then tells listeners, so they let go of the deleted objects on
        // failure as well.
        clearParameters();
        emit parametersChanged();
        return false;
    }
    QSize size = imageSize();
    for (DeviceParameter *p : qAsConst(m_parameters))
        applyMetadata(p, open, size);
    // Has to follow the loop: applyMetadata() gives "hi_volt" a limit of 500, and that record may
    // come before the one naming the device type. Since every read builds new objects, the limit
    // is raised again each time.
    if (type() == DeviceType::OSTRELA) {
        if (DeviceParameter *hiVolt = findParameter(QStringLiteral("hi_volt")))
            hiVolt->setMax(10000);
    }
    emit parametersChanged();
    return true;
}

void LumexVelmora3::refreshParamsIfDue()
{
    if (!m_refreshTimer.isValid() || m_refreshTimer.elapsed() <= m_refreshInterval)
        return;
    // Restarted before the read, so a failing read is not repeated until the interval has passed
    // again.
    m_refreshTimer.start();
    readParams();
}

bool LumexVelmora3::calibrationRequired()
{
    return LumexDevice::calibrationRequired() && type() != DeviceType::OSTRELA;
}

// The answer depends on the current list: it is false before a successful parameter read and
// whenever the device does not report "fan_on".
bool LumexVelmora3::fanSupported()
{
    return findParameter(QStringLiteral("fan_on")) != nullptr;
}

int LumexVelmora3::fanTimeout()
{
    const DeviceParameter *p = findParameter(QStringLiteral("fan_timeout"));
    return p ? p->value().toInt() : 0;
}

bool LumexVelmora3::turnFan(bool on)
{
    // With no fan to switch, the request counts as fulfilled and nothing is sent.
    if (!fanSupported())
        return true;
    QVariantMap map;
    map.insert(QStringLiteral("fan_on"), on ? 1 : 0);
    return writeParams(map);
}

bool LumexVelmora3::open()
{
    if (!initParameters(true))
        return false;
    // The geometry comes from the device (or a remote relay); a frame size
    // that is missing, not positive or beyond any sensor is refused here so
    // that no transfer is sized from it.
    const QSize size = imageSize();
    if (size.width() <= 0 || size.height() <= 0 || size.width() > MaxImageSide
        || size.height() > MaxImageSide) {
        log(QStringLiteral("Wrong image size: %1x%2").arg(size.width()).arg(size.height()));
        return false;
    }
    return true;
}

// Nothing is polled on a tick; parameters are refreshed just before an exposure instead.
void LumexVelmora3::processTicker(int counter)
{
    Q_UNUSED(counter)
}

// ---- exposures --------------------------------------------------------------

bool LumexVelmora3::scan(QByteArrayList &images, bool *flag, int finger, bool fromBuffer)
{
    Q_UNUSED(fromBuffer)
    for (int i = 0; i < m_scanAttempts; ++i) {
        if (receiveImages(images, flag, finger))
            return true;
        log(QStringLiteral("Try to make scan again %1/%2").arg(i).arg(m_scanAttempts));
        const char identification[4] = {char(0xC0), 0, 0, char(0xC0)};
        if (!sendBytes(identification, 4))
            return false;
        char answer[identificationAnswerLength];
        // A complete answer of 12 bytes is required, but its content is not examined. A missing
        // transport never gets here, because sendBytes() has already failed.
        if (hardware()->read(answer, identificationAnswerLength) < identificationAnswerLength) {
            log(QStringLiteral("Cant read answer."));
            return false;
        }
    }
    return false;
}

// Clears `images` first, so frames of a failed attempt do not mix with the next one. After a
// failure the list may hold the frames that arrived before the error.
bool LumexVelmora3::receiveImages(QByteArrayList &images, bool *flag, int finger)
{
    images.clear();
    // Done before the expose command, because the parameter exchange uses the same connection and
    // would otherwise mix with the image data.
    if (m_hasBattery)
        refreshParamsIfDue();

    LumexHardware *transport = hardware();
    if (!transport)
        return false;
    bool sent = false;
    // VINTARO alone is told which finger is exposed, and just for numbers 0 to 9. Any other number
    // falls back to the plain opcode.
    if (type() == DeviceType::VINTARO && finger >= 0 && finger <= 9) {
        const char bytes[2] = {char(opcodeExposeFinger), char(finger)};
        sent = sendBytes(bytes, 2);
    } else {
        sent = sendOpcode(opcodeExpose);
    }
    if (!sent)
        return false;

    log(QStringLiteral("Start receive image"));
    const qint64 width = imageSize().width();
    const qint64 height = imageSize().height();
    if (width <= 0 || height <= 0 || width > MaxImageSide || height > MaxImageSide)
        return false;
    const qint64 total = width * height;

    transport->setTimeout(m_firstByteWaitTime);
    char countByte = 0;
    const qint64 gotCount = transport->read(&countByte, 1);
    // Set before the result is checked, so the image timeout is in force again even when no count
    // byte arrived.
    transport->setTimeout(m_imageWaitTime);
    if (gotCount != 1)
        return false;
    // Going through quint8 keeps counts above 127 positive where char is signed: byte 0xC8 is 200,
    // not -56.
    const int count = quint8(countByte);
    if (count == 0) {
        log(QStringLiteral("Wrong number of images"));
        return false;
    }
    // `total` is 64-bit, so the product is too. 200 images of 16000000 bytes make 3200000000,
    // which an int could not hold.
    if (count * total > MaxExposureBytes) {
        log(QStringLiteral("Exposure too large: %1 images of %2 bytes").arg(count).arg(total));
        return false;
    }

    for (int i = 0; i < count; ++i) {
        log(QStringLiteral("Receive image %1/%2").arg(i).arg(count));
        // Filled with zeros, so a frame that breaks off is still fully defined when saveBadImage()
        // stores it.
        QByteArray frame(int(total), '\0');
        char format = 0;
        if (transport->read(&format, 1) != 1)
            return false;
        if (format == 0) {
            // Set again for each frame, so after several frames the flag describes the last one.
            if (flag)
                *flag = false;
            log(QStringLiteral("Uncompressed image"));
            const qint64 got = transport->read(frame.data(), total);
            log(QStringLiteral("Received bytes %1/%2").arg(qMax<qint64>(got, 0)).arg(total));
            if (got != total) {
                saveBadImage(frame);
                return false;
            }
        } else if (format == 1) {
            if (flag)
                *flag = true;
            log(QStringLiteral("Compressed image"));
            qint64 filled = 0;
            char *out = frame.data();
            // Data comes as pairs of run length and grey value until the frame is full. For 10
            // pixels, the pairs (4, 16) and (6, 32) give four pixels of 16 and six of 32.
            while (filled < total) {
                char run[2] = {0, 0};
                if (transport->read(run, 1) != 1)
                    return false;
                const qint64 runLength = quint8(run[0]);
                // A zero length marks an early end of the data. It is tested before the value byte
                // is read, since waiting for that byte could run into the timeout.
                if (runLength == 0) {
                    log(QStringLiteral("Image too small: %1/%2").arg(filled).arg(total));
                    saveBadImage(frame);
                    return false;
                }
                if (transport->read(run + 1, 1) != 1)
                    return false;
                // Checked before the fill, because memset would otherwise write past the frame.
                // With 98 of 100 bytes filled, a run of 5 would reach 103 and is refused.
                if (filled + runLength > total) {
                    log(QStringLiteral("To many image bytes %1/%2")
                                .arg(filled + runLength)
                                .arg(total));
                    return false;
                }
                std::memset(out + filled, run[1], size_t(runLength));
                filled += runLength;
            }
        } else {
            log(QStringLiteral("Wrong image format: %1").arg(int(quint8(format))));
            return false;
        }
        images.append(frame);
    }
    return true;
}

// Stores a broken frame for diagnosis. Nothing is written if the size is not positive or the
// buffer holds fewer bytes than the image needs, which keeps the row copies inside it.
void LumexVelmora3::saveBadImage(const QByteArray &frame)
{
    const int width = imageSize().width();
    const int height = imageSize().height();
    if (width <= 0 || height <= 0 || qint64(width) * height > frame.size())
        return;
    QImage image(width, height, QImage::Format_Indexed8);
    setGrayColorTable(image);
    // Copied row by row because QImage pads each line to a multiple of 4 bytes: a width of 5 takes
    // 8 bytes there but 5 in the frame.
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), frame.constData() + qint64(y) * width, size_t(width));
    DebugLogger::instance()->writeImage(image, QStringLiteral("bad_"));
}
