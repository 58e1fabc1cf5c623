#pragma once

#include "cards/explistwidgetbase.h"

class CardListWidget;

// "Energy scans": the experiments of the card that is current on the card
// page beside it.
class ExpListWidget : public ExpListWidgetBase
{
    Q_OBJECT

public:
    explicit ExpListWidget(CardListWidget *cardList, QWidget *parent = nullptr);

    CardListWidget *cardList() const { return m_cardList; }

public slots:
    void onCompareClicked();

private:
    CardListWidget *m_cardList = nullptr;
};
