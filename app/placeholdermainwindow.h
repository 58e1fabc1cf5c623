#pragma once

#include <QMainWindow>
#include <QString>

class QListWidget;
class QAction;

// Stands in for the main window until the application shell brings the real
// one: it lists the texts that later starts of the program hand over, logs
// out (ends the event loop with 1000) and quits (0).
class PlaceholderMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The event loop's result that sends the session back to the sign-in.
    static constexpr int LogoutExitCode = 1000;

    explicit PlaceholderMainWindow(QWidget *parent = nullptr);
    ~PlaceholderMainWindow() override;

public slots:
    // Takes a joined command line apart (at "##########", empty parts
    // dropped), lists it and asks to be shown with needToShow().
    void handleMessage(const QString &message);

signals:
    void needToShow();

private:
    void retranslate();

    QListWidget *m_messages = nullptr;
    QAction *m_logout = nullptr;
    QAction *m_quit = nullptr;
};
