#include "domain/analytics/Analytics.h"

namespace brevont::domain::analytics {

Analytics::Analytics() = default;
Analytics::~Analytics() = default;

void Analytics::roomEntered(const RoomInfoModel&) { }
void Analytics::roomLeft(const RoomInfoModel&) { }
void Analytics::bouncedFromRoom(const RoomInfoModel&, int) { }
void Analytics::bannedFromRoom(const RoomInfoModel&, int) { }
void Analytics::publicRoomVisitStarted() { }
void Analytics::publicRoomVisitEnded() { }
void Analytics::privateRoomVisitStarted() { }
void Analytics::privateRoomVisitEnded() { }
void Analytics::microphoneTakenInRoom(const RoomId&) { }
void Analytics::microphoneReleasedInRoom(const RoomId&) { }
void Analytics::roomMessageSent() { }
void Analytics::homeOpened(int) { }
void Analytics::rewardsOpened(int) { }
void Analytics::upgradePageOpened(int) { }
void Analytics::buyCreditsClicked(int) { }

} // namespace brevont::domain::analytics
