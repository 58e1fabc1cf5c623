/*
 * Loads both sides of the diagram from a document section, averages each side and exposes the
 * entries to QML as lists. A load replaces the old entries, announces the lists, then updates the
 * means and finally the loaded flag. The list callbacks read the member lists directly, so they
 * reflect the current load.
 */
#include "document/diagramparams.h"

#include "document/datafile.h"
#include "document/heldcount.h"
#include "document/vdfnode.h"

#include <QtGlobal>

namespace {

// Initialising this constant performs the registration, before any code that looks the type up by
// this exact name.
const int registeredDiagramList
        = qRegisterMetaType<QQmlListProperty<DiagramParam>>("QQmlListProperty<DiagramParam>");

// Stores a value that differs by the fuzzy comparison and signals it.
template <typename Signal>
void storeDouble(DiagramParams *set, double &field, double value, Signal signal)
{
    // The tolerance is relative: 50.0 and 50.00000000001 count as equal, 50.0 and 50.001 do not.
    // Against 0.0 only another zero is equal.
    if (qFuzzyCompare(field, value))
        return;
    field = value;
    emit(set->*signal)();
}

// Averages both values over the entries: values 2 and 4 give 3. An empty list gives 0.0 and skips
// the division.
void means(const QList<DiagramParam *> &entries, double &value, double &valueI)
{
    value = 0.0;
    valueI = 0.0;
    if (entries.isEmpty())
        return;
    for (const DiagramParam *entry : entries) {
        value += entry->value();
        valueI += entry->valueI();
    }
    value /= entries.size();
    valueI /= entries.size();
}

} // namespace

DiagramParams::DiagramParams(QObject *parent)
    : ParamsBase(parent)
{
    Q_UNUSED(registeredDiagramList)
}

void DiagramParams::load(const QString &path, ExperimentTypes::Type type)
{
    Q_UNUSED(type)
    const VDFNode *section = owner() ? owner()->node(path) : nullptr;
    // Without a section, the entries and means of an earlier load stay in place.
    if (!section) {
        setLoaded(false);
        return;
    }
    const bool female = sex() != 0;

    if (const VDFNode *common = section->child(QStringLiteral("common")))
        storeDouble(this, m_hs, common->getDouble(QStringLiteral("hs"), -100.0),
                    &DiagramParams::hsChanged);

    // qDeleteAll frees the objects but leaves their pointers in the list, so clear() must follow.
    qDeleteAll(m_rightValues);
    m_rightValues.clear();
    qDeleteAll(m_leftValues);
    m_leftValues.clear();

    loadSide(section->child(QStringLiteral("right")), female, m_rightValues);
    loadSide(section->child(QStringLiteral("left")), female, m_leftValues);
    // Emitted once both sides are filled, so a handler of either signal sees both new lists,
    // though still the previous means.
    emit leftValuesChanged();
    emit rightValuesChanged();

    double left = 0.0;
    double leftI = 0.0;
    double right = 0.0;
    double rightI = 0.0;
    means(m_leftValues, left, leftI);
    means(m_rightValues, right, rightI);
    storeDouble(this, m_leftValue, left, &DiagramParams::leftValueChanged);
    storeDouble(this, m_leftValueI, leftI, &DiagramParams::leftValueIChanged);
    storeDouble(this, m_rightValue, right, &DiagramParams::rightValueChanged);
    storeDouble(this, m_rightValueI, rightI, &DiagramParams::rightValueIChanged);

    setLoaded(true);
}

void DiagramParams::loadSide(const VDFNode *side, bool female, QList<DiagramParam *> &entries)
{
    if (!side)
        return;
    // An entry exists only with a name, so the count never goes past the
    // highest index that has one.
    const int count = HeldCount::capped(
            side, side->getInt(QStringLiteral("count"), 0),
            {{QStringLiteral("Name"), QString()}, {QStringLiteral("NameW"), QString()}});
    // Nameless indices are skipped, so positions can shift: with names at 0 and 2 only, list
    // position 1 holds stored index 2.
    for (int i = 0; i < count; ++i) {
        auto *entry = new DiagramParam(this);
        if (entry->load(side, i, female))
            entries.append(entry);
        else
            delete entry;
    }
}

QQmlListProperty<DiagramParam> DiagramParams::leftValuesProperty()
{
    // Passing only count and at callbacks makes the list read-only for QML.
    return QQmlListProperty<DiagramParam>(this, nullptr, &DiagramParams::leftValuesCount,
                                          &DiagramParams::leftValuesAt);
}

QQmlListProperty<DiagramParam> DiagramParams::rightValuesProperty()
{
    return QQmlListProperty<DiagramParam>(this, nullptr, &DiagramParams::rightValuesCount,
                                          &DiagramParams::rightValuesAt);
}

int DiagramParams::leftValuesCount(QQmlListProperty<DiagramParam> *list)
{
    return static_cast<DiagramParams *>(list->object)->m_leftValues.size();
}

DiagramParam *DiagramParams::leftValuesAt(QQmlListProperty<DiagramParam> *list, int index)
{
    // Scripts may pass any index.
    const auto &items = static_cast<DiagramParams *>(list->object)->m_leftValues;
    // With three items, indices 0 to 2 return an entry; -1 and 3 return null, because QList::at()
    // requires a valid index.
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}

int DiagramParams::rightValuesCount(QQmlListProperty<DiagramParam> *list)
{
    return static_cast<DiagramParams *>(list->object)->m_rightValues.size();
}

DiagramParam *DiagramParams::rightValuesAt(QQmlListProperty<DiagramParam> *list, int index)
{
    // Scripts may pass any index.
    const auto &items = static_cast<DiagramParams *>(list->object)->m_rightValues;
    // Same bounds rule as on the left; an empty side returns null for every index.
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}
