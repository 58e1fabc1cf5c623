/*
 * Checks how the list model of experiment types turns the account's granted functions into rows,
 * names and change signals. The model and UserData are shared instances: grant() loads a JSON
 * reply into UserData and then has the model rebuild. Tests that never call grant() see the
 * defaults. cleanup() destroys both instances after a test, so visibility changed by one test does
 * not reach the next.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "cloud/items/expitemtype.h"
#include "cloud/items/exptypesmodel.h"
#include "cloud/userdata.h"

#include <QJsonDocument>
#include <QSignalSpy>

namespace {

// The reply has to be in UserData before loadItems() runs, because the rebuild takes its grants
// and names from there. JSON that does not parse becomes an empty object, so a typo in a test's
// text looks like an account without grants, not like an error.
void grant(const QByteArray &functionsJson)
{
    const QJsonObject functions = QJsonDocument::fromJson(functionsJson).object();
    UserData::instance()->loadFromReply(QJsonObject{{"functions", functions}});
    ExpTypesModel::instance()->loadItems();
}

QList<int> rowTypes(const ExpTypesModel *model)
{
    QList<int> types;
    for (int row = 0; row < model->rowCount(); ++row)
        types.append(model->data(model->index(row, 0), ExpTypesModel::TypeRole).toInt());
    return types;
}

} // namespace

class TestExpTypesModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void editionDefaultsShowTwoTypes();
    void grantedTypesTakeTheAccountsNames();
    void nothingGrantedAnnouncesNoRows();
    void rebuildAnnouncesRemovalAndInsertion();
    void typesWithoutItems();
    void getWalksAllItems();
    void hideItemsChangesEachItemOnce();
    void onlyShowItemsLeavesTheListed();
    void dataAndRoles();
};

void TestExpTypesModel::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
}

void TestExpTypesModel::cleanup()
{
    ExpTypesModel::destroyInstance();
    UserData::destroyInstance();
}

void TestExpTypesModel::editionDefaultsShowTwoTypes()
{
    ExpTypesModel *model = ExpTypesModel::instance();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(rowTypes(model),
             (QList<int>{ExperimentTypes::ONEFINGER_SCAN, ExperimentTypes::ENVIRONMENT_SCAN}));
    QCOMPARE(model->data(model->index(0, 0), Qt::DisplayRole).toString(),
             UserData::instance()->getTranslated("scan", "one_finger_name"));
    QCOMPARE(model->getExpName(ExperimentTypes::ONEFINGER_SCAN), QStringLiteral("Images"));
    QCOMPARE(model->getExpName(ExperimentTypes::ENVIRONMENT_SCAN), QStringLiteral("Dynamic"));
    QCOMPARE(model->getExpName(ExperimentTypes::FULL_SCAN), QStringLiteral("Full Scan"));
    QCOMPARE(model->getExpName(ExperimentTypes::BA_SCAN), QStringLiteral("Before-After"));
    QCOMPARE(model->getExpName(ExperimentTypes::MEDITATION_SCAN),
             QStringLiteral("Meditation Scan"));
    QVERIFY(!model->visible(ExperimentTypes::FULL_SCAN));
    QVERIFY(!model->visible(ExperimentTypes::BA_SCAN));
    QVERIFY(model->visible(ExperimentTypes::ENVIRONMENT_SCAN));
    QVERIFY(!model->isEmpty());
}

void TestExpTypesModel::grantedTypesTakeTheAccountsNames()
{
    // The padded name must come back trimmed, and the number 1 counts as a grant just like true.
    // one_finger is left out altogether, which withholds it as false does for environment: a reply
    // replaces the defaults instead of adding to them.
    grant(R"({"scan": {"full_scan": true, "full_scan_name": "  Complete  ",
                       "stress_test": 1, "environment": false}})");
    ExpTypesModel *model = ExpTypesModel::instance();
    QCOMPARE(rowTypes(model),
             (QList<int>{ExperimentTypes::FULL_SCAN, ExperimentTypes::STRESSTEST_SCAN}));
    QCOMPARE(model->getExpName(ExperimentTypes::FULL_SCAN), QStringLiteral("Complete"));
    // Granted without a display name: the name is empty, not the built-in one.
    QCOMPARE(model->getExpName(ExperimentTypes::STRESSTEST_SCAN), QString());
    // Types that are not granted fall back to a built-in name, which differs from the default one:
    // "Environment" here, "Dynamic" before any reply.
    QCOMPARE(model->getExpName(ExperimentTypes::ENVIRONMENT_SCAN), QStringLiteral("Environment"));
    QCOMPARE(model->getExpName(ExperimentTypes::ONEFINGER_SCAN), QStringLiteral("One Finger Scan"));
}

void TestExpTypesModel::nothingGrantedAnnouncesNoRows()
{
    ExpTypesModel *model = ExpTypesModel::instance();
    // The default rows exist before the spy is attached, so it counts only what grant() causes.
    // With nothing to show there must be no signal at all, since an insertion of zero rows would
    // run from 0 to -1, a range Qt does not allow.
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    grant(R"({"view": {"analysis": true}})");
    QCOMPARE(model->rowCount(), 0);
    QVERIFY(model->isEmpty());
    QCOMPARE(inserted.count(), 0);
}

void TestExpTypesModel::rebuildAnnouncesRemovalAndInsertion()
{
    ExpTypesModel *model = ExpTypesModel::instance();
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    grant(R"({"scan": {"full_scan": true, "stress_test": true, "one_finger": true}})");
    QCOMPARE(removed.count(), 1);
    // Arguments 1 and 2 are the first and last row. The two default rows go as 0 to 1, then three
    // arrive in one block ending at row 2.
    QCOMPARE(removed.at(0).at(1).toInt(), 0);
    QCOMPARE(removed.at(0).at(2).toInt(), 1);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(2).toInt(), 2);
    QCOMPARE(model->rowCount(), 3);
}

void TestExpTypesModel::typesWithoutItems()
{
    ExpTypesModel *model = ExpTypesModel::instance();
    for (auto type : {ExperimentTypes::CALIBRATION_SCAN, ExperimentTypes::QUILLET_SCAN,
                      ExperimentTypes::UNKNOWN_SCAN}) {
        QCOMPARE(model->getExpName(type), QString());
        QVERIFY(!model->visible(type));
    }
}

void TestExpTypesModel::getWalksAllItems()
{
    ExpTypesModel *model = ExpTypesModel::instance();
    QVERIFY(model->get(0));
    // get() counts over all six items, hidden ones included, so position 0 is FULL_SCAN while row
    // 0 of the view is ONEFINGER_SCAN. Positions 0 to 5 are valid; 6 and -1 give null.
    QCOMPARE(model->get(0)->type(), ExperimentTypes::FULL_SCAN);
    QVERIFY(!model->get(0)->visible());
    QCOMPARE(model->get(0)->id(), -1);
    QCOMPARE(model->get(5)->type(), ExperimentTypes::MEDITATION_SCAN);
    QVERIFY(!model->get(6));
    QVERIFY(!model->get(-1));
}

void TestExpTypesModel::hideItemsChangesEachItemOnce()
{
    ExpTypesModel *model = ExpTypesModel::instance();
    ExpItemType *full = model->get(0);
    QSignalSpy visible(full, &ExpItemType::visibleChanged);
    // The list holds type values, not positions: 2 reaches the item at position 0. The second
    // argument is true to hide and false to show. The repeated 2 finds the state already set, so
    // visibleChanged comes once.
    model->hideItems({2, 2}, false);
    QCOMPARE(visible.count(), 1);
    QVERIFY(full->visible());
    QCOMPARE(model->rowCount(), 3);

    model->hideItems({2, 2}, true);
    QCOMPARE(visible.count(), 2);
    QCOMPARE(model->rowCount(), 2);
}

void TestExpTypesModel::onlyShowItemsLeavesTheListed()
{
    ExpTypesModel *model = ExpTypesModel::instance();
    model->onlyShowItems({int(ExperimentTypes::BA_SCAN), int(ExperimentTypes::FULL_SCAN)});
    // The call lists BA_SCAN first, yet the rows keep the model's own item order.
    QCOMPARE(rowTypes(model), (QList<int>{ExperimentTypes::FULL_SCAN, ExperimentTypes::BA_SCAN}));
    // Called by name, so the method must stay known to the meta-object with a QVariantList
    // parameter. An empty list hides everything.
    QVERIFY(QMetaObject::invokeMethod(model, "onlyShowItems", Q_ARG(QVariantList, {})));
    QVERIFY(model->isEmpty());
}

void TestExpTypesModel::dataAndRoles()
{
    ExpTypesModel *model = ExpTypesModel::instance();
    const QHash<int, QByteArray> roles = model->roleNames();
    QCOMPARE(roles.size(), 3);
    // The numbers are written out to pin the role values: Qt::UserRole is 256, so the roles start
    // at 257.
    QCOMPARE(roles.value(257), QByteArray("type"));
    QCOMPARE(roles.value(258), QByteArray("name"));
    QCOMPARE(roles.value(259), QByteArray("icon"));

    const QModelIndex first = model->index(0, 0);
    QCOMPARE(model->data(first, 257).toInt(), int(ExperimentTypes::ONEFINGER_SCAN));
    QCOMPARE(model->data(first, 258).toString(), QStringLiteral("Images"));
    QCOMPARE(model->data(first, Qt::ToolTipRole).toString(), QStringLiteral("Images"));
    QCOMPARE(model->data(first, Qt::DecorationRole).userType(), qMetaTypeId<QIcon>());
    QCOMPARE(model->data(first, 259).userType(), qMetaTypeId<QIcon>());
    QVERIFY(!model->data(first, Qt::EditRole).isValid());
    QVERIFY(!model->data(QModelIndex(), 258).isValid());
}

VELMORA_TEST_MAIN(TestExpTypesModel)
#include "tst_exptypesmodel.moc"
