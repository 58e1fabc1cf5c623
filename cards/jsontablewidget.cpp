/*
 * Puts a table above a toolbar with previous, page numbers, next and refresh. The controls only
 * ask the model for a page or a reload; they do not update themselves. When a list request ends,
 * updateNavigation reads page and total back from the model, so the bar follows what the model
 * reports and not what was clicked.
 */
#include "cards/jsontablewidget.h"

#include "app/appenginewidgets.h"
#include "app/windowhelpers.h"
#include "cards/jsontableview.h"
#include "cloud/items/jsonmodel.h"
#include "widgets/pagednavigationwidget.h"

#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>

JSONTableWidget::JSONTableWidget(JSONModel *model, JSONTableView *table, QWidget *parent)
    : QWidget(parent)
    , m_table(table)
    , m_model(model)
{
    m_layout = new QVBoxLayout;
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    // The lambda uses the refresh action and the navigation made further down, so no list request
    // may end before this constructor has finished.
    connect(m_model, &JSONModel::endLoading, this,
            [this](bool isError, const QString &, JSONRequest::JSONRequestType rtype) {
                // Other kinds of request, such as an edit or a find, leave the failure state and
                // the bar untouched.
                if (rtype == JSONRequest::List || rtype == JSONRequest::ListAppend) {
                    m_listFailed = isError;
                    // After a failed list the button appears even where it was switched off,
                    // giving the user a way to retry; the next good list hides it again.
                    m_refreshAction->setVisible(m_refreshWanted || m_listFailed);
                    updateNavigation();
                }
            });

    m_layout->addWidget(m_table);

    m_toolBar = new QToolBar(this);
    m_toolBar->setAutoFillBackground(false);
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(AppEngineWidgets::instance()->toolbarIconSize());
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolBar->setProperty("class", QStringLiteral("notop_border"));
    m_layout->addWidget(m_toolBar);

    m_previousAction = new QAction(QIcon(QStringLiteral(":/images/icons/skip-previous.svg")),
                                   tr("Previous"), this);
    m_previousAction->setToolTip(tr("Previous"));
    connect(m_previousAction, &QAction::triggered, m_model, &JSONModel::decPage);
    addToolbarAction(m_toolBar, m_previousAction, QStringLiteral("right_border"),
                     Qt::ToolButtonIconOnly);

    m_navigation = new PagedNavigationWidget(m_toolBar);
    m_navigation->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    connect(m_navigation, &PagedNavigationWidget::pageSelected, m_model,
            [this](int num) { m_model->setPageNum(num, true); });
    m_toolBar->addWidget(m_navigation);

    m_nextAction
            = new QAction(QIcon(QStringLiteral(":/images/icons/skip-next.svg")), tr("Next"), this);
    m_nextAction->setToolTip(tr("Next"));
    connect(m_nextAction, &QAction::triggered, m_model, &JSONModel::incPage);
    addToolbarAction(m_toolBar, m_nextAction, QStringLiteral("left_border"),
                     Qt::ToolButtonIconOnly);

    m_refreshAction
            = new QAction(QIcon(QStringLiteral(":/images/icons/refresh.svg")), tr("Refresh"), this);
    m_refreshAction->setToolTip(tr("Refresh"));
    connect(m_refreshAction, &QAction::triggered, m_model, &JSONModel::refreshData);
    addToolbarAction(m_toolBar, m_refreshAction, QStringLiteral("left_border"),
                     Qt::ToolButtonIconOnly);

    setLayout(m_layout);
    // Needs the three actions and the navigation, so it runs after all of them exist.
    updateNavigation();
}

void JSONTableWidget::updateNavigation()
{
    const int page = m_model->getPageNum();
    const int total = m_model->getTotalPages();
    // On page 1 of 1 both buttons are off; on page 2 of 3 both are on. A total of 0 also turns
    // Next off.
    m_previousAction->setEnabled(page > 1);
    m_nextAction->setEnabled(page < total);
    m_refreshAction->setEnabled(true);
    m_navigation->setPages(total, page);
    // The first emission comes from the constructor, before an owner can connect to it.
    emit onUpdateList();
}

void JSONTableWidget::setRefreshVisible(bool visible)
{
    // Kept apart from m_listFailed, so that the wish survives a failure and its recovery.
    m_refreshWanted = visible;
    m_refreshAction->setVisible(visible || m_listFailed);
}
