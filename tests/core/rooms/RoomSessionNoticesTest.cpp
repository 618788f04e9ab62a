/*
 * Checks which notices a room session writes into its chat log when members join, leave or start a
 * camera, and which entries vanish when a user is ignored or blocked. The session tests feed
 * server events straight into the session's handlers and read the feed entries back as short
 * strings. They also change the category filter, both before a session exists and while its
 * notices stand in the log. The manager tests drive SystemMessagesManager alone, on a filter with
 * fake settings, and read its removal signal through a spy.
 */
#include "tests/core/rooms/RoomChatFixture.h"

#include "core/rooms/SystemMessagesManager.h"

#include <QSignalSpy>

namespace {

using namespace roomchattest;
using core::chatlog::messages::RoomFeed;
using core::rooms::SystemMessagesFilter;
using core::rooms::SystemMessagesManager;
using F = RoomFeed::Type;

const RoomId kNoticeRoom = RoomId::fromGroupId(77);

class RoomSessionNotices : public RoomChatFixture
{
protected:
    // The feed lines of the chat log as "type:user".
    static QStringList feeds(const Session& s)
    {
        QStringList list;
        for (const MessagePtr& m : s.chatlog()->messages()) {
            if (m->type == Message::Type::RoomFeed) {
                const auto feed = m.staticCast<RoomFeed>();
                // The type is printed as its enum number and a feed without a member prints user
                // 0. So a plain join of user 5 reads "0:5", and an admin leaving with uid 5 reads
                // "3:5".
                list << QStringLiteral("%1:%2").arg(int(feed->feedType)).arg(feed->memberId.value_or(0));
            }
        }
        return list;
    }
};

struct MemberNoticeCase
{
    const char* name;
    // Written over the own member's record in the chunks, so it has no effect in a case whose
    // chunks lack that record.
    int ownAdminLevel;
    // Member list chunks before the events; the last one completes the list.
    QVector<QVector<MemberData>> chunks;
    std::function<void(Session&)> events;
    QStringList expected;
};

TEST_F(RoomSessionNotices, JoinsAndLeavesAfterTheMemberListCompleted)
{
    // Must live as long as the cases, since the loading case captures it by reference.
    const QVector<MemberData> list = { chatMember(kChatOwnUid), chatMember(1) };
    const std::vector<MemberNoticeCase> cases = {
        { "the list itself posts nothing, also not a last chunk of one", 0, { list, { chatMember(2) } },
            nullptr, {} },
        { "a join of one", 0, { list },
            [](Session& s) {
                s.onMemberJoined({ kNoticeRoom, chatMember(5) });
            },
            { "0:5" } },
        { "an admin joins", 0, { list },
            [](Session& s) {
                s.onMemberJoined({ kNoticeRoom, chatMember(5, 1) });
            },
            { "2:5" } },
        { "two admins see nothing of each other", 1, { list },
            [](Session& s) {
                // Own level 1 against level 2: neither the join nor the leave may show, although a
                // level 3 admin gives "2:5" and "3:5" to an own user of level 0.
                s.onMemberJoined({ kNoticeRoom, chatMember(5, 2) });
                s.onMemberLeft({ kNoticeRoom, 5 });
            },
            {} },
        { "a chunk of three after the list posts nothing", 0, { list },
            [](Session& s) {
                s.onMemberListReceived(
                    { kNoticeRoom, { chatMember(5), chatMember(6), chatMember(7) }, false });
            },
            {} },
        { "a leave", 0, { list },
            [](Session& s) {
                s.onMemberLeft({ kNoticeRoom, 1 });
            },
            { "1:1" } },
        { "an admin leaves", 0, { list },
            [](Session& s) {
                s.onMemberJoined({ kNoticeRoom, chatMember(5, 3) });
                // The leave event carries only the room and the uid, so the admin type 3 has to
                // come from what the session kept since the join.
                s.onMemberLeft({ kNoticeRoom, 5 });
            },
            { "2:5", "3:5" } },
        { "joins and leaves while the list loads post nothing", 0, {},
            [&list](Session& s) {
                // This case has no chunks, so the list is opened here with a chunk that is not the
                // last and completed only after the join and the leave.
                s.onMemberListReceived({ kNoticeRoom, list, false });
                s.onMemberJoined({ kNoticeRoom, chatMember(5) });
                s.onMemberLeft({ kNoticeRoom, 5 });
                s.onMemberListReceived({ kNoticeRoom, { chatMember(6) }, true });
            },
            {} },
    };
    for (const MemberNoticeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every category on: leaves are off by default.
        filter.setFilter(SystemMessagesFilter::Categories(31));
        // A fresh session for each case keeps the feeds of one case out of the next comparison.
        auto s = makeSession();
        s->join();
        s->onJoined(chatJoinAnswer());
        for (int i = 0; i < c.chunks.size(); ++i) {
            QVector<MemberData> chunk = c.chunks[i];
            for (MemberData& m : chunk) {
                if (m.uid == kChatOwnUid)
                    m.adminLevel = static_cast<brevont::domain::AdminLevel>(c.ownAdminLevel);
            }
            // Only the final index sets the completion flag: two chunks are sent with false, then
            // true. With no chunks the loop sends nothing and the list stays open.
            s->onMemberListReceived({ kNoticeRoom, chunk, i + 1 == c.chunks.size() });
        }
        if (c.events)
            c.events(*s);
        EXPECT_EQ(testsupport::lines(feeds(*s)), testsupport::lines(c.expected));
    }
}

TEST_F(RoomSessionNotices, SwitchedOffCategoriesPostNothing)
{
    // The mask holds the camera category alone, so the join and the leave must both stay silent.
    filter.setFilter(SystemMessagesFilter::SomeoneStartsWebcam);
    auto s = joinedSession();
    s->onMemberJoined({ kNoticeRoom, chatMember(5) });
    s->onMemberLeft({ kNoticeRoom, 5 });
    EXPECT_TRUE(feeds(*s).isEmpty());
}

TEST_F(RoomSessionNotices, NamesStayData)
{
    auto s = joinedSession();
    MemberData odd = chatMember(5);
    // Markup characters in a name have to reach the feed entry unchanged, neither escaped nor
    // stripped.
    odd.displayName = QStringLiteral("<b>bold</b> & \"quoted\"");
    s->onMemberJoined({ kNoticeRoom, odd });
    const auto feed = lastEntry(*s).staticCast<RoomFeed>();
    EXPECT_EQ(feed->userName, odd.displayName);
}

TEST_F(RoomSessionNotices, OneLiveNoticePerPublishingMember)
{
    auto s = joinedSession();
    s->onPublisherChanged({ kNoticeRoom, 1, true, false });
    s->onPublisherChanged({ kNoticeRoom, 2, true, false });
    // The own camera gives no notice, which is why the expected lines name only users 1 and 2.
    s->onPublisherChanged({ kNoticeRoom, kChatOwnUid, true, false });
    EXPECT_EQ(testsupport::lines(feeds(*s)), testsupport::lines({ "8:1", "8:2" }));
    s->onPublisherChanged({ kNoticeRoom, 1, false, false });
    // A repeated stop finds no notice left to withdraw and must not disturb the one of user 2.
    s->onPublisherChanged({ kNoticeRoom, 1, false, false });
    EXPECT_EQ(testsupport::lines(feeds(*s)), testsupport::lines({ "8:2" }));
    // A restart posts a new notice at the end of the log instead of reviving the old place, so the
    // order turns to "8:2", "8:1".
    s->onPublisherChanged({ kNoticeRoom, 1, true, false });
    EXPECT_EQ(testsupport::lines(feeds(*s)), testsupport::lines({ "8:2", "8:1" }));
    // The category switched off withdraws every live notice; on again brings none back.
    filter.setFilter(SystemMessagesFilter::SomeoneEntersRoom);
    EXPECT_TRUE(feeds(*s).isEmpty());
    filter.setFilter(SystemMessagesFilter::Categories(31));
    EXPECT_TRUE(feeds(*s).isEmpty());

    // All categories are on again here, so the filter is not what keeps the private room silent on
    // an event that gave "8:1" in the public one.
    auto privateRoom = makeSession(RoomId::fromPrivateId(900));
    privateRoom->onJoined(chatJoinAnswer());
    privateRoom->onMemberListReceived({ kNoticeRoom, { chatMember(kChatOwnUid), chatMember(1) }, true });
    privateRoom->onPublisherChanged({ kNoticeRoom, 1, true, false });
    EXPECT_TRUE(feeds(*privateRoom).isEmpty());
}

TEST_F(RoomSessionNotices, IgnoringOrBlockingRemovesTheUsersMessages)
{
    auto s = joinedSession();
    s->onAudioConnectAddress({ kNoticeRoom, QStringLiteral("voice.test"), 30077 });
    emit media->audioConnected(kNoticeRoom);
    // The last value is the server message id, by which the entries are told apart below. Ignoring
    // user 1 must take 11 and 13 and leave 12.
    s->onTextMessageReceived({ kNoticeRoom, 1, "a", std::nullopt, 11 });
    s->onTextMessageReceived({ kNoticeRoom, 2, "b", std::nullopt, 12 });
    s->onTextMessageReceived({ kNoticeRoom, 1, "c", std::nullopt, 13 });
    ignoreList->add(1);
    QVector<qint64> ids;
    for (const MessagePtr& m : s->chatlog()->messages()) {
        // Entries without a server id are skipped, so feed entries cannot disturb the comparison.
        if (m->serverMessageId)
            ids.append(*m->serverMessageId);
    }
    EXPECT_EQ(ids, QVector<qint64>({ 12 }));
    // Emptied so that the engine call looked for below can only stem from the block.
    log.clear();
    blockUser(2);
    // Nor is the blocked user heard in the room.
    EXPECT_TRUE(log.contains("audioIgnoreUser(2,1)")) << testsupport::lines(log);
    ids.clear();
    for (const MessagePtr& m : s->chatlog()->messages()) {
        if (m->serverMessageId)
            ids.append(*m->serverMessageId);
    }
    EXPECT_TRUE(ids.isEmpty());
}

class SystemMessagesManagerTest : public ::testing::Test
{
protected:
    SystemMessagesManagerTest() { settings.setCurrentUserId(1); }

    // Gives one string for each emitted signal with its ids joined by commas, so "103,107,109"
    // means a single signal with three ids.
    QStringList requested() const
    {
        QStringList list;
        for (const QList<QVariant>& call : spy) {
            QStringList ids;
            for (auto id : call.at(0).value<std::vector<brevont::domain::ClientMessageId>>())
                ids << QString::number(id);
            list << ids.join(',');
        }
        return list;
    }

    // The order of these members matters: each is built on the one before it, and they are
    // destroyed in reverse.
    roomstest::RoomsFakeSettings settings;
    SystemMessagesFilter filter { &settings };
    SystemMessagesManager manager { &filter, nullptr };
    QSignalSpy spy { &manager, &SystemMessagesManager::messagesRemoveRequested };
};

TEST_F(SystemMessagesManagerTest, TracksOneNoticePerKey)
{
    manager.trackMessage({ 5, 0 }, 100);
    // The key is already taken, so id 101 is dropped; the removal below asks for 100.
    manager.trackMessage({ 5, 0 }, 101);
    EXPECT_TRUE(manager.hasMessage({ 5, 0 }));
    EXPECT_FALSE(manager.hasMessage({ 5, 4 }));
    // A key that was never tracked asks for no removal.
    manager.removeMessage({ 6, 0 });
    EXPECT_TRUE(spy.isEmpty());
    // The receiver still finds the key while the removal is asked for.
    bool trackedDuringSignal = false;
    QObject::connect(&manager, &SystemMessagesManager::messagesRemoveRequested, [&] {
        trackedDuringSignal = manager.hasMessage({ 5, 0 });
    });
    manager.removeMessage({ 5, 0 });
    // The key is gone after the first removal, so the second emits nothing and "100" is requested
    // once.
    manager.removeMessage({ 5, 0 });
    EXPECT_TRUE(trackedDuringSignal);
    EXPECT_EQ(testsupport::lines(requested()), testsupport::lines({ "100" }));
    EXPECT_FALSE(manager.hasMessage({ 5, 0 }));
}

TEST_F(SystemMessagesManagerTest, SwitchingACategoryOffWithdrawsItsNoticesInUserOrder)
{
    // Tracked as 9, 3, 7 on purpose: the expected ids follow the ascending user ids, not the order
    // of tracking.
    manager.trackMessage({ 9, 0 }, 109);
    manager.trackMessage({ 3, 0 }, 103);
    manager.trackMessage({ 7, 0 }, 107);
    // Cameras stay shown: nothing to withdraw.
    filter.setFilter(SystemMessagesFilter::SomeoneStartsWebcam | SystemMessagesFilter::SomeoneEntersRoom);
    EXPECT_TRUE(spy.isEmpty());
    filter.setFilter(SystemMessagesFilter::SomeoneEntersRoom);
    EXPECT_EQ(testsupport::lines(requested()), testsupport::lines({ "103,107,109" }));
    EXPECT_FALSE(manager.hasMessage({ 3, 0 }));
    filter.setFilter(SystemMessagesFilter::Categories(31));
    // Still the one signal from before: switching the category on again requests no further
    // removal.
    EXPECT_EQ(spy.size(), 1);
}

} // namespace
