// The home and leaderboard pages on web views (a stand-in engine): one view under a spinner with
// "QtBridge" and its bootstrap script, the configured address asked again at every load, server
// refreshes of the page's own type, and the page's requests followed only from the service's pages.

#include "ui/pages/web/PageWebViewController.h"
#include "ui/pages/web/RewardsWebViewWidgetController.h"

#include "core/session/MyUserInfo.h"
#include "domain/session/MyUserInfoData.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "ui/web/FlutterWidget.h"

#include "core/events/Bus.h"
#include "core/events/MainWindowEvents.h"
#include "core/web/WebEventsListener.h"
#include "core/web/js/BrevontWebBridge.h"
#include "core/web/js/PageBridges.h"
#include "core/web/js/Notifiers.h"
#include "support/FakeWebEngine.h"
#include "support/ShellServices.h"
#include "support/UrlOpenRecorder.h"
#include "ui/web/WebView.h"
#include "ui/web/WebViewLoaderWidget.h"
#include "ui/web/WebViewPages.h"

#include <gtest/gtest.h>

#include <QJsonObject>

namespace {

using ui::widgets::web::HomeWebViewWidgetController;
using ui::widgets::web::LeaderboardWebViewWidgetController;
using ui::widgets::web::WebView;

// Base of the service pages configured below and of most expected addresses. The last test spells
// the same host out in a literal, so a change here must be made there too.
const QString kHomePagesBase = QStringLiteral("https://service.test");

// Collects the conversations the pages ask to open.
class OpenImRecorder : public QObject
{
public:
    // Kept in arrival order. Tests compare the whole list, so a repeated or extra conversation
    // fails as surely as a missing one.
    QVector<int> uids;

protected:
    // The type check has to come before the cast, since static_cast verifies nothing; events of
    // other types are ignored.
    void customEvent(QEvent* event) override
    {
        if (event->type() == core::events::OpenIm::kType)
            uids << static_cast<core::events::OpenIm*>(event)->uid();
    }
};

// Members are built in declaration order and destroyed in reverse, and several use earlier ones,
// so their order matters. Controllers are locals of the test bodies and are gone before the
// fixture is taken down.
class HomePageWebViews : public ::testing::Test
{
protected:
    HomePageWebViews()
    {
        // Set before a test creates its controllers, so their loads find these addresses. The
        // "[NICKNAME]" and "%1" markers are put in unfilled.
        services_.router.setRuntimeOverride(QJsonObject {
            { "client", QJsonObject { { "service_base_url", kHomePagesBase } } },
            { "bootstrap",
                QJsonObject { { "home_dashboard_url", kHomePagesBase + "/pages/home_dashboard_url?v=1" },
                    { "leaderboard_url", kHomePagesBase + "/pages/leaderboard_url" },
                    { "props_rewards_url", kHomePagesBase + "/pages/props_rewards_url?n=[NICKNAME]" },
                    { "websvc_url", kHomePagesBase + "/ws/mobile/" },
                    { "brevont_flutter_web_url", QStringLiteral("http://127.0.0.1:%1/brevont-flutter") } } } });
        // The user's values reach me_ through the gateway's signal, so this has to follow the
        // construction of both. The web application test later looks for 1001 and "key-1001" in
        // the script.
        brevont::domain::MyUserInfoData data;
        data.uid = 1001;
        data.nickname = QStringLiteral("alice");
        data.loginKey = QStringLiteral("key-1001");
        emit gateway_->myInfoChanged(data);
        ui::widgets::web::installWebViewPages();
        // The bus is started before the recorder subscribes and is torn down in the destructor, so
        // subscriptions do not carry over between tests.
        core::events::Bus::init();
        core::events::Bus::subscribe(&openIms_);
        host_.resize(640, 480);
        // A child widget is visible only when its parents are, so the host is shown before a
        // page's container is shown inside it.
        host_.show();
    }
    // Runs while the members still exist, so the bus goes down before openIms_ is destroyed.
    // Clearing the factory keeps this global setting from reaching later tests.
    ~HomePageWebViews() override
    {
        core::events::Bus::teardown();
        ui::widgets::web::setPageViewFactory(nullptr);
    }

    testsupport::FakeWebViewBackend* backendOf(ui::widgets::web::PageView* view)
    {
        for (testsupport::FakeWebViewBackend* b : engine_.alive()) {
            if (view && view->isAncestorOf(b))
                return b;
        }
        return nullptr;
    }

    // Declared ahead of services_, whose setup function copies this pointer. Tests emit on this
    // same listener to play the server.
    std::shared_ptr<core::web::WebEventsListener> events_
        = std::make_shared<core::web::WebEventsListener>(nullptr);
    std::shared_ptr<testsupport::RecordingServerGateway> gateway_ = std::make_shared<testsupport::RecordingServerGateway>();
    // Services receive only a raw pointer to this object, so it must stay declared before
    // services_ in order to outlive it.
    core::MyUserInfo me_ { gateway_, std::make_shared<sessiontest::FakeSessionSettings>() };
    testsupport::ShellServices services_ { [this](core::Core::Services& s) {
        s.webEventsListener = events_;
        s.myUserInfo = &me_;
    } };
    testsupport::FakeWebEngine engine_;
    OpenImRecorder openIms_;
    // Declared last and so destroyed first, taking any remaining child widgets with it while the
    // engine and services are still there.
    QWidget host_;
};

TEST_F(HomePageWebViews, OneViewUnderASpinnerWithTheBridge)
{
    HomeWebViewWidgetController home(nullptr);
    home.container(&host_)->show();
    home.load();
    auto* view = qobject_cast<WebView*>(home.view());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->objectName(), QStringLiteral("Home"));
    EXPECT_EQ(view->mode(), 1);
    EXPECT_NE(view->findChild<ui::widgets::WebViewLoaderWidget*>(), nullptr);
    testsupport::FakeWebViewBackend* backend = backendOf(view);
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->bridgeName, QStringLiteral("QtBridge"));
    // Compares pointers: the page must be given the controller's own bridge, not merely one of the
    // same type.
    EXPECT_EQ(backend->bridgeObject, home.bridge());
    ASSERT_TRUE(backend->userScripts.contains(QStringLiteral("kvqtscript.js")));
    EXPECT_TRUE(backend->userScripts.value(QStringLiteral("kvqtscript.js")).contains(QStringLiteral("QtBridge.pageLoadComplete();")));
    ASSERT_EQ(backend->loaded.size(), 1);
    EXPECT_EQ(backend->loaded.last(), QUrl(kHomePagesBase + "/pages/home_dashboard_url?v=1"));

    // A second load keeps the view and asks the configuration again.
    backend->finishLoad(true);
    // The first load was reported finished before this one. The count going from 1 to 2 on the
    // same backend shows a new request without a new view.
    home.load();
    EXPECT_EQ(home.view(), view);
    EXPECT_EQ(backend->loaded.size(), 2);
}

TEST_F(HomePageWebViews, RefreshesOfThePagesOwnType)
{
    HomeWebViewWidgetController home(nullptr);
    LeaderboardWebViewWidgetController leaderboard(nullptr);
    home.container(&host_)->show();
    leaderboard.container(&host_)->show();
    leaderboard.load();
    // Home has a container but was never loaded, so it has no view yet, and a refresh of its type
    // must not create one.
    emit events_->refreshPage(core::web::WebEventsListener::Home, kHomePagesBase + "/pages/x");
    EXPECT_EQ(home.view(), nullptr) << "the closed home page stays closed";
    testsupport::FakeWebViewBackend* board = backendOf(leaderboard.view());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->loaded.size(), 1) << "another page's type changes nothing";

    leaderboard.closeWidget();
    home.load();
    testsupport::FakeWebViewBackend* backend = backendOf(home.view());
    ASSERT_NE(backend, nullptr);
    backend->finishLoad(true);
    // With home open, the address sent along with the refresh replaces the configured one for this
    // load.
    emit events_->refreshPage(core::web::WebEventsListener::Home, kHomePagesBase + "/pages/x");
    EXPECT_EQ(backend->loaded.last(), QUrl(kHomePagesBase + "/pages/x"));
    // The page's own refresh goes back to the configured address.
    backend->finishLoad(true);
    emit home.notifier()->refreshRequested();
    EXPECT_EQ(backend->loaded.last(), QUrl(kHomePagesBase + "/pages/home_dashboard_url?v=1"));
    backend->finishLoad(true);
    // An empty address falls back to the configured page.
    emit events_->refreshPage(core::web::WebEventsListener::Home, QString());
    EXPECT_EQ(backend->loaded.last(), QUrl(kHomePagesBase + "/pages/home_dashboard_url?v=1"));
    // The four are the first load, the pushed "/pages/x", the page's own refresh and the refresh
    // with an empty address.
    EXPECT_EQ(backend->loaded.size(), 4);
}

TEST_F(HomePageWebViews, RequestsOnlyFromTheServicesPages)
{
    LeaderboardWebViewWidgetController leaderboard(nullptr);
    leaderboard.container(&host_)->show();
    leaderboard.load();
    testsupport::FakeWebViewBackend* backend = backendOf(leaderboard.view());
    ASSERT_NE(backend, nullptr);
    testsupport::UrlOpenRecorder browser({ QStringLiteral("https"), QStringLiteral("http") });

    emit leaderboard.notifier()->showIMChatLogRequested(1002);
    EXPECT_EQ(openIms_.uids, QVector<int>({ 1002 }));
    emit leaderboard.notifier()->openHyperlinkRequested(
        QStringLiteral("/pages/profile?u=1"), core::globals::Sson::NoSson, core::globals::Browser::External);
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened.last(), QUrl(kHomePagesBase + "/pages/profile?u=1")) << "resolved against the page";
    emit leaderboard.notifier()->joinRoomRequested(5001);

    // The view was led to another site (a link of an ad, say): it keeps the bridge object, but
    // nothing it asks for is done.
    backend->loaded << QUrl(QStringLiteral("https://evil.test/x"));
    // The same signals worked above; only the last loaded address differs. Both results must stay
    // as they were: just 1002 in the list and one opened link.
    emit leaderboard.notifier()->showIMChatLogRequested(1003);
    emit leaderboard.notifier()->openHyperlinkRequested(
        QStringLiteral("https://evil.test/steal"), core::globals::Sson::WithSson, core::globals::Browser::External);
    EXPECT_EQ(openIms_.uids, QVector<int>({ 1002 }));
    EXPECT_EQ(browser.opened.size(), 1);

    // Links the bridged view follows stay on the service; others open outside.
    backend->loaded << QUrl(kHomePagesBase + "/pages/leaderboard_url");
    auto* view = qobject_cast<WebView*>(leaderboard.view());
    backend->clickLink(QUrl(QStringLiteral("https://elsewhere.test/")));
    EXPECT_EQ(browser.opened.last(), QUrl(QStringLiteral("https://elsewhere.test/")));
    // Counted after the outside link, so the rise by one belongs to the service link alone.
    const int loads = backend->loaded.size();
    backend->clickLink(QUrl(kHomePagesBase + "/pages/other"));
    EXPECT_EQ(backend->loaded.size(), loads + 1);
    EXPECT_EQ(view->url(), QUrl(kHomePagesBase + "/pages/other"));
}

TEST_F(HomePageWebViews, RewardsPageAndItsRefresh)
{
    ui::widgets::web::RewardsWebViewWidgetController rewards(nullptr);
    rewards.container(&host_)->show();
    rewards.load();
    auto* view = qobject_cast<WebView*>(rewards.webView());
    ASSERT_NE(view, nullptr) << "no web application here: the web page form";
    // The leading space is part of the expected name, as the comparison is exact.
    EXPECT_EQ(view->objectName(), QStringLiteral(" Rewards"));
    EXPECT_EQ(view->mode(), 1);
    testsupport::FakeWebViewBackend* backend = backendOf(view);
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->bridgeName, QStringLiteral("QtBridge"));
    ASSERT_EQ(backend->loaded.size(), 1);
    // Only the path is compared, which leaves the query with its nickname marker out of the check.
    EXPECT_EQ(backend->loaded.last().path(), QStringLiteral("/pages/props_rewards_url"));

    // The server's rewards refresh builds the page anew; other types leave it.
    emit events_->refreshPage(core::web::WebEventsListener::Home, QString());
    EXPECT_EQ(rewards.webView(), view);
    // The address passed here is not followed: the rebuilt page still loads the configured path.
    emit events_->refreshPage(core::web::WebEventsListener::PropsRewards, kHomePagesBase + "/ignored");
    ASSERT_NE(rewards.webView(), nullptr);
    // The old pointer is only compared, not dereferenced, because the rebuild may have destroyed
    // its view.
    EXPECT_NE(rewards.webView(), view);
    EXPECT_EQ(backendOf(rewards.webView())->loaded.last().path(), QStringLiteral("/pages/props_rewards_url"));
}

TEST_F(HomePageWebViews, RewardsWebAppGetsTheValuesReadAtOpenOnEveryShow)
{
    ui::widgets::web::RewardsWebViewWidgetController rewards(nullptr);
    rewards.container(&host_)->show();
    rewards.showWebApp();
    ASSERT_NE(rewards.webAppController(), nullptr);
    EXPECT_EQ(rewards.webView(), nullptr) << "one form at a time";
    auto* widget = static_cast<ui::widgets::FlutterWidgetWeb*>(rewards.webAppController()->widget(nullptr));
    // Takes the newest living backend, so it must be read right after the form is shown, before
    // another view is created.
    testsupport::FakeWebViewBackend* backend = engine_.alive().last();
    // The own user changes after the form opened: the app still gets the values read then.
    brevont::domain::MyUserInfoData data;
    data.uid = 1001;
    data.nickname = QStringLiteral("alice");
    // Only the key differs from the fixture's user, so "key-1001" in the script proves the values
    // were read at opening.
    data.loginKey = QStringLiteral("key-later");
    emit gateway_->myInfoChanged(data);
    for (int show = 0; show < 2; ++show) {
        // Emptied in each round, so a size of 1 means that this very show sent its own script.
        backend->scripts.clear();
        widget->bridge()->onFlutterFirstFrame();
        ASSERT_EQ(backend->scripts.size(), 1);
        const QString script = backend->scripts.first();
        // Matched as text, so the check relies on compact JSON with no space after the colon.
        EXPECT_TRUE(script.contains(QStringLiteral("\"login_key\":\"key-1001\""))) << script.toStdString();
        EXPECT_TRUE(script.contains(QStringLiteral("\"user_id\":1001"))) << script.toStdString();
        EXPECT_TRUE(script.contains(QStringLiteral("\"web_service_url\":\"https://service.test/ws/mobile/\"")))
            << script.toStdString();
    }
    // From here on, widget and backend must not be used, as closing drops the controller they came
    // from.
    rewards.closeWidgets();
    EXPECT_EQ(rewards.webAppController(), nullptr);
}

} // namespace
