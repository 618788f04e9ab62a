// The gift animation player on the real web engine (this program run again under Xvfb): its own
// page shows hostile names as text, reports each animation once, goes on past a video that cannot
// load; and the bridge's report crosses the real web channel from a test page.

#include "tests/support/Shots.h"
#include "tests/support/XvfbRerun.h"
#include "ui/gifts/AnimationPlayer.h"
#include "ui/web/WebView.h"
#include "duzi/display/DisplayScale.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using ui::gifts::AnimationInfo;
using ui::gifts::AnimationPlayer;
using ui::gifts::AnimationPlayerController;
using ui::widgets::web::WebView;

constexpr int giftOnDisplayTests = 6;
constexpr int giftOnDisplaySeconds = 120;

// The page's answer to a script, or an invalid value when the engine gave none in 5 s.
QVariant giftPageValue(WebView* view, const QString& script)
{
    struct Answer
    {
        bool done = false;
        QVariant value;
    };
    auto answer = std::make_shared<Answer>();
    view->runJavaScript(script, [answer](const QVariant& value) {
        answer->value = value;
        answer->done = true;
    });
    if (!QTest::qWaitFor([&] { return answer->done; }, 5000))
        return {};
    return answer->value;
}

bool giftPageTrue(WebView* view, const QString& script, int ms)
{
    return QTest::qWaitFor([&] { return giftPageValue(view, script).toBool(); }, ms);
}

AnimationInfo onDisplayGift(const QString& name, int points)
{
    AnimationInfo info;
    info.image = QUrl(QStringLiteral("qrc:/resources/images/common/slider_default_gift_icon.svg"));
    info.name = name;
    info.points = points;
    info.from.uid = 1001;
    info.from.nickname = QStringLiteral("alice");
    info.from.color = QColor(QStringLiteral("#aa3300"));
    info.to.uid = 1002;
    info.to.nickname = QStringLiteral("bob");
    info.to.color = QColor(QStringLiteral("#2e7d32"));
    info.text = QStringLiteral("%%user_from%% sent %%user_to%% <br>a %%gift%%!");
    return info;
}

// A window the size of a room's chat area, holding the controller's player.
class GiftAnimationOnDisplayTest : public ::testing::Test
{
protected:
    // The player goes to whoever places it: the host, also where the test is skipped.
    GiftAnimationOnDisplayTest() { controller.player()->setParent(&host); }

    void SetUp() override
    {
        if (!testsupport::onXDisplay())
            GTEST_SKIP() << "needs a display";
        host.resize(560, 460);
        host.move(0, 0);
        host.setStyleSheet(QStringLiteral("background: #f4f6f8;"));
        auto* layout = new QHBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(controller.player());
        view = controller.player()->findChild<WebView*>(QStringLiteral("GiftAnimationPlayer"));
        ASSERT_TRUE(view);
        ASSERT_EQ(view->engineType(), 3) << "the engine module loaded";
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    bool pageReady()
    {
        return giftPageTrue(view,
            QStringLiteral("document.readyState === 'complete' && typeof Animation === 'object' && !!window.QtBridge"
                           " && typeof QtBridge.finished === 'function'"),
            20000);
    }

    QString pageText(const QString& script) { return giftPageValue(view, script).toString(); }

    AnimationPlayerController controller;
    QWidget host;
    WebView* view = nullptr;
};

TEST_F(GiftAnimationOnDisplayTest, TheCardShowsHostileNamesAsTextInThePartsColours)
{
    ASSERT_TRUE(pageReady()) << "the page did not load in 20 s";
    AnimationInfo info = onDisplayGift(QStringLiteral("Rose & <i>Tulip</i>"), 50);
    info.from.nickname = QStringLiteral("O'Brien\\ <b>&amp;</b> <img src=x onerror=\"document.title='owned'\">");
    QSignalSpy finished(controller.player(), &AnimationPlayer::finished);
    controller.enqueue(info);
    // No video: the card at once.
    ASSERT_TRUE(giftPageTrue(view,
        QStringLiteral("document.getElementById('animation').classList.contains('animation-ended')"), 5000));
    EXPECT_EQ(pageText(QStringLiteral("document.querySelector('#animation-text .nickname-text').textContent")),
        info.from.nickname);
    EXPECT_EQ(pageText(QStringLiteral("document.querySelectorAll('#animation-text .nickname-text')[1].textContent")),
        QStringLiteral("bob"));
    EXPECT_EQ(pageText(QStringLiteral("document.querySelector('#animation-text .gift-name').textContent")), info.name);
    EXPECT_EQ(giftPageValue(view,
                  QStringLiteral("document.querySelectorAll('#animation-text b, #animation-text i,"
                                 " #animation-text img:not(.gift-picture-part)').length"))
                  .toInt(),
        0)
        << "no element from a name";
    EXPECT_NE(pageText(QStringLiteral("document.title")), QStringLiteral("owned"));
    const QStringList rootClasses = pageText(QStringLiteral("document.documentElement.className")).split(QLatin1Char(' '));
    EXPECT_TRUE(rootClasses.contains(QStringLiteral("animation")));
    EXPECT_TRUE(rootClasses.contains(QStringLiteral("gift-points")));
    EXPECT_EQ(pageText(QStringLiteral("document.getElementById('animation-points').textContent")), QStringLiteral("+50XP"));

    const struct
    {
        const char* script;
        const char* expected;
    } looks[] = {
        { "getComputedStyle(document.getElementById('animation')).backgroundColor", "rgba(0, 0, 0, 0.35)" },
        { "getComputedStyle(document.getElementById('animation-points')).color", "rgb(32, 153, 212)" },
        { "getComputedStyle(document.getElementById('animation-points')).fontWeight", "900" },
        { "getComputedStyle(document.querySelector('.gift-name')).color", "rgb(84, 183, 254)" },
        { "getComputedStyle(document.querySelector('.nickname')).color", "rgb(170, 51, 0)" },
        { "getComputedStyle(document.querySelector('#animation-text br')).display", "none" },
        { "getComputedStyle(document.getElementById('animation-content')).color", "rgb(69, 69, 69)" },
        { "String(document.getElementById('animation-content').offsetWidth)", "266" },
        { "String(document.getElementById('animation-image').offsetWidth)", "220" },
        { "String(document.getElementById('animation-image').offsetHeight)", "220" },
    };
    for (const auto& look : looks)
        EXPECT_EQ(pageText(QString::fromLatin1(look.script)), QLatin1String(look.expected)) << look.script;
    EXPECT_TRUE(giftPageTrue(view,
        QStringLiteral("Array.from(document.fonts).some(f => f.weight === '900' && f.status === 'loaded')"), 5000))
        << "the page's own Roboto";

    ASSERT_TRUE(finished.wait(10000)) << "the card ends by itself";
    EXPECT_FALSE(controller.player()->isPlaying());
    EXPECT_FALSE(pageText(QStringLiteral("document.documentElement.className")).contains(QStringLiteral("animation")));
}

// Points of -1 (gifts without points) are no points, in the page as in the message.
TEST_F(GiftAnimationOnDisplayTest, NoPointsShowNoPointsLine)
{
    ASSERT_TRUE(pageReady());
    view->runJavaScript(QStringLiteral(
        "Animation.play(JSON.stringify({animation: {points: -1, video: ''}, gift: {name: 'Rose'}, text: '%%gift%%'}));"));
    ASSERT_TRUE(giftPageTrue(view, QStringLiteral("document.documentElement.classList.contains('animation')"), 5000));
    EXPECT_FALSE(pageText(QStringLiteral("document.documentElement.className")).contains(QStringLiteral("gift-points")));
    EXPECT_EQ(pageText(QStringLiteral("getComputedStyle(document.getElementById('animation-points')).display")),
        QStringLiteral("none"));
}

// Each animation is reported once: the next starts only after the previous card has run its time.
TEST_F(GiftAnimationOnDisplayTest, ThreeGiftsPlayOneAfterAnotherWithOneReportEach)
{
    ASSERT_TRUE(pageReady());
    QElapsedTimer clock;
    clock.start();
    QVector<qint64> ends;
    // What plays once each report has been handled (the queue starts the next one first).
    QStringList nextNames;
    QObject::connect(controller.player(), &AnimationPlayer::finished, &host, [&] {
        ends << clock.elapsed();
        nextNames << controller.player()->currentAnimation().name;
    });
    for (const char* name : { "Rose", "Tulip", "Lily" })
        controller.enqueue(onDisplayGift(QLatin1String(name), -1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ends.size() >= 3; }, 30000)) << ends.size();
    QTest::qWait(300); // a cascade would show further reports here
    EXPECT_EQ(ends.size(), 3);
    EXPECT_EQ(nextNames, (QStringList { "Tulip", "Lily", "Lily" }));
    for (int i = 1; i < ends.size(); ++i)
        EXPECT_GE(ends.at(i) - ends.at(i - 1), 4500) << "gift " << i << " ended too soon";
    EXPECT_FALSE(controller.player()->isPlaying());
}

// A video that cannot load goes to the card, so the page itself ends the animation.
TEST_F(GiftAnimationOnDisplayTest, AVideoThatCannotLoadGoesToTheCard)
{
    ASSERT_TRUE(pageReady());
    controller.player()->setWatchdogInterval(60000);
    AnimationInfo info = onDisplayGift(QStringLiteral("Rose"), 10);
    info.video = QUrl(QStringLiteral("qrc:/no/such/gift.webm"));
    QSignalSpy finished(controller.player(), &AnimationPlayer::finished);
    controller.enqueue(info);
    EXPECT_TRUE(giftPageTrue(view,
        QStringLiteral("document.getElementById('animation').classList.contains('animation-ended')"), 10000));
    // The points, then the message: each state compared with the card's design.
    if (giftPageTrue(view, QStringLiteral("getComputedStyle(document.getElementById('animation-points')).opacity === '1'"), 3000))
        testsupport::saveShot(&host, QStringLiteral("gift_card_points"));
    ASSERT_TRUE(giftPageTrue(view,
        QStringLiteral("getComputedStyle(document.getElementById('animation-message')).opacity === '1'"), 8000));
    testsupport::saveShot(&host, QStringLiteral("gift_card"));
    EXPECT_TRUE(finished.wait(15000)) << "long before the watchdog";
}

// The real player on a test page that records its calls: the message arrives intact, and the
// page's QtBridge.finished() reaches the player through the web channel.
TEST_F(GiftAnimationOnDisplayTest, TheBridgeCarriesTheTestPagesReport)
{
    ASSERT_TRUE(pageReady());
    view->setHtml(QStringLiteral("<html><body><script>var calls = []; var resets = 0;"
                                 " var Animation = { play: function (t) { calls.push(t); },"
                                 " reset: function () { ++resets; } };</script></body></html>"));
    ASSERT_TRUE(giftPageTrue(view,
        QStringLiteral("typeof calls === 'object' && !!window.QtBridge && typeof QtBridge.finished === 'function'"),
        20000));
    AnimationInfo info = onDisplayGift(QStringLiteral("Rose's \\ \"best\""), 5);
    info.from.nickname = QStringLiteral("O'Brien\\'\n");
    QSignalSpy finished(controller.player(), &AnimationPlayer::finished);
    ASSERT_TRUE(controller.player()->play(info));
    ASSERT_TRUE(giftPageTrue(view, QStringLiteral("calls.length === 1"), 5000));
    const QJsonObject message
        = QJsonDocument::fromJson(pageText(QStringLiteral("calls[0]")).toUtf8()).object();
    EXPECT_EQ(message.value(QStringLiteral("user_from")).toObject().value(QStringLiteral("nickname")).toString(),
        info.from.nickname);
    EXPECT_EQ(message.value(QStringLiteral("gift")).toObject().value(QStringLiteral("name")).toString(), info.name);
    EXPECT_TRUE(finished.isEmpty());
    view->runJavaScript(QStringLiteral("QtBridge.finished();"));
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_FALSE(controller.player()->isPlaying());
}

// The page is laid out for 96 DPI: on a 144-DPI display the engine shows it half as large again.
TEST(GiftAnimationOnDisplayZoomTest, ThePageZoomsByTheDisplaysScale)
{
    if (!testsupport::onXDisplay())
        GTEST_SKIP() << "needs a display";
    struct ScreenValuesBack
    {
        ~ScreenValuesBack() { resetDisplayMetrics(); }
    } screenValuesBack;
    overrideDisplayMetrics(144, 144, 1.0);
    AnimationPlayerController controller;
    QWidget host;
    host.resize(600, 450);
    host.move(0, 0);
    auto* layout = new QHBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(controller.player());
    auto* view = controller.player()->findChild<WebView*>(QStringLiteral("GiftAnimationPlayer"));
    ASSERT_TRUE(view);
    ASSERT_EQ(view->engineType(), 3) << "the engine module loaded";
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    ASSERT_TRUE(giftPageTrue(view, QStringLiteral("document.readyState === 'complete' && typeof Animation === 'object'"), 20000));
    // CSS pixels over the view's width: 1.5 at this zoom.
    EXPECT_TRUE(giftPageTrue(
        view, QStringLiteral("Math.abs(%1 / window.innerWidth - 1.5) < 0.02").arg(view->width()), 5000))
        << "page width " << giftPageValue(view, QStringLiteral("window.innerWidth")).toInt() << " in a view "
        << view->width() << " wide";
}

TEST(GiftAnimationLauncher, UnderXvfb)
{
    testsupport::expectPassesUnderXvfb({ QStringLiteral("1280x800x24"), QStringLiteral("GiftAnimationOnDisplay*.*"),
        giftOnDisplayTests, giftOnDisplaySeconds, QStringLiteral("the gift animation page") });
}

} // namespace
