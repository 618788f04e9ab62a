// Room entry and membership requests, parsed back from the bytes handed to the engine.

#include "data/gateway/BvlibGateway.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OutboundBytes.h"
#include "tests/support/TestNames.h"

#include "ClientRequests.pb.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <string>
#include <vector>

using brevont::data::BvlibGateway;
using brevont::domain::RoomId;

using testsupport::hex;

namespace {

RoomId tableAndGroup(int table, int group)
{
    RoomId id = RoomId::fromTableId(table);
    id.setGroupId(group);
    return id;
}

// The requests of one gateway, each checked against its own type number.
template <typename Base>
class RoomJoinRequests : public Base, protected testsupport::OutboundRecorder<BvlibGateway>
{
protected:
    // The one request sent, parsed as M; its type checked against the request's own number.
    template <typename M> M only(CliMsgType type)
    {
        const M m = testsupport::OutboundRecorder<BvlibGateway>::only<M>();
        EXPECT_EQ(m.type(), type);
        return m;
    }
};

using RoomJoinOutbound = RoomJoinRequests<::testing::Test>;

TEST_F(RoomJoinOutbound, JoinByTableIdBytes)
{
    gateway.groupJoinByTableID(RoomId::fromTableId(5), QString(), false);
    ASSERT_EQ(sent.size(), 1u);
    // Explicit defaults: invisible false and an empty password are written.
    EXPECT_EQ(hex(sent[0]), "08 30 10 05 18 00 2A 00");
}

struct JoinChoiceCase
{
    const char* label;
    RoomId room;
    bool invisible;
    int expectedType; // 0: nothing sent
    int expectedNumber;
};

void PrintTo(const JoinChoiceCase& c, std::ostream* os)
{
    *os << c.label;
}

using RoomJoinChoice = RoomJoinRequests<::testing::TestWithParam<JoinChoiceCase>>;

TEST_P(RoomJoinChoice, PicksTheRequestByTheRoomsNumbers)
{
    const JoinChoiceCase& c = GetParam();
    const QString password = QString::fromUtf8("p\xC3\xA4ss");
    const std::string passwordUtf8 = "p\xC3\xA4ss";
    gateway.groupJoinByTableID(c.room, password, c.invisible);
    if (c.expectedType == 0) {
        EXPECT_TRUE(sent.empty());
    } else if (c.expectedType == Cli_GroupJoinByTableID) {
        const auto m = only<CliGroupJoinByTableID>(Cli_GroupJoinByTableID);
        EXPECT_TRUE(m.has_table_id());
        EXPECT_EQ(m.table_id(), c.expectedNumber);
        EXPECT_EQ(m.password(), passwordUtf8);
        EXPECT_TRUE(m.has_invisible());
        EXPECT_EQ(m.invisible(), c.invisible);
        EXPECT_FALSE(m.has_aux_int_4());
    } else {
        const auto m = only<CliJoinGroup>(Cli_JoinGroup);
        EXPECT_EQ(m.group_id(), c.expectedNumber);
        EXPECT_EQ(m.password(), passwordUtf8);
        EXPECT_TRUE(m.has_invisible());
        EXPECT_EQ(m.invisible(), c.invisible);
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomJoinChoice,
    ::testing::Values(
        JoinChoiceCase { "table only", RoomId::fromTableId(812), true, Cli_GroupJoinByTableID, 812 },
        JoinChoiceCase {
            "table and group: by table", tableAndGroup(812, 9001), false, Cli_GroupJoinByTableID, 812 },
        JoinChoiceCase {
            "table 0 is still a table", RoomId::fromTableId(0), false, Cli_GroupJoinByTableID, 0 },
        JoinChoiceCase { "group only", RoomId::fromGroupId(9001), true, Cli_JoinGroup, 9001 },
        JoinChoiceCase { "private only: nothing", RoomId::fromPrivateId(77), true, 0, 0 },
        JoinChoiceCase { "empty: nothing", RoomId(), false, 0, 0 },
        JoinChoiceCase { "transient private: nothing", RoomId::transientPrivate(), false, 0, 0 }),
    testsupport::rowNamedBy(&JoinChoiceCase::label));

TEST_F(RoomJoinOutbound, EmptyPasswordIsStillWrittenToTheGroupRequest)
{
    gateway.groupJoinByTableID(RoomId::fromGroupId(3), QString(), false);
    EXPECT_TRUE(only<CliJoinGroup>(Cli_JoinGroup).has_password());
}

TEST_F(RoomJoinOutbound, AskToJoinGroupMulti)
{
    gateway.askToJoinGroupMulti(
        tableAndGroup(5, 9001), { 30, 10, 20 }, QString::fromUtf8("come \xE2\x98\xBA"));
    auto m = only<CliAskToJoinGroupMulti>(Cli_AskToJoinGroupMulti);
    EXPECT_EQ(m.group_id(), 9001);
    ASSERT_EQ(m.target_uids_size(), 3);
    EXPECT_EQ(m.target_uids(0), 30);
    EXPECT_EQ(m.target_uids(1), 10);
    EXPECT_EQ(m.target_uids(2), 20);
    EXPECT_EQ(m.text(), "come \xE2\x98\xBA");

    sent.clear();
    gateway.askToJoinGroupMulti(RoomId::fromGroupId(4), {}, QString());
    m = only<CliAskToJoinGroupMulti>(Cli_AskToJoinGroupMulti);
    EXPECT_EQ(m.group_id(), 4);
    EXPECT_EQ(m.target_uids_size(), 0);
    EXPECT_FALSE(m.has_text());

    // A room without a group id asks for group 0.
    sent.clear();
    gateway.askToJoinGroupMulti(RoomId::fromTableId(5), { 1 }, QStringLiteral("x"));
    m = only<CliAskToJoinGroupMulti>(Cli_AskToJoinGroupMulti);
    EXPECT_TRUE(m.has_group_id());
    EXPECT_EQ(m.group_id(), 0);
}

struct RoomNumberCase
{
    const char* label;
    RoomId room;
    int table;
    int group;
};

void PrintTo(const RoomNumberCase& c, std::ostream* os)
{
    *os << c.label;
}

using RoomNumberRequests = RoomJoinRequests<::testing::TestWithParam<RoomNumberCase>>;

TEST_P(RoomNumberRequests, NameTheRoomByItsNumbers)
{
    const RoomNumberCase& r = GetParam();
    gateway.groupJoinAsAdminByTableID(r.room);
    const auto admin = only<CliGroupJoinAsAdminByTableID>(Cli_GroupJoinAsAdminByTableID);
    EXPECT_EQ(admin.table_id(), r.table);

    sent.clear();
    gateway.groupRemove(r.room);
    const auto remove = only<CliGroupRemove>(Cli_GroupRemove);
    EXPECT_TRUE(remove.has_group_id());
    EXPECT_EQ(remove.group_id(), r.group);

    sent.clear();
    gateway.groupReconnectTcp(r.room);
    const auto reconnect = only<CliGroupReconnectTcp>(Cli_GroupReconnectTcp);
    EXPECT_TRUE(reconnect.has_group_id());
    EXPECT_EQ(reconnect.group_id(), r.group);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomNumberRequests,
    ::testing::Values(RoomNumberCase { "both", tableAndGroup(812, 9001), 812, 9001 },
        RoomNumberCase { "table only", RoomId::fromTableId(812), 812, 0 },
        RoomNumberCase { "group only", RoomId::fromGroupId(9001), 0, 9001 },
        RoomNumberCase { "private only", RoomId::fromPrivateId(77), 0, 0 },
        RoomNumberCase { "empty", RoomId(), 0, 0 }),
    testsupport::rowNamedBy(&RoomNumberCase::label));

TEST_F(RoomJoinOutbound, JoinPrivateGroup)
{
    gateway.joinPrivateGroup(QStringLiteral("tok-123"),
        QString::fromUtf8("l\xC3\xB6"
                          "ck"));
    auto m = only<CliJoinPrivateGroup>(Cli_JoinPrivateGroup);
    EXPECT_EQ(m.join_token(), "tok-123");
    EXPECT_EQ(m.lockword(),
        "l\xC3\xB6"
        "ck");

    // Both texts are written also when empty.
    sent.clear();
    gateway.joinPrivateGroup(QString(), QString());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(hex(sent[0]), "08 84 01 12 00 1A 00");
}

TEST_F(RoomJoinOutbound, PasswordsNeverReachTheLog)
{
    testsupport::LogCapture log(QStringLiteral("*.debug=true"));
    gateway.groupJoinByTableID(RoomId::fromTableId(1), QStringLiteral("pw-table-5t6y"), true);
    gateway.groupJoinByTableID(RoomId::fromGroupId(2), QStringLiteral("pw-group-7u8i"), false);
    gateway.groupJoinByTableID(RoomId(), QStringLiteral("pw-none-9o0p"), false);
    gateway.joinPrivateGroup(QStringLiteral("token-1a2s"), QStringLiteral("pw-private-3d4f"));
    EXPECT_EQ(sent.size(), 3u);
    for (const QString& line : log.messages()) {
        for (const char* secret : { "pw-table-5t6y", "pw-group-7u8i", "pw-none-9o0p", "pw-private-3d4f" })
            EXPECT_FALSE(line.contains(QLatin1String(secret))) << line.toStdString();
    }
}

} // namespace
