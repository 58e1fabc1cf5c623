#pragma once

#include "app/systemtheme.h"

#include <QList>

// A desktop whose light or dark setting the test sets. install() makes every
// SystemTheme that the program creates from then on a FakeSystemTheme; all of
// them follow one shared desktop state.
class FakeSystemTheme : public SystemTheme
{
    Q_OBJECT

public:
    explicit FakeSystemTheme(QObject *parent = nullptr);
    ~FakeSystemTheme() override;

    bool isSupported() const override;
    bool prefersDark() const override;

    // Puts the fake in place of the platform's implementation, with the
    // desktop's state for the fakes created from then on.
    static void install(bool supported = true, bool dark = false);
    // Restores the platform's implementation.
    static void uninstall();

    // Changes the desktop's setting and announces it to every live fake, as
    // the desktop does (also when the value stays the same).
    static void setDesktopDark(bool dark);
    // Changes whether the desktop has the setting (for fakes created later).
    static void setDesktopSupported(bool supported);

    static int liveCount();
};
