#pragma once

#include "domain/auth/OpenAuthProvider.h"

#include <functional>
#include <memory>

class QObject;

namespace brevont::domain::analytics {
class Analytics;
} // namespace brevont::domain::analytics
namespace brevont::domain {
class RoomInvitesRepository;
class YoutubeGateway;
class RoomProfilePictureRepository;
class UserProfilePictureRepository;
class ApplicationUsersRepository;
class AutoLoginRepository;
class BigSpenderAssetsRepository;
class GiftStoreRepository;
class FirebaseSessionRepository;
class OtpValidationRepository;
class PhoneValidationRepository;
class DeepLinkUtils;
class MediaServerGateway;
class SettingsRepository;
class UrlChecker;
} // namespace brevont::domain
namespace brevont::domain::manifests {
class VersionsRepository;
} // namespace brevont::domain::manifests
namespace brevont::domain::calls {
class CallRepository;
} // namespace brevont::domain::calls
namespace brevont::domain::report {
class ReportService;
} // namespace brevont::domain::report
namespace brevont::domain::developer {
class DeveloperRepository;
} // namespace brevont::domain::developer
namespace brevont::domain::image {
class ChatlogImageGateway;
class FaviconRepository;
} // namespace brevont::domain::image
namespace brevont::domain::im {
class UnreadConversations;
} // namespace brevont::domain::im
namespace core {
class ClientCapabilitiesSender;
class MessageCastListener;
class MyUserInfo;
class BlockedUsers;
class Router;
class SessionController;
class SessionState;
} // namespace core
namespace core::achvs {
class Manager;
} // namespace core::achvs
namespace core::autologin {
class VersionChangeChecker;
} // namespace core::autologin
namespace core::emote {
class StickerManager;
class StickersStorage;
} // namespace core::emote
namespace core::im {
class Manager;
} // namespace core::im
namespace core::live {
class Manager;
} // namespace core::live
namespace core::managers {
class ZulManager;
} // namespace core::managers
namespace core::rooms {
class RoomBrowser;
} // namespace core::rooms
namespace core::qos {
class QosLogger;
class QosUnitCollection;
} // namespace core::qos
namespace core::autoupdate {
class Checker;
} // namespace core::autoupdate
namespace core::gifts {
class FlairManager;
class Listener;
} // namespace core::gifts
namespace core::helpers {
class UserInfoQuery;
class UserPrivacyChecker;
class WordHighlighter;
} // namespace core::helpers
namespace core::rooms {
class Manager;
class SystemMessagesFilter;
} // namespace core::rooms
namespace core::rooms::unlisted {
class PrivateRoomsApi;
} // namespace core::rooms::unlisted
namespace core::video {
class DeviceManager;
class RoomVideoRepository;
class VideoViewerManager;
} // namespace core::video
namespace core::audio {
class DeviceManager;
} // namespace core::audio
namespace core::media {
class DeviceAccessNotifier;
} // namespace core::media
namespace core::web {
class LocalServer;
class PageFactory;
class WebEventsListener;
class WebServices;
} // namespace core::web
namespace core::models {
class EmojiPackModel;
class StickerPackModel;
} // namespace core::models
namespace duzi::emojione {
class EmojiStorage;
} // namespace duzi::emojione

namespace core {

// The process-wide service locator. `main` creates it once, fills it once after every service
// exists, and destroys it at shutdown; getters are plain member reads. `main` owns the services:
// the locator keeps shared references only to those whose getters hand out shared pointers.
class Core
{
public:
    // Everything the locator hands out. Later services add their fields here.
    struct Services
    {
        brevont::domain::SettingsRepository* applicationSettingsRepository = nullptr;
        autoupdate::Checker* autoupdateChecker = nullptr;
        Router* router = nullptr;
        SessionController* sessionController = nullptr;
        SessionState* sessionState = nullptr;
        MyUserInfo* myUserInfo = nullptr;
        autologin::VersionChangeChecker* versionChangeChecker = nullptr;
        duzi::emojione::EmojiStorage* emojiFileManager = nullptr;
        // The developer settings, for the developer panel and console.
        std::shared_ptr<brevont::domain::developer::DeveloperRepository> developerRepository;
        // Kept without a getter: only alive as long as the locator.
        ClientCapabilitiesSender* clientCapabilitiesSender = nullptr;
        // The rooms' services: made for the locator alone, which keeps them until it goes.
        std::shared_ptr<gifts::FlairManager> flairManager;
        std::shared_ptr<gifts::Listener> giftsListener;
        std::shared_ptr<emote::StickerManager> stickerManager;
        std::shared_ptr<emote::StickersStorage> stickersStorage;
        // The picker's page models, one each for the whole program.
        std::shared_ptr<models::EmojiPackModel> emojiPackModel;
        std::shared_ptr<models::StickerPackModel> stickerPackModel;
        std::shared_ptr<rooms::SystemMessagesFilter> roomSystemMessagesFilter;
        std::shared_ptr<rooms::unlisted::PrivateRoomsApi> privateRoomsApi;
        std::shared_ptr<brevont::domain::MediaServerGateway> mediaGateway;
        std::shared_ptr<rooms::Manager> roomManager;
        std::shared_ptr<web::WebServices> webServices;
        std::shared_ptr<helpers::UserInfoQuery> userInfoQuery;
        std::shared_ptr<helpers::UserPrivacyChecker> userPrivacyChecker;
        // Reachable by nobody: it works through its connections.
        std::shared_ptr<QObject> registrationTrackingManager;
        std::shared_ptr<helpers::WordHighlighter> wordHighlighter;
        std::shared_ptr<BlockedUsers> blockedUsers;
        std::shared_ptr<rooms::RoomBrowser> roomBrowser;
        std::shared_ptr<brevont::domain::YoutubeGateway> youtubeGateway;
        std::shared_ptr<web::LocalServer> httpServer;
        std::shared_ptr<brevont::domain::FirebaseSessionRepository> firebaseSessionRepository;
        brevont::domain::OpenAuthProviders openAuthProviders;
        std::shared_ptr<brevont::domain::ApplicationUsersRepository> applicationUsersRepository;
        std::shared_ptr<brevont::domain::AutoLoginRepository> autoLoginRepository;
        std::shared_ptr<brevont::domain::OtpValidationRepository> otpValidationRepository;
        std::shared_ptr<brevont::domain::PhoneValidationRepository> phoneValidationRepository;
        std::shared_ptr<video::VideoViewerManager> videoViewerManager;
        std::shared_ptr<video::RoomVideoRepository> roomVideoRepository;
        std::shared_ptr<audio::DeviceManager> audioDeviceManager;
        std::shared_ptr<video::DeviceManager> videoDeviceManager;
        std::shared_ptr<media::DeviceAccessNotifier> deviceAccessNotifier;
        std::shared_ptr<brevont::domain::DeepLinkUtils> deepLinkUtils;
        std::shared_ptr<brevont::domain::BigSpenderAssetsRepository> bigSpenderAssetsRepository;
        // Judges chat links before they are opened.
        std::shared_ptr<brevont::domain::UrlChecker> urlChecker;
        // The versions of the downloadable manifests, which the waiting manifests read.
        std::shared_ptr<brevont::domain::manifests::VersionsRepository> manifestsRepository;
        std::shared_ptr<achvs::Manager> achievementsManager;
        std::shared_ptr<managers::ZulManager> zulManager;
        std::shared_ptr<live::Manager> liveManager;
        std::shared_ptr<brevont::domain::analytics::Analytics> analytics;
        std::shared_ptr<brevont::domain::calls::CallRepository> callRepository;
        std::shared_ptr<brevont::domain::image::ChatlogImageGateway> chatlogImageGateway;
        std::shared_ptr<brevont::domain::image::FaviconRepository> faviconRepository;
        std::shared_ptr<brevont::domain::UserProfilePictureRepository> userProfilePictureRepository;
        std::shared_ptr<brevont::domain::RoomProfilePictureRepository> roomProfilePictureRepository;
        std::shared_ptr<brevont::domain::RoomInvitesRepository> roomInvitesRepository;
        std::shared_ptr<MessageCastListener> messageCastListener;
        std::shared_ptr<brevont::domain::im::UnreadConversations> unreadConversations;
        std::shared_ptr<im::Manager> imManager;
        std::shared_ptr<web::WebEventsListener> webEventsListener;
        // The web engine module's page factory: the engine is mapped with the first web view, not
        // at start-up, so this loads it on first call. Null where the engine cannot load.
        std::function<web::PageFactory*()> pageFactory;
        // Owned by `main`, which outlives the locator.
        qos::QosLogger* qosManager = nullptr;
        // Owned by `main` as well: the report units a window adds while it is open.
        qos::QosUnitCollection* qosUnitCollection = nullptr;
        // The gift store documents the local HTTP server serves; the store page waits for them.
        std::shared_ptr<brevont::domain::GiftStoreRepository> giftStoreRepository;
        // The abuse reports' check and send.
        std::shared_ptr<brevont::domain::report::ReportService> reportService;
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
    // All of them at once; empty before publish().
    const Services& services() const { return services_; }

    brevont::domain::SettingsRepository* applicationSettingsRepository() const
    {
        return services_.applicationSettingsRepository;
    }
    autoupdate::Checker* autoupdateChecker() const { return services_.autoupdateChecker; }
    Router* router() const { return services_.router; }
    SessionController* sessionController() const { return services_.sessionController; }
    SessionState* sessionState() const { return services_.sessionState; }
    MyUserInfo* myUserInfo() const { return services_.myUserInfo; }
    autologin::VersionChangeChecker* versionChangeChecker() const { return services_.versionChangeChecker; }
    duzi::emojione::EmojiStorage* emojiFileManager() const { return services_.emojiFileManager; }
    duzi::emojione::EmojiStorage* emojiStorage() const { return emojiFileManager(); }
    std::shared_ptr<brevont::domain::developer::DeveloperRepository> developerRepository() const
    {
        return services_.developerRepository;
    }
    gifts::FlairManager* flairManager() const { return services_.flairManager.get(); }
    gifts::Listener* giftsListener() const { return services_.giftsListener.get(); }
    emote::StickerManager* stickerManager() const { return services_.stickerManager.get(); }
    emote::StickersStorage* stickersStorage() const { return services_.stickersStorage.get(); }
    models::EmojiPackModel* emojiPackModel() const { return services_.emojiPackModel.get(); }
    models::StickerPackModel* stickerPackModel() const { return services_.stickerPackModel.get(); }
    rooms::SystemMessagesFilter* roomSystemMessagesFilter() const
    {
        return services_.roomSystemMessagesFilter.get();
    }
    rooms::unlisted::PrivateRoomsApi* privateRoomsApi() const { return services_.privateRoomsApi.get(); }
    std::shared_ptr<brevont::domain::MediaServerGateway> mediaGateway() const
    {
        return services_.mediaGateway;
    }
    rooms::Manager* roomManager() const { return services_.roomManager.get(); }
    web::WebServices* webServices() const { return services_.webServices.get(); }
    helpers::UserInfoQuery* userInfoQuery() const { return services_.userInfoQuery.get(); }
    helpers::UserPrivacyChecker* userPrivacyChecker() const { return services_.userPrivacyChecker.get(); }
    helpers::WordHighlighter* wordHighlighter() const { return services_.wordHighlighter.get(); }
    std::shared_ptr<brevont::domain::image::FaviconRepository> faviconRepository() const
    {
        return services_.faviconRepository;
    }
    brevont::domain::image::ChatlogImageGateway* chatlogImageGateway() const
    {
        return services_.chatlogImageGateway.get();
    }
    std::shared_ptr<brevont::domain::UserProfilePictureRepository> userProfilePictureRepository() const
    {
        return services_.userProfilePictureRepository;
    }
    std::shared_ptr<brevont::domain::RoomProfilePictureRepository> roomProfilePictureRepository() const
    {
        return services_.roomProfilePictureRepository;
    }
    std::shared_ptr<brevont::domain::im::UnreadConversations> unreadConversations() const
    {
        return services_.unreadConversations;
    }
    std::shared_ptr<brevont::domain::RoomInvitesRepository> roomInvitesRepository() const
    {
        return services_.roomInvitesRepository;
    }
    BlockedUsers* blockedUsers() const { return services_.blockedUsers.get(); }
    MessageCastListener* messageCastListener() const { return services_.messageCastListener.get(); }
    rooms::RoomBrowser* roomBrowser() const { return services_.roomBrowser.get(); }
    brevont::domain::YoutubeGateway* youtubeGateway() const { return services_.youtubeGateway.get(); }
    std::shared_ptr<web::LocalServer> httpServer() const { return services_.httpServer; }
    std::shared_ptr<brevont::domain::GiftStoreRepository> giftStoreRepository() const
    {
        return services_.giftStoreRepository;
    }
    std::shared_ptr<brevont::domain::FirebaseSessionRepository> firebaseSessionRepository() const
    {
        return services_.firebaseSessionRepository;
    }
    const brevont::domain::OpenAuthProviders& openAuthProviders() const
    {
        return services_.openAuthProviders;
    }
    std::shared_ptr<brevont::domain::ApplicationUsersRepository> applicationUsersRepository() const
    {
        return services_.applicationUsersRepository;
    }
    std::shared_ptr<brevont::domain::AutoLoginRepository> autoLoginRepository() const
    {
        return services_.autoLoginRepository;
    }
    std::shared_ptr<brevont::domain::OtpValidationRepository> otpValidationRepository() const
    {
        return services_.otpValidationRepository;
    }
    brevont::domain::PhoneValidationRepository* phoneValidationRepository() const
    {
        return services_.phoneValidationRepository.get();
    }
    video::VideoViewerManager* videoViewerManager() const { return services_.videoViewerManager.get(); }
    video::RoomVideoRepository* roomVideoRepository() const { return services_.roomVideoRepository.get(); }
    audio::DeviceManager* audioDeviceManager() const { return services_.audioDeviceManager.get(); }
    video::DeviceManager* videoDeviceManager() const { return services_.videoDeviceManager.get(); }
    media::DeviceAccessNotifier* deviceAccessNotifier() const { return services_.deviceAccessNotifier.get(); }
    std::shared_ptr<brevont::domain::DeepLinkUtils> deepLinkUtils() const { return services_.deepLinkUtils; }
    // Null until a big-spender table is connected: names then show without plates.
    std::shared_ptr<brevont::domain::UrlChecker> urlChecker() const { return services_.urlChecker; }
    std::shared_ptr<brevont::domain::manifests::VersionsRepository> manifestsRepository() const
    {
        return services_.manifestsRepository;
    }
    brevont::domain::BigSpenderAssetsRepository* bigSpenderAssetsRepository() const
    {
        return services_.bigSpenderAssetsRepository.get();
    }
    achvs::Manager* achievementsManager() const { return services_.achievementsManager.get(); }
    managers::ZulManager* zulManager() const { return services_.zulManager.get(); }
    im::Manager* imManager() const { return services_.imManager.get(); }
    live::Manager* liveManager() const { return services_.liveManager.get(); }
    std::shared_ptr<brevont::domain::analytics::Analytics> analytics() const { return services_.analytics; }
    std::shared_ptr<brevont::domain::calls::CallRepository> callRepository() const
    {
        return services_.callRepository;
    }
    brevont::domain::report::ReportService* reportService() const { return services_.reportService.get(); }
    qos::QosLogger* qosManager() const { return services_.qosManager; }
    qos::QosUnitCollection* qosUnitCollection() const { return services_.qosUnitCollection; }
    web::WebEventsListener* webEventsListener() const { return services_.webEventsListener.get(); }
    // Loads the web engine module on first call; null without it (no display, no OpenGL).
    web::PageFactory* pageFactory() const { return services_.pageFactory ? services_.pageFactory() : nullptr; }

private:
    Core() = default;

    Services services_;
    bool published_ = false;
};

} // namespace core
