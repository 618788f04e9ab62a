// Private-room administration from the client's API through the real gateway and chat engine to
// the simulated service: create, look up, rename, read the password, regenerate the token, delete.

#include "SessionStandIns.h"
#include "core/rooms/unlisted/PrivateRoomsApi.h"
#include "core/session/FederatedSession.h"
#include "core/session/QuitSignOut.h"
#include "core/session/SessionController.h"
#include "core/session/SessionQos.h"
#include "core/session/SessionState.h"
#include "data/gateway/BvlibGateway.h"
#include "duzi/base/Reply.h"
#include "testkit/EnginePump.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/sim/SimFixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <optional>

namespace {

using namespace brevont::domain;
using core::rooms::unlisted::PrivateRoomsApi;

// Limit for each wait on its own, in milliseconds; a test with several waits can take longer in
// total.
constexpr int privateRoomsWaitMs = 15000;

// The reply's value once it completed; nothing when it failed or did not complete in time.
template <typename T> std::optional<T> awaitPrivateRoomReply(duzi::base::Reply<T>* reply)
{
    // Lives as long as this call, like the locals the callback below captures by reference.
    QObject context;
    bool done = false;
    std::optional<T> value;
    // done is set whether or not there is a value, so a failed reply ends the wait at once instead
    // of using up the full 15 seconds.
    reply->subscribe(&context, [&](duzi::base::Reply<T>* r) {
        done = true;
        if (r->hasValue())
            value = r->value();
    });
    // Runs the event loop while waiting and checks the condition first, so a reply that has
    // already completed returns without delay.
    if (!QTest::qWaitFor([&] { return done; }, privateRoomsWaitMs))
        return std::nullopt;
    return value;
}

// Leaves each test with alice signed in and an api that shares its gateway with the session
// controller. Tests call the api, await the reply, and compare it with the signals the api emits
// alongside. SetUp goes through engine, startup data and login in that order, each step waiting
// for the one before.
class PrivateRoomsEndToEnd : public sim::testing::SimFixture
{
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        // An ASSERT in the base SetUp does not stop this function, hence the check.
        if (HasFatalFailure())
            return;
        pump = std::make_unique<testkit::EnginePump>();
        gateway = std::make_shared<brevont::data::BvlibGateway>();
        // The engine library is expected next to the test executable.
        const QString engine = QDir(QCoreApplication::applicationDirPath()).filePath("bvlib_protobuf.dll");
        ASSERT_TRUE(brevont::vesk::bvlib::BvlibWrapper::instance()->loadEngine(engine));
        settings = std::make_shared<sessiontest::FakeSessionSettings>();
        // Takes raw pointers to settings and qos, so both must outlive the controller; neither is
        // released in TearDown.
        controller = std::make_unique<core::SessionController>(
            settings.get(), &qos, gateway, std::make_shared<e2etest::NicknameSignInOnly>());
        state = std::make_unique<core::SessionState>(controller.get());
        api = std::make_unique<PrivateRoomsApi>(gateway);
        // The spy has to exist before startupData is called, or an early answer would go
        // unrecorded.
        QSignalSpy bootstrap(gateway.get(), &ServerGateway::bootstrapReceived);
        StartupDataRequest request;
        request.appVersion = QStringLiteral("1.0.0");
        request.buildNumber = QStringLiteral("1");
        request.installId = QStringLiteral("e2e-install");
        // The .invalid domain is reserved and never resolves, so this address cannot lead to a
        // real host.
        request.bootstrapEndpoints = QStringList { QStringLiteral("https://bootstrap.invalid/") };
        request.buildTime = QDateTime::currentDateTime();
        gateway->startupData(request);
        // Login comes only after the bootstrap answer. wait() notices only signals emitted once it
        // has started, so this relies on the answer arriving through the event loop.
        ASSERT_TRUE(bootstrap.wait(privateRoomsWaitMs));
        QSignalSpy loggedIn(state.get(), &core::SessionState::loggedIn);
        controller->login(QStringLiteral("alice"), QStringLiteral("secret"), false);
        ASSERT_TRUE(loggedIn.wait(privateRoomsWaitMs));
    }

    void TearDown() override
    {
        // As the user's quit ends the road: signed out while everything still exists.
        if (controller)
            core::signOutAtQuit(*controller);
        // Users go before what they use: the api and the state first, then the controller the
        // state points to, then the gateway, and the pump last since it was created first.
        api.reset();
        state.reset();
        controller.reset();
        gateway.reset();
        pump.reset();
        SimFixture::TearDown();
    }

    std::unique_ptr<testkit::EnginePump> pump;
    std::shared_ptr<brevont::data::BvlibGateway> gateway;
    std::shared_ptr<sessiontest::FakeSessionSettings> settings;
    // Held by value because the controller keeps its address; as a member it lasts until the
    // fixture is destroyed, after TearDown has reset the controller.
    e2etest::QosOfNobody qos;
    std::unique_ptr<core::SessionController> controller;
    std::unique_ptr<core::SessionState> state;
    std::unique_ptr<PrivateRoomsApi> api;
};

// Runs one room through its whole life in a single test, since each step depends on the last: the
// token from creation serves every call until regeneration replaces it.
TEST_F(PrivateRoomsEndToEnd, CreateLookUpRenameRegenerateAndDelete)
{
    // All spies are connected before the first call, so their counts cover the whole test.
    QSignalSpy created(api.get(), &PrivateRoomsApi::roomCreated);
    QSignalSpy renamed(api.get(), &PrivateRoomsApi::roomRenamed);
    QSignalSpy regenerated(api.get(), &PrivateRoomsApi::roomTokenRegenerated);
    QSignalSpy deleted(api.get(), &PrivateRoomsApi::roomDeleted);
    // Neither the room password nor a join token may reach a log line.
    testsupport::LogCapture log;

    const auto creation
        = awaitPrivateRoomReply(api->create({ "Quiet corner", QStringLiteral("door"), std::nullopt }));
    ASSERT_TRUE(creation.has_value());
    ASSERT_EQ(creation->status, 0);
    // Both fields are optional and are dereferenced right below, so their presence is asserted
    // first.
    ASSERT_TRUE(creation->joinToken && creation->privateId);
    const QString token = *creation->joinToken;
    const int privateId = *creation->privateId;
    // Checked without waiting: roomCreated must have been emitted by the time the reply is
    // delivered.
    ASSERT_EQ(created.count(), 1);
    EXPECT_EQ(created.at(0).at(0).toInt(), privateId);
    EXPECT_EQ(created.at(0).at(1).toString(), token);

    const auto infos = awaitPrivateRoomReply(api->roomInfoList({ token }));
    ASSERT_TRUE(infos.has_value());
    ASSERT_EQ(infos->size(), 1);
    EXPECT_EQ(infos->at(0).name, "Quiet corner");
    EXPECT_EQ(infos->at(0).privateId, privateId);
    // Locked because the room was created with a password.
    EXPECT_TRUE(infos->at(0).isLocked);
    EXPECT_EQ(infos->at(0).ownerNickname, std::optional<QString>("alice"));

    const auto password = awaitPrivateRoomReply(api->getPassword(token));
    ASSERT_TRUE(password.has_value());
    EXPECT_TRUE(password->success);
    EXPECT_EQ(password->password, "door");

    const auto update = awaitPrivateRoomReply(api->adminUpdate(token, "Loud corner", QString()));
    ASSERT_TRUE(update.has_value());
    EXPECT_EQ(update->status, 0);
    // The signal may come before or after the reply. A count of 1 covers the first case, where
    // wait() alone would run into its timeout.
    ASSERT_TRUE(renamed.count() == 1 || renamed.wait(privateRoomsWaitMs));
    EXPECT_EQ(renamed.at(0).at(1).toString(), "Loud corner");

    const auto cleared = awaitPrivateRoomReply(api->clearRoomHistory(token));
    ASSERT_TRUE(cleared.has_value());
    EXPECT_TRUE(cleared->success);

    const auto fresh = awaitPrivateRoomReply(api->regenerateJoinToken(token));
    ASSERT_TRUE(fresh.has_value());
    ASSERT_TRUE(fresh->success);
    ASSERT_TRUE(fresh->joinToken.has_value());
    // A new token has to differ from the old one, otherwise the stale-token check below would
    // delete the room.
    EXPECT_NE(*fresh->joinToken, token);
    ASSERT_TRUE(regenerated.count() == 1 || regenerated.wait(privateRoomsWaitMs));
    EXPECT_EQ(regenerated.at(0).at(1).toString(), *fresh->joinToken);

    // The old token no longer names the room.
    const auto stale = awaitPrivateRoomReply(api->deleteRoom(token));
    ASSERT_TRUE(stale.has_value());
    // A refusal is a completed reply with success false, not a failed reply, so the value is
    // present.
    EXPECT_FALSE(stale->success);
    // A refused deletion must not announce the room as deleted.
    EXPECT_EQ(deleted.count(), 0);

    const auto removed = awaitPrivateRoomReply(api->deleteRoom(*fresh->joinToken));
    ASSERT_TRUE(removed.has_value());
    EXPECT_TRUE(removed->success);
    ASSERT_EQ(deleted.count(), 1);
    // The signal identifies the room by its private id, which stayed the same when the token
    // changed.
    EXPECT_EQ(deleted.at(0).at(0).toInt(), privateId);

    const auto gone = awaitPrivateRoomReply(api->roomInfoList({}));
    ASSERT_TRUE(gone.has_value());
    EXPECT_TRUE(gone->isEmpty());

    // Read after the last call, so the log covers every request made with the password or either
    // token.
    const QString logged = log.text();
    EXPECT_FALSE(logged.contains("door"));
    EXPECT_FALSE(logged.contains(token));
    EXPECT_FALSE(logged.contains(*fresh->joinToken));
}

// The name is two spaces, so a name of nothing but whitespace counts as empty.
TEST_F(PrivateRoomsEndToEnd, AnEmptyNameIsRefused)
{
    QSignalSpy created(api.get(), &PrivateRoomsApi::roomCreated);
    const auto creation = awaitPrivateRoomReply(api->create({ "  ", std::nullopt, std::nullopt }));
    ASSERT_TRUE(creation.has_value());
    // The refusal arrives as an ordinary reply with a non-zero status and a message, and no
    // roomCreated follows.
    EXPECT_NE(creation->status, 0);
    EXPECT_TRUE(creation->errorMessage.has_value());
    EXPECT_EQ(created.count(), 0);
}

} // namespace
