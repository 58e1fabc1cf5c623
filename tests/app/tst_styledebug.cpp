/*
 * Checks a debugging aid that opens a style sheet editor when a chosen key is pressed, and the
 * editor form itself. The key tests install StyleDebug for F5, send keys to a KeyCounter field,
 * then compare the number of open editors with the presses that got through to the field. The form
 * tests build EditStyleForm directly and work on its child widgets, found by object name. The
 * application object is shared by all tests, so cleanup() has to clear editors, StyleDebug objects
 * and the style sheet after each one.
 */
#include "widgets/editstyleform.h"
#include "widgets/styledebug.h"

#include "tests/support/testmain.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Finds editors by type among the top-level widgets, since the key tests never receive a pointer
// to what was opened. Hidden forms are included. The list is a copy, so cleanup() can delete its
// entries while Qt updates its own widget list.
QList<EditStyleForm *> openEditors()
{
    QList<EditStyleForm *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<EditStyleForm *>(widget))
            found.append(form);
    }
    return found;
}

// Counts the key presses that reach it.
class KeyCounter : public QLineEdit
{
public:
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Modifier keys on their own are not counted.
        if (event->key() != Qt::Key_Shift && event->key() != Qt::Key_Control
            && event->key() != Qt::Key_Alt)
            ++presses;
        QLineEdit::keyPressEvent(event);
    }
};

} // namespace

class TestStyleDebug : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void keyOpensOneEditorPerPress();
    void modifiersDoNotMatter();
    void otherKeysPassThrough();
    void formLayout();
    void applyReplacesApplicationSheet();
    void applyingEmptyTextRemovesSheet();
    void closedEditorIsDeleted();
};

void TestStyleDebug::cleanup()
{
    qDeleteAll(openEditors());
    // A StyleDebug left behind would still react to F5 in the next test, where a single press
    // could then open more than one editor.
    qDeleteAll(qApp->findChildren<StyleDebug *>());
    qApp->setStyleSheet(QString());
}

void TestStyleDebug::keyOpensOneEditorPerPress()
{
    StyleDebug::install(QKeySequence(QStringLiteral("F5")));
    QCOMPARE(qApp->findChildren<StyleDebug *>().size(), 1);

    KeyCounter edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // The key is sent straight to the field, so the second press arrives there even if the first
    // editor has taken the focus.
    QTest::keyClick(&edit, Qt::Key_F5);
    QTest::keyClick(&edit, Qt::Key_F5);
    QCOMPARE(openEditors().size(), 2);
    // The presses that opened the editors went no further.
    QCOMPARE(edit.presses, 0);
}

void TestStyleDebug::modifiersDoNotMatter()
{
    StyleDebug::install(QKeySequence(QStringLiteral("F5")));
    KeyCounter edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // QTest also sends the held modifiers as key presses of their own. KeyCounter leaves them out,
    // so a count of 0 speaks for F5 alone.
    QTest::keyClick(&edit, Qt::Key_F5, Qt::ShiftModifier);
    QTest::keyClick(&edit, Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(openEditors().size(), 2);
    QCOMPARE(edit.presses, 0);
}

void TestStyleDebug::otherKeysPassThrough()
{
    StyleDebug::install(QKeySequence(QStringLiteral("F5")));
    KeyCounter edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QTest::keyClicks(&edit, QStringLiteral("ab"));
    QTest::keyClick(&edit, Qt::Key_F6);
    QCOMPARE(openEditors().size(), 0);
    // The presses are a, b and F6; F6 counts although it adds no text.
    QCOMPARE(edit.presses, 3);
    QCOMPARE(edit.text(), QStringLiteral("ab"));
}

void TestStyleDebug::formLayout()
{
    // The sheet must be set before the form is constructed, because the last check expects the
    // editor to start with it.
    qApp->setStyleSheet(QStringLiteral("QLabel { color: #123456; }"));
    // This form can live on the stack because it is never closed here; with WA_DeleteOnClose,
    // closing it would make Qt delete a stack object.
    EditStyleForm form;
    QCOMPARE(form.objectName(), QStringLiteral("EditStyleForm"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Edit Style Form"));
    QCOMPARE(form.size(), QSize(600, 400));
    QVERIFY(form.testAttribute(Qt::WA_DeleteOnClose));

    auto *layout = qobject_cast<QVBoxLayout *>(form.layout());
    QVERIFY(layout);
    QCOMPARE(layout->objectName(), QStringLiteral("verticalLayout"));
    QCOMPARE(layout->spacing(), 4);
    QCOMPARE(layout->contentsMargins(), QMargins(8, 8, 8, 8));
    QCOMPARE(layout->itemAt(0)->widget()->objectName(), QStringLiteral("widget"));

    auto *button = form.findChild<QPushButton *>(QStringLiteral("ApplyButton"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Apply style"));
    QLayout *row = layout->itemAt(0)->widget()->layout();
    QCOMPARE(row->objectName(), QStringLiteral("horizontalLayout"));
    QCOMPARE(row->itemAt(0)->widget(), button);
    QVERIFY(row->itemAt(1)->spacerItem());

    auto *edit = form.findChild<QPlainTextEdit *>(QStringLiteral("StyleEdit"));
    QVERIFY(edit);
    QCOMPARE(layout->itemAt(1)->widget(), edit);
    QCOMPARE(edit->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(edit->font().pointSize(), 10);
    QCOMPARE(edit->toPlainText(), QStringLiteral("QLabel { color: #123456; }"));
}

void TestStyleDebug::applyReplacesApplicationSheet()
{
    qApp->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    auto *form = new EditStyleForm;
    // Built while the sheet is still red, and never shown. Both forms are left to cleanup(), which
    // deletes them as top-level widgets.
    auto *other = new EditStyleForm;
    form->show();
    auto *edit = form->findChild<QPlainTextEdit *>(QStringLiteral("StyleEdit"));
    edit->setPlainText(QStringLiteral("QLabel { color: blue; }"));
    auto *button = form->findChild<QPushButton *>(QStringLiteral("ApplyButton"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QLabel { color: blue; }"));
    QVERIFY(button->isEnabled());
    // Other open editors keep the text they opened with.
    QCOMPARE(other->findChild<QPlainTextEdit *>(QStringLiteral("StyleEdit"))->toPlainText(),
             QStringLiteral("QLabel { color: red; }"));
}

void TestStyleDebug::applyingEmptyTextRemovesSheet()
{
    qApp->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    auto *form = new EditStyleForm;
    form->show();
    form->findChild<QPlainTextEdit *>(QStringLiteral("StyleEdit"))->clear();
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("ApplyButton")),
                      Qt::LeftButton);
    QCOMPARE(qApp->styleSheet(), QString());
}

void TestStyleDebug::closedEditorIsDeleted()
{
    auto *form = new EditStyleForm;
    QPointer<EditStyleForm> watch(form);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->close();
    // Qt deletes a WA_DeleteOnClose widget through deleteLater, so the pointer is not yet null
    // when close() returns. The macro runs the event loop until the deletion has happened or its
    // time is up.
    QTRY_VERIFY(watch.isNull());
}

VELMORA_TEST_MAIN(TestStyleDebug)
#include "tst_styledebug.moc"
