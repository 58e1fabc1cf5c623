/*
 * Shows received command lines in a list and turns its two actions into exit codes of the event
 * loop. The caller of exec() tells logging out from quitting by that code alone.
 */
#include "app/placeholdermainwindow.h"

#include "app/productinfo.h"

#include <QAction>
#include <QCoreApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {
// Must equal the separator that main() joins the arguments with.
const QString separator = QStringLiteral("##########");
}

PlaceholderMainWindow::PlaceholderMainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_messages(new QListWidget(this))
    , m_logout(new QAction(this))
    , m_quit(new QAction(this))
{
    setObjectName(QStringLiteral("PlaceholderMainWindow"));
    setCentralWidget(m_messages);

    connect(m_logout, &QAction::triggered, this, [] { QCoreApplication::exit(LogoutExitCode); });
    connect(m_quit, &QAction::triggered, this, [] { QCoreApplication::exit(0); });

    QToolBar *toolBar = addToolBar(QStringLiteral("main"));
    toolBar->setObjectName(QStringLiteral("mainToolBar"));
    toolBar->addAction(m_logout);
    toolBar->addAction(m_quit);

    retranslate();
    resize(640, 420);
}

PlaceholderMainWindow::~PlaceholderMainWindow() = default;

void PlaceholderMainWindow::handleMessage(const QString &message)
{
    // With "a", the separator twice and "b", the empty middle part is dropped and the row reads "a
    // |  b".
    const QStringList parts = message.split(separator, Qt::SkipEmptyParts);
    if (!parts.isEmpty())
        m_messages->addItem(parts.join(QStringLiteral("  |  ")));
    // Emitted for an empty message too, so a start without arguments still asks for the window.
    emit needToShow();
}

void PlaceholderMainWindow::retranslate()
{
    setWindowTitle(ProductInfo::name());
    m_logout->setText(tr("Log out"));
    m_quit->setText(tr("Quit"));
}
