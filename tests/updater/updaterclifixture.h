#pragma once

#include "updatertestsupport.h"

#include <QProcessEnvironment>

#include <pwd.h>
#include <unistd.h>

// The updater program as a user meets it: started with options, console
// output (-l), a copy of the executable of the tests (with the points at
// which a test stops it) and its public key in a temporary installation
// folder, its log in a temporary home folder.
namespace UpdaterTest {

class CliFixture
{
protected:
    QTemporaryDir m_keys;
    QTemporaryDir *m_root = nullptr;

    QString root() const { return m_root->path(); }
    QString inst() const { return root() + "/inst"; }
    QString exe() const { return inst() + "/Skerrow"; }
    QString logPath() const { return root() + "/home/.local/share/trevlo/Skerrow/app.log"; }
    QString log() const { return QString::fromUtf8(TestSupport::fileBytes(logPath())); }

    // unset: variables taken out of the environment; prefix: a program that
    // starts the updater (with its arguments before the updater's path);
    // empty: variables set to the empty text
    CliRun run(const QStringList &arguments, const QStringList &unset = QStringList(),
               const QStringList &prefix = QStringList(), const QString &killAt = QString(),
               const QStringList &empty = QStringList())
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", root() + "/home");
        environment.remove("SKERROW_TEST_KILL_AT");
        if (!killAt.isEmpty())
            environment.insert("SKERROW_TEST_KILL_AT", killAt);
        environment.remove("XDG_DATA_HOME");
        for (const QString &name : unset)
            environment.remove(name);
        for (const QString &name : empty)
            environment.insert(name, QString());
        if (prefix.isEmpty())
            return spawnToItsEnd(exe(), arguments, environment, root(), 120000);
        return spawnToItsEnd(prefix.first(), prefix.mid(1) + QStringList{exe()} + arguments,
                             environment, root(), 120000);
    }

    // Starts the updater with the arguments and waits until it stands still
    // at the point (it goes on when a line is written to it); false when it
    // never got there.
    bool startPaused(QProcess &process, const QStringList &arguments, int point)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", root() + "/home");
        environment.remove("SKERROW_TEST_KILL_AT");
        environment.insert("SKERROW_TEST_PAUSE_AT", QString::number(point));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(root());
        process.setReadChannel(QProcess::StandardError);
        process.start(exe(), arguments);
        if (!process.waitForStarted())
            return false;
        QByteArray said;
        while (!said.contains("skerrow paused") && process.state() == QProcess::Running
               && process.waitForReadyRead(60000))
            said += process.readAllStandardError();
        return said.contains("skerrow paused");
    }

    // For a test that needs a user whom permissions bind: the prefix that
    // runs the updater as user nobody when the tests run as root (empty
    // otherwise), and that user (handOverTo gives the scratch folder to
    // them).
    QStringList otherUser(uid_t &user)
    {
        user = ::geteuid();
        if (user != 0)
            return QStringList();
        const passwd *nobody = ::getpwnam("nobody");
        [&] { QVERIFY2(nobody, "no user nobody"); }();
        [&] {
            QVERIFY2(QFileInfo::exists("/usr/bin/setpriv"), "setpriv (util-linux) is missing");
        }();
        if (!nobody)
            return QStringList();
        user = nobody->pw_uid;
        return QStringList{"/usr/bin/setpriv", "--reuid=" + QString::number(nobody->pw_uid),
                           "--regid=" + QString::number(nobody->pw_gid), "--clear-groups", "--"};
    }

    void handOverTo(uid_t user)
    {
        if (user == ::geteuid())
            return;
        QVERIFY(::chown(QFile::encodeName(root()).constData(), user, gid_t(-1)) == 0);
        QDirIterator it(root(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            QVERIFY(::lchown(QFile::encodeName(it.next()).constData(), user, gid_t(-1)) == 0);
    }

    // A patch archive in the scratch folder, signed with the test key.
    QString patch(const QList<ZipEntry> &entries, const QString &name = "patch.zip")
    {
        const QString path = root() + '/' + name;
        if (!UpdaterTest::writeZip(path, entries)
            || !UpdaterTest::signFile(path, m_keys.path() + "/private.pem"))
            return QString();
        return path;
    }

    // A program for -r that leaves a marker file when it runs.
    QString restartProgram()
    {
        const QString path = root() + "/restart.sh";
        TestSupport::writeFile(path, "#!/bin/sh\ntouch \"" + root().toUtf8() + "/restarted\"\n");
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                            | QFileDevice::ExeOwner);
        return path;
    }

    // Once per test class: the key pair.
    void makeKeys()
    {
        QVERIFY(m_keys.isValid());
        QVERIFY(UpdaterTest::copyMadeKeyPair(m_keys.path(), UpdaterTest::MadeKey::Installed));
    }

    // Before each test: the installation with the updater, its key and a file.
    void makeInstallation()
    {
        m_root = new QTemporaryDir;
        QVERIFY(m_root->isValid());
        QVERIFY(QDir().mkpath(inst()));
        QVERIFY(QDir().mkpath(root() + "/home"));
        QVERIFY(QFile::copy(SKERROW_EXECUTABLE, exe()));
        QVERIFY(QFile::copy(m_keys.path() + "/public.pem", inst() + "/skerrow-update.pem"));
        TestSupport::writeFile(inst() + "/keep.txt", "installed");
    }

    void removeInstallation()
    {
        delete m_root;
        m_root = nullptr;
    }
};

} // namespace UpdaterTest
