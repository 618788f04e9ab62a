/*
 * Exercises how the contact manager keeps its list in step with the server: additions, removals,
 * presence changes and sign-out. The fixture turns the manager's signals into short words in one
 * shared event list, so a test can compare what was announced and in which order. Input arrives as
 * signals emitted on the gateway, controller or state, and the resulting contacts are read back
 * through findZul. Tests clear the event list after their setup, because the setup itself produces
 * events.
 */
#include "tests/core/session/FakeServerGateway.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/QtPrinters.h"

#include "core/IZul.h"
#include "core/managers/ZulManager.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"

#include <gtest/gtest.h>

using brevont::domain::UserOnlineStatus;

namespace {

constexpr int kContactsOwnUid = 5;

// Builds a presence update whose room, status text, level and icon are fixed, so a test can check
// that they reach the contact. The default colour is an invalid QColor, which stands for an update
// that brings no colour.
brevont::domain::ZulOnlineState contactState(int userId, UserOnlineStatus status, QColor color = QColor())
{
    brevont::domain::ZulOnlineState state;
    state.userId = userId;
    state.status = status;
    state.color = color;
    state.room = brevont::domain::RoomId::fromTableId(5001);
    state.statusText = QStringLiteral("Lounge");
    state.achievementLevel = 4;
    state.iconName = QStringLiteral("vip");
    return state;
}

class ZulManagerContactsTest : public ::testing::Test
{
protected:
    ZulManagerContactsTest()
    {
        brevont::domain::MyUserInfoData data;
        data.uid = kContactsOwnUid;
        // The members are already built when the constructor body runs, so the own uid sent here
        // can reach them. The presence test needs it to tell account 5 from an ordinary contact.
        emit gateway->myInfoChanged(data);
        QObject::connect(&zuls, &core::managers::ZulManager::buddiesAdded, &zuls,
            [this](const QVector<brevont::domain::UserId>& ids) {
                QStringList parts;
                for (const auto id : ids)
                    parts << QString::number(id);
                events << QStringLiteral("added(%1)").arg(parts.join(QLatin1Char(',')));
            });
        QObject::connect(&zuls, &core::managers::ZulManager::buddyRemoved, &zuls,
            [this](int id) { events << QStringLiteral("removed(%1)").arg(id); });
        QObject::connect(&zuls, &core::managers::ZulManager::buddyStatusChanged, &zuls,
            [this](int id, globals::ZulStatus from, globals::ZulStatus to) {
                // Both statuses are written as enum numbers, old one first: contact 7 going from
                // away to online reads "status(7,2,1)".
                events << QStringLiteral("status(%1,%2,%3)").arg(id).arg(int(from)).arg(int(to));
            });
    }

    // Role changes of one contact, as "role"/"changed" words.
    void watchContact(int userId)
    {
        // The contact must already exist. A failing ASSERT leaves this helper but not the calling
        // test, which would go on without the connections.
        const auto contact = zuls.findZul(userId);
        ASSERT_TRUE(contact);
        QObject::connect(
            contact.get(), &core::IZul::roleChanged, &zuls, [this] { events << QStringLiteral("role"); });
        QObject::connect(
            contact.get(), &core::IZul::changed, &zuls, [this] { events << QStringLiteral("changed"); });
    }

    void signIn() { emit controller.loggedIn(false, QStringLiteral("alice")); }

    sessiontest::FakeSessionSettings sessionSettings;
    std::shared_ptr<sessiontest::FakeServerGateway> gateway
        = std::make_shared<sessiontest::FakeServerGateway>();
    core::SessionController controller { &sessionSettings, nullptr, gateway, nullptr };
    core::SessionState state { &controller };
    core::MyUserInfo myUserInfo { gateway, std::make_shared<sessiontest::FakeSessionSettings>() };
    // The null last argument means that these tests run without a repository of recent
    // conversations.
    core::managers::ZulManager zuls { &myUserInfo, &state, gateway, nullptr };
    QStringList events;
};

TEST_F(ZulManagerContactsTest, ServerListAddsNewContactsOnceAndGivesKnownOnesTheBuddyRole)
{
    emit gateway->zulsAdded({});
    zuls.addUser(7, QStringLiteral("ann"), core::IZul::RecentRole);
    zuls.addUser(8, QStringLiteral("ben"), core::IZul::SearchResultRole);
    watchContact(7);
    watchContact(8);
    events.clear();

    // Users 7 and 8 are already known, so the list changes their roles and leaves their nicknames
    // alone: 7 stays "ann" although the server says "renamed".
    emit gateway->zulsAdded({ { 7, QStringLiteral("renamed") }, { 8, QStringLiteral("ben") },
        { 12, QStringLiteral("zed") }, { 11, QStringLiteral("sys") } });
    // Three role changes are expected: 7 gains the buddy role, while 8 gains it and loses the
    // search role. The two new contacts come in one batch, in the server's order, 12 before 11,
    // sorted neither by id nor by name.
    EXPECT_EQ(
        events, QStringList({ "role", "changed", "role", "changed", "role", "changed", "added(12,11)" }));
    EXPECT_EQ(zuls.findZul(7)->nickname(), QStringLiteral("ann"));
    EXPECT_EQ(zuls.findZul(7)->roles(), core::IZul::ZulRole | core::IZul::RecentRole);
    EXPECT_EQ(zuls.findZul(8)->roles(), core::IZul::ZulRole);
}

TEST_F(ZulManagerContactsTest, RemovalKeepsSearchHitsAndRemembersNicknames)
{
    emit gateway->zulsAdded({ { 7, QStringLiteral("ann") }, { 8, QStringLiteral("ben") } });
    // Contact 7 is now buddy and search hit, contact 8 buddy and recent. The difference decides
    // which of them survives the removal below.
    zuls.addUser(7, QString(), core::IZul::SearchResultRole);
    zuls.addUser(8, QString(), core::IZul::RecentRole);
    events.clear();

    emit gateway->zulRemoved(7);
    emit gateway->zulRemoved(8);
    emit gateway->zulRemoved(99);
    // Losing the buddy role leaves 7 in the list as a search hit, so no removal is announced for
    // it. The recent role does not save 8, and the unknown id 99 is ignored.
    EXPECT_EQ(events, QStringList({ "removed(8)" }));
    ASSERT_TRUE(zuls.findZul(7));
    EXPECT_EQ(zuls.findZul(7)->roles(), core::IZul::SearchResultRole);
    EXPECT_FALSE(zuls.findZul(8));

    // A contact coming back without a nickname takes the one first seen this session.
    emit gateway->zulsAdded({ { 8, QString() } });
    EXPECT_EQ(zuls.findZul(8)->nickname(), QStringLiteral("ben"));
}

TEST_F(ZulManagerContactsTest, PresenceChangesAreAnnouncedOnlyWhileSignedIn)
{
    emit gateway->zulsAdded({ { 7, QStringLiteral("ann") }, { kContactsOwnUid, QStringLiteral("me") } });
    events.clear();

    // One row of the scenario. User id 0 stands for signing in and -1 for losing the connection;
    // other ids send that user's presence, and the status is unused in the two special rows.
    struct Step
    {
        const char* what;
        int userId;
        UserOnlineStatus status;
        const char* event; // nullptr: nothing announced
    };
    // The rows build on each other, so their order matters. Contact 7 silently turns away before
    // the sign-in, which is why its first announced change starts from status 2.
    const Step steps[] = {
        { "before sign-in", 7, UserOnlineStatus::Away, nullptr },
        { "sign-in", 0, UserOnlineStatus::Offline, nullptr },
        { "away to online", 7, UserOnlineStatus::Online, "status(7,2,1)" },
        { "same status again", 7, UserOnlineStatus::Online, nullptr },
        { "own account coming online", kContactsOwnUid, UserOnlineStatus::Online, nullptr },
        { "own account going away", kContactsOwnUid, UserOnlineStatus::Away, "status(5,1,2)" },
        { "connection lost", -1, UserOnlineStatus::Offline, nullptr },
        { "while reconnecting", 7, UserOnlineStatus::Busy, nullptr },
    };
    for (const auto& step : steps) {
        events.clear();
        if (step.userId == 0)
            signIn();
        else if (step.userId == -1)
            emit controller.connectionLost();
        else
            emit gateway->zulOnlineStateChanged(contactState(step.userId, step.status));
        // A row without an event expects an empty list, so an unwanted announcement fails the test
        // just as a missing one does.
        EXPECT_EQ(events, step.event ? QStringList({ step.event }) : QStringList()) << step.what;
    }
    // Unannounced changes still reach the contact.
    EXPECT_EQ(zuls.findZul(7)->status(), globals::ZulStatus::DoNotDisturb);
    // The room and icon come from the fixed fields of contactState, which shows that an update is
    // stored whole even when it is not announced.
    EXPECT_EQ(zuls.findZul(7)->roomId().tableId(), 5001);
    EXPECT_EQ(zuls.findZul(7)->flairIconName(), QStringLiteral("vip"));
    EXPECT_TRUE(zuls.findZul(7)->onlineSince().isValid());
}

TEST_F(ZulManagerContactsTest, StateChangesKeepTheColourUnlessANewRealOneArrivesAndIgnoreStrangers)
{
    emit gateway->zulsAdded({ { 7, QStringLiteral("ann") } });
    emit gateway->zulOnlineStateChanged(contactState(7, UserOnlineStatus::Online, QColor(Qt::blue)));
    // Both an invalid colour and plain black count as no colour, so the blue set before must
    // survive each of them.
    for (const QColor& kept : { QColor(), QColor(Qt::black) }) {
        emit gateway->zulOnlineStateChanged(contactState(7, UserOnlineStatus::Online, kept));
        EXPECT_EQ(zuls.findZul(7)->color(), QColor(Qt::blue)) << kept.name().toStdString();
    }

    // The capture has to be in place before the next signal, since the warning is logged while
    // that signal is handled.
    testsupport::LogCapture log;
    // User 40 was not added before: the update is logged as a warning and must not create a
    // contact.
    emit gateway->zulOnlineStateChanged(contactState(40, UserOnlineStatus::Online));
    EXPECT_TRUE(log.contains(
        QtWarningMsg, QStringLiteral("Weird. Received UIDStateChange for the UID we do not have.")));
    EXPECT_FALSE(zuls.findZul(40));
}

TEST_F(ZulManagerContactsTest, SignOutDropsEveryContactInListOrder)
{
    signIn();
    emit gateway->zulsAdded({ { 9, QStringLiteral("cid") }, { 7, QStringLiteral("ann") } });
    zuls.addUser(8, QStringLiteral("ben"), core::IZul::RecentRole);
    events.clear();
    emit state.aboutToSendLogoutRequestToTheServer();
    // Contacts leave in the order they joined the list, 9, 7, then 8, not by id. The recent
    // contact goes along with the buddies.
    EXPECT_EQ(events, QStringList({ "removed(9)", "removed(7)", "removed(8)" }));
    EXPECT_FALSE(zuls.findZul(7));
    EXPECT_TRUE(zuls.users().isEmpty());

    // Presence of the next session's contacts is not announced before it signs in again.
    emit gateway->zulsAdded({ { 7, QStringLiteral("ann") } });
    // Adding the contact again has just logged an event. Without this clear, the emptiness check
    // below would fail for that reason.
    events.clear();
    // Contact 7 is in the list again, so the silence comes from the ended session and not from an
    // unknown user.
    emit gateway->zulOnlineStateChanged(contactState(7, UserOnlineStatus::Online));
    EXPECT_TRUE(events.isEmpty());
}

} // namespace
