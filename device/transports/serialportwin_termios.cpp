// The serial port over a terminal device and termios.

#include "device/transports/serialportwin.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

bool speedOf(int baudRate, speed_t *speed)
{
    static const struct
    {
        int rate;
        speed_t speed;
    } speeds[]
            = {{50, B50},           {75, B75},           {110, B110},         {134, B134},
               {150, B150},         {200, B200},         {300, B300},         {600, B600},
               {1200, B1200},       {1800, B1800},       {2400, B2400},       {4800, B4800},
               {9600, B9600},       {19200, B19200},     {38400, B38400},     {57600, B57600},
               {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
               {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000},
               {1500000, B1500000}, {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000},
               {3500000, B3500000}, {4000000, B4000000}};
    for (const auto &entry : speeds) {
        if (entry.rate == baudRate) {
            *speed = entry.speed;
            return true;
        }
    }
    return false;
}

bool characterSize(int dataBits, tcflag_t *size)
{
    switch (dataBits) {
    case 5:
        *size = CS5;
        return true;
    case 6:
        *size = CS6;
        return true;
    case 7:
        *size = CS7;
        return true;
    case 8:
        *size = CS8;
        return true;
    default:
        return false;
    }
}

// Gives the port back: the exclusive use ends with it, also for a line that
// stays open elsewhere.
void releasePort(int fd)
{
    ::ioctl(fd, TIOCNXCL);
    ::close(fd);
}

} // namespace

SerialPortWin::SerialPortWin(QObject *parent)
    : QObject(parent)
{}

SerialPortWin::~SerialPortWin()
{
    close();
}

QString SerialPortWin::devicePath(const QString &name)
{
    if (name.startsWith(QLatin1Char('/')))
        return name;
    return QStringLiteral("/dev/") + name;
}

bool SerialPortWin::open(int mode)
{
    clearError();
    close();

    int access = O_RDONLY;
    if ((mode & ReadWrite) == ReadWrite)
        access = O_RDWR;
    else if (mode & Write)
        access = O_WRONLY;
    const QByteArray path = QFile::encodeName(devicePath(m_portName));
    // Non-blocking only for the open itself, which would otherwise wait for
    // the carrier of a line that is not set to ignore it yet.
    const int fd = ::open(path.constData(), access | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        setSystemError();
        m_handle = -1;
        return false;
    }
    // Nobody else may open the port while it is ours.
    ::ioctl(fd, TIOCEXCL);

    // The system keeps its own queue sizes: there is nothing to size here.
    termios settings;
    std::memset(&settings, 0, sizeof settings);
    ::tcgetattr(fd, &settings);
    if (!applySettings(&settings)) {
        setSystemError(EINVAL);
        releasePort(fd);
        return false;
    }
    if (::tcsetattr(fd, TCSANOW, &settings) != 0) {
        setSystemError();
        releasePort(fd);
        return false;
    }
    // From here on reads and writes are synchronous calls.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);

    m_handle = fd;
    ::tcflush(fd, TCIOFLUSH);
    ::ioctl(fd, TIOCCBRK);
    return true;
}

bool SerialPortWin::applySettings(termios *settings) const
{
    // Bytes pass unchanged: no line editing, echo or character translation.
    ::cfmakeraw(settings);
    settings->c_cflag |= CLOCAL | CREAD;
    settings->c_cc[VMIN] = 0;
    settings->c_cc[VTIME] = 0;

    speed_t speed;
    tcflag_t size;
    if (!speedOf(m_baudRate, &speed) || !characterSize(m_dataBits, &size))
        return false;
    ::cfsetispeed(settings, speed);
    ::cfsetospeed(settings, speed);
    settings->c_cflag = (settings->c_cflag & ~CSIZE) | size;

    settings->c_cflag &= ~(PARENB | PARODD | CMSPAR);
    switch (m_parity) {
    case EvenParity:
        settings->c_cflag |= PARENB;
        break;
    case OddParity:
        settings->c_cflag |= PARENB | PARODD;
        break;
    case SpaceParity:
        settings->c_cflag |= PARENB | CMSPAR;
        break;
    case MarkParity:
        settings->c_cflag |= PARENB | CMSPAR | PARODD;
        break;
    default:
        break;
    }

    // One and a half stop bits exist only as the two-stop-bit setting here.
    if (m_stopBits == TwoStop || m_stopBits == OneAndHalfStop)
        settings->c_cflag |= CSTOPB;
    else
        settings->c_cflag &= ~CSTOPB;

    settings->c_cflag &= ~CRTSCTS;
    settings->c_iflag &= ~(IXON | IXOFF | IXANY);
    if (m_flowControl == HardwareControl)
        settings->c_cflag |= CRTSCTS;
    else if (m_flowControl == SoftwareControl)
        settings->c_iflag |= IXON | IXOFF;

    return true;
}

void SerialPortWin::close()
{
    if (m_handle >= 0) {
        releasePort(m_handle);
        m_handle = -1;
    }
}

qint64 SerialPortWin::bytesAvailable()
{
    int count = 0;
    if (::ioctl(m_handle, FIONREAD, &count) != 0) {
        setSystemError();
        return 0;
    }
    return count;
}

qint64 SerialPortWin::read(char *data, qint64 maxSize)
{
    ssize_t n;
    do {
        n = ::read(m_handle, data, size_t(maxSize));
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        setSystemError();
        return 0;
    }
    return n;
}

qint64 SerialPortWin::write(const char *data, qint64 size)
{
    qint64 written = 0;
    while (written < size) {
        const ssize_t n = ::write(m_handle, data + written, size_t(size - written));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            setSystemError();
            return written;
        }
        written += n;
    }
    return written;
}

int SerialPortWin::pinoutSignals()
{
    int lines = 0;
    if (::ioctl(m_handle, TIOCMGET, &lines) != 0) {
        // A line without modem signals (a pseudo-terminal) has none to show;
        // every other failure is one.
        if (errno != ENOTTY && errno != EINVAL)
            setSystemError();
        return 0;
    }
    int result = 0;
    if (lines & TIOCM_CTS)
        result |= ClearToSendSignal;
    if (lines & TIOCM_DSR)
        result |= DataSetReadySignal;
    if (lines & TIOCM_RNG)
        result |= RingIndicatorSignal;
    if (lines & TIOCM_CAR)
        result |= DataCarrierDetectSignal;
    if (lines & TIOCM_DTR)
        result |= DataTerminalReadySignal;
    if (lines & TIOCM_RTS)
        result |= RequestToSendSignal;
    return result;
}

bool SerialPortWin::isDataTerminalReady()
{
    return pinoutSignals() & DataTerminalReadySignal;
}

void SerialPortWin::clearError()
{
    m_error = NoError;
    m_errorString.clear();
}

void SerialPortWin::setSystemError(int number)
{
    if (number == -1)
        number = errno;
    m_errorString = systemErrorText(number);
    m_error = errorCode(number);
}

int SerialPortWin::errorCode(int number)
{
    switch (number) {
    case 0:
    case EAGAIN:
    case EINTR:
    case EINPROGRESS:
        return NoError;
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ENODEV:
    case ENXIO:
        return DeviceNotFoundError;
    case EACCES:
    case EPERM:
    case EBUSY:
        return PermissionError;
    case EIO:
    case EBADF:
    case EPIPE:
    case ECANCELED:
    case ESHUTDOWN:
        return ResourceError;
    case EINVAL:
    case ENOTTY:
    case EOPNOTSUPP:
    case ENOSYS:
        return UnsupportedOperationError;
    case ETIMEDOUT:
        return TimeoutError;
    default:
        return UnknownError;
    }
}

QString SerialPortWin::systemErrorText(int number)
{
    QString text;
    // Numbers the system has no name for have no message either.
    if (::strerrorname_np(number)) {
        char buffer[256] = {};
        text = QString::fromLocal8Bit(::strerror_r(number, buffer, sizeof buffer));
    }
    if (text.isEmpty())
        text = QStringLiteral("Unknown error 0x%1.").arg(quint32(number), 8, 16, QLatin1Char('0'));
    return text;
}
