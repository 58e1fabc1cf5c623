#pragma once

#include "cloud/items/carditem.h"
#include "cloud/items/expitem.h"
#include "cloud/items/jsonrequest.h"

#include <QAbstractItemView>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

class ExpListContainer;
class ExpModel;
class JSONTableView;
class JSONTableWidget;
class QAction;

// The common base of the three experiment list pages: the page's model, its
// table, the paged table widget and the container around them, and the
// model's request results turned into two coarse signals.
class ExpListWidgetBase : public QWidget
{
    Q_OBJECT

public:
    explicit ExpListWidgetBase(QWidget *parent = nullptr);

    // Reloads the current page.
    void refreshData();
    // An experiment left the comparison list: Compare is offered again when
    // it is the current one.
    void onCompareRowRemoved(int expId);
    void setDragDrop(bool enabled, QAbstractItemView::DragDropMode mode);
    // Moves the experiment to another card on the server.
    void moveExperiment(int expId, int destCardId);

    ExpListContainer *container = nullptr;
    ExpModel *model = nullptr;
    JSONTableView *table = nullptr;
    JSONTableWidget *tableWidget = nullptr;

signals:
    void compareClicked(QAction *action, QSharedPointer<CardItem> citem,
                        QVector<QSharedPointer<ExpItem>> expitems);
    // Experiment data on the server changed through this page.
    void dataChanged();
    // The rows of this page's list changed.
    void listChanged();

public slots:
    void endLoading(bool isError, QString errorString, JSONRequest::JSONRequestType rtype);

protected:
    // Steps shared by the pages once model and table exist: the table widget,
    // the container, Compare and the layout.
    void buildContainer();
};
