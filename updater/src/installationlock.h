#pragma once

#include <string>

// One updater at a time on an installation: an exclusive lock on its folder,
// held from the start's recovery through the removal of old versions, the
// apply and its take-back, to the end of the run.
class InstallationLock
{
public:
    enum State {
        Held,    // this updater holds it
        Busy,    // another updater holds it
        NotHeld, // the folder cannot be opened (not there yet) or locked: reason() says why
    };

    explicit InstallationLock(const std::string &homeFolder);
    ~InstallationLock();
    InstallationLock(const InstallationLock &) = delete;
    InstallationLock &operator=(const InstallationLock &) = delete;

    State state() const { return m_state; }
    // Why the lock is not held, the folder named in it; empty when it is.
    const std::string &reason() const { return m_reason; }

private:
    int m_fd = -1;
    State m_state = NotHeld;
    std::string m_reason;
};
