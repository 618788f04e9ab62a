#include "domain/media/MediaServerGateway.h"

#include "domain/gateway/GatewayMetaTypes.h"

#include <QMetaObject>

namespace brevont::domain {

namespace {

template <typename T> void registerMediaTypeAs(const char* name)
{
    qRegisterMetaType<T>(QMetaObject::normalizedType(name).constData());
}

} // namespace

void registerMediaMetaTypes()
{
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
