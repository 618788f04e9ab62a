#pragma once

#include "vesk/DroppedMessageLog.h"
#include "vesk/EngineLibrary.h"
#include "vesk/HeldEvents.h"
#include "vesk/ListenerRegistry.h"
#include "vesk/VeskEvent.h"

#include <string>
#include <utility>

namespace brevont::vesk {

// What the chat, audio and video wrappers have in common: the engine library, the listeners by
// message type, the events held until the wrapper's signal has a receiver, and the log of
// dropped messages. Each wrapper's private part holds one; the wrapper adds only its names, its
// header message and (video) its own engine-thread road.
template <typename Listener> class EngineChannel
{
public:
    // `emitEvent` emits the wrapper's signal with one new event; it is called on engine threads.
    EngineChannel(const char* name, EngineLibrary::EntryPointNames entryPoints, HeldEvents::Emit emitEvent)
        : engine_(name, entryPoints)
        , dropped_(name)
        , emitEvent_(std::move(emitEvent))
    {
    }

    EngineChannel(const EngineChannel&) = delete;
    EngineChannel& operator=(const EngineChannel&) = delete;

    // GUI thread.
    bool load(const QString& fileName, MessageCallback callback) { return engine_.load(fileName, callback); }
    bool send(const std::string& bytes) const { return engine_.send(bytes); }
    // Serializes one command and sends it; false when it is incomplete or cannot be sent.
    template <typename Message> bool sendSerialized(const Message& message) const
    {
        // A command without its required fields would be garbage to the engine.
        std::string bytes;
        if (!message.IsInitialized() || !message.SerializeToString(&bytes))
            return false;
        return send(bytes);
    }
    // Tells a loaded engine done; once this returns the engine calls back no more.
    void stop() { engine_.stop(); }
    void addListener(Listener* listener) { listeners_.add(listener); }
    void removeListener(Listener* listener) { listeners_.remove(listener); }

    // GUI thread, for one posted engine event: parses the channel's header message, then calls the
    // listeners filed under its type. False for anything that is not an engine event and for a
    // message that is not a complete header (empty, truncated, type missing or unknown to the
    // schema); such a message reaches no listener.
    template <typename Header> bool deliver(QEvent* e)
    {
        auto* engineEvent = dynamic_cast<VeskEvent*>(e);
        if (engineEvent == nullptr)
            return false;
        const std::string& message = engineEvent->message();
        Header header;
        // Partial parse plus the initialisation check is the full parse, minus protobuf's own log line.
        if (!header.ParsePartialFromArray(message.data(), static_cast<int>(message.size()))
            || !header.IsInitialized()) {
            dropped_.report("not a valid header", static_cast<long long>(message.size()));
            return false;
        }
        listeners_.dispatch(static_cast<int>(header.type()),
            reinterpret_cast<const unsigned char*>(message.data()), static_cast<int>(message.size()));
        return true;
    }

    // Any thread; called once the wrapper's signal has a receiver. Emits what was held, oldest first.
    void release() { held_.release(emitEvent_); }

    // Engine thread: the whole road of one message there. The bytes are checked, copied into one
    // event and emitted (or held while nothing is connected yet); nothing is parsed.
    void pass(const unsigned char* data, int size)
    {
        if (accept(data, size))
            emitCopy(data, size);
    }

    // Engine thread, for a wrapper with a road of its own: whether the engine's buffer may be read
    // (a drop is logged otherwise), a drop found later, and the copy into an event.
    bool accept(const unsigned char* data, int size) { return acceptEngineBuffer(data, size, dropped_); }
    void reportDropped(const char* reason, long long size) { dropped_.report(reason, size); }
    void emitCopy(const unsigned char* data, int size)
    {
        auto* e = new VeskEvent(size > 0
                ? std::string(reinterpret_cast<const char*>(data), static_cast<size_t>(size))
                : std::string());
        held_.pass(e, emitEvent_);
    }

private:
    EngineLibrary engine_;
    ListenerRegistry<Listener> listeners_;
    HeldEvents held_;
    DroppedMessageLog dropped_;
    const HeldEvents::Emit emitEvent_;
};

} // namespace brevont::vesk
