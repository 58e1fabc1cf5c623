/*
 * Presents copies of the device's parameters as list rows and keeps views informed of changes.
 * Writes by name, by map or from the device's own list end in setData, which clamps, compares,
 * stores and signals. When the device brings a different set of names, setParameters rebuilds the
 * rows inside a model reset instead.
 */
#include "device/deviceparametersmodel.h"

#include "device/deviceparameter.h"

#include <QStringList>

#include <algorithm>

DeviceParametersModel::DeviceParametersModel(QObject *parent)
    : QAbstractListModel(parent)
{}

DeviceParametersModel::~DeviceParametersModel() = default;

int DeviceParametersModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_parameters.size();
}

QVariant DeviceParametersModel::data(const QModelIndex &index, int role) const
{
    const DeviceParameter *p = index.isValid() ? parameterAt(index.row()) : nullptr;
    if (!p)
        return QVariant();
    switch (role) {
    case TypeRole:
        return int(p->type());
    case NameRole:
        return p->name();
    case DescriptionRole:
        // Views always get a label: the name stands in for an empty description.
        return p->description().isEmpty() ? p->name() : p->description();
    case ValueRole:
        return p->value();
    case MinRole:
        return p->min();
    case MaxRole:
        return p->max();
    case ReadOnlyRole:
        return p->readOnly();
    default:
        return QVariant();
    }
}

Qt::ItemFlags DeviceParametersModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsEnabled;
    const Qt::ItemFlags defaults = QAbstractListModel::flags(index);
    const DeviceParameter *p = parameterAt(index.row());
    if (p && !p->readOnly())
        return defaults | Qt::ItemIsEditable;
    return defaults;
}

bool DeviceParametersModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != ValueRole || !index.isValid())
        return false;
    DeviceParameter *p = parameterAt(index.row());
    if (!p)
        return false;
    // Clamping comes before the comparison, so a value beyond the bounds changes nothing once the
    // limit is reached: with a maximum of 50 already stored, writing 70 returns false and sends no
    // signal. Read-only rows are accepted, since the device's own updates also arrive this way;
    // the flag only affects flags and getWritableValues.
    const QVariant clamped = p->clampedValue(value);
    if (!p->differsFromValue(clamped))
        return false;
    p->setValue(clamped);
    emit dataChanged(index, index, {ValueRole});
    return true;
}

QHash<int, QByteArray> DeviceParametersModel::roleNames() const
{
    return {{TypeRole, "type"},        {NameRole, "name"}, {DescriptionRole, "description"},
            {ValueRole, "value"},      {MinRole, "min"},   {MaxRole, "max"},
            {ReadOnlyRole, "readonly"}};
}

QVariantMap DeviceParametersModel::getValues() const
{
    QVariantMap values;
    for (const DeviceParameter *p : m_parameters)
        values.insert(p->name(), p->value());
    return values;
}

QVariantMap DeviceParametersModel::getWritableValues() const
{
    QVariantMap values;
    for (const DeviceParameter *p : m_parameters) {
        if (!p->readOnly())
            values.insert(p->name(), p->value());
    }
    return values;
}

void DeviceParametersModel::setValues(const QVariantMap &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        setParameter(it.key(), it.value());
}

QVariant DeviceParametersModel::parameter(const QString &name) const
{
    const DeviceParameter *p = findParameter(name);
    return p ? p->value() : QVariant();
}

void DeviceParametersModel::setParameter(const QString &name, const QVariant &value)
{
    // Goes through all rows, so parameters sharing a name are all written, while findParameter
    // returns the first one only. An unknown name does nothing.
    for (int row = 0; row < m_parameters.size(); ++row) {
        if (m_parameters.at(row)->name() == name)
            setData(index(row), value, ValueRole);
    }
}

bool DeviceParametersModel::parameterExists(const QString &name) const
{
    return findParameter(name) != nullptr;
}

DeviceParameter *DeviceParametersModel::parameterAt(int row) const
{
    if (row < 0 || row >= m_parameters.size())
        return nullptr;
    return m_parameters.at(row);
}

DeviceParameter *DeviceParametersModel::findParameter(const QString &name) const
{
    for (DeviceParameter *p : m_parameters) {
        if (p->name() == name)
            return p;
    }
    return nullptr;
}

void DeviceParametersModel::setParameters(const QList<DeviceParameter *> &parameters)
{
    QStringList given;
    for (const DeviceParameter *p : parameters)
        given.append(p->name());
    QStringList own;
    for (const DeviceParameter *p : qAsConst(m_parameters))
        own.append(p->name());
    // Sorting makes the comparison independent of order; a name that occurs twice must occur twice
    // on both sides.
    given.sort();
    own.sort();

    // Without a reset, views keep their selection and scroll position. The rows also keep their
    // own order, bounds and flags, and the new values are clamped to those bounds.
    if (given == own) {
        for (const DeviceParameter *p : parameters)
            setParameter(p->name(), p->value());
        return;
    }

    beginResetModel();
    deleteParameters();
    for (const DeviceParameter *p : parameters) {
        // The rows are copies because the originals belong to the device on its own thread. They
        // must be replaced between beginResetModel and endResetModel, so that views drop their
        // indexes first.
        auto *copy = new DeviceParameter(this);
        copy->copyFrom(*p);
        m_parameters.append(copy);
    }
    endResetModel();
    emit countChanged();
}

void DeviceParametersModel::clear()
{
    beginResetModel();
    deleteParameters();
    endResetModel();
    emit countChanged();
}

void DeviceParametersModel::deleteParameters()
{
    qDeleteAll(m_parameters);
    m_parameters.clear();
}
