/*
 * Turns each operation into a remote call: the arguments are packed into a JSON object, sent
 * through the worker's one content source, and the reply is unpacked into plain values. Where the
 * reply carries data, a failed call and a non-zero "errorcode" are tested separately; where only a
 * code matters, callBlockingInt gives it directly. The busy state is read back from the source, so
 * ask for it before the next call through the same worker. Uploads of offline documents stay
 * outside this path: they are static and use the caller's source or one made for the occasion.
 */
#include "cloud/rpcworker.h"

#include "app/appconfig.h"
#include "app/imagehelpers.h"
#include "cloud/contentsource.h"
#include "cloud/contentsourcemanager.h"
#include "document/datafile.h"
#include "document/ellipse.h"
#include "glow/export/imageanalysisrun.h"
#include "glow/glowframeanalysis.h"

#include "cloud/qjsonrpchttpreply.h"

#include <QEventLoop>
#include <QImage>
#include <QStringList>
#include <QTimer>

#include <memory>

const char *const RPCWorker::DefaultDeviceToken = "Qm7rT2xWp9LdK4vZs8Nh";

namespace {

// A reply without an "errorcode", or with one that is not a whole number, reads as 0 and so counts
// as success.
int errorCodeOf(const QJsonObject &result)
{
    return result.value(QStringLiteral("errorcode")).toInt();
}

// A null ellipse is accepted, as in readEllipse, so a caller with no use for the outline can pass
// nullptr through postFinger.
void clearEllipse(Ellipse *ellipse)
{
    if (!ellipse)
        return;
    ellipse->setCx(0);
    ellipse->setCy(0);
    ellipse->setAxisA(0);
    ellipse->setAxisB(0);
    ellipse->setTheta(0);
}

// Takes "Ellipse|cx|cy|a|b|theta" (white space around the whole text and
// parts after the sixth ignored). The five numbers are read as the service
// itself reads an ellipse text: a text with a blank, an empty or bad part, an
// infinity or not-a-number leaves the ellipse as it is.
void readEllipse(const QString &text, Ellipse *ellipse)
{
    if (!ellipse)
        return;
    const QLatin1String word("Ellipse|");
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(word))
        return;
    QString numbers = trimmed.mid(word.size());
    // The five numbers end at the fifth "|" after the word, if any.
    int end = -1;
    // Each round looks for the next separator. For "1|2|3|4|5|x" the fifth is found at index 9,
    // and cutting there leaves "1|2|3|4|5"; for "1|2|3|4|5" the fifth search gives -1 and the text
    // stays whole.
    for (int found = 0; found < 5; ++found) {
        end = numbers.indexOf(QLatin1Char('|'), end + 1);
        if (end < 0)
            break;
    }
    if (end >= 0)
        numbers.truncate(end);
    // Four "|" between the five: no other separator.
    const QByteArray latin = numbers.toLatin1();
    // Characters outside Latin-1 are lost in the conversion, so the text is converted back and
    // compared to catch them. After the cut above there can be no more than four separators; fewer
    // means that a number is missing.
    if (QString::fromLatin1(latin) != numbers || latin.count('|') != 4)
        return;
    // The numbers go into a local value first, so a text that fails halfway cannot leave the
    // caller's ellipse partly changed.
    GlowFrameEllipse read;
    if (!readEllipseText(latin.constData(), read))
        return;
    ellipse->setCx(read.cx);
    ellipse->setCy(read.cy);
    ellipse->setAxisA(read.axisA);
    ellipse->setAxisB(read.axisB);
    ellipse->setTheta(read.theta);
}

} // namespace

RPCWorker::RPCWorker(QObject *parent)
    : QObject(parent)
    , m_source(ContentSourceManager::instance()->createSource(this))
{}

RPCWorker::~RPCWorker() = default;

bool RPCWorker::lastCallBusy() const
{
    return m_source->lastCallBusy();
}

QString RPCWorker::busyText()
{
    return tr("The service is busy, try again in a moment.");
}

QString RPCWorker::failedCallText(bool busy, const QString &lost)
{
    return busy ? busyText() : lost;
}

// For callers that hold the answer message itself and have no worker to ask; the busy state is
// taken from the message.
QString RPCWorker::failedCallText(const QJsonRpcMessage &response, const QString &lost)
{
    return failedCallText(QJsonRpcHttpReply::isBusy(response), lost);
}

int RPCWorker::startExperiment(int cardid, int &expid, int exptype, const QString &comments,
                               const QString &chipid)
{
    // Set before the call, so that both failure returns below leave -1 behind without setting it
    // again.
    expid = -1;
    const QJsonObject params{{QStringLiteral("cardid"), cardid},
                             {QStringLiteral("exptype"), exptype},
                             {QStringLiteral("comments"), comments},
                             {QStringLiteral("chipid"), chipid}};
    QJsonObject result;
    if (!m_source->callBlockingObject(QStringLiteral("exp_startExperiment"), params, result))
        return -1;
    // The call itself went through here, so a non-zero value is the service's own refusal and is
    // passed on unchanged.
    const int code = errorCodeOf(result);
    if (code != 0)
        return code;
    expid = result.value(QStringLiteral("retid")).toInt();
    return 0;
}

int RPCWorker::postNewFinger(int expid, int exptype, const QString &chipid, int finger,
                             const QImage &image, QPointF centre, Ellipse *ellipse,
                             const QString &adddata)
{
    // The picture is encoded here, once, ahead of the retry loop in postFinger, so repeated
    // attempts do not encode it again.
    return postFinger(expid, exptype, chipid, finger, imageToBase64(image, "PNG", -1), centre,
                      ellipse, adddata);
}

int RPCWorker::postNewFinger(int expid, int exptype, const QString &chipid, int finger,
                             const QByteArray &png, QPointF centre, Ellipse *ellipse,
                             const QString &adddata)
{
    // Base64 text is plain ASCII, so the Latin-1 conversion loses nothing. An empty array becomes
    // an empty "exppic", and the call is still made.
    return postFinger(expid, exptype, chipid, finger, QString::fromLatin1(png.toBase64()), centre,
                      ellipse, adddata);
}

int RPCWorker::postFinger(int expid, int exptype, const QString &chipid, int finger,
                          const QString &picture, QPointF centre, Ellipse *ellipse,
                          const QString &adddata)
{
    // Cleared before the call, so the ellipse of an earlier finger cannot survive a failed call or
    // a reply that has no ellipse text.
    clearEllipse(ellipse);
    // Built once and sent unchanged by each attempt. The centre is cut to whole numbers towards
    // zero, not rounded: 120.9 is sent as 120.
    const QJsonObject params{
            {QStringLiteral("exptype"), exptype},       {QStringLiteral("expid"), expid},
            {QStringLiteral("expfinger"), finger},      {QStringLiteral("exppic"), picture},
            {QStringLiteral("expcx"), int(centre.x())}, {QStringLiteral("expcy"), int(centre.y())},
            {QStringLiteral("chipid"), chipid},         {QStringLiteral("adddata"), adddata}};
    QJsonObject result;
    bool ok = false;
    // ok means that a valid reply came, not that the service agreed: a reply with a non-zero
    // "errorcode" ends the loop and is not sent again. A failure other than busy is tried again
    // without a pause.
    for (int attempt = 0; attempt < PostFingerAttempts && !ok; ++attempt) {
        ok = m_source->callBlockingObject(QStringLiteral("exp_postNewFinger"), params, result);
        // The last test leaves out a pointless wait after the final attempt: with five attempts,
        // numbers 0 to 3 may be followed by a pause, number 4 never.
        if (!ok && m_source->lastCallBusy() && attempt + 1 < PostFingerAttempts) {
            // A busy service has asked to be left alone for a while: coming
            // again at once would only be told the same. The events go on
            // meanwhile, as in the call's own wait.
            QEventLoop pause;
            // The timer fires only while events are handled, that is inside exec(), so even a
            // delay of 0 cannot quit the loop before it has started.
            QTimer::singleShot(m_source->lastRetryAfterMs(), &pause, &QEventLoop::quit);
            pause.exec();
        }
    }
    if (!ok)
        return -1;
    // Read whatever the error code is, so a refusal that carries an ellipse text fills the ellipse
    // too. A missing "outputstr" is an empty text and leaves the ellipse cleared.
    readEllipse(result.value(QStringLiteral("outputstr")).toString(), ellipse);
    return errorCodeOf(result);
}

// A refusal and a failed call both give false here; lastCallBusy() tells a busy service from the
// other causes.
bool RPCWorker::calcExperiment(int expid)
{
    return m_source->callBlockingInt(QStringLiteral("exp_calcExp"),
                                     QJsonObject{{QStringLiteral("expid"), expid}})
           == 0;
}

bool RPCWorker::updateExpComments(int expid, const QString &comments)
{
    return m_source->callBlockingInt(QStringLiteral("exp_updateExpComments"),
                                     QJsonObject{{QStringLiteral("expid"), expid},
                                                 {QStringLiteral("comments"), comments}})
           == 0;
}

bool RPCWorker::removeFinger(int expid, int num)
{
    // No request goes out, so lastCallBusy() still speaks of the call before this one.
    if (num < 0)
        return false;
    return m_source->callBlockingInt(
                   QStringLiteral("exp_removeFinger"),
                   QJsonObject{{QStringLiteral("expid"), expid}, {QStringLiteral("num"), num}})
           == 0;
}

// The ellipse text is passed on as given; its form is not checked here.
bool RPCWorker::recalcFingers(int expid, int fingernum, const QString &ellipse)
{
    return m_source->callBlockingInt(QStringLiteral("exp_recalcFingers"),
                                     QJsonObject{{QStringLiteral("expid"), expid},
                                                 {QStringLiteral("fingernum"), fingernum},
                                                 {QStringLiteral("ellipse"), ellipse}})
           == 0;
}

// The caller builds the whole parameter object, and the number comes back as it is rather than as
// a bool, so the caller can tell the codes apart.
int RPCWorker::setCalibration(const QJsonObject &params)
{
    return m_source->callBlockingInt(QStringLiteral("cal_setCalibration"), params);
}

bool RPCWorker::calibrationParams(const QString &chipid, QVariantMap &params)
{
    QJsonObject result;
    // The reply is looked at only once the call has succeeded, since || stops at the first true
    // test. On either failure params keeps its old content.
    if (!m_source->callBlockingObject(QStringLiteral("cal_calibrationParams"),
                                      QJsonObject{{QStringLiteral("chipid"), chipid}}, result)
        || errorCodeOf(result) != 0)
        return false;
    // The whole map is replaced, so entries from an earlier chip do not linger. The status field
    // is then taken out, because callers expect calibration values alone.
    params = result.toVariantMap();
    params.remove(QStringLiteral("errorcode"));
    return true;
}

int RPCWorker::addDeviceToDatabase(const QString &chipid, const QString &serial,
                                   const QString &type)
{
    // Read again for each registration, so a changed setting needs no new worker. The token is
    // sent under the name "hash" just as it was read; no digest is computed here.
    const QString token = AppConfig::instance()->stringValue(QStringLiteral("service/devicetoken"),
                                                             QLatin1String(DefaultDeviceToken));
    return m_source->callBlockingInt(QStringLiteral("addDeviceToDatabase"),
                                     QJsonObject{{QStringLiteral("hash"), token},
                                                 {QStringLiteral("chipid"), chipid},
                                                 {QStringLiteral("serial"), serial},
                                                 {QStringLiteral("type"), type}});
}

bool RPCWorker::findCard(const QString &fname, int &retid)
{
    QJsonObject result;
    // Only "retid" is taken from the reply; anything else the query returns is dropped. When the
    // result is false, retid keeps the value the caller gave it.
    if (!m_source->callBlockingObject(
                QStringLiteral("cards_findCard"),
                QJsonObject{{QStringLiteral("fname"), fname},
                            {QStringLiteral("orderfield"), QStringLiteral("id|0")},
                            {QStringLiteral("pagesize"), 100}},
                result)
        || errorCodeOf(result) != 0)
        return false;
    retid = result.value(QStringLiteral("retid")).toInt();
    return true;
}

// Shared by both upload functions, so a waiting and a non-waiting upload send the same request.
// Keys already in params are kept unless they have one of the names set here.
void RPCWorker::buildUploadParams(const DataFile &document, int cardid, QJsonObject &params)
{
    const QDate birthday = document.userBirthday();
    // The "birthday" key is present even without a valid date; its value is then an empty text.
    params.insert(QStringLiteral("fieldsarray"),
                  QJsonObject{{QStringLiteral("name"), document.userName()},
                              {QStringLiteral("sex"), document.userSex()},
                              {QStringLiteral("birthday"),
                               birthday.isValid() ? birthday.toString(QStringLiteral("yyyy-MM-dd"))
                                                  : QString()}});
    params.insert(QStringLiteral("exptype"), int(document.expType()));
    params.insert(QStringLiteral("comments"), document.comments());
    params.insert(QStringLiteral("chipid"), document.chipId());
    params.insert(QStringLiteral("created"), qint32(document.created().toSecsSinceEpoch()));
    params.insert(QStringLiteral("explength"), document.expLength());
    params.insert(QStringLiteral("expdata"), document.offlineDataString());
    params.insert(QStringLiteral("cardid"), cardid);
}

// Does not wait for the answer. With a null source nothing is sent and nothing is reported.
void RPCWorker::uploadExperiment(ContentSource *source, const DataFile &document, int cardid)
{
    if (!source)
        return;
    QJsonObject params;
    buildUploadParams(document, cardid, params);
    source->sendRequest(QStringLiteral("exp_uploadExperiment"), params);
}

int RPCWorker::uploadExperimentBlocking(const DataFile &document, int cardid)
{
    QJsonObject params;
    buildUploadParams(document, cardid, params);
    // Made without a parent, so the unique_ptr is its only owner and deletes it on return, once
    // the blocking call is over. Being new, it carries the credentials of this moment.
    std::unique_ptr<ContentSource> source(ContentSourceManager::instance()->createSource(nullptr));
    return source->callBlockingInt(QStringLiteral("exp_uploadExperiment"), params);
}

bool RPCWorker::sharePut(const QString &title, const QString &image, const QString &emailaddress,
                         const QString &type, QString &url)
{
    QJsonObject result;
    // The address is sent even when it is empty, as it is for targets other than e-mail. On
    // failure url is left untouched.
    if (!m_source->callBlockingObject(QStringLiteral("share_put"),
                                      QJsonObject{{QStringLiteral("title"), title},
                                                  {QStringLiteral("image"), image},
                                                  {QStringLiteral("emailaddress"), emailaddress},
                                                  {QStringLiteral("type"), type}},
                                      result)
        || errorCodeOf(result) != 0)
        return false;
    url = result.value(QStringLiteral("url")).toString();
    return true;
}
