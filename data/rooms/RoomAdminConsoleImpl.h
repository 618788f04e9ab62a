/*
 * Declares the Qt object through which one room is administered: moderation of members, microphone
 * and hand queue control, chat history and presentation mode. Callers work against the abstract
 * console interface, and the methods here override it. All data sits in a separate private object,
 * so this header exposes neither the cached lists nor the types used to talk to the server.
 * Commands return nothing; their effect shows up in the getters as the state changes.
 */
#pragma once

#include "domain/rooms/RoomAdminConsole.h"

#include <memory>

namespace brevont::domain {
// Shared pointers to an incomplete type may be declared and passed around, so users of this header
// need not include the gateway's own header.
class ServerGateway;
} // namespace brevont::domain

namespace core::helpers {
class UserInfoQuery;
} // namespace core::helpers

namespace brevont::data {

// Complete only in the _p header; code that touches its fields has to include that one.
class RoomAdminConsoleImplPrivate;

// The admin console of one room over the chat gateway. It asks the server for the room's admin
// information once at construction; later pushes keep the state current.
class RoomAdminConsoleImpl : public domain::RoomAdminConsole
{
    Q_OBJECT

public:
    // Both services are taken as shared pointers and the private object has a shared pointer for
    // each, so holding them there keeps them alive as long as the console.
    RoomAdminConsoleImpl(domain::RoomId roomId, std::shared_ptr<domain::ServerGateway> gateway,
        std::shared_ptr<core::helpers::UserInfoQuery> userInfoQuery);
    // Has to be defined where the private class is complete, because destroying the unique_ptr
    // deletes it. An inline default here would not compile for users of this header.
    ~RoomAdminConsoleImpl() override;

    void setPresentationModeActive(bool active) override;
    void addMembers(const QVector<domain::admin::UserInfo>& members) override;
    void removeMember(domain::UserId userId) override;
    bool isAutoRestrictEnabled() const override;
    bool isWebcamRestrictEnabled() const override;
    bool isTextRestrictEnabled() const override;
    domain::RoomProtectedModeParams protectedModeParams() const override;
    // The list getters return by value, so a caller holds a snapshot that later pushes do not
    // alter. Take the result once before iterating: begin() from one call and end() from another
    // belong to different vectors.
    std::vector<domain::admin::UserInfo> recents() const override;
    std::vector<domain::admin::UserInfo> members() const override;
    std::vector<domain::admin::UserInfo> bounced() const override;
    std::vector<domain::admin::UserInfo> banned() const override;
    std::vector<domain::admin::AdminUserInfo> admins() const override;
    int maxBanCount() const override;
    bool superAdminsAllowedToManageAdmins() const override;
    void setAutoRestrictEnabled(bool enabled) override;
    void setWebcamRestrictEnabled(bool enabled) override;
    void setTextRestrictEnabled(bool enabled) override;
    int micTimerDuration() const override;
    // Counted in seconds, unlike setPresenterMicDelay, which takes milliseconds.
    void setMicTimerDuration(int seconds) override;
    void setStaticMessage(const QString& text) override;
    void setProtectedMode(const domain::RoomProtectedModeParams& params) override;
    void takeMic(domain::UserId userId) override;
    void disableNewMemberGetsMic() override;
    void giveMic(domain::UserId userId) override;
    void enableNewMemberGetsMic() override;
    void muteUser(domain::UserId userId) override;
    void bounce(domain::UserId userId, const QString& reason) override;
    void unbounce(domain::UserId userId) override;
    // Banning goes by nickname while unban needs a user id, so the two calls cannot be fed the
    // same value.
    void banNickname(const QString& nickname) override;
    void unban(domain::UserId userId) override;
    void removeRecent(domain::UserId userId) override;
    void makeAdmin(const QString& nickname) override;
    void removeAdmin(domain::UserId userId) override;
    void promoteToSuperAdmin(domain::UserId userId) override;
    void demoteSuperAdmin(domain::UserId userId) override;
    void closeRoom() override;
    void cancelMicRequest(domain::UserId userId) override;
    void moveMicRequestPlusOne(domain::UserId userId) override;
    void moveMicRequestMinusOne(domain::UserId userId) override;
    void moveMicRequestPlusTen(domain::UserId userId) override;
    void moveMicRequestMinusTen(domain::UserId userId) override;
    void removeAllHands() override;
    void deleteAllMessagesFromUser(domain::UserId userId) override;
    void setRoomHistoryEnabled(bool enabled) override;
    void clearRoomChatHistory() override;
    // Permission and setting are separate flags: history can be enabled while changing its mode is
    // not allowed.
    bool isHistoryModeChangeAllowed() const override;
    bool isClearRoomHistoryAllowed() const override;
    bool isDeleteAllMessagesFromUserAllowed() const override;
    bool isRoomHistoryEnabled() const override;
    bool isClearingRoomChatHistory() const override;
    void clearRecents() override;
    void unbounceAll() override;
    void unbanAll() override;
    void setSuperAdminsAllowedToManageAdmins(bool allowed) override;
    bool isPresentationModeAllowed() const override;
    void enablePresentationMode() override;
    void disablePresentationMode() override;
    void setPresenter(domain::UserId userId) override;
    void setFeaturedContentMode2() override;
    void resetFeaturedContentMode() override;

    // What the room session last reported; nothing here reads it.
    bool isPresentationModeActive() const;
    // How long setPresenter waits before handing over the microphone (500 ms; tests shorten it).
    void setPresenterMicDelay(int milliseconds);

private:
    // Sole owner: the private object is destroyed together with the console.
    std::unique_ptr<RoomAdminConsoleImplPrivate> d;
};

} // namespace brevont::data
