/*
 * Writes small scan files to a temporary directory, loads them through DataFile and checks the set
 * of fingers that results. The type of scan decides which nodes are looked up and in what order
 * the fingers are listed, and the tests go through full, stress, before-and-after and one-finger
 * layouts. The fixture's load() helper wraps the given sections in a complete document and keeps
 * the DataFile alive. Its next call destroys that object, so pointers taken from an earlier file
 * must not be used after it. The remaining tests cover name ordering, signals, ownership and
 * threads.
 */
#include "tests/support/testmain.h"

#include "document/datafile.h"
#include "tests/document/vdftestfiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace {

QByteArray fingerNode(const QByteArray &key, int finger, int area)
{
    // The node carries one organ sector with both name variants and one unnamed statistical
    // sector. Tests rely on these counts and on "Heart" and "Womb" to see which name was picked.
    return "<" + key + "><common><Finger value=\"" + QByteArray::number(finger)
           + "\"/><Area value=\"" + QByteArray::number(area) + "\"/></common>"
           + "<sectors><Area0 value=\"1\"/><Name0 value=\"Heart\"/><NameW0 value=\"Womb\"/>"
             "<AreaStat0 value=\"2\"/></sectors></"
           + key + ">";
}

// The ten fingers of a full scan: node L<n> holds left finger n (5 + n - 1),
// node R<n> right finger n (n - 1); the area tells the node apart.
QByteArray fullScanFingers(const QStringList &leaveOut = QStringList())
{
    QByteArray nodes;
    for (int n = 1; n <= 5; ++n) {
        const QByteArray left = "L" + QByteArray::number(n);
        const QByteArray right = "R" + QByteArray::number(n);
        if (!leaveOut.contains(QString::fromLatin1(left)))
            nodes += fingerNode(left, 5 + n - 1, 100 + n);
        if (!leaveOut.contains(QString::fromLatin1(right)))
            nodes += fingerNode(right, n - 1, 200 + n);
    }
    return nodes;
}

QList<int> areas(const FingerParams *set)
{
    QList<int> result;
    for (const FingerParam *finger : set->fingerList())
        result.append(finger->area());
    return result;
}

} // namespace

class TestFingerParams : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void fullScanLayout();
    void missingFingerNode();
    void stressTestLayout();
    void beforeAndAfter();
    void oneFingerOrder_data();
    void oneFingerOrder();
    void oneFingerOrderIsAStrictOrder();
    void oneFingerSeries();
    void emptyOneFingerSection();
    void missingSection();
    void femaleSubjectPrefersFemaleNames();
    void sectorsEndOnTheOwnersThread();
    void reloadReplacesFingers();
    void listProperty();

private:
    // The returned pointer is borrowed and stays valid until the next call. Null means the file
    // could not be loaded, so callers check it before use.
    DataFile *load(const QByteArray &sections, const QByteArray &userInfo = QByteArray())
    {
        const QString path
                = VdfTestFiles::write(*m_dir, QStringLiteral("exp%1.vdf").arg(++m_count),
                                      "<velmora><userinfo>" + userInfo + "</userinfo><expinfo/>"
                                              + sections + "</velmora>");
        m_file.reset(new DataFile);
        if (!m_file->load(path))
            return nullptr;
        return m_file.get();
    }

    // Members are destroyed in reverse order, so the loaded file goes before the directory that
    // holds it on disk.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DataFile> m_file;
    int m_count = 0;
};

void TestFingerParams::init()
{
    // QTest calls init() before every test function, which gives each one a fresh directory.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestFingerParams::fullScanLayout()
{
    DataFile *file = load("<energy><fingers>" + fullScanFingers() + "</fingers></energy>");
    QVERIFY(file);
    FingerParams *set = file->fingerParams();
    QVERIFY(set->loaded());
    // The list alternates left and right from thumb to little finger: L1, R1, L2, R2 and so on.
    // get() therefore has to search by finger number, because finger 0 sits at index 1.
    QCOMPARE(areas(set), QList<int>({101, 201, 102, 202, 103, 203, 104, 204, 105, 205}));
    for (int finger = 0; finger < 10; ++finger) {
        FingerParam *param = set->get(FingerType::Type(finger));
        QVERIFY(param);
        QCOMPARE(int(param->finger()), finger);
        QCOMPARE(param->name(), FingerType::name(finger));
    }
    QVERIFY(!set->get(FingerType::Type(10)));
    // The file has no "after" part, so the second set exists but is empty and not loaded.
    QVERIFY(!file->fingerParams(true)->loaded());
    QVERIFY(file->fingerParams(true)->fingerList().isEmpty());
}

void TestFingerParams::missingFingerNode()
{
    DataFile *file = load("<energy><fingers>" + fullScanFingers({QStringLiteral("R3")})
                          + "</fingers></energy>");
    QVERIFY(file);
    FingerParams *set = file->fingerParams();
    QVERIFY(!set->loaded());
    // A finger whose node is absent keeps its place as an empty entry, so the positions of the
    // others do not move. R3 is the sixth in the order L1, R1, L2, R2, L3, R3.
    QCOMPARE(set->fingerList().size(), 10);
    const FingerParam *sixth = set->fingerList().at(5);
    QCOMPARE(sixth->area(), 0);
    QCOMPARE(int(sixth->finger()), 0);
    QVERIFY(sixth->name().isNull());
    // The right thumb of node R1 comes before the empty sixth entry.
    QCOMPARE(set->get(FingerType::FINGER_1R)->area(), 201);
    QVERIFY(!set->get(FingerType::FINGER_3R));
}

void TestFingerParams::stressTestLayout()
{
    DataFile *file = load("<params><fingers>" + fingerNode("fingerR", 3, 7)
                          + fingerNode("fingerL", 8, 9) + "<L1/></fingers></params>");
    QVERIFY(file);
    FingerParams *set = file->fingerParams();
    QVERIFY(set->loaded());
    // The left finger comes first although the file stores the right one first, and the extra L1
    // node is ignored.
    QCOMPARE(areas(set), QList<int>({9, 7}));

    file = load("<params><fingers>" + fingerNode("fingerL", 8, 9) + "</fingers></params>");
    QVERIFY(file);
    // The set has to be fetched again, because the previous DataFile was destroyed by the second
    // load().
    set = file->fingerParams();
    QCOMPARE(set->fingerList().size(), 2);
    QVERIFY(!set->loaded());
    QCOMPARE(set->fingerList().at(1)->area(), 0);
}

void TestFingerParams::beforeAndAfter()
{
    DataFile *file
            = load("<before><energy><fingers>" + fullScanFingers()
                   + "</fingers></energy></before>"
                     "<after><energy><fingers>"
                   + fullScanFingers({QStringLiteral("L1")}) + "</fingers></energy></after>");
    QVERIFY(file);
    QCOMPARE(file->expType(), ExperimentTypes::BA_SCAN);
    // Without an argument the set of the "before" part is returned, and with true that of the
    // "after" part. An absent L1 in one of them does not affect the other.
    QVERIFY(file->fingerParams()->loaded());
    QCOMPARE(file->fingerParams()->fingerList().size(), 10);
    QVERIFY(!file->fingerParams(true)->loaded());
    QCOMPARE(file->fingerParams(true)->fingerList().size(), 10);
}

void TestFingerParams::oneFingerOrder_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("ordered");
    // Names are compared by number, so 2 comes before 10, whereas a plain text sort would put
    // "img10" before "img2".
    QTest::newRow("numbers") << QStringList({"img10", "img2", "img1"})
                             << QStringList({"img1", "img2", "img10"});
    QTest::newRow("no digits") << QStringList({"b", "a", "c"}) << QStringList({"a", "b", "c"});
    // All digits of a name are joined into one number: "x1y2" counts as 12 and so follows 3 and
    // 11. Using the first digit alone would have put it in front.
    QTest::newRow("digits anywhere")
            << QStringList({"x1y2", "a3", "b11"}) << QStringList({"a3", "b11", "x1y2"});
    QTest::newRow("equal numbers by name")
            << QStringList({"b01", "a1", "c1"}) << QStringList({"a1", "b01", "c1"});
    QTest::newRow("names without digits first") << QStringList({"f2", "zeta", "f1", "alpha"})
                                                << QStringList({"alpha", "zeta", "f1", "f2"});
    // The escapes are Arabic-Indic digits, 3 for the first name and 10 for the last, so the
    // expected order is 2, 3, 10.
    QTest::newRow("other decimal digits") << QStringList({"n\u0663", "n2", "n\u0661\u0660"})
                                          << QStringList({"n2", "n\u0663", "n\u0661\u0660"});
    // The value does not fit into a 32-bit integer and counts as 0, which places it before 5.
    QTest::newRow("too many digits read as 0")
            << QStringList({"f5", "f99999999999"}) << QStringList({"f99999999999", "f5"});
}

void TestFingerParams::oneFingerOrder()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, ordered);
    QCOMPARE(FingerParams::oneFingerOrder(names), ordered);
}

void TestFingerParams::oneFingerOrderIsAStrictOrder()
{
    // A mix of names with and without digits in many orders always sorts the same.
    QStringList names;
    // Every third name holds a number from 0 to 16, so some occur more than once, and the others
    // have a letter in place of the digits. A comparison that ranked such a mix inconsistently
    // would make the result depend on the input order.
    for (int i = 0; i < 200; ++i)
        names << (i % 3 == 0 ? QStringLiteral("name%1").arg(i % 17)
                             : QStringLiteral("n%1x").arg(char('a' + i % 26)));
    names << QStringLiteral("a") << QStringLiteral("b") << QStringLiteral("10");
    const QStringList expected = FingerParams::oneFingerOrder(names);
    for (int round = 0; round < 20; ++round) {
        // The shuffles build on each other from round to round, so each round starts from the
        // order the last one left behind. They are fixed, which makes a failure repeatable.
        std::rotate(names.begin(), names.begin() + 7, names.end());
        std::reverse(names.begin() + round, names.end());
        QCOMPARE(FingerParams::oneFingerOrder(names), expected);
    }
}

void TestFingerParams::oneFingerSeries()
{
    DataFile *file
            = load("<fingerlist><fingers>" + fingerNode("img10", 2, 10) + fingerNode("img2", 2, 2)
                   + fingerNode("img1", 2, 1) + "</fingers></fingerlist>");
    QVERIFY(file);
    QCOMPARE(file->expType(), ExperimentTypes::ONEFINGER_SCAN);
    QVERIFY(file->fingerParams()->loaded());
    QCOMPARE(areas(file->fingerParams()), QList<int>({1, 2, 10}));
    // The same finger in several nodes: the first in list order.
    QCOMPARE(file->fingerParams()->get(FingerType::FINGER_3R)->area(), 1);
}

void TestFingerParams::emptyOneFingerSection()
{
    DataFile *file = load("<fingerlist><fingers/></fingerlist>");
    QVERIFY(file);
    // A one-finger series has no set of required nodes, so an empty one still counts as loaded.
    QVERIFY(file->fingerParams()->loaded());
    QVERIFY(file->fingerParams()->fingerList().isEmpty());
}

void TestFingerParams::missingSection()
{
    DataFile *file = load("<energy><fingers>" + fullScanFingers() + "</fingers></energy>");
    QVERIFY(file);
    FingerParams *set = file->fingerParams();
    // The spies are attached after the first load, so they count only what the two load() calls
    // below emit.
    QSignalSpy fingersSpy(set, &FingerParams::fingersChanged);
    QSignalSpy loadedSpy(set, &ParamsBase::loadedChanged);
    set->load(QStringLiteral("energy/nothing"), ExperimentTypes::FULL_SCAN);
    QVERIFY(set->fingerList().isEmpty());
    QVERIFY(!set->loaded());
    // A missing section empties the list and is announced through loadedChanged alone.
    QCOMPARE(fingersSpy.count(), 0);
    QCOMPARE(loadedSpy.count(), 1);

    // A type without a finger layout gives no fingers but counts as loaded.
    set->load(QStringLiteral("energy/fingers"), ExperimentTypes::MEDITATION_SCAN);
    QVERIFY(set->fingerList().isEmpty());
    QVERIFY(set->loaded());
    // The spy count is cumulative: it was 0 after the first call, so this one signal belongs to
    // the second.
    QCOMPARE(fingersSpy.count(), 1);
}

void TestFingerParams::femaleSubjectPrefersFemaleNames()
{
    DataFile *file = load("<params><fingers>" + fingerNode("fingerL", 8, 1)
                                  + fingerNode("fingerR", 3, 2) + "</fingers></params>",
                          "<sex value=\"1\"/>");
    QVERIFY(file);
    QCOMPARE(file->fingerParams()->fingerList().at(0)->sectorNames(), QStringList({"Womb"}));
    file = load("<params><fingers>" + fingerNode("fingerL", 8, 1) + "</fingers></params>",
                "<sex value=\"0\"/>");
    QVERIFY(file);
    QCOMPARE(file->fingerParams()->fingerList().at(0)->sectorNames(), QStringList({"Heart"}));
}

void TestFingerParams::sectorsEndOnTheOwnersThread()
{
    DataFile *file = load("<energy><fingers>" + fullScanFingers() + "</fingers></energy>");
    QVERIFY(file);
    // Qt requires a child object to live in the same thread as its parent, so both the fingers and
    // their sectors have to end up in the thread that owns the set.
    for (FingerParam *finger : file->fingerParams()->fingerList()) {
        QCOMPARE(finger->parent(), file->fingerParams());
        QCOMPARE(finger->thread(), QThread::currentThread());
        QCOMPARE(finger->sectorList().size(), 1);
        QCOMPARE(finger->statSectorList().size(), 1);
        for (FingerSector *sector : finger->sectorList() + finger->statSectorList()) {
            QCOMPARE(sector->parent(), finger);
            QCOMPARE(sector->thread(), QThread::currentThread());
        }
    }
}

void TestFingerParams::reloadReplacesFingers()
{
    DataFile *file = load("<energy><fingers>" + fullScanFingers() + "</fingers></energy>");
    QVERIFY(file);
    // A QPointer turns null when its object is destroyed. The checks come straight after load(),
    // so the old fingers and their sectors must be gone by the time it returns.
    QPointer<FingerParam> first = file->fingerParams()->fingerList().first();
    QPointer<FingerSector> sector = first->sectorList().first();
    file->fingerParams()->load(QStringLiteral("energy/fingers"), ExperimentTypes::STRESSTEST_SCAN);
    QVERIFY(first.isNull());
    QVERIFY(sector.isNull());
    QCOMPARE(file->fingerParams()->fingerList().size(), 2);
    QVERIFY(!file->fingerParams()->loaded()); // no "fingerL"/"fingerR" nodes
}

void TestFingerParams::listProperty()
{
    DataFile *file = load("<params><fingers>" + fingerNode("fingerL", 8, 1)
                          + fingerNode("fingerR", 3, 2) + "</fingers></params>");
    QVERIFY(file);
    auto list = file->fingerParams()->property("fingers").value<QQmlListProperty<FingerParam>>();
    QCOMPARE(list.count(&list), 2);
    QCOMPARE(list.at(&list, 1)->area(), 2);
    FingerParam *found = nullptr;
    // Calling by name works only while get() stays invokable through the meta-object and keeps
    // these exact argument and return types. Finger 3 is the fourth of the right hand, the one
    // stored with area 2.
    QVERIFY(QMetaObject::invokeMethod(file->fingerParams(), "get",
                                      Q_RETURN_ARG(FingerParam *, found),
                                      Q_ARG(FingerType::Type, FingerType::FINGER_4R)));
    QCOMPARE(found->area(), 2);
}

VELMORA_TEST_MAIN(TestFingerParams)
#include "tst_fingerparams.moc"
