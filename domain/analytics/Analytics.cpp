#include "domain/analytics/Analytics.h"

namespace brevont::domain::analytics {

namespace {

template <typename... Arguments> void ignoreAnalyticsArguments(const Arguments&...) { }

} // namespace

Analytics::Analytics() = default;
Analytics::~Analytics() = default;

#define BREVONT_ANALYTICS_DEFINE(name, parameters, arguments)                                            \
    void Analytics::name parameters                                                                      \
    {                                                                                                    \
        ignoreAnalyticsArguments arguments;                                                              \
    }
BREVONT_ANALYTICS_OPERATIONS(BREVONT_ANALYTICS_DEFINE)
#undef BREVONT_ANALYTICS_DEFINE

} // namespace brevont::domain::analytics
