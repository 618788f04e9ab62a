/*
 * Checks how a room session opens its chat history and what becomes of its chatlog once it goes
 * away. Each test builds a session from the shared fixture, feeds it join answers or a history
 * page, and reads the result from three places: the requests recorded by the fake history gateway,
 * the calls noted in log, and the entries in the chatlog. The history token in the join answer
 * drives most of it: with a token the session asks for a page, without one it shows a local
 * warning. The fake gateway and the ignore list belong to the fixture, so a test sets them before
 * it makes the session.
 */
#include "tests/core/rooms/RoomChatFixture.h"

#include "core/chatlog/CommonChatlogImpl.h"
#include "core/rooms/RoomMessageMentionParser.h"

#include "support/LogCapture.h"

namespace {

using namespace roomchattest;
using brevont::domain::ChatHistoryBlock;
using brevont::domain::ChatHistoryMessage;
using brevont::domain::ChatHistoryUser;
using T = Message::Type;

class RoomSessionChatlog : public RoomChatFixture
{
};

ChatHistoryMessage chatlogHistoryLine(qint64 id, int uid)
{
    ChatHistoryMessage m;
    m.id = id;
    m.timestamp = QDateTime::currentDateTime();
    m.user = ChatHistoryUser { uid, QStringLiteral("user%1").arg(uid) };
    m.text = QStringLiteral("line %1").arg(id);
    return m;
}

// One way into the history. A null token stands for a join answer without history, anchor is a
// message asked for before that answer, and requests lists the expected page requests as kind and
// id, such as "around 42". The entries must be the same after the first and the second answer.
struct HistoryRoadCase
{
    const char* name;
    QString token;
    std::optional<qint64> anchor;
    QStringList requests;
    int markerRequests;
    QVector<T> entries;
};

TEST_F(RoomSessionChatlog, JoinAnswersOpenTheHistoryOrWarnOnce)
{
    const std::vector<HistoryRoadCase> cases = {
        { "no token: one warning, nothing asked", QString(), std::nullopt, {}, 0, { T::LocalWarning } },
        { "token: the newest page and the marker", QStringLiteral("h1"), std::nullopt, { "latest 0" }, 1,
            { T::Loading } },
        { "anchor before the answer: the page around it", QStringLiteral("h1"), 42, { "around 42" }, 1,
            { T::Loading } },
    };
    for (const HistoryRoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh gateway and an empty log per case keep earlier requests out of the counts. Both
        // must be in place before makeSession, which hands the gateway to the session.
        history = std::make_shared<chatlogtest::FakeChatHistoryGateway>();
        log.clear();
        auto s = makeSession();
        // The jump comes before the join on purpose: the session has to remember 42 and use it
        // when the answer brings a token.
        if (c.anchor)
            s->goToMessage(*c.anchor);
        s->join();
        s->onJoined(chatJoinAnswer(c.token));
        QStringList requests;
        for (const auto& r : history->requests)
            requests << QStringLiteral("%1 %2").arg(r.kind).arg(r.id);
        EXPECT_EQ(testsupport::lines(requests), testsupport::lines(c.requests));
        EXPECT_EQ(history->markerReplies.size(), c.markerRequests);
        EXPECT_TRUE(log.contains(QStringLiteral("setChatHistoryToken(%1)").arg(c.token)));
        EXPECT_EQ(entryTypes(*s), c.entries);
        EXPECT_EQ(s->isChatHistoryEnabled(), !c.token.isEmpty());

        // A second answer (a re-join) warns no more and loads the latest page: the anchor was used.
        s->onJoined(chatJoinAnswer(c.token));
        EXPECT_EQ(entryTypes(*s), c.entries);
        // Without a token no request was made, and back() on an empty list is undefined.
        if (!c.token.isEmpty()) {
            EXPECT_EQ(history->requests.back().kind, QStringLiteral("latest"));
        }
    }
}

TEST_F(RoomSessionChatlog, ALostConnectionDropsTheHistoryTokenUntilTheNextJoin)
{
    auto s = joinedSession(QStringLiteral("h1"));
    s->setSuspended(true);
    // The list must hold nothing but the empty call, which is how dropping the token shows up in
    // the log.
    EXPECT_EQ(log.filter(QStringLiteral("setChatHistoryToken")),
        QStringList { QStringLiteral("setChatHistoryToken()") });
    s->setSuspended(false);
    s->join();
    s->onJoined(chatJoinAnswer(QStringLiteral("h2")));
    EXPECT_EQ(log.filter(QStringLiteral("setChatHistoryToken")).last(), QStringLiteral("setChatHistoryToken(h2)"));
}

TEST_F(RoomSessionChatlog, NoHistoryTokenInAnyLogLine)
{
    // Capturing starts before the session exists and with debug output on for every category, so
    // lines written while joining and closing are covered too.
    testsupport::LogCapture capture(QStringLiteral("*.debug=true"));
    auto s = makeSession();
    s->join();
    s->onJoined(chatJoinAnswer(QStringLiteral("secret-history-token")));
    s->close();
    EXPECT_FALSE(capture.text().contains(QStringLiteral("secret-history-token")))
        << qPrintable(capture.text());
}

TEST_F(RoomSessionChatlog, GoToMessageWhenJoined)
{
    auto withHistory = joinedSession(QStringLiteral("h1"));
    // Joining has already asked for the newest page. It is answered, with nothing in it, before
    // the jump, so that the last request is the one made by goToMessage.
    history->complete(-1, ChatHistoryBlock {});
    chatlogtest::settleEvents();
    withHistory->goToMessage(7);
    EXPECT_EQ(history->requests.back().kind, QStringLiteral("around"));
    EXPECT_EQ(history->requests.back().id, 7);

    // The second session gets its own gateway; otherwise the requests of the first would still be
    // in the list expected to be empty.
    history = std::make_shared<chatlogtest::FakeChatHistoryGateway>();
    auto without = joinedSession();
    without->goToMessage(7);
    EXPECT_TRUE(history->requests.empty());
}

TEST_F(RoomSessionChatlog, UnreadFollowsWhatArrivesWhileTheChatIsHidden)
{
    auto s = makeSession();
    s->join();
    s->onJoined(chatJoinAnswer());
    // The join has no token, so a warning has been added, and the chat has not been set visible
    // yet.
    EXPECT_TRUE(s->hasUnreadMessages());
    EXPECT_EQ(log.count("roomUnreadStateChanged"), 1);
    s->setChatVisible(false);
    s->setChatVisible(true);
    EXPECT_FALSE(s->hasUnreadMessages());
    // One change to unread and one back to read make 2. Hiding the chat adds none, nor does
    // showing it again when it is already visible.
    EXPECT_EQ(log.count("roomUnreadStateChanged"), 2);
    s->setChatVisible(true);
    EXPECT_EQ(log.count("roomUnreadStateChanged"), 2);
}

TEST_F(RoomSessionChatlog, FirstLoadedPageDropsIgnoredUsers)
{
    ignoreList->add(7);
    auto s = joinedSession(QStringLiteral("h1"));
    ChatHistoryBlock page;
    page.messages = { chatlogHistoryLine(1, 7), chatlogHistoryLine(2, 8), chatlogHistoryLine(3, 7) };
    history->complete(-1, page);
    chatlogtest::settleEvents();
    QVector<qint64> shown;
    for (const MessagePtr& m : s->chatlog()->messages()) {
        if (m->serverMessageId)
            shown.append(*m->serverMessageId);
    }
    EXPECT_EQ(shown, QVector<qint64>({ 2 }));
}

// Others may hold the chatlog and the parser longer than the session lives, so neither may depend
// on it afterwards. The inner block ends the session while the test keeps its two shared pointers.
TEST_F(RoomSessionChatlog, ChatLogAndParserOutliveTheirSession)
{
    std::shared_ptr<core::chatlog::CommonChatlogImpl> chatlog;
    std::shared_ptr<core::rooms::RoomMessageMentionParser> parser;
    {
        auto s = joinedSession();
        chatlog = s->chatlog();
        parser = s->mentionParser();
        s->close();
    }
    const auto line
        = core::chatlog::messages::Text::create(9, QDateTime::currentDateTime(), QStringLiteral("hi"),
            std::nullopt, std::nullopt, std::make_shared<core::chatlog::ChatlogUserInfo>(), false);
    chatlog->addMessage(line);
    chatlog->updateMessageText(9, QStringLiteral("hi <pmention type=\"user\" uid=\"10\" text=\"Me\"/>"));
    // The test holds the same message object as the chatlog, so the update made by id 9 is visible
    // through line. Mention markup is still turned into plain text with the session gone.
    EXPECT_EQ(line->text, QStringLiteral("hi @Me"));
    EXPECT_TRUE(parser->findMentions(QStringLiteral("@user1 hi")).isEmpty());
    chatlog.reset();
    parser.reset();
}

} // namespace
