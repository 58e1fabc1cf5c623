#pragma once

#include "cloud/experimentproperty.h"
#include "cloud/experimentpropertyitem.h"
#include "cloud/qjsonrpcmessage.h"

#include <QAbstractListModel>
#include <QDate>
#include <QList>
#include <QMap>
#include <QQmlListProperty>
#include <QSharedPointer>
#include <QVariantMap>
#include <QVector>

class ContentSource;

// The experiments of one client card within a range of days, each with the values of
// the tracked parameters, for the parameter tracker.
//
// A load asks the service once for the card's experiments ("exp_getExpList") and
// once for the values that the value cache lacks ("exp_getParams"). The cache is
// keyed by experiment id, kept in "exp_params_cache.bin" of the cache folder between
// runs and written when the model is destroyed. Only one request is outstanding at a
// time: a change during a load is carried out when the load has finished.
class ExperimentPropertyModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int cardId READ cardId WRITE setCardId NOTIFY cardIdChanged)
    Q_PROPERTY(QDate dateBegin READ dateBegin WRITE setDateBegin NOTIFY dateBeginChanged)
    Q_PROPERTY(QDate dateEnd READ dateEnd WRITE setDateEnd NOTIFY dateEndChanged)
    Q_PROPERTY(bool loading READ loading WRITE setLoading NOTIFY loadingChanged)
    Q_PROPERTY(bool isError READ isError WRITE setIsError NOTIFY isErrorChanged)
    Q_PROPERTY(QString errorString READ errorString WRITE setErrorString NOTIFY errorStringChanged)
    Q_PROPERTY(QQmlListProperty<ExperimentProperty> propertyNames READ propertyNames NOTIFY
                       propertyNamesChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        TypeRole,
        DtRole,
        CreatedRole,
        ValuesRole,
        ExpValuesRole,
    };

    explicit ExperimentPropertyModel(QObject *parent = nullptr);
    ~ExperimentPropertyModel() override;

    int cardId() const { return m_cardId; }
    void setCardId(int id);
    QDate dateBegin() const { return m_dateBegin; }
    void setDateBegin(const QDate &date);
    QDate dateEnd() const { return m_dateEnd; }
    void setDateEnd(const QDate &date);
    // Stores the two dates in order; one load when either changed.
    Q_INVOKABLE void setDateRange(const QDate &datebegin, const QDate &dateend);
    Q_INVOKABLE bool isDay() const { return m_dateBegin == m_dateEnd; }

    bool loading() const { return m_loading; }
    void setLoading(bool value);
    bool isError() const { return m_isError; }
    void setIsError(bool value);
    QString errorString() const { return m_errorString; }
    void setErrorString(const QString &value);

    int count() const { return m_items.size(); }
    // The row's item (the model keeps it until its next reset); null outside the rows.
    Q_INVOKABLE ExperimentPropertyItem *get(int index) const;

    // The index must lie within the tracked parameters.
    ExperimentProperty *propertyAt(int index) const { return m_properties.at(index); }
    Q_INVOKABLE void appendProperty(const QString &title, const QString &path);
    QQmlListProperty<ExperimentProperty> propertyNames();
    // Deletes every tracked parameter object, also those appended through the list
    // property.
    void clearProperties();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString cacheFilePath() const { return m_cacheFilePath; }

signals:
    void loadingChanged();
    void isErrorChanged();
    void errorStringChanged();
    void cardIdChanged();
    void dateBeginChanged();
    void dateEndChanged();
    void propertyNamesChanged();
    void countChanged();

public slots:
    void sync();

private slots:
    void readResponse(const QJsonRpcMessage &response);

private:
    using ItemPointer = QSharedPointer<ExperimentPropertyItem>;

    void finishSync();
    void fail(const QString &text);
    void loadCache();
    void saveCache() const;

    static void appendToList(QQmlListProperty<ExperimentProperty> *list,
                             ExperimentProperty *property);
    static int countOfList(QQmlListProperty<ExperimentProperty> *list);
    static ExperimentProperty *atOfList(QQmlListProperty<ExperimentProperty> *list, int index);
    static void clearList(QQmlListProperty<ExperimentProperty> *list);

    bool m_loading = false;
    bool m_isError = false;
    QString m_errorString;
    int m_cardId = -1;
    QDate m_dateBegin;
    QDate m_dateEnd;
    QList<ExperimentProperty *> m_properties;
    QVector<ItemPointer> m_items;
    QVector<ItemPointer> m_pendingItems;
    QString m_cacheFilePath;
    QMap<int, QVariantMap> m_valueCache;
    // The cache file is there but could not be read: it is kept as it is (the
    // exit does not write this run's cache over it).
    bool m_cacheUnread = false;
    bool m_awaitingList = false;
    bool m_resyncRequested = false;
    ContentSource *m_source = nullptr;
};
