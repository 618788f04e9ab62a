/*
 * Checks what a room session does with events that reach it from the server: messages, gifts,
 * follower changes, shared videos, mentions, and edits or deletions of lines already shown. Most
 * tests call the session's handlers directly; mentions and video notices arrive as signals from
 * the gateway and the YouTube manager. Results are read from the chatlog's entries, from the
 * signals noted in log and, for dropped messages, from captured debug output. A session joined
 * without a history token already holds one local warning, so the tests count from a baseline or
 * skip that first entry. Ignored users, the highlight word and the gift highlight time are fixture
 * state which the sessions consult.
 */
#include "tests/core/rooms/RoomChatFixture.h"

#include "core/rooms/RoomMessageMentionParser.h"
#include "core/youtube/YouTubeManager.h"

#include "support/LogCapture.h"

#include <functional>

namespace {

using namespace roomchattest;
using brevont::domain::IncomingStickerMessageData;
using brevont::domain::IncomingTextMessageData;
using brevont::domain::IncomingWhisperMessageData;
using core::chatlog::messages::BackgroundKind;
using core::chatlog::messages::Gift;
using core::chatlog::messages::RoomFeed;
using core::chatlog::messages::Sticker;
using core::chatlog::messages::Text;
using core::chatlog::messages::Whisper;
using T = Message::Type;

// Room id put into the incoming data. The mention tests send it to sessions made for other room
// ids as well, and the line is still taken, so these handlers do not sort messages by room.
const RoomId kIncomingRoom = RoomId::fromGroupId(77);

class RoomSessionIncoming : public RoomChatFixture
{
protected:
    // The id is optional because a line may come without a server id. Tests that later edit,
    // delete or mention a line must pass one, as it is found by that id.
    IncomingTextMessageData text(int sender, const QString& line, std::optional<qint64> id = std::nullopt)
    {
        return { kIncomingRoom, sender, line, std::nullopt, id };
    }

    // Counted up before use, so the first gift of a test gets 501. Two gifts between the same
    // users thus remain separate messages.
    qint64 giftMessageIds = 500;

    // Builds a gift between two users by id. A positive secondsAgo moves its receipt into the
    // past: with 5 it was received five seconds ago, which is how a test gets a gift whose
    // highlight time has run out.
    QSharedPointer<core::gifts::UserToUserGift> memberGift(int from, int to, qint64 secondsAgo = 0)
    {
        auto gift = QSharedPointer<core::gifts::UserToUserGift>::create();
        gift->giftId = 3;
        gift->giftName = QStringLiteral("Rose");
        gift->senderUserId = from;
        gift->senderUsername = QStringLiteral("user%1").arg(from);
        gift->receiverUserId = to;
        gift->receiverUsername = QStringLiteral("user%1").arg(to);
        gift->roomId = kIncomingRoom;
        gift->receivedAt = QDateTime::currentSecsSinceEpoch() - secondsAgo;
        gift->messageId = ++giftMessageIds;
        return gift;
    }
};

// One delivery and its outcome. The entries are those added by the delivery itself, not the whole
// chatlog. An empty logLine means that the log output is not checked, not that there must be none.
struct MemberMessageCase
{
    const char* name;
    std::function<void(Session&)> deliver;
    QVector<T> entries;
    QString logLine;
};

TEST_F(RoomSessionIncoming, MemberMessagesAreShownOrDropped)
{
    const std::vector<MemberMessageCase> cases = {
        { "text of a member",
            [](Session& s) {
                s.onTextMessageReceived({ kIncomingRoom, 1, "hi", std::nullopt, 4 });
            },
            { T::Text }, QString() },
        { "text of an ignored member",
            [](Session& s) {
                s.onTextMessageReceived({ kIncomingRoom, 3, "hi", std::nullopt, 4 });
            },
            {}, "Ignoring incoming message from 3 in roomId" },
        { "text of a blocked member",
            [](Session& s) {
                s.onTextMessageReceived({ kIncomingRoom, 4, "hi", std::nullopt, 4 });
            },
            {}, "Ignoring incoming message from 4 in roomId" },
        { "empty text",
            [](Session& s) {
                s.onTextMessageReceived({ kIncomingRoom, 1, "", std::nullopt, 4 });
            },
            {}, "Received empty message from group: " },
        { "text of someone not in the room",
            [](Session& s) {
                s.onTextMessageReceived({ kIncomingRoom, 99, "hi", std::nullopt, 4 });
            },
            {}, QString() },
        { "sticker without a name is still shown",
            [](Session& s) {
                s.onStickerMessageReceived({ kIncomingRoom, 1, QString(), 5 });
            },
            { T::Sticker }, QString() },
        { "sticker of an ignored member",
            [](Session& s) {
                s.onStickerMessageReceived({ kIncomingRoom, 3, "cat", 5 });
            },
            {}, "Ignoring incoming message from" },
        { "whisper",
            [](Session& s) {
                s.onWhisperMessageReceived({ kIncomingRoom, 1, "psst", false });
            },
            { T::Whisper }, QString() },
        { "empty whisper",
            [](Session& s) {
                s.onWhisperMessageReceived({ kIncomingRoom, 1, "", true });
            },
            {}, "Received empty message from group: " },
        { "whisper of someone not in the room",
            [](Session& s) {
                s.onWhisperMessageReceived({ kIncomingRoom, 99, "psst", false });
            },
            {}, QString() },
    };
    for (const MemberMessageCase& c : cases) {
        SCOPED_TRACE(c.name);
        ignoreList->add(3);
        // User 3 is ignored and user 4 is blocked, two separate settings that must both silence a
        // sender.
        blockUser(4);
        auto s = joinedSession();
        // Both are put in the member list so that their lines are dropped for being ignored or
        // blocked. Otherwise the cases would pass for the same reason as the one with user 99, who
        // is not in the room.
        s->onMemberListReceived({ kIncomingRoom, { chatMember(3), chatMember(4) }, false });
        // Capturing starts after the join, so a matching line can only stem from the delivery or
        // what follows it.
        testsupport::LogCapture capture(QStringLiteral("*.debug=true"));
        const QVector<T> before = entryTypes(*s);
        log.clear();
        c.deliver(*s);
        EXPECT_EQ(entryTypes(*s).mid(before.size()), c.entries);
        // The signal goes with the entry: a dropped message must not announce itself, or listeners
        // would react to something the chat does not show.
        EXPECT_EQ(log.contains("messageReceived"), !c.entries.isEmpty());
        if (!c.logLine.isEmpty()) {
            EXPECT_TRUE(capture.contains(c.logLine)) << qPrintable(capture.text());
        }
    }
}

TEST_F(RoomSessionIncoming, LinesOfMembersStillToComeInTheListAreKept)
{
    auto s = makeSession();
    s->join();
    s->onJoined(chatJoinAnswer());
    // The last argument tells whether the list is complete. With false, a sender missing from it
    // may still be on the way, so user 5 cannot be turned down yet.
    s->onMemberListReceived({ kIncomingRoom, { chatMember(kChatOwnUid) }, false });
    s->onTextMessageReceived(text(5, "early", 4));
    s->onStickerMessageReceived({ kIncomingRoom, 5, "cat", 5 });
    s->onWhisperMessageReceived({ kIncomingRoom, 5, "psst", false });
    s->onMemberListReceived({ kIncomingRoom, { chatMember(5) }, true });
    // The text and the sticker are kept, but the whisper sent by user 5 before being listed is
    // not. The warning in front comes from joining without a history token.
    EXPECT_EQ(entryTypes(*s), QVector<T>({ T::LocalWarning, T::Text, T::Sticker }));
    EXPECT_EQ(lastEntry(*s).staticCast<Sticker>()->senderInfo->userId, 5);
    // Once the list is complete, someone not in it is not heard.
    s->onTextMessageReceived(text(6, "late", 6));
    // Still the warning, the text and the sticker; the line of user 6 added nothing.
    EXPECT_EQ(entryTypes(*s).size(), 3);
}

TEST_F(RoomSessionIncoming, EntriesCarryWhatTheRowsShow)
{
    auto s = joinedSession();
    s->onTextMessageReceived(text(1, "hi <pmention type=\"user\" uid=\"10\" text=\"Me\"/>", 4));
    const auto line = lastEntry(*s).staticCast<Text>();
    // The markup is replaced by "@" and its text attribute, while the mention itself is kept
    // beside the text for the row to use.
    EXPECT_EQ(line->text, QStringLiteral("hi @Me"));
    ASSERT_EQ(line->mentions.size(), 1);
    EXPECT_FALSE(line->mentions[0].mention.addressesOthers);
    EXPECT_EQ(line->serverMessageId, 4);
    ASSERT_TRUE(line->senderInfo);
    EXPECT_EQ(line->senderInfo->userId, 1);
    EXPECT_EQ(line->backgroundKind, BackgroundKind::Regular);

    s->onWhisperMessageReceived({ kIncomingRoom, 2, "to the admins", true });
    const auto whisper = lastEntry(*s).staticCast<Whisper>();
    // The last field of the whisper data, true here, marks it as meant for the admins.
    EXPECT_EQ(whisper->direction, Whisper::Direction::ToAdmins);
    // The whisper data has just the sender's id, so the name must come from the room's member
    // list.
    EXPECT_EQ(whisper->senderName, QStringLiteral("User 2"));

    s->onSystemMessageReceived({ kIncomingRoom, "Be nice", 6 });
    s->onWelcomeMessageReceived({ kIncomingRoom, "Welcome!", 7 });
    EXPECT_EQ(
        entryTypes(*s).mid(entryTypes(*s).size() - 2), QVector<T>({ T::ServerWarning, T::RoomWelcome }));
    // The room name is not part of the welcome data either; the session adds it.
    EXPECT_EQ(
        lastEntry(*s).staticCast<core::chatlog::messages::RoomWelcome>()->roomName, QStringLiteral("Lounge"));
    // One signal for each of the four deliveries: text, whisper, system message and welcome.
    EXPECT_EQ(log.count("messageReceived"), 4);
}

// Both lists are compared whole, so the order of the signals counts as well as their number.
TEST_F(RoomSessionIncoming, UnreadAndHighlightWordsWhileTheChatIsHidden)
{
    highlightWord = QStringLiteral("cake");
    auto s = joinedSession();
    // Showing the chat first clears the unread state left by the join. Without this the first
    // hidden message would find the room already unread and the change expected below would not be
    // signalled.
    s->setChatVisible(true);
    log.clear();
    s->setChatVisible(false);
    s->onTextMessageReceived(text(1, "cake for all", 4));
    s->onTextMessageReceived(text(2, "more cake", 5));
    // The unread change is signalled for the first message alone, as the second finds the room
    // unread already. The highlighted word is reported for both.
    EXPECT_EQ(testsupport::lines(log),
        testsupport::lines({ "roomUnreadStateChanged", "highlightedWordReceived(cake)", "messageReceived",
            "highlightedWordReceived(cake)", "messageReceived" }));
    log.clear();
    s->setChatVisible(true);
    s->onTextMessageReceived(text(1, "cake again", 6));
    // The change belongs to showing the chat again. The new line contains the word too, but in a
    // visible chat it is neither reported as a highlight nor counted as unread.
    EXPECT_EQ(testsupport::lines(log), testsupport::lines({ "roomUnreadStateChanged", "messageReceived" }));
    EXPECT_FALSE(s->hasUnreadMessages());
}

// A change applied to three lines with ids 11, 12 and 13. The ids in remaining are those left
// afterwards, in order; check looks closer at a line and may be null where the ids say enough.
struct ShownMessageChangeCase
{
    const char* name;
    std::function<void(Session&)> change;
    QVector<qint64> remaining;
    std::function<void(const Session&)> check;
};

TEST_F(RoomSessionIncoming, ChangesToShownMessages)
{
    const std::vector<ShownMessageChangeCase> cases = {
        { "edited", [](Session& s) { s.onMessageUpdated(11, "changed"); }, { 11, 12, 13 },
            [](const Session& s) {
                for (const MessagePtr& m : s.chatlog()->messages()) {
                    if (m->serverMessageId == 11) {
                        EXPECT_EQ(m.staticCast<Text>()->text, QStringLiteral("changed"));
                        EXPECT_TRUE(m.staticCast<Text>()->edited);
                    }
                }
            } },
        { "deleted", [](Session& s) { s.onMessageDeleted(12, true); }, { 11, 13 }, nullptr },
        { "reported", [](Session& s) { s.onMessageReported(13); }, { 11, 12, 13 },
            [](const Session& s) {
                // The reported line is 13, the last one sent, so last() finds it. Reporting marks
                // a line but leaves it in place.
                EXPECT_TRUE(s.chatlog()->messages().last().staticCast<Text>()->reported);
            } },
        { "all of one user", [](Session& s) { s.onAllMessagesFromUserDeleted(1, 99, "admin"); }, { 12 },
            nullptr },
        { "unknown id", [](Session& s) { s.onMessageDeleted(77, false); }, { 11, 12, 13 }, nullptr },
    };
    for (const ShownMessageChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = joinedSession();
        const int warning = entryTypes(*s).size();
        // Stops the case unless the join left exactly its warning, which has no server id and so
        // stays out of the ids collected below.
        ASSERT_EQ(warning, 1);
        s->onTextMessageReceived(text(1, "a", 11));
        s->onTextMessageReceived(text(2, "b", 12));
        s->onTextMessageReceived(text(1, "c", 13));
        c.change(*s);
        QVector<qint64> remaining;
        for (const MessagePtr& m : s->chatlog()->messages()) {
            // Entries without a server id, such as the join warning, are passed over; reading an
            // empty optional would be undefined.
            if (m->serverMessageId)
                remaining.append(*m->serverMessageId);
        }
        EXPECT_EQ(remaining, c.remaining);
        if (c.check)
            c.check(*s);
    }
}

TEST_F(RoomSessionIncoming, ClearedHistoryLeavesOnlyItsNotice)
{
    auto s = joinedSession();
    s->onTextMessageReceived(text(1, "a", 11));
    s->onRoomChatHistoryCleared(2, QDateTime::currentDateTime(), 20);
    EXPECT_EQ(entryTypes(*s), QVector<T>({ T::HistoryCleared }));
    EXPECT_EQ(lastEntry(*s)->serverMessageId, 20);
    EXPECT_TRUE(log.contains("chatHistoryCleared"));
}

TEST_F(RoomSessionIncoming, FollowerNotice)
{
    auto s = joinedSession();
    const int before = entryTypes(*s).size();
    s->onFollowerChanged({ kIncomingRoom, 1, true });
    s->onFollowerChanged({ kIncomingRoom, 2, false });
    s->onFollowerChanged({ kIncomingRoom, 99, true });
    // Three changes, one notice: user 1 began to follow. User 2 stopped following, and user 99 is
    // not in the room.
    ASSERT_EQ(entryTypes(*s).size(), before + 1);
    const auto feed = lastEntry(*s).staticCast<RoomFeed>();
    EXPECT_EQ(feed->feedType, RoomFeed::Type::Followed);
    EXPECT_EQ(feed->memberId, 1);
    // The user switched the category off.
    filter.setFilter({});
    s->onFollowerChanged({ kIncomingRoom, 2, true });
    EXPECT_EQ(entryTypes(*s).size(), before + 1);
}

TEST_F(RoomSessionIncoming, GiftToTheRoom)
{
    auto s = joinedSession();
    auto gift = QSharedPointer<core::gifts::UserToRoomGift>::create();
    gift->giftId = 8;
    gift->giftName = QStringLiteral("Balloons");
    gift->senderUserId = 1;
    gift->senderUsername = QStringLiteral("user1");
    gift->roomId = kIncomingRoom;
    gift->messageText = QStringLiteral("for everyone");
    gift->messageId = 70;
    s->onGiftReceived(gift);
    const auto entry = lastEntry(*s).staticCast<Gift>();
    EXPECT_EQ(entry->subtype, Gift::Subtype::ToRoom);
    // The gift names the room by id, so the name shown must come from the session.
    EXPECT_EQ(entry->receiverRoomName, QStringLiteral("Lounge"));
    EXPECT_EQ(entry->text, QStringLiteral("for everyone"));
    EXPECT_EQ(entry->serverMessageId, 70);
    EXPECT_EQ(log.count("messageReceived"), 1);

    // Kinds that are no room's business change nothing.
    const int before = entryTypes(*s).size();
    // A gift of this type is not meant for a room's chat, and the session must pass over it
    // without adding an entry.
    s->onGiftReceived(QSharedPointer<core::gifts::UserToMeGift>::create());
    EXPECT_EQ(entryTypes(*s).size(), before);
}

// A gift from the user to a member makes the user's messages stand out for that receiver, and a
// notice tells the user so. The notice is not repeated while the highlight lasts, though each gift
// still gets its own entry and signal.
TEST_F(RoomSessionIncoming, OwnGiftHighlightsOwnMessagesOncePerReceiverUntilItExpires)
{
    auto s = joinedSession();
    s->onGiftReceived(memberGift(kChatOwnUid, 1));
    s->onGiftReceived(memberGift(kChatOwnUid, 1));
    // The join warning at index 0 is skipped. The second gift to user 1 has no notice after it.
    EXPECT_EQ(entryTypes(*s).mid(1), QVector<T>({ T::Gift, T::HighlightedInfo, T::Gift }));
    EXPECT_EQ(testsupport::lines(log.filter("Gift")),
        testsupport::lines({ "userToUserGiftReceived(1)", "userToUserGiftReceived(1)" }));
    // Two gifts to the same receiver count as one highlight.
    EXPECT_EQ(s->highlightGifts().size(), 1);

    // Once the highlight time is over the receiver gets the notice again.
    giftHighlightSeconds = -1;
    s->onGiftReceived(memberGift(kChatOwnUid, 1));
    // Index 0 is the warning and 1 to 3 are the entries checked above, so the third gift starts at
    // 4. Its notice is back because the earlier highlight is over.
    EXPECT_EQ(entryTypes(*s).mid(4), QVector<T>({ T::Gift, T::HighlightedInfo }));
    // The new gift is past its time too, so no highlight is left.
    EXPECT_TRUE(s->highlightGifts().isEmpty());
}

// The other direction: a gift from a member to the user makes that member's later messages stand
// out. It holds for texts and stickers, and for the giver alone, so user 2 keeps the regular
// background.
TEST_F(RoomSessionIncoming, GiftToTheUserHighlightsItsGiversMessages)
{
    auto s = joinedSession();
    s->onGiftReceived(memberGift(1, kChatOwnUid));
    s->onTextMessageReceived(text(1, "from the giver", 4));
    EXPECT_EQ(lastEntry(*s).staticCast<Text>()->backgroundKind, BackgroundKind::Emphasized);
    s->onStickerMessageReceived({ kIncomingRoom, 1, "cat", 5 });
    EXPECT_EQ(lastEntry(*s).staticCast<Sticker>()->backgroundKind, BackgroundKind::Emphasized);
    s->onTextMessageReceived(text(2, "someone else", 6));
    EXPECT_EQ(lastEntry(*s).staticCast<Text>()->backgroundKind, BackgroundKind::Regular);

    // An expired gift highlights nothing.
    giftHighlightSeconds = 0;
    auto old = joinedSession();
    old->onGiftReceived(memberGift(1, kChatOwnUid, 5));
    old->onTextMessageReceived(text(1, "late", 7));
    EXPECT_EQ(lastEntry(*old).staticCast<Text>()->backgroundKind, BackgroundKind::Regular);
}

// The notices come from the room's YouTube manager, as its player reports a start or a stop.
TEST_F(RoomSessionIncoming, SharedVideoNoticesWhileJoined)
{
    using core::chatlog::messages::YouTubeVideoInfo;
    auto notJoined = makeSession();
    // The manager exists before the join, and its signals can already fire. They must leave the
    // chat empty until the session has joined.
    emit notJoined->youTubeManager()->videoStarted(1, "Song");
    EXPECT_TRUE(entryTypes(*notJoined).isEmpty());

    auto s = joinedSession();
    const int before = entryTypes(*s).size();
    emit s->youTubeManager()->videoStarted(1, "Song");
    // The dynamic cast gives null if the last entry is of another kind, and the assertion then
    // ends the test before the pointer is used.
    const auto started = lastEntry(*s).dynamicCast<YouTubeVideoInfo>();
    ASSERT_TRUE(started);
    EXPECT_EQ(started->userName, QStringLiteral("User 1"));
    EXPECT_EQ(started->videoTitle, QStringLiteral("Song"));
    EXPECT_EQ(started->action, YouTubeVideoInfo::Action::Started);
    emit s->youTubeManager()->videoStopped(99, "Song");
    const auto stopped = lastEntry(*s).dynamicCast<YouTubeVideoInfo>();
    ASSERT_TRUE(stopped);
    // User 99 is not in the room, so there is no name to show, yet the stop is still noted. This
    // differs from messages, which are dropped for an unknown sender.
    EXPECT_EQ(stopped->userName, QString());
    EXPECT_EQ(stopped->action, YouTubeVideoInfo::Action::Stopped);
    emit s->youTubeManager()->videoStopped(1, QString());
    // Two notices, not three: the stop with an empty title adds none, even though user 1 is a
    // member.
    EXPECT_EQ(entryTypes(*s).size(), before + 2);
}

// A mention names its room either by id or by a join token, with the other left empty. It is
// marked when this leads to sessionRoom.
struct RoomMentionCase
{
    const char* name;
    std::optional<RoomId> roomId;
    std::optional<QString> joinToken;
    RoomId sessionRoom;
    bool marked;
};

TEST_F(RoomSessionIncoming, MentionsOfTheUserInThisRoom)
{
    const std::vector<RoomMentionCase> cases = {
        { "this room", RoomId::fromTableId(5), std::nullopt, RoomId::fromTableId(5), true },
        { "another room", RoomId::fromTableId(6), std::nullopt, RoomId::fromTableId(5), false },
        { "a private room by its token", std::nullopt, QStringLiteral("join-token"),
            RoomId::fromPrivateId(900), true },
        { "a token nobody knows", std::nullopt, QStringLiteral("other"), RoomId::fromPrivateId(900), false },
    };
    for (const RoomMentionCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = makeSession(c.sessionRoom);
        // The line goes in first in every case, since a mention counts only for a line that is
        // shown. What differs between the cases is then the room alone.
        s->onTextMessageReceived(text(1, "hi", 321));
        // Sent through the gateway, which knows nothing of the session's room; the session itself
        // has to decide whether the mention is its own.
        emit gateway->roomMentionRecieved(c.roomId, c.joinToken, 1, "user1", "hi", 321);
        EXPECT_EQ(s->chatlog()->unreadMentions(), c.marked ? QVector<qint64>({ 321 }) : QVector<qint64>());
    }
}

TEST_F(RoomSessionIncoming, AMentionCountsOnlyWhenItsLineIsShown)
{
    auto s = joinedSession();
    // Someone not in the room: the line is dropped, so the mention would lead nowhere.
    s->onTextMessageReceived(text(99, "@Me hi", 321));
    emit gateway->roomMentionRecieved(RoomId::fromTableId(5), std::nullopt, 99, "user99", "@Me hi", 321);
    EXPECT_TRUE(s->chatlog()->unreadMentions().isEmpty());
    s->onTextMessageReceived(text(1, "@Me hi", 322));
    emit gateway->roomMentionRecieved(RoomId::fromTableId(5), std::nullopt, 1, "user1", "@Me hi", 322);
    // Mention 321 has not been kept for later: the list holds 322 alone.
    EXPECT_EQ(s->chatlog()->unreadMentions(), QVector<qint64>({ 322 }));
}

TEST_F(RoomSessionIncoming, SpecialMentionCandidatesFollowTheOwnAdminLevel)
{
    // Keeps the order of the candidates, because the checks below look at the end of the list.
    auto names = [](const Session& s) {
        QStringList list;
        for (const auto& c : s.mentionCandidates())
            list << c.nickname;
        return list;
    };
    auto s = joinedSession();
    // The room's members came in as candidates; "all" needs an admin level.
    EXPECT_EQ(names(*s).mid(names(*s).size() - 2), QStringList({ "admins", "here" }));
    EXPECT_FALSE(names(*s).contains("all"));
    // Joined by hand instead of through joinedSession, so that the member list can give the user
    // an admin level of 1.
    auto admin = makeSession();
    admin->join();
    admin->onJoined(chatJoinAnswer());
    admin->onMemberListReceived({ kIncomingRoom, { chatMember(kChatOwnUid, 1) }, true });
    // With the level, "all" appears and stands before the two that everyone gets.
    EXPECT_EQ(names(*admin).mid(names(*admin).size() - 3), QStringList({ "all", "admins", "here" }));
}

} // namespace
