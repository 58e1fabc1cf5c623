// A Vorn library that lacks three of its five functions, for the test of the
// Bluetooth transport's binding.
#include "bridge/vorn.h"

bool connectVORN(const char *, const char *, const char *, const char *, const char *,
                 VornDataCallback, void *)
{
    return false;
}

const char *getLastErrorVORN(void)
{
    return "";
}
