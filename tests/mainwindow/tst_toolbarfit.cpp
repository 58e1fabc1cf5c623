#include "tests/support/testmain.h"

#include "app/appenginewidgets.h"
#include "app/debuglogger.h"
#include "app/languageitem.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/userdata.h"
#include "mainwindow/mainwindow.h"
#include "tests/localservice/localservicefixture.h"
#include "tests/support/fakesystemtheme.h"
#include "tests/support/xdisplay.h"
#include "ui_mainwindow.h"

#include <QProcess>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {

// The tool bar's buttons of visible actions, with their action's name.
QList<QPair<QString, QWidget *>> toolBarFitButtons(QToolBar *bar)
{
    QList<QPair<QString, QWidget *>> buttons;
    for (QAction *action : bar->actions()) {
        if (!action->isVisible() || action->isSeparator() || action->objectName().isEmpty())
            continue;
        buttons.append({action->objectName(), bar->widgetForAction(action)});
    }
    return buttons;
}

// How many pixels of the image differ clearly from its corner pixel.
int toolBarFitMarkedPixels(const QImage &image)
{
    const QColor background = image.pixelColor(0, 0);
    int marked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - background.red()) + qAbs(c.green() - background.green())
                        + qAbs(c.blue() - background.blue())
                > 120)
                ++marked;
        }
    }
    return marked;
}

} // namespace

// The main window after the sign-in opens wide enough for its whole tool bar
// where the screen allows; where it does not, the overflow button at the
// tool bar's end is there to see and to press.
class TestToolBarFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        FakeSystemTheme::install(false, false);
        AppEngineWidgets::instance();
        DebugLogger::instance()->init(QStringLiteral("logs"));
    }

    void init()
    {
        m_mounted = std::make_unique<LocalServiceFixture::Mounted>();
        QVERIFY(m_mounted->start());
        UserData *user = UserData::instance();
        user->setLogin(LocalServiceFixture::userLogin);
        user->loadFunctions(QJsonObject{{"functions", m_mounted->service().functions()}});
    }

    void cleanup()
    {
        m_mounted.reset();
        ContentSourceManager::destroyInstance();
        selectLanguage(QStringLiteral("en"));
    }

    void cleanupTestCase() { AppEngineWidgets::release(); }

    void openingSize_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("German") << "de";
        QTest::newRow("Arabic") << "ar";
    }

    // On the screen this process has: the offscreen one (800 pixels wide, less
    // than the window's least width) in the suite, a large one when the case
    // below runs it.
    void openingSize()
    {
        QFETCH(QString, language);
        QVERIFY(selectLanguage(language));
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

        QToolBar *bar = window.form()->toolBar;
        const QRect available = window.screen()->availableGeometry();
        const int wanted = bar->sizeHint().width();
        const bool fits = wanted <= available.width();
        if (qEnvironmentVariableIsSet("VELMORA_TOOLBAR_LARGE_SCREEN"))
            QVERIFY2(fits, qPrintable(QStringLiteral("the tool bar wants %1 pixels of %2")
                                              .arg(wanted)
                                              .arg(available.width())));
        auto *extension = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(extension);
        if (fits) {
            QVERIFY(window.width() >= wanted);
            QVERIFY(window.frameGeometry().width() <= available.width());
            QVERIFY(available.contains(window.frameGeometry()));
            for (const auto &button : toolBarFitButtons(bar)) {
                QVERIFY2(button.second && button.second->isVisible(), qPrintable(button.first));
                QVERIFY2(bar->rect().contains(button.second->geometry()), qPrintable(button.first));
            }
            QVERIFY(!extension->isVisible());
            return;
        }
        // the window has its least width; the actions that do not fit are
        // behind the overflow button, which stands inside the bar, wide
        // enough to hit, with its arrow drawn
        QVERIFY(extension->isVisible());
        QVERIFY(bar->rect().contains(extension->geometry()));
        QVERIFY2(extension->width() >= 20, qPrintable(QString::number(extension->width())));
        QVERIFY(extension->height() >= 20);
        QVERIFY(toolBarFitMarkedPixels(extension->grab().toImage()) >= 12);
        int hidden = 0;
        for (const auto &button : toolBarFitButtons(bar)) {
            if (!button.second || !button.second->isVisible())
                ++hidden;
            else
                QVERIFY2(!button.second->geometry().intersects(extension->geometry()),
                         qPrintable(button.first));
        }
        QVERIFY(hidden > 0);
    }

    void openingSizeOnALargeScreen_data() { openingSize_data(); }

    // The case above in a process of its own on an X display of 1920 x 1080.
    void openingSizeOnALargeScreen()
    {
        TestSupport::XDisplay x(QStringLiteral("1920x1080x24"));
        QVERIFY2(!x.display().isEmpty(), "Xvfb did not start");
        const QSet<qint64> buses = TestSupport::busProcesses(x.display());
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), x.display());
        env.insert(QStringLiteral("VELMORA_TOOLBAR_LARGE_SCREEN"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    TestSupport::childProcessArguments()
                            << QStringLiteral("openingSize:")
                                       + QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(child.waitForStarted(30000));
        QVERIFY(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        TestSupport::endNewBusProcesses(x.display(), buses);
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 output.constData());
        QVERIFY2(output.contains("PASS   : TestToolBarFit::openingSize("), output.constData());
    }

private:
    static bool selectLanguage(const QString &locale)
    {
        AppEngineWidgets *engine = AppEngineWidgets::instance();
        const QList<LanguageItem *> items = engine->languageItems();
        for (int i = 0; i < items.size(); ++i) {
            if (items.at(i)->locale() == locale) {
                engine->setCurrentLangIndex(i);
                return engine->currentLanguageLocale() == locale;
            }
        }
        return false;
    }

    std::unique_ptr<LocalServiceFixture::Mounted> m_mounted;
};

VELMORA_TEST_MAIN(TestToolBarFit)
#include "tst_toolbarfit.moc"
