/*
 * Keeps a label filter and a table of labels, and resolves each row's "label" number against that
 * table whenever a name or colour is asked for. Replacing the table therefore changes how existing
 * rows look without touching their other fields. Filter changes reload the list unless the caller
 * passes update as false, while setLabel only queues a request.
 */
#include "cloud/items/lfjsonmodel.h"

#include <QColor>
#include <QStringList>

LFJSONModel::LFJSONModel(QObject *parent)
    : JSONModel(parent)
    , m_labelFilter({FilterAll})
{
    addRoleName(m_labelColorRole, QByteArrayLiteral("labelcolor"));
    addRoleName(m_labelNameRole, QByteArrayLiteral("labelname"));
}

LFJSONModel::~LFJSONModel() = default;

void LFJSONModel::appendLabelFilter(int lbl, bool update)
{
    if (m_labelFilter.contains(lbl))
        return;
    // All and single ids exclude each other: [3,5] plus -1 becomes [-1], and [-1] plus 3 becomes
    // [3].
    if (lbl == FilterAll) {
        m_labelFilter = {FilterAll};
    } else {
        m_labelFilter.removeAll(FilterAll);
        m_labelFilter.append(lbl);
    }
    if (update)
        refreshData();
}

void LFJSONModel::removeLabelFilter(int lbl, bool update)
{
    if (!m_labelFilter.contains(lbl))
        return;
    m_labelFilter.removeAll(lbl);
    // The filter is never left empty: removing 3 from [3] gives [-1]. Removing -1 from [-1]
    // restores it and still refreshes when update is set.
    if (m_labelFilter.isEmpty())
        m_labelFilter = {FilterAll};
    if (update)
        refreshData();
}

void LFJSONModel::removeLabelFilters(bool update)
{
    m_labelFilter = {FilterAll};
    if (update)
        refreshData();
}

bool LFJSONModel::containsLabelFilterId(int id) const
{
    return m_labelFilter.contains(id);
}

QString LFJSONModel::getLabelFilterString() const
{
    QStringList parts;
    for (int id : m_labelFilter)
        parts.append(QString::number(id));
    return parts.join(QLatin1Char(','));
}

void LFJSONModel::setLabels(const QVariantList &labels)
{
    QVector<QSharedPointer<LabelItem>> table;
    for (const QVariant &entry : labels) {
        auto label = QSharedPointer<LabelItem>::create();
        label->setValues(entry.toMap());
        table.append(label);
    }
    setLabelsById(table);
}

void LFJSONModel::setLabel(int id, int lblid)
{
    QVariantMap fields{{QStringLiteral("id"), id}, {QStringLiteral("label"), lblid}};
    // The row keeps its old label here; the change travels through the request queue with just
    // these two fields.
    enqueueRequest(QSharedPointer<JSONRequest>::create(JSONRequest::SetSomeFields, fields));
}

QVariantMap LFJSONModel::getLabelObject(int id) const
{
    // labelItem never returns null, so an unknown id gives the values of an empty label.
    return labelItem(id)->values();
}

int LFJSONModel::getRowLabelId(int row) const
{
    if (row < 0 || row >= m_itemList.size())
        return -1;
    return m_itemList.at(row)->property("label").toInt();
}

void LFJSONModel::setLabelsById(const QVector<QSharedPointer<LabelItem>> &labels)
{
    // Stored before the early return below, so that rows arriving with the reply are resolved
    // against the new labels.
    m_labelTable = labels;
    // A reply in flight brings fresh rows anyway.
    if (isRequestInFlight())
        return;
    for (int row = 0; row < m_itemList.size(); ++row) {
        const QSharedPointer<BaseItem> &item = m_itemList.at(row);
        const int label = item->property("label").toInt();
        if (label <= 0)
            continue;
        // Changes the local row only; no request is queued for it.
        if (!rowLabel(row))
            item->setProperty("label", 0);
        // Also sent for rows that keep their label, since its name or colour may differ in the new
        // table.
        const QModelIndex cell = index(row, 0);
        emit dataChanged(cell, cell);
    }
}

QSharedPointer<LabelItem> LFJSONModel::labelItem(int lblid) const
{
    for (const QSharedPointer<LabelItem> &label : m_labelTable) {
        if (label && label->id() == lblid)
            return label;
    }
    return QSharedPointer<LabelItem>::create();
}

QSharedPointer<LabelItem> LFJSONModel::rowLabel(int row) const
{
    const int lblid = getRowLabelId(row);
    for (const QSharedPointer<LabelItem> &label : m_labelTable) {
        if (label && label->id() == lblid)
            return label;
    }
    // Null, unlike labelItem's empty label, lets the colour methods tell an unknown label from a
    // known one and return no colour at all.
    return QSharedPointer<LabelItem>();
}

QVariant LFJSONModel::roleData(const QSharedPointer<BaseItem> &item, int role) const
{
    if (role == m_labelColorRole)
        return labelItem(item->property("label").toInt())->color();
    if (role == m_labelNameRole)
        return labelItem(item->property("label").toInt())->name();
    return JSONModel::roleData(item, role);
}

QVariant LFJSONModel::backgroundData(int row, int column) const
{
    Q_UNUSED(column)
    const QSharedPointer<LabelItem> label = rowLabel(row);
    if (!label)
        return QVariant();
    return label->color();
}

QVariant LFJSONModel::foregroundData(int row, int column) const
{
    Q_UNUSED(column)
    const QSharedPointer<LabelItem> label = rowLabel(row);
    if (!label)
        return QVariant();
    const QColor color = label->color();
    // A weighted brightness with weights summing to 32, so it runs from 0 to 8160 and 4096 is
    // about the middle. Pure red gives 2805 and gets white text; yellow gives 27 * 255 = 6885 and
    // gets black.
    const int weight = 11 * color.red() + 16 * color.green() + 5 * color.blue();
    return QColor(weight < 4096 ? Qt::white : Qt::black);
}
