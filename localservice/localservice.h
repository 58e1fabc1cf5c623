#pragma once

#include "localservice/experimentbuilder.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QUrlQuery>
#include <QVariantList>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

// The local stand-in of the cloud service: the remote methods and downloads
// that the program uses, over an SQLite database in a folder of its own.
// It is a service for trying and testing the program, not the real service.
//
// Every call must carry "logindata" that deciphers under the login-data key
// to a known login, its password digest and the edition word; any other call
// is refused with the code 1 (or 2 when the login is known and the digest is
// not), as the real service answers. Every value from outside reaches SQL
// only as a bound parameter. Every write is checked: a call whose data could
// not be stored answers the code 5 ("cannot do") and leaves nothing half
// stored; what belongs together is written in one transaction.
//
// The calls may come from several threads at once: each thread that calls
// gets a database connection of its own (the database is in write-ahead
// mode, so readers never wait for a writer), and a thread other than the one
// that opened the service calls closeThreadConnection() before it ends.
// open(), close() and the setters belong to the opening thread, before and
// after the calls.
class WorkerPool;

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

    // Opens (or creates) the database "service.sqlite" in folder, brings an
    // older database up to date and removes what interrupted scans left (open
    // experiments that were never calculated, with their pictures). False,
    // with error set, when that fails, also when the folder or the database
    // cannot be written (a read-only folder, a full disk).
    bool open(const QString &folder, QString *error = nullptr);
    bool isOpen() const;
    void close();
    // The interrupted scans that the last open() removed.
    int removedScans() const { return m_removedScans; }
    // Closes the database connection of the calling thread (not the opening one).
    void closeThreadConnection();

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

    // A JSON-RPC request body, read: the call, or the reply body that refuses
    // it (not JSON, a key twice in an object, a batch, no method).
    struct RpcRequest
    {
        QString method;
        QJsonObject params;
        QJsonValue id;
        QByteArray refusal;
    };
    static RpcRequest readRpcBody(const QByteArray &body);
    // The reply body of a read request (empty for a notification).
    QByteArray answerRpc(const RpcRequest &request);
    // A whole JSON-RPC request body in, the reply body out: both steps above.
    QByteArray handleRpcBody(const QByteArray &body);
    // Whether the method runs an analysis (hundreds of milliseconds for a
    // scan, tens for the ellipse of a picture), so that the HTTP front runs
    // it apart from the quick calls; a picture's goes before the scans that
    // wait, so that a scan being made does not wait behind uploads.
    bool runsAnalysis(const QString &method) const
    {
        return m_analyses.contains(method) || m_pictureAnalyses.contains(method);
    }
    // The analyses running now and those begun since the start (scans and
    // the ellipses of pictures).
    int analysesRunning() const { return m_analysesRunning.load(); }
    int analysesStarted() const { return m_analysesStarted.load(); }
    // The analyses begun on the calling thread since it started: a call that
    // leaves it as it was ran none (it was refused, or had nothing to
    // calculate).
    static int analysesBegunOnThisThread();
    bool runsPictureAnalysis(const QString &method) const
    {
        return m_pictureAnalyses.contains(method);
    }

    // A GET of a download address: "/svc/expget.php", "/svc/expreport.php",
    // "/accounts/ajax.php", "/gb/get_news_rss.html" and "/share/<token>" (a
    // share made before the tokens also at "/share/<number>").
    Download download(const QString &path, const QUrlQuery &query);
    static bool servesPath(const QString &path);

    // Accounts. The password is kept as its digest only.
    bool addAccount(const QString &login, const QString &password, const QString &fname,
                    const QString &lname);
    bool credentialsValid(const QString &login, const QString &digest) const;
    static QString passwordDigest(const QString &password);

    // The demonstration data of a first start: the demo account, its cards
    // and labels, a calibration of the device emulator and experiments made
    // from emulator frames (full scans, a before/after scan) and an
    // environment recording. The demo account of an older service gets what
    // its data lack; existing data are never touched. At every start the
    // emulator's calibration is dated today (the emulator cannot be
    // calibrated). False when something could not be made.
    enum class DemoData { Missing, Older, Current };
    DemoData demoData() const;
    bool seedDemoData(int experimentCount = 3);

    // Used by the demo data and tests.
    int addCard(const QString &login, const QString &name, int sex, const QString &birthday,
                const QString &comments = QString(), int label = 0);
    int addLabel(const QString &login, bool forExperiments, const QString &name, int color);
    // A calculated full scan of the card from ten pictures; -1 on failure.
    int addFullScan(const QString &login, int cardid,
                    const QVector<ExperimentBuilder::Picture> &pictures, const QDateTime &created,
                    const QString &comments, const QString &chipid, QString *error = nullptr);
    // A calculated experiment of any type that the service calculates, as a
    // scan or an upload stores it: pictures for the scans of fingers, the
    // records for an environment recording (its extra data as the program
    // sends them). Its id, or -1 (error set) when it could not be calculated
    // or stored.
    struct NewExperiment
    {
        QString login;
        int cardid = -1;
        int type = 0;
        QDateTime created;
        // Seconds; a before/after scan's after half is this long after created.
        qint64 length = 0;
        QString comments;
        QString chipid;
        QVector<ExperimentBuilder::Picture> pictures;
        QString records;
    };
    int addExperiment(const NewExperiment &experiment, QString *error = nullptr);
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
    enum class Work { Quick, Analysis, PictureAnalysis };

    // Runs store, which writes in a transaction of its own, at the priority
    // of the thread that made the service when the calling thread has a
    // lower one (an analysis): store holds the write lock that the pictures
    // of a scan wait for, and must not hold it at an analysis's pace. The
    // calling thread waits for it and then has its statement error. store's
    // result; false when the service is being destroyed.
    bool storePromptly(const std::function<bool()> &store) const;
    // Copies the write-ahead log into the database as far as no reader still
    // needs it. Commits never do it on their own: storePromptly() does it
    // after an analysis's store, where nobody waits for it (a picture's commit
    // would otherwise pay for the analysis's megabytes).
    void checkpoint() const;

    // A write transaction on the calling thread's connection. It begins with
    // the write lock taken (BEGIN IMMEDIATE), so that it never meets a busy
    // database halfway, and rolls back unless committed. The service's own
    // writers wait for each other on a lock of the process first: woken as
    // soon as the transaction before them ends, not when SQLite next looks
    // (which, busy, sleeps up to 100 ms between looks).
    class WriteTransaction
    {
    public:
        explicit WriteTransaction(const LocalService *service);
        ~WriteTransaction();
        bool isOpen() const { return m_open; }
        bool commit();

    private:
        void end();

        const LocalService *m_service;
        bool m_open = false;
        bool m_locked = false;
    };

    // The calling thread's connection, opened on first use.
    QSqlDatabase database() const;
    bool createSchema(QString *error);
    bool upgradeSchema(QString *error);
    // Why the calling thread's last statement failed, as SQLite says it.
    QString lastSqlError() const;
    int removeInterruptedScans();

    // The dispatch: every family of methods registers its own (one source
    // file per family).
    void registerMethods();
    void addMethod(const char *name, Member member, Work work = Work::Quick);
    void registerAccountMethods();
    void registerCardMethods();
    void registerExperimentMethods();
    void registerCalibrationMethods();
    void registerShareMethods();

    // SQL helpers: the statement with its values bound in order. exec()
    // gives the id of an inserted row and the number of rows changed.
    bool exec(const QString &sql, const QVariantList &values = {}, QVariant *lastId = nullptr,
              int *changed = nullptr) const;
    QList<QVariantMap> rows(const QString &sql, const QVariantList &values = {}) const;
    QVariant scalar(const QString &sql, const QVariantList &values = {}) const;
    bool ownsCard(const QString &login, int cardid) const;
    bool ownsExperiment(const QString &login, int expid) const;
    // A label that a card (or an experiment) of the account may carry: 0, or
    // a label of the account of that kind.
    bool labelAllowed(const QString &login, int label, bool forExperiments) const;

    // The parts of the demonstration data (demodata.cpp). demoCard() is the
    // card of the recordings: 0 when the user removed it (it is not made
    // again), -1 on failure.
    bool seedDemoAccount(int experimentCount);
    bool seedDemoAdditions();
    bool seedDemoRecording(int card, const QDateTime &now, const QString &chipid);
    bool seedDemoBeforeAfter(int card, const QDateTime &now, const QString &chipid);
    bool seedDemoMeditation();
    int demoCard();
    // The device of the account was calibrated at that time (in a transaction).
    bool noteDeviceCalibrated(const QString &login, const QString &chipid, qint64 when);
    // The version of the demonstration data in the database (0: none).
    int demoDataStored() const;
    bool keepDemoCalibrationCurrent();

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
    // The document of a calculated environment recording rebuilt from new
    // records (the extra data that the program sends after label edits and
    // cuts); document stays empty when the experiment is no recording or its
    // records do not change. False when the new records hold no value.
    bool rebuiltRecording(int expid, const QString &records, const QString &comments,
                          QByteArray *document) const;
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
    // Calculates an experiment from its stored pictures: 0, or 5 when its
    // pictures cannot be calculated or the result cannot be stored.
    int calculate(int expid, QString *error = nullptr);
    // The document of a scan: its pictures analysed with the calibration that
    // the account last set for the chip (full scans, stress tests, one-finger
    // series, before/after scans), or the records of an environment
    // recording; empty, with error set, when they cannot be calculated.
    QByteArray analyse(const QString &login, int type,
                       const QVector<ExperimentBuilder::Picture> &pictures, const QString &records,
                       const ExperimentBuilder::Subject &subject, const QString &chipid,
                       ExperimentBuilder::Summary *summary, QString *error) const;
    // Inserts an experiment calculated already, with its pictures and the
    // device's count, in the caller's write transaction; its id, or -1.
    // uploadKey (empty for scans made picture by picture) marks an upload.
    struct StoredExperiment
    {
        QString login;
        int cardid = -1;
        int type = 0;
        qint64 created = 0;
        qint64 length = 0;
        QString comments;
        QString chipid;
        QString uploadKey;
        // An environment recording's records.
        QString expdata;
        QByteArray document;
        ExperimentBuilder::Summary summary;
    };
    int insertCalculated(const StoredExperiment &experiment,
                         const QVector<ExperimentBuilder::Picture> &pictures);

    // Calibrations and devices (localservicecalibrations.cpp).
    Reply calibrationSet(const QString &login, const QJsonObject &params);
    Reply calibrationParams(const QString &login, const QJsonObject &params);
    Reply deviceAdd(const QString &login, const QJsonObject &params);
    Reply deviceInfo(const QString &login, const QJsonObject &params);
    ExperimentBuilder::Calibration calibrationOf(const QString &login, const QString &chipid) const;
    // The counters of started scans and of calculated experiments of the
    // account's device; false when they could not be written.
    bool countScan(const QString &login, const QString &chipid, qint64 now);
    bool countExperiment(const QString &login, const QString &chipid);

    // Shares and downloads (localserviceshares.cpp).
    Reply sharePut(const QString &login, const QJsonObject &params);

    QString m_connection;
    QThread *m_openingThread = nullptr;
    mutable QMutex m_threadsLock;
    mutable QRecursiveMutex m_writeLock;
    // The nice value of the thread that made the service, and the thread of
    // storePromptly, made there.
    int m_niceness = 0;
    mutable std::atomic<int> m_commitsSinceCheckpoint{0};
    std::unique_ptr<WorkerPool> m_storer;
    mutable QStringList m_threadConnections;
    int m_removedScans = 0;
    bool m_open = false;
    QString m_folder;
    quint64 m_key = 0;
    QString m_deviceToken;
    QString m_baseUrl;
    QHash<QString, Method> m_methods;
    QSet<QString> m_analyses;
    QSet<QString> m_pictureAnalyses;
    mutable std::atomic<int> m_analysesRunning{0};
    mutable std::atomic<int> m_analysesStarted{0};
};
