#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "domain/gateway/RoomAdminRecords.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <memory>
#include <unordered_set>
#include <vector>

namespace brevont::domain::admin {

enum class ListChange : qint32 {
    Kept = 1,
    Removed = 2,
    Added = 3,
};

// One entry of a list merge and what the merge does with it.
template <typename Entry> struct ListChangeEntry
{
    Entry entry;
    ListChange change = ListChange::Kept;
};

// How a received list changes a stored one, matched by user id only: first the received users the
// stored list lacks (added, in received order), then every stored entry (kept or removed, in stored
// order). Neither list is changed. Ids go through a hash set so long ban lists stay linear.
template <typename Entry>
std::vector<ListChangeEntry<Entry>> listChanges(
    const std::vector<Entry>& stored, const std::vector<Entry>& received)
{
    std::unordered_set<UserId> storedIds;
    storedIds.reserve(stored.size());
    for (const Entry& e : stored)
        storedIds.insert(e.userId);
    std::unordered_set<UserId> receivedIds;
    receivedIds.reserve(received.size());
    for (const Entry& e : received)
        receivedIds.insert(e.userId);

    std::vector<ListChangeEntry<Entry>> changes;
    changes.reserve(stored.size() + received.size());
    for (const Entry& e : received) {
        if (storedIds.count(e.userId) == 0)
            changes.push_back({ e, ListChange::Added });
    }
    for (const Entry& e : stored)
        changes.push_back({ e, receivedIds.count(e.userId) != 0 ? ListChange::Kept : ListChange::Removed });
    return changes;
}

} // namespace brevont::domain::admin

namespace brevont::domain {

// The administration of one room the user joined as an admin: the room's admin state as the server
// reports it, the members and recent visitors the room session reports, and the admin requests.
// Requests are fire-and-forget; the server's answers update the state and emit the change signals.
class RoomAdminConsole : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~RoomAdminConsole() override = default;

    virtual void setPresentationModeActive(bool active) = 0;
    virtual void addMembers(const QVector<admin::UserInfo>& members) = 0;
    virtual void removeMember(UserId userId) = 0;
    virtual bool isAutoRestrictEnabled() const = 0;
    virtual bool isWebcamRestrictEnabled() const = 0;
    virtual bool isTextRestrictEnabled() const = 0;
    virtual RoomProtectedModeParams protectedModeParams() const = 0;
    // Oldest first, at most 50.
    virtual std::vector<admin::UserInfo> recents() const = 0;
    virtual std::vector<admin::UserInfo> members() const = 0;
    virtual std::vector<admin::UserInfo> bounced() const = 0;
    virtual std::vector<admin::UserInfo> banned() const = 0;
    virtual std::vector<admin::AdminUserInfo> admins() const = 0;
    virtual int maxBanCount() const = 0;
    virtual bool superAdminsAllowedToManageAdmins() const = 0;
    virtual void setAutoRestrictEnabled(bool enabled) = 0;
    virtual void setWebcamRestrictEnabled(bool enabled) = 0;
    virtual void setTextRestrictEnabled(bool enabled) = 0;
    virtual int micTimerDuration() const = 0;
    virtual void setMicTimerDuration(int seconds) = 0;
    virtual void setStaticMessage(const QString& text) = 0;
    virtual void setProtectedMode(const RoomProtectedModeParams& params) = 0;
    virtual void takeMic(UserId userId) = 0;
    virtual void disableNewMemberGetsMic() = 0;
    virtual void giveMic(UserId userId) = 0;
    virtual void enableNewMemberGetsMic() = 0;
    virtual void muteUser(UserId userId) = 0;
    // A reason that is not empty also goes out as a complaint about the user.
    virtual void bounce(UserId userId, const QString& reason) = 0;
    virtual void unbounce(UserId userId) = 0;
    virtual void banNickname(const QString& nickname) = 0;
    virtual void unban(UserId userId) = 0;
    virtual void removeRecent(UserId userId) = 0;
    // Looks the nickname up, then asks the server; makeAdminSucceeded or makeAdminFailed follows.
    virtual void makeAdmin(const QString& nickname) = 0;
    virtual void removeAdmin(UserId userId) = 0;
    virtual void promoteToSuperAdmin(UserId userId) = 0;
    virtual void demoteSuperAdmin(UserId userId) = 0;
    virtual void closeRoom() = 0;
    virtual void cancelMicRequest(UserId userId) = 0;
    virtual void moveMicRequestPlusOne(UserId userId) = 0;
    virtual void moveMicRequestMinusOne(UserId userId) = 0;
    virtual void moveMicRequestPlusTen(UserId userId) = 0;
    virtual void moveMicRequestMinusTen(UserId userId) = 0;
    virtual void removeAllHands() = 0;
    virtual void deleteAllMessagesFromUser(UserId userId) = 0;
    virtual void setRoomHistoryEnabled(bool enabled) = 0;
    virtual void clearRoomChatHistory() = 0;
    virtual bool isHistoryModeChangeAllowed() const = 0;
    virtual bool isClearRoomHistoryAllowed() const = 0;
    virtual bool isDeleteAllMessagesFromUserAllowed() const = 0;
    virtual bool isRoomHistoryEnabled() const = 0;
    virtual bool isClearingRoomChatHistory() const = 0;
    virtual void clearRecents() = 0;
    virtual void unbounceAll() = 0;
    virtual void unbanAll() = 0;
    virtual void setSuperAdminsAllowedToManageAdmins(bool allowed) = 0;
    virtual bool isPresentationModeAllowed() const = 0;
    virtual void enablePresentationMode() = 0;
    virtual void disablePresentationMode() = 0;
    // Makes the member the presenter and, shortly after, gives them the microphone.
    virtual void setPresenter(UserId userId) = 0;
    virtual void setFeaturedContentMode2() = 0;
    virtual void resetFeaturedContentMode() = 0;

signals:
    void changedRecents();
    void changedMembers();
    void changedAdmins();
    void changedBounced();
    void changedBanned();
    void changedRestrictions();
    void protectedModeChanged();
    void makeAdminSucceeded();
    void makeAdminFailed(const QString& errorMessage = QString());
    void superAdminsAllowedToManageAdminsChanged();
    void roomChatHistoryCleared();
    void clearRoomChatHistoryFailed();
    void roomChatHistoryStateChanged();
    void micTimerDurationUpdated();
    // The room session closes the room; it must not destroy the console inside this signal.
    void closeRoomRequested();
};

class RoomAdminConsoleFactory
{
public:
    virtual ~RoomAdminConsoleFactory() = default;
    // A new console for every call; the factory keeps no reference.
    virtual std::shared_ptr<RoomAdminConsole> create(const RoomId& roomId) = 0;
};

} // namespace brevont::domain
