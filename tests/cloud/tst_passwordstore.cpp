#include "tests/support/testmain.h"

#include "cloud/passwordstore.h"
#include "tests/support/fakepasswordstore.h"

// The desktop's secret store as this machine has it: with a secret service
// the password goes in and comes back; without one every call is refused and
// nothing is kept elsewhere. Either way every call returns.
class TestPasswordStore : public QObject
{
    Q_OBJECT

private slots:
    void desktopStoreKeepsOrRefuses();
    void factoryReplacesTheStore();
};

void TestPasswordStore::desktopStoreKeepsOrRefuses()
{
    std::unique_ptr<PasswordStore> store = PasswordStore::create();
    const QString login = QStringLiteral("velmora-test-%1").arg(QCoreApplication::applicationPid());
    const bool written = store->writePassword(login, QStringLiteral("s3cret"));
    QString password = QStringLiteral("stale");
    const bool read = store->readPassword(login, &password);
    if (written) {
        QVERIFY(read);
        QCOMPARE(password, QStringLiteral("s3cret"));
        QVERIFY(store->deletePassword(login));
        QVERIFY(!store->readPassword(login, &password));
    } else {
        QVERIFY(!read);
        QCOMPARE(password, QString());
    }
    QCOMPARE(password, QString());
}

void TestPasswordStore::factoryReplacesTheStore()
{
    FakePasswordStore::install();
    std::unique_ptr<PasswordStore> store = PasswordStore::create();
    QVERIFY(dynamic_cast<FakePasswordStore *>(store.get()));
    QVERIFY(store->writePassword(QStringLiteral("anna"), QStringLiteral("pw")));
    QCOMPARE(FakePasswordStore::entries().value(QStringLiteral("anna")), QStringLiteral("pw"));
    FakePasswordStore::uninstall();
    std::unique_ptr<PasswordStore> desktop = PasswordStore::create();
    QVERIFY(!dynamic_cast<FakePasswordStore *>(desktop.get()));
}

VELMORA_TEST_MAIN(TestPasswordStore)
#include "tst_passwordstore.moc"
