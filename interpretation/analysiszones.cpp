/*
 * Builds an ordered list of bands, shares out the bar among them and answers which band a value
 * falls in. Bands are added first, then recalcPercents sets their shares, and only then do
 * positions make sense. The look-ups for position, name and colour all go through findZoneByValue,
 * so they agree on the band. QML sees the same list through a read-only list property.
 */
#include "interpretation/analysiszones.h"

namespace {

// Registration runs as this constant is initialised, which lets Qt's meta-object system find the
// list type by its name.
const int registeredZoneList
        = qRegisterMetaType<QQmlListProperty<AnalysisZone>>("QQmlListProperty<AnalysisZone>");

} // namespace

AnalysisZones::AnalysisZones(QObject *parent)
    : QObject(parent)
{
    Q_UNUSED(registeredZoneList)
}

void AnalysisZones::addZone(double min, double max, double sizek, const QString &name,
                            const QColor &zoneColor, const QString &valueName, double subZonePos,
                            double subZoneWidth, const QColor &subZoneColor)
{
    // The set is the parent and so owns the band. The band is filled before it joins the list, so
    // receivers of zonesChanged see it complete except for its shares, which stay 0 until
    // recalcPercents.
    auto *zone = new AnalysisZone(this);
    zone->setMin(min);
    zone->setMax(max);
    zone->setSizek(sizek);
    zone->setName(name);
    zone->setValueName(valueName);
    zone->setZoneColor(zoneColor);
    zone->setSubZonePos(subZonePos);
    zone->setSubZoneWidth(subZoneWidth);
    zone->setSubZoneColor(subZoneColor);
    m_zones.append(zone);
    emit zonesChanged();
}

void AnalysisZones::clearZones()
{
    // The member list is emptied before the bands are deleted, so code that runs during deletion
    // cannot reach a dying band through it. Band pointers handed out earlier are invalid
    // afterwards.
    const QList<AnalysisZone *> zones = m_zones;
    m_zones.clear();
    qDeleteAll(zones);
    emit zonesChanged();
}

void AnalysisZones::recalcPercents()
{
    // The running total is cut to a whole number at every step.
    int total = 0;
    for (const AnalysisZone *zone : qAsConst(m_zones))
        total = int(total + zone->sizek());
    // Without a total there is nothing to divide by, and the bands keep the shares they had.
    if (total == 0)
        return;

    // Each band starts where the previous one ended. Weights 17, 8, 30, 8 and 17 add up to 80, so
    // the ends are 0.2125, 0.3125, 0.6875, 0.7875 and 1.
    double previousEnd = 0.0;
    for (AnalysisZone *zone : qAsConst(m_zones)) {
        zone->setPercentMin(previousEnd);
        zone->setPercentMax(zone->percentMin() + zone->sizek() / total);
        previousEnd = zone->percentMax();
    }
}

const AnalysisZone *AnalysisZones::findZoneByValue(double value) const
{
    if (m_zones.isEmpty())
        return nullptr;
    // Only the upper bounds are tested, so the bands must be in ascending order. A value on a
    // shared bound belongs to the lower band, and one below the range gets the first band.
    for (const AnalysisZone *zone : m_zones) {
        if (zone->max() >= value)
            return zone;
    }
    return m_zones.last();
}

double AnalysisZones::calcValPos(double value) const
{
    const AnalysisZone *zone = findZoneByValue(value);
    return zone ? zone->calcValPos(value) : 0.0;
}

QString AnalysisZones::findZoneNameByValue(double value) const
{
    const AnalysisZone *zone = findZoneByValue(value);
    if (!zone)
        return QString();
    // The value name is an optional override; the band name stands in when it is empty.
    return zone->valueName().isEmpty() ? zone->name() : zone->valueName();
}

QColor AnalysisZones::findZoneColorByValue(double value) const
{
    const AnalysisZone *zone = findZoneByValue(value);
    return zone ? zone->valueColor(value) : QColor();
}

double AnalysisZones::minBound() const
{
    if (m_zones.isEmpty())
        return 0.0;
    // All bands are scanned, so the result does not depend on their order.
    double bound = m_zones.first()->min();
    for (const AnalysisZone *zone : m_zones)
        bound = qMin(bound, zone->min());
    return bound;
}

double AnalysisZones::maxBound() const
{
    if (m_zones.isEmpty())
        return 0.0;
    double bound = m_zones.first()->max();
    for (const AnalysisZone *zone : m_zones)
        bound = qMax(bound, zone->max());
    return bound;
}

void AnalysisZones::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

QQmlListProperty<AnalysisZone> AnalysisZones::zonesProperty()
{
    // Only count and at functions are given, so QML cannot add or remove bands. The data pointer
    // stays null because both functions reach the set through the list's object.
    return QQmlListProperty<AnalysisZone>(this, nullptr, &AnalysisZones::zonesCount,
                                          &AnalysisZones::zonesAt);
}

int AnalysisZones::zonesCount(QQmlListProperty<AnalysisZone> *list)
{
    return static_cast<AnalysisZones *>(list->object)->m_zones.size();
}

AnalysisZone *AnalysisZones::zonesAt(QQmlListProperty<AnalysisZone> *list, int index)
{
    const QList<AnalysisZone *> &zones = static_cast<AnalysisZones *>(list->object)->m_zones;
    return index >= 0 && index < zones.size() ? zones.at(index) : nullptr;
}
