/*
 * Ties the chat engine's context-free callback to a single wrapper and forwards requests to its
 * channel. Incoming bytes go from `onBvlibEngineMessage` through `theWrapper` to the channel,
 * whose callback emits `serverEventArrived`; an event sent to the wrapper afterwards is delivered
 * as `SvrMsg`. The first connection to that signal makes the channel release what it kept.
 */
#include "vesk/bvlib/BvlibWrapper.h"

#include "vesk/ProcessWideInstance.h"
#include "vesk/bvlib/BvlibWrapper_p.h"

#include "ServerEvents.pb.h"

#include <QMetaMethod>

namespace brevont::vesk::bvlib {

namespace {
ProcessWideInstance<BvlibWrapper> theWrapper;
}

BvlibWrapperPrivate::BvlibWrapperPrivate(BvlibWrapper* q)
    : channel("BvlibWrapper", { "bvlib_pb_init", "bvlib_pb_message", "bvlib_pb_done" },
        [q](VeskEvent* e) { emit q->serverEventArrived(e); })
{
}

BvlibWrapper::BvlibWrapper()
    : d(std::make_unique<BvlibWrapperPrivate>(this))
{
}

BvlibWrapper::~BvlibWrapper()
{
    // Callbacks that come while the engine stops find no wrapper and are dropped.
    theWrapper.forget(this);
    // Needs `d` alive, so it cannot be left until the members are destroyed; the pointer is
    // cleared first so that late callbacks no longer reach this channel.
    d->channel.stop();
}

BvlibWrapper* BvlibWrapper::instance()
{
    return theWrapper.get();
}

bool BvlibWrapper::loadEngine()
{
    return loadEngine(QStringLiteral("bvlib_protobuf.dll"));
}

bool BvlibWrapper::loadEngine(const QString& libraryFile)
{
    return d->channel.load(libraryFile, &onBvlibEngineMessage);
}

bool BvlibWrapper::sendMessage(const std::string& message)
{
    return d->channel.send(message);
}

void BvlibWrapper::addListener(IMessageListener* listener)
{
    d->channel.addListener(listener);
}

void BvlibWrapper::removeListener(IMessageListener* listener)
{
    d->channel.removeListener(listener);
}

bool BvlibWrapper::event(QEvent* e)
{
    if (e->type() == VeskEvent::Type)
        return d->channel.deliver<SvrMsg>(e);
    // Other custom events are not ours; queued calls and deferred deletion still need QObject.
    return e->type() < QEvent::User && QObject::event(e);
}

void BvlibWrapper::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&BvlibWrapper::serverEventArrived))
        d->channel.release();
}

// A repeated call keeps the existing wrapper, along with its listeners and engine.
void createBvlibWrapper()
{
    if (theWrapper.get() == nullptr)
        theWrapper.set(new BvlibWrapper);
}

// `destroy` nulls the pointer before deleting, so the destructor's `forget` finds nothing left to
// clear. A second call deletes null, which does nothing.
void destroyBvlibWrapper()
{
    theWrapper.destroy();
}

void onBvlibEngineMessage(const unsigned char* data, int size)
{
    if (BvlibWrapper* wrapper = theWrapper.get())
        wrapper->d->channel.pass(data, size);
}

} // namespace brevont::vesk::bvlib
