#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

// The program's diagnostic log: time-stamped lines in "debug.txt" of the log
// folder, immediate repeats folded into short markers, one rotation to
// "debug_old.txt" above 10 MiB, Qt's own messages routed into it, logged
// images beside it, and a zip archive of the folder for support.
// write() may be called from any thread.
class DebugLogger : public QObject
{
    Q_OBJECT

public:
    // Creates the logger on first use; creating it installs debugMessageHandler.
    static DebugLogger *instance();
    static void release();

    // Sets the log folder (a sub-folder of the data folder, created when
    // missing). Messages written before are dropped.
    void init(const QString &dirName);

    Q_INVOKABLE void write(const QString &str);
    // Writes a picture of the log folder and returns when it is written.
    Q_INVOKABLE void writeImage(const QImage &img, const QString &prefix = QString());
    // writeImage without waiting: the file name and the log line are made at
    // once, in the caller's order; the pruning of the oldest pictures and the
    // encoding and writing of this one follow on the log's own thread, in the
    // order of the calls. The folder never holds more than the image limit.
    void writeImageInBackground(const QImage &img, const QString &prefix = QString());
    // Returns when every picture handed to writeImageInBackground is written.
    void waitForImages();
    Q_INVOKABLE void clear();
    Q_INVOKABLE QString lastLogLines(int numlines);

    QString logDirPath() const;
    QString logFilePath() const;

    // While buffering, messages are collected in memory without time stamps;
    // flushBuffer() writes them as one message.
    void startBuffering();
    void flushBuffer();

    // Writes the PNG and text files of the log folder and the updater's log
    // into a zip archive at `path`; false when the archive cannot be created.
    bool exportArchive(const QString &path);

    // Deletes the oldest PNG files of `dir` until fewer than the image limit
    // remain. writeImage prunes the log folder from the list of its pictures
    // that the log keeps from its first picture on, instead of listing it.
    void pruneImages(const QString &dir);

    static constexpr qint64 SizeLimit = 10485760;
    static constexpr int ImageLimit = 200;
    static constexpr int MaxMessageLength = 50000;

private:
    class ImageWriter;
    // A picture of the log folder, by age.
    struct LoggedImage
    {
        QString path;
        qint64 created = 0; // ms since the epoch
        qint64 modified = 0;
    };

    DebugLogger();
    ~DebugLogger() override;

    // The file of a new picture, under the image lock: its name, and in
    // `dropped` the oldest pictures that make room for it; empty without a
    // log folder.
    QString prepareImage(const QString &prefix, QString &fileName, QStringList &dropped);
    // Hands a picture to the log's thread (under the image lock, so that the
    // folder changes in the order of the list).
    void queueImage(const QImage &img, const QString &path, const QStringList &dropped);
    void loadImageList(const QString &dir);

    qint64 m_sizeLimit = SizeLimit;
    int m_imageLimit = ImageLimit;
    QString m_fileName = QStringLiteral("debug.txt");
    QString m_oldFileName = QStringLiteral("debug_old.txt");
    QString m_filePath;
    QString m_oldFilePath;
    QString m_folderName;
    QMutex m_lock;
    QString m_previousText;
    int m_repeatCount = 1;
    bool m_buffering = false;
    QString m_buffer;
    // The pictures of the log folder, oldest first, known from the first
    // picture on; guarded by m_imageLock, which is never held while m_lock is.
    QMutex m_imageLock;
    bool m_imagesKnown = false;
    QString m_imageDir;
    QVector<LoggedImage> m_images;
    ImageWriter *m_writer = nullptr;

    static DebugLogger *s_instance;
};

// Qt message handler: writes "Qt <kind>: <message> (<file>:<line>, <function>)"
// to the log; a fatal message then ends the program.
void debugMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg);
