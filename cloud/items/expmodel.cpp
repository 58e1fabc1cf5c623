#include "cloud/items/expmodel.h"

#include "app/texthelpers.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/downloadsource.h"
#include "cloud/items/expitem.h"

#include <QJsonArray>
#include <QMutexLocker>

ExpModel::ExpModel(QObject *parent)
    : LFJSONModel(parent)
{
    qRegisterMetaType<ExpMoveItem>("ExpMoveItem");
    addRoleName(m_createdLengthRole, QByteArrayLiteral("createdlength"));
    DownloadSource *source = ContentSourceManager::instance()->getDownloadSource(
            ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    if (source) {
        connect(source, &DownloadSource::added, this, &ExpModel::expAdded);
        connect(source, &DownloadSource::started, this, &ExpModel::expDownloadStarted);
        connect(source, &DownloadSource::downloading, this, &ExpModel::expDownloading);
        connect(source, &DownloadSource::finished, this, &ExpModel::expDownloadFinished);
    }
}

ExpModel::~ExpModel() = default;

void ExpModel::clearItems()
{
    QMutexLocker locker(&m_mutex);
    LFJSONModel::clearItems();
}

void ExpModel::setTypeFilter(int type)
{
    if (m_typeFilter == type)
        return;
    m_typeFilter = type;
    refreshData();
}

void ExpModel::setYMDFilter(int Y, int M, int D)
{
    QString text;
    if (Y != 0 || M != 0 || D != 0) {
        text = QStringLiteral("%1|%2|%3|%4")
                       .arg(Y, 4, 10, QLatin1Char('0'))
                       .arg(M, 2, 10, QLatin1Char('0'))
                       .arg(D, 2, 10, QLatin1Char('0'))
                       .arg(utcOffsetText());
    }
    if (text == m_ymdFilter)
        return;
    m_ymdFilter = text;
    refreshData();
}

void ExpModel::moveExperiments(int expid, int destcardid)
{
    ExpMoveItem move;
    move.expid = expid;
    move.destcardid = destcardid;
    enqueueRequest(
            QSharedPointer<JSONRequest>::create(JSONRequest::Move, QVariant::fromValue(move)));
}

QVariant ExpModel::roleData(const QSharedPointer<BaseItem> &item, int role) const
{
    if (role == m_createdLengthRole) {
        const quint32 dt = quint32(item->property("dt").toInt());
        const quint32 length = quint32(item->property("length").toInt());
        return formatDateTimeWithDuration(dt, length, false);
    }
    return LFJSONModel::roleData(item, role);
}

void ExpModel::sendJSONRequest(QString &method, QJsonObject &params,
                               const QSharedPointer<JSONRequest> &request)
{
    switch (request->type()) {
    case JSONRequest::List:
    case JSONRequest::ListAppend:
        method = listMethodName();
        appendListParams(params);
        params.insert(QStringLiteral("frompos"), (m_pageNum - 1) * m_numLines);
        params.insert(QStringLiteral("limit"), m_numLines);
        params.insert(QStringLiteral("typefilter"), m_typeFilter);
        params.insert(QStringLiteral("ymdfilter"), m_ymdFilter);
        params.insert(QStringLiteral("orderfield"), orderFieldText());
        params.insert(QStringLiteral("labelfilter"), getLabelFilterString());
        break;
    case JSONRequest::Edit: {
        method = QStringLiteral("exp_editExp");
        const auto item = request->data().value<QSharedPointer<BaseItem>>();
        if (item)
            params = item->toJson();
        break;
    }
    case JSONRequest::Delete:
        method = QStringLiteral("exp_deleteExp");
        params.insert(QStringLiteral("expid"), request->data().toInt());
        break;
    case JSONRequest::SetSomeFields:
        method = QStringLiteral("exp_editExpFields");
        params.insert(QStringLiteral("fields"),
                      QJsonObject::fromVariantMap(request->data().toMap()));
        break;
    case JSONRequest::Move: {
        method = QStringLiteral("exp_moveExp");
        const ExpMoveItem move = request->data().value<ExpMoveItem>();
        params.insert(QStringLiteral("expid"), move.expid);
        params.insert(QStringLiteral("destcardid"), move.destcardid);
        break;
    }
    default:
        break;
    }
}

bool ExpModel::processJSONResponse(const QJsonValue &result,
                                   const QSharedPointer<JSONRequest> &request)
{
    switch (request->type()) {
    case JSONRequest::List:
    case JSONRequest::ListAppend:
        return processList(result);
    case JSONRequest::Delete:
        if (result.toInt() != 0)
            return false;
        if (fetchMode() == FetchMore)
            removeItem(request->data().toInt());
        else
            refreshData();
        return true;
    case JSONRequest::Move:
        if (result.toInt() != 0)
            return false;
        if (fetchMode() == FetchMore)
            removeItem(request->data().value<ExpMoveItem>().expid);
        else
            refreshData();
        return true;
    case JSONRequest::Edit:
    case JSONRequest::SetSomeFields:
        if (result.toInt() != 0)
            return false;
        processEdit(request);
        return true;
    default:
        return true;
    }
}

bool ExpModel::processList(const QJsonValue &result)
{
    setTotalRecords(0);
    const QJsonObject object = result.toObject();
    if (object.value(QStringLiteral("errorcode")).toInt() != 0)
        return false;
    setTotalRecords(object.value(QStringLiteral("total")).toInt());
    clampPageNum();

    QMutexLocker locker(&m_mutex);
    DownloadSource *source = ContentSourceManager::instance()->getDownloadSource(
            ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    const QJsonArray list = object.value(QStringLiteral("explist")).toArray();
    for (const QJsonValue &entry : list) {
        QSharedPointer<BaseItem> item = createItem();
        item->fromJson(entry.toObject());
        if (source) {
            const bool downloading = source->isDownloading(item->id());
            if (downloading != item->property("downloading").toBool())
                item->setProperty("downloading", downloading);
        }
        appendItem(item);
    }
    return true;
}

void ExpModel::processEdit(const QSharedPointer<JSONRequest> &request)
{
    QVariantMap values;
    if (request->type() == JSONRequest::SetSomeFields) {
        values = request->data().toMap();
    } else {
        const auto item = request->data().value<QSharedPointer<BaseItem>>();
        if (item)
            values = item->values();
    }

    if (fetchMode() == FetchPaging) {
        if (request->type() == JSONRequest::SetSomeFields) {
            refreshData();
            return;
        }
        const QSharedPointer<BaseItem> row
                = getItemByRow(getRowById(values.value(QStringLiteral("id")).toInt()));
        const int type = row->property("exptype").toInt();
        if (type == ExperimentTypes::ENVIRONMENT_SCAN || type == ExperimentTypes::MEDITATION_SCAN)
            return;
        refreshData();
        return;
    }

    const int row = getRowById(values.value(QStringLiteral("id")).toInt());
    if (row < 0) {
        fullRefresh();
        return;
    }
    const QVariantMap changed = m_itemList.at(row)->diff(values);
    const bool reload
            = (!sortColumn().isEmpty() && changed.contains(sortColumn()))
              || (!m_filter.isEmpty() && changed.contains(QStringLiteral("name")))
              || (m_typeFilter != -1 && changed.contains(QStringLiteral("type")))
              || (!m_ymdFilter.isEmpty() && changed.contains(QStringLiteral("dt")))
              || (changed.contains(QStringLiteral("label"))
                  && containsLabelFilterId(changed.value(QStringLiteral("label")).toInt()));
    if (reload)
        fullRefresh();
    else
        editItem(values);
}

void ExpModel::setDownloadState(int id, bool downloading, int percent)
{
    if (getRowById(id) < 0)
        return;
    QMutexLocker locker(&m_mutex);
    editItem(QVariantMap{{QStringLiteral("id"), id},
                         {QStringLiteral("downloading"), downloading},
                         {QStringLiteral("downloadprogress"), percent}});
}

void ExpModel::expAdded(int id)
{
    setDownloadState(id, true, 0);
}

void ExpModel::expDownloadStarted(int id)
{
    setDownloadState(id, true, 0);
}

void ExpModel::expDownloading(int id, int percent)
{
    setDownloadState(id, true, percent);
    emit downloading(id, percent);
}

void ExpModel::expDownloadFinished(int id, bool iserror, const QString &errorstring)
{
    setDownloadState(id, false, 0);
    emit downloadFinished(id, iserror, errorstring);
}
