#pragma once

#include <QWidget>

class JSONModel;
class JSONTableView;
class PagedNavigationWidget;
class QAction;
class QToolBar;
class QVBoxLayout;

// A cloud list table above a bar with Previous, the page numbers, Next and
// Refresh.
class JSONTableWidget : public QWidget
{
    Q_OBJECT

public:
    JSONTableWidget(JSONModel *model, JSONTableView *table, QWidget *parent = nullptr);

    JSONTableView *table() const { return m_table; }
    QToolBar *toolBar() const { return m_toolBar; }
    QAction *previousAction() const { return m_previousAction; }
    QAction *nextAction() const { return m_nextAction; }
    QAction *refreshAction() const { return m_refreshAction; }
    PagedNavigationWidget *navigation() const { return m_navigation; }

    void updateNavigation();
    void setRefreshVisible(bool visible);

signals:
    void onUpdateList();

private:
    QVBoxLayout *m_layout = nullptr;
    JSONTableView *m_table = nullptr;
    JSONModel *m_model = nullptr;
    QToolBar *m_toolBar = nullptr;
    QAction *m_previousAction = nullptr;
    QAction *m_nextAction = nullptr;
    QAction *m_refreshAction = nullptr;
    // Refresh as the page wants it, and shown also while the page's list
    // failed: the way to ask again where the page has no refresh of its own.
    bool m_refreshWanted = true;
    bool m_listFailed = false;
    PagedNavigationWidget *m_navigation = nullptr;
};
