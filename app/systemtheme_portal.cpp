/*
 * Reads the desktop's colour scheme from the settings portal and follows its changes. The
 * constructor makes one blocking read and subscribes to the change signal only when that read gave
 * a number. Each later signal for the same key updates m_scheme and is passed on as
 * settingChanged().
 */
#include "app/systemtheme_portal.h"

#include "app/sessionbus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>

namespace {

const char *const portalService = "org.freedesktop.portal.Desktop";
const char *const portalPath = "/org/freedesktop/portal/desktop";
const char *const settingsInterface = "org.freedesktop.portal.Settings";
const char *const appearanceGroup = "org.freedesktop.appearance";
const char *const colorSchemeKey = "color-scheme";

// The portal wraps the value in one variant, older versions in two.
QVariant unwrapped(QVariant value)
{
    // A loop, so that any depth of wrapping ends at the plain value.
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

bool toScheme(const QVariant &value, uint *scheme)
{
    const QVariant plain = unwrapped(value);
    bool ok = false;
    const uint number = plain.toUInt(&ok);
    // On failure the caller's scheme stays untouched.
    if (ok)
        *scheme = number;
    return ok;
}

} // namespace

PortalSystemTheme::PortalSystemTheme(QObject *parent)
    : SystemTheme(parent)
{
    if (!sessionBusAvailable())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;

    QDBusMessage call = QDBusMessage::createMethodCall(
            QLatin1String(portalService), QLatin1String(portalPath),
            QLatin1String(settingsInterface), QStringLiteral("Read"));
    call << QLatin1String(appearanceGroup) << QLatin1String(colorSchemeKey);
    // QDBus::Block handles no events while waiting, so construction can hold up its thread for as
    // long as ReadTimeout. An error or a timeout comes back as a message of another type.
    const QDBusMessage reply = bus.call(call, QDBus::Block, ReadTimeout);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return;
    uint scheme = NoPreference;
    if (!toScheme(reply.arguments().constFirst(), &scheme))
        return;

    m_scheme = scheme;
    m_supported = true;
    // An early return above leaves the theme without this connection, so an unsupported theme
    // stays so and never emits settingChanged().
    bus.connect(QLatin1String(portalService), QLatin1String(portalPath),
                QLatin1String(settingsInterface), QStringLiteral("SettingChanged"), this,
                SLOT(onSettingChanged(QString, QString, QDBusVariant)));
}

PortalSystemTheme::~PortalSystemTheme() = default;

void PortalSystemTheme::onSettingChanged(const QString &group, const QString &key,
                                         const QDBusVariant &value)
{
    if (group != QLatin1String(appearanceGroup) || key != QLatin1String(colorSchemeKey))
        return;
    uint scheme = NoPreference;
    if (!toScheme(value.variant(), &scheme))
        return;
    // Stored before the signal, so that receivers calling prefersDark() get the new answer.
    m_scheme = scheme;
    emit settingChanged();
}
