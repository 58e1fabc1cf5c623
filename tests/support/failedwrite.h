#pragma once

#include "tests/app/modaldialog.h"
#include "tests/support/unwritablefolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtTest/QtTest>

#include <functional>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// The places where a write fails, also for root: a file in a folder that
// nobody may write into, /dev/full, which takes no byte, a file system that
// fills up part of the way through the file (a file-size limit on the
// process: every byte past the limit is refused, as on a full disk), and one
// that takes all of the file but its last few kilobytes (a writer that
// buffers them until it closes the file may not notice).
enum class FailedWrite { ReadOnlyFolder, FullDevice, FullFileSystem, FullNearTheEnd };

// The bytes short of the whole file that FailedWrite::FullNearTheEnd leaves.
constexpr qint64 failedWriteShortBy = 2048;

// The bytes a file may grow to while a FileSizeLimit is in force.
constexpr rlim_t failedWriteSizeLimit = 1024;

// Lowers the process's file-size limit for its lifetime (writes past it fail
// with EFBIG instead of raising SIGXFSZ) and puts the old limit back. With
// SignalLeftAlone the signal keeps the action the process gave it, for a test
// of what the program itself does with it.
class FileSizeLimit
{
public:
    enum Signal { SignalIgnored, SignalLeftAlone };

    explicit FileSizeLimit(rlim_t bytes = failedWriteSizeLimit, Signal signal = SignalIgnored)
        : m_bytes(bytes)
        , m_ignores(signal == SignalIgnored)
    {
        if (m_ignores)
            m_signal = ::signal(SIGXFSZ, SIG_IGN);
        m_set = ::getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        if (m_set) {
            rlimit limit = m_old;
            limit.rlim_cur = bytes;
            m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        }
    }
    ~FileSizeLimit()
    {
        if (m_set)
            ::setrlimit(RLIMIT_FSIZE, &m_old);
        if (m_ignores)
            ::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    // The limit holds: a file in folder cannot grow past it.
    bool refusesWritesIn(const QString &folder) const
    {
        if (!m_set)
            return false;
        const QByteArray probe = QFile::encodeName(QDir(folder).filePath(".size-limit-probe"));
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return false;
        const QByteArray bytes(int(m_bytes) * 2, 'x');
        const ssize_t written = ::write(fd, bytes.constData(), size_t(bytes.size()));
        ::close(fd);
        ::unlink(probe.constData());
        return written >= 0 && written < bytes.size();
    }

private:
    rlim_t m_bytes;
    bool m_ignores;
    rlimit m_old{};
    bool m_set = false;
    void (*m_signal)(int) = SIG_DFL;
};

// Makes a device node at path that behaves as /dev/full (every write fails
// for want of space); false where nodes cannot be made or do not work there.
inline bool makeFullDevice(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        return false;
    const int fd = ::open(name.constData(), O_WRONLY);
    const bool full = fd >= 0 && ::write(fd, "x", 1) < 0 && errno == ENOSPC;
    if (fd >= 0)
        ::close(fd);
    if (!full)
        ::unlink(name.constData());
    return full;
}

// What the user saw and what was left after a write that had to fail.
struct FailedWriteOutcome
{
    // The folder really refused writes (a test that found it writable proves
    // nothing).
    bool refused = false;
    // The message box shown: its title, "/", its text; empty when none came.
    QString message;
    // The old file of the name is as it was, and nothing else is in the
    // folder; /dev/full is still the device.
    bool leftAlone = false;
};

// Runs `write` with the path to write: `name` in a read-only folder `folder`
// (created, with an old file of that name in it), or `name` in `folder` as a
// full device (a node of its own, else a link to /dev/full; either way the
// name keeps its suffix), or `name` with an old file of that name in `folder`
// while files may grow only to failedWriteSizeLimit bytes, or to
// failedWriteShortBy bytes less than the file that `write` makes (measured by
// a first run into a folder beside, which must not fail). `write` answers the
// file dialog with the path and triggers the save; the first message box of
// the program that comes up is read and closed.
inline FailedWriteOutcome failedWrite(FailedWrite kind, const QString &folder, const QString &name,
                                      const std::function<void(const QString &path)> &write)
{
    FailedWriteOutcome outcome;
    QString message;
    // The file dialog asks before it replaces the old file: Yes. The next
    // message box is the one the program shows.
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&watch, &message] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (qobject_cast<QFileDialog *>(box->parentWidget())) {
            if (QAbstractButton *yes = box->button(QMessageBox::Yes))
                yes->click();
            return;
        }
        message = box->windowTitle() + QLatin1Char('/') + box->text();
        watch.stop();
        box->accept();
    });
    watch.start();
    const QByteArray old("an old file of this name");
    const QString device = QStringLiteral("/dev/full");
    if (kind == FailedWrite::FullDevice) {
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(name);
        QFile::remove(path);
        // A device node of its own (the full device's numbers) where that is
        // allowed, so that a writer that replaced the device would harm no
        // one else; otherwise a link to /dev/full.
        const bool own = makeFullDevice(path);
        if (!own)
            QFile::link(device, path);
        outcome.refused = QFileInfo::exists(path) && !QFileInfo(path).isFile();
        write(path);
        const QFileInfo after(path);
        outcome.leftAlone = after.exists() && !after.isFile()
                            && (own ? !after.isSymLink() : after.symLinkTarget() == device)
                            && QFileInfo::exists(device) && !QFileInfo(device).isFile()
                            && QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)
                                       == QStringList(name);
    } else {
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(name);
        {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(old);
        }
        if (kind == FailedWrite::FullFileSystem) {
            FileSizeLimit limit;
            outcome.refused = limit.refusesWritesIn(folder);
            write(path);
        } else if (kind == FailedWrite::FullNearTheEnd) {
            const QString measured = QDir::cleanPath(folder) + QStringLiteral("-measured");
            QDir().mkpath(measured);
            const QString whole = QDir(measured).filePath(name);
            write(whole);
            const qint64 size = QFileInfo(whole).size();
            QDir(measured).removeRecursively();
            // The old file fits, and so does part of the new one.
            if (size > qint64(old.size()) + failedWriteShortBy + 1024) {
                FileSizeLimit limit(rlim_t(size - failedWriteShortBy));
                outcome.refused = limit.refusesWritesIn(folder);
                write(path);
            }
        } else {
            UnwritableFolder locked(folder);
            outcome.refused = locked.refusesWrites();
            write(path);
        }
        QFile file(path);
        outcome.leftAlone = file.open(QIODevice::ReadOnly) && file.readAll() == old
                            && QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)
                                       == QStringList(name);
    }
    outcome.message = message;
    return outcome;
}

// Both kinds, for the rows of a data-driven test.
inline void addFailedWriteRows()
{
    QTest::addColumn<int>("failedWrite");
    QTest::newRow("read-only folder") << int(FailedWrite::ReadOnlyFolder);
    QTest::newRow("full device") << int(FailedWrite::FullDevice);
}
