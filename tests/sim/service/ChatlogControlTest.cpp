// The Lounge's stored history as the chat log needs it (every record kind, alice's read marker)
// and the chat-log control words that reach the room's members.

#include "sim/core/PrivateRooms.h"
#include "sim/core/World.h"
#include "tests/sim/service/RelayTestClient.h"
#include "tests/support/WorldIds.h"
#include "tests/support/sim/SimFixture.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <httplib.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <thread>

namespace sim::testing {
namespace {

// alice and bob in the Lounge; alice's history token.
class ChatlogControlTest : public SimFixture
{
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        // A fatal assertion only leaves the function it stands in, so a failure inside the base
        // SetUp still returns here. Without this check the sign-ins below would run against a
        // simulator that may not have started.
        if (HasFatalFailure())
            return;
        // alice enters before bob, because she has to be in the room already to be told of his
        // arrival.
        aliceToken = enter(alice, "alice", "secret");
        enter(bob, "bob", "builder7");
        // Waiting for bob's arrival on alice's connection makes sure both are members before a
        // test body starts. Tests that name bob as the inviter and alice as the receiver depend on
        // it.
        ASSERT_FALSE(alice.until(Svr_GroupHasNewMember).empty());
        ASSERT_FALSE(aliceToken.empty());
    }

    // Connects, signs in and joins the Lounge, in that order, then returns the history token. The
    // checks are EXPECT rather than ASSERT because ASSERT needs a function that returns void.
    // After a failed step the function therefore carries on, and the token stays empty if no join
    // event was parsed.
    std::string enter(RelayTestClient& client, const char* nickname, const char* password)
    {
        EXPECT_TRUE(client.connectTo(sim().relayPort()));
        EXPECT_TRUE(client.startUp());
        EXPECT_TRUE(client.signIn(QString::fromLatin1(nickname), QString::fromLatin1(password)));
        CliGroupJoinByTableID join;
        join.set_type(Cli_GroupJoinByTableID);
        join.set_table_id(world::loungeTable);
        client.send(join);
        std::string token;
        // The token comes in Svr_GroupJoin, which is picked out of the events gathered up to
        // Svr_GroupStaticMessage.
        for (const ReceivedEvent& e : client.until(Svr_GroupStaticMessage)) {
            SvrGroupJoin joined;
            if (e.type == Svr_GroupJoin && joined.ParseFromString(e.payload))
                token = joined.history_token();
        }
        return token;
    }

    // Fetches one REST target and parses its body. No response gives an empty object, and so does
    // a body that is not a JSON object. A status other than 200 fails the test, but its body is
    // still parsed.
    QJsonObject getJson(const std::string& target)
    {
        httplib::Client client("127.0.0.1", sim().httpPort());
        const auto result = client.Get(target.c_str(),
            httplib::Headers { { "client_type", "43" }, { "Content-Type", "application/json" } });
        EXPECT_TRUE(result && result->status == 200) << target;
        if (!result)
            return {};
        return QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object();
    }

    // As the program asks while its block list is not empty.
    QJsonObject newestPage()
    {
        return getJson("/_brevont/client/v2/room/history?blocklist=1&access_token=" + aliceToken);
    }

    RelayTestClient alice;
    RelayTestClient bob;
    // Taken from alice's join in SetUp, which asserts that it is not empty. It authorises her
    // history and marker requests.
    std::string aliceToken;
};

TEST_F(ChatlogControlTest, TheLoungesNewestPageHoldsEveryRecordKindAndAlicesMarker)
{
    const QJsonArray messages = newestPage().value("messages").toArray();
    QStringList events;
    QVector<int> senders;
    QJsonObject notify;
    for (const QJsonValue& v : messages) {
        const QJsonObject m = v.toObject();
        senders.append(m.value("user").toObject().value("uid").toInt());
        const QJsonObject event = m.value("event").toObject();
        // Records without an event object still count towards the senders, but not towards the
        // list of event names.
        if (event.isEmpty())
            continue;
        events.append(event.value("event").toString());
        if (event.value("event") == QLatin1String("SendVgiftGroupNotifyOutEvent"))
            notify = event;
    }
    // QStringList equality also compares order, so the four events must come in exactly this
    // sequence within the page.
    EXPECT_EQ(events,
        QStringList({ "SendVgiftToRoomOutEvent", "SendVgiftGroupNotifyOutEvent", "SendVgift", "Whatever" }));
    // The key is spelled as the service spells it.
    const QJsonObject attributes
        = QJsonDocument::fromJson(notify.value("attributes").toString().toUtf8()).object();
    EXPECT_EQ(attributes.value("vgift_desciption").toString(), QStringLiteral("Teddy"));
    EXPECT_EQ(notify.value("user").toObject().value("uid").toInt(), world::alice);
    EXPECT_TRUE(senders.contains(-2)) << "a welcome record";
    EXPECT_TRUE(senders.contains(0)) << "a server warning";

    // alice had read up to twelve lines before the end, a blocked sender's line not counted.
    const QJsonObject marker
        = getJson("/_brevont/client/v2/room/marker/get?mentions=1&access_token=" + aliceToken);
    EXPECT_EQ(marker.value("result").toString(), QStringLiteral("found"));
    EXPECT_EQ(marker.value("amount").toInt(), 12);
    EXPECT_EQ(marker.value("mentions").toArray().size(), 2);
    // The id travels as a JSON string and is converted to a 64-bit number, so the comparison below
    // is numeric and not alphabetical.
    const qint64 readUpTo = marker.value("messageId").toString().toLongLong();
    int after = 0;
    for (const QJsonValue& v : messages)
        after += v.toObject().value("id").toString().toLongLong() > readUpTo ? 1 : 0;
    // Ties the two endpoints together: the lines on the newest page with an id above the marker
    // must equal the marker's own amount. The marked line itself is not counted, since the
    // comparison is strict.
    EXPECT_EQ(after, 12) << "alice blocks dave: the history leaves his line out too";
}

TEST_F(ChatlogControlTest, AHistoryDelayHoldsEveryPageUntilItEnds)
{
    EXPECT_EQ(sim().control("history-delay", "400"), QStringLiteral("history pages wait 400 ms"));
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(newestPage().value("messages").toArray().isEmpty());
    // Connecting and parsing only add to the elapsed time, so 400 ms is a firm lower bound while
    // the delay is set.
    EXPECT_GE(clock.elapsed(), 400);
    EXPECT_EQ(sim().control("history-delay", "0"), QStringLiteral("history pages wait 0 ms"));
    clock.restart();
    newestPage();
    EXPECT_LT(clock.elapsed(), 400);
    EXPECT_TRUE(sim().control("history-delay", "soon").startsWith(QLatin1String("error:")));
}

TEST_F(ChatlogControlTest, TwoPagesForOneTokenAtOnceAreAViolation)
{
    // The first page is held long enough for the second to arrive while it is being answered.
    sim().control("history-delay", "2000");
    // This request runs on its own thread because getJson blocks until the delayed answer arrives,
    // and the main thread has to send the second one meanwhile.
    std::thread first([this] { newestPage(); });
    QElapsedTimer waited;
    waited.start();
    // Polls until the service reports a page in flight, giving up after 30 seconds so that a lost
    // request cannot hang the test.
    while (sim().historyPagesInFlight() == 0 && waited.elapsed() < 30000)
        std::this_thread::yield();
    // The count is kept in a variable because the first page will have finished by the time it is
    // asserted.
    const int inFlight = sim().historyPagesInFlight();
    if (inFlight == 1)
        newestPage();
    // The join must come before any ASSERT: an early return would destroy a joinable std::thread,
    // which ends the whole process. It also keeps the fixture alive while the thread uses it.
    first.join();
    ASSERT_EQ(inFlight, 1) << "the first page never reached the service";
    sim().control("history-delay", "0");
    // The overlap is recorded as a violation, although getJson still expects status 200 for both
    // pages. The empty check at the end relies on this call having removed that record.
    const QVector<Violation> violations = takeViolations();
    ASSERT_EQ(violations.size(), 1);
    EXPECT_EQ(violations.at(0).kind, ViolationKind::BadRestRequest);
    EXPECT_FALSE(violations.at(0).detail.contains(QString::fromStdString(aliceToken)))
        << "no token in the record";

    // One after the other is how a chat log asks.
    newestPage();
    newestPage();
    EXPECT_TRUE(takeViolations().isEmpty());
}

TEST_F(ChatlogControlTest, ADeleteFailIsAnsweredOnceAsFailed)
{
    CliGroupMessage line;
    line.set_type(Cli_GroupMessage);
    line.set_group_id(world::loungeGroup);
    line.set_text("oops");
    line.set_client_message_id("1");
    alice.send(line);
    SvrGroupMsgConfirm confirm;
    ASSERT_TRUE(alice.expect(Svr_GroupMsgConfirm, &confirm));

    EXPECT_EQ(sim().control("delete-fail", "2001"), QStringLiteral("the next delete in room 2001 fails"));
    // The same message is deleted twice. The first answer reports failure and the second success,
    // which shows that the word affects one delete only and leaves the line in place.
    for (const bool succeeds : { false, true }) {
        SCOPED_TRACE(succeeds ? "second delete" : "first delete");
        CliDeleteRoomMessage del;
        del.set_type(Cli_DeleteRoomMessage);
        del.set_group_id(world::loungeGroup);
        del.set_message_id(confirm.message_id());
        alice.send(del);
        SvrGroupUpdateChatHistoryMsgOut answer;
        ASSERT_TRUE(alice.expect(Svr_GroupUpdateChatHistoryMsgOut, &answer));
        EXPECT_EQ(answer.action(), "delete");
        EXPECT_EQ(answer.success(), succeeds);
    }
}

TEST_F(ChatlogControlTest, FeedVideoAndInviteWordsReachTheOthersInTheRoom)
{
    {
        SCOPED_TRACE("feed viewed");
        EXPECT_EQ(sim().control("feed", "2001 viewed 1003"), QStringLiteral("feed sent"));
        SvrUserStartedViewingYou viewed;
        ASSERT_TRUE(alice.expect(Svr_UserStartedViewingYou, &viewed));
        // carol has no client in this fixture; the control word acts for her by uid, here 1003.
        EXPECT_EQ(viewed.uid(), world::carol);
    }
    {
        SCOPED_TRACE("feed live");
        EXPECT_EQ(sim().control("feed", "2001 live 1003"), QStringLiteral("feed sent"));
        SvrGroupPublisherChanged live;
        ASSERT_TRUE(alice.expect(Svr_GroupPublisherChanged, &live));
        EXPECT_EQ(live.group_id(), world::loungeGroup);
        EXPECT_EQ(live.uid(), world::carol);
        EXPECT_TRUE(live.publishing());
    }
    for (const bool start : { true, false }) {
        SCOPED_TRACE(start ? "yt start" : "yt stop");
        // The title is everything after the uid, spaces included, so "A song" arrives whole.
        EXPECT_EQ(sim().control("yt", start ? "2001 start 1003 A song" : "2001 stop 1003 A song"),
            start ? QStringLiteral("video started") : QStringLiteral("video stopped"));
        SvrYouTubeControl video;
        ASSERT_TRUE(alice.expect(Svr_YouTubeControl, &video));
        EXPECT_EQ(video.group_id(), world::loungeGroup);
        EXPECT_EQ(video.video().title(), "A song");
        EXPECT_EQ(video.video().value_b(), world::carol);
        // Start carries a video id and stop an empty one, while the title and carol's uid are the
        // same in both.
        EXPECT_EQ(video.video().video_id().empty(), !start);
    }
    {
        SCOPED_TRACE("invite public adult");
        // Two members are in the room but one is invited: bob is the inviter, so alice alone
        // receives it. The word "adult" arrives as rating "A".
        EXPECT_EQ(sim().control("invite", "public 5001 adult"), QStringLiteral("invited 1 user(s)"));
        SvrGroupAskToJoin ask;
        ASSERT_TRUE(alice.expect(Svr_GroupAskToJoin, &ask));
        EXPECT_EQ(ask.group_id(), world::loungeGroup);
        EXPECT_EQ(ask.group_name(), "Lounge");
        EXPECT_EQ(ask.rating(), "A");
        EXPECT_EQ(ask.inviter_nickname(), "bob");
    }
    {
        SCOPED_TRACE("invite private");
        EXPECT_EQ(sim().control("invite", "private 77 carol"), QStringLiteral("invited 1 user(s)"));
        SvrPrivateGroupAskToJoin ask;
        ASSERT_TRUE(alice.expect(Svr_PrivateGroupAskToJoin, &ask));
        EXPECT_EQ(ask.owner_nickname(), "carol");
        EXPECT_EQ(ask.inviter_nickname(), "bob");
        // carol had no private room: one was opened, and its token names it.
        PrivateRoom opened;
        ASSERT_TRUE(sim().world().privateRooms().byToken(QString::fromStdString(ask.join_token()), &opened));
        EXPECT_EQ(ask.group_id(), opened.groupId);
        EXPECT_EQ(opened.ownerUid, world::carol);
    }
    // Each pair breaks one rule: an unknown feed action, an unknown video action, a start without
    // a title, an unknown number, an unknown rating, an unknown invite kind and a missing room.
    for (const auto& [verb, argument] :
        std::vector<std::pair<QString, QString>> { { "feed", "2001 waved 1003" },
            { "yt", "2001 pause 1003 A song" }, { "yt", "2001 start 1003" }, { "invite", "public 9999" },
            { "invite", "public 5001 teen" }, { "invite", "secret 5001" }, { "delete-fail", "" } }) {
        EXPECT_TRUE(sim().control(verb, argument).startsWith(QLatin1String("error:")))
            << verb.toStdString() << " " << argument.toStdString();
    }
}

} // namespace
} // namespace sim::testing
