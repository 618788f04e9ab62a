/*
 * Defines the contact interface's virtual destructor, so deleting through it reaches the
 * implementation.
 */
#include "domain/pictureinfo/Contact.h"

namespace brevont::domain {

Contact::~Contact() = default;

} // namespace brevont::domain
