/*
 * Counts presented frames, turns the time from the first to the sixteenth into a rate, and starts
 * over with the next frame. A size change is reported at once and leaves the running count alone.
 */
#include "core/video/FrameWatcher.h"

#include <QDateTime>

namespace core::video {

class FrameWatcherPrivate
{
public:
    FrameWatcher* q = nullptr;
    QSize frameSize;
    qint64 windowStart = 0;
    quint64 framesInWindow = 0;
    quint64 windowLength = 15;
    FrameWatcher::Clock clock;
};

FrameWatcher::FrameWatcher(QObject* parent, Clock clock)
    : QObject(parent)
    , d(std::make_unique<FrameWatcherPrivate>())
{
    d->q = this;
    d->clock = clock ? std::move(clock) : Clock([] { return QDateTime::currentMSecsSinceEpoch(); });
}

FrameWatcher::~FrameWatcher() = default;

void FrameWatcher::onFramePresented(QSize size)
{
    if (size.width() != d->frameSize.width() || size.height() != d->frameSize.height()) {
        d->frameSize = size;
        emit frameSizeChanged(size);
    }
    const quint64 before = d->framesInWindow++;
    if (before == 0) {
        d->windowStart = d->clock();
        return;
    }
    // Sixteen frames span fifteen intervals: at 40 ms apart elapsed is 600 and the rate 15 * 1000
    // / 600 = 25.
    if (d->framesInWindow > d->windowLength) {
        const qint64 now = d->clock();
        d->framesInWindow = 0;
        const float elapsed = static_cast<float>(now - d->windowStart);
        // Two frames in the same millisecond would divide by zero: no rate then.
        if (elapsed > 0)
            emit fpsChanged(static_cast<float>(d->windowLength) * 1000.0f / elapsed);
    }
}

void FrameWatcher::reset()
{
    // The zero count makes the next frame open a new window, and the invalid size makes its valid
    // size be reported even if unchanged.
    d->windowStart = 0;
    d->frameSize = QSize();
    d->framesInWindow = 0;
    emit frameSizeChanged(QSize());
    emit fpsChanged(0.0f);
}

} // namespace core::video
