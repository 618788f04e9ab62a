#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace core::video {

class VideoViewerManager;
class VideoRestrictionsControllerPrivate;

// A time limit on watching a restricted webcam: from a viewer's first frame, blur it after one
// delay and stop it after a second (-1: never). Unrestricted viewers and streams that carry their
// own blurred layer are left alone.
class VideoRestrictionsController : public QObject
{
    Q_OBJECT

public:
    struct Delays
    {
        int blurSeconds = 0;
        int stopSeconds = -1;
    };
    // The delays the server sent; none while it has sent none (then no timer starts).
    using DelaySource = std::function<std::optional<Delays>()>;
    // Runs `action` once after `ms` unless `context` is destroyed first; QTimer unless a test
    // hands in its own clock.
    using Scheduler = std::function<void(qint64 ms, QObject* context, std::function<void()> action)>;

    VideoRestrictionsController(VideoViewerManager* viewers, DelaySource delays, Scheduler scheduler = {},
        QObject* parent = nullptr);
    ~VideoRestrictionsController() override;

private:
    std::unique_ptr<VideoRestrictionsControllerPrivate> d;
};

} // namespace core::video
