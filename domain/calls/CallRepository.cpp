/*
 * Defines the call interface's defaulted destructor once, outside the header.
 */
#include "domain/calls/CallRepository.h"

namespace brevont::domain::calls {

CallRepository::~CallRepository() = default;

} // namespace brevont::domain::calls
