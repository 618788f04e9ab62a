/*
 * Takes over the caller's string by move instead of copying the message.
 */
#include "vesk/VeskEvent.h"

namespace brevont::vesk {

VeskEvent::VeskEvent(std::string&& message)
    : SequentialEvent(Type)
    , message_(std::move(message))
{
}

VeskEvent::~VeskEvent() = default;

} // namespace brevont::vesk
