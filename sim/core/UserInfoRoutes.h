#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <mutex>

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
// Handlers run on the HTTP server's threads; every request is recorded by its path, and once more as
// a "user info lookup" of its sorted ids, marked "again" when the same ids were asked for before
// (asserted by tests, not judged).
class UserInfoRoutes
{
public:
    UserInfoRoutes(World& world, Recorder& recorder);
    void install(httplib::Server& server);
    void failNext(int count) { failures_ = count; }

private:
    void noteLookup(const QStringList& words);

    World& world_;
    Recorder& recorder_;
    std::atomic<int> failures_ { 0 };
    std::mutex askedMutex_;
    QSet<QString> asked_;
};

} // namespace sim
