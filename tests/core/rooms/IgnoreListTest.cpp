/*
 * Tests IgnoreList on top of a fake settings object. Adding and removing change the set in memory
 * and signal, save() copies it to the current user's settings, and load() replaces it from there
 * without signals.
 */
#include "tests/core/rooms/RoomsFakeSettings.h"

#include "core/rooms/IgnoreList.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using core::rooms::IgnoreList;
using roomstest::RoomsFakeSettings;

namespace {

class IgnoreListTest : public ::testing::Test
{
protected:
    // Runs after the members below are built, so the list exists before the user id is set.
    void SetUp() override { settings->setCurrentUserId(1); }

    // Declaration order matters: the list takes the settings, and the spies take the list.
    std::shared_ptr<RoomsFakeSettings> settings = std::make_shared<RoomsFakeSettings>();
    IgnoreList list { settings };
    QSignalSpy ignored { &list, &IgnoreList::userIgnored };
    QSignalSpy unignored { &list, &IgnoreList::userUnignored };
};

TEST_F(IgnoreListTest, AddAndRemoveSignalOnlyRealChanges)
{
    list.add(7);
    list.add(7);
    EXPECT_EQ(ignored.count(), 1);
    EXPECT_EQ(ignored.at(0).at(0).toInt(), 7);
    EXPECT_TRUE(list.contains(7));

    list.remove(3);
    EXPECT_EQ(unignored.count(), 0);
    list.remove(7);
    list.remove(7);
    EXPECT_EQ(unignored.count(), 1);
    EXPECT_FALSE(list.contains(7));
    // Nothing reaches the settings before save().
    EXPECT_EQ(settings->writes, 0);
}

TEST_F(IgnoreListTest, LoadReplacesTheSetSilently)
{
    settings->values().ignoredUsers = { 5, 9 };
    list.add(2);
    // Drops the signal from add(2), so the counts below show only what load() sends.
    ignored.clear();

    list.load();
    EXPECT_EQ(list.ignoredUsers(), (std::set<int> { 5, 9 }));
    EXPECT_EQ(ignored.count(), 0);
    EXPECT_EQ(unignored.count(), 0);
}

TEST_F(IgnoreListTest, SaveWritesAscendingAndClearKeepsTheStoredList)
{
    list.add(7);
    list.add(3);
    list.save();
    EXPECT_EQ(settings->values().ignoredUsers, (std::vector<int> { 3, 7 }));

    // Empties the memory only and sends no userUnignored, so the load() below can bring 3 and 7
    // back.
    list.clear();
    EXPECT_TRUE(list.ignoredUsers().empty());
    EXPECT_EQ(settings->values().ignoredUsers, (std::vector<int> { 3, 7 }));
    EXPECT_EQ(unignored.count(), 0);

    list.load();
    EXPECT_EQ(list.ignoredUsers(), (std::set<int> { 3, 7 }));
}

TEST_F(IgnoreListTest, EachUserKeepsOwnList)
{
    list.add(4);
    list.save();
    list.clear();
    // The settings now answer for user 2, for whom 4 was never saved.
    settings->setCurrentUserId(2);
    list.load();
    EXPECT_FALSE(list.contains(4));
}

} // namespace
