#pragma once

#include <QString>
#include <QVector>

class VDFNode;

// Numbered entries of a node: items whose keys are a fixed prefix, the entry's
// index in decimal and a fixed suffix ("Name3", "sec3_angle1").
namespace HeldCount {

struct KeyPattern
{
    QString prefix;
    QString suffix;
};

// The "count" a node declares, capped at what the node holds: one more than
// the highest index below count that some item of the node carries under one
// of the patterns; 0 when none does or count is below 1. A damaged count
// therefore never makes a reader loop or allocate beyond the node's items.
int capped(const VDFNode *node, int count, const QVector<KeyPattern> &patterns);

} // namespace HeldCount
