#include "app/productinfo.h"
#include "app/sessionbus.h"
#include "cloud/passwordstore.h"

#include <QEventLoop>

#include <qt5keychain/keychain.h>

namespace {

// QtKeychain answers through its jobs' finished signal; each call here waits
// for it in a local event loop. The plain-text fallback stays off: without a
// secret store nothing is kept.
class KeychainPasswordStore : public PasswordStore
{
public:
    bool writePassword(const QString &login, const QString &password) override
    {
        QKeychain::WritePasswordJob job(serviceName());
        job.setKey(login);
        job.setTextData(password);
        return run(job);
    }

    bool readPassword(const QString &login, QString *password) override
    {
        QKeychain::ReadPasswordJob job(serviceName());
        job.setKey(login);
        const bool ok = run(job);
        if (password)
            *password = ok ? job.textData() : QString();
        return ok;
    }

    bool deletePassword(const QString &login) override
    {
        QKeychain::DeletePasswordJob job(serviceName());
        job.setKey(login);
        return run(job);
    }

    bool isAvailable() override
    {
        if (!sessionBusAvailable())
            return false;
        // A store that answers "no such entry" is there.
        QKeychain::ReadPasswordJob job(serviceName());
        job.setKey(QStringLiteral("store probe"));
        run(job);
        return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
    }

private:
    static QString serviceName() { return ProductInfo::name(); }

    static bool run(QKeychain::Job &job)
    {
        // Without a session bus the store is not asked at all (see sessionbus.h).
        if (!sessionBusAvailable())
            return false;
        job.setAutoDelete(false);
        job.setInsecureFallback(false);
        QEventLoop loop;
        bool done = false;
        QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
            done = true;
            loop.quit();
        });
        job.start();
        // A store that is not there may answer within start().
        if (!done)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        return job.error() == QKeychain::NoError;
    }
};

} // namespace

std::unique_ptr<PasswordStore> createKeychainPasswordStore()
{
    return std::make_unique<KeychainPasswordStore>();
}
