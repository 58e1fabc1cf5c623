/*
 * Builds the page in the order model, table, paged widget, container, and adds room for a second
 * text line to the row height the table chose. Double click and Compare both work on the
 * container's selection, not on a clicked index.
 */
#include "cards/exprecvwidget.h"

#include "cards/explistcontainer.h"
#include "cards/exprecvjsontable.h"
#include "cards/jsontablewidget.h"
#include "cloud/items/carditem.h"
#include "cloud/items/expitem.h"
#include "cloud/items/exprecvmodel.h"
#include "ui_explistcontainer.h"

#include <QVBoxLayout>

ExpRecvWidget::ExpRecvWidget(QWidget *parent)
    : ExpListWidgetBase(parent)
{
    setWindowTitle(tr("Received scans"));
    // Becomes the page's layout(), which buildContainer needs to add the container.
    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);

    model = new ExpRecvModel(this);
    connect(model, &JSONModel::endLoading, this, &ExpListWidgetBase::endLoading);
    table = new ExpRecvJSONTable(model, this);
    table->setShowGrid(false);
    table->setMultiSelection(true);
    // Two text lines per row: the sender above, name and date below.
    table->setRowHeight(table->rowHeight() + fontMetrics().height() + 4);
    connect(table, &QAbstractItemView::doubleClicked, this, &ExpRecvWidget::expListDoubleClicked);
    tableWidget = new JSONTableWidget(model, table, this);
    buildContainer();
    connect(container->form()->actionCompare, &QAction::triggered, this,
            &ExpRecvWidget::onCompareClicked);
}

void ExpRecvWidget::expListDoubleClicked(const QModelIndex &index)
{
    Q_UNUSED(index)
    const QVector<QSharedPointer<ExpItem>> experiments = container->selectedExperiments();
    // With several rows selected, the first in the container's order is sent, which need not be
    // the clicked one; an empty selection sends nothing.
    if (!experiments.isEmpty())
        emit doubleClicked(experiments.first());
}

// Sends an empty but non-null card, since this page has no card list to take one from.
void ExpRecvWidget::onCompareClicked()
{
    // The card data of these rows travels in the experiment items.
    emit compareClicked(container->form()->actionCompare, QSharedPointer<CardItem>(new CardItem),
                        container->selectedExperiments());
}
