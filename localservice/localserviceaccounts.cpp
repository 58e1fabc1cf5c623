#include "localservice/localservice.h"

#include "cloud/stringcipher.h"
#include "localservice/serviceparams.h"

#include <QCryptographicHash>
#include <QJsonArray>

using namespace ServiceParams;

// Accounts and login: the login data of every call, the account and its
// feature table.
void LocalService::registerAccountMethods()
{
    addMethod("user_getInfo", &LocalService::userInfo);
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

// ---- user -------------------------------------------------------------------

QJsonObject LocalService::functions() const
{
    // What a clinic account of the full program has: every scan mode, view,
    // report and add-on. Its display names are sent in English; the program
    // translates them. Not granted: "one_finger_not_finger", the option of
    // the editions that scan objects rather than fingers (it hides the
    // card's sex and birthday and turns the fingers into images), and the
    // account's capture times ("environment_skip_time",
    // "one_finger_min_images"), for which the program's defaults apply.
    QJsonObject view;
    for (const char *option : {"analysis",
                               "analysis_balance",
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
                               "neurodynamic",
                               "organs_balance",
                               "organs_energy",
                               "products",
                               "products2",
                               "report",
                               "show_finger_device_info",
                               "teeth",
                               "vertebras",
                               "yin_yang"})
        view.insert(QLatin1String(option), true);
    view.insert(QStringLiteral("analysis_header"), QStringLiteral("Energy Scan Analysis"));
    view.insert(QStringLiteral("analysis_name"), QStringLiteral("Analysis"));
    view.insert(QStringLiteral("vertebras_name"), QStringLiteral("Vertebrae"));
    const QJsonObject scan{{QStringLiteral("calibration"), true},
                           {QStringLiteral("environment"), true},
                           {QStringLiteral("environment_name"), QStringLiteral("Environment")},
                           {QStringLiteral("full_scan"), true},
                           {QStringLiteral("full_scan_name"), QStringLiteral("Full scan")},
                           {QStringLiteral("one_finger"), true},
                           {QStringLiteral("one_finger_name"), QStringLiteral("One finger")},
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
