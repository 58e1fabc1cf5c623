#include "localservice/localservice.h"

#include "app/jsonhelpers.h"
#include "localservice/serviceparams.h"
#include "localservice/workerpool.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QUuid>

#include <future>

#include <sys/resource.h>

using namespace ServiceParams;

const char *const LocalService::DemoLogin = "demo";
const char *const LocalService::DemoPassword = "demo1234";
const char *const LocalService::DefaultDeviceToken = "Qm7rT2xWp9LdK4vZs8Nh";

LocalService::Reply LocalService::Reply::error(int code, const QString &message)
{
    Reply reply;
    reply.isError = true;
    reply.errorCode = code;
    reply.errorMessage = message;
    return reply;
}

namespace {

const QString databaseFileName = QStringLiteral("service.sqlite");
// How long a writer waits for another one; writes take milliseconds (the
// analyses run before their transactions).
const QString connectOptions = QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000");
// 2: calibrations by account and chip id, uploads marked with their key;
// 3: devices by account and chip id; 4: shares known by a random token.
const int schemaVersion = 4;
// The commits after which a writer makes a checkpoint itself when no analysis
// has made one (a picture commits about 70 kB).
const int commitsBeforeCheckpoint = 1000;

// Committed transactions survive a crash of the process in write-ahead mode
// with NORMAL synchronisation, and the database stays whole after a power
// loss; only a commit does not wait for the disk any more. No commit copies
// the log into the database (a checkpoint) on its own: the service makes the
// checkpoints where nobody waits for them (see checkpoint()).
bool configureConnection(QSqlDatabase &database, QString *error)
{
    QSqlQuery query(database);
    if (query.exec(QStringLiteral("PRAGMA synchronous = NORMAL"))
        && query.exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0")))
        return true;
    if (error)
        *error = query.lastError().text();
    return false;
}

// The text of the calling thread's last failed statement (SQLite's reason).
thread_local QString lastStatementError;

void noteStatementError(const QSqlQuery &query)
{
    lastStatementError = query.lastError().text().trimmed();
    if (lastStatementError.isEmpty())
        lastStatementError = query.lastError().databaseText().trimmed();
}

QByteArray rpcErrorBody(int code, const QString &message, const QJsonValue &id)
{
    return jsonBytes(QJsonObject{
            {QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
            {QStringLiteral("error"),
             QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}}},
            {QStringLiteral("id"), id}});
}

} // namespace

LocalService::LocalService(QObject *parent)
    : QObject(parent)
    , m_connection(QStringLiteral("localservice-") + QUuid::createUuid().toString(QUuid::Id128))
    , m_deviceToken(QLatin1String(DefaultDeviceToken))
{
    m_niceness = getpriority(PRIO_PROCESS, 0);
    m_storer = std::make_unique<WorkerPool>(1, [this] { closeThreadConnection(); });
    registerMethods();
}

LocalService::~LocalService()
{
    m_storer->stop();
    close();
}

bool LocalService::storePromptly(const std::function<bool()> &store) const
{
    // On Linux a thread's own nice value.
    if (getpriority(PRIO_PROCESS, 0) <= m_niceness) {
        const bool ok = store();
        checkpoint();
        return ok;
    }
    struct Stored
    {
        bool ok = false;
        QString error;
    };
    auto result = std::make_shared<std::promise<Stored>>();
    std::future<Stored> stored = result->get_future();
    if (!m_storer->post([&store, result] {
            const bool ok = store();
            result->set_value(Stored{ok, lastStatementError});
        }))
        return false;
    try {
        const Stored done = stored.get();
        lastStatementError = done.error;
        // At the caller's own priority: the checkpoint holds no lock that a
        // writer waits for.
        checkpoint();
        return done.ok;
    } catch (const std::future_error &) {
        // Dropped unrun: the service is being destroyed.
        return false;
    }
}

bool LocalService::open(const QString &folder, QString *error)
{
    close();
    lastStatementError.clear();
    const auto failed = [this, error](const QString &text) {
        if (error)
            *error = text;
        close();
        return false;
    };
    if (!QDir().mkpath(folder))
        return failed(QStringLiteral("cannot make the folder %1").arg(folder));
    m_folder = QDir(folder).absolutePath();
    if (!QFileInfo(m_folder).isWritable())
        return failed(QStringLiteral("the data folder %1 is read-only").arg(m_folder));
    m_openingThread = QThread::currentThread();
    QString problem;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        database.setDatabaseName(QDir(m_folder).filePath(databaseFileName));
        database.setConnectOptions(connectOptions);
        if (!database.open())
            problem = database.lastError().text();
        if (problem.isEmpty()) {
            // Write-ahead mode: readers never wait for the writer, and a
            // commit appends to the log instead of rewriting the database.
            QSqlQuery mode(database);
            if (!mode.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !mode.next()
                || mode.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
                problem = mode.lastError().text().isEmpty()
                                  ? QStringLiteral("the database cannot keep a write-ahead log")
                                  : mode.lastError().text();
        }
        if (problem.isEmpty())
            configureConnection(database, &problem);
    }
    if (!problem.isEmpty())
        return failed(
                QStringLiteral("the database in %1 cannot be written: %2").arg(m_folder, problem));
    m_open = true;
    if (!createSchema(&problem))
        return failed(
                QStringLiteral("the database in %1 cannot be written: %2").arg(m_folder, problem));
    m_removedScans = removeInterruptedScans();
    if (m_removedScans < 0)
        return failed(QStringLiteral("the database in %1 cannot be written: %2")
                              .arg(m_folder, lastSqlError()));
    return true;
}

bool LocalService::isOpen() const
{
    return m_open;
}

void LocalService::close()
{
    m_open = false;
    m_removedScans = 0;
    QStringList names;
    {
        QMutexLocker locker(&m_threadsLock);
        names = m_threadConnections;
        m_threadConnections.clear();
    }
    names << m_connection;
    for (const QString &name : qAsConst(names)) {
        if (!QSqlDatabase::contains(name))
            continue;
        {
            QSqlDatabase database = QSqlDatabase::database(name, false);
            if (database.isOpen())
                database.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    m_openingThread = nullptr;
}

QSqlDatabase LocalService::database() const
{
    if (!m_openingThread || QThread::currentThread() == m_openingThread)
        return QSqlDatabase::database(m_connection, false);
    const QString name
            = m_connection + QStringLiteral("@%1").arg(quintptr(QThread::currentThread()), 0, 16);
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name, false);
    QSqlDatabase database = QSqlDatabase::cloneDatabase(m_connection, name);
    if (database.open())
        configureConnection(database, nullptr);
    QMutexLocker locker(&m_threadsLock);
    m_threadConnections << name;
    return database;
}

void LocalService::closeThreadConnection()
{
    if (!m_openingThread || QThread::currentThread() == m_openingThread)
        return;
    const QString name
            = m_connection + QStringLiteral("@%1").arg(quintptr(QThread::currentThread()), 0, 16);
    {
        QMutexLocker locker(&m_threadsLock);
        if (!m_threadConnections.removeOne(name))
            return;
    }
    {
        QSqlDatabase database = QSqlDatabase::database(name, false);
        if (database.isOpen())
            database.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void LocalService::checkpoint() const
{
    m_commitsSinceCheckpoint.store(0);
    // Passive: it copies what no reader still needs and waits for nobody. It
    // leaves the reason of the statement before it to be told.
    const QString reason = lastStatementError;
    exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
    lastStatementError = reason;
}

LocalService::WriteTransaction::WriteTransaction(const LocalService *service)
    : m_service(service)
{
    service->m_writeLock.lock();
    m_locked = true;
    m_open = service->exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (!m_open)
        end();
}

LocalService::WriteTransaction::~WriteTransaction()
{
    if (m_open)
        m_service->exec(QStringLiteral("ROLLBACK"));
    end();
}

void LocalService::WriteTransaction::end()
{
    if (m_locked)
        m_service->m_writeLock.unlock();
    m_locked = false;
}

bool LocalService::WriteTransaction::commit()
{
    if (!m_open)
        return false;
    m_open = false;
    if (m_service->exec(QStringLiteral("COMMIT"))) {
        end();
        // The analyses' stores make the checkpoints; a long run of other
        // writes makes one itself, so that the log stays bounded.
        if (++m_service->m_commitsSinceCheckpoint >= commitsBeforeCheckpoint)
            m_service->checkpoint();
        return true;
    }
    // The COMMIT's reason is the one to tell (a full disk): SQLite may have
    // rolled the transaction back already, and the ROLLBACK's own failure
    // ("no transaction is active") says nothing.
    const QString reason = lastStatementError;
    m_service->exec(QStringLiteral("ROLLBACK"));
    lastStatementError = reason;
    end();
    return false;
}

bool LocalService::createSchema(QString *error)
{
    static const char *const statements[] = {
            "CREATE TABLE IF NOT EXISTS accounts(login TEXT PRIMARY KEY, digest TEXT NOT NULL,"
            " fname TEXT DEFAULT '', lname TEXT DEFAULT '', sex INTEGER DEFAULT 0,"
            " birthday TEXT DEFAULT '')",
            "CREATE TABLE IF NOT EXISTS labels(id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " login TEXT NOT NULL, isexp INTEGER NOT NULL, name TEXT DEFAULT '',"
            " color INTEGER DEFAULT 0)",
            "CREATE TABLE IF NOT EXISTS cards(id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " login TEXT NOT NULL, name TEXT DEFAULT '', sex INTEGER DEFAULT 0,"
            " birthday TEXT DEFAULT '', comments TEXT DEFAULT '', label INTEGER DEFAULT 0)",
            // uploadkey: the digest of an uploaded scan, by which its retry
            // is known (empty for scans made picture by picture).
            "CREATE TABLE IF NOT EXISTS experiments(id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " login TEXT NOT NULL, cardid INTEGER DEFAULT -1, exptype INTEGER DEFAULT -1,"
            " dt INTEGER DEFAULT 0, length INTEGER DEFAULT 0, comments TEXT DEFAULT '',"
            " expdata TEXT DEFAULT '', label INTEGER DEFAULT 0, chipid TEXT DEFAULT '',"
            " calculated INTEGER DEFAULT 0, document BLOB, stress REAL DEFAULT 0,"
            " energy REAL DEFAULT 0, fromlogin TEXT DEFAULT '', rname TEXT DEFAULT '',"
            " rsex INTEGER DEFAULT 0, rbirthday TEXT DEFAULT '', uploadkey TEXT DEFAULT '')",
            "CREATE TABLE IF NOT EXISTS pictures(id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " expid INTEGER NOT NULL, num INTEGER NOT NULL, finger INTEGER NOT NULL,"
            " png BLOB, cx INTEGER DEFAULT 0, cy INTEGER DEFAULT 0, ellipse TEXT DEFAULT '')",
            "CREATE TABLE IF NOT EXISTS shares(id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " login TEXT NOT NULL, title TEXT DEFAULT '', image TEXT DEFAULT '',"
            " emailaddress TEXT DEFAULT '', type TEXT DEFAULT '', created INTEGER DEFAULT 0,"
            " token TEXT)",
            // A calibration belongs to the account that set it: another
            // account's calibration of the same chip never reaches it.
            "CREATE TABLE IF NOT EXISTS calibrations(login TEXT NOT NULL, chipid TEXT NOT NULL,"
            " calvalue REAL, multiplier REAL, devicetype TEXT, testobjectarea REAL,"
            " dt INTEGER DEFAULT 0, PRIMARY KEY(login, chipid))",
            // A device as an account knows it: its registration, its counters
            // and the date of the account's calibration.
            "CREATE TABLE IF NOT EXISTS devices(login TEXT NOT NULL, chipid TEXT NOT NULL,"
            " serial TEXT DEFAULT '', type TEXT DEFAULT '', firststart INTEGER DEFAULT 0,"
            " laststart INTEGER DEFAULT 0, lastcalibration INTEGER DEFAULT 0,"
            " expcount INTEGER DEFAULT 0, scancount INTEGER DEFAULT 0, PRIMARY KEY(login, chipid))",
            "CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT)",
    };
    WriteTransaction transaction(this);
    if (!transaction.isOpen()) {
        if (error)
            *error = lastSqlError();
        return false;
    }
    for (const char *statement : statements) {
        QSqlQuery query(database());
        if (!query.exec(QLatin1String(statement))) {
            if (error)
                *error = query.lastError().text();
            return false;
        }
    }
    if (!upgradeSchema(error))
        return false;
    static const char *const indexes[] = {
            "CREATE UNIQUE INDEX IF NOT EXISTS experiments_upload ON experiments(login, uploadkey)"
            " WHERE uploadkey <> ''",
            "CREATE INDEX IF NOT EXISTS experiments_login ON experiments(login, calculated)",
            "CREATE INDEX IF NOT EXISTS pictures_experiment ON pictures(expid, num)",
            "CREATE UNIQUE INDEX IF NOT EXISTS shares_token ON shares(token) WHERE token IS NOT "
            "NULL",
    };
    for (const char *statement : indexes) {
        QSqlQuery query(database());
        if (!query.exec(QLatin1String(statement))) {
            if (error)
                *error = query.lastError().text();
            return false;
        }
    }
    // Written at every start, so that a database that cannot be written
    // (a read-only file, a full disk) is found now and not by the first call.
    if (!exec(QStringLiteral("INSERT OR REPLACE INTO meta(key, value) VALUES('opened', ?)"),
              {QDateTime::currentDateTimeUtc().toString(Qt::ISODate)})
        || !transaction.commit()) {
        if (error)
            *error = lastSqlError();
        return false;
    }
    return true;
}

QString LocalService::lastSqlError() const
{
    if (!lastStatementError.isEmpty())
        return lastStatementError;
    const QString text = database().lastError().text().trimmed();
    return text.isEmpty() ? QStringLiteral("SQLite gave no reason") : text;
}

bool LocalService::upgradeSchema(QString *error)
{
    const int version = scalar(QStringLiteral("PRAGMA user_version")).toInt();
    if (version >= schemaVersion)
        return true;
    QStringList steps;
    // Calibrations were kept by chip id alone, so that any account replaced
    // the calibration that another account's analyses used.
    if (scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'calibrations'"))
                .toString()
                .contains(QLatin1String("chipid TEXT PRIMARY KEY")))
        steps << QStringLiteral("CREATE TABLE calibrations_byaccount(login TEXT NOT NULL,"
                                " chipid TEXT NOT NULL, calvalue REAL, multiplier REAL,"
                                " devicetype TEXT, testobjectarea REAL, dt INTEGER DEFAULT 0,"
                                " PRIMARY KEY(login, chipid))")
              << QStringLiteral("INSERT INTO calibrations_byaccount SELECT login, chipid,"
                                " calvalue, multiplier, devicetype, testobjectarea, dt"
                                " FROM calibrations WHERE login IS NOT NULL AND login <> ''")
              << QStringLiteral("DROP TABLE calibrations")
              << QStringLiteral("ALTER TABLE calibrations_byaccount RENAME TO calibrations");
    // Devices were kept by chip id alone, shared by every account: each
    // account that used the chip (calibrated it or scanned with it) keeps
    // what it was shown; a device that no account used is kept unowned.
    if (scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'devices'"))
                .toString()
                .contains(QLatin1String("chipid TEXT PRIMARY KEY")))
        steps << QStringLiteral("CREATE TABLE devices_byaccount(login TEXT NOT NULL,"
                                " chipid TEXT NOT NULL, serial TEXT DEFAULT '',"
                                " type TEXT DEFAULT '', firststart INTEGER DEFAULT 0,"
                                " laststart INTEGER DEFAULT 0, lastcalibration INTEGER DEFAULT 0,"
                                " expcount INTEGER DEFAULT 0, scancount INTEGER DEFAULT 0,"
                                " PRIMARY KEY(login, chipid))")
              << QStringLiteral("CREATE TEMP TABLE device_users AS"
                                " SELECT login, chipid FROM calibrations WHERE login IS NOT NULL "
                                "AND login <> ''"
                                " UNION SELECT login, chipid FROM experiments WHERE chipid <> ''")
              << QStringLiteral("INSERT INTO devices_byaccount SELECT u.login, d.chipid, d.serial,"
                                " d.type, d.firststart, d.laststart, d.lastcalibration,"
                                " d.expcount, d.scancount FROM devices d"
                                " JOIN device_users u ON u.chipid = d.chipid")
              << QStringLiteral("INSERT INTO devices_byaccount SELECT '', d.chipid, d.serial,"
                                " d.type, d.firststart, d.laststart, d.lastcalibration,"
                                " d.expcount, d.scancount FROM devices d WHERE NOT EXISTS"
                                " (SELECT 1 FROM device_users u WHERE u.chipid = d.chipid)")
              << QStringLiteral("DROP TABLE device_users") << QStringLiteral("DROP TABLE devices")
              << QStringLiteral("ALTER TABLE devices_byaccount RENAME TO devices");
    bool hasUploadKey = false;
    for (const QVariantMap &column : rows(QStringLiteral("PRAGMA table_info(experiments)")))
        hasUploadKey
                = hasUploadKey
                  || column.value(QStringLiteral("name")).toString() == QLatin1String("uploadkey");
    if (!hasUploadKey)
        steps << QStringLiteral("ALTER TABLE experiments ADD COLUMN uploadkey TEXT DEFAULT ''");
    // Shares were known by their row number alone, so that anyone could
    // read every share by counting; the shares made since carry a token that
    // cannot be guessed, the older ones keep their addresses.
    bool hasToken = false;
    for (const QVariantMap &column : rows(QStringLiteral("PRAGMA table_info(shares)")))
        hasToken = hasToken
                   || column.value(QStringLiteral("name")).toString() == QLatin1String("token");
    if (!hasToken)
        steps << QStringLiteral("ALTER TABLE shares ADD COLUMN token TEXT");
    // Label references stored unchecked: a card or an experiment carried
    // another account's label, or a label of the other kind.
    steps << QStringLiteral("UPDATE cards SET label = 0 WHERE label <> 0 AND NOT EXISTS"
                            " (SELECT 1 FROM labels l WHERE l.id = cards.label"
                            " AND l.login = cards.login AND l.isexp = 0)")
          << QStringLiteral("UPDATE experiments SET label = 0 WHERE label <> 0 AND NOT EXISTS"
                            " (SELECT 1 FROM labels l WHERE l.id = experiments.label"
                            " AND l.login = experiments.login AND l.isexp = 1)")
          << QStringLiteral("PRAGMA user_version = %1").arg(schemaVersion);
    for (const QString &step : qAsConst(steps)) {
        QSqlQuery query(database());
        if (!query.exec(step)) {
            if (error)
                *error = query.lastError().text();
            return false;
        }
    }
    return true;
}

int LocalService::removeInterruptedScans()
{
    // An experiment that is still open at start was being scanned or
    // uploaded when the service ended: nobody can finish it any more.
    WriteTransaction transaction(this);
    const int count
            = scalar(QStringLiteral("SELECT COUNT(*) FROM experiments WHERE calculated = 0"))
                      .toInt();
    if (!transaction.isOpen()
        || !exec(QStringLiteral("DELETE FROM pictures WHERE expid NOT IN"
                                " (SELECT id FROM experiments WHERE calculated = 1)"))
        || !exec(QStringLiteral("DELETE FROM experiments WHERE calculated = 0"))
        || !transaction.commit())
        return -1;
    return count;
}

bool LocalService::exec(const QString &sql, const QVariantList &values, QVariant *lastId,
                        int *changed) const
{
    QSqlQuery query(database());
    if (!query.prepare(sql)) {
        noteStatementError(query);
        qWarning("local service: %s", qPrintable(query.lastError().text()));
        return false;
    }
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        noteStatementError(query);
        qWarning("local service: %s", qPrintable(query.lastError().text()));
        return false;
    }
    if (lastId)
        *lastId = query.lastInsertId();
    if (changed)
        *changed = query.numRowsAffected();
    return true;
}

QList<QVariantMap> LocalService::rows(const QString &sql, const QVariantList &values) const
{
    QList<QVariantMap> result;
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        noteStatementError(query);
        return result;
    }
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        noteStatementError(query);
        return result;
    }
    while (query.next()) {
        const QSqlRecord record = query.record();
        QVariantMap row;
        for (int i = 0; i < record.count(); ++i)
            row.insert(record.fieldName(i), record.value(i));
        result.append(row);
    }
    return result;
}

QVariant LocalService::scalar(const QString &sql, const QVariantList &values) const
{
    QSqlQuery query(database());
    if (!query.prepare(sql)) {
        noteStatementError(query);
        return QVariant();
    }
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        noteStatementError(query);
        return QVariant();
    }
    if (!query.next())
        return QVariant();
    return query.value(0);
}

bool LocalService::ownsCard(const QString &login, int cardid) const
{
    return scalar(QStringLiteral("SELECT COUNT(*) FROM cards WHERE id = ? AND login = ?"),
                  {cardid, login})
                   .toInt()
           == 1;
}

bool LocalService::ownsExperiment(const QString &login, int expid) const
{
    return scalar(QStringLiteral("SELECT COUNT(*) FROM experiments WHERE id = ? AND login = ?"),
                  {expid, login})
                   .toInt()
           == 1;
}

bool LocalService::labelAllowed(const QString &login, int label, bool forExperiments) const
{
    return label == 0
           || scalar(QStringLiteral("SELECT COUNT(*) FROM labels WHERE id = ? AND login = ? AND "
                                    "isexp = ?"),
                     {label, login, forExperiments ? 1 : 0})
                              .toInt()
                      == 1;
}

// ---- dispatch ---------------------------------------------------------------

QStringList LocalService::methodNames()
{
    LocalService service;
    QStringList names = service.m_methods.keys();
    names.sort();
    return names;
}

void LocalService::addMethod(const char *name, Member member, Work work)
{
    m_methods.insert(QLatin1String(name),
                     [this, member](const QString &login, const QJsonObject &params) {
                         return (this->*member)(login, params);
                     });
    if (work == Work::Analysis)
        m_analyses.insert(QLatin1String(name));
    else if (work == Work::PictureAnalysis)
        m_pictureAnalyses.insert(QLatin1String(name));
}

void LocalService::registerMethods()
{
    // One family of methods per source file.
    registerAccountMethods();
    registerCardMethods();
    registerExperimentMethods();
    registerCalibrationMethods();
    registerShareMethods();
}

LocalService::Reply LocalService::call(const QString &method, const QJsonObject &params,
                                       const QString &loginData)
{
    const auto found = m_methods.constFind(method);
    if (found == m_methods.constEnd())
        return Reply::error(-32601, QStringLiteral("Method not found"));
    if (!isOpen())
        return Reply::error(-32000, QStringLiteral("service storage not open"));
    const Account account = checkLoginData(loginData);
    if (!account.valid) {
        Reply refused;
        refused.result = account.refusal;
        return refused;
    }
    QJsonObject plain = params;
    plain.remove(QStringLiteral("logindata"));
    return found.value()(account.login, plain);
}

LocalService::RpcRequest LocalService::readRpcBody(const QByteArray &body)
{
    RpcRequest request;
    // Qt's parser is given no text in which a key comes twice (it leaks the
    // earlier value of such a key, and the service runs for days).
    const OutsideJson json = readOutsideJson(body);
    if (!json.isJson()) {
        request.refusal = rpcErrorBody(-32700, QStringLiteral("Parse error: %1").arg(json.error),
                                       QJsonValue());
        return request;
    }
    const QJsonDocument &document = json.document;
    if (!document.isObject()) {
        // Valid JSON, but no request object; batches are not served.
        request.refusal
                = rpcErrorBody(-32600,
                               document.isArray() ? QStringLiteral("Invalid Request: batches are"
                                                                   " not served")
                                                  : QStringLiteral("Invalid Request"),
                               QJsonValue());
        return request;
    }
    const QJsonObject message = document.object();
    const QJsonValue id = message.value(QStringLiteral("id"));
    if (!message.value(QStringLiteral("method")).isString()
        || (message.contains(QStringLiteral("params"))
            && !message.value(QStringLiteral("params")).isObject())) {
        request.refusal = rpcErrorBody(-32600, QStringLiteral("Invalid Request"),
                                       id.isUndefined() ? QJsonValue() : id);
        return request;
    }
    request.method = message.value(QStringLiteral("method")).toString();
    request.params = message.value(QStringLiteral("params")).toObject();
    request.id = id;
    return request;
}

QByteArray LocalService::answerRpc(const RpcRequest &request)
{
    if (!request.refusal.isEmpty())
        return request.refusal;
    const Reply reply = call(request.method, request.params,
                             request.params.value(QStringLiteral("logindata")).toString());
    if (request.id.isUndefined())
        return QByteArray();
    if (reply.isError)
        return rpcErrorBody(reply.errorCode, reply.errorMessage, request.id);
    return jsonBytes(QJsonObject{{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                                 {QStringLiteral("result"), reply.result},
                                 {QStringLiteral("id"), request.id}});
}

QByteArray LocalService::handleRpcBody(const QByteArray &body)
{
    return answerRpc(readRpcBody(body));
}
