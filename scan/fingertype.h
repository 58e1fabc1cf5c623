#pragma once

#include <QObject>
#include <QString>

// The ten fingers of a scan. The numbering is stored in experiment documents
// and sent to the cloud service, so it never changes: the right hand first
// (thumb to little finger), then the left hand. Documents keep the stored code
// of a finger as read, so the type holds any int (its underlying type is fixed).
class FingerType : public QObject
{
    Q_OBJECT

public:
    enum Type : int {
        FINGER_1R = 0,
        FINGER_2R = 1,
        FINGER_3R = 2,
        FINGER_4R = 3,
        FINGER_5R = 4,
        FINGER_1L = 5,
        FINGER_2L = 6,
        FINGER_3L = 7,
        FINGER_4L = 8,
        FINGER_5L = 9
    };
    Q_ENUM(Type)

    static constexpr int Count = 10;

    // The finger's name in the current language (translation context
    // "FingerType"); a null string for a value outside 0-9.
    static QString name(int finger);
    // The name as it stands inside a sentence (lower-case where the language
    // writes it so there, as in "move the right thumb closer").
    static QString nameInSentence(int finger);
    // The longer name, "Right thumb finger" .. "Left little finger", as the
    // one-finger window titles its scan; a null string outside 0-9.
    static QString fullName(int finger);
    // That name inside a sentence, as the scan prompt puts it.
    static QString fullNameInSentence(int finger);

    // The two-character code ("1R" .. "5L") by which image files of a finger
    // are recognised; a null string for a value outside 0-9.
    static QString shortCode(int finger);
};
