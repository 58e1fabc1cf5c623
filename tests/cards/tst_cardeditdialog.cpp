#include "tests/cloud/listmodelfixture.h"

#include "app/thememanager.h"
#include "cards/cardeditdialog.h"
#include "cards/datecombowidget.h"
#include "cloud/items/cardsjsonmodel.h"
#include "cloud/userdata.h"
#include "widgets/multicolumnpopup.h"
#include "widgets/multicolumnpopupbutton.h"
#include "widgets/overlaywidget.h"

#include <QDialogButtonBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace ListModelFixture;

namespace {

// The flag lives in the UserData singleton and so outlasts the test that sets it. The tests set it
// before they build a dialog.
void setPersonFieldsHidden(bool hidden)
{
    UserData::instance()->loadFunctions(QJsonObject{
            {"functions",
             QJsonObject{{"scan", QJsonObject{{"one_finger_not_finger", hidden ? 1 : 0}}}}}});
}

// A list page holding only card 7. The birthday is the one thing that varies, so tests can pick a
// date inside or outside the years the dialog offers.
CloudStandIn::Answer editCards(const QString &birthday)
{
    const QJsonArray cards{QJsonObject{{"id", 7},
                                       {"name", "Anna Berg"},
                                       {"sex", 1},
                                       {"birthday", birthday},
                                       {"comments", "note"},
                                       {"label", 3}}};
    return CloudStandIn::Answer(
            QJsonObject{{"errorcode", 0}, {"total", 1}, {"cardslist", cards}, {"alphabet", "A"}});
}

// The click runs the dialog's handler before it returns. If that handler opens a modal message
// box, this call comes back only after the box is closed, so closeNextBox() has to be started
// first.
void clickOk(QDialog &dialog)
{
    dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Ok)
            ->click();
}

// Closes the next message box that opens and returns its text through text.
void closeNextBox(QString *text)
{
    // The timer has no parent and frees itself once it has found a box. It fires inside the box's
    // own event loop while the caller is still held in clickOk(), so text has to stay valid until
    // then.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, text]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // No box is open yet, so the next tick looks again 10 ms later.
        if (!box)
            return;
        timer->stop();
        // The timer is still emitting the signal that runs this code, so it may be freed only
        // later, from the event loop.
        timer->deleteLater();
        *text = box->text();
        box->close();
    });
    timer->start();
}

// Waits until the dialog is closed or the model is idle.
bool settle(CardsJSONModel &model)
{
    // Only the model is waited for; tests read the dialog's own state afterwards.
    return waitIdle(model);
}

void saveCardShot(const QImage &shot, const QString &name)
{
    // Pictures are written only when the variable names a folder, which has to exist because
    // QImage::save() creates none.
    const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (!dir.isEmpty())
        shot.save(QStringLiteral("%1/%2.png").arg(dir, name));
}

} // namespace

// Qt Test runs initTestCase() once, then init() and cleanup() around each test function. Since
// Q_OBJECT stands in a .cpp file, the .moc include at the end is needed for the class to link.
class TestCardEditDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initProcess(); }
    void init();
    void cleanup();

    void newCardIsSentTrimmed();
    void unchangedEditClosesWithoutRequest();
    void changedEditSendsOnlyChangedFields();
    void birthdayOutsideTheYearsIsKept();
    void hiddenPersonFields();
    void errorThenSuccess();
    void othersRequestsDoNotClose();
    void rendersInBothThemes();

private:
    // Valid only between init() and cleanup(), which create and delete it for each test.
    CloudStandIn *m_service = nullptr;
};

void TestCardEditDialog::init()
{
    m_service = startService(this);
    QVERIFY(m_service);
    // A failed check leaves its test function at once and skips any reset at its end, so the flag
    // is set back here before each test.
    setPersonFieldsHidden(false);
    m_service->addMethod(QStringLiteral("cards_getCards"), editCards("1980-02-03"));
    // Code 0 stands for success here. A test that needs another reply registers the same method
    // name again.
    m_service->addMethod(QStringLiteral("cards_addCard"), CloudStandIn::Answer(0));
    m_service->addMethod(QStringLiteral("cards_editCard"), CloudStandIn::Answer(0));
    m_service->addMethod(QStringLiteral("cards_findCard"),
                         CloudStandIn::Answer(QJsonObject{{"errorcode", 0}, {"pagenum", 0}}));
}

void TestCardEditDialog::cleanup()
{
    delete m_service;
    m_service = nullptr;
    // The singleton would otherwise carry its state from one test into the next.
    ContentSourceManager::destroyInstance();
}

void TestCardEditDialog::newCardIsSentTrimmed()
{
    CardsJSONModel model;
    model.setNumLines(10);
    QVERIFY(settle(model));
    m_service->clearRecords();
    // An id of -1 opens the dialog for a new card; the other tests pass 7 to edit the loaded one.
    cardEditDialog dialog(&model, -1);
    QCOMPARE(dialog.windowTitle(), cardEditDialog::tr("Add Person"));
    dialog.show();
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("NameEdit"));
    // Blanks alone count as no name: the user gets a message and no request goes out.
    name->setText(QStringLiteral("   "));
    QString shown;
    closeNextBox(&shown);
    clickOk(dialog);
    // Can be read right after the click, because clickOk() returned only once the box had been
    // closed.
    QCOMPARE(shown, cardEditDialog::tr("Please enter name"));
    QVERIFY(m_service->calls().isEmpty());

    name->setText(QStringLiteral("  Dora Sand "));
    dialog.findChild<QRadioButton *>(QStringLiteral("FemaleRadioButton"))->setChecked(true);
    dialog.birthdayEdit()->setDate(QDate(1990, 5, 6));
    dialog.findChild<QPlainTextEdit *>(QStringLiteral("CommentsEdit"))
            ->setPlainText(QStringLiteral(" hello \n"));
    clickOk(dialog);
    // The click only sends the request. The dialog closes on the reply, so input isn't lost if the
    // service refuses it.
    QVERIFY(dialog.isVisible()); // until the reply
    QVERIFY(settle(model));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QList<CloudStandIn::RpcCall> adds = callsOf(*m_service, QStringLiteral("cards_addCard"));
    // Exactly one, so the earlier click with a blank name left nothing queued.
    QCOMPARE(adds.size(), 1);
    const QJsonObject record = adds.at(0).params.value("fieldsarray").toObject();
    QCOMPARE(record.value("name").toString(), QStringLiteral("Dora Sand"));
    QCOMPARE(record.value("sex").toInt(), 1);
    QCOMPARE(record.value("birthday").toString(), QStringLiteral("1990-05-06"));
    QCOMPARE(record.value("comments").toString(), QStringLiteral("hello"));
    // The dialog was given no label, and a new card carries 0.
    QCOMPARE(record.value("label").toInt(), 0);
}

void TestCardEditDialog::unchangedEditClosesWithoutRequest()
{
    CardsJSONModel model;
    model.setNumLines(10);
    QVERIFY(settle(model));
    m_service->clearRecords();
    cardEditDialog dialog(&model, 7);
    QCOMPARE(dialog.windowTitle(), cardEditDialog::tr("Edit Person"));
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("NameEdit"))->text(),
             QStringLiteral("Anna Berg"));
    QVERIFY(dialog.findChild<QRadioButton *>(QStringLiteral("FemaleRadioButton"))->isChecked());
    QCOMPARE(dialog.birthdayEdit()->date(), QDate(1980, 2, 3));
    dialog.show();
    clickOk(dialog);
    // Checked before settle(): with nothing to send there is no reply to wait for, so the dialog
    // closes within the click.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Gives a request that was wrongly queued time to reach the service before the list of calls
    // is checked.
    QVERIFY(settle(model));
    QVERIFY(m_service->calls().isEmpty());
}

void TestCardEditDialog::changedEditSendsOnlyChangedFields()
{
    CardsJSONModel model;
    model.setNumLines(10);
    QVERIFY(settle(model));
    m_service->clearRecords();
    cardEditDialog dialog(&model, 7);
    dialog.show();
    dialog.findChild<QLineEdit *>(QStringLiteral("NameEdit"))->setText(QStringLiteral("Anna Lind"));
    // An incomplete birthday is sent as no date.
    dialog.birthdayEdit()->dayButton()->setCurrentIndex(-1);
    clickOk(dialog);
    QVERIFY(settle(model));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QList<CloudStandIn::RpcCall> edits
            = callsOf(*m_service, QStringLiteral("cards_editCard"));
    QCOMPARE(edits.size(), 1);
    const QJsonObject fields = edits.at(0).params.value("fieldsarray").toObject();
    QCOMPARE(fields.value("id").toInt(), 7);
    QCOMPARE(fields.value("name").toString(), QStringLiteral("Anna Lind"));
    // A missing key also reads as an empty string, so presence is checked first. This tells a
    // cleared birthday from one that was left out.
    QVERIFY(fields.contains("birthday"));
    QCOMPARE(fields.value("birthday").toString(), QString());
    // Sex, label and comments weren't touched, so they are left out of the request; the id goes
    // along to name the card.
    QVERIFY(!fields.contains("sex"));
    QVERIFY(!fields.contains("label"));
    QVERIFY(!fields.contains("comments"));
}

void TestCardEditDialog::birthdayOutsideTheYearsIsKept()
{
    // 1911 is not among the offered years: the entry cannot show it, and
    // changing only the name must not wipe it.
    m_service->addMethod(QStringLiteral("cards_getCards"), editCards("1911-04-05"));
    CardsJSONModel model;
    model.setNumLines(10);
    QVERIFY(settle(model));
    m_service->clearRecords();
    cardEditDialog dialog(&model, 7);
    // The stored date can't be shown, so the entry looks the same as an empty one. The dialog has
    // to tell "not shown" from "cleared by the user".
    QVERIFY(!dialog.birthdayEdit()->date().isValid());
    dialog.show();
    dialog.findChild<QLineEdit *>(QStringLiteral("NameEdit"))->setText(QStringLiteral("Anna Old"));
    clickOk(dialog);
    QVERIFY(settle(model));
    const QList<CloudStandIn::RpcCall> edits
            = callsOf(*m_service, QStringLiteral("cards_editCard"));
    QCOMPARE(edits.size(), 1);
    const QJsonObject fields = edits.at(0).params.value("fieldsarray").toObject();
    // Leaving the key out keeps 1911-04-05 on the service; an empty value would mean no date.
    QVERIFY(!fields.contains("birthday"));
    QCOMPARE(fields.value("name").toString(), QStringLiteral("Anna Old"));

    // A birthday the user enters is sent.
    cardEditDialog second(&model, 7);
    second.show();
    second.birthdayEdit()->setDate(QDate(1950, 1, 2));
    // Drops the first dialog's edit, so that index 0 below is the call made by the second.
    m_service->clearRecords();
    clickOk(second);
    QVERIFY(settle(model));
    // value(0) yields an empty call if none was recorded, so a missing request fails the
    // comparison instead of reading past the list.
    const QJsonObject changed = callsOf(*m_service, QStringLiteral("cards_editCard"))
                                        .value(0)
                                        .params.value("fieldsarray")
                                        .toObject();
    QCOMPARE(changed.value("birthday").toString(), QStringLiteral("1950-01-02"));

    // Nobody is born after this year: the year button offers none.
    const QStringList years = second.birthdayEdit()->yearButton()->popup()->values();
    // The first entry is taken from today's date and the last is 1922, which is why 1911 above has
    // no entry to select.
    QCOMPARE(years.first(), QString::number(QDate::currentDate().year()));
    QCOMPARE(years.last(), QStringLiteral("1922"));
}

void TestCardEditDialog::hiddenPersonFields()
{
    setPersonFieldsHidden(true);
    CardsJSONModel model;
    model.setNumLines(10);
    QVERIFY(settle(model));
    m_service->clearRecords();
    {
        // The inner block destroys this dialog before the edit dialog is opened on the same model.
        cardEditDialog dialog(&model, -1);
        QCOMPARE(dialog.windowTitle(), cardEditDialog::tr("Add"));
        // Needed before the visibility checks, since children of a window that was never shown
        // report themselves invisible anyway.
        dialog.show();
        QVERIFY(!dialog.birthdayEdit()->isVisible());
        QVERIFY(!dialog.findChild<QWidget *>(QStringLiteral("SelectSexWidget"))->isVisible());
        dialog.findChild<QLineEdit *>(QStringLiteral("NameEdit"))->setText(QStringLiteral("Eva"));
        clickOk(dialog);
        QVERIFY(settle(model));
        const QJsonObject record = callsOf(*m_service, QStringLiteral("cards_addCard"))
                                           .value(0)
                                           .params.value("fieldsarray")
                                           .toObject();
        // With the fields hidden the user can't choose, so a new card goes out with sex 0 and no
        // birthday.
        QCOMPARE(record.value("sex").toInt(), 0);
        QCOMPARE(record.value("birthday").toString(), QString());
    }
    m_service->clearRecords();
    cardEditDialog edit(&model, 7);
    QCOMPARE(edit.windowTitle(), cardEditDialog::tr("Edit"));
    edit.show();
    edit.findChild<QPlainTextEdit *>(QStringLiteral("CommentsEdit"))->setPlainText("new note");
    clickOk(edit);
    QVERIFY(settle(model));
    const QJsonObject fields = callsOf(*m_service, QStringLiteral("cards_editCard"))
                                       .value(0)
                                       .params.value("fieldsarray")
                                       .toObject();
    QCOMPARE(fields.value("comments").toString(), QStringLiteral("new note"));
    // Card 7 has sex 1 and a birthday. Hidden fields are left out of an edit, so changing the
    // comment doesn't overwrite them with the 0 and empty date used for new cards.
    QVERIFY(!fields.contains("sex"));
    QVERIFY(!fields.contains("birthday"));
    setPersonFieldsHidden(false);
}

void TestCardEditDialog::errorThenSuccess()
{
    CardsJSONModel model;
    model.setNumLines(10);
    QVERIFY(settle(model));
    // Takes the place of the success reply from init(), so the first attempt fails with code 5.
    m_service->addMethod(QStringLiteral("cards_addCard"), CloudStandIn::Answer(5));
    cardEditDialog dialog(&model, -1);
    dialog.show();
    dialog.findChild<QLineEdit *>(QStringLiteral("NameEdit"))->setText(QStringLiteral("Finn"));
    clickOk(dialog);
    QVERIFY(settle(model));
    QVERIFY(dialog.isVisible());
    // 0 is also the result of a dialog that was never closed; together with the visibility check
    // it shows that the dialog is still open.
    QCOMPARE(dialog.result(), 0);
    QVERIFY(dialog.overlay()->isVisible());
    QCOMPARE(dialog.overlay()->text(), model.loadingErrorString());
    // Two empty strings would pass the comparison above, so the message has to have some text.
    QVERIFY(!dialog.overlay()->text().isEmpty());

    m_service->addMethod(QStringLiteral("cards_addCard"), CloudStandIn::Answer(0));
    // The same dialog is used again without typing anything, so the name has to survive the failed
    // attempt.
    clickOk(dialog);
    QVERIFY(settle(model));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestCardEditDialog::othersRequestsDoNotClose()
{
    m_service->addMethod(QStringLiteral("cards_editCard"), CloudStandIn::Answer(0));
    CardsJSONModel model;
    model.setNumLines(10);
    QVERIFY(settle(model));
    cardEditDialog dialog(&model, -1);
    dialog.show();
    // Another part of the page edits a card while the dialog is open.
    model.edit(QVariantMap{{"id", 7}, {"name", "Anna Berg"}, {"label", 4}});
    // Neither edit comes from the dialog. It listens to a model that others use too, so it must
    // not take their successful replies for its own.
    model.editdiff(QVariantMap{{"id", 7}, {"label", 4}}, QVariantMap{{"id", 7}, {"label", 5}});
    QVERIFY(settle(model));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);

    // Its own addition queued behind a list reload still closes it.
    dialog.findChild<QLineEdit *>(QStringLiteral("NameEdit"))->setText(QStringLiteral("Gina"));
    model.refreshData();
    clickOk(dialog);
    // Waits for both the reload and the addition, so the result is read after the dialog's own
    // reply.
    QVERIFY(settle(model));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestCardEditDialog::rendersInBothThemes()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    ThemeManager::instance()->setAuto(false);
    CardsJSONModel model;
    model.setNumLines(10);
    QVERIFY(settle(model));
    for (const bool dark : {false, true}) {
        ThemeManager::instance()->setDark(dark);
        // Built anew in each pass, after the theme has been switched.
        cardEditDialog dialog(&model, 7);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        saveCardShot(dialog.grab().toImage(),
                     dark ? QStringLiteral("cardedit_dark") : QStringLiteral("cardedit_light"));
        const QWidget *sex = dialog.findChild<QWidget *>(QStringLiteral("SelectSexWidget"));
        // The sex widget's position is mapped to dialog coordinates first, as pos() would be
        // relative to its direct parent. The whole widget has to lie inside the dialog, so nothing
        // is cut off.
        QVERIFY(dialog.rect().contains(QRect(sex->mapTo(&dialog, QPoint(0, 0)), sex->size())));
        QVERIFY(!dialog.birthdayEdit()->geometry().intersects(sex->geometry()));
    }
    // The theme belongs to the whole process, so it is put back to light.
    ThemeManager::instance()->setDark(false);
}

VELMORA_TEST_MAIN(TestCardEditDialog)
#include "tst_cardeditdialog.moc"
