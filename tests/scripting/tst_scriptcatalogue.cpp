/*
 * Checks the menu behind the script window's Insert button: its groups and entries, its place in
 * the toolbar and what choosing an entry does to the editor. Tests reach the menu from the window
 * through button, menu and group, and each helper passes on null when a step is not found, so the
 * test fails at a QVERIFY and not in a crash. Entry texts are compared character by character,
 * since the text shown in the menu is also the text inserted.
 */
#include "tests/scripting/scriptwindowfixture.h"

#include <QMenu>
#include <QToolBar>
#include <QToolButton>

using namespace ScriptWindowFixture;

namespace {

// The search goes through all descendants of the window and uses the visible text, so it relies on
// the English label "Insert".
QToolButton *catalogueInsertButton(CalcScriptWindow *window)
{
    for (QToolButton *button : window->findChildren<QToolButton *>()) {
        if (button->text() == QLatin1String("Insert"))
            return button;
    }
    return nullptr;
}

QMenu *catalogueMenu(CalcScriptWindow *window)
{
    QToolButton *button = catalogueInsertButton(window);
    return button ? button->menu() : nullptr;
}

// The group is needed to tell entries apart, because a text such as "toString()" may stand in
// several groups. Both texts must match exactly; null means that no such entry was found.
QAction *catalogueEntry(CalcScriptWindow *window, const QString &group, const QString &text)
{
    QMenu *menu = catalogueMenu(window);
    if (!menu)
        return nullptr;
    for (QAction *groupAction : menu->actions()) {
        if (groupAction->text() != group || !groupAction->menu())
            continue;
        for (QAction *entry : groupAction->menu()->actions()) {
            if (entry->text() == text)
                return entry;
        }
    }
    return nullptr;
}

} // namespace

class TestScriptCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void groupsInOrder();
    void entriesAsWritten_data();
    void entriesAsWritten();
    void buttonBeforeHelp();
    void insertsAtTheCursor_data();
    void insertsAtTheCursor();
};

void TestScriptCatalogue::init()
{
    freshSettings();
}

void TestScriptCatalogue::groupsInOrder()
{
    OpenWindow window({});
    QMenu *menu = catalogueMenu(window.get());
    QVERIFY(menu);
    // Comparing lists of pairs checks names, order and counts in one step. An added or removed
    // entry changes its group's number here and the total below, which is the sum of the twelve
    // counts: 13 + 20 + 5 + 22 and so on up to 169.
    const QList<QPair<QString, int>> expected{{"Global", 13}, {"Object", 20}, {"Function", 5},
                                              {"Array", 22},  {"String", 20}, {"Boolean", 3},
                                              {"Number", 6},  {"Math", 26},   {"Date", 44},
                                              {"RegExp", 4},  {"Error", 4},   {"JSON", 2}};
    QList<QPair<QString, int>> seen;
    int total = 0;
    for (QAction *group : menu->actions()) {
        QVERIFY(group->menu());
        seen.append({group->text(), group->menu()->actions().size()});
        total += group->menu()->actions().size();
        for (QAction *entry : group->menu()->actions())
            QVERIFY(entry->shortcut().isEmpty());
    }
    QCOMPARE(seen, expected);
    QCOMPARE(total, 169);
}

// Positions count from 0 within the group, so 43 is the last of the 44 Date entries and 1 the last
// of the two JSON entries.
void TestScriptCatalogue::entriesAsWritten_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");

    QTest::newRow("first") << "Global" << 0 << "console.log(text)";
    // The ellipsis is one character, U+2026, not three dots; fromUtf8 decodes its bytes
    // explicitly.
    QTest::newRow("doubled parenthesis and ellipsis")
            << "Function" << 4 << QString::fromUtf8("bind((thisArg [, arg1 [, arg2, \u2026]])");
    // The blank stands before the comma and not after it; the row holds the spacing to exactly
    // that.
    QTest::newRow("blank before comma") << "String" << 6 << "indexOf(searchString ,position)";
    QTest::newRow("same text in another group") << "Object" << 14 << "toString()";
    QTest::newRow("Math.PI") << "Math" << 5 << "Math.PI";
    QTest::newRow("date signature")
            << "Date" << 0
            << "new Date(year, month[, day[, hour[, minute[, second[, millisecond]]]]])";
    QTest::newRow("last date entry") << "Date" << 43 << "toJSON()";
    QTest::newRow("last") << "JSON" << 1 << "JSON.stringify(value [, replacer [, space]])";
}

void TestScriptCatalogue::entriesAsWritten()
{
    QFETCH(QString, group);
    QFETCH(int, position);
    QFETCH(QString, text);
    OpenWindow window({});
    QMenu *menu = catalogueMenu(window.get());
    QVERIFY(menu);
    QMenu *groupMenu = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() == group)
            groupMenu = action->menu();
    }
    QVERIFY(groupMenu);
    // Looking the entry up by position and not by text checks its place in the group as well.
    QCOMPARE(groupMenu->actions().at(position)->text(), text);
}

void TestScriptCatalogue::buttonBeforeHelp()
{
    OpenWindow window({});
    QToolButton *button = catalogueInsertButton(window.get());
    QVERIFY(button);
    // With InstantPopup a press opens the menu straight away; the button has no action of its own
    // to run.
    QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QVERIFY(!button->icon().isNull());
    auto *bar = window->findChild<QToolBar *>(QStringLiteral("toolBar"));
    QStringList order;
    // Writes the toolbar as one string, with "|" for a separator, so a single comparison covers
    // order and grouping. The Insert button is a widget placed in the bar, so it is recognised by
    // its widget and not by its action's text.
    for (QAction *action : bar->actions()) {
        if (action->isSeparator())
            order << QStringLiteral("|");
        else if (bar->widgetForAction(action) == button)
            order << QStringLiteral("Insert");
        else
            order << action->text();
    }
    QCOMPARE(order.join(QLatin1Char(',')),
             QStringLiteral("New,Open,Save,Save as,|,Cut,Copy,Paste,|,Undo,Redo,|,Insert,Help,|,"
                            "Run,Run all"));
}

// Start and end are character positions in the text that the test picks for the row; equal values
// mean a bare cursor. In "var = 1;" position 4 lies just before "=", in "var x= 1;" the range 4 to
// 5 covers "x", and in "var x = 0;" the range 8 to 9 covers "0".
void TestScriptCatalogue::insertsAtTheCursor_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionEnd");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no selection") << "Math"
                                  << "Math.PI" << 4 << 4 << "var Math.PI= 1;";
    QTest::newRow("selection replaced") << "Math"
                                        << "Math.PI" << 4 << 5 << "var Math.PI= 1;";
    QTest::newRow("whole signature")
            << "Date"
            << "new Date(year, month[, day[, hour[, minute[, second[, millisecond]]]]])" << 8 << 9
            << "var x = new Date(year, month[, day[, hour[, minute[, second[, millisecond]]]]]);";
}

void TestScriptCatalogue::insertsAtTheCursor()
{
    QFETCH(QString, group);
    QFETCH(QString, entry);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionEnd);
    QFETCH(QString, expected);
    OpenWindow window({});
    JSEdit *editor = editorOf(window.get());
    // The starting text follows from the row: no selection, the Date group, or else a selected
    // "x". A new row must fit one of these three or extend the choice.
    editor->setPlainText(selectionStart == selectionEnd   ? QStringLiteral("var = 1;")
                         : group == QLatin1String("Date") ? QStringLiteral("var x = 0;")
                                                          : QStringLiteral("var x= 1;"));
    // textCursor() returns a copy, so the selection takes effect only through setTextCursor(). The
    // first setPosition moves both ends, the second with KeepAnchor only the free end.
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(selectionStart);
    cursor.setPosition(selectionEnd, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    QAction *action = catalogueEntry(window.get(), group, entry);
    QVERIFY(action);
    // Triggers the action directly, without opening the popup, which would wait for input.
    action->trigger();
    QCOMPARE(editor->toPlainText(), expected);
    // The cursor has to stand behind the inserted text with nothing selected, so that typing goes
    // on from there: for Math.PI at 4 that is 4 + 7 = 11.
    QCOMPARE(editor->textCursor().position(), selectionStart + entry.size());
    QVERIFY(!editor->textCursor().hasSelection());
}

VELMORA_TEST_MAIN(TestScriptCatalogue)
#include "tst_scriptcatalogue.moc"
