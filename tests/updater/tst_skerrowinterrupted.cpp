#include "updaterinterruptedapply.h"

// Applies cut short at each of their points, as a user meets them: the next
// start of the updater takes them back.
class TestSkerrowInterrupted : public QObject, public UpdaterTest::InterruptedApplyFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { makeKeys(); }
    void init() { makeInstallation(); }
    void cleanup() { removeInstallation(); }

    // Cut short at each point, and taken back at the next start
    // (checkInterruptedApply).
    void interruptedApplyIsTakenBackAtTheNextStart_data()
    {
        QTest::addColumn<bool>("self");        // the patch replaces the updater too
        QTest::addColumn<bool>("throughLink"); // the home folder named through a link
        QTest::newRow("entries and removals") << false << false;
        QTest::newRow("home named through a link") << false << true;
    }

    void interruptedApplyIsTakenBackAtTheNextStart()
    {
        QFETCH(bool, self);
        QFETCH(bool, throughLink);
        checkInterruptedApply(self, throughLink);
    }
};

VELMORA_TEST_MAIN(TestSkerrowInterrupted)
#include "tst_skerrowinterrupted.moc"
