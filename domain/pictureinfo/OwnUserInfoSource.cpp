#include "domain/pictureinfo/OwnUserInfoSource.h"

namespace brevont {
namespace domain {

OwnUserInfoSource::~OwnUserInfoSource() = default;

} // namespace domain
} // namespace brevont
