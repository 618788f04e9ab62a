// The conversation's profile page on the real engine, run again under Xvfb: the simulated
// service's mini-profile with "QtBridge" bound, its buttons carried out (back to the chat, joining
// a room, links, reload), and the same buttons ignored on the foreign twin of another host.

#include "core/Core.h"
#include "core/events/Bus.h"
#include "core/events/MainWindowEvents.h"
#include "core/session/MyUserInfo.h"
#include "core/web/js/Notifiers.h"
#include "domain/UrlProcessor.h"
#include "domain/session/MyUserInfoData.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/support/ShellServices.h"
#include "tests/support/Shots.h"
#include "tests/support/UrlOpenRecorder.h"
#include "tests/support/XvfbRerun.h"
#include "tests/support/sim/SimFixture.h"
#include "ui/im/ImProfileWidget.h"
#include "ui/web/ProfileWidgetController.h"
#include "ui/web/WebView.h"
#include "ui/web/WebViewPages.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

namespace {

using ui::widgets::web::WebView;

// Tests of the run under Xvfb: the one below and its shot.
constexpr int profilePageOnDisplayTests = 2;

// The condition is asked once before the clock is looked at, so one that already holds returns
// without a wait. The limit is checked only between askings: a condition that itself waits, as
// those calling profilePageValue() do, can carry the call past ms.
bool profileWaitUntil(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer timer;
    timer.start();
    // The answer that ended the wait is the one returned: asking again may meet another document.
    bool met = condition();
    while (!met && timer.elapsed() < ms) {
        // The wait runs the event loop, which delivers script answers, signals and posted events;
        // a plain sleep would leave the condition as it was.
        QTest::qWait(50);
        met = condition();
    }
    return met;
}

// Makes the engine's later answer a return value by running events until the callback has come.
// With no answer in 10 s the result is an invalid QVariant, read as false or as empty text, so a
// polling caller just asks again.
QVariant profilePageValue(WebView* view, const QString& script)
{
    QVariant value;
    // A flag of its own, as a script may answer null or undefined, which the value alone could not
    // tell from no answer yet.
    bool answered = false;
    view->runJavaScript(script, [&](const QVariant& result) {
        value = result;
        answered = true;
    });
    profileWaitUntil([&] { return answered; }, 10000);
    return value;
}

// The filter names both suites, since the shot's fixture, though derived, registers under its own
// name. This test matches neither pattern, so the second run does not start a third. A test added
// to either suite changes the count.
TEST(ProfilePageTest, UnderXvfb)
{
    testsupport::expectPassesUnderXvfb({ QStringLiteral("1280x800x24"),
        QStringLiteral("ProfilePageOnDisplayTest.*:ProfilePageShots.*"), profilePageOnDisplayTests, 120,
        QStringLiteral("the profile page") });
}

// Notes each room join on the bus as (table id, source), in order of arrival. Other events are
// passed over, as the cast holds only for JoinRoom's type.
class ProfileJoinRecorder : public QObject
{
public:
    QVector<QPair<int, int>> joins;

protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() == core::events::JoinRoom::kType) {
            auto* join = static_cast<core::events::JoinRoom*>(event);
            joins << qMakePair(join->roomId().tableId(), join->source());
        }
    }
};

// Fills the own login key, as the client's URL processor does.
class ProfileLoginKeyProcessor : public brevont::domain::UrlProcessor
{
public:
    QUrl process(const QUrl& url) const override
    {
        // The query is built anew, item by item and in the same order. Only a value that is
        // exactly [LK] changes: Uid=1002&lk=[LK] becomes Uid=1002&lk=key-1001, while a value
        // merely containing the token stays as it is.
        QUrlQuery filled;
        for (const auto& item : QUrlQuery(url).queryItems())
            filled.addQueryItem(item.first, item.second == QLatin1String("[LK]") ? QStringLiteral("key-1001") : item.second);
        QUrl result = url;
        result.setQuery(filled);
        return result;
    }
};

// Signs in user 1001 with the router pointed at the simulated service and the bus recorded. The
// helpers read the page by script and the service by its recorded requests.
class ProfilePageOnDisplayTest : public sim::testing::SimFixture
{
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        router_.setRuntimeOverride(QJsonObject {
            { "client", QJsonObject { { "service_base_url", sim().baseUrl() } } },
            { "bootstrap",
                QJsonObject { { "user_miniprofile_url", sim().baseUrl() + "/pages/user_miniprofile_url" },
                    { "websvc_url", sim().baseUrl() + "/ws/mobile/" } } } });
        me_.setServiceUrlCheck([this](const QUrl& url) { return router_.isServiceUrl(url); });
        brevont::domain::MyUserInfoData data;
        data.uid = 1001;
        data.nickname = QStringLiteral("alice");
        data.loginKey = QStringLiteral("key-1001");
        // The user's data reaches me_ through the gateway's signal; it has to be there before a
        // profile is shown, as the page's address carries the user's id and key.
        emit gateway_->myInfoChanged(data);
        ui::widgets::web::installWebViewPages();
        core::events::Bus::init();
        // Needs the bus made by the line above. The recorder is a member, so it is still there
        // when TearDown() takes the bus down.
        core::events::Bus::subscribe(&joins_);
    }
    void TearDown() override
    {
        core::events::Bus::teardown();
        ui::widgets::web::setPageViewFactory(nullptr);
        SimFixture::TearDown();
    }

    int pageRequests(const QString& path)
    {
        int n = 0;
        for (const sim::RecordedRequest& request : sim().recorder().requests())
            n += request.name == QStringLiteral("GET ") + path;
        return n;
    }

    QString lastTarget(const QString& path)
    {
        // Stays empty when the path was never asked for; otherwise the last request wins. A target
        // has no scheme or host, so a caller puts them before it to parse it.
        QString target;
        for (const sim::RecordedRequest& request : sim().recorder().requests()) {
            if (request.name == QStringLiteral("GET ") + path)
                target = request.target;
        }
        return target;
    }

    // The page has loaded and bound its bridge.
    bool bridgeReady(WebView* view)
    {
        return profileWaitUntil(
            [&] { return profilePageValue(view, QStringLiteral("window.__bridgeReady === true")).toBool(); }, 20000);
    }

    // A document of `host` other than the one marked with window.__beforeLink has bound its bridge.
    bool newDocumentReady(WebView* view, const QString& host)
    {
        const QString script = QStringLiteral(
            "window.__beforeLink !== true && window.__bridgeReady === true && location.hostname === '%1'")
                                   .arg(host);
        return profileWaitUntil([&] { return profilePageValue(view, script).toBool(); }, 20000);
    }

    void click(WebView* view, const char* id)
    {
        // Returns before the page has acted, so callers wait for the effect. An id the page lacks
        // throws inside the page only, and shows here as a wait that runs out.
        view->runJavaScript(QStringLiteral("document.getElementById('%1').click();").arg(QLatin1String(id)));
    }

    // The order of these members matters: me_ takes the gateway, services_ hands out the addresses
    // of me_ and router_, and destruction runs backwards, so the services go before what they
    // point to.
    std::shared_ptr<testsupport::RecordingServerGateway> gateway_ = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo me_ { gateway_, std::make_shared<sessiontest::FakeSessionSettings>() };
    core::Router router_ { nullptr, nullptr, nullptr, std::make_shared<ProfileLoginKeyProcessor>() };
    testsupport::ShellServices services_ { [this](core::Core::Services& s) {
        s.myUserInfo = &me_;
        s.router = &router_;
    } };
    ProfileJoinRecorder joins_;
};

// The counts run on through the whole test: joins go 1, 2, stay 2 on the twin and reach 3 back on
// the profile's site, while the back signal stays at 1. A step added in between shifts the later
// ones.
TEST_F(ProfilePageOnDisplayTest, TheMiniProfilesBridgeActsOnlyOnItsOwnSite)
{
    if (!testsupport::onXDisplay())
        GTEST_SKIP() << "needs a display";
    QWidget window;
    window.resize(640, 480);
    window.move(0, 0);
    auto* profile = new ui::im::ImProfileWidget(&window);
    profile->resize(window.size());
    QSignalSpy back(profile, &ui::im::ImProfileWidget::closeProfileClicked);
    window.show();
    profile->showProfile(1002);
    WebView* view = profile->controller()->view();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(bridgeReady(view)) << "the mini-profile never bound QtBridge";

    // The address: no configured query, the client's own items, the login key filled in.
    const QUrlQuery query(QUrl(QStringLiteral("http://h") + lastTarget("/pages/user_miniprofile_url")));
    EXPECT_EQ(query.queryItemValue("Uid"), QStringLiteral("1002"));
    EXPECT_EQ(query.queryItemValue("myUid"), QStringLiteral("1001"));
    EXPECT_EQ(query.queryItemValue("cv"), QStringLiteral("606"));
    EXPECT_EQ(query.queryItemValue("psts"), QStringLiteral("N"));
    EXPECT_EQ(query.queryItemValue("lk"), QStringLiteral("key-1001"));
    EXPECT_FALSE(query.hasQueryItem("lang"));
    EXPECT_EQ(profilePageValue(view, QStringLiteral("document.getElementById('who').textContent")).toString(),
        QStringLiteral("User 1002, seen by 1001"));

    click(view, "chat");
    EXPECT_TRUE(profileWaitUntil([&] { return back.count() == 1; }, 10000));
    click(view, "join");
    EXPECT_TRUE(profileWaitUntil([&] { return joins_.joins.size() == 1; }, 10000));
    // value(0) gives a default pair when no join came, so a failed wait above ends in a mismatch
    // and not in an access out of range.
    EXPECT_EQ(joins_.joins.value(0), qMakePair(5001, 38));
    {
        testsupport::UrlOpenRecorder browser({ QStringLiteral("https"), QStringLiteral("http") });
        click(view, "relative");
        ASSERT_TRUE(profileWaitUntil([&] { return browser.opened.size() == 1; }, 10000));
        const QUrl opened = browser.opened.last();
        EXPECT_EQ(opened.adjusted(QUrl::RemoveQuery), QUrl(sim().baseUrl() + "/pages/other")) << "resolved";
        EXPECT_EQ(QUrlQuery(opened).queryItemValue("lk"), QStringLiteral("key-1001")) << "the service's own host";
        click(view, "plain");
        ASSERT_TRUE(profileWaitUntil([&] { return browser.opened.size() == 2; }, 10000));
        EXPECT_EQ(browser.opened.last(), QUrl(QStringLiteral("https://example.invalid/"))) << "no key elsewhere";
    }
    const int loads = pageRequests("/pages/user_miniprofile_url");
    // The old document is marked, so only the reloaded one counts as ready: the request reaches the
    // service before the old document goes.
    view->runJavaScript(QStringLiteral("window.__beforeRefresh = true;"));
    // Scripts run later than the call; reading the mark back makes sure it is set before the
    // reload is asked for.
    ASSERT_TRUE(profilePageValue(view, QStringLiteral("window.__beforeRefresh === true")).toBool());
    click(view, "refresh");
    EXPECT_TRUE(profileWaitUntil([&] { return pageRequests("/pages/user_miniprofile_url") > loads; }, 10000));
    ASSERT_TRUE(profileWaitUntil(
        [&] {
            return profilePageValue(
                view, QStringLiteral("window.__beforeRefresh !== true && window.__bridgeReady === true"))
                .toBool();
        },
        20000))
        << "the reloaded mini-profile never bound QtBridge";

    // A link to the foreign twin on the other loopback host goes to the browser, without the key,
    // and the view stays on its document with the bridge still acting.
    const QUrl own = view->url();
    {
        testsupport::UrlOpenRecorder browser({ QStringLiteral("https"), QStringLiteral("http") });
        view->runJavaScript(QStringLiteral("window.__beforeLink = true;"));
        click(view, "elsewhere");
        ASSERT_TRUE(profileWaitUntil([&] { return browser.opened.size() == 1; }, 10000));
        const QUrl opened = browser.opened.last();
        EXPECT_EQ(opened.host(), QStringLiteral("localhost"));
        EXPECT_EQ(opened.path(), QStringLiteral("/pages/foreign"));
        EXPECT_EQ(QUrlQuery(opened).queryItemValue("Uid"), QStringLiteral("1002"));
        EXPECT_FALSE(QUrlQuery(opened).hasQueryItem("lk"));
        // Looks at the whole address, so a key in the path, the fragment or under another item
        // name is found too.
        EXPECT_FALSE(opened.toString().contains(QLatin1String("key-1001")))
            << opened.toString().toStdString();
        // The mark shows it is the same document; an equal address alone would not notice a
        // reload.
        EXPECT_TRUE(profilePageValue(view, QStringLiteral("window.__beforeLink === true")).toBool())
            << "the view left its document";
        EXPECT_EQ(view->url(), own);
        click(view, "join");
        EXPECT_TRUE(profileWaitUntil([&] { return joins_.joins.size() == 2; }, 10000));
        EXPECT_EQ(browser.opened.size(), 1);
    }

    // The twin loaded by the client itself: its calls reach the bridge and stop there.
    QUrl twin = own;
    twin.setHost(QStringLiteral("localhost"));
    twin.setPath(QStringLiteral("/pages/foreign"));
    view->load(twin);
    ASSERT_TRUE(newDocumentReady(view, QStringLiteral("localhost"))) << "the twin never bound QtBridge";
    // These spies show that the twin's calls arrive at the notifier. Without them the unchanged
    // counts further down could also mean that the clicks were lost.
    QSignalSpy asked(profile->controller()->notifier(), &core::web::js::BrevontWebBridgeNotifier::joinRoomRequested);
    QSignalSpy askedChat(
        profile->controller()->notifier(), &core::web::js::BrevontWebBridgeNotifier::showIMChatLogRequested);
    click(view, "join");
    click(view, "chat");
    ASSERT_TRUE(profileWaitUntil([&] { return asked.count() == 1 && askedChat.count() == 1; }, 10000));
    EXPECT_EQ(joins_.joins.size(), 2);
    EXPECT_EQ(back.count(), 1);

    // Its link back to the profile's site loads in the view, where the calls are carried out again.
    view->runJavaScript(QStringLiteral("window.__beforeLink = true;"));
    // The twin is a new document without the earlier mark, so it gets its own, read back before
    // the click as at the reload.
    ASSERT_TRUE(profilePageValue(view, QStringLiteral("window.__beforeLink === true")).toBool());
    click(view, "elsewhere");
    ASSERT_TRUE(newDocumentReady(view, QStringLiteral("127.0.0.1"))) << "the link back never loaded";
    EXPECT_EQ(view->url().path(), QStringLiteral("/pages/user_miniprofile_url"));
    click(view, "join");
    EXPECT_TRUE(profileWaitUntil([&] { return joins_.joins.size() == 3; }, 10000));

    profile->clearProfile();
    EXPECT_EQ(profile->controller()->view(), nullptr);
}

class ProfilePageShots : public ProfilePageOnDisplayTest
{
};

TEST_F(ProfilePageShots, TheSimulatedMiniProfile)
{
    if (!testsupport::onXDisplay() || !testsupport::screenShotsAvailable())
        GTEST_SKIP() << "needs a display";
    QWidget window;
    window.resize(640, 480);
    window.move(0, 0);
    auto* layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* profile = new ui::im::ImProfileWidget(&window);
    layout->addWidget(profile);
    window.show();
    profile->showProfile(1002);
    WebView* view = profile->controller()->view();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(bridgeReady(view));
    // A bound bridge says nothing about painting; the wait runs events so that the page can be
    // drawn before the shot.
    QTest::qWait(600);
    EXPECT_FALSE(testsupport::saveShot(&window, QStringLiteral("profile_page")).isEmpty());
}

} // namespace
