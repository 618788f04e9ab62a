/*
 * Connects the audio engine's plain callback to the one wrapper object. An engine message enters
 * through `onAudioEngineMessage`, which finds the wrapper in `theWrapper` and passes the bytes to
 * its channel; the channel's callback emits `serverEventArrived`. Events sent back to the wrapper
 * arrive in `event`, which has the channel deliver them as `AudioEvt`. The wrapper must be created
 * before an engine is loaded through it.
 */
#include "vesk/audio/ZulxaudioWrapper.h"

#include "vesk/ProcessWideInstance.h"
#include "vesk/audio/ZulxaudioWrapper_p.h"

#include "AudioEvents.pb.h"

#include <QMetaMethod>

namespace brevont::vesk::audio {

namespace {
ProcessWideInstance<ZulxaudioWrapper> theWrapper;
}

ZulxaudioWrapperPrivate::ZulxaudioWrapperPrivate(ZulxaudioWrapper* q)
    : channel("ZulxaudioWrapper", { "audio_pb_init", "audio_pb_message", "audio_pb_done" },
        [q](VeskEvent* e) { emit q->serverEventArrived(e); })
{
}

ZulxaudioWrapper::ZulxaudioWrapper()
    : d(std::make_unique<ZulxaudioWrapperPrivate>(this))
{
}

ZulxaudioWrapper::~ZulxaudioWrapper()
{
    // Callbacks that come while the engine stops find no wrapper and are dropped.
    theWrapper.forget(this);
    // Called in the destructor body, while `d` and the QObject base that the channel's callback
    // emits through still exist.
    d->channel.stop();
}

ZulxaudioWrapper* ZulxaudioWrapper::instance()
{
    return theWrapper.get();
}

bool ZulxaudioWrapper::loadEngine()
{
    return loadEngine(QStringLiteral("zulxmedia_protobuf.dll"));
}

bool ZulxaudioWrapper::loadEngine(const QString& libraryFile)
{
    return d->channel.load(libraryFile, &onAudioEngineMessage);
}

bool ZulxaudioWrapper::sendMessage(const std::string& message)
{
    return d->channel.send(message);
}

bool ZulxaudioWrapper::send(const google::protobuf::MessageLite& message)
{
    return d->channel.sendSerialized(message);
}

void ZulxaudioWrapper::addListener(IMessageListener* listener)
{
    d->channel.addListener(listener);
}

void ZulxaudioWrapper::removeListener(IMessageListener* listener)
{
    d->channel.removeListener(listener);
}

// `VeskEvent::Type` is QEvent::User + 1 and goes to the channel; QEvent::User + 2, say, returns
// false unhandled, while a MetaCall event reaches QObject.
bool ZulxaudioWrapper::event(QEvent* e)
{
    if (e->type() == VeskEvent::Type)
        return d->channel.deliver<AudioEvt>(e);
    // Other custom events are not ours; queued calls and deferred deletion still need QObject.
    return e->type() < QEvent::User && QObject::event(e);
}

// Qt calls this once the connection exists, so events released here already have a receiver.
// Connecting to another signal, such as `destroyed`, releases nothing.
void ZulxaudioWrapper::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&ZulxaudioWrapper::serverEventArrived))
        d->channel.release();
}

void createZulxaudioWrapper()
{
    if (theWrapper.get() == nullptr)
        theWrapper.set(new ZulxaudioWrapper);
}

void destroyZulxaudioWrapper()
{
    theWrapper.destroy();
}

void onAudioEngineMessage(const unsigned char* data, int size)
{
    if (ZulxaudioWrapper* wrapper = theWrapper.get())
        wrapper->d->channel.pass(data, size);
}

} // namespace brevont::vesk::audio
