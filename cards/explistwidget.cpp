/*
 * Builds a list page bottom up: the model, the table over it, the paged widget around both, and
 * last the container that takes all three. A Compare trigger then joins the experiments selected
 * here with the card current in the card list and sends both out in one signal.
 */
#include "cards/explistwidget.h"

#include "cards/cardlistjsontable.h"
#include "cards/cardlistwidget.h"
#include "cards/explistcontainer.h"
#include "cards/explistjsontable.h"
#include "cards/jsontablewidget.h"
#include "cloud/items/carditem.h"
#include "cloud/items/cardsjsonmodel.h"
#include "cloud/items/explistmodel.h"
#include "ui_explistcontainer.h"

#include <QVBoxLayout>

ExpListWidget::ExpListWidget(CardListWidget *cardList, QWidget *parent)
    : ExpListWidgetBase(parent)
    , m_cardList(cardList)
{
    setWindowTitle(tr("Energy scans"));
    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);

    model = new ExpListModel(this);
    // Connected before the table exists, so on a direct connection the page's signals go out
    // before the table restores its selection.
    connect(model, &JSONModel::endLoading, this, &ExpListWidgetBase::endLoading);
    table = new ExpListJSONTable(model, this);
    table->setShowGrid(false);
    table->setMultiSelection(true);
    tableWidget = new JSONTableWidget(model, table, this);
    // JSONTableWidget still shows the button while the last list request counts as failed.
    tableWidget->setRefreshVisible(false);
    buildContainer();
    container->setSearchVisible(false);
    connect(container->form()->actionCompare, &QAction::triggered, this,
            &ExpListWidget::onCompareClicked);
}

void ExpListWidget::onCompareClicked()
{
    if (!m_cardList)
        return;
    const QVector<QSharedPointer<ExpItem>> experiments = container->selectedExperiments();
    const QModelIndex current = m_cardList->cardsTable->currentIndex();
    // Without a current card there is nothing to pair the experiments with, so no signal goes out.
    if (!current.isValid())
        return;
    const QSharedPointer<CardItem> card
            = m_cardList->cardsModel->getItemByRow(current.row()).dynamicCast<CardItem>();
    emit compareClicked(container->form()->actionCompare, card, experiments);
}
