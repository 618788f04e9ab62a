#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"

namespace core {

// Kept apart so that users of MyUserInfo that never ask this do not link the configuration.
bool MyUserInfo::showFrameSize(const Router& router) const
{
    return router.showFrameSize(accountType());
}

} // namespace core
