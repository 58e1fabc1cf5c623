/*
 * Creates and fills the seven shared scales by which summary values are named, coloured and placed
 * on a bar. The first instance() call constructs the empty sets and runs loadItems, which can be
 * run again after a language change. Each set goes through the same order: startSet renews the
 * title and drops old bands, addZone appends bands from low to high, and recalcPercents comes last
 * because it needs the sum of all weights. A rebuild deletes the old bands, so callers should keep
 * the set and not a band pointer.
 */
#include "interpretation/analysiszoneslist.h"

#include "app/sharedcolors.h"
#include "app/texthelpers.h"

#include <QCoreApplication>

namespace {

// Set titles share the captions of the summary parameter set.
QString paramsText(const char *source)
{
    // The source text arrives as a variable, which the translation tools cannot extract, so
    // callers mark their literals with QT_TRANSLATE_NOOP in the same context.
    return QCoreApplication::translate("AnalysisParams", source);
}

// Starts a rebuild of one set: a fresh title, no bands.
void startSet(AnalysisZones *set, const QString &title)
{
    set->setName(title);
    // On the first build the set is empty, and skipping the call saves a needless zonesChanged.
    if (!set->zones().isEmpty())
        set->clearZones();
}

} // namespace

AnalysisZonesList *AnalysisZonesList::s_instance = nullptr;

AnalysisZonesList *AnalysisZonesList::instance()
{
    if (!s_instance)
        s_instance = new AnalysisZonesList;
    return s_instance;
}

void AnalysisZonesList::release()
{
    // Deleting null does nothing, so a release without an instance is harmless. The pointer is
    // reset so that a later instance() builds a new object; set pointers from the old one are then
    // invalid.
    delete s_instance;
    s_instance = nullptr;
}

// The object has no parent, so its life ends in release(). The sets are its children, and QObject
// deletes them with it.
AnalysisZonesList::AnalysisZonesList()
    : QObject(nullptr)
    , m_stress(new AnalysisZones(this))
    , m_energy(new AnalysisZones(this))
    , m_energyOne(new AnalysisZones(this))
    , m_organsDisbalanceDomination(new AnalysisZones(this))
    , m_energyReserve(new AnalysisZones(this))
    , m_resilience(new AnalysisZones(this))
    , m_doshas(new AnalysisZones(this))
{
    loadItems();
}

AnalysisZonesList::~AnalysisZonesList() = default;

void AnalysisZonesList::loadItems()
{
    const QColor green = colorLevelOptimal;

    startSet(m_stress, paramsText(QT_TRANSLATE_NOOP("AnalysisParams", "Stress")));
    m_stress->addZone(0, 2, 2, tr("Low", "Stress"), colorLevelIncreased);
    // Weights, not value widths, set the drawn size: this band has 3 of 14 parts, about 21% of the
    // bar, for a tenth of the range. Its sub-band covers 2.5 to 3.
    m_stress->addZone(2, 3, 3, tr("Optimal", "Stress"), green.lighter(110), QString(), 0.5, 0.5,
                      green);
    m_stress->addZone(3, 4, 3, tr("Increased", "Stress"), green.darker(110), QString(), 0.5, 0.5,
                      green.darker(120));
    m_stress->addZone(4, 6, 2, tr("High", "Stress"), colorLightOrange);
    m_stress->addZone(6, 8, 2, tr("Very high", "Stress"), colorLevelLowered);
    m_stress->addZone(8, 10, 2, tr("Excessive", "Stress"), colorLevelLow);
    m_stress->recalcPercents();

    // The energy scale and the same scale in tenths.
    for (AnalysisZones *set : {m_energy, m_energyOne}) {
        // The steps give ranges of 0 to 100 and 0 to 10, so 50 in one set and 5 in the other both
        // find "Optimal" at the middle of the bar.
        const double step = set == m_energy ? 20.0 : 2.0;
        startSet(set, paramsText(QT_TRANSLATE_NOOP("AnalysisParams", "Energy")));
        set->addZone(0, step, 1, tr("Low", "Energy"), colorLevelLow);
        set->addZone(step, 2 * step, 1, tr("Lowered", "Energy"), colorLevelLowered);
        set->addZone(2 * step, 3 * step, 1, tr("Optimal", "Energy"), colorLevelOptimal);
        set->addZone(3 * step, 4 * step, 1, tr("Heightened", "Energy"), colorLevelIncreased);
        set->addZone(4 * step, 5 * step, 1, tr("High", "Energy"), colorLevelHigh);
        set->recalcPercents();
    }

    startSet(m_organsDisbalanceDomination,
             paramsText(QT_TRANSLATE_NOOP("AnalysisParams", "Balance Sympathetic/Parasympathetic"))
                     + QLatin1Char(',') + energyUnitText(false));
    // The weights are ten times the band widths, which keeps the bar linear, with 0 at its middle.
    // They are whole because recalcPercents cuts its running total: the widths themselves would
    // add up to 5 instead of 8.
    m_organsDisbalanceDomination->addZone(-4, -2.3, 17, tr("High", "Disbalance energy"),
                                          colorLevelLow);
    m_organsDisbalanceDomination->addZone(-2.3, -1.5, 8, tr("Medium", "Disbalance energy"),
                                          colorLevelHigh);
    m_organsDisbalanceDomination->addZone(-1.5, 1.5, 30, tr("Optimal", "Disbalance energy"),
                                          colorLevelOptimal);
    m_organsDisbalanceDomination->addZone(1.5, 2.3, 8, tr("Medium", "Disbalance energy"),
                                          colorLevelHigh);
    m_organsDisbalanceDomination->addZone(2.3, 4, 17, tr("High", "Disbalance energy"),
                                          colorLevelLow);
    m_organsDisbalanceDomination->recalcPercents();

    startSet(m_resilience, paramsText(QT_TRANSLATE_NOOP("AnalysisParams", "Resilience")));
    // The value 50 still counts as "Low", since a shared bound belongs to the lower band.
    m_resilience->addZone(0, 50, 1, tr("Low", "Resilience"), colorLevelHigh);
    m_resilience->addZone(50, 100, 1, tr("Optimal", "Resilience"), colorLevelOptimal);
    m_resilience->recalcPercents();

    startSet(m_energyReserve, paramsText(QT_TRANSLATE_NOOP("AnalysisParams", "Energy reserve")));
    // Five equal weights give each band a fifth of the bar, so a reserve of 90 sits at 0.9.
    m_energyReserve->addZone(0, 20, 1, tr("Low", "Energy reserve"), colorLevelLow);
    m_energyReserve->addZone(20, 40, 1, tr("Lowered", "Energy reserve"), colorLevelLowered);
    m_energyReserve->addZone(40, 60, 1, tr("Averaged", "Energy reserve"), colorLevelHigh);
    m_energyReserve->addZone(60, 80, 1, tr("Normal", "Energy reserve"), green.lighter(110));
    m_energyReserve->addZone(80, 100, 1, tr("High", "Energy reserve"), green.darker(110));
    m_energyReserve->recalcPercents();

    startSet(m_doshas, tr("Doshas"));
    // The second tr argument tells the translators which scale a word such as "Low" belongs to, so
    // each scale can have its own wording.
    m_doshas->addZone(-5, -3, 1, tr("Low", "Doshas"), colorLevelLow);
    m_doshas->addZone(-3, -1, 1, tr("Lowered", "Doshas"), colorLevelHigh);
    m_doshas->addZone(-1, 1, 1, tr("Optimal", "Doshas"), colorLevelOptimal);
    m_doshas->addZone(1, 3, 1, tr("Heightened", "Doshas"), colorLevelHigh);
    m_doshas->addZone(3, 5, 1, tr("High", "Doshas"), colorLevelLow);
    m_doshas->recalcPercents();
}
