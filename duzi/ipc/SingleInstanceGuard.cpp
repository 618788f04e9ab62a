#include "duzi/ipc/SingleInstanceGuard.h"

#include "duzi/ipc/SingleInstanceGuard_p.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>
#endif

namespace {

// System V names are machine-wide on Unix: the user id keeps two accounts from seeing each
// other's instance.
QString userScoped(const QString& key)
{
#if defined(Q_OS_UNIX)
    return key + QStringLiteral("-u") + QString::number(::geteuid());
#else
    return key;
#endif
}

// An existing segment under our key that another account made is not an instance of ours,
// only something squatting on the name.
bool segmentBelongsToOtherUser(const QSharedMemory& segment)
{
#if defined(Q_OS_UNIX)
    const key_t key = ::ftok(QFile::encodeName(segment.nativeKey()).constData(), 'Q');
    if (key == -1)
        return false;
    const int id = ::shmget(key, 0, 0);
    if (id == -1)
        return false;
    struct shmid_ds info = {};
    if (::shmctl(id, IPC_STAT, &info) != 0)
        return errno == EACCES; // ours would be readable by us
    return info.shm_perm.uid != ::geteuid();
#else
    Q_UNUSED(segment);
    return false;
#endif
}

} // namespace

SingleInstanceGuardPrivate::SingleInstanceGuardPrivate(const QString& k)
    : key(k)
    , lockKey(SingleInstanceGuard::hashedKey(k, QStringLiteral("_memLockKey")))
    , segmentKey(SingleInstanceGuard::hashedKey(k, QStringLiteral("_sharedmemKey")))
    , segment(userScoped(segmentKey))
    , lock(userScoped(lockKey), 1, QSystemSemaphore::Open)
{
}

SingleInstanceGuard::SingleInstanceGuard(const QString& key)
    : d(std::make_unique<SingleInstanceGuardPrivate>(key))
{
    // Where segments outlive a crashed owner, the last detach removes the one left behind.
    d->lock.acquire();
    {
        QSharedMemory probe(userScoped(d->segmentKey));
        probe.attach(QSharedMemory::ReadWrite);
    }
    d->lock.release();
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    release();
}

bool SingleInstanceGuard::tryClaim()
{
    d->lock.acquire();
    const bool created = d->segment.create(8, QSharedMemory::ReadWrite);
    const QSharedMemory::SharedMemoryError error = d->segment.error();
    const QString errorText = d->segment.errorString();
    const bool squatted
        = !created && error == QSharedMemory::AlreadyExists && segmentBelongsToOtherUser(d->segment);
    d->lock.release();

    if (created)
        return true;
    release();
    if (error == QSharedMemory::AlreadyExists && !squatted)
        return false;
    if (squatted)
        qWarning() << "Single-instance marker" << d->key
                   << "is held by another user; starting as first instance";
    else
        qWarning() << "Single-instance marker" << d->key
                   << "unusable, starting as first instance:" << errorText;
    return true;
}

void SingleInstanceGuard::release()
{
    d->lock.acquire();
    if (d->segment.isAttached())
        d->segment.detach();
    d->lock.release();
}

QString SingleInstanceGuard::hashedKey(const QString& key, const QString& suffix)
{
    QByteArray data = key.toUtf8();
    data.append(suffix.toUtf8());
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex());
}
