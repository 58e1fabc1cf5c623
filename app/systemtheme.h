#pragma once

#include <QObject>

#include <functional>

// The desktop's wish for light or dark applications, as a small platform
// layer. The Linux implementation (systemtheme_portal.cpp) reads the colour
// scheme that the desktop publishes through its settings portal; where there
// is none, the desktop counts as light and never changes. Tests put a fake in
// its place with setFactory().
class SystemTheme : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<SystemTheme *(QObject *parent)>;

    explicit SystemTheme(QObject *parent = nullptr);
    ~SystemTheme() override;

    // Whether the desktop publishes the setting at all.
    virtual bool isSupported() const = 0;
    // Whether the desktop currently asks for a dark look (false when unsupported).
    virtual bool prefersDark() const = 0;

    // The platform's implementation, or what the factory makes when one is set.
    static SystemTheme *create(QObject *parent);
    // Replaces the platform's implementation; an empty factory restores it.
    static void setFactory(Factory factory);

signals:
    // The desktop announced a change of the setting (possibly to the same value).
    void settingChanged();
};
