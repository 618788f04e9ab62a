#include "core/events/FocusUpdate.h"

namespace core::events {

FocusUpdate::FocusUpdate(int value)
    : QEvent(kType)
    , value_(value)
{
}

FocusUpdate::~FocusUpdate() = default;

} // namespace core::events
