#pragma once

#include "cards/jsontableview.h"

// The card list: only the name column, sorted by name, and after the first
// page size a find request for a given card (the user's own by default).
class CardListJSONTable : public JSONTableView
{
    Q_OBJECT

public:
    CardListJSONTable(JSONModel *model, const QString &findValue, QWidget *parent = nullptr);

    void setFindValue(const QString &value);
    void findOwnCard();

protected:
    void numLinesApplied() override;

private:
    bool m_findPending = true;
    QString m_findValue;
};
