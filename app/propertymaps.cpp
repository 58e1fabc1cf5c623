/*
 * Copies declared properties between objects and maps by way of the meta-object. Reading goes
 * through readablePropertyNames(), which sets what a map contains; writing looks each key up again
 * and fits the value to the property's type. changedValues() works on maps alone and can reduce
 * one to its differences before it is written.
 */
#include "app/propertymaps.h"

#include <QMetaObject>
#include <QMetaProperty>

QVector<QByteArray> readablePropertyNames(const QObject *object, const QStringList &exclude)
{
    QVector<QByteArray> names;
    if (!object)
        return names;
    const QMetaObject *meta = object->metaObject();
    // Index 0 belongs to the topmost base class, so inherited names such as objectName come first.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isReadable())
            continue;
        const QByteArray name(property.name());
        if (exclude.contains(QString::fromLatin1(name), Qt::CaseSensitive))
            continue;
        names.append(name);
    }
    return names;
}

QVariantMap objectToVariantMap(const QObject *object, const QStringList &exclude)
{
    QVariantMap map;
    // A null object gives no names, so the loop never touches it.
    const QVector<QByteArray> names = readablePropertyNames(object, exclude);
    for (const QByteArray &name : names)
        map.insert(QString::fromLatin1(name), object->property(name.constData()));
    return map;
}

void setObjectProperties(const QVariantMap &values, QObject *object)
{
    if (!object || values.isEmpty())
        return;
    const QMetaObject *meta = object->metaObject();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const int index = meta->indexOfProperty(it.key().toLatin1().constData());
        if (index < 0)
            continue;
        const QMetaProperty property = meta->property(index);
        if (!property.isWritable())
            continue;

        // type() reports custom types only as UserType; userType() gives the id that the
        // conversion needs.
        int targetType = int(property.type());
        if (targetType == int(QVariant::UserType))
            targetType = property.userType();

        QVariant value = it.value();
        // canConvert() judges by the types alone; whether this very value converts shows only in
        // convert().
        if (value.canConvert(targetType)) {
            // A failed conversion to an enumeration leaves an undefined
            // value behind; the property keeps its value instead.
            if (!value.convert(targetType) && property.isEnumType())
                continue;
            property.write(object, value);
        } else if (value.userType() == QMetaType::Double && property.isEnumType()) {
            // A double with no direct conversion to the enumeration is written as its integer, 2.0
            // as 2.
            property.write(object, QVariant(value.toInt()));
        } else if (qstrcmp(property.typeName(), "QVariant") == 0) {
            // A property declared as QVariant takes the value in whatever type it has.
            property.write(object, value);
        }
    }
}

QVariantMap changedValues(const QVariantMap &base, const QVariantMap &other)
{
    QVariantMap changed;
    for (auto it = other.constBegin(); it != other.constEnd(); ++it) {
        // A key missing from base counts as empty text: base {a: "1"} and other {a: 1, b: "", c:
        // 2} give {c: 2}. Keys found only in base are not reported.
        if (it.value().toString() != base.value(it.key()).toString())
            changed.insert(it.key(), it.value());
    }
    return changed;
}
