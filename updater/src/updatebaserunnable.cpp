#include "updatebaserunnable.h"

#include "extractupdate.h"
#include "messageroutes.h"
#include "updatelog.h"
#include "updateui.h"

void UpdateBaseRunnable::run()
{
    m_success = runMode();
    UpdateUI *ui = UpdateUI::current();
    if (!m_success && ui && !ui->errors().empty()) {
        const std::string text = "Errors occurred during execution. See log for details.\n"
                                 + UpdateLog::instance().path();
        ui->message(text);
        UpdateLog::instance().errorLine(text);
    }
    if (ui)
        ui->finish();
}

ExtractUpdateRunnable::ExtractUpdateRunnable(const std::string &patchFile,
                                             const std::string &homeFolder,
                                             const std::string &ownExecutable,
                                             const std::string &publicKeyFile)
    : m_patchFile(patchFile)
    , m_homeFolder(homeFolder)
    , m_ownExecutable(ownExecutable)
    , m_publicKeyFile(publicKeyFile)
{}

bool ExtractUpdateRunnable::runMode()
{
    return applyPatchArchive(m_patchFile, m_homeFolder, m_ownExecutable, m_publicKeyFile,
                             m_selfUpdate);
}

CreateUpdateRunnable::CreateUpdateRunnable(const std::string &previousFolder,
                                           const std::string &currentFolder,
                                           const std::string &outputArchive, bool previousGiven)
    : m_previousFolder(previousFolder)
    , m_currentFolder(currentFolder)
    , m_outputArchive(outputArchive)
    , m_previousGiven(previousGiven)
{}

bool CreateUpdateRunnable::runMode()
{
    Routes::error("Patch creation is not available in this build.");
    return false;
}

MakeUpdateRunnable::MakeUpdateRunnable(const std::string &url, const std::string &version,
                                       const std::string &homeFolder,
                                       const std::string &ownExecutable)
    : m_url(url)
    , m_version(version)
    , m_homeFolder(homeFolder)
    , m_ownExecutable(ownExecutable)
{}

bool MakeUpdateRunnable::runMode()
{
    Routes::error("Update from the server is not available in this build.");
    return false;
}
