/*
 * Builds the card page and turns its buttons, menus and search box into calls on two models, one
 * for the cards and one for their labels. Requests go out through a model and come back through
 * its endLoading: a label reply rebuilds both label menus, and a finished jump drops the filters.
 * Menu entries carry a label id or a special number as data, which the slots read back from the
 * entry that sent the signal. The enabled states follow the edit right and the row count and are
 * refreshed each time the table widget reports a new list.
 */
#include "cards/cardlistwidget.h"
#include "ui_cardlistwidget.h"

#include "app/appenginewidgets.h"
#include "app/drawhelpers.h"
#include "app/windowhelpers.h"
#include "cards/alphabetwidget.h"
#include "cards/cardeditdialog.h"
#include "cards/cardlabelsdialog.h"
#include "cards/cardlistjsontable.h"
#include "cards/jsontablewidget.h"
#include "cards/labelmenus.h"
#include "cloud/items/carditem.h"
#include "cloud/items/cardsjsonmodel.h"
#include "cloud/items/labeljsonmodel.h"
#include "cloud/userdata.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QToolBar>
#include <QToolButton>

namespace {

// Asked again at each use and not stored, so a changed permission counts from the next refresh or
// paste.
bool cardEditRight()
{
    return UserData::instance()->checkPermission(QStringLiteral("database"),
                                                 QStringLiteral("can_edit"));
}

QIcon cardLabelDot(const QColor &color)
{
    return QIcon(colorDotPixmap(color, 16, true));
}

} // namespace

CardListWidget::CardListWidget(bool editable, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CardListWidget)
    , m_editable(editable)
{
    ui->setupUi(this);

    // Both models are children of the page, so Qt deletes them with it. They come first because
    // the table and the table widget below take the card model in their constructors.
    labelsModel = new LabelJSONModel(this);
    connect(labelsModel, &JSONModel::endLoading, this, &CardListWidget::endCardLabelLoading);
    cardsModel = new CardsJSONModel(this);
    connect(cardsModel, &JSONModel::endLoading, this, &CardListWidget::endCardsLoading);

    m_toolBar = new QToolBar(this);
    m_toolBar->setAutoFillBackground(false);
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(AppEngineWidgets::instance()->toolbarIconSize());
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Index 0 puts the bar ahead of whatever the form already placed in this layout.
    ui->cardsLayout->insertWidget(0, m_toolBar);
    const QString right = QStringLiteral("right_border");
    addToolbarAction(m_toolBar, ui->actionAddCard, right, Qt::ToolButtonIconOnly);
    addToolbarAction(m_toolBar, ui->actionEditCard, right, Qt::ToolButtonIconOnly);
    addToolbarAction(m_toolBar, ui->actionDeleteCard, right, Qt::ToolButtonIconOnly);
    if (QToolButton *button
        = addToolbarAction(m_toolBar, ui->actionCardLabel, right, Qt::ToolButtonIconOnly))
        setInstantMenuPopup(button);
    addToolbarSpacer(m_toolBar, nullptr, 0);
    if (QToolButton *button = addToolbarAction(
                m_toolBar, ui->actionFilter, QStringLiteral("left_border"), Qt::ToolButtonIconOnly))
        setInstantMenuPopup(button);
    updateToolbarBorders(m_toolBar, false);

    // The bar is hidden on a read-only page further down, so only the editable page gives the
    // search box the class that goes with a bar above it.
    if (m_editable)
        ui->QFilterEdit->setProperty("class", QStringLiteral("searchedit notop_border"));

    m_contextMenu = new QMenu(this);
    m_contextMenu->addAction(ui->actionEditCard);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(ui->actionPaste);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(ui->actionDeleteCard);

    // customContextMenuRequested is emitted only under the CustomContextMenu policy, so both lines
    // are needed for showContextMenu to run.
    if (m_editable) {
        setContextMenuPolicy(Qt::CustomContextMenu);
        connect(this, &QWidget::customContextMenuRequested, this, &CardListWidget::showContextMenu);
    } else {
        // The bar is hidden and not left out: its buttons and actions exist in both modes, so
        // updateCardsNav needs no test of the mode.
        m_toolBar->hide();
    }

    // Created empty. endCardLabelLoading fills it, and each opening passes it to LabelMenus so
    // that its marks match the filter in force.
    m_filterMenu = new QMenu(this);
    connect(m_filterMenu, &QMenu::aboutToShow, this,
            &CardListWidget::labelsCardFilterMenuAboutToShow);
    ui->actionFilter->setMenu(m_filterMenu);
    m_labelMenu = new QMenu(this);
    connect(m_labelMenu, &QMenu::aboutToShow, this, &CardListWidget::labelsMenuAboutToShow);
    ui->actionCardLabel->setMenu(m_labelMenu);

    cardsTable = new CardListJSONTable(cardsModel, UserData::instance()->login(), this);
    cardsTable->setShowGrid(false);
    cardsTable->setMultiSelection(true);
    cardsTable->setProperty("class", QStringLiteral("notop_border"));

    // onUpdateList is what keeps the letter bar and the action states in step with the rows.
    m_cardsTableWidget = new JSONTableWidget(cardsModel, cardsTable, this);
    connect(m_cardsTableWidget, &JSONTableWidget::onUpdateList, this,
            &CardListWidget::updateCardsNav);

    m_alphabet = new AlphabetWidget(this);
    // The width follows the font: an average character of 7 pixels gives a bar of 17.
    m_alphabet->setFixedWidth(m_alphabet->fontMetrics().averageCharWidth() + 10);
    connect(m_alphabet, &AlphabetWidget::letterClicked, this, &CardListWidget::letterClicked);

    ui->cardsHBoxLayout->addWidget(m_cardsTableWidget);
    ui->cardsHBoxLayout->addWidget(m_alphabet);

    // Called once by hand, because no list has been reported yet and the actions would otherwise
    // keep the states of the form. It uses m_alphabet and cardsModel, so it has to stay after both
    // are created.
    updateCardsNav();
}

CardListWidget::~CardListWidget()
{
    // The form object is not a QObject and has no parent to free it; the widgets it set up are
    // children of the page and go with it.
    delete ui;
}

void CardListWidget::selectCardById(int id)
{
    // The table takes one find string for two kinds of jump, told apart by the ending: card 42 is
    // sent as ###42+++.
    cardsTable->setFindValue(QStringLiteral("###%1+++").arg(id));
}

// Adding and filtering need the edit right alone; editing, deleting and labelling also need a row.
// With the right and an empty list two actions are on, with one row all five.
void CardListWidget::updateCardsNav()
{
    m_alphabet->setAlphabet(cardsModel->alphabet());
    const int rows = cardsModel->rowCount();
    const bool canEdit = cardEditRight();
    ui->actionAddCard->setEnabled(canEdit);
    ui->actionFilter->setEnabled(canEdit);
    const bool withCard = canEdit && rows >= 1;
    ui->actionEditCard->setEnabled(withCard);
    ui->actionDeleteCard->setEnabled(withCard);
    ui->actionCardLabel->setEnabled(withCard);
    // Sent last, so that a listener finds the actions already matching the list.
    emit onUpdateCardList();
}

// Acts on the reply to a find and ignores the other request types, which must leave the user's
// filters alone.
void CardListWidget::endCardsLoading(bool isError, QString errorString,
                                     JSONRequest::JSONRequestType rtype)
{
    Q_UNUSED(isError)
    Q_UNUSED(errorString)
    if (rtype != JSONRequest::Find)
        return;
    // A jump searches the whole list: the filters go, without a reload of
    // their own (the model loads the found page).
    cardsModel->setFilter(QString(), false);
    cardsModel->removeLabelFilters(false);
    // Clearing a box that holds text emits textChanged, which calls setFilter once more. The
    // filter was emptied above, so that call brings the value the model already has.
    ui->QFilterEdit->clear();
    cardsTable->setFocus(Qt::OtherFocusReason);
}

// Rebuilds both label menus from the label model. An error, or a request type that reloadsMenus
// turns down, leaves the old entries in place.
void CardListWidget::endCardLabelLoading(bool isError, QString errorString,
                                         JSONRequest::JSONRequestType rtype)
{
    Q_UNUSED(errorString)
    if (isError || !LabelMenus::reloadsMenus(rtype))
        return;

    // The entries share slots that take no argument, so the data set here is the one thing that
    // tells them apart. The menu creates the action and owns it, and its next clear() deletes the
    // action together with the connection.
    auto addEntry = [](QMenu *menu, const QIcon &icon, const QString &text, int data,
                       QObject *receiver, void (CardListWidget::*slot)()) {
        QAction *action = menu->addAction(icon, text);
        action->setData(data);
        action->setCheckable(true);
        action->setChecked(false);
        QObject::connect(action, &QAction::triggered, static_cast<CardListWidget *>(receiver),
                         slot);
        return action;
    };

    m_filterMenu->clear();
    addEntry(m_filterMenu, QIcon(), tr("All"), -1, this,
             &CardListWidget::actionSetCardLabelFilterTriggered);
    m_filterMenu->addSeparator();
    addEntry(m_filterMenu, QIcon(), tr("No label"), 0, this,
             &CardListWidget::actionSetCardLabelFilterTriggered);
    m_filterMenu->addSeparator();

    m_labelMenu->clear();
    const QVector<QSharedPointer<LabelItem>> labels = labelsModel->labelsById();
    // Each label gets an entry in both menus under the same id: one filters the list, the other
    // labels the selected cards.
    for (const QSharedPointer<LabelItem> &label : labels) {
        const QIcon dot = cardLabelDot(label->color());
        addEntry(m_filterMenu, dot, label->name(), label->id(), this,
                 &CardListWidget::actionSetCardLabelFilterTriggered);
        addEntry(m_labelMenu, dot, label->name(), label->id(), this,
                 &CardListWidget::actionSetCardLabelTriggered);
    }
    // The card model gets the same list the menus were built from, so an id chosen in a menu is
    // one the model has been given.
    cardsModel->setLabelsById(labels);

    m_labelMenu->addSeparator();
    addEntry(m_labelMenu, QIcon(), tr("Empty label"), 0, this,
             &CardListWidget::actionSetCardLabelTriggered);
    m_labelMenu->addSeparator();
    QAction *edit = m_labelMenu->addAction(tr("Edit labels..."));
    // This entry opens a dialog and names no label: it has its own slot, is not checkable, and its
    // data differs from the -1 and 0 used above.
    edit->setData(-100);
    connect(edit, &QAction::triggered, this, &CardListWidget::actionEditCardLabelsTriggered);
}

void CardListWidget::letterClicked(QChar letter)
{
    // The letter B is sent as ###B***. The ending differs from that of a card id, so the character
    // 4 is not taken for card 4.
    cardsTable->setFindValue(QStringLiteral("###%1***").arg(letter));
}

void CardListWidget::actionSetCardLabelFilterTriggered()
{
    // sender() is null when the slot is called directly and not by a signal; nothing happens then.
    if (auto *action = qobject_cast<QAction *>(sender()))
        LabelMenus::applyFilterChoice(m_filterMenu, action, cardsModel);
}

void CardListWidget::labelsCardFilterMenuAboutToShow()
{
    LabelMenus::checkFilterEntries(m_filterMenu, cardsModel);
}

void CardListWidget::labelsMenuAboutToShow()
{
    // Done at each opening, because the selection changes without a rebuild of the menu.
    LabelMenus::checkLabelsOfSelection(m_labelMenu, cardsModel, cardsTable);
}

void CardListWidget::actionSetCardLabelTriggered()
{
    if (auto *action = qobject_cast<QAction *>(sender()))
        LabelMenus::setLabelOfSelection(action, cardsModel, cardsTable);
}

void CardListWidget::actionEditCardLabelsTriggered()
{
    // The dialog works on the page's own label model, so replies to its requests also reach
    // endCardLabelLoading and the menus follow without a call here.
    auto *dialog = new cardLabelsDialog(labelsModel, this);
    dialog->exec();
    delete dialog;
}

void CardListWidget::on_QFilterEdit_textChanged(const QString &text)
{
    // Runs at each change of the text, not on Enter. The true asks for the reload that the jump in
    // endCardsLoading holds back with false.
    cardsModel->setFilter(text, true);
}

void CardListWidget::on_actionAddCard_triggered()
{
    // -1 in place of a card id means that no existing card is edited.
    auto *dialog = new cardEditDialog(cardsModel, -1, this);
    dialog->exec();
    delete dialog;
}

void CardListWidget::on_actionEditCard_triggered()
{
    // Takes the current row, so one card is edited even when several are selected.
    auto *dialog = new cardEditDialog(cardsModel, cardsTable->currentId(), this);
    dialog->exec();
    delete dialog;
}

void CardListWidget::on_actionDeleteCard_triggered()
{
    // Only the current card is deleted, whatever else is selected; -1 means that no row is
    // current.
    const int id = cardsTable->currentId();
    if (id == -1)
        return;
    // A failed cast gives a null card. The question then shows an empty name, and the deletion
    // still goes by the id.
    const QSharedPointer<CardItem> card = cardsModel->getItem(id).objectCast<CardItem>();
    const QString name = card ? card->name() : QString();
    // The name is the user's text: shown as text inside the rich question.
    if (askQuestion(this, tr("Question"), tr("Delete user <b>%1</b> ?").arg(name.toHtmlEscaped())))
        cardsModel->remove(id);
}

bool CardListWidget::clipboardHoldsItems() const
{
    // The first type the model lists is the one that counts. A null clipboard content or a model
    // without types gives false.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    const QStringList types = cardsModel->mimeTypes();
    return data && !types.isEmpty() && data->hasFormat(types.first());
}

void CardListWidget::showContextMenu(const QPoint &pos)
{
    // Pasting moves experiments on the server: it needs the edit right as
    // much as cutting them does.
    ui->actionPaste->setEnabled(cardEditRight() && clipboardHoldsItems()
                                && cardsTable->currentRow() != -1);
    // The signal gives the position in the page's coordinates, while exec expects screen
    // coordinates.
    m_contextMenu->exec(mapToGlobal(pos));
}

void CardListWidget::on_actionPaste_triggered()
{
    // Tested again, since the enabled state of the action dates from the last opening of the
    // context menu.
    if (!cardEditRight())
        return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *data = clipboard->mimeData(QClipboard::Clipboard);
    const QModelIndex index = cardsTable->currentIndex();
    if (data && index.isValid()) {
        // The current card is the target: its index goes in as the parent of the drop. The
        // clipboard owns the data, so clearing has to come after this call; it also makes one cut
        // good for one paste.
        cardsModel->dropMimeData(data, Qt::MoveAction, index.row(), index.column(), index);
        clipboard->clear(QClipboard::Clipboard);
    }
}
