#pragma once

// Real room sessions for the tests of the room's widgets, fed by recording gateways: the services a
// session under test runs with, and the Lounge's join answer.

#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/rooms/SessionServices.h"
#include "data/rooms/RoomAdminConsoleFactoryImpl.h"
#include "domain/gateway/RoomJoinRecords.h"

#include <QSharedPointer>
#include <QString>

#include <memory>

namespace roomstest {

// The services of a session over `media` for the own user `ownUid`: no administered room,
// `joinToken` for every room, the speaker and the private rooms' microphone left on.
inline core::rooms::SessionServices sessionServices(
    std::shared_ptr<brevont::domain::MediaServerGateway> media, int ownUid, const QString& joinToken = QString())
{
    core::rooms::SessionServices services;
    services.mediaGateway = std::move(media);
    services.audio.ownUserId = [ownUid] { return ownUid; };
    services.audio.lateReconnectDelayMs = [] { return 1000; };
    services.ownUserId = [ownUid] { return ownUid; };
    services.isAdministeredRoom = [](int) { return false; };
    services.joinToken = [joinToken](int) { return joinToken; };
    services.muteSpeakerOnRoomJoin = [] { return false; };
    services.privateRoomsMuteMic = [] { return false; };
    return services;
}

// The join answer of the room `id` as the group `group`: "Lounge" with `channels` audio channels.
inline brevont::domain::RoomJoinData loungeJoinData(brevont::domain::RoomId id, int group, int channels)
{
    brevont::domain::RoomJoinData data;
    data.roomId = id;
    data.roomId.setGroupId(group);
    data.name = QStringLiteral("Lounge");
    data.audioChannelCount = channels;
    return data;
}

// A session of the room at `table` with its moderation console, joined as the Lounge of `group`
// (admin or not); its member list is the test's to give.
inline QSharedPointer<core::rooms::Session> joinedLounge(std::shared_ptr<brevont::domain::ServerGateway> gateway,
    std::shared_ptr<brevont::domain::MediaServerGateway> media, int ownUid, int table, int group, int channels,
    bool admin)
{
    core::rooms::SessionServices services = sessionServices(std::move(media), ownUid);
    services.adminConsoleFactory = std::make_shared<brevont::data::RoomAdminConsoleFactoryImpl>(gateway);
    auto s = QSharedPointer<core::rooms::Session>::create(
        QSharedPointer<core::rooms::Info>::create(brevont::domain::RoomId::fromTableId(table)), gateway,
        QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
    s->join();
    brevont::domain::RoomJoinData data = loungeJoinData(brevont::domain::RoomId::fromTableId(table), group, channels);
    data.isAdmin = admin;
    s->onJoined(data);
    return s;
}

} // namespace roomstest
