#include "domain/pictureinfo/ContactSource.h"

namespace brevont {
namespace domain {

ContactSource::~ContactSource() = default;

} // namespace domain
} // namespace brevont
