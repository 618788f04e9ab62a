// Private-conversation sessions, the console session, their sender records and the manager's map
// of sessions, over a recording gateway and the real chat log.

#include "core/BlockedUsers.h"
#include "core/MessageCastListener.h"
#include "core/Zul.h"
#include "core/chatlog/ChatlogUserInfo.h"
#include "core/chatlog/CommonChatlog.h"
#include "core/chatlog/messages/CallInfo.h"
#include "core/chatlog/messages/Image.h"
#include "core/chatlog/messages/Sticker.h"
#include "core/chatlog/messages/Text.h"
#include "core/gifts/GiftRecords.h"
#include "core/gifts/Listener.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/im/AnsweredCallStore.h"
#include "core/im/ChatlogUserInfoRepository.h"
#include "core/im/ImAdminConsoleSessionImpl.h"
#include "core/im/ImSessionImpl.h"
#include "core/im/Manager.h"
#include "core/managers/ZulManager.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "domain/chathistory/ChatHistoryGateway.h"
#include "domain/chathistory/ChatHistoryRecords.h"
#include "domain/gateway/RoomJoinRecords.h"
#include "domain/im/RecentConversationsRepository.h"
#include "domain/im/UnreadConversations.h"
#include "domain/rooms/RoomInvitesRepository.h"
#include "domain/session/MyUserInfoData.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/support/FixedClock.h"
#include "tests/support/MemoryUnreadConversations.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/RecordingServerGateway.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace imsessionstest {

using brevont::domain::ClientMessageId;
using brevont::domain::ServerMessageId;
using brevont::domain::UserId;
using core::im::ImSessionImpl;

// The expected conversation ids in the tests are worked out from this value. It lies between the
// peer ids in use, so some tests have the own user as the larger id (peer 5) and others as the
// smaller one (peer 33 and above).
constexpr UserId ownId = 7;

// Records the private-message requests with their arguments.
class ImRecordingGateway : public testsupport::RecordingServerGateway
{
public:
    // Leaves one line per request in the form user|text|colour|client id, with a dash for an
    // absent colour or client id. The user id is filled in first and the other three go in through
    // a single arg() call, so a text that itself holds something like %3 is not taken for a
    // placeholder.
    void sendInstantTextMessage(UserId userId, const QString& text, const std::optional<QColor>& color,
        std::optional<ClientMessageId> clientId) override
    {
        texts << QStringLiteral("%1|%2|%3|%4")
                     .arg(userId)
                     .arg(text, color ? color->name() : QStringLiteral("-"),
                         clientId ? QString::number(*clientId) : QStringLiteral("-"));
    }
    // The client id is left out of the line, so tests can compare sticker requests without knowing
    // which id the session chose.
    void sendInstantStickerMessage(
        UserId userId, const QString& pack, const QString& name, ClientMessageId) override
    {
        texts << QStringLiteral("sticker %1|%2|%3").arg(userId).arg(pack, name);
    }
    // The text is filled in last: each arg() call replaces the lowest placeholder still present,
    // so nothing is substituted after the text, and its own percent signs survive.
    void editIm(const QString& imId, ServerMessageId messageId, const QString& text) override
    {
        texts << QStringLiteral("edit %1|%2|%3").arg(imId).arg(messageId).arg(text);
    }
    void deleteIm(const QString& imId, ServerMessageId messageId) override
    {
        texts << QStringLiteral("delete %1|%2").arg(imId).arg(messageId);
    }
    void imClearHistoryForMe(const QString& imId) override
    {
        texts << QStringLiteral("clear me %1").arg(imId);
    }
    void imClearHistoryForBoth(const QString& imId) override
    {
        texts << QStringLiteral("clear both %1").arg(imId);
    }
    // Requests of all kinds share this one list in call order, so a test can check the sequence as
    // well as the content. Tests clear it before a step in order to count just what that step
    // sends.
    QStringList texts;
};

// A history service that records what is asked and answers nothing until told.
class ImRecordingHistory : public brevont::domain::ChatHistoryGateway
{
public:
    // The four history requests differ only in the words they leave in the asked list; the boolean
    // argument is ignored. Each returns a pending reply that stays open until the test settles it.
    BlockReply* getHistory(bool) override { return block("latest"); }
    BlockReply* getHistoryBefore(ServerMessageId id, bool) override
    {
        return block(QStringLiteral("before %1").arg(id));
    }
    BlockReply* getHistoryAfter(ServerMessageId id, bool) override
    {
        return block(QStringLiteral("after %1").arg(id));
    }
    BlockReply* getHistoryAround(ServerMessageId id, bool) override
    {
        return block(QStringLiteral("around %1").arg(id));
    }
    // The lists hold QPointer, so a reply that has already been deleted elsewhere reads as null
    // here and deleting it does nothing. With raw pointers, a reply that went away after finishing
    // would be deleted a second time.
    ~ImRecordingHistory() override
    {
        // What was never answered goes with the service.
        for (const QPointer<BlockReply>& reply : qAsConst(blocks))
            delete reply.data();
        for (const QPointer<MarkerReply>& reply : qAsConst(markers))
            delete reply.data();
    }
    // Marker replies are kept apart from the block replies, so a test can answer the read marker
    // and the page of messages independently and in the order it needs.
    MarkerReply* getMarker() override
    {
        asked << QStringLiteral("marker");
        auto* reply = new MarkerReply();
        markers.append(reply);
        return reply;
    }
    void sendMarker(ServerMessageId id) override { asked << QStringLiteral("send marker %1").arg(id); }
    void sendMarkerAtEnd() override { asked << QStringLiteral("send marker end"); }
    void markMentionsRead() override { asked << QStringLiteral("mentions read"); }

    // Notes the request and hands out a reply without a value. A test completes it by calling
    // setValue and then finishLater on the last entry of the list, which is the newest request;
    // finishLater without setValue plays the failed case.
    BlockReply* block(const QString& what)
    {
        asked << what;
        auto* reply = new BlockReply();
        blocks.append(reply);
        return reply;
    }

    // An empty token means that there is none: the predicate in imTestServices looks at nothing
    // else, so a test controls whether history is available simply by what it puts here.
    QString token;
    QStringList asked;
    QVector<QPointer<BlockReply>> blocks;
    QVector<QPointer<MarkerReply>> markers;
};

// Builds the services a session needs, with the token stored in the recording history. The casts
// are static, so a session given these services must have an ImRecordingHistory and no other
// gateway. The colour is read through the pointer on each call: the pointed-to value must outlive
// the services, and a test may change it between two sends. With a null pointer the colour
// function stays unset.
std::shared_ptr<core::im::ImSessionServices> imTestServices(std::optional<QColor>* color = nullptr)
{
    auto services = std::make_shared<core::im::ImSessionServices>();
    services->setChatHistoryToken = [](brevont::domain::ChatHistoryGateway& history, const QString& token) {
        static_cast<ImRecordingHistory&>(history).token = token;
    };
    services->hasChatHistoryToken = [](const brevont::domain::ChatHistoryGateway& history) {
        return !static_cast<const ImRecordingHistory&>(history).token.isEmpty();
    };
    if (color)
        services->outgoingTextColor = [color] { return *color; };
    return services;
}

// The rows that stand for messages, without the chat log's own date rows.
int imContentRows(const core::chatlog::CommonChatlog& chatlog)
{
    int count = 0;
    for (const auto& message : chatlog.messages()) {
        // Timestamp is the only type left out. A picture, a missed call or an invitation counts as
        // a row just as a text does, which the manager tests rely on when they add up texts and
        // calls.
        if (message->type != core::chatlog::messages::Message::Type::Timestamp)
            ++count;
    }
    return count;
}

// Builds the real contact list, block list and sender records around one recording gateway. Tests
// drive the code by emitting the gateway's signals or by calling the session, then look at the
// gateway's request lines and at the chat log.
class ImSessionFixture : public ::testing::Test
{
protected:
    // The members are already constructed when this body runs, so the own-information object is
    // there to hear the signal and takes id 7 and the name "me". Analytics must be set here as
    // well, before a test makes its first session from the services.
    ImSessionFixture()
    {
        brevont::domain::MyUserInfoData data;
        data.uid = ownId;
        data.nickname = QStringLiteral("me");
        emit gateway->myInfoChanged(data);
        services->analytics = analytics;
    }

    // Adds the contact and returns the shared object the contact list holds. The default role
    // makes an accepted contact; tests that need a stranger, whose conversation may still await
    // consent, pass Recent instead.
    QSharedPointer<core::IZul> user(UserId userId, int roles = core::IZul::Buddy)
    {
        zuls.addUser(userId, QStringLiteral("user%1").arg(userId), roles);
        return zuls.findZul(userId);
    }

    // Each call replaces the fixture's history member, so that member belongs to the session made
    // last. The token is set before the session is constructed, because the session may find out
    // at any time from then on whether history is available. Pass an empty token for a
    // conversation without history.
    std::shared_ptr<ImSessionImpl> session(const QSharedPointer<core::IZul>& peer, const QString& token = "T")
    {
        history = std::make_shared<ImRecordingHistory>();
        history->token = token;
        return std::make_shared<ImSessionImpl>(peer, gateway, blocked, history, senders, services);
    }

    // Searches from the newest row backwards and returns null when the log has no text. The list
    // is held in a local so that both iterators come from the same container, and the type is
    // checked before the cast because qSharedPointerCast does no check of its own.
    QSharedPointer<core::chatlog::messages::Text> lastText(ImSessionImpl& s)
    {
        const auto messages = s.chatlog()->messages();
        for (auto it = messages.crbegin(); it != messages.crend(); ++it) {
            if ((*it)->type == core::chatlog::messages::Message::Type::Text)
                return qSharedPointerCast<core::chatlog::messages::Text>(*it);
        }
        return nullptr;
    }

    // Declaration order matters from here on: the gateway is handed to nearly all the objects
    // below, the contact list takes the address of the query, and the sender records take the
    // address of the own information. Members are destroyed in reverse, so each object goes before
    // the ones it points to.
    std::shared_ptr<ImRecordingGateway> gateway = std::make_shared<ImRecordingGateway>();
    core::MyUserInfo myInfo { gateway, std::make_shared<sessiontest::FakeSessionSettings>() };
    core::helpers::UserInfoQuery query { nullptr, gateway };
    core::managers::ZulManager zuls { gateway, &query };
    std::shared_ptr<core::BlockedUsers> blocked = std::make_shared<core::BlockedUsers>(gateway);
    std::shared_ptr<core::im::ChatlogUserInfoRepository> senders
        = std::make_shared<core::im::ChatlogUserInfoRepository>(&myInfo);
    // Must stay above the analytics object, which is given the address of this list and writes the
    // reported event names into it.
    QStringList events;
    std::shared_ptr<testsupport::RecordingAnalytics> analytics
        = std::make_shared<testsupport::RecordingAnalytics>(&events, "");
    std::optional<QColor> color;
    std::shared_ptr<core::im::ImSessionServices> services = imTestServices(&color);
    std::shared_ptr<ImRecordingHistory> history;
};

// The smaller id goes into the upper 32 bits and the larger into the lower, whichever is passed
// first: 5 and 7 give 5 * 4294967296 + 7 = 21474836487. For -5 and -1 the halves are 0xFFFFFFFB
// and 0xFFFFFFFF. If the low half were sign-extended before being combined, it would overwrite the
// upper half with ones and the -5 would be lost.
TEST(ImConversationId, IsTheSameInEitherOrderAndKeepsNegativeIdsInTheirHalf)
{
    const struct
    {
        UserId first;
        UserId second;
        const char* id;
    } rows[] = {
        { 5, 7, "21474836487" },
        { 7, 5, "21474836487" },
        { 3, 5, "12884901893" },
        { 5, 3, "12884901893" },
        { -5, -1, "18446744056529682431" },
    };
    for (const auto& row : rows)
        EXPECT_EQ(core::im::privateConversationId(row.first, row.second), QString::fromLatin1(row.id));
}

// The status has three states: true for accepted, false for waiting on the user's consent, and no
// value while nothing is known. The own user, a contact and the service account 10 start accepted
// without a flag; a stranger stays undecided until the record's flag arrives.
TEST_F(ImSessionFixture, AcceptanceStartsFromThePeerAndTheRecordFlag)
{
    struct Case
    {
        const char* name;
        UserId userId;
        int roles;
        std::optional<bool> pendingFlag;
        std::optional<bool> expected;
    };
    const std::vector<Case> cases {
        { "own user", ownId, core::IZul::Recent, std::nullopt, true },
        { "contact", 20, core::IZul::Buddy, std::nullopt, true },
        { "service account", 10, core::IZul::Recent, std::nullopt, true },
        { "stranger without record", 21, core::IZul::Recent, std::nullopt, std::nullopt },
        // The record's flag is "pending acceptance": negated exactly once.
        { "stranger pending", 22, core::IZul::Recent, true, false },
        { "stranger not pending", 23, core::IZul::Recent, false, true },
    };
    for (const Case& c : cases) {
        auto s = session(user(c.userId, c.roles));
        // The flag is applied only where the case has one. Passing a default of false for the
        // others would turn the undecided stranger into an accepted one and hide the difference
        // the table is about.
        if (c.pendingFlag)
            s->setNotAcceptedFlag(*c.pendingFlag);
        EXPECT_EQ(s->acceptanceStatus(), c.expected) << c.name;
    }
}

// Unblocking the peer accepts the conversation, and says so: the windows that waited for the
// user's consent stop waiting. Only the peer's own unblock counts.
TEST_F(ImSessionFixture, AnUnblockAcceptsTheConversationAndSaysSo)
{
    auto s = session(user(40, core::IZul::Recent));
    s->setNotAcceptedFlag(true);
    ASSERT_EQ(s->acceptanceStatus(), std::optional<bool>(false));
    // The spy is attached after the pending flag has been set, so that whatever the flag itself
    // emits is not counted and the expected counts of 0 and 1 belong to the two unblocks alone.
    QSignalSpy changed(s.get(), &core::im::ImSession::acceptanceStatusChanged);
    emit blocked->userUnblocked(41);
    EXPECT_EQ(changed.count(), 0);
    emit blocked->userUnblocked(40);
    EXPECT_EQ(s->acceptanceStatus(), std::optional<bool>(true));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ImSessionFixture, SendingSimplifiesEchoesAndAcceptsOnce)
{
    auto s = session(user(30, core::IZul::Recent));
    s->setNotAcceptedFlag(true);
    QSignalSpy statusChanges(s.get(), &ImSessionImpl::acceptanceStatusChanged);
    QSignalSpy sent(s.get(), &ImSessionImpl::messageSent);

    // Once its white space is collapsed nothing is left of this text, so the session stops before
    // the gateway, the echo and the messageSent signal. The conversation is not accepted by it
    // either, since the single status change is counted at the end of the real send.
    s->sendTextMessage(QStringLiteral(" \t "));
    EXPECT_TRUE(gateway->texts.isEmpty());
    EXPECT_EQ(sent.count(), 0);

    // Leading and trailing white space goes, and each inner run, including line breaks and tabs,
    // becomes one space. The echo in the log and the request must carry the same cleaned text.
    s->sendTextMessage(QStringLiteral("  hello \n\t  world  "));
    const auto echo = lastText(*s);
    ASSERT_TRUE(echo);
    EXPECT_EQ(echo->text, QStringLiteral("hello world"));
    // The request carries the client id of the echo row. That id is what a later confirmation or
    // refusal names, so if the two differed the row could not be found again.
    EXPECT_EQ(
        gateway->texts, QStringList { QStringLiteral("30|hello world|-|%1").arg(echo->clientMessageId) });
    EXPECT_EQ(s->acceptanceStatus(), std::optional<bool>(true));
    EXPECT_EQ(statusChanges.count(), 1);
    // The first send already accepted the conversation, so this one must not announce the change
    // again. It still counts as sent and is reported to analytics, which gives two sends and two
    // events but one status change.
    s->sendTextMessage(QStringLiteral("again"));
    EXPECT_EQ(statusChanges.count(), 1);
    EXPECT_EQ(sent.count(), 2);
    EXPECT_EQ(events, (QStringList { "privateMessageSent", "privateMessageSent" }));
}

// An optional can hold a colour that is itself invalid: the name "zzz" parses to no colour. Such a
// value must go out as none, just like an empty optional, so the session has to check validity and
// not merely presence.
TEST_F(ImSessionFixture, AColourThatIsNoColourGoesOutAsNone)
{
    auto s = session(user(31));
    const struct
    {
        std::optional<QColor> stored;
        const char* wire;
    } rows[] = {
        { std::nullopt, "-" },
        { QColor(QStringLiteral("zzz")), "-" },
        { QColor(QStringLiteral("#12ab34")), "#12ab34" },
    };
    for (const auto& row : rows) {
        color = row.stored;
        gateway->texts.clear();
        s->sendTextMessage(QStringLiteral("x"));
        ASSERT_EQ(gateway->texts.size(), 1);
        // Field 2, counted from zero, is the colour in the recorded line: in 31|x|#12ab34|5 it is
        // #12ab34. The client id at the end is left alone because it differs from send to send.
        EXPECT_EQ(gateway->texts[0].section('|', 2, 2), QString::fromLatin1(row.wire));
    }
}

TEST_F(ImSessionFixture, ARefusedSendIsMarkedFailedAndResentWhateverTheHistoryState)
{
    // No token and a blocked peer: the history predicate does not hold.
    for (const QString& token : { QStringLiteral("T"), QString() }) {
        auto s = session(user(32), token);
        // The list replaces the blocked users as the service would send it. It comes after the
        // session is made, so the session has to look up the block state when it is needed; the
        // empty list at the end of the loop undoes it.
        if (token.isEmpty())
            emit gateway->blockedUsersListReceived({ { 32, QStringLiteral("user32") } });
        gateway->texts.clear();
        s->sendTextMessage(QStringLiteral("hi"));
        const auto echo = lastText(*s);
        ASSERT_TRUE(echo);
        // The refusal marks the row with the action that failed and keeps the request for a retry.
        // The resend clears the mark and sends the identical line, client id included, which is
        // why the two recorded texts are equal.
        s->messageUnconfirmed(echo->clientMessageId, QStringLiteral("refused"));
        EXPECT_EQ(echo->failedAction, core::chatlog::messages::MessageAction::Send) << token.toStdString();
        s->resendMessage(echo->clientMessageId);
        EXPECT_FALSE(echo->failedAction);
        EXPECT_EQ(gateway->texts.size(), 2) << "the resend repeats the request";
        EXPECT_EQ(gateway->texts[0], gateway->texts[1]);
        // The confirmation gives the row its server id and discards the stored request. Without
        // that, the resend below would put the same message into the conversation twice.
        s->messageConfirmed(echo->clientMessageId, 900);
        EXPECT_EQ(echo->serverMessageId, std::optional<ServerMessageId>(900));
        gateway->texts.clear();
        s->resendMessage(echo->clientMessageId);
        EXPECT_TRUE(gateway->texts.isEmpty()) << "a confirmed message has no pending send";
        emit gateway->blockedUsersListReceived({});
    }
}

TEST_F(ImSessionFixture, EditAndDeleteNeedAConfirmedMessageAndANewText)
{
    auto s = session(user(33));
    s->sendTextMessage(QStringLiteral("first"));
    const auto echo = lastText(*s);
    ASSERT_TRUE(echo);
    gateway->texts.clear();
    // Edits and deletes name a message by its server id, which the echo does not have until it is
    // confirmed. Both calls must therefore send nothing here, and the same calls go through after
    // the confirmation with id 55.
    s->editMessage(echo->clientMessageId, QStringLiteral("changed"));
    s->deleteMessage(echo->clientMessageId);
    EXPECT_TRUE(gateway->texts.isEmpty()) << "not confirmed yet";
    s->messageConfirmed(echo->clientMessageId, 55);
    s->editMessage(echo->clientMessageId, QStringLiteral("first"));
    EXPECT_TRUE(gateway->texts.isEmpty()) << "unchanged text";
    s->editMessage(echo->clientMessageId, QStringLiteral("changed"));
    s->deleteMessage(echo->clientMessageId);
    s->clearChatHistoryForMe();
    s->clearChatHistoryForBoth();
    // The conversation id comes from own id 7 in the upper half and peer 33 in the lower: 7 *
    // 4294967296 + 33 = 30064771105. Edit and delete add the server id 55, while the two clears
    // name just the conversation.
    EXPECT_EQ(gateway->texts,
        (QStringList { "edit 30064771105|55|changed", "delete 30064771105|55", "clear me 30064771105",
            "clear both 30064771105" }));
    // From here on the calls stand for the service's answers, which know the message by server id
    // 55 and not by client id. The session has to map that back to the echo row to mark it, change
    // its text and finally remove it.
    s->editMessageFailed(55);
    EXPECT_EQ(echo->failedAction, core::chatlog::messages::MessageAction::Edit);
    s->updateMessageText(55, QStringLiteral("changed"));
    EXPECT_EQ(echo->text, QStringLiteral("changed"));
    s->removeMessage(55);
    EXPECT_FALSE(s->chatlog()->findMessage(echo->clientMessageId));
}

TEST_F(ImSessionFixture, OpeningLoadsHistoryOnceAndTheTokenStartsAgain)
{
    auto s = session(user(34), QString());
    s->open();
    EXPECT_TRUE(history->asked.isEmpty()) << "no token, no history";
    QSignalSpy loaded(s.get(), &ImSessionImpl::chatHistoryLoaded);
    // The conversation is already open, so receiving the token must itself start the loading that
    // open() had to leave out. Two requests are expected: the read marker and one page.
    s->setChatHistoryToken(QStringLiteral("T2"));
    EXPECT_EQ(history->token, QStringLiteral("T2"));
    ASSERT_TRUE(history->asked.contains(QStringLiteral("marker")));
    ASSERT_FALSE(history->blocks.isEmpty());
    EXPECT_EQ(history->asked.size(), 2) << history->asked.join(',').toStdString();
    // A block without a previous message says that there is nothing older. The page still counts
    // as loaded although it is empty, so the announcement comes and no follow-up request is made.
    auto page = std::make_shared<brevont::domain::ChatHistoryBlock>();
    history->blocks.last()->setValue(page);
    history->blocks.last()->finishLater();
    // The reply completes through the event loop, so the test has to keep it running. The five
    // seconds are an upper bound for a slow machine; the wait ends as soon as the condition holds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.count() == 1; }, 5000));
    EXPECT_TRUE(s->isChatHistoryLoaded());
    EXPECT_EQ(history->asked.size(), 2) << "the empty first page leaves nothing older to ask";
}

// The first page is announced once; a later page of the same log is not.
TEST_F(ImSessionFixture, OnlyTheFirstPageIsAnnouncedAndMarkedWhileActive)
{
    auto s = session(user(38));
    QSignalSpy loaded(s.get(), &ImSessionImpl::chatHistoryLoaded);
    // Attached before open() so that it counts the first page too. It later reaches 2, once per
    // page, while the session's own loaded signal stays at 1; the difference between the two
    // counts is what this test checks.
    QSignalSpy pages(s->chatlog().get(), &core::chatlog::CommonChatlog::loadingMessagesSucceeded);
    s->open();
    s->setActive(true);
    ASSERT_EQ(history->markers.size(), 1);
    history->markers.last()->setValue(std::make_shared<brevont::domain::ChatHistoryMarker>());
    history->markers.last()->finishLater();
    ASSERT_EQ(history->blocks.size(), 1);
    auto page = std::make_shared<brevont::domain::ChatHistoryBlock>();
    // Says that older messages exist before this page. Without it loadOlder() below would have
    // nothing to ask for, as with the empty page in the previous test, and the second block
    // request would not appear.
    page->previousMessage = 5;
    brevont::domain::ChatHistoryMessage line;
    line.id = 10;
    line.timestamp = QDateTime::currentDateTimeUtc();
    line.user = brevont::domain::ChatHistoryUser { 38, QStringLiteral("user38") };
    line.text = QStringLiteral("hello");
    page->messages.push_back(line);
    history->blocks.last()->setValue(page);
    history->blocks.last()->finishLater();
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.count() == 1; }, 5000));
    // The window is active, so loading the page also reports its newest line, id 10, as read. This
    // is waited for separately because it need not have happened by the time the loaded signal is
    // seen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return history->asked.contains("send marker 10"); }, 5000))
        << history->asked.join(',').toStdString();

    s->chatlog()->loadOlder();
    ASSERT_EQ(history->blocks.size(), 2) << history->asked.join(',').toStdString();
    history->blocks.last()->setValue(std::make_shared<brevont::domain::ChatHistoryBlock>());
    history->blocks.last()->finishLater();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pages.count() == 2; }, 5000));
    EXPECT_EQ(loaded.count(), 1);

    // A live line is read at once only while the window is the active one.
    const auto sender = senders->chatlogUserInfo(38, QStringLiteral("user38"));
    auto live = [&](ServerMessageId id) {
        auto message = core::chatlog::messages::Text::create(id, QDateTime::currentDateTimeUtc(),
            QStringLiteral("more"), std::nullopt, std::nullopt, sender, false);
        message->senderId = 38;
        s->addMessage(message);
    };
    live(11);
    EXPECT_TRUE(history->asked.contains("send marker 11"));
    s->setActive(false);
    live(12);
    EXPECT_FALSE(history->asked.contains("send marker 12"));
}

// A log that already holds a page asks for the mentions but for no older page.
TEST_F(ImSessionFixture, OpeningAFullLogAsksOnlyForTheMentions)
{
    auto s = session(user(39));
    const auto sender = senders->chatlogUserInfo(39, QStringLiteral("user39"));
    // Fills the log through the same call that live messages take, with distinct server ids from
    // 100 upwards so that no line can pass for a repeat of another.
    for (int i = 0; i < s->chatlog()->pageSize(); ++i) {
        auto message = core::chatlog::messages::Text::create(ServerMessageId(100 + i),
            QDateTime::currentDateTimeUtc(), QStringLiteral("m"), std::nullopt, std::nullopt, sender, false);
        message->senderId = 39;
        s->addMessage(message);
    }
    // The comparison is not an equality because the chat log adds date rows of its own to the
    // lines put in here. What matters is that the log holds at least one page before open() is
    // called.
    ASSERT_GE(s->chatlog()->messages().size(), s->chatlog()->pageSize());
    s->open();
    EXPECT_EQ(history->asked, QStringList { "marker" });
}

// Edit and delete keep their retry until the service answers; a clear drops every retry.
TEST_F(ImSessionFixture, OutcomesOfEditsAndDeletesKeepOrDropTheirRetry)
{
    auto s = session(user(36));
    s->sendTextMessage(QStringLiteral("first"));
    const auto echo = lastText(*s);
    ASSERT_TRUE(echo);
    s->messageConfirmed(echo->clientMessageId, 70);
    using Action = core::chatlog::messages::MessageAction;
    const QString imId = s->conversationId();
    // One row per operation, with the request and the two possible answers as member functions, so
    // that edits and deletes go through exactly the same steps in the loop.
    struct Row
    {
        const char* name;
        std::function<void()> request;
        void (ImSessionImpl::*failed)(ServerMessageId);
        void (ImSessionImpl::*succeeded)(ServerMessageId);
        Action kind;
        QString wire;
    };
    const Row rows[] = {
        { "edit", [&] { s->editMessage(echo->clientMessageId, QStringLiteral("second")); },
            &ImSessionImpl::editMessageFailed, &ImSessionImpl::editMessageSucceeded, Action::Edit,
            QStringLiteral("edit %1|70|second").arg(imId) },
        { "delete", [&] { s->deleteMessage(echo->clientMessageId); }, &ImSessionImpl::deleteMessageFailed,
            &ImSessionImpl::deleteMessageSucceeded, Action::Delete,
            QStringLiteral("delete %1|70").arg(imId) },
    };
    // Traced for the edit: the request sends one line, the failure marks the row as Edit, and the
    // resend clears the mark and sends the same line again, giving two. The success then drops the
    // stored request, so a further resend leaves the count at two.
    for (const Row& row : rows) {
        gateway->texts.clear();
        row.request();
        (s.get()->*row.failed)(70);
        EXPECT_EQ(echo->failedAction, std::optional<Action>(row.kind)) << row.name;
        s->resendMessage(echo->clientMessageId);
        EXPECT_FALSE(echo->failedAction) << row.name;
        EXPECT_EQ(gateway->texts, QStringList({ row.wire, row.wire })) << row.name;
        (s.get()->*row.succeeded)(70);
        s->resendMessage(echo->clientMessageId);
        EXPECT_EQ(gateway->texts.size(), 2) << row.name << ": answered, nothing left to retry";
    }

    s->markMessageReported(70);
    EXPECT_TRUE(echo->reported);
    // The metadata arrives as a JSON array with one entry per address. The og:title tag of the
    // entry ends up as the title on the row, found by server id 70.
    s->updateMessageUrlMetadata(70,
        QStringLiteral(
            R"([{"url":"https://example.org/","ogTags":[{"name":"og:title","value":"Example"}]}])"));
    ASSERT_TRUE(echo->urlMetadata);
    EXPECT_EQ(echo->urlMetadata->title, QStringLiteral("Example"));

    // Without the history predicate an edit keeps no retry.
    emit gateway->blockedUsersListReceived({ { 36, QStringLiteral("user36") } });
    gateway->texts.clear();
    s->editMessage(echo->clientMessageId, QStringLiteral("third"));
    s->editMessageFailed(70);
    s->resendMessage(echo->clientMessageId);
    EXPECT_EQ(gateway->texts.size(), 1);
    emit gateway->blockedUsersListReceived({});

    // A picture has no retry: a resend only resets its state.
    QPointer<core::im::ImSessionServices::ImageReply> upload;
    services->uploadImage = [&upload](UserId, const QString&, ClientMessageId) {
        upload = new core::im::ImSessionServices::ImageReply();
        return upload.data();
    };
    s->sendImage(QStringLiteral("/tmp/c.png"));
    const auto picture = s->chatlog()->messages().last();
    s->sendTextMessage(QStringLiteral("unsent"));
    const auto unsent = lastText(*s);
    gateway->texts.clear();
    s->resendMessage(picture->clientMessageId);
    EXPECT_TRUE(gateway->texts.isEmpty());

    // The clear empties the log while the upload is still running and one text is unconfirmed. The
    // text's stored request has to go along with the rows, or a resend would send a message the
    // user no longer sees.
    s->clearChatHistory();
    EXPECT_EQ(imContentRows(*s->chatlog()), 0);
    s->resendMessage(unsent->clientMessageId);
    EXPECT_TRUE(gateway->texts.isEmpty()) << "a cleared history keeps no retry";
    ASSERT_TRUE(upload);
    // The upload ends without a picture after its row has already gone. Waiting for the reply to
    // be deleted makes sure that this late answer is handled while the session still exists.
    upload->finishLater();
    ASSERT_TRUE(QTest::qWaitFor([&] { return upload.isNull(); }, 5000));
}

TEST_F(ImSessionFixture, ImagesSwapThePlaceholderOrGoWithTheirUpload)
{
    auto s = session(user(35));
    QVector<core::im::ImSessionServices::ImageReply*> uploads;
    services->uploadImage = [&](UserId, const QString&, ClientMessageId) {
        auto* reply = new core::im::ImSessionServices::ImageReply();
        uploads.append(reply);
        return reply;
    };
    s->sendImage(QStringLiteral("/tmp/a.png"));
    s->sendImage(QStringLiteral("/tmp/b.png"));
    ASSERT_EQ(uploads.size(), 2);
    ASSERT_EQ(imContentRows(*s->chatlog()), 2);
    // The two pictures are the last rows, so the first one is next to last. Counting from the end
    // keeps this independent of the date rows the chat log puts in.
    const auto first = s->chatlog()->messages()[s->chatlog()->messages().size() - 2];
    const auto second = s->chatlog()->messages().last();
    auto image = std::make_shared<brevont::domain::ChatlogImage>();
    image->uuid = QStringLiteral("u1");
    // The first upload gets its picture, while the second finishes without a value, which counts
    // as failed. One content row must remain, and it must be the very object that stood there as
    // the placeholder, so anything that refers to the row stays valid.
    uploads[0]->setValue(image);
    uploads[0]->finishLater();
    uploads[1]->finishLater();
    ASSERT_TRUE(QTest::qWaitFor([&] { return imContentRows(*s->chatlog()) == 1; }, 5000));
    EXPECT_EQ(s->chatlog()->messages().last(), first);
    EXPECT_FALSE(s->chatlog()->findMessage(second->clientMessageId));
}

TEST(ImAdminConsole, RecallsCommandsAndKeepsThemAcrossAClear)
{
    auto gateway = std::make_shared<ImRecordingGateway>();
    core::im::ImAdminConsoleSessionImpl console(gateway, nullptr);
    QSignalSpy outgoing(&console, &core::im::ImAdminConsoleSession::addedOutgoingTextMessage);
    console.sendCommand(QStringLiteral("   "));
    EXPECT_TRUE(gateway->texts.isEmpty());
    console.sendCommand(QStringLiteral("first"));
    console.sendCommand(QStringLiteral("  second  "));
    console.sendCommand(QStringLiteral("third"));
    // Commands go out as texts to user 0 with neither colour nor client id, so unlike private
    // messages they have no echo to confirm. The blanks around "second" are gone and the
    // blank-only command is missing altogether.
    EXPECT_EQ(gateway->texts, (QStringList { "0|first|-|-", "0|second|-|-", "0|third|-|-" }));
    // U+2028 is the Unicode line separator: it breaks the line between speaker and text inside one
    // message without starting a new paragraph. Incoming lines are built in the same way with
    // another speaker.
    EXPECT_EQ(console.messages().at(1), QStringLiteral("You:") + QChar(0x2028) + QStringLiteral("second"));
    console.clearMessages();
    EXPECT_TRUE(console.messages().isEmpty());
    QStringList recalled;
    // The cursor starts behind the newest command. Four steps back give third, second, first and
    // then an empty string, with the cursor still on "first"; that is why the next step forward
    // gives "second" and not "first" again. After "third", one more step leaves the list and
    // returns an empty string.
    for (int i = 0; i < 4; ++i)
        recalled << console.previousCommand();
    for (int i = 0; i < 3; ++i)
        recalled << console.nextCommand();
    EXPECT_EQ(recalled, (QStringList { "third", "second", "first", "", "second", "third", "" }));
    console.addIncomingMessage(QStringLiteral("ok: third"));
    EXPECT_EQ(console.messages(), QStringList { QStringLiteral("Console:") + QChar(0x2028) + "ok: third" });
}

// The token restarts the chat log; what the service does not hold yet (a picture uploading, a
// text awaiting its confirmation or its retry) stays, and is shown once when the history holds it.
TEST_F(ImSessionFixture, ATokenRestartKeepsWhatIsStillOnTheWay)
{
    using core::chatlog::messages::Message;
    // Starts without a token so that the messages below reach the log before any history exists.
    // The token that arrives later is what triggers the restart under test.
    auto s = session(user(36), QString());
    s->open();
    core::im::ImSessionServices::ImageReply* upload = nullptr;
    services->uploadImage = [&](UserId, const QString&, ClientMessageId) {
        upload = new core::im::ImSessionServices::ImageReply();
        return upload;
    };
    s->sendTextMessage(QStringLiteral("refused"));
    const auto refused = lastText(*s);
    // Leaves this text in the refused state with its request stored, while the next text stays
    // merely unconfirmed. The restart has to preserve both kinds, along with the running upload.
    s->messageUnconfirmed(refused->clientMessageId, QString());
    s->sendTextMessage(QStringLiteral("on the way"));
    const auto onTheWay = lastText(*s);
    s->sendImage(QStringLiteral("/tmp/c.png"));
    ASSERT_TRUE(upload);
    const auto picture = s->chatlog()->messages().last();
    auto peerInfo = std::make_shared<core::chatlog::ChatlogUserInfo>();
    peerInfo->userId = 36;
    // The server id 40 comes back in the history page below. A message with a server id is already
    // held by the service, so the restart may drop this row and expect it from there.
    s->addMessage(core::chatlog::messages::Text::create(
        40, QDateTime::currentDateTime(), QStringLiteral("yo"), std::nullopt, std::nullopt, peerInfo, false));
    // The lines and pictures shown, without date and loading rows.
    const auto rows = [&] {
        QStringList shown;
        for (const auto& message : s->chatlog()->messages()) {
            if (message->type == Message::Type::Text)
                shown << static_cast<const core::chatlog::messages::Text&>(*message).text;
            else if (message->type == Message::Type::Image)
                shown << QStringLiteral("picture");
        }
        return shown;
    };
    ASSERT_EQ(rows(), (QStringList { "refused", "on the way", "picture", "yo" }));

    QSignalSpy loaded(s.get(), &ImSessionImpl::chatHistoryLoaded);
    s->setChatHistoryToken(QStringLiteral("T2"));
    EXPECT_EQ(rows(), (QStringList { "refused", "on the way", "picture" }))
        << "the peer's comes with the history";
    // Compares the objects and not just their texts. The upload, the later confirmation and the
    // retry all find the row by its client id, so a restart that replaced the rows by copies could
    // leave an answer updating a row that is no longer shown.
    for (const auto& kept :
        { qSharedPointerCast<Message>(refused), qSharedPointerCast<Message>(onTheWay), picture })
        EXPECT_EQ(s->chatlog()->findMessage(kept->clientMessageId), kept);
    gateway->texts.clear();
    s->resendMessage(refused->clientMessageId);
    EXPECT_EQ(gateway->texts.size(), 1) << "the retry survives the restart";

    // The history already holds the text whose confirmation is still to come.
    ASSERT_FALSE(history->blocks.isEmpty());
    auto page = std::make_shared<brevont::domain::ChatHistoryBlock>();
    brevont::domain::ChatHistoryMessage peerLine;
    peerLine.id = 40;
    peerLine.timestamp = QDateTime::currentDateTime();
    peerLine.user = brevont::domain::ChatHistoryUser { 36, QStringLiteral("user36") };
    peerLine.text = QStringLiteral("yo");
    // Copies the peer's line for its timestamp and then replaces id, sender and text. The result
    // is the stored form of the text whose confirmation has not arrived, so for a while the log
    // may know the same message by client id and by server id 41.
    brevont::domain::ChatHistoryMessage ownLine = peerLine;
    ownLine.id = 41;
    ownLine.user = brevont::domain::ChatHistoryUser { ownId, QStringLiteral("me") };
    ownLine.text = QStringLiteral("on the way");
    page->messages = { peerLine, ownLine };
    history->blocks.last()->setValue(page);
    history->blocks.last()->finishLater();
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.count() == 1; }, 5000));
    // The confirmation arrives after the page and links the waiting row to server id 41, which the
    // history has already supplied. The two must become one row; otherwise "on the way" would show
    // twice in the final list.
    s->messageConfirmed(onTheWay->clientMessageId, 41);
    auto image = std::make_shared<brevont::domain::ChatlogImage>();
    image->uuid = QStringLiteral("u9");
    upload->setValue(image);
    upload->finishLater();
    // Checks for the same image object in the row that was created before the restart, which shows
    // that the upload still reaches it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return static_cast<const core::chatlog::messages::Image&>(*picture).image == image; }, 5000));

    // What the history holds comes first, in its own order with ids 40 and 41. The refused text
    // and the picture, which the service does not know, follow in the order in which they were
    // sent.
    EXPECT_EQ(rows(), (QStringList { "yo", "on the way", "refused", "picture" }));
}

// An unblock reloads the conversation too, and keeps what is still on its way in the same way.
TEST_F(ImSessionFixture, AnUnblockKeepsWhatIsStillOnTheWay)
{
    auto s = session(user(37));
    s->open();
    core::im::ImSessionServices::ImageReply* upload = nullptr;
    services->uploadImage = [&](UserId, const QString&, ClientMessageId) {
        return upload = new core::im::ImSessionServices::ImageReply();
    };
    s->sendTextMessage(QStringLiteral("refused"));
    const auto refused = lastText(*s);
    s->messageUnconfirmed(refused->clientMessageId, QString());
    s->sendImage(QStringLiteral("/tmp/d.png"));
    const auto picture = s->chatlog()->messages().last();
    // Unlike the token case, the session already has a token and is open when the reload starts.
    // The rows are checked immediately afterwards, without running the event loop, so they must
    // not disappear even for a moment.
    emit blocked->userUnblocked(37);
    EXPECT_EQ(s->chatlog()->findMessage(refused->clientMessageId), refused);
    EXPECT_EQ(s->chatlog()->findMessage(picture->clientMessageId), picture);
    gateway->texts.clear();
    s->resendMessage(refused->clientMessageId);
    EXPECT_EQ(gateway->texts.size(), 1);
    // A failed upload still takes its row away.
    ASSERT_TRUE(upload);
    upload->finishLater();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !s->chatlog()->findMessage(picture->clientMessageId); }, 5000));
}

TEST_F(ImSessionFixture, SenderRecordsAreSharedRefilledAndPruned)
{
    // The first request creates the record with the given nickname, and later requests return that
    // same record. The name passed the second time is ignored, so "other" must not replace "ann";
    // only real contact data does that, through addUser below.
    auto first = senders->chatlogUserInfo(40, QStringLiteral("ann"));
    EXPECT_EQ(senders->chatlogUserInfo(40, QStringLiteral("other")), first);
    EXPECT_EQ(first->name, QStringLiteral("ann"));
    QSignalSpy changed(senders.get(), &core::chatlog::ChatlogUserInfoRepository::chatlogUserInfoChanged);
    senders->addUser(user(40));
    EXPECT_EQ(first->name, QStringLiteral("user40"));
    EXPECT_EQ(changed.count(), 1);
    senders->addUser(user(40));
    EXPECT_EQ(changed.count(), 1) << "nothing differs";

    // The own record exists before the own user's contact object comes: it keeps the own data.
    const auto own = senders->myUserInfo();
    ASSERT_EQ(own->name, QStringLiteral("me"));
    senders->addUser(user(ownId));
    EXPECT_EQ(own->name, QStringLiteral("me"));
    EXPECT_EQ(changed.count(), 1);
    qSharedPointerDynamicCast<core::Zul>(zuls.findZul(ownId))->setNickname(QStringLiteral("not me"));
    EXPECT_EQ(own->name, QStringLiteral("me")) << "the own contact object is not followed";

    // The returned shared pointer is dropped at the end of this statement, so nothing in the test
    // keeps the record alive and the weak pointer shows when the repository lets it go. Record 40
    // is still held by the variable above, which is what protects it from the same pruning.
    std::weak_ptr<core::chatlog::ChatlogUserInfo> dropped = senders->chatlogUserInfo(41, QStringLiteral("x"));
    senders->setPruneInterval(std::chrono::milliseconds(5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dropped.expired(); }, 5000));
    EXPECT_EQ(senders->chatlogUserInfo(40, QString()), first) << "a record still held survives";
}

// Records change in place, so every row showing them follows: a contact's change, the own
// information's change.
TEST_F(ImSessionFixture, SenderRecordsFollowTheirContactAndTheOwnInformation)
{
    const auto peer = user(40);
    senders->addUser(peer);
    const auto record = senders->chatlogUserInfo(40, QString());
    const auto own = senders->myUserInfo();
    std::vector<std::shared_ptr<core::chatlog::ChatlogUserInfo>> changed;
    // Collects the records themselves, so the test can check which one each signal names: the
    // peer's after the rename, then the own one after the own information changes. Neither change
    // may touch the other record's name.
    QObject::connect(senders.get(), &core::chatlog::ChatlogUserInfoRepository::chatlogUserInfoChanged,
        [&](std::shared_ptr<core::chatlog::ChatlogUserInfo> info) { changed.push_back(info); });

    const auto zul = qSharedPointerDynamicCast<core::Zul>(peer);
    ASSERT_TRUE(zul);
    zul->setNickname(QStringLiteral("renamed"));
    EXPECT_EQ(record->name, QStringLiteral("renamed"));
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], record);
    EXPECT_EQ(own->name, QStringLiteral("me"));

    brevont::domain::MyUserInfoData data;
    data.uid = ownId;
    data.nickname = QStringLiteral("me again");
    emit gateway->myInfoChanged(data);
    EXPECT_EQ(own->name, QStringLiteral("me again"));
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[1], own);
    EXPECT_EQ(record->name, QStringLiteral("renamed"));
}

// A removed contact is no longer followed and no longer fills new records; cleared records are
// made afresh.
TEST_F(ImSessionFixture, RemovedContactsAndClearedRecordsAreForgotten)
{
    const auto peer = user(40);
    senders->addUser(peer);
    // The contact is already known, so its name wins over the nickname passed in. After removal
    // and clearing, the same call falls back to the passed name, which shows that the contact has
    // really been forgotten.
    const auto record = senders->chatlogUserInfo(40, QStringLiteral("given"));
    ASSERT_EQ(record->name, QStringLiteral("user40"));

    senders->removeUser(40);
    // The test still holds the contact object and can rename it after its removal. If the
    // repository had kept its connection, the record's name would follow.
    qSharedPointerDynamicCast<core::Zul>(peer)->setNickname(QStringLiteral("renamed"));
    EXPECT_EQ(record->name, QStringLiteral("user40")) << "the cached record stays as it was";
    EXPECT_EQ(senders->chatlogUserInfo(40, QString()), record);

    senders->clearRecords();
    const auto fresh = senders->chatlogUserInfo(40, QStringLiteral("given"));
    // The old record is still held here, so its address cannot be reused and different pointers
    // really do mean different records.
    EXPECT_NE(fresh, record);
    EXPECT_EQ(fresh->name, QStringLiteral("given")) << "made from the nickname, not the removed contact";
    EXPECT_EQ(fresh->userId, 40);
}

// Only the signal matters here.
class ImRecordingInvites : public brevont::domain::RoomInvitesRepository
{
public:
    qint32 remainingInvites() override { return 0; }
    void inviteUsers(const brevont::domain::RoomId&, const std::vector<qint32>&, const QString&) override { }
};

// Puts the manager on top of the session fixture. Gateway signals now enter through the manager,
// which finds or makes the session concerned, and its own signals are gathered in one log.
class ImManagerFixture : public ImSessionFixture
{
protected:
    ImManagerFixture()
    {
        core::im::ImManagerServices im;
        im.sessionServices = services;
        im.answeredCalls = answeredCalls;
        // Gives each conversation its own recording history, stored under the conversation id.
        // Tests use the map both to reach a session's token and to see which histories were
        // created; a later one for the same id replaces the earlier entry.
        im.makeChatHistoryGateway = [this](const QString& imId) {
            auto made = std::make_shared<ImRecordingHistory>();
            histories.insert(imId, made);
            return made;
        };
        // The delay before the manager looks again at a message from an undecided stranger. It is
        // kept short for the tests, and the silent case waits 100 ms, so that the second look is
        // over by then.
        im.secondLookDelay = std::chrono::milliseconds(30);
        im.parseHistoryMessage
            = [](const QString& json) -> std::optional<brevont::domain::ChatHistoryMessage> {
            // Just the two fields the manager reads.
            const QJsonObject object = QJsonDocument::fromJson(json.toUtf8()).object();
            brevont::domain::ChatHistoryMessage message;
            // The id is a string in the JSON and becomes a number here. Malformed JSON yields an
            // empty object, and a missing or non-numeric id yields 0. A missing text stays unset,
            // which is different from an empty text.
            message.id = object.value("id").toString().toLongLong();
            if (object.contains("text"))
                message.text = object.value("text").toString();
            if (object.contains("revision")) {
                message.revision.emplace();
                message.revision->action
                    = brevont::domain::ChatHistoryRevisionAction(object.value("revision").toInt());
            }
            return message;
        };
        // The services are moved into the manager, so they have to be complete by this point. That
        // is also why the manager is created in the constructor body and not where it is declared.
        manager = std::make_unique<core::im::Manager>(&zuls, &myInfo, &sessionState, &gifts, &casts, blocked,
            invites, nullptr, unread, gateway, std::move(im));
        // The sign-in is announced once the manager exists. The connections below come later, so
        // nothing that the sign-in may cause ends up in the log.
        emit controller.loggedIn(false, QString());
        using M = core::im::Manager;
        // Four signals write to one list because tests compare their order across signals, such as
        // a deactivation before the next activation. Separate spies would give counts but not that
        // order.
        QObject::connect(manager.get(), &M::imSessionActivated,
            [this](UserId id) { log << QStringLiteral("activated %1").arg(id); });
        QObject::connect(manager.get(), &M::imSessionDeactivated,
            [this](UserId id) { log << QStringLiteral("deactivated %1").arg(id); });
        QObject::connect(manager.get(), &M::imSessionClosed,
            [this](UserId id) { log << QStringLiteral("closed %1").arg(id); });
        QObject::connect(manager.get(), &M::imSessionRemoved,
            [this](UserId id) { log << QStringLiteral("removed %1").arg(id); });
    }

    // The manager receives plain pointers to the session state, the gifts listener and the cast
    // listener. They are declared above it, so they are destroyed after it. The folder likewise
    // stands before the call store, which takes its path.
    sessiontest::FakeSessionSettings sessionSettings;
    core::SessionController controller { &sessionSettings, nullptr, gateway, nullptr };
    core::SessionState sessionState { &controller };
    core::gifts::Listener gifts { gateway };
    std::shared_ptr<ImRecordingInvites> invites = std::make_shared<ImRecordingInvites>();
    core::MessageCastListener casts { gateway, nullptr };
    std::shared_ptr<brevont::domain::im::UnreadConversations> unread
        = std::make_shared<testsupport::MemoryUnreadConversations>();
    QMap<QString, std::shared_ptr<ImRecordingHistory>> histories;
    QTemporaryDir callsFolder;
    std::shared_ptr<core::im::AnsweredCallStore> answeredCalls
        = std::make_shared<core::im::AnsweredCallStore>(callsFolder.path());
    std::unique_ptr<core::im::Manager> manager;
    QStringList log;
};

// An answered call is kept once it ends, with who called and its length, and its line gets the
// length; signing out ends a call under way; a history cleared for the user takes the kept calls.
TEST_F(ImManagerFixture, AnAnsweredCallIsKeptWhenItEndsAndGoesWithAClearedHistory)
{
    using core::chatlog::messages::CallInfo;
    ASSERT_TRUE(callsFolder.isValid());
    // Fixes the time so that call lengths come out exact; it moves only when the test advances it.
    // The contact is added next because the manager gives no session for an unknown user.
    testsupport::SteppedClock clock(QDateTime(QDate(2026, 12, 30), QTime(12, 0), Qt::UTC));
    user(70);
    const auto session = manager->imSession(70);
    QSignalSpy changed(session->chatlog().get(), &core::chatlog::CommonChatlog::messagesChanged);
    manager->addAnsweredCallLine(70, ownId);
    ASSERT_FALSE(session->chatlog()->messages().isEmpty());
    const auto line = qSharedPointerCast<CallInfo>(session->chatlog()->messages().last());
    ASSERT_EQ(line->type, core::chatlog::messages::Message::Type::CallInfo);
    EXPECT_EQ(line->callType, CallInfo::Type::Answered);
    EXPECT_FALSE(line->lengthSeconds) << "under way";
    // Kept from the answer, as under way, for a program killed before the call ends.
    ASSERT_EQ(answeredCalls->calls(ownId, 70).size(), 1);
    EXPECT_TRUE(answeredCalls->calls(ownId, 70).first().underWay);
    EXPECT_EQ(answeredCalls->calls(ownId, 70).first().lengthSeconds(), 0);

    // The step is in milliseconds, so the call lasts 65 seconds. Ending it twice checks that the
    // second end finds no call under way: there is still one stored call, and the line is reported
    // as changed once.
    clock.advance(65 * 1000);
    manager->endAnsweredCall(70);
    manager->endAnsweredCall(70);
    const auto kept = answeredCalls->calls(ownId, 70);
    // The call was stored as under way when it was answered. Ending it must update that entry
    // rather than add another, so the count stays at 1 while the length goes from 0 to 65 seconds.
    ASSERT_EQ(kept.size(), 1) << "kept once";
    EXPECT_FALSE(kept.first().underWay);
    EXPECT_EQ(kept.first().caller, ownId);
    EXPECT_EQ(kept.first().start, line->time);
    EXPECT_EQ(kept.first().lengthSeconds(), 65);
    ASSERT_TRUE(line->lengthSeconds);
    EXPECT_EQ(*line->lengthSeconds, kept.first().lengthSeconds());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().first().value<QVector<brevont::domain::ClientMessageId>>(),
        QVector<brevont::domain::ClientMessageId>({ line->clientMessageId }));

    // The next call starts, ends and goes with a clear, all as the first one ends: the clock does not
    // move, and neither call is taken for the other.
    manager->endAnsweredCall(71);
    manager->addAnsweredCallLine(70, 70);
    emit sessionState.loggedOut();
    ASSERT_EQ(answeredCalls->calls(ownId, 70).size(), 2) << "signing out ends the call";
    EXPECT_EQ(answeredCalls->calls(ownId, 70).last().caller, 70);

    emit gateway->imChatHistoryClearedForMe(core::im::privateConversationId(ownId, 70));
    EXPECT_TRUE(answeredCalls->calls(ownId, 70).isEmpty())
        << "a clear in the call's own millisecond takes it";
}

TEST_F(ImManagerFixture, SessionsExistOnlyForKnownContactsAndAreMadeOnce)
{
    EXPECT_FALSE(manager->imSession(50));
    // Without a contact neither kind of session is made, and asking whether one is open answers no
    // instead of creating it. Callers must therefore expect a null session for an unknown id.
    EXPECT_FALSE(manager->adminConsoleSession(50));
    EXPECT_FALSE(manager->isSessionOpen(50));
    user(50);
    const auto first = manager->imSession(50);
    ASSERT_TRUE(first);
    EXPECT_EQ(manager->imSession(50), first);
    // One key shows that the second request made no further history. The key is 7 * 4294967296 +
    // 50 = 30064771122, the conversation of own id 7 with peer 50.
    EXPECT_EQ(histories.keys(), QStringList { QStringLiteral("30064771122") });
    first->open();
    EXPECT_TRUE(manager->isSessionOpen(50));
    user(1, core::IZul::Recent);
    manager->adminConsoleSession(1);
    // User 1 now has both kinds of session, and only the private one is open. The question is
    // answered by the console session, so the result stays false until the console itself is
    // opened.
    manager->imSession(1)->open();
    EXPECT_FALSE(manager->isSessionOpen(1)) << "the console session answers first";
    manager->adminConsoleSession(1)->open();
    EXPECT_TRUE(manager->isSessionOpen(1));
}

TEST_F(ImManagerFixture, ActivationDeactivatesTheOtherPartnerFirst)
{
    user(51);
    user(52);
    unread->setUnreadMessageCount(52, 3);
    const auto a = manager->imSession(51);
    const auto b = manager->imSession(52);
    a->setActive(true);
    a->setActive(true);
    b->setActive(true);
    // Activating 51 twice reports it twice but deactivates nothing, since no other partner was
    // active. Activating 52 first reports the end of 51, so a listener does not see two active
    // partners. It also resets the three unread messages of 52.
    EXPECT_EQ(log, (QStringList { "activated 51", "activated 51", "deactivated 51", "activated 52" }));
    EXPECT_EQ(unread->unreadMessageCount(52), 0);
}

TEST_F(ImManagerFixture, SignOutClosesEverySessionInOrderAndForgetsTheToken)
{
    // The contacts and sessions are made out of order on purpose. The expected log runs 61, 62, 63
    // and then console 2, so closing goes by user id with the consoles last and not by the order
    // of creation.
    for (UserId id : { 63, 61, 62 })
        user(id);
    user(2, core::IZul::Recent);
    // The token arrives before any session exists. The manager has to remember it and pass it to
    // each session it makes, which is checked for 61 before signing out.
    emit gateway->imChatHistoryTokenReceived(QStringLiteral("old"));
    for (UserId id : { 63, 61, 62 })
        manager->imSession(id);
    manager->adminConsoleSession(2);
    EXPECT_EQ(histories.value(core::im::privateConversationId(ownId, 61))->token, QStringLiteral("old"));
    log.clear();
    emit sessionState.loggedOut();
    EXPECT_EQ(log,
        (QStringList { "deactivated 61", "closed 61", "deactivated 62", "closed 62", "deactivated 63",
            "closed 63", "deactivated 2", "closed 2" }));
    // Emptied so that the entry looked up next can only come from a newly made session. Its empty
    // token shows that the remembered one was dropped, and the token received afterwards shows
    // that existing sessions are updated as well.
    histories.clear();
    const auto fresh = manager->imSession(61);
    ASSERT_TRUE(fresh);
    ASSERT_TRUE(histories.value(core::im::privateConversationId(ownId, 61)));
    EXPECT_TRUE(histories.value(core::im::privateConversationId(ownId, 61))->token.isEmpty())
        << "the next account must not get this one's token";
    emit gateway->imChatHistoryTokenReceived(QStringLiteral("new"));
    EXPECT_EQ(histories.value(core::im::privateConversationId(ownId, 61))->token, QStringLiteral("new"));
}

TEST_F(ImManagerFixture, ARemovedContactTakesItsSessionsAlong)
{
    user(70);
    user(71);
    manager->imSession(70)->open();
    manager->imSession(71);
    log.clear();
    emit zuls.buddyRemoved(72);
    emit zuls.buddyRemoved(70);
    emit zuls.buddyRemoved(71);
    // User 72 has no session and leaves no trace. Session 70 was opened, so it is deactivated and
    // closed before it is removed, while 71 was never opened and is only reported as removed.
    EXPECT_EQ(log, (QStringList { "deactivated 70", "closed 70", "removed 70", "removed 71" }));
}

TEST_F(ImManagerFixture, APartnerIsNamedOnlyByAConversationOfTheOwnUser)
{
    const struct
    {
        const char* imId;
        std::optional<UserId> partner;
    } rows[] = {
        { "30064771077", 5 }, // halves in the other order still name the partner
        { "21474836487", 5 }, { "30064771080", 8 }, { "abc", std::nullopt }, { "", std::nullopt },
        { "12884901893", std::nullopt }, // 3 and 5: not the own user's
    };
    for (const auto& row : rows)
        EXPECT_EQ(manager->partnerOf(QString::fromLatin1(row.imId)), row.partner) << row.imId;
}

// Builds an incoming text as the gateway would deliver it. With the default id of 0 the message id
// stays unset, which is the form the console lines in the next test use; conversation messages
// pass a positive id.
brevont::domain::im::IncomingTextMessageData imIncomingText(
    UserId sender, const QString& text, ServerMessageId id = 0)
{
    brevont::domain::im::IncomingTextMessageData data;
    data.senderId = sender;
    data.senderNickname = QStringLiteral("user%1").arg(sender);
    data.timestamp = QDateTime::currentDateTimeUtc();
    data.text = text;
    if (id > 0)
        data.messageId = id;
    return data;
}

TEST_F(ImManagerFixture, ConsoleLinesGoToTheConsoleAndCountUnreadUnlessLookedAt)
{
    QSignalSpy received(manager.get(), &core::im::Manager::messageReceived);
    // No contact 1 yet: it is made first, so the console has its partner.
    emit gateway->instantTextMessageReceived(imIncomingText(1, QStringLiteral("ok: who")));
    ASSERT_TRUE(zuls.findZul(1));
    const auto console = manager->adminConsoleSession(1);
    ASSERT_TRUE(console);
    EXPECT_EQ(console->messages().size(), 1);
    // The console exists but nobody is looking at it, so the line is counted. Once it is active,
    // the count drops to 0 and further lines do not raise it. Being open is not enough, as the
    // step after setActive(false) shows.
    EXPECT_EQ(unread->unreadMessageCount(1), 1);
    console->open();
    console->setActive(true);
    emit gateway->instantTextMessageReceived(imIncomingText(1, QStringLiteral("ok: again")));
    EXPECT_EQ(console->messages().size(), 2);
    EXPECT_EQ(unread->unreadMessageCount(1), 0);
    // Still open, no longer looked at (its window went behind another): counted again.
    console->setActive(false);
    emit gateway->instantTextMessageReceived(imIncomingText(1, QStringLiteral("ok: unseen")));
    EXPECT_EQ(unread->unreadMessageCount(1), 1);
    console->setActive(true);
    EXPECT_EQ(unread->unreadMessageCount(1), 0);
    // Console lines must take a path of their own: the windows get no messageReceived for them,
    // and the private conversation with the same user id stays empty.
    EXPECT_EQ(received.count(), 0);
    EXPECT_FALSE(manager->imSession(1)->hasMessages());
}

TEST_F(ImManagerFixture, DeliveryTellsTheWindowsOnlyOfAcceptedConversations)
{
    QStringList heard;
    QObject::connect(manager.get(), &core::im::Manager::messageReceived,
        [&](UserId id, QSharedPointer<core::chatlog::messages::Message>) { heard << QString::number(id); });
    user(80);
    emit gateway->instantTextMessageReceived(imIncomingText(80, QStringLiteral("from a contact"), 1));
    EXPECT_EQ(heard, QStringList { "80" });
    // Two strangers, undecided: one accepted within the second look, one never.
    emit gateway->instantTextMessageReceived(imIncomingText(81, QStringLiteral("hi"), 2));
    // Both strangers become contacts with the Recent role, and their messages are stored at once.
    // Only the announcement is held back until the second look, which tells the windows if the
    // conversation has been accepted by then.
    emit gateway->instantTextMessageReceived(imIncomingText(82, QStringLiteral("hi"), 3));
    EXPECT_EQ(heard, QStringList { "80" }) << "not at once";
    ASSERT_TRUE(zuls.findZul(81));
    EXPECT_TRUE(zuls.findZul(81)->isRecent());
    manager->imSession(81)->accept();
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.size() == 2; }, 5000));
    EXPECT_EQ(heard, (QStringList { "80", "81" }));
    QTest::qWait(100); // the second look at 82 must stay silent: only a wait shows that
    EXPECT_EQ(heard.size(), 2);
    EXPECT_TRUE(manager->imSession(82)->hasMessages()) << "the message is kept all the same";
}

TEST_F(ImManagerFixture, EventsReachTheirSessionsOrNothing)
{
    QSignalSpy received(manager.get(), &core::im::Manager::messageReceived);
    // Outcomes for a partner without a session create nothing.
    emit gateway->instantMessageConfirmed(90, 5, 500);
    emit gateway->editInstantMessageFailed(core::im::privateConversationId(ownId, 90), 500);
    EXPECT_FALSE(zuls.findZul(90));
    // Malformed or foreign conversation ids name nobody.
    for (const char* imId : { "abc", "", "12884901893" })
        emit gateway->imChatHistoryClearedForMe(QString::fromLatin1(imId));
    // User 0 is what an unparsable id could be mistaken for, and user 3 is one half of the foreign
    // conversation 12884901893, between 3 and 5. Neither may become a contact.
    EXPECT_FALSE(zuls.findZul(0));
    EXPECT_FALSE(zuls.findZul(3));

    user(91);
    emit gateway->instantTextMessageReceived(imIncomingText(91, QStringLiteral("one"), 700));
    emit gateway->instantTextMessageReceived(imIncomingText(91, QStringLiteral("two"), 701));
    const auto session = manager->imSession(91);
    const QString imId = core::im::privateConversationId(ownId, 91);
    EXPECT_EQ(imContentRows(*session->chatlog()), 2);
    emit gateway->instantMessageUpdated(imId, QStringLiteral(R"({"id":"700","revision":1})"));
    EXPECT_EQ(imContentRows(*session->chatlog()), 2) << "an admin delete keeps the line";
    emit gateway->instantMessageUpdated(imId, QStringLiteral(R"({"id":"701","text":"new","revision":3})"));
    emit gateway->instantMessageUpdated(imId, QStringLiteral(R"({"id":"700","revision":0})"));
    ASSERT_EQ(imContentRows(*session->chatlog()), 1);
    EXPECT_EQ(qSharedPointerCast<core::chatlog::messages::Text>(session->chatlog()->messages().last())->text,
        "new");

    // A sticker from a console goes to an ordinary conversation.
    brevont::domain::im::IncomingStickerMessageData sticker;
    sticker.senderId = 2;
    sticker.senderNickname = QStringLiteral("Console 2");
    sticker.stickerName = QStringLiteral("wave");
    emit gateway->instantStickerMessageReceived(sticker);
    EXPECT_TRUE(manager->imSession(2)->hasMessages());
    EXPECT_TRUE(manager->adminConsoleSession(2)->messages().isEmpty());

    // A missed call lands in the other side's conversation either way, silently.
    received.clear();
    // The own user is first the one side of the call and then the other; the line belongs to user
    // 91 both times. One text was left from the steps above, so the two calls bring the count to
    // three.
    emit gateway->oneToOneCallMissed(ownId, 91, 900, QDateTime::currentDateTimeUtc());
    emit gateway->oneToOneCallMissed(91, ownId, 901, QDateTime::currentDateTimeUtc());
    EXPECT_EQ(imContentRows(*session->chatlog()), 3);
    EXPECT_EQ(received.count(), 0);

    // The first cast makes the team contact.
    emit casts.messageReceived(QSharedPointer<brevont::domain::MessageCastData>::create());
    ASSERT_TRUE(zuls.findZul(10));
    EXPECT_EQ(zuls.findZul(10)->nickname(), QStringLiteral("Brevont Team"));
    EXPECT_TRUE(manager->imSession(10)->hasMessages());

    // A gift to oneself is no message.
    auto selfGift = QSharedPointer<core::gifts::MeToUserGift>::create();
    selfGift->receiverUserId = ownId;
    emit gifts.giftReceived(selfGift);
    EXPECT_FALSE(manager->imSession(ownId));
}

TEST_F(ImManagerFixture, ASentGiftToAnUnknownRecipientIsLookedUpOnce)
{
    const auto sentGift = [](UserId to) {
        auto gift = QSharedPointer<core::gifts::MeToUserGift>::create();
        gift->receiverUserId = to;
        gift->giftId = 12;
        return gift;
    };
    // A reserved account cannot be looked up: dropped, nothing asked.
    emit gifts.giftReceived(sentGift(11));
    // A stranger is looked up once and then gets the gift.
    emit gifts.giftReceived(sentGift(95));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return gateway->calls.contains(QStringLiteral("getMultiUsersGeneralInfo")); }, 5000));
    brevont::domain::UserGeneralInfo info;
    info.userId = 95;
    info.nickname = QStringLiteral("stranger");
    // Plays the service's answer. The gift has to be held while the lookup runs and delivered once
    // the contact can be made, so the wait below tests for the session first: it is null until
    // then.
    emit gateway->multiUsersGeneralInfoReceived({ info });
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return manager->imSession(95) && manager->imSession(95)->hasMessages(); }, 5000));
    EXPECT_EQ(gateway->calls.count(QStringLiteral("getMultiUsersGeneralInfo")), 1);
    EXPECT_FALSE(zuls.findZul(11));
}

TEST_F(ImManagerFixture, ARoomInvitationLandsInTheInvitersConversation)
{
    QSignalSpy received(manager.get(), &core::im::Manager::messageReceived);
    user(96);
    brevont::domain::RoomInvitation invitation;
    invitation.inviterId = 96;
    invitation.inviterName = QStringLiteral("user96");
    invitation.room.id = brevont::domain::RoomId::transientPrivate();
    invitation.room.name = QStringLiteral("Call room");
    emit invites->roomInvitationReceived(invitation);
    // The spy's wait counts only a signal that comes after the wait begins. The invitation is
    // therefore expected to be delivered through the event loop and not within the emit above.
    ASSERT_TRUE(received.wait(5000));
    EXPECT_EQ(received.at(0).at(0).value<UserId>(), 96);
    const auto rows = manager->imSession(96)->chatlog()->messages();
    // The invitation carries a transient private room id and appears as a private room invite in
    // the log of the inviter, user 96, as the last row of that conversation.
    EXPECT_EQ(rows.last()->type, core::chatlog::messages::Message::Type::PrivateRoomInvite);
}

} // namespace imsessionstest
