#include "scan/fingertype.h"

#include <QCoreApplication>

namespace {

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

const char *const fingerCodes[FingerType::Count]
        = {"1R", "2R", "3R", "4R", "5R", "1L", "2L", "3L", "4L", "5L"};

} // namespace

QString FingerType::name(int finger)
{
    if (finger < 0 || finger >= Count)
        return QString();
    return QCoreApplication::translate("FingerType", fingerNames[finger]);
}

QString FingerType::shortCode(int finger)
{
    if (finger < 0 || finger >= Count)
        return QString();
    return QString::fromLatin1(fingerCodes[finger]);
}
