#pragma once

#include <QDialog>
#include <QString>

class QUrl;

namespace Ui {
class ShareLinkDialog;
}

// Shows the link of a shared result with its QR code, each with a button that copies
// it to the clipboard.
class ShareLinkDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ShareLinkDialog(const QString &link, QWidget *parent = nullptr);
    ~ShareLinkDialog() override;

    // Whether the service's address may be offered as a link to open: http and
    // https only.
    static bool isWebLink(const QUrl &url);

private:
    Ui::ShareLinkDialog *ui = nullptr;
};
