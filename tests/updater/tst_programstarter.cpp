/*
 * Starts real child processes and checks which user they run as, which arguments they receive and
 * when a process counts as ended. Scripts built by marker() leave their results in one shared
 * temporary folder, and the tests poll for the .uid file before they read the contents. Each
 * script has its own name, so one test's result cannot satisfy another's wait. Tests that change
 * environment variables put them back before the first check that can leave the function.
 */
#include "updatertestsupport.h"

#include "datafolder.h"
#include "elevation.h"
#include "invokinguser.h"
#include "processwaiter.h"
#include "programstarter.h"

#include <Poco/Exception.h>

#include <QStandardPaths>

#include <csignal>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The Linux side of starting programs: detached starts, the drop to the user
// that pkexec elevated, the unelevated restart into a writable folder, and the
// process state behind the -w wait.
class TestProgramStarter : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // A script that writes its user id to the file "<name>.uid" and its
    // arguments to "<name>.args".
    QString marker(const QString &name)
    {
        const QString path = m_dir.path() + '/' + name + ".sh";
        // The user id goes to a .tmp name first and is renamed to .uid as the last step, after
        // .args is complete. Whoever sees the .uid file can therefore read both files without
        // meeting a half-written one.
        TestSupport::writeFile(
                path, "#!/bin/sh\nid -u > \"" + m_dir.path().toUtf8() + '/' + name.toUtf8()
                              + ".uid.tmp\"\necho \"$@\" > \"" + m_dir.path().toUtf8() + '/'
                              + name.toUtf8() + ".args\"\nmv \"" + m_dir.path().toUtf8() + '/'
                              + name.toUtf8() + ".uid.tmp\" \"" + m_dir.path().toUtf8() + '/'
                              + name.toUtf8() + ".uid\"\n");
        ::chmod(path.toUtf8().constData(), 0755);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // readable and writable for the user that a root test drops to
        QVERIFY(::chmod(m_dir.path().toUtf8().constData(), 0777) == 0);
    }

    void startsDetachedWithArguments()
    {
        PosixProgramStarter starter;
        const long pid = starter.start(marker("plain").toStdString(), {"one", "two words"});
        QVERIFY(pid > 0);
        QTRY_VERIFY(QFile::exists(m_dir.path() + "/plain.uid"));
        // echo joins its arguments with single spaces, so the two arguments "one" and "two words"
        // come out as this one line.
        QCOMPARE(TestSupport::fileBytes(m_dir.path() + "/plain.args"),
                 QByteArray("one two words\n"));
        QCOMPARE(TestSupport::fileBytes(m_dir.path() + "/plain.uid").trimmed(),
                 QByteArray::number(::geteuid()));
    }

    void missingProgramThrows()
    {
        PosixProgramStarter starter;
        // The failure has to reach the caller as an exception from start() itself, not as the exit
        // code of a child.
        QVERIFY_EXCEPTION_THROWN(starter.start(m_dir.path().toStdString() + "/none", {}),
                                 Poco::SystemException);
    }

    void elevatedUpdaterStartsAsTheInvokingUser()
    {
        if (::geteuid() != 0)
            QSKIP("needs root, as under pkexec");
        const passwd *nobody = ::getpwnam("nobody");
        if (!nobody)
            QSKIP("no user nobody");
        qputenv("PKEXEC_UID", QByteArray::number(nobody->pw_uid));
        const InvokingUser user = InvokingUser::current();
        const std::string logFolder = PocoDataFolder().dataHome();
        PosixProgramStarter starter;
        const QString script = marker("dropped");
        long pid = 0;
        // An exception is swallowed so that the variable is still cleared below; the failed start
        // then shows as a pid of 0.
        try {
            pid = starter.start(script.toStdString(), {});
        } catch (...) {
        }
        // A failing check returns from the function at once. Cleared any later, the variable could
        // stay set and make the following tests look elevated.
        qunsetenv("PKEXEC_UID");
        QVERIFY(user.elevated);
        QCOMPARE(user.uid, nobody->pw_uid);
        // the log goes into that user's data folder, not root's
        QCOMPARE(logFolder, std::string(nobody->pw_dir) + "/.local/share/");
        QVERIFY(pid > 0);
        QTRY_VERIFY(QFile::exists(m_dir.path() + "/dropped.uid"));
        QCOMPARE(TestSupport::fileBytes(m_dir.path() + "/dropped.uid").trimmed(),
                 QByteArray::number(nobody->pw_uid));
        // Still root, but without PKEXEC_UID: root alone does not count as elevated.
        QVERIFY(!InvokingUser::current().elevated);
    }

    void writableFolderRestartsUnelevated()
    {
        PkexecElevation elevation;
        QCOMPARE(elevation.restart(marker("restart").toStdString(), {"-w12", "-cF"},
                                   m_dir.path().toStdString()),
                 Elevation::Started);
        QTRY_VERIFY(QFile::exists(m_dir.path() + "/restart.uid"));
        QCOMPARE(TestSupport::fileBytes(m_dir.path() + "/restart.args"), QByteArray("-w12 -cF\n"));
        // The folder is writable here too, so the relative program path alone causes the refusal.
        QCOMPARE(elevation.restart("relative/Skerrow", {}, m_dir.path().toStdString()),
                 Elevation::Failed);
    }

    void logFolderIsWhereTheMainProgramReadsIt_data()
    {
        QTest::addColumn<QString>("xdgDataHome");
        QTest::newRow("default") << QString();
        QTest::newRow("XDG_DATA_HOME") << m_dir.path() + "/xdg";
    }

    void logFolderIsWhereTheMainProgramReadsIt()
    {
        QFETCH(QString, xdgDataHome);
        // qgetenv gives an empty value both for an unset variable and for an empty one, so wasSet
        // records which of the two to restore.
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        const bool wasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        if (xdgDataHome.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", xdgDataHome.toUtf8());
        // the debug archive of the main program reads the updater's log from here
        const QString mainProgram
                = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + '/';
        const QString updater = QString::fromStdString(PocoDataFolder().dataHome());
        if (wasSet)
            qputenv("XDG_DATA_HOME", saved);
        else
            qunsetenv("XDG_DATA_HOME");
        QCOMPARE(updater, mainProgram);
    }

    void processState()
    {
        ProcProcessWaiter waiter;
        QVERIFY(waiter.isRunning(::getpid()));
        QVERIFY(!waiter.isRunning(0));
        // a child that has ended but is not reaped yet is a zombie: ended
        const pid_t child = ::fork();
        // _exit skips the exit handlers and buffered output that the child copied from the test
        // program.
        if (child == 0)
            _exit(0);
        QTRY_VERIFY(!waiter.isRunning(child));
        QVERIFY(::kill(child, 0) == 0); // still in the process table
        ::waitpid(child, nullptr, 0);
        QVERIFY(!waiter.isRunning(child));
    }
};

// The class is declared in a .cpp file, so its moc output has to be included here, after the
// class.
VELMORA_TEST_MAIN(TestProgramStarter)
#include "tst_programstarter.moc"
