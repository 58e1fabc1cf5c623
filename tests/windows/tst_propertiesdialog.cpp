/*
 * Tests the viewer's properties dialog from outside: widgets are found by object name, driven with
 * synthetic keys and clicks, and read back. Before each test init() writes a small client file and
 * loads it, and fillPropertiesFrom() then copies the document into a fresh dialog. From there a
 * test stays in view mode or presses EditButton, and leaves with Close, Cancel or Save. The dialog
 * is given plain values and not the document, so editedFieldsReachDocument() copies the widgets
 * back itself before it saves. A message box blocks the click that raises it, so its answer has to
 * be armed before that click.
 */
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "app/thememanager.h"
#include "document/datafile.h"
#include "tests/document/vdftestfiles.h"
#include "windows/viewer/propertiesdialog.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace {

// An experiment file of a client with a note, written and loaded as the
// viewer loads it.
QByteArray propertiesDocumentBytes(int sex)
{
    using VdfTestFiles::item;
    // The times are in UTC, while the dialog shows local time; a test that compares them must
    // convert first.
    const QByteArray info = item("created", "2021-03-03T09:05:00Z")
                            + item("modified", "2021-04-10T17:30:00Z")
                            + item("comments", "First visit");
    const QByteArray user = "<userinfo>" + item("name", "Anna Berg") + item("sex", sex)
                            + item("birthday", "1980-05-04") + "</userinfo>";
    return VdfTestFiles::experiment(user, info);
}

// Fills the dialog from the document the way the viewer does before it runs it.
void fillPropertiesFrom(PropertiesDialog &dialog, const DataFile &file, bool editable)
{
    // findChild() returns null for an unknown name, so renaming one of these widgets in the form
    // crashes the tests here instead of failing a check.
    dialog.findChild<QLabel *>(QStringLiteral("FilenameLabel"))
            ->setText(file.defaultSaveFileName(QStringLiteral("vdf")));
    dialog.findChild<QLabel *>(QStringLiteral("CreatedLabel"))
            ->setText(file.created().toLocalTime().toString(Qt::TextDate));
    dialog.findChild<QLabel *>(QStringLiteral("ModifiedLabel"))
            ->setText(file.modified().toLocalTime().toString(Qt::TextDate));
    dialog.findChild<QLineEdit *>(QStringLiteral("NameEdit"))->setText(file.userName());
    auto *male = dialog.findChild<QRadioButton *>(QStringLiteral("MaleButton"));
    auto *female = dialog.findChild<QRadioButton *>(QStringLiteral("FemaleButton"));
    // Sex 0 checks MaleButton, any other value FemaleButton. The opposite button is made
    // uncheckable, so a click in view mode cannot change the choice although the button still
    // takes clicks.
    if (file.userSex() != 0) {
        female->setChecked(true);
        male->setCheckable(false);
    } else {
        male->setChecked(true);
        female->setCheckable(false);
    }
    dialog.findChild<QDateEdit *>(QStringLiteral("BirthdayEdit"))->setDate(file.userBirthday());
    dialog.findChild<QPlainTextEdit *>(QStringLiteral("CommentsEdit"))
            ->setPlainText(file.comments());
    // With false the Edit button is disabled and the dialog can only be read and closed.
    dialog.setEditEnabled(editable);
}

// Returns null when the box does not hold that button, so the tests also use it to check which
// buttons are present.
QAbstractButton *propertiesBoxButton(PropertiesDialog &dialog,
                                     QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which);
}

// What answerPropertiesBox() saw. shown stays false when no message box came, which is how a test
// proves that there was none.
struct PropertiesBoxSeen
{
    bool shown = false;
    QString title;
    QString text;
};

// Answers the next message box with its default button and notes what it said.
void answerPropertiesBox(PropertiesBoxSeen *seen)
{
    // The zero timer fires as soon as an event loop runs, and a blocking message box runs one
    // while it waits. Calling this after the click would be too late, as the click does not return
    // before the box is answered. seen must outlive the timer's run.
    QTimer::singleShot(0, [seen]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // With no modal window, or one of another kind, nothing is noted and nothing is clicked.
        if (!box)
            return;
        seen->shown = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        // Closing the box lets the blocked click in the test return. Its texts are read before
        // this, while the box surely exists.
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
}

void savePropertiesShot(const QImage &shot, const QString &name)
{
    // Pictures are written only when the variable names a folder; a normal run leaves none behind.
    const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (!dir.isEmpty())
        shot.save(QStringLiteral("%1/%2.png").arg(dir, name));
}

} // namespace

// Qt Test runs the private slots as tests, init() before each of them and before each data row. A
// slot ending in _data only supplies the rows for the test of the same name.
class TestPropertiesDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void viewModeShowsDocument();
    void viewModeFixesSex();
    void closeWithoutEditRight();
    void editedFieldsReachDocument();
    void blankNameRefused_data();
    void blankNameRefused();
    void cancelAfterEditsRejects();
    void rendersInBothThemes();

private:
    QTemporaryDir m_dir;
    DataFile m_file;
    QString m_path;
};

// Stores sex 1, so the tests start with FemaleButton checked and MaleButton uncheckable. Writing
// and loading again each time keeps the edits that one test saves from reaching the next.
void TestPropertiesDialog::init()
{
    m_path = VdfTestFiles::write(m_dir, QStringLiteral("client.vdf"), propertiesDocumentBytes(1));
    QVERIFY(m_file.load(m_path));
}

void TestPropertiesDialog::viewModeShowsDocument()
{
    PropertiesDialog dialog;
    fillPropertiesFrom(dialog, m_file, true);
    QCOMPARE(dialog.objectName(), QStringLiteral("PropertiesDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Properties"));
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    // Only the end of the proposed name is compared: the client's name and the vdf suffix.
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("FilenameLabel"))
                    ->text()
                    .endsWith(QStringLiteral(" - Anna Berg.vdf")));
    // The expected text takes the same way from UTC to local time as the label, so the check holds
    // in whatever time zone the test runs.
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("CreatedLabel"))->text(),
             QDateTime(QDate(2021, 3, 3), QTime(9, 5), Qt::UTC)
                     .toLocalTime()
                     .toString(Qt::TextDate));

    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("NameEdit"));
    QVERIFY(name->isReadOnly());
    QVERIFY(dialog.findChild<QDateEdit *>(QStringLiteral("BirthdayEdit"))->isReadOnly());
    QVERIFY(dialog.findChild<QPlainTextEdit *>(QStringLiteral("CommentsEdit"))->isReadOnly());
    QCOMPARE(dialog.findChild<QPlainTextEdit *>(QStringLiteral("CommentsEdit"))->toPlainText(),
             QStringLiteral("First visit"));
    QVERIFY(propertiesBoxButton(dialog, QDialogButtonBox::Close));
    QVERIFY(!propertiesBoxButton(dialog, QDialogButtonBox::Save));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A read-only line edit ignores typed keys, so the name must come out unchanged.
    QTest::keyClicks(name, QStringLiteral("xyz"));
    QCOMPARE(name->text(), QStringLiteral("Anna Berg"));
    QTest::mouseClick(propertiesBoxButton(dialog, QDialogButtonBox::Close), Qt::LeftButton);
    // Rejected is 0, which is also the result of a dialog that has not finished. The hidden window
    // is therefore the real proof that Close worked.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestPropertiesDialog::viewModeFixesSex()
{
    PropertiesDialog dialog;
    fillPropertiesFrom(dialog, m_file, true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *male = dialog.findChild<QRadioButton *>(QStringLiteral("MaleButton"));
    auto *female = dialog.findChild<QRadioButton *>(QStringLiteral("FemaleButton"));
    // MaleButton is not checkable yet, so the click changes neither button.
    QTest::mouseClick(male, Qt::LeftButton);
    QVERIFY(!male->isChecked());
    QVERIFY(female->isChecked());

    // Once editing starts, the sex can be chosen.
    QTest::mouseClick(dialog.findChild<QToolButton *>(QStringLiteral("EditButton")),
                      Qt::LeftButton);
    // Edit mode makes both buttons checkable again, and checking one clears the other.
    QTest::mouseClick(male, Qt::LeftButton);
    QVERIFY(male->isChecked());
    QVERIFY(!female->isChecked());
}

void TestPropertiesDialog::closeWithoutEditRight()
{
    PropertiesDialog dialog;
    fillPropertiesFrom(dialog, m_file, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *edit = dialog.findChild<QToolButton *>(QStringLiteral("EditButton"));
    QVERIFY(!edit->isEnabled());
    // A disabled button ignores the click, so the dialog must still be in view mode afterwards.
    QTest::mouseClick(edit, Qt::LeftButton);
    QVERIFY(dialog.findChild<QLineEdit *>(QStringLiteral("NameEdit"))->isReadOnly());
    QVERIFY(!propertiesBoxButton(dialog, QDialogButtonBox::Save));

    int finished = 0;
    // The result would read 0 even if nothing had happened. Counting the signal shows that the
    // dialog ended, and that it did so once.
    connect(&dialog, &QDialog::finished, this, [&finished]() { ++finished; });
    QTest::mouseClick(propertiesBoxButton(dialog, QDialogButtonBox::Close), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(finished, 1);
}

void TestPropertiesDialog::editedFieldsReachDocument()
{
    PropertiesDialog dialog;
    fillPropertiesFrom(dialog, m_file, true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *edit = dialog.findChild<QToolButton *>(QStringLiteral("EditButton"));
    QTest::mouseClick(edit, Qt::LeftButton);
    // Entering edit mode disables the Edit button and puts Cancel in the place of Close.
    QVERIFY(!edit->isEnabled());
    QVERIFY(!propertiesBoxButton(dialog, QDialogButtonBox::Close));
    QVERIFY(propertiesBoxButton(dialog, QDialogButtonBox::Cancel));

    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("NameEdit"));
    auto *male = dialog.findChild<QRadioButton *>(QStringLiteral("MaleButton"));
    auto *birthday = dialog.findChild<QDateEdit *>(QStringLiteral("BirthdayEdit"));
    auto *comments = dialog.findChild<QPlainTextEdit *>(QStringLiteral("CommentsEdit"));
    // The field still holds the name from the file, and the typed keys would be added to it. The
    // blanks around the new name are deliberate, see the check after reloading.
    name->clear();
    QTest::keyClicks(name, QStringLiteral("  Anna Weber "));
    QTest::mouseClick(male, Qt::LeftButton);
    birthday->setDate(QDate(1981, 6, 7));
    // Typing goes in at the cursor, so it is moved to the end first: "First visit" becomes "First
    // visit, follow-up".
    comments->moveCursor(QTextCursor::End);
    QTest::keyClicks(comments, QStringLiteral(", follow-up"));

    PropertiesBoxSeen seen;
    // Armed although no message is expected: if one came, it would be answered and noted, and the
    // test would fail instead of hanging.
    answerPropertiesBox(&seen);
    QTest::mouseClick(propertiesBoxButton(dialog, QDialogButtonBox::Save), Qt::LeftButton);
    QVERIFY(!seen.shown);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // What the viewer writes back after an accepted dialog, saved and loaded again.
    m_file.setUserName(name->text());
    // The reverse of the mapping in fillPropertiesFrom(): male is stored as 0, female as 1.
    m_file.setUserSex(male->isChecked() ? 0 : 1);
    m_file.setUserBirthday(birthday->date());
    m_file.setComments(comments->toPlainText());
    QVERIFY(m_file.saveFile());
    // A second object reads the file from disk, so values that stayed only in the memory of m_file
    // cannot pass the test.
    DataFile reloaded;
    QVERIFY(reloaded.load(m_path));
    // The blanks at both ends survive; the name is not trimmed on the way to the file.
    QCOMPARE(reloaded.userName(), QStringLiteral("  Anna Weber "));
    QCOMPARE(reloaded.userSex(), 0);
    QCOMPARE(reloaded.userBirthday(), QDate(1981, 6, 7));
    QCOMPARE(reloaded.comments(), QStringLiteral("First visit, follow-up"));
}

// Names that hold nothing but white space, or nothing at all. The refusal must treat them alike.
void TestPropertiesDialog::blankNameRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("   ");
    QTest::newRow("tab") << QStringLiteral("\t");
}

void TestPropertiesDialog::blankNameRefused()
{
    QFETCH(QString, typed);
    PropertiesDialog dialog;
    fillPropertiesFrom(dialog, m_file, true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.findChild<QToolButton *>(QStringLiteral("EditButton")),
                      Qt::LeftButton);
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("NameEdit"));
    name->clear();
    QTest::keyClicks(name, typed);

    PropertiesBoxSeen seen;
    answerPropertiesBox(&seen);
    QTest::mouseClick(propertiesBoxButton(dialog, QDialogButtonBox::Save), Qt::LeftButton);
    // The refused Save must leave the dialog open in edit mode, with the focus back in the name
    // field, wherever the typing and the click on Save had left it.
    QVERIFY(seen.shown);
    QCOMPARE(seen.title, QStringLiteral("Properties"));
    QCOMPARE(seen.text, QStringLiteral("Please enter name"));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
    QCOMPARE(dialog.focusWidget(), name);
    QVERIFY(!name->isReadOnly());
    QVERIFY(propertiesBoxButton(dialog, QDialogButtonBox::Save));

    // A name typed then goes through.
    QTest::keyClicks(name, QStringLiteral("Bo"));
    // No answer is armed this time, so a second message box would block the test here.
    QTest::mouseClick(propertiesBoxButton(dialog, QDialogButtonBox::Save), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestPropertiesDialog::cancelAfterEditsRejects()
{
    PropertiesDialog dialog;
    fillPropertiesFrom(dialog, m_file, true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.findChild<QToolButton *>(QStringLiteral("EditButton")),
                      Qt::LeftButton);
    QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("NameEdit")),
                     QStringLiteral(" Jr"));
    int finished = 0;
    connect(&dialog, &QDialog::finished, this, [&finished]() { ++finished; });
    // No message answer is armed, so Cancel has to drop the edits without asking.
    QTest::mouseClick(propertiesBoxButton(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(finished, 1);
}

// Four passes: light and dark, each in view and in edit mode.
void TestPropertiesDialog::rendersInBothThemes()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    ThemeManager::instance()->setAuto(false);
    for (const bool dark : {false, true}) {
        ThemeManager::instance()->setDark(dark);
        for (const bool editing : {false, true}) {
            // A new dialog for each pass, created after the theme is set, starts in view mode and
            // carries nothing over from the pass before.
            PropertiesDialog dialog;
            fillPropertiesFrom(dialog, m_file, true);
            if (editing)
                QTest::mouseClick(dialog.findChild<QToolButton *>(QStringLiteral("EditButton")),
                                  Qt::LeftButton);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            // Every text of the window stands out from what it is drawn on.
            {
                const QStringList unreadable = TestSupport::Contrast::unreadableTexts(&dialog);
                QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
            }
            savePropertiesShot(
                    dialog.grab().toImage(),
                    QStringLiteral("properties_%1_%2")
                            .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"),
                                 editing ? QStringLiteral("edit") : QStringLiteral("view")));
            // Every field lies whole inside the dialog.
            for (const char *objectName : {"FilenameLabel", "EditButton", "SexWidget",
                                           "BirthdayEdit", "CommentsEdit", "buttonBox"}) {
                // The widget may be nested deeper in the dialog, so its top left corner is first
                // mapped to the dialog's coordinates. A failure prints the name of the widget that
                // sticks out.
                const auto *w = dialog.findChild<QWidget *>(QLatin1String(objectName));
                QVERIFY2(dialog.rect().contains(QRect(w->mapTo(&dialog, QPoint(0, 0)), w->size())),
                         objectName);
            }
        }
    }
    // ThemeManager is a shared instance, so the light theme is put back for whatever runs next.
    ThemeManager::instance()->setDark(false);
}

// The class with Q_OBJECT is declared in a .cpp, so its moc file has to be included below it.
VELMORA_TEST_MAIN(TestPropertiesDialog)
#include "tst_propertiesdialog.moc"
