// The two per-login stores every conversation window shares: the muted peers and each peer's
// window state (draft, played gift animations, scroll position).

#include "ui/im/ImNotificationFilter.h"
#include "ui/im/ImWidgetDataStorage.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Two different peers, so every row can also show what happens to the one that was not meant.
constexpr int kBob = 1002;
constexpr int kCarol = 1003;

struct MuteRow
{
    const char* label;
    // Run on a filter newly made for the row, so no muting carries over from another row.
    std::function<void(ui::im::ImNotificationFilter&)> steps;
    bool bobAllowed;
    bool carolAllowed;
};

class ImNotificationFilterRows : public ::testing::TestWithParam<MuteRow>
{
};

// Both peers are asked after the steps, so a mute that spilled over to the other peer would be
// caught.
TEST_P(ImNotificationFilterRows, AllowsWhoIsNotMuted)
{
    ui::im::ImNotificationFilter filter;
    GetParam().steps(filter);
    EXPECT_EQ(filter.isNotificationAllowed(kBob), GetParam().bobAllowed);
    EXPECT_EQ(filter.isNotificationAllowed(kCarol), GetParam().carolAllowed);
}

INSTANTIATE_TEST_SUITE_P(Rows, ImNotificationFilterRows,
    ::testing::Values(MuteRow { "Fresh", [](ui::im::ImNotificationFilter&) {}, true, true },
        MuteRow { "MutedOne", [](ui::im::ImNotificationFilter& f) { f.muteUser(kBob); }, false, true },
        MuteRow { "MutedTwiceUnmutedOnce",
            [](ui::im::ImNotificationFilter& f) {
                // Mutes are not counted: after two mutes a single unmute lets bob's notifications
                // through again.
                f.muteUser(kBob);
                f.muteUser(kBob);
                f.unmuteUser(kBob);
            },
            true, true },
        MuteRow { "UnmuteOfSomeoneNeverMuted",
            [](ui::im::ImNotificationFilter& f) {
                // Unmuting carol, who was never muted, changes nothing, and above all does not
                // release bob.
                f.muteUser(kBob);
                f.unmuteUser(kCarol);
            },
            false, true },
        MuteRow { "Cleared",
            [](ui::im::ImNotificationFilter& f) {
                f.muteUser(kBob);
                f.muteUser(kCarol);
                f.clear();
            },
            true, true }),
    [](const ::testing::TestParamInfo<MuteRow>& info) { return std::string(info.param.label); });

// Defines the default record in one place: no draft, no played gifts, not scrolled to the bottom.
// Stored records in these tests differ from it in at least one field, so the two cannot be
// confused.
void expectDefaultRecord(const ui::im::ImWidgetData& data)
{
    EXPECT_TRUE(data.text.isEmpty());
    EXPECT_TRUE(data.playedGiftMessageIds.isEmpty());
    EXPECT_FALSE(data.scrolledToBottom);
}

TEST(ImWidgetDataStorage, AnUnknownPeerReadsTheDefaultRecord)
{
    ui::im::ImWidgetDataStorage storage;
    expectDefaultRecord(storage.data(kBob));
    // Reading made no record: a stored neighbour is unaffected and bob still reads the default.
    storage.setData(kCarol, { QStringLiteral("draft"), { 7 }, true });
    expectDefaultRecord(storage.data(kBob));
}

TEST(ImWidgetDataStorage, KeepsTheLastRecordPerPeerUntilCleared)
{
    ui::im::ImWidgetDataStorage storage;
    storage.setData(kBob, { QStringLiteral("first"), { 1, 2 }, false });
    // The second call replaces the whole record and merges nothing: the gift ids end as { 3 }, not
    // { 1, 2, 3 }.
    storage.setData(kBob, { QStringLiteral("second"), { 3 }, true });
    storage.setData(kCarol, { QStringLiteral("carol's"), {}, true });
    const ui::im::ImWidgetData bob = storage.data(kBob);
    EXPECT_EQ(bob.text, QStringLiteral("second"));
    EXPECT_EQ(bob.playedGiftMessageIds, QVector<int>({ 3 }));
    EXPECT_TRUE(bob.scrolledToBottom);
    EXPECT_EQ(storage.data(kCarol).text, QStringLiteral("carol's"));

    // A copy goes out: changing it changes nothing stored.
    ui::im::ImWidgetData copy = storage.data(kBob);
    copy.text = QStringLiteral("changed");
    EXPECT_EQ(storage.data(kBob).text, QStringLiteral("second"));

    // Drops every peer's record at once, after which a known peer reads just like an unknown one.
    storage.clear();
    expectDefaultRecord(storage.data(kBob));
    expectDefaultRecord(storage.data(kCarol));
}

} // namespace
