#pragma once

#include "core/rooms/Id.h"

#include <QObject>
#include <QSharedPointer>
#include <QVector>

#include <functional>

namespace core::video {

class NextVideoAdapterPrivate;
class RoomVideoViewerSlot;
class VideoViewerManager;

// Turns "show this user (or the next one) in this tile" and "open these cameras" into start and
// stop requests, puts the new viewer into the tile that asked, and forwards the manager's added
// and removed viewers except those of a tile's swap. GUI thread only.
class NextVideoAdapter : public QObject
{
    Q_OBJECT

public:
    NextVideoAdapter(VideoViewerManager* viewers, QObject* parent);
    ~NextVideoAdapter() override;

    void showUserVideo(QSharedPointer<RoomVideoViewerSlot> slot, const rooms::Id& roomId, int userId);
    void showNextVideo(QSharedPointer<RoomVideoViewerSlot> slot);
    void viewWebcams(const rooms::Id& roomId, const QVector<int>& userIds);
    // The room's member order: the user to show after a given one, 0 for none. The first function
    // registered for a room is the one used.
    void setMemberOrderFunction(const rooms::Id& roomId, std::function<int(int)> nextUserId);
    void removeMemberOrderFunction(const rooms::Id& roomId);

signals:
    void viewerAdded(const core::rooms::Id& roomId, int userId);
    void viewersAdded(const core::rooms::Id& roomId, const QVector<qint32>& userIds);
    void viewerRemoved(const core::rooms::Id& roomId, int userId);
    void startViewWebcamRequested(const core::rooms::Id& roomId, int userId);
    void startViewWebcamWithDelayRequested(const core::rooms::Id& roomId, int userId);
    void stopViewWebcamRequested(const core::rooms::Id& roomId, int userId);

private:
    friend class NextVideoAdapterPrivate;
    NextVideoAdapterPrivate* d;
};

} // namespace core::video
