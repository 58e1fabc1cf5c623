#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>

class InstanceMessenger;
class QWidget;

// The application object of a program that serves its user as one running
// instance. The first process started with an id serves it; a later start
// hands its text (the joined command line) to the running one with
// sendMessage() and ends. The running instance receives such texts as
// messageReceived() while an event loop runs, and can bring its activation
// window to the front.
class SingleApplication : public QApplication
{
    Q_OBJECT

public:
    SingleApplication(const QString &id, int &argc, char **argv);
    ~SingleApplication() override;

    // Whether another process already served the id when this one started.
    bool isRunning() const;

    // Hands the text to the running instance; true when it acknowledged it
    // within timeout ms. False in the running instance itself.
    bool sendMessage(const QString &message, int timeout = 5000);

    QString id() const { return m_id; }

    // The window that activateWindow() brings to the front. With
    // activateOnMessage every received text also activates it.
    void setActivationWindow(QWidget *window, bool activateOnMessage = true);
    QWidget *activationWindow() const;

public slots:
    // Takes the activation window out of its minimised state, raises it and
    // gives it the focus.
    void activateWindow();

signals:
    void messageReceived(const QString &message);

private:
    QString m_id;
    InstanceMessenger *m_messenger = nullptr;
    bool m_running = false;
    QPointer<QWidget> m_window;
};
