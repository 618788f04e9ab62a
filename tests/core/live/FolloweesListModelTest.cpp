/*
 * Drives the followees list model from a fake server gateway and checks both the rows it holds and
 * the signals that announce them. A contact batch travels from the gateway through ZulManager to
 * live::Manager and from there to the model. The fixture writes each model signal as a short text
 * into events and replays it on mirror, a plain vector that must end up equal to the model. Tests
 * usually add contacts, load the model, clear events and then trigger the change they are about.
 */
#include "tests/core/session/FakeServerGateway.h"
#include "tests/support/QtPrinters.h"

#include "core/live/FolloweesListModel.h"
#include "core/live/Manager.h"
#include "core/managers/ZulManager.h"

#include <gtest/gtest.h>

using core::live::Followee;

namespace {

// A trailing minus marks a followee whose notifications are off, so bob with the flag off becomes
// "bob-".
QString followeeRowsText(const QVector<Followee>& rows)
{
    QStringList parts;
    for (const auto& f : rows)
        parts << QStringLiteral("%1%2").arg(
            f.nickname, f.notificationsEnabled ? QString() : QStringLiteral("-"));
    return parts.join(QLatin1Char(' '));
}

// Contacts come from the server list; the manager turns them into followees.
class FolloweesListModelTest : public ::testing::Test
{
protected:
    // Runs after all members are built and before a test adds contacts, so no signal is missed.
    // Sender and receiver live in one thread, which makes the calls direct: events is complete as
    // soon as an emit returns.
    FolloweesListModelTest()
    {
        auto* m = &model;
        QObject::connect(m, &core::live::FolloweesListModel::itemsInserted, m,
            [this](int index, const QVector<Followee>& data) {
                events << QStringLiteral("insert(%1,%2)").arg(index).arg(followeeRowsText(data));
                // The signal carries neighbouring rows starting at index, so the i-th belongs at
                // index + i.
                for (int i = 0; i < data.size(); ++i)
                    mirror.insert(index + i, data[i]);
            });
        QObject::connect(
            m, &core::live::FolloweesListModel::itemRemoved, m, [this](int index, const Followee& data) {
                events << QStringLiteral("remove(%1,%2)").arg(index).arg(data.nickname);
                // The index is the row's place before the removal, which is where mirror still has
                // it.
                mirror.remove(index);
            });
        QObject::connect(
            m, &core::live::FolloweesListModel::itemChanged, m, [this](int index, const Followee& data) {
                events << QStringLiteral("change(%1,%2)").arg(index).arg(followeeRowsText({ data }));
                mirror[index] = data;
            });
        QObject::connect(m, &core::live::FolloweesListModel::cleared, m, [this] {
            events << QStringLiteral("cleared");
            mirror.clear();
        });
    }

    void addBuddies(const std::vector<std::pair<brevont::domain::UserId, QString>>& buddies)
    {
        emit gateway->zulsAdded(buddies);
    }

    // Every signal applied in order rebuilds exactly the model's rows.
    void expectMirrorMatches() const
    {
        EXPECT_EQ(followeeRowsText(mirror), followeeRowsText(model.items()));
        // The text compared above carries no ids, so a row with the right name but the wrong user
        // shows up only here.
        for (int i = 0; i < mirror.size(); ++i)
            EXPECT_EQ(mirror[i].userId, model.items()[i].userId) << i;
    }

    // Declaration order matters: the manager points to zuls and the model to the manager, so each
    // must be built after, and destroyed before, what it points to.
    std::shared_ptr<sessiontest::FakeServerGateway> gateway
        = std::make_shared<sessiontest::FakeServerGateway>();
    core::managers::ZulManager zuls { gateway, nullptr };
    core::live::Manager manager { nullptr, nullptr, &zuls, gateway };
    core::live::FolloweesListModel model { &manager };
    QStringList events;
    QVector<Followee> mirror;
};

TEST_F(FolloweesListModelTest, LoadSortsByNicknameIgnoringCaseInOneInsert)
{
    // Alice comes second and has the middle id, so neither arrival order nor id order gives the
    // expected rows.
    addBuddies(
        { { 20, QStringLiteral("bob") }, { 21, QStringLiteral("Alice") }, { 22, QStringLiteral("carl") } });
    model.load();
    EXPECT_EQ(events, QStringList({ "insert(0,Alice bob carl)" }));

    events.clear();
    // Loading again announces a clear first; without it, a view that replays the signals would
    // show each row twice.
    model.load();
    EXPECT_EQ(events, QStringList({ "cleared", "insert(0,Alice bob carl)" }));
    expectMirrorMatches();
}

TEST_F(FolloweesListModelTest, BatchInsertsAreReportedAtTheirFinalRows)
{
    addBuddies({ { 20, QStringLiteral("Alice") }, { 21, QStringLiteral("bob") } });
    model.load();
    events.clear();
    // Zed arrives first but is reported last. Ann goes between Alice and bob at row 1, and Zed's
    // row 3 already counts her: Alice, Ann, bob, Zed.
    addBuddies({ { 30, QStringLiteral("Zed") }, { 31, QStringLiteral("Ann") } });
    EXPECT_EQ(events, QStringList({ "insert(1,Ann)", "insert(3,Zed)" }));
    expectMirrorMatches();
}

TEST_F(FolloweesListModelTest, NothingIsShownBeforeLoad)
{
    // The changes before load reach the manager but not the model, which then reads only the
    // outcome: bob has gone again and ann is left.
    addBuddies({ { 20, QStringLiteral("bob") } });
    emit gateway->zulRemoved(20);
    addBuddies({ { 21, QStringLiteral("ann") } });
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(model.items().isEmpty());
    model.load();
    EXPECT_EQ(events, QStringList({ "insert(0,ann)" }));
}

TEST_F(FolloweesListModelTest, RemovalsClearsAndFlagChanges)
{
    addBuddies(
        { { 20, QStringLiteral("bob") }, { 21, QStringLiteral("ann") }, { 22, QStringLiteral("cid") } });
    model.load();
    events.clear();

    // The rows are ann, bob, cid. The list names 22 (cid) before 20 (bob), yet the changes come
    // out in row order, 1 then 2.
    emit gateway->liveNotificationsUpdated(false, true, { { 22, false }, { 20, false } });
    emit gateway->zulRemoved(21);
    // Nobody has id 77, so no event may follow.
    emit gateway->zulRemoved(77);
    EXPECT_EQ(events, QStringList({ "change(1,bob-)", "change(2,cid-)", "remove(0,ann)" }));
    expectMirrorMatches();

    events.clear();
    emit manager.followeesCleared();
    // The second clear finds no rows and must stay silent.
    emit manager.followeesCleared();
    EXPECT_EQ(events, QStringList({ "cleared" }));

    // Still loaded: later additions show.
    addBuddies({ { 23, QStringLiteral("dee") } });
    EXPECT_EQ(model.items().size(), 1);
    expectMirrorMatches();
}

TEST_F(FolloweesListModelTest, ItemOutsideTheRowsIsTheInvalidFollowee)
{
    addBuddies({ { 20, QStringLiteral("bob") } });
    model.load();
    // With one row loaded, -1 and 1 are the nearest indexes outside; the row count itself is
    // already out of range.
    for (const int index : { -1, 1 }) {
        const auto invalid = model.item(index);
        EXPECT_EQ(invalid.userId, -1) << index;
        EXPECT_TRUE(invalid.nickname.isEmpty()) << index;
        EXPECT_FALSE(invalid.notificationsEnabled) << index;
    }
    EXPECT_EQ(model.item(0).userId, 20);
}

TEST_F(FolloweesListModelTest, NamesEqualButForCaseKeepTheirRowsAndReportsDoNotDoubleRows)
{
    addBuddies({ { 1001, QStringLiteral("bob") }, { 1002, QStringLiteral("Bob") } });
    model.load();
    // ann goes on top and moves both others down, giving ann, bob, Bob: names equal but for case
    // stay in the order they had.
    addBuddies({ { 1003, QStringLiteral("ann") } });
    expectMirrorMatches();

    // The contact list reporting a followee again replaces its row.
    events.clear();
    // The id is repeated within one report on purpose. It still gives one removal and one
    // insertion, and Bob returns to row 2 behind the equal name bob.
    emit zuls.buddiesAdded({ 1002, 1002 });
    EXPECT_EQ(events, QStringList({ "remove(2,Bob)", "insert(2,Bob)" }));
    EXPECT_EQ(model.items().size(), 3);
    expectMirrorMatches();
}

} // namespace
