/*
 * Queues service calls, sends them one at a time and hands each successful result to the subclass.
 * enqueueRequest adds to the queue and sendNextRequest sends its head; readResponse takes that
 * head off, applies or reports the reply, emits endLoading and sends the next one. The queue and
 * m_requestInFlight are shared under m_queueMutex. refreshData queues the list request that
 * paging, filter and sort changes lead to, and sendJSONRequest builds the call only when its turn
 * comes.
 */
#include "cloud/items/jsonmodel.h"

#include "app/debuglogger.h"
#include "cloud/contentsource.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/rpcworker.h"

#include <QJsonDocument>
#include <QMutexLocker>

JSONModel::JSONModel(QObject *parent)
    : BaseListModel(parent)
    , m_lastFetchedItem(QSharedPointer<BaseItem>::create())
{
    // Queued signal connections copy their arguments through the metatype system, which has to
    // know these types by then.
    qRegisterMetaType<JSONRequest::JSONRequestType>();
    qRegisterMetaType<JSONModel::LoadingStatus>();
    qRegisterMetaType<JSONModel::FetchMode>();
    qRegisterMetaType<ContentSource *>();
    qRegisterMetaType<QJsonRpcMessage>();
    m_contentSource = ContentSourceManager::instance()->createSource(this);
    connect(m_contentSource, &ContentSource::ready, this, &JSONModel::readResponse);
}

JSONModel::~JSONModel() = default;

void JSONModel::setFetchMode(FetchMode mode)
{
    if (m_fetchMode == mode)
        return;
    m_fetchMode = mode;
    emit fetchModeChanged();
}

void JSONModel::setLoadingStatus(LoadingStatus status)
{
    m_loadingStatus = status;
    emit loadingStatusChanged(status);
}

void JSONModel::setLoadingErrorString(const QString &text)
{
    m_loadingErrorString = text;
    emit loadingErrorStringChanged(text);
}

void JSONModel::setNumLines(int lines)
{
    if (m_numLines == lines)
        return;
    m_numLines = lines;
    emit numLinesChanged();
    const int pages = getTotalPages();
    // A larger page size can leave the current page beyond the end: page 4 of 100 records at 25
    // lines becomes page 2 when 50 lines make only 2 pages.
    if (m_pageNum > pages)
        m_pageNum = pages;
    refreshData();
}

void JSONModel::setSortColumn(const QString &column)
{
    if (m_sortColumn == column)
        return;
    m_sortColumn = column;
    emit sortColumnChanged();
}

void JSONModel::setSortOrder(Qt::SortOrder order)
{
    if (m_sortOrder == order)
        return;
    m_sortOrder = order;
    emit sortOrderChanged();
}

QVariantMap JSONModel::fetchedItem() const
{
    return m_lastFetchedItem->values();
}

void JSONModel::setFetchedItem(QSharedPointer<BaseItem> item)
{
    // A null item is replaced by an empty one, as in the constructor, so fetchedItem can read the
    // pointer without a check.
    m_lastFetchedItem = item ? item : QSharedPointer<BaseItem>::create();
    emit fetchedItemChanged();
}

void JSONModel::setFilter(const QString &flt, bool update)
{
    if (m_filter == flt)
        return;
    m_filter = flt;
    emit filterChanged();
    if (update)
        fullRefresh();
}

void JSONModel::setFilterUpdate(const QString &filter)
{
    setFilter(filter, true);
}

void JSONModel::setFindFieldValue(const QString &val)
{
    if (m_findFieldValue == val)
        return;
    m_findFieldValue = val;
    // An empty value is stored but starts no search, and setting the same value again does not
    // repeat one.
    if (!val.isEmpty())
        enqueueRequest(QSharedPointer<JSONRequest>::create(JSONRequest::Find, val));
}

// Rounds up in integers: with 25 lines, 100 records give 99 / 25 + 1 = 4 pages and 101 give 5.
// Without records or a page size there is still one page, which keeps page 1 valid.
int JSONModel::getTotalPages() const
{
    if (m_numLines < 1 || m_totalRecords < 1)
        return 1;
    return (m_totalRecords - 1) / m_numLines + 1;
}

void JSONModel::clampPageNum()
{
    const int pages = getTotalPages();
    if (m_pageNum > pages)
        m_pageNum = pages;
}

int JSONModel::getIdByFindValue()
{
    return -1;
}

void JSONModel::append(const QVariantMap &value)
{
    QSharedPointer<BaseItem> item = createItem();
    item->setValues(value);
    appendItemRequest(item);
}

void JSONModel::edit(const QVariantMap &value)
{
    QSharedPointer<BaseItem> item = createItem();
    item->setValues(value);
    editItemRequest(item);
}

bool JSONModel::editdiff(const QVariantMap &prevvalue, const QVariantMap &value)
{
    QSharedPointer<BaseItem> previous = createItem();
    previous->setValues(prevvalue);
    QSharedPointer<BaseItem> item = createItem();
    item->setValues(value);
    return editFieldsRequest(previous, item);
}

void JSONModel::fetch(int id)
{
    enqueueRequest(QSharedPointer<JSONRequest>::create(JSONRequest::Get, id));
}

void JSONModel::remove(int id)
{
    enqueueRequest(QSharedPointer<JSONRequest>::create(JSONRequest::Delete, id));
}

void JSONModel::appendItemRequest(QSharedPointer<BaseItem> item)
{
    enqueueRequest(
            QSharedPointer<JSONRequest>::create(JSONRequest::Append, QVariant::fromValue(item)));
}

void JSONModel::editItemRequest(QSharedPointer<BaseItem> item)
{
    enqueueRequest(
            QSharedPointer<JSONRequest>::create(JSONRequest::Edit, QVariant::fromValue(item)));
}

bool JSONModel::editFieldsRequest(QSharedPointer<BaseItem> previous, QSharedPointer<BaseItem> item)
{
    if (!previous || !item)
        return false;
    QVariantMap fields = previous->diff(item->toVariantMap());
    fields.insert(QStringLiteral("id"), previous->id());
    // The id is always in the map, so fewer than 2 entries means that no other field differs. A
    // changed name on item 7 gives name and id, 2 entries, and is queued.
    if (fields.size() < 2)
        return false;
    enqueueRequest(QSharedPointer<JSONRequest>::create(JSONRequest::SetSomeFields, fields));
    return true;
}

void JSONModel::enqueueRequest(QSharedPointer<JSONRequest> request)
{
    if (!request)
        return;
    {
        QMutexLocker locker(&m_queueMutex);
        m_requestQueue.append(request);
    }
    sendNextRequest();
}

int JSONModel::queuedRequestCount()
{
    QMutexLocker locker(&m_queueMutex);
    return m_requestQueue.size();
}

bool JSONModel::isRequestInFlight()
{
    QMutexLocker locker(&m_queueMutex);
    return m_requestInFlight;
}

void JSONModel::sendNextRequest()
{
    QString method;
    QJsonObject params;
    QSharedPointer<JSONRequest> head;
    {
        QMutexLocker locker(&m_queueMutex);
        if (m_requestInFlight || m_requestQueue.isEmpty())
            return;
        // The head stays in the queue while it is in flight; readResponse removes it, which pairs
        // the reply with its request.
        head = m_requestQueue.first();
        emit beginLoading(head->type());
        m_requestInFlight = true;
        // This runs under m_queueMutex, so an override must not call enqueueRequest,
        // queuedRequestCount or isRequestInFlight: they would lock the same non-recursive mutex
        // again.
        sendJSONRequest(method, params, head);
        // The method and its compact parameters identify the call; readResponse compares this text
        // to tell whether a failed list is the one whose rows are shown.
        head->setSentCall(method.toUtf8() + ' '
                          + QJsonDocument(params).toJson(QJsonDocument::Compact));
    }
    // The lock is released by now, so receivers of the status may queue requests. The status is
    // set before the call goes out, so that it cannot overwrite the one set by the reply.
    switch (head->type()) {
    case JSONRequest::List:
        setLoadingStatus(FullReloadProcessing);
        break;
    case JSONRequest::ListAppend:
        setLoadingStatus(LoadMoreProcessing);
        break;
    default:
        setLoadingStatus(ReqProcessing);
        break;
    }
    m_contentSource->sendRequest(method, params);
}

void JSONModel::readResponse(const QJsonRpcMessage &response)
{
    QSharedPointer<JSONRequest> request;
    {
        QMutexLocker locker(&m_queueMutex);
        // A reply without a request in flight belongs to nothing: ignore it.
        if (!m_requestInFlight || m_requestQueue.isEmpty())
            return;
        request = m_requestQueue.takeFirst();
    }

    bool isError = false;
    QString errorString;
    if (response.type() == QJsonRpcMessage::Response) {
        // Only a full list replaces the rows; ListAppend keeps the earlier pages. The old rows go
        // before the result is read, so they are gone even if it proves unusable.
        if (request->type() == JSONRequest::List) {
            clearItems();
            m_rowsCall = request->sentCall();
        }
        if (!processJSONResponse(response.result(), request)) {
            isError = true;
            errorString = tr("Invalid return value");
        }
    } else {
        isError = true;
        errorString = RPCWorker::failedCallText(
                response, tr("Error connect to server. Please check internet connection."));
        DebugLogger::instance()->write(QStringLiteral("Err: %1 (%2)")
                                               .arg(response.errorMessage())
                                               .arg(response.errorCode()));
        // The rows of one list never stand under another: a failed list of
        // another card, filter or page leaves the list empty (the refresh
        // asks again); the same list failing again keeps its rows.
        if (request->type() == JSONRequest::List && request->sentCall() != m_rowsCall) {
            clearItems();
            m_rowsCall.clear();
        }
    }

    // m_requestInFlight is still true here, so requests queued by receivers only wait; the
    // sendNextRequest at the end sends the first of them.
    emit endLoading(isError, errorString, request->type());

    bool queueEmpty = false;
    {
        QMutexLocker locker(&m_queueMutex);
        m_requestInFlight = false;
        queueEmpty = m_requestQueue.isEmpty();
    }
    // After a success errorString is empty, which clears the text of an earlier failure.
    if (m_loadingErrorString != errorString)
        setLoadingErrorString(errorString);
    if (queueEmpty)
        setLoadingStatus(Idle);
    sendNextRequest();
}

void JSONModel::refreshData()
{
    // m_numLines starts at 0, so no list is requested until setNumLines gives a page size.
    if (m_numLines < 1) {
        clearItems();
        return;
    }
    enqueueRequest(QSharedPointer<JSONRequest>::create(JSONRequest::List));
}

void JSONModel::fullRefresh()
{
    m_pageNum = 1;
    refreshData();
}

void JSONModel::incPage()
{
    setPageNum(m_pageNum + 1);
}

void JSONModel::decPage()
{
    setPageNum(m_pageNum - 1);
}

void JSONModel::toFirst()
{
    setPageNum(1);
}

void JSONModel::toLast()
{
    setPageNum(getTotalPages());
}

// Ignores the current page and pages outside 1 to the last, so stepping past either end sends
// nothing. While the total is 0 only page 1 exists. With update false the page moves without a
// request.
void JSONModel::setPageNum(int num, bool update)
{
    if (num == m_pageNum || num < 1 || num > getTotalPages())
        return;
    m_pageNum = num;
    if (update)
        refreshData();
}

bool JSONModel::canFetchMore(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return m_fetchMode == FetchMore && m_pageNum < getTotalPages();
}

void JSONModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    // The page advances first, because the ListAppend request carries no page number of its own.
    ++m_pageNum;
    enqueueRequest(QSharedPointer<JSONRequest>::create(JSONRequest::ListAppend));
}

void JSONModel::sort(int column, Qt::SortOrder order)
{
    // A column outside the list, such as -1, drops the sort column and leaves the rows as they are
    // until the next list request.
    if (column < 0 || column >= m_columns.size()) {
        m_sortColumn.clear();
        return;
    }
    m_sortColumn = QString::fromUtf8(m_columns.at(column).name);
    m_sortOrder = order;
    refreshData();
}

Qt::ItemFlags JSONModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = BaseListModel::flags(index);
    // An invalid index stands for the space outside the rows: it accepts drops but has nothing to
    // drag.
    if (index.isValid())
        result |= Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    else
        result = Qt::ItemIsDropEnabled;
    return result;
}

QString JSONModel::orderFieldText() const
{
    if (m_sortColumn.isEmpty())
        return QString();
    return QStringLiteral("%1|%2").arg(m_sortColumn).arg(int(m_sortOrder));
}

void JSONModel::sendJSONRequest(QString &method, QJsonObject &params,
                                const QSharedPointer<JSONRequest> &request)
{
    Q_UNUSED(method)
    Q_UNUSED(params)
    Q_UNUSED(request)
}

// The base accepts any result unread, and returning true makes readResponse report success; an
// override returns false to have the reply reported as an error.
bool JSONModel::processJSONResponse(const QJsonValue &result,
                                    const QSharedPointer<JSONRequest> &request)
{
    Q_UNUSED(result)
    Q_UNUSED(request)
    return true;
}
