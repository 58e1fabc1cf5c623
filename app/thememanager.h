#pragma once

#include <QObject>
#include <QPalette>
#include <QString>

class ThemeChangeDetector;

// Applies the light or the dark look to the whole application: the palette of
// the theme's "palette.ini", its "style.css" and the Fusion style wrapped in
// ThemeProxyStyle. The choice is either the user's or follows the desktop's
// setting ("theme/auto"); both flags are stored as the user makes the choice
// (setAuto, setDark), so that a program that does not end cleanly keeps it,
// and again when the manager is released.
class ThemeManager : public QObject
{
    Q_OBJECT

public:
    static ThemeManager *instance();
    // Stores "theme/auto" and "theme/dark" and deletes the manager.
    static void release();

    // Sets up the style and applies the saved or the desktop's theme. The
    // themes are the folders lightName and darkName in root.
    void init(const QString &root, const QString &lightName, const QString &darkName);

    bool isAuto() const { return m_auto; }
    bool isDark() const { return m_dark; }

    // Follow the desktop or not; switching on applies the desktop's theme.
    void setAuto(bool on);
    // Applies the dark or the light theme; the auto flag stays as it is.
    void setDark(bool dark);

    // Whether a manager exists and has the dark theme applied.
    static bool isDarkApplied();

    // The key under which palette files name a role; empty for roles they
    // do not name.
    static QString paletteRoleKey(QPalette::ColorRole role);

public slots:
    // The desktop's setting changed: applied (and announced with changed())
    // only while following the desktop and when it differs from the theme shown.
    void themeChanged(bool dark);

signals:
    // Emitted after a switch that the desktop's setting caused.
    void changed(bool dark);

private:
    ThemeManager();
    ~ThemeManager() override;

    void applyTheme(bool dark);
    void storeChoice() const;
    void loadPalette(QPalette &palette, const QString &name);

    ThemeChangeDetector *m_detector = nullptr;
    QString m_root;
    QString m_lightName;
    QString m_darkName;
    bool m_auto = true;
    bool m_dark = false;
    bool m_lightLoaded = false;
    QPalette m_lightPalette;
    bool m_darkLoaded = false;
    QPalette m_darkPalette;

    static ThemeManager *s_instance;
};
