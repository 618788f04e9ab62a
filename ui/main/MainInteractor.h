/*
 * Declares a facade that rooms, the contact list and conversations each see through their own
 * interface, so those features need not know one another. Its state sits in a private object, and
 * the services it acts on are looked up when needed. Actions that can take time either return a
 * Reply to subscribe to or return nothing and fail quietly.
 */
#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "ui/contact_list/ContactListInteractor.h"
#include "ui/im/ImInteractor.h"
#include "ui/rooms/RoomHost.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class QWidget;

namespace duzi::base {
// A forward declaration is enough, as only pointers to Reply appear here; code that subscribes
// must include the full header.
template <typename T> class Reply;
} // namespace duzi::base

namespace ui {

class AddZulWidgetController;
class HomeWidgetController;
class ImWidgetManager;
class LeaderboardWidgetController;
class MainViewStateController;
class MyUserWidgetController;
class RewardsWidgetController;
class RoomBrowserWidgetController;
namespace settings {
class SettingsWidgetController;
} // namespace settings

class MainInteractorPrivate;

// The one entry point for user-level actions that reach across features: switching the main view,
// conversations, rooms, contact actions after a confirmation, calls and pages in the browser.
class MainInteractor : public rooms::RoomHost, public contact_list::ContactListInteractor, public im::ImInteractor
{
    Q_OBJECT

public:
    // Takes shared ownership of the controllers, so they live at least as long as this object.
    MainInteractor(std::shared_ptr<MainViewStateController> mainViewState,
        std::shared_ptr<MyUserWidgetController> myUser, std::shared_ptr<ImWidgetManager> imWidgetManager,
        std::shared_ptr<RoomBrowserWidgetController> roomBrowser, std::shared_ptr<HomeWidgetController> home,
        std::shared_ptr<LeaderboardWidgetController> leaderboard,
        std::shared_ptr<RewardsWidgetController> rewards, std::shared_ptr<AddZulWidgetController> addZul,
        std::shared_ptr<settings::SettingsWidgetController> settings);
    // Must be defined where MainInteractorPrivate is complete.
    ~MainInteractor() override;

    // Main-view switching. An analytics source of 49 reports nothing.
    void openHome(int source, bool withoutAnimation);
    void openLeaderboard(bool withoutAnimation);
    void openRewards(int source, bool withoutAnimation);
    void openRoomBrowser(bool withoutAnimation);
    void searchRooms() override;
    void openSettings(int page, bool selectPage, bool withoutAnimation) override;
    void closeSettings();

    // Conversations and contacts. Window mode 1 asks for a window of its own.
    duzi::base::Reply<bool>* openIm(
        brevont::domain::UserId userId, std::optional<int> windowMode = std::nullopt) override;
    // Opens the conversation first, then the profile inside it.
    void openUserMiniProfile(brevont::domain::UserId userId);
    void startCall(brevont::domain::UserId userId) override;
    void removeFromRecents(brevont::domain::UserId userId) override;
    void watchUser(brevont::domain::UserId userId) override;
    void addZulByInviteCode(const QString& code);
    void openAddZul() override;

    // Rooms.
    void joinRoom(const brevont::domain::RoomId& roomId, int source) override;
    // Does nothing while the user's own room id is empty.
    void joinMyRoom(int source);
    // A parent that closes before the token is resolved cancels the join. If resolving fails, a
    // message asks the user to get a new link.
    void joinRoomByToken(const QString& token, QWidget* parent, int source);
    void leaveRoom(const brevont::domain::RoomId& roomId) override;
    // Raises the main window, but moves to the message only if the room is already open; it
    // doesn't join the room.
    void goToRoomMessage(const brevont::domain::RoomId& roomId, qint64 messageId);
    void copyQuickJoinRoomCode(const brevont::domain::RoomId& roomId);
    void openRoomProfilePage(const brevont::domain::RoomId& roomId) override;

    // Confirmed contact actions: only an explicit yes acts.
    duzi::base::Reply<bool>* blockUserWithConfirmation(
        brevont::domain::UserId userId, const QString& nickname, QWidget* parent) override;
    // Finds the nickname itself, possibly after a query, and reports no result. No box appears if
    // the nickname can't be found or the parent closes meanwhile.
    void blockUserWithConfirmation(brevont::domain::UserId userId, QWidget* parent);
    duzi::base::Reply<bool>* unblockUserWithConfirmation(
        brevont::domain::UserId userId, const QString& nickname, QWidget* parent) override;
    // As above, but for a blocked user who isn't a contact it tries the nickname kept in the block
    // list before querying.
    void unblockUserWithConfirmation(brevont::domain::UserId userId, QWidget* parent);
    void removeZulWithConfirmation(brevont::domain::UserId userId, QWidget* parent) override;

    // Pages in the browser (the program's own links run in process; other schemes are refused).
    void openUrl(const QUrl& url) override;
    void openUrlWithLinkChecker(const QUrl& url, QWidget* parent) override;
    void openUrlWithLoginKey(const QUrl& url) override;
    // With no id, opens the signed-in user's own profile.
    void openUserProfile(std::optional<brevont::domain::UserId> userId = std::nullopt);
    void openEditProfilePage();
    void openAboutVirtualGiftsPage();
    void openVideoUpgradePage() override;
    void openBlurredVideoUpgradePage() override;
    void openRoomChatlogUpgradePage() override;
    void openZulHeadUpgradePage(int source);

    // Window and application.
    void bringMainWindowToFront();
    void bringMainWindowToFrontOnTop();
    // True only if the application shell accepted the request to quit.
    bool quitApplication();
    // Null when there is no application shell, so callers must test it.
    QWidget* mainWindow() const override;
    style::SkinManager* skinManager() const override;

private:
    friend class MainInteractorPrivate;
    // Owned solely by this object and destroyed with it, which also drops handlers that use the
    // private object as their context.
    std::unique_ptr<MainInteractorPrivate> d;
};

} // namespace ui
