#pragma once

#include "domain/session/LoginPreferences.h"

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain

namespace core {
class SessionSettings;
} // namespace core

namespace core::helpers {

// The sign-in parameters: the UI language code and the status to sign in with.
brevont::domain::LoginPreferences makeLoginParams(const SessionSettings& settings);
brevont::domain::LoginPreferences makeLoginParams(brevont::domain::SettingsRepository* settings);

} // namespace core::helpers
