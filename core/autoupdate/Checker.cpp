/*
 * Defines the defaulted destructor of the update checker interface out of line.
 */
#include "core/autoupdate/Checker.h"

namespace core::autoupdate {

Checker::~Checker() = default;

} // namespace core::autoupdate
