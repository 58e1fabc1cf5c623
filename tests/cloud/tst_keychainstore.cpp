#include "cloud/passwordstore.h"

#include "tests/support/testmain.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>

#include <sys/types.h>

// The desktop's secret store on a desktop without a D-Bus session bus.
class TestKeychainStore : public QObject
{
    Q_OBJECT

private slots:
    void noSessionBusStartsNoBus();
};

namespace {

// The processes that run a D-Bus bus or its launcher, by id.
QSet<qint64> busProcesses()
{
    QSet<qint64> found;
    const QStringList ids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &id : ids) {
        bool number = false;
        const qint64 pid = id.toLongLong(&number);
        if (!number)
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(id));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        const QByteArray program = cmdline.readAll().split('\0').value(0);
        if (program.endsWith("dbus-launch") || program.endsWith("dbus-daemon"))
            found.insert(pid);
    }
    return found;
}

} // namespace

void TestKeychainStore::noSessionBusStartsNoBus()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        QSKIP("needs Xvfb: the D-Bus library starts a bus of its own only with an X display");
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));

    // An X display of our own.
    QProcess server;
    server.setProgram(xvfb);
    server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                         QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    server.start();
    QVERIFY(server.waitForStarted(10000));
    QByteArray display;
    while (!display.contains('\n') && server.waitForReadyRead(20000))
        display += server.readAllStandardOutput();
    QVERIFY2(display.trimmed().toInt() >= 0 && !display.trimmed().isEmpty(), display.constData());
    qputenv("DISPLAY", ":" + display.trimmed());

    const QSet<qint64> before = busProcesses();
    {
        std::unique_ptr<PasswordStore> store = createKeychainPasswordStore();
        QVERIFY(!store->isAvailable());
        QVERIFY(!store->writePassword(QStringLiteral("anna"), QStringLiteral("secret")));
        QString password = QStringLiteral("x");
        QVERIFY(!store->readPassword(QStringLiteral("anna"), &password));
        QVERIFY(password.isEmpty());
    }
    const QSet<qint64> started = busProcesses() - before;
    // Whatever this test made start ends here.
    for (qint64 pid : started)
        ::kill(pid_t(pid), SIGTERM);
    server.terminate();
    server.waitForFinished(10000);
    QVERIFY2(started.isEmpty(), "a D-Bus bus was started for the secret store");
}

VELMORA_TEST_MAIN(TestKeychainStore)
#include "tst_keychainstore.moc"
