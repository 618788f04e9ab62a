/*
 * Decides retries by attempt number alone: 2 gives 1000, 3 gives 0.
 */
#include "duzi/network/RequestOptions.h"

namespace duzi::network {

unsigned int defaultRetryPolicy(const ErrorInfo&, unsigned short attempt, unsigned int)
{
    return attempt < 3 ? 1000u : 0u;
}

} // namespace duzi::network
