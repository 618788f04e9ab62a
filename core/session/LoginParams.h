#pragma once

#include "domain/session/LoginPreferences.h"

namespace brevont {
namespace domain {
class SettingsRepository;
} // namespace domain
} // namespace brevont

namespace core {
class SessionSettings;

namespace helpers {

// The sign-in parameters: the UI language code and the status to sign in with.
brevont::domain::LoginPreferences makeLoginParams(const SessionSettings& settings);
brevont::domain::LoginPreferences makeLoginParams(brevont::domain::SettingsRepository* settings);

} // namespace helpers
} // namespace core
