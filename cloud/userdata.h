#pragma once

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

// The signed-in account: login and password digest, the person's data, the
// counters of experiments received from other users, and the feature options,
// a table function -> option -> value that answers every permission question.
// Before any login, and after reset(), the table holds the edition defaults of
// ":/userdata/userdata.json". Used on the GUI thread only.
class UserData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(QString login READ login WRITE setLogin NOTIFY loginChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString fname READ fname NOTIFY fnameChanged)
    Q_PROPERTY(QString lname READ lname NOTIFY lnameChanged)
    Q_PROPERTY(int sex READ sex NOTIFY sexChanged)
    Q_PROPERTY(QDate birthday READ birthday NOTIFY birthdayChanged)
    Q_PROPERTY(QString accountName READ accountName NOTIFY accountNameChanged)
    Q_PROPERTY(int sentExperimentCount READ sentExperimentCount NOTIFY sentExperimentCountChanged)
    Q_PROPERTY(int receivedExperimentsCount READ receivedExperimentsCount NOTIFY
                       receivedExperimentsCountChanged)

public:
    using OptionTable = QHash<QString, QVariant>;
    using FunctionTable = QHash<QString, OptionTable>;

    static UserData *instance();
    static void destroyInstance();
    static void release() { destroyInstance(); }

    // The edition whose defaults this build reads from the resource.
    static QString editionName() { return QStringLiteral("ostrela"); }
    static QString defaultsResourcePath() { return QStringLiteral(":/userdata/userdata.json"); }

    bool loaded() const { return m_loaded; }
    QString fname() const { return m_fname; }
    QString lname() const { return m_lname; }
    int sex() const { return m_sex; }
    QDate birthday() const { return m_birthday; }
    int sentExperimentCount() const { return m_sentExperimentCount; }
    int receivedExperimentsCount() const { return m_receivedExperimentsCount; }
    QString login() const { return m_login; }
    // Lower-case hexadecimal MD5 of the trimmed typed password.
    QString password() const { return m_password; }
    QString accountName() const { return m_accountName; }
    QStringList devices() const { return m_devices; }
    FunctionTable functions() const { return m_functions; }

    // Stores the trimmed text; emits loginChanged every time.
    void setLogin(const QString &login);
    // Stores the digest of the trimmed text; emits passwordChanged every time.
    void setPassword(const QString &password);

    // Takes over the result object of "user_getInfo".
    void loadFromReply(const QJsonObject &result);
    // Replace the feature table and the device list from an object of the reply's
    // shape (members "functions" and "devices").
    void loadFunctions(const QJsonObject &object);
    void loadDevices(const QJsonObject &object);

    // The stored value; true for an empty option when the function group exists;
    // defaultvalue when the pair is absent.
    Q_INVOKABLE QVariant getFunctionOption(const QString &function, const QString &option,
                                           const QVariant &defaultvalue) const;
    Q_INVOKABLE QVariant getFunctionOption(const QString &function, const QString &option) const;
    Q_INVOKABLE int getFunctionOptionInt(const QString &function, const QString &option,
                                         int defaultvalue) const;
    Q_INVOKABLE int getFunctionOptionInt(const QString &function, const QString &option) const;
    Q_INVOKABLE bool checkPermission(const QString &function, const QString &option) const;
    Q_INVOKABLE bool checkPermission(const QString &function) const;
    Q_INVOKABLE QString getFunctionOptionString(const QString &function, const QString &option,
                                                const QString &defaultvalue) const;
    Q_INVOKABLE QString getFunctionOptionString(const QString &function,
                                                const QString &option) const;
    // A display name: the trimmed text translated in the context "User option names".
    Q_INVOKABLE QString getTranslated(const QString &function, const QString &option) const;

public slots:
    // Back to the edition defaults; login and password stay.
    void reset();
    // Marks all received experiments as seen ("main/receivedcount").
    void viewReceived();

signals:
    void loadedChanged();
    void fnameChanged();
    void lnameChanged();
    void sexChanged();
    void birthdayChanged();
    void sentExperimentCountChanged();
    void receivedExperimentsCountChanged();
    void loginChanged(const QString &val);
    void passwordChanged(const QString &val);
    void accountNameChanged(const QString &value);

private:
    UserData();
    ~UserData() override;

    void setLoaded(bool value);
    void setFname(const QString &value);
    void setLname(const QString &value);
    void setSex(int value);
    void setBirthday(const QDate &value);
    void setSentExperimentCount(int value);
    void setReceivedExperimentsCount(int value);

    bool m_loaded = false;
    QString m_fname;
    QString m_lname;
    int m_sex = 0;
    QDate m_birthday;
    int m_sentExperimentCount = 0;
    int m_receivedExperimentsCount = 0;
    QString m_login;
    QString m_password;
    QString m_accountName;
    QStringList m_devices;
    FunctionTable m_functions;

    static UserData *s_instance;
};
