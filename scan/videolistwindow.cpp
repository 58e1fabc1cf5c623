/*
 * Ties a table view to a QFileSystemModel of the video folder and runs the commands on the rows
 * selected in it. The model reports rows that come or go, and updateInfo then counts the folder
 * again and ends in selectionChanged, which sets the three command buttons. That slot reads the
 * selection itself and ignores its arguments, so it can be called with empty ones. The folder path
 * is set once in the constructor and shared by the model and the totals.
 */
#include "scan/videolistwindow.h"
#include "app/bidihelpers.h"

#include "app/custommessageform.h"
#include "app/filehelpers.h"
#include "app/selectdirdialog.h"
#include "app/texthelpers.h"
#include "app/windowhelpers.h"
#include "scan/videoencoder.h"
#include "ui_videolistwindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMessageBox>
#include <QStorageInfo>
#include <QUrl>

#include <memory>

VideoListWindow::VideoListWindow(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::VideoListWindow)
{
    // setupUi also connects the on_object_signal slots by name, so renaming a widget or such a
    // slot breaks its connection without a compile error.
    ui->setupUi(this);
    m_folder = dataSubDirPath(QStringLiteral("video"));
    if (!m_folder.endsWith(QLatin1Char('/')))
        m_folder += QLatin1Char('/');

    m_model = new QFileSystemModel(this);
    m_model->setFilter(QDir::Files);
    // Column 3 of QFileSystemModel is the modification date, so descending order puts the newest
    // first; column 2, hidden below, is the type.
    m_model->sort(3, Qt::DescendingOrder);
    // The model reads the folder in the background: rows arrive after the constructor has ended,
    // and the totals have to follow them.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &VideoListWindow::updateInfo);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &VideoListWindow::updateInfo);

    QTableView *table = ui->FileListTableView;
    table->setModel(m_model);
    // setRootPath returns the folder's index; without it as root the view would start at the top
    // of the file system.
    table->setRootIndex(m_model->setRootPath(m_folder));
    QHeaderView *header = table->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->hideColumn(2);

    // The selection keeps its colour when the window loses the focus.
    QPalette palette = table->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    table->setPalette(palette);

    // setModel creates the selection model, so this must come after it; another setModel call
    // would lose the connection.
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &VideoListWindow::selectionChanged);

    // Created once and then only shown and hidden. resizeEvent uses it without a null check, so it
    // must exist before the window is first shown.
    m_waitMessage
            = new CustomMessageForm(CustomMessageForm::Progress,
                                    tr("Please wait while exporting frames"), QString(), table);
    updateInfo();
}

VideoListWindow::~VideoListWindow()
{
    delete ui;
}

void VideoListWindow::refresh()
{
    // Setting the same root path again does nothing, so the path is emptied first to force a new
    // read.
    m_model->setRootPath(QString());
    ui->FileListTableView->setRootIndex(m_model->setRootPath(m_folder));
}

QModelIndexList VideoListWindow::selectedRows() const
{
    // Gives one index per row, not one per cell, so a file is handled once.
    return ui->FileListTableView->selectionModel()->selectedRows();
}

void VideoListWindow::on_FileListTableView_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_model->fileInfo(index).absoluteFilePath()));
}

void VideoListWindow::on_ExportButton_clicked()
{
    const QString directory = SelectDirDialog::getDirectory(
            tr("Select a directory to save the video"), QString(), this);
    if (directory.isEmpty())
        return;
    const QString prefix = QDir(directory).absolutePath() + QDir::separator();
    QStringList failed;
    // One failed copy does not end the loop; the names are gathered for a single message.
    for (const QModelIndex &index : selectedRows()) {
        const QFileInfo info = m_model->fileInfo(index);
        // An existing file of that name is not overwritten; a copy that
        // cannot be whole leaves nothing.
        if (!copyFileSafely(info.absoluteFilePath(), prefix + info.fileName(), true))
            failed << info.fileName();
    }
    if (!failed.isEmpty())
        QMessageBox::warning(this, tr("Warning"),
                             tr("These videos could not be saved to %1:\n%2")
                                     .arg(pathInText(QDir(directory).absolutePath()),
                                          failed.join(QLatin1Char('\n'))),
                             QMessageBox::Ok);
}

void VideoListWindow::on_ExportFramesButton_clicked()
{
    const QString directory = SelectDirDialog::getDirectory(
            tr("Select a directory to save the video"), QString(), this);
    if (directory.isEmpty())
        return;
    QString output = QDir::toNativeSeparators(QDir(directory).absolutePath());
    if (!output.endsWith(QDir::separator()))
        output += QDir::separator();

    m_waitMessage->show();
    // Lets pending events run so that the message is painted before the extraction starts.
    waitProcessingEvents(500);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto extractor = std::make_unique<VideoFrameExtractor>();
    for (const QModelIndex &index : selectedRows()) {
        const QString path = m_model->fileInfo(index).absoluteFilePath();
        if (!extractor->extract(path, output))
            QMessageBox::critical(
                    this, tr("Error"),
                    tr("Error exporting frames for file \"%1\"").arg(pathInText(path)),
                    QMessageBox::Ok);
    }
    m_waitMessage->hide();
    extractor.reset();
    // Override cursors form a stack: this must match the one set above on every way out.
    QApplication::restoreOverrideCursor();
}

void VideoListWindow::on_DeleteButton_clicked()
{
    if (!askQuestion(this, tr("Question"), tr("Delete file?")))
        return;
    // Removing a row shifts the rows after it: remove by file path.
    QStringList paths;
    for (const QModelIndex &index : selectedRows())
        paths << m_model->filePath(index);
    for (const QString &path : qAsConst(paths))
        m_model->remove(m_model->index(path));
    updateInfo();
    emit videoRemoved();
}

void VideoListWindow::selectionChanged(const QItemSelection &selected,
                                       const QItemSelection &deselected)
{
    // The arguments hold only the change. With two rows selected and one released, "selected" is
    // empty although the buttons must stay enabled.
    Q_UNUSED(selected)
    Q_UNUSED(deselected)
    const bool any = !selectedRows().isEmpty();
    ui->ExportButton->setEnabled(any);
    ui->ExportFramesButton->setEnabled(any);
    ui->DeleteButton->setEnabled(any);
}

void VideoListWindow::updateInfo()
{
    const QList<QFileInfo> files
            = fileInfoList(m_folder, {QStringLiteral("*.*")}, QString(), QDir::Unsorted);
    if (files.isEmpty()) {
        ui->InfoLabel->clear();
    } else {
        // 64 bits, because a few videos can exceed the 2 GB an int can count.
        qint64 total = 0;
        for (const QFileInfo &file : files)
            total += file.size();
        const QStorageInfo storage(m_folder);
        // A drive that is not valid or not ready counts as 0 bytes free.
        const qint64 free = storage.isValid() && storage.isReady() ? storage.bytesAvailable() : 0;
        ui->InfoLabel->setText(tr("Total number of files: <b>%1</b> (<b>%2</b>)")
                                       .arg(files.size())
                                       .arg(byteSizeText(total))
                               + QStringLiteral(" / ")
                               + tr("Free space: <b>%1</b>").arg(byteSizeText(free)));
    }
    selectionChanged(QItemSelection(), QItemSelection());
}

void VideoListWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_waitMessage->updatePosition();
}
