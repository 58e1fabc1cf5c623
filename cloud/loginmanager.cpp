/*
 * Carries out a sign-in as one asynchronous call: doLogin copies the credentials into the account
 * data and its own fields, checks what the call needs and sends it, and readLoginResponse turns
 * the answer into endlogin. On success the account is filled, the credentials are handed on, the
 * login is stored, the models are reloaded and the data versions are compared, all before the
 * outcome is reported. m_loginRunning spans the time from just before the request to the answer or
 * to cancelLogin. The settings hold the logins and the remember choice, while the password goes
 * through a PasswordStore.
 */
#include "cloud/loginmanager.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/productinfo.h"
#include "app/texthelpers.h"
#include "cloud/contentsource.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/downloadsource.h"
#include "cloud/items/exptypesmodel.h"
#include "cloud/networkmanager.h"
#include "cloud/passwordstore.h"
#include "cloud/qjsonrpchttpreply.h"
#include "cloud/rpcworker.h"
#include "cloud/stringcipher.h"
#include "cloud/userdata.h"
#include "interpretation/chakrainformation.h"
#include "interpretation/doshainformation.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QSysInfo>

namespace {

// Each known login is a key of this group; the value stored with it is just true, and readConfig
// looks at the keys alone.
const QString loginsGroup = QStringLiteral("logins");
const QString rememberKey = QStringLiteral("defl/rm");
const QString lastLoginKey = QStringLiteral("defl/lg");
// Earlier versions kept the remembered password here, enciphered.
const QString legacyPasswordKey = QStringLiteral("defl/ps");
const QString versionsGroup = QStringLiteral("data_res_versions");

// Used here for deciphering only. The key and both modes have to stay those the old values were
// written with, or the old passwords can no longer be read.
StringCipher legacyPasswordCipher()
{
    StringCipher cipher(StringCipher::loginDataKey());
    cipher.setCompressionMode(StringCipher::Never);
    cipher.setIntegrityMode(StringCipher::Checksum);
    return cipher;
}

QStringList childKeysOf(const QString &group)
{
    AppConfig *config = AppConfig::instance();
    // The group is set on the shared AppConfig, so it must be ended before other code looks up a
    // key by its full name.
    config->beginGroup(group);
    const QStringList keys = config->childKeys();
    config->endGroup();
    return keys;
}

} // namespace

LoginManager::LoginManager(QObject *parent)
    : QObject(parent)
    , m_store(PasswordStore::create())
{
    m_source = ContentSourceManager::instance()->createSource(this);
    connect(m_source, &ContentSource::ready, this, &LoginManager::readLoginResponse);
}

LoginManager::~LoginManager()
{
    // Deleted while the members of this class still exist, not left to the QObject base.
    delete m_source;
}

void LoginManager::setLanguage(const QString &language)
{
    if (m_language == language)
        return;
    m_language = language;
    emit languageChanged();
}

QString LoginManager::softVersion() const
{
    return ProductInfo::version();
}

QString LoginManager::osType() const
{
    return platformName();
}

QString LoginManager::osVersion() const
{
    return QSysInfo::productVersion();
}

QString LoginManager::cpuType() const
{
    return QSysInfo::currentCpuArchitecture();
}

void LoginManager::doLogin(const QString &login, const QString &password, bool remember)
{
    // Sent before the checks, so that an early failure also gives the listener a beginlogin
    // followed by an endlogin.
    emit beginlogin();

    UserData *account = UserData::instance();
    // Clears what an earlier account left before the new credentials are set.
    account->reset();
    account->setLogin(login);
    account->setPassword(password);

    // Kept for storeLogin, which runs after the answer and takes the remember choice and the
    // password from these fields.
    setRemember(remember);
    setLogin(login);
    setPassword(password);

    if (!m_source->isValid()) {
        emit endlogin(tr("Can't init data source."));
        return;
    }
    // A damaged key setting would send the login data under another key.
    bool keyValid = true;
    StringCipher::loginDataKey(&keyValid);
    if (!keyValid) {
        emit endlogin(tr("The setting service/logindatakey of the settings file is not a "
                         "64-bit hexadecimal number. Correct or remove it to sign in."));
        return;
    }
    // Read back from the account instead of the parameters, so that the source and the account
    // hold the same form of both.
    m_source->setLoginPassword(account->login(), account->password());

    const QJsonObject environment{{QStringLiteral("ostype"), osType()},
                                  {QStringLiteral("osversion"), osVersion()},
                                  {QStringLiteral("cpu"), cpuType()}};
    // Set before sending: if the answer came during the call, setting it afterwards would mark a
    // finished attempt as running.
    m_loginRunning = true;
    m_source->sendRequest(QStringLiteral("user_getInfo"),
                          QJsonObject{{QStringLiteral("softversion"), softVersion()},
                                      {QStringLiteral("lang"), m_language},
                                      {QStringLiteral("environment"), environment}});
}

bool LoginManager::canRememberPassword()
{
    // The value starts at -1 and the first call makes it 0 or 1. That answer holds for the life of
    // this manager, so a store that appears later goes unnoticed.
    if (m_storeAvailable < 0)
        m_storeAvailable = m_store->isAvailable() ? 1 : 0;
    return m_storeAvailable == 1;
}

bool LoginManager::cancelLogin()
{
    if (!m_loginRunning)
        return false;
    // Cleared before the abort, so a call that arrives meanwhile finds nothing to cancel.
    m_loginRunning = false;
    m_source->abortRequests();
    DebugLogger::instance()->write(QStringLiteral("Sign-in cancelled"));
    return true;
}

void LoginManager::readLoginResponse(const QJsonRpcMessage &response)
{
    m_loginRunning = false;
    // An error message or a failed call ends the attempt with a text for the user; the raw message
    // and code go to the log.
    if (response.type() != QJsonRpcMessage::Response) {
        emit endlogin(RPCWorker::failedCallText(
                response, tr("Error connect to server. Please check internet connection.")));
        DebugLogger::instance()->write(QStringLiteral("Err: %1 (%2)")
                                               .arg(response.errorMessage())
                                               .arg(response.errorCode()));
        return;
    }

    // A bare 2 gives code 2, {"errorcode": 6} gives 6, and an object without "errorcode" gives 0,
    // which is success. A bare number that is not whole becomes -1.
    const QJsonValue reply = response.result();
    const QJsonObject result = reply.toObject();
    // The service answers a refusal either as an object with "errorcode" or as
    // the bare code.
    const int code = reply.isDouble() ? reply.toInt(-1)
                                      : result.value(QStringLiteral("errorcode")).toInt(0);
    switch (code) {
    case 0:
        break;
    case -1:
        emit endlogin(tr("Please check internet connection."));
        return;
    case 1:
        emit endlogin(tr("Invalid login or password. Please try again."));
        return;
    case 2:
        emit endlogin(tr("Incorrect password, please try again."));
        return;
    case 6:
        // A single arg() fills both places marked %1.
        emit endlogin(tr("You are using old version of %1 software. Please update your %1.")
                              .arg(ProductInfo::name()));
        return;
    default:
        // Not a code the service is known to send: end the attempt all the
        // same, so that the dialog does not stay busy.
        emit endlogin(tr("The service refused the login (code %1).").arg(code));
        return;
    }

    UserData *account = UserData::instance();
    account->loadFromReply(result);
    // m_source got its credentials in doLogin; this hands them on before the loadItems calls, so
    // that what those request can use them.
    ContentSourceManager::instance()->setLoginPassword(account->login(), account->password());

    const QString trimmedLogin = account->login();
    storeLogin(trimmedLogin);

    ExpTypesModel::instance()->loadItems();
    ChakraInformation::instance()->loadItems();
    DoshaInformation::instance()->loadItems();

    checkDataVersions(result);
    // Sent last, because the dialog closes on it: by then the account, the settings and the caches
    // are up to date.
    emit endlogin(QString());
}

void LoginManager::storeLogin(const QString &trimmedLogin)
{
    AppConfig *config = AppConfig::instance();
    if (!childKeysOf(loginsGroup).contains(trimmedLogin))
        config->setValue(loginsGroup + QLatin1Char('/') + trimmedLogin, true);

    // Written in both cases, so that unticking the box also lasts. Without the tick, neither the
    // last login nor the password is written.
    config->setValue(rememberKey, m_remember);
    if (!m_remember)
        return;
    config->setValue(lastLoginKey, trimmedLogin);
    // Where the desktop has no secret store only the login is remembered.
    m_store->writePassword(trimmedLogin, m_password.trimmed());
    // rememberedPassword looks at this key first, so a value left here would win over the password
    // just stored.
    config->remove(legacyPasswordKey);
}

void LoginManager::checkDataVersions(const QJsonObject &result)
{
    const QJsonValue versions = result.value(versionsGroup);
    if (!versions.isObject())
        return;
    const QJsonObject kinds = versions.toObject();
    AppConfig *config = AppConfig::instance();
    ContentSourceManager *sources = ContentSourceManager::instance();
    for (auto it = kinds.constBegin(); it != kinds.constEnd(); ++it) {
        const QString key = versionsGroup + QLatin1Char('/') + it.key();
        // Going through QVariant also accepts a number sent as text, such as "12"; text that is no
        // number counts as 0.
        const int version = it.value().toVariant().toInt();
        const bool newer = config->intValue(key, 0) < version;
        // Just these two kinds have caches to empty. With 4 stored and 5 announced for "vdf", the
        // experiment source and the network cache are cleared; for other kinds the number is
        // merely recorded.
        if (newer && (it.key() == QLatin1String("vdf") || it.key() == QLatin1String("tz"))) {
            const auto type = it.key() == QLatin1String("vdf")
                                      ? ContentSourceManager::EXP_DOWNLOAD_SOURCE
                                      : ContentSourceManager::REPORT_DOWNLOAD_SOURCE;
            if (DownloadSource *source = sources->getDownloadSource(type))
                source->clearCache();
            NetworkManager::clearCache();
        }
        // Written even when it is not newer: with 5 stored and 3 announced, 3 is kept, and a later
        // 5 counts as newer again.
        config->setValue(key, version);
    }
}

QString LoginManager::rememberedPassword(const QString &trimmedLogin)
{
    AppConfig *config = AppConfig::instance();
    if (config->contains(legacyPasswordKey)) {
        // Moved once into the secret store; the settings file keeps no copy.
        StringCipher cipher = legacyPasswordCipher();
        const QString password = cipher.decryptToString(config->stringValue(legacyPasswordKey));
        if (!password.isEmpty() && !trimmedLogin.isEmpty())
            m_store->writePassword(trimmedLogin, password);
        // Removed whether or not deciphering gave a password, so the old value is tried a single
        // time.
        config->remove(legacyPasswordKey);
        return password;
    }
    QString password;
    // Without a login there is no entry to look for. A failed read gives an empty password, and
    // the dialog then does not sign in by itself.
    if (trimmedLogin.isEmpty() || !m_store->readPassword(trimmedLogin, &password))
        return QString();
    return password;
}

void LoginManager::readConfig()
{
    setLogins(childKeysOf(loginsGroup));
    AppConfig *config = AppConfig::instance();
    setRemember(config->boolValue(rememberKey, false));
    // The known logins are still offered for choice, but no account is filled in.
    if (!m_remember) {
        setLogin(QString());
        setPassword(QString());
        return;
    }
    const QString login = config->stringValue(lastLoginKey);
    setLogin(login);
    // storeLogin files the password under the trimmed login, so it is looked up in the same form.
    setPassword(rememberedPassword(login.trimmed()));
}

void LoginManager::logout()
{
    // Changes the stored choice only: m_remember keeps its value until readConfig or doLogin sets
    // it, and the list of logins stays.
    AppConfig::instance()->setValue(rememberKey, false);
    UserData::instance()->reset();
}

void LoginManager::setLogins(const QStringList &logins)
{
    // Like the other setters, this signals real changes only, so setting the same value again
    // causes no update.
    if (m_logins == logins)
        return;
    m_logins = logins;
    emit loginsChanged();
}

void LoginManager::setRemember(bool remember)
{
    if (m_remember == remember)
        return;
    m_remember = remember;
    emit rememberChanged();
}

void LoginManager::setLogin(const QString &login)
{
    if (m_login == login)
        return;
    m_login = login;
    emit loginChanged();
}

void LoginManager::setPassword(const QString &password)
{
    if (m_password == password)
        return;
    m_password = password;
    emit passwordChanged();
}
