/*
 * Holds a card's fields and converts its birthday between QDate and the record's text. Each setter
 * signals only on a real change. The overrides let the base class handle the other properties and
 * treat "birthday" separately, in both directions.
 */
#include "cloud/items/carditem.h"

namespace {

const QString dateFormat = QStringLiteral("yyyy-MM-dd");

} // namespace

CardItem::CardItem(QObject *parent)
    : BaseItem(parent)
{}

void CardItem::setName(const QString &value)
{
    if (m_name == value)
        return;
    m_name = value;
    emit nameChanged();
}

void CardItem::setSex(int value)
{
    if (m_sex == value)
        return;
    m_sex = value;
    emit sexChanged();
}

void CardItem::setBirthday(const QDate &value)
{
    if (m_birthday == value)
        return;
    m_birthday = value;
    emit birthdayChanged();
}

void CardItem::setComments(const QString &value)
{
    if (m_comments == value)
        return;
    m_comments = value;
    emit commentsChanged();
}

void CardItem::setLabel(int value)
{
    if (m_label == value)
        return;
    m_label = value;
    emit labelChanged();
}

QVariantMap CardItem::diff(const QVariantMap &other)
{
    QVariantMap result = BaseItem::diff(other);
    const auto it = result.find(QStringLiteral("birthday"));
    if (it != result.end()) {
        const QDate date = it.value().toDate();
        // 5 March 1990 becomes "1990-03-05", and a date that was cleared becomes an empty text, so
        // the entry still shows up as a change.
        it.value() = date.isValid() ? QVariant(date.toString(dateFormat)) : QVariant(QString());
    }
    return result;
}

QJsonObject CardItem::toJson()
{
    QJsonObject json = BaseItem::toJson();
    json.insert(QStringLiteral("birthday"), m_birthday.isValid() ? m_birthday.toString(dateFormat)
                                                                 : QString(QLatin1String("")));
    return json;
}

void CardItem::fromJson(const QJsonObject &json)
{
    // The birthday is taken out of a copy so that readJson does not write it again by its generic
    // conversion. A record without one leaves the date alone, while a null one clears it.
    QJsonObject copy = json;
    QDate date;
    if (takeBirthday(copy, &date))
        setBirthday(date);
    readJson(copy);
}

QDate CardItem::birthdayFromText(const QString &text)
{
    // "1990-3-5" fails on its length of 8. "1990-02-30" passes this test, but fromString returns a
    // null date for it.
    if (text.length() != 10 || text == QLatin1String("0000-00-00"))
        return QDate();
    return QDate::fromString(text, dateFormat);
}

bool CardItem::takeBirthday(QJsonObject &json, QDate *birthday)
{
    const auto it = json.find(QStringLiteral("birthday"));
    if (it == json.end())
        return false;
    *birthday = birthdayFromText(it.value().toString());
    json.erase(it);
    return true;
}
