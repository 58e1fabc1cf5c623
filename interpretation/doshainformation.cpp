/*
 * Builds three dosha records from a table of source strings and composes HTML descriptions from
 * them. The constructor calls loadItems, which translates each table row into a DoshaInfo; the
 * description methods then read those records, so their body texts keep the language of the last
 * rebuild. Labels and the introduction are translated at each call instead. After a language
 * change loadItems has to run before a description is requested, or the two languages mix.
 */
#include "interpretation/doshainformation.h"

#include "app/bidihelpers.h"
#include "app/texthelpers.h"

#include <QCoreApplication>

namespace {

// Registers the list type by name during static initialisation, ahead of the singleton, which is
// built at the first call of instance().
const int registeredDoshaList
        = qRegisterMetaType<QQmlListProperty<DoshaInfo>>("QQmlListProperty<DoshaInfo>");

// One row of untranslated source strings, all string literals, so the pointers stay valid for the
// whole run.
struct DoshaTexts
{
    const char *name;
    const char *association;
    const char *governs;
    const char *organs;
    const char *imbalance;
    const char *balance;
};

// The row order fixes the public index: 0 Vata, 1 Pitta, 2 Kapha. QT_TRANSLATE_NOOP only marks a
// literal for the translation tools and leaves it in the source language; its context must match
// the one used in doshaText, or the lookup falls back to the source text.
const DoshaTexts doshaTexts[3] = {
        {QT_TRANSLATE_NOOP("DoshaInformation", "Vata"),
         QT_TRANSLATE_NOOP("DoshaInformation", "air and ether (space)"),
         QT_TRANSLATE_NOOP("DoshaInformation",
                           "movement, including breathing, circulation, and nerve impulses"),
         QT_TRANSLATE_NOOP("DoshaInformation",
                           "colon, brain, thighs, bones, kidney, urinary bladder, pancreas"),
         QT_TRANSLATE_NOOP("DoshaInformation", "anxiety, insomnia, dry skin, and digestive issues"),
         QT_TRANSLATE_NOOP("DoshaInformation", "warm and nourishing foods, routine, and practices "
                                               "that promote grounding and relaxation")},
        {QT_TRANSLATE_NOOP("DoshaInformation", "Pitta"),
         QT_TRANSLATE_NOOP("DoshaInformation", "fire and water"),
         QT_TRANSLATE_NOOP("DoshaInformation", "digestion, metabolism, and energy production"),
         QT_TRANSLATE_NOOP("DoshaInformation",
                           "small intestine, liver, spleen, gallbladder, kidney, heart, pancreas"),
         QT_TRANSLATE_NOOP("DoshaInformation",
                           "irritability, inflammation, acidity, and skin issues"),
         QT_TRANSLATE_NOOP("DoshaInformation",
                           "cooling and soothing foods, mindfulness, and activities that promote "
                           "a calm and composed state")},
        {QT_TRANSLATE_NOOP("DoshaInformation", "Kapha"),
         QT_TRANSLATE_NOOP("DoshaInformation", "earth and water"),
         QT_TRANSLATE_NOOP("DoshaInformation", "structure and lubrication in the body"),
         QT_TRANSLATE_NOOP("DoshaInformation", "stomach, lungs, pericardium, triple warmer, "
                                               "urinary bladder, pancreas"),
         QT_TRANSLATE_NOOP("DoshaInformation",
                           "lethargy, weight gain, congestion, and respiratory issues"),
         QT_TRANSLATE_NOOP("DoshaInformation",
                           "warm and light foods, regular exercise, and activities that promote "
                           "stimulation and warmth")},
};

QString doshaText(const char *source)
{
    return QCoreApplication::translate("DoshaInformation", source);
}

// Uses the context of the DoshaInfo class, so the labels in the HTML share their translations with
// the caption properties of the records.
QString doshaInfoLabel(const char *source)
{
    return QCoreApplication::translate("DoshaInfo", source);
}

} // namespace

// The object is created at the first call, and its texts take the language active at that moment.
DoshaInformation *DoshaInformation::instance()
{
    // Lives until the process ends.
    static DoshaInformation *holder = new DoshaInformation;
    return holder;
}

DoshaInformation::DoshaInformation()
    : QObject(nullptr)
{
    Q_UNUSED(registeredDoshaList)
    loadItems();
}

void DoshaInformation::loadItems()
{
    // The member list is emptied before the records are deleted, so it holds no dangling pointers
    // while destructors run. On the first call the list is empty and the deletion does nothing.
    const QList<DoshaInfo *> old = m_doshas;
    m_doshas.clear();
    qDeleteAll(old);

    for (const DoshaTexts &texts : doshaTexts) {
        // The setters emit their signals here, but nobody can be connected yet, because the record
        // joins the list only once it is complete.
        auto *info = new DoshaInfo(this);
        info->setName(doshaText(texts.name));
        info->setAssociation(doshaText(texts.association));
        info->setGoverns(doshaText(texts.governs));
        info->setOrgans(doshaText(texts.organs));
        info->setImbalance(doshaText(texts.imbalance));
        info->setBalance(doshaText(texts.balance));
        m_doshas.append(info);
    }
}

DoshaInfo *DoshaInformation::dosha(int index) const
{
    return index >= 0 && index < m_doshas.size() ? m_doshas.at(index) : nullptr;
}

// Energy and deviation come from the caller and not from the record, so one shared record can
// serve several experiments. Both are ignored when withvalues is false.
QString DoshaInformation::getDoshaDescriptionStr(int index, double energy, double deviation,
                                                 bool withvalues) const
{
    const DoshaInfo *info = dosha(index);
    if (!info)
        return QString();

    const QString spacer = QStringLiteral("<span>&nbsp;</span><br />");
    QString text = QStringLiteral("<b>%1</b><br />").arg(info->name());
    // With values the order is name, blank line, two value lines, blank line, texts; without them
    // a single blank line separates name and texts.
    if (withvalues) {
        text += spacer;
        text += labelledValueHtml(doshaInfoLabel("Energy deviation"),
                                  numberValueText(energy, 2) + QLatin1Char(' ')
                                          + energyUnitText(true))
                + QStringLiteral("<br />");
        text += labelledValueHtml(doshaInfoLabel("Deviation"), percentValueText(deviation, 2))
                + QStringLiteral("<br />");
    }
    text += spacer;
    const auto line = [](const QString &label, const QString &value) {
        return labelledValueHtml(label, value) + QStringLiteral("<br />");
    };
    text += line(doshaInfoLabel("Associated with the elements"), info->association());
    text += line(doshaInfoLabel("Governs"), info->governs());
    text += line(doshaInfoLabel("Connected with the following organs"), info->organs());
    text += line(doshaInfoLabel("Characteristics of imbalance may include"), info->imbalance());
    // The last entry gets no line break, so the caller decides on the spacing after it.
    text += labelledValueHtml(doshaInfoLabel("To balance, Ayurveda recommends"), info->balance());
    // The deviation keeps its minus in front in Arabic ("-32.52%").
    return numbersInText(text, true);
}

QString DoshaInformation::getDoshasDescription() const
{
    QString text = tr("Ayurveda, the traditional medicine of India, describes three doshas, "
                      "Vata, Pitta and Kapha: the forces made of the five elements that govern "
                      "the processes of the body and the mind. Every person is born with an "
                      "individual constitution, a combination of the three doshas in which one "
                      "or two of them usually prevail. As long as the doshas stay in the "
                      "proportion of this constitution the person keeps well; when one of them "
                      "grows too strong or too weak, the balance is lost, and such an imbalance "
                      "is regarded as a cause of health problems.");
    // The zeros are placeholders: with withvalues false they do not reach the text. Two blank
    // lines go before each dosha, the first included, which sets it apart from the introduction.
    for (int i = 0; i < m_doshas.size(); ++i) {
        text += QStringLiteral("<span>&nbsp;</span><br /><span>&nbsp;</span><br/>");
        text += getDoshaDescriptionStr(i, 0, 0, false);
    }
    return text;
}

// The list object reads the current records through its callbacks and keeps no copy, so after a
// rebuild it returns the new ones. QML cannot alter it, as only count and at are given.
QQmlListProperty<DoshaInfo> DoshaInformation::doshasProperty()
{
    return QQmlListProperty<DoshaInfo>(this, nullptr, &DoshaInformation::doshasCount,
                                       &DoshaInformation::doshasAt);
}

int DoshaInformation::doshasCount(QQmlListProperty<DoshaInfo> *list)
{
    return static_cast<DoshaInformation *>(list->object)->m_doshas.size();
}

// Goes through dosha(), so an index outside the records gives null.
DoshaInfo *DoshaInformation::doshasAt(QQmlListProperty<DoshaInfo> *list, int index)
{
    return static_cast<DoshaInformation *>(list->object)->dosha(index);
}
