#pragma once

namespace brevont::data {

class PasswordStore;
class SettingsGatewayQt;

// Brings a settings file written by an older release up to the current layout, one revision at a
// time ("settings_revision_number"). Every step can run again without harm.
class SettingsMigration
{
public:
    static constexpr int kCurrentRevision = 1;

    SettingsMigration(SettingsGatewayQt& settings, PasswordStore& passwords);

    // Runs the steps from the stored revision up to the current one and returns the revision
    // stored afterwards. A revision newer than this release knows is left alone.
    int run();
    // One step, from revision `from` to from + 1; false for an unknown step.
    bool runStep(int from);

private:
    // Passwords kept in the settings file move to the secret store and leave the file.
    void migrate_0_to_1();

    SettingsGatewayQt& settings_;
    PasswordStore& passwords_;
};

} // namespace brevont::data
