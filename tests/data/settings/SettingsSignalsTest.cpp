/*
 * Drives the repository's setters and counts the change signals they emit. A table pairs each
 * setter with its signal and emission rule, and one parameterized test runs each row through three
 * stores: a new value, the same value and another value. Two further tests cover the choice of the
 * current user and the silence of per-user setters while no user is chosen. The tests share one
 * settings file on disk, so it is removed before and after each of them.
 */
#include "SettingsTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using brevont::domain::RoomMicButtonMode;
using brevont::domain::SettingsRepository;
using namespace settingstest;

namespace {

// Over the stores "new, same, other" the running signal count is 1, 2, 3 for Always and 1, 1, 2
// for OnChange.
enum class Emits {
    Always, // on every store, also of an unchanged value
    OnChange, // only when the stored value changes
};

// A setter, the signal it owes, when, and the argument it carries (invalid: no argument).
struct SignalCase
{
    // Also becomes the test's name suffix, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    // Text lets one table hold signals with different parameter lists. A misspelt signal still
    // compiles and shows only at run time, as an invalid spy.
    const char* signal; // SIGNAL() text
    Emits rule;
    // The first call, with `false`, must store something other than the default, or an OnChange
    // row would emit nothing and fail at its first count.
    std::function<void(SettingsRepository&, bool)> set; // second call with `true` stores another value
    QVariant argumentAfterFirst;
};

// The table is static because the function returns a reference to it.
const std::vector<SignalCase>& signalCases()
{
    using R = SettingsRepository;
    // Rows that negate `other` store true first: compactMode turns false into
    // setCompactMode(true), so its signal must carry true. Rows that pass `other` on store false
    // first.
    static const std::vector<SignalCase> cases {
        { "multiWindowMode", SIGNAL(multiWindowModeChanged()), Emits::Always,
            [](R& r, bool other) { r.setMultiWindowMode(other); }, QVariant() },
        { "compactMode", SIGNAL(compactModeChanged(bool)), Emits::OnChange,
            [](R& r, bool other) { r.setCompactMode(!other); }, QVariant(true) },
        { "language", SIGNAL(languageIdChanged(int)), Emits::OnChange,
            [](R& r, bool other) { r.setLanguageId(other ? 3 : 2); }, QVariant(2) },
        { "chatlogAvatarsVisible", SIGNAL(chatlogAvatarsVisibleChanged()), Emits::Always,
            [](R& r, bool other) { r.setChatlogAvatarsVisible(other); }, QVariant() },
        { "chatlogFontSizePx", SIGNAL(chatlogFontSizeInPixelsChanged()), Emits::Always,
            [](R& r, bool other) { r.setChatlogFontSizePx(other ? 20 : 17); }, QVariant() },
        { "chatlogMessageGroupsSpacing", SIGNAL(chatlogMessageGroupsSpacingChanged()), Emits::Always,
            [](R& r, bool other) { r.setChatlogMessageGroupsSpacing(other ? 4 : 6); }, QVariant() },
        { "chatlogBlurPolicy", SIGNAL(chatlogImageBlurPolicyChanged()), Emits::Always,
            [](R& r, bool other) { r.setChatlogBlurPolicy(other ? 2 : 1); }, QVariant() },
        { "showIncomingMessagesInBlack", SIGNAL(showIncomingMessagesInDefaultColorEnabledChanged()),
            Emits::Always, [](R& r, bool other) { r.setShowIncomingMessagesInBlack(other); }, QVariant() },
        { "myTextColor", SIGNAL(myOutgoingTextColorChanged()), Emits::Always,
            [](R& r, bool other) { r.setMyTextColor(other ? std::optional<QColor>() : QColor(Qt::red)); },
            QVariant() },
        { "propsDashboardWasOpened", SIGNAL(rewardsDashboardWasOpenedChanged()), Emits::Always,
            [](R& r, bool other) { r.setPropsDashboardWasOpened(!other); }, QVariant() },
        { "roomMicButtonMode", SIGNAL(roomMicButtonModeChanged()), Emits::Always,
            [](R& r, bool other) {
                // The other value is an empty optional, so clearing the choice has to emit just as
                // setting it does.
                r.setRoomMicButtonMode(
                    other ? std::nullopt : std::optional<RoomMicButtonMode>(RoomMicButtonMode::LockMic));
            },
            QVariant() },
        { "privateRoomsJoinWithVideo", SIGNAL(privateRoomsJoinWithVideoChanged(bool)), Emits::OnChange,
            [](R& r, bool other) { r.setPrivateRoomsJoinWithVideo(other); }, QVariant(false) },
        { "privateRoomsMuteMic", SIGNAL(privateRoomsMuteMicChanged(bool)), Emits::OnChange,
            [](R& r, bool other) { r.setPrivateRoomsMuteMic(!other); }, QVariant(true) },
        { "privateRoomsAlwaysShowVideoPreview", SIGNAL(privateRoomsAlwaysShowVideoPreviewChanged(bool)),
            Emits::OnChange, [](R& r, bool other) { r.setPrivateRoomsAlwaysShowVideoPreview(other); },
            QVariant(false) },
        // Listeners of these two expect a call on every store, with the value read back.
        { "showCrownPoints", SIGNAL(showAchievementOnTheVideoChanged(bool)), Emits::Always,
            [](R& r, bool other) { r.setShowCrownPoints(other); }, QVariant(false) },
        { "showRecentGifts", SIGNAL(showRecentlyGiftedIndicatorOnTheVideoChanged(bool)), Emits::Always,
            [](R& r, bool other) { r.setShowRecentGifts(other); }, QVariant(false) },
    };
    return cases;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SignalCase. Without it, failure messages would print the raw bytes of the struct.
void PrintTo(const SignalCase& c, std::ostream* os)
{
    *os << c.name;
}

class SettingsSignalsTest : public ::testing::TestWithParam<SignalCase>
{
protected:
    // A file left by an interrupted run could already hold the first value, and an OnChange row
    // would then stay silent.
    void SetUp() override { removeSettingsFile(); }
    void TearDown() override { removeSettingsFile(); }
};

TEST_P(SettingsSignalsTest, EmitsByItsRule)
{
    const SignalCase& c = GetParam();
    auto repo = makeRepository();
    // A user has to be chosen before the setters run, because per-user setters emit nothing
    // without one.
    repo->setCurrentUserId(5);
    QSignalSpy spy(repo.get(), c.signal);
    // An invalid spy would count nothing, and the failures below would then look like a wrong
    // emission rule.
    ASSERT_TRUE(spy.isValid());

    c.set(*repo, false); // a value different from the default
    // Fatal on purpose, because spy.at(0) below needs a recorded signal.
    ASSERT_EQ(spy.count(), 1);
    if (c.argumentAfterFirst.isValid()) {
        EXPECT_EQ(spy.at(0).value(0), c.argumentAfterFirst);
    }

    c.set(*repo, false); // the same value again
    // This repeated store is the step that separates the two rules.
    EXPECT_EQ(spy.count(), c.rule == Emits::Always ? 2 : 1);

    c.set(*repo, true); // another value
    EXPECT_EQ(spy.count(), c.rule == Emits::Always ? 3 : 2);
}

INSTANTIATE_TEST_SUITE_P(AllSignals, SettingsSignalsTest, ::testing::ValuesIn(signalCases()),
    [](const ::testing::TestParamInfo<SignalCase>& info) { return std::string(info.param.name); });

TEST(SettingsCurrentUserTest, SettingTheUserAnnouncesIt)
{
    // These tests do not use the fixture, so they clean up the file themselves.
    removeSettingsFile();
    auto repo = makeRepository();
    QSignalSpy spy(repo.get(), &SettingsRepository::currentUserSpecified);
    EXPECT_FALSE(repo->hasCurrentUser());
    repo->setCurrentUserId(12);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(repo->hasCurrentUser());
    EXPECT_EQ(repo->currentUserId(), 12);
    removeSettingsFile();
}

TEST(SettingsCurrentUserTest, PerUserSettersWithoutUserStayQuiet)
{
    removeSettingsFile();
    auto repo = makeRepository();
    QSignalSpy multi(repo.get(), &SettingsRepository::multiWindowModeChanged);
    QSignalSpy compact(repo.get(), &SettingsRepository::compactModeChanged);
    QSignalSpy font(repo.get(), &SettingsRepository::chatlogFontSizeInPixelsChanged);
    repo->setMultiWindowMode(true);
    repo->setCompactMode(true);
    repo->setChatlogFontSizePx(30);
    // Counts cannot be negative, so a sum of zero means each spy stayed at zero. The three setters
    // cover both rules, Always and OnChange.
    EXPECT_EQ(multi.count() + compact.count() + font.count(), 0);
    removeSettingsFile();
}

} // namespace
