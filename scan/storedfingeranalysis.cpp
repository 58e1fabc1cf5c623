/*
 * Runs a stored picture through the export's pixel analysis and puts the values into a new
 * FingerParam; the image set overload only looks up the picture, its tag and its text, then calls
 * the other one.
 */
#include "scan/storedfingeranalysis.h"

#include "document/fingerparam.h"
#include "document/scanimageset.h"
#include "glow/export/imageanalysisrun.h"
#include "glow/export/imagepixels.h"
#include "glow/glowcalibration.h"
#include "glow/glowresult.h"

#include <QImage>
#include <QStringList>

#include <vector>

FingerParam *StoredFingerAnalysis::measure(const QImage &picture, int finger,
                                           const QString &additionalData, double multiplier,
                                           QObject *parent)
{
    std::vector<unsigned char> pixels;
    int width = 0;
    int height = 0;
    if (!imagePixels(picture, pixels, width, height))
        return nullptr;
    // The energies as the live analysis scales them.
    GlowCalibration calibration;
    calibration.setMultiplier(multiplier);
    const QByteArray ellipse = ellipseText(additionalData).toLatin1();
    GlowResult result(finger);
    // Without an ellipse a null pointer is passed, not an empty string, and the analysis fits its
    // own. The byte array is a named variable because constData() points into it during this call.
    analyzeImagePixels(pixels.data(), width, height, finger, &calibration,
                       ellipse.isEmpty() ? nullptr : ellipse.constData(), result);
    // Belongs to the parent if one is given; otherwise the caller has to delete it.
    auto *param = new FingerParam(parent);
    param->setFromGlowResult(result, picture);
    return param;
}

FingerParam *StoredFingerAnalysis::measure(const ScanImageSet &images, int index, double multiplier,
                                           QObject *parent)
{
    int tag = 0;
    QImage picture;
    QString text;
    if (!images.entry(index, tag, nullptr, picture, text))
        return nullptr;
    return measure(picture, tag, text, multiplier, parent);
}

QString StoredFingerAnalysis::ellipseText(const QString &additionalData)
{
    return ellipseOfExtraData(additionalData);
}
