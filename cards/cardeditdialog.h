#pragma once

#include "cloud/items/jsonrequest.h"

#include <QDate>
#include <QDialog>

class DateComboWidget;
class JSONModel;
class OverlayWidget;
class QAbstractButton;
namespace Ui {
class cardEditDialog;
}

// Adds a client card or edits one through the card model; closes when the
// model reports that its own request went through.
class cardEditDialog : public QDialog
{
    Q_OBJECT

public:
    // id -1 adds a card.
    cardEditDialog(JSONModel *model, int id, QWidget *parent = nullptr);
    ~cardEditDialog() override;

    DateComboWidget *birthdayEdit() const { return m_birthdayEdit; }
    OverlayWidget *overlay() const { return m_overlay; }

public slots:
    void on_buttonBox_clicked(QAbstractButton *button);
    void beginCardsLoading();
    void endCardsLoading(bool isError, QString errorString, JSONRequest::JSONRequestType rtype);

private:
    Ui::cardEditDialog *ui = nullptr;
    DateComboWidget *m_birthdayEdit = nullptr;
    JSONModel *m_model = nullptr;
    int m_cardId = -1;
    OverlayWidget *m_overlay = nullptr;
    // The birthday as the entry showed it when the card was loaded; an entry
    // left so keeps the stored birthday (which the entry may not hold, such
    // as a year outside its list).
    QDate m_shownBirthday;
    QDate m_storedBirthday;
    // Requests of the model that end before the dialog's own one; -1 while
    // the dialog waits for none.
    int m_requestsAhead = -1;
    JSONRequest::JSONRequestType m_sentType = JSONRequest::List;
};
