#pragma once

#include "cards/explistwidgetbase.h"

#include <QModelIndex>

// "Received scans": the experiments that other users sent to this account.
class ExpRecvWidget : public ExpListWidgetBase
{
    Q_OBJECT

public:
    explicit ExpRecvWidget(QWidget *parent = nullptr);

signals:
    // The first selected experiment, on a double click in the table.
    void doubleClicked(QSharedPointer<ExpItem> item);

public slots:
    void expListDoubleClicked(const QModelIndex &index);
    void onCompareClicked();
};
