#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class CommandLineOptions;
class QApplication;
class QNetworkAccessManager;

namespace brevont::data {
class BvlibGateway;
class DeveloperRepository;
class LocalWebsocketLogger;
class PasswordStore;
class RoomDirectoryGateway;
class SettingsRepositoryImpl;
} // namespace brevont::data

namespace brevont::data::im {
class RecentConversationsRepositoryImpl;
} // namespace brevont::data::im

namespace brevont::data::qos {
class Manager;
} // namespace brevont::data::qos

namespace core {
class DebugMessageHandler;
class MyUserInfo;
class Router;
class SessionController;
class SessionState;
} // namespace core

namespace core::web {
class WebServices;
} // namespace core::web

namespace handoff {
class ExternalRequestHandler;
class HandOffReceiver;
} // namespace handoff

namespace http_server {
class HttpServer;
} // namespace http_server

namespace ui {
class Application;
} // namespace ui

namespace ui::sounds {
class Player;
} // namespace ui::sounds

namespace app {

// What the composition does not make itself: the process's command line, ports and logs, and the
// devices of the machine it runs on. A test puts in its own; the program its real ones.
struct Leaves
{
    Leaves();
    ~Leaves();
    Leaves(Leaves&&);
    Leaves& operator=(Leaves&&);

    // The command line: minimised start, "-url=", the local configuration file it names (without
    // one, the file the environment names).
    const CommandLineOptions* options = nullptr;
    // Seconds since the last input anywhere on the display; empty: never idle.
    std::function<std::optional<quint32>()> idleSeconds;
    // Plays the notification sounds; null: the system's (Qt Multimedia).
    std::unique_ptr<ui::sounds::Player> soundPlayer;
    // Keeps the saved accounts' passwords; null: the desktop keyring.
    std::unique_ptr<brevont::data::PasswordStore> secrets;
    // The developer console's log stream, and the process's message handler that the configured
    // log file joins; none: the log goes where the process sends it.
    std::shared_ptr<brevont::data::LocalWebsocketLogger> websocketLogger;
    core::DebugMessageHandler* messageHandler = nullptr;
    // The hand-off server later starts reach, listening already; null: no later start is heard.
    std::unique_ptr<handoff::HandOffReceiver> handOff;
    // Ends the event loop; empty: QCoreApplication::quit.
    std::function<void()> quit;
    // Where a language's catalogue is read from; empty: the compiled-in resource.
    std::function<QString(int language)> languageFile;
};

struct CompositionParts;

// The program as start-up composes it, from its leaves: the settings and the QoS engine, the
// engines and their queues, the router, the session, the web clients, the local server, the
// services the core publishes, the ways in from outside and the shell, in that order. One at a
// time in a process: the engines, the event bus and the core are process-wide. The application
// object outlives it.
class Composition
{
public:
    enum class Start {
        Ready,
        // The process ends for a pending update.
        UpdateInstalled,
        // A local configuration file is named that cannot be used; the user was told why.
        LocalConfigurationFailed,
    };

    Composition(QApplication& application, Leaves leaves);
    // Shuts down what is still up, then lets go of the rest, the QoS engine and the settings last.
    ~Composition();

    Composition(const Composition&) = delete;
    Composition& operator=(const Composition&) = delete;

    // Everything, in the program's order, up to the shown shell; the settings file writes from here on.
    Start start();
    // After the event loop: the shell and the session, the services and the locator, the engines and
    // the event bus. The settings, the QoS engine and the update checker stay until the destructor.
    void shutDown();

    // What the composition made, for the ways in that start-up wires and for the tests.
    ui::Application* shell() const;
    std::shared_ptr<brevont::data::BvlibGateway> gateway() const;
    core::Router* router() const;
    core::SessionController* sessionController() const;
    core::SessionState* sessionState() const;
    core::MyUserInfo* myUserInfo() const;
    core::web::WebServices* webServices() const;
    brevont::data::RoomDirectoryGateway* roomDirectory() const;
    brevont::data::im::RecentConversationsRepositoryImpl* recentConversations() const;
    brevont::data::SettingsRepositoryImpl* settings() const;
    brevont::data::qos::Manager* qosManager() const;
    brevont::data::DeveloperRepository* developer() const;
    http_server::HttpServer* httpServer() const;
    std::shared_ptr<const handoff::ExternalRequestHandler> requests() const;

private:
    std::unique_ptr<CompositionParts> parts_;
    bool started_ = false;
    bool shutDown_ = false;
};

} // namespace app
