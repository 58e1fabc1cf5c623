/*
 * Tests the signed-in user's data object: permission and option lookups from the edition defaults,
 * their replacement by a JSON reply, the account fields, the experiment counters and the change
 * signals. A typical test takes the shared UserData instance, feeds it a literal reply through
 * loadFromReply(), then compares getters and signal counts. UserData and AppConfig are singletons,
 * so state would leak from one test to the next; init() and cleanup() put the received count and
 * the UserData instance back. Signal spies see only what happens after they are built, so where
 * they stand in a test decides the expected counts.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/texthelpers.h"
#include "cloud/userdata.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTranslator>
#include <QUrl>

namespace {

QJsonObject json(const char *text)
{
    // A parse error only prints a warning; the null document then yields an empty object. A typo
    // in a test's JSON therefore acts like the reply {}, and the warning in the log is the clue. A
    // top-level array also comes back as an empty object, without a warning.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning("bad test JSON: %s", qPrintable(error.errorString()));
    return document.object();
}

// Translates only the names of the account options, so that a wrong context shows.
class OptionNameTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "User option names") != 0)
            return QString();
        // A null QString means "no translation here", so Qt goes on to the other installed
        // translators and finally to the source text. That is why a name missing from this list
        // comes out unchanged.
        const QString text = QString::fromLocal8Bit(sourceText);
        if (text == QLatin1String("Dynamic"))
            return QStringLiteral("Dynamisch");
        if (text == QLatin1String("Images"))
            return QStringLiteral("Bilder");
        return QString();
    }
    // The base class counts as empty while no translation file is loaded, and installTranslator()
    // returns false for an empty translator. Without this override the QVERIFY around that call in
    // displayNamesAreTranslated() would fail.
    bool isEmpty() const override { return false; }
};

} // namespace

// Qt Test runs the private slots in declaration order and calls init() and cleanup() around each
// data row, not just each function. A slot ending in _data supplies the rows for the slot of the
// same name. As the Q_OBJECT class sits in a .cpp file, the moc output has to be included at the
// end.
class TestUserData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void editionDefaultsGrant_data();
    void editionDefaultsGrant();
    void optionValuesConvert();
    void editionAddresses();
    void displayNamesAreTranslated();
    void replyReplacesTheDefaults_data();
    void replyReplacesTheDefaults();
    void emptyOptionAsksOnlyForTheGroup();
    void receivedExperimentsAreCounted();
    void replyFillsTheAccount();
    void resetKeepsLoginAndDigest();
    void loginAndDigestAreAnnouncedEveryTime();
    void lookupsAreReachableByName();
};

void TestUserData::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
}

void TestUserData::init()
{
    // The setting lives in AppConfig and outlasts the UserData instance.
    // receivedExperimentsAreCounted() leaves 15 there, which would turn the 0 expected after
    // reset() in resetKeepsLoginAndDigest() into -15.
    AppConfig::instance()->setValue(QStringLiteral("main/receivedcount"), 0);
}

void TestUserData::cleanup()
{
    // Runs even after a failed check, so the next test gets a new, unloaded instance holding the
    // edition defaults. A pointer from instance() must not be kept across tests.
    UserData::destroyInstance();
}

void TestUserData::editionDefaultsGrant_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("granted");

    // An empty option asks whether the group itself exists.
    QTest::newRow("scan group alone") << "scan"
                                      << "" << true;
    QTest::newRow("urls group alone") << "urls"
                                      << "" << true;
    QTest::newRow("database can_edit: no such group") << "database"
                                                      << "can_edit" << false;
    QTest::newRow("database group alone") << "database"
                                          << "" << false;
    QTest::newRow("calibration: stored false") << "scan"
                                               << "calibration" << false;
    QTest::newRow("full scan: absent") << "scan"
                                       << "full_scan" << false;
    QTest::newRow("stress test: absent") << "scan"
                                         << "stress_test" << false;
    QTest::newRow("environment") << "scan"
                                 << "environment" << true;
    QTest::newRow("one finger") << "scan"
                                << "one_finger" << true;
    QTest::newRow("one finger not finger") << "scan"
                                           << "one_finger_not_finger" << true;
    // A grant follows the stored value, not the mere presence of the option: 0 refuses, while 1
    // and a non-empty name such as "Dynamic" grant.
    QTest::newRow("skip time: stored 0") << "scan"
                                         << "environment_skip_time" << false;
    QTest::newRow("minimum images: stored 1") << "scan"
                                              << "one_finger_min_images" << true;
    QTest::newRow("environment name: a text") << "scan"
                                              << "environment_name" << true;
    QTest::newRow("video add-on") << "addons"
                                  << "record_video" << true;
    QTest::newRow("device info view") << "view"
                                      << "show_finger_device_info" << true;
    QTest::newRow("analysis view") << "view"
                                   << "analysis" << false;
    QTest::newRow("chakras view") << "view"
                                  << "chakras" << false;
    QTest::newRow("option names compare exactly") << "scan"
                                                  << "Environment" << false;
    QTest::newRow("group names compare exactly") << "Scan"
                                                 << "" << false;
}

void TestUserData::editionDefaultsGrant()
{
    QFETCH(QString, function);
    QFETCH(QString, option);
    QFETCH(bool, granted);

    UserData *user = UserData::instance();
    // Shows that the answers below come from the defaults and not from a reply left by another
    // test.
    QVERIFY(!user->loaded());
    QCOMPARE(user->checkPermission(function, option), granted);
    // Leaving the option out must give the same answer as passing an empty one.
    if (option.isEmpty())
        QCOMPARE(user->checkPermission(function), granted);
    QVERIFY(user->devices().isEmpty());
}

void TestUserData::optionValuesConvert()
{
    UserData *user = UserData::instance();
    // A stored value wins over the caller's default, even 0.
    QCOMPARE(user->getFunctionOptionInt("scan", "environment_skip_time", 180000), 0);
    QCOMPARE(user->getFunctionOptionInt("scan", "one_finger_min_images", 5), 1);
    // The option is absent here, so the caller's default comes back, or 0 if none is given.
    QCOMPARE(user->getFunctionOptionInt("scan", "full_scan_min", 5), 5);
    QCOMPARE(user->getFunctionOptionInt("scan", "full_scan_min"), 0);
    QCOMPARE(user->getFunctionOptionInt("scan", "environment_name", 9), 0); // not a number
    // For an empty option the lookup answers true when the group exists, although no option name
    // was given.
    QCOMPARE(user->getFunctionOption("urls", ""), QVariant(true));
    // A stored false is a valid QVariant, while an absent option gives an invalid one. Callers can
    // tell "refused" from "not mentioned" only through this lookup, since checkPermission()
    // answers false to both.
    QCOMPARE(user->getFunctionOption("scan", "calibration"), QVariant(false));
    QVERIFY(!user->getFunctionOption("scan", "full_scan").isValid());
    QCOMPARE(user->getFunctionOption("nothing", "x", 7), QVariant(7));
    QCOMPARE(user->getFunctionOptionString("addons", "record_video"), QStringLiteral("true"));
    QCOMPARE(user->getFunctionOptionString("scan", "one_finger_min_images"), QStringLiteral("1"));
    QCOMPARE(user->getFunctionOptionString("scan", "full_scan_name", "Full"),
             QStringLiteral("Full"));
    QCOMPARE(user->getFunctionOptionString("scan", "full_scan_name"), QString());
}

void TestUserData::editionAddresses()
{
    UserData *user = UserData::instance();
    const QString account = user->getFunctionOptionString("urls", "account");
    const QUrl site(user->getFunctionOptionString("urls", "site"));
    const QUrl help(user->getFunctionOptionString("urls", "help"));
    const QUrl update(user->getFunctionOptionString("urls", "update"));

    // Callers append the page name directly, as two lines below, so the slash must be part of the
    // stored address. Without it the result would end in "ostrelaprofile".
    QVERIFY(account.endsWith(QLatin1Char('/')));
    QCOMPARE(QUrl(account).path(), QStringLiteral("/accounts/ostrela/"));
    QCOMPARE(QUrl(account + "profile").path(), QStringLiteral("/accounts/ostrela/profile"));
    QVERIFY(site.isValid());
    // Accepts a site address with or without a final slash, since both an empty path and "/"
    // reduce to an empty string.
    QCOMPARE(site.path(QUrl::FullyDecoded).remove(QLatin1Char('/')), QString());
    QCOMPARE(user->getFunctionOptionString("urls", "site_name"), site.host());
    QCOMPARE(help.host(), site.host());
    QCOMPARE(help.path(), QStringLiteral("/en-intl/pages/faq"));
    QCOMPARE(update.scheme(), QStringLiteral("http"));
    QCOMPARE(update.path(), QStringLiteral("/update/velmoraostr"));
    for (const QUrl &url : {QUrl(account), site, help, update})
        QVERIFY2(url.host().endsWith(QLatin1String(".example")), qPrintable(url.toString()));
}

void TestUserData::displayNamesAreTranslated()
{
    UserData *user = UserData::instance();
    QCOMPARE(user->getTranslated("scan", "environment_name"), QStringLiteral("Dynamic"));

    // Lives on the stack while installed in the application. If a check fails, the function
    // returns before removeTranslator(), and the QTranslator destructor then unregisters it.
    OptionNameTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QCOMPARE(user->getTranslated("scan", "environment_name"), QStringLiteral("Dynamisch"));
    QCOMPARE(user->getTranslated("scan", "one_finger_name"), QStringLiteral("Bilder"));
    QCOMPARE(user->getTranslated("scan", "full_scan_name"), QString());

    // The service sends untranslated names, perhaps with blanks around them.
    user->loadFromReply(json(R"({"functions": {"scan": {"environment_name": "  Dynamic ",
                                 "full_scan_name": "   ", "stress_test_name": "Stress"}}})"));
    // The blanks must go before the translation lookup: "  Dynamic " matches no entry, "Dynamic"
    // gives "Dynamisch".
    QCOMPARE(user->getTranslated("scan", "environment_name"), QStringLiteral("Dynamisch"));
    QCOMPARE(user->getTranslated("scan", "full_scan_name"), QString());
    // The translator doesn't know this name, so the service's own text is shown.
    QCOMPARE(user->getTranslated("scan", "stress_test_name"), QStringLiteral("Stress"));
    QCoreApplication::removeTranslator(&translator);
}

void TestUserData::replyReplacesTheDefaults_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("scanGroup");
    QTest::addColumn<bool>("environment");
    QTest::addColumn<bool>("fullScan");

    QTest::newRow("empty functions")
            << QByteArray(R"({"functions": {}})") << false << false << false;
    // A reply that says nothing about functions still clears the defaults; it does not leave them
    // in force.
    QTest::newRow("no functions") << QByteArray(R"({"fname": "Anna"})") << false << false << false;
    QTest::newRow("functions not an object")
            << QByteArray(R"({"functions": ["scan"]})") << false << false << false;
    // The group counts as present because its key exists, but a value that is no object brings no
    // options.
    QTest::newRow("a group that is no object")
            << QByteArray(R"({"functions": {"scan": true}})") << true << false << false;
    QTest::newRow("full scan granted")
            << QByteArray(R"({"functions": {"scan": {"full_scan": true}}})") << true << false
            << true;
    // Texts are read for their meaning: "0" refuses like the number 0, and in the next row "false"
    // refuses while "yes" grants. Any non-zero number, here 2, grants.
    QTest::newRow("values as numbers and texts")
            << QByteArray(R"({"functions": {"scan": {"full_scan": 2, "environment": "0"}}})")
            << true << false << true;
    QTest::newRow("text false") << QByteArray(R"({"functions": {"scan": {"full_scan": "false",
                                   "environment": "yes"}}})")
                                << true << true << false;
}

void TestUserData::replyReplacesTheDefaults()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, scanGroup);
    QFETCH(bool, environment);
    QFETCH(bool, fullScan);

    UserData *user = UserData::instance();
    user->loadFromReply(json(reply.constData()));
    QVERIFY(user->loaded());
    QCOMPARE(user->checkPermission("scan"), scanGroup);
    QCOMPARE(user->checkPermission("scan", "environment"), environment);
    QCOMPARE(user->checkPermission("scan", "full_scan"), fullScan);
    // Nothing of the defaults is left.
    QVERIFY(!user->checkPermission("addons", "record_video"));
    // The edition default stored 0 for this option, so getting 180000 back proves that the stored
    // entry is gone and the caller's value applies.
    QCOMPARE(user->getFunctionOptionInt("scan", "environment_skip_time", 180000), 180000);

    // Going back to the defaults also restores the groups that the reply had dropped.
    user->reset();
    QVERIFY(!user->loaded());
    QVERIFY(user->checkPermission("addons", "record_video"));
    QVERIFY(user->checkPermission("scan", "environment"));
}

void TestUserData::emptyOptionAsksOnlyForTheGroup()
{
    UserData *user = UserData::instance();
    user->loadFromReply(json(R"({"functions": {"view": {"": false, "efield": 0}}})"));
    // The reply stores false under the empty name, yet the answer is true: the existence of the
    // group decides, and neither that entry nor the caller's "x" is used.
    QCOMPARE(user->getFunctionOption("view", "", "x"), QVariant(true));
    QVERIFY(user->checkPermission("view", ""));
    QVERIFY(user->checkPermission("view"));
    QVERIFY(!user->checkPermission("view", "efield"));
    // The entry was kept, so the true above does not come from dropping it. A null QString equals
    // "", so it finds the key.
    QVERIFY(user->functions().value("view").contains(QString()));
}

void TestUserData::receivedExperimentsAreCounted()
{
    AppConfig *config = AppConfig::instance();
    config->setValue("main/receivedcount", 7);
    UserData *user = UserData::instance();
    QSignalSpy received(user, &UserData::receivedExperimentsCountChanged);
    QSignalSpy sent(user, &UserData::sentExperimentCountChanged);

    // The received count is the reply's total minus the stored setting: 10 - 7 = 3.
    user->loadFromReply(json(R"({"sentexpcount": 10})"));
    QCOMPARE(user->sentExperimentCount(), 10);
    QCOMPARE(user->receivedExperimentsCount(), 3);
    QCOMPARE(received.count(), 1);
    QCOMPARE(sent.count(), 1);

    // Marks everything as seen by writing the current total, 10, to the setting, which brings the
    // difference to 0. The next reply with 12 then gives 12 - 10 = 2.
    user->viewReceived();
    QCOMPARE(config->intValue("main/receivedcount", -1), 10);
    QCOMPARE(user->receivedExperimentsCount(), 0);
    QCOMPARE(received.count(), 2);
    user->viewReceived(); // already 0: no signal
    QCOMPARE(received.count(), 2);

    user->loadFromReply(json(R"({"sentexpcount": 12})"));
    QCOMPARE(user->receivedExperimentsCount(), 2);

    // Not clamped when the setting holds more.
    config->setValue("main/receivedcount", 15);
    user->loadFromReply(json(R"({"sentexpcount": 12})"));
    QCOMPARE(user->receivedExperimentsCount(), -3);
    // A reply without the count.
    user->loadFromReply(json(R"({})"));
    QCOMPARE(user->sentExperimentCount(), 0);
    // The missing total counts as 0 and the setting still holds 15, hence 0 - 15.
    QCOMPARE(user->receivedExperimentsCount(), -15);
}

void TestUserData::replyFillsTheAccount()
{
    UserData *user = UserData::instance();
    QSignalSpy loaded(user, &UserData::loadedChanged);
    QSignalSpy account(user, &UserData::accountNameChanged);
    QSignalSpy fname(user, &UserData::fnameChanged);
    QSignalSpy birthday(user, &UserData::birthdayChanged);

    const QJsonObject reply = json(R"({"fname": "Anna", "lname": "Varga", "sex": 2,
        "birthday": "1990-12-31", "account": "Clinic North", "sentexpcount": 0,
        "devices": [" LX-100 ", 5, "LX-200"], "functions": {"scan": {}}})");
    user->loadFromReply(reply);
    QVERIFY(user->loaded());
    QCOMPARE(user->fname(), QStringLiteral("Anna"));
    QCOMPARE(user->lname(), QStringLiteral("Varga"));
    QCOMPARE(user->sex(), 2);
    QCOMPARE(user->birthday(), QDate(1990, 12, 31));
    QCOMPARE(user->accountName(), QStringLiteral("Clinic North"));
    // Names are trimmed, and an entry that is no text becomes an empty string instead of being
    // skipped, so the list keeps its length and positions.
    QCOMPARE(user->devices(), (QStringList{"LX-100", "", "LX-200"}));
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(account.count(), 1);
    QCOMPARE(account.at(0).at(0).toString(), QStringLiteral("Clinic North"));

    // The same reply again: only the account name is announced.
    user->loadFromReply(reply);
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(fname.count(), 1);
    QCOMPARE(account.count(), 2);

    // Missing and unreadable members.
    user->loadFromReply(json(R"({"birthday": "31.12.1990"})"));
    // Only the year-month-day form used in the first reply is understood here; the dotted form
    // gives an invalid date, not the earlier birthday.
    QVERIFY(!user->birthday().isValid());
    QCOMPARE(user->fname(), QString());
    QCOMPARE(user->sex(), 0);
    QCOMPARE(user->accountName(), QString());
    QVERIFY(user->devices().isEmpty());
    // One signal for the change to 1990-12-31, none for the repeated reply, one for the change to
    // an invalid date.
    QCOMPARE(birthday.count(), 2);
}

void TestUserData::resetKeepsLoginAndDigest()
{
    UserData *user = UserData::instance();
    // Before any reply the birthday is today's date, and reset() returns to that rather than to an
    // invalid date.
    QCOMPARE(user->birthday(), QDate::currentDate());
    user->setLogin(QStringLiteral("  anna "));
    user->setPassword(QStringLiteral(" open sesame  "));
    QCOMPARE(user->login(), QStringLiteral("anna"));
    // The getter returns the MD5 hex digest of the trimmed text, never the text that was set; 16
    // bytes make the 32 characters checked next.
    QCOMPARE(user->password(), md5Hex(QStringLiteral("open sesame")));
    QCOMPARE(user->password().size(), 32);

    user->loadFromReply(json(R"({"fname": "Anna", "account": "A", "sentexpcount": 4,
                                 "birthday": "1980-01-02", "functions": {}})"));
    // Built after the reply was loaded, so the counts below cover reset() alone.
    QSignalSpy loaded(user, &UserData::loadedChanged);
    QSignalSpy account(user, &UserData::accountNameChanged);
    QSignalSpy login(user, &UserData::loginChanged);
    user->reset();
    QVERIFY(!user->loaded());
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(account.count(), 1);
    QCOMPARE(user->accountName(), QString());
    QCOMPARE(user->fname(), QString());
    QCOMPARE(user->sentExperimentCount(), 0);
    QCOMPARE(user->receivedExperimentsCount(), 0);
    QCOMPARE(user->birthday(), QDate::currentDate());
    QVERIFY(user->checkPermission("scan"));
    QCOMPARE(user->login(), QStringLiteral("anna"));
    QCOMPARE(user->password(), md5Hex(QStringLiteral("open sesame")));
    QCOMPARE(login.count(), 0);

    // Reset twice: the account name is announced again, nothing else.
    user->reset();
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(account.count(), 2);
}

void TestUserData::loginAndDigestAreAnnouncedEveryTime()
{
    UserData *user = UserData::instance();
    QSignalSpy login(user, &UserData::loginChanged);
    QSignalSpy password(user, &UserData::passwordChanged);
    user->setLogin("anna");
    // Trims to the name already set, and the signal is still expected.
    user->setLogin(" anna");
    QCOMPARE(login.count(), 2);
    QCOMPARE(login.at(1).at(0).toString(), QStringLiteral("anna"));

    // Writing through the property must reach the same hashing as setPassword(). Both the signal
    // and the property then carry the digest instead of the plain text.
    QVERIFY(user->setProperty("password", QStringLiteral("secret")));
    user->setPassword("secret ");
    QCOMPARE(password.count(), 2);
    QCOMPARE(password.at(0).at(0).toString(), md5Hex("secret"));
    QCOMPARE(password.at(1).at(0).toString(), md5Hex("secret"));
    QVERIFY(!user->property("password").toString().contains(QLatin1String("secret")));
}

void TestUserData::lookupsAreReachableByName()
{
    UserData *user = UserData::instance();
    // The start values here and below differ from the expected results, so a call that never wrote
    // its result would be noticed. invokeMethod() finds only methods known to the meta-object, and
    // by exact argument types.
    bool granted = false;
    QVERIFY(QMetaObject::invokeMethod(user, "checkPermission", Q_RETURN_ARG(bool, granted),
                                      Q_ARG(QString, "scan")));
    QVERIFY(granted);
    int value = -1;
    QVERIFY(QMetaObject::invokeMethod(user, "getFunctionOptionInt", Q_RETURN_ARG(int, value),
                                      Q_ARG(QString, "scan"),
                                      Q_ARG(QString, "environment_skip_time"), Q_ARG(int, 180000)));
    QCOMPARE(value, 0);
    QString name;
    QVERIFY(QMetaObject::invokeMethod(user, "getTranslated", Q_RETURN_ARG(QString, name),
                                      Q_ARG(QString, "scan"), Q_ARG(QString, "one_finger_name")));
    QCOMPARE(name, QStringLiteral("Images"));
    QVERIFY(QMetaObject::invokeMethod(user, "reset"));
    QVERIFY(QMetaObject::invokeMethod(user, "viewReceived"));

    const QMetaObject *meta = user->metaObject();
    QStringList properties;
    // Starting at propertyOffset() leaves out the properties inherited from QObject. The list
    // follows declaration order, so adding, renaming or moving a property in UserData means
    // changing it here too.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        properties.append(QString::fromLatin1(meta->property(i).name()));
    QCOMPARE(properties,
             (QStringList{"loaded", "login", "password", "fname", "lname", "sex", "birthday",
                          "accountName", "sentExperimentCount", "receivedExperimentsCount"}));
}

VELMORA_TEST_MAIN(TestUserData)
#include "tst_userdata.moc"
