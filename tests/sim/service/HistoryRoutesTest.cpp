// The simulated chat-history service: tokens from the chat side, pages of the stored lines,
// markers and mentions per user, and the violations a wrong request records.

#include "tests/sim/service/RelayTestClient.h"
#include "tests/support/WorldIds.h"
#include "tests/support/sim/SimFixture.h"

#include "sim/core/World.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <utility>

namespace sim::testing {
namespace {

// Tokens come from the chat side: `signIn` yields the one for private conversations, `join` the
// one for a room. Tests put them into the access_token of the HTTP helpers' targets. The helpers
// open a new client for each request, so no connection state passes from one request to the next.
class HistoryRoutesTest : public SimFixture
{
protected:
    // Signs in and returns the private-conversation history token of the sign-in sequence.
    std::string signIn(RelayTestClient& client, const char* nickname, const char* password)
    {
        // EXPECT is used because the ASSERT macros return without a value and so do not compile in
        // a function that returns a string.
        EXPECT_TRUE(client.connectTo(sim().relayPort()));
        EXPECT_TRUE(client.startUp());
        CliInitSession init;
        init.set_type(Cli_InitSession);
        init.set_nickname(nickname);
        init.set_password(password);
        init.set_uid(-1);
        init.mutable_auth_params()->set_language("en");
        client.send(init);
        std::string token;
        // The token arrives before the event that ends the sign-in, so the whole batch is
        // searched. If no token came, the result is an empty string and no failure is reported
        // here; the other events of the batch are dropped.
        for (const ReceivedEvent& e : client.until(Svr_LoginRelatedStatusChangesCompleted)) {
            SvrHistoryServiceTokenRequestOut out;
            if (e.type == Svr_HistoryServiceTokenRequestOut && out.ParseFromString(e.payload))
                token = out.token();
        }
        return token;
    }

    // Enters a room by its table id and returns the token from the answer. An empty string is a
    // valid result for a room that keeps no history, which is why an answer that does not come is
    // reported as a failure of its own.
    std::string join(RelayTestClient& client, int table)
    {
        CliGroupJoinByTableID join;
        join.set_type(Cli_GroupJoinByTableID);
        join.set_table_id(table);
        client.send(join);
        for (const ReceivedEvent& e : client.until(Svr_GroupJoin)) {
            SvrGroupJoin joined;
            if (e.type == Svr_GroupJoin && joined.ParseFromString(e.payload))
                return joined.history_token();
        }
        ADD_FAILURE() << "no join answer";
        return {};
    }

    // `withHeaders` set to false leaves out the two headers that history requests are expected to
    // carry, for the test of that violation. The result may be empty, so callers check it before
    // they use it.
    httplib::Result get(const std::string& target, bool withHeaders = true)
    {
        httplib::Client client("127.0.0.1", sim().httpPort());
        httplib::Headers headers;
        if (withHeaders)
            headers = { { "client_type", "43" }, { "Content-Type", "application/json" } };
        return client.Get(target.c_str(), headers);
    }

    // For requests that should succeed: a missing answer or a status other than 200 is recorded as
    // a failure, but the test goes on. A body that is no JSON object gives an empty object, whose
    // values then read as their defaults.
    QJsonObject getJson(const std::string& target)
    {
        const auto result = get(target);
        EXPECT_TRUE(result);
        if (!result)
            return {};
        EXPECT_EQ(result->status, 200) << target;
        return QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object();
    }

    // The parameters are part of the target and the body is empty. Without an answer the result is
    // -1, which equals no HTTP status.
    int post(const std::string& target)
    {
        httplib::Client client("127.0.0.1", sim().httpPort());
        const auto result = client.Post(target.c_str(), "", "application/x-www-form-urlencoded");
        return result ? result->status : -1;
    }

    // Ids are strings in the JSON, as a number there is a double and could not hold every 64-bit
    // value. Text that is not a number becomes 0. The order of the page is kept.
    static std::vector<qint64> idsOf(const QJsonObject& block)
    {
        std::vector<qint64> ids;
        for (const QJsonValue& m : block.value("messages").toArray())
            ids.push_back(m.toObject().value("id").toString().toLongLong());
        return ids;
    }

    // Unlike the message ids, the uid is a plain JSON number. A line without a user gives 0, so
    // the result has as many entries as the page has messages.
    static std::vector<int> uidsOf(const QJsonObject& block)
    {
        std::vector<int> uids;
        for (const QJsonValue& m : block.value("messages").toArray())
            uids.push_back(m.toObject().value("user").toObject().value("uid").toInt());
        return uids;
    }
};

TEST_F(HistoryRoutesTest, TokensAreIssuedPerUserAndRoom)
{
    RelayTestClient alice;
    RelayTestClient bob;
    const std::string aliceIm = signIn(alice, "alice", "secret");
    const std::string bobIm = signIn(bob, "bob", "builder7");
    EXPECT_FALSE(aliceIm.empty());
    // Tokens must differ between users, between a user's private conversations and a room, and
    // between two users of the same room; each of these pairs is compared here or below.
    EXPECT_NE(aliceIm, bobIm);
    const std::string aliceHall = join(alice, world::historyHallTable);
    EXPECT_FALSE(aliceHall.empty());
    EXPECT_NE(aliceHall, join(bob, world::historyHallTable));
    EXPECT_NE(aliceHall, aliceIm);
    EXPECT_EQ(join(alice, world::historyHallTable), aliceHall) << "the same for the rest of the run";
    // The join itself must still be answered; `join` would report a failure otherwise. Only the
    // token is empty.
    EXPECT_TRUE(join(alice, 5003).empty()) << "a room that keeps no history has no token";
}

TEST_F(HistoryRoutesTest, PagesOfFiftyWithTheirCursors)
{
    RelayTestClient alice;
    signIn(alice, "alice", "secret");
    const std::string token = join(alice, world::historyHallTable);
    const std::string base = "/_brevont/client/v2/room/history?access_token=" + token;

    // Without a cursor the service gives the newest page. If its ids run from 151 to 200, for
    // example, the cursor to the page before it is "-151": the minus sign asks for what lies
    // before that line.
    const QJsonObject newest = getJson(base);
    std::vector<qint64> ids = idsOf(newest);
    ASSERT_EQ(ids.size(), 50u);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_EQ(newest.value("previousMessage").toString(), QStringLiteral("-%1").arg(ids.front()));
    // Nothing is newer than this page, so there is no cursor forward. The default of true in the
    // next check makes a missing "partial" fail as well.
    EXPECT_FALSE(newest.contains("nextMessage"));
    EXPECT_FALSE(newest.value("partial").toBool(true));
    const QJsonObject first = newest.value("messages").toArray().first().toObject();
    // Timestamps are in milliseconds; a value in seconds would be near 1.7e9 and fail.
    EXPECT_GT(first.value("timestamp").toDouble(), 1.7e12);
    EXPECT_FALSE(first.value("user").toObject().value("nick").toString().isEmpty());

    // The line named by the cursor is not repeated. In the example, -151 gives 101 to 150, so the
    // last id is 151 - 1, and the forward cursor is that last id without a sign.
    const QJsonObject older = getJson(base + "&message=-" + std::to_string(ids.front()));
    const std::vector<qint64> olderIds = idsOf(older);
    ASSERT_EQ(olderIds.size(), 50u);
    EXPECT_EQ(olderIds.back(), ids.front() - 1);
    EXPECT_EQ(older.value("nextMessage").toString().toLongLong(), olderIds.back());

    // Without the minus sign the page starts after the named line: 101 gives a page that begins
    // with 102.
    const QJsonObject newer = getJson(base + "&message=" + std::to_string(olderIds.front()));
    EXPECT_EQ(idsOf(newer).front(), olderIds.front() + 1);

    // A line from inside the older page is used, so there are lines on both sides of it. The
    // answer names it as the median and has it among the messages.
    const qint64 middle = olderIds.at(20);
    const QJsonObject around = getJson(base + "&around=" + std::to_string(middle));
    EXPECT_EQ(around.value("median").toString().toLongLong(), middle);
    const std::vector<qint64> aroundIds = idsOf(around);
    EXPECT_NE(std::find(aroundIds.begin(), aroundIds.end(), middle), aroundIds.end());

    // The block list of the one who asks: alice has blocked dave.
    std::vector<int> uids = uidsOf(getJson(base + "&message=-" + std::to_string(ids.back())));
    // The page is read first without the parameter, to prove that dave, 1004, has lines in this
    // range. Otherwise the second check, where blocklist=1 must leave him out, could pass for want
    // of any line of his.
    EXPECT_NE(std::find(uids.begin(), uids.end(), 1004), uids.end());
    uids = uidsOf(getJson(base + "&message=-" + std::to_string(ids.back()) + "&blocklist=1"));
    EXPECT_EQ(std::find(uids.begin(), uids.end(), 1004), uids.end());
}

TEST_F(HistoryRoutesTest, LiveLinesEditsAndDeletesAreInThePages)
{
    RelayTestClient alice;
    signIn(alice, "alice", "secret");
    const std::string token = join(alice, world::historyHallTable);
    // The line is said after the join, so it must be added to the stored ones and stand last on
    // the newest page.
    ASSERT_TRUE(sim().say(world::historyHallGroup, 1002, "said live"));
    const std::string base = "/_brevont/client/v2/room/history?access_token=" + token;
    QJsonArray messages = getJson(base).value("messages").toArray();
    const QJsonObject live = messages.last().toObject();
    EXPECT_EQ(live.value("message").toObject().value("message").toString(), QStringLiteral("said live"));
    const qint64 liveId = live.value("id").toString().toLongLong();
    // The line before the live one is picked now, while both ids are known: one line will be
    // edited and the other deleted.
    const qint64 earlier = messages.at(messages.size() - 2).toObject().value("id").toString().toLongLong();

    // The last argument of the deletion goes with the "adminDelete" action expected below. An edit
    // of an id the room does not have must return false.
    ASSERT_TRUE(sim().editRoomLine(world::historyHallGroup, liveId, "said again"));
    ASSERT_TRUE(sim().deleteRoomLine(world::historyHallGroup, earlier, true));
    EXPECT_FALSE(sim().editRoomLine(world::historyHallGroup, 1, "nothing there"));
    // A deleted line keeps its place in the page and only gains a revision, so both lines are
    // found at the same positions as before.
    messages = getJson(base).value("messages").toArray();
    const QJsonObject edited = messages.last().toObject();
    EXPECT_EQ(edited.value("message").toObject().value("message").toString(), QStringLiteral("said again"));
    EXPECT_EQ(edited.value("revision").toObject().value("action").toString(), QStringLiteral("edit"));
    EXPECT_EQ(
        messages.at(messages.size() - 2).toObject().value("revision").toObject().value("action").toString(),
        QStringLiteral("adminDelete"));
    // The room's members heard of both.
    EXPECT_FALSE(alice.until(Svr_GroupRelayUpdatedMsg).empty());
}

TEST_F(HistoryRoutesTest, MarkersAndMentionsArePerUser)
{
    RelayTestClient alice;
    RelayTestClient bob;
    signIn(alice, "alice", "secret");
    signIn(bob, "bob", "builder7");
    const std::string aliceToken = join(alice, world::historyHallTable);
    const std::string bobToken = join(bob, world::historyHallTable);
    const std::string marker = "/_brevont/client/v2/room/marker/get?mentions=1&access_token=";

    // Before alice has sent a marker the result is "none", but her mentions are listed all the
    // same: markers and mentions are kept apart, and each has its own route to mark it as read.
    QJsonObject before = getJson(marker + aliceToken);
    EXPECT_EQ(before.value("result").toString(), QStringLiteral("none"));
    EXPECT_FALSE(before.value("mentions").toArray().isEmpty()) << "the fixture mentions alice";
    EXPECT_TRUE(getJson(marker + bobToken).value("mentions").toArray().isEmpty());

    EXPECT_EQ(post("/_brevont/client/v2/room/mentions/read?message=end&access_token=" + aliceToken), 200);
    EXPECT_EQ(post("/_brevont/client/v2/room/marker/send?marker=end&access_token=" + aliceToken), 200);
    const QJsonObject after = getJson(marker + aliceToken);
    EXPECT_EQ(after.value("result").toString(), QStringLiteral("found"));
    EXPECT_TRUE(after.value("mentions").toArray().isEmpty());
    EXPECT_EQ(after.value("amount").toInt(), 0);
    // The marker was sent as "end", so the id it was resolved to is compared with the last line of
    // the newest page.
    const qint64 newest
        = idsOf(getJson("/_brevont/client/v2/room/history?access_token=" + aliceToken)).back();
    EXPECT_EQ(after.value("messageId").toString().toLongLong(), newest);
    // Bob is asked again after alice's posts, to show that her marker did not become his.
    EXPECT_EQ(getJson(marker + bobToken).value("result").toString(), QStringLiteral("none"));

    // A marker can also name a line. Bob's is set three ids back and must be kept exactly there,
    // with something left to read after it; for the amount only a lower bound is checked.
    EXPECT_EQ(post("/_brevont/client/v2/room/marker/send?marker=" + std::to_string(newest - 3)
                  + "&access_token=" + bobToken),
        200);
    const QJsonObject bobs = getJson(marker + bobToken);
    EXPECT_EQ(bobs.value("messageId").toString().toLongLong(), newest - 3);
    EXPECT_GE(bobs.value("amount").toInt(), 1);
}

TEST_F(HistoryRoutesTest, PrivateConversationsNeedTheOwnKey)
{
    RelayTestClient alice;
    const std::string token = signIn(alice, "alice", "secret");
    // The key is computed from the two uids, here alice and bob, and names their conversation in
    // the address.
    const quint64 own = World::conversationKey(1001, 1002);
    const QJsonObject page
        = getJson("/_brevont/client/v2/im/" + std::to_string(own) + "/history?access_token=" + token);
    // A cleared history, a missed call and a gift come before the two lines.
    const QJsonArray messages = page.value("messages").toArray();
    ASSERT_EQ(messages.size(), 5);
    QStringList events;
    // A plain line has no event object, and the chained lookups then give an empty string; the
    // last two entries stand for such lines.
    for (const QJsonValue& m : messages)
        events << m.toObject().value("event").toObject().value("event").toString();
    EXPECT_EQ(events, QStringList({ "history_cleared", "OneToOneCallMissed", "SendVgift", "", "" }));
    const QJsonObject marker
        = getJson("/_brevont/client/v2/im/" + std::to_string(own) + "/marker/get?access_token=" + token);
    EXPECT_EQ(marker.value("result").toString(), QStringLiteral("none"));

    // The token itself is good, but the conversation is that of 1002 and 1003, and alice is not
    // part of it. The request must be refused with 401 and not answered with an empty page.
    const quint64 others = World::conversationKey(1002, 1003);
    const auto refused
        = get("/_brevont/client/v2/im/" + std::to_string(others) + "/history?access_token=" + token);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 401);
    const auto violations = takeViolations();
    // Exactly one record also means that the two proper requests before it left none.
    ASSERT_EQ(violations.size(), 1);
    EXPECT_EQ(violations[0].kind, ViolationKind::BadCredentials);
    EXPECT_FALSE(violations[0].detail.contains(QString::fromStdString(token))) << "no token in the record";
}

TEST_F(HistoryRoutesTest, AHistoryClearedForOneSideStaysForTheOther)
{
    RelayTestClient alice;
    RelayTestClient bob;
    const std::string aliceToken = signIn(alice, "alice", "secret");
    const std::string bobToken = signIn(bob, "bob", "builder7");
    const std::string key = std::to_string(World::conversationKey(1001, 1002));
    // The page is fetched anew on each call, so the same helper shows the state before and after
    // the clearing.
    const auto pageSize = [this, &key](const std::string& token) {
        return getJson("/_brevont/client/v2/im/" + key + "/history?access_token=" + token)
            .value("messages")
            .toArray()
            .size();
    };
    ASSERT_EQ(pageSize(aliceToken), 5);
    CliImControlHistory clear;
    clear.set_type(Cli_ImControlHistory);
    clear.set_action(Action_Clean_for_me);
    clear.set_im_id(key);
    alice.send(clear);
    // Waiting for this event keeps the order right: the clearing goes over the relay connection
    // and the page over HTTP, so a page requested at once could be answered before the clearing
    // took effect.
    const auto events = alice.until(Svr_ConversationCleaned);
    ASSERT_FALSE(events.empty());
    SvrConversationCleaned cleaned;
    ASSERT_TRUE(cleaned.ParseFromString(events.back().payload));
    EXPECT_EQ(cleaned.im_id(), key);
    // `getJson` also requires status 200, so alice gets a proper page without messages and not a
    // refusal, while bob's five entries are untouched.
    EXPECT_EQ(pageSize(aliceToken), 0);
    EXPECT_EQ(pageSize(bobToken), 5);
}

TEST_F(HistoryRoutesTest, WrongTokensMissingHeadersAndTheFailureHook)
{
    RelayTestClient alice;
    signIn(alice, "alice", "secret");
    const std::string token = join(alice, world::historyHallTable);
    const std::string page = "/_brevont/client/v2/room/history?access_token=" + token;

    // Two kinds of wrong request follow: a token that was never issued, and then a good token
    // without the expected headers.
    auto result = get("/_brevont/client/v2/room/history?access_token=forged");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 401);
    result = get(page, false);
    // For the missing headers only an answer is required and its status is left open; what counts
    // is the record. The records come in the order of the requests.
    ASSERT_TRUE(result);
    auto violations = takeViolations();
    ASSERT_EQ(violations.size(), 2);
    EXPECT_EQ(violations[0].kind, ViolationKind::BadCredentials);
    EXPECT_EQ(violations[1].kind, ViolationKind::BadRestRequest);

    // The hook counts requests: with 1, the next page fails with 500 and the one after it is
    // answered normally, with no call to reset it.
    sim().failNextHistoryRequests(1);
    result = get(page);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 500);
    result = get(page);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
}

// The conversation list at sign-in says how each side stands; a message pushes the target's entry.
TEST_F(HistoryRoutesTest, ConversationEntriesCarryUnreadCountsAndPendingAcceptance)
{
    // Gathers the conversation events of a batch into a map from conversation id to unread count
    // and pending acceptance. When a conversation occurs more than once the last entry wins, so
    // the map holds the latest state.
    const auto entriesOf = [](const std::vector<ReceivedEvent>& events) {
        std::map<std::string, std::pair<quint32, bool>> entries;
        for (const ReceivedEvent& e : events) {
            SvrConversations list;
            if (e.type != Svr_Conversations || !list.ParseFromString(e.payload))
                continue;
            for (const SvrIm& im : list.conversations())
                entries[im.im_id()] = { im.unread_count(), im.pending_acceptance() };
        }
        return entries;
    };
    RelayTestClient carol;
    ASSERT_TRUE(carol.connectTo(sim().relayPort()));
    ASSERT_TRUE(carol.startUp());
    // The sign-in is written out because `signIn` returns the token alone, while this test also
    // needs the conversation list among the events of the same batch.
    CliInitSession init;
    init.set_type(Cli_InitSession);
    init.set_nickname("carol");
    init.set_password("carol-sings");
    init.set_uid(-1);
    init.mutable_auth_params()->set_language("en");
    carol.send(init);
    std::string carolToken;
    const auto signInEvents = carol.until(Svr_LoginRelatedStatusChangesCompleted);
    for (const ReceivedEvent& e : signInEvents) {
        SvrHistoryServiceTokenRequestOut out;
        if (e.type == Svr_HistoryServiceTokenRequestOut && out.ParseFromString(e.payload))
            carolToken = out.token();
    }
    const auto atSignIn = entriesOf(signInEvents);
    const std::string withFrank = std::to_string(World::conversationKey(1003, 1006));
    ASSERT_EQ(atSignIn.count(withFrank), 1u);
    // Carol, 1003, starts with one unread line from 1006, whose conversation she has yet to
    // accept. The cast gives the pair the same types as the map's values.
    EXPECT_EQ(atSignIn.at(withFrank), std::make_pair(quint32(1), true));

    // Read to the end: nothing unread is left, the stranger is still to be accepted.
    EXPECT_EQ(post("/_brevont/client/v2/im/" + withFrank + "/marker/send?marker=end&access_token=" + carolToken),
        200);
    // The marker goes in over HTTP and its effect comes back over the relay as a new conversation
    // event. Reading lowers the unread count from 1 to 0 but does not accept the conversation.
    const auto afterRead = entriesOf(carol.until(Svr_Conversations));
    ASSERT_EQ(afterRead.count(withFrank), 1u);
    EXPECT_EQ(afterRead.at(withFrank), std::make_pair(quint32(0), true));

    RelayTestClient alice;
    signIn(alice, "alice", "secret");
    CliInstantMessage im;
    im.set_type(Cli_InstantMessage);
    im.set_target_uid(1003);
    im.set_text("hello carol");
    im.set_client_message_id("7");
    alice.send(im);
    const auto pushed = entriesOf(carol.until(Svr_Conversations));
    const std::string withAlice = std::to_string(World::conversationKey(1001, 1003));
    ASSERT_EQ(pushed.size(), 1u) << "only the conversation that changed";
    ASSERT_EQ(pushed.count(withAlice), 1u);
    // One unread line, and nothing to accept: unlike the conversation with 1006, the one with
    // alice does not wait for acceptance.
    EXPECT_EQ(pushed.at(withAlice), std::make_pair(quint32(1), false));

    // A marker reads up to its line: what came after it stays unread.
    SvrInstantMessageConfirm first;
    // The confirmation of the first message is taken before the second is sent, so `first` surely
    // holds the id of the earlier line, which the marker needs.
    ASSERT_TRUE(alice.expect(Svr_InstantMessageConfirm, &first));
    im.set_text("and again");
    im.set_client_message_id("8");
    alice.send(im);
    // The count adds up over messages: with the first still unread, the second makes it 2.
    EXPECT_EQ(entriesOf(carol.until(Svr_Conversations)).at(withAlice), std::make_pair(quint32(2), false));
    // The marker names the first message and not the end, so of the two unread lines one is read
    // and the count goes from 2 to 1.
    EXPECT_EQ(post("/_brevont/client/v2/im/" + withAlice + "/marker/send?marker=" + first.message_id()
                  + "&access_token=" + carolToken),
        200);
    EXPECT_EQ(entriesOf(carol.until(Svr_Conversations)).at(withAlice), std::make_pair(quint32(1), false));
}

// The answer words turn every page into a failure until they are taken back; wrong parameters on
// a private conversation's routes are recorded.
TEST_F(HistoryRoutesTest, PagesFollowTheAnswerWordsAndWrongParametersAreRecorded)
{
    RelayTestClient alice;
    const std::string token = signIn(alice, "alice", "secret");
    const std::string im = "/_brevont/client/v2/im/" + std::to_string(World::conversationKey(1001, 1002));
    const std::string page = im + "/history?access_token=" + token;
    struct Row
    {
        const char* verb;
        const char* argument;
        int status;
        bool json;
    };
    // The words stay in force until changed, so each failing row is followed by the one that takes
    // it back. The status and the body are set apart from each other: the "html" row still answers
    // 200, but with a body that is not JSON.
    const Row rows[] = {
        { "history-status", "503", 503, false },
        { "history-status", "200", 200, true },
        { "history-body", "html", 200, false },
        { "history-body", "json", 200, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.verb) + " " + row.argument);
        // A control word answers with text, and a refusal starts with "error". This makes sure
        // that the setting was accepted before the page is judged by it.
        EXPECT_FALSE(sim().control(QString::fromLatin1(row.verb), QString::fromLatin1(row.argument))
                         .startsWith(QLatin1String("error")));
        const auto result = get(page);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, row.status);
        EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).isObject(), row.json);
    }
    // Values the words do not know are refused.
    EXPECT_TRUE(sim().control(QStringLiteral("history-status"), QStringLiteral("ok")).startsWith("error"));
    EXPECT_TRUE(sim().control(QStringLiteral("history-body"), QStringLiteral("xml")).startsWith("error"));
    // Failures asked for by a control word are not the client's fault: the four requests were
    // correct, so no violation may be on record.
    EXPECT_TRUE(takeViolations().isEmpty());

    // Both parameters belong to the room routes and are wrong on a private conversation. `getJson`
    // still expects 200, so the requests are answered and recorded at the same time.
    getJson(page + "&blocklist=1");
    getJson(im + "/marker/get?mentions=1&access_token=" + token);
    const auto violations = takeViolations();
    ASSERT_EQ(violations.size(), 2);
    EXPECT_EQ(violations[0].kind, ViolationKind::BadRestRequest);
    // The records follow the order of the requests, and each one names the parameter that was out
    // of place.
    EXPECT_TRUE(violations[0].detail.contains(QLatin1String("blocklist")));
    EXPECT_TRUE(violations[1].detail.contains(QLatin1String("mentions")));
}

} // namespace
} // namespace sim::testing
