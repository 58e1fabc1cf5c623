/*
 * Fills a form from a card and sends it back through the shared card model as an append or an
 * edit. The model's loading signals drive the overlay, whoever caused the request. To recognise
 * its own answer, the dialog notes how many requests are queued before it sends, counts the
 * endings down and closes on its own successful one.
 */
#include "cards/cardeditdialog.h"

#include "app/windowhelpers.h"
#include "cards/datecombowidget.h"
#include "cloud/items/carditem.h"
#include "cloud/items/jsonmodel.h"
#include "cloud/userdata.h"
#include "ui_cardeditdialog.h"
#include "widgets/overlaywidget.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

bool hidesPersonFields()
{
    return UserData::instance()->checkPermission(QStringLiteral("scan"),
                                                 QStringLiteral("one_finger_not_finger"));
}

} // namespace

cardEditDialog::cardEditDialog(JSONModel *model, int id, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::cardEditDialog)
    , m_model(model)
    , m_cardId(id)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_birthdayEdit = new DateComboWidget(0, this);
    m_birthdayEdit->setBirthdayYears();
    m_birthdayEdit->setObjectName(QStringLiteral("BirthdayEdit"));
    m_birthdayEdit->setExpanding();
    ui->formLayout->setWidget(2, QFormLayout::FieldRole, m_birthdayEdit);

    const bool compact = hidesPersonFields();
    if (compact) {
        setWindowTitle(tr("Add"));
        // Taking row 1 moves the next row up into its place, so the second call takes the former
        // row 2. The widgets are not deleted by this and have to be hidden; their values are still
        // read on saving.
        ui->formLayout->takeRow(1);
        ui->formLayout->takeRow(1);
        ui->SexLabel->hide();
        ui->SelectSexWidget->hide();
        ui->BirthdayLabel->hide();
        m_birthdayEdit->hide();
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    centerWindow(this);

    if (m_cardId != -1) {
        setWindowTitle(compact ? tr("Edit") : tr("Edit Person"));
        QSharedPointer<CardItem> card = m_model->getItem(m_cardId).dynamicCast<CardItem>();
        // A card that the model does not hold opens as an empty one.
        if (!card)
            card = QSharedPointer<CardItem>::create();
        ui->NameEdit->setText(card->name());
        if (card->sex() == 0)
            ui->MaleRadioButton->setChecked(true);
        else
            ui->FemaleRadioButton->setChecked(true);
        m_birthdayEdit->setDate(card->birthday());
        ui->CommentsEdit->setPlainText(card->comments());
        m_storedBirthday = card->birthday();
        // Read back from the widget, since it may show another date than it was given;
        // on_buttonBox_clicked compares with this one.
        m_shownBirthday = m_birthdayEdit->date();
    }

    // Created last, so that it lies above the other widgets.
    m_overlay = new OverlayWidget(this);
    m_overlay->setIcon(QIcon(QStringLiteral(":/images/icons/cloud-upload.svg")));
    m_overlay->hide();

    connect(m_model, &JSONModel::beginLoading, this, &cardEditDialog::beginCardsLoading);
    connect(m_model, &JSONModel::endLoading, this, &cardEditDialog::endCardsLoading);
}

cardEditDialog::~cardEditDialog()
{
    delete ui;
}

void cardEditDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    if (ui->buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole)
        return;
    if (ui->NameEdit->text().trimmed().isEmpty()) {
        QMessageBox::information(this, windowTitle(), tr("Please enter name"), QMessageBox::Ok);
        ui->NameEdit->setFocus();
        return;
    }
    auto card = QSharedPointer<CardItem>::create();
    card->setName(ui->NameEdit->text().trimmed());
    card->setSex(ui->MaleRadioButton->isChecked() ? 0 : 1);
    card->setBirthday(m_birthdayEdit->date());
    card->setComments(ui->CommentsEdit->toPlainText().trimmed());

    // Taken before the request is made, or the dialog's own request could be counted as well.
    const int ahead = m_model->queuedRequestCount();
    if (m_cardId == -1) {
        card->setLabel(0);
        // Set before the call, so that an ending signalled within it would already be matched.
        m_requestsAhead = ahead;
        m_sentType = JSONRequest::Append;
        m_model->appendItemRequest(card);
        return;
    }
    QSharedPointer<BaseItem> stored = m_model->getItem(m_cardId);
    if (!stored)
        stored = QSharedPointer<CardItem>::create();
    card->setId(m_cardId);
    // The form has no entry for the label, so the stored one is carried over.
    card->setLabel(stored->property("label").toInt());
    // An untouched birthday entry keeps the stored birthday as it is.
    if (m_birthdayEdit->date() == m_shownBirthday)
        card->setBirthday(m_storedBirthday);
    m_requestsAhead = ahead;
    m_sentType = JSONRequest::SetSomeFields;
    // False is taken to mean that there is no request to wait for, so the wait is cancelled and
    // the dialog closes at once.
    if (!m_model->editFieldsRequest(stored, card)) {
        m_requestsAhead = -1;
        accept();
    }
}

void cardEditDialog::beginCardsLoading()
{
    m_overlay->setText(QString());
    m_overlay->show();
}

void cardEditDialog::endCardsLoading(bool isError, QString errorString,
                                     JSONRequest::JSONRequestType rtype)
{
    bool own = false;
    // With 2 requests ahead, two endings count down to 0 and the third is taken as the dialog's
    // own, provided its type matches. The count then returns to -1, so later endings cannot close
    // the dialog.
    if (m_requestsAhead > 0)
        --m_requestsAhead;
    else if (m_requestsAhead == 0) {
        own = rtype == m_sentType;
        m_requestsAhead = -1;
    }
    // The text stays up until the next loading begins or succeeds. After a failure of its own
    // request the dialog stays open and no longer waits.
    if (isError) {
        m_overlay->setText(errorString);
        m_overlay->show();
        return;
    }
    m_overlay->hide();
    if (own)
        accept();
}
