#pragma once

#include <QItemSelection>
#include <QModelIndex>
#include <QString>
#include <QWidget>

class CustomMessageForm;
class QFileSystemModel;

namespace Ui {
class VideoListWindow;
}

// The videos recorded during environment scans, newest first, with their
// number, total size and the free space of the drive: played with the
// desktop's player on a double click, saved as copies, exported as frames
// or deleted.
class VideoListWindow : public QWidget
{
    Q_OBJECT

public:
    explicit VideoListWindow(QWidget *parent = nullptr);
    ~VideoListWindow() override;

    // Makes the list read the folder again.
    void refresh();

    Ui::VideoListWindow *form() const { return ui; }
    QString folder() const { return m_folder; }
    QFileSystemModel *fileModel() const { return m_model; }
    CustomMessageForm *waitMessage() const { return m_waitMessage; }

signals:
    void videoRemoved();

public slots:
    void on_FileListTableView_doubleClicked(const QModelIndex &index);
    void on_ExportButton_clicked();
    void on_DeleteButton_clicked();
    void on_ExportFramesButton_clicked();
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void updateInfo();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QModelIndexList selectedRows() const;

    Ui::VideoListWindow *ui;
    QString m_folder;
    QFileSystemModel *m_model = nullptr;
    CustomMessageForm *m_waitMessage = nullptr;
};
