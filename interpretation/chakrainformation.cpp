/*
 * Turns seven fixed records of chakra texts and colours into translated ChakraInfo objects and
 * formats them as HTML. The constructor calls loadItems, so the list is full once instance()
 * returns; a later loadItems discards the objects and translates again. Lookups by index go
 * through chakra(), which answers a bad index with null, and the two builders that take an index
 * turn that null into an empty string. The centers flag switches the builders between chakra and
 * nervous system wording, and QML reads the same list through static callbacks.
 */
#include "interpretation/chakrainformation.h"

#include "app/bidihelpers.h"
#include "app/sharedcolors.h"
#include "app/texthelpers.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace {

// Initialised at start-up for its side effect: qRegisterMetaType makes the list type known to the
// meta-object system under the type string that the chakras property uses. The returned id itself
// is not needed.
const int registeredChakraInfoList
        = qRegisterMetaType<QQmlListProperty<ChakraInfo>>("QQmlListProperty<ChakraInfo>");

// The texts of one record, untranslated.
struct ChakraTexts
{
    // The rows of chakraTexts are filled by position, so these fields must keep the order of the
    // initialisers there. Swapping two neighbouring text pointers would still compile and show a
    // text under the wrong label.
    const char *name;
    const char *nameCenter;
    const char *colorName;
    // Plain 0xRRGGBB without an alpha byte. QColor's QRgb constructor ignores alpha and yields an
    // opaque colour, so 0xD31145 does not come out transparent.
    QRgb color;
    QRgb altColor;
    const char *element;
    const char *energy;
    const char *projection;
    const char *keyWords;
    // Goes to one of two setters by position: the first five rows name a sense or its organ and
    // fill feelingsOrgan, the last two fill feelings.
    const char *feeling;
    const char *psychologicalAspects;
    const char *physicalAspects;
    // Null in the Anahata row, where loadItems repeats physicalAspects instead. This is the only
    // field tested for null.
    const char *physicalAspectsCenter;
    const char *functional;
    const char *effect;
};

// Row i becomes the record with number i + 1, and chakraParagraphs follows the same order.
// QT_TRANSLATE_NOOP only marks a literal for extraction; translating here would freeze the
// start-up language. The literal is also the lookup key, so rewording it detaches its existing
// translations.
const ChakraTexts chakraTexts[7] = {
        {QT_TRANSLATE_NOOP("ChakraInformation", "Muladhara"),
         QT_TRANSLATE_NOOP("ChakraInformation", "Nervous system center 1"),
         QT_TRANSLATE_NOOP("ChakraInformation", "red"), 0xD31145, 0xF90B0B,
         QT_TRANSLATE_NOOP("ChakraInformation", "Earth"),
         QT_TRANSLATE_NOOP("ChakraInformation", "energy of Earth"),
         QT_TRANSLATE_NOOP("ChakraInformation",
                           "Spine ending between anus and genitals, perineum area"),
         QT_TRANSLATE_NOOP("ChakraInformation", "vital force, power, stamina"),
         QT_TRANSLATE_NOOP("ChakraInformation", "sense of smell"),
         QT_TRANSLATE_NOOP("ChakraInformation", "safety, prudence, patience, vigilance, "
                                                "selfishness, self-defense, struggle"),
         QT_TRANSLATE_NOOP("ChakraInformation",
                           "adrenal gland, skeleton, backbone, spinal cord, kidney, rectum"),
         QT_TRANSLATE_NOOP("ChakraInformation", "reproductive systems, pelvis area, sex organs, "
                                                "potency, and fluid functions"),
         QT_TRANSLATE_NOOP("ChakraInformation",
                           "movement functions, endurance, physical strength, resistance to "
                           "cold and fatigue, the body's sense of its own weight"),
         QT_TRANSLATE_NOOP("ChakraInformation",
                           "strengthened immunity, optimism, a feeling of stability and of "
                           "firm ground under one's feet")},
        {QT_TRANSLATE_NOOP("ChakraInformation", "Svadhisthana"),
         QT_TRANSLATE_NOOP("ChakraInformation", "Nervous system center 2"),
         QT_TRANSLATE_NOOP("ChakraInformation", "orange"), 0xE87D1D, 0xFF8D0B,
         QT_TRANSLATE_NOOP("ChakraInformation", "Water"),
         QT_TRANSLATE_NOOP("ChakraInformation", "energy of life"),
         QT_TRANSLATE_NOOP("ChakraInformation", "4-6 cm below the navel, at pubic bone level"),
         QT_TRANSLATE_NOOP("ChakraInformation", "attractiveness, material creativity"),
         QT_TRANSLATE_NOOP("ChakraInformation", "taste"),
         QT_TRANSLATE_NOOP("ChakraInformation", "passion, self-appraisal, fear, authority, "
                                                "aggressiveness, contempt, egoism, thrift"),
         QT_TRANSLATE_NOOP("ChakraInformation", "digestive apparatus, bowels, urogenital system"),
         QT_TRANSLATE_NOOP("ChakraInformation", "adrenal gland, bones, teeth, nails. Also "
                                                "controls blood, kidneys and bladder"),
         QT_TRANSLATE_NOOP("ChakraInformation",
                           "digestion and absorption, water and salt balance, reproductive "
                           "functions, sensuality"),
         QT_TRANSLATE_NOOP("ChakraInformation",
                           "improved digestion, vitality, joy of life, a balanced emotional "
                           "state")},
        {QT_TRANSLATE_NOOP("ChakraInformation", "Manipura"),
         QT_TRANSLATE_NOOP("ChakraInformation", "Nervous system center 3"),
         QT_TRANSLATE_NOOP("ChakraInformation", "yellow"), 0xFFF353, 0xFFEB21,
         QT_TRANSLATE_NOOP("ChakraInformation", "Fire"),
         QT_TRANSLATE_NOOP("ChakraInformation", "morality"),
         QT_TRANSLATE_NOOP("ChakraInformation", "5-7 cm above the navel, solar plexus"),
         QT_TRANSLATE_NOOP("ChakraInformation", "will, persistence, power, resolution"),
         QT_TRANSLATE_NOOP("ChakraInformation", "vision"),
         QT_TRANSLATE_NOOP("ChakraInformation", "self-expression, self-affirmation, courage, "
                                                "emotionality, enthusiasm, guile, fear"),
         QT_TRANSLATE_NOOP("ChakraInformation",
                           "stomach, pancreas, excretory glands, liver, solar plexus"),
         QT_TRANSLATE_NOOP("ChakraInformation", "pancreas, liver, digestive system, spleen, "
                                                "gull bladder, and lower back"),
         QT_TRANSLATE_NOOP("ChakraInformation",
                           "metabolism, digestion, regulation of body temperature, physical "
                           "activity and working capacity"),
         QT_TRANSLATE_NOOP("ChakraInformation",
                           "self-confidence, purposefulness, an even mood, a steady metabolism")},
        {QT_TRANSLATE_NOOP("ChakraInformation", "Anahata"),
         QT_TRANSLATE_NOOP("ChakraInformation", "Nervous system center 4"),
         QT_TRANSLATE_NOOP("ChakraInformation", "green"), 0x00A14B, 0x44DE00,
         QT_TRANSLATE_NOOP("ChakraInformation", "Air"),
         QT_TRANSLATE_NOOP("ChakraInformation", "love"),
         QT_TRANSLATE_NOOP("ChakraInformation", "thorax centre"),
         QT_TRANSLATE_NOOP("ChakraInformation", "love, kindness, compassion, harmony"),
         QT_TRANSLATE_NOOP("ChakraInformation", "tactile organs"),
         QT_TRANSLATE_NOOP("ChakraInformation", "obligation, responsibility, empathy, love for "
                                                "one's neighbour, indecision"),
         QT_TRANSLATE_NOOP("ChakraInformation",
                           "cardiovascular system, circulation of the blood, lungs, thyroid "
                           "gland, mammary glands"),
         nullptr,
         QT_TRANSLATE_NOOP("ChakraInformation",
                           "blood circulation, heart rhythm, depth of breathing, regulation of "
                           "blood pressure"),
         QT_TRANSLATE_NOOP("ChakraInformation",
                           "calm, openness towards others, a harmonious heart rhythm, easier "
                           "breathing")},
        {QT_TRANSLATE_NOOP("ChakraInformation", "Vishuddha"),
         QT_TRANSLATE_NOOP("ChakraInformation", "Nervous system center 5"),
         QT_TRANSLATE_NOOP("ChakraInformation", "azure"), 0x0096D6, 0x1493E3,
         QT_TRANSLATE_NOOP("ChakraInformation", "Ether"),
         QT_TRANSLATE_NOOP("ChakraInformation", "creativity"),
         QT_TRANSLATE_NOOP("ChakraInformation", "base of neck, thymus"),
         QT_TRANSLATE_NOOP("ChakraInformation",
                           "creativity, harmony, composure, self-actualization"),
         QT_TRANSLATE_NOOP("ChakraInformation", "hearing"),
         QT_TRANSLATE_NOOP("ChakraInformation", "emotion, inspiration, creation, sociability, "
                                                "emotional-spiritual activity"),
         QT_TRANSLATE_NOOP("ChakraInformation",
                           "spinal cord, throat, neck, oesophagus, heart, lungs"),
         QT_TRANSLATE_NOOP("ChakraInformation", "thyroid,  neck, throat, voice, airways, upper "
                                                "lungs, mood and energy"),
         QT_TRANSLATE_NOOP("ChakraInformation",
                           "breathing, swallowing, speech and voice, the hormones of the "
                           "thyroid gland"),
         QT_TRANSLATE_NOOP("ChakraInformation",
                           "clear and confident speech, ease of self-expression, a steadier "
                           "metabolism")},
        {QT_TRANSLATE_NOOP("ChakraInformation", "Ajna"),
         QT_TRANSLATE_NOOP("ChakraInformation", "Nervous system center 6"),
         QT_TRANSLATE_NOOP("ChakraInformation", "blue"), 0x004693, 0x325BE5,
         QT_TRANSLATE_NOOP("ChakraInformation", "Light"),
         QT_TRANSLATE_NOOP("ChakraInformation", "mind, intuition"),
         QT_TRANSLATE_NOOP("ChakraInformation", "the centre of brain, epiphysis"),
         QT_TRANSLATE_NOOP("ChakraInformation", "wisdom, will"),
         QT_TRANSLATE_NOOP("ChakraInformation", "intuition"),
         QT_TRANSLATE_NOOP("ChakraInformation",
                           "reason, will, intellect, logic, empathy, inspiration, directivity, "
                           "analysis, imagination"),
         QT_TRANSLATE_NOOP("ChakraInformation",
                           "brain, hypophysis, hypothalamus, head, nervous system"),
         QT_TRANSLATE_NOOP("ChakraInformation",
                           "pituitary and Pineal glands, endocrine system, left brain "
                           "hemisphere, nose, eyers, sinuses, nervous system"),
         QT_TRANSLATE_NOOP("ChakraInformation",
                           "concentration, memory, the rhythm of sleep, coordination of the "
                           "senses"),
         QT_TRANSLATE_NOOP("ChakraInformation",
                           "clarity of thought, a better memory, sound sleep, stronger "
                           "intuition")},
        {QT_TRANSLATE_NOOP("ChakraInformation", "Sahasrara"),
         QT_TRANSLATE_NOOP("ChakraInformation", "Nervous system center 7"),
         QT_TRANSLATE_NOOP("ChakraInformation", "violet"), 0x4516A0, 0x8A12E8,
         QT_TRANSLATE_NOOP("ChakraInformation", "Light"),
         QT_TRANSLATE_NOOP("ChakraInformation", "will, consciousness, creativity"),
         QT_TRANSLATE_NOOP("ChakraInformation", "top of the head, vertex"),
         QT_TRANSLATE_NOOP("ChakraInformation", "cosmic perception, super consciousness, unity"),
         QT_TRANSLATE_NOOP("ChakraInformation", "collective mind"),
         QT_TRANSLATE_NOOP("ChakraInformation",
                           "spirituality, wisdom, enlightenment, self-actualization, "
                           "unselfishness, integrity"),
         QT_TRANSLATE_NOOP("ChakraInformation",
                           "brain, pineal gland, skin, reproduction, hormone balance"),
         QT_TRANSLATE_NOOP("ChakraInformation",
                           "hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  "
                           "central nervous system, subconscious functioning"),
         QT_TRANSLATE_NOOP("ChakraInformation",
                           "regulation of the nervous and hormone systems, the rhythm of sleep "
                           "and waking, overall vitality"),
         QT_TRANSLATE_NOOP("ChakraInformation",
                           "inner peace, a sense of purpose, balanced hormones, deeper rest")},
};

// Theme and signs of the extremes of each chakra in the psychosomatic
// introduction; %1 is the chakra's number and colour word.
const char *const chakraParagraphs[7] = {
        QT_TRANSLATE_NOOP("ChakraInformation",
                          "%1 - survival, safety and the body's vitality. Extreme "
                          "introversion: anxiety, mistrust, fear of change, withdrawal into "
                          "oneself. Extreme extraversion: greed, aggression, stubbornness, "
                          "striving for possession and dominance."),
        QT_TRANSLATE_NOOP("ChakraInformation",
                          "%1 - pleasure, sexuality and the joy of life. Extreme introversion: "
                          "guilt, suppressed wishes, emotional coldness. Extreme extraversion: "
                          "dependence on pleasure, jealousy, manipulation of others."),
        QT_TRANSLATE_NOOP("ChakraInformation",
                          "%1 - will, power and self-esteem. Extreme introversion: "
                          "self-doubt, indecision, fear of failure. Extreme extraversion: the "
                          "urge to control, anger, ambition at any price."),
        QT_TRANSLATE_NOOP("ChakraInformation",
                          "%1 - love, compassion and relations with others. Extreme "
                          "introversion: loneliness, resentment, fear of closeness. Extreme "
                          "extraversion: self-sacrifice, possessive love, dependence on the "
                          "approval of others."),
        QT_TRANSLATE_NOOP("ChakraInformation",
                          "%1 - communication, self-expression and creativity. Extreme "
                          "introversion: shyness, difficulty in speaking out, unexpressed "
                          "feelings. Extreme extraversion: talkativeness, arrogance, an "
                          "inability to listen."),
        QT_TRANSLATE_NOOP("ChakraInformation",
                          "%1 - intellect, intuition and insight. Extreme introversion: "
                          "confusion, daydreaming, escape from reality. Extreme extraversion: "
                          "dogmatism, cold rationality, intolerance of other views."),
        QT_TRANSLATE_NOOP("ChakraInformation",
                          "%1 - spirituality, the meaning of life and unity with the world. "
                          "Extreme introversion: apathy, a feeling of emptiness, loss of "
                          "meaning. Extreme extraversion: fanaticism, detachment from everyday "
                          "life, a feeling of being chosen."),
};

// Looks a table literal up in the language in force at the time of the call. The context must
// equal the one in the QT_TRANSLATE_NOOP marks; otherwise no entry matches and translate returns
// the English source.
QString chakraText(const char *source)
{
    return QCoreApplication::translate("ChakraInformation", source);
}

// The same lookup for captions, but in the ChakraInfo context: a caption is translated only if its
// spelling matches a source text recorded there.
QString chakraInfoLabel(const char *source)
{
    return QCoreApplication::translate("ChakraInfo", source);
}

// An energy and an alignment as the language writes them, as the percentage
// beside them is.
QString valueText(double value)
{
    return numberValueText(value, 1);
}

QString alignText(double align)
{
    // The conversion to int drops the fraction towards zero and does not round: 12.9 becomes 12,
    // -12.9 becomes -12, and -0.5 becomes 0.
    return percentValueText(int(align));
}

} // namespace

ChakraInformation *ChakraInformation::s_instance = nullptr;

ChakraInformation *ChakraInformation::instance()
{
    // Building on first use lets the constructor, which already translates, see the translators
    // installed by then. The test and the assignment take no lock, so calls must stay on one
    // thread.
    if (!s_instance)
        s_instance = new ChakraInformation;
    return s_instance;
}

void ChakraInformation::release()
{
    delete s_instance;
    // Without this reset the next instance() would return the deleted object; with it, a later
    // call builds a fresh one. A second release() then deletes null, which does nothing.
    s_instance = nullptr;
}

// No parent is given and the destructor is private, so the object lives until release() is called.
ChakraInformation::ChakraInformation()
    : QObject(nullptr)
{
    Q_UNUSED(registeredChakraInfoList)
    loadItems();
}

ChakraInformation::~ChakraInformation() = default;

void ChakraInformation::loadItems()
{
    // Taken out of the member before deletion, so that code triggered by a record's destruction
    // finds an empty list and gets null from chakra(), not a dangling pointer. On the first call
    // both lists are empty.
    const QList<ChakraInfo *> old = m_chakras;
    m_chakras.clear();
    qDeleteAll(old);

    // The bound equals the size of chakraTexts and of chakraParagraphs; a row added to one needs a
    // partner in the other and a new limit here.
    for (int i = 0; i < 7; ++i) {
        const ChakraTexts &texts = chakraTexts[i];
        auto *info = new ChakraInfo(this);
        // Numbers start at 1 and list indexes at 0. getChakrasDescription subtracts the offset
        // again to find its paragraph, and the picture names use the number.
        info->setNumber(i + 1);
        info->setName(chakraText(texts.name));
        info->setNameCenter(chakraText(texts.nameCenter));
        info->setColorName(chakraText(texts.colorName));
        info->setProjection(chakraText(texts.projection));
        info->setKeyWords(chakraText(texts.keyWords));
        info->setElement(chakraText(texts.element));
        info->setEnergy(chakraText(texts.energy));
        // Rows 0 to 4 carry a sense or its organ, rows 5 and 6 (intuition, collective mind) do
        // not. Since one field of the pair is filled, getChakraDescriptionStr can choose its line
        // by testing which is non-empty.
        if (i < 5)
            info->setFeelingsOrgan(chakraText(texts.feeling));
        else
            info->setFeelings(chakraText(texts.feeling));
        info->setPsychologicalAspects(chakraText(texts.psychologicalAspects));
        // Must come before setPhysicalAspectsCenter, whose fallback reads this value back from the
        // record; in the other order the fourth centre would miss its text.
        info->setPhysicalAspects(chakraText(texts.physicalAspects));
        info->setFunctional(chakraText(texts.functional));
        info->setEffect(chakraText(texts.effect));
        // The fourth centre controls what its chakra does.
        info->setPhysicalAspectsCenter(texts.physicalAspectsCenter
                                               ? chakraText(texts.physicalAspectsCenter)
                                               : info->physicalAspects());
        info->setColor(QColor(texts.color));
        info->setAltColor(QColor(texts.altColor));
        m_chakras.append(info);
    }
}

ChakraInfo *ChakraInformation::chakra(int index) const
{
    // QList::at() requires a valid index, so both bounds are tested before it. With seven records
    // 0 to 6 pass, while -1 and 7 give null, which callers have to check.
    return index >= 0 && index < m_chakras.size() ? m_chakras.at(index) : nullptr;
}

// Headings and paragraphs are translated on each call, but the record texts were translated by the
// last loadItems. After a language switch loadItems must therefore run first, or one text would
// mix two languages.
QString ChakraInformation::getChakrasDescription(bool centers) const
{
    QString text;
    if (centers) {
        text = QStringLiteral("<b>%1</b>").arg(tr("Centers of the autonomic nervous system"));
        text += QStringLiteral("<br><span>&nbsp;</span><br>");
        for (const ChakraInfo *info : m_chakras) {
            // The number replaces %1 first. The two strings then go through one two-argument
            // arg(), which fills %2 and %3 in a single pass, so a percent sign with a digit inside
            // a translation is not taken for a placeholder.
            text += QStringLiteral("%1. <b>%2</b> %3<br>")
                            .arg(info->number())
                            .arg(tr("Organs and Systems under control:"),
                                 info->physicalAspectsCenter());
            if (info->number() == 4)
                text += labelledValueHtml(chakraInfoLabel("Physical aspects"),
                                          info->physicalAspects())
                        + QStringLiteral("<br>");
            else
                text += labelledValueHtml(chakraInfoLabel("Psychological aspects"),
                                          info->psychologicalAspects())
                        + QStringLiteral("<br>");
        }
        return text;
    }

    // Collected as a list so that the blank line falls between paragraphs and not after the last:
    // five introductory entries and seven chakra entries make twelve paragraphs with eleven
    // separators.
    QStringList paragraphs;
    paragraphs << QStringLiteral("<b><i>%1</i></b>")
                          .arg(tr("Psychosomatic interpretation of the chakras"));
    paragraphs << tr("The chakras view shows the energy centres of the body. The size of a "
                     "centre is the energy level of the sectors that belong to it; its balance "
                     "is the difference between the energies of its left-hand and right-hand "
                     "sectors.");
    paragraphs << tr("The chakra sectors follow the tradition of Ayurvedic medicine and differ "
                     "from the sectors of the finger images.");
    paragraphs << tr("On the graph the grey or green corridor holds the optimal values, the "
                     "yellow corridor values that deserve attention and the red corridor "
                     "values far from the optimum.");
    paragraphs << tr("The left side of the screen stands for social life and extroversion, the "
                     "right side for private life and introversion.");
    for (const ChakraInfo *info : m_chakras) {
        // QColor::name() gives the colour as #rrggbb, which the font tag accepts. The first record
        // yields the words "1 (red)" in #d31145.
        const QString opening = QStringLiteral("<font color=\"%1\">%2 (%3)</font>")
                                        .arg(info->color().name())
                                        .arg(info->number())
                                        .arg(info->colorName());
        // Number minus one is the array index, so chakra 7 reads entry 6. The coloured opening
        // replaces %1 after the translation, which lets a translator place it anywhere in the
        // sentence.
        paragraphs << chakraText(chakraParagraphs[info->number() - 1]).arg(opening);
    }
    return paragraphs.join(QStringLiteral("<br><br>"));
}

QString ChakraInformation::getChakraDescriptionStr(int index, double value, double align,
                                                   bool centers) const
{
    const ChakraInfo *info = chakra(index);
    if (!info)
        return QString();

    // The inner value is the finished text to print, unrelated to the measured double of the same
    // name outside.
    const auto line = [](const QString &label, const QString &value) {
        return labelledValueHtml(label, value) + QStringLiteral("<br />");
    };
    QString text;
    if (centers) {
        text += QStringLiteral("<b>%1</b><br />").arg(info->nameCenter());
    } else {
        text += line(chakraInfoLabel("Number of chakra"), QString::number(info->number()));
        text += line(chakraInfoLabel("Name of chakra"), info->name());
    }
    // This line shows the measured level with its unit. The chakra version prints a second line
    // with the same label further down, holding the record's own text, such as "love" for Anahata.
    text += line(chakraInfoLabel("Energy"),
                 valueText(value) + QLatin1Char(' ') + energyUnitText(true));
    text += line(chakraInfoLabel("Alignment"), alignText(align));
    text += QStringLiteral("<span>&nbsp;</span><br />");

    if (!centers) {
        text += line(chakraInfoLabel("Color"), info->colorName());
        text += line(chakraInfoLabel("Projection onto physical level"), info->projection());
        text += line(chakraInfoLabel("Key words"), info->keyWords());
        text += line(chakraInfoLabel("Element"), info->element());
        text += line(chakraInfoLabel("Energy"), info->energy());
        // loadItems fills either feelings or feelingsOrgan, so one line with this label appears:
        // index 4 takes "hearing" from feelingsOrgan, index 5 takes "intuition" from feelings.
        if (!info->feelings().isEmpty())
            text += line(chakraInfoLabel("Controlled feeling"), info->feelings());
        if (!info->feelingsOrgan().isEmpty())
            text += line(chakraInfoLabel("Controlled feeling"), info->feelingsOrgan());
    }

    text += line(chakraInfoLabel("Physical aspects"), info->physicalAspects());
    text += line(chakraInfoLabel("Psychological aspects"), info->psychologicalAspects());
    // The centre version ends here, without the functional and effect lines, but its text still
    // needs the same numbersInText pass as the full version.
    if (centers)
        return numbersInText(text, true);

    text += line(chakraInfoLabel("Functional manifestations"), info->functional());
    // Built without the line helper, so that no break trails the last entry.
    text += labelledValueHtml(chakraInfoLabel("An effect from working with chakra"),
                              info->effect());
    return numbersInText(text, true);
}

QString ChakraInformation::pictureSuffix(qreal devicePixelRatio)
{
    // Tested from the highest threshold down with strict comparisons: 2.0 gives @2x, 1.5 and 1.25
    // give @15x, 1.0 gives an empty suffix. In the opposite order 2.0 would already pass the 1.0
    // test and get @15x.
    if (devicePixelRatio > 1.5)
        return QStringLiteral("@2x");
    if (devicePixelRatio > 1.0)
        return QStringLiteral("@15x");
    return QString();
}

QString ChakraInformation::getChakraSmallDescriptionTableStr(int index, double value, double align,
                                                             bool centers) const
{
    const ChakraInfo *info = chakra(index);
    if (!info)
        return QString();

    QString text = QStringLiteral("<table cellspacing=\"2\" cellpadding=\"0\" border=\"0\"><tr>");
    // QGuiApplication reports the highest ratio among the screens, so that one decides the picture
    // even for a window on another screen. Without an application object the ratio is 1.0 and the
    // suffix empty.
    const QString suffix = pictureSuffix(qApp ? qApp->devicePixelRatio() : 1.0);
    // Shared by both layouts. This part opens no cell or paragraph, so the branch that uses it
    // must have opened both.
    const QString energyLine
            = labelledValueHtml(chakraInfoLabel("Energy"),
                                valueText(value) + QLatin1Char(' ') + energyUnitText(true))
              + QStringLiteral("<br />");
    // Closes the paragraph and the cell, so it has to come last in its cell, after energyLine.
    const QString alignLine = labelledValueHtml(chakraInfoLabel("Alignment"), alignText(align))
                              + QStringLiteral("</p></td>");
    // Centres get one cell with name, energy and alignment; chakras get three: the picture, number
    // with name, then energy with alignment.
    if (centers) {
        text += QStringLiteral("<td><p style=\"font-size:12px\"><b>%1</b><br />")
                        .arg(info->nameCenter());
        text += energyLine + alignLine;
    } else {
        text += QStringLiteral("<td width=\"70\"><img src=\":/images/chakra_%1%2.png\" "
                               "align=\"left\" width=\"64\" height=\"64\"></td>")
                        .arg(info->number())
                        .arg(suffix);
        text += QStringLiteral("<td><p style=\"font-size:12px\">")
                + labelledValueHtml(chakraInfoLabel("Number of chakra"),
                                    QString::number(info->number()))
                + QStringLiteral("<br />");
        text += labelledValueHtml(chakraInfoLabel("Name of chakra"), info->name())
                + QStringLiteral("</p></td>");
        text += QStringLiteral("<td><p style=\"font-size:12px\">") + energyLine + alignLine;
    }
    text += QStringLiteral("</tr></table>");
    return numbersInText(text, true);
}

QQmlListProperty<ChakraInfo> ChakraInformation::chakrasProperty()
{
    // With only count and at functions the list is read-only for QML, which has no way to append
    // or clear. The first argument arrives as list->object, where both callbacks find this
    // instance; neither reads the data pointer, so it stays null.
    return QQmlListProperty<ChakraInfo>(this, nullptr, &ChakraInformation::chakrasCount,
                                        &ChakraInformation::chakrasAt);
}

int ChakraInformation::chakrasCount(QQmlListProperty<ChakraInfo> *list)
{
    // The callback is static because QQmlListProperty stores plain function pointers. The cast
    // relies on chakrasProperty having put a ChakraInformation in object.
    return static_cast<ChakraInformation *>(list->object)->m_chakras.size();
}

ChakraInfo *ChakraInformation::chakrasAt(QQmlListProperty<ChakraInfo> *list, int index)
{
    // Going through chakra() adds its range test, so a request past the end gives QML null and
    // does not read outside the list.
    return static_cast<ChakraInformation *>(list->object)->chakra(index);
}
