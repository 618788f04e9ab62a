/*
 * Drives MentionCandidatesGateway from request to reply, with a local HTTP server supplying pages
 * of user ids and a recording gateway standing in for the user information service. A request
 * fetches a page, UserInfoQuery asks the gateway about ids it does not know yet, and the reply
 * completes once those lookups are settled. Tests therefore set the page first, start the request,
 * answer the lookup by hand, and then wait for the outcome. Both the answer of one request and the
 * list that builds up across requests are checked.
 */
#include <gtest/gtest.h>

#include "tests/core/router/RouterFakes.h"
#include "tests/duzi/network/LocalHttpServer.h"

#include "core/helpers/UserInfoQuery.h"
#include "core/rooms/MentionCandidatesGateway.h"
#include "core/router/Router.h"
#include "core/web/WebServices.h"
#include "duzi/base/Reply.h"

#include <QTest>

#include <mutex>
#include <optional>

using brevont::domain::MentionCandidate;
using brevont::domain::MentionCandidates;
using brevont::domain::UserGeneralInfo;
using core::rooms::MentionCandidatesGateway;

namespace {

class MentionUsersGateway : public testsupport::RecordingServerGateway
{
public:
    // Only records the ids. The lookup stays open until a test emits
    // multiUsersGeneralInfoReceived, so tests decide when and with what it is answered.
    void getMultiUsersGeneralInfo(const std::vector<brevont::domain::UserId>& ids) override
    {
        requests.push_back(ids);
    }
    std::vector<std::vector<brevont::domain::UserId>> requests;
};

UserGeneralInfo mentionUser(int uid, const QString& nickname)
{
    UserGeneralInfo info;
    info.userId = uid;
    info.nickname = nickname;
    // Both this value and the icon follow from the uid, so expectations can be worked out: uid 7
    // gives 7 % 7 = 0 and "flair7", uid 8 gives 1 and "flair8".
    info.value3 = uid % 7;
    info.color = QColor(Qt::blue);
    info.iconName = QStringLiteral("flair%1").arg(uid);
    return info;
}

// Flattens candidates to "uid:nickname" so that one comparison covers identity, name and order; a
// candidate without an id shows as -1.
QStringList mentionNicknames(const QVector<MentionCandidate>& candidates)
{
    QStringList names;
    for (const MentionCandidate& c : candidates)
        names << QStringLiteral("%1:%2").arg(c.userId.value_or(-1)).arg(c.nickname);
    return names;
}

class MentionCandidatesGatewayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The second capture is the page number, so a path ending in /mentionable-users/1 serves
        // pages[1]. A page that was not set yields an empty body. httplib runs handlers on its own
        // threads, hence the lock shared with setPage.
        server.server().Get(R"(/brevont/rooms/(\d+)/mentionable-users/(\d+))",
            [this](const httplib::Request& request, httplib::Response& response) {
                std::lock_guard<std::mutex> lock(mutex);
                response.set_content(pages.value(std::stoi(request.matches[2].str())), "application/json");
            });
        ASSERT_TRUE(server.start());
        // Points the live search address at the local server. This has to precede the first
        // request, or the page would not be fetched from here.
        router.setRuntimeOverride(QJsonObject {
            { "bootstrap", QJsonObject { { "livesearch_url", server.url(QString()).toString() } } } });
    }

    void setPage(int page, const std::string& body)
    {
        std::lock_guard<std::mutex> lock(mutex);
        pages[page] = body;
    }

    // Answers the next user-information request with the records of `answered`, in this order.
    void answerUsers(const QVector<UserGeneralInfo>& answered)
    {
        // Counted before waiting, so an earlier request cannot be mistaken for the new one. Call
        // this straight after starting the request: if events ran in between, the request might
        // already be counted and the wait would time out. A failed ASSERT leaves only this helper,
        // not the test.
        const size_t before = gateway->requests.size();
        ASSERT_TRUE(QTest::qWaitFor([&] { return gateway->requests.size() > before; }, 5000));
        emit gateway->multiUsersGeneralInfoReceived(
            std::vector<UserGeneralInfo>(answered.begin(), answered.end()));
    }

    // Gives nothing both for a reply that failed and for one that never came; the latter also
    // records a failure. ADD_FAILURE is used because ASSERT cannot return from a function that has
    // a result.
    std::optional<MentionCandidates> outcome(duzi::base::Reply<MentionCandidates>* reply)
    {
        QObject context;
        bool done = false;
        std::optional<MentionCandidates> value;
        reply->subscribe(&context, [&](duzi::base::Reply<MentionCandidates>* r) {
            done = true;
            if (r->hasValue())
                value = r->value();
        });
        if (!QTest::qWaitFor([&] { return done; }, 5000))
            ADD_FAILURE() << "no answer";
        return value;
    }

    LocalHttpServer server;
    std::mutex mutex;
    QHash<int, std::string> pages;
    core::Router router { nullptr, nullptr, nullptr, std::make_shared<routertest::FakeUrlProcessor>() };
    core::web::WebServices web { nullptr, &router, nullptr };
    std::shared_ptr<MentionUsersGateway> gateway = std::make_shared<MentionUsersGateway>();
    core::helpers::UserInfoQuery users { nullptr, gateway };
    // Points at users and web, so it is declared after them and destroyed before them.
    MentionCandidatesGateway mentions { &users, &web };
};

TEST_F(MentionCandidatesGatewayTest, SameNicknameTwiceIsAnsweredTwiceButListedOnce)
{
    setPage(0, R"({"page":0,"pagesCount":2,"users":[{"uid":7},{"uid":8}]})");
    auto* reply = mentions.requestMentionCandidates(core::rooms::Id::fromTableId(5), "b", 0);
    answerUsers({ mentionUser(7, "bob"), mentionUser(8, "bob") });
    const auto page = outcome(reply);
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(mentionNicknames(page->candidates), QStringList({ "7:bob", "8:bob" }));
    EXPECT_EQ(page->page, 0);
    // Page 0 of 2 leaves page 1 to fetch.
    EXPECT_TRUE(page->hasMore);
    EXPECT_TRUE(page->text.isEmpty());
    // The accumulated list goes by nickname and keeps the first holder, so user 8 is in the answer
    // but not here.
    EXPECT_EQ(mentionNicknames(mentions.candidates()), QStringList({ "7:bob" }));
    const MentionCandidate first = page->candidates.first();
    EXPECT_EQ(first.achievement, brevont::domain::Achievement(0));
    EXPECT_EQ(first.nameColor, QColor(Qt::blue));
    EXPECT_EQ(first.flairIcon, std::optional<QString>("flair7"));
    EXPECT_EQ(first.adminLevel, brevont::domain::AdminLevel::Regular);
    EXPECT_EQ(first.mentionType, brevont::domain::MentionType::User);

    // The next page adds further users and removes none.
    setPage(1, R"({"page":1,"pagesCount":2,"users":[{"uid":9}]})");
    reply = mentions.requestMentionCandidates(core::rooms::Id::fromTableId(5), "b", 1);
    answerUsers({ mentionUser(9, "bea") });
    ASSERT_TRUE(outcome(reply).has_value());
    EXPECT_EQ(mentionNicknames(mentions.candidates()), QStringList({ "7:bob", "9:bea" }));
}

TEST_F(MentionCandidatesGatewayTest, MembersAddedFirstAreNotListedAgain)
{
    MentionCandidate member;
    member.userId = 7;
    member.nickname = QStringLiteral("bob");
    mentions.addCandidate(member);
    EXPECT_TRUE(mentions.containsNickname("bob"));
    // Nicknames are compared with regard to case.
    EXPECT_FALSE(mentions.containsNickname("Bob"));

    setPage(0, R"({"page":0,"pagesCount":1,"users":[{"uid":7}]})");
    auto* reply = mentions.requestMentionCandidates(core::rooms::Id::fromTableId(5), "", 0);
    // Adding a member does not make it known to UserInfoQuery, so user 7 is still looked up. The
    // result then meets the "bob" already listed.
    answerUsers({ mentionUser(7, "bob") });
    ASSERT_TRUE(outcome(reply).has_value());
    EXPECT_EQ(mentions.candidates().size(), 1);
}

TEST_F(MentionCandidatesGatewayTest, AnswerFollowsTheOrderInWhichLookupsComplete)
{
    // User 9 is known already; 7 needs a lookup.
    setPage(0, R"({"page":0,"pagesCount":1,"users":[{"uid":9}]})");
    auto* reply = mentions.requestMentionCandidates(core::rooms::Id::fromTableId(5), "", 0);
    answerUsers({ mentionUser(9, "bea") });
    ASSERT_TRUE(outcome(reply).has_value());

    setPage(0, R"({"page":0,"pagesCount":1,"users":[{"uid":7},{"uid":9}]})");
    reply = mentions.requestMentionCandidates(core::rooms::Id::fromTableId(5), "", 0);
    // The page names 7 before 9, but 9 completes from the earlier lookup while 7 waits for this
    // answer. The candidates come out as 9, 7, so callers cannot rely on page order.
    answerUsers({ mentionUser(7, "bob") });
    const auto page = outcome(reply);
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(mentionNicknames(page->candidates), QStringList({ "9:bea", "7:bob" }));
}

TEST_F(MentionCandidatesGatewayTest, EmptyPageAndFailedLookups)
{
    setPage(0, R"({"page":0,"pagesCount":1,"users":[]})");
    // A page without users completes without a value, and no user lookup has to be answered for
    // it.
    EXPECT_FALSE(
        outcome(mentions.requestMentionCandidates(core::rooms::Id::fromTableId(5), "", 0)).has_value());

    // A user the lookup cannot answer is left out.
    users.setReplyTimeout(std::chrono::milliseconds(30));
    setPage(0, R"({"page":0,"pagesCount":1,"users":[{"uid":7},{"uid":8}]})");
    auto* reply = mentions.requestMentionCandidates(core::rooms::Id::fromTableId(5), "", 0);
    // Only 8 is answered; 7 runs into the 30 ms timeout. One failed lookup does not fail the whole
    // reply.
    answerUsers({ mentionUser(8, "carol") });
    const auto page = outcome(reply);
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(mentionNicknames(page->candidates), QStringList({ "8:carol" }));
}

TEST_F(MentionCandidatesGatewayTest, AGatewayThatGoesFailsWhatItOwesAndDropsLateAnswers)
{
    setPage(0, R"({"page":0,"pagesCount":1,"users":[{"uid":7}]})");
    auto gone = std::make_unique<MentionCandidatesGateway>(&users, &web);
    auto* reply = gone->requestMentionCandidates(core::rooms::Id::fromTableId(5), "", 0);
    // Opens a lookup for user 7 directly, since the page has not arrived and the gateway cannot
    // have asked yet. The later signal thus has a pending lookup to answer.
    const int before = users.query({ 7 }).size();
    ASSERT_EQ(before, 1);
    gone.reset();
    // The reply outlives the gateway that made it and completes without a value instead of
    // hanging.
    EXPECT_FALSE(outcome(reply).has_value());
    // The page and the user information still arrive; nothing is left to complete.
    emit gateway->multiUsersGeneralInfoReceived({ mentionUser(7, "bob") });
    QTest::qWait(100); // late answers may touch nothing that went: a wait lets them come
}

} // namespace
