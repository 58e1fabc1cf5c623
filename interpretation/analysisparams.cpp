/*
 * Holds the analysis values of one experiment and reports their changes. load() reads them from
 * the "common" node under the given path and passes each through its setter, which leaves the
 * comparison, the store and the signal to storeDouble or storeInt. The loaded flag is set after
 * the values, so code reacting to it finds the complete set. The description methods supply the
 * translated labels.
 */
#include "interpretation/analysisparams.h"

#include "app/texthelpers.h"
#include "document/datafile.h"
#include "document/vdfnode.h"

#include <QtGlobal>

namespace {

template <typename Signal>
void storeDouble(AnalysisParams *set, double &field, double value, Signal signal)
{
    // The comparison is relative, about one part in 10^12: with 4.0 stored, 4.0 + 1e-13 is dropped
    // without a signal. Against a stored 0.0 just zero counts as equal, so even a tiny nonzero
    // value is stored.
    if (qFuzzyCompare(field, value))
        return;
    field = value;
    emit(set->*signal)();
}

template <typename Signal>
void storeInt(AnalysisParams *set, int &field, int value, Signal signal)
{
    if (field == value)
        return;
    // Stored before the signal, so that a slot reading the property gets the new count.
    field = value;
    emit(set->*signal)();
}

} // namespace

AnalysisParams::AnalysisParams(QObject *parent)
    : ParamsBase(parent)
{}

void AnalysisParams::load(const QString &path, ExperimentTypes::Type type)
{
    // Without an owner or the node, load() just clears the loaded flag; the values of an earlier
    // load stay in the fields.
    const VDFNode *common = owner() ? owner()->node(path + QStringLiteral("/common")) : nullptr;
    if (!common) {
        setLoaded(false);
        return;
    }
    const bool female = sex() != 0;
    // Passes both spellings of a key, such as "Resilience" and "ResilienceW", with the flag that
    // says whether the second is preferred.
    auto preferredInt = [&](const char *key, int defaultValue) {
        const QString plain = QLatin1String(key);
        return common->getIntPreferring(plain, plain + QLatin1Char('W'), female, defaultValue);
    };
    auto preferredDouble = [&](const char *key, double defaultValue) {
        const QString plain = QLatin1String(key);
        return common->getDoublePreferring(plain, plain + QLatin1Char('W'), female, defaultValue);
    };

    setStress(common->getDouble(QStringLiteral("Stress"), 0.0));
    setEnergy(common->getDouble(QStringLiteral("Energy"), 0.0));
    setLeftDisbalanceOrgansCount(preferredInt("LeftDisbalanceOrgansCount", 20));
    setRightDisbalanceOrgansCount(preferredInt("RightDisbalanceOrgansCount", 20));
    setLeftBalanceEnergyDomination(preferredDouble("LeftBalanceEnergyDomination", 4.0));
    setRightBalanceEnergyDomination(preferredDouble("RightBalanceEnergyDomination", 4.0));
    setResilience(preferredDouble("Resilience", 0.0));

    // Older full scans keep the reserve in the energy diagram only.
    double reserve = 0.0;
    const QString reserveKey = QStringLiteral("EnergyReserve");
    // Tests for the item itself, because a stored reserve of 0.0 must not be mistaken for a
    // missing one and replaced by the diagram's value.
    if (common->item(reserveKey)) {
        reserve = common->getDouble(reserveKey, 0.0);
    } else if (type == ExperimentTypes::FULL_SCAN) {
        // owner() needs no check here, since common was obtained through it. This path is fixed
        // and does not depend on the path argument.
        if (const VDFNode *diagram = owner()->node(QStringLiteral("energy/diagram/common")))
            reserve = diagram->getDouble(QStringLiteral("hs"), 0.0);
    }
    // Set even when neither source has a value, so that 0.0 replaces the reserve of an earlier
    // load.
    setEnergyReserve(reserve);

    setLoaded(true);
}

QString AnalysisParams::stressDescription() const
{
    return tr("Stress");
}

QString AnalysisParams::energyDescription() const
{
    return tr("Energy");
}

QString AnalysisParams::leftBalanceEnergyDominationDescription() const
{
    return tr("Left energy domination");
}

QString AnalysisParams::rightBalanceEnergyDominationDescription() const
{
    return tr("Right energy domination");
}

QString AnalysisParams::leftDisbalanceOrgansCountDescription() const
{
    return tr("Left disbalance organs count");
}

QString AnalysisParams::rightDisbalanceOrgansCountDescription() const
{
    return tr("Right disbalance organs count");
}

QString AnalysisParams::energyReserveDescription() const
{
    return tr("Energy reserve");
}

QString AnalysisParams::resilienceDescription() const
{
    return tr("Resilience");
}

QString AnalysisParams::organsDisalanceEnergyDescription() const
{
    // The unit follows the comma directly and stays outside the translated text.
    return tr("Balance Sympathetic/Parasympathetic") + QLatin1Char(',') + energyUnitText(false);
}

// Like the other setters, silent when the value is unchanged, so loading the same data again emits
// no value signals.
void AnalysisParams::setStress(double stress)
{
    storeDouble(this, m_stress, stress, &AnalysisParams::stressChanged);
}

void AnalysisParams::setEnergy(double energy)
{
    storeDouble(this, m_energy, energy, &AnalysisParams::energyChanged);
}

void AnalysisParams::setLeftBalanceEnergyDomination(double value)
{
    storeDouble(this, m_leftBalanceEnergyDomination, value,
                &AnalysisParams::leftBalanceEnergyDominationChanged);
}

void AnalysisParams::setRightBalanceEnergyDomination(double value)
{
    storeDouble(this, m_rightBalanceEnergyDomination, value,
                &AnalysisParams::rightBalanceEnergyDominationChanged);
}

// Counts are compared exactly, so a difference of one is enough to emit the signal.
void AnalysisParams::setLeftDisbalanceOrgansCount(int count)
{
    storeInt(this, m_leftDisbalanceOrgansCount, count,
             &AnalysisParams::leftDisbalanceOrgansCountChanged);
}

void AnalysisParams::setRightDisbalanceOrgansCount(int count)
{
    storeInt(this, m_rightDisbalanceOrgansCount, count,
             &AnalysisParams::rightDisbalanceOrgansCountChanged);
}

void AnalysisParams::setEnergyReserve(double energyReserve)
{
    storeDouble(this, m_energyReserve, energyReserve, &AnalysisParams::energyReserveChanged);
}

void AnalysisParams::setResilience(double resilience)
{
    storeDouble(this, m_resilience, resilience, &AnalysisParams::resilienceChanged);
}
