#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// The channel between the running instance of the program and later starts
// of it, over a local socket of the user's own.
//
// The first process that calls listen() for an id serves that id; every later
// process finds it there and hands it a text with sendMessage(). The socket
// lies in the user's runtime folder (only its owner can enter it) and the
// server accepts connections of the same user only. Without a runtime folder
// a private folder (mode 0700) in the user's cache folder takes its place, and
// a text goes only to a socket that this user owns. Setting the environment
// variable VELMORA_INSTANCE_KEY gives a separate channel (tests use that so
// that a program the developer has open is left alone).
//
// Wire format: the sender writes the text's length (4 bytes, big-endian)
// followed by the text as UTF-8; the server answers with one acknowledgement
// byte once it has the whole text, then hands the text on.
class InstanceMessenger : public QObject
{
    Q_OBJECT

public:
    explicit InstanceMessenger(const QString &id, QObject *parent = nullptr);
    ~InstanceMessenger() override;

    // The socket path for an id (with the environment's key, in the user's
    // runtime folder).
    static QString socketPath(const QString &id);

    // Serves the id when no other process does: true when this process is
    // now the running instance, false when another one answers. A socket left
    // behind by a process that ended without cleaning up is replaced.
    bool listen();

    // Whether this process serves the id.
    bool isListening() const;

    // Whether a process serving the id accepts a connection within timeout ms.
    bool isAnotherRunning(int timeout) const;

    // Hands the text to the process serving the id; true only when that
    // process acknowledged it within timeout ms. Always false while this
    // process serves the id itself.
    bool sendMessage(const QString &message, int timeout) const;

    QString serverPath() const { return m_path; }

    // The largest text a sender may hand over (bytes of UTF-8).
    static constexpr quint32 MaxMessageSize = 8 * 1024 * 1024;

signals:
    // A text from a later start; delivered on the thread of this object.
    void messageReceived(const QString &message);

private:
    void acceptConnections();
    void readFrom(QLocalSocket *socket);

    QString m_path;
    QLocalServer *m_server = nullptr;
};
