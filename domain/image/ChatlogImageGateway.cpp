/*
 * Defines the chat picture gateway's destructor; implementations supply all its operations.
 */
#include "domain/image/ChatlogImageGateway.h"

namespace brevont::domain::image {

ChatlogImageGateway::~ChatlogImageGateway() = default;

} // namespace brevont::domain::image
