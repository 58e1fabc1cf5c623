#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariantMap>

class ContentSource;
class DataFile;
class Ellipse;
class QImage;
class QJsonRpcMessage;

// One blocking method per remote call of capture, calibration, device
// registration, offline upload and sharing. Each method waits for its answer
// in a local event loop (other events keep being handled) and turns it into a
// plain result: 0 or true for success, the service's code for a refusal and
// -1 when no valid reply came. The worker keeps nothing between calls; its
// content source carries the credentials of the moment it was made.
class RPCWorker : public QObject
{
    Q_OBJECT

public:
    // Attempts of postNewFinger before it gives up.
    static constexpr int PostFingerAttempts = 5;
    // The device-registration token shipped with the program.
    static const char *const DefaultDeviceToken;

    explicit RPCWorker(QObject *parent = nullptr);
    ~RPCWorker() override;

    ContentSource *contentSource() const { return m_source; }

    // Whether the last call failed because the service was busy (it is
    // there, but had no room for the call): the user is told to try again in
    // a moment rather than to check the connection.
    bool lastCallBusy() const;
    // What the user is told then.
    static QString busyText();
    // The one text for a call that failed: busyText() when the service was
    // busy, otherwise lost (the caller's own text for a lost connection).
    static QString failedCallText(bool busy, const QString &lost);
    // The same for the error answer of a call.
    static QString failedCallText(const QJsonRpcMessage &response, const QString &lost);

    // 0 and expid the new experiment's id; otherwise the code and expid -1.
    int startExperiment(int cardid, int &expid, int exptype, const QString &comments,
                        const QString &chipid);
    // The reply's "errorcode" (-1 after five failed attempts; after a busy
    // answer the next attempt waits as long as the service asked). ellipse is
    // cleared first and filled from an "Ellipse|cx|cy|a|b|theta" reply text.
    int postNewFinger(int expid, int exptype, const QString &chipid, int finger,
                      const QImage &image, QPointF centre, Ellipse *ellipse,
                      const QString &adddata);
    // The same with the picture already encoded as PNG (what the call above
    // encodes; empty for a picture that cannot be encoded).
    int postNewFinger(int expid, int exptype, const QString &chipid, int finger,
                      const QByteArray &png, QPointF centre, Ellipse *ellipse,
                      const QString &adddata);
    bool calcExperiment(int expid);
    bool updateExpComments(int expid, const QString &comments);
    // false without a call for a negative num.
    bool removeFinger(int expid, int num);
    bool recalcFingers(int expid, int fingernum, const QString &ellipse);
    int setCalibration(const QJsonObject &params);
    // true and params replaced (without "errorcode") on success.
    bool calibrationParams(const QString &chipid, QVariantMap &params);
    // Registers the device with the token of the setting "service/devicetoken".
    int addDeviceToDatabase(const QString &chipid, const QString &serial, const QString &type);
    bool findCard(const QString &fname, int &retid);

    // The parameters of "exp_uploadExperiment" for an offline document.
    static void buildUploadParams(const DataFile &document, int cardid, QJsonObject &params);
    // Sends the upload through the caller's source; the reply arrives as its ready().
    static void uploadExperiment(ContentSource *source, const DataFile &document, int cardid);
    // Sends the upload through a content source of its own and waits: the
    // service's code, or -1 when the call failed.
    static int uploadExperimentBlocking(const DataFile &document, int cardid);
    // true and url set when the service stored the shared result.
    bool sharePut(const QString &title, const QString &image, const QString &emailaddress,
                  const QString &type, QString &url);

private:
    // "exp_postNewFinger" with the picture as Base64 text.
    int postFinger(int expid, int exptype, const QString &chipid, int finger,
                   const QString &picture, QPointF centre, Ellipse *ellipse,
                   const QString &adddata);

    ContentSource *m_source = nullptr;
};
