/*
 * Checks a list whose rows are widgets with a check box and buttons that move the row up or down.
 * fill adds the rows, the tests click or call restoreOrder, and currentOrder then gives the names
 * with their check states from top to bottom. Which buttons are visible depends on a row's place,
 * so buttonsShown is compared after rows are added, moved or restored. Tests that click first show
 * the list and wait until it is exposed.
 */
#include "tests/support/testmain.h"

#include "widgets/itemorderlist.h"
#include "widgets/itemorderlistcontrol.h"
#include "widgets/nofocusdelegate.h"

#include <QCheckBox>
#include <QToolButton>

namespace {

using Order = ItemOrderList::Order;

// The two lists run in parallel, so checked needs at least as many entries as names. The visible
// text differs from the name: row a shows "Text of a".
void fill(ItemOrderList &list, const QStringList &names, const QList<bool> &checked)
{
    for (int i = 0; i < names.size(); ++i)
        list.addItem(QStringLiteral("Text of %1").arg(names.at(i)), QIcon(), names.at(i),
                     checked.at(i));
}

// Gives one string per row, with U for a visible up button, D for a visible down button and - for
// a hidden one. A middle row gives UD.
QStringList buttonsShown(const ItemOrderList &list)
{
    QStringList shown;
    for (int row = 0; row < list.count(); ++row) {
        ItemOrderListControl *c = list.control(row);
        shown << QStringLiteral("%1%2").arg(c->isUpVisible() ? "U" : "-",
                                            c->isDownVisible() ? "D" : "-");
    }
    return shown;
}

void clickCheckBox(ItemOrderListControl *control)
{
    QCheckBox *box = control->checkBox();
    // Without a position mouseClick aims at the centre of the widget, where a check box wider than
    // its contents does not react. Eight pixels from the left aims at the indicator.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

} // namespace

class TestItemOrderList : public QObject
{
    Q_OBJECT

private slots:
    void setup();
    void buttonsAtTheEnds();
    void moveWithButtons();
    void restoreOrder_data();
    void restoreOrder();
    void keepOneChecked();
    void rowsAreNotSelectable();
};

void TestItemOrderList::setup()
{
    ItemOrderList list;
    QVERIFY(list.uniformItemSizes());
    QCOMPARE(list.verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
    QVERIFY(qobject_cast<NoFocusDelegate *>(list.itemDelegate()));
    QCOMPARE(list.editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(!list.keepOneChecked());
}

void TestItemOrderList::buttonsAtTheEnds()
{
    ItemOrderList list;
    fill(list, {QStringLiteral("a")}, {true});
    QCOMPARE(buttonsShown(list), QStringList{QStringLiteral("--")});
    // Adding rows also changes the one already there: a is no longer last and gains its down
    // button.
    fill(list, {QStringLiteral("b"), QStringLiteral("c")}, {false, true});
    // The extra parentheses keep the commas inside the braces from splitting the macro arguments.
    QCOMPARE(buttonsShown(list),
             (QStringList{QStringLiteral("-D"), QStringLiteral("UD"), QStringLiteral("U-")}));
    ItemOrderListControl *second = list.control(1);
    QCOMPARE(second->text(), QStringLiteral("Text of b"));
    QCOMPARE(second->name(), QStringLiteral("b"));
    QCOMPARE(second->row(), 1);
}

void TestItemOrderList::moveWithButtons()
{
    ItemOrderList list;
    fill(list, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
         {true, false, true});
    list.resize(300, 300);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    QTest::mouseClick(list.control(2)->upButton(), Qt::LeftButton);
    QCOMPARE(list.currentOrder(), (Order{{QStringLiteral("a"), true},
                                         {QStringLiteral("c"), true},
                                         {QStringLiteral("b"), false}}));
    QCOMPARE(buttonsShown(list),
             (QStringList{QStringLiteral("-D"), QStringLiteral("UD"), QStringLiteral("U-")}));
    // A control reports its own row, which has to follow the move for c and also for b, which c
    // passed.
    for (int row = 0; row < 3; ++row)
        QCOMPARE(list.control(row)->row(), row);

    QTest::mouseClick(list.control(0)->downButton(), Qt::LeftButton);
    QCOMPARE(list.currentOrder(), (Order{{QStringLiteral("c"), true},
                                         {QStringLiteral("a"), true},
                                         {QStringLiteral("b"), false}}));
    // The moved row keeps its text and check state, and its new buttons work.
    QCOMPARE(list.control(1)->text(), QStringLiteral("Text of a"));
    // The control is looked up by row again, because a now stands in row 1. This click takes it to
    // the end: c, b, a.
    QTest::mouseClick(list.control(1)->downButton(), Qt::LeftButton);
    QCOMPARE(list.currentOrder().last().first, QStringLiteral("a"));
}

void TestItemOrderList::restoreOrder_data()
{
    QTest::addColumn<Order>("saved");
    QTest::addColumn<Order>("expected");
    const QString a = QStringLiteral("a"), b = QStringLiteral("b"), c = QStringLiteral("c"),
                  d = QStringLiteral("d");
    QTest::newRow("all saved") << Order{{c, false}, {a, true}, {d, true}, {b, false}}
                               << Order{{c, false}, {a, true}, {d, true}, {b, false}};
    // Saved rows go to their saved places, d to 0 and b to 1. The others, a and c, follow in their
    // old order and stay checked.
    QTest::newRow("part saved") << Order{{d, false}, {b, true}}
                                << Order{{d, false}, {b, true}, {a, true}, {c, true}};
    // The unknown name still uses up place 0, so c goes to place 1 and a stays in front.
    QTest::newRow("unknown name skipped") << Order{{QStringLiteral("gone"), true}, {c, false}}
                                          << Order{{a, true}, {c, false}, {b, true}, {d, true}};
    // The saved place of a is 5, past the last row 3, so it ends up last.
    QTest::newRow("past the end") << Order{{b, true},
                                           {QStringLiteral("x"), true},
                                           {QStringLiteral("y"), true},
                                           {QStringLiteral("z"), true},
                                           {QStringLiteral("w"), true},
                                           {a, false}}
                                  << Order{{b, true}, {c, true}, {d, true}, {a, false}};
}

void TestItemOrderList::restoreOrder()
{
    QFETCH(Order, saved);
    QFETCH(Order, expected);
    ItemOrderList list;
    fill(list, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")},
         {true, true, true, true});
    list.restoreOrder(saved);
    QCOMPARE(list.currentOrder(), expected);
    QCOMPARE(buttonsShown(list), (QStringList{QStringLiteral("-D"), QStringLiteral("UD"),
                                              QStringLiteral("UD"), QStringLiteral("U-")}));
}

void TestItemOrderList::keepOneChecked()
{
    ItemOrderList list;
    list.setKeepOneChecked(true);
    fill(list, {QStringLiteral("a"), QStringLiteral("b")}, {true, true});
    list.resize(300, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Row a can be unchecked because b is still checked. After that b is the only one left, so a
    // click on it must leave it checked.
    clickCheckBox(list.control(0));
    QVERIFY(!list.control(0)->isChecked());
    clickCheckBox(list.control(1));
    QVERIFY(list.control(1)->isChecked());
    QCOMPARE(list.currentOrder(),
             (Order{{QStringLiteral("a"), false}, {QStringLiteral("b"), true}}));

    list.setKeepOneChecked(false);
    // With the rule off the same click works and leaves no row checked.
    clickCheckBox(list.control(1));
    QVERIFY(!list.control(1)->isChecked());
}

void TestItemOrderList::rowsAreNotSelectable()
{
    ItemOrderList list;
    fill(list, {QStringLiteral("a")}, {true});
    // Comparing the full set of flags rules out selecting, dragging and editing at once.
    QCOMPARE(list.item(0)->flags(), Qt::ItemIsEnabled);
    // A list item does not take its size from the widget placed on it, so its hint has to be set
    // to match.
    QCOMPARE(list.item(0)->sizeHint(), list.control(0)->sizeHint());
}

VELMORA_TEST_MAIN(TestItemOrderList)
#include "tst_itemorderlist.moc"
