// The room session's own messages, its admin console and the block list's effect on room audio.

#include "core/BlockedUsers.h"
#include "core/rooms/IMember.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "domain/ServerGateway.h"
#include "domain/rooms/RoomAdminConsole.h"

#include "support/QtPrinters.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"

#include <gtest/gtest.h>

using brevont::domain::MemberData;
using brevont::domain::RoomId;
using core::rooms::Session;

namespace {

constexpr int kOutgoingOwnUid = 10;

// Records what the session asks of its admin console.
class OutgoingTestConsole : public brevont::domain::RoomAdminConsole
{
public:
    explicit OutgoingTestConsole(QStringList* log)
        : log_(log)
    {
    }
    void setPresentationMode(bool on) override
    {
        *log_ << QStringLiteral("console.presentation(%1)").arg(on);
    }
    void addMembers(const QVector<QPair<brevont::domain::UserId, QString>>& members) override
    {
        QStringList names;
        for (const auto& m : members)
            names << QStringLiteral("%1:%2").arg(m.first).arg(m.second);
        *log_ << QStringLiteral("console.add(%1)").arg(names.join(','));
    }
    void removeMember(brevont::domain::UserId userId) override
    {
        *log_ << QStringLiteral("console.remove(%1)").arg(userId);
    }
    void setYouTubeFeaturedMode() override { }
    void setStandardFeaturedMode() override { }
    void bounce(brevont::domain::UserId, const QString&) override { }
    void takeMic(brevont::domain::UserId) override { }
    void setStaticMessage(const QString&) override { }

private:
    QStringList* log_;
};

class OutgoingTestConsoleFactory : public brevont::domain::RoomAdminConsoleFactory
{
public:
    explicit OutgoingTestConsoleFactory(QStringList* log)
        : log_(log)
    {
    }
    std::shared_ptr<brevont::domain::RoomAdminConsole> create(const RoomId& roomId) override
    {
        *log_ << QStringLiteral("console.create(%1)").arg(roomId.groupId());
        last = std::make_shared<OutgoingTestConsole>(log_);
        return last;
    }
    std::shared_ptr<OutgoingTestConsole> last;

private:
    QStringList* log_;
};

MemberData outgoingMemberRecord(int uid)
{
    MemberData m;
    m.uid = uid;
    m.nickname = QStringLiteral("user%1").arg(uid);
    return m;
}

class RoomSessionMessagesTest : public ::testing::Test
{
protected:
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    QStringList& log = gateway->calls;
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    std::shared_ptr<OutgoingTestConsoleFactory> consoles = std::make_shared<OutgoingTestConsoleFactory>(&log);
    core::BlockedUsers blocked { gateway };

    std::unique_ptr<Session> makeSession()
    {
        core::rooms::SessionServices services;
        services.mediaGateway = media;
        services.audio.ownUserId = [] { return kOutgoingOwnUid; };
        services.audio.lateReconnectDelayMs = [] { return 1000; };
        services.ownUserId = [] { return kOutgoingOwnUid; };
        services.isAdministeredRoom = [](int) { return false; };
        services.joinToken = [](int) { return QString(); };
        services.muteSpeakerOnRoomJoin = [] { return false; };
        services.privateRoomsMuteMic = [] { return false; };
        services.adminConsoleFactory = consoles;
        services.blockedUsers = &blocked;
        return std::make_unique<Session>(QSharedPointer<core::rooms::Info>::create(RoomId::fromTableId(5)),
            gateway, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
    }

    static brevont::domain::RoomJoinData outgoingJoinAnswer(bool admin)
    {
        brevont::domain::RoomJoinData data;
        data.roomId = RoomId::fromTableId(5);
        data.roomId.setGroupId(77);
        data.name = QStringLiteral("Lounge");
        data.audioChannelCount = 2;
        data.isAdmin = admin;
        return data;
    }

    void connectAudio(Session& s)
    {
        s.onAudioConnectAddress({ RoomId::fromGroupId(77), QStringLiteral("voice.test"), 30077 });
        emit media->audioConnected(RoomId::fromGroupId(77));
    }
};

TEST_F(RoomSessionMessagesTest, AdminConsoleFollowsTheMembersAndGoesWithTheJoin)
{
    struct Case
    {
        const char* name;
        bool admin;
    };
    for (const Case& c : { Case { "member", false }, Case { "admin", true } }) {
        SCOPED_TRACE(c.name);
        log.clear();
        consoles->last.reset();
        auto s = makeSession();
        s->join();
        s->onJoined(outgoingJoinAnswer(c.admin));
        EXPECT_EQ(s->adminConsole() != nullptr, c.admin);
        s->onMemberListReceived({ RoomId::fromGroupId(77),
            { outgoingMemberRecord(kOutgoingOwnUid), outgoingMemberRecord(1) }, true });
        s->onMemberLeft({ RoomId::fromGroupId(77), 1 });
        const QStringList consoleCalls = log.filter(QStringLiteral("console."));
        if (!c.admin) {
            EXPECT_TRUE(consoleCalls.isEmpty()) << consoleCalls.join(' ').toStdString();
            continue;
        }
        EXPECT_EQ(testsupport::lines(consoleCalls),
            testsupport::lines((QStringList { "console.create(77)", "console.presentation(0)",
                "console.add(10:user10,1:user1)", "console.remove(1)" })));
        // A lost connection drops the console; the session does not keep it.
        const std::weak_ptr<OutgoingTestConsole> console = consoles->last;
        consoles->last.reset();
        s->setSuspended(true);
        EXPECT_EQ(s->adminConsole(), nullptr);
        EXPECT_TRUE(console.expired());
    }
}

TEST_F(RoomSessionMessagesTest, ConsoleAskingToCloseClosesTheRoom)
{
    auto s = makeSession();
    s->join();
    s->onJoined(outgoingJoinAnswer(true));
    ASSERT_TRUE(consoles->last);
    const std::weak_ptr<OutgoingTestConsole> console = consoles->last;
    consoles->last.reset();
    int closed = 0;
    QObject::connect(s.get(), &Session::closed, [&closed](bool) { ++closed; });
    emit console.lock()->closeRoomRequested();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(log.contains("groupRemove"));
    EXPECT_TRUE(console.expired());
}

TEST_F(RoomSessionMessagesTest, BlockedUsersAreNotHeardInTheRoom)
{
    emit gateway->blockedUsersListReceived({ { 1, QStringLiteral("user1") } });
    auto s = makeSession();
    s->join();
    s->onJoined(outgoingJoinAnswer(false));
    connectAudio(*s);
    log.clear();
    s->onMemberListReceived({ RoomId::fromGroupId(77),
        { outgoingMemberRecord(kOutgoingOwnUid), outgoingMemberRecord(1), outgoingMemberRecord(2) }, true });
    EXPECT_EQ(testsupport::lines(log.filter(QStringLiteral("audioIgnoreUser"))),
        testsupport::lines(
            (QStringList { "audioIgnoreUser(10,0)", "audioIgnoreUser(1,1)", "audioIgnoreUser(2,0)" })));
    log.clear();
    // Blocking and unblocking while in the room change what the engine plays at once.
    blocked.block(2, QStringLiteral("user2"));
    blocked.unblock(1);
    log.clear();
    emit gateway->userBlocked(2);
    emit gateway->userUnblocked(1);
    EXPECT_EQ(testsupport::lines(log.filter(QStringLiteral("audioIgnoreUser"))),
        testsupport::lines((QStringList { "audioIgnoreUser(2,1)", "audioIgnoreUser(1,0)" })));
    log.clear();
    // A reconnected voice server hears the block list again.
    emit media->audioDisconnected(RoomId::fromGroupId(77));
    emit media->audioConnected(RoomId::fromGroupId(77));
    EXPECT_TRUE(log.contains("audioIgnoreUser(2,1)"));
    EXPECT_TRUE(log.contains("audioIgnoreUser(1,0)"));
}

} // namespace
