/*
 * Fills six percentages from a document node and turns each into a status, norm texts and longer
 * advice. One index, 0 to 5, ties together the keys, the titles, the texts, the norms and the
 * cases in value(), so a change of order has to be made in all of them. load sends each number
 * through its setter, which signals only a real change, and marks the set as loaded last. The
 * texts are kept as untranslated source and looked up in the context "LifestyleParams", some once
 * in the constructor and others at each call.
 */
#include "interpretation/lifestyleparams.h"

#include "app/bidihelpers.h"
#include "app/texthelpers.h"
#include "document/datafile.h"
#include "document/vdfnode.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace {

// Key names inside the common node, in index order. load derives the second key by appending "W",
// so index 0 gives "physical" and "physicalW".
const char *const keys[LifestyleParams::SphereCount]
        = {"physical", "nutrition", "environment", "psychology", "sleeping", "hormonal"};

// QT_TRANSLATE_NOOP only marks a string for the translation tools and leaves it as it is; title()
// does the lookup when it is called.
const char *const sphereTitles[LifestyleParams::SphereCount] = {
        QT_TRANSLATE_NOOP("LifestyleParams", "Physical activity"),
        QT_TRANSLATE_NOOP("LifestyleParams", "Nutrition"),
        QT_TRANSLATE_NOOP("LifestyleParams", "Environment"),
        QT_TRANSLATE_NOOP("LifestyleParams", "Psychology"),
        QT_TRANSLATE_NOOP("LifestyleParams", "Regime of the day"),
        QT_TRANSLATE_NOOP("LifestyleParams", "Hormonal activity"),
};

// Row headings for allNormsText. They differ from sphereTitles at 0, 4 and 5, for example
// "Sleeping regime" against "Regime of the day", so the two tables can't be merged without
// changing visible text.
const char *const rowLabels[LifestyleParams::SphereCount] = {
        QT_TRANSLATE_NOOP("LifestyleParams", "Physical (Dan tien)"),
        QT_TRANSLATE_NOOP("LifestyleParams", "Nutrition"),
        QT_TRANSLATE_NOOP("LifestyleParams", "Environment"),
        QT_TRANSLATE_NOOP("LifestyleParams", "Psychology"),
        QT_TRANSLATE_NOOP("LifestyleParams", "Sleeping regime"),
        QT_TRANSLATE_NOOP("LifestyleParams", "Hormones"),
};

// Each entry is one string made of adjacent literals, so the space at the end of a piece is what
// keeps two words apart.
const char *const sphereDescriptions[LifestyleParams::SphereCount] = {
        QT_TRANSLATE_NOOP("LifestyleParams",
                          "The sphere of physical activity reflects the state of the lower back, "
                          "the pelvis zone and the lower dan tien, the centre from which the body "
                          "draws its strength and stamina. Long hours of sitting, little walking "
                          "and the lack of regular exercise weaken this zone and the circulation "
                          "of energy through it."),
        QT_TRANSLATE_NOOP("LifestyleParams",
                          "The sphere of nutrition reflects the quality, the amount and the "
                          "timing of meals. Processed food, eating in haste or late in the "
                          "evening, irregular meals and overeating burden the digestive organs "
                          "and take away the energy that food should give."),
        QT_TRANSLATE_NOOP("LifestyleParams",
                          "The sphere of environment reflects the influence of the surroundings "
                          "on the body. Stale indoor air, dust, little daylight and the constant "
                          "exposure to the electromagnetic fields of devices and networks are the "
                          "usual disturbances of modern life."),
        QT_TRANSLATE_NOOP("LifestyleParams",
                          "The sphere of psychology reflects the emotional load. Stress at work "
                          "and at home, the speed of modern life and the flood of information "
                          "keep the nervous system in tension and leave little room for rest "
                          "and recovery."),
        QT_TRANSLATE_NOOP("LifestyleParams",
                          "The sphere of the regime of the day reflects the quality of sleep and "
                          "rest. Artificial light in the evening, screens of phones and computers "
                          "before bedtime and an irregular daily rhythm disturb falling asleep "
                          "and the depth of sleep."),
        QT_TRANSLATE_NOOP("LifestyleParams",
                          "The sphere of hormonal activity reflects the work of the hormones that "
                          "regulate growth, metabolism, mood and reproduction. Stress, an "
                          "unbalanced diet, lack of sleep and age-related changes are frequent "
                          "causes of their disturbances."),
};

// Rich text with its markup inside the translatable string. The whole string is the lookup key of
// its translation, so even a changed tag here makes the existing translations miss until they are
// updated.
const char *const conclusions[LifestyleParams::SphereCount] = {
        QT_TRANSLATE_NOOP(
                "LifestyleParams",
                "<span class=\"subdescr\"><b>Physical activity</b></span><br><br>"
                "<i>Movement is the source of strength.</i><br><br>"
                "<b>Daily movement</b><ul>"
                "<li><b>Walk:</b> at least 30 minutes a day at a brisk pace.</li>"
                "<li><b>Breaks:</b> stand up and move for a few minutes every hour of "
                "sitting.</li></ul>"
                "<b>Exercise</b><ul>"
                "<li><b>Core and pelvis:</b> exercises for the lower back, the abdomen and the "
                "hips two or three times a week.</li>"
                "<li><b>Breathing:</b> slow abdominal breathing that directs attention to the "
                "lower dan tien.</li></ul>"),
        QT_TRANSLATE_NOOP(
                "LifestyleParams",
                "<span class=\"subdescr\"><b>Nutrition</b></span><br><br>"
                "<i>We are what we eat, and when we eat it.</i><br><br>"
                "<b>Quality of food</b><ul>"
                "<li><b>Fresh food:</b> prefer vegetables, fruit, whole grains and little "
                "processed food.</li>"
                "<li><b>Water:</b> drink enough clean water during the day.</li></ul>"
                "<b>Rhythm of meals</b><ul>"
                "<li><b>Regularity:</b> eat at the same times of the day.</li>"
                "<li><b>Evening:</b> have the last meal two or three hours before sleep.</li>"
                "<li><b>Calm:</b> eat slowly and without screens.</li></ul>"),
        QT_TRANSLATE_NOOP(
                "LifestyleParams",
                "<span class=\"subdescr\"><b>Environment</b></span><br><br>"
                "<i>The space around us shapes the energy within us.</i><br><br>"
                "<b>Air and light</b><ul>"
                "<li><b>Airing:</b> air the rooms several times a day.</li>"
                "<li><b>Daylight:</b> spend time outdoors every day, in nature when you "
                "can.</li></ul>"
                "<b>Devices</b><ul>"
                "<li><b>Distance:</b> keep phones and routers away from the bed.</li>"
                "<li><b>Pauses:</b> switch devices off when they are not needed.</li></ul>"),
        QT_TRANSLATE_NOOP(
                "LifestyleParams",
                "<span class=\"subdescr\"><b>Psychology</b></span><br><br>"
                "<i>Calm is a skill that can be learned.</i><br><br>"
                "<b>Stress</b><ul>"
                "<li><b>Relaxation:</b> practise meditation or breathing exercises every "
                "day.</li>"
                "<li><b>Priorities:</b> plan the day and leave room for rest.</li></ul>"
                "<b>Information</b><ul>"
                "<li><b>Limits:</b> set times for news and social networks.</li>"
                "<li><b>Contact:</b> spend time with people who give you support.</li></ul>"),
        QT_TRANSLATE_NOOP(
                "LifestyleParams",
                "<span class=\"subdescr\"><b>Regime of the day</b></span><br><br>"
                "<i>Good sleep is the foundation of a good day.</i><br><br>"
                "<b>Evening</b><ul>"
                "<li><b>Screens:</b> put screens away an hour before bedtime.</li>"
                "<li><b>Light:</b> dim the lights in the evening and sleep in darkness.</li></ul>"
                "<b>Rhythm</b><ul>"
                "<li><b>Regular hours:</b> go to bed and get up at the same time, also at "
                "weekends.</li>"
                "<li><b>Morning:</b> get daylight soon after waking up.</li></ul>"),
        QT_TRANSLATE_NOOP(
                "LifestyleParams",
                "<span class=\"subdescr\"><b>Hormonal activity</b></span><br><br>"
                "<i>Balance of the hormones is balance of life.</i><br><br>"
                "<b>Support</b><ul>"
                "<li><b>Sleep:</b> sleep enough, as most hormones follow the daily "
                "rhythm.</li>"
                "<li><b>Diet:</b> avoid excess sugar and eat enough healthy fats and "
                "protein.</li></ul>"
                "<b>Care</b><ul>"
                "<li><b>Stress:</b> reduce chronic stress, which disturbs the whole hormonal "
                "system.</li>"
                "<li><b>Check-ups:</b> have your hormone levels checked by a doctor when "
                "complaints persist.</li></ul>"),
};

// Shared body of the six setters. The signal comes in as a pointer to member, which a free
// function can call because Qt declares signals public. The field is written before the signal
// goes out, so a slot that reads the property gets the new value.
template <typename Signal>
void storeDouble(LifestyleParams *set, double &field, double value, Signal signal)
{
    // The comparison is relative, so 70.0 and a copy of it with rounding noise count as equal and
    // nothing is emitted. Against 0.0 only an exact 0.0 is equal, so the first non-zero value
    // after construction is stored and signalled.
    if (qFuzzyCompare(field, value))
        return;
    field = value;
    emit(set->*signal)();
}

// The context has to be the one named in the QT_TRANSLATE_NOOP marks above; with another one the
// lookup finds nothing and returns the English source.
QString lifestyleText(const char *source)
{
    return QCoreApplication::translate("LifestyleParams", source);
}

QString normText(double norm)
{
    return QString::number(int(norm));
}

} // namespace

// Each row is {low, high} with low below high, which status() relies on to keep its three ranges
// apart. The norm texts are built from the same numbers, so a change here reaches both the status
// and the displayed limits.
const double LifestyleParams::norms[LifestyleParams::SphereCount][2]
        = {{66, 79}, {69, 81}, {78, 91}, {74, 85}, {75, 86}, {72, 85}};

LifestyleParams::LifestyleParams(QObject *parent)
    : ParamsBase(parent)
{
    // These two lists are translated once, in the language active at construction. An object that
    // outlives a language change keeps its old descriptions and conclusions, while title() and
    // normsText() follow the new language.
    for (int i = 0; i < SphereCount; ++i) {
        m_descriptions.append(lifestyleText(sphereDescriptions[i]));
        m_conclusions.append(lifestyleText(conclusions[i]));
    }
}

void LifestyleParams::load(const QString &path, ExperimentTypes::Type type)
{
    // The experiment type has no influence here: the same node name and keys are read for each
    // type.
    Q_UNUSED(type)
    const VDFNode *common = owner() ? owner()->node(path + QStringLiteral("/common")) : nullptr;
    // Covers both a missing owner and a missing node. Returning before the setters run leaves the
    // earlier values in place, so callers have to look at the loaded state to know whether the
    // numbers belong to the current path.
    if (!common) {
        setLoaded(false);
        return;
    }
    // Any sex code other than 0 selects the keys with the "W" suffix.
    const bool female = sex() != 0;
    // Captures by reference, which is fine as it is used only within this call. The index must be
    // 0 to 5, since keys is accessed without a check; the last argument, 0.0, is the fallback
    // value.
    auto read = [&](int index) {
        const QString key = QLatin1String(keys[index]);
        return common->getDoublePreferring(key, key + QLatin1Char('W'), female, 0.0);
    };
    // The setters signal one by one, so a slot on physicalChanged still sees the other five values
    // of the previous load. The loaded flag is set after the sixth, when the set is consistent.
    setPhysical(read(0));
    setNutrition(read(1));
    setEnvironment(read(2));
    setPsychology(read(3));
    setSleeping(read(4));
    setHormonal(read(5));
    setLoaded(true);
}

double LifestyleParams::value(int index) const
{
    // The cases follow the order of keys: load writes key 4, "sleeping", into m_sleeping, and case
    // 4 returns it. An unknown index gives 0.0, which can't be told from a real value of zero.
    switch (index) {
    case 0:
        return m_physical;
    case 1:
        return m_nutrition;
    case 2:
        return m_environment;
    case 3:
        return m_psychology;
    case 4:
        return m_sleeping;
    case 5:
        return m_hormonal;
    default:
        return 0.0;
    }
}

QString LifestyleParams::title(int index) const
{
    if (index < 0 || index >= SphereCount)
        return QString();
    return lifestyleText(sphereTitles[index]);
}

LifestyleParams::LifeStyleStatus LifestyleParams::status(int index) const
{
    // The check has to come before norms is accessed. Without it value() would still return 0.0
    // for a bad index, but the norms row would be read outside the array.
    if (index < 0 || index >= SphereCount)
        return STATUS_NORMAL;
    const double v = value(index);
    // Both limits belong to the normal range. For index 0 with norms 66 and 79, 65.9 is low, 66
    // and 79 are normal and 79.1 is ideal.
    if (v < norms[index][0])
        return STATUS_LOW;
    if (v > norms[index][1])
        return STATUS_IDEAL;
    return STATUS_NORMAL;
}

QString LifestyleParams::normsText(int index) const
{
    if (index < 0 || index >= SphereCount)
        return QString();
    // The percentages as the language writes them ("66 %" in German).
    const QString low = percentText(normText(norms[index][0]));
    // Index 0 gives the limits "<66", ">66" and ">79" on three lines; the normal line repeats the
    // low limit and names no upper one. Each pair of values goes into a single arg call, which
    // replaces both markers in one pass, so a percent sign in the inserted text isn't taken for a
    // marker.
    return numbersInText(
            QStringLiteral("<font color=\"#E6859F\">%1:</font> &lt;%2<br>").arg(tr("Low"), low)
                    + QStringLiteral("%1: &gt;%2<br>").arg(tr("Normal"), low)
                    + QStringLiteral("<font color=\"#660099\">%1:</font> &gt;%2")
                              .arg(tr("Ideal"), percentText(normText(norms[index][1]))),
            true);
}

QString LifestyleParams::fullDescription(int index) const
{
    // QStringList::value returns an empty string for an index outside the list, negative ones
    // included, so no range check is needed here or in conclusion().
    return m_descriptions.value(index);
}

QString LifestyleParams::conclusion(int index) const
{
    return m_conclusions.value(index);
}

// Static, as it needs only the norms and the translations and no loaded values. The text is built
// anew at each call and so follows the current language.
QString LifestyleParams::allNormsText()
{
    QString table
            = QStringLiteral("<table border=\"1\" style=\"border-style:solid\" "
                             "cellspacing=\"-1\" cellpadding=\"3\"><tr><td>%1</td><td><b>"
                             "<font color=\"#E6859F\">%2</font></b></td><td><b>%3</b></td>"
                             "<td><b><font color=\"#660099\">%4</font></b></td></tr>")
                      .arg(tr("Sphere of the lifestyle"), tr("Low"), tr("Normal"), tr("Ideal"));
    for (int i = 0; i < SphereCount; ++i) {
        const QString low = normText(norms[i][0]);
        const QString high = normText(norms[i][1]);
        // Here the normal column shows the full range, unlike normsText: the first row has below
        // 66, 66-79 and above 79. The range is joined before percentText is applied, so it is
        // formatted as one text and not as two percentages.
        table += QStringLiteral("<tr><td>%1</td><td>&lt;%2</td><td>%3</td><td>&gt;%4</td></tr>")
                         .arg(lifestyleText(rowLabels[i]), percentText(low),
                              percentText(low + QLatin1Char('-') + high), percentText(high));
    }
    table += QStringLiteral("</table>");
    // Run over the finished table, so headings, labels and limits are all handled in one pass.
    return numbersInText(table, true);
}

// Despite the name, this and the five getters below return the short title, not the long text of
// fullDescription(). tr() uses the class name as context, so the result equals title() for the
// same sphere; a changed wording has to be made in sphereTitles as well.
QString LifestyleParams::physicalDescription() const
{
    return tr("Physical activity");
}

QString LifestyleParams::nutritionDescription() const
{
    return tr("Nutrition");
}

QString LifestyleParams::environmentDescription() const
{
    return tr("Environment");
}

QString LifestyleParams::psychologyDescription() const
{
    return tr("Psychology");
}

QString LifestyleParams::sleepingDescription() const
{
    return tr("Regime of the day");
}

QString LifestyleParams::hormonalDescription() const
{
    return tr("Hormonal activity");
}

// The six setters store the value as given, without limiting it to 0 to 100. They serve both load
// and writes through the properties, so both signal in the same way.
void LifestyleParams::setPhysical(double value)
{
    storeDouble(this, m_physical, value, &LifestyleParams::physicalChanged);
}

void LifestyleParams::setNutrition(double value)
{
    storeDouble(this, m_nutrition, value, &LifestyleParams::nutritionChanged);
}

void LifestyleParams::setEnvironment(double value)
{
    storeDouble(this, m_environment, value, &LifestyleParams::environmentChanged);
}

void LifestyleParams::setPsychology(double value)
{
    storeDouble(this, m_psychology, value, &LifestyleParams::psychologyChanged);
}

void LifestyleParams::setSleeping(double value)
{
    storeDouble(this, m_sleeping, value, &LifestyleParams::sleepingChanged);
}

// Field and signal are paired by hand in each setter; a wrong signal of this class would still
// compile, as all six have the same signature.
void LifestyleParams::setHormonal(double value)
{
    storeDouble(this, m_hormonal, value, &LifestyleParams::hormonalChanged);
}
