/*
 * Defines the site icon interface's destructor; fetching is left to implementations.
 */
#include "domain/image/FaviconRepository.h"

namespace brevont::domain::image {

FaviconRepository::~FaviconRepository() = default;

} // namespace brevont::domain::image
