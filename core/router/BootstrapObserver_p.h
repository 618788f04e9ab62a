/*
 * Holds the observer's ready flag and the actions waiting for it.
 */
#pragma once

#include <functional>
#include <vector>

namespace core::helpers {

class BootstrapObserverPrivate
{
public:
    bool bootstrapped = false;
    std::vector<std::function<void()>> pending;
};

} // namespace core::helpers
