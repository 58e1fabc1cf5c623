#include "cloud/passwordstore.h"

#include "tests/support/testmain.h"
#include "tests/support/xdisplay.h"

#include <QTemporaryDir>

// The desktop's secret store on a desktop without a D-Bus session bus.
class TestKeychainStore : public QObject
{
    Q_OBJECT

private slots:
    void noSessionBusStartsNoBus();
};

void TestKeychainStore::noSessionBusStartsNoBus()
{
    // An X display of our own.
    TestSupport::XDisplay x;
    if (x.display().isEmpty())
        QSKIP("needs Xvfb: the D-Bus library starts a bus of its own only with an X display");
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("DISPLAY", x.display().toLatin1());

    const QSet<qint64> before = TestSupport::busProcesses(x.display());
    {
        std::unique_ptr<PasswordStore> store = createKeychainPasswordStore();
        QVERIFY(!store->isAvailable());
        QVERIFY(!store->writePassword(QStringLiteral("anna"), QStringLiteral("secret")));
        QString password = QStringLiteral("x");
        QVERIFY(!store->readPassword(QStringLiteral("anna"), &password));
        QVERIFY(password.isEmpty());
    }
    // Whatever this test made start ends here.
    QCOMPARE(TestSupport::endNewBusProcesses(x.display(), before), 0);
}

VELMORA_TEST_MAIN(TestKeychainStore)
#include "tst_keychainstore.moc"
