#include "cloud/items/comparemodel.h"

#include "app/iconsource.h"
#include "app/texthelpers.h"
#include "cloud/items/compareitem.h"

CompareModel::CompareModel(QObject *parent)
    : BaseListModel(parent)
{
    qRegisterMetaType<QVector<int>>();
    addRoleName(m_createdLengthRole, QByteArrayLiteral("createdlength"));
    addRoleName(m_typeNumberRole, QByteArrayLiteral("itype"));
    appendColumn("id", QStringLiteral("id"));
    appendColumn("name", tr("Name"));
    appendColumn("createdlength", tr("Created (length)"));
    appendColumn("type", QStringLiteral("type"));
    appendColumn("emptycolumn", QStringLiteral("emptycolumn"));
    appendColumn("dt", QStringLiteral("dt"));
    appendColumn("itype", QStringLiteral("itype"));
}

CompareModel::~CompareModel() = default;

Qt::ItemFlags CompareModel::flags(const QModelIndex &index) const
{
    return BaseListModel::flags(index) | Qt::ItemIsDropEnabled;
}

QSharedPointer<BaseItem> CompareModel::createItem() const
{
    return QSharedPointer<CompareItem>::create();
}

QVariant CompareModel::roleData(const QSharedPointer<BaseItem> &item, int role) const
{
    if (role == m_createdLengthRole) {
        const quint32 dt = quint32(item->property("dt").toInt());
        const quint32 length = quint32(item->property("length").toInt());
        return formatDateTimeWithDuration(dt, length, false);
    }
    if (role == m_typeNumberRole)
        return item->property("type").toInt();
    return BaseListModel::roleData(item, role);
}

QVariant CompareModel::decorationData(int row, int column) const
{
    if (column == 1)
        return icon();
    if (column == 2) {
        const auto item
                = const_cast<CompareModel *>(this)->getItemByRow(row).objectCast<CompareItem>();
        if (item)
            return IconSource::instance()->icon(item->type());
        return QVariant();
    }
    return QVariant();
}

bool CompareModel::dropItems(const QVector<int> &ids, const QModelIndex &parent)
{
    Q_UNUSED(parent)
    emit expDropped(ids);
    return true;
}
