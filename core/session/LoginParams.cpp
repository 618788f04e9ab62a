#include "core/session/LoginParams.h"

#include "core/languages/Languages.h"
#include "core/session/SessionSettings.h"
#include "domain/settings/SettingsRepository.h"

namespace core::helpers {

namespace {

brevont::domain::LoginPreferences make(int language, int defaultStatus, int lastStatus)
{
    brevont::domain::LoginPreferences preferences;
    // -1 means "follow the system language": the language the UI runs in is what it resolved to.
    preferences.language = languageCode(language == -1 ? currentLanguage() : toSupportedLanguage(language));
    preferences.onlineStatus = (defaultStatus >= 1 && defaultStatus <= 4) ? defaultStatus : lastStatus;
    return preferences;
}

} // namespace

brevont::domain::LoginPreferences makeLoginParams(const SessionSettings& settings)
{
    return make(settings.language(), settings.userDefaultOnlineStatus(), settings.userOnlineStatus());
}

brevont::domain::LoginPreferences makeLoginParams(brevont::domain::SettingsRepository* settings)
{
    if (!settings)
        return {};
    return make(settings->language(), settings->userDefaultOnlineStatus(), settings->userOnlineStatus());
}

} // namespace core::helpers
