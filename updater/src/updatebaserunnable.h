#pragma once

#include "version.h"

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
    // installedRelease: the installation's release (empty: not known)
    ExtractUpdateRunnable(const std::string &patchFile, const std::string &homeFolder,
                          const std::string &ownExecutable, const std::string &publicKeyFile,
                          const std::string &installedRelease = std::string());
    bool selfUpdate() const { return m_selfUpdate; }

protected:
    bool runMode() override;

private:
    std::string m_patchFile;
    std::string m_homeFolder;
    std::string m_ownExecutable;
    std::string m_publicKeyFile;
    std::string m_installedRelease;
    bool m_selfUpdate = false;
};

// Mode -cC: patch creation from two release folders; with a private key the
// archive is signed ("<archive>.sig"), and with a version as well the
// signature of the server's form is written too.
class CreateUpdateRunnable : public UpdateBaseRunnable
{
public:
    CreateUpdateRunnable(const std::string &previousFolder, const std::string &currentFolder,
                         const std::string &outputArchive, bool previousGiven,
                         const std::string &privateKeyFile = std::string(),
                         const std::string &version = std::string(),
                         const std::string &madeFrom = std::string());

protected:
    bool runMode() override;

private:
    std::string m_previousFolder;
    std::string m_currentFolder;
    std::string m_outputArchive;
    bool m_previousGiven;
    std::string m_privateKeyFile;
    std::string m_version;
    std::string m_madeFrom;
};

// Mode -cU: update from the server.
class MakeUpdateRunnable : public UpdateBaseRunnable
{
public:
    MakeUpdateRunnable(const std::string &url, const Version &version,
                       const std::string &homeFolder, const std::string &ownExecutable,
                       const std::string &publicKeyFile);
    bool selfUpdate() const { return m_selfUpdate; }
    // the version the run reached (the installed one unless a patch replaced
    // the updater)
    std::string reachedVersion() const { return m_version.text(); }

protected:
    bool runMode() override;

private:
    std::string m_url;
    Version m_version;
    std::string m_homeFolder;
    std::string m_ownExecutable;
    std::string m_publicKeyFile;
    bool m_selfUpdate = false;
};
