/*
 * Checks how the server's answer to a report becomes a Result, first by giving fixed texts to the
 * two parsers, then by sending requests through the web services to a local HTTP server. Sending
 * and checking read the same answer differently, so the table holds an expected status for both.
 * The request tests turn the asynchronous reply into a plain value with reportOutcome, which runs
 * the event loop while it waits. The web services must be published in core::Core before a request
 * is made; otherwise the reply fails.
 */
#include "data/report/ReportResults.h"

#include <gtest/gtest.h>

#include "tests/core/router/RouterFakes.h"
#include "tests/duzi/network/LocalHttpServer.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "core/web/WebServices.h"

#include "duzi/base/Reply.h"

#include <QTest>

using namespace brevont::data::report;

namespace {

// One answer text with the status expected from either parser; the message must be the same from
// both.
struct ReportAnswerCase
{
    const char* name;
    const char* text;
    Status send;
    Status check;
    const char* message;
};

class ReportAnswerTest : public ::testing::TestWithParam<ReportAnswerCase>
{
};

// Both parsers get the same text, so a row with two different statuses marks a place where sending
// and checking part.
TEST_P(ReportAnswerTest, SendAndCheckParsers)
{
    const ReportAnswerCase& c = GetParam();
    const Result sent = parseSendAnswer(c.text);
    EXPECT_EQ(sent.status, c.send);
    EXPECT_EQ(sent.message, QString(c.message));
    const Result checked = parseCheckAnswer(c.text);
    EXPECT_EQ(checked.status, c.check);
    EXPECT_EQ(checked.message, QString(c.message));
}

// A status of ok wins over an error beside it, whose message is dropped. The flag already_reported
// counts only when checking, and code 400 means AlreadyReported only when sending. Code 422 is
// Invalid for sending but a plain Failure for checking, whereas 404 is NotFound for both. Text
// that is empty, not JSON or not an object is a Failure.
INSTANTIATE_TEST_SUITE_P(Answers, ReportAnswerTest,
    ::testing::Values(
        ReportAnswerCase { "OkWhateverElse", R"({"status":"ok","error":{"code":400,"message":"x"}})",
            Status::Success, Status::Success, "" },
        ReportAnswerCase { "OkAlreadyReported", R"({"status":"ok","already_reported":true})", Status::Success,
            Status::AlreadyReported, "" },
        ReportAnswerCase { "Code400", R"({"error":{"code":400,"message":"already"}})",
            Status::AlreadyReported, Status::Failure, "already" },
        ReportAnswerCase { "Code404", R"({"error":{"code":404,"message":"gone"}})", Status::NotFound,
            Status::NotFound, "gone" },
        ReportAnswerCase {
            "Code422", R"({"error":{"code":422,"message":"bad"}})", Status::Invalid, Status::Failure, "bad" },
        ReportAnswerCase { "OtherCode", R"({"error":{"code":500}})", Status::Failure, Status::Failure, "" },
        ReportAnswerCase { "StatusNotOk", R"({"status":"fail"})", Status::Failure, Status::Failure, "" },
        ReportAnswerCase { "Empty", "", Status::Failure, Status::Failure, "" },
        ReportAnswerCase { "NotJson", "<html>busy</html>", Status::Failure, Status::Failure, "" },
        ReportAnswerCase { "JsonArray", "[1,2]", Status::Failure, Status::Failure, "" }),
    [](const ::testing::TestParamInfo<ReportAnswerCase>& info) { return std::string(info.param.name); });

// Waits up to 15 seconds. On a timeout it adds a failure and returns nothing, so callers assert
// has_value() before they read the result. hadValue is needed because a failed reply still hands
// out a Result, with status Failure.
std::optional<Result> reportOutcome(duzi::base::Reply<Result>* reply, bool* hadValue)
{
    QObject context;
    std::optional<Result> outcome;
    reply->subscribe(&context, [&](duzi::base::Reply<Result>* r) {
        outcome = r->value();
        *hadValue = r->hasValue();
    });
    if (!QTest::qWaitFor([&] { return outcome.has_value(); }, 15000))
        ADD_FAILURE() << "the report reply did not complete";
    return outcome;
}

TEST(ReportResultsTest, WithoutTheWebServiceTheReplyFails)
{
    // Starts as true, so the false expected below can only have come from the reply.
    bool hadValue = true;
    const auto outcome = reportOutcome(checkUserReported(Request()), &hadValue);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_FALSE(hadValue);
    EXPECT_EQ(outcome->status, Status::Failure);
}

// The check arrives as a GET and the report as a POST on the same path, so one server can give
// them different answers.
TEST(ReportResultsTest, RoomReportAndCheckThroughTheWebService)
{
    LocalHttpServer server;
    std::string lastTarget;
    // The handlers run on the server's threads while the test reads lastTarget on its own, so both
    // sides take this lock.
    std::mutex mutex;
    server.server().Get("/group", [&](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard<std::mutex> lock(mutex);
        lastTarget = request.target;
        response.set_content(R"({"status":"ok","already_reported":true})", "application/json");
    });
    server.server().Post("/group", [&](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard<std::mutex> lock(mutex);
        lastTarget = request.target;
        response.status = 422;
        response.set_content(R"({"error":{"code":422,"message":"reason missing"}})", "application/json");
    });
    ASSERT_TRUE(server.start());
    core::Router router(nullptr, nullptr, nullptr, std::make_shared<routertest::FakeUrlProcessor>());
    // The server's address is known only after start(), so the override has to come later than
    // that. The service address is filled into the report_room_url template when a request is
    // made.
    router.setRuntimeOverride(QJsonObject {
        { "client", QJsonObject { { "service_base_url", server.url(QString()).toString() } } },
        { "bootstrap", QJsonObject { { "report_room_url", "[SERVICE_URL]/group?ek=[LK]" } } },
    });
    core::Core::init();
    core::Core::Services services;
    services.webServices = std::make_shared<core::web::WebServices>(nullptr, &router, nullptr);
    core::Core::instance()->publish(services);

    Request request;
    request.roomId = brevont::domain::RoomId::fromTableId(5001);
    request.reason = QStringLiteral("spam");
    request.fileName = QStringLiteral("shot.png");
    request.image = QByteArray("PNG");
    bool hadValue = false;
    const auto checked = reportOutcome(checkRoomReported(request), &hadValue);
    ASSERT_TRUE(checked.has_value());
    EXPECT_TRUE(hadValue);
    EXPECT_EQ(checked->status, Status::AlreadyReported);
    {
        std::lock_guard<std::mutex> lock(mutex);
        // The room is named by its table id, appended to the filled-in template as id=5001.
        EXPECT_EQ(lastTarget, "/group?ek=SECRETKEY&id=5001");
    }

    const auto sent = reportOutcome(reportRoom(request), &hadValue);
    ASSERT_TRUE(sent.has_value());
    // The HTTP status is 422 as well as the code in the body, and the body is still parsed: the
    // caller gets Invalid with the server's message.
    EXPECT_EQ(sent->status, Status::Invalid);
    EXPECT_EQ(sent->message, "reason missing");
    // Takes the Core down while the router that its web services point to still exists, and leaves
    // none published for later tests.
    core::Core::destroy();
}

} // namespace
