/*
 * Holds the fixed tables of organs, organ groups and teeth and builds from them the lists for one
 * sex. The tables are written once, in male numbering; the female lists come from leaving out the
 * prostate row and the L4 vertebra row and shifting the indices behind them. Organ indices in
 * groups are therefore mapped by the prostate row and vertebra indices in the tooth diagram by the
 * L4 row. The values in the lists stay at their defaults here and are computed by others
 * afterwards. The order of rows is part of the data, because other rows and other code refer to
 * them by number.
 */
#include "glow/export/organtables.h"

#include <initializer_list>

namespace {

// Table form of one organ. The lists in these row types refer to arrays that live as long as the
// namespace-scope tables, so a row must not be built from a temporary list and kept.
struct OrganRow
{
    const char *name;
    bool shown;
    std::initializer_list<FingerSectorPlace> places;
};

// Table form of one group. Its organs are male indices and have to go through renumbered before
// they are used with a female list.
struct GroupRow
{
    const char *name;
    std::initializer_list<int> organs;
};

// One tooth serves two results: name and organs become a group in buildOrganTables, the other
// fields become a row in buildToothDiagram.
struct ToothRow
{
    const char *name;
    std::initializer_list<int> organs;
    // The number shown for the tooth, such as 11 or 48; it is not a row index.
    int tooth;
    // Used as they are for both sexes, as the meridian table loses no row in the female lists.
    std::initializer_list<int> meridians;
    // Male row indices of the vertebra table, counted from 0; they are mapped separately from the
    // organ indices.
    std::initializer_list<int> vertebras;
};

// Organ table of a male subject; places are finger/sector.
const OrganRow MaleOrgans[] = {
        {"Cardiovascular system", true, {{7, 0}, {2, 5}}},
        {"Heart", true, {{9, 0}, {9, 4}, {4, 4}}},
        {"Colon - descending", true, {{6, 0}}},
        {"Colon - sigmoid", true, {{6, 1}}},
        {"Rectum", true, {{6, 2}}},
        {"Blind gut", true, {{1, 5}}},
        {"Colon - ascending", true, {{1, 7}}},
        {"Colon - transverse", true, {{6, 8}, {1, 8}}},
        {"Duodenum", true, {{4, 0}}},
        {"Ileum", true, {{4, 1}}},
        {"Jejunum", true, {{9, 3}}},
        {"Pancreas", true, {{8, 5}, {3, 2}}},
        {"Liver", true, {{7, 2}, {2, 3}}},
        {"Gallbladder", true, {{2, 2}}},
        {"Pituitary gland", true, {{8, 7}, {3, 0}}},
        {"Thyroid gland", true, {{8, 6}, {3, 1}, {0, 3}, {5, 3}}},
        {"Adrenals", true, {{8, 4}, {3, 3}}},
        {"Spine - cervical zone", true, {{6, 7}, {1, 0}}},
        {"Spine - thorax zone", true, {{6, 6}, {1, 1}}},
        {"Spine - lumbar zone", true, {{6, 5}, {1, 2}}},
        {"Sacrum", true, {{6, 4}, {1, 3}}},
        {"Coccyx, Pelvis minor zone", true, {{6, 3}, {1, 4}}},
        {"Urogenital system", true, {{8, 3}, {3, 4}}},
        {"Kidneys", true, {{7, 1}, {2, 4}, {9, 1}, {4, 3}}},
        {"Ears, nose, maxillary sinus", true, {{5, 1}, {5, 5}, {0, 1}, {0, 5}}},
        {"Throat, larynx, trachea", true, {{5, 3}, {0, 3}}},
        {"Appendix", true, {{1, 6}}},
        {"Cerebral zone (vessels)", true, {{7, 6}, {2, 6}}},
        {"Respiratory system", true, {{9, 2}, {4, 2}}},
        {"Coronary vessels", true, {{9, 5}, {4, 5}}},
        {"Thorax zone", true, {{7, 5}, {2, 0}}},
        {"Epiphysis", true, {{8, 8}, {3, 8}}},
        {"Hypothalamus", true, {{8, 0}, {3, 7}}},
        {"Nervous system", true, {{8, 1}, {3, 6}}},
        {"Immune system", true, {{7, 4}, {2, 1}}},
        {"Spleen", true, {{8, 2}, {3, 5}}},
        {"Right eye", true, {{5, 0}, {0, 0}}},
        {"Left eye", true, {{5, 6}, {0, 6}}},
        {"Jaw, Teeth", true, {{5, 2}, {0, 2}, {5, 4}, {0, 4}}},
        {"Cerebral zone (cortex)", true, {{5, 7}, {0, 7}}},
        {"Abdominal zone", true, {{7, 3}}},
        {"Eyes", true, {{5, 6}, {0, 6}, {5, 0}, {0, 0}}},
        {"Prostate", true, {{6, 2}, {6, 3}, {6, 4}, {1, 3}, {1, 4}}},
        {"Urogenital system (left)", false, {{8, 3}}},
        {"Urogenital system (right)", false, {{3, 4}}},
        {"Left kidney", false, {{7, 1}, {9, 1}}},
        {"Right kidney", false, {{2, 4}, {4, 3}}},
        {"Respiratory system (left)", false, {{9, 2}}},
        {"Respiratory system (right)", false, {{4, 2}}},
        {"Thorax zone (left)", false, {{7, 5}}},
        {"Thorax zone (right)", false, {{2, 0}}},
};

// Female name of organ row 28.
constexpr int MammaryRow = 28;
// Replaces only the name. The row keeps its finger places, and its index too, since it stands
// before the prostate row.
const char *const MammaryName = "Mammary glands, Respiratory system";

// Groups may overlap: organ 27 counts in both "Head" and "Cardiovascular system". For a female
// subject "Urogenital system" shrinks from {22, 23, 42} to {22, 23}.
const GroupRow Systems[] = {
        {"Head", {41, 24, 38, 39, 27, 32, 31, 14}},
        {"Cardiovascular system", {0, 1, 27, 29}},
        {"Respiratory system", {25, 28, 30}},
        {"Endocrine system", {32, 31, 14, 15, 11, 16, 35}},
        {"Musculoskeletal system", {17, 18, 19, 20, 21}},
        {"Digestive system", {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 11, 13, 26, 40}},
        {"Urogenital system", {22, 23, 42}},
        {"Nervous system", {33}},
        {"Immune system", {34}},
};

// No row names the prostate or an organ behind it, so these member lists come out the same for
// both sexes.
const GroupRow Meridians[] = {
        {"Yin of Heart", {1}},
        {"Yin of Lungs", {25, 28, 30}},
        {"Yin of Liver", {12}},
        {"Yin of Spleen", {11, 35}},
        {"Yin of Kidneys", {23}},
        {"Yin of Pericardium", {0}},
        {"Yang of Small intestine", {8, 9, 10}},
        {"Yang of Large intestine", {6, 7, 2, 3, 4, 5}},
        {"Yang of Gallbladder", {13}},
        {"Yang of Stomach", {40}},
        {"Yang of Triple warmer", {32, 31, 14, 15, 11, 16, 35}},
        {"Yang of Bladder", {22}},
};

// "L4" has organ 42, the prostate, as its only member and would be an empty group in the female
// list, so the whole row is left out there. "L5" then moves from index 23 to 22, "Sacrum" from 24
// to 23 and "Coccyx" from 25 to 24.
const GroupRow MaleVertebras[] = {
        {"C1", {41, 24, 38, 39, 27, 32, 31, 14}},
        {"C2", {41}},
        {"C3", {38}},
        {"C4", {24}},
        {"C5", {25}},
        {"C6", {30}},
        {"C7", {15}},
        {"T1", {0}},
        {"T2", {1}},
        {"T3", {25, 28, 30}},
        {"T4", {13}},
        {"T5", {12}},
        {"T6", {40}},
        {"T7", {11}},
        {"T8", {35}},
        {"T9", {16}},
        {"T10", {23}},
        {"T11", {23}},
        {"T12", {7}},
        {"L1", {2}},
        {"L2", {5}},
        {"L3", {22}},
        {"L4", {42}},
        {"L5", {0, 1, 27, 29}},
        {"Sacrum", {20}},
        {"Coccyx", {21}},
};

// "Vata" lists organ 3 twice; both count.
const GroupRow Doshas[] = {
        {"Vata", {38, 39, 17, 18, 19, 20, 21, 42, 2, 3, 5, 6, 7, 26, 33, 44, 4, 3}},
        {"Pitta", {41, 0, 1, 27, 29, 8, 9, 10, 12, 13, 40}},
        {"Kapha", {24, 25, 28, 30, 11, 23, 34, 32, 31, 14, 43, 15, 16, 35}},
};

// Teeth with their diagram row (male numbering). The names are stored as the
// result documents carry them, "Righ" and "Biscupid" included; row 29 lists
// organ 14 twice.
const ToothRow MaleTeeth[] = {
        {"First Incisor (Right Upper Central)",
         {22, 23, 24, 31, 42, 46},
         11,
         {4, 11},
         {20, 21, 24, 25}},
        {"Second Incisor (Right Upper Lateral)", {22, 23, 24, 31, 42, 46}, 12, {11}, {20, 21, 24}},
        {"Canine (Right Upper Cuspid)", {0, 12, 13, 14, 29, 41}, 13, {2, 8}, {15, 16}},
        {"First Premolar (Right Upper 1st Bicuspid)",
         {2, 3, 4, 5, 6, 7, 11, 12, 14, 15, 24, 26, 40, 41, 48, 50},
         14,
         {7},
         {4, 5, 6, 7, 9, 10, 23, 22}},
        {"Second Premolar (Right Upper 2nd Bicuspid)",
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 15, 24, 26, 34, 48, 50},
         15,
         {7},
         {4, 5, 6, 7, 9, 10, 23, 22}},
        {"First Molar (Right Upper)", {11, 12, 14, 15, 24, 40, 46}, 16, {9}, {17, 18, 19}},
        {"Second Molar (Right Upper)", {11, 15, 16, 22, 24, 31, 40}, 17, {9}, {17, 18, 19}},
        {"Third Molar (Wisdom Tooth)", {0, 14, 24, 40}, 18, {6}, {6, 7, 11, 12, 24}},
        {"First Incisor (Left Upper Central)", {22, 23, 24, 31, 45}, 21, {4, 11}, {20, 21, 24, 25}},
        {"First Incisor (Left Upper Lateral)", {22, 23, 24, 31, 45}, 22, {11}, {20, 21, 24, 25}},
        {"Canine (Cuspid)", {0, 12, 13, 14, 29, 41}, 23, {2, 8}, {15, 16}},
        {"First Premolar (Left Upper 1st Bicuspid)",
         {2, 3, 4, 5, 6, 7, 11, 12, 14, 15, 24, 26, 40, 41, 47, 49},
         24,
         {7},
         {4, 5, 6, 7, 9, 10, 23, 22}},
        {"Second Premolar (Left Upper 2nd Bicuspid)",
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 15, 24, 26, 34, 47, 49},
         25,
         {7},
         {4, 5, 6, 7, 9, 10, 23, 22}},
        {"First Molar (Left Upper)", {12, 14, 15, 23, 24, 35, 40}, 26, {9}, {17, 18, 19}},
        {"Second Molar (Left Upper)", {15, 16, 22, 24, 31, 35, 40}, 27, {9}, {17, 18, 19}},
        {"Third Molar (Wisdom Tooth)", {0, 8, 9, 10, 14, 24}, 28, {6}, {6, 7, 11, 12, 24}},
        {"Incisor (Left Lower Central)", {16, 22, 23, 24, 42, 45}, 31, {11}, {0, 2, 24, 25}},
        {"Incisor (Left Lower Lateral)", {16, 22, 23, 24, 42, 45}, 32, {11}, {20, 21, 24, 25}},
        {"Canine (Left Lower Cuspid)", {11, 12, 13, 22, 28, 30, 41}, 33, {2, 8}, {15, 16}},
        {"First Premolar (Left Lower Biscupid)", {11, 12, 22, 24, 40, 35}, 34, {9}, {17, 18, 19}},
        {"Second Premolar (Left Lower Biscupid)", {15, 24, 35, 40}, 35, {9}, {17, 18, 19}},
        {"First Molar (Left Lower)",
         {2, 3, 4, 7, 14, 24, 47, 49},
         36,
         {7},
         {4, 5, 6, 9, 10, 23, 22}},
        {"Second Molar (Left Lower)",
         {2, 3, 4, 7, 24, 31, 47, 49},
         37,
         {7},
         {4, 5, 6, 9, 10, 23, 22}},
        {"Third Molar (Wisdom Tooth)", {0, 8, 9, 10, 12, 24, 29}, 38, {6}, {2, 7, 11, 12, 24}},
        {"Incisor (Righ Lower Central)", {16, 22, 23, 24, 42, 46}, 41, {11}, {20, 21, 24, 25}},
        {"Second Incisor (Righ Lower Lateral)",
         {16, 22, 23, 24, 42, 46},
         42,
         {11},
         {20, 21, 24, 25}},
        {"Canine (Right Lower Cuspid)", {11, 12, 13, 22, 28, 30, 41}, 43, {2, 8}, {15, 16}},
        {"First Premolar (Right Lower Biscupid)", {11, 12, 22, 24, 40}, 44, {9}, {17, 18, 19}},
        {"Second Premolar (Right Lower Biscupid)", {1, 15, 24, 40}, 45, {9}, {17, 18, 19}},
        {"First Molar (Right Lower)", {5, 6, 7, 14, 14, 26}, 46, {7}, {4, 5, 6, 9, 10, 23, 22}},
        {"Second Molar (Right Lower)",
         {5, 6, 7, 24, 26, 28, 30, 31},
         47,
         {7},
         {4, 5, 6, 9, 10, 23, 22}},
        {"Third Molar (Wisdom Tooth)", {0, 5, 8, 9, 10, 24, 29, 41}, 48, {6}, {6, 7, 11, 12, 24}},
};

// The loops below run to these constants, so a table shorter than its constant would be read past
// its end. The checks stop the build when a row is added or removed, but not when two rows are
// swapped; the indices in the group tables and in the lifestyle scores would then point to other
// organs.
static_assert(sizeof MaleOrgans / sizeof MaleOrgans[0] == OrganTables::MaleOrganCount,
              "organ table size");
static_assert(sizeof Systems / sizeof Systems[0] == OrganTables::SystemCount, "systems size");
static_assert(sizeof Meridians / sizeof Meridians[0] == OrganTables::MeridianCount,
              "meridians size");
static_assert(sizeof MaleVertebras / sizeof MaleVertebras[0] == OrganTables::MaleVertebraCount,
              "vertebras size");
static_assert(sizeof Doshas / sizeof Doshas[0] == OrganTables::DoshaCount, "doshas size");
static_assert(sizeof MaleTeeth / sizeof MaleTeeth[0] == OrganTables::ToothCount, "teeth size");

// The renumbering of the female tables: a male index at or after the dropped
// row moves up by one; the dropped row itself has no female index (-1).
int renumber(int maleIndex, int droppedRow)
{
    // With 42 as the dropped row, 41 stays 41, 42 gives -1 and 43 becomes 42.
    if (maleIndex == droppedRow)
        return -1;
    return maleIndex > droppedRow ? maleIndex - 1 : maleIndex;
}

// Keeps the order and any repeats of the list, because a repeated organ counts twice in its group.
// For a female subject the first tooth's {22, 23, 24, 31, 42, 46} becomes {22, 23, 24, 31, 45}.
std::vector<int> renumbered(std::initializer_list<int> male, bool female, int droppedRow)
{
    std::vector<int> list;
    list.reserve(male.size());
    for (int index : male) {
        const int mapped = female ? renumber(index, droppedRow) : index;
        // Drops the -1 of the removed row; kept, it would later be used as an index into the organ
        // list.
        if (mapped >= 0)
            list.push_back(mapped);
    }
    return list;
}

// Sets only the name and the members; value, sides and disbalance remain 0 until the group is
// computed.
OrganGroup makeGroup(const char *name, std::initializer_list<int> organs, bool female)
{
    OrganGroup group;
    group.setName(name);
    group.organs = renumbered(organs, female, OrganTables::ProstateRow);
    return group;
}

// Clears first, so a list used before does not keep its old rows. count must not exceed the length
// of the rows array, which is passed as a bare pointer.
void fillGroups(OrganGroupList &list, const GroupRow *rows, int count, bool female)
{
    list.clear();
    for (int i = 0; i < count; ++i)
        list.push_back(makeGroup(rows[i].name, rows[i].organs, female));
}

} // namespace

// Refills all six lists whatever they held before. They must be built for the same sex, as the
// group members are indices into this very organ list.
void buildOrganTables(OrganProjectionList &organs, OrganGroupList &systems,
                      OrganGroupList &meridians, OrganGroupList &doshas, OrganGroupList &vertebras,
                      OrganGroupList &teeth, bool female)
{
    organs.clear();
    for (int i = 0; i < OrganTables::MaleOrganCount; ++i) {
        // Leaving the row out moves each later organ up by one, which is exactly the shift that
        // renumber applies to the group members; the two must always drop the same row.
        if (female && i == OrganTables::ProstateRow)
            continue;
        OrganProjection organ;
        organ.setName(female && i == MammaryRow ? MammaryName : MaleOrgans[i].name);
        organ.showInOrgans = MaleOrgans[i].shown;
        // Copies the places into the row's own vector, so callers may change the lists without
        // touching the tables.
        organ.fingerSectors.assign(MaleOrgans[i].places.begin(), MaleOrgans[i].places.end());
        organs.push_back(organ);
    }

    fillGroups(systems, Systems, OrganTables::SystemCount, female);
    fillGroups(meridians, Meridians, OrganTables::MeridianCount, female);
    fillGroups(doshas, Doshas, OrganTables::DoshaCount, female);

    vertebras.clear();
    for (int i = 0; i < OrganTables::MaleVertebraCount; ++i) {
        // Skipped here rather than emptied, so vertebra indices behind it shift as well.
        // buildToothDiagram allows for that by renumbering with this same row.
        if (female && i == OrganTables::L4VertebraRow)
            continue;
        vertebras.push_back(makeGroup(MaleVertebras[i].name, MaleVertebras[i].organs, female));
    }

    teeth.clear();
    // No tooth is left out for either sex; only the members change. Row i therefore matches row i
    // of buildToothDiagram.
    for (const ToothRow &row : MaleTeeth)
        teeth.push_back(makeGroup(row.name, row.organs, female));
}

// Depends on the tables alone, not on a scan, so it can be called before or after
// buildOrganTables.
std::vector<ToothDiagramRow> buildToothDiagram(bool female)
{
    std::vector<ToothDiagramRow> rows;
    rows.reserve(OrganTables::ToothCount);
    for (const ToothRow &tooth : MaleTeeth) {
        ToothDiagramRow row;
        row.toothNumber = tooth.tooth;
        row.meridians.assign(tooth.meridians.begin(), tooth.meridians.end());
        // Uses the L4 row as the dropped one, not the prostate row, since these are vertebra
        // indices. With L4 at 22, {4, 5, 6, 7, 9, 10, 23, 22} becomes {4, 5, 6, 7, 9, 10, 22} for
        // a female subject: 23 moves up to 22 and the old 22 disappears.
        row.vertebras = renumbered(tooth.vertebras, female, OrganTables::L4VertebraRow);
        rows.push_back(row);
    }
    return rows;
}
