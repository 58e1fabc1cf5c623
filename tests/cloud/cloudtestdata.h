#pragma once

#include "app/appconfig.h"
#include "tests/support/cloudstandin.h"

#include <QByteArray>
#include <QDataStream>
#include <QString>
#include <QStringList>

// Values that several cloud tests share.

inline constexpr qint64 MiB = 1048576;

// The test account's password and its digest as the service stores it.
inline const QString annaPassword = QStringLiteral("open sesame");
inline const QString annaDigest = CloudStandIn::passwordDigest(annaPassword);

// Where the service hands out experiment files and the news feed.
inline const QString expPath = QStringLiteral("/svc/expget.php");
inline const QString feedPath = QStringLiteral("/gb/get_news_rss.html");

// Stores the news items already seen, as the feed model keeps them.
inline void storeGuids(const QStringList &guids)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_6);
    stream << guids;
    AppConfig::instance()->setValue(QStringLiteral("feed/guids"), bytes.toBase64());
}
