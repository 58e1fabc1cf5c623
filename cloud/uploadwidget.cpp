/*
 * Sends the listed documents one at a time and handles editing and deleting single rows. A click
 * on the button starts a run: startNextUpload() takes the first pending row, loads its file and
 * sends it, and readResponse() records the outcome and either schedules the next document or ends
 * the run. m_running spans the whole run, m_uploading only the time a request is out. The next
 * step is scheduled by a zero timer, so control returns to the event loop between documents.
 */
#include "cloud/uploadwidget.h"
#include "ui_uploadwidget.h"

#include "app/bidihelpers.h"
#include "app/debuglogger.h"
#include "app/windowhelpers.h"
#include "cloud/contentsource.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/items/uploadmodel.h"
#include "cloud/rpcworker.h"
#include "document/datafile.h"
#include "scan/editofflineexpdialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

UploadWidget::UploadWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::UploadWidget)
{
    // A queued connection can carry the enum argument of clickOnCellButton only if its type is
    // registered.
    qRegisterMetaType<UploadTableWidget::EditButtonKind>();
    ui->setupUi(this);
    m_source = ContentSourceManager::instance()->createSource(this);
    connect(m_source, &ContentSource::ready, this, &UploadWidget::readResponse);
    m_table = new UploadTableWidget(this);
    connect(m_table, &UploadTableWidget::clickOnCellButton, this, &UploadWidget::clickOnCell);
    ui->verticalLayout->addWidget(m_table);
    // The table must exist and be filled before stopUploading(), which reaches the model through
    // m_table and sizes the progress bar by its pending rows.
    m_table->reloadList();
    stopUploading();
}

UploadWidget::~UploadWidget()
{
    // Deleting the source also drops its connection to readResponse(), before the widgets that
    // slot uses are taken apart.
    delete m_source;
    delete ui;
}

UploadModel *UploadWidget::model() const
{
    return m_table->uploadModel();
}

int UploadWidget::uploadableCount() const
{
    return model()->uploadableCount();
}

bool UploadWidget::isAnyUploadsCanBe() const
{
    return model()->isAnyUploadsCanBe();
}

// Serves both as the reset before a run and as the clean-up after an error. It does not cancel a
// request already sent; readResponse() ignores replies that arrive while m_uploading is false.
void UploadWidget::stopUploading()
{
    m_uploading = false;
    m_running = false;
    // Errors are reset before the count below, so the bar's maximum is taken from the list as the
    // reset leaves it.
    model()->resetErrors();
    ui->progressBarTotal->setMaximum(model()->pendingCount());
    ui->progressBarTotal->setValue(0);
    ui->progressBarTotal->hide();
    ui->UploadButton->setEnabled(true);
}

// No connect() names this slot: setupUi() links it through the pattern on_<object>_<signal>, so
// renaming it or the button would silently cut the link.
void UploadWidget::on_UploadButton_clicked()
{
    // Must come first, because it clears m_running, enables the button and hides the bar, which
    // the next lines set the other way.
    stopUploading();
    m_running = true;
    ui->UploadButton->setEnabled(false);
    ui->progressBarTotal->show();
    QTimer::singleShot(0, this, &UploadWidget::startNextUpload);
}

void UploadWidget::startNextUpload()
{
    // A timer may fire after the run has ended or while a document is still out; such a call must
    // do nothing.
    if (!m_running || m_uploading)
        return;
    m_currentRow = model()->firstPendingRow();
    m_currentPath.clear();
    // No pending row is left, the regular end of a run. The flags and widgets are settled before
    // endUploading, so a listener sees the finished state. A run stopped by an error in
    // readResponse() does not emit it.
    if (m_currentRow < 0) {
        m_running = false;
        ui->progressBarTotal->hide();
        if (isAnyUploadsCanBe())
            ui->UploadButton->setEnabled(true);
        emit endUploading();
        return;
    }

    const QString path = model()->path(m_currentRow);
    // Counts the document as it goes out: with three pending rows the bar shows 1, 2, 3. One that
    // fails to load is counted as well.
    ui->progressBarTotal->setValue(ui->progressBarTotal->value() + 1);
    DataFile document;
    if (!document.load(path)) {
        // Marked as failed, so that the run does not pick it again at once.
        model()->setStatus(m_currentRow, UploadItem::ERROR_UPLOAD, loadErrorText(path));
        // The box runs its own event loop, so the row is marked beforehand and the next step is
        // scheduled only once the user has closed it.
        showWarning(loadErrorText(path));
        QTimer::singleShot(0, this, &UploadWidget::startNextUpload);
        return;
    }
    model()->setStatus(m_currentRow, UploadItem::UPLOADING, QString());
    m_currentPath = path;
    // Path and flag are set before the call, because readResponse() drops any reply it gets while
    // m_uploading is false.
    m_uploading = true;
    RPCWorker::uploadExperiment(m_source, document, -1);
}

// An empty message stands for success from here on. Success and code 5, which concerns this one
// document, let the run go on; any other failure, such as code 6 or a failed call, would likely
// meet the next document too and ends the run.
void UploadWidget::readResponse(const QJsonRpcMessage &response)
{
    if (!m_uploading)
        return;
    // The reply belongs to the document that was sent, wherever its row is now.
    const int row = model()->rowOfPath(m_currentPath);
    int code = 0;
    QString message;
    if (response.type() == QJsonRpcMessage::Response) {
        const QJsonValue result = response.result();
        code = result.isDouble() ? result.toInt() : 0;
        if (code != 0)
            message = refusalText(code);
    } else {
        DebugLogger::instance()->write(QStringLiteral("Err: %1 (%2)")
                                               .arg(response.errorMessage())
                                               .arg(response.errorCode()));
        message = RPCWorker::failedCallText(
                response, tr("Error connect to server. Please check internet connection."));
    }

    if (message.isEmpty() || code == 5) {
        if (message.isEmpty()) {
            model()->setStatus(row, UploadItem::UPLOADED, QString());
            // The file is removed only after the row is marked as uploaded; in the refused case
            // below it stays on the disk.
            if (!m_currentPath.isEmpty() && QFile::exists(m_currentPath))
                QFile::remove(m_currentPath);
        } else {
            model()->setStatus(row, UploadItem::ERROR_UPLOAD, message);
        }
        m_currentRow = -1;
        m_currentPath.clear();
        // Must be cleared before the timer fires, or startNextUpload() would return at once and
        // the run would stall.
        m_uploading = false;
        QTimer::singleShot(0, this, &UploadWidget::startNextUpload);
        return;
    }

    // The run ends here; the row does not stay in the uploading state, and
    // the bar, which counted the file when it went out, no longer does:
    // beside the error it shows only what was uploaded.
    model()->setStatus(row, UploadItem::ERROR_UPLOAD, message);
    ui->progressBarTotal->setValue(qMax(0, ui->progressBarTotal->value() - 1));
    m_currentPath.clear();
    m_uploading = false;
    m_running = false;
    // The bar remains visible behind the box; only the stopUploading() that follows resets and
    // hides it.
    showWarning(message);
    stopUploading();
}

void UploadWidget::clickOnCell(UploadTableWidget::EditButtonKind kind, int row)
{
    // Both flags are tested because m_uploading is false between two documents of a run. Deleting
    // a row then would shift the numbers that m_currentRow relies on.
    if (m_running || m_uploading)
        return;
    if (kind == UploadTableWidget::EditButton)
        editRow(row);
    else
        deleteRow(row);
}

void UploadWidget::editRow(int row)
{
    const QString path = model()->path(row);
    DataFile document;
    if (!document.load(path)) {
        showWarning(loadErrorText(path));
        return;
    }
    // The dialog is handed the address of the local document, so it is deleted on each path before
    // this function returns.
    auto *dialog = new EditOfflineExpDialog(this);
    if (!dialog->setDataFile(&document)) {
        // Pictures that could not be stored whole on this computer are not
        // edited, and nothing cut short is saved into the scan or uploaded.
        const bool notStored = dialog->picturesNotStored();
        // The reason was read from the dialog above, since it is gone by the time the message is
        // chosen.
        delete dialog;
        showWarning(notStored ? tr("The pictures of %1 could not be stored on this computer. "
                                   "Please free some disk space and try again.")
                                        .arg(pathInText(path))
                              : loadErrorText(path));
        return;
    }
    // A cancelled dialog leaves the file and the status of the row as they were.
    if (dialog->exec() == QDialog::Accepted) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool saved = dialog->save(&document);
        QApplication::restoreOverrideCursor();
        // A file that was not written keeps its status and the user is told.
        if (saved)
            model()->setStatus(row, UploadItem::NOT_UPLOADED, QString());
        else
            showWarning(tr("Error saving file %1").arg(pathInText(path)));
    }
    delete dialog;
}

void UploadWidget::deleteRow(int row)
{
    if (!askQuestion(this, tr("Question"), tr("Delete experiment?")))
        return;
    // Read before removeRow(), after which the same number means another row or none.
    const QString path = model()->path(row);
    if (!path.isEmpty() && QFile::exists(path))
        QFile::remove(path);
    model()->removeRow(row);
    if (!isAnyUploadsCanBe())
        ui->UploadButton->setEnabled(false);
    // Sent after the row is gone, so that a listener asking for the counts gets the new ones.
    emit uploadRemoved();
}

void UploadWidget::showWarning(const QString &text)
{
    QMessageBox::warning(this, tr("Warning"), text, QMessageBox::Ok);
}

QString UploadWidget::loadErrorText(const QString &path) const
{
    return tr("Error loading file %1").arg(pathInText(path));
}

// Unlisted codes fall back to a general text, so the result is never empty; readResponse() would
// take an empty message for success.
QString UploadWidget::refusalText(int code) const
{
    switch (code) {
    case 1:
        return tr("Invalid login or password. Please try again.");
    case 2:
        return tr("Incorrect password, please try again.");
    case 5:
        return tr("Experiment data was wrong and can not be calculated.");
    case 6:
        return tr("Access denied.");
    default:
        return tr("Please check internet connection.");
    }
}
