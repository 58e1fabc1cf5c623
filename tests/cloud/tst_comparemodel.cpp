/*
 * Exercises CompareModel, whose rows each pair a card with an experiment. Each test builds its own
 * model and fills it through entry(), so no rows carry over. Cells are then read by column number
 * and role, and a proxy or a drop is put on top where needed. The one thing set up for all tests
 * is the icon that initTestCase() registers for FULL_SCAN.
 */
#include "tests/support/testmain.h"

#include "app/iconsource.h"
#include "app/texthelpers.h"
#include "cloud/items/carditem.h"
#include "cloud/items/compareitem.h"
#include "cloud/items/comparemodel.h"
#include "cloud/items/expitem.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QSortFilterProxyModel>

class TestCompareModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void columnsAndHeaders();
    void createdLengthAndTypeCells();
    void decorations();
    void dropsAreAnnouncedNotAdded();
    void proxyFiltersByType();

private:
    QSharedPointer<CompareItem> entry(int id, ExperimentTypes::Type type, int length);
};

void TestCompareModel::initTestCase()
{
    IconSource::setIcon(ExperimentTypes::FULL_SCAN, QStringLiteral(":/images/icons/aura.svg"));
}

// The id also shifts the creation time, so id 1 gives 1600000001 and every row can be recognised
// by its date.
QSharedPointer<CompareItem> TestCompareModel::entry(int id, ExperimentTypes::Type type, int length)
{
    auto card = QSharedPointer<CardItem>::create();
    card->setName(QStringLiteral("Anna"));
    card->setSex(1);
    auto exp = QSharedPointer<ExpItem>::create();
    exp->setId(id);
    exp->setExptype(type);
    exp->setDt(1600000000 + id);
    exp->setLength(length);
    auto item = QSharedPointer<CompareItem>::create();
    item->assign(card, exp);
    return item;
}

void TestCompareModel::columnsAndHeaders()
{
    CompareModel model;
    // The position in this list is the column number that the other tests use: 2 is the date with
    // length, 4 the empty column, 6 the numeric type.
    const QStringList titles{"id", "Name", "Created (length)", "type", "emptycolumn",
                             "dt", "itype"};
    QCOMPARE(model.columnCount(), titles.size());
    for (int c = 0; c < titles.size(); ++c)
        QCOMPARE(model.headerData(c, Qt::Horizontal).toString(), titles.at(c));
    QCOMPARE(model.createdLengthRole(), 65791);
    QCOMPARE(model.typeNumberRole(), 65792);
    // 65792 is the role typeNumberRole() returns, while "type" sits at 261, that is Qt::UserRole +
    // 5.
    QCOMPARE(model.roleNames().value(65792), QByteArray("itype"));
    QCOMPARE(model.roleNames().value(261), QByteArray("type"));
}

void TestCompareModel::createdLengthAndTypeCells()
{
    CompareModel model;
    model.appendItem(entry(1, ExperimentTypes::FULL_SCAN, 0));
    model.appendItem(entry(2, ExperimentTypes::ENVIRONMENT_SCAN, 90));
    QCOMPARE(model.data(model.index(0, 2)).toString(),
             formatDateTimeWithDuration(1600000001, 0, false));
    QVERIFY(!model.data(model.index(0, 2)).toString().contains(QLatin1Char('(')));
    // 90 seconds show as 00:01, because only whole minutes count and the remaining 30 seconds are
    // cut.
    QVERIFY(model.data(model.index(1, 2)).toString().endsWith(QStringLiteral(" (00:01)")));
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("Anna"));
    QVERIFY(!model.data(model.index(0, 4)).isValid());
    QVERIFY(!model.data(model.index(1, 4)).isValid());
    QCOMPARE(model.data(model.index(0, 5)).toInt(), 1600000001);
    QCOMPARE(model.data(model.index(0, 6)).toInt(), 2);
    // toInt() would also accept a string, so the stored type is checked separately.
    QCOMPARE(model.data(model.index(0, 6)).type(), QVariant::Int);
    QCOMPARE(model.data(model.index(0, 3)).value<ExperimentTypes::Type>(),
             ExperimentTypes::FULL_SCAN);
    // get() takes an experiment id, not a row: the rows are 0 and 1, and id 2 is the
    // ENVIRONMENT_SCAN entry with number 1.
    QCOMPARE(model.get(2).value("itype").toInt(), 1);
}

void TestCompareModel::decorations()
{
    CompareModel model;
    model.appendItem(entry(1, ExperimentTypes::FULL_SCAN, 0));
    QVERIFY(model.data(model.index(0, 1), Qt::DecorationRole).value<QIcon>().isNull());
    model.setIcon(QIcon(QStringLiteral(":/images/icons/aura.svg")));
    QVERIFY(!model.data(model.index(0, 1), Qt::DecorationRole).value<QIcon>().isNull());
    QVERIFY(!model.data(model.index(0, 2), Qt::DecorationRole).value<QIcon>().isNull());
    // These cells must give no value at all; a null QIcon would still be a valid QVariant and fail
    // here.
    QVERIFY(!model.data(model.index(0, 0), Qt::DecorationRole).isValid());
    QVERIFY(!model.data(model.index(0, 3), Qt::DecorationRole).isValid());
}

void TestCompareModel::dropsAreAnnouncedNotAdded()
{
    CompareModel model;
    model.appendItem(entry(1, ExperimentTypes::FULL_SCAN, 0));
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsDropEnabled);
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsSelectable);
    QSignalSpy dropped(&model, &CompareModel::expDropped);
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The payload is bare 32-bit ids with no count in front, unlike a streamed QVector, so its
    // length alone tells how many there are.
    stream << qint32(4) << qint32(5) << qint32(6);
    QMimeData data;
    data.setData(QStringLiteral("application/jsondata.list"), bytes);
    QVERIFY(model.dropMimeData(&data, Qt::MoveAction, -1, -1, QModelIndex()));
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.at(0).at(0).value<QVector<int>>(), (QVector<int>{4, 5, 6}));
    // The model accepts the drop but gains no row; adding the entries is left to whoever handles
    // expDropped.
    QCOMPARE(model.count(), 1);

    QMimeData other;
    other.setText(QStringLiteral("4"));
    QVERIFY(!model.dropMimeData(&other, Qt::MoveAction, -1, -1, QModelIndex()));
    QCOMPARE(dropped.count(), 1);
}

void TestCompareModel::proxyFiltersByType()
{
    CompareModel model;
    model.appendItem(entry(1, ExperimentTypes::FULL_SCAN, 0));
    model.appendItem(entry(2, ExperimentTypes::ENVIRONMENT_SCAN, 0));
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setFilterKeyColumn(6);
    // A fixed string matches anywhere in the cell text. The row kept has id 2 and type number 1;
    // filtering on the id column by mistake would leave id 1 instead.
    proxy.setFilterFixedString(QStringLiteral("1"));
    QCOMPARE(proxy.rowCount(), 1);
    QCOMPARE(proxy.data(proxy.index(0, 0)).toInt(), 2);
}

// The Q_OBJECT class is declared in a .cpp, so the moc output has to be included below.
VELMORA_TEST_MAIN(TestCompareModel)
#include "tst_comparemodel.moc"
