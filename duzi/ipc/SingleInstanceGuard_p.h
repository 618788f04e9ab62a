#pragma once

#include <QSharedMemory>
#include <QString>
#include <QSystemSemaphore>

class SingleInstanceGuardPrivate
{
public:
    explicit SingleInstanceGuardPrivate(const QString& k);

    QString key;
    QString lockKey;
    QString segmentKey;
    QSharedMemory segment;
    QSystemSemaphore lock;
};
