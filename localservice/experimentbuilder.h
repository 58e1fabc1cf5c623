#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVector>

// Builds the experiment document of a full scan from its finger pictures, as
// the service's analysis does: every picture goes through the glow analysis
// into its per-finger result file, the result-file export computes the whole
// scan's files in a temporary folder, and those files become the sections of
// the document (written through DataFile / VDFDocument).
//
// How the files map onto the document ("velmora/energy/..."):
//   params/common      the summary file (Stress, Energy, balance, Resilience,
//                      EnergyReserve)
//   fingers/R1 .. L5   each per-finger result file, plus "picture" (the posted
//                      PNG in Base64)
//   efield/efieldl|f|r the projection views: their INI file plus "picture" and
//                      "picturebw"
//   chakras, diagram, organs, lifestyle, enneagram
//                      the chakra, energy-diagram, organ, lifestyle and
//                      enneagram files, one node per INI section, one item
//                      per key (numbered keys as they are)
//   calibration        the calibration values the analysis used
//
// What the export does not compute, and the rule used instead:
//   - the projection maps of the energy field: the service draws its own map,
//     an upright oval outline around which the fingers take equal arcs (front
//     view: all ten; left and right views: the five fingers of that hand);
//     each pixel of the band shows the glow of its finger on the ray of the
//     same direction, at the pixel's distance beyond the oval;
//   - the device values of a finger ("device"): not written (the document is
//     read without them);
//   - the calibration: the values last sent for the device's chip id, or the
//     export's defaults when none were sent.
//
// A before/after scan is two full scans of one person: its document holds
// the "energy" node of each half under "before" and "after" (the before half
// with its own time, "before/created"). An environment recording is no
// picture at all but the values that the program measured frame by frame:
// the document holds them as the two measured time plots of "plotdata"
// ("plots" the glow area, "plote" the mean intensity, with the time labels
// on their points) in the plots' stored form; the program computes every
// other plot of the recording from these two.
class VDFNode;

class ExperimentBuilder
{
public:
    struct Picture
    {
        int finger = 0;  // FingerType::Type 0-9
        QByteArray png;  // the picture file as posted
        QString ellipse; // five values "cx|cy|a|b|theta", or empty (fitted)
    };

    struct Calibration
    {
        double calValue = 130.0;
        double multiplier = -1.0;
        QString deviceType = QStringLiteral("VELMORA");
        double testObjectArea = 11070.0;
    };

    struct Subject
    {
        QString name;
        int sex = 0;
        QDate birthday;
        QDateTime created;
        // Before/after scans: the time of the after half (invalid: created).
        QDateTime ended;
        QString comments;
    };

    // The values that the summary file of the export holds for the document.
    struct Summary
    {
        double stress = 0.0;
        double energy = 0.0;
    };

    // The document text of a full scan ("<velmora" ... "</velmora>"); empty,
    // with error set, when a finger is missing or the export failed.
    static QByteArray buildFullScan(const QVector<Picture> &pictures, const Subject &subject,
                                    const Calibration &calibration, QString *error,
                                    Summary *summary = nullptr);

    // The document of a before/after scan: the pictures in posting order,
    // the before half up to the picture that completes its ten fingers, the
    // after half the rest (in each the last picture of a finger counts). The
    // summary is the after half's. Empty, with error set, when a half lacks a
    // finger or the export failed.
    static QByteArray buildBeforeAfter(const QVector<Picture> &pictures, const Subject &subject,
                                       const Calibration &calibration, QString *error,
                                       Summary *summary = nullptr);

    // The document of an environment recording from its records as the
    // program uploads them ("!expdatasplitter!" before each value record
    // "time;area;intensity" and label record "lbl;index;text"). Records that
    // cannot be read are passed over; empty, with error set, when no value
    // is left.
    static QByteArray buildEnvironment(const QString &records, const Subject &subject,
                                       QString *error);
    // The document of a meditation recording ("meddata"): the same records
    // with the entropy as a fourth field of each value record.
    static QByteArray buildMeditation(const QString &records, const Subject &subject,
                                      QString *error);

    // The document of a stress test: the last picture of a left finger and
    // of a right finger, analysed as "L" and "R", with the two-finger summary
    // ("params/common") and the two finger sets ("params/fingers/fingerL",
    // "fingerR").
    static QByteArray buildStressTest(const QVector<Picture> &pictures, const Subject &subject,
                                      const Calibration &calibration, QString *error,
                                      Summary *summary = nullptr);

    // The document of a series of one finger: every picture analysed into its
    // finger set "fingerlist/fingers/finger<n>" (n in posting order), with
    // the calibration in "fingerlist/calibration". There is no summary.
    static QByteArray buildOneFinger(const QVector<Picture> &pictures, const Subject &subject,
                                     const Calibration &calibration, QString *error);

    // The ellipse that the analysis finds in a picture, as the reply text
    // "Ellipse|cx|cy|a|b|theta"; empty when the picture is not readable. It
    // needs no file: the picture is analysed in memory.
    static QString fittedEllipse(const QByteArray &png, int finger);
    static QString fittedEllipse(QImage picture, int finger);

    // The projection map of one view ('l', 'f' or 'r') in the format of the
    // export's projection pictures.
    static QByteArray projectionMap(char view);

private:
    static bool addFullScanResult(VDFNode *parent, const QVector<Picture> &pictures,
                                  const Calibration &calibration, QString *error, Summary *summary);
};
