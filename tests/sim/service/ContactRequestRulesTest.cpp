// The simulated service's rules for contact and join requests: a search for no text, a join that
// names no room and a watch of nobody or of oneself are violations; user searches can be answered
// late; the times of searches and repeated user-information lookups are recorded for tests.
#include "tests/sim/service/RelayTestClient.h"
#include "tests/support/WorldIds.h"
#include "tests/support/sim/SimFixture.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <QElapsedTimer>
#include <QThread>

#include <httplib.h>

#include <functional>
#include <optional>

namespace sim::testing {
namespace {

// Holds the sign-in and the short request helpers that the cases below are built from.
class ContactRequestRulesTest : public SimFixture
{
protected:
    void signedInAsAlice(RelayTestClient& client)
    {
        ASSERT_TRUE(client.connectTo(sim().relayPort()));
        ASSERT_TRUE(client.startUp());
        ASSERT_TRUE(client.signIn(QStringLiteral("alice"), QStringLiteral("secret")));
    }

    // Sends the text exactly as given, empty or blank too, and doesn't wait. The answers are read
    // separately, so a test can have several searches under way.
    static void search(RelayTestClient& client, const std::string& text)
    {
        CliSearchForUser request;
        request.set_type(Cli_SearchForUser);
        request.set_nickname(text);
        client.send(request);
    }

    // Passes any id on unchecked, since judging it is the service's part.
    static void watch(RelayTestClient& client, int uid)
    {
        CliWatchUID request;
        request.set_type(Cli_WatchUID);
        request.set_target_uid(uid);
        client.send(request);
    }

    // The nicknames of the next search answer, in its order; "none" when none came.
    static std::string nextSearchAnswer(RelayTestClient& client, int timeoutMs = 3000)
    {
        // Joins the names with single spaces, so hits "bob" and "carol" give "bob carol". An
        // answer without hits gives an empty string, which keeps it apart from "none".
        SvrSearchForUID answer;
        if (!client.expect(Svr_SearchForUID, &answer, timeoutMs))
            return "none";
        std::string names;
        for (const auto& hit : answer.results())
            names += (names.empty() ? "" : " ") + hit.nickname();
        return names;
    }
};

// One request and the verdict expected for it. The request is a function, so that it can be sent
// once the client of its round is signed in.
struct ContactRuleCase
{
    const char* name;
    std::function<void(RelayTestClient&)> send;
    // The kind recorded, or nothing when the request is sound.
    std::optional<ViolationKind> violation;
};

TEST_F(ContactRequestRulesTest, RequestsAboutNobodyAreViolationsAndSoundOnesAreNot)
{
    // Gives back a function that sends the join later; the table id is copied into it, because the
    // outer call is over by then.
    const auto joinTable = [](int table) {
        return [table](RelayTestClient& c) {
            CliGroupJoinByTableID join;
            join.set_type(Cli_GroupJoinByTableID);
            // For 0 the field is left out altogether, so that case tests a request with no table
            // id. joinGroup below differs: it does set its id to 0.
            if (table != 0)
                join.set_table_id(table);
            c.send(join);
        };
    };
    const auto joinGroup = [](int group) {
        return [group](RelayTestClient& c) {
            CliJoinGroup join;
            join.set_type(Cli_JoinGroup);
            join.set_group_id(group);
            c.send(join);
        };
    };
    // Sound requests stand beside the faulty ones so that a rule that is too strict fails as well.
    // A search for two blanks is sound, for instance, while one for no text is not.
    const std::vector<ContactRuleCase> cases {
        { "search for no text", [](RelayTestClient& c) { search(c, ""); }, ViolationKind::BadContactRequest },
        { "search for blanks", [](RelayTestClient& c) { search(c, "  "); }, std::nullopt },
        { "search for a name", [](RelayTestClient& c) { search(c, "bo"); }, std::nullopt },
        { "join without a table id", joinTable(0), ViolationKind::BadRoomRequest },
        { "join without a group id", joinGroup(0), ViolationKind::BadRoomRequest },
        { "join by table", joinTable(5002), std::nullopt },
        { "watch user 0", [](RelayTestClient& c) { watch(c, 0); }, ViolationKind::BadContactRequest },
        { "watch a negative id", [](RelayTestClient& c) { watch(c, -3); }, ViolationKind::BadContactRequest },
        { "watch oneself", [](RelayTestClient& c) { watch(c, world::alice); },
            ViolationKind::BadContactRequest },
        { "watch another user", [](RelayTestClient& c) { watch(c, 1005); }, std::nullopt },
    };
    // Each case signs in with a client of its own, so a session that has broken a rule isn't used
    // again.
    for (const ContactRuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        RelayTestClient client;
        signedInAsAlice(client);
        // A failed ASSERT inside signedInAsAlice() ends only that helper. Without this check the
        // case would go on with a client that isn't signed in.
        if (HasFatalFailure())
            return;
        c.send(client);
        // A request answered by everyone afterwards: the rule was applied before it.
        CliMsg info;
        info.set_type(Cli_GetMyRoomInfo);
        client.send(info);
        // until() reads on to the room information, past whatever the request under test was
        // answered with. Once that has come, the verdict on the earlier request is already
        // recorded and no timed wait is needed.
        EXPECT_FALSE(client.until(Svr_MyRoomInfo).empty());
        // Taking the violations also clears them, so the count of one below holds for each round
        // by itself.
        const QVector<Violation> violations = takeViolations();
        if (!c.violation) {
            // value(0) gives an empty violation when the list is empty, where at(0) would be out
            // of range; the message can then be built in either case.
            EXPECT_TRUE(violations.isEmpty()) << violations.value(0).detail.toStdString();
            continue;
        }
        ASSERT_EQ(violations.size(), 1);
        EXPECT_EQ(violations.at(0).kind, *c.violation) << violations.at(0).detail.toStdString();
    }
}

TEST_F(ContactRequestRulesTest, ADelayedSearchIsAnsweredLateAndInRequestOrder)
{
    RelayTestClient client;
    signedInAsAlice(client);
    ASSERT_EQ(sim().control(QStringLiteral("search-delay"), QStringLiteral("400")),
        QStringLiteral("user searches are answered after 400 ms"));
    QElapsedTimer clock;
    clock.start();
    // Both searches go out before any answer is read, so the answers show whether the order is
    // kept.
    search(client, "carol");
    search(client, "bob");
    EXPECT_EQ(nextSearchAnswer(client), "carol");
    // The limit is 50 ms under the delay of 400, which leaves room for timers that fire a little
    // early.
    EXPECT_GE(clock.elapsed(), 350);
    EXPECT_EQ(nextSearchAnswer(client), "bob");

    // Held answers stay held while delayed; released, they still come in order.
    sim().control(QStringLiteral("search-hold"), QString());
    search(client, "dave");
    search(client, "frank");
    // 700 ms is well past the delay of 400, which is still set, so the silence comes from the hold
    // and not from the delay.
    EXPECT_EQ(nextSearchAnswer(client, 700), "none");
    sim().control(QStringLiteral("search-release"), QString());
    EXPECT_EQ(nextSearchAnswer(client), "dave");
    EXPECT_EQ(nextSearchAnswer(client), "frank");

    ASSERT_EQ(sim().control(QStringLiteral("search-delay"), QStringLiteral("0")),
        QStringLiteral("user searches are answered after 0 ms"));
    clock.restart();
    search(client, "erin");
    EXPECT_EQ(nextSearchAnswer(client), "erin");
    // An answer within 350 ms can't have waited for the old delay, so setting 0 has really ended
    // it.
    EXPECT_LT(clock.elapsed(), 350);
    // In turn: nothing, a negative number, a word, and two numbers.
    for (const char* bad : { "", "-1", "soon", "1 2" })
        EXPECT_TRUE(sim().control(QStringLiteral("search-delay"), QLatin1String(bad)).startsWith("error:"))
            << bad;
}

TEST_F(ContactRequestRulesTest, SearchTimesAndRepeatedUserLookupsAreRecorded)
{
    RelayTestClient client;
    signedInAsAlice(client);
    search(client, "bo");
    QThread::msleep(120);
    search(client, "bob");
    // Waits for the second search, not just the first, as both entries are read below.
    ASSERT_TRUE(sim().recorder().waitForRequest(Cli_SearchForUser, 3000, 2));
    QVector<RecordedRequest> searches;
    for (const RecordedRequest& r : sim().recorder().requests()) {
        // Keeps the searches recorded on channel 0; a search recorded on any other channel would
        // not be counted.
        if (r.type == Cli_SearchForUser && r.channel == 0)
            searches.push_back(r);
    }
    ASSERT_EQ(searches.size(), 2);
    EXPECT_EQ(searches.at(1).summary, QStringLiteral("\"bob\""));
    // The pause was 120 ms and 100 are asked for, which allows for the first request being
    // recorded slightly late.
    EXPECT_GE(searches.at(1).atMs - searches.at(0).atMs, 100);

    httplib::Client http("127.0.0.1", sim().httpPort());
    // The second path names the same users as the first, in another order and with 1002 twice. The
    // service sorts the ids and drops the double, so both become "1002,1003" and the second is
    // marked "again". 1005 was not asked for before and gets no mark.
    for (const char* path : { "1003,1002", "1002,1003,1002", "1005" }) {
        const auto answer = http.Get(std::string("/ws/mobile/UserWS.getMultiUserInfoByUids/") + path);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
    }
    QStringList lookups;
    for (const RecordedRequest& r : sim().recorder().requests()) {
        if (r.name == QLatin1String("user info lookup"))
            lookups << r.summary;
    }
    EXPECT_EQ(lookups,
        QStringList(
            { QStringLiteral("1002,1003"), QStringLiteral("1002,1003 again"), QStringLiteral("1005") }));
}

} // namespace
} // namespace sim::testing
