#pragma once

#include "cloud/items/baselistmodel.h"
#include "cloud/items/jsonrequest.h"
#include "cloud/qjsonrpcmessage.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QMutex>
#include <QSharedPointer>
#include <QVector>

class ContentSource;

// A list model whose rows come from the cloud service. It owns one
// conversation with the service and sends its calls strictly one at a time
// from a first-in-first-out queue of requests. It keeps the paging state, a
// free-text filter, a sort column and order, a find value, the loading status
// and the text of the last failure. Subclasses turn a request into a method
// with named parameters (sendJSONRequest) and apply a successful result to
// their rows (processJSONResponse).
//
// Every queued request ends with exactly one endLoading carrying its kind.
// beginLoading is emitted while the queue lock is held: its receivers must not
// queue requests. endLoading receivers may.
class JSONModel : public BaseListModel
{
    Q_OBJECT
    Q_PROPERTY(ContentSource *contentSource READ contentSource CONSTANT)
    Q_PROPERTY(FetchMode fetchMode READ fetchMode WRITE setFetchMode NOTIFY fetchModeChanged)
    Q_PROPERTY(LoadingStatus loadingStatus READ loadingStatus WRITE setLoadingStatus NOTIFY
                       loadingStatusChanged)
    Q_PROPERTY(QString loadingErrorString READ loadingErrorString WRITE setLoadingErrorString NOTIFY
                       loadingErrorStringChanged)
    Q_PROPERTY(int numLines READ numLines WRITE setNumLines NOTIFY numLinesChanged)
    Q_PROPERTY(QString sortColumn READ sortColumn WRITE setSortColumn NOTIFY sortColumnChanged)
    Q_PROPERTY(Qt::SortOrder sortOrder READ sortOrder WRITE setSortOrder NOTIFY sortOrderChanged)
    Q_PROPERTY(QString filter READ getFilter WRITE setFilterUpdate NOTIFY filterChanged)
    Q_PROPERTY(QVariantMap fetchedItem READ fetchedItem NOTIFY fetchedItemChanged)

public:
    enum FetchMode { FetchMore = 0, FetchPaging = 1 };
    Q_ENUM(FetchMode)
    enum LoadingStatus {
        Idle = 0,
        FullReloadProcessing = 1,
        LoadMoreProcessing = 2,
        ReqProcessing = 3
    };
    Q_ENUM(LoadingStatus)

    explicit JSONModel(QObject *parent = nullptr);
    ~JSONModel() override;

    ContentSource *contentSource() const { return m_contentSource; }
    FetchMode fetchMode() const { return m_fetchMode; }
    void setFetchMode(FetchMode mode);
    LoadingStatus loadingStatus() const { return m_loadingStatus; }
    void setLoadingStatus(LoadingStatus status);
    QString loadingErrorString() const { return m_loadingErrorString; }
    void setLoadingErrorString(const QString &text);
    int numLines() const { return m_numLines; }
    void setNumLines(int lines);
    QString sortColumn() const { return m_sortColumn; }
    void setSortColumn(const QString &column);
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    void setSortOrder(Qt::SortOrder order);
    QVariantMap fetchedItem() const;

    Q_INVOKABLE void setFilter(const QString &flt, bool update = true);
    Q_INVOKABLE QString getFilter() const { return m_filter; }
    Q_INVOKABLE void setFindFieldValue(const QString &val);
    Q_INVOKABLE QString getFindFieldValue() const { return m_findFieldValue; }
    Q_INVOKABLE int getPageNum() const { return m_pageNum; }
    Q_INVOKABLE int getTotalRecords() const { return m_totalRecords; }
    Q_INVOKABLE int getTotalPages() const;
    // The id of the loaded row that matches the find value; -1 here.
    Q_INVOKABLE virtual int getIdByFindValue();
    Q_INVOKABLE void append(const QVariantMap &value);
    Q_INVOKABLE void edit(const QVariantMap &value);
    Q_INVOKABLE bool editdiff(const QVariantMap &prevvalue, const QVariantMap &value);
    Q_INVOKABLE virtual void fetch(int id);
    Q_INVOKABLE virtual void remove(int id);

    virtual void appendItemRequest(QSharedPointer<BaseItem> item);
    virtual void editItemRequest(QSharedPointer<BaseItem> item);
    // Queues the fields of item that differ from previous; false, and nothing
    // queued, when no field differs.
    virtual bool editFieldsRequest(QSharedPointer<BaseItem> previous,
                                   QSharedPointer<BaseItem> item);

    void enqueueRequest(QSharedPointer<JSONRequest> request);
    // Requests waiting or in flight (the head is the one in flight).
    int queuedRequestCount();

    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

public slots:
    void readResponse(const QJsonRpcMessage &response);
    virtual void refreshData();
    virtual void fullRefresh();
    void incPage();
    void decPage();
    void toFirst();
    void toLast();
    void setPageNum(int num, bool update = true);
    void setFilterUpdate(const QString &filter);

signals:
    void beginLoading(JSONRequest::JSONRequestType rtype);
    void endLoading(bool isError, QString errorString, JSONRequest::JSONRequestType rtype);
    void loadingStatusChanged(JSONModel::LoadingStatus loadingStatus);
    void loadingErrorStringChanged(QString loadingErrorString);
    void fetchModeChanged();
    void numLinesChanged();
    void sortColumnChanged();
    void sortOrderChanged();
    void filterChanged();
    void fetchedItemChanged();

protected:
    // Fills the method name and the named parameters of a request; leaves
    // both empty here.
    virtual void sendJSONRequest(QString &method, QJsonObject &params,
                                 const QSharedPointer<JSONRequest> &request);
    // Applies the result of a successful reply; false: the result is unusable.
    virtual bool processJSONResponse(const QJsonValue &result,
                                     const QSharedPointer<JSONRequest> &request);

    // "%1|%2" with the sort column and order (0 ascending, 1 descending), or an
    // empty text without a sort column.
    QString orderFieldText() const;
    void setTotalRecords(int total) { m_totalRecords = total; }
    // Lowers the current page to the last one when it lies beyond it.
    void clampPageNum();
    void setFetchedItem(QSharedPointer<BaseItem> item);
    bool isRequestInFlight();

    int m_numLines = 0;
    int m_pageNum = 1;
    int m_totalRecords = 0;
    QString m_filter;
    QString m_findFieldValue;

private:
    void sendNextRequest();

    FetchMode m_fetchMode = FetchPaging;
    QString m_sortColumn;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    ContentSource *m_contentSource = nullptr;
    QMutex m_queueMutex;
    QVector<QSharedPointer<JSONRequest>> m_requestQueue;
    bool m_requestInFlight = false;
    // The list call whose answer the rows are (empty: none yet).
    QByteArray m_rowsCall;
    LoadingStatus m_loadingStatus = Idle;
    QString m_loadingErrorString;
    QSharedPointer<BaseItem> m_lastFetchedItem;
};
