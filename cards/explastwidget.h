#pragma once

#include "cards/explistwidgetbase.h"

#include <QModelIndex>

// "Last scans": the latest experiments of all cards.
class ExpLastWidget : public ExpListWidgetBase
{
    Q_OBJECT

public:
    explicit ExpLastWidget(QWidget *parent = nullptr);

signals:
    // The first selected experiment, on a double click in the table.
    void doubleClicked(QSharedPointer<ExpItem> item);

public slots:
    void expListDoubleClicked(const QModelIndex &index);
    void onCompareClicked();
};
