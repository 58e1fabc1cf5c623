#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <memory>

class LocalService;

// A stand-in of the cloud service for tests: a real HTTP/1.1 server on 127.0.0.1
// (port 0) that speaks the service's protocol and nothing more.
//
//   POST /svc/rpc.php        JSON-RPC 2.0 with named parameters. The request's
//                            "logindata" is deciphered with the stand-in's key and
//                            checked against its accounts; then the handler that a
//                            test registered for the method answers.
//   GET  /svc/expget.php     ?login=&pass=&expid=          an experiment file
//   GET  /svc/expreport.php  ?login=&pass=&expid=&type=tz  report data
//   GET  <any other path>    a file registered with addFile()
//
// Typical use:
//   CloudStandIn service;
//   QVERIFY(service.start());
//   service.applyToSettings();                 // needs a loaded AppConfig
//   NetworkManager::instance()->setRegion("en"); // the addresses follow the settings
//   service.addAccount("anna", "secret");
//   service.addMethod("cards_getCard", [](const CloudStandIn::RpcCall &call) {
//       return CloudStandIn::Answer(QJsonObject{{"id", call.params.value("cardid")}});
//   });
//
// Faults (injectFault) change the next answers: HTTP errors, bodies that are no
// JSON-RPC reply, wrong or missing ids, answers that never come or come slowly, a
// dropped connection. Answers are framed with Content-Length or, after
// setFraming(Chunked), with chunked transfer encoding.
class CloudStandIn : public QObject
{
    Q_OBJECT
public:
    enum class Fault {
        None,
        NotFoundHtml,          // 404 with an HTML page
        ServerErrorRpc,        // 500 whose body is a JSON-RPC error for the request (-32000)
        EmptyBody,             // 200 without a body
        ArrayBody,             // 200 with the body "[]"
        EmptyObjectBody,       // 200 with the body "{}"
        WrongId,               // the handler's answer, with the request's id + 1000
        MissingId,             // the handler's answer without "id"
        Stall,                 // the request is read and never answered
        Slow,                  // the answer trickles in pieces (setSlowPace)
        Disconnect,            // the connection is closed without an answer
        CutShort,              // the handler's whole answer, announced as longer, then the close
        ServerErrorResult,     // 500 whose body is the handler's answer
        ServerErrorRpcWrongId, // 500 with a JSON-RPC error for another id
        KeyTwice,              // the handler's answer, whose "result" or "error" comes twice
    };
    Q_ENUM(Fault)

    enum class Framing { ContentLength, Chunked };
    Q_ENUM(Framing)

    // One HTTP request as it arrived.
    struct HttpRequest
    {
        QByteArray method;
        QByteArray target; // path and query as sent
        QString path;
        QUrlQuery query;
        QList<QPair<QByteArray, QByteArray>> headers; // names in lower case
        QByteArray body;

        QByteArray header(const QByteArray &name) const;
    };

    // One JSON-RPC call as the service saw it.
    struct RpcCall
    {
        QJsonObject message; // the whole request object
        QString method;
        QJsonValue id;      // undefined for a notification
        QJsonObject params; // the named parameters without "logindata"
        QString loginData;  // "logindata" as sent
        QString loginText;  // its plain text; empty when it did not decipher
        QString login;      // the plain text's fields: login, digest, edition
        QString passwordDigest;
        QString edition;
        bool loginValid = false; // deciphered, edition "ostrela", account and digest known
    };

    // What a handler answers: a result, or a JSON-RPC error; optionally with another
    // HTTP status than 200.
    class Answer
    {
    public:
        Answer(const QJsonValue &result = QJsonValue()); // NOLINT: implicit on purpose
        Answer(const QJsonObject &result);               // NOLINT
        Answer(const QJsonArray &result);                // NOLINT
        Answer(const QString &result);                   // NOLINT
        Answer(int result);                              // NOLINT
        static Answer error(int code, const QString &message,
                            const QJsonValue &data = QJsonValue(QJsonValue::Undefined));
        Answer &withHttpStatus(int status);
        // 503 with the text "busy" and "Retry-After: 0": what the local
        // service answers a call it has no room for.
        static Answer busy();

        bool isBusy() const { return m_busy; }

        bool isError() const { return m_isError; }
        QJsonValue result() const { return m_result; }
        QJsonObject errorObject() const { return m_error; }
        int httpStatus() const { return m_httpStatus; }

    private:
        QJsonValue m_result;
        QJsonObject m_error;
        bool m_isError = false;
        int m_httpStatus = 200;
        bool m_busy = false;
    };

    using Handler = std::function<Answer(const RpcCall &)>;

    // The key the stand-in deciphers "logindata" with, unless setLoginDataKey().
    static const quint64 TestKey = Q_UINT64_C(0x1f2e3d4c5b6a7988);

    explicit CloudStandIn(QObject *parent = nullptr);
    ~CloudStandIn() override;

    // Listens on 127.0.0.1 with a free port; false when that fails.
    bool start();
    // The same over TLS with the given certificate and key.
    bool startTls(const QSslCertificate &certificate, const QSslKey &key);
    // Closes every connection and stops listening.
    void stop();

    quint16 port() const;
    // "http://127.0.0.1:<port>" (or https), the form of the host settings.
    QString hostSetting() const;
    QUrl url(const QString &pathAndQuery) const;

    // Points the program at the stand-in through AppConfig (which must be loaded):
    // "service/host", "service/host_ru" and "service/newshost" become hostSetting(),
    // "service/logindatakey" the stand-in's key.
    void applyToSettings() const;

    void setLoginDataKey(quint64 key) { m_key = key; }
    quint64 loginDataKey() const { return m_key; }
    // The key in the form of the setting "service/logindatakey".
    QString loginDataKeySetting() const;

    // Accounts for the login check; the password is kept as its digest.
    void addAccount(const QString &login, const QString &password);
    // Starts, points the program's service settings at the stand-in (region
    // "en") and signs the program's content sources in as a new account.
    bool startSignedIn(const QString &login = QStringLiteral("anna"),
                       const QString &password = QStringLiteral("secret"));
    // The account data's digest: lower-case hexadecimal MD5 of the trimmed password.
    static QString passwordDigest(const QString &password);
    // With the check on (the default) a call whose login data is not valid is not
    // handed to its handler; it gets invalidLoginAnswer() (the result 1).
    void setLoginCheck(bool on) { m_loginCheck = on; }
    void setInvalidLoginAnswer(const Answer &answer) { m_invalidLoginAnswer = answer; }
    Answer invalidLoginAnswer() const { return m_invalidLoginAnswer; }

    // Handlers of remote methods; a method without one gets -32601.
    void addMethod(const QString &name, const Handler &handler);
    // A fixed answer: a result (any JSON value) or Answer::error(...).
    void addMethod(const QString &name, const Answer &answer);
    void removeMethod(const QString &name);

    // Mounts the local service's implementations (the stand-in must be
    // started): a remote method without a handler of the test goes to the
    // service, which checks the login data itself; a download or file that
    // the test did not register comes from the service. The service gets the
    // stand-in's login-data key and address. Null unmounts.
    void mountService(LocalService *service);
    LocalService *mountedService() const { return m_mounted; }

    // Downloads (credentials checked as for calls when the login check is on:
    // 403 for unknown ones, 404 for an unknown id).
    void setExperimentFile(int expid, const QByteArray &content);
    void setReportData(int expid, const QByteArray &content);
    // Any other path; extra headers such as "Cache-Control" go out with the file.
    void addFile(const QString &path, const QByteArray &content,
                 const QByteArray &contentType = QByteArrayLiteral("application/octet-stream"),
                 const QList<QPair<QByteArray, QByteArray>> &extraHeaders = {});

    // The next `times` requests (-1: all until clearFaults) whose path is `path`
    // (empty: any path) get the fault. Faults are used up in the order injected.
    // WrongId, MissingId and KeyTwice change JSON-RPC answers only; on other paths they answer
    // normally. A call that meets a fault is still recorded in calls().
    // Note: the network layer may repeat a request whose connection was dropped, so
    // inject Disconnect for all requests when the client must see the failure.
    void injectFault(Fault fault, int times = 1, const QString &path = QString());
    void clearFaults();

    void setFraming(Framing framing) { m_framing = framing; }
    Framing framing() const { return m_framing; }
    // Slow answers: pieces of pieceBytes every intervalMs, after initialDelayMs.
    void setSlowPace(int pieceBytes, int intervalMs, int initialDelayMs = 0);

    QList<HttpRequest> requests() const { return m_requests; }
    QList<RpcCall> calls() const { return m_calls; }
    void clearRecords();

    // Connections that a client closed before its answer was complete (a stalled
    // or slow answer that the client gave up on).
    int abandonedRequests() const { return m_abandoned; }
    // Requests read whose answer was held back (a stall) or trickled (slow), and
    // those of them still waiting on an open connection. A client that gives up
    // on a request may do so before the stand-in has read it: once nothing is
    // waiting, every held request was abandoned or answered.
    int heldRequests() const { return m_held; }
    int waitingRequests() const;

signals:
    void requestReceived(const QString &path);
    void callReceived(const QString &method);
    // A client closed the connection before the answer to a request was complete.
    void requestAbandoned(const QString &path);

private:
    struct Connection;
    struct Response;
    struct FaultEntry
    {
        Fault fault;
        int remaining;
        QString path;
    };
    struct FileEntry
    {
        QByteArray content;
        QByteArray contentType;
        QList<QPair<QByteArray, QByteArray>> headers;
    };
    class Server;

    void acceptConnection(qintptr descriptor);
    void readFromConnection(Connection *connection);
    void dropConnection(Connection *connection);
    void handleRequest(Connection *connection, const HttpRequest &request);
    Fault takeFault(const QString &path);
    Response answerRpc(const HttpRequest &request, Fault fault);
    Response answerDownload(const HttpRequest &request, const QHash<int, QByteArray> &files,
                            bool report);
    Response answerFile(const HttpRequest &request);
    void send(Connection *connection, const Response &response, bool slow);
    void sendSlowPiece(Connection *connection);
    RpcCall makeCall(const QJsonObject &message) const;
    bool credentialsValid(const QString &login, const QString &digest) const;

    std::unique_ptr<Server> m_server;
    bool m_tls = false;
    QSslCertificate m_certificate;
    QSslKey m_privateKey;
    QList<Connection *> m_connections;

    quint64 m_key = TestKey;
    QHash<QString, QString> m_accounts; // login -> digest
    bool m_loginCheck = true;
    Answer m_invalidLoginAnswer = Answer(1);
    QHash<QString, Handler> m_methods;
    QHash<int, QByteArray> m_experiments;
    QHash<int, QByteArray> m_reports;
    QHash<QString, FileEntry> m_files;
    QList<FaultEntry> m_faults;
    Framing m_framing = Framing::ContentLength;
    int m_slowPiece = 16;
    int m_slowInterval = 20;
    int m_slowDelay = 0;

    LocalService *m_mounted = nullptr;

    QList<HttpRequest> m_requests;
    QList<RpcCall> m_calls;
    int m_abandoned = 0;
    int m_held = 0;
};
