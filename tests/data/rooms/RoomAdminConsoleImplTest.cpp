// The room admin console: its state from the server's events, the operations' requests, the
// factory and the join-token table.

#include "data/rooms/RoomAdminConsoleImpl.h"
#include "data/rooms/RoomAdminConsoleFactoryImpl.h"
#include "data/rooms/RoomJoinTokenRepository.h"

#include "core/helpers/UserInfoQuery.h"
#include "domain/ServerGateway.h"

#include "support/LogCapture.h"
#include "support/QtPrinters.h"
#include "support/RecordingServerGateway.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using brevont::data::RoomAdminConsoleImpl;
using brevont::domain::RoomId;
using brevont::domain::RoomProtectedModeParams;
using brevont::domain::UserId;
using brevont::domain::admin::AdminUserInfo;
using brevont::domain::admin::ListChange;
using brevont::domain::admin::UserInfo;

namespace {

constexpr int kConsoleGroup = 77;

// Records the admin requests with their arguments (the room's group id first).
class AdminConsoleRecordingGateway : public testsupport::RecordingServerGateway
{
public:
    QStringList requests;
    // Nickname -> id the user search answers; unknown nicknames get an empty answer.
    QHash<QString, int> knownUsers;

    void note(const QString& name, const RoomId& room, const QString& args = QString())
    {
        requests << (args.isEmpty() ? QStringLiteral("%1(%2)").arg(name).arg(room.groupId())
                                    : QStringLiteral("%1(%2,%3)").arg(name).arg(room.groupId()).arg(args));
    }
    static QString b(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }

    void adminGetGroupInfo(const RoomId& r) override { note("adminGetGroupInfo", r); }
    void adminCloseGroup(const RoomId& r) override { note("adminCloseGroup", r); }
    void groupStaticMessage(const RoomId& r, const QString& t) override { note("groupStaticMessage", r, t); }
    void adminProtectedMode(const RoomId& r, const RoomProtectedModeParams& p) override
    {
        note("adminProtectedMode", r,
            QStringLiteral("%1,%2,%3").arg(b(p.enabled)).arg(p.minutesInRoom).arg(p.accountAgeDays));
    }
    void adminFeaturedContentMode(const RoomId& r, const int& mode) override
    {
        note("adminFeaturedContentMode", r, QString::number(mode));
    }
    void adminFeaturedHostUID(const RoomId& r, UserId u) override
    {
        note("adminFeaturedHostUID", r, QString::number(u));
    }
    void adminMicTimerDuration(const RoomId& r, int s) override
    {
        note("adminMicTimerDuration", r, QString::number(s));
    }
    void adminNewUserGetsMike(const RoomId& r, bool f) override { note("adminNewUserGetsMike", r, b(f)); }
    void adminRedDotVideoMode(const RoomId& r, bool f) override { note("adminRedDotVideoMode", r, b(f)); }
    void adminRedDotTextMode(const RoomId& r, bool f) override { note("adminRedDotTextMode", r, b(f)); }
    void groupVoiceRemoveMikeOwner(const RoomId& r, UserId u) override
    {
        note("groupVoiceRemoveMikeOwner", r, QString::number(u));
    }
    void groupVoiceNewMikeOwner(const RoomId& r, UserId u) override
    {
        note("groupVoiceNewMikeOwner", r, QString::number(u));
    }
    void disableNewMemberGetsMike(const RoomId& r) override { note("disableNewMemberGetsMike", r); }
    void enableNewMemberGetsMike(const RoomId& r) override { note("enableNewMemberGetsMike", r); }
    void groupBounceUID(const RoomId& r, UserId u) override { note("groupBounceUID", r, QString::number(u)); }
    void adminUnbounceMember(const RoomId& r, UserId u) override
    {
        note("adminUnbounceMember", r, QString::number(u));
    }
    void groupComplain(const RoomId& r, UserId u, const QString& reason) override
    {
        note("groupComplain", r, QStringLiteral("%1,%2").arg(u).arg(reason));
    }
    void banNickname(const RoomId& r, const QString& n) override { note("banNickname", r, n); }
    void adminUnbanMember(const RoomId& r, UserId u) override
    {
        note("adminUnbanMember", r, QString::number(u));
    }
    void groupVoiceAdminMuteRequest(const RoomId& r, UserId u) override
    {
        note("groupVoiceAdminMuteRequest", r, QString::number(u));
    }
    void updateWaitingListPosition(const RoomId& r, UserId u, int action) override
    {
        note("updateWaitingListPosition", r, QStringLiteral("%1,%2").arg(u).arg(action));
    }
    void groupVoiceAdminCancelMikeRequest(const RoomId& r, UserId u) override
    {
        note("groupVoiceAdminCancelMikeRequest", r, QString::number(u));
    }
    void groupVoiceRemoveHands(const RoomId& r) override { note("groupVoiceRemoveHands", r); }
    void addAdmin(const RoomId& r, UserId u) override { note("addAdmin", r, QString::number(u)); }
    void removeAdmin(const RoomId& r, UserId u) override { note("removeAdmin", r, QString::number(u)); }
    void promoteSuperadmin(const RoomId& r, UserId u) override
    {
        note("promoteSuperadmin", r, QString::number(u));
    }
    void demoteSuperadmin(const RoomId& r, UserId u) override
    {
        note("demoteSuperadmin", r, QString::number(u));
    }
    void setSuperAdminsCanManageAdmins(const RoomId& r, bool a) override
    {
        note("setSuperAdminsCanManageAdmins", r, b(a));
    }
    void groupAdminDeleteAllMessagesFromUser(const RoomId& r, UserId u) override
    {
        note("groupAdminDeleteAllMessagesFromUser", r, QString::number(u));
    }
    void adminClearHistory(const RoomId& r) override { note("adminClearHistory", r); }
    void adminUpdateUseHistory(const RoomId& r, bool f) override { note("adminUpdateUseHistory", r, b(f)); }
    void searchForUser(const QString& text) override
    {
        requests << QStringLiteral("searchForUser(%1)").arg(text);
        std::vector<std::tuple<QString, UserId, brevont::domain::UserOnlineStatus>> hits;
        if (knownUsers.contains(text.toLower()))
            hits.emplace_back(
                text.toLower(), knownUsers.value(text.toLower()), brevont::domain::UserOnlineStatus::Online);
        QTimer::singleShot(0, this, [this, hits] { emit searchForUsersResultReceived(hits); });
    }
};

RoomId consoleRoom()
{
    return RoomId::fromGroupId(kConsoleGroup);
}

RoomId otherRoom()
{
    return RoomId::fromGroupId(kConsoleGroup + 1);
}

std::vector<UserInfo> users(std::initializer_list<int> ids)
{
    std::vector<UserInfo> out;
    for (int id : ids)
        out.push_back({ id, QStringLiteral("u%1").arg(id) });
    return out;
}

QString idsOf(const std::vector<UserInfo>& list)
{
    QStringList out;
    for (const auto& u : list)
        out << QString::number(u.userId);
    return out.join(',');
}

QString adminsText(const std::vector<AdminUserInfo>& list)
{
    QStringList out;
    for (const auto& a : list)
        out << QStringLiteral("%1:%2:%3").arg(a.userId).arg(a.nickname).arg(a.level);
    return out.join(' ');
}

// Every console signal, in emission order.
class ConsoleSignalLog : public QObject
{
public:
    explicit ConsoleSignalLog(brevont::domain::RoomAdminConsole* c)
    {
        using C = brevont::domain::RoomAdminConsole;
        const auto on = [this, c](auto signal, const char* name) {
            connect(c, signal, this, [this, name] { names << QString::fromLatin1(name); });
        };
        on(&C::changedRecents, "recents");
        on(&C::changedMembers, "members");
        on(&C::changedAdmins, "admins");
        on(&C::changedBounced, "bounced");
        on(&C::changedBanned, "banned");
        on(&C::changedRestrictions, "restrictions");
        on(&C::protectedModeChanged, "protectedMode");
        on(&C::makeAdminSucceeded, "makeAdminSucceeded");
        connect(c, &C::makeAdminFailed, this,
            [this](const QString& error) { names << QStringLiteral("makeAdminFailed(%1)").arg(error); });
        on(&C::superAdminsAllowedToManageAdminsChanged, "superAdmins");
        on(&C::roomChatHistoryCleared, "historyCleared");
        on(&C::clearRoomChatHistoryFailed, "clearFailed");
        on(&C::roomChatHistoryStateChanged, "historyState");
        on(&C::micTimerDurationUpdated, "micTimer");
        on(&C::closeRoomRequested, "closeRoom");
    }
    QStringList names;
};

class RoomAdminConsoleImplTest : public ::testing::Test
{
protected:
    std::shared_ptr<AdminConsoleRecordingGateway> gateway = std::make_shared<AdminConsoleRecordingGateway>();
    std::shared_ptr<core::helpers::UserInfoQuery> query
        = std::make_shared<core::helpers::UserInfoQuery>(nullptr, gateway);
    std::unique_ptr<RoomAdminConsoleImpl> console = makeConsole();
    ConsoleSignalLog signalLog { console.get() };

    std::unique_ptr<RoomAdminConsoleImpl> makeConsole()
    {
        auto c = std::make_unique<RoomAdminConsoleImpl>(consoleRoom(), gateway, query);
        gateway->requests.clear();
        return c;
    }
    QStringList takeSignals() { return std::exchange(signalLog.names, {}); }
    QStringList takeRequests() { return std::exchange(gateway->requests, {}); }
};

TEST(RoomAdminConsoleConstruction, AsksForTheRoomsAdminInformationOnce)
{
    auto gateway = std::make_shared<AdminConsoleRecordingGateway>();
    RoomAdminConsoleImpl console(consoleRoom(), gateway, nullptr);
    EXPECT_EQ(gateway->requests, QStringList { "adminGetGroupInfo(77)" });
    EXPECT_TRUE(console.members().empty());
    EXPECT_EQ(console.protectedModeParams(), RoomProtectedModeParams());
}

TEST(RoomAdminListChanges, AddedFirstThenStoredInOrder)
{
    const auto changes = brevont::domain::admin::listChanges(users({ 1, 2 }), users({ 3, 1 }));
    QStringList text;
    for (const auto& c : changes)
        text << QStringLiteral("%1:%2").arg(c.entry.userId).arg(static_cast<int>(c.change));
    EXPECT_EQ(text, (QStringList { "3:3", "1:1", "2:2" }));
}

TEST_F(RoomAdminConsoleImplTest, EventTable)
{
    using G = brevont::domain::ServerGateway;
    struct Case
    {
        const char* what;
        std::function<void(G&)> send;
        QStringList signalsExpected;
        std::function<QString(const RoomAdminConsoleImpl&)> state;
        QString stateExpected;
    };
    const auto restrictions = [](const RoomAdminConsoleImpl& c) {
        return QStringLiteral("%1%2%3")
            .arg(c.isAutoRestrictEnabled())
            .arg(c.isWebcamRestrictEnabled())
            .arg(c.isTextRestrictEnabled());
    };
    const auto bouncedIds = [](const RoomAdminConsoleImpl& c) { return idsOf(c.bounced()); };
    const auto admins = [](const RoomAdminConsoleImpl& c) { return adminsText(c.admins()); };
    const std::vector<Case> cases = {
        { "restrictions all absent", [](G& g) { emit g.restrictionsDataReceived(consoleRoom(), {}, {}, {}); },
            {}, restrictions, "000" },
        { "restrictions one set", [](G& g) { emit g.restrictionsDataReceived(consoleRoom(), {}, true, {}); },
            { "restrictions" }, restrictions, "010" },
        { "restrictions equal",
            [](G& g) { emit g.restrictionsDataReceived(consoleRoom(), false, true, false); }, {},
            restrictions, "010" },
        { "restrictions of another room",
            [](G& g) { emit g.restrictionsDataReceived(otherRoom(), true, true, true); }, {}, restrictions,
            "010" },
        { "protected mode new",
            [](G& g) {
                emit g.protectedModeDataReceived(consoleRoom(), { true, 5, 10 });
            },
            { "protectedMode" },
            [](const RoomAdminConsoleImpl& c) {
                return QString::number(c.protectedModeParams().minutesInRoom);
            },
            "5" },
        { "protected mode equal",
            [](G& g) {
                emit g.protectedModeDataReceived(consoleRoom(), { true, 5, 10 });
            },
            {}, nullptr, {} },
        { "bounced first list",
            [](G& g) {
                emit g.bouncedUsersListReceived(consoleRoom(), users({ 4, 5, 6 }));
            },
            { "bounced" }, bouncedIds, "4,5,6" },
        { "bounced same users in another order",
            [](G& g) {
                emit g.bouncedUsersListReceived(consoleRoom(), users({ 6, 4, 5 }));
            },
            {}, bouncedIds, "4,5,6" },
        { "bounced one gone one new",
            [](G& g) {
                emit g.bouncedUsersListReceived(consoleRoom(), users({ 9, 6, 4 }));
            },
            { "bounced" }, bouncedIds, "4,6,9" },
        { "banned list", [](G& g) { emit g.bannedUsersListReceived(consoleRoom(), users({ 8 })); },
            { "banned" }, [](const RoomAdminConsoleImpl& c) { return idsOf(c.banned()); }, "8" },
        { "admins first list",
            [](G& g) {
                emit g.adminsListReceived(
                    consoleRoom(), { { 1, "one", 1 }, { 2, "two", 2 }, { 3, "three", 10 } });
            },
            { "admins" }, admins, "1:one:1 2:two:2 3:three:10" },
        { "admins new, missing and changed level",
            [](G& g) {
                emit g.adminsListReceived(
                    consoleRoom(), { { 2, "renamed", 1 }, { 3, "three", 10 }, { 7, "seven", 2 } });
            },
            { "admins" }, admins, "2:two:2 3:three:10 7:seven:2" },
        { "max ban count", [](G& g) { emit g.maxBanCountReceived(consoleRoom(), 40); }, {},
            [](const RoomAdminConsoleImpl& c) { return QString::number(c.maxBanCount()); }, "40" },
        { "super admins allowed",
            [](G& g) { emit g.isAllowedSuperAdminsToManageAdminsReceived(consoleRoom(), true); },
            { "superAdmins" }, nullptr, {} },
        { "super admins allowed again",
            [](G& g) { emit g.isAllowedSuperAdminsToManageAdminsReceived(consoleRoom(), true); }, {}, nullptr,
            {} },
        { "history enabled, signalled every time",
            [](G& g) {
                emit g.isRoomHistoryEnabledReceived(consoleRoom(), true);
                emit g.isRoomHistoryEnabledReceived(consoleRoom(), true);
            },
            { "historyState", "historyState" },
            [](const RoomAdminConsoleImpl& c) { return QString::number(c.isRoomHistoryEnabled()); }, "1" },
        { "mic timer", [](G& g) { emit g.micTimerDurationReceived(consoleRoom(), 120); }, { "micTimer" },
            [](const RoomAdminConsoleImpl& c) { return QString::number(c.micTimerDuration()); }, "120" },
        { "stored switches",
            [](G& g) {
                emit g.isPresentationModeAllowedReceived(consoleRoom(), true);
                emit g.isClearRoomHistoryAllowedReceived(consoleRoom(), true);
                emit g.isHistoryModeChangeAllowedReceived(consoleRoom(), true);
                emit g.isDeleteAllMessagesFromUserAllowedReceived(consoleRoom(), true);
            },
            {},
            [](const RoomAdminConsoleImpl& c) {
                return QStringLiteral("%1%2%3%4")
                    .arg(c.isPresentationModeAllowed())
                    .arg(c.isClearRoomHistoryAllowed())
                    .arg(c.isHistoryModeChangeAllowed())
                    .arg(c.isDeleteAllMessagesFromUserAllowed());
            },
            "1111" },
        { "remove admin unknown still signals", [](G& g) { emit g.removeAdminSucceeded(consoleRoom(), 99); },
            { "admins" }, admins, "2:two:2 3:three:10 7:seven:2" },
        { "remove admin", [](G& g) { emit g.removeAdminSucceeded(consoleRoom(), 3); }, { "admins" }, admins,
            "2:two:2 7:seven:2" },
        { "promote", [](G& g) { emit g.promoteToSuperAdminSucceeded(consoleRoom(), 2); }, { "admins" },
            admins, "2:two:2 7:seven:2" },
        { "demote", [](G& g) { emit g.demoteSuperAdminSucceeded(consoleRoom(), 7); }, { "admins" }, admins,
            "2:two:2 7:seven:1" },
        { "promote unknown", [](G& g) { emit g.promoteToSuperAdminSucceeded(consoleRoom(), 50); }, {},
            nullptr, {} },
        { "allow then disallow",
            [](G& g) {
                emit g.allowSuperAdminsToManageAdminsSucceeded(consoleRoom());
                emit g.disallowSuperAdminsToManageAdminsSucceeded(consoleRoom());
            },
            { "superAdmins", "superAdmins" },
            [](const RoomAdminConsoleImpl& c) {
                return QString::number(c.superAdminsAllowedToManageAdmins());
            },
            "0" },
        { "management failure", [](G& g) { emit g.adminManagementRequestFailed(consoleRoom(), "No rights"); },
            { "makeAdminFailed(No rights)" }, nullptr, {} },
        { "confirmation without a pending nickname",
            [](G& g) { emit g.addAdminSucceeded(consoleRoom(), 12); }, {}, admins, "2:two:2 7:seven:1" },
    };
    for (const Case& c : cases) {
        testsupport::LogCapture logs;
        c.send(*gateway);
        EXPECT_EQ(takeSignals(), c.signalsExpected) << c.what;
        if (c.state) {
            EXPECT_EQ(c.state(*console), c.stateExpected) << c.what;
        }
    }
    EXPECT_TRUE(takeRequests().isEmpty());
}

TEST_F(RoomAdminConsoleImplTest, WarningsNameTheUnknownConfirmations)
{
    testsupport::LogCapture logs;
    emit gateway->addAdminSucceeded(consoleRoom(), 12);
    emit gateway->promoteToSuperAdminSucceeded(consoleRoom(), 12);
    emit gateway->demoteSuperAdminSucceeded(consoleRoom(), 12);
    EXPECT_TRUE(logs.contains(QtWarningMsg, "Weird, we don't know the nickname of this userId"));
    EXPECT_TRUE(logs.contains(
        QtWarningMsg, "Promoting to superadmin succeeded, but no such userId exists in admins list."));
    EXPECT_TRUE(logs.contains(
        QtWarningMsg, "Demoting from superadmin succeeded, but no such userId exists in admins list."));
    EXPECT_TRUE(takeSignals().isEmpty());
}

TEST_F(RoomAdminConsoleImplTest, ClearHistoryFlagEndsOnTheAnswerOrOnAnyFailure)
{
    RoomAdminConsoleImpl other(otherRoom(), gateway, query);
    takeRequests();
    console->clearRoomChatHistory();
    other.clearRoomChatHistory();
    EXPECT_EQ(takeRequests(), (QStringList { "adminClearHistory(77)", "adminClearHistory(78)" }));
    EXPECT_TRUE(console->isClearingRoomChatHistory());

    emit gateway->roomChatHistoryCleared(otherRoom(), 1, QDateTime(), 0);
    EXPECT_TRUE(console->isClearingRoomChatHistory());
    EXPECT_FALSE(other.isClearingRoomChatHistory());
    EXPECT_TRUE(takeSignals().isEmpty());

    other.clearRoomChatHistory();
    emit gateway->clearChatHistoryFailed();
    EXPECT_FALSE(console->isClearingRoomChatHistory());
    EXPECT_FALSE(other.isClearingRoomChatHistory());
    EXPECT_EQ(takeSignals(), QStringList { "clearFailed" });

    console->clearRoomChatHistory();
    emit gateway->roomChatHistoryCleared(consoleRoom(), 1, QDateTime(), 0);
    EXPECT_FALSE(console->isClearingRoomChatHistory());
    EXPECT_EQ(takeSignals(), QStringList { "historyCleared" });
}

TEST_F(RoomAdminConsoleImplTest, MembersAndRecents)
{
    console->addMembers({ { 1, "a" }, { 2, "b" } });
    EXPECT_EQ(takeSignals(), (QStringList { "members", "recents", "members", "recents" }));
    EXPECT_EQ(idsOf(console->recents()), "1,2");

    // Leaving moves the member to the end of recents, even when already the newest.
    console->removeMember(2);
    EXPECT_EQ(takeSignals(), (QStringList { "members", "recents" }));
    EXPECT_EQ(idsOf(console->members()), "1");
    EXPECT_EQ(idsOf(console->recents()), "1,2");
    console->removeMember(1);
    EXPECT_EQ(idsOf(console->recents()), "2,1");
    console->removeMember(1);
    EXPECT_TRUE(takeSignals().filter("members").size() == 1);

    // A user reported twice is listed twice among the members.
    console->addMembers({ { 3, "c" }, { 3, "c" } });
    EXPECT_EQ(idsOf(console->members()), "3,3");
    EXPECT_EQ(idsOf(console->recents()), "2,1,3");

    QVector<UserInfo> many;
    for (int id = 100; id < 150; ++id)
        many.append({ id, QStringLiteral("m%1").arg(id) });
    console->addMembers(many);
    const auto recents = console->recents();
    ASSERT_EQ(recents.size(), 50u);
    // The three older entries went first, oldest first.
    EXPECT_EQ(recents.front().userId, 100);
    EXPECT_EQ(recents.back().userId, 149);

    console->removeRecent(120);
    console->removeRecent(999);
    EXPECT_EQ(console->recents().size(), 49u);
    takeSignals();
    console->clearRecents();
    console->clearRecents();
    EXPECT_TRUE(console->recents().empty());
    EXPECT_EQ(takeSignals(), (QStringList { "recents", "recents" }));
}

TEST_F(RoomAdminConsoleImplTest, OperationsSendTheirRequests)
{
    using C = RoomAdminConsoleImpl;
    struct Case
    {
        const char* what;
        std::function<void(C&)> call;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        { "auto restrict equal", [](C& c) { c.setAutoRestrictEnabled(false); }, {} },
        { "auto restrict on", [](C& c) { c.setAutoRestrictEnabled(true); },
            { "adminNewUserGetsMike(77,true)" } },
        { "webcam restrict", [](C& c) { c.setWebcamRestrictEnabled(false); },
            { "adminRedDotVideoMode(77,false)" } },
        { "text restrict", [](C& c) { c.setTextRestrictEnabled(true); }, { "adminRedDotTextMode(77,true)" } },
        { "mic timer", [](C& c) { c.setMicTimerDuration(600); }, { "adminMicTimerDuration(77,600)" } },
        { "static message", [](C& c) { c.setStaticMessage("Hi all"); }, { "groupStaticMessage(77,Hi all)" } },
        { "protected mode equal", [](C& c) { c.setProtectedMode({}); }, {} },
        { "protected mode",
            [](C& c) {
                c.setProtectedMode({ true, 15, 30 });
            },
            { "adminProtectedMode(77,true,15,30)" } },
        { "take mic", [](C& c) { c.takeMic(5); }, { "groupVoiceRemoveMikeOwner(77,5)" } },
        { "no mic for newcomers", [](C& c) { c.disableNewMemberGetsMic(); },
            { "disableNewMemberGetsMike(77)" } },
        { "give mic", [](C& c) { c.giveMic(5); }, { "groupVoiceNewMikeOwner(77,5)" } },
        { "mic for newcomers", [](C& c) { c.enableNewMemberGetsMic(); }, { "enableNewMemberGetsMike(77)" } },
        { "mute", [](C& c) { c.muteUser(5); }, { "groupVoiceAdminMuteRequest(77,5)" } },
        { "bounce without reason", [](C& c) { c.bounce(5, QString()); }, { "groupBounceUID(77,5)" } },
        { "bounce with reason", [](C& c) { c.bounce(5, "Spam"); },
            { "groupBounceUID(77,5)", "groupComplain(77,5,Spam)" } },
        { "unbounce", [](C& c) { c.unbounce(5); }, { "adminUnbounceMember(77,5)" } },
        { "ban", [](C& c) { c.banNickname("troll"); }, { "banNickname(77,troll)" } },
        { "unban", [](C& c) { c.unban(5); }, { "adminUnbanMember(77,5)" } },
        { "remove admin", [](C& c) { c.removeAdmin(5); }, { "removeAdmin(77,5)" } },
        { "promote", [](C& c) { c.promoteToSuperAdmin(5); }, { "promoteSuperadmin(77,5)" } },
        { "demote", [](C& c) { c.demoteSuperAdmin(5); }, { "demoteSuperadmin(77,5)" } },
        { "cancel mic request", [](C& c) { c.cancelMicRequest(5); },
            { "groupVoiceAdminCancelMikeRequest(77,5)" } },
        { "queue moves",
            [](C& c) {
                c.moveMicRequestPlusOne(5);
                c.moveMicRequestMinusOne(5);
                c.moveMicRequestPlusTen(5);
                c.moveMicRequestMinusTen(5);
            },
            { "updateWaitingListPosition(77,5,0)", "updateWaitingListPosition(77,5,1)",
                "updateWaitingListPosition(77,5,2)", "updateWaitingListPosition(77,5,3)" } },
        { "hands down", [](C& c) { c.removeAllHands(); }, { "groupVoiceRemoveHands(77)" } },
        { "delete messages", [](C& c) { c.deleteAllMessagesFromUser(5); },
            { "groupAdminDeleteAllMessagesFromUser(77,5)" } },
        { "history switch", [](C& c) { c.setRoomHistoryEnabled(true); },
            { "adminUpdateUseHistory(77,true)" } },
        { "unbounce all of nobody", [](C& c) { c.unbounceAll(); }, {} },
        { "unban all of nobody", [](C& c) { c.unbanAll(); }, {} },
        { "super admins", [](C& c) { c.setSuperAdminsAllowedToManageAdmins(true); },
            { "setSuperAdminsCanManageAdmins(77,true)" } },
        { "presentation on", [](C& c) { c.enablePresentationMode(); },
            { "adminFeaturedContentMode(77,1)", "groupVoiceRemoveHands(77)",
                "disableNewMemberGetsMike(77)" } },
        { "presentation off", [](C& c) { c.disablePresentationMode(); },
            { "adminFeaturedContentMode(77,0)", "adminFeaturedHostUID(77,0)", "groupVoiceRemoveHands(77)",
                "enableNewMemberGetsMike(77)" } },
        { "featured mode 2", [](C& c) { c.setFeaturedContentMode2(); },
            { "adminFeaturedContentMode(77,2)" } },
        { "featured mode reset", [](C& c) { c.resetFeaturedContentMode(); },
            { "adminFeaturedContentMode(77,0)" } },
        { "presentation active is local", [](C& c) { c.setPresentationModeActive(true); }, {} },
    };
    for (const Case& c : cases) {
        c.call(*console);
        EXPECT_EQ(takeRequests(), c.expected) << c.what;
    }
    EXPECT_TRUE(console->isPresentationModeActive());
}

TEST_F(RoomAdminConsoleImplTest, ListOperationsFollowTheStoredLists)
{
    emit gateway->bouncedUsersListReceived(consoleRoom(), users({ 3, 1 }));
    emit gateway->bannedUsersListReceived(consoleRoom(), users({ 8 }));
    emit gateway->restrictionsDataReceived(consoleRoom(), true, {}, {});
    takeRequests();
    console->unbounceAll();
    console->unbanAll();
    console->setAutoRestrictEnabled(true);
    console->setAutoRestrictEnabled(false);
    EXPECT_EQ(takeRequests(),
        (QStringList { "adminUnbounceMember(77,3)", "adminUnbounceMember(77,1)", "adminUnbanMember(77,8)",
            "adminNewUserGetsMike(77,false)" }));
    // The lists wait for the server.
    EXPECT_EQ(idsOf(console->bounced()), "3,1");
}

TEST_F(RoomAdminConsoleImplTest, PresenterGetsTheMicrophoneLater)
{
    console->setPresenterMicDelay(20);
    console->setPresenter(6);
    EXPECT_EQ(takeRequests(), QStringList { "adminFeaturedHostUID(77,6)" });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !gateway->requests.isEmpty(); }, 5000));
    EXPECT_EQ(takeRequests(), QStringList { "groupVoiceNewMikeOwner(77,6)" });

    // Nothing once the console is gone: a zero delay would fire on the next turn otherwise.
    console->setPresenterMicDelay(0);
    console->setPresenter(7);
    takeRequests();
    console.reset();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(gateway->requests.isEmpty());
}

TEST_F(RoomAdminConsoleImplTest, MakeAdminLooksTheNicknameUp)
{
    gateway->knownUsers.insert("carol", 31);
    console->makeAdmin("Carol");
    ASSERT_TRUE(QTest::qWaitFor([&] { return gateway->requests.filter("addAdmin").size() == 1; }, 5000));
    EXPECT_EQ(takeRequests(), (QStringList { "searchForUser(Carol)", "addAdmin(77,31)" }));
    emit gateway->addAdminSucceeded(consoleRoom(), 31);
    EXPECT_EQ(takeSignals(), (QStringList { "admins", "makeAdminSucceeded" }));
    EXPECT_EQ(adminsText(console->admins()), "31:Carol:1");

    console->makeAdmin("nobody");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !signalLog.names.isEmpty(); }, 5000));
    EXPECT_EQ(takeSignals(), QStringList { "makeAdminFailed()" });
    EXPECT_EQ(takeRequests(), QStringList { "searchForUser(nobody)" });
}

TEST_F(RoomAdminConsoleImplTest, CloseRoomAsksThenSignals)
{
    console->closeRoom();
    EXPECT_EQ(takeRequests(), QStringList { "adminCloseGroup(77)" });
    EXPECT_EQ(takeSignals(), QStringList { "closeRoom" });
}

TEST(RoomAdminConsoleFactory, EveryCallMakesANewConsole)
{
    auto gateway = std::make_shared<AdminConsoleRecordingGateway>();
    brevont::data::RoomAdminConsoleFactoryImpl factory(gateway);
    const auto first = factory.create(consoleRoom());
    const auto second = factory.create(consoleRoom());
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(gateway->requests, (QStringList { "adminGetGroupInfo(77)", "adminGetGroupInfo(77)" }));
    emit gateway->micTimerDurationReceived(consoleRoom(), 60);
    EXPECT_EQ(first->micTimerDuration(), 60);
    EXPECT_EQ(first.use_count(), 1);
}

TEST(RoomJoinTokens, Table)
{
    brevont::data::RoomJoinTokenRepository tokens;
    EXPECT_EQ(tokens.tokenFor(4), std::nullopt);
    tokens.setToken(9, "same");
    tokens.setToken(4, "same");
    EXPECT_EQ(tokens.privateIdFor("same"), std::optional<int>(4));
    EXPECT_EQ(tokens.privateIdFor("SAME"), std::nullopt);
    tokens.setToken(4, "newer");
    EXPECT_EQ(tokens.tokenFor(4), std::optional<QString>("newer"));
    EXPECT_EQ(tokens.privateIdFor("same"), std::optional<int>(9));
    tokens.setToken(9, "");
    EXPECT_EQ(tokens.tokenFor(9), std::optional<QString>(""));
    EXPECT_EQ(tokens.privateIdFor("same"), std::nullopt);
    tokens.clear();
    EXPECT_EQ(tokens.tokenFor(4), std::nullopt);
}

} // namespace
