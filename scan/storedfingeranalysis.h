#pragma once

#include <QString>

class FingerParam;
class QImage;
class QObject;
class ScanImageSet;

// The values of a finger picture as they are kept once the scan is stored:
// the stored (cleaned) picture analysed from the start by the export's
// per-image run, with the finger ellipse that its additional data text gives
// ("ellipse{cx|cy|axisA|axisB|theta}") or, without one, the ellipse fitted to
// its glow, and the energies scaled by the device's energy multiplier. The
// live analysis of the frame counts glow that the cleaning has taken out of
// the picture (outside the erase circle and the glow bounds), so its values
// differ from these.
class StoredFingerAnalysis
{
public:
    // The values of the picture of a finger (FingerType::Type); null for a
    // null picture.
    static FingerParam *measure(const QImage &picture, int finger, const QString &additionalData,
                                double multiplier, QObject *parent = nullptr);
    // The values of the picture stored in the set under index, with the set's
    // tag as the finger; null when the index is unknown or its picture does
    // not load.
    static FingerParam *measure(const ScanImageSet &images, int index, double multiplier,
                                QObject *parent = nullptr);
    // The ellipse of an additional data text as the five numbers with "|"
    // between them; empty when the text holds none, or not five numbers.
    static QString ellipseText(const QString &additionalData);
};
