#pragma once

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>

class InformationLabel;
class QMovie;
class QNetworkAccessManager;

// The read-only HTML viewer of the analysis windows. Images named by http or
// https URLs are fetched over the network (from the manager's cache when it
// has them), with a placeholder until they arrive and a red alert icon when
// they fail; named images can be animated by a movie; clicked links can be
// handed to the desktop.
class ExtTextBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    ExtTextBrowser(QNetworkAccessManager *manager, QWidget *parent = nullptr);

    void setOpenLinksExternally(bool external);
    bool openLinksExternally() const { return m_openExternally; }
    void addAnimatedImage(const QUrl &name, const QString &fileName);
    // Every image the document uses, by name, with its current resource.
    QMap<QUrl, QVariant> imageResources() const;

    QVariant loadResource(int type, const QUrl &name) override;

    InformationLabel *loadingLabel() const { return m_loadingLabel; }
    int runningDownloads() const { return m_downloads; }

private slots:
    void downloadFinished();

private:
    void startDownload(const QUrl &url);
    void openLink(const QUrl &url);

    QHash<QMovie *, QUrl> m_animations;
    QMutex m_lock;
    QNetworkAccessManager *m_manager = nullptr;
    QStringList m_pending;
    int m_downloads = 0;
    InformationLabel *m_loadingLabel = nullptr;
    bool m_openExternally = false;
};
