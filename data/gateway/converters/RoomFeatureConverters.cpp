/*
 * Turns a protobuf video description and a numeric featured-content code into the domain's types.
 * Neither function reports an error: absent fields and unlisted codes fall back to defaults.
 */
#include "data/gateway/converters/RoomFeatureConverters.h"

#include "ChatShared.pb.h"

#include <QHash>

namespace brevont::data {

domain::YouTubeVideo toYouTubeVideo(const YouTubeVideoDesc& v)
{
    domain::YouTubeVideo d;
    d.videoId = QString::fromStdString(v.video_id());
    // A protobuf getter gives the default for an unset field, so without this test an absent title
    // would read as a present, empty one.
    if (v.has_title())
        d.title = QString::fromStdString(v.title());
    if (v.has_position())
        d.position = v.position();
    if (v.has_flag())
        d.paused = v.flag();
    if (v.has_value_a())
        d.elapsedSeconds = v.value_a();
    if (v.has_value_b())
        d.userId = v.value_b();
    return d;
}

domain::FeaturedMode toFeaturedMode(int serverCode)
{
    using domain::FeaturedMode;
    // Built once, never changed afterwards; a function-local static is safe to share.
    static const QHash<int, FeaturedMode> modes {
        { FeaturedContentMode::Standard, FeaturedMode::Standard },
        { FeaturedContentMode::WebCam, FeaturedMode::WebCam },
        { FeaturedContentMode::CurrentTalker, FeaturedMode::Standard },
        { FeaturedContentMode::YouTube, FeaturedMode::YouTube },
    };
    // CurrentTalker and an unlisted code such as 9 both come out as Standard.
    return modes.value(serverCode, FeaturedMode::Standard);
}

} // namespace brevont::data
