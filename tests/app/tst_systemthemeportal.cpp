/*
 * Tests how PortalSystemTheme and ThemeChangeDetector learn the desktop's colour scheme over
 * D-Bus, using a private dbus-daemon and a fake settings portal. The test starts the daemon and
 * points the session bus address at it before the first connection. FakePortal then answers calls
 * on its own thread and connection, while the objects under test use the main thread's session
 * bus. Test functions change the portal through setPortal() and announce(), which block until the
 * portal's thread has done the work. The tests depend on their order: the first one needs a bus
 * without a portal and then registers the portal for the rest.
 */
#include "app/systemtheme.h"
#include "app/systemtheme_portal.h"
#include "app/themechangedetector.h"

#include "tests/support/testmain.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");

} // namespace

// The desktop's settings portal as far as the colour scheme goes, served on
// a private session bus from a thread of its own.
class FakePortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // By the expected results, 1 means dark, while 2 (light) and 0 (no preference) both count as
    // not dark. Once the portal's thread runs, this field and the next are changed on that thread,
    // where Read() also uses them, so they need no lock.
    uint scheme = 1;
    bool knowsColorScheme = true;

public slots:
    QDBusVariant Read(const QString &group, const QString &key)
    {
        if (!knowsColorScheme || group != QLatin1String("org.freedesktop.appearance")
            || key != QLatin1String("color-scheme")) {
            // The error is the reply the caller gets. QtDBus ignores the return value after
            // sendErrorReply(), so the empty variant below just satisfies the signature.
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                           QStringLiteral("Requested setting not found"));
            return QDBusVariant();
        }
        // The portal's Read wraps the value in a second variant.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme)));
    }

    // Stores the value before emitting, so a client that calls Read() in response to the signal
    // gets the new scheme. Another group or key is still emitted but leaves the stored scheme
    // alone. The signal wraps the value once, whereas Read() wraps it twice.
    void announce(const QString &group, const QString &key, uint value)
    {
        if (group == QLatin1String("org.freedesktop.appearance")
            && key == QLatin1String("color-scheme"))
            scheme = value;
        emit SettingChanged(group, key, QDBusVariant(value));
    }

signals:
    void SettingChanged(const QString &group, const QString &key, const QDBusVariant &value);
};

class TestSystemThemePortal : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QProcess> m_bus;
    QTemporaryDir m_dir;
    QThread m_portalThread;
    // Stays null until the first test function creates the portal, and cleanupTestCase() relies on
    // that when the run ends early. It has no parent, since an object with a parent cannot be
    // moved to another thread.
    FakePortal *m_portal = nullptr;
    QString m_address;

    // When this returns, the portal has emitted its signal, but the bus message may still be on
    // its way to the main thread. Callers therefore wait on a signal spy. It must not be called
    // from the portal's own thread, where a blocking queued call would deadlock.
    void announce(const QString &group, const QString &key, uint value)
    {
        QMetaObject::invokeMethod(
                m_portal, [=] { m_portal->announce(group, key, value); },
                Qt::BlockingQueuedConnection);
    }
    // Changes the answers of Read() without emitting SettingChanged, so it sets the starting state
    // for objects constructed afterwards.
    void setPortal(uint scheme, bool knows)
    {
        QMetaObject::invokeMethod(
                m_portal,
                [=] {
                    m_portal->scheme = scheme;
                    m_portal->knowsColorScheme = knows;
                },
                Qt::BlockingQueuedConnection);
    }

private slots:
    void initTestCase();
    void cleanupTestCase();

    // Must stay the first test function: Qt Test runs the slots in the order they are declared,
    // and the later ones need the portal set up at its end.
    void noPortalMeansLightAndUnsupported();
    void readsColorScheme_data();
    void readsColorScheme();
    void portalWithoutTheSetting();
    void followsChanges();
    void detectorOverPortal();
};

void TestSystemThemePortal::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The daemon creates its socket in the temporary directory, so it stays apart from the
    // desktop's real session bus. The policy lets any client own a name, which the fake needs to
    // take the portal's service name.
    file.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus "
                              "Configuration 1.0//EN\" "
                              "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                              "<busconfig><type>session</type>"
                              "<listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
                              "<policy context=\"default\"><allow send_destination=\"*\"/>"
                              "<allow receive_sender=\"*\"/><allow own=\"*\"/></policy>"
                              "</busconfig>\n")
                       .arg(m_dir.path())
                       .toUtf8());
    file.close();

    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        QSKIP("dbus-daemon is not installed");
    m_bus = std::make_unique<QProcess>();
    // Without forking, the daemon stays the direct child that cleanupTestCase() terminates. The
    // address goes to descriptor 1, its standard output, and is read from there below.
    m_bus->start(daemon, {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                          QStringLiteral("--print-address=1")});
    QVERIFY(m_bus->waitForStarted(10000));
    // Output may arrive in pieces, so this waits for a whole line; a partial read would give a
    // cut-off address.
    while (!m_bus->canReadLine())
        QVERIFY(m_bus->waitForReadyRead(10000));
    m_address = QString::fromUtf8(m_bus->readLine()).trimmed();
    QVERIFY(!m_address.isEmpty());

    // The program's session bus is this private one.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    // The first call to sessionBus() makes the connection and Qt keeps it for later calls, so the
    // variable has to be set before this.
    QVERIFY(QDBusConnection::sessionBus().isConnected());
}

void TestSystemThemePortal::cleanupTestCase()
{
    if (m_portal) {
        // The registrations are withdrawn on the portal's thread while its event loop still runs.
        // The thread is then stopped and waited for, because destroying a QThread that is still
        // running aborts the program. The named connection is dropped last.
        QMetaObject::invokeMethod(
                m_portal,
                [] {
                    QDBusConnection portalBus(QStringLiteral("portal"));
                    portalBus.unregisterObject(portalPath);
                    portalBus.unregisterService(portalService);
                },
                Qt::BlockingQueuedConnection);
        QMetaObject::invokeMethod(m_portal, &QObject::deleteLater);
        m_portalThread.quit();
        m_portalThread.wait();
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    }
    if (m_bus) {
        m_bus->terminate();
        m_bus->waitForFinished(10000);
    }
}

void TestSystemThemePortal::noPortalMeansLightAndUnsupported()
{
    PortalSystemTheme theme;
    QVERIFY(!theme.isSupported());
    QVERIFY(!theme.prefersDark());

    // From here on the bus has the portal.
    m_portal = new FakePortal;
    m_portal->moveToThread(&m_portalThread);
    m_portalThread.start();
    // The object is registered from its own thread, which serves its calls.
    bool registered = false;
    // Capturing the local flag by reference works because the call blocks until the lambda has
    // finished. The object is registered before the service name, so a client that can see the
    // name also finds the object. The first step that fails ends the chain and leaves the flag
    // false.
    QMetaObject::invokeMethod(
            m_portal,
            [this, &registered] {
                QDBusConnection portalBus
                        = QDBusConnection::connectToBus(m_address, QStringLiteral("portal"));
                registered
                        = portalBus.isConnected()
                          && portalBus.registerObject(portalPath, m_portal,
                                                      QDBusConnection::ExportAllSlots
                                                              | QDBusConnection::ExportAllSignals)
                          && portalBus.registerService(portalService);
            },
            Qt::BlockingQueuedConnection);
    QVERIFY(registered);
}

void TestSystemThemePortal::readsColorScheme_data()
{
    QTest::addColumn<uint>("scheme");
    QTest::addColumn<bool>("dark");
    QTest::newRow("prefer dark") << 1u << true;
    QTest::newRow("prefer light") << 2u << false;
    QTest::newRow("no preference") << 0u << false;
}

void TestSystemThemePortal::readsColorScheme()
{
    QFETCH(uint, scheme);
    QFETCH(bool, dark);
    setPortal(scheme, true);
    PortalSystemTheme theme;
    QVERIFY(theme.isSupported());
    QCOMPARE(theme.prefersDark(), dark);
}

void TestSystemThemePortal::portalWithoutTheSetting()
{
    // Scheme 1 would mean dark if it were read, so the light result below shows that a failed
    // Read() falls back to light.
    setPortal(1, false);
    PortalSystemTheme theme;
    QVERIFY(!theme.isSupported());
    QVERIFY(!theme.prefersDark());
    setPortal(2, true);
}

void TestSystemThemePortal::followsChanges()
{
    setPortal(2, true);
    PortalSystemTheme theme;
    QVERIFY(theme.isSupported());
    QVERIFY(!theme.prefersDark());
    QSignalSpy changed(&theme, &SystemTheme::settingChanged);

    announce(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 1);
    QVERIFY(changed.wait(10000));
    QVERIFY(theme.prefersDark());

    // Other settings of the desktop are not ours; the next colour change is.
    announce(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("accent-color"), 2);
    announce(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme"), 2);
    announce(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 2);
    // The two foreign settings were announced first and a sender's messages keep their order, so
    // they have been delivered by the time this change arrives. A total of 2 therefore shows that
    // neither was reported.
    QVERIFY(changed.wait(10000));
    QCOMPARE(changed.count(), 2);
    QVERIFY(!theme.prefersDark());
}

void TestSystemThemePortal::detectorOverPortal()
{
    // The factory is cleared before the detector is constructed, so no factory set elsewhere takes
    // part; the changes announced below reach the detector through the portal.
    SystemTheme::setFactory(SystemTheme::Factory());
    setPortal(2, true);
    ThemeChangeDetector detector;
    QVERIFY(detector.isSupported());
    QVERIFY(!detector.isSystemDark());
    QSignalSpy changed(&detector, &ThemeChangeDetector::changed);

    announce(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 1);
    QVERIFY(changed.wait(10000));
    QCOMPARE(changed.at(0).at(0).toBool(), true);

    // A repeated value changes nothing; the way back is reported.
    announce(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 1);
    announce(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 0);
    QVERIFY(changed.wait(10000));
    // Three announcements give two signals: 1 turns dark on, the second 1 is dropped, and 0 turns
    // dark off. The signal's argument carries the new state.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toBool(), false);
}

VELMORA_TEST_MAIN(TestSystemThemePortal)
#include "tst_systemthemeportal.moc"
