// The room directory's five requests against a real HTTP server on loopback: what each sends, and
// what each answer (good, failed, not JSON) completes with.
#include "data/rooms/RoomDirectoryGateway.h"

#include <gtest/gtest.h>

#include "tests/core/router/RouterFakes.h"
#include "tests/duzi/network/LocalHttpServer.h"

#include "core/router/Router.h"
#include "duzi/base/BaseReply.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QTest>

#include <mutex>
#include <optional>

using brevont::data::RoomDirectoryGateway;
using brevont::domain::RoomId;

namespace {

// A directory service that answers every route with `body` and records the requests.
class RoomDirectoryGatewayTest : public ::testing::Test
{
protected:
    // The handler runs on a thread of the HTTP server while the test thread runs Qt's event loop,
    // so everything the two share (body, stall, targets, terms) is read and written under the
    // mutex. The route is registered before start(), and one handler answers all five requests.
    void SetUp() override
    {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            // Copies are taken under the lock and used after it. waitUntilReleased() blocks, and a
            // handler that still held the mutex there would also block lastTarget(), which the
            // stalled tests poll.
            bool hold = false;
            std::string text;
            {
                std::lock_guard<std::mutex> lock(mutex);
                // The target is kept as it came over the wire, with its percent encoding. The term
                // below is the decoded parameter, so a test can check both the encoding and what
                // the service reads.
                targets.push_back(request.target);
                if (request.has_param("term"))
                    terms.push_back(request.get_param_value("term"));
                hold = stall;
                text = body;
            }
            if (hold)
                server.waitUntilReleased();
            response.set_content(text, "application/json");
        };
        server.server().Get(R"(/brevont/groups/.*)", answer);
        ASSERT_TRUE(server.start());
        // The configured address brings a path and a query of its own. Neither appears in the
        // targets the tests expect, so the gateway has to put its own path and query in their
        // place.
        router.setRuntimeOverride(QJsonObject { { "bootstrap",
            QJsonObject { { "livesearch_url", server.url(QStringLiteral("/ignored?x=1")).toString() } } } });
        gateway.setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
    }

    // Sets the answer for the requests that follow, so it must come before the gateway call it is
    // meant for. The body stays in force until the next call; at first it is an empty JSON object.
    void answerWith(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(mutex);
        body = text;
    }

    // An empty string means that no request has arrived yet. One test uses that to show that
    // nothing was sent, another to wait until a request is in flight.
    std::string lastTarget()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return targets.empty() ? std::string() : targets.back();
    }

    // Waits for the reply; nothing when it completed without a value.
    template <typename T> std::optional<T> outcome(duzi::base::Reply<T>* reply)
    {
        // The callback writes into these locals by reference, so the function waits for it before
        // it returns.
        std::optional<T> value;
        bool done = false;
        QObject context;
        reply->subscribe(&context, [&](duzi::base::Reply<T>* r) {
            done = true;
            if (r->hasValue())
                value = r->value();
        });
        // Never in the call itself.
        EXPECT_FALSE(done);
        // The wait runs the event loop, which the network reply needs to make progress. After 10
        // seconds without completion the test fails and the result is empty, as for a reply
        // without a value.
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
        return value;
    }

    LocalHttpServer server;
    core::Router router { nullptr, nullptr, nullptr, std::make_shared<routertest::FakeUrlProcessor>() };
    // The router is a member of the fixture, so the shared pointer gets a deleter that does
    // nothing. The gateway is declared after the router and therefore goes before it.
    RoomDirectoryGateway gateway { std::shared_ptr<core::Router>(&router, [](core::Router*) {}), nullptr, nullptr };
    std::mutex mutex;
    std::string body = "{}";
    // While this is true, a request is recorded first and then held until server.release(). A test
    // that sets it has to release the server before it ends.
    bool stall = false;
    std::vector<std::string> targets;
    std::vector<std::string> terms;
};

// An id without a table id shows as -1, which keeps it apart from table id 0, the value an
// unreadable element gets.
std::vector<int> tableIdsOf(const std::vector<RoomId>& ids)
{
    std::vector<int> tables;
    for (const RoomId& id : ids)
        tables.push_back(id.hasTableId() ? id.tableId() : -1);
    return tables;
}

TEST_F(RoomDirectoryGatewayTest, RequestsCarryTheirPathAndQueryInOrder)
{
    answerWith(R"({"groups":[5001,"5002",7.5,5001]})");
    // Sort 1 goes out as "member", the rating text as exclude_rating, and false as empty=no.
    const auto subcategory = outcome(gateway.subcategoryRooms(2250, 400, 1, QStringLiteral("NR"), false));
    EXPECT_EQ(lastTarget(),
        "/brevont/groups/active/subcategory?categoryId=2250&subCategoryId=400&exclude_rating=NR&sort=member&empty=no");
    ASSERT_TRUE(subcategory.has_value());
    // Order and duplicates stay; elements that are not integers read as table id 0.
    EXPECT_EQ(tableIdsOf(*subcategory), (std::vector<int> { 5001, 0, 0, 5001 }));

    // An empty rating drops the exclude_rating item altogether, while sort 4 keeps its key with an
    // empty value.
    outcome(gateway.subcategoryRooms(1, 2, 4, QString(), true));
    EXPECT_EQ(lastTarget(), "/brevont/groups/active/subcategory?categoryId=1&subCategoryId=2&sort=&empty=yes");

    // The body is still the list of groups from above. Here just the request counts, so the
    // outcomes are dropped.
    outcome(gateway.category(2250));
    EXPECT_EQ(lastTarget(), "/brevont/groups/categories/2250");
    outcome(gateway.categories());
    EXPECT_EQ(lastTarget(), "/brevont/groups/categories");
    // The repeated 12 is sent twice, and the private id, which has no table id, goes as 0.
    std::vector<RoomId> ids { RoomId::fromTableId(12), RoomId::fromTableId(7), RoomId::fromTableId(12),
        RoomId::fromPrivateId(3) };
    outcome(gateway.roomsByIds(ids));
    EXPECT_EQ(lastTarget(), "/brevont/groups/v1/ids/12,7,12,0");
}

TEST_F(RoomDirectoryGatewayTest, SearchTermIsTrimmedCollapsedEscapedAndEncoded)
{
    struct Case
    {
        QString term;
        std::string sent;
    };
    // The first term loses its outer blanks, and its inner run of three becomes one. Quotes get a
    // backslash. In the third, the text %25 must come back as %25 after one decoding, so the
    // percent sign itself has to be encoded on the way out.
    const Case cases[] = {
        { QStringLiteral("  night   owls \t"), "night owls" },
        { QStringLiteral("say \"hi\""), "say \\\"hi\\\"" },
        { QStringLiteral("a+b&c=d%25#e"), "a+b&c=d%25#e" },
        { QStringLiteral("<b>X</b>"), "<b>X</b>" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term.toStdString());
        outcome(gateway.searchRooms(c.term, 0, QStringLiteral("N"), true));
        std::lock_guard<std::mutex> lock(mutex);
        ASSERT_FALSE(terms.empty());
        EXPECT_EQ(terms.back(), c.sent);
        // A blank goes as %20, never as a plus sign; the other items follow the term.
        EXPECT_EQ(targets.back().find("term=") , std::string("/brevont/groups/active/term?").size());
        // Sort 0 goes out as "relevance", and true as empty=yes.
        EXPECT_NE(targets.back().find("&exclude_rating=N&sort=relevance&empty=yes"), std::string::npos);
    }
    // The lock taken in the loop ended with each round, so it can be taken again here. The front
    // target belongs to the first case, the one with blanks.
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_NE(targets.front().find("night%20owls"), std::string::npos);
}

TEST_F(RoomDirectoryGatewayTest, CategoryTreeDropsVirtualCategoriesAndLinksParentsWeakly)
{
    // Three categories go in and two come out: 77 is left out together with its three
    // subcategories, which moves 9999 up to index 1.
    answerWith(R"({"categories":[
        {"id":2250,"name":"General","isAdult":false,"roomCount":99,"subcategories":[
            {"id":400,"name":"Lobby","roomCount":60,"isAdult":false},{"id":401,"name":"Quiet","roomCount":3}]},
        {"id":77,"name":"Virtual","isVirtual":true,"subcategories":[{"id":1},{"id":2},{"id":3}]},
        {"id":9999,"name":"Adult","isAdult":true}]})");
    auto tree = outcome(gateway.categories());
    ASSERT_TRUE(tree.has_value());
    ASSERT_EQ(tree->categories.size(), 2u);
    auto general = tree->categories[0];
    EXPECT_EQ(general->id, 2250);
    EXPECT_EQ(general->roomCount, 0); // not read at the top level
    ASSERT_EQ(general->subcategories.size(), 2u);
    EXPECT_EQ(general->subcategories[0]->name, QStringLiteral("Lobby"));
    EXPECT_EQ(general->subcategories[0]->roomCount, 60);
    EXPECT_EQ(general->subcategories[0]->parent.toStrongRef(), general);
    EXPECT_TRUE(tree->categories[1]->isAdult);
    // The parent link does not keep the category alive: dropping the tree frees it.
    const auto sub = general->subcategories[0];
    const QWeakPointer<brevont::domain::RoomCategoryTree::Category> weak = general;
    // The local pointer and the tree are the two strong owners of the category. Both go while sub
    // still holds the subcategory, so a strong parent link would show up as a category that is
    // still alive.
    general.reset();
    tree.reset();
    EXPECT_FALSE(weak.toStrongRef());
    EXPECT_FALSE(sub->parent.toStrongRef());
}

// This answer lists subcategories without the category around them, so there is no object a parent
// link could point to.
TEST_F(RoomDirectoryGatewayTest, SingleCategoryAnswerHasNoParents)
{
    answerWith(R"({"subcategories":[{"id":400,"name":"Lobby","roomCount":61,"isAdult":false}]})");
    const auto subs = outcome(gateway.category(2250));
    ASSERT_TRUE(subs.has_value());
    ASSERT_EQ(subs->size(), 1u);
    EXPECT_EQ((*subs)[0]->roomCount, 61);
    EXPECT_FALSE((*subs)[0]->parent.toStrongRef());
    EXPECT_TRUE((*subs)[0]->subcategories.empty());
}

TEST_F(RoomDirectoryGatewayTest, FailedAnswersGiveEmptyListsButRoomsFail)
{
    // One answer is no JSON at all, the other is valid JSON whose "categories" is a number and
    // which lacks the keys the other requests read. Both count as failures in the same way.
    for (const std::string& failure : { std::string("<html>oops</html>"), std::string(R"({"categories":7})") }) {
        SCOPED_TRACE(failure);
        answerWith(failure);
        const auto tree = outcome(gateway.categories());
        ASSERT_TRUE(tree.has_value());
        EXPECT_TRUE(tree->categories.empty());
        const auto subs = outcome(gateway.category(1));
        ASSERT_TRUE(subs.has_value());
        EXPECT_TRUE(subs->empty());
        const auto found = outcome(gateway.searchRooms(QStringLiteral("x"), 0, QString(), true));
        ASSERT_TRUE(found.has_value());
        EXPECT_TRUE(found->empty());
        EXPECT_FALSE(outcome(gateway.roomsByIds({ RoomId::fromTableId(5) })).has_value());
    }
    // The status is compared with regard to case: "OK" fails although the list has an entry, while
    // "ok" with an empty list is a success with no rooms.
    answerWith(R"({"result":{"status":"OK","list":[{"id":5}]}})");
    EXPECT_FALSE(outcome(gateway.roomsByIds({ RoomId::fromTableId(5) })).has_value());
    answerWith(R"({"result":{"status":"ok","list":[]}})");
    const auto none = outcome(gateway.roomsByIds({ RoomId::fromTableId(5) }));
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
}

// The reply still completes later from the event loop, as outcome() checks, but without a value
// and without a request.
TEST_F(RoomDirectoryGatewayTest, EmptyIdListSendsNothingAndFails)
{
    EXPECT_FALSE(outcome(gateway.roomsByIds({})).has_value());
    EXPECT_TRUE(lastTarget().empty());
}

TEST_F(RoomDirectoryGatewayTest, ReplacingTheManagerStillCompletesTheRequestInFlight)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        stall = true;
    }
    // outcome() cannot be used here, since it would wait for an answer that the server is holding
    // back.
    auto* reply = gateway.categories();
    bool done = false;
    QObject context;
    reply->subscribe(&context, [&](auto*) { done = true; });
    // The old manager goes, and with it the reply it owned.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !lastTarget().empty(); }, 10000));
    // The gateway held the one shared pointer to the old manager. The server is still stalled at
    // this point, so the completion awaited below cannot come from its answer.
    gateway.setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
    server.release();
}

// A gateway that goes while a request waits for the service, its manager kept by others or going
// too (the program's end, where no event loop runs any more): the request goes with the gateway.
TEST_F(RoomDirectoryGatewayTest, AGatewayGoneWithARequestInFlightLeavesNothingBehind)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        stall = true;
    }
    // In the first round the local pointer keeps the manager alive beyond the gateway; in the
    // second both go. The requests of both rounds stay held until release() at the end.
    for (const bool managerStays : { true, false }) {
        SCOPED_TRACE(managerStays ? "the manager stays" : "the manager goes too");
        const size_t asked = targets.size();
        auto manager = std::make_shared<QNetworkAccessManager>();
        auto own = std::make_unique<RoomDirectoryGateway>(
            std::shared_ptr<core::Router>(&router, [](core::Router*) {}), nullptr, nullptr);
        own->setNetworkAccessManager(manager);
        // Taken before the request, so that an equal count at the end means its reply is gone.
        const int liveBefore = duzi::base::BaseReply::liveCount();
        // A QPointer turns null when its object is deleted, which lets the test ask about the
        // reply without touching freed memory.
        QPointer<QObject> reply(own->categories());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                std::lock_guard<std::mutex> lock(mutex);
                return targets.size() > asked;
            },
            10000));
        // From here to the checks the test itself runs no event loop, as at the end of the
        // program.
        own.reset();
        if (!managerStays)
            manager.reset();
        duzi::base::BaseReply::completeOutstanding();
        EXPECT_TRUE(reply.isNull());
        EXPECT_EQ(duzi::base::BaseReply::liveCount(), liveBefore);
    }
    server.release();
}

} // namespace
