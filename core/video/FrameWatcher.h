#pragma once

#include <QObject>
#include <QSize>

#include <functional>
#include <memory>

namespace core::video {

class FrameWatcherPrivate;

// What a video widget really shows: the size of the presented frames and their rate, reported
// every 15 frame intervals. GUI thread only.
class FrameWatcher : public QObject
{
    Q_OBJECT

public:
    // Milliseconds since the epoch; the wall clock unless a test hands in its own.
    using Clock = std::function<qint64()>;

    explicit FrameWatcher(QObject* parent = nullptr, Clock clock = Clock());
    ~FrameWatcher() override;

    void onFramePresented(QSize size);
    // Another frame source: forget everything.
    void reset();

signals:
    void frameSizeChanged(QSize size);
    void fpsChanged(float fps);

private:
    std::unique_ptr<FrameWatcherPrivate> d;
};

} // namespace core::video
