#pragma once

#include <QString>
#include <QVector>

class VDFNode;

// The part that organs and group entries load alike: the translated name and
// the two sides with their mean and balance.
struct OrganSides
{
    QString name;
    double leftValue = 0.0;
    double rightValue = 0.0;
    double value = 0.0;
    double balance = 0.0;
    bool isPair = false;

    // Reads entry index of the node; false (and nothing read) when the entry
    // has no name text.
    bool load(const VDFNode *node, int index);
};

// The indexes of an index list item ("1|4|7"); an absent or empty item gives
// an empty list.
QVector<int> organIndexList(const VDFNode *node, const QString &key);
