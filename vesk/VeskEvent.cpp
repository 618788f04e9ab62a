#include "vesk/VeskEvent.h"

namespace brevont::vesk {

VeskEvent::VeskEvent(std::string&& message)
    : SequentialEvent(Type)
    , m_message(std::move(message))
{
}

VeskEvent::~VeskEvent() = default;

} // namespace brevont::vesk
