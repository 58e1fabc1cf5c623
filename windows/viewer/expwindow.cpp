/*
 * Holds the document pointer and the host for the viewer's windows and gives them common saving,
 * naming and tool bar handling. The methods that need a document test the pointer first, so a
 * window without one stays usable.
 */
#include "windows/viewer/expwindow.h"

#include "app/appenginewidgets.h"
#include "document/datafile.h"

#include <QApplication>
#include <QIcon>
#include <QLayout>
#include <QToolBar>
#include <QToolButton>

ExpWindow::ExpWindow(QWidget *parent, QWidget *host)
    : QWidget(parent)
    , m_host(host)
{}

bool ExpWindow::setDataFile(DataFile *document)
{
    m_dataFile = document;
    return true;
}

bool ExpWindow::save()
{
    if (!m_dataFile)
        return false;
    // Override cursors form a stack in Qt, so this call needs exactly one restore; there must be
    // no return between the two.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool saved = m_dataFile->saveFile();
    QApplication::restoreOverrideCursor();
    return saved;
}

QString ExpWindow::expData()
{
    return QString();
}

void ExpWindow::placeToolBar(QLayout *layout)
{
    QToolBar *bar = toolBar();
    if (!bar || !layout)
        return;
    bar->setIconSize(AppEngineWidgets::instance()->toolbarIconSize());
    layout->addWidget(bar);
    // Qt gives this object name to the button that appears when the bar is too narrow for its
    // actions. If it is not found, the default icon stays.
    if (auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")))
        more->setIcon(QIcon(QStringLiteral(":/images/icons/chevron-right.svg")));
}

QToolBar *ExpWindow::toolBar()
{
    return findChild<QToolBar *>(QStringLiteral("mainToolBar"), Qt::FindChildrenRecursively);
}

QString ExpWindow::defaultFileName(const QString &extension, const QString &suffix) const
{
    return m_dataFile ? m_dataFile->defaultSaveFileName(extension, suffix) : QString();
}
