#include "updaterinterruptedapply.h"

// Applies of a patch that replaces the updater itself, cut short at each of
// their points: the next start of the updater takes them back, the updater
// among them.
class TestSkerrowSelfInterrupted : public QObject, public UpdaterTest::InterruptedApplyFixture
{
    Q_OBJECT

    using Home = UpdaterTest::InterruptedApplyHome;

private slots:
    void initTestCase() { makeKeys(); }
    void init() { makeInstallation(); }
    void cleanup() { removeInstallation(); }

    // Cut short at each point, and taken back at the next start
    // (checkInterruptedApply).
    void interruptedApplyIsTakenBackAtTheNextStart_data()
    {
        QTest::addColumn<bool>("self"); // the patch replaces the updater too
        QTest::addColumn<Home>("home"); // how the starts name the home folder
        QTest::newRow("with the updater itself") << true << Home::Own;
        QTest::newRow(
                "with the updater itself, the apply through a link, the next start without it")
                << true << Home::ApplyThroughLinkOnly;
    }

    void interruptedApplyIsTakenBackAtTheNextStart()
    {
        QFETCH(bool, self);
        QFETCH(Home, home);
        checkInterruptedApply(self, home);
    }
};

VELMORA_TEST_MAIN(TestSkerrowSelfInterrupted)
#include "tst_skerrowselfinterrupted.moc"
