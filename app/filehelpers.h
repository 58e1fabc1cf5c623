#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QIODevice;
class QTemporaryFile;

// Folders of the program and whole-file helpers. None of these functions shows
// or logs a message: failures come back as an empty value, 0 or false.
// Every folder path returned here ends with the native directory separator,
// so file names can be appended directly.

// The folder of the program file.
QString applicationDirPath();

// Whether a program in this folder counts as installed, so that its data must
// go to the per-user data location: a folder whose path contains
// "Program Files" (any letter case), a folder under /usr or /opt, or a folder
// that cannot be written.
bool isInstalledApplicationDir(const QString &appDirPath);

// The data folder: the folder named by the environment variable
// VELMORA_DATA_DIR when it is set and not empty; otherwise the per-user
// application data location for an installed program, else the program's
// own folder. Not created here.
QString dataDirPath();

// The settings file "config.ini" in the data folder.
QString configFilePath();

// Creates the folder with all missing parents when it does not exist.
void ensureDirExists(const QString &path);

// The sub-folder `name` of the data folder, created when missing. The path is
// returned whether or not the creation succeeded.
QString dataSubDirPath(const QString &name);

// The suffix after the last dot of the file name, in lower case.
QString fileSuffixLower(const QString &fileName);

// The first path dirPath + baseName + n + "." + extension (n = 0, 1, ...) that
// does not exist; with nameOnly, only baseName + n.
QString uniqueFilePath(const QString &dirPath, const QString &baseName, const QString &extension,
                       bool nameOnly = false);

// The regular files of a folder (no symbolic links, no hidden files) that
// match the name filters, in the order of `sort`. A file whose path contains
// `exclude` (any letter case) is left out; an empty `exclude` leaves out
// nothing.
QList<QFileInfo> fileInfoList(const QString &dirPath, const QStringList &nameFilters,
                              const QString &exclude, QDir::SortFlags sort);

// Deletes the listed files last modified before `limit`; an invalid limit
// deletes every listed file.
void removeFilesOlderThan(const QString &dirPath, const QStringList &nameFilters,
                          const QString &exclude, const QDateTime &limit);

// Deletes the oldest listed files until their total size is at most maxBytes.
// A limit of 0 or less does nothing.
void trimDirectoryToSize(const QString &dirPath, qint64 maxBytes, const QStringList &nameFilters,
                         const QString &exclude);

// Size of a readable file, else 0.
qint64 fileSize(const QString &path);

// Whole content of a readable file, else empty.
QByteArray readFileBytes(const QString &path);

// Whole content of a readable file as Base64 text, else empty.
QString fileToBase64(const QString &path);

// Makes a write past the process's file-size limit fail (EFBIG, which every
// writer here takes as a failed write, leaving the old file as it was) instead
// of ending the process with SIGXFSZ. The program and the local service set
// it at their start.
void ignoreFileSizeLimitSignal();

// Replaces the file's content with `bytes` (creating the file), as
// writeFileSafely does. True only when every byte was written.
bool writeFileBytes(const QString &path, const QByteArray &bytes);

// Writes a file so that it is either whole or not changed at all: the content
// goes into a new file beside the target, which takes the target's place only
// once every byte is written; until then an old file of the name stays as it
// was, and a failed write leaves nothing behind. A target that exists and is
// no regular file (a device) is written directly. `write` writes through the
// open device and returns false to give up. True when the whole file is in
// place; otherwise error (when given) gets the reason.
bool writeFileSafely(const QString &path, const std::function<bool(QIODevice *)> &write,
                     QString *error = nullptr);

// Copies the file at `source` to `target` as writeFileSafely writes: the copy
// is whole or not there, and an old file of the target's name stays as it was
// until the copy is whole. With `keepExisting`, an existing target is left
// alone and the copy fails. True when the whole copy is in place; otherwise
// error (when given) gets the reason.
bool copyFileSafely(const QString &source, const QString &target, bool keepExisting = false,
                    QString *error = nullptr);

// The same for writers that only take a file name (printers, picture, sound
// and workbook writers): `produce` writes the file name it is given, a hidden
// temporary file beside the target, and returns whether it succeeded; the file
// then takes the target's place (a folder that cannot be written fails before
// produce runs). For a device, the file is made in a temporary folder and
// written to the device as writeFileSafely writes it. A produced file that is
// missing or empty counts as a failure.
bool produceFileSafely(const QString &path, const std::function<bool(const QString &)> &produce,
                       QString *error = nullptr);

// A file that is made over a while under a hidden name beside its target (a
// recording, or what produceFileSafely's writer makes): the target keeps its
// old content, and no file of its name looks whole, until commit() gives the
// finished file the target's name. A file not committed is removed when the
// object goes (or by discard()). For a target that is a link, the file it
// points to is replaced; a target that exists and is no regular file cannot
// be made so.
class FileInProgress
{
public:
    explicit FileInProgress(const QString &path);
    ~FileInProgress();
    FileInProgress(const FileInProgress &) = delete;
    FileInProgress &operator=(const FileInProgress &) = delete;

    // Whether the hidden file was made; otherwise errorString() says why.
    bool isValid() const { return !m_fileName.isEmpty(); }
    // The hidden file to write, with the target's suffix for writers that go
    // by it; empty when none could be made.
    QString fileName() const { return m_fileName; }
    QString errorString() const { return m_error; }
    // Gives the finished file the target's name: true when it is in place. A
    // missing or empty file fails and is removed, as is one that cannot be
    // renamed; error (when given) gets the reason.
    bool commit(QString *error = nullptr);
    // Removes the hidden file.
    void discard();

private:
    QString m_finalPath;
    QString m_fileName;
    QString m_error;
    std::unique_ptr<QTemporaryFile> m_temporary;
};
