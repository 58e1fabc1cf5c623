#pragma once

#include "cloud/items/baseitem.h"
#include "document/experimenttypes.h"

#include <QDate>
#include <QSharedPointer>
#include <QString>

class CardItem;
class ExpItem;

// One experiment chosen for comparison, with the data of its card.
class CompareItem : public BaseItem
{
    Q_OBJECT
    Q_PROPERTY(int sex READ sex WRITE setSex NOTIFY sexChanged)
    Q_PROPERTY(int dt READ dt WRITE setDt NOTIFY dtChanged)
    Q_PROPERTY(int length READ length WRITE setLength NOTIFY lengthChanged)
    Q_PROPERTY(ExperimentTypes::Type type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY commentsChanged)
    Q_PROPERTY(QDate birthday READ birthday WRITE setBirthday NOTIFY birthdayChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

public:
    explicit CompareItem(QObject *parent = nullptr);

    int sex() const { return m_sex; }
    void setSex(int value);
    int dt() const { return m_dt; }
    void setDt(int value);
    int length() const { return m_length; }
    void setLength(int value);
    ExperimentTypes::Type type() const { return m_type; }
    void setType(ExperimentTypes::Type value);
    QString comments() const { return m_comments; }
    void setComments(const QString &value);
    QDate birthday() const { return m_birthday; }
    void setBirthday(const QDate &value);
    QString name() const { return m_name; }
    void setName(const QString &value);

    // Fills the entry from an experiment and its card.
    Q_INVOKABLE void assign(QSharedPointer<CardItem> carditem, QSharedPointer<ExpItem> expitem);

signals:
    void sexChanged();
    void dtChanged();
    void lengthChanged();
    void typeChanged();
    void commentsChanged();
    void birthdayChanged();
    void nameChanged();

private:
    int m_sex = 0;
    int m_dt = 0;
    int m_length = 0;
    ExperimentTypes::Type m_type = ExperimentTypes::UNKNOWN_SCAN;
    QString m_comments;
    QDate m_birthday;
    QString m_name;
};
