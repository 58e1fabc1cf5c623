#include "app/instancemessenger.h"

#include "tests/support/testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// The channel between instances when the desktop gives no runtime folder.
class TestInstanceFolder : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_cache;

private slots:
    void initTestCase()
    {
        QVERIFY(m_cache.isValid());
        // Qt reports no runtime folder when neither the named one nor its own
        // fallback in the temporary folder ("runtime-" and the user name) is a
        // private folder of the user; here both are plain files.
        const QString temp = m_cache.path() + "/tmp";
        QVERIFY(QDir().mkpath(temp));
        const passwd *user = ::getpwuid(::getuid());
        QVERIFY(user);
        for (const QString &path :
             {temp + "/runtime-" + QFile::decodeName(user->pw_name), m_cache.path() + "/runtime"}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        qputenv("TMPDIR", QFile::encodeName(temp));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_cache.path() + "/runtime"));
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).isEmpty());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path() + "/cache"));
        qputenv("VELMORA_INSTANCE_KEY", "tst-folder");
    }

    void fallbackFolderIsPrivate()
    {
        const QString path = InstanceMessenger::socketPath(QStringLiteral("velmora"));
        const QFileInfo socket(path);
        QCOMPARE(socket.absolutePath(), m_cache.path() + "/cache/velmora-instance");
        struct stat info;
        QCOMPARE(::lstat(QFile::encodeName(socket.absolutePath()).constData(), &info), 0);
        QVERIFY(S_ISDIR(info.st_mode));
        QCOMPARE(int(info.st_mode & 0777), 0700);
        QCOMPARE(info.st_uid, ::getuid());

        // The channel works there.
        InstanceMessenger first(QStringLiteral("velmora"));
        QVERIFY(first.listen());
        QVERIFY(first.isListening());
        QVERIFY(QFileInfo::exists(path));
    }

    void textGoesOnlyToOwnSocket()
    {
        const QString path = InstanceMessenger::socketPath(QStringLiteral("other"));
        QLocalServer foreign;
        foreign.setSocketOptions(QLocalServer::WorldAccessOption);
        QVERIFY(foreign.listen(path));
        // Only the superuser can give the socket to someone else.
        if (::chown(QFile::encodeName(path).constData(), 65534, 65534) != 0)
            QSKIP("cannot change the owner of a socket here");
        InstanceMessenger later(QStringLiteral("other"));
        QVERIFY(!later.isAnotherRunning(1000));
        QVERIFY(!later.sendMessage(QStringLiteral("--open secret.vdf"), 1000));
        QVERIFY(!foreign.waitForNewConnection(0));
        QVERIFY(!foreign.hasPendingConnections());
    }
};

VELMORA_TEST_MAIN(TestInstanceFolder)
#include "tst_instancefolder.moc"
