/*
 * Drives the simulated service into protocol violations and checks that each is recorded once,
 * under the right kind, without harming later service. Each table row holds a function that
 * misuses a fresh connection, plus flags telling the shared test body what state that connection
 * is left in. The body waits for the record, then either uses the same connection again or waits
 * for it to close, and finally signs in through a new client. A separate test sends reproducible
 * random payloads and ends with the same kind of sign-in.
 */
#include "tests/sim/service/RelayTestClient.h"
#include "tests/support/sim/SimFixture.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <functional>
#include <random>

namespace sim::testing {
namespace {

// A row's two flags steer the second half of the test body, so they have to match what `provoke`
// really did.
struct ViolationCase
{
    const char* name;
    ViolationKind kind;
    // Drives a fresh connection into the violation.
    std::function<void(RelayTestClient&)> provoke;
    // Whether the connection may stay open (broken framing closes it).
    bool connectionSurvives;
    // Whether `provoke` left the session started up.
    bool startedUp;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failures;
// without it the struct would appear as raw bytes.
void PrintTo(const ViolationCase& c, std::ostream* os)
{
    *os << c.name;
}

// A request with nothing but its type, enough for those that need no other field.
CliMsg bare(CliMsgType type)
{
    CliMsg m;
    m.set_type(type);
    return m;
}

// ASSERT macros need a function returning void. A failure is recorded and returns from this helper
// alone, not from the lambda calling it.
void startUp(RelayTestClient& c)
{
    ASSERT_TRUE(c.startUp());
}

const ViolationCase kCases[] = {
    { "MissingRequiredField", ViolationKind::MissingRequiredField,
        [](RelayTestClient& c) {
            startUp(c);
            CliPrivacyCheck check; // target_uid is required
            check.set_type(Cli_PrivacyCheck);
            c.sendPartial(check);
        },
        true, true },
    { "MissingNestedRequiredField", ViolationKind::MissingRequiredField,
        [](RelayTestClient& c) {
            startUp(c);
            // The missing field is itself a message here, unlike the plain field in the row above;
            // both have to give the same kind.
            CliInitSession init; // auth_params is required
            init.set_type(Cli_InitSession);
            init.set_nickname("alice");
            init.set_password("secret");
            c.sendPartial(init);
        },
        true, true },
    { "RequestBeforeStartup", ViolationKind::BeforeStartup,
        [](RelayTestClient& c) { c.send(bare(Cli_GetMyRoomInfo)); }, true, false },
    { "SignInBeforeStartup", ViolationKind::BeforeStartup,
        [](RelayTestClient& c) {
            CliInitSession init;
            init.set_type(Cli_InitSession);
            init.set_nickname("alice");
            init.set_password("secret");
            // Creates the empty sub-message so that the required field counts as present. Without
            // it the request would be incomplete, and the row is about the order of requests.
            init.mutable_auth_params();
            c.send(init);
            // Answered as an engine without bootstrap would.
            HLConnectionStatus failed;
            ASSERT_TRUE(c.expect(Svr_HLConnectionStatus, &failed));
            EXPECT_EQ(failed.status(), ConnectionStatus_Failed);
            EXPECT_EQ(failed.reason(), Reason_BootstrapNotAvailable);
        },
        true, false },
    { "StartupWithoutDeviceUuid", ViolationKind::BadStartupData,
        [](RelayTestClient& c) {
            CliStartupData startup;
            startup.set_type(Cli_StartupData);
            // Device info is present but its uuid is left unset, so the violation concerns the
            // contents and not a missing part.
            startup.mutable_device_info();
            startup.add_bootstrap_endpoints("http://127.0.0.1/sim/bootstrap");
            c.send(startup);
            EXPECT_TRUE(c.expect(Svr_BootstrapData, nullptr)); // still answered
            EXPECT_TRUE(c.expect(Svr_StartupData, nullptr));
        },
        true, true },
    { "GarbagePayload", ViolationKind::MalformedMessage,
        [](RelayTestClient& c) { c.sendPayload(std::string("\xff\xff\xff", 3), RelayChannel::Chat); }, true,
        false },
    { "UndeclaredType", ViolationKind::UnknownRequestType,
        [](RelayTestClient& c) {
            startUp(c);
            // 0x08 is the tag of field 1 as a varint. The next two bytes carry seven bits each,
            // low part first: 0x73 + 7 * 128 = 115 + 896 = 1011.
            c.sendPayload(std::string("\x08\xf3\x07", 3), RelayChannel::Chat); // type 1011
        },
        true, true },
    { "AfterDone", ViolationKind::AfterDone,
        [](RelayTestClient& c) {
            startUp(c);
            // The order is the point: the same request sent before this call would be an ordinary
            // one.
            c.sendDone();
            c.send(bare(Cli_GetMyRoomInfo));
        },
        true, true },
    { "UnknownChannel", ViolationKind::MalformedFrame,
        [](RelayTestClient& c) { c.sendRawBytes(QByteArray("\x00\x00\x00\x02\x09\x08\x01", 7)); }, false,
        false },
    { "OversizedFrame", ViolationKind::MalformedFrame,
        [](RelayTestClient& c) { c.sendRawBytes(QByteArray("\x7f\xff\xff\xff\x00", 5)); }, false, false },
};

class ViolationTest : public SimFixture, public ::testing::WithParamInterface<ViolationCase>
{
};

TEST_P(ViolationTest, IsRecordedAndTheServiceKeepsServing)
{
    const ViolationCase& c = GetParam();
    {
        RelayTestClient client;
        ASSERT_TRUE(client.connectTo(sim().relayPort()));
        c.provoke(client);
        // The service records on its own time, so the test waits before taking the list, which
        // might otherwise still be empty.
        ASSERT_TRUE(sim().recorder().waitForViolations(1, 3000));
        const QVector<Violation> violations = takeViolations();
        // Exactly one: a misuse that is reported twice, or that sets off a second violation, fails
        // too.
        ASSERT_EQ(violations.size(), 1) << sim().recorder().violationsText().toStdString();
        EXPECT_EQ(violations[0].kind, c.kind) << violations[0].detail.toStdString();
        // AfterDone rows go into neither branch. Their connection stays open, but a further
        // request on it would be one more request after done.
        if (c.connectionSurvives && c.kind != ViolationKind::AfterDone) {
            // Nothing was answered for the bad request; the connection still works.
            CliMsg info;
            info.set_type(Cli_GetMyRoomInfo);
            // Rows that never started up do so now, as the room info request would otherwise be a
            // BeforeStartup violation itself.
            if (!c.startedUp) {
                ASSERT_TRUE(client.startUp());
            }
            client.send(info);
            EXPECT_TRUE(client.expect(Svr_MyRoomInfo, nullptr));
        } else if (!c.connectionSurvives) {
            EXPECT_TRUE(client.waitForClosed());
        }
    }
    // A new client is served as usual.
    RelayTestClient next;
    ASSERT_TRUE(next.connectTo(sim().relayPort()));
    ASSERT_TRUE(next.startUp());
    EXPECT_TRUE(next.signIn(QStringLiteral("bob"), QStringLiteral("builder7")));
}

INSTANTIATE_TEST_SUITE_P(Cases, ViolationTest, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<ViolationCase>& info) { return std::string(info.param.name); });

using RobustnessTest = SimFixture;

TEST_F(RobustnessTest, RandomPayloadsNeverStopTheService)
{
    // The fixed seed gives the same sequence on each run, so a failing payload can be reproduced.
    std::mt19937 random(20261216);
    {
        RelayTestClient client;
        ASSERT_TRUE(client.connectTo(sim().relayPort()));
        ASSERT_TRUE(client.startUp());
        for (int i = 0; i < 400; ++i) {
            // Lengths run from 1 to 40: a remainder of 0 gives 1 and 39 gives 40, so the payload
            // is never empty.
            std::string payload(1 + random() % 40, '\0');
            for (char& ch : payload)
                ch = static_cast<char>(random() & 0xff);
            // Half of them start like a request header so they reach the per-type parsers.
            if (i % 2 == 0) {
                payload[0] = '\x08';
                payload[1] = static_cast<char>(1 + random() % 127);
            }
            client.sendPayload(payload, RelayChannel::Chat);
        }
        CliMsg info;
        info.set_type(Cli_GetMyRoomInfo);
        client.send(info);
        // Whatever the noise caused is answered before this.
        EXPECT_FALSE(client.until(Svr_MyRoomInfo).empty());
    }
    // Shows that the noise was really judged and not silently dropped, without fixing how many
    // violations it causes.
    EXPECT_FALSE(takeViolations().isEmpty());
    RelayTestClient next;
    ASSERT_TRUE(next.connectTo(sim().relayPort()));
    ASSERT_TRUE(next.startUp());
    EXPECT_TRUE(next.signIn(QStringLiteral("carol"), QStringLiteral("carol-sings")));
}

} // namespace
} // namespace sim::testing
