#pragma once

#include "app/systemtheme.h"

#include <QString>

class QDBusVariant;

// SystemTheme over the freedesktop settings portal: the value "color-scheme"
// of the namespace "org.freedesktop.appearance" (0 no preference, 1 dark,
// 2 light) read over the session bus, and its change signal.
class PortalSystemTheme : public SystemTheme
{
    Q_OBJECT

public:
    // Reads the setting once; without a session bus, a portal or the setting
    // the theme is unsupported.
    explicit PortalSystemTheme(QObject *parent = nullptr);
    ~PortalSystemTheme() override;

    bool isSupported() const override { return m_supported; }
    bool prefersDark() const override { return m_supported && m_scheme == PreferDark; }

    enum ColorScheme { NoPreference = 0, PreferDark = 1, PreferLight = 2 };

    // How long the first read may wait for the portal.
    static constexpr int ReadTimeout = 2000;

private slots:
    void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    bool m_supported = false;
    uint m_scheme = NoPreference;
};
