/*
 * Keeps a list of shared items and presents it to views as columns and numbered roles, with
 * look-up by id or by row. Changes to the row list go through begin/end pairs, from whose signals
 * countChanged follows. data() sorts a request by role number: standard roles go to the columns or
 * the virtual hooks, the middle range to item properties, and the top range to roleData. Derived
 * classes supply createItem, roleData and the colour and icon hooks, and register their columns
 * and computed roles. Dragging writes row ids and dropping reads them back for dropItems.
 */
#include "cloud/items/baselistmodel.h"

#include <QDataStream>
#include <QMimeData>

BaseListModel::BaseListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // Tying countChanged to the row signals means that a method changing the list needs only the
    // matching begin/end calls.
    connect(this, &QAbstractItemModel::rowsInserted, this, &BaseListModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &BaseListModel::countChanged);
}

BaseListModel::~BaseListModel() = default;

void BaseListModel::clearItems()
{
    // An empty list must stop here, as the removal below would otherwise announce rows 0 to -1.
    if (m_itemList.isEmpty())
        return;
    // All signals go out while the items are still in the list, so a receiver can still look up
    // each id.
    for (const QSharedPointer<BaseItem> &item : qAsConst(m_itemList))
        emit itemRemoved(item->id());
    beginRemoveRows(QModelIndex(), 0, m_itemList.size() - 1);
    m_itemList.clear();
    endRemoveRows();
}

void BaseListModel::appendItem(QSharedPointer<BaseItem> item)
{
    // An id already in the list is skipped without notice. Items with a negative id pass, since
    // itemExists never finds them, so several rows without an id can stand side by side.
    if (!item || itemExists(item->id()))
        return;
    const int row = m_itemList.size();
    beginInsertRows(QModelIndex(), row, row);
    m_itemList.append(item);
    endInsertRows();
}

void BaseListModel::appendItems(QVector<QSharedPointer<BaseItem>> items)
{
    // The new items are collected first because beginInsertRows needs the exact row range before
    // the list changes. With id 1 stored, a batch with ids 1, 2, 2, -1, -1 adds 2, -1, -1 as rows
    // 1 to 3.
    QVector<QSharedPointer<BaseItem>> added;
    for (const QSharedPointer<BaseItem> &item : qAsConst(items)) {
        if (!item || itemExists(item->id()))
            continue;
        // itemExists sees only the stored rows, so repeats within the batch need their own check.
        bool repeated = false;
        if (item->id() >= 0) {
            for (const QSharedPointer<BaseItem> &other : qAsConst(added)) {
                if (other->id() == item->id()) {
                    repeated = true;
                    break;
                }
            }
        }
        if (!repeated)
            added.append(item);
    }
    if (added.isEmpty())
        return;
    const int oldCount = m_itemList.size();
    beginInsertRows(QModelIndex(), oldCount, oldCount + added.size() - 1);
    m_itemList += added;
    endInsertRows();
}

void BaseListModel::appendItem(const QVariantMap &value)
{
    QSharedPointer<BaseItem> item = createItem();
    item->setValues(value);
    appendItem(item);
}

void BaseListModel::editItem(const QVariantMap &value)
{
    // A map without "id" reads as id 0, and an unknown id changes nothing.
    const int row = getRowById(value.value(QStringLiteral("id")).toInt());
    if (row < 0)
        return;
    m_itemList.at(row)->setValues(value);
    const int lastColumn = qMax(0, int(m_columns.size()) - 1);
    // The empty role list tells views that any role may have changed.
    emit dataChanged(index(row, 0), index(row, lastColumn), {});
}

void BaseListModel::editItem(QSharedPointer<BaseItem> item)
{
    if (!item)
        return;
    const int row = getRowById(item->id());
    if (row < 0)
        return;
    const QSharedPointer<BaseItem> &stored = m_itemList.at(row);
    // Only the differing values are copied into the stored object. The object itself stays in the
    // list, so other holders of its pointer see the edit.
    stored->setValues(stored->diff(item->values()));
    const int lastColumn = qMax(0, int(m_columns.size()) - 1);
    emit dataChanged(index(row, 0), index(row, lastColumn), {});
}

// For an unknown id the result is a fresh item that is not in the list, so changing it does not
// affect the model.
QSharedPointer<BaseItem> BaseListModel::getItem(int id)
{
    const int row = getRowById(id);
    return row >= 0 ? m_itemList.at(row) : createItem();
}

QVariantList BaseListModel::getItems() const
{
    QVariantList list;
    list.reserve(m_itemList.size());
    for (const QSharedPointer<BaseItem> &item : m_itemList)
        list.append(item->values());
    return list;
}

QVariantMap BaseListModel::get(int id)
{
    const QSharedPointer<BaseItem> item = getItem(id);
    QVariantMap map = item->values();
    // Computed roles are added under their names; one that shares a property's name replaces that
    // property's value in the map.
    for (auto it = m_extraRoleNames.constBegin(); it != m_extraRoleNames.constEnd(); ++it)
        map.insert(QString::fromLatin1(it.value()), roleData(item, it.key()));
    return map;
}

void BaseListModel::removeItem(int id)
{
    const int row = getRowById(id);
    if (row >= 0)
        removeRow(row);
}

void BaseListModel::removeRow(int row)
{
    if (!isValidRow(row))
        return;
    emit itemRemoved(m_itemList.at(row)->id());
    beginRemoveRows(QModelIndex(), row, row);
    m_itemList.removeAt(row);
    endRemoveRows();
}

bool BaseListModel::itemExists(int id) const
{
    return id >= 0 && getRowById(id) >= 0;
}

int BaseListModel::getIdByRow(int row)
{
    return isValidRow(row) ? m_itemList.at(row)->id() : createItem()->id();
}

int BaseListModel::getRowById(int id) const
{
    for (int row = 0; row < m_itemList.size(); ++row) {
        if (m_itemList.at(row)->id() == id)
            return row;
    }
    return -1;
}

// The result is an item's id, not its row. The first match wins, and -1 can mean either no match
// or a matching item that has no id yet.
int BaseListModel::findByProperty(const char *property, const QVariant &value) const
{
    for (const QSharedPointer<BaseItem> &item : m_itemList) {
        if (item->property(property) == value)
            return item->id();
    }
    return -1;
}

QSharedPointer<BaseItem> BaseListModel::getItemByRow(int row)
{
    return isValidRow(row) ? m_itemList.at(row) : createItem();
}

QVariantMap BaseListModel::getByRow(int row)
{
    return getItemByRow(row)->values();
}

// The result has one entry per requested id, in the same order, with a fresh item standing in for
// each unknown id.
QVector<QSharedPointer<BaseItem>> BaseListModel::itemsByIds(const QVector<int> &ids)
{
    QVector<QSharedPointer<BaseItem>> result;
    result.reserve(ids.size());
    for (int id : ids)
        result.append(getItem(id));
    return result;
}

QVector<int> BaseListModel::idsFromMimeData(const QMimeData *data) const
{
    QVector<int> ids;
    if (!data || !data->hasFormat(m_mimeType))
        return ids;
    const QByteArray bytes = data->data(m_mimeType);
    QDataStream stream(bytes);
    while (!stream.atEnd()) {
        qint32 id = 0;
        stream >> id;
        // A trailing piece shorter than four bytes fails to read and is dropped: 10 bytes give two
        // ids, and the last two bytes are ignored.
        if (stream.status() != QDataStream::Ok)
            break;
        ids.append(id);
    }
    return ids;
}

int BaseListModel::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return m_itemList.size();
}

int BaseListModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return m_columns.size();
}

QVariant BaseListModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model() || index.row() >= count())
        return QVariant();
    const QSharedPointer<BaseItem> &item = m_itemList.at(index.row());

    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        if (index.column() >= m_columns.size())
            return QVariant();
        const QByteArray &name = m_columns.at(index.column()).name;
        // Item properties are tried before computed roles, so a property wins when both have the
        // column's name.
        if (item->propertyNames().contains(name))
            return item->property(name.constData());
        for (auto it = m_extraRoleNames.constBegin(); it != m_extraRoleNames.constEnd(); ++it) {
            if (it.value() == name)
                return roleData(item, it.key());
        }
        return QVariant();
    }
    case Qt::DecorationRole:
        return decorationData(index.row(), index.column());
    case Qt::BackgroundRole:
        return backgroundData(index.row(), index.column());
    case Qt::ForegroundRole:
        return foregroundData(index.row(), index.column());
    default:
        break;
    }
    if (role < m_firstRole)
        return QVariant();
    // The offset is the property's index: m_firstRole + 2 reads the third property. A number
    // beyond the last property gives an invalid value from propertyValue.
    if (role < m_firstExtraRole)
        return item->propertyValue(role - m_firstRole);
    // Every role from m_firstExtraRole up arrives here, registered or not, so roleData has to cope
    // with unknown numbers.
    return roleData(item, role);
}

QVariant BaseListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < m_columns.size())
        return m_columns.at(section).title;
    return QVariant();
}

QStringList BaseListModel::mimeTypes() const
{
    return {m_mimeType};
}

QMimeData *BaseListModel::mimeData(const QModelIndexList &indexes) const
{
    auto *data = new QMimeData;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    QVector<int> written;
    for (const QModelIndex &index : indexes) {
        if (index.row() < 0 || index.column() < 0 || !index.model())
            continue;
        const int id = const_cast<BaseListModel *>(this)->getIdByRow(index.row());
        // A selection holds one index per cell, so a row selected across three columns would
        // otherwise be written three times.
        if (written.contains(id))
            continue;
        stream << qint32(id);
        written.append(id);
    }
    data->setData(m_mimeType, bytes);
    return data;
}

bool BaseListModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                 const QModelIndex &parent)
{
    Q_UNUSED(row)
    Q_UNUSED(column)
    if (action == Qt::IgnoreAction)
        return true;
    if (!data || !data->hasFormat(m_mimeType))
        return false;
    // The drop position is not passed on; an override of dropItems learns the target only from
    // parent.
    return dropItems(idsFromMimeData(data), parent);
}

Qt::DropActions BaseListModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

// An invalid index stands for the empty area of a view, where drops are accepted. Rows get the
// default flags, which allow neither dragging nor dropping, so a derived model has to add those
// itself.
Qt::ItemFlags BaseListModel::flags(const QModelIndex &index) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return Qt::ItemIsDropEnabled;
    return QAbstractListModel::flags(index);
}

QHash<int, QByteArray> BaseListModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    // The sample item supplies the property order. createItem must return the class that the rows
    // hold, or the names given here would not match the values that data() reads by the same
    // offsets.
    const QSharedPointer<BaseItem> sample = createItem();
    const QVector<QByteArray> properties = sample->propertyNames();
    for (int i = 0; i < properties.size(); ++i)
        names.insert(m_firstRole + i, properties.at(i));
    for (auto it = m_extraRoleNames.constBegin(); it != m_extraRoleNames.constEnd(); ++it)
        names.insert(it.key(), it.value());
    return names;
}

QSharedPointer<BaseItem> BaseListModel::createItem() const
{
    return QSharedPointer<BaseItem>::create();
}

QVariant BaseListModel::roleData(const QSharedPointer<BaseItem> &item, int role) const
{
    Q_UNUSED(item)
    Q_UNUSED(role)
    return QVariant();
}

void BaseListModel::addRoleName(int &role, const QByteArray &name)
{
    if (m_extraRoleNames.isEmpty()) {
        role = m_firstExtraRole;
    } else {
        // The hash has no order, so the highest number in use is searched for. The first role gets
        // m_firstExtraRole, the second one more, and so on.
        int highest = m_firstExtraRole - 1;
        for (auto it = m_extraRoleNames.constBegin(); it != m_extraRoleNames.constEnd(); ++it)
            highest = qMax(highest, it.key());
        role = highest + 1;
    }
    m_extraRoleNames.insert(role, name);
}

QVariant BaseListModel::backgroundData(int row, int column) const
{
    Q_UNUSED(row)
    Q_UNUSED(column)
    return QVariant();
}

QVariant BaseListModel::foregroundData(int row, int column) const
{
    Q_UNUSED(row)
    Q_UNUSED(column)
    return QVariant();
}

QVariant BaseListModel::decorationData(int row, int column) const
{
    Q_UNUSED(row)
    Q_UNUSED(column)
    return QVariant();
}

bool BaseListModel::dropItems(const QVector<int> &ids, const QModelIndex &parent)
{
    Q_UNUSED(ids)
    Q_UNUSED(parent)
    return true;
}

// The order of calls sets the column numbers. No model signal is sent, so columns belong in the
// set-up, before a view is attached.
void BaseListModel::appendColumn(const QByteArray &name, const QString &title)
{
    m_columns.append({name, title});
}
