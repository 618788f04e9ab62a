// The room's YouTube player over a stand-in engine: the page states and their signals, the
// player calls with their arguments written for the page, and the read-back replies.

#include "ui/web/YoutubeWidgetController.h"

#include "core/web/js/PageBridges.h"
#include "duzi/base/Reply.h"
#include "support/FakeWebEngine.h"
#include "ui/web/WebView.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QJSEngine>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>

namespace {

using testsupport::FakeWebEngine;
using ui::widgets::web::YoutubeWidgetController;

class YoutubePlayer : public ::testing::Test
{
protected:
    YoutubePlayer() { holder_.show(); }

    testsupport::FakeWebViewBackend* backend() { return engine_.alive().isEmpty() ? nullptr : engine_.alive().last(); }
    core::web::js::YtPlayerBridge* bridge()
    {
        return controller_.webView() ? controller_.webView()->findChild<core::web::js::YtPlayerBridge*>() : nullptr;
    }
    // Loaded, initialised and reported ready by the page.
    void makeReady()
    {
        controller_.loadPage();
        backend()->finishLoad(true);
        controller_.initAsUser(QStringLiteral("abc"), 3, QStringLiteral("play"));
        bridge()->playerReady();
        QTRY_VERIFY(controller_.isReady());
        backend()->scripts.clear();
    }

    FakeWebEngine engine_;
    QWidget holder_;
    YoutubeWidgetController controller_ { nullptr, &holder_, core::rooms::Id::fromTableId(5001) };
};

TEST_F(YoutubePlayer, PageStatesAndTheirSignals)
{
    QSignalSpy readyToInit(&controller_, &YoutubeWidgetController::readyToInit);
    QSignalSpy readyToWork(&controller_, &YoutubeWidgetController::readyToWork);
    EXPECT_EQ(controller_.pageState(), ui::widgets::web::Empty);
    controller_.loadPage();
    controller_.loadPage();
    ASSERT_EQ(engine_.alive().size(), 1) << "one view";
    EXPECT_TRUE(controller_.isLoading());
    ui::widgets::web::WebView* view = controller_.webView();
    EXPECT_EQ(view->objectName(), QStringLiteral("Youtube player"));
    EXPECT_EQ(view->mode(), 1);
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(backend()->bridgeName, QStringLiteral("QtYtPlayer"));
    EXPECT_TRUE(backend()->userScripts.value(QStringLiteral("kvqtscript.js")).contains(QStringLiteral("QtYtPlayer.pageReady();")));
    ASSERT_EQ(backend()->loaded.size(), 1) << "the page loads while hidden";
    EXPECT_EQ(backend()->loaded.first(), QUrl(QStringLiteral("qrc:/resources/html/yt_player.html")));

    backend()->finishLoad(true);
    EXPECT_TRUE(controller_.isLoaded());
    EXPECT_EQ(readyToInit.count(), 1);
    controller_.initAsAdmin(QString(), QVariant(), QString());
    EXPECT_TRUE(controller_.isInitializing());
    bridge()->playerReady();
    QTRY_VERIFY(controller_.isReady());
    bridge()->playerReady();
    QCoreApplication::processEvents();
    EXPECT_EQ(readyToWork.count(), 1) << "ready once";

    // A reload of the page starts over from Loaded.
    view->reload();
    backend()->finishLoad(true);
    EXPECT_TRUE(controller_.isLoaded());
    EXPECT_EQ(readyToInit.count(), 2);

    // Unloading waits for the view to go: a load in the same turn does nothing.
    controller_.unloadPage();
    EXPECT_EQ(controller_.webView(), nullptr);
    controller_.loadPage();
    EXPECT_EQ(engine_.alive().size(), 1);
    QTRY_COMPARE(controller_.pageState(), int(ui::widgets::web::Empty));
    controller_.loadPage();
    EXPECT_NE(controller_.webView(), nullptr);
    EXPECT_TRUE(controller_.isLoading());
}

TEST_F(YoutubePlayer, InitCarriesOnlyWhatIsGiven)
{
    controller_.loadPage();
    backend()->finishLoad(true);
    controller_.initAsUser(QString(), QVariant(), QString());
    controller_.initAsUser(QStringLiteral("again"), 1, QStringLiteral("play"));
    ASSERT_EQ(backend()->scripts.size(), 1) << "initialising already";
    EXPECT_EQ(backend()->scripts.first(), QStringLiteral("Player.init('{\"type\":\"user\"}');"));
    controller_.webView()->reload();
    backend()->finishLoad(true);
    controller_.initAsAdmin(QStringLiteral("it's\\"), 12.5, QStringLiteral("pause"));
    ASSERT_EQ(backend()->scripts.size(), 2);
    EXPECT_EQ(backend()->scripts.last(),
        QStringLiteral("Player.init('{\"position\":12.5,\"state\":\"pause\",\"type\":\"admin\",\"video_id\":\"it\\'s\\\\\\\\\"}');"));
}

TEST_F(YoutubePlayer, CallsOnlyWhenReadyWithTheirArguments)
{
    controller_.loadPage();
    backend()->finishLoad(true);
    controller_.setVolume(37);
    controller_.setVideoId(QStringLiteral("x"));
    EXPECT_TRUE(backend()->scripts.isEmpty()) << "not ready: nothing is sent";
    controller_.initAsUser(QStringLiteral("abc"), 3, QStringLiteral("play"));
    bridge()->playerReady();
    QTRY_VERIFY(controller_.isReady());
    backend()->scripts.clear();

    const struct
    {
        const char* what;
        std::function<void()> call;
        QString script;
    } calls[] = {
        { "mute", [this] { controller_.setMute(true); }, QStringLiteral("Player.setMute('1');") },
        { "unmute", [this] { controller_.setMute(false); }, QStringLiteral("Player.setMute('0');") },
        { "volume", [this] { controller_.setVolume(37); }, QStringLiteral("Player.setVolume(37);") },
        { "position", [this] { controller_.setPosition(12.5); }, QStringLiteral("Player.setPosition(12.5);") },
        { "long position", [this] { controller_.setPosition(1234.567); }, QStringLiteral("Player.setPosition(1234.57);") },
        { "state", [this] { controller_.setState(QStringLiteral("pause")); }, QStringLiteral("Player.setState('pause');") },
        { "empty state", [this] { controller_.setState(QString()); }, QString() },
        { "quoted id", [this] { controller_.setVideoId(QStringLiteral("a'b\nc")); }, QStringLiteral("Player.setID('a\\'b\\nc');") },
    };
    for (const auto& c : calls) {
        SCOPED_TRACE(c.what);
        backend()->scripts.clear();
        c.call();
        if (c.script.isEmpty())
            EXPECT_TRUE(backend()->scripts.isEmpty());
        else
            EXPECT_EQ(backend()->scripts, QStringList({ c.script }));
    }
}

TEST_F(YoutubePlayer, ReadBackReplies)
{
    makeReady();
    QVariant position;
    bool positionDone = false;
    QObject context;
    auto* positionReply = controller_.position();
    positionReply->subscribe(&context, [&](duzi::base::Reply<QVariant>* r) {
        positionDone = true;
        position = r->hasValue() ? r->value() : QVariant();
    });
    QString volume = QStringLiteral("unset");
    bool volumeDone = false;
    controller_.volume()->subscribe(&context, [&](duzi::base::Reply<QString>* r) {
        volumeDone = true;
        volume = r->hasValue() ? r->value() : QStringLiteral("none");
    });
    ASSERT_EQ(backend()->resultCallbacks.size(), 2);
    EXPECT_EQ(backend()->scripts, QStringList({ QStringLiteral("Player.getPosition();"), QStringLiteral("Player.getVolume();") }));
    backend()->resultCallbacks[0](QVariant(0));
    backend()->resultCallbacks[1](QVariant());
    QTRY_VERIFY(positionDone && volumeDone);
    EXPECT_EQ(position, QVariant(0));
    EXPECT_EQ(volume, QStringLiteral("none")) << "nothing usable: no value";

    // The view goes before the page answered: the reply still ends, without a value.
    bool lateDone = false;
    bool lateHasValue = true;
    controller_.volume()->subscribe(&context, [&](duzi::base::Reply<QString>* r) {
        lateDone = true;
        lateHasValue = r->hasValue();
    });
    controller_.unloadPage();
    QTRY_VERIFY(lateDone);
    EXPECT_FALSE(lateHasValue);
}

// The compiled-in player page talks to the video service's player script and its player host only:
// no tracker, beacon or other outside script rides along.
TEST(YoutubePlayerPage, LoadsNothingButTheVideoServicesPlayer)
{
    QFile file(QStringLiteral(":/player_page_checked/yt_player.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    ASSERT_TRUE(page.contains(QLatin1String("Player")));

    QSet<QString> addresses;
    const QRegularExpression address(QStringLiteral(R"((?:https?:)?//[A-Za-z0-9.-]+\.[A-Za-z]{2,}[^\s"'<>)]*)"));
    for (auto it = address.globalMatch(page); it.hasNext();)
        addresses.insert(it.next().captured(0));
    EXPECT_EQ(addresses,
        QSet<QString>({ QStringLiteral("https://www.youtube.com/iframe_api"),
            QStringLiteral("https://www.youtube-nocookie.com") }));

    // Script tags carry their code inline; the only outside script is made by the page itself.
    const QRegularExpression scriptTag(QStringLiteral(R"(<script\b([^>]*)>)"), QRegularExpression::CaseInsensitiveOption);
    for (auto it = scriptTag.globalMatch(page); it.hasNext();) {
        const QString attributes = it.next().captured(1);
        EXPECT_FALSE(attributes.contains(QLatin1String("src"), Qt::CaseInsensitive)) << attributes.toStdString();
    }
    for (const char* word : { "sendBeacon", "integrity", "analytics", "XMLHttpRequest", "fetch(" })
        EXPECT_FALSE(page.contains(QLatin1String(word), Qt::CaseInsensitive)) << word;
}

// The page's script, run against a stand-in of the video service's player: what the page reports
// and where it seeks. The page's markup is left out; the few elements the script touches are stubs.
class PlayerPageScript
{
public:
    PlayerPageScript()
    {
        QFile file(QStringLiteral(":/player_page_checked/yt_player.html"));
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QString page = QString::fromUtf8(file.readAll());
        const int open = page.indexOf(QLatin1String("<script>"));
        const int close = page.indexOf(QLatin1String("</script>"), open);
        if (open < 0 || close < 0)
            return;
        run(QStringLiteral(R"(
            var window = this, timers = [], listeners = {}, reports = [], seeks = [], players = [];
            function setTimeout(f, ms) { timers.push({ f: f, ms: ms }); return timers.length; }
            function setInterval() { return 0; }
            function clearInterval() {}
            function element() {
              return { style: {}, className: "", innerHTML: "", textContent: "",
                classList: { add: function () {}, remove: function () {} },
                addEventListener: function () {}, appendChild: function () {},
                getBoundingClientRect: function () { return { left: 0 }; } };
            }
            var document = { body: element(), querySelector: function () { return element(); },
              getElementById: function (id) { return id === "player-template" ? null : element(); },
              createElement: function () { return element(); } };
            window.addEventListener = function (name, f) { listeners[name] = f; };
            window.QtYtPlayer = { pageReady: function () {}, playerReady: function () { reports.push("ready"); },
              state: function (id, state) { reports.push("state " + state); }, duration: function () {},
              printDebugMessage: function (text) { reports.push(text); } };
            function FakePlayer(element, options) {
              var self = this;
              self.options = options; self.time = 0;
              self.seekTo = function (s) { seeks.push(s); self.time = s; };
              self.getDuration = function () { return 600; };
              self.getCurrentTime = function () { return self.time; };
              self.playVideo = self.pauseVideo = self.stopVideo = self.destroy = function () {};
              self.mute = self.unMute = self.setVolume = self.loadVideoById = function () {};
              self.getVolume = function () { return 50; };
              self.isMuted = function () { return false; };
              players.push(self);
            }
            window.YT = { Player: FakePlayer };
            function last() { return players[players.length - 1]; }
            function runTimers() { var due = timers; timers = []; due.forEach(function (t) { t.f(); }); }
        )"));
        run(page.mid(open + 8, close - open - 8));
        run(QStringLiteral("listeners.load();"));
        loaded_ = true;
    }

    bool loaded() const { return loaded_; }
    QJSValue run(const QString& script)
    {
        const QJSValue result = engine_.evaluate(script);
        if (result.isError())
            ADD_FAILURE() << result.toString().toStdString() << " in: " << script.left(200).toStdString();
        return result;
    }
    QString text(const QString& script) { return run(script).toString(); }

private:
    QJSEngine engine_;
    bool loaded_ = false;
};

TEST(YoutubePlayerPage, ARestartedPlayerGoesBackToWhereTheVideoStarted)
{
    PlayerPageScript page;
    ASSERT_TRUE(page.loaded());
    page.run(QStringLiteral(R"(Player.init('{"type":"user","video_id":"abc","position":42}');)"));
    page.run(QStringLiteral("window.onYouTubeIframeAPIReady(); last().options.events.onReady();"));
    page.run(QStringLiteral("last().options.events.onStateChange({ data: 1 });"));
    EXPECT_EQ(page.text(QStringLiteral("seeks.join(',')")), QStringLiteral("42"));

    // An error the page recovers from: a new player after 700 ms, started where the video was.
    page.run(QStringLiteral("last().options.events.onError({ data: 101 });"));
    EXPECT_EQ(page.text(QStringLiteral("timers.map(function (t) { return t.ms; }).join(',')")), QStringLiteral("700"));
    page.run(QStringLiteral("runTimers(); last().options.events.onReady();"));
    EXPECT_EQ(page.text(QStringLiteral("players.length")), QStringLiteral("2"));
    page.run(QStringLiteral("last().options.events.onStateChange({ data: 1 });"));
    EXPECT_EQ(page.text(QStringLiteral("seeks.join(',')")), QStringLiteral("42,42"));
    EXPECT_TRUE(page.text(QStringLiteral("reports.join('|')"))
                    .contains(QLatin1String("Attempting to restart player... (Attempt 1)")));

    // The fourth restart waits four times as long; a fifth error gives up.
    for (int attempt = 2; attempt <= 4; ++attempt) {
        page.run(QStringLiteral("last().options.events.onError({ data: 153 });"));
        EXPECT_EQ(page.text(QStringLiteral("timers[0].ms")), QString::number(700 * attempt));
        page.run(QStringLiteral("runTimers();"));
    }
    page.run(QStringLiteral("last().options.events.onError({ data: 152 });"));
    EXPECT_EQ(page.text(QStringLiteral("timers.length")), QStringLiteral("0"));
    EXPECT_TRUE(page.text(QStringLiteral("reports.join('|')"))
                    .contains(QLatin1String("Could not recover player after 4 attempts. Giving up.")));
}

} // namespace
