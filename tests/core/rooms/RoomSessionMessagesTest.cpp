// The room session's own messages, its admin console and the block list's effect on room audio.

#include "core/BlockedUsers.h"
#include "core/chatlog/CommonChatlogImpl.h"
#include "core/chatlog/MentionMarkup.h"
#include "core/chatlog/messages/Messages.h"
#include "core/rooms/IMember.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "domain/ServerGateway.h"
#include "domain/gateway/GiftRecords.h"
#include "domain/rooms/RoomAdminConsole.h"
#include "tests/core/chatlog/ChatlogTestSupport.h"

#include "support/LogCapture.h"
#include "support/NullRoomAdminConsole.h"

#include <QTest>
#include "support/QtPrinters.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"

#include <gtest/gtest.h>

using brevont::domain::MemberData;
using brevont::domain::RoomId;
using core::rooms::Session;

namespace {

// The session's own user. It differs from the uids the tests give to other members, so a logged
// call shows whom it concerns.
constexpr int kOutgoingOwnUid = 10;

// Records what the session asks of its admin console.
class OutgoingTestConsole : public testsupport::NullRoomAdminConsole
{
public:
    // The log is borrowed, not owned, so the list has to outlive every console that writes to it.
    explicit OutgoingTestConsole(QStringList* log)
        : log_(log)
    {
    }
    // The flag is logged as a number: true reads "console.presentation(1)".
    void setPresentationModeActive(bool on) override
    {
        *log_ << QStringLiteral("console.presentation(%1)").arg(on);
    }
    void addMembers(const QVector<brevont::domain::admin::UserInfo>& members) override
    {
        // The members stay in the order given and make one log line, so a list of 10 and 1 reads
        // "console.add(10:user10,1:user1)". Expected values therefore depend on the order too.
        QStringList names;
        for (const auto& m : members)
            names << QStringLiteral("%1:%2").arg(m.userId).arg(m.nickname);
        *log_ << QStringLiteral("console.add(%1)").arg(names.join(','));
    }
    void removeMember(brevont::domain::UserId userId) override
    {
        *log_ << QStringLiteral("console.remove(%1)").arg(userId);
    }

private:
    QStringList* log_;
};

class OutgoingTestConsoleFactory : public brevont::domain::RoomAdminConsoleFactory
{
public:
    explicit OutgoingTestConsoleFactory(QStringList* log)
        : log_(log)
    {
    }
    // The log shows the group id, not the table id, so the fixture's room with table id 5 reads
    // "console.create(77)".
    std::shared_ptr<brevont::domain::RoomAdminConsole> create(const RoomId& roomId) override
    {
        *log_ << QStringLiteral("console.create(%1)").arg(roomId.groupId());
        last = std::make_shared<OutgoingTestConsole>(log_);
        return last;
    }
    // A second owner of the newest console besides whoever called create. A test that checks when
    // a console is released has to reset this first, or the console never expires.
    std::shared_ptr<OutgoingTestConsole> last;

private:
    QStringList* log_;
};

// Records the room message requests with their arguments.
class OutgoingRecordingGateway : public testsupport::RecordingServerGateway
{
public:
    void groupMessage(const RoomId& roomId, const QString& text, const std::optional<QColor>& color,
        brevont::domain::ClientMessageId clientMessageId) override
    {
        // A missing colour is written as "-", so "hi" without one reads
        // "groupMessage(77,hi,-,<client id>)". Text and colour are filled in by one arg call; with
        // two calls, a "%3" inside the text would be taken for the colour's place.
        calls << QStringLiteral("groupMessage(%1,%2,%3,%4)")
                     .arg(roomId.groupId())
                     .arg(text, color ? color->name() : QStringLiteral("-"))
                     .arg(clientMessageId);
        // The bare text is kept as well, so the markup tests can compare it exactly without
        // cutting it out of the log line.
        texts << text;
    }
    void groupStickerMessage(const RoomId& roomId, const QString& packName, const QString& stickerName,
        brevont::domain::ClientMessageId clientMessageId) override
    {
        calls << QStringLiteral("groupStickerMessage(%1,%2,%3,%4)")
                     .arg(roomId.groupId())
                     .arg(packName, stickerName)
                     .arg(clientMessageId);
    }
    void groupUserWhisper(const RoomId& roomId, brevont::domain::UserId target, const QString& text) override
    {
        calls << QStringLiteral("groupUserWhisper(%1,%2,%3)").arg(roomId.groupId()).arg(target).arg(text);
    }
    void groupAdminWhisper(const RoomId& roomId, const QString& text) override
    {
        calls << QStringLiteral("groupAdminWhisper(%1,%2)").arg(roomId.groupId()).arg(text);
    }
    void editRoomMessage(
        const RoomId& roomId, brevont::domain::ServerMessageId messageId, const QString& text) override
    {
        // Edits, deletions and reports name a message by its server id, while the send requests
        // above carry the client id.
        calls << QStringLiteral("editRoomMessage(%1,%2,%3)").arg(roomId.groupId()).arg(messageId).arg(text);
    }
    void deleteRoomMessage(const RoomId& roomId, brevont::domain::ServerMessageId messageId) override
    {
        calls << QStringLiteral("deleteRoomMessage(%1,%2)").arg(roomId.groupId()).arg(messageId);
    }
    void reportInappropriate(const RoomId& roomId, brevont::domain::ServerMessageId messageId) override
    {
        calls << QStringLiteral("reportInappropriate(%1,%2)").arg(roomId.groupId()).arg(messageId);
    }

    // Filled by groupMessage alone; stickers and whispers leave it untouched.
    QStringList texts;
};

// Uid 1 becomes nickname "user1" and display name "User 1". The spellings differ, so an expected
// value shows which name was used: the console log has the nickname, mentions and whispers have
// the display name.
MemberData outgoingMemberRecord(int uid, int adminLevel = 0)
{
    MemberData m;
    m.uid = uid;
    m.nickname = QStringLiteral("user%1").arg(uid);
    m.displayName = QStringLiteral("User %1").arg(uid);
    m.adminLevel = static_cast<brevont::domain::AdminLevel>(adminLevel);
    return m;
}

using core::chatlog::messages::Message;
using core::chatlog::messages::MessageAction;
using core::chatlog::messages::MessagePtr;

// Builds sessions on recording fakes and gathers everything they do in one ordered log. Sessions
// are locals of the tests, so they are gone before the fixture members they point to.
class RoomSessionMessagesTest : public ::testing::Test
{
protected:
    std::shared_ptr<OutgoingRecordingGateway> gateway = std::make_shared<OutgoingRecordingGateway>();
    // An alias of the gateway's own call list, not a copy. The media gateway, the consoles and the
    // session's signals write to it too, so the order between them can be compared. The gateway
    // has to be declared before it.
    QStringList& log = gateway->calls;
    std::shared_ptr<chatlogtest::FakeChatHistoryGateway> history
        = std::make_shared<chatlogtest::FakeChatHistoryGateway>();
    // This and the text colour are read through callbacks that look at the current value, so a
    // test can change them without building new services.
    int maxMentions = 5;
    std::optional<QColor> textColor;
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    std::shared_ptr<OutgoingTestConsoleFactory> consoles = std::make_shared<OutgoingTestConsoleFactory>(&log);
    // Shares the gateway with the sessions, so one emitted signal reaches both. Sessions get a
    // plain pointer to it.
    core::BlockedUsers blocked { gateway };

    std::unique_ptr<Session> makeSession(RoomId id = RoomId::fromTableId(5))
    {
        core::rooms::SessionServices services;
        services.mediaGateway = media;
        // The audio part and the session ask for the own user through separate callbacks; both
        // have to give the same uid.
        services.audio.ownUserId = [] { return kOutgoingOwnUid; };
        services.audio.lateReconnectDelayMs = [] { return 1000; };
        services.ownUserId = [] { return kOutgoingOwnUid; };
        services.isAdministeredRoom = [](int) { return false; };
        services.joinToken = [](int) { return QString(); };
        services.muteSpeakerOnRoomJoin = [] { return false; };
        services.privateRoomsMuteMic = [] { return false; };
        services.adminConsoleFactory = consoles;
        services.blockedUsers = &blocked;
        // Every request for a history gateway gets the same fake.
        services.makeChatHistoryGateway = [this] { return history; };
        services.maxMentionsPerMessage = [this] { return maxMentions; };
        services.outgoingTextColor = [this] { return textColor; };
        auto s = std::make_unique<Session>(QSharedPointer<core::rooms::Info>::create(id), gateway,
            QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
        // Signals land in the same log as the requests, which lets a test demand that
        // "messageSent" comes after the request it belongs to.
        QObject::connect(s.get(), &Session::messageSent, [this] { log << "messageSent"; });
        QObject::connect(s.get(), &Session::messageActionFailed,
            [this](const QString& error) { log << QStringLiteral("messageActionFailed(%1)").arg(error); });
        return s;
    }

    // Joined (with history when a token is given), own member at `ownAdminLevel`, members 1 and 2.
    std::unique_ptr<Session> joinedSession(const QString& historyToken = QString(), int ownAdminLevel = 0)
    {
        auto s = makeSession();
        s->join();
        // The answer says "not an admin" whatever `ownAdminLevel` is. The level comes from the
        // member list alone, so these sessions never get an admin console, even at level 1.
        auto answer = outgoingJoinAnswer(false);
        answer.chatHistoryToken = historyToken;
        s->onJoined(answer);
        // The order matters: the session is made with table id 5 only, and the join answer brings
        // group id 77, by which the member list names the room.
        s->onMemberListReceived({ RoomId::fromGroupId(77),
            { outgoingMemberRecord(kOutgoingOwnUid, ownAdminLevel), outgoingMemberRecord(1),
                outgoingMemberRecord(2) },
            true });
        // Requests made while joining are dropped, so tests can compare the whole log with just
        // what they cause themselves.
        log.clear();
        gateway->texts.clear();
        return s;
    }

    // Searches from the newest entry back, passing over timestamps and loading markers, and gives
    // null when nothing else is there. The sender is not checked, so a local warning can be
    // returned as well.
    static MessagePtr lastOwnEntry(const Session& s)
    {
        const auto list = s.chatlog()->messages();
        for (int i = list.size() - 1; i >= 0; --i) {
            if (list[i]->type != Message::Type::Timestamp && list[i]->type != Message::Type::Loading)
                return list[i];
        }
        return {};
    }

    // Only texts and stickers are looked into. For any other type the result is empty, which looks
    // the same as an entry that has not failed.
    static std::optional<MessageAction> failedActionOf(const MessagePtr& m)
    {
        if (m->type == Message::Type::Text)
            return static_cast<const core::chatlog::messages::Text&>(*m).failedAction;
        if (m->type == Message::Type::Sticker)
            return static_cast<const core::chatlog::messages::Sticker&>(*m).failedAction;
        return std::nullopt;
    }

    // The room has table id 5 and group id 77; after this answer the requests are logged with 77.
    static brevont::domain::RoomJoinData outgoingJoinAnswer(bool admin)
    {
        brevont::domain::RoomJoinData data;
        data.roomId = RoomId::fromTableId(5);
        data.roomId.setGroupId(77);
        data.name = QStringLiteral("Lounge");
        data.audioChannelCount = 2;
        data.isAdmin = admin;
        return data;
    }

    // The address has to come first; the signal then plays the engine's report that the voice
    // connection to the same room stands.
    void connectAudio(Session& s)
    {
        s.onAudioConnectAddress({ RoomId::fromGroupId(77), QStringLiteral("voice.test"), 30077 });
        emit media->audioConnected(RoomId::fromGroupId(77));
    }
};

// Runs the same events for a plain member and for an admin. Only the join answer's admin flag
// differs, so any console call in the first case would be wrong.
TEST_F(RoomSessionMessagesTest, AdminConsoleFollowsTheMembersAndGoesWithTheJoin)
{
    struct Case
    {
        const char* name;
        bool admin;
    };
    for (const Case& c : { Case { "member", false }, Case { "admin", true } }) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The factory is shared by both cases, so a console left from an earlier one must not be
        // mistaken for this one's.
        consoles->last.reset();
        auto s = makeSession();
        s->join();
        s->onJoined(outgoingJoinAnswer(c.admin));
        EXPECT_EQ(s->adminConsole() != nullptr, c.admin);
        s->onMemberListReceived({ RoomId::fromGroupId(77),
            { outgoingMemberRecord(kOutgoingOwnUid), outgoingMemberRecord(1) }, true });
        s->onMemberLeft({ RoomId::fromGroupId(77), 1 });
        brevont::domain::FeaturedModeChangedData presentation;
        presentation.roomId = RoomId::fromGroupId(77);
        presentation.featuredMode = 1;
        s->onFeaturedModeChanged(presentation);
        // The prefix keeps the console's lines and drops the gateway requests that share the log.
        const QStringList consoleCalls = log.filter(QStringLiteral("console."));
        if (!c.admin) {
            EXPECT_TRUE(consoleCalls.isEmpty()) << consoleCalls.join(' ').toStdString();
            continue;
        }
        // The console is created and told mode 0 while the join answer is handled, before any
        // member is known. The list then adds 10 and 1 in one call, the departure removes 1, and
        // the mode change sends 1.
        EXPECT_EQ(testsupport::lines(consoleCalls),
            testsupport::lines((QStringList { "console.create(77)", "console.presentation(0)",
                "console.add(10:user10,1:user1)", "console.remove(1)", "console.presentation(1)" })));
        // A lost connection drops the console; the session does not keep it.
        const std::weak_ptr<OutgoingTestConsole> console = consoles->last;
        // Without this the factory's own reference would keep the console alive and the expiry
        // check below could not succeed.
        consoles->last.reset();
        s->setSuspended(true);
        EXPECT_EQ(s->adminConsole(), nullptr);
        EXPECT_TRUE(console.expired());
    }
}

TEST_F(RoomSessionMessagesTest, AdminConsoleStartsWithTheJoinAnswersPresentationMode)
{
    // The first answer is not an admin's and creates nothing. The second creates one console and
    // gives it mode 1 straight away, with no "console.presentation(0)" before it.
    auto s = makeSession();
    s->join();
    s->onJoined(outgoingJoinAnswer(false));
    auto answer = outgoingJoinAnswer(true);
    answer.featuredMode = 1; // a re-join into a room now in presentation mode
    s->onJoined(answer);
    EXPECT_EQ(testsupport::lines(log.filter(QStringLiteral("console."))),
        testsupport::lines(QStringList { "console.create(77)", "console.presentation(1)" }));
}

TEST_F(RoomSessionMessagesTest, ConsoleAskingToCloseClosesTheRoom)
{
    auto s = makeSession();
    s->join();
    s->onJoined(outgoingJoinAnswer(true));
    ASSERT_TRUE(consoles->last);
    const std::weak_ptr<OutgoingTestConsole> console = consoles->last;
    // From here the test holds only a weak pointer, so the console lives just as long as the
    // session side keeps it.
    consoles->last.reset();
    int closed = 0;
    QObject::connect(s.get(), &Session::closed, [&closed](bool) { ++closed; });
    // The locked pointer is a temporary that keeps the console alive until the end of this
    // statement. The check after the emit therefore shows that something else still holds it.
    emit console.lock()->closeRoomRequested();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(log.contains("groupRemove"));
    // Released on a later turn, never inside its own signal.
    EXPECT_FALSE(console.expired());
    // Waiting runs the event loop, which gives the postponed release its turn.
    EXPECT_TRUE(QTest::qWaitFor([&] { return console.expired(); }, 5000));
}

TEST_F(RoomSessionMessagesTest, BlockedUsersAreNotHeardInTheRoom)
{
    // The block list is delivered before the session exists, so user 1 already counts as blocked
    // when the member list comes in.
    emit gateway->blockedUsersListReceived({ { 1, QStringLiteral("user1") } });
    auto s = makeSession();
    s->join();
    s->onJoined(outgoingJoinAnswer(false));
    connectAudio(*s);
    // Joining and connecting have logged calls of their own; what follows should show only what
    // the member list causes.
    log.clear();
    s->onMemberListReceived({ RoomId::fromGroupId(77),
        { outgoingMemberRecord(kOutgoingOwnUid), outgoingMemberRecord(1), outgoingMemberRecord(2) }, true });
    // The second number is the ignore flag. One call goes out per listed member, the own user
    // included, and only blocked user 1 gets a 1.
    EXPECT_EQ(testsupport::lines(log.filter(QStringLiteral("audioIgnoreUser"))),
        testsupport::lines(
            (QStringList { "audioIgnoreUser(10,0)", "audioIgnoreUser(1,1)", "audioIgnoreUser(2,0)" })));
    log.clear();
    // Blocking and unblocking while in the room change what the engine plays at once.
    blocked.block(2, QStringLiteral("user2"));
    blocked.unblock(1);
    // Whatever block and unblock logged is dropped, so the two calls checked below come from the
    // gateway's answers and not from the requests.
    log.clear();
    emit gateway->userBlocked(2);
    emit gateway->userUnblocked(1);
    EXPECT_EQ(testsupport::lines(log.filter(QStringLiteral("audioIgnoreUser"))),
        testsupport::lines((QStringList { "audioIgnoreUser(2,1)", "audioIgnoreUser(1,0)" })));
    log.clear();
    // A reconnected voice server hears the block list again.
    emit media->audioDisconnected(RoomId::fromGroupId(77));
    // The flags are now the reverse of those at the start: 2 is ignored and 1 is heard. The checks
    // ask only that both calls are present, since a reconnect may log others too.
    emit media->audioConnected(RoomId::fromGroupId(77));
    EXPECT_TRUE(log.contains("audioIgnoreUser(2,1)"));
    EXPECT_TRUE(log.contains("audioIgnoreUser(1,0)"));
}

TEST_F(RoomSessionMessagesTest, TextIsShownAtOnceSentWithItsClientIdAndConfirmed)
{
    // Set before sending; the request carries it as its name, "#112233".
    textColor = QColor(QStringLiteral("#112233"));
    auto s = joinedSession(QStringLiteral("h1"));
    s->sendMessage(QStringLiteral("  hello  "));
    const MessagePtr entry = lastOwnEntry(*s);
    ASSERT_TRUE(entry);
    ASSERT_EQ(entry->type, Message::Type::Text);
    // Refers into the shared entry, so later changes to the message show through both `text` and
    // `entry`.
    const auto& text = static_cast<const core::chatlog::messages::Text&>(*entry);
    EXPECT_EQ(text.text, "hello");
    EXPECT_EQ(text.senderId, kOutgoingOwnUid);
    ASSERT_TRUE(text.senderInfo);
    EXPECT_EQ(text.senderInfo->userId, kOutgoingOwnUid);
    EXPECT_FALSE(entry->isConfirmed());
    // The request carries the client id of the entry already shown. That id is what ties the
    // server's later answer to this entry.
    EXPECT_EQ(testsupport::lines(log),
        testsupport::lines(
            (QStringList { QStringLiteral("groupMessage(77,hello,#112233,%1)").arg(entry->clientMessageId),
                "messageSent" })));
    log.clear();
    // The answer names the client id and brings server id 500; the same entry object takes it
    // over, no second one is looked for.
    s->onMessageConfirmed(entry->clientMessageId, 500);
    EXPECT_EQ(entry->serverMessageId, std::optional<brevont::domain::ServerMessageId>(500));
    // Confirmed: nothing is left to send again.
    s->retryMessage(entry->clientMessageId);
    EXPECT_TRUE(log.isEmpty()) << log.join(' ').toStdString();
}

// Both cases must leave the log and the chatlog as they were. They differ in the warning: blank
// text is reported, while a text sent before the join is dropped without this message.
TEST_F(RoomSessionMessagesTest, TextsThatAreNotSent)
{
    struct Case
    {
        const char* name;
        bool joined;
        QString text;
        bool warns;
    };
    const Case cases[] = {
        { "spaces only", true, QStringLiteral("   "), true },
        { "not joined yet", false, QStringLiteral("hi"), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = c.joined ? joinedSession() : makeSession();
        log.clear();
        // The count is compared with its value before the call, because a joined session's chatlog
        // may already hold entries.
        const int entries = s->chatlog()->messages().size();
        // Has to exist before the call whose warnings it is to catch.
        testsupport::LogCapture capture;
        s->sendMessage(c.text);
        EXPECT_TRUE(log.isEmpty()) << log.join(' ').toStdString();
        EXPECT_EQ(s->chatlog()->messages().size(), entries);
        EXPECT_EQ(capture.contains(
                      QtWarningMsg, QStringLiteral("Attempted to send empty group message for roomID:")),
            c.warns);
    }
}

TEST_F(RoomSessionMessagesTest, MentionsBecomeMarkupOnlyWhereTheUserMayMention)
{
    // Mentioning needs either an admin level or following the room, so the cases vary both,
    // together with the limit. `typed` is the user's input and `sent` the exact text the gateway
    // must receive.
    struct Case
    {
        const char* name;
        int ownAdminLevel;
        bool followed;
        int maxMentions;
        QString typed;
        QString sent;
    };
    const QString here = QStringLiteral("<pmention type=\"here\" text=\"here\"/>");
    const QString admins = QStringLiteral("<pmention type=\"admins\" text=\"admins\"/>");
    const QString all = QStringLiteral("<pmention type=\"all\" text=\"all\"/>");
    const Case cases[] = {
        { "admin, limit 2: the third stays text", 1, false, 2, QStringLiteral("@all @here @admins now"),
            all + QLatin1Char(' ') + here + QStringLiteral(" @admins now") },
        { "follower without admin level", 0, true, 5, QStringLiteral("hey @here"),
            QStringLiteral("hey ") + here },
        { "neither follower nor admin: plain text", 0, false, 5, QStringLiteral("hey @here"),
            QStringLiteral("hey @here") },
        // Typed tags are defused, whoever types them.
        { "typed tag of a member", 0, false, 5, QStringLiteral("<pmention type=\"all\" text=\"all\"/> look"),
            QStringLiteral("<\u200Bpmention type=\"all\" text=\"all\"/> look") },
        { "typed tag next to a real mention", 1, false, 5,
            QStringLiteral("@admins <pmention type=\"user\" uid=\"2\" text=\"user2\"/>"),
            admins + QStringLiteral(" <\u200Bpmention type=\"user\" uid=\"2\" text=\"user2\"/>") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        maxMentions = c.maxMentions;
        auto s = joinedSession(QStringLiteral("h1"), c.ownAdminLevel);
        // Following is switched on after the join and still counts, so the permission has to be
        // worked out when the message is sent.
        s->info()->setFollowedByMe(c.followed);
        s->sendMessage(c.typed);
        // Guards the access to the first element, which must not be made on an empty list.
        ASSERT_EQ(gateway->texts.size(), 1);
        EXPECT_EQ(gateway->texts.first(), c.sent);
        // Only the client's own markup reads as mentions; the shown entry has plain "@" names.
        const int own = s->canMention() ? std::min(c.maxMentions, int(c.typed.count(QLatin1Char('@')))) : 0;
        // The expected count is the smaller of the limit and the number of "@" signs: three signs
        // with limit 2 give 2. Without permission it is 0. In the last case only "@admins" counts,
        // as the typed tag contains no "@".
        EXPECT_EQ(core::chatlog::parseMentionMarkup(c.sent, false, kOutgoingOwnUid).mentions.size(), own);
        const auto& shown = static_cast<const core::chatlog::messages::Text&>(*lastOwnEntry(*s));
        EXPECT_FALSE(shown.text.contains(QStringLiteral("<pmention")));
    }
}

TEST_F(RoomSessionMessagesTest, NamesTheMarkupCannotCarryGoAsPlainNames)
{
    // Admin level 1 permits mentions, so a name that stays plain does so because of its
    // characters.
    auto s = joinedSession(QStringLiteral("h1"), 1);
    MemberData quote = outgoingMemberRecord(3);
    quote.displayName = QStringLiteral("Bo\"b");
    MemberData bracket = outgoingMemberRecord(4);
    bracket.displayName = QStringLiteral("x>y");
    s->onMemberJoined({ RoomId::fromGroupId(77), quote });
    s->onMemberJoined({ RoomId::fromGroupId(77), bracket });
    const QString typed = QStringLiteral("@Bo\"b @x>y @User 1");
    // The quote and the angle bracket would break the tag's text attribute, so those two names
    // stay as typed. "@User 1" is matched with its space and becomes a tag for uid 1.
    EXPECT_EQ(s->prepareOutgoingText(typed),
        QStringLiteral("@Bo\"b @x>y <pmention type=\"user\" uid=\"1\" text=\"User 1\"/>"));
    // A name that closes the tag early cannot smuggle a mention in.
    MemberData forged = outgoingMemberRecord(5);
    // Put into the text attribute unchanged, this name would end the first tag and begin a second
    // one that mentions everybody.
    forged.displayName = QStringLiteral("z\"/><pmention type=\"all\" text=\"all");
    s->onMemberJoined({ RoomId::fromGroupId(77), forged });
    // The member is in the room and the typed name matches exactly, yet the parser must find no
    // mention in the result, neither of the member nor of everybody.
    const QString sent = s->prepareOutgoingText(QStringLiteral("@") + forged.displayName);
    EXPECT_TRUE(core::chatlog::parseMentionMarkup(sent, false, kOutgoingOwnUid).mentions.isEmpty())
        << sent.toStdString();
}

TEST_F(RoomSessionMessagesTest, TransientPrivateRoomsNeverMention)
{
    RoomId transient = RoomId::fromGroupId(88);
    // The mark is part of the room id and has to be set before the session is made from it.
    transient.setTransientPrivate(true);
    auto s = makeSession(transient);
    // The own user has admin level 1 and follows the room as well, so both usual grounds for
    // mentioning are met and the refusal cannot come from a lack of them.
    s->onMemberListReceived({ RoomId::fromGroupId(88), { outgoingMemberRecord(kOutgoingOwnUid, 1) }, true });
    s->info()->setFollowedByMe(true);
    EXPECT_FALSE(s->canMention());
    EXPECT_EQ(s->prepareOutgoingText(QStringLiteral("@here hi")), QStringLiteral("@here hi"));
}

// Every case fails in the same way and is marked the same. They part at the retry, which needs a
// history token from the join and an unbroken connection since the send.
TEST_F(RoomSessionMessagesTest, FailedSendsAreMarkedAndRetriedOnlyWhenRepeatable)
{
    struct Case
    {
        const char* name;
        QString historyToken;
        bool lostConnection;
        bool resent;
    };
    const Case cases[] = {
        { "history: the same request again", QStringLiteral("h1"), false, true },
        // Without history nothing is stored; the entry must not wait for an answer for ever.
        { "no history: marked failed, nothing to repeat", QString(), false, false },
        { "history, connection lost since: nothing to repeat", QStringLiteral("h1"), true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = joinedSession(c.historyToken);
        s->sendMessage(QStringLiteral("hi"));
        const MessagePtr entry = lastOwnEntry(*s);
        ASSERT_TRUE(entry);
        // Built from the first send's client id, so the comparison after the retry also proves
        // that the id is reused and not replaced by a new one.
        const QString request = QStringLiteral("groupMessage(77,hi,-,%1)").arg(entry->clientMessageId);
        log.clear();
        s->onMessageUnconfirmed(entry->clientMessageId, QStringLiteral("Slow down."));
        // The mark names the action that failed, which is what a later retry goes by.
        EXPECT_EQ(failedActionOf(entry), MessageAction::Send);
        EXPECT_EQ(
            testsupport::lines(log), testsupport::lines((QStringList { "messageActionFailed(Slow down.)" })));
        if (c.lostConnection) {
            // Suspending and resuming plays a connection loss. The entry and its mark survive it,
            // but the retry then sends nothing.
            s->setSuspended(true);
            s->setSuspended(false);
        }
        log.clear();
        s->retryMessage(entry->clientMessageId);
        if (c.resent) {
            EXPECT_EQ(testsupport::lines(log), testsupport::lines((QStringList { request })));
            // Sending again clears the mark, since the entry is waiting for an answer once more.
            // Where nothing can be repeated, the mark has to stay.
            EXPECT_EQ(failedActionOf(entry), std::nullopt);
        } else {
            // Only message requests are ruled out here; other lines in the log would not fail the
            // case.
            EXPECT_TRUE(log.filter(QStringLiteral("groupMessage")).isEmpty());
            EXPECT_EQ(failedActionOf(entry), MessageAction::Send);
        }
    }
}

TEST_F(RoomSessionMessagesTest, StickersGoOutOnlyFromAJoinedRoom)
{
    // A sticker needs a joined room, a pack and a name; each refused case lacks exactly one of
    // them.
    struct Case
    {
        const char* name;
        bool joined;
        QString pack;
        QString sticker;
        bool sent;
    };
    const Case cases[] = {
        { "joined", true, QStringLiteral("7"), QStringLiteral("wave"), true },
        { "no sticker name", true, QStringLiteral("7"), QString(), false },
        { "no pack", true, QString(), QStringLiteral("wave"), false },
        { "not joined", false, QStringLiteral("7"), QStringLiteral("wave"), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = c.joined ? joinedSession(QStringLiteral("h1")) : makeSession();
        log.clear();
        s->sendSticker(c.pack, c.sticker);
        // An empty log means that "messageSent" was not raised either, so a refused sticker does
        // not look sent.
        if (!c.sent) {
            EXPECT_TRUE(log.isEmpty()) << log.join(' ').toStdString();
            continue;
        }
        const MessagePtr entry = lastOwnEntry(*s);
        ASSERT_TRUE(entry);
        ASSERT_EQ(entry->type, Message::Type::Sticker);
        // The entry keeps the sticker's name, "wave", while pack "7" is checked through the
        // request.
        EXPECT_EQ(static_cast<const core::chatlog::messages::Sticker&>(*entry).stickerId, "wave");
        EXPECT_EQ(testsupport::lines(log),
            testsupport::lines((
                QStringList { QStringLiteral("groupStickerMessage(77,7,wave,%1)").arg(entry->clientMessageId),
                    "messageSent" })));
        // A failed sticker goes out again with the same pack, name and id.
        s->onMessageUnconfirmed(entry->clientMessageId, QStringLiteral("no"));
        log.clear();
        s->retryMessage(entry->clientMessageId);
        // The list holds the request alone: unlike the first send, a retry does not raise
        // "messageSent" again.
        EXPECT_EQ(testsupport::lines(log),
            testsupport::lines((QStringList {
                QStringLiteral("groupStickerMessage(77,7,wave,%1)").arg(entry->clientMessageId) })));
    }
}

TEST_F(RoomSessionMessagesTest, Whispers)
{
    using core::chatlog::messages::Whisper;
    // `direction` and `receiver` are compared only when the entry is a whisper; in the last case
    // they are there just to fill the row.
    struct Case
    {
        const char* name;
        int target;
        QString text;
        QStringList requests;
        Message::Type entry;
        Whisper::Direction direction;
        std::optional<QString> receiver;
    };
    // Target -99 goes out as an admin whisper and 1 as a whisper to that member. Uid 99 is not
    // among members 10, 1 and 2, so no request is made. The text is trimmed before sending: " help
    // " goes out as "help".
    const Case cases[] = {
        { "to the admins", -99, QStringLiteral(" help "), { "groupAdminWhisper(77,help)", "messageSent" },
            Message::Type::Whisper, Whisper::Direction::ToAdmins, std::nullopt },
        { "to a member", 1, QStringLiteral("psst"), { "groupUserWhisper(77,1,psst)", "messageSent" },
            Message::Type::Whisper, Whisper::Direction::FromMe, QStringLiteral("User 1") },
        { "to someone not in the room", 99, QStringLiteral("psst"), {}, Message::Type::LocalWarning,
            Whisper::Direction::ToMe, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = joinedSession();
        s->sendWhisper(c.target, c.text);
        // Compared as a whole, so a whisper to somebody absent must not raise "messageSent"
        // either.
        EXPECT_EQ(testsupport::lines(log), testsupport::lines(c.requests));
        const MessagePtr entry = lastOwnEntry(*s);
        ASSERT_TRUE(entry);
        ASSERT_EQ(entry->type, c.entry);
        if (c.entry == Message::Type::Whisper) {
            const auto& whisper = static_cast<const Whisper&>(*entry);
            EXPECT_EQ(whisper.text, c.text.trimmed());
            EXPECT_EQ(whisper.direction, c.direction);
            // The receiver is the member's display name, "User 1"; a whisper to the admins has
            // none.
            EXPECT_EQ(whisper.receiverName, c.receiver);
            EXPECT_EQ(whisper.senderName, "User 10");
        } else {
            // The refusal is not silent: the user finds a local warning in the chatlog in place of
            // the whisper.
            EXPECT_EQ(static_cast<const core::chatlog::messages::LocalWarning&>(*entry).warning,
                core::chatlog::messages::LocalWarning::Kind::NoMatchingMembers);
        }
    }
    // A blank whisper to a present member leaves neither request nor entry, unlike one to an
    // absent member, which leaves a warning.
    auto s = joinedSession();
    const int entries = s->chatlog()->messages().size();
    s->sendWhisper(1, QStringLiteral("  "));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(s->chatlog()->messages().size(), entries);
}

TEST_F(RoomSessionMessagesTest, EditDeleteAndReportOfASentMessage)
{
    auto s = joinedSession(QStringLiteral("h1"));
    s->sendMessage(QStringLiteral("helo"));
    const MessagePtr entry = lastOwnEntry(*s);
    ASSERT_TRUE(entry);
    // The client id stays the handle for the user's actions throughout, while the server's answers
    // below name the message by its server id, 500.
    const auto id = entry->clientMessageId;
    // Stays valid to the end of the test, because `entry` keeps the message alive even after the
    // chatlog has dropped it.
    const auto& text = static_cast<const core::chatlog::messages::Text&>(*entry);
    // Not sent yet: nothing to edit, delete or report.
    log.clear();
    s->editMessage(id, QStringLiteral("hello"));
    s->deleteMessage(id);
    s->reportMessage(id);
    EXPECT_TRUE(log.isEmpty()) << log.join(' ').toStdString();
    // Only now does the message have a server id, without which the three requests above had
    // nothing to name it by.
    s->onMessageConfirmed(id, 500);

    // `expected` is the whole log after the action, so an empty list means that nothing was sent;
    // `holds` then checks the message's state.
    struct Step
    {
        const char* name;
        std::function<void()> act;
        QStringList expected;
        std::function<bool()> holds;
    };
    // The steps build on each other and cannot be reordered. An edit shows "hello" only once the
    // server accepts it; until then the entry reads "helo". The refused edit keeps its new text,
    // so the retry sends "hello" without being given it again. A deletion likewise leaves the
    // entry in place until it is confirmed, and a refusal marks it as failed.
    const std::vector<Step> steps = {
        { "the same text sends nothing", [&] { s->editMessage(id, QStringLiteral("helo")); }, {},
            [&] { return text.text == QLatin1String("helo"); } },
        { "edit", [&] { s->editMessage(id, QStringLiteral("hello")); }, { "editRoomMessage(77,500,hello)" },
            [&] { return text.text == QLatin1String("helo"); } },
        { "edit refused", [&] { s->onEditFailed(500, QStringLiteral("Too late.")); },
            { "messageActionFailed(Too late.)" }, [&] { return text.failedAction == MessageAction::Edit; } },
        { "edit tried again", [&] { s->retryMessage(id); }, { "editRoomMessage(77,500,hello)" },
            [&] { return !text.failedAction; } },
        { "edit done", [&] { s->onEditSucceeded(500, QStringLiteral("hello")); }, {},
            [&] { return text.text == QLatin1String("hello"); } },
        { "report", [&] { s->reportMessage(id); }, { "reportInappropriate(77,500)" },
            [&] { return text.reported; } },
        { "delete", [&] { s->deleteMessage(id); }, { "deleteRoomMessage(77,500)" },
            [&] { return bool(s->chatlog()->findMessage(id)); } },
        { "delete refused", [&] { s->onDeleteFailed(500, QStringLiteral("No.")); },
            { "messageActionFailed(No.)" }, [&] { return text.failedAction == MessageAction::Delete; } },
        { "delete done", [&] { s->onDeleteSucceeded(500, false); }, {},
            [&] { return !s->chatlog()->findMessage(id); } },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Emptied for every step, so each is judged by its own requests, while the message's state
        // carries over.
        log.clear();
        step.act();
        EXPECT_EQ(testsupport::lines(log), testsupport::lines(step.expected));
        EXPECT_TRUE(step.holds());
    }
}

} // namespace
