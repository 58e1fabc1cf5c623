/*
 * Sets up the page of latest scans on the shared list base. The model, the table and the table
 * widget are created in that order, each taking the one before, and buildContainer follows them;
 * the compare action is reached through the container and so is connected last. A double click and
 * the compare action both pass on the container's selection.
 */
#include "cards/explastwidget.h"

#include "cards/explastjsontable.h"
#include "cards/explistcontainer.h"
#include "cards/jsontablewidget.h"
#include "cloud/items/carditem.h"
#include "cloud/items/expitem.h"
#include "cloud/items/explastmodel.h"
#include "ui_explistcontainer.h"

#include <QVBoxLayout>

ExpLastWidget::ExpLastWidget(QWidget *parent)
    : ExpListWidgetBase(parent)
{
    setWindowTitle(tr("Last scans"));
    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);

    model = new ExpLastModel(this);
    connect(model, &JSONModel::endLoading, this, &ExpListWidgetBase::endLoading);
    table = new ExpLastJSONTable(model, this);
    table->setShowGrid(false);
    table->setMultiSelection(true);
    connect(table, &QAbstractItemView::doubleClicked, this, &ExpLastWidget::expListDoubleClicked);
    tableWidget = new JSONTableWidget(model, table, this);
    buildContainer();
    connect(container->form()->actionCompare, &QAction::triggered, this,
            &ExpLastWidget::onCompareClicked);
}

void ExpLastWidget::expListDoubleClicked(const QModelIndex &index)
{
    Q_UNUSED(index)
    const QVector<QSharedPointer<ExpItem>> experiments = container->selectedExperiments();
    if (!experiments.isEmpty())
        emit doubleClicked(experiments.first());
}

// The rows can belong to different cards, so an empty card fills the argument of the signal.
void ExpLastWidget::onCompareClicked()
{
    // The card data of these rows travels in the experiment items.
    emit compareClicked(container->form()->actionCompare, QSharedPointer<CardItem>(new CardItem),
                        container->selectedExperiments());
}
