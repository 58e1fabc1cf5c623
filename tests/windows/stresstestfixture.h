#pragma once

// Stress-test documents for the stress-test window tests: the analysis values
// and the two ring fingers a stress test against the cloud stand-in produces,
// each of which can be left out, or the picture string of a stress test made
// without a connection.

#include "document/ellipse.h"
#include "document/scanimageset.h"
#include "scan/fingertype.h"
#include "tests/document/vdftestfiles.h"

#include <QImage>
#include <QTemporaryDir>

namespace StressTestFixture {

struct Options
{
    QByteArray name = "Olav Lind";
    QByteArray birthday = "1975-06-07";
    bool userInfo = true;
    bool analysis = true;
    bool fingers = true;
    double stress = 3.5;
    double energy = 44.4;
    // Resilience and energy reserve; 0 leaves those bars without a value.
    double resilience = 0;
    double energyReserve = 0;
    double energyLeft = 12.5;
    double energyRight = 7.5;
    // Non-empty: an offline document with this picture string instead of
    // result sections.
    QByteArray offlineData;
};

// One ring finger: a 40 × 30 grey picture whose levels start at offset.
inline QByteArray stressTestFinger(const QByteArray &key, FingerType::Type finger, double energy,
                                   int offset)
{
    using VdfTestFiles::item;
    QByteArray sectors = item("count", 2);
    for (int s = 0; s < 2; ++s) {
        const QByteArray n = QByteArray::number(s);
        sectors += item("StartAngle" + n, QByteArray::number(s * 3.1))
                   + item("EndAngle" + n, QByteArray::number(s * 3.1 + 3.1))
                   + item("Area" + n, 20 + s) + item("Name" + n, "Sector " + n)
                   + item("Energy" + n, QByteArray::number(energy / 2));
    }
    return "<" + key + "><common>" + item("Finger", int(finger)) + item("Area", 900)
           + item("Energy", QByteArray::number(energy)) + item("Intensity", 500000)
           + "</common><contour>" + item("OuterFormCoeff", QByteArray::number(energy / 10))
           + "</contour><ellipse>" + item("CX", 20) + item("CY", 15) + item("AxisA", 8)
           + item("AxisB", 6) + item("Theta", 0) + "</ellipse><sectors>" + sectors + "</sectors>"
           + item("picture", VdfTestFiles::greyPictureText(40, 30, offset)) + "</" + key + ">";
}

// The picture string of an offline stress test: the left and the right ring
// finger, in the order of the window's panels.
inline QByteArray stressTestOfflineImages()
{
    ScanImageSet set;
    Ellipse ellipse;
    ellipse.set(20, 15, 8, 6, 0);
    const FingerType::Type fingers[] = {FingerType::FINGER_4L, FingerType::FINGER_4R};
    for (int i = 0; i < 2; ++i) {
        QImage image(40, 30, QImage::Format_Grayscale8);
        image.fill(60 + i * 80);
        set.addImage(i, int(fingers[i]), &ellipse, image, QString());
    }
    return set.toOfflineDataString().toUtf8();
}

inline QByteArray documentText(const Options &options)
{
    using VdfTestFiles::item;
    const QByteArray userInfo
            = options.userInfo ? "<userinfo>" + item("name", options.name) + item("sex", 0)
                                         + item("birthday", options.birthday) + "</userinfo>"
                               : QByteArray();
    const QByteArray expInfo
            = "<created value=\"2022-04-05T06:07:00Z\"/>" + item("comments", "stress check");
    if (!options.offlineData.isEmpty())
        return VdfTestFiles::experiment(
                userInfo + "<offlineinfo>" + item("chipid", "C1") + item("current_mode", 4)
                        + item("offline_data_string", options.offlineData) + "</offlineinfo>",
                expInfo);
    QByteArray params = "<params>";
    if (options.analysis) {
        params += "<common>" + item("Stress", QByteArray::number(options.stress))
                  + item("Energy", QByteArray::number(options.energy));
        if (options.resilience > 0)
            params += item("Resilience", QByteArray::number(options.resilience));
        if (options.energyReserve > 0)
            params += item("EnergyReserve", QByteArray::number(options.energyReserve));
        params += "</common>";
    }
    if (options.fingers)
        params += "<fingers>"
                  + stressTestFinger("fingerL", FingerType::FINGER_4L, options.energyLeft, 10)
                  + stressTestFinger("fingerR", FingerType::FINGER_4R, options.energyRight, 90)
                  + "</fingers>";
    params += "</params>";
    return VdfTestFiles::experiment(userInfo + params, expInfo);
}

// Writes the document into the folder; its path.
inline QString write(const QTemporaryDir &dir, const QString &fileName, const Options &options)
{
    return VdfTestFiles::write(dir, fileName, documentText(options));
}

} // namespace StressTestFixture
