/*
 * Puts a light or a dark theme on the whole application as palette and style sheet. init() has to
 * come first, as it sets the folder names from which applyTheme() builds its paths. Later
 * switches, by the user or by the detector's signal, go through applyTheme() too, which loads each
 * palette on first use and then keeps it. The user's choice goes to AppConfig through
 * storeChoice().
 */
#include "app/thememanager.h"

#include "app/appconfig.h"
#include "app/themechangedetector.h"
#include "app/themeproxystyle.h"

#include <QApplication>
#include <QFile>
#include <QMap>
#include <QPixmapCache>
#include <QSettings>

ThemeManager *ThemeManager::s_instance = nullptr;

namespace {

const char *const keyAuto = "theme/auto";
const char *const keyDark = "theme/dark";

// Palette role -> the key that palette files use for it, in role order.
const QMap<QPalette::ColorRole, QString> &roleNames()
{
    static const QMap<QPalette::ColorRole, QString> names{
            {QPalette::WindowText, QStringLiteral("WindowText")},
            {QPalette::Button, QStringLiteral("Button")},
            {QPalette::Light, QStringLiteral("Light")},
            {QPalette::Midlight, QStringLiteral("Midlight")},
            {QPalette::Dark, QStringLiteral("Dark")},
            {QPalette::Mid, QStringLiteral("Mid")},
            {QPalette::Text, QStringLiteral("Text")},
            {QPalette::BrightText, QStringLiteral("BrightText")},
            {QPalette::ButtonText, QStringLiteral("ButtonText")},
            {QPalette::Base, QStringLiteral("Base")},
            {QPalette::Window, QStringLiteral("Window")},
            {QPalette::Shadow, QStringLiteral("Shadow")},
            {QPalette::Highlight, QStringLiteral("Highlight")},
            {QPalette::HighlightedText, QStringLiteral("HighlightedText")},
            {QPalette::Link, QStringLiteral("Link")},
            {QPalette::LinkVisited, QStringLiteral("LinkVisited")},
            {QPalette::AlternateBase, QStringLiteral("AlternateBase")},
            {QPalette::ToolTipBase, QStringLiteral("ToolTipBase")},
            {QPalette::ToolTipText, QStringLiteral("ToolTipText")},
            {QPalette::PlaceholderText, QStringLiteral("PlaceholderText")},
    };
    return names;
}

// Lays one group of a palette file over the palette. A key that the group lacks leaves the brush
// as it is, which lets loadPalette() apply the groups in layers.
void applyGroup(QSettings &file, const QString &group, QPalette &palette,
                const QList<QPalette::ColorGroup> &colorGroups)
{
    file.beginGroup(group);
    const QMap<QPalette::ColorRole, QString> &names = roleNames();
    for (auto it = names.constBegin(); it != names.constEnd(); ++it) {
        if (!file.contains(it.value()))
            continue;
        const QColor color(file.value(it.value()).toString());
        for (QPalette::ColorGroup colorGroup : colorGroups)
            palette.setBrush(colorGroup, it.key(), QBrush(color));
    }
    file.endGroup();
}

} // namespace

ThemeManager::ThemeManager()
    : QObject(nullptr)
    , m_detector(new ThemeChangeDetector(this))
{
    connect(m_detector, &ThemeChangeDetector::changed, this, &ThemeManager::themeChanged);
}

ThemeManager::~ThemeManager()
{
    // This writes to AppConfig, so release() has to run while the configuration can still take
    // values.
    storeChoice();
}

void ThemeManager::storeChoice() const
{
    AppConfig *config = AppConfig::instance();
    config->setValue(QLatin1String(keyAuto), m_auto);
    config->setValue(QLatin1String(keyDark), m_dark);
}

ThemeManager *ThemeManager::instance()
{
    if (!s_instance)
        s_instance = new ThemeManager;
    return s_instance;
}

void ThemeManager::release()
{
    delete s_instance;
    // Cleared so that isDarkApplied() answers false afterwards and a second release() deletes
    // nothing.
    s_instance = nullptr;
}

bool ThemeManager::isDarkApplied()
{
    // Looks at the pointer instead of calling instance(), so that a style drawing icons does not
    // create a manager.
    return s_instance && s_instance->m_dark;
}

QString ThemeManager::paletteRoleKey(QPalette::ColorRole role)
{
    return roleNames().value(role);
}

void ThemeManager::init(const QString &root, const QString &lightName, const QString &darkName)
{
    m_root = root;
    m_lightName = lightName;
    m_darkName = darkName;

    // Set before the theme, because loadPalette() starts from the application's palette, in which
    // the style has a part.
    QApplication::setStyle(new ThemeProxyStyle(QStringLiteral("Fusion")));

    m_auto = AppConfig::instance()->boolValue(QLatin1String(keyAuto), true);
    if (m_auto)
        applyTheme(m_detector->isSystemDark());
    else
        applyTheme(AppConfig::instance()->boolValue(QLatin1String(keyDark), false));
}

void ThemeManager::setAuto(bool on)
{
    if (m_auto == on)
        return;
    m_auto = on;
    if (on)
        applyTheme(m_detector->isSystemDark());
    storeChoice();
}

void ThemeManager::setDark(bool dark)
{
    applyTheme(dark);
    storeChoice();
}

void ThemeManager::themeChanged(bool dark)
{
    if (!m_auto || dark == m_dark)
        return;
    applyTheme(dark);
    emit changed(dark);
}

void ThemeManager::applyTheme(bool dark)
{
    // Set first, since ThemeProxyStyle asks isDarkApplied() when it makes icons for the new look.
    m_dark = dark;
    const QString &name = dark ? m_darkName : m_lightName;
    QPalette &palette = dark ? m_darkPalette : m_lightPalette;
    bool &loaded = dark ? m_darkLoaded : m_lightLoaded;
    if (!loaded) {
        loadPalette(palette, name);
        loaded = true;
    }
    QApplication::setPalette(palette);
    // Icon variants coloured for the other theme may still be cached and would be drawn again.
    QPixmapCache::clear();

    QFile sheet(m_root + QLatin1Char('/') + name + QStringLiteral("/style.css"));
    // Without a readable sheet the one set before stays in force.
    if (sheet.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

void ThemeManager::loadPalette(QPalette &palette, const QString &name)
{
    // Roles that the file does not name keep the colours in use when the theme is first loaded.
    const QPalette current = QApplication::palette();
    palette = QPalette();
    const QList<QPalette::ColorGroup> groups{QPalette::Active, QPalette::Disabled,
                                             QPalette::Inactive};
    // setBrush() marks each role as set explicitly, so that the application does not fill it in
    // from a default. NoRole lies among the role numbers but is no colour.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colorRole = QPalette::ColorRole(role);
        if (colorRole == QPalette::NoRole)
            continue;
        for (QPalette::ColorGroup group : groups)
            palette.setBrush(group, colorRole, current.brush(group, colorRole));
    }

    QSettings file(m_root + QLatin1Char('/') + name + QStringLiteral("/palette.ini"),
                   QSettings::IniFormat);
    // The widest group goes first: with Text in both "all" and "disabled", disabled widgets get
    // the second colour and the other two states the first.
    applyGroup(file, QStringLiteral("all"), palette, groups);
    applyGroup(file, QStringLiteral("active"), palette, {QPalette::Active});
    applyGroup(file, QStringLiteral("inactive"), palette, {QPalette::Inactive});
    applyGroup(file, QStringLiteral("disabled"), palette, {QPalette::Disabled});
}
