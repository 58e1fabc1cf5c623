#pragma once

#include <QModelIndex>
#include <QObject>
#include <QSharedPointer>
#include <QVector>

class CardItem;
class CompareModel;
class ExpItem;
class QSortFilterProxyModel;

// The process-wide list of the experiments chosen for comparison, one entry
// per experiment id, and its view filtered to one experiment type.
class Compare : public QObject
{
    Q_OBJECT

public:
    static Compare *instance();
    static void release();

    CompareModel *model() const { return m_model; }
    QSortFilterProxyModel *proxyModel() const { return m_proxy; }

    // Adds the experiment when its type can be compared and its id is new.
    void add(QSharedPointer<CardItem> card, QSharedPointer<ExpItem> experiment);
    // Refreshes the entry of the experiment's id, when there is one.
    void update(QSharedPointer<CardItem> card, QSharedPointer<ExpItem> experiment);
    // index is an index of the proxy.
    void removeAt(const QModelIndex &index);
    bool contains(int id) const;
    bool containsAll(const QVector<QSharedPointer<ExpItem>> &experiments) const;
    // Every experiment comparable and its document in the download cache.
    bool canCompareAll(const QVector<QSharedPointer<ExpItem>> &experiments) const;
    static bool isComparableType(const ExpItem *experiment);
    static bool isComparableType(int type);
    int expType() const;

signals:
    void numRowsChanged();
    void expTypefilterChanged(int exptype);
    void added(int exptype);

public slots:
    void updateTableCompare();
    void clear();
    void setExpType(int type);

private:
    Compare();
    ~Compare() override;

    CompareModel *m_model;
    QSortFilterProxyModel *m_proxy;

    static Compare *s_instance;
};
