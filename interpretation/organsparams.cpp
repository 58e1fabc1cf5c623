/*
 * Loads the organs and the five groups from one document section and answers which organs a group
 * entry names. Groups refer to organs by position in the organ list, and that link is resolved at
 * query time rather than stored as pointers. Meridians are moved from document order to display
 * order, and the meridian numbers of the teeth are converted to match. Items are children of this
 * object and are deleted by the next load that finds the organs, so pointers from the getters or
 * queries must not be kept across it.
 */
#include "interpretation/organsparams.h"

#include "document/datafile.h"
#include "document/vdfnode.h"
#include "interpretation/meridiantexts.h"

namespace {

const int registeredLists[] = {
        qRegisterMetaType<QQmlListProperty<System>>("QQmlListProperty<System>"),
        qRegisterMetaType<QQmlListProperty<Dosha>>("QQmlListProperty<Dosha>"),
        qRegisterMetaType<QQmlListProperty<Tooth>>("QQmlListProperty<Tooth>"),
        qRegisterMetaType<QQmlListProperty<Organ>>("QQmlListProperty<Organ>"),
};

QString nameKey(int index)
{
    return QStringLiteral("Name") + QString::number(index);
}

// Read-only list access for scripts: count and the item at an index (null
// outside the list).
template <typename Item>
int listCount(QQmlListProperty<Item> *list)
{
    return static_cast<const QList<Item *> *>(list->data)->size();
}

template <typename Item>
Item *listAt(QQmlListProperty<Item> *list, int index)
{
    const QList<Item *> &items = *static_cast<const QList<Item *> *>(list->data);
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}

// The property carries the address of the list, not a copy, so it follows later loads. Pass only a
// member of the owner, since a local list would leave a dangling pointer.
template <typename Item>
QQmlListProperty<Item> listProperty(QObject *owner, QList<Item *> &items)
{
    return QQmlListProperty<Item>(owner, &items, &listCount<Item>, &listAt<Item>);
}

} // namespace

// A permutation of 0 to 11, so each document position has exactly one display position. Display
// position 1 shows document meridian 7, and document meridian 0 is shown at position 4.
const int OrgansParams::meridianOrder[12] = {1, 7, 9, 3, 0, 6, 11, 4, 5, 10, 8, 2};

OrgansParams::OrgansParams(QObject *parent)
    : ParamsBase(parent)
    , m_meridianTexts(meridianTexts())
{
    Q_UNUSED(registeredLists)
}

// The loaded state drops first and is set again only at the very end. A missing owner, section or
// organ node returns early, with the state false and the earlier lists still in place.
void OrgansParams::load(const QString &path, ExperimentTypes::Type type)
{
    Q_UNUSED(type)
    setLoaded(false);
    const VDFNode *section = owner() ? owner()->node(path) : nullptr;
    if (!section)
        return;
    const bool female = sex() != 0;
    const VDFNode *organNode
            = section->childPreferring(QStringLiteral("organs"), QStringLiteral("organsW"), female);
    if (!organNode)
        return;

    const QList<Organ *> oldOrgans = m_organs;
    m_organs.clear();
    qDeleteAll(oldOrgans);
    // Counting stops at the first index without a name item: with Name0, Name1 and Name3, only the
    // first two are read.
    for (int i = 0; organNode->item(nameKey(i)); ++i) {
        auto *organ = new Organ(this);
        if (organ->load(organNode, i))
            m_organs.append(organ);
        else
            delete organ;
    }
    emit organsChanged();

    loadGroup(section, QStringLiteral("systems"), female, m_systems, m_midEnergySystems,
              m_midBalanceSystems);
    emit midBalanceSystemsChanged();
    emit midEnergySystemsChanged();
    emit systemsChanged();

    const bool meridiansPresent = section->childPreferring(QStringLiteral("meridians"),
                                                           QStringLiteral("meridiansW"), female);
    loadGroup(section, QStringLiteral("meridians"), female, m_meridians, m_midEnergyMeridians,
              m_midBalanceMeridians);
    // Runs before the signals, so that listeners find the meridians already described and in
    // display order.
    if (meridiansPresent)
        describeAndOrderMeridians();
    emit midBalanceMeridiansChanged();
    emit midEnergyMeridiansChanged();
    emit meridiansChanged();

    loadGroup(section, QStringLiteral("vertebras"), female, m_vertebras, m_midEnergyVertebras,
              m_midBalanceVertebras);
    emit midBalanceVertebrasChanged();
    emit midEnergyVertebrasChanged();
    emit vertebrasChanged();

    loadGroup(section, QStringLiteral("doshas"), female, m_doshas, m_midEnergyDoshas,
              m_midBalanceDoshas);
    emit midBalanceDoshasChanged();
    emit midEnergyDoshasChanged();
    emit doshasChanged();

    loadGroup(section, QStringLiteral("teeth"), female, m_teeths, m_midEnergyTeeth,
              m_midBalanceTeeth);
    renumberTeethMeridians();
    emit midBalanceTeethChanged();
    emit midEnergyTeethChanged();
    emit teethsChanged();

    setLoaded(true);
}

template <typename Item>
void OrgansParams::loadGroup(const VDFNode *section, const QString &name, bool female,
                             QList<Item *> &items, double &midEnergy, double &midBalance)
{
    const QList<Item *> old = items;
    items.clear();
    qDeleteAll(old);

    const VDFNode *group = section->childPreferring(name, name + QLatin1Char('W'), female);
    midEnergy = 0.0;
    midBalance = 0.0;
    // An absent group ends with an empty list and both means at 0, not with values of the previous
    // load.
    if (!group)
        return;
    // Turns a mean disbalance into a balance: 12 gives 88.
    midBalance = 100.0 - group->getDouble(QStringLiteral("middisbalance"), 0.0);
    double sum = 0.0;
    for (int i = 0; group->item(nameKey(i)); ++i) {
        auto *item = new Item(this);
        // The qualified call is bound at compile time to the load that Item names, without virtual
        // dispatch.
        if (item->Item::load(group, i)) {
            items.append(item);
            sum += item->value();
        } else {
            delete item;
        }
    }
    // An empty group keeps 0 instead of dividing by zero. Only accepted items count: 40, 50 and 60
    // give 50.
    if (!items.isEmpty())
        midEnergy = sum / items.size();
}

void OrgansParams::describeAndOrderMeridians()
{
    // The lookup needs the exact title; a name with no match gets an empty description.
    for (System *meridian : qAsConst(m_meridians))
        meridian->setDescription(m_meridianTexts.value(meridian->name()));
    // The order table reaches position 11, so any other count stays in document order.
    if (m_meridians.size() != 12)
        return;
    QList<System *> ordered;
    for (int position : meridianOrder)
        ordered.append(m_meridians.at(position));
    m_meridians = ordered;
}

// Must run once per load, on freshly read teeth, because a second pass would take display
// positions for document ones. Document positions 7 and 0 become 1 and 4; a number outside 0 to 11
// finds no match and is dropped.
void OrgansParams::renumberTeethMeridians()
{
    for (Tooth *tooth : qAsConst(m_teeths)) {
        QVector<int> display;
        for (int documentPosition : tooth->meridians()) {
            for (int k = 0; k < 12; ++k) {
                if (meridianOrder[k] == documentPosition) {
                    display.append(k);
                    break;
                }
            }
        }
        tooth->setMeridians(display);
    }
}

QList<Organ *> OrgansParams::systemOrgans(const System *system) const
{
    QList<Organ *> result;
    if (!system)
        return result;
    // An index listed twice gives its organ twice.
    for (int j : system->organs()) {
        if (j >= 0 && j < m_organs.size())
            result.append(m_organs.at(j));
    }
    return result;
}

template <typename Item>
QList<Organ *> OrgansParams::organsOfEntry(const QList<Item *> &items, int i) const
{
    if (i >= 0 && i < items.size())
        return systemOrgans(items.at(i));
    QList<Organ *> result;
    // Only -1 reaches the default choice, which follows the ShowInOrgans flag; it works even when
    // the group is empty.
    if (i == -1) {
        for (Organ *organ : m_organs) {
            if (organ->showInOrgans())
                result.append(organ);
        }
    }
    return result;
}

QList<Organ *> OrgansParams::organsOfSystem(int i) const
{
    return organsOfEntry(m_systems, i);
}

QList<Organ *> OrgansParams::organsOfMeridian(int i) const
{
    return organsOfEntry(m_meridians, i);
}

QList<Organ *> OrgansParams::organsOfVertebra(int i) const
{
    return organsOfEntry(m_vertebras, i);
}

QList<Organ *> OrgansParams::organsOfDosha(int i) const
{
    return organsOfEntry(m_doshas, i);
}

QList<Organ *> OrgansParams::organsOfTooth(int i) const
{
    return organsOfEntry(m_teeths, i);
}

QQmlListProperty<System> OrgansParams::systemsProperty()
{
    return listProperty(this, m_systems);
}

QQmlListProperty<System> OrgansParams::meridiansProperty()
{
    return listProperty(this, m_meridians);
}

QQmlListProperty<System> OrgansParams::vertebrasProperty()
{
    return listProperty(this, m_vertebras);
}

QQmlListProperty<Dosha> OrgansParams::doshasProperty()
{
    return listProperty(this, m_doshas);
}

QQmlListProperty<Tooth> OrgansParams::teethsProperty()
{
    return listProperty(this, m_teeths);
}

QQmlListProperty<Organ> OrgansParams::organsProperty()
{
    return listProperty(this, m_organs);
}
