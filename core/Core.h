#pragma once

#include <memory>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain
namespace core {
class BlockedUsers;
class Router;
class SessionController;
class SessionState;
class MyUserInfo;
} // namespace core

namespace core::rooms {
class RoomBrowser;
} // namespace core::rooms
namespace core::web {
class WebServices;
} // namespace core::web
namespace core::autoupdate {
class Checker;
} // namespace core::autoupdate
namespace duzi::emojione {
class EmojiStorage;
} // namespace duzi::emojione

namespace core {

// The process-wide service locator. `main` creates it once, fills it once after every service
// exists, and destroys it at shutdown; getters are plain member reads.
class Core
{
public:
    // Everything the locator hands out. Later services add their fields here.
    struct Services
    {
        std::shared_ptr<brevont::domain::SettingsRepository> applicationSettingsRepository;
        autoupdate::Checker* autoupdateChecker = nullptr;
        std::shared_ptr<Router> router;
        duzi::emojione::EmojiStorage* emojiFileManager = nullptr;
        std::shared_ptr<SessionController> sessionController;
        std::shared_ptr<SessionState> sessionState;
        std::shared_ptr<MyUserInfo> myUserInfo;
        std::shared_ptr<BlockedUsers> blockedUsers;
        std::shared_ptr<rooms::RoomBrowser> roomBrowser;
        std::shared_ptr<web::WebServices> webServices;
    };

    // Throws std::runtime_error when the locator exists already.
    static void init();
    // Null before init() and after destroy().
    static Core* instance();
    // Releases the references the locator holds.
    static void destroy();

    // Fills the locator; throws std::runtime_error on a second call.
    void publish(Services services);
    bool isPublished() const { return published_; }

    brevont::domain::SettingsRepository* applicationSettingsRepository() const
    {
        return services_.applicationSettingsRepository.get();
    }
    autoupdate::Checker* autoupdateChecker() const { return services_.autoupdateChecker; }
    Router* router() const { return services_.router.get(); }
    duzi::emojione::EmojiStorage* emojiFileManager() const { return services_.emojiFileManager; }
    duzi::emojione::EmojiStorage* emojiStorage() const { return emojiFileManager(); }
    SessionController* sessionController() const { return services_.sessionController.get(); }
    SessionState* sessionState() const { return services_.sessionState.get(); }
    MyUserInfo* myUserInfo() const { return services_.myUserInfo.get(); }
    BlockedUsers* blockedUsers() const { return services_.blockedUsers.get(); }
    rooms::RoomBrowser* roomBrowser() const { return services_.roomBrowser.get(); }
    web::WebServices* webServices() const { return services_.webServices.get(); }

private:
    Core() = default;

    Services services_;
    bool published_ = false;
};

} // namespace core
