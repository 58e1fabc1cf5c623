#pragma once

#include "cloud/qjsonrpcmessage.h"
#include "cloud/uploadtablewidget.h"

#include <QString>
#include <QWidget>

class ContentSource;
class UploadModel;

namespace Ui {
class UploadWidget;
}

// The page "Offline experiments": the offline documents waiting on this
// computer, which the user deletes, edits or sends with the Upload button.
// They are sent one after another; a document is deleted from the disk once
// the service took it. The document being sent is followed by its path, and
// editing or deleting is refused while a run goes on, so that a reply always
// lands on the document it belongs to.
class UploadWidget : public QWidget
{
    Q_OBJECT

public:
    explicit UploadWidget(QWidget *parent = nullptr);
    ~UploadWidget() override;

    bool isUploading() const { return m_uploading; }
    // Whether a run (from the click on Upload to its end) goes on.
    bool isRunning() const { return m_running; }
    int uploadableCount() const;
    bool isAnyUploadsCanBe() const;
    // Ends or resets a run.
    void stopUploading();

    UploadTableWidget *table() const { return m_table; }

signals:
    void endUploading();
    void uploadRemoved();

public slots:
    void on_UploadButton_clicked();
    void startNextUpload();
    void readResponse(const QJsonRpcMessage &response);
    void clickOnCell(UploadTableWidget::EditButtonKind kind, int row);

private:
    UploadModel *model() const;
    void showWarning(const QString &text);
    QString loadErrorText(const QString &path) const;
    // The message of a refusal code of the service.
    QString refusalText(int code) const;
    void editRow(int row);
    void deleteRow(int row);

    Ui::UploadWidget *ui = nullptr;
    UploadTableWidget *m_table = nullptr;
    int m_currentRow = -1;
    QString m_currentPath;
    ContentSource *m_source = nullptr;
    bool m_uploading = false;
    bool m_running = false;
};
