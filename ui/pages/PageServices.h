#pragma once

#include "core/Core.h"

namespace ui::pages {

// The locator's services the pages follow; null before start-up has published them (tests, a
// partial start), when the pages then follow nothing.
inline brevont::domain::SettingsRepository* pageSettings()
{
    core::Core* locator = core::Core::instance();
    return locator ? locator->applicationSettingsRepository() : nullptr;
}

inline core::SessionState* pageSession()
{
    core::Core* locator = core::Core::instance();
    return locator ? locator->sessionState() : nullptr;
}

inline core::Router* pageRouter()
{
    core::Core* locator = core::Core::instance();
    return locator ? locator->router() : nullptr;
}

} // namespace ui::pages
