#pragma once

#include <QObject>

// The scan controller. So far it holds the judgement of a captured finger
// image that the finger panels show; the controller itself comes with the
// capture road.
class Scanner : public QObject
{
    Q_OBJECT

public:
    enum FingerCheckState {
        NO_STATE = 0,    // no judgement yet
        IMG_WARNING = 1, // accepted but flagged
        IMG_OK = 2       // accepted without remarks
    };
    Q_ENUM(FingerCheckState)

    using QObject::QObject;
};
