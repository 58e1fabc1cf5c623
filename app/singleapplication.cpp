/*
 * Settles at construction whether this process serves the id or is a later start, and keeps the
 * answer in m_running, which sendMessage() can revise.
 */
#include "app/singleapplication.h"

#include "app/instancemessenger.h"

#include <QWidget>

SingleApplication::SingleApplication(const QString &id, int &argc, char **argv)
    : QApplication(argc, argv)
    , m_id(id)
    , m_messenger(new InstanceMessenger(id, this))
{
    // A failed listen() is taken to mean that another process serves the id.
    m_running = !m_messenger->listen();
    connect(m_messenger, &InstanceMessenger::messageReceived, this,
            &SingleApplication::messageReceived);
}

SingleApplication::~SingleApplication() = default;

bool SingleApplication::isRunning() const
{
    return m_running;
}

// After a failed hand-over this process tries to serve the id itself, so isRunning() can turn from
// true to false.
bool SingleApplication::sendMessage(const QString &message, int timeout)
{
    if (!m_running)
        return false;
    if (m_messenger->sendMessage(message, timeout))
        return true;
    // This process goes on as an instance of its own; when the other one has
    // ended meanwhile, this one serves the later starts.
    m_running = !m_messenger->listen();
    return false;
}

void SingleApplication::setActivationWindow(QWidget *window, bool activateOnMessage)
{
    m_window = window;
    // The unique connection keeps repeated calls from activating the window more than once per
    // message.
    if (activateOnMessage)
        connect(this, &SingleApplication::messageReceived, this, &SingleApplication::activateWindow,
                Qt::UniqueConnection);
    else
        disconnect(this, &SingleApplication::messageReceived, this,
                   &SingleApplication::activateWindow);
}

QWidget *SingleApplication::activationWindow() const
{
    return m_window;
}

void SingleApplication::activateWindow()
{
    // The QPointer turns null when the window is destroyed.
    if (!m_window)
        return;
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->raise();
    m_window->activateWindow();
}
