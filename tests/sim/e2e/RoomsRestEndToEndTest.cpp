// The rooms' REST calls of the client against the simulated service: the mention search of a
// room and the report flow (check, refused send, send, repeated send, check again).

#include "LoginKeyUrls.h"
#include "core/Core.h"
#include "core/router/Router.h"
#include "core/web/WebServices.h"
#include "data/report/ReportResults.h"
#include "domain/UrlProcessor.h"
#include "duzi/base/Reply.h"
#include "sim/core/World.h"
#include "tests/support/sim/SimFixture.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QTest>
#include <QUrlQuery>

#include <optional>

namespace {

using brevont::data::report::Status;

// Waits for an asynchronous reply and hands back its value. The result is empty both when the
// reply ends without a value and when nothing comes in time; only the second adds a failure here,
// so callers still have to assert has_value() before they read it.
template <typename T> std::optional<T> roomsRestAwait(duzi::base::Reply<T>* reply)
{
    // The callback writes to done and value by reference, so it must not run once this call has
    // returned; the context given to subscribe is local to the call as well.
    QObject context;
    bool done = false;
    std::optional<T> value;
    reply->subscribe(&context, [&](duzi::base::Reply<T>* r) {
        done = true;
        if (r->hasValue())
            value = r->value();
    });
    // qWaitFor runs the event loop while it polls, which lets the answer arrive on this same
    // thread. ADD_FAILURE fits here because a fatal assertion cannot be used in a function that
    // returns a value.
    if (!QTest::qWaitFor([&] { return done; }, 15000))
        ADD_FAILURE() << "no answer";
    return value;
}

class RoomsRestEndToEnd : public sim::testing::SimFixture
{
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // code below would go on with no running service.
        if (HasFatalFailure())
            return;
        const QString aliceKey = e2etest::worldLoginKey(sim().world(), QStringLiteral("alice"));
        ASSERT_FALSE(aliceKey.isEmpty());
        // The URL processor carries alice's login key, so the key has to be fetched first.
        router = e2etest::bootstrapRouter(sim().baseUrl(),
            QJsonObject { { "livesearch_url", sim().baseUrl() },
                { "report_room_url", "[SERVICE_URL]/client/desktop/api/report/group?lang=[LANG]&ek=[LK]" },
                { "report_user_url", "[SERVICE_URL]/client/desktop/api/report/profile?lang=[LANG]&ek=[LK]" } },
            std::make_shared<e2etest::LoginKeyUrlProcessor>(aliceKey, QStringLiteral("x")));
        // The web services get a bare pointer to the router, which must therefore outlive them.
        web = std::make_shared<core::web::WebServices>(nullptr, router.get(), nullptr);
        // The report functions take only a request, with no service object, so the services are
        // published globally for them. The mention search is called on web directly.
        core::Core::init();
        core::Core::Services services;
        services.webServices = web;
        core::Core::instance()->publish(services);
    }

    void TearDown() override
    {
        // Core goes first because it was given a share of web; then web goes before the router it
        // points to.
        core::Core::destroy();
        web.reset();
        router.reset();
        SimFixture::TearDown();
    }

    std::unique_ptr<core::Router> router;
    std::shared_ptr<core::web::WebServices> web;
};

TEST_F(RoomsRestEndToEnd, MentionSearchListsTheRoomsPeople)
{
    const auto lounge = core::rooms::Id::fromTableId(5001);
    const auto all = roomsRestAwait(web->getMentionCandidates(lounge, QString(), 0));
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->userIds, QVector<int>({ 1001, 1003, 1102 }));
    EXPECT_FALSE(all->hasMore);

    const auto filtered = roomsRestAwait(web->getMentionCandidates(lounge, QStringLiteral("LO"), 0));
    ASSERT_TRUE(filtered.has_value());
    EXPECT_EQ(filtered->userIds, QVector<int>({ 1102 }));

    // A room the service does not know still gives a reply with a value: an empty list, not a
    // failed call.
    const auto unknown = roomsRestAwait(web->getMentionCandidates(core::rooms::Id::fromTableId(42), "", 0));
    ASSERT_TRUE(unknown.has_value());
    EXPECT_TRUE(unknown->userIds.isEmpty());
}

TEST_F(RoomsRestEndToEnd, ReportFlowForARoomAndAUser)
{
    // Both passes use the same room and user. The user pass expects Success at first although the
    // room was just reported, so the two kinds of report must be kept apart.
    for (const bool room : { true, false }) {
        brevont::data::report::Request request;
        request.roomId = brevont::domain::RoomId::fromTableId(5002);
        request.userId = 1002;
        request.fileName = QStringLiteral("1766150000000.jpg");
        // What the service looks for: a JPEG's first and last markers.
        request.image = QByteArray::fromHex("ffd8ffe000104a464946ffd9");
        const auto check
            = room ? &brevont::data::report::checkRoomReported : &brevont::data::report::checkUserReported;
        const auto send = room ? &brevont::data::report::reportRoom : &brevont::data::report::reportUser;

        auto outcome = roomsRestAwait(check(request));
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(outcome->status, Status::Success) << room;

        // No reason or comments are set yet. The refusal must not count as a report, or the
        // completed send below would answer AlreadyReported.
        outcome = roomsRestAwait(send(request));
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(outcome->status, Status::Invalid) << room;
        EXPECT_FALSE(outcome->message.isEmpty());

        request.reason = QStringLiteral("Spam or misleading");
        request.comments = QStringLiteral("posts links\nand more");
        outcome = roomsRestAwait(send(request));
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(outcome->status, Status::Success) << room;

        // The request is sent again unchanged. A repeat is a normal answer with its own status, so
        // the reply still has a value.
        outcome = roomsRestAwait(send(request));
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(outcome->status, Status::AlreadyReported) << room;

        outcome = roomsRestAwait(check(request));
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(outcome->status, Status::AlreadyReported) << room;
    }
}

} // namespace
