#pragma once

#include "core/Core.h"
#include "core/rooms/Manager.h"
// Complete: the tests hand the fixture's gateway on as the interface it implements.
#include "data/gateway/BvlibGateway.h"
#include "domain/config/LocalConfigSource.h"
#include "tests/support/sim/SimFixture.h"

#include <QJsonObject>

#include <memory>

namespace brevont::data {
class BvlibGateway;
class GoogleAuthProvider;
class ZulxmediaGateway;
} // namespace brevont::data

namespace brevont::domain {
class MediaServerGateway;
} // namespace brevont::domain

namespace core {
class MyUserInfo;
class Router;
class SessionController;
class SessionQos;
class SessionState;
} // namespace core

namespace core::rooms {
class RoomMicHotkey;
} // namespace core::rooms

namespace core::web {
class WebServices;
} // namespace core::web

namespace ui::rooms {
class RoomWidgetManager;
struct RoomWidgetManagerServices;
} // namespace ui::rooms

namespace ui::sliders {
class Manager;
} // namespace ui::sliders

namespace http_server {
class HttpServer;
} // namespace http_server

namespace testkit {
class AudioEnginePump;
class EnginePump;
} // namespace testkit

namespace sessiontest {
class FakeSessionSettings;
} // namespace sessiontest

namespace brevont::domain {
class UrlProcessor;
} // namespace brevont::domain

namespace sim::testing {
class WorldClock;
} // namespace sim::testing

namespace e2etest {

// The simulated service in-process, the real chat engine behind the engine wrapper, and the
// gateway and session objects wired as the application wires them. After SetUp the service has
// answered the start-up request (it accepts sign-ins only after it).
class EndToEndClient : public sim::testing::SimFixture
{
protected:
    static constexpr int kWaitMs = 15000;

    EndToEndClient();
    ~EndToEndClient() override;

    void SetUp() override;
    void TearDown() override;

    // Ends the road as the user's quit does, while every object of the fixture still exists: a signed-in
    // session signs out (the program's quit signal), and the windows outside the shell close. Every
    // tear-down calls it first, then drops its objects in the program's order: the shell and windows,
    // the core, the managers, the session, the gateway, the engines. Once per test.
    void quitAsTheProgramDoes();

    // Signs in as alice of the fixture world and waits until the session says so.
    void signInAsAlice();
    // Signs in as another user of the fixture world, likewise.
    void signIn(const QString& nickname, const QString& password);
    // A router over the service's configuration document, as start-up makes it (no remote sources),
    // with the given placeholder filler if any.
    std::unique_ptr<core::Router> serviceRouter(
        std::shared_ptr<brevont::domain::UrlProcessor> urlProcessor = nullptr) const;
    // The core services that name this client's session, with `router` and the own user `me`; the
    // test adds what its windows read.
    core::Core::Services sessionServices(core::Router* router, core::MyUserInfo* me) const;
    // As start-up does before publishing: the event bus unless one runs (then `ownsBus_`, for the test's
    // tear-down), the core, and the services naming this client's session.
    core::Core::Services startCore(core::Router* router, core::MyUserInfo* me);
    // The web services over this client's gateway and `router`, with a network access manager of their own.
    std::unique_ptr<core::web::WebServices> serviceWebServices(core::Router* router) const;

    std::unique_ptr<testkit::EnginePump> pump_;
    std::shared_ptr<brevont::data::BvlibGateway> gateway_;
    std::shared_ptr<sessiontest::FakeSessionSettings> settings_;
    std::unique_ptr<core::SessionQos> qos_;
    std::unique_ptr<core::SessionController> controller_;
    std::unique_ptr<core::SessionState> state_;
    bool ownsBus_ = false;

private:
    bool quit_ = false;
    // The service and the client on one day, from before the service starts to after it stops.
    std::unique_ptr<sim::testing::WorldClock> worldClock_;
};

// A client that goes into rooms: the audio engine loaded and pumped behind a media gateway, and the
// own user's information, made after the base's SetUp and dropped before its TearDown.
class EndToEndRoomClient : public EndToEndClient
{
protected:
    EndToEndRoomClient();
    ~EndToEndRoomClient() override;

    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<testkit::AudioEnginePump> audioPump_;
    std::shared_ptr<brevont::data::ZulxmediaGateway> media_;
    std::unique_ptr<core::MyUserInfo> myInfo_;
};

// The room manager's services for a signed-in test client: short join delays, bare room information,
// the given media gateway and own user, no administered rooms, no join tokens, the speaker left on.
// Tests change the members they need.
core::rooms::ManagerServices roomManagerServices(
    std::shared_ptr<brevont::domain::MediaServerGateway> media, core::MyUserInfo* info);

// The rooms' windows in a 1000 × 700 stack shown on the screen; without a main window unless `services`
// names one.
std::unique_ptr<ui::rooms::RoomWidgetManager> shownRoomWindows(ui::rooms::RoomWidgetManagerServices services,
    std::shared_ptr<core::rooms::RoomMicHotkey> hotkey,
    std::shared_ptr<ui::sliders::Manager> notifications = {});

// The client's local configuration file at `path` (the service's configPath()), read once.
class ConfigFileSource final : public brevont::domain::LocalConfigSource
{
public:
    explicit ConfigFileSource(const QString& path);
    std::optional<QString> configFilePath() const override { return path_; }
    QJsonObject contents() const override { return contents_; }
    bool hasConfig() const override { return !contents_.isEmpty(); }

private:
    QString path_;
    QJsonObject contents_;
};

// The Google provider as start-up makes it: redirected through `server`, configured by the
// router's "client"/"google_oauth", exchanging the code the server receives.
std::unique_ptr<brevont::data::GoogleAuthProvider> googleAuthThrough(
    http_server::HttpServer* server, core::Router* router, core::web::WebServices* web);

// The rooms' chat history from the simulated history service, through `web`, as the program wires it.
void useServiceChatHistory(core::rooms::ManagerServices& rooms, core::web::WebServices* web);

} // namespace e2etest
