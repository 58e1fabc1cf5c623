/*
 * Shows HTML whose web images may arrive after the text. When the document asks for such an image,
 * loadResource() answers from the cache or returns a placeholder and starts a download;
 * downloadFinished() then stores the result under the same URL and repaints. The list of pending
 * URLs, the download count and the loading label change together while m_lock is held. Clicks take
 * a separate path: either the browser follows the link itself or openLink() passes it on.
 */
#include "widgets/exttextbrowser.h"

#include "app/debuglogger.h"
#include "widgets/informationlabel.h"

#include <QAbstractNetworkCache>
#include <QDesktopServices>
#include <QIcon>
#include <QMovie>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslSocket>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

ExtTextBrowser::ExtTextBrowser(QNetworkAccessManager *manager, QWidget *parent)
    : QTextBrowser(parent)
    , m_manager(manager)
{
    m_loadingLabel = new InformationLabel(this);
    // The plain kind, so that the colours below show.
    m_loadingLabel->setType(InformationLabel::Plain);
    m_loadingLabel->setAlignment(Qt::AlignCenter);
    m_loadingLabel->setMargin(10);
    setLabelTextColor(m_loadingLabel, Qt::white);
    m_loadingLabel->setColors(QColor(80, 171, 194, 128), Qt::transparent);
    m_loadingLabel->setText(tr("Loading images..."));
    m_loadingLabel->adjustSize();
    m_loadingLabel->move(0, 0);
    m_loadingLabel->hide();

    connect(this, &QTextBrowser::anchorClicked, this, &ExtTextBrowser::openLink,
            Qt::DirectConnection);
}

void ExtTextBrowser::openLink(const QUrl &url)
{
    if (!m_openExternally)
        return;
    // The texts come from the service: only web and mail links reach the desktop.
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || scheme == QLatin1String("mailto")) {
        QDesktopServices::openUrl(url);
        return;
    }
    DebugLogger::instance()->write(QStringLiteral("Link not opened, scheme not allowed: ")
                                   + url.toString());
}

void ExtTextBrowser::setOpenLinksExternally(bool external)
{
    m_openExternally = external;
    // Just one side handles a click. With external links on, QTextBrowser no longer navigates but
    // still emits anchorClicked, which openLink() answers; with them off, openLink() returns at
    // once.
    setOpenLinks(!external);
}

void ExtTextBrowser::addAnimatedImage(const QUrl &name, const QString &fileName)
{
    // Owned by the browser, so the movie needs no cleanup and its key in m_animations stays valid.
    auto *movie = new QMovie(this);
    movie->setFileName(fileName);
    m_animations.insert(movie, name);
    connect(movie, &QMovie::frameChanged, this, [this, movie](int) {
        // Each frame replaces the image stored under the same name. A repaint is enough, as the
        // image is looked up again when it is drawn.
        document()->addResource(QTextDocument::ImageResource, m_animations.value(movie),
                                movie->currentPixmap());
        viewport()->update();
    });
    movie->start();
}

QMap<QUrl, QVariant> ExtTextBrowser::imageResources() const
{
    QMap<QUrl, QVariant> images;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            const QUrl url(fragment.charFormat().toImageFormat().name());
            // Keyed by URL, so an image used twice gives one entry. Asking for an image the
            // document does not hold yet goes through loadResource() and can start its download.
            images.insert(url, document()->resource(QTextDocument::ImageResource, url));
        }
    }
    return images;
}

QVariant ExtTextBrowser::loadResource(int type, const QUrl &name)
{
    if (name.isEmpty())
        return QVariant();
    const QString scheme = name.scheme();
    // An https image needs SSL support in Qt; without it the request falls through to the base
    // class.
    if (type == QTextDocument::ImageResource
        && (scheme == QLatin1String("http")
            || (scheme == QLatin1String("https") && QSslSocket::supportsSsl()))) {
        // Without a network manager nothing is downloaded, so nothing is
        // waited for either.
        if (!m_manager)
            return QVariant();
        if (QAbstractNetworkCache *cache = m_manager->cache()) {
            if (QIODevice *device = cache->data(name)) {
                const QByteArray bytes = device->readAll();
                // The cache gives the device away to its caller, who has to delete it.
                delete device;
                return QVariant(QImage::fromData(bytes));
            }
        }
        startDownload(name);
        return QVariant(QImage(QStringLiteral(":/images/loader@2x.gif")));
    }
    return QTextBrowser::loadResource(type, name);
}

void ExtTextBrowser::startDownload(const QUrl &url)
{
    // The mutex is not recursive and stays locked until the return: nothing called from here may
    // lead back into this method or downloadFinished() on the same thread, or it would wait for
    // itself.
    QMutexLocker locker(&m_lock);
    const QString text = url.toString();
    // Two image tags with the same URL lead to one request; the finished image serves both.
    if (!m_manager || m_pending.contains(text))
        return;
    DebugLogger::instance()->write(QStringLiteral("Start download image: ") + text);
    m_downloads += 1;
    // The label appears with the first of several parallel downloads and goes with the last: for
    // three images it shows at count 1 and hides when the count is back to 0.
    if (m_downloads == 1)
        m_loadingLabel->show();
    m_pending.append(text);
    QNetworkReply *reply = m_manager->get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::finished, this, &ExtTextBrowser::downloadFinished);
}

void ExtTextBrowser::downloadFinished()
{
    QMutexLocker locker(&m_lock);
    m_downloads -= 1;
    if (m_downloads < 1)
        m_loadingLabel->hide();
    // All replies share this slot, so the sender tells which one has finished.
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply) {
        DebugLogger::instance()->write(QStringLiteral("Invalid reply in finished."));
        return;
    }
    // Removed after a failure as well, so the URL can be requested again.
    m_pending.removeAll(reply->url().toString());
    if (reply->error() == QNetworkReply::NoError) {
        document()->addResource(QTextDocument::ImageResource, reply->url(),
                                QImage::fromData(reply->readAll()));
        viewport()->update();
    } else {
        const QPixmap alert = QIcon(QStringLiteral(":/images/icons/alert-circle-outline_red.svg"))
                                      .pixmap(QSize(24, 24), QIcon::Normal, QIcon::Off);
        document()->addResource(QTextDocument::ImageResource, reply->url(), alert);
        DebugLogger::instance()->write(reply->errorString());
    }
    viewport()->update();
    // The reply is still emitting its signal here, so it is deleted only from the event loop.
    reply->deleteLater();
}
