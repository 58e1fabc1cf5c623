#pragma once

#include <QDateTime>
#include <QString>

// One news item of the feed, as FeedModel keeps it.
struct FeedItem
{
    QString guid;
    QString title;       // plain text on one line
    QDateTime date;      // invalid when the feed's date did not parse
    QString description; // HTML
    QString link;
    bool unread = true;
};
