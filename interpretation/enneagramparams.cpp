/*
 * Loads seven enneagram values from a document and pairs each with a title, a colour and
 * descriptive HTML. A type is addressed by an index from 0, and the tables, value() and the text
 * lists filled in the constructor share one order. Load stores the values through the setters,
 * which signal changes; fullDescription later compares a value with BalanceThreshold to choose
 * between two texts. Descriptive texts are translated once per object, titles and captions at
 * every call.
 */
#include "interpretation/enneagramparams.h"

#include "document/datafile.h"
#include "document/vdfnode.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace {

// Position is the type index, so an entry moved here has to move in the other tables and in
// value() as well. The strings are also translation keys: a changed spelling no longer finds its
// existing translation.
const char *const enneagramTitles[EnneagramParams::TypeCount] = {
        QT_TRANSLATE_NOOP("EnneagramParams", "Reformer"),
        QT_TRANSLATE_NOOP("EnneagramParams", "Helper"),
        QT_TRANSLATE_NOOP("EnneagramParams", "Archiever"),
        QT_TRANSLATE_NOOP("EnneagramParams", "Individualist"),
        QT_TRANSLATE_NOOP("EnneagramParams", "Investigator"),
        QT_TRANSLATE_NOOP("EnneagramParams", "Enthusiast"),
        QT_TRANSLATE_NOOP("EnneagramParams", "Peacemaker"),
};

// Parallel to the titles, for example index 3 is the Individualist in dark green. If TypeCount
// grew without a new entry, the array would still compile and be padded with zero values.
const Qt::GlobalColor colors[EnneagramParams::TypeCount]
        = {Qt::red,      Qt::darkRed,  Qt::darkYellow, Qt::darkGreen,
           Qt::darkCyan, Qt::darkBlue, Qt::darkMagenta};

// The type number in each text is the index plus one: index 0 reads "Type 1". The texts are HTML
// and go into the result unescaped, so a literal < or & added here would have to be written as an
// entity.
const char *const enneagramDescriptions[EnneagramParams::TypeCount] = {
        QT_TRANSLATE_NOOP("EnneagramParams",
                          "<b>Type 1. Reformer</b><br><br>The type is linked with the energy of "
                          "stability and groundedness: a firm footing gives the Reformer the "
                          "calm from which to pursue order, fairness and improvement."),
        QT_TRANSLATE_NOOP("EnneagramParams",
                          "<b>Type 2. Helper</b><br><br>The type is linked with the heart "
                          "centre: its energy feeds the warmth, care and generosity with which "
                          "the Helper turns to other people."),
        QT_TRANSLATE_NOOP("EnneagramParams",
                          "<b>Type 3. Archiever</b><br><br>The type is linked with the centre of "
                          "personal power: will, purpose and the drive to reach goals and to be "
                          "recognised for them."),
        QT_TRANSLATE_NOOP("EnneagramParams",
                          "<b>Type 4. Individualist</b><br><br>The type is linked with the "
                          "centre of self-expression: the need to find one's own voice and to "
                          "show one's feelings and uniqueness."),
        QT_TRANSLATE_NOOP("EnneagramParams",
                          "<b>Type 5. Investigator</b><br><br>The type is linked with the centre "
                          "of insight: observation, understanding and the search for knowledge "
                          "that explains how the world works."),
        QT_TRANSLATE_NOOP("EnneagramParams",
                          "<b>Type 6. Enthusiast</b><br><br>The type is linked with the energy "
                          "of pleasure and creativity: curiosity, joy of life and the wish to "
                          "try new things and experiences."),
        QT_TRANSLATE_NOOP("EnneagramParams",
                          "<b>Type 7. Peacemaker</b><br><br>The type is linked with the centre "
                          "of unity and spiritual peace: acceptance, harmony and the wish to "
                          "reconcile people and views."),
};

// Shown for values below BalanceThreshold; same order as the titles.
const char *const imbalanceTexts[EnneagramParams::TypeCount] = {
        QT_TRANSLATE_NOOP("EnneagramParams",
                          "In an imbalanced state the Reformer becomes rigid and critical of "
                          "himself and others, suppresses anger, worries about mistakes and "
                          "finds it hard to relax."),
        QT_TRANSLATE_NOOP("EnneagramParams",
                          "In an imbalanced state the Helper gives in order to be needed, "
                          "neglects his own needs, feels unappreciated and may become "
                          "possessive or intrusive."),
        QT_TRANSLATE_NOOP("EnneagramParams",
                          "In an imbalanced state the Archiever lives for success and the image "
                          "he shows to others, overworks, loses touch with his feelings and "
                          "fears failure."),
        QT_TRANSLATE_NOOP("EnneagramParams",
                          "In an imbalanced state the Individualist withdraws into moods and "
                          "melancholy, feels misunderstood, envies others and dwells on what is "
                          "missing."),
        QT_TRANSLATE_NOOP("EnneagramParams",
                          "In an imbalanced state the Investigator isolates himself, retreats "
                          "into his thoughts, holds back time, energy and feelings and avoids "
                          "acting."),
        QT_TRANSLATE_NOOP("EnneagramParams",
                          "In an imbalanced state the Enthusiast scatters his energy, runs from "
                          "one pleasure to the next, avoids pain and commitment and leaves "
                          "things unfinished."),
        QT_TRANSLATE_NOOP("EnneagramParams",
                          "In an imbalanced state the Peacemaker avoids every conflict, gives up "
                          "his own wishes, becomes passive and stubborn and puts off what "
                          "matters."),
};

// Shown for values at or above BalanceThreshold; same order as the titles.
const char *const balanceTexts[EnneagramParams::TypeCount] = {
        QT_TRANSLATE_NOOP("EnneagramParams",
                          "In a balanced state the Reformer is principled yet tolerant, wise and "
                          "patient, and improves the world with calm conviction."),
        QT_TRANSLATE_NOOP("EnneagramParams",
                          "In a balanced state the Helper loves unselfishly, cares for himself "
                          "as well as for others and helps without expecting anything back."),
        QT_TRANSLATE_NOOP("EnneagramParams",
                          "In a balanced state the Archiever is authentic and effective, sets "
                          "worthy goals and inspires others by his example."),
        QT_TRANSLATE_NOOP("EnneagramParams",
                          "In a balanced state the Individualist is creative and sincere, "
                          "accepts himself and turns his feelings into something of value."),
        QT_TRANSLATE_NOOP("EnneagramParams",
                          "In a balanced state the Investigator is perceptive and clear, shares "
                          "his knowledge and takes part in life with confidence."),
        QT_TRANSLATE_NOOP("EnneagramParams",
                          "In a balanced state the Enthusiast is joyful and grateful, focused "
                          "and able to find deep satisfaction in what he does."),
        QT_TRANSLATE_NOOP("EnneagramParams",
                          "In a balanced state the Peacemaker is calm and present, stands up "
                          "for himself and brings people together with ease."),
};

// Shared by the seven setters: each passes its own field and signal, so the rule for what counts
// as a change stays in one place. The field is written before the signal goes out, and a slot that
// reads the property gets the new value.
template <typename Signal>
void storeDouble(EnneagramParams *set, double &field, double value, Signal signal)
{
    // The comparison is relative, about one part in 10^12. A held 0.0 equals only zero, so even a
    // tiny first measurement is stored and signalled.
    if (qFuzzyCompare(field, value))
        return;
    field = value;
    emit(set->*signal)();
}

// The context has to equal the one in the QT_TRANSLATE_NOOP marks above; otherwise the lookup
// returns the source text.
QString enneagramText(const char *source)
{
    return QCoreApplication::translate("EnneagramParams", source);
}

} // namespace

EnneagramParams::EnneagramParams(QObject *parent)
    : ParamsBase(parent)
{
    // Filled in index order, so position i in each list belongs to type i. The translations are
    // fixed at this point: an object that outlives a language change keeps the earlier texts,
    // while title() follows the new language.
    for (int i = 0; i < TypeCount; ++i) {
        m_descriptions.append(enneagramText(enneagramDescriptions[i]));
        m_imbalanceTexts.append(enneagramText(imbalanceTexts[i]));
        m_balanceTexts.append(enneagramText(balanceTexts[i]));
    }
}

// Takes the values from the node path + "/common" of the owner. The experiment type has no
// influence on what is read.
void EnneagramParams::load(const QString &path, ExperimentTypes::Type type)
{
    Q_UNUSED(type)
    const VDFNode *common = owner() ? owner()->node(path + QStringLiteral("/common")) : nullptr;
    // No owner and no such node end the same way: the object is marked as not loaded, and the
    // values from an earlier load remain readable.
    if (!common) {
        setLoaded(false);
        return;
    }
    // A fallback of 0.0 goes with every key, so a value the document lacks cannot be told from a
    // measured zero. Each setter signals on its own, so a slot on an early signal may still see
    // old values of later types.
    setReformer(common->getDouble(QStringLiteral("reformer"), 0.0));
    setHelper(common->getDouble(QStringLiteral("helper"), 0.0));
    setArchiever(common->getDouble(QStringLiteral("archiever"), 0.0));
    setIndividualist(common->getDouble(QStringLiteral("individualist"), 0.0));
    setInvestigator(common->getDouble(QStringLiteral("investigator"), 0.0));
    // From here the document keys differ from the member names: the sixth value is stored under
    // "loyalist" and the seventh under "enthusiast". The mapping goes by position, so the key
    // "enthusiast" fills the Peacemaker, not the Enthusiast.
    setEnthusiast(common->getDouble(QStringLiteral("loyalist"), 0.0));
    setPeacemaker(common->getDouble(QStringLiteral("enthusiast"), 0.0));
    // Set last, so whatever reacts to the loaded state finds all seven values in place.
    setLoaded(true);
}

// Maps the index to the separate fields in the order of the tables: 5 is the Enthusiast and 6 the
// Peacemaker.
double EnneagramParams::value(int index) const
{
    switch (index) {
    case 0:
        return m_reformer;
    case 1:
        return m_helper;
    case 2:
        return m_archiever;
    case 3:
        return m_individualist;
    case 4:
        return m_investigator;
    case 5:
        return m_enthusiast;
    case 6:
        return m_peacemaker;
    // An index outside 0 to 6 gives 0.0, the same as a type with no measured energy; callers that
    // must tell them apart have to check the index first.
    default:
        return 0.0;
    }
}

// The range check guards the plain array, which has none of its own; outside it the title is
// empty.
QString EnneagramParams::title(int index) const
{
    if (index < 0 || index >= TypeCount)
        return QString();
    return enneagramText(enneagramTitles[index]);
}

// Outside the range the result is a default QColor, for which isValid() is false.
QColor EnneagramParams::color(int index) const
{
    if (index < 0 || index >= TypeCount)
        return QColor();
    return QColor(colors[index]);
}

// Joins the general text of a type with the one for its current state, so the result can change
// after each load or setter call.
QString EnneagramParams::fullDescription(int index) const
{
    // The limit itself counts as balanced, since only a smaller value selects the imbalance text.
    const QStringList &states = value(index) < BalanceThreshold ? m_imbalanceTexts : m_balanceTexts;
    // QStringList::value returns an empty string for a bad index, so an index outside the lists
    // yields just the two line breaks and no failure.
    return m_descriptions.value(index) + QStringLiteral("<br><br>") + states.value(index);
}

// This and the six captions below use the same source strings and context as the title table, so a
// caption and title() agree for the same type.
QString EnneagramParams::reformerDescription() const
{
    return tr("Reformer");
}

QString EnneagramParams::helperDescription() const
{
    return tr("Helper");
}

QString EnneagramParams::archieverDescription() const
{
    return tr("Archiever");
}

QString EnneagramParams::individualistDescription() const
{
    return tr("Individualist");
}

QString EnneagramParams::investigatorDescription() const
{
    return tr("Investigator");
}

QString EnneagramParams::peacemakerDescription() const
{
    return tr("Peacemaker");
}

QString EnneagramParams::enthusiastDescription() const
{
    return tr("Enthusiast");
}

// The seven setters differ only in the field and signal they pass on; a mismatched pair would
// compile and notify the wrong property.
void EnneagramParams::setReformer(double value)
{
    storeDouble(this, m_reformer, value, &EnneagramParams::reformerChanged);
}

void EnneagramParams::setHelper(double value)
{
    storeDouble(this, m_helper, value, &EnneagramParams::helperChanged);
}

void EnneagramParams::setArchiever(double value)
{
    storeDouble(this, m_archiever, value, &EnneagramParams::archieverChanged);
}

void EnneagramParams::setIndividualist(double value)
{
    storeDouble(this, m_individualist, value, &EnneagramParams::individualistChanged);
}

void EnneagramParams::setInvestigator(double value)
{
    storeDouble(this, m_investigator, value, &EnneagramParams::investigatorChanged);
}

void EnneagramParams::setPeacemaker(double value)
{
    storeDouble(this, m_peacemaker, value, &EnneagramParams::peacemakerChanged);
}

void EnneagramParams::setEnthusiast(double value)
{
    storeDouble(this, m_enthusiast, value, &EnneagramParams::enthusiastChanged);
}
