#pragma once

#include <QObject>

class SystemTheme;

// Watches the desktop's light or dark setting (through the SystemTheme layer)
// and reports when it changes. Where the desktop has no such setting the
// system counts as light and nothing is ever reported.
class ThemeChangeDetector : public QObject
{
    Q_OBJECT

public:
    explicit ThemeChangeDetector(QObject *parent = nullptr);
    ~ThemeChangeDetector() override;

    bool isSupported() const { return m_supported; }
    // Whether the desktop currently asks for a dark look; false when unsupported.
    bool isSystemDark() const;

signals:
    // The desktop's setting changed to dark (true) or light (false).
    void changed(bool dark);

private:
    void settingChanged();

    SystemTheme *m_system = nullptr;
    bool m_supported = false;
    bool m_dark = false;
};
