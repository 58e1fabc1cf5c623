/*
 * Builds the tagged text of a full-scan document in memory and stores it for a test to open, and
 * sets the rights that the account holds. An Options value decides which sections appear and
 * supplies some of their numbers; documentText asks a builder for each larger section, joins the
 * results in one energy element and has VdfTestFiles wrap them as an experiment, which write puts
 * on disk. The builders keep no state and give the same text for the same input. The rights go
 * another way, into the shared UserData instance, so they are independent of any document.
 */
#pragma once

// Full-scan documents for the viewer and full-scan window tests: every
// section a full scan on the emulator against the cloud stand-in produces
// (energy field, analysis, chakras, diagram, ten fingers, organs, lifestyle,
// enneagram), each of which can be left out; and the account's view rights.

#include "cloud/userdata.h"
#include "document/datafile.h"
#include "tests/document/vdftestfiles.h"

#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

namespace FullScanFixture {

// Every right of the full-scan window.
inline QStringList allRights()
{
    // These strings become keys of the "view" function in grantRights, so they have to match the
    // keys that the application looks up, spelling included.
    return {QStringLiteral("fingers"),
            QStringLiteral("efield"),
            QStringLiteral("efield_sectors"),
            QStringLiteral("chakras"),
            QStringLiteral("chakras_description"),
            QStringLiteral("yin_yang"),
            QStringLiteral("doshas"),
            QStringLiteral("lifestyle"),
            QStringLiteral("enneagram"),
            QStringLiteral("teeth"),
            QStringLiteral("vertebras"),
            QStringLiteral("diagram"),
            QStringLiteral("organs_balance"),
            QStringLiteral("organs_energy"),
            QStringLiteral("analysis"),
            QStringLiteral("analysis_balance"),
            QStringLiteral("biorthytms"),
            QStringLiteral("products"),
            QStringLiteral("products2"),
            QStringLiteral("export_to_csv"),
            QStringLiteral("report")};
}

// The account holds exactly these view rights (without viewFunction not even
// the "view" function), with the texts of the analysis and vertebrae views
// and the site's address.
inline void grantRights(const QStringList &rights, bool viewFunction = true)
{
    QJsonObject functions;
    // Without the view function the rights list is ignored and the three texts are missing too,
    // while "urls" is still loaded.
    if (viewFunction) {
        QJsonObject view{
                {QStringLiteral("analysis_name"), QStringLiteral("Analysis")},
                {QStringLiteral("analysis_header"), QStringLiteral("Energy Scan Analysis")},
                {QStringLiteral("vertebras_name"), QStringLiteral("Vertebrae")}};
        // A right that is not in the list gets no key at all, rather than a key with the value
        // false.
        for (const QString &right : rights)
            view.insert(right, true);
        functions.insert(QStringLiteral("view"), view);
    }
    functions.insert(
            QStringLiteral("urls"),
            QJsonObject{{QStringLiteral("site"), QStringLiteral("https://velmora.example/")},
                        {QStringLiteral("site_name"), QStringLiteral("velmora.example")}});
    // The instance is shared by the whole process, so the effect outlasts the calling test; a test
    // that depends on certain rights should grant them itself.
    UserData::instance()->loadFunctions(QJsonObject{{QStringLiteral("functions"), functions}});
}

// The defaults give a complete document, so a test names only what it changes. A value has an
// effect only while its section is on: hs needs diagram, the chakra values need chakras, and the
// system, balance and sacrum values need organs.
struct Options
{
    QByteArray name = "Anna Berg";
    QByteArray birthday = "1980-02-03";
    int sex = 0;
    bool userInfo = true;
    bool energyField = true;
    bool analysis = true;
    bool chakras = true;
    bool diagram = true;
    bool fingers = true;
    bool organs = true;
    bool lifestyle = true;
    bool enneagram = true;
    // Written with QByteArray::number, as the other doubles here are, which keeps six significant
    // digits.
    double hs = 44.5;
    double chakraAlign = 87.9;
    double chakraValue = 4.46;
    // Systems of the organ tree (at most 3).
    int systems = 3;
    // Goes to every system of the tree alike; the first meridian has its own fixed 12.5, which
    // does not follow a change here.
    double organBalance = 12.5;
    // The sides of the second vertebra (the first has 5 on both).
    double sacrumLeft = 6;
    double sacrumRight = 6;
    // Non-empty: an offline document with this image string instead of
    // result sections.
    QByteArray offlineData;
};

// Both arguments are inserted as they are, without escaping, so the name must be a valid element
// name and the items finished markup.
inline QByteArray fullScanGroup(const QByteArray &name, const QByteArray &items)
{
    return "<" + name + ">" + items + "</" + name + ">";
}

// One entry of a numbered list: index 1 gives Name1, Left_value1 and Right_value1. Keys in extra
// are not numbered here, so the caller must end them with the same index or they belong to another
// entry.
inline QByteArray fullScanEntry(int index, const QByteArray &name, double left, double right,
                                const QByteArray &extra = QByteArray())
{
    using VdfTestFiles::item;
    const QByteArray i = QByteArray::number(index);
    return item("Name" + i, name) + item("Left_value" + i, QByteArray::number(left))
           + item("Right_value" + i, QByteArray::number(right)) + extra;
}

inline QByteArray fullScanFingers()
{
    using VdfTestFiles::item;
    QByteArray nodes;
    for (int f = 0; f < 10; ++f) {
        // Fingers 0 to 4 become R1 to R5 and 5 to 9 become L1 to L5; finger 6, for example, is L2.
        const QByteArray key
                = f < 5 ? "R" + QByteArray::number(f + 1) : "L" + QByteArray::number(f - 4);
        QByteArray sectors = item("count", 4);
        // Each sector starts at the angle where the one before ends: 0, 1.5, 3 and 4.5, with the
        // last ending at 6.
        for (int s = 0; s < 4; ++s) {
            const QByteArray n = QByteArray::number(s);
            // Area, intensity and energy differ for every pair of finger and sector, so a mixed-up
            // index shows in a test. Finger 3, sector 2 gets area 33, intensity 302 and energy
            // 3.7.
            sectors += item("StartAngle" + n, QByteArray::number(s * 1.5))
                       + item("EndAngle" + n, QByteArray::number(s * 1.5 + 1.5))
                       + item("Area" + n, 10 * f + s + 1) + item("Name" + n, "Sector " + n)
                       + item("Intencity" + n, 100 * f + s)
                       + item("Energy" + n, QByteArray::number(2 + f * 0.5 + s * 0.1))
                       + item("EnergyI" + n, QByteArray::number(2 + f * 0.5 + s * 0.1));
        }
        // The ellipse is centred in the 40 by 30 picture, so a change of the picture size needs a
        // new centre. The last picture argument grows by 20 per finger, from 0 to 180, to tell the
        // pictures apart.
        nodes += "<" + key + "><common>" + item("Finger", f) + item("Area", 900 + f)
                 + item("Intensity", 500000) + "</common><ellipse>" + item("CX", 20)
                 + item("CY", 15) + item("AxisA", 8) + item("AxisB", 6) + item("Theta", 0)
                 + "</ellipse><sectors>" + sectors + "</sectors>"
                 + item("picture", VdfTestFiles::greyPictureText(40, 30, f * 20)) + "</" + key
                 + ">";
    }
    return "<fingers>" + nodes + "</fingers>";
}

inline QByteArray fullScanDiagram(double hs)
{
    using VdfTestFiles::item;
    // ValueI is the value raised by 5, so -2.5 gives 2.5. Six values take each name once, fingers
    // 0 to 5, and sectors 0, 1, 2, 3, 0, 1; more than six would repeat names.
    const auto side = [](const QByteArray &tag, const QVector<double> &values) {
        static const char *const names[]
                = {"Heart", "Lungs", "Liver", "Kidney", "Stomach", "Spleen"};
        QByteArray text = "<" + tag + ">" + item("count", values.size());
        for (int i = 0; i < values.size(); ++i) {
            const QByteArray n = QByteArray::number(i);
            text += item("Name" + n, names[i % 6])
                    + item("Value" + n, QByteArray::number(values.at(i)))
                    + item("ValueI" + n, QByteArray::number(5.0 + values.at(i)))
                    + item("Finger" + n, i % 10) + item("Sector" + n, i % 4);
        }
        return text + "</" + tag + ">";
    };
    // The two sides differ at every position, so swapped sides would be noticed.
    return "<diagram><common>" + item("hs", QByteArray::number(hs)) + "</common>"
           + side("left", {0.5, -1.0, 2.0, 1.0, -0.5, 0.0})
           + side("right", {1.5, 0.2, -2.5, 0.8, 0.0, -1.0}) + "</diagram>";
}

// FingersSectors holds pairs of finger and sector: "0|1|1|2" is finger 0 with sector 1, then
// finger 1 with sector 2. Fingers count as in fullScanFingers, the right hand first.
inline QByteArray fullScanOrgans(const Options &options)
{
    using VdfTestFiles::item;
    // Heart on right fingers 0 and 1, Liver on left finger 6 only, Lungs on
    // both hands.
    const QByteArray organs
            = fullScanEntry(0, "Heart", 5, 5,
                            item("FingersSectors0", "0|1|1|2") + item("ShowInOrgans0", 1))
              + fullScanEntry(1, "Liver", 6, 4,
                              item("FingersSectors1", "6|0") + item("ShowInOrgans1", 1))
              + fullScanEntry(2, "Lungs", 4.5, 4.6,
                              item("FingersSectors2", "2|3|7|3") + item("ShowInOrgans2", 1));
    static const char *const systemNames[]
            = {"Cardiovascular system", "Digestive system", "Respiratory system"};
    // Positions in the organs group above: "0|2" is Heart and Lungs. Reordering the organs changes
    // what these lists mean.
    static const char *const systemOrgans[] = {"0|2", "1", "2"};
    QByteArray systems;
    // The cap keeps the index inside the two arrays; zero or less leaves the systems group present
    // but empty.
    for (int i = 0; i < qMin(options.systems, 3); ++i) {
        const QByteArray n = QByteArray::number(i);
        // The sides move apart with the index: 5 and 5, then 6 and 4, then 7 and 3.
        systems += fullScanEntry(
                i, systemNames[i], 5 + i, 5 - i,
                item("Organs" + n, systemOrgans[i])
                        + item("Disbalance" + n, QByteArray::number(options.organBalance)));
    }
    // The second meridian has no Disbalance item, and its right value is written as "-1e+06",
    // because six significant digits are too few for the plain form.
    const QByteArray meridians
            = fullScanEntry(0, "Yin of Lungs", 3.99, 3.99,
                            item("Disbalance0", "12.5") + item("Organs0", "2"))
              + fullScanEntry(1, "Large intestine", 4.0, -1000000.0, item("Organs1", "1"));
    return "<organs>" + fullScanGroup("organs", organs) + fullScanGroup("systems", systems)
           + fullScanGroup("meridians", meridians)
           + fullScanGroup("vertebras",
                           fullScanEntry(0, "Coccyx", 5, 5, item("Organs0", "0|1"))
                                   + fullScanEntry(1, "Sacrum", options.sacrumLeft,
                                                   options.sacrumRight, item("Organs1", "1|2")))
           + fullScanGroup("doshas",
                           fullScanEntry(0, "Vata", 6, 6, item("dev0", "0.5"))
                                   + fullScanEntry(1, "Pitta", 7, 7, item("dev1", "1.25"))
                                   + fullScanEntry(2, "Kapha", 8, 8, item("dev2", "-2.5")))
           + fullScanGroup("teeth", fullScanEntry(0, "Canine (Cuspid)", 5, 5,
                                                  item("index0", 13) + item("Organs0", "0")
                                                          + item("meridians0", "0|7")
                                                          + item("vertebra0", "1")))
           + "</organs>";
}

inline QByteArray documentText(const Options &options)
{
    using VdfTestFiles::item;
    // Switched off, the whole element is missing, not just empty; this holds for offline documents
    // too.
    const QByteArray userInfo
            = options.userInfo
                      ? "<userinfo>" + item("name", options.name) + item("sex", options.sex)
                                + item("birthday", options.birthday) + "</userinfo>"
                      : QByteArray();
    // Offline data wins over every section flag, and the creation time and comment passed at the
    // end are not passed here.
    if (!options.offlineData.isEmpty())
        return VdfTestFiles::experiment(
                userInfo + "<offlineinfo>" + item("chipid", "C1") + item("current_mode", 2)
                + item("offline_data_string", options.offlineData) + "</offlineinfo>");
    // The element is written even when all sections are off, so such a document still has an empty
    // energy element.
    QByteArray energy = "<energy>";
    if (options.energyField)
        energy += VdfTestFiles::energyField();
    if (options.analysis)
        energy += "<params><common>" + item("Stress", "3.5") + item("Energy", "44.4")
                  + item("LeftBalanceEnergyDomination", "1")
                  + item("RightBalanceEnergyDomination", "1") + item("Resilience", "60")
                  + item("EnergyReserve", "40") + "</common></params>";
    if (options.chakras) {
        // Every chakra has the same value and alignment: they are the means.
        QByteArray chakras;
        // Only chakra 2 gets the asymmetry -1, which leaves one of the seven that differs from the
        // rest.
        for (int i = 0; i < 7; ++i) {
            const QByteArray n = QByteArray::number(i);
            chakras += item("Value" + n, QByteArray::number(options.chakraValue))
                       + item("Align" + n, QByteArray::number(options.chakraAlign))
                       + item("Asymmetry" + n, i == 2 ? "-1" : "1");
        }
        energy += "<chakras><common>" + chakras + "</common></chakras>";
    }
    if (options.diagram)
        energy += fullScanDiagram(options.hs);
    if (options.fingers)
        energy += fullScanFingers();
    if (options.lifestyle)
        energy += "<lifestyle><common>" + item("physical", "72.5") + item("nutrition", "75")
                  + item("environment", "85") + item("psychology", "80") + item("sleeping", "80")
                  + item("hormonal", "79.9") + "</common></lifestyle>";
    if (options.enneagram)
        energy += "<enneagram><common>" + item("reformer", "10") + item("loyalist", "40")
                  + "</common></enneagram>";
    if (options.organs)
        energy += fullScanOrgans(options);
    energy += "</energy>";
    return VdfTestFiles::experiment(userInfo + energy, "<created value=\"2021-03-03T09:05:00Z\"/>"
                                                               + item("comments", "first visit"));
}

// Writes the document into the folder; its path.
inline QString write(const QTemporaryDir &dir, const QString &fileName, const Options &options)
{
    // The folder is normally deleted with its QTemporaryDir, so dir must live as long as the
    // returned path is used.
    return VdfTestFiles::write(dir, fileName, documentText(options));
}

} // namespace FullScanFixture
