#pragma once

#include "EndToEndFixture.h"

#include "core/Core.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/helpers/UserPrivacyChecker.h"
#include "core/im/Manager.h"
#include "core/managers/ZulManager.h"
#include "core/rooms/RoomBrowser.h"
#include "data/im/RecentConversationsRepositoryImpl.h"
#include "data/rooms/RoomDirectoryGateway.h"
#include "domain/im/UnreadConversations.h"
#include "domain/settings/SettingsRepository.h"
#include "tests/support/RecordingMediaGateway.h"
#include "tests/support/RecordingSoundPlayer.h"
#include "ui/Application.h"
#include "ui/main/MainWidgetController.h"

#include <functional>
#include <memory>

namespace e2etest {

// A client with the program's main window over the real managers, as start-up wires them: the
// router over the service's configuration, the web services and the room directory, the contacts
// and the conversations. The test makes the pieces in its own order with the helpers below, adds
// its own, and opens the window last; its tear-down drops its own objects, then calls this one's.
class MainWindowClient : public EndToEndClient
{
protected:
    MainWindowClient();
    ~MainWindowClient() override;

    // Drops what every main window client holds last: the deferred deletions, the bus it started, the
    // own user and the router.
    void TearDown() override;

    // The router over the service's configuration file, as start-up makes it, and the own user.
    void makeRouterAndMe();
    // The web services and the room directory behind the room browser, over one network access manager.
    void makeWebAndDirectory();
    // The unread conversations, the user information query, the recent conversations and the contacts.
    void makeContacts();
    // The conversations' services: their history over the service's REST road, `privacy` learning who
    // wrote first.
    core::im::ImManagerServices conversationServices(core::helpers::UserPrivacyChecker* privacy) const;
    // The core started with the services every main window client publishes; the test adds its own.
    core::Core::Services mainWindowServices(brevont::domain::SettingsRepository* settings);
    // Publishes `services`, records the sounds and opens the application with its main window.
    void openMainWindow(core::Core::Services services);
    // The application, the sound player and the core go, in the program's order.
    void closeMainWindow();
    // Opens the conversation with `peer` by the program's own event and waits until it shows.
    void openShownConversation(int peer);
    // Opens each Settings page in turn and hands it to `look` once it has slid in, the only page of
    // the stack still shown.
    void walkSettingsPages(const std::function<void(int page)>& look);

    std::shared_ptr<testsupport::RecordingMediaGateway> media_
        = std::make_shared<testsupport::RecordingMediaGateway>();
    std::shared_ptr<core::Router> router_;
    std::unique_ptr<core::MyUserInfo> me_;
    std::shared_ptr<core::rooms::Manager> rooms_;
    std::shared_ptr<core::web::WebServices> web_;
    std::shared_ptr<brevont::data::RoomDirectoryGateway> directory_;
    std::shared_ptr<core::rooms::RoomBrowser> browser_;
    std::shared_ptr<brevont::domain::im::UnreadConversations> unread_;
    std::shared_ptr<core::helpers::UserInfoQuery> userInfo_;
    std::shared_ptr<core::managers::ZulManager> zuls_;
    std::shared_ptr<brevont::data::im::RecentConversationsRepositoryImpl> recents_;
    std::shared_ptr<core::im::Manager> im_;
    testsupport::RecordingSoundPlayer::Record sounds_;
    std::unique_ptr<ui::Application> app_;
    ui::MainWidgetController* main_ = nullptr;
    // Whether the language a display condition names (BREVONT_TEST_LANGUAGE) is the user's choice;
    // off in the tests that choose languages themselves.
    bool languageOfTheRun_ = true;
    // Where the application reads a language's catalogue from; empty: the compiled-in one.
    std::function<QString(int language)> languageFile_;
};

} // namespace e2etest
