// A gift to the Lounge plays over alice's room window, on a display (this program run again under
// Xvfb): the service's video through the program's own scheme to its end, then the card with the
// gift's picture, and the page's report when it is over.

#include "EndToEndFixture.h"

#include "core/gifts/InfoManager.h"
#include "core/gifts/Listener.h"
#include "core/network/SchemeHandlers.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomMicHotkey.h"
#include "core/rooms/Session.h"
#include "core/router/BootstrapObserver.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "data/media/ZulxmediaGateway.h"
#include "diduda/animation/Animation.h"
#include "domain/manifests/VersionsRepository.h"
#include "tests/support/Shots.h"
#include "tests/support/WorldIds.h"
#include "tests/support/XvfbRerun.h"
#include "ui/gifts/AnimationDecoderImpl.h"
#include "ui/gifts/AnimationPlayer.h"
#include "ui/rooms/RoomWidgetController.h"
#include "ui/rooms/RoomWidgetManager.h"
#include "ui/web/WebView.h"

#include "support/NullSettingsRepository.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using brevont::domain::RoomId;

// Upper bound in milliseconds for steps that go through the service or the page. The waits return
// as soon as their condition holds, so the length costs time only in a failing run.
constexpr int kGiftRoadWaitMs = 20000;

// Reports itself ready at once and gives the same one-byte content "1" for each manifest type, so
// the info manager never waits for versions and never sees one change.
class GiftRoadVersions : public brevont::domain::manifests::VersionsRepository
{
public:
    bool isReady() const override { return true; }
    std::optional<QByteArray> content(brevont::domain::manifests::Type) const override { return QByteArray("1"); }
};

// Turns the page's asynchronous answer into a return value by running the event loop for up to
// five seconds. Without an answer in time the result is an invalid QVariant, which reads as false,
// 0 or an empty string, so the checks built on it fail rather than pass.
QVariant giftRoadPageValue(ui::widgets::web::WebView* view, const QString& script)
{
    struct Answer
    {
        bool done = false;
        QVariant value;
    };
    // Shared, and captured by value, because the callback may still arrive after the wait below
    // has given up and this function has returned. A reference to a local would dangle then.
    auto answer = std::make_shared<Answer>();
    view->runJavaScript(script, [answer](const QVariant& value) {
        answer->value = value;
        answer->done = true;
    });
    if (!QTest::qWaitFor([&] { return answer->done; }, 5000))
        return {};
    return answer->value;
}

// Runs the script anew on each poll until it yields true. One poll can itself take five seconds
// when the page is silent, so the whole wait may run past ms.
bool giftRoadPageTrue(ui::widgets::web::WebView* view, const QString& script, int ms)
{
    return QTest::qWaitFor([&] { return giftRoadPageValue(view, script).toBool(); }, ms);
}

// Builds the road from the service to the screen: router, gift info, listener, rooms and windows,
// each resting on the ones before it. TearDown takes it apart from the window end.
class GiftAnimationEndToEnd : public e2etest::EndToEndRoomClient
{
protected:
    void SetUp() override
    {
        // Checked before the base set-up, so nothing is started without a display. GoogleTest
        // still calls TearDown after a skip, which then meets members that were not filled.
        if (!testsupport::onXDisplay())
            GTEST_SKIP() << "needs a display (run again under Xvfb by GiftAnimationEndToEndLauncher.UnderXvfb)";
        EndToEndRoomClient::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so it has to be
        // asked for here before its results are used.
        if (HasFatalFailure())
            return;
        router_ = serviceRouter();
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(sim().httpPort());
        // Gift manifest and assets are both pointed at the service's own HTTP port, which is known
        // only at run time. This comes before the bootstrap is marked as done, so whatever reacts
        // to that mark finds these addresses.
        router_->setRuntimeOverride(QJsonObject { { "bootstrap",
            QJsonObject { { "gift_icon_url", base + "/manifests/gifts.json" }, { "assets_domain", base + "/assets/" } } } });
        router_->bootstrapObserver()->setBootstrapped();
        // Icons and videos go to folders inside the temporary directory, so each test starts with
        // none on disk. The manager receives raw pointers to the router and the session state, and
        // both must outlive it.
        auto info = std::make_unique<core::gifts::InfoManager>(router_.get(), state_.get(),
            std::make_shared<ui::gifts::AnimationDecoderImpl>(), nullptr, dir_.filePath("icons"), dir_.filePath("videos"));
        info->setManifestFolder(dir_.path());
        info->setVersionsRepository(std::make_shared<GiftRoadVersions>());
        info->setRetryInterval(100);
        gifts_ = std::make_shared<core::gifts::Listener>(gateway_);
        // Ownership moves to the listener and info is null afterwards, so every setting on the
        // manager has to be made above this line.
        gifts_->setInfoManager(std::move(info));
        // The lambda captures nothing, so it can stay installed after this fixture is gone. An
        // invalid animation gives an empty pixmap.
        core::network::schemes::handler::setGiftFrameRenderer(
            [](const diduda::animation::Animation& animation, const QSize& size) {
                return animation.isValid() ? animation.firstFrame(size) : QPixmap();
            });
        core::Core::Services services = startCore(router_.get(), myInfo_.get());
        services.giftsListener = gifts_;
        // Published a second time with the listener added, and before the rooms manager and the
        // windows exist, so the listener is already in the services when they are built.
        core::Core::instance()->publish(services);

        rooms_ = std::make_unique<core::rooms::Manager>(state_.get(), gateway_,
            QSharedPointer<core::rooms::IgnoreList>::create(nullptr), e2etest::roomManagerServices(media_, myInfo_.get()));
        ui::rooms::RoomWidgetManagerServices windows;
        // Raw pointers: rooms_ and roomSettings_ must outlive windows_, which is why TearDown
        // resets the windows first.
        windows.rooms = rooms_.get();
        windows.settings = &roomSettings_;
        windows_ = e2etest::shownRoomWindows(windows, hotkey_);
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        windows_.reset();
        rooms_.reset();
        // Runs the deletions the two resets may have left to deleteLater while Core and the
        // listener are still there. Later they would run against a destroyed Core.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        core::Core::destroy();
        // The published services shared this listener, so the fixture lets go after Core, but
        // before the base tears down the gateway it was built on.
        gifts_.reset();
        EndToEndRoomClient::TearDown();
    }

    // Looks through the visible top-level windows for the first visible player. Null means none is
    // shown yet, so callers poll. The pointer is borrowed from the window.
    static ui::gifts::AnimationPlayer* shownPlayer()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            for (auto* player : w->findChildren<ui::gifts::AnimationPlayer*>()) {
                if (player->isVisible())
                    return player;
            }
        }
        return nullptr;
    }

    // Declared first and so destroyed last, after the objects that were given folders in it.
    QTemporaryDir dir_;
    std::unique_ptr<core::Router> router_;
    std::shared_ptr<core::gifts::Listener> gifts_;
    testsupport::NullSettingsRepository roomSettings_;
    std::shared_ptr<core::rooms::RoomMicHotkey> hotkey_ = std::make_shared<core::rooms::RoomMicHotkey>(nullptr, nullptr);
    std::unique_ptr<core::rooms::Manager> rooms_;
    std::unique_ptr<ui::rooms::RoomWidgetManager> windows_;
};

TEST_F(GiftAnimationEndToEnd, BobsGiftToTheLoungePlaysItsVideoThenTheCard)
{
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded(); }, kGiftRoadWaitMs));
    rooms_->joinRoom(RoomId::fromTableId(world::loungeTable), 1);
    QSharedPointer<core::rooms::Session> lounge;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The session can be missing at first, hence the null check. The window's controller
            // is waited for too, because the animation needs a room window to play over.
            lounge = rooms_->findSession(RoomId::fromTableId(world::loungeTable));
            return lounge && lounge->isFullyJoined() && windows_->controllerForRoom(lounge->id());
        },
        kGiftRoadWaitMs));

    const QString answer
        = sim().control(QStringLiteral("gift"), QStringLiteral("bob room 12 group=%1").arg(world::loungeGroup));
    ASSERT_TRUE(answer.startsWith(QStringLiteral("gift 12"))) << qPrintable(answer);
    ui::gifts::AnimationPlayer* player = nullptr;
    // The assignment inside the condition keeps the player that was found, so after the wait it is
    // the one that is playing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (player = shownPlayer()) && player->isPlaying(); }, kGiftRoadWaitMs));
    EXPECT_EQ(player->currentAnimation().video.toString(), QStringLiteral("resources://gift_animation?giftId=12"));
    QSignalSpy finished(player, &ui::gifts::AnimationPlayer::finished);
    auto* view = player->findChild<ui::widgets::web::WebView*>(QStringLiteral("GiftAnimationPlayer"));
    ASSERT_TRUE(view);

    // The service's video, through the program's scheme, plays to its end before the card shows.
    ASSERT_TRUE(giftRoadPageTrue(view,
        QStringLiteral("document.getElementById('animation').classList.contains('animation-ended')"), kGiftRoadWaitMs));
    // The class above is the page's own mark. The element's error, ended and duration tell a
    // decoded video from one that was merely passed over.
    const QString video = QStringLiteral("document.getElementById('animation-video')");
    EXPECT_TRUE(giftRoadPageValue(view, video + QStringLiteral(".error === null")).toBool()) << "the video decoded";
    EXPECT_TRUE(giftRoadPageValue(view, video + QStringLiteral(".ended")).toBool()) << "and played to its end";
    EXPECT_GT(giftRoadPageValue(view, video + QStringLiteral(".duration")).toDouble(), 1.0);
    EXPECT_TRUE(giftRoadPageTrue(view,
        QStringLiteral("document.getElementById('animation-image').classList.contains('loaded')"), 5000))
        << "the gift's picture from the program's scheme";
    EXPECT_EQ(giftRoadPageValue(view, QStringLiteral("document.querySelector('#animation-text .gift-name').textContent"))
                  .toString(),
        QStringLiteral("Gift 12"));
    // The computed opacity is a string and equals '1' only when the message is fully opaque, so a
    // fade at 0.5 keeps the wait going and the shot below shows the finished card.
    EXPECT_TRUE(giftRoadPageTrue(view,
        QStringLiteral("getComputedStyle(document.getElementById('animation-message')).opacity === '1'"), 8000));
    testsupport::saveShot(player->window(), QStringLiteral("room_gift_card"));

    // wait() counts only a signal emitted while it runs, so the steps above must be done before
    // the card's time is over.
    EXPECT_TRUE(finished.wait(15000)) << "the page reports the end";
    EXPECT_FALSE(player->isPlaying());
}

// Two gifts at once, one between members: the second waits for the first card's end, and names
// giver and receiver.
TEST_F(GiftAnimationEndToEnd, AMembersGiftWaitsForTheRoomsGiftAndNamesBoth)
{
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded(); }, kGiftRoadWaitMs));
    rooms_->joinRoom(RoomId::fromTableId(world::loungeTable), 1);
    QSharedPointer<core::rooms::Session> lounge;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            lounge = rooms_->findSession(RoomId::fromTableId(world::loungeTable));
            return lounge && lounge->isFullyJoined() && windows_->controllerForRoom(lounge->id());
        },
        kGiftRoadWaitMs));
    sim().control(QStringLiteral("gift"), QStringLiteral("bob room 12 group=%1").arg(world::loungeGroup));
    ui::gifts::AnimationPlayer* player = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (player = shownPlayer()) && player->isPlaying(); }, kGiftRoadWaitMs));
    // Sent once the first gift is seen playing, so this one has to queue. The spy below therefore
    // starts at zero, between the first start and the first end.
    sim().control(QStringLiteral("gift"), QStringLiteral("bob carol 12 group=%1").arg(world::loungeGroup));
    QSignalSpy finished(player, &ui::gifts::AnimationPlayer::finished);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->currentAnimation().to.uid == world::carol; }, 30000))
        << "the member's gift after the room's";
    EXPECT_EQ(finished.size(), 1) << "started by the first one's end";
    EXPECT_EQ(player->currentAnimation().from.nickname, QStringLiteral("bob"));
    auto* view = player->findChild<ui::widgets::web::WebView*>(QStringLiteral("GiftAnimationPlayer"));
    ASSERT_TRUE(view);
    // Two nicknames mark the card between members, so the text is read only after the page has
    // switched to it.
    ASSERT_TRUE(giftRoadPageTrue(view,
        QStringLiteral("document.querySelectorAll('#animation-text .nickname-text').length === 2"), kGiftRoadWaitMs));
    EXPECT_EQ(giftRoadPageValue(view, QStringLiteral("document.getElementById('animation-text').textContent")).toString(),
        QStringLiteral("bob sent carol a Gift 12!"));
    EXPECT_TRUE(finished.wait(20000));
}

// The filter's dot keeps this launcher out: "GiftAnimationEndToEndLauncher" does not match
// "GiftAnimationEndToEnd.*", so the inner run cannot start another one.
TEST(GiftAnimationEndToEndLauncher, UnderXvfb)
{
    testsupport::expectPassesUnderXvfb({ QStringLiteral("1280x800x24"), QStringLiteral("GiftAnimationEndToEnd.*"), 2,
        180, QStringLiteral("the room's gift animation") });
}

} // namespace
