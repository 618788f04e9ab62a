#include "duzi/ipc/SingleInstanceGuard.h"

#include "duzi/ipc/SingleInstanceGuard_p.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QStandardPaths>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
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

SingleInstanceGuardPrivate::LockFile SingleInstanceGuardPrivate::claimLockFile()
{
#if defined(Q_OS_UNIX)
    if (lockFileDescriptor != -1)
        return LockFile::Held;
    // Qt hands out the runtime folder only when it is this user's own (mode 0700), so no other
    // account can make, replace or hold the file in it.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return LockFile::Unusable;
    const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + lockKey + QStringLiteral(".lock"));
    // Not inherited by the programs this one starts, which would otherwise keep the claim alive.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd == -1)
        return LockFile::Unusable;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        lockFileDescriptor = fd;
        return LockFile::Held;
    }
    const int error = errno;
    ::close(fd);
    return error == EWOULDBLOCK ? LockFile::HeldElsewhere : LockFile::Unusable;
#else
    return LockFile::Unusable;
#endif
}

void SingleInstanceGuardPrivate::releaseLockFile()
{
#if defined(Q_OS_UNIX)
    // Closing the descriptor ends the lock; the file stays for the next start.
    if (lockFileDescriptor != -1)
        ::close(lockFileDescriptor);
#endif
    lockFileDescriptor = -1;
}

bool SingleInstanceGuard::tryClaim()
{
    // The lock file is held next to the segment: a segment of ours that cannot be made (its name
    // taken by another account, or no System V IPC at all) must not let two copies run on one
    // data folder.
    const auto lockFile = d->claimLockFile();
    if (lockFile == SingleInstanceGuardPrivate::LockFile::HeldElsewhere) {
        release();
        return false;
    }

    d->lock.acquire();
    const bool created = d->segment.create(8, QSharedMemory::ReadWrite);
    const QSharedMemory::SharedMemoryError error = d->segment.error();
    const QString errorText = d->segment.errorString();
    const bool squatted
        = !created && error == QSharedMemory::AlreadyExists && segmentBelongsToOtherUser(d->segment);
    d->lock.release();

    if (created)
        return true;
    if (error == QSharedMemory::AlreadyExists && !squatted) {
        release();
        return false;
    }
    if (lockFile == SingleInstanceGuardPrivate::LockFile::Held) {
        if (squatted)
            qWarning() << "Single-instance marker" << d->key
                       << "is held by another user; the lock file keeps this instance the only one";
        else
            qWarning() << "Single-instance marker" << d->key
                       << "unusable, starting as first instance on the lock file alone:" << errorText;
        return true;
    }
    release();
    qWarning() << "Single-instance marker" << d->key
               << "cannot be held, neither the segment nor the lock file; not starting a second copy:"
               << (squatted ? QStringLiteral("segment held by another user") : errorText);
    return false;
}

void SingleInstanceGuard::release()
{
    d->lock.acquire();
    if (d->segment.isAttached())
        d->segment.detach();
    d->lock.release();
    d->releaseLockFile();
}

QString SingleInstanceGuard::hashedKey(const QString& key, const QString& suffix)
{
    QByteArray data = key.toUtf8();
    data.append(suffix.toUtf8());
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex());
}
