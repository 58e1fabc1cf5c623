#include "app/appconfig.h"

#include "app/bidihelpers.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "app/jsonhelpers.h"
#include "app/settingsfilemender.h"
#include "app/streamhelpers.h"
#include "app/windowhelpers.h"

#include <QApplication>
#include <QAtomicInt>
#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMessageBox>
#include <QMutex>
#include <QMutexLocker>
#include <QResource>
#include <QSet>
#include <QSettings>
#include <QTemporaryFile>

#include <cmath>

AppConfig *AppConfig::s_instance = nullptr;

namespace {

QString settingsStatusText(QSettings::Status status)
{
    switch (status) {
    case QSettings::NoError:
        return QStringLiteral("no error");
    case QSettings::AccessError:
        return QStringLiteral("access error");
    case QSettings::FormatError:
        return QStringLiteral("format error");
    }
    return QString::number(int(status));
}

// The damaged entries of a settings file: removed from it (the file was
// stored mended, or is written without them), or passed over in a file that
// stays as it is.
void logDroppedSettings(const QStringList &dropped, const QString &path, bool removed)
{
    DebugLogger *log = DebugLogger::instance();
    for (const QString &key : dropped)
        log->write(removed ? QStringLiteral("Setting %1 of %2 is damaged and cannot be read; "
                                            "removed")
                                     .arg(key, path)
                           : QStringLiteral("Setting %1 of %2 is damaged and cannot be read; "
                                            "not used, the file is kept as it is")
                                     .arg(key, path));
}

// The settings files whose last read failed, by the name Qt gives them. The
// store holds none of their keys: a write would replace everything the file
// held with this run's changes alone, so nothing is written to them until a
// read succeeds.
QMutex unreadSettingsLock;
QSet<QString> unreadSettingsFiles;
// The settings files that stay unread for as long as a store is open over
// them, whatever a later read gives: files with damaged entries that could not
// be mended on disk. The store reads them mended (from memory) and never
// writes them, so that they stay byte for byte as the user left them.
QSet<QString> keptUnreadSettingsFiles;

QString settingsDeviceName(const QIODevice &device)
{
    const auto *file = qobject_cast<const QFileDevice *>(&device);
    return file ? file->fileName() : QString();
}

// Puts the settings file's name into one of the sets above or takes it out.
void markSettingsFile(QSet<QString> &files, const QString &name, bool in)
{
    if (name.isEmpty())
        return;
    QMutexLocker locker(&unreadSettingsLock);
    if (in)
        files.insert(name);
    else
        files.remove(name);
}

void markSettingsRead(const QString &name, bool read)
{
    markSettingsFile(unreadSettingsFiles, name, !read);
}

bool settingsUnread(const QString &name)
{
    QMutexLocker locker(&unreadSettingsLock);
    return unreadSettingsFiles.contains(name) || keptUnreadSettingsFiles.contains(name);
}

bool settingsKeptUnread(const QString &name)
{
    QMutexLocker locker(&unreadSettingsLock);
    return keptUnreadSettingsFiles.contains(name);
}

void keepSettingsUnread(const QString &name, bool kept)
{
    markSettingsFile(keptUnreadSettingsFiles, name, kept);
}

// Opens a new hidden file beside the settings file for Qt's INI reader and
// writer to work on; where that folder takes no new file, one in the
// temporary folder. The temporary folder alone may be missing, full or
// limited to the user's quota while the data folder is not.
bool openSettingsCopy(std::unique_ptr<QTemporaryFile> &copy, const QString &settingsName)
{
    if (!settingsName.isEmpty()) {
        const QFileInfo settings(settingsName);
        copy = std::make_unique<QTemporaryFile>(settings.absolutePath() + QStringLiteral("/.")
                                                + settings.fileName() + QStringLiteral(".XXXXXX"));
        if (copy->open())
            return true;
    }
    copy = std::make_unique<QTemporaryFile>();
    return copy->open();
}

void appendBigEndian(QByteArray &out, quint32 value, int bytes)
{
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xff));
}

QAtomicInt memorySettingsNumber;

// Reads INI text with Qt's own reader, from memory: the text is offered as a
// resource file of its own, so that reading it needs no file on disk (none
// that a full disk, a size limit or a missing temporary folder could keep
// from being made) and meets no read error. False when the resource cannot
// be set up or the reader fails.
bool readIniText(const QByteArray &text, QSettings::SettingsMap &map)
{
    // A resource tree of one file ("qres" format, version 1): the root
    // folder and the file in it, their names, the file's data.
    const QString name = QStringLiteral("settings.ini");
    QByteArray names;
    appendBigEndian(names, quint32(name.size()), 2);
    appendBigEndian(names, qt_hash(name), 4);
    for (const QChar c : name)
        appendBigEndian(names, c.unicode(), 2);
    QByteArray data;
    appendBigEndian(data, quint32(text.size()), 4);
    data.append(text);
    QByteArray tree;
    // The root: a folder (flag 2) of one child, node 1.
    appendBigEndian(tree, 0, 4);
    appendBigEndian(tree, 2, 2);
    appendBigEndian(tree, 1, 4);
    appendBigEndian(tree, 1, 4);
    // The file: its name at 0, no flags, any country and the C locale, its
    // data at 0.
    appendBigEndian(tree, 0, 4);
    appendBigEndian(tree, 0, 2);
    appendBigEndian(tree, 0, 2);
    appendBigEndian(tree, 1, 2);
    appendBigEndian(tree, 0, 4);
    const int header = 20;
    QByteArray resource("qres");
    appendBigEndian(resource, 1, 4);
    appendBigEndian(resource, quint32(header), 4);
    appendBigEndian(resource, quint32(header + tree.size()), 4);
    appendBigEndian(resource, quint32(header + tree.size() + data.size()), 4);
    resource += tree + data + names;

    // A root of its own for every read: Qt keeps what it read of a path.
    const QString root = QStringLiteral("/velmora-settings-read/%1")
                                 .arg(memorySettingsNumber.fetchAndAddOrdered(1));
    const auto *bytes = reinterpret_cast<const uchar *>(resource.constData());
    if (!QResource::registerResource(bytes, root))
        return false;
    bool read = false;
    {
        const QString path = QLatin1Char(':') + root + QLatin1Char('/') + name;
        if (QFileInfo(path).size() == text.size()) {
            QSettings ini(path, QSettings::IniFormat);
            const QStringList keys = ini.allKeys();
            // Qt's reader calls lines it skips a format error and reads the
            // rest: so does the store, as it did over the plain format.
            read = ini.status() != QSettings::AccessError;
            for (const QString &key : keys)
                map.insert(key, ini.value(key));
        }
    }
    QResource::unregisterResource(bytes, root);
    return read;
}

// Qt's INI format with the mender in front of its reader. Qt reads the file
// not only when the store opens it but again whenever it writes and finds the
// file changed on disk (another instance, an editor); every such read goes
// through the same checks as the first. Both halves use Qt's own INI reader
// (from memory) and writer (on a copy), so that the file keeps Qt's INI form
// byte for byte.
bool readCheckedSettings(QIODevice &device, QSettings::SettingsMap &map)
{
    const QString name = settingsDeviceName(device);
    const QByteArray data = device.readAll();
    // A read that broke off gave only part of the file.
    const auto *file = qobject_cast<const QFileDevice *>(&device);
    if (file && file->error() != QFileDevice::NoError) {
        markSettingsRead(name, false);
        return false;
    }
    QStringList dropped;
    const QByteArray mended = SettingsFileMender::mended(data, &dropped);
    // A file kept unread had its damaged entries logged when it was opened.
    if (!dropped.isEmpty() && !settingsKeptUnread(name))
        logDroppedSettings(dropped, name, true);
    QSettings::SettingsMap read;
    if (!readIniText(mended, read)) {
        markSettingsRead(name, false);
        return false;
    }
    map = read;
    markSettingsRead(name, true);
    return true;
}

// Whether a value reads back from the file as the one written. An empty
// list goes into the file as an empty value.
bool sameSetting(const QVariant &written, const QVariant &read)
{
    if (written == read)
        return true;
    // A number that is none equals nothing, itself included; it reads back
    // as the text "nan".
    const auto notANumber = [](const QVariant &value) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        return ok && std::isnan(number);
    };
    if ((written.userType() == QMetaType::Double || written.userType() == QMetaType::Float)
        && notANumber(written) && notANumber(read))
        return true;
    const auto empty = [](const QVariant &value) {
        if (!value.isValid())
            return true;
        switch (value.userType()) {
        case QMetaType::QString:
            return value.toString().isEmpty();
        case QMetaType::QStringList:
            return value.toStringList().isEmpty();
        case QMetaType::QVariantList:
            return value.toList().isEmpty();
        default:
            return false;
        }
    };
    return empty(written) && empty(read);
}

bool sameSettings(const QSettings::SettingsMap &written, const QSettings::SettingsMap &read)
{
    if (written.size() != read.size())
        return false;
    for (auto it = written.constBegin(); it != written.constEnd(); ++it) {
        const auto found = read.constFind(it.key());
        if (found == read.constEnd() || !sameSetting(it.value(), found.value()))
            return false;
    }
    return true;
}

bool writeCheckedSettings(QIODevice &device, const QSettings::SettingsMap &map)
{
    const QString name = settingsDeviceName(device);
    // What the store holds of a file it could not read is not the file.
    if (settingsUnread(name))
        return false;
    std::unique_ptr<QTemporaryFile> copy;
    if (!openSettingsCopy(copy, name))
        return false;
    copy->close();
    {
        QSettings ini(copy->fileName(), QSettings::IniFormat);
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            ini.setValue(it.key(), it.value());
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return false;
    }
    // Read by name: Qt's writer put a new file in the copy's place.
    QFile written(copy->fileName());
    if (!written.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = written.readAll();
    if (written.error() != QFileDevice::NoError)
        return false;
    written.close();
    // Qt's writer does not hear of bytes that the disk refused, on the copy
    // as on the file: a copy that cannot grow by one byte more was cut off
    // where the disk (or the size limit) ended.
    if (!written.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)
        || written.write("\n", 1) != 1)
        return false;
    written.close();
    // A write that failed on the way (an I/O error) may still leave a copy
    // that Qt takes for complete: what goes into the file must read back as
    // the settings themselves.
    QSettings::SettingsMap check;
    if (!readIniText(bytes, check) || !sameSettings(map, check))
        return false;
    if (device.write(bytes) != bytes.size())
        return false;
    // Qt commits the file it gives here without looking at the last bytes it
    // still holds: they are written out first, so that a disk that takes
    // only part of the file leaves the old one in place.
    auto *file = qobject_cast<QFileDevice *>(&device);
    return !file || (file->flush() && file->error() == QFileDevice::NoError);
}

QSettings::Format checkedSettingsFormat()
{
    static const QSettings::Format format = QSettings::registerFormat(
            QStringLiteral("ini"), readCheckedSettings, writeCheckedSettings);
    return format;
}

} // namespace

AppConfig::AppConfig() = default;

AppConfig::~AppConfig()
{
    delete m_settings;
    m_settings = nullptr;
    keepSettingsUnread(m_keptUnreadName, false);
}

AppConfig *AppConfig::instance()
{
    if (!s_instance)
        s_instance = new AppConfig;
    return s_instance;
}

void AppConfig::release()
{
    if (!s_instance)
        return;
    {
        QMutexLocker locker(&s_instance->m_lock);
        if (s_instance->m_settings) {
            s_instance->m_settings->sync();
            // At the end nobody is left to read a message: the log has it.
            s_instance->reportSyncStatus(false);
        }
    }
    delete s_instance;
    s_instance = nullptr;
}

void AppConfig::load(const QString &path)
{
    QMutexLocker locker(&m_lock);
    // A second load replaces the first store; the old one writes its pending
    // changes when it is destroyed. An open group of the old store ends with it.
    delete m_settings;
    m_settings = nullptr;
    while (m_groupDepth > 0) {
        --m_groupDepth;
        m_lock.unlock();
    }
    keepSettingsUnread(m_keptUnreadName, false);
    m_keptUnreadName.clear();
    m_statusReported = false;
    m_readReported = false;
    if (!mendedFileStored(path)) {
        // The name Qt gives the file, known before Qt reads it.
        m_keptUnreadName = QFileInfo(path).absoluteFilePath();
        keepSettingsUnread(m_keptUnreadName, true);
    }
    m_settings = new QSettings(path, checkedSettingsFormat());
    // A file that is there but could not be opened was not read: Qt starts
    // such a store empty, and would read the file only when it next writes,
    // over changes made meanwhile on the defaults (the language the program
    // stores at its start among them). It stays unread for this store.
    if (m_settings->status() == QSettings::AccessError && QFileInfo::exists(path)
        && m_keptUnreadName.isEmpty()) {
        m_keptUnreadName = m_settings->fileName();
        keepSettingsUnread(m_keptUnreadName, true);
    }
    // The store writes its changes when Qt asks it to, through this object.
    m_settings->installEventFilter(this);
    reportReadStatus();
}

bool AppConfig::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::UpdateRequest || watched != m_settings)
        return QObject::eventFilter(watched, event);
    // What QSettings does on its own, with a look at the outcome.
    QMutexLocker locker(&m_lock);
    if (m_settings) {
        m_settings->sync();
        reportReadStatus();
        reportSyncStatus(true);
    }
    return true;
}

bool AppConfig::fileUnread() const
{
    QMutexLocker locker(&m_lock);
    return m_settings && settingsUnread(m_settings->fileName());
}

void AppConfig::reportReadStatus()
{
    if (m_readReported || !settingsUnread(m_settings->fileName()))
        return;
    m_readReported = true;
    const QString path = m_settings->fileName();
    DebugLogger::instance()->write(
            QStringLiteral("Settings file %1 could not be read; it is left as it is and this "
                           "run's settings are not kept")
                    .arg(path));
    tellUser(path, true);
}

void AppConfig::tellUser(const QString &path, bool unread)
{
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!application)
        return;
    // Posted: the store may be used on the device thread, and at the start
    // the catalogue of the user's language is not yet loaded.
    QMetaObject::invokeMethod(
            application,
            [path, unread] {
                const QString shown = pathInText(path);
                const QString text
                        = unread ? tr("The settings could not be read from %1. The program goes "
                                      "on with its default settings and leaves the file as it "
                                      "is. Changes made now are not kept.")
                                           .arg(shown)
                                 : tr("The settings could not be saved to %1. Changes made now "
                                      "are lost when the program ends.")
                                           .arg(shown);
                auto *box = new QMessageBox(QMessageBox::Warning, tr("Settings"), text,
                                            QMessageBox::Ok);
                box->setObjectName(QStringLiteral("settingsProblemMessage"));
                box->setAttribute(Qt::WA_DeleteOnClose);
                box->setModal(false);
                showAboveUsersWindow(box);
            },
            Qt::QueuedConnection);
}

void AppConfig::reportSyncStatus(bool tell)
{
    const QSettings::Status status = m_settings->status();
    // Qt keeps the first error: said once, not at every later try.
    if (status == QSettings::NoError || m_statusReported)
        return;
    m_statusReported = true;
    const QString path = m_settings->fileName();
    DebugLogger::instance()->write(
            QStringLiteral("Settings file %1 not saved: %2").arg(path, settingsStatusText(status)));
    // A file that was not read has been told of already.
    if (tell && !m_readReported)
        tellUser(path, false);
}

bool AppConfig::mendedFileStored(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file is an empty store to QSettings.
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray data = file.readAll();
    file.close();
    QStringList dropped;
    const QByteArray mended = SettingsFileMender::mended(data, &dropped);
    if (dropped.isEmpty())
        return true;

    QString error;
    if (writeFileSafely(
                path, [&mended](QIODevice *out) { return out->write(mended) == mended.size(); },
                &error)) {
        logDroppedSettings(dropped, path, true);
        return true;
    }
    logDroppedSettings(dropped, path, false);

    // The file stays as it is: the store reads it mended, from memory, as
    // every read of it, and never writes it.
    DebugLogger::instance()->write(
            QStringLiteral("Settings file %1 cannot be written: %2; settings of this run are "
                           "not kept")
                    .arg(path, error));
    return false;
}

QVariant AppConfig::readValue(const QString &key, const QVariant &defaultValue) const
{
    QMutexLocker locker(&m_lock);
    if (!m_settings)
        return QVariant();
    return m_settings->value(key, defaultValue);
}

QVariant AppConfig::value(const QString &key, const QVariant &defaultValue) const
{
    return readValue(key, defaultValue);
}

QString AppConfig::stringValue(const QString &key, const QString &defaultValue) const
{
    return readValue(key, QVariant(defaultValue)).toString();
}

bool AppConfig::boolValue(const QString &key, bool defaultValue) const
{
    return readValue(key, QVariant(defaultValue)).toBool();
}

int AppConfig::intValue(const QString &key, int defaultValue) const
{
    return readValue(key, QVariant(defaultValue)).toInt();
}

qlonglong AppConfig::int64Value(const QString &key, qlonglong defaultValue) const
{
    return readValue(key, QVariant(defaultValue)).toLongLong();
}

uint AppConfig::unsignedIntValue(const QString &key, int defaultValue) const
{
    return readValue(key, QVariant(uint(defaultValue))).toUInt();
}

double AppConfig::doubleValue(const QString &key, double defaultValue) const
{
    return readValue(key, QVariant(defaultValue)).toDouble();
}

QColor AppConfig::colorValue(const QString &key, const QColor &defaultcolor) const
{
    // A stored colour of an unknown model comes back from readValue as an
    // invalid colour.
    const QVariant stored = readValue(key, QVariant(defaultcolor));
    if (stored.userType() == QMetaType::QColor)
        return stored.value<QColor>();
    QVariant converted = stored;
    if (!converted.convert(QMetaType::QColor))
        return QColor();
    return converted.value<QColor>();
}

QPoint AppConfig::pointValue(const QString &key, const QPoint &defaultpoint) const
{
    const QVariant stored = readValue(key, QVariant(defaultpoint));
    if (stored.userType() == QMetaType::QPoint)
        return stored.toPoint();
    QVariant converted = stored;
    if (!converted.convert(QMetaType::QPoint))
        return QPoint();
    return converted.toPoint();
}

// The bytes of a Base64 text value; *present is false when no file is loaded
// or the key is absent.
QByteArray AppConfig::storedBytes(const QString &key, bool *present) const
{
    QMutexLocker locker(&m_lock);
    *present = m_settings && m_settings->contains(key);
    if (!*present)
        return QByteArray();
    return QByteArray::fromBase64(m_settings->value(key).toString().toLocal8Bit());
}

QPixmap AppConfig::pixmapValue(const QString &key, const QPixmap &defaultPixmap) const
{
    bool present = false;
    const QByteArray bytes = storedBytes(key, &present);
    if (!present)
        return defaultPixmap;
    QPixmap pixmap;
    pixmap.loadFromData(bytes);
    return pixmap;
}

QImage AppConfig::imageValue(const QString &key, const QImage &defaultImage) const
{
    bool present = false;
    const QByteArray bytes = storedBytes(key, &present);
    if (!present)
        return defaultImage;
    QImage image;
    image.loadFromData(bytes);
    return image;
}

QJsonObject AppConfig::jsonValue(const QString &key, const QJsonObject &defaultJSON) const
{
    QString text;
    {
        QMutexLocker locker(&m_lock);
        if (!m_settings || !m_settings->contains(key))
            return defaultJSON;
        text = m_settings->value(key).toString();
    }
    if (text.isEmpty())
        return defaultJSON;
    return readOutsideJson(QByteArray::fromBase64(text.toLatin1())).document.object();
}

void AppConfig::setValue(const QString &key, const QVariant &value)
{
    QMutexLocker locker(&m_lock);
    if (m_settings)
        m_settings->setValue(key, value);
}

QByteArray AppConfig::encodeImage(const QImage &image, const QByteArray &format, int quality) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format.isEmpty() ? "PNG" : format.constData(), quality);
    return bytes.toBase64();
}

void AppConfig::setPixmap(const QString &key, const QPixmap &pix, const QByteArray &format,
                          int quality)
{
    if (pix.isNull()) {
        setValue(key, QString());
        return;
    }
    setValue(key, QString::fromLatin1(encodeImage(pix.toImage(), format, quality)));
}

void AppConfig::setImage(const QString &key, const QImage &image, const QByteArray &format,
                         int quality)
{
    if (image.isNull()) {
        setValue(key, QString());
        return;
    }
    setValue(key, QString::fromLatin1(encodeImage(image, format, quality)));
}

void AppConfig::setJson(const QString &key, const QJsonObject &value)
{
    setValue(key, QJsonDocument(value).toJson().toBase64());
}

void AppConfig::remove(const QString &key)
{
    QMutexLocker locker(&m_lock);
    if (m_settings)
        m_settings->remove(key);
}

bool AppConfig::contains(const QString &key) const
{
    QMutexLocker locker(&m_lock);
    return m_settings && m_settings->contains(key);
}

QStringList AppConfig::childKeys() const
{
    QMutexLocker locker(&m_lock);
    if (!m_settings)
        return QStringList();
    return m_settings->childKeys();
}

void AppConfig::beginGroup(const QString &prefix)
{
    m_lock.lock();
    if (!m_settings) {
        m_lock.unlock();
        return;
    }
    m_settings->beginGroup(prefix);
    // The lock stays held until the matching endGroup().
    ++m_groupDepth;
}

void AppConfig::endGroup()
{
    QMutexLocker locker(&m_lock);
    // While a group is open its thread holds the lock, so a depth above 0
    // seen here belongs to the calling thread.
    if (!m_settings || m_groupDepth == 0)
        return;
    m_settings->endGroup();
    --m_groupDepth;
    m_lock.unlock();
}

void AppConfig::setPairList(const QString &key, const PairList &list)
{
    setValue(key, encodePairList(list).toLatin1());
}

AppConfig::PairList AppConfig::pairListValue(const QString &key) const
{
    const QString text = stringValue(key);
    bool ok = false;
    const PairList list = decodePairList(text, &ok);
    if (!ok && !text.isEmpty())
        DebugLogger::instance()->write(
                QStringLiteral("Setting %1 is not a valid pair list; read as empty").arg(key));
    return list;
}

QString AppConfig::encodePairList(const PairList &list)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_6);
    stream << list;
    return QString::fromLatin1(bytes.toBase64());
}

AppConfig::PairList AppConfig::decodePairList(const QString &text, bool *ok)
{
    if (ok)
        *ok = false;
    const QByteArray::FromBase64Result decoded = QByteArray::fromBase64Encoding(
            text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return PairList();
    QDataStream stream(*decoded);
    stream.setVersion(QDataStream::Qt_5_6);
    PairList list;
    // A string and a bool at least per pair.
    if (!readStreamList(stream, list, 5, [](QDataStream &s, QPair<QString, bool> &pair) {
            s >> pair.first >> pair.second;
        }))
        return PairList();
    if (ok)
        *ok = true;
    return list;
}
