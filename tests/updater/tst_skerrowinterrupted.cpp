#include "updaterinterruptedapply.h"

// Applies cut short at each of their points, as a user meets them: the next
// start of the updater takes them back.
class TestSkerrowInterrupted : public QObject, public UpdaterTest::InterruptedApplyFixture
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
        QTest::newRow("entries and removals") << false << Home::Own;
        QTest::newRow("home named through a link") << false << Home::ThroughLink;
        QTest::newRow("the apply through a link, the next start without it")
                << false << Home::ApplyThroughLinkOnly;
    }

    void interruptedApplyIsTakenBackAtTheNextStart()
    {
        QFETCH(bool, self);
        QFETCH(Home, home);
        checkInterruptedApply(self, home);
    }
};

VELMORA_TEST_MAIN(TestSkerrowInterrupted)
#include "tst_skerrowinterrupted.moc"
