/*
 * Runs the theme manager against a simulated desktop setting and checks what reaches the
 * application: palette, style sheet, style, recoloured icons, stored settings and the changed
 * signal. Before every test the desktop is set to light and the settings file is removed; a helper
 * then makes a new manager, and the test reads the outcome back from the application or the
 * settings. Manager, settings object and application look are shared by the whole process, so the
 * first two are released between tests. Stored values and the desktop state have to be in place
 * before the manager is initialised, because its start theme is worked out from them.
 */
#include "app/appconfig.h"
#include "app/filehelpers.h"
#include "app/themechangedetector.h"
#include "app/thememanager.h"
#include "app/themeproxystyle.h"

#include "tests/support/fakesystemtheme.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmapCache>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStyleOption>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString themeRoot = QStringLiteral(":/theme");

// A manager set up as the engine does it, over a fresh settings file.
ThemeManager *freshManager()
{
    // Released first, so that init() works from the settings and the desktop state of this moment
    // and not on an instance that already has a theme applied.
    ThemeManager::release();
    ThemeManager *manager = ThemeManager::instance();
    manager->init(themeRoot, QStringLiteral("light"), QStringLiteral("dark"));
    return manager;
}

// One colour is enough to tell the themes apart: the window is #FFFFFF in the light palette and
// #1E1E1E in the dark one.
QColor windowColor()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Window);
}

// The square covers pixels 4 to 11 both ways, so (8, 8) lies inside it and (0, 0) in the
// transparent border; the icon tests rely on both.
QImage glyph(const QColor &color)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels; without this the border would not be reliably
    // transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(4, 4, 8, 8, color);
    return image;
}

// Needs a pixmap of at least 9 by 9 pixels; outside the image pixelColor() gives an invalid
// colour.
QColor centre(const QPixmap &pixmap)
{
    return pixmap.toImage().pixelColor(8, 8);
}

} // namespace

// Qt Test calls the private slots itself. init() and cleanup() run around each test, and around
// each row where a _data slot supplies rows, so no row sees the manager or the settings of the row
// before.
class TestThemeManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startTheme_data();
    void startTheme();
    void palettesFromFiles();
    void disabledGroupOverridesAll();
    void manualDarkWhileFollowingSystem();
    void sameSystemThemeEmitsNothing();
    void setAutoOnTwiceDoesNothing();
    void setAutoOnFollowsSystem();
    void settingsWrittenAsChosen();
    void styleSheetFollowsTheme();
    void styleSheetsParse_data();
    void styleSheetsParse();
    void missingThemeFolderKeepsCurrentLook();
    void detectorWithoutSystemSetting();
    void iconRecolouring_data();
    void iconRecolouring();
    void iconVariantsThroughQIcon();
    void roleKeys();
};

void TestThemeManager::initTestCase()
{
    AppConfig::instance()->load(configFilePath());
}

void TestThemeManager::init()
{
    // A desktop that has a dark setting, now at light. With false as first argument the detector
    // reports the setting as unsupported.
    FakeSystemTheme::install(true, false);
    // The settings object goes before its file, so that nothing it may still hold can get back
    // into the file loaded for the next test.
    AppConfig::release();
    QFile::remove(configFilePath());
    AppConfig::instance()->load(configFilePath());
}

// Done here and not at the end of the tests, because a failed check returns from its test at once
// while cleanup() still runs.
void TestThemeManager::cleanup()
{
    ThemeManager::release();
}

// An invalid QVariant stands for a key that is missing from the settings file.
void TestThemeManager::startTheme_data()
{
    QTest::addColumn<QVariant>("storedAuto");
    QTest::addColumn<QVariant>("storedDark");
    QTest::addColumn<bool>("systemDark");
    QTest::addColumn<bool>("expectAuto");
    QTest::addColumn<bool>("expectDark");

    QTest::newRow("nothing stored, system light")
            << QVariant() << QVariant() << false << true << false;
    QTest::newRow("nothing stored, system dark")
            << QVariant() << QVariant() << true << true << true;
    // The desktop is dark here, so the light result shows two things: with auto off the desktop is
    // not followed, and a missing dark value counts as false.
    QTest::newRow("auto off, dark absent")
            << QVariant(false) << QVariant() << true << false << false;
    QTest::newRow("auto off, dark stored")
            << QVariant(false) << QVariant(true) << false << false << true;
    // The stored value says dark and the desktop light; with auto on the desktop wins.
    QTest::newRow("auto on ignores stored dark")
            << QVariant(true) << QVariant(true) << false << true << false;
}

void TestThemeManager::startTheme()
{
    QFETCH(QVariant, storedAuto);
    QFETCH(QVariant, storedDark);
    QFETCH(bool, systemDark);
    QFETCH(bool, expectAuto);
    QFETCH(bool, expectDark);

    if (storedAuto.isValid())
        AppConfig::instance()->setValue(QStringLiteral("theme/auto"), storedAuto);
    if (storedDark.isValid())
        AppConfig::instance()->setValue(QStringLiteral("theme/dark"), storedDark);
    // Set before the manager exists, since this is about the theme chosen at start and not about a
    // later change.
    FakeSystemTheme::install(true, systemDark);

    ThemeManager *manager = freshManager();
    QCOMPARE(manager->isAuto(), expectAuto);
    QCOMPARE(manager->isDark(), expectDark);
    // Shows that the theme was applied to the application, not just noted in isDark().
    QCOMPARE(windowColor(), expectDark ? QColor("#1E1E1E") : QColor("#FFFFFF"));
    // Under the style sheet lies the program's own style.
    const QString sheet = qApp->styleSheet();
    // While a sheet is set, Qt wraps the application's style in an internal one and style()
    // returns that wrapper. Clearing the sheet uncovers the proxy style; the sheet is put back at
    // the end.
    qApp->setStyleSheet(QString());
    QCOMPARE(QApplication::style()->metaObject()->className(), "ThemeProxyStyle");
    auto *proxy = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(proxy);
    QCOMPARE(proxy->baseStyle()->objectName().toLower(), QStringLiteral("fusion"));
    qApp->setStyleSheet(sheet);
}

void TestThemeManager::palettesFromFiles()
{
    ThemeManager *manager = freshManager();
    const struct
    {
        QPalette::ColorRole role;
        const char *light;
        const char *dark;
    } rows[] = {
            {QPalette::Window, "#FFFFFF", "#1E1E1E"},
            {QPalette::WindowText, "#333333", "#EBEBEB"},
            {QPalette::Button, "#EFEFEF", "#1E1E1E"},
            {QPalette::ButtonText, "#000000", "#EBEBEB"},
            {QPalette::Base, "#FFFFFF", "#1E1E1E"},
            {QPalette::AlternateBase, "#F5F5F5", "#292929"},
            {QPalette::Text, "#333333", "#EBEBEB"},
            {QPalette::Highlight, "#428BCA", "#428BCA"},
            // The dark palette's selected text and placeholder are the
            // darker and lighter ones that can be read on their backgrounds.
            {QPalette::HighlightedText, "#FFFFFF", "#000000"},
            {QPalette::Link, "#428BCA", "#428BCA"},
            {QPalette::LinkVisited, "#E87D1D", "#E87D1D"},
            {QPalette::PlaceholderText, "#AAAAAA", "#878787"},
            {QPalette::Light, "#CCCCCC", "#404040"},
            {QPalette::Dark, "#CCCCCC", "#404040"},
    };
    // Light, dark and light again: the last pass finds a role that keeps its dark value after
    // switching back.
    for (bool dark : {false, true, false}) {
        manager->setDark(dark);
        const QPalette palette = QApplication::palette();
        for (const auto &row : rows) {
            const QColor expected(dark ? row.dark : row.light);
            // The disabled group is left out because it may differ: light Text is #333333 here but
            // #919191 when disabled.
            for (auto group : {QPalette::Active, QPalette::Inactive}) {
                QVERIFY2(palette.color(group, row.role) == expected,
                         qPrintable(ThemeManager::paletteRoleKey(row.role)));
            }
        }
    }
}

void TestThemeManager::disabledGroupOverridesAll()
{
    ThemeManager *manager = freshManager();
    manager->setDark(false);
    QPalette palette = QApplication::palette();
    QCOMPARE(palette.color(QPalette::Disabled, QPalette::Text), QColor("#919191"));
    QCOMPARE(palette.color(QPalette::Active, QPalette::Text), QColor("#333333"));
    QCOMPARE(palette.color(QPalette::Disabled, QPalette::Base), QColor("#F0F0F0"));
    // Window is the same white disabled as active, whereas Text and Base above have disabled
    // colours of their own.
    QCOMPARE(palette.color(QPalette::Disabled, QPalette::Window), QColor("#FFFFFF"));

    manager->setDark(true);
    // The palette is a copy and does not follow the switch, so it has to be fetched again.
    palette = QApplication::palette();
    QCOMPARE(palette.color(QPalette::Disabled, QPalette::WindowText), QColor("#727272"));
    QCOMPARE(palette.color(QPalette::Inactive, QPalette::WindowText), QColor("#EBEBEB"));
    QCOMPARE(palette.color(QPalette::Disabled, QPalette::Base), QColor("#434343"));
}

void TestThemeManager::manualDarkWhileFollowingSystem()
{
    ThemeManager *manager = freshManager();
    QSignalSpy changed(manager, &ThemeManager::changed);
    QVERIFY(manager->isAuto());
    QVERIFY(!manager->isDark());

    // A choice by hand changes the theme at once, but leaves auto on and emits nothing.
    manager->setDark(true);
    QVERIFY(manager->isDark());
    QVERIFY(manager->isAuto());
    QCOMPARE(changed.count(), 0);

    // The desktop now reports what is already applied, so there is nothing to change and no
    // signal.
    FakeSystemTheme::setDesktopDark(true);
    QVERIFY(manager->isDark());
    QCOMPARE(changed.count(), 0);

    // Now the desktop differs from the applied theme. As auto stayed on, it replaces the choice
    // made by hand, and the signal carries the new dark state, false.
    FakeSystemTheme::setDesktopDark(false);
    QVERIFY(!manager->isDark());
    QCOMPARE(windowColor(), QColor("#FFFFFF"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toBool(), false);
}

void TestThemeManager::sameSystemThemeEmitsNothing()
{
    ThemeManager *manager = freshManager();
    QSignalSpy changed(manager, &ThemeManager::changed);

    // The desktop repeats its current value.
    FakeSystemTheme::setDesktopDark(false);
    FakeSystemTheme::setDesktopDark(false);
    QCOMPARE(changed.count(), 0);

    FakeSystemTheme::setDesktopDark(true);
    // Two reports of dark count as one change; the second finds the dark theme in place.
    FakeSystemTheme::setDesktopDark(true);
    QCOMPARE(changed.count(), 1);
    QVERIFY(manager->isDark());
    QCOMPARE(windowColor(), QColor("#1E1E1E"));

    // While not following the desktop, its changes are not applied.
    manager->setAuto(false);
    FakeSystemTheme::setDesktopDark(false);
    QCOMPARE(changed.count(), 1);
    QVERIFY(manager->isDark());
}

void TestThemeManager::setAutoOnTwiceDoesNothing()
{
    // With nothing stored the manager starts with auto on, and setDark() does not turn it off, so
    // the setAuto(true) below is a repeat.
    ThemeManager *manager = freshManager();
    manager->setDark(true);
    manager->setAuto(true);
    // Already following: the applied theme stays although the desktop is light.
    QVERIFY(manager->isDark());
}

void TestThemeManager::setAutoOnFollowsSystem()
{
    // Stored before the manager is made, so that it starts without following the desktop.
    AppConfig::instance()->setValue(QStringLiteral("theme/auto"), false);
    ThemeManager *manager = freshManager();
    QVERIFY(!manager->isAuto());
    FakeSystemTheme::setDesktopDark(true);
    QVERIFY(!manager->isDark());

    QSignalSpy changed(manager, &ThemeManager::changed);
    // Turning auto on takes over the desktop's dark at once, without a signal.
    manager->setAuto(true);
    QVERIFY(manager->isDark());
    QCOMPARE(changed.count(), 0);

    // Turning it off again keeps the theme that is applied and does not go back to light.
    manager->setAuto(false);
    QVERIFY(manager->isDark());
}

void TestThemeManager::settingsWrittenAsChosen()
{
    ThemeManager *manager = freshManager();
    manager->setAuto(false);
    manager->setDark(true);
    // In the file while the program runs: a program killed now starts dark.
    const auto stored = [](const char *key) {
        // A new QSettings for each look, so the value does not come through AppConfig.
        return QSettings(configFilePath(), QSettings::IniFormat).value(QLatin1String(key));
    };
    // Retries while the event loop runs, so a write that comes a little later still passes. Auto
    // was set before dark and must be stored by then, hence the plain comparison after it.
    QTRY_COMPARE(stored("theme/dark").toBool(), true);
    QCOMPARE(stored("theme/auto").toBool(), false);
    manager->setAuto(true);
    QTRY_COMPARE(stored("theme/auto").toBool(), true);
    manager->setAuto(false);
    manager->setDark(false);
    ThemeManager::release();
    // The default given is true, the opposite of the expected value, so a missing key fails the
    // check too.
    QCOMPARE(AppConfig::instance()->boolValue(QStringLiteral("theme/auto"), true), false);
    QCOMPARE(AppConfig::instance()->boolValue(QStringLiteral("theme/dark"), true), false);
}

void TestThemeManager::styleSheetFollowsTheme()
{
    auto sheetOf = [](const QString &name) {
        QFile file(themeRoot + '/' + name + QStringLiteral("/style.css"));
        // A file that cannot be opened gives an empty string, which the checks below turn into a
        // failure.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    const QString lightSheet = sheetOf(QStringLiteral("light"));
    const QString darkSheet = sheetOf(QStringLiteral("dark"));
    QVERIFY(!lightSheet.isEmpty());
    QVERIFY(!darkSheet.isEmpty());
    QVERIFY(lightSheet != darkSheet);

    ThemeManager *manager = freshManager();
    QCOMPARE(qApp->styleSheet(), lightSheet);
    manager->setDark(true);
    QCOMPARE(qApp->styleSheet(), darkSheet);

    // The pixmap cache is emptied at each switch.
    QPixmapCache::insert(QStringLiteral("probe"), QPixmap(4, 4));
    manager->setDark(false);
    QPixmap found;
    QVERIFY(!QPixmapCache::find(QStringLiteral("probe"), &found));
    QCOMPARE(qApp->styleSheet(), lightSheet);
}

void TestThemeManager::styleSheetsParse_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestThemeManager::styleSheetsParse()
{
    QFETCH(bool, dark);
    // Static because a message handler is a plain function pointer: the lambda can capture
    // nothing. The list therefore outlives a row and is cleared for the next one.
    static QStringList problems;
    problems.clear();
    // Installed before the manager is made, so that complaints raised while a sheet is being set
    // are caught as well as those raised while drawing.
    const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &message) {
                if (message.contains(QLatin1String("style"), Qt::CaseInsensitive))
                    problems.append(message);
            });

    ThemeManager *manager = freshManager();
    manager->setDark(dark);

    // Widgets of the styled kinds, some with style classes, drawn once so
    // that every rule that applies to them is read.
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    // The class is set before the widget is first styled; Qt does not reapply a sheet by itself
    // when a property changes later. A null class leaves the widget plain.
    auto addWithClass = [layout](QWidget *widget, const char *styleClass) {
        if (styleClass)
            widget->setProperty("class", QString::fromLatin1(styleClass));
        layout->addWidget(widget);
    };
    addWithClass(new QPushButton(QStringLiteral("Primary")), "btn-primary btn_small");
    addWithClass(new QPushButton(QStringLiteral("Checked")), "btn-success");
    addWithClass(new QToolButton, "defbutton");
    addWithClass(new QLineEdit, "searchedit");
    addWithClass(new QLabel(QStringLiteral("Title")), "title text-danger");
    auto *combo = new QComboBox;
    combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
    addWithClass(combo, nullptr);
    auto *check = new QCheckBox(QStringLiteral("check"));
    check->setChecked(true);
    addWithClass(check, nullptr);
    addWithClass(new QRadioButton(QStringLiteral("radio")), nullptr);
    addWithClass(new QSpinBox, nullptr);
    addWithClass(new QProgressBar, nullptr);
    auto *tabs = new QTabWidget;
    tabs->addTab(new QWidget, QStringLiteral("one"));
    tabs->addTab(new QWidget, QStringLiteral("two"));
    addWithClass(tabs, nullptr);
    auto *tree = new QTreeWidget;
    auto *parent = new QTreeWidgetItem(tree, {QStringLiteral("parent")});
    new QTreeWidgetItem(parent, {QStringLiteral("child")});
    addWithClass(tree, nullptr);
    addWithClass(new QTableWidget(3, 3), nullptr);
    addWithClass(new QScrollBar(Qt::Horizontal), nullptr);
    auto *toolBar = new QToolBar;
    toolBar->setProperty("class", QStringLiteral("tabtoolbar"));
    toolBar->addAction(QStringLiteral("tab"))->setCheckable(true);
    addWithClass(toolBar, nullptr);
    page.resize(400, 900);
    // Draws the page and its children into a pixmap without showing a window.
    const QPixmap drawn = page.grab();

    // Put back before the checks, because a failing check leaves the function and the handler
    // would stay installed for later tests.
    qInstallMessageHandler(previous);
    QVERIFY(!drawn.isNull());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void TestThemeManager::missingThemeFolderKeepsCurrentLook()
{
    // A sheet made up for this test, so that a look left alone can be told from one that was
    // emptied or replaced.
    qApp->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    const QPalette before = QApplication::palette();
    ThemeManager::release();
    ThemeManager *manager = ThemeManager::instance();
    // The folder exists but has no light or dark folder in it.
    QTemporaryDir empty;
    manager->init(empty.path(), QStringLiteral("light"), QStringLiteral("dark"));
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QLabel { color: red; }"));
    QCOMPARE(QApplication::palette().color(QPalette::Window), before.color(QPalette::Window));
}

void TestThemeManager::detectorWithoutSystemSetting()
{
    // No setting to read, although the state behind it is dark; the detector must still answer not
    // dark.
    FakeSystemTheme::install(false, true);
    ThemeChangeDetector detector;
    QVERIFY(!detector.isSupported());
    QVERIFY(!detector.isSystemDark());
    QSignalSpy changed(&detector, &ThemeChangeDetector::changed);
    // Goes to light and back to dark, so there is a real change in each direction that must go
    // unreported.
    FakeSystemTheme::setDesktopDark(false);
    FakeSystemTheme::setDesktopDark(true);
    QCOMPARE(changed.count(), 0);

    // With auto on, the light theme is applied.
    ThemeManager *manager = freshManager();
    QVERIFY(manager->isAuto());
    QVERIFY(!manager->isDark());
}

// An invalid expected colour means that the icon must come out exactly as the base style makes it.
// The rows cover black glyphs, which turn grey or white depending on theme and mode, and coloured
// or disabled icons, which are left to the base style.
void TestThemeManager::iconRecolouring_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QColor>("input");
    QTest::addColumn<QColor>("expected");

    const QColor black(Qt::black);
    const QColor coloured(200, 40, 40);
    const QColor grey(0xA6, 0xA6, 0xA6);
    const QColor white(Qt::white);
    QTest::newRow("dark, normal glyph") << true << int(QIcon::Normal) << black << grey;
    QTest::newRow("dark, selected glyph") << true << int(QIcon::Selected) << black << white;
    QTest::newRow("dark, active glyph") << true << int(QIcon::Active) << black << white;
    QTest::newRow("dark, coloured icon") << true << int(QIcon::Selected) << coloured << QColor();
    QTest::newRow("dark, disabled glyph") << true << int(QIcon::Disabled) << black << QColor();
    QTest::newRow("light, selected glyph") << false << int(QIcon::Selected) << black << white;
    QTest::newRow("light, normal glyph") << false << int(QIcon::Normal) << black << QColor();
    QTest::newRow("light, coloured icon") << false << int(QIcon::Selected) << coloured << QColor();
}

void TestThemeManager::iconRecolouring()
{
    QFETCH(bool, dark);
    QFETCH(int, mode);
    QFETCH(QColor, input);
    QFETCH(QColor, expected);

    ThemeManager *manager = freshManager();
    manager->setDark(dark);

    const QPixmap source = QPixmap::fromImage(glyph(input));
    QStyleOption option;
    const QPixmap result
            = QApplication::style()->generatedIconPixmap(QIcon::Mode(mode), source, &option);

    // What the base style gives on its own, for the rows left to it.
    ThemeProxyStyle reference(QStringLiteral("Fusion"));
    // Asks the style beneath a second proxy, so the recolouring is bypassed, with the same option
    // so that the two images can be compared.
    const QPixmap plain
            = reference.baseStyle()->generatedIconPixmap(QIcon::Mode(mode), source, &option);

    if (expected.isValid()) {
        QCOMPARE(centre(result), expected);
        // The shape stays: transparent surroundings remain transparent.
        QCOMPARE(result.toImage().pixelColor(0, 0).alpha(), 0);
    } else {
        QCOMPARE(result.toImage(), plain.toImage());
    }
}

void TestThemeManager::iconVariantsThroughQIcon()
{
    ThemeManager *manager = freshManager();
    manager->setDark(true);
    // The icon holds a single normal pixmap. For the selected mode QIcon has to derive one through
    // the application's style, which is the way widgets get theirs.
    const QIcon icon(QPixmap::fromImage(glyph(Qt::black)));
    QCOMPARE(centre(icon.pixmap(16, 16, QIcon::Selected)), QColor(Qt::white));
    // The same icon object is used after the switch, so a variant made for the dark theme must not
    // turn up here.
    manager->setDark(false);
    QCOMPARE(centre(icon.pixmap(16, 16, QIcon::Normal)), QColor(Qt::black));
}

void TestThemeManager::roleKeys()
{
    QCOMPARE(ThemeManager::paletteRoleKey(QPalette::WindowText), QStringLiteral("WindowText"));
    QCOMPARE(ThemeManager::paletteRoleKey(QPalette::PlaceholderText),
             QStringLiteral("PlaceholderText"));
    QCOMPARE(ThemeManager::paletteRoleKey(QPalette::NoRole), QString());
    int named = 0;
    // NoRole lies within this range and has no key, so it adds nothing. The expected 20 has to
    // change together with the set of roles the manager can name.
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        named += ThemeManager::paletteRoleKey(QPalette::ColorRole(role)).isEmpty() ? 0 : 1;
    QCOMPARE(named, 20);
}

VELMORA_TEST_MAIN(TestThemeManager)
#include "tst_thememanager.moc"
