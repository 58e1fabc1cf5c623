#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/downloadsource.h"
#include "cloud/items/exptypesmodel.h"
#include "cloud/loginmanager.h"
#include "cloud/networkmanager.h"
#include "cloud/stringcipher.h"
#include "cloud/userdata.h"
#include "interpretation/chakrainformation.h"
#include "interpretation/doshainformation.h"
#include "tests/cloud/cloudtestdata.h"
#include "tests/support/cloudstandin.h"
#include "tests/support/fakepasswordstore.h"

#include <QFile>
#include <QPointer>
#include <QSignalSpy>

using Answer = CloudStandIn::Answer;
using Fault = CloudStandIn::Fault;
using RpcCall = CloudStandIn::RpcCall;

namespace {

using TestSupport::logText;

// An accepted reply, with error code 0. The full_scan entry carries both a visibility flag and a
// display name, which successFillsTheAccount looks up again in ExpTypesModel.
// newerDataEmptiesTheCaches adds data_res_versions to this object, so here it is left out and an
// ordinary sign-in brings no version numbers.
QJsonObject annaAccount()
{
    return QJsonObject{
            {"errorcode", 0},
            {"fname", "Anna"},
            {"lname", "Berg"},
            {"account", "Berg practice"},
            {"sentexpcount", 4},
            {"functions", QJsonObject{{"scan", QJsonObject{{"full_scan", true},
                                                           {"full_scan_name", "Complete"}}}}}};
}

// Produces the kind of text that readConfig can still decrypt from defl/ps. Key, compression and
// integrity mode must match what LoginManager uses to read that setting, otherwise the migration
// test would see an empty password.
QString legacyCipherText(const QString &password)
{
    StringCipher cipher(StringCipher::loginDataKey());
    cipher.setCompressionMode(StringCipher::Never);
    cipher.setIntegrityMode(StringCipher::Checksum);
    return cipher.encryptToString(password);
}

using TestSupport::writeFile;

} // namespace

class TestLoginManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void successFillsTheAccount();
    void serviceReceivesTheTrimmedLogin();
    void refusalsEndWithTheirMessage_data();
    void refusalsEndWithTheirMessage();
    void failedCallIsReportedAndLogged_data();
    void failedCallIsReportedAndLogged();
    void damagedKeySettingRefusesTheSignIn();
    void knownLoginsAreListedOnce();
    void withoutRememberTheLastLoginStays();
    void newerDataEmptiesTheCaches();
    void remembersThroughTheSecretStore();
    void legacyPasswordMovesIntoTheSecretStore();
    void damagedLegacyPasswordGivesAnEmptyPassword();
    void withoutASecretStoreOnlyTheLoginIsRemembered();
    void logoutForgetsTheRememberChoice();
    void fixedProperties();

private:
    // Returns false only when endlogin does not arrive in time. A refused sign-in still returns
    // true, so callers that care about the outcome must pass error, which is empty after a
    // success.
    bool login(LoginManager &manager, const QString &login, const QString &password, bool remember,
               QString *error = nullptr);

    // Replaced for each test: created in init, deleted in cleanup. Tests may change its answers
    // freely, since nothing carries over.
    CloudStandIn *m_service = nullptr;
};

void TestLoginManager::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
    DebugLogger::instance()->init(QStringLiteral("logs"));
}

void TestLoginManager::init()
{
    FakePasswordStore::install();
    // A new service starts with no recorded calls, which damagedKeySettingRefusesTheSignIn relies
    // on when it expects the list to be empty.
    m_service = new CloudStandIn(this);
    QVERIFY(m_service->start());
    m_service->applyToSettings();
    NetworkManager::instance()->setRegion(QStringLiteral("en"));
    m_service->addAccount(QStringLiteral("anna"), annaPassword);
    m_service->setInvalidLoginAnswer(Answer(QJsonObject{{"errorcode", 1}}));
    // The default answer for a valid login. A test that needs another one calls addMethod again
    // with the same name, which replaces this entry.
    m_service->addMethod(QStringLiteral("user_getInfo"), Answer(annaAccount()));
}

void TestLoginManager::cleanup()
{
    delete m_service;
    m_service = nullptr;
    // The next call of instance() then builds an empty object. The refusal tests need this: they
    // expect a content source manager without a login, although an earlier test may have signed
    // in.
    ContentSourceManager::destroyInstance();
    ExpTypesModel::destroyInstance();
    UserData::destroyInstance();
    FakePasswordStore::uninstall();
    AppConfig *config = AppConfig::instance();
    // These are the groups the tests write below, such as logins/anna or defl/rm. The service
    // settings are not among them; init writes those again through applyToSettings.
    for (const char *key : {"logins", "defl", "data_res_versions"})
        config->remove(QLatin1String(key));
}

bool TestLoginManager::login(LoginManager &manager, const QString &login, const QString &password,
                             bool remember, QString *error)
{
    QSignalSpy ended(&manager, &LoginManager::endlogin);
    manager.doLogin(login, password, remember);
    // The signal may already have come during doLogin, for example when the sign-in is refused
    // before anything is sent. QSignalSpy::wait only reacts to a further emission, so waiting in
    // that case would run into the timeout of 15 seconds.
    if (ended.isEmpty() && !ended.wait(15000))
        return false;
    if (error)
        *error = ended.at(0).at(0).toString();
    return true;
}

void TestLoginManager::successFillsTheAccount()
{
    // A QPointer turns null when its object is deleted. Taken before the sign-in, these two show
    // afterwards whether the records were really replaced and not just updated in place.
    QPointer<ChakraInfo> chakraRecord = ChakraInformation::instance()->chakras().at(0);
    QPointer<DoshaInfo> doshaRecord = DoshaInformation::instance()->doshas().at(0);
    LoginManager manager;
    QSignalSpy begun(&manager, &LoginManager::beginlogin);
    // Starts with a text of its own, so that the empty string compared below can only come from
    // the signal.
    QString error = QStringLiteral("none");
    QVERIFY(login(manager, "anna", annaPassword, true, &error));
    QCOMPARE(error, QString());
    QCOMPARE(begun.count(), 1);

    UserData *account = UserData::instance();
    QVERIFY(account->loaded());
    QCOMPARE(account->fname(), QStringLiteral("Anna"));
    QCOMPARE(account->accountName(), QStringLiteral("Berg practice"));
    QCOMPARE(account->login(), QStringLiteral("anna"));
    // Account and content sources hold the digest, while the password store further down receives
    // the plain password, which is needed to fill in the login form again.
    QCOMPARE(account->password(), CloudStandIn::passwordDigest(annaPassword));

    ContentSourceManager *sources = ContentSourceManager::instance();
    QCOMPARE(sources->login(), QStringLiteral("anna"));
    QCOMPARE(sources->password(), CloudStandIn::passwordDigest(annaPassword));
    // A source created after the sign-in must get the login as well, not only those that existed
    // at the time.
    ContentSource *later = sources->createSource(this);
    QCOMPARE(later->login(), QStringLiteral("anna"));
    delete later;

    // The experiment types follow the reply.
    QCOMPARE(ExpTypesModel::instance()->getExpName(ExperimentTypes::FULL_SCAN),
             QStringLiteral("Complete"));
    QVERIFY(ExpTypesModel::instance()->visible(ExperimentTypes::FULL_SCAN));
    // The chakra and dosha texts were rebuilt after the sign-in.
    QVERIFY(chakraRecord.isNull());
    QVERIFY(doshaRecord.isNull());
    QCOMPARE(ChakraInformation::instance()->chakras().size(), 7);

    AppConfig *config = AppConfig::instance();
    QCOMPARE(config->boolValue("logins/anna"), true);
    QCOMPARE(config->boolValue("defl/rm"), true);
    QCOMPARE(config->stringValue("defl/lg"), QStringLiteral("anna"));
    // The password is in the secret store, never in the settings file.
    QVERIFY(!config->contains("defl/ps"));
    QCOMPARE(FakePasswordStore::entries().value("anna"), annaPassword);
    // Looks at the raw bytes of the file, because the check of defl/ps would miss a password
    // written under some other key.
    QFile settings(TestSupport::testDataDir() + QStringLiteral("config.ini"));
    if (settings.open(QIODevice::ReadOnly))
        QVERIFY(!settings.readAll().contains(annaPassword.toUtf8()));

    const RpcCall call = m_service->calls().constLast();
    QCOMPARE(call.method, QStringLiteral("user_getInfo"));
    QCOMPARE(call.params.value("softversion").toString(), QStringLiteral("6.1.2.80"));
    // Empty because this manager was never given a language; serviceReceivesTheTrimmedLogin covers
    // the other case.
    QCOMPARE(call.params.value("lang").toString(), QString());
    const QJsonObject environment = call.params.value("environment").toObject();
    QCOMPARE(environment.value("ostype").toString(), QStringLiteral("win"));
    QCOMPARE(environment.value("osversion").toString(), QSysInfo::productVersion());
    QCOMPARE(environment.value("cpu").toString(), QSysInfo::currentCpuArchitecture());
}

void TestLoginManager::serviceReceivesTheTrimmedLogin()
{
    LoginManager manager;
    manager.setLanguage(QStringLiteral("de"));
    QString error;
    QVERIFY(login(manager, "  anna ", " open sesame  ", false, &error));
    QCOMPARE(error, QString());
    // Trimming applies to what is sent and stored, not to the properties: they keep the text as
    // typed, blanks included, while the service sees "anna".
    QCOMPARE(manager.login(), QStringLiteral("  anna "));
    QCOMPARE(manager.password(), QStringLiteral(" open sesame  "));
    const RpcCall call = m_service->calls().constLast();
    QCOMPARE(call.login, QStringLiteral("anna"));
    // The login is only valid if the password was trimmed too, since init registered it without
    // the outer blanks.
    QVERIFY(call.loginValid);
    QCOMPARE(call.params.value("lang").toString(), QStringLiteral("de"));
    // The login joins the known logins even though remember is false; that choice affects only the
    // defl settings and the password store.
    QVERIFY(AppConfig::instance()->contains("logins/anna"));
}

void TestLoginManager::refusalsEndWithTheirMessage_data()
{
    // The column holds a QJsonValue, not an object, because the service may also answer with a
    // bare number, as in the row "bare 1".
    QTest::addColumn<QJsonValue>("result");
    QTest::addColumn<QString>("message");
    QTest::newRow("-1") << QJsonValue(QJsonObject{{"errorcode", -1}})
                        << "Please check internet connection.";
    QTest::newRow("1") << QJsonValue(QJsonObject{{"errorcode", 1}})
                       << "Invalid login or password. Please try again.";
    QTest::newRow("bare 1") << QJsonValue(1) << "Invalid login or password. Please try again.";
    QTest::newRow("2") << QJsonValue(QJsonObject{{"errorcode", 2}})
                       << "Incorrect password, please try again.";
    QTest::newRow("6") << QJsonValue(QJsonObject{{"errorcode", 6}})
                       << "You are using old version of Velmora Ostrela software. Please update "
                          "your Velmora Ostrela.";
    // A code without a text of its own is put into a general message, so 9 ends up as "(code 9)".
    QTest::newRow("unlisted") << QJsonValue(QJsonObject{{"errorcode", 9}})
                              << "The service refused the login (code 9).";
}

void TestLoginManager::refusalsEndWithTheirMessage()
{
    QFETCH(QJsonValue, result);
    QFETCH(QString, message);
    m_service->addMethod(QStringLiteral("user_getInfo"), Answer(result));
    // Set to the opposite of the remember argument below. An accepted sign-in would write false
    // here, so a value that is still true proves that the refusal left the stored choice alone.
    AppConfig::instance()->setValue("defl/rm", true);

    LoginManager manager;
    QString error;
    QVERIFY(login(manager, "anna", annaPassword, false, &error));
    QCOMPARE(error, message);
    // Nothing is taken over or stored.
    QVERIFY(!UserData::instance()->loaded());
    // The login that was tried is kept in the account data even after a refusal; loaded() is what
    // tells whether someone is signed in.
    QCOMPARE(UserData::instance()->login(), QStringLiteral("anna"));
    QCOMPARE(ContentSourceManager::instance()->login(), QString());
    QVERIFY(!AppConfig::instance()->contains("logins/anna"));
    QCOMPARE(AppConfig::instance()->boolValue("defl/rm"), true);
}

void TestLoginManager::failedCallIsReportedAndLogged_data()
{
    // The enum travels as an int, so the test table needs no meta type for it; the test casts it
    // back.
    QTest::addColumn<int>("fault");
    QTest::newRow("500 with a JSON-RPC error") << int(Fault::ServerErrorRpc);
    // The whole account in a body cut short of its announced length, or
    // under an error status: no sign-in.
    QTest::newRow("answer cut short") << int(Fault::CutShort);
    QTest::newRow("500 with the answer") << int(Fault::ServerErrorResult);
}

void TestLoginManager::failedCallIsReportedAndLogged()
{
    QFETCH(int, fault);
    m_service->injectFault(Fault(fault), -1);
    LoginManager manager;
    QString error;
    QVERIFY(login(manager, "anna", annaPassword, true, &error));
    // The user sees the same text for each of these faults. The particular error goes to the log
    // only.
    QCOMPARE(error, QStringLiteral("Error connect to server. Please check internet connection."));
    QVERIFY(!UserData::instance()->loaded());
    // Polls, because the log line may reach the file after endlogin. The number may be negative,
    // so both "(500)" and "(-1)" would match. The password check comes after this one, so that it
    // searches a log which already contains the failure.
    QTRY_VERIFY(logText().contains(QRegularExpression("Err: .+ \\(-?\\d+\\)")));
    QVERIFY(!logText().contains(annaPassword));
}

void TestLoginManager::damagedKeySettingRefusesTheSignIn()
{
    AppConfig::instance()->setValue(QStringLiteral("service/logindatakey"), "not a key");
    LoginManager manager;
    QString error;
    QVERIFY(login(manager, "anna", annaPassword, true, &error));
    QVERIFY2(error.contains(QStringLiteral("service/logindatakey")), qPrintable(error));
    QVERIFY(!UserData::instance()->loaded());
    // The refusal comes before any request: without a usable key, nothing may leave the machine.
    QVERIFY(m_service->calls().isEmpty());
    QTRY_VERIFY(logText().contains(QStringLiteral(
            "The setting service/logindatakey is not a 64-bit hexadecimal number; signing in "
            "is refused.")));
    // Puts a usable key back, as cleanup does not touch this setting. If a check above fails and
    // returns early, init does the same for the next test.
    m_service->applyToSettings();
}

void TestLoginManager::knownLoginsAreListedOnce()
{
    AppConfig::instance()->setValue("logins/bob", true);
    LoginManager manager;
    manager.readConfig();
    QCOMPARE(manager.logins(), QStringList{"bob"});

    // Created after the first readConfig, so the change that brought in bob is not counted.
    QSignalSpy logins(&manager, &LoginManager::loginsChanged);
    QVERIFY(login(manager, "anna", annaPassword, false));
    QVERIFY(login(manager, "anna", annaPassword, false));
    // Listed only after the next readConfig.
    QCOMPARE(logins.count(), 0);
    manager.readConfig();
    // Both sign-ins wrote the same key, logins/anna, hence one entry. The list is sorted by name
    // here, not by time: bob was stored first.
    QCOMPARE(manager.logins(), (QStringList{"anna", "bob"}));
    QCOMPARE(logins.count(), 1);
}

void TestLoginManager::withoutRememberTheLastLoginStays()
{
    AppConfig *config = AppConfig::instance();
    config->setValue("defl/rm", true);
    config->setValue("defl/lg", "bob");
    FakePasswordStore::entries().insert("bob", "bobs secret");

    LoginManager manager;
    QVERIFY(login(manager, "anna", annaPassword, false));
    // The fallback is true, so false can only mean that the key was written, not that it is
    // absent.
    QCOMPARE(config->boolValue("defl/rm", true), false);
    QCOMPARE(config->stringValue("defl/lg"), QStringLiteral("bob"));
    QCOMPARE(FakePasswordStore::entries().value("bob"), QStringLiteral("bobs secret"));
    QVERIFY(!FakePasswordStore::entries().contains("anna"));

    manager.readConfig();
    QCOMPARE(manager.remember(), false);
    // The manager held "anna" from the sign-in. Reading the settings with remember off clears that
    // and does not offer bob either, although defl/lg still names him.
    QCOMPARE(manager.login(), QString());
    QCOMPARE(manager.password(), QString());
}

void TestLoginManager::newerDataEmptiesTheCaches()
{
    ContentSourceManager::init();
    DownloadSource *experiments = ContentSourceManager::instance()->getDownloadSource(
            ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    QVERIFY(experiments);
    const QString cacheDir = experiments->cacheDir();
    // Scans and reports share one directory and differ by their ending. The version vdf governs
    // the .vdf files and tz the .json files, while the off_ prefix keeps a scan from being emptied
    // with the others.
    const QString vdf = cacheDir + QStringLiteral("5.vdf");
    const QString report = cacheDir + QStringLiteral("5.json");
    const QString offline = cacheDir + QStringLiteral("off_1.vdf");

    AppConfig *config = AppConfig::instance();
    config->setValue("data_res_versions/vdf", 2);
    config->setValue("data_res_versions/tz", 1);
    QJsonObject reply = annaAccount();
    // Against the stored values, vdf goes from 2 to 3 and is emptied, tz stays at 1 and is kept.
    // The name other has no stored version yet and is simply recorded as 7.
    reply.insert("data_res_versions", QJsonObject{{"vdf", 3}, {"tz", 1}, {"other", 7}});
    m_service->addMethod(QStringLiteral("user_getInfo"), Answer(reply));

    writeFile(vdf, "<velmora></velmora>");
    writeFile(report, "{}");
    writeFile(offline, "<velmora></velmora>");
    LoginManager manager;
    QVERIFY(login(manager, "anna", annaPassword, false));
    QVERIFY(!QFile::exists(vdf));
    QVERIFY(QFile::exists(report));
    QVERIFY(QFile::exists(offline));
    QCOMPARE(config->intValue("data_res_versions/vdf"), 3);
    QCOMPARE(config->intValue("data_res_versions/tz"), 1);
    QCOMPARE(config->intValue("data_res_versions/other"), 7);

    // The same reply again empties nothing.
    writeFile(vdf, "<velmora></velmora>");
    QVERIFY(login(manager, "anna", annaPassword, false));
    QVERIFY(QFile::exists(vdf));

    // A stored version above the reply's: nothing is emptied, the reply's is kept.
    config->setValue("data_res_versions/tz", 5);
    reply.insert("data_res_versions", QJsonObject{{"tz", 2}});
    m_service->addMethod(QStringLiteral("user_getInfo"), Answer(reply));
    QVERIFY(login(manager, "anna", annaPassword, false));
    QVERIFY(QFile::exists(report));
    QCOMPARE(config->intValue("data_res_versions/tz"), 2);

    // A newer report version empties the report cache only.
    reply.insert("data_res_versions", QJsonObject{{"tz", 3}});
    // The step before lowered the stored version from 5 to 2, so 3 counts as newer here. Had 5
    // been kept, the report would survive.
    m_service->addMethod(QStringLiteral("user_getInfo"), Answer(reply));
    QVERIFY(login(manager, "anna", annaPassword, false));
    QVERIFY(!QFile::exists(report));
    QVERIFY(QFile::exists(vdf));
}

void TestLoginManager::remembersThroughTheSecretStore()
{
    {
        // The block destroys this manager before the next one is created, so the second one can
        // only know what was stored.
        LoginManager manager;
        QVERIFY(login(manager, " anna", annaPassword + "  ", true));
    }
    // Login and password were both given with extra blanks; the entry is filed under the trimmed
    // login and holds the trimmed password.
    QCOMPARE(FakePasswordStore::entries().value("anna"), annaPassword);

    LoginManager later;
    QSignalSpy password(&later, &LoginManager::passwordChanged);
    later.readConfig();
    QCOMPARE(later.remember(), true);
    QCOMPARE(later.login(), QStringLiteral("anna"));
    QCOMPARE(later.password(), annaPassword);
    QCOMPARE(later.logins(), QStringList{"anna"});
    QCOMPARE(password.count(), 1);
}

void TestLoginManager::legacyPasswordMovesIntoTheSecretStore()
{
    AppConfig *config = AppConfig::instance();
    config->setValue("defl/rm", true);
    config->setValue("defl/lg", "anna");
    config->setValue("defl/ps", legacyCipherText(annaPassword));

    LoginManager manager;
    manager.readConfig();
    QCOMPARE(manager.password(), annaPassword);
    // The old setting is removed once the password has moved, which is why the second manager
    // below can have it only from the store.
    QVERIFY(!config->contains("defl/ps"));
    QCOMPARE(FakePasswordStore::entries().value("anna"), annaPassword);

    // Read again: from the store now.
    LoginManager later;
    later.readConfig();
    QCOMPARE(later.password(), annaPassword);
}

void TestLoginManager::damagedLegacyPasswordGivesAnEmptyPassword()
{
    AppConfig *config = AppConfig::instance();
    config->setValue("defl/rm", true);
    config->setValue("defl/lg", "anna");
    config->setValue("defl/ps", "AAECAwQFBgc=");

    LoginManager manager;
    manager.readConfig();
    QCOMPARE(manager.login(), QStringLiteral("anna"));
    QCOMPARE(manager.password(), QString());
    // The unreadable text is dropped too, so later starts do not try it again, and no empty entry
    // takes its place in the store.
    QVERIFY(!config->contains("defl/ps"));
    QVERIFY(FakePasswordStore::entries().isEmpty());
}

void TestLoginManager::withoutASecretStoreOnlyTheLoginIsRemembered()
{
    FakePasswordStore::available() = false;
    AppConfig *config = AppConfig::instance();
    // An older password left in the settings. The sign-in must remove it even though there is no
    // store to move anything into; no readConfig runs before the check.
    config->setValue("defl/ps", legacyCipherText("old"));
    {
        LoginManager manager;
        QVERIFY(login(manager, "anna", annaPassword, true));
    }
    QCOMPARE(config->stringValue("defl/lg"), QStringLiteral("anna"));
    QVERIFY(!config->contains("defl/ps"));

    LoginManager later;
    later.readConfig();
    QCOMPARE(later.remember(), true);
    QCOMPARE(later.login(), QStringLiteral("anna"));
    // Remember stays on and the login is offered, so the user has to type only the password.
    QCOMPARE(later.password(), QString());
}

void TestLoginManager::logoutForgetsTheRememberChoice()
{
    LoginManager manager;
    QVERIFY(login(manager, "anna", annaPassword, true));
    // Both spies start after the sign-in, so they see only what logout emits.
    QSignalSpy remember(&manager, &LoginManager::rememberChanged);
    QSignalSpy loginSignal(&manager, &LoginManager::loginChanged);
    manager.logout();
    QCOMPARE(AppConfig::instance()->boolValue("defl/rm", true), false);
    QVERIFY(!UserData::instance()->loaded());
    QCOMPARE(UserData::instance()->login(), QStringLiteral("anna"));
    // Logout changes the stored choice for the next start, not the properties of the running
    // manager, so a login form bound to them keeps its content.
    QCOMPARE(manager.remember(), true);
    QCOMPARE(manager.login(), QStringLiteral("anna"));
    QCOMPARE(remember.count() + loginSignal.count(), 0);
}

void TestLoginManager::fixedProperties()
{
    LoginManager manager;
    QCOMPARE(manager.property("softVersion").toString(), QStringLiteral("6.1.2.80"));
    QCOMPARE(manager.property("osType").toString(), QStringLiteral("win"));
    QSignalSpy language(&manager, &LoginManager::languageChanged);
    QVERIFY(manager.setProperty("language", QStringLiteral("fr")));
    // Setting the same value again must not emit languageChanged, hence a count of 1 after two
    // calls.
    QVERIFY(manager.setProperty("language", QStringLiteral("fr")));
    QCOMPARE(language.count(), 1);
    // setProperty returns false when there is no writable property of that name. The login changes
    // through doLogin and readConfig, not from outside by name.
    QVERIFY(!manager.setProperty("login", QStringLiteral("x")));
}

// The generated moc code is included after the class because TestLoginManager is declared in this
// source file and not in a header.
VELMORA_TEST_MAIN(TestLoginManager)
#include "tst_loginmanager.moc"
