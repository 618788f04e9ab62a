#pragma once

#include "vesk/DroppedMessageLog.h"
#include "vesk/ListenerRegistry.h"
#include "vesk/VeskEvent.h"

namespace brevont::vesk {

// What a wrapper's event() does with one posted engine event on the GUI thread: parse the
// channel's header message, then call the listeners filed under its type. False for anything
// that is not an engine event and for a message that is not a complete header (empty,
// truncated, type missing or unknown to the schema); such a message reaches no listener.
template <typename Header, typename Listener>
bool deliverEngineEvent(QEvent* e, ListenerRegistry<Listener>& listeners, DroppedMessageLog& log)
{
    auto* engineEvent = dynamic_cast<VeskEvent*>(e);
    if (engineEvent == nullptr)
        return false;
    const std::string& message = engineEvent->message();
    Header header;
    // Partial parse plus the initialisation check is the full parse, minus protobuf's own log line.
    if (!header.ParsePartialFromArray(message.data(), static_cast<int>(message.size())) || !header.IsInitialized()) {
        log.report("not a valid header", static_cast<long long>(message.size()));
        return false;
    }
    listeners.dispatch(static_cast<int>(header.type()), reinterpret_cast<const unsigned char*>(message.data()),
                       static_cast<int>(message.size()));
    return true;
}

} // namespace brevont::vesk
