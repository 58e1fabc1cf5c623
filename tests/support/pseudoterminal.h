#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

#include <termios.h>

class QSocketNotifier;

// A pseudo-terminal pair standing in for a serial line: the program opens the
// slave side by its path as a serial port; the test is the device at the
// master side. With a responder set, whatever the program writes is answered
// as it arrives (on the thread that made this object, while it runs events).
class PseudoTerminal : public QObject
{
    Q_OBJECT

public:
    explicit PseudoTerminal(QObject *parent = nullptr);
    ~PseudoTerminal() override;

    bool isValid() const { return m_master >= 0 && m_observer >= 0; }
    // The slave side's device path ("/dev/pts/N").
    QString slavePath() const { return m_slavePath; }

    // Bytes from the device to the program.
    bool send(const QByteArray &bytes);
    // Bytes that reached the device so far.
    QByteArray received();
    void clearReceived() { m_received.clear(); }
    // Bytes sent to the program and not read by it yet.
    int waitingForProgram() const;
    // Whether the line is taken for exclusive use.
    bool isExclusive() const;
    // The line settings as the program set them.
    bool lineSettings(termios *settings) const;

    // Answers every piece the program writes with the bytes it returns.
    void setResponder(std::function<QByteArray(const QByteArray &written)> responder);
    // Ends the line as an unplugged adapter would: the program's side hangs up.
    void hangUp();

private:
    void readMaster();

    int m_master = -1;
    int m_observer = -1; // the slave side, opened before the program opens it
    QString m_slavePath;
    QSocketNotifier *m_notifier = nullptr;
    QByteArray m_received;
    std::function<QByteArray(const QByteArray &)> m_responder;
};
