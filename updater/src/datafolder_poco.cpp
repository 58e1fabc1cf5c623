#include "datafolder.h"

#include "invokinguser.h"

#include <Poco/Path.h>

#include <cerrno>
#include <unistd.h>

std::string PocoDataFolder::dataHome()
{
    const InvokingUser user = InvokingUser::current();
    if (user.elevated)
        return user.home + ".local/share/";
    Poco::Path path(Poco::Path::dataHome());
    path.makeDirectory();
    return path.toString();
}

void PocoDataFolder::handOver(const std::string &path)
{
    const InvokingUser user = InvokingUser::current();
    // a file that cannot be handed over stays root's: the log is still written
    if (user.elevated && ::lchown(path.c_str(), user.uid, user.gid) != 0)
        errno = 0;
}
