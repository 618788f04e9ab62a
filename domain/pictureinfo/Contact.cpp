#include "domain/pictureinfo/Contact.h"

namespace brevont {
namespace domain {

Contact::~Contact() = default;

} // namespace domain
} // namespace brevont
