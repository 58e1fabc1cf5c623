#pragma once

// The local service mounted in the tests' cloud stand-in, with the program's
// content sources signed in, and finger pictures of the device emulator.

#include "cloud/contentsource.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/networkmanager.h"
#include "device/transports/lumexemulator.h"
#include "localservice/experimentbuilder.h"
#include "localservice/localservice.h"
#include "tests/support/cloudstandin.h"

#include <QBuffer>
#include <QImage>
#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>

namespace LocalServiceFixture {

inline const QString userLogin = QStringLiteral("anna");
inline const QString userPassword = QStringLiteral("open sesame");

// Ten finger pictures (PNG) of the device emulator, one frame per finger.
inline QVector<ExperimentBuilder::Picture> emulatorPictures(LumexEmulator &emulator)
{
    QVector<ExperimentBuilder::Picture> pictures;
    for (int finger = 0; finger < 10; ++finger) {
        QByteArrayList frames;
        if (!emulator.scan(frames, nullptr, finger, false) || frames.isEmpty())
            return {};
        const QSize size = emulator.imageSize();
        QImage image(reinterpret_cast<const uchar *>(frames.first().constData()), size.width(),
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

inline QVector<ExperimentBuilder::Picture> emulatorPictures()
{
    LumexEmulator emulator;
    if (!emulator.open())
        return {};
    return emulatorPictures(emulator);
}

// The service on a database in a temporary folder, mounted in a started
// stand-in that the program's settings point at; the content sources are
// signed in as userLogin.
class Mounted
{
public:
    bool start()
    {
        if (!m_folder.isValid() || !m_service.open(m_folder.path()))
            return false;
        if (!m_standIn.start())
            return false;
        m_standIn.applyToSettings();
        NetworkManager::instance()->setRegion(QStringLiteral("en"));
        m_standIn.mountService(&m_service);
        if (!m_service.addAccount(userLogin, userPassword, QStringLiteral("Anna"),
                                  QStringLiteral("Berg")))
            return false;
        ContentSourceManager::instance()->setLoginPassword(
                userLogin, LocalService::passwordDigest(userPassword));
        return true;
    }

    LocalService &service() { return m_service; }
    CloudStandIn &standIn() { return m_standIn; }
    QString folder() const { return m_folder.path(); }

    // A blocking call through a content source of the program.
    QJsonValue call(const QString &method, const QJsonObject &params, bool *ok = nullptr)
    {
        std::unique_ptr<ContentSource> source(
                ContentSourceManager::instance()->createSource(nullptr));
        QJsonValue result;
        const bool done = source->callBlocking(method, params, result);
        if (ok)
            *ok = done;
        return result;
    }
    QJsonObject callObject(const QString &method, const QJsonObject &params)
    {
        return call(method, params).toObject();
    }
    int callInt(const QString &method, const QJsonObject &params)
    {
        bool ok = false;
        const QJsonValue result = call(method, params, &ok);
        return ok ? result.toInt(-1000) : -1;
    }

private:
    QTemporaryDir m_folder;
    LocalService m_service;
    CloudStandIn m_standIn;
};

} // namespace LocalServiceFixture
