#pragma once

#include <QtGlobal>

// The start-up warning that the data folder's volume is nearly full: a modal
// critical message box without parent that names the free and the total
// space and offers Abort (the default) and Ignore. True when the user chose
// Ignore and the program goes on.
bool confirmLowDiskSpace(qint64 freeBytes, qint64 totalBytes);
