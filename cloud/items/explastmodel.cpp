#include "cloud/items/explastmodel.h"

#include "app/iconsource.h"
#include "cloud/items/lastexpitem.h"

ExpLastModel::ExpLastModel(QObject *parent)
    : ExpModel(parent)
{
    appendColumn("id", QStringLiteral("id"));
    appendColumn("name", tr("Name"));
    appendColumn("createdlength", tr("Created (length)"));
    appendColumn("dt", tr("Created"));
}

ExpLastModel::~ExpLastModel() = default;

QString ExpLastModel::listMethodName() const
{
    return QStringLiteral("exp_getLastExpList");
}

void ExpLastModel::appendListParams(QJsonObject &params) const
{
    params.insert(QStringLiteral("qfilter"), m_filter);
    params.insert(QStringLiteral("adddata"), QString());
}

QSharedPointer<BaseItem> ExpLastModel::createItem() const
{
    return QSharedPointer<LastExpItem>::create();
}

QVariant ExpLastModel::decorationData(int row, int column) const
{
    if (column == 1)
        return icon();
    if (column == 2) {
        const auto item
                = const_cast<ExpLastModel *>(this)->getItemByRow(row).objectCast<LastExpItem>();
        if (item)
            return IconSource::instance()->icon(item->exptype());
        return QVariant();
    }
    return ExpModel::decorationData(row, column);
}
