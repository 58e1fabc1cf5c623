#pragma once

#include <QObject>

// The experiment type code stored in every document. No object of this class
// is made; it only carries the enumeration to the meta-object system.
class ExperimentTypes : public QObject
{
    Q_OBJECT
public:
    enum Type {
        UNKNOWN_SCAN = -1,
        QUILLET_SCAN = 0,
        ENVIRONMENT_SCAN = 1,
        FULL_SCAN = 2,
        CALIBRATION_SCAN = 3,
        STRESSTEST_SCAN = 4,
        BA_SCAN = 5,
        MEDITATION_SCAN = 6,
        ONEFINGER_SCAN = 8
    };
    Q_ENUM(Type)

    // The type of a stored code; UNKNOWN_SCAN for a code that names no type.
    static Type fromCode(int code)
    {
        switch (code) {
        case QUILLET_SCAN:
        case ENVIRONMENT_SCAN:
        case FULL_SCAN:
        case CALIBRATION_SCAN:
        case STRESSTEST_SCAN:
        case BA_SCAN:
        case MEDITATION_SCAN:
        case ONEFINGER_SCAN:
            return Type(code);
        default:
            return UNKNOWN_SCAN;
        }
    }

private:
    ExperimentTypes() = delete;
};
