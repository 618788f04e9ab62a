/*
 * Checks that server events emitted on a recording gateway end up in the right room's session,
 * seen through chat entries, unread state, gift records and member badges. Gift events pass
 * through a gift listener whose signal is connected to the manager. Rooms are joined and looked up
 * by table id, but events name them by group id, which is the table id plus 1000. The tests look
 * at results right after each emit without running an event loop, so they rely on direct signal
 * delivery.
 */
#include "core/chatlog/CommonChatlogImpl.h"
#include "core/chatlog/messages/Messages.h"
#include "core/gifts/GiftRecords.h"
#include "core/gifts/Listener.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Manager.h"
#include "core/rooms/MemberChanges.h"
#include "core/rooms/Session.h"
#include "core/session/SessionState.h"
#include "domain/ServerGateway.h"

#include "support/LogCapture.h"
#include "support/QtPrinters.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"

#include <gtest/gtest.h>

namespace {

using brevont::domain::RoomId;
using core::chatlog::messages::Message;
using core::rooms::Manager;
using core::rooms::Session;

constexpr int kRoutingOwnUid = 10;

// The room manager with two joined rooms (tables 5 and 6, groups 1005 and 1006), each with
// members own, 1 and 2.
class RoomManagerIncoming : public ::testing::Test
{
protected:
    void SetUp() override
    {
        core::rooms::ManagerServices services;
        // Nothing in SetUp runs the event loop, so room 6's request may still be queued when its
        // answer is emitted; a room that is already listed takes the answer all the same.
        services.timings.delayBetweenRoomJoinsMs = 0;
        services.roomInfo = [](const RoomId& id) { return QSharedPointer<core::rooms::Info>::create(id); };
        services.session.mediaGateway = media;
        services.session.audio.ownUserId = [] { return kRoutingOwnUid; };
        services.session.ownUserId = [] { return kRoutingOwnUid; };
        services.session.giftHighlightSeconds = [] { return 60; };
        // The services are handed over here, so the fields above must be filled in before this
        // line.
        manager = std::make_unique<Manager>(
            &sessionState, gateway, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), services);
        // Without this connection the listener would still make gift records, but they would not
        // reach the manager. The manager is the receiver, so the connection ends with it.
        QObject::connect(
            &listener, &core::gifts::Listener::giftReceived, manager.get(), &Manager::onGiftReceived);
        // The order within a round matters: the join lists the room, the answer gives its session
        // the group id, and the member list is then addressed by that id. Room 6 comes last and so
        // stays the selected room.
        for (int table : { 5, 6 }) {
            manager->joinRoom(RoomId::fromTableId(table), 1);
            brevont::domain::RoomJoinData data;
            data.roomId = RoomId::fromTableId(table);
            // Table 5 becomes group 1005 and table 6 group 1006, the ids the tests put into their
            // events.
            data.roomId.setGroupId(table + 1000);
            data.name = QStringLiteral("Room %1").arg(table);
            emit gateway->joined(data);
            brevont::domain::MemberListData members;
            members.roomId = RoomId::fromGroupId(table + 1000);
            for (int uid : { kRoutingOwnUid, 1, 2 }) {
                brevont::domain::MemberData m;
                m.uid = uid;
                m.nickname = QStringLiteral("user%1").arg(uid);
                members.members.append(m);
            }
            members.listCompleted = true;
            emit gateway->memberListReceived(members);
        }
    }

    // Entry kinds of a room's chat log after its history-off notice.
    QVector<Message::Type> entries(int table) const
    {
        // Every local warning is left out, wherever it stands in the log, so a test that expects
        // one can't look for it through this helper.
        QVector<Message::Type> types;
        // The session is used without a null check, so the table must be one whose room is still
        // open.
        for (const auto& m : manager->findSession(RoomId::fromTableId(table))->chatlog()->messages()) {
            if (m->type != Message::Type::Timestamp && m->type != Message::Type::LocalWarning)
                types.append(m->type);
        }
        return types;
    }

    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    core::SessionState sessionState { nullptr };
    core::gifts::Listener listener { gateway };
    // Declared last and therefore destroyed first, while the session state it was given by pointer
    // and the listener connected to it still exist.
    std::unique_ptr<Manager> manager;
};

TEST_F(RoomManagerIncoming, EventsReachTheSessionOfTheirRoomOnly)
{
    using T = Message::Type;
    const RoomId five = RoomId::fromGroupId(1005);
    // The ids 11 to 16 given to these events let the later edit, report and deletion name a single
    // message; the whisper carries none.
    emit gateway->textMessageReceived({ five, 1, "hi", std::nullopt, 11 });
    emit gateway->stickerMessageReceived({ five, 2, "cat", 12 });
    emit gateway->whisperMessageReceived({ five, 1, "psst", false });
    emit gateway->systemMessageReceived({ five, "notice", 13 });
    emit gateway->welcomeMessageReceived({ five, "welcome", 14 });
    emit gateway->giftToRoomReceived(five, 3, "Rose", 1, "user1", "for all", std::nullopt, 15);
    emit gateway->giftToUserInRoomReceived(five, 2, "user2", 3, "Rose", 1, "user1", 7, 16);
    // The expected kinds stand in the order of the emits, so this checks the order of the log as
    // well as the routing.
    EXPECT_EQ(entries(5),
        QVector<T>({ T::Text, T::Sticker, T::Whisper, T::ServerWarning, T::RoomWelcome, T::Gift, T::Gift }));
    EXPECT_TRUE(entries(6).isEmpty());

    // An edit changes the text but keeps the entry, so message 11 still counts as Text below.
    emit gateway->messageUpdated(five, 11, "edited");
    emit gateway->roomMessageReported(five, 12);
    emit gateway->messageDeleted(five, 13, false);
    emit gateway->allMessagesFromUserDeleted(five, 2, 99, "admin");
    // Of seven entries five stay. The notice, id 13, was deleted, and the sticker was both the
    // reported message 12 and a line of user 2. The gift to user 2 remains, because user 1 sent
    // it.
    EXPECT_EQ(entries(5), QVector<T>({ T::Text, T::Whisper, T::RoomWelcome, T::Gift, T::Gift }));
    emit gateway->roomChatHistoryCleared(five, 1, QDateTime::currentDateTime(), 20);
    // Clearing leaves a single entry that tells of the clearing, in place of the five before it.
    EXPECT_EQ(entries(5), QVector<T>({ T::HistoryCleared }));
    EXPECT_TRUE(entries(6).isEmpty());
}

TEST_F(RoomManagerIncoming, TheSelectedRoomsChatIsTheOneOnScreen)
{
    const RoomId five = RoomId::fromGroupId(1005);
    const RoomId six = RoomId::fromGroupId(1006);
    const QSharedPointer<Session> fifth = manager->findSession(RoomId::fromTableId(5));
    const QSharedPointer<Session> sixth = manager->findSession(RoomId::fromTableId(6));
    // Room 6 was chosen last: its lines are seen as they come, room 5's wait unread.
    emit gateway->systemMessageReceived({ six, "notice", 13 });
    emit gateway->systemMessageReceived({ five, "notice", 14 });
    EXPECT_FALSE(sixth->hasUnreadMessages());
    EXPECT_TRUE(fifth->hasUnreadMessages());
    // Choosing room 5 shows its chat (read) and takes room 6's off screen.
    manager->selectRoom(RoomId::fromTableId(5), true);
    // Selecting alone resets the unread state; no event comes in between.
    EXPECT_FALSE(fifth->hasUnreadMessages());
    emit gateway->systemMessageReceived({ six, "notice", 15 });
    EXPECT_TRUE(sixth->hasUnreadMessages());
    // With no room chosen, every new line is unread.
    manager->deselectAllRooms();
    // Room 5 was read when it was selected above, so its unread state below can come only from
    // this notice.
    emit gateway->systemMessageReceived({ five, "notice", 16 });
    EXPECT_TRUE(fifth->hasUnreadMessages());
}

TEST_F(RoomManagerIncoming, EventsOfRoomsWithoutASessionAreDroppedSilently)
{
    // Turns on debug output for all logging categories before the first event, so even a debug
    // line about a dropped event would fail the check.
    testsupport::LogCapture capture(QStringLiteral("*.debug=true"));
    const RoomId other = RoomId::fromGroupId(4242);
    emit gateway->textMessageReceived({ other, 1, "hi", std::nullopt, 11 });
    emit gateway->messageDeleted(other, 11, false);
    emit gateway->followerChangedReceived({ other, 1, true });
    EXPECT_TRUE(capture.isEmpty()) << qPrintable(capture.text());
    EXPECT_TRUE(entries(5).isEmpty());

    // Gifts are the exception to the silence: one for an unknown room is dropped too, but leaves a
    // log line.
    emit gateway->giftToRoomReceived(other, 3, "Rose", 1, "user1", "for all", std::nullopt, 15);
    EXPECT_TRUE(capture.contains("Ignoring UserToRoomGift, no active room session found with id: "));
    // A gift to the own user is not a room's.
    capture.clear();
    // The event names room 5, which does have a session, and still adds no chat entry and no log
    // line. The capture was cleared first, as the line from the gift before would fail the check.
    emit gateway->giftReceived(RoomId::fromGroupId(1005), 3, "Rose", 1, "user1", "hi", 60, std::nullopt, 17);
    EXPECT_TRUE(capture.isEmpty());
    EXPECT_TRUE(entries(5).isEmpty());
}

TEST_F(RoomManagerIncoming, ListenerRecordsCarryTheEventsFields)
{
    QVector<QSharedPointer<core::gifts::BaseGift>> gifts;
    QObject::connect(&listener, &core::gifts::Listener::giftReceived,
        [&gifts](const QSharedPointer<core::gifts::BaseGift>& g) { gifts.append(g); });
    // The last two arguments are the credits and the message id. Zero credits are kept as 0, while
    // a message id of 0 becomes no id.
    emit gateway->giftToUserInRoomReceived(
        RoomId::fromGroupId(1005), 2, "user2", 3, "Rose", 1, "user1", 0, 0);
    // Here the credits are absent, which the record shows as -1 and so keeps apart from a real 0.
    // The negative id -3 also becomes no id.
    emit gateway->giftToRoomReceived(
        RoomId::fromGroupId(1005), 4, "Cake", 1, "user1", "yum", std::nullopt, -3);
    emit gateway->giftConfirmationReceived(2, 5, 9, 1);
    // Stops the test on a wrong count, since the lines below index the list and cast by position.
    ASSERT_EQ(gifts.size(), 3);
    const auto toUser = gifts[0].staticCast<core::gifts::UserToUserGift>();
    EXPECT_EQ(toUser->kind, core::gifts::BaseGift::UserToUser);
    EXPECT_EQ(toUser->receiverUserId, 2);
    EXPECT_EQ(toUser->vgiftCredits, 0);
    EXPECT_FALSE(toUser->messageId);
    // The record takes its time from the clock, so two seconds of difference are allowed for a
    // tick between the emit and this check.
    EXPECT_LE(qAbs(toUser->receivedAt - QDateTime::currentSecsSinceEpoch()), 2);
    EXPECT_EQ(gifts[1]->vgiftCredits, -1);
    EXPECT_FALSE(gifts[1]->messageId);
    EXPECT_EQ(gifts[1].staticCast<core::gifts::UserToRoomGift>()->messageText, QStringLiteral("yum"));
    EXPECT_EQ(gifts[2]->kind, core::gifts::BaseGift::MeToUser);
    EXPECT_EQ(gifts[2]->messageId, 1);
}

// A member's flair, crown, recent gift and big-spender tier after the join: the user's own badges
// reach that member in every room, a recent gift only the room it was given in. Each change goes
// through the room's change stream, which the member list listens to.
TEST_F(RoomManagerIncoming, MemberBadgesReachTheMembersTheyBelongTo)
{
    using brevont::domain::Achievement;
    using brevont::domain::BigSpenderTier;
    using brevont::domain::Gift;
    using core::rooms::MemberChange;
    // Changes by table, each as "uid:number of the change kind". The connections are made after
    // SetUp, so changes during the joins are not in it.
    QMap<int, QStringList> heard;
    for (int table : { 5, 6 }) {
        QObject::connect(manager->findSession(RoomId::fromTableId(table))->memberChanges(),
            &core::rooms::MemberChanges::memberChanged, [&heard, table](int uid, MemberChange what) {
                heard[table] << QStringLiteral("%1:%2").arg(uid).arg(int(what));
            });
    }
    // Builds the same text as the slot above; the two formats have to stay alike for the
    // comparison to work.
    const auto change = [](int uid, MemberChange what) { return QStringLiteral("%1:%2").arg(uid).arg(int(what)); };
    const auto member = [this](int table, int uid) {
        return manager->findSession(RoomId::fromTableId(table))->member(uid);
    };

    // The first three events name no room and so apply in both; the fourth names group 1006 and
    // applies in room 6 alone.
    emit gateway->userFlairIconChanged(1, QStringLiteral("gold"));
    emit gateway->achievementLevelChanged(2, Achievement(4), Gift(77));
    emit gateway->memberBigSpenderTierChangedReceived({ 1, 3 });
    emit gateway->memberVgiftStatusChangedReceived({ RoomId::fromGroupId(1006), 2, 12 });
    // Users who are no members change nothing.
    emit gateway->userFlairIconChanged(99, QStringLiteral("silver"));
    emit gateway->memberBigSpenderTierChangedReceived({ 99, 2 });
    // User 2 is a member of both rooms, but group 4242 has no session, so this gift must not show
    // up in either.
    emit gateway->memberVgiftStatusChangedReceived({ RoomId::fromGroupId(4242), 2, 13 });

    const QStringList everywhere { change(1, MemberChange::FlairIcon), change(2, MemberChange::Achievement),
        change(1, MemberChange::BigSpenderTier) };
    // Comparing the full lists also proves that the three events for strangers and the unknown
    // room were not announced.
    EXPECT_EQ(heard.value(5), everywhere);
    // The gift was emitted last, so it follows the three shared changes.
    EXPECT_EQ(heard.value(6), everywhere + QStringList { change(2, MemberChange::GiftId) });
    for (int table : { 5, 6 }) {
        SCOPED_TRACE(table);
        EXPECT_EQ(member(table, 1)->flairIconName(), QStringLiteral("gold"));
        EXPECT_EQ(member(table, 1)->bigSpenderTier(), BigSpenderTier(3));
        EXPECT_EQ(member(table, 2)->achievement(), Achievement(4));
    }
    // Gift 77 came with the achievement and must not show up as a recent gift; room 5 got no gift
    // event of its own, so the value is still the default.
    EXPECT_EQ(member(5, 2)->gift(), Gift()) << "the crown's gift is not the member's recent gift";
    EXPECT_EQ(member(6, 2)->gift(), Gift(12));
}

} // namespace
