/*
 * Copies the server's two window-mode defaults into the current user's settings, each under its
 * own conditions.
 */
#include "core/session/WindowModeDefaults.h"

#include "domain/session/MyUserInfoData.h"
#include "domain/settings/SettingsRepository.h"

namespace core {

void applyWindowModeDefaults(
    const brevont::domain::MyUserInfoData& record, brevont::domain::SettingsRepository& settings)
{
    if (!settings.hasCurrentUser())
        return;
    // A default of false is applied too, since the first test asks only whether the record carries
    // one. An equal value causes no write.
    if (record.compactModeDefault && settings.compactModeDefaultUsed()
        && settings.compactMode() != *record.compactModeDefault)
        settings.setCompactMode(*record.compactModeDefault);
    if (record.multiWindowModeDefault && settings.multiWindowModeDefaultUsed()
        && settings.multiWindowMode() != *record.multiWindowModeDefault)
        settings.setMultiWindowMode(*record.multiWindowModeDefault);
}

} // namespace core
