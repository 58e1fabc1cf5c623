/*
 * Keeps the data of one account: profile, devices, experiment counts and the feature options that
 * decide what is permitted. reset() fills it from the bundled defaults of the current edition and
 * loadFromReply() from a reply of the service; both use loadFunctions() and loadDevices(), which
 * replace the old content instead of merging. The option and permission queries all end in the
 * three-argument getFunctionOption(), which differs from its callers only in the type returned.
 * Most setters emit their signal only on a real change.
 */
#include "cloud/userdata.h"

#include "app/appconfig.h"
#include "app/filehelpers.h"
#include "app/jsonhelpers.h"
#include "app/texthelpers.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

UserData *UserData::s_instance = nullptr;

namespace {

// Holds the sent count at the time the user last viewed the received experiments, the baseline for
// counting new ones.
const char receivedCountKey[] = "main/receivedcount";

// The display names that the accounts' feature options carry (the names of
// the scan modes and views), for the catalogues: getTranslated() looks them
// up at run time in this context.
[[maybe_unused]] const char *const accountDisplayNames[] = {
        QT_TRANSLATE_NOOP("User option names", "Analysis"),
        QT_TRANSLATE_NOOP("User option names", "Energy Scan Analysis"),
        QT_TRANSLATE_NOOP("User option names", "Vertebrae"),
        QT_TRANSLATE_NOOP("User option names", "Full scan"),
        QT_TRANSLATE_NOOP("User option names", "Stress test"),
        QT_TRANSLATE_NOOP("User option names", "One finger"),
        QT_TRANSLATE_NOOP("User option names", "Environment"),
        QT_TRANSLATE_NOOP("User option names", "Dynamic"),
        QT_TRANSLATE_NOOP("User option names", "Images"),
};

} // namespace

UserData *UserData::instance()
{
    // After destroyInstance() the next call builds a fresh object with default data, so pointers
    // obtained earlier must not be kept.
    if (!s_instance)
        s_instance = new UserData();
    return s_instance;
}

void UserData::destroyInstance()
{
    delete s_instance;
    // Without this, instance() would go on returning the deleted object.
    s_instance = nullptr;
}

UserData::UserData()
{
    reset();
}

UserData::~UserData() = default;

void UserData::setLogin(const QString &login)
{
    // Surrounding spaces are dropped. The signal goes out even when the login is unchanged, unlike
    // in the comparing setters further down.
    m_login = login.trimmed();
    emit loginChanged(m_login);
}

void UserData::setPassword(const QString &password)
{
    // Only the digest of the trimmed text is stored and announced; callers pass the plain
    // password, as a digest passed in would be hashed again.
    m_password = md5Hex(password.trimmed());
    emit passwordChanged(m_password);
}

// Returns everything but login and password to the state before sign-in.
void UserData::reset()
{
    setLoaded(false);
    m_devices.clear();
    m_functions.clear();

    const QByteArray bytes = readFileBytes(defaultsResourcePath());
    // If the defaults can't be read or have no section for this edition, both tables stay empty
    // and every checkPermission() answers false.
    if (!bytes.isEmpty()) {
        const QJsonDocument document = readOutsideJson(bytes).document;
        const QString edition = editionName();
        if (document.isObject() && document.object().contains(edition)) {
            const QJsonObject section = document.object().value(edition).toObject();
            loadFunctions(section);
            loadDevices(section);
        }
    }

    setFname(QString());
    setLname(QString());
    setSex(0);
    setBirthday(QDate::currentDate());
    setSentExperimentCount(0);
    setReceivedExperimentsCount(0);
    m_accountName.clear();
    emit accountNameChanged(m_accountName);
}

void UserData::viewReceived()
{
    // The current total becomes the new baseline. With 12 sent and 9 stored, 3 were new;
    // afterwards 12 is stored, and a later reply of 14 gives 2.
    AppConfig::instance()->setValue(QLatin1String(receivedCountKey), m_sentExperimentCount);
    setReceivedExperimentsCount(0);
}

void UserData::loadFromReply(const QJsonObject &result)
{
    // loadedChanged goes out before the fields below are replaced, so a listener that needs the
    // new profile should wait for the later signals.
    setLoaded(true);
    loadFunctions(result);
    loadDevices(result);
    setFname(result.value(QStringLiteral("fname")).toString());
    setLname(result.value(QStringLiteral("lname")).toString());
    // The detour through QVariant accepts the number 1 as well as the text "1", for which
    // QJsonValue::toInt() would give 0. A missing value becomes 0.
    setSex(result.value(QStringLiteral("sex")).toVariant().toInt());
    // The text is read as an ISO date such as 1980-05-17; a missing or unreadable one gives an
    // invalid date.
    setBirthday(QVariant(result.value(QStringLiteral("birthday")).toString()).toDate());
    m_accountName = result.value(QStringLiteral("account")).toString();
    setSentExperimentCount(result.value(QStringLiteral("sentexpcount")).toVariant().toInt());
    // Must follow setSentExperimentCount(), because the difference is taken from the member just
    // set. With nothing stored yet, the whole total counts as received.
    setReceivedExperimentsCount(
            m_sentExperimentCount
            - AppConfig::instance()->intValue(QLatin1String(receivedCountKey), 0));
    // Emitted last and without a comparison, so each reply ends with this signal, when all its
    // fields are in place.
    emit accountNameChanged(m_accountName);
}

void UserData::loadFunctions(const QJsonObject &object)
{
    // Cleared before the check, so a reply without a functions object leaves no options of the
    // previous account behind.
    m_functions.clear();
    const QJsonValue functions = object.value(QStringLiteral("functions"));
    if (!functions.isObject())
        return;
    const QJsonObject groups = functions.toObject();
    for (auto group = groups.constBegin(); group != groups.constEnd(); ++group) {
        OptionTable options;
        // A group that is not an object yields no members but is still inserted, and its presence
        // alone counts as permission.
        const QJsonObject members = group.value().toObject();
        for (auto option = members.constBegin(); option != members.constEnd(); ++option)
            options.insert(option.key(), option.value().toVariant());
        m_functions.insert(group.key(), options);
    }
}

void UserData::loadDevices(const QJsonObject &object)
{
    // As with the functions, a missing or malformed list means no devices, not the old ones.
    m_devices.clear();
    const QJsonValue devices = object.value(QStringLiteral("devices"));
    if (!devices.isArray())
        return;
    const QJsonArray entries = devices.toArray();
    // An entry that is not a string is kept as an empty name, so the list is as long as the array.
    for (const QJsonValue &entry : entries)
        m_devices.append(entry.toString().trimmed());
}

QVariant UserData::getFunctionOption(const QString &function, const QString &option,
                                     const QVariant &defaultvalue) const
{
    // An unknown group gives the default even when no option is asked for, which is how
    // checkPermission(function) comes to answer false.
    const auto group = m_functions.constFind(function);
    if (group == m_functions.constEnd())
        return defaultvalue;
    // The presence of the group alone grants it.
    if (option.isEmpty())
        return QVariant(true);
    const auto value = group->constFind(option);
    if (value == group->constEnd())
        return defaultvalue;
    return value.value();
}

QVariant UserData::getFunctionOption(const QString &function, const QString &option) const
{
    return getFunctionOption(function, option, QVariant());
}

int UserData::getFunctionOptionInt(const QString &function, const QString &option,
                                   int defaultvalue) const
{
    // The default applies only when the group or option is missing; a stored text that is no
    // number gives 0.
    return getFunctionOption(function, option, defaultvalue).toInt();
}

int UserData::getFunctionOptionInt(const QString &function, const QString &option) const
{
    return getFunctionOptionInt(function, option, 0);
}

bool UserData::checkPermission(const QString &function, const QString &option) const
{
    // QVariant decides what counts as true: 0, an empty text, "0" and "false" are false, other
    // numbers and texts are true.
    return getFunctionOption(function, option, false).toBool();
}

bool UserData::checkPermission(const QString &function) const
{
    return checkPermission(function, QString());
}

QString UserData::getFunctionOptionString(const QString &function, const QString &option,
                                          const QString &defaultvalue) const
{
    return getFunctionOption(function, option, defaultvalue).toString();
}

QString UserData::getFunctionOptionString(const QString &function, const QString &option) const
{
    return getFunctionOptionString(function, option, QString());
}

QString UserData::getTranslated(const QString &function, const QString &option) const
{
    const QString text = getFunctionOptionString(function, option).trimmed();
    if (text.isEmpty())
        return QString();
    const QByteArray source = text.toLocal8Bit();
    // The context must stay equal to the one in accountDisplayNames. A text without a translation,
    // such as a name missing from that list, comes back unchanged.
    return QCoreApplication::translate("User option names", source.constData());
}

// This and the setters below return early on an equal value and assign before they emit. The
// signals carry no value, so a slot that reads the object back must already find the new one.
void UserData::setLoaded(bool value)
{
    if (m_loaded == value)
        return;
    m_loaded = value;
    emit loadedChanged();
}

void UserData::setFname(const QString &value)
{
    if (m_fname == value)
        return;
    m_fname = value;
    emit fnameChanged();
}

void UserData::setLname(const QString &value)
{
    if (m_lname == value)
        return;
    m_lname = value;
    emit lnameChanged();
}

void UserData::setSex(int value)
{
    if (m_sex == value)
        return;
    m_sex = value;
    emit sexChanged();
}

void UserData::setBirthday(const QDate &value)
{
    if (m_birthday == value)
        return;
    m_birthday = value;
    emit birthdayChanged();
}

void UserData::setSentExperimentCount(int value)
{
    if (m_sentExperimentCount == value)
        return;
    m_sentExperimentCount = value;
    emit sentExperimentCountChanged();
}

// Since equal values are silent, calling viewReceived() when nothing is new emits no signal.
void UserData::setReceivedExperimentsCount(int value)
{
    if (m_receivedExperimentsCount == value)
        return;
    m_receivedExperimentsCount = value;
    emit receivedExperimentsCountChanged();
}
