// Locked rooms, removal from a room and the room admin's actions, through the real chat and audio
// engine libraries, the gateways and the room manager, against the simulated service.

#include "EndToEndFixture.h"

#include "core/rooms/ICurrentTalkers.h"
#include "core/rooms/IMember.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/MicTimerController.h"
#include "core/rooms/MutedByAdminNotificationPolicy.h"
#include "core/rooms/Session.h"
#include "core/rooms/TalkingWhileMutedPolicy.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "data/gateway/BvlibGateway.h"
#include "data/media/ZulxmediaGateway.h"
#include "testkit/EnginePump.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/support/WorldIds.h"
#include "vesk/audio/ZulxaudioWrapper.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace {

using brevont::domain::RoomId;
using core::rooms::Session;

// Drives one signed-in client through room changes that the simulated service decides: refused and
// accepted passwords, removal by an admin, muting, restriction, a presenter and a microphone time
// limit. A test signs in, joins through the manager, then calls the room session or orders a
// change through sim() and waits until the session or a policy object reports it. The manager
// works on the base fixture's gateway, media and user info, so it is made after the base SetUp and
// dropped before the base TearDown. Spies are attached before the change they watch, because their
// wait sees only later emissions.
class RoomStateEndToEnd : public e2etest::EndToEndRoomClient
{
protected:
    void SetUp() override
    {
        EndToEndRoomClient::SetUp();
        if (HasFatalFailure())
            return;

        // The services are a local struct that is adjusted before the manager is constructed from
        // it; the callbacks put in here are the ones the sessions under test use.
        core::rooms::ManagerServices services = e2etest::roomManagerServices(media_, myInfo_.get());
        services.session.roomMicTimerEnabled = [] { return true; };
        // Each store request becomes one "table:password" entry, so a forgotten password shows as
        // an entry with nothing after the colon, such as "5003:".
        services.session.storeRoomPassword = [this](const RoomId& id, const QString& password) {
            storedPasswords_ << QStringLiteral("%1:%2").arg(id.tableId()).arg(password);
        };
        manager_ = std::make_unique<core::rooms::Manager>(
            state_.get(), gateway_, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), services);
    }

    void TearDown() override
    {
        // Quitting comes first, while the manager still exists; the manager goes next, and the
        // state and gateway it was built on are left to the base fixture.
        quitAsTheProgramDoes();
        manager_.reset();
        EndToEndRoomClient::TearDown();
    }

    void signInAndLoad(const QString& nickname, const QString& password)
    {
        // ASSERT leaves only the function it stands in, so a sign-in that fails here does not by
        // itself end the calling test.
        signIn(nickname, password);
        ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded(); }, kWaitMs));
    }

    QSharedPointer<Session> joinAndWait(int table)
    {
        // Returns null when the manager has no session for the table, so callers assert on the
        // pointer. The waits use EXPECT because ASSERT cannot stand in a function that returns a
        // value.
        manager_->joinRoom(RoomId::fromTableId(table), 1);
        QSharedPointer<Session> s = manager_->findSession(RoomId::fromTableId(table));
        if (s) {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return s->isMemberListCompleted() && s->isConnectedToAudioServer(); }, kWaitMs));
        }
        return s;
    }

    std::unique_ptr<core::rooms::Manager> manager_;
    QStringList storedPasswords_;
};

TEST_F(RoomStateEndToEnd, DaveGetsIntoAlicesPlaceWithTheRightPassword)
{
    testsupport::LogCapture capture;
    signInAndLoad(QStringLiteral("dave"), QStringLiteral("dave1234"));
    manager_->joinRoom(RoomId::fromTableId(world::alicesPlaceTable), 1);
    const QSharedPointer<Session> place = manager_->findSession(RoomId::fromTableId(world::alicesPlaceTable));
    ASSERT_TRUE(place);
    // The event loop has not run since joinRoom returned, so the spies are in place before an
    // answer from the service can be handled.
    QSignalSpy asked(place.data(), &Session::passwordVerificationRequested);
    QSignalSpy failed(place.data(), &Session::passwordVerificationFailed);
    ASSERT_TRUE(asked.wait(kWaitMs));
    EXPECT_FALSE(place->isFullyJoined());

    QElapsedTimer clock;
    place->joinWithPassword(QStringLiteral("not-the-lockword"), true);
    // The clock starts right after the request, so the measured time holds the trip to the service
    // as well as the pause. The lower limit of 2800 ms leaves 200 ms of tolerance below three
    // seconds.
    clock.start();
    ASSERT_TRUE(failed.wait(kWaitMs));
    // About three seconds after the refusal, which comes quickly after the request.
    EXPECT_GE(clock.elapsed(), 2800);
    EXPECT_LE(clock.elapsed(), 6000);
    EXPECT_FALSE(place->isFullyJoined());
    // The wrong password was remembered, then forgotten at the refusal.
    EXPECT_EQ(storedPasswords_, (QStringList { "5003:not-the-lockword", "5003:" }));

    // The retry goes through the same session without a second joinRoom, which is why the manager
    // still counts one session afterwards.
    place->joinWithPassword(QStringLiteral("letmein"), false);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return place->isFullyJoined() && place->isMemberListCompleted(); }, kWaitMs));
    EXPECT_EQ(place->info()->name(), QStringLiteral("Alice's Place"));
    EXPECT_EQ(manager_->sessionCount(), 1);
    // Neither password reached a log line.
    EXPECT_FALSE(capture.text().contains(QStringLiteral("not-the-lockword")));
    EXPECT_FALSE(capture.text().contains(QStringLiteral("letmein")));
}

TEST_F(RoomStateEndToEnd, TheServiceRemovesAliceFromTheLounge)
{
    signInAndLoad(QStringLiteral("alice"), QStringLiteral("secret"));
    struct Case
    {
        const char* action;
        const char* message;
        bool banned;
        bool bounced;
        const char* reported;
    };
    // The rows run in this order in one signed-in session, and each pass joins the Lounge again,
    // also after the ban row. The bounce and ban rows report the admin's name, the kick row its
    // message.
    const Case cases[] = {
        { "bounce", "", false, true, "bounced:carol" },
        { "ban", "", true, false, "banned:carol" },
        { "kick", "Take a break", false, false, "kicked:Take a break" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        const QSharedPointer<Session> lounge = joinAndWait(world::loungeTable);
        ASSERT_TRUE(lounge && lounge->isFullyJoined());
        // Three signals write into one list, so comparing it with a single entry also proves that
        // the other two stayed silent.
        QStringList reported;
        QObject::connect(lounge.data(), &Session::youWereBounced,
            [&](const QString& admin) { reported << QStringLiteral("bounced:%1").arg(admin); });
        QObject::connect(lounge.data(), &Session::youWereBanned,
            [&](const QString& admin) { reported << QStringLiteral("banned:%1").arg(admin); });
        QObject::connect(lounge.data(), &Session::youWereKickedWithMessage,
            [&](const QString& message) { reported << QStringLiteral("kicked:%1").arg(message); });
        // The list is read once shutdowned has arrived, so the reason has to be reported before
        // the session says it is shut.
        QSignalSpy shut(lounge.data(), &Session::shutdowned);
        ASSERT_TRUE(sim().removeFromRoom(world::loungeGroup, world::alice, QString::fromLatin1(c.action),
            QStringLiteral("carol"), QString::fromLatin1(c.message)));
        ASSERT_TRUE(shut.wait(kWaitMs));
        EXPECT_EQ(reported, QStringList { QString::fromLatin1(c.reported) });
        EXPECT_EQ(lounge->joinState(), Session::Closed);
        EXPECT_EQ(lounge->wasBanned(), c.banned);
        EXPECT_EQ(lounge->wasBounced(), c.bounced);
        // The room window would close it; then the room is gone from the manager.
        lounge->close();
        EXPECT_EQ(manager_->sessionCount(), 0);
        QTest::qWait(100);
    }
}

TEST_F(RoomStateEndToEnd, AdminMuteAndTalkingWhileMutedReachThePolicies)
{
    signInAndLoad(QStringLiteral("alice"), QStringLiteral("secret"));
    const QSharedPointer<Session> lounge = joinAndWait(world::loungeTable);
    ASSERT_TRUE(lounge && lounge->isFullyJoined());
    core::rooms::MutedByAdminNotificationPolicy mutedByAdmin(lounge);
    core::rooms::TalkingWhileMutedPolicy talkingWhileMuted(lounge, [] { return true; });
    QSignalSpy adminNotice(
        &mutedByAdmin, &core::rooms::MutedByAdminNotificationPolicy::showNotificationRequested);
    QSignalSpy reminder(&talkingWhileMuted, &core::rooms::TalkingWhileMutedPolicy::showNotification);

    // The microphone is closed; the engine hears her anyway.
    lounge->setVoiceDetectionWhileMuted(true);
    ASSERT_EQ(sim().talkWhileMuted(world::loungeGroup, world::alice), 1);
    ASSERT_TRUE(reminder.wait(kWaitMs));

    // Switched on first so that the admin's mute has something to switch off; without it the check
    // after the notice would pass on an untouched session.
    lounge->setVoiceActivationMode(true);
    ASSERT_TRUE(lounge->isVoiceActivationModeOn());
    ASSERT_TRUE(sim().adminMute(world::loungeGroup, world::alice, QStringLiteral("carol")));
    ASSERT_TRUE(adminNotice.wait(kWaitMs));
    EXPECT_FALSE(lounge->isVoiceActivationModeOn());
    // After the admin's mute the reminder stays away.
    sim().talkWhileMuted(world::loungeGroup, world::alice);
    QTest::qWait(300); // no reminder may come: only a wait shows that
    EXPECT_EQ(reminder.count(), 1);
}

TEST_F(RoomStateEndToEnd, RoomAdminChangesReachTheSession)
{
    signInAndLoad(QStringLiteral("alice"), QStringLiteral("secret"));
    const QSharedPointer<Session> lounge = joinAndWait(world::loungeTable);
    ASSERT_TRUE(lounge && lounge->isFullyJoined());

    QSignalSpy presenter(lounge.data(), &Session::presenterChanged);
    ASSERT_TRUE(sim().setFeaturedMode(world::loungeGroup, 1, world::carol));
    ASSERT_TRUE(presenter.wait(kWaitMs));
    EXPECT_TRUE(lounge->isPresentationMode());
    EXPECT_EQ(lounge->presenterId(), world::carol);
    EXPECT_EQ(lounge->presenterName(), QStringLiteral("carol"));

    ASSERT_TRUE(sim().restrictMember(world::loungeGroup, world::alice, true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return lounge->ownMember()->isRestricted(); }, kWaitMs));
    // The restriction is waited for on her own member entry before this call, because the order
    // travels through the service and a call made at once could still succeed.
    EXPECT_FALSE(lounge->startTalking());
    ASSERT_TRUE(sim().restrictMember(world::loungeGroup, world::alice, false));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lounge->ownMember()->isRestricted(); }, kWaitMs));

    // A one-channel room gets a time limit: the countdown runs for echobot.
    const QSharedPointer<Session> music = joinAndWait(world::musicCornerTable);
    ASSERT_TRUE(music && music->isFullyJoined());
    EXPECT_FALSE(music->isMicTimerEnabled());
    ASSERT_TRUE(sim().setMicTimer(world::musicCornerGroup, 30));
    ASSERT_TRUE(QTest::qWaitFor([&] { return music->micTimerDuration() == 30; }, kWaitMs));
    EXPECT_TRUE(music->isMicTimerEnabled());
    // Created before echobot starts to talk, so the first value the spy holds is the full 30
    // seconds.
    core::rooms::MicTimerController timer(myInfo_.get(), music);
    QSignalSpy remaining(&timer, &core::rooms::MicTimerController::remainingMicTimeChanged);
    sim().setTalker(world::musicCornerGroup, world::echobot, true);
    ASSERT_TRUE(remaining.wait(kWaitMs));
    EXPECT_EQ(remaining.first().first().toInt(), 30);
    sim().setTalker(world::musicCornerGroup, world::echobot, false);
    // The spy keeps growing while this waits; last() is valid because the earlier wait proved at
    // least one emission.
    ASSERT_TRUE(QTest::qWaitFor([&] { return remaining.last().first().toInt() == 0; }, kWaitMs));
}

} // namespace
