/*
 * Turns a finger number into text: a short or a long name, each standing alone or for use inside a
 * sentence, or a fixed code. The number is the index into tables that share one order, the right
 * hand from thumb to little finger and then the left, so a change of order has to be made in all
 * of them. The functions refuse numbers outside the range and otherwise look up the entry. Names
 * are translated at each call, so a change of language shows with the next one.
 */
#include "scan/fingertype.h"

#include <QCoreApplication>

namespace {

// The macro only marks the texts for the translation tools and leaves the English literal in
// place. Its context "FingerType" has to match the one given to translate() below, or the
// translation is not found. Fewer entries than Count would compile and leave null pointers at the
// end.
const char *const fingerNames[FingerType::Count] = {
        QT_TRANSLATE_NOOP("FingerType", "Right thumb"),
        QT_TRANSLATE_NOOP("FingerType", "Right fore"),
        QT_TRANSLATE_NOOP("FingerType", "Right middle"),
        QT_TRANSLATE_NOOP("FingerType", "Right ring"),
        QT_TRANSLATE_NOOP("FingerType", "Right little"),
        QT_TRANSLATE_NOOP("FingerType", "Left thumb"),
        QT_TRANSLATE_NOOP("FingerType", "Left fore"),
        QT_TRANSLATE_NOOP("FingerType", "Left middle"),
        QT_TRANSLATE_NOOP("FingerType", "Left ring"),
        QT_TRANSLATE_NOOP("FingerType", "Left little"),
};

// The same names inside a sentence: one entry each in the catalogues.
const struct
{
    // The English text, which is the key for the lookup.
    const char *source;
    // Tells this entry from the same English text standing alone; translate() needs it word for
    // word as it was marked.
    const char *comment;
} fingerNamesInSentence[FingerType::Count] = {
        QT_TRANSLATE_NOOP3("FingerType", "Right thumb", "inside a sentence"),
        QT_TRANSLATE_NOOP3("FingerType", "Right fore", "inside a sentence"),
        QT_TRANSLATE_NOOP3("FingerType", "Right middle", "inside a sentence"),
        QT_TRANSLATE_NOOP3("FingerType", "Right ring", "inside a sentence"),
        QT_TRANSLATE_NOOP3("FingerType", "Right little", "inside a sentence"),
        QT_TRANSLATE_NOOP3("FingerType", "Left thumb", "inside a sentence"),
        QT_TRANSLATE_NOOP3("FingerType", "Left fore", "inside a sentence"),
        QT_TRANSLATE_NOOP3("FingerType", "Left middle", "inside a sentence"),
        QT_TRANSLATE_NOOP3("FingerType", "Left ring", "inside a sentence"),
        QT_TRANSLATE_NOOP3("FingerType", "Left little", "inside a sentence"),
};

// Each entry is a whole phrase, not a short name with a word added, because languages differ in
// word order and endings.
const char *const fullFingerNames[FingerType::Count] = {
        QT_TRANSLATE_NOOP("FingerType", "Right thumb finger"),
        QT_TRANSLATE_NOOP("FingerType", "Right fore finger"),
        QT_TRANSLATE_NOOP("FingerType", "Right middle finger"),
        QT_TRANSLATE_NOOP("FingerType", "Right ring finger"),
        QT_TRANSLATE_NOOP("FingerType", "Right little finger"),
        QT_TRANSLATE_NOOP("FingerType", "Left thumb finger"),
        QT_TRANSLATE_NOOP("FingerType", "Left fore finger"),
        QT_TRANSLATE_NOOP("FingerType", "Left middle finger"),
        QT_TRANSLATE_NOOP("FingerType", "Left ring finger"),
        QT_TRANSLATE_NOOP("FingerType", "Left little finger"),
};

// The longer names inside a sentence: entries of their own beside the same
// names standing alone, so that a language can give them the case and the
// small letter the sentence needs.
const struct
{
    // Same layout as the short names' table: the macro with the 3 expands to a braced pair that
    // fills source and comment.
    const char *source;
    const char *comment;
} fullFingerNamesInSentence[FingerType::Count] = {
        QT_TRANSLATE_NOOP3("FingerType", "Right thumb finger", "inside a sentence"),
        QT_TRANSLATE_NOOP3("FingerType", "Right fore finger", "inside a sentence"),
        QT_TRANSLATE_NOOP3("FingerType", "Right middle finger", "inside a sentence"),
        QT_TRANSLATE_NOOP3("FingerType", "Right ring finger", "inside a sentence"),
        QT_TRANSLATE_NOOP3("FingerType", "Right little finger", "inside a sentence"),
        QT_TRANSLATE_NOOP3("FingerType", "Left thumb finger", "inside a sentence"),
        QT_TRANSLATE_NOOP3("FingerType", "Left fore finger", "inside a sentence"),
        QT_TRANSLATE_NOOP3("FingerType", "Left middle finger", "inside a sentence"),
        QT_TRANSLATE_NOOP3("FingerType", "Left ring finger", "inside a sentence"),
        QT_TRANSLATE_NOOP3("FingerType", "Left little finger", "inside a sentence"),
};

// The digit counts from the thumb, 1 to 5, and the letter gives the hand. The index is the digit
// less one, plus 5 for the left hand: 3L, the left middle finger, stands at 2 + 5 = 7.
const char *const fingerCodes[FingerType::Count]
        = {"1R", "2R", "3R", "4R", "5R", "1L", "2L", "3L", "4L", "5L"};

} // namespace

QString FingerType::name(int finger)
{
    // The parameter is a plain int, so values outside the enum can arrive. Both -1 and Count
    // itself, one past the last index, give a null string.
    if (finger < 0 || finger >= Count)
        return QString();
    return QCoreApplication::translate("FingerType", fingerNames[finger]);
}

QString FingerType::nameInSentence(int finger)
{
    if (finger < 0 || finger >= Count)
        return QString();
    // The comment goes along as the disambiguation; without it the lookup would ask for the
    // standalone name.
    return QCoreApplication::translate("FingerType", fingerNamesInSentence[finger].source,
                                       fingerNamesInSentence[finger].comment);
}

QString FingerType::fullName(int finger)
{
    if (finger < 0 || finger >= Count)
        return QString();
    // No disambiguation is passed, matching the way this table is marked.
    return QCoreApplication::translate("FingerType", fullFingerNames[finger]);
}

QString FingerType::fullNameInSentence(int finger)
{
    if (finger < 0 || finger >= Count)
        return QString();
    // Source and comment have to come from the same entry, since the pair together identifies the
    // translation.
    return QCoreApplication::translate("FingerType", fullFingerNamesInSentence[finger].source,
                                       fullFingerNamesInSentence[finger].comment);
}

QString FingerType::shortCode(int finger)
{
    if (finger < 0 || finger >= Count)
        return QString();
    // The code bypasses translation and so reads the same in every language; its characters are
    // plain ASCII, which Latin-1 covers.
    return QString::fromLatin1(fingerCodes[finger]);
}
