#pragma once

#include "cards/jsontableview.h"

// The table of the latest experiments of all cards, the card name and creation beside each other in
// one cell.
class ExpLastJSONTable : public JSONTableView
{
    Q_OBJECT

public:
    explicit ExpLastJSONTable(JSONModel *model, QWidget *parent = nullptr);
};
