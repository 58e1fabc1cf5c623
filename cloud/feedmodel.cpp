/*
 * Turns the XML text of a news feed into list rows and remembers by guid which items were read.
 * The constructor loads the read guids from the settings, parse() rebuilds the rows and sets their
 * unread flags from those guids, and markRead() and markAllRead() update flags and guids together.
 * The guids reach the settings again only in the destructor, as a Base64 text of a streamed string
 * list.
 */
#include "cloud/feedmodel.h"

#include "app/appconfig.h"
#include "app/logstream.h"
#include "app/streamhelpers.h"
#include "app/texthelpers.h"

#include <QBuffer>
#include <QDataStream>
#include <QXmlStreamReader>

namespace {

const char readGuidsKey[] = "feed/guids";

} // namespace

FeedModel::FeedModel(QObject *parent)
    : QAbstractListModel(parent)
{
    const QByteArray stored = QByteArray::fromBase64(
            AppConfig::instance()->stringValue(QLatin1String(readGuidsKey), QString()).toLatin1());
    // The stream version must be the one the destructor writes with.
    QDataStream stream(stored);
    stream.setVersion(QDataStream::Qt_5_6);
    // A local list, so a failed read leaves m_readGuids empty. An empty setting is normal on a
    // first run and is not logged.
    QStringList guids;
    if (readStreamStringList(stream, guids))
        m_readGuids = guids;
    else if (!stored.isEmpty())
        LogStream() << "Setting feed/guids is damaged; no feed item is marked read";
}

FeedModel::~FeedModel()
{
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_5_6);
        stream << m_readGuids;
    }
    AppConfig::instance()->setValue(QLatin1String(readGuidsKey), bytes.toBase64());
}

int FeedModel::rowCount(const QModelIndex &) const
{
    return m_feedItems.size();
}

QVariant FeedModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model()
        || index.row() >= m_feedItems.size())
        return QVariant();
    const FeedItem &item = m_feedItems.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return item.title;
    case GuidRole:
        return item.guid;
    case DateRole:
        return item.date;
    case DescriptionRole:
        return item.description;
    case LinkRole:
        return item.link;
    case UnreadRole:
        return item.unread;
    default:
        return QVariant();
    }
}

Qt::ItemFlags FeedModel::flags(const QModelIndex &) const
{
    return Qt::ItemIsEnabled;
}

// Replaces all rows. tag holds the name of the element opened last and decides which field a piece
// of text belongs to.
void FeedModel::parse(const QString &text)
{
    beginResetModel();
    m_feedItems.clear();

    QXmlStreamReader reader(text);
    QString tag;
    FeedItem current;
    QString dateText;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            tag = reader.name().toString();
            if (tag == QLatin1String("item")) {
                // A channel's own title and link come before its items and are gathered into
                // current as well; starting afresh drops them.
                current = FeedItem();
                dateText.clear();
            }
        } else if (reader.isEndElement()) {
            if (reader.name() == QLatin1String("item")) {
                FeedItem finished = current;
                finished.title = htmlToPlainText(current.title.trimmed(), 0)
                                         .replace(QLatin1Char('\n'), QLatin1Char(' '));
                finished.link = current.link.trimmed();
                finished.description = current.description.trimmed();
                finished.guid = current.guid.trimmed();
                finished.date = QDateTime::fromString(dateText, Qt::RFC2822Date);
                // Reached only at the closing tag, so an item cut off in the middle is not listed.
                addItem(finished);
            }
        } else if (reader.isCharacters() && !reader.isWhitespace()) {
            // The reader may deliver one element's text in several pieces, so each piece is
            // appended to its field.
            const QString chunk = reader.text().toString();
            if (tag == QLatin1String("title"))
                current.title += chunk;
            else if (tag == QLatin1String("link"))
                current.link += chunk;
            else if (tag == QLatin1String("description"))
                current.description += chunk;
            else if (tag == QLatin1String("guid"))
                current.guid += chunk;
            else if (tag == QLatin1String("pubDate"))
                dateText += chunk;
        }
    }
    // An error ends the loop, and the items completed before it stay listed. Text that just stops
    // early, or is empty, is not logged.
    if (reader.hasError() && reader.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        LogStream() << "XML ERROR:" << reader.lineNumber() << ": " << reader.errorString();

    endResetModel();
}

// The first item with a guid wins; a later one with the same guid is dropped.
void FeedModel::addItem(FeedItem item)
{
    for (const FeedItem &listed : qAsConst(m_feedItems)) {
        if (listed.guid == item.guid)
            return;
    }
    item.unread = !m_readGuids.contains(item.guid);
    m_feedItems.append(item);
}

FeedItem FeedModel::item(int row) const
{
    if (row < 0 || row >= m_feedItems.size())
        return FeedItem();
    return m_feedItems.at(row);
}

bool FeedModel::hasUnread() const
{
    for (const FeedItem &item : m_feedItems) {
        if (item.unread)
            return true;
    }
    return false;
}

void FeedModel::markRead(int row)
{
    if (row < 0 || row >= m_feedItems.size())
        return;
    FeedItem &item = m_feedItems[row];
    item.unread = false;
    m_readGuids.append(item.guid);
    const QModelIndex changed = index(row, 0);
    emit dataChanged(changed, changed);
}

void FeedModel::markAllRead()
{
    // Without rows, for instance before the first parse(), going on would wipe the read guids and
    // put nothing in their place.
    if (m_feedItems.isEmpty())
        return;
    // Starting over keeps the stored list short: guids of items that have left the feed are
    // forgotten, and those listed now are added.
    m_readGuids.clear();
    for (FeedItem &item : m_feedItems) {
        item.unread = false;
        m_readGuids.append(item.guid);
    }
    emit dataChanged(index(0, 0), index(m_feedItems.size() - 1, 0));
}
