#include "updaterinterruptedapply.h"

// Applies of a patch that replaces the updater itself, cut short at each of
// their points: the next start of the updater takes them back, the updater
// among them.
class TestSkerrowSelfInterrupted : public QObject, public UpdaterTest::InterruptedApplyFixture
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
        QTest::newRow("with the updater itself") << true << false;
    }

    void interruptedApplyIsTakenBackAtTheNextStart()
    {
        QFETCH(bool, self);
        QFETCH(bool, throughLink);
        checkInterruptedApply(self, throughLink);
    }
};

VELMORA_TEST_MAIN(TestSkerrowSelfInterrupted)
#include "tst_skerrowselfinterrupted.moc"
