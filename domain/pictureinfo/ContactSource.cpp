/*
 * Defines the defaulted destructor behind the contact lookup interface.
 */
#include "domain/pictureinfo/ContactSource.h"

namespace brevont::domain {

ContactSource::~ContactSource() = default;

} // namespace brevont::domain
