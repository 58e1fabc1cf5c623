/*
 * Extends the proxy's own row test down the tree, so that a match deep inside keeps its ancestors
 * visible.
 */
#include "scripting/paramproxyfilter.h"

bool ParamProxyFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    bool accepted = QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return accepted;
    const QModelIndex row = source->index(sourceRow, 0, sourceParent);
    const int children = source->rowCount(row);
    // The recursion stops at the first accepted child; a childless row keeps its own result.
    for (int i = 0; i < children && !accepted; ++i)
        accepted = filterAcceptsRow(i, row);
    return accepted;
}
