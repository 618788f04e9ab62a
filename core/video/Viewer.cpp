/*
 * Keeps the state of one watched camera and its latest picture. The frame thread puts pictures in
 * through setFrame, and a reader borrows the current one between lockFrame and unlockFrame.
 * Replaced pictures leave their bytes behind for the next frame. While reconnecting, a timer emits
 * numbered attempts, and the listener does the actual requests.
 */
#include "core/video/Viewer.h"

#include <QMutex>
#include <QTimer>

#include <atomic>

namespace core::video {

class ViewerPrivate
{
public:
    Viewer* q = nullptr;
    rooms::Id roomId;
    int userId = 0;
    bool unrestricted = false;
    // Written on the GUI thread, read on the frame thread.
    std::atomic<bool> blurred { false };
    // Plain, unlike blurred, since acceptsFrame on the frame thread does not read it.
    bool hasBlurredLayer = false;
    bool reconnecting = false;
    QTimer* reconnectTimer = nullptr;
    int attemptCount = 0;
    int stopReason = 0;
    YuvFrame frame;
    // The replaced picture's bytes, kept for reuse; guarded by the frame mutex.
    std::vector<uint8_t> spare;
    QMutex frameMutex;
    // Frame thread only.
    quint64 offeredFrames = 0;
    brevont::domain::NetworkEndpoint endpoint;
};

Viewer::Viewer(rooms::Id roomId, int userId)
    : d(std::make_unique<ViewerPrivate>())
{
    d->q = this;
    d->roomId = std::move(roomId);
    d->userId = userId;
}

Viewer::~Viewer() = default;

rooms::Id Viewer::roomId() const
{
    return d->roomId;
}

int Viewer::userId() const
{
    return d->userId;
}

bool Viewer::isBlurred() const
{
    return d->blurred.load();
}

bool Viewer::isUnrestricted() const
{
    return d->unrestricted;
}

bool Viewer::hasBlurredLayer() const
{
    return d->hasBlurredLayer;
}

bool Viewer::isReconnecting() const
{
    return d->reconnecting;
}

int Viewer::stopReason() const
{
    return d->stopReason;
}

brevont::domain::NetworkEndpoint Viewer::networkEndpoint() const
{
    return d->endpoint;
}

void Viewer::setBlurred(bool blurred)
{
    d->blurred.store(blurred);
    emit blurChanged();
}

void Viewer::setUnrestricted(bool unrestricted)
{
    d->unrestricted = unrestricted;
    emit unrestrictedChanged();
}

void Viewer::setNetworkEndpoint(const brevont::domain::NetworkEndpoint& endpoint)
{
    d->endpoint = endpoint;
    emit networkEndpointChanged(endpoint);
}

void Viewer::setHasBlurredLayer(bool hasBlurredLayer)
{
    d->hasBlurredLayer = hasBlurredLayer;
}

void Viewer::setStopReason(int reason)
{
    d->stopReason = reason;
}

// Setting the same value again does nothing, so there is one timer at most.
void Viewer::setReconnecting(bool reconnecting)
{
    if (reconnecting == d->reconnecting)
        return;
    d->reconnecting = reconnecting;
    if (reconnecting) {
        d->reconnectTimer = new QTimer(this);
        d->reconnectTimer->setInterval(3000);
        connect(d->reconnectTimer, &QTimer::timeout, this, [this] {
            ++d->attemptCount;
            emit anotherConnectionAttempt(d->userId, d->roomId, d->attemptCount);
        });
        d->reconnectTimer->start();
        // The first attempt goes out at once with the current count, 0 on a new viewer. Ticks then
        // follow every 3 s, each raising the count first.
        emit anotherConnectionAttempt(d->userId, d->roomId, d->attemptCount);
        emit reconnectingStarted();
    } else {
        delete d->reconnectTimer;
        d->reconnectTimer = nullptr;
        emit reconnectingFinished();
    }
}

// Lets every second frame through while blurred: the first offered is dropped, the second shown.
// The count runs only while blurred.
bool Viewer::acceptsFrame()
{
    if (!d->blurred.load())
        return true;
    return ++d->offeredFrames % 2 == 0;
}

void Viewer::setFrame(YuvFrame&& frame)
{
    QMutexLocker lock(&d->frameMutex);
    // After the swap the parameter holds the old picture, whose bytes become the spare.
    std::swap(d->frame, frame);
    d->spare = frame.takeData();
    // Emitted with the mutex held, so a directly connected slot must not call lockFrame.
    emit nextFrame();
}

// Moves the bytes out, so a second call before the next setFrame gets an empty vector.
std::vector<uint8_t> Viewer::takeSpareBuffer()
{
    QMutexLocker lock(&d->frameMutex);
    return std::move(d->spare);
}

// Each call needs an unlockFrame on the same thread; the pointer is valid until then. Keep the
// time short, as setFrame waits meanwhile.
const YuvFrame* Viewer::lockFrame()
{
    d->frameMutex.lock();
    return &d->frame;
}

void Viewer::unlockFrame()
{
    d->frameMutex.unlock();
}

} // namespace core::video
