/*
 * Checks how calls made by page script leave the bridges: as signals of a notifier, as events on
 * the bus, or as signals of the bridge itself. A BrevontWebBridge holding a notifier signals it
 * once the event loop runs again and sends no event, except for mini profiles; without one it
 * sends its event, if the call has one, before the call returns. BusLines and recordNotifier()
 * turn both outlets into lines of text, so that a table row can state the expected result whole.
 * The last test compares the script that binds bridge objects in the page, character by character.
 */
#include "core/events/Bus.h"
#include "core/events/MainWindowEvents.h"
#include "core/events/PageRequestEvents.h"
#include "core/events/YouTubeVideoEvents.h"
#include "core/web/js/BrevontWebBridge.h"
#include "core/web/js/PageBridges.h"
#include "core/web/js/WebChannelScript.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <functional>

// The engine's page class is never linked into this program: a stand-in of that name lets a
// bridge watch a page go away.
class QWebEnginePage : public QObject
{
};

namespace scriptbridgestest {

using namespace core::web::js;
using brevont::domain::RoomId;

// Names a room only when the table id is its sole id, so table 5001 gives "table 5001"; a room of
// another kind, or one with several ids set, reads "other room" and breaks the comparison.
QString roomText(const RoomId& room)
{
    return room.hasTableId() && !room.hasGroupId() && !room.hasPrivateId() ? QStringLiteral("table %1").arg(room.tableId())
                                                                          : QStringLiteral("other room");
}

// Every bus event as one line of text, with whether it carried a source page.
class BusLines : public QObject
{
public:
    // Records from construction to destruction only, and needs the bus that the fixture sets up
    // for all of that time. A local of the test body fits, as it is gone before TearDown() runs.
    BusLines() { core::events::Bus::subscribe(this); }
    ~BusLines() override { core::events::Bus::unsubscribe(this); }
    QStringList lines;

protected:
    void customEvent(QEvent* e) override
    {
        using namespace core::events;
        // The number opens every line, so an event with no branch below is still recorded:
        // closeWindow() without a notifier gives just "2219". The tests compare these numbers, so
        // changing a kType breaks their expectations.
        const int type = int(e->type());
        QString line = QString::number(type);
        if (type == HyperLinkClicked::kType) {
            auto* h = static_cast<HyperLinkClicked*>(e);
            line += QStringLiteral(" %1 embedded=%2 lk=%3").arg(h->hyperlink()).arg(h->embedded()).arg(h->withLoginKey());
        } else if (type == OpenMyRoom::kType) {
            auto* o = static_cast<OpenMyRoom*>(e);
            line += QStringLiteral(" %1 join=%2").arg(roomText(o->roomId())).arg(o->hasRoom());
        } else if (type == CloseMyRoom::kType) {
            line += QStringLiteral(" %1").arg(roomText(static_cast<CloseMyRoom*>(e)->roomId()));
        } else if (type == OpenIm::kType) {
            auto* o = static_cast<OpenIm*>(e);
            line += QStringLiteral(" %1 nick=[%2]").arg(o->uid()).arg(o->nickname());
        } else if (type == OpenUserMiniProfile::kType) {
            line += QStringLiteral(" %1 plain").arg(static_cast<OpenUserMiniProfile*>(e)->uid());
        } else if (type == SsonFailure::kType) {
            auto* s = static_cast<SsonFailure*>(e);
            line += QStringLiteral(" %1 %2 %3").arg(s->uid()).arg(s->url(), s->loginKey());
        } else if (type == LoginUserEvent::kType) {
            auto* l = static_cast<LoginUserEvent*>(e);
            line += QStringLiteral(" %1 %2").arg(l->nickname(), l->password());
        } else if (type == YouTubeVideoChangedState::kType) {
            auto* y = static_cast<YouTubeVideoChangedState*>(e);
            line += QStringLiteral(" %1 %2 %3 %4").arg(y->videoId(), y->videoState()).arg(y->position()).arg(roomText(y->roomId()));
        } else if (type == YouTubeVideoTitle::kType) {
            auto* y = static_cast<YouTubeVideoTitle*>(e);
            line += QStringLiteral(" %1 %2 %3").arg(y->videoId(), y->title(), roomText(y->roomId()));
        } else if (type == YouTubeVideoDuration::kType) {
            auto* y = static_cast<YouTubeVideoDuration*>(e);
            line += QStringLiteral(" %1 %2 %3").arg(y->videoId()).arg(y->duration()).arg(roomText(y->roomId()));
        }
        // The type test has to come first: the remaining events are cast to PageCoreEvent
        // unchecked, so a new event without that base must be excluded here as well.
        if (type != OpenUserMiniProfile::kType && static_cast<PageCoreEvent*>(e)->page())
            line += QStringLiteral(" with page");
        lines << line;
    }
};

// Every signal of a page notifier as one line of text.
QStringList* recordNotifier(BrevontWebBridgeNotifier* n, QObject* context)
{
    // The list lives on the heap because the lambdas outlast this call. Destroying context frees
    // it and ends the connections, so the returned pointer is good only while context lives.
    auto* lines = new QStringList;
    QObject::connect(context, &QObject::destroyed, [lines] { delete lines; });
    using N = BrevontWebBridgeNotifier;
    QObject::connect(n, &N::openHyperlinkRequested, context,
        [lines](const QString& link, core::globals::Sson sson, core::globals::Browser browser) {
            *lines << QStringLiteral("open %1 sson=%2 browser=%3").arg(link).arg(int(sson)).arg(int(browser));
        });
    QObject::connect(n, &N::refreshRequested, context, [lines] { *lines << "refresh"; });
    QObject::connect(n, &N::pageLoadCompleted, context, [lines] { *lines << "loaded"; });
    QObject::connect(n, &N::joinRoomRequested, context, [lines](int id) { *lines << QStringLiteral("join %1").arg(id); });
    QObject::connect(n, &N::closeMyRoomRequested, context, [lines](int id) { *lines << QStringLiteral("close %1").arg(id); });
    QObject::connect(n, &N::showIMChatLogRequested, context, [lines](int id) { *lines << QStringLiteral("im %1").arg(id); });
    QObject::connect(n, &N::closeWindowRequested, context, [lines] { *lines << "close window"; });
    QObject::connect(n, &N::ssonFailed, context, [lines](int uid, const QString& url, const QString& lk) {
        *lines << QStringLiteral("sson %1 %2 %3").arg(uid).arg(url, lk);
    });
    QObject::connect(n, &N::loginUserRequested, context,
        [lines](const QString& nick, const QString& password) { *lines << QStringLiteral("login %1 %2").arg(nick, password); });
    return lines;
}

class ScriptBridgesTest : public ::testing::Test
{
protected:
    void SetUp() override { core::events::Bus::init(); }
    void TearDown() override { core::events::Bus::teardown(); }
};

TEST_F(ScriptBridgesTest, PageCallsBecomeNotifierSignalsOrEvents)
{
    // The two outlets state the link options in opposite terms: openHyperlinkNoSson() is sson=1
    // browser=1 for the notifier, and embedded=0 lk=0 as an event. So sson=1 goes with lk=0, and
    // browser=0 with embedded=1.
    const struct
    {
        const char* name;
        std::function<void(BrevontWebBridge&)> call;
        const char* notified; // empty: no signal
        const char* event; // empty: no event
    } rows[] = {
        { "openHyperlink", [](BrevontWebBridge& b) { b.openHyperlink("https://a/x?q=1"); },
            "open https://a/x?q=1 sson=0 browser=1", "2207 https://a/x?q=1 embedded=0 lk=1" },
        { "openHyperlinkEmbedded", [](BrevontWebBridge& b) { b.openHyperlinkEmbedded("https://a/e"); },
            "open https://a/e sson=0 browser=0", "2207 https://a/e embedded=1 lk=1" },
        { "openHyperlinkNoSson", [](BrevontWebBridge& b) { b.openHyperlinkNoSson("https://a/n"); },
            "open https://a/n sson=1 browser=1", "2207 https://a/n embedded=0 lk=0" },
        { "openHyperlinkEmbeddedNoSson", [](BrevontWebBridge& b) { b.openHyperlinkEmbeddedNoSson("https://a/en"); },
            "open https://a/en sson=1 browser=0", "2207 https://a/en embedded=1 lk=0" },
        { "refresh", [](BrevontWebBridge& b) { b.refresh(); }, "refresh", "" },
        { "pageLoadComplete", [](BrevontWebBridge& b) { b.pageLoadComplete(); }, "loaded", "2208" },
        { "joinRoom", [](BrevontWebBridge& b) { b.joinRoom(5001); }, "join 5001", "2004 table 5001 join=1" },
        { "joinMyRoom", [](BrevontWebBridge& b) { b.joinMyRoom(77); }, "join 77", "2004 table 77 join=1" },
        { "closeMyRoom", [](BrevontWebBridge& b) { b.closeMyRoom(78); }, "close 78", "2005 table 78" },
        { "showIMChatLog", [](BrevontWebBridge& b) { b.showIMChatLog(1002); }, "im 1002", "2003 1002 nick=[]" },
        { "closeWindow", [](BrevontWebBridge& b) { b.closeWindow(); }, "close window", "2219" },
        { "ssonFailed", [](BrevontWebBridge& b) { b.ssonFailed(9, "https://a/s", "K"); }, "sson 9 https://a/s K",
            "2216 9 https://a/s K" },
        { "loginUser", [](BrevontWebBridge& b) { b.loginUser("ann", "pw"); }, "login ann pw", "2220 ann pw" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Event mode: the first form, and the second with a null notifier.
        for (BrevontWebBridge* bridge : { new BrevontWebBridge, new BrevontWebBridge(QSharedPointer<BrevontWebBridgeNotifier>()) }) {
            BusLines bus;
            row.call(*bridge);
            // The first character of an empty string is its terminating zero, so the refresh row,
            // whose event is "", expects no line at all. The event loop has not run since the
            // call: the event must have arrived during it.
            EXPECT_EQ(bus.lines, *row.event ? QStringList { row.event } : QStringList());
            delete bridge;
        }
        // Notifier mode: the signal comes after the call has returned, and no event.
        BusLines bus;
        QObject context;
        auto notifier = QSharedPointer<BrevontWebBridgeNotifier>::create();
        QStringList* notified = recordNotifier(notifier.get(), &context);
        BrevontWebBridge bridge(notifier);
        row.call(bridge);
        // Empty here and filled by the wait below: together the two checks show that the signal is
        // left to the event loop.
        EXPECT_TRUE(notified->isEmpty());
        ASSERT_TRUE(QTest::qWaitFor([&] { return notified->size() == 1; }, 5000));
        EXPECT_EQ(notified->value(0), QString::fromUtf8(row.notified));
        EXPECT_TRUE(bus.lines.isEmpty());
    }
}

TEST_F(ScriptBridgesTest, MiniProfilesAreEventsInBothModes)
{
    auto notifier = QSharedPointer<BrevontWebBridgeNotifier>::create();
    BrevontWebBridge withNotifier(notifier);
    BrevontWebBridge withoutNotifier;
    BusLines bus;
    withNotifier.openUserMiniProfile(1002);
    withoutNotifier.openUserMiniProfile(1003);
    // Even with a notifier the event goes out during the call, which this comparison relies on, as
    // it follows without a wait and expects both lines in call order.
    EXPECT_EQ(bus.lines, QStringList({ "2014 1002 plain", "2014 1003 plain" }));
}

TEST_F(ScriptBridgesTest, PagesCallTheBridgesByName)
{
    auto notifier = QSharedPointer<BrevontWebBridgeNotifier>::create();
    QObject context;
    QStringList* notified = recordNotifier(notifier.get(), &context);
    BrevontWebBridge bridge(notifier);
    // Called by name, as a web channel does it. invokeMethod() returns false when no invokable
    // method has that name and those argument types, so a method that loses its slot or invokable
    // mark fails here, though plain C++ calls would still compile.
    ASSERT_TRUE(QMetaObject::invokeMethod(&bridge, "openHyperlinkEmbeddedNoSson", Q_ARG(QString, "https://a/b")));
    ASSERT_TRUE(QMetaObject::invokeMethod(&bridge, "ssonFailed", Q_ARG(int, 3), Q_ARG(QString, "u"), Q_ARG(QString, "k")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return notified->size() == 2; }, 5000));
    EXPECT_EQ(*notified, QStringList({ "open https://a/b sson=1 browser=0", "sson 3 u k" }));
    // The owner may let its notifier go first; the bridge keeps it alive.
    QPointer<BrevontWebBridgeNotifier> watched = notifier.get();
    // Drops the test's share only; the bridge's share keeps the object, so the refresh below still
    // has a sender. watched does not own the notifier and would turn null if it were deleted.
    notifier.reset();
    bridge.refresh();
    ASSERT_TRUE(QTest::qWaitFor([&] { return notified->size() == 3; }, 5000));
    EXPECT_TRUE(watched);
}

TEST_F(ScriptBridgesTest, EventsCarryThePageOnlyWhileItLives)
{
    BrevontWebBridge bridge;
    BusLines bus;
    auto* page = new QWebEnginePage;
    bridge.attachPage(page);
    EXPECT_EQ(bridge.page(), page);
    bridge.closeWindow();
    // Gone without the wrapper unsetting it: no dangling source.
    delete page;
    // The bridge has to notice the deletion by itself, as nobody told it; the next event then goes
    // out as plain "2219", without a source page.
    EXPECT_EQ(bridge.page(), nullptr);
    bridge.closeWindow();
    EXPECT_EQ(bus.lines, QStringList({ "2219 with page", "2219" }));
    bridge.attachPage(static_cast<QWebEnginePage*>(nullptr));
    EXPECT_EQ(bridge.page(), nullptr);
}

TEST_F(ScriptBridgesTest, GiftAnimationsRelayFinishedLater)
{
    auto notifier = QSharedPointer<GiftAnimationPlayerBridgeNotifier>::create();
    QSignalSpy finished(notifier.get(), &GiftAnimationPlayerBridgeNotifier::finished);
    auto* bridge = new GiftAnimationPlayerBridge(notifier);
    ASSERT_TRUE(QMetaObject::invokeMethod(bridge, "finished"));
    // Relayed through the event loop like the signals of the web bridge's notifier: none yet, one
    // after the wait.
    EXPECT_EQ(finished.size(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.size() == 1; }, 5000));
    delete bridge;
    // Without a notifier the call reaches no one and does no harm.
    GiftAnimationPlayerBridge lonely { QSharedPointer<GiftAnimationPlayerBridgeNotifier>() };
    // lonely is built with braces because parentheses around that empty shared pointer would
    // declare a function.
    lonely.finished();
}

TEST_F(ScriptBridgesTest, WebApplicationArgumentsAreReadAsAnObject)
{
    // Only a JSON object fills the map; an array, a bare number, broken text and no text at all
    // give an empty one. The call is signalled all the same, with its first two arguments intact.
    const struct
    {
        const char* args;
        QVariantMap map;
    } rows[] = {
        { R"({"a":1,"b":"x"})", QVariantMap { { "a", 1.0 }, { "b", "x" } } },
        { R"([1,2])", {} },
        { "not json", {} },
        { "7", {} },
        { "", {} },
    };
    FlutterBridge bridge;
    QSignalSpy called(&bridge, &FlutterBridge::methodCalled);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.args);
        bridge.onMethodCalledFromFlutter("chan", "meth", QString::fromUtf8(row.args));
        ASSERT_EQ(called.size(), 1);
        EXPECT_EQ(called[0][0].toString(), "chan");
        EXPECT_EQ(called[0][1].toString(), "meth");
        EXPECT_EQ(called[0][2].toMap(), row.map);
        // The spy gathers over all rows; without this the expected count of one would hold for the
        // first row only.
        called.clear();
    }
    QSignalSpy loaded(&bridge, &FlutterBridge::loaded);
    QSignalSpy shown(&bridge, &FlutterBridge::shown);
    bridge.onFlutterAppLoaded();
    bridge.onFlutterFirstFrame();
    EXPECT_EQ(loaded.size(), 1);
    EXPECT_EQ(shown.size(), 1);
}

TEST_F(ScriptBridgesTest, PlayerEventsCarryTheBridgesRoom)
{
    auto notifier = QSharedPointer<YtPlayerBridgeNotifier>::create();
    QSignalSpy ready(notifier.get(), &YtPlayerBridgeNotifier::playerReady);
    // The room is fixed at construction and goes into the state, title and duration events; the
    // page passes only the video id and the data.
    YtPlayerBridge bridge(notifier, RoomId::fromTableId(5001));
    BusLines bus;
    // pageReady() gives 2208, the same event number as pageLoadComplete() of the web bridge, while
    // playerReady() goes to the notifier alone and leaves no line.
    bridge.pageReady();
    bridge.playerReady();
    // Directly, not relayed.
    EXPECT_EQ(ready.size(), 1);
    bridge.state("v1", "play", 3.5);
    bridge.title("v1", "A title");
    // The duration comes as text. "12.5" is read as 12.5; "long" is no number and becomes 0, yet
    // its event is still sent.
    bridge.duration("v1", "12.5");
    bridge.duration("v1", "long");
    // Leaves no event: the expected list ends with the second duration.
    bridge.printDebugMessage("hello");
    EXPECT_EQ(bus.lines,
        QStringList({ "2208", "2409 v1 play 3.5 table 5001", "2410 v1 A title table 5001", "2411 v1 12.5 table 5001",
            "2411 v1 0 table 5001" }));
}

TEST(WebChannelScriptTest, EntriesBindInListOrderAfterTheLibrary)
{
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString library = QString::fromUtf8(file.readAll());
    // An empty library would let startsWith() below pass for any script.
    ASSERT_FALSE(library.isEmpty());
    // rest is the text after the library. The variables are declared first, then one QWebChannel
    // callback handles the entries in list order: it takes the channel's object, or {} when there
    // is none, and runs the code in a try of its own. In the "two" row QtBridge's code thus runs
    // before QtCommon is bound, and an error in it raises an alert without stopping QtCommon.
    const struct
    {
        const char* name;
        QList<BootstrapEntry> entries;
        const char* rest;
    } rows[] = {
        { "one", { { "QtBridge", "QtBridge.pageLoadComplete();" } },
            "var QtBridge = null;new QWebChannel(qt.webChannelTransport, function(channel){ QtBridge = "
            "channel.objects.QtBridge || {}; try {QtBridge.pageLoadComplete();} catch (err) {alert(err);};});" },
        { "two", { { "QtBridge", "QtBridge.pageLoadComplete();" }, { "QtCommon", "setClientGlobalParams();" } },
            "var QtBridge = null;var QtCommon = null;new QWebChannel(qt.webChannelTransport, function(channel){ "
            "QtBridge = channel.objects.QtBridge || {}; try {QtBridge.pageLoadComplete();} catch (err) {alert(err);};"
            "QtCommon = channel.objects.QtCommon || {}; try {setClientGlobalParams();} catch (err) {alert(err);};});" },
        { "empty code", { { "QtBridge", "" } },
            "var QtBridge = null;new QWebChannel(qt.webChannelTransport, function(channel){ QtBridge = "
            "channel.objects.QtBridge || {}; try {} catch (err) {alert(err);};});" },
        { "none", {}, "new QWebChannel(qt.webChannelTransport, function(channel){ });" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const WebChannelScript script = createWebChannelScript(row.entries, QStringLiteral("kvqtscript.js"));
        EXPECT_EQ(script.name, QStringLiteral("kvqtscript.js"));
        ASSERT_TRUE(script.sourceCode.startsWith(library));
        EXPECT_EQ(script.sourceCode.mid(library.size()), QString::fromUtf8(row.rest));
    }
}

} // namespace scriptbridgestest
