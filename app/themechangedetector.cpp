/*
 * Turns the desktop's setting signal into changed(), comparing each announced value with the last
 * one seen, m_dark.
 */
#include "app/themechangedetector.h"

#include "app/systemtheme.h"

ThemeChangeDetector::ThemeChangeDetector(QObject *parent)
    : QObject(parent)
    , m_system(SystemTheme::create(this))
{
    m_supported = m_system->isSupported();
    if (m_supported) {
        // Needs m_supported set already, or isSystemDark() would answer false; the first signal is
        // compared with this value.
        m_dark = isSystemDark();
        connect(m_system, &SystemTheme::settingChanged, this, &ThemeChangeDetector::settingChanged);
    }
}

ThemeChangeDetector::~ThemeChangeDetector() = default;

bool ThemeChangeDetector::isSystemDark() const
{
    if (!m_supported)
        return false;
    return m_system->prefersDark();
}

void ThemeChangeDetector::settingChanged()
{
    // A desktop may announce the same value several times; only a change counts.
    const bool dark = isSystemDark();
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit changed(dark);
}
