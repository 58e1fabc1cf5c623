/*
 * Runs the local service inside the test process and checks its remote methods and web pages from
 * both sides: with raw JSON-RPC calls, and through the program's own client classes such as
 * RPCWorker, LoginManager and the list models. init() mounts a new service before each test
 * function and each data row, and cleanup() drops it together with the client singletons, so
 * counts and ids start afresh every time. Tests seed data either directly through service() or
 * through the remote calls, then read it back by another way. In the raw calls the outcome is an
 * error code: 0 means done, and other numbers tell refusals apart.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "cards/cardeditdialog.h"
#include "cards/datecombowidget.h"
#include "cloud/items/cardsjsonmodel.h"
#include "cloud/items/explistmodel.h"
#include "cloud/items/exptypesmodel.h"
#include "cloud/loginmanager.h"
#include "cloud/rpcworker.h"
#include "cloud/userdata.h"
#include "document/ellipse.h"
#include "document/experimenttypes.h"
#include "tests/localservice/localservicefixture.h"
#include "tests/support/fakepasswordstore.h"

#include <QDialogButtonBox>
#include <QImage>
#include <QJsonArray>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using LocalServiceFixture::Mounted;

// The remote methods that the program calls (found in its sources).
const QStringList programMethods{
        "addDeviceToDatabase",  "cal_calibrationParams", "cal_setCalibration",
        "cards_addCard",        "cards_deleteCard",      "cards_editCard",
        "cards_findCard",       "cards_getCard",         "cards_getCards",
        "dev_getDeviceInfo",    "exp_calcExp",           "exp_deleteExp",
        "exp_editExp",          "exp_editExpFields",     "exp_getExpList",
        "exp_getLastExpList",   "exp_getParams",         "exp_getReceivedExpList",
        "exp_moveExp",          "exp_postNewFinger",     "exp_recalcFingers",
        "exp_removeFinger",     "exp_startExperiment",   "exp_updateExpComments",
        "exp_uploadExperiment", "labels_addLabel",       "labels_deleteLabel",
        "labels_editLabel",     "labels_getLabels",      "share_put",
        "user_getInfo"};

// Fetches an address and blocks until the answer is there, up to 10 s. The HTTP status goes to
// *status, which must not be null; it becomes 0 when no HTTP answer came, because the missing
// attribute converts to 0.
QByteArray methodsGet(const QUrl &url, int *status)
{
    // The manager lives only for this call, so no connection or cookie passes from one request to
    // the next.
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(QNetworkRequest(url));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(10000);
    *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The body has to be copied out before the reply is deleted, and the reply goes before the
    // manager that is its parent.
    const QByteArray body = reply->readAll();
    delete reply;
    return body;
}

// Takes the ids in the order of the list, so comparing the result with a QList checks the order
// and the number of entries as well. An entry without an id counts as 0 and is not skipped.
QList<int> idsOf(const QJsonArray &list)
{
    // For example, entries with the ids 4 and 2 give {4, 2}, which is not equal to {2, 4}.
    QList<int> ids;
    for (const QJsonValue &entry : list)
        ids << entry.toObject().value("id").toInt();
    return ids;
}

} // namespace

// Qt Test finds the private slots by their names: initTestCase() runs once, init() and cleanup()
// run around each test function, and a slot ending in _data supplies the rows for the slot of the
// same name without that ending. A new test only needs to be declared here as a private slot;
// calculatedScan() is outside that section so that it isn't run as one.
class TestLocalServiceMethods : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void answersEveryMethodOfTheProgram();
    void signInGivesTheClinicAccount();
    void newCardKeepsSexAndBirthday();
    void refusedSignIns_data();
    void refusedSignIns();
    void cardsThroughTheCardModel();
    void cardCallsAndFind();
    void labelsOfBothKinds();
    void captureCallsOfAFullScan();
    void experimentListsAndEdits();
    void trackerValuesOfTheDocument();
    void offlineUploadIsCalculated();
    void calibrationAndDevices();
    void shareGivesAPage();
    void downloadsCheckTheCredentials();
    void outsideTextStaysData();

private:
    // A card of the account with a calculated full scan; its experiment id.
    int calculatedScan(int *cardid = nullptr);

    // Owned by the test object and set only between init() and cleanup(). Resetting it ends the
    // service, so references from service() or standIn() must not be kept beyond one test.
    std::unique_ptr<Mounted> m_mounted;
};

// The settings and the log are set up once, before the first init() mounts a service. AppConfig is
// not reset between tests, so a test that changes a setting has to put it back itself.
void TestLocalServiceMethods::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
}

// A failed QVERIFY in init() makes Qt Test skip the test function, so the tests can use m_mounted
// without checking it.
void TestLocalServiceMethods::init()
{
    m_mounted = std::make_unique<Mounted>();
    QVERIFY(m_mounted->start());
}

// The singletons are destroyed so that the account, credentials and scan types of one test don't
// reach the next; each is made again when instance() is next called.
void TestLocalServiceMethods::cleanup()
{
    m_mounted.reset();
    ContentSourceManager::destroyInstance();
    UserData::destroyInstance();
    ExpTypesModel::destroyInstance();
}

// Seeds through the service object and not through remote calls, so a test that uses it depends
// only on the calls it is about. The scan is dated one day back in UTC, which
// experimentListsAndEdits() relies on for its day filter. Callers check that the returned id is
// above 0.
int TestLocalServiceMethods::calculatedScan(int *cardid)
{
    const int card = m_mounted->service().addCard(LocalServiceFixture::userLogin, "Lena Ost", 1,
                                                  "1990-06-15");
    if (cardid)
        *cardid = card;
    return m_mounted->service().addFullScan(
            LocalServiceFixture::userLogin, card, LocalServiceFixture::emulatorPictures(),
            QDateTime::currentDateTimeUtc().addDays(-1), "first", "EMU");
}

// Compares names only; what the methods do is left to the other tests. A method that the program
// starts to call has to be added to programMethods to be covered here.
void TestLocalServiceMethods::answersEveryMethodOfTheProgram()
{
    // The check goes one way: the service may offer more names than the program calls, but a
    // missing one fails with its name in the message.
    const QStringList served = LocalService::methodNames();
    for (const QString &method : programMethods)
        QVERIFY2(served.contains(method), qPrintable(method));
    // A name that is no method gets the JSON-RPC error.
    std::unique_ptr<ContentSource> source(ContentSourceManager::instance()->createSource(nullptr));
    // The request blocks until the reply is in, so it can be examined at once.
    const QJsonRpcMessage reply = source->sendBlockingRequest("exp_noSuchMethod", {});
    QCOMPARE(reply.type(), QJsonRpcMessage::Error);
    // -32601 is the code that JSON-RPC reserves for "method not found". It is an error of the
    // protocol, unlike the errorcode numbers that the methods themselves return within a normal
    // result.
    QCOMPARE(reply.errorCode(), -32601);
}

// Signs in as the program does and then reads the account through UserData, so the names of groups
// and options must match on both sides. The later checks all use what this one sign-in loaded.
void TestLocalServiceMethods::signInGivesTheClinicAccount()
{
    // The store is replaced before the LoginManager is made and put back once the sign-in has
    // ended, so the test has no need of the password store of the system.
    FakePasswordStore::install();
    LoginManager manager;
    // The spy has to exist before doLogin(), or a quick endlogin could be missed.
    QSignalSpy ended(&manager, &LoginManager::endlogin);
    manager.doLogin(LocalServiceFixture::userLogin, LocalServiceFixture::userPassword, false);
    QVERIFY(ended.wait(15000));
    QCOMPARE(ended.at(0).at(0).toString(), QString());
    FakePasswordStore::uninstall();
    UserData *account = UserData::instance();
    QVERIFY(account->loaded());
    QCOMPARE(account->fname(), QString("Anna"));

    // Help and My Account lead to pages of the local service's own that say
    // what the addresses show with the maker's service, not to "not found".
    for (const char *option : {"help", "account"}) {
        // The addresses are read from the options that came with the sign-in, then really fetched,
        // so a wrong host or path in them is noticed too.
        const QString address
                = account->getFunctionOptionString("urls", QLatin1String(option), QString());
        int status = 0;
        const QByteArray page = methodsGet(QUrl(address), &status);
        QCOMPARE(status, 200);
        QVERIFY2(page.contains("With the maker's service"), page.constData());
    }

    // Every right that the program asks for, as the program reads it.
    const QMap<QString, QStringList> granted{
            {"addons", {"record_video", "tracker"}},
            {"database", {"can_edit", "can_edit_environment"}},
            {"scan", {"calibration", "environment", "full_scan", "one_finger", "stress_test"}},
            {"view", {"analysis",
                      "analysis_balance",
                      "biorthytms",
                      "chakras",
                      "chakras_description",
                      "diagram",
                      "doshas",
                      "efield",
                      "efield_sectors",
                      "enneagram",
                      "export_to_csv",
                      "fingers",
                      "lifestyle",
                      "neurodynamic",
                      "organs_balance",
                      "organs_energy",
                      "products",
                      "products2",
                      "report",
                      "show_finger_device_info",
                      "teeth",
                      "vertebras",
                      "yin_yang"}}};
    // Goes through the groups one right at a time, so that a failure names the exact right, such
    // as "scan/full_scan", and not just the group.
    for (auto group = granted.cbegin(); group != granted.cend(); ++group) {
        for (const QString &option : group.value())
            QVERIFY2(account->checkPermission(group.key(), option),
                     qPrintable(group.key() + '/' + option));
    }
    // Fingers, not objects: the card keeps sex and birthday, the finger
    // views their names and organ sectors.
    QVERIFY(!account->checkPermission("scan", "one_finger_not_finger"));
    // Display names are names, in English for the program to translate.
    const QList<QPair<QString, QString>> names{{"view/analysis_header", "Energy Scan Analysis"},
                                               {"view/analysis_name", "Analysis"},
                                               {"view/vertebras_name", "Vertebrae"},
                                               {"scan/environment_name", "Environment"},
                                               {"scan/full_scan_name", "Full scan"},
                                               {"scan/one_finger_name", "One finger"},
                                               {"scan/stress_test_name", "Stress test"}};
    // The part before the slash is the group and the part after it the option:
    // "view/analysis_name" asks for "analysis_name" in "view" and expects "Analysis".
    for (const auto &name : names) {
        const QStringList path = name.first.split('/');
        QCOMPARE(account->getTranslated(path.at(0), path.at(1)), name.second);
    }
    // The capture times are the program's own.
    QCOMPARE(account->getFunctionOptionInt("scan", "environment_skip_time", 180000), 180000);
    // The default passed in equals the expected value, so the check holds when the service leaves
    // the option out and fails when it sends a different number. That is how the program keeps its
    // own value.
    QCOMPARE(account->getFunctionOptionInt("scan", "one_finger_min_images", 4), 4);
    // The scan modes are offered under those names.
    ExpTypesModel *types = ExpTypesModel::instance();
    // The items are loaded after the sign-in, once the account has its options.
    types->loadItems();
    QCOMPARE(types->getExpName(ExperimentTypes::ENVIRONMENT_SCAN), QString("Environment"));
    QVERIFY(types->visible(ExperimentTypes::ENVIRONMENT_SCAN));
}

// Follows a new card from the widgets of the dialog to the stored record, then reads it with a raw
// call so that the model can't hide a field that was lost on the way.
void TestLocalServiceMethods::newCardKeepsSexAndBirthday()
{
    // The options go from the service into UserData without a sign-in. They must be there before
    // the dialog is built, as the visibility checks below are about a dialog made for this
    // account.
    UserData::instance()->loadFunctions(
            QJsonObject{{"functions", m_mounted->service().functions()}});
    CardsJSONModel model(nullptr);
    QSignalSpy loaded(&model, &JSONModel::endLoading);
    model.setNumLines(10);
    // wait() only sees signals that come after it starts. The second condition accepts a load that
    // had already ended within setNumLines().
    QVERIFY(loaded.wait(10000) || !loaded.isEmpty());
    cardEditDialog dialog(&model, -1);
    // Without show(), isVisible() would be false for every child widget, whatever the dialog had
    // chosen to hide.
    dialog.show();
    for (const char *name : {"SexLabel", "SelectSexWidget", "BirthdayLabel", "BirthdayEdit"}) {
        auto *widget = dialog.findChild<QWidget *>(name);
        QVERIFY2(widget && widget->isVisible(), name);
    }
    dialog.findChild<QLineEdit *>("NameEdit")->setText("Greta Lund");
    dialog.findChild<QRadioButton *>("FemaleRadioButton")->setChecked(true);
    // A leap day makes a good probe: a birthday shifted by a day, or rebuilt in a year that has no
    // 29 February, would not come back as 1988-02-29.
    dialog.birthdayEdit()->setDate(QDate(1988, 2, 29));
    QDialogButtonBox *buttons = dialog.findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    buttons->button(QDialogButtonBox::Ok)->click();
    // Saving goes over the network, so the dialog may close some time after the click. The list is
    // read only then, or it could still be empty.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 10000);
    const QJsonObject cards = m_mounted->callObject("cards_getCards", {{"limit", 10}});
    // The service began without cards, so the first entry is the one just made.
    const QJsonObject card = cards.value("cardslist").toArray().first().toObject();
    QCOMPARE(card.value("name").toString(), QString("Greta Lund"));
    QCOMPARE(card.value("sex").toInt(), 1);
    QCOMPARE(card.value("birthday").toString(), QString("1988-02-29"));
}

// Each row gives a login, a password, the key that the client enciphers with, and the expected
// code. Code 2 stands for a known login with the wrong password; 1 is expected when the service
// finds no such login.
void TestLocalServiceMethods::refusedSignIns_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<quint64>("key");
    QTest::addColumn<int>("code");
    const quint64 key = CloudStandIn::TestKey;
    // Only the last letter of the password is missing, so the whole password has to count.
    QTest::newRow("wrong password") << "anna"
                                    << "open sesam" << key << 2;
    QTest::newRow("unknown login") << "bert"
                                   << "open sesame" << key << 1;
    QTest::newRow("empty login") << ""
                                 << "" << key << 1;
    // Login and password are right, but the service deciphers with its own key and can't recover
    // them. The expected code is therefore 1, as for an unknown login, and not 2.
    QTest::newRow("other key") << "anna"
                               << "open sesame" << Q_UINT64_C(0x1122334455667788) << 1;
}

// Runs once per row, each time against a new service. The key is written to the setting as 0x and
// 16 hexadecimal digits, padded with zeros in front: 0xab would become 0x00000000000000ab.
void TestLocalServiceMethods::refusedSignIns()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(quint64, key);
    QFETCH(int, code);
    // The program enciphers with the key of its setting; the service keeps its own.
    AppConfig::instance()->setValue("service/logindatakey",
                                    QStringLiteral("0x%1").arg(key, 16, 16, QLatin1Char('0')));
    // The client gets the digest, never the plain password, in the form that LocalService computes
    // itself.
    ContentSourceManager::instance()->setLoginPassword(login,
                                                       LocalService::passwordDigest(password));
    // user_getInfo stands for the sign-in and cards_addCard for a call that writes; both must give
    // the same code, so credentials are checked before the work is done.
    QCOMPARE(m_mounted->callInt("user_getInfo", {}), code);
    // Any other call is refused alike and changes nothing.
    QCOMPARE(m_mounted->callInt("cards_addCard",
                                {{"fieldsarray", QJsonObject{{"name", "Intruder"}}}}),
             code);
    // The right key and credentials go back before the list is read, so that it is asked for as
    // the real account. The key also has to be restored because cleanup() leaves AppConfig as it
    // is.
    AppConfig::instance()->setValue("service/logindatakey",
                                    m_mounted->standIn().loginDataKeySetting());
    ContentSourceManager::instance()->setLoginPassword(
            "anna", LocalService::passwordDigest(LocalServiceFixture::userPassword));
    QCOMPARE(m_mounted->callObject("cards_getCards", {{"limit", 10}}).value("total").toInt(), 0);
}

// Checks paging, sorting and the letters above the list as the model sees them. With three cards
// and two lines a page, page 1 holds alex and Anna and page 2 only bob.
void TestLocalServiceMethods::cardsThroughTheCardModel()
{
    LocalService &service = m_mounted->service();
    // The cards are added out of order and in mixed case, so neither insertion order nor a plain
    // byte order (Anna, alex, bob) would pass. The last one belongs to another login and must not
    // count, which leaves a total of 3.
    service.addCard("anna", "bob", 0, "1970-01-02");
    service.addCard("anna", "Anna", 1, "0000-00-00");
    service.addCard("anna", "alex", 0, "");
    service.addCard("someone", "Other account", 0, "");

    CardsJSONModel model(nullptr);
    QSignalSpy ended(&model, &JSONModel::endLoading);
    model.setNumLines(2);
    QVERIFY(ended.wait(10000) || !ended.isEmpty());
    QCOMPARE(ended.last().at(0).toBool(), false);
    QCOMPARE(model.getTotalRecords(), 3);
    QCOMPARE(model.rowCount(), 2);
    // Each first letter appears once and in upper case: alex and Anna share the A, bob gives the
    // B. It covers the whole list, since bob isn't on the page that is loaded.
    QCOMPARE(model.alphabet(), QString("AB"));
    // The name order ignores the case: alex, Anna, then bob on page 2.
    QCOMPARE(model.getItemByRow(0)->property("name").toString(), QString("alex"));
    QCOMPARE(model.getItemByRow(1)->property("name").toString(), QString("Anna"));
    QCOMPARE(model.getItemByRow(1)->property("sex").toInt(), 1);
    // Cleared so that the following wait() and last() concern the load of the second page and not
    // the first.
    ended.clear();
    model.incPage();
    QVERIFY(ended.wait(10000));
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.getItemByRow(0)->property("birthday").toDate(), QDate(1970, 1, 2));

    // A new card through the model lands in the list.
    ended.clear();
    // append() returns before the service has the card. The total is polled, because it becomes 4
    // only after the card has been sent and the list has been loaded again.
    model.append(QVariantMap{{"name", "Carla"}, {"sex", 1}, {"birthday", QDate(1999, 9, 9)}});
    QTRY_VERIFY_WITH_TIMEOUT(model.getTotalRecords() == 4, 10000);
}

// Takes one card through its whole life: added, listed, edited, found and deleted. The calls give
// back only a code when they write, so the id is taken from the list.
void TestLocalServiceMethods::cardCallsAndFind()
{
    QCOMPARE(m_mounted->callInt("cards_addCard",
                                {{"fieldsarray", QJsonObject{{"name", "Zora"},
                                                             {"sex", 1},
                                                             {"birthday", "1980-02-03"},
                                                             {"comments", "new"},
                                                             {"label", 0}}}}),
             0);
    // The filter "zo" has to match "Zora" whatever the case. The label filter -1 lets every label
    // through, including the card's 0.
    const QJsonObject list = m_mounted->callObject("cards_getCards", {{"frompos", 0},
                                                                      {"limit", 20},
                                                                      {"qfilter", "zo"},
                                                                      {"qlabelfilter", "-1"},
                                                                      {"orderfield", "name|1"},
                                                                      {"adddata", ""}});
    QCOMPARE(list.value("errorcode").toInt(), 0);
    QCOMPARE(list.value("total").toInt(), 1);
    const QJsonObject card = list.value("cardslist").toArray().at(0).toObject();
    const int id = card.value("id").toInt();
    QCOMPARE(card.value("birthday").toString(), QString("1980-02-03"));
    QCOMPARE(card.value("comments").toString(), QString("new"));

    // Only the fields sent change.
    QCOMPARE(m_mounted->callInt("cards_editCard",
                                {{"fieldsarray", QJsonObject{{"id", id}, {"comments", "edited"}}}}),
             0);
    // A single card comes in the same form as a list, with a total and a cardslist of one entry.
    const QJsonObject got = m_mounted->callObject("cards_getCard", {{"id", id}});
    QCOMPARE(got.value("total").toInt(), 1);
    const QJsonObject edited = got.value("cardslist").toArray().at(0).toObject();
    QCOMPARE(edited.value("comments").toString(), QString("edited"));
    QCOMPARE(edited.value("name").toString(), QString("Zora"));

    // With these five there are six cards in name order, on pages counted from 0: A0 and A1 on
    // page 0, A2 and A3 on page 1, A4 and Zora on page 2. The page numbers expected below follow
    // from this.
    for (int i = 0; i < 5; ++i)
        m_mounted->service().addCard("anna", QString("A%1").arg(i), 0, "");
    // By letter, by id and by name, on pages of two in name order.
    const auto find = [this](const QString &value) {
        // The form of fname selects the search: ### and *** enclose a first letter, ### and +++
        // enclose an id, and other text is taken as a name. The letter Z leads to page 2 and A3 to
        // page 1, while a name without a match gives page -1.
        return m_mounted->callObject("cards_findCard",
                                     {{"fname", value}, {"orderfield", "name|0"}, {"pagesize", 2}});
    };
    QCOMPARE(find("###Z***").value("pagenum").toInt(), 2);
    QCOMPARE(find(QString("###%1+++").arg(id)).value("retid").toInt(), id);
    QCOMPARE(find("A3").value("pagenum").toInt(), 1);
    QCOMPARE(find("Nobody").value("pagenum").toInt(), -1);
    RPCWorker worker;
    int retid = 0;
    // The same search as the program makes it, with the id returned through the reference.
    QVERIFY(worker.findCard("Zora", retid));
    QCOMPARE(retid, id);

    // After the deletion both reading and deleting the id give 6, the code for a record that the
    // account doesn't have.
    QCOMPARE(m_mounted->callInt("cards_deleteCard", {{"id", id}}), 0);
    QCOMPARE(m_mounted->callObject("cards_getCard", {{"id", id}}).value("errorcode").toInt(), 6);
    QCOMPARE(m_mounted->callInt("cards_deleteCard", {{"id", id}}), 6);
}

// Card labels and experiment labels go through the same methods and are told apart by isexp. One
// of each is added, and each list must then hold exactly one.
void TestLocalServiceMethods::labelsOfBothKinds()
{
    // The colour travels as a signed 32-bit number: -65536 is the bit pattern 0xffff0000. Sent
    // unsigned it would be 4294901760, which toInt() can't hold and would turn into 0 below.
    QCOMPARE(m_mounted->callInt("labels_addLabel",
                                {{"fieldsarray", QJsonObject{{"name", "Red"}, {"color", -65536}}},
                                 {"isexp", false}}),
             0);
    QCOMPARE(m_mounted->callInt("labels_addLabel",
                                {{"fieldsarray", QJsonObject{{"name", "Exp"}, {"color", -1}}},
                                 {"isexp", true}}),
             0);
    const QJsonObject cardLabels = m_mounted->callObject("labels_getLabels", {{"isexp", false}});
    QCOMPARE(cardLabels.value("total").toInt(), 1);
    const QJsonObject red = cardLabels.value("labellist").toArray().at(0).toObject();
    QCOMPARE(red.value("color").toInt(), -65536);
    const int id = red.value("id").toInt();
    QCOMPARE(m_mounted->callObject("labels_getLabels", {{"isexp", true}})
                     .value("labellist")
                     .toArray()
                     .size(),
             1);

    // The card is tagged when it is made, so that both the label filter and the later deletion
    // have something to act on.
    const int card = m_mounted->service().addCard("anna", "Tagged", 0, "", "", id);
    QCOMPARE(m_mounted
                     ->callObject("cards_getCards",
                                  {{"limit", 10}, {"qlabelfilter", QString::number(id)}})
                     .value("total")
                     .toInt(),
             1);
    QCOMPARE(m_mounted->callInt("labels_editLabel",
                                {{"fieldsarray",
                                  QJsonObject{{"id", id}, {"name", "Crimson"}, {"color", -65536}}},
                                 {"isexp", false}}),
             0);
    // Deleting a label must also clear it from the cards that carry it, or they would point to an
    // id that no longer exists.
    QCOMPARE(m_mounted->callInt("labels_deleteLabel", {{"id", id}, {"isexp", false}}), 0);
    // The card lost its label with it.
    const QJsonObject got = m_mounted->callObject("cards_getCard", {{"id", card}});
    QCOMPARE(got.value("cardslist").toArray().at(0).toObject().value("label").toInt(), 0);
    QCOMPARE(m_mounted->callInt("labels_deleteLabel", {{"id", id}, {"isexp", false}}), 6);
}

// Goes through a capture in the order the program uses: start an experiment, post a picture for
// each finger, correct some, then calculate. startExperiment() returns the code and hands the new
// id back through expid, which the later calls need.
void TestLocalServiceMethods::captureCallsOfAFullScan()
{
    const int card = m_mounted->service().addCard("anna", "Scanned", 0, "1975-03-09");
    RPCWorker worker;
    int expid = -1;
    QCOMPARE(worker.startExperiment(card, expid, ExperimentTypes::FULL_SCAN, "", "EMU"), 0);
    QVERIFY(expid > 0);
    // Someone else's card is refused.
    int other = -1;
    QCOMPARE(worker.startExperiment(card + 100, other, ExperimentTypes::FULL_SCAN, "", "EMU"), 6);

    // The ten pictures become numbers 0 to 9 within the experiment; the corrections below count on
    // that.
    const QVector<ExperimentBuilder::Picture> pictures = LocalServiceFixture::emulatorPictures();
    QCOMPARE(pictures.size(), 10);
    Ellipse ellipse;
    for (const ExperimentBuilder::Picture &picture : pictures) {
        QImage image;
        QVERIFY(image.loadFromData(picture.png));
        // Posting also fills in ellipse with what the service found in the picture, so each turn
        // checks the answer for its own finger.
        QCOMPARE(worker.postNewFinger(expid, ExperimentTypes::FULL_SCAN, "EMU", picture.finger,
                                      image, QPointF(185, 142), &ellipse, "emulator"),
                 0);
        // The service fits the ellipse around the emulator's glow centre.
        QVERIFY(ellipse.axisA() > 10);
        QVERIFY(qAbs(ellipse.cx() - 185) < 20);
    }
    // An eleventh picture replaces finger 0; removing it leaves the first one.
    QImage again;
    QVERIFY(again.loadFromData(pictures.first().png));
    // The last argument carries an ellipse here, and the service takes it over in place of fitting
    // one: the centre comes back as exactly 180, the first number in the braces.
    QCOMPARE(worker.postNewFinger(expid, ExperimentTypes::FULL_SCAN, "EMU", 0, again,
                                  QPointF(185, 142), &ellipse, "ellipse{180|140|50|60|4.71}"),
             0);
    QCOMPARE(ellipse.cx(), 180.0);
    // The picture just posted is the eleventh, so its number is 10. The second removal must fail,
    // since only 0 to 9 are left.
    QVERIFY(worker.removeFinger(expid, 10));
    QVERIFY(!worker.removeFinger(expid, 10));
    QVERIFY(worker.recalcFingers(expid, 3, ""));
    QVERIFY(!worker.recalcFingers(expid, 3, "not|an|ellipse"));
    // A picture that is no PNG is refused with a code.
    QCOMPARE(worker.postNewFinger(expid, ExperimentTypes::FULL_SCAN, "EMU", 1, QImage(), QPointF(),
                                  &ellipse, ""),
             5);

    // Calculating comes after the pictures are in, and it is what gives the experiment its
    // document.
    QVERIFY(worker.calcExperiment(expid));
    QVERIFY(worker.updateExpComments(expid, "after lunch"));
    QVERIFY(!m_mounted->service().experimentDocument(expid).isEmpty());
    const QJsonObject listed
            = m_mounted->callObject("exp_getExpList", {{"cardid", card}, {"limit", 10}});
    QCOMPARE(idsOf(listed.value("explist").toArray()), QList<int>{expid});
    QCOMPARE(listed.value("explist").toArray().at(0).toObject().value("comments").toString(),
             QString("after lunch"));

    // A stress test needs a picture of each hand.
    int stress = -1;
    QCOMPARE(worker.startExperiment(card, stress, ExperimentTypes::STRESSTEST_SCAN, "", "EMU"), 0);
    QImage left;
    // The same picture serves for both hands, because the service goes by the finger number sent
    // with it. Fingers 8 and 3 belong to different hands: with 8 alone the calculation is refused,
    // with both it succeeds.
    QVERIFY(left.loadFromData(pictures.at(8).png));
    worker.postNewFinger(stress, ExperimentTypes::STRESSTEST_SCAN, "EMU", 8, left,
                         QPointF(185, 142), &ellipse, "");
    QVERIFY(!worker.calcExperiment(stress));
    worker.postNewFinger(stress, ExperimentTypes::STRESSTEST_SCAN, "EMU", 3, left,
                         QPointF(185, 142), &ellipse, "");
    QVERIFY(worker.calcExperiment(stress));
}

// Starts from one calculated scan and narrows the lists down by card, day, type, name and label,
// then edits, moves and deletes it. The steps build on each other, so their order matters:
// deletion has to be last.
void TestLocalServiceMethods::experimentListsAndEdits()
{
    int card = -1;
    const int expid = calculatedScan(&card);
    QVERIFY(expid > 0);
    const int otherCard = m_mounted->service().addCard("anna", "Moved here", 0, "");
    const int label = m_mounted->service().addLabel("anna", true, "Morning", -256);

    // The scan was dated one day back in UTC, so the day is computed in the same way. Month and
    // day get two digits: 7 March 2024 would be written 2024|03|07|+00:00.
    const QDate yesterday = QDateTime::currentDateTimeUtc().addDays(-1).date();
    const QString day = QString("%1|%2|%3|+00:00")
                                .arg(yesterday.year(), 4, 10, QLatin1Char('0'))
                                .arg(yesterday.month(), 2, 10, QLatin1Char('0'))
                                .arg(yesterday.day(), 2, 10, QLatin1Char('0'));
    // Supplies the complete set of parameters with filters that let everything through; insert()
    // replaces a value of the same key, so a test names only what it narrows. With typefilter set
    // to STRESSTEST_SCAN, for example, the full scan drops out and the total is 0.
    const auto list = [this](const QString &method, const QJsonObject &extra) {
        QJsonObject params{{"frompos", 0},    {"limit", 20},      {"typefilter", -1},
                           {"ymdfilter", ""}, {"orderfield", ""}, {"labelfilter", "-1"},
                           {"qfilter", ""}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            params.insert(it.key(), it.value());
        return m_mounted->callObject(method, params);
    };
    QCOMPARE(list("exp_getExpList", {{"cardid", card}}).value("total").toInt(), 1);
    QCOMPARE(list("exp_getExpList", {{"cardid", card}, {"ymdfilter", day}}).value("total").toInt(),
             1);
    QCOMPARE(list("exp_getExpList", {{"cardid", card}, {"ymdfilter", "1999|00|00|+00:00"}})
                     .value("total")
                     .toInt(),
             0);
    QCOMPARE(list("exp_getExpList",
                  {{"cardid", card}, {"typefilter", ExperimentTypes::STRESSTEST_SCAN}})
                     .value("total")
                     .toInt(),
             0);
    // This list runs across the cards of the account, so no cardid is given. The text filter finds
    // the scan by the name of its card, and each record carries that name and the card's id.
    const QJsonObject last = list("exp_getLastExpList", {{"qfilter", "lena"}});
    QCOMPARE(last.value("total").toInt(), 1);
    const QJsonObject record = last.value("explist").toArray().at(0).toObject();
    QCOMPARE(record.value("name").toString(), QString("Lena Ost"));
    QCOMPARE(record.value("cardid").toInt(), card);
    QCOMPARE(record.value("exptype").toInt(), int(ExperimentTypes::FULL_SCAN));
    QCOMPARE(record.value("length").toInt(), 120);
    QCOMPARE(list("exp_getReceivedExpList", {}).value("total").toInt(), 0);

    // The experiment model reads the same reply.
    ExpListModel model(nullptr);
    QSignalSpy ended(&model, &JSONModel::endLoading);
    // setNumLines() starts a load, so the card is set before it; otherwise the model could ask
    // without the right card.
    model.setCardId(card);
    model.setNumLines(10);
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 10000);
    QCOMPARE(ended.last().at(0).toBool(), false);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.getItemByRow(0)->id(), expid);

    QCOMPARE(m_mounted->callInt("exp_editExp",
                                {{"expid", expid}, {"comments", "c"}, {"expdata", "d"}}),
             0);
    // Sends only the label. The next check finds the scan by that label and still reads "d" from
    // expdata, which shows that the new field was stored and the earlier edit was kept.
    QCOMPARE(m_mounted->callInt("exp_editExpFields",
                                {{"fields", QJsonObject{{"id", expid}, {"label", label}}}}),
             0);
    QCOMPARE(list("exp_getExpList", {{"cardid", card}, {"labelfilter", QString::number(label)}})
                     .value("explist")
                     .toArray()
                     .at(0)
                     .toObject()
                     .value("expdata")
                     .toString(),
             QString("d"));
    // Moving changes the card that the scan belongs to and keeps its id. A destination that
    // doesn't exist gives 6, and the scan stays where it can still be deleted below.
    QCOMPARE(m_mounted->callInt("exp_moveExp", {{"expid", expid}, {"destcardid", otherCard}}), 0);
    QCOMPARE(list("exp_getExpList", {{"cardid", otherCard}}).value("total").toInt(), 1);
    QCOMPARE(m_mounted->callInt("exp_moveExp", {{"expid", expid}, {"destcardid", 9999}}), 6);
    QCOMPARE(m_mounted->callInt("exp_deleteExp", {{"expid", expid}}), 0);
    QCOMPARE(list("exp_getLastExpList", {}).value("total").toInt(), 0);
    QCOMPARE(m_mounted->callInt("exp_deleteExp", {{"expid", expid}}), 6);
}

// Reads single values out of a calculated document by their paths, several scans and several paths
// in one call.
void TestLocalServiceMethods::trackerValuesOfTheDocument()
{
    const int expid = calculatedScan();
    QVERIFY(expid > 0);
    // Ids are separated by commas and paths by three bars. The id 9999 has no scan: it is left out
    // of the values and doesn't make the call fail, so one deleted scan can't spoil the answer for
    // the others.
    const QJsonObject reply = m_mounted->callObject(
            "exp_getParams", {{"idlist", QString("%1,9999").arg(expid)},
                              {"params", "//*/params/common/Energy|||//*/params/common/Stress"}});
    QCOMPARE(reply.value("errorcode").toInt(), 0);
    const QJsonObject values = reply.value("values").toObject();
    QCOMPARE(values.keys(), QStringList{QString::number(expid)});
    const QJsonObject entry = values.value(QString::number(expid)).toObject();
    // The answer is keyed by scan id and then by the path exactly as it was sent.
    QVERIFY(entry.value("//*/params/common/Energy").toDouble() > 0);
    QVERIFY(entry.contains("//*/params/common/Stress"));
}

// Sends a scan captured without a connection as one call: the card's fields, the capture data and
// the ten pictures together.
void TestLocalServiceMethods::offlineUploadIsCalculated()
{
    // Each picture starts with the outer separator, followed by finger number, x, y and the PNG in
    // base64, each closed by the inner separator. The 185 and 142 are the same centre that
    // captureCallsOfAFullScan() posts as a point. Base64 is needed because the PNG bytes have to
    // travel as text.
    QString expdata;
    for (const ExperimentBuilder::Picture &picture : LocalServiceFixture::emulatorPictures())
        expdata += QString("!expdatasplitter!%1!expdatasplitter_int!185!expdatasplitter_int!142"
                           "!expdatasplitter_int!%2!expdatasplitter_int!")
                           .arg(picture.finger)
                           .arg(QString::fromLatin1(picture.png.toBase64()));
    // With cardid -1 the scan has no card yet, so the service makes one from fieldsarray; the
    // record below shows its name. The created time and the length must come back as dt and
    // length, not be replaced by the time of the upload.
    const QJsonObject params{
            {"fieldsarray", QJsonObject{{"name", "Offline"}, {"sex", 0}, {"birthday", ""}}},
            {"exptype", ExperimentTypes::FULL_SCAN},
            {"comments", "from the train"},
            {"chipid", "EMU"},
            {"created", 1700000000},
            {"explength", 95},
            {"expdata", expdata},
            {"cardid", -1}};
    QCOMPARE(m_mounted->callInt("exp_uploadExperiment", params), 0);
    const QJsonObject last = m_mounted->callObject("exp_getLastExpList", {{"limit", 5}});
    QCOMPARE(last.value("total").toInt(), 1);
    const QJsonObject record = last.value("explist").toArray().at(0).toObject();
    QCOMPARE(record.value("name").toString(), QString("Offline"));
    QCOMPARE(record.value("dt").toInt(), 1700000000);
    QCOMPARE(record.value("length").toInt(), 95);
    // Pictures that cannot be calculated are refused with 5.
    QJsonObject broken = params;
    // Finger 0 is followed by a single number, so there is neither a full centre nor a picture.
    // The change is made in a copy, which keeps the other parameters valid and leaves expdata as
    // the only reason for the refusal.
    broken.insert("expdata", "!expdatasplitter!0!expdatasplitter_int!1");
    QCOMPARE(m_mounted->callInt("exp_uploadExperiment", broken), 5);
}

// Follows one chip from unknown to calibrated and registered; the device information at the end
// depends on the calls before it.
void TestLocalServiceMethods::calibrationAndDevices()
{
    RPCWorker worker;
    // The map starts with an entry so that isEmpty() proves something: the call has to clear what
    // was there when the chip has no calibration yet.
    QVariantMap values{{"kept", 1}};
    QVERIFY(worker.calibrationParams("EMU", values));
    QVERIFY(values.isEmpty());
    QCOMPARE(worker.setCalibration(QJsonObject{{"chipid", "EMU"},
                                               {"calvalue", "120.00"},
                                               {"multiplier", "1.08333"},
                                               {"devicetype", "VELMORA"},
                                               {"testobjectarea", "11000.00"}}),
             0);
    // The codes tell the outcomes apart: 0 for a new device, 1 when the same one is already there,
    // 2 for a type that the service doesn't know.
    QCOMPARE(worker.addDeviceToDatabase("EMU", "SN1", "VELMORA"), 0);
    QCOMPARE(worker.addDeviceToDatabase("EMU", "SN1", "VELMORA"), 1);
    QCOMPARE(worker.addDeviceToDatabase("NEW", "SN2", "no such type"), 2);
    // With a wrong token even a valid device is refused, with 6. The setting is removed again
    // straight away, because it would otherwise stay in AppConfig for the tests that follow.
    AppConfig::instance()->setValue("service/devicetoken", "wrong token");
    QCOMPARE(worker.addDeviceToDatabase("NEW", "SN2", "VELMORA"), 6);
    AppConfig::instance()->remove("service/devicetoken");

    const QJsonObject info = m_mounted->callObject("dev_getDeviceInfo", {{"chipid", "EMU"}});
    QCOMPARE(info.value("errorcode").toInt(), 0);
    QVERIFY(info.value("deviceinfo").toObject().value("firststart").toInt() > 0);
    QVERIFY(info.value("deviceinfo").toObject().value("lastcalibration").toInt() > 0);
    QCOMPARE(m_mounted->callObject("dev_getDeviceInfo", {{"chipid", "unknown"}})
                     .value("errorcode")
                     .toInt(),
             5);
}

// Publishes text and a picture, then opens the address as a browser would, without credentials.
// That is why both the escaping and the form of the address are checked.
void TestLocalServiceMethods::shareGivesAPage()
{
    RPCWorker worker;
    QString url;
    QVERIFY(worker.sharePut("<b>Result</b>", QString::fromLatin1(QByteArray("png").toBase64()),
                            "a@b.example", "image", url));
    QVERIFY(url.startsWith(m_mounted->standIn().hostSetting() + "/share/"));
    int status = 0;
    const QByteArray page = methodsGet(QUrl(url), &status);
    QCOMPARE(status, 200);
    // The angle brackets of the title must arrive as entities, so that a browser shows them as
    // text and doesn't treat them as markup.
    QVERIFY(page.contains("&lt;b&gt;Result&lt;/b&gt;"));
    QVERIFY(!page.contains("<b>Result"));

    // The address cannot be guessed: no number counted up, but a token of
    // 128 bits, another for every share; the shares cannot be read by
    // counting.
    QString second;
    QVERIFY(worker.sharePut("Second", QString(), "", "image", second));
    const QString base = m_mounted->standIn().hostSetting() + "/share/";
    const QString token = url.mid(base.size());
    // 32 hexadecimal digits of 4 bits each make the 128 bits.
    QCOMPARE(token.size(), 32);
    QVERIFY2(QRegularExpression("^[0-9a-f]{32}$").match(token).hasMatch(), qPrintable(token));
    QVERIFY(second.mid(base.size()) != token);
    // Two shares exist by now, so numbers counted up from 0 or 1 would fall within this range;
    // each must give 404.
    for (int id = 0; id <= 3; ++id) {
        methodsGet(QUrl(base + QString::number(id)), &status);
        QCOMPARE(status, 404);
    }
    // One digit short is not enough: the token has to match in full, not just at its start.
    methodsGet(QUrl(base + token.left(31)), &status);
    QCOMPARE(status, 404);

    // A share made before the tokens keeps its numbered address.
    const QString connection = "methods-old-share";
    {
        // The row is written straight into the service's database, without a token, as no call
        // makes such a share. The connection has its own name to stay apart from the others in
        // this process, and the block ends the query and the database handle before
        // removeDatabase(), which would otherwise warn that the connection is still in use.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connection);
        database.setDatabaseName(m_mounted->folder() + "/service.sqlite");
        QVERIFY(database.open());
        QSqlQuery query(database);
        QVERIFY(query.exec("INSERT INTO shares(id, login, title, image) VALUES(77, 'anna',"
                           " 'Shared long ago', '')"));
    }
    QSqlDatabase::removeDatabase(connection);
    // The number 77 opens while 0 to 3 above gave 404: only a share without a token answers to its
    // number.
    const QByteArray old = methodsGet(QUrl(base + "77"), &status);
    QCOMPARE(status, 200);
    QVERIFY(old.contains("Shared long ago"));
}

// Fetches the same scan with right and wrong credentials and ids, to tell the refusals apart: 403
// for a wrong digest, 404 for a right digest with a scan that doesn't exist.
void TestLocalServiceMethods::downloadsCheckTheCredentials()
{
    const int expid = calculatedScan();
    const QString digest = LocalService::passwordDigest(LocalServiceFixture::userPassword);
    // The first arg() fills in path and digest together and the second the id, so the result is
    // for example /svc/expget.php?login=anna followed by the other fields.
    const auto address = [&](const QString &path, const QString &pass, int id) {
        return m_mounted->standIn().url(
                QString("%1?login=anna&pass=%2&expid=%3&type=tz").arg(path, pass).arg(id));
    };
    int status = 0;
    const QByteArray document = methodsGet(address("/svc/expget.php", digest, expid), &status);
    QCOMPARE(status, 200);
    QVERIFY(document.startsWith("<velmora"));
    QVERIFY(document.trimmed().endsWith("</velmora>"));
    methodsGet(address("/svc/expget.php", "0123", expid), &status);
    QCOMPARE(status, 403);
    methodsGet(address("/svc/expget.php", digest, expid + 50), &status);
    QCOMPARE(status, 404);
    // The report takes the same parameters as the document but is JSON; an Energy above 0 shows
    // that it holds calculated values.
    const QByteArray report = methodsGet(address("/svc/expreport.php", digest, expid), &status);
    QCOMPARE(status, 200);
    QVERIFY(QJsonDocument::fromJson(report).object().value("Energy").toDouble() > 0);

    // These two addresses are asked for without login or digest and must still answer.
    methodsGet(m_mounted->standIn().url("/accounts/ajax.php"), &status);
    QCOMPARE(status, 200);
    const QByteArray feed = methodsGet(NetworkManager::instance()->newsUrl(), &status);
    QCOMPARE(status, 200);
    QVERIFY(feed.contains("<rss"));
}

// Puts SQL into the places where text from a client reaches a query, and checks by the totals that
// it is taken as plain text or ignored. The second account exists so that a condition that got
// through would show as a higher total.
void TestLocalServiceMethods::outsideTextStaysData()
{
    // In the new database the cards get the ids 1 and 2, so id 2 in the edit below is the card of
    // the other account.
    m_mounted->service().addCard("anna", "Plain", 0, "");
    m_mounted->service().addCard("eve", "Hidden", 0, "");
    const auto total = [this](const QJsonObject &params) {
        // A reply without a total gives -1 and not 0, so a failed call can't pass for an empty
        // list.
        return m_mounted->callObject("cards_getCards", params).value("total").toInt(-1);
    };
    // As plain text this matches no name. As part of the query it would make the condition true
    // for the cards and the total would not be 0.
    QCOMPARE(total({{"limit", 10}, {"qfilter", "' OR 1=1 --"}}), 0);
    // An order that isn't known doesn't stop the list, and the card is still found by the calls
    // after it, so the table is intact.
    QCOMPARE(total({{"limit", 10}, {"orderfield", "name; DROP TABLE cards|0"}}), 1);
    // The filter isn't a number and has no effect: the total is the account's one card. Had it
    // reached the query, the card of the other account could have been counted as well.
    QCOMPARE(total({{"limit", 10}, {"qlabelfilter", "0) OR (1=1"}}), 1);
    // The id exists but belongs to another login, and the answer is 6, as for an id that doesn't
    // exist. The caller doesn't learn which of the two it is.
    QCOMPARE(m_mounted->callInt("cards_editCard",
                                {{"fieldsarray", QJsonObject{{"id", 2}, {"name", "Mine now"}}}}),
             6);
    QCOMPARE(total({{"limit", 10}}), 1);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included after it.
VELMORA_TEST_MAIN(TestLocalServiceMethods)
#include "tst_localservicemethods.moc"
