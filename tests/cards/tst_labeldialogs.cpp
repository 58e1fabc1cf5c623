#include "tests/cloud/listmodelfixture.h"

#include "app/thememanager.h"
#include "cards/cardlabelsdialog.h"
#include "cards/editcardlabeldialog.h"
#include "cards/jsontableview.h"
#include "cloud/items/labeljsonmodel.h"
#include "widgets/informationlabel.h"
#include "widgets/rcolorpicker.h"

#include <QDialogButtonBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

using namespace ListModelFixture;

namespace {

CloudStandIn::Answer labelRows(const QJsonArray &labels)
{
    return CloudStandIn::Answer(
            QJsonObject{{"errorcode", 0}, {"total", labels.size()}, {"labellist", labels}});
}

// The colour travels as a signed 32-bit ARGB number. Opaque red, 0xffff0000, is above the int
// range, so callers cast it to qint32 and -65536 is sent.
QJsonObject labelRow(int id, const QString &name, qint32 color)
{
    return QJsonObject{{"id", id}, {"name", name}, {"color", color}};
}

// Runs action on the next modal dialog that opens (polled from the event loop
// that its exec() runs).
void onNextModal(const std::function<void(QWidget *)> &action, QWidget *notThis = nullptr)
{
    // Has no parent and lives on after this function returns, until a modal turns up. Whatever
    // action captures by reference must therefore outlive that modal.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action, notThis]() {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == notThis)
            return;
        // Stopped before action runs: action may open an event loop of its own, in which a running
        // timer would fire again and call it twice. deleteLater() is used because the timer is
        // still emitting its signal.
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    timer->start();
}

void pressOk(QWidget *dialog)
{
    // A failed QVERIFY leaves just this helper: the test counts as failed, but its caller runs on.
    auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(box);
    box->button(QDialogButtonBox::Ok)->click();
}

void saveLabelShot(const QImage &shot, const QString &name)
{
    const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (!dir.isEmpty())
        shot.save(QStringLiteral("%1/%2.png").arg(dir, name));
}

} // namespace

class TestLabelDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initProcess(); }
    void init();
    void cleanup();

    void blankNameIsRefusedAndKeptAsTyped();
    void addSendsTheNewLabel();
    void editSendsEvenWithoutChanges();
    void deleteAsksAndButtonsFollowTheRows();
    void failedRequestDisablesTheButtons();
    void rendersInBothThemes();

private:
    // Replaced for each test, so recorded calls and changed answers do not carry over to the next
    // one.
    CloudStandIn *m_service = nullptr;
};

void TestLabelDialogs::init()
{
    m_service = startService(this);
    QVERIFY(m_service);
    // The default list: row 0 is Red with id 1, row 1 is Blue with id 2. A test that needs another
    // list sets this method again before it refreshes.
    m_service->addMethod(QStringLiteral("labels_getLabels"),
                         labelRows({labelRow(1, "Red", qint32(0xffff0000)),
                                    labelRow(2, "Blue", qint32(0xff0000ff))}));
    m_service->addMethod(QStringLiteral("labels_addLabel"), CloudStandIn::Answer(0));
    m_service->addMethod(QStringLiteral("labels_editLabel"), CloudStandIn::Answer(0));
    m_service->addMethod(QStringLiteral("labels_deleteLabel"), CloudStandIn::Answer(0));
}

void TestLabelDialogs::cleanup()
{
    delete m_service;
    m_service = nullptr;
    ContentSourceManager::destroyInstance();
}

// Three spaces count as blank and are refused, while outer spaces around a real name are accepted
// and kept, so the blank check must not trim the stored name.
void TestLabelDialogs::blankNameIsRefusedAndKeptAsTyped()
{
    editCardLabelDialog dialog;
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("NameEdit"));
    name->setText(QStringLiteral("   "));
    dialog.show();
    QString shown;
    onNextModal([&shown](QWidget *box) {
        // Any other kind of modal leaves the text empty, so the comparison below fails; the box is
        // closed either way, or pressOk() would not return.
        shown = qobject_cast<QMessageBox *>(box) ? qobject_cast<QMessageBox *>(box)->text()
                                                 : QString();
        box->close();
    });
    pressOk(&dialog);
    QCOMPARE(shown, editCardLabelDialog::tr("Please enter name"));
    QVERIFY(dialog.isVisible());
    // 0 is also QDialog::Rejected, so it proves a refused OK only together with the dialog still
    // being visible.
    QCOMPARE(dialog.result(), 0);

    name->setText(QStringLiteral("  Green "));
    pressOk(&dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.label()->name(), QStringLiteral("  Green "));
    QCOMPARE(dialog.label()->id(), LabelItem().id());
}

void TestLabelDialogs::addSendsTheNewLabel()
{
    LabelJSONModel model;
    model.setIsExperimentLabels(true);
    cardLabelsDialog dialog(&model);
    model.refreshData();
    QVERIFY(waitIdle(model));
    m_service->clearRecords();
    QColor pickerDefault;
    onNextModal([&pickerDefault](QWidget *editor) {
        auto *edit = qobject_cast<editCardLabelDialog *>(editor);
        QVERIFY(edit);
        pickerDefault = edit->colorPicker()->color();
        edit->findChild<QLineEdit *>(QStringLiteral("NameEdit"))->setText(QStringLiteral("New"));
        pressOk(edit);
    });
    dialog.findChild<QPushButton *>(QStringLiteral("AddButton"))->click();
    // When click() returns the editor is closed, but the request may still be queued, so the calls
    // are read after the queue has run empty.
    QVERIFY(waitIdle(model));
    const QList<CloudStandIn::RpcCall> adds
            = callsOf(*m_service, QStringLiteral("labels_addLabel"));
    QCOMPARE(adds.size(), 1);
    QCOMPARE(adds.at(0).params.value("isexp").toBool(), true);
    const QJsonObject record = adds.at(0).params.value("fieldsarray").toObject();
    QCOMPARE(record.value("name").toString(), QStringLiteral("New"));
    QCOMPARE(QColor::fromRgba(QRgb(record.value("color").toInt())), pickerDefault);

    // Cancel sends nothing.
    m_service->clearRecords();
    onNextModal([](QWidget *editor) { qobject_cast<QDialog *>(editor)->reject(); });
    dialog.findChild<QPushButton *>(QStringLiteral("AddButton"))->click();
    QVERIFY(waitIdle(model));
    QVERIFY(m_service->calls().isEmpty());
}

void TestLabelDialogs::editSendsEvenWithoutChanges()
{
    LabelJSONModel model;
    cardLabelsDialog dialog(&model);
    model.refreshData();
    QVERIFY(waitIdle(model));
    // Edit works on the current row: row 1 is Blue with id 2, which the editor and the request
    // must both show.
    dialog.table()->selectWholeRow(1);
    m_service->clearRecords();
    QString shownName;
    onNextModal([&shownName](QWidget *editor) {
        shownName = editor->findChild<QLineEdit *>(QStringLiteral("NameEdit"))->text();
        pressOk(editor);
    });
    dialog.findChild<QPushButton *>(QStringLiteral("EditButton"))->click();
    QVERIFY(waitIdle(model));
    QCOMPARE(shownName, QStringLiteral("Blue"));
    const QList<CloudStandIn::RpcCall> edits
            = callsOf(*m_service, QStringLiteral("labels_editLabel"));
    QCOMPARE(edits.size(), 1);
    const QJsonObject record = edits.at(0).params.value("fieldsarray").toObject();
    QCOMPARE(record.value("id").toInt(), 2);
    QCOMPARE(record.value("name").toString(), QStringLiteral("Blue"));
    // Blue comes back as -16776961, which the cast turns into 0xff0000ff again. toInt() gives 0
    // for a number outside the int range, so the unsigned form would fail here.
    QCOMPARE(QColor::fromRgba(QRgb(record.value("color").toInt())), QColor(0, 0, 255));
}

void TestLabelDialogs::deleteAsksAndButtonsFollowTheRows()
{
    m_service->addMethod(QStringLiteral("labels_getLabels"),
                         labelRows({labelRow(1, "Red", qint32(0xffff0000))}));
    LabelJSONModel model;
    cardLabelsDialog dialog(&model);
    auto *edit = dialog.findChild<QPushButton *>(QStringLiteral("EditButton"));
    auto *remove = dialog.findChild<QPushButton *>(QStringLiteral("DeleteButton"));
    // Both are enabled before the first load, so a list not yet loaded is not treated like an
    // empty one.
    QVERIFY(edit->isEnabled() && remove->isEnabled());
    model.refreshData();
    QVERIFY(waitIdle(model));
    QVERIFY(edit->isEnabled() && remove->isEnabled());

    // No: nothing sent.
    onNextModal([](QWidget *box) {
        qobject_cast<QMessageBox *>(box)->button(QMessageBox::No)->click();
    });
    remove->click();
    QVERIFY(waitIdle(model));
    QVERIFY(callsOf(*m_service, QStringLiteral("labels_deleteLabel")).isEmpty());

    // The service forgets the label once it is deleted.
    m_service->addMethod(QStringLiteral("labels_getLabels"), labelRows({}));
    QString question;
    onNextModal([&question](QWidget *box) {
        auto *message = qobject_cast<QMessageBox *>(box);
        question = message->text();
        message->button(QMessageBox::Yes)->click();
    });
    remove->click();
    QVERIFY(waitIdle(model));
    QCOMPARE(question, cardLabelsDialog::tr("Delete label ?"));
    const QList<CloudStandIn::RpcCall> deletes
            = callsOf(*m_service, QStringLiteral("labels_deleteLabel"));
    // The records were not cleared after the No, so one call covers both clicks.
    QCOMPARE(deletes.size(), 1);
    QCOMPARE(deletes.at(0).params.value("id").toInt(), 1);
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!edit->isEnabled());
    QVERIFY(!remove->isEnabled());
    QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("AddButton"))->isEnabled());

    // Without a current row Edit and Delete do nothing.
    m_service->clearRecords();
    // The slots are called directly because click() does nothing on a disabled button. No modal is
    // armed, so a slot that opened one would block here.
    dialog.on_EditButton_clicked();
    dialog.on_DeleteButton_clicked();
    QVERIFY(m_service->calls().isEmpty());
}

void TestLabelDialogs::failedRequestDisablesTheButtons()
{
    m_service->addMethod(QStringLiteral("labels_getLabels"),
                         CloudStandIn::Answer::error(-32000, QStringLiteral("down")));
    LabelJSONModel model;
    cardLabelsDialog dialog(&model);
    model.refreshData();
    QVERIFY(waitIdle(model));
    // Add is disabled here too, unlike with an empty list, where it stays enabled.
    for (const char *name : {"AddButton", "EditButton", "DeleteButton"})
        QVERIFY(!dialog.findChild<QPushButton *>(QLatin1String(name))->isEnabled());
    // The dialog is not shown, so isVisible() would be false for the label in any case; isHidden()
    // tells whether the label itself was hidden.
    QVERIFY(!dialog.table()->loadingLabel()->isHidden());
}

void TestLabelDialogs::rendersInBothThemes()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    ThemeManager::instance()->setAuto(false);
    for (const bool dark : {false, true}) {
        ThemeManager::instance()->setDark(dark);
        const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
        LabelJSONModel model;
        cardLabelsDialog dialog(&model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        model.refreshData();
        QVERIFY(waitIdle(model));
        QCOMPARE(model.rowCount(), 2);
        saveLabelShot(dialog.grab().toImage(), QStringLiteral("labels_%1").arg(theme));
        // The colour column shows the label's colour.
        const QRect swatch = dialog.table()->visualRect(model.index(0, 1));
        // visualRect() is in viewport coordinates; grabbing the whole table would shift the cell
        // by the header.
        const QImage cells = dialog.table()->viewport()->grab().toImage();
        QCOMPARE(cells.pixelColor(swatch.center()), QColor(255, 0, 0));

        editCardLabelDialog editor;
        auto label = QSharedPointer<LabelItem>::create();
        label->setName(QStringLiteral("Blue"));
        label->setColor(QColor(0, 0, 255));
        editor.setLabel(label);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        saveLabelShot(editor.grab().toImage(), QStringLiteral("labeledit_%1").arg(theme));
        QCOMPARE(editor.label()->color(), QColor(0, 0, 255));
    }
    ThemeManager::instance()->setDark(false);
}

VELMORA_TEST_MAIN(TestLabelDialogs)
#include "tst_labeldialogs.moc"
