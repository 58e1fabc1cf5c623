#pragma once

#include <QMetaType>

// The argument of a request that moves an experiment to another card.
struct ExpMoveItem
{
    int expid = -1;      // the experiment to move
    int destcardid = -1; // the card to move it to

    bool operator==(const ExpMoveItem &other) const
    {
        return expid == other.expid && destcardid == other.destcardid;
    }
};

Q_DECLARE_METATYPE(ExpMoveItem)
