/*
 * Tests the labels dialog of a line plot and the two dialogs it opens, for one label at a given
 * time and for labels at a regular interval. Points are built with known times, passed in through
 * setLabels() and read back through labels(), so changes are seen in the points as well as in the
 * table. Dialogs opened by a button click block that click, so their answers are queued beforehand
 * by the labelsDialogAnswer functions. The last test shows all three dialogs in both themes and
 * checks contrast and layout.
 */
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/thememanager.h"
#include "tests/app/modaldialog.h"
#include "ui_addlabeldialog.h"
#include "ui_labelsdialog.h"
#include "windows/comparison/labelsintervaldialog.h"
#include "windows/viewer/addlabeldialog.h"
#include "windows/viewer/labelsdialog.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

namespace {

// In seconds since the epoch. Its value does not matter to the tests, as expected clock texts are
// computed from it.
const qint32 labelsDialogStart = 1614762300;

// Points every `step` seconds from the start; texts by index.
LinePlotPoints labelsDialogPoints(int count, int step, const QMap<int, QString> &texts = {})
{
    LinePlotPoints points;
    // With a step of 10 and texts {1: "old"}, point 1 lies 10 seconds after the start and carries
    // "old". Indexes absent from the map get a null text, which means no label.
    for (int i = 0; i < count; ++i) {
        LinePlotPoint point;
        point.value = 100 + i;
        point.time = labelsDialogStart + i * step;
        point.label = texts.value(i);
        points.append(point);
    }
    return points;
}

QStringList labelsDialogEmpty(int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts.append(QString());
    return texts;
}

QStringList labelsDialogTexts(const LinePlotPoints &points)
{
    QStringList texts;
    for (const LinePlotPoint &point : points)
        texts.append(point.label);
    return texts;
}

// Gives each table row as "index time text". The index comes from the item's user data and is the
// position of the point in the full list, not the row, which keeps points with equal texts apart.
QStringList labelsDialogRows(LabelsDialog &dialog)
{
    QStringList rows;
    QTableWidget *table = dialog.form()->LabelsTable;
    for (int row = 0; row < table->rowCount(); ++row)
        rows.append(QStringLiteral("%1 %2 %3")
                            .arg(table->item(row, 0)->data(Qt::UserRole).toInt())
                            .arg(table->item(row, 0)->text(), table->item(row, 1)->text()));
    return rows;
}

QString labelsDialogClock(qint32 time)
{
    // Formatted in local time, so the expected texts hold in whatever time zone the test runs.
    return QDateTime::fromSecsSinceEpoch(time).toLocalTime().toString(QStringLiteral("hh:mm:ss"));
}

// Answers the next add-label dialog with the text and position.
void labelsDialogAnswerAdd(const QString &text, int hours, int minutes, int seconds,
                           bool accept = true)
{
    // Captured by value, since the answer is given after this function has returned, once the
    // button click has opened the dialog.
    whenModalShown<AddLabelDialog>([=](AddLabelDialog *dialog) {
        Ui::AddLabelDialog *ui = dialog->form();
        ui->NameEdit->setText(text);
        ui->HourSpin->setValue(hours);
        ui->MinuteSpin->setValue(minutes);
        ui->SecondSpin->setValue(seconds);
        ui->buttonBox->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
}

// Queues the answer to the interval dialog. Zero minutes or a null suffix leaves that field at its
// preset, while an empty suffix that is not null clears the field. QString() and QString("")
// therefore mean different things to this function.
void labelsDialogAnswerInterval(int minutes, const QString &suffix, bool accept = true)
{
    whenModalShown<LabelsIntervalDialog>([=](LabelsIntervalDialog *dialog) {
        if (minutes > 0)
            dialog->findChild<QSpinBox *>(QStringLiteral("IntervalSpinBox"))->setValue(minutes);
        if (!suffix.isNull())
            dialog->findChild<QLineEdit *>(QStringLiteral("SuffixEdit"))->setText(suffix);
        auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        box->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
}

// Clicks a button of the next message box. Without a queued answer the click that opened the box
// would wait for a user.
void labelsDialogAnswerQuestion(bool yes)
{
    whenModalShown<QMessageBox>([yes](QMessageBox *box) {
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
}

void labelsDialogSelectRows(LabelsDialog &dialog, const QList<int> &rows)
{
    QTableWidget *table = dialog.form()->LabelsTable;
    table->clearSelection();
    // Select without Clear adds each row to the ones before, so rows that are not neighbours can
    // be chosen, in any order.
    for (int row : rows)
        table->selectionModel()->select(table->model()->index(row, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

bool labelsDialogInside(QWidget *window, QWidget *widget)
{
    // The widget may sit inside nested containers, so its corner is first mapped into the window's
    // coordinates.
    return window->rect().contains(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()));
}

void labelsDialogSaveShot(QWidget *widget, const QString &name)
{
    // Pictures are written only when this variable names a folder; a normal run saves nothing.
    const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (!dir.isEmpty())
        widget->grab().save(QStringLiteral("%1/%2.png").arg(dir, name));
}

} // namespace

class TestLabelsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void construction();
    void tableListsLabelledPoints();
    void selectionEnablesButtons();
    void addLabel_data();
    void addLabel();
    void addLabelWithoutPoints();
    void addLabels_data();
    void addLabels();
    void editLabel_data();
    void editLabel();
    void deleteLabels_data();
    void deleteLabels();
    void gotoAccepts();
    void addLabelDialogFields_data();
    void addLabelDialogFields();
    void addLabelDialogRefusesEmptyText();
    void intervalDialogDefaults();
    void rendersInBothThemes();
};

void TestLabelsDialog::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
}

void TestLabelsDialog::construction()
{
    LabelsDialog dialog;
    Ui::LabelsDialog *ui = dialog.form();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Labels [*]"));
    // The "[*]" in the title is Qt's place for the modified mark, so this flag is what the user
    // sees as a change. The tests below use it to tell real changes from mere filling.
    QVERIFY(!dialog.isWindowModified());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(!ui->EditButton->isEnabled());
    QVERIFY(!ui->DeleteButton->isEnabled());
    QVERIFY(!ui->GotoButton->isEnabled());
    QVERIFY(ui->AddLabelButton->isEnabled());
    // isHidden() tells an explicitly hidden button from one that is merely not on screen yet. The
    // dialog is never shown here, so isVisible() would be false in both cases.
    QVERIFY(ui->AddLabelsButton->isHidden());
    dialog.showAddLabelsButton();
    QVERIFY(!ui->AddLabelsButton->isHidden());
    QCOMPARE(ui->LabelsTable->columnCount(), 2);
    QCOMPARE(ui->LabelsTable->horizontalHeaderItem(0)->text(), QStringLiteral("Time"));
    QCOMPARE(ui->LabelsTable->horizontalHeaderItem(1)->text(), QStringLiteral("Text"));
    QCOMPARE(ui->LabelsTable->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(ui->buttonBox->standardButtons(), QDialogButtonBox::Close);
    QVERIFY(dialog.labels().isEmpty());
}

// Three of six points carry a text and only they become rows. The two equal texts must stay
// separate rows with their own point indexes 1 and 3.
void TestLabelsDialog::tableListsLabelledPoints()
{
    LabelsDialog dialog;
    const LinePlotPoints points
            = labelsDialogPoints(6, 10, {{1, "same"}, {3, "same"}, {5, "last"}});
    dialog.setLabels(points);
    QCOMPARE(labelsDialogRows(dialog),
             QStringList({"1 " + labelsDialogClock(labelsDialogStart + 10) + " same",
                          "3 " + labelsDialogClock(labelsDialogStart + 30) + " same",
                          "5 " + labelsDialogClock(labelsDialogStart + 50) + " last"}));
    QCOMPARE(labelsDialogTexts(dialog.labels()), labelsDialogTexts(points));
    // Filling is no change.
    QVERIFY(!dialog.isWindowModified());
}

void TestLabelsDialog::selectionEnablesButtons()
{
    LabelsDialog dialog;
    Ui::LabelsDialog *ui = dialog.form();
    dialog.setLabels(labelsDialogPoints(3, 1, {{0, "a"}, {2, "b"}}));
    labelsDialogSelectRows(dialog, {1});
    QVERIFY(ui->EditButton->isEnabled());
    QVERIFY(ui->DeleteButton->isEnabled());
    QVERIFY(ui->GotoButton->isEnabled());
    // Switches the button off although a row is still selected, and the following checks show that
    // each call affects its own button only. Going to a label stays possible until the selection
    // is cleared.
    dialog.setDeleteDisabled();
    QVERIFY(ui->EditButton->isEnabled());
    QVERIFY(!ui->DeleteButton->isEnabled());
    dialog.setEditDisabled();
    QVERIFY(!ui->EditButton->isEnabled());
    QVERIFY(ui->GotoButton->isEnabled());
    ui->LabelsTable->clearSelection();
    QVERIFY(!ui->GotoButton->isEnabled());
}

void TestLabelsDialog::addLabel_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QStringList>("texts");
    // Points at 0, 10, 20 and 30 seconds; point 1 carries "old".
    QTest::newRow("on a point") << 20 << QStringList({"", "old", "new", ""});
    // 15 seconds lies between point 1 at 10 and point 2 at 20, and the label goes to point 2. The
    // label on point 1 is left alone.
    QTest::newRow("between points takes the later") << 15 << QStringList({"", "old", "new", ""});
    QTest::newRow("replaces a label") << 10 << QStringList({"", "new", "", ""});
    QTest::newRow("at the start") << 0 << QStringList({"new", "old", "", ""});
    QTest::newRow("at the end") << 30 << QStringList({"", "old", "", "new"});
}

void TestLabelsDialog::addLabel()
{
    QFETCH(int, seconds);
    QFETCH(QStringList, texts);
    LabelsDialog dialog;
    dialog.setLabels(labelsDialogPoints(4, 10, {{1, "old"}}));
    // The spaces around the name are there to be trimmed: the expected texts hold plain "new".
    labelsDialogAnswerAdd(QStringLiteral("  new  "), 0, seconds / 60, seconds % 60);
    dialog.form()->AddLabelButton->click();
    QCOMPARE(labelsDialogTexts(dialog.labels()), texts);
    QVERIFY(dialog.isWindowModified());
    // There is a row for each text that is not empty. For the replaced label that is 4 points less
    // 3 empty ones, so 1 row. A null QString equals an empty one, so count() finds both.
    QCOMPARE(dialog.form()->LabelsTable->rowCount(), texts.size() - texts.count(QString()));

    // A cancelled dialog changes nothing.
    LabelsDialog other;
    other.setLabels(labelsDialogPoints(4, 10));
    labelsDialogAnswerAdd(QStringLiteral("x"), 0, 0, 5, false);
    other.form()->AddLabelButton->click();
    QVERIFY(!other.isWindowModified());
    QCOMPARE(labelsDialogTexts(other.labels()), QStringList({"", "", "", ""}));
}

// With no points there is no time range to place a label in, so neither add button may open a
// dialog or mark a change.
void TestLabelsDialog::addLabelWithoutPoints()
{
    LabelsDialog dialog;
    dialog.showAddLabelsButton();
    // No dialog opens: a waiting answer would stay pending.
    QTimer *waiting = whenModalShown<QDialog>([](QDialog *shown) { shown->reject(); });
    dialog.form()->AddLabelButton->click();
    dialog.form()->AddLabelsButton->click();
    // Gives the waiting timer a chance to act. If a dialog had been opened, the timer would have
    // answered it and stopped.
    QCoreApplication::processEvents();
    QVERIFY(waiting->isActive());
    // Left alive, it would reject the first dialog opened by a later test.
    delete waiting;
    QVERIFY(!dialog.isWindowModified());
}

void TestLabelsDialog::addLabels_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("texts");
    // 21 points a minute apart; point 2 carries "old".
    QStringList defaults = labelsDialogEmpty(21);
    defaults[2] = "old";
    // The preset interval of 5 minutes meets points 5, 10, 15 and 20, numbered from 1. The start
    // itself gets no label, and "old" on point 2 survives because no interval ends there.
    defaults[5] = "1 Label";
    defaults[10] = "2 Label";
    defaults[15] = "3 Label";
    defaults[20] = "4 Label";
    QTest::newRow("defaults") << 0 << QString() << defaults;
    QStringList short_ = labelsDialogEmpty(21);
    // An interval of one minute meets every point but the first, so "old" gives way to "2 ". The
    // space between number and suffix stays even with an empty suffix.
    for (int i = 1; i <= 20; ++i)
        short_[i] = QStringLiteral("%1 ").arg(i);
    QTest::newRow("every minute, empty suffix replaces") << 1 << QString("") << short_;
    // The points span 20 minutes, so an interval of 21 has nowhere to put a label and the existing
    // one remains.
    QStringList none = labelsDialogEmpty(21);
    none[2] = "old";
    QTest::newRow("longer than the recording") << 21 << QString("x") << none;
}

void TestLabelsDialog::addLabels()
{
    QFETCH(int, minutes);
    QFETCH(QString, suffix);
    QFETCH(QStringList, texts);
    LabelsDialog dialog;
    dialog.showAddLabelsButton();
    dialog.setLabels(labelsDialogPoints(21, 60, {{2, "old"}}));
    labelsDialogAnswerInterval(minutes, suffix);
    dialog.form()->AddLabelsButton->click();
    QCOMPARE(labelsDialogTexts(dialog.labels()), texts);
    // Accepting the dialog counts as a change in every row, including the one in which no label
    // could be placed.
    QVERIFY(dialog.isWindowModified());

    LabelsDialog cancelled;
    cancelled.showAddLabelsButton();
    cancelled.setLabels(labelsDialogPoints(21, 60));
    labelsDialogAnswerInterval(1, QString(), false);
    cancelled.form()->AddLabelsButton->click();
    QVERIFY(!cancelled.isWindowModified());
    QCOMPARE(labelsDialogTexts(cancelled.labels()), labelsDialogEmpty(21));
}

void TestLabelsDialog::editLabel_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("text");
    QTest::newRow("new text") << "changed" << true << "changed";
    // Confirming an empty text is not a way to delete a label: the old one remains and the dialog
    // counts as unchanged.
    QTest::newRow("empty answer keeps the label") << "" << true << "b";
    QTest::newRow("cancelled") << "changed" << false << "b";
}

void TestLabelsDialog::editLabel()
{
    QFETCH(QString, answer);
    QFETCH(bool, accept);
    QFETCH(QString, text);
    LabelsDialog dialog;
    dialog.setLabels(labelsDialogPoints(4, 1, {{1, "a"}, {3, "b"}}));
    // Row 1 is the second labelled point, which is point 3 with "b". The checks below use index 3
    // for the points and row 1 for the table.
    labelsDialogSelectRows(dialog, {1});
    QString prompt;
    QString shown;
    // Capturing by reference works here because the locals outlive the click below, which returns
    // only after the input dialog is closed.
    whenModalShown<QInputDialog>([&](QInputDialog *input) {
        prompt = input->windowTitle() + "/" + input->labelText();
        shown = input->textValue();
        input->setTextValue(answer);
        accept ? input->accept() : input->reject();
    });
    dialog.form()->EditButton->click();
    QCOMPARE(prompt, QStringLiteral("Label/Please enter label"));
    QCOMPARE(shown, QStringLiteral("b"));
    QCOMPARE(dialog.labels().at(3).label, text);
    QCOMPARE(dialog.form()->LabelsTable->item(1, 1)->text(), text);
    QCOMPARE(dialog.isWindowModified(), text != QLatin1String("b"));
}

void TestLabelsDialog::deleteLabels_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("both of one text")
            << QList<int>{0, 2} << true << QStringList({"", "", "x", "", ""});
    // The rows are selected last to first, so the result must not depend on the order of
    // selection.
    QTest::newRow("all") << QList<int>{2, 1, 0} << true << labelsDialogEmpty(5);
    QTest::newRow("answered No") << QList<int>{0, 2} << false
                                 << QStringList({"", "same", "x", "same", ""});
}

void TestLabelsDialog::deleteLabels()
{
    QFETCH(QList<int>, rows);
    QFETCH(bool, yes);
    QFETCH(QStringList, texts);
    LabelsDialog dialog;
    dialog.setLabels(labelsDialogPoints(5, 1, {{1, "same"}, {2, "x"}, {3, "same"}}));
    labelsDialogSelectRows(dialog, rows);
    labelsDialogAnswerQuestion(yes);
    dialog.form()->DeleteButton->click();
    QCOMPARE(labelsDialogTexts(dialog.labels()), texts);
    // Gives 5 - 4 = 1 row for the first case, 0 when all are deleted, and 5 - 2 = 3 when the
    // question is answered with No.
    QCOMPARE(dialog.form()->LabelsTable->rowCount(), 5 - texts.count(QString()));
    QCOMPARE(dialog.isWindowModified(), yes);
}

void TestLabelsDialog::gotoAccepts()
{
    LabelsDialog dialog;
    dialog.setLabels(labelsDialogPoints(5, 1, {{3, "x"}}));
    labelsDialogSelectRows(dialog, {0});
    // The zero timer fires inside the event loop of exec(). Only a press is sent, so the dialog
    // must be accepted on the press already, without waiting for the release.
    QTimer::singleShot(0, &dialog,
                       [&dialog] { QTest::mousePress(dialog.form()->GotoButton, Qt::LeftButton); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // Completes the press from above, so the button is not still held down when the dialog is run
    // a second time.
    QTest::mouseRelease(dialog.form()->GotoButton, Qt::LeftButton);
    // The selection outlives the closed dialog, which is how a caller learns the chosen point: row
    // 0 leads to point 3.
    QCOMPARE(dialog.form()->LabelsTable->selectedItems().first()->data(Qt::UserRole).toInt(), 3);

    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.form()->buttonBox->button(QDialogButtonBox::Close)->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

void TestLabelsDialog::addLabelDialogFields_data()
{
    QTest::addColumn<int>("duration");
    QTest::addColumn<QList<int>>("typed");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QList<int>>("maxima");
    QTest::addColumn<QList<int>>("result");
    // Fields: hours, minutes, seconds; shown 1 or 0.
    QTest::newRow("1 h 0 min 20 s, 1 h 5 min corrected")
            << 3620 << QList<int>{1, 5, 20} << QList<int>{1, 1, 1} << QList<int>{1, 60, 60}
            << QList<int>{1, 0, 20};
    QTest::newRow("1 h 0 min 20 s, inside") << 3620 << QList<int>{0, 59, 59} << QList<int>{1, 1, 1}
                                            << QList<int>{1, 60, 60} << QList<int>{0, 59, 59};
    // Below a minute only the seconds field is shown, and its maximum is the duration itself.
    QTest::newRow("45 s") << 45 << QList<int>{0, 0, 45} << QList<int>{0, 0, 1}
                          << QList<int>{0, 0, 45} << QList<int>{0, 0, 45};
    // 2:40 is 160 seconds against a duration of 150, so the seconds drop to 30 while the minutes
    // stay.
    QTest::newRow("2 min 30 s") << 150 << QList<int>{0, 2, 40} << QList<int>{0, 1, 1}
                                << QList<int>{0, 2, 60} << QList<int>{0, 2, 30};
}

void TestLabelsDialog::addLabelDialogFields()
{
    QFETCH(int, duration);
    QFETCH(QList<int>, typed);
    QFETCH(QList<int>, shown);
    QFETCH(QList<int>, maxima);
    QFETCH(QList<int>, result);
    AddLabelDialog dialog;
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    dialog.setDuration(duration);
    Ui::AddLabelDialog *ui = dialog.form();
    const QList<QSpinBox *> spins{ui->HourSpin, ui->MinuteSpin, ui->SecondSpin};
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(spins.at(k)->value(), 0);
        QCOMPARE(!spins.at(k)->isHidden(), shown.at(k) == 1);
        // The maximum of a hidden field is not compared, so the zeros given for such fields in the
        // data are only fillers.
        if (shown.at(k))
            QCOMPARE(spins.at(k)->maximum(), maxima.at(k));
    }
    for (int k = 0; k < 3; ++k)
        if (shown.at(k))
            spins.at(k)->setValue(typed.at(k));
    // Read only after all fields are set, since typing into one field may correct another.
    for (int k = 0; k < 3; ++k)
        QCOMPARE(spins.at(k)->value(), result.at(k));
    QCOMPARE(dialog.time(), result.at(0) * 3600 + result.at(1) * 60 + result.at(2));
    // Starting at -1 makes an output that splitTime() leaves unset break the sum below.
    int h = -1;
    int m = -1;
    int s = -1;
    AddLabelDialog::splitTime(duration, h, m, s);
    QCOMPARE(h * 3600 + m * 60 + s, duration);
    // The sum alone would also accept 0 hours and 150 seconds; full minutes and hours have to be
    // carried over.
    QVERIFY(m < 60 && s < 60);
}

// Runs the refusal and the recovery in one exec(). A blank name brings up a message, the dialog
// stays open behind it, and a second OK with a real name closes it.
void TestLabelsDialog::addLabelDialogRefusesEmptyText()
{
    AddLabelDialog dialog;
    dialog.setDuration(100);
    QString message;
    bool stillOpen = false;
    QTimer::singleShot(0, &dialog, [&] {
        dialog.form()->NameEdit->setText(QStringLiteral("   "));
        // Queued before OK is clicked, because that click does not return until the message box
        // has been closed.
        whenModalShown<QMessageBox>([&](QMessageBox *box) {
            message = box->windowTitle() + "/" + box->text();
            box->button(QMessageBox::Ok)->click();
            // Put off until the message box has been dealt with, so that visibility is read after
            // the refusal and the second OK is not clicked from within the answer to the box.
            QTimer::singleShot(0, &dialog, [&] {
                stillOpen = dialog.isVisible();
                dialog.form()->NameEdit->setText(QStringLiteral(" start "));
                dialog.form()->buttonBox->button(QDialogButtonBox::Ok)->click();
            });
        });
        dialog.form()->buttonBox->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(message, QStringLiteral("Edit label/Please enter name"));
    QVERIFY(stillOpen);
    QCOMPARE(dialog.text(), QStringLiteral("start"));
}

// Pins the presets that the "defaults" row of addLabels() relies on, 5 minutes and "Label", and
// the limits of the interval: 0 is raised to 1, and 20000 is cut to 10000.
void TestLabelsDialog::intervalDialogDefaults()
{
    LabelsIntervalDialog dialog;
    auto *spin = dialog.findChild<QSpinBox *>(QStringLiteral("IntervalSpinBox"));
    auto *suffix = dialog.findChild<QLineEdit *>(QStringLiteral("SuffixEdit"));
    QVERIFY(spin && suffix);
    QCOMPARE(dialog.objectName(), QStringLiteral("LabelsIntervalDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Labels interval"));
    QCOMPARE(spin->value(), 5);
    QCOMPARE(spin->suffix(), QStringLiteral(" minutes"));
    QCOMPARE(suffix->text(), QStringLiteral("Label"));
    spin->setValue(0);
    QCOMPARE(spin->value(), 1);
    spin->setValue(20000);
    QCOMPARE(spin->value(), 10000);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
}

void TestLabelsDialog::rendersInBothThemes()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    // Automatic choice goes off first, so the theme set by hand in the loop is the one being
    // checked.
    ThemeManager::instance()->setAuto(false);
    for (const bool dark : {false, true}) {
        ThemeManager::instance()->setDark(dark);
        const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");

        LabelsDialog labels;
        labels.showAddLabelsButton();
        labels.setLabels(labelsDialogPoints(4, 100, {{0, "Start"}, {2, "Window opened"}}));
        labelsDialogSelectRows(labels, {1});
        // Makes the title show its modified mark as it would after an edit.
        labels.setWindowModified(true);
        labels.show();
        // Layout and painting must have happened before colours and positions are measured.
        QVERIFY(QTest::qWaitForWindowExposed(&labels));
        // Every text of the window stands out from what it is drawn on.
        {
            const QStringList unreadable = TestSupport::Contrast::unreadableTexts(&labels);
            QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
        }
        labelsDialogSaveShot(&labels, "labels_" + theme);
        Ui::LabelsDialog *ui = labels.form();
        for (QWidget *widget :
             QList<QWidget *>{ui->AddLabelsButton, ui->AddLabelButton, ui->EditButton,
                              ui->DeleteButton, ui->GotoButton, ui->buttonBox})
            QVERIFY2(labelsDialogInside(&labels, widget), qPrintable(widget->objectName()));
        // The buttons stand apart.
        QVERIFY(ui->DeleteButton->geometry().right() < ui->GotoButton->geometry().left());

        AddLabelDialog add;
        // A duration above one hour is needed to show all three time fields, which are measured
        // below.
        add.setDuration(3620);
        add.show();
        QVERIFY(QTest::qWaitForWindowExposed(&add));
        // Every text of the window stands out from what it is drawn on.
        {
            const QStringList unreadable = TestSupport::Contrast::unreadableTexts(&add);
            QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
        }
        labelsDialogSaveShot(&add, "addlabel_" + theme);
        Ui::AddLabelDialog *form = add.form();
        for (QWidget *widget : QList<QWidget *>{form->NameEdit, form->HourSpin, form->MinuteSpin,
                                                form->SecondSpin, form->buttonBox})
            QVERIFY2(labelsDialogInside(&add, widget), qPrintable(widget->objectName()));
        // Lying inside the window is not enough: a squeezed field would pass that check and still
        // cut off its number.
        QVERIFY(form->SecondSpin->width() >= form->SecondSpin->sizeHint().width());

        LabelsIntervalDialog interval;
        interval.show();
        QVERIFY(QTest::qWaitForWindowExposed(&interval));
        // Every text of the window stands out from what it is drawn on.
        {
            const QStringList unreadable = TestSupport::Contrast::unreadableTexts(&interval);
            QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
        }
        labelsDialogSaveShot(&interval, "interval_" + theme);
        for (const char *name : {"IntervalSpinBox", "SuffixEdit", "buttonBox"}) {
            auto *widget = interval.findChild<QWidget *>(QLatin1String(name));
            QVERIFY2(labelsDialogInside(&interval, widget), name);
        }
    }
    // The theme manager is shared by the whole process, so the light theme is put back after the
    // dark pass.
    ThemeManager::instance()->setDark(false);
}

VELMORA_TEST_MAIN(TestLabelsDialog)
#include "tst_labelsdialog.moc"
