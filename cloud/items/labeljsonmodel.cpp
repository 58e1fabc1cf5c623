/*
 * Turns queued label requests into service calls and applies the answers to the rows.
 * sendJSONRequest picks the method and parameters from the request's type; processJSONResponse is
 * given the request again, so that it knows how to read the result and which item it concerns. It
 * returns false when the service reports a non-zero code, and then leaves the rows as they are.
 */
#include "cloud/items/labeljsonmodel.h"

#include <QJsonArray>

LabelJSONModel::LabelJSONModel(QObject *parent)
    : JSONModel(parent)
{
    m_numLines = 1000000;
    appendColumn("id", tr("id"));
    appendColumn("color", tr("Color"));
    appendColumn("name", tr("Name"));
}

LabelJSONModel::~LabelJSONModel() = default;

void LabelJSONModel::setIsExperimentLabels(bool value)
{
    if (m_isExperimentLabels == value)
        return;
    m_isExperimentLabels = value;
    emit isExperimentLabelsChanged();
}

QVector<QSharedPointer<LabelItem>> LabelJSONModel::labelsById() const
{
    QVector<QSharedPointer<LabelItem>> labels;
    labels.reserve(m_itemList.size());
    // The pointers are shared with the rows, not copies. An item of another class would give a
    // null entry, so the indexes still match the rows.
    for (const QSharedPointer<BaseItem> &item : m_itemList)
        labels.append(item.objectCast<LabelItem>());
    return labels;
}

QSharedPointer<BaseItem> LabelJSONModel::createItem() const
{
    return QSharedPointer<LabelItem>::create();
}

void LabelJSONModel::sendJSONRequest(QString &method, QJsonObject &params,
                                     const QSharedPointer<JSONRequest> &request)
{
    switch (request->type()) {
    case JSONRequest::List:
    case JSONRequest::ListAppend:
        method = QStringLiteral("labels_getLabels");
        break;
    case JSONRequest::Append:
    case JSONRequest::Edit: {
        method = request->type() == JSONRequest::Append ? QStringLiteral("labels_addLabel")
                                                        : QStringLiteral("labels_editLabel");
        const auto item = request->data().value<QSharedPointer<BaseItem>>();
        // A request without an item sends an empty object instead of dereferencing null.
        params.insert(QStringLiteral("fieldsarray"), item ? item->toJson() : QJsonObject());
        break;
    }
    case JSONRequest::Delete:
        method = QStringLiteral("labels_deleteLabel");
        params.insert(QStringLiteral("id"), request->data().toInt());
        break;
    // Other types leave both method and params untouched.
    default:
        return;
    }
    // Read when the call is built, not when it was queued: a request still waiting takes the label
    // set chosen last.
    params.insert(QStringLiteral("isexp"), m_isExperimentLabels);
}

bool LabelJSONModel::processJSONResponse(const QJsonValue &result,
                                         const QSharedPointer<JSONRequest> &request)
{
    switch (request->type()) {
    case JSONRequest::List:
    case JSONRequest::ListAppend: {
        // Cleared first, so that a failed list call leaves a total of 0 and not the previous
        // count.
        setTotalRecords(0);
        const QJsonObject object = result.toObject();
        if (object.value(QStringLiteral("errorcode")).toInt() != 0)
            return false;
        setTotalRecords(object.value(QStringLiteral("total")).toInt());
        clampPageNum();
        const QJsonArray list = object.value(QStringLiteral("labellist")).toArray();
        for (const QJsonValue &entry : list) {
            auto label = QSharedPointer<LabelItem>::create();
            label->fromJson(entry.toObject());
            appendItem(label);
        }
        return true;
    }
    case JSONRequest::Append:
        if (result.toInt() != 0)
            return false;
        // The result is read as a bare code, so the new label gets its row by reloading.
        fullRefresh();
        return true;
    case JSONRequest::Edit: {
        if (result.toInt() != 0)
            return false;
        const auto item = request->data().value<QSharedPointer<BaseItem>>();
        if (!item)
            return true;
        const QVariantMap values = item->values();
        const int row = getRowById(values.value(QStringLiteral("id")).toInt());
        // The edited label has no row here any more, so there is nothing to update in place.
        if (row < 0) {
            fullRefresh();
            return true;
        }
        // Compared with the row before it is changed. A difference in the name reloads the list; a
        // new colour alone is written into the existing row.
        const QVariantMap changed = m_itemList.at(row)->diff(values);
        if (changed.contains(QStringLiteral("name")))
            fullRefresh();
        else
            editItem(values);
        return true;
    }
    case JSONRequest::Delete:
        if (result.toInt() != 0)
            return false;
        removeItem(request->data().toInt());
        return true;
    default:
        return true;
    }
}
