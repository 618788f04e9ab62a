/*
 * Stores the queue as entries of a shared member and its request time.
 */
#pragma once

#include "core/rooms/WaitingListImpl.h"

namespace core::rooms {

class WaitingListImplPrivate : public QObject
{
public:
    struct Entry
    {
        QSharedPointer<IMember> member;
        qint64 requestTime = 0;
    };

    explicit WaitingListImplPrivate(WaitingListImpl* q)
        : q(q)
    {
    }

    WaitingListImpl* q;
    // Sorted by requestTime between calls; index 0 is position 1.
    std::vector<Entry> entries;
};

} // namespace core::rooms
