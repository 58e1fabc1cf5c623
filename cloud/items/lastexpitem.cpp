/*
 * Reads an experiment record together with the data of its card, and can pass that data on to a
 * CardItem. The setters signal real changes only.
 */
#include "cloud/items/lastexpitem.h"

#include "cloud/items/carditem.h"

LastExpItem::LastExpItem(QObject *parent)
    : ExpItem(parent)
{}

void LastExpItem::setCardid(int value)
{
    if (m_cardid == value)
        return;
    m_cardid = value;
    emit cardidChanged();
}

void LastExpItem::setName(const QString &value)
{
    if (m_name == value)
        return;
    m_name = value;
    emit nameChanged();
}

void LastExpItem::setSex(int value)
{
    if (m_sex == value)
        return;
    m_sex = value;
    emit sexChanged();
}

void LastExpItem::setBirthday(const QDate &value)
{
    if (m_birthday == value)
        return;
    m_birthday = value;
    emit birthdayChanged();
}

void LastExpItem::fromJson(const QJsonObject &json)
{
    // The input is const, so takeBirthday works on a copy, and readJson then gets the object as
    // takeBirthday left it.
    QJsonObject copy = json;
    QDate date;
    if (CardItem::takeBirthday(copy, &date))
        setBirthday(date);
    readJson(copy);
}

void LastExpItem::fillCardItem(const QSharedPointer<CardItem> &card) const
{
    if (!card)
        return;
    // The card receives the stored card id, not this experiment's own id.
    card->setId(m_cardid);
    card->setName(m_name);
    card->setSex(m_sex);
    card->setBirthday(m_birthday);
    card->setLabel(0);
}
