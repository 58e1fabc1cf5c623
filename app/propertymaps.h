#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

// Moving an object's declared Qt properties to and from a QVariantMap.
// Only the meta-object's properties take part (inherited ones too), never
// dynamic properties. Exclusion lists compare names case-sensitively.

// Names of the readable, not excluded properties in property index order.
QVector<QByteArray> readablePropertyNames(const QObject *object, const QStringList &exclude);

// name -> current value of every property that readablePropertyNames lists.
QVariantMap objectToVariantMap(const QObject *object, const QStringList &exclude);

// Writes the map into the object's writable properties in key order,
// converting each value to the property's type; keys that name no writable
// property and values that cannot be converted are skipped.
void setObjectProperties(const QVariantMap &values, QObject *object);

// The entries of `other` whose text form differs from that of `base`'s value.
QVariantMap changedValues(const QVariantMap &base, const QVariantMap &other);
