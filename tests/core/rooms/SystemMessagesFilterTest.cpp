/*
 * Checks which system message codes are shown for a given filter value, and when the filter writes
 * to the settings and emits filterChanged. The filter sits on the in-memory settings, where a test
 * stores a value per user and then signs that user in. A signal spy and the settings' write
 * counter show whether a step was a real change or just a load.
 */
#include "tests/core/rooms/RoomsFakeSettings.h"

#include "core/rooms/SystemMessagesFilter.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using core::rooms::SystemMessagesFilter;
using roomstest::RoomsFakeSettings;

namespace {

class SystemMessagesFilterTest : public ::testing::Test
{
protected:
    RoomsFakeSettings settings;
    SystemMessagesFilter filter { &settings };
    QSignalSpy changed { &filter, &SystemMessagesFilter::filterChanged };
};

// isShown of every code of interest for one stored filter value.
struct NoticeShownCase
{
    const char* name;
    std::optional<int> storedFilter; // absent: no user signed in yet
    std::vector<int> shown;
    std::vector<int> hidden;
};

class SystemMessagesFilterShownTest : public ::testing::TestWithParam<NoticeShownCase>
{
};

TEST_P(SystemMessagesFilterShownTest, ShowsTheCodesOfEnabledCategories)
{
    const NoticeShownCase& c = GetParam();
    RoomsFakeSettings settings;
    SystemMessagesFilter filter(&settings);
    if (c.storedFilter) {
        // Stored before sign-in, so the value is in place when the user is announced.
        settings.users[1].systemMessagesFilter = *c.storedFilter;
        settings.setCurrentUserId(1);
    }
    for (int code : c.shown)
        EXPECT_TRUE(filter.isShown(code)) << code;
    for (int code : c.hidden)
        EXPECT_FALSE(filter.isShown(code)) << code;
}

// The filter is a sum of category bits: 23 is 1 + 2 + 4 + 16 and lacks 8, the bit that shows code
// 5, while 31 has it. Codes without a category, such as 6 and 7, are hidden under each nonzero
// filter here but shown when it is 0 or no user is signed in.
INSTANTIATE_TEST_SUITE_P(Codes, SystemMessagesFilterShownTest,
    ::testing::Values(
        NoticeShownCase { "BeforeAnyUser", std::nullopt, { 6, 7, -1, 9 }, { 0, 1, 2, 3, 4, 5, 8 } },
        NoticeShownCase { "Default23", 23, { 0, 1, 2, 3, 4, 8 }, { 5, 6, 7, 9, -1 } },
        NoticeShownCase { "AllCategories", 31, { 0, 1, 2, 3, 4, 5, 8 }, { 6, 7, 100 } },
        NoticeShownCase { "OnlyExits", 8, { 5 }, { 0, 1, 4, 6, 8 } },
        NoticeShownCase { "Nothing", 0, { 6, 7, 42 }, { 0, 1, 2, 3, 4, 5, 8 } }),
    [](const ::testing::TestParamInfo<NoticeShownCase>& info) { return std::string(info.param.name); });

TEST_F(SystemMessagesFilterTest, SetFilterWritesAndEmitsOnlyOnChange)
{
    settings.setCurrentUserId(1);
    ASSERT_EQ(int(filter.filter()), 23);

    // The value equals the loaded one, so nothing is stored or announced.
    filter.setFilter(SystemMessagesFilter::Categories(23));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(settings.writes, 0);

    // The settings page unchecks and re-checks one box.
    filter.setFilter(
        filter.filter() & ~SystemMessagesFilter::Categories(SystemMessagesFilter::SomeoneEntersRoom));
    EXPECT_FALSE(filter.testFlag(SystemMessagesFilter::SomeoneEntersRoom));
    filter.setFilter(filter.filter() | SystemMessagesFilter::SomeoneEntersRoom);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(settings.writes, 2);
    EXPECT_EQ(settings.values().systemMessagesFilter, 23);
}

TEST_F(SystemMessagesFilterTest, SwitchingUsersLoadsSilently)
{
    // Written straight into the map, which bypasses the write counter checked at the end.
    settings.users[1].systemMessagesFilter = 31;
    settings.users[2].systemMessagesFilter = 2;
    settings.setCurrentUserId(1);
    EXPECT_TRUE(filter.testFlag(SystemMessagesFilter::SomeoneExitsRoom));
    settings.setCurrentUserId(2);
    EXPECT_EQ(int(filter.filter()), 2);
    EXPECT_TRUE(filter.isShown(0));
    EXPECT_FALSE(filter.isShown(4));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(settings.writes, 0);
}

} // namespace
