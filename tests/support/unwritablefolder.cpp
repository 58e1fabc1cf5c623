/*
 * Makes a folder refuse writes in two steps: the constructor clears its write bits, then takes
 * three capabilities out of the calling thread's effective set and keeps in a flag whether that
 * worked. The destructor raises them again only when the flag is set, then gives the owner the
 * write bit back.
 */
#include "tests/support/unwritablefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The capabilities with which root writes whatever the permissions say.
const int overridingCapabilities[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

bool readCapabilities(__user_cap_data_struct (&data)[2])
{
    // Pid 0 means the calling thread; version 3 spreads the sets over two 32-bit words, hence the
    // array of two.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

bool writeCapabilities(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data) == 0;
}

// Takes the overriding capabilities out of (or back into) the thread's
// effective set; they stay permitted, so that they can come back.
bool setOverridingCapabilities(bool effective)
{
    __user_cap_data_struct data[2] = {};
    if (!readCapabilities(data))
        return false;
    for (const int capability : overridingCapabilities) {
        // CAP_FOWNER is 3, so it is the value 8 in data[0]; a capability from 32 on would be in
        // data[1].
        const __u32 bit = 1u << (capability % 32);
        __u32 &set = data[capability / 32].effective;
        // Raising what is not permitted would make the whole capset call fail, so the mask leaves
        // such bits out.
        if (effective)
            set |= data[capability / 32].permitted & bit;
        else
            set &= ~bit;
    }
    return writeCapabilities(data);
}

} // namespace

UnwritableFolder::UnwritableFolder(const QString &path)
    : m_path(QDir::cleanPath(path))
{
    QDir().mkpath(m_path);
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                          | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                          | QFileDevice::ReadOther | QFileDevice::ExeOther);
    m_capabilitiesDropped = setOverridingCapabilities(false);
}

UnwritableFolder::~UnwritableFolder()
{
    if (m_capabilitiesDropped)
        setOverridingCapabilities(true);
    // Writable again, so that the test's temporary folder can be removed.
    QFile::setPermissions(m_path,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QString UnwritableFolder::filePath(const QString &name) const
{
    return m_path + QLatin1Char('/') + name;
}

bool UnwritableFolder::refusesWrites() const
{
    const QString probe = filePath(QStringLiteral(".probe"));
    QFile file(probe);
    if (file.open(QIODevice::WriteOnly)) {
        file.close();
        QFile::remove(probe);
        return false;
    }
    // A missing folder refuses the probe too, but does not count.
    return QFileInfo(m_path).isDir();
}
