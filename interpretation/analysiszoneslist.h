#pragma once

#include "interpretation/analysiszones.h"

#include <QObject>

// The process-wide interpretation scales of the summary values: seven zone
// sets with translated titles and band names. loadItems rebuilds the bands
// in the current language; the seven sets themselves stay the same objects
// from the first instance() to release(). GUI thread only.
class AnalysisZonesList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AnalysisZones *stress READ stress CONSTANT)
    Q_PROPERTY(AnalysisZones *energy READ energy CONSTANT)
    Q_PROPERTY(AnalysisZones *energyOne READ energyOne CONSTANT)
    Q_PROPERTY(AnalysisZones *organsDisbalanceDomination READ organsDisbalanceDomination CONSTANT)
    Q_PROPERTY(AnalysisZones *energyReserve READ energyReserve CONSTANT)
    Q_PROPERTY(AnalysisZones *resilience READ resilience CONSTANT)
    Q_PROPERTY(AnalysisZones *doshas READ doshas CONSTANT)

public:
    static AnalysisZonesList *instance();
    static void release();

    // Renews every set's title and bands with the translation installed now.
    Q_INVOKABLE void loadItems();

    AnalysisZones *stress() const { return m_stress; }
    AnalysisZones *energy() const { return m_energy; }
    AnalysisZones *energyOne() const { return m_energyOne; }
    AnalysisZones *organsDisbalanceDomination() const { return m_organsDisbalanceDomination; }
    AnalysisZones *energyReserve() const { return m_energyReserve; }
    AnalysisZones *resilience() const { return m_resilience; }
    AnalysisZones *doshas() const { return m_doshas; }

private:
    AnalysisZonesList();
    ~AnalysisZonesList() override;

    static AnalysisZonesList *s_instance;

    AnalysisZones *m_stress;
    AnalysisZones *m_energy;
    AnalysisZones *m_energyOne;
    AnalysisZones *m_organsDisbalanceDomination;
    AnalysisZones *m_energyReserve;
    AnalysisZones *m_resilience;
    AnalysisZones *m_doshas;
};
