#include "localservice/localservice.h"

#include "cloud/stringcipher.h"
#include "device/devicetype.h"
#include "document/experimenttypes.h"
#include "document/vdfdocument.h"
#include "document/vdfnode.h"

#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>

namespace {

const QString rpcPathText = QStringLiteral("/svc/rpc.php");
const QString experimentPathText = QStringLiteral("/svc/expget.php");
const QString reportPathText = QStringLiteral("/svc/expreport.php");
const QString accountsPathText = QStringLiteral("/accounts/ajax.php");
const QString newsPathText = QStringLiteral("/gb/get_news_rss.html");
const QString sharePathText = QStringLiteral("/share/");

// Result codes of the service.
const int codeOk = 0;
const int codeInvalidLogin = 1;
const int codeWrongPassword = 2;
const int codeCannotDo = 5;
const int codeDenied = 6;

QJsonObject codeObject(int code)
{
    return QJsonObject{{QStringLiteral("errorcode"), code}};
}

int intParam(const QJsonObject &params, const char *name, int fallback = 0)
{
    const QJsonValue value = params.value(QLatin1String(name));
    if (value.isDouble())
        return value.toInt(fallback);
    if (value.isString()) {
        bool ok = false;
        const int number = value.toString().toInt(&ok);
        return ok ? number : fallback;
    }
    return fallback;
}

QString textParam(const QJsonObject &params, const char *name)
{
    const QJsonValue value = params.value(QLatin1String(name));
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble());
    return QString();
}

double numberParam(const QJsonObject &params, const char *name, double fallback)
{
    const QJsonValue value = params.value(QLatin1String(name));
    if (value.isDouble())
        return value.toDouble();
    bool ok = false;
    const double number = value.toString().toDouble(&ok);
    return ok ? number : fallback;
}

// A birthday as the card record carries it: "yyyy-MM-dd" or empty.
QString birthdayText(const QString &text)
{
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

// The label filter text ("-1" or "3,0,7"): the ids, empty for all.
QList<int> labelFilterIds(const QString &text)
{
    QList<int> ids;
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        if (!ok)
            continue;
        if (id == -1)
            return QList<int>();
        ids.append(id);
    }
    return ids;
}

// " AND column IN (?, ?, ...)" for the ids, their values appended.
QString inClause(const QString &column, const QList<int> &ids, QVariantList &values)
{
    if (ids.isEmpty())
        return QString();
    QStringList marks;
    for (int id : ids) {
        marks << QStringLiteral("?");
        values << id;
    }
    return QStringLiteral(" AND %1 IN (%2)").arg(column, marks.join(QLatin1Char(',')));
}

// The ORDER BY of "column|order" when the column is one of allowed (list
// column names mapped to table columns); the fallback otherwise.
QString orderClause(const QString &orderField, const QHash<QString, QString> &allowed,
                    const QString &fallback)
{
    const QStringList parts = orderField.split(QLatin1Char('|'));
    const QString column = allowed.value(parts.value(0).trimmed());
    if (column.isEmpty())
        return QStringLiteral(" ORDER BY ") + fallback;
    const bool descending = parts.value(1).trimmed() == QLatin1String("1");
    return QStringLiteral(" ORDER BY %1 %2, id ASC")
            .arg(column, descending ? QStringLiteral("DESC") : QStringLiteral("ASC"));
}

// The date filter "Y|M|D|+hh:mm" (M, D 0 for any) or the day range
// "Y|M|D|Y|M|D|+hh:mm"; an empty text accepts everything.
class DateFilter
{
public:
    explicit DateFilter(const QString &text)
    {
        const QStringList parts = text.split(QLatin1Char('|'));
        if (parts.size() == 4) {
            m_active = true;
            m_year = parts.at(0).toInt();
            m_month = parts.at(1).toInt();
            m_day = parts.at(2).toInt();
            m_offset = offsetSeconds(parts.at(3));
        } else if (parts.size() == 7) {
            m_active = true;
            m_range = true;
            m_from = QDate(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt());
            m_to = QDate(parts.at(3).toInt(), parts.at(4).toInt(), parts.at(5).toInt());
            m_offset = offsetSeconds(parts.at(6));
        }
    }

    bool accepts(qint64 secs) const
    {
        if (!m_active)
            return true;
        const QDate date = QDateTime::fromSecsSinceEpoch(secs + m_offset, Qt::UTC).date();
        if (m_range)
            return (!m_from.isValid() || date >= m_from) && (!m_to.isValid() || date <= m_to);
        return date.year() == m_year && (m_month == 0 || date.month() == m_month)
               && (m_day == 0 || date.day() == m_day);
    }

private:
    static int offsetSeconds(const QString &text)
    {
        const QString t = text.trimmed();
        if (t.size() < 6)
            return 0;
        const int sign = t.startsWith(QLatin1Char('-')) ? -1 : 1;
        return sign * (t.mid(1, 2).toInt() * 3600 + t.mid(4, 2).toInt() * 60);
    }

    bool m_active = false;
    bool m_range = false;
    int m_year = 0;
    int m_month = 0;
    int m_day = 0;
    QDate m_from;
    QDate m_to;
    int m_offset = 0;
};

// Five values "cx|cy|a|b|theta" from the text of a scan's extra data
// ("... ellipse{cx|cy|a|b|theta} ..."); empty when it holds none.
QString ellipseOfExtraData(const QString &adddata)
{
    const int start = adddata.indexOf(QLatin1String("ellipse{"));
    if (start < 0)
        return QString();
    const int end = adddata.indexOf(QLatin1Char('}'), start);
    if (end < 0)
        return QString();
    const QString values = adddata.mid(start + 8, end - start - 8);
    const QStringList parts = values.split(QLatin1Char('|'));
    if (parts.size() != 5)
        return QString();
    for (const QString &part : parts) {
        bool ok = false;
        part.toDouble(&ok);
        if (!ok)
            return QString();
    }
    return values;
}

// The item at a path such as "//*/params/common/Energy": node names below the
// root tag ("*" for any), the last part the item's key.
QJsonValue documentValue(const VDFNode *node, const QStringList &parts, int index)
{
    if (!node || index >= parts.size())
        return QJsonValue();
    if (index == parts.size() - 1) {
        const VDFItem *found = node->item(parts.at(index));
        if (!found)
            return QJsonValue();
        bool ok = false;
        const double number = node->getString(parts.at(index)).toDouble(&ok);
        return ok ? QJsonValue(number) : QJsonValue(node->getString(parts.at(index)));
    }
    const QString &name = parts.at(index);
    if (name == QLatin1String("*")) {
        for (auto it = node->children().constBegin(); it != node->children().constEnd(); ++it) {
            const QJsonValue value = documentValue(it.value(), parts, index + 1);
            if (!value.isNull())
                return value;
        }
        return QJsonValue();
    }
    return documentValue(node->child(name), parts, index + 1);
}

QByteArray jsonBytes(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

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

// ---- accounts and login data ------------------------------------------------

QString LocalService::passwordDigest(const QString &password)
{
    return QString::fromLatin1(
            QCryptographicHash::hash(password.trimmed().toUtf8(), QCryptographicHash::Md5).toHex());
}

bool LocalService::addAccount(const QString &login, const QString &password, const QString &fname,
                              const QString &lname)
{
    return exec(QStringLiteral("INSERT OR REPLACE INTO accounts(login, digest, fname, lname)"
                               " VALUES(?, ?, ?, ?)"),
                {login, passwordDigest(password), fname, lname});
}

bool LocalService::credentialsValid(const QString &login, const QString &digest) const
{
    if (login.isEmpty() || digest.isEmpty())
        return false;
    const QVariant stored
            = scalar(QStringLiteral("SELECT digest FROM accounts WHERE login = ?"), {login});
    return stored.isValid() && stored.toString() == digest;
}

LocalService::Account LocalService::checkLoginData(const QString &loginData) const
{
    Account account;
    if (loginData.isEmpty())
        return account;
    StringCipher cipher(m_key);
    const QString plain = cipher.decryptToString(loginData);
    if (cipher.lastError() != StringCipher::NoError)
        return account;
    const QString separator = QStringLiteral("|||");
    const int editionStart = plain.lastIndexOf(separator);
    const int digestStart = editionStart > 0 ? plain.lastIndexOf(separator, editionStart - 1) : -1;
    if (digestStart < 0)
        return account;
    const QString login = plain.left(digestStart);
    const QString digest = plain.mid(digestStart + separator.size(),
                                     editionStart - digestStart - separator.size());
    const QString edition = plain.mid(editionStart + separator.size());
    if (edition != QLatin1String("ostrela"))
        return account;
    const QVariant stored
            = scalar(QStringLiteral("SELECT digest FROM accounts WHERE login = ?"), {login});
    if (!stored.isValid())
        return account;
    if (stored.toString() != digest) {
        account.refusal = codeWrongPassword;
        return account;
    }
    account.login = login;
    account.valid = true;
    account.refusal = codeOk;
    return account;
}

// ---- dispatch ---------------------------------------------------------------

QStringList LocalService::methodNames()
{
    LocalService service;
    QStringList names = service.m_methods.keys();
    names.sort();
    return names;
}

void LocalService::registerMethods()
{
    using namespace std::placeholders;
    const auto add = [this](const char *name,
                            Reply (LocalService::*member)(const QString &, const QJsonObject &)) {
        m_methods.insert(QLatin1String(name),
                         [this, member](const QString &login, const QJsonObject &params) {
                             return (this->*member)(login, params);
                         });
    };
    add("user_getInfo", &LocalService::userInfo);
    add("cards_getCards", &LocalService::cardsList);
    add("cards_getCard", &LocalService::cardGet);
    add("cards_addCard", &LocalService::cardAdd);
    add("cards_editCard", &LocalService::cardEdit);
    add("cards_deleteCard", &LocalService::cardDelete);
    add("cards_findCard", &LocalService::cardFind);
    add("labels_getLabels", &LocalService::labelsList);
    add("labels_addLabel", &LocalService::labelAdd);
    add("labels_editLabel", &LocalService::labelEdit);
    add("labels_deleteLabel", &LocalService::labelDelete);
    m_methods.insert(QStringLiteral("exp_getExpList"),
                     [this](const QString &login, const QJsonObject &params) {
                         return experimentList(login, params, ListKind::OfCard);
                     });
    m_methods.insert(QStringLiteral("exp_getLastExpList"),
                     [this](const QString &login, const QJsonObject &params) {
                         return experimentList(login, params, ListKind::Last);
                     });
    m_methods.insert(QStringLiteral("exp_getReceivedExpList"),
                     [this](const QString &login, const QJsonObject &params) {
                         return experimentList(login, params, ListKind::Received);
                     });
    add("exp_editExp", &LocalService::experimentEdit);
    add("exp_editExpFields", &LocalService::experimentEditFields);
    add("exp_deleteExp", &LocalService::experimentDelete);
    add("exp_moveExp", &LocalService::experimentMove);
    add("exp_getParams", &LocalService::experimentParams);
    add("exp_startExperiment", &LocalService::experimentStart);
    add("exp_postNewFinger", &LocalService::fingerPost);
    add("exp_removeFinger", &LocalService::fingerRemove);
    add("exp_recalcFingers", &LocalService::fingersRecalc);
    add("exp_calcExp", &LocalService::experimentCalc);
    add("exp_updateExpComments", &LocalService::experimentComments);
    add("exp_uploadExperiment", &LocalService::experimentUpload);
    add("cal_setCalibration", &LocalService::calibrationSet);
    add("cal_calibrationParams", &LocalService::calibrationParams);
    add("addDeviceToDatabase", &LocalService::deviceAdd);
    add("dev_getDeviceInfo", &LocalService::deviceInfo);
    add("share_put", &LocalService::sharePut);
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

// ---- user -------------------------------------------------------------------

QJsonObject LocalService::functions() const
{
    QJsonObject view;
    for (const char *option : {"analysis",
                               "analysis_balance",
                               "analysis_header",
                               "biorthytms",
                               "chakras",
                               "chakras_description",
                               "diagram",
                               "doshas",
                               "efield",
                               "efield_sectors",
                               "enneagram",
                               "export_to_csv",
                               "fingers",
                               "lifestyle",
                               "organs_balance",
                               "organs_energy",
                               "products",
                               "report",
                               "show_finger_device_info",
                               "teeth",
                               "vertebras",
                               "yin_yang"})
        view.insert(QLatin1String(option), true);
    view.insert(QStringLiteral("analysis_name"), QStringLiteral("Analysis"));
    view.insert(QStringLiteral("vertebras_name"), QStringLiteral("Vertebrae"));
    const QJsonObject scan{{QStringLiteral("calibration"), true},
                           {QStringLiteral("environment"), true},
                           {QStringLiteral("environment_name"), QStringLiteral("Environment")},
                           {QStringLiteral("full_scan"), true},
                           {QStringLiteral("full_scan_name"), QStringLiteral("Full scan")},
                           {QStringLiteral("one_finger"), true},
                           {QStringLiteral("one_finger_name"), QStringLiteral("One finger")},
                           {QStringLiteral("one_finger_not_finger"), true},
                           {QStringLiteral("stress_test"), true},
                           {QStringLiteral("stress_test_name"), QStringLiteral("Stress test")}};
    const QString base = m_baseUrl.isEmpty() ? QStringLiteral("http://127.0.0.1") : m_baseUrl;
    const QJsonObject urls{{QStringLiteral("account"), base + QStringLiteral("/accounts/")},
                           {QStringLiteral("site"), base + QLatin1Char('/')},
                           {QStringLiteral("site_name"), QStringLiteral("local service")},
                           {QStringLiteral("help"), base + QStringLiteral("/help")}};
    return QJsonObject{
            {QStringLiteral("addons"), QJsonObject{{QStringLiteral("record_video"), true},
                                                   {QStringLiteral("tracker"), true}}},
            {QStringLiteral("database"),
             QJsonObject{{QStringLiteral("can_edit"), true},
                         {QStringLiteral("can_edit_environment"), true}}},
            {QStringLiteral("scan"), scan},
            {QStringLiteral("urls"), urls},
            {QStringLiteral("view"), view}};
}

LocalService::Reply LocalService::userInfo(const QString &login, const QJsonObject &)
{
    const QList<QVariantMap> found = rows(
            QStringLiteral("SELECT fname, lname, sex, birthday FROM accounts WHERE login = ?"),
            {login});
    if (found.isEmpty()) {
        Reply reply;
        reply.result = codeObject(codeInvalidLogin);
        return reply;
    }
    const QVariantMap &account = found.first();
    QJsonArray devices;
    for (const QVariantMap &device :
         rows(QStringLiteral("SELECT DISTINCT chipid FROM experiments WHERE login = ?"
                             " AND chipid <> '' ORDER BY chipid"),
              {login}))
        devices.append(device.value(QStringLiteral("chipid")).toString());
    const int received = scalar(QStringLiteral("SELECT COUNT(*) FROM experiments WHERE login = ?"
                                               " AND fromlogin <> ''"),
                                {login})
                                 .toInt();
    QJsonObject result = codeObject(codeOk);
    result.insert(QStringLiteral("fname"), account.value(QStringLiteral("fname")).toString());
    result.insert(QStringLiteral("lname"), account.value(QStringLiteral("lname")).toString());
    result.insert(QStringLiteral("sex"), account.value(QStringLiteral("sex")).toInt());
    result.insert(QStringLiteral("birthday"), account.value(QStringLiteral("birthday")).toString());
    result.insert(QStringLiteral("account"), login);
    result.insert(QStringLiteral("sentexpcount"), received);
    result.insert(QStringLiteral("functions"), functions());
    result.insert(QStringLiteral("devices"), devices);
    result.insert(QStringLiteral("data_res_versions"),
                  QJsonObject{{QStringLiteral("vdf"), 1}, {QStringLiteral("tz"), 1}});
    Reply reply;
    reply.result = result;
    return reply;
}

// ---- cards ------------------------------------------------------------------

namespace {

QJsonObject cardRecord(const QVariantMap &row)
{
    return QJsonObject{
            {QStringLiteral("id"), row.value(QStringLiteral("id")).toInt()},
            {QStringLiteral("name"), row.value(QStringLiteral("name")).toString()},
            {QStringLiteral("sex"), row.value(QStringLiteral("sex")).toInt()},
            {QStringLiteral("birthday"), row.value(QStringLiteral("birthday")).toString()},
            {QStringLiteral("comments"), row.value(QStringLiteral("comments")).toString()},
            {QStringLiteral("label"), row.value(QStringLiteral("label")).toInt()}};
}

const QHash<QString, QString> &cardOrderColumns()
{
    static const QHash<QString, QString> columns{
            {QStringLiteral("id"), QStringLiteral("id")},
            {QStringLiteral("name"), QStringLiteral("name COLLATE NOCASE")},
            {QStringLiteral("sex"), QStringLiteral("sex")},
            {QStringLiteral("sexname"), QStringLiteral("sex")},
            {QStringLiteral("birthday"), QStringLiteral("birthday")},
            {QStringLiteral("birthdaystring"), QStringLiteral("birthday")},
            {QStringLiteral("label"), QStringLiteral("label")},
            {QStringLiteral("labelname"), QStringLiteral("label")},
            {QStringLiteral("comments"), QStringLiteral("comments")}};
    return columns;
}

} // namespace

LocalService::Reply LocalService::cardsList(const QString &login, const QJsonObject &params)
{
    QVariantList values{login};
    QString sql = QStringLiteral("SELECT * FROM cards WHERE login = ?");
    sql += inClause(QStringLiteral("label"), labelFilterIds(textParam(params, "qlabelfilter")),
                    values);
    sql += orderClause(textParam(params, "orderfield"), cardOrderColumns(),
                       QStringLiteral("name COLLATE NOCASE ASC, id ASC"));
    const QString filter = textParam(params, "qfilter").trimmed();
    QList<QVariantMap> cards;
    QStringList letters;
    for (const QVariantMap &row : rows(sql, values)) {
        const QString name = row.value(QStringLiteral("name")).toString();
        const QString letter = name.trimmed().left(1).toUpper();
        if (!letter.isEmpty() && !letters.contains(letter))
            letters << letter;
        if (filter.isEmpty() || name.contains(filter, Qt::CaseInsensitive))
            cards.append(row);
    }
    letters.sort();
    const int from = qMax(0, intParam(params, "frompos"));
    const int limit = intParam(params, "limit");
    QJsonArray list;
    for (int i = from; i < cards.size() && (limit <= 0 || i < from + limit); ++i)
        list.append(cardRecord(cards.at(i)));
    QJsonObject result = codeObject(codeOk);
    result.insert(QStringLiteral("total"), cards.size());
    result.insert(QStringLiteral("cardslist"), list);
    result.insert(QStringLiteral("alphabet"), letters.join(QString()));
    Reply reply;
    reply.result = result;
    return reply;
}

LocalService::Reply LocalService::cardGet(const QString &login, const QJsonObject &params)
{
    const QList<QVariantMap> found
            = rows(QStringLiteral("SELECT * FROM cards WHERE id = ? AND login = ?"),
                   {intParam(params, "id", -1), login});
    Reply reply;
    if (found.isEmpty()) {
        QJsonObject result = codeObject(codeDenied);
        result.insert(QStringLiteral("total"), 0);
        result.insert(QStringLiteral("cardslist"), QJsonArray());
        reply.result = result;
        return reply;
    }
    QJsonObject result = codeObject(codeOk);
    result.insert(QStringLiteral("total"), 1);
    result.insert(QStringLiteral("cardslist"), QJsonArray{cardRecord(found.first())});
    reply.result = result;
    return reply;
}

int LocalService::addCard(const QString &login, const QString &name, int sex,
                          const QString &birthday, const QString &comments, int label)
{
    QVariant id;
    if (!exec(QStringLiteral("INSERT INTO cards(login, name, sex, birthday, comments, label)"
                             " VALUES(?, ?, ?, ?, ?, ?)"),
              {login, name, sex, birthdayText(birthday), comments, label}, &id))
        return -1;
    return id.toInt();
}

LocalService::Reply LocalService::cardAdd(const QString &login, const QJsonObject &params)
{
    const QJsonObject fields = params.value(QStringLiteral("fieldsarray")).toObject();
    Reply reply;
    const int label = intParam(fields, "label");
    if (label != 0
        && scalar(QStringLiteral("SELECT COUNT(*) FROM labels WHERE id = ? AND login = ?"),
                  {label, login})
                           .toInt()
                   != 1) {
        reply.result = codeDenied;
        return reply;
    }
    const int id = addCard(login, textParam(fields, "name"), intParam(fields, "sex"),
                           textParam(fields, "birthday"), textParam(fields, "comments"), label);
    reply.result = id > 0 ? codeOk : codeCannotDo;
    return reply;
}

LocalService::Reply LocalService::cardEdit(const QString &login, const QJsonObject &params)
{
    const QJsonObject fields = params.value(QStringLiteral("fieldsarray")).toObject();
    const int id = intParam(fields, "id", -1);
    Reply reply;
    if (!ownsCard(login, id)) {
        reply.result = codeDenied;
        return reply;
    }
    // Only the members sent change.
    static const char *const columns[] = {"name", "sex", "birthday", "comments", "label"};
    bool ok = true;
    for (const char *column : columns) {
        if (!fields.contains(QLatin1String(column)))
            continue;
        QVariant value;
        const QString name = QLatin1String(column);
        if (name == QLatin1String("sex") || name == QLatin1String("label"))
            value = intParam(fields, column);
        else if (name == QLatin1String("birthday"))
            value = birthdayText(textParam(fields, column));
        else
            value = textParam(fields, column);
        // The column name comes from the fixed table above, never from the call.
        ok = ok
             && exec(QStringLiteral("UPDATE cards SET %1 = ? WHERE id = ? AND login = ?").arg(name),
                     {value, id, login});
    }
    reply.result = ok ? codeOk : codeCannotDo;
    return reply;
}

LocalService::Reply LocalService::cardDelete(const QString &login, const QJsonObject &params)
{
    const int id = intParam(params, "id", -1);
    Reply reply;
    if (!ownsCard(login, id)) {
        reply.result = codeDenied;
        return reply;
    }
    exec(QStringLiteral("DELETE FROM pictures WHERE expid IN"
                        " (SELECT id FROM experiments WHERE cardid = ? AND login = ?)"),
         {id, login});
    exec(QStringLiteral(
                 "DELETE FROM experiments WHERE cardid = ? AND login = ? AND fromlogin = ''"),
         {id, login});
    reply.result = exec(QStringLiteral("DELETE FROM cards WHERE id = ? AND login = ?"), {id, login})
                           ? codeOk
                           : codeCannotDo;
    return reply;
}

LocalService::Reply LocalService::cardFind(const QString &login, const QJsonObject &params)
{
    const QString value = textParam(params, "fname");
    const int pageSize = qMax(1, intParam(params, "pagesize", 100));
    const QString sql = QStringLiteral("SELECT id, name FROM cards WHERE login = ?")
                        + orderClause(textParam(params, "orderfield"), cardOrderColumns(),
                                      QStringLiteral("name COLLATE NOCASE ASC, id ASC"));
    const QList<QVariantMap> cards = rows(sql, {login});
    const QString prefix = QStringLiteral("###");
    int position = -1;
    for (int i = 0; i < cards.size() && position < 0; ++i) {
        const int id = cards.at(i).value(QStringLiteral("id")).toInt();
        const QString name = cards.at(i).value(QStringLiteral("name")).toString();
        if (value.size() == 7 && value.startsWith(prefix) && value.endsWith(QLatin1String("***"))) {
            if (name.trimmed().toUpper().startsWith(value.mid(3, 1).toUpper()))
                position = i;
        } else if (value.size() >= 7 && value.startsWith(prefix)
                   && value.endsWith(QLatin1String("+++"))) {
            if (id == value.mid(3, value.size() - 6).toInt())
                position = i;
        } else if (name == value) {
            position = i;
        }
    }
    QJsonObject result = codeObject(codeOk);
    // A card that is not found: no page (-1) and no id.
    result.insert(QStringLiteral("pagenum"), position < 0 ? -1 : position / pageSize);
    result.insert(QStringLiteral("retid"),
                  position < 0 ? -1 : cards.at(position).value(QStringLiteral("id")).toInt());
    Reply reply;
    reply.result = result;
    return reply;
}

// ---- labels -----------------------------------------------------------------

int LocalService::addLabel(const QString &login, bool forExperiments, const QString &name,
                           int color)
{
    QVariant id;
    if (!exec(QStringLiteral("INSERT INTO labels(login, isexp, name, color) VALUES(?, ?, ?, ?)"),
              {login, forExperiments ? 1 : 0, name, color}, &id))
        return -1;
    return id.toInt();
}

LocalService::Reply LocalService::labelsList(const QString &login, const QJsonObject &params)
{
    const bool isexp = params.value(QStringLiteral("isexp")).toBool();
    QJsonArray list;
    for (const QVariantMap &row :
         rows(QStringLiteral("SELECT id, name, color FROM labels WHERE login = ? AND isexp = ?"
                             " ORDER BY name COLLATE NOCASE, id"),
              {login, isexp ? 1 : 0}))
        list.append(
                QJsonObject{{QStringLiteral("id"), row.value(QStringLiteral("id")).toInt()},
                            {QStringLiteral("name"), row.value(QStringLiteral("name")).toString()},
                            {QStringLiteral("color"), row.value(QStringLiteral("color")).toInt()}});
    QJsonObject result = codeObject(codeOk);
    result.insert(QStringLiteral("total"), list.size());
    result.insert(QStringLiteral("labellist"), list);
    Reply reply;
    reply.result = result;
    return reply;
}

LocalService::Reply LocalService::labelAdd(const QString &login, const QJsonObject &params)
{
    const QJsonObject fields = params.value(QStringLiteral("fieldsarray")).toObject();
    Reply reply;
    reply.result = addLabel(login, params.value(QStringLiteral("isexp")).toBool(),
                            textParam(fields, "name"), intParam(fields, "color"))
                                   > 0
                           ? codeOk
                           : codeCannotDo;
    return reply;
}

LocalService::Reply LocalService::labelEdit(const QString &login, const QJsonObject &params)
{
    const QJsonObject fields = params.value(QStringLiteral("fieldsarray")).toObject();
    const int id = intParam(fields, "id", -1);
    Reply reply;
    if (scalar(QStringLiteral("SELECT COUNT(*) FROM labels WHERE id = ? AND login = ?"),
               {id, login})
                .toInt()
        != 1) {
        reply.result = codeDenied;
        return reply;
    }
    reply.result = exec(QStringLiteral("UPDATE labels SET name = ?, color = ? WHERE id = ?"),
                        {textParam(fields, "name"), intParam(fields, "color"), id})
                           ? codeOk
                           : codeCannotDo;
    return reply;
}

LocalService::Reply LocalService::labelDelete(const QString &login, const QJsonObject &params)
{
    const int id = intParam(params, "id", -1);
    Reply reply;
    const QList<QVariantMap> found = rows(
            QStringLiteral("SELECT isexp FROM labels WHERE id = ? AND login = ?"), {id, login});
    if (found.isEmpty()) {
        reply.result = codeDenied;
        return reply;
    }
    // Cards and experiments that carried the label carry none now.
    if (found.first().value(QStringLiteral("isexp")).toInt() != 0)
        exec(QStringLiteral("UPDATE experiments SET label = 0 WHERE label = ? AND login = ?"),
             {id, login});
    else
        exec(QStringLiteral("UPDATE cards SET label = 0 WHERE label = ? AND login = ?"),
             {id, login});
    reply.result
            = exec(QStringLiteral("DELETE FROM labels WHERE id = ?"), {id}) ? codeOk : codeCannotDo;
    return reply;
}

// ---- experiment lists and edits --------------------------------------------

LocalService::Reply LocalService::experimentList(const QString &login, const QJsonObject &params,
                                                 ListKind kind)
{
    QVariantList values{login};
    QString sql = QStringLiteral(
            "SELECT e.id, e.exptype, e.dt, e.length, e.comments, e.expdata, e.label, e.cardid,"
            " e.fromlogin, e.rname, e.rsex, e.rbirthday, c.name AS cname, c.sex AS csex,"
            " c.birthday AS cbirthday FROM experiments e LEFT JOIN cards c ON c.id = e.cardid"
            " WHERE e.login = ?");
    switch (kind) {
    case ListKind::OfCard:
        sql += QStringLiteral(" AND e.fromlogin = '' AND e.cardid = ?");
        values << intParam(params, "cardid", -1);
        break;
    case ListKind::Last:
        sql += QStringLiteral(" AND e.fromlogin = ''");
        break;
    case ListKind::Received:
        sql += QStringLiteral(" AND e.fromlogin <> ''");
        break;
    }
    // Only calculated experiments are listed; open ones are still being scanned.
    sql += QStringLiteral(" AND e.calculated = 1");
    const int typeFilter = intParam(params, "typefilter", -1);
    if (typeFilter != -1) {
        // A code that is no experiment type asks for the experiments with
        // summary values: the full scans.
        const bool known = typeFilter >= ExperimentTypes::QUILLET_SCAN
                           && typeFilter <= ExperimentTypes::ONEFINGER_SCAN;
        sql += QStringLiteral(" AND e.exptype = ?");
        values << (known ? typeFilter : int(ExperimentTypes::FULL_SCAN));
    }
    sql += inClause(QStringLiteral("e.label"), labelFilterIds(textParam(params, "labelfilter")),
                    values);
    static const QHash<QString, QString> orderColumns{
            {QStringLiteral("id"), QStringLiteral("e.id")},
            {QStringLiteral("exptype"), QStringLiteral("e.exptype")},
            {QStringLiteral("dt"), QStringLiteral("e.dt")},
            {QStringLiteral("createdlength"), QStringLiteral("e.dt")},
            {QStringLiteral("length"), QStringLiteral("e.length")},
            {QStringLiteral("comments"), QStringLiteral("e.comments")},
            {QStringLiteral("label"), QStringLiteral("e.label")},
            {QStringLiteral("labelname"), QStringLiteral("e.label")},
            {QStringLiteral("cardid"), QStringLiteral("e.cardid")},
            {QStringLiteral("name"), QStringLiteral("cname COLLATE NOCASE")},
            {QStringLiteral("fromlogin"), QStringLiteral("e.fromlogin")}};
    QString order = orderClause(textParam(params, "orderfield"), orderColumns,
                                QStringLiteral("e.dt DESC, e.id DESC"));
    order.replace(QStringLiteral(", id ASC"), QStringLiteral(", e.id ASC"));
    sql += order;

    const DateFilter dates(textParam(params, "ymdfilter"));
    const QString filter = textParam(params, "qfilter").trimmed();
    QList<QVariantMap> listed;
    for (const QVariantMap &row : rows(sql, values)) {
        if (!dates.accepts(row.value(QStringLiteral("dt")).toLongLong()))
            continue;
        const bool received = kind == ListKind::Received;
        const QString name = received ? row.value(QStringLiteral("rname")).toString()
                                      : row.value(QStringLiteral("cname")).toString();
        if (kind != ListKind::OfCard && !filter.isEmpty()
            && !name.contains(filter, Qt::CaseInsensitive))
            continue;
        listed.append(row);
    }
    const int from = qMax(0, intParam(params, "frompos"));
    const int limit = intParam(params, "limit");
    QJsonArray list;
    for (int i = from; i < listed.size() && (limit <= 0 || i < from + limit); ++i) {
        const QVariantMap &row = listed.at(i);
        QJsonObject record{
                {QStringLiteral("id"), row.value(QStringLiteral("id")).toInt()},
                {QStringLiteral("exptype"), row.value(QStringLiteral("exptype")).toInt()},
                {QStringLiteral("dt"), row.value(QStringLiteral("dt")).toLongLong()},
                {QStringLiteral("length"), row.value(QStringLiteral("length")).toInt()},
                {QStringLiteral("comments"), row.value(QStringLiteral("comments")).toString()},
                {QStringLiteral("expdata"), row.value(QStringLiteral("expdata")).toString()},
                {QStringLiteral("label"), row.value(QStringLiteral("label")).toInt()}};
        if (kind == ListKind::Last) {
            record.insert(QStringLiteral("cardid"), row.value(QStringLiteral("cardid")).toInt());
            record.insert(QStringLiteral("name"), row.value(QStringLiteral("cname")).toString());
            record.insert(QStringLiteral("sex"), row.value(QStringLiteral("csex")).toInt());
            record.insert(QStringLiteral("birthday"),
                          row.value(QStringLiteral("cbirthday")).toString());
        } else if (kind == ListKind::Received) {
            record.insert(QStringLiteral("cardid"), -1);
            record.insert(QStringLiteral("name"), row.value(QStringLiteral("rname")).toString());
            record.insert(QStringLiteral("sex"), row.value(QStringLiteral("rsex")).toInt());
            record.insert(QStringLiteral("birthday"),
                          row.value(QStringLiteral("rbirthday")).toString());
            record.insert(QStringLiteral("fromlogin"),
                          row.value(QStringLiteral("fromlogin")).toString());
        }
        list.append(record);
    }
    QJsonObject result = codeObject(codeOk);
    result.insert(QStringLiteral("total"), listed.size());
    result.insert(QStringLiteral("explist"), list);
    Reply reply;
    reply.result = result;
    return reply;
}

LocalService::Reply LocalService::experimentEdit(const QString &login, const QJsonObject &params)
{
    const int id = intParam(params, "expid", -1);
    Reply reply;
    if (!ownsExperiment(login, id)) {
        reply.result = codeDenied;
        return reply;
    }
    reply.result = exec(QStringLiteral("UPDATE experiments SET comments = ?, expdata = ?"
                                       " WHERE id = ? AND login = ?"),
                        {textParam(params, "comments"), textParam(params, "expdata"), id, login})
                           ? codeOk
                           : codeCannotDo;
    return reply;
}

LocalService::Reply LocalService::experimentEditFields(const QString &login,
                                                       const QJsonObject &params)
{
    const QJsonObject fields = params.value(QStringLiteral("fields")).toObject();
    const int id = intParam(fields, "id", -1);
    Reply reply;
    if (!ownsExperiment(login, id)) {
        reply.result = codeDenied;
        return reply;
    }
    bool ok = true;
    for (const char *column : {"comments", "expdata", "label"}) {
        const QString name = QLatin1String(column);
        if (!fields.contains(name))
            continue;
        const QVariant value = name == QLatin1String("label") ? QVariant(intParam(fields, column))
                                                              : QVariant(textParam(fields, column));
        // The column name comes from the fixed list above, never from the call.
        ok = ok
             && exec(QStringLiteral("UPDATE experiments SET %1 = ? WHERE id = ? AND login = ?")
                             .arg(name),
                     {value, id, login});
    }
    reply.result = ok ? codeOk : codeCannotDo;
    return reply;
}

LocalService::Reply LocalService::experimentDelete(const QString &login, const QJsonObject &params)
{
    const int id = intParam(params, "expid", -1);
    Reply reply;
    if (!ownsExperiment(login, id)) {
        reply.result = codeDenied;
        return reply;
    }
    exec(QStringLiteral("DELETE FROM pictures WHERE expid = ?"), {id});
    reply.result = exec(QStringLiteral("DELETE FROM experiments WHERE id = ? AND login = ?"),
                        {id, login})
                           ? codeOk
                           : codeCannotDo;
    return reply;
}

LocalService::Reply LocalService::experimentMove(const QString &login, const QJsonObject &params)
{
    const int id = intParam(params, "expid", -1);
    const int card = intParam(params, "destcardid", -1);
    Reply reply;
    if (!ownsExperiment(login, id) || !ownsCard(login, card)) {
        reply.result = codeDenied;
        return reply;
    }
    reply.result = exec(QStringLiteral("UPDATE experiments SET cardid = ?, fromlogin = ''"
                                       " WHERE id = ? AND login = ?"),
                        {card, id, login})
                           ? codeOk
                           : codeCannotDo;
    return reply;
}

LocalService::Reply LocalService::experimentParams(const QString &login, const QJsonObject &params)
{
    const QStringList paths
            = textParam(params, "params").split(QStringLiteral("|||"), Qt::SkipEmptyParts);
    QJsonObject values;
    for (const QString &idText :
         textParam(params, "idlist").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int id = idText.trimmed().toInt();
        if (id <= 0 || !ownsExperiment(login, id))
            continue;
        const QByteArray text = experimentDocument(id);
        if (text.isEmpty())
            continue;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("exp.vdf"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
            continue;
        out.close();
        VDFDocument document;
        if (!document.load(file))
            continue;
        const VDFNode *top = document.findNode(QStringLiteral("velmora"));
        QJsonObject entry;
        for (const QString &path : paths) {
            QString relative = path;
            while (relative.startsWith(QLatin1Char('/')))
                relative.remove(0, 1);
            const QJsonValue value
                    = documentValue(top, relative.split(QLatin1Char('/'), Qt::SkipEmptyParts), 0);
            if (!value.isNull())
                entry.insert(path, value);
        }
        values.insert(QString::number(id), entry);
    }
    QJsonObject result = codeObject(codeOk);
    result.insert(QStringLiteral("values"), values);
    Reply reply;
    reply.result = result;
    return reply;
}

// ---- capture ------------------------------------------------------------------

void LocalService::countScan(const QString &chipid, qint64 now)
{
    if (chipid.isEmpty())
        return;
    exec(QStringLiteral("INSERT OR IGNORE INTO devices(chipid, firststart) VALUES(?, ?)"),
         {chipid, now});
    exec(QStringLiteral("UPDATE devices SET laststart = ?, scancount = scancount + 1"
                        " WHERE chipid = ?"),
         {now, chipid});
}

LocalService::Reply LocalService::experimentStart(const QString &login, const QJsonObject &params)
{
    const int card = intParam(params, "cardid", -1);
    const int type = intParam(params, "exptype", -1);
    Reply reply;
    if (!ownsCard(login, card)) {
        reply.result = codeObject(codeDenied);
        return reply;
    }
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QVariant id;
    if (!exec(QStringLiteral("INSERT INTO experiments(login, cardid, exptype, dt, comments, chipid)"
                             " VALUES(?, ?, ?, ?, ?, ?)"),
              {login, card, type, now, textParam(params, "comments"), textParam(params, "chipid")},
              &id)) {
        reply.result = codeObject(codeCannotDo);
        return reply;
    }
    QJsonObject result = codeObject(codeOk);
    result.insert(QStringLiteral("retid"), id.toInt());
    reply.result = result;
    return reply;
}

LocalService::Reply LocalService::fingerPost(const QString &login, const QJsonObject &params)
{
    const int expid = intParam(params, "expid", -1);
    const int finger = intParam(params, "expfinger", -1);
    Reply reply;
    if (!ownsExperiment(login, expid)) {
        reply.result = codeObject(codeDenied);
        return reply;
    }
    const QByteArray png = QByteArray::fromBase64(textParam(params, "exppic").toLatin1());
    QImage picture;
    if (finger < 0 || finger > 9 || png.isEmpty() || !picture.loadFromData(png, "PNG")) {
        QJsonObject result = codeObject(codeCannotDo);
        result.insert(QStringLiteral("outputstr"), QString());
        reply.result = result;
        return reply;
    }
    const QString fixed = ellipseOfExtraData(textParam(params, "adddata"));
    const QString output = fixed.isEmpty() ? ExperimentBuilder::fittedEllipse(png, finger)
                                           : QStringLiteral("Ellipse|") + fixed;
    const int num = scalar(QStringLiteral("SELECT COALESCE(MAX(num) + 1, 0) FROM pictures"
                                          " WHERE expid = ?"),
                           {expid})
                            .toInt();
    exec(QStringLiteral("INSERT INTO pictures(expid, num, finger, png, cx, cy, ellipse)"
                        " VALUES(?, ?, ?, ?, ?, ?, ?)"),
         {expid, num, finger, png, intParam(params, "expcx"), intParam(params, "expcy"), fixed});
    const QString chipid = textParam(params, "chipid");
    countScan(chipid, QDateTime::currentSecsSinceEpoch());
    QJsonObject result = codeObject(codeOk);
    result.insert(QStringLiteral("outputstr"), output);
    reply.result = result;
    return reply;
}

LocalService::Reply LocalService::fingerRemove(const QString &login, const QJsonObject &params)
{
    const int expid = intParam(params, "expid", -1);
    Reply reply;
    if (!ownsExperiment(login, expid)) {
        reply.result = codeDenied;
        return reply;
    }
    const int num = intParam(params, "num", -1);
    const bool present = scalar(QStringLiteral("SELECT COUNT(*) FROM pictures WHERE expid = ?"
                                               " AND num = ?"),
                                {expid, num})
                                 .toInt()
                         > 0;
    if (!present) {
        reply.result = codeCannotDo;
        return reply;
    }
    exec(QStringLiteral("DELETE FROM pictures WHERE expid = ? AND num = ?"), {expid, num});
    reply.result = codeOk;
    return reply;
}

LocalService::Reply LocalService::fingersRecalc(const QString &login, const QJsonObject &params)
{
    const int expid = intParam(params, "expid", -1);
    Reply reply;
    if (!ownsExperiment(login, expid)) {
        reply.result = codeDenied;
        return reply;
    }
    // The ellipse of the finger's pictures is fixed from now on (empty: fitted).
    const QString text = textParam(params, "ellipse");
    const QString ellipse = text.isEmpty()
                                    ? QString()
                                    : ellipseOfExtraData(QStringLiteral("ellipse{%1}").arg(text));
    if (!text.isEmpty() && ellipse.isEmpty()) {
        reply.result = codeCannotDo;
        return reply;
    }
    exec(QStringLiteral("UPDATE pictures SET ellipse = ? WHERE expid = ? AND finger = ?"),
         {ellipse, expid, intParam(params, "fingernum", -1)});
    // A calculated experiment is calculated again with it.
    if (scalar(QStringLiteral("SELECT calculated FROM experiments WHERE id = ?"), {expid}).toInt()
        == 1)
        calculate(expid);
    reply.result = codeOk;
    return reply;
}

ExperimentBuilder::Calibration LocalService::calibrationOf(const QString &chipid) const
{
    ExperimentBuilder::Calibration calibration;
    const QList<QVariantMap> found
            = rows(QStringLiteral("SELECT calvalue, multiplier, devicetype, testobjectarea"
                                  " FROM calibrations WHERE chipid = ?"),
                   {chipid});
    if (found.isEmpty())
        return calibration;
    const QVariantMap &row = found.first();
    calibration.calValue = row.value(QStringLiteral("calvalue")).toDouble();
    calibration.multiplier = row.value(QStringLiteral("multiplier")).toDouble();
    calibration.deviceType = row.value(QStringLiteral("devicetype")).toString();
    calibration.testObjectArea = row.value(QStringLiteral("testobjectarea")).toDouble();
    return calibration;
}

int LocalService::calculate(int expid, QString *error)
{
    const QList<QVariantMap> found = rows(
            QStringLiteral("SELECT e.exptype, e.dt, e.comments, e.chipid, c.name, c.sex,"
                           " c.birthday FROM experiments e LEFT JOIN cards c ON c.id = e.cardid"
                           " WHERE e.id = ?"),
            {expid});
    if (found.isEmpty())
        return codeCannotDo;
    const QVariantMap &experiment = found.first();
    QVector<ExperimentBuilder::Picture> pictures;
    for (const QVariantMap &row :
         rows(QStringLiteral("SELECT finger, png, ellipse FROM pictures WHERE expid = ?"
                             " ORDER BY num"),
              {expid})) {
        ExperimentBuilder::Picture picture;
        picture.finger = row.value(QStringLiteral("finger")).toInt();
        picture.png = row.value(QStringLiteral("png")).toByteArray();
        picture.ellipse = row.value(QStringLiteral("ellipse")).toString();
        pictures.append(picture);
    }
    ExperimentBuilder::Subject subject;
    subject.name = experiment.value(QStringLiteral("name")).toString();
    subject.sex = experiment.value(QStringLiteral("sex")).toInt();
    subject.birthday = QDate::fromString(experiment.value(QStringLiteral("birthday")).toString(),
                                         QStringLiteral("yyyy-MM-dd"));
    subject.created = QDateTime::fromSecsSinceEpoch(
            experiment.value(QStringLiteral("dt")).toLongLong(), Qt::UTC);
    subject.comments = experiment.value(QStringLiteral("comments")).toString();
    const QString chipid = experiment.value(QStringLiteral("chipid")).toString();

    ExperimentBuilder::Summary summary;
    QByteArray document;
    const int type = experiment.value(QStringLiteral("exptype")).toInt();
    if (type == ExperimentTypes::FULL_SCAN)
        document = ExperimentBuilder::buildFullScan(pictures, subject, calibrationOf(chipid), error,
                                                    &summary);
    else if (type == ExperimentTypes::STRESSTEST_SCAN)
        document = ExperimentBuilder::buildStressTest(pictures, subject, calibrationOf(chipid),
                                                      error, &summary);
    else if (type == ExperimentTypes::ONEFINGER_SCAN)
        document = ExperimentBuilder::buildOneFinger(pictures, subject, calibrationOf(chipid),
                                                     error);
    else if (error)
        *error = QStringLiteral("experiments of type %1 are not calculated here").arg(type);
    if (document.isEmpty())
        return codeCannotDo;
    const qint64 started = experiment.value(QStringLiteral("dt")).toLongLong();
    const qint64 length = qBound<qint64>(0, QDateTime::currentSecsSinceEpoch() - started, 86400);
    const bool firstTime
            = scalar(QStringLiteral("SELECT calculated FROM experiments WHERE id = ?"), {expid})
                      .toInt()
              == 0;
    exec(QStringLiteral("UPDATE experiments SET calculated = 1, document = ?, stress = ?,"
                        " energy = ?, length = CASE WHEN length > 0 THEN length ELSE ? END"
                        " WHERE id = ?"),
         {document, summary.stress, summary.energy, length, expid});
    if (firstTime && !chipid.isEmpty())
        exec(QStringLiteral("UPDATE devices SET expcount = expcount + 1 WHERE chipid = ?"),
             {chipid});
    return codeOk;
}

LocalService::Reply LocalService::experimentCalc(const QString &login, const QJsonObject &params)
{
    const int expid = intParam(params, "expid", -1);
    Reply reply;
    reply.result = ownsExperiment(login, expid) ? calculate(expid) : codeDenied;
    return reply;
}

LocalService::Reply LocalService::experimentComments(const QString &login,
                                                     const QJsonObject &params)
{
    const int expid = intParam(params, "expid", -1);
    Reply reply;
    if (!ownsExperiment(login, expid)) {
        reply.result = codeDenied;
        return reply;
    }
    reply.result = exec(QStringLiteral("UPDATE experiments SET comments = ? WHERE id = ?"),
                        {textParam(params, "comments"), expid})
                           ? codeOk
                           : codeCannotDo;
    return reply;
}

LocalService::Reply LocalService::experimentUpload(const QString &login, const QJsonObject &params)
{
    Reply reply;
    const QJsonObject subject = params.value(QStringLiteral("fieldsarray")).toObject();
    int card = intParam(params, "cardid", -1);
    if (card >= 0 && !ownsCard(login, card)) {
        reply.result = codeDenied;
        return reply;
    }
    // Pictures: entries of tag (the finger), cx, cy, PNG in Base64 and a text.
    QVector<ExperimentBuilder::Picture> pictures;
    for (const QString &entry :
         textParam(params, "expdata")
                 .split(QStringLiteral("!expdatasplitter!"), Qt::SkipEmptyParts)) {
        const QStringList fields = entry.split(QStringLiteral("!expdatasplitter_int!"));
        if (fields.size() < 4)
            continue;
        ExperimentBuilder::Picture picture;
        picture.finger = fields.at(0).toInt();
        picture.png = QByteArray::fromBase64(fields.at(3).toLatin1());
        picture.ellipse = ellipseOfExtraData(fields.value(4));
        pictures.append(picture);
    }
    const int type = intParam(params, "exptype", -1);
    if (pictures.isEmpty()
        || (type != ExperimentTypes::FULL_SCAN && type != ExperimentTypes::STRESSTEST_SCAN
            && type != ExperimentTypes::ONEFINGER_SCAN)) {
        reply.result = codeCannotDo;
        return reply;
    }
    if (card < 0) {
        // No card given: the card of that name, or a new one.
        const QString name = textParam(subject, "name");
        const QVariant existing = scalar(
                QStringLiteral("SELECT id FROM cards WHERE login = ? AND name = ? ORDER BY id"),
                {login, name});
        card = existing.isValid() ? existing.toInt()
                                  : addCard(login, name, intParam(subject, "sex"),
                                            textParam(subject, "birthday"));
    }
    qint64 created = intParam(params, "created");
    if (created <= 0)
        created = QDateTime::currentSecsSinceEpoch();
    QVariant id;
    if (!exec(QStringLiteral("INSERT INTO experiments(login, cardid, exptype, dt, length, comments,"
                             " chipid) VALUES(?, ?, ?, ?, ?, ?, ?)"),
              {login, card, type, created, intParam(params, "explength"),
               textParam(params, "comments"), textParam(params, "chipid")},
              &id)) {
        reply.result = codeCannotDo;
        return reply;
    }
    const int expid = id.toInt();
    for (int i = 0; i < pictures.size(); ++i)
        exec(QStringLiteral("INSERT INTO pictures(expid, num, finger, png, ellipse)"
                            " VALUES(?, ?, ?, ?, ?)"),
             {expid, i, pictures.at(i).finger, pictures.at(i).png, pictures.at(i).ellipse});
    const int code = calculate(expid);
    if (code != codeOk) {
        exec(QStringLiteral("DELETE FROM pictures WHERE expid = ?"), {expid});
        exec(QStringLiteral("DELETE FROM experiments WHERE id = ?"), {expid});
    }
    reply.result = code;
    return reply;
}

// ---- calibration and devices -------------------------------------------------

LocalService::Reply LocalService::calibrationSet(const QString &login, const QJsonObject &params)
{
    Reply reply;
    const QString chipid = textParam(params, "chipid");
    if (chipid.isEmpty()) {
        reply.result = codeCannotDo;
        return reply;
    }
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const bool ok = exec(
            QStringLiteral(
                    "INSERT OR REPLACE INTO calibrations(chipid, login, calvalue,"
                    " multiplier, devicetype, testobjectarea, dt) VALUES(?, ?, ?, ?, ?, ?, ?)"),
            {chipid, login, numberParam(params, "calvalue", 130.0),
             numberParam(params, "multiplier", -1.0), textParam(params, "devicetype"),
             numberParam(params, "testobjectarea", 11070.0), now});
    exec(QStringLiteral("INSERT OR IGNORE INTO devices(chipid, firststart) VALUES(?, ?)"),
         {chipid, now});
    exec(QStringLiteral("UPDATE devices SET lastcalibration = ? WHERE chipid = ?"), {now, chipid});
    reply.result = ok ? codeOk : codeCannotDo;
    return reply;
}

LocalService::Reply LocalService::calibrationParams(const QString &, const QJsonObject &)
{
    // The service keeps no calibration procedure values of its own: the
    // program's defaults apply.
    Reply reply;
    reply.result = codeObject(codeOk);
    return reply;
}

LocalService::Reply LocalService::deviceAdd(const QString &, const QJsonObject &params)
{
    Reply reply;
    if (textParam(params, "hash") != m_deviceToken) {
        reply.result = codeDenied;
        return reply;
    }
    const QString chipid = textParam(params, "chipid");
    DeviceType type;
    type.fromName(textParam(params, "type").toStdString());
    if (chipid.isEmpty() || type.type() == DeviceType::UNKNOWN) {
        reply.result = 2;
        return reply;
    }
    if (scalar(QStringLiteral("SELECT COUNT(*) FROM devices WHERE chipid = ? AND type <> ''"),
               {chipid})
                .toInt()
        > 0) {
        reply.result = 1;
        return reply;
    }
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    exec(QStringLiteral("INSERT OR IGNORE INTO devices(chipid, firststart) VALUES(?, ?)"),
         {chipid, now});
    reply.result = exec(QStringLiteral("UPDATE devices SET serial = ?, type = ? WHERE chipid = ?"),
                        {textParam(params, "serial"), textParam(params, "type"), chipid})
                           ? codeOk
                           : codeCannotDo;
    return reply;
}

LocalService::Reply LocalService::deviceInfo(const QString &, const QJsonObject &params)
{
    Reply reply;
    const QList<QVariantMap> found = rows(
            QStringLiteral("SELECT firststart, laststart, lastcalibration, expcount, scancount"
                           " FROM devices WHERE chipid = ?"),
            {textParam(params, "chipid")});
    if (found.isEmpty()) {
        reply.result = codeObject(codeCannotDo);
        return reply;
    }
    const QVariantMap &row = found.first();
    QJsonObject info;
    for (const char *key : {"firststart", "laststart", "lastcalibration", "expcount", "scancount"})
        info.insert(QLatin1String(key), row.value(QLatin1String(key)).toInt());
    QJsonObject result = codeObject(codeOk);
    result.insert(QStringLiteral("deviceinfo"), info);
    reply.result = result;
    return reply;
}

LocalService::Reply LocalService::sharePut(const QString &login, const QJsonObject &params)
{
    Reply reply;
    QVariant id;
    if (!exec(QStringLiteral("INSERT INTO shares(login, title, image, emailaddress, type, created)"
                             " VALUES(?, ?, ?, ?, ?, ?)"),
              {login, textParam(params, "title"), textParam(params, "image"),
               textParam(params, "emailaddress"), textParam(params, "type"),
               QDateTime::currentSecsSinceEpoch()},
              &id)) {
        reply.result = codeObject(codeCannotDo);
        return reply;
    }
    QJsonObject result = codeObject(codeOk);
    result.insert(QStringLiteral("url"), m_baseUrl + sharePathText + QString::number(id.toInt()));
    reply.result = result;
    return reply;
}

// ---- documents and downloads ------------------------------------------------

int LocalService::addFullScan(const QString &login, int cardid,
                              const QVector<ExperimentBuilder::Picture> &pictures,
                              const QDateTime &created, const QString &comments,
                              const QString &chipid, QString *error)
{
    QVariant id;
    if (!exec(QStringLiteral("INSERT INTO experiments(login, cardid, exptype, dt, comments, chipid)"
                             " VALUES(?, ?, ?, ?, ?, ?)"),
              {login, cardid, int(ExperimentTypes::FULL_SCAN), created.toSecsSinceEpoch(), comments,
               chipid},
              &id))
        return -1;
    const int expid = id.toInt();
    for (int i = 0; i < pictures.size(); ++i)
        exec(QStringLiteral("INSERT INTO pictures(expid, num, finger, png, ellipse)"
                            " VALUES(?, ?, ?, ?, ?)"),
             {expid, i, pictures.at(i).finger, pictures.at(i).png, pictures.at(i).ellipse});
    if (calculate(expid, error) != codeOk) {
        exec(QStringLiteral("DELETE FROM pictures WHERE expid = ?"), {expid});
        exec(QStringLiteral("DELETE FROM experiments WHERE id = ?"), {expid});
        return -1;
    }
    // A scan of the demonstration takes about two minutes.
    exec(QStringLiteral("UPDATE experiments SET length = 120 WHERE id = ?"), {expid});
    return expid;
}

QByteArray LocalService::experimentDocument(int expid) const
{
    return scalar(QStringLiteral(
                          "SELECT document FROM experiments WHERE id = ? AND calculated = 1"),
                  {expid})
            .toByteArray();
}

bool LocalService::servesPath(const QString &path)
{
    return path == rpcPathText || path == experimentPathText || path == reportPathText
           || path == accountsPathText || path == newsPathText || path.startsWith(sharePathText);
}

LocalService::Download LocalService::download(const QString &path, const QUrlQuery &query)
{
    Download answer;
    if (!isOpen())
        return answer;
    if (path == experimentPathText || path == reportPathText) {
        const QString login = query.queryItemValue(QStringLiteral("login"), QUrl::FullyDecoded);
        const QString digest = query.queryItemValue(QStringLiteral("pass"), QUrl::FullyDecoded);
        bool idOk = false;
        const int expid = query.queryItemValue(QStringLiteral("expid")).toInt(&idOk);
        if (!credentialsValid(login, digest)) {
            answer.status = 403;
            answer.body = "access denied";
            return answer;
        }
        const QByteArray document
                = idOk && ownsExperiment(login, expid) ? experimentDocument(expid) : QByteArray();
        if (document.isEmpty()
            || (path == reportPathText
                && query.queryItemValue(QStringLiteral("type")) != QLatin1String("tz"))) {
            answer.body = "no such experiment";
            return answer;
        }
        answer.status = 200;
        if (path == experimentPathText) {
            answer.contentType = "application/octet-stream";
            answer.body = document;
            return answer;
        }
        // Report data: the experiment's header and summary values.
        const QList<QVariantMap> found = rows(
                QStringLiteral("SELECT exptype, dt, stress, energy FROM experiments WHERE id = ?"),
                {expid});
        const QVariantMap row = found.value(0);
        answer.contentType = "application/json";
        answer.body = jsonBytes(QJsonObject{
                {QStringLiteral("errorcode"), codeOk},
                {QStringLiteral("expid"), expid},
                {QStringLiteral("exptype"), row.value(QStringLiteral("exptype")).toInt()},
                {QStringLiteral("dt"), row.value(QStringLiteral("dt")).toLongLong()},
                {QStringLiteral("Stress"), row.value(QStringLiteral("stress")).toDouble()},
                {QStringLiteral("Energy"), row.value(QStringLiteral("energy")).toDouble()}});
        return answer;
    }
    if (path == accountsPathText) {
        answer.status = 200;
        answer.contentType = "application/json";
        answer.body = jsonBytes(QJsonObject{{QStringLiteral("errorcode"), codeOk},
                                            {QStringLiteral("service"), QStringLiteral("local")}});
        return answer;
    }
    if (path == newsPathText) {
        answer.status = 200;
        answer.contentType = "application/rss+xml";
        answer.body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<rss version=\"2.0\"><channel><title>Local service</title>"
                      "<link>"
                      + m_baseUrl.toHtmlEscaped().toUtf8()
                      + "/</link>"
                        "<description>News of the local service</description>"
                        "<item><title>Welcome to the local service</title>"
                        "<link>"
                      + m_baseUrl.toHtmlEscaped().toUtf8()
                      + "/</link>"
                        "<guid>localservice-welcome-1</guid>"
                        "<pubDate>Mon, 07 Dec 2026 09:00:00 GMT</pubDate>"
                        "<description>This service runs on your own computer for trying and "
                        "testing the program. Its data stay in its own folder.</description>"
                        "</item></channel></rss>\n";
        return answer;
    }
    if (path.startsWith(sharePathText)) {
        bool ok = false;
        const int id = path.mid(sharePathText.size()).toInt(&ok);
        const QList<QVariantMap> found
                = ok ? rows(QStringLiteral("SELECT title, image FROM shares WHERE id = ?"), {id})
                     : QList<QVariantMap>();
        if (found.isEmpty())
            return answer;
        const QString title = found.first().value(QStringLiteral("title")).toString();
        const QByteArray image = found.first().value(QStringLiteral("image")).toString().toLatin1();
        // Only a picture that is Base64 text goes into the page.
        const bool pictureOk
                = !image.isEmpty() && QByteArray::fromBase64(image).toBase64() == image;
        answer.status = 200;
        answer.contentType = "text/html; charset=utf-8";
        answer.body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>"
                      + title.toHtmlEscaped().toUtf8() + "</title></head><body><h1>"
                      + title.toHtmlEscaped().toUtf8() + "</h1>"
                      + (pictureOk ? "<img alt=\"\" src=\"data:image/png;base64," + image + "\">"
                                   : QByteArray())
                      + "</body></html>\n";
        return answer;
    }
    return answer;
}
