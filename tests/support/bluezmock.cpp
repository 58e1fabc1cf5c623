/*
 * Runs a private D-Bus daemon and a python-dbusmock process that plays BlueZ on it, and lets tests
 * add devices, send notifications and read back what was written. start() must succeed first: it
 * brings up the daemon, reads its address, connects to it, starts the mock on that address and
 * adds an adapter. Later calls are blocking D-Bus calls over the connection registered under
 * m_connectionName, most of them through callMock(). The destructor ends the connection and both
 * processes.
 */
#include "tests/support/bluezmock.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QtTest/QtTest>

namespace {

// Interface of the calls that callMock() sends, such as AddGattDevice and WrittenValues; the
// generic one below serves only to change properties.
const QString MockInterface = QStringLiteral("org.bluez.Mock");
const QString GenericMockInterface = QStringLiteral("org.freedesktop.DBus.Mock");
// Limit for a single wait, not for the whole of start(), which waits for the daemon and then for
// the mock.
constexpr int StartTimeoutMs = 20000;

QString templatePath()
{
    // The macro has to expand to a string literal, as QStringLiteral works on literals only.
    return QStringLiteral(VELMORA_BLUEZMOCK_TEMPLATE);
}

} // namespace

// Qt keeps connections in a table by name for the whole process. The object's address in the name
// keeps two mocks that live at the same time apart.
BluezMock::BluezMock()
    : m_connectionName(QStringLiteral("bluezmock-%1").arg(quintptr(this), 0, 16))
{}

// Also right after a start() that failed halfway: processes that never ran are skipped. The mock
// goes before the daemon it is connected to, and waiting after kill() makes sure neither QProcess
// is destroyed while its child still runs.
BluezMock::~BluezMock()
{
    QDBusConnection::disconnectFromBus(m_connectionName);
    for (QProcess *process : {&m_mock, &m_daemon}) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
        }
    }
}

// Blocks until the mock is ready or a step fails. A failure leaves its text in m_reason, and
// processes already started run on until the destructor.
bool BluezMock::start()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) {
        m_reason = QStringLiteral("dbus-daemon is not installed");
        return false;
    }
    // The system's Python carries the Debian package; a Python earlier in
    // PATH may not.
    QString python;
    const QStringList pythons = {
            QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")}),
            QStandardPaths::findExecutable(QStringLiteral("python3"))};
    for (const QString &candidate : pythons) {
        // Importing the module is the test itself: only exit code 0 counts, so an interpreter that
        // can't be started or lacks the module is passed over.
        if (!candidate.isEmpty()
            && QProcess::execute(candidate,
                                 {QStringLiteral("-c"), QStringLiteral("import dbusmock")})
                       == 0) {
            python = candidate;
            break;
        }
    }
    if (python.isEmpty()) {
        m_reason = QStringLiteral("python3-dbusmock is not installed");
        return false;
    }

    // --nofork keeps the daemon as the direct child, so that killing m_daemon really ends it.
    // --print-address=1 writes the bus address to standard output, where it is read below.
    m_daemon.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                            QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    // Waits for a whole line, as output may arrive in pieces. The wait returns false on a timeout
    // or when the daemon exits; the line is then empty and the check below reports it.
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(StartTimeoutMs)) {
    }
    m_address = QString::fromLocal8Bit(m_daemon.readLine()).trimmed();
    if (m_address.isEmpty()) {
        m_reason = QStringLiteral("the private bus did not start");
        return false;
    }
    // The returned object may go at once: the connection stays registered under its name until the
    // destructor disconnects it, and bus() finds it there.
    if (!QDBusConnection::connectToBus(m_address, m_connectionName).isConnected()) {
        m_reason = QStringLiteral("cannot connect to the private bus");
        return false;
    }

    // Only the child gets this variable. With it, the mock's --system option leads to the private
    // bus and not to the machine's real system bus, where a real BlueZ may run.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_address);
    m_mock.setProcessEnvironment(environment);
    // Passes the mock's error output on to the test's own, so Python errors can be seen when it
    // fails to start.
    m_mock.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_mock.start(python,
                 {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--system"),
                  QStringLiteral("--template"), templatePath()});
    QDBusConnectionInterface *names = bus().interface();
    // A running process isn't enough: calls work only once the name org.bluez is on the bus. The
    // condition also ends the wait when the process exits, so the state is checked again
    // afterwards to tell that case from success.
    if (!QTest::qWaitFor(
                [&] {
                    return m_mock.state() == QProcess::NotRunning
                           || names->isServiceRegistered(QStringLiteral("org.bluez")).value();
                },
                StartTimeoutMs)
        || m_mock.state() == QProcess::NotRunning) {
        m_reason = QStringLiteral("the BlueZ mock did not start");
        return false;
    }

    const QDBusMessage reply = callMock(QStringLiteral("/"), QStringLiteral("AddAdapter"),
                                        {QStringLiteral("hci0"), QStringLiteral("velmora-test")});
    if (reply.type() != QDBusMessage::ReplyMessage) {
        m_reason = reply.errorMessage();
        return false;
    }
    return true;
}

// Returns a handle to the registered connection; before start() has connected, it is a
// disconnected one.
QDBusConnection BluezMock::bus() const
{
    return QDBusConnection(m_connectionName);
}

// Blocks until the reply comes or the call times out. A failure comes back as a message of error
// type and not as an exception, so callers that care must look at type().
QDBusMessage BluezMock::callMock(const QString &path, const QString &method,
                                 const QVariantList &arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("org.bluez"), path,
                                                          MockInterface, method);
    message.setArguments(arguments);
    return bus().call(message);
}

QString BluezMock::addDevice(const QString &address, const QString &alias)
{
    const QDBusMessage reply = callMock(QStringLiteral("/"), QStringLiteral("AddDevice"),
                                        {QStringLiteral("hci0"), address, alias});
    // value(0) on a reply without arguments gives an invalid variant, which turns into an empty
    // path.
    return reply.arguments().value(0).toString();
}

QString BluezMock::addGattDevice(const QString &address, const QString &alias,
                                 const QString &service, const QString &notify,
                                 const QString &write)
{
    const QDBusMessage reply
            = callMock(QStringLiteral("/"), QStringLiteral("AddGattDevice"),
                       {QStringLiteral("hci0"), address, alias, service, notify, write});
    return reply.arguments().value(0).toString();
}

// Goes to the characteristic's own object, not to "/", and through the generic interface. True
// means that the mock accepted the new value, not that a client has already received the change.
bool BluezMock::notify(const QString &characteristicPath, const QByteArray &value)
{
    QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("org.bluez"),
                                                          characteristicPath, GenericMockInterface,
                                                          QStringLiteral("UpdateProperties"));
    QVariantMap properties;
    // A QByteArray travels as a D-Bus byte array, the type BlueZ uses for Value.
    properties.insert(QStringLiteral("Value"), QVariant::fromValue(value));
    message.setArguments({QStringLiteral("org.bluez.GattCharacteristic1"), properties});
    return bus().call(message).type() == QDBusMessage::ReplyMessage;
}

// The list is empty both when nothing was written and when the call failed.
QList<QPair<QByteArray, QString>> BluezMock::writtenValues(const QString &characteristicPath)
{
    QList<QPair<QByteArray, QString>> values;
    const QDBusMessage reply
            = callMock(QStringLiteral("/"), QStringLiteral("WrittenValues"), {characteristicPath});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return values;
    // Qt leaves an array of structures undecoded as a QDBusArgument. It has to be read in wire
    // order, bytes before write type, with each begin matched by its end.
    const QDBusArgument argument = reply.arguments().at(0).value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        QByteArray value;
        QString type;
        argument.beginStructure();
        argument >> value >> type;
        argument.endStructure();
        values.append({value, type});
    }
    argument.endArray();
    return values;
}

int BluezMock::callCount(const QString &path, const QString &method)
{
    const QDBusMessage reply
            = callMock(QStringLiteral("/"), QStringLiteral("CallCount"), {path, method});
    // -1 marks a reply without a count, which keeps it apart from a method called 0 times.
    return reply.arguments().value(0, -1).toInt();
}
