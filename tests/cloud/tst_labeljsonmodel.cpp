#include "tests/cloud/listmodelfixture.h"

#include "cloud/items/labeljsonmodel.h"

#include <QJsonArray>

using Answer = CloudStandIn::Answer;
using RpcCall = CloudStandIn::RpcCall;
using namespace ListModelFixture;

namespace {

// Builds a list reply whose total is always the number of labels passed. A nonzero errorcode makes
// it a refusal: labelList({}, 3) gives errorcode 3, total 0 and an empty list.
Answer labelList(const QJsonArray &labels, int errorcode = 0)
{
    return Answer(
            QJsonObject{{"errorcode", errorcode}, {"total", labels.size()}, {"labellist", labels}});
}

// The same record form serves list replies and the expected "fieldsarray". The colour is a signed
// 32-bit ARGB number, hence the casts in the callers: 0xffff0000, opaque red, becomes -65536.
QJsonObject label(int id, const QString &name, qint32 color)
{
    return QJsonObject{{"id", id}, {"name", name}, {"color", color}};
}

} // namespace

class TestLabelJSONModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initProcess(); }
    void init();
    void cleanup();

    void listCallsCarryTheLabelSet();
    void listReplyFillsLabelsAndColumns();
    void refusedListLeavesNoRows();
    void appendAndEditSendTheLabelRecord();
    void colourEditUpdatesInPlaceRenameReloads();
    void deleteRemovesTheRowOnSuccess();
    void flagChangesWithoutReload();

private:
    CloudStandIn *m_service = nullptr;
};

void TestLabelJSONModel::init()
{
    m_service = startService(this);
    // A failure here makes Qt Test skip the test function, so none runs with a null service.
    QVERIFY(m_service);
    // The default list for each test; a later addMethod() with the same name replaces the answer.
    m_service->addMethod(
            QStringLiteral("labels_getLabels"),
            labelList({label(1, "Red", qint32(0xffff0000)), label(2, "Blue", qint32(0xff0000ff))}));
}

void TestLabelJSONModel::cleanup()
{
    // Deleting a null pointer does nothing, so this also copes with an init() that got no service.
    delete m_service;
    m_service = nullptr;
    ContentSourceManager::destroyInstance();
}

void TestLabelJSONModel::listCallsCarryTheLabelSet()
{
    LabelJSONModel cards;
    LabelJSONModel experiments;
    experiments.setIsExperimentLabels(true);
    QCOMPARE(cards.numLines(), 1000000);
    cards.refreshData();
    // Waiting before the second model starts fixes the order of the calls, so index 0 belongs to
    // cards.
    QVERIFY(waitIdle(cards));
    experiments.refreshData();
    QVERIFY(waitIdle(experiments));
    const QList<RpcCall> calls = callsOf(*m_service, QStringLiteral("labels_getLabels"));
    QCOMPARE(calls.size(), 2);
    // The whole object is compared: the flag is the only parameter, and the line limit checked
    // above is not sent.
    QCOMPARE(calls.at(0).params, (QJsonObject{{"isexp", false}}));
    QCOMPARE(calls.at(1).params, (QJsonObject{{"isexp", true}}));
}

void TestLabelJSONModel::listReplyFillsLabelsAndColumns()
{
    LabelJSONModel model;
    model.refreshData();
    QVERIFY(waitIdle(model));
    QCOMPARE(model.count(), 2);
    QCOMPARE(model.getTotalRecords(), 2);
    const QVector<QSharedPointer<LabelItem>> labels = model.labelsById();
    QCOMPARE(labels.size(), 2);
    QCOMPARE(labels.at(0)->name(), QStringLiteral("Red"));
    QCOMPARE(labels.at(1)->color(), QColor(0, 0, 255));
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("id"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Color"));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(model.data(model.index(1, 2)).toString(), QStringLiteral("Blue"));
    QCOMPARE(model.getIdByFindValue(), -1);
}

void TestLabelJSONModel::refusedListLeavesNoRows()
{
    LabelJSONModel model;
    // Loads two rows first, so that the count of 0 at the end proves they were removed.
    model.refreshData();
    QVERIFY(waitIdle(model));
    m_service->addMethod(QStringLiteral("labels_getLabels"), labelList({}, 3));
    // Created after the first load, so the single signal belongs to the refused one.
    QSignalSpy ended(&model, &JSONModel::endLoading);
    model.refreshData();
    QVERIFY(waitIdle(model));
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.at(0).at(0).toBool(), true);
    QCOMPARE(ended.at(0).at(1).toString(), QStringLiteral("Invalid return value"));
    QCOMPARE(ended.at(0).at(2).value<JSONRequest::JSONRequestType>(), JSONRequest::List);
    QCOMPARE(model.count(), 0);
}

void TestLabelJSONModel::appendAndEditSendTheLabelRecord()
{
    m_service->addMethod(QStringLiteral("labels_addLabel"), Answer(0));
    LabelJSONModel model;
    model.setIsExperimentLabels(true);
    model.append(QVariantMap{{"name", "Green"}, {"color", QColor(0, 255, 0)}});
    QVERIFY(waitIdle(model));
    const QList<RpcCall> calls = m_service->calls();
    QCOMPARE(calls.size(), 2); // the add, then a full reload
    QCOMPARE(calls.at(0).method, QStringLiteral("labels_addLabel"));
    // A label without an id goes out with -1. The colour is sent as opaque ARGB, 0xff00ff00.
    QCOMPARE(calls.at(0).params,
             (QJsonObject{{"fieldsarray", label(-1, "Green", qint32(0xff00ff00))},
                          {"isexp", true}}));
    QCOMPARE(calls.at(1).method, QStringLiteral("labels_getLabels"));

    m_service->clearRecords();
    m_service->addMethod(QStringLiteral("labels_addLabel"), Answer(2));
    QSignalSpy ended(&model, &JSONModel::endLoading);
    model.append(QVariantMap{{"name", "Grey"}});
    QVERIFY(waitIdle(model));
    // A refused add is not followed by a reload, so the add stays the only call.
    QCOMPARE(m_service->calls().size(), 1);
    QCOMPARE(ended.at(0).at(0).toBool(), true);
}

void TestLabelJSONModel::colourEditUpdatesInPlaceRenameReloads()
{
    m_service->addMethod(QStringLiteral("labels_editLabel"), Answer(0));
    LabelJSONModel model;
    model.refreshData();
    QVERIFY(waitIdle(model));
    m_service->clearRecords();

    // Only the colour differs from the loaded label. The one edit call is enough, and the loaded
    // item takes the new colour.
    model.edit(QVariantMap{{"id", 1}, {"name", "Red"}, {"color", QColor(128, 0, 0)}});
    QVERIFY(waitIdle(model));
    QCOMPARE(m_service->calls().size(), 1);
    QCOMPARE(m_service->calls().at(0).params,
             (QJsonObject{{"fieldsarray", label(1, "Red", qint32(0xff800000))}, {"isexp", false}}));
    QCOMPARE(model.labelsById().at(0)->color(), QColor(128, 0, 0));

    model.edit(QVariantMap{{"id", 1}, {"name", "Crimson"}, {"color", QColor(128, 0, 0)}});
    QVERIFY(waitIdle(model));
    // One call from the colour edit, then the rename and the reload it causes, which is index 2.
    QCOMPARE(m_service->calls().size(), 3);
    QCOMPARE(m_service->calls().at(2).method, QStringLiteral("labels_getLabels"));
}

void TestLabelJSONModel::deleteRemovesTheRowOnSuccess()
{
    m_service->addMethod(QStringLiteral("labels_deleteLabel"), Answer(0));
    LabelJSONModel model;
    model.refreshData();
    QVERIFY(waitIdle(model));
    QSignalSpy ended(&model, &JSONModel::endLoading);
    // No row has id 9. The service still answers 0, so the request ends without an error and both
    // rows stay.
    model.remove(9);
    QVERIFY(waitIdle(model));
    QCOMPARE(ended.at(0).at(0).toBool(), false);
    QCOMPARE(model.count(), 2);
    model.remove(2);
    QVERIFY(waitIdle(model));
    // The service would still list two labels, so a count of 1 shows that the row was removed
    // without a reload.
    QCOMPARE(model.count(), 1);
    QCOMPARE(callsOf(*m_service, "labels_deleteLabel").at(1).params,
             (QJsonObject{{"id", 2}, {"isexp", false}}));

    m_service->addMethod(QStringLiteral("labels_deleteLabel"), Answer(1));
    model.remove(1);
    QVERIFY(waitIdle(model));
    // The row goes only after a successful reply; a refusal leaves it in place.
    QCOMPARE(model.count(), 1);
    QCOMPARE(ended.last().at(1).toString(), QStringLiteral("Invalid return value"));
}

void TestLabelJSONModel::flagChangesWithoutReload()
{
    LabelJSONModel model;
    QSignalSpy changed(&model, &LabelJSONModel::isExperimentLabelsChanged);
    // setProperty() returns false for an undeclared property, so this checks the property name
    // too. The flag is already false, so no signal may follow.
    QVERIFY(model.setProperty("isExperimentLabels", false));
    QCOMPARE(changed.count(), 0);
    QVERIFY(model.setProperty("isExperimentLabels", true));
    QCOMPARE(changed.count(), 1);
    // Changing the flag queues nothing; the other label set is fetched only by a later request
    // such as refreshData().
    QCOMPARE(model.queuedRequestCount(), 0);
}

VELMORA_TEST_MAIN(TestLabelJSONModel)
#include "tst_labeljsonmodel.moc"
