#pragma once

#include <Poco/Runnable.h>

#include <string>

// A mode of the updater, run on the worker thread beside the progress loop.
class UpdateBaseRunnable : public Poco::Runnable
{
public:
    void run() override;
    bool success() const { return m_success; }

protected:
    // The mode itself.
    virtual bool runMode() = 0;

private:
    bool m_success = false;
};

// Mode -cF: one local patch archive.
class ExtractUpdateRunnable : public UpdateBaseRunnable
{
public:
    ExtractUpdateRunnable(const std::string &patchFile, const std::string &homeFolder,
                          const std::string &ownExecutable, const std::string &publicKeyFile);
    bool selfUpdate() const { return m_selfUpdate; }

protected:
    bool runMode() override;

private:
    std::string m_patchFile;
    std::string m_homeFolder;
    std::string m_ownExecutable;
    std::string m_publicKeyFile;
    bool m_selfUpdate = false;
};

// Mode -cC: patch creation. Not built yet: the run reports that and fails.
class CreateUpdateRunnable : public UpdateBaseRunnable
{
public:
    CreateUpdateRunnable(const std::string &previousFolder, const std::string &currentFolder,
                         const std::string &outputArchive, bool previousGiven);

protected:
    bool runMode() override;

private:
    std::string m_previousFolder;
    std::string m_currentFolder;
    std::string m_outputArchive;
    bool m_previousGiven;
};

// Mode -cU: update from the server. Not built yet: the run reports that and
// fails.
class MakeUpdateRunnable : public UpdateBaseRunnable
{
public:
    MakeUpdateRunnable(const std::string &url, const std::string &version,
                       const std::string &homeFolder, const std::string &ownExecutable);
    bool selfUpdate() const { return false; }
    std::string reachedVersion() const { return m_version; }

protected:
    bool runMode() override;

private:
    std::string m_url;
    std::string m_version;
    std::string m_homeFolder;
    std::string m_ownExecutable;
};
