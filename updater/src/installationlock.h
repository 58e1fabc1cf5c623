#pragma once

#include <string>
#include <vector>

// One updater at a time on an installation: an exclusive lock on every
// folder a run changes (the installation's, and the folder of the running
// updater, where the old versions of earlier self-updates lie), held from
// the start's recovery through the removal of old versions, the apply and
// its take-back, to the end of the run. Each folder is locked once, in its
// canonical spelling, however many of the names given spell it; a second
// updater that names it by another spelling meets the same lock.
class InstallationLock
{
public:
    enum State {
        Held,    // this updater holds every folder
        Busy,    // another updater holds one of them: folder() says which
        NotHeld, // one cannot be opened (not there yet) or locked: reason() says why
    };

    explicit InstallationLock(const std::vector<std::string> &folders);
    explicit InstallationLock(const std::string &folder)
        : InstallationLock(std::vector<std::string>{folder})
    {}
    ~InstallationLock();
    InstallationLock(const InstallationLock &) = delete;
    InstallationLock &operator=(const InstallationLock &) = delete;

    State state() const { return m_state; }
    // The folder that is busy or cannot be locked, as it was given; empty
    // when every one is held.
    const std::string &folder() const { return m_folder; }
    // Why the lock is not held, the folder named in it; empty when it is.
    const std::string &reason() const { return m_reason; }
    // The folders held, canonical, each with a trailing separator.
    const std::vector<std::string> &folders() const { return m_held; }

private:
    void release();

    std::vector<int> m_fds;
    std::vector<std::string> m_held;
    State m_state = NotHeld;
    std::string m_folder;
    std::string m_reason;
};
