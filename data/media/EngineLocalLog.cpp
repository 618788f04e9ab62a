#include "data/media/EngineLocalLog.h"

#include "vesk/audio/ZulxaudioWrapper.h"
#include "vesk/video/ZulxvideoWrapper.h"

#include "AudioCommands.pb.h"
#include "VideoCommands.pb.h"

namespace brevont::data {

std::pair<std::string, std::string> engineLocalLogSwitches(bool videoPublisherHud)
{
    AudioLocalLogEnable audio;
    audio.set_type(AudioMsgType_local_log_enable);
    audio.set_enabled(false);
    VideoLocalLogEnable video;
    video.set_type(LOCAL_LOG_ENABLE);
    video.set_enabled(false);
    video.set_publisher_hud(videoPublisherHud);
    return { audio.SerializePartialAsString(), video.SerializePartialAsString() };
}

void sendEngineLocalLogSwitches(bool videoPublisherHud)
{
    const auto [audio, video] = engineLocalLogSwitches(videoPublisherHud);
    if (auto* wrapper = vesk::audio::ZulxaudioWrapper::instance())
        wrapper->sendMessage(audio);
    if (auto* wrapper = vesk::video::ZulxvideoWrapper::instance())
        wrapper->sendMessage(video);
}

} // namespace brevont::data
