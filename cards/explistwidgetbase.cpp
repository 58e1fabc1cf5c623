/*
 * Holds what the list pages share and forwards their calls to the model and table, which a derived
 * constructor creates. That constructor sets a layout, the model, the table and the table widget,
 * and then calls buildContainer. Until then the pointers are null and the forwarding methods do
 * nothing.
 */
#include "cards/explistwidgetbase.h"

#include "cards/explistcontainer.h"
#include "cards/jsontableview.h"
#include "cards/jsontablewidget.h"
#include "cloud/items/carditem.h"
#include "cloud/items/expitem.h"
#include "cloud/items/expmodel.h"
#include "ui_explistcontainer.h"

#include <QLayout>

ExpListWidgetBase::ExpListWidgetBase(QWidget *parent)
    : QWidget(parent)
{
    // Registered under the exact type names, so that the arguments of compareClicked can also
    // travel through queued connections.
    qRegisterMetaType<QSharedPointer<CardItem>>("QSharedPointer<CardItem>");
    qRegisterMetaType<QVector<QSharedPointer<ExpItem>>>("QVector<QSharedPointer<ExpItem>>");
}

void ExpListWidgetBase::refreshData()
{
    if (model)
        model->refreshData();
}

void ExpListWidgetBase::onCompareRowRemoved(int expId)
{
    if (container && table && table->currentId() == expId)
        container->form()->actionCompare->setEnabled(true);
}

void ExpListWidgetBase::setDragDrop(bool enabled, QAbstractItemView::DragDropMode mode)
{
    if (table)
        table->setDragDrop(enabled, mode);
}

void ExpListWidgetBase::moveExperiment(int expId, int destCardId)
{
    if (model)
        model->moveExperiments(expId, destCardId);
}

void ExpListWidgetBase::endLoading(bool isError, QString errorString,
                                   JSONRequest::JSONRequestType rtype)
{
    Q_UNUSED(isError)
    Q_UNUSED(errorString)
    bool data = false;
    bool list = false;
    switch (rtype) {
    // A freshly loaded list changes the rows shown but no experiment, so only listChanged follows.
    case JSONRequest::List:
        list = true;
        break;
    case JSONRequest::ListAppend:
    case JSONRequest::Append:
    case JSONRequest::Delete:
        data = true;
        list = true;
        break;
    // These change an experiment's data and emit dataChanged alone; Get and Find emit neither
    // signal.
    case JSONRequest::Edit:
    case JSONRequest::SetSomeFields:
    case JSONRequest::Move:
        data = true;
        break;
    case JSONRequest::Get:
    case JSONRequest::Find:
        break;
    }
    if (data)
        emit dataChanged();
    if (list)
        emit listChanged();
}

void ExpListWidgetBase::buildContainer()
{
    container = new ExpListContainer(model, table, tableWidget, this);
    // layout() must already be set by the derived constructor, or this call goes through a null
    // pointer.
    layout()->addWidget(container);
}
