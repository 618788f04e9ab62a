#include "domain/ServerGateway.h"

namespace brevont {
namespace domain {

ServerGateway::ServerGateway()
{
    // Queued connections and observers of the signals need every argument type registered.
    registerGatewayMetaTypes();
}

} // namespace domain
} // namespace brevont
