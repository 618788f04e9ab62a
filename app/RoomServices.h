#pragma once

#include "core/Core.h"
#include "core/rooms/Manager.h"

#include <QString>

#include <functional>
#include <memory>

namespace brevont::domain {
class RoomJoinTokenRepository;
class ServerGateway;
} // namespace brevont::domain

// The room manager's services at start-up, made from `services` before they are published, with the
// data layer's admin console and chat history over `gateway` and the services' web client.
core::rooms::ManagerServices startupRoomServices(
    const core::Core::Services& services, std::shared_ptr<brevont::domain::ServerGateway> gateway);

// A private room's join token as the directory knows it at the time of the call; empty while unknown
// or once the directory's store is gone (the directory owns it; this only looks into it).
std::function<QString(int)> privateRoomJoinTokens(std::weak_ptr<brevont::domain::RoomJoinTokenRepository> tokens);
