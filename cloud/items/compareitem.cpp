#include "cloud/items/compareitem.h"

#include "cloud/items/carditem.h"
#include "cloud/items/expitem.h"

CompareItem::CompareItem(QObject *parent)
    : BaseItem(parent)
{}

void CompareItem::setSex(int value)
{
    if (m_sex == value)
        return;
    m_sex = value;
    emit sexChanged();
}

void CompareItem::setDt(int value)
{
    if (m_dt == value)
        return;
    m_dt = value;
    emit dtChanged();
}

void CompareItem::setLength(int value)
{
    if (m_length == value)
        return;
    m_length = value;
    emit lengthChanged();
}

void CompareItem::setType(ExperimentTypes::Type value)
{
    if (m_type == value)
        return;
    m_type = value;
    emit typeChanged();
}

void CompareItem::setComments(const QString &value)
{
    if (m_comments == value)
        return;
    m_comments = value;
    emit commentsChanged();
}

void CompareItem::setBirthday(const QDate &value)
{
    if (m_birthday == value)
        return;
    m_birthday = value;
    emit birthdayChanged();
}

void CompareItem::setName(const QString &value)
{
    if (m_name == value)
        return;
    m_name = value;
    emit nameChanged();
}

void CompareItem::assign(QSharedPointer<CardItem> carditem, QSharedPointer<ExpItem> expitem)
{
    if (expitem) {
        setId(expitem->id());
        setType(expitem->exptype());
        setDt(expitem->dt());
        setLength(expitem->length());
        setComments(expitem->comments());
    }
    if (carditem) {
        setSex(carditem->sex());
        setBirthday(carditem->birthday());
        setName(carditem->name());
    }
}
