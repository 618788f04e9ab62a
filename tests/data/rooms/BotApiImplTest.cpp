/*
 * Drives the room functions offered to bots against a real room manager that sits on recording
 * gateways. SetUp wires the manager, enter takes a room through join and answer, connectAudio adds
 * the voice connection, and the tests compare the returned BotResult with the recorded requests.
 * The server's side is played by emitting the gateways' signals. Server and media calls land in
 * one shared list in the order they were made; the helpers empty it at their end, so a test sees
 * what its own calls caused.
 */
#include "data/rooms/BotApiImpl.h"
#include "data/rooms/RoomAdminConsoleFactoryImpl.h"
#include "data/rooms/RoomAdminConsoleImpl.h"

#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "core/session/SessionState.h"
#include "domain/ServerGateway.h"

#include "support/QtPrinters.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"

#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

using brevont::data::BotApiImpl;
using brevont::domain::MemberData;
using brevont::domain::RoomId;

namespace {

constexpr int kBotOwnUid = 10;

// Records the requests a bot's calls end in, with their arguments.
class BotRecordingGateway : public testsupport::RecordingServerGateway
{
public:
    // Requests are written with the group id, which is the table id plus 1000 in these tests, so
    // one made with the wrong kind of id does not match.
    void groupBounceUID(const RoomId& roomId, brevont::domain::UserId userId) override
    {
        calls << QStringLiteral("groupBounceUID(%1,%2)").arg(roomId.groupId()).arg(userId);
    }
    void groupComplain(const RoomId& roomId, brevont::domain::UserId userId, const QString& reason) override
    {
        calls << QStringLiteral("groupComplain(%1,%2,%3)").arg(roomId.groupId()).arg(userId).arg(reason);
    }
    void groupVoiceRemoveMikeOwner(const RoomId& roomId, brevont::domain::UserId userId) override
    {
        calls << QStringLiteral("groupVoiceRemoveMikeOwner(%1,%2)").arg(roomId.groupId()).arg(userId);
    }
    void groupStaticMessage(const RoomId& roomId, const QString& text) override
    {
        calls << QStringLiteral("groupStaticMessage(%1,%2)").arg(roomId.groupId()).arg(text);
    }
    void adminFeaturedContentMode(const RoomId& roomId, const int& mode) override
    {
        calls << QStringLiteral("adminFeaturedContentMode(%1,%2)").arg(roomId.groupId()).arg(mode);
    }
    // The colour and the client message id are left out of the entry, so a test compares only the
    // room and the text.
    void groupMessage(const RoomId& roomId, const QString& text, const std::optional<QColor>&,
        brevont::domain::ClientMessageId) override
    {
        calls << QStringLiteral("groupMessage(%1,%2)").arg(roomId.groupId()).arg(text);
    }
};

// The nickname is derived from the uid, so uid 2 is listed as user2.
MemberData botMember(int uid, int adminLevel = 0, bool restricted = false)
{
    MemberData m;
    m.uid = uid;
    m.nickname = QStringLiteral("user%1").arg(uid);
    m.adminLevel = static_cast<brevont::domain::AdminLevel>(adminLevel);
    m.isRestricted = restricted;
    return m;
}

class BotApiImplTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        core::rooms::ManagerServices services;
        services.timings.delayBetweenRoomJoinsMs = 10;
        services.roomInfo = [](const RoomId& id) { return QSharedPointer<core::rooms::Info>::create(id); };
        services.session.mediaGateway = media;
        // The audio part and the session ask for the own uid separately. Both must get the uid
        // that the member lists use for the own member, or the room would not recognise it.
        services.session.audio.ownUserId = [] { return kBotOwnUid; };
        services.session.audio.lateReconnectDelayMs = [] { return 1000; };
        services.session.ownUserId = [] { return kBotOwnUid; };
        services.session.isAdministeredRoom = [](int) { return false; };
        services.session.joinToken = [](int) { return QString(); };
        services.session.muteSpeakerOnRoomJoin = [] { return false; };
        services.session.privateRoomsMuteMic = [] { return false; };
        // The real console factory on top of the recording gateway, so what an admin console asks
        // for appears in `log`.
        services.session.adminConsoleFactory
            = std::make_shared<brevont::data::RoomAdminConsoleFactoryImpl>(gateway);
        services.isServiceStaff = [] { return false; };
        services.storedJoinAsInvisible = [] { return std::optional<bool>(false); };
        services.storeJoinAsInvisible = [](bool) {};
        manager = std::make_unique<core::rooms::Manager>(
            &sessionState, gateway, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), services);
        // Takes a plain pointer to the manager. It is the later member, so the fixture lets go of
        // it before the manager is destroyed.
        api = std::make_shared<BotApiImpl>(manager.get());
    }

    // Room `table` (group table + 1000) asked for and answered; the member list only when given.
    QSharedPointer<core::rooms::Session> enter(
        int table, bool joinedAsAdmin, std::optional<QVector<MemberData>> members = std::nullopt)
    {
        manager->joinRoom(RoomId::fromTableId(table), 1);
        brevont::domain::RoomJoinData data;
        data.roomId = RoomId::fromTableId(table);
        data.roomId.setGroupId(table + 1000);
        data.name = QStringLiteral("Room %1").arg(table);
        // Two channels, so two other talkers are enough to fill the room.
        data.audioChannelCount = 2;
        data.isAdmin = joinedAsAdmin;
        // Has to come before the member list: the list names the room by its group id alone, and
        // this answer is what ties that id to the table id asked for.
        emit gateway->joined(data);
        if (members)
            emit gateway->memberListReceived({ RoomId::fromGroupId(table + 1000), *members, true });
        log.clear();
        return manager->findSession(RoomId::fromTableId(table));
    }

    // Needs a room that enter has already brought in, as both signals name it by its group id. The
    // voice address comes from the server first, then the media side reports the connection.
    void connectAudio(int table)
    {
        emit gateway->audioConnectIpAndPortReceived(
            { RoomId::fromGroupId(table + 1000), QStringLiteral("voice.test"), 30000 + table });
        emit media->audioConnected(RoomId::fromGroupId(table + 1000));
        log.clear();
    }

    std::shared_ptr<BotRecordingGateway> gateway = std::make_shared<BotRecordingGateway>();
    // Refers to the gateway's own list, which `media` is given too, so clearing it drops the
    // records of both. The gateway must be declared before it.
    QStringList& log = gateway->calls;
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    core::SessionState sessionState { nullptr };
    // Holds a plain pointer to sessionState and is declared after it, so the manager is destroyed
    // first.
    std::unique_ptr<core::rooms::Manager> manager;
    std::shared_ptr<BotApiImpl> api;
};

// A room still waiting for its answer is refused just like an unknown one: the same error, success
// false and an empty value. Its name is the exception and can be read already.
TEST_F(BotApiImplTest, RoomsNotFullyJoinedAreNotFound)
{
    const RoomId unknown = RoomId::fromTableId(99);
    manager->joinRoom(RoomId::fromTableId(6), 1); // asked for, no answer yet
    const RoomId waiting = RoomId::fromTableId(6);
    for (const RoomId& id : { unknown, waiting }) {
        SCOPED_TRACE(id.toString().toStdString());
        const QString notFound = BotApiImpl::roomNotFoundError();
        EXPECT_EQ(api->sendMessage(id, QStringLiteral("hi")).error, notFound);
        EXPECT_EQ(api->startTalking(id).error, notFound);
        EXPECT_EQ(api->stopTalking(id).error, notFound);
        EXPECT_EQ(api->isTalking(id, 1).error, notFound);
        EXPECT_EQ(api->isAskingForMic(id, 1).error, notFound);
        EXPECT_EQ(api->chatMessages(id).error, notFound);
        EXPECT_EQ(api->members(id).error, notFound);
        EXPECT_EQ(api->bounceUser(id, 1, QString()).error, notFound);
        EXPECT_EQ(api->removeMicrophone(id, 1).error, notFound);
        EXPECT_EQ(api->sendStaticMessage(id, QStringLiteral("x")).error, notFound);
        EXPECT_FALSE(api->members(id).success);
        EXPECT_TRUE(api->members(id).value.isEmpty());
    }
    EXPECT_EQ(api->roomName(unknown).error, BotApiImpl::roomNotFoundError());
    // A room still joining has a name already.
    const auto name = api->roomName(waiting);
    EXPECT_TRUE(name.success);
    EXPECT_FALSE(name.error.has_value());
    // The waiting room is listed as joined, although the calls above refuse it.
    EXPECT_EQ(api->joinedRooms().value, QVector<RoomId> { waiting });
    // Keeps the entries that hold both "group" and a bracket, the form the overrides above write.
    // None may be left, so the refused calls did not reach the server.
    EXPECT_TRUE(log.filter(QStringLiteral("group")).filter(QStringLiteral("(")).isEmpty());
}

TEST_F(BotApiImplTest, MembersTalkersAndMicrophoneRequests)
{
    MemberData asking = botMember(2);
    // A request time marks the member as asking for the microphone; the two others have none set.
    asking.micRequestTime = 100;
    const auto s = enter(5, false, QVector<MemberData> { botMember(1), botMember(kBotOwnUid), asking });
    ASSERT_TRUE(s);
    const auto members = api->members(s->id());
    ASSERT_TRUE(members.success);
    // The own member is moved to the front, although user1 came before it in the received list.
    EXPECT_EQ(members.value,
        (QVector<QPair<QString, int>> { { QStringLiteral("user10"), kBotOwnUid },
            { QStringLiteral("user1"), 1 }, { QStringLiteral("user2"), 2 } }));
    EXPECT_TRUE(api->isAskingForMic(s->id(), 2).value);
    EXPECT_FALSE(api->isAskingForMic(s->id(), 1).value);
    // A uid that is not in the room is an error when asking about a microphone request, but merely
    // "not talking" for isTalking.
    const auto stranger = api->isAskingForMic(s->id(), 77);
    EXPECT_FALSE(stranger.success);
    EXPECT_EQ(stranger.error, BotApiImpl::userNotFoundError());
    const auto talking = api->isTalking(s->id(), 77);
    EXPECT_TRUE(talking.success);
    EXPECT_FALSE(talking.value);
    EXPECT_EQ(api->roomName(s->id()).value, "Room 5");
}

// Talking selects the room and switches the microphone on, so both are checked along with the
// result. It is refused when the own member is restricted or when both of the room's channels are
// taken.
TEST_F(BotApiImplTest, TalkingNeedsAFreeChannel)
{
    struct Case
    {
        const char* name;
        bool ownRestricted;
        int otherTalkers;
        bool talks;
    };
    const Case cases[] = {
        { "free channel", false, 0, true },
        { "own member restricted", true, 0, false },
        { "every channel taken", false, 2, false },
    };
    int table = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++table;
        const auto s = enter(table, false,
            QVector<MemberData> { botMember(kBotOwnUid, 0, c.ownRestricted), botMember(1), botMember(2) });
        ASSERT_TRUE(s);
        // Clears the selection left over from joining, so a selected room later on must be the
        // work of startTalking.
        manager->deselectAllRooms();
        connectAudio(table);
        // Members 1 up to otherTalkers start talking; with 2 of them both channels are in use.
        for (int uid = 1; uid <= c.otherTalkers; ++uid)
            emit media->currentTalkerChanged(RoomId::fromGroupId(table + 1000), uid, true);
        log.clear();
        const auto result = api->startTalking(s->id());
        EXPECT_EQ(result.success, c.talks);
        EXPECT_EQ(result.error.has_value(), !c.talks);
        if (!c.talks) {
            // A restricted member gets the same error as a full room. The refusal must also leave
            // the room unselected and the microphone untouched.
            EXPECT_EQ(result.error, BotApiImpl::noAudioChannelError());
            EXPECT_FALSE(manager->selectedRoomId() == s->id());
            EXPECT_TRUE(log.filter(QStringLiteral("audioToggleMic(1")).isEmpty());
            continue;
        }
        EXPECT_TRUE(manager->selectedRoomId() == s->id());
        EXPECT_TRUE(s->isSelected());
        EXPECT_FALSE(log.filter(QStringLiteral("audioToggleMic(1")).isEmpty()) << log.join(' ').toStdString();
        EXPECT_TRUE(api->stopTalking(s->id()).success);
    }
}

// An admin request needs a console, which comes from joining as admin, and an own admin level
// other than 0. Until the member list has come there is no level to read, and joining as admin is
// enough. A reason adds a complaint right after the bounce; without one no complaint is sent.
TEST_F(BotApiImplTest, AdminRequestsNeedAnAdminAndAConsole)
{
    struct Case
    {
        const char* name;
        bool joinedAsAdmin;
        std::optional<int> ownAdminLevel; // none: the member list has not come yet
        QString reason;
        QStringList requests;
    };
    const Case cases[] = {
        { "room admin, no reason", true, 1, QString(),
            { "groupBounceUID(%1,2)", "groupVoiceRemoveMikeOwner(%1,2)", "groupStaticMessage(%1,Quiet)" } },
        { "room admin, with a reason", true, 1, QStringLiteral("spam"),
            { "groupBounceUID(%1,2)", "groupComplain(%1,2,spam)", "groupVoiceRemoveMikeOwner(%1,2)",
                "groupStaticMessage(%1,Quiet)" } },
        { "own member not listed yet", true, std::nullopt, QString(),
            { "groupBounceUID(%1,2)", "groupVoiceRemoveMikeOwner(%1,2)", "groupStaticMessage(%1,Quiet)" } },
        { "admin level 0", true, 0, QString(), {} },
        { "joined as a member: no console", false, 1, QString(), {} },
    };
    int table = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++table;
        std::optional<QVector<MemberData>> members;
        // Skipped for the case without a level, so the room has no own member yet.
        if (c.ownAdminLevel)
            members = QVector<MemberData> { botMember(kBotOwnUid, *c.ownAdminLevel), botMember(2) };
        const auto s = enter(table, c.joinedAsAdmin, members);
        ASSERT_TRUE(s);
        const brevont::domain::BotResult<> results[] = { api->bounceUser(s->id(), 2, c.reason),
            api->removeMicrophone(s->id(), 2), api->sendStaticMessage(s->id(), QStringLiteral("Quiet")) };
        // The %1 in a row stands for the room's group id: the first case uses table 41, so it
        // expects groupBounceUID(1041,2).
        QStringList expected;
        for (const QString& r : c.requests)
            expected << r.arg(table + 1000);
        // Whole lists are compared, so a missing, additional or reordered request fails as well.
        EXPECT_EQ(testsupport::lines(log), testsupport::lines(expected));
        for (const auto& result : results) {
            EXPECT_EQ(result.success, !c.requests.isEmpty());
            if (c.requests.isEmpty()) {
                EXPECT_EQ(result.error, BotApiImpl::notAnAdminError());
            }
        }
    }
}

// Bots see what users wrote and not the room's own notices, so a newly entered room reads as
// empty.
TEST_F(BotApiImplTest, ChatReadingAndPosting)
{
    const auto s = enter(5, false, QVector<MemberData> { botMember(kBotOwnUid), botMember(1) });
    ASSERT_TRUE(s);
    // Only the notice that the room keeps no history so far.
    const auto empty = api->chatMessages(s->id());
    EXPECT_TRUE(empty.success);
    EXPECT_TRUE(empty.value.isEmpty());
    EXPECT_TRUE(api->sendMessage(s->id(), QStringLiteral("hello bots")).success);
    EXPECT_EQ(testsupport::lines(log), testsupport::lines((QStringList { "groupMessage(1005,hello bots)" })));
    // The posted message can be read back at once under the own nickname, without an answer from
    // the gateway.
    EXPECT_EQ(api->chatMessages(s->id()).value,
        (QVector<QPair<QString, QString>> { { QStringLiteral("user10"), QStringLiteral("hello bots") } }));
}

// A room is announced when its member list is complete, not when the join is answered, so nothing
// is heard after an enter without members. A second complete list announces the room again, with
// no exited in between.
TEST_F(BotApiImplTest, RoomsAreAnnouncedAtEachCompleteMemberListAndWhenLeft)
{
    QStringList heard;
    QObject::connect(api.get(), &brevont::domain::BotApi::roomJoined,
        [&heard](const RoomId& id) { heard << QStringLiteral("joined(%1)").arg(id.tableId()); });
    QObject::connect(api.get(), &brevont::domain::BotApi::roomExited,
        [&heard](const RoomId& id) { heard << QStringLiteral("exited(%1)").arg(id.tableId()); });
    const auto s = enter(5, false);
    ASSERT_TRUE(s);
    EXPECT_TRUE(heard.isEmpty());
    emit gateway->memberListReceived({ RoomId::fromGroupId(1005), { botMember(kBotOwnUid) }, true });
    // A re-join completes the list again.
    brevont::domain::RoomJoinData again;
    again.roomId = RoomId::fromTableId(5);
    again.roomId.setGroupId(1005);
    emit gateway->joined(again);
    emit gateway->memberListReceived({ RoomId::fromGroupId(1005), { botMember(kBotOwnUid) }, true });
    s->close();
    EXPECT_EQ(heard, (QStringList { "joined(5)", "joined(5)", "exited(5)" }));
}

// Closing the room from a signal of its own console drops the last reference to the session, and
// with it the console, while that signal is still being emitted. The session must leave the
// manager at once, yet be destroyed without disturbing the call in progress.
TEST_F(BotApiImplTest, AConsoleClosingItsRoomLeavesNothingBehind)
{
    QStringList heard;
    QObject::connect(api.get(), &brevont::domain::BotApi::roomExited,
        [&heard](const RoomId& id) { heard << QStringLiteral("exited(%1)").arg(id.tableId()); });
    // Neither this QPointer nor the plain console pointer keeps its object alive. The QPointer
    // turns null once the session is destroyed, which the end of the test relies on.
    QPointer<core::rooms::Session> session;
    brevont::domain::RoomAdminConsole* console = nullptr;
    {
        const auto s = enter(5, true, QVector<MemberData> { botMember(kBotOwnUid, 1) });
        ASSERT_TRUE(s && s->adminConsole());
        session = s.data();
        console = s->adminConsole().get();
    }
    // The manager holds the only reference to the session, and the session the only one to the console.
    emit console->closeRoomRequested();
    EXPECT_EQ(heard, QStringList { "exited(5)" });
    EXPECT_EQ(manager->sessionCount(), 0);
    EXPECT_TRUE(log.contains("groupRemove"));
    // Deferred deletions normally wait for the event loop, which does not run here, so they are
    // carried out by hand before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(session.isNull());
}

// The console is built directly, without a session around it. Setting and resetting the mode share
// one request, with 2 to set and 0 to reset, while members and the presentation flag are read back
// from the console itself.
TEST_F(BotApiImplTest, AdminConsoleFeaturedModesAndMembers)
{
    brevont::data::RoomAdminConsoleImpl console(RoomId::fromGroupId(1005), gateway, nullptr);
    log.clear();
    console.setFeaturedContentMode2();
    console.resetFeaturedContentMode();
    EXPECT_EQ(testsupport::lines(log),
        testsupport::lines(
            (QStringList { "adminFeaturedContentMode(1005,2)", "adminFeaturedContentMode(1005,0)" })));
    console.addMembers({ { 1, QStringLiteral("one") }, { 2, QStringLiteral("two") } });
    console.removeMember(1);
    // Fatal on a mismatch, because front() must not be called on an empty list.
    ASSERT_EQ(console.members().size(), 1u);
    EXPECT_EQ(console.members().front().nickname, "two");
    console.setPresentationModeActive(true);
    EXPECT_TRUE(console.isPresentationModeActive());
}

} // namespace
