#pragma once

#include "app/Composition.h"
#include "core/Core.h"
#include "tests/support/RecordingSoundPlayer.h"
#include "tests/support/sim/SimFixture.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class CommandLineOptions;

namespace brevont::data {
class BvlibGateway;
class SettingsRepositoryImpl;
} // namespace brevont::data

namespace brevont::data::im {
class RecentConversationsRepositoryImpl;
} // namespace brevont::data::im

namespace core {
class MyUserInfo;
class Router;
class SessionController;
class SessionState;
} // namespace core

namespace sim::testing {
class WorldClock;
} // namespace sim::testing

namespace testsupport {
class RecordingPasswordStore;
} // namespace testsupport

namespace ui {
class Application;
class MainWidgetController;
} // namespace ui

namespace e2etest {

// The program as start-up composes it (app::Composition), against the simulated service in-process:
// the test puts in only the leaves, a command line naming the service's configuration, recorded
// sounds, an idle time of its own and a secret store in memory, and reads the program's own managers
// and shell. After SetUp the sign-in window is up and the service has answered the start-up request.
// One per test: the program's engines, event bus and core are the process's.
class ProgramClient : public sim::testing::SimFixture
{
protected:
    static constexpr int kWaitMs = 15000;

    ProgramClient();
    ~ProgramClient() override;

    void SetUp() override;
    // What an earlier run of the program left in the settings, written before the program starts.
    virtual void earlierRun(brevont::data::SettingsRepositoryImpl& settings);
    // Quits as the program does, unless the test did, and lets go of the composition.
    void TearDown() override;

    // The user's quit: a signed-in session signs out, then the program shuts down, shell first,
    // engines last, as after its event loop. Once per test; a tear-down drops its own objects that
    // hold the program's services before it.
    void quitAsTheProgramDoes();

    // The program quits as the user's quit ends it and starts again, over the settings and the
    // secrets it kept.
    void restartProgram();

    // Signs in as alice of the fixture world and waits until the session says so.
    void signInAsAlice();
    // Signs in as another user of the fixture world, likewise.
    void signIn(const QString& nickname, const QString& password);

    app::Composition& program() const { return *program_; }
    // The program's settings store, over the settings file.
    brevont::data::SettingsRepositoryImpl* settings() const { return program_->settings(); }
    // The services the program published.
    const core::Core::Services& services() const;
    brevont::data::im::RecentConversationsRepositoryImpl* recents() const;
    core::managers::ZulManager* zuls() const { return services().zulManager.get(); }
    core::im::Manager* im() const { return services().imManager.get(); }
    core::rooms::Manager* rooms() const { return services().roomManager.get(); }
    core::rooms::RoomBrowser* browser() const { return services().roomBrowser.get(); }
    brevont::domain::im::UnreadConversations* unread() const { return services().unreadConversations.get(); }
    core::BlockedUsers* blocked() const { return services().blockedUsers.get(); }
    core::helpers::UserInfoQuery* userInfo() const { return services().userInfoQuery.get(); }
    core::web::WebServices* web() const { return services().webServices.get(); }

    // Set before SetUp: more of the program's arguments, and where a language's catalogue is read.
    QStringList arguments_;
    // Set before SetUp: started as a developer starts it, naming the service's configuration file;
    // else as a person does, with the compiled-in configuration.
    bool withLocalConfigFile_ = true;
    // Set before SetUp: the saved passwords in the desktop keyring, not in memory.
    bool desktopKeyring_ = false;
    // Set before SetUp: whether the language a display condition names (BREVONT_TEST_LANGUAGE) is
    // the user's choice of an earlier run; off in the tests that choose languages themselves.
    bool languageOfTheRun_ = true;
    std::function<QString(int language)> languageFile_;
    // How often the program asked to end its event loop.
    int quits_ = 0;
    // The display's idle time the program reads; set at any time.
    std::optional<quint32> idleSeconds_ = 0;

    testsupport::RecordingSoundPlayer::Record sounds_;
    // The program's secret store (owned by its settings), unless it is the desktop keyring.
    testsupport::RecordingPasswordStore* secrets_ = nullptr;

    // Set by SetUp from the composition.
    std::shared_ptr<brevont::data::BvlibGateway> gateway_;
    core::Router* router_ = nullptr;
    core::SessionController* controller_ = nullptr;
    core::SessionState* state_ = nullptr;
    core::MyUserInfo* me_ = nullptr;
    ui::Application* app_ = nullptr;
    ui::MainWidgetController* main_ = nullptr;

private:
    void startProgram();
    void releaseProgram();

    std::unique_ptr<CommandLineOptions> options_;
    QByteArray savedConfigVariable_;
    // The service and the program on one day, from before the service starts to after it stops.
    std::unique_ptr<sim::testing::WorldClock> worldClock_;
    std::unique_ptr<app::Composition> program_;
    bool quit_ = false;
};

} // namespace e2etest
