/*
 * Fills an organ from the numbered items of a document node and offers its finger sectors to QML.
 * The name, the two sides and the balance come through OrganSides, while the finger sectors are
 * objects made here as children of the organ and replaced by each successful load. The static
 * callbacks read that same member list, so QML sees it as it stands at the time of the call.
 */
#include "interpretation/organ.h"

#include "document/vdfnode.h"
#include "interpretation/organsides.h"

#include <limits>

namespace {

const int registeredPairList = qRegisterMetaType<QQmlListProperty<FingerSectorPair>>(
        "QQmlListProperty<FingerSectorPair>");

} // namespace

Organ::Organ(QObject *parent)
    : QObject(parent)
{
    Q_UNUSED(registeredPairList)
}

bool Organ::load(const VDFNode *node, int index)
{
    OrganSides sides;
    // Reading into a local first means that a null node or a nameless entry leaves the organ as it
    // was.
    if (!node || !sides.load(node, index))
        return false;
    m_name = sides.name;
    m_leftValue = sides.leftValue;
    m_rightValue = sides.rightValue;
    m_value = sides.value;
    m_balance = sides.balance;
    m_isPair = sides.isPair;

    const QString suffix = QString::number(index);
    m_showInOrgans = node->getInt(QStringLiteral("ShowInOrgans") + suffix, 0) != 0;

    // The member is emptied before the pairs are deleted, so it holds no dangling pointers
    // meanwhile.
    const QList<FingerSectorPair *> old = m_fingersSectors;
    m_fingersSectors.clear();
    qDeleteAll(old);
    const QVector<QPoint> pairs = node->getPointList(QStringLiteral("FingersSectors") + suffix,
                                                     std::numeric_limits<int>::max());
    // In each point x is the finger and y the sector: (2, 5) gives finger type 2 and sector 5.
    for (const QPoint &point : pairs) {
        auto *pair = new FingerSectorPair(this);
        pair->setFinger(FingerType::Type(point.x()));
        pair->setSector(point.y());
        m_fingersSectors.append(pair);
    }
    emit fingersSectorsChanged();
    return true;
}

QQmlListProperty<FingerSectorPair> Organ::fingersSectorsProperty()
{
    return QQmlListProperty<FingerSectorPair>(this, nullptr, &Organ::fingersSectorsCount,
                                              &Organ::fingersSectorsAt);
}

int Organ::fingersSectorsCount(QQmlListProperty<FingerSectorPair> *list)
{
    return static_cast<Organ *>(list->object)->m_fingersSectors.size();
}

FingerSectorPair *Organ::fingersSectorsAt(QQmlListProperty<FingerSectorPair> *list, int index)
{
    const QList<FingerSectorPair *> &pairs = static_cast<Organ *>(list->object)->m_fingersSectors;
    return index >= 0 && index < pairs.size() ? pairs.at(index) : nullptr;
}
