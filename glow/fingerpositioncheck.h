#pragma once

#include "glow/fingercheckrecord.h"

#include <QString>
#include <QVector>

// The finger position check of a ten-finger scan or a stress test: no glow
// cut off at the image frame, the finger axis close to vertical and glow
// sizes that agree between the hands and within one hand. Messages are
// translated in the context "fingercheck".

// records holds 10 records (record k = finger k) for a full scan; count 2
// selects the stress-test rules over records 0 and 1, any other count the
// full-scan rules over 10 records. flagged (passed empty) receives the
// record indices to mark; message receives the user message when the result
// is false and is left untouched otherwise. True when every check passes.
bool checkFingerPositions(const FingerCheckRecord *records, int count, QVector<int> &flagged,
                          QString &message);

// True when at most one contour point lies outside the frame of 1/32 of the
// image size on each side; an empty contour gives true.
bool contourInsideFrame(const QVector<QPoint> &contour, int width, int height);

// The first two checks (stressTest: two records, otherwise 10), same
// conventions as checkFingerPositions.
bool checkGlowCut(const FingerCheckRecord *records, bool stressTest, QVector<int> &flagged,
                  QString &message);
bool checkBlueLine(const FingerCheckRecord *records, bool stressTest, QVector<int> &flagged,
                   QString &message);

// "left and right", "left", "right" or an empty string (context "fingercheck").
QString handsText(bool left, bool right);
