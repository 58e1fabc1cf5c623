/*
 * Fills in what ExpModel leaves open for the received list: the columns, the list method with its
 * extra parameters, the type of a row's item and the icons.
 */
#include "cloud/items/exprecvmodel.h"

#include "app/iconsource.h"
#include "cloud/items/recvexpitem.h"

ExpRecvModel::ExpRecvModel(QObject *parent)
    : ExpModel(parent)
{
    appendColumn("id", QStringLiteral("id"));
    appendColumn("fromlogin", tr("From user"));
    appendColumn("name", tr("Name"));
    appendColumn("createdlength", tr("Created (length)"));
    appendColumn("dt", tr("Created"));
}

ExpRecvModel::~ExpRecvModel() = default;

QString ExpRecvModel::listMethodName() const
{
    return QStringLiteral("exp_getReceivedExpList");
}

void ExpRecvModel::appendListParams(QJsonObject &params) const
{
    params.insert(QStringLiteral("qfilter"), m_filter);
    params.insert(QStringLiteral("adddata"), QString());
}

QSharedPointer<BaseItem> ExpRecvModel::createItem() const
{
    return QSharedPointer<RecvExpItem>::create();
}

QVariant ExpRecvModel::decorationData(int row, int column) const
{
    // Columns 2 and 3 are name and createdlength, counting the constructor's appendColumn calls
    // from 0; a column added before them must shift these numbers.
    if (column == 2)
        return icon();
    if (column == 3) {
        const auto item
                = const_cast<ExpRecvModel *>(this)->getItemByRow(row).objectCast<RecvExpItem>();
        // Null when the row's item is missing or of another type; the cell then has no icon.
        if (item)
            return IconSource::instance()->icon(item->exptype());
        return QVariant();
    }
    return ExpModel::decorationData(row, column);
}
