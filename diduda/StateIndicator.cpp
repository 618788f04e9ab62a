/*
 * Constructs the plain widget base that concrete indicators build on.
 */
#include "diduda/StateIndicator.h"

namespace diduda {

StateIndicator::StateIndicator(QWidget* parent)
    : QWidget(parent)
{
}

StateIndicator::~StateIndicator() = default;

} // namespace diduda
