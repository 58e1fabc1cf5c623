/*
 * Keeps the table of names that documents use and turns a stored name into the one shown to a
 * person. The table holds source texts only: QT_TRANSLATE_NOOP marks each for the translation
 * tools and leaves the plain string, so nothing is translated when the program starts. The actual
 * translation happens in shownOrganName, on each call, through the translators installed at that
 * moment. Both halves are tied together by the context string, which has to be the same in the
 * table and in the translate call, and by the exact spelling of each name.
 */
#include "interpretation/organnames.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace {

// Spelled exactly as the documents spell them.
const char *const names[] = {
        QT_TRANSLATE_NOOP("Organs and systems names", "Abdominal zone"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Adrenals"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Appendix"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Blind gut"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Canine (Cuspid)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Canine (Left Lower Cuspid)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Canine (Right Lower Cuspid)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Canine (Right Upper Cuspid)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Cardiovascular system"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Cerebral zone (cortex)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Cerebral zone (vessels)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Coccyx"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Coccyx, Pelvis minor zone"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Coccyx, Pelvis minor zone, Prostate"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Colon - ascending"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Colon - descending"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Colon - sigmoid"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Colon - transverse"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Coronary vessels"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Digestive system"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Duodenum"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Ears, nose, maxillary sinus"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Endocrine system"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Epiphysis"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Eyes"),
        QT_TRANSLATE_NOOP("Organs and systems names", "First Incisor (Left Upper Central)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "First Incisor (Left Upper Lateral)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "First Incisor (Right Upper Central)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "First Molar (Left Lower)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "First Molar (Left Upper)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "First Molar (Right Lower)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "First Molar (Right Upper)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "First Premolar (Left Lower Biscupid)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "First Premolar (Left Upper 1st Bicuspid)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "First Premolar (Right Lower Biscupid)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "First Premolar (Right Upper 1st Bicuspid)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Gallbladder"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Head"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Heart"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Hypophysis"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Hypothalamus"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Ileum"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Immune system"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Incisor (Left Lower Central)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Incisor (Left Lower Lateral)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Incisor (Righ Lower Central)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Jaw, Teeth"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Jejunum"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Kapha"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Kidneys"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Left eye"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Left kidney"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Liver"),
        QT_TRANSLATE_NOOP("Organs and systems names",
                          "Mammary glands (for women), Respiratory system"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Mammary glands, Respiratory system"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Musculoskeletal system"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Nervous system"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Other"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Pancreas"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Pancreas, Spleen"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Pitta"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Pituitary gland"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Prostate"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Prostate (for men)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Rectum"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Respiratory system"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Respiratory system (left)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Respiratory system (right)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Right eye"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Right kidney"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Sacrum"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Sacrum, Prostate"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Second Incisor (Righ Lower Lateral)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Second Incisor (Right Upper Lateral)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Second Molar (Left Lower)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Second Molar (Left Upper)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Second Molar (Right Lower)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Second Molar (Right Upper)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Second Premolar (Left Lower Biscupid)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Second Premolar (Left Upper 2nd Bicuspid)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Second Premolar (Right Lower Biscupid)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Second Premolar (Right Upper 2nd Bicuspid)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Spine - cervical zone"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Spine - lumbar zone"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Spine - thorax zone"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Spleen"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Spleen, Pancreas"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Third Molar (Wisdom Tooth)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Thorax zone"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Thorax zone (left)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Thorax zone (right)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Throat, larynx, trachea"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Thyroid gland"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Urino-genital system"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Urogenital system"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Urogenital system (left)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Urogenital system (right)"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Vata"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Yang of Bladder"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Yang of Gallbladder"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Yang of Large intestine"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Yang of Small intestine"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Yang of Stomach"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Yang of Triple warmer"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Yin of Heart"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Yin of Kidneys"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Yin of Liver"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Yin of Lungs"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Yin of Pericardium"),
        QT_TRANSLATE_NOOP("Organs and systems names", "Yin of Spleen"),
};

} // namespace

// Gives the stored spellings, not the shown ones: slips such as "Righ" and "Biscupid" are still in
// them, because these texts are the keys for translation. Pass an entry through shownOrganName
// before showing it. The order is that of the table, and each call builds a new list that the
// caller may change freely.
QStringList organAndSystemNames()
{
    QStringList list;
    // The table is walked by its own bounds, so a name added to it appears here without a count to
    // update. The bytes are read as UTF-8, as translate reads its source text.
    for (const char *name : names)
        list.append(QString::fromUtf8(name));
    return list;
}

// Tries the translation first and mends spelling only when that changes nothing. The table is not
// consulted, so a name missing from it is handled the same way and, with no translation and no
// known slip, comes back as it was stored. OrganSides::load uses this for the name of an entry,
// after it has turned away entries with empty text. The result is for display: "Second Incisor
// (Left Upper Lateral)", for example, is not in the table, so it cannot serve to find the
// translation again.
QString shownOrganName(const QString &stored)
{
    // translate takes a plain character pointer, and this named array keeps the bytes alive behind
    // it for the whole call. The unmended spelling goes in, since the lookup is by exact text;
    // mending first would miss the translation of every name that has a slip.
    const QByteArray source = stored.toUtf8();
    // With no translation found, translate hands back the source text itself, which is what the
    // comparison below relies on.
    QString shown = QCoreApplication::translate("Organs and systems names", source.constData());
    // A difference means that a translator supplied the text, and that text is returned untouched,
    // so the English repairs below cannot alter it. A translation that happens to equal the stored
    // name also goes on to the repairs, which change only the slips listed there. The incisor is
    // compared as a whole name, because "First Incisor (Left Upper Central)" is correct and has to
    // keep its "First".
    if (shown != stored)
        return shown;
    // The documents' own slips, in the texts' own language: the left upper
    // lateral incisor is the second one, as on the right; "Bicuspid" and
    // "Right" spelled out.
    if (shown == QLatin1String("First Incisor (Left Upper Lateral)"))
        return QStringLiteral("Second Incisor (Left Upper Lateral)");
    // Replaces inside the name, so one rule serves all the lower premolars: "First Premolar (Left
    // Lower Biscupid)" becomes "First Premolar (Left Lower Bicuspid)". The upper premolars are
    // already spelled with "Bicuspid" and pass unchanged.
    shown.replace(QLatin1String("Biscupid"), QLatin1String("Bicuspid"));
    // The bracket and the trailing space are part of the pattern so that a correct "(Right " does
    // not match; a bare "Righ" would turn "Right" into "Rightt". "Incisor (Righ Lower Central)"
    // becomes "Incisor (Right Lower Central)".
    shown.replace(QLatin1String("(Righ "), QLatin1String("(Right "));
    return shown;
}
