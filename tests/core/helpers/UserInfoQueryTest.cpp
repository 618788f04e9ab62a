/*
 * Drives user info look-ups through a fake gateway that records each request and answers only when
 * a test emits its signal. A query hands out one reply per id, and the helpers turn completed
 * replies into nicknames, or nullopt for a failure. The tests then compare these outcomes and the
 * recorded requests to tell a cached record from a new request. Time-outs and purges run on short
 * real intervals, while the purge tests move the age of records with a clock of their own.
 */
#include "tests/core/router/RouterFakes.h"
#include "tests/core/session/FakeServerGateway.h"
#include "tests/core/session/FakeSessionSettings.h"

#include "core/helpers/UserInfoQuery.h"
#include "core/router/Router.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "duzi/base/Reply.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

using brevont::domain::UserGeneralInfo;
using core::helpers::UserInfoQuery;
using InfoReply = duzi::base::Reply<UserGeneralInfo>;

namespace {

// Answers nothing by itself, so a test decides whether, when and in what order records arrive.
class UserInfoQueryGateway : public sessiontest::FakeServerGateway
{
public:
    void getMultiUsersGeneralInfo(const std::vector<brevont::domain::UserId>& ids) override
    {
        requests.push_back(ids);
    }
    std::vector<std::vector<brevont::domain::UserId>> requests;
};

// Fills in just the id, by which an answer finds its reply, and the nickname, by which the tests
// recognise the record.
UserGeneralInfo userInfoRecord(int uid, const QString& nickname)
{
    UserGeneralInfo info;
    info.userId = uid;
    info.nickname = nickname;
    return info;
}

// Subscribes to every reply at once (a completed reply deletes itself), waits for all, and tells
// for each whether it carried a value (and which nickname).
QVector<std::optional<QString>> userInfoOutcomes(const QVector<InfoReply*>& replies)
{
    QObject context;
    QHash<InfoReply*, std::optional<QString>> outcomes;
    for (InfoReply* reply : replies) {
        reply->subscribe(&context, [&outcomes](InfoReply* r) {
            // The nickname is copied out while the reply is still alive. Afterwards the pointer
            // serves as a hash key and is not dereferenced.
            outcomes[r] = r->hasValue() ? std::optional<QString>(r->value().nickname) : std::nullopt;
        });
    }
    // One reply can stand in the list more than once but gets a single entry in the hash. For the
    // ids 7, 9, 7 the wait is for 2 outcomes, not 3.
    QSet<InfoReply*> distinct(replies.begin(), replies.end());
    if (!QTest::qWaitFor([&] { return outcomes.size() == distinct.size(); }, 2000))
        ADD_FAILURE() << "not every reply completed";
    // The result follows the order of the list, repeats included. A reply that did not complete
    // has no entry and reads as nullopt like a failed one; the failure added above tells the two
    // apart.
    QVector<std::optional<QString>> result;
    for (InfoReply* reply : replies)
        result << outcomes.value(reply);
    return result;
}

std::optional<QString> userInfoOutcome(InfoReply* reply)
{
    return userInfoOutcomes({ reply }).first();
}

class UserInfoQueryTest : public ::testing::Test
{
protected:
    // The order matters: each member is built from those above it, and destruction runs in
    // reverse, so the query goes before the state, controller and gateway it was given.
    sessiontest::FakeSessionSettings sessionSettings;
    std::shared_ptr<UserInfoQueryGateway> gateway = std::make_shared<UserInfoQueryGateway>();
    core::SessionController controller { &sessionSettings, nullptr, gateway, nullptr };
    core::SessionState state { &controller };
    UserInfoQuery query { &state, gateway };
};

TEST_F(UserInfoQueryTest, OneRequestPerCallSharedRepliesAndCacheHits)
{
    // An empty list must not send an empty request.
    EXPECT_TRUE(query.query({}).isEmpty());
    EXPECT_TRUE(gateway->requests.empty());

    // The repeated 7 gets the same reply as the first and is sent once, so the request holds 7, 9.
    const auto first = query.query({ 7, 9, 7 });
    ASSERT_EQ(first.size(), 3);
    EXPECT_EQ(first[0], first[2]);
    // User 9 is still pending, so the second caller joins that reply and no request is added.
    const auto second = query.query({ 9 });
    EXPECT_EQ(second[0], first[1]);
    ASSERT_EQ(gateway->requests.size(), 1u);
    EXPECT_EQ(gateway->requests[0], (std::vector<brevont::domain::UserId> { 7, 9 }));

    // The records come in the opposite order to the request, so they must be matched by id. They
    // also come before anyone subscribes, and a later subscriber must still get them.
    emit gateway->multiUsersGeneralInfoReceived({ userInfoRecord(9, "nine"), userInfoRecord(7, "seven") });
    EXPECT_EQ(userInfoOutcomes(first),
        (QVector<std::optional<QString>> { QString("seven"), QString("nine"), QString("seven") }));

    // Known now: a new reply with the cached record, and nothing sent.
    const auto cached = query.query({ 7 });
    EXPECT_EQ(userInfoOutcome(cached[0]), std::optional<QString>("seven"));
    EXPECT_EQ(gateway->requests.size(), 1u);
}

TEST_F(UserInfoQueryTest, UnansweredUsersFailAfterTheTimeOutAndAreAskedAgain)
{
    // Set before the query, and far below the 2000 ms the helper waits, so the time-out decides
    // the outcome.
    query.setReplyTimeout(std::chrono::milliseconds(30));
    const auto replies = query.query({ 7, 8 });
    // User 8 is left out of the answer: a partial answer completes 7 and leaves 8 to time out.
    emit gateway->multiUsersGeneralInfoReceived({ userInfoRecord(7, "seven") });
    EXPECT_EQ(
        userInfoOutcomes(replies), (QVector<std::optional<QString>> { QString("seven"), std::nullopt }));

    // A time-out is not remembered as an answer, so 8 is sent again, and without 7.
    const auto again = query.query({ 8 });
    ASSERT_EQ(gateway->requests.size(), 2u);
    EXPECT_EQ(gateway->requests[1], (std::vector<brevont::domain::UserId> { 8 }));
    emit gateway->multiUsersGeneralInfoReceived({ userInfoRecord(8, "eight") });
    EXPECT_EQ(userInfoOutcome(again[0]), std::optional<QString>("eight"));
}

TEST_F(UserInfoQueryTest, ALostConnectionFailsWhatIsPending)
{
    const auto replies = query.query({ 7 });
    emit controller.connectionLost();
    EXPECT_EQ(userInfoOutcome(replies[0]), std::nullopt);
    // A late answer still fills the cache for the next caller.
    emit gateway->multiUsersGeneralInfoReceived({ userInfoRecord(7, "seven") });
    // No second answer is emitted, so the nickname can only come from the late one.
    EXPECT_EQ(userInfoOutcome(query.query({ 7 })[0]), std::optional<QString>("seven"));
}

TEST_F(UserInfoQueryTest, ServiceAccountsFailAtOnceAndLookUpsEndWithTheSession)
{
    // The ids 10, 0 and 28 are held back from the request and their replies fail, yet each keeps
    // its place in the list: only the third outcome has a value.
    const auto replies = query.query({ 10, 0, 5, 28 });
    ASSERT_EQ(gateway->requests.size(), 1u);
    EXPECT_EQ(gateway->requests[0], (std::vector<brevont::domain::UserId> { 5 }));
    emit gateway->multiUsersGeneralInfoReceived({ userInfoRecord(5, "five") });
    EXPECT_EQ(userInfoOutcomes(replies),
        (QVector<std::optional<QString>> { std::nullopt, std::nullopt, QString("five"), std::nullopt }));

    QObject context;
    QStringList lookups;
    const auto record = [&](duzi::base::Reply<int>* r) {
        lookups << (r->hasValue() ? QString::number(r->value()) : QStringLiteral("none"));
    };
    query.findUserIdByNickname(QStringLiteral("Ann"))->subscribe(&context, record);
    query.findUserIdByNickname(QStringLiteral("Bob"))->subscribe(&context, record);
    // Neither nickname was answered, so the end of the session has to complete both look-ups,
    // without a value.
    emit controller.loggedOut(brevont::domain::LogoutReason {}, QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return lookups.size() == 2; }, 2000));
    EXPECT_EQ(lookups, QStringList({ "none", "none" }));
    // The cache outlives the session.
    EXPECT_EQ(userInfoOutcome(query.query({ 5 })[0]), std::optional<QString>("five"));
}

TEST_F(UserInfoQueryTest, ThePurgeDropsExpiredUsersAndKeepsTheOthers)
{
    QDateTime clock = QDateTime::currentDateTime();
    // The clock is captured by reference, so assigning to the variable moves the query's time
    // without waiting.
    query.setClock([&clock] { return clock; });
    const auto seven = query.query({ 7 });
    emit gateway->multiUsersGeneralInfoReceived({ userInfoRecord(7, "seven") });
    EXPECT_EQ(userInfoOutcome(seven[0]), std::optional<QString>("seven"));
    clock = clock.addSecs(1800);
    const auto eight = query.query({ 8 });
    emit gateway->multiUsersGeneralInfoReceived({ userInfoRecord(8, "eight") });
    EXPECT_EQ(userInfoOutcome(eight[0]), std::optional<QString>("eight"));
    // Seven was asked for an hour and a second ago, eight half an hour later.
    clock = clock.addSecs(1801);
    // The purge itself runs on real time, here every 5 ms, while the ages come from the test's
    // clock.
    query.setPurgeInterval(std::chrono::milliseconds(5));
    // User 7 is now 3601 seconds old and 8 is 1801, so a count of 1 needs a lifetime between the
    // two.
    EXPECT_TRUE(QTest::qWaitFor([this] { return query.cachedUserCount() == 1; }, 5000))
        << "still held: " << query.cachedUserCount();

    // The count alone does not tell which user went. The requests do: 8 must add none, 7 must add
    // one.
    const auto requestsBefore = gateway->requests.size();
    EXPECT_EQ(userInfoOutcome(query.query({ 8 })[0]), std::optional<QString>("eight"));
    EXPECT_EQ(gateway->requests.size(), requestsBefore) << "eight is still known";
    query.query({ 7 });
    ASSERT_EQ(gateway->requests.size(), requestsBefore + 1) << "seven was forgotten";
    EXPECT_EQ(gateway->requests.back(), (std::vector<brevont::domain::UserId> { 7 }));
}

TEST_F(UserInfoQueryTest, ThePurgeAlsoDropsUsersWhoseRequestEndedWithTheConnection)
{
    QDateTime clock = QDateTime::currentDateTime();
    query.setClock([&clock] { return clock; });
    const auto replies = query.query({ 7, 9 });
    emit controller.connectionLost();
    EXPECT_EQ(userInfoOutcomes(replies), (QVector<std::optional<QString>> { std::nullopt, std::nullopt }));
    // Both replies have failed and no record came, but the two entries still count as cached
    // users.
    ASSERT_EQ(query.cachedUserCount(), 2) << "kept for a late answer";

    // With no answer to date them by, the entries must still age, or they would stay for good.
    clock = clock.addSecs(3601);
    query.setPurgeInterval(std::chrono::milliseconds(5));
    EXPECT_TRUE(QTest::qWaitFor([this] { return query.cachedUserCount() == 0; }, 5000))
        << "still held: " << query.cachedUserCount();
}

TEST_F(UserInfoQueryTest, TheLifetimeComesFromTheBootstrapAndFollowsItsChanges)
{
    core::Router router { nullptr, nullptr, nullptr, std::make_shared<routertest::FakeUrlProcessor>() };
    router.setRuntimeOverride(QJsonObject { { "bootstrap", QJsonObject { { "recent_user_info_ttl", 0 } } } });
    // This query takes its lifetime from the router. The fixture's own query shares the gateway
    // but is asked nothing here, so the counted requests are all from this one.
    UserInfoQuery fresh { &router, &state, gateway, nullptr };
    const auto first = fresh.query({ 7 });
    emit gateway->multiUsersGeneralInfoReceived({ userInfoRecord(7, "seven") });
    EXPECT_EQ(userInfoOutcome(first[0]), std::optional<QString>("seven"));
    // With a lifetime of 0 the record expires once the real clock has moved on, which this wait
    // makes sure of.
    QTest::qWait(20);
    const auto again = fresh.query({ 7 });
    EXPECT_EQ(gateway->requests.size(), 2u) << "an expired record is asked for again";
    emit gateway->multiUsersGeneralInfoReceived({ userInfoRecord(7, "seven again") });
    EXPECT_EQ(userInfoOutcome(again[0]), std::optional<QString>("seven again"));

    // The record arrived under a lifetime of 0 and is valid again under 3600, with no new request.
    // Expiry thus follows the lifetime now in force, not the one at arrival.
    router.setRuntimeOverride(
        QJsonObject { { "bootstrap", QJsonObject { { "recent_user_info_ttl", 3600 } } } });
    EXPECT_EQ(userInfoOutcome(fresh.query({ 7 })[0]), std::optional<QString>("seven again"));
    EXPECT_EQ(gateway->requests.size(), 2u);
}

} // namespace
