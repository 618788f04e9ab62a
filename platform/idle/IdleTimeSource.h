#pragma once

#include <QtGlobal>
#include <optional>

namespace brevont::platform {

// The time since the user last touched the keyboard or the mouse.
class IdleTimeSource
{
public:
    virtual ~IdleTimeSource() = default;

    // Whole seconds, truncated; nothing when the system cannot tell.
    virtual std::optional<quint32> idleSeconds() = 0;
};

} // namespace brevont::platform
