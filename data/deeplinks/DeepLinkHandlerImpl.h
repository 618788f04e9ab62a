#pragma once

#include "domain/deeplinks/DeepLinkHandler.h"

#include <QObject>

#include <functional>
#include <vector>

namespace core {
class MyUserInfo;
class Router;
class SessionState;
} // namespace core

namespace brevont::data {

// Carries out deep-link actions as application events on the bus. Most wait until the user is
// signed in and the own information is known; those handed in before sign-in run 2000 ms later.
class DeepLinkHandlerImpl : public domain::DeepLinkHandler, public QObject
{
public:
    // A wrapped action that waits for the session.
    struct PendingAction
    {
        std::function<void()> action;
        bool wasLoggedIn = false;
    };

    // Delay of an action handed in before sign-in, after the session became ready.
    static constexpr int kDelayAfterSignInMs = 2000;
    // The server event that follows sign-in; "create_private_room" waits for it.
    static constexpr int kGroupsIAdminListEvent = 108;

    DeepLinkHandlerImpl(core::SessionState* session, core::MyUserInfo* myUser, core::Router* router);
    ~DeepLinkHandlerImpl() override;

    void openInvitation(const QString& inviteCode) override;
    void joinPrivateRoom(const QString& joinToken) override;
    void openGroup(domain::RoomId room) override;
    void goToMessage(const QString& joinToken, qint64 messageId) override;
    void goToRoomMessage(domain::RoomId room, qint64 messageId) override;
    void loginWithToken(const QString& token) override;
    void openUser(int uid) override;
    void openMyRoom() override;
    void appleRedirect(const QUrl& url) override;
    void facebookRedirect(const QUrl& url) override;
    void showAllRooms() override;
    void createPrivateRoom() override;
    void showDiscover() override;
    void openUserMiniProfile(quint32 uid) override;
    void openProfile(std::optional<quint32> uid) override;
    void editProfile() override;
    void showHome() override;
    void showLeaderboard() override;
    void showZulList() override;
    void showMyRooms() override;
    void showPrivacySettings() override;
    void showPropsDashboard() override;
    void showRegistration(const domain::RegistrationBrowserType& browserType, const QString& actionSource) override;
    void showCategory(int category, int subcategory) override;
    void showSettings() override;
    void showStickers() override;
    void openGiftStoreForSelfWithGift(int giftId) override;
    void openGiftStoreForSelf() override;
    void openGiftStoreForUserWithGift(int uid, int giftId) override;
    void openGiftStoreForUser(int uid) override;
    void openGiftStoreForRoom(domain::RoomId room) override;
    void openSubscription() override;
    void exitApplication() override;
    void customTokenLogin(const QUrl& url) override;

private:
    void runWhenReady(std::function<void()> action);
    void runPendingActions();
    void runAfterServerEvent(int eventType, std::function<void()> action);

    core::SessionState* session_;
    core::MyUserInfo* myUser_;
    core::Router* router_;
    std::vector<PendingAction> pendingActions_;
    // Grows at every sign-out; delayed actions of an older one do not run.
    quint64 generation_ = 0;
};

} // namespace brevont::data
