/*
 * Runs a real rooms manager against recording gateways, with the test playing the server's part in
 * a join. startJoin() asks for a room and waits until the request is recorded, answer() then emits
 * the server's reply, and session() looks up what the manager made of it. Both gateways are tied
 * to one list of calls, the one joinRequests() counts in.
 */
#pragma once

// A real rooms manager over a recording gateway, for tests of what follows rooms: joins are
// answered here as the server would, with the user as admin or not.

#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "core/session/SessionState.h"
#include "core/video/VideoViewerManager.h"
#include "domain/gateway/RoomJoinRecords.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"

#include <QTest>

#include <memory>

namespace testsupport {

class TestRoomsManager
{
public:
    TestRoomsManager()
    {
        core::rooms::ManagerServices services;
        // This pacing has to stay well below the 2000 ms that startJoin() waits.
        services.timings.delayBetweenRoomJoinsMs = 20;
        services.timings.delayBeforeFirstRoomJoinAfterReconnectMs = 5;
        services.timings.joinAnswerTimeoutMs = 30000;
        services.roomInfo
            = [](const brevont::domain::RoomId& id) { return QSharedPointer<core::rooms::Info>::create(id); };
        services.session.mediaGateway = media;
        services.session.audio.ownUserId = [] { return 10; };
        services.session.ownUserId = [] { return 10; };
        services.session.isAdministeredRoom = [](int) { return false; };
        services.session.joinToken = [](int) { return QString(); };
        services.session.muteSpeakerOnRoomJoin = [] { return false; };
        services.session.privateRoomsMuteMic = [] { return false; };
        // Captures this rather than the pointer's value, so a test can set videoViewers after
        // construction.
        services.session.videoViewers = [this] { return videoViewers; };
        services.isServiceStaff = [] { return false; };
        services.storedJoinAsInvisible = [] { return std::optional<bool>(); };
        services.storeJoinAsInvisible = [](bool) {};
        manager = std::make_unique<core::rooms::Manager>(
            &sessionState, gateway, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), services);
    }

    int joinRequests() const { return gateway->calls.count(QStringLiteral("groupJoinByTableID")); }

    // Starts the join and waits until the manager has sent it (joins are paced).
    bool startJoin(int table)
    {
        // Counting from here leaves out earlier joins: with 2 recorded, the wait ends at the
        // third. The table of the request is not compared, so start joins one at a time.
        const int before = joinRequests();
        manager->joinRoom(brevont::domain::RoomId::fromTableId(table), 0);
        return QTest::qWaitFor([&] { return joinRequests() > before; }, 2000);
    }

    // Table 5 is answered as "Room 5" with group id 1005. Nothing here checks that a join was
    // asked for, so call startJoin() first.
    void answer(int table, bool asAdmin)
    {
        brevont::domain::RoomJoinData data;
        data.roomId = brevont::domain::RoomId::fromTableId(table);
        data.roomId.setGroupId(table + 1000);
        data.name = QStringLiteral("Room %1").arg(table);
        data.audioChannelCount = 2;
        data.isAdmin = asAdmin;
        emit gateway->joined(data);
    }

    QSharedPointer<core::rooms::Session> session(int table) const
    {
        // Looks up by the table id alone, without the group id that answer() adds.
        return manager->findSession(brevont::domain::RoomId::fromTableId(table));
    }

    // Must be declared before media, whose initialiser takes the address of this gateway's call
    // list.
    std::shared_ptr<RecordingServerGateway> gateway = std::make_shared<RecordingServerGateway>();
    std::shared_ptr<RecordingMediaGateway> media = std::make_shared<RecordingMediaGateway>(&gateway->calls);
    core::SessionState sessionState { nullptr };
    // Sessions made after it is set follow its viewers (the members' viewed marks).
    core::video::VideoViewerManager* videoViewers = nullptr;
    // Declared last and so destroyed first, while the session state it was given a pointer to
    // still exists.
    std::unique_ptr<core::rooms::Manager> manager;
};

} // namespace testsupport
