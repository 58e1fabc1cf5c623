// The file functions of the C library, wrapped: each looks whether its path
// or descriptor is below the watched folder, counts the operation, fails it
// when it is the armed one, and otherwise calls the C library's own function.

#include "tests/support/faultinjection.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

// A descriptor with this number or a higher one is never tracked, so its reads, writes and close
// pass uncounted.
constexpr int trackedDescriptors = 65536;

// One mark per descriptor number, set when a watched path is opened and taken off in close().
// Calls such as read() and fsync() get no path, so this mark alone tells them whether they count.
std::atomic<bool> tracked[trackedDescriptors];
std::atomic<int> counts[FaultInjection::OperationCount];
// -1 equals no Operation, so nothing fails until arm() has run.
std::atomic<int> armedOperation{-1};
std::atomic<int> armedNumber{0};
std::atomic<int> armedError{0};
std::atomic<bool> armedSticky{false};
std::atomic<bool> faultMet{false};
// Set while no watched operation runs (the tests change it between runs).
char watchedFolder[4096];
// 0 means that no folder is watched; below() reads it before it looks at the text.
std::atomic<size_t> watchedLength{0};
// With a text here, only files whose name (the path's last part) contains it
// count; set once, from the environment.
char watchedName[256];
// With a path here, the file is made when the armed fault is first met (a
// process armed by its environment tells its test so); set once.
char firedMark[4096];

// RTLD_NEXT finds the next definition after this library in the search order, which is the C
// library's. A plain call by name would land in the wrapper again and recurse.
template <typename Function>
Function real(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// The static variable makes each wrapper look its function up once, at its first call:
// REAL(SyncFunction, fsync) gives real_fsync. The cast to void counts as a use of the variable.
#define REAL(type, name)                                                                           \
    static const auto real_##name = real<type>(#name);                                             \
    (void)real_##name

using OpenFunction = int (*)(const char *, int, ...);
using OpenAtFunction = int (*)(int, const char *, int, ...);
using ReadFunction = ssize_t (*)(int, void *, size_t);
using PreadFunction = ssize_t (*)(int, void *, size_t, off_t);
using Pread64Function = ssize_t (*)(int, void *, size_t, off64_t);
using WriteFunction = ssize_t (*)(int, const void *, size_t);
using PwriteFunction = ssize_t (*)(int, const void *, size_t, off_t);
using Pwrite64Function = ssize_t (*)(int, const void *, size_t, off64_t);
using WritevFunction = ssize_t (*)(int, const struct iovec *, int);
using SyncFunction = int (*)(int);
using RenameFunction = int (*)(const char *, const char *);
using RenameAtFunction = int (*)(int, const char *, int, const char *);
using RenameAt2Function = int (*)(int, const char *, int, const char *, unsigned int);
using LinkAtFunction = int (*)(int, const char *, int, const char *, int);
using CloseFunction = int (*)(int);
using UnlinkFunction = int (*)(const char *);
using UnlinkAtFunction = int (*)(int, const char *, int);
using MkdirFunction = int (*)(const char *, mode_t);
using MkdirAtFunction = int (*)(int, const char *, mode_t);
using FtruncateFunction = int (*)(int, off_t);
using Ftruncate64Function = int (*)(int, off64_t);
using TruncateFunction = int (*)(const char *, off_t);
using Truncate64Function = int (*)(const char *, off64_t);
using FopenFunction = FILE *(*)(const char *, const char *);
using MkstempFunction = int (*)(char *);
using MkostempFunction = int (*)(char *, int);
using MkstempsFunction = int (*)(char *, int);
using MkostempsFunction = int (*)(char *, int, int);

// Goes by the text of the path alone, and a relative path is first joined to the working folder.
// The watched folder itself counts as below. With byName false the name filter is left out.
bool below(const char *path, bool byName = true)
{
    const size_t length = watchedLength.load();
    if (length == 0 || !path)
        return false;
    char absolute[4096];
    if (path[0] != '/') {
        if (!getcwd(absolute, sizeof absolute))
            return false;
        const size_t used = strlen(absolute);
        // The two added bytes are for the slash and the terminating null; a path that does not fit
        // counts as not watched.
        if (used + 1 + strlen(path) + 1 > sizeof absolute)
            return false;
        absolute[used] = '/';
        strcpy(absolute + used + 1, path);
        path = absolute;
    }
    // The character after the prefix has to be a slash or the end: with "/tmp/a" watched,
    // "/tmp/a/x" matches and "/tmp/ab" does not.
    if (strncmp(path, watchedFolder, length) != 0 || (path[length] != '/' && path[length] != '\0'))
        return false;
    if (!watchedName[0] || !byName)
        return true;
    // Only the last part is searched: with the text "result", "/tmp/a/result.csv" counts and
    // "/tmp/a/result/x.csv" does not.
    const char *name = strrchr(path, '/');
    return strstr(name ? name + 1 : path, watchedName) != nullptr;
}

// The path named by path relative to the folder open as dirfd: path itself
// when it is absolute or relative to the working folder (below() takes it
// from there); otherwise the folder's path (from /proc) joined with path in
// buffer. Null when the folder's path cannot be told.
const char *pathAt(int dirfd, const char *path, char (&buffer)[4096])
{
    if (!path || path[0] == '/' || dirfd == AT_FDCWD)
        return path;
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
    const ssize_t n = readlink(link, buffer, sizeof buffer - 1);
    if (n <= 0 || size_t(n) + 1 + strlen(path) + 1 > sizeof buffer)
        return nullptr;
    // readlink() does not terminate its text. The slash goes to the place where the text ends, and
    // strcpy() brings the terminator along.
    buffer[n] = '/';
    strcpy(buffer + n + 1, path);
    return buffer;
}

// Whether path, relative to the folder open as dirfd, is below the watched
// folder.
bool belowAt(int dirfd, const char *path, bool byName = true)
{
    // The pointer from pathAt() may lead into this buffer, so it has to live until below() has
    // finished.
    char buffer[4096];
    const char *full = pathAt(dirfd, path, buffer);
    return full && below(full, byName);
}

bool isTracked(int fd)
{
    return fd >= 0 && fd < trackedDescriptors && tracked[fd].load();
}

void setTracked(int fd, bool on)
{
    if (fd >= 0 && fd < trackedDescriptors)
        tracked[fd].store(on);
}

// Indexed by Operation, so the order must be that of the enum. armFromEnvironment() compares
// VELMORA_FAULT_OPERATION with these texts, so a new operation needs its name here at the same
// position.
const char *const operationNames[FaultInjection::OperationCount]
        = {"open",      "read",     "write",  "sync",  "rename",
           "temporary", "truncate", "remove", "mkdir", "close"};

// VELMORA_FAULT_TRACE set: every counted operation is written to standard
// error, for a look at where a sweep's point lies.
const bool tracing = getenv("VELMORA_FAULT_TRACE") != nullptr;

// Counts the operation; true when it is to fail (errno is then set).
bool failsNow(FaultInjection::Operation operation, const char *path = nullptr, int fd = -1)
{
    // The atomic increment gives each operation a number of its own even when threads run at once;
    // the first one is 1.
    const int n = ++counts[operation];
    if (tracing)
        fprintf(stderr, "fault point: %s %d %s %d\n", operationNames[operation], n,
                path ? path : "", fd);
    if (armedOperation.load() != int(operation))
        return false;
    const int wanted = armedNumber.load();
    // Armed with 3, the third operation fails and the fourth passes; with sticky the fourth and
    // all later ones fail too.
    if (n == wanted || (armedSticky.load() && n > wanted)) {
        // exchange() lets only the first failing operation make the mark file, also when several
        // threads fail together.
        if (firedMark[0] && !faultMet.exchange(true)) {
            const int saved = errno;
            // The C library's own functions are used here, so that making the mark does not run
            // through the wrappers a second time.
            REAL(OpenFunction, open64);
            REAL(CloseFunction, close);
            const int fd = real_open64(firedMark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            if (fd >= 0)
                real_close(fd);
            errno = saved;
        }
        faultMet.store(true);
        errno = armedError.load();
        return true;
    }
    return false;
}

FaultInjection::Operation openKind(int flags)
{
    // O_TMPFILE is made of more than one bit and shares one with O_DIRECTORY, so the whole mask is
    // compared; a test for any bit would take the opening of a folder for a temporary file.
    // O_CREAT without O_EXCL stays an Open.
    if ((flags & O_TMPFILE) == O_TMPFILE || (flags & (O_CREAT | O_EXCL)) == (O_CREAT | O_EXCL))
        return FaultInjection::CreateTemporary;
    return FaultInjection::Open;
}

// Callers pass a mode only with these flags. Fetching it with va_arg when none was passed would be
// undefined behaviour.
bool needsMode(int flags)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
}

// All the open and openat forms and the watched streams come through here, so an open is counted
// and its descriptor marked in one place. When at is false, dirfd must be AT_FDCWD: real_open64()
// does not get it, but belowAt() uses it.
int openBelow(int dirfd, const char *path, int flags, mode_t mode, bool at)
{
    REAL(OpenFunction, open64);
    REAL(OpenAtFunction, openat64);
    // Files that are to be told by their name get one when they are made:
    // an unnamed temporary file is refused, as a file system without them
    // refuses it, and the writer makes a named one instead.
    if (watchedName[0] && (flags & O_TMPFILE) == O_TMPFILE && belowAt(dirfd, path, false)) {
        // This refusal is neither counted nor noted as a met fault. With O_TMPFILE the path names
        // the folder that is to hold the file, which is why the check above leaves the name filter
        // out.
        errno = EOPNOTSUPP;
        return -1;
    }
    const bool watched = belowAt(dirfd, path);
    if (watched && failsNow(openKind(flags), path))
        return -1;
    const int fd = at ? real_openat64(dirfd, path, flags, mode) : real_open64(path, flags, mode);
    // Stored for both outcomes, so that a number reused for a file outside the folder does not
    // keep an old mark.
    if (fd >= 0)
        setTracked(fd, watched);
    if (tracing && watched)
        fprintf(stderr, "fault open: %s = %d\n", path, fd);
    return fd;
}

// Runs after the C library has replaced the X's in pattern, so below() judges the file by its
// final name. A failed result is handed on with errno as the C library left it.
int temporaryBelow(char *pattern, int result)
{
    if (result >= 0)
        setTracked(result, below(pattern));
    return result;
}

// What a stream made by openStream() carries. It is allocated there and deleted in cookieClose(),
// so it lives as long as the stream.
struct Cookie
{
    int fd;
};

// read() is the wrapper further down, so each refill of the stream's buffer counts as a Read and
// can fail.
ssize_t cookieRead(void *cookie, char *buffer, size_t size)
{
    return read(static_cast<Cookie *>(cookie)->fd, buffer, size);
}

// write() may take less than it is given, so the rest is tried again. A cookie's write function
// must not return a negative value; a failure shows as a short count. If 4096 of 8192 bytes go out
// and the next write fails, 4096 is returned; if the first one fails, 0.
ssize_t cookieWrite(void *cookie, const char *buffer, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = write(static_cast<Cookie *>(cookie)->fd, buffer + done, size - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        done += size_t(n);
    }
    return ssize_t(done);
}

// The stream passes the wanted offset in and expects the resulting position from the start of the
// file back through the same pointer.
int cookieSeek(void *cookie, off64_t *offset, int whence)
{
    const off64_t at = lseek64(static_cast<Cookie *>(cookie)->fd, *offset, whence);
    if (at < 0)
        return -1;
    *offset = at;
    return 0;
}

// Called by fclose(). The close() wrapper counts it, and the cookie is deleted even when that
// close fails.
int cookieClose(void *cookie)
{
    auto *c = static_cast<Cookie *>(cookie);
    const int result = close(c->fd);
    delete c;
    return result;
}

// The C library's own streams write through its internal calls, which do not meet the wrappers.
// For a watched path the descriptor is therefore opened here and put behind a cookie stream whose
// functions call the wrappers. Any other path gets an ordinary stream from realOpen.
FILE *openStream(const char *path, const char *mode, FopenFunction realOpen)
{
    if (!below(path))
        return realOpen(path, mode);
    int flags = 0;
    // The plus may stand anywhere, as in "r+b" or "rb+". "w+" thus gives O_RDWR | O_CREAT |
    // O_TRUNC, and "a" gives O_WRONLY | O_CREAT | O_APPEND.
    const bool plus = strchr(mode, '+') != nullptr;
    switch (mode[0]) {
    case 'r':
        flags = plus ? O_RDWR : O_RDONLY;
        break;
    case 'w':
        flags = (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
        break;
    case 'a':
        flags = (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
        break;
    default:
        errno = EINVAL;
        return nullptr;
    }
    // "wx" joins O_EXCL to O_CREAT, so openKind() counts the stream as CreateTemporary and not as
    // Open.
    if (strchr(mode, 'x'))
        flags |= O_EXCL;
    // 0666 is the mode that fopen() gives new files, before the umask narrows it.
    const int fd = openBelow(AT_FDCWD, path, flags | O_CLOEXEC, 0666, false);
    if (fd < 0)
        return nullptr;
    cookie_io_functions_t functions{cookieRead, cookieWrite, cookieSeek, cookieClose};
    FILE *stream = fopencookie(new Cookie{fd}, mode, functions);
    if (!stream)
        close(fd);
    return stream;
}

// A program started with the library in LD_PRELOAD is armed from its
// environment.
__attribute__((constructor)) void armFromEnvironment()
{
    const char *folder = getenv("VELMORA_FAULT_FOLDER");
    const char *operation = getenv("VELMORA_FAULT_OPERATION");
    // Without both of these nothing from the environment takes effect, the name filter and the
    // mark file included.
    if (!folder || !operation)
        return;
    const char *from = getenv("VELMORA_FAULT_FROM");
    const char *error = getenv("VELMORA_FAULT_ERROR");
    const char *mark = getenv("VELMORA_FAULT_FIRED");
    if (mark && strlen(mark) < sizeof firedMark)
        strcpy(firedMark, mark);
    const char *name = getenv("VELMORA_FAULT_NAME");
    if (name && strlen(name) < sizeof watchedName)
        strcpy(watchedName, name);
    // ENOSPC also serves when VELMORA_FAULT_ERROR is unset or holds an unknown name.
    int code = ENOSPC;
    if (error && strcmp(error, "EIO") == 0)
        code = EIO;
    else if (error && strcmp(error, "EFBIG") == 0)
        code = EFBIG;
    FaultInjection::watchFolder(folder);
    // A name that is not in the table arms nothing, though the folder is still watched. Without
    // VELMORA_FAULT_FROM the first operation fails already, and the final true makes the later
    // ones fail as well.
    for (int k = 0; k < FaultInjection::OperationCount; ++k)
        if (strcmp(operation, operationNames[k]) == 0)
            FaultInjection::arm(FaultInjection::Operation(k), from ? atoi(from) : 1, code, true);
}

} // namespace

namespace FaultInjection {

const char *operationName(Operation operation)
{
    // The range check keeps OperationCount and values outside the enum from reading past the
    // table.
    return operation >= 0 && operation < OperationCount ? operationNames[operation] : "";
}

void watchFolder(const char *folder)
{
    // The length goes to 0 first and gets its new value last, so below() answers false while the
    // text is being replaced.
    watchedLength.store(0);
    size_t length = folder ? strlen(folder) : 0;
    // below() expects the slash right after the prefix, so slashes at the end have to go:
    // "/tmp/a/" is kept as "/tmp/a", length 6.
    while (length > 1 && folder[length - 1] == '/')
        --length;
    // A folder that does not fit together with its terminator is treated like an empty one:
    // nothing is watched.
    if (length >= sizeof watchedFolder)
        length = 0;
    if (length > 0)
        memcpy(watchedFolder, folder, length);
    watchedFolder[length] = '\0';
    for (auto &count : counts)
        count.store(0);
    watchedLength.store(length);
}

void arm(Operation operation, int n, int error, bool sticky)
{
    // Disarmed first and armed last: the number, the error and the stickiness are all in place
    // before armedOperation names a kind, so an operation in another thread does not meet a
    // mixture of old and new values.
    armedOperation.store(-1);
    for (auto &count : counts)
        count.store(0);
    faultMet.store(false);
    // Counting starts at 1, so an n of 0 matches nothing, except with sticky, where it makes every
    // operation of the kind fail.
    armedNumber.store(n);
    armedError.store(error);
    armedSticky.store(sticky);
    armedOperation.store(int(operation));
}

void disarm()
{
    // faultMet stays as it is, so fired() can still be asked afterwards.
    armedOperation.store(-1);
}

int count(Operation operation)
{
    return operation >= 0 && operation < OperationCount ? counts[operation].load() : 0;
}

bool fired()
{
    return faultMet.load();
}

} // namespace FaultInjection

extern "C" {

int open(const char *path, int flags, ...)
{
    mode_t mode = 0;
    if (needsMode(flags)) {
        va_list arguments;
        va_start(arguments, flags);
        // The mode may be read as int although mode_t is unsigned, because file modes fit both
        // types.
        mode = mode_t(va_arg(arguments, int));
        va_end(arguments);
    }
    return openBelow(AT_FDCWD, path, flags, mode, false);
}

int open64(const char *path, int flags, ...)
{
    mode_t mode = 0;
    if (needsMode(flags)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = mode_t(va_arg(arguments, int));
        va_end(arguments);
    }
    return openBelow(AT_FDCWD, path, flags, mode, false);
}

// Fortified builds call the forms ending in _2 for an open without a mode argument, so there is
// none to fetch and 0 is passed.
int __open_2(const char *path, int flags)
{
    return openBelow(AT_FDCWD, path, flags, 0, false);
}

int __open64_2(const char *path, int flags)
{
    return openBelow(AT_FDCWD, path, flags, 0, false);
}

int openat(int dirfd, const char *path, int flags, ...)
{
    mode_t mode = 0;
    if (needsMode(flags)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = mode_t(va_arg(arguments, int));
        va_end(arguments);
    }
    // With true the real openat64() is called, so a relative path is resolved from dirfd, the same
    // folder that belowAt() judges it by.
    return openBelow(dirfd, path, flags, mode, true);
}

int openat64(int dirfd, const char *path, int flags, ...)
{
    mode_t mode = 0;
    if (needsMode(flags)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = mode_t(va_arg(arguments, int));
        va_end(arguments);
    }
    return openBelow(dirfd, path, flags, mode, true);
}

int __openat_2(int dirfd, const char *path, int flags)
{
    return openBelow(dirfd, path, flags, 0, true);
}

int __openat64_2(int dirfd, const char *path, int flags)
{
    return openBelow(dirfd, path, flags, 0, true);
}

ssize_t read(int fd, void *buffer, size_t size)
{
    REAL(ReadFunction, read);
    // The order matters here and in the wrappers below: failsNow() counts, so it may run only once
    // the descriptor or path is known to be watched. On a fault the real function is not called,
    // and errno is already set.
    if (isTracked(fd) && failsNow(FaultInjection::Read, nullptr, fd))
        return -1;
    return real_read(fd, buffer, size);
}

// Fortified builds call this in place of read(). It hands on to the wrapper above and is counted
// there, once.
ssize_t __read_chk(int fd, void *buffer, size_t size, size_t)
{
    return read(fd, buffer, size);
}

// Positioned reads (SQLite reads its pages so).
ssize_t pread(int fd, void *buffer, size_t size, off_t offset)
{
    REAL(PreadFunction, pread);
    if (isTracked(fd) && failsNow(FaultInjection::Read, nullptr, fd))
        return -1;
    return real_pread(fd, buffer, size, offset);
}

// A symbol of its own beside pread(), used by programs built for 64-bit offsets. Both add to the
// same Read count.
ssize_t pread64(int fd, void *buffer, size_t size, off64_t offset)
{
    REAL(Pread64Function, pread64);
    if (isTracked(fd) && failsNow(FaultInjection::Read, nullptr, fd))
        return -1;
    return real_pread64(fd, buffer, size, offset);
}

ssize_t write(int fd, const void *buffer, size_t size)
{
    REAL(WriteFunction, write);
    // A failed write leaves the file as it was; a partial write is not played.
    if (isTracked(fd) && failsNow(FaultInjection::Write, nullptr, fd))
        return -1;
    return real_write(fd, buffer, size);
}

// Positioned and gathered writes (SQLite writes its pages so).
ssize_t pwrite(int fd, const void *buffer, size_t size, off_t offset)
{
    REAL(PwriteFunction, pwrite);
    if (isTracked(fd) && failsNow(FaultInjection::Write, nullptr, fd))
        return -1;
    return real_pwrite(fd, buffer, size, offset);
}

ssize_t pwrite64(int fd, const void *buffer, size_t size, off64_t offset)
{
    REAL(Pwrite64Function, pwrite64);
    if (isTracked(fd) && failsNow(FaultInjection::Write, nullptr, fd))
        return -1;
    return real_pwrite64(fd, buffer, size, offset);
}

// One call counts as one Write, however many buffers it gathers.
ssize_t writev(int fd, const struct iovec *vectors, int count)
{
    REAL(WritevFunction, writev);
    if (isTracked(fd) && failsNow(FaultInjection::Write, nullptr, fd))
        return -1;
    return real_writev(fd, vectors, count);
}

int fsync(int fd)
{
    REAL(SyncFunction, fsync);
    if (isTracked(fd) && failsNow(FaultInjection::Sync, nullptr, fd))
        return -1;
    return real_fsync(fd);
}

int fdatasync(int fd)
{
    REAL(SyncFunction, fdatasync);
    if (isTracked(fd) && failsNow(FaultInjection::Sync, nullptr, fd))
        return -1;
    return real_fdatasync(fd);
}

// The descriptor is released in any case, as Linux releases it when its
// close fails; the failure is what a writer sees of data that did not reach
// the disk.
int close(int fd)
{
    REAL(CloseFunction, close);
    const bool watched = isTracked(fd);
    // The mark goes before the descriptor is released. Afterwards another thread's open may get
    // the same number at once, and clearing it then would wipe that file's mark.
    setTracked(fd, false);
    if (watched && failsNow(FaultInjection::Close, nullptr, fd)) {
        // The real close may change errno, so the injected error is kept and put back.
        const int error = errno;
        real_close(fd);
        errno = error;
        return -1;
    }
    return real_close(fd);
}

int syncfs(int fd)
{
    REAL(SyncFunction, syncfs);
    if (isTracked(fd) && failsNow(FaultInjection::Sync, nullptr, fd))
        return -1;
    return real_syncfs(fd);
}

int ftruncate(int fd, off_t length)
{
    REAL(FtruncateFunction, ftruncate);
    if (isTracked(fd) && failsNow(FaultInjection::Truncate, nullptr, fd))
        return -1;
    return real_ftruncate(fd, length);
}

int ftruncate64(int fd, off64_t length)
{
    REAL(Ftruncate64Function, ftruncate64);
    if (isTracked(fd) && failsNow(FaultInjection::Truncate, nullptr, fd))
        return -1;
    return real_ftruncate64(fd, length);
}

int truncate(const char *path, off_t length)
{
    REAL(TruncateFunction, truncate);
    // There is no descriptor here, so the path itself decides, as in the other wrappers that take
    // a path.
    if (below(path) && failsNow(FaultInjection::Truncate, path))
        return -1;
    return real_truncate(path, length);
}

int truncate64(const char *path, off64_t length)
{
    REAL(Truncate64Function, truncate64);
    if (below(path) && failsNow(FaultInjection::Truncate, path))
        return -1;
    return real_truncate64(path, length);
}

int unlink(const char *path)
{
    REAL(UnlinkFunction, unlink);
    if (below(path) && failsNow(FaultInjection::Remove, path))
        return -1;
    return real_unlink(path);
}

int unlinkat(int dirfd, const char *path, int flags)
{
    REAL(UnlinkAtFunction, unlinkat);
    // Removing a folder with AT_REMOVEDIR counts as Remove too, like rmdir().
    if (belowAt(dirfd, path) && failsNow(FaultInjection::Remove, path))
        return -1;
    return real_unlinkat(dirfd, path, flags);
}

int rmdir(const char *path)
{
    REAL(UnlinkFunction, rmdir);
    if (below(path) && failsNow(FaultInjection::Remove, path))
        return -1;
    return real_rmdir(path);
}

int remove(const char *path)
{
    REAL(UnlinkFunction, remove);
    if (below(path) && failsNow(FaultInjection::Remove, path))
        return -1;
    return real_remove(path);
}

int mkdir(const char *path, mode_t mode)
{
    REAL(MkdirFunction, mkdir);
    if (below(path) && failsNow(FaultInjection::MakeFolder, path))
        return -1;
    return real_mkdir(path, mode);
}

int mkdirat(int dirfd, const char *path, mode_t mode)
{
    REAL(MkdirAtFunction, mkdirat);
    if (belowAt(dirfd, path) && failsNow(FaultInjection::MakeFolder, path))
        return -1;
    return real_mkdirat(dirfd, path, mode);
}

int rename(const char *from, const char *to)
{
    REAL(RenameFunction, rename);
    // One end below the folder is enough, so moves into it and out of it both count, and a move
    // within it counts once.
    if ((below(from) || below(to)) && failsNow(FaultInjection::Rename, to))
        return -1;
    return real_rename(from, to);
}

int renameat(int fromdir, const char *from, int todir, const char *to)
{
    REAL(RenameAtFunction, renameat);
    if ((belowAt(fromdir, from) || belowAt(todir, to)) && failsNow(FaultInjection::Rename, to))
        return -1;
    return real_renameat(fromdir, from, todir, to);
}

int renameat2(int fromdir, const char *from, int todir, const char *to, unsigned int flags)
{
    REAL(RenameAt2Function, renameat2);
    if ((belowAt(fromdir, from) || belowAt(todir, to)) && failsNow(FaultInjection::Rename, to))
        return -1;
    return real_renameat2(fromdir, from, todir, to, flags);
}

int link(const char *from, const char *to)
{
    REAL(RenameFunction, link);
    // Only the new name decides, unlike in rename(), since a link leaves the old name in place.
    if (below(to) && failsNow(FaultInjection::Rename, to))
        return -1;
    return real_link(from, to);
}

int linkat(int fromdir, const char *from, int todir, const char *to, int flags)
{
    REAL(LinkAtFunction, linkat);
    // An unnamed temporary file can get its name through this call, from a path such as
    // "/proc/self/fd/7", so only the target tells whether the file belongs to the folder.
    if (belowAt(todir, to) && failsNow(FaultInjection::Rename, to))
        return -1;
    return real_linkat(fromdir, from, todir, to, flags);
}

FILE *fopen(const char *path, const char *mode)
{
    REAL(FopenFunction, fopen);
    // The matching real function is passed along for paths that are not watched.
    return openStream(path, mode, real_fopen);
}

FILE *fopen64(const char *path, const char *mode)
{
    REAL(FopenFunction, fopen64);
    return openStream(path, mode, real_fopen64);
}

int mkstemp(char *pattern)
{
    REAL(MkstempFunction, mkstemp);
    // At this point the pattern still has its X's, and an injected failure leaves them there, so
    // the caller can use the same pattern again.
    if (below(pattern) && failsNow(FaultInjection::CreateTemporary, pattern))
        return -1;
    return temporaryBelow(pattern, real_mkstemp(pattern));
}

int mkostemp(char *pattern, int flags)
{
    REAL(MkostempFunction, mkostemp);
    if (below(pattern) && failsNow(FaultInjection::CreateTemporary, pattern))
        return -1;
    return temporaryBelow(pattern, real_mkostemp(pattern, flags));
}

// suffix is the length of the text after the X's, such as 4 for "resultXXXXXX.tmp".
int mkstemps(char *pattern, int suffix)
{
    REAL(MkstempsFunction, mkstemps);
    if (below(pattern) && failsNow(FaultInjection::CreateTemporary, pattern))
        return -1;
    return temporaryBelow(pattern, real_mkstemps(pattern, suffix));
}

int mkostemps(char *pattern, int suffix, int flags)
{
    REAL(MkostempsFunction, mkostemps);
    if (below(pattern) && failsNow(FaultInjection::CreateTemporary, pattern))
        return -1;
    return temporaryBelow(pattern, real_mkostemps(pattern, suffix, flags));
}

} // extern "C"
