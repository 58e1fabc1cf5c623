#pragma once

#include "cloud/items/expmoveitem.h"
#include "cloud/items/lfjsonmodel.h"

#include <QMutex>

// The common base of the experiment lists fetched from the cloud: a filter by
// experiment type and by year, month and day, the experiment calls of the
// service, and each row's download state from the experiment download queue.
// The concrete lists name their list method and add their own list
// parameters. The mutex guards the rows while a list reply is turned into
// rows, while they are cleared and while a download state is written.
class ExpModel : public LFJSONModel
{
    Q_OBJECT

public:
    explicit ExpModel(QObject *parent = nullptr);
    ~ExpModel() override;

    // Removes all rows under the model's mutex.
    Q_INVOKABLE void clearItems() override;
    Q_INVOKABLE void setTypeFilter(int type);
    Q_INVOKABLE int getTypeFilter() const { return m_typeFilter; }
    Q_INVOKABLE bool isTypeFiltered() const { return m_typeFilter != -1; }
    // "YYYY|MM|DD|<UTC offset>", empty when all three are 0.
    Q_INVOKABLE void setYMDFilter(int Y, int M, int D);
    Q_INVOKABLE bool isYMDFiltered() const { return !m_ymdFilter.isEmpty(); }
    QString ymdFilter() const { return m_ymdFilter; }

    // Queues the move of one experiment to another card.
    void moveExperiments(int expid, int destcardid);

    int createdLengthRole() const { return m_createdLengthRole; }

signals:
    void downloading(int id, int percent);
    void downloadFinished(int id, bool iserror, QString errorstring);

protected:
    QVariant roleData(const QSharedPointer<BaseItem> &item, int role) const override;
    void sendJSONRequest(QString &method, QJsonObject &params,
                         const QSharedPointer<JSONRequest> &request) override;
    bool processJSONResponse(const QJsonValue &result,
                             const QSharedPointer<JSONRequest> &request) override;

    virtual QString listMethodName() const = 0;
    virtual void appendListParams(QJsonObject &params) const = 0;

private slots:
    void expAdded(int id);
    void expDownloadStarted(int id);
    void expDownloading(int id, int percent);
    void expDownloadFinished(int id, bool iserror, const QString &errorstring);

private:
    void setDownloadState(int id, bool downloading, int percent);
    bool processList(const QJsonValue &result);
    void processEdit(const QSharedPointer<JSONRequest> &request);

    int m_typeFilter = -1;
    QString m_ymdFilter;
    QMutex m_mutex;
    int m_createdLengthRole = 0;
};
