#include "localservice/localservice.h"

#include "localservice/serviceparams.h"

#include <QDir>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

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

LocalService::LocalService(QObject *parent)
    : QObject(parent)
    , m_connection(QStringLiteral("localservice-") + QUuid::createUuid().toString(QUuid::Id128))
    , m_deviceToken(QLatin1String(DefaultDeviceToken))
{
    registerMethods();
}

LocalService::~LocalService()
{
    close();
}

bool LocalService::open(const QString &folder, QString *error)
{
    close();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("cannot make the folder %1").arg(folder);
        return false;
    }
    m_folder = QDir(folder).absolutePath();
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    database.setDatabaseName(QDir(m_folder).filePath(QStringLiteral("service.sqlite")));
    if (!database.open()) {
        if (error)
            *error = database.lastError().text();
        return false;
    }
    return createSchema(error);
}

bool LocalService::isOpen() const
{
    return QSqlDatabase::contains(m_connection) && QSqlDatabase::database(m_connection).isOpen();
}

void LocalService::close()
{
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        QSqlDatabase database = QSqlDatabase::database(m_connection, false);
        if (database.isOpen())
            database.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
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
            "CREATE TABLE IF NOT EXISTS experiments(id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " login TEXT NOT NULL, cardid INTEGER DEFAULT -1, exptype INTEGER DEFAULT -1,"
            " dt INTEGER DEFAULT 0, length INTEGER DEFAULT 0, comments TEXT DEFAULT '',"
            " expdata TEXT DEFAULT '', label INTEGER DEFAULT 0, chipid TEXT DEFAULT '',"
            " calculated INTEGER DEFAULT 0, document BLOB, stress REAL DEFAULT 0,"
            " energy REAL DEFAULT 0, fromlogin TEXT DEFAULT '', rname TEXT DEFAULT '',"
            " rsex INTEGER DEFAULT 0, rbirthday TEXT DEFAULT '')",
            "CREATE TABLE IF NOT EXISTS pictures(id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " expid INTEGER NOT NULL, num INTEGER NOT NULL, finger INTEGER NOT NULL,"
            " png BLOB, cx INTEGER DEFAULT 0, cy INTEGER DEFAULT 0, ellipse TEXT DEFAULT '')",
            "CREATE TABLE IF NOT EXISTS shares(id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " login TEXT NOT NULL, title TEXT DEFAULT '', image TEXT DEFAULT '',"
            " emailaddress TEXT DEFAULT '', type TEXT DEFAULT '', created INTEGER DEFAULT 0)",
            "CREATE TABLE IF NOT EXISTS calibrations(chipid TEXT PRIMARY KEY, login TEXT,"
            " calvalue REAL, multiplier REAL, devicetype TEXT, testobjectarea REAL,"
            " dt INTEGER DEFAULT 0)",
            "CREATE TABLE IF NOT EXISTS devices(chipid TEXT PRIMARY KEY, serial TEXT DEFAULT '',"
            " type TEXT DEFAULT '', firststart INTEGER DEFAULT 0, laststart INTEGER DEFAULT 0,"
            " lastcalibration INTEGER DEFAULT 0, expcount INTEGER DEFAULT 0,"
            " scancount INTEGER DEFAULT 0)",
    };
    for (const char *statement : statements) {
        QSqlQuery query(QSqlDatabase::database(m_connection));
        if (!query.exec(QLatin1String(statement))) {
            if (error)
                *error = query.lastError().text();
            return false;
        }
    }
    return true;
}

bool LocalService::exec(const QString &sql, const QVariantList &values, QVariant *lastId) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    if (!query.prepare(sql))
        return false;
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        return false;
    if (lastId)
        *lastId = query.lastInsertId();
    return true;
}

QList<QVariantMap> LocalService::rows(const QString &sql, const QVariantList &values) const
{
    QList<QVariantMap> result;
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        return result;
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        return result;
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
    QSqlQuery query(QSqlDatabase::database(m_connection));
    if (!query.prepare(sql))
        return QVariant();
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec() || !query.next())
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

// ---- dispatch ---------------------------------------------------------------

QStringList LocalService::methodNames()
{
    LocalService service;
    QStringList names = service.m_methods.keys();
    names.sort();
    return names;
}

void LocalService::addMethod(const char *name, Member member)
{
    m_methods.insert(QLatin1String(name),
                     [this, member](const QString &login, const QJsonObject &params) {
                         return (this->*member)(login, params);
                     });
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

QByteArray LocalService::handleRpcBody(const QByteArray &body)
{
    const auto errorBody = [](int code, const QString &message, const QJsonValue &id) {
        return jsonBytes(QJsonObject{
                {QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                {QStringLiteral("error"),
                 QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}}},
                {QStringLiteral("id"), id}});
    };
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (!document.isObject())
        return errorBody(-32700, QStringLiteral("Parse error"), QJsonValue());
    const QJsonObject message = document.object();
    const QJsonValue id = message.value(QStringLiteral("id"));
    if (!message.value(QStringLiteral("method")).isString()
        || (message.contains(QStringLiteral("params"))
            && !message.value(QStringLiteral("params")).isObject()))
        return errorBody(-32600, QStringLiteral("Invalid Request"),
                         id.isUndefined() ? QJsonValue() : id);
    const QJsonObject params = message.value(QStringLiteral("params")).toObject();
    const Reply reply = call(message.value(QStringLiteral("method")).toString(), params,
                             params.value(QStringLiteral("logindata")).toString());
    if (id.isUndefined())
        return QByteArray();
    if (reply.isError)
        return errorBody(reply.errorCode, reply.errorMessage, id);
    return jsonBytes(QJsonObject{{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                                 {QStringLiteral("result"), reply.result},
                                 {QStringLiteral("id"), id}});
}
