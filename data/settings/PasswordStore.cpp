#include "data/settings/PasswordStore.h"

#include "duzi/base/Reply.h"

#include <QDebug>

#include <qt5keychain/keychain.h>

namespace brevont::data {

using domain::SecretResult;
using domain::SecretStatus;
using SecretReply = duzi::base::Reply<SecretResult>;

namespace {

SecretStatus statusOf(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError:
        return SecretStatus::Ok;
    case QKeychain::EntryNotFound:
        return SecretStatus::NotFound;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        return SecretStatus::Denied;
    case QKeychain::CouldNotDeleteEntry:
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
    case QKeychain::OtherError:
        break;
    }
    // No bus, no service, or the service failed: either way nothing was stored.
    return SecretStatus::Unavailable;
}

// Starts the job and completes the reply from its outcome. The job never falls back to a
// plain-text file.
SecretReply* run(QKeychain::Job* job, const QString& account, const char* what, bool notFoundIsOk)
{
    auto* reply = new SecretReply;
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(account);
    QObject::connect(
        job, &QKeychain::Job::finished, reply, [reply, account, what, notFoundIsOk](QKeychain::Job* done) {
            SecretResult result;
            result.status = statusOf(done->error());
            if (notFoundIsOk && result.status == SecretStatus::NotFound)
                result.status = SecretStatus::Ok;
            if (result.status == SecretStatus::Ok) {
                if (auto* readJob = qobject_cast<QKeychain::ReadPasswordJob*>(done))
                    result.secret = readJob->textData();
            } else if (result.status != SecretStatus::NotFound) {
                // The account name is not secret; the secret itself is never logged.
                qWarning().noquote() << "PasswordStore:" << what << "failed for" << account << "-"
                                     << done->errorString();
            }
            reply->setValue(result);
            reply->finishLater();
        });
    job->start();
    return reply;
}

} // namespace

PasswordStore::PasswordStore(const QString& serviceName, QObject* parent)
    : QObject(parent)
    , serviceName_(serviceName)
{
}

PasswordStore::~PasswordStore() = default;

SecretReply* PasswordStore::read(const QString& account)
{
    return run(new QKeychain::ReadPasswordJob(serviceName_), account, "reading", false);
}

SecretReply* PasswordStore::write(const QString& account, const QString& secret)
{
    auto* job = new QKeychain::WritePasswordJob(serviceName_);
    job->setTextData(secret);
    return run(job, account, "storing", false);
}

SecretReply* PasswordStore::remove(const QString& account)
{
    return run(new QKeychain::DeletePasswordJob(serviceName_), account, "removing", true);
}

} // namespace brevont::data
