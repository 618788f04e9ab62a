#pragma once

#include "platform/idle/IdleTimeSource.h"

namespace brevont::platform {

// For tests: reports whatever it was last told.
class FakeIdleTimeSource : public IdleTimeSource
{
public:
    std::optional<quint32> idleSeconds() override
    {
        ++queries;
        return seconds;
    }

    std::optional<quint32> seconds = 0;
    int queries = 0;
};

} // namespace brevont::platform
