/*
 * Fills seven chakra entries from a document node and serves them, with their means, to QML and to
 * the HTML descriptions. The constructor creates the entries once; load writes new numbers into
 * them, then the two means, then announces the change. The description methods hand an entry's
 * current numbers to ChakraInformation. Index checks sit in chakra(), which the QML list callback
 * uses too.
 */
#include "interpretation/chakraparams.h"

#include "document/datafile.h"
#include "document/vdfnode.h"
#include "interpretation/chakrainformation.h"

#include <QtGlobal>

namespace {

// Runs during static initialisation and registers the list type by name with the meta-object
// system; the variable exists only to carry that call.
const int registeredChakraList
        = qRegisterMetaType<QQmlListProperty<ChakraParam>>("QQmlListProperty<ChakraParam>");

template <typename Signal>
void storeDouble(ChakraParams *set, double &field, double value, Signal signal)
{
    // The tolerance is relative, about one part in 10^12. Against a stored 0.0 only another zero
    // counts as equal.
    if (qFuzzyCompare(field, value))
        return;
    field = value;
    emit(set->*signal)();
}

} // namespace

ChakraParams::ChakraParams(QObject *parent)
    : ParamsBase(parent)
{
    Q_UNUSED(registeredChakraList)
    for (int i = 0; i < ChakraCount; ++i)
        m_chakras.append(new ChakraParam(this));
}

void ChakraParams::load(const QString &path, ExperimentTypes::Type type)
{
    // A set without an owner is treated like a document without the node.
    Q_UNUSED(type)
    const VDFNode *common = owner() ? owner()->node(path + QStringLiteral("/common")) : nullptr;
    if (!common) {
        setLoaded(false);
        return;
    }

    // The sums include the 0.0 fallback of absent fields, and the divisor stays 7: values 1 to 7
    // add up to 28 and give a mean of 4.
    double valueSum = 0.0;
    double alignSum = 0.0;
    for (int i = 0; i < ChakraCount; ++i) {
        const QString suffix = QString::number(i);
        ChakraParam *chakra = m_chakras.at(i);
        const double value = common->getDouble(QStringLiteral("Value") + suffix, 0.0);
        const double align = common->getDouble(QStringLiteral("Align") + suffix, 0.0);
        chakra->setValue(value);
        chakra->setAsymmetry(common->getDouble(QStringLiteral("Asymmetry") + suffix, 0.0));
        chakra->setAlign(align);
        valueSum += value;
        alignSum += align;
    }
    setMidAlign(alignSum / 7.0);
    setMidValue(valueSum / 7.0);
    // Sent on every successful load, even when no number differs, and only after entries and means
    // are stored.
    emit chakrasChanged();

    setLoaded(true);
}

QString ChakraParams::description(int index, bool centers) const
{
    const ChakraParam *param = chakra(index);
    if (!param)
        return QString();
    return ChakraInformation::instance()->getChakraDescriptionStr(index, param->value(),
                                                                  param->align(), centers);
}

QString ChakraParams::smallDescription(int index, bool centers) const
{
    const ChakraParam *param = chakra(index);
    if (!param)
        return QString();
    return ChakraInformation::instance()->getChakraSmallDescriptionTableStr(
            index, param->value(), param->align(), centers);
}

QString ChakraParams::midAlignDescription() const
{
    return tr("Alignment");
}

QString ChakraParams::midValueDescription() const
{
    return tr("Average energy");
}

ChakraParam *ChakraParams::chakra(int index) const
{
    return index >= 0 && index < m_chakras.size() ? m_chakras.at(index) : nullptr;
}

void ChakraParams::setMidAlign(double midAlign)
{
    storeDouble(this, m_midAlign, midAlign, &ChakraParams::midAlignChanged);
}

void ChakraParams::setMidValue(double midValue)
{
    storeDouble(this, m_midValue, midValue, &ChakraParams::midValueChanged);
}

// Only count and at callbacks are supplied, so QML can read the list but not add or remove
// entries.
QQmlListProperty<ChakraParam> ChakraParams::chakrasProperty()
{
    return QQmlListProperty<ChakraParam>(this, nullptr, &ChakraParams::chakrasCount,
                                         &ChakraParams::chakrasAt);
}

int ChakraParams::chakrasCount(QQmlListProperty<ChakraParam> *list)
{
    return static_cast<ChakraParams *>(list->object)->m_chakras.size();
}

ChakraParam *ChakraParams::chakrasAt(QQmlListProperty<ChakraParam> *list, int index)
{
    return static_cast<ChakraParams *>(list->object)->chakra(index);
}
