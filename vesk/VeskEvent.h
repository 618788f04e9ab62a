#pragma once

#include "vesk/SequentialEvent.h"

#include <string>

namespace brevont::vesk {

// One serialized engine message on its way from an engine thread to the GUI thread.
class VeskEvent : public SequentialEvent
{
public:
    static constexpr QEvent::Type Type = static_cast<QEvent::Type>(QEvent::User + 1);

    explicit VeskEvent(std::string&& message);
    ~VeskEvent() override;

    const std::string& message() const { return message_; }

private:
    std::string message_;
};

} // namespace brevont::vesk
