#pragma once

#include "cards/jsontableview.h"

// The table of the experiments received from other users, the sender above the name and creation.
class ExpRecvJSONTable : public JSONTableView
{
    Q_OBJECT

public:
    explicit ExpRecvJSONTable(JSONModel *model, QWidget *parent = nullptr);
};
