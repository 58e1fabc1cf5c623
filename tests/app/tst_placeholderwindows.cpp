#include "app/appenginewidgets.h"
#include "app/placeholdermainwindow.h"
#include "app/placeholdersignindialog.h"

#include "tests/support/fakesystemtheme.h"
#include "tests/support/testmain.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QTimer>

// The stand-ins that the session loop shows until the real sign-in dialog
// and main window exist.
class TestPlaceholderWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        FakeSystemTheme::install(false, false);
        AppEngineWidgets::instance();
    }
    void cleanupTestCase() { AppEngineWidgets::release(); }

    void signInOffersTheLanguages();
    void mainWindowListsHandedOverArguments_data();
    void mainWindowListsHandedOverArguments();
    void logOutEndsTheLoopWith1000();
};

void TestPlaceholderWindows::signInOffersTheLanguages()
{
    AppEngineWidgets *engine = AppEngineWidgets::instance();
    engine->setCurrentLangIndex(0);
    PlaceholderSignInDialog dialog;
    auto *chooser = dialog.findChild<QComboBox *>();
    QVERIFY(chooser);
    QCOMPARE(chooser->count(), engine->languageItems().size());
    QCOMPARE(chooser->currentIndex(), 0);
    QCOMPARE(chooser->itemData(5).toString(), QStringLiteral("de"));
    QVERIFY(!chooser->itemIcon(5).isNull());

    chooser->setCurrentIndex(5);
    QCOMPARE(engine->currentLanguageLocale(), QStringLiteral("de"));
    chooser->setCurrentIndex(0);
    QCOMPARE(engine->currentLanguageLocale(), QStringLiteral("en"));
}

void TestPlaceholderWindows::mainWindowListsHandedOverArguments_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("rows");
    QTest::newRow("no arguments") << QString() << 0;
    QTest::newRow("one file") << QStringLiteral("a.vdf") << 1;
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
    QTimer::singleShot(0, logOut, &QAction::trigger);
    QCOMPARE(qApp->exec(), PlaceholderMainWindow::LogoutExitCode);
    QCOMPARE(PlaceholderMainWindow::LogoutExitCode, 1000);
}

VELMORA_TEST_MAIN(TestPlaceholderWindows)
#include "tst_placeholderwindows.moc"
