/*
 * Drives the application engine through its whole life: what it writes and registers when built,
 * what it answers while it lives, and what remains once it is destroyed. Tests often build an
 * Engine inside an inner block, so the closing brace is the shutdown and the lines after it can
 * inspect the log, the settings file and the singletons. The tests share one process, one data
 * directory and those singletons. For that reason init() deletes the config and log files before
 * each test, and cleanup() deletes leftover style editors and their hooks afterwards.
 */
#include "app/appconfig.h"
#include "app/appenginewidgets.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "app/iconsource.h"
#include "app/productinfo.h"
#include "app/texthelpers.h"
#include "app/thememanager.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/networkmanager.h"
#include "cloud/userdata.h"
#include "device/devicecontroller.h"
#include "widgets/editstyleform.h"
#include "widgets/styledebug.h"

#include "tests/support/fakesystemtheme.h"
#include "tests/support/testmain.h"

#include "tests/app/testengine.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QStorageInfo>

#include <memory>

namespace {

// The engine with a command line of the test's choosing.

QStringList logLines()
{
    QFile file(dataDirPath() + QStringLiteral("logs/debug.txt"));
    // A log that cannot be opened gives an empty list, so callers check the size before they index
    // into it.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    // Drops each line's prefix up to the first bar and keeps later bars: "a|b|c" becomes "b|c".
    // Skipping empty parts also removes the piece after the final newline, so last() is a real log
    // line.
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts))
        lines.append(line.section('|', 1));
    return lines;
}

// Finds editors by type among the top-level windows, because the tests hold no pointer to a form
// opened by a key press. The list can be handed to qDeleteAll(), as cleanup() does.
QList<QWidget *> styleEditors()
{
    QList<QWidget *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<EditStyleForm *>(widget))
            found.append(widget);
    }
    return found;
}

} // namespace

// Qt Test runs the private slots in declaration order. It calls initTestCase() once, init() and
// cleanup() around each test, and a slot ending in _data to supply the rows for the test of the
// same name.
class TestAppEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void logsStartAndExit();
    void startsTheContentCache();
    void releasesTheServices();
    void fixedFacts();
    void diskSpace();
    void lowDiskSpaceLimit_data();
    void lowDiskSpaceLimit();
    void dateHelpers();
    void capitalize_data();
    void capitalize();
    void largeIconsPersist();
    void registersExperimentIcons();
    void themeSettingsReachTheStore();
    void debugOptionInstallsStyleEditor();
    void withoutDebugOptionF5IsAnOrdinaryKey();
};

void TestAppEngine::initTestCase()
{
    FakeSystemTheme::install(true, false);
}

void TestAppEngine::init()
{
    // Tests that expect starting values, such as small icons or the automatic theme, rely on this.
    // The previous test's engine was a local variable, so it has already shut down and cannot
    // write the file again.
    QFile::remove(configFilePath());
    QFile::remove(dataDirPath() + QStringLiteral("logs/debug.txt"));
}

void TestAppEngine::cleanup()
{
    qDeleteAll(styleEditors());
    // These objects hang under the application object rather than a test's local engine. One left
    // over would break the later test that expects none.
    qDeleteAll(qApp->findChildren<StyleDebug *>());
}

void TestAppEngine::logsStartAndExit()
{
    {
        Engine engine;
        const QStringList lines = logLines();
        // A failed check leaves the test function, so the indexed reads below never run past the
        // end of a short log.
        QVERIFY(lines.size() >= 5);
        QCOMPARE(lines.at(0), QStringLiteral("-------------------------"));
        QCOMPARE(lines.at(1), QStringLiteral("Start Velmora Ostrela (6.1.2.80)!"));
        QCOMPARE(lines.at(2), QStringLiteral("CPU: ") + QSysInfo::currentCpuArchitecture());
        QCOMPARE(lines.at(3), QStringLiteral("Kernel: %1 %2")
                                      .arg(QSysInfo::kernelType(), QSysInfo::kernelVersion()));
        QCOMPARE(lines.at(4), QStringLiteral("OS Version: ") + QSysInfo::productVersion());
    }
    const QStringList lines = logLines();
    // The exit line is the last one here because no device was chosen. In releasesTheServices()
    // further lines follow it.
    QCOMPARE(lines.last(), QStringLiteral("Exit from Velmora Ostrela!"));
    QCOMPARE(lines.count(QStringLiteral("Exit from Velmora Ostrela!")), 1);
}

void TestAppEngine::startsTheContentCache()
{
    // Both directories are removed first, so finding them later proves they were created again
    // during this test.
    QDir(dataDirPath() + QStringLiteral("webcache")).removeRecursively();
    QDir(dataDirPath() + QStringLiteral("cache")).removeRecursively();

    Engine engine;
    ContentSourceManager *sources = ContentSourceManager::instance();
    QVERIFY(sources->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE));
    QVERIFY(sources->getDownloadSource(ContentSourceManager::REPORT_DOWNLOAD_SOURCE));
    QVERIFY(QDir(dataDirPath() + QStringLiteral("webcache")).exists());
    QVERIFY(QDir(dataDirPath() + QStringLiteral("cache")).exists());
}

void TestAppEngine::releasesTheServices()
{
    // A QPointer turns null when its object is deleted. Calling instance() after the block could
    // not show this, since it returns a usable object even then, as registersExperimentIcons()
    // relies on.
    QPointer<DeviceController> device;
    QPointer<ContentSourceManager> sources;
    QPointer<NetworkManager> network;
    QPointer<UserData> user;
    QPointer<AppConfig> config;
    QPointer<IconSource> icons;
    QPointer<DebugLogger> log;
    int linesBeforeExit = 0;
    {
        // Set before the engine exists, so the value is already in the settings store when the
        // engine starts.
        AppConfig::instance()->setValue(QStringLiteral("device/hardware"),
                                        QStringLiteral("Nothing"));
        Engine engine;
        device = DeviceController::instance();
        device->setPrefferedHardwareAndName(QStringLiteral("Nothing"), QStringLiteral("cam-7"));
        sources = ContentSourceManager::instance();
        network = NetworkManager::instance();
        user = UserData::instance();
        config = AppConfig::instance();
        icons = IconSource::instance();
        log = DebugLogger::instance();
        linesBeforeExit = logLines().size();
    }
    QVERIFY(device.isNull());
    QVERIFY(sources.isNull());
    QVERIFY(network.isNull());
    QVERIFY(user.isNull());
    QVERIFY(config.isNull());
    QVERIFY(icons.isNull());
    QVERIFY(log.isNull());

    // The device controller stored its choice while the settings store still
    // existed, and the store wrote it to the file when it went.
    QSettings stored(configFilePath(), QSettings::IniFormat);
    QCOMPARE(stored.value("device/hardwarename").toString(), QStringLiteral("cam-7"));

    // The exit line comes first, then what the services write as they go
    // (the device thread reports closing its device): the log went last.
    const QStringList lines = logLines();
    // The earlier line count is also the index of the first line written at shutdown. With 9 lines
    // before, the exit line is at index 9 and at least one more must follow, so the size must
    // exceed 10.
    QVERIFY(lines.size() > linesBeforeExit + 1);
    QCOMPARE(lines.at(linesBeforeExit), QStringLiteral("Exit from Velmora Ostrela!"));

    // A later start begins with fresh services.
    Engine again;
    QVERIFY(ContentSourceManager::instance()->getDownloadSource(
            ContentSourceManager::EXP_DOWNLOAD_SOURCE));
}

void TestAppEngine::fixedFacts()
{
    Engine engine;
    QVERIFY(!engine.isDebug());
    QVERIFY(engine.isDesktop());
    QVERIFY(!engine.isTablet());
    QCOMPARE(engine.vmDeviceName(), QStringLiteral("Velmora"));
    QCOMPARE(engine.startYear(), QDate::currentDate().year() + 10);
    QCOMPARE(engine.remoteHostUrlAccountsAjax(), NetworkManager::instance()->accountsUrl());

    // The same facts through the meta-object system, as forms read them.
    QCOMPARE(engine.property("isDesktop").toBool(), true);
    // Reading an undeclared property gives an invalid variant, which converts to 0, so this also
    // fails if the property is dropped.
    QCOMPARE(engine.property("startYear").toInt(), QDate::currentDate().year() + 10);
    QCOMPARE(engine.property("vmDeviceName").toString(), QStringLiteral("Velmora"));
}

void TestAppEngine::diskSpace()
{
    Engine engine;
    const QStorageInfo volume(dataDirPath());
    QVERIFY(volume.isValid() && volume.isReady());
    QCOMPARE(engine.totalDiskSpace(), volume.bytesTotal());
    // Free space is only bounded, not compared with the volume's own figure, because other
    // programs may change it between two reads.
    QVERIFY(engine.freeDiskSpace() > 0);
    QVERIFY(engine.freeDiskSpace() <= engine.totalDiskSpace());
    QCOMPARE(engine.isNoFreeDiskSpace(), engine.freeDiskSpace() <= 104857599);
}

void TestAppEngine::lowDiskSpaceLimit_data()
{
    QTest::addColumn<qint64>("freeBytes");
    QTest::addColumn<bool>("low");
    QTest::newRow("nothing") << qint64(0) << true;
    QTest::newRow("one byte under 100 MiB") << qint64(104857599) << true;
    // The limit is 100 * 1024 * 1024 = 104857600 bytes. That value is the first that is not low,
    // and 104857599 is the last that is.
    QTest::newRow("exactly 100 MiB") << qint64(104857600) << false;
    QTest::newRow("one byte") << qint64(1) << true;
    // Starting from a qint64 keeps the whole product in 64 bits; 1024 to the fourth power would
    // overflow an int.
    QTest::newRow("a terabyte") << qint64(1) * 1024 * 1024 * 1024 * 1024 << false;
}

void TestAppEngine::lowDiskSpaceLimit()
{
    QFETCH(qint64, freeBytes);
    QFETCH(bool, low);
    QCOMPARE(AppEngine::isLowDiskSpace(freeBytes), low);
}

void TestAppEngine::dateHelpers()
{
    Engine engine;
    const int year = QDate::currentDate().year();

    const QStringList years = engine.getYearList(false);
    // Years run downwards with both ends included: 10 ahead, the current one and 100 back make
    // 111. In 2024 that would be 2034 to 1924.
    QCOMPARE(years.size(), 111);
    QCOMPARE(years.first(), QString::number(year + 10));
    QCOMPARE(years.last(), QString::number(year - 100));
    const QStringList yearsWithPlaceholder = engine.getYearList(true);
    QCOMPARE(yearsWithPlaceholder.size(), 112);
    QCOMPARE(yearsWithPlaceholder.first(), QStringLiteral("YYYY"));

    const QStringList days = engine.getDaysList(true);
    // With the placeholder at index 0, a day's index equals its number. The list always has 31
    // days; daysInMonth() gives the real length of a month.
    QCOMPARE(days.size(), 32);
    QCOMPARE(days.at(0), QStringLiteral("DD"));
    QCOMPARE(days.at(1), QStringLiteral("01"));
    QCOMPARE(days.last(), QStringLiteral("31"));
    QCOMPARE(engine.getDaysList(false).size(), 31);

    const QStringList months = engine.getMonthList(true);
    QCOMPARE(months.size(), 13);
    QCOMPARE(months.at(0), QStringLiteral("MM"));
    // The placeholder shifts the list by one, so index 1 holds month 0 of the zero-based
    // monthName().
    QCOMPARE(months.at(1), monthName(0));
    QCOMPARE(months.last(), monthName(11));
    QCOMPARE(engine.getMonthShortName(0), monthName(0));
    // Valid months here are 0 to 11, and values on either side give an empty string.
    QCOMPARE(engine.getMonthShortName(12), QString());
    QCOMPARE(engine.getMonthShortName(-1), QString());

    // Weeks follow ISO 8601: 3 January 2021 is a Sunday and still belongs to week 53 of 2020,
    // while the Monday after it opens week 1. An invalid date gives 0.
    QCOMPARE(engine.getWeekNumber(QDate(2021, 1, 3)), 53);
    QCOMPARE(engine.getWeekNumber(QDate(2021, 1, 4)), 1);
    QCOMPARE(engine.getWeekNumber(QDate()), 0);
    QCOMPARE(engine.daysInMonth(2024, 2), 29);
    QCOMPARE(engine.daysInMonth(2023, 2), 28);
    QCOMPARE(engine.daysInMonth(2023, 12), 31);

    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const qint64 stamp = engine.currentTimeStamp();
    // Clock readings before and after the call bracket the result, so a second ticking over does
    // no harm. Both pass through the same 32-bit conversion to stay comparable with it.
    QVERIFY(stamp >= qint64(int(quint32(before))));
    QVERIFY(stamp <= qint64(int(quint32(QDateTime::currentSecsSinceEpoch()))));

    // Forms call them through the meta-object system.
    QStringList invoked;
    // The call is resolved by name and argument types at run time and returns false if no
    // invokable method matches.
    QVERIFY(QMetaObject::invokeMethod(&engine, "getDaysList", Q_RETURN_ARG(QStringList, invoked),
                                      Q_ARG(bool, false)));
    QCOMPARE(invoked.size(), 31);
}

void TestAppEngine::capitalize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("all capitals") << QStringLiteral("MEDITATION") << QStringLiteral("Meditation");
    // Only the first letter of the whole text is raised; the second word stays in lower case.
    QTest::newRow("mixed") << QStringLiteral("sTRESS tEST") << QStringLiteral("Stress test");
    QTest::newRow("one letter") << QStringLiteral("a") << QStringLiteral("A");
    QTest::newRow("non-latin") << QStringLiteral("ÉNERGIE") << QStringLiteral("Énergie");
}

void TestAppEngine::capitalize()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    Engine engine;
    QCOMPARE(engine.capitalize(text), expected);
}

void TestAppEngine::largeIconsPersist()
{
    {
        Engine engine;
        QVERIFY(!engine.largeIcons());
        QCOMPARE(engine.toolbarIconSize(), QSize(16, 16));
        QSignalSpy changed(&engine, &AppEngineWidgets::largeIconsChanged);
        engine.setLargeIcons(true);
        engine.setLargeIcons(true);
        // The second call sets the value already in place, so it must not emit the signal again.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(engine.toolbarIconSize(), QSize(24, 24));
    }
    QCOMPARE(QSettings(configFilePath(), QSettings::IniFormat).value("theme/largeicons").toBool(),
             true);

    Engine again;
    QVERIFY(again.largeIcons());
    QCOMPARE(again.toolbarIconSize(), QSize(24, 24));
}

void TestAppEngine::registersExperimentIcons()
{
    {
        Engine engine;
        IconSource *icons = IconSource::instance();
        QCOMPARE(icons->path(ExperimentTypes::ENVIRONMENT_SCAN),
                 QStringLiteral(":/images/icons/environment.svg"));
        QCOMPARE(icons->path(ExperimentTypes::FULL_SCAN),
                 QStringLiteral(":/images/icons/aura.svg"));
        QCOMPARE(icons->path(ExperimentTypes::CALIBRATION_SCAN),
                 QStringLiteral(":/images/icons/calibration.svg"));
        QCOMPARE(icons->path(ExperimentTypes::STRESSTEST_SCAN),
                 QStringLiteral(":/images/icons/fingers.svg"));
        QCOMPARE(icons->path(ExperimentTypes::BA_SCAN),
                 QStringLiteral(":/images/icons/aura_double.svg"));
        QCOMPARE(icons->path(ExperimentTypes::MEDITATION_SCAN),
                 QStringLiteral(":/images/icons/meditation.svg"));
        QCOMPARE(icons->path(ExperimentTypes::ONEFINGER_SCAN),
                 QStringLiteral(":/images/icons/one_finger.svg"));
        // Types without a registered icon give an empty path, not an error.
        QCOMPARE(icons->path(ExperimentTypes::QUILLET_SCAN), QString());
        QCOMPARE(icons->path(ExperimentTypes::UNKNOWN_SCAN), QString());
        for (auto type : {ExperimentTypes::ENVIRONMENT_SCAN, ExperimentTypes::FULL_SCAN,
                          ExperimentTypes::CALIBRATION_SCAN, ExperimentTypes::STRESSTEST_SCAN,
                          ExperimentTypes::BA_SCAN, ExperimentTypes::MEDITATION_SCAN,
                          ExperimentTypes::ONEFINGER_SCAN}) {
            // A correct path does not prove that the resource is built in and can be drawn, so
            // each icon is also rendered. The path is the failure message and shows which type
            // broke.
            QVERIFY2(!icons->icon(type).pixmap(16, 16).isNull(), qPrintable(icons->path(type)));
        }
    }
    // The engine released the icons with it.
    QCOMPARE(IconSource::instance()->path(ExperimentTypes::FULL_SCAN), QString());
}

void TestAppEngine::themeSettingsReachTheStore()
{
    {
        Engine engine;
        QVERIFY(ThemeManager::instance()->isAuto());
        ThemeManager::instance()->setAuto(false);
        ThemeManager::instance()->setDark(true);
    }
    // Written by the widget layer before the settings store went away.
    QSettings stored(configFilePath(), QSettings::IniFormat);
    QCOMPARE(stored.value("theme/auto").toBool(), false);
    QCOMPARE(stored.value("theme/dark").toBool(), true);
    // This test never touches the icon size, so the key shows that shutdown also stores unchanged
    // theme settings.
    QVERIFY(stored.contains("theme/largeicons"));

    Engine again;
    QVERIFY(!ThemeManager::instance()->isAuto());
    QVERIFY(ThemeManager::instance()->isDark());
}

void TestAppEngine::debugOptionInstallsStyleEditor()
{
    // The first entry stands for the program name, so the option comes second.
    Engine engine({QStringLiteral("Velmora-Ostrela"), QStringLiteral("-d")});
    QVERIFY(engine.isDebug());
    QVERIFY(engine.property("isDebug").toBool());

    QLineEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // The key goes to an ordinary line edit that knows nothing of the editor, so the form can open
    // only if the key is caught on its way there. One click must open exactly one.
    QTest::keyClick(&edit, Qt::Key_F5);
    QCOMPARE(styleEditors().size(), 1);
}

void TestAppEngine::withoutDebugOptionF5IsAnOrdinaryKey()
{
    // A plain file name in the option's place must not switch debugging on.
    Engine engine({QStringLiteral("Velmora-Ostrela"), QStringLiteral("some file.vdf")});
    QVERIFY(!engine.isDebug());
    QVERIFY(qApp->findChildren<StyleDebug *>().isEmpty());

    QLineEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QTest::keyClick(&edit, Qt::Key_F5);
    QVERIFY(styleEditors().isEmpty());
}

// The test class is declared in a .cpp file, so its generated moc code has to be included here,
// after the class.
VELMORA_TEST_MAIN(TestAppEngine)
#include "tst_appengine.moc"
