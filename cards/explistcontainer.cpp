/*
 * Assembles an experiment list around a model, a table and a table widget that are handed in,
 * adding a tool bar, search, filters, labels and a note editor. User actions become calls on the
 * model; list updates return through updateList and label replies through endExpLabelLoading.
 * Unsaved notes are kept here by experiment id: a row change stores the typed text and brings it
 * back when the row is current again. Sending goes through a blocking call to a content source,
 * one experiment after another.
 */
#include "cards/explistcontainer.h"
#include "ui_explistcontainer.h"

#include "app/appconfig.h"
#include "app/appenginewidgets.h"
#include "app/drawhelpers.h"
#include "app/iconsource.h"
#include "app/windowhelpers.h"
#include "cards/cardlabelsdialog.h"
#include "cards/datefilterpopup.h"
#include "cards/jsontableview.h"
#include "cards/jsontablewidget.h"
#include "cards/labelmenus.h"
#include "cloud/contentsource.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/items/expitem.h"
#include "cloud/items/explistmodel.h"
#include "cloud/items/expmodel.h"
#include "cloud/items/exptypesmodel.h"
#include "cloud/items/labeljsonmodel.h"
#include "cloud/userdata.h"
#include "document/experimenttypes.h"
#include "widgets/smalltexteditorwidget.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Asked again at each use and not stored, so the action states and the test before a paste follow
// the permissions of the moment.
bool expEditRight()
{
    return UserData::instance()->checkPermission(QStringLiteral("database"),
                                                 QStringLiteral("can_edit"));
}

QIcon expLabelDot(const QColor &color)
{
    return QIcon(colorDotPixmap(color, 16, true));
}

} // namespace

// The three objects must exist already, and the table must have its model set, because the
// constructor connects to its selection model.
ExpListContainer::ExpListContainer(ExpModel *model, JSONTableView *table,
                                   JSONTableWidget *tableWidget, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ExpListContainer)
    , m_model(model)
    , m_table(table)
    , m_tableWidget(tableWidget)
{
    ui->setupUi(this);

    // Tool bar.
    m_toolBar = new QToolBar(this);
    m_toolBar->setAutoFillBackground(false);
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(AppEngineWidgets::instance()->toolbarIconSize());
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ui->expLayout->addWidget(m_toolBar);
    const QString right = QStringLiteral("right_border");
    const QString left = QStringLiteral("left_border");
    m_compareButton = addToolbarAction(m_toolBar, ui->actionCompare, right, Qt::ToolButtonIconOnly);
    // Visibility belongs to the action, so this hides it on the tool bar and in the context menu
    // alike until it is made visible again.
    ui->actionCompare->setVisible(false);
    addToolbarAction(m_toolBar, ui->actionSend, right, Qt::ToolButtonIconOnly);
    addToolbarAction(m_toolBar, ui->actionDelete, right, Qt::ToolButtonIconOnly);
    if (QToolButton *button
        = addToolbarAction(m_toolBar, ui->actionExpLabel, right, Qt::ToolButtonIconOnly))
        setInstantMenuPopup(button);
    addToolbarSpacer(m_toolBar, nullptr, 0);
    // The button is kept because the date pop-up is a widget and not a menu:
    // on_actionFilterByDate_triggered places it under this button by hand.
    m_dateButton
            = addToolbarAction(m_toolBar, ui->actionFilterByDate, left, Qt::ToolButtonIconOnly);
    if (QToolButton *button
        = addToolbarAction(m_toolBar, ui->actionFilterByType, left, Qt::ToolButtonIconOnly))
        setInstantMenuPopup(button);
    updateToolbarBorders(m_toolBar, false);

    // Search bar.
    m_searchBar = new QWidget(this);
    auto *searchLayout = new QHBoxLayout(m_searchBar);
    searchLayout->setSpacing(0);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    m_searchEdit = new QLineEdit(m_searchBar);
    m_searchEdit->setObjectName(QStringLiteral("QFilterEdit"));
    // The box takes the focus on a click only, so the Tab key passes it by.
    m_searchEdit->setFocusPolicy(Qt::ClickFocus);
    m_searchEdit->setProperty("class", QStringLiteral("searchedit notop_border"));
    m_searchEdit->setPlaceholderText(tr("Type to search..."));
    searchLayout->addWidget(m_searchEdit);
    // The box is created after setupUi, so the connection of slots by name does not find it and is
    // made by hand. With the model as context object the connection ends when the model is
    // destroyed.
    connect(m_searchEdit, &QLineEdit::textChanged, m_model,
            [this](const QString &text) { m_model->setFilter(text); });
    ui->expLayout->addWidget(m_searchBar);

    // Context menu.
    m_contextMenu = new QMenu(this);
    m_contextMenu->addAction(ui->actionCompare);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(ui->actionSend);
    m_contextMenu->addSeparator();
    // Cut and paste are offered here and not on the tool bar.
    m_contextMenu->addAction(ui->actionCut);
    m_contextMenu->addAction(ui->actionPaste);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(ui->actionDelete);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &ExpListContainer::showContextMenu);

    // Table.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ExpListContainer::currentExpRowChanged);
    connect(m_tableWidget, &JSONTableWidget::onUpdateList, this, &ExpListContainer::updateList);
    m_table->setProperty("class", QStringLiteral("notop_border"));
    ui->expLayout->addWidget(m_tableWidget);

    // Experiment labels.
    m_labelModel = new LabelJSONModel(this);
    // The card list uses the same model class for card labels; the flag switches this instance to
    // the labels of experiments.
    m_labelModel->setIsExperimentLabels(true);
    connect(m_labelModel, &JSONModel::endLoading, this, &ExpListContainer::endExpLabelLoading);

    // Note panel.
    m_notePanel = new QWidget(this);
    auto *noteLayout = new QVBoxLayout(m_notePanel);
    noteLayout->setContentsMargins(0, 0, 0, 0);
    auto *noteHeader = new QHBoxLayout;
    noteHeader->setContentsMargins(0, 0, 0, 0);
    m_noteTitle = new QLabel(tr("Add a note"), m_notePanel);
    m_noteTitle->setProperty("class", QStringLiteral("headline"));
    // In a narrow list the title wraps; the button beside it keeps its text.
    m_noteTitle->setWordWrap(true);
    // The stretch after the title pushes the save button to the right edge.
    noteHeader->addWidget(m_noteTitle);
    noteHeader->addStretch();
    m_saveNoteButton = new QToolButton(m_notePanel);
    m_saveNoteButton->setObjectName(QStringLiteral("AddNoteToExperimentButton"));
    m_saveNoteButton->setText(tr("Save"));
    m_saveNoteButton->setToolTip(tr("Save changes"));
    m_saveNoteButton->setIcon(QIcon(QStringLiteral(":/images/icons/content-save.svg")));
    m_saveNoteButton->setIconSize(AppEngineWidgets::instance()->toolbarIconSize());
    m_saveNoteButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_saveNoteButton->setProperty("class", QStringLiteral("btn_small"));
    m_saveNoteButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_saveNoteButton, &QToolButton::clicked, this,
            &ExpListContainer::onexpSaveChangesButtonClicked);
    noteHeader->addWidget(m_saveNoteButton);
    noteLayout->addLayout(noteHeader);
    m_noteEditor = new SmallTextEditorWidget(this);
    m_noteEditor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_noteEditor->setMinimumHeight(80);
    m_noteEditor->setPlaceholderText(tr("Type to enter text..."));
    noteLayout->addWidget(m_noteEditor);

    // The table above the note, over the paging bar.
    auto *splitter = new QSplitter(Qt::Vertical, this);
    // Adding the table to the splitter takes it out of the table widget. The splitter then goes in
    // at the top of that widget's layout, so the table stays above the paging bar.
    splitter->addWidget(m_table);
    splitter->addWidget(m_notePanel);
    // With 99 to 1 nearly all the height gained by a larger window goes to the table.
    splitter->setStretchFactor(0, 99);
    splitter->setStretchFactor(1, 1);
    styleSplitter(splitter);
    if (auto *tableLayout = qobject_cast<QBoxLayout *>(m_tableWidget->layout()))
        tableLayout->insertWidget(0, splitter);

    // Type filter menu with the label filter at its end.
    m_typeFilterMenu = new QMenu(this);
    // The exclusive group keeps one type checked at a time, beginning with All. The label submenu
    // is not in the group, so a label can be chosen without touching the type.
    auto *typeGroup = new QActionGroup(this);
    typeGroup->setExclusive(true);
    QAction *all = new QAction(tr("All"), this);
    all->setToolTip(tr("All"));
    // -1 is passed to setTypeFilter as the choice of all types; the other entries pass a type
    // number.
    all->setData(-1);
    all->setCheckable(true);
    all->setChecked(true);
    typeGroup->addAction(all);
    connect(all, &QAction::triggered, this, &ExpListContainer::onactionSetExpFilterTriggered);
    m_typeFilterMenu->addAction(all);
    ExpTypesModel *types = ExpTypesModel::instance();
    // The shared types model can have no rows at this point. The menu then offers four built-in
    // types, so that the filter is usable all the same.
    if (types->rowCount() > 0) {
        for (int row = 0; row < types->rowCount(); ++row) {
            const QModelIndex index = types->index(row, 0);
            // The row gives the name, the type number under UserRole + 1 and the icon under
            // UserRole + 3. The number becomes the data of the entry and later the argument of
            // setTypeFilter.
            addTypeFilterAction(m_typeFilterMenu, typeGroup, index.data(Qt::DisplayRole).toString(),
                                index.data(Qt::UserRole + 1).toInt(),
                                index.data(Qt::UserRole + 3).value<QIcon>());
        }
    } else {
        for (ExperimentTypes::Type type :
             {ExperimentTypes::FULL_SCAN, ExperimentTypes::ENVIRONMENT_SCAN,
              ExperimentTypes::STRESSTEST_SCAN, ExperimentTypes::ONEFINGER_SCAN}) {
            addTypeFilterAction(m_typeFilterMenu, typeGroup, types->getExpName(type), int(type),
                                IconSource::instance()->icon(type));
        }
    }
    ui->actionFilterByType->setMenu(m_typeFilterMenu);
    // Empty until endExpLabelLoading fills it from the first label reply.
    m_labelFilterMenu = m_typeFilterMenu->addMenu(QIcon(QStringLiteral(":/images/icons/tag.svg")),
                                                  tr("Label"));
    connect(m_labelFilterMenu, &QMenu::aboutToShow, this,
            &ExpListContainer::labelsExpFilterMenuAboutToShow);

    m_labelMenu = new QMenu(this);
    connect(m_labelMenu, &QMenu::aboutToShow, this, &ExpListContainer::labelsMenuAboutToShow);
    ui->actionExpLabel->setMenu(m_labelMenu);

    m_datePopup = new DatefilterPopup(this);
    connect(m_datePopup, &DatefilterPopup::applyFilter, this, &ExpListContainer::applyDateFilter);
    connect(m_datePopup, &DatefilterPopup::onHide, this, &ExpListContainer::onHideDateFilter);

    // No list update has arrived yet, so the action states are set once by hand.
    updateList();
    // No row is current yet: the note stays empty and locked.
    currentExpRowChanged(m_table->currentIndex(), QModelIndex());

    QAction *calcScript = new QAction(this);
    calcScript->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    // The action is in no menu and on no tool bar; adding it to the widget is what makes Ctrl+C
    // reach it.
    addAction(calcScript);
    connect(calcScript, &QAction::triggered, this, &ExpListContainer::actionCalcScript_triggered);
}

ExpListContainer::~ExpListContainer()
{
    delete ui;
}

// Makes one checkable entry of the type menu. The container owns the action, the group makes it
// exclude the other types, and the shared slot reads the type number from its data.
QAction *ExpListContainer::addTypeFilterAction(QMenu *menu, QActionGroup *group,
                                               const QString &name, int type, const QIcon &icon)
{
    QAction *action = new QAction(name, this);
    action->setToolTip(action->text());
    action->setData(type);
    action->setCheckable(true);
    action->setIcon(icon);
    group->addAction(action);
    connect(action, &QAction::triggered, this, &ExpListContainer::onactionSetExpFilterTriggered);
    menu->addAction(action);
    return action;
}

// Gives one element per selected id, in the order of selectedIds(). An item that is not an ExpItem
// leaves a null pointer in its place, so the length always matches the selection.
QVector<QSharedPointer<ExpItem>> ExpListContainer::selectedExperiments() const
{
    QVector<QSharedPointer<ExpItem>> result;
    const QVector<int> ids = m_table->selectedIds();
    for (int id : ids)
        result.append(m_model->getItem(id).dynamicCast<ExpItem>());
    return result;
}

bool ExpListContainer::isListEmpty() const
{
    return m_model->rowCount() < 1;
}

void ExpListContainer::setSearchVisible(bool visible)
{
    m_searchBar->setVisible(visible);
}

// Goes by the current row and not by the selection, and gives null when no row is current. The
// save button and setCurrentExpData rely on that null to do nothing.
QSharedPointer<ExpItem> ExpListContainer::currentExperiment() const
{
    const int row = m_table->currentRow();
    if (row == -1)
        return {};
    return m_model->getItemByRow(row).dynamicCast<ExpItem>();
}

void ExpListContainer::setCurrentExpData(const QString &expData)
{
    const QSharedPointer<ExpItem> item = currentExperiment();
    if (!item)
        return;
    // The item is changed only if the text differs, but the edit request goes out either way.
    if (item->expdata() != expData)
        item->setExpdata(expData);
    m_model->editItemRequest(item);
}

// Stores the editor's text under m_noteExpId, the experiment the text belongs to, so it has to run
// before that id changes. An untouched editor stores nothing, and a newer draft replaces the older
// one of the same experiment.
void ExpListContainer::keepNoteDraft()
{
    if (m_noteExpId != -1 && m_noteEditor->isModified())
        m_noteDrafts.insert(m_noteExpId, m_noteEditor->bodyHtml());
}

// Moves the editor from one experiment's note to another's. The note being left is stored first,
// while the editor and m_noteExpId still belong together.
void ExpListContainer::currentExpRowChanged(const QModelIndex &current, const QModelIndex &previous)
{
    Q_UNUSED(previous)
    keepNoteDraft();
    if (!current.isValid()) {
        // -1 says that the editor belongs to no experiment, so the next keepNoteDraft skips it.
        m_noteExpId = -1;
        m_noteEditor->clear();
        m_noteEditor->setEnabled(false);
        m_saveNoteButton->setEnabled(false);
        return;
    }
    const QSharedPointer<ExpItem> item
            = m_model->getItemByRow(current.row()).dynamicCast<ExpItem>();
    // Without an item the id is -1 and the note empty, as if nothing were current.
    m_noteExpId = item ? item->id() : -1;
    const QString saved = item ? item->comments() : QString();
    const auto draft = m_noteDrafts.constFind(m_noteExpId);
    // A draft wins over the saved note only while the two differ. If the note was saved as “abc”
    // and the draft also reads “abc”, the draft has served its purpose and is dropped below.
    if (draft != m_noteDrafts.constEnd() && *draft != saved) {
        // Back under its scan, the unsaved note is shown as typed and still
        // waits for its Save.
        m_noteEditor->setHtml(*draft);
        m_noteEditor->setModified(true);
    } else {
        m_noteDrafts.remove(m_noteExpId);
        m_noteEditor->setHtml(saved);
    }
    // Without the edit right the note is still shown, but it can be neither changed nor saved.
    const bool canEdit = expEditRight();
    m_noteEditor->setEnabled(canEdit);
    m_saveNoteButton->setEnabled(canEdit);
}

// Turns off sending, deleting, cutting and labelling when the list is empty or the edit right is
// missing. Paste is left out because it depends on the clipboard and is decided when the context
// menu opens.
void ExpListContainer::updateList()
{
    const bool enabled = m_model->rowCount() > 0 && expEditRight();
    ui->actionSend->setEnabled(enabled);
    ui->actionDelete->setEnabled(enabled);
    ui->actionCut->setEnabled(enabled);
    ui->actionExpLabel->setEnabled(enabled);
}

void ExpListContainer::onactionSetExpFilterTriggered()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    m_model->setTypeFilter(action->data().toInt());
    // The check mark is taken from the model and not from the click, so that choosing All can
    // clear it.
    ui->actionFilterByType->setChecked(m_model->isTypeFiltered());
}

// Writes the note into the current experiment and asks the model to send it. The item holds the
// new text before the server has answered.
void ExpListContainer::onexpSaveChangesButtonClicked()
{
    const QSharedPointer<ExpItem> item = currentExperiment();
    if (!item)
        return;
    const QString note = m_noteEditor->bodyHtml();
    if (note != item->comments())
        item->setComments(note);
    // The draft and the modified flag both go before the request, so a later row change does not
    // store the saved text as a draft again.
    m_noteDrafts.remove(item->id());
    m_noteEditor->setModified(false);
    m_model->editItemRequest(item);
}

void ExpListContainer::on_actionFilterByDate_triggered()
{
    // The lower left corner of the button in screen coordinates; without a button, the top left
    // corner of the list.
    const QPoint below = m_dateButton ? m_dateButton->mapToGlobal(QPoint(0, m_dateButton->height()))
                                      : mapToGlobal(QPoint(0, 0));
    m_datePopup->move(below);
    m_datePopup->show();
}

void ExpListContainer::applyDateFilter(int Y, int M, int D)
{
    m_model->setYMDFilter(Y, M, D);
    // The pop-up hides before it applies, so onHideDateFilter has already cleared the mark. This
    // line runs after it and sets the mark to what the model reports.
    ui->actionFilterByDate->setChecked(m_model->isYMDFiltered());
}

void ExpListContainer::onHideDateFilter()
{
    ui->actionFilterByDate->setChecked(false);
}

void ExpListContainer::showContextMenu(const QPoint &pos)
{
    const bool canEdit = expEditRight();
    // Cutting needs a current row besides the right. It is decided at each opening because the
    // current row can change without a list update.
    ui->actionCut->setEnabled(m_table->currentRow() != -1 && canEdit);
    // The cast separates the list of one card, which has a card id to paste into, from the other
    // experiment lists.
    if (auto *cardList = qobject_cast<ExpListModel *>(m_model)) {
        const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
        const QStringList types = m_model->mimeTypes();
        // Pasting moves experiments on the server: it needs the edit right
        // as much as cutting them does.
        ui->actionPaste->setEnabled(canEdit && data && !types.isEmpty()
                                    && data->hasFormat(types.first()) && cardList->cardId() > 0);
    } else {
        // Only a card's own list takes pasted experiments.
        ui->actionPaste->setEnabled(false);
    }
    m_contextMenu->exec(mapToGlobal(pos));
}

void ExpListContainer::on_actionCut_triggered()
{
    // Nothing is removed by the cut: the experiments stay in the list, and the move request is
    // made at the paste. The clipboard takes ownership of the mime data.
    const QModelIndexList indexes = m_table->selectionModel()->selectedIndexes();
    QGuiApplication::clipboard()->setMimeData(m_model->mimeData(indexes), QClipboard::Clipboard);
}

void ExpListContainer::on_actionPaste_triggered()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *data = clipboard->mimeData(QClipboard::Clipboard);
    if (!data)
        return;
    auto *cardList = qobject_cast<ExpListModel *>(m_model);
    // The slot checks the kind of list and the right itself, since the state of the action dates
    // from the last opening of the menu.
    if (!cardList || !expEditRight())
        return;
    // The ids are read while the data is valid: it belongs to the clipboard and is gone after
    // clear() below.
    const QVector<int> ids = m_model->idsFromMimeData(data);
    // Each experiment is moved by a call of its own, so three ids make three calls with the same
    // card id.
    for (int id : ids)
        m_model->moveExperiments(id, cardList->cardId());
    // One cut allows one paste; an emptied clipboard also disables the paste entry at the next
    // opening.
    clipboard->clear(QClipboard::Clipboard);
}

void ExpListContainer::on_actionDelete_triggered()
{
    // Only the current experiment is deleted, even when several are selected; -1 means that no row
    // is current.
    const int id = m_table->currentId();
    if (id == -1)
        return;
    if (askQuestion(this, tr("Question"), tr("Delete experiment?")))
        m_model->remove(id);
}

// Rebuilds the label filter menu and the label menu after a label reply. On an error, or for a
// request type that reloadsMenus turns down, the present entries stay.
void ExpListContainer::endExpLabelLoading(bool isError, QString errorString,
                                          JSONRequest::JSONRequestType rtype)
{
    Q_UNUSED(errorString)
    if (isError || !LabelMenus::reloadsMenus(rtype))
        return;

    // The entries of a menu share one slot without arguments, so the data set here is what
    // identifies the choice when the slot reads it back.
    auto addEntry = [this](QMenu *menu, QObject *owner, const QIcon &icon, const QString &text,
                           int data, void (ExpListContainer::*slot)()) {
        QAction *action = new QAction(icon, text, owner);
        action->setData(data);
        action->setCheckable(true);
        action->setChecked(false);
        connect(action, &QAction::triggered, this, slot);
        menu->addAction(action);
        return action;
    };

    m_labelFilterMenu->clear();
    // In the filter -1 stands for all experiments and 0 for those without a label; the further
    // entries carry label ids.
    addEntry(m_labelFilterMenu, m_labelFilterMenu, QIcon(), tr("All"), -1,
             &ExpListContainer::actionSetExpLabelFilterTriggered);
    m_labelFilterMenu->addSeparator();
    addEntry(m_labelFilterMenu, m_labelFilterMenu, QIcon(), tr("No label"), 0,
             &ExpListContainer::actionSetExpLabelFilterTriggered);
    m_labelFilterMenu->addSeparator();

    // QMenu::clear deletes only the actions the menu owns: the fixed entries
    // of the label menu belong to the container and go here.
    const QList<QAction *> old = m_labelMenu->actions();
    m_labelMenu->clear();
    for (QAction *action : old) {
        if (action->parent() == this)
            delete action;
    }

    const QVector<QSharedPointer<LabelItem>> labels = m_labelModel->labelsById();
    // Each label appears in both menus with the same id and dot, once to filter the list and once
    // to label the selection.
    for (const QSharedPointer<LabelItem> &label : labels) {
        const QIcon dot = expLabelDot(label->color());
        addEntry(m_labelFilterMenu, m_labelFilterMenu, dot, label->name(), label->id(),
                 &ExpListContainer::actionSetExpLabelFilterTriggered);
        addEntry(m_labelMenu, m_labelMenu, dot, label->name(), label->id(),
                 &ExpListContainer::actionSetExpLabelTriggered);
    }
    // The experiment model gets the same list as the menus, so both work with the same ids.
    m_model->setLabelsById(labels);

    m_labelMenu->addSeparator();
    // 0 has the same sense as in the filter menu, the absence of a label.
    addEntry(m_labelMenu, this, QIcon(), tr("Empty label"), 0,
             &ExpListContainer::actionSetExpLabelTriggered);
    m_labelMenu->addSeparator();
    QAction *edit = new QAction(tr("Edit labels..."), this);
    // This entry names no label and opens the dialog through its own slot, so its data is kept
    // apart from the -1 and 0 of the other entries.
    edit->setData(-100);
    connect(edit, &QAction::triggered, this, &ExpListContainer::actionEditExpLabelsTriggered);
    m_labelMenu->addAction(edit);
}

void ExpListContainer::labelsExpFilterMenuAboutToShow()
{
    // Run at each opening, because the marks have to follow the filter the model holds now and not
    // the last click in the menu.
    LabelMenus::checkFilterEntries(m_labelFilterMenu, m_model);
}

void ExpListContainer::labelsMenuAboutToShow()
{
    // The marks depend on the rows selected at this moment, so they cannot be set when the menu is
    // built.
    LabelMenus::checkLabelsOfSelection(m_labelMenu, m_model, m_table);
}

void ExpListContainer::actionSetExpLabelFilterTriggered()
{
    // The entry is found through sender(), which is null outside a signal; the call then does
    // nothing.
    if (auto *action = qobject_cast<QAction *>(sender()))
        LabelMenus::applyFilterChoice(m_labelFilterMenu, action, m_model);
}

void ExpListContainer::actionSetExpLabelTriggered()
{
    if (auto *action = qobject_cast<QAction *>(sender()))
        LabelMenus::setLabelOfSelection(action, m_model, m_table);
}

void ExpListContainer::actionEditExpLabelsTriggered()
{
    // The dialog shares the container's label model, so replies to its requests also reach
    // endExpLabelLoading and rebuild the menus.
    auto *dialog = new cardLabelsDialog(m_labelModel, this);
    dialog->exec();
    // Sent each time the dialog closes, whether or not a label was changed.
    emit labelListChanged();
    delete dialog;
}

// Collects the file name of each selected experiment and hands the list to the installed opener.
// With nothing selected, or with no opener installed, nothing happens.
void ExpListContainer::actionCalcScript_triggered()
{
    const QVector<int> ids = m_table->selectedIds();
    if (ids.isEmpty())
        return;
    QStringList files;
    for (int id : ids)
        files.append(ContentSourceManager::instance()->getExpFileName(id));
    if (scriptWindowOpener())
        scriptWindowOpener()(files, this);
}

ExpListContainer::ScriptWindowOpener &ExpListContainer::scriptWindowOpener()
{
    // One opener serves all containers. It is created at the first call and starts empty, which is
    // why it is tested before use; the reference returned lets setScriptWindowOpener replace it.
    static ScriptWindowOpener opener;
    return opener;
}

void ExpListContainer::setScriptWindowOpener(ScriptWindowOpener opener)
{
    scriptWindowOpener() = std::move(opener);
}

// Sends the selected experiments to one login. The ids are taken before the prompt opens, so a
// change of the selection meanwhile does not alter what is sent.
void ExpListContainer::on_actionSend_triggered()
{
    const QVector<int> ids = m_table->selectedIds();
    if (ids.isEmpty())
        return;
    AppConfig *config = AppConfig::instance();
    config->beginGroup(QStringLiteral("sendlogins"));
    // The logins are the keys of the group; the value stored with each is just true.
    const QStringList logins = config->childKeys();
    // Closed before the prompt runs its event loop, so that nothing else
    // writes into the group meanwhile.
    config->endGroup();
    // -1 when nothing has been sent from this container yet, or when the last login is not among
    // the stored ones.
    const int preselected = m_lastSendLogin.isEmpty() ? -1 : logins.indexOf(m_lastSendLogin);
    // The item prompt built by hand: QInputDialog::getItem makes the field
    // editable after setting its text, which shows the first login instead
    // of an empty field when none is preselected.
    QInputDialog prompt(this, Qt::MSWindowsFixedSizeDialogHint);
    prompt.setWindowTitle(windowTitle());
    prompt.setLabelText(tr("Please enter LOGIN of the %1 user whom to send experiment to.")
                                .arg(QStringLiteral("Velmora Ostrela")));
    prompt.setComboBoxItems(logins);
    prompt.setComboBoxEditable(true);
    // value() gives an empty string for an index out of range, so -1 leaves the field empty.
    prompt.setTextValue(logins.value(preselected));
    const bool ok = prompt.exec() == QDialog::Accepted;
    const QString login = prompt.textValue();
    if (!ok || login.isEmpty())
        return;

    // The first failure ends the loop. If the second of three fails, the first has been sent, the
    // third is not tried, and the login is neither remembered nor stored.
    for (int id : ids) {
        const int result = sendExperiment(id, login);
        if (result != 0) {
            QString message = tr("Error sending experiment.");
            // 10 and 20 add a reason to the message; other non-zero results show the general text
            // alone.
            if (result == 10)
                message += tr(" Invalid login.");
            else if (result == 20)
                message += tr(" Experiment already sent.");
            QMessageBox::critical(this, windowTitle(), message, QMessageBox::Ok);
            return;
        }
    }
    m_lastSendLogin = login;
    config->beginGroup(QStringLiteral("sendlogins"));
    // A login is written once, after the whole selection went through, so a mistyped one that was
    // refused does not turn up in later prompts.
    if (!config->childKeys().contains(login))
        config->setValue(login, true);
    config->endGroup();
    QMessageBox::information(this, windowTitle(), tr("Experiment has been sent."), QMessageBox::Ok);
}

// Sends one experiment and waits for the answer, which is 0 on success. The caller turns the other
// numbers into messages.
int ExpListContainer::sendExperiment(int id, const QString &login)
{
    ContentSource *source = ContentSourceManager::instance()->createSource(this);
    const QJsonObject params{{QStringLiteral("expid"), id}, {QStringLiteral("sendlogin"), login}};
    // Disabled during the call, so that no second send can be started from this list should events
    // be handled while it waits.
    setEnabled(false);
    const int result = source->callBlockingInt(QStringLiteral("exp_sendExp"), params);
    setEnabled(true);
    // Each call makes its own source. Deleting it here keeps the sources of a long selection from
    // piling up as children of the container.
    delete source;
    return result;
}
