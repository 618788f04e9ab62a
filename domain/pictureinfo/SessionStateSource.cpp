#include "domain/pictureinfo/SessionStateSource.h"

namespace brevont {
namespace domain {

SessionStateSource::~SessionStateSource() = default;

} // namespace domain
} // namespace brevont
