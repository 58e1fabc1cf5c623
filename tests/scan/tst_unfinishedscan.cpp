/*
 * Records a scan to disk piece by piece and checks what can be read back from it. A typical test
 * starts a recording with a header, appends text records and loads the file into a DataFile to
 * compare login, card and joined records. The tests work on one path, unfinishedScanFilePath(), so
 * init() empties the cache folder before each of them and cleanup() destroys the source manager.
 * Some tests start a second recording over an existing file, which is then replaced, moved aside
 * or turned into an offline file, depending on its content and owner.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/downloadsource.h"
#include "document/datafile.h"
#include "document/experimenttypes.h"
#include "scan/unfinishedscan.h"
#include "tests/support/failedwrite.h"

#include <QDataStream>
#include <QDir>
#include <QFile>

namespace {

const QDateTime unfinishedStart(QDate(2026, 3, 4), QTime(10, 0), Qt::UTC);

// Writes one fixed header (card 7, chip-9 and so on), so that only the two logins vary. A failed
// check in here marks the running test as failed but returns from this helper only; the lines
// after the call still run.
void unfinishedBegin(const QString &login, const QString &currentLogin)
{
    QVERIFY(beginUnfinishedScan(login, 7, "Anna", 2, QDate(1990, 5, 6), "chip-9", unfinishedStart,
                                ExperimentTypes::ENVIRONMENT_SCAN, currentLogin));
}

QString unfinishedDir()
{
    return QFileInfo(unfinishedScanFilePath()).absolutePath() + "/";
}

} // namespace

class TestUnfinishedScan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void headerAndRecordsReadBack();
    void lengthOfTheValueRecords_data();
    void lengthOfTheValueRecords();
    void recordWithoutFileIsDropped();
    void headerWithoutRecords();
    void cutOffRecordEndsTheReading();
    void recordThatDoesNotFitIsLeftOut();
    void unreadableHeaderIsReportedAndKept();
    void ownOlderRecordingBecomesAnOfflineFile();
    void otherUsersRecordingIsMovedAside();
};

void TestUnfinishedScan::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
}

// The whole folder goes, so that no tmpdata or off_ file of an earlier test changes the number
// that a moved or converted recording gets. The source is created only after its folder exists.
void TestUnfinishedScan::init()
{
    QDir(TestSupport::testDataDir() + "cache").removeRecursively();
    QVERIFY(QDir().mkpath(TestSupport::testDataDir() + "cache"));
    ContentSourceManager::instance()->createDownloadSource(
            TestSupport::testDataDir() + "cache", ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    QVERIFY(!unfinishedScanFilePath().isEmpty());
}

void TestUnfinishedScan::cleanup()
{
    ContentSourceManager::destroyInstance();
}

// What begin and append wrote is read through loadUnfinishedScan() and again as a raw stream, so
// that a change of the stored form is noticed even when writer and reader change together.
void TestUnfinishedScan::headerAndRecordsReadBack()
{
    unfinishedBegin("anna", "anna");
    QVERIFY(hasUnfinishedScan());
    QCOMPARE(QFileInfo(unfinishedScanFilePath()).fileName(), QString("tmpdata.tmp"));
    appendUnfinishedScanRecord("1000;5000;120.5");
    appendUnfinishedScanRecord("lbl;0;Start");
    appendUnfinishedScanRecord("1060;5100;121");

    DataFile document;
    QString login;
    int cardId = 0;
    QVERIFY(loadUnfinishedScan(&document, login, cardId));
    QCOMPARE(login, QString("anna"));
    QCOMPARE(cardId, 7);
    QCOMPARE(document.userName(), QString("Anna"));
    QCOMPARE(document.userSex(), 2);
    QCOMPARE(document.userBirthday(), QDate(1990, 5, 6));
    QCOMPARE(document.chipId(), QString("chip-9"));
    QCOMPARE(document.created(), unfinishedStart);
    QCOMPARE(document.expType(), ExperimentTypes::ENVIRONMENT_SCAN);
    QVERIFY(document.isOffline());
    QCOMPARE(document.offlineDataString(),
             QString("!expdatasplitter!1000;5000;120.5!expdatasplitter!lbl;0;Start"
                     "!expdatasplitter!1060;5100;121"));
    // From the first field of the first value record to that of the last: 1060 - 1000 = 60.
    QCOMPARE(document.expLength(), 60);

    // The stored form: big-endian, version 15 header.
    QFile file(unfinishedScanFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // QDataStream is big-endian by default. The login comes first and the card id follows as 32
    // bits; another order or width would read into the neighbouring field.
    QDataStream in(&file);
    in.setVersion(15);
    QString storedLogin;
    qint32 card = 0;
    in >> storedLogin >> card;
    QCOMPARE(storedLogin, QString("anna"));
    QCOMPARE(card, 7);

    removeUnfinishedScan();
    QVERIFY(!hasUnfinishedScan());
}

// The length counts value records only. A label at the end does not shift it (1060 - 1000 = 60),
// and a single value spans no time, with or without labels around it, so the length is 0.
void TestUnfinishedScan::lengthOfTheValueRecords_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<int>("length");
    QTest::newRow("label after the last value")
            << QStringList{"1000;1;1", "1060;1;1", "lbl;1;x"} << 60;
    QTest::newRow("one record") << QStringList{"1000;1;1"} << 0;
    QTest::newRow("labels only around one value")
            << QStringList{"lbl;0;a", "1000;1;1", "lbl;0;b"} << 0;
}

void TestUnfinishedScan::lengthOfTheValueRecords()
{
    QFETCH(QStringList, records);
    QFETCH(int, length);
    unfinishedBegin("anna", "anna");
    for (const QString &record : records)
        appendUnfinishedScanRecord(record);
    DataFile document;
    QString login;
    int cardId = 0;
    QVERIFY(loadUnfinishedScan(&document, login, cardId));
    QCOMPARE(document.expLength(), length);
}

// A disk that fills up during a recording takes part of a record: the
// record goes again, so that the records after it, once there is room, are
// read back as they were written.
void TestUnfinishedScan::recordThatDoesNotFitIsLeftOut()
{
    unfinishedBegin("anna", "anna");
    QVERIFY(appendUnfinishedScanRecord("1000;5000;120"));
    const qint64 size = QFileInfo(unfinishedScanFilePath()).size();
    // 306 characters: even at one byte each they exceed the 100 bytes of room that the limit
    // leaves.
    const QString label = "lbl;0;" + QString(300, QLatin1Char('x'));
    {
        const FileSizeLimit limit(rlim_t(size + 100));
        QVERIFY(limit.refusesWritesIn(unfinishedDir()));
        QVERIFY(!appendUnfinishedScanRecord(label));
    }
    // The size has to be exactly the old one: leftover bytes of the label would be read as the
    // start of the next record.
    QCOMPARE(QFileInfo(unfinishedScanFilePath()).size(), size);
    QVERIFY(appendUnfinishedScanRecord("1030;5000;121"));

    DataFile document;
    QString login;
    int cardId = 0;
    QVERIFY(loadUnfinishedScan(&document, login, cardId));
    QCOMPARE(document.offlineDataString(),
             QString("!expdatasplitter!1000;5000;120!expdatasplitter!1030;5000;121"));
    QCOMPARE(document.expLength(), 30);
}

// Appending without a begin creates no file, so there is no record without a header that names its
// owner.
void TestUnfinishedScan::recordWithoutFileIsDropped()
{
    appendUnfinishedScanRecord("1000;1;1");
    QVERIFY(!hasUnfinishedScan());
    DataFile document;
    QString login;
    int cardId = 0;
    QVERIFY(!loadUnfinishedScan(&document, login, cardId));
}

// A header alone counts as a readable recording: loading succeeds, with no data and a length of 0.
void TestUnfinishedScan::headerWithoutRecords()
{
    unfinishedBegin("anna", "anna");
    DataFile document;
    QString login;
    int cardId = 0;
    QVERIFY(loadUnfinishedScan(&document, login, cardId));
    QVERIFY(document.offlineDataString().isEmpty());
    QCOMPARE(document.expLength(), 0);
    // A new recording simply replaces a file without records.
    unfinishedBegin("anna", "anna");
    QCOMPARE(unfinishedScanFiles(), QStringList{unfinishedScanFilePath()});
    QVERIFY(QDir(unfinishedDir()).entryList({"off_*.vdf"}).isEmpty());
}

void TestUnfinishedScan::cutOffRecordEndsTheReading()
{
    unfinishedBegin("anna", "anna");
    appendUnfinishedScanRecord("1000;1;1");
    appendUnfinishedScanRecord("1030;1;1");
    {
        // A record whose length promises more than the file holds.
        QFile file(unfinishedScanFilePath());
        QVERIFY(file.open(QIODevice::Append));
        QDataStream out(&file);
        // The length announces 400 bytes and only 4 follow. The end of the block closes the file,
        // so these bytes are on disk before the load.
        out << quint32(400);
        out.writeRawData("\0x\0y", 4);
    }
    DataFile document;
    QString login;
    int cardId = 0;
    QVERIFY(loadUnfinishedScan(&document, login, cardId));
    QCOMPARE(document.offlineDataString(),
             QString("!expdatasplitter!1000;1;1!expdatasplitter!1030;1;1"));
    QCOMPARE(document.expLength(), 30);
    QVERIFY(TestSupport::logText().contains("cut off after 2 records"));
}

void TestUnfinishedScan::unreadableHeaderIsReportedAndKept()
{
    QFile file(unfinishedScanFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A length of 8 with only two bytes behind it. The literal is split because \x takes in every
    // hex digit that follows, and "a" is one. The size 6 is given because write() would otherwise
    // stop at the first zero byte.
    file.write("\x00\x00\x00\x08\x00"
               "a",
               6);
    file.close();
    DataFile document;
    QString login;
    int cardId = 0;
    QVERIFY(!loadUnfinishedScan(&document, login, cardId));
    QVERIFY(hasUnfinishedScan());
    QVERIFY(TestSupport::logText().contains("has no readable header"));
    // A new recording moves it aside instead of destroying it.
    unfinishedBegin("anna", "anna");
    QCOMPARE(unfinishedScanFiles(),
             (QStringList{unfinishedScanFilePath(), unfinishedDir() + "tmpdata_0.tmp"}));
}

// When the same login starts again, its older recording becomes an offline file under a number not
// yet in use: off_0.vdf is taken, so it goes to off_1.vdf, with a length of 1010 - 1000 = 10.
void TestUnfinishedScan::ownOlderRecordingBecomesAnOfflineFile()
{
    unfinishedBegin("anna", "anna");
    appendUnfinishedScanRecord("1000;5000;120");
    appendUnfinishedScanRecord("1010;5000;121");
    // An offline experiment that is already there stays as it is.
    QFile existing(unfinishedDir() + "off_0.vdf");
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("kept");
    existing.close();

    unfinishedBegin("anna", "anna");
    QCOMPARE(TestSupport::fileBytes(unfinishedDir() + "off_0.vdf"), QByteArray("kept"));
    DataFile stored;
    QVERIFY(stored.load(unfinishedDir() + "off_1.vdf"));
    QCOMPARE(stored.offlineDataString(),
             QString("!expdatasplitter!1000;5000;120!expdatasplitter!1010;5000;121"));
    QCOMPARE(stored.expLength(), 10);
    QCOMPARE(stored.userName(), QString("Anna"));
    // The new file has only its header.
    DataFile fresh;
    QString login;
    int cardId = 0;
    QVERIFY(loadUnfinishedScan(&fresh, login, cardId));
    QVERIFY(fresh.offlineDataString().isEmpty());
    QCOMPARE(unfinishedScanFiles(), QStringList{unfinishedScanFilePath()});
}

// A recording of another login is renamed, not converted, and keeps its header. Here bert's file
// becomes tmpdata_0.tmp at anna's first begin and stays there at her second, so the list holds the
// current file first and his after it.
void TestUnfinishedScan::otherUsersRecordingIsMovedAside()
{
    unfinishedBegin("bert", "bert");
    appendUnfinishedScanRecord("1000;5000;120");
    unfinishedBegin("anna", "anna");
    appendUnfinishedScanRecord("2000;5000;120");
    unfinishedBegin("anna", "anna"); // anna's own one becomes off_0.vdf
    const QStringList files = unfinishedScanFiles();
    QCOMPARE(files, (QStringList{unfinishedScanFilePath(), unfinishedDir() + "tmpdata_0.tmp"}));
    DataFile aside;
    QString login;
    int cardId = 0;
    QVERIFY(loadUnfinishedScan(files.at(1), &aside, login, cardId));
    QCOMPARE(login, QString("bert"));
    QCOMPARE(aside.offlineDataString(), QString("!expdatasplitter!1000;5000;120"));
    QVERIFY(QFileInfo::exists(unfinishedDir() + "off_0.vdf"));
}

VELMORA_TEST_MAIN(TestUnfinishedScan)
#include "tst_unfinishedscan.moc"
