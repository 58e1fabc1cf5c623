#pragma once

#include "cloud/items/baselistmodel.h"

// The local list of experiments picked for comparison. It never talks to the
// service; whoever adds a row fills it. Experiments dropped on it are
// announced with expDropped, not added.
class CompareModel : public BaseListModel
{
    Q_OBJECT

public:
    explicit CompareModel(QObject *parent = nullptr);
    ~CompareModel() override;

    Qt::ItemFlags flags(const QModelIndex &index) const override;

    int createdLengthRole() const { return m_createdLengthRole; }
    int typeNumberRole() const { return m_typeNumberRole; }

signals:
    void expDropped(QVector<int> idlist);

protected:
    QSharedPointer<BaseItem> createItem() const override;
    QVariant roleData(const QSharedPointer<BaseItem> &item, int role) const override;
    QVariant decorationData(int row, int column) const override;
    bool dropItems(const QVector<int> &ids, const QModelIndex &parent) override;

private:
    int m_createdLengthRole = 0;
    int m_typeNumberRole = 0;
};
