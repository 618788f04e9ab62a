#pragma once

namespace brevont::domain {
struct MyUserInfoData;
class SettingsRepository;
} // namespace brevont::domain

namespace core {

// The server's defaults for the compact and the multi-window mode, from an own-user record,
// become the user's settings as long as the user has not chosen a mode; nothing is written
// before the signed-in user's settings are known.
void applyWindowModeDefaults(
    const brevont::domain::MyUserInfoData& record, brevont::domain::SettingsRepository& settings);

} // namespace core
