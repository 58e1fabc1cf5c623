/*
 * Builds a lookup table from the translated title of a meridian to its translated rich text
 * description. The source strings sit in a constant array, marked for translation but not yet
 * translated. Each call of meridianTexts() walks that array, translates title and text in the
 * context "OrgansParams" and returns a new hash. Nothing is cached between calls, so the result
 * always reflects the translators installed at that moment, and its keys are in the language of
 * that moment too.
 */
#include "interpretation/meridiantexts.h"

#include <QCoreApplication>

namespace {

// Pairs the two source strings of one meridian so that title and text can't drift apart, as they
// could in two parallel arrays. Both pointers refer to string literals, which live as long as the
// program; nothing here is owned or has to be released.
struct MeridianText
{
    // English source of the title, which becomes the key of the table after translation. Changing
    // the wording changes the key that callers have to ask for and also detaches the existing
    // translations, because the source string is what the translation is found by.
    const char *title;
    // Rich text in two parts divided by the comment "<!-- sep -->", which occurs once in each
    // entry and isn't visible when the text is shown as HTML. Before it stand the phase and the
    // list under "Control:", after it the imbalances and, in most entries, the balanced state. The
    // marker is part of the translatable string, so a translation has to carry it over unchanged
    // if the two parts are to be told apart in that language as well.
    const char *text;
};

// Six Yin entries followed by six Yang entries. The order has no effect on the result, since the
// hash doesn't keep it. The size is fixed at 12: a thirteenth entry doesn't compile until the
// number is raised, while a removed one would leave a last element with null pointers that the
// loop would still visit. The layout after the separator varies, for example "Yang of Triple
// warmer" has no emotional paragraph and "Yin of Heart" starts with an extra one, so only the
// phase line, the "Control:" heading and the separator are common to all entries.
const MeridianText texts[12] = {
        {QT_TRANSLATE_NOOP("OrgansParams", "Yin of Heart"),
         QT_TRANSLATE_NOOP(
                 "OrgansParams",
                 "Phase: Fire<br />Control:<br />"
                 "- cardiovascular system<br />"
                 "- cerebral cortex<br />"
                 "- hypothalamus and hypophysis<br />"
                 "- vegetative organs<br />"
                 "- perspiration and sense of smell<br />"
                 "- highest activity 11-13 h, lowest activity 23-1 h<br />"
                 "<!-- sep -->"
                 "The heart meridian rules the blood and the vessels and is the residence of the "
                 "mind: it governs consciousness, memory, thinking and sleep, and shows itself in "
                 "the complexion of the face and in the tongue.<br />"
                 "<b>Physical Imbalances:</b> palpitations, chest pain, shortness of breath, cold "
                 "hands, night sweats, restless sleep, dryness of the throat.<br />"
                 "<b>Emotional Imbalances:</b> anxiety, excitability, lack of joy, restlessness, "
                 "difficulty in expressing love and in connecting with others.<br />"
                 "In the balanced state the person is calm and joyful, thinks clearly, sleeps "
                 "well and is open to warm relations with others.")},
        {QT_TRANSLATE_NOOP("OrgansParams", "Yin of Lungs"),
         QT_TRANSLATE_NOOP(
                 "OrgansParams",
                 "Phase: Metal<br />Control:<br />"
                 "- circulation of liquids and energy<br />"
                 "- removal of toxins and mucus via the lungs and the skin<br />"
                 "- condition of the skin and hair<br />"
                 "- part of the parasympathetic nervous system<br />"
                 "- highest activity 3-5 h, lowest activity 15-17 h<br />"
                 "<!-- sep -->"
                 "<b>Physical Imbalances:</b> cough, frequent colds, shortness of breath, dry or "
                 "irritated skin, weak voice, sweating at the slightest effort.<br />"
                 "<b>Emotional Imbalances:</b> sadness, grief that is held on to, a feeling of "
                 "emptiness, difficulty in letting go of the past.<br />"
                 "In the balanced state breathing is free and deep, the skin is clean and the "
                 "person accepts changes and losses with composure.")},
        {QT_TRANSLATE_NOOP("OrgansParams", "Yin of Liver"),
         QT_TRANSLATE_NOOP(
                 "OrgansParams",
                 "Phase: Wood<br />Control:<br />"
                 "- metabolism and regeneration<br />"
                 "- energy balance of the body<br />"
                 "- blood flow and storage of blood<br />"
                 "- tendons and ligaments<br />"
                 "- part of the eyes and of the subcortical brain<br />"
                 "- highest activity 1-3 h, lowest activity 13-15 h<br />"
                 "<!-- sep -->"
                 "<b>Physical Imbalances:</b> headaches, tension in the muscles and tendons, tired "
                 "or dry eyes, digestive complaints, irregular cycles, waking at night.<br />"
                 "<b>Emotional Imbalances:</b> irritability, anger, impatience, frustration, "
                 "sudden changes of mood.<br />"
                 "In the balanced state the person is flexible, plans and decides with ease and "
                 "meets obstacles with patience.")},
        {QT_TRANSLATE_NOOP("OrgansParams", "Yin of Spleen"),
         QT_TRANSLATE_NOOP(
                 "OrgansParams",
                 "Phase: Earth<br />Control:<br />"
                 "- digestion and uptake of food<br />"
                 "- distribution of the energy of food<br />"
                 "- transport of liquids<br />"
                 "- blood and muscles<br />"
                 "- anabolic hormones<br />"
                 "- highest activity 9-11 h, lowest activity 21-23 h<br />"
                 "<!-- sep -->"
                 "<b>Physical Imbalances:</b> bloating, poor appetite or craving for sweets, "
                 "loose stools, heaviness of the limbs, tiredness after meals, swelling.<br />"
                 "<b>Emotional Imbalances:</b> worry, brooding, overthinking, a tendency to care "
                 "for others and forget oneself.<br />"
                 "In the balanced state digestion is good, the muscles are firm and the person "
                 "thinks practically and feels centred.")},
        {QT_TRANSLATE_NOOP("OrgansParams", "Yin of Kidneys"),
         QT_TRANSLATE_NOOP(
                 "OrgansParams",
                 "Phase: Water<br />Control:<br />"
                 "- urogenital functions<br />"
                 "- bones and nerve tissue<br />"
                 "- reproduction<br />"
                 "- the left meridian is linked more with the water balance, the right one more "
                 "with the hormonal functions<br />"
                 "- highest activity 17-19 h, lowest activity 5-7 h<br />"
                 "<!-- sep -->"
                 "<b>Physical Imbalances:</b> pain in the lower back and knees, frequent "
                 "urination, cold feet, ringing in the ears, early tiredness, brittle bones.<br />"
                 "<b>Emotional Imbalances:</b> fear, insecurity, lack of will power, a feeling of "
                 "being exhausted.<br />"
                 "In the balanced state the person has stamina and will power, feels secure and "
                 "keeps a good reserve of energy.")},
        {QT_TRANSLATE_NOOP("OrgansParams", "Yin of Pericardium"),
         QT_TRANSLATE_NOOP(
                 "OrgansParams",
                 "Phase: Fire<br />Control:<br />"
                 "- regulation of the cardiovascular system<br />"
                 "- anabolic processes<br />"
                 "- condition of the vessels<br />"
                 "- highest activity 19-21 h, lowest activity 7-9 h<br />"
                 "<!-- sep -->"
                 "<b>Physical Imbalances:</b> pressure in the chest, irregular heartbeat, "
                 "fluctuating blood pressure, hot palms, poor circulation.<br />"
                 "<b>Emotional Imbalances:</b> vulnerability, closing oneself off from others, "
                 "difficulty in trusting, emotional over-reaction.<br />"
                 "In the balanced state the person protects the heart without closing it and "
                 "keeps healthy borders in relations.")},
        {QT_TRANSLATE_NOOP("OrgansParams", "Yang of Small intestine"),
         QT_TRANSLATE_NOOP(
                 "OrgansParams",
                 "Phase: Fire<br />Control:<br />"
                 "- digestion in the duodenum and the small bowel<br />"
                 "- absorption of water<br />"
                 "- part of the sympathetic nervous system<br />"
                 "- highest activity 13-15 h, lowest activity 1-3 h<br />"
                 "<!-- sep -->"
                 "<b>Physical Imbalances:</b> abdominal pain, poor absorption of food, tension "
                 "in the neck and shoulders, hearing complaints.<br />"
                 "<b>Emotional Imbalances:</b> confusion, difficulty in telling the important "
                 "from the unimportant, indecision.<br />"
                 "In the balanced state the person judges clearly, sorts impressions well and "
                 "takes from food and experience what is useful.")},
        {QT_TRANSLATE_NOOP("OrgansParams", "Yang of Large intestine"),
         QT_TRANSLATE_NOOP(
                 "OrgansParams",
                 "Phase: Metal<br />Control:<br />"
                 "- elimination of wastes and mucus<br />"
                 "- a part in the work of the urogenital system<br />"
                 "- highest activity 5-7 h, lowest activity 17-19 h<br />"
                 "<!-- sep -->"
                 "<b>Physical Imbalances:</b> constipation or diarrhoea, bloating, skin "
                 "rashes, toothache, pain in the shoulders and arms.<br />"
                 "<b>Emotional Imbalances:</b> holding on to things, people and old habits, "
                 "rigidity, a critical attitude.")},
        {QT_TRANSLATE_NOOP("OrgansParams", "Yang of Gallbladder"),
         QT_TRANSLATE_NOOP(
                 "OrgansParams",
                 "Phase: Wood<br />Control:<br />"
                 "- functions of the gallbladder<br />"
                 "- part of the subcortical brain<br />"
                 "- highest activity 23-1 h, lowest activity 11-13 h<br />"
                 "<!-- sep -->"
                 "<b>Physical Imbalances:</b> headaches at the temples, bitter taste in the "
                 "mouth, poor digestion of fat, stiffness of the hips and sides.<br />"
                 "<b>Emotional Imbalances:</b> indecision, resentment, lack of courage to act.<br "
                 "/>"
                 "In the balanced state the person decides quickly and acts with courage and "
                 "good judgement.")},
        {QT_TRANSLATE_NOOP("OrgansParams", "Yang of Stomach"),
         QT_TRANSLATE_NOOP(
                 "OrgansParams",
                 "Phase: Earth<br />Control:<br />"
                 "- functions of the stomach<br />"
                 "- metabolism of the connective tissue<br />"
                 "- highest activity 7-9 h, lowest activity 19-21 h<br />"
                 "<!-- sep -->"
                 "<b>Physical Imbalances:</b> heartburn, nausea, belching, excessive or poor "
                 "appetite, pain in the upper abdomen.<br />"
                 "<b>Emotional Imbalances:</b> worry, nervousness, dissatisfaction, a need for "
                 "comfort from food.<br />"
                 "In the balanced state digestion is regular and the person feels nourished and "
                 "content.")},
        {QT_TRANSLATE_NOOP("OrgansParams", "Yang of Triple warmer"),
         QT_TRANSLATE_NOOP(
                 "OrgansParams",
                 "Phase: Fire<br />Control:<br />"
                 "- retrieval and distribution of energy<br />"
                 "- catabolic processes<br />"
                 "- the hormonal system<br />"
                 "- highest activity 21-23 h, lowest activity 9-11 h<br />"
                 "<!-- sep -->"
                 "<b>Physical Imbalances:</b> disturbed regulation of body temperature, "
                 "swelling, hormonal fluctuations, weak immunity, ear complaints.<br />"
                 "In the balanced state the upper, middle and lower parts of the body work "
                 "together and warmth and liquids are distributed evenly.")},
        {QT_TRANSLATE_NOOP("OrgansParams", "Yang of Bladder"),
         QT_TRANSLATE_NOOP(
                 "OrgansParams",
                 "Phase: Water<br />Control:<br />"
                 "- work together with the kidneys<br />"
                 "- highest activity 3pm to 5pm<br />"
                 "<!-- sep -->"
                 "<b>Physical Imbalances:</b> frequent or painful urination, back pain along "
                 "the spine, stiffness of the neck, headaches at the back of the head.<br />"
                 "<b>Emotional Imbalances:</b> restlessness, jealousy, holding on to old "
                 "grudges, fear of the future.<br />"
                 "In the balanced state the person is at ease, adapts to change and keeps a "
                 "steady flow of energy through the day.")},
};

} // namespace

// The keys are translated titles, not fixed identifiers. To find "Yin of Heart" a caller has to
// look up that title as translated in the same context and language; with a German translation
// loaded, the English title finds nothing if its translation differs. A table kept across a
// language change still holds the old keys and texts, so it has to be fetched again. Each call
// translates 24 strings, which makes it better to keep the table than to call this for every
// single lookup.
QHash<QString, QString> meridianTexts()
{
    // A local table that is filled completely before it is handed out, so callers never see a
    // partly built one and may change their copy without affecting others.
    QHash<QString, QString> table;
    // The context given to translate() has to match the one in the QT_TRANSLATE_NOOP marks; a
    // string without a translation comes back as its English source, so a partial translation
    // gives a table of mixed languages and not one with gaps. insert replaces the value of an
    // existing key: the twelve English titles differ, but if a translation rendered two of them
    // alike, the later entry would win and the table would hold eleven.
    for (const MeridianText &entry : texts)
        table.insert(QCoreApplication::translate("OrgansParams", entry.title),
                     QCoreApplication::translate("OrgansParams", entry.text));
    // Returned by value and owned by the caller. QHash shares its data implicitly, so passing the
    // table on costs little until someone modifies a copy.
    return table;
}
