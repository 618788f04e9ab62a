#pragma once

#include "core/rooms/Id.h"
#include "core/video/IFrameProvider.h"
#include "core/video/YuvFrame.h"
#include "domain/gateway/RoomVideoRecords.h"

#include <QObject>

#include <memory>

namespace core::video {

class ViewerPrivate;

// One received camera stream: a member's camera in a room, or the own camera (user id -1). Keeps
// the latest picture for the renderer and the stream's state that models and widgets show.
// Frames arrive on the engine's thread (acceptsFrame, setFrame); everything else is GUI thread.
class Viewer : public QObject, public IFrameProvider
{
    Q_OBJECT

public:
    Viewer(rooms::Id roomId, int userId);
    ~Viewer() override;

    rooms::Id roomId() const;
    int userId() const;
    bool isBlurred() const;
    bool isUnrestricted() const;
    bool hasBlurredLayer() const;
    bool isReconnecting() const;
    int stopReason() const;
    brevont::domain::NetworkEndpoint networkEndpoint() const;

    // These emit their signal also when the value did not change.
    void setBlurred(bool blurred);
    void setUnrestricted(bool unrestricted);
    void setNetworkEndpoint(const brevont::domain::NetworkEndpoint& endpoint);
    void setHasBlurredLayer(bool hasBlurredLayer);
    // 1: stopped because the permitted viewing time ran out.
    void setStopReason(int reason);
    // While reconnecting, anotherConnectionAttempt comes at once and then every 3 s.
    void setReconnecting(bool reconnecting);

    // Engine thread: while blurred only every second offered frame is taken.
    bool acceptsFrame();
    void setFrame(YuvFrame&& frame);
    // Engine thread: the buffer of the picture the last setFrame replaced, for the next frame's
    // bytes (a steady stream then needs no new memory); empty when there is none.
    std::vector<uint8_t> takeSpareBuffer();

    const YuvFrame* lockFrame() override;
    void unlockFrame() override;

signals:
    // Emitted on the frame thread with the frame lock held: receive it queued.
    void nextFrame();
    void intendedSizeChange(int width, int height);
    void unrestrictedChanged();
    void blurChanged();
    void reconnectingStarted();
    void reconnectingFinished();
    void networkEndpointChanged(brevont::domain::NetworkEndpoint endpoint);
    void anotherConnectionAttempt(int userId, core::rooms::Id roomId, int attemptCount);

private:
    std::unique_ptr<ViewerPrivate> d;
};

} // namespace core::video
