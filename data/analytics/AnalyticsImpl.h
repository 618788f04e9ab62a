#pragma once

#include "domain/analytics/Analytics.h"

#include <memory>

namespace brevont::data::analytics {

class AnalyticsImplPrivate;

// What the services call: hands every event to each back end, in the order they were added.
class AnalyticsImpl : public domain::analytics::Analytics
{
    Q_OBJECT

public:
    AnalyticsImpl();
    ~AnalyticsImpl() override;

    // Appended as given: a back end added twice hears every event twice.
    void addBackend(std::shared_ptr<domain::analytics::Analytics> backend);

#define BREVONT_ANALYTICS_OVERRIDE(name, parameters, arguments) void name parameters override;
    BREVONT_ANALYTICS_OPERATIONS(BREVONT_ANALYTICS_OVERRIDE)
#undef BREVONT_ANALYTICS_OVERRIDE

private:
    std::unique_ptr<AnalyticsImplPrivate> d;
};

} // namespace brevont::data::analytics
