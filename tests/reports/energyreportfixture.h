/*
 * Builds an experiment document as XML text from an Options value and turns it into a loaded
 * DataFile. documentText() works from the inside out: entry() makes the numbered items of one row,
 * group() wraps rows in a tag, and the finished energy block goes into the frame made by
 * VdfTestFiles. load() then writes that text and reads it back. The rights take a separate path:
 * grantViewRights() changes the UserData singleton, which the tests of one process share.
 */
#pragma once

// Full-scan experiment documents for the energy report tests, written as
// real files and loaded through DataFile, and the account rights of the
// report modules.

#include "cloud/userdata.h"
#include "document/datafile.h"
#include "tests/document/vdftestfiles.h"

#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include <array>
#include <memory>

namespace EnergyReportFixture {

// Every view right a module of the energy reports asks for.
inline QStringList allRights()
{
    // These strings become JSON keys in grantViewRights(), so each spelling has to stay exactly as
    // it is, unusual forms such as biorthytms included.
    return {QStringLiteral("lifestyle"),
            QStringLiteral("efield"),
            QStringLiteral("analysis"),
            QStringLiteral("diagram"),
            QStringLiteral("organs_balance"),
            QStringLiteral("chakras"),
            QStringLiteral("chakras_description"),
            QStringLiteral("doshas"),
            QStringLiteral("vertebras"),
            QStringLiteral("teeth"),
            QStringLiteral("enneagram"),
            QStringLiteral("biorthytms"),
            QStringLiteral("yin_yang"),
            QStringLiteral("organs_energy")};
}

// The account holds exactly these view rights, with the account's titles of
// the analysis and vertebrae modules and the site's address.
inline void grantViewRights(const QStringList &rights)
{
    QJsonObject view{{QStringLiteral("analysis_name"), QStringLiteral("Analysis of stress")},
                     {QStringLiteral("vertebras_name"), QStringLiteral("Spine")}};
    // A right that is not in the list gets no key at all rather than a false value. A name listed
    // twice just sets the same key again.
    for (const QString &right : rights)
        view.insert(right, true);
    const QJsonObject urls{{QStringLiteral("site"), QStringLiteral("https://velmora.example/")},
                           {QStringLiteral("site_name"), QStringLiteral("velmora.example")}};
    UserData::instance()->loadFunctions(QJsonObject{
            {QStringLiteral("functions"),
             QJsonObject{{QStringLiteral("view"), view}, {QStringLiteral("urls"), urls}}}});
}

// One meridian row for documentText(). The defaults in Options fill it by position, so the order
// of the fields matters. With pair false, value is written for the left side alone.
struct Meridian
{
    QByteArray name;
    double value;
    bool pair;
    double disbalance;
};

struct Options
{
    QByteArray name = "Anna";
    QByteArray birthday = "1980-02-03";
    // As written in the file (XML text).
    QByteArray organName = "Heart";
    QByteArray vertebraName = "Coccyx";
    double energy = 44.4;
    double hs = 44.5;
    // physical, nutrition, environment, psychology, sleeping, hormonal
    std::array<double, 6> lifestyle{{72.5, 75, 85, 80, 80, 79.9}};
    QVector<Meridian> meridians{{"Lungs", 3.99, true, 12.5},
                                {"Large intestine", 4.0, false, 0},
                                {"Stomach", 6.0, true, 0},
                                {"Spleen", 6.01, true, 30.4}};
};

// Neither argument is escaped here, so items must already be well-formed XML and name a valid tag.
inline QByteArray group(const QByteArray &name, const QByteArray &items)
{
    return "<" + name + ">" + items + "</" + name + ">";
}

// The index is appended to the item names: entry(1, "Liver", 6, 4) gives Name1, Left_value1 with 6
// and Right_value1 with 4. The text in extra is added unchanged, so its items must carry the index
// themselves. Values keep at most six significant digits, Qt's default for doubles.
inline QByteArray entry(int index, const QByteArray &name, double left, double right,
                        const QByteArray &extra = QByteArray())
{
    using VdfTestFiles::item;
    const QByteArray i = QByteArray::number(index);
    return item("Name" + i, name) + item("Left_value" + i, QByteArray::number(left))
           + item("Right_value" + i, QByteArray::number(right)) + extra;
}

inline QByteArray documentText(const Options &options)
{
    using VdfTestFiles::item;
    QByteArray chakras;
    for (int i = 0; i < 7; ++i) {
        const QByteArray n = QByteArray::number(i);
        // The rows run from value 2 and alignment 70 to value 8 and alignment 76, so no two
        // chakras are alike. Row 2 is the one with a negative asymmetry.
        chakras += item("Value" + n, QByteArray::number(2 + i))
                   + item("Align" + n, QByteArray::number(70 + i))
                   + item("Asymmetry" + n, i == 2 ? "-1" : "1");
    }
    // Same order as Options::lifestyle, because the loop pairs key and value by index: with the
    // defaults, physical gets 72.5 and hormonal 79.9.
    static const char *const lifestyleKeys[6]
            = {"physical", "nutrition", "environment", "psychology", "sleeping", "hormonal"};
    QByteArray lifestyle;
    for (int i = 0; i < 6; ++i)
        lifestyle += item(lifestyleKeys[i], QByteArray::number(options.lifestyle[size_t(i)]));
    QByteArray meridians;
    for (int i = 0; i < options.meridians.size(); ++i) {
        const Meridian &m = options.meridians.at(i);
        // A paired meridian has the same value on both sides, as Lungs with 3.99 and 3.99. An
        // unpaired one gets -1000000 on the right, which number() writes as -1e+06, as Large
        // intestine with 4 on the left.
        meridians += entry(
                i, m.name, m.value, m.pair ? m.value : -1000000.0,
                item("Disbalance" + QByteArray::number(i), QByteArray::number(m.disbalance)));
    }
    // Systems refer to organs by index, so 0|1 means organName and Liver. The balance widget test
    // cuts this text from the two adjacent organs tags up to the meridians tag; keep those two
    // tags without a gap and the groups organs, systems, meridians in this order.
    const QByteArray energy
            = "<energy>" + VdfTestFiles::energyField() + "<params><common>" + item("Stress", "3.5")
              + item("Energy", QByteArray::number(options.energy))
              + item("LeftBalanceEnergyDomination", "1") + item("RightBalanceEnergyDomination", "1")
              + item("Resilience", "60") + item("EnergyReserve", "40") + "</common></params>"
              + "<chakras><common>" + chakras + "</common></chakras>" + "<diagram><common>"
              + item("hs", QByteArray::number(options.hs)) + "</common></diagram>"
              + "<lifestyle><common>" + lifestyle + "</common></lifestyle>" + "<enneagram><common>"
              + item("reformer", "10") + item("loyalist", "40") + "</common></enneagram>"
              + "<organs>"
              + group("organs", entry(0, options.organName, 5, 5) + entry(1, "Liver", 6, 4))
              + group("systems", entry(0, "Cardiovascular system", 5, 5, item("Organs0", "0|1"))
                                         + entry(1, "Digestive system", 6, 4, item("Organs1", "1")))
              + group("meridians", meridians)
              + group("vertebras", entry(0, options.vertebraName, 5, 5) + entry(1, "Sacrum", 6, 6))
              + group("doshas", entry(0, "Vata", 6, 6, item("dev0", "0.5"))
                                        + entry(1, "Pitta", 7, 7, item("dev1", "1.25"))
                                        + entry(2, "Kapha", 8, 8, item("dev2", "-2.5")))
              + group("teeth", entry(0, "Canine (Cuspid)", 5, 5, item("index0", 13)))
              + "</organs></energy>";
    return VdfTestFiles::experiment("<userinfo>" + item("name", options.name) + item("sex", 0)
                                            + item("birthday", options.birthday) + "</userinfo>"
                                            + energy,
                                    "<created value=\"2021-03-03T09:05:00Z\"/>");
}

// Writes the document into the folder and loads it; null when that failed.
inline std::unique_ptr<DataFile> load(const QTemporaryDir &dir, const QString &fileName,
                                      const Options &options)
{
    const QString path = VdfTestFiles::write(dir, fileName, documentText(options));
    auto file = std::make_unique<DataFile>();
    // The path is tested first, so load() is not called when write() returned an empty one.
    if (path.isEmpty() || !file->load(path))
        return nullptr;
    return file;
}

} // namespace EnergyReportFixture
