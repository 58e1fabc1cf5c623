/*
 * Opens both ends of a pseudo-terminal and lets a test act as the device at the master end. What
 * the program writes wakes a socket notifier, which drains the master into one buffer and hands
 * the new piece to the responder, whose answer goes back through the same master. A second
 * descriptor, on the slave side, serves the queries about the line. If the master cannot be set
 * up, its descriptor stays at -1 and no notifier exists.
 */
#include "tests/support/pseudoterminal.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

PseudoTerminal::PseudoTerminal(QObject *parent)
    : QObject(parent)
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0)
        return;
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        ::close(m_master);
        m_master = -1;
        return;
    }
    char name[128] = {};
    if (::ptsname_r(m_master, name, sizeof name) != 0) {
        ::close(m_master);
        m_master = -1;
        return;
    }
    m_slavePath = QString::fromLocal8Bit(name);
    // Keeps the line up while the program opens and closes its side, and
    // shows how much the program has not read yet.
    m_observer = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { readMaster(); });
}

PseudoTerminal::~PseudoTerminal()
{
    // The notifier goes before the descriptor it watches is closed; after hangUp() it is null and
    // the delete does nothing.
    delete m_notifier;
    if (m_observer >= 0)
        ::close(m_observer);
    if (m_master >= 0)
        ::close(m_master);
}

bool PseudoTerminal::send(const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0) {
            // The master is non-blocking, so a full line gives EAGAIN and the write is repeated
            // until there is room again.
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return false;
        }
        done += n;
    }
    return true;
}

QByteArray PseudoTerminal::received()
{
    // Takes in what the event loop has not delivered yet, which can also run the responder.
    readMaster();
    return m_received;
}

int PseudoTerminal::waitingForProgram() const
{
    int count = 0;
    if (::ioctl(m_observer, FIONREAD, &count) != 0)
        return -1;
    return count;
}

bool PseudoTerminal::isExclusive() const
{
    int exclusive = 0;
    return ::ioctl(m_observer, TIOCGEXCL, &exclusive) == 0 && exclusive != 0;
}

bool PseudoTerminal::lineSettings(termios *settings) const
{
    return ::tcgetattr(m_observer, settings) == 0;
}

void PseudoTerminal::setResponder(std::function<QByteArray(const QByteArray &)> responder)
{
    m_responder = std::move(responder);
}

void PseudoTerminal::hangUp()
{
    delete m_notifier;
    m_notifier = nullptr;
    if (m_observer >= 0) {
        ::close(m_observer);
        m_observer = -1;
    }
    if (m_master >= 0) {
        ::close(m_master);
        m_master = -1;
    }
}

void PseudoTerminal::readMaster()
{
    if (m_master < 0)
        return;
    QByteArray piece;
    char buffer[4096];
    // Reads until nothing is left, so the responder gets one piece even when it is longer than the
    // buffer.
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            break;
        piece.append(buffer, int(n));
    }
    if (piece.isEmpty())
        return;
    m_received.append(piece);
    if (m_responder) {
        const QByteArray answer = m_responder(piece);
        if (!answer.isEmpty())
            send(answer);
    }
}
