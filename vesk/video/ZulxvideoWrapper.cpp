#include "vesk/video/ZulxvideoWrapper.h"

#include "vesk/DroppedMessageLog.h"
#include "vesk/EngineEventDelivery.h"
#include "vesk/EngineLibrary.h"
#include "vesk/HeldEvents.h"
#include "vesk/ListenerRegistry.h"
#include "vesk/VeskEvent.h"
#include "vesk/video/IMessageListener.h"
#include "vesk/video/IVideoDataListener.h"

#include "VideoEvents.pb.h"

#include <QMetaMethod>
#include <QMutex>

#include <algorithm>
#include <array>
#include <atomic>
#include <vector>

namespace brevont::vesk::video {

namespace {

std::atomic<ZulxvideoWrapper*> theWrapper { nullptr };
std::atomic<ZulxvideoWrapperPrivate*> thePrivate { nullptr };

// Notifications nobody in the client acts on; they stop on the engine thread.
bool isDroppedType(int type)
{
    static const std::array<int, 4> dropped { VIEWER_BUFFERING, VIEWER_NEXT_FRAME_MARKER, VIEWER_PLAYING,
                                              PUBLISHER_AUTHENTICATED };
    return std::find(dropped.begin(), dropped.end(), type) != dropped.end();
}

} // namespace

class ZulxvideoWrapperPrivate
{
public:
    ZulxvideoWrapperPrivate() { thePrivate.store(this, std::memory_order_release); }
    ~ZulxvideoWrapperPrivate()
    {
        ZulxvideoWrapperPrivate* self = this;
        thePrivate.compare_exchange_strong(self, nullptr);
    }

    EngineLibrary engine { "ZulxvideoWrapper", { "video_pb_init", "video_pb_message", "video_pb_done" } };
    ListenerRegistry<IMessageListener> listeners;
    HeldEvents held;
    DroppedMessageLog dropped { "ZulxvideoWrapper" };

    QMutex frameLock;
    std::vector<IVideoDataListener*> frameListeners; // guarded by frameLock
};

ZulxvideoWrapper::ZulxvideoWrapper()
    : d(std::make_unique<ZulxvideoWrapperPrivate>())
{
}

ZulxvideoWrapper::~ZulxvideoWrapper()
{
    // Callbacks that come while the engine stops find no wrapper and are dropped.
    ZulxvideoWrapper* self = this;
    theWrapper.compare_exchange_strong(self, nullptr);
    d->engine.stop();
}

ZulxvideoWrapper* ZulxvideoWrapper::instance()
{
    return theWrapper.load(std::memory_order_acquire);
}

bool ZulxvideoWrapper::loadEngine()
{
    return loadEngine(QStringLiteral("zulxmedia_protobuf.dll"));
}

bool ZulxvideoWrapper::loadEngine(const QString& libraryFile)
{
    return d->engine.load(libraryFile, &onVideoEngineMessage);
}

bool ZulxvideoWrapper::sendMessage(const std::string& message)
{
    return d->engine.send(message);
}

bool ZulxvideoWrapper::send(const google::protobuf::MessageLite& message)
{
    // A command without its required fields would be garbage to the engine.
    std::string bytes;
    if (!message.IsInitialized() || !message.SerializeToString(&bytes))
        return false;
    return sendMessage(bytes);
}

void ZulxvideoWrapper::addListener(IMessageListener* listener)
{
    d->listeners.add(listener);
}

void ZulxvideoWrapper::removeListener(IMessageListener* listener)
{
    d->listeners.remove(listener);
}

void ZulxvideoWrapper::addVideoDataListener(IVideoDataListener* listener)
{
    if (listener == nullptr)
        return;
    QMutexLocker lock(&d->frameLock);
    d->frameListeners.push_back(listener);
}

void ZulxvideoWrapper::removeVideoDataListener(IVideoDataListener* listener)
{
    QMutexLocker lock(&d->frameLock);
    auto& list = d->frameListeners;
    list.erase(std::remove(list.begin(), list.end(), listener), list.end());
}

bool ZulxvideoWrapper::event(QEvent* e)
{
    if (e->type() != VeskEvent::Type) {
        // Other custom events are not ours; queued calls and deferred deletion still need QObject.
        if (e->type() >= QEvent::User)
            return false;
        return QObject::event(e);
    }
    return deliverEngineEvent<VideoEvt>(e, d->listeners, d->dropped);
}

void ZulxvideoWrapper::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&ZulxvideoWrapper::serverEventArrived))
        d->held.release([this](VeskEvent* e) { emit serverEventArrived(e); });
}

void createZulxvideoWrapper()
{
    if (theWrapper.load() != nullptr)
        return;
    theWrapper.store(new ZulxvideoWrapper, std::memory_order_release);
}

void destroyZulxvideoWrapper()
{
    delete theWrapper.load(std::memory_order_acquire);
    theWrapper.store(nullptr, std::memory_order_release);
}

void onVideoEngineMessage(const unsigned char* data, int size)
{
    ZulxvideoWrapper* wrapper = theWrapper.load(std::memory_order_acquire);
    if (wrapper == nullptr)
        return;
    if (!acceptEngineBuffer(data, size, wrapper->d->dropped))
        return;
    VideoEvt header;
    if (!header.ParsePartialFromArray(data, size) || !header.IsInitialized()) {
        wrapper->d->dropped.report("not a valid header", size);
        return;
    }
    const int type = static_cast<int>(header.type());
    if (type == VIEWER_NEXT_FRAME) {
        ZulxvideoWrapperPrivate* p = thePrivate.load(std::memory_order_acquire);
        if (p == nullptr)
            return;
        QMutexLocker lock(&p->frameLock);
        for (IVideoDataListener* listener : p->frameListeners)
            listener->onVideoData(data, size);
        return;
    }
    if (isDroppedType(type))
        return;
    auto* e = new VeskEvent(std::string(reinterpret_cast<const char*>(data), static_cast<size_t>(size)));
    wrapper->d->held.pass(e, [wrapper](VeskEvent* ev) { emit wrapper->serverEventArrived(ev); });
}

} // namespace brevont::vesk::video
