#pragma once

// The service's own executable on a data folder, with the program's service
// settings pointed at it, and what the fault tests start it under: a limit
// on the size of the files it writes (a full disk), and, for root, no right
// to write where the permissions forbid it (a read-only folder).

#include "app/appconfig.h"
#include "cloud/contentsource.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/networkmanager.h"
#include "localservice/localservice.h"
#include "tests/support/testmain.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <memory>

#include <grp.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace LocalServiceFixture {

inline const char processKey[] = "0x0123456789abcdef";

// A process that applies its limits in the child, before the service starts.
class LimitedProcess : public QProcess
{
public:
    // Files the child writes stay below bytes (0: no limit); writing beyond
    // fails with EFBIG, as on a full disk, once the signal is ignored.
    void setFileSizeLimit(qint64 bytes) { m_fileSizeLimit = bytes; }
    // The child may not write past file permissions, also as root.
    void setWithoutOverride(bool without) { m_withoutOverride = without; }
    // The child may hold this many open files (0: the limit it inherits).
    void setOpenFileLimit(int files) { m_openFileLimit = files; }

protected:
    void setupChildProcess() override
    {
        if (m_fileSizeLimit > 0) {
            const rlimit limit{rlim_t(m_fileSizeLimit), rlim_t(m_fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
            ::signal(SIGXFSZ, SIG_IGN);
        }
        if (m_openFileLimit > 0) {
            const rlimit limit{rlim_t(m_openFileLimit), rlim_t(m_openFileLimit)};
            setrlimit(RLIMIT_NOFILE, &limit);
        }
        if (m_withoutOverride) {
            // Taken out of the bounding set, the capabilities are gone after
            // the exec, whatever the user. Where that is not allowed, root
            // becomes an ordinary user.
            for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
                prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
            if (geteuid() == 0 && prctl(PR_CAPBSET_READ, CAP_DAC_OVERRIDE, 0, 0, 0) != 0) {
                setgroups(0, nullptr);
                if (setgid(65534) != 0 || setuid(65534) != 0)
                    _exit(125);
            }
        }
    }

private:
    qint64 m_fileSizeLimit = 0;
    bool m_withoutOverride = false;
    int m_openFileLimit = 0;
};

class ServiceProcess
{
public:
    explicit ServiceProcess(const QString &folder, const QStringList &options = {})
        : m_folder(folder)
        , m_options(options)
    {}
    ~ServiceProcess() { stop(); }

    LimitedProcess &process() { return m_process; }

    bool start()
    {
        const QString portFile = m_folder + ".port";
        QFile::remove(portFile);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral(VELMORA_LOCALSERVICE_EXECUTABLE),
                        QStringList{"--key", processKey, "--port-file", portFile} + m_options
                                + QStringList{m_folder});
        if (!m_process.waitForStarted(10000))
            return false;
        if (!QTest::qWaitFor(
                    [&] {
                        return QFile(portFile).size() > 0
                               || m_process.state() == QProcess::NotRunning;
                    },
                    60000))
            return false;
        m_port = TestSupport::fileBytes(portFile).trimmed().toInt();
        if (m_port <= 0)
            return false;
        // The start-up lines follow the port file.
        if (!QTest::qWaitFor(
                    [&] { return m_output.append(m_process.readAll()).contains("Data folder"); },
                    10000))
            return false;
        const QString host = QStringLiteral("http://127.0.0.1:%1").arg(m_port);
        AppConfig *config = AppConfig::instance();
        config->setValue("service/host", host);
        config->setValue("service/host_ru", host);
        config->setValue("service/newshost", host);
        config->setValue("service/logindatakey", QString::fromLatin1(processKey));
        NetworkManager::instance()->setRegion("en");
        return true;
    }

    // Runs the service to its end when it cannot start; its exit code.
    int runToEnd()
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral(VELMORA_LOCALSERVICE_EXECUTABLE),
                        QStringList{"--key", processKey} + m_options + QStringList{m_folder});
        if (!m_process.waitForFinished(60000))
            return -1;
        m_output.append(m_process.readAll());
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

    bool stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return true;
        m_process.terminate();
        const bool ended = m_process.waitForFinished(10000);
        m_output.append(m_process.readAll());
        return ended;
    }

    // Ends the service at once, as a crash or a power cut does.
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(10000);
    }

    int exitCode() const { return m_process.exitCode(); }
    int port() const { return m_port; }
    QByteArray output() const { return m_output; }

private:
    QString m_folder;
    QStringList m_options;
    LimitedProcess m_process;
    int m_port = 0;
    QByteArray m_output;
};

// A blocking call through a content source of the program, signed in as
// login; the string "failed" when the call failed.
inline QJsonValue processCall(const QString &login, const QString &password, const QString &method,
                              const QJsonObject &params = {})
{
    ContentSourceManager::instance()->setLoginPassword(login,
                                                       LocalService::passwordDigest(password));
    std::unique_ptr<ContentSource> source(ContentSourceManager::instance()->createSource(nullptr));
    QJsonValue result(QStringLiteral("failed"));
    source->callBlocking(method, params, result);
    return result;
}

} // namespace LocalServiceFixture
