// The contacts core against the simulated service: decorations of contacts, privacy checks,
// search and user look-ups over the web service, and the registration counter.

#include "EndToEndFixture.h"

#include "core/Core.h"
#include "core/MessageCastListener.h"
#include "core/MessageRuleManager.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/helpers/UserPrivacyChecker.h"
#include "core/managers/RegistrationTrackingManager.h"
#include "core/managers/ZulManager.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "core/web/WebServices.h"
#include "data/gateway/BvlibGateway.h"
#include "domain/UrlProcessor.h"
#include "duzi/base/Reply.h"
#include "sim/core/Recorder.h"
#include "sim/core/World.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/support/NullSettingsRepository.h"
#include "tests/support/WorldIds.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

class ContactsCoreUrls : public brevont::domain::UrlProcessor
{
public:
    QUrl process(const QUrl& url) const override { return url; }
};

class ContactsCoreSettings : public testsupport::NullSettingsRepository
{
public:
    QString trackingUuid() const override { return uuid; }
    void removeTrackingUuid() override { uuid.clear(); }
    QString uuid;
};

class ContactsCoreRules : public testsupport::NullSettingsRepository
{
public:
    int notificationRule(int rule) const override { return counters.value(rule); }
    void setNotificationRule(int rule, int shown) override { counters.insert(rule, shown); }
    QHash<int, int> counters;
};

class ContactsCoreEndToEnd : public e2etest::EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        if (HasFatalFailure())
            return;
        router_
            = std::make_unique<core::Router>(nullptr, nullptr, nullptr, std::make_shared<ContactsCoreUrls>());
        router_->setRuntimeOverride(QJsonObject { { "bootstrap",
            QJsonObject { { "websvc_url", sim().baseUrl() + QStringLiteral("/ws/mobile/") } } } });
        myInfo_ = std::make_unique<core::MyUserInfo>(gateway_, settings_);
        web_ = std::make_shared<core::web::WebServices>(myInfo_.get(), router_.get(), gateway_);
        users_ = std::make_unique<core::helpers::UserInfoQuery>(router_.get(), state_.get(), gateway_, web_);
        zuls_ = std::make_unique<core::managers::ZulManager>(
            myInfo_.get(), state_.get(), gateway_, users_.get());
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        zuls_.reset();
        users_.reset();
        web_.reset();
        myInfo_.reset();
        router_.reset();
        EndToEndClient::TearDown();
    }

    // HTTP requests of the user-information route so far, by path.
    QStringList userInfoRequests() const
    {
        QStringList paths;
        for (const sim::RecordedRequest& r :
            const_cast<ContactsCoreEndToEnd*>(this)->sim().recorder().requests()) {
            if (r.name.contains(QLatin1String("getMultiUserInfoByUids")))
                paths << r.name.section(QLatin1Char('/'), -1);
        }
        return paths;
    }

    std::unique_ptr<core::Router> router_;
    std::unique_ptr<core::MyUserInfo> myInfo_;
    std::shared_ptr<core::web::WebServices> web_;
    std::unique_ptr<core::helpers::UserInfoQuery> users_;
    std::unique_ptr<core::managers::ZulManager> zuls_;
};

TEST_F(ContactsCoreEndToEnd, ContactsCarryRoomCrownAndFlairFromTheService)
{
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([&] { return zuls_->findZul(world::bob); }, kWaitMs));
    const auto bob = zuls_->findZul(world::bob);
    // The world's picture names: the contact's and the own one.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return bob->profilePictureName() == std::optional<QString>("bob.png"); }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return myInfo_->profilePictureName() == std::optional<QString>("alice.png"); }, kWaitMs));

    EXPECT_TRUE(sim().control(QStringLiteral("room"), QStringLiteral("bob 5002")).startsWith("bob is in"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bob->roomName() == QStringLiteral("Music Corner"); }, kWaitMs));
    EXPECT_EQ(bob->roomId().tableId(), 5002);
    EXPECT_EQ(bob->flairIconName(), QStringLiteral("gold"));
    sim().control(QStringLiteral("crown"), QStringLiteral("bob 5 300"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bob->achievement().value() == 5; }, kWaitMs));
    EXPECT_EQ(bob->gift().value(), 300);
    sim().control(QStringLiteral("flair"), QStringLiteral("bob vip"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bob->flairIconName() == QStringLiteral("vip"); }, kWaitMs));
    sim().control(QStringLiteral("room"), QStringLiteral("bob none"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bob->roomName().isEmpty(); }, kWaitMs));
    EXPECT_TRUE(bob->roomId().isEmpty());
}

TEST_F(ContactsCoreEndToEnd, PrivacyChecksAreMergedAndFollowTheUsersSetting)
{
    core::helpers::UserPrivacyChecker checker(gateway_,
        std::shared_ptr<core::SessionState>(state_.get(), [](auto*) {}),
        std::make_shared<testsupport::NullSettingsRepository>());
    sim().control(QStringLiteral("privacy"), QStringLiteral("erin on"));
    signInAsAlice();
    QObject context;
    QStringList answers;
    const auto record = [&](const char* who) {
        return [&answers, who](duzi::base::Reply<bool>* r) {
            answers << QStringLiteral("%1:%2").arg(who, r->hasValue() ? (r->value() ? "yes" : "no") : "none");
        };
    };
    auto* first = checker.canIm(world::erin);
    EXPECT_EQ(checker.canIm(world::erin), first);
    first->subscribe(&context, record("erin"));
    checker.canIm(world::carol)->subscribe(&context, record("carol"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == 2; }, kWaitMs));
    answers.sort();
    EXPECT_EQ(answers, QStringList({ "carol:yes", "erin:no" }));
    EXPECT_EQ(sim().recorder().requestCount(118), 2);
    sim().control(QStringLiteral("privacy"), QStringLiteral("erin off"));
}

TEST_F(ContactsCoreEndToEnd, SearchAndLookUpsAskTheWebServiceOncePerCall)
{
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([&] { return zuls_->findZul(world::bob); }, kWaitMs));
    QSignalSpy finished(zuls_.get(), &core::managers::ZulManager::searchFinished);
    zuls_->search(QStringLiteral("er"));
    ASSERT_TRUE(finished.wait(kWaitMs));
    ASSERT_TRUE(zuls_->findZul(world::erin));
    EXPECT_TRUE(zuls_->findZul(world::erin)->isSearchResult());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !userInfoRequests().isEmpty(); }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return zuls_->findZul(world::erin)->profilePictureName() == std::optional<QString>("erin.png");
        },
        kWaitMs));

    // A service account, an unknown user and a known one: one request, every reply completes.
    QObject context;
    QStringList outcomes;
    for (auto* reply : zuls_->queryUsers({ 10, 999999, 1006 })) {
        reply->subscribe(&context, [&](duzi::base::Reply<int>* r) {
            outcomes << (r->hasValue() ? QString::number(r->value()) : QStringLiteral("none"));
        });
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcomes.size() == 3; }, kWaitMs));
    outcomes.sort();
    EXPECT_EQ(outcomes, QStringList({ "1006", "none", "none" }));
    EXPECT_EQ(userInfoRequests(), QStringList({ "1005", "999999,1006" }));
    EXPECT_TRUE(zuls_->findZul(1006)->isRecent());

    // Colours come by their legend code.
    std::optional<QColor> colour;
    users_->query({ world::carol })[0]->subscribe(
        &context, [&](duzi::base::Reply<brevont::domain::UserGeneralInfo>* r) {
            colour = r->hasValue() ? r->value().color : QColor();
        });
    ASSERT_TRUE(QTest::qWaitFor([&] { return colour.has_value(); }, kWaitMs));
    EXPECT_EQ(*colour, QColor(67, 160, 71));
}

TEST_F(ContactsCoreEndToEnd, TheRegistrationCounterIsSentOnce)
{
    ContactsCoreSettings settings;
    settings.uuid = QStringLiteral("3f2a-77");
    core::managers::RegistrationTrackingManager tracking(state_.get(), &settings, gateway_);
    emit gateway_->registrationSucceeded(1001, QStringLiteral("alice"));
    signInAsAlice();
    ASSERT_TRUE(sim().recorder().waitForRequest(21, kWaitMs));
    EXPECT_TRUE(settings.uuid.isEmpty());
    emit gateway_->registrationSucceeded(1001, QStringLiteral("alice"));
    emit state_->loggedIn(false);
    QTest::qWait(100); // nothing more may go out: only a wait shows that
    EXPECT_EQ(sim().recorder().requestCount(21), 1);
}

TEST_F(ContactsCoreEndToEnd, CastsFollowTheirDisplayRules)
{
    auto rules = std::make_shared<ContactsCoreRules>();
    core::MessageCastListener casts(gateway_, std::make_shared<core::MessageRuleManager>(rules));
    QStringList shown;
    QObject::connect(&casts, &core::MessageCastListener::messageReceived, &casts,
        [&](const QSharedPointer<brevont::domain::MessageCastData>& cast) { shown << cast->primaryText; });
    signInAsAlice();
    for (const char* text : { "rule=7/2 one", "rule=7/2 two", "rule=7/2 three", "plain" })
        sim().control(QStringLiteral("cast"), QString::fromUtf8(text));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.contains(QStringLiteral("plain")); }, kWaitMs));
    EXPECT_EQ(shown, QStringList({ "one", "two", "plain" }));
    EXPECT_EQ(rules->counters.value(7), 2);
}

TEST_F(ContactsCoreEndToEnd, ContactControlWordsCheckTheirArguments)
{
    for (const auto& [verb, argument] :
        std::vector<std::pair<const char*, const char*>> { { "privacy", "bob maybe" },
            { "privacy", "nobody on" }, { "crown", "bob high" }, { "flair", "bob" }, { "room", "bob 9" },
            { "bigroom", "many" }, { "bigroom", "200001" }, { "bigroom", "10 9999" } }) {
        EXPECT_TRUE(sim().control(QString::fromUtf8(verb), QString::fromUtf8(argument)).startsWith("error:"))
            << verb << " " << argument;
    }
    EXPECT_EQ(sim().control(QStringLiteral("bigroom"), QStringLiteral("2000")),
        QStringLiteral("Lounge has 2000 made-up guests"));
    sim::WorldRoom lounge;
    ASSERT_TRUE(sim().world().roomByTable(5001, &lounge));
    EXPECT_EQ(lounge.crowd, 2000);
    sim().control(QStringLiteral("bigroom"), QStringLiteral("0"));
}

TEST_F(ContactsCoreEndToEnd, AFailedLookUpCompletesAndTheNextOneAsksAgain)
{
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([&] { return zuls_->findZul(world::bob); }, kWaitMs));
    EXPECT_FALSE(sim()
                     .control(QStringLiteral("rest-fail"), QStringLiteral("getMultiUserInfoByUids 1"))
                     .startsWith("error:"));
    QObject context;
    QStringList outcomes;
    const auto record = [&](duzi::base::Reply<int>* r) {
        outcomes << (r->hasValue() ? QString::number(r->value()) : QStringLiteral("none"));
    };
    zuls_->queryUser(1006)->subscribe(&context, record);
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcomes.size() == 1; }, kWaitMs));
    zuls_->queryUser(1006)->subscribe(&context, record);
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcomes.size() == 2; }, kWaitMs));
    EXPECT_EQ(outcomes, QStringList({ "none", "1006" }));
    EXPECT_EQ(userInfoRequests(), QStringList({ "1006", "1006" }));
}

TEST_F(ContactsCoreEndToEnd, AnUnansweredPrivacyCheckEndsWithTheSession)
{
    core::helpers::UserPrivacyChecker checker(gateway_,
        std::shared_ptr<core::SessionState>(state_.get(), [](auto*) {}),
        std::make_shared<testsupport::NullSettingsRepository>());
    EXPECT_EQ(sim().control(QStringLiteral("privacy-hold"), QStringLiteral("on")),
        QStringLiteral("privacy checks wait"));
    signInAsAlice();
    auto* pending = checker.canIm(world::erin);
    EXPECT_EQ(checker.canIm(world::erin), pending);
    std::optional<bool> withValue;
    QObject context;
    pending->subscribe(&context, [&](duzi::base::Reply<bool>* r) { withValue = r->hasValue(); });
    ASSERT_TRUE(sim().recorder().waitForRequest(118, kWaitMs));

    QSignalSpy loggedOut(state_.get(), &core::SessionState::loggedOut);
    controller_->logout();
    ASSERT_TRUE(loggedOut.count() > 0 || loggedOut.wait(kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return withValue.has_value(); }, kWaitMs));
    EXPECT_FALSE(*withValue);

    sim().control(QStringLiteral("privacy-hold"), QStringLiteral("off"));
    signInAsAlice();
    std::optional<bool> allowed;
    checker.canIm(world::erin)->subscribe(&context, [&](duzi::base::Reply<bool>* r) {
        allowed = r->hasValue() && r->value();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return allowed.has_value(); }, kWaitMs));
    EXPECT_TRUE(*allowed);
    EXPECT_EQ(sim().recorder().requestCount(118), 2);
}

TEST_F(ContactsCoreEndToEnd, ASearchAndANicknameLookUpEachTakeTheirOwnAnswer)
{
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([&] { return zuls_->findZul(world::bob); }, kWaitMs));
    QSignalSpy finished(zuls_.get(), &core::managers::ZulManager::searchFinished);
    std::optional<int> found;
    QObject context;
    zuls_->search(QStringLiteral("a"));
    users_->findUserIdByNickname(QStringLiteral("Erin"))->subscribe(&context, [&](duzi::base::Reply<int>* r) {
        found = r->hasValue() ? r->value() : -1;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return found.has_value() && finished.count() == 1; }, kWaitMs));
    EXPECT_EQ(*found, world::erin);
    EXPECT_TRUE(zuls_->findZul(1004)->isSearchResult()) << "dave matched the contact search";
    EXPECT_FALSE(zuls_->findZul(world::erin)) << "erin was only looked up";
}

} // namespace
