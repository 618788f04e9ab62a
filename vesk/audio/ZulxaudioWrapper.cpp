#include "vesk/audio/ZulxaudioWrapper.h"

#include "vesk/DroppedMessageLog.h"
#include "vesk/EngineEventDelivery.h"
#include "vesk/EngineLibrary.h"
#include "vesk/HeldEvents.h"
#include "vesk/ListenerRegistry.h"
#include "vesk/VeskEvent.h"
#include "vesk/audio/IMessageListener.h"

#include "AudioEvents.pb.h"

#include <QMetaMethod>

#include <atomic>

namespace brevont::vesk::audio {

namespace {
std::atomic<ZulxaudioWrapper*> theWrapper { nullptr };
}

class ZulxaudioWrapperPrivate
{
public:
    EngineLibrary engine { "ZulxaudioWrapper", { "audio_pb_init", "audio_pb_message", "audio_pb_done" } };
    ListenerRegistry<IMessageListener> listeners;
    HeldEvents held;
    DroppedMessageLog dropped { "ZulxaudioWrapper" };
};

ZulxaudioWrapper::ZulxaudioWrapper()
    : d(std::make_unique<ZulxaudioWrapperPrivate>())
{
}

ZulxaudioWrapper::~ZulxaudioWrapper()
{
    // Callbacks that come while the engine stops find no wrapper and are dropped.
    ZulxaudioWrapper* self = this;
    theWrapper.compare_exchange_strong(self, nullptr);
    d->engine.stop();
}

ZulxaudioWrapper* ZulxaudioWrapper::instance()
{
    return theWrapper.load(std::memory_order_acquire);
}

bool ZulxaudioWrapper::loadEngine()
{
    return loadEngine(QStringLiteral("zulxmedia_protobuf.dll"));
}

bool ZulxaudioWrapper::loadEngine(const QString& libraryFile)
{
    return d->engine.load(libraryFile, &onAudioEngineMessage);
}

bool ZulxaudioWrapper::sendMessage(const std::string& message)
{
    return d->engine.send(message);
}

bool ZulxaudioWrapper::send(const google::protobuf::MessageLite& message)
{
    // A command without its required fields would be garbage to the engine.
    std::string bytes;
    if (!message.IsInitialized() || !message.SerializeToString(&bytes))
        return false;
    return sendMessage(bytes);
}

void ZulxaudioWrapper::addListener(IMessageListener* listener)
{
    d->listeners.add(listener);
}

void ZulxaudioWrapper::removeListener(IMessageListener* listener)
{
    d->listeners.remove(listener);
}

bool ZulxaudioWrapper::event(QEvent* e)
{
    if (e->type() != VeskEvent::Type) {
        // Other custom events are not ours; queued calls and deferred deletion still need QObject.
        if (e->type() >= QEvent::User)
            return false;
        return QObject::event(e);
    }
    return deliverEngineEvent<AudioEvt>(e, d->listeners, d->dropped);
}

void ZulxaudioWrapper::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&ZulxaudioWrapper::serverEventArrived))
        d->held.release([this](VeskEvent* e) { emit serverEventArrived(e); });
}

void createZulxaudioWrapper()
{
    if (theWrapper.load() != nullptr)
        return;
    theWrapper.store(new ZulxaudioWrapper, std::memory_order_release);
}

void destroyZulxaudioWrapper()
{
    delete theWrapper.load(std::memory_order_acquire);
    theWrapper.store(nullptr, std::memory_order_release);
}

void onAudioEngineMessage(const unsigned char* data, int size)
{
    ZulxaudioWrapper* wrapper = theWrapper.load(std::memory_order_acquire);
    if (wrapper == nullptr)
        return;
    if (!acceptEngineBuffer(data, size, wrapper->d->dropped))
        return;
    auto* e = new VeskEvent(size > 0 ? std::string(reinterpret_cast<const char*>(data), static_cast<size_t>(size))
                                     : std::string());
    wrapper->d->held.pass(e, [wrapper](VeskEvent* ev) { emit wrapper->serverEventArrived(ev); });
}

} // namespace brevont::vesk::audio
