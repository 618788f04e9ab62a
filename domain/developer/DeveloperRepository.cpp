/*
 * Defines the developer-options interface's defaulted destructor once, outside the header.
 */
#include "domain/developer/DeveloperRepository.h"

#include <QColor>

namespace brevont::domain::developer {

DeveloperRepository::~DeveloperRepository() = default;

} // namespace brevont::domain::developer
