/*
 * Runs the export from analysed finger pictures to the final INI files and view pictures, and
 * compares the outputs with values computed straight from the per-finger records. initTestCase
 * builds one synthetic scan folder, a calibration file and three projection maps under a
 * decimal-comma locale; tests that need to alter the folder take a copy. The small file readers at
 * the top ignore IniFile on purpose where order matters, since they show lines, sections and keys
 * as they stand in the file. The summary tests write tiny finger files by hand, so that their
 * results can be worked out on paper.
 */
#include "exportfixtures.h"

#include "glow/export/fingerresultfiles.h"
#include "glow/export/imageanalysisrun.h"
#include "glow/export/inifile.h"
#include "glow/export/organfiles.h"
#include "glow/export/organtables.h"
#include "glow/export/organvalues.h"
#include "glow/export/projectionpictures.h"
#include "glow/export/resultexport.h"
#include "glow/glowresult.h"

#include "tests/support/testmain.h"

#include "glow/glowmath.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using GlowAngles::Pi;

// A file that cannot be opened gives an empty list, just like an empty file. A test that must tell
// the two apart has to check for existence itself.
QList<QByteArray> fileLines(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Splitting text that ends in a newline leaves one empty piece at the end. It is dropped so
    // that the list size equals the number of lines.
    QList<QByteArray> lines = f.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Section headers are kept whole, brackets included, so callers can tell them from keys. A key is
// the text before the first equals sign, so values may contain that character too.
QList<QByteArray> fileKeys(const QString &file)
{
    QList<QByteArray> keys;
    for (const QByteArray &line : fileLines(file))
        keys << (line.startsWith('[') ? line : line.left(line.indexOf('=')));
    return keys;
}

// Keeps the headers in file order, with their brackets.
QList<QByteArray> sections(const QString &file)
{
    QList<QByteArray> list;
    for (const QByteArray &key : fileKeys(file))
        if (key.startsWith('['))
            list << key;
    return list;
}

// The keys of one section, in file order.
QList<QByteArray> sectionKeys(const QString &file, const QByteArray &section)
{
    QList<QByteArray> keys;
    // The flag is set anew at every header, so collecting stops where the next section starts.
    // Keys above the first header are passed over.
    bool inside = false;
    for (const QByteArray &key : fileKeys(file)) {
        if (key.startsWith('['))
            inside = key == '[' + section + ']';
        else if (inside)
            keys << key;
    }
    return keys;
}

// Replaces any earlier content, which lets data-driven tests reuse the same file names. A failed
// open is recorded as a test failure but returns only from this function.
void writeText(const QString &file, const QByteArray &text)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// A projection map in which a ring of output pixels around each of ten
// places is fed from one finger's glow.
bool writeMap(const QString &file)
{
    // Entries outside the discs keep 255 and so name finger 15, which leaves those pixels
    // unpainted.
    QByteArray bytes(Projection::MapSize, char(255));
    for (int f = 0; f < 10; ++f) {
        // Five discs per row, centred at x = 60, 180, 300, 420 and 540, with rows at y = 200 and
        // 700. With a radius of 40 they neither touch nor leave the picture.
        const int cx = 60 + (f % 5) * 120;
        const int cy = 200 + (f / 5) * 500;
        for (int y = cy - 40; y <= cy + 40; ++y)
            for (int x = cx - 40; x <= cx + 40; ++x) {
                const double d = std::hypot(x - cx, y - cy);
                if (d > 40 || x < 0 || x >= Projection::Width)
                    continue;
                // atan2 runs from -Pi to Pi, so adding Pi gives 0 to 3600 tenths. The remainder
                // folds 3600, reached straight left of the centre, back to 0; straight right of it
                // is 1800.
                const int angle = int((std::atan2(y - cy, x - cx) + Pi) * 1800 / Pi) % 3600;
                char *m = bytes.data() + 3 * (y * Projection::Width + x);
                // The finger and the angle's top four bits share the first byte, and the angle's
                // low byte follows.
                m[0] = char((f << 4) | (angle >> 8));
                m[1] = char(angle & 255);
                // Half the distance serves as the radius offset, so it grows from 0 in the middle
                // to 20 at the rim.
                m[2] = char(int(d) / 2);
            }
    }
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

// The records of the 10 per-finger files of a folder.
struct FolderRecords
{
    std::vector<std::unique_ptr<GlowResult>> owned;
    const GlowResult *results[10];

    // The folder name must end with a slash, because the file name is appended directly. The
    // result of reading is not checked here, so a file that fails to load shows up only in the
    // values compared later.
    explicit FolderRecords(const QString &dir)
    {
        for (int f = 0; f < 10; ++f) {
            owned.push_back(std::make_unique<GlowResult>(f));
            readGlowResultIni(*owned.back(), dir + fingerFileName(f) + ".ini");
            // The pointer leads to a heap object, so it stays valid when the vector grows.
            results[f] = owned.back().get();
        }
    }
};

} // namespace

// Shares one analysed scan between the tests, since building it means running the picture analysis
// ten times. Tests that remove or replace files work in a folder from copyOfScan.
class TestResultExport : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_scan; // the fixture: 10 analysed synthetic fingers
    QString m_calib;
    // Holds the decimal-comma locale for the whole run. It is created before the first number is
    // written and released in cleanupTestCase.
    std::unique_ptr<ExportFixture::CommaLocale> m_comma;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A copy of the fixture folder, for runs that change it.
    QString copyOfScan(const QString &name)
    {
        const QString dir = path(name) + '/';
        QDir().mkpath(dir);
        // QFile::copy does not replace existing files, so each test passes a folder name of its
        // own.
        for (const QString &file : QDir(m_scan).entryList(QDir::Files))
            QFile::copy(m_scan + file, dir + file);
        return dir;
    }

private slots:
    // Prepares the shared input. If a check fails here, Qt Test skips the test functions, so they
    // need not test the fixture again.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The whole run under a decimal-comma locale, as a German desktop has it.
        m_comma = std::make_unique<ExportFixture::CommaLocale>(path("locales"));
        // Without this check the search for decimal commas could pass merely because the locale
        // was not in force.
        QVERIFY2(m_comma->active(), "the decimal-comma locale could not be built");

        m_scan = path("scan") + '/';
        QDir().mkpath(m_scan);
        m_calib = path("calibration.ini");
        ExportFixture::writeCalibration(m_calib, DeviceType::VELMORA2, 118.0);
        for (int f = 0; f < 10; ++f) {
            const QString name = fingerFileName(f);
            const QString picture = m_scan + name + ".png";
            QVERIFY(ExportFixture::writeFingerPicture(picture, f));
            GlowResult result(f);
            // The analysis writes the per-finger INI file that the exports read later, so it has
            // to succeed for all ten pictures.
            QCOMPARE(analyzeImageFile(picture, f, m_scan + name + ".ini", m_calib, nullptr, result),
                     int(AnalysisEllipseValid));
        }
        for (const char *view : {"r", "f", "l"})
            QVERIFY(writeMap(path(QString("map_%1.bin").arg(view))));
    }

    // Releases the locale while the temporary folder that holds its files still exists.
    void cleanupTestCase() { m_comma.reset(); }

    // Indices 0 to 4 are the R names and 5 to 9 the L names. An index outside 0 to 9 gives a null
    // pointer. The names are wrapped in QByteArray so that their text is compared and not their
    // addresses.
    void fingerFileNames()
    {
        const char *expected[] = {"R1", "R2", "R3", "R4", "R5", "L1", "L2", "L3", "L4", "L5"};
        for (int f = 0; f < 10; ++f)
            QCOMPARE(QByteArray(fingerFileName(f)), QByteArray(expected[f]));
        QVERIFY(!fingerFileName(10));
        QVERIFY(!fingerFileName(-1));
    }

    // Runs all export steps at once, then checks the files from the outside in: existence, number
    // format, sections, values, key order and finally the summary built from them.
    void fullExport()
    {
        const QString dir = copyOfScan("full");
        const QString out = path("full-out") + '/';
        // The output folder is created first and is separate from the scan folder, so later
        // listings contain exported files only.
        QDir().mkpath(out);
        QVERIFY(exportResultFiles(dir, m_calib, out + "chakras.ini", out + "diagram.ini",
                                  path("map_%s.bin"), out + "field_%s", out + "organs.ini",
                                  out + "lifestyle.ini", out + "enneagram.ini"));

        // Every output is there.
        for (const char *file :
             {"chakras.ini", "diagram.ini", "organs.ini", "lifestyle.ini", "enneagram.ini"})
            QVERIFY2(QFile::exists(out + file), file);
        for (const char *view : {"r", "f", "l"}) {
            const QString base = out + "field_" + view;
            QImage indexed(base + ".png");
            QImage grey(base + "_bw.png");
            QCOMPARE(indexed.size(), QSize(600, 950));
            QCOMPARE(grey.size(), QSize(600, 950));
            IniFile ini(base + ".ini", true);
            ini.load();
            // Ten discs of radius 40 cover about 50,000 pixels. The limit is far lower, since
            // mapped pixels that read dark glow are not painted.
            QVERIFY(ini.getInt("common", "area", 0) > 10000);
            QVERIFY(ini.getDouble("common", "symm", 0) > 0);
            // The leftmost disc reaches from x = 20 to 100. The default of 600 makes a missing key
            // fail.
            QVERIFY(ini.getInt("croprect", "left", 600) < 100);
            // The -1 survives if the outline list is empty, so the check below requires at least
            // one outline point.
            int firstPoint[2] = {-1, -1};
            ini.getIntList("contour", "contour", firstPoint, 2);
            QVERIFY(firstPoint[0] >= 0);
        }

        // No number was written with a decimal comma.
        const QRegularExpression comma("=-?[0-9]+,[0-9]");
        // The pattern wants the digits right after the equals sign, so a value such as 1,5 is
        // caught while a comma inside an organ name is not.
        for (const QString &file : QDir(out).entryList({"*.ini"}, QDir::Files))
            for (const QByteArray &line : fileLines(out + file))
                QVERIFY2(!comma.match(QString::fromLatin1(line)).hasMatch(), line.constData());
        // The per-finger files were written by the analysis under the same locale, so they are
        // held to the same rule.
        for (const QByteArray &line : fileLines(dir + "R1.ini"))
            QVERIFY2(!comma.match(QString::fromLatin1(line)).hasMatch(), line.constData());

        // The organ file holds the values of the per-finger files.
        QCOMPARE(sections(out + "organs.ini"),
                 QList<QByteArray>({"[organs]", "[systems]", "[meridians]", "[vertebras]",
                                    "[teeth]", "[doshas]", "[organsW]", "[systemsW]",
                                    "[meridiansW]", "[vertebrasW]", "[teethW]", "[doshasW]"}));
        // The expected values are computed here from the same per-finger files. The tables must be
        // built before computeOrganValues, which fills in the values of the organ list it is
        // given.
        FolderRecords records(dir);
        OrganProjectionList organs;
        OrganGroupList systems, meridians, doshas, vertebras, teeth;
        buildOrganTables(organs, systems, meridians, doshas, vertebras, teeth, false);
        OrganBalance balance;
        QVERIFY(computeOrganValues(records.results, organs, balance));
        IniFile organsIni(out + "organs.ini", true);
        organsIni.load();
        // A sample of rows that includes the first and the last, number 50, and row 8, which has a
        // value for one side only.
        for (int i : {0, 1, 2, 8, 42, 50}) {
            const QByteArray n = QByteArray::number(i);
            QCOMPARE(organsIni.getString("organs", "Name" + n, "", true),
                     QByteArray(organs[i].name));
            QVERIFY(std::fabs(organsIni.getDouble("organs", "Value" + n, -1) - organs[i].value)
                    < 1e-12);
            QVERIFY(std::fabs(organsIni.getDouble("organs", "Left_value" + n, -1)
                              - organs[i].leftValue)
                    < 1e-9);
        }
        // Rules out that the comparisons above passed because both sides were zero.
        QVERIFY(organs[1].value > 0);
        QCOMPARE(organsIni.getString("organs", "Left_value8", "", false),
                 QByteArray("-1000000.000000000000000")); // the duodenum is right-only
        QCOMPARE(organsIni.getString("organs", "FingersSectors1", "", true),
                 QByteArray("9|0|9|4|4|4"));
        // Rows 42 and 43 lie on either side of the point where this flag changes.
        QCOMPARE(organsIni.getInt("organs", "ShowInOrgans42", -1), 1);
        QCOMPARE(organsIni.getInt("organs", "ShowInOrgans43", -1), 0);
        QCOMPARE(organsIni.getInt("organs", "leftdisbalanceorganscount", -1),
                 balance.leftDisbalanceCount);
        QVERIFY(std::fabs(organsIni.getDouble("organs", "resiliencek", -1) - balance.resilienceK)
                < 1e-9);
        QCOMPARE(organsIni.getString("organsW", "Name28", "", true),
                 QByteArray("Mammary glands, Respiratory system"));
        QCOMPARE(organsIni.getString("organsW", "Name49", "", true),
                 QByteArray("Thorax zone (right)"));
        // The default text comes back, so this list has no row 50, although the plain organs
        // section has one.
        QCOMPARE(organsIni.getString("organsW", "Name50", "absent", true), QByteArray("absent"));
        QCOMPARE(organsIni.getString("systemsW", "Organs6", "", true), QByteArray("22|23"));
        QCOMPARE(organsIni.getString("vertebrasW", "Name22", "", true), QByteArray("L5"));

        // Key order of the organ rows, the teeth diagram and the doshas.
        const QList<QByteArray> organKeys = sectionKeys(out + "organs.ini", "organs");
        QCOMPARE(organKeys.mid(0, 8),
                 QList<QByteArray>({"Name0", "Value0", "Left_value0", "Right_value0", "Disbalance0",
                                    "ShowInOrgans0", "FingersSectors0", "Name1"}));
        QCOMPARE(organKeys.mid(organKeys.size() - 5),
                 QList<QByteArray>({"leftbalanceenergydomination", "rightbalanceenergydomination",
                                    "leftdisbalanceorganscount", "rightdisbalanceorganscount",
                                    "resiliencek"}));
        // 51 organ rows of seven keys and five closing keys make 362. The count also catches extra
        // keys between the parts checked above.
        QCOMPARE(organKeys.size(), 51 * 7 + 5);
        const QList<QByteArray> teethKeys = sectionKeys(out + "organs.ini", "teeth");
        // indexOf gives -1 for a missing key, which the next comparison would catch. 32 rows of
        // six keys put this key at position 192, right after Organs31.
        const int mid = teethKeys.indexOf("middisbalance");
        QCOMPARE(mid, 32 * 6);
        QCOMPARE(teethKeys[mid - 1], QByteArray("Organs31"));
        QCOMPARE(teethKeys.mid(mid + 1, 6),
                 QList<QByteArray>({"index0", "meridians0", "vertebra0", "index1", "meridians1",
                                    "vertebra1"}));
        QCOMPARE(teethKeys.last(), QByteArray("vertebra31"));
        QCOMPARE(organsIni.getInt("teeth", "index16", 0), 31);
        // The same key differs between the two sections: this list has 23 before its final 22, and
        // the one in teethW does not.
        QCOMPARE(organsIni.getString("teeth", "vertebra3", "", true),
                 QByteArray("4|5|6|7|9|10|23|22"));
        QCOMPARE(organsIni.getString("teethW", "vertebra3", "", true),
                 QByteArray("4|5|6|7|9|10|22"));
        const QList<QByteArray> doshaKeys = sectionKeys(out + "organs.ini", "doshas");
        // Taking everything from this key to the end also proves that nothing follows perc2.
        QCOMPARE(doshaKeys.mid(doshaKeys.indexOf("middisbalance")),
                 QList<QByteArray>(
                         {"middisbalance", "dev0", "dev1", "dev2", "perc0", "perc1", "perc2"}));

        // Chakras, diagram, lifestyle and enneagram files.
        QCOMPARE(fileLines(out + "chakras.ini").size(), 22);
        IniFile chakras(out + "chakras.ini", true);
        chakras.load();
        // The first row is recomputed from the finger records instead of being compared with a
        // fixed number.
        const ChakraRow row0 = chakraFromFingers(records.results, 6, 1, false);
        QVERIFY(std::fabs(chakras.getDouble("common", "Value0", -1) - row0.value) < 1e-12);
        IniFile diagram(out + "diagram.ini", true);
        diagram.load();
        // Kept for later: the summary must repeat this number as EnergyReserve.
        const double hs = diagram.getDouble("common", "hs", -1);
        QVERIFY(hs >= 0 && hs <= 100);
        QCOMPARE(diagram.getInt("left", "count", 0), 25);
        QCOMPARE(sectionKeys(out + "lifestyle.ini", "common").size(), 12);
        IniFile lifestyle(out + "lifestyle.ini", true);
        lifestyle.load();
        for (const char *key : {"physical", "nutrition", "sleepingW", "psychologyW"}) {
            const double v = lifestyle.getDouble("common", key, -1);
            // The upper limit is about 141.4, the length of a pair of components of 100 each, so
            // values above 100 are accepted.
            QVERIFY2(v >= 0 && v <= 100 * std::sqrt(2.0), key);
        }
        // The spelling of these keys is part of the file format, so a corrected word would fail
        // this comparison.
        QCOMPARE(sectionKeys(out + "enneagram.ini", "common"),
                 QList<QByteArray>({"reformer", "helper", "archiever", "individualist",
                                    "investigator", "loyalist", "enthusiast"}));

        // The summary file of the same folder, with the organ and diagram files beside it.
        QFile::copy(out + "organs.ini", dir + "organs.ini");
        QFile::copy(out + "diagram.ini", dir + "diagram.ini");
        QVERIFY(writeSummaryIni(dir, out + "summary.ini", true, m_calib));
        // With the flag set to true the summary has these thirteen keys, the last of which depends
        // on diagram.ini.
        QCOMPARE(sectionKeys(out + "summary.ini", "common"),
                 QList<QByteArray>({"Stress", "Energy", "LeftBalanceEnergyDomination",
                                    "LeftBalanceEnergyDominationW", "RightBalanceEnergyDomination",
                                    "RightBalanceEnergyDominationW", "LeftDisbalanceOrgansCount",
                                    "LeftDisbalanceOrgansCountW", "RightDisbalanceOrgansCount",
                                    "RightDisbalanceOrgansCountW", "Resilience", "ResilienceW",
                                    "EnergyReserve"}));
        IniFile summary(out + "summary.ini", true);
        summary.load();
        double energy = 0, stress = 0;
        // Both numbers are added up over the ten fingers. The file holds the sum for Energy but
        // the mean for Stress, hence the division by 10 below.
        for (const GlowResult *r : records.results) {
            energy += r->energy;
            stress += r->stress;
        }
        QVERIFY(energy > 0);
        QVERIFY(stress > 0);
        QVERIFY(std::fabs(summary.getDouble("common", "Energy", -1) - energy) < 1e-9);
        QVERIFY(std::fabs(summary.getDouble("common", "Stress", -1) - stress / 10) < 1e-9);
        // The range from -11 to 44 is mapped to 0 to 100 and clamped. The formula takes the sum of
        // the stress values and not the mean written to the file. A difference of 33 gives (33 +
        // 11) / 55 = 80.
        const double resilience
                = qBound(0.0, (energy - stress - balance.resilienceK + 11.0) / 55.0 * 100.0, 100.0);
        QVERIFY(std::fabs(summary.getDouble("common", "Resilience", -1) - resilience) < 1e-6);
        QCOMPARE(summary.getDouble("common", "EnergyReserve", -1), hs);
        QCOMPARE(summary.getInt("common", "LeftDisbalanceOrgansCount", -1),
                 balance.leftDisbalanceCount);
    }

    // One missing finger file must stop the export before its first output. The empty folder
    // listing proves that no step ran ahead of the check, and the summary refuses the same folder.
    void missingFingerFileWritesNothing()
    {
        const QString dir = copyOfScan("missing");
        QVERIFY(QFile::remove(dir + "L5.ini"));
        const QString out = path("missing-out") + '/';
        QDir().mkpath(out);
        QVERIFY(!exportResultFiles(dir, m_calib, out + "chakras.ini", out + "diagram.ini",
                                   path("map_%s.bin"), out + "field_%s", out + "organs.ini",
                                   out + "lifestyle.ini", out + "enneagram.ini"));
        QVERIFY(QDir(out).entryList(QDir::Files).isEmpty());
        QVERIFY(!writeSummaryIni(dir, out + "summary.ini", true, m_calib));
        QVERIFY(!QFile::exists(out + "summary.ini"));
    }

    // The finger file of R3 is present and only its picture is gone. This stops a run that renders
    // the views, including its chakra and organ files.
    void missingPictureWritesNothing()
    {
        const QString dir = copyOfScan("nopicture");
        QVERIFY(QFile::remove(dir + "R3.png"));
        const QString out = path("nopicture-out") + '/';
        QDir().mkpath(out);
        QVERIFY(!exportResultFiles(dir, m_calib, out + "chakras.ini", QString(), path("map_%s.bin"),
                                   out + "field_%s", out + "organs.ini", QString(), QString()));
        QVERIFY(QDir(out).entryList(QDir::Files).isEmpty());
        // Without pictures the finger pictures are not read.
        QVERIFY(exportResultFiles(dir, m_calib, QString(), QString(), QString(), QString(),
                                  out + "organs.ini", QString(), QString()));
        QCOMPARE(QDir(out).entryList(QDir::Files), QStringList({"organs.ini"}));
    }

    // Requests the lifestyle file without an organ file. The export must still succeed and write
    // just the three files asked for.
    void lifestyleWithoutOrganStep()
    {
        // Lifestyle and enneagram without the organ step: empty organ lists.
        const QString out = path("partial-out") + '/';
        QDir().mkpath(out);
        QVERIFY(exportResultFiles(m_scan, m_calib, out + "chakras.ini", QString(), QString(),
                                  QString(), QString(), out + "lifestyle.ini",
                                  out + "enneagram.ini"));
        QCOMPARE(QDir(out).entryList(QDir::Files),
                 QStringList({"chakras.ini", "enneagram.ini", "lifestyle.ini"}));
        IniFile lifestyle(out + "lifestyle.ini", true);
        lifestyle.load();
        // These values come from the organ lists and are written as 0 when the lists are empty.
        // The default of -1 tells a written 0 from a missing key.
        for (const char *key :
             {"physical", "nutrition", "sleeping", "hormonal", "physicalW", "hormonalW"})
            QCOMPARE(lifestyle.getDouble("common", key, -1), 0.0);
        // This value does not rest on the organ lists, so it stays positive.
        QVERIFY(lifestyle.getDouble("common", "environment", 0) > 0);
    }

    void mismatchedFingerFileFailsTheOrganStep()
    {
        // "R1.ini" holding a little finger has six organ sectors where the
        // thumb's places need eight: the organ values cannot be computed, no
        // organ section is written and the run says so.
        const QString dir = copyOfScan("mismatch");
        // The old file has to go first, because QFile::copy does not overwrite.
        QVERIFY(QFile::remove(dir + "R1.ini"));
        QVERIFY(QFile::copy(m_scan + "R5.ini", dir + "R1.ini"));
        const QString out = path("mismatch-out") + '/';
        QDir().mkpath(out);
        QVERIFY(!exportResultFiles(dir, m_calib, QString(), QString(), QString(), QString(),
                                   out + "organs.ini", out + "lifestyle.ini", QString()));
        // The list is empty both for a file without sections and for no file at all, so either
        // outcome passes.
        QVERIFY(sections(out + "organs.ini").isEmpty());
        // The lifestyle values then see empty organ lists.
        IniFile lifestyle(out + "lifestyle.ini", true);
        // The lifestyle file is there although the run returned false: a failed organ step does
        // not stop the steps after it, unlike a missing finger file.
        lifestyle.load();
        QCOMPARE(lifestyle.getDouble("common", "physical", -1), 0.0);
    }

    // Two fingers are scaled to ten by a factor of 5. For the BREVO device a result below 50 is
    // then raised by 7 and one above 69 lowered by 7: 4.99 gives 49.9 and then 56.9, while 6.95
    // gives 69.5 and then 62.5. 50 and 69 themselves stay unchanged.
    void twoFingerSummary_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<double>("energyEach");
        QTest::addColumn<double>("energy");

        QTest::newRow("scaled to ten fingers") << int(DeviceType::VELMORA) << 3.5 << 35.0;
        QTest::newRow("brevo below 50") << int(DeviceType::BREVO) << 4.99 << 56.9;
        QTest::newRow("brevo at 50") << int(DeviceType::BREVO) << 5.0 << 50.0;
        QTest::newRow("brevo at 69") << int(DeviceType::BREVO) << 6.9 << 69.0;
        QTest::newRow("brevo above 69") << int(DeviceType::BREVO) << 6.95 << 62.5;
    }

    // Runs once per row of the table above. The folder is reused, and its files are written afresh
    // for each row.
    void twoFingerSummary()
    {
        QFETCH(int, device);
        QFETCH(double, energyEach);
        QFETCH(double, energy);
        const QString dir = path("stress") + '/';
        QDir().mkpath(dir);
        // Fifteen decimals keep the energy precise enough for the limits at 50 and 69.
        // QByteArray::number always writes a decimal point, whatever the locale.
        writeText(dir + "L.ini", "[common]\nEnergy=" + QByteArray::number(energyEach, 'f', 15)
                                         + "\nFinger=8\nArea=10\n[stat]\nStress=1.2\n");
        writeText(dir + "R.ini", "[common]\nEnergy=" + QByteArray::number(energyEach, 'f', 15)
                                         + "\nFinger=3\nArea=10\n[stat]\nStress=2.4\n");
        // An organ file beside the stress test is not used.
        writeText(dir + "organs.ini", "[organs]\nresiliencek=5\n");
        const QString calib = path("stress-calib.ini");
        ExportFixture::writeCalibration(calib, DeviceType::Type(device));
        // With the flag set to false only L.ini and R.ini are summed up, and the section ends
        // after Stress and Energy.
        QVERIFY(writeSummaryIni(dir, path("stress-summary.ini"), false, calib));
        QCOMPARE(sectionKeys(path("stress-summary.ini"), "common"),
                 QList<QByteArray>({"Stress", "Energy"}));
        IniFile ini(path("stress-summary.ini"), true);
        ini.load();
        QVERIFY(std::fabs(ini.getDouble("common", "Energy", -1) - energy) < 1e-9);
        // The mean of 1.2 and 2.4 is 1.8, so the expected 1.5 shows that this device's stress is
        // adjusted as well.
        if (device == DeviceType::BREVO)
            QVERIFY(std::fabs(ini.getDouble("common", "Stress", -1) - 1.5) < 1e-9);
    }

    // The expected value is (0 - K + 11) / 55 * 100, limited to 0 and 100. K = 0 gives 20, K = -60
    // would give 129 and is cut to 100, and K = 30 would be negative and becomes 0.
    void resilience_data()
    {
        QTest::addColumn<double>("resilienceK");
        QTest::addColumn<double>("resilience");
        // Ten fingers of energy 1 and no area: Energy 10, Stress 1 (first
        // generation), so E' = 0.
        QTest::newRow("E' - K = -11") << 11.0 << 0.0;
        QTest::newRow("E' - K = 0") << 0.0 << 20.0;
        QTest::newRow("E' - K = 44") << -44.0 << 100.0;
        QTest::newRow("above 44") << -60.0 << 100.0;
        QTest::newRow("below -11") << 30.0 << 0.0;
    }

    // Feeds the summary ten equal finger files and a small organ file, so that only resiliencek
    // varies between the rows.
    void resilience()
    {
        QFETCH(double, resilienceK);
        QFETCH(double, resilience);
        const QString dir = path("resilience") + '/';
        QDir().mkpath(dir);
        for (int f = 0; f < 10; ++f)
            writeText(dir + fingerFileName(f) + ".ini",
                      "[common]\nEnergy=1.0\nFinger=" + QByteArray::number(f) + "\n");
        // The organsW section has a fixed 11, which puts ResilienceW at 0 in every row. It has no
        // count key, so the W count must fall back to 0.
        writeText(dir + "organs.ini", "[organs]\nresiliencek=" + QByteArray::number(resilienceK)
                                              + "\nleftdisbalanceorganscount=4\n[organsW]\n"
                                                "resiliencek=11\n");
        // Makes sure that there is no diagram file, since EnergyReserve is written only when one
        // is found. The result is ignored because the file is normally absent.
        QFile::remove(dir + "diagram.ini");
        // No calibration file: the first generation's defaults.
        QVERIFY(writeSummaryIni(dir, path("resilience.ini"), true, path("no-calibration.ini")));
        IniFile ini(path("resilience.ini"), true);
        ini.load();
        QCOMPARE(ini.getDouble("common", "Energy", -1), 10.0);
        QCOMPARE(ini.getDouble("common", "Stress", -1), 1.0);
        QCOMPARE(ini.getDouble("common", "Resilience", -1), resilience);
        QCOMPARE(ini.getDouble("common", "ResilienceW", -1), 0.0);
        QCOMPARE(ini.getInt("common", "LeftDisbalanceOrgansCount", -1), 4);
        QCOMPARE(ini.getInt("common", "LeftDisbalanceOrgansCountW", -1), 0);
        QVERIFY(!sectionKeys(path("resilience.ini"), "common").contains("EnergyReserve"));
    }
};

// Q_OBJECT is used in a .cpp file here, so the generated .moc file is included after the class.
VELMORA_TEST_MAIN(TestResultExport)
#include "tst_resultexport.moc"
