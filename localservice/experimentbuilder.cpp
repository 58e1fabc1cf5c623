/*
 * Turns posted finger pictures or recorded values into the text of an experiment document. The
 * picture builders work in a temporary folder: the calibration is written first, each picture is
 * stored in grey form and analysed into an INI file, and the INI files are then copied into
 * document nodes. Recordings are parsed straight into plot series. Helpers report failure as false
 * with a reason, and the builders turn that into an empty byte array. Calls share the list of grey
 * pictures, guarded by a mutex, and the projection maps, which are drawn once.
 */
#include "localservice/experimentbuilder.h"

#include "app/filehelpers.h"

#include "document/datafile.h"
#include "document/vdfdocument.h"
#include "document/vdfnode.h"
#include "glow/export/fingerresultfiles.h"
#include "glow/export/imageanalysisrun.h"
#include "glow/export/imagepixels.h"
#include "glow/export/inifile.h"
#include "glow/export/projectionpictures.h"
#include "glow/export/resultexport.h"
#include "glow/glowcalibration.h"
#include "glow/glowresult.h"
#include "plot/lineplotseries.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QTemporaryDir>

#include <cmath>

namespace {

const double builderPi = 3.14159265358979323846;

// A temporary file of an analysis read to its last byte; false with the
// reason when it cannot be opened or a read fails.
bool readWholeFile(const QString &path, QByteArray *bytes, QString *reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = QStringLiteral("%1 could not be opened: %2").arg(path, file.errorString());
        return false;
    }
    *bytes = file.readAll();
    // readAll has no way to report a failure itself, so the error state and the byte count are
    // both checked. A file that ended early would otherwise pass as complete.
    if (file.error() != QFileDevice::NoError || bytes->size() != file.size()) {
        *reason = QStringLiteral("%1 could not be read: %2")
                          .arg(path, file.error() != QFileDevice::NoError
                                             ? file.errorString()
                                             : QStringLiteral("the file is shorter than its size"));
        return false;
    }
    return true;
}

// The temporary files of an analysis are written checked, to the last byte
// (a full disk would otherwise leave values out of the experiment without a
// word); false with the reason when they could not be.
bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    // A partial write returns a smaller number than the size, so the callback answers false and
    // the file does not count as written.
    return writeFileSafely(
            path, [&bytes](QIODevice *device) { return device->write(bytes) == bytes.size(); },
            reason);
}

// One INI value as a document item: quoted text as a string without its
// quotes, a plain integer as an int, anything else (numbers with decimals,
// lists) as the text it is, so that no digit is lost on the way.
void setIniValue(VDFNode *node, const QString &key, const QByteArray &raw)
{
    // The size test keeps a value that is one single quote from being taken as both the opening
    // and the closing one. Two quotes with nothing between them give an empty string.
    if (raw.size() >= 2 && raw.startsWith('"') && raw.endsWith('"')) {
        node->setString(key, QString::fromUtf8(raw.mid(1, raw.size() - 2)));
        return;
    }
    // The whole text must be a number in the range of int: 42 is stored as an int, while 3.50 and
    // 3000000000 fail the conversion and stay text.
    bool ok = false;
    const int integer = raw.toInt(&ok);
    if (ok) {
        node->setInt(key, integer);
        return;
    }
    node->setString(key, QString::fromUtf8(raw));
}

// Every section of the INI file becomes a child node of target, every key an
// item of it. False, with the reason, when the file is missing or cannot be
// read to its end.
bool addIniFile(VDFNode *target, const QString &path, QString *reason)
{
    if (!QFile::exists(path)) {
        *reason = QStringLiteral("%1 is missing").arg(path);
        return false;
    }
    IniFile ini(path, true);
    if (!ini.load()) {
        *reason = QStringLiteral("%1 could not be read: %2").arg(path, ini.errorString());
        return false;
    }
    const IniSectionList &sections = ini.sections();
    for (int s = 0; s < sections.count(); ++s) {
        const IniSection &section = sections.at(s);
        // A child that is there already is reused, so sections of the same name end in one node,
        // and a target that has content is added to. A section "common" of summary.ini, for
        // example, becomes energy/params/common in a full scan.
        VDFNode *node = target->child(QString::fromUtf8(section.name));
        if (!node)
            node = target->addChild(QString::fromUtf8(section.name));
        for (int e = 0; e < section.entries.count(); ++e) {
            const IniEntry &entry = section.entries.at(e);
            setIniValue(node, QString::fromUtf8(entry.name), entry.value);
        }
    }
    ini.close();
    return true;
}

// Looks before it adds, so asking twice for the same name gives the same node and not a second one
// beside it.
VDFNode *childOf(VDFNode *parent, const QString &name)
{
    VDFNode *node = parent->child(name);
    return node ? node : parent->addChild(name);
}

// The grey PNG bytes of posted pictures read last, newest first: each
// calculation of an experiment reads its pictures again, and the bytes of a
// picture decide its grey form. Room for the pictures of a before/after scan.
constexpr int KeptGreyPictures = 20;
// Guards the list below, whose pairs hold the posted PNG first and its grey form second. The
// lookup needs the lock as much as the insertion does, because a hit also reorders the list.
QMutex greyPicturesMutex;
QList<QPair<QByteArray, QByteArray>> greyPictures;

// The picture's bytes in the grey form; false with what went wrong when it
// is not readable.
bool greyPictureBytes(const QByteArray &png, QByteArray *grey, QString *failure)
{
    {
        // The lock is held for the search alone, so decoding and encoding do not hold up other
        // threads. Two threads that miss the same picture at once both convert it and both add it,
        // which costs a place in the list but gives the same bytes.
        QMutexLocker lock(&greyPicturesMutex);
        for (int i = 0; i < greyPictures.size(); ++i) {
            if (greyPictures.at(i).first != png)
                continue;
            // A hit moves to the front, which keeps the list in order of last use. The indexes
            // shift with the move, but the loop ends here.
            greyPictures.move(i, 0);
            *grey = greyPictures.first().second;
            return true;
        }
    }
    QImage image;
    if (!image.loadFromData(png)) {
        *failure = QStringLiteral("is not readable");
        return false;
    }
    // A picture that is grey already (as the camera's are) is read as it
    // came: written again it would hold the same pixels.
    QByteArray bytes = png;
    if (!picturePixelsAreGreys(image)) {
        image = pictureAsGreys(image);
        // Emptied before writing: a QBuffer opened for writing starts at the front without cutting
        // the old content, so a shorter new PNG would keep the tail of the posted one.
        bytes.clear();
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
            *failure = QStringLiteral("is not readable");
            return false;
        }
    }
    QMutexLocker lock(&greyPicturesMutex);
    // The new pair goes to the front and the end is trimmed, so with 20 pictures kept, a 21st
    // pushes out the one used longest ago.
    greyPictures.prepend(qMakePair(png, bytes));
    while (greyPictures.size() > KeptGreyPictures)
        greyPictures.removeLast();
    *grey = bytes;
    return true;
}

// The picture as an 8-bit grey PNG file, the form the analysis reads; false
// with what went wrong ("is not readable", or why it could not be written).
bool writeGreyPicture(const QByteArray &png, const QString &path, QString *failure)
{
    QByteArray bytes;
    if (!greyPictureBytes(png, &bytes, failure))
        return false;
    QString reason;
    // The failure text is a predicate without a subject, since callers put it after their own
    // words: "the picture of finger 3" and "could not be written: ...". A new text here has to
    // read on in the same way.
    if (!writeWholeFile(path, bytes, &reason)) {
        *failure = QStringLiteral("could not be written: %1").arg(reason);
        return false;
    }
    return true;
}

// The grey picture at base.png analysed into base.ini, with the picture's
// fixed ellipse if it has one: the analysis's status (AnalysisImageNotRead,
// or below 0 with why).
int analyseWrittenPicture(const ExperimentBuilder::Picture &picture, const QString &base,
                          const QString &calibPath, QString *why)
{
    GlowResult result(picture.finger);
    // Held in a local because the analysis gets a pointer into these bytes, which must stay valid
    // through the call. The result object is dropped afterwards: later steps read the INI file
    // that was written.
    const QByteArray ellipse = picture.ellipse.toLatin1();
    return analyzeImageFile(base + QStringLiteral(".png"), picture.finger,
                            base + QStringLiteral(".ini"), calibPath,
                            ellipse.isEmpty() ? nullptr : ellipse.constData(), result, why);
}

GlowCalibration glowCalibrationOf(const ExperimentBuilder::Calibration &calibration)
{
    GlowCalibration glowCalibration;
    glowCalibration.calValue = calibration.calValue;
    glowCalibration.multiplier = calibration.multiplier;
    glowCalibration.deviceType.fromName(calibration.deviceType.toLatin1().constData());
    glowCalibration.testObjectArea = calibration.testObjectArea;
    return glowCalibration;
}

// The calibration file of an analysis, whole; false with the reason
// otherwise (the analysis would take the defaults in its place).
bool writeCalibration(const ExperimentBuilder::Calibration &calibration, const QString &path,
                      QString *reason)
{
    QString why;
    const bool written = writeCalibrationIni(glowCalibrationOf(calibration), path, &why);
    if (!written)
        *reason = QStringLiteral("the calibration could not be written: %1").arg(why);
    return written;
}

void setSubject(DataFile &file, const ExperimentBuilder::Subject &subject)
{
    file.setUserName(subject.name);
    file.setUserSex(subject.sex);
    file.setUserBirthday(subject.birthday);
    file.setCreated(subject.created.isValid() ? subject.created.toUTC()
                                              : QDateTime::currentDateTimeUtc());
    // Taken back from the file and not from the subject, so both times agree even when the current
    // time was filled in for a missing one.
    file.setModified(file.created());
    file.setComments(subject.comments);
}

// The summary's values for the experiment's record; false with the reason
// when the summary file cannot be read.
bool readSummary(const QString &path, ExperimentBuilder::Summary *summary, QString *reason)
{
    // A caller that has no use for the values passes null, as the before half of a before/after
    // scan does. That counts as success and the file is not opened.
    if (!summary)
        return true;
    IniFile ini(path, true);
    if (!ini.load()) {
        *reason = QStringLiteral("%1 could not be read: %2").arg(path, ini.errorString());
        return false;
    }
    // The fields are set only after the file has loaded, so a failed read leaves the caller's
    // summary as it was.
    summary->stress = ini.getDouble("common", "Stress", 0.0);
    summary->energy = ini.getDouble("common", "Energy", 0.0);
    ini.close();
    return true;
}

// The document as the experiment file holds it; empty, with error set, when it
// could not be written.
QByteArray documentText(DataFile &file, QString *error)
{
    QTemporaryDir temporary;
    QByteArray text;
    // The reason starts as the folder's failure and is cleared once the folder is there. If it is
    // still empty at the end, saveFile failed, which hands back no reason here, and the general
    // message is used.
    QString reason = QStringLiteral("no temporary folder");
    if (temporary.isValid()) {
        const QString path = temporary.filePath(QStringLiteral("experiment.vdf"));
        file.setFileName(path);
        reason.clear();
        // The order matters: the file can be read back only after it was saved. A failed read may
        // leave part of the bytes in text, and as emptiness is the sign of failure, they are
        // cleared.
        if (!file.saveFile() || !readWholeFile(path, &text, &reason))
            text.clear();
    }
    if (text.isEmpty() && error)
        *error = reason.isEmpty()
                         ? QStringLiteral("the document could not be written")
                         : QStringLiteral("the document could not be written: %1").arg(reason);
    return text;
}

// Marks a band around an upright ellipse in the middle of the picture, with half axes of 140 and
// 360 pixels. Each pixel of the band is tied to a finger, a direction and a distance from the
// outline.
QByteArray drawnProjectionMap(char view)
{
    using namespace Projection;
    // Pixels inside the ellipse or beyond the band are skipped below and keep 255 in their bytes.
    // A marked pixel cannot look like them, because the upper half of its first byte is a finger
    // number of at most 9.
    QByteArray map(MapSize, char(255));
    const double cx = Width / 2.0;
    const double cy = Height / 2.0;
    const double ax = 140.0;
    const double ay = 360.0;
    const double band = 60.0;
    // The left view spreads fingers 5 to 9 over the whole outline and the right view fingers 0 to
    // 4, so each has an arc of 72 degrees. Any other view spreads all ten, with 36 degrees each.
    int firstFinger = 0;
    int fingerCount = 10;
    if (view == 'l') {
        firstFinger = 5;
        fingerCount = 5;
    } else if (view == 'r') {
        fingerCount = 5;
    }
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const double dx = x - cx;
            const double dy = y - cy;
            // Distance from the centre relative to the ellipse: below 1 inside, 1 on the outline,
            // above 1 outside.
            const double r = std::sqrt((dx / ax) * (dx / ax) + (dy / ay) * (dy / ay));
            if (r < 1.0)
                continue;
            const double length = std::hypot(dx, dy);
            // Dividing by r gives the point where the ray from the centre crosses the outline. For
            // a pixel 175 to the right of the centre, r is 175 / 140 = 1.25, the outline lies at
            // 140 and the pixel is 35 beyond it. The centre itself never gets here, so r is not
            // zero.
            const double beyond = length - length / r;
            if (beyond >= band)
                continue;
            const double direction = std::atan2(dy, dx) + builderPi; // 0 .. 2 pi
            // The direction in tenths of a degree: straight right is pi and gives 1800. Straight
            // left can reach the full 2 pi, and the remainder keeps that end within AngleSteps.
            const int angle = int(direction * 1800.0 / builderPi) % AngleSteps;
            // Arcs counted clockwise from the top of the outline.
            double fromTop = std::atan2(dx, -dy);
            // With dx first and -dy second, atan2 is 0 at the top and grows clockwise, but is
            // negative on the left half. Straight left gives -pi/2, which becomes 3/2 pi, so that
            // with ten fingers 0.75 * 10 = 7.5 falls in arc 7. A value rounded up to the full
            // circle would give one arc too many, hence the bound.
            if (fromTop < 0)
                fromTop += 2.0 * builderPi;
            const int arc
                    = qBound(0, int(fromTop / (2.0 * builderPi) * fingerCount), fingerCount - 1);
            const int finger = firstFinger + arc;
            char *m = map.data() + 3 * (y * Width + x);
            // The finger takes the upper four bits and the angle the twelve after them; the
            // distance has the third byte. The pixel 175 to the right in the front view has finger
            // 2, angle 1800 (0x708) and distance 35, so its bytes are 0x27, 0x08 and 0x23.
            m[0] = char((finger << 4) | (angle >> 8));
            m[1] = char(angle & 255);
            m[2] = char(qBound(0, int(beyond), 254));
        }
    }
    return map;
}

} // namespace

// The first call draws all three maps, whichever view it asks for, and the language lets that
// happen just once even when several threads arrive together. The returned arrays share their
// data, so handing one out copies no pixels.
QByteArray ExperimentBuilder::projectionMap(char view)
{
    // The same for every scan: drawn once a view, then shared (every
    // analysis writes all three).
    static const QByteArray left = drawnProjectionMap('l');
    static const QByteArray front = drawnProjectionMap('f');
    static const QByteArray right = drawnProjectionMap('r');
    switch (view) {
    case 'l':
        return left;
    case 'r':
        return right;
    default:
        return front;
    }
}

// An empty string means that there is no ellipse, here for bytes that are not a picture and in the
// overload below for a null image or pixels that cannot be read. An empty ellipse in a Picture is
// likewise treated as none by analyseWrittenPicture.
QString ExperimentBuilder::fittedEllipse(const QByteArray &png, int finger)
{
    QImage image;
    return image.loadFromData(png) ? fittedEllipse(image, finger) : QString();
}

QString ExperimentBuilder::fittedEllipse(QImage image, int finger)
{
    // The pixels the analysis of a stored picture reads: those of the grey
    // picture that the full analyses write and read back, here without the
    // file (a person at the camera waits on this one).
    if (image.isNull())
        return QString();
    std::vector<unsigned char> pixels;
    int width = 0;
    int height = 0;
    if (!imagePixels(image, pixels, width, height))
        return QString();
    GlowResult result(finger);
    analyzeImagePixels(pixels.data(), width, height, finger, nullptr, nullptr, result);
    // Five numbers follow the word, divided by bars, with six decimals and a decimal point in
    // every locale: a cx of 160.5 reads 160.500000.
    return QStringLiteral("Ellipse|%1|%2|%3|%4|%5")
            .arg(result.cx, 0, 'f', 6)
            .arg(result.cy, 0, 'f', 6)
            .arg(result.axisA, 0, 'f', 6)
            .arg(result.axisB, 0, 'f', 6)
            .arg(result.theta, 0, 'f', 6);
}

// The analysed full scan under parent: its node "energy" with the summary,
// the calibration, the result files, the fingers and the projection views.
bool ExperimentBuilder::addFullScanResult(VDFNode *parent, const QVector<Picture> &pictures,
                                          const Calibration &calibration, QString *error,
                                          Summary *summary)
{
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    // The folder is removed with this object at every return, so whatever is to be kept must be in
    // the document by then.
    QTemporaryDir temporary;
    if (!temporary.isValid())
        return fail(QStringLiteral("no temporary folder"));
    const QString dir = temporary.path() + QLatin1Char('/');

    const QString calibPath = dir + QStringLiteral("calibration.ini");
    QString why;
    if (!writeCalibration(calibration, calibPath, &why))
        return fail(why);

    // The last picture posted for a finger counts.
    QVector<const Picture *> byFinger(10, nullptr);
    for (const Picture &picture : pictures) {
        // The pointers lead into pictures, which must stay unchanged until the function ends.
        // Finger numbers outside 0 to 9 are passed over, so such a picture cannot stand in for a
        // missing finger.
        if (picture.finger >= 0 && picture.finger < 10)
            byFinger[picture.finger] = &picture;
    }
    for (int finger = 0; finger < 10; ++finger) {
        const Picture *picture = byFinger.at(finger);
        if (!picture)
            return fail(QStringLiteral("finger %1 has no picture").arg(finger));
        // The later steps are given the folder and not the single paths, so the names from
        // fingerFileName are what connects each finger's files to them.
        const QString base = dir + QLatin1String(fingerFileName(finger));
        if (!writeGreyPicture(picture->png, base + QStringLiteral(".png"), &why))
            return fail(QStringLiteral("the picture of finger %1 %2").arg(finger).arg(why));
        const int status = analyseWrittenPicture(*picture, base, calibPath, &why);
        // This status has a fixed text of its own; why is used for the statuses below 0.
        if (status == AnalysisImageNotRead)
            return fail(QStringLiteral("the picture of finger %1 is not readable").arg(finger));
        if (status < 0)
            return fail(QStringLiteral("finger %1: %2").arg(finger).arg(why));
    }

    // The maps are input of the export, which is given the name pattern map_%s.bin, so they have
    // to be on disk before it runs.
    for (const char view : {'l', 'f', 'r'}) {
        if (!writeWholeFile(dir + QStringLiteral("map_%1.bin").arg(QLatin1Char(view)),
                            projectionMap(view), &why))
            return fail(QStringLiteral("the projection map could not be written: %1").arg(why));
    }
    const QString chakras = dir + QStringLiteral("chakras.ini");
    const QString diagram = dir + QStringLiteral("diagram.ini");
    const QString organs = dir + QStringLiteral("organs.ini");
    const QString lifestyle = dir + QStringLiteral("lifestyle.ini");
    const QString enneagram = dir + QStringLiteral("enneagram.ini");
    const QString summaryPath = dir + QStringLiteral("summary.ini");
    // The %s is left in the patterns for the export to fill in. For the view l, the files read
    // back further down are efieldl.ini, efieldl.png and efieldl_bw.png.
    if (!exportResultFiles(dir, calibPath, chakras, diagram, dir + QStringLiteral("map_%s.bin"),
                           dir + QStringLiteral("efield%s"), organs, lifestyle, enneagram, &why))
        return fail(QStringLiteral("the result-file export failed: %1").arg(why));
    // The flag tells a full scan from a stress test, which passes false and has just the pictures
    // L and R in its folder.
    if (!writeSummaryIni(dir, summaryPath, true, calibPath, &why))
        return fail(QStringLiteral("the summary could not be computed: %1").arg(why));

    // Every result file goes into the document whole, or the analysis fails.
    VDFNode *energy = childOf(parent, QStringLiteral("energy"));
    const QList<QPair<QString, QString>> files{
            {QStringLiteral("params"), summaryPath},  {QStringLiteral("calibration"), calibPath},
            {QStringLiteral("chakras"), chakras},     {QStringLiteral("diagram"), diagram},
            {QStringLiteral("organs"), organs},       {QStringLiteral("lifestyle"), lifestyle},
            {QStringLiteral("enneagram"), enneagram},
    };
    for (const auto &file : files)
        if (!addIniFile(childOf(energy, file.first), file.second, &why))
            return fail(QStringLiteral("a result file %1").arg(why));

    VDFNode *fingers = childOf(energy, QStringLiteral("fingers"));
    for (int finger = 0; finger < 10; ++finger) {
        const QString name = QLatin1String(fingerFileName(finger));
        VDFNode *node = childOf(fingers, name);
        if (!addIniFile(node, dir + name + QStringLiteral(".ini"), &why))
            return fail(QStringLiteral("a result file %1").arg(why));
        // The posted bytes are stored, not the grey copy that was analysed, so a colour picture
        // keeps its colours in the document. Base64 makes text of them, as items are strings.
        node->setString(QStringLiteral("picture"),
                        QString::fromLatin1(byFinger.at(finger)->png.toBase64()));
    }

    VDFNode *efield = childOf(energy, QStringLiteral("efield"));
    for (const char view : {'l', 'f', 'r'}) {
        const QString base = dir + QStringLiteral("efield") + QLatin1Char(view);
        // Each view gets a node of its own under efield, with the sections of its INI file as
        // children and its two pictures as the items "picture" and "picturebw".
        VDFNode *node = childOf(efield, QStringLiteral("efield") + QLatin1Char(view));
        if (!addIniFile(node, base + QStringLiteral(".ini"), &why))
            return fail(QStringLiteral("a result file %1").arg(why));
        for (const auto &picture :
             {qMakePair(QStringLiteral("picture"), QStringLiteral(".png")),
              qMakePair(QStringLiteral("picturebw"), QStringLiteral("_bw.png"))}) {
            QByteArray bytes;
            if (!readWholeFile(base + picture.second, &bytes, &why))
                return fail(QStringLiteral("a result picture %1").arg(why));
            node->setString(picture.first, QString::fromLatin1(bytes.toBase64()));
        }
    }

    // Done last, so a failure in the steps before leaves the caller's summary alone. The builders
    // still have to save the document after this, so a filled summary alone does not mean success.
    if (!readSummary(summaryPath, summary, &why))
        return fail(QStringLiteral("the summary %1").arg(why));
    return true;
}

QByteArray ExperimentBuilder::buildFullScan(const QVector<Picture> &pictures,
                                            const Subject &subject, const Calibration &calibration,
                                            QString *error, Summary *summary)
{
    DataFile file;
    setSubject(file, subject);
    VDFNode *root = file.document()->findOrCreateNode(QStringLiteral("velmora"));
    // The error is set already when this fails, and the half-filled document is dropped with file.
    if (!addFullScanResult(root, pictures, calibration, error, summary))
        return QByteArray();
    return documentText(file, error);
}

QByteArray ExperimentBuilder::buildBeforeAfter(const QVector<Picture> &pictures,
                                               const Subject &subject,
                                               const Calibration &calibration, QString *error,
                                               Summary *summary)
{
    // The before half ends with the picture that completes its ten fingers.
    QVector<Picture> before;
    QVector<Picture> after;
    QSet<int> fingers;
    for (const Picture &picture : pictures) {
        // Different fingers are counted, not pictures. If finger 3 is posted twice before the set
        // is full, the before half has eleven pictures and the later one counts. Once the tenth
        // finger is in, whatever follows belongs to the after half, even a repeat, so the order of
        // the pictures matters.
        if (fingers.size() < 10) {
            before.append(picture);
            if (picture.finger >= 0 && picture.finger < 10)
                fingers.insert(picture.finger);
        } else {
            after.append(picture);
        }
    }
    // The after half is only tested for being empty here. If it lacks a finger, addFullScanResult
    // fails later and names that finger.
    if (fingers.size() < 10 || after.isEmpty()) {
        if (error)
            *error = QStringLiteral("a before/after scan needs ten fingers before and after");
        return QByteArray();
    }
    DataFile file;
    Subject afterSubject = subject;
    // The document as a whole bears the time of the after half, or the start time when no end is
    // known. The time of the before half is kept in its own node.
    afterSubject.created = subject.ended.isValid() ? subject.ended : subject.created;
    setSubject(file, afterSubject);
    VDFNode *root = file.document()->findOrCreateNode(QStringLiteral("velmora"));
    VDFNode *beforeNode = childOf(root, QStringLiteral("before"));
    const QDateTime beforeTime
            = subject.created.isValid() ? subject.created : QDateTime::currentDateTimeUtc();
    beforeNode->setString(QStringLiteral("created"), beforeTime.toUTC().toString(Qt::ISODate));
    QString problem;
    // A failed before half stops the run, so the after half is not analysed for nothing. The
    // summary for the record comes from the after half alone.
    if (!addFullScanResult(beforeNode, before, calibration, &problem, nullptr)
        || !addFullScanResult(childOf(root, QStringLiteral("after")), after, calibration, &problem,
                              summary)) {
        if (error)
            *error = problem;
        return QByteArray();
    }
    return documentText(file, error);
}

namespace {

// The records of an environment or meditation recording as the program sends
// them: value records "time;area;intensity" (a meditation's with ";entropy"
// after them) and label records "lbl;index;text", each after the separator.
struct EnvironmentRecords
{
    QVector<LinePlotPoint> area;
    QVector<LinePlotPoint> intensity;
    // One value for each area value, or none.
    QVector<LinePlotPoint> entropy;
};

EnvironmentRecords readEnvironmentRecords(const QString &text, bool withEntropy)
{
    EnvironmentRecords records;
    // The count must match exactly: a record with entropy in an environment recording is skipped,
    // not read without its last field.
    const int fieldCount = withEntropy ? 4 : 3;
    // Labels are held back until all values are read, because their indexes are checked against
    // the final number of values.
    QVector<QPair<int, QString>> labels;
    for (const QString &record :
         text.split(QStringLiteral("!expdatasplitter!"), Qt::SkipEmptyParts)) {
        const QStringList fields = record.split(QLatin1Char(';'));
        // The list has at least one field, since empty records were left out by the split, so
        // first() has something to return.
        if (fields.first() == QLatin1String("lbl")) {
            bool ok = false;
            const int index = fields.value(1).toInt(&ok);
            // The text may contain semicolons of its own and is put together again:
            // "lbl;400;Music;loud" gives the label "Music;loud". A label without a readable index,
            // or with nothing but blanks as text, is dropped.
            const QString label = fields.mid(2).join(QLatin1Char(';')).trimmed();
            if (ok && index >= 0 && !label.isEmpty())
                labels.append(qMakePair(index, label));
            continue;
        }
        if (fields.size() != fieldCount)
            continue;
        bool timeOk = false;
        bool areaOk = false;
        bool intensityOk = false;
        // Starts as true so that the common test below passes for recordings without entropy,
        // where the field is never converted.
        bool entropyOk = true;
        const qint64 time = fields.at(0).toLongLong(&timeOk);
        const double area = fields.at(1).toDouble(&areaOk);
        const double intensity = fields.at(2).toDouble(&intensityOk);
        const double entropy = withEntropy ? fields.at(3).toDouble(&entropyOk) : 0.0;
        // The plots keep seconds as 32-bit numbers.
        if (!timeOk || !areaOk || !intensityOk || !entropyOk || time < 0 || time > 0x7fffffff
            || !std::isfinite(area) || !std::isfinite(intensity) || !std::isfinite(entropy))
            continue;
        // One point serves all series in turn. They get the same time and grow together, so an
        // index means the same record in each; the labels rely on this.
        LinePlotPoint point;
        point.time = qint32(time);
        point.value = area;
        records.area.append(point);
        point.value = intensity;
        records.intensity.append(point);
        if (withEntropy) {
            point.value = entropy;
            records.entropy.append(point);
        }
    }
    // A label names the value record before it; several at one point are
    // joined, none is lost.
    for (const auto &label : qAsConst(labels)) {
        // Without values the last index would be -1, and there is nothing a label could be
        // attached to.
        if (records.area.isEmpty())
            break;
        // An index past the end goes to the last value: with 1200 values, 1500 becomes 1199.
        // Labels that meet there are joined in the order they came, such as "Music off, End", and
        // the other series get the joined text too.
        const int index = qMin(label.first, records.area.size() - 1);
        QString &text = records.area[index].label;
        text = text.isEmpty() ? label.second : text + QStringLiteral(", ") + label.second;
        records.intensity[index].label = text;
        if (withEntropy)
            records.entropy[index].label = text;
    }
    return records;
}

QString storedSeries(const QVector<LinePlotPoint> &points)
{
    LinePlotSeries series;
    series.points() = points;
    return series.toBase64();
}

// The measured plots of an environment recording ("plotdata"), or of a
// meditation ("meddata") with its entropy.
QByteArray recordingDocument(const QString &records, const ExperimentBuilder::Subject &subject,
                             bool meditation, QString *error)
{
    const EnvironmentRecords read = readEnvironmentRecords(records, meditation);
    // Unreadable records were skipped without an error, so a recording is refused only when not
    // one usable value is left.
    if (read.area.isEmpty()) {
        if (error)
            *error = QStringLiteral("a recording needs a value");
        return QByteArray();
    }
    DataFile file;
    setSubject(file, subject);
    VDFNode *root = file.document()->findOrCreateNode(QStringLiteral("velmora"));
    VDFNode *plots
            = childOf(root, meditation ? QStringLiteral("meddata") : QStringLiteral("plotdata"));
    // The area is stored as "plots", the intensity as "plote" and the entropy of a meditation as
    // "plotm".
    plots->setString(QStringLiteral("plots"), storedSeries(read.area));
    plots->setString(QStringLiteral("plote"), storedSeries(read.intensity));
    if (meditation)
        plots->setString(QStringLiteral("plotm"), storedSeries(read.entropy));
    return documentText(file, error);
}

} // namespace

QByteArray ExperimentBuilder::buildEnvironment(const QString &records, const Subject &subject,
                                               QString *error)
{
    return recordingDocument(records, subject, false, error);
}

QByteArray ExperimentBuilder::buildMeditation(const QString &records, const Subject &subject,
                                              QString *error)
{
    return recordingDocument(records, subject, true, error);
}

// Runs the same steps as a full scan for one picture of each hand, but without the export of
// result files. Its results go directly under the node "params", not under "energy".
QByteArray ExperimentBuilder::buildStressTest(const QVector<Picture> &pictures,
                                              const Subject &subject,
                                              const Calibration &calibration, QString *error,
                                              Summary *summary)
{
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return QByteArray();
    };
    QTemporaryDir temporary;
    if (!temporary.isValid())
        return fail(QStringLiteral("no temporary folder"));
    const QString dir = temporary.path() + QLatin1Char('/');
    const QString calibPath = dir + QStringLiteral("calibration.ini");
    QString why;
    if (!writeCalibration(calibration, calibPath, &why))
        return fail(why);

    const Picture *left = nullptr;
    const Picture *right = nullptr;
    for (const Picture &picture : pictures) {
        // Fingers 5 to 9 belong to the left hand and 0 to 4 to the right. The last picture of a
        // hand counts, and other numbers are passed over.
        if (picture.finger >= 5 && picture.finger < 10)
            left = &picture;
        else if (picture.finger >= 0 && picture.finger < 5)
            right = &picture;
    }
    if (!left || !right)
        return fail(QStringLiteral("a stress test needs a picture of each hand"));
    for (const auto &side :
         {qMakePair(QStringLiteral("L"), left), qMakePair(QStringLiteral("R"), right)}) {
        // The files are named L and R after the hand, not after the finger, and the summary is
        // computed from the folder that holds them.
        const QString base = dir + side.first;
        if (!writeGreyPicture(side.second->png, base + QStringLiteral(".png"), &why))
            return fail(QStringLiteral("a picture %1").arg(why));
        const int status = analyseWrittenPicture(*side.second, base, calibPath, &why);
        if (status == AnalysisImageNotRead)
            return fail(QStringLiteral("a picture is not readable"));
        if (status < 0)
            return fail(QStringLiteral("finger %1: %2").arg(side.first, why));
    }
    const QString summaryPath = dir + QStringLiteral("summary.ini");
    if (!writeSummaryIni(dir, summaryPath, false, calibPath, &why))
        return fail(QStringLiteral("the summary could not be computed: %1").arg(why));

    DataFile file;
    setSubject(file, subject);
    VDFNode *root = file.document()->findOrCreateNode(QStringLiteral("velmora"));
    VDFNode *params = childOf(root, QStringLiteral("params"));
    // The sections of the summary become direct children of params, beside the nodes "calibration"
    // and "fingers".
    if (!addIniFile(params, summaryPath, &why)
        || !addIniFile(childOf(params, QStringLiteral("calibration")), calibPath, &why))
        return fail(QStringLiteral("a result file %1").arg(why));
    VDFNode *fingers = childOf(params, QStringLiteral("fingers"));
    for (const auto &side :
         {qMakePair(QStringLiteral("L"), left), qMakePair(QStringLiteral("R"), right)}) {
        VDFNode *node = childOf(fingers, QStringLiteral("finger") + side.first);
        if (!addIniFile(node, dir + side.first + QStringLiteral(".ini"), &why))
            return fail(QStringLiteral("a result file %1").arg(why));
        node->setString(QStringLiteral("picture"),
                        QString::fromLatin1(side.second->png.toBase64()));
    }
    // As in a full scan, the summary is filled once all results are in the document, and saving
    // can still fail afterwards.
    if (!readSummary(summaryPath, summary, &why))
        return fail(QStringLiteral("the summary %1").arg(why));
    return documentText(file, error);
}

// Analyses a series in which the same finger may come many times, so files and nodes are numbered
// by position and not by finger. There is no summary, and the pictures stand on their own.
QByteArray ExperimentBuilder::buildOneFinger(const QVector<Picture> &pictures,
                                             const Subject &subject, const Calibration &calibration,
                                             QString *error)
{
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return QByteArray();
    };
    if (pictures.isEmpty())
        return fail(QStringLiteral("a series needs a picture"));
    QTemporaryDir temporary;
    if (!temporary.isValid())
        return fail(QStringLiteral("no temporary folder"));
    const QString dir = temporary.path() + QLatin1Char('/');
    const QString calibPath = dir + QStringLiteral("calibration.ini");
    QString why;
    if (!writeCalibration(calibration, calibPath, &why))
        return fail(why);

    DataFile file;
    setSubject(file, subject);
    VDFNode *root = file.document()->findOrCreateNode(QStringLiteral("velmora"));
    VDFNode *list = childOf(root, QStringLiteral("fingerlist"));
    if (!addIniFile(childOf(list, QStringLiteral("calibration")), calibPath, &why))
        return fail(QStringLiteral("a result file %1").arg(why));
    VDFNode *fingers = childOf(list, QStringLiteral("fingers"));
    // Each picture is analysed and put into the document before the next one. The first that fails
    // ends the series, and nothing of the earlier ones is returned.
    for (int i = 0; i < pictures.size(); ++i) {
        const Picture &picture = pictures.at(i);
        // A number outside 0 to 9 is an error here, while the other picture builders pass over
        // such a picture, because each position of the series must have its result.
        if (picture.finger < 0 || picture.finger > 9)
            return fail(QStringLiteral("picture %1 has no finger").arg(i));
        // The position makes the names unique: three pictures of finger 4 become finger0, finger1
        // and finger2, and none overwrites another.
        const QString base = dir + QStringLiteral("finger%1").arg(i);
        if (!writeGreyPicture(picture.png, base + QStringLiteral(".png"), &why))
            return fail(QStringLiteral("picture %1 %2").arg(i).arg(why));
        const int status = analyseWrittenPicture(picture, base, calibPath, &why);
        if (status == AnalysisImageNotRead)
            return fail(QStringLiteral("picture %1 is not readable").arg(i));
        if (status < 0)
            return fail(QStringLiteral("picture %1: %2").arg(i).arg(why));
        VDFNode *node = childOf(fingers, QStringLiteral("finger%1").arg(i));
        if (!addIniFile(node, base + QStringLiteral(".ini"), &why))
            return fail(QStringLiteral("a result file %1").arg(why));
        node->setString(QStringLiteral("picture"), QString::fromLatin1(picture.png.toBase64()));
    }
    return documentText(file, error);
}
