#pragma once

#include "data/analytics/AnalyticsImpl.h"

#include <vector>

namespace brevont::data::analytics {

class AnalyticsImplPrivate
{
public:
    template <typename Call> void forEach(Call call) const
    {
        // A back end added while an event is handed on waits for the next event.
        const auto snapshot = backEnds;
        for (const auto& backEnd : snapshot)
            call(*backEnd);
    }

    std::vector<std::shared_ptr<domain::analytics::Analytics>> backEnds;
};

} // namespace brevont::data::analytics
