// The attribution service's road: signed launch events as the service checks them, a
// registration's in-app event, and an invitation link made shareable (short link, then wrapped
// with the signed-in user's history token).

#include "EndToEndFixture.h"

#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "data/analytics/AppsFlyer.h"
#include "data/analytics/AppsFlyerApi.h"
#include "data/deeplinks/DeepLinkUtilsImpl.h"
#include "data/gateway/BvlibGateway.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/support/NullSettingsRepository.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Sends events and links through real attribution clients and checks them in the simulated
// service's own record of requests. A launch goes out as "first_open" while the count kept here is
// 0 and as "session" once an accepted launch has raised it. Clients made by newApi share that
// count, the router and the user info, so a new client stands for a new start of the program. The
// record grows through a whole test, so requests are picked by their position since its beginning.
class AttributionCountSettings : public testsupport::NullSettingsRepository
{
public:
    int appsFlyerInitCount() const override { return count; }
    // Takes no value: each call adds one, so the count tells how many launches were accepted.
    void setAppsFlyerInitCount() override { ++count; }
    int count = 0;
};

class AttributionEndToEnd : public e2etest::EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        if (HasFatalFailure())
            return;
        router_ = std::shared_ptr<core::Router>(serviceRouter());
        me_ = std::make_shared<core::MyUserInfo>(gateway_, settings_);
        // Comes last because newApi passes on the router, the user info and the gateway, which
        // have to exist by then.
        api_ = newApi();
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        // The client is released before the objects it was given, and all of them before the base
        // takes down the rest.
        api_.reset();
        me_.reset();
        router_.reset();
        EndToEndClient::TearDown();
    }

    std::shared_ptr<brevont::data::AppsFlyerApi> newApi()
    {
        auto api = std::make_shared<brevont::data::AppsFlyerApi>(me_, router_, count_, gateway_);
        api->setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
        return api;
    }

    // Gives back the whole record even after a timeout, possibly shorter than count. Callers
    // therefore use value(i), which yields an empty request when out of range, so the comparison
    // fails without a crash.
    QVector<sim::AttributionRequest> requestsWhen(int count)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return sim().attributionRequests().size() >= count; }, kWaitMs));
        return sim().attributionRequests();
    }

    // Empty when the reply ends without a value and also when it does not end in time; the timeout
    // is reported as a failure as well.
    static std::optional<QUrl> linkOf(duzi::base::Reply<QUrl>* reply)
    {
        std::optional<QUrl> got;
        bool done = false;
        // Declared after the variables the callback writes to, so it is destroyed before them.
        QObject context;
        reply->subscribe(&context, [&](duzi::base::Reply<QUrl>* r) {
            done = true;
            if (r->hasValue())
                got = r->value();
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, kWaitMs));
        return got;
    }

    std::shared_ptr<core::Router> router_;
    std::shared_ptr<core::MyUserInfo> me_;
    std::shared_ptr<AttributionCountSettings> count_ = std::make_shared<AttributionCountSettings>();
    std::shared_ptr<brevont::data::AppsFlyerApi> api_;
};

TEST_F(AttributionEndToEnd, FirstOpenThenSessionOnlyOnceAccepted)
{
    ASSERT_EQ(sim().control(QStringLiteral("attribution-status"), QStringLiteral("403")).left(5), QStringLiteral("attri"));
    api_->sendLaunchEvent();
    ASSERT_EQ(requestsWhen(1).value(0).kind, QStringLiteral("first_open"));
    // The request is recorded before its answer has reached the client. That nothing changes
    // cannot be polled for, so the refusal gets 100 ms to arrive.
    QTest::qWait(100);
    EXPECT_EQ(count_->count, 0); // refused: the next start tries "first_open" again

    // Each later start is a client of its own, alive until its answer is in.
    sim().control(QStringLiteral("attribution-status"), QStringLiteral("202"));
    const auto second = newApi();
    second->sendLaunchEvent();
    ASSERT_EQ(requestsWhen(2).value(1).kind, QStringLiteral("first_open"));
    // The third client may start once the count is 1; any earlier it would read 0 and send
    // "first_open" again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return count_->count == 1; }, kWaitMs));

    const auto third = newApi();
    third->sendLaunchEvent();
    const sim::AttributionRequest session = requestsWhen(3).value(2);
    EXPECT_EQ(session.kind, QStringLiteral("session"));
    EXPECT_EQ(session.status, 202);
    // Nobody is signed in during this test, so the event carries no user id; the registration
    // below does.
    EXPECT_FALSE(QJsonDocument::fromJson(session.body).object().contains(QStringLiteral("customer_user_id")));
    // The service recomputed every signature and found each body in its compact form.
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

TEST_F(AttributionEndToEnd, RegistrationAndAnInvitationLinkOfTheSignedInUser)
{
    brevont::data::analytics::AppsFlyer backEnd(api_, me_);
    // Made before the sign-in, since the token may arrive while that is still running.
    QSignalSpy token(gateway_.get(), &brevont::domain::ServerGateway::imChatHistoryTokenReceived);
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return me_->isLoaded(); }, kWaitMs));
    // The wrapping service takes the chat-history token the sign-in hands out.
    ASSERT_TRUE(token.count() > 0 || token.wait(kWaitMs));
    backEnd.registrationCompleted(me_->uid(), me_->nickname(), brevont::domain::LoginType::Email);
    const QJsonObject registration = QJsonDocument::fromJson(requestsWhen(1).value(0).body).object();
    EXPECT_EQ(registration.value(QStringLiteral("event_name")).toString(), QStringLiteral("af_complete_registration"));
    // The id has to travel as text: toString() on a JSON number gives an empty string.
    EXPECT_EQ(registration.value(QStringLiteral("customer_user_id")).toString(), QString::number(me_->uid()));

    brevont::data::DeepLinkUtilsImpl links(
        [](int) { return QString(); }, [this] { return me_->inviteCode(); }, api_, [] { return true; });
    const std::optional<QUrl> shared = linkOf(links.inviteCodeLink());
    ASSERT_TRUE(shared.has_value());
    EXPECT_TRUE(shared->path().startsWith(QStringLiteral("/l/"))) << shared->toString().toStdString();
    // Counted from the start of the test: 0 is the registration, 1 the short link, 2 its wrapping.
    const QVector<sim::AttributionRequest> requests = requestsWhen(3);
    EXPECT_EQ(requests.value(1).kind, QStringLiteral("shortlink"));
    EXPECT_EQ(requests.value(2).kind, QStringLiteral("wrap"));
    EXPECT_TRUE(QJsonDocument::fromJson(requests.value(2).body)
                    .object()
                    .value(QStringLiteral("url"))
                    .toString()
                    .contains(QStringLiteral("/s/")));

    // A short-link answer that is no link: the long link is wrapped instead.
    sim().control(QStringLiteral("attribution-shortlink"), QStringLiteral("junk"));
    ASSERT_TRUE(linkOf(links.inviteCodeLink()).has_value());
    // The second invitation adds requests 3 and 4, the failed short link and the wrapping, so the
    // fifth request holds the address that was wrapped.
    const QString wrappedLong
        = QJsonDocument::fromJson(requestsWhen(5).value(4).body).object().value(QStringLiteral("url")).toString();
    EXPECT_TRUE(wrappedLong.contains(QStringLiteral("/onelink/sImL?"))) << wrappedLong.toStdString();
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

} // namespace
