// Room entry and membership requests, parsed back from the bytes handed to the engine.

#include "data/gateway/BvlibGateway.h"
#include "tests/data/gateway/GatewayHarness.h"

#include "ClientRequests.pb.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QStringList>

#include <string>
#include <vector>

using brevont::data::BvlibGateway;
using brevont::domain::RoomId;

using gatewaytest::hex;

namespace {

QStringList capturedLog;
void captureLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    capturedLog << message;
}

RoomId tableAndGroup(int table, int group)
{
    RoomId id = RoomId::fromTableId(table);
    id.setGroupId(group);
    return id;
}

class RoomJoinOutbound : public ::testing::Test
{
protected:
    // The one request sent, parsed as M; its type checked against the request's own number.
    template <typename M> M only(CliMsgType type)
    {
        EXPECT_EQ(sent.size(), 1u);
        M m;
        EXPECT_TRUE(!sent.empty() && m.ParseFromString(sent.back())) << "not a complete request";
        EXPECT_EQ(m.type(), type);
        return m;
    }

    std::vector<std::string> sent;
    BvlibGateway gateway { [this](const std::string& b) { sent.push_back(b); } };
};

TEST_F(RoomJoinOutbound, JoinByTableIdBytes)
{
    gateway.groupJoinByTableID(RoomId::fromTableId(5), QString(), false);
    ASSERT_EQ(sent.size(), 1u);
    // Explicit defaults: invisible false and an empty password are written.
    EXPECT_EQ(hex(sent[0]), "08 30 10 05 18 00 2A 00");
}

TEST_F(RoomJoinOutbound, JoinPicksTheRequestByTheRoomsNumbers)
{
    const QString password = QString::fromUtf8("p\xC3\xA4ss");
    const std::string passwordUtf8 = "p\xC3\xA4ss";
    const struct
    {
        const char* label;
        RoomId room;
        bool invisible;
        int expectedType; // 0: nothing sent
        int expectedNumber;
    } cases[] = {
        { "table only", RoomId::fromTableId(812), true, Cli_GroupJoinByTableID, 812 },
        { "table and group: by table", tableAndGroup(812, 9001), false, Cli_GroupJoinByTableID, 812 },
        { "table 0 is still a table", RoomId::fromTableId(0), false, Cli_GroupJoinByTableID, 0 },
        { "group only", RoomId::fromGroupId(9001), true, Cli_JoinGroup, 9001 },
        { "private only: nothing", RoomId::fromPrivateId(77), true, 0, 0 },
        { "empty: nothing", RoomId(), false, 0, 0 },
        { "transient private: nothing", RoomId::transientPrivate(), false, 0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        sent.clear();
        gateway.groupJoinByTableID(c.room, password, c.invisible);
        if (c.expectedType == 0) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        if (c.expectedType == Cli_GroupJoinByTableID) {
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
    // An empty password is still written to the group request.
    sent.clear();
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

TEST_F(RoomJoinOutbound, RoomNumberRequests)
{
    const struct
    {
        const char* label;
        RoomId room;
        int table;
        int group;
    } rooms[] = {
        { "both", tableAndGroup(812, 9001), 812, 9001 },
        { "table only", RoomId::fromTableId(812), 812, 0 },
        { "group only", RoomId::fromGroupId(9001), 0, 9001 },
        { "private only", RoomId::fromPrivateId(77), 0, 0 },
        { "empty", RoomId(), 0, 0 },
    };
    for (const auto& r : rooms) {
        SCOPED_TRACE(r.label);
        sent.clear();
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
}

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
    capturedLog.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureLog);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
    gateway.groupJoinByTableID(RoomId::fromTableId(1), QStringLiteral("pw-table-5t6y"), true);
    gateway.groupJoinByTableID(RoomId::fromGroupId(2), QStringLiteral("pw-group-7u8i"), false);
    gateway.groupJoinByTableID(RoomId(), QStringLiteral("pw-none-9o0p"), false);
    gateway.joinPrivateGroup(QStringLiteral("token-1a2s"), QStringLiteral("pw-private-3d4f"));
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);
    EXPECT_EQ(sent.size(), 3u);
    for (const QString& line : capturedLog) {
        for (const char* secret : { "pw-table-5t6y", "pw-group-7u8i", "pw-none-9o0p", "pw-private-3d4f" })
            EXPECT_FALSE(line.contains(QLatin1String(secret))) << line.toStdString();
    }
}

} // namespace
