#include "app/Startup.h"

#include "app/CommandLineOptions.h"
#include "app/RoomServices.h"
#include "app/SignInServices.h"
#include "app/StartupHelpers.h"
#include "app/handoff/ExternalRequestHandler.h"
#include "app/handoff/FileOpenHandler.h"
#include "app/handoff/HandOffConstants.h"
#include "app/handoff/HandOffReceiver.h"
#include "app/handoff/HandOffSender.h"
#include "app/handoff/LogRedaction.h"
#include "core/BlockedUsers.h"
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
#include "core/events/Bus.h"
#include "core/events/SequentialEventQueue.h"
#include "core/gifts/FlairManager.h"
#include "core/gifts/Listener.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/helpers/UserPrivacyChecker.h"
#include "core/helpers/WordHighlighter.h"
#include "core/im/Manager.h"
#include "core/live/Manager.h"
#include "core/logging/DebugMessageHandler.h"
#include "core/managers/RegistrationTrackingManager.h"
#include "core/managers/ZulManager.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/Session.h"
#include "core/rooms/SystemMessagesFilter.h"
#include "core/rooms/unlisted/PrivateRoomsApi.h"
#include "core/router/Router.h"
#include "core/session/ClientCapabilitiesSender.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "core/session/SettingsRepositorySessionSettings.h"
#include "core/session/VersionChangeChecker.h"
#include "core/sysinfo/SystemInfoCollector.h"
#include "core/video/DeviceManager.h"
#include "core/video/RoomVideoRepository.h"
#include "core/video/VideoViewerManager.h"
#include "core/web/WebServices.h"
#include "data/analytics/AnalyticsImpl.h"
#include "data/analytics/AnalyticsLog.h"
#include "data/auth/AppleAuthProvider.h"
#include "data/auth/FacebookAuthProvider.h"
#include "data/auth/GoogleAuthProvider.h"
#include "data/calls/CallRepositoryImpl.h"
#include "data/config/LocalConfigFileDetector.h"
#include "data/config/UrlProcessorController.h"
#include "data/config/UrlProcessorImpl.h"
#include "data/deeplinks/DeepLinkUtilsImpl.h"
#include "data/developer/DeveloperRepository.h"
#include "data/gateway/BvlibGateway.h"
#include "data/gateway/BvlibProtocolAdjuster.h"
#include "data/gifts/BigSpenderAssetsRepositoryImpl.h"
#include "data/gifts/EmptyGiftStoreRepository.h"
#include "data/im/RecentConversationsRepositoryImpl.h"
#include "data/image/ChatlogImageGatewayImpl.h"
#include "data/image/FaviconRepositoryImpl.h"
#include "data/logging/LocalFileLogger.h"
#include "data/logging/LocalWebsocketLogger.h"
#include "data/logging/TracerLogger.h"
#include "data/media/ZulxmediaGateway.h"
#include "data/rooms/BotApiImpl.h"
#include "data/rooms/RoomDirectoryGateway.h"
#include "data/rooms/RoomInvitesRepositoryImpl.h"
#include "data/session/ApplicationUsersRepositoryImpl.h"
#include "data/session/AutoLoginRepositoryImpl.h"
#include "data/session/FirebaseSessionRepositoryImpl.h"
#include "data/session/LoginAndRegistrationPostDownloadTracker.h"
#include "data/session/OneTimeLoginTokenController.h"
#include "data/session/OtpValidationRepositoryImpl.h"
#include "data/session/PhoneValidationRepositoryJs.h"
#include "data/session/PhoneValidationRepositoryOptions.h"
#include "data/settings/SettingsGatewayQt.h"
#include "data/settings/SettingsRepositoryImpl.h"
#include "data/zez/GatewayVoiceOfGodInteractor.h"
#include "diduda/animation/LottieAnimation.h"
#include "domain/analytics/Analytics.h"
#include "domain/config/ConfigSettings.h"
#include "domain/im/UnreadConversations.h"
#include "duzi/base/IdleMonitor.h"
#include "duzi/cache/DiskCache.h"
#include "duzi/emojione/EmojiStorage.h"
#include "duzi/ipc/SingleInstanceGuard.h"
#include "http_server/HttpServer.h"
#include "platform/idle/XssIdleTimeSource.h"
#include "platform/signals/QuitSignals.h"
#include "platform/url/SimulatedBrowser.h"
#include "ui/AppCustomStyle.h"
#include "ui/Application.h"
#include "ui/MainWindowController.h"
#include "ui/devconsole/DeveloperPanelSwitch.h"
#include "ui/helpers/DefaultProfilePictures.h"
#include "ui/helpers/Dpi.h"
#include "ui/main/MainWidgetController.h"
#include "ui/sounds/Sounds.h"
#include "ui/url/UrlOpener.h"
#include "ui/web/WebViewPages.h"
#include "vesk/ProtobufLog.h"
#include "vesk/VeskEvent.h"
#include "vesk/audio/ZulxaudioWrapper.h"
#include "vesk/bvlib/BvlibWrapper.h"
#include "vesk/video/ZulxvideoWrapper.h"

#include <QApplication>
#include <QDebug>
#include <QIcon>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <memory>
#include <type_traits>

namespace {
const QString bypassRunGuardArgument = QStringLiteral("--bypass-runguard");
constexpr int startDragDistance = 15;
// A restarted process waits this long for the ending one to let go of the single-instance marker.
constexpr int restartClaimWaitMs = 5000;
} // namespace

int runBrevont(int argc, char* argv[])
{
    // 1-4: before the application object exists.
    const QStringList arguments = argumentsToStringList(argc, argv);
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    switchOnAccessibility();
    chooseOpenGlBackend(arguments);
    // Web views made later share one OpenGL context set; Qt only allows this before the application.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    // 5-6
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kelmar"));
    QApplication::setApplicationName(QStringLiteral("Brevont KV"));
    QApplication::setApplicationVersion(QStringLiteral(BREVONT_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStartDragDistance(startDragDistance);
    brevont::platform::installQuitOnSignals();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/resources/icons/brevont_icon.svg")));
    // No focus rectangles anywhere; set before any window exists.
    QApplication::setStyle(new ui::AppCustomStyle);
    // Pages are web views; the engine itself is loaded with the first one.
    ui::widgets::web::installWebViewPages();
    // Seconds since the last input anywhere on the display, for the away-after-inactivity watch.
    auto idleTimeSource = std::make_shared<brevont::platform::XssIdleTimeSource>();
    duzi::base::IdleMonitor::setDefaultIdleTimeSource(
        [weak = std::weak_ptr<brevont::platform::XssIdleTimeSource>(idleTimeSource)] {
            const auto source = weak.lock();
            return source ? source->idleSeconds() : std::optional<quint32>();
        });

    // 7: logging
    auto websocketLogger = std::make_shared<brevont::data::LocalWebsocketLogger>();
    auto messageHandler = std::make_unique<core::DebugMessageHandler>();
    messageHandler->addSink(websocketLogger).addSink(std::make_shared<brevont::data::TracerLogger>());
    brevont::vesk::installProtobufLogHandler();

    // 8-9
    loadApplicationFonts();
    auto options = std::make_unique<CommandLineOptions>(arguments);

    // 10-11: one instance per user
    // The hand-off socket lives in the runtime folder, so the guard is scoped to it as well: an
    // instance the guard reports is then always one whose socket this process can reach.
    const QString runtimeDir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    auto guard
        = std::make_unique<SingleInstanceGuard>(QLatin1String(handoff::singleInstanceKey) + runtimeDir);
    bool claimed = guard->tryClaim();
    if (!claimed && options->bypassRunGuard()) {
        // A restart: the ending process lets go of the marker before it starts us.
        for (int waited = 0; !claimed && waited < restartClaimWaitMs; waited += 100) {
            QThread::msleep(100);
            claimed = guard->tryClaim();
        }
        if (!claimed)
            qWarning() << "Starting without the single-instance marker";
    }
    if (!claimed && !options->bypassRunGuard()) {
        // A second instance: hand the command line to the running one and end.
        const int exitCode
            = handoff::handOffToRunningInstance(arguments) ? 0 : handoff::handOffFailedExitCode;
        guard.reset();
        return exitCode;
    }
    // Listening from here on; command lines that arrive early wait until their handler is set.
    auto handOff = std::make_unique<handoff::HandOffReceiver>();
    if (!handOff->isListening())
        qWarning() << "The hand-off server is not listening; a second start cannot reach this one";

    // 12-14: the settings store
    auto settings = std::make_shared<brevont::data::SettingsRepositoryImpl>(
        std::make_unique<brevont::data::SettingsGatewayQt>());
    qDebug() << "Last signed-in user id:" << settings->lastLoggedUid();

    // 16-17: a verified pending update would be installed here (never on this platform)
    std::unique_ptr<core::autoupdate::Checker> updateChecker(
        core::autoupdate::createUpdateChecker(settings.get(), QCoreApplication::applicationVersion()));
    if (updateChecker->installPendingUpdate() == 1) {
        updateChecker.reset();
        settings.reset();
        return 0;
    }

    // 18: event bus and the engines; a missing or broken engine library does not stop the start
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

    // 19-21: the queue thread with one sequential queue per engine channel
    auto queueThread = std::make_unique<QThread>();
    queueThread->setObjectName(QStringLiteral("SequentialEventQueues"));
    auto wireQueue = [&queueThread](auto* wrapper) {
        using Wrapper = std::remove_pointer_t<decltype(wrapper)>;
        auto* queue = new core::events::SequentialEventQueue;
        QObject::connect(wrapper, &Wrapper::serverEventArrived, queue,
            &core::events::SequentialEventQueue::enqueue, Qt::QueuedConnection);
        // A release that arrives after the wrapper is gone (shutdown) is freed, not posted.
        QObject::connect(
            queue, &core::events::SequentialEventQueue::nextEvent, qApp,
            [target = QPointer<Wrapper>(wrapper)](brevont::vesk::SequentialEvent* e) {
                if (target)
                    QCoreApplication::postEvent(target, e, Qt::NormalEventPriority);
                else
                    delete e;
            },
            Qt::QueuedConnection);
        queue->moveToThread(queueThread.get());
        QObject::connect(queueThread.get(), &QThread::finished, queue, &QObject::deleteLater);
    };
    wireQueue(BvlibWrapper::instance());
    wireQueue(ZulxaudioWrapper::instance());
    wireQueue(ZulxvideoWrapper::instance());
    queueThread->start(QThread::InheritPriority);

    // 24-25: services and the locator, each built only from those before it
    auto gateway = std::make_shared<brevont::data::BvlibGateway>();
    // The store keeps the gateway for the settings the server holds, until shutdown.
    settings->setServerGateway(gateway);
    auto configSettings = brevont::domain::makeConfigSettings(settings);
    auto localConfig = std::make_shared<brevont::data::LocalConfigFileDetector>(
        configSettings, options->openBrevontFile().value_or(QString()));
    // Fills the placeholders of the configured addresses; its values come once the user is known.
    auto urlProcessor = std::make_shared<brevont::data::UrlProcessorImpl>();
    auto router = std::make_shared<core::Router>(localConfig, gateway, configSettings, urlProcessor);
    if (const auto logFile = router->qtLogFile(); logFile && !logFile->isEmpty())
        messageHandler->addSink(std::make_shared<brevont::data::LocalFileLogger>(*logFile));
    updateChecker->setRouter(router.get());
    updateChecker->setFeedUrlSource([weak = std::weak_ptr<core::Router>(router)] {
        const auto r = weak.lock();
        return r ? r->aupFeedUrl() : QUrl();
    });
    // The local HTTP server, on a port the system picks; only the service's pages may hand it tokens.
    auto httpServer = std::make_shared<http_server::HttpServer>(
        std::make_shared<brevont::data::EmptyGiftStoreRepository>());
    const auto trustServiceOrigin = [server = httpServer.get(), r = router.get()] {
        server->setTrustedOrigins({ r->serviceBaseUrl().toString() });
    };
    trustServiceOrigin();
    QObject::connect(router.get(), &core::Router::initialized, httpServer.get(), trustServiceOrigin);
    auto sessionSettings = std::make_shared<core::SettingsRepositorySessionSettings>(settings);
    // The saved accounts: every sign-in is added here, so the list written at the end has it.
    auto applicationUsers = std::make_shared<brevont::data::ApplicationUsersRepositoryImpl>(settings);
    sessionSettings->setAccountsRepository(applicationUsers);
    auto autoLogin
        = std::make_shared<brevont::data::AutoLoginRepositoryImpl>(applicationUsers, settings, router.get());
    // The federated sign-in: the session controller reads its token and provider when it signs in again.
    auto firebaseSession
        = std::make_shared<brevont::data::FirebaseSessionRepositoryImpl>(makeSignInKit(*router));
    auto sessionController
        = std::make_shared<core::SessionController>(sessionSettings.get(), nullptr, gateway, firebaseSession);
    auto sessionState = std::make_shared<core::SessionState>(sessionController.get());
    auto myUserInfo = std::make_shared<core::MyUserInfo>(gateway, sessionSettings);
    myUserInfo->setServiceUrlCheck([weak = std::weak_ptr<core::Router>(router)](const QUrl& url) {
        const auto r = weak.lock();
        return r && r->isServiceUrl(url);
    });
    QObject::connect(sessionState.get(), &core::SessionState::loggedOut, myUserInfo.get(),
        [info = myUserInfo.get()] { info->reset(); });
    auto protocolAdjuster = std::make_shared<brevont::data::BvlibProtocolAdjuster>();
    gateway->setProtocolAdjuster(protocolAdjuster);
    // The block list is the server's: emptied at every sign-out, filled again by the next sign-in.
    auto blockedUsers = std::make_shared<core::BlockedUsers>(gateway);
    QObject::connect(
        sessionState.get(), &core::SessionState::loggedOut, blockedUsers.get(), &core::BlockedUsers::clear);
    auto webServices = std::make_shared<core::web::WebServices>(myUserInfo.get(), router.get(), gateway);
    auto networkAccessManager = std::make_shared<QNetworkAccessManager>();
    networkAccessManager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    webServices->setNetworkAccessManager(networkAccessManager);
    auto roomDirectory = std::make_shared<brevont::data::RoomDirectoryGateway>(router, gateway, webServices);
    roomDirectory->setNetworkAccessManager(networkAccessManager);
    // Read markers sent while rooms and conversations close must reach the service before the end.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, webServices.get(),
        [web = webServices.get()] { web->setAsync(false); });
    // The outside identity providers: Google answers through the local server, Apple and Facebook
    // through deep links.
    auto googleProvider = std::make_shared<brevont::data::GoogleAuthProvider>(
        brevont::data::GoogleAuthProvider::LocalServer {
            [server = httpServer.get()] { return server->port(); },
            [server = httpServer.get()] { return server->isRunning(); },
            [server = httpServer.get()](const QString& state) { server->expectGoogleRedirect(state); } },
        webServices.get(), [r = router.get()] {
            return signInConfigurationText(
                *r, QStringLiteral("google_oauth"), QStringLiteral(":/resources/login/google_oauth.json"));
        });
    QObject::connect(httpServer.get(), &http_server::HttpServer::googleCodeRecieved, googleProvider.get(),
        &brevont::data::GoogleAuthProvider::exchangeCode);
    auto appleProvider = std::make_shared<brevont::data::AppleAuthProvider>(router.get());
    auto facebookProvider = std::make_shared<brevont::data::FacebookAuthProvider>(router.get());
    auto capabilities = std::make_unique<core::ClientCapabilitiesSender>(myUserInfo.get(), gateway);
    auto urlProcessorController = std::make_unique<brevont::data::UrlProcessorController>(
        urlProcessor, settings, gateway, httpServer, myUserInfo.get());
    // Records this version as the last one run.
    auto versionChangeChecker = std::make_shared<core::autologin::VersionChangeChecker>(
        sessionSettings.get(), QCoreApplication::applicationVersion());
    auto emojiStorage = std::make_unique<duzi::emojione::EmojiStorage>();
    auto developer = std::make_shared<brevont::data::DeveloperRepository>(router.get(), myUserInfo.get(),
        sessionState.get(), settings, localConfig, websocketLogger, protocolAdjuster,
        brevont::data::DeveloperRepository::Environment::current(
            [](brevont::data::ExitAction action) { setAfterExitAction(std::move(action)); }));
    // The developer panel's flag, as the interface reaches it.
    ui::setDeveloperPanelSwitch({ [dev = developer.get()] { return dev->isDebugPanelVisible(); },
        [dev = developer.get()](bool visible) { dev->setDebugPanelVisible(visible); },
        [dev = developer.get()](QObject* context, std::function<void(bool)> apply) {
            return QObject::connect(dev, &brevont::data::DeveloperRepository::debugPanelVisibilityChanged,
                context, std::move(apply));
        } });
    core::Core::init();
    core::Core::Services services;
    services.applicationSettingsRepository = settings.get();
    services.autoupdateChecker = updateChecker.get();
    services.router = router.get();
    services.sessionController = sessionController.get();
    services.sessionState = sessionState.get();
    services.myUserInfo = myUserInfo.get();
    services.versionChangeChecker = versionChangeChecker.get();
    services.blockedUsers = blockedUsers;
    services.roomBrowser = std::make_shared<core::rooms::RoomBrowser>(gateway);
    services.roomBrowser->setDirectoryGateway(roomDirectory);
    services.httpServer = httpServer;
    services.firebaseSessionRepository = firebaseSession;
    services.openAuthProviders = { googleProvider, appleProvider, facebookProvider };
    services.applicationUsersRepository = applicationUsers;
    services.autoLoginRepository = autoLogin;
    services.otpValidationRepository
        = std::make_shared<brevont::data::OtpValidationRepositoryImpl>(gateway, settings);
    // The script library is evaluated at the first question, not here on the way to the event loop.
    auto phoneValidation = std::make_shared<brevont::data::PhoneValidationRepositoryOptions>();
    phoneValidation->setOption(0, std::make_shared<brevont::data::PhoneValidationRepositoryJs>());
    services.phoneValidationRepository = phoneValidation;
    services.videoViewerManager = std::make_shared<core::video::VideoViewerManager>();
    // Private rooms' join tokens come with the room directory; until then their links are empty.
    services.deepLinkUtils = std::make_shared<brevont::data::DeepLinkUtilsImpl>(
        [](int) { return QString(); }, [info = myUserInfo.get()] { return info->inviteCode(); });
    services.emojiFileManager = emojiStorage.get();
    services.developerRepository = developer;
    services.clientCapabilitiesSender = capabilities.get();
    services.flairManager = std::make_shared<core::gifts::FlairManager>(router.get(), sessionState.get());
    {
        // Crowns and name plates show at once at the next start, and while the service is away.
        const QString caches
            = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/cache/");
        auto crowns = std::make_shared<core::achvs::Manager>(router.get());
        crowns->setDiskCache(
            duzi::cache::createDiskCache<QByteArray>(caches + QStringLiteral("crowns"), 1, 600000));
        services.achievementsManager = crowns;
        auto plates = std::make_shared<brevont::data::BigSpenderAssetsRepositoryImpl>(
            router.get(), sessionState.get());
        plates->setDiskCache(
            duzi::cache::createDiskCache<QByteArray>(caches + QStringLiteral("plates"), 1, 600000));
        services.bigSpenderAssetsRepository = plates;
    }
    services.roomSystemMessagesFilter = std::make_shared<core::rooms::SystemMessagesFilter>(settings.get());
    services.privateRoomsApi = std::make_shared<core::rooms::unlisted::PrivateRoomsApi>(gateway);
    services.webServices = webServices;
    services.userInfoQuery = std::make_shared<core::helpers::UserInfoQuery>(
        router.get(), sessionState.get(), gateway, webServices);
    services.userPrivacyChecker
        = std::make_shared<core::helpers::UserPrivacyChecker>(gateway, sessionState, settings);
    services.registrationTrackingManager = std::make_shared<core::managers::RegistrationTrackingManager>(
        sessionState.get(), settings.get(), gateway);
    services.unreadConversations = std::make_shared<brevont::domain::im::UnreadConversations>();
    {
        auto recentConversations = std::make_shared<brevont::data::im::RecentConversationsRepositoryImpl>(
            gateway, sessionState.get(), myUserInfo.get());
        services.zulManager
            = std::make_shared<core::managers::ZulManager>(myUserInfo.get(), sessionState.get(), gateway,
                recentConversations, services.unreadConversations, std::make_unique<core::UsersInfoCache>());
        services.imManager = std::make_shared<core::im::Manager>(
            services.zulManager.get(), recentConversations, services.unreadConversations);
    }
    services.liveManager = std::make_shared<core::live::Manager>(
        myUserInfo.get(), sessionState.get(), services.zulManager.get(), gateway);
    services.wordHighlighter = std::make_shared<core::helpers::WordHighlighter>(settings.get());
    services.chatlogImageGateway = std::make_shared<brevont::data::image::ChatlogImageGatewayImpl>(nullptr,
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
            + QStringLiteral("/cache/chat_images"),
        [r = router.get()](const QUrl& url) { return r->isServiceUrl(url); });
    services.faviconRepository = std::make_shared<brevont::data::image::FaviconRepositoryImpl>(
        nullptr, [r = router.get()](const QUrl& url) { return r->isServiceUrl(url); },
        &ui::helpers::devicePixelRatio);
    services.stickerManager
        = std::make_shared<core::emote::StickerManager>([r = router.get()] { return r->assetsDomain(); },
            [r = router.get()](const QUrl& url) { return r->isServiceUrl(url); },
            [](const QByteArray& json) -> std::shared_ptr<diduda::animation::Animation> {
                auto animation = std::make_shared<diduda::animation::LottieAnimation>(json);
                return animation->isValid() && animation->frameCount() > 0 ? animation : nullptr;
            });
    services.userProfilePictureRepository
        = std::make_shared<ui::helpers::DefaultUserProfilePictureRepository>();
    services.roomProfilePictureRepository
        = std::make_shared<ui::helpers::DefaultRoomProfilePictureRepository>();
    services.messageCastListener = std::make_shared<core::MessageCastListener>(
        gateway, std::make_shared<core::MessageRuleManager>(settings));
    {
        auto invites = std::make_shared<brevont::data::RoomInvitesRepositoryImpl>(gateway);
        invites->setRoomBrowser(services.roomBrowser);
        services.roomInvitesRepository = invites;
    }
    // Room statistics go to the log only: no analytics back end sends anything yet.
    {
        auto analytics = std::make_shared<brevont::data::analytics::AnalyticsImpl>();
        analytics->addBackEnd(std::make_shared<brevont::data::analytics::AnalyticsLog>());
        services.analytics = analytics;
        brevont::data::calls::CallServices calls;
        calls.blockedUsers = blockedUsers.get();
        calls.userInfoQuery = services.userInfoQuery.get();
        services.callRepository = std::make_shared<brevont::data::calls::CallRepositoryImpl>(gateway, calls);
    }
    // Rooms: the media gateway goes before the audio wrapper (the locator is emptied first).
    services.mediaGateway = std::make_shared<brevont::data::ZulxmediaGateway>();
    {
        auto audioDevices = std::make_shared<core::audio::DeviceManager>();
        audioDevices->attachGateway(services.mediaGateway.get());
        services.audioDeviceManager = audioDevices;
        auto videoDevices = std::make_shared<core::video::DeviceManager>(settings.get());
        videoDevices->attachGateway(services.mediaGateway.get());
        services.videoDeviceManager = videoDevices;
    }
    {
        core::rooms::ManagerServices rooms = startupRoomServices(services, gateway);
        services.roomManager = std::make_shared<core::rooms::Manager>(sessionState.get(), gateway,
            QSharedPointer<core::rooms::IgnoreList>::create(settings), std::move(rooms), myUserInfo.get());
        services.roomVideoRepository = std::make_shared<core::video::RoomVideoRepository>(
            gateway, services.videoViewerManager.get(), [info = myUserInfo.get()] { return info->uid(); },
            [rooms = services.roomManager.get()](const core::rooms::Id& roomId) {
                const QSharedPointer<core::rooms::Session> session = rooms->findSession(roomId);
                // Flag 2 of the room's restrictions: members' cameras are not allowed.
                return session && (session->restrictionType() & 2) != 0;
            });
        {
            auto* rooms = services.roomManager.get();
            auto* videos = services.roomVideoRepository.get();
            QObject::connect(rooms, &core::rooms::Manager::roomJoined, videos,
                [rooms, videos](
                    const core::rooms::Id& roomId) { videos->onRoomJoined(rooms->findSession(roomId)); });
            QObject::connect(rooms, &core::rooms::Manager::roomExited, videos,
                &core::video::RoomVideoRepository::onRoomExited);
        }
        services.giftsListener = std::make_shared<core::gifts::Listener>(gateway);
        services.giftsListener->setAnimationSource([r = router.get()] { return r->assetsDomain(); },
            [](const QByteArray& json) -> std::shared_ptr<diduda::animation::Animation> {
                auto animation = std::make_shared<diduda::animation::LottieAnimation>(json);
                return animation->isValid() ? animation : nullptr;
            });
        QObject::connect(services.giftsListener.get(), &core::gifts::Listener::giftReceived,
            services.roomManager.get(), &core::rooms::Manager::onGiftReceived);
    }
    core::Core::instance()->publish(std::move(services));
    // Hand-offs from the service's pages, and the first sign-in after installation.
    auto oneTimeLogins = std::make_unique<brevont::data::OneTimeLoginTokenController>(
        sessionController, httpServer, autoLogin, firebaseSession);
    auto downloadTracker = std::make_unique<brevont::data::LoginAndRegistrationPostDownloadTracker>(
        sessionController, webServices, *versionChangeChecker);
    // The bot service lives as long as the room manager; the bot layer holds it when it exists.
    std::shared_ptr<brevont::domain::BotApi> botApi
        = std::make_shared<brevont::data::BotApiImpl>(core::Core::instance()->roomManager());
    QObject::connect(sessionState.get(), &core::SessionState::loggedIn, botApi.get(),
        [api = botApi.get(), controller = sessionController.get()](bool afterReconnect) {
            if (!afterReconnect)
                emit api->currentUserChanged(controller->loggedInNickname());
        });

    // Server-pushed messages, straight from the gateway until their rules are built; the shell
    // shows them over its windows.
    ui::sounds::init();
    ui::sounds::setRoomJoinedQuery([] {
        core::Core* c = core::Core::instance();
        return c && c->roomManager() && core::rooms::hasFullyJoinedRoom(*c->roomManager());
    });
    auto zezInteractor = std::make_unique<brevont::data::GatewayVoiceOfGodInteractor>(gateway);

    // 26
    core::SystemInfoCollector systemInfo;
    core::collectSystemInfoIfDue(*settings, systemInfo);

    // 30-31: requests from outside (file-open events, forwarded command lines)
    handoff::ExternalRequestActions actions;
    // The question was asked by the request handler; the developer repository switches and restarts.
    actions.openConfigFile = [dev = developer.get()](const QString& path) {
        dev->openConfigFile(path, brevont::data::DeveloperRepository::ConfigFileOrigin::External);
    };
    // The developer repository asks before a switch from outside (OK/Cancel), so the handler does not ask
    // again.
    actions.confirmConfigFile = [](const QString&) { return true; };
    actions.executeDeepLink = [state = sessionState.get()](const QUrl& url) {
        if (!sendSignInDeepLink(url, [state] { return state->isLoggedIn(); }))
            qWarning().noquote() << "No deep-link executor for" << handoff::describeUrl(url);
    };
    // Provider answers only while their sign-in waits for them.
    actions.awaitsSignIn
        = [apple = appleProvider.get(), facebook = facebookProvider.get()](const QString& word) {
              return (word == QLatin1String("apple_redirect") && apple->isWaiting())
                  || (word == QLatin1String("facebook_redirect") && facebook->isWaiting());
          };
    auto requests = std::make_shared<const handoff::ExternalRequestHandler>(actions);
    // The program's own links opened inside the interface run as those handed over from outside.
    ui::url::setDeepLinkExecutor([requests](const QUrl& url) { requests->executeDeepLink(url); });
    // Against the simulated service, "the browser" is the service itself; a deep link at the end of a
    // visit comes back the way a real browser sends it, through a second start of the program.
    std::unique_ptr<brevont::platform::SimulatedBrowser> simulatedBrowser;
    if (qEnvironmentVariable("BREVONT_SIM_BROWSER") == QLatin1String("1")) {
        simulatedBrowser = std::make_unique<brevont::platform::SimulatedBrowser>(
            router->serviceBaseUrl(), [](const QUrl& link) {
                QProcess::startDetached(QCoreApplication::applicationFilePath(),
                    { QStringLiteral("--url=") + link.toString(QUrl::FullyEncoded) });
            });
    }
    auto fileOpen = std::make_unique<handoff::FileOpenHandler>(&app, requests);
    handOff->setRequestHandler(requests);

    // 32: periodic update checks, following the configured interval
    QTimer updateTimer;
    updateTimer.setInterval(core::autoupdate::checkIntervalMs(router->aupCheckIntervalMinutes()));
    QObject::connect(
        &updateTimer, &QTimer::timeout, updateChecker.get(), &core::autoupdate::Checker::checkForUpdates);
    QObject::connect(router.get(), &core::Router::autoupdateIntervalMinutesChanged, &updateTimer,
        [&updateTimer](int minutes) { updateTimer.setInterval(core::autoupdate::checkIntervalMs(minutes)); });
    // A check at every sign-in (also after a reconnect), then on the timer while signed in.
    QObject::connect(sessionState.get(), &core::SessionState::loggedIn, &updateTimer,
        [&updateTimer, checker = updateChecker.get()](bool) {
            QTimer::singleShot(0, checker, &core::autoupdate::Checker::checkForUpdates);
            updateTimer.start();
        });
    QObject::connect(sessionState.get(), &core::SessionState::loggedOut, &updateTimer,
        [&updateTimer] { updateTimer.stop(); });

    // Every later sign-in configuration gets a fresh network access manager for the clients.
    QObject::connect(router.get(), &core::Router::initialized, &app,
        [web = webServices.get(), directory = roomDirectory.get()] {
            auto manager = std::make_shared<QNetworkAccessManager>();
            manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
            core::DownloadManager::setSharedNetworkAccessManager(manager);
            web->setNetworkAccessManager(manager);
            directory->setNetworkAccessManager(manager);
        });

    // The visible shell, over the published services.
    ui::ApplicationOptions shellOptions;
    shellOptions.startMinimized = options->minimized();
    shellOptions.voiceOfGodInteractor = zezInteractor.get();
    auto shell = std::make_unique<ui::Application>(shellOptions);
    // A quit from anywhere signs out while the chat engine can still send it.
    QObject::connect(
        &app, &QCoreApplication::aboutToQuit, shell.get(), [controller = sessionController.get()] {
            if (controller->isLoggedIn())
                controller->logout();
        });
    // A second start of the program brings the current window back on top.
    handOff->setBringToFront([app = shell.get()] { app->showCurrentWindow(); });

    // 34-35
    qDebug() << "[Startup] ready, entering the event loop";
    const int exitCode = app.exec();
    qDebug() << "Event loop returned" << exitCode;

    // Shutdown, in reverse order: the shell first, while every service it uses still exists.
    handOff->setBringToFront({});
    shell.reset();
    ui::url::setDeepLinkExecutor({});
    updateChecker->shutdown();
    handOff.reset();
    fileOpen.reset();
    updateTimer.stop();
    settings->setServerGateway(nullptr);
    // Sign out while the chat engine is still loaded, then hand it the start-up data record.
    if (sessionState->isLoggedIn())
        sessionController->logout();
    qDebug() << "Initiate bootstrap download";
    router->initiateBootstrapDownload();
    botApi.reset();
    zezInteractor.reset();
    ui::sounds::cleanup();
    core::Core::destroy();
    simulatedBrowser.reset();
    downloadTracker.reset();
    oneTimeLogins.reset();
    googleProvider.reset();
    appleProvider.reset();
    facebookProvider.reset();
    // The sign-in kit's thread ends before the objects its answers would reach.
    firebaseSession->shutdown();
    httpServer.reset();
    ui::setDeveloperPanelSwitch({});
    developer.reset();
    emojiStorage.reset();
    versionChangeChecker.reset();
    capabilities.reset();
    protocolAdjuster.reset();
    myUserInfo.reset();
    sessionState.reset();
    sessionController.reset();
    firebaseSession.reset();
    autoLogin.reset();
    sessionSettings->setAccountsRepository(nullptr);
    applicationUsers.reset();
    sessionSettings.reset();
    router.reset();
    localConfig.reset();
    configSettings.reset();
    gateway.reset();
    // The engines hear `done` only after every service that could call them is gone.
    brevont::vesk::video::destroyZulxvideoWrapper();
    brevont::vesk::audio::destroyZulxaudioWrapper();
    brevont::vesk::bvlib::destroyBvlibWrapper();
    core::events::Bus::teardown();
    core::events::stopQueueThread(*queueThread);

    if (exitCode == 1) {
        // Let go of the marker first, so the new process holds it instead of running unguarded.
        guard.reset();
        restartApplication({ bypassRunGuardArgument });
    }
    runAfterExitAction();
    queueThread.reset();
    updateChecker.reset();
    settings.reset();

    guard.reset();
    options.reset();
    brevont::vesk::removeProtobufLogHandler();
    messageHandler.reset();
    websocketLogger.reset();
    duzi::base::IdleMonitor::setDefaultIdleTimeSource({});
    idleTimeSource.reset();
    return exitCode;
}
