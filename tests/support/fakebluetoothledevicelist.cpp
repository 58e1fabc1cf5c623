/*
 * Answers a listing from the test's own devices or its failure code.
 */
#include "tests/support/fakebluetoothledevicelist.h"

bool FakeBluetoothLeDeviceList::presentDevices(QVector<Device> *present, quint32 *error)
{
    *error = failure;
    *present = failure == 0 ? devices : QVector<Device>();
    return failure == 0;
}
