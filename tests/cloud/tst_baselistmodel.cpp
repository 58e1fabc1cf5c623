/*
 * Exercises the base list model on its own, with no service behind it: row storage, id lookups,
 * role numbering, edits, cell values, and drag and drop. CardList fills in the hooks the model
 * calls for creating an item, computing a role and taking a drop, and it records what reaches the
 * drop hook. Each test builds its own CardList, fills it with cardItem or a map, and attaches
 * signal spies only once the rows it does not want counted are in place. Tests share no state, so
 * they do not depend on each other's order.
 */
#include "tests/support/testmain.h"

#include "cloud/items/baselistmodel.h"
#include "cloud/items/carditem.h"

#include <QMimeData>
#include <QSignalSpy>

namespace {

// A list of cards with one computed role ("statustext") and two columns.
class CardList : public BaseListModel
{
public:
    // Registration order fixes the numbers: the first computed role gets 65791 and the second
    // 65792, and addRoleName stores them in the two members. The second column is found through
    // its computed role, the first through a card property. The third column names neither, so its
    // cells must stay empty.
    CardList()
    {
        addRoleName(statusRole, "statustext");
        addRoleName(secondRole, "second");
        appendColumn("name", QStringLiteral("Name"));
        appendColumn("statustext", QStringLiteral("Status"));
        appendColumn("nosuchthing", QStringLiteral("Missing"));
    }

    // Holds the number the model assigned, which roleData compares against; 0 only lasts until the
    // constructor body runs.
    int statusRole = 0;
    int secondRole = 0;
    // Keeps only the ids of the latest drop, so dropCalls is needed to tell a hook that was not
    // reached from one given an empty list.
    QVector<int> dropped;
    int dropCalls = 0;

protected:
    // The model also uses this for lookups that find nothing, so the placeholder a caller gets
    // back is a real CardItem and not a bare base item.
    QSharedPointer<BaseItem> createItem() const override
    {
        return QSharedPointer<CardItem>::create();
    }
    // Only statusRole gets a value. secondRole falls through to an invalid QVariant, which lets
    // the get test check that a role without a value still appears in the map.
    QVariant roleData(const QSharedPointer<BaseItem> &item, int role) const override
    {
        if (role == statusRole)
            return QStringLiteral("status of %1").arg(item->id());
        return QVariant();
    }
    // Returns false on purpose: the base hook accepts drops, so a false from dropMimeData shows
    // that this result was passed on.
    bool dropItems(const QVector<int> &ids, const QModelIndex &) override
    {
        ++dropCalls;
        dropped = ids;
        return false;
    }
};

QSharedPointer<BaseItem> cardItem(int id, const QString &name = QString())
{
    auto item = QSharedPointer<CardItem>::create();
    item->setId(id);
    item->setName(name);
    return item;
}

// Takes the first argument of each emission in order, so comparing the list checks the order of
// removal as well as the ids. The spied signal must carry an int id as its first argument.
QList<int> removedIds(const QSignalSpy &spy)
{
    QList<int> ids;
    for (const QList<QVariant> &arguments : spy)
        ids.append(arguments.at(0).toInt());
    return ids;
}

} // namespace

// Qt Test finds the tests through the meta-object, so a new test must be declared among these
// private slots to be run.
class TestBaseListModel : public QObject
{
    Q_OBJECT

private slots:
    void rolesNumberTheProperties();
    void lookupsOutsideTheRows();
    void negativeIdsAreSearchedButNeverExist();
    void findByPropertyGivesTheId();
    void appendingSkipsPresentIds();
    void appendItemsAnnouncesOnlyNewRows();
    void appendFromAMap();
    void clearingAnnouncesEveryRow();
    void removeItemAndRow();
    void editWithAMap();
    void editWithAnItemWritesTheDifference();
    void cellValues();
    void getAddsComputedRoles();
    void dragCarriesEachIdOnce();
    void droppingHandsTheIdsToTheHook();
};

// Property roles start at 257, which is Qt::UserRole + 1, and run without a gap to label at 262.
// Number 263 must stay unused, since cellValues relies on it giving no value. The computed roles
// have their own range from 65791, and the standard Qt roles such as display remain in the table.
void TestBaseListModel::rolesNumberTheProperties()
{
    CardList model;
    const QHash<int, QByteArray> roles = model.roleNames();
    QCOMPARE(roles.value(257), QByteArray("id"));
    QCOMPARE(roles.value(258), QByteArray("name"));
    QCOMPARE(roles.value(259), QByteArray("sex"));
    QCOMPARE(roles.value(260), QByteArray("birthday"));
    QCOMPARE(roles.value(261), QByteArray("comments"));
    QCOMPARE(roles.value(262), QByteArray("label"));
    QVERIFY(!roles.contains(263));
    QCOMPARE(model.statusRole, 65791);
    QCOMPARE(model.secondRole, 65792);
    QCOMPARE(roles.value(65791), QByteArray("statustext"));
    QCOMPARE(roles.value(Qt::DisplayRole), QByteArray("display"));
}

void TestBaseListModel::lookupsOutsideTheRows()
{
    CardList model;
    model.appendItems({cardItem(7), cardItem(9)});
    QCOMPARE(model.getIdByRow(-1), -1);
    QCOMPARE(model.getIdByRow(2), -1);
    QCOMPARE(model.getIdByRow(1), 9);

    // A row past the end gives a fresh card with id -1 instead of null, so callers may use the
    // result without a null check. The count afterwards shows that the placeholder was not added
    // as a row.
    const QSharedPointer<BaseItem> outside = model.getItemByRow(2);
    QVERIFY(outside);
    QVERIFY(qobject_cast<CardItem *>(outside.data()));
    QCOMPARE(outside->id(), -1);
    QCOMPARE(model.count(), 2);

    const QSharedPointer<BaseItem> missing = model.getItem(100);
    QCOMPARE(missing->id(), -1);
    QVERIFY(!model.items().contains(missing));
    QCOMPARE(model.getByRow(5).value("id").toInt(), -1);

    // The result has one entry per requested id, in the order asked: 9, 100, 7 gives cards 9, -1
    // and 7. Callers can therefore pair it with their request by index.
    const QVector<QSharedPointer<BaseItem>> byIds = model.itemsByIds({9, 100, 7});
    QCOMPARE(byIds.size(), 3);
    QCOMPARE(byIds.at(0)->id(), 9);
    QCOMPARE(byIds.at(1)->id(), -1);
    QCOMPARE(byIds.at(2)->id(), 7);
}

// A negative id can be stored and getRowById finds it in row 1, yet itemExists denies it. The two
// calls are not interchangeable as a test for presence.
void TestBaseListModel::negativeIdsAreSearchedButNeverExist()
{
    CardList model;
    model.appendItems({cardItem(1), cardItem(-5)});
    QCOMPARE(model.count(), 2);
    QVERIFY(!model.itemExists(-5));
    QCOMPARE(model.getRowById(-5), 1);
    QCOMPARE(model.getRowById(3), -1);
}

// Ada sits in row 3, so the answer 42 proves that the id is returned and not the row. No match
// gives -1.
void TestBaseListModel::findByPropertyGivesTheId()
{
    CardList model;
    model.appendItems({cardItem(1, "a"), cardItem(2, "b"), cardItem(3, "c"), cardItem(42, "Ada")});
    QCOMPARE(model.findByProperty("name", QStringLiteral("Ada")), 42);
    QCOMPARE(model.findByProperty("name", QStringLiteral("nobody")), -1);
}

void TestBaseListModel::appendingSkipsPresentIds()
{
    CardList model;
    model.appendItem(cardItem(1, "first"));
    // The spies come after the first append, so a count of 0 speaks for the duplicate alone. The
    // duplicate is dropped whole: its name does not replace the stored one, and no signal goes
    // out.
    QSignalSpy count(&model, &BaseListModel::countChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.appendItem(cardItem(1, "again"));
    QCOMPARE(model.count(), 1);
    QCOMPARE(count.count(), 0);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(model.getItem(1)->property("name").toString(), QStringLiteral("first"));

    model.appendItem(cardItem(2));
    QCOMPARE(count.count(), 1);
    QCOMPARE(model.count(), 2);
}

void TestBaseListModel::appendItemsAnnouncesOnlyNewRows()
{
    CardList model;
    model.appendItem(cardItem(1));
    QSignalSpy count(&model, &BaseListModel::countChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    model.appendItems({cardItem(1)});
    QCOMPARE(count.count(), 0);
    QCOMPARE(inserted.count(), 0);

    // Card 1 is already present and the second 5 repeats an id within the same batch, so only 5
    // and 6 are added. They arrive as one insertion covering rows 1 to 2, with one count signal,
    // and the first of the two fives wins.
    model.appendItems({cardItem(5, "x"), cardItem(1), cardItem(5, "y"), cardItem(6)});
    QCOMPARE(model.count(), 3);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 1);
    QCOMPARE(inserted.at(0).at(2).toInt(), 2);
    QCOMPARE(count.count(), 1);
    QCOMPARE(model.getItem(5)->property("name").toString(), QStringLiteral("x"));
}

void TestBaseListModel::appendFromAMap()
{
    CardList model;
    // The birthday is given as ISO text and must end up as a real date in the card. The second map
    // has the same id and is ignored, just like a duplicate item.
    model.appendItem(QVariantMap{{"id", 3}, {"name", "Ada"}, {"birthday", "1975-03-09"}});
    model.appendItem(QVariantMap{{"id", 3}, {"name", "Other"}});
    QCOMPARE(model.count(), 1);
    const auto item = model.getItem(3).objectCast<CardItem>();
    QVERIFY(item);
    QCOMPARE(item->name(), QStringLiteral("Ada"));
    QCOMPARE(item->birthday(), QDate(1975, 3, 9));
}

void TestBaseListModel::clearingAnnouncesEveryRow()
{
    CardList model;
    QSignalSpy removed(&model, &BaseListModel::itemRemoved);
    QSignalSpy count(&model, &BaseListModel::countChanged);
    QSignalSpy rowsRemoved(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    // Clearing an empty model must be silent, so views are not told about a removal of no rows.
    model.clearItems();
    QCOMPARE(removed.count() + count.count() + rowsRemoved.count(), 0);

    model.appendItems({cardItem(4), cardItem(8), cardItem(2)});
    // Appending has already raised countChanged once, so that spy is reset. The two removal spies
    // need no reset because appending does not trigger them.
    count.clear();
    // Every id is announced before the rows go.
    int rowsWhenAnnounced = -1;
    // The lambda overwrites its sample on each announcement, so the value left is the one taken at
    // the last id. Reading 3 there means that no row had gone by then, and the starting -1 would
    // show that it never ran.
    connect(&model, &BaseListModel::itemRemoved, this, [&] { rowsWhenAnnounced = model.count(); });
    model.clearItems();
    QCOMPARE(removedIds(removed), (QList<int>{4, 8, 2}));
    QCOMPARE(rowsWhenAnnounced, 3);
    // The three rows leave in one removal, although each id was announced separately.
    QCOMPARE(rowsRemoved.count(), 1);
    QCOMPARE(count.count(), 1);
    QCOMPARE(model.count(), 0);
}

void TestBaseListModel::removeItemAndRow()
{
    CardList model;
    model.appendItems({cardItem(4), cardItem(8), cardItem(2)});
    QSignalSpy removed(&model, &BaseListModel::itemRemoved);
    model.removeItem(8);
    // An unknown id and rows outside the list are ignored without a signal, so 8 remains the only
    // id announced.
    model.removeItem(99);
    model.removeRow(5);
    model.removeRow(-1);
    QCOMPARE(removedIds(removed), QList<int>{8});
    // With 8 gone the rows hold 4 and 2, so row 1 now means id 2.
    model.removeRow(1);
    QCOMPARE(removedIds(removed), (QList<int>{8, 2}));
    QCOMPARE(model.count(), 1);
    QCOMPARE(model.getIdByRow(0), 4);
}

void TestBaseListModel::editWithAMap()
{
    CardList model;
    model.appendItems({cardItem(3, "three"), cardItem(0, "zero")});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // Without "id" the row of id 0 is edited.
    model.editItem(QVariantMap{{"name", "nameless"}});
    QCOMPARE(model.getItem(0)->property("name").toString(), QStringLiteral("nameless"));
    QCOMPARE(changed.count(), 1);
    // The row of id 0 is row 1. The change is reported for the whole row, columns 0 to 2, and an
    // empty role list tells views that any role may have changed.
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().column(), 0);
    QCOMPARE(changed.at(0).at(1).toModelIndex().column(), 2);
    QVERIFY(changed.at(0).at(2).value<QVector<int>>().isEmpty());

    // An edit for an id that is not present neither adds a row nor signals a change.
    model.editItem(QVariantMap{{"id", 77}, {"name", "nobody"}});
    QCOMPARE(changed.count(), 1);
}

void TestBaseListModel::editWithAnItemWritesTheDifference()
{
    CardList model;
    auto stored = QSharedPointer<CardItem>::create();
    stored->setId(3);
    stored->setName("Ada");
    stored->setSex(1);
    model.appendItem(stored);

    auto edited = QSharedPointer<CardItem>::create();
    edited->setId(3);
    edited->setName("Ada");
    edited->setSex(0);
    edited->setBirthday(QDate(1975, 3, 9));

    QSignalSpy name(stored.data(), &CardItem::nameChanged);
    QSignalSpy sex(stored.data(), &CardItem::sexChanged);
    QSignalSpy values(stored.data(), &BaseItem::valuesChanged);
    // The edit is written into the stored object itself, field by field. The name is equal and
    // stays silent, while sex and birthday differ and are written. valuesChanged is raised once
    // for the whole edit, not once per field.
    model.editItem(QSharedPointer<BaseItem>(edited));
    QCOMPARE(stored->sex(), 0);
    QCOMPARE(stored->birthday(), QDate(1975, 3, 9));
    QCOMPARE(name.count(), 0);
    QCOMPARE(sex.count(), 1);
    QCOMPARE(values.count(), 1);
}

void TestBaseListModel::cellValues()
{
    CardList model;
    model.appendItem(cardItem(5, "Ada"));
    const QModelIndex nameCell = model.index(0, 0);
    // Display and tooltip both resolve through the role named by the column, so the same value is
    // expected from each.
    QCOMPARE(model.data(nameCell, Qt::DisplayRole), QVariant(QStringLiteral("Ada")));
    QCOMPARE(model.data(nameCell, Qt::ToolTipRole), QVariant(QStringLiteral("Ada")));
    QCOMPARE(model.data(model.index(0, 1), Qt::DisplayRole),
             QVariant(QStringLiteral("status of 5")));
    // Column 2 exists but its name matches no role, while column 3 lies past the last one. Both
    // must give an invalid value, as must the edit role and a row that is not there.
    QVERIFY(!model.data(model.index(0, 2), Qt::DisplayRole).isValid());
    QVERIFY(!model.data(model.index(0, 3), Qt::DisplayRole).isValid());
    QVERIFY(!model.data(nameCell, Qt::EditRole).isValid());
    QVERIFY(!model.data(model.index(1, 0), Qt::DisplayRole).isValid());

    QCOMPARE(model.data(nameCell, 257), QVariant(5));
    QCOMPARE(model.data(nameCell, 258), QVariant(QStringLiteral("Ada")));
    // 263 is the first number after the last card property.
    QVERIFY(!model.data(nameCell, 263).isValid());
    QCOMPARE(model.data(nameCell, model.statusRole), QVariant(QStringLiteral("status of 5")));

    QCOMPARE(model.headerData(1, Qt::Horizontal), QVariant(QStringLiteral("Status")));
    QVERIFY(!model.headerData(1, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(3, Qt::Horizontal).isValid());
    QCOMPARE(model.columnCount(), 3);

    // The invalid index stands for the empty area of a view, which accepts drops even though it is
    // no cell.
    QCOMPARE(model.flags(QModelIndex()), Qt::ItemIsDropEnabled);
    QVERIFY(model.flags(nameCell) & Qt::ItemIsSelectable);
    QCOMPARE(model.supportedDropActions(), Qt::MoveAction);
}

void TestBaseListModel::getAddsComputedRoles()
{
    CardList model;
    model.appendItem(cardItem(5, "Ada"));
    const QVariantMap map = model.get(5);
    QCOMPARE(map.value("name").toString(), QStringLiteral("Ada"));
    QCOMPARE(map.value("statustext").toString(), QStringLiteral("status of 5"));
    // A computed role without a value keeps its key in the map, so contains alone does not tell
    // whether there is a value.
    QVERIFY(map.contains("second"));
    QVERIFY(!map.value("second").isValid());

    const QVariantList all = model.getItems();
    QCOMPARE(all.size(), 1);
    QCOMPARE(all.at(0).toMap().value("id").toInt(), 5);
}

void TestBaseListModel::dragCarriesEachIdOnce()
{
    CardList model;
    model.appendItems({cardItem(7), cardItem(8), cardItem(9)});
    // mimeData hands over a new object, so the test has to own it. Row 0 is passed twice through
    // two columns, as a row selection would do, and must still yield its id once.
    std::unique_ptr<QMimeData> data(
            model.mimeData({model.index(0, 0), model.index(0, 1), model.index(2, 0)}));
    QCOMPARE(model.mimeTypes(), QStringList{"application/jsondata.list"});
    const QByteArray bytes = data->data("application/jsondata.list");
    // Ids are packed as 32-bit big-endian integers with no count in front: 7 becomes 00000007 and
    // 9 becomes 00000009. Changing this layout breaks reading the ids back.
    QCOMPARE(bytes, QByteArray::fromHex("0000000700000009"));
    QCOMPARE(model.idsFromMimeData(data.get()), (QVector<int>{7, 9}));

    QMimeData other;
    other.setText("7");
    QVERIFY(model.idsFromMimeData(&other).isEmpty());
}

void TestBaseListModel::droppingHandsTheIdsToTheHook()
{
    CardList model;
    QMimeData other;
    other.setText("text");
    // An ignored drop succeeds without a look at the data, while a move with a foreign format is
    // refused. Neither may reach the hook.
    QVERIFY(model.dropMimeData(&other, Qt::IgnoreAction, 0, 0, QModelIndex()));
    QVERIFY(!model.dropMimeData(&other, Qt::MoveAction, 0, 0, QModelIndex()));
    QCOMPARE(model.dropCalls, 0);

    QMimeData ids;
    // The bytes read as signed numbers: 0000000c is 12 and fffffffe is -2. Negative ids must pass
    // through unchanged.
    ids.setData("application/jsondata.list", QByteArray::fromHex("0000000cfffffffe"));
    QVERIFY(!model.dropMimeData(&ids, Qt::MoveAction, 3, 1, QModelIndex()));
    QCOMPARE(model.dropCalls, 1);
    QCOMPARE(model.dropped, (QVector<int>{12, -2}));
    // The model inserts nothing itself; what a drop does is left to the hook.
    QCOMPARE(model.count(), 0);

    // The base hook accepts and adds nothing.
    BaseListModel plain;
    QVERIFY(plain.dropMimeData(&ids, Qt::MoveAction, 0, 0, QModelIndex()));
    QCOMPARE(plain.count(), 0);
}

VELMORA_TEST_MAIN(TestBaseListModel)
#include "tst_baselistmodel.moc"
