#pragma once

#include <QIODevice>

// Passes every read and write to an inner device and keeps the XOR of the
// bytes that went each way. Unbuffered: no byte beyond those asked for is
// taken from the inner device.
class ChecksumDevice : public QIODevice
{
    Q_OBJECT

public:
    explicit ChecksumDevice(QIODevice *inner, QObject *parent = nullptr);
    ~ChecksumDevice() override;

    bool isSequential() const override { return true; }
    // Opens the inner device with the same mode when it is closed; an open
    // inner device is left as it is.
    bool open(OpenMode mode) override;
    // Closes the wrapper only; the inner device stays open.
    void close() override;

    quint8 readSum() const { return m_readSum; }
    quint8 writeSum() const { return m_writeSum; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 len) override;

private:
    QIODevice *m_inner;
    quint8 m_readSum = 0;
    quint8 m_writeSum = 0;
};
