// The slider listener's steps: room lookups (quick join code, went live), gift animations, the
// sender's picture update, taking every slider down, the manager's ids and take-downs, and the
// services' events it watches.

#include "core/Core.h"
#include "core/events/Bus.h"
#include "core/events/ShowQuickJoinRoomCodeSliderEvent.h"
#include "core/live/Manager.h"
#include "core/rooms/Info.h"
#include "core/rooms/RoomBrowser.h"
#include "core/session/SessionState.h"
#include "diduda/animation/Animation.h"
#include "domain/ProfilePictureRepositories.h"
#include "duzi/toasts/Manager.h"
#include "duzi/toasts/NotificationStack.h"
#include "ui/sliders/Listener.h"
#include "ui/sliders/Listener_p.h"
#include "ui/sliders/Manager.h"

#include "support/FakeAchievementsManager.h"
#include "support/OthersText.h"
#include "support/RecordingServerGateway.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using brevont::domain::RoomId;
using ui::sliders::ReceivedGift;
using ui::sliders::ReceivedGiftPointer;

// Records what the listener asks of the slider manager; shows nothing.
class RecordingSliderManager : public ui::sliders::Manager
{
public:
    // One recorded call of showNotification, with the id that was handed back for it.
    struct Shown
    {
        int id;
        QString title;
        QString text;
        QPixmap picture;
        QPixmap largePicture;
    };
    QVector<Shown> shown;
    QVector<int> removed;
    // Lets a test answer a removal as a real slider's end would, by calling back into the listener
    // while it is still removing.
    std::function<void(int)> onRemove;

    // Ids start at 1 and rise by one with each call. Clearing shown does not reset the counter, so
    // tests read the id from the entry instead of assuming it.
    int showNotification(const QString& title, const QString& text, const QPixmap& picture,
        const QPixmap& largePicture) override
    {
        shown.append({ nextId_, title, text, picture, largePicture });
        return nextId_++;
    }
    // Only notes the id. The entry stays in shown, so shown.size() counts the sliders ever shown,
    // not those still up. The id is recorded before onRemove runs, so a callback already finds it
    // in removed.
    void removeNotification(int id) override
    {
        removed.append(id);
        if (onRemove)
            onRemove(id);
    }

private:
    int nextId_ = 1;
};

// Answers room lookups with what the test says, on the next loop turn.
class ScriptedRoomBrowser : public core::rooms::RoomBrowser
{
public:
    // Left empty, a lookup succeeds but finds no room, which is a different case from fail.
    QVector<QSharedPointer<core::rooms::IInfo>> answer;
    bool fail = false;
    // The ids asked for are ignored: whatever room is looked up, the scripted answer comes back.
    // That lets a test ask for room 5 and be told of room 77. Both answer and fail are read at the
    // call, not when the reply finishes.
    InfosReply* roomInfos(const QVector<RoomId>&) override
    {
        auto* reply = new InfosReply;
        if (!fail)
            reply->setValue(answer);
        // Finishing is put off so that the caller can connect to the reply it gets back before the
        // reply reports its end.
        reply->finishLater();
        return reply;
    }
};

// An animation whose frames tell their index by colour: frame 2 is filled with red 20, frame 0
// with black. One pixel is then enough to see which frame was taken. The red value stays within
// 255 up to index 25.
class FramesAnimation : public diduda::animation::Animation
{
public:
    explicit FramesAnimation(int count)
        : count_(count)
    {
    }
    // Stays true with a count of 0, so an animation without frames reaches the listener as a valid
    // one.
    bool isValid() const override { return true; }
    int frameRate() const override { return 25; }
    int frameCount() const override { return count_; }
    QSize size() const override { return QSize(81, 81); }
    QPixmap firstFrame(const QSize& size) const override { return frame(0, size); }
    QPixmap frame(int index, const QSize& size) const override
    {
        QPixmap picture(size);
        picture.fill(QColor(index * 10, 0, 0));
        return picture;
    }
    // There is no reply object to wait for here, so this class suits only code that asks for
    // single frames.
    duzi::base::Reply<QVector<QPixmap>>* renderFrames(const QSize&) const override { return nullptr; }

private:
    int count_;
};

// User pictures in one colour, chosen at the moment of the call. A picture fetched earlier keeps
// its colour when current changes afterwards, which is how the tests tell an old picture from a
// newly fetched one.
class ScriptedUserPictures : public ui::sliders::UserPictureSource
{
public:
    QColor current = Qt::green;
    // Applies to whichever user is asked about. Setting it emits nothing: a test ends the update
    // itself by emitting profilePictureChanged or profilePictureUpdateAborted.
    bool updating = false;
    QPixmap profilePicture(brevont::domain::UserId, const QString&, const QSize& size) override
    {
        QPixmap picture(size);
        picture.fill(current);
        return picture;
    }
    bool isUpdating(brevont::domain::UserId) const override { return updating; }
};

// Every room's picture in one colour.
class OneColourRoomPictures : public brevont::domain::RoomProfilePictureRepository
{
public:
    std::optional<QUrl> profilePictureUrl(const RoomId&) override { return std::nullopt; }
    QColor defaultImageColor(const RoomId&) override { return {}; }
    brevont::domain::ProfilePicture profilePicture(const RoomId& room, const QSize& size) override
    {
        asked << room;
        QPixmap pixmap(size);
        pixmap.fill(Qt::darkCyan);
        return { pixmap, false, false };
    }
    // The rooms in the order they were asked for, repeats included.
    QVector<RoomId> asked;
};

// A listener wired to recording and scripted neighbours. The tests call its steps directly, let
// the replies finish with turn(), and then compare what the manager recorded with the listener's
// own maps from slider id to user or room.
class SliderListenerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager_ = std::make_shared<RecordingSliderManager>();
        listener_ = std::make_unique<ui::sliders::Listener>(manager_);
        // The listener gets pointers to fixture members, so a test can change browser_ and
        // pictures_ at any time and the next call sees it.
        listener_->setRoomBrowser(&browser_);
        listener_->setUserPictureSource(&pictures_);
    }

    static QSharedPointer<core::rooms::IInfo> room(int table, const QString& name)
    {
        auto info = QSharedPointer<core::rooms::Info>::create(RoomId::fromTableId(table));
        info->setName(name);
        return info;
    }

    // Runs the event loop for 5 ms, enough for replies queued with finishLater to be delivered.
    // Without it a lookup or animation never comes back. It must stay well below the picture wait
    // that one test sets to 30 ms.
    static void turn() { QTest::qWait(5); }

    // The maps of remembered sliders live in the private part; the tests read them to see what a
    // later click or removal would act on.
    ui::sliders::ListenerPrivate* state() const { return listener_->privatePart(); }

    // Builds a new gift at each call. Its own picture is yellow, which has full green, so it
    // cannot be mistaken for an animation frame, whose green is 0.
    ReceivedGiftPointer gift() const
    {
        auto g = ReceivedGiftPointer::create();
        g->senderId = 1002;
        g->senderNickname = QStringLiteral("bob");
        g->name = QStringLiteral("Rose");
        QPixmap own(10, 10);
        own.fill(Qt::yellow);
        g->picture = own;
        return g;
    }

    // Delivers a gift together with an animation of that many frames. The reply has its value
    // first, goes to the listener next and finishes last, so the listener is already waiting when
    // the end is reported.
    void giveAnimation(int frames)
    {
        auto* reply = new ui::sliders::AnimationReply;
        reply->setValue(std::make_shared<FramesAnimation>(frames));
        // The gift is also kept in gift_, so the fixture holds a reference of its own while the
        // reply is under way.
        listener_->giftReceived(gift_ = gift(), reply, QSize(81, 81));
        reply->finishLater();
        turn();
    }

    std::shared_ptr<RecordingSliderManager> manager_;
    std::unique_ptr<ui::sliders::Listener> listener_;
    ScriptedRoomBrowser browser_;
    ScriptedUserPictures pictures_;
    ReceivedGiftPointer gift_;
};

// Covers two ways of getting no room: a lookup that succeeds with an empty list and one that
// finishes without a value. Neither may leave an entry in the maps, since no slider exists for it.
TEST_F(SliderListenerTest, EmptyOrFailedRoomLookupShowsNoSlider)
{
    listener_->quickJoinCodeCopied(RoomId::fromTableId(5));
    listener_->followingUserWentLive(QStringLiteral("Ann"), RoomId::fromTableId(5), QStringLiteral("Music"));
    // From here a lookup finishes without a value instead of with an empty list.
    browser_.fail = true;
    listener_->quickJoinCodeCopied(RoomId::fromTableId(5));
    turn();
    EXPECT_TRUE(manager_->shown.isEmpty());
    EXPECT_TRUE(state()->quickJoinCodeSliders.isEmpty());
    EXPECT_TRUE(state()->wentLiveSliders.isEmpty());
}

// The event names room 5 while the lookup answers with room 77, so the map shows which of the two
// is kept: the looked-up one. The text still uses the name passed with the event, Music, and not
// the looked-up Jazz.
TEST_F(SliderListenerTest, WentLiveShowsTitleAndTextAndMapsToTheLookedUpRoom)
{
    browser_.answer = { room(77, QStringLiteral("Jazz")) };
    listener_->followingUserWentLive(QStringLiteral("Ann"), RoomId::fromTableId(5), QStringLiteral("Music"));
    turn();
    ASSERT_EQ(manager_->shown.size(), 1);
    EXPECT_EQ(manager_->shown[0].title, QStringLiteral("Ann is LIVE"));
    EXPECT_EQ(manager_->shown[0].text, QStringLiteral("In Music"));
    EXPECT_TRUE(manager_->shown[0].largePicture.isNull());
    EXPECT_EQ(state()->wentLiveSliders.value(manager_->shown[0].id), RoomId::fromTableId(77));
}

// A followee going live and a followed room opening, as the chat server reports them, come up as
// sliders once the listener watches the live manager and the room directory.
TEST_F(SliderListenerTest, WatchedServicesEventsComeUpAsSliders)
{
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    core::live::Manager live(nullptr, nullptr, nullptr, gateway);
    core::rooms::RoomBrowser rooms(gateway);
    browser_.answer = { room(77, QStringLiteral("Jazz")) };
    const auto serverReports = [&gateway] {
        emit gateway->followingUserWentLive(
            1001, QStringLiteral("Ann"), RoomId::fromTableId(77), QStringLiteral("Music"));
        emit gateway->followedRoomGoesOnline(RoomId::fromTableId(78), QStringLiteral("Blues"));
    };
    // Reported once before watching, to show that the later sliders come from watch() and not from
    // the constructor. The count of 2 further down also shows that these early events are not
    // replayed.
    serverReports();
    turn();
    EXPECT_TRUE(manager_->shown.isEmpty()) << "not watched yet";

    listener_->watch(&live, &rooms, nullptr);
    serverReports();
    QTRY_COMPARE(manager_->shown.size(), 2);
    // Blues was reported second but comes first, because a followed room's opening needs no lookup
    // and its slider does not wait for a reply.
    EXPECT_EQ(manager_->shown[0].title, QStringLiteral("Blues"));
    EXPECT_EQ(manager_->shown[0].text, QStringLiteral("A room you follow is open"));
    EXPECT_EQ(state()->favouriteRoomSliders.value(manager_->shown[0].id), RoomId::fromTableId(78));
    EXPECT_EQ(manager_->shown[1].title, QStringLiteral("Ann is LIVE")) << "after its room's lookup";
    EXPECT_EQ(manager_->shown[1].text, QStringLiteral("In Music"));
    EXPECT_EQ(state()->wentLiveSliders.value(manager_->shown[1].id), RoomId::fromTableId(77));
}

// Without a picture source of its own the listener takes the rooms' pictures from the published
// repository: the went-live slider shows the looked-up room's.
TEST_F(SliderListenerTest, RoomSlidersShowTheRoomsPictureFromTheRepository)
{
    auto pictures = std::make_shared<OneColourRoomPictures>();
    core::Core::Services services;
    services.roomProfilePictureRepository = pictures;
    testsupport::PublishedCore published(services);
    browser_.answer = { room(77, QStringLiteral("Jazz")) };
    listener_->followingUserWentLive(QStringLiteral("Ann"), RoomId::fromTableId(5), QStringLiteral("Music"));
    QTRY_COMPARE(manager_->shown.size(), 1);
    // One request in all, and for the looked-up room 77 although the event named room 5.
    EXPECT_EQ(pictures->asked, QVector<RoomId> { RoomId::fromTableId(77) });
    const QImage shown = manager_->shown[0].picture.toImage();
    ASSERT_FALSE(shown.isNull());
    // Only the centre pixel is compared, so the test does not depend on how the edges of the
    // picture are drawn.
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::darkCyan));
}

// A copied quick join code, announced on the event bus, is confirmed by a slider about its room.
TEST(SliderListenerOnTheBus, ACopiedQuickJoinCodeIsConfirmed)
{
    // The bus has to exist before the listener is built, and the inner block ends the listener
    // before the bus is torn down. The fixture would not do, because its SetUp builds a listener
    // before the test body runs.
    core::events::Bus::init();
    {
        auto manager = std::make_shared<RecordingSliderManager>();
        ui::sliders::Listener listener(manager);
        ScriptedRoomBrowser browser;
        auto info = QSharedPointer<core::rooms::Info>::create(RoomId::fromTableId(5));
        info->setName(QStringLiteral("Jazz"));
        browser.answer = { info };
        listener.setRoomBrowser(&browser);
        core::events::Bus::send(new core::events::ShowQuickJoinRoomCodeSliderEvent(RoomId::fromTableId(5)));
        QTRY_COMPARE(manager->shown.size(), 1);
        EXPECT_EQ(manager->shown[0].title, QStringLiteral("Jazz"));
        EXPECT_EQ(manager->shown[0].text, QStringLiteral("Quick join code copied to your clipboard"));
    }
    core::events::Bus::teardown();
}

// The nickname and the room's name stand in their own isolates: an override in one cannot turn
// "is LIVE" or "In".
TEST_F(SliderListenerTest, WentLiveKeepsOverridesInsideTheNames)
{
    browser_.answer = { room(77, QStringLiteral("Jazz")) };
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
        // Emptied in each round so that index 0 is this round's slider.
        manager_->shown.clear();
        listener_->followingUserWentLive(hostile.text, RoomId::fromTableId(5), hostile.text);
        turn();
        ASSERT_EQ(manager_->shown.size(), 1);
        EXPECT_TRUE(testsupport::shownAsOthersText(manager_->shown[0].title, QStringLiteral("%1 is LIVE"), hostile.visible));
        EXPECT_TRUE(testsupport::shownAsOthersText(manager_->shown[0].text, QStringLiteral("In %1"), hostile.visible));
    }
}

// Unlike the went-live slider, this one is remembered under the event's room: the lookup answers
// with 77, yet the map holds 5. The looked-up room only supplies the title. Asking twice for room
// 5 shows ids 1 and 2, removes 1 and leaves the single entry for 2.
TEST_F(SliderListenerTest, QuickJoinCodeUsesTheEventsRoomAndReplacesTheRoomsEarlierSlider)
{
    browser_.answer = { room(77, QStringLiteral("Jazz")) };
    listener_->quickJoinCodeCopied(RoomId::fromTableId(5));
    turn();
    listener_->quickJoinCodeCopied(RoomId::fromTableId(5));
    turn();
    ASSERT_EQ(manager_->shown.size(), 2);
    EXPECT_EQ(manager_->shown[1].title, QStringLiteral("Jazz"));
    EXPECT_EQ(manager_->shown[1].text, QStringLiteral("Quick join code copied to your clipboard"));
    EXPECT_EQ(manager_->removed, QVector<int>({ manager_->shown[0].id }));
    EXPECT_EQ(state()->quickJoinCodeSliders.size(), 1);
    EXPECT_EQ(state()->quickJoinCodeSliders.value(manager_->shown[1].id), RoomId::fromTableId(5));
}

TEST_F(SliderListenerTest, GiftTakesTheMiddleFrameOrKeepsItsOwnPicture)
{
    // The middle is the frame count halved and rounded down: 5 frames give index 2 and red 20, 2
    // give index 1 and red 10, 1 gives index 0 and red 0. With no frames there is nothing to take
    // and the yellow picture stays.
    const struct
    {
        int frames;
        int expectedRed; // frame index × 10, or -1 for the gift's own picture
    } rows[] = { { 5, 20 }, { 2, 10 }, { 1, 0 }, { 0, -1 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.frames);
        manager_->shown.clear();
        giveAnimation(row.frames);
        ASSERT_EQ(manager_->shown.size(), 1) << "the slider shows in every case";
        // The gift's own picture is only 10 by 10, so the sampled point has to stay below 10 to
        // lie inside it as well.
        const QColor colour = manager_->shown[0].largePicture.toImage().pixelColor(5, 5);
        if (row.expectedRed < 0)
            EXPECT_EQ(colour, QColor(Qt::yellow));
        else
            EXPECT_EQ(colour, QColor(row.expectedRed, 0, 0));
        EXPECT_EQ(manager_->shown[0].text, QStringLiteral("bob sent you a Rose!"));
        // The whole sentence stands in the text; the title is left empty.
        EXPECT_EQ(manager_->shown[0].title, QString());
        EXPECT_EQ(state()->giftSliders.value(manager_->shown[0].id), 1002);
    }
}

// The reply finishes without a value, so there is no animation object at all. That differs from a
// valid animation with 0 frames, which still gets a slider with the gift's own picture.
TEST_F(SliderListenerTest, GiftWithoutAnimationGetsNoSlider)
{
    auto* reply = new ui::sliders::AnimationReply;
    listener_->giftReceived(gift(), reply, QSize(81, 81));
    reply->finishLater();
    turn();
    EXPECT_TRUE(manager_->shown.isEmpty());
}

// While the sender's picture is being updated the gift slider is held back. Only a signal for
// sender 1002 releases it; the one for 999 must pass without effect.
TEST_F(SliderListenerTest, PictureUpdateOfAnotherUserWaitsTheSendersShowsTheSlider)
{
    pictures_.updating = true;
    giveAnimation(3);
    EXPECT_TRUE(manager_->shown.isEmpty());
    emit pictures_.profilePictureChanged(999);
    EXPECT_TRUE(manager_->shown.isEmpty());
    // Changed after the wait began, so a magenta slider proves that the picture was fetched again
    // when the update ended, not reused from before.
    pictures_.current = Qt::magenta;
    emit pictures_.profilePictureChanged(1002);
    ASSERT_EQ(manager_->shown.size(), 1);
    EXPECT_EQ(manager_->shown[0].picture.toImage().pixelColor(22, 22), QColor(Qt::magenta));
    EXPECT_EQ(state()->giftSliders.value(manager_->shown[0].id), 1002);
    // Sent again, both ways an update can end, to show that the listener no longer waits for
    // either; otherwise the same gift would come up a second time.
    emit pictures_.profilePictureChanged(1002);
    emit pictures_.profilePictureUpdateAborted(1002);
    EXPECT_EQ(manager_->shown.size(), 1) << "both steps went with the first answer";
}

TEST_F(SliderListenerTest, AbortedPictureUpdateShowsThePictureObtainedBefore)
{
    pictures_.updating = true;
    pictures_.current = Qt::green;
    giveAnimation(3);
    // By now a new fetch would give magenta. The green found below therefore has to be the picture
    // taken when the gift arrived.
    pictures_.current = Qt::magenta;
    emit pictures_.profilePictureUpdateAborted(1002);
    ASSERT_EQ(manager_->shown.size(), 1);
    EXPECT_EQ(manager_->shown[0].picture.toImage().pixelColor(22, 22), QColor(Qt::green));
}

TEST_F(SliderListenerTest, PictureUpdateThatNeverEndsStillShowsTheSliderWithThePictureBefore)
{
    // Set before the gift arrives, so that it holds for the wait the gift starts. 30 ms is longer
    // than the 5 ms of turn(), which leaves time to see that nothing is shown yet.
    listener_->setPictureWaitMs(30);
    pictures_.updating = true;
    pictures_.current = Qt::green;
    giveAnimation(3);
    EXPECT_TRUE(manager_->shown.isEmpty());
    // The slider is due after about 30 ms; 2000 ms is only the upper limit for a slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(manager_->shown.size(), 1, 2000);
    EXPECT_EQ(manager_->shown[0].picture.toImage().pixelColor(22, 22), QColor(Qt::green));
    // An answer that comes after the wait has run out must not show the gift again.
    emit pictures_.profilePictureChanged(1002);
    EXPECT_EQ(manager_->shown.size(), 1);
}

TEST_F(SliderListenerTest, TakingDownRemovesEveryRememberedSliderEvenWhenMapsChangeMeanwhile)
{
    browser_.answer = { room(77, QStringLiteral("Jazz")) };
    // Three different rooms, since a second code for the same room would replace the first slider
    // and spoil the count.
    for (int t = 1; t <= 3; ++t)
        listener_->quickJoinCodeCopied(RoomId::fromTableId(t));
    turn();
    // The fourth slider, so its id is in shown[3]. The three codes have to be finished by the turn
    // above for this order to hold.
    giveAnimation(1);
    listener_->zulComesOnline(1003, QStringLiteral("carol"), QPixmap());
    ASSERT_EQ(manager_->shown.size(), 5);
    // A removal that ends a slider changes the maps while they are being taken down.
    manager_->onRemove = [this](int id) { emit manager_->notificationActivated(id, false); };
    // The listener answers by removing each slider it remembers, and each removal calls straight
    // back with notificationActivated, which drops entries from the same maps. Exactly five
    // removals show that no id is skipped or taken twice on the way.
    emit manager_->allNotificationsRemoved();
    EXPECT_EQ(manager_->removed.size(), 5);
    EXPECT_EQ(manager_->removed.first(), manager_->shown[3].id) << "gift sliders first";
    EXPECT_TRUE(state()->giftSliders.isEmpty());
    EXPECT_TRUE(state()->comesOnlineSliders.isEmpty());
    EXPECT_TRUE(state()->quickJoinCodeSliders.isEmpty());
}

// This slider needs no lookup, so it is shown within the call and no turn is needed. The click,
// passed as true, has to request the conversation with user 1003 and also forget the slider.
TEST_F(SliderListenerTest, ClickedComesOnlineSliderAsksForTheConversation)
{
    listener_->zulComesOnline(1003, QStringLiteral("carol"), QPixmap());
    QSignalSpy open(listener_.get(), &ui::sliders::Listener::openImRequested);
    emit manager_->notificationActivated(manager_->shown[0].id, true);
    ASSERT_EQ(open.count(), 1);
    EXPECT_EQ(open[0][0].toInt(), 1003);
    EXPECT_TRUE(state()->comesOnlineSliders.isEmpty());
}

// Uses the real manager. The first slider is removed before the second is shown, so b being a + 1
// proves that a freed id is not handed out again; a late update for a removed slider then returns
// false instead of changing another one.
TEST(SliderManager, IdsAreConsecutiveNeverReusedAndTakeDownsFollowTheSession)
{
    ui::sliders::Manager manager;
    // A fixed area keeps the stack independent of the screen the test runs on.
    manager.toasts()->stack()->setAreaSource([] { return QRect(0, 0, 1920, 1040); });
    core::SessionState session(nullptr);
    manager.watchSession(&session);
    QSignalSpy removedAll(&manager, &ui::sliders::Manager::allNotificationsRemoved);
    const int a = manager.showNotification("A", "a", {}, {});
    manager.removeNotification(a);
    const int b = manager.showNotification("B", "b", {}, {});
    EXPECT_EQ(b, a + 1);
    EXPECT_TRUE(manager.updateNotification(b, "bb"));
    EXPECT_FALSE(manager.updateNotification(a, "x"));
    EXPECT_FALSE(manager.updateNotification(-1, "x"));
    manager.removeNotification(12345); // ignored
    emit session.connectionLost();
    EXPECT_EQ(removedAll.count(), 1);
    EXPECT_EQ(manager.shownCount(), 0);
    // Puts something up again, so that the logout has a slider of its own to take down.
    manager.showNotification("C", "c", {}, {});
    emit session.loggedOut(QString());
    EXPECT_EQ(removedAll.count(), 2);
    EXPECT_EQ(manager.shownCount(), 0);
}

TEST(SliderListenerLoad, AThousandSlidersShownAndDismissedLeaveNoWidgetAndEmptyMaps)
{
    // Widgets released with deleteLater go only when their DeferredDelete event is delivered.
    // processEvents does not deliver those posted at this loop level, so they are sent explicitly.
    auto flushDeletes = [] {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Clears what earlier tests left pending, or those widgets would count in the number to
    // compare with.
    flushDeletes();
    const int widgetsBefore = QApplication::allWidgets().size();
    {
        auto manager = std::make_shared<ui::sliders::Manager>();
        manager->toasts()->stack()->setAreaSource([] { return QRect(0, 0, 1920, 1040); });
        ui::sliders::Listener listener(manager);
        for (int i = 0; i < 1000; ++i) {
            listener.zulComesOnline(2000 + i, QStringLiteral("user %1").arg(i), QPixmap());
            listener.favouriteRoomOpened(RoomId::fromTableId(i + 1), QStringLiteral("room"), QPixmap());
            const QList<QWidget*> cards = manager->toasts()->stack()->cards();
            // Each round shows two sliders and closes one card; whatever remains is left to
            // removeAllNotifications below.
            cards.last()->close();
            // Flushing at rounds 0, 100 and so on up to 900 keeps pending deletions from piling
            // up, without running the event loop in every round.
            if (i % 100 == 0)
                flushDeletes();
        }
        flushDeletes();
        manager->removeAllNotifications();
        flushDeletes();
        EXPECT_TRUE(listener.privatePart()->comesOnlineSliders.isEmpty());
        EXPECT_TRUE(listener.privatePart()->favouriteRoomSliders.isEmpty());
        EXPECT_EQ(manager->shownCount(), 0);
    }
    // The manager and the listener are gone by now; deletions posted while they went still have to
    // be delivered before the widgets are counted.
    flushDeletes();
    EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore);
}

} // namespace
