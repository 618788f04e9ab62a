#include "vesk/video/ZulxvideoWrapper.h"

#include "vesk/ProcessWideInstance.h"
#include "vesk/video/IVideoDataListener.h"
#include "vesk/video/ZulxvideoWrapper_p.h"

#include "VideoEvents.pb.h"

#include <QMetaMethod>

#include <algorithm>
#include <array>

namespace brevont::vesk::video {

namespace {

ProcessWideInstance<ZulxvideoWrapper> theWrapper;
ProcessWideInstance<ZulxvideoWrapperPrivate> thePrivate;

// Notifications nobody in the client acts on; they stop on the engine thread.
bool isDroppedVideoType(int type)
{
    static const std::array<int, 4> dropped { VIEWER_BUFFERING, VIEWER_NEXT_FRAME_MARKER, VIEWER_PLAYING,
        PUBLISHER_AUTHENTICATED };
    return std::find(dropped.begin(), dropped.end(), type) != dropped.end();
}

} // namespace

ZulxvideoWrapperPrivate::ZulxvideoWrapperPrivate(ZulxvideoWrapper* q)
    : channel("ZulxvideoWrapper", { "video_pb_init", "video_pb_message", "video_pb_done" },
        [q](VeskEvent* e) { emit q->serverEventArrived(e); })
{
    thePrivate.set(this);
}

ZulxvideoWrapperPrivate::~ZulxvideoWrapperPrivate()
{
    thePrivate.forget(this);
}

ZulxvideoWrapper::ZulxvideoWrapper()
    : d(std::make_unique<ZulxvideoWrapperPrivate>(this))
{
}

ZulxvideoWrapper::~ZulxvideoWrapper()
{
    // Callbacks that come while the engine stops find no wrapper and are dropped.
    theWrapper.forget(this);
    d->channel.stop();
}

ZulxvideoWrapper* ZulxvideoWrapper::instance()
{
    return theWrapper.get();
}

bool ZulxvideoWrapper::loadEngine()
{
    return loadEngine(QStringLiteral("zulxmedia_protobuf.dll"));
}

bool ZulxvideoWrapper::loadEngine(const QString& libraryFile)
{
    return d->channel.load(libraryFile, &onVideoEngineMessage);
}

bool ZulxvideoWrapper::sendMessage(const std::string& message)
{
    return d->channel.send(message);
}

bool ZulxvideoWrapper::send(const google::protobuf::MessageLite& message)
{
    return d->channel.sendSerialized(message);
}

void ZulxvideoWrapper::addListener(IMessageListener* listener)
{
    d->channel.addListener(listener);
}

void ZulxvideoWrapper::removeListener(IMessageListener* listener)
{
    d->channel.removeListener(listener);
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
    if (e->type() == VeskEvent::Type)
        return d->channel.deliver<VideoEvt>(e);
    // Other custom events are not ours; queued calls and deferred deletion still need QObject.
    return e->type() < QEvent::User && QObject::event(e);
}

void ZulxvideoWrapper::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&ZulxvideoWrapper::serverEventArrived))
        d->channel.release();
}

void createZulxvideoWrapper()
{
    if (theWrapper.get() == nullptr)
        theWrapper.set(new ZulxvideoWrapper);
}

void destroyZulxvideoWrapper()
{
    theWrapper.destroy();
}

void onVideoEngineMessage(const unsigned char* data, int size)
{
    ZulxvideoWrapper* wrapper = theWrapper.get();
    if (wrapper == nullptr)
        return;
    EngineChannel<IMessageListener>& channel = wrapper->d->channel;
    if (!channel.accept(data, size))
        return;
    VideoEvt header;
    if (!header.ParsePartialFromArray(data, size) || !header.IsInitialized()) {
        channel.reportDropped("not a valid header", size);
        return;
    }
    const int type = static_cast<int>(header.type());
    if (type == VIEWER_NEXT_FRAME) {
        ZulxvideoWrapperPrivate* p = thePrivate.get();
        if (p == nullptr)
            return;
        QMutexLocker lock(&p->frameLock);
        for (IVideoDataListener* listener : p->frameListeners)
            listener->onVideoData(data, size);
        return;
    }
    if (isDroppedVideoType(type))
        return;
    channel.emitCopy(data, size);
}

} // namespace brevont::vesk::video
