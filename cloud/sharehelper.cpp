/*
 * Stores a result with the service and hands the returned link to the chosen target: a web page
 * opened in the browser, a dialog with the link, or just a notice for e-mail. The recipient is
 * asked for first, so a cancelled or malformed address ends the share before anything is sent.
 * Events are still handled while the remote call waits, which is why the parent button is disabled
 * for that time. The static functions use no helper state and can be called without one.
 */
#include "cloud/sharehelper.h"

#include "app/filehelpers.h"
#include "app/texthelpers.h"
#include "cloud/rpcworker.h"
#include "cloud/sharelinkdialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QUrl>

namespace {

const char facebookHost[] = "https://www.facebook.com";
const char twitterHost[] = "https://twitter.com";
const char telegramHost[] = "https://t.me";

// Escapes separators too, so a link fits into a single query value: "a/b?c=1&d" becomes
// "a%2Fb%3Fc%3D1%26d".
QString encoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

ShareHelper::ShareHelper(QWidget *parent)
    : QWidget(parent)
{
    m_worker = new RPCWorker(this);
}

ShareHelper::~ShareHelper() = default;

QUrl ShareHelper::sharePageUrl(int target, const QString &link, const QString &title)
{
    // Each part of the address is filled on its own, so that the percent signs of an encoded
    // text are never read as place markers.
    QString address;
    switch (target) {
    case Facebook:
        address = QLatin1String(facebookHost)
                  + QStringLiteral("/sharer/sharer.php?u=%1").arg(encoded(link));
        break;
    case Twitter:
        address = QLatin1String(twitterHost)
                  + QStringLiteral("/intent/tweet?url=%1").arg(encoded(link));
        break;
    case Telegram:
        address = QLatin1String(telegramHost)
                  + QStringLiteral("/share/url?url=%1").arg(encoded(link))
                  + QStringLiteral("&text=%1").arg(encoded(title));
        break;
    default:
        return QUrl();
    }
    return QUrl(address, QUrl::TolerantMode);
}

QString ShareHelper::sharedFilePath(const QString &title, const QString &suffix)
{
    QString name = title;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    // With separators already replaced, "../a...b" arrives here as ".._a...b" and leaves as
    // "__a_.b". Different titles can end up with the same path, as "a/b" and "a_b" do.
    while (name.contains(QLatin1String("..")))
        name.replace(QLatin1String(".."), QLatin1String("_"));
    name = name.trimmed();
    // A title of blanks or a single dot leaves no usable file name, so a fixed one takes its
    // place.
    if (name.isEmpty() || name == QLatin1String("."))
        name = QStringLiteral("document");
    return dataSubDirPath(QStringLiteral("cache")) + name + suffix;
}

void ShareHelper::share(const QString &title, const QString &content, const QString &contentType,
                        int target)
{
    QString email;
    if (target == Email) {
        email = QInputDialog::getText(this, tr("Please enter email address"),
                                      tr("Please enter recipient email address."),
                                      QLineEdit::Normal, QString(), nullptr,
                                      Qt::MSWindowsFixedSizeDialogHint, Qt::ImhNone)
                        .trimmed();
        // Cancelling gives an empty text and blanks are trimmed away, so both end the share
        // without a message.
        if (email.isEmpty())
            return;
        if (!isValidEmail(email)) {
            QMessageBox::critical(this, windowTitle(), tr("Invalid email address."));
            return;
        }
    }

    // Override cursors are stacked: this one needs exactly one restore on each way out, the
    // failure return as well as the normal path.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QWidget *button = parentWidget();
    if (button)
        button->setEnabled(false);
    QString link;
    const bool stored = m_worker->sharePut(title, content, email, contentType, link);
    // Enabled again before the result is examined, so no later return can leave the button
    // disabled.
    if (button)
        button->setEnabled(true);
    if (!stored) {
        // The busy state belongs to the worker's last call, so it is read here, before that worker
        // makes another one.
        QMessageBox::critical(
                this, windowTitle(),
                RPCWorker::failedCallText(m_worker->lastCallBusy(), tr("Error sharing.")));
        QApplication::restoreOverrideCursor();
        return;
    }
    QApplication::restoreOverrideCursor();

    switch (target) {
    case Facebook:
    case Twitter:
    case Telegram:
        QDesktopServices::openUrl(sharePageUrl(target, link, title));
        break;
    case Email:
        QMessageBox::information(this, windowTitle(), tr("Message sent."), QMessageBox::Ok);
        break;
    case Link: {
        // exec() returns only when the user has closed the dialog, so it can be deleted right
        // after.
        auto *dialog = new ShareLinkDialog(link, nullptr);
        dialog->setWindowTitle(title);
        dialog->exec();
        delete dialog;
        break;
    }
    default:
        break;
    }
}
