#include "vesk/bvlib/BvlibWrapper.h"

#include "vesk/DroppedMessageLog.h"
#include "vesk/EngineEventDelivery.h"
#include "vesk/EngineLibrary.h"
#include "vesk/HeldEvents.h"
#include "vesk/ListenerRegistry.h"
#include "vesk/VeskEvent.h"
#include "vesk/bvlib/IMessageListener.h"

#include "ServerEvents.pb.h"

#include <QMetaMethod>

#include <atomic>

namespace brevont::vesk::bvlib {

namespace {
std::atomic<BvlibWrapper*> theWrapper { nullptr };
}

class BvlibWrapperPrivate
{
public:
    EngineLibrary engine { "BvlibWrapper", { "bvlib_pb_init", "bvlib_pb_message", "bvlib_pb_done" } };
    ListenerRegistry<IMessageListener> listeners;
    HeldEvents held;
    DroppedMessageLog dropped { "BvlibWrapper" };
};

BvlibWrapper::BvlibWrapper()
    : d(std::make_unique<BvlibWrapperPrivate>())
{
}

BvlibWrapper::~BvlibWrapper()
{
    // Callbacks that come while the engine stops find no wrapper and are dropped.
    BvlibWrapper* self = this;
    theWrapper.compare_exchange_strong(self, nullptr);
    d->engine.stop();
}

BvlibWrapper* BvlibWrapper::instance()
{
    return theWrapper.load(std::memory_order_acquire);
}

bool BvlibWrapper::loadEngine()
{
    return loadEngine(QStringLiteral("bvlib_protobuf.dll"));
}

bool BvlibWrapper::loadEngine(const QString& libraryFile)
{
    return d->engine.load(libraryFile, &onBvlibEngineMessage);
}

bool BvlibWrapper::sendMessage(const std::string& message)
{
    return d->engine.send(message);
}

void BvlibWrapper::addListener(IMessageListener* listener)
{
    d->listeners.add(listener);
}

void BvlibWrapper::removeListener(IMessageListener* listener)
{
    d->listeners.remove(listener);
}

bool BvlibWrapper::event(QEvent* e)
{
    if (e->type() != VeskEvent::Type) {
        // Other custom events are not ours; queued calls and deferred deletion still need QObject.
        if (e->type() >= QEvent::User)
            return false;
        return QObject::event(e);
    }
    return deliverEngineEvent<SvrMsg>(e, d->listeners, d->dropped);
}

void BvlibWrapper::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&BvlibWrapper::serverEventArrived))
        d->held.release([this](VeskEvent* e) { emit serverEventArrived(e); });
}

void createBvlibWrapper()
{
    if (theWrapper.load() != nullptr)
        return;
    theWrapper.store(new BvlibWrapper, std::memory_order_release);
}

void destroyBvlibWrapper()
{
    delete theWrapper.load(std::memory_order_acquire);
    theWrapper.store(nullptr, std::memory_order_release);
}

void onBvlibEngineMessage(const unsigned char* data, int size)
{
    BvlibWrapper* wrapper = theWrapper.load(std::memory_order_acquire);
    if (wrapper == nullptr)
        return;
    if (!acceptEngineBuffer(data, size, wrapper->d->dropped))
        return;
    auto* e = new VeskEvent(size > 0 ? std::string(reinterpret_cast<const char*>(data), static_cast<size_t>(size))
                                     : std::string());
    wrapper->d->held.pass(e, [wrapper](VeskEvent* ev) { emit wrapper->serverEventArrived(ev); });
}

} // namespace brevont::vesk::bvlib
