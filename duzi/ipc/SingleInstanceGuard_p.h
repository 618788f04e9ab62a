#pragma once

#include <QSharedMemory>
#include <QString>
#include <QSystemSemaphore>

class SingleInstanceGuardPrivate
{
public:
    explicit SingleInstanceGuardPrivate(const QString& k);

    enum class LockFile { Held, HeldElsewhere, Unusable };
    // A lock on a file named by the lock key in the user's runtime folder, which the kernel drops
    // with a holder that dies.
    LockFile claimLockFile();
    void releaseLockFile();

    QString key;
    QString lockKey;
    QString segmentKey;
    QSharedMemory segment;
    QSystemSemaphore lock;
    int lockFileDescriptor = -1;
};
