#include "core/rooms/CurrentTalkers.h"
#include "core/rooms/CurrentTalkers_p.h"

namespace core::rooms {

CurrentTalkers::CurrentTalkers(QObject* parent)
    : ICurrentTalkers(parent)
    , d(std::make_unique<CurrentTalkersPrivate>(this))
{
}

CurrentTalkers::~CurrentTalkers() = default;

QVector<int> CurrentTalkers::talkers() const
{
    return d->talkers;
}

bool CurrentTalkers::contains(int userId) const
{
    return d->talkers.contains(userId);
}

void CurrentTalkers::talkingStarted(int userId, bool isMember)
{
    if (!isMember) {
        d->pending.append(userId);
        return;
    }
    if (d->talkers.contains(userId))
        return;
    d->talkers.append(userId);
    emit talkerAdded(userId);
}

void CurrentTalkers::talkingStopped(int userId)
{
    if (d->pending.removeOne(userId))
        return;
    if (d->talkers.removeOne(userId))
        emit talkerRemoved(userId);
}

void CurrentTalkers::memberJoined(int userId)
{
    if (!d->pending.removeOne(userId))
        return;
    if (d->talkers.contains(userId))
        return;
    d->talkers.append(userId);
    emit talkerAdded(userId);
}

void CurrentTalkers::memberLeft(int userId)
{
    if (d->talkers.removeOne(userId))
        emit talkerRemoved(userId);
}

void CurrentTalkers::clear()
{
    // Receivers still see every talker while each removal is announced.
    const QVector<int> snapshot = d->talkers;
    for (int id : snapshot)
        emit talkerRemoved(id);
    d->talkers.clear();
    d->pending.clear();
}

} // namespace core::rooms
