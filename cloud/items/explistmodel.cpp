#include "cloud/items/explistmodel.h"

#include "app/iconsource.h"
#include "cloud/items/expitem.h"

ExpListModel::ExpListModel(QObject *parent)
    : ExpModel(parent)
{
    appendColumn("id", QStringLiteral("id"));
    appendColumn("createdlength", tr("Created (length)"));
    appendColumn("dt", tr("Created"));
}

ExpListModel::~ExpListModel() = default;

void ExpListModel::setCardId(int id)
{
    if (m_cardId == id)
        return;
    m_cardId = id;
    refreshData();
    emit cardIdChanged();
}

void ExpListModel::refreshData()
{
    if (m_cardId > 0)
        ExpModel::refreshData();
    else
        clearItems();
}

QString ExpListModel::listMethodName() const
{
    return QStringLiteral("exp_getExpList");
}

void ExpListModel::appendListParams(QJsonObject &params) const
{
    params.insert(QStringLiteral("cardid"), m_cardId);
}

QSharedPointer<BaseItem> ExpListModel::createItem() const
{
    return QSharedPointer<ExpItem>::create();
}

QVariant ExpListModel::decorationData(int row, int column) const
{
    if (column == 1) {
        const auto item = const_cast<ExpListModel *>(this)->getItemByRow(row).objectCast<ExpItem>();
        if (item)
            return IconSource::instance()->icon(item->exptype());
        return QVariant();
    }
    return ExpModel::decorationData(row, column);
}
