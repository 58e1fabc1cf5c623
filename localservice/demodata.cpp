#include "localservice/localservice.h"

#include "device/devicetype.h"
#include "device/transports/lumexemulator.h"
#include "device/transports/lumexhardwareemulator.h"
#include "document/experimenttypes.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>

#include <cmath>

namespace {

// 1: the account, its cards and labels, three full scans and a received one.
// 2: also a calibration of the emulator, an environment recording and a
//    before/after scan.
// 3: also a meditation recording.
const int demoDataVersion = 3;
const QString demoVersionKey = QStringLiteral("demodata");
// The parts of a version that are recorded each as it is made, so that a
// start that failed half-way does not make them twice.
const QString demoRecordingKey = QStringLiteral("demodata.recording");
const QString demoPairKey = QStringLiteral("demodata.beforeafter");

// Ten finger pictures of the device emulator, one frame per finger; with a
// gain above 1 every pixel glows that much brighter.
QVector<ExperimentBuilder::Picture> emulatorPictures(LumexEmulator &emulator, double gain = 1.0)
{
    QVector<ExperimentBuilder::Picture> pictures;
    for (int finger = 0; finger < 10; ++finger) {
        QByteArrayList frames;
        if (!emulator.scan(frames, nullptr, finger, false) || frames.isEmpty())
            return {};
        QByteArray frame = frames.first();
        const QSize size = emulator.imageSize();
        if (frame.size() < size.width() * size.height())
            return {};
        if (gain != 1.0) {
            for (char &pixel : frame)
                pixel = char(qMin(255, int(std::lround(quint8(pixel) * gain))));
        }
        QImage image(reinterpret_cast<const uchar *>(frame.constData()), size.width(),
                     size.height(), size.width(), QImage::Format_Grayscale8);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.copy().save(&buffer, "PNG");
        ExperimentBuilder::Picture picture;
        picture.finger = finger;
        picture.png = png;
        pictures.append(picture);
    }
    return pictures;
}

// One phase of a demonstration recording: its label, and the level and
// unsteadiness of the glow area, the mean intensity and (of a meditation) the
// entropy in per cent.
struct DemoPhase
{
    const char *label;
    double area;
    double spread;
    double intensity;
    double entropy;
};

// The records of a recording, one value a second, as the program uploads
// them: each phase lasts phaseLength seconds and begins with its label, the
// last value is labelled "End". Every first start makes the same recording.
QString demoRecords(const QDateTime &start, const QVector<DemoPhase> &phases, int phaseLength,
                    bool withEntropy, quint32 seed, int *length)
{
    const int count = phases.size() * phaseLength;
    QRandomGenerator random(seed);
    const auto gaussian = [&random] {
        const double u = qMax(1e-12, random.generateDouble());
        const double v = random.generateDouble();
        return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * M_PI * v);
    };
    QString records;
    const qint64 t0 = start.toSecsSinceEpoch();
    double entropy = phases.first().entropy;
    for (int i = 0; i < count; ++i) {
        const DemoPhase &phase = phases.at(i / phaseLength);
        const double breathing = std::sin(2.0 * M_PI * i / 12.0);
        const int area = int(std::lround(phase.area + 0.6 * phase.spread * breathing
                                         + 0.8 * phase.spread * gaussian()));
        const double intensity = phase.intensity + 0.4 * breathing + 0.3 * gaussian();
        records += QStringLiteral("!expdatasplitter!%1;%2;%3")
                           .arg(t0 + i)
                           .arg(area)
                           .arg(QString::number(intensity, 'g', 6));
        if (withEntropy) {
            // The entropy follows its phase's level within a minute or two.
            entropy += (phase.entropy - entropy) / 60.0;
            const double value = qBound(0.0, entropy + 1.5 * gaussian(), 100.0);
            records += QLatin1Char(';') + QString::number(value, 'f', 2);
        }
        if (i % phaseLength == 0)
            records += QStringLiteral("!expdatasplitter!lbl;%1;%2")
                               .arg(i)
                               .arg(QLatin1String(phase.label));
    }
    records += QStringLiteral("!expdatasplitter!lbl;%1;End").arg(count - 1);
    *length = count - 1;
    return records;
}

// A recording of twenty minutes: a finger at rest with slow breathing, then
// the phase "Music on", whose glow is larger and less steady, then "Music
// off". Each phase lasts 400 seconds, long enough for the activity level of
// the statistics window.
QString demoRecordingRecords(const QDateTime &start, int *length)
{
    return demoRecords(start,
                       {{"Start", 10000.0, 95.0, 91.5, 0.0},
                        {"Music on", 10550.0, 190.0, 94.0, 0.0},
                        {"Music off", 10200.0, 160.0, 92.5, 0.0}},
                       400, false, 20240612, length);
}

// A meditation of a quarter of an hour: five minutes at rest, five of
// meditation, in which the glow grows steadier and the entropy falls, and
// five of rest after it, in which it rises again part of the way.
QString demoMeditationRecords(const QDateTime &start, int *length)
{
    return demoRecords(start,
                       {{"Start", 10100.0, 150.0, 92.0, 62.0},
                        {"Meditation", 10400.0, 70.0, 93.5, 38.0},
                        {"Rest", 10250.0, 110.0, 92.8, 50.0}},
                       300, true, 20240613, length);
}

} // namespace

LocalService::DemoData LocalService::demoData() const
{
    const QString login = QLatin1String(DemoLogin);
    if (scalar(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE login = ?"), {login}).toInt()
        == 0)
        return DemoData::Missing;
    return demoDataStored() >= demoDataVersion ? DemoData::Current : DemoData::Older;
}

int LocalService::demoDataStored() const
{
    // A database of an older service has the account but no version.
    return scalar(QStringLiteral("SELECT value FROM meta WHERE key = ?"), {demoVersionKey}).toInt();
}

bool LocalService::seedDemoData(int experimentCount)
{
    const DemoData state = demoData();
    const int stored = state == DemoData::Missing ? 0 : demoDataStored();
    // Each step adds what its version brought, once: it is recorded as soon
    // as it is done, so that a start that fails further on does not make it
    // again.
    const auto record = [this](const QString &key, int value) {
        return exec(QStringLiteral("INSERT OR REPLACE INTO meta(key, value) VALUES(?, ?)"),
                    {key, QString::number(value)});
    };
    // The first version is recorded once all of it is stored: a start that
    // ended halfway (killed, or a write that failed) leaves the rest to the
    // next, which finds what is there and makes what is not.
    if (stored < 1 && !(seedDemoAccount(experimentCount) && record(demoVersionKey, 1)))
        return false;
    // The version says that both parts are there: their own records go.
    if (stored < 2
        && !(seedDemoAdditions() && record(demoVersionKey, 2)
             && exec(QStringLiteral("DELETE FROM meta WHERE key IN (?, ?)"),
                     {demoRecordingKey, demoPairKey})))
        return false;
    if (stored < 3 && !(seedDemoMeditation() && record(demoVersionKey, 3)))
        return false;
    return keepDemoCalibrationCurrent();
}

bool LocalService::seedDemoAccount(int experimentCount)
{
    // Each part is looked for first: a start that ended halfway left some.
    const QString login = QLatin1String(DemoLogin);
    if (scalar(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE login = ?"), {login}).toInt()
                == 0
        && !addAccount(login, QLatin1String(DemoPassword), QStringLiteral("Demo"),
                       QStringLiteral("User")))
        return false;

    const auto label = [this, &login](bool forExperiments, const QString &name, int color) {
        const QVariant found = scalar(QStringLiteral("SELECT id FROM labels WHERE login = ? AND"
                                                     " isexp = ? AND name = ? ORDER BY id"),
                                      {login, forExperiments ? 1 : 0, name});
        return found.isValid() ? found.toInt() : addLabel(login, forExperiments, name, color);
    };
    const int family = label(false, QStringLiteral("Family"), int(0xff2e7d32));
    const int sport = label(false, QStringLiteral("Sport"), int(0xff1565c0));
    const int morning = label(true, QStringLiteral("Morning"), int(0xffef6c00));
    const int evening = label(true, QStringLiteral("Evening"), int(0xff6a1b9a));
    if (family < 0 || sport < 0 || morning < 0 || evening < 0)
        return false;

    const auto card = [this, &login](const QString &name, int sex, const QString &birthday,
                                     const QString &comments = QString(), int tag = 0) {
        const QVariant found = scalar(
                QStringLiteral("SELECT id FROM cards WHERE login = ? AND name = ? ORDER BY id"),
                {login, name});
        return found.isValid() ? found.toInt() : addCard(login, name, sex, birthday, comments, tag);
    };
    const int anna = card(QStringLiteral("Anna Berg"), 1, QStringLiteral("1985-04-12"),
                          QStringLiteral("Demonstration card"), family);
    const int jonas = card(QStringLiteral("Jonas Keller"), 0, QStringLiteral("1979-09-30"));
    if (anna < 0 || jonas < 0
        || card(QStringLiteral("Mira Sand"), 1, QStringLiteral("1992-01-05")) < 0
        || card(QStringLiteral("Paul Weber"), 0, QStringLiteral("1968-11-21")) < 0)
        return false;
    if (!keepDemoCalibrationCurrent())
        return false;

    LumexEmulator emulator;
    if (!emulator.open())
        return false;
    const QString chipid = QString::fromLatin1(LumexHardwareEmulator::ChipId);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    int firstScan = -1;
    for (int i = 0; i < experimentCount; ++i) {
        // A scan is stored whole or not at all; one stored already is kept.
        const QString comments = QStringLiteral("Demonstration scan %1").arg(i + 1);
        const QVariant stored = scalar(
                QStringLiteral("SELECT id FROM experiments WHERE login = ? AND comments = ?"
                               " AND COALESCE(fromlogin, '') = '' ORDER BY id"),
                {login, comments});
        int expid = stored.isValid() ? stored.toInt() : -1;
        if (expid < 0) {
            const QDateTime created = now.addDays(-14 * (experimentCount - 1 - i)).addSecs(-3600);
            const int owner = i + 1 < experimentCount || experimentCount == 1 ? anna : jonas;
            const double gain = i % 2 == 1 ? 0.85 : 1.0;
            expid = addFullScan(login, owner, emulatorPictures(emulator, gain), created, comments,
                                chipid);
        }
        if (expid < 0)
            return false;
        if (firstScan < 0)
            firstScan = expid;
        if (i == 0
            && !exec(QStringLiteral("UPDATE experiments SET label = ? WHERE id = ?"),
                     {morning, expid}))
            return false;
    }
    if (firstScan < 0
        || scalar(QStringLiteral("SELECT COUNT(*) FROM experiments WHERE login = ? AND"
                                 " fromlogin = 'colleague'"),
                  {login})
                           .toInt()
                   > 0)
        return true;
    const QString sent = QStringLiteral(
            "INSERT INTO experiments(login, cardid, exptype, dt, length, comments, calculated,"
            " document, stress, energy, fromlogin, rname, rsex, rbirthday)"
            " SELECT login, -1, exptype, dt, length, 'Sent by a colleague', 1, document, stress,"
            " energy, 'colleague', 'Lena Ost', 1, '1990-06-15' FROM experiments WHERE id = ?");
    return exec(sent, {firstScan});
}

int LocalService::demoCard()
{
    // The recordings are Anna's. A user who removed her card removed her
    // recordings with it: the card is not brought back (0: none).
    const QString login = QLatin1String(DemoLogin);
    const QVariant anna = scalar(
            QStringLiteral("SELECT id FROM cards WHERE login = ? AND name = ? ORDER BY id"),
            {login, QStringLiteral("Anna Berg")});
    return anna.isValid() ? anna.toInt() : 0;
}

bool LocalService::seedDemoAdditions()
{
    const QString login = QLatin1String(DemoLogin);
    const int card = demoCard();
    if (card < 0 || !keepDemoCalibrationCurrent())
        return false;
    if (card == 0)
        return true;
    const QString chipid = QString::fromLatin1(LumexHardwareEmulator::ChipId);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto done = [this](const QString &key) {
        return scalar(QStringLiteral("SELECT value FROM meta WHERE key = ?"), {key}).toInt() > 0;
    };
    const auto record = [this](const QString &key) {
        return exec(QStringLiteral("INSERT OR REPLACE INTO meta(key, value) VALUES(?, '1')"),
                    {key});
    };

    if (!done(demoRecordingKey)
        && !(seedDemoRecording(card, now, chipid) && record(demoRecordingKey)))
        return false;
    return done(demoPairKey) || (seedDemoBeforeAfter(card, now, chipid) && record(demoPairKey));
}

bool LocalService::seedDemoRecording(int card, const QDateTime &now, const QString &chipid)
{
    const QString login = QLatin1String(DemoLogin);
    NewExperiment recording;
    recording.login = login;
    recording.cardid = card;
    recording.type = ExperimentTypes::ENVIRONMENT_SCAN;
    recording.created = now.addDays(-1).addSecs(-7200);
    int length = 0;
    recording.records = demoRecordingRecords(recording.created, &length);
    recording.length = length;
    recording.comments = QStringLiteral("Demonstration recording: music");
    recording.chipid = chipid;
    return addExperiment(recording) > 0;
}

bool LocalService::seedDemoBeforeAfter(int card, const QDateTime &now, const QString &chipid)
{
    const QString login = QLatin1String(DemoLogin);
    // Before and after a treatment of three quarters of an hour, after
    // which the fingers glow a little brighter.
    LumexEmulator emulator;
    if (!emulator.open())
        return false;
    NewExperiment pair;
    pair.login = login;
    pair.cardid = card;
    pair.type = ExperimentTypes::BA_SCAN;
    pair.created = now.addDays(-3).addSecs(-7200);
    pair.length = 45 * 60;
    pair.comments = QStringLiteral("Demonstration before/after scan");
    pair.chipid = chipid;
    pair.pictures = emulatorPictures(emulator) + emulatorPictures(emulator, 1.12);
    return pair.pictures.size() == 20 && addExperiment(pair) > 0;
}

bool LocalService::seedDemoMeditation()
{
    const QString login = QLatin1String(DemoLogin);
    const int card = demoCard();
    if (card <= 0)
        return card == 0;
    NewExperiment recording;
    recording.login = login;
    recording.cardid = card;
    recording.type = ExperimentTypes::MEDITATION_SCAN;
    recording.created = QDateTime::currentDateTimeUtc().addDays(-2).addSecs(-5400);
    int length = 0;
    recording.records = demoMeditationRecords(recording.created, &length);
    recording.length = length;
    recording.comments = QStringLiteral("Demonstration recording: meditation");
    recording.chipid = QString::fromLatin1(LumexHardwareEmulator::ChipId);
    return addExperiment(recording) > 0;
}

bool LocalService::keepDemoCalibrationCurrent()
{
    // The emulator cannot be calibrated (it has no power to adjust): the
    // demonstration's emulator stands for a device calibrated today, with the
    // values a test cylinder of the reference glow gives.
    const QString login = QLatin1String(DemoLogin);
    const QString chipid = QString::fromLatin1(LumexHardwareEmulator::ChipId);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    WriteTransaction transaction(this);
    return transaction.isOpen()
           && exec(QStringLiteral("INSERT OR IGNORE INTO calibrations(login, chipid, calvalue,"
                                  " multiplier, devicetype, testobjectarea, dt)"
                                  " VALUES(?, ?, 130.0, 1.0, ?, 11070.0, ?)"),
                   {login, chipid, QString::fromStdString(DeviceType::name(DeviceType::EMULATOR)),
                    now})
           && exec(QStringLiteral("UPDATE calibrations SET dt = ? WHERE login = ? AND chipid = ?"),
                   {now, login, chipid})
           && noteDeviceCalibrated(login, chipid, now) && transaction.commit();
}
