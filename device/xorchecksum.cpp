#include "device/xorchecksum.h"

quint8 xorChecksum(const void *bytes, int count)
{
    quint8 sum = 0;
    if (!bytes)
        return sum;
    const auto *p = static_cast<const quint8 *>(bytes);
    for (int i = 0; i < count; ++i)
        sum ^= p[i];
    return sum;
}
