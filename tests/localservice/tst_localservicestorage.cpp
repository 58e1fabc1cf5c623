/*
 * Checks what the local service keeps in its SQLite file and which requests it refuses. Most tests
 * send calls to a service mounted by init() and switch between two accounts to see that neither
 * touches the other's data. Others open a service of their own on a temporary folder, to start
 * from an older database or to interrupt the seeding of the demonstration data. Where the answers
 * do not show enough, a second connection reads or changes the file directly.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "cloud/stringcipher.h"
#include "document/experimenttypes.h"
#include "tests/localservice/localservicefixture.h"
#include "tests/support/heapgrowth.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUuid>

namespace {

using LocalServiceFixture::Mounted;
using LocalServiceFixture::userLogin;
using LocalServiceFixture::userPassword;

// The second account, added by init() beside the one the fixture provides. Tests sign in to it to
// look at the first account's data from outside.
const QString otherLogin = QStringLiteral("bert");
const QString otherPassword = QStringLiteral("second account");

// Changes the account that the calls after it are made for, until the next sign-in. cleanup()
// destroys the manager that holds the login, so the choice does not reach the next test.
void storageSignIn(const QString &login, const QString &password)
{
    ContentSourceManager::instance()->setLoginPassword(login,
                                                       LocalService::passwordDigest(password));
}

// Builds one upload of a complete scan. Each picture becomes a record opened by
// "!expdatasplitter!", with finger, 185, 142 and the base64 picture each followed by
// "!expdatasplitter_int!". Base64 contains neither "!" nor "%", so a picture can neither be taken
// for a separator nor disturb the text placeholders.
QJsonObject storageUpload(const QString &chipid, int created)
{
    QString expdata;
    for (const ExperimentBuilder::Picture &picture : LocalServiceFixture::emulatorPictures())
        expdata += QString("!expdatasplitter!%1!expdatasplitter_int!185!expdatasplitter_int!142"
                           "!expdatasplitter_int!%2!expdatasplitter_int!")
                           .arg(picture.finger)
                           .arg(QString::fromLatin1(picture.png.toBase64()));
    // Only the chip and the creation time depend on the arguments, so two calls with equal
    // arguments give the same request. Tests use this to send a scan again, or to send one that
    // differs in a single field.
    return QJsonObject{
            {"fieldsarray", QJsonObject{{"name", "Calibrated"}, {"sex", 1}, {"birthday", ""}}},
            {"exptype", ExperimentTypes::FULL_SCAN},
            {"comments", "uploaded"},
            {"chipid", chipid},
            {"created", created},
            {"explength", 90},
            {"expdata", expdata},
            {"cardid", -1}};
}

// Statements of a database as the service kept it before calibrations
// belonged to an account and uploads had a key.
const char *const storageOldSchema[] = {
        "CREATE TABLE accounts(login TEXT PRIMARY KEY, digest TEXT NOT NULL,"
        " fname TEXT DEFAULT '', lname TEXT DEFAULT '', sex INTEGER DEFAULT 0,"
        " birthday TEXT DEFAULT '')",
        "CREATE TABLE labels(id INTEGER PRIMARY KEY AUTOINCREMENT, login TEXT NOT NULL,"
        " isexp INTEGER NOT NULL, name TEXT DEFAULT '', color INTEGER DEFAULT 0)",
        "CREATE TABLE cards(id INTEGER PRIMARY KEY AUTOINCREMENT, login TEXT NOT NULL,"
        " name TEXT DEFAULT '', sex INTEGER DEFAULT 0, birthday TEXT DEFAULT '',"
        " comments TEXT DEFAULT '', label INTEGER DEFAULT 0)",
        "CREATE TABLE experiments(id INTEGER PRIMARY KEY AUTOINCREMENT, login TEXT NOT NULL,"
        " cardid INTEGER DEFAULT -1, exptype INTEGER DEFAULT -1, dt INTEGER DEFAULT 0,"
        " length INTEGER DEFAULT 0, comments TEXT DEFAULT '', expdata TEXT DEFAULT '',"
        " label INTEGER DEFAULT 0, chipid TEXT DEFAULT '', calculated INTEGER DEFAULT 0,"
        " document BLOB, stress REAL DEFAULT 0, energy REAL DEFAULT 0,"
        " fromlogin TEXT DEFAULT '', rname TEXT DEFAULT '', rsex INTEGER DEFAULT 0,"
        " rbirthday TEXT DEFAULT '')",
        "CREATE TABLE pictures(id INTEGER PRIMARY KEY AUTOINCREMENT, expid INTEGER NOT NULL,"
        " num INTEGER NOT NULL, finger INTEGER NOT NULL, png BLOB, cx INTEGER DEFAULT 0,"
        " cy INTEGER DEFAULT 0, ellipse TEXT DEFAULT '')",
        "CREATE TABLE calibrations(chipid TEXT PRIMARY KEY, login TEXT, calvalue REAL,"
        " multiplier REAL, devicetype TEXT, testobjectarea REAL, dt INTEGER DEFAULT 0)",
        "INSERT INTO accounts(login, digest) VALUES('anna', 'x'), ('bert', 'y')",
        // 1: anna's card label, 2: anna's experiment label.
        "INSERT INTO labels(id, login, isexp, name) VALUES(1, 'anna', 0, 'Mine'),"
        " (2, 'anna', 1, 'Morning')",
        // Kept: 10; another account's label: 11; a label of the other kind: 12.
        "INSERT INTO cards(id, login, name, label) VALUES(10, 'anna', 'Own', 1),"
        " (11, 'bert', 'Foreign', 1), (12, 'anna', 'Wrong kind', 2)",
        // A calculated experiment (20) and a scan that was never finished (21).
        "INSERT INTO experiments(id, login, cardid, exptype, calculated, document, label)"
        " VALUES(20, 'anna', 10, 2, 1, '<velmora/>', 2), (21, 'anna', 10, 2, 0, NULL, 0)",
        "INSERT INTO pictures(expid, num, finger, png) VALUES(20, 0, 0, 'a'), (21, 0, 0, 'b'),"
        " (21, 1, 1, 'c'), (99, 0, 0, 'orphan')",
        "INSERT INTO calibrations(chipid, login, calvalue) VALUES('EMU', 'anna', 120)",
        // Devices by chip id alone: one that anna calibrated, one nobody used.
        "CREATE TABLE devices(chipid TEXT PRIMARY KEY, serial TEXT DEFAULT '',"
        " type TEXT DEFAULT '', firststart INTEGER DEFAULT 0, laststart INTEGER DEFAULT 0,"
        " lastcalibration INTEGER DEFAULT 0, expcount INTEGER DEFAULT 0,"
        " scancount INTEGER DEFAULT 0)",
        "INSERT INTO devices(chipid, serial, type, lastcalibration, expcount, scancount)"
        " VALUES('EMU', 'S-1', 'EMULATOR', 1600000000, 3, 7), ('LOST', 'S-9', 'VELMORA', 0, 0, 0)",
};

// Runs one statement on the file and returns its rows. The list is empty when there are no rows,
// but also when the file cannot be opened or the statement fails, so callers compare with rows
// they expect or check the effect afterwards.
QList<QVariantList> storageRows(const QString &file, const QString &sql)
{
    // A fresh name for each call keeps this connection apart from any other connection open in the
    // program, including those of the service.
    const QString name = QUuid::createUuid().toString();
    QList<QVariantList> result;
    {
        // The inner block ends the life of the query and the database object before
        // removeDatabase(). Qt requires this: a connection must not be removed while objects still
        // use it.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", name);
        database.setDatabaseName(file);
        if (database.open()) {
            QSqlQuery query(database);
            if (query.exec(sql))
                while (query.next()) {
                    QVariantList row;
                    for (int i = 0; i < query.record().count(); ++i)
                        row << query.value(i);
                    result << row;
                }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

// Runs statements on the database file beside the service; false when one fails.
bool storageExec(const QString &file, const QStringList &statements)
{
    // Follows the same pattern as storageRows(): a connection with its own name, closed within the
    // block and then removed.
    const QString name = QUuid::createUuid().toString();
    bool done = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", name);
        database.setDatabaseName(file);
        done = database.open();
        for (const QString &statement : statements) {
            QSqlQuery query(database);
            // After the first failure the remaining statements are skipped, as the left side is
            // already false. Those that ran before it stay in effect, because no transaction
            // surrounds them.
            done = done && query.exec(statement);
        }
    }
    QSqlDatabase::removeDatabase(name);
    return done;
}

// The demonstration account's recordings and before/after scans, by type:
// {type, count} rows.
const char storageDemoKinds[] = "SELECT exptype, COUNT(*) FROM experiments WHERE login = 'demo'"
                                " AND exptype IN (1, 5, 6) GROUP BY exptype ORDER BY exptype";

} // namespace

// init() mounts a new service with two accounts for every test and every data row. The tests that
// need a special database leave it aside and open a LocalService on a temporary folder.
class TestLocalServiceStorage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void calibrationsBelongToTheirAccount();
    void picturesLeaveTheCheckpointsToTheAnalyses();
    void devicesBelongToTheirAccount();
    void labelReferencesAreChecked_data();
    void labelReferencesAreChecked();
    void retriedUploadIsStoredOnce();
    void olderDatabaseIsBroughtUpToDate();
    void requestTextsThatAreRefused_data();
    void requestTextsThatAreRefused();
    void duplicatedKeysLeakNothing();
    void demoSeedingGoesOnWhereItFailed();
    void deletedDemoCardStaysDeleted();
    void demoSeedingStoppedAtEachStepIsFinished_data();
    void demoSeedingStoppedAtEachStepIsFinished();

private:
    double energyOf(int expid);

    // Owned here, replaced by init() and dropped by cleanup() before the content source manager is
    // destroyed.
    std::unique_ptr<Mounted> m_mounted;
};

void TestLocalServiceStorage::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
}

void TestLocalServiceStorage::init()
{
    m_mounted = std::make_unique<Mounted>();
    QVERIFY(m_mounted->start());
    QVERIFY(m_mounted->service().addAccount(otherLogin, otherPassword, "Bert", "Other"));
}

void TestLocalServiceStorage::cleanup()
{
    m_mounted.reset();
    ContentSourceManager::destroyInstance();
}

// Asks the service for one value of a stored document. The answer is nested: values, then the id
// as text, then the path that was asked for. A level that is missing reads as an empty object, so
// the result is then -1 and not a crash; callers check that the energy is positive.
double TestLocalServiceStorage::energyOf(int expid)
{
    return m_mounted
            ->callObject("exp_getParams", {{"idlist", QString::number(expid)},
                                           {"params", "//*/params/common/Energy"}})
            .value("values")
            .toObject()
            .value(QString::number(expid))
            .toObject()
            .value("//*/params/common/Energy")
            .toDouble(-1);
}

// Watches the bytes of the database file itself while pictures are posted. Two scans are used: the
// second fills the log, and the first is the one calculated at the end.
void TestLocalServiceStorage::picturesLeaveTheCheckpointsToTheAnalyses()
{
    // A scan's pictures are committed into the write-ahead log only: copying
    // the log into the database waits for a calculation's store, which
    // nobody waits on at once. The pictures here hold more than the log
    // took before a commit copied it on its own.
    const QString database = QDir(m_mounted->folder()).filePath("service.sqlite");
    const QVector<ExperimentBuilder::Picture> pictures = LocalServiceFixture::emulatorPictures();
    const int card = m_mounted->service().addCard(userLogin, "Scanned", 0, "");
    const auto startScan = [this, card] {
        return m_mounted
                ->callObject(
                        "exp_startExperiment",
                        {{"cardid", card}, {"exptype", 2}, {"comments", ""}, {"chipid", "EMU"}})
                .value("retid")
                .toInt();
    };
    // An answer without an error code counts as -1, so it cannot pass for the 0 that means
    // success.
    const auto post = [this](int expid, const ExperimentBuilder::Picture &picture) {
        return m_mounted
                ->callObject("exp_postNewFinger",
                             {{"expid", expid},
                              {"expfinger", picture.finger},
                              {"exppic", QString::fromLatin1(picture.png.toBase64())},
                              {"expcx", 185},
                              {"expcy", 142},
                              {"chipid", "EMU"}})
                .value("errorcode")
                .toInt(-1);
    };
    const int first = startScan();
    QVERIFY(first > 0);
    for (const ExperimentBuilder::Picture &picture : pictures)
        QCOMPARE(post(first, picture), 0);

    const int second = startScan();
    QVERIFY(second > 0);
    // Taken after the second scan was started, so that from here on the posted pictures are the
    // only thing that could change the file.
    const QByteArray before = TestSupport::fileBytes(database);
    QVERIFY(!before.isEmpty());
    qint64 posted = 0;
    // The loop ends by the bytes sent, not by the number of pictures, and starts over with the
    // first picture when the list is used up. SQLite by default copies the log at 1000 pages; with
    // pages of 4096 bytes that is 4,096,000 bytes, well below the 6,291,456 sent here.
    for (int round = 0; posted < 6 * 1024 * 1024; ++round) {
        const ExperimentBuilder::Picture &picture = pictures.at(round % pictures.size());
        QCOMPARE(post(second, picture), 0);
        posted += picture.png.size();
    }
    QVERIFY2(TestSupport::fileBytes(database) == before,
             "a picture's commit copied the log into the database");
    // Shows that the pictures really were written. Without it, the unchanged database above could
    // also mean that nothing was stored at all.
    QVERIFY(QFileInfo(database + "-wal").size() > posted);

    // The first scan's calculation copies it.
    QCOMPARE(m_mounted->callInt("exp_calcExp", {{"expid", first}}), 0);
    // Compared as soon as the call has returned, without waiting: the copying has to be part of
    // the calculation and not of some later work.
    QVERIFY(TestSupport::fileBytes(database) != before);
}

// Two accounts calibrate the same chip with different values. If calibrations were kept by chip
// alone, the second would replace the first, and the recalculation at the end would give another
// energy.
void TestLocalServiceStorage::calibrationsBelongToTheirAccount()
{
    const auto calibrate = [this](const QString &calvalue, const QString &multiplier) {
        return m_mounted->callInt("cal_setCalibration", {{"chipid", "EMU"},
                                                         {"calvalue", calvalue},
                                                         {"multiplier", multiplier},
                                                         {"devicetype", "VELMORA"},
                                                         {"testobjectarea", "11070.00"}});
    };
    // Returns the id of the newest experiment of the account signed in at the time, or -1 when its
    // list is empty.
    const auto lastScan = [this] {
        return m_mounted->callObject("exp_getLastExpList", {{"limit", 1}})
                .value("explist")
                .toArray()
                .at(0)
                .toObject()
                .value("id")
                .toInt(-1);
    };
    QCOMPARE(calibrate("130.00", "1.00000"), 0);
    QCOMPARE(m_mounted->callInt("exp_uploadExperiment", storageUpload("EMU", 1700000000)), 0);
    // Id and energy are kept before the account changes, since lastScan() then answers for the
    // other account.
    const int own = lastScan();
    const double energy = energyOf(own);
    QVERIFY(energy > 0);

    // The other account calibrates the same chip quite differently.
    storageSignIn(otherLogin, otherPassword);
    QCOMPARE(calibrate("43.33", "3.00000"), 0);
    QCOMPARE(m_mounted->callInt("exp_uploadExperiment", storageUpload("EMU", 1700000000)), 0);
    const double otherEnergy = energyOf(lastScan());
    // Without a clear difference between the two energies the final comparison would prove
    // nothing: it would hold whichever calibration was used.
    QVERIFY2(qAbs(otherEnergy - energy) > 1.0, "the calibration changes nothing");

    // The first account's analyses still use its own calibration.
    storageSignIn(userLogin, userPassword);
    // The other account's calibration is the newer one at this point, so a calculation that took
    // the latest for the chip would be noticed.
    QCOMPARE(m_mounted->callInt("exp_calcExp", {{"expid", own}}), 0);
    QCOMPARE(energyOf(own), energy);
}

// Both accounts register the same chip, and each has to see only its own serial, calibration date
// and counts. The first account's record is read before and after the second one's actions.
void TestLocalServiceStorage::devicesBelongToTheirAccount()
{
    const QString chip = "CHIP-42";
    // Returns the error code of the registration: 0 when the account did not have the chip yet, 1
    // when it had.
    const auto registerDevice = [&](const QString &serial) {
        return m_mounted->callInt("addDeviceToDatabase",
                                  {{"hash", LocalService::DefaultDeviceToken},
                                   {"chipid", chip},
                                   {"serial", serial},
                                   {"type", "VELMORA"}});
    };
    const auto info = [&] {
        return m_mounted->callObject("dev_getDeviceInfo", {{"chipid", chip}});
    };
    // The first account registers the chip, calibrates it and scans with it.
    QCOMPARE(registerDevice("A-1"), 0);
    QCOMPARE(registerDevice("A-1"), 1);
    QCOMPARE(m_mounted->callInt("cal_setCalibration", {{"chipid", chip},
                                                       {"calvalue", "130.00"},
                                                       {"multiplier", "1.00000"},
                                                       {"devicetype", "VELMORA"},
                                                       {"testobjectarea", "11070.00"}}),
             0);
    // Counted in the device's expcount, which is 1 below for this account and stays 0 for the
    // other.
    QCOMPARE(m_mounted->callInt("exp_uploadExperiment", storageUpload(chip, 1700000000)), 0);
    // Its calibration dated long ago, to see whether another one moves it.
    QVERIFY(storageRows(m_mounted->folder() + "/service.sqlite",
                        "UPDATE devices SET lastcalibration = 1500000000 WHERE chipid = 'CHIP-42'")
                    .isEmpty());
    // The empty result above does not show that the date was changed; the comparison with
    // 1500000000 does.
    const QJsonObject own = info().value("deviceinfo").toObject();
    QCOMPARE(own.value("expcount").toInt(), 1);
    QCOMPARE(own.value("lastcalibration").toInt(), 1500000000);

    // Another account knows nothing of the chip, registers it with its own
    // serial and calibrates it.
    storageSignIn(otherLogin, otherPassword);
    // Code 5 is the answer for a chip that the account has not registered, although another
    // account has.
    QCOMPARE(info().value("errorcode").toInt(-1), 5);
    QCOMPARE(registerDevice("B-2"), 0);
    QCOMPARE(m_mounted->callInt("cal_setCalibration", {{"chipid", chip},
                                                       {"calvalue", "43.33"},
                                                       {"multiplier", "3.00000"},
                                                       {"devicetype", "VELMORA"},
                                                       {"testobjectarea", "11070.00"}}),
             0);
    const QJsonObject other = info().value("deviceinfo").toObject();
    QCOMPARE(other.value("expcount").toInt(), 0);
    // A fresh calibration has to carry a later date than the one set back above. Had it been
    // stored in the first account's record, the comparison further down would fail.
    QVERIFY(other.value("lastcalibration").toInt() > 1500000000);

    // The first account's device is as it was.
    storageSignIn(userLogin, userPassword);
    // Compares the whole record at once, so a change to any field the service reports is found,
    // not only to the date and the count.
    QCOMPARE(info().value("deviceinfo").toObject(), own);
    // The rows are sorted by login, so the expected order holds as long as the fixture's login
    // sorts before the second one.
    QCOMPARE(storageRows(
                     m_mounted->folder() + "/service.sqlite",
                     "SELECT login, serial FROM devices WHERE chipid = 'CHIP-42' ORDER BY login"),
             (QList<QVariantList>{{userLogin, "A-1"}, {otherLogin, "B-2"}}));
}

// Three methods with five labels each give 15 rows. A row holds the method, a key into the labels
// made by the test, and the expected error code.
void TestLocalServiceStorage::labelReferencesAreChecked_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("code");
    for (const char *method : {"cards_addCard", "cards_editCard", "exp_editExpFields"}) {
        // Decides which of the account's two labels fits the method. For exp_editExpFields the
        // experiment label gives 0 and the card label 6; for the two card methods it is the other
        // way round.
        const bool forExperiments = QByteArray(method).startsWith("exp");
        QTest::addRow("%s, no label", method) << method << "none" << 0;
        QTest::addRow("%s, own label of its kind", method)
                << method << (forExperiments ? "own experiment" : "own card") << 0;
        QTest::addRow("%s, own label of the other kind", method)
                << method << (forExperiments ? "own card" : "own experiment") << 6;
        QTest::addRow("%s, another account's label", method) << method << "other account" << 6;
        QTest::addRow("%s, label that does not exist", method) << method << "missing" << 6;
    }
}

// Sends one request that refers to a label, then looks at what is stored. Accepted or refused, the
// records have to match the answer: a refused request must leave no part of itself behind.
void TestLocalServiceStorage::labelReferencesAreChecked()
{
    QFETCH(QString, method);
    QFETCH(QString, label);
    QFETCH(int, code);
    LocalService &service = m_mounted->service();
    // All labels are made in every row, whichever one the row uses. They belong to a newly mounted
    // service, so 9999 lies far beyond any id that exists.
    const QHash<QString, int> labels{
            {"none", 0},
            {"own card", service.addLabel(userLogin, false, "Card", 1)},
            {"own experiment", service.addLabel(userLogin, true, "Exp", 2)},
            {"other account", service.addLabel(otherLogin, false, "B", 3)},
            {"missing", 9999}};
    const int id = labels.value(label);
    // The card and the experiment are there in every row, so that the edits have a record to work
    // on. Both start without a label.
    const int card = service.addCard(userLogin, "Labelled", 0, "");
    const int expid = m_mounted
                              ->callObject("exp_startExperiment", {{"cardid", card},
                                                                   {"exptype", 2},
                                                                   {"comments", ""},
                                                                   {"chipid", "EMU"}})
                              .value("retid")
                              .toInt();
    QVERIFY(expid > 0);
    // The methods expect different shapes: cards send "fieldsarray" and the experiment sends
    // "fields". Adding a card carries no id, while the two edits name the record they change.
    QJsonObject params;
    if (method == "cards_addCard")
        params = {{"fieldsarray", QJsonObject{{"name", "New"}, {"label", id}}}};
    else if (method == "cards_editCard")
        params = {{"fieldsarray", QJsonObject{{"id", card}, {"name", "Renamed"}, {"label", id}}}};
    else
        params = {{"fields", QJsonObject{{"id", expid}, {"comments", "edited"}, {"label", id}}}};
    QCOMPARE(m_mounted->callInt(method, params), code);

    // A refused edit changes nothing of the record.
    const QJsonArray cards
            = m_mounted->callObject("cards_getCards", {{"limit", 10}}).value("cardslist").toArray();
    // Two cards are there only when one was added and accepted. A refused addition and every edit
    // leave the single card made above.
    QCOMPARE(cards.size(), method == "cards_addCard" && code == 0 ? 2 : 1);
    for (const QJsonValue &entry : cards) {
        const QJsonObject record = entry.toObject();
        // Picks the card whose label should have changed. After an accepted addition the old card,
        // still named "Labelled", is expected at 0 and the new one at the label's id; after a
        // refusal every card is expected at 0.
        const bool edited = method != "exp_editExpFields" && code == 0
                            && record.value("name").toString() != "Labelled";
        QCOMPARE(record.value("label").toInt(), edited ? id : 0);
    }
    if (method == "exp_editExpFields") {
        // An open experiment is not listed; its comments show whether the edit was stored.
        const QList<QVariantList> found = storageRows(
                QDir(m_mounted->folder()).filePath("service.sqlite"),
                QString("SELECT label, comments FROM experiments WHERE id = %1").arg(expid));
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().at(0).toInt(), code == 0 ? id : 0);
        // The comment is sent together with the label, so the empty text proves that the refusal
        // stopped the whole edit and not just its label.
        QCOMPARE(found.first().at(1).toString(), QString(code == 0 ? "edited" : ""));
    }
}

// A repeated upload is answered with success like the first, so the client can stop sending, but
// it adds no experiment. The totals show how many were really stored.
void TestLocalServiceStorage::retriedUploadIsStoredOnce()
{
    const QJsonObject upload = storageUpload("EMU", 1700000000);
    QCOMPARE(m_mounted->callInt("exp_uploadExperiment", upload), 0);
    // The answer was lost: the client sends the same scan again.
    QCOMPARE(m_mounted->callInt("exp_uploadExperiment", upload), 0);
    QCOMPARE(m_mounted->callObject("exp_getLastExpList", {{"limit", 10}}).value("total").toInt(),
             1);
    // Another scan of the same card a second later is a scan of its own; so
    // is the same scan in another account.
    QCOMPARE(m_mounted->callInt("exp_uploadExperiment", storageUpload("EMU", 1700000001)), 0);
    // The second request differs from the first only in its creation time, by one second, and this
    // is enough to count as another scan.
    QCOMPARE(m_mounted->callObject("exp_getLastExpList", {{"limit", 10}}).value("total").toInt(),
             2);
    storageSignIn(otherLogin, otherPassword);
    QCOMPARE(m_mounted->callInt("exp_uploadExperiment", upload), 0);
    // The total is counted for the account signed in: its one upload, and not the two of the first
    // account.
    QCOMPARE(m_mounted->callObject("exp_getLastExpList", {{"limit", 10}}).value("total").toInt(),
             1);
}

// Writes a database with the old tables, lets a service open it and then reads the file. The rows
// put in by storageOldSchema are chosen so that each has one expected outcome: kept, corrected or
// removed.
void TestLocalServiceStorage::olderDatabaseIsBroughtUpToDate()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("service.sqlite");
    {
        // The connection that builds the file is closed and removed before the service opens it,
        // so everything written here is complete by then.
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", name);
            database.setDatabaseName(file);
            QVERIFY(database.open());
            // The order of the list matters, because the tables have to exist before rows are put
            // into them. A statement that fails is printed as the message.
            for (const char *statement : storageOldSchema) {
                QSqlQuery query(database);
                QVERIFY2(query.exec(QLatin1String(statement)), statement);
            }
        }
        QSqlDatabase::removeDatabase(name);
    }
    {
        // Destroyed at the end of the block, so the checks read what a finished service leaves in
        // the file.
        LocalService service;
        QString error;
        QVERIFY2(service.open(dir.path(), &error), qPrintable(error));
        // The scan that was never finished is gone, with its pictures.
        QCOMPARE(service.removedScans(), 1);
    }
    QCOMPARE(storageRows(file, "SELECT id FROM experiments"), QList<QVariantList>{{20}});
    // Four pictures were there: one of experiment 20, two of the unfinished 21, and one of
    // experiment 99, which never existed. Only the first stays, so pictures without an experiment
    // are removed as well.
    QCOMPARE(storageRows(file, "SELECT expid FROM pictures"), QList<QVariantList>{{20}});
    // References to another account's label, or to a label of the other
    // kind, are cleared; the others stay.
    QCOMPARE(storageRows(file, "SELECT id, label FROM cards ORDER BY id"),
             (QList<QVariantList>{{10, 1}, {11, 0}, {12, 0}}));
    // Label 2 is an experiment label of the same account, so the reference of experiment 20 is a
    // proper one and has to survive.
    QCOMPARE(storageRows(file, "SELECT label FROM experiments"), QList<QVariantList>{{2}});
    // The calibration is kept as the account's own.
    QCOMPARE(storageRows(file, "SELECT login, chipid, calvalue FROM calibrations"),
             (QList<QVariantList>{{"anna", "EMU", 120.0}}));
    // The device is the account's that used it, with what it was shown;
    // the one nobody used is kept.
    QCOMPARE(storageRows(file, "SELECT login, chipid, serial, lastcalibration, expcount, scancount"
                               " FROM devices ORDER BY login, chipid"),
             (QList<QVariantList>{{"", "LOST", "S-9", 0, 0, 0},
                                  {"anna", "EMU", "S-1", 1600000000, 3, 7}}));
    // SQLite records the write-ahead mode in the file itself, so this separate connection can see
    // what the service set.
    QCOMPARE(storageRows(file, "PRAGMA journal_mode"), QList<QVariantList>{{"wal"}});
    // A second start finds nothing to do.
    LocalService again;
    // Opening the updated file again must remove nothing: the remaining experiment is a calculated
    // one and does not count as unfinished.
    QVERIFY(again.open(dir.path()));
    QCOMPARE(again.removedScans(), 0);
}

// The codes are those of JSON-RPC: -32700 for text that cannot be parsed, -32600 for JSON that is
// no single request, -32601 for an unknown method.
void TestLocalServiceStorage::requestTextsThatAreRefused_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("code");
    // The method does not exist on purpose. A body that is accepted as a request ends with -32601,
    // so any other code shows that it was turned away before the method was looked up.
    const QByteArray call = R"("jsonrpc":"2.0","id":1,"method":"no_method")";
    QTest::newRow("not JSON") << QByteArray("{\"jsonrpc\":") << -32700;
    QTest::newRow("key twice") << "{" + call + R"(,"id":2})" << -32700;
    QTest::newRow("key twice, once escaped") << "{" + call + R"(,"\u0069d":2})" << -32700;
    QTest::newRow("key twice deep in the parameters")
            << "{" + call + R"(,"params":{"a":{"b":[{"c":1,"c":[2]}]}}})" << -32700;
    // The byte 0xFF occurs nowhere in UTF-8. In the literal, the backslash that follows ends the
    // hexadecimal escape; a hexadecimal digit placed directly after it would become part of it.
    QTest::newRow("text that is no UTF-8")
            << "{" + call + ",\"params\":{\"a\":\"\xff\"}}" << -32700;
    // Every bracket is closed again, so the depth of 2000 is the only reason to refuse the text.
    QTest::newRow("nested too deeply") << "{" + call + ",\"params\":{\"a\":" + QByteArray(2000, '[')
                                                  + QByteArray(2000, ']') + "}}"
                                       << -32700;
    // The call within the brackets is a proper one; the array around it is what makes the request
    // invalid.
    QTest::newRow("batch") << "[{" + call + "}]" << -32600;
    QTest::newRow("empty batch") << QByteArray("[]") << -32600;
    QTest::newRow("number") << QByteArray("5") << -32600;
    // The same key in two objects is no duplicate: the call goes through.
    QTest::newRow("same key in two objects")
            << "{" + call + R"(,"params":{"a":{"x":1},"b":{"x":1}}})" << -32601;
}

// Hands the bytes straight to the service, since a client that builds its JSON properly could not
// send most of these bodies. A reply without an error reads as code 0, which no row expects.
void TestLocalServiceStorage::requestTextsThatAreRefused()
{
    QFETCH(QByteArray, body);
    QFETCH(int, code);
    const QJsonObject reply
            = QJsonDocument::fromJson(m_mounted->service().handleRpcBody(body)).object();
    QCOMPARE(reply.value("error").toObject().value("code").toInt(), code);
}

void TestLocalServiceStorage::duplicatedKeysLeakNothing()
{
    // Qt's parser loses the earlier value of a repeated key when it is an
    // object or an array; the service's requests never reach it with one.
    QByteArray list = "[";
    // Each number is followed by a comma, so the closing "0]" completes the list: 0 to 399 and one
    // more 0 make 401 elements.
    for (int i = 0; i < 400; ++i)
        list += QByteArray::number(i) + ",";
    list += "0]";
    // The key "v" comes three times: as an array, as an object that holds the same list, and as 0.
    // Both kinds of value that could be lost are thus in each request.
    const QByteArray body = R"({"jsonrpc":"2.0","id":1,"method":"user_getInfo","params":{"v":)"
                            + list + R"(,"v":{"w":)" + list + R"(},"v":0}})";
    LocalService &service = m_mounted->service();
    // Lost, each request would leave some 20 kB behind: 10 MB in all.
    qint64 growth = 0;
    // The body is sent 500 times and the heap may grow by 512 * 1024 = 524,288 bytes. A loss of 20
    // kB in each round would come to about 19 times that, so small variations do not disturb the
    // result.
    QVERIFY2(TestSupport::keepsNothingOnTheHeap(
                     500, 512 * 1024, [&] { service.handleRpcBody(body); }, &growth),
             qPrintable(QString::number(growth)));
}

// A trigger makes one insert fail, which stops the seeding halfway. Removing it and seeding again
// has to complete the data without repeating what is already there.
void TestLocalServiceStorage::demoSeedingGoesOnWhereItFailed()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("service.sqlite");
    // Stays open during the whole test. The trigger is part of the database and not of a
    // connection, so it also acts on the service's inserts although another connection created it.
    LocalService service;
    QVERIFY(service.open(dir.path()));
    // The first start fails at the before/after scan (it cannot be stored),
    // after the environment recording.
    QVERIFY(storageExec(file, {"CREATE TRIGGER storage_no_pair BEFORE INSERT ON experiments"
                               " WHEN NEW.exptype = 5 BEGIN SELECT RAISE(ABORT, 'full'); END"}));
    QVERIFY(!service.seedDemoData(1));
    // The recording of type 1, made before the failure, is still there: a failed start does not
    // take back the steps it had finished.
    QCOMPARE(storageRows(file, storageDemoKinds), (QList<QVariantList>{{1, 1}}));
    // The next start makes what is missing, and nothing twice.
    QVERIFY(storageExec(file, {"DROP TRIGGER storage_no_pair"}));
    QVERIFY(service.seedDemoData(1));
    QCOMPARE(storageRows(file, storageDemoKinds), (QList<QVariantList>{{1, 1}, {5, 1}, {6, 1}}));
    // The first attempt could have left cards behind; four in all shows that the second one used
    // them again.
    QCOMPARE(storageRows(file, "SELECT COUNT(*) FROM cards WHERE login = 'demo'"),
             QList<QVariantList>{{4}});
    QCOMPARE(service.demoData(), LocalService::DemoData::Current);
    // Once the data is complete, seeding still reports success but adds nothing, as the unchanged
    // counts below show.
    QVERIFY(service.seedDemoData(1));
    QCOMPARE(storageRows(file, storageDemoKinds), (QList<QVariantList>{{1, 1}, {5, 1}, {6, 1}}));
}

// Seeding must not bring back what the user removed. Recordings that belong to a deleted card are
// left out, and the card itself is not made again.
void TestLocalServiceStorage::deletedDemoCardStaysDeleted()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("service.sqlite");
    LocalService service;
    QVERIFY(service.open(dir.path()));
    // All the data is made first, so that the statements below can take parts of it away. Among
    // them the card's experiments have to go before the card, because they are found through the
    // card's id.
    QVERIFY(service.seedDemoData(1));
    // As a service of the first version left the data, and the user deleted
    // the card that the newer recordings belong to, with its experiments.
    QVERIFY(storageExec(file,
                        {"DELETE FROM experiments WHERE exptype IN (1, 5, 6)",
                         "UPDATE meta SET value = '1' WHERE key = 'demodata'",
                         "DELETE FROM experiments WHERE cardid IN"
                         " (SELECT id FROM cards WHERE login = 'demo' AND name = 'Anna Berg')",
                         "DELETE FROM cards WHERE login = 'demo' AND name = 'Anna Berg'"}));
    // The stored version is "1" now, so the service finds older data to bring up to date. That the
    // card is missing counts as success and not as an error.
    QVERIFY(service.seedDemoData(1));
    QCOMPARE(storageRows(file, "SELECT COUNT(*) FROM cards WHERE login = 'demo'"
                               " AND name = 'Anna Berg'"),
             QList<QVariantList>{{0}});
    QCOMPARE(storageRows(file, "SELECT COUNT(*) FROM cards WHERE login = 'demo'"),
             QList<QVariantList>{{3}});
    QCOMPARE(storageRows(file, storageDemoKinds), QList<QVariantList>());
    // The data is marked as current although nothing was added, so the missing recordings are not
    // taken for unfinished work.
    QCOMPARE(service.demoData(), LocalService::DemoData::Current);
}

// Each row names a table and a condition on the new row; the first insert that meets the condition
// fails. The rows follow the account, labels, cards and scans in turn.
void TestLocalServiceStorage::demoSeedingStoppedAtEachStepIsFinished_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("when");
    // The first start ends before the step: what came before it is stored.
    QTest::newRow("the account") << "accounts"
                                 << "NEW.login = 'demo'";
    // A condition that is always true, so the very first label is already refused.
    QTest::newRow("the labels") << "labels"
                                << "1";
    // The condition names a single card, so a card made before it is stored while the rest is
    // missing.
    QTest::newRow("the second card") << "cards"
                                     << "NEW.name = 'Jonas Keller'";
    QTest::newRow("the first scan") << "experiments"
                                    << "NEW.comments = 'Demonstration scan 1'";
    QTest::newRow("the second scan") << "experiments"
                                     << "NEW.comments = 'Demonstration scan 2'";
    // The received scan is known by its sender and not by its comment, which is why the counts
    // below also tell the two kinds apart by fromlogin.
    QTest::newRow("the received scan") << "experiments"
                                       << "NEW.fromlogin = 'colleague'";
}

// Stops the seeding at the step given by the row, then runs it again without the obstacle. The
// same final counts are expected for every row, wherever the first run ended.
void TestLocalServiceStorage::demoSeedingStoppedAtEachStepIsFinished()
{
    QFETCH(QString, table);
    QFETCH(QString, when);
    QTemporaryDir dir;
    const QString file = dir.filePath("service.sqlite");
    LocalService service;
    QVERIFY(service.open(dir.path()));
    // For the first row this gives a trigger on accounts with the condition NEW.login = 'demo'.
    // Passing both texts to one arg() call fills the two places in a single pass, so nothing
    // within the first text can be taken for a place of the second.
    QVERIFY(storageExec(file, {QStringLiteral("CREATE TRIGGER storage_stop BEFORE INSERT ON %1"
                                              " WHEN %2 BEGIN SELECT RAISE(ABORT, 'stopped'); END")
                                       .arg(table, when)}));
    QVERIFY(!service.seedDemoData(2));
    // Unfinished data must not be reported as current, or a later start could take it for
    // complete.
    QVERIFY(service.demoData() != LocalService::DemoData::Current);
    // The next start makes the rest, and nothing twice.
    QVERIFY(storageExec(file, {"DROP TRIGGER storage_stop"}));
    QVERIFY(service.seedDemoData(2));
    QCOMPARE(service.demoData(), LocalService::DemoData::Current);
    // Grouping by comment shows a scan made twice as a count of 2, and a missing one as a missing
    // row. The received scan is filtered out here and counted on its own below.
    QCOMPARE(storageRows(file, "SELECT comments, COUNT(*) FROM experiments WHERE login = 'demo'"
                               " AND exptype = 2 AND fromlogin = '' GROUP BY comments"
                               " ORDER BY comments"),
             (QList<QVariantList>{{"Demonstration scan 1", 1}, {"Demonstration scan 2", 1}}));
    QCOMPARE(storageRows(file, "SELECT COUNT(*) FROM experiments WHERE login = 'demo'"
                               " AND fromlogin = 'colleague'"),
             QList<QVariantList>{{1}});
    // Cards and labels are counted as a whole, so a second copy from the repeated run would show
    // even under another name.
    QCOMPARE(storageRows(file, "SELECT COUNT(*) FROM cards WHERE login = 'demo'"),
             QList<QVariantList>{{4}});
    QCOMPARE(storageRows(file, "SELECT COUNT(*) FROM labels WHERE login = 'demo'"),
             QList<QVariantList>{{4}});
    QCOMPARE(storageRows(file, "SELECT COUNT(*) FROM accounts WHERE login = 'demo'"),
             QList<QVariantList>{{1}});
}

VELMORA_TEST_MAIN(TestLocalServiceStorage)
#include "tst_localservicestorage.moc"
