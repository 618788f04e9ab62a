/*
 * Checks how the private rooms API matches server answers to the replies it handed out. A
 * recording gateway keeps each request, and the tests emit the answers as gateway signals. Most
 * answers are matched by request id, room information by its tokens. Subscribed handlers run on a
 * later event loop turn, so the tests turn the loop before they compare the outcomes with the
 * API's own signals. Further tests cover replies that end without an answer.
 */
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingServerGateway.h"

#include "core/rooms/unlisted/PrivateRoomsApi.h"
#include "duzi/base/Reply.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using core::rooms::unlisted::PrivateRoomsApi;
namespace rooms = brevont::domain::rooms;

namespace {

// Records the private-room requests with the values the tests look at.
class PrivateRoomsGateway : public testsupport::RecordingServerGateway
{
public:
    // One line per request that carries an id. Fields a request doesn't have stay at their
    // defaults, so an absent password can be told from an empty one.
    struct Sent
    {
        QString operation;
        QString joinToken;
        uint requestId = 0;
        QString name;
        std::optional<QString> password;
    };
    QVector<Sent> sent;
    QStringList infoRequests;

    void createPrivateGroup(rooms::CreateRequest request) override
    {
        sent.append({ "create", QString(), request.requestId, request.name, request.lockword });
    }
    // These requests carry no id, so they are kept apart from the numbered ones.
    void getPrivateGroupInfoList(const QStringList& tokens) override { infoRequests << tokens.join(','); }
    void privateRoomAdminRegenerateToken(const QString& token, uint id) override
    {
        sent.append({ "regenerate", token, id });
    }
    void privateRoomAdminDeleteRoom(const QString& token, uint id) override
    {
        sent.append({ "delete", token, id });
    }
    void privateRoomAdminGetLockword(const QString& token, uint id) override
    {
        sent.append({ "getPassword", token, id });
    }
    void privateRoomAdminClearLockword(const QString& token, uint id) override
    {
        sent.append({ "clearPassword", token, id });
    }
    void privateRoomAdminUpdate(
        const QString& token, const QString& name, const QString& password, uint id) override
    {
        sent.append({ "update", token, id, name, password });
    }
    void privateRoomAdminClearHistory(const QString& token, uint id) override
    {
        sent.append({ "clearHistory", token, id });
    }
};

// Only the token is filled in, because that is what answers are matched by.
rooms::RoomInfo privateRoomInfo(const QString& token)
{
    rooms::RoomInfo info;
    info.joinToken = token;
    return info;
}

// Declared before the API: runs the replies its destruction failed, so none outlives the test.
struct EventTurnsAfterTheApi
{
    // Members are destroyed in reverse order, so this runs after the API and the fixture's gateway
    // reference are gone. Several turns are taken because a handler may queue further work.
    ~EventTurnsAfterTheApi()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};

class PrivateRoomsApiTest : public ::testing::Test
{
protected:
    EventTurnsAfterTheApi drainAfterTheApi;
    std::shared_ptr<PrivateRoomsGateway> gateway = std::make_shared<PrivateRoomsGateway>();
    PrivateRoomsApi api { gateway };
    QStringList events;

    void SetUp() override
    {
        // The signals go into the same list as the reply outcomes, so that the tests can compare
        // their order.
        QObject::connect(&api, &PrivateRoomsApi::roomCreated, [this](int id, const QString& token) {
            events << QStringLiteral("created %1 %2").arg(id).arg(token);
        });
        QObject::connect(&api, &PrivateRoomsApi::roomDeleted,
            [this](int id) { events << QStringLiteral("deleted %1").arg(id); });
        QObject::connect(&api, &PrivateRoomsApi::roomRenamed, [this](int id, const QString& name) {
            events << QStringLiteral("renamed %1 %2").arg(id).arg(name);
        });
        QObject::connect(&api, &PrivateRoomsApi::roomTokenRegenerated, [this](int id, const QString& token) {
            events << QStringLiteral("regenerated %1 %2").arg(id).arg(token);
        });
    }

    // Logs the reply's outcome into events when its handlers run, and waits for it.
    template <typename T> void expectOutcome(duzi::base::Reply<T>* reply, const QString& label)
    {
        // "answered" means that the reply holds a value. A refusal by the server is such a value
        // too, while "failed" is a reply that ended without one.
        reply->subscribe(&api, [this, label](duzi::base::Reply<T>* r) {
            events << label + (r->hasValue() ? QStringLiteral(" answered") : QStringLiteral(" failed"));
        });
    }

    // Delivers queued handlers without waiting for a fixed time. More than one turn leaves room
    // for handlers that queue more work.
    static void runEventLoopTurns(int turns = 3)
    {
        for (int i = 0; i < turns; ++i)
            QCoreApplication::processEvents();
    }
};

TEST_F(PrivateRoomsApiTest, OneCounterNumbersTheIdCarryingRequests)
{
    api.deleteRoom("t1");
    // Takes no number: the deletion before it is 1 and the password request after it is 2.
    api.roomInfoList({ "t1" });
    api.getPassword("t1");
    api.create({ "Den", QStringLiteral("pw"), std::nullopt });
    api.create({ "Open", std::nullopt, std::nullopt });
    api.adminUpdate("t2", "New", "");
    api.clearPassword("t2");
    api.clearRoomHistory("t2");
    api.regenerateJoinToken("t2");

    QStringList seen;
    for (const auto& s : gateway->sent)
        seen << QStringLiteral("%1 %2 %3").arg(s.operation).arg(s.requestId).arg(s.joinToken);
    // A creation has no join token yet, which is why its lines end in a blank.
    EXPECT_EQ(seen,
        QStringList({ "delete 1 t1", "getPassword 2 t1", "create 3 ", "create 4 ", "update 5 t2",
            "clearPassword 6 t2", "clearHistory 7 t2", "regenerate 8 t2" }));
    EXPECT_EQ(gateway->sent[2].password, std::optional<QString>("pw"));
    // A room created without a password must send none at all, not an empty string.
    EXPECT_FALSE(gateway->sent[3].password.has_value());
    EXPECT_EQ(gateway->infoRequests, QStringList({ "t1" }));
}

TEST_F(PrivateRoomsApiTest, CreationAnswerSignalsBeforeTheHandlers)
{
    expectOutcome(api.create({ "Den", std::nullopt, std::nullopt }), "first");
    expectOutcome(api.create({ "Den", std::nullopt, std::nullopt }), "second");
    rooms::CreateResponse ok;
    ok.status = 0;
    ok.privateId = 41;
    ok.joinToken = QStringLiteral("tok");
    rooms::CreateResponse refused;
    // Any status but 0 is a refusal in this test: its reply is answered, but no room is announced
    // as created.
    refused.status = 3;
    emit gateway->privateRoomCreationResult(ok, 1);
    emit gateway->privateRoomCreationResult(refused, 2);
    runEventLoopTurns();
    // The signal is emitted while the answer is being handled and the handlers run on a later
    // turn, so "created" comes before both outcomes.
    EXPECT_EQ(events, QStringList({ "created 41 tok", "first answered", "second answered" }));
}

TEST_F(PrivateRoomsApiTest, AnswersByRequestId)
{
    // (answer to give, events expected after it)
    auto* deleted = api.deleteRoom("t");
    // The ids follow the order of the calls: 1 and 2 for the deletions, 3 for the update and 4 for
    // the new token. The answers below use them.
    auto* notDeleted = api.deleteRoom("u");
    auto* renamed = api.adminUpdate("t", "Chosen Name", "pw");
    auto* regenerated = api.regenerateJoinToken("t");
    expectOutcome(deleted, "delete");
    expectOutcome(notDeleted, "delete2");
    expectOutcome(renamed, "update");
    expectOutcome(regenerated, "regenerate");

    rooms::DeleteRoomResponse no;
    no.privateId = 8;
    // Answered out of order on purpose, since the id alone must pick the reply. Success is left
    // unset, so room 8 gets an outcome but no "deleted" line.
    emit gateway->privateRoomDeleteResult(no, 2);
    rooms::DeleteRoomResponse yes;
    yes.success = true;
    yes.privateId = 7;
    emit gateway->privateRoomDeleteResult(yes, 1);
    // A second answer for an answered id changes nothing.
    emit gateway->privateRoomDeleteResult(yes, 1);
    rooms::AdminUpdateResponse updated;
    updated.status = 0;
    updated.privateId = 7;
    // Differs from the requested name to show which one is announced: the expected signal carries
    // "Chosen Name".
    updated.name = QStringLiteral("Server Name");
    emit gateway->privateRoomAdminUpdateResult(updated, 3);
    rooms::RegenerateJoinTokenResponse fresh;
    fresh.success = true;
    fresh.privateId = 7;
    fresh.joinToken = QStringLiteral("new-token");
    emit gateway->privateRoomRegenerateTokenResult(fresh, 4);
    // An id nobody waits for.
    emit gateway->privateRoomRegenerateTokenResult(fresh, 99);
    runEventLoopTurns();

    // "deleted" is emitted at once, ahead of all handlers, whose lines follow in the order of the
    // answers. "renamed" and "regenerated" come right after the handler of their own reply
    // instead. Neither the repeated answer nor id 99 adds a line.
    EXPECT_EQ(events,
        QStringList({ "deleted 7", "delete2 answered", "delete answered", "update answered",
            "renamed 7 Chosen Name", "regenerate answered", "regenerated 7 new-token" }));
}

TEST_F(PrivateRoomsApiTest, RoomInformationMatchesBySortedTokens)
{
    // Without an id the tokens are the key, in any order: "a, b" and "b, a" are the same request,
    // while "a, c" is another and must keep waiting until its own answer comes.
    auto* first = api.roomInfoList({ "a", "b" });
    auto* second = api.roomInfoList({ "b", "a" });
    auto* third = api.roomInfoList({ "a", "c" });
    expectOutcome(first, "first");
    expectOutcome(second, "second");
    expectOutcome(third, "third");

    emit gateway->privateRoomInfoListResult({ privateRoomInfo("b"), privateRoomInfo("a") });
    // A shorter answer never satisfies a request for more tokens.
    {
        // The capture covers just this one answer. The warning must appear in the log, but the
        // token must not.
        testsupport::LogCapture log;
        emit gateway->privateRoomInfoListResult({ privateRoomInfo("a") });
        EXPECT_TRUE(log.text().contains("onRoomInfoListResult unexpected result"));
        EXPECT_FALSE(log.text().contains("\"a\"")) << "join tokens stay out of the log";
    }
    emit gateway->privateRoomInfoListResult({ privateRoomInfo("a"), privateRoomInfo("b") });
    runEventLoopTurns();
    EXPECT_EQ(events, QStringList({ "first answered", "second answered" }));
    events.clear();

    emit gateway->privateRoomInfoListResult({ privateRoomInfo("c"), privateRoomInfo("a") });
    runEventLoopTurns();
    EXPECT_EQ(events, QStringList({ "third answered" }));
}

TEST_F(PrivateRoomsApiTest, EmptyAnswerMatchesAnEmptyRequest)
{
    // An empty token list is still a request, and an empty answer must complete it.
    auto* reply = api.roomInfoList({});
    expectOutcome(reply, "empty");
    emit gateway->privateRoomInfoListResult({});
    runEventLoopTurns();
    EXPECT_EQ(events, QStringList({ "empty answered" }));
}

// Replies the server will never answer fail: at a lost connection, at sign-out and after the time-out.
struct PendingEndCase
{
    const char* name;
    // Makes the event happen that ends the waiting. For the time-out it does nothing and lets the
    // time pass.
    std::function<void(PrivateRoomsGateway&)> end;
};

class PrivateRoomsPendingEndTest : public ::testing::TestWithParam<PendingEndCase>
{
};

TEST_P(PrivateRoomsPendingEndTest, EveryWaitingReplyFailsAndLateAnswersAreIgnored)
{
    auto gateway = std::make_shared<PrivateRoomsGateway>();
    PrivateRoomsApi api(gateway);
    // Set before the requests, so that it applies to all four replies.
    api.setReplyTimeout(std::chrono::milliseconds(50));
    QStringList outcomes;
    int renamed = 0;
    QObject::connect(&api, &PrivateRoomsApi::roomRenamed, [&] { ++renamed; });
    // Each request returns a reply with a different value type, so the handler's parameter type is
    // derived from the pointer passed in.
    const auto watch = [&](auto* reply, const QString& label) {
        using R = std::remove_pointer_t<decltype(reply)>;
        reply->subscribe(
            &api, [&outcomes, label](R* r) { outcomes << label + (r->hasValue() ? " value" : " failed"); });
    };
    watch(api.create({ "Den", std::nullopt, std::nullopt }), "create");
    watch(api.adminUpdate("t", "n", "p"), "update");
    watch(api.roomInfoList({ "t" }), "info");
    watch(api.getPassword("t"), "password");

    GetParam().end(*gateway);
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcomes.size() == 4; }, 2000));
    // The order in which the replies fail isn't part of the check.
    outcomes.sort();
    EXPECT_EQ(outcomes, QStringList({ "create failed", "info failed", "password failed", "update failed" }));
    EXPECT_EQ(renamed, 0);

    // The answers that arrive after all change nothing.
    rooms::AdminUpdateResponse updated;
    updated.status = 0;
    // Id 2 is the update, the second request made. With status 0 it would announce a rename if the
    // reply were still waiting, so the counter shows that it was dropped.
    emit gateway->privateRoomAdminUpdateResult(updated, 2);
    emit gateway->privateRoomInfoListResult({ privateRoomInfo("t") });
    QCoreApplication::processEvents();
    EXPECT_EQ(outcomes.size(), 4);
    EXPECT_EQ(renamed, 0);
}

// The lambda names each run after its case.
INSTANTIATE_TEST_SUITE_P(Ends, PrivateRoomsPendingEndTest,
    ::testing::Values(
        PendingEndCase { "ConnectionLost", [](PrivateRoomsGateway& g) { emit g.reconnectStarted(); } },
        PendingEndCase { "SignOut",
            [](PrivateRoomsGateway& g) {
                emit g.logoutStarted(brevont::domain::LogoutReason(), std::nullopt);
            } },
        PendingEndCase { "TimeOut", [](PrivateRoomsGateway&) {} }),
    [](const ::testing::TestParamInfo<PendingEndCase>& info) { return std::string(info.param.name); });

TEST_F(PrivateRoomsApiTest, AnswerWithinTheTimeOutIsKept)
{
    api.setReplyTimeout(std::chrono::milliseconds(30));
    auto* reply = api.getPassword("t");
    expectOutcome(reply, "password");
    rooms::GetPasswordResponse answer;
    answer.success = true;
    answer.password = QStringLiteral("secret");
    // Sent at once, well within the 30 ms, with id 1 for the first request of this API.
    emit gateway->privateRoomGetPasswordResult(answer, 1);
    QTest::qWait(80); // the time-out may add nothing: only a wait past it shows that
    EXPECT_EQ(events, QStringList({ "password answered" }));
}

} // namespace
