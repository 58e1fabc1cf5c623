/*
 * Copies a node tree into VDFTreeItem rows once, in the constructor, and answers the view from
 * that copy, so the nodes are not touched afterwards. An index carries the pointer of its row's
 * item, and itemOf turns it back, with the invalid index standing for m_root, which is never shown
 * as a row itself. Those pointers hold for the model's whole life, because no row is added or
 * removed after construction.
 */
#include "document/vdfdocumentmodel.h"

#include "document/vdfitem.h"
#include "document/vdfnode.h"
#include "document/vdftreeitem.h"

#include <QMimeData>

namespace {

const QString plainText = QStringLiteral("text/plain");

} // namespace

VDFDocumentModel::VDFDocumentModel(const VDFNode *root, QObject *parent)
    : QAbstractItemModel(parent)
    , m_root(new VDFTreeItem(tr("Parameter"), tr("Value")))
{
    if (root)
        buildItems(root, m_root);
}

VDFDocumentModel::~VDFDocumentModel()
{
    delete m_root;
}

// Appends in the same order as it iterates, so the order among sibling nodes or sibling items is
// that of the QHash, not that of a file or alphabet.
void VDFDocumentModel::buildItems(const VDFNode *node, VDFTreeItem *parent)
{
    for (auto it = node->children().constBegin(); it != node->children().constEnd(); ++it) {
        auto *item = new VDFTreeItem(it.key(), QString(), parent);
        parent->appendChild(item);
        // A null child still gets its row, just without rows below it.
        if (it.value())
            buildItems(it.value(), item);
    }
    for (auto it = node->items().constBegin(); it != node->items().constEnd(); ++it)
        parent->appendChild(
                new VDFTreeItem(it.key(), it.value() ? it.value()->toString() : QString(), parent));
}

VDFTreeItem *VDFDocumentModel::itemOf(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<VDFTreeItem *>(index.internalPointer()) : m_root;
}

QModelIndex VDFDocumentModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex checks row and column against rowCount and columnCount of the parent, so rows below
    // a column 1 index are refused here too.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    VDFTreeItem *child = itemOf(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex VDFDocumentModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    const VDFTreeItem *parentItem = itemOf(index)->parent();
    // Top-level rows hang below m_root, which views know as the invalid index.
    if (!parentItem || parentItem == m_root)
        return QModelIndex();
    return createIndex(parentItem->row(), 0, const_cast<VDFTreeItem *>(parentItem));
}

int VDFDocumentModel::rowCount(const QModelIndex &parent) const
{
    // By Qt's convention the tree hangs on column 0; the value column has no children.
    if (parent.column() > 0)
        return 0;
    return itemOf(parent)->childCount();
}

int VDFDocumentModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return 2;
}

QVariant VDFDocumentModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    const VDFTreeItem *item = itemOf(index);
    switch (index.column()) {
    case 0:
        return item->name();
    case 1:
        return item->value();
    default:
        return QVariant();
    }
}

QVariant VDFDocumentModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    if (section == 0)
        return tr("Parameter");
    if (section == 1)
        return tr("Value");
    return QVariant();
}

QStringList VDFDocumentModel::mimeTypes() const
{
    return {plainText};
}

QMimeData *VDFDocumentModel::mimeData(const QModelIndexList &indexes) const
{
    QStringList lines;
    for (const QModelIndex &index : indexes) {
        // A selected row arrives with one index per column; taking column 0 alone lists its path
        // once.
        if (index.isValid() && index.column() == 0)
            lines.append(dottedPath(index));
    }
    auto *data = new QMimeData;
    data->setData(plainText, lines.join(QLatin1Char('\n')).toUtf8());
    return data;
}

Qt::ItemFlags VDFDocumentModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
}

QString VDFDocumentModel::dottedPath(const QModelIndex &index)
{
    QString result;
    QModelIndex current = index;
    // A value cell is moved to the name cell of its row first, so both give the same path.
    if (current.isValid() && current.column() != 0)
        current = current.sibling(current.row(), 0);
    while (current.isValid()) {
        const QString name = current.data(Qt::DisplayRole).toString();
        // Built from the leaf upward: for "c" below "b" below "a", result goes "c", "b.c",
        // "a.b.c".
        result = result.isEmpty() ? name : name + QLatin1Char('.') + result;
        current = current.parent();
    }
    return result;
}
