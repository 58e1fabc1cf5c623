#pragma once

#include "cloud/items/expitem.h"

#include <QDate>
#include <QSharedPointer>

class CardItem;

// An experiment of the lists of last and received scans, with the data of the
// card it belongs to.
class LastExpItem : public ExpItem
{
    Q_OBJECT
    Q_PROPERTY(int cardid READ cardid WRITE setCardid NOTIFY cardidChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int sex READ sex WRITE setSex NOTIFY sexChanged)
    Q_PROPERTY(QDate birthday READ birthday WRITE setBirthday NOTIFY birthdayChanged)

public:
    explicit LastExpItem(QObject *parent = nullptr);

    int cardid() const { return m_cardid; }
    void setCardid(int value);
    QString name() const { return m_name; }
    void setName(const QString &value);
    int sex() const { return m_sex; }
    void setSex(int value);
    QDate birthday() const { return m_birthday; }
    void setBirthday(const QDate &value);

    // The birthday as in a card record, then the generic input.
    void fromJson(const QJsonObject &json) override;

    // Fills a card from the card data this experiment carries (its comments
    // stay, its label becomes 0).
    void fillCardItem(const QSharedPointer<CardItem> &card) const;

signals:
    void cardidChanged();
    void nameChanged();
    void sexChanged();
    void birthdayChanged();

private:
    int m_cardid = -1;
    QString m_name;
    int m_sex = 0;
    QDate m_birthday;
};
