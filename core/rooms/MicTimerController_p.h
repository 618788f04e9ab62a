#pragma once

#include "core/rooms/MicTimerController.h"

namespace core::rooms {

class MicTimerControllerPrivate : public QObject
{
public:
    MicTimerControllerPrivate(MicTimerController* q, std::function<int()> ownUserId,
        QSharedPointer<Session> session, MicTimerClock clock);

    void start();
    void stop();
    void tick();
    bool counting() const { return startedAtMs >= 0; }

    MicTimerController* q;
    // When the current countdown started on the clock; -1 while none runs.
    qint64 startedAtMs = -1;
    qint64 durationMs = 0;
    std::function<int()> ownUserId;
    QSharedPointer<Session> session;
    MicTimerClock clock;
};

} // namespace core::rooms
