/*
 * Plays chat clients over real connections to the simulated relay and checks which events come
 * back, to whom and in what order. A test connects, does the startup exchange, signs in and often
 * joins a room, in that order, before its own request. Each client has one ordered stream of
 * events: expect() wants the next event to be of the given type, while until() reads on to it, so
 * news left unread fails a later expect(). The clients share one world, so what one does shows up
 * in another's stream; tests also act through the service's own methods and its HTTP control
 * words.
 */
#include "tests/sim/service/RelayTestClient.h"
#include "tests/support/WorldIds.h"
#include "tests/support/sim/SimFixture.h"

#include "sim/core/World.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpSocket>

#include <httplib.h>

#include <algorithm>
#include <cerrno>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

namespace sim::testing {
namespace {

// A private message to `target` as the client sends it.
CliInstantMessage instantMessage(int target, const char* text, const char* clientMessageId)
{
    CliInstantMessage im;
    im.set_type(Cli_InstantMessage);
    im.set_target_uid(target);
    im.set_text(text);
    // The id goes out as text, but the confirmation of a private message gives it back as a
    // number, so it has to be digits: "42" returns as 42.
    im.set_client_message_id(clientMessageId);
    return im;
}

// A line for the room `group` as the client sends it.
CliGroupMessage roomLine(int group, const char* text, const char* clientMessageId)
{
    CliGroupMessage line;
    line.set_type(Cli_GroupMessage);
    line.set_group_id(group);
    line.set_text(text);
    // A room line's confirmation returns this id as the same text, "17" for "17".
    line.set_client_message_id(clientMessageId);
    return line;
}

// The clients belong to the tests and not to the fixture, so a test can open two and read each
// stream by itself.
class ChatServiceTest : public SimFixture
{
protected:
    // A failed ASSERT ends this helper alone; the calling test goes on to its next step.
    void connect(RelayTestClient& client) { ASSERT_TRUE(client.connectTo(sim().relayPort())); }

    // Startup has to come before the sign-in. Tests that go on with expect() rely on the answers
    // to both having been read to their end here.
    void signedIn(RelayTestClient& client, const char* nickname, const char* password)
    {
        connect(client);
        ASSERT_TRUE(client.startUp());
        ASSERT_TRUE(client.signIn(QString::fromLatin1(nickname), QString::fromLatin1(password)));
    }

    // Joins the Lounge and reads the answers up to the member list.
    SvrGroupMember join(RelayTestClient& client)
    {
        // A room has two numbers: this join takes the table id, while lines, whispers and leaving
        // go by the group id. The locked room, for one, is table 5003 and group 2003.
        CliGroupJoinByTableID join;
        join.set_type(Cli_GroupJoinByTableID);
        join.set_table_id(world::loungeTable);
        client.send(join);
        SvrGroupMember members;
        // until() returns the events it read with the wanted one last, or nothing when it did not
        // come, so back() needs the check below. ASSERT cannot be used in a function that returns
        // a value.
        const auto events = client.until(Svr_GroupMember);
        EXPECT_FALSE(events.empty());
        if (!events.empty()) {
            EXPECT_TRUE(members.ParseFromString(events.back().payload));
        }
        // The rest of the join: talkers and the topic.
        EXPECT_FALSE(client.until(Svr_GroupStaticMessage).empty());
        return members;
    }

    // Sends a request whose answer is known, proving nothing else is queued before it.
    void expectNothingPending(RelayTestClient& client)
    {
        // The bare message with its type is the whole request. An unwanted event would stand
        // before the answer and fail the expect, so no waiting for silence is needed. It works
        // after a failed sign-in too.
        CliMsg roomInfo;
        roomInfo.set_type(Cli_GetMyRoomInfo);
        client.send(roomInfo);
        EXPECT_TRUE(client.expect(Svr_MyRoomInfo, nullptr));
    }
};

TEST_F(ChatServiceTest, StartupAnswersBootstrapThenStartupData)
{
    RelayTestClient client;
    connect(client);
    CliStartupData startup;
    startup.set_type(Cli_StartupData);
    startup.mutable_device_info()->set_device_uuid("uuid-1");
    // The client names the place of its bootstrap data; here it is the simulator itself.
    startup.add_bootstrap_endpoints(sim().baseUrl().toStdString() + "/sim/bootstrap");
    client.send(startup);

    SvrBootstrapData boot;
    ASSERT_TRUE(client.expect(Svr_BootstrapData, &boot));
    // The data was fetched for this startup, not taken from a store.
    EXPECT_FALSE(boot.from_cache());
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(boot.json()));
    ASSERT_TRUE(doc.isObject());
    // The web service address leads back to the simulator, under the same base address the test
    // uses.
    EXPECT_EQ(doc.object().value(QStringLiteral("websvc_url")).toString(),
        sim().baseUrl() + QStringLiteral("/ws/mobile/"));
    SvrStartupData data;
    ASSERT_TRUE(client.expect(Svr_StartupData, &data));
    EXPECT_EQ(data.startup_value(), 130);
}

TEST_F(ChatServiceTest, ARepeatedStartupAnswersFromTheSetItNames)
{
    RelayTestClient client;
    connect(client);
    // Sends one startup and reads both of its answers, so that the next call starts with an empty
    // stream.
    const auto startUp = [&client](const std::string& endpoint) {
        CliStartupData startup;
        startup.set_type(Cli_StartupData);
        startup.mutable_device_info()->set_device_uuid("uuid-1");
        startup.add_bootstrap_endpoints(endpoint);
        client.send(startup);
        SvrBootstrapData boot;
        EXPECT_TRUE(client.expect(Svr_BootstrapData, &boot));
        EXPECT_TRUE(client.expect(Svr_StartupData, nullptr));
        return QJsonDocument::fromJson(QByteArray::fromStdString(boot.json())).object();
    };
    const std::string base = sim().baseUrl().toStdString();
    const QJsonObject first = startUp(base + "/sim/bootstrap");
    // The usual set carries no mark; the mark is what tells the other set apart below.
    EXPECT_FALSE(first.contains(QStringLiteral("sim_set")));
    // The same connection, as after an endpoint switch: accepted, answered from the other set.
    const QJsonObject alt = startUp(base + "/sim/bootstrap?set=alt");
    EXPECT_EQ(alt.value(QStringLiteral("sim_set")).toString(), "alt");
    // Switching the set does not move the web service: both name the same address.
    EXPECT_EQ(alt.value(QStringLiteral("websvc_url")), first.value(QStringLiteral("websvc_url")));

    QStringList field9;
    for (const RecordedRequest& r : sim().recorder().requests()) {
        // The recorder holds other requests as well, so both channel and type are compared before
        // a summary is taken.
        if (r.channel == 0 && r.type == Cli_StartupData)
            field9 << r.summary;
    }
    // Both startups are recorded in the order sent, each with its full address, so the query
    // naming the set is kept.
    EXPECT_EQ(field9,
        (QStringList { QStringLiteral("1 bootstrap endpoints: %1/sim/bootstrap").arg(sim().baseUrl()),
            QStringLiteral("1 bootstrap endpoints: %1/sim/bootstrap?set=alt").arg(sim().baseUrl()) }));
    EXPECT_TRUE(sim().recorder().violations().empty());
}

TEST_F(ChatServiceTest, SignInAnswersInTheOrderTheClientRelies)
{
    RelayTestClient client;
    connect(client);
    ASSERT_TRUE(client.startUp());
    CliInitSession init;
    init.set_type(Cli_InitSession);
    init.set_nickname("alice");
    init.set_password("secret");
    // With no uid known the client signs in by nickname and password, and learns its uid from the
    // first event.
    init.set_uid(-1);
    init.mutable_auth_params()->set_language("en");
    client.send(init);
    const auto events = client.until(Svr_LoginRelatedStatusChangesCompleted);
    ASSERT_FALSE(events.empty());
    const std::vector<int> types = typesOf(events);

    // User id, started, succeeded come first and in this order.
    ASSERT_GE(types.size(), 6u);
    EXPECT_EQ(types[0], Svr_UserID);
    // Started and succeeded are events of one type, told apart by their status, so they are parsed
    // by position and not looked up by type.
    HLConnectionStatus started;
    HLConnectionStatus succeeded;
    ASSERT_TRUE(started.ParseFromString(events[1].payload));
    ASSERT_TRUE(succeeded.ParseFromString(events[2].payload));
    EXPECT_EQ(started.status(), ConnectionStatus_Started);
    EXPECT_EQ(succeeded.status(), ConnectionStatus_Succeeded);
    SvrUserId id;
    ASSERT_TRUE(id.ParseFromString(events[0].payload));
    EXPECT_EQ(id.uid(), world::alice);
    EXPECT_EQ(id.nickname(), "alice");

    // Own information before anything that needs the own id; 12 then 111 last.
    const auto pos = [&](int type) { return std::find(types.begin(), types.end(), type) - types.begin(); };
    // pos() gives the first index of a type, or the length of the list for one that did not come.
    // Absent own information thus fails the comparisons below, as no position is greater than that
    // length.
    const auto myInfo = pos(Svr_MyInfoUpdate);
    EXPECT_LT(myInfo, pos(Svr_UIDStateChange));
    EXPECT_LT(myInfo, pos(Svr_GroupsIAdminList));
    // A state is told by uid, so the contact it belongs to has to be known by then.
    EXPECT_LT(pos(Svr_BuddyList), pos(Svr_UIDStateChange));
    EXPECT_EQ(types[types.size() - 2], Svr_LoginSeqComplete);
    EXPECT_EQ(types.back(), Svr_LoginRelatedStatusChangesCompleted);
    // These must come, but their place between the first and last events is left open.
    for (int required : { Svr_ModeChange, Svr_ListBlockedUIDs, Svr_Conversations, Svr_GroupFavoritesList })
        EXPECT_NE(std::find(types.begin(), types.end(), required), types.end())
            << "missing type " << required;

    SvrMyInfoUpdate info;
    ASSERT_TRUE(info.ParseFromString(events[static_cast<size_t>(myInfo)].payload));
    // A sign-in sends the full information, which is not marked as an update of something sent
    // earlier.
    EXPECT_FALSE(info.is_update());
    EXPECT_EQ(info.uid(), world::alice);
    EXPECT_EQ(info.nickname(), "alice");
    // The key is held to its length, not to a value.
    EXPECT_EQ(info.login_key().size(), 32u);
    EXPECT_EQ(info.privacy_level(), "A");
    EXPECT_TRUE(info.show_ads()) << "the fixture shows alice ads";
    EXPECT_EQ(info.my_group_id(), 5003) << "alice's own room by the number clients join it with";
    EXPECT_EQ(info.invite_batch_limit(), 2);
    EXPECT_EQ(info.invite_window_limit(), 3);
    EXPECT_EQ(info.invite_window_seconds(), 60);
    // Every event parses completely: a missing required field would make the client drop it.
    for (const ReceivedEvent& e : events) {
        SvrMsg header;
        EXPECT_TRUE(header.ParseFromString(e.payload)) << "type " << e.type;
    }
}

// One refused sign-in: the credentials, the reason expected, and whether the failure brings a text
// to show.
struct FailedSignIn
{
    const char* name;
    const char* nickname;
    const char* password;
    Reason reason;
    bool hasMessage;
};

// GoogleTest finds this by the type's namespace and prints the case's name in place of the raw
// bytes of the struct.
void PrintTo(const FailedSignIn& c, std::ostream* os)
{
    *os << c.name;
}

// Adds the parameter to the existing fixture, so the cases can use connect() and
// expectNothingPending().
class FailedSignInTest : public ChatServiceTest, public ::testing::WithParamInterface<FailedSignIn>
{
};

TEST_P(FailedSignInTest, AnswersStartedThenFailedAndNothingElse)
{
    const FailedSignIn& c = GetParam();
    RelayTestClient client;
    connect(client);
    ASSERT_TRUE(client.startUp());
    CliInitSession init;
    init.set_type(Cli_InitSession);
    init.set_nickname(c.nickname);
    init.set_password(c.password);
    // The call creates the sub-message, so it is sent although no field in it is set.
    init.mutable_auth_params();
    client.send(init);
    HLConnectionStatus started;
    // Unlike in a good sign-in, no user id comes before the started status: a refused client
    // learns no uid.
    ASSERT_TRUE(client.expect(Svr_HLConnectionStatus, &started));
    EXPECT_EQ(started.status(), ConnectionStatus_Started);
    HLConnectionStatus failed;
    ASSERT_TRUE(client.expect(Svr_HLConnectionStatus, &failed));
    EXPECT_EQ(failed.status(), ConnectionStatus_Failed);
    EXPECT_EQ(failed.reason(), c.reason);
    // A message that is set but empty counts as none.
    EXPECT_EQ(failed.has_message() && !failed.message().empty(), c.hasMessage);
    // No 12 or 111 follows a failure.
    expectNothingPending(client);
}

// "Secret" against "secret" shows that the password is matched with its case, though the nickname
// is not. The bot's row shows that an empty password does not match a user who has none. The names
// become parts of the test names, so they hold letters alone.
INSTANTIATE_TEST_SUITE_P(Cases, FailedSignInTest,
    ::testing::Values(FailedSignIn { "WrongPassword", "alice", "Secret", Reason_PasswordIncorrect, false },
        FailedSignIn { "EmptyPassword", "bob", "", Reason_PasswordIncorrect, false },
        FailedSignIn { "BotHasNoPassword", "echobot", "", Reason_PasswordIncorrect, false },
        FailedSignIn { "UnknownNickname", "nobody", "secret", Reason_NicknameNotFound, true },
        FailedSignIn { "AnotherUsersPassword", "bob", "secret", Reason_PasswordIncorrect, false }),
    [](const ::testing::TestParamInfo<FailedSignIn>& info) { return std::string(info.param.name); });

TEST_F(ChatServiceTest, NicknameIsMatchedWithoutCase)
{
    // The fixture's user is "alice"; the password still has to be exact.
    RelayTestClient client;
    signedIn(client, "ALICE", "secret");
}

TEST_F(ChatServiceTest, OwnInformationContactsAndAdministeredRooms)
{
    RelayTestClient client;
    connect(client);
    ASSERT_TRUE(client.startUp());
    CliInitSession init;
    init.set_type(Cli_InitSession);
    init.set_nickname("alice");
    init.set_password("secret");
    init.mutable_auth_params();
    client.send(init);
    const auto events = client.until(Svr_LoginRelatedStatusChangesCompleted);
    ASSERT_FALSE(events.empty());

    // Keyed by uid, so a later state of the same user replaces an earlier one.
    std::map<int, SvrBuddyState> states;
    std::vector<int> buddies;
    std::vector<int> admin;
    std::vector<std::string> conversations;
    std::vector<int> blocked;
    // The lists arrive mixed in one stream; each event is sorted into its container by type, and a
    // list sent in parts would be joined.
    for (const ReceivedEvent& e : events) {
        if (e.type == Svr_BuddyList) {
            SvrBuddyList list;
            ASSERT_TRUE(list.ParseFromString(e.payload));
            for (const SvrBuddy& b : list.buddies())
                buddies.push_back(b.uid());
        } else if (e.type == Svr_UIDStateChange) {
            SvrUIDStateChange s;
            ASSERT_TRUE(s.ParseFromString(e.payload));
            states[s.uid()] = s.state();
        } else if (e.type == Svr_GroupsIAdminList) {
            SvrGroupsIAdminList list;
            ASSERT_TRUE(list.ParseFromString(e.payload));
            for (const SvrGroupIAdmin& g : list.groups())
                admin.push_back(g.id());
        } else if (e.type == Svr_Conversations) {
            SvrConversations list;
            ASSERT_TRUE(list.ParseFromString(e.payload));
            for (const SvrIm& im : list.conversations())
                conversations.push_back(im.im_id());
        } else if (e.type == Svr_ListBlockedUIDs) {
            SvrListBlockedUIDs list;
            ASSERT_TRUE(list.ParseFromString(e.payload));
            for (const auto& b : list.blocked_users())
                blocked.push_back(b.uid());
        }
    }
    // Contacts are compared in the order the service sent them.
    EXPECT_EQ(buddies, (std::vector<int> { world::bob, 1003, world::echobot }));
    EXPECT_EQ(states[world::bob], SvrBuddyState_Offline);
    EXPECT_EQ(states[world::echobot], SvrBuddyState_Online); // bots are always there
    EXPECT_EQ(blocked, std::vector<int> { 1004 });
    // Sorted first, because the order of the administered rooms is not part of what is checked.
    std::sort(admin.begin(), admin.end());
    EXPECT_EQ(admin, (std::vector<int> { 5001, 5003 }));
    // Conversation id = smaller uid * 2^32 + larger uid.
    EXPECT_NE(std::find(conversations.begin(), conversations.end(),
                  std::to_string((quint64(world::alice) << 32) | world::bob)),
        conversations.end());

    // Three users are asked for and two come back, in the order asked.
    CliGetMultiUsersGeneralInfo multi;
    multi.set_type(Cli_GetMultiUsersGeneralInfo);
    multi.add_uids(world::bob);
    multi.add_uids(424242); // unknown: left out
    multi.add_uids(world::echobot);
    client.send(multi);
    SvrMultiUsersGeneralInfo info;
    ASSERT_TRUE(client.expect(Svr_MultiUsersGeneralInfo, &info));
    // Has to be fatal: the lines below index both entries.
    ASSERT_EQ(info.users_size(), 2);
    EXPECT_EQ(info.users(0).uid(), world::bob);
    EXPECT_EQ(info.users(0).nickname(), "bob");
    // The status is the user information's own number: 30 online, anything else not there.
    EXPECT_NE(info.users(0).status_code(), 30);
    EXPECT_EQ(info.users(1).status_code(), 30);

    CliMsg roomInfo;
    roomInfo.set_type(Cli_GetMyRoomInfo);
    client.send(roomInfo);
    SvrMyRoomInfo mine;
    ASSERT_TRUE(client.expect(Svr_MyRoomInfo, &mine));
    // The own room is given by its table id, the same number the sign-in information carries.
    EXPECT_EQ(mine.table_id(), 5003);
}

TEST_F(ChatServiceTest, TwoUsersMeetInARoomAndTalk)
{
    RelayTestClient alice;
    RelayTestClient bob;
    // Alice signs in first, so bob coming online is news to her; in the other order it would be
    // bob who is told.
    signedIn(alice, "alice", "secret");
    signedIn(bob, "bob", "builder7");
    // Alice lists bob as a contact: she learns he came online.
    {
        const auto events = alice.until(Svr_UIDStateChange);
        ASSERT_FALSE(events.empty());
        SvrUIDStateChange s;
        ASSERT_TRUE(s.ParseFromString(events.back().payload));
        EXPECT_EQ(s.uid(), world::bob);
        EXPECT_EQ(s.state(), SvrBuddyState_Online);
    }

    // The member list already includes the one who joins, after those who were there before.
    const SvrGroupMember aliceSees = join(alice);
    EXPECT_EQ(aliceSees.group_id(), world::loungeGroup);
    EXPECT_TRUE(aliceSees.list_complete());
    ASSERT_EQ(aliceSees.members_size(), 2); // the resident bot and alice
    EXPECT_EQ(aliceSees.members(1).uid(), world::alice);
    EXPECT_EQ(aliceSees.members(1).mike_owner(), 1);

    const SvrGroupMember bobSees = join(bob);
    std::vector<int> uids;
    for (const GroupMember& m : bobSees.members())
        uids.push_back(m.uid());
    // Bob's list follows the order of arrival: the resident bot, alice, then bob himself.
    EXPECT_EQ(uids, (std::vector<int> { 1102, world::alice, world::bob }));
    SvrGroupHasNewMember newcomer;
    // Alice gets one event for the newcomer and not a new list.
    ASSERT_TRUE(alice.expect(Svr_GroupHasNewMember, &newcomer));
    EXPECT_EQ(newcomer.group_id(), world::loungeGroup);
    EXPECT_EQ(newcomer.member().uid(), world::bob);
    EXPECT_EQ(newcomer.member().nickname(), "bob");

    // Room line: confirmed to the sender, relayed to the others, not echoed.
    CliGroupMessage line = roomLine(world::loungeGroup, "hello bob", "17");
    // The colour is optional in a line; the others receive it as the text colour.
    line.set_font_color("#112233");
    alice.send(line);
    SvrGroupMsgConfirm confirm;
    ASSERT_TRUE(alice.expect(Svr_GroupMsgConfirm, &confirm));
    EXPECT_TRUE(confirm.success());
    EXPECT_EQ(confirm.group_id(), world::loungeGroup);
    EXPECT_EQ(confirm.client_message_id(), "17");
    // The service gives each line its own id, apart from the client's "17".
    EXPECT_FALSE(confirm.message_id().empty());
    SvrGroupMsgJsonOut heard;
    ASSERT_TRUE(bob.expect(Svr_GroupMsgJsonOut, &heard));
    EXPECT_EQ(heard.uid(), world::alice);
    EXPECT_EQ(heard.text(), "hello bob");
    // Sender and receiver hold the same id for the line, so both can refer to it later.
    EXPECT_EQ(heard.message_id(), confirm.message_id());
    EXPECT_EQ(heard.text_color(), "#112233");

    // Private message: privacy check, confirmation with the numeric client id, delivery.
    CliPrivacyCheck privacy;
    privacy.set_type(Cli_PrivacyCheck);
    privacy.set_target_uid(world::bob);
    alice.send(privacy);
    SvrPrivacyCheckOut privacyOut;
    // This also shows that alice's room line was not echoed: an echo would stand before this
    // answer and fail the expect.
    ASSERT_TRUE(alice.expect(Svr_PrivacyCheckOut, &privacyOut));
    EXPECT_EQ(privacyOut.uid(), world::bob);
    EXPECT_FALSE(privacyOut.privacy_enabled());
    alice.send(instantMessage(world::bob, "psst", "42"));
    SvrInstantMessageConfirm imConfirm;
    ASSERT_TRUE(alice.expect(Svr_InstantMessageConfirm, &imConfirm));
    EXPECT_TRUE(imConfirm.success());
    EXPECT_EQ(imConfirm.uid(), world::bob);
    // Sent as the text "42" and returned as a number.
    EXPECT_EQ(imConfirm.client_message_id(), 42);
    SvrInstantMessage received;
    ASSERT_TRUE(bob.expect(Svr_InstantMessage, &received));
    EXPECT_EQ(received.uid(), world::alice);
    EXPECT_EQ(received.nickname(), "alice");
    EXPECT_EQ(received.text(), "psst");
    // As with room lines, both sides know the message by one id.
    EXPECT_EQ(received.message_id(), imConfirm.message_id());

    // Bob leaves: alice sees him go.
    CliGroupRemove leave;
    leave.set_type(Cli_GroupRemove);
    leave.set_group_id(world::loungeGroup);
    // Leaving goes by the group id, though the room was joined by its table id.
    bob.send(leave);
    SvrGroupLostMember lost;
    ASSERT_TRUE(alice.expect(Svr_GroupLostMember, &lost));
    EXPECT_EQ(lost.uid(), world::bob);
}

TEST_F(ChatServiceTest, RoomLinesOutsideTheRoomAreRefused)
{
    RelayTestClient alice;
    // Signed in, but in no room: a session alone does not allow a line.
    signedIn(alice, "alice", "secret");
    alice.send(roomLine(world::loungeGroup, "anyone?", "3"));
    SvrGroupMsgConfirm confirm;
    ASSERT_TRUE(alice.expect(Svr_GroupMsgConfirm, &confirm));
    // The refusal uses the ordinary confirmation, so the client can match it to its line by the id
    // and show the text.
    EXPECT_FALSE(confirm.success());
    EXPECT_EQ(confirm.client_message_id(), "3");
    EXPECT_FALSE(confirm.error_text().empty());
}

TEST_F(ChatServiceTest, EchoBotAnswersPrivateMessages)
{
    RelayTestClient alice;
    signedIn(alice, "alice", "secret");
    alice.send(instantMessage(world::echobot, "hi there", "5"));
    SvrInstantMessageConfirm confirm;
    // The confirmation comes before the bot's answer, so the sender knows the message was taken
    // before reading a reply to it.
    ASSERT_TRUE(alice.expect(Svr_InstantMessageConfirm, &confirm));
    EXPECT_TRUE(confirm.success());
    SvrInstantMessage reply;
    ASSERT_TRUE(alice.expect(Svr_InstantMessage, &reply));
    EXPECT_EQ(reply.uid(), world::echobot);
    EXPECT_EQ(reply.nickname(), "echobot");
    // The bot repeats the text after a fixed beginning: "hi there" becomes "You said: hi there".
    EXPECT_EQ(reply.text(), "You said: hi there");
}

TEST_F(ChatServiceTest, BlockedSenderAndUnknownTargetAreRefused)
{
    RelayTestClient dave;
    signedIn(dave, "dave", "dave1234");
    // A receiver who blocks the sender and a uid nobody has are both answered by a confirmation
    // without success and with a text.
    for (int target : { world::alice /* blocks dave */, 777777 }) {
        dave.send(instantMessage(target, "hello", "9"));
        SvrInstantMessageConfirm confirm;
        ASSERT_TRUE(dave.expect(Svr_InstantMessageConfirm, &confirm));
        EXPECT_FALSE(confirm.success()) << target;
        EXPECT_FALSE(confirm.error_text().empty());
    }
}

TEST_F(ChatServiceTest, LockedRoomAsksForThePassword)
{
    RelayTestClient bob;
    signedIn(bob, "bob", "builder7");
    CliGroupJoinByTableID join;
    join.set_type(Cli_GroupJoinByTableID);
    // Joined here without a password, which is a question and not yet a failure: the service
    // answers with its own event.
    join.set_table_id(5003);
    bob.send(join);
    SvrGroupIsLocked locked;
    ASSERT_TRUE(bob.expect(Svr_GroupIsLocked, &locked));
    // The answer names the room by its group id although the table id was sent.
    EXPECT_EQ(locked.group_id(), 2003);

    // The same request is sent again with a password added; the connection and the session stay as
    // they are.
    join.set_password("wrong");
    bob.send(join);
    SvrEventFailed failed;
    ASSERT_TRUE(bob.expect(Svr_EventFailed, &failed));
    // The failure says which request it belongs to and names the room by the number that request
    // used.
    EXPECT_EQ(failed.request_type(), Cli_GroupJoinByTableID);
    EXPECT_EQ(failed.code(), "password_incorrect");
    EXPECT_EQ(failed.group_failed().table_id(), 5003);

    join.set_password("letmein");
    bob.send(join);
    // After the wrong password the right one works at once. The voice address comes before the
    // join itself.
    ASSERT_TRUE(bob.expect(Svr_GroupVoiceIpPort, nullptr));
    SvrGroupJoin joined;
    ASSERT_TRUE(bob.expect(Svr_GroupJoin, &joined));
    EXPECT_EQ(joined.table_id(), 5003);
    EXPECT_EQ(joined.owner_nickname(), "alice");
}

TEST_F(ChatServiceTest, UnknownRoomFailsTheJoin)
{
    RelayTestClient bob;
    signedIn(bob, "bob", "builder7");
    // This join goes by group id, so the failure carries a group id where the other kind of join
    // gets its table id back.
    CliJoinGroup join;
    join.set_type(Cli_JoinGroup);
    join.set_group_id(9999);
    bob.send(join);
    SvrEventFailed failed;
    ASSERT_TRUE(bob.expect(Svr_EventFailed, &failed));
    EXPECT_EQ(failed.request_type(), Cli_JoinGroup);
    EXPECT_EQ(failed.group_failed().group_id(), 9999);
}

TEST_F(ChatServiceTest, MicrophoneQueueReachesEveryMember)
{
    RelayTestClient alice;
    RelayTestClient bob;
    signedIn(alice, "alice", "secret");
    signedIn(bob, "bob", "builder7");
    join(alice);
    join(bob);
    // (join() read past the news that bob came online.)
    ASSERT_TRUE(alice.expect(Svr_GroupHasNewMember, nullptr));
    // Any member may ask: bob does not own the room.
    CliGroupVoiceMikeRequest request;
    request.set_type(Cli_GroupVoiceMikeRequest);
    request.set_group_id(world::loungeGroup);
    bob.send(request);
    // The one who asks gets the event too, so each member can keep the same queue.
    for (RelayTestClient* c : { &alice, &bob }) {
        SvrGroupVoiceMikeRequest e;
        ASSERT_TRUE(c->expect(Svr_GroupVoiceMikeRequest, &e));
        EXPECT_EQ(e.uid(), world::bob);
        EXPECT_EQ(e.group_id(), world::loungeGroup);
        // The stamp has to be set, but its value is not fixed by the test.
        EXPECT_GT(e.mike_request_stamp(), 0);
    }
    CliGroupVoiceCancelMikeRequest cancel;
    cancel.set_type(Cli_GroupVoiceCancelMikeRequest);
    cancel.set_group_id(world::loungeGroup);
    // With target 0 the request is about the sender's own place in the queue; the event then names
    // bob.
    cancel.set_target_uid(0);
    bob.send(cancel);
    SvrGroupVoiceCancelMikeRequest cancelled;
    ASSERT_TRUE(alice.expect(Svr_GroupVoiceCancelMikeRequest, &cancelled));
    EXPECT_EQ(cancelled.uid(), world::bob);
}

TEST_F(ChatServiceTest, SignOutAndDisconnectTellTheContacts)
{
    RelayTestClient alice;
    RelayTestClient bob;
    // Bob has to be online first, or there is nobody to tell that alice arrives.
    signedIn(bob, "bob", "builder7");
    signedIn(alice, "alice", "secret");
    ASSERT_TRUE(bob.expect(Svr_UIDStateChange, nullptr)); // alice came online (bob lists her)

    // Signing out ends the session and not the connection: alice can still read the answer on it.
    CliShutdownSession bye;
    bye.set_type(Cli_ShutdownSession);
    alice.send(bye);
    HLConnectionStatus disconnected;
    ASSERT_TRUE(alice.expect(Svr_HLConnectionStatus, &disconnected));
    EXPECT_EQ(disconnected.status(), ConnectionStatus_Disconnected);
    SvrUIDStateChange gone;
    ASSERT_TRUE(bob.expect(Svr_UIDStateChange, &gone));
    EXPECT_EQ(gone.uid(), world::alice);
    EXPECT_EQ(gone.state(), SvrBuddyState_Offline);

    // Signing in again on the same connection works.
    ASSERT_TRUE(alice.signIn(QStringLiteral("alice"), QStringLiteral("secret")));
    SvrUIDStateChange back;
    // Bob is told of the second sign-in as of the first, since she counted as offline in between.
    ASSERT_TRUE(bob.expect(Svr_UIDStateChange, &back));
    EXPECT_EQ(back.state(), SvrBuddyState_Online);
}

TEST_F(ChatServiceTest, ALostConnectionLeavesRoomsAndGoesOffline)
{
    RelayTestClient alice;
    RelayTestClient bob;
    signedIn(bob, "bob", "builder7");
    signedIn(alice, "alice", "secret");
    ASSERT_TRUE(bob.expect(Svr_UIDStateChange, nullptr)); // alice came online
    // Bob joins before alice, so her arrival reaches him as an event that has to be read before
    // the part under test.
    join(bob);
    join(alice);
    ASSERT_TRUE(bob.expect(Svr_GroupHasNewMember, nullptr));

    // Gone first, then out of the room: the others learn she is gone, not that she left.
    alice.disconnect();
    SvrUIDStateChange gone;
    // These two reads fix the order: offline first, the lost member second. A sign-out gives the
    // reverse.
    ASSERT_TRUE(bob.expect(Svr_UIDStateChange, &gone));
    EXPECT_EQ(gone.uid(), world::alice);
    EXPECT_EQ(gone.state(), SvrBuddyState_Offline);
    SvrGroupLostMember lost;
    ASSERT_TRUE(bob.expect(Svr_GroupLostMember, &lost));
    EXPECT_EQ(lost.uid(), world::alice);
}

// A client that signs out leaves its rooms first, as a user who leaves them, and goes offline
// after.
TEST_F(ChatServiceTest, ASignOutLeavesRoomsBeforeGoingOffline)
{
    // The same opening as for a lost connection, with alice arriving second both online and in the
    // room; just the way she goes differs.
    RelayTestClient alice;
    RelayTestClient bob;
    signedIn(bob, "bob", "builder7");
    signedIn(alice, "alice", "secret");
    ASSERT_TRUE(bob.expect(Svr_UIDStateChange, nullptr)); // alice came online
    join(bob);
    join(alice);
    ASSERT_TRUE(bob.expect(Svr_GroupHasNewMember, nullptr));

    // A request to sign out, where the other case closes the connection without a word.
    CliShutdownSession shutdown;
    shutdown.set_type(Cli_ShutdownSession);
    alice.send(shutdown);
    SvrGroupLostMember lost;
    // Were she reported offline first, this expect would meet the state change and fail.
    ASSERT_TRUE(bob.expect(Svr_GroupLostMember, &lost));
    EXPECT_EQ(lost.uid(), world::alice);
    SvrUIDStateChange gone;
    ASSERT_TRUE(bob.expect(Svr_UIDStateChange, &gone));
    EXPECT_EQ(gone.uid(), world::alice);
    EXPECT_EQ(gone.state(), SvrBuddyState_Offline);
}

// The bots talk, as in a world walked by hand.
class TalkingBotsChatServiceTest : public ChatServiceTest
{
protected:
    SimOptions simOptions() const override
    {
        // Starts from the parent's options, so everything but the chatter stays as in the other
        // tests.
        SimOptions options = ChatServiceTest::simOptions();
        options.botChatter = true;
        return options;
    }

    // Joins Music Corner and gives the lines echobot said up to the end of the join's answers.
    QStringList echobotLinesOfAJoin(RelayTestClient& client)
    {
        // Sends the join and a second request without reading in between. The answer to the second
        // marks the end of the join's events, so greetings are counted without waiting for a time
        // to pass.
        CliGroupJoinByTableID join;
        join.set_type(Cli_GroupJoinByTableID);
        join.set_table_id(world::musicCornerTable);
        client.send(join);
        CliMsg roomInfo;
        roomInfo.set_type(Cli_GetMyRoomInfo);
        client.send(roomInfo);
        QStringList lines;
        for (const auto& event : client.until(Svr_MyRoomInfo)) {
            SvrGroupMsgJsonOut line;
            // The type is checked before parsing, because the stream holds other events whose
            // bytes are not a room line; the uid then leaves out other speakers.
            if (event.type == Svr_GroupMsgJsonOut && line.ParseFromString(event.payload)
                && line.uid() == 1101)
                lines << QString::fromStdString(line.text());
        }
        return lines;
    }

    // Asks the world directly instead of the relay, so it sees what the service keeps and not what
    // a client was sent.
    int musicCornerHistorySize()
    {
        WorldRoom room;
        EXPECT_TRUE(sim().world().roomByGroup(world::musicCornerGroup, &room));
        return room.history.size();
    }
};

// A bot greets each newcomer once, on the join, and the room's history keeps none of it: a later
// join is greeted once again, with no pile of earlier greetings.
TEST_F(TalkingBotsChatServiceTest, ABotGreetsOnceOnEachJoinAndTheHistoryKeepsNone)
{
    RelayTestClient alice;
    signedIn(alice, "alice", "secret");
    // Taken before the first join, as the size to come back to after three greetings.
    const int history = musicCornerHistorySize();
    const QStringList greeting { QStringLiteral("Echo here. Send me a private message and I will answer.") };
    EXPECT_EQ(echobotLinesOfAJoin(alice), greeting);
    // Alice has not left the room in between, and joining again still brings one greeting.
    EXPECT_EQ(echobotLinesOfAJoin(alice), greeting) << "joined again";
    RelayTestClient bob;
    signedIn(bob, "bob", "builder7");
    // Two greetings went before; had they been kept, bob would receive three lines here.
    EXPECT_EQ(echobotLinesOfAJoin(bob), greeting);
    EXPECT_EQ(musicCornerHistorySize(), history);
}

// Runs the relay with a delay of 40 ms on its answers, to show that delaying them does not reorder
// them.
class DelayedChatServiceTest : public ChatServiceTest
{
protected:
    SimOptions simOptions() const override
    {
        SimOptions options = ChatServiceTest::simOptions();
        options.replyDelayMs = 40;
        return options;
    }
};

TEST_F(DelayedChatServiceTest, DelayedAnswersKeepTheirOrder)
{
    RelayTestClient client;
    connect(client);
    QElapsedTimer timer;
    // Started after the connection is made, so that the time covers the startup exchange alone.
    timer.start();
    ASSERT_TRUE(client.startUp()); // 102 then 103, each checked in order
    // A lower bound alone: the exchange cannot be quicker than one delay, while its upper end
    // depends on the machine.
    EXPECT_GE(timer.elapsed(), 40);
    CliInitSession init;
    init.set_type(Cli_InitSession);
    init.set_nickname("alice");
    init.set_password("secret");
    init.mutable_auth_params();
    client.send(init);
    const std::vector<int> types = typesOf(client.until(Svr_LoginRelatedStatusChangesCompleted));
    // Guards the slice of the first four types and the look at the last but one.
    ASSERT_GE(types.size(), 5u);
    // The two equal types in the middle are started and succeeded.
    EXPECT_EQ(std::vector<int>(types.begin(), types.begin() + 4),
        (std::vector<int> { Svr_UserID, Svr_HLConnectionStatus, Svr_HLConnectionStatus, Svr_MyInfoUpdate }));
    EXPECT_EQ(types[types.size() - 2], Svr_LoginSeqComplete);
}

TEST_F(ChatServiceTest, SearchWatchAndForgetContacts)
{
    RelayTestClient dave;
    signedIn(dave, "dave", "dave1234");
    CliSearchForUser search;
    search.set_type(Cli_SearchForUser);
    // The search ignores case and matches a part of the nickname: "BOT" finds "echobot".
    search.set_nickname("BOT");
    dave.send(search);
    SvrSearchForUID found;
    ASSERT_TRUE(dave.expect(Svr_SearchForUID, &found));
    std::vector<int> uids;
    for (const SvrSearchForUIDResponse& r : found.results())
        uids.push_back(r.uid());
    EXPECT_EQ(uids, (std::vector<int> { world::echobot, 1102 }));

    // Watching adds a contact and brings two events: the contact, then its state.
    CliWatchUID watch;
    watch.set_type(Cli_WatchUID);
    watch.set_target_uid(world::echobot);
    dave.send(watch);
    SvrBuddyList added;
    ASSERT_TRUE(dave.expect(Svr_BuddyList, &added));
    // The event holds the added contact alone and not the whole list, so a client has to merge it.
    ASSERT_EQ(added.buddies_size(), 1);
    EXPECT_EQ(added.buddies(0).nickname(), "echobot");
    SvrUIDStateChange state;
    ASSERT_TRUE(dave.expect(Svr_UIDStateChange, &state));
    EXPECT_EQ(state.state(), SvrBuddyState_Online);

    CliForgetUID forget;
    forget.set_type(Cli_ForgetUID);
    forget.set_target_uid(world::echobot);
    // The first request is confirmed with the uid; the repeated one below gets no event at all.
    dave.send(forget);
    SvrForgetUID forgot;
    ASSERT_TRUE(dave.expect(Svr_ForgetUID, &forgot));
    EXPECT_EQ(forgot.uid(), world::echobot);
    // Forgetting again changes nothing and answers nothing.
    dave.send(forget);
    expectNothingPending(dave);
}

TEST_F(ChatServiceTest, RecentlyVisitedListsJoinedRoomsNewestFirst)
{
    RelayTestClient bob;
    signedIn(bob, "bob", "builder7");
    // The same request is sent before and after the joins, to compare the two answers.
    CliGetRoomsRecentlyVisited ask;
    ask.set_type(Cli_GetRoomsRecentlyVisited);
    bob.send(ask);
    SvrGetGroupRecentlyVisited none;
    ASSERT_TRUE(bob.expect(Svr_GetGroupRecentlyVisited, &none));
    // With no visits the answer still comes, as an empty list.
    EXPECT_EQ(none.rooms_size(), 0);

    join(bob);
    CliGroupJoinByTableID music;
    music.set_type(Cli_GroupJoinByTableID);
    music.set_table_id(5002);
    bob.send(music);
    // Reads the join's answers to their last event, so that the next expect meets the list of
    // rooms.
    ASSERT_FALSE(bob.until(Svr_GroupStaticMessage).empty());
    bob.send(ask);
    SvrGetGroupRecentlyVisited two;
    ASSERT_TRUE(bob.expect(Svr_GetGroupRecentlyVisited, &two));
    ASSERT_EQ(two.rooms_size(), 2);
    // Music was joined after the Lounge and so stands first.
    EXPECT_EQ(two.rooms(0).table_id(), 5002);
    EXPECT_EQ(two.rooms(1).table_id(), world::loungeTable);
    EXPECT_EQ(two.rooms(1).group_name(), "Lounge");
}

TEST_F(ChatServiceTest, ReconnectRepeatsTheEndOfSignIn)
{
    RelayTestClient alice;
    signedIn(alice, "alice", "secret");
    // The service acts out a lost and regained link while the test's own connection stays open.
    sim().simulateReconnect(world::alice);
    HLConnectionStatus lost;
    ASSERT_TRUE(alice.expect(Svr_HLConnectionStatus, &lost));
    EXPECT_EQ(lost.status(), ConnectionStatus_ReconnectingStarted);
    // Reading an unset field would give its default, so the presence is checked apart from the
    // value.
    EXPECT_TRUE(lost.has_reason());
    EXPECT_EQ(lost.reason(), Reason_Ok);
    HLConnectionStatus back;
    ASSERT_TRUE(alice.expect(Svr_HLConnectionStatus, &back));
    EXPECT_EQ(back.status(), ConnectionStatus_Succeeded);
    // A client waiting for the end of a sign-in sees the same two closing events again, though no
    // new user id or lists come before them.
    EXPECT_TRUE(alice.expect(Svr_LoginSeqComplete, nullptr));
    EXPECT_TRUE(alice.expect(Svr_LoginRelatedStatusChangesCompleted, nullptr));
}

TEST_F(ChatServiceTest, BotLinesReachTheRoom)
{
    RelayTestClient alice;
    signedIn(alice, "alice", "secret");
    // Alice has to be in the room, as its lines go to its members.
    join(alice);
    // Said by the service in the name of the Lounge's resident bot, with no connection behind it.
    ASSERT_TRUE(sim().say(world::loungeGroup, 1102, QStringLiteral("Anyone up for a song?")));
    SvrGroupMsgJsonOut line;
    ASSERT_TRUE(alice.expect(Svr_GroupMsgJsonOut, &line));
    EXPECT_EQ(line.uid(), 1102);
    EXPECT_EQ(line.text(), "Anyone up for a song?");
}

// Room chat of others: whispers only to their receiver, stickers as embed markup, the service's
// own texts, gifts; also through the control word.
TEST_F(ChatServiceTest, RoomChatOfOthersReachesTheRoom)
{
    RelayTestClient alice;
    RelayTestClient bob;
    signedIn(alice, "alice", "secret");
    signedIn(bob, "bob", "builder7");
    join(alice);
    join(bob);
    ASSERT_TRUE(alice.expect(Svr_GroupHasNewMember, nullptr));

    // The arguments run group, sender, receiver, text.
    ASSERT_TRUE(sim().whisper(world::loungeGroup, 1002, 1001, QStringLiteral("psst")));
    SvrGroupWhisper whisper;
    ASSERT_TRUE(alice.expect(Svr_GroupWhisper, &whisper));
    EXPECT_EQ(whisper.uid(), 1002);
    EXPECT_EQ(whisper.target(), SvrGroupWhisper::ToMe);
    EXPECT_EQ(whisper.text(), "psst");
    // The user 1003 is not in the room, so there is nobody to hear it and the call says so.
    EXPECT_FALSE(sim().whisper(world::loungeGroup, 1002, 1003, QStringLiteral("nobody hears")));

    ASSERT_TRUE(sim().sticker(world::loungeGroup, 1002, QStringLiteral("cat")));
    ASSERT_TRUE(sim().serverText(world::loungeGroup, QStringLiteral("Hello"), true));
    // For bob the sticker has to be the first event after his join, which also shows that the
    // whisper to alice did not reach him.
    for (RelayTestClient* c : { &alice, &bob }) {
        SvrGroupMsgJsonOut sticker;
        ASSERT_TRUE(c->expect(Svr_GroupMsgJsonOut, &sticker));
        EXPECT_EQ(sticker.text(), "<pembed id=\"sticker\" name=\"cat\"/>");
        SvrGroupMsgJsonOut welcome;
        ASSERT_TRUE(c->expect(Svr_GroupMsgJsonOut, &welcome));
        // The service's own texts come under -2, a number that belongs to no user.
        EXPECT_EQ(welcome.uid(), -2);
    }

    ASSERT_TRUE(sim().giftToMember(world::loungeGroup, 1002, 1001, 3, QStringLiteral("Rose")));
    SvrSendVgiftGroupNotify gift;
    ASSERT_TRUE(alice.expect(Svr_SendVgiftGroupNotify, &gift));
    EXPECT_EQ(gift.sender_uid(), 1002);
    EXPECT_EQ(gift.receiver_uid(), 1001);
    EXPECT_EQ(gift.vgift_name(), "Rose");
    // A gift notice carries an id as lines do; it has to be set, whatever its value.
    EXPECT_NE(gift.message_id(), "");

    httplib::Client http("127.0.0.1", sim().httpPort());
    // The same kind of event by the HTTP control word, where group 2001 is the Lounge.
    const auto said
        = http.Post("/sim/control/room-chat?group=2001&kind=room-gift&uid=1002&gift=4&name=Cake&text=yum");
    ASSERT_TRUE(said);
    EXPECT_EQ(said->status, 200);
    SvrSendVgiftToRoom roomGift;
    ASSERT_TRUE(alice.expect(Svr_SendVgiftToRoom, &roomGift));
    EXPECT_EQ(roomGift.message_text(), "yum");
    const auto unknownKind = http.Post("/sim/control/room-chat?group=2001&kind=shout&uid=1002");
    ASSERT_TRUE(unknownKind);
    // A kind the word does not know is a bad request, while a room that does not exist is not
    // found.
    EXPECT_EQ(unknownKind->status, 400);
    const auto noRoom = http.Post("/sim/control/room-chat?group=77&kind=system&text=x");
    ASSERT_TRUE(noRoom);
    EXPECT_EQ(noRoom->status, 404);
}

// The gift word's credits reach the room's notices as the gift's points; without them none is told.
TEST_F(ChatServiceTest, GiftWordTellsTheRoomTheGiftsPoints)
{
    RelayTestClient alice;
    signedIn(alice, "alice", "secret");
    join(alice);
    struct Case
    {
        const char* argument;
        int credits; // -1: none told
    };
    // Gifts to the whole room come first, gifts to one member after: the two reach the room as
    // different events.
    for (const Case& c :
        { Case { "bob room 12 group=2001 credits=50", 50 }, Case { "bob room 12 group=2001", -1 } }) {
        ASSERT_TRUE(
            sim().control(QStringLiteral("gift"), QString::fromLatin1(c.argument)).startsWith("gift 12"));
        SvrSendVgiftToRoom toRoom;
        ASSERT_TRUE(alice.expect(Svr_SendVgiftToRoom, &toRoom)) << c.argument;
        // Untold points leave the field unset, so a client can tell "no points named" from a gift
        // of 0 points.
        EXPECT_EQ(toRoom.has_vgift_credits(), c.credits >= 0) << c.argument;
        if (c.credits >= 0) {
            EXPECT_EQ(toRoom.vgift_credits(), c.credits) << c.argument;
        }
    }
    // Here the credits stand before the group and above they stand after it: the order of the
    // named parts is free.
    for (const Case& c :
        { Case { "bob carol 12 credits=30 group=2001", 30 }, Case { "bob carol 12 group=2001", -1 } }) {
        ASSERT_TRUE(
            sim().control(QStringLiteral("gift"), QString::fromLatin1(c.argument)).startsWith("gift 12"));
        SvrSendVgiftGroupNotify notice;
        ASSERT_TRUE(alice.expect(Svr_SendVgiftGroupNotify, &notice)) << c.argument;
        // Carol has no connection in this test; the notice goes to the members of the room the
        // word names, whoever the gift is for.
        EXPECT_EQ(notice.receiver_uid(), world::carol) << c.argument;
        EXPECT_EQ(notice.has_vgift_credits(), c.credits >= 0) << c.argument;
        if (c.credits >= 0) {
            EXPECT_EQ(notice.vgift_credits(), c.credits) << c.argument;
        }
    }
}

// A room admin's YouTube control reaches every member, naming the admin; anyone else's is
// ignored; the control word pushes a record of its own.
TEST_F(ChatServiceTest, YouTubeControlsOfAdminsReachTheRoom)
{
    RelayTestClient alice;
    RelayTestClient bob;
    signedIn(alice, "alice", "secret");
    signedIn(bob, "bob", "builder7");
    join(alice);
    join(bob);
    ASSERT_TRUE(alice.expect(Svr_GroupHasNewMember, nullptr));
    // The request is filled step by step and used twice, first by bob and then by alice.
    CliYouTubeControl request;
    request.set_type(Cli_YouTubeControl);
    request.set_group_id(world::loungeGroup);
    request.mutable_video()->set_video_id("bobs-pick");
    bob.send(request);
    // Bob is checked first: his answer proves that the service has already handled his control, so
    // alice's empty stream means it was ignored and not merely late.
    expectNothingPending(bob);
    expectNothingPending(alice);

    request.mutable_video()->set_video_id("alices-pick");
    request.mutable_video()->set_position(30.5);
    request.mutable_video()->set_flag(false);
    request.mutable_video()->set_title("Song");
    // Alice's request names bob here on purpose. The relay puts in the real sender, so a client
    // cannot speak for another.
    request.mutable_video()->set_value_b(world::bob);
    alice.send(request);
    // The sender gets the control as well, and so follows the same event as the other members.
    for (RelayTestClient* c : { &alice, &bob }) {
        SvrYouTubeControl e;
        ASSERT_TRUE(c->expect(Svr_YouTubeControl, &e));
        EXPECT_EQ(e.group_id(), world::loungeGroup);
        EXPECT_EQ(e.video().video_id(), "alices-pick");
        EXPECT_EQ(e.video().position(), 30.5);
        EXPECT_EQ(e.video().title(), "Song");
        EXPECT_EQ(e.video().value_b(), world::alice) << "the relay names the sender";
    }

    // An empty video with no position and no title; the members receive the empty id as it is.
    ASSERT_TRUE(sim().pushYouTubeControl(world::loungeGroup, 1003, QString(), QString(), std::nullopt, true));
    SvrYouTubeControl stop;
    ASSERT_TRUE(bob.expect(Svr_YouTubeControl, &stop));
    EXPECT_EQ(stop.video().video_id(), "");
    EXPECT_EQ(stop.video().value_b(), 1003);
    // No position was given, so the field is unset and not sent as 0.
    EXPECT_FALSE(stop.video().has_position());
    // An unknown room is reported by the return value.
    EXPECT_FALSE(sim().pushYouTubeControl(999999, 1003, QStringLiteral("x"), QString(), 0.0, false));

    httplib::Client http("127.0.0.1", sim().httpPort());
    const auto pushed = http.Post("/sim/control/youtube?group=2001&uid=1003&video=v9&position=4&title=Nine");
    ASSERT_TRUE(pushed);
    EXPECT_EQ(pushed->status, 200);
    SvrYouTubeControl word;
    ASSERT_TRUE(bob.expect(Svr_YouTubeControl, &word));
    // The query's "position=4" arrives as the number 4.0.
    EXPECT_EQ(word.video().video_id(), "v9");
    EXPECT_EQ(word.video().position(), 4.0);
    EXPECT_EQ(word.video().title(), "Nine");
    EXPECT_FALSE(word.video().flag());
    // Without a title the video goes by the service's name for it; an empty one stays empty.
    struct Named
    {
        const char* query;
        bool hasTitle;
        const char* title;
    };
    // A title is filled in when the query has none and names a video: "abc1" becomes "Video abc1".
    // "title=" is given but empty, so it is left alone, and "video=" has nothing to name.
    for (const Named& n : { Named { "video=top1", true, "Popular top1" },
             Named { "video=abc1&position=30", true, "Video abc1" }, Named { "video=abc1&title=", false, "" },
             Named { "video=", false, "" } }) {
        const auto named
            = http.Post((std::string("/sim/control/youtube?group=2001&uid=1003&") + n.query).c_str());
        ASSERT_TRUE(named && named->status == 200) << n.query;
        SvrYouTubeControl e;
        ASSERT_TRUE(bob.expect(Svr_YouTubeControl, &e)) << n.query;
        // An empty title is left unset, so its presence is compared along with its text.
        EXPECT_EQ(e.video().has_title(), n.hasTitle) << n.query;
        EXPECT_EQ(e.video().title(), n.title) << n.query;
    }
    const auto badRoom = http.Post("/sim/control/youtube?group=77&uid=1003&video=v9");
    ASSERT_TRUE(badRoom);
    // An unknown room is answered by 404, a push without a user by 400.
    EXPECT_EQ(badRoom->status, 404);
    const auto noUser = http.Post("/sim/control/youtube?group=2001&video=v9");
    ASSERT_TRUE(noUser);
    EXPECT_EQ(noUser->status, 400);
}

// True when this process holds a TCP socket bound to `port` that neither listens nor is connected:
// the relay's hold on its port while it is away.
bool holdsUnlistenedPort(quint16 port)
{
    // The simulator runs inside the test process, so its sockets are among the descriptors Linux
    // lists here.
    QDir fds(QStringLiteral("/proc/self/fd"));
    // A socket's entry is a link to a name that is no file; QDir::System is needed for such
    // entries to be listed.
    for (const QString& name : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const int fd = name.toInt(&ok);
        struct stat st
        {
        };
        // A listed descriptor may be closed by now, as the one used to read the folder is; fstat
        // then fails and it is passed over.
        if (!ok || ::fstat(fd, &st) != 0 || !S_ISSOCK(st.st_mode))
            continue;
        sockaddr_in addr {};
        socklen_t len = sizeof addr;
        int listening = 0;
        socklen_t optLen = sizeof listening;
        // The port is stored in network byte order, hence ntohs(). A listening socket is ruled out
        // here, because it would accept clients.
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0 || addr.sin_family != AF_INET
            || ntohs(addr.sin_port) != port
            || ::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &optLen) != 0 || listening)
            continue;
        sockaddr_in peer {};
        // getsockname() wrote to the length, so it is set again before the next call.
        len = sizeof peer;
        // Connections the relay accepted share its port number but have a peer. ENOTCONN leaves
        // the socket that is bound and nothing more.
        if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &len) != 0 && errno == ENOTCONN)
            return true;
    }
    return false;
}

// While away the service refuses connections but keeps its port, so a program asking for any
// free port cannot take it and catch the clients' retries; it comes back on the same port.
TEST_F(ChatServiceTest, AnOutageRefusesConnectionsKeepsItsPortAndComesBackOnIt)
{
    RelayTestClient alice;
    signedIn(alice, "alice", "secret");
    // Read before the outage, to compare with the port after it.
    const quint16 port = sim().relayPort();
    // Alice is the one client connected, and the call reports 1.
    ASSERT_EQ(sim().goOffline(), 1);
    EXPECT_TRUE(alice.waitForClosed());
    // The refusal below shows just that nobody listens; this shows that the port is still held.
    EXPECT_TRUE(holdsUnlistenedPort(port));

    QTcpSocket refused;
    // Set before connecting, as the refusal may arrive at once; for the same reason the count is
    // looked at before waiting.
    QSignalSpy errors(&refused, &QAbstractSocket::errorOccurred);
    refused.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(errors.count() > 0 || errors.wait(3000));
    EXPECT_EQ(refused.error(), QAbstractSocket::ConnectionRefusedError);

    ASSERT_TRUE(sim().comeBackOnline());
    EXPECT_EQ(sim().relayPort(), port);
    // The port is listened on again, so no socket is left in the bound but silent state.
    EXPECT_FALSE(holdsUnlistenedPort(port));
    // The first client's connection was closed by the outage, so a new one signs in; the user and
    // password are still known.
    RelayTestClient again;
    signedIn(again, "alice", "secret");
}

} // namespace
} // namespace sim::testing
