#include "updatertestsupport.h"

#include "installationlock.h"

#include <memory>

// The lock that keeps a second updater off an installation while one works
// on it.
class TestInstallationLock : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir *m_dir = nullptr;

    QString inst() const { return m_dir->path() + "/inst"; }
    std::string home() const { return QFile::encodeName(inst()).toStdString() + '/'; }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir().mkpath(inst()));
    }
    void cleanup()
    {
        delete m_dir;
        m_dir = nullptr;
    }

    // One updater at a time on an installation: the lock is refused while
    // another holds it, and free again when it ends.
    void oneLockOnAnInstallation()
    {
        auto first = std::make_unique<InstallationLock>(home());
        QCOMPARE(first->state(), InstallationLock::Held);
        {
            InstallationLock second(inst().toStdString());
            QCOMPARE(second.state(), InstallationLock::Busy);
        }
        first.reset();
        InstallationLock third(home());
        QCOMPARE(third.state(), InstallationLock::Held);
        InstallationLock missing(home() + "not-there/");
        QCOMPARE(missing.state(), InstallationLock::NotHeld);
        QCOMPARE(QString::fromStdString(missing.reason()),
                 "Cannot open " + inst() + "/not-there/ to lock it: No such file or directory");
    }
};

VELMORA_TEST_MAIN(TestInstallationLock)
#include "tst_installationlock.moc"
