/*
 * Waits for a new viewer's first frame, then schedules a blur and, from within the blur action, a
 * stop. The manager's viewerAdded signal starts the wait, and the first frame checks the
 * exemptions and reads the delays. Between these steps viewers are referred to by user id or raw
 * pointer, so a pending step does not keep one alive.
 */
#include "core/video/VideoRestrictionsController.h"

#include "core/video/Viewer.h"
#include "core/video/VideoViewerManager.h"

#include <QPointer>
#include <QTimer>

#include <climits>

namespace core::video {

class VideoRestrictionsControllerPrivate : public QObject
{
public:
    void onViewerAdded(int userId);
    void onFirstFrame(int userId, QObject* context);
    // Seconds as timer milliseconds, in 64 bits; none for a delay that never elapses.
    static std::optional<qint64> delayMs(int seconds);

    QPointer<VideoViewerManager> viewers;
    VideoRestrictionsController::DelaySource delays;
    VideoRestrictionsController::Scheduler schedule;
};

std::optional<qint64> VideoRestrictionsControllerPrivate::delayMs(int seconds)
{
    if (seconds < 0)
        return std::nullopt;
    // The cast comes before the multiplication, so the product cannot overflow an int. 2147483
    // seconds give 2147483000 ms and pass; 2147484 give 2147484000, above 2147483647, and yield no
    // delay.
    const qint64 ms = qint64(seconds) * 1000;
    // Past what a timer can count (about 24 days) is never, not a wrapped short delay.
    if (ms > INT_MAX)
        return std::nullopt;
    return ms;
}

void VideoRestrictionsControllerPrivate::onViewerAdded(int userId)
{
    if (!viewers)
        return;
    const std::shared_ptr<Viewer> viewer = viewers->viewer(userId);
    if (!viewer)
        return;
    auto* context = new QObject(this);
    // Frames queued before the context goes are delivered all the same: only the first counts.
    auto handled = std::make_shared<bool>(false);
    connect(
        viewer.get(), &Viewer::nextFrame, context,
        [this, userId, context, handled] {
            if (*handled)
                return;
            *handled = true;
            onFirstFrame(userId, context);
        },
        Qt::QueuedConnection);
}

void VideoRestrictionsControllerPrivate::onFirstFrame(int userId, QObject* context)
{
    // Comes first so that each return below also ends the frame connection.
    context->deleteLater();
    const std::shared_ptr<Viewer> viewer = viewers ? viewers->viewer(userId) : nullptr;
    if (!viewer || viewer->isUnrestricted() || viewer->hasBlurredLayer())
        return;
    const std::optional<VideoRestrictionsController::Delays> given = delays ? delays() : std::nullopt;
    if (!given)
        return;
    const std::optional<qint64> blurMs = delayMs(given->blurSeconds);
    // Without a blur delay there is no stop either, since the stop is scheduled by the blur
    // action.
    if (!blurMs)
        return;
    const std::optional<qint64> stopMs = given->stopSeconds == -1 ? std::nullopt : delayMs(given->stopSeconds);
    Viewer* raw = viewer.get();
    // The stop delay counts from the blur: with 60 and 30 seconds, the blur comes 60 seconds after
    // the first frame and the stop at 90. Passing raw as the context cancels the action when the
    // viewer is destroyed.
    schedule(*blurMs, raw, [this, raw, stopMs] {
        raw->setBlurred(true);
        if (!stopMs)
            return;
        schedule(*stopMs, raw, [this, raw] {
            // Set before stopViewer() so the reason is in place when takeStoppedViewerSlot() reads
            // it; 1 is what it reports as a timeout.
            raw->setStopReason(1);
            // The user may be watched through a newer viewer by now: that one is not ours to stop.
            if (viewers && viewers->viewer(raw->userId()).get() == raw)
                viewers->stopViewer(raw->userId(), raw->roomId());
        });
    });
}

VideoRestrictionsController::VideoRestrictionsController(
    VideoViewerManager* viewers, DelaySource delays, Scheduler scheduler, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<VideoRestrictionsControllerPrivate>())
{
    d->viewers = viewers;
    d->delays = std::move(delays);
    // delayMs() has ruled out values above INT_MAX, so narrowing to int loses nothing.
    d->schedule = scheduler ? std::move(scheduler)
                            : Scheduler([](qint64 ms, QObject* context, std::function<void()> action) {
                                  QTimer::singleShot(int(ms), context, std::move(action));
                              });
    if (viewers)
        connect(viewers, &VideoViewerManager::viewerAdded, d.get(),
            [p = d.get()](const rooms::Id&, int userId) { p->onViewerAdded(userId); });
}

// Defined here because unique_ptr needs the complete private class to delete it, and the header
// only declares that class.
VideoRestrictionsController::~VideoRestrictionsController() = default;

} // namespace core::video
