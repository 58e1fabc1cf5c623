#pragma once

#include <string>
#include <sys/types.h>

// The user on whose behalf the updater runs: the user that pkexec elevated
// (PKEXEC_UID) when the updater runs as root that way, otherwise the process's
// own user.
struct InvokingUser
{
    bool elevated = false; // running as root on behalf of another user
    uid_t uid = 0;
    gid_t gid = 0;
    std::string name;
    std::string home; // with a trailing separator

    static InvokingUser current();
};
