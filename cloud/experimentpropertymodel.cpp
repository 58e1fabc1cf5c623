/*
 * Fills a list model with a card's experiments and their tracked values in at most two chained
 * requests over one ContentSource. sync() asks for the experiment list; readResponse() gathers it
 * in m_pendingItems and asks for the values of ids whose cache entry lacks a tracked path;
 * finishSync() joins the pending items with m_valueCache and swaps them in under a model reset.
 * m_awaitingList tells the two replies apart, and m_loading keeps a second chain from starting, so
 * a change made meanwhile only sets m_resyncRequested. The value cache is read in the constructor
 * and written back in the destructor.
 */
#include "cloud/experimentpropertymodel.h"

#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "app/logstream.h"
#include "app/streamhelpers.h"
#include "app/texthelpers.h"
#include "cloud/contentsource.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/rpcworker.h"

#include <QDataStream>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <algorithm>

namespace {

// The experiment types the tracker lists.
const int trackedTypeFilter = 2402;

// The bars pass through the format as literal text: 5 March 2024 gives "2024|03|05".
QString dayText(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy|MM|dd"));
}

} // namespace

ExperimentPropertyModel::ExperimentPropertyModel(QObject *parent)
    : QAbstractListModel(parent)
{
    m_source = ContentSourceManager::instance()->createSource(this);
    connect(m_source, &ContentSource::ready, this, &ExperimentPropertyModel::readResponse);
    connect(this, &QAbstractItemModel::rowsInserted, this, &ExperimentPropertyModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &ExperimentPropertyModel::countChanged);

    m_cacheFilePath
            = dataSubDirPath(QStringLiteral("cache")) + QStringLiteral("exp_params_cache.bin");
    // Needs m_cacheFilePath, and comes before any sync() so that the first load can already skip
    // ids with cached values.
    loadCache();
}

ExperimentPropertyModel::~ExperimentPropertyModel()
{
    saveCache();
    // The items have this model as QObject parent and are also held by shared pointers. Releasing
    // the pointers deletes the items, which takes them out of the model's children before ~QObject
    // deletes what is left there.
    m_items.clear();
    m_pendingItems.clear();
}

// Collects the entries in a local map and installs it only when the whole file was read, so a
// damaged file gives an empty cache and not a part of one.
void ExperimentPropertyModel::loadCache()
{
    QFile file(m_cacheFilePath);
    // No file is the normal first run: m_cacheUnread stays false, so saveCache() may create it.
    if (!file.exists())
        return;
    m_valueCache.clear();
    if (!file.open(QIODevice::ReadOnly)) {
        m_cacheUnread = true;
        LogStream().noquote() << "Value cache" << m_cacheFilePath
                              << "not read:" << file.errorString() << "; kept as it is";
        return;
    }
    QDataStream stream(&file);
    // Must match the version set in saveCache(), since the stored form of the values depends on
    // it.
    stream.setVersion(QDataStream::Qt_5_2);
    // Only the plain values the service sends are accepted, with counts bounded
    // by the file's size and nesting as deep as the writer writes; an entry
    // nested deeper is passed over, anything else discards the cache.
    QMap<int, QVariantMap> cache;
    // The smallest entry is a 4-byte id and the 4-byte count of an empty map, hence the 8 below.
    quint32 count = 0;
    // An id, a map count and nothing more per entry at least.
    bool good = readStreamCount(stream, count, 8);
    for (quint32 i = 0; good && i < count; ++i) {
        qint32 id = 0;
        QVariantMap values;
        stream >> id;
        // Taken after the id, so that a refused map can be walked again from its own count.
        const qint64 start = file.pos();
        good = stream.status() == QDataStream::Ok;
        if (!good)
            break;
        if (readStreamPlainVariantMap(stream, values)) {
            cache.insert(id, values);
            continue;
        }
        // An error status sticks to a QDataStream until it is reset, so it is cleared before the
        // map is walked a second time. When the skip succeeds the loop goes on with the next
        // entry; otherwise good ends it.
        stream.resetStatus();
        good = file.seek(start) && skipStreamPlainVariantMap(stream);
        if (good)
            LogStream().noquote() << "Value cache" << m_cacheFilePath << "entry" << id
                                  << "nests too deep; passed over";
    }
    // Asked before good, because a device error also makes the entries look damaged.
    if (file.error() != QFileDevice::NoError) {
        // A read that failed is no damaged file: the file stays for a later run.
        m_cacheUnread = true;
        LogStream().noquote() << "Value cache" << m_cacheFilePath
                              << "not read:" << file.errorString() << "; kept as it is";
    } else if (good) {
        m_valueCache = cache;
    } else {
        // m_cacheUnread stays false here, so the next saveCache() replaces the damaged file.
        LogStream().noquote() << "Value cache" << m_cacheFilePath << "is damaged; discarded";
    }
}

// Builds the file in memory: a quint32 entry count, then for each entry the qint32 id, a quint32
// value count and the pairs of path and value. loadCache() reads the same layout, so the two must
// change together.
void ExperimentPropertyModel::saveCache() const
{
    if (m_cacheUnread)
        return;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_2);
    // Only what the reader takes back: values nested deeper than it reads stay
    // out of the file (they are asked for again on a later run).
    QSet<int> refused;
    // A single value that nests too deep keeps its whole entry out, not just that value.
    for (auto it = m_valueCache.constBegin(); it != m_valueCache.constEnd(); ++it) {
        const QVariantMap &values = it.value();
        if (!std::all_of(values.cbegin(), values.cend(),
                         [](const QVariant &value) { return isStreamPlainVariant(value); })) {
            refused.insert(it.key());
            LogStream().noquote() << "Value cache entry" << it.key()
                                  << "nests too deep; not written";
        }
    }
    // Qt 5's container form, greatest key first; written by hand because the build
    // turns off the deprecated container operators that wrote this order.
    stream << quint32(m_valueCache.size() - refused.size());
    // Steps back from the end: ids 3, 7 and 9 are written as 9, 7, 3. The count above already
    // leaves out the refused ids, so exactly those must be skipped here, or the reader would lose
    // its place.
    for (auto it = m_valueCache.constEnd(); it != m_valueCache.constBegin();) {
        --it;
        if (refused.contains(it.key()))
            continue;
        stream << qint32(it.key());
        const QVariantMap &values = it.value();
        stream << quint32(values.size());
        for (auto value = values.constEnd(); value != values.constBegin();) {
            --value;
            stream << value.key() << value.value();
        }
    }
    // Whole, or the old file stays.
    QString reason;
    // The writer counts as successful only when the device took every byte.
    if (!writeFileSafely(
                m_cacheFilePath,
                [&bytes](QIODevice *device) { return device->write(bytes) == bytes.size(); },
                &reason))
        LogStream().noquote() << "Value cache" << m_cacheFilePath << "not saved:" << reason;
}

// The id -1 stands for no card: it is stored and signalled, but sync() then returns at once.
void ExperimentPropertyModel::setCardId(int id)
{
    if (m_cardId == id)
        return;
    m_cardId = id;
    emit cardIdChanged();
    sync();
}

// Keeps the range in order by swapping ends: with 1 to 10 May set, a begin of 20 May gives 10 to
// 20 May. Both dates are stored before either signal, so a handler sees an ordered range.
void ExperimentPropertyModel::setDateBegin(const QDate &date)
{
    if (m_dateBegin == date)
        return;
    // Compared by day number: a null date lies before every date.
    if (m_dateEnd.toJulianDay() < date.toJulianDay()) {
        m_dateBegin = m_dateEnd;
        m_dateEnd = date;
        emit dateEndChanged();
    } else {
        m_dateBegin = date;
    }
    emit dateBeginChanged();
    sync();
}

// The mirror of setDateBegin(): with 10 to 20 May set, an end of 5 May gives 5 to 10 May.
void ExperimentPropertyModel::setDateEnd(const QDate &date)
{
    if (m_dateEnd == date)
        return;
    if (date.toJulianDay() < m_dateBegin.toJulianDay()) {
        m_dateEnd = m_dateBegin;
        m_dateBegin = date;
        emit dateBeginChanged();
    } else {
        m_dateEnd = date;
    }
    emit dateEndChanged();
    sync();
}

// Moves both ends together, which the single setters cannot do for every range. From 1 to 5 May,
// setDateBegin(10 May) swaps against the old end and gives 5 to 10 May; setDateEnd(20 May) would
// then leave 5 to 20 May instead of 10 to 20 May.
void ExperimentPropertyModel::setDateRange(const QDate &datebegin, const QDate &dateend)
{
    QDate begin = datebegin;
    QDate end = dateend;
    if (end.toJulianDay() < begin.toJulianDay())
        std::swap(begin, end);
    bool changed = false;
    if (m_dateBegin != begin) {
        m_dateBegin = begin;
        emit dateBeginChanged();
        changed = true;
    }
    if (m_dateEnd != end) {
        m_dateEnd = end;
        emit dateEndChanged();
        changed = true;
    }
    if (changed)
        sync();
}

void ExperimentPropertyModel::setLoading(bool value)
{
    if (m_loading == value)
        return;
    m_loading = value;
    emit loadingChanged();
}

void ExperimentPropertyModel::setIsError(bool value)
{
    if (m_isError == value)
        return;
    m_isError = value;
    emit isErrorChanged();
}

void ExperimentPropertyModel::setErrorString(const QString &value)
{
    if (m_errorString == value)
        return;
    m_errorString = value;
    emit errorStringChanged();
}

ExperimentPropertyItem *ExperimentPropertyModel::get(int index) const
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    // The item has a parent, so the QML engine does not take ownership of the returned pointer.
    return m_items.at(index).data();
}

// Cached entries lack a path that is new, so the sync() here asks for the values of those
// experiments again. Several calls during a running load lead to one reload.
void ExperimentPropertyModel::appendProperty(const QString &title, const QString &path)
{
    auto *property = new ExperimentProperty(this);
    property->setTitle(title);
    property->setPath(path);
    m_properties.append(property);
    sync();
}

// Hands QML a list whose edits go through the callbacks below. The second argument becomes
// list->data, from which each callback gets the model back.
QQmlListProperty<ExperimentProperty> ExperimentPropertyModel::propertyNames()
{
    return QQmlListProperty<ExperimentProperty>(this, this, &ExperimentPropertyModel::appendToList,
                                                &ExperimentPropertyModel::countOfList,
                                                &ExperimentPropertyModel::atOfList,
                                                &ExperimentPropertyModel::clearList);
}

void ExperimentPropertyModel::appendToList(QQmlListProperty<ExperimentProperty> *list,
                                           ExperimentProperty *property)
{
    auto *model = static_cast<ExperimentPropertyModel *>(list->data);
    model->m_properties.append(property);
    model->sync();
}

int ExperimentPropertyModel::countOfList(QQmlListProperty<ExperimentProperty> *list)
{
    return static_cast<ExperimentPropertyModel *>(list->data)->m_properties.size();
}

ExperimentProperty *ExperimentPropertyModel::atOfList(QQmlListProperty<ExperimentProperty> *list,
                                                      int index)
{
    return static_cast<ExperimentPropertyModel *>(list->data)->m_properties.at(index);
}

void ExperimentPropertyModel::clearList(QQmlListProperty<ExperimentProperty> *list)
{
    static_cast<ExperimentPropertyModel *>(list->data)->clearProperties();
}

// The member list is emptied before the objects are deleted, so nothing that runs during a
// deletion can reach a dangling pointer through it. With no parameters left, sync() then empties
// the rows, or does so after the running load.
void ExperimentPropertyModel::clearProperties()
{
    const QList<ExperimentProperty *> properties = m_properties;
    m_properties.clear();
    qDeleteAll(properties);
    sync();
}

int ExperimentPropertyModel::rowCount(const QModelIndex &) const
{
    return m_items.size();
}

QVariant ExperimentPropertyModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return QVariant();
    ExperimentPropertyItem *item = m_items.at(index.row()).data();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case IdRole:
        return item->id();
    case TypeRole:
        return int(item->exptype());
    case DtRole:
        return item->dt();
    case CreatedRole:
        return item->created();
    // values() comes from the ExpItem base; expValues() is the map of tracked parameters that
    // finishSync() sets.
    case ValuesRole:
        return item->values();
    case ExpValuesRole:
        return item->expValues();
    default:
        return QVariant();
    }
}

// The names that delegates use. The role is "expvalues" in lower case, while the item's own
// property is "expValues".
QHash<int, QByteArray> ExperimentPropertyModel::roleNames() const
{
    return {
            {IdRole, QByteArrayLiteral("id")},
            {TypeRole, QByteArrayLiteral("type")},
            {DtRole, QByteArrayLiteral("dt")},
            {CreatedRole, QByteArrayLiteral("created")},
            {ValuesRole, QByteArrayLiteral("values")},
            {ExpValuesRole, QByteArrayLiteral("expvalues")},
    };
}

// Starts a load, or notes that another is due while one runs. The note is a flag and not a
// counter, so five changes during one load cause a single reload.
void ExperimentPropertyModel::sync()
{
    if (m_cardId == -1 || !m_dateBegin.isValid() || !m_dateEnd.isValid())
        return;
    if (m_loading) {
        m_resyncRequested = true;
        return;
    }
    m_resyncRequested = false;
    setIsError(false);
    setErrorString(QString());

    // Without tracked parameters there are no values to show, so the rows are emptied without a
    // request.
    if (m_properties.isEmpty()) {
        beginResetModel();
        m_items.clear();
        endResetModel();
        return;
    }

    setLoading(true);
    // Set before the request goes out, because readResponse() relies on it to take the next reply
    // as the list.
    m_awaitingList = true;
    // A load that failed after its list arrived leaves its items here.
    m_pendingItems.clear();

    // For March 2024 this starts with "2024|03|01|2024|03|31|", followed by the UTC offset.
    const QString range = dayText(m_dateBegin) + QLatin1Char('|') + dayText(m_dateEnd)
                          + QLatin1Char('|') + utcOffsetText();
    m_source->sendRequest(QStringLiteral("exp_getExpList"),
                          QJsonObject{
                                  {QStringLiteral("frompos"), 0},
                                  {QStringLiteral("limit"), 0},
                                  {QStringLiteral("typefilter"), trackedTypeFilter},
                                  {QStringLiteral("ymdfilter"), range},
                                  {QStringLiteral("orderfield"), QStringLiteral("id|0")},
                                  {QStringLiteral("labelfilter"), QString()},
                                  {QStringLiteral("cardid"), m_cardId},
                          });
}

// Ends a load with an error. The text is stored before the flag, so a handler of isErrorChanged()
// finds it in place; the rows of the last good load stay.
void ExperimentPropertyModel::fail(const QString &text)
{
    setLoading(false);
    setErrorString(text);
    setIsError(true);
}

void ExperimentPropertyModel::readResponse(const QJsonRpcMessage &response)
{
    if (response.type() != QJsonRpcMessage::Response) {
        fail(RPCWorker::failedCallText(
                response, tr("Error connect to server. Please check internet connection.")));
        DebugLogger::instance()->write(QStringLiteral("Err: %1 (%2)")
                                               .arg(response.errorMessage())
                                               .arg(response.errorCode()));
        return;
    }
    // toInt() gives 0 for a missing member, so a reply without an errorcode counts as a success.
    const QJsonObject result = response.result().toObject();
    if (result.value(QLatin1String("errorcode")).toInt() != 0) {
        fail(tr("Invalid return value."));
        return;
    }

    if (m_awaitingList) {
        // Gathered now and not in sync(), so a parameter added while the list was on its way is
        // already part of the value request.
        QStringList paths;
        for (const ExperimentProperty *property : qAsConst(m_properties))
            paths << property->path();

        QStringList idsToFetch;
        const QJsonArray list = result.value(QLatin1String("explist")).toArray();
        for (const QJsonValue &entry : list) {
            ItemPointer item(new ExperimentPropertyItem(this));
            item->fromJson(entry.toObject());
            if (item->id() <= 0)
                continue;
            m_pendingItems.append(item);

            bool known = false;
            const auto cached = m_valueCache.constFind(item->id());
            if (cached != m_valueCache.constEnd()) {
                known = true;
                // An entry is enough only if it holds every tracked path: with paths A and B
                // tracked, an entry with A alone is fetched again. The key has to be present; its
                // value is not looked at.
                for (const QString &path : qAsConst(paths)) {
                    if (!cached->contains(path)) {
                        known = false;
                        break;
                    }
                }
            }
            // No paths are left when the parameters were cleared during the load, and then there
            // is nothing to ask for.
            if (!known && !paths.isEmpty())
                idsToFetch << QString::number(item->id());
        }
        // Cleared before the second request, so that its reply is read as values.
        m_awaitingList = false;

        if (idsToFetch.isEmpty()) {
            finishSync();
            return;
        }
        // Asks for all tracked paths, not just the missing ones, since the reply replaces the
        // cache entry. Ids 12 and 15 with paths A and B give "12,15" and "A|||B".
        m_source->sendRequest(QStringLiteral("exp_getParams"),
                              QJsonObject{
                                      {QStringLiteral("idlist"), idsToFetch.join(QLatin1Char(','))},
                                      {QStringLiteral("params"), paths.join(QLatin1String("|||"))},
                              });
        return;
    }

    const QJsonObject values = result.value(QLatin1String("values")).toObject();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        bool isNumber = false;
        const int id = it.key().toInt(&isNumber, 10);
        if (!isNumber || id <= 0)
            continue;
        // Replaces the entry without merging, so values of paths no longer tracked are dropped for
        // this id.
        m_valueCache.insert(id, it.value().toObject().toVariantMap());
    }
    finishSync();
}

void ExperimentPropertyModel::finishSync()
{
    beginResetModel();
    m_items.clear();
    for (const ItemPointer &item : qAsConst(m_pendingItems)) {
        const auto cached = m_valueCache.constFind(item->id());
        // An experiment for which no values ever arrived is left out of the rows; one whose entry
        // lacks just some paths is listed.
        if (cached == m_valueCache.constEnd())
            continue;
        item->setExpValues(*cached);
        m_items.append(item);
    }
    m_pendingItems.clear();
    endResetModel();

    // Loading must end before the sync() below, which would otherwise only set the flag again and
    // send nothing.
    setLoading(false);
    if (m_resyncRequested)
        sync();
}
