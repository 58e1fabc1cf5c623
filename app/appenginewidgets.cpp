/*
 * Builds the single widget-layer engine on demand and adds the theme, the window icon and the
 * icons of the experiment types to the services the base class starts. The base constructor runs
 * first, so settings and the debug flag are ready when this layer reads them. The icon-size choice
 * is read at start, kept in memory and stored again at teardown.
 */
#include "app/appenginewidgets.h"

#include "app/appconfig.h"
#include "app/hoverkeeper.h"
#include "app/iconsource.h"
#include "app/thememanager.h"
#include "document/experimenttypes.h"
#include "widgets/styledebug.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>

AppEngineWidgets *AppEngineWidgets::s_instance = nullptr;

AppEngineWidgets *AppEngineWidgets::instance()
{
    // A call from inside the constructor would still find null here and start building a second
    // engine.
    if (!s_instance) {
        // The pointer is set only once the constructor has returned.
        auto *engine = new AppEngineWidgets(QCoreApplication::arguments());
        s_instance = engine;
    }
    return s_instance;
}

void AppEngineWidgets::release()
{
    delete s_instance;
    // Cleared so that a later instance() builds a new engine instead of returning a dangling
    // pointer.
    s_instance = nullptr;
}

AppEngineWidgets::AppEngineWidgets(const QStringList &arguments)
    : AppEngine(arguments)
{
    m_largeIcons = false;

    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    HoverKeeper::install();
    // The program's icon for every window that has none of its own.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/icons/program.svg")));

    IconSource::setIcon(ExperimentTypes::ENVIRONMENT_SCAN,
                        QStringLiteral(":/images/icons/environment.svg"));
    IconSource::setIcon(ExperimentTypes::FULL_SCAN, QStringLiteral(":/images/icons/aura.svg"));
    IconSource::setIcon(ExperimentTypes::STRESSTEST_SCAN,
                        QStringLiteral(":/images/icons/fingers.svg"));
    IconSource::setIcon(ExperimentTypes::BA_SCAN, QStringLiteral(":/images/icons/aura_double.svg"));
    IconSource::setIcon(ExperimentTypes::MEDITATION_SCAN,
                        QStringLiteral(":/images/icons/meditation.svg"));
    IconSource::setIcon(ExperimentTypes::ONEFINGER_SCAN,
                        QStringLiteral(":/images/icons/one_finger.svg"));
    IconSource::setIcon(ExperimentTypes::CALIBRATION_SCAN,
                        QStringLiteral(":/images/icons/calibration.svg"));

    if (isDebug())
        StyleDebug::install(QKeySequence(QStringLiteral("F5")));

    // Assigned directly rather than through setLargeIcons(), so start-up emits no signal.
    m_largeIcons = AppConfig::instance()->boolValue(QStringLiteral("theme/largeicons"), false);
}

AppEngineWidgets::~AppEngineWidgets()
{
    // This must happen here: the base destructor, which runs next, releases the settings store.
    AppConfig::instance()->setValue(QStringLiteral("theme/largeicons"), m_largeIcons);
    ThemeManager::release();
}

void AppEngineWidgets::setLargeIcons(bool on)
{
    // An unchanged value emits nothing, which also stops a two-way binding from looping.
    if (m_largeIcons == on)
        return;
    m_largeIcons = on;
    emit largeIconsChanged();
}

QSize AppEngineWidgets::toolbarIconSize() const
{
    return m_largeIcons ? QSize(24, 24) : QSize(16, 16);
}
