/*
 * Builds the managers and web services behind the program's main window, publishes them through
 * the core, opens the application and takes it down again. The steps build on each other: the
 * router and own user come first, then the web services, then the contacts, which take pointers to
 * both. mainWindowServices() collects what the members hold at that moment, so rooms_ and im_,
 * which are not created here, have to be set by the test beforehand. openMainWindow() then sets
 * app_ and main_, which the conversation and settings helpers use. closeMainWindow() comes before
 * TearDown().
 */
#include "MainWindowClient.h"

#include "core/UsersInfoCache.h"
#include "core/events/Bus.h"
#include "core/events/MainWindowEvents.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/helpers/UserPrivacyChecker.h"
#include "core/im/ImSessionImpl.h"
#include "core/languages/Languages.h"
#include "core/managers/ZulManager.h"
#include "core/rooms/RoomBrowser.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "core/web/WebServices.h"
#include "data/chathistory/ChatHistoryGatewayImpl.h"
#include "data/im/RecentConversationsRepositoryImpl.h"
#include "data/im/UnreadConversationsImpl.h"
#include "data/rooms/RoomDirectoryGateway.h"
#include "tests/core/router/RouterFakes.h"
#include "tests/support/Borrowed.h"
#include "ui/Application.h"
#include "ui/MainWindowController.h"
#include "ui/helpers/DefaultProfilePictures.h"
#include "ui/helpers/MainViewState.h"
#include "ui/im/ImWidget.h"
#include "ui/main/MainViewStateController.h"
#include "ui/main/MainWidgetController.h"
#include "ui/settings/SettingsCategory.h"
#include "ui/sounds/Sounds.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace e2etest {

// Constructor and destructor are defined here, where MyUserInfo.h is included, because deleting
// what me_ holds needs the complete type.
MainWindowClient::MainWindowClient() = default;

MainWindowClient::~MainWindowClient() = default;

void MainWindowClient::TearDown()
{
    // Runs the pending deleteLater() calls of all objects now, while the bus, the own user and the
    // router still exist for their destructors.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (ownsBus_)
        core::events::Bus::teardown();
    // web_, userInfo_ and zuls_ were given raw pointers to me_ or router_, so a derived tear-down
    // drops them before it calls this one.
    me_.reset();
    router_.reset();
    EndToEndClient::TearDown();
}

void MainWindowClient::makeRouterAndMe()
{
    QFile config(configPath());
    // A failed assertion returns with router_ and me_ still empty, so the caller checks
    // HasFatalFailure() before going on. Text that is no JSON object does not fail here; it gives
    // the router an empty configuration.
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    router_ = std::make_shared<core::Router>(
        std::make_shared<routertest::FakeLocalConfig>(QJsonDocument::fromJson(config.readAll()).object()),
        nullptr, nullptr, nullptr);
    me_ = std::make_unique<core::MyUserInfo>(gateway_, settings_);
}

void MainWindowClient::makeWebAndDirectory()
{
    auto network = std::make_shared<QNetworkAccessManager>();
    // Needs makeRouterAndMe() to have run, since the raw pointers are taken from me_ and router_
    // at this moment.
    web_ = std::make_shared<core::web::WebServices>(me_.get(), router_.get(), gateway_);
    web_->setNetworkAccessManager(network);
    directory_ = std::make_shared<brevont::data::RoomDirectoryGateway>(router_, gateway_, web_);
    directory_->setNetworkAccessManager(network);
    browser_ = std::make_shared<core::rooms::RoomBrowser>(gateway_);
    browser_->setDirectoryGateway(directory_);
}

void MainWindowClient::makeContacts()
{
    unread_ = std::make_shared<brevont::data::im::UnreadConversationsImpl>();
    userInfo_ = std::make_shared<core::helpers::UserInfoQuery>(router_.get(), state_.get(), gateway_, web_);
    // me_ keeps its unique_ptr as owner, so recents_ has to be gone before me_ is reset. unread_
    // and recents_ are made ahead of zuls_, which takes both.
    recents_ = std::make_shared<brevont::data::im::RecentConversationsRepositoryImpl>(
        gateway_, testsupport::borrowed(state_.get()), testsupport::borrowed(me_.get()));
    zuls_ = std::make_shared<core::managers::ZulManager>(
        me_.get(), state_.get(), gateway_, recents_, unread_, std::make_unique<core::UsersInfoCache>());
}

core::im::ImManagerServices MainWindowClient::conversationServices(
    core::helpers::UserPrivacyChecker* privacy) const
{
    core::im::ImManagerServices services;
    services.sessionServices = std::make_shared<core::im::ImSessionServices>();
    // Captures the plain pointer web_ holds now, so web_ must be made before this call and outlive
    // the use of the factory. Every call of the factory makes a separate gateway for the given
    // conversation.
    services.makeChatHistoryGateway = [web = web_.get()](const QString& imId) {
        auto history = std::make_shared<brevont::data::ChatHistoryGatewayImpl>(web);
        history->setImId(imId);
        return history;
    };
    services.privacyChecker = privacy;
    return services;
}

core::Core::Services MainWindowClient::mainWindowServices(brevont::domain::SettingsRepository* settings)
{
    // Members not yet made go in as null pointers, and making one later does not change the
    // returned copy.
    core::Core::Services services = startCore(router_.get(), me_.get());
    services.applicationSettingsRepository = settings;
    services.roomManager = rooms_;
    services.roomBrowser = browser_;
    services.webServices = web_;
    services.userInfoQuery = userInfo_;
    services.unreadConversations = unread_;
    services.zulManager = zuls_;
    services.imManager = im_;
    services.userProfilePictureRepository
        = std::make_shared<ui::helpers::DefaultUserProfilePictureRepository>();
    services.roomProfilePictureRepository
        = std::make_shared<ui::helpers::DefaultRoomProfilePictureRepository>();
    return services;
}

void MainWindowClient::openMainWindow(core::Core::Services services)
{
    // The language of the condition the display suites run under (BREVONT_TEST_LANGUAGE, a code such
    // as "de"), as chosen by the user before this start.
    const QString code = qEnvironmentVariable("BREVONT_TEST_LANGUAGE");
    if (!code.isEmpty() && languageOfTheRun_ && services.applicationSettingsRepository) {
        const QVector<int> languages = core::supportedLanguages();
        const auto chosen = std::find_if(languages.begin(), languages.end(),
            [&](int language) { return core::languageCode(language) == code; });
        // A code that no offered language has stops here, before anything is published, and leaves
        // app_ and main_ unset.
        ASSERT_NE(chosen, languages.end())
            << "BREVONT_TEST_LANGUAGE=" << code.toStdString() << " is not offered";
        // Stored before the application is constructed below, so the choice is already in the
        // settings when it starts.
        services.applicationSettingsRepository->setLanguageId(*chosen);
    }
    core::Core::instance()->publish(std::move(services));
    // Set before the application exists, so sounds played while it starts are recorded too. The
    // player writes to sounds_ through a pointer, and closeMainWindow() removes it.
    ui::sounds::setPlayer(std::make_unique<testsupport::RecordingSoundPlayer>(&sounds_));
    ui::ApplicationOptions options;
    // Quitting does nothing here, as a real quit would end the test's own process.
    options.quit = [] {};
    options.languageFile = languageFile_;
    app_ = std::make_unique<ui::Application>(options);
    main_ = qobject_cast<ui::MainWidgetController*>(app_->mainWindowController()->mainWidgetController());
    ASSERT_NE(main_, nullptr);
}

void MainWindowClient::closeMainWindow()
{
    // The application goes while the sound player and the core are still there for its
    // destructors. main_ is not cleared, so it must not be used from here on.
    app_.reset();
    ui::sounds::setPlayer(nullptr);
    core::Core::destroy();
}

void MainWindowClient::openShownConversation(int peer)
{
    core::events::Bus::send(new core::events::OpenImUid(peer));
    // The wait ends at the first visible ImWidget under the main widget, whichever peer it belongs
    // to.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (auto* im : main_->mainWidget()->findChildren<ui::im::ImWidget*>()) {
                if (im->isVisible())
                    return true;
            }
            return false;
        },
        kWaitMs));
}

void MainWindowClient::walkSettingsPages(const std::function<void(int page)>& look)
{
    // The page shown in the round before. Without it, a wait for page 1 could end at once on page
    // 0, which is still current and visible until the switch happens.
    QWidget* shownPage = nullptr;
    for (int page = 0; page < ui::settings::kSettingsCategoryCount; ++page) {
        main_->interactor()->openSettings(page, true, true);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                if (main_->mainViewStateController()->currentState() != ui::helpers::MainViewState::Settings)
                    return false;
                auto* stack = app_->mainWindow()->findChild<QStackedWidget*>(QStringLiteral("Settings_PageStack"));
                if (!stack || !stack->currentWidget() || !stack->currentWidget()->isVisible()
                    || (page > 0 && stack->currentWidget() == shownPage))
                    return false;
                // While one page slides in, the old one is visible beside it; the wait goes on
                // until the current page is the last one visible.
                for (int i = 0; i < stack->count(); ++i) {
                    if (stack->widget(i) != stack->currentWidget() && stack->widget(i)->isVisible())
                        return false;
                }
                // Recorded once every condition holds, so a poll that fails halfway does not
                // change what the next page is compared with.
                shownPage = stack->currentWidget();
                return true;
            },
            kWaitMs))
            << "settings page " << page;
        // An assertion failing inside `look` returns from `look` alone, and the walk goes on to
        // the next page.
        look(page);
    }
}

} // namespace e2etest
