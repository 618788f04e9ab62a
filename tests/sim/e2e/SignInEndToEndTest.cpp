// Sign-in against the simulated service through the real engine library, the engine wrapper,
// the gateway and the session objects, wired as the application wires them.

#include "core/session/FederatedSession.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/session/SessionQos.h"
#include "core/session/SessionState.h"
#include "data/gateway/BvlibGateway.h"
#include "testkit/EnginePump.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/support/sim/SimFixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

constexpr int kWaitMs = 15000;

class NoQos : public core::SessionQos
{
public:
    void setUserId(int) override { }
    void setNickname(const QString&) override { }
};

class NoFederation : public core::FederatedSession
{
public:
    brevont::domain::LoginType loginType() const override
    {
        return brevont::domain::LoginType::NicknamePassword;
    }
    QString token() const override { return QString(); }
};

class SignInEndToEnd : public sim::testing::SimFixture
{
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        if (HasFatalFailure())
            return;
        pump = std::make_unique<testkit::EnginePump>();
        gateway = std::make_shared<brevont::data::BvlibGateway>();
        // By full path: the test program need not find the library next to itself by rpath.
        const QString engine = QDir(QCoreApplication::applicationDirPath()).filePath("bvlib_protobuf.dll");
        ASSERT_TRUE(brevont::vesk::bvlib::BvlibWrapper::instance()->loadEngine(engine))
            << engine.toStdString();

        settings = std::make_shared<sessiontest::FakeSessionSettings>();
        controller = std::make_unique<core::SessionController>(
            settings.get(), &qos, gateway, std::make_shared<NoFederation>());
        state = std::make_unique<core::SessionState>(controller.get());
        myInfo = std::make_unique<core::MyUserInfo>(gateway, settings);

        // The service accepts sign-ins only after the start-up request.
        QSignalSpy bootstrap(gateway.get(), &brevont::domain::ServerGateway::bootstrapReceived);
        brevont::domain::StartupDataRequest request;
        request.appVersion = QStringLiteral("1.0.0");
        request.buildNumber = QStringLiteral("1");
        request.installId = QStringLiteral("e2e-install");
        request.bootstrapEndpoints = QStringList { QStringLiteral("https://bootstrap.invalid/") };
        request.buildTime = QDateTime::currentDateTime();
        gateway->startupData(request);
        ASSERT_TRUE(bootstrap.wait(kWaitMs));
        ASSERT_TRUE(QTest::qWaitFor([this] { return gateway->startupDataValue() == 130; }, kWaitMs));
    }

    void TearDown() override
    {
        myInfo.reset();
        state.reset();
        controller.reset();
        gateway.reset();
        pump.reset();
        SimFixture::TearDown();
    }

    std::unique_ptr<testkit::EnginePump> pump;
    std::shared_ptr<brevont::data::BvlibGateway> gateway;
    std::shared_ptr<sessiontest::FakeSessionSettings> settings;
    NoQos qos;
    std::unique_ptr<core::SessionController> controller;
    std::unique_ptr<core::SessionState> state;
    std::unique_ptr<core::MyUserInfo> myInfo;
};

TEST_F(SignInEndToEnd, RightPasswordSignsInAndLoadsOwnUser)
{
    QSignalSpy loggedIn(state.get(), &core::SessionState::loggedIn);
    QSignalSpy failed(state.get(), &core::SessionState::loggingInFailed);
    controller->login(QStringLiteral("alice"), QStringLiteral("secret"), false);
    ASSERT_TRUE(loggedIn.wait(kWaitMs));
    EXPECT_EQ(loggedIn.count(), 1);
    EXPECT_FALSE(loggedIn.at(0).at(0).toBool());
    EXPECT_TRUE(state->isLoggedIn());
    EXPECT_EQ(failed.count(), 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return myInfo->isLoaded(); }, kWaitMs));
    EXPECT_EQ(myInfo->nickname(), QStringLiteral("alice"));
    EXPECT_GT(myInfo->uid(), 0);
    EXPECT_EQ(controller->loggedInNickname(), QStringLiteral("alice"));
}

TEST_F(SignInEndToEnd, WrongPasswordReportsTheFailure)
{
    QSignalSpy passwordWrong(gateway.get(), &brevont::domain::ServerGateway::passwordWrong);
    QSignalSpy failed(state.get(), &core::SessionState::loggingInFailed);
    QSignalSpy loggedIn(state.get(), &core::SessionState::loggedIn);
    controller->login(QStringLiteral("alice"), QStringLiteral("not-her-password"), false);
    ASSERT_TRUE(failed.wait(kWaitMs));
    EXPECT_EQ(passwordWrong.count(), 1);
    EXPECT_EQ(failed.at(0).at(0).value<brevont::domain::LoginError>(),
        brevont::domain::LoginError::WrongCredentials);
    EXPECT_EQ(loggedIn.count(), 0);
    EXPECT_FALSE(state->isLoggedIn());
    EXPECT_FALSE(myInfo->isLoaded());
}

TEST_F(SignInEndToEnd, ContactsArriveAndTheSessionSurvivesAServiceDrop)
{
    using brevont::domain::ServerGateway;
    QSignalSpy contacts(gateway.get(), &ServerGateway::zulsAdded);
    QSignalSpy ownInfo(gateway.get(), &ServerGateway::myInfoChanged);
    QSignalSpy loggedIn(state.get(), &core::SessionState::loggedIn);
    QSignalSpy loggedOut(gateway.get(), &ServerGateway::logoutStarted);
    controller->login(QStringLiteral("alice"), QStringLiteral("secret"), false);
    ASSERT_TRUE(loggedIn.wait(kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return contacts.count() > 0; }, kWaitMs));
    EXPECT_GE(ownInfo.count(), 1);
    // Alice's contacts in the fixture world.
    QStringList names;
    for (const QList<QVariant>& call : contacts) {
        for (const auto& entry : call.at(0).value<brevont::domain::metatypes::ZulList>())
            names << entry.second;
    }
    EXPECT_TRUE(names.contains(QStringLiteral("bob"))) << names.join(',').toStdString();

    // Connected and quiet: no sign-out while nothing happens.
    QTest::qWait(500);
    EXPECT_EQ(loggedOut.count(), 0);
    EXPECT_TRUE(state->isLoggedIn());

    // The service drops the connection; the engine reconnects and resumes the session.
    QSignalSpy reconnecting(gateway.get(), &ServerGateway::reconnectStarted);
    QSignalSpy succeeded(gateway.get(), &ServerGateway::loginSucceeded);
    const int ownInfoBefore = ownInfo.count();
    ASSERT_GE(sim().dropChatConnections(), 1);
    ASSERT_TRUE(reconnecting.count() > 0 || reconnecting.wait(kWaitMs));
    ASSERT_TRUE(succeeded.count() > 0 || succeeded.wait(kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ownInfo.count() > ownInfoBefore; }, kWaitMs));
    EXPECT_EQ(loggedOut.count(), 0);
    EXPECT_TRUE(state->isLoggedIn());
    EXPECT_EQ(controller->loggedInNickname(), QStringLiteral("alice"));
    EXPECT_EQ(sim().relayConnectionCount() > 0, true);
}

} // namespace
