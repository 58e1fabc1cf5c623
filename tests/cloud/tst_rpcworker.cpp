#include "tests/cloud/listmodelfixture.h"

#include "app/debuglogger.h"
#include "cloud/contentsource.h"
#include "cloud/rpcworker.h"
#include "document/datafile.h"
#include "document/ellipse.h"
#include "localservice/localservice.h"
#include "localservice/servicehttpserver.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <memory>

using Answer = CloudStandIn::Answer;
using Fault = CloudStandIn::Fault;
using RpcCall = CloudStandIn::RpcCall;
using namespace ListModelFixture;

namespace {

using TestSupport::logText;

// A small picture with unequal sides and one bright pixel off the centre, so that a swapped side,
// a mirrored image or a lost pixel shows up in the comparison.
QImage fingerImage()
{
    QImage image(8, 6, QImage::Format_Grayscale8);
    image.fill(40);
    image.setPixel(3, 2, qRgb(200, 200, 200));
    return image;
}

// The order is that of the values in the service's "Ellipse|..." text, so the lists can be
// compared with the reply directly.
QList<double> values(const Ellipse &ellipse)
{
    return {ellipse.cx(), ellipse.cy(), ellipse.axisA(), ellipse.axisB(), ellipse.theta()};
}

// The same picture already encoded as PNG, for the postNewFinger call that takes bytes instead of
// an image.
QByteArray workerPng()
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    fingerImage().save(&buffer, "PNG");
    return png;
}

// The local service, as the program meets it over HTTP, with one thread and
// a queue of one for the pictures and for the analyses; the program's
// settings point at it and anna has an account and a card there.
class RealServiceForWorker
{
public:
    // Returns false at the first step that fails. The folder has to be open before the account and
    // the card can be stored, and the server has to listen before its port can go into the
    // settings.
    bool start(CloudStandIn *standIn)
    {
        if (!m_folder.isValid() || !m_service.open(m_folder.path()))
            return false;
        // Both services use the same key for the login data, so the program's logins are
        // understood here after the host has changed.
        m_service.setLoginDataKey(standIn->loginDataKey());
        if (!m_service.addAccount(QStringLiteral("anna"), QStringLiteral("secret"),
                                  QStringLiteral("Anna"), QStringLiteral("Berg")))
            return false;
        m_card = m_service.addCard(QStringLiteral("anna"), QStringLiteral("Busy"), 0,
                                   QStringLiteral("1970-01-01"));
        ServiceHttpServer::Limits limits;
        limits.pictureThreads = 1;
        limits.maxQueuedPictures = 1;
        limits.analysisThreads = 1;
        limits.maxQueuedAnalyses = 1;
        m_server = std::make_unique<ServiceHttpServer>(&m_service, limits);
        // Port 0 lets the system pick a free port, which is read back below.
        if (!m_server->listen(0))
            return false;
        AppConfig::instance()->setValue(
                QStringLiteral("service/host"),
                QStringLiteral("http://127.0.0.1:%1").arg(m_server->port()));
        // Writing the host setting alone changes no address; selecting the region makes
        // NetworkManager read it again.
        NetworkManager::instance()->setRegion(QStringLiteral("en"));
        return m_card > 0;
    }

    // There is a server only after start() has got as far as creating it; calling this earlier
    // would dereference a null pointer.
    ServiceHttpServer &server() { return *m_server; }
    int card() const { return m_card; }

    // Posts a call of anna's without waiting for its answer.
    void post(QTcpSocket &socket, const QString &method, QJsonObject params)
    {
        // The content source is used only to build the request with its login data. The request
        // itself goes out through the bare socket, because a worker's call would block until the
        // held answer came.
        ContentSource *source = ContentSourceManager::instance()->createSource(&socket);
        const QByteArray body = source->buildRequest(method, params).toJson();
        // The connection is made in the background. QTcpSocket keeps what is written before that
        // and sends it once connected, which needs a running event loop; the caller's QTRY checks
        // provide it.
        socket.connectToHost(QHostAddress::LocalHost, m_server->port());
        socket.write("POST /svc/rpc.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: "
                     + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    }

private:
    // The members are destroyed in reverse order: first the server, which holds a pointer to the
    // service, then the service, and last the folder with its files.
    QTemporaryDir m_folder;
    LocalService m_service;
    std::unique_ptr<ServiceHttpServer> m_server;
    int m_card = -1;
};

} // namespace

class TestRPCWorker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initProcess(); }
    void init();
    void cleanup();

    void startExperimentParametersAndReplies_data();
    void startExperimentParametersAndReplies();
    void unreachableServiceGivesMinusOne();
    void postNewFingerSendsTheImageAndTruncatedCentre();
    void postNewFingerRetriesAfterTimeouts();
    void postNewFingerGivesUpAfterFiveAttempts();
    void replyEllipseText_data();
    void replyEllipseText();
    void integerCalls();
    void removeFingerWithNegativeNumberSendsNothing();
    void calibrationCalls();
    void deviceRegistrationUsesTheTokenSetting();
    void findCardSendsFixedOrder();
    void uploadParametersFromADocument();
    void uploadSendsAsynchronouslyAndBlocking();
    void sharePut();
    void busyServiceIsWaitedForAndToldApart();

private:
    // Created in init and deleted in cleanup for each case. It is also a child of the test object,
    // and deleting it takes it off that list, so it is not deleted twice.
    CloudStandIn *m_service = nullptr;
};

void TestRPCWorker::init()
{
    m_service = startService(this);
    QVERIFY(m_service);
}

// Also runs after a failed case. It removes the device token, which
// deviceRegistrationUsesTheTokenSetting sets and which would otherwise replace the built-in one in
// later calls.
void TestRPCWorker::cleanup()
{
    delete m_service;
    m_service = nullptr;
    ContentSourceManager::destroyInstance();
    AppConfig::instance()->remove(QStringLiteral("service/devicetoken"));
}

// An error code other than zero gives the id -1 even if the reply contains a number. With code 0 a
// missing number gives 0. A code that is not a number is read as 0, so that reply counts as a
// success.
void TestRPCWorker::startExperimentParametersAndReplies_data()
{
    QTest::addColumn<QJsonValue>("reply");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("expid");
    QTest::newRow("created") << QJsonValue(QJsonObject{{"errorcode", 0}, {"retid", 77}}) << 0 << 77;
    QTest::newRow("no retid") << QJsonValue(QJsonObject{{"errorcode", 0}}) << 0 << 0;
    QTest::newRow("device not attached")
            << QJsonValue(QJsonObject{{"errorcode", 5}, {"retid", 77}}) << 5 << -1;
    QTest::newRow("errorcode not a number")
            << QJsonValue(QJsonObject{{"errorcode", "x"}, {"retid", 3}}) << 0 << 3;
}

void TestRPCWorker::startExperimentParametersAndReplies()
{
    QFETCH(QJsonValue, reply);
    QFETCH(int, code);
    QFETCH(int, expid);
    m_service->addMethod(QStringLiteral("exp_startExperiment"), Answer(reply));
    RPCWorker worker;
    // The starting value differs from the expected id in each row, so an id that was not written
    // is noticed.
    int id = 123;
    QCOMPARE(worker.startExperiment(9, id, ExperimentTypes::FULL_SCAN, QString(), "chip-1"), code);
    QCOMPARE(id, expid);
    const QList<RpcCall> calls = m_service->calls();
    QCOMPARE(calls.size(), 1);
    QVERIFY(calls.at(0).loginValid);
    // The whole object is compared, so a missing or an additional parameter fails too. The full
    // scan travels as type 2.
    QCOMPARE(calls.at(0).params,
             (QJsonObject{{"cardid", 9}, {"exptype", 2}, {"comments", ""}, {"chipid", "chip-1"}}));
}

// With no service, calls that return a code give -1 and those that return a bool give false.
// startExperiment sets its id to -1, whereas calibrationParams leaves the caller's map as it was.
void TestRPCWorker::unreachableServiceGivesMinusOne()
{
    m_service->stop();
    RPCWorker worker;
    int id = 5;
    QCOMPARE(worker.startExperiment(1, id, 2, QString(), QString()), -1);
    QCOMPARE(id, -1);
    QVERIFY(!worker.calcExperiment(1));
    QCOMPARE(worker.setCalibration(QJsonObject{{"chipid", "c"}}), -1);
    QVariantMap params{{"keep", 1}};
    QVERIFY(!worker.calibrationParams(QStringLiteral("c"), params));
    QCOMPARE(params, (QVariantMap{{"keep", 1}}));
    QVERIFY(logText().contains(QStringLiteral("Err: ")));
}

void TestRPCWorker::postNewFingerSendsTheImageAndTruncatedCentre()
{
    m_service->addMethod(QStringLiteral("exp_postNewFinger"),
                         Answer(QJsonObject{{"errorcode", 0}, {"outputstr", ""}}));
    RPCWorker worker;
    Ellipse ellipse;
    // Set before the spies are attached, so only changes made by the call are counted. The empty
    // text in the reply resets the ellipse: cx goes from 5 to 0 and signals once, while cy was 0
    // already and stays silent.
    ellipse.setCx(5);
    ellipse.setTheta(1);
    QSignalSpy cx(&ellipse, &Ellipse::cxChanged);
    QSignalSpy cy(&ellipse, &Ellipse::cyChanged);
    const QImage image = fingerImage();
    QCOMPARE(worker.postNewFinger(31, ExperimentTypes::STRESSTEST_SCAN, "chip-2", 3, image,
                                  QPointF(120.9, -3.7), &ellipse, "device{x}"),
             0);
    QCOMPARE(values(ellipse), (QList<double>{0, 0, 0, 0, 0}));
    QCOMPARE(cx.count(), 1);
    QCOMPARE(cy.count(), 0);
    const QJsonObject params = m_service->calls().at(0).params;
    // The centre is cut towards zero, not rounded: 120.9 becomes 120, and -3.7 becomes -3 where
    // rounding would give -4.
    QCOMPARE(params.value("expcx").toInt(), 120);
    QCOMPARE(params.value("expcy").toInt(), -3);
    QCOMPARE(params.value("exptype").toInt(), 4);
    QCOMPARE(params.value("expid").toInt(), 31);
    QCOMPARE(params.value("expfinger").toInt(), 3);
    QCOMPARE(params.value("chipid").toString(), QStringLiteral("chip-2"));
    QCOMPARE(params.value("adddata").toString(), QStringLiteral("device{x}"));
    // The seven parameters checked above and the picture make eight, so nothing else may be sent.
    QCOMPARE(params.keys().size(), 8);
    const QByteArray png = QByteArray::fromBase64(params.value("exppic").toString().toLatin1());
    QVERIFY(png.startsWith("\x89PNG"));
    QImage back;
    QVERIFY(back.loadFromData(png, "PNG"));
    // Loading a PNG may give another pixel format, so the image is converted back before the
    // comparison. PNG loses nothing, so all pixels must be equal.
    QCOMPARE(back.convertToFormat(QImage::Format_Grayscale8), image);
}

void TestRPCWorker::postNewFingerRetriesAfterTimeouts()
{
    m_service->addMethod(QStringLiteral("exp_postNewFinger"),
                         Answer(QJsonObject{{"errorcode", 4}, {"outputstr", "x"}}));
    m_service->injectFault(Fault::Stall, 2, QStringLiteral("/svc/rpc.php"));
    RPCWorker worker;
    worker.contentSource()->setRequestTimeout(500);
    Ellipse ellipse;
    QCOMPARE(worker.postNewFinger(1, 2, "c", 0, fingerImage(), QPointF(1, 1), &ellipse, ""), 4);
    QCOMPARE(m_service->calls().size(), 3);
}

// An RPC error is retried like a timeout, here until the fifth attempt, and the result is then -1.
// The ellipse is reset even though no attempt gave a usable answer, so the caller does not go on
// with the old axis of 3.
void TestRPCWorker::postNewFingerGivesUpAfterFiveAttempts()
{
    m_service->addMethod(QStringLiteral("exp_postNewFinger"),
                         Answer::error(-32000, QStringLiteral("refused")));
    RPCWorker worker;
    Ellipse ellipse;
    ellipse.setAxisA(3);
    QCOMPARE(worker.postNewFinger(1, 2, "c", 0, fingerImage(), QPointF(1, 1), &ellipse, ""), -1);
    QCOMPARE(m_service->calls().size(), 5);
    QCOMPARE(ellipse.axisA(), 0.0);
}

// The ellipse is taken whole or not at all. Blanks around the full text are allowed, but the
// leading word is case-sensitive and each of the five values must be a plain finite decimal number
// without blanks. One bad value leaves all five at zero, and parts after the fifth are ignored.
void TestRPCWorker::replyEllipseText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<double>>("expected");
    QTest::newRow("five values") << "  Ellipse|320.5|240|100|80|0.3 \n"
                                 << 0 << QList<double>{320.5, 240, 100, 80, 0.3};
    QTest::newRow("lower-case word")
            << "ellipse|320.5|240|100|80|0.3" << 0 << QList<double>{0, 0, 0, 0, 0};
    QTest::newRow("four values") << "Ellipse|320.5|240|100|80" << 0 << QList<double>{0, 0, 0, 0, 0};
    // A text the service itself would not read as an ellipse sets none.
    const QList<double> none{0, 0, 0, 0, 0};
    QTest::newRow("empty second value") << "Ellipse|320.5||100|80|0.3" << 0 << none;
    QTest::newRow("blank before a value") << "Ellipse|320.5| 240|100|80|0.3" << 0 << none;
    QTest::newRow("blank after a value") << "Ellipse|320.5|240 |100|80|0.3" << 0 << none;
    QTest::newRow("infinity") << "Ellipse|320.5|inf|100|80|0.3" << 0 << none;
    QTest::newRow("not a number") << "Ellipse|320.5|240|nan|80|0.3" << 0 << none;
    QTest::newRow("bad value") << "Ellipse|320.5|240|100|8x0|0.3" << 0 << none;
    QTest::newRow("hexadecimal value") << "Ellipse|0x10|240|100|80|0.3" << 0 << none;
    // There are five parts after the word, but the first reads "320.5;240", which is no number, so
    // the text is refused.
    QTest::newRow("other separator") << "Ellipse|320.5;240|100|80|0.3|1" << 0 << none;
    QTest::newRow("too few values") << "Ellipse|320.5|240|100|80|" << 0 << none;
    QTest::newRow("extra parts ignored")
            << "Ellipse|1|2|3|4|5|6|7" << 0 << QList<double>{1, 2, 3, 4, 5};
    // The ellipse and the code are handled separately: the values are taken over although the call
    // returns 3.
    QTest::newRow("taken with an error code")
            << "Ellipse|1|2|3|4|5" << 3 << QList<double>{1, 2, 3, 4, 5};
}

void TestRPCWorker::replyEllipseText()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(QList<double>, expected);
    m_service->addMethod(QStringLiteral("exp_postNewFinger"),
                         Answer(QJsonObject{{"errorcode", code}, {"outputstr", text}}));
    RPCWorker worker;
    Ellipse ellipse;
    QCOMPARE(worker.postNewFinger(1, 2, "c", 0, fingerImage(), QPointF(), &ellipse, ""), code);
    QCOMPARE(values(ellipse), expected);
}

// These methods answer with a bare number. The calls that return a bool turn 0 into true and other
// numbers into false, while setCalibration hands the number on, so for that call 0 is the success.
void TestRPCWorker::integerCalls()
{
    for (const char *method : {"exp_calcExp", "exp_updateExpComments", "exp_recalcFingers",
                               "exp_removeFinger", "cal_setCalibration"})
        m_service->addMethod(QLatin1String(method), Answer(0));
    RPCWorker worker;
    QVERIFY(worker.calcExperiment(4));
    QVERIFY(worker.updateExpComments(4, QStringLiteral("note")));
    QVERIFY(worker.recalcFingers(4, 7,
                                 QStringLiteral("1.000000|2.000000|3.000000|4.000000|0.500000")));
    QVERIFY(worker.removeFinger(4, 0));
    const QJsonObject calibration{{"chipid", "c"},
                                  {"calvalue", "12.50"},
                                  {"multiplier", "10.40000"},
                                  {"devicetype", "Velmora"},
                                  {"testobjectarea", "300.00"}};
    QCOMPARE(worker.setCalibration(calibration), 0);
    // The list follows the order of the calls above, so moving one of those calls changes the
    // indexes used below.
    const QList<RpcCall> calls = m_service->calls();
    QCOMPARE(calls.at(0).params, (QJsonObject{{"expid", 4}}));
    QCOMPARE(calls.at(1).params, (QJsonObject{{"expid", 4}, {"comments", "note"}}));
    QCOMPARE(calls.at(2).params,
             (QJsonObject{{"expid", 4},
                          {"fingernum", 7},
                          {"ellipse", "1.000000|2.000000|3.000000|4.000000|0.500000"}}));
    QCOMPARE(calls.at(3).params, (QJsonObject{{"expid", 4}, {"num", 0}}));
    QCOMPARE(calls.at(4).params, calibration);

    // Registering a method again replaces its earlier answer.
    m_service->addMethod(QStringLiteral("exp_calcExp"), Answer(2));
    m_service->addMethod(QStringLiteral("cal_setCalibration"), Answer(6));
    QVERIFY(!worker.calcExperiment(4));
    QCOMPARE(worker.setCalibration(calibration), 6);
}

// A negative number is refused in the worker before anything is sent, although the service would
// have answered with success. Zero is a valid finger number, as integerCalls shows.
void TestRPCWorker::removeFingerWithNegativeNumberSendsNothing()
{
    m_service->addMethod(QStringLiteral("exp_removeFinger"), Answer(0));
    RPCWorker worker;
    QVERIFY(!worker.removeFinger(4, -1));
    QVERIFY(m_service->calls().isEmpty());
}

void TestRPCWorker::calibrationCalls()
{
    m_service->addMethod(QStringLiteral("cal_calibrationParams"),
                         Answer(QJsonObject{{"errorcode", 0}, {"delayTime", 40}, {"pulseK", 1.5}}));
    RPCWorker worker;
    QVariantMap params{{"old", 1}};
    QVERIFY(worker.calibrationParams(QStringLiteral("chip-3"), params));
    // The map is replaced and not merged: "old" is gone. The error code is left out of it, and
    // numbers arrive as doubles, so 40 becomes 40.0.
    QCOMPARE(params, (QVariantMap{{"delayTime", 40.0}, {"pulseK", 1.5}}));
    QCOMPARE(m_service->calls().at(0).params, (QJsonObject{{"chipid", "chip-3"}}));

    m_service->addMethod(QStringLiteral("cal_calibrationParams"),
                         Answer(QJsonObject{{"errorcode", 2}, {"delayTime", 1}}));
    // With an error code the map keeps what the previous call put there, here 40 and not the 1
    // from the refused reply.
    QVERIFY(!worker.calibrationParams(QStringLiteral("chip-3"), params));
    QCOMPARE(params.value("delayTime").toDouble(), 40.0);
}

// Without the setting a built-in token is sent; with it, the configured one. The setting is read
// at each call, so the same worker picks up the change.
void TestRPCWorker::deviceRegistrationUsesTheTokenSetting()
{
    m_service->addMethod(QStringLiteral("addDeviceToDatabase"), Answer(1));
    RPCWorker worker;
    QCOMPARE(worker.addDeviceToDatabase("chip-4", "SN9", "Ostrela"), 1);
    QCOMPARE(m_service->calls().at(0).params, (QJsonObject{{"hash", "Qm7rT2xWp9LdK4vZs8Nh"},
                                                           {"chipid", "chip-4"},
                                                           {"serial", "SN9"},
                                                           {"type", "Ostrela"}}));
    AppConfig::instance()->setValue(QStringLiteral("service/devicetoken"),
                                    QStringLiteral("AAAAbbbbCCCCdddd1234"));
    QCOMPARE(worker.addDeviceToDatabase("chip-4", "SN9", "Ostrela"), 1);
    QCOMPARE(m_service->calls().at(1).params.value("hash").toString(),
             QStringLiteral("AAAAbbbbCCCCdddd1234"));
    // The token is sent as a parameter, so this guards against request logging that would write it
    // out. Both the built-in and the configured one are looked for.
    const QString log = logText();
    QVERIFY(!log.contains(QStringLiteral("Qm7rT2xWp9LdK4vZs8Nh")));
    QVERIFY(!log.contains(QStringLiteral("AAAAbbbbCCCCdddd1234")));
}

// Sort order and page size are not arguments of the call; the worker adds them itself. On an error
// code the id stays untouched at -7, unlike in startExperiment, which sets -1.
void TestRPCWorker::findCardSendsFixedOrder()
{
    m_service->addMethod(QStringLiteral("cards_findCard"),
                         Answer(QJsonObject{{"errorcode", 0}, {"retid", 15}}));
    RPCWorker worker;
    int id = -7;
    QVERIFY(worker.findCard(QStringLiteral("Anna"), id));
    QCOMPARE(id, 15);
    QCOMPARE(m_service->calls().at(0).params,
             (QJsonObject{{"fname", "Anna"}, {"orderfield", "id|0"}, {"pagesize", 100}}));
    m_service->addMethod(QStringLiteral("cards_findCard"), Answer(QJsonObject{{"errorcode", 1}}));
    id = -7;
    QVERIFY(!worker.findCard(QStringLiteral("Bob"), id));
    QCOMPARE(id, -7);
}

void TestRPCWorker::uploadParametersFromADocument()
{
    DataFile document;
    document.setUserName(QStringLiteral("Anna"));
    document.setUserSex(1);
    document.setUserBirthday(QDate(1980, 2, 30)); // no such day
    document.setExpType(ExperimentTypes::ENVIRONMENT_SCAN);
    document.setComments(QStringLiteral("quiet room"));
    document.setChipId(QStringLiteral("chip-5"));
    document.setCreated(QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7), Qt::UTC));
    document.setExpLength(600);
    document.setOfflineDataString(QStringLiteral("images"));
    // The object already holds a card number and an unknown key. The card number must give way to
    // the argument, and the unknown key must be kept.
    QJsonObject params{{"cardid", 3}, {"extra", true}};
    // 30 February gives an invalid QDate, which is sent as an empty text. The creation time goes
    // out in seconds since 1970 in UTC: 2021-03-04 05:06:07 becomes 1614834367.
    RPCWorker::buildUploadParams(document, -1, params);
    const QJsonObject expected{
            {"fieldsarray", QJsonObject{{"name", "Anna"}, {"sex", 1}, {"birthday", ""}}},
            {"exptype", 1},
            {"comments", "quiet room"},
            {"chipid", "chip-5"},
            {"created", 1614834367},
            {"explength", 600},
            {"expdata", "images"},
            {"cardid", -1},
            {"extra", true}};
    QCOMPARE(params, expected);

    document.setUserBirthday(QDate(1980, 2, 3));
    // The same object is filled a second time, which must overwrite the nested fields and the card
    // number of the first run.
    RPCWorker::buildUploadParams(document, 8, params);
    QCOMPARE(params.value("fieldsarray").toObject().value("birthday").toString(),
             QStringLiteral("1980-02-03"));
    QCOMPARE(params.value("cardid").toInt(), 8);
}

void TestRPCWorker::uploadSendsAsynchronouslyAndBlocking()
{
    m_service->addMethod(QStringLiteral("exp_uploadExperiment"), Answer(5));
    DataFile document;
    document.setChipId(QStringLiteral("chip-6"));
    // The owner lives until the end of the case and takes the content source with it.
    QObject owner;
    ContentSource *source = ContentSourceManager::instance()->createSource(&owner);
    QSignalSpy ready(source, &ContentSource::ready);
    // This form returns without the answer, which comes later with the source's ready signal. The
    // spy is therefore attached before the call.
    RPCWorker::uploadExperiment(source, document, -1);
    QVERIFY(ready.wait(15000));
    QCOMPARE(ready.at(0).at(0).value<QJsonRpcMessage>().result().toInt(), 5);
    QCOMPARE(RPCWorker::uploadExperimentBlocking(document, 4), 5);
    const QList<RpcCall> calls = callsOf(*m_service, QStringLiteral("exp_uploadExperiment"));
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls.at(0).params.value("cardid").toInt(), -1);
    QCOMPARE(calls.at(1).params.value("cardid").toInt(), 4);
    QVERIFY(calls.at(1).loginValid);

    m_service->stop();
    // The blocking form gives the service's number when there is an answer and -1 when there is
    // none, so the caller can tell the two apart.
    QCOMPARE(RPCWorker::uploadExperimentBlocking(document, 4), -1);
}

void TestRPCWorker::sharePut()
{
    m_service->addMethod(QStringLiteral("share_put"),
                         Answer(QJsonObject{{"errorcode", 0}, {"url", "https://x.test/s/1"}}));
    RPCWorker worker;
    QString url = QStringLiteral("old");
    QVERIFY(worker.sharePut("Title", "aW1n", "a@b.test", "png", url));
    QCOMPARE(url, QStringLiteral("https://x.test/s/1"));
    QCOMPARE(m_service->calls().at(0).params, (QJsonObject{{"title", "Title"},
                                                           {"image", "aW1n"},
                                                           {"emailaddress", "a@b.test"},
                                                           {"type", "png"}}));
    m_service->addMethod(QStringLiteral("share_put"), Answer(QJsonObject{{"errorcode", 0}}));
    // A reply with code 0 but no address still counts as a success, and the old address is
    // cleared. With an error code the caller's text is kept, as the last check shows.
    QVERIFY(worker.sharePut("Title", "aW1n", "", "png", url));
    QCOMPARE(url, QString());
    m_service->addMethod(QStringLiteral("share_put"), Answer(QJsonObject{{"errorcode", 6}}));
    url = QStringLiteral("kept");
    QVERIFY(!worker.sharePut("Title", "aW1n", "", "png", url));
    QCOMPARE(url, QStringLiteral("kept"));
}

// The real service with its queues full: the calls are told "busy", which the
// worker tells apart from a service that cannot be reached; a picture is
// posted again only after the wait the service asks for, and once the
// queues have room the same calls succeed.
void TestRPCWorker::busyServiceIsWaitedForAndToldApart()
{
    RealServiceForWorker real;
    QVERIFY(real.start(m_service));
    RPCWorker worker;
    int expid = -1;
    // The picture and the calculation below need an experiment that exists in the real service, so
    // one is created while its queues are still empty.
    QCOMPARE(worker.startExperiment(real.card(), expid, ExperimentTypes::FULL_SCAN, QString(),
                                    QStringLiteral("EMU")),
             0);
    QVERIFY(!worker.lastCallBusy());
    const QByteArray png = workerPng();
    // The same eight parameters postNewFinger sends, written out by hand because this request goes
    // through a bare socket.
    const QJsonObject picture{{"exptype", 2},    {"expid", expid},
                              {"expfinger", 0},  {"exppic", QString::fromLatin1(png.toBase64())},
                              {"expcx", 4},      {"expcy", 3},
                              {"chipid", "EMU"}, {"adddata", ""}};
    // A picture and a calculation wait in their queues, which are full.
    real.server().holdBackgroundWork(true);
    // Each held request needs a connection of its own. The sockets are declared after the service,
    // so they are closed before its server goes.
    QTcpSocket waitingPicture;
    real.post(waitingPicture, QStringLiteral("exp_postNewFinger"), picture);
    // The count has to reach 1 before the worker's own call; otherwise that call could take the
    // free place and would not be told "busy".
    QTRY_COMPARE_WITH_TIMEOUT(real.server().queuedPictures(), 1, 20000);
    QTcpSocket waitingCalculation;
    real.post(waitingCalculation, QStringLiteral("exp_calcExp"), QJsonObject{{"expid", expid}});
    // Calculations have a queue of their own, so it is filled separately for the calcExperiment
    // check further down.
    QTRY_COMPARE_WITH_TIMEOUT(real.server().queuedAnalyses(), 1, 20000);

    Ellipse ellipse;
    QElapsedTimer clock;
    clock.start();
    // The result is -1, the same as for a service that cannot be reached. Only lastCallBusy tells
    // the caller which of the two it was.
    QCOMPARE(worker.postNewFinger(expid, 2, QStringLiteral("EMU"), 0, png, QPointF(4, 3), &ellipse,
                                  QString()),
             -1);
    // Five attempts, each after the second the service asked for.
    QVERIFY2(clock.elapsed() >= (RPCWorker::PostFingerAttempts - 1) * 1000,
             qPrintable(QString::number(clock.elapsed())));
    QVERIFY(worker.lastCallBusy());
    QVERIFY(logText().contains(QStringLiteral("Err: service busy (-32001)")));
    QVERIFY(!worker.calcExperiment(expid));
    QVERIFY(worker.lastCallBusy());
    QCOMPARE(RPCWorker::busyText(), QStringLiteral("The service is busy, try again in a moment."));

    // The queues move on: the same calls are carried out.
    real.server().holdBackgroundWork(false);
    // Both queues have to be empty first, or the next picture might still find its queue full.
    QTRY_COMPARE_WITH_TIMEOUT(real.server().queuedPictures() + real.server().queuedAnalyses(), 0,
                              20000);
    // Finger 1 is used because the held picture was posted for finger 0. The successful call also
    // clears the busy mark left by the earlier ones.
    QCOMPARE(worker.postNewFinger(expid, 2, QStringLiteral("EMU"), 1, png, QPointF(4, 3), &ellipse,
                                  QString()),
             0);
    QVERIFY(!worker.lastCallBusy());

    // A service that is not there is no busy one.
    m_service->stop();
    AppConfig::instance()->setValue(QStringLiteral("service/host"), m_service->hostSetting());
    NetworkManager::instance()->setRegion(QStringLiteral("en"));
    QVERIFY(!worker.calcExperiment(expid));
    QVERIFY(!worker.lastCallBusy());
}

VELMORA_TEST_MAIN(TestRPCWorker)
#include "tst_rpcworker.moc"
