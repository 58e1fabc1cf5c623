#ifndef VORN_H
#define VORN_H

/*
 * Vorn: one Bluetooth LE device through a plain C interface.
 *
 * The library finds a device the system already knows (by its address or by
 * the beginning of its name), opens one of its GATT services, subscribes to a
 * notify characteristic and writes to a write characteristic. It holds one
 * connection per process. Call order: connectVORN; on success any number of
 * sendVORN while values arrive through onData; closeVORN.
 *
 * onData runs on a notification thread of the library, never the caller's:
 * it must copy the bytes (valid only during the call) and hand them over.
 * It is not called any more once closeVORN has returned.
 *
 * Texts are zero-terminated narrow strings. The pointers of the two text
 * functions stay valid for the life of the library; their contents change
 * with the next call that records an error or examines a device.
 */

#ifndef __cplusplus
#include <stdbool.h>
#endif

#if defined(_WIN32)
#if defined(VORN_BUILD)
#define VORN_EXPORT __declspec(dllexport)
#else
#define VORN_EXPORT __declspec(dllimport)
#endif
#define VORN_CALL __cdecl
#else
#define VORN_EXPORT __attribute__((visibility("default")))
#define VORN_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef void(VORN_CALL *VornDataCallback)(const void *data, int size, void *ctx);

/* Connects by name prefix or by the 12-digit address (one of them given, the
 * other null), with the service, notify and write UUIDs in braced registry
 * form. True when the device and the service are open and both
 * characteristics are set up; otherwise getLastErrorVORN says why. */
VORN_EXPORT bool VORN_CALL connectVORN(const char *name, const char *mac, const char *serviceUuid,
                                       const char *notifyUuid, const char *writeUuid,
                                       VornDataCallback onData, void *ctx);

/* Writes size bytes as one value of the write characteristic. */
VORN_EXPORT bool VORN_CALL sendVORN(const void *data, int size);

/* Ends the connection and the callbacks; empties the error text. */
VORN_EXPORT void VORN_CALL closeVORN(void);

/* The text of the last failure; never null, empty when there was none. */
VORN_EXPORT const char *VORN_CALL getLastErrorVORN(void);

/* The address of the device examined last (after a successful connectVORN,
 * the connected one). */
VORN_EXPORT const char *VORN_CALL getConnectedDeviceMAC(void);

#ifdef __cplusplus
}
#endif

#endif /* VORN_H */
