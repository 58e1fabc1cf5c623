#include "interpretation/organsides.h"

#include "document/vdfnode.h"
#include "glow/glowmath.h"
#include "interpretation/organnames.h"

#include <QVector>

#include <limits>

namespace {

// Below this a side is no side of a pair; below the second one it is absent.
const double pairLimit = -900000.0;
const double absentLimit = -90000.0;

} // namespace

bool OrganSides::load(const VDFNode *node, int index)
{
    const QString suffix = QString::number(index);
    const QString text = node->getString(QStringLiteral("Name") + suffix, QString());
    if (text.isEmpty())
        return false;
    name = shownOrganName(text);

    double left = node->getDouble(QStringLiteral("Left_value") + suffix, 0.0);
    double right = node->getDouble(QStringLiteral("Right_value") + suffix, 0.0);
    isPair = left > pairLimit && right > pairLimit;
    const bool hasLeft = left > absentLimit;
    const bool hasRight = right > absentLimit;
    if (!hasLeft)
        left = 0.0;
    if (!hasRight)
        right = 0.0;
    leftValue = left;
    rightValue = right;
    if (hasLeft && hasRight)
        value = (left + right) / 2.0;
    else if (hasLeft)
        value = left;
    else if (hasRight)
        value = right;
    else
        value = 0.0;

    const double disbalance = isPair ? disbalancePercent(left, right, true) : 0.0;
    balance = 100.0 - node->getDouble(QStringLiteral("Disbalance") + suffix, disbalance);
    return true;
}

QVector<int> organIndexList(const VDFNode *node, const QString &key)
{
    // An absent or empty list names no entry (read as a number it would name
    // the first one).
    if (node->getString(key, QString()).isEmpty())
        return QVector<int>();
    return node->getIntList(key, std::numeric_limits<int>::max());
}
