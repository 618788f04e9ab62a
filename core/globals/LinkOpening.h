#pragma once

#include "core/globals/ZulStatus.h"

#include <QMetaType>

namespace core::globals {

// Presence lives in the outer namespace; code inside core names it globals::ZulStatus, which
// would otherwise stop at this namespace.
using ::globals::ZulStatus;
using ::globals::zulStatusText;

// How a link a page asks for is opened: through the login-key link builder or unchanged...
enum class Sson : int {
    WithSson = 0,
    NoSson = 1,
};

// ... and where: in an embedded web view or in the system's default browser.
enum class Browser : int {
    Embedded = 0,
    External = 1,
};

// Registers both under their full names so they travel through queued connections; safe to call
// more than once.
void registerLinkOpeningTypes();

} // namespace core::globals

Q_DECLARE_METATYPE(core::globals::Sson)
Q_DECLARE_METATYPE(core::globals::Browser)
