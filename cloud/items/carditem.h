#pragma once

#include "cloud/items/baseitem.h"

#include <QDate>
#include <QString>

// A client card. Its cloud record carries the birthday as "yyyy-MM-dd";
// "0000-00-00" and any text of another length mean no date.
class CardItem : public BaseItem
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int sex READ sex WRITE setSex NOTIFY sexChanged)
    Q_PROPERTY(QDate birthday READ birthday WRITE setBirthday NOTIFY birthdayChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY commentsChanged)
    Q_PROPERTY(int label READ label WRITE setLabel NOTIFY labelChanged)

public:
    explicit CardItem(QObject *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &value);
    // 0 male, any other value female.
    int sex() const { return m_sex; }
    void setSex(int value);
    QDate birthday() const { return m_birthday; }
    void setBirthday(const QDate &value);
    QString comments() const { return m_comments; }
    void setComments(const QString &value);
    // Id of the label put on the card; 0 = none.
    int label() const { return m_label; }
    void setLabel(int value);

    // The base difference with "birthday" in the record's text form.
    Q_INVOKABLE QVariantMap diff(const QVariantMap &other) override;
    QJsonObject toJson() override;
    void fromJson(const QJsonObject &json) override;

    // The birthday of a record's text: exactly 10 characters other than
    // "0000-00-00", parsed as "yyyy-MM-dd"; a null date otherwise.
    static QDate birthdayFromText(const QString &text);
    // Takes "birthday" out of the record into *birthday; false without it.
    static bool takeBirthday(QJsonObject &json, QDate *birthday);

signals:
    void nameChanged();
    void sexChanged();
    void birthdayChanged();
    void commentsChanged();
    void labelChanged();

private:
    QString m_name;
    int m_sex = 0;
    QDate m_birthday;
    QString m_comments;
    int m_label = 0;
};
