// The profile page beside a conversation, on a stand-in engine: one lazily made view with
// "QtBridge", the mini-profile address with the own and the shown user, server refreshes, the
// page's requests (links, reload, back to the chat, joining a room) followed only on the profile's
// own site, and the view's life with the session.

#include "ui/web/ProfileWidgetController.h"

#include "core/events/Bus.h"
#include "core/events/MainWindowEvents.h"
#include "core/session/MyUserInfo.h"
#include "core/web/WebEventsListener.h"
#include "core/web/js/BrevontWebBridge.h"
#include "core/web/js/Notifiers.h"
#include "domain/session/MyUserInfoData.h"
#include "support/FakeWebEngine.h"
#include "support/LogCapture.h"
#include "support/ShellServices.h"
#include "support/UrlOpenRecorder.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "ui/im/ImProfileWidget.h"
#include "ui/im/ImWidget.h"
#include "ui/web/WebView.h"
#include "ui/web/WebViewPages.h"
#include "ui/widgets/WebViewLayeredWidget.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QLayout>
#include <QSignalSpy>
#include <QUrlQuery>

namespace {

using core::globals::Browser;
using core::globals::Sson;
using ui::widgets::web::ProfileWidgetController;
using ui::widgets::web::WebView;

// The profile's site: https, this host and the default port. Requests from the page count only
// while the view is there.
const QString kProfileBase = QStringLiteral("https://service.test");

// The rooms the page asked to join, with their join sources.
class JoinRoomRecorder : public QObject
{
public:
    QVector<QPair<int, int>> joins;

protected:
    void customEvent(QEvent* event) override
    {
        // The type is checked before the cast, since other events of the bus may arrive here too
        // and must be passed over.
        if (event->type() == core::events::JoinRoom::kType) {
            auto* join = static_cast<core::events::JoinRoom*>(event);
            joins << qMakePair(join->roomId().tableId(), join->source());
        }
    }
};

class ProfilePage : public ::testing::Test
{
protected:
    ProfilePage()
    {
        // The mini-profile address lies on the service's own host. That makes it a service address
        // for the check below, so the login key may be added to it.
        services_.router.setRuntimeOverride(QJsonObject {
            { "client", QJsonObject { { "service_base_url", kProfileBase } } },
            { "bootstrap",
                QJsonObject { { "user_miniprofile_url", kProfileBase + "/pages/user_miniprofile_url" },
                    { "websvc_url", kProfileBase + "/ws/mobile/" } } } });
        // The check asks the router at each call, not once, so it goes by the override set above.
        me_.setServiceUrlCheck([this](const QUrl& url) { return services_.router.isServiceUrl(url); });
        ui::widgets::web::installWebViewPages();
        core::events::Bus::init();
        // The bus has to be set up before anything can subscribe to it.
        core::events::Bus::subscribe(&joins_);
        host_.resize(640, 480);
        host_.show();
    }
    ~ProfilePage() override
    {
        // This runs before the members are destroyed, so the recorder is still alive when the bus
        // lets go of its subscribers. Clearing the factory takes back the global page setup made
        // in the constructor.
        core::events::Bus::teardown();
        ui::widgets::web::setPageViewFactory(nullptr);
    }

    void signInOwnUser()
    {
        // The data comes through the gateway's signal, as an answer of the server would, and the
        // user information object picks it up there. A profile cannot open before this has
        // happened, so most tests call it first.
        brevont::domain::MyUserInfoData data;
        data.uid = 1001;
        data.nickname = QStringLiteral("alice");
        data.loginKey = QStringLiteral("key-1001");
        emit gateway_->myInfoChanged(data);
    }

    testsupport::FakeWebViewBackend* backendOf(QWidget* view)
    {
        // The backend is found by its place inside the view, which keeps it apart from backends of
        // other views. A null view matches nothing and gives null.
        for (testsupport::FakeWebViewBackend* b : engine_.alive()) {
            if (view && view->isAncestorOf(b))
                return b;
        }
        return nullptr;
    }

    // A controller on the host with the shown user set and its page loaded.
    testsupport::FakeWebViewBackend* showProfile(ProfileWidgetController& profile, int userId = 1002)
    {
        // The container and the user id must be in place before show(), which warns and makes no
        // view without an id. While the own user is unknown there is no view either, and the
        // result is null. The default 1002 differs from the own 1001, so a mix-up of the two ids
        // in an address would show.
        profile.widget(&host_)->show();
        profile.setUserId(userId);
        profile.show();
        return backendOf(profile.view());
    }

    std::shared_ptr<core::web::WebEventsListener> events_ = std::make_shared<core::web::WebEventsListener>(nullptr);
    std::shared_ptr<testsupport::RecordingServerGateway> gateway_ = std::make_shared<testsupport::RecordingServerGateway>();
    // Needs the gateway, and its address goes into the services below, so it is declared between
    // the two. Destruction runs the other way round, and the services are gone before the object
    // they point to.
    core::MyUserInfo me_ { gateway_, std::make_shared<sessiontest::FakeSessionSettings>() };
    testsupport::ShellServices services_ { [this](core::Core::Services& s) {
        s.webEventsListener = events_;
        s.myUserInfo = &me_;
    } };
    testsupport::FakeWebEngine engine_;
    JoinRoomRecorder joins_;
    // Declared after the engine and so destroyed before it, together with the widgets still
    // inside.
    QWidget host_;
};

TEST_F(ProfilePage, WithoutAUserIdOnlyAWarning)
{
    signInOwnUser();
    ProfileWidgetController profile;
    profile.widget(&host_);
    // The capture starts after the container is made, so the warning found in it comes from
    // show().
    testsupport::LogCapture log;
    profile.show();
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("No UID was ever specified for this UserProfile page")));
    EXPECT_EQ(profile.view(), nullptr);
    EXPECT_TRUE(engine_.alive().isEmpty());
}

TEST_F(ProfilePage, OneViewWithTheBridgeOnTheMiniProfileAddress)
{
    signInOwnUser();
    ProfileWidgetController profile;
    QWidget* container = profile.widget(&host_);
    // The helper called further down asks for the container a third time, which is harmless
    // because the same one is returned.
    EXPECT_EQ(profile.widget(&host_), container) << "one container";
    EXPECT_EQ(container->parentWidget(), &host_);
    EXPECT_EQ(container->layout()->contentsMargins(), QMargins());
    testsupport::FakeWebViewBackend* backend = showProfile(profile);
    WebView* view = profile.view();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(view->objectName(), QStringLiteral("Profile"));
    EXPECT_EQ(view->mode(), 1);
    EXPECT_TRUE(container->isAncestorOf(view));
    EXPECT_EQ(backend->bridgeName, QStringLiteral("QtBridge"));
    EXPECT_EQ(backend->bridgeObject, profile.bridge());
    EXPECT_EQ(backend->userScripts.value(QStringLiteral("kvqtscript.js")).contains(QStringLiteral("QtBridge.pageLoadComplete();")), true);

    ASSERT_EQ(backend->loaded.size(), 1);
    const QUrl address = backend->loaded.last();
    // The query is cut off to compare the page alone; its values are then checked one by one, so
    // their order does not matter.
    EXPECT_EQ(address.adjusted(QUrl::RemoveQuery), QUrl(kProfileBase + "/pages/user_miniprofile_url"));
    const QUrlQuery query(address);
    // "Uid" is the user shown and "myUid" the one signed in.
    EXPECT_EQ(query.queryItemValue("Uid"), QStringLiteral("1002"));
    EXPECT_EQ(query.queryItemValue("myUid"), QStringLiteral("1001"));
    EXPECT_EQ(query.queryItemValue("cv"), QStringLiteral("606"));
    EXPECT_EQ(query.queryItemValue("psts"), QStringLiteral("N"));
    EXPECT_TRUE(query.hasQueryItem("lk"));
    EXPECT_FALSE(query.hasQueryItem("lang")) << address.toString().toStdString();

    // A second showing keeps the view and sets its address source again.
    backend->finishLoad(true);
    profile.show();
    EXPECT_EQ(profile.view(), view);
    EXPECT_EQ(engine_.alive().size(), 1);
    EXPECT_EQ(backend->loaded.size(), 2);
}

// The own user's information arrives after the page was asked for: it opens then, once.
TEST_F(ProfilePage, AShowBeforeTheOwnUserIsKnownRunsOnceItIs)
{
    ProfileWidgetController profile;
    // The helper already calls show() once, and its null result says that no view was made.
    EXPECT_EQ(showProfile(profile), nullptr);
    EXPECT_EQ(profile.view(), nullptr);
    // A second request while the first still waits. Both must end in a single load when the user
    // becomes known, which is checked below.
    profile.show();
    signInOwnUser();
    // The waiting request need not run within the signal itself, so the test lets events pass
    // until the view is there.
    QTRY_VERIFY(profile.view() != nullptr);
    testsupport::FakeWebViewBackend* backend = backendOf(profile.view());
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->loaded.size(), 1);
    EXPECT_EQ(QUrlQuery(backend->loaded.last()).queryItemValue("myUid"), QStringLiteral("1001"));
}

TEST_F(ProfilePage, ServerRefreshesOfTheProfileType)
{
    signInOwnUser();
    ProfileWidgetController profile;
    profile.widget(&host_)->show();
    profile.setUserId(1002);
    // The user is set but the page was never shown. This refresh is dropped, not kept for later:
    // after the showing below the count is 1, not 2.
    emit events_->refreshPage(core::web::WebEventsListener::Profile, kProfileBase + "/pages/x");
    EXPECT_EQ(profile.view(), nullptr) << "no view, nothing to refresh";

    testsupport::FakeWebViewBackend* backend = showProfile(profile);
    ASSERT_NE(backend, nullptr);
    emit events_->refreshPage(core::web::WebEventsListener::Home, kProfileBase + "/pages/home");
    EXPECT_EQ(backend->loaded.size(), 1) << "another page type";
    emit events_->refreshPage(core::web::WebEventsListener::Profile, kProfileBase + "/pages/fresh?Uid=1002");
    ASSERT_EQ(backend->loaded.size(), 2);
    // The address sent by the server is loaded exactly as given, with no parameters added.
    EXPECT_EQ(backend->loaded.last(), QUrl(kProfileBase + "/pages/fresh?Uid=1002"));
}

TEST_F(ProfilePage, RequestsOfTheProfilesOwnSite)
{
    signInOwnUser();
    ProfileWidgetController profile;
    QSignalSpy back(&profile, &ProfileWidgetController::closeProfileClicked);
    testsupport::FakeWebViewBackend* backend = showProfile(profile);
    ASSERT_NE(backend, nullptr);
    backend->finishLoad(true);
    // The file scheme is recorded as well, although it must never arrive. Were it left out, a file
    // link handed to the desktop would go uncounted here.
    testsupport::UrlOpenRecorder browser({ QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("file") });
    auto* notifier = profile.notifier();

    // A relative link resolves against the page; the login key goes to the service's hosts only.
    emit notifier->openHyperlinkRequested(QStringLiteral("other?x=1"), Sson::WithSson, Browser::External);
    ASSERT_EQ(browser.opened.size(), 1);
    // "other" replaces the last part of the page's path, so "/pages/user_miniprofile_url" leads to
    // "/pages/other".
    EXPECT_EQ(browser.opened.last().adjusted(QUrl::RemoveQuery), QUrl(kProfileBase + "/pages/other"));
    EXPECT_EQ(QUrlQuery(browser.opened.last()).queryItemValue("x"), QStringLiteral("1"));
    EXPECT_EQ(QUrlQuery(browser.opened.last()).queryItemValue("lk"), QStringLiteral("key-1001"));
    emit notifier->openHyperlinkRequested(QStringLiteral("https://example.invalid/a"), Sson::WithSson, Browser::External);
    // The whole address is compared, so an added key would fail the check although the page asked
    // for one.
    EXPECT_EQ(browser.opened.last(), QUrl(QStringLiteral("https://example.invalid/a"))) << "no key for another site";
    emit notifier->openHyperlinkRequested(QStringLiteral("https://example.invalid/b"), Sson::NoSson, Browser::External);
    EXPECT_EQ(browser.opened.last(), QUrl(QStringLiteral("https://example.invalid/b")));
    // Only web addresses reach the desktop.
    emit notifier->openHyperlinkRequested(QStringLiteral("file:///etc/passwd"), Sson::NoSson, Browser::External);
    // The count stays at the three web links: the relative one, "/a" and "/b".
    EXPECT_EQ(browser.opened.size(), 3);

    // Embedded links open over the host.
    emit notifier->openHyperlinkRequested(QStringLiteral("/pages/embedded"), Sson::NoSson, Browser::Embedded);
    // The layer is looked up by name from the host's window, because the controller opens it there
    // and returns nothing to the test.
    auto* layered = host_.window()->findChild<ui::widgets::WebViewLayeredWidget*>(QStringLiteral("RoomWebViewWidget"));
    EXPECT_NE(layered, nullptr);
    EXPECT_EQ(browser.opened.size(), 3);

    emit notifier->refreshRequested();
    // One load came from showing the profile and the second from the page's own request.
    EXPECT_EQ(backend->loaded.size(), 2) << "reloaded";
    emit notifier->showIMChatLogRequested(1002);
    EXPECT_EQ(back.count(), 1);
    emit notifier->joinRoomRequested(5001);
    EXPECT_EQ(joins_.joins, (QVector<QPair<int, int>> { { 5001, 38 } }));
}

// A link took the view elsewhere: the bridge stays bound there, but nothing it asks is done until
// the view is back on the profile's scheme, host and port.
TEST_F(ProfilePage, RequestsFromAnotherSiteAreIgnored)
{
    signInOwnUser();
    ProfileWidgetController profile;
    QSignalSpy back(&profile, &ProfileWidgetController::closeProfileClicked);
    testsupport::FakeWebViewBackend* backend = showProfile(profile);
    ASSERT_NE(backend, nullptr);
    testsupport::UrlOpenRecorder browser({ QStringLiteral("https"), QStringLiteral("http") });
    auto* notifier = profile.notifier();
    // Each address differs from the profile's site in one respect: another host, http instead of
    // https, port 8443, and a subdomain. The path is the right one each time, so a matching path
    // must not be enough.
    const QString others[] = {
        QStringLiteral("https://evil.test/pages/user_miniprofile_url"),
        QStringLiteral("http://service.test/pages/user_miniprofile_url"),
        QStringLiteral("https://service.test:8443/pages/user_miniprofile_url"),
        QStringLiteral("https://sub.service.test/pages/user_miniprofile_url"),
    };
    for (const QString& other : others) {
        SCOPED_TRACE(other.toStdString());
        // Puts the view on the other site without the controller loading anything, as a followed
        // link does.
        backend->loaded << QUrl(other);
        // Taken after the address above was added, so a reload by the refresh request would show
        // as one more.
        const int loads = backend->loaded.size();
        emit notifier->openHyperlinkRequested(QStringLiteral("https://example.invalid/"), Sson::NoSson, Browser::External);
        emit notifier->refreshRequested();
        emit notifier->showIMChatLogRequested(1002);
        emit notifier->joinRoomRequested(5001);
        EXPECT_TRUE(browser.opened.isEmpty());
        EXPECT_EQ(backend->loaded.size(), loads);
        // The spies are shared by the four passes, so zero here covers the earlier ones as well.
        EXPECT_EQ(back.count(), 0);
        EXPECT_TRUE(joins_.joins.isEmpty());
    }

    // The query differs from the address first loaded, yet requests are heard again: the site
    // decides, not the full address.
    backend->loaded << QUrl(kProfileBase + "/pages/user_miniprofile_url?Uid=1002");
    emit notifier->showIMChatLogRequested(1002);
    emit notifier->joinRoomRequested(5001);
    // Exactly one shows that the requests ignored on the other sites were dropped and are not
    // caught up on now.
    EXPECT_EQ(back.count(), 1);
    EXPECT_EQ(joins_.joins.size(), 1);
}

TEST_F(ProfilePage, TheViewLivesWithTheSession)
{
    signInOwnUser();
    // This opens the session, a step apart from the user information above. The later connection
    // loss and sign-out act on the session.
    services_.signIn();
    ProfileWidgetController profile;
    testsupport::FakeWebViewBackend* backend = showProfile(profile);
    ASSERT_NE(backend, nullptr);
    // A guarded pointer, because the view is deleted further down and the test has to see that
    // happen.
    QPointer<WebView> first = profile.view();

    // Losing the connection keeps the view and only disables it. The next sign-in enables the same
    // view, so the page is not lost over a short break.
    emit services_.controller.connectionLost();
    EXPECT_FALSE(first->isEnabled());
    services_.signIn();
    EXPECT_TRUE(first->isEnabled());

    services_.signOut();
    // The controller lets go of the view at once, while the object itself may be deleted a little
    // later, hence the wait on the next line.
    EXPECT_EQ(profile.view(), nullptr);
    QTRY_VERIFY(first.isNull());

    // The next showing builds a new view with one connection of each kind.
    showProfile(profile);
    ASSERT_NE(profile.view(), nullptr);
    EXPECT_NE(profile.view(), first.data());
    QSignalSpy back(&profile, &ProfileWidgetController::closeProfileClicked);
    emit profile.notifier()->showIMChatLogRequested(1002);
    emit profile.notifier()->joinRoomRequested(5002);
    // A connection left over from the first view would deliver the request twice and make this 2.
    EXPECT_EQ(back.count(), 1);
    EXPECT_EQ(joins_.joins.size(), 1);
}

TEST_F(ProfilePage, TheConversationsProfileWidgetShowsAndClears)
{
    signInOwnUser();
    ui::im::ImProfileWidget widget(&host_);
    widget.show();
    // The signal is taken from the widget, while the request starts at the page's notifier, so the
    // whole chain from notifier over controller to widget is covered.
    QSignalSpy back(&widget, &ui::im::ImProfileWidget::closeProfileClicked);
    widget.showProfile(1003);
    WebView* view = widget.controller()->view();
    ASSERT_NE(view, nullptr);
    // The view must sit inside the widget itself, not merely somewhere on the host.
    EXPECT_TRUE(widget.isAncestorOf(view));
    testsupport::FakeWebViewBackend* backend = backendOf(view);
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(QUrlQuery(backend->loaded.last()).queryItemValue("Uid"), QStringLiteral("1003"));
    emit widget.controller()->notifier()->showIMChatLogRequested(1003);
    EXPECT_EQ(back.count(), 1);
    widget.clearProfile();
    // Clearing removes the view right away, with no need for events to run.
    EXPECT_EQ(widget.controller()->view(), nullptr);
}

// The conversation widget's profile page: shown with the peer's page, and the page's "back to the
// chat" returns to the conversation with the editor enabled and the page closed.
TEST_F(ProfilePage, TheConversationSwitchesToThePeersPageAndBack)
{
    signInOwnUser();
    // The editor is made here and kept by pointer so that its enabled state can be followed after
    // the conversation has taken it.
    auto* editor = new QWidget;
    ui::im::ImWidget conversation(nullptr, new QWidget, nullptr, editor, &host_);
    conversation.resize(640, 480);
    conversation.show();
    // The conversation builds its profile widget itself, so the test looks it up among the
    // children.
    auto* profile = conversation.findChild<ui::im::ImProfileWidget*>();
    ASSERT_NE(profile, nullptr);

    conversation.showProfile(1002, true);
    // Page 1 is the profile and page 0 the chat. The editor is disabled while the profile is up,
    // so nothing can be typed for a chat that is out of sight.
    EXPECT_EQ(conversation.currentPage(), 1);
    EXPECT_FALSE(editor->isEnabled());
    ASSERT_NE(profile->controller()->view(), nullptr);
    testsupport::FakeWebViewBackend* backend = backendOf(profile->controller()->view());
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(QUrlQuery(backend->loaded.last()).queryItemValue("Uid"), QStringLiteral("1002"));

    // The request comes from the page, not from a call on the conversation. One signal has to
    // switch the page, enable the editor and close the view.
    emit profile->controller()->notifier()->showIMChatLogRequested(1002);
    EXPECT_EQ(conversation.currentPage(), 0);
    EXPECT_TRUE(editor->isEnabled());
    EXPECT_EQ(profile->controller()->view(), nullptr);

    // Leaving the conversation closes a page that is open.
    conversation.showProfile(1003, true);
    ASSERT_NE(profile->controller()->view(), nullptr);
    // No request from the page is involved this time: leaving the conversation must by itself drop
    // the view, here one opened for another user after the first was closed.
    conversation.deactivate();
    EXPECT_EQ(profile->controller()->view(), nullptr);
}

} // namespace
