#pragma once

#include <atomic>

namespace httplib {
class Server;
} // namespace httplib

namespace sim {

class Recorder;
class World;

// The legacy web service's user information:
//   GET /ws/mobile/UserWS.getMultiUserInfoByUids/UID,UID,...   one record per known user, in
//       the order asked; unknown users are left out. Service accounts (1, 2, 10, 11, 28) and ids
//       of 0 or below are a violation: the client never asks for them.
// Knob: failNext(N) answers the next N requests with HTTP 500.
// Handlers run on the HTTP server's threads; every request is recorded by its path.
class UserInfoRoutes
{
public:
    UserInfoRoutes(World& world, Recorder& recorder);
    void install(httplib::Server& server);
    void failNext(int count) { failures_ = count; }

private:
    World& world_;
    Recorder& recorder_;
    std::atomic<int> failures_ { 0 };
};

} // namespace sim
