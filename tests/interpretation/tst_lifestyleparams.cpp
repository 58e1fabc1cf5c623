/*
 * Checks how a LifestyleParams set reads six spheres of life from the "energy/lifestyle" section,
 * rates them against limits and builds its HTML texts. The person's sex, written ahead of the
 * section by the load helper, decides whether keys ending in "W" count. Ratings, norms and texts
 * are checked on bare sets, with values set directly where needed. Indexes run from 0 for physical
 * to 5 for hormonal in values, titles and captions alike.
 */
#include "tests/support/testmain.h"

#include "document/datafile.h"
#include "interpretation/lifestyleparams.h"
#include "tests/document/vdftestfiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using VdfTestFiles::item;

namespace {

// The wrapper matches the path "energy/lifestyle" used in the direct load() calls.
QByteArray lifestyleSection(const QByteArray &common)
{
    return "<energy><lifestyle><common>" + common + "</common></lifestyle></energy>";
}

} // namespace

class TestLifestyleParams : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void femaleKeys_data();
    void femaleKeys();
    void allSpheres();
    void status_data();
    void status();
    void outOfRange();
    void normsText();
    void allNormsText();
    void texts();
    void missingSectionKeepsValues();

private:
    // The user data has to be part of the same document, because the choice of keys depends on it.
    // In the rows below 1 stands for a woman and 0, the default, for a man.
    DataFile *load(const QByteArray &sections, int sex = 0)
    {
        return m_loader->load(VdfTestFiles::userInfo(sex) + sections);
    }

    std::unique_ptr<VdfTestFiles::SectionLoader> m_loader;
};

void TestLifestyleParams::init()
{
    m_loader.reset(new VdfTestFiles::SectionLoader);
    QVERIFY(m_loader->isValid());
}

void TestLifestyleParams::femaleKeys_data()
{
    QTest::addColumn<int>("sex");
    QTest::addColumn<QByteArray>("common");
    QTest::addColumn<double>("physical");
    // Two different numbers under the plain key and the "W" key, so the result shows which one was
    // read.
    const QByteArray both = item("physical", 50) + item("physicalW", 70);
    QTest::newRow("woman, both") << 1 << both << 70.0;
    QTest::newRow("man, both") << 0 << both << 50.0;
    // A woman's document without the "W" key falls back to the plain one, giving 50. There is no
    // such fallback the other way: a man with only the "W" key gets 0.
    QTest::newRow("woman, plain only") << 1 << item("physical", 50) << 50.0;
    QTest::newRow("man, female only") << 0 << item("physicalW", 70) << 0.0;
}

void TestLifestyleParams::femaleKeys()
{
    QFETCH(int, sex);
    QFETCH(QByteArray, common);
    QFETCH(double, physical);
    DataFile *file = load(lifestyleSection(common), sex);
    QVERIFY(file);
    QCOMPARE(file->lifestyleParams()->physical(), physical);
    QVERIFY(file->lifestyleParams()->loaded());
}

void TestLifestyleParams::allSpheres()
{
    // For a woman, the one sphere with a "W" key takes it (60 in place of 6), while the other five
    // use their plain keys. The choice is made key by key, not once for the section.
    DataFile *file = load(lifestyleSection(item("physical", 1) + item("nutrition", 2)
                                           + item("environment", 3) + item("psychology", 4)
                                           + item("sleeping", 5) + item("hormonal", 6)
                                           + item("hormonalW", 60)),
                          1);
    QVERIFY(file);
    const LifestyleParams *set = file->lifestyleParams();
    const QList<double> values{1, 2, 3, 4, 5, 60};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(set->value(i), values.at(i));
    QCOMPARE(set->property("sleeping").toDouble(), 5.0);
}

void TestLifestyleParams::status_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("status");
    // For nutrition the normal range is 69 to 81 with both ends included: 68.9 is low and 81.1 is
    // ideal.
    QTest::newRow("68.9") << 1 << 68.9 << int(LifestyleParams::STATUS_LOW);
    QTest::newRow("69") << 1 << 69.0 << int(LifestyleParams::STATUS_NORMAL);
    QTest::newRow("81") << 1 << 81.0 << int(LifestyleParams::STATUS_NORMAL);
    QTest::newRow("81.1") << 1 << 81.1 << int(LifestyleParams::STATUS_IDEAL);
    // The limits differ between spheres. 66 is normal for physical but would be low for nutrition.
    QTest::newRow("physical 66") << 0 << 66.0 << int(LifestyleParams::STATUS_NORMAL);
    QTest::newRow("hormonal 86") << 5 << 86.0 << int(LifestyleParams::STATUS_IDEAL);
}

void TestLifestyleParams::status()
{
    QFETCH(int, index);
    QFETCH(double, value);
    QFETCH(int, status);
    LifestyleParams set;
    // Just the sphere under test gets the value. The rows use indexes 0, 1 and 5; a row for
    // another sphere would also need its setter here.
    set.setNutrition(index == 1 ? value : 0.0);
    set.setPhysical(index == 0 ? value : 0.0);
    set.setHormonal(index == 5 ? value : 0.0);
    QCOMPARE(int(set.status(index)), status);
}

void TestLifestyleParams::outOfRange()
{
    LifestyleParams set;
    // A bad index is rated normal, so the status alone does not reveal the error; the texts below
    // come back empty.
    QCOMPARE(set.status(6), LifestyleParams::STATUS_NORMAL);
    QCOMPARE(set.status(-1), LifestyleParams::STATUS_NORMAL);
    QCOMPARE(set.value(6), 0.0);
    QVERIFY(set.title(6).isEmpty());
    QVERIFY(set.fullDescription(6).isEmpty());
    QVERIFY(set.conclusion(6).isEmpty());
    QVERIFY(set.conclusion(-1).isEmpty());
    QVERIFY(set.normsText(6).isEmpty());
}

void TestLifestyleParams::normsText()
{
    LifestyleParams set;
    // The signs are written as entities because the text is HTML. The two limits of the physical
    // sphere are 66 and 79, the same as in its table row below.
    QCOMPARE(set.normsText(0), QStringLiteral("<font color=\"#E6859F\">Low:</font> &lt;66%<br>"
                                              "Normal: &gt;66%<br>"
                                              "<font color=\"#660099\">Ideal:</font> &gt;79%"));
    QVERIFY(set.normsText(4).contains(QStringLiteral("&gt;86%")));
}

void TestLifestyleParams::allNormsText()
{
    // Called without an object, as the table depends on no loaded values.
    const QString text = LifestyleParams::allNormsText();
    QVERIFY(text.startsWith(
            QStringLiteral("<table border=\"1\" style=\"border-style:solid\" cellspacing=\"-1\" "
                           "cellpadding=\"3\"><tr><td>Sphere of the lifestyle</td><td><b><font "
                           "color=\"#E6859F\">Low</font></b></td><td><b>Normal</b></td><td><b>"
                           "<font color=\"#660099\">Ideal</font></b></td></tr>")));
    // The table uses row names of its own: "Physical (Dan tien)" here, but "Physical activity"
    // from title(). The two must not be swapped for each other.
    QVERIFY(text.contains(
            QStringLiteral("<tr><td>Physical (Dan "
                           "tien)</td><td>&lt;66%</td><td>66-79%</td><td>&gt;79%</td></tr>")));
    QVERIFY(text.contains(QStringLiteral("<tr><td>Sleeping regime</td><td>&lt;75%</td>")));
    QVERIFY(text.contains(QStringLiteral("<tr><td>Hormones</td><td>&lt;72%</td><td>72-85%")));
    // One header row and one row for each of the six spheres.
    QCOMPARE(text.count(QStringLiteral("<tr>")), 7);
    QVERIFY(text.endsWith(QStringLiteral("</tr></table>")));
}

void TestLifestyleParams::texts()
{
    LifestyleParams set;
    const QStringList titles{"Physical activity", "Nutrition",         "Environment",
                             "Psychology",        "Regime of the day", "Hormonal activity"};
    // In the same order as the titles, so one index serves both lists.
    const char *properties[]
            = {"physicalDescription",   "nutritionDescription", "environmentDescription",
               "psychologyDescription", "sleepingDescription",  "hormonalDescription"};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(set.title(i), titles.at(i));
        QCOMPARE(set.property(properties[i]).toString(), titles.at(i));
        QVERIFY(!set.fullDescription(i).isEmpty());
        // Nothing is loaded, so the values are 0, and still each sphere must give a conclusion
        // with a heading, an italic part and a list.
        const QString conclusion = set.conclusion(i);
        QVERIFY2(conclusion.startsWith(QStringLiteral("<span class=\"subdescr\"><b>")),
                 qPrintable(conclusion));
        QVERIFY(conclusion.contains(QStringLiteral("</span><br><br><i>")));
        QVERIFY(conclusion.contains(QStringLiteral("<ul><li><b>")));
    }
}

void TestLifestyleParams::missingSectionKeepsValues()
{
    DataFile *file = load(lifestyleSection(item("psychology", 80)));
    QVERIFY(file);
    LifestyleParams *set = file->lifestyleParams();
    QSignalSpy loaded(set, &ParamsBase::loadedChanged);
    QSignalSpy psychology(set, &LifestyleParams::psychologyChanged);
    // First the same section again, which must send no value signal; then a path that does not
    // exist.
    set->load(QStringLiteral("energy/lifestyle"), ExperimentTypes::FULL_SCAN);
    QCOMPARE(psychology.count(), 0);
    set->load(QStringLiteral("energy/none"), ExperimentTypes::FULL_SCAN);
    QVERIFY(!set->loaded());
    // One signal for both loads together: the first leaves the flag set, the second clears it. The
    // 80 from the document remains.
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(set->psychology(), 80.0);
}

VELMORA_TEST_MAIN(TestLifestyleParams)
#include "tst_lifestyleparams.moc"
