#include "domain/ServerGateway.h"

namespace brevont::domain {

ServerGateway::ServerGateway()
{
    // Queued connections and observers of the signals need every argument type registered.
    registerGatewayMetaTypes();
}

} // namespace brevont::domain
