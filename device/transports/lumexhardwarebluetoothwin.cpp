/*
 * Talks to the device through function pointers that are resolved once, at construction, from a
 * separately loaded library. Opening hands that library a static callback and this object as its
 * context. Incoming bytes go from the callback, as a queued call, to a slot that appends them to a
 * mutex-guarded buffer, and a read takes them out of it. The read has to run the event loop while
 * it waits, because the queued calls are delivered there. A write clears the buffer before it
 * sends.
 */
#include "device/transports/lumexhardwarebluetoothwin.h"

#include "app/filehelpers.h"
#include "app/logstream.h"
#include "app/texthelpers.h"
#include "device/transports/bluetoothledevicelist_bluez.h"

#include <QElapsedTimer>
#include <QLibrary>
#include <QMetaObject>
#include <QMutexLocker>

#include <climits>
#include <cstring>

LumexHardwareBluetoothWin::LumexHardwareBluetoothWin(QObject *parent)
    : LumexHardwareBluetoothWin(applicationDirPath() + QStringLiteral("Vorn"),
                                std::make_unique<BluezBluetoothLeDeviceList>(), parent)
{}

LumexHardwareBluetoothWin::LumexHardwareBluetoothWin(
        const QString &libraryFileName, std::unique_ptr<BluetoothLeDeviceList> deviceList,
        QObject *parent)
    : LumexHardwareBluetoothBase(parent)
    , m_deviceList(std::move(deviceList))
{
    // Binding happens once; if it fails, the function pointers stay null, and the methods that use
    // them test for that.
    bindLibrary(libraryFileName);
}

LumexHardwareBluetoothWin::~LumexHardwareBluetoothWin()
{
    // The virtual call has to happen here: once this destructor is done, close() would resolve to
    // the base class and the library's close function would not be called.
    if (isOpen())
        close();
}

void LumexHardwareBluetoothWin::bindLibrary(const QString &fileName)
{
    m_library = new QLibrary(this);
    m_library->setFileName(fileName);
    // Returning early leaves every function pointer null. The QLibrary object stays, so
    // isLibraryLoaded() can still ask it.
    if (!m_library->load()) {
        LogStream().noquote() << QStringLiteral("Error loading library: ") + m_library->fileName();
        return;
    }

    // A missing function is logged and yields null instead of stopping the binding, so one run
    // logs all the missing names.
    const auto resolve = [this](const char *function) {
        QFunctionPointer address = m_library->resolve(function);
        if (!address)
            LogStream().noquote() << QStringLiteral("Cant resolve function: ")
                                             + QLatin1String(function);
        return address;
    };
    // The casts check nothing. The exported functions must have exactly the parameters and calling
    // convention of the header's type aliases, or the calls corrupt the stack or the arguments.
    m_connect = reinterpret_cast<ConnectFunction>(resolve("connectVORN"));
    m_send = reinterpret_cast<SendFunction>(resolve("sendVORN"));
    m_close = reinterpret_cast<CloseFunction>(resolve("closeVORN"));
    m_lastError = reinterpret_cast<TextFunction>(resolve("getLastErrorVORN"));
    m_connectedAddress = reinterpret_cast<TextFunction>(resolve("getConnectedDeviceMAC"));
}

bool LumexHardwareBluetoothWin::isLibraryLoaded() const
{
    return m_library->isLoaded();
}

bool LumexHardwareBluetoothWin::autoDetect() const
{
    return true;
}

bool LumexHardwareBluetoothWin::isAlive()
{
    // A lost radio link is not noticed here: reads run into their time-out
    // and writes fail.
    return true;
}

void LumexHardwareBluetoothWin::onBridgeData(const void *data, int size, void *context)
{
    if (!context || !data || size <= 0)
        return;
    // This constructor makes a deep copy, so the bytes stay valid after the callback returns and
    // the caller reuses its memory.
    const QByteArray bytes(static_cast<const char *>(data), size);
    // The method is found by its name at run time, so renaming the slot or its parameter type
    // breaks this without a compile error. The queued connection makes the slot run in the thread
    // of the object, not in that of the callback.
    QMetaObject::invokeMethod(static_cast<QObject *>(context), "receiveData", Qt::QueuedConnection,
                              Q_ARG(QByteArray, bytes));
}

void LumexHardwareBluetoothWin::receiveData(const QByteArray &data)
{
    QMutexLocker locker(&m_bufferMutex);
    m_receiveBuffer.append(data);
}

bool LumexHardwareBluetoothWin::openDevice()
{
    // Checks the functions that opening calls, since calling an unresolved one would be a call
    // through null.
    if (!m_connect || !m_lastError || !m_connectedAddress)
        return false;

    // Named variables keep the texts alive for the whole call; constData() only points into them.
    // QUuid writes the text with its braces.
    const QByteArray service = m_serviceUuid.toByteArray();
    const QByteArray notify = m_notifyUuid.toByteArray();
    const QByteArray write = m_writeUuid.toByteArray();
    void *context = static_cast<QObject *>(this);

    // Without a chosen device the connection goes by name prefix and the address argument is null;
    // with one it is the reverse.
    if (deviceName().isEmpty()) {
        if (m_connect(m_namePrefix.constData(), nullptr, service.constData(), notify.constData(),
                      write.constData(), &LumexHardwareBluetoothWin::onBridgeData, context)) {
            // Connecting by prefix does not tell which device answered, so its address is asked
            // for afterwards and becomes the serial number.
            setSerialNumber(QString::fromLocal8Bit(m_connectedAddress()));
            return true;
        }
        setErrorText(QStringLiteral("Failed to open VORN device %1, error: %2")
                             .arg(QString::fromLatin1(m_namePrefix),
                                  QString::fromLocal8Bit(m_lastError())));
        return false;
    }

    const QByteArray address = deviceName().toLatin1();
    if (m_connect(nullptr, address.constData(), service.constData(), notify.constData(),
                  write.constData(), &LumexHardwareBluetoothWin::onBridgeData, context)) {
        setSerialNumber(deviceName());
        return true;
    }
    setErrorText(QStringLiteral("Failed to open VORN device %1, error: %2")
                         .arg(deviceName(), QString::fromLocal8Bit(m_lastError())));
    return false;
}

void LumexHardwareBluetoothWin::close()
{
    // The pointer is null when the library or this function is missing; the base class still has
    // to be closed then.
    if (m_close)
        m_close();
    LumexHardwareBluetoothBase::close();
}

qint64 LumexHardwareBluetoothWin::readData(char *data, qint64 maxSize)
{
    if (!isLibraryLoaded())
        return 0;

    // One time-out for the whole read: arriving bytes do not restart it.
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        // Running out of time is no error: the loop ends and whatever has arrived so far is
        // returned, possibly nothing. A stop request returns 0 instead and leaves the buffer as it
        // is.
        if (timer.elapsed() > timeout())
            break;
        if (stopRequested())
            return 0;
        {
            // The lock must be released before events are pumped. receiveData runs in this same
            // thread and takes the same mutex, which is not recursive, so holding it there would
            // deadlock.
            QMutexLocker locker(&m_bufferMutex);
            if (m_receiveBuffer.size() >= maxSize)
                break;
        }
        // Delivers the queued receiveData calls of the bridge's callback.
        pumpEventsBriefly();
    }

    QMutexLocker locker(&m_bufferMutex);
    // Bytes beyond the request stay for the next read: with 10 buffered and 4 wanted, 4 are copied
    // out and 6 remain.
    const qint64 count = qMin<qint64>(maxSize, m_receiveBuffer.size());
    std::memcpy(data, m_receiveBuffer.constData(), size_t(count));
    m_receiveBuffer.remove(0, int(count));
    return count;
}

qint64 LumexHardwareBluetoothWin::writeData(const char *data, qint64 len)
{
    LumexHardwareBluetoothBase::writeData(data, len);
    if (!m_send || !m_lastError)
        return 0;

    {
        // Every request starts with an empty receive side.
        QMutexLocker locker(&m_bufferMutex);
        // Buffered bytes of an earlier answer would otherwise be handed out first by the next
        // read.
        m_receiveBuffer.clear();
    }
    // The library takes the length as an int, so a larger one would be cut by the conversion
    // below.
    if (len > INT_MAX) {
        setErrorText(QStringLiteral("Failed to send to VORN device: %2")
                             .arg(QStringLiteral("%1 bytes are too many for one value").arg(len)));
        return 0;
    }
    // Sending is all or nothing here: the result is either the full length or 0, never a part.
    if (m_send(data, int(len)))
        return len;
    // arg() fills the lowest-numbered marker present, so a text with only %2 works with a single
    // argument.
    setErrorText(QStringLiteral("Failed to send to VORN device: %2")
                         .arg(QString::fromLocal8Bit(m_lastError())));
    return 0;
}

bool LumexHardwareBluetoothWin::listDevices()
{
    LumexHardwareBluetoothBase::listDevices();
    // A missing library counts as a successful search that adds no entry, not as a failure.
    if (!isLibraryLoaded())
        return true;

    QVector<BluetoothLeDeviceList::Device> devices;
    quint32 error = 0;
    if (!m_deviceList || !m_deviceList->presentDevices(&devices, &error)) {
        LogStream().noquote() << QStringLiteral("SetupDiGetClassDevs error: ")
                                         + QString::number(error);
        return false;
    }

    for (const BluetoothLeDeviceList::Device &device : qAsConst(devices)) {
        // The address is the 12 characters after the 5-character marker, whatever the marker's
        // case: "#dev_A1B2C3D4E5F6" gives "a1b2c3d4e5f6". A path without the marker is used whole.
        const int marker
                = device.interfacePath.indexOf(QLatin1String("#dev_"), 0, Qt::CaseInsensitive);
        const QString address = marker >= 0 ? device.interfacePath.mid(marker + 5, 12).toLower()
                                            : device.interfacePath;
        DeviceListEntry entry;
        entry.title = device.friendlyName;
        // This name is what openDevice passes on as the address when the entry is chosen, so the
        // two must keep the same form.
        entry.name = address;
        entry.id = device.classGuid;
        entry.description = QStringLiteral("Bluetooth device: %1\n").arg(device.friendlyName)
                            + QStringLiteral(" MAC Address: %1\n").arg(address)
                            + QStringLiteral(" Manufacturer: %1\n").arg(device.manufacturer)
                            + QStringLiteral(" Description: %1\n").arg(device.description);
        appendItem(entry);
    }
    return true;
}
