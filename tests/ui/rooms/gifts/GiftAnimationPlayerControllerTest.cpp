// The room's gift animations on a real room session and gift listener: which gifts play in which
// room, and what the animation says of sender, receiver and gift.

#include "ui/rooms/gifts/GiftAnimationPlayerController.h"

#include "core/Core.h"
#include "core/gifts/Listener.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/rooms/SessionServices.h"
#include "tests/support/WorldIds.h"
#include "ui/gifts/AnimationPlayer.h"

#include "support/FakeAchievementsManager.h"
#include "support/QtPrinters.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QTest>
#include <QUrlQuery>

namespace {

using brevont::domain::MemberData;
using brevont::domain::RoomId;
using core::rooms::Session;
using ui::gifts::AnimationPlayer;
using ui::rooms::GiftAnimationPlayerController;

// Real sessions and a real gift listener run on recording gateways. The tests emit gift signals on
// the gateway, the listener picks them up, and the controllers show them. A controller is given
// just its session; the listener is put into the core's services. The tests then look for the
// AnimationPlayer inside each controller's container.
class GiftAnimationPlayerControllerTest : public ::testing::Test
{
protected:
    GiftAnimationPlayerControllerTest()
        : core_(coreServices())
    {
    }

    // Runs while core_ is being constructed and reads the listener member, which is why core_ is
    // declared after it.
    core::Core::Services coreServices()
    {
        core::Core::Services s;
        s.giftsListener = listener;
        return s;
    }

    // Builds a session and plays the server's part by hand: join, then the join answer, then the
    // member list. The session starts with a table id alone and gets its group id from the answer.
    QSharedPointer<Session> joinedSession(int table, int group)
    {
        core::rooms::SessionServices services;
        services.mediaGateway = media;
        // The own user is 1002, bob in the member list below, and both the audio and the session
        // services have to agree on it.
        services.audio.ownUserId = [] { return 1002; };
        services.audio.lateReconnectDelayMs = [] { return 1000; };
        services.ownUserId = [] { return 1002; };
        services.isAdministeredRoom = [](int) { return false; };
        services.joinToken = [](int) { return QString(); };
        services.muteSpeakerOnRoomJoin = [] { return false; };
        services.privateRoomsMuteMic = [] { return false; };
        auto s = QSharedPointer<Session>::create(
            QSharedPointer<core::rooms::Info>::create(RoomId::fromTableId(table)), gateway,
            QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
        s->join();
        brevont::domain::RoomJoinData data;
        data.roomId = RoomId::fromTableId(table);
        // The gift signals name a room by its group id. Without this line no gift could be matched
        // to the session.
        data.roomId.setGroupId(group);
        data.name = QStringLiteral("Room %1").arg(table);
        data.audioChannelCount = 2;
        s->onJoined(data);
        // Colour, achievement and flair are filled in for alice alone, because the test checks
        // these looks on the sender's side of the animation.
        MemberData alice;
        alice.uid = 1001;
        alice.nickname = QStringLiteral("alice");
        alice.nameColor = QColor(QStringLiteral("#aa3300"));
        alice.achievement = 3;
        alice.flairIconName = QStringLiteral("gold");
        MemberData me;
        me.uid = 1002;
        me.nickname = QStringLiteral("bob");
        // Comes after onJoined() because it addresses the room by the group id that the answer
        // brought.
        s->onMemberListReceived({ RoomId::fromGroupId(group), { alice, me }, true });
        return s;
    }

    // The controller's container, shown in a window, as the chat area would hold it.
    static QWidget* hosted(GiftAnimationPlayerController& controller, QWidget& host)
    {
        auto* layout = new QHBoxLayout(&host);
        // Adding the container to the layout makes the host its parent, so the host deletes it
        // together with its other children.
        layout->addWidget(controller.widget());
        host.resize(420, 420);
        host.show();
        return controller.widget();
    }

    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    // The media gateway writes into the server gateway's call list, so it needs that object to be
    // constructed first.
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    std::shared_ptr<core::gifts::Listener> listener = std::make_shared<core::gifts::Listener>(gateway);
    testsupport::PublishedCore core_;
};

TEST_F(GiftAnimationPlayerControllerTest, PlaysTheGiftsOfItsOwnRoomOnly)
{
    // Two rooms are open at once on the same listener, so both controllers hear about every gift
    // and each has to pick out its own.
    GiftAnimationPlayerController lounge(joinedSession(5001, world::loungeGroup));
    GiftAnimationPlayerController other(joinedSession(5003, world::alicesPlaceGroup));
    QWidget loungeHost;
    QWidget otherHost;
    QWidget* loungeContainer = hosted(lounge, loungeHost);
    QWidget* otherContainer = hosted(other, otherHost);
    // The container lies over the chat area, so mouse events have to pass through to what is
    // beneath it.
    EXPECT_TRUE(loungeContainer->testAttribute(Qt::WA_TransparentForMouseEvents));

    // The gift carries the lounge's group id, so a matching room alone is not enough to make it
    // play here.
    emit gateway->giftReceived(RoomId::fromGroupId(world::loungeGroup), 7, QStringLiteral("Rose"), 1001,
        QStringLiteral("alice"), QString(), 0, 10, 1);
    emit gateway->giftConfirmationReceived(1001, 7, 10, 2);
    EXPECT_EQ(loungeContainer->findChild<AnimationPlayer*>(), nullptr)
        << "gifts to or from me play elsewhere";

    // The receiver is bob, the own user, yet this one does play: it arrives as a gift seen in the
    // room, not as the personal notice above.
    emit gateway->giftToUserInRoomReceived(RoomId::fromGroupId(world::loungeGroup), 1002,
        QStringLiteral("bob"), 7, QStringLiteral("Rose"), 1001, QStringLiteral("alice"), 25, 3);
    // Ends the test on failure, since the player found below is dereferenced.
    ASSERT_EQ(loungeContainer->findChildren<AnimationPlayer*>().size(), 1);
    EXPECT_EQ(otherContainer->findChild<AnimationPlayer*>(), nullptr) << "another room's gift";
    AnimationPlayer* player = loungeContainer->findChild<AnimationPlayer*>();
    QTRY_VERIFY(player->isPlaying()); // once the chat area shows the player
    const ui::gifts::AnimationInfo item = player->currentAnimation();
    // The names are still placeholders at this stage; the sender, receiver and gift travel in
    // separate fields of the animation.
    EXPECT_EQ(item.text, QStringLiteral("%%user_from%% sent %%user_to%% <br>a %%gift%%!"));
    EXPECT_EQ(item.points, 25);
    EXPECT_EQ(item.from.uid, 1001);
    EXPECT_EQ(item.from.color, QColor(QStringLiteral("#aa3300")));
    // The address combines both ids of the room, group 2001 from the join answer and table 5001
    // from the start, with alice's uid.
    EXPECT_EQ(item.from.avatar.toString(),
        QStringLiteral(
            "resources://room_member_profile?groupId=2001&tableId=5001&roomMemberId=1001&width=30&height=30"))
        << item.from.avatar.toString().toStdString();
    // Alice's achievement value 3 from the member list turns up as the level.
    EXPECT_EQ(item.from.alevel.toString(), QStringLiteral("achievements://achievement?level=3"));
    EXPECT_EQ(item.from.flair.toString(), QStringLiteral("resources://room_member_flair?flairIconName=gold"));
    EXPECT_EQ(item.to.uid, 1002);
    EXPECT_EQ(item.to.nickname, QStringLiteral("bob"));
    EXPECT_TRUE(item.to.avatar.isEmpty()) << "the receiver's picture is never asked for";
    EXPECT_EQ(QUrlQuery(item.image).queryItemValue(QStringLiteral("size")), QStringLiteral("4"));
    EXPECT_EQ(item.image.host(), QStringLiteral("gift"));
    EXPECT_EQ(item.video.toString(), QStringLiteral("resources://gift_animation?giftId=7"));

    // Sender 4242 is not in the member list, and the points are missing altogether. The signal
    // goes to the other room, whose controller has not made a player so far.
    emit gateway->giftToRoomReceived(RoomId::fromGroupId(world::alicesPlaceGroup), 8, QStringLiteral("Cake"),
        4242, QStringLiteral("stranger"), QString(), std::nullopt, 4);
    ASSERT_EQ(otherContainer->findChildren<AnimationPlayer*>().size(), 1);
    QTRY_VERIFY(otherContainer->findChild<AnimationPlayer*>()->isPlaying());
    const ui::gifts::AnimationInfo roomGift
        = otherContainer->findChild<AnimationPlayer*>()->currentAnimation();
    EXPECT_EQ(roomGift.text, QStringLiteral("%%user_from%% sent the room <br>a %%gift%%!"));
    // A gift to the whole room has no single receiver, which shows as uid 0 and an empty nickname.
    EXPECT_EQ(roomGift.to.uid, 0);
    EXPECT_TRUE(roomGift.to.nickname.isEmpty());
    // Missing points become -1, which keeps them apart from a gift worth 0.
    EXPECT_EQ(roomGift.points, -1);
    EXPECT_FALSE(roomGift.from.color.isValid()) << "a sender outside the room has no looks";
    EXPECT_TRUE(roomGift.from.avatar.isEmpty());

    // Two more gifts for the lounge, the first without a name. Neither may add a second player
    // next to the existing one.
    emit gateway->giftToRoomReceived(RoomId::fromGroupId(world::loungeGroup), 9, QString(), 1001,
        QStringLiteral("alice"), QString(), 5, 5);
    emit gateway->giftToRoomReceived(RoomId::fromGroupId(world::loungeGroup), 8, QStringLiteral("Cake"), 1001,
        QStringLiteral("alice"), QString(), 5, 6);
    EXPECT_EQ(loungeContainer->findChildren<AnimationPlayer*>().size(), 1) << "one player for every gift";
}

} // namespace
