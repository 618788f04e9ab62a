/*
 * Checks when window mode defaults from a user record are written to the settings: only for a
 * known user, only for a mode the user has not chosen, and only when the value changes.
 */
#include "core/session/WindowModeDefaults.h"
#include "domain/session/MyUserInfoData.h"
#include "tests/support/NullSettingsRepository.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Starts as a signed-in user who has chosen nothing, with both modes off; each test changes just
// the fields it needs.
class WindowModeSettings : public testsupport::NullSettingsRepository
{
public:
    bool hasCurrentUser() const override { return signedIn; }
    bool compactMode() const override { return compact; }
    void setCompactMode(bool enabled) override
    {
        compact = enabled;
        // Counts calls and not changes, so writing a value that is already set would show up too.
        ++writes;
    }
    bool compactModeDefaultUsed() const override { return compactUntouched; }
    bool multiWindowMode() const override { return multi; }
    void setMultiWindowMode(bool enabled) override
    {
        multi = enabled;
        ++writes;
    }
    bool multiWindowModeDefaultUsed() const override { return multiUntouched; }

    bool signedIn = true;
    bool compact = false;
    bool compactUntouched = true;
    bool multi = false;
    bool multiUntouched = true;
    int writes = 0;
};

// An empty optional stands for a default that the record does not carry.
brevont::domain::MyUserInfoData record(std::optional<bool> compact, std::optional<bool> multi)
{
    brevont::domain::MyUserInfoData data;
    data.compactModeDefault = compact;
    data.multiWindowModeDefault = multi;
    return data;
}

} // namespace

TEST(WindowModeDefaults, TheServersDefaultsApplyWhileTheUserHasNotChosen)
{
    WindowModeSettings settings;
    core::applyWindowModeDefaults(record(true, true), settings);
    EXPECT_TRUE(settings.compact);
    EXPECT_TRUE(settings.multi);

    // A later record may switch them back, since the user still has made no choice.
    core::applyWindowModeDefaults(record(false, std::nullopt), settings);
    EXPECT_FALSE(settings.compact);
    EXPECT_TRUE(settings.multi) << "an absent default leaves the mode alone";
}

TEST(WindowModeDefaults, TheUsersOwnChoiceAndAnUnknownUserAreLeftAlone)
{
    WindowModeSettings chosen;
    // Each mode has its own flag, so both must be cleared to expect no write at all.
    chosen.compactUntouched = false;
    chosen.multiUntouched = false;
    core::applyWindowModeDefaults(record(true, true), chosen);
    EXPECT_EQ(chosen.writes, 0);

    WindowModeSettings beforeSignIn;
    // The modes still count as untouched here, so only the missing user can hold the defaults
    // back.
    beforeSignIn.signedIn = false;
    core::applyWindowModeDefaults(record(true, true), beforeSignIn);
    EXPECT_EQ(beforeSignIn.writes, 0);

    WindowModeSettings same;
    core::applyWindowModeDefaults(record(false, false), same);
    EXPECT_EQ(same.writes, 0) << "a default equal to the setting writes nothing";
}
