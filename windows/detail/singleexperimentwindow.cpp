/*
 * Hosts an experiment viewer in a separate top-level window. showFile builds the window and lets
 * openFile load the file into m_viewer; the window is shown on success and deleted on failure. The
 * Save and Info actions pass through to the same viewer. The geometry is read in the constructor
 * and written in the destructor, so the window destroyed last decides where the next one opens.
 */
#include "windows/detail/singleexperimentwindow.h"
#include "app/bidihelpers.h"

#include "app/appconfig.h"
#include "app/unsavedwork.h"
#include "cloud/items/carditem.h"
#include "document/datafile.h"
#include "ui_singleexperimentwindow.h"
#include "windows/viewer/viewexpwidget.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QToolButton>

namespace {

const char singleExpGeometryKey[] = "sewin/geometry_se";

} // namespace

SingleExperimentWindow::SingleExperimentWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::SingleExperimentWindow)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);

    // Created without a parent; adding it to MainLayout below hands it to the window, which then
    // deletes it.
    m_viewer = new ViewExpWidget();
    if (auto *fullView = m_viewer->findChild<QToolButton *>(QStringLiteral("FullViewButton")))
        fullView->hide();
    ui->MainLayout->addWidget(m_viewer);

    // An absent or damaged value leaves the form's size.
    restoreGeometry(AppConfig::instance()
                            ->value(QLatin1String(singleExpGeometryKey), QVariant())
                            .toByteArray());
}

SingleExperimentWindow::~SingleExperimentWindow()
{
    // This also runs for a window that showFile deletes after a failed load, so its geometry is
    // stored too.
    AppConfig::instance()->setValue(QLatin1String(singleExpGeometryKey), saveGeometry());
    delete ui;
}

void SingleExperimentWindow::closeEvent(QCloseEvent *event)
{
    if (UnsavedWork::allMayGo(this))
        event->accept();
    else
        event->ignore();
}

bool SingleExperimentWindow::openFile(const QString &fileName)
{
    // A file without client data keeps the empty card's: no name, no
    // birthday.
    const bool shown
            = m_viewer->openExperiment(fileName, QSharedPointer<CardItem>::create(), -1, QString());
    if (shown)
        setWindowTitle(QFileInfo(fileName).fileName());
    return shown;
}

SingleExperimentWindow *SingleExperimentWindow::showFile(const QString &fileName)
{
    if (fileName.isEmpty())
        return nullptr;
    auto *window = new SingleExperimentWindow();
    if (!window->openFile(fileName)) {
        // Deleted directly, because Qt::WA_DeleteOnClose acts on a close and this window was never
        // shown.
        delete window;
        return nullptr;
    }
    window->show();
    return window;
}

void SingleExperimentWindow::on_actionSave_triggered()
{
    // The viewer reports a write that fails.
    m_viewer->on_actionExport_triggered();
}

void SingleExperimentWindow::on_actionInfo_triggered()
{
    // A false result ends here, before the file is written.
    if (!m_viewer->editProperties(true))
        return;
    if (m_viewer->save())
        return;
    // The edits stay in the document shown, so that Save can still put them
    // into another file.
    QMessageBox::warning(this, tr("Info"),
                         tr("The file %1 could not be written.")
                                 .arg(pathInText(m_viewer->dataFile()->fileName())));
}
