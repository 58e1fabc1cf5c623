#pragma once

#include <QSortFilterProxyModel>

// The search filter of the parameter tree: a row is shown when its name
// matches or when any row below it does.
class ParamProxyFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};
