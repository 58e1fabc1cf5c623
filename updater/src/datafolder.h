#pragma once

#include <string>

// The per-user data folder that holds the updater's log folder.
class DataFolder
{
public:
    virtual ~DataFolder() = default;
    // The folder, with a trailing separator; empty when it cannot be named.
    virtual std::string dataHome() = 0;
    // Hands a folder or file the updater created to the invoking user (an
    // elevated updater writes into that user's folder).
    virtual void handOver(const std::string &) {}
};

// The XDG data folder (Poco::Path::dataHome()), of the user that pkexec
// elevated when the updater runs elevated.
class PocoDataFolder : public DataFolder
{
public:
    std::string dataHome() override;
    void handOver(const std::string &path) override;
};
