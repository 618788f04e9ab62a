/*
 * Holds the preview cache for the storage; the pointer is null until the storage's constructor
 * body assigns it.
 */
#pragma once

#include "core/chatlog/PendingUrlMetadataStorage.h"
#include "duzi/cache/ICache.h"

#include <QSharedPointer>

namespace core::chatlog {

class PendingUrlMetadataStoragePrivate
{
public:
    explicit PendingUrlMetadataStoragePrivate(PendingUrlMetadataStorage* q)
        : q(q)
    {
    }

    PendingUrlMetadataStorage* q;
    QSharedPointer<duzi::cache::ICache<QString>> cache;
};

} // namespace core::chatlog
