/*
 * Defines the session state interface's defaulted destructor outside its header.
 */
#include "domain/pictureinfo/SessionStateSource.h"

namespace brevont::domain {

SessionStateSource::~SessionStateSource() = default;

} // namespace brevont::domain
