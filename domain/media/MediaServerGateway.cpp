/*
 * Hands each engine frame to the signal's listeners and then to one sink, whose callbacks also
 * lend buffers for later frames. One mutex covers every use of the sink. The constructor registers
 * the signals' argument types.
 */
#include "domain/media/MediaServerGateway.h"

#include "domain/gateway/GatewayMetaTypes.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QMutexLocker>

namespace brevont::domain {

namespace {

template <typename T> void registerMediaTypeAs(const char* name)
{
    qRegisterMetaType<T>(QMetaObject::normalizedType(name).constData());
}

} // namespace

void MediaServerGateway::setVideoFrameSink(VideoFrameSink sink)
{
    // Not recursive: a sink callback that calls this deadlocks.
    QMutexLocker lock(&frameSinkMutex_);
    frameSink_ = std::move(sink);
}

std::vector<unsigned char> MediaServerGateway::videoFrameBuffer(UserId userId)
{
    QMutexLocker lock(&frameSinkMutex_);
    return frameSink_.recycle ? frameSink_.recycle(userId) : std::vector<unsigned char>();
}

void MediaServerGateway::deliverVideoFrame(UserId userId, VideoRawFrame&& frame)
{
    static const QMetaMethod frameSignal = QMetaMethod::fromSignal(&MediaServerGateway::videoFrameReceived);
    // The by-value signal argument copies the bytes, so this is skipped without listeners; it must
    // precede the move below.
    if (isSignalConnected(frameSignal))
        emit videoFrameReceived(userId, frame);
    // Locked only after the emit, so a direct receiver may replace the sink.
    QMutexLocker lock(&frameSinkMutex_);
    if (frameSink_.deliver)
        frameSink_.deliver(userId, std::move(frame));
}

void registerMediaMetaTypes()
{
    // A static initialiser runs once, even with gateways constructed on several threads.
    static const bool done = [] {
        registerGatewayMetaTypes();
        registerMediaTypeAs<AudioDeviceInfo>("brevont::domain::AudioDeviceInfo");
        registerMediaTypeAs<VideoDeviceInfo>("brevont::domain::VideoDeviceInfo");
        registerMediaTypeAs<VideoRawFrame>("brevont::domain::VideoRawFrame");
        registerMediaTypeAs<VideoLostReason>("brevont::domain::VideoLostReason");
        registerMediaTypeAs<std::vector<AudioDeviceInfo>>("std::vector<brevont::domain::AudioDeviceInfo>");
        registerMediaTypeAs<std::vector<VideoDeviceInfo>>("std::vector<brevont::domain::VideoDeviceInfo>");
        return true;
    }();
    Q_UNUSED(done);
}

MediaServerGateway::MediaServerGateway()
{
    // Queued connections and signal spies need every argument type registered.
    registerMediaMetaTypes();
}

} // namespace brevont::domain
