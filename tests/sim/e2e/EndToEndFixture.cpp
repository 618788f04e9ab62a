/*
 * Brings up a client against the simulated service in layers: clock, service, engine pump, gateway
 * and session, then audio engine, media gateway and own user for tests that enter rooms. Each
 * SetUp builds on the one below and each TearDown undoes its own layer first, so nothing outlives
 * what it points to. The free functions wire routers, web services, room services and windows
 * around those objects, mostly through bare pointers the test must keep alive. Waits for the
 * service use a QSignalSpy created before the request goes out.
 */
#include "EndToEndFixture.h"
#include "SessionStandIns.h"
#include "domain/UrlProcessor.h"

#include "core/events/Bus.h"
#include "core/rooms/Info.h"
#include "core/router/Router.h"
#include "core/session/FederatedSession.h"
#include "core/session/MyUserInfo.h"
#include "core/session/QuitSignOut.h"
#include "core/session/SessionController.h"
#include "core/session/SessionQos.h"
#include "core/session/SessionState.h"
#include "core/web/WebServices.h"
#include "data/auth/GoogleAuthProvider.h"
#include "data/chathistory/ChatHistoryGatewayImpl.h"
#include "data/gateway/BvlibGateway.h"
#include "data/media/ZulxmediaGateway.h"
#include "http_server/HttpServer.h"
#include "testkit/EnginePump.h"
#include "tests/core/router/RouterFakes.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/support/sim/WorldClock.h"
#include "ui/QuitWindows.h"
#include "ui/rooms/RoomWidgetManager.h"
#include "vesk/audio/ZulxaudioWrapper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QStackedWidget>

namespace e2etest {

EndToEndClient::EndToEndClient() = default;

EndToEndClient::~EndToEndClient() = default;

void EndToEndClient::SetUp()
{
    // Set before the service starts and dropped after it stops, so both sides read one clock
    // throughout.
    worldClock_ = std::make_unique<sim::testing::WorldClock>();
    SimFixture::SetUp();
    if (HasFatalFailure())
        return;
    pump_ = std::make_unique<testkit::EnginePump>();
    gateway_ = std::make_shared<brevont::data::BvlibGateway>();
    // By full path: the test program need not find the library next to itself by rpath.
    const QString engine = QDir(QCoreApplication::applicationDirPath()).filePath("bvlib_protobuf.dll");
    // The engine wrapper is a single instance shared by the program. Without the loaded library
    // there is nothing to carry the start-up request below.
    ASSERT_TRUE(brevont::vesk::bvlib::BvlibWrapper::instance()->loadEngine(engine)) << engine.toStdString();

    settings_ = std::make_shared<sessiontest::FakeSessionSettings>();
    qos_ = std::make_unique<QosOfNobody>();
    controller_ = std::make_unique<core::SessionController>(
        settings_.get(), qos_.get(), gateway_, std::make_shared<NicknameSignInOnly>());
    state_ = std::make_unique<core::SessionState>(controller_.get());

    // Watches before the request is sent, so the answer cannot slip by. wait() runs the event loop
    // until the signal comes or kWaitMs passes.
    QSignalSpy bootstrap(gateway_.get(), &brevont::domain::ServerGateway::bootstrapReceived);
    brevont::domain::StartupDataRequest request;
    request.appVersion = QStringLiteral("1.0.0");
    request.buildNumber = QStringLiteral("1");
    request.installId = QStringLiteral("e2e-install");
    // The .invalid ending is reserved and never resolves, so this address cannot lead to a real
    // host.
    request.bootstrapEndpoints = QStringList { QStringLiteral("https://bootstrap.invalid/") };
    request.buildTime = QDateTime::currentDateTime();
    gateway_->startupData(request);
    ASSERT_TRUE(bootstrap.wait(kWaitMs));
}

void EndToEndClient::quitAsTheProgramDoes()
{
    // A test's own TearDown calls this before dropping its objects, and the base's TearDown calls
    // it again. The flag turns the second call into nothing.
    if (quit_)
        return;
    quit_ = true;
    // Null when SetUp stopped before the session was made. TearDown still runs then, so the
    // sign-out is skipped.
    if (controller_)
        core::signOutAtQuit(*controller_);
    ui::closeWindowsOutsideTheShell();
}

void EndToEndClient::TearDown()
{
    quitAsTheProgramDoes();
    // The state was built on a bare pointer to the controller, so it goes first. The controller
    // goes before the gateway, and the pump last of the four.
    state_.reset();
    controller_.reset();
    gateway_.reset();
    pump_.reset();
    // The bus this client started goes with it, where the test's own tear-down left it running:
    // the next test of the program starts as this one did.
    if (ownsBus_ && core::events::Bus::isInitialized())
        core::events::Bus::teardown();
    // Cleared whether or not the bus was still running, as a test may have torn it down itself.
    ownsBus_ = false;
    SimFixture::TearDown();
    worldClock_.reset();
}

void EndToEndClient::signInAsAlice()
{
    signIn(QStringLiteral("alice"), QStringLiteral("secret"));
}

void EndToEndClient::signIn(const QString& nickname, const QString& password)
{
    QSignalSpy loggedIn(state_.get(), &core::SessionState::loggedIn);
    controller_->login(nickname, password, false);
    // On a timeout this returns only from signIn. A caller with more to do has to check
    // HasFatalFailure itself.
    ASSERT_TRUE(loggedIn.wait(kWaitMs));
}

core::Core::Services EndToEndClient::sessionServices(core::Router* router, core::MyUserInfo* me) const
{
    core::Core::Services services;
    services.router = router;
    services.sessionController = controller_.get();
    services.sessionState = state_.get();
    services.myUserInfo = me;
    return services;
}

core::Core::Services EndToEndClient::startCore(core::Router* router, core::MyUserInfo* me)
{
    // A bus that is already running is used as it is and left to whoever started it. Only one
    // started here sets the flag that makes TearDown end it.
    if (!core::events::Bus::isInitialized()) {
        core::events::Bus::init();
        ownsBus_ = true;
    }
    core::Core::init();
    return sessionServices(router, me);
}

std::unique_ptr<core::Router> EndToEndClient::serviceRouter(
    std::shared_ptr<brevont::domain::UrlProcessor> urlProcessor) const
{
    QFile config(configPath());
    // An EXPECT, because ASSERT cannot be used in a function that returns a value. If the file
    // does not open, the test is marked failed and the router gets an empty configuration.
    EXPECT_TRUE(config.open(QIODevice::ReadOnly)) << qPrintable(configPath());
    return std::make_unique<core::Router>(
        std::make_shared<routertest::FakeLocalConfig>(QJsonDocument::fromJson(config.readAll()).object()),
        nullptr, nullptr, std::move(urlProcessor));
}

std::unique_ptr<core::web::WebServices> EndToEndClient::serviceWebServices(core::Router* router) const
{
    auto web = std::make_unique<core::web::WebServices>(nullptr, router, gateway_);
    web->setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
    return web;
}

core::rooms::ManagerServices roomManagerServices(
    std::shared_ptr<brevont::domain::MediaServerGateway> media, core::MyUserInfo* info)
{
    core::rooms::ManagerServices services;
    // In milliseconds, so a test that joins several rooms or reconnects is not held up for long.
    services.timings.delayBetweenRoomJoinsMs = 50;
    services.timings.delayBeforeFirstRoomJoinAfterReconnectMs = 20;
    services.roomInfo
        = [](const brevont::domain::RoomId& id) { return QSharedPointer<core::rooms::Info>::create(id); };
    services.session.mediaGateway = std::move(media);
    // Reads the id on each call, so these services can be put together before sign-in. The bare
    // pointer obliges the caller to keep info alive for as long as the room manager.
    services.session.ownUserId = [info] { return info->uid(); };
    services.session.audio.ownUserId = [info] { return info->uid(); };
    // The service's own window: without it a gift's highlight ends at the next second tick.
    services.session.giftHighlightSeconds = [info] { return info->giftHighlightSeconds(); };
    services.session.audio.lateReconnectDelayMs = [] { return 1000; };
    services.session.isAdministeredRoom = [](int) { return false; };
    services.session.joinToken = [](int) { return QString(); };
    services.session.muteSpeakerOnRoomJoin = [] { return false; };
    return services;
}

std::unique_ptr<ui::rooms::RoomWidgetManager> shownRoomWindows(ui::rooms::RoomWidgetManagerServices services,
    std::shared_ptr<core::rooms::RoomMicHotkey> hotkey, std::shared_ptr<ui::sliders::Manager> notifications)
{
    // Gives the window manager a function it can call even when the caller set none. A caller's
    // own function is kept.
    if (!services.mainWindow)
        services.mainWindow = [] { return nullptr; };
    auto windows = std::make_unique<ui::rooms::RoomWidgetManager>(
        nullptr, std::move(notifications), std::move(hotkey), std::move(services));
    windows->stackedWidget()->resize(1000, 700);
    windows->stackedWidget()->show();
    return windows;
}

void useServiceChatHistory(core::rooms::ManagerServices& rooms, core::web::WebServices* web)
{
    // web is captured as a bare pointer and used whenever a history gateway is made, so it has to
    // outlive the room manager.
    rooms.session.makeChatHistoryGateway
        = [web] { return std::make_shared<brevont::data::ChatHistoryGatewayImpl>(web); };
    rooms.session.setChatHistoryToken
        = [](brevont::domain::ChatHistoryGateway& history, const QString& token) {
              // The cast holds only because the function set above makes exactly this type. A test
              // that replaces makeChatHistoryGateway with another kind must replace this function
              // too.
              static_cast<brevont::data::ChatHistoryGatewayImpl&>(history).setToken(token);
          };
}

ConfigFileSource::ConfigFileSource(const QString& path)
    : path_(path)
{
    QFile file(path);
    // A file that cannot be opened or does not hold a JSON object leaves contents_ empty.
    // hasConfig() is then false, while configFilePath() still names the path.
    if (file.open(QIODevice::ReadOnly))
        contents_ = QJsonDocument::fromJson(file.readAll()).object();
}

EndToEndRoomClient::EndToEndRoomClient() = default;
EndToEndRoomClient::~EndToEndRoomClient() = default;

void EndToEndRoomClient::SetUp()
{
    EndToEndClient::SetUp();
    if (HasFatalFailure())
        return;
    audioPump_ = std::make_unique<testkit::AudioEnginePump>();
    const QDir bin(QCoreApplication::applicationDirPath());
    ASSERT_TRUE(brevont::vesk::audio::ZulxaudioWrapper::instance()->loadEngine(
        bin.filePath("zulxmedia_protobuf.dll")));
    media_ = std::make_shared<brevont::data::ZulxmediaGateway>();
    // Made last, since it needs the gateway and settings from the base's SetUp.
    myInfo_ = std::make_unique<core::MyUserInfo>(gateway_, settings_);
}

void EndToEndRoomClient::TearDown()
{
    // Core services and room managers keep bare pointers to this object, so a derived test drops
    // them before it calls this TearDown.
    myInfo_.reset();
    media_.reset();
    audioPump_.reset();
    EndToEndClient::TearDown();
}

std::unique_ptr<brevont::data::GoogleAuthProvider> googleAuthThrough(
    http_server::HttpServer* server, core::Router* router, core::web::WebServices* web)
{
    // Taken once, when the provider is made, so later changes to the router's configuration do not
    // reach it. A missing "client" or "google_oauth" key gives an empty object and no error.
    const QByteArray googleConfig = QJsonDocument(router->resultConfiguration()
                                                      .value(QLatin1String("client"))
                                                      .toObject()
                                                      .value(QLatin1String("google_oauth"))
                                                      .toObject())
                                        .toJson();
    // The three functions keep the bare server pointer, so the server has to outlive the provider.
    auto google = std::make_unique<brevont::data::GoogleAuthProvider>(
        brevont::data::GoogleAuthProvider::LocalServer { [server] { return server->port(); },
            [server] { return server->isRunning(); },
            [server](const QString& state) { server->expectGoogleRedirect(state); } },
        web, [googleConfig] { return googleConfig; });
    // Qt drops this connection when either object is destroyed, so the returned provider may go
    // before the server.
    QObject::connect(server, &http_server::HttpServer::googleCodeRecieved, google.get(),
        &brevont::data::GoogleAuthProvider::exchangeCode);
    return google;
}

} // namespace e2etest
