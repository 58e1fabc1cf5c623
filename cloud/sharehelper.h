#pragma once

#include <QString>
#include <QWidget>

class RPCWorker;

// Performs one share of a result: asks for the recipient when the target is
// e-mail, stores the content with the service ("share_put") and then hands the
// returned link to the target. Never shown; every outcome is shown to the user.
class ShareHelper : public QWidget
{
    Q_OBJECT
public:
    enum Target {
        Facebook = 0,
        Twitter = 1,
        Telegram = 2,
        Email = 3,
        Link = 4,
    };

    explicit ShareHelper(QWidget *parent = nullptr);
    ~ShareHelper() override;

    void share(const QString &title, const QString &content, const QString &contentType,
               int target);

    // The address of a target's share page for the link (and the title), or an empty
    // URL for the targets without one.
    static QUrl sharePageUrl(int target, const QString &link, const QString &title);
    // Where a document shared under its title is written: the experiment cache folder
    // and the title cleaned of path separators and "..", with the suffix.
    static QString sharedFilePath(const QString &title, const QString &suffix);

private:
    RPCWorker *m_worker = nullptr;
};
