#pragma once

#include "interpretation/analysiszone.h"

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QQmlListProperty>
#include <QString>

Q_DECLARE_METATYPE(QQmlListProperty<AnalysisZone>)

// One named zone set: bands in ascending, contiguous order that divide the
// range of one value. The set owns its bands.
//
// The value look-ups need at least one band: on an empty set
// findZoneByValue answers null, calcValPos 0, findZoneNameByValue an empty
// text and findZoneColorByValue an invalid colour.
class AnalysisZones : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QQmlListProperty<AnalysisZone> zones READ zonesProperty NOTIFY zonesChanged)

public:
    explicit AnalysisZones(QObject *parent = nullptr);

    // Appends a band made of the values (the caller runs recalcPercents after
    // the last one).
    void addZone(double min, double max, double sizek, const QString &name, const QColor &zoneColor,
                 const QString &valueName = QString(), double subZonePos = 0.0,
                 double subZoneWidth = 0.0, const QColor &subZoneColor = QColor(Qt::transparent));
    // Deletes every band; signals also when there was none.
    void clearZones();
    // Gives every band its share of the bar in proportion to its weight.
    void recalcPercents();

    // The first band whose max is at least the value, else the last band.
    const AnalysisZone *findZoneByValue(double value) const;
    double calcValPos(double value) const;
    QString findZoneNameByValue(double value) const;
    QColor findZoneColorByValue(double value) const;
    // The range of the whole set; 0 for an empty set.
    double minBound() const;
    double maxBound() const;

    QString name() const { return m_name; }
    void setName(const QString &name);
    QList<AnalysisZone *> zones() const { return m_zones; }

    QQmlListProperty<AnalysisZone> zonesProperty();
    static int zonesCount(QQmlListProperty<AnalysisZone> *list);
    static AnalysisZone *zonesAt(QQmlListProperty<AnalysisZone> *list, int index);

signals:
    void nameChanged();
    void zonesChanged();

private:
    QString m_name;
    QList<AnalysisZone *> m_zones;
};
