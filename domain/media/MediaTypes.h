#pragma once

#include "domain/UserId.h"
#include "domain/gateway/RoomVideoRecords.h"

#include <QMetaType>
#include <QSize>
#include <QString>

#include <vector>

namespace brevont::domain {

// One microphone or speaker as the audio engine lists it.
struct AudioDeviceInfo
{
    int id = 0;
    QString friendlyName;
    QString guid;
};

// One camera as the video engine lists it.
struct VideoDeviceInfo
{
    int id = 0;
    QString friendlyName;
};

// One decoded picture exactly as the engine delivered it; owns its bytes.
struct VideoRawFrame
{
    std::vector<unsigned char> data;
    QSize size;
};

// Kept a scoped enumeration: the engine schema's own `Unknown` is a global name.
enum class VideoLostReason
{
    Unknown = 0,
    BlurredVideoUpsell = 1,
};

// Registers every type the media gateway's signals carry, under the names they are spelled with.
void registerMediaMetaTypes();

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::AudioDeviceInfo)
Q_DECLARE_METATYPE(brevont::domain::VideoDeviceInfo)
Q_DECLARE_METATYPE(brevont::domain::VideoRawFrame)
Q_DECLARE_METATYPE(brevont::domain::VideoLostReason)
Q_DECLARE_METATYPE(std::vector<brevont::domain::AudioDeviceInfo>)
Q_DECLARE_METATYPE(std::vector<brevont::domain::VideoDeviceInfo>)
