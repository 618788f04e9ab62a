/*
 * Runs a room session's mention-candidate request from the HTTP search to the finished reply, with
 * a local server and a fake gateway. The served page supplies bare user ids; the session then asks
 * the gateway for their general information, and the reply completes after the test emits the
 * answer. Each test waits for that gateway call to appear in the log before it emits, because the
 * request is only made once the HTTP answer has arrived.
 */
#include <gtest/gtest.h>

#include "tests/core/rooms/RoomChatFixture.h"
#include "tests/core/router/RouterFakes.h"
#include "tests/duzi/network/LocalHttpServer.h"

#include "core/helpers/UserInfoQuery.h"
#include "core/router/Router.h"
#include "core/web/WebServices.h"
#include "domain/chatlog/MentionCandidates.h"
#include "duzi/base/Reply.h"

#include <QTest>

namespace {

using namespace roomchattest;
using brevont::domain::AdminLevel;
using brevont::domain::MentionCandidates;
using brevont::domain::UserGeneralInfo;

UserGeneralInfo mentionRequestUser(int uid, const QString& nickname)
{
    UserGeneralInfo info;
    info.userId = uid;
    info.nickname = nickname;
    return info;
}

class RoomSessionMentionRequest : public RoomChatFixture
{
protected:
    void SetUp() override
    {
        server.server().Get(R"(/brevont/rooms/(\d+)/mentionable-users/(\d+))",
            [](const httplib::Request&, httplib::Response& response) {
                response.set_content(
                    R"({"page":0,"pagesCount":1,"users":[{"uid":41},{"uid":30},{"uid":31}]})",
                    "application/json");
            });
        ASSERT_TRUE(server.start());
        // The URL is taken from the server after it has started, and the search finds its endpoint
        // through this override.
        router.setRuntimeOverride(QJsonObject {
            { "bootstrap", QJsonObject { { "livesearch_url", server.url(QString()).toString() } } } });
        webServices = &web;
        userInfoQuery = &users;
    }

    // Answers the user-information request of the mention search.
    void answerUsers()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return log.contains("getMultiUsersGeneralInfo"); }, 5000));
        emit gateway->multiUsersGeneralInfoReceived({ mentionRequestUser(41, "user41"),
            mentionRequestUser(30, "owner"), mentionRequestUser(31, "stranger") });
    }

    // Members are built in this order and destroyed in reverse: the web services hold the router's
    // address, so the router has to come first.
    LocalHttpServer server;
    core::Router router { nullptr, nullptr, nullptr, std::make_shared<routertest::FakeUrlProcessor>() };
    core::web::WebServices web { nullptr, &router, nullptr };
    core::helpers::UserInfoQuery users { nullptr, gateway };
};

TEST_F(RoomSessionMentionRequest, CandidatesCarryTheirAdminLevelInThisRoom)
{
    auto s = makeSession();
    s->join();
    auto answer = chatJoinAnswer();
    answer.ownerNickname = QStringLiteral("owner");
    s->onJoined(answer);
    // Only 41 of the three served users is in the member list, with level 2; 30 and 31 are known
    // from the gateway's answer alone.
    s->onMemberListReceived(
        { RoomId::fromGroupId(77), { chatMember(kChatOwnUid), chatMember(41, 2) }, true });

    auto* reply = s->requestMentionCandidates(QStringLiteral("u"), 0);
    std::optional<MentionCandidates> page;
    bool done = false;
    QObject context;
    reply->subscribe(&context, [&](duzi::base::Reply<MentionCandidates>* r) {
        done = true;
        if (r->hasValue())
            page = r->value();
    });
    answerUsers();
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    ASSERT_TRUE(page);
    QStringList levels;
    for (const auto& c : page->candidates)
        levels << QStringLiteral("%1:%2").arg(c.nickname).arg(int(c.adminLevel));
    // User 41 gets 2 from the member list, 30 gets 10 because its nickname equals the join
    // answer's owner nickname, and 31 matches neither and gets 0.
    EXPECT_EQ(testsupport::lines(levels), testsupport::lines({ "user41:2", "owner:10", "stranger:0" }));
}

TEST_F(RoomSessionMentionRequest, AnAnswerAfterTheSessionWentCompletesAsFailed)
{
    auto s = joinedSession();
    auto* reply = s->requestMentionCandidates(QStringLiteral("u"), 0);
    bool done = false;
    bool withValue = true;
    QObject context;
    reply->subscribe(&context, [&](duzi::base::Reply<MentionCandidates>* r) {
        done = true;
        withValue = r->hasValue();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.contains("getMultiUsersGeneralInfo"); }, 5000));
    // The session goes while the user information is still awaited. The subscription hangs on its
    // own context object, so the callback can still run.
    s.reset();
    emit gateway->multiUsersGeneralInfoReceived({ mentionRequestUser(41, "user41") });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    EXPECT_FALSE(withValue);
}

} // namespace
