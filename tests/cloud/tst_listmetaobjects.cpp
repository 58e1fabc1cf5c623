#include "tests/cloud/listmodelfixture.h"

#include "cloud/items/cardsjsonmodel.h"
#include "cloud/items/comparemodel.h"
#include "cloud/items/explastmodel.h"
#include "cloud/items/explistmodel.h"
#include "cloud/items/exprecvmodel.h"
#include "cloud/items/labeljsonmodel.h"

#include <QMetaMethod>
#include <QMetaProperty>

using namespace ListModelFixture;

namespace {

// Starts at methodOffset(), so methods inherited from base classes are left out. The signatures
// are normalized: a const reference to QString reads as QString. A method with a default argument
// has one more entry for each argument that can be left out, so setPageNum(int,bool) comes with
// setPageNum(int).
QStringList ownMethods(const QMetaObject *meta, QMetaMethod::MethodType type)
{
    QStringList names;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == type)
            names.append(QString::fromLatin1(method.methodSignature()));
    }
    return names;
}

// Counts from propertyOffset(), so inherited properties such as objectName do not appear. The
// names keep the order of the declarations.
QStringList ownProperties(const QMetaObject *meta)
{
    QStringList names;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        names.append(QString::fromLatin1(meta->property(i).name()));
    return names;
}

} // namespace

class TestListMetaObjects : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initProcess(); }
    void init();
    void cleanup();

    void requestValue();
    void jsonModelInterface();
    void readOnlyPropertiesRefuseWrites();
    void callsByNameReachTheOverrides();
    void callsByNameWithDefaultArguments();
    void labelAndFilterInterfaces();
    void experimentListInterfaces();
    void castsByClassName();

private:
    // Created in init() for each test function and deleted in cleanup(); null between the two.
    CloudStandIn *m_service = nullptr;
};

void TestListMetaObjects::init()
{
    m_service = startService(this);
    QVERIFY(m_service);
}

// The models are locals of the test functions and are already destroyed here, so none of them
// still uses the service or the manager.
void TestListMetaObjects::cleanup()
{
    delete m_service;
    m_service = nullptr;
    ContentSourceManager::destroyInstance();
}

void TestListMetaObjects::requestValue()
{
    JSONRequest request(JSONRequest::Delete, 5);
    QCOMPARE(request.type(), JSONRequest::Delete);
    QSignalSpy typeChanged(&request, &JSONRequest::typeChanged);
    QSignalSpy dataChanged(&request, &JSONRequest::dataChanged);
    // Writing the value that is already held succeeds, since setProperty() reports whether the
    // write was accepted, but it must emit nothing.
    QVERIFY(request.setProperty("type", int(JSONRequest::Delete)));
    QVERIFY(request.setProperty("data", 5));
    QCOMPARE(typeChanged.count(), 0);
    QCOMPARE(dataChanged.count(), 0);
    // A real change, Delete to Get and 5 to 6, emits once for each property.
    QVERIFY(request.setProperty("type", int(JSONRequest::Get)));
    QVERIFY(request.setProperty("data", 6));
    QCOMPARE(typeChanged.count(), 1);
    QCOMPARE(dataChanged.count(), 1);

    // Pins the numbers behind the names: nine keys, with SetSomeFields at 6 and Move at 8.
    // Inserting a key ahead of one of these shifts its value and fails here.
    const QMetaEnum kinds = QMetaEnum::fromType<JSONRequest::JSONRequestType>();
    QCOMPARE(kinds.keyCount(), 9);
    QCOMPARE(kinds.keyToValue("Move"), 8);
    QCOMPARE(kinds.keyToValue("SetSomeFields"), 6);
    QVERIFY(!kinds.isFlag());
}

void TestListMetaObjects::jsonModelInterface()
{
    const QMetaObject *meta = &JSONModel::staticMetaObject;
    // The whole list in order, so adding, dropping or moving a property fails. The signals below
    // are held to the same rule.
    QCOMPARE(ownProperties(meta),
             (QStringList{"contentSource", "fetchMode", "loadingStatus", "loadingErrorString",
                          "numLines", "sortColumn", "sortOrder", "filter", "fetchedItem"}));
    QCOMPARE(ownMethods(meta, QMetaMethod::Signal),
             (QStringList{"beginLoading(JSONRequest::JSONRequestType)",
                          "endLoading(bool,QString,JSONRequest::JSONRequestType)",
                          "loadingStatusChanged(JSONModel::LoadingStatus)",
                          "loadingErrorStringChanged(QString)", "fetchModeChanged()",
                          "numLinesChanged()", "sortColumnChanged()", "sortOrderChanged()",
                          "filterChanged()", "fetchedItemChanged()"}));
    // Slots and invokable methods are only searched, so a new one does not break the test. A
    // missing one is printed by its signature.
    const QStringList slotNames = ownMethods(meta, QMetaMethod::Slot);
    for (const char *slot : {"readResponse(QJsonRpcMessage)", "refreshData()", "fullRefresh()",
                             "incPage()", "decPage()", "toFirst()", "toLast()",
                             "setPageNum(int,bool)", "setPageNum(int)", "setFilterUpdate(QString)"})
        QVERIFY2(slotNames.contains(QLatin1String(slot)), slot);
    // QMetaMethod::Method stands for Q_INVOKABLE functions, which moc keeps apart from slots.
    // Turning one kind into the other therefore fails one of the two loops.
    const QStringList invokables = ownMethods(meta, QMetaMethod::Method);
    for (const char *method :
         {"setFilter(QString,bool)", "setFilter(QString)", "getFilter()",
          "setFindFieldValue(QString)", "getFindFieldValue()", "getPageNum()", "getTotalRecords()",
          "getTotalPages()", "getIdByFindValue()", "append(QVariantMap)", "edit(QVariantMap)",
          "editdiff(QVariantMap,QVariantMap)", "fetch(int)", "remove(int)"})
        QVERIFY2(invokables.contains(QLatin1String(method)), method);
    const QMetaEnum status = QMetaEnum::fromType<JSONModel::LoadingStatus>();
    QCOMPARE(status.keyToValue("ReqProcessing"), 3);
    QCOMPARE(QMetaEnum::fromType<JSONModel::FetchMode>().keyToValue("FetchPaging"), 1);
    QCOMPARE(QMetaEnum::fromType<LFJSONModel::LabelFilterType>().keyToValue("FilterAll"), -1);

    // A new model read through QVariant: the enum and the pointer must convert back to their C++
    // types, and the content source is a QObject child of the model, which ties its lifetime to
    // it.
    CardsJSONModel model;
    QCOMPARE(model.property("fetchMode").value<JSONModel::FetchMode>(), JSONModel::FetchPaging);
    QCOMPARE(model.property("contentSource").value<ContentSource *>(), model.contentSource());
    QCOMPARE(model.contentSource()->parent(), &model);
}

// setProperty() returns false when a declared property has no write accessor. The refused write
// must also leave the alphabet empty.
void TestListMetaObjects::readOnlyPropertiesRefuseWrites()
{
    CardsJSONModel model;
    QVERIFY(!model.setProperty("contentSource", QVariant::fromValue<ContentSource *>(nullptr)));
    QVERIFY(!model.setProperty("fetchedItem", QVariantMap{{"id", 3}}));
    QVERIFY(!model.setProperty("alphabet", QStringLiteral("XY")));
    QVERIFY(!model.setProperty("count", 3));
    QCOMPARE(model.alphabet(), QString());
}

void TestListMetaObjects::callsByNameReachTheOverrides()
{
    m_service->addMethod(QStringLiteral("cards_getCards"),
                         CloudStandIn::Answer(QJsonObject{{"errorcode", 0},
                                                          {"total", 1},
                                                          {"cardslist", QJsonArray{}},
                                                          {"alphabet", "QR"}}));
    // The answer has to be in before the spy is made, otherwise the change to "QR" would be
    // counted together with the one from clearItems().
    CardsJSONModel cards;
    cards.setNumLines(10);
    QVERIFY(waitIdle(cards));
    QCOMPARE(cards.alphabet(), QStringLiteral("QR"));
    QSignalSpy alphabet(&cards, &CardsJSONModel::alphabetChanged);
    // The alphabet belongs to CardsJSONModel, so a call that stopped at a base class version of
    // clearItems() would leave "QR" in place and emit nothing.
    QVERIFY(QMetaObject::invokeMethod(&cards, "clearItems"));
    QCOMPARE(alphabet.count(), 1);
    QCOMPARE(cards.alphabet(), QString());

    // ExpLastModel declares no methods of its own, as experimentListInterfaces() checks, so the
    // name is found in the meta-object of a base class.
    ExpLastModel last;
    last.appendItem(QVariantMap{{"id", 3}});
    QVERIFY(QMetaObject::invokeMethod(&last, "clearItems"));
    QCOMPARE(last.count(), 0);

    ExpListModel list;
    list.setNumLines(10);
    QVERIFY(QMetaObject::invokeMethod(&list, "refreshData")); // no card: nothing sent
    QCOMPARE(list.queuedRequestCount(), 0);

    // Starts at 0 so that the first -1 must come from the call. An empty model with no search
    // value set answers -1.
    int id = 0;
    QVERIFY(QMetaObject::invokeMethod(&last, "getIdByFindValue", Q_RETURN_ARG(int, id)));
    QCOMPARE(id, -1);
    LabelJSONModel labels;
    QVERIFY(QMetaObject::invokeMethod(&labels, "getIdByFindValue", Q_RETURN_ARG(int, id)));
    QCOMPARE(id, -1);
}

void TestListMetaObjects::callsByNameWithDefaultArguments()
{
    // 100 records at 10 lines make 10 pages, so pages 4 and 6 used below both exist.
    m_service->addMethod(QStringLiteral("cards_getCards"),
                         CloudStandIn::Answer(QJsonObject{{"errorcode", 0}, {"total", 100}}));
    CardsJSONModel model;
    model.setNumLines(10);
    QVERIFY(waitIdle(model));
    m_service->clearRecords();
    // Uses the entry without the second argument; the default queues a fetch. With an explicit
    // false, as for page 6 below, only the page number moves.
    QVERIFY(QMetaObject::invokeMethod(&model, "setPageNum", Q_ARG(int, 4)));
    QCOMPARE(model.queuedRequestCount(), 1);
    QVERIFY(waitIdle(model));
    QVERIFY(QMetaObject::invokeMethod(&model, "setPageNum", Q_ARG(int, 6), Q_ARG(bool, false)));
    QCOMPARE(model.getPageNum(), 6);
    QCOMPARE(model.queuedRequestCount(), 0);
    // A new filter takes the model from page 6 back to page 1 before any answer arrives.
    QVERIFY(QMetaObject::invokeMethod(&model, "setFilter", Q_ARG(QString, "z")));
    QCOMPARE(model.getPageNum(), 1);
    QVERIFY(waitIdle(model));
    // The false holds the fetch back, and removeLabelFilters() with its default argument then
    // sends one.
    QVERIFY(QMetaObject::invokeMethod(&model, "appendLabelFilter", Q_ARG(int, 2),
                                      Q_ARG(bool, false)));
    QVERIFY(QMetaObject::invokeMethod(&model, "removeLabelFilters"));
    QVERIFY(waitIdle(model));
    // Counted since clearRecords(): one call for page 4, one for the text filter and one for
    // removing the label filters.
    QCOMPARE(m_service->calls().size(), 3);
    // Starts as true, so the false checked below must have been written by editdiff(), which finds
    // no difference between two equal maps.
    bool changed = true;
    const QVariantMap same{{"id", 1}};
    QVERIFY(QMetaObject::invokeMethod(&model, "editdiff", Q_RETURN_ARG(bool, changed),
                                      Q_ARG(QVariantMap, same), Q_ARG(QVariantMap, same)));
    QVERIFY(!changed);
}

void TestListMetaObjects::labelAndFilterInterfaces()
{
    QCOMPARE(ownProperties(&LabelJSONModel::staticMetaObject), QStringList{"isExperimentLabels"});
    QCOMPARE(ownMethods(&LabelJSONModel::staticMetaObject, QMetaMethod::Signal),
             QStringList{"isExperimentLabelsChanged()"});
    // Each shortened form stands directly behind the full signature it comes from, so the order of
    // this list follows the declarations.
    QCOMPARE(ownMethods(&LFJSONModel::staticMetaObject, QMetaMethod::Method),
             (QStringList{"appendLabelFilter(int,bool)", "appendLabelFilter(int)",
                          "removeLabelFilter(int,bool)", "removeLabelFilter(int)",
                          "removeLabelFilters(bool)", "removeLabelFilters()",
                          "containsLabelFilterId(int)", "getLabelFilter()",
                          "getLabelFilterString()", "setLabels(QVariantList)", "setLabel(int,int)",
                          "getLabelObject(int)", "getRowLabelId(int)"}));
    QCOMPARE(ownProperties(&CardsJSONModel::staticMetaObject), QStringList{"alphabet"});
    QCOMPARE(ownMethods(&CardsJSONModel::staticMetaObject, QMetaMethod::Signal),
             (QStringList{"alphabetChanged()", "dropped(int,int)"}));
    // JSONModel has this slot too. Finding it among the class's own slots shows that
    // CardsJSONModel declares it again.
    QVERIFY(ownMethods(&CardsJSONModel::staticMetaObject, QMetaMethod::Slot)
                    .contains("fullRefresh()"));
    QVERIFY(ownMethods(&CardsJSONModel::staticMetaObject, QMetaMethod::Method)
                    .contains("clearItems()"));
}

void TestListMetaObjects::experimentListInterfaces()
{
    const QMetaObject *exp = &ExpModel::staticMetaObject;
    QCOMPARE(ownMethods(exp, QMetaMethod::Signal),
             (QStringList{"downloading(int,int)", "downloadFinished(int,bool,QString)"}));
    QCOMPARE(ownMethods(exp, QMetaMethod::Slot),
             (QStringList{"expAdded(int)", "expDownloadStarted(int)", "expDownloading(int,int)",
                          "expDownloadFinished(int,bool,QString)"}));
    // The meta-object lists private slots as well, together with their access, so this loop
    // notices when one of them is made public.
    for (int i = exp->methodOffset(); i < exp->methodCount(); ++i) {
        if (exp->method(i).methodType() == QMetaMethod::Slot)
            QCOMPARE(exp->method(i).access(), QMetaMethod::Private);
    }
    QCOMPARE(ownMethods(exp, QMetaMethod::Method),
             (QStringList{"clearItems()", "setTypeFilter(int)", "getTypeFilter()",
                          "isTypeFiltered()", "setYMDFilter(int,int,int)", "isYMDFiltered()"}));

    QCOMPARE(ownProperties(&ExpListModel::staticMetaObject), QStringList{"cardId"});
    QCOMPARE(ownMethods(&ExpListModel::staticMetaObject, QMetaMethod::Signal),
             QStringList{"cardIdChanged()"});
    QCOMPARE(ownMethods(&ExpListModel::staticMetaObject, QMetaMethod::Slot),
             QStringList{"refreshData()"});
    // A count equal to the offset means that the class adds nothing of that kind. A first signal,
    // property or enum in either class fails here.
    for (const QMetaObject *meta :
         {&ExpLastModel::staticMetaObject, &ExpRecvModel::staticMetaObject}) {
        QCOMPARE(meta->methodCount(), meta->methodOffset());
        QCOMPARE(meta->propertyCount(), meta->propertyOffset());
        QCOMPARE(meta->enumeratorCount(), meta->enumeratorOffset());
    }
    QCOMPARE(ownMethods(&CompareModel::staticMetaObject, QMetaMethod::Signal),
             QStringList{"expDropped(QVector<int>)"});
}

// inherits() compares names along the chain of meta-objects, so each class named here needs its
// own Q_OBJECT. Without the macro, className() would give the name of the nearest base class that
// has it.
void TestListMetaObjects::castsByClassName()
{
    ExpRecvModel received;
    QVERIFY(received.inherits("ExpModel"));
    QVERIFY(received.inherits("LFJSONModel"));
    QVERIFY(received.inherits("JSONModel"));
    QVERIFY(received.inherits("BaseListModel"));
    QCOMPARE(QString::fromLatin1(received.metaObject()->className()),
             QStringLiteral("ExpRecvModel"));
    CompareModel compare;
    QVERIFY(qobject_cast<BaseListModel *>(&compare));
    // The counter-example: LabelJSONModel stays outside the LFJSONModel branch.
    LabelJSONModel labels;
    QVERIFY(!labels.inherits("LFJSONModel"));
}

// The test class has Q_OBJECT inside a .cpp file, so the generated .moc file is included after its
// definition.
VELMORA_TEST_MAIN(TestListMetaObjects)
#include "tst_listmetaobjects.moc"
