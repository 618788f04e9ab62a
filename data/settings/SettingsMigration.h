#pragma once

#include <QObject>

#include <functional>

namespace brevont::data {

class PasswordStore;
class SettingsGatewayQt;

// Brings a settings file written by an older release up to the current layout, one revision at a
// time ("settings_revision_number"). A step may wait for the secret store; the revision is
// stored only once its step completed, so a step that could not finish runs again at the next
// start. Every step can run again without harm.
class SettingsMigration : public QObject
{
    Q_OBJECT

public:
    static constexpr int kCurrentRevision = 1;

    // Both must outlive the migration.
    SettingsMigration(SettingsGatewayQt& settings, PasswordStore& passwords, QObject* parent = nullptr);
    ~SettingsMigration() override;

    // Runs the steps from the stored revision on, as far as they complete. A revision newer than
    // this release knows is left alone.
    void run();
    // One step, from revision `from` to from + 1. `done` is called once, with true when the step
    // completed (perhaps before this returns) and false when it has to run again at a later
    // start. False, and no call, for an unknown step.
    bool runStep(int from, std::function<void(bool completed)> done);

private:
    void runFrom(int revision);
    // Passwords kept in the settings file move to the secret store; each leaves the file once
    // the store has confirmed it.
    void migrate_0_to_1(std::function<void(bool completed)> done);

    SettingsGatewayQt& settings_;
    PasswordStore& passwords_;
};

} // namespace brevont::data
