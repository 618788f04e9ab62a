#include "app/Composition.h"

#include "app/CallPeers.h"
#include "app/ProfilePictureSources.h"
#include "app/RoomServices.h"
#include "app/StartupHelpers.h"
#include "app/handoff/ExternalRequestHandler.h"
#include "app/handoff/FileOpenHandler.h"
#include "app/handoff/HandOffReceiver.h"
#include "app/handoff/NetworkStateReporter.h"
#include "core/BlockedUsers.h"
#include "core/CommandLineOptions.h"
#include "core/Core.h"
#include "core/MessageCastListener.h"
#include "core/MessageRuleManager.h"
#include "core/UsersInfoCache.h"
#include "core/achvs/Manager.h"
#include "core/audio/DeviceManager.h"
#include "core/autoupdate/CheckInterval.h"
#include "core/autoupdate/Checker.h"
#include "core/autoupdate/CreateUpdateChecker.h"
#include "core/download/DownloadManager.h"
#include "core/emote/StickerManager.h"
#include "core/emote/StickersStorage.h"
#include "core/events/Bus.h"
#include "core/gifts/FlairManager.h"
#include "core/gifts/InfoManager.h"
#include "core/gifts/Listener.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/helpers/UserPrivacyChecker.h"
#include "core/helpers/WordHighlighter.h"
#include "core/im/AnsweredCallStore.h"
#include "core/im/ImSessionImpl.h"
#include "core/im/Manager.h"
#include "core/live/Manager.h"
#include "core/logging/DebugMessageHandler.h"
#include "core/managers/RegistrationTrackingManager.h"
#include "core/managers/ZulManager.h"
#include "core/media/DeviceAccessNotifier.h"
#include "core/models/EmojiPackModel.h"
#include "core/models/StickerPackModel.h"
#include "core/network/SchemeHandlers.h"
#include "core/qos/QosUnitCollection.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/Session.h"
#include "core/rooms/SystemMessagesFilter.h"
#include "core/rooms/unlisted/PrivateRoomsApi.h"
#include "core/router/Router.h"
#include "core/session/ClientCapabilitiesSender.h"
#include "core/session/MyUserInfo.h"
#include "core/session/QuitSignOut.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "core/session/SettingsRepositorySessionSettings.h"
#include "core/session/VersionChangeChecker.h"
#include "core/session/WindowModeDefaults.h"
#include "core/sysinfo/OpenGlProbe.h"
#include "core/sysinfo/SystemInfoCollector.h"
#include "core/video/DeviceManager.h"
#include "core/video/RoomVideoController.h"
#include "core/video/RoomVideoRepository.h"
#include "core/video/VideoRestrictionsController.h"
#include "core/video/VideoViewerManager.h"
#include "core/web/WebEventsListener.h"
#include "core/web/WebServices.h"
#include "data/analytics/AnalyticsImpl.h"
#include "data/analytics/AppsFlyer.h"
#include "data/analytics/AppsFlyerApi.h"
#include "data/analytics/BigQuerry.h"
#include "data/analytics/BigQuerryApi.h"
#include "data/analytics/LoginAnalyticsController.h"
#include "data/auth/AppleAuthProvider.h"
#include "data/auth/FacebookAuthProvider.h"
#include "data/auth/GoogleAuthProvider.h"
#include "data/calls/CallRepositoryImpl.h"
#include "data/chathistory/ChatHistoryFormat.h"
#include "data/chathistory/ChatHistoryGatewayImpl.h"
#include "data/config/LocalConfigFileDetector.h"
#include "data/config/UrlProcessorController.h"
#include "data/config/UrlProcessorImpl.h"
#include "data/deeplinks/DeepLinkExecutorImpl.h"
#include "data/deeplinks/DeepLinkHandlerImpl.h"
#include "data/deeplinks/DeepLinkUtilsImpl.h"
#include "data/deeplinks/WebUrls.h"
#include "data/developer/DeveloperRepository.h"
#include "data/gateway/BvlibGateway.h"
#include "data/gateway/BvlibProtocolAdjuster.h"
#include "data/gifts/BigSpenderAssetsGatewayImpl.h"
#include "data/gifts/BigSpenderAssetsRepositoryImpl.h"
#include "data/gifts/GiftStoreRepositoryImpl.h"
#include "data/im/RecentConversationsRepositoryImpl.h"
#include "data/im/UnreadConversationsImpl.h"
#include "data/image/ChatlogImageGatewayImpl.h"
#include "data/image/FaviconRepositoryImpl.h"
#include "data/logging/LocalFileLogger.h"
#include "data/logging/LocalWebsocketLogger.h"
#include "data/logging/TracerLogger.h"
#include "data/manifests/VersionsGatewayImpl.h"
#include "data/manifests/VersionsRepositoryImpl.h"
#include "data/media/EngineLocalLog.h"
#include "data/media/ZulxmediaGateway.h"
#include "data/media/ZulxmediaProtocolAdjuster.h"
#include "data/picturecache/ProfilePictureCacheImpl.h"
#include "data/pictureinfo/RoomProfilePictureInfoProviderImpl.h"
#include "data/pictureinfo/UserProfilePictureInfoProviderImpl.h"
#include "data/pictures/ProfilePictureFolders.h"
#include "data/pictures/RoomProfilePictureRepositoryImpl.h"
#include "data/pictures/UserProfilePictureRepositoryImpl.h"
#include "data/qos/DataQosUnits.h"
#include "data/qos/DiagnosticsRequests.h"
#include "data/qos/EngineLogSenders.h"
#include "data/qos/LogMessageProxy.h"
#include "data/qos/Manager.h"
#include "data/report/ReportResults.h"
#include "data/rooms/BotApiImpl.h"
#include "data/rooms/RoomDirectoryGateway.h"
#include "data/rooms/RoomInvitesRepositoryImpl.h"
#include "data/rooms/RoomJoinTokenRepository.h"
#include "data/rooms/WinCgBotIntegrationLayer.h"
#include "data/session/ApplicationUsersRepositoryImpl.h"
#include "data/session/AutoLoginRepositoryImpl.h"
#include "data/session/FirebaseSessionRepositoryImpl.h"
#include "data/session/LoginAndRegistrationPostDownloadTracker.h"
#include "data/session/OneTimeLoginTokenController.h"
#include "data/session/OtpValidationRepositoryImpl.h"
#include "data/session/PhoneValidationRepositoryJs.h"
#include "data/session/PhoneValidationRepositoryOptions.h"
#include "data/session/SignInKit.h"
#include "data/settings/PasswordStore.h"
#include "data/settings/SettingsGatewayQt.h"
#include "data/settings/SettingsRepositoryImpl.h"
#include "data/urlcheck/UrlCheckerImpl.h"
#include "data/youtube/YoutubeGatewayImpl.h"
#include "data/zez/VoiceOfGodInteractorImpl.h"
#include "diduda/animation/LottieAnimation.h"
#include "domain/ServerGateway.h"
#include "domain/analytics/Analytics.h"
#include "domain/auth/OpenAuthProvider.h"
#include "domain/config/ConfigSettings.h"
#include "domain/im/UnreadConversations.h"
#include "duzi/base/BaseReply.h"
#include "duzi/base/IdleMonitor.h"
#include "duzi/cache/DiskCache.h"
#include "duzi/emojione/Emoji.h"
#include "duzi/emojione/EmojiStorage.h"
#include "duzi/parser/EmojiImageHtml.h"
#include "duzi/parser/ParserFactory.h"
#include "http_server/HttpServer.h"
#include "platform/botwin/WindowSystem.h"
#include "platform/nativestore/NativeStore.h"
#include "platform/url/SimulatedBrowser.h"
#include "ui/Application.h"
#include "ui/MainWindowController.h"
#include "ui/QuitWindows.h"
#include "ui/devconsole/DeveloperPanelSwitch.h"
#include "ui/gifts/AnimationDecoderImpl.h"
#include "ui/gifts/FlutterGiftStoreWebApp.h"
#include "ui/gifts/GiftStorePages.h"
#include "ui/helpers/Dpi.h"
#include "ui/main/LinkChecker.h"
#include "ui/main/MainWidgetController.h"
#include "ui/qos/ApplicationQosUnits.h"
#include "ui/sounds/Sounds.h"
#include "ui/url/OwnLinkCatcher.h"
#include "ui/url/UrlOpener.h"
#include "ui/web/BrowserPageWindow.h"
#include "ui/web/WebEngineLoader.h"
#include "ui/web/WebEngineModule.h"
#include "ui/web/WebView.h"
#include "ui/web/WebViewPages.h"
#include "vesk/ProtobufLog.h"
#include "vesk/SequentialDelivery.h"
#include "vesk/SequentialEventQueue.h"
#include "vesk/VeskEvent.h"
#include "vesk/audio/ZulxaudioWrapper.h"
#include "vesk/bvlib/BvlibWrapper.h"
#include "vesk/video/ZulxvideoWrapper.h"

#include <QApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <optional>
#include <type_traits>

namespace app {

// What the composition has made so far, declared in the order it is made: whatever the shutdown
// does not end itself goes with the composition, in reverse order.
struct CompositionParts
{
    CompositionParts(QApplication& application, Leaves outside)
        : app(application)
        , leaves(std::move(outside))
        , websocketLogger(leaves.websocketLogger)
        , options(leaves.options)
        , handOff(std::move(leaves.handOff))
    {
    }

    QApplication& app;
    Leaves leaves;
    std::shared_ptr<brevont::data::LocalWebsocketLogger> websocketLogger;
    const CommandLineOptions* options;
    std::unique_ptr<handoff::HandOffReceiver> handOff;
    std::shared_ptr<brevont::data::SettingsRepositoryImpl> settings;
    // The settings' file, owned by the store above; it writes once the first window is up.
    brevont::data::SettingsGatewayQt* settingsFile = nullptr;
    std::unique_ptr<core::autoupdate::Checker> updateChecker;
    std::unique_ptr<brevont::data::qos::Manager> qosManager;
    std::unique_ptr<brevont::data::qos::BvlibLogsSender> chatQosLogs;
    std::unique_ptr<brevont::data::qos::ZulxvideoLogsSender> videoQosLogs;
    std::unique_ptr<brevont::data::qos::ZulxaudioLogsSender> audioQosLogs;
    std::unique_ptr<brevont::data::qos::DiagnosticsRequests> diagnosticsRequests;
    std::unique_ptr<core::qos::QosUnitCollection> qosUnits;
    std::unique_ptr<handoff::NetworkStateReporter> networkState;
    std::unique_ptr<brevont::data::LoginAnalyticsController> loginAnalytics;
    std::unique_ptr<QThread> queueThread;
    std::shared_ptr<brevont::data::BvlibGateway> gateway;
    std::shared_ptr<brevont::domain::ConfigSettings> configSettings;
    std::shared_ptr<brevont::data::LocalConfigFileDetector> localConfig;
    std::shared_ptr<brevont::data::UrlProcessorImpl> urlProcessor;
    std::shared_ptr<core::Router> router;
    // Outlives the big-spender repository in the locator, which only points at it.
    std::shared_ptr<brevont::data::BigSpenderAssetsGatewayImpl> bigSpenderGateway;
    std::shared_ptr<http_server::HttpServer> httpServer;
    std::shared_ptr<brevont::domain::GiftStoreRepository> giftStoreRepository;
    std::shared_ptr<core::SettingsRepositorySessionSettings> sessionSettings;
    std::shared_ptr<brevont::data::ApplicationUsersRepositoryImpl> applicationUsers;
    std::shared_ptr<brevont::data::AutoLoginRepositoryImpl> autoLogin;
    std::shared_ptr<brevont::data::FirebaseSessionRepositoryImpl> firebaseSession;
    std::shared_ptr<core::SessionController> sessionController;
    std::shared_ptr<core::SessionState> sessionState;
    std::shared_ptr<core::MyUserInfo> myUserInfo;
    std::shared_ptr<brevont::data::BvlibProtocolAdjuster> protocolAdjuster;
    std::shared_ptr<core::BlockedUsers> blockedUsers;
    std::shared_ptr<brevont::data::im::RecentConversationsRepositoryImpl> recentConversations;
    std::shared_ptr<core::web::WebServices> webServices;
    std::shared_ptr<QNetworkAccessManager> networkAccessManager;
    std::shared_ptr<brevont::data::RoomDirectoryGateway> roomDirectory;
    std::shared_ptr<brevont::data::GoogleAuthProvider> googleProvider;
    std::shared_ptr<brevont::data::AppleAuthProvider> appleProvider;
    std::shared_ptr<brevont::data::FacebookAuthProvider> facebookProvider;
    std::unique_ptr<core::ClientCapabilitiesSender> capabilities;
    std::unique_ptr<brevont::data::UrlProcessorController> urlProcessorController;
    std::shared_ptr<core::autologin::VersionChangeChecker> versionChangeChecker;
    std::shared_ptr<brevont::data::AppsFlyerApi> attribution;
    std::shared_ptr<brevont::big_query_api::BigQuerryApi> bigQueryApi;
    // The locator owns it; kept here only to hand it each new network access manager.
    std::weak_ptr<brevont::data::YoutubeGatewayImpl> youtube;
    std::unique_ptr<duzi::emojione::EmojiStorage> emojiStorage;
    std::shared_ptr<brevont::data::DeveloperRepository> developer;
    std::shared_ptr<brevont::data::PhoneValidationRepositoryOptions> phoneValidation;
    std::unique_ptr<brevont::data::OneTimeLoginTokenController> oneTimeLogins;
    std::unique_ptr<brevont::data::LoginAndRegistrationPostDownloadTracker> downloadTracker;
    std::shared_ptr<brevont::domain::BotApi> botApi;
    std::unique_ptr<brevont::data::WinCgBotIntegrationLayer> botLayer;
    std::unique_ptr<brevont::data::VoiceOfGodInteractorImpl> zezInteractor;
    std::shared_ptr<core::MessageRuleManager> messageRules;
    std::shared_ptr<brevont::domain::DeepLinkExecutor> deepLinks;
    std::shared_ptr<const handoff::ExternalRequestHandler> requests;
    std::unique_ptr<brevont::platform::SimulatedBrowser> simulatedBrowser;
    std::unique_ptr<handoff::FileOpenHandler> fileOpen;
    std::unique_ptr<ui::url::OwnLinkCatcher> ownLinkCatcher;
    std::unique_ptr<QTimer> updateTimer;
    std::unique_ptr<ui::Application> shell;
    std::unique_ptr<core::video::RoomVideoController> roomVideo;
    std::unique_ptr<core::video::VideoRestrictionsController> videoRestrictions;
};

namespace {
// The settings store and the update checker over it.
void openSettings(CompositionParts& c)
{
    auto gateway = std::make_unique<brevont::data::SettingsGatewayQt>();
    // A first start writes half a dozen values before its window; each write flushed its own copy
    // of the file, which a busy disk takes tens of milliseconds for.
    gateway->holdSyncs();
    c.settingsFile = gateway.get();
    // Said once, as the program's first window; the start goes on meanwhile.
    if (const QString kept = gateway->brokenFileCopy(); !kept.isEmpty())
        QTimer::singleShot(0, qApp, [kept] { showDamagedSettingsNotice(kept); });
    c.settings = c.leaves.secrets
        ? std::make_shared<brevont::data::SettingsRepositoryImpl>(
            std::move(gateway), std::move(c.leaves.secrets))
        : std::make_shared<brevont::data::SettingsRepositoryImpl>(std::move(gateway));
    c.settings->ensureInstallId();
    qDebug() << "Last signed-in user id:" << c.settings->lastLoggedUid();
    // The QoS engine first, so that it is told who runs the program before anything can fail.
    c.qosManager = std::make_unique<brevont::data::qos::Manager>();
    const int lastUid = c.settings->lastLoggedUid();
    c.qosManager->setUserId(lastUid);
    c.qosManager->setNickname(c.settings->nicknameForUserId(lastUid));
    c.updateChecker.reset(
        core::autoupdate::createUpdateChecker(c.settings.get(), QCoreApplication::applicationVersion()));
}

// A verified pending update would be installed here (never on this platform); true when the
// process ends for it.
bool installPendingUpdate(CompositionParts& c)
{
    if (c.updateChecker->installPendingUpdate() != 1)
        return false;
    c.updateChecker.reset();
    c.settings.reset();
    return true;
}

// The developer's local configuration file, before anything reaches a server. A file that is
// named but cannot be used stops the start with a message saying why: running on without it
// would sign the remembered account in to the built-in servers. False when the start stops.
bool readLocalConfiguration(CompositionParts& c)
{
    c.configSettings = brevont::domain::makeConfigSettings(c.settings);
    c.localConfig = std::make_shared<brevont::data::LocalConfigFileDetector>(
        c.configSettings, c.options->openBrevontFile().value_or(QString()));
    const QString failure = c.localConfig->failure();
    if (failure.isEmpty())
        return true;
    const QString text = failure + QLatin1Char('\n')
        + QCoreApplication::translate(
            "Startup", "Brevont does not start until the file is mended, put back or no longer named.");
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::fflush(stderr);
    // Without a screen nobody could close the box, and the start would hang behind it.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        QMessageBox::critical(nullptr, QStringLiteral("Brevont"), text);
    c.localConfig.reset();
    c.configSettings.reset();
    c.updateChecker.reset();
    c.settings.reset();
    return false;
}

// The event bus and the engines; a missing or broken engine library does not stop the start.
void loadEngines()
{
    core::events::Bus::init();
    using brevont::vesk::audio::ZulxaudioWrapper;
    using brevont::vesk::bvlib::BvlibWrapper;
    using brevont::vesk::video::ZulxvideoWrapper;
    brevont::vesk::bvlib::createBvlibWrapper();
    brevont::vesk::audio::createZulxaudioWrapper();
    brevont::vesk::video::createZulxvideoWrapper();
    BvlibWrapper::instance()->loadEngine();
    ZulxaudioWrapper::instance()->loadEngine();
    ZulxvideoWrapper::instance()->loadEngine();
}

// The queue thread with one sequential queue per engine channel; the other engines' QoS records
// are passed on to the QoS engine from the first event on.
void startEngineQueues(CompositionParts& c)
{
    c.diagnosticsRequests = std::make_unique<brevont::data::qos::DiagnosticsRequests>(
        [] { return core::SystemInfoCollector::report(); });
    c.queueThread = std::make_unique<QThread>();
    c.queueThread->setObjectName(QStringLiteral("SequentialEventQueues"));
    auto wireQueue = [thread = c.queueThread.get()](auto* wrapper) {
        using Wrapper = std::remove_pointer_t<decltype(wrapper)>;
        auto* queue = new brevont::vesk::SequentialEventQueue;
        QObject::connect(wrapper, &Wrapper::serverEventArrived, queue,
            &brevont::vesk::SequentialEventQueue::enqueue, Qt::QueuedConnection);
        brevont::vesk::deliverReleases(queue, wrapper);
        queue->moveToThread(thread);
        QObject::connect(thread, &QThread::finished, queue, &QObject::deleteLater);
    };
    wireQueue(brevont::vesk::bvlib::BvlibWrapper::instance());
    wireQueue(brevont::vesk::audio::ZulxaudioWrapper::instance());
    wireQueue(brevont::vesk::video::ZulxvideoWrapper::instance());
    c.chatQosLogs = std::make_unique<brevont::data::qos::BvlibLogsSender>();
    c.videoQosLogs = std::make_unique<brevont::data::qos::ZulxvideoLogsSender>();
    c.audioQosLogs = std::make_unique<brevont::data::qos::ZulxaudioLogsSender>();
    c.queueThread->start(QThread::InheritPriority);
    c.qosUnits = std::make_unique<core::qos::QosUnitCollection>(c.qosManager.get());
}

// The chat gateway, the configuration, and the router over them; the log file and the update
// feed follow the router.
void composeRouting(CompositionParts& c)
{
    c.gateway = std::make_shared<brevont::data::BvlibGateway>();
    // The store keeps the gateway for the settings the server holds, until shutdown.
    c.settings->setServerGateway(c.gateway);
    // Fills the placeholders of the configured addresses; its values come once the user is known.
    c.urlProcessor = std::make_shared<brevont::data::UrlProcessorImpl>();
    c.router = std::make_shared<core::Router>(c.localConfig, c.gateway, c.configSettings, c.urlProcessor);
    QObject::connect(c.router.get(), &core::Router::changed, c.qosManager.get(),
        [qos = c.qosManager.get(), r = c.router.get()] { qos->setConfig(r->qosConfig()); });
    // The own record's identity goes to the QoS engine as it arrives.
    QObject::connect(c.gateway.get(), &brevont::domain::ServerGateway::myInfoChanged, c.qosManager.get(),
        [qos = c.qosManager.get()](const brevont::domain::MyUserInfoData& info) {
            if (info.uid)
                qos->setUserId(*info.uid);
            if (info.nickname)
                qos->setNickname(*info.nickname);
            if (info.qosText)
                qos->setInfoText(*info.qosText);
            if (info.qosNumber)
                qos->setInfoNumber(*info.qosNumber);
        });
    QObject::connect(c.gateway.get(), &brevont::domain::ServerGateway::myInfoChanged, c.settings.get(),
        [settings = c.settings.get()](
            const brevont::domain::MyUserInfoData& info) { core::applyWindowModeDefaults(info, *settings); });
    if (const auto logFile = c.router->qtLogFile(); logFile && !logFile->isEmpty() && c.leaves.messageHandler)
        c.leaves.messageHandler->addSink(std::make_shared<brevont::data::LocalFileLogger>(*logFile));
    c.updateChecker->setRouter(c.router.get());
    c.updateChecker->setFeedUrlSource([weak = std::weak_ptr<core::Router>(c.router)] {
        const auto r = weak.lock();
        return r ? r->aupFeedUrl() : QUrl();
    });
}

// The local HTTP server, on a port the system picks; only the service's pages may hand it tokens.
// It serves the gift store's documents, which need the session and the web clients.
void composeHttpServer(CompositionParts& c)
{
    c.giftStoreRepository = std::make_shared<brevont::data::GiftStoreRepositoryImpl>(
        c.myUserInfo, c.sessionState, c.webServices);
    c.httpServer = std::make_shared<http_server::HttpServer>(c.giftStoreRepository);
    const auto trustServiceOrigin = [server = c.httpServer.get(), r = c.router.get()] {
        server->setTrustedOrigins({ r->serviceBaseUrl().toString() });
    };
    trustServiceOrigin();
    QObject::connect(c.router.get(), &core::Router::initialized, c.httpServer.get(), trustServiceOrigin);
}

// The session: saved accounts, signing in again, its controller and state, the user's own record
// and block list.
void composeSession(CompositionParts& c)
{
    c.sessionSettings = std::make_shared<core::SettingsRepositorySessionSettings>(c.settings);
    // The saved accounts: every sign-in is added here, so the list written at the end has it.
    c.applicationUsers = std::make_shared<brevont::data::ApplicationUsersRepositoryImpl>(c.settings);
    c.sessionSettings->setAccountsRepository(c.applicationUsers);
    c.autoLogin = std::make_shared<brevont::data::AutoLoginRepositoryImpl>(
        c.applicationUsers, c.settings, c.router.get());
    // The federated sign-in: the session controller reads its token and provider when it signs in again.
    c.firebaseSession = std::make_shared<brevont::data::FirebaseSessionRepositoryImpl>(*c.router);
    c.sessionController = std::make_shared<core::SessionController>(
        c.sessionSettings.get(), c.qosManager.get(), c.gateway, c.firebaseSession);
    c.sessionState = std::make_shared<core::SessionState>(c.sessionController.get());
    c.myUserInfo = std::make_shared<core::MyUserInfo>(c.gateway, c.sessionSettings);
    // Every QoS record names the signed-in user's plan.
    c.qosManager->setLogMessageProxy(
        std::make_unique<brevont::data::qos::LogMessageProxy>(c.sessionState.get(), c.myUserInfo.get()));
    c.myUserInfo->setServiceUrlCheck([weak = std::weak_ptr<core::Router>(c.router)](const QUrl& url) {
        const auto r = weak.lock();
        return r && r->isServiceUrl(url);
    });
    QObject::connect(c.sessionState.get(), &core::SessionState::loggedOut, c.myUserInfo.get(),
        [info = c.myUserInfo.get()] { info->reset(); });
    c.protocolAdjuster = std::make_shared<brevont::data::BvlibProtocolAdjuster>();
    c.gateway->setProtocolAdjuster(c.protocolAdjuster);
    // The block list is the server's: emptied at every sign-out, filled again by the next sign-in.
    c.blockedUsers = std::make_shared<core::BlockedUsers>(c.gateway);
    QObject::connect(c.sessionState.get(), &core::SessionState::loggedOut, c.blockedUsers.get(),
        &core::BlockedUsers::clear);
}

// The web clients (the service's REST calls and the room directory) over one network access manager.
void composeWebClients(CompositionParts& c)
{
    c.webServices = std::make_shared<core::web::WebServices>(c.myUserInfo.get(), c.router.get(), c.gateway);
    c.networkAccessManager = std::make_shared<QNetworkAccessManager>();
    c.networkAccessManager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    c.webServices->setNetworkAccessManager(c.networkAccessManager);
    c.attribution
        = std::make_shared<brevont::data::AppsFlyerApi>(c.myUserInfo, c.router, c.settings, c.gateway);
    c.attribution->setNetworkAccessManager(c.networkAccessManager);
    c.roomDirectory
        = std::make_shared<brevont::data::RoomDirectoryGateway>(c.router, c.gateway, c.webServices);
    c.roomDirectory->setNetworkAccessManager(c.networkAccessManager);
    // Read markers sent while rooms and conversations close must reach the service before the end.
    QObject::connect(&c.app, &QCoreApplication::aboutToQuit, c.webServices.get(),
        [web = c.webServices.get()] { web->setAsync(false); });
}

// The outside identity providers: Google answers through the local server, Apple and Facebook
// through deep links.
void composeIdentityProviders(CompositionParts& c)
{
    c.googleProvider = std::make_shared<brevont::data::GoogleAuthProvider>(
        brevont::data::GoogleAuthProvider::LocalServer {
            [server = c.httpServer.get()] { return server->port(); },
            [server = c.httpServer.get()] { return server->isRunning(); },
            [server = c.httpServer.get()](const QString& state) { server->expectGoogleRedirect(state); } },
        c.webServices.get(), [r = c.router.get()] {
            return brevont::data::signInConfigurationText(
                *r, QStringLiteral("google_oauth"), QStringLiteral(":/resources/login/google_oauth.json"));
        });
    QObject::connect(c.httpServer.get(), &http_server::HttpServer::googleCodeRecieved, c.googleProvider.get(),
        &brevont::data::GoogleAuthProvider::exchangeCode);
    c.appleProvider = std::make_shared<brevont::data::AppleAuthProvider>(c.router.get());
    c.facebookProvider = std::make_shared<brevont::data::FacebookAuthProvider>(c.router.get());
}

// The client's capabilities, the address placeholders' values, the version record, the emoji
// files and the developer repository with the developer panel's flag.
void composeClientTools(CompositionParts& c)
{
    c.capabilities = std::make_unique<core::ClientCapabilitiesSender>(c.myUserInfo.get(), c.gateway);
    c.urlProcessorController = std::make_unique<brevont::data::UrlProcessorController>(
        c.urlProcessor, c.settings, c.gateway, c.httpServer, c.myUserInfo.get());
    // Records this version as the last one run.
    c.versionChangeChecker = std::make_shared<core::autologin::VersionChangeChecker>(
        c.sessionSettings.get(), QCoreApplication::applicationVersion());
    c.emojiStorage = std::make_unique<duzi::emojione::EmojiStorage>();
    // Chat text draws its emoji from this catalogue, by "emote" address or as embedded pictures.
    duzi::parser::createParserFactory(c.emojiStorage.get(), duzi::parser::emojiImageHtml);
    c.developer = std::make_shared<brevont::data::DeveloperRepository>(c.router.get(), c.myUserInfo.get(),
        c.sessionState.get(), c.settings, c.localConfig, c.websocketLogger, c.protocolAdjuster,
        brevont::data::DeveloperRepository::Environment::current(
            [](brevont::data::ExitAction action) { setAfterExitAction(std::move(action)); }));
    c.developer->setUrlProcessor(c.urlProcessor);
    // The developer panel's flag, as the interface reaches it.
    ui::setDeveloperPanelSwitch({ [dev = c.developer.get()] { return dev->isDebugPanelVisible(); },
        [dev = c.developer.get()](bool visible) { dev->setDebugPanelVisible(visible); },
        [dev = c.developer.get()](QObject* context, std::function<void(bool)> apply) {
            return QObject::connect(dev, &brevont::data::DeveloperRepository::debugPanelVisibilityChanged,
                context, std::move(apply));
        } });
}

// For the locator: the services composed so far, and the sign-in's own repositories.
void addSessionServices(CompositionParts& c, core::Core::Services& services)
{
    services.applicationSettingsRepository = c.settings.get();
    services.autoupdateChecker = c.updateChecker.get();
    services.router = c.router.get();
    services.sessionController = c.sessionController.get();
    services.sessionState = c.sessionState.get();
    services.myUserInfo = c.myUserInfo.get();
    services.versionChangeChecker = c.versionChangeChecker.get();
    services.blockedUsers = c.blockedUsers;
    services.roomBrowser = std::make_shared<core::rooms::RoomBrowser>(
        c.gateway, c.sessionState.get(), c.myUserInfo.get(), c.router.get());
    services.roomBrowser->setDirectoryGateway(c.roomDirectory);
    services.roomBrowser->setJoinTokenRepository(std::make_shared<brevont::data::RoomJoinTokenRepository>());
    {
        auto youtube = std::make_shared<brevont::data::YoutubeGatewayImpl>(c.router);
        youtube->setNetworkAccessManager(c.networkAccessManager);
        c.youtube = youtube;
        services.youtubeGateway = youtube;
    }
    services.httpServer = c.httpServer;
    services.giftStoreRepository = c.giftStoreRepository;
    services.firebaseSessionRepository = c.firebaseSession;
    services.openAuthProviders = { c.googleProvider, c.appleProvider, c.facebookProvider };
    services.applicationUsersRepository = c.applicationUsers;
    services.autoLoginRepository = c.autoLogin;
    services.otpValidationRepository
        = std::make_shared<brevont::data::OtpValidationRepositoryImpl>(c.gateway, c.settings);
    // The script library is evaluated at the first question, not here on the way to the event loop.
    c.phoneValidation = std::make_shared<brevont::data::PhoneValidationRepositoryOptions>();
    c.phoneValidation->setOption(0, std::make_shared<brevont::data::PhoneValidationRepositoryJs>());
    services.phoneValidationRepository = c.phoneValidation;
    // Private rooms' join tokens come with the room directory; until then their links are empty.
    services.deepLinkUtils = std::make_shared<brevont::data::DeepLinkUtilsImpl>(
        privateRoomJoinTokens(services.roomBrowser->joinTokenRepository()),
        [info = c.myUserInfo.get()] { return info->inviteCode(); }, c.attribution,
        [router = c.router.get()] { return router->afDeeplinksEnabled(); });
    services.emojiFileManager = c.emojiStorage.get();
    // Filled by the picker at its first build, at its icon size.
    services.emojiPackModel
        = std::make_shared<core::models::EmojiPackModel>(c.emojiStorage.get(), c.settings.get(),
            [](const duzi::emojione::Emoji& emoji, const QSize& size) { return emoji.pixmap(size); });
    services.developerRepository = c.developer;
    services.clientCapabilitiesSender = c.capabilities.get();
}

// For the locator: flairs, crowns and name plates, and the look-ups of other users.
void addUserServices(CompositionParts& c, core::Core::Services& services)
{
    // Flairs and crowns load their manifests at the first sign-in and keep their pictures on disk.
    services.flairManager = std::make_shared<core::gifts::FlairManager>(c.router.get(), c.sessionState.get());
    services.achievementsManager
        = std::make_shared<core::achvs::Manager>(c.router.get(), c.sessionState.get());
    // Name plates: the manifest at the first sign-in, then its pictures.
    c.bigSpenderGateway
        = std::make_shared<brevont::data::BigSpenderAssetsGatewayImpl>(c.sessionState.get(), c.router.get());
    services.bigSpenderAssetsRepository
        = brevont::data::BigSpenderAssetsRepositoryImpl::create(c.bigSpenderGateway.get(), c.router.get());
    services.manifestsRepository = std::make_shared<brevont::data::manifests::VersionsRepositoryImpl>(
        std::make_unique<brevont::data::manifests::VersionsGatewayImpl>(
            c.sessionState.get(), c.router.get()));
    services.roomSystemMessagesFilter = std::make_shared<core::rooms::SystemMessagesFilter>(c.settings.get());
    services.privateRoomsApi = std::make_shared<core::rooms::unlisted::PrivateRoomsApi>(c.gateway);
    services.roomBrowser->setPrivateRoomsApi(services.privateRoomsApi.get());
    services.webServices = c.webServices;
    services.webEventsListener = std::make_shared<core::web::WebEventsListener>(c.gateway);
    // Asking for the pages maps the web engine: not before the first page is wanted.
    services.pageFactory = []() -> core::web::PageFactory* {
        ui::widgets::web::WebEngineModule* module = ui::widgets::web::webEngineModule();
        return module ? module->pageFactory() : nullptr;
    };
    services.urlChecker = std::make_shared<brevont::data::UrlCheckerImpl>(c.webServices, c.gateway);
    services.userInfoQuery = std::make_shared<core::helpers::UserInfoQuery>(
        c.router.get(), c.sessionState.get(), c.gateway, c.webServices);
    services.userPrivacyChecker
        = std::make_shared<core::helpers::UserPrivacyChecker>(c.gateway, c.sessionState, c.settings);
    services.registrationTrackingManager = std::make_shared<core::managers::RegistrationTrackingManager>(
        c.sessionState.get(), c.settings.get(), c.gateway);
}

// For the locator: conversations, their unread counts, live streams and highlighted words.
void addConversationServices(CompositionParts& c, core::Core::Services& services)
{
    services.unreadConversations = std::make_shared<brevont::data::im::UnreadConversationsImpl>();
    c.recentConversations = std::make_shared<brevont::data::im::RecentConversationsRepositoryImpl>(
        c.gateway, c.sessionState, c.myUserInfo);
    services.zulManager
        = std::make_shared<core::managers::ZulManager>(c.myUserInfo.get(), c.sessionState.get(), c.gateway,
            c.recentConversations, services.unreadConversations, std::make_unique<core::UsersInfoCache>());
    services.liveManager = std::make_shared<core::live::Manager>(
        c.myUserInfo.get(), c.sessionState.get(), services.zulManager.get(), c.gateway);
    services.wordHighlighter = std::make_shared<core::helpers::WordHighlighter>(c.settings.get());
}

// For the locator: chat images, favicons, stickers and the default profile pictures.
void addPictureServices(CompositionParts& c, core::Core::Services& services)
{
    services.chatlogImageGateway
        = std::make_shared<brevont::data::image::ChatlogImageGatewayImpl>(c.gateway, c.webServices,
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                + QStringLiteral("/cache/images/messages/"),
            [r = c.router.get()](const QUrl& url) { return r->isServiceUrl(url); });
    services.faviconRepository
        = std::make_shared<brevont::data::FaviconRepositoryImpl>(&ui::helpers::devicePixelRatio);
    services.stickerManager = std::make_shared<core::emote::StickerManager>(
        c.router.get(), c.sessionState.get(), std::make_shared<ui::gifts::AnimationDecoderImpl>());
    // After the manager: at each sign-in its catalogue start runs before the storage asks for packs.
    services.stickersStorage = std::make_shared<core::emote::StickersStorage>(
        services.stickerManager.get(), c.myUserInfo.get(), c.sessionState.get(), c.settings.get());
    services.stickerPackModel = std::make_shared<core::models::StickerPackModel>(
        services.stickersStorage.get(), services.stickerManager.get(), c.settings.get());
}

// For the locator: room and user pictures, over the directory, the contacts, the joined rooms and the
// user information, so every service they read exists by now.
void addProfilePictureServices(CompositionParts& c, core::Core::Services& services)
{
    auto sessionSource = std::make_shared<app::pictures::SessionStatePictureSource>(c.sessionState.get());

    auto* roomBrowserSource = new app::pictures::RoomBrowserPictureSource(services.roomBrowser);
    auto roomNames = std::make_unique<brevont::data::RoomProfilePictureInfoProviderImpl>(
        roomBrowserSource, sessionSource);
    // The adapters go with the provider that reads them.
    roomBrowserSource->setParent(roomNames.get());
    services.roomProfilePictureRepository
        = std::make_shared<brevont::data::RoomProfilePictureRepositoryImpl>(c.router, std::move(roomNames),
            brevont::data::createProfilePictureCache(brevont::data::roomImagesDirectory()),
            brevont::data::createProfilePictureCache(brevont::data::privateRoomImagesDirectory()),
            std::make_unique<core::DownloadManager>());

    auto* joinedRooms = new app::pictures::JoinedRoomPictureSource(services.roomManager);
    auto userNames = std::make_unique<brevont::data::UserProfilePictureInfoProviderImpl>(
        std::make_shared<app::pictures::OwnUserPictureSource>(c.myUserInfo),
        services.zulManager->contactSource(), joinedRooms,
        std::make_shared<app::pictures::UserInfoQueryPictureSource>(services.userInfoQuery), sessionSource);
    joinedRooms->setParent(userNames.get());
    auto users = std::make_shared<brevont::data::UserProfilePictureRepositoryImpl>(
        brevont::data::createProfilePictureCache(brevont::data::userImagesDirectory()),
        std::make_unique<core::DownloadManager>(), std::move(userNames));
    users->setUrlTemplate(c.router->profileImageUrlV2());
    core::Router* router = c.router.get();
    QObject::connect(router, &core::Router::changed, users.get(),
        [users = users.get(), router] { users->setUrlTemplate(router->profileImageUrlV2()); });
    services.userProfilePictureRepository = users;
}

// For the locator: server-cast messages, room invitations, statistics and calls.
void addInvitationAndCallServices(CompositionParts& c, core::Core::Services& services)
{
    c.messageRules = std::make_shared<core::MessageRuleManager>(c.settings);
    services.messageCastListener = std::make_shared<core::MessageCastListener>(c.gateway, c.messageRules);
    {
        auto invites = std::make_shared<brevont::data::RoomInvitesRepositoryImpl>(c.gateway);
        invites->setRoomBrowser(services.roomBrowser);
        services.roomInvitesRepository = invites;
    }
    // The product's analytics collector, at the configured address; the attribution codes are read
    // once, here.
    auto bigQueryApi = std::make_shared<brevont::big_query_api::BigQuerryApi>();
    c.bigQueryApi = bigQueryApi;
    bigQueryApi->setNetworkAccessManager(c.networkAccessManager);
    bigQueryApi->setAppKey(c.router->analyticsAppKey());
    bigQueryApi->setUrl(c.router->bigQueryApiUrl());
    QObject::connect(c.router.get(), &core::Router::changed, bigQueryApi.get(),
        [api = bigQueryApi.get(), r = c.router.get()] {
            api->setAppKey(r->analyticsAppKey());
            api->setUrl(r->bigQueryApiUrl());
        });
    auto analytics = std::make_shared<brevont::data::analytics::AnalyticsImpl>();
    // The attribution back end hears every operation before the collector's.
    analytics->addBackend(std::make_shared<brevont::data::analytics::AppsFlyer>(c.attribution, c.myUserInfo));
    analytics->addBackend(std::make_shared<brevont::data::analytics::BigQuerry>(
        bigQueryApi, c.myUserInfo, c.settings->advc(), c.settings->refc()));
    services.analytics = analytics;
    brevont::data::calls::CallServices calls;
    calls.blockedUsers = c.blockedUsers;
    calls.userInfoQuery = services.userInfoQuery;
    calls.findContact = callPeersFromContacts(services.zulManager);
    services.callRepository = std::make_shared<brevont::data::calls::CallRepositoryImpl>(c.gateway, calls);
    services.reportService = std::make_shared<brevont::data::report::ReportServiceImpl>();
}

// For the locator: the media gateway and the audio and video devices over it. The media gateway
// goes before the audio wrapper (the locator is emptied first).
void addMediaServices(CompositionParts& c, core::Core::Services& services)
{
    auto mediaGateway = std::make_shared<brevont::data::ZulxmediaGateway>();
    mediaGateway->setProtocolAdjuster(std::make_shared<brevont::data::ZulxmediaProtocolAdjuster>());
    services.mediaGateway = mediaGateway;
    services.audioDeviceManager = std::make_shared<core::audio::DeviceManager>(
        services.mediaGateway, c.settings.get(), c.sessionState.get());
    services.videoDeviceManager = std::make_shared<core::video::DeviceManager>(
        c.settings.get(), c.router.get(), c.sessionState.get(), services.mediaGateway);
    core::video::VideoViewerManager::Services viewers;
    viewers.devices = services.videoDeviceManager.get();
    viewers.gateway = c.gateway;
    viewers.session = c.sessionState;
    viewers.media = services.mediaGateway;
    viewers.ownUserId = [info = c.myUserInfo.get()] { return info->uid(); };
    viewers.connectRetry = [router = c.router.get()] { return router->avConnectRetry(); };
    viewers.analytics = services.analytics;
    services.videoViewerManager = std::make_shared<core::video::VideoViewerManager>(std::move(viewers));
    // Restricted webcams blur, then stop, after the delays the service gives the user.
    c.videoRestrictions
        = std::make_unique<core::video::VideoRestrictionsController>(services.videoViewerManager.get(),
            [info = c.myUserInfo.get()]() -> std::optional<core::video::VideoRestrictionsController::Delays> {
                if (!info->hasRestrictedVideoDelays())
                    return std::nullopt;
                return core::video::VideoRestrictionsController::Delays { info->restrictedVideoBlurDelaySec(),
                    info->restrictedVideoStopDelaySec() };
            });
    services.deviceAccessNotifier = std::make_shared<core::media::DeviceAccessNotifier>();
}

// For the locator: the room manager, the rooms' videos and the gifts heard in rooms.
void addRoomServices(CompositionParts& c, core::Core::Services& services)
{
    core::rooms::ManagerServices rooms = startupRoomServices(services, c.gateway);
    services.roomManager = std::make_shared<core::rooms::Manager>(c.sessionState.get(), c.gateway,
        QSharedPointer<core::rooms::IgnoreList>::create(c.settings), std::move(rooms), c.myUserInfo.get());
    // The rooms' videos: one logic per joined room over the one repository.
    c.roomVideo = std::make_unique<core::video::RoomVideoController>(services.videoViewerManager.get(),
        services.roomManager.get(), c.settings, c.gateway, c.myUserInfo, services.zulManager.get(),
        services.analytics);
    services.roomVideoRepository = c.roomVideo->repository();
    auto* roomManager = services.roomManager.get();
    if (services.roomBrowser)
        services.roomBrowser->setRoomManager(roomManager);
    services.giftsListener = std::make_shared<core::gifts::Listener>(c.gateway);
    services.giftsListener->setAnimationSource([r = c.router.get()] { return r->assetsDomain(); },
        [](const QByteArray& json) -> std::shared_ptr<diduda::animation::Animation> {
            auto animation = std::make_shared<diduda::animation::LottieAnimation>(json);
            return animation->isValid() ? animation : nullptr;
        });
    services.giftsListener->setInfoManager(std::make_unique<core::gifts::InfoManager>(
        c.router.get(), c.sessionState.get(), std::make_shared<ui::gifts::AnimationDecoderImpl>()));
    QObject::connect(services.giftsListener.get(), &core::gifts::Listener::giftReceived, roomManager,
        &core::rooms::Manager::onGiftReceived);
    // Gift pictures asked by pages are the animations' first frames.
    core::network::schemes::handler::setGiftFrameRenderer(
        [](const diduda::animation::Animation& animation, const QSize& size) {
            return animation.isValid() ? animation.firstFrame(size) : QPixmap();
        });
}

// For the locator: the private conversations, over the services above.
void addImServices(CompositionParts& c, core::Core::Services& services)
{
    auto sessionServices = std::make_shared<core::im::ImSessionServices>();
    sessionServices->setChatHistoryToken
        = [](brevont::domain::ChatHistoryGateway& history, const QString& token) {
              static_cast<brevont::data::ChatHistoryGatewayImpl&>(history).setToken(token);
          };
    sessionServices->hasChatHistoryToken = [](const brevont::domain::ChatHistoryGateway& history) {
        return static_cast<const brevont::data::ChatHistoryGatewayImpl&>(history).hasToken();
    };
    sessionServices->outgoingTextColor
        = [router = c.router.get(), settings = c.settings.get()]() -> std::optional<QColor> {
        if (!router->coloredTextV1Enabled())
            return std::nullopt;
        return settings->myOutgoingTextColor();
    };
    sessionServices->uploadImage
        = [images = services.chatlogImageGateway](brevont::domain::UserId contact, const QString& path,
              brevont::domain::ClientMessageId clientMessageId) {
              return images ? images->uploadImage(contact, path, clientMessageId) : nullptr;
          };
    sessionServices->analytics = services.analytics;
    sessionServices->userInfoQuery = services.userInfoQuery.get();
    core::im::ImManagerServices im;
    im.sessionServices = sessionServices;
    im.parseHistoryMessage = [](const QString& json) -> std::optional<brevont::domain::ChatHistoryMessage> {
        const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
        if (!document.isObject())
            return std::nullopt;
        return brevont::data::parseChatHistoryMessage(document.object());
    };
    im.privacyChecker = services.userPrivacyChecker.get();
    // Per signed-in user, beside the program's other data.
    im.answeredCalls = std::make_shared<core::im::AnsweredCallStore>(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/users"));
    im.makeChatHistoryGateway = [web = c.webServices.get()](const QString& imId) {
        auto history = std::make_shared<brevont::data::ChatHistoryGatewayImpl>(web);
        history->setImId(imId);
        return history;
    };
    services.imManager = std::make_shared<core::im::Manager>(services.zulManager.get(), c.myUserInfo.get(),
        c.sessionState.get(), services.giftsListener.get(), services.messageCastListener.get(),
        c.blockedUsers, services.roomInvitesRepository, c.recentConversations, services.unreadConversations,
        c.gateway, std::move(im));
}

// The service locator, filled once with everything above and the services made for it alone.
void publishServices(CompositionParts& c)
{
    core::Core::init();
    core::Core::Services services;
    addSessionServices(c, services);
    addUserServices(c, services);
    addConversationServices(c, services);
    addPictureServices(c, services);
    addInvitationAndCallServices(c, services);
    addMediaServices(c, services);
    addRoomServices(c, services);
    addImServices(c, services);
    addProfilePictureServices(c, services);
    services.qosManager = c.qosManager.get();
    services.qosUnitCollection = c.qosUnits.get();
    const auto analytics = services.analytics;
    const auto otp = services.otpValidationRepository;
    core::Core::instance()->publish(std::move(services));
    // Every step of signing in and up, as the analytics service hears it.
    auto providers = std::make_shared<brevont::domain::OpenAuthProviders>();
    providers->google = c.googleProvider;
    providers->apple = c.appleProvider;
    providers->facebook = c.facebookProvider;
    c.loginAnalytics = std::make_unique<brevont::data::LoginAnalyticsController>(
        providers, c.firebaseSession, otp, analytics, c.qosManager.get(), c.sessionController.get());
    applyApplicationProxy();
    brevont::data::sendEngineLocalLogSwitches(c.router->enableVideoPublisherHud());
    // An installation or an update, then the first network state, then why the program started;
    // later network changes follow. The first ones still carry the direct launch source.
    if (c.versionChangeChecker->isFirstRunAfterInstall())
        analytics->appInstalled();
    else if (c.versionChangeChecker->isFirstRunAfterUpdate())
        analytics->appUpgraded();
    c.networkState
        = std::make_unique<handoff::NetworkStateReporter>([analytics] { analytics->networkConnected(); },
            [analytics] { analytics->networkDisconnected(); }, &c.app);
    const bool byLink = c.options->url().has_value() && !c.options->url()->isEmpty();
    analytics->appLaunched(byLink ? brevont::domain::analytics::Analytics::AppLaunchSource::DeepLink
                                  : brevont::domain::analytics::Analytics::AppLaunchSource::Direct);
}

// Hand-offs from the service's pages, the first sign-in after installation, and the bot service.
void composeSignInHandOffs(CompositionParts& c)
{
    c.oneTimeLogins = std::make_unique<brevont::data::OneTimeLoginTokenController>(
        c.sessionController, c.httpServer, c.autoLogin, c.firebaseSession);
    c.downloadTracker = std::make_unique<brevont::data::LoginAndRegistrationPostDownloadTracker>(
        c.sessionController, c.webServices, *c.versionChangeChecker);
    // The bot service lives as long as the room manager; the bot layer holds it when it exists.
    c.botApi = std::make_shared<brevont::data::BotApiImpl>(core::Core::instance()->roomManager());
    QObject::connect(c.sessionState.get(), &core::SessionState::loggedIn, c.botApi.get(),
        [api = c.botApi.get(), controller = c.sessionController.get()](bool afterReconnect) {
            if (!afterReconnect)
                emit api->currentUserChanged(controller->loggedInNickname());
        });
    // Bots of the older client find their windows here; on this platform only inside the process.
    c.botLayer = std::make_unique<brevont::data::WinCgBotIntegrationLayer>(c.botApi,
        std::make_shared<brevont::platform::botwin::InProcessWindowSystem>(),
        std::make_shared<brevont::platform::NativeStore>());
}

// Notification sounds, and the server-pushed messages under their display rules; the shell shows
// them over its windows.
void composeSoundsAndServerMessages(CompositionParts& c)
{
    if (c.leaves.soundPlayer)
        ui::sounds::setPlayer(std::move(c.leaves.soundPlayer));
    else
        ui::sounds::init();
    ui::sounds::setRoomJoinedQuery([] {
        core::Core* locator = core::Core::instance();
        return locator && locator->roomManager() && core::rooms::hasFullyJoinedRoom(*locator->roomManager());
    });
    c.zezInteractor = std::make_unique<brevont::data::VoiceOfGodInteractorImpl>(
        c.myUserInfo.get(), c.sessionState.get(), c.router.get(), c.gateway, c.messageRules);
    // Server messages are the service's text: their own links may only navigate.
    c.zezInteractor->setBrowserOpener(
        [](const QUrl& url) { ui::url::openUrl(url, brevont::domain::LinkOrigin::OthersText); });
}

// The system's report to the log, every two days.
void collectSystemInfo(CompositionParts& c)
{
    core::SystemInfoCollector systemInfo;
    core::collectSystemInfoIfDue(*c.settings, systemInfo);
}

// What requests from outside (file-open events, forwarded command lines) do.
handoff::ExternalRequestActions externalRequestActions(CompositionParts& c)
{
    handoff::ExternalRequestActions actions;
    // The question was asked by the request handler; the developer repository switches and restarts.
    actions.openConfigFile = [dev = c.developer.get()](const QString& path) {
        dev->openConfigFile(path, brevont::data::DeveloperRepository::ConfigFileOrigin::External);
    };
    // The developer repository asks before a switch from outside (OK/Cancel), so the handler does not ask
    // again.
    actions.confirmConfigFile = [](const QString&) { return true; };
    auto links = std::make_shared<brevont::data::DeepLinkExecutorImpl>(
        std::make_unique<brevont::data::DeepLinkHandlerImpl>(
            c.sessionState.get(), c.myUserInfo.get(), c.router.get()),
        std::make_unique<brevont::data::DeepLinkErrorHandlerImpl>(nullptr),
        core::Core::instance()->deepLinkUtils());
    // Provider answers only while their sign-in waits for them.
    links->setSignInWaiting(
        [apple = c.appleProvider.get(), facebook = c.facebookProvider.get()](const QString& word) {
            return (word == QLatin1String("apple_redirect") && apple->isWaiting())
                || (word == QLatin1String("facebook_redirect") && facebook->isWaiting());
        });
    links->setRefusalNotice(&ui::url::showRefusedLink);
    c.deepLinks = links;
    actions.executeDeepLink = [links = c.deepLinks](const QUrl& url, brevont::domain::LinkOrigin origin) {
        links->execute(url, origin);
    };
    return actions;
}

// Requests from outside: the program's own links, the simulated browser, file-open events and
// the command lines handed over by later starts.
void composeExternalRequests(CompositionParts& c)
{
    c.requests = std::make_shared<const handoff::ExternalRequestHandler>(externalRequestActions(c));
    // The program's own links opened inside the interface go to the executor with their origin.
    ui::url::setDeepLinkExecutor([links = c.deepLinks](const QUrl& url, brevont::domain::LinkOrigin origin) {
        links->execute(url, origin);
    });
    ui::url::setLinkChecker(&ui::openUrlInBrowserWithLinkChecker);
    c.ownLinkCatcher = std::make_unique<ui::url::OwnLinkCatcher>();
    // Against the simulated service, "the browser" is the service itself; a deep link at the end of a
    // visit comes back the way a real browser sends it, through a second start of the program.
    if (qEnvironmentVariable("BREVONT_SIM_BROWSER") == QLatin1String("1")) {
        c.simulatedBrowser = std::make_unique<brevont::platform::SimulatedBrowser>(
            c.router->serviceBaseUrl(),
            [](const QUrl& link) {
                QProcess::startDetached(QCoreApplication::applicationFilePath(),
                    { QStringLiteral("--url=") + link.toString(QUrl::FullyEncoded) });
            },
            [](const QUrl& page) { ui::widgets::web::showBrowserPage(page); });
    }
    // The program's own "-url=", once the event loop runs.
    if (const auto url = c.options->url()) {
        QTimer::singleShot(
            0, &c.app, [requests = c.requests, link = *url] { requests->executeDeepLink(link); });
    }
    c.fileOpen = std::make_unique<handoff::FileOpenHandler>(&c.app, c.requests);
    if (c.handOff)
        c.handOff->setRequestHandler(c.requests);
}

// Periodic update checks, following the configured interval.
void scheduleUpdateChecks(CompositionParts& c)
{
    c.updateTimer = std::make_unique<QTimer>();
    QTimer* timer = c.updateTimer.get();
    // A check at every sign-in (also after a reconnect), and one each period while signed in; the
    // period runs from the start, whatever the sign-ins.
    QObject::connect(
        c.sessionState.get(), &core::SessionState::loggedIn, &c.app, [checker = c.updateChecker.get()](bool) {
            QTimer::singleShot(0, checker, &core::autoupdate::Checker::checkForUpdates);
        });
    startPeriodicUpdateChecks(
        *timer, core::autoupdate::checkIntervalMs(c.router->aupCheckIntervalMinutes()),
        [state = c.sessionState.get()] { return state->isLoggedIn(); },
        [checker = c.updateChecker.get()] { checker->checkForUpdates(); });
    QObject::connect(c.router.get(), &core::Router::autoupdateIntervalMinutesChanged, timer,
        [timer](int minutes) { timer->setInterval(core::autoupdate::checkIntervalMs(minutes)); });
}

// Every later sign-in configuration gets a fresh network access manager for the clients.
void renewNetworkAccessWithEachConfiguration(CompositionParts& c)
{
    QObject::connect(c.router.get(), &core::Router::initialized, &c.app,
        [web = c.webServices.get(), youtube = c.youtube, attribution = c.attribution.get(),
            bigQuery = c.bigQueryApi.get(), directory = c.roomDirectory.get(), router = c.router.get()] {
            auto manager = std::make_shared<QNetworkAccessManager>();
            manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
            core::DownloadManager::setSharedNetworkAccessManager(manager);
            // Every web client moves to the new manager; none keeps the old one's connections.
            web->setNetworkAccessManager(manager);
            if (const auto videos = youtube.lock())
                videos->setNetworkAccessManager(manager);
            attribution->setNetworkAccessManager(manager);
            // Sent once per process, after the first configuration.
            attribution->sendLaunchEvent();
            bigQuery->setNetworkAccessManager(manager);
            directory->setNetworkAccessManager(manager);
            bigQuery->setUrl(router->bigQueryApiUrl());
        });
}

// The visible shell, over the published services.
void composeShell(CompositionParts& c)
{
    ui::ApplicationOptions shellOptions;
    shellOptions.startMinimized = c.options->minimized();
    shellOptions.voiceOfGodInteractor = c.zezInteractor.get();
    shellOptions.quit = c.leaves.quit;
    shellOptions.languageFile = c.leaves.languageFile;
    c.shell = std::make_unique<ui::Application>(shellOptions);
    // A quit from anywhere signs out while the chat engine can still send it.
    QObject::connect(&c.app, &QCoreApplication::aboutToQuit, c.shell.get(),
        [controller = c.sessionController.get()] { core::signOutAtQuit(*controller); });
    // A second start of the program brings the current window back on top.
    if (c.handOff)
        c.handOff->setBringToFront([app = c.shell.get()] { app->showCurrentWindow(); });
    // The application's QoS reports, in their fixed order, just before the event loop.
    c.qosUnits->addUnit(std::make_unique<ui::qos::WindowModeUnit>(c.sessionState.get(), c.settings.get()));
    c.qosUnits->addUnit(std::make_unique<ui::qos::SystemInfoUnit>(
        c.sessionState.get(), [] { return core::runOpenGlProbe(); }));
    c.qosUnits->addUnit(std::make_unique<ui::qos::WebServicesUnit>(c.webServices.get()));
    c.qosUnits->addUnit(makeNegativeUserIdUnit());
    c.qosUnits->addUnit(
        std::make_unique<ui::qos::SessionControllerUnit>(c.sessionController.get(), c.gateway.get()));
    c.qosUnits->addUnit(std::make_unique<ui::qos::RoomJoinFailureUnit>(c.gateway.get()));
    c.qosUnits->addUnit(
        std::make_unique<ui::qos::AppearanceSettingsUnit>(c.sessionState.get(), c.settings.get()));
    c.qosUnits->addUnit(
        std::make_unique<ui::qos::WordHighlighterUnit>(c.sessionState.get(), c.settings.get()));
    c.qosUnits->addUnit(std::make_unique<brevont::data::qos::BigQueryUnit>(c.bigQueryApi.get()));
}

// The gift store's addresses come from the data layer's builders, which read the configuration at
// each call.
void composeGiftStorePages()
{
    ui::gifts::GiftStorePages pages;
    pages.roomGiftStoreUrl = brevont::data::roomGiftStoreUrl;
    pages.roomMembersGiftUrl = brevont::data::roomMembersGiftUrl;
    pages.roomMembersGiftStoreUrl = brevont::data::roomMembersGiftStoreUrl;
    pages.usersGiftStoreUrl = brevont::data::usersGiftStoreUrl;
    pages.receivedGiftInfoUrl = brevont::data::receivedGiftInfoUrl;
    pages.stickerPackUrl = brevont::data::stickerPackUrl;
    pages.stickerStoreUrl = brevont::data::stickerStoreUrl;
    pages.localCategoriesDataUrl = brevont::data::localCategoriesDataUrl;
    pages.localGiftsDataUrl = brevont::data::localGiftsDataUrl;
    pages.localGiftsAssetsDataUrl = brevont::data::localGiftsAssetsDataUrl;
    // Used only while "incomplete_features_enabled" is set.
    pages.createWebApp = ui::gifts::createFlutterGiftStoreWebApp;
    ui::gifts::setGiftStorePages(std::move(pages));
}

// The shell first, while every service it uses still exists, then the ways in from outside; the
// session signs out while the chat engine is still loaded. No start-up data record goes to the
// engine now: it would start a bootstrap download that nobody is left to receive.
void closeShellAndSession(CompositionParts& c)
{
    if (c.handOff)
        c.handOff->setBringToFront({});
    ui::closeWindowsOutsideTheShell();
    c.shell.reset();
    c.ownLinkCatcher.reset();
    ui::url::setDeepLinkExecutor({});
    ui::url::setLinkChecker({});
    ui::gifts::setGiftStorePages({});
    c.updateChecker->shutdown();
    c.handOff.reset();
    c.fileOpen.reset();
    c.updateTimer->stop();
    c.settings->setServerGateway(nullptr);
    if (c.sessionState->isLoggedIn())
        c.sessionController->logout();
    c.qosManager->setLogMessageProxy(nullptr);
}

// The services and the locator, the later ones first.
void releaseServices(CompositionParts& c)
{
    c.botLayer.reset();
    c.botApi.reset();
    c.zezInteractor.reset();
    ui::sounds::cleanup();
    // The room logics hold the rooms' sessions: they go before the room manager.
    c.roomVideo.reset();
    c.videoRestrictions.reset();
    c.networkState.reset();
    c.loginAnalytics.reset();
    core::Core::destroy();
    c.qosUnits.reset();
    c.chatQosLogs.reset();
    c.videoQosLogs.reset();
    c.audioQosLogs.reset();
    c.simulatedBrowser.reset();
    c.downloadTracker.reset();
    c.oneTimeLogins.reset();
    c.googleProvider.reset();
    c.appleProvider.reset();
    c.facebookProvider.reset();
    // The sign-in kit's thread ends before the objects its answers would reach.
    c.firebaseSession->shutdown();
    c.httpServer.reset();
    ui::setDeveloperPanelSwitch({});
    c.developer.reset();
    duzi::parser::destroyParserFactory();
    c.emojiStorage.reset();
    c.versionChangeChecker.reset();
    c.capabilities.reset();
    c.protocolAdjuster.reset();
    c.myUserInfo.reset();
    c.sessionState.reset();
    c.sessionController.reset();
    c.firebaseSession.reset();
    c.autoLogin.reset();
    c.sessionSettings->setAccountsRepository(nullptr);
    c.applicationUsers.reset();
    c.sessionSettings.reset();
    c.router.reset();
    c.localConfig.reset();
    c.configSettings.reset();
    c.gateway.reset();
}

// The engines hear `done` only after every service that could call them is gone.
void unloadEngines(CompositionParts& c)
{
    brevont::vesk::video::destroyZulxvideoWrapper();
    brevont::vesk::audio::destroyZulxaudioWrapper();
    brevont::vesk::bvlib::destroyBvlibWrapper();
    core::events::Bus::teardown();
    brevont::vesk::stopQueueThread(*c.queueThread);
}
} // namespace

Leaves::Leaves() = default;
Leaves::~Leaves() = default;
Leaves::Leaves(Leaves&&) = default;
Leaves& Leaves::operator=(Leaves&&) = default;

Composition::Composition(QApplication& application, Leaves leaves)
    : parts_(std::make_unique<CompositionParts>(application, std::move(leaves)))
{
}

Composition::~Composition()
{
    CompositionParts& c = *parts_;
    if (started_ && !shutDown_)
        shutDown();
    c.queueThread.reset();
    c.updateChecker.reset();
    // The QoS engine goes last: it was there first and may still report the others' end.
    c.qosManager.reset();
    c.settings.reset();
    c.handOff.reset();
    if (c.leaves.idleSeconds)
        duzi::base::IdleMonitor::setDefaultIdleTimeSource({});
    parts_.reset();
    duzi::base::BaseReply::completeOutstanding();
}

Composition::Start Composition::start()
{
    CompositionParts& c = *parts_;
    if (c.leaves.idleSeconds)
        duzi::base::IdleMonitor::setDefaultIdleTimeSource(c.leaves.idleSeconds);
    openSettings(c);
    if (installPendingUpdate(c))
        return Start::UpdateInstalled;
    if (!readLocalConfiguration(c))
        return Start::LocalConfigurationFailed;
    started_ = true;
    loadEngines();
    startEngineQueues(c);
    composeRouting(c);
    composeSession(c);
    composeWebClients(c);
    composeHttpServer(c);
    composeIdentityProviders(c);
    composeClientTools(c);
    publishServices(c);
    composeSignInHandOffs(c);
    composeSoundsAndServerMessages(c);
    collectSystemInfo(c);
    composeExternalRequests(c);
    scheduleUpdateChecks(c);
    renewNetworkAccessWithEachConfiguration(c);
    composeGiftStorePages();
    // Before any window: the WebView2 environment, where a runtime is installed (none on Linux).
    ui::widgets::web::WebView::initializeWebView2();
    composeShell(c);
    c.settingsFile->releaseSyncs();
    return Start::Ready;
}

void Composition::shutDown()
{
    if (!started_ || shutDown_)
        return;
    shutDown_ = true;
    CompositionParts& c = *parts_;
    // No event loop runs from here on: after each step the requests it ended deliver their answers
    // (to whoever is still there) and free them, and nothing else that was posted runs.
    closeShellAndSession(c);
    duzi::base::BaseReply::completeOutstanding();
    ui::widgets::web::WebView::releaseWebView2();
    releaseServices(c);
    duzi::base::BaseReply::completeOutstanding();
    unloadEngines(c);
    duzi::base::BaseReply::completeOutstanding();
}

ui::Application* Composition::shell() const
{
    return parts_->shell.get();
}

std::shared_ptr<brevont::data::BvlibGateway> Composition::gateway() const
{
    return parts_->gateway;
}

core::Router* Composition::router() const
{
    return parts_->router.get();
}

core::SessionController* Composition::sessionController() const
{
    return parts_->sessionController.get();
}

core::SessionState* Composition::sessionState() const
{
    return parts_->sessionState.get();
}

core::MyUserInfo* Composition::myUserInfo() const
{
    return parts_->myUserInfo.get();
}

core::web::WebServices* Composition::webServices() const
{
    return parts_->webServices.get();
}

brevont::data::RoomDirectoryGateway* Composition::roomDirectory() const
{
    return parts_->roomDirectory.get();
}

brevont::data::im::RecentConversationsRepositoryImpl* Composition::recentConversations() const
{
    return parts_->recentConversations.get();
}

brevont::data::SettingsRepositoryImpl* Composition::settings() const
{
    return parts_->settings.get();
}

brevont::data::qos::Manager* Composition::qosManager() const
{
    return parts_->qosManager.get();
}

brevont::data::DeveloperRepository* Composition::developer() const
{
    return parts_->developer.get();
}

http_server::HttpServer* Composition::httpServer() const
{
    return parts_->httpServer.get();
}

std::shared_ptr<const handoff::ExternalRequestHandler> Composition::requests() const
{
    return parts_->requests;
}

} // namespace app
