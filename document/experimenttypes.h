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

private:
    ExperimentTypes() = delete;
};
