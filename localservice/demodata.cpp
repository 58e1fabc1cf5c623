#include "localservice/localservice.h"

#include "device/transports/lumexemulator.h"
#include "device/transports/lumexhardwareemulator.h"
#include "document/experimenttypes.h"

#include <QBuffer>
#include <QImage>

namespace {

// Ten finger pictures of the device emulator, one frame per finger.
QVector<ExperimentBuilder::Picture> emulatorPictures(LumexEmulator &emulator)
{
    QVector<ExperimentBuilder::Picture> pictures;
    for (int finger = 0; finger < 10; ++finger) {
        QByteArrayList frames;
        if (!emulator.scan(frames, nullptr, finger, false) || frames.isEmpty())
            return {};
        const QByteArray &frame = frames.first();
        const QSize size = emulator.imageSize();
        if (frame.size() < size.width() * size.height())
            return {};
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

} // namespace

bool LocalService::seedDemoData(int experimentCount)
{
    const QString login = QLatin1String(DemoLogin);
    if (scalar(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE login = ?"), {login}).toInt()
        > 0)
        return true;
    if (!addAccount(login, QLatin1String(DemoPassword), QStringLiteral("Demo"),
                    QStringLiteral("User")))
        return false;

    const int family = addLabel(login, false, QStringLiteral("Family"), int(0xff2e7d32));
    const int sport = addLabel(login, false, QStringLiteral("Sport"), int(0xff1565c0));
    const int morning = addLabel(login, true, QStringLiteral("Morning"), int(0xffef6c00));
    const int evening = addLabel(login, true, QStringLiteral("Evening"), int(0xff6a1b9a));
    if (family < 0 || sport < 0 || morning < 0 || evening < 0)
        return false;

    const int anna = addCard(login, QStringLiteral("Anna Berg"), 1, QStringLiteral("1985-04-12"),
                             QStringLiteral("Demonstration card"), family);
    const int jonas
            = addCard(login, QStringLiteral("Jonas Keller"), 0, QStringLiteral("1979-09-30"));
    addCard(login, QStringLiteral("Mira Sand"), 1, QStringLiteral("1992-01-05"));
    addCard(login, QStringLiteral("Paul Weber"), 0, QStringLiteral("1968-11-21"));
    if (anna < 0 || jonas < 0)
        return false;

    LumexEmulator emulator;
    if (!emulator.open())
        return false;
    const QString chipid = QString::fromLatin1(LumexHardwareEmulator::ChipId);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    int firstScan = -1;
    for (int i = 0; i < experimentCount; ++i) {
        // Spread over the last weeks, so that the tracker has a course to show.
        const QDateTime created = now.addDays(-14 * (experimentCount - 1 - i)).addSecs(-3600);
        const int card = i + 1 < experimentCount || experimentCount == 1 ? anna : jonas;
        const int expid = addFullScan(login, card, emulatorPictures(emulator), created,
                                      QStringLiteral("Demonstration scan %1").arg(i + 1), chipid);
        if (expid < 0)
            return false;
        if (firstScan < 0)
            firstScan = expid;
        if (i == 0
            && !exec(QStringLiteral("UPDATE experiments SET label = ? WHERE id = ?"),
                     {morning, expid}))
            return false;
    }
    // One experiment that another user sent to the demo account.
    const QString sent = QStringLiteral(
            "INSERT INTO experiments(login, cardid, exptype, dt, length, comments, calculated,"
            " document, stress, energy, fromlogin, rname, rsex, rbirthday)"
            " SELECT login, -1, exptype, dt, length, 'Sent by a colleague', 1, document, stress,"
            " energy, 'colleague', 'Lena Ost', 1, '1990-06-15' FROM experiments WHERE id = ?");
    return firstScan < 0 || exec(sent, {firstScan});
}
