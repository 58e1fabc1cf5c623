#pragma once

#include "app/appengine.h"

#include <QSize>

// The application engine of the widget user interface: the engine plus the
// theme, the icons of the experiment types, the large tool-bar icon option
// and, in debug mode, the style-sheet debugger (F5).
class AppEngineWidgets : public AppEngine
{
    Q_OBJECT
    Q_PROPERTY(bool largeIcons READ largeIcons WRITE setLargeIcons NOTIFY largeIconsChanged)

public:
    // The engine, created on first use from the application's command line.
    static AppEngineWidgets *instance();
    // Deletes the engine, which releases the process-wide services; a second
    // call does nothing.
    static void release();

    ~AppEngineWidgets() override;

    bool largeIcons() const { return m_largeIcons; }
    void setLargeIcons(bool on);

    // 24 x 24 with large icons, else 16 x 16.
    QSize toolbarIconSize() const;

signals:
    void largeIconsChanged();

protected:
    explicit AppEngineWidgets(const QStringList &arguments);

private:
    bool m_largeIcons = false;

    static AppEngineWidgets *s_instance;
};
