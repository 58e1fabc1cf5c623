/*
 * Shows a link as text and as a QR code, and copies either one to the clipboard on request. Any
 * text is accepted: one that is not a web address is shown without being clickable, and the dialog
 * also works without the code picture.
 */
#include "cloud/sharelinkdialog.h"
#include "ui_sharelinkdialog.h"

#include "app/windowhelpers.h"
#include "cloud/qrcodegenerator.h"

#include <QApplication>
#include <QClipboard>
#include <QPixmap>
#include <QUrl>

ShareLinkDialog::ShareLinkDialog(const QString &link, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ShareLinkDialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // The address comes from the service: escaped for the label, and a link to
    // open only when it is a web address.
    const QString shown = link.toHtmlEscaped();
    if (isWebLink(QUrl(link, QUrl::TolerantMode)))
        ui->URLLabel->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(shown));
    else
        ui->URLLabel->setText(shown);

    QrCodeGenerator generator(nullptr);
    try {
        ui->QRLabel->setPixmap(QPixmap::fromImage(
                generator.textToImage(link, 200, 0, QrCodeGenerator::Ecc::MEDIUM)));
    } catch (const qrcodegen::data_too_long &) {
        // Too long for any QR code: the link is shown alone.
        ui->QRLabel->clear();
        ui->QRLabel->hide();
        ui->CopyQrButton->hide();
    }

    // The link is captured by value, because the constructor's reference may be gone by the time
    // of a click.
    connect(ui->CopyUrlButton, &QToolButton::clicked, this,
            [link]() { QApplication::clipboard()->setText(link, QClipboard::Clipboard); });
    connect(ui->CopyQrButton, &QToolButton::clicked, this, [this]() {
        const QPixmap pixmap = ui->QRLabel->pixmap(Qt::ReturnByValue);
        if (!pixmap.isNull())
            QApplication::clipboard()->setImage(pixmap.toImage(), QClipboard::Clipboard);
    });

    // Ties the dialog to its size hint, so it fits its content with or without the code.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centerWindow(this);
}

ShareLinkDialog::~ShareLinkDialog()
{
    delete ui;
}

bool ShareLinkDialog::isWebLink(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // The host test turns away texts such as "https:page", which have the right scheme but name no
    // server.
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
