#include "data/analytics/AnalyticsImpl.h"
#include "data/analytics/AnalyticsImpl_p.h"

namespace brevont::data::analytics {

using domain::RoomId;
using domain::RoomInfoModel;
using domain::analytics::Analytics;

AnalyticsImpl::AnalyticsImpl()
    : d(std::make_unique<AnalyticsImplPrivate>())
{
}

AnalyticsImpl::~AnalyticsImpl() = default;

void AnalyticsImpl::addBackEnd(std::shared_ptr<Analytics> backEnd)
{
    if (backEnd)
        d->backEnds.push_back(std::move(backEnd));
}

void AnalyticsImpl::roomEntered(const RoomInfoModel& room)
{
    d->forEach([&](Analytics& a) { a.roomEntered(room); });
}

void AnalyticsImpl::roomLeft(const RoomInfoModel& room)
{
    d->forEach([&](Analytics& a) { a.roomLeft(room); });
}

void AnalyticsImpl::bouncedFromRoom(const RoomInfoModel& room, int adminUserId)
{
    d->forEach([&](Analytics& a) { a.bouncedFromRoom(room, adminUserId); });
}

void AnalyticsImpl::bannedFromRoom(const RoomInfoModel& room, int adminUserId)
{
    d->forEach([&](Analytics& a) { a.bannedFromRoom(room, adminUserId); });
}

void AnalyticsImpl::publicRoomVisitStarted()
{
    d->forEach([](Analytics& a) { a.publicRoomVisitStarted(); });
}

void AnalyticsImpl::publicRoomVisitEnded()
{
    d->forEach([](Analytics& a) { a.publicRoomVisitEnded(); });
}

void AnalyticsImpl::privateRoomVisitStarted()
{
    d->forEach([](Analytics& a) { a.privateRoomVisitStarted(); });
}

void AnalyticsImpl::privateRoomVisitEnded()
{
    d->forEach([](Analytics& a) { a.privateRoomVisitEnded(); });
}

void AnalyticsImpl::microphoneTakenInRoom(const RoomId& roomId)
{
    d->forEach([&](Analytics& a) { a.microphoneTakenInRoom(roomId); });
}

void AnalyticsImpl::microphoneReleasedInRoom(const RoomId& roomId)
{
    d->forEach([&](Analytics& a) { a.microphoneReleasedInRoom(roomId); });
}

void AnalyticsImpl::roomMessageSent()
{
    d->forEach([](Analytics& a) { a.roomMessageSent(); });
}

void AnalyticsImpl::homeOpened(int source)
{
    d->forEach([source](Analytics& a) { a.homeOpened(source); });
}

void AnalyticsImpl::rewardsOpened(int source)
{
    d->forEach([source](Analytics& a) { a.rewardsOpened(source); });
}

void AnalyticsImpl::upgradePageOpened(int source)
{
    d->forEach([source](Analytics& a) { a.upgradePageOpened(source); });
}

void AnalyticsImpl::buyCreditsClicked(int source)
{
    d->forEach([source](Analytics& a) { a.buyCreditsClicked(source); });
}

} // namespace brevont::data::analytics
