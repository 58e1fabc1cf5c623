#pragma once

#include "localservice/experimentbuilder.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QUrlQuery>
#include <QVariantList>

#include <functional>

class QSqlQuery;

// The local stand-in of the cloud service: the remote methods and downloads
// that the program uses, over an SQLite database in a folder of its own.
// It is a service for trying and testing the program, not the real service.
//
// Every call must carry "logindata" that deciphers under the login-data key
// to a known login, its password digest and the edition word; any other call
// is refused with the code 1 (or 2 when the login is known and the digest is
// not), as the real service answers. Every value from outside reaches SQL
// only as a bound parameter.
//
// Used on one thread (the one that opened it).
class LocalService : public QObject
{
    Q_OBJECT
public:
    // The answer to one call: a JSON-RPC result, or a JSON-RPC error.
    struct Reply
    {
        QJsonValue result;
        bool isError = false;
        int errorCode = 0;
        QString errorMessage;

        static Reply error(int code, const QString &message);
    };

    // One HTTP answer of a download address.
    struct Download
    {
        int status = 404;
        QByteArray contentType = QByteArrayLiteral("text/plain");
        QByteArray body = QByteArrayLiteral("not found");
    };

    // The login of the demonstration account, made on first start.
    static const char *const DemoLogin;
    static const char *const DemoPassword;
    // The device-registration token the service accepts unless told another.
    static const char *const DefaultDeviceToken;

    explicit LocalService(QObject *parent = nullptr);
    ~LocalService() override;

    // Opens (or creates) the database "service.sqlite" in folder. False, with
    // error set, when that fails.
    bool open(const QString &folder, QString *error = nullptr);
    bool isOpen() const;
    void close();

    void setLoginDataKey(quint64 key) { m_key = key; }
    quint64 loginDataKey() const { return m_key; }
    void setDeviceToken(const QString &token) { m_deviceToken = token; }
    // "http://127.0.0.1:<port>": the address the service is reached at; used
    // in the addresses it hands out (shared results, account links).
    void setBaseUrl(const QString &url) { m_baseUrl = url; }
    QString baseUrl() const { return m_baseUrl; }

    // Every remote method the service answers.
    static QStringList methodNames();
    bool hasMethod(const QString &method) const { return m_methods.contains(method); }

    // One JSON-RPC call: params without "logindata", loginData as sent.
    Reply call(const QString &method, const QJsonObject &params, const QString &loginData);
    // A whole JSON-RPC request body in, the reply body out (empty for a
    // notification).
    QByteArray handleRpcBody(const QByteArray &body);
    // A GET of a download address: "/svc/expget.php", "/svc/expreport.php",
    // "/accounts/ajax.php", "/gb/get_news_rss.html" and "/share/<id>".
    Download download(const QString &path, const QUrlQuery &query);
    static bool servesPath(const QString &path);

    // Accounts. The password is kept as its digest only.
    bool addAccount(const QString &login, const QString &password, const QString &fname,
                    const QString &lname);
    bool credentialsValid(const QString &login, const QString &digest) const;
    static QString passwordDigest(const QString &password);

    // The demonstration data of a first start: the demo account, its cards
    // and labels, and experiments analysed from emulator frames. Does nothing
    // when the demo account exists already. False when it could not be made.
    bool seedDemoData(int experimentCount = 3);

    // Used by the demo data and tests.
    int addCard(const QString &login, const QString &name, int sex, const QString &birthday,
                const QString &comments = QString(), int label = 0);
    int addLabel(const QString &login, bool forExperiments, const QString &name, int color);
    // A calculated full scan of the card from ten pictures; -1 on failure.
    int addFullScan(const QString &login, int cardid,
                    const QVector<ExperimentBuilder::Picture> &pictures, const QDateTime &created,
                    const QString &comments, const QString &chipid, QString *error = nullptr);
    // The stored document of an experiment (empty when not calculated).
    QByteArray experimentDocument(int expid) const;
    // The feature table every account gets ("functions" of "user_getInfo").
    QJsonObject functions() const;

private:
    struct Account
    {
        QString login;
        bool valid = false;
        int refusal = 1;
    };
    using Method = std::function<Reply(const QString &login, const QJsonObject &params)>;
    using Member = Reply (LocalService::*)(const QString &login, const QJsonObject &params);

    bool createSchema(QString *error);

    // The dispatch: every family of methods registers its own (one source
    // file per family).
    void registerMethods();
    void addMethod(const char *name, Member member);
    void registerAccountMethods();
    void registerCardMethods();
    void registerExperimentMethods();
    void registerCalibrationMethods();
    void registerShareMethods();

    // SQL helpers: the statement with its values bound in order.
    bool exec(const QString &sql, const QVariantList &values = {},
              QVariant *lastId = nullptr) const;
    QList<QVariantMap> rows(const QString &sql, const QVariantList &values = {}) const;
    QVariant scalar(const QString &sql, const QVariantList &values = {}) const;
    bool ownsCard(const QString &login, int cardid) const;
    bool ownsExperiment(const QString &login, int expid) const;

    // Accounts and login (localserviceaccounts.cpp).
    Account checkLoginData(const QString &loginData) const;
    Reply userInfo(const QString &login, const QJsonObject &params);

    // Cards and labels (localservicecards.cpp).
    Reply cardsList(const QString &login, const QJsonObject &params);
    Reply cardGet(const QString &login, const QJsonObject &params);
    Reply cardAdd(const QString &login, const QJsonObject &params);
    Reply cardEdit(const QString &login, const QJsonObject &params);
    Reply cardDelete(const QString &login, const QJsonObject &params);
    Reply cardFind(const QString &login, const QJsonObject &params);
    Reply labelsList(const QString &login, const QJsonObject &params);
    Reply labelAdd(const QString &login, const QJsonObject &params);
    Reply labelEdit(const QString &login, const QJsonObject &params);
    Reply labelDelete(const QString &login, const QJsonObject &params);

    // Experiments and scans (localserviceexperiments.cpp).
    enum class ListKind { OfCard, Last, Received };
    Reply experimentList(const QString &login, const QJsonObject &params, ListKind kind);
    Reply experimentEdit(const QString &login, const QJsonObject &params);
    Reply experimentEditFields(const QString &login, const QJsonObject &params);
    Reply experimentDelete(const QString &login, const QJsonObject &params);
    Reply experimentMove(const QString &login, const QJsonObject &params);
    Reply experimentParams(const QString &login, const QJsonObject &params);
    Reply experimentStart(const QString &login, const QJsonObject &params);
    Reply fingerPost(const QString &login, const QJsonObject &params);
    Reply fingerRemove(const QString &login, const QJsonObject &params);
    Reply fingersRecalc(const QString &login, const QJsonObject &params);
    Reply experimentCalc(const QString &login, const QJsonObject &params);
    Reply experimentComments(const QString &login, const QJsonObject &params);
    Reply experimentUpload(const QString &login, const QJsonObject &params);
    // Calculates an open experiment from its stored pictures: 0, or 5 when
    // its pictures cannot be calculated.
    int calculate(int expid, QString *error = nullptr);

    // Calibrations and devices (localservicecalibrations.cpp).
    Reply calibrationSet(const QString &login, const QJsonObject &params);
    Reply calibrationParams(const QString &login, const QJsonObject &params);
    Reply deviceAdd(const QString &login, const QJsonObject &params);
    Reply deviceInfo(const QString &login, const QJsonObject &params);
    ExperimentBuilder::Calibration calibrationOf(const QString &chipid) const;
    void countScan(const QString &chipid, qint64 now);

    // Shares and downloads (localserviceshares.cpp).
    Reply sharePut(const QString &login, const QJsonObject &params);

    QString m_connection;
    QString m_folder;
    quint64 m_key = 0;
    QString m_deviceToken;
    QString m_baseUrl;
    QHash<QString, Method> m_methods;
};
