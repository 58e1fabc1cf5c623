/*
 * Stores an experiment's tracked values, signalling only real changes, and turns its dt, taken as
 * seconds since the epoch, into local time.
 */
#include "cloud/experimentpropertyitem.h"

ExperimentPropertyItem::ExperimentPropertyItem(QObject *parent)
    : ExpItem(parent)
{}

ExperimentPropertyItem::~ExperimentPropertyItem() = default;

void ExperimentPropertyItem::setExpValues(const QVariantMap &values)
{
    if (m_expValues == values)
        return;
    m_expValues = values;
    emit expValuesChanged();
}

QDateTime ExperimentPropertyItem::created() const
{
    return QDateTime::fromSecsSinceEpoch(qint64(dt()), Qt::LocalTime);
}
