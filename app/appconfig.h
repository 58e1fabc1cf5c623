#pragma once

#include <QColor>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPixmap>
#include <QPoint>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QSettings;

// The program's settings store over "config.ini". Used from the GUI thread
// and the device thread: every operation holds a recursive lock, and a group
// sequence (beginGroup ... endGroup) keeps it from beginGroup to the matching
// endGroup on the same thread, so that no other thread's keys land in the
// group. Until load() every getter returns the empty conversion and setters,
// beginGroup and endGroup do nothing.
class AppConfig : public QObject
{
    Q_OBJECT

public:
    // A list of (name, checked) pairs in display order.
    using PairList = QList<QPair<QString, bool>>;

    static AppConfig *instance();
    // Writes pending changes, logs a failure to write them, and deletes the store.
    static void release();

    // Opens the store over the file. Entries that the INI reader cannot take
    // safely (damaged data-stream values) are first removed from the file and
    // logged; when the file cannot be written, the store reads the rest of it
    // from memory and is unread for its whole life: it never writes the file,
    // which stays byte for byte as it was, and the user is told once.
    // Every later read of the file (Qt reads it again before it writes when
    // it changed on disk) leaves such entries out in the same way. The file is
    // written whole or not at all; a file that could not be written is logged
    // once.
    //
    // The file is read from memory (no copy of it is made for Qt's reader,
    // so a full disk, a size limit or a missing temporary folder do not keep
    // it from being read). A file that cannot be read whole (a read error) is
    // never written while it stays unread: its settings are this run's
    // defaults, the file is left as it is, and the user is told once in a
    // message that holds nothing up; so is one that is there but cannot be
    // opened, for the store's whole life. So is a file that cannot be saved. The
    // copy that Qt's writer works on is made beside the file (in the
    // temporary folder where that folder takes no new file), and what goes
    // into the file must read back as the settings written.
    Q_INVOKABLE void load(const QString &path);
    // Whether the loaded file could not be read (and is therefore not
    // written).
    bool fileUnread() const;

    Q_INVOKABLE QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    Q_INVOKABLE QString stringValue(const QString &key,
                                    const QString &defaultValue = QString()) const;
    Q_INVOKABLE bool boolValue(const QString &key, bool defaultValue = false) const;
    Q_INVOKABLE int intValue(const QString &key, int defaultValue = 0) const;
    Q_INVOKABLE qlonglong int64Value(const QString &key, qlonglong defaultValue = 0) const;
    Q_INVOKABLE uint unsignedIntValue(const QString &key, int defaultValue = 0) const;
    Q_INVOKABLE double doubleValue(const QString &key, double defaultValue = 0.0) const;
    Q_INVOKABLE QColor colorValue(const QString &key, const QColor &defaultcolor = QColor()) const;
    Q_INVOKABLE QPoint pointValue(const QString &key, const QPoint &defaultpoint = QPoint()) const;
    Q_INVOKABLE QPixmap pixmapValue(const QString &key,
                                    const QPixmap &defaultPixmap = QPixmap()) const;
    Q_INVOKABLE QImage imageValue(const QString &key, const QImage &defaultImage = QImage()) const;
    Q_INVOKABLE QJsonObject jsonValue(const QString &key,
                                      const QJsonObject &defaultJSON = QJsonObject()) const;

    Q_INVOKABLE void setValue(const QString &key, const QVariant &value);
    // Stores the picture as Base64 text of its encoding in `format` (PNG when
    // no format is given) at `quality`; a null picture stores an empty text.
    Q_INVOKABLE void setPixmap(const QString &key, const QPixmap &pix,
                               const QByteArray &format = QByteArray(), int quality = -1);
    Q_INVOKABLE void setImage(const QString &key, const QImage &image,
                              const QByteArray &format = QByteArray(), int quality = -1);
    Q_INVOKABLE void setJson(const QString &key, const QJsonObject &value);

    // Deletes the key (relative to the current group); nothing while no
    // settings file is loaded.
    Q_INVOKABLE void remove(const QString &key);
    Q_INVOKABLE bool contains(const QString &key) const;
    Q_INVOKABLE QStringList childKeys() const;
    Q_INVOKABLE void beginGroup(const QString &prefix);
    Q_INVOKABLE void endGroup();

    // Pair lists, stored as Base64 of a QDataStream (version 17) of the list.
    void setPairList(const QString &key, const PairList &list);
    PairList pairListValue(const QString &key) const;
    // The stored text of a pair list and back; text that is no whole list
    // (bad Base64, a damaged count, a cut stream) gives an empty list and
    // ok false.
    static QString encodePairList(const PairList &list);
    static PairList decodePairList(const QString &text, bool *ok = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AppConfig();
    ~AppConfig() override;

    // Logs, once per file, that the settings could not be written, and with
    // `tell` shows the user so.
    void reportSyncStatus(bool tell);
    // Logs and shows once that the file could not be read.
    void reportReadStatus();
    // Shows that the file could not be read (unread) or saved, in a warning
    // that holds nothing up, on the GUI thread once its event loop runs (when
    // the program has widgets).
    static void tellUser(const QString &path, bool unread);

    // Removes damaged entries from the file; false when it holds some and
    // cannot be written.
    bool mendedFileStored(const QString &path);
    QVariant readValue(const QString &key, const QVariant &defaultValue) const;
    QByteArray encodeImage(const QImage &image, const QByteArray &format, int quality) const;
    QByteArray storedBytes(const QString &key, bool *present) const;

    QSettings *m_settings = nullptr;
    // The name of the file the store keeps unread (its damaged entries could
    // not be removed on disk, or it could not be opened); empty for none.
    QString m_keptUnreadName;
    mutable QRecursiveMutex m_lock;
    int m_groupDepth = 0;
    bool m_statusReported = false;
    bool m_readReported = false;

    static AppConfig *s_instance;
};
