#pragma once

#include <functional>

namespace core::autoupdate {

// The "installed_from_aup" flag of the settings store.
struct InstallFlag
{
    std::function<bool()> get;
    std::function<void(bool)> set;
};

} // namespace core::autoupdate
