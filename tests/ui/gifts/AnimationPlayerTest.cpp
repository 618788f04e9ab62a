// The gift animation player over a stand-in engine, and its queue: five waiting at most, played only
// while shown, one at a time; the message the page gets, and the page's reports, late ones included.

#include "ui/gifts/AnimationPlayer.h"

#include "core/web/js/PageBridges.h"

#include "support/FakeWebEngine.h"
#include "duzi/display/DisplayScale.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {

using testsupport::FakeWebViewBackend;
using ui::gifts::AnimationInfo;
using ui::gifts::AnimationPlayer;
using ui::gifts::AnimationPlayerController;

// The number runs through name, points and nickname, so a played message can be traced to its
// gift: playerTestGift(3) is "Gift 3" from "sender3", worth 3 points. The tests below tell gifts
// apart by the name alone.
AnimationInfo playerTestGift(int n)
{
    AnimationInfo info;
    info.name = QStringLiteral("Gift %1").arg(n);
    info.points = n;
    info.from.nickname = QStringLiteral("sender%1").arg(n);
    info.text = QStringLiteral("%%user_from%% sent the room <br>a %%gift%%!");
    return info;
}

// The message inside "Animation.play('...');", read back as the page's script engine reads the
// single-quoted literal.
QJsonObject playedMessage(const QString& script)
{
    const QString head = QStringLiteral("Animation.play('");
    const QString tail = QStringLiteral("');");
    if (!script.startsWith(head) || !script.endsWith(tail))
        return {};
    // Only the text between the quotes is kept: the 16 characters of the head and the 3 of the
    // tail are cut off.
    const QString literal = script.mid(head.size(), script.size() - head.size() - tail.size());
    QString text;
    for (int i = 0; i < literal.size(); ++i) {
        // A backslash is dropped and the character after it taken as it is, so an escaped quote
        // gives a quote and two backslashes give one. Stepping over the pair also keeps an escaped
        // quote from reaching the check below.
        if (literal.at(i) == QLatin1Char('\\') && i + 1 < literal.size())
            ++i;
        else if (literal.at(i) == QLatin1Char('\''))
            return {}; // an unescaped quote would end the literal early
        text += literal.at(i);
    }
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// The host starts hidden, so each test decides when the player may begin. Members are destroyed in
// reverse order: the host with the player inside it, then the controller, and the engine last,
// after the views it lists.
class AnimationPlayerTest : public ::testing::Test
{
protected:
    AnimationPlayerTest()
    {
        host.resize(500, 420);
        auto* layout = new QHBoxLayout(&host);
        // Adding the player to an installed layout makes it a child of the host, so showing the
        // host also shows the player.
        layout->addWidget(controller.player());
    }

    // Null when the fake engine has no live view. The two helpers below use the result directly,
    // so they need a view to exist.
    FakeWebViewBackend* page() const { return engine.alive().isEmpty() ? nullptr : engine.alive().first(); }

    // The names of the gifts the page was asked to play, in order.
    QStringList playedNames() const
    {
        QStringList names;
        // The script list also holds resets and whatever else was run, so only the play calls are
        // picked out. Their order is the order of playing.
        for (const QString& script : page()->scripts) {
            if (script.startsWith(QStringLiteral("Animation.play(")))
                names << playedMessage(script).value(QStringLiteral("gift")).toObject().value(QStringLiteral("name")).toString();
        }
        return names;
    }

    int resets() const { return page()->scripts.count(QStringLiteral("Animation.reset();")); }

    // The page's end of an animation, through its bridge.
    void pageReportsFinished() const
    {
        ASSERT_TRUE(page()->bridgeObject);
        // The slot is called by name through the meta-object, so the bridge must keep "finished"
        // invokable under exactly that name.
        QMetaObject::invokeMethod(page()->bridgeObject, "finished");
    }

    testsupport::FakeWebEngine engine;
    AnimationPlayerController controller;
    QWidget host;
};

TEST_F(AnimationPlayerTest, LoadsItsOwnPageWithTheBridgeAndLetsClicksThrough)
{
    // A fatal check, since everything after it reads through this pointer.
    ASSERT_TRUE(page());
    // Comparing the whole list checks the number of loads as well as the address.
    EXPECT_EQ(page()->loaded, QVector<QUrl> { QUrl(QStringLiteral("qrc:/resources/html/gift_animation.html")) })
        << "loaded once, before it is shown";
    EXPECT_EQ(page()->bridgeName, QStringLiteral("QtBridge"));
    EXPECT_TRUE(qobject_cast<core::web::js::GiftAnimationPlayerBridge*>(page()->bridgeObject));
    EXPECT_TRUE(page()->userScripts.contains(QStringLiteral("kvqtscript.js")));
    EXPECT_EQ(page()->background, QColor(Qt::transparent));
    EXPECT_TRUE(controller.player()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(controller.player()->parentWidget(), &host) << "the host's layout owns it";
}

// Traced through: of gifts 1 to 6 the first is dropped, 2 starts on showing and 3 to 6 wait. Gift
// 7 then makes five again, because the one playing does not count as waiting.
TEST_F(AnimationPlayerTest, KeepsFiveWaitingAndPlaysOneAtATimeWhileShown)
{
    for (int n = 1; n <= 6; ++n)
        controller.enqueue(playerTestGift(n));
    EXPECT_EQ(controller.pendingCount(), 5) << "the oldest of six dropped";
    EXPECT_FALSE(controller.player()->isPlaying()) << "nothing plays while hidden";
    EXPECT_TRUE(playedNames().isEmpty());

    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    ASSERT_TRUE(controller.player()->isPlaying());
    EXPECT_EQ(playedNames(), QStringList { "Gift 2" });
    EXPECT_EQ(controller.pendingCount(), 4);

    // The count is taken before the refused call, so any script sent for gift 9 would show as a
    // difference.
    const int scripts = page()->scripts.size();
    EXPECT_FALSE(controller.player()->play(playerTestGift(9))) << "busy";
    EXPECT_EQ(page()->scripts.size(), scripts) << "nothing sent while busy";
    controller.enqueue(playerTestGift(7));
    EXPECT_EQ(controller.pendingCount(), 5) << "waits while another plays";

    // The report comes on a later turn of the event loop, never inside the page's call.
    QSignalSpy finished(controller.player(), &AnimationPlayer::finished);
    pageReportsFinished();
    EXPECT_TRUE(controller.player()->isPlaying());
    // By the time the wait returns, the controller has already started Gift 3, so the player is
    // busy again with no idle turn between.
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(playedNames(), (QStringList { "Gift 2", "Gift 3" }));
    EXPECT_TRUE(controller.player()->isPlaying());

    // Each report starts exactly one more.
    pageReportsFinished();
    QTRY_COMPARE(playedNames().size(), 3);
    // A short pause lets a surplus start appear; without it the comparison could pass before a
    // wrongly started Gift 5 was seen.
    QTest::qWait(20);
    EXPECT_EQ(playedNames(), (QStringList { "Gift 2", "Gift 3", "Gift 4" }));
}

TEST_F(AnimationPlayerTest, ClearEmptiesTheQueueAndTheResetsReportFindsNothing)
{
    host.show();
    for (int n = 1; n <= 3; ++n)
        controller.enqueue(playerTestGift(n));
    // Gift 1 started inside its own enqueue call, as the host was already visible, and gifts 2 and
    // 3 are waiting.
    ASSERT_TRUE(controller.player()->isPlaying());

    controller.clear();
    EXPECT_EQ(controller.pendingCount(), 0);
    // The player is idle as soon as clear returns; it does not wait for the page to confirm the
    // reset.
    EXPECT_FALSE(controller.player()->isPlaying());
    EXPECT_EQ(resets(), 1);
    // The page's reset reports the cleared animation once more.
    QSignalSpy finished(controller.player(), &AnimationPlayer::finished);
    // This report belongs to Gift 1, which was already cleared. It must start nothing, and the
    // queue has nothing left to give.
    pageReportsFinished();
    QTest::qWait(50);
    EXPECT_EQ(playedNames(), QStringList { "Gift 1" });
    EXPECT_FALSE(controller.player()->isPlaying());

    // The next gift plays, and the cleared one's report does not end it.
    controller.enqueue(playerTestGift(4));
    EXPECT_EQ(playedNames(), (QStringList { "Gift 1", "Gift 4" }));
    EXPECT_TRUE(controller.player()->isPlaying());
}

// The page reports each play once, also the one a reset ended: that late report must not end the
// animation that followed, and a page that never reports holds the queue only until the watchdog.
TEST_F(AnimationPlayerTest, APageThatNeverReportsIsGivenUpAndItsLateReportEndsNothing)
{
    controller.player()->setWatchdogInterval(100);
    // The second gift gets the usual time, whatever the load here.
    QObject::connect(controller.player(), &AnimationPlayer::finished, &host,
        [this] { controller.player()->setWatchdogInterval(30000); });
    host.show();
    controller.enqueue(playerTestGift(1));
    controller.enqueue(playerTestGift(2));
    ASSERT_EQ(playedNames(), QStringList { "Gift 1" });

    QSignalSpy finished(controller.player(), &AnimationPlayer::finished);
    QTRY_COMPARE_WITH_TIMEOUT(playedNames().size(), 2, 5000);
    EXPECT_EQ(playedNames().last(), QStringLiteral("Gift 2"));
    EXPECT_EQ(resets(), 1) << "the stuck animation was stopped";
    // Giving up emits the same signal as a real report, which is how the queue moves on.
    EXPECT_EQ(finished.size(), 1);

    pageReportsFinished(); // Gift 1's, from that reset
    QTest::qWait(50);
    EXPECT_TRUE(controller.player()->isPlaying()) << "Gift 2 goes on";
    EXPECT_EQ(finished.size(), 1);
    // The first report was used up by Gift 1's reset, so this second one counts for Gift 2.
    // Nothing waits behind it and the player goes idle.
    pageReportsFinished();
    QTRY_VERIFY(!controller.player()->isPlaying());
    EXPECT_EQ(finished.size(), 2);
}

// One row of input and expected output. The points and the colour are the two values that may be
// written differently from how they were given.
struct GiftMessageCase
{
    const char* what;
    int points;
    int writtenPoints;
    QColor color;
    const char* writtenColor;
};

class GiftMessageTest : public ::testing::TestWithParam<GiftMessageCase>
{
};

// A name passes through two layers of escaping, JSON and then the single-quoted literal, and has
// to come back unchanged through both.
TEST_P(GiftMessageTest, CarriesEveryFieldAndNamesReachThePageIntact)
{
    const GiftMessageCase& c = GetParam();
    AnimationInfo info;
    info.image = QUrl(QStringLiteral("resources://gift?giftId=12&size=4"));
    info.name = QStringLiteral("Rose's \\ \"best\"");
    info.points = c.points;
    info.from.uid = 1001;
    // The backslash before the second quote becomes two in the JSON and four in the literal. Were
    // it not doubled for the literal, the JSON would be read back with a lone backslash before a
    // quote and fail to parse.
    info.from.nickname = QStringLiteral("O'Brien\\' <img src=x onerror=alert(1)>");
    info.from.color = c.color;
    info.from.avatar = QUrl(QStringLiteral("resources://room_member_profile?roomMemberId=1001"));
    info.from.alevel = QUrl(QStringLiteral("achievements://achievement?level=3"));
    info.from.flair = QUrl(QStringLiteral("resources://room_member_flair?flairIconName=gold"));
    info.to.uid = 1002;
    // The line break has to travel as an escape, since a raw one can stand neither in a JSON
    // string nor in a single-quoted literal.
    info.to.nickname = QStringLiteral("bob\nline");
    info.video = QUrl(QStringLiteral("resources://gift_animation?giftId=12"));
    info.text = QStringLiteral("%%user_from%% sent %%user_to%% <br>a %%gift%%!");

    const QJsonObject message = playedMessage(AnimationPlayer::playScript(info));
    ASSERT_FALSE(message.isEmpty()) << AnimationPlayer::playScript(info).toStdString();
    // QJsonObject returns its keys sorted, so this list is alphabetical, and an extra field would
    // fail it too.
    EXPECT_EQ(message.keys(), (QStringList { "animation", "gift", "text", "user_from", "user_to" }));
    const QJsonObject from = message.value(QStringLiteral("user_from")).toObject();
    EXPECT_EQ(from.value(QStringLiteral("uid")).toInt(), 1001);
    EXPECT_EQ(from.value(QStringLiteral("nickname")).toString(), info.from.nickname);
    EXPECT_EQ(from.value(QStringLiteral("color")).toString(), QLatin1String(c.writtenColor));
    EXPECT_EQ(from.value(QStringLiteral("avatar")).toString(), info.from.avatar.toString());
    EXPECT_EQ(from.value(QStringLiteral("avatar_action")).toString(), QString());
    EXPECT_EQ(from.value(QStringLiteral("alevel")).toString(), info.from.alevel.toString());
    EXPECT_EQ(from.value(QStringLiteral("flair")).toString(), info.from.flair.toString());
    const QJsonObject to = message.value(QStringLiteral("user_to")).toObject();
    EXPECT_EQ(to.value(QStringLiteral("nickname")).toString(), info.to.nickname);
    EXPECT_EQ(to.value(QStringLiteral("color")).toString(), QStringLiteral("#000000")) << "no colour";
    EXPECT_EQ(to.value(QStringLiteral("avatar")).toString(), QString()) << "no picture: an empty text";
    EXPECT_EQ(to.value(QStringLiteral("flair")).toString(), QString());
    const QJsonObject gift = message.value(QStringLiteral("gift")).toObject();
    EXPECT_EQ(gift.value(QStringLiteral("name")).toString(), info.name);
    EXPECT_EQ(gift.value(QStringLiteral("image")).toString(), info.image.toString());
    EXPECT_EQ(gift.value(QStringLiteral("action")).toString(), QString());
    const QJsonObject animation = message.value(QStringLiteral("animation")).toObject();
    EXPECT_EQ(animation.value(QStringLiteral("video")).toString(), info.video.toString());
    // The type is checked apart from the value, because toInt gives 0 for a text and the rows that
    // expect 0 would pass without it.
    EXPECT_TRUE(animation.value(QStringLiteral("points")).isDouble());
    EXPECT_EQ(animation.value(QStringLiteral("points")).toInt(), c.writtenPoints);
    // The page runs this text when an animation ends. It has to use the name the bridge is
    // registered under, checked in the first player test, or no report arrives.
    EXPECT_EQ(animation.value(QStringLiteral("finished_action")).toString(), QStringLiteral("QtBridge.finished();"));
    EXPECT_EQ(message.value(QStringLiteral("text")).toString(), info.text);
}

INSTANTIATE_TEST_SUITE_P(AnimationPlayer, GiftMessageTest,
    ::testing::Values(GiftMessageCase { "points", 50, 50, QColor(QStringLiteral("#AA3300")), "#aa3300" },
        GiftMessageCase { "no points", -1, 0, QColor(QStringLiteral("#54B7FE")), "#54b7fe" },
        GiftMessageCase { "zero, no colour", 0, 0, QColor(), "#000000" }),
    [](const ::testing::TestParamInfo<GiftMessageCase>& info) {
        // Test names may hold only letters, digits and underscores, so "zero, no colour" becomes
        // "zero__no_colour". The names must stay different after the replacement.
        std::string name = info.param.what;
        for (char& ch : name) {
            // isalnum is undefined for negative values, which a plain char can hold, hence the
            // cast.
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        }
        return name;
    });

// Without an engine (no display) the player still keeps its state, and gives up on the page.
// The page's sizes are written for 96 DPI: it zooms by the display's scale from its first document.
TEST(AnimationPlayerZoom, ThePageZoomsByTheDisplaysScale)
{
    // The metrics are global, and a failed ASSERT leaves the test early; the destructor puts them
    // back on that way out as well.
    struct ScreenValuesBack
    {
        ~ScreenValuesBack() { resetDisplayMetrics(); }
    } screenValuesBack;
    for (const auto& [dpi, factor] : { std::pair { 96, 1.0 }, std::pair { 144, 1.5 } }) {
        SCOPED_TRACE(dpi);
        // Set before the controller is built, because its page view takes the factor on creation.
        overrideDisplayMetrics(dpi, dpi, 1.0);
        testsupport::FakeWebEngine engine;
        // The player goes to whoever places it: here a holder, which deletes it after the controller.
        QWidget holder;
        AnimationPlayerController controller;
        controller.player()->setParent(&holder);
        // value(0) gives null for an empty list, where first() would not be allowed.
        FakeWebViewBackend* page = engine.alive().value(0);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->zoomFactors, QVector<double> { factor }) << "before its page loads";
        page->finishLoad(true);
        // Finishing the load applies the factor a second time, so the list holds it twice.
        EXPECT_EQ(page->zoomFactors, (QVector<double> { factor, factor }));
    }
}

// With no page to report, the watchdog alone ends each animation: Gift 1 after about 50 ms, Gift 2
// after as long again, then the player is idle.
TEST(AnimationPlayerWithoutEngine, PlaysAndIsGivenUpByTheWatchdog)
{
    AnimationPlayerController controller;
    controller.player()->setWatchdogInterval(50);
    QWidget host;
    auto* layout = new QHBoxLayout(&host);
    layout->addWidget(controller.player());
    host.show();
    controller.enqueue(playerTestGift(1));
    controller.enqueue(playerTestGift(2));
    EXPECT_EQ(controller.player()->currentAnimation().name, QStringLiteral("Gift 1"));
    QTRY_COMPARE(controller.player()->currentAnimation().name, QStringLiteral("Gift 2"));
    QTRY_VERIFY(!controller.player()->isPlaying());
}

} // namespace
