#include "QuitSignOut.h"

#include "core/Core.h"
#include "core/session/SessionController.h"
#include "domain/analytics/Analytics.h"

namespace core {

void signOutAtQuit(SessionController& controller)
{
    if (!controller.isLoggedIn())
        return;
    if (Core* core = Core::instance()) {
        if (const auto analytics = core->analytics())
            analytics->userLoggedOut();
    }
    controller.logout();
}

} // namespace core
