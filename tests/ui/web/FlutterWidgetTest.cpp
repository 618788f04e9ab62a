// The web application's screens over a stand-in engine: the address of a route, the events sent
// to the page, the calls heard from it, the spinner until the app starts, and the controller's
// one widget at a time.

#include "ui/web/FlutterWidget.h"

#include "core/languages/Languages.h"
#include "core/web/LocalServer.h"
#include "core/web/js/PageBridges.h"
#include "support/FakeWebEngine.h"
#include "support/ShellServices.h"
#include "ui/web/WebView.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

namespace {

using testsupport::FakeWebEngine;
using ui::widgets::FlutterWidgetController;
using ui::widgets::FlutterWidgetWeb;

// A fixed port makes the expected addresses plain literals, and reporting itself as running lets
// the screens build them without a server being started by the test.
class PortOnlyServer : public core::web::LocalServer
{
public:
    quint16 port() const override { return 18777; }
    bool isRunning() const override { return true; }
};

class FlutterWidgetTest : public ::testing::Test
{
protected:
    FlutterWidgetTest()
    {
        services_.bootstrap(QJsonObject {
            { QStringLiteral("brevont_flutter_web_url"), QStringLiteral("http://127.0.0.1:%1/brevont-flutter") } });
        // The language is global to the process and goes into each address as "languageCode", so
        // every test starts from English.
        core::setCurrentLanguage(core::English);
    }

    // The object a script line "base_event_channel(<json>);" hands the page.
    static QJsonObject sentEvent(const QString& script)
    {
        // Anything not in the expected form gives an empty object, as does broken JSON. No
        // expected event here is empty, so such a script cannot pass as a match.
        const QString prefix = QStringLiteral("base_event_channel(");
        if (!script.startsWith(prefix) || !script.endsWith(QLatin1String(");")))
            return {};
        // The length drops the prefix and the two closing characters. For
        // base_event_channel({"a":1}); that is 28 - 19 - 2 = 7, which leaves {"a":1}.
        return QJsonDocument::fromJson(script.mid(prefix.size(), script.size() - prefix.size() - 2).toUtf8()).object();
    }

    // One test switches to German; resetting here keeps that from reaching tests outside this
    // fixture.
    ~FlutterWidgetTest() override { core::setCurrentLanguage(core::English); }

    // Declared before the services because their setup lambda copies this pointer, and members are
    // initialised in the order of declaration.
    std::shared_ptr<PortOnlyServer> server_ = std::make_shared<PortOnlyServer>();
    testsupport::ShellServices services_ { [this](core::Core::Services& s) { s.httpServer = server_; } };
    FakeWebEngine engine_;
};

TEST_F(FlutterWidgetTest, LoadsTheRouteOnTheLocalServer)
{
    // Kind 9 has no route: the view's name is then empty and the address ends in "#/".
    const struct
    {
        int kind;
        const char* route;
    } kinds[] = { { 0, "text_color" }, { 1, "gift_store" }, { 2, "incoming_call" }, { 3, "outgoing_call" },
        { 4, "rewards_page" }, { 5, "room_password" }, { 9, "" } };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.route);
        FlutterWidgetWeb widget(k.kind, nullptr);
        ui::widgets::web::WebView* view = widget.webView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->objectName(), QLatin1String(k.route));
        EXPECT_EQ(view->backendFlags(), 12);
        EXPECT_EQ(view->url(),
            QUrl(QStringLiteral("http://127.0.0.1:18777/brevont-flutter?languageCode=en#/%1").arg(QLatin1String(k.route))));
        // The widget of each pass is gone before the next is built, so the last living backend
        // belongs to the current one.
        testsupport::FakeWebViewBackend* backend = engine_.alive().last();
        EXPECT_EQ(backend->bridgeName, QStringLiteral("QtBridge"));
        EXPECT_EQ(backend->bridgeObject, widget.bridge());
    }
}

TEST_F(FlutterWidgetTest, SpinnerUntilTheAppStartsAndLoadedOnce)
{
    QWidget window;
    FlutterWidgetWeb* widget = new FlutterWidgetWeb(1, &window);
    window.show();
    // This spy stays for the whole test, so its count runs on across both starts of the app: 1
    // after the first and 2 after the second.
    QSignalSpy shown(widget, &FlutterWidgetWeb::shown);
    QPointer<QWidget> spinner = widget->spinner();
    ASSERT_FALSE(spinner.isNull());
    EXPECT_TRUE(spinner->isVisible());
    EXPECT_FALSE(widget->webView()->isVisible());

    // The view is shown once the app reports that it has loaded. The spinner is deleted rather
    // than hidden, possibly a little later, hence the wait on the guarded pointer.
    widget->bridge()->onFlutterAppLoaded();
    QTRY_VERIFY(spinner.isNull());
    EXPECT_TRUE(widget->webView()->isVisible());
    widget->bridge()->onFlutterFirstFrame();
    // The count is read after both calls, so one signal per start is fixed here, but not which of
    // the two calls raises it.
    EXPECT_EQ(shown.count(), 1);

    // A language change starts the app again in place: no spinner again, "shown" again.
    testsupport::FakeWebViewBackend* backend = engine_.alive().last();
    const int loads = backend->loaded.size();
    // The language must be switched before the event is sent, since the reload builds its address
    // from the current language: "languageCode" goes from en to de while the route stays.
    core::setCurrentLanguage(core::German);
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once, so the load can be counted on the next line without waiting.
    QCoreApplication::sendEvent(widget->webView(), &change);
    ASSERT_EQ(backend->loaded.size(), loads + 1) << "reloaded once, by the screen itself";
    EXPECT_EQ(backend->loaded.last(), QUrl(QStringLiteral("http://127.0.0.1:18777/brevont-flutter?languageCode=de#/gift_store")));
    widget->bridge()->onFlutterAppLoaded();
    widget->bridge()->onFlutterFirstFrame();
    EXPECT_EQ(widget->spinner(), nullptr);
    EXPECT_EQ(shown.count(), 2);
    EXPECT_TRUE(widget->webView()->isVisible());
}

TEST_F(FlutterWidgetTest, EventsCarryTheRoutesChannel)
{
    // Kind 4 is the rewards page, whose name the channel must carry whatever the event says. The
    // app never reports itself loaded in this test, so events are passed on without waiting for
    // that.
    FlutterWidgetWeb widget(4, nullptr);
    testsupport::FakeWebViewBackend* backend = engine_.alive().last();
    const struct
    {
        const char* what;
        QVariantMap event;
        // The quote inside "login_key" checks the escaping: unescaped it would break the JSON, and
        // the parsed object would come out empty.
        QJsonObject expected;
    } cases[] = {
        { "empty", {}, QJsonObject { { "event_channel_name", "com.brevont.chat/rewards_page/event" } } },
        { "own channel name replaced",
            QVariantMap { { "event_channel_name", "com.brevont.chat/gift_store/event" }, { "user_id", 1001 } },
            QJsonObject { { "event_channel_name", "com.brevont.chat/rewards_page/event" }, { "user_id", 1001 } } },
        { "values as JSON", QVariantMap { { "login_key", "k\"1" }, { "on", true } },
            QJsonObject { { "event_channel_name", "com.brevont.chat/rewards_page/event" }, { "login_key", "k\"1" },
                { "on", true } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Scripts from the load or an earlier case are dropped, so a size of 1 means that this
        // event produced exactly one script.
        backend->scripts.clear();
        widget.sendEvent(c.event);
        ASSERT_EQ(backend->scripts.size(), 1);
        EXPECT_EQ(sentEvent(backend->scripts.first()), c.expected) << backend->scripts.first().toStdString();
    }
}

TEST_F(FlutterWidgetTest, CallsOnlyFromTheRoutesChannelAndTheApp)
{
    QWidget window;
    auto* widget = new FlutterWidgetWeb(1, &window);
    window.show();
    testsupport::FakeWebViewBackend* backend = engine_.alive().last();
    QSignalSpy called(widget, &FlutterWidgetWeb::methodCalled);
    widget->bridge()->onMethodCalledFromFlutter(
        QStringLiteral("com.brevont.chat/gift_store/method"), QStringLiteral("on_send"), QStringLiteral("{\"id\":3}"));
    ASSERT_EQ(called.count(), 1);
    EXPECT_EQ(called.at(0).at(0).toString(), QStringLiteral("on_send"));
    // The arguments arrive as JSON text and leave the signal as a map, so listeners read values by
    // key.
    EXPECT_EQ(called.at(0).at(1).toMap().value(QStringLiteral("id")).toInt(), 3);
    widget->bridge()->onMethodCalledFromFlutter(
        QStringLiteral("com.brevont.chat/rewards_page/method"), QStringLiteral("on_send"), QStringLiteral("{}"));
    EXPECT_EQ(called.count(), 1) << "another route's channel is dropped";

    // The view followed a link away from the application: no events with the screen's data go
    // there, and nothing it calls is heard.
    ASSERT_EQ(backend->loaded.size(), 1) << "the app loads behind the spinner";
    // Appending to the backend's list moves the view to another address without a load by the
    // widget, as a followed link would.
    backend->loaded << QUrl(QStringLiteral("https://elsewhere.test/page"));
    backend->scripts.clear();
    widget->sendEvent({ { QStringLiteral("login_key"), QStringLiteral("secret") } });
    EXPECT_TRUE(backend->scripts.isEmpty());
    // Channel and method are those accepted earlier, so the address of the page is the sole reason
    // for the call to be dropped.
    widget->bridge()->onMethodCalledFromFlutter(
        QStringLiteral("com.brevont.chat/gift_store/method"), QStringLiteral("on_send"), QStringLiteral("{}"));
    EXPECT_EQ(called.count(), 1);
}

TEST_F(FlutterWidgetTest, ControllerKeepsOneWidgetAtATime)
{
    FlutterWidgetController controller(0, nullptr);
    // An event sent while there is no widget is dropped and does not cause one to be made.
    controller.sendEvent({ { QStringLiteral("x"), 1 } });
    EXPECT_TRUE(engine_.alive().isEmpty()) << "no widget before it is asked for";

    QSignalSpy shown(&controller, &FlutterWidgetController::shown);
    QSignalSpy called(&controller, &FlutterWidgetController::methodCalled);
    // The parents are held by pointer so that the first can be destroyed in the middle of the
    // test, taking the widget with it.
    auto first = std::make_unique<QWidget>();
    auto second = std::make_unique<QWidget>();
    QPointer<ui::widgets::FlutterWidgetBase> widget = controller.widget(first.get());
    ASSERT_FALSE(widget.isNull());
    EXPECT_EQ(widget->parentWidget(), first.get());
    EXPECT_EQ(controller.widget(second.get()), widget.data()) << "the living widget, whatever the parent";

    // The controller hands out the base type; the cast relies on it making the web kind here,
    // which is needed to reach the bridge.
    auto* web = static_cast<FlutterWidgetWeb*>(widget.data());
    web->bridge()->onFlutterAppLoaded();
    web->bridge()->onFlutterFirstFrame();
    web->bridge()->onMethodCalledFromFlutter(QStringLiteral("com.brevont.chat/text_color/method"),
        QStringLiteral("on_color_selected"), QStringLiteral("{\"color\":\"#ff0000\"}"));
    // The parent is never shown, so isVisible() would be false in any case. isVisibleTo() asks
    // whether the view would appear if the parent did.
    EXPECT_TRUE(web->webView()->isVisibleTo(first.get())) << "the app started";
    EXPECT_EQ(shown.count(), 1);
    ASSERT_EQ(called.count(), 1);
    EXPECT_EQ(called.at(0).at(1).toMap().value(QStringLiteral("color")).toString(), QStringLiteral("#ff0000"));

    testsupport::FakeWebViewBackend* backend = engine_.alive().last();
    backend->scripts.clear();
    controller.sendEvent({ { QStringLiteral("nickname"), QStringLiteral("alice") } });
    EXPECT_EQ(backend->scripts.size(), 1);

    // Destroying the parent deletes the widget behind the controller's back. The event sent next
    // must find no widget and do nothing, and the next request must build a new one under the
    // parent given then.
    first.reset();
    EXPECT_TRUE(widget.isNull());
    controller.sendEvent({ { QStringLiteral("nickname"), QStringLiteral("alice") } });
    ui::widgets::FlutterWidgetBase* again = controller.widget(second.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->parentWidget(), second.get());
}

} // namespace
