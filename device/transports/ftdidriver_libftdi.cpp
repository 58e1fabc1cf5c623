// The FTDI chip driver over libftdi1 (and libusb beneath it).

#include "device/transports/ftdidriver.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QThread>
#include <QVector>

#include <ftdi.h>
#include <libusb.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// The chip generation, from the device release number of the USB descriptor.
quint32 chipType(quint16 bcdDevice)
{
    // The release number is compared as a whole, so a value that is not listed is treated as a BM
    // chip.
    switch (bcdDevice) {
    case 0x0200:
        return TYPE_AM;
    case 0x0400:
        return TYPE_BM;
    case 0x0500:
        return TYPE_2232C;
    case 0x0600:
        return TYPE_R;
    case 0x0700:
        return TYPE_2232H;
    case 0x0800:
        return TYPE_4232H;
    case 0x0900:
        return TYPE_232H;
    case 0x1000:
        return TYPE_230X;
    default:
        return TYPE_BM;
    }
}

// True for the same three releases that chipType() maps to the 2232H, 4232H and 232H.
bool isHighSpeed(quint16 bcdDevice)
{
    return bcdDevice == 0x0700 || bcdDevice == 0x0800 || bcdDevice == 0x0900;
}

// Bits combined in DeviceInfo::flags: a high-speed device that is open through this driver has
// both set, giving 3.
constexpr quint32 flagOpened = 0x1;
constexpr quint32 flagHighSpeed = 0x2;

// Largest piece taken from the chip when the receive queue is polled.
constexpr int pollChunk = 4096;

// Maps the numeric handles of the interface to libftdi contexts. createDeviceInfoList() takes a
// snapshot that deviceInfo() reads by index, while openEx() searches the bus afresh and adds an
// entry to m_open. Each open device owns its context until close() or the destructor frees it.
// Received bytes can wait in two places, the chip and the entry's pending queue, and the queue
// holds the older ones.
class LibftdiDriver : public FtdiDriver
{
public:
    ~LibftdiDriver() override
    {
        // The keys are copied first because close() erases from m_open, which must not happen
        // while that hash is being iterated.
        const QList<Handle> handles = m_open.keys();
        for (Handle handle : handles)
            close(handle);
    }

    Status createDeviceInfoList(quint32 *count) override
    {
        *count = 0;
        // This context serves only the listing and is freed on every way out; open devices have
        // contexts of their own.
        ftdi_context *ctx = ftdi_new();
        if (!ctx)
            return ListFailed;
        ftdi_device_list *devices = nullptr;
        // Vendor and product 0: every device with the chip maker's ids.
        if (ftdi_usb_find_all(ctx, &devices, 0, 0) < 0) {
            ftdi_free(ctx);
            return ListFailed;
        }
        // The old snapshot is dropped only once the search has succeeded, so a failed search
        // leaves the earlier entries readable by deviceInfo().
        m_list.clear();
        for (ftdi_device_list *d = devices; d; d = d->next) {
            ListedDevice entry;
            entry.bus = libusb_get_bus_number(d->dev);
            entry.address = libusb_get_device_address(d->dev);
            libusb_device_descriptor descriptor;
            // Zeroed beforehand so that the fields hold defined values whatever the descriptor
            // call returns.
            std::memset(&descriptor, 0, sizeof descriptor);
            libusb_get_device_descriptor(d->dev, &descriptor);
            // Vendor 0x0403 with product 0x6001 gives 0x04036001.
            entry.info.id = (quint32(descriptor.idVendor) << 16) | descriptor.idProduct;
            entry.info.type = chipType(descriptor.bcdDevice);
            // The bus number sits above the low 8 bits, the port number within them: bus 3, port 2
            // gives 0x0302.
            entry.info.locId = (quint32(entry.bus) << 8) | libusb_get_port_number(d->dev);
            if (isHighSpeed(descriptor.bcdDevice))
                entry.info.flags |= flagHighSpeed;

            // Bus number and device address together tell whether this device is already open
            // here.
            const Handle openHandle = handleOf(entry.bus, entry.address);
            if (openHandle) {
                // An open device is not asked again; its texts are known.
                const OpenDevice &open = m_open[openHandle];
                entry.info.flags |= flagOpened;
                entry.info.handle = openHandle;
                entry.serialNumber = open.serialNumber;
                entry.description = open.description;
            } else {
                char description[DescriptionSize] = {};
                char serial[SerialNumberSize] = {};
                // A device that cannot be asked (in use elsewhere, no
                // access) keeps empty texts.
                if (ftdi_usb_get_strings(ctx, d->dev, nullptr, 0, description, sizeof description,
                                         serial, sizeof serial)
                    >= 0) {
                    entry.description = QByteArray(description,
                                                   int(qstrnlen(description, sizeof description)));
                    entry.serialNumber = QByteArray(serial, int(qstrnlen(serial, sizeof serial)));
                }
            }
            m_list.append(entry);
        }
        // The device pointers belong to this list, so they must not be used after this; the
        // snapshot keeps only copied values.
        ftdi_list_free(&devices);
        ftdi_free(ctx);
        *count = quint32(m_list.size());
        return Ok;
    }

    Status deviceInfo(quint32 index, DeviceInfo *info, char *serialNumber,
                      char *description) override
    {
        // The index refers to the last snapshot; before the first listing the snapshot is empty
        // and every index is refused.
        if (index >= quint32(m_list.size()))
            return InvalidParameter;
        const ListedDevice &entry = m_list.at(int(index));
        *info = entry.info;
        copyText(entry.serialNumber, serialNumber, SerialNumberSize);
        copyText(entry.description, description, DescriptionSize);
        return Ok;
    }

    Status openEx(const char *arg, quint32 how, Handle *handle) override
    {
        *handle = 0;
        if (how != OpenBySerialNumber || !arg)
            return InvalidParameter;
        // Both sides of the later comparison are byte strings, so the match is exact and depends
        // on letter case.
        const QByteArray wanted(arg);
        ftdi_context *ctx = ftdi_new();
        if (!ctx)
            return OtherError;
        ftdi_device_list *devices = nullptr;
        if (ftdi_usb_find_all(ctx, &devices, 0, 0) < 0) {
            ftdi_free(ctx);
            return DeviceNotFound;
        }
        Status result = DeviceNotFound;
        for (ftdi_device_list *d = devices; d; d = d->next) {
            const quint8 bus = libusb_get_bus_number(d->dev);
            const quint8 address = libusb_get_device_address(d->dev);
            // A device already open through this driver is skipped, so opening the same serial
            // number twice ends in DeviceNotFound unless another device carries it too.
            if (handleOf(bus, address))
                continue;
            char description[DescriptionSize] = {};
            char serial[SerialNumberSize] = {};
            if (ftdi_usb_get_strings(ctx, d->dev, nullptr, 0, description, sizeof description,
                                     serial, sizeof serial)
                < 0)
                continue;
            // The serial is read into a buffer of the same size as in createDeviceInfoList(), so a
            // text taken from the list compares equal here.
            if (QByteArray(serial, int(qstrnlen(serial, sizeof serial))) != wanted)
                continue;
            // The first device with the right serial number decides: if it cannot be opened, the
            // search stops and reports DeviceNotOpened.
            if (ftdi_usb_open_dev(ctx, d->dev) < 0) {
                result = DeviceNotOpened;
                break;
            }
            OpenDevice open;
            // From here the context belongs to the entry in m_open, which is why it is freed below
            // only when the result is not Ok.
            open.ctx = ctx;
            open.bus = bus;
            open.address = address;
            open.serialNumber = wanted;
            open.description
                    = QByteArray(description, int(qstrnlen(description, sizeof description)));
            *handle = m_nextHandle++;
            // When the 32-bit counter wraps it skips 0, since 0 means no device.
            if (m_nextHandle == 0)
                m_nextHandle = 1;
            m_open.insert(*handle, open);
            result = Ok;
            break;
        }
        ftdi_list_free(&devices);
        if (result != Ok)
            ftdi_free(ctx);
        return result;
    }

    Status setBaudRate(Handle handle, quint32 baudRate) override
    {
        OpenDevice *open = find(handle);
        if (!open)
            return InvalidHandle;
        return ftdi_set_baudrate(open->ctx, int(baudRate)) < 0 ? IoError : Ok;
    }

    Status setFlowControl(Handle handle, quint16 mode, quint8 xon, quint8 xoff) override
    {
        Q_UNUSED(xon)
        Q_UNUSED(xoff)
        OpenDevice *open = find(handle);
        if (!open)
            return InvalidHandle;
        int flow;
        switch (mode) {
        case FlowNone:
            flow = SIO_DISABLE_FLOW_CTRL;
            break;
        case FlowRtsCts:
            flow = SIO_RTS_CTS_HS;
            break;
        default:
            return InvalidParameter;
        }
        return ftdi_setflowctrl(open->ctx, flow) < 0 ? IoError : Ok;
    }

    Status setTimeouts(Handle handle, quint32 readTimeout, quint32 writeTimeout) override
    {
        OpenDevice *open = find(handle);
        if (!open)
            return InvalidHandle;
        // The unclamped value is kept for read(), where 0 has its own meaning: ask the chip once
        // and return. The libusb limits below lie between 1 and INT_MAX, so 0 becomes 1 and 5000
        // stays 5000.
        open->readTimeout = readTimeout;
        // libusb takes 0 as "wait for ever"; the shortest wait it knows is 1 ms.
        open->ctx->usb_read_timeout
                = int(std::max<quint32>(1, std::min<quint32>(readTimeout, INT_MAX)));
        open->ctx->usb_write_timeout
                = int(std::max<quint32>(1, std::min<quint32>(writeTimeout, INT_MAX)));
        return Ok;
    }

    Status readEepromWord(Handle handle, quint32 address, quint16 *word) override
    {
        OpenDevice *open = find(handle);
        if (!open)
            return InvalidHandle;
        unsigned short value = 0;
        if (ftdi_read_eeprom_location(open->ctx, int(address), &value) < 0)
            return EepromReadFailed;
        *word = value;
        return Ok;
    }

    Status read(Handle handle, void *buffer, quint32 count, quint32 *bytesRead) override
    {
        *bytesRead = 0;
        OpenDevice *open = find(handle);
        if (!open)
            return InvalidHandle;
        auto *out = static_cast<unsigned char *>(buffer);
        // Bytes fetched earlier by receiveQueueStatus() come first, or the stream would be out of
        // order. With 4 bytes pending and 10 wanted, the loop asks the chip for the other 6; with
        // 10 pending it does not run at all.
        quint32 got = takePending(open, out, count);
        QElapsedTimer timer;
        timer.start();
        // The chip sends a (possibly empty) packet at least every latency
        // period, so each call below returns within a few milliseconds.
        while (got < count) {
            const int n = ftdi_read_data(open->ctx, out + got,
                                         int(std::min<quint32>(count - got, INT_MAX)));
            if (n < 0) {
                *bytesRead = got;
                // The bytes received before the error are in the buffer and counted in bytesRead,
                // although the status is a failure.
                return IoError;
            }
            got += quint32(n);
            // The time is checked after a read, so even a time-out of 0 gets one try. Running out
            // of time is no error: the caller gets Ok and must compare bytesRead with count.
            if (got >= count || timer.elapsed() >= qint64(open->readTimeout))
                break;
            if (n == 0)
                QThread::yieldCurrentThread();
        }
        *bytesRead = got;
        return Ok;
    }

    Status write(Handle handle, const void *buffer, quint32 count, quint32 *bytesWritten) override
    {
        *bytesWritten = 0;
        OpenDevice *open = find(handle);
        if (!open)
            return InvalidHandle;
        // A count above INT_MAX is cut to fit libftdi's int parameter, so callers have to look at
        // bytesWritten rather than assume that everything went out.
        const int n = ftdi_write_data(open->ctx, static_cast<const unsigned char *>(buffer),
                                      int(std::min<quint32>(count, INT_MAX)));
        if (n < 0)
            return IoError;
        *bytesWritten = quint32(n);
        return Ok;
    }

    Status receiveQueueStatus(Handle handle, quint32 *count) override
    {
        *count = 0;
        OpenDevice *open = find(handle);
        if (!open)
            return InvalidHandle;
        // libftdi keeps no count of what the chip holds: whatever has arrived
        // is fetched into a queue of our own, which reads take first.
        unsigned char chunk[pollChunk];
        // One call moves at most 4096 bytes, so a larger backlog shows up over several polls.
        const int n = ftdi_read_data(open->ctx, chunk, sizeof chunk);
        if (n < 0)
            return IoError;
        // New bytes go to the end and the count covers the whole queue: 10 waiting and 5 just
        // fetched report 15.
        open->pending.append(reinterpret_cast<const char *>(chunk), n);
        *count = quint32(open->pending.size());
        return Ok;
    }

    Status status(Handle handle, quint32 *receiveCount, quint32 *transmitCount,
                  quint32 *eventStatus) override
    {
        *receiveCount = 0;
        *transmitCount = 0;
        *eventStatus = 0;
        OpenDevice *open = find(handle);
        if (!open)
            return InvalidHandle;
        // The modem bits are read only to see whether the device answers; they are not passed on,
        // and the transmit count and event status stay 0.
        unsigned short modem = 0;
        // A control transfer: it fails once the device has gone.
        if (ftdi_poll_modem_status(open->ctx, &modem) < 0)
            return IoError;
        *receiveCount = quint32(open->pending.size());
        // The receive count covers only bytes already in the pending queue, because nothing is
        // fetched from the chip here.
        return Ok;
    }

    Status close(Handle handle) override
    {
        auto it = m_open.find(handle);
        if (it == m_open.end())
            return InvalidHandle;
        // The USB side is closed while its context still exists, then the context is freed; the
        // entry goes last because the iterator is needed for both. Bytes still pending are lost
        // with it.
        ftdi_usb_close(it->ctx);
        ftdi_free(it->ctx);
        m_open.erase(it);
        return Ok;
    }

private:
    // A snapshot entry; it holds copies only, so it outlives the libusb list it was made from.
    struct ListedDevice
    {
        DeviceInfo info;
        QByteArray serialNumber;
        QByteArray description;
        quint8 bus = 0;
        quint8 address = 0;
    };

    // State of one open device. The context is a plain pointer that copying does not duplicate, so
    // only the entry in m_open may be used to free it.
    struct OpenDevice
    {
        ftdi_context *ctx = nullptr;
        quint8 bus = 0;
        quint8 address = 0;
        QByteArray serialNumber;
        QByteArray description;
        quint32 readTimeout = 0;
        // Bytes already taken from the chip but not yet handed out by read().
        QByteArray pending;
    };

    static void copyText(const QByteArray &text, char *buffer, int size)
    {
        if (!buffer)
            return;
        // One byte is kept for the terminator: a 16-byte serial buffer takes at most 15
        // characters, and longer texts are cut. A null buffer means the text is not wanted.
        const int n = std::min(int(text.size()), size - 1);
        std::memcpy(buffer, text.constData(), size_t(n));
        buffer[n] = '\0';
    }

    static quint32 takePending(OpenDevice *open, unsigned char *out, quint32 count)
    {
        const quint32 n = std::min<quint32>(count, quint32(open->pending.size()));
        std::memcpy(out, open->pending.constData(), n);
        // The bytes handed out are removed from the front, so the next read continues behind them.
        open->pending.remove(0, int(n));
        return n;
    }

    // The pointer leads into the hash, so it must not be kept across an insertion or removal. Null
    // stands for an unknown or closed handle.
    OpenDevice *find(Handle handle)
    {
        auto it = m_open.find(handle);
        return it == m_open.end() ? nullptr : &it.value();
    }

    // Returns 0 when the device is not open, which is unambiguous because openEx() does not give
    // out 0.
    Handle handleOf(quint8 bus, quint8 address) const
    {
        for (auto it = m_open.cbegin(); it != m_open.cend(); ++it) {
            if (it->bus == bus && it->address == address)
                return it.key();
        }
        return 0;
    }

    QVector<ListedDevice> m_list;
    QHash<Handle, OpenDevice> m_open;
    Handle m_nextHandle = 1;
};

} // namespace

std::shared_ptr<FtdiDriver> FtdiDriver::createSystemDriver()
{
    return std::make_shared<LibftdiDriver>();
}
