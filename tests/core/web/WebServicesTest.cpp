/*
 * Sends the web-service client's calls over real HTTP to a local server and checks both the
 * request that arrived and the value the reply delivered. A test picks the next answer with
 * answer(), starts a call and turns the event loop in webServicesAwait() until the reply
 * completes. Meanwhile a server handler stores the request in the fixture through remember() and
 * returns the chosen status and body. Each request overwrites the one before, so checks belong
 * right after the call they are about. One mutex guards this shared state, because the handlers do
 * not run on the test's thread.
 */
#include <gtest/gtest.h>

#include "tests/core/router/RouterFakes.h"
#include "tests/duzi/network/LocalHttpServer.h"

#include "core/router/Router.h"
#include "core/web/WebServices.h"
#include "duzi/base/Reply.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <mutex>
#include <optional>

using core::web::MentionCandidatesResponse;
using core::web::WebServices;

namespace {

// The reply's value once it completed; nothing when it failed or timed out.
template <typename T> std::optional<T> webServicesAwait(duzi::base::Reply<T>* reply)
{
    QObject context;
    // Kept apart from value because a failed reply also completes: it sets done and leaves value
    // empty, which ends the wait without a timeout.
    bool done = false;
    std::optional<T> value;
    reply->subscribe(&context, [&](duzi::base::Reply<T>* r) {
        done = true;
        if (r->hasValue())
            value = r->value();
    });
    // Running out of time is recorded as a failure but does not end the test; the caller goes on
    // with an empty value.
    if (!QTest::qWaitFor([&] { return done; }, 15000))
        ADD_FAILURE() << "the reply did not complete";
    return value;
}

// One local server for the service's routes, with the Router pointing every URL at it.
class WebServicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.server().Get(R"(/brevont/rooms/(\d+)/mentionable-users/(\d+))",
            [this](const httplib::Request& request, httplib::Response& response) {
                // remember() locks the mutex itself, and a std::mutex must not be locked twice by
                // one thread, so it has to finish before the lock below is taken.
                remember(request);
                std::lock_guard<std::mutex> lock(mutex);
                response.status = answerStatus;
                response.set_content(answerBody, "application/json");
            });
        const auto report = [this](const httplib::Request& request, httplib::Response& response) {
            remember(request);
            std::lock_guard<std::mutex> lock(mutex);
            response.status = answerStatus;
            response.set_content(answerBody, "application/json");
        };
        // Both methods lead to the same handler, so the recorded method tells how the client sent
        // a report.
        server.server().Get("/report/group", report);
        server.server().Post("/report/group", report);
        server.server().Get("/report/profile", report);
        server.server().Post("/report/profile", report);
        server.server().Get("/rewards/api/wallet/streak/dailyCheckIn", report);
        ASSERT_TRUE(server.start());

        const QString base = server.url(QString()).toString();
        // The livesearch address carries a path and a query on purpose: neither may show up in the
        // mention requests, which use only its scheme, host and port. The other addresses hold
        // placeholders, which arrive filled in, as in lang=en and ek=SECRETKEY.
        router.setRuntimeOverride(QJsonObject {
            { "client", QJsonObject { { "service_base_url", base } } },
            { "bootstrap",
                QJsonObject { { "livesearch_url", base + "/ignored/path?kept=no" },
                    { "report_room_url", "[SERVICE_URL]/report/group?lang=[LANG]&ek=[LK]" },
                    { "report_user_url", "[SERVICE_URL]/report/profile?lang=[LANG]&ek=[LK]" },
                    { "daily_check_in_api_url",
                        "[SERVICE_URL]/rewards/api/wallet/streak/dailyCheckIn?lk=[LK]" } } },
        });
        web.setNetworkAccessManager(accessManager);
    }

    void remember(const httplib::Request& request)
    {
        std::lock_guard<std::mutex> lock(mutex);
        target = request.target;
        method = request.method;
        contentType = request.get_header_value("Content-Type");
        body = request.body;
        // Cleared for every request, so one without an attachment does not show the file of an
        // earlier one.
        partFileName.clear();
        partContent.clear();
        partContentType.clear();
        // "filename" is the name of the form field here; the name of the file itself is in
        // part.filename.
        if (request.has_file("filename")) {
            const httplib::MultipartFormData part = request.get_file_value("filename");
            partFileName = part.filename;
            partContent = part.content;
            partContentType = part.content_type;
        }
    }

    void answer(int status, const std::string& text)
    {
        std::lock_guard<std::mutex> lock(mutex);
        answerStatus = status;
        answerBody = text;
    }

    // Locks the mutex, so a test that already holds it has to read target directly.
    std::string lastTarget()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return target;
    }

    LocalHttpServer server;
    core::Router router { nullptr, nullptr, nullptr, std::make_shared<routertest::FakeUrlProcessor>() };
    // Held by the fixture as well as by the client, so that a test can count the objects the
    // manager still owns.
    std::shared_ptr<QNetworkAccessManager> accessManager = std::make_shared<QNetworkAccessManager>();
    // Gets a plain pointer to router, so it has to stay declared after it: it is then built later
    // and destroyed earlier.
    WebServices web { nullptr, &router, nullptr };
    std::mutex mutex;
    int answerStatus = 200;
    std::string answerBody = "{}";
    std::string target;
    std::string method;
    std::string contentType;
    std::string body;
    std::string partFileName;
    std::string partContent;
    std::string partContentType;
};

// A private room's id is moved into its own range, 3 becoming 900000003. A null filter and an
// empty one both give "filter=". The signs + & = # are percent-encoded, since left raw they would
// be read as a space, end the value or cut off the address.
TEST_F(WebServicesTest, MentionSearchPathAndFilter)
{
    const struct
    {
        core::rooms::Id room;
        const char* filter;
        int page;
        const char* target;
    } cases[] = {
        { core::rooms::Id::fromTableId(5), "bo", 0, "/brevont/rooms/5/mentionable-users/0?filter=bo" },
        { core::rooms::Id::fromPrivateId(3), "", 2, "/brevont/rooms/900000003/mentionable-users/2?filter=" },
        { core::rooms::Id::fromTableId(5), nullptr, 0, "/brevont/rooms/5/mentionable-users/0?filter=" },
        { core::rooms::Id::fromTableId(5), "a+b c&d=e#f", 1,
            "/brevont/rooms/5/mentionable-users/1?filter=a%2Bb%20c%26d%3De%23f" },
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(webServicesAwait(web.getMentionCandidates(c.room, c.filter, c.page)).has_value());
        EXPECT_EQ(lastTarget(), c.target);
    }
}

// More pages follow while page + 1 is below pagesCount: page 0 of 2 has more, page 4 of 5 is the
// last. A user without a uid is kept as 0. An HTTP error or an empty body still gives a value, an
// empty page 0 with nothing after it.
TEST_F(WebServicesTest, MentionAnswersAlwaysGiveAPage)
{
    const struct
    {
        int status;
        const char* body;
        QVector<int> userIds;
        int page;
        bool hasMore;
    } cases[] = {
        { 200, R"({"page":0,"pagesCount":1,"users":[{"uid":7}]})", { 7 }, 0, false },
        { 200, R"({"page":0,"pagesCount":2,"users":[{"uid":7},{"uid":9},{}]})", { 7, 9, 0 }, 0, true },
        { 200, R"({"page":4,"pagesCount":5,"users":[]})", {}, 4, false },
        { 500, "<html>oops</html>", {}, 0, false },
        { 200, "", {}, 0, false },
    };
    for (const auto& c : cases) {
        answer(c.status, c.body);
        const auto page = webServicesAwait(web.getMentionCandidates(core::rooms::Id::fromTableId(5), "x", 0));
        ASSERT_TRUE(page.has_value()) << c.body;
        EXPECT_EQ(page->userIds, c.userIds) << c.body;
        EXPECT_EQ(page->page, c.page) << c.body;
        EXPECT_EQ(page->hasMore, c.hasMore) << c.body;
    }
}

TEST_F(WebServicesTest, ReportsKeepTheConfiguredQueryAndAnswerWithTheBody)
{
    // A report's HTTP error is not a failed reply: the body comes through as the value, so the
    // caller can read the error in it.
    answer(400, R"({"error":{"code":400,"message":"already"}})");
    const auto checked = webServicesAwait(web.reportRoom(core::rooms::Id::fromTableId(5)));
    ASSERT_TRUE(checked.has_value());
    EXPECT_EQ(*checked, R"({"error":{"code":400,"message":"already"}})");
    // The id is appended with & because the configured address already has a query.
    EXPECT_EQ(lastTarget(), "/report/group?lang=en&ek=SECRETKEY&id=5");

    // A private room is reported with id 0, not with its number.
    ASSERT_TRUE(webServicesAwait(web.reportRoom(core::rooms::Id::fromPrivateId(8))).has_value());
    EXPECT_EQ(lastTarget(), "/report/group?lang=en&ek=SECRETKEY&id=0");

    answer(200, R"({"status":"ok"})");
    const auto sent
        = webServicesAwait(web.reportUserWithAttachment(42, "spam & more", "a+b", "shot.png", "PNGDATA"));
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(*sent, R"({"status":"ok"})");
    // Held to the end of the test because the recorded fields are read directly from here on.
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(method, "POST");
    EXPECT_EQ(target,
        "/report/"
        "profile?lang=en&ek=SECRETKEY&id=42&reason=spam%20%26%20more&comments=a%2Bb&filename=shot.png");
    // rfind() from position 0 returns 0 only when the text starts with the prefix; the boundary
    // after it is left open.
    EXPECT_EQ(contentType.rfind("multipart/form-data; boundary=", 0), 0u) << contentType;
    EXPECT_EQ(partFileName, "shot.png");
    EXPECT_EQ(partContent, "PNGDATA");
    EXPECT_EQ(partContentType, "multipart/form-data");
}

// The form's fields travel in the address; the body stays empty, and the answer is read whatever
// its status.
TEST_F(WebServicesTest, FormPostsSendAnEmptyBody)
{
    answer(400, "refused");
    // The %2B has to arrive as it is. Decoded to a plus it would read as a space, and encoded
    // again it would become %252B.
    const QUrl url = server.url(QStringLiteral("/report/group?code=a%2Bb&state=x"));
    const auto answered = webServicesAwait(web.postForm(url));
    ASSERT_TRUE(answered.has_value());
    EXPECT_EQ(*answered, QByteArray("refused"));
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(method, "POST");
    EXPECT_EQ(target, "/report/group?code=a%2Bb&state=x");
    EXPECT_EQ(body, "");
    EXPECT_EQ(contentType, "application/x-www-form-urlencoded");
}

// The value is the reverse of dayUnlocked: true means still locked. Only a real JSON false gives
// true; a missing field or the text "false" gives false. An HTTP error gives no value and one
// qosHttpError.
TEST_F(WebServicesTest, DailyCheckInAsksWhetherTheDayIsStillLocked)
{
    struct
    {
        int status;
        const char* body;
        std::optional<bool> value;
    } const cases[] = {
        { 200, R"({"dayUnlocked":false})", true },
        { 200, R"({"dayUnlocked":true})", false },
        { 200, R"({})", false },
        { 200, R"({"dayUnlocked":"false"})", false },
        { 500, R"({"dayUnlocked":false})", std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // The first and the last row have the same body, so only the status tells them apart in a
        // failure message.
        SCOPED_TRACE(c.status);
        answer(c.status, c.body);
        QSignalSpy failures(
            &web, qOverload<const QUrl&, int, int, const QString&>(&WebServices::qosHttpError));
        EXPECT_EQ(webServicesAwait(web.dailyCheckIn()), c.value);
        EXPECT_EQ(lastTarget(), "/rewards/api/wallet/streak/dailyCheckIn?lk=SECRETKEY");
        EXPECT_EQ(failures.size(), c.status == 200 ? 0 : 1);
    }
}

TEST_F(WebServicesTest, EveryNetworkReplyIsReleased)
{
    // Qt makes network replies children of their access manager, so the number of children shows
    // how many have not been deleted.
    const int before = accessManager->children().size();
    // Ten rounds of three kinds of request: if one kind kept its replies, ten would be left over,
    // far above the single one tolerated below.
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(
            webServicesAwait(web.getMentionCandidates(core::rooms::Id::fromTableId(5), "x", 0)).has_value());
        ASSERT_TRUE(webServicesAwait(web.reportUser(3)).has_value());
        ASSERT_TRUE(webServicesAwait(
            web.reportRoomWithAttachment(core::rooms::Id::fromTableId(5), "r", "c", "f", "x"))
                        .has_value());
    }
    // Objects given to deleteLater() go away only when their DeferredDelete event is delivered,
    // which is forced here. The second pass deletes what the events processed in between have
    // released.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_LE(accessManager->children().size(), before + 1);
}

} // namespace
