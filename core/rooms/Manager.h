#pragma once

#include "core/rooms/Id.h"
#include "core/rooms/SessionServices.h"

#include <QObject>
#include <QSharedPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain
namespace brevont::domain::analytics {
class Analytics;
} // namespace brevont::domain::analytics
namespace brevont::domain::calls {
class CallRepository;
} // namespace brevont::domain::calls

namespace core {
class MyUserInfo;
class Router;
class SessionState;
} // namespace core

namespace core::gifts {
struct BaseGift;
} // namespace core::gifts
namespace core::rooms {

class Info;
class IgnoreList;
class ManagerPrivate;
class RoomBrowser;
class Session;

// Pauses and lookups of the room manager; the defaults are the service's own values, tests
// shorten them.
struct ManagerTimings
{
    int delayBetweenRoomJoinsMs = 4000;
    int delayBeforeFirstRoomJoinAfterReconnectMs = 2000;
    // A join attempt without any answer ends as refused after this long.
    int joinAnswerTimeoutMs = 30000;
    // After the own account's verified flag changed, rooms not fully joined are joined again
    // from this long on.
    int rejoinAfterVerifiedChangeMs = 5000;
};

struct ManagerServices
{
    ManagerTimings timings;
    // The shared information object of a room (the room directory's, once it exists).
    std::function<QSharedPointer<Info>(const Id&)> roomInfo;
    SessionServices session;
    // Staff of the service join invisibly unless they chose otherwise.
    std::function<bool()> isServiceStaff;
    std::function<std::optional<bool>()> storedJoinAsInvisible;
    std::function<void(bool)> storeJoinAsInvisible;
    // Room visits are reported here; may be null.
    std::shared_ptr<brevont::domain::analytics::Analytics> analytics;
    // Asked for a room's name when a visit is reported before the name is known; may be null.
    RoomBrowser* roomBrowser = nullptr;
    // A one-to-one call starting quiets the rooms' shared videos; may be null.
    std::shared_ptr<brevont::domain::calls::CallRepository> callRepository;
    // When set, the two join pauses follow its configuration as it changes; may be null.
    Router* router = nullptr;

    static ManagerServices fromCore();
    // As fromCore(), with the services given before the locator holds them (see SessionServices).
    static ManagerServices fromServices(const Core::Services& services);
};

// Owns the rooms the user is in: one session per room, joins one at a time with a pause between
// them, selection, re-joins after a lost connection, and routing of the server's room events.
class Manager : public QObject
{
    Q_OBJECT

public:
    // `myUserInfo` (may be null) announces when the own user's record arrived.
    Manager(SessionState* sessionState, std::shared_ptr<brevont::domain::ServerGateway> gateway,
        QSharedPointer<IgnoreList> ignoreList, ManagerServices services = ManagerServices::fromCore(),
        MyUserInfo* myUserInfo = nullptr);
    ~Manager() override;

    void joinRoom(const Id& roomId, int joinSource);
    void joinRoomDeferred(const Id& roomId, int joinSource);
    void completePendingJoin(const Id& roomId);
    bool hasPendingJoin(const Id& roomId) const;
    QSharedPointer<Session> findSession(const Id& roomId) const;
    std::vector<QSharedPointer<Session>> sessions() const;
    int sessionCount() const;
    Id selectedRoomId() const;
    void selectRoom(const Id& roomId, bool emitSignal);
    void deselectAllRooms();
    QString broadcastRoomName() const;
    bool isJoinQueued(const Id& roomId) const;
    bool joinAsInvisible() const;
    void setJoinAsInvisible(bool value);
    // Connected to the gift listener: a gift given inside a room goes to that room's session.
    void onGiftReceived(const QSharedPointer<core::gifts::BaseGift>& gift);

signals:
    void roomJoined(const core::rooms::Id& roomId);
    void roomExited(const core::rooms::Id& roomId);
    void roomSelected(const core::rooms::Id& roomId);
    void allRoomsDeselected();
    void broadcastRoomNameChanged();
    void joinAsInvisibleChanged(bool value);

private:
    friend class ManagerPrivate;
    std::unique_ptr<ManagerPrivate> d;
};

// Whether any room of the manager is fully joined.
bool hasFullyJoinedRoom(const Manager& manager);

} // namespace core::rooms
