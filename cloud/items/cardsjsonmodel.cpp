#include "cloud/items/cardsjsonmodel.h"

#include "cloud/items/carditem.h"

#include <QJsonArray>

CardsJSONModel::CardsJSONModel(QObject *parent)
    : LFJSONModel(parent)
{
    addRoleName(m_sexNameRole, QByteArrayLiteral("sexname"));
    addRoleName(m_birthdayStringRole, QByteArrayLiteral("birthdaystring"));
    appendColumn("id", QStringLiteral("id"));
    appendColumn("name", tr("Name"));
    appendColumn("sexname", tr("Sex"));
    appendColumn("birthdaystring", tr("Birthday"));
    appendColumn("labelname", tr("Label"));
}

CardsJSONModel::~CardsJSONModel() = default;

void CardsJSONModel::clearItems()
{
    LFJSONModel::clearItems();
    setAlphabet(QString());
}

void CardsJSONModel::setAlphabet(const QString &alphabet)
{
    if (m_alphabet == alphabet)
        return;
    m_alphabet = alphabet;
    emit alphabetChanged();
}

void CardsJSONModel::fullRefresh()
{
    LFJSONModel::fullRefresh();
}

int CardsJSONModel::getIdByFindValue()
{
    const QString value = m_findFieldValue;
    if (value.isEmpty())
        return -1;
    const QString prefix = QStringLiteral("###");
    if (value.size() == 7 && value.startsWith(prefix) && value.endsWith(QLatin1String("***"))) {
        const QString letter = value.mid(3, 1).toUpper();
        for (const QSharedPointer<BaseItem> &item : qAsConst(m_itemList)) {
            const QString name = item->property("name").toString().trimmed().toUpper();
            if (name.startsWith(letter))
                return item->id();
        }
        return -1;
    }
    if (value.size() >= 7 && value.startsWith(prefix) && value.endsWith(QLatin1String("+++"))) {
        const int id = value.mid(3, value.size() - 6).toInt();
        return getRowById(id) >= 0 ? id : -1;
    }
    for (const QSharedPointer<BaseItem> &item : qAsConst(m_itemList)) {
        if (item->property("name").toString() == value)
            return item->id();
    }
    return -1;
}

QSharedPointer<BaseItem> CardsJSONModel::createItem() const
{
    return QSharedPointer<CardItem>::create();
}

QVariant CardsJSONModel::roleData(const QSharedPointer<BaseItem> &item, int role) const
{
    if (role == m_sexNameRole)
        return item->property("sex").toInt() == 0 ? tr("M") : tr("F");
    if (role == m_birthdayStringRole) {
        const QDate birthday = item->property("birthday").toDate();
        return birthday.isValid() ? birthday.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    }
    return LFJSONModel::roleData(item, role);
}

QVariant CardsJSONModel::decorationData(int row, int column) const
{
    Q_UNUSED(row)
    if (column == 1)
        return icon();
    return QVariant();
}

bool CardsJSONModel::dropItems(const QVector<int> &ids, const QModelIndex &parent)
{
    if (!parent.isValid() || parent.row() < 0 || parent.row() >= m_itemList.size())
        return false;
    const int toid = m_itemList.at(parent.row())->id();
    for (int fromid : ids)
        emit dropped(fromid, toid);
    return true;
}

void CardsJSONModel::sendJSONRequest(QString &method, QJsonObject &params,
                                     const QSharedPointer<JSONRequest> &request)
{
    switch (request->type()) {
    case JSONRequest::List:
    case JSONRequest::ListAppend:
        method = QStringLiteral("cards_getCards");
        params.insert(QStringLiteral("frompos"), (m_pageNum - 1) * m_numLines);
        params.insert(QStringLiteral("limit"), m_numLines);
        params.insert(QStringLiteral("qfilter"), m_filter);
        params.insert(QStringLiteral("qlabelfilter"), getLabelFilterString());
        params.insert(QStringLiteral("orderfield"), orderFieldText());
        params.insert(QStringLiteral("adddata"), QString());
        break;
    case JSONRequest::Append:
    case JSONRequest::Edit: {
        method = request->type() == JSONRequest::Append ? QStringLiteral("cards_addCard")
                                                        : QStringLiteral("cards_editCard");
        const auto item = request->data().value<QSharedPointer<BaseItem>>();
        params.insert(QStringLiteral("fieldsarray"), item ? item->toJson() : QJsonObject());
        break;
    }
    case JSONRequest::Delete:
        method = QStringLiteral("cards_deleteCard");
        params.insert(QStringLiteral("id"), request->data().toInt());
        break;
    case JSONRequest::Get:
        method = QStringLiteral("cards_getCard");
        params.insert(QStringLiteral("id"), request->data().toInt());
        break;
    case JSONRequest::SetSomeFields:
        method = QStringLiteral("cards_editCard");
        params.insert(QStringLiteral("fieldsarray"),
                      QJsonObject::fromVariantMap(request->data().toMap()));
        break;
    case JSONRequest::Find:
        method = QStringLiteral("cards_findCard");
        params.insert(QStringLiteral("fname"), request->data().toString());
        params.insert(QStringLiteral("orderfield"), orderFieldText());
        params.insert(QStringLiteral("pagesize"), m_numLines);
        break;
    default:
        break;
    }
}

bool CardsJSONModel::processJSONResponse(const QJsonValue &result,
                                         const QSharedPointer<JSONRequest> &request)
{
    const QJsonObject object = result.toObject();
    switch (request->type()) {
    case JSONRequest::List:
    case JSONRequest::ListAppend: {
        setTotalRecords(0);
        if (object.value(QStringLiteral("errorcode")).toInt() != 0)
            return false;
        setTotalRecords(object.value(QStringLiteral("total")).toInt());
        clampPageNum();
        const QJsonArray list = object.value(QStringLiteral("cardslist")).toArray();
        for (const QJsonValue &entry : list) {
            auto card = QSharedPointer<CardItem>::create();
            card->fromJson(entry.toObject());
            appendItem(card);
        }
        setAlphabet(object.value(QStringLiteral("alphabet")).toString());
        return true;
    }
    case JSONRequest::Append: {
        if (result.toInt() != 0)
            return false;
        if (fetchMode() == FetchMore) {
            fullRefresh();
        } else {
            const auto item = request->data().value<QSharedPointer<BaseItem>>();
            const QString name = item ? item->property("name").toString() : QString();
            if (name.isEmpty() || name == m_findFieldValue) {
                // No find call would go out for this name: show the page at once.
                refreshData();
            } else {
                m_addedCardPending = true;
                setFindFieldValue(name);
            }
        }
        return true;
    }
    case JSONRequest::Delete:
        if (result.toInt() != 0)
            return false;
        if (fetchMode() == FetchMore)
            removeItem(request->data().toInt());
        else
            refreshData();
        return true;
    case JSONRequest::Edit:
    case JSONRequest::SetSomeFields:
        if (result.toInt() != 0)
            return false;
        applyEdit(request);
        return true;
    case JSONRequest::Get: {
        if (object.value(QStringLiteral("errorcode")).toInt() != 0
            || object.value(QStringLiteral("total")).toInt() != 1)
            return false;
        auto card = QSharedPointer<CardItem>::create();
        card->fromJson(object.value(QStringLiteral("cardslist")).toArray().at(0).toObject());
        setFetchedItem(card);
        return true;
    }
    case JSONRequest::Find: {
        if (object.value(QStringLiteral("errorcode")).toInt() != 0)
            return false;
        const int page = object.value(QStringLiteral("pagenum")).toInt() + 1;
        if ((page > 0 && page != m_pageNum) || m_addedCardPending) {
            m_addedCardPending = false;
            if (page > 0)
                m_pageNum = page;
            refreshData();
        }
        return true;
    }
    default:
        return true;
    }
}

void CardsJSONModel::applyEdit(const QSharedPointer<JSONRequest> &request)
{
    if (fetchMode() == FetchPaging) {
        refreshData();
        return;
    }
    QVariantMap values;
    if (request->type() == JSONRequest::SetSomeFields) {
        values = request->data().toMap();
    } else {
        const auto item = request->data().value<QSharedPointer<BaseItem>>();
        if (item)
            values = item->values();
    }
    const int row = getRowById(values.value(QStringLiteral("id")).toInt());
    if (row < 0) {
        fullRefresh();
        return;
    }
    const QVariantMap changed = m_itemList.at(row)->diff(values);
    const bool reload
            = (!sortColumn().isEmpty() && changed.contains(sortColumn()))
              || (!m_filter.isEmpty() && changed.contains(QStringLiteral("name")))
              || (changed.contains(QStringLiteral("label"))
                  && containsLabelFilterId(changed.value(QStringLiteral("label")).toInt()));
    if (reload)
        fullRefresh();
    else
        editItem(values);
}
