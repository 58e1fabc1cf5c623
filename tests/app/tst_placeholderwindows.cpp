/*
 * Drives a PlaceholderMainWindow from outside: a message goes in through handleMessage and shows
 * up as list rows and a needToShow signal, and the log out action ends the event loop with a fixed
 * exit code. The widgets engine is shared by the test functions; it is set up once before them and
 * released after the last one.
 */
#include "app/appenginewidgets.h"
#include "app/placeholdermainwindow.h"

#include "tests/support/fakesystemtheme.h"
#include "tests/support/testmain.h"

#include <QAction>
#include <QListWidget>
#include <QTimer>

// The stand-in that the session loop shows until the real main window exists.
class TestPlaceholderWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The fake theme goes in before the engine is first asked for, so the engine does not meet
        // the desktop's real theme.
        FakeSystemTheme::install(false, false);
        AppEngineWidgets::instance();
    }
    void cleanupTestCase() { AppEngineWidgets::release(); }

    void mainWindowListsHandedOverArguments_data();
    void mainWindowListsHandedOverArguments();
    void logOutEndsTheLoopWith1000();
};

void TestPlaceholderWindows::mainWindowListsHandedOverArguments_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("rows");
    QTest::newRow("no arguments") << QString() << 0;
    QTest::newRow("one file") << QStringLiteral("a.vdf") << 1;
    // Ten "#" separate the parts. Both names together give one row, not two.
    QTest::newRow("two arguments") << QStringLiteral("a.vdf##########b.vdf") << 1;
    QTest::newRow("empty parts only") << QStringLiteral("####################") << 0;
}

void TestPlaceholderWindows::mainWindowListsHandedOverArguments()
{
    QFETCH(QString, message);
    QFETCH(int, rows);
    PlaceholderMainWindow window;
    QSignalSpy needToShow(&window, &PlaceholderMainWindow::needToShow);
    window.handleMessage(message);
    // The signal is expected exactly once for each message, also for the null text of the first
    // row.
    QCOMPARE(needToShow.count(), 1);
    QCOMPARE(window.findChild<QListWidget *>()->count(), rows);
}

void TestPlaceholderWindows::logOutEndsTheLoopWith1000()
{
    PlaceholderMainWindow window;
    window.show();
    QAction *logOut = nullptr;
    for (QAction *action : window.findChildren<QAction *>()) {
        if (action->text() == QLatin1String("Log out"))
            logOut = action;
    }
    QVERIFY(logOut);
    // The trigger waits in the event queue until exec() runs; an exit requested before the loop
    // has started would have no effect and the test would hang.
    QTimer::singleShot(0, logOut, &QAction::trigger);
    QCOMPARE(qApp->exec(), PlaceholderMainWindow::LogoutExitCode);
    // Pins the number itself, since the comparison above would still hold if the constant changed.
    QCOMPARE(PlaceholderMainWindow::LogoutExitCode, 1000);
}

VELMORA_TEST_MAIN(TestPlaceholderWindows)
#include "tst_placeholderwindows.moc"
