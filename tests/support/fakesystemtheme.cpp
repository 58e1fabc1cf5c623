/*
 * Plays the desktop's light or dark setting from two flags that the fakes read at each call; a
 * fake is listed from construction to destruction, so that a change can be signalled to it.
 */
#include "tests/support/fakesystemtheme.h"

namespace {

bool desktopSupported = true;
bool desktopDark = false;
QList<FakeSystemTheme *> liveFakes;

} // namespace

FakeSystemTheme::FakeSystemTheme(QObject *parent)
    : SystemTheme(parent)
{
    liveFakes.append(this);
}

FakeSystemTheme::~FakeSystemTheme()
{
    liveFakes.removeAll(this);
}

bool FakeSystemTheme::isSupported() const
{
    return desktopSupported;
}

bool FakeSystemTheme::prefersDark() const
{
    // An unsupported desktop never reads as dark, whatever desktopDark holds.
    return desktopSupported && desktopDark;
}

void FakeSystemTheme::install(bool supported, bool dark)
{
    desktopSupported = supported;
    desktopDark = dark;
    SystemTheme::setFactory([](QObject *parent) { return new FakeSystemTheme(parent); });
}

void FakeSystemTheme::uninstall()
{
    SystemTheme::setFactory(SystemTheme::Factory());
}

void FakeSystemTheme::setDesktopDark(bool dark)
{
    // Stored before the signals go out, so a slot that asks prefersDark() sees the new value.
    desktopDark = dark;
    const QList<FakeSystemTheme *> fakes = liveFakes;
    for (FakeSystemTheme *fake : fakes)
        emit fake->settingChanged();
}

void FakeSystemTheme::setDesktopSupported(bool supported)
{
    desktopSupported = supported;
}

int FakeSystemTheme::liveCount()
{
    return liveFakes.size();
}
