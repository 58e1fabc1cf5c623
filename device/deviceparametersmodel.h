#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QVariantMap>

class DeviceParameter;

// The GUI thread's copy of the open device's parameters, one row each. Values
// written through the model are clamped to the parameter's bounds.
class DeviceParametersModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles {
        TypeRole = Qt::UserRole + 1,
        NameRole,
        DescriptionRole,
        ValueRole,
        MinRole,
        MaxRole,
        ReadOnlyRole
    };

    explicit DeviceParametersModel(QObject *parent = nullptr);
    ~DeviceParametersModel() override;

    int count() const { return m_parameters.size(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QVariantMap getValues() const;
    Q_INVOKABLE QVariantMap getWritableValues() const;
    Q_INVOKABLE void setValues(const QVariantMap &values);
    Q_INVOKABLE QVariant parameter(const QString &name) const;
    Q_INVOKABLE void setParameter(const QString &name, const QVariant &value);
    Q_INVOKABLE bool parameterExists(const QString &name) const;

    DeviceParameter *parameterAt(int row) const;
    DeviceParameter *findParameter(const QString &name) const;

    // Takes over the device's list: with the same set of names only the values
    // are updated (no reset); otherwise the rows are replaced by copies.
    void setParameters(const QList<DeviceParameter *> &parameters);

    void clear();

signals:
    void countChanged();

private:
    void deleteParameters();

    QList<DeviceParameter *> m_parameters;
};
