/*
 * Starts from the process's effective ids and replaces them with the account behind PKEXEC_UID
 * when that applies.
 */
#include "invokinguser.h"

#include <Poco/NumberParser.h>

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

InvokingUser InvokingUser::current()
{
    InvokingUser user;
    user.uid = ::geteuid();
    user.gid = ::getegid();
    const char *pkexecUid = std::getenv("PKEXEC_UID");
    unsigned value = 0;
    // The variable counts only for root; otherwise, or when the account is unknown, name and home
    // stay empty.
    if (user.uid == 0 && pkexecUid && Poco::NumberParser::tryParseUnsigned(pkexecUid, value)
        && value != 0) {
        if (const passwd *entry = ::getpwuid(static_cast<uid_t>(value))) {
            user.elevated = true;
            user.uid = entry->pw_uid;
            user.gid = entry->pw_gid;
            user.name = entry->pw_name;
            user.home = entry->pw_dir;
            if (user.home.empty() || user.home.back() != '/')
                user.home += '/';
        }
    }
    return user;
}
