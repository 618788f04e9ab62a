// The simulated service's contact-list world: the room directory's records by id, dated recent
// conversations and their deletion, messages from the service account, crowds that come and go,
// and made-up contact lists for big lists.
#include "tests/sim/service/RelayTestClient.h"
#include "tests/support/WorldIds.h"
#include "tests/support/sim/SimFixture.h"

#include "sim/core/World.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <httplib.h>

namespace sim::testing {
namespace {

// Adds the two steps that these tests repeat: a sign-in, and a delete request with its answer.
class ContactListWorldTest : public SimFixture
{
protected:
    // Takes a client through connection, start-up and sign-in, in that order. It returns nothing
    // because ASSERT_TRUE needs a void function, so the client is passed in by reference.
    void signedInAsAlice(RelayTestClient& client)
    {
        ASSERT_TRUE(client.connectTo(sim().relayPort()));
        ASSERT_TRUE(client.startUp());
        ASSERT_TRUE(client.signIn(QStringLiteral("alice"), QStringLiteral("secret")));
    }

    // The answer's result for one delete of the conversation of these two users.
    std::string deleteConversation(RelayTestClient& client, int a, int b)
    {
        CliImDeleteConversation request;
        request.set_type(Cli_ImDeleteConversation);
        // The id is the smaller user id in the upper 32 bits and the larger in the lower, written
        // as decimal text, so a and b may come in either order. For 1002 and 1003 it is 1002 *
        // 4294967296 + 1003 = 4303557231595. The cast to 64 bits must come before the shift, as an
        // int can't be shifted by 32.
        request.set_im_id(std::to_string((quint64(std::min(a, b)) << 32) | quint64(std::max(a, b))));
        client.send(request);
        SvrConversationDeleteConfirm confirm;
        // A missing answer gets a text of its own, so a comparison with "accepted" or "rejected"
        // fails with the reason in view.
        if (!client.expect(Svr_ConversationDeleteConfirm, &confirm))
            return "no answer";
        // The confirmation names the conversation it is about, which shows that it belongs to this
        // request.
        EXPECT_EQ(confirm.im_id(), request.im_id());
        return confirm.result();
    }
};

TEST_F(ContactListWorldTest, RoomsByIdsAnswerTheDirectorysRecordsInTheAskedOrder)
{
    httplib::Client http("127.0.0.1", sim().httpPort());
    // The ids are out of numeric order and 9999 is unknown, so one request tests both the order
    // and the gap. The list becomes 5003, 5001, 5005, 5006, at positions 0 to 3.
    const auto answer = http.Get("/brevont/groups/v1/ids/5003,9999,5001,5005,5006");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    const QJsonObject result = QJsonDocument::fromJson(QByteArray::fromStdString(answer->body))
                                   .object()
                                   .value("result")
                                   .toObject();
    EXPECT_EQ(result.value("status").toString(), QStringLiteral("ok"));
    const QJsonArray list = result.value("list").toArray();
    // The size is asserted before the entries are read by position below.
    ASSERT_EQ(list.size(), 4) << "an unknown id is left out";
    const QJsonObject adult = list.at(0).toObject();
    EXPECT_EQ(adult.value("id").toInt(), 5003);
    EXPECT_EQ(adult.value("rating").toString(), QStringLiteral("A"));
    EXPECT_EQ(adult.value("group_locked").toString(), QStringLiteral("Y"));
    const QJsonObject lounge = list.at(1).toObject();
    EXPECT_EQ(lounge.value("group_name").toString(), QStringLiteral("Lounge"));
    EXPECT_EQ(lounge.value("group_locked").toString(), QStringLiteral("N"));
    EXPECT_EQ(lounge.value("achievement_level").toInt(), 2);
    EXPECT_EQ(lounge.value("followers_count").toInt(), 10);
    EXPECT_EQ(lounge.value("visible_member_count").toInt(), 1);
    // Room 5005 has a right-to-left name, which must come through the JSON encoding intact.
    EXPECT_TRUE(list.at(2).toObject().value("group_name").toString().isRightToLeft());
    // Room 5006 has a long name, and all 120 UTF-16 units of it must arrive, not a shortened form.
    EXPECT_EQ(list.at(3).toObject().value("group_name").toString().size(), 120);

    // Knobs: an answer without rooms, and a late one.
    EXPECT_EQ(sim().control(QStringLiteral("rest-empty"), QStringLiteral("ids on")),
        QStringLiteral("rooms by ids: 0 ms late, without rooms"));
    // Room 5001 was found a moment ago, so an empty list now can only come from the switch.
    const auto empty = http.Get("/brevont/groups/v1/ids/5001");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(QJsonDocument::fromJson(QByteArray::fromStdString(empty->body))
                    .object()
                    .value("result")
                    .toObject()
                    .value("list")
                    .toArray()
                    .isEmpty());
    // Switched off again before the delay is tried, since the late answer has to contain the room.
    sim().control(QStringLiteral("rest-empty"), QStringLiteral("ids off"));
    EXPECT_EQ(sim().control(QStringLiteral("rest-delay"), QStringLiteral("ids 300")),
        QStringLiteral("rooms by ids: 300 ms late"));
    QElapsedTimer clock;
    clock.start();
    const auto late = http.Get("/brevont/groups/v1/ids/5001");
    ASSERT_TRUE(late);
    // Only the lower bound is checked; a slow machine may take longer without failing the test.
    EXPECT_GE(clock.elapsed(), 300);
    EXPECT_NE(late->body.find("Lounge"), std::string::npos);
    // In turn: no number, a negative one, a list name that isn't known, and a delay above the
    // limit.
    for (const char* wrong : { "ids", "ids -1", "names 10", "ids 60001" })
        EXPECT_TRUE(sim().control(QStringLiteral("rest-delay"), QLatin1String(wrong)).startsWith("error:"))
            << wrong;
    EXPECT_TRUE(sim().control(QStringLiteral("rest-empty"), QStringLiteral("ids yes")).startsWith("error:"));
}

TEST_F(ContactListWorldTest, TheFixturesConversationsAreDatedWithinTheLastDay)
{
    // bob's history with alice must pass a recent list's "last days" filter at any date.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const QVector<WorldConversation> conversations = sim().world().conversationsOf(world::bob);
    ASSERT_FALSE(conversations.isEmpty());
    for (const WorldConversation& c : conversations) {
        // last() must not be called on an empty list, so this check has to come first.
        ASSERT_FALSE(c.messages.isEmpty());
        const qint64 newest = c.messages.last().timestampMs;
        EXPECT_LE(newest, now);
        // The bound is 86,400,000 ms before now, and a message exactly that old would already
        // fail.
        EXPECT_GT(newest, now - 24 * 3600 * 1000) << "newest line of " << c.low << "/" << c.high;
        // Starts at 1 because each message is compared with the one before it. Equal times are
        // allowed.
        for (int i = 1; i < c.messages.size(); ++i)
            EXPECT_LE(c.messages[i - 1].timestampMs, c.messages[i].timestampMs) << "order kept";
    }
}

TEST_F(ContactListWorldTest, DatedConversationsAreDeletedOnlyByOneOfTheirUsers)
{
    EXPECT_EQ(sim().control(QStringLiteral("recents"), QStringLiteral("alice")),
        QStringLiteral("alice has 4 dated conversation(s)"));
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // For each other user: the age of the newest message in whole minutes, and alice's unread
    // count.
    QHash<int, QPair<qint64, int>> latest;
    for (const WorldConversation& c : sim().world().conversationsOf(world::alice)) {
        // A conversation stores its users by id, low and high, so the other one can be on either
        // side.
        const int other = c.low == world::alice ? c.high : c.low;
        // The division drops part minutes, so a message dated five minutes back still gives 5
        // until a full minute more has gone by.
        latest.insert(other, { (now - c.messages.last().timestampMs) / 60000, c.unreadLow });
    }
    EXPECT_EQ(latest.value(1005).first, 5); // erin, minutes ago
    EXPECT_EQ(latest.value(1003).first, 180); // carol
    // 2 * 24 * 60 + 1 = 2881 minutes, one minute beyond two full days.
    EXPECT_EQ(latest.value(1006).first, 2 * 24 * 60 + 1); // frank
    EXPECT_EQ(latest.value(1002).second, 150); // bob's, unread by alice

    RelayTestClient alice;
    signedInAsAlice(alice);
    EXPECT_EQ(deleteConversation(alice, world::alice, 1005), "accepted");
    SvrConversationDelete deleted;
    // Besides the confirmation, the service sends a separate delete event, and that is what takes
    // the entry off the client's list.
    ASSERT_TRUE(alice.expect(Svr_ConversationDelete, &deleted)) << "the recent list drops it";
    EXPECT_EQ(deleted.im_id(), std::to_string((quint64(world::alice) << 32) | 1005u));
    EXPECT_EQ(deleteConversation(alice, world::alice, 1005), "rejected") << "already gone";
    // Bob and carol are the pair here, while the request comes over alice's session. The service
    // must judge by who is signed in, not by whether the conversation exists.
    EXPECT_EQ(deleteConversation(alice, 1002, 1003), "rejected") << "not alice's";
    // Three deletes were asked for and one was accepted, so exactly one conversation is gone.
    EXPECT_EQ(sim().world().conversationsOf(world::alice).size(), latest.size() - 1);
}

TEST_F(ContactListWorldTest, ControlsForMessagesCrowdsAndBigLists)
{
    RelayTestClient alice;
    signedInAsAlice(alice);
    // The first word is the sender's id and the rest is the text, spaces included.
    EXPECT_EQ(sim().control(QStringLiteral("im"), QStringLiteral("10 Welcome to Brevont")),
        QStringLiteral("message from 10 sent to 1 session(s)"));
    SvrInstantMessage message;
    ASSERT_TRUE(alice.expect(Svr_InstantMessage, &message));
    EXPECT_EQ(message.uid(), 10);
    EXPECT_EQ(message.text(), "Welcome to Brevont");

    EXPECT_EQ(sim().control(QStringLiteral("crowd"), QStringLiteral("5001 +3")),
        QStringLiteral("Lounge has 3 made-up guests"));
    // Three guests less five would be -2; the count stops at 0 and the command still succeeds.
    EXPECT_EQ(sim().control(QStringLiteral("crowd"), QStringLiteral("5001 -5")),
        QStringLiteral("Lounge has 0 made-up guests"));
    // In turn: a number without its sign, an unknown room, no number, and a sign with no digits.
    for (const char* wrong : { "5001 3", "9999 +1", "5001", "5001 +x" })
        EXPECT_TRUE(sim().control(QStringLiteral("crowd"), QLatin1String(wrong)).startsWith("error:"))
            << wrong;

    // Counted beforehand, because the next command also adds conversations and the check below
    // needs the difference.
    const int conversationsBefore = sim().world().conversationsOf(world::alice).size();
    EXPECT_EQ(sim().control(QStringLiteral("buddies"), QStringLiteral("40")),
        QStringLiteral("alice has 40 made-up contacts"));
    WorldUser owner;
    ASSERT_TRUE(sim().world().user(world::alice, &owner));
    // Alice's own 3 contacts stay and the 40 made-up ones are added to them.
    EXPECT_EQ(owner.buddies.size(), 3 + 40);
    WorldUser first;
    ASSERT_TRUE(sim().world().userByNickname(QStringLiteral("user0001"), &first));
    // The link goes both ways: the made-up user has alice as a contact too.
    EXPECT_TRUE(first.buddies.contains(world::alice));
    // Only 10 of the 40 new contacts come with a conversation.
    EXPECT_EQ(sim().world().conversationsOf(world::alice).size(), conversationsBefore + 10);
    // Asked again, the same contacts: nothing doubles.
    sim().control(QStringLiteral("buddies"), QStringLiteral("40"));
    // Read again, since owner still holds what was filled in before the second command.
    ASSERT_TRUE(sim().world().user(world::alice, &owner));
    EXPECT_EQ(owner.buddies.size(), 3 + 40);
    EXPECT_TRUE(sim().control(QStringLiteral("buddies"), QStringLiteral("-1")).startsWith("error:"));
}

TEST_F(ContactListWorldTest, WatchingNobodyOrOneselfIsAViolation)
{
    RelayTestClient alice;
    signedInAsAlice(alice);
    // Nobody, a negative id and the user's own id are each refused, and each must leave its own
    // record.
    for (int target : { 0, -4, world::alice }) {
        CliWatchUID watch;
        watch.set_type(Cli_WatchUID);
        watch.set_target_uid(target);
        alice.send(watch);
    }
    // The watches were sent without waiting for an answer, so the test waits here until all three
    // have been judged.
    ASSERT_TRUE(sim().recorder().waitForViolations(3, 3000));
    const QVector<Violation> violations = takeViolations();
    ASSERT_EQ(violations.size(), 3);
    for (const Violation& v : violations)
        EXPECT_EQ(v.kind, ViolationKind::BadContactRequest) << v.detail.toStdString();
    WorldUser owner;
    ASSERT_TRUE(sim().world().user(world::alice, &owner));
    // The refused request must also have had no effect: alice is not on her own list.
    EXPECT_FALSE(owner.buddies.contains(world::alice));
}

} // namespace
} // namespace sim::testing
