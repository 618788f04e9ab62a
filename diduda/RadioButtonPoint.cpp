/*
 * Out-of-line constructor and destructor of the abstract point; subclasses supply setState.
 */
#include "diduda/RadioButtonPoint.h"

namespace diduda {

RadioButtonPoint::RadioButtonPoint(QWidget* parent)
    : QWidget(parent)
{
}

RadioButtonPoint::~RadioButtonPoint() = default;

} // namespace diduda
