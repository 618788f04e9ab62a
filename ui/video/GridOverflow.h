#pragma once

#include "core/rooms/Id.h"

#include <QObject>
#include <QVector>

#include <memory>

namespace core::video {
class Viewer;
} // namespace core::video

namespace ui::video {

// Videos the grid hands to windows of their own only because it has no place for them, as opposed
// to those the user takes out: where the screen has no free place either, such a video is not
// opened over the room but waits for a place in the grid. GUI thread only.
void markGridOverflow(const std::shared_ptr<core::video::Viewer>& viewer);
// Whether `viewer` was marked; the mark goes.
bool takeGridOverflow(const std::shared_ptr<core::video::Viewer>& viewer);

// Members whose camera found no place on the screen and is not watched until the grid of their
// room has one: the grid takes them first as it grows. GUI thread only.
void waitForGridPlace(const core::rooms::Id& roomId, int userId);
// Those of `candidates` that wait in that room, in that order; they wait no more.
QVector<int> takeWaitingForGridPlace(const core::rooms::Id& roomId, const QVector<int>& candidates);
// None of that room waits any more.
void forgetWaitingForGridPlace(const core::rooms::Id& roomId);
// The members who wait in that room, in the order they came.
QVector<int> usersWaitingForGridPlace(const core::rooms::Id& roomId);

// Tells when the members waiting in a room change. GUI thread only.
class GridPlaceWaiters : public QObject
{
    Q_OBJECT

public:
    static GridPlaceWaiters* instance();

signals:
    void changed(const core::rooms::Id& roomId);
};

} // namespace ui::video
