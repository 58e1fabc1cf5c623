/*
 * Turns a series of at least three recordings into one HTML text about how steady seven chakra
 * readings stay across the series. fillValues walks the documents and gathers, per chakra, a sum
 * of values, a tally of asymmetry signs and the largest jump in misalignment, plus a left and a
 * right load from the documents' analysis. It then maps these numbers through fixed thresholds to
 * wording, taken from the table for the single chakras and from inline texts for the rest. The
 * working data is local to the call, and the result leaves it through setTemplateText.
 */
#include "reports/neuroreport.h"

#include "document/datafile.h"
#include "interpretation/analysisparams.h"
#include "interpretation/chakraparam.h"
#include "interpretation/chakraparams.h"

#include <QDateTime>

#include <array>
#include <cmath>

namespace {

// Sizes the text table and the per-chakra arrays in fillValues, and bounds the index passed to
// ChakraParams::chakra, so all of them share one numbering from 0 to 6.
constexpr int neuroReportChakras = 7;

// The texts of one chakra: its aspect, the three bands of its largest jump,
// tiredness, and the outward and inward direction.
struct NeuroReportAspect
{
    const char *title;
    // Indexed by the largest jump: 0 for below 31, 1 for 31 up to but not including 61, 2 for 61
    // and more.
    const char *bands[3];
    // Added after the band text when the mean value over the documents is below 3.5.
    const char *tired;
    // Used when the tally of asymmetry signs is -3, that is, for negative asymmetry; inward is its
    // counterpart at +3.
    const char *outward;
    const char *inward;
};

// Row i holds the texts of chakra i, so rows must not be reordered on their own. QT_TRANSLATE_NOOP
// only marks a literal for the translation tools and leaves it as it is; the lookup happens later,
// in neuroReportText. The context given here has to stay "NeuroReport", the class whose tr() does
// that lookup, or the translations are not found. The texts go into the report as HTML, which is
// why they carry <br> themselves.
const NeuroReportAspect neuroReportAspects[neuroReportChakras] = {
        {QT_TRANSLATE_NOOP("NeuroReport", "The level of self-actualization of the individual."),
         {QT_TRANSLATE_NOOP("NeuroReport",
                            "A confident person does not need to prove his/her worthiness to "
                            "themselves or anyone. Or the person has a concrete goal: to show "
                            "himself/herself as a specialist or as a personality."),
          QT_TRANSLATE_NOOP("NeuroReport",
                            "A person needs to realize or show himself/herself in society, and "
                            "there are too many people and situations before which he/she feels "
                            "the need to prove himself/herself."),
          QT_TRANSLATE_NOOP("NeuroReport",
                            "The person is very insecure and worries about how others perceive "
                            "him/her.<br>Or the person is in a state of panic because of specific "
                            "changes in life or increased anxiety of a psychophysiological "
                            "nature.")},
         QT_TRANSLATE_NOOP("NeuroReport",
                           "The person is depressed or so tired that he or she doesn't care who "
                           "or what anyone thinks of them/her."),
         QT_TRANSLATE_NOOP("NeuroReport",
                           "A person needs to show himself/herself as a specialist or leader in "
                           "the social sphere. This comes with a new job or position, a new "
                           "school or a new team."),
         QT_TRANSLATE_NOOP("NeuroReport",
                           "Or need to prove something to oneself. The person makes high demands "
                           "on himself/herself, or wishes to prove his/her worth to someone "
                           "close.")},
        {QT_TRANSLATE_NOOP("NeuroReport",
                           "Stability of social self-perception, the comfort of the social "
                           "environment."),
         {QT_TRANSLATE_NOOP("NeuroReport",
                            "The person is relaxed. He/she trusts life, or is concentrated on one "
                            "concrete goal of improving his/her comfort."),
          QT_TRANSLATE_NOOP("NeuroReport",
                            "A person has several different equally essential tasks of comfort "
                            "and security: plans and priorities change, and there are doubts "
                            "about how to improve comfort."),
          QT_TRANSLATE_NOOP("NeuroReport",
                            "The person is experiencing stress related to:<br>- the loss of "
                            "security;<br>- global changes in life;<br>- psycho-emotional "
                            "disorders.")},
         QT_TRANSLATE_NOOP("NeuroReport",
                           "The person is tired, possibly exhausted psycho-emotionally, and has "
                           "no strength to improve comfort or relations; he/she is waiting it "
                           "out."),
         QT_TRANSLATE_NOOP("NeuroReport",
                           "the need for an active, friendly external atmosphere: the working "
                           "space, material creativity or a global change of surroundings."),
         QT_TRANSLATE_NOOP("NeuroReport",
                           "the need to create comfort for oneself and loved ones, or the need to "
                           "be alone with oneself, or the need for tactile contact with loved "
                           "ones (hugs, etc.).")},
        {QT_TRANSLATE_NOOP("NeuroReport", "Situational control."),
         {QT_TRANSLATE_NOOP("NeuroReport",
                            "The person is at peace with himself and the world. Control is not "
                            "required, or the person controls one concrete situation."),
          QT_TRANSLATE_NOOP("NeuroReport",
                            "Either there are too many changes in a person's life at once, or "
                            "control over a situation has been lost and the person is searching "
                            "for a solution."),
          QT_TRANSLATE_NOOP("NeuroReport",
                            "The person is in a state of panic:<br>- because of irrational "
                            "fear;<br>- because of uncontrollable adverse events that "
                            "significantly change a person's life.")},
         QT_TRANSLATE_NOOP("NeuroReport",
                           "The person is tired, possibly psycho-emotionally exhausted. "
                           "Situational control is impossible."),
         QT_TRANSLATE_NOOP("NeuroReport",
                           "The need for management and control in society. It comes with "
                           "official duties, or with the wish to control what is beyond one's "
                           "reach."),
         QT_TRANSLATE_NOOP("NeuroReport",
                           "The need for management and control in the family. The person forces "
                           "others, or gets things done by an effort of will.")},
        {QT_TRANSLATE_NOOP("NeuroReport", "Emotional lability."),
         {QT_TRANSLATE_NOOP("NeuroReport",
                            "The person is in a state of satisfaction with emotional contact. Or "
                            "the emotions are concentrated on one concrete object."),
          QT_TRANSLATE_NOOP("NeuroReport",
                            "Either a person has a mobile type of character, or there are several "
                            "objects of emotion at once and the feelings are undecided."),
          QT_TRANSLATE_NOOP("NeuroReport",
                            "The person is in severe stress, panic, and unstable psycho-emotional "
                            "state due to the following:<br>- acute stress;<br>- prolonged "
                            "stress;<br>- illness;<br>- a reaction to drugs or stimulants.")},
         QT_TRANSLATE_NOOP("NeuroReport",
                           "The person is tired, perhaps in a depressed state of mind, and due to "
                           "this, is not capable of displays of emotion and does not seek support "
                           "from others or attention."),
         QT_TRANSLATE_NOOP("NeuroReport",
                           "Either a person's field of activity is connected with care, love, "
                           "and empathy to the outside world (caring professions), or the person "
                           "feels love for people beyond the family."),
         QT_TRANSLATE_NOOP("NeuroReport",
                           "There are specific, close people to whom a person feels all feelings "
                           "and from whom he/she expects warm feelings in return.")},
        {QT_TRANSLATE_NOOP("NeuroReport", "Communication readiness."),
         {QT_TRANSLATE_NOOP("NeuroReport",
                            "The person is in a harmonious, good state. There is no need for "
                            "communication, or the person is concentrated on one communication "
                            "task."),
          QT_TRANSLATE_NOOP("NeuroReport",
                            "Either the person experiences a conflict between the need to "
                            "communicate and not being ready to do so. Or there is a lack of "
                            "communication, the profession or the personality type demands it, "
                            "or there are no priorities."),
          QT_TRANSLATE_NOOP("NeuroReport",
                            "Either the person is experiencing a mighty conflict between the need "
                            "to communicate and not being ready to do so, or is in panic or "
                            "shock, under long stress or in chronic fatigue.")},
         QT_TRANSLATE_NOOP("NeuroReport",
                           "The person is very tired, possibly psycho-emotionally exhausted, and "
                           "unprepared for communication."),
         QT_TRANSLATE_NOOP("NeuroReport",
                           "The need to communicate with society. It comes with official duties "
                           "or with a situational need."),
         QT_TRANSLATE_NOOP("NeuroReport",
                           "Either the need to communicate only with close people (not "
                           "willingness to communicate with strangers), or the need to "
                           "communicate with a close person or discuss a particular topic.")},
        {QT_TRANSLATE_NOOP("NeuroReport", "Conscious-subconscious balance."),
         {QT_TRANSLATE_NOOP("NeuroReport",
                            "The person is in a state of harmony, in a calm state: there are no "
                            "anxieties and no decisions that need intuition."),
          QT_TRANSLATE_NOOP("NeuroReport",
                            "Either the person is anxious because he/she senses danger but cannot "
                            "determine where it is coming from. Or there are too many disturbing "
                            "objects, or the person feels insecure."),
          QT_TRANSLATE_NOOP("NeuroReport",
                            "The person may be prone to panic attacks. The state of anxiety is "
                            "unstable, or the personality is very impressionable.")},
         QT_TRANSLATE_NOOP("NeuroReport",
                           "Either a person experiences irrational fear of a particular object, "
                           "or is fixed on a decision that has to be made without data, or only "
                           "needs to rest."),
         QT_TRANSLATE_NOOP("NeuroReport",
                           "concentration on the need to anticipate developments or make "
                           "decisions under conditions of uncertainty related to society or work "
                           "tasks (managers, analysts, investors, rescuers)."),
         QT_TRANSLATE_NOOP("NeuroReport",
                           "focusing on the need to anticipate developments or make decisions "
                           "under uncertainty related to personal goals. It may also be an "
                           "intuitive feeling of someone close.")},
        {QT_TRANSLATE_NOOP("NeuroReport", "The level of intellectual concentration."),
         {QT_TRANSLATE_NOOP("NeuroReport",
                            "The person in a harmonious, full-of-strength state. He/she is not "
                            "engaged intellectually, or is focused on one task or super-idea."),
          QT_TRANSLATE_NOOP("NeuroReport",
                            "Either a person is very mobile by nature, unable to concentrate on "
                            "one task for a long time. Or there are several equally important "
                            "intellectual tasks."),
          QT_TRANSLATE_NOOP("NeuroReport",
                            "The person is in a state of deconcentration, absent-mindedness due "
                            "to:<br>- stress or panic;<br>- illness;<br>- drugs;<br>- fatigue "
                            "together with urgent tasks.")},
         QT_TRANSLATE_NOOP("NeuroReport",
                           "The person is very tired and unable to engage in intellectual "
                           "activities."),
         QT_TRANSLATE_NOOP("NeuroReport",
                           "The need for intellectual concentration on a task for business or "
                           "socially essential purposes."),
         QT_TRANSLATE_NOOP("NeuroReport",
                           "The need for intellectual concentration on a task for personal "
                           "purposes or the mission excites the person.")}};

// Translates at the time of the call, so the table can be constant data and the report still
// follows the translator installed when it is filled.
QString neuroReportText(const char *text)
{
    return NeuroReport::tr(text);
}

// 100 - alignment, negative for a negative asymmetry.
double neuroReportMisalignment(const ChakraParam *chakra)
{
    // The sign carries the side. Alignment 80 gives 20 with asymmetry 3 but -20 with asymmetry -3,
    // so a change of side at the same alignment counts as a jump of 40. An asymmetry of exactly 0
    // takes the positive sign.
    const double x = 100.0 - chakra->align();
    return chakra->asymmetry() < 0 ? -x : x;
}

} // namespace

NeuroReport::NeuroReport(QObject *parent)
    : Report(parent)
{
    setReportId(QStringLiteral("neuroreport"));
}

NeuroReport::~NeuroReport() = default;

// Works in two stages: the loop over the documents only collects numbers, and the text is put
// together afterwards from the finished sums, tallies and jumps. The stages cannot be merged,
// because a chakra's largest jump and mean are known only after the last document.
void NeuroReport::fillValues()
{
    setCreationTime(QDateTime::currentDateTime());
    Report::fillValues();
    // Cleared before the size check, so that a run with too few documents leaves an empty text and
    // not the one from an earlier run.
    setTemplateText(QString());
    const DataFileList documents = dataFileList();
    const int n = documents.size();
    // Also guards what follows: documents.last() needs a non-empty list, and the means divide by
    // n.
    if (n < 3)
        return;

    // Gives null when a document has no chakra data. The callers below test for that and put in
    // fixed values, so a gap in the data does not stop the report.
    const auto chakraOf = [](const DataFile *document, int i) -> const ChakraParam * {
        const ChakraParams *chakras = document->chakraParams(false);
        return chakras ? chakras->chakra(i) : nullptr;
    };
    // The empty braces matter: they set the elements to zero, and the loop below adds to them or
    // compares with them without any other initialisation.
    std::array<double, neuroReportChakras> sums{};
    std::array<int, neuroReportChakras> directions{};
    std::array<double, neuroReportChakras> jumps{};
    std::array<double, neuroReportChakras> previous{};
    // Seeds the comparison with the last document, so the first document is measured against the
    // last and the series closes into a ring. With three documents this compares all pairs, and
    // the largest jump equals the highest misalignment minus the lowest: 10, -15, 20 gives jumps
    // of 10, 25 and 35, so 35 is kept.
    for (int i = 0; i < neuroReportChakras; ++i) {
        const ChakraParam *chakra = chakraOf(documents.last(), i);
        previous[size_t(i)] = chakra ? neuroReportMisalignment(chakra) : 100.0;
    }
    double leftSum = 0.0;
    double rightSum = 0.0;
    for (const DataFile *document : documents) {
        for (int i = 0; i < neuroReportChakras; ++i) {
            const ChakraParam *chakra = chakraOf(document, i);
            // A missing chakra adds 0 to the sum while n still counts its document, which pulls
            // the mean down: 6, 4 and a gap give 10 / 3 = 3.33, enough for the tired text.
            const double value = chakra ? chakra->value() : 0.0;
            const double asymmetry = chakra ? chakra->asymmetry() : 0.0;
            const double x = chakra ? neuroReportMisalignment(chakra) : 100.0;
            const size_t k = size_t(i);
            sums[k] += value;
            // Only the sign counts, not the size, and an asymmetry of 0 leaves the tally alone.
            // With three documents, 3 or -3 therefore means that all of them lean the same way,
            // while two positive and one negative give 1.
            if (asymmetry > 0)
                ++directions[k];
            else if (asymmetry < 0)
                --directions[k];
            // The absolute difference makes a rise and a fall weigh the same; only the largest one
            // per chakra is kept.
            const double jump = std::fabs(x - previous[k]);
            if (jump > jumps[k])
                jumps[k] = jump;
            // Has to come after the comparison, since otherwise each document would be compared
            // with itself and the jumps would stay 0.
            previous[k] = x;
        }
        const AnalysisParams *analysis = document->analysisParams(false);
        // A document without analysis adds nothing to either side but still counts in n. Products
        // of 6 and 3 and one such document give a load of 9 / 3 = 3.
        if (analysis) {
            leftSum += analysis->leftDisbalanceOrgansCount()
                       * analysis->leftBalanceEnergyDomination();
            rightSum += analysis->rightDisbalanceOrgansCount()
                        * analysis->rightBalanceEnergyDomination();
        }
    }
    double jumpSum = 0.0;
    for (double jump : jumps)
        jumpSum += jump;
    // The mean of the seven largest jumps, rounded to the nearest whole number with halves going
    // up. A sum of 213.5 gives 30.5 and so level 31, just into the second text; a sum of 213 gives
    // 30.43, level 30, and stays in the first.
    const int level = int(std::floor(jumpSum / neuroReportChakras + 0.5));
    const double leftLoad = leftSum / n;
    const double rightLoad = rightSum / n;

    // A pattern used for both section headings; arg() returns a filled copy and leaves the pattern
    // unchanged.
    const QString heading = QStringLiteral("<b>%1</b><br><br>");
    const QString br = QStringLiteral("<br>");
    QString text = heading.arg(tr("The level of psychodynamics"));
    // level is a whole number, so the three texts cover up to 30, 31 to 60, and 61 upwards without
    // a gap.
    if (level <= 30)
        text += tr("Psychodynamics are stable: a stable, solid nervous system. The person is in "
                   "a harmonious, satisfied state, or is concentrated on one goal.");
    else if (level <= 60)
        text += tr("Psychodynamics is mobile. Possible causes:<br>- many small tasks;<br>- too "
                   "many tasks;<br>- several moderately important tasks;<br>- mental or physical "
                   "fatigue.");
    else
        text += tr("Psychodynamics is unstable. High lability. Weak nervous system. The person "
                   "is very nervous, the motives jump, anxiety is high or panic sets in.");
    text += br;

    // Writes one block per chakra in table order: title, band text, then the tired and direction
    // texts where they apply. The last two are tested independently of the band, so a chakra with
    // a small jump can still get either of them.
    for (int i = 0; i < neuroReportChakras; ++i) {
        const NeuroReportAspect &aspect = neuroReportAspects[i];
        const size_t k = size_t(i);
        text += neuroReportText(aspect.title) + br;
        const double jump = jumps[k];
        // Compares the unrounded jump, unlike the overall level above. A jump of 30.9 still takes
        // the first text here, whereas a mean of 30.9 rounds to 31 and takes the second one there.
        // Exactly 31 and exactly 61 belong to the higher band.
        text += neuroReportText(aspect.bands[jump < 31.0 ? 0 : (jump < 61.0 ? 1 : 2)]) + br;
        if (sums[k] / n < 3.5)
            text += neuroReportText(aspect.tired) + br;
        if (directions[k] == -3)
            text += neuroReportText(aspect.outward) + br;
        else if (directions[k] == 3)
            text += neuroReportText(aspect.inward) + br;
        // The block already ends with a line break, so this second one leaves an empty line before
        // the next chakra or heading.
        text += br;
    }

    text += heading.arg(tr("Neurodynamic characteristics"));
    // Shared by both branches below: a larger load of 2.0 or less reads as balanced whichever side
    // it is on, and only the dominance line above it differs.
    const QString balanced
            = tr("A person is in a balanced state. He/she easily realizes in any task he/she is "
                 "familiar with. He/she is capable of both active activity and activity requiring "
                 "concentration.");
    // The larger load picks the branch, and from then on the smaller one plays no part: left 3.0
    // and right 1.2 give arousal with the middle text. Equal loads go to the else branch, so a
    // series without any analysis, where both are 0, reads as inhibition followed by the balanced
    // text.
    if (leftLoad > rightLoad) {
        text += tr("Dominance of arousal processes") + br + br;
        // Both limits are exclusive: a load of exactly 5.1 gets the middle text and exactly 2.0
        // the balanced one. The higher limit must be tested first, because a load above 5.1 also
        // passes the test against 2.0.
        if (leftLoad > 5.1)
            text += tr("A person is in a state of hyperactivity and emotional solid excitement. "
                       "Measured, careful work is impossible now; intensive physical activity "
                       "helps.");
        else if (leftLoad > 2.0)
            text += tr("The person is easy to rise - can easily start to act. Active tasks come "
                       "easier than quiet ones, and moving helps to concentrate.");
        else
            text += balanced;
    } else {
        text += tr("Dominance of inhibition processes") + br + br;
        // Uses the same two limits as the arousal branch, so equal strength on either side lands
        // in the same tier; a change to one pair of limits would break that symmetry.
        if (rightLoad > 5.1)
            text += tr("A person in a highly inhibited state. It may be a meditative or deeply "
                       "concentrated state, or severe fatigue; mild physical activity and "
                       "massage help.");
        else if (rightLoad > 2.0)
            text += tr("A person is inclined to sedentary activity associated with increased "
                       "concentration and assiduity. He/she works best in quiet and needs time to "
                       "mobilise; a light warm-up helps.");
        else
            text += balanced;
    }
    // Replaces the empty text set at the start. It is the only place where the finished text is
    // handed over, so anything to be shown must be appended before it.
    setTemplateText(text);
}
