#pragma once

#include "core/qos/IQosUnit.h"

#include <QSharedPointer>
#include <QWeakPointer>

#include <functional>
#include <memory>

namespace core::qos {
class QosUnitCollection;
} // namespace core::qos
namespace core::rooms {
class Session;
} // namespace core::rooms
namespace core::video {
class VideoViewerManager;
} // namespace core::video
namespace ui::rooms {
class RoomTopPanelController;
class RoomWidget;
} // namespace ui::rooms

// The QoS units of one room window. The watched objects are not owned; each unit goes when what it
// watches goes (see addRoomQosUnits).
namespace ui::qos {

// The minimized video bar's restore button.
class MinimizedVideoBarButtonPanelUnit : public core::qos::IQosUnit
{
public:
    explicit MinimizedVideoBarButtonPanelUnit(ui::rooms::RoomWidget* room);
};

// Every click on one of the room's top panel buttons.
class RoomWidgetTopPanelUnit : public core::qos::IQosUnit
{
public:
    explicit RoomWidgetTopPanelUnit(ui::rooms::RoomTopPanelController* panel);
};

class RoomSessionUnitPrivate;

// When the room window goes (its `owner` is destroyed) while the room session still lives: how long
// the room was open, how long the user broadcast and how many videos they watched at once.
class RoomSessionUnit : public core::qos::IQosUnit
{
public:
    // `monotonicMs` times the broadcasting (a steady clock when empty).
    RoomSessionUnit(QWeakPointer<core::rooms::Session> session, core::video::VideoViewerManager* viewers,
        QObject* owner, std::function<qint64()> monotonicMs = {});
    ~RoomSessionUnit() override;

private:
    std::unique_ptr<RoomSessionUnitPrivate> d;
};

// Adds the three units of a room window to `units`; each is removed when, respectively, the room
// widget, the top panel controller or `owner` is destroyed. Missing pieces get no unit.
void addRoomQosUnits(core::qos::QosUnitCollection* units, ui::rooms::RoomWidget* room,
    ui::rooms::RoomTopPanelController* panel, const QSharedPointer<core::rooms::Session>& session,
    core::video::VideoViewerManager* viewers, QObject* owner);

} // namespace ui::qos
