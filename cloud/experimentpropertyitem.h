#pragma once

#include "cloud/items/expitem.h"

#include <QDateTime>
#include <QVariantMap>

// An experiment of the parameter tracker: the experiment's list entry and the values
// of the tracked parameters, by parameter path.
class ExperimentPropertyItem : public ExpItem
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap expValues READ expValues WRITE setExpValues NOTIFY expValuesChanged)

public:
    explicit ExperimentPropertyItem(QObject *parent = nullptr);
    ~ExperimentPropertyItem() override;

    QVariantMap expValues() const { return m_expValues; }
    void setExpValues(const QVariantMap &values);

    // The moment of the experiment (dt) in local time.
    Q_INVOKABLE QDateTime created() const;

signals:
    void expValuesChanged();

private:
    QVariantMap m_expValues;
};
