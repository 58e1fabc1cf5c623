#pragma once

#include "cloud/items/jsonrequest.h"

#include <QHash>
#include <QModelIndex>
#include <QPoint>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>

class DatefilterPopup;
class ExpItem;
class ExpModel;
class JSONTableView;
class JSONTableWidget;
class LabelJSONModel;
class QActionGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;
class QToolButton;
class SmallTextEditorWidget;
namespace Ui {
class ExpListContainer;
}

// The left half of an experiment list page: the page's table with a tool
// bar, a search field, filters by type, date and label, the note of the
// current experiment, a context menu, labels, sending to another user, cut,
// paste and delete. Editing needs the account's "database"/"can_edit" right,
// read again at every list update and row change.
class ExpListContainer : public QWidget
{
    Q_OBJECT

public:
    ExpListContainer(ExpModel *model, JSONTableView *table, JSONTableWidget *tableWidget,
                     QWidget *parent = nullptr);
    ~ExpListContainer() override;

    // The selected experiments in selection order; a null entry for an item
    // of another class.
    QVector<QSharedPointer<ExpItem>> selectedExperiments() const;
    bool isListEmpty() const;
    void setSearchVisible(bool visible);
    // Stores the extra data of the current experiment and sends the
    // experiment to the server.
    void setCurrentExpData(const QString &expData);
    // One blocking "exp_sendExp": 0 sent, 10 invalid login, 20 already sent,
    // -1 failed call.
    int sendExperiment(int id, const QString &login);

    ExpModel *model() const { return m_model; }
    JSONTableView *table() const { return m_table; }
    JSONTableWidget *tableWidget() const { return m_tableWidget; }
    Ui::ExpListContainer *form() const { return ui; }
    QToolBar *toolBar() const { return m_toolBar; }
    QLineEdit *searchEdit() const { return m_searchEdit; }
    QWidget *searchBar() const { return m_searchBar; }
    QWidget *notePanel() const { return m_notePanel; }
    SmallTextEditorWidget *noteEditor() const { return m_noteEditor; }
    QToolButton *saveNoteButton() const { return m_saveNoteButton; }
    QToolButton *compareButton() const { return m_compareButton; }
    QToolButton *dateButton() const { return m_dateButton; }
    DatefilterPopup *datePopup() const { return m_datePopup; }
    LabelJSONModel *labelModel() const { return m_labelModel; }
    QMenu *contextMenu() const { return m_contextMenu; }
    QMenu *typeFilterMenu() const { return m_typeFilterMenu; }
    QMenu *labelFilterMenu() const { return m_labelFilterMenu; }
    QMenu *labelMenu() const { return m_labelMenu; }
    QString lastSendLogin() const { return m_lastSendLogin; }

    // Opens the calculation script window over cache files, with the list as
    // its parent. The script window belongs to a layer above the lists, so
    // the program installs it at start (CalcScriptWindow::openFromLists);
    // without one, Ctrl+C does nothing.
    using ScriptWindowOpener = std::function<void(const QStringList &files, QWidget *parent)>;
    static void setScriptWindowOpener(ScriptWindowOpener opener);

signals:
    // The user closed the label list dialog: the other pages reload theirs.
    void labelListChanged();

public slots:
    void currentExpRowChanged(const QModelIndex &current, const QModelIndex &previous);
    void updateList();
    void onactionSetExpFilterTriggered();
    void onexpSaveChangesButtonClicked();
    void on_actionFilterByDate_triggered();
    void applyDateFilter(int Y, int M, int D);
    void onHideDateFilter();
    void showContextMenu(const QPoint &pos);
    void on_actionCut_triggered();
    void on_actionPaste_triggered();
    void endExpLabelLoading(bool isError, QString errorString, JSONRequest::JSONRequestType rtype);
    void labelsExpFilterMenuAboutToShow();
    void labelsMenuAboutToShow();
    void actionSetExpLabelFilterTriggered();
    void actionSetExpLabelTriggered();
    void actionEditExpLabelsTriggered();
    void actionCalcScript_triggered();
    void on_actionSend_triggered();
    void on_actionDelete_triggered();

private:
    QAction *addTypeFilterAction(QMenu *menu, QActionGroup *group, const QString &name, int type,
                                 const QIcon &icon);
    // The current row's experiment, null without a current row.
    QSharedPointer<ExpItem> currentExperiment() const;
    // Keeps a note typed and not saved with the scan it was typed under, so
    // that another selection, another card or a reloaded list loses none.
    void keepNoteDraft();
    static ScriptWindowOpener &scriptWindowOpener();

    Ui::ExpListContainer *ui = nullptr;
    ExpModel *m_model = nullptr;
    JSONTableView *m_table = nullptr;
    JSONTableWidget *m_tableWidget = nullptr;
    LabelJSONModel *m_labelModel = nullptr;
    DatefilterPopup *m_datePopup = nullptr;
    QToolButton *m_saveNoteButton = nullptr;
    SmallTextEditorWidget *m_noteEditor = nullptr;
    QToolBar *m_toolBar = nullptr;
    QToolButton *m_compareButton = nullptr;
    QLabel *m_noteTitle = nullptr;
    // The scan whose note the editor shows (-1: none), and the notes typed
    // under scans and not saved, by scan id.
    int m_noteExpId = -1;
    QHash<int, QString> m_noteDrafts;
    QString m_lastSendLogin;
    QWidget *m_searchBar = nullptr;
    QLineEdit *m_searchEdit = nullptr;
    QWidget *m_notePanel = nullptr;
    QToolButton *m_dateButton = nullptr;
    QMenu *m_contextMenu = nullptr;
    QMenu *m_typeFilterMenu = nullptr;
    QMenu *m_labelFilterMenu = nullptr;
    QMenu *m_labelMenu = nullptr;
};
