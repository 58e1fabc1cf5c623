/*
 * Drives the parameter export options dialog as a user would and checks its layout, its results
 * and its look. Since exec() blocks, each test that runs the dialog modally first arms a
 * whenModalShown callback, which then clicks a button from inside the dialog's event loop.
 * paramsExportRun bundles this for the OK path: it records a message box if one comes, then ends
 * the dialog the requested way and hands back the exec() result. The other tests show the dialog
 * without exec() and inspect its child widgets by object name. Each test builds its own dialog, so
 * no option state passes between them.
 */
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "app/thememanager.h"

#include "tests/app/modaldialog.h"
#include "ui_paramsexportdialog.h"
#include "windows/detail/paramsexportdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Object names of the option boxes, from top to bottom. The order matters: form() matches index i
// against layout item i, caption i and the Tab order.
const QStringList paramsExportNames{"ParametersCheck",       "LifestyleCheck",
                                    "ChakrasCheck",          "DoshasCheck",
                                    "VertebraeCheck",        "TeethCheck",
                                    "EnneagramCheck",        "YinYangCheck",
                                    "OrgansAndSystemsCheck", "FingersAndSectorsCheck"};

// Looks the button up by its standard role, so the tests don't depend on its caption. Gives null
// when the dialog has no child called buttonBox or the box lacks that button.
QPushButton *paramsExportButton(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    return box ? box->button(which) : nullptr;
}

// What the message box said when the user confirmed an empty choice.
struct ParamsExportMessage
{
    // Stays 0 when OK is accepted without a message; the other fields then keep their defaults and
    // mean nothing.
    int count = 0;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
};

// Runs the dialog: clicks OK; when a message comes, notes it, closes it and
// ends the dialog with `then` (Cancel, Escape or the window's close).
int paramsExportRun(ParamsExportDialog &dialog, ParamsExportMessage *message,
                    const QString &then = QStringLiteral("cancel"))
{
    // Armed before exec(), because nothing after that call runs until the dialog ends. The
    // callback writes through `message` and uses `dialog`, so both must outlive the run, while
    // `then` is copied. The QPointer turns null if the timer is destroyed during the run.
    QPointer<QTimer> messageWatch
            = whenModalShown<QMessageBox>([message, &dialog, then](QMessageBox *box) {
                  // Copies what is needed while the box is still open, since the test looks at it
                  // only after the dialog has ended.
                  ++message->count;
                  message->title = box->windowTitle();
                  message->text = box->text();
                  message->buttons = box->standardButtons();
                  box->accept();
                  // The dialog stays open after the message.
                  ParamsExportDialog *shown = &dialog;
                  // Ending the dialog is put off to a later turn of the event loop, so that this
                  // callback can return and the message box can finish closing first. With the
                  // dialog as context object, the call is dropped if the dialog is destroyed
                  // before it.
                  QTimer::singleShot(0, shown, [shown, then] {
                      if (!shown->isVisible())
                          return;
                      // Three ways out that should give the same result: a key press, closing the
                      // window, and, for any other value, the Cancel button.
                      if (then == QLatin1String("escape"))
                          QTest::keyClick(shown, Qt::Key_Escape);
                      else if (then == QLatin1String("close"))
                          shown->close();
                      else
                          paramsExportButton(shown, QDialogButtonBox::Cancel)->click();
                  });
              });
    whenModalShown<ParamsExportDialog>([](ParamsExportDialog *shown) {
        paramsExportButton(shown, QDialogButtonBox::Ok)->click();
    });
    const int result = dialog.exec();
    // No message came: stop waiting for one.
    delete messageWatch.data();
    // QDialog::Accepted is 1 and QDialog::Rejected is 0; callers cast the enum to int because
    // QCOMPARE wants both sides of one type.
    return result;
}

} // namespace

// Qt Test runs the private slots as tests, except that emptyChoiceRefused_data only supplies rows
// for emptyChoiceRefused, which runs once per row.
class TestParamsExportDialog : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void okAcceptsAtOnce();
    void cancelRejects();
    void hiddenOptionIsUnchecked();
    void unknownNamesChangeNothing();
    void emptyChoiceRefused_data();
    void emptyChoiceRefused();
    void hiddenOptionDoesNotCount();
    void rendersInBothThemes();
};

void TestParamsExportDialog::form()
{
    ParamsExportDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("ParamsExportDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);

    // Ten options, checked, one under the other, the buttons last.
    auto *layout = qobject_cast<QVBoxLayout *>(dialog.layout());
    QVERIFY(layout);
    // Ten options at indexes 0 to 9 and the button box at index 10 make 11 items, so an extra
    // spacer or label would fail here.
    QCOMPARE(layout->count(), 11);
    const QStringList captions{"Parameters",
                               "Lifestyle",
                               "Chakras",
                               "Doshas",
                               "Vertebrae",
                               "Teeth",
                               "Enneagram",
                               "Yin Yang",
                               "Organs and systems",
                               "Fingers and sectors"};
    for (int i = 0; i < paramsExportNames.size(); ++i) {
        auto *box = qobject_cast<QCheckBox *>(layout->itemAt(i)->widget());
        QVERIFY(box);
        QCOMPARE(box->objectName(), paramsExportNames.at(i));
        QCOMPARE(box->text(), captions.at(i));
        QVERIFY(box->isChecked());
        QVERIFY(dialog.isOptionChecked(paramsExportNames.at(i)));
    }
    auto *buttons = qobject_cast<QDialogButtonBox *>(layout->itemAt(10)->widget());
    QVERIFY(buttons);
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    // Tab runs down the options in order.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Stops one short of the end: ten options give nine neighbouring pairs, the last being
    // OrgansAndSystemsCheck to FingersAndSectorsCheck.
    for (int i = 0; i + 1 < paramsExportNames.size(); ++i) {
        QWidget *next = dialog.findChild<QCheckBox *>(paramsExportNames.at(i))->nextInFocusChain();
        QCOMPARE(next->objectName(), paramsExportNames.at(i + 1));
    }
    // The dialog keeps the size of its contents.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
}

void TestParamsExportDialog::okAcceptsAtOnce()
{
    ParamsExportDialog dialog;
    ParamsExportMessage message;
    QCOMPARE(paramsExportRun(dialog, &message), int(QDialog::Accepted));
    QCOMPARE(message.count, 0);
}

void TestParamsExportDialog::cancelRejects()
{
    ParamsExportDialog dialog;
    // Cancel is clicked with the options untouched, so the check after exec() sees the state the
    // dialog started with.
    whenModalShown<ParamsExportDialog>([](ParamsExportDialog *shown) {
        paramsExportButton(shown, QDialogButtonBox::Cancel)->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // The options keep their states.
    QVERIFY(dialog.isOptionChecked(QStringLiteral("TeethCheck")));
}

void TestParamsExportDialog::hiddenOptionIsUnchecked()
{
    ParamsExportDialog dialog;
    // Called with the name alone, setOptionVisible hides the option. The box starts out checked,
    // as form() shows, so the false answer below comes from the hiding.
    dialog.setOptionVisible(QStringLiteral("DoshasCheck"));
    dialog.setOptionText(QStringLiteral("ChakrasCheck"), QStringLiteral("Chakras (centres)"));
    QVERIFY(!dialog.isOptionChecked(QStringLiteral("DoshasCheck")));
    // A child of a window not yet shown reports isVisible() as false in any case, so the
    // visibility check only means something once the dialog is on screen.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *doshas = dialog.findChild<QCheckBox *>(QStringLiteral("DoshasCheck"));
    QVERIFY(!doshas->isVisible());
    QCOMPARE(dialog.findChild<QCheckBox *>(QStringLiteral("ChakrasCheck"))->text(),
             QStringLiteral("Chakras (centres)"));
    // The dialog shrinks to the options left.
    ParamsExportDialog full;
    // An untouched dialog serves as the yardstick, which avoids fixed pixel heights that would
    // vary with font and style.
    full.show();
    QVERIFY(QTest::qWaitForWindowExposed(&full));
    QVERIFY(dialog.height() < full.height());
}

void TestParamsExportDialog::unknownNamesChangeNothing()
{
    ParamsExportDialog dialog;
    // Three near misses: a name one letter short, a real child that is no option, and a name that
    // differs only in case. None may hide or rename anything.
    dialog.setOptionVisible(QStringLiteral("DoshaCheck"));
    dialog.setOptionVisible(QStringLiteral("buttonBox"));
    dialog.setOptionText(QStringLiteral("teethcheck"), QStringLiteral("Other"));
    QVERIFY(!dialog.isOptionChecked(QStringLiteral("NoSuchCheck")));
    // In Qt, findChild with a null name matches any child of the type, so a bare lookup would find
    // a checked box here; the answer must still be false.
    QVERIFY(!dialog.isOptionChecked(QString()));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const QString &name : paramsExportNames) {
        auto *box = dialog.findChild<QCheckBox *>(name);
        QVERIFY2(box->isVisible() && box->isChecked(), qPrintable(name));
    }
    QCOMPARE(dialog.findChild<QCheckBox *>(QStringLiteral("TeethCheck"))->text(),
             QStringLiteral("Teeth"));
    QVERIFY(dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->isVisible());
}

void TestParamsExportDialog::emptyChoiceRefused_data()
{
    QTest::addColumn<QString>("then");
    // The value goes to paramsExportRun as `then`. Qt Test turns the plain literal into the
    // QString the column holds.
    QTest::newRow("cancel") << "cancel";
    QTest::newRow("escape") << "escape";
    QTest::newRow("close") << "close";
}

void TestParamsExportDialog::emptyChoiceRefused()
{
    QFETCH(QString, then);
    // Every option hidden: OK can never accept.
    ParamsExportDialog dialog;
    for (const QString &name : paramsExportNames)
        dialog.setOptionVisible(name);
    ParamsExportMessage message;
    // Rejected with exactly one message shows that OK was refused and that the dialog stayed open
    // until `then` ended it.
    QCOMPARE(paramsExportRun(dialog, &message, then), int(QDialog::Rejected));
    QCOMPARE(message.count, 1);
    QCOMPARE(message.title, QStringLiteral("Options"));
    QCOMPARE(message.text, QStringLiteral("Please check at least one option"));
    QCOMPARE(message.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestParamsExportDialog::hiddenOptionDoesNotCount()
{
    ParamsExportDialog dialog;
    dialog.setOptionVisible(QStringLiteral("FingersAndSectorsCheck"));
    // Clears the boxes directly, so this test reaches the empty choice by unticking, whereas
    // emptyChoiceRefused reaches it by hiding.
    for (const QString &name : paramsExportNames)
        dialog.findChild<QCheckBox *>(name)->setChecked(false);
    ParamsExportMessage message;
    QCOMPARE(paramsExportRun(dialog, &message), int(QDialog::Rejected));
    QCOMPARE(message.count, 1);

    // After the refusal the user ticks one and confirms again.
    whenModalShown<ParamsExportDialog>([](ParamsExportDialog *shown) {
        // click() toggles, so it ticks the box only because the first run left it unticked. The
        // same dialog is run again and keeps its states.
        shown->findChild<QCheckBox *>(QStringLiteral("YinYangCheck"))->click();
        paramsExportButton(shown, QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(dialog.isOptionChecked(QStringLiteral("YinYangCheck")));
    QVERIFY(!dialog.isOptionChecked(QStringLiteral("ParametersCheck")));
}

void TestParamsExportDialog::rendersInBothThemes()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    // Automatic choice is switched off before setDark(), so that the loop alone decides the theme.
    ThemeManager::instance()->setAuto(false);
    for (const bool dark : {false, true}) {
        ThemeManager::instance()->setDark(dark);
        // Two themes times two option sets give four dialogs, each built after the theme is set.
        for (const bool hidden : {false, true}) {
            ParamsExportDialog dialog;
            if (hidden) {
                for (const char *name : {"LifestyleCheck", "TeethCheck", "EnneagramCheck"})
                    dialog.setOptionVisible(QLatin1String(name));
                // A longer caption on an option that stays visible tests that the window widens to
                // fit its text.
                dialog.setOptionText(QStringLiteral("ChakrasCheck"),
                                     QStringLiteral("Chakras and their energy centres"));
            }
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            // Screenshots are saved only when this variable is set, under names such as
            // export_dark_hidden.png or export_light_all.png.
            const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
            // Every text of the window stands out from what it is drawn on.
            {
                const QStringList unreadable = TestSupport::Contrast::unreadableTexts(&dialog);
                QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
            }
            if (!dir.isEmpty())
                dialog.grab().save(
                        QStringLiteral("%1/export_%2_%3.png")
                                .arg(dir, dark ? "dark" : "light", hidden ? "hidden" : "all"));
            // Every shown option and the buttons lie whole inside, the texts
            // uncut.
            for (QWidget *widget : dialog.findChildren<QWidget *>()) {
                // geometry() is relative to the parent, so only direct children can be compared
                // with the dialog's own rectangle; the buttons inside the button box are covered
                // through the box.
                if (!widget->isVisible() || widget->parentWidget() != &dialog)
                    continue;
                QVERIFY2(dialog.rect().contains(widget->geometry()),
                         qPrintable(widget->objectName()));
                if (auto *box = qobject_cast<QCheckBox *>(widget))
                    QVERIFY2(box->width() >= box->sizeHint().width(),
                             qPrintable(box->objectName()));
            }
        }
    }
    // The theme manager is shared by the whole process, so the light theme is put back after the
    // last dark pass.
    ThemeManager::instance()->setDark(false);
}

VELMORA_TEST_MAIN(TestParamsExportDialog)
#include "tst_paramsexportdialog.moc"
