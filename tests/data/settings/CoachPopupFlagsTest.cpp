// The coach pop-ups' read flags: each kind reaches its own key through the repository's typed pair,
// and the key names agree with the settings table.

#include "SettingsTestSupport.h"

#include "core/CoachPopupType.h"
#include "data/settings/SettingsKeys.h"

#include <gtest/gtest.h>

namespace {

class CoachPopupFlagsTest : public ::testing::Test
{
protected:
    void SetUp() override { settingstest::removeSettingsFile(); }
    void TearDown() override { settingstest::removeSettingsFile(); }
};

TEST_F(CoachPopupFlagsTest, EveryKindHasTheKeyOfTheSettingsTableAndItsOwnFlag)
{
    using brevont::data::SettingsKey;
    auto repo = settingstest::makeRepository();
    for (int i = 0; i < core::coachPopupTypeCount; ++i) {
        SCOPED_TRACE(i);
        const auto type = static_cast<core::CoachPopupType>(i);
        const auto id = static_cast<SettingsKey>(static_cast<int>(SettingsKey::CoachAllRoomsTab) + i);
        EXPECT_EQ(core::coachPopupSettingKey(type), brevont::data::settingsKeyInfo(id).key);
        EXPECT_FALSE(core::coachPopupText(type).isEmpty());
        EXPECT_FALSE(core::coachPopupTitle(type).isEmpty());

        EXPECT_FALSE(core::isCoachPopupRead(*repo, type));
        core::markCoachPopupRead(*repo, type);
        EXPECT_TRUE(core::isCoachPopupRead(*repo, type));
        // Only this kind and those before it are read.
        if (i + 1 < core::coachPopupTypeCount) {
            EXPECT_FALSE(core::isCoachPopupRead(*repo, static_cast<core::CoachPopupType>(i + 1)));
        }
    }
    EXPECT_TRUE(core::coachPopupSettingKey(static_cast<core::CoachPopupType>(19)).isEmpty());
    EXPECT_TRUE(core::coachPopupSettingKey(static_cast<core::CoachPopupType>(-1)).isEmpty());

    // The flags survive into a later run of the program.
    repo.reset();
    auto later = settingstest::makeRepository();
    EXPECT_TRUE(core::isCoachPopupRead(*later, core::CoachPopupType::ImSendGiftButton));
}

TEST_F(CoachPopupFlagsTest, TextsAreThoseShownToTheUser)
{
    EXPECT_EQ(core::coachPopupText(core::CoachPopupType::RoomToggleAudioButton),
        QStringLiteral("Click this button to toggle the chat room audio on and off."));
    EXPECT_EQ(core::coachPopupText(core::CoachPopupType::WaitingList),
        QString::fromUtf8(
            "In most rooms, you\xE2\x80\x99ll need to join the Mic Queue and wait for your turn. "
            "Tap to see who\xE2\x80\x99s waiting."));
    EXPECT_EQ(core::coachPopupTitle(core::CoachPopupType::HomeButton), QStringLiteral("Home Area"));
}

} // namespace
