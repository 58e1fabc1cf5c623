#pragma once

#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

// The base of every row of the program's lists: a QObject record with an
// integer id (-1: no id yet) and declared Qt properties, read and written as
// one name-to-value map, listed by index (the list models number their roles
// by it) and converted to and from the JSON object that the cloud service
// exchanges for it. Items are always held through QSharedPointer.
class BaseItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QVariantMap values READ values WRITE setValues NOTIFY valuesChanged)

public:
    explicit BaseItem(QObject *parent = nullptr);
    ~BaseItem() override;

    int id() const { return m_id; }
    void setId(int id);

    // Every readable property but "objectName" and "values", by name.
    QVariantMap values() const;
    // Writes the map into the properties; emits valuesChanged once, always.
    void setValues(const QVariantMap &map);

    // The property names in property order (computed afresh and cached).
    QVector<QByteArray> propertyNames();
    // The value of the index-th cached property name; invalid out of range.
    QVariant propertyValue(int index);

    // The entries of other whose text differs from the item's value.
    Q_INVOKABLE virtual QVariantMap diff(const QVariantMap &other);
    // values() without the excluded names.
    QVariantMap toVariantMap() const;
    virtual QJsonObject toJson();
    virtual void fromJson(const QJsonObject &json);

    QStringList excludedNames() const { return m_excludedNames; }

signals:
    void idChanged();
    void valuesChanged();

protected:
    // The generic input of a JSON object: each member into the property of its
    // name, then valuesChanged.
    void readJson(const QJsonObject &json);

private:
    int m_id = -1;
    QStringList m_excludedNames;
    QVector<QByteArray> m_cachedPropertyNames;
};
