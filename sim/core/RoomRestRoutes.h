#pragma once

#include <QSet>
#include <QString>

#include <atomic>
#include <mutex>

namespace httplib {
class Server;
} // namespace httplib

namespace sim {

class Recorder;
class World;

// The rooms' REST routes: the room directory's look-up by ids, the mention search of a room and the
// abuse reports of rooms and users.
// Handlers run on the HTTP server's threads.
class RoomRestRoutes
{
public:
    RoomRestRoutes(World& world, Recorder& recorder);
    void install(httplib::Server& server);

    // The room look-up by ids answers `delayMs` late, and with no rooms while `empty`.
    void setRoomsByIds(int delayMs, bool empty);

    // Users listed per page of the mention search.
    static constexpr int mentionPageSize = 20;

private:
    World& world_;
    Recorder& recorder_;
    std::mutex mutex_;
    std::atomic<int> roomsByIdsDelayMs_ { 0 };
    std::atomic<bool> roomsByIdsEmpty_ { false };
    // "reporter uid/kind/id" of every report sent.
    QSet<QString> reports_;
};

} // namespace sim
