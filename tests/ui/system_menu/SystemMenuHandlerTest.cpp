// The application-level menu commands: which are claimed, and what each one does to the windows,
// the session, the own status and the pages opened in the browser.

#include "ui/system_menu/SystemMenuHandler.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "domain/analytics/Analytics.h"
#include "domain/session/MyUserInfoData.h"
#include "support/NullSessionSettings.h"
#include "support/RecordingMenuListener.h"
#include "support/RecordingServerGateway.h"
#include "support/UrlOpenRecorder.h"
#include "ui/menu_events/MenuEvent.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QWidget>

#include <memory>

namespace {

namespace menu = ui::menu_events;

class HandlerRecordingAnalytics : public brevont::domain::analytics::Analytics
{
public:
    QVector<int> upgradeSources;
    void upgradePageOpened(int source) override { upgradeSources << source; }
};

const QString kHandlerServiceBase = QStringLiteral("https://service.test");

class SystemMenuHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString pages = kHandlerServiceBase + QStringLiteral("/pages/");
        router_.setRuntimeOverride(QJsonObject {
            { "client", QJsonObject { { "service_base_url", kHandlerServiceBase } } },
            { "bootstrap",
                QJsonObject {
                    { "upgrade_subscription_url", pages + "upgrade_subscription_url" },
                    { "sign_up_url", pages + "sign_up_url" },
                    { "edit_profile_url", pages + "edit_profile_url" },
                    { "support_url", pages + "support_url" },
                    { "report_bug_url", pages + "report_bug_url?lk=[LK]" },
                    { "reset_password_url", pages + "reset_password_url" },
                    { "edit_my_room_url", pages + "edit_my_room_url" },
                    { "user_fullprofile_url", pages + "user_fullprofile_url?nick=%1" },
                    { "mpt_url", pages + "mpt_url" },
                } },
        });
        myUserInfo_.setServiceUrlCheck([this](const QUrl& url) { return router_.isServiceUrl(url); });
        brevont::domain::MyUserInfoData data;
        data.nickname = QStringLiteral("al&ce");
        data.loginKey = QStringLiteral("secret-key");
        emit gateway_->myInfoChanged(data);

        ui::SystemMenuHandler::Services services;
        services.router = &router_;
        services.myUserInfo = &myUserInfo_;
        services.analytics = &analytics_;
        services.logout = [this] { calls_ << QStringLiteral("logout"); };
        services.requestQuit = [this] {
            calls_ << QStringLiteral("requestQuit");
            return false;
        };
        services.mainWindow = [this] { return mainWindow_.get(); };
        handler_ = std::make_unique<ui::SystemMenuHandler>(services);
        QObject::connect(handler_.get(), &ui::SystemMenuHandler::showApplicationRequested,
            [this] { calls_ << QStringLiteral("showApplicationRequested"); });
        QObject::connect(handler_.get(), &ui::SystemMenuHandler::hideApplicationRequested,
            [this] { calls_ << QStringLiteral("hideApplicationRequested"); });
        QObject::connect(handler_.get(), &ui::SystemMenuHandler::showAboutWidgetRequested,
            [this] { calls_ << QStringLiteral("showAboutWidgetRequested"); });
    }

    // The URL opened last, as text.
    QString lastOpened() const
    {
        return recorder_.opened.isEmpty() ? QString() : recorder_.opened.last().toString();
    }

    testsupport::UrlOpenRecorder recorder_ { { QStringLiteral("http"), QStringLiteral("https"),
        QStringLiteral("brevont") } };
    core::Router router_ { nullptr, nullptr, nullptr, nullptr };
    std::shared_ptr<testsupport::RecordingServerGateway> gateway_
        = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo myUserInfo_ { gateway_, std::make_shared<testsupport::NullSessionSettings>() };
    HandlerRecordingAnalytics analytics_;
    std::unique_ptr<QWidget> mainWindow_ = std::make_unique<QWidget>();
    QStringList calls_;
    std::unique_ptr<ui::SystemMenuHandler> handler_;
};

TEST_F(SystemMenuHandlerTest, CommandsAndWhatTheyDo)
{
    const QString pages = kHandlerServiceBase + QStringLiteral("/pages/");
    const struct
    {
        int command;
        bool accepted;
        QStringList calls;
        QString opened;
    } cases[] = {
        { menu::HideApplication, true, { "hideApplicationRequested" }, {} },
        { menu::ShowApplication, true, { "showApplicationRequested" }, {} },
        { menu::About, true, { "showAboutWidgetRequested" }, {} },
        { menu::LogOut, true, { "logout" }, {} },
        { menu::Exit, true, { "requestQuit" }, {} },
        { menu::CloseActiveWindow, true, {}, {} }, // no active window here: claimed all the same
        { menu::UpgradeAccount, true, {},
            pages
                + "upgrade_subscription_url?ref=kvsysosx&src=zulplus&utm_source=fromClient&utm_medium="
                  "referral" },
        { menu::CreateNickname, true, {}, pages + "sign_up_url" },
        { menu::EditProfile, true, {}, pages + "edit_profile_url" },
        { menu::SupportSite, true, {}, pages + "support_url" },
        { menu::ReportBug, true, {}, pages + "report_bug_url?lk=secret-key" },
        { menu::ResetPassword, true, {}, pages + "reset_password_url?lk=secret-key" },
        { menu::EditMyRoom, true, {}, pages + "edit_my_room_url" },
        { menu::MyAccount, true, {},
            pages + "user_fullprofile_url?nick=al%26ce&utm_source=fromClient&utm_medium=referral" },
        { menu::MyBrevontPage, true, {}, pages + "mpt_url" },
        // Commands of the main window's features are left to their own listeners.
        { menu::AppearanceSettings, false, {}, {} },
        { menu::Preferences, false, {}, {} },
        { menu::AccountInfo, false, {}, {} },
        { menu::CloseConversation, false, {}, {} },
        { menu::SetCustomMessage, false, {}, {} },
        { menu::SearchRooms, false, {}, {} },
        { menu::FeaturedRooms, false, {}, {} },
        { menu::AllRooms, false, {}, {} },
        { menu::MyRooms, false, {}, {} },
        { menu::OpenMyRoom, false, {}, {} },
        { menu::CreatePrivateRoom, false, {}, {} },
        { menu::AddZul, false, {}, {} },
        { menu::ShowAdminConsole, false, {}, {} },
        { 21, false, {}, {} },
    };
    for (const auto& c : cases) {
        calls_.clear();
        recorder_.opened.clear();
        menu::MenuEvent event(c.command);
        handler_->onMenuEvent(&event);
        EXPECT_EQ(event.isAccepted(), c.accepted) << c.command;
        EXPECT_EQ(calls_, c.calls) << c.command;
        EXPECT_EQ(lastOpened(), c.opened) << c.command;
        EXPECT_LE(recorder_.opened.size(), 1) << c.command;
    }
    EXPECT_EQ(analytics_.upgradeSources, QVector<int>({ 9 }));
}

TEST_F(SystemMenuHandlerTest, FullScreenTogglesTheMainWindowBetweenMaximizedAndNormal)
{
    menu::MenuEvent maximize(menu::FullScreen);
    handler_->onMenuEvent(&maximize);
    EXPECT_TRUE(maximize.isAccepted());
    EXPECT_TRUE(mainWindow_->windowState().testFlag(Qt::WindowMaximized));

    menu::MenuEvent restore(menu::FullScreen);
    handler_->onMenuEvent(&restore);
    EXPECT_FALSE(mainWindow_->windowState().testFlag(Qt::WindowMaximized));

    mainWindow_.reset();
    menu::MenuEvent noWindow(menu::FullScreen);
    handler_->onMenuEvent(&noWindow);
    EXPECT_TRUE(noWindow.isAccepted());
}

TEST_F(SystemMenuHandlerTest, StatusEventSetsTheOwnStatus)
{
    menu::StatusMenuEvent away(2);
    handler_->onMenuEvent(&away);
    EXPECT_TRUE(away.isAccepted());
    EXPECT_EQ(myUserInfo_.status(), 2);
    EXPECT_TRUE(gateway_->calls.contains(QStringLiteral("modeChange")));
}

// The login key reaches only the service's own pages: a misconfigured page elsewhere gets none.
TEST_F(SystemMenuHandlerTest, LoginKeyStaysOnTheServicesHosts)
{
    router_.setRuntimeOverride(QJsonObject {
        { "client", QJsonObject { { "service_base_url", kHandlerServiceBase } } },
        { "bootstrap",
            QJsonObject { { "report_bug_url", QStringLiteral("https://elsewhere.test/bug?lk=[LK]") },
                { "reset_password_url", QStringLiteral("http://service.test/reset") } } },
    });
    for (int command : { menu::ReportBug, menu::ResetPassword }) {
        recorder_.opened.clear();
        menu::MenuEvent event(command);
        handler_->onMenuEvent(&event);
        ASSERT_EQ(recorder_.opened.size(), 1) << command;
        EXPECT_FALSE(recorder_.opened[0].toString().contains(QStringLiteral("secret-key"))) << command;
    }
}

// Delivered like a menu does it: the handler claims its commands and ends a "first" delivery,
// and it is a listener exactly while it exists.
TEST_F(SystemMenuHandlerTest, ListedWhileItLivesAndEndsFirstDeliveries)
{
    EXPECT_TRUE(menu::listeners().contains(handler_.get()));
    testsupport::RecordingMenuListener later;
    menu::MenuEvent hide(menu::HideApplication);
    menu::deliver(hide, true);
    EXPECT_TRUE(later.offered.isEmpty());
    menu::MenuEvent preferences(menu::Preferences);
    menu::deliver(preferences, true);
    EXPECT_EQ(later.commands(), QVector<int>({ menu::Preferences }));

    ui::menu_events::IListener* gone = handler_.get();
    handler_.reset();
    EXPECT_FALSE(menu::listeners().contains(gone));
}

TEST(SystemMenuHandlerWithoutServicesTest, CommandsAreClaimedAndDoNothing)
{
    testsupport::UrlOpenRecorder recorder({ QStringLiteral("http"), QStringLiteral("https") });
    ui::SystemMenuHandler::Services none;
    none.openUrl = [](const QUrl&) { ADD_FAILURE() << "nothing to open without a router"; };
    ui::SystemMenuHandler handler(none);
    for (int command : { menu::FullScreen, menu::LogOut, menu::Exit, menu::UpgradeAccount, menu::ReportBug,
             menu::MyAccount, menu::ChangeStatus }) {
        menu::MenuEvent event(command);
        handler.onMenuEvent(&event);
        EXPECT_TRUE(event.isAccepted()) << command;
    }
    EXPECT_TRUE(recorder.opened.isEmpty());
}

} // namespace
