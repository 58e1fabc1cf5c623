#pragma once

#include "cloud/qjsonrpcmessage.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class ContentSource;
class PasswordStore;

// Signs the user in with "user_getInfo" and remembers the logins used on this
// computer. A successful login fills the account data, hands the credentials
// to every later content source, reloads the experiment types and empties the
// caches when the service announces newer data. The remembered password is
// kept in the desktop's secret store, never in the settings file. The login
// dialog drives it and listens to beginlogin and endlogin (an empty text is
// success, any other the message to show).
class LoginManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList logins READ logins NOTIFY loginsChanged)
    Q_PROPERTY(bool remember READ remember NOTIFY rememberChanged)
    Q_PROPERTY(QString login READ login NOTIFY loginChanged)
    Q_PROPERTY(QString password READ password NOTIFY passwordChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QString softVersion READ softVersion CONSTANT)
    Q_PROPERTY(QString osType READ osType CONSTANT)
    Q_PROPERTY(QString osVersion READ osVersion CONSTANT)
    Q_PROPERTY(QString cpuType READ cpuType CONSTANT)

public:
    explicit LoginManager(QObject *parent = nullptr);
    ~LoginManager() override;

    QStringList logins() const { return m_logins; }
    bool remember() const { return m_remember; }
    // As typed, not trimmed.
    QString login() const { return m_login; }
    // As typed, in memory only.
    QString password() const { return m_password; }
    QString language() const { return m_language; }
    void setLanguage(const QString &language);
    QString softVersion() const;
    QString osType() const;
    QString osVersion() const;
    QString cpuType() const;

    // Starts an attempt; the outcome arrives as endlogin.
    Q_INVOKABLE void doLogin(const QString &login, const QString &password, bool remember);
    // Whether this desktop can keep a remembered password (it has a secret
    // store); asked once, then known.
    bool canRememberPassword();
    // Whether an attempt waits for the service's answer.
    bool isLoginRunning() const { return m_loginRunning; }
    // Abandons the attempt that waits for the service: its call is aborted and
    // no endlogin follows. False when none was running.
    bool cancelLogin();
    // The remembered logins and, when remembered, the last login and password.
    Q_INVOKABLE void readConfig();
    // Forgets the remember choice and resets the account data.
    Q_INVOKABLE void logout();

public slots:
    void readLoginResponse(const QJsonRpcMessage &response);

signals:
    void loginsChanged();
    void rememberChanged();
    void loginChanged();
    void passwordChanged();
    void languageChanged();
    void beginlogin();
    void endlogin(const QString &error);

private:
    void setLogins(const QStringList &logins);
    void setRemember(bool remember);
    void setLogin(const QString &login);
    void setPassword(const QString &password);
    void storeLogin(const QString &trimmedLogin);
    void checkDataVersions(const QJsonObject &result);
    QString rememberedPassword(const QString &trimmedLogin);

    QStringList m_logins;
    bool m_remember = false;
    QString m_login;
    QString m_password;
    QString m_language;
    ContentSource *m_source = nullptr;
    bool m_loginRunning = false;
    int m_storeAvailable = -1; // -1 not asked yet
    std::unique_ptr<PasswordStore> m_store;
};
