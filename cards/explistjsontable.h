#pragma once

#include "cards/jsontableview.h"

// The table of the experiments of a card, newest first, in one column of their creation time and
// length.
class ExpListJSONTable : public JSONTableView
{
    Q_OBJECT

public:
    explicit ExpListJSONTable(JSONModel *model, QWidget *parent = nullptr);
};
