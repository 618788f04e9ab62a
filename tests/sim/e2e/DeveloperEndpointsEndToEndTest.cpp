// The developer console's endpoint switch against the simulated service: choosing the other
// endpoint set while signed in signs out (CliShutdownSession) and then starts up again naming the
// other set's bootstrap, which the service answers from that set.

#include "EndToEndFixture.h"

#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "core/web/WebServices.h"
#include "data/developer/DeveloperRepository.h"
#include "data/gifts/GiftStoreRepositoryImpl.h"
#include "sim/core/Recorder.h"
#include "support/NullSettingsRepository.h"
#include "tests/core/router/RouterFakes.h"

#include "ClientRequests.pb.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

class DeveloperEndpointsEndToEnd : public e2etest::EndToEndClient
{
protected:
    // The chat requests recorded from `from` on: type and summary.
    QVector<QPair<int, QString>> chatRequestsFrom(int from)
    {
        QVector<QPair<int, QString>> list;
        const auto requests = sim().recorder().requests();
        for (int i = from; i < requests.size(); ++i) {
            if (requests[i].channel == 0)
                list.append({ requests[i].type, requests[i].summary });
        }
        return list;
    }
};

TEST_F(DeveloperEndpointsEndToEnd, AnEndpointSwitchSignsOutThenStartsUpFromTheOtherSet)
{
    signInAsAlice();
    QFile file(configPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject config = QJsonDocument::fromJson(file.readAll()).object();
    QSignalSpy bootstrap(gateway_.get(), &brevont::domain::ServerGateway::bootstrapReceived);
    // The router asks for the bootstrap of the current set once, as at start-up.
    core::Router router(std::make_shared<routertest::FakeLocalConfig>(config), gateway_, nullptr, nullptr);
    ASSERT_TRUE(bootstrap.wait(kWaitMs));

    brevont::data::DeveloperRepository::Environment env;
    env.setExitAction = [](brevont::data::ExitAction) {};
    env.quit = [] {};
    env.ask = [](const QString&) { return false; };
    env.logout = [this] { controller_->logout(); };
    brevont::data::DeveloperRepository repository(
        &router, nullptr, state_.get(), std::make_shared<testsupport::NullSettingsRepository>(), nullptr, nullptr, env);
    EXPECT_EQ(repository.currentBootstrapEndpoints(), "sim");
    const QStringList alt = repository.bootstrapEndpoints().value(QStringLiteral("sim-alt"));
    ASSERT_EQ(alt, QStringList { sim().baseUrl() + QStringLiteral("/sim/bootstrap?set=alt") });

    const int before = sim().recorder().requests().size();
    bootstrap.clear();
    QSignalSpy loggedOut(state_.get(), &core::SessionState::loggedOut);
    repository.setBootstrapEndpoints(QStringLiteral("sim-alt"), alt);
    ASSERT_TRUE(loggedOut.count() > 0 || loggedOut.wait(kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(bootstrap.count() > 0, kWaitMs);

    const auto requests = chatRequestsFrom(before);
    int shutdown = -1;
    int startup = -1;
    for (int i = 0; i < requests.size(); ++i) {
        if (requests[i].first == Cli_ShutdownSession && shutdown < 0)
            shutdown = i;
        if (requests[i].first == Cli_StartupData && startup < 0)
            startup = i;
    }
    ASSERT_GE(shutdown, 0) << "no CliShutdownSession";
    ASSERT_GT(startup, shutdown) << "no CliStartupData after it";
    EXPECT_EQ(requests[startup].second, QStringLiteral("1 bootstrap endpoints: ") + alt.first());
    EXPECT_EQ(bootstrap.first().at(0).toJsonObject().value(QStringLiteral("sim_set")).toString(), "alt");
    EXPECT_EQ(repository.currentBootstrapEndpoints(), "sim-alt");
    EXPECT_TRUE(repository.serverBootstrapContents().contains(QStringLiteral("\"sim_set\"")));
    EXPECT_TRUE(sim().recorder().violations().isEmpty());
}

// The sign-out of the switch empties the own user's information, as start-up wires it; the gift
// store asks nothing for the session that ended, and checks again with the next sign-in's key.
TEST_F(DeveloperEndpointsEndToEnd, TheGiftStoreAsksNothingAfterTheSwitchSignedOut)
{
    QFile file(configPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject config = QJsonDocument::fromJson(file.readAll()).object();
    QSignalSpy bootstrap(gateway_.get(), &brevont::domain::ServerGateway::bootstrapReceived);
    core::Router router(std::make_shared<routertest::FakeLocalConfig>(config), gateway_, nullptr, nullptr);
    ASSERT_TRUE(bootstrap.wait(kWaitMs));
    auto me = std::make_shared<core::MyUserInfo>(gateway_, settings_);
    QObject::connect(state_.get(), &core::SessionState::loggedOut, me.get(), [info = me.get()] { info->reset(); });
    auto web = std::make_shared<core::web::WebServices>(me.get(), &router, gateway_);
    web->setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::shared_ptr<core::SessionState> state(state_.get(), [](core::SessionState*) {});
    brevont::data::GiftStoreRepositoryImpl store(me, state, web, dir.path());
    QSignalSpy ready(&store, &brevont::data::GiftStoreRepositoryImpl::dataReady);
    signInAsAlice();
    ASSERT_TRUE(ready.wait(kWaitMs)) << "the first session's check";
    ASSERT_NE(me->achievementValue(), 0) << "alice's level differs from an emptied record's";

    brevont::data::DeveloperRepository::Environment env;
    env.setExitAction = [](brevont::data::ExitAction) {};
    env.quit = [] {};
    env.ask = [](const QString&) { return false; };
    env.logout = [this] { controller_->logout(); };
    brevont::data::DeveloperRepository repository(
        &router, nullptr, state_.get(), std::make_shared<testsupport::NullSettingsRepository>(), nullptr, nullptr, env);
    bootstrap.clear();
    QSignalSpy loggedOut(state_.get(), &core::SessionState::loggedOut);
    repository.setBootstrapEndpoints(QStringLiteral("sim-alt"), repository.bootstrapEndpoints().value(QStringLiteral("sim-alt")));
    ASSERT_TRUE(loggedOut.count() > 0 || loggedOut.wait(kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(bootstrap.count() > 0, kWaitMs);
    EXPECT_FALSE(store.isDataReady());

    ready.clear();
    signInAsAlice();
    ASSERT_TRUE(ready.wait(kWaitMs)) << "the next session's check";
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

} // namespace
