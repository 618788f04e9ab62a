/*
 * Gives each operation of the room admin interface an inert body: commands return without effect
 * and emit nothing, and queries answer false, zero or an empty value. There are no fields, so a
 * command never shows up in a later query. A test that needs the two to agree overrides both in
 * its subclass and keeps the state there.
 */
#pragma once

// An admin console that does nothing and knows nothing: tests derive from it and override the
// operations they watch.

#include "domain/rooms/RoomAdminConsole.h"

namespace testsupport {

// Every stub is marked override, so a changed signature in the interface fails to compile here
// instead of leaving a stub that is no longer called.
class NullRoomAdminConsole : public brevont::domain::RoomAdminConsole
{
public:
    void setPresentationModeActive(bool) override { }
    void addMembers(const QVector<brevont::domain::admin::UserInfo>&) override { }
    void removeMember(brevont::domain::UserId) override { }
    bool isAutoRestrictEnabled() const override { return false; }
    bool isWebcamRestrictEnabled() const override { return false; }
    bool isTextRestrictEnabled() const override { return false; }
    // The braces value-initialise the parameters, so this does not reflect what setProtectedMode()
    // was given.
    brevont::domain::RoomProtectedModeParams protectedModeParams() const override { return {}; }
    // This list and the four after it are separate queries and come back empty independently: a
    // test that supplies an admin through admins() still has no such user in members().
    std::vector<brevont::domain::admin::UserInfo> recents() const override { return {}; }
    std::vector<brevont::domain::admin::UserInfo> members() const override { return {}; }
    std::vector<brevont::domain::admin::UserInfo> bounced() const override { return {}; }
    std::vector<brevont::domain::admin::UserInfo> banned() const override { return {}; }
    std::vector<brevont::domain::admin::AdminUserInfo> admins() const override { return {}; }
    int maxBanCount() const override { return 0; }
    bool superAdminsAllowedToManageAdmins() const override { return false; }
    void setAutoRestrictEnabled(bool) override { }
    void setWebcamRestrictEnabled(bool) override { }
    void setTextRestrictEnabled(bool) override { }
    int micTimerDuration() const override { return 0; }
    // The duration is dropped: after setMicTimerDuration(30), micTimerDuration() still answers 0.
    void setMicTimerDuration(int) override { }
    void setStaticMessage(const QString&) override { }
    void setProtectedMode(const brevont::domain::RoomProtectedModeParams&) override { }
    void takeMic(brevont::domain::UserId) override { }
    void disableNewMemberGetsMic() override { }
    void giveMic(brevont::domain::UserId) override { }
    void enableNewMemberGetsMic() override { }
    void muteUser(brevont::domain::UserId) override { }
    void bounce(brevont::domain::UserId, const QString&) override { }
    void unbounce(brevont::domain::UserId) override { }
    // Takes a nickname where unban() takes a user id, so a subclass that pairs the two needs its
    // own mapping between them. makeAdmin() and removeAdmin() differ in the same way.
    void banNickname(const QString&) override { }
    void unban(brevont::domain::UserId) override { }
    void removeRecent(brevont::domain::UserId) override { }
    void makeAdmin(const QString&) override { }
    void removeAdmin(brevont::domain::UserId) override { }
    void promoteToSuperAdmin(brevont::domain::UserId) override { }
    void demoteSuperAdmin(brevont::domain::UserId) override { }
    void closeRoom() override { }
    void cancelMicRequest(brevont::domain::UserId) override { }
    // Each step size and direction is an operation of its own, so a test that watches the mic
    // queue overrides all four moves or misses some of them.
    void moveMicRequestPlusOne(brevont::domain::UserId) override { }
    void moveMicRequestMinusOne(brevont::domain::UserId) override { }
    void moveMicRequestPlusTen(brevont::domain::UserId) override { }
    void moveMicRequestMinusTen(brevont::domain::UserId) override { }
    void removeAllHands() override { }
    void deleteAllMessagesFromUser(brevont::domain::UserId) override { }
    void setRoomHistoryEnabled(bool) override { }
    void clearRoomChatHistory() override { }
    // These permission queries deny by default. Code that asks before it acts will not reach the
    // command, so a test of the command has to override the matching query too.
    bool isHistoryModeChangeAllowed() const override { return false; }
    bool isClearRoomHistoryAllowed() const override { return false; }
    bool isDeleteAllMessagesFromUserAllowed() const override { return false; }
    bool isRoomHistoryEnabled() const override { return false; }
    // Stays false even right after clearRoomChatHistory(), so no clearing ever appears to be in
    // progress.
    bool isClearingRoomChatHistory() const override { return false; }
    void clearRecents() override { }
    void unbounceAll() override { }
    void unbanAll() override { }
    void setSuperAdminsAllowedToManageAdmins(bool) override { }
    bool isPresentationModeAllowed() const override { return false; }
    void enablePresentationMode() override { }
    void disablePresentationMode() override { }
    void setPresenter(brevont::domain::UserId) override { }
    void setFeaturedContentMode2() override { }
    void resetFeaturedContentMode() override { }
};

} // namespace testsupport
