/*
 * Runs one mode of the updater on the worker thread and reports how it ended. run() calls the
 * derived class's runMode(), which hands the stored options to the function that does the work,
 * then keeps the result and ends the interface. The fields are shared with the starting thread
 * without a lock, so that thread must join the worker before it reads success(), selfUpdate() or
 * reachedVersion().
 */
#include "updatebaserunnable.h"

#include "createpatch.h"
#include "extractupdate.h"
#include "updatefromserver.h"
#include "updatelog.h"
#include "updateui.h"

void UpdateBaseRunnable::run()
{
    m_success = runMode();
    UpdateUI *ui = UpdateUI::current();
    // The message needs both a failure and errors recorded by the interface; a failure without
    // them shows only in success().
    if (!m_success && ui && !ui->errors().empty()) {
        const std::string text = "Errors occurred during execution. See log for details.\n"
                                 + UpdateLog::instance().path();
        ui->message(text);
        UpdateLog::instance().errorLine(text);
    }
    // Comes last and after failures too, since the starting thread stays in the interface loop
    // until then.
    if (ui)
        ui->finish();
}

ExtractUpdateRunnable::ExtractUpdateRunnable(const std::string &patchFile,
                                             const std::string &homeFolder,
                                             const std::string &ownExecutable,
                                             const std::string &publicKeyFile,
                                             const std::string &installedRelease)
    : m_patchFile(patchFile)
    , m_homeFolder(homeFolder)
    , m_ownExecutable(ownExecutable)
    , m_publicKeyFile(publicKeyFile)
    , m_installedRelease(installedRelease)
{}

bool ExtractUpdateRunnable::runMode()
{
    // m_selfUpdate is handed over to be filled in by the call, so it means nothing before the run
    // has ended.
    return applyPatchArchive(m_patchFile, m_homeFolder, m_ownExecutable, m_publicKeyFile,
                             m_selfUpdate, m_installedRelease);
}

CreateUpdateRunnable::CreateUpdateRunnable(const std::string &previousFolder,
                                           const std::string &currentFolder,
                                           const std::string &outputArchive, bool previousGiven,
                                           const std::string &privateKeyFile,
                                           const std::string &version, const std::string &madeFrom)
    : m_previousFolder(previousFolder)
    , m_currentFolder(currentFolder)
    , m_outputArchive(outputArchive)
    , m_previousGiven(previousGiven)
    , m_privateKeyFile(privateKeyFile)
    , m_version(version)
    , m_madeFrom(madeFrom)
{}

bool CreateUpdateRunnable::runMode()
{
    return createDiffPatch(m_previousFolder, m_currentFolder, m_outputArchive, m_previousGiven,
                           m_privateKeyFile, m_version, m_madeFrom);
}

MakeUpdateRunnable::MakeUpdateRunnable(const std::string &url, const Version &version,
                                       const std::string &homeFolder,
                                       const std::string &ownExecutable,
                                       const std::string &publicKeyFile)
    : m_url(url)
    , m_version(version)
    , m_homeFolder(homeFolder)
    , m_ownExecutable(ownExecutable)
    , m_publicKeyFile(publicKeyFile)
{}

bool MakeUpdateRunnable::runMode()
{
    // After a patch that replaced the updater, m_version holds the version reached, which the
    // restart passes on as -v.
    return updateFromServer(m_url, m_version, m_homeFolder, m_ownExecutable, m_publicKeyFile,
                            m_selfUpdate);
}
