#pragma once

#include "cloud/items/jsonrequest.h"

#include <QPoint>
#include <QWidget>

class AlphabetWidget;
class CardListJSONTable;
class CardsJSONModel;
class JSONTableWidget;
class LabelJSONModel;
class QMenu;
class QToolBar;
namespace Ui {
class CardListWidget;
}

// The client cards of the signed-in account: a tool bar, a search box, the
// paged card table and the letter bar beside it. Every change is a request
// queued on the card model or the card-label model; the page reacts to their
// endLoading. The read-only instance (the tracker's card chooser) has no tool
// bar and no context menu.
class CardListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CardListWidget(bool editable, QWidget *parent = nullptr);
    ~CardListWidget() override;

    // Jumps to the page that holds the card and selects it.
    void selectCardById(int id);

    bool isEditable() const { return m_editable; }
    Ui::CardListWidget *form() const { return ui; }
    QToolBar *toolBar() const { return m_toolBar; }
    QMenu *filterMenu() const { return m_filterMenu; }
    QMenu *labelMenu() const { return m_labelMenu; }
    QMenu *contextMenu() const { return m_contextMenu; }
    AlphabetWidget *alphabet() const { return m_alphabet; }
    JSONTableWidget *cardsTableWidget() const { return m_cardsTableWidget; }

    LabelJSONModel *labelsModel = nullptr;
    CardsJSONModel *cardsModel = nullptr;
    CardListJSONTable *cardsTable = nullptr;

signals:
    void onUpdateCardList();

public slots:
    void updateCardsNav();
    void endCardsLoading(bool isError, QString errorString, JSONRequest::JSONRequestType rtype);
    void endCardLabelLoading(bool isError, QString errorString, JSONRequest::JSONRequestType rtype);
    void letterClicked(QChar letter);
    void actionSetCardLabelFilterTriggered();
    void labelsCardFilterMenuAboutToShow();
    void labelsMenuAboutToShow();
    void actionSetCardLabelTriggered();
    void actionEditCardLabelsTriggered();
    void on_QFilterEdit_textChanged(const QString &text);
    void on_actionAddCard_triggered();
    void on_actionEditCard_triggered();
    void on_actionDeleteCard_triggered();
    void showContextMenu(const QPoint &pos);
    void on_actionPaste_triggered();

private:
    // Whether the clipboard holds experiments cut from a list.
    bool clipboardHoldsItems() const;

    Ui::CardListWidget *ui = nullptr;
    bool m_editable = false;
    QToolBar *m_toolBar = nullptr;
    JSONTableWidget *m_cardsTableWidget = nullptr;
    QMenu *m_filterMenu = nullptr;
    QMenu *m_labelMenu = nullptr;
    AlphabetWidget *m_alphabet = nullptr;
    QMenu *m_contextMenu = nullptr;
};
