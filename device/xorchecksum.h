#pragma once

#include <QtGlobal>

// The one-byte checksum of the device frames: the XOR of the first count
// bytes; 0 when count is 0 or less.
quint8 xorChecksum(const void *bytes, int count);
