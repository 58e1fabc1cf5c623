#pragma once

#include "interpretation/analysiszone.h"

#include <QString>
#include <QVector>

// One tick of a zone bar: its label, its value and its place on the whole
// scale (0 to 1).
struct HZonesBarTick
{
    QString text;
    double value = 0.0;
    double position = 0.0;
};

// The copy of an analysis zone that one zone bar shows, with the distance
// between its tick values and the ticks of the last scale update.
class HZonesBarZone : public AnalysisZone
{
    Q_OBJECT

public:
    explicit HZonesBarZone(QObject *parent = nullptr);

    double step() const { return m_step; }
    void setStep(double step) { m_step = step; }
    QVector<HZonesBarTick> &ticks() { return m_ticks; }
    const QVector<HZonesBarTick> &ticks() const { return m_ticks; }

    // The place of a value inside this zone on the whole scale, clamped to
    // 0..1; a zone without width maps every value to its start.
    double scalePosition(double value) const;

private:
    double m_step = 1.0;
    QVector<HZonesBarTick> m_ticks;
};
