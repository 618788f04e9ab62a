/*
 * Passes each analytics call on to the added back ends through forEach, with one forwarding method
 * generated per listed operation.
 */
#include "data/analytics/AnalyticsImpl.h"
#include "data/analytics/AnalyticsImpl_p.h"

namespace brevont::data::analytics {

using domain::analytics::Analytics;

AnalyticsImpl::AnalyticsImpl()
    : d(std::make_unique<AnalyticsImplPrivate>())
{
}

// Defined here because unique_ptr needs the complete AnalyticsImplPrivate to delete it.
AnalyticsImpl::~AnalyticsImpl() = default;

void AnalyticsImpl::addBackend(std::shared_ptr<Analytics> backend)
{
    // A null back end is dropped here, since forEach dereferences each entry without a check.
    if (backend)
        d->backEnds.push_back(std::move(backend));
}

// Arguments passed by reference reach every back end as the same object.
#define BREVONT_ANALYTICS_FORWARD(name, parameters, arguments)                                           \
    void AnalyticsImpl::name parameters                                                                  \
    {                                                                                                    \
        d->forEach([&](Analytics& backend) { backend.name arguments; });                                 \
    }
BREVONT_ANALYTICS_OPERATIONS(BREVONT_ANALYTICS_FORWARD)
#undef BREVONT_ANALYTICS_FORWARD

} // namespace brevont::data::analytics
