/*
 * Shows progress in a Qt dialog by turning each report into a call on the dialog, by slot name,
 * mostly queued to its thread. init has to succeed before the other calls, as it creates the
 * dialog they use. run then blocks in the dialog's loop.
 */
#include "updateuidialog.h"

#include "progressdialog.h"

#include <QApplication>
#include <QThread>

#include <cstdlib>

namespace {

QString fromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

bool namesSomething(const char *variable)
{
    const char *value = std::getenv(variable);
    return value && *value;
}

// QApplication keeps references to these for its whole life, so they cannot be local to init.
int dialogArgc = 1;
char dialogProgramName[] = "Skerrow";
char *dialogArgv[] = {dialogProgramName, nullptr};

} // namespace

UpdateUIDialog::UpdateUIDialog(const std::string &caption)
    : m_caption(caption)
{}

UpdateUIDialog::~UpdateUIDialog()
{
    // Widgets must be destroyed while the application object still exists.
    m_dialog.reset();
    m_application.reset();
}

bool UpdateUIDialog::init()
{
    // An application object made elsewhere is used as it is, and m_application stays empty, so the
    // destructor leaves it alone.
    if (!QApplication::instance()) {
        // a variable that is set but empty names no display: Qt would end
        // the process when it cannot connect
        if (!namesSomething("DISPLAY") && !namesSomething("WAYLAND_DISPLAY")
            && !namesSomething("QT_QPA_PLATFORM"))
            return false;
        m_application = std::make_unique<QApplication>(dialogArgc, dialogArgv);
    }
    m_dialog = std::make_unique<ProgressDialog>();
    return true;
}

void UpdateUIDialog::run()
{
    UpdateUI::run();
    m_dialog->exec();
    m_running = false;
}

void UpdateUIDialog::finish()
{
    QMetaObject::invokeMethod(m_dialog.get(), "finish", Qt::QueuedConnection);
    UpdateUI::finish();
}

void UpdateUIDialog::setTotal(int n)
{
    UpdateUI::setTotal(n);
    QMetaObject::invokeMethod(m_dialog.get(), "setTotal", Qt::QueuedConnection, Q_ARG(int, n));
}

void UpdateUIDialog::step(int n)
{
    UpdateUI::step(n);
    // The base class adds up the steps; the dialog receives the resulting position, not the
    // increment.
    QMetaObject::invokeMethod(m_dialog.get(), "setPosition", Qt::QueuedConnection,
                              Q_ARG(int, m_position));
}

void UpdateUIDialog::setPhase(const std::string &text)
{
    QMetaObject::invokeMethod(m_dialog.get(), "setPhase", Qt::QueuedConnection,
                              Q_ARG(QString, fromUtf8(text)));
}

void UpdateUIDialog::addLine(const std::string &text)
{
    QMetaObject::invokeMethod(m_dialog.get(), "addLine", Qt::QueuedConnection,
                              Q_ARG(QString, fromUtf8(text)));
}

void UpdateUIDialog::replaceLastLine(const std::string &text)
{
    QMetaObject::invokeMethod(m_dialog.get(), "replaceLastLine", Qt::QueuedConnection,
                              Q_ARG(QString, fromUtf8(text)));
}

void UpdateUIDialog::error(const std::string &text)
{
    UpdateUI::error(text);
    addLine("[Error] " + text);
}

void UpdateUIDialog::message(const std::string &text)
{
    // A blocking queued call to the own thread would deadlock, so there the slot is called
    // directly. From another thread the caller waits until showMessage has returned.
    const bool here = QThread::currentThread() == m_dialog->thread();
    QMetaObject::invokeMethod(m_dialog.get(), "showMessage",
                              here ? Qt::DirectConnection : Qt::BlockingQueuedConnection,
                              Q_ARG(QString, fromUtf8(m_caption)), Q_ARG(QString, fromUtf8(text)));
}
