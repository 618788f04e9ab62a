#pragma once

#include "core/rooms/CurrentTalkers.h"

namespace core::rooms {

class CurrentTalkersPrivate : public QObject
{
public:
    explicit CurrentTalkersPrivate(CurrentTalkers* q)
        : q(q)
    {
    }

    CurrentTalkers* q;
    QVector<int> talkers;
    // May hold an id more than once; each stop takes out one entry.
    QVector<int> pending;
};

} // namespace core::rooms
