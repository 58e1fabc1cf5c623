/*
 * Asks an update address for a list of versions, announces the first one newer than the running
 * program, and starts the updater program on request. check() stores the running version and the
 * finished address and sends the request; the reply comes back to updateDownloadFinished(), which
 * lets findNewer() judge the text and emits updateAvailable(). startUpdate() hands the address and
 * version stored by check() to the updater, so check() has to come first.
 */
#include "mainwindow/updater.h"

#include "app/filehelpers.h"
#include "app/logstream.h"
#include "cloud/networkmanager.h"
#include "mainwindow/processlauncher.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <tuple>

namespace {

Updater *updaterInstance = nullptr;

bool updaterOlder(const VersionNumber &a, const VersionNumber &b)
{
    return std::tie(a.major, a.minor, a.patch, a.build)
           < std::tie(b.major, b.minor, b.patch, b.build);
}

QString updaterVersionText(const VersionNumber &v)
{
    return QStringLiteral("%1.%2.%3.%4").arg(v.major).arg(v.minor).arg(v.patch).arg(v.build);
}

void updaterLog(const QString &text)
{
    LogStream().noquote() << text;
}

} // namespace

Updater *Updater::instance()
{
    if (!updaterInstance)
        updaterInstance = new Updater;
    return updaterInstance;
}

void Updater::release()
{
    delete updaterInstance;
    updaterInstance = nullptr;
}

Updater::Updater()
    : m_launcher(std::make_unique<ProcessLauncher>())
{}

Updater::~Updater()
{
    delete reply;
}

void Updater::setLauncher(std::unique_ptr<ProcessLauncher> launcher)
{
    // A null launcher brings back the default, so m_launcher is never null and startUpdate() can
    // call it without a test.
    m_launcher = launcher ? std::move(launcher) : std::make_unique<ProcessLauncher>();
}

void Updater::setQuitFunction(std::function<void()> quit)
{
    m_quit = std::move(quit);
}

QString Updater::updaterProgram()
{
#ifdef Q_OS_WIN
    return applicationDirPath() + QStringLiteral("Skerrow.exe");
#else
    return applicationDirPath() + QStringLiteral("Skerrow");
#endif
}

QString Updater::platformWord()
{
#ifdef Q_OS_WIN
    return QStringLiteral("win");
#else
    return QStringLiteral("linux");
#endif
}

void Updater::check(const QString &url, const QString &version)
{
    VersionNumber running;
    running.parse(version);
    this->version = running;
    this->url = url.arg(platformWord());
    updaterLog(QStringLiteral("Start checking for updates: %1").arg(this->url));

    // Detaches an earlier request first, so that its finished signal cannot be taken for the
    // answer to the new one.
    if (reply) {
        reply->disconnect(this);
        reply->deleteLater();
    }
    QNetworkRequest request{QUrl(this->url)};
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    reply = NetworkManager::get(request, false);
    connect(reply, &QNetworkReply::finished, this, &Updater::updateDownloadFinished);
}

void Updater::updateDownloadFinished()
{
    // Called directly, not through a signal, the slot has no sender and falls back to the stored
    // reply.
    QNetworkReply *finished = qobject_cast<QNetworkReply *>(sender());
    if (!finished)
        finished = reply;
    if (!finished)
        return;
    if (finished->error() != QNetworkReply::NoError) {
        updaterLog(QStringLiteral("Error downloding update data: %1").arg(finished->errorString()));
    } else {
        QByteArray body = finished->readAll();
        // Text from a zero byte onward is not part of the list.
        const int zero = body.indexOf('\0');
        if (zero >= 0)
            body.truncate(zero);
        const QStringList lines
                = QString::fromLatin1(body).trimmed().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        VersionNumber candidate{1, 0, 0, 0};
        if (findNewer(lines, candidate)) {
            const QString text = updaterVersionText(candidate);
            updaterLog(QStringLiteral("New version: %1").arg(text));
            emit updateAvailable(text);
        } else {
            updaterLog(QStringLiteral("No new versions."));
        }
    }
    finished->deleteLater();
}

bool Updater::findNewer(const QStringList &lines, VersionNumber &found) const
{
    if (lines.isEmpty())
        return false;
    bool ok = false;
    const int code = lines.first().trimmed().toInt(&ok, 10);
    if (!ok) {
        updaterLog(QStringLiteral("Wrong retcode: %1").arg(lines.first()));
        return false;
    }
    if (code == -1) {
        updaterLog(lines.size() > 1 ? lines.at(1).trimmed()
                                    : QStringLiteral("Can't read next line"));
        return false;
    }
    if (code == 0) {
        updaterLog(QStringLiteral("No updates on server."));
        return false;
    }
    if (code != 1)
        return false;
    for (int i = 1; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        // Each record is read into a value of its own, so that a short
        // record does not inherit fields of the one before.
        VersionNumber record;
        if (!record.parse(line.left(equals)))
            continue;
        if (updaterOlder(version, record)) {
            found = record;
            return true;
        }
    }
    return false;
}

bool Updater::startUpdate()
{
    updaterLog(QStringLiteral("Run updater and exit."));
    const QString program = updaterProgram();
    // A value is joined to its option within one list element, so a path with spaces stays a
    // single argument; the joined line below is for the log.
    const QStringList arguments{QStringLiteral("-cU"),
                                QStringLiteral("-u") + url,
                                QStringLiteral("-v") + updaterVersionText(version),
                                QStringLiteral("-a"),
                                QStringLiteral("-w")
                                        + QString::number(QCoreApplication::applicationPid()),
                                QStringLiteral("-r") + QCoreApplication::applicationFilePath()};
    updaterLog(QStringLiteral("%1 %2").arg(program, arguments.join(QLatin1Char(' '))));
    const bool started = m_launcher->startDetached(program, arguments);
    updaterLog(QStringLiteral("Result: %1").arg(started ? 1 : 0));
    if (started) {
        if (m_quit)
            m_quit();
        else
            QCoreApplication::quit();
    }
    return started;
}
