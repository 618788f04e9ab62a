// Web views on the real engine, run again under Xvfb: the spinner of a loading view, the error
// header of a failed load, and the web application's screens served by the local HTTP server,
// from the spinner to the app's first frame, with events and calls between them.

#include "core/Core.h"
#include "core/languages/Languages.h"
#include "core/web/js/PageBridges.h"
#include "http_server/HttpServer.h"
#include "tests/support/ShellServices.h"
#include "tests/support/Shots.h"
#include "tests/support/XvfbRerun.h"
#include "tests/support/sim/SimFixture.h"
#include "core/events/Bus.h"
#include "core/events/MainWindowEvents.h"
#include "ui/pages/web/PageWebViewController.h"
#include "ui/web/FlutterWidget.h"
#include "ui/web/WebCastWidget.h"
#include "ui/calls/CallWidgetPages.h"
#include "ui/web/WebViewPages.h"
#include "ui/web/YoutubeWidgetController.h"
#include "ui/widgets/DailyCheckinStreakWidget.h"
#include "ui/widgets/WebViewLayeredWidget.h"
#include "duzi/base/Reply.h"
#include "ui/web/WebView.h"
#include "ui/web/WebViewLoaderWidget.h"
#include "data/settings/SettingsGatewayQt.h"
#include "data/settings/SettingsRepositoryImpl.h"
#include "ui/settings/AppearanceControls.h"
#include "ui/settings/AppearancePage.h"
#include "ui/settings/AppearancePageController.h"
#include "ui/widgets/ChatTextColors.h"
#include "ui/zez/LayeredWidget.h"
#include "ui/zez/ZezWidgetWrapper.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QGuiApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <vector>

namespace {

using ui::widgets::FlutterWidgetWeb;
using ui::widgets::web::WebView;

// One figure for the whole filtered run, passed on next to the test count. Single waits below may
// already take 20 s, so a new slow test counts against this figure as well as its own waits.
constexpr int statesOnDisplaySeconds = 120;
// Tests of the run under Xvfb: the seventeen below and the three shots.
constexpr int statesOnDisplayTests = 21;

// Every test that needs the engine on a screen asks this first and skips itself without one. A
// plain run therefore passes with skips, and UnderXvfb starts the same tests again where the
// answer is yes.
bool statesOnDisplay()
{
    return testsupport::onXDisplay();
}

// Waits up to `ms` for the condition while the engine works.
bool waitUntil(const std::function<bool()>& condition, int ms)
{
    // The limit bounds the polling, not the condition itself. A condition that calls pageValue may
    // spend up to 10 s inside one evaluation, so such a wait can last longer than `ms`.
    QElapsedTimer timer;
    timer.start();
    // The condition is tried before the first wait, so one that already holds returns at once.
    // qWait runs the event loop, which is what delivers the engine's signals and script results; a
    // plain sleep would hold them back and the condition could not change.
    while (!condition() && timer.elapsed() < ms)
        QTest::qWait(50);
    // Asked once more after the time is up, so a change during the last 50 ms still counts.
    // Conditions are evaluated repeatedly and must bear that.
    return condition();
}

// The script's result, or an invalid value when the page gave none within 10 s.
QVariant pageValue(WebView* view, const QString& script)
{
    QVariant value;
    // A flag of its own, because a script may legitimately give an invalid value (undefined, for
    // instance), which must end the wait just as a real result does.
    bool answered = false;
    view->runJavaScript(script, [&](const QVariant& result) {
        value = result;
        answered = true;
    });
    // This runs the event loop, so other signals and events are handled before pageValue returns.
    // Callers also use it as a round trip: a script sent earlier to the same page has run by the
    // time this one's answer is back.
    waitUntil([&] { return answered; }, 10000);
    return value;
}

// The suite is named WebViewStatesTest, which none of the three patterns in the filter matches, so
// the run under Xvfb does not start itself again.
TEST(WebViewStatesTest, UnderXvfb)
{
    // The patterns are separated by colons as in a gtest filter. A new suite is part of the run if
    // its name fits one of them, and a new test in a matching suite changes the number that has to
    // be expected.
    testsupport::expectPassesUnderXvfb({ QStringLiteral("1280x800x24"),
        QStringLiteral("WebViewStatesOnDisplay*.*:TextColourCardOnDisplay*.*:WebViewShots.*"), statesOnDisplayTests, statesOnDisplaySeconds,
        QStringLiteral("the web views' states") });
}

// One window holding one view, shown at the top left of the screen.
class ViewWindow
{
public:
    // The tests that look for the loader's spinner pass mode 1, and the one that looks for the
    // error header passes 0. The size matters to tests that click at positions counted from the
    // page's edges.
    ViewWindow(int mode, const QString& name, QSize size = QSize(640, 360))
    {
        window.resize(size);
        window.move(0, 0);
        auto* layout = new QHBoxLayout(&window);
        // Without margins the view fills the window, so the shots show the page from edge to edge.
        layout->setContentsMargins(0, 0, 0, 0);
        // The window is the parent and deletes the view; tests must not delete it themselves.
        view = new WebView(&window, mode, 3, name);
        layout->addWidget(view);
    }

    QWidget window;
    // Not owned here. It stays valid as long as the window above, so spies on it are declared
    // after the ViewWindow and go before it.
    WebView* view = nullptr;
};

// The simulated service for the pages, and the local HTTP server for the web application.
class WebViewOnDisplayFixture : public sim::testing::SimFixture
{
protected:
    // The members are built before this body runs, so the server is already among the services
    // when bootstrap is called. The address is handed over with its %1 still in place, since no
    // port is filled in here; tests that need the web application wait for serverUp() first.
    WebViewOnDisplayFixture()
    {
        services_.bootstrap(QJsonObject {
            { QStringLiteral("brevont_flutter_web_url"), QStringLiteral("http://127.0.0.1:%1/brevont-flutter") } });
    }

    // A running server with port 0 does not count, because the port is part of the application's
    // address. The wait runs the event loop, so the server can finish starting on it.
    bool serverUp() { return waitUntil([this] { return server_->isRunning() && server_->port() != 0; }, 5000); }

    // Declared before services_, whose callback copies this pointer into the core's services.
    // Members are destroyed in reverse order, so services_ goes first and the server is still
    // there while it does.
    std::shared_ptr<http_server::HttpServer> server_ = std::make_shared<http_server::HttpServer>(nullptr);
    testsupport::ShellServices services_ { [this](core::Core::Services& s) { s.httpServer = server_; } };
};

// Adds nothing but its name, which the filter of the Xvfb run matches, and keeps these tests apart
// from the shots, which share the fixture.
class WebViewStatesOnDisplayTest : public WebViewOnDisplayFixture
{
};

// Follows the spinner through a whole load: visible while the answer is outstanding, gone after
// loadComplete, with no error header left behind. The slow page makes the first state last long
// enough to be observed.
TEST_F(WebViewStatesOnDisplayTest, SpinnerUntilTheSlowPageLoads)
{
    if (!statesOnDisplay())
        GTEST_SKIP() << "needs a display";
    ViewWindow w(1, QStringLiteral("Home"));
    auto* loader = w.view->findChild<ui::widgets::WebViewLoaderWidget*>();
    ASSERT_NE(loader, nullptr);
    // The spy exists before the load is asked for, so the signal cannot slip past however fast the
    // page arrives.
    QSignalSpy complete(w.view, &WebView::loadComplete);
    w.window.show();
    w.view->load(QUrl(sim().baseUrl() + QStringLiteral("/pages/slow?ms=1500")));
    QTRY_VERIFY(loader->spinner()->isVisible());
    ASSERT_TRUE(waitUntil([&] { return !complete.isEmpty(); }, 20000)) << "the engine loaded no page";
    QTRY_VERIFY(!loader->spinner()->isVisible());
    EXPECT_EQ(w.view->errorHeader(), nullptr);
}

// Checks a failed load from both ends: the header in the view, 45 pixels high at its top edge, and
// the service's record of requests, which shows that a reload really goes back to the network.
TEST_F(WebViewStatesOnDisplayTest, FailedLoadShowsTheHeaderAndItsLinkReloads)
{
    if (!statesOnDisplay())
        GTEST_SKIP() << "needs a display";
    ViewWindow w(0, QStringLiteral("Failing view"));
    QSignalSpy failed(w.view, &WebView::loadFailed);
    w.window.show();
    w.view->load(QUrl(sim().baseUrl() + QStringLiteral("/pages/fail")));
    ASSERT_TRUE(waitUntil([&] { return !failed.isEmpty(); }, 20000));
    ASSERT_NE(w.view->errorHeader(), nullptr);
    EXPECT_EQ(w.view->errorHeader()->geometry().top(), 0);
    EXPECT_EQ(w.view->errorHeader()->height(), 45);
    // Counts by the recorded name, adding 0 or 1 for each request. The count is compared with an
    // earlier one and not with a fixed number, so it does not matter how often the engine asked
    // during the first load.
    const auto failRequests = [this] {
        int n = 0;
        for (const sim::RecordedRequest& request : sim().recorder().requests())
            n += request.name == QLatin1String("GET /pages/fail");
        return n;
    };
    const int before = failRequests();
    w.view->reload();
    EXPECT_TRUE(waitUntil([&] { return failRequests() > before; }, 10000)) << "reloaded from the service";
}

// Goes through the bridge in both directions after the start: sendEvent must end up in the page's
// own list of events, and a click in the page must come back as methodCalled with its name and
// arguments.
TEST_F(WebViewStatesOnDisplayTest, AppStartsBindsItsBridgeAndTalks)
{
    if (!statesOnDisplay())
        GTEST_SKIP() << "needs a display";
    ASSERT_TRUE(serverUp());
    QWidget window;
    window.resize(480, 320);
    auto* layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* widget = new FlutterWidgetWeb(ui::widgets::RoomPassword, &window);
    layout->addWidget(widget);
    // Both spies are made before the window is shown, so neither the first shown nor an early call
    // from the page is missed.
    QSignalSpy shown(widget, &FlutterWidgetWeb::shown);
    QSignalSpy called(widget, &FlutterWidgetWeb::methodCalled);
    window.show();
    // The widget gives up its spinner once the app has started, so a null pointer is the sign to
    // wait for. The tests after this point may run scripts against window.__app.
    ASSERT_TRUE(waitUntil([&] { return widget->spinner() == nullptr; }, 20000)) << "the app never started";
    EXPECT_TRUE(waitUntil([&] { return !shown.isEmpty(); }, 5000));
    EXPECT_TRUE(widget->webView()->isVisible());
    EXPECT_EQ(widget->spinner(), nullptr);
    // The app keeps its state in window.__app, which makes the start address visible from here:
    // the kind RoomPassword must have become the route room_password.
    EXPECT_EQ(pageValue(widget->webView(), QStringLiteral("window.__app.route")).toString(),
        QStringLiteral("room_password"));
    EXPECT_EQ(pageValue(widget->webView(), QStringLiteral("window.__app.language")).toString(), QStringLiteral("en"));

    // An event of the screen reaches the app; the app's call reaches the screen.
    widget->sendEvent({ { QStringLiteral("show_error"), true }, { QStringLiteral("disable_ui"), false } });
    // The event travels to the page asynchronously, so its arrival is polled for. The length must
    // be exactly 1, which also shows that nothing was sent before this event.
    EXPECT_TRUE(waitUntil(
        [&] { return pageValue(widget->webView(), QStringLiteral("window.__app.events.length")).toInt() == 1; }, 5000));
    EXPECT_EQ(pageValue(widget->webView(), QStringLiteral("window.__app.events[0].show_error")).toBool(), true);
    widget->webView()->runJavaScript(QStringLiteral(
        "document.getElementById('password').value = 'S3cr3t'; document.querySelector('button').click();"));
    // The click in the page returns through the bridge some time later. Each recorded emission
    // holds the method's name at 0 and its arguments as a map at 1, which the checks below take
    // apart.
    ASSERT_TRUE(waitUntil([&] { return !called.isEmpty(); }, 5000));
    EXPECT_EQ(called.at(0).at(0).toString(), QStringLiteral("on_join_button_clicked"));
    EXPECT_EQ(called.at(0).at(1).toMap().value(QStringLiteral("password")).toString(), QStringLiteral("S3cr3t"));
    EXPECT_EQ(called.at(0).at(1).toMap().value(QStringLiteral("save_password")).toBool(), false);
}

// The controller keeps the call's data for the page: what was set before a reload must be in the
// new document again, while the controller's own loaded signal stays a one-time matter.
TEST_F(WebViewStatesOnDisplayTest, CallPageTalksAndComesBackAfterAReload)
{
    if (!statesOnDisplay())
        GTEST_SKIP() << "needs a display";
    ASSERT_TRUE(serverUp());
    // The language is shared by the whole program, so it is set explicitly before the page starts
    // and put back at the end.
    core::setCurrentLanguage(core::English);
    ui::calls::OutgoingCallWidgetController page(nullptr);
    // The controller offers a plain window; the cast reaches the web screen in it, whose view and
    // shown signal the test needs. A null result means the page is built on something else and
    // ends the test.
    auto* screen = qobject_cast<FlutterWidgetWeb*>(page.window());
    ASSERT_NE(screen, nullptr);
    WebView* view = screen->webView();
    // No event loop has run since the controller was built, so signals that depend on the engine's
    // loading are still to come when these spies are attached.
    QSignalSpy loaded(&page, &ui::calls::OutgoingCallWidgetController::loaded);
    QSignalSpy cancelled(&page, &ui::calls::OutgoingCallWidgetController::cancelClicked);
    QSignalSpy shown(screen, &FlutterWidgetWeb::shown);
    ASSERT_TRUE(waitUntil([&] { return loaded.count() == 1; }, 20000)) << "the page never showed";
    EXPECT_EQ(pageValue(view, QStringLiteral("window.__app.route")).toString(), QStringLiteral("outgoing_call"));

    brevont::domain::calls::CallUserInfo peer;
    peer.userId = 1002;
    peer.nickname = QStringLiteral("bob");
    // The text is set before the peer, and both have to be in the page's first event: error_text
    // is read from events[0] below, and the nickname from events[0] after the reload.
    page.setStatusText(QStringLiteral("bob is unavailable"));
    page.setPeer(peer);
    EXPECT_TRUE(waitUntil(
        [&] { return pageValue(view, QStringLiteral("window.__app.events.length")).toInt() == 1; }, 5000));
    EXPECT_EQ(pageValue(view, QStringLiteral("window.__app.events[0].error_text")).toString(),
        QStringLiteral("bob is unavailable"));
    view->runJavaScript(QStringLiteral("document.querySelector('button').click();"));
    EXPECT_TRUE(waitUntil([&] { return !cancelled.isEmpty(); }, 5000));

    // A language change reloads the app: it shows again and gets its data again, loaded stays once.
    const int shownBefore = shown.count();
    // The new language has to be current before the event goes out, because the reload it triggers
    // reads it. Sent the other way round, the app could come up in English again.
    core::setCurrentLanguage(core::German);
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers the event at once, and the event can live on the stack because the
    // receiver does not take it over.
    QCoreApplication::sendEvent(view, &change);
    ASSERT_TRUE(waitUntil([&] { return shown.count() > shownBefore; }, 20000)) << "the reload never showed";
    // The new document starts with an empty list, so a length of 1 means the data was sent again
    // after the reload. The language is asked first, so the old document, which also had one
    // event, cannot satisfy the condition.
    EXPECT_TRUE(waitUntil(
        [&] {
            return pageValue(view, QStringLiteral("window.__app.language")).toString() == QLatin1String("de")
                && pageValue(view, QStringLiteral("window.__app.events.length")).toInt() == 1;
        },
        5000));
    EXPECT_EQ(pageValue(view, QStringLiteral("window.__app.events[0].nickname")).toString(), QStringLiteral("bob"));
    // The screen's shown has fired again by now; the controller must not pass that on as a second
    // loaded, or its owner would treat a language change as a new call page.
    EXPECT_EQ(loaded.count(), 1);
    // Other tests expect the app to start in English.
    core::setCurrentLanguage(core::English);
}

TEST_F(WebViewStatesOnDisplayTest, ViewLeftTheAppGetsNoEvents)
{
    if (!statesOnDisplay())
        GTEST_SKIP() << "needs a display";
    ASSERT_TRUE(serverUp());
    QWidget window;
    window.resize(480, 320);
    auto* layout = new QHBoxLayout(&window);
    auto* widget = new FlutterWidgetWeb(ui::widgets::RewardsPage, &window);
    layout->addWidget(widget);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return widget->spinner() == nullptr; }, 20000)) << "the app never started";
    // Made after the app's start, so the first completion it records belongs to the page loaded
    // next.
    QSignalSpy complete(widget->webView(), &WebView::loadComplete);
    // A page of another origin (the same server under another name) in the screen's view.
    widget->webView()->load(QUrl(QStringLiteral("http://localhost:%1/brevont-flutter#/rewards_page").arg(server_->port())));
    // The event must be sent after the other page has taken over; sent earlier it could still
    // reach the app's own document and the check would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return !complete.isEmpty(); }, 20000));
    widget->sendEvent({ { QStringLiteral("login_key"), QStringLiteral("k-secret") } });
    EXPECT_EQ(pageValue(widget->webView(), QStringLiteral("window.__app.events.length")).toInt(), 0)
        << "the login key stays out of another origin";
}

// The conversations a page asked to open.
class OpenImCatcher : public QObject
{
public:
    // In order of arrival, with duplicates kept. The tests compare the whole list with { 1002 },
    // so a call delivered twice fails them.
    QVector<int> uids;

protected:
    void customEvent(QEvent* event) override
    {
        // The bus delivers other application events here too. The type has to be compared first,
        // because static_cast checks nothing and uid() on another event would read foreign memory.
        if (event->type() == core::events::OpenIm::kType)
            uids << static_cast<core::events::OpenIm*>(event)->uid();
    }
};

// The leaderboard's own page calls the bridge the client binds in it: the call reaches the
// controller through the engine's web channel.
TEST_F(WebViewStatesOnDisplayTest, BridgedPageCallsReachTheController)
{
    if (!statesOnDisplay())
        GTEST_SKIP() << "needs a display";
    // The leaderboard's address comes from the runtime settings, so it is pointed at the simulated
    // service before the controller loads. The calls parameter names the bridge call the page is
    // to make, here with 1002 as its argument.
    services_.router.setRuntimeOverride(QJsonObject {
        { "client", QJsonObject { { "service_base_url", sim().baseUrl() } } },
        { "bootstrap",
            QJsonObject { { "leaderboard_url", sim().baseUrl() + "/pages/leaderboard_url?calls=showIMChatLog:1002" } } } });
    // Puts the real web views behind the page controllers. It has to come before the controller is
    // asked for its container, and the factory is taken out again at the end of the test.
    ui::widgets::web::installWebViewPages();
    core::events::Bus::init();
    OpenImCatcher conversations;
    core::events::Bus::subscribe(&conversations);
    {
        // The inner block ends the window and the controller before the bus is torn down, so
        // neither is left without the bus it posts to. The catcher stands outside it and outlives
        // them.
        QWidget window;
        window.resize(640, 360);
        auto* layout = new QHBoxLayout(&window);
        ui::widgets::web::LeaderboardWebViewWidgetController leaderboard(nullptr);
        // The container gets the window as parent, while the controller is a local declared after
        // the window and so is destroyed first.
        layout->addWidget(leaderboard.container(&window));
        window.show();
        leaderboard.load();
        EXPECT_TRUE(waitUntil([&] { return !conversations.uids.isEmpty(); }, 20000)) << "no call arrived";
        EXPECT_EQ(conversations.uids, QVector<int>({ 1002 }));
        // Closed explicitly before the block ends, so the page is put away by its controller and
        // not merely by the window's destruction.
        leaderboard.closeWidget();
    }
    core::events::Bus::teardown();
    ui::widgets::web::setPageViewFactory(nullptr);
}

// A page the server pushes into a slider: shown at the bottom right of the screen, its bridge
// calls reach the program, and asking for a conversation closes the slider.
TEST_F(WebViewStatesOnDisplayTest, SliderPagesShowTalkAndClose)
{
    if (!statesOnDisplay())
        GTEST_SKIP() << "needs a display";
    // Only the service's base address is needed here; the sliders get their page addresses
    // directly from the test.
    services_.router.setRuntimeOverride(
        QJsonObject { { "client", QJsonObject { { "service_base_url", sim().baseUrl() } } } });
    core::events::Bus::init();
    OpenImCatcher conversations;
    core::events::Bus::subscribe(&conversations);
    {
        // The slider is not owned by the test and disappears after it closes. QPointer turns null
        // at that moment, which is how the test can see it go.
        QPointer<ui::sliders::WebCastWidget> shown
            = ui::sliders::WebCastWidget::open(QUrl(sim().baseUrl() + QStringLiteral("/pages/discover")), QSize(400, 300));
        QSignalSpy loaded(shown->webView(), &WebView::loadComplete);
        ASSERT_TRUE(waitUntil([&] { return !loaded.isEmpty(); }, 20000)) << "the slider's page did not load";
        // The engine paints a moment after the load, as for the other shots.
        QTest::qWait(600);
        // The picture is an extra: where no shots can be taken, the rest of the test still runs in
        // full.
        if (testsupport::screenShotsAvailable()) {
            EXPECT_FALSE(testsupport::saveShot(shown, QStringLiteral("web_cast_slider")).isEmpty());
        }
        // The first slider is closed by the program, the second by the page's own request for a
        // conversation. Both ways must end with the widget deleted, which the last wait of the
        // block checks for the two together.
        shown->close();

        QPointer<ui::sliders::WebCastWidget> talking = ui::sliders::WebCastWidget::open(
            QUrl(sim().baseUrl() + QStringLiteral("/pages/discover?calls=showIMChatLog:1002")), QSize(400, 300));
        // No spy on the load is needed: the page makes its call after it has loaded, so the
        // arrival of the event covers the load as well.
        EXPECT_TRUE(waitUntil([&] { return !conversations.uids.isEmpty(); }, 20000)) << "no call arrived";
        EXPECT_EQ(conversations.uids, QVector<int>({ 1002 }));
        EXPECT_TRUE(waitUntil([&] { return talking.isNull() && shown.isNull(); }, 5000)) << "the sliders stayed";
    }
    core::events::Bus::teardown();
}

// A delegated link is reported and refused; the engine's report of that refused navigation as a
// failed load of its own is no failure of the page, which stays loaded and runs scripts at once.
// The widget of the view that receives the user's mouse and keys.
QWidget* pageInput(WebView* view)
{
    // The widget is found by part of its class name, since the engine's own types are not
    // available here. It exists only once the engine has made it, so callers wait for a non-null
    // result, and they ask again for each click instead of keeping the pointer over a load.
    for (QWidget* child : view->findChildren<QWidget*>()) {
        if (QByteArray(child->metaObject()->className()).contains("RenderWidgetHostViewQtDelegate"))
            return child;
    }
    return nullptr;
}

// The centre of the page's element `id`, in the view's pixels.
QPoint elementCentre(WebView* view, const QString& id)
{
    // The script gives a two-number array, which arrives as a list. With a 120-pixel block at the
    // top of a page without margins, top is 0 and the height 120, so y becomes 60.
    const QVariantList box = pageValue(view,
        QStringLiteral("(function () { var r = document.getElementById('%1').getBoundingClientRect();"
                       " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
            .arg(id))
                                 .toList();
    // If the element is missing the script throws and no list comes back; the null point says so.
    // Callers test isNull() before clicking, as a click at (0, 0) would hit whatever is in the
    // corner.
    return box.size() == 2 ? QPoint(qRound(box.at(0).toDouble()), qRound(box.at(1).toDouble())) : QPoint();
}

// A card holding a web page (the check-in card, a page card showing its failed load) closes on
// Escape also once a click in the page has given the page the keyboard.
TEST_F(WebViewStatesOnDisplayTest, WebCardsCloseOnEscapeWhileTheirPageHasTheKeys)
{
    if (!statesOnDisplay())
        GTEST_SKIP() << "needs a display";
    // The page card gets its view through the installed factory, so this comes before the first
    // card is made.
    ui::widgets::web::installWebViewPages();
    QWidget window;
    window.resize(900, 600);
    window.move(0, 0);
    window.show();
    // The click must reach a window that is really on the screen; otherwise the page would not get
    // the keyboard and Escape would be tested in the wrong state.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // A function for each card instead of a ready object, because a card is used up by its closing
    // and should start its load right before it is shown.
    struct Card
    {
        const char* name;
        std::function<ui::zez::LayeredWidget*()> make;
    };
    const std::vector<Card> cards = {
        { "check-in card",
            [this] {
                auto* card = new ui::widgets::DailyCheckinStreakWidget(true);
                card->load(QUrl(sim().baseUrl() + QStringLiteral("/pages/discover")));
                return card;
            } },
        { "page card on its failed load",
            [this] {
                auto* card = new ui::widgets::WebViewLayeredWidget(QStringLiteral("FailingCard"));
                card->load(QUrl(sim().baseUrl() + QStringLiteral("/pages/fail")));
                return card;
            } },
    };
    for (const Card& c : cards) {
        SCOPED_TRACE(c.name);
        // The card deletes itself after it has finished, so it is held through a QPointer and not
        // deleted by the test.
        QPointer<ui::zez::LayeredWidget> card = c.make();
        QSignalSpy finished(card.data(), &ui::zez::LayeredWidget::finished);
        card->showOver(&window);
        auto* view = card->findChild<WebView*>();
        ASSERT_NE(view, nullptr);
        QWidget* input = nullptr;
        // The assignment inside the condition is deliberate: the widget found by the last poll is
        // the one clicked below. It must also be visible, as the engine may create it before it
        // shows it.
        ASSERT_TRUE(waitUntil([&] { return (input = pageInput(view)) != nullptr && input->isVisible(); }, 20000));
        QTest::qWait(600);
        // Aimed 20 pixels above the bottom edge, in the middle, well away from the top where a
        // failed load has its error header. The click is meant for the page itself.
        QTest::mouseClick(input, Qt::LeftButton, Qt::NoModifier, QPoint(input->width() / 2, input->height() - 20));
        // This is the state under test. Were the focus still on the card, Escape would close it by
        // the ordinary way and the test would pass without having shown anything.
        ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == input; }, 5000))
            << "the click gave the page the keyboard";
        // The key goes to the window and not straight to a widget, so it takes the route of a real
        // key press through shortcuts and focus. The window's own handle stands in when no window
        // has the focus.
        QTest::keyClick(QGuiApplication::focusWindow() ? QGuiApplication::focusWindow() : window.windowHandle(),
            Qt::Key_Escape);
        EXPECT_TRUE(waitUntil([&] { return finished.count() == 1; }, 5000));
        // The card may already be deleted here. If it is still there its result must be false:
        // Escape dismisses and does not accept.
        if (card)
            EXPECT_FALSE(card->result());
        EXPECT_TRUE(waitUntil([&] { return card.isNull(); }, 5000));
    }
}

// Refusing a link must leave the document as it was. A script that still runs, an unchanged
// address and the absence of loadFailed after one more load show this together.
TEST_F(WebViewStatesOnDisplayTest, ARefusedLinkLeavesThePageLoaded)
{
    if (!statesOnDisplay())
        GTEST_SKIP() << "needs a display";
    ViewWindow w(0, QStringLiteral("Delegating view"));
    // With policy 1 a link the user clicks is handed to the owner through linkClicked instead of
    // being followed.
    w.view->setLinkPolicy(1);
    QSignalSpy complete(w.view, &WebView::loadComplete);
    QSignalSpy failed(w.view, &WebView::loadFailed);
    QSignalSpy clicked(w.view, &WebView::linkClicked);
    w.window.show();
    const QUrl links(sim().baseUrl() + QStringLiteral("/pages/links"));
    w.view->load(links);
    // The load's end alone is not enough: the click below needs the engine's input widget as well.
    ASSERT_TRUE(waitUntil([&] { return complete.count() == 1 && pageInput(w.view); }, 20000))
        << "the engine loaded no page";
    const QPoint plain = elementCentre(w.view, QStringLiteral("plain"));
    ASSERT_FALSE(plain.isNull());
    // Sent to the input widget as a real press and release, because the view reports a link on the
    // strength of the user's mouse and not of the page's scripts.
    QTest::mouseClick(pageInput(w.view), Qt::LeftButton, {}, plain);
    ASSERT_TRUE(waitUntil([&] { return clicked.count() == 1; }, 10000)) << "the link was not reported";
    EXPECT_EQ(clicked.value(0).value(0).toUrl(), QUrl(sim().baseUrl() + QStringLiteral("/pages/home")));
    w.view->runJavaScript(QStringLiteral("window.__x = 1"));
    EXPECT_EQ(pageValue(w.view, QStringLiteral("window.__x")).toInt(), 1) << "the script ran in the same document";
    // The address is still that of the page with the links, so the refused target did not replace
    // it even for the address shown to the owner.
    EXPECT_EQ(w.view->url(), links);
    // A later load's end comes after the engine's report of the refusal.
    w.view->load(QUrl(sim().baseUrl() + QStringLiteral("/pages/home")));
    ASSERT_TRUE(waitUntil([&] { return complete.count() == 2; }, 20000));
    EXPECT_EQ(failed.count(), 0) << "the refused link made no failure";
}

// A link refused while the page still loads a picture gets no report of its own from the engine,
// and that page's load reports no end: the page has loaded all the same, so scripts still run.
TEST_F(WebViewStatesOnDisplayTest, ALinkRefusedWhileAPictureLoadsLeavesScriptsRunning)
{
    if (!statesOnDisplay())
        GTEST_SKIP() << "needs a display";
    ViewWindow w(0, QStringLiteral("Delegating view"));
    w.view->setLinkPolicy(1);
    QSignalSpy clicked(w.view, &WebView::linkClicked);
    w.window.show();
    // Both %1 marks are filled by the one arg() call. The link is a block 120 pixels high at the
    // top, easy to hit, and the picture's 30 s keep the page's load open during the click.
    const QString html = QStringLiteral("<html><body style='margin:0'><a id='plain' href='%1/pages/home' "
                                        "style='display:block;height:120px'>home</a>"
                                        "<img src='%1/pages/slow?ms=30000'></body></html>")
                             .arg(sim().baseUrl());
    // The markup has to be percent-encoded, since it contains spaces, quotes and a question mark
    // that would otherwise be read as parts of the address.
    w.view->load(
        QUrl(QStringLiteral("data:text/html,") + QString::fromLatin1(QUrl::toPercentEncoding(html))));
    QPoint link;
    // The load's end cannot be waited for here, as the picture holds it back. The test waits
    // instead until the link has a position, which shows the document is there.
    ASSERT_TRUE(waitUntil(
        [&] {
            return pageInput(w.view) && !(link = elementCentre(w.view, QStringLiteral("plain"))).isNull();
        },
        20000))
        << "the engine showed no page";
    QTest::mouseClick(pageInput(w.view), Qt::LeftButton, {}, link);
    ASSERT_TRUE(waitUntil([&] { return clicked.count() == 1; }, 10000)) << "the link was not reported";
    // Confirms the premise: had the picture already arrived, the load would have ended normally
    // and the check after it would say nothing about an open load.
    ASSERT_FALSE(pageValue(w.view, QStringLiteral("document.images[0].complete")).toBool())
        << "the picture came before the click";
    // Set by one script and read by another, so the test sees whether scripts are run at all and
    // not held in a queue until a load ends.
    w.view->runJavaScript(QStringLiteral("window.__later = 1"));
    EXPECT_TRUE(
        waitUntil([&] { return pageValue(w.view, QStringLiteral("window.__later")).toInt() == 1; }, 5000))
        << "the script waits for a load that reports no end";
}

// A delegating view reports a link only as the user's own click: one followed within 500 ms of a
// mouse press or release over the page. Any other link is followed in the view.
TEST_F(WebViewStatesOnDisplayTest, LinksAreReportedOnlyRightAfterTheUsersClick)
{
    if (!statesOnDisplay())
        GTEST_SKIP() << "needs a display";
    ViewWindow w(0, QStringLiteral("Delegating view"));
    w.view->setLinkPolicy(1);
    QSignalSpy complete(w.view, &WebView::loadComplete);
    QSignalSpy clicked(w.view, &WebView::linkClicked);
    w.window.show();
    const QUrl links(sim().baseUrl() + QStringLiteral("/pages/links"));
    const QUrl home(sim().baseUrl() + QStringLiteral("/pages/home"));
    // Followed by script, so the page sees the link activated without any mouse event over it;
    // whether that counts as the user's doing depends only on how long ago the last real click
    // was.
    const QString followLink = QStringLiteral("document.getElementById('plain').click()");
    // A press and release on the page's empty right edge: no link under it.
    const auto clickBesideTheLinks = [&w] {
        // Four pixels from the right edge at half height. It counts as a click in the page but
        // activates nothing, so the timing can be tested apart from the link.
        QWidget* input = pageInput(w.view);
        QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(input->width() - 4, input->height() / 2));
    };
    // Each case acts on a freshly loaded page and says whether the link to the home page is to be
    // reported (true) or followed in the view (false).
    const struct
    {
        const char* what;
        std::function<void()> act;
        bool reported;
    } cases[] = {
        { "a real click on the link", [&] { QTest::mouseClick(pageInput(w.view), Qt::LeftButton, {},
                                                elementCentre(w.view, QStringLiteral("plain"))); },
            true },
        { "script right after a click", [&] { clickBesideTheLinks(); w.view->runJavaScript(followLink); }, true },
        { "script without a click", [&] { w.view->runJavaScript(followLink); }, false },
        { "script 600 ms after a click",
            [&] {
                clickBesideTheLinks();
                // 600 ms is past the 500 ms for which a click counts, with a margin for the
                // timers.
                QTest::qWait(600);
                w.view->runJavaScript(followLink);
            },
            false },
        { "a second link after one click",
            [&] {
                clickBesideTheLinks();
                // The first link, a different one, uses up the click. Its report is expected,
                // which is why the checks below look for the home address in particular and not
                // for an empty list.
                w.view->runJavaScript(QStringLiteral("document.getElementById('query').click()"));
                // The second link must come after the first has been reported; sent together, the
                // order of the two navigations would be open.
                waitUntil([&] { return !clicked.isEmpty(); }, 10000);
                w.view->runJavaScript(followLink);
            },
            false },
        { "the keyboard's Return on the link",
            [&] {
                // The click gives the page the keyboard; its interaction has run out before Return.
                clickBesideTheLinks();
                QTest::qWait(600);
                w.view->runJavaScript(QStringLiteral("document.getElementById('plain').focus()"));
                // A round trip: the answer to this script shows that the focus script before it
                // has run, so Return meets the link and not an unfocused page.
                pageValue(w.view, QStringLiteral("1"));
                QTest::keyClick(pageInput(w.view), Qt::Key_Return);
            },
            false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One view serves all the cases, so completions are compared with the count before this
        // load. A case whose link was followed has added a completion of its own.
        const int loads = complete.count();
        w.view->load(links);
        ASSERT_TRUE(waitUntil([&] { return complete.count() > loads && pageInput(w.view); }, 20000))
            << "the engine loaded no page";
        // Cleared after the load, so reports of the case before cannot be taken for this one's.
        clicked.clear();
        QElapsedTimer sinceAct;
        sinceAct.start();
        c.act();
        // Either the view reports the link or it follows it to the home page.
        ASSERT_TRUE(waitUntil(
            [&] { return clicked.count() >= (c.reported ? 1 : 2) || w.view->url() == home; }, 10000));
        // On a slow machine the click may reach the page after its 500 ms are over, and the view
        // then rightly follows the link. That says nothing about the rule, so the test is skipped,
        // with the cases still to come.
        if (c.reported && clicked.isEmpty() && sinceAct.elapsed() > 500)
            GTEST_SKIP() << "the engine took over 500 ms to pass the click on here";
        // All reported addresses are gathered, since the case with two links has a legitimate
        // report of the first one beside the link in question.
        const QList<QUrl> reported = [&] {
            QList<QUrl> urls;
            for (const QList<QVariant>& args : std::as_const(clicked))
                urls << args.value(0).toUrl();
            return urls;
        }();
        EXPECT_EQ(reported.contains(home), c.reported);
        // Report and navigation exclude each other: a reported link must leave the address alone,
        // and one that is not reported must have been followed.
        EXPECT_EQ(w.view->url() == home, !c.reported);
    }
}

// A delegating view reports the window a page opens while it still loads only when allowed to.
// A view that follows links itself still reports a link to a new window that the user clicks
// (its owner decides where it opens); a window a script opens by itself is not reported.
TEST_F(WebViewStatesOnDisplayTest, ANewWindowLinkTheUserClicksIsReported)
{
    if (!statesOnDisplay())
        GTEST_SKIP() << "needs a display";
    ViewWindow w(0, QStringLiteral("Following view"));
    // No link policy is set, so this view follows links by itself. That makes the report of the
    // new-window link below its own case and not part of delegating.
    QSignalSpy complete(w.view, &WebView::loadComplete);
    QSignalSpy clicked(w.view, &WebView::linkClicked);
    w.window.show();
    const QUrl links(sim().baseUrl() + QStringLiteral("/pages/links"));
    const QUrl leaderboard(sim().baseUrl() + QStringLiteral("/pages/leaderboard"));
    w.view->load(links);
    ASSERT_TRUE(waitUntil([&] { return complete.count() == 1 && pageInput(w.view); }, 20000));

    QElapsedTimer sinceClick;
    sinceClick.start();
    // A link that opens a new window. The address it leads to must arrive in linkClicked, while
    // the view keeps its own page.
    QTest::mouseClick(pageInput(w.view), Qt::LeftButton, {}, elementCentre(w.view, QStringLiteral("blank")));
    ASSERT_TRUE(waitUntil([&] { return !clicked.isEmpty(); }, 10000)) << "the new-window link went nowhere";
    EXPECT_EQ(clicked.value(0).value(0).toUrl(), leaderboard);
    EXPECT_EQ(w.view->url(), links) << "the view itself stays";

    // A script's window, well after the click: nothing. Only a wait shows that nothing comes.
    clicked.clear();
    // Lets the click's 500 ms run out, so the window opened next cannot be put down to the user.
    QTest::qWait(600);
    w.view->runJavaScript(QStringLiteral("window.open('/pages/discover')"));
    QTest::qWait(1500);
    EXPECT_TRUE(clicked.isEmpty());
    EXPECT_EQ(w.view->url(), links);
}

// The page opens a window while it is loading, without any click. The switch decides whether the
// owner hears of it; in both cases the view keeps the page it was given.
TEST_F(WebViewStatesOnDisplayTest, WindowsBeforeTheLoadOnlyWhenAllowed)
{
    if (!statesOnDisplay())
        GTEST_SKIP() << "needs a display";
    const QUrl opened(sim().baseUrl() + QStringLiteral("/pages/discover"));
    // A new view for each value, so nothing reported or allowed in the first round can affect the
    // second.
    for (const bool allow : { false, true }) {
        SCOPED_TRACE(allow ? "allowed" : "not allowed");
        ViewWindow w(0, QStringLiteral("Early window view"));
        w.view->setLinkPolicy(1);
        // Set before the load, because the page opens its window during it and the decision would
        // otherwise come too late.
        w.view->setAllowWindowsBeforeLoad(allow);
        QSignalSpy complete(w.view, &WebView::loadComplete);
        QSignalSpy clicked(w.view, &WebView::linkClicked);
        w.window.show();
        w.view->load(QUrl(sim().baseUrl() + QStringLiteral("/pages/early_window")));
        // When windows are allowed the report and the load's end may come in either order, so both
        // are waited for. When they are not, the end of the load is the point by which a report
        // would have had to come.
        ASSERT_TRUE(waitUntil([&] { return complete.count() == 1 && (!allow || !clicked.isEmpty()); }, 20000));
        ASSERT_EQ(clicked.count(), allow ? 1 : 0);
        if (allow) {
            EXPECT_EQ(clicked.value(0).value(0).toUrl(), opened);
        }
        EXPECT_EQ(w.view->url(), QUrl(sim().baseUrl() + QStringLiteral("/pages/early_window")));
    }
}

// The engine's pages under the view (read through their meta-objects: this program does not
// link the engine).
QList<QObject*> enginePagesOf(QWidget* view)
{
    QList<QObject*> pages;
    // The search goes through all levels below the view. inherits() compares class names along the
    // meta-object chain, so a page class derived from QWebEnginePage is found too.
    for (QObject* child : view->findChildren<QObject*>()) {
        if (child->inherits("QWebEnginePage"))
            pages << child;
    }
    return pages;
}

// A view has one page, which has the settings given before the first address.
TEST_F(WebViewStatesOnDisplayTest, OnePageWithTheSettingsGivenBeforeTheAddress)
{
    if (!statesOnDisplay())
        GTEST_SKIP() << "needs a display";
    ViewWindow w(1, QStringLiteral("Lazy view"));
    // Given while there is no address yet. The test then checks that the page made for the first
    // load has this colour, so the setting must have been kept until it was needed.
    w.view->setBackgroundColor(QColor(QStringLiteral("#f2f2f2")));
    w.view->setLinkPolicy(1);
    QSignalSpy complete(w.view, &WebView::loadComplete);
    w.window.show();
    EXPECT_TRUE(w.view->url().isEmpty()) << "no address yet";
    const QUrl links(sim().baseUrl() + QStringLiteral("/pages/links"));
    w.view->load(links);
    ASSERT_TRUE(waitUntil([&] { return complete.count() == 1; }, 20000));
    const QList<QObject*> pages = enginePagesOf(w.view);
    // Exactly one: a second page would mean that a placeholder was left beside the real one, and
    // the property read below could come from the wrong object.
    ASSERT_EQ(pages.size(), 1);
    // Read as a property through the meta-object, which works without the engine's headers. The
    // value has to be converted to QColor before it can be compared.
    EXPECT_EQ(pages.first()->property("backgroundColor").value<QColor>(), QColor(QStringLiteral("#f2f2f2")))
        << "settings given before it";
    EXPECT_EQ(w.view->url(), links);
}

// A load asked for while another still runs takes its place: one end is reported, the later's.
TEST_F(WebViewStatesOnDisplayTest, ALoadAskedForDuringAnotherEndsOnce)
{
    if (!statesOnDisplay())
        GTEST_SKIP() << "needs a display";
    ViewWindow w(1, QStringLiteral("Replaced load view"));
    QSignalSpy complete(w.view, &WebView::loadComplete);
    QSignalSpy failed(w.view, &WebView::loadFailed);
    w.window.show();
    // Slow enough to be still under way when the second load is asked for 200 ms later.
    w.view->load(QUrl(sim().baseUrl() + QStringLiteral("/pages/slow?ms=3000")));
    // Gives the engine time to begin the first load, so that it is really interrupted and not
    // merely replaced before it started.
    QTest::qWait(200);
    const QUrl home(sim().baseUrl() + QStringLiteral("/pages/home"));
    w.view->load(home);
    // Either signal ends the wait. Were the broken-off load reported as failed, the checks below
    // would say so at once instead of after the time limit.
    ASSERT_TRUE(waitUntil([&] { return complete.count() + failed.count() > 0; }, 20000));
    // A script's round trip: what the engine had to report has arrived.
    pageValue(w.view, QStringLiteral("1"));
    EXPECT_EQ(complete.count(), 1);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(w.view->url(), home);
    EXPECT_EQ(w.view->errorHeader(), nullptr);
}

// A hidden-browser page: loaded from the service, never shown, and gone once loaded.
TEST_F(WebViewStatesOnDisplayTest, HiddenPagesLoadAndGo)
{
    if (!statesOnDisplay())
        GTEST_SKIP() << "needs a display";
    // Counts the service's record of this one address. The wait below asks for exactly one more
    // than before, so a page loaded twice fails as well.
    const auto hiddenRequests = [this] {
        int n = 0;
        for (const sim::RecordedRequest& request : sim().recorder().requests())
            n += request.name == QLatin1String("GET /pages/discover_url");
        return n;
    };
    const int before = hiddenRequests();
    // Compared with the count before the call and not with zero, so windows that other code has
    // open do not matter.
    const auto shownWindows = [] {
        int n = 0;
        for (const QWidget* widget : QApplication::topLevelWidgets())
            n += widget->isVisible();
        return n;
    };
    const int windows = shownWindows();
    ui::widgets::web::openHiddenPage(QUrl(sim().baseUrl() + QStringLiteral("/pages/discover_url?hidden=1")));
    EXPECT_TRUE(waitUntil([&] { return hiddenRequests() == before + 1; }, 20000)) << "the page was not asked for";
    EXPECT_EQ(shownWindows(), windows) << "nothing shown";
    // Hidden pages are children of the application object and have no window to look for, so they
    // are recognised by class name. None left means that each was deleted after its load.
    const auto hiddenPagesLeft = [] {
        int n = 0;
        for (const QObject* child : QCoreApplication::instance()->children())
            n += QLatin1String(child->metaObject()->className()) == QLatin1String("core::web::Page");
        return n;
    };
    EXPECT_TRUE(waitUntil([&] { return hiddenPagesLeft() == 0; }, 20000)) << "the page stayed after its load";
    ui::widgets::web::openHiddenPage(QUrl(QStringLiteral("file:///etc/hostname")));
}

// The room's player on the simulated service's player page: loaded, initialised, ready, and
// answering the read-backs.
TEST_F(WebViewStatesOnDisplayTest, YoutubePlayerBecomesReadyOnTheSimPage)
{
    if (!statesOnDisplay())
        GTEST_SKIP() << "needs a display";
    // The player's page address comes from the bootstrap settings and has to be in place before
    // loadPage().
    services_.router.setRuntimeOverride(QJsonObject {
        { "bootstrap", QJsonObject { { "youtube_player_url", sim().baseUrl() + "/yt/player.html" } } } });
    // The bridge posts the page's news as application events.
    core::events::Bus::init();
    // Tears the bus down also when an ASSERT leaves the test early. It is declared before the room
    // and the player, so its destructor runs after theirs.
    struct BusTeardown
    {
        ~BusTeardown() { core::events::Bus::teardown(); }
    } busTeardown;
    QWidget room;
    room.resize(640, 360);
    room.show();
    ui::widgets::web::YoutubeWidgetController player(nullptr, &room, core::rooms::Id::fromTableId(5001));
    // The two signals mark two stages: readyToInit when the page has loaded and can take a video,
    // readyToWork when the page's player accepts commands. The calls below keep to this order.
    QSignalSpy readyToInit(&player, &ui::widgets::web::YoutubeWidgetController::readyToInit);
    QSignalSpy readyToWork(&player, &ui::widgets::web::YoutubeWidgetController::readyToWork);
    player.loadPage();
    ASSERT_TRUE(waitUntil([&] { return !readyToInit.isEmpty(); }, 20000)) << "the player page never loaded";
    EXPECT_FALSE(player.webView()->isVisible()) << "hidden until placed";
    // The apostrophe in the id is intended: put into a script without escaping, it would end the
    // string early. The last check reads the id back from the page.
    player.initAsUser(QStringLiteral("it's-a-video"), 3, QStringLiteral("play"));
    ASSERT_TRUE(waitUntil([&] { return !readyToWork.isEmpty(); }, 10000)) << "the page's player never got ready";
    EXPECT_TRUE(player.isReady());

    QVariant position;
    QString volume;
    // The subscriptions are bound to this object. It is declared after the two results they write
    // to, so it is destroyed before them.
    QObject context;
    player.position()->subscribe(&context, [&](duzi::base::Reply<QVariant>* r) { position = r->value(); });
    // Mute and volume are set before the volume is asked for, and the answer must show both, so
    // the commands have to reach the page in the order they were given.
    player.setMute(true);
    player.setVolume(37);
    player.volume()->subscribe(&context, [&](duzi::base::Reply<QString>* r) { volume = r->value(); });
    ASSERT_TRUE(waitUntil([&] { return position.isValid() && !volume.isEmpty(); }, 10000));
    // The video was started at 3 s and may have played on since, so the position is bounded from
    // below instead of compared exactly.
    EXPECT_GE(position.toDouble(), 3.0);
    // The answer is JSON text. Parsed objects are compared, so the order of the keys and the
    // spacing do not matter.
    EXPECT_EQ(QJsonDocument::fromJson(volume.toUtf8()).object(), QJsonObject({ { "muted", 1 }, { "level", 37 } }));
    // The page writes its state as words separated by spaces, with the id as the second one. The
    // id itself contains no space, so the split leaves it whole.
    EXPECT_EQ(pageValue(player.webView(), QStringLiteral("document.getElementById('video').textContent.split(' ')[1]"))
                  .toString(),
        QStringLiteral("it's-a-video"))
        << "the quoted id arrived unchanged";
}

// The appearance page's colour card over the real web application: the stored colour reaches the
// page, a colour chosen there is stored and named, the default clears it, Back changes nothing.
class TextColourCardOnDisplayTest : public sim::testing::SimFixture
{
protected:
    // The user is set on the store before the bootstrap, so the core finds the settings of a known
    // user. The flag for coloured text is switched on here, as the page shows its colour row only
    // with it.
    TextColourCardOnDisplayTest()
    {
        store_->setCurrentUserId(4242);
        services_.bootstrap(QJsonObject {
            { QStringLiteral("brevont_flutter_web_url"), QStringLiteral("http://127.0.0.1:%1/brevont-flutter") },
            { QStringLiteral("colored_text_v1_enabled"), true } });
    }

    bool serverUp() { return waitUntil([this] { return server_->isRunning() && server_->port() != 0; }, 5000); }

    // Clicks the page's colour row and returns the card it opens with its web application.
    std::pair<ui::zez::ZezWidgetWrapper*, FlutterWidgetWeb*> openCard(ui::settings::AppearancePage* page)
    {
        auto* row = page->findChild<ui::settings::MyTextColorClickableWidget*>();
        // An empty pair says that the row is missing or hidden. A click on a hidden row would
        // prove nothing, as no person could make it.
        if (!row || !row->isVisible())
            return {};
        QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
        // The card is looked up right after the click, so it must have been opened during the
        // click's handling. Finished cards are passed over because one from the step before may
        // not be deleted yet.
        for (auto* w : ui::zez::LayeredWidget::allLayeredWidgets()) {
            auto* card = qobject_cast<ui::zez::ZezWidgetWrapper*>(w);
            // The second pointer is null if the card has no web application in it; the caller
            // checks both.
            if (card && !card->isFinished())
                return { card, card->findChild<FlutterWidgetWeb*>() };
        }
        return {};
    }

    // Owned here and lent to the services as a bare pointer. Because it is declared before
    // services_, it is destroyed after them.
    std::unique_ptr<brevont::data::SettingsRepositoryImpl> store_ = std::make_unique<brevont::data::SettingsRepositoryImpl>(
        std::make_unique<brevont::data::SettingsGatewayQt>());
    std::shared_ptr<http_server::HttpServer> server_ = std::make_shared<http_server::HttpServer>(nullptr);
    testsupport::ShellServices services_ { [this](core::Core::Services& s) {
        s.httpServer = server_;
        s.applicationSettingsRepository = store_.get();
    } };
};

TEST_F(TextColourCardOnDisplayTest, AColourChosenInTheWebAppIsStoredAndNamed)
{
    if (!statesOnDisplay())
        GTEST_SKIP() << "needs a display";
    ASSERT_TRUE(serverUp());
    // Stored before the controller exists, so the page takes it from the settings as at a normal
    // start, and the first card must show it.
    store_->setMyTextColor(QColor(QStringLiteral("#2fa3de")));
    ui::settings::AppearancePageController controller;
    ui::settings::AppearancePage* page = controller.appearancePage();
    page->resize(876, 1500);
    page->move(0, 0);
    page->show();
    controller.reload();
    auto* row = page->findChild<ui::settings::MyTextColorClickableWidget*>();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(waitUntil([&] { return row->isVisible(); }, 2000)) << "the colour row shows with the flag on";
    EXPECT_EQ(row->colorName(), QStringLiteral("Sky Blue"));

    struct Step
    {
        // Run in the page as it stands. The two buttons are addressed by position: 0 accepts the
        // free entry, 1 goes back.
        const char* script; // what the person does in the web application
        // No value means that no colour is stored, which is the default and not the same as a
        // stored black or white.
        std::optional<QColor> stored;
        const char* name;
        bool accepted;
    };
    // The order matters, since each step starts from the colour the one before has stored. The
    // last goes back and so must still find #00ff00 from the third.
    const Step steps[] = {
        { "document.querySelector('[data-color=\"#CA374C\"]').click();", QColor(QStringLiteral("#ca374c")),
            "Crimson Red", true },
        { "document.getElementById('default_color').click();", std::nullopt, "Black (Default)", true },
        { "document.getElementById('color').value = '#00ff00'; document.querySelectorAll('button')[0].click();",
            QColor(QStringLiteral("#00ff00")), "Unknown color", true },
        { "document.querySelectorAll('button')[1].click();", QColor(QStringLiteral("#00ff00")), "Unknown color",
            false },
    };
    // The colour the application must receive when the next card opens. It starts as the stored
    // one and is carried on at the end of each step.
    QString sentColour = QStringLiteral("#2fa3de");
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(index++);
        auto [card, web] = openCard(page);
        ASSERT_NE(card, nullptr);
        ASSERT_NE(web, nullptr);
        EXPECT_EQ(card->size(), QSize(420, 590));
        // The card is deleted after it closes, possibly during one of the waits, so later checks
        // go through this pointer and not through `card`.
        QPointer<ui::zez::ZezWidgetWrapper> guard = card;
        // Starts as the opposite of what is expected. If finished is never signalled the
        // comparison below fails, instead of passing on a default value.
        bool result = !step.accepted;
        // The result is taken at the moment of finishing, because the card may be gone when the
        // test gets to look at it.
        QObject::connect(card, &ui::zez::LayeredWidget::finished, card, [&] { result = card->result(); });
        QSignalSpy shown(web, &FlutterWidgetWeb::shown);
        ASSERT_TRUE(waitUntil([&] { return !shown.isEmpty(); }, 20000)) << "the web application never showed";
        ASSERT_TRUE(waitUntil(
            [&] { return pageValue(web->webView(), QStringLiteral("window.__app.events.length")).toInt() >= 1; },
            5000));
        EXPECT_EQ(pageValue(web->webView(), QStringLiteral("window.__app.route")).toString(),
            QStringLiteral("text_color"));
        EXPECT_EQ(pageValue(web->webView(), QStringLiteral("window.__app.events[0].text_color")).toString(),
            sentColour)
            << "the stored colour reached the page";
        // The host's state, however long, stays inside the card, and the nickname shows on the
        // white page also when no colour is stored (sent as white).
        web->sendEvent({ { QStringLiteral("image_url"),
                             QStringLiteral("http://127.0.0.1:1/pictures/user/size240/") + QString(300, QLatin1Char('a')) },
            { QStringLiteral("nickname"), QStringLiteral("alice") } });
        ASSERT_TRUE(waitUntil(
            [&] { return pageValue(web->webView(), QStringLiteral("window.__app.events.length")).toInt() >= 2; },
            5000));
        // A positive difference means the page can be scrolled sideways. The picture's address
        // above has 300 letters without a break, which would push the layout out if it were
        // written on the page.
        EXPECT_LE(pageValue(web->webView(), QStringLiteral("document.documentElement.scrollWidth - window.innerWidth"))
                      .toInt(),
            0)
            << "wider than the card";
        EXPECT_NE(pageValue(web->webView(), QStringLiteral("getComputedStyle(document.getElementById('nickname')).color"))
                      .toString(),
            QStringLiteral("rgb(255, 255, 255)"))
            << "the nickname in white on white";
        EXPECT_EQ(pageValue(web->webView(), QStringLiteral("document.getElementById('color').value")).toString(),
            sentColour == QLatin1String("#ffffff") ? QString() : sentColour)
            << "the free entry offers the stored colour, nothing when none is stored";
        // The card marks the colour the setting holds (the default one when none is stored), keeps
        // the host's data to itself and leaves a gap between the picture and the nickname.
        // A colour that is no swatch's (typed in the free entry) marks none.
        const QString marked = sentColour == QLatin1String("#ffffff") ? QStringLiteral("#ff1a1d1f")
            : sentColour == QLatin1String("#00ff00")                  ? QString()
                                                                      : sentColour;
        // The selected swatches are joined with a space, so a second one marked by mistake changes
        // the text. The page writes its colours in capitals, hence toLower(): #CA374C must match
        // #ca374c.
        EXPECT_EQ(pageValue(web->webView(),
                      QStringLiteral("Array.from(document.querySelectorAll('.swatch.selected'))"
                                     ".map(function (s) { return s.dataset.color; }).join(' ')"))
                      .toString()
                      .toLower(),
            marked);
        // Looks at the visible text only. The names of the event's fields, or a brace, would mean
        // that the raw data is printed on the card.
        const QString pageText = pageValue(web->webView(), QStringLiteral("document.body.innerText")).toString();
        for (const char* key : { "image_url", "nickname", "text_color", "{" })
            EXPECT_FALSE(pageText.contains(QLatin1String(key))) << key << " on the card: " << pageText.toStdString();
        EXPECT_GE(pageValue(web->webView(),
                      QStringLiteral("document.getElementById('nickname').getBoundingClientRect().left"
                                     " - document.getElementById('avatar').getBoundingClientRect().right"))
                      .toDouble(),
            8.0)
            << "the picture touches the nickname";
        web->webView()->runJavaScript(QString::fromLatin1(step.script));
        // A deleted card counts as closed as well, since the deletion may follow so soon that no
        // poll sees the finished state.
        ASSERT_TRUE(waitUntil([&] { return guard.isNull() || guard->isFinished(); }, 5000)) << "the card stays";
        EXPECT_EQ(result, step.accepted);
        // Read from the store and not from the page. After the step with Back this is still the
        // colour of the step before, and after the default it is empty.
        EXPECT_EQ(store_->myTextColor(), step.stored);
        EXPECT_EQ(row->colorName(), QString::fromLatin1(step.name));
        EXPECT_TRUE(waitUntil([&] { return guard.isNull(); }, 5000)) << "the card is released";
        // With no stored colour the application is sent white. After the second step this is
        // therefore #ffffff, for which the next card must show an empty free entry and mark the
        // default swatch.
        sentColour = step.stored ? step.stored->name() : QStringLiteral("#ffffff");
    }
}

// The screens of the notes' list, as a person sees them.
class WebViewShots : public WebViewOnDisplayFixture
{
protected:
    // Lets the engine paint what it loaded.
    void settle(int ms) { QTest::qWait(ms); }
};

// Takes the loading state first and the failed one after it, each in a window of its own, and the
// error header once more by itself.
TEST_F(WebViewShots, LoadingAndFailedPages)
{
    if (!statesOnDisplay() || !testsupport::screenShotsAvailable())
        GTEST_SKIP() << "needs a display";
    {
        ViewWindow w(1, QStringLiteral("Home"));
        w.window.show();
        // The 5 s have to outlast both the wait for the spinner and the time to paint, or the shot
        // would show the loaded page.
        w.view->load(QUrl(sim().baseUrl() + QStringLiteral("/pages/slow?ms=5000")));
        auto* loader = w.view->findChild<ui::widgets::WebViewLoaderWidget*>();
        ASSERT_NE(loader, nullptr);
        QTRY_VERIFY(loader->spinner()->isVisible());
        settle(600);
        EXPECT_FALSE(testsupport::saveShot(&w.window, QStringLiteral("loading_spinner")).isEmpty());
    }
    ViewWindow w(0, QStringLiteral("Failing view"));
    QSignalSpy failed(w.view, &WebView::loadFailed);
    w.window.show();
    w.view->load(QUrl(sim().baseUrl() + QStringLiteral("/pages/fail")));
    ASSERT_TRUE(waitUntil([&] { return !failed.isEmpty(); }, 20000));
    settle(600);
    EXPECT_FALSE(testsupport::saveShot(&w.window, QStringLiteral("error_header")).isEmpty());
    // loadFailed has been seen by now, and the header exists from then on, so it can be taken
    // directly as a widget.
    EXPECT_FALSE(testsupport::saveShot(w.view->errorHeader(), QStringLiteral("error_header_band")).isEmpty());
}

// Two pictures for each screen: one with the spinner straight after showing, one with the
// application's own drawing. The name in the table becomes the file's name, the first with
// _spinner added.
TEST_F(WebViewShots, GiftStoreAndTextColour)
{
    if (!statesOnDisplay() || !testsupport::screenShotsAvailable())
        GTEST_SKIP() << "needs a display";
    ASSERT_TRUE(serverUp());
    const struct
    {
        int kind;
        const char* name;
    } screens[] = { { ui::widgets::GiftStore, "gift_store" }, { ui::widgets::TextColor, "text_color" } };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.name);
        QWidget window;
        window.resize(480, 320);
        window.move(0, 0);
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* widget = new FlutterWidgetWeb(s.kind, &window);
        layout->addWidget(widget);
        QSignalSpy shown(widget, &FlutterWidgetWeb::shown);
        window.show();
        // Taken without waiting for the engine, as the spinner goes away when the application has
        // started.
        EXPECT_FALSE(testsupport::saveShot(&window, QStringLiteral("%1_spinner").arg(QLatin1String(s.name))).isEmpty());
        ASSERT_TRUE(waitUntil([&] { return !shown.isEmpty(); }, 20000)) << "the app never drew";
        // shown tells that the application has drawn its first frame; the extra time lets that
        // frame reach the screen.
        settle(600);
        EXPECT_FALSE(testsupport::saveShot(&window, QLatin1String(s.name)).isEmpty());
    }
}

// Shows a page in its normal place and a second one laid over it. Both are web views of the same
// window, so the overlay's picture also shows how it covers the engine's drawing below.
TEST_F(WebViewShots, HomePageAndTheLinkOverlay)
{
    if (!statesOnDisplay() || !testsupport::screenShotsAvailable())
        GTEST_SKIP() << "needs a display";
    // Both addresses are set before the home controller loads, because it takes its page from the
    // settings.
    services_.router.setRuntimeOverride(QJsonObject {
        { "client", QJsonObject { { "service_base_url", sim().baseUrl() } } },
        { "bootstrap", QJsonObject { { "home_dashboard_url", sim().baseUrl() + "/pages/home_dashboard_url" } } } });
    ui::widgets::web::installWebViewPages();
    QWidget window;
    window.resize(900, 600);
    window.move(0, 0);
    auto* layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    ui::widgets::web::HomeWebViewWidgetController home(nullptr);
    layout->addWidget(home.container(&window));
    window.show();
    QSignalSpy loaded(&home, &ui::widgets::web::HomeWebViewWidgetController::loadComplete);
    home.load();
    ASSERT_TRUE(waitUntil([&] { return !loaded.isEmpty(); }, 20000)) << "the home page never loaded";
    settle(600);
    EXPECT_FALSE(testsupport::saveShot(&window, QStringLiteral("home")).isEmpty());

    ui::widgets::WebViewLayeredWidget::openUrl(
        QUrl(sim().baseUrl() + "/pages/profile_url?u=1002"), &window, QStringLiteral("RoomWebViewWidget"));
    // openUrl gives the overlay the name passed to it, and that name is the way to find it among
    // the window's children.
    auto* overlay = window.findChild<ui::widgets::WebViewLayeredWidget*>(QStringLiteral("RoomWebViewWidget"));
    ASSERT_NE(overlay, nullptr);
    // Attached in the same turn of the event loop in which the overlay was opened, so the end of
    // its load is still ahead.
    QSignalSpy overlayLoaded(overlay->view(), &ui::widgets::web::PageView::loadComplete);
    ASSERT_TRUE(waitUntil([&] { return !overlayLoaded.isEmpty(); }, 20000)) << "the overlay's page never loaded";
    settle(800);
    EXPECT_FALSE(testsupport::saveShot(&window, QStringLiteral("room_web_view_overlay")).isEmpty());
    // The overlay is closed first, then the page under it, and the factory is removed last, when
    // no page of this test needs it any more.
    overlay->reject();
    home.closeWidget();
    ui::widgets::web::setPageViewFactory(nullptr);
}

} // namespace
