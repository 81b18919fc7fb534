#include "platform/PasswordStore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace tnx {
namespace {

const QString kService = QStringLiteral("TenvoraNx");

// Runs a keyring job to its end. The job reports through a signal, so a local event loop waits
// for it; user input stays blocked meanwhile, so no menu runs in the middle of a save.
bool runJob(QKeychain::Job& job)
{
    if (!QCoreApplication::instance())
        return false; // no event loop to wait in: as if no keyring answered
    bool done = false;
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.start();
    if (!done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error() == QKeychain::NoError;
}

class KeyringPasswordStore final : public PasswordStore {
public:
    bool store(const QString& key, const QString& secret) override
    {
        QKeychain::WritePasswordJob job(kService);
        job.setKey(key);
        job.setTextData(secret);
        return runJob(job);
    }

    bool load(const QString& key, QString& secret) override
    {
        QKeychain::ReadPasswordJob job(kService);
        job.setKey(key);
        if (!runJob(job))
            return false;
        secret = job.textData();
        return true;
    }

    bool remove(const QString& key) override
    {
        QKeychain::DeletePasswordJob job(kService);
        job.setKey(key);
        return runJob(job) || job.error() == QKeychain::EntryNotFound;
    }
};

std::unique_ptr<PasswordStore>& current()
{
    static std::unique_ptr<PasswordStore> store;
    return store;
}

} // namespace

std::unique_ptr<PasswordStore> makeKeyringPasswordStore()
{
    return std::make_unique<KeyringPasswordStore>();
}

PasswordStore& passwordStore()
{
    if (!current())
        current() = makeKeyringPasswordStore();
    return *current();
}

void setPasswordStore(std::unique_ptr<PasswordStore> store)
{
    current() = std::move(store);
}

} // namespace tnx
