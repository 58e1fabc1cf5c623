/*
 * Supplies the fixed table of untranslated English diagram names as a string list.
 * QT_TRANSLATE_NOOP leaves each literal unchanged at run time and only marks it for Qt's lupdate
 * tool, which collects it under the context "Diagram names". The translation itself happens in
 * DiagramParam::load, which looks a stored name up in that same context. Qt matches the source
 * text exactly, so a stored name spelled differently from the marked text is shown as stored.
 */
#include "document/diagramnames.h"

#include <QtGlobal>

namespace {

// Spelled exactly as the diagram sections spell them.
const char *const storedDiagramNames[] = {
        QT_TRANSLATE_NOOP("Diagram names", "Appendix"),
        QT_TRANSLATE_NOOP("Diagram names", "Ascending colon"),
        QT_TRANSLATE_NOOP("Diagram names", "Blind gut"),
        QT_TRANSLATE_NOOP("Diagram names", "Cardiovascular system"),
        QT_TRANSLATE_NOOP("Diagram names", "Cerebral zone (vessels)"),
        QT_TRANSLATE_NOOP("Diagram names", "Coronary vessels"),
        QT_TRANSLATE_NOOP("Diagram names", "Descending colon"),
        QT_TRANSLATE_NOOP("Diagram names", "Duodenum"),
        QT_TRANSLATE_NOOP("Diagram names", "Epiphysis"),
        QT_TRANSLATE_NOOP("Diagram names", "Hypothalamus"),
        QT_TRANSLATE_NOOP("Diagram names", "Immune system"),
        QT_TRANSLATE_NOOP("Diagram names", "Jaw, Teeth left side"),
        QT_TRANSLATE_NOOP("Diagram names", "Jaw, Teeth right side"),
        QT_TRANSLATE_NOOP("Diagram names", "Left kidney"),
        QT_TRANSLATE_NOOP("Diagram names", "Liver"),
        QT_TRANSLATE_NOOP("Diagram names", "Mammary glands, Respiratory system"),
        QT_TRANSLATE_NOOP("Diagram names", "Nervous system"),
        QT_TRANSLATE_NOOP("Diagram names", "Pituitary gland"),
        QT_TRANSLATE_NOOP("Diagram names", "Rectum"),
        QT_TRANSLATE_NOOP("Diagram names", "Rectum, Prostate"),
        QT_TRANSLATE_NOOP("Diagram names", "Respiratory system"),
        QT_TRANSLATE_NOOP("Diagram names", "Right kidney"),
        QT_TRANSLATE_NOOP("Diagram names", "Right part of heart"),
        QT_TRANSLATE_NOOP("Diagram names", "Sacrum"),
        QT_TRANSLATE_NOOP("Diagram names", "Sacrum, Prostate"),
        QT_TRANSLATE_NOOP("Diagram names", "Sigmoid colon"),
        QT_TRANSLATE_NOOP("Diagram names", "Spine - cervical zone"),
        QT_TRANSLATE_NOOP("Diagram names", "Spine - lumbar zone"),
        QT_TRANSLATE_NOOP("Diagram names", "Spine - thorax zone"),
        QT_TRANSLATE_NOOP("Diagram names", "Spleen"),
        QT_TRANSLATE_NOOP("Diagram names", "Thyroid gland"),
        QT_TRANSLATE_NOOP("Diagram names", "Thyroid gland, Throat, Larynx, Trachea"),
        QT_TRANSLATE_NOOP("Diagram names", "Transverse colon"),
        QT_TRANSLATE_NOOP("Diagram names", "Urogenital system"),
};

} // namespace

// Builds a new list on each call, in table order, so a caller can change its copy freely. The
// entries are source texts: they can be compared with stored names, but need a lookup in the
// context before display.
QStringList diagramNames()
{
    QStringList list;
    // The loop takes its bounds from the array, so a name added to the table needs no count
    // updated.
    for (const char *name : storedDiagramNames)
        list.append(QString::fromUtf8(name));
    return list;
}
