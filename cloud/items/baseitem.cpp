/*
 * Turns an object's declared Qt properties into maps, indexed values and JSON, and writes them
 * back, so that a derived class mostly just declares properties. Reading goes through values(), on
 * which diff, toVariantMap and toJson build. Writing goes through setObjectProperties, with
 * readJson first sorting out null members.
 */
#include "cloud/items/baseitem.h"

#include "app/propertymaps.h"

#include <QMetaProperty>

namespace {

// Leaving out "values" matters because its getter is values() itself: reading it while the map is
// being built would recurse.
const QStringList &hiddenNames()
{
    static const QStringList names{QStringLiteral("objectName"), QStringLiteral("values")};
    return names;
}

} // namespace

BaseItem::BaseItem(QObject *parent)
    : QObject(parent)
    , m_excludedNames(hiddenNames())
{}

BaseItem::~BaseItem() = default;

void BaseItem::setId(int id)
{
    if (m_id == id)
        return;
    m_id = id;
    emit idChanged();
}

QVariantMap BaseItem::values() const
{
    return objectToVariantMap(this, hiddenNames());
}

void BaseItem::setValues(const QVariantMap &map)
{
    setObjectProperties(map, this);
    emit valuesChanged();
}

QVector<QByteArray> BaseItem::propertyNames()
{
    m_cachedPropertyNames = readablePropertyNames(this, hiddenNames());
    return m_cachedPropertyNames;
}

// The index counts from 0 in the order of propertyNames(), which is called here only if the cache
// is still empty.
QVariant BaseItem::propertyValue(int index)
{
    if (m_cachedPropertyNames.isEmpty())
        propertyNames();
    if (index < 0 || index >= m_cachedPropertyNames.size())
        return QVariant();
    return property(m_cachedPropertyNames.at(index).constData());
}

QVariantMap BaseItem::diff(const QVariantMap &other)
{
    return changedValues(values(), other);
}

QVariantMap BaseItem::toVariantMap() const
{
    QVariantMap map = values();
    for (const QString &name : m_excludedNames)
        map.remove(name);
    return map;
}

QJsonObject BaseItem::toJson()
{
    const QVariantMap map = toVariantMap();
    QJsonObject json = QJsonObject::fromVariantMap(map);
    // Enumerations go out as their enumerator's name, null for a value
    // without one.
    const QMetaObject *meta = metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString name = QString::fromLatin1(property.name());
        if (!property.isEnumType() || !map.contains(name))
            continue;
        // valueToKey gives a null pointer for a number that matches no enumerator, and the member
        // then becomes JSON null in place of the number.
        const char *key = property.enumerator().valueToKey(map.value(name).toInt());
        json.insert(name, key ? QJsonValue(QString::fromLatin1(key)) : QJsonValue());
    }
    return json;
}

void BaseItem::fromJson(const QJsonObject &json)
{
    readJson(json);
}

void BaseItem::readJson(const QJsonObject &json)
{
    QVariantMap map = json.toVariantMap();
    // A null member empties a text property and leaves every other one as it
    // is (a plain conversion would write 0, false or an invalid value).
    const QMetaObject *meta = metaObject();
    // The iterator is advanced by hand because erase() already returns the next entry.
    for (auto it = map.begin(); it != map.end();) {
        if (!json.value(it.key()).isNull()) {
            ++it;
            continue;
        }
        // With {"name": null, "label": null}, a text property "name" is set to an empty string,
        // while an integer "label" is dropped from the map and keeps its value. A null member that
        // matches no property is dropped too.
        const int index = meta->indexOfProperty(it.key().toLatin1().constData());
        if (index >= 0 && meta->property(index).userType() == QMetaType::QString) {
            it.value() = QString();
            ++it;
        } else {
            it = map.erase(it);
        }
    }
    setObjectProperties(map, this);
    emit valuesChanged();
}
