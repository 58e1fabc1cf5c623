/*
 * Keeps eight numeric results and exposes them through Qt's property system, so that QML and C++
 * code can read, write and observe them by name. Values come in through load or the setter slots,
 * rest in plain members and go out through the inline getters, while the signals tell bound views
 * to read again. The captions stand beside this flow, as their properties have no change signal.
 * The class name is also the translation context from which AnalysisZonesList takes most of its
 * set titles, so both must be renamed together.
 */
#pragma once

#include "document/paramsbase.h"

#include <QString>

// The summary values of an analysed experiment: stress, energy, the energy
// domination and the counts of organs out of balance per side, the energy
// reserve and the resilience, each with its caption in the current language.
// A document holds two: the experiment's and the "after" half of a
// before/after experiment.
class AnalysisParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(double stress READ stress WRITE setStress NOTIFY stressChanged)
    Q_PROPERTY(QString stressDescription READ stressDescription CONSTANT)
    Q_PROPERTY(double energy READ energy WRITE setEnergy NOTIFY energyChanged)
    Q_PROPERTY(QString energyDescription READ energyDescription CONSTANT)
    Q_PROPERTY(double leftBalanceEnergyDomination READ leftBalanceEnergyDomination WRITE
                       setLeftBalanceEnergyDomination NOTIFY leftBalanceEnergyDominationChanged)
    Q_PROPERTY(QString leftBalanceEnergyDominationDescription READ
                       leftBalanceEnergyDominationDescription CONSTANT)
    Q_PROPERTY(double rightBalanceEnergyDomination READ rightBalanceEnergyDomination WRITE
                       setRightBalanceEnergyDomination NOTIFY rightBalanceEnergyDominationChanged)
    Q_PROPERTY(QString rightBalanceEnergyDominationDescription READ
                       rightBalanceEnergyDominationDescription CONSTANT)
    Q_PROPERTY(int leftDisbalanceOrgansCount READ leftDisbalanceOrgansCount WRITE
                       setLeftDisbalanceOrgansCount NOTIFY leftDisbalanceOrgansCountChanged)
    Q_PROPERTY(QString leftDisbalanceOrgansCountDescription READ
                       leftDisbalanceOrgansCountDescription CONSTANT)
    Q_PROPERTY(int rightDisbalanceOrgansCount READ rightDisbalanceOrgansCount WRITE
                       setRightDisbalanceOrgansCount NOTIFY rightDisbalanceOrgansCountChanged)
    Q_PROPERTY(QString rightDisbalanceOrgansCountDescription READ
                       rightDisbalanceOrgansCountDescription CONSTANT)
    Q_PROPERTY(double energyReserve READ energyReserve WRITE setEnergyReserve NOTIFY
                       energyReserveChanged)
    Q_PROPERTY(QString energyReserveDescription READ energyReserveDescription CONSTANT)
    Q_PROPERTY(double resilience READ resilience WRITE setResilience NOTIFY resilienceChanged)
    Q_PROPERTY(QString resilienceDescription READ resilienceDescription CONSTANT)
    Q_PROPERTY(
            QString organsDisalanceEnergyDescription READ organsDisalanceEnergyDescription CONSTANT)

public:
    explicit AnalysisParams(QObject *parent = nullptr);

    // Reads the values from the node path + "/common" of the owner; without
    // that node the set is not loaded and keeps its values.
    void load(const QString &path, ExperimentTypes::Type type) override;

    // The getters return the stored member and compute nothing, so a binding can read them as
    // often as it likes without side effects.
    double stress() const { return m_stress; }
    double energy() const { return m_energy; }
    // Left and right are separate values with separate signals, so a view that combines them has
    // to listen to both.
    double leftBalanceEnergyDomination() const { return m_leftBalanceEnergyDomination; }
    double rightBalanceEnergyDomination() const { return m_rightBalanceEnergyDomination; }
    int leftDisbalanceOrgansCount() const { return m_leftDisbalanceOrgansCount; }
    int rightDisbalanceOrgansCount() const { return m_rightDisbalanceOrgansCount; }
    double energyReserve() const { return m_energyReserve; }
    double resilience() const { return m_resilience; }

    // The caption properties are CONSTANT, so a QML binding is not told when the language changes;
    // it shows the new text only after it is evaluated again.
    QString stressDescription() const;
    QString energyDescription() const;
    QString leftBalanceEnergyDominationDescription() const;
    QString rightBalanceEnergyDominationDescription() const;
    QString leftDisbalanceOrgansCountDescription() const;
    QString rightDisbalanceOrgansCountDescription() const;
    QString energyReserveDescription() const;
    QString resilienceDescription() const;
    // This caption has no member, setter or signal of its own. QML finds the property by its exact
    // spelling, so a rename has to include each place that uses the name.
    QString organsDisalanceEnergyDescription() const;

public slots:
    // As public slots and WRITE accessors, the setters can be reached from signal connections and
    // QML assignments as well as from plain C++ calls.
    void setStress(double stress);
    void setEnergy(double energy);
    void setLeftBalanceEnergyDomination(double value);
    void setRightBalanceEnergyDomination(double value);
    void setLeftDisbalanceOrgansCount(int count);
    void setRightDisbalanceOrgansCount(int count);
    void setEnergyReserve(double energyReserve);
    void setResilience(double resilience);

signals:
    // The signals carry no value, so a receiver calls the matching getter.
    void stressChanged();
    void energyChanged();
    void leftBalanceEnergyDominationChanged();
    void rightBalanceEnergyDominationChanged();
    void leftDisbalanceOrgansCountChanged();
    void rightDisbalanceOrgansCountChanged();
    void energyReserveChanged();
    void resilienceChanged();

private:
    // The zeros give the getters a defined result before the first load; a zero alone does not
    // show whether data was loaded.
    double m_stress = 0.0;
    double m_energy = 0.0;
    double m_leftBalanceEnergyDomination = 0.0;
    double m_rightBalanceEnergyDomination = 0.0;
    int m_leftDisbalanceOrgansCount = 0;
    int m_rightDisbalanceOrgansCount = 0;
    double m_energyReserve = 0.0;
    double m_resilience = 0.0;
};
