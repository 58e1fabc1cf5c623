#pragma once

// Makes the n-th file operation of one kind fail, in the test process that
// links libvelmora_faultinjection (its file functions come before the C
// library's, so that Qt, the C library's streams and the program's own code
// all meet them), or in a program started with it in LD_PRELOAD.
//
// Only operations on paths below the watched folder count, and reads, writes
// and syncs of descriptors opened there; everything else passes through
// untouched, as it does while nothing is armed. Streams opened with fopen
// below the folder write through the same counted calls.
//
// A program that loads the library with LD_PRELOAD is armed by its
// environment: VELMORA_FAULT_FOLDER, VELMORA_FAULT_OPERATION (a name of
// faultOperationName), VELMORA_FAULT_FROM (n: the n-th and every later
// operation fails) and VELMORA_FAULT_ERROR ("ENOSPC", "EIO" or "EFBIG");
// VELMORA_FAULT_NAME, when set, narrows what counts to the files below the
// folder whose name (the last part of the path) contains that text, such as
// one result file and the temporary file it is written through (unnamed
// temporary files below the folder are then refused with EOPNOTSUPP, as a
// file system without them refuses them, so that a writer makes a named one).
// VELMORA_FAULT_FIRED names a file (outside the folder) that is made when the
// armed fault is first met: how a test learns it of a process it started.
namespace FaultInjection {

// The *at functions count a path relative to a folder's descriptor by the
// folder's own path (as the updater stages its files).
enum Operation {
    Open,            // open, openat, fopen of an existing or new file
    Read,            // read, pread
    Write,           // write, pwrite, writev (a stream's buffer goes out through them)
    Sync,            // fsync, fdatasync, syncfs
    Rename,          // rename, renameat, renameat2, link, linkat
    CreateTemporary, // a new file made exclusively: O_EXCL, O_TMPFILE, mkstemp
    Truncate,        // ftruncate, truncate
    Remove,          // unlink, unlinkat, rmdir, remove
    MakeFolder,      // mkdir, mkdirat
    Close,           // close of a descriptor opened below the folder (it is released all
                     // the same, as Linux releases it)
    OperationCount
};

// "open", "read", "write", "sync", "rename", "temporary", "truncate",
// "remove", "mkdir", "close".
const char *operationName(Operation operation);

// Counts and arms only below this folder (an absolute path); empty or null
// watches nothing. Resets the counts.
void watchFolder(const char *folder);
// The n-th operation of the kind (counted from 1, from now on) fails with
// error (errno); with sticky every later one too. Resets the counts.
void arm(Operation operation, int n, int error, bool sticky = false);
// Nothing fails any more; the counts go on.
void disarm();
// How many operations of the kind were met below the folder since the last
// arm or watchFolder.
int count(Operation operation);
// Whether an armed fault was met since the last arm.
bool fired();

} // namespace FaultInjection
