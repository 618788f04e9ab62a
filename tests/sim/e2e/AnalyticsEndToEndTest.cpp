// The analytics events of the sign-in pages and the application's life, as the service's collector
// receives them: the user's properties follow who is signed in.

#include "EndToEndFixture.h"

#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "data/analytics/AnalyticsImpl.h"
#include "data/analytics/BigQuerry.h"
#include "data/analytics/BigQuerryApi.h"
#include "tests/core/session/FakeSessionSettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using brevont::domain::LoginType;
using brevont::domain::analytics::Analytics;

// Sends real events through the program's analytics backend to the simulator's collector and reads
// them back as JSON. The same user info object serves the session and the backend, so a sign-in
// shows in the events' properties.
class AnalyticsEndToEnd : public e2etest::EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        if (HasFatalFailure())
            return;
        router_ = serviceRouter();
        me_ = std::make_shared<core::MyUserInfo>(gateway_, settings_);
        api_ = std::make_shared<brevont::big_query_api::BigQuerryApi>();
        api_->setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
        // The address comes from the router made for the simulated service, so the events go to
        // its collector.
        api_->setUrl(router_->bigQueryApiUrl());
        // The two codes given here are the ones the tests expect back as "advc" and "refc" in the
        // properties.
        analytics_.addBackend(std::make_shared<brevont::data::analytics::BigQuerry>(api_, me_, "ADV1", "REF2"));
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        api_.reset();
        me_.reset();
        router_.reset();
        EndToEndClient::TearDown();
    }

    // The collector's events once `count` arrived, in arrival order of their "event_time".
    QVector<QJsonObject> eventsWhen(int count)
    {
        // Waits for at least the number asked for and returns whatever has arrived, so a caller
        // that wants an exact number checks the size itself. A fatal assertion is not possible in
        // a function that returns a value, hence EXPECT.
        EXPECT_TRUE(QTest::qWaitFor([&] { return sim().analyticsEvents().size() >= count; }, kWaitMs));
        QVector<QJsonObject> events;
        // A body that is not a JSON object becomes an empty object here, which later matches no
        // search.
        for (const QByteArray& body : sim().analyticsEvents())
            events << QJsonDocument::fromJson(body).object();
        return events;
    }

    // Finds the first event with this action and one more matching text value, as several events
    // can share an action. Without a match it returns an empty object, for which "does not
    // contain" checks also hold, so the tests pair those with a check for a value that must be
    // there.
    static QJsonObject eventOf(const QVector<QJsonObject>& events, const QString& action, const QString& key,
        const QString& value)
    {
        for (const auto& e : events) {
            if (e.value("Action").toString() == action && e.value(key).toString() == value)
                return e;
        }
        return {};
    }

    static QJsonObject propertiesOf(const QJsonObject& event)
    {
        // The properties are the first entry of an array. If the array is missing or empty, the
        // result is an empty object and not a crash.
        return event.value("_UserProperties").toArray().at(0).toObject();
    }

    std::unique_ptr<core::Router> router_;
    std::shared_ptr<core::MyUserInfo> me_;
    std::shared_ptr<brevont::big_query_api::BigQuerryApi> api_;
    brevont::data::analytics::AnalyticsImpl analytics_;
};

TEST_F(AnalyticsEndToEnd, EventsCarryTheLaunchSourceAndTheSignedInUser)
{
    // Before the launch is reported the source is still "DIRECT".
    analytics_.appInstalled();
    // The source is changed between two events on purpose: the install before it must carry
    // "DIRECT" and the click after it "DEEP_LINK".
    analytics_.appLaunched(Analytics::AppLaunchSource::DeepLink);
    analytics_.logInGoogleClicked();
    signInAsAlice();
    // The calls below read the uid and the nickname from this object, so it must be loaded first.
    ASSERT_TRUE(QTest::qWaitFor([this] { return me_->isLoaded(); }, kWaitMs));
    analytics_.userLoggedIn(me_->uid(), me_->nickname(), LoginType::NicknamePassword);
    analytics_.enter2faCodePageOpened();
    analytics_.userLoggedOut();
    analytics_.connectionStatusChanged("Failed", "e1", "gone");

    // Launch, sign-in and sign-out change the properties only: four events.
    const QVector<QJsonObject> events = eventsWhen(4);
    // Seven calls were made, and the launch, the sign-in and the sign-out send nothing themselves,
    // which leaves 7 - 3 = 4. The check is fatal because the searches below rely on the full set.
    ASSERT_EQ(events.size(), 4);
    const QJsonObject install = eventOf(events, "install", "Category", "app");
    EXPECT_EQ(install.value("Object").toString(), "");
    EXPECT_EQ(propertiesOf(install).value("app_open_source").toString(), "DIRECT");
    EXPECT_EQ(propertiesOf(install).value("advc").toString(), "ADV1");
    EXPECT_EQ(propertiesOf(install).value("refc").toString(), "REF2");

    const QJsonObject click = eventOf(events, "button_click", "button_name", "GOOGLE");
    EXPECT_EQ(click.value("Category").toString(), "user");
    EXPECT_EQ(click.value("Object").toString(), "auth");
    EXPECT_EQ(propertiesOf(click).value("app_open_source").toString(), "DEEP_LINK");
    // The click came before the sign-in, so the user's id must not be in it yet.
    EXPECT_FALSE(propertiesOf(click).contains("user_id"));

    const QJsonObject page = eventOf(events, "page_open", "page_name", "ENTER_2FA_CODE");
    EXPECT_EQ(propertiesOf(page).value("user_id").toInt(), me_->uid());
    EXPECT_TRUE(propertiesOf(page).contains("verified"));

    const QJsonObject status = eventOf(events, "change", "status", "Failed");
    EXPECT_EQ(status.value("Object").toString(), "connection");
    EXPECT_EQ(status.value("message").toString(), "gone");
    // After the sign-out the id moves from "user_id" to "prev_user_id", so a later event can still
    // be linked to the last user without counting as his.
    EXPECT_FALSE(propertiesOf(status).contains("user_id"));
    EXPECT_EQ(propertiesOf(status).value("prev_user_id").toInt(), me_->uid());
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

// Registration sets only the user id: no registration date or verified flag until a sign-in.
TEST_F(AnalyticsEndToEnd, RegistrationCarriesOnlyTheNewUserId)
{
    // Nobody signs in here, so the 4242 found in the properties can only come from this call and
    // not from the user info.
    analytics_.registrationCompleted(4242, "newbie", LoginType::Email);
    analytics_.networkDisconnected();
    const QVector<QJsonObject> events = eventsWhen(2);
    const QJsonObject done = eventOf(events, "registration_complete", "Category", "ua");
    EXPECT_EQ(propertiesOf(done).value("user_id").toInt(), 4242);
    EXPECT_FALSE(propertiesOf(done).contains("user_registration_date"));
    EXPECT_FALSE(propertiesOf(done).contains("verified"));
    // Searched by its object, because a changed connection status is sent with the action "change"
    // too.
    const QJsonObject offline = eventOf(events, "change", "Object", "network");
    // The flag is sent as the text "false", not as a JSON boolean, for which toString() would give
    // an empty text.
    EXPECT_EQ(offline.value("is_connected").toString(), "false");
}

} // namespace
