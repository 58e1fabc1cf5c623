/*
 * Exercises DataFile by writing small XML documents into a temporary folder, loading them and
 * comparing what comes out: the detected type, the loaded parameter sets, the header values and
 * the raw nodes. Other tests go the opposite way: they fill a document through its setters, save
 * it and load it into a second instance, so nothing can pass merely because the first object still
 * remembers it. loadedSets() turns the state of the parameter sets into a sorted list of names,
 * which the type tests compare with their tables. init() must run before write(), because it
 * creates the folder that write() uses.
 */
#include "tests/support/testmain.h"

#include "app/debuglogger.h"
#include "document/datafile.h"
#include "tests/document/vdftestfiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {

// Every parameter set of a document with a short name for the tables below.
QMap<QString, ParamsBase *> setsOf(const DataFile &file)
{
    // Passing true picks the "after" half of a before-and-after pair. The fourteen entries match
    // the count that constructedEmpty() finds among the document's children. A new set needs a key
    // here too, or loadedSets() cannot report it.
    return {{QStringLiteral("aura"), file.auraParams()},
            {QStringLiteral("auraAfter"), file.auraParams(true)},
            {QStringLiteral("analysis"), file.analysisParams()},
            {QStringLiteral("analysisAfter"), file.analysisParams(true)},
            {QStringLiteral("calibration"), file.calibrationParams()},
            {QStringLiteral("chakra"), file.chakraParams()},
            {QStringLiteral("chakraAfter"), file.chakraParams(true)},
            {QStringLiteral("diagram"), file.diagramParams()},
            {QStringLiteral("diagramAfter"), file.diagramParams(true)},
            {QStringLiteral("finger"), file.fingerParams()},
            {QStringLiteral("fingerAfter"), file.fingerParams(true)},
            {QStringLiteral("organs"), file.organsParams()},
            {QStringLiteral("lifestyle"), file.lifestyleParams()},
            {QStringLiteral("enneagram"), file.enneagramParams()}};
}

// Asks each set of setsOf() whether it is loaded and collects the keys of those that are. The
// pointers are used without a check, so an accessor has to return a set object even when the
// document holds no data for it.
QStringList loadedSets(const DataFile &file)
{
    QStringList names;
    const auto sets = setsOf(file);
    for (auto it = sets.cbegin(); it != sets.cend(); ++it) {
        if (it.value()->loaded())
            names.append(it.key());
    }
    // QMap already iterates in ascending key order, so the names arrive sorted. What the
    // comparison in typeDetection() depends on is that both sides end up in the same order.
    names.sort();
    return names;
}

// Works on its own copy, so the caller's list keeps its order. QStringList compares element by
// element, and sorting the expected names lets the table rows list them in whatever order reads
// best.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Every section of a full scan, each complete enough for its set to load.
QByteArray fullScanSections()
{
    // With the field from energyField() these sections load eight sets. The empty fingers section
    // loads none, because a full scan needs its whole finger layout. The doubled organs tag is
    // intended: the outer element is the section, the inner one a group inside it.
    return "<energy>\n" + VdfTestFiles::energyField()
           + "\n"
             "<params><common><a value=\"1\"/></common></params>\n"
             "<calibration><common><a value=\"1\"/></common></calibration>\n"
             "<chakras><common><a value=\"1\"/></common></chakras>\n"
             "<diagram><a value=\"1\"/></diagram>\n"
             "<fingers></fingers>\n"
             "<organs><organs><a value=\"1\"/></organs></organs>\n"
             "<lifestyle><common><a value=\"1\"/></common></lifestyle>\n"
             "<enneagram><common><a value=\"1\"/></common></enneagram>\n"
             "</energy>";
}

} // namespace

// Qt Test runs the private slots as test functions. A slot named like another plus "_data"
// supplies that function's rows, and init() runs again before each row, so rows do not see one
// another's files.
class TestDataFile : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void constructedEmpty();
    void setsWithoutDocumentOwner();
    void typeDetection_data();
    void typeDetection();
    void setsOfPreviousDocumentAreCleared();
    void offlineDocuments_data();
    void offlineDocuments();
    void offlineFlag_data();
    void offlineFlag();
    void header();
    void headerDefaults();
    void failedLoads();
    void brokenFileIsLogged();
    void saveAndLoadRoundTrip();
    void offlineInfoSurvivesSave();
    void multiLineCommentsSurviveTheFile();
    void savedWithoutSectionsIsUnknown();
    void saveFailures();
    void defaultSaveFileName();
    void fileNameSafe_data();
    void fileNameSafe();
    void age();
    void offlineDataStringMarksOffline();
    void settersSignalOnlyChanges();
    void pathHelpers();

private:
    // Returns the path for load(). Calls that keep the default name within one test reuse the same
    // path and replace the earlier content, so pass a name where two documents must exist side by
    // side, as setsOfPreviousDocumentAreCleared() does.
    QString write(const QByteArray &bytes, const QString &name = QStringLiteral("exp.vdf"))
    {
        return VdfTestFiles::write(*m_dir, name, bytes);
    }
    // Replaced by init(). Destroying a QTemporaryDir removes the folder with its content, so paths
    // from an earlier test function or row are no longer valid.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDataFile::init()
{
    // The new folder is created before reset() destroys the old one, so the two cannot share a
    // path.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestDataFile::constructedEmpty()
{
    // Taken before the document is constructed, so the creation time the constructor sets can only
    // be equal or later.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    DataFile file;
    QCOMPARE(file.expType(), ExperimentTypes::UNKNOWN_SCAN);
    QCOMPARE(file.expId(), -1);
    QCOMPARE(file.userSex(), 0);
    QVERIFY(!file.userBirthday().isValid());
    QVERIFY(!file.birthdayValid());
    QVERIFY(!file.isOffline());
    QCOMPARE(file.rootName(), QStringLiteral("velmora"));
    QCOMPARE(file.created().timeSpec(), Qt::UTC);
    QVERIFY(file.created() >= before);
    QCOMPARE(file.modified(), file.created());
    QVERIFY(loadedSets(file).isEmpty());
    // The sets are QObject children of the document and are deleted with it. findChildren()
    // searches recursively, so a set nested deeper would be counted as well.
    QCOMPARE(file.findChildren<ParamsBase *>().size(), 14);
    for (ParamsBase *set : setsOf(file))
        QCOMPARE(set->owner(), &file);

    // The instance comes without a parent, so nothing else would delete it here and the caller has
    // to take ownership.
    std::unique_ptr<DataFile> scripted(file.createInstance());
    QVERIFY(!scripted->parent());
    // Looking a type up by name succeeds only once it has been registered with the meta-type
    // system. Calls by name, queued signals and the property access in settersSignalOnlyChanges()
    // depend on such registrations.
    QCOMPARE(QMetaType::type("ExperimentTypes::Type") != QMetaType::UnknownType, true);
    QCOMPARE(QMetaType::type("DataFileList") != QMetaType::UnknownType, true);
}

// A set can live under a QObject that is not a DataFile. It then has no owner, reports 0 for sex
// and age, and load() leaves it unloaded instead of failing.
void TestDataFile::setsWithoutDocumentOwner()
{
    QObject other;
    FingerParams set(&other);
    QVERIFY(!set.owner());
    QCOMPARE(set.sex(), 0);
    QCOMPARE(set.age(), 0);
    set.load(QStringLiteral("energy/fingers"), ExperimentTypes::FULL_SCAN);
    QVERIFY(!set.loaded());

    QSignalSpy spy(&set, &ParamsBase::loadedChanged);
    // The set is unloaded already, so this emits nothing. Of the two calls with true below, the
    // first changes the state and the second does not, which gives a count of one.
    set.setLoaded(false);
    QCOMPARE(spy.count(), 0);
    set.setLoaded(true);
    set.setLoaded(true);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(set.property("loaded").toBool(), true);
}

// The values of each row must follow the order of the columns: sections, type, loaded sets. The
// type travels as an int, and typeDetection() casts the document's type to match.
void TestDataFile::typeDetection_data()
{
    QTest::addColumn<QByteArray>("sections");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("loaded");

    // The finger set is loaded only when every finger of the layout is there
    // (tested with the finger sets); these sections hold none.
    const QStringList full = {"aura",    "analysis", "calibration", "chakra",
                              "diagram", "organs",   "lifestyle",   "enneagram"};
    // Both sections are needed to tell this type: "plotdata" beside "energy" gives an environment
    // scan, while the row "full scan without sets" shows that "energy" alone gives a full scan.
    QTest::newRow("environment") << QByteArray("<plotdata/><energy/>")
                                 << int(ExperimentTypes::ENVIRONMENT_SCAN) << QStringList();
    QTest::newRow("full scan") << fullScanSections() << int(ExperimentTypes::FULL_SCAN) << full;
    // The additional "params" stands beside "energy", not inside it. Alone it would mean a stress
    // test, as in the row below, so "energy" has to win over it. The analysis set still loads from
    // the "params" within "energy".
    QTest::newRow("full scan before stress")
            << fullScanSections() + "<params/>" << int(ExperimentTypes::FULL_SCAN) << full;
    QTest::newRow("full scan without sets")
            << QByteArray("<energy/>") << int(ExperimentTypes::FULL_SCAN) << QStringList();
    // An empty "common" is enough for the analysis and calibration sets. The finger set stays out
    // because "fingers" holds no finger.
    QTest::newRow("stress test") << QByteArray(
            "<params><common/><calibration><common/></calibration><fingers/></params>")
                                 << int(ExperimentTypes::STRESSTEST_SCAN)
                                 << QStringList({"analysis", "calibration"});
    // Both halves carry the same sections, so each set appears twice in the result, once plain and
    // once with "After". The chakra and analysis sets load from an empty "common", the diagram set
    // from an empty element.
    QTest::newRow("before and after")
            << "<before><energy>" + VdfTestFiles::energyField()
                       + "<params><common/></params><chakras><common/></chakras><diagram/><fingers/"
                         ">"
                         "</energy></before>"
                         "<after><energy>"
                       + VdfTestFiles::energyField()
                       + "<params><common/></params><chakras><common/></chakras><diagram/><fingers/"
                         ">"
                         "</energy></after>"
            << int(ExperimentTypes::BA_SCAN)
            << QStringList({"aura", "auraAfter", "analysis", "analysisAfter", "chakra",
                            "chakraAfter", "diagram", "diagramAfter"});
    // "before" alone decides the type. The sets of the missing half simply stay unloaded, so a
    // before-and-after document may be half filled.
    QTest::newRow("before without after")
            << "<before><energy>" + VdfTestFiles::energyField() + "<fingers/></energy></before>"
            << int(ExperimentTypes::BA_SCAN) << QStringList({"aura"});
    QTest::newRow("meditation") << QByteArray("<meddata/><fingerlist/>")
                                << int(ExperimentTypes::MEDITATION_SCAN) << QStringList();
    // Here the empty "fingers" is enough for the finger set to load, unlike in the rows above. A
    // series has no fixed layout of fingers that would have to be complete.
    QTest::newRow("one finger") << QByteArray(
            "<fingerlist><calibration><common/></calibration><fingers/></fingerlist>")
                                << int(ExperimentTypes::ONEFINGER_SCAN)
                                << QStringList({"calibration", "finger"});
    QTest::newRow("unknown sections")
            << QByteArray("<something/>") << int(ExperimentTypes::UNKNOWN_SCAN) << QStringList();
}

void TestDataFile::typeDetection()
{
    QFETCH(QByteArray, sections);
    QFETCH(int, type);
    QFETCH(QStringList, loaded);

    DataFile file;
    // The spy is attached before load(). A fresh document is already of the unknown type, so a
    // result of unknown emits nothing. Other types must be announced exactly once, without a value
    // in between.
    QSignalSpy typeSpy(&file, &DataFile::expTypeChanged);
    const QString path = write(VdfTestFiles::experiment(sections));
    QVERIFY(file.load(path));
    QCOMPARE(int(file.expType()), type);
    QCOMPARE(typeSpy.count(), type == int(ExperimentTypes::UNKNOWN_SCAN) ? 0 : 1);
    QCOMPARE(loadedSets(file), sorted(loaded));
    QCOMPARE(file.fileName(), path);
    QVERIFY(!file.isOffline());
    QVERIFY(file.chipId().isEmpty());
    QCOMPARE(file.filesize(), QFileInfo(path).size());
}

void TestDataFile::setsOfPreviousDocumentAreCleared()
{
    DataFile file;
    QVERIFY(file.load(
            write(VdfTestFiles::experiment(fullScanSections()), QStringLiteral("full.vdf"))));
    QVERIFY(file.auraParams()->loaded());
    QVERIFY(file.chakraParams()->loaded());

    // Attached after the first load, so the counts cover just the second one. Aura was loaded and
    // is cleared, and the stress test has no section to load it again: one signal.
    QSignalSpy auraSpy(file.auraParams(), &ParamsBase::loadedChanged);
    QSignalSpy analysisSpy(file.analysisParams(), &ParamsBase::loadedChanged);
    QVERIFY(file.load(write(VdfTestFiles::experiment("<params><common/><fingers/></params>"),
                            QStringLiteral("stress.vdf"))));
    QCOMPARE(file.expType(), ExperimentTypes::STRESSTEST_SCAN);
    QVERIFY(!file.auraParams()->loaded());
    QVERIFY(!file.chakraParams()->loaded());
    QVERIFY(file.analysisParams()->loaded());
    QCOMPARE(auraSpy.count(), 1);
    QCOMPARE(analysisSpy.count(), 2); // cleared by the reset, loaded again

    // Beyond the sets, a reset takes back the type and the file name, so saveFile() would need a
    // new name afterwards.
    file.reset();
    QVERIFY(loadedSets(file).isEmpty());
    QCOMPARE(file.expType(), ExperimentTypes::UNKNOWN_SCAN);
    QVERIFY(file.fileName().isEmpty());
}

// An "offlineinfo" section makes a document offline, and its items replace the usual detection.
// The type comes from "current_mode": the rows show 2 for a full scan, 3 for a calibration and 4
// for a stress test.
void TestDataFile::offlineDocuments_data()
{
    QTest::addColumn<QByteArray>("offlineInfo");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("chipId");
    QTest::addColumn<int>("length");

    // The marker "%cid%" is cut from the front and the rest is kept as text, so "%cid%00AB12"
    // becomes "00AB12" with its leading zeros.
    QTest::newRow("full scan offline")
            << QByteArray("<chipid value=\"%cid%00AB12\"/><current_mode value=\"2\"/>"
                          "<explength value=\"10\"/><offline_data_string value=\"data\"/>")
            << int(ExperimentTypes::FULL_SCAN) << QStringLiteral("00AB12") << 10;
    // A missing mode does not mean unknown but a quillet scan. A chip id without the marker is
    // taken as it stands, and a missing length reads as 0.
    QTest::newRow("without current mode")
            << QByteArray("<chipid value=\"ABC\"/>") << int(ExperimentTypes::QUILLET_SCAN)
            << QStringLiteral("ABC") << 0;
    QTest::newRow("marker alone") << QByteArray(
            "<chipid value=\"%cid%\"/><current_mode value=\"3\"/>")
                                  << int(ExperimentTypes::CALIBRATION_SCAN) << QString() << 0;
    // The marker is matched with regard to case, so "%CID%7" is not shortened.
    QTest::newRow("marker in capitals")
            << QByteArray("<chipid value=\"%CID%7\"/><current_mode value=\"4\"/>")
            << int(ExperimentTypes::STRESSTEST_SCAN) << QStringLiteral("%CID%7") << 0;
    // Codes that name no type read as unknown.
    QTest::newRow("mode 7") << QByteArray("<current_mode value=\"7\"/>")
                            << int(ExperimentTypes::UNKNOWN_SCAN) << QString() << 0;
    QTest::newRow("mode far out") << QByteArray("<current_mode value=\"123456\"/>")
                                  << int(ExperimentTypes::UNKNOWN_SCAN) << QString() << 0;
    QTest::newRow("mode below") << QByteArray("<current_mode value=\"-9\"/>")
                                << int(ExperimentTypes::UNKNOWN_SCAN) << QString() << 0;
}

void TestDataFile::offlineDocuments()
{
    QFETCH(QByteArray, offlineInfo);
    QFETCH(int, type);
    QFETCH(QString, chipId);
    QFETCH(int, length);

    DataFile file;
    // The result section is there, but an offline document loads no set.
    QVERIFY(file.load(write(VdfTestFiles::experiment("<offlineinfo>" + offlineInfo
                                                     + "</offlineinfo>" + fullScanSections()))));
    QVERIFY(file.isOffline());
    // The sections written along with the offline data would give a full scan by themselves. The
    // rows that expect other types prove that they have no say here.
    QCOMPARE(int(file.expType()), type);
    QCOMPARE(file.chipId(), chipId);
    QCOMPARE(file.expLength(), length);
    QVERIFY(loadedSets(file).isEmpty());
}

// Only the value "1" sets the flag. Other numbers, words and a missing item count as not offline,
// so the flag is not read as "anything but 0".
void TestDataFile::offlineFlag_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<bool>("offline");
    QTest::newRow("1") << QByteArray("<offline value=\"1\"/>") << true;
    QTest::newRow("0") << QByteArray("<offline value=\"0\"/>") << false;
    QTest::newRow("2") << QByteArray("<offline value=\"2\"/>") << false;
    QTest::newRow("text") << QByteArray("<offline value=\"yes\"/>") << false;
    QTest::newRow("missing") << QByteArray() << false;
}

void TestDataFile::offlineFlag()
{
    QFETCH(QByteArray, item);
    QFETCH(bool, offline);
    DataFile file;
    QVERIFY(file.load(write(VdfTestFiles::experiment(fullScanSections(), item))));
    QCOMPARE(file.isOffline(), offline);
    // The flag alone does not change how the type is found. Without an "offlineinfo" section it
    // still comes from the result sections, even in the row that is marked offline.
    QCOMPARE(file.expType(), ExperimentTypes::FULL_SCAN);
}

void TestDataFile::header()
{
    DataFile file;
    // Watches the whole load. The age depends on both the birthday and the creation time, which
    // come from different header sections, so it is announced more than once.
    QSignalSpy ageSpy(&file, &DataFile::ageChanged);
    QVERIFY(file.load(write("<velmora>\n"
                            "<userinfo><name value=\"Ann &amp; Bo\"/><sex value=\"1\"/>"
                            "<birthday value=\"1980-12-24\"/></userinfo>\n"
                            "<expinfo><comments value=\"&lt;b&gt;fine&lt;/b&gt;\"/>"
                            "<created value=\"2021-03-03T09:05:00Z\"/>"
                            "<modified value=\"2021-03-04T10:00:00+02:00\"/></expinfo>\n"
                            "</velmora>")));
    QCOMPARE(file.userName(), QStringLiteral("Ann & Bo"));
    QCOMPARE(file.userSex(), 1);
    QCOMPARE(file.userBirthday(), QDate(1980, 12, 24));
    QVERIFY(file.birthdayValid());
    QCOMPARE(file.comments(), QStringLiteral("<b>fine</b>"));
    QCOMPARE(file.created(), QDateTime(QDate(2021, 3, 3), QTime(9, 5), Qt::UTC));
    // A time with another offset is read as that clock time in UTC.
    QCOMPARE(file.modified(), QDateTime(QDate(2021, 3, 4), QTime(10, 0), Qt::UTC));
    // The age is the difference of the years, 2021 - 1980 = 41. The birthday is on 24 December and
    // the scan in March, so the subject had completed only 40 years.
    QCOMPARE(file.age(), 41);
    QCOMPARE(file.property("age").toInt(), 41);
    QVERIFY(ageSpy.count() >= 3); // reset, userinfo, expinfo
    QCOMPARE(file.expType(), ExperimentTypes::UNKNOWN_SCAN);
}

void TestDataFile::headerDefaults()
{
    DataFile file;
    // Set before loading on purpose: load() resets the document first, and this checks that the
    // reset spares the subject.
    file.setUserName(QStringLiteral("Card name"));
    file.setUserSex(1);
    file.setUserBirthday(QDate(1990, 1, 1));
    // Without "userinfo" the subject set by the caller stays.
    QVERIFY(file.load(write(VdfTestFiles::experiment(QByteArray()))));
    QCOMPARE(file.userName(), QStringLiteral("Card name"));
    QCOMPARE(file.userSex(), 1);
    QCOMPARE(file.userBirthday(), QDate(1990, 1, 1));

    // A "userinfo" without birthday and sex gives today and a man.
    const QDateTime before = QDateTime::currentDateTime();
    QVERIFY(file.load(
            write("<velmora><userinfo><name value=\"X\"/></userinfo><expinfo/></velmora>")));
    const QDateTime after = QDateTime::currentDateTime();
    QCOMPARE(file.userBirthday(), QDate::currentDate());
    QCOMPARE(file.userSex(), 0);
    // An "expinfo" without "created" gives the local clock time, marked as UTC.
    QCOMPARE(file.created().timeSpec(), Qt::UTC);
    // Reads the stored date and time again as local time. Comparing created() itself would be off
    // by the zone's offset: at UTC+2 a load at 14:00 is stored as 14:00 UTC, two hours after the
    // real moment. The second of slack below admits a time cut to whole seconds.
    const QDateTime clock(file.created().date(), file.created().time(), Qt::LocalTime);
    QVERIFY(clock >= before.addSecs(-1) && clock <= after);
    QVERIFY(file.comments().isEmpty());
}

// One document goes through these cases in turn, so each load starts from what the failed one
// before left behind. A failed load must leave no file name, or a later save could write to that
// path.
void TestDataFile::failedLoads()
{
    DataFile file;
    // Root tag in capitals.
    QVERIFY(!file.load(write("<VELMORA><expinfo/></VELMORA>")));
    QVERIFY(file.fileName().isEmpty());
    // No "expinfo": fails, but the subject was taken already.
    QVERIFY(!file.load(
            write("<velmora><userinfo><name value=\"Eve\"/></userinfo><energy/></velmora>")));
    QCOMPARE(file.userName(), QStringLiteral("Eve"));
    QCOMPARE(file.expType(), ExperimentTypes::UNKNOWN_SCAN);
    QVERIFY(file.fileName().isEmpty());
    // Missing file.
    QVERIFY(!file.load(m_dir->filePath(QStringLiteral("missing.vdf"))));
    QCOMPARE(file.filesize(), 0);
    // A truncated file loads with what was read.
    QVERIFY(file.load(
            write("<velmora>\n<expinfo><comments value=\"kept\"/></expinfo>\n<energy>\n<fin")));
    QCOMPARE(file.comments(), QStringLiteral("kept"));
    // The text ends inside a tag and "energy" is never closed, yet the element had been opened
    // before the cut, and that is enough to detect the type.
    QCOMPARE(file.expType(), ExperimentTypes::FULL_SCAN);
}

void TestDataFile::brokenFileIsLogged()
{
    DebugLogger::instance()->init(QStringLiteral("logs"));
    DataFile file;
    // A closing tag that does not match is an error, in contrast to the file that merely ends too
    // early in failedLoads(). The 1 in the message is the line in the document.
    QVERIFY(!file.load(write("<velmora><expinfo></velmora>")));
    QVERIFY(file.document()->errorText().startsWith(QStringLiteral("XML ERROR: 1: ")));
    const QString lines = DebugLogger::instance()->lastLogLines(5);
    QVERIFY2(lines.contains(QStringLiteral("Error loading VDF file: XML ERROR: 1: ")),
             qPrintable(lines));
    QCOMPARE(file.expType(), ExperimentTypes::UNKNOWN_SCAN);

    // A file that cannot be opened logs its own error, not the earlier one.
    const QString missing = m_dir->filePath(QStringLiteral("nowhere.vdf"));
    QVERIFY(!file.load(missing));
    // The window is narrower than above because the earlier XML error is still in the log. It has
    // to fall outside these lines for the last check to mean anything.
    const QString last = DebugLogger::instance()->lastLogLines(2);
    QVERIFY2(last.contains(QStringLiteral("Error loading VDF file: ")), qPrintable(last));
    QVERIFY2(last.contains(missing), qPrintable(last));
    QVERIFY2(!last.contains(QStringLiteral("XML ERROR")), qPrintable(last));
    // The logger is shared by the whole process, so it is released again for the tests that
    // follow.
    DebugLogger::release();
}

void TestDataFile::saveAndLoadRoundTrip()
{
    DataFile file;
    file.setUserName(QStringLiteral("Ann"));
    file.setUserSex(2);
    file.setUserBirthday(QDate(1980, 12, 1));
    file.setComments(QStringLiteral("<p>line one\nline two</p>"));
    file.setCreated(QDateTime(QDate(2021, 3, 3), QTime(9, 5, 7), Qt::UTC));
    file.setModified(QDateTime(QDate(2021, 3, 4), QTime(1, 2, 3), Qt::UTC));
    file.setChipId(QStringLiteral("0042"));
    file.setExpLength(55);
    file.setExpType(ExperimentTypes::FULL_SCAN);
    // This also marks the document as offline, though the flag is not set here. The chip id,
    // length and type are stored just for offline documents, so the checks below depend on this
    // line.
    file.setOfflineDataString(QStringLiteral("packed|images"));
    const QString path = m_dir->filePath(QStringLiteral("saved.vdf"));
    file.setFileName(path);
    QVERIFY(file.saveFile());

    DataFile loaded;
    QVERIFY(loaded.load(path));
    QCOMPARE(loaded.userName(), QStringLiteral("Ann"));
    QCOMPARE(loaded.userSex(), 2);
    QCOMPARE(loaded.userBirthday(), QDate(1980, 12, 1));
    QCOMPARE(loaded.comments(), QStringLiteral("<p>line one\nline two</p>"));
    QCOMPARE(loaded.created(), file.created());
    QCOMPARE(loaded.modified(), file.modified());
    QVERIFY(loaded.isOffline());
    QCOMPARE(loaded.chipId(), QStringLiteral("0042"));
    // The saved file has no result section. The type can therefore come back only through the mode
    // that saving put into "offlineinfo".
    QCOMPARE(loaded.expType(), ExperimentTypes::FULL_SCAN);
    QCOMPARE(loaded.expLength(), 55);
    QCOMPARE(loaded.offlineDataString(), QStringLiteral("packed|images"));
    // An empty path addresses the root element, where saving puts the version.
    QCOMPARE(loaded.getString(QString(), QStringLiteral("version")), QStringLiteral("1"));
    QCOMPARE(loaded.getString(QStringLiteral("expinfo"), QStringLiteral("created")),
             QStringLiteral("2021-03-03T09:05:07Z"));
    // getString() returns the stored text. Saving puts the marker in front of the id, and chipId()
    // above gives it without the marker.
    QCOMPARE(loaded.getString(QStringLiteral("offlineinfo"), QStringLiteral("chipid")),
             QStringLiteral("%cid%0042"));
    QCOMPARE(loaded.getString(QStringLiteral("expinfo"), QStringLiteral("offline")),
             QStringLiteral("1"));
}

void TestDataFile::offlineInfoSurvivesSave()
{
    const QString path = write(VdfTestFiles::experiment(
            "<offlineinfo><current_mode value=\"4\"/><chipid value=\"%cid%9\"/></offlineinfo>"
            "<params><fingers/></params>"));
    DataFile file;
    QVERIFY(file.load(path));
    QVERIFY(file.isOffline());
    // This reaches just the flag in "expinfo", which is saved as 0. The "offlineinfo" section
    // stays in the node tree, and on the next load it makes the document offline again by itself.
    file.setIsOffline(false);
    QVERIFY(file.saveFile());

    DataFile again;
    QVERIFY(again.load(path));
    QVERIFY(again.isOffline()); // "offlineinfo" is never removed
    QCOMPARE(again.getString(QStringLiteral("expinfo"), QStringLiteral("offline")),
             QStringLiteral("0"));
    QCOMPARE(again.expType(), ExperimentTypes::STRESSTEST_SCAN);
    QCOMPARE(again.chipId(), QStringLiteral("9"));
}

void TestDataFile::multiLineCommentsSurviveTheFile()
{
    // A comment as the scan page's and the properties dialog's text boxes
    // give it, in an experiment and in an offline scan.
    const QString comments
            = QStringLiteral("Slept 4 hours.\n\nCoffee:\t3 cups\r\nBefore the shift");
    // The comment holds a blank line, a tab and a carriage return. XML turns raw ones in an
    // attribute value into spaces, so they come back unchanged only if saving writes them as
    // character references.
    for (const bool offline : {false, true}) {
        const QString path = m_dir->filePath(offline ? QStringLiteral("off_1.vdf")
                                                     : QStringLiteral("exp.vdf"));
        DataFile document;
        document.setFileName(path);
        document.setComments(comments);
        document.setExpType(ExperimentTypes::FULL_SCAN);
        if (offline) {
            document.setIsOffline(true);
            document.setOfflineDataString(QStringLiteral("line one\nline two"));
        }
        QVERIFY(document.saveFile());

        DataFile loaded;
        QVERIFY(loaded.load(path));
        QCOMPARE(loaded.comments(), comments);
        QCOMPARE(loaded.isOffline(), offline);
        if (offline)
            QCOMPARE(loaded.offlineDataString(), QStringLiteral("line one\nline two"));
    }
}

// Neither the type nor the chip id is saved for a document that is not offline. With no result
// section in the file, the type cannot be detected either, so both are lost after loading.
void TestDataFile::savedWithoutSectionsIsUnknown()
{
    DataFile file;
    file.setExpType(ExperimentTypes::FULL_SCAN);
    file.setChipId(QStringLiteral("77"));
    file.setFileName(m_dir->filePath(QStringLiteral("new.vdf")));
    QVERIFY(file.saveFile());
    QVERIFY(!file.node(QStringLiteral("offlineinfo")));

    DataFile loaded;
    QVERIFY(loaded.load(file.fileName()));
    QCOMPARE(loaded.expType(), ExperimentTypes::UNKNOWN_SCAN);
    QVERIFY(loaded.chipId().isEmpty());
    QVERIFY(!loaded.isOffline());
}

// Three ways to fail: no name, a folder that does not exist and is not created by saving, and a
// path that is itself a folder. Each must return false.
void TestDataFile::saveFailures()
{
    DataFile file;
    QVERIFY(!file.saveFile()); // no file name
    file.setFileName(m_dir->filePath(QStringLiteral("missing/folder/file.vdf")));
    QVERIFY(!file.saveFile());
    file.setFileName(m_dir->path());
    QVERIFY(!file.saveFile());
}

// A colon between two digits becomes an underscore so that times stay readable. Other colons, the
// characters that file systems refuse and control characters are dropped.
void TestDataFile::fileNameSafe_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("safe");
    QTest::newRow("a scan's title") << "Statistics - 2026-11-21 09:38 - Anna Berg"
                                    << "Statistics - 2026-11-21 09_38 - Anna Berg";
    QTest::newRow("a time with seconds") << "09:38:05"
                                         << "09_38_05";
    // Just the colon goes. The spaces on both sides of it stay, which leaves two in a row.
    QTest::newRow("a title's colon") << "Rapport : Anna"
                                     << "Rapport  Anna";
    // A digit on one side is not enough for the underscore. This row and the next check the two
    // sides separately.
    QTest::newRow("colon after a number") << "Area 2: left"
                                          << "Area 2 left";
    QTest::newRow("colon before a number") << "Area:2"
                                           << "Area2";
    QTest::newRow("refused characters") << "a/b\\c*d?e\"f<g>h|i"
                                        << "abcdefghi";
    QTest::newRow("control characters") << QStringLiteral("a\tb\nc") << "abc";
}

void TestDataFile::fileNameSafe()
{
    QFETCH(QString, text);
    QFETCH(QString, safe);
    QCOMPARE(DataFile::fileNameSafe(text), safe);
}

void TestDataFile::defaultSaveFileName()
{
    DataFile file;
    // The name shows local time while the document keeps UTC. Starting from 09:05 local time makes
    // the expected text the same in each time zone.
    file.setCreated(QDateTime(QDate(2021, 3, 3), QTime(9, 5), Qt::LocalTime).toUTC());
    file.setUserName(QStringLiteral("Ann"));
    QCOMPARE(file.defaultSaveFileName(QStringLiteral("pdf"), QStringLiteral("Chakras")),
             QStringLiteral("2021-03-03 09_05 - Ann Chakras.pdf"));
    QCOMPARE(file.defaultSaveFileName(QStringLiteral("pdf")),
             QStringLiteral("2021-03-03 09_05 - Ann.pdf"));
    // Without an extension the dot is left out too. exportStressTest() uses this form as a column
    // heading.
    QCOMPARE(file.defaultSaveFileName(), QStringLiteral("2021-03-03 09_05 - Ann"));
    file.setUserName(QString());
    // Without a subject the " - " before the name goes as well, and the suffix follows the time
    // directly.
    QCOMPARE(file.defaultSaveFileName(QStringLiteral("pdf"), QStringLiteral("Chakras")),
             QStringLiteral("2021-03-03 09_05 Chakras.pdf"));
    // A subject's name never makes the result more than one file name.
    file.setUserName(QStringLiteral("../a/b\\c:d*e?\"f<g>h|i"));
    // The dots at the front stay, but with both kinds of slash gone they are plain characters of
    // one name. The colon stands between letters, so it is dropped, not replaced.
    QCOMPARE(file.defaultSaveFileName(QStringLiteral("csv")),
             QStringLiteral("2021-03-03 09_05 - ..abcdefghi.csv"));

    QString invoked;
    // Calls the method by name with one argument, which works because moc also lists the shorter
    // forms of an invokable method with default arguments.
    QVERIFY(QMetaObject::invokeMethod(&file, "defaultSaveFileName", Q_RETURN_ARG(QString, invoked),
                                      Q_ARG(QString, QStringLiteral("png"))));
    QCOMPARE(invoked, QStringLiteral("2021-03-03 09_05 - ..abcdefghi.png"));
}

void TestDataFile::age()
{
    DataFile file;
    file.setCreated(QDateTime(QDate(2021, 1, 5), QTime(12, 0), Qt::UTC));
    file.setUserBirthday(QDate(1980, 12, 31));
    // Five days after the fortieth birthday the result is already 41, as just the years count:
    // 2021 - 1980.
    QCOMPARE(file.age(), 41);
    file.setUserBirthday(QDate());
    // A null QDate has the year 0, so the result is the year of the scan. Check birthdayValid()
    // before showing an age.
    QCOMPARE(file.age(), 2021);
    QVERIFY(!file.birthdayValid());
}

void TestDataFile::offlineDataStringMarksOffline()
{
    DataFile file;
    QStringList order;
    connect(&file, &DataFile::isOfflineChanged, [&order] { order << QStringLiteral("offline"); });
    connect(&file, &DataFile::offlineDataStringChanged,
            [&order] { order << QStringLiteral("data"); });
    file.setOfflineDataString(QStringLiteral("x"));
    // The flag changes before the data is announced, so a slot on the data signal already finds
    // the document offline. The reset further down goes in the reverse order.
    QCOMPARE(order, QStringList({"offline", "data"}));
    QVERIFY(file.isOffline());

    order.clear();
    file.reset();
    QCOMPARE(order, QStringList({"data", "offline"}));
    QVERIFY(!file.isOffline());
    QVERIFY(file.offlineDataString().isEmpty());
}

void TestDataFile::settersSignalOnlyChanges()
{
    DataFile file;
    QSignalSpy nameSpy(&file, &DataFile::userNameChanged);
    QSignalSpy ageSpy(&file, &DataFile::ageChanged);
    QSignalSpy idSpy(&file, &DataFile::expIdChanged);
    file.setUserName(QStringLiteral("a"));
    file.setUserName(QStringLiteral("a"));
    file.setUserBirthday(QDate(2000, 1, 1));
    // -1 is the id of a fresh document, so this is no change and the spy counts just the 12.
    file.setExpId(-1);
    file.setExpId(12);
    QCOMPARE(nameSpy.count(), 1);
    QCOMPARE(ageSpy.count(), 0); // only reset and load announce the age
    QCOMPARE(idSpy.count(), 1);
    // setProperty() returns false if the property is not declared, not writable or cannot take the
    // type, so the check covers the property's declaration as well.
    QVERIFY(file.setProperty("expType", QVariant::fromValue(ExperimentTypes::BA_SCAN)));
    QCOMPARE(file.expType(), ExperimentTypes::BA_SCAN);
}

void TestDataFile::pathHelpers()
{
    DataFile file;
    QVERIFY(!file.node(QStringLiteral("plotdata")));
    // Creates the missing nodes along the path. Slashes at the front and the end are ignored, so
    // the plain path finds the same node afterwards.
    file.setString(QStringLiteral("//plotdata/labels/"), QStringLiteral("first"),
                   QStringLiteral("1"));
    QVERIFY(file.node(QStringLiteral("plotdata/labels")));
    // Paths start below the root element. rootNode() is one level above it, which is why the way
    // by hand goes through "velmora" first.
    QCOMPARE(file.node(QStringLiteral("plotdata/labels")),
             file.rootNode()
                     ->child(QStringLiteral("velmora"))
                     ->child(QStringLiteral("plotdata"))
                     ->child(QStringLiteral("labels")));
    QCOMPARE(file.getString(QStringLiteral("plotdata/labels"), QStringLiteral("first")),
             QStringLiteral("1"));
    // A missing node is answered with the default instead of being created or treated as an error.
    QCOMPARE(file.getString(QStringLiteral("plotdata/none"), QStringLiteral("first"),
                            QStringLiteral("d")),
             QStringLiteral("d"));
    QCOMPARE(file.getDateTime(QStringLiteral("nowhere"), QStringLiteral("t"), true).timeSpec(),
             Qt::UTC);
}

// The class is declared in a source file, so the moc output has to be included below it for its
// slots to be compiled.
VELMORA_TEST_MAIN(TestDataFile)
#include "tst_datafile.moc"
