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

    // Every folder of a run is locked, each once however it is spelled: a
    // second lock that names one of them by any spelling is busy, and says
    // which, while one that names none of them is held.
    void everyFolderOnceInItsCanonicalSpelling()
    {
        const QString root = m_dir->path();
        QVERIFY(QDir().mkpath(root + "/updater"));
        QVERIFY(QDir().mkpath(root + "/other"));
        QVERIFY(QFile::link(inst(), root + "/link"));
        const std::string updater = QFile::encodeName(root + "/updater").toStdString();
        const std::string link = QFile::encodeName(root + "/link").toStdString() + "/";
        const std::string other = QFile::encodeName(root + "/other").toStdString();
        auto first = std::make_unique<InstallationLock>(
                std::vector<std::string>{home(), updater, link, updater + "/../updater"});
        QCOMPARE(first->state(), InstallationLock::Held);
        QCOMPARE(first->reason(), std::string());
        const QByteArray canonicalRoot = QFile::encodeName(QFileInfo(root).canonicalFilePath());
        QCOMPARE(first->folders(),
                 (std::vector<std::string>{canonicalRoot.toStdString() + "/inst/",
                                           canonicalRoot.toStdString() + "/updater/"}));
        {
            InstallationLock second(std::vector<std::string>{other, link});
            QCOMPARE(second.state(), InstallationLock::Busy);
            QCOMPARE(second.folder(), link);
            QVERIFY(second.folders().empty());
        }
        {
            // the other folder was let go with the busy one
            InstallationLock third(std::vector<std::string>{other});
            QCOMPARE(third.state(), InstallationLock::Held);
            InstallationLock fourth(std::vector<std::string>{updater + "/", other});
            QCOMPARE(fourth.state(), InstallationLock::Busy);
        }
        first.reset();
        InstallationLock fifth(std::vector<std::string>{link, updater});
        QCOMPARE(fifth.state(), InstallationLock::Held);
    }
};

VELMORA_TEST_MAIN(TestInstallationLock)
#include "tst_installationlock.moc"
