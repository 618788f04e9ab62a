#pragma once

#include "core/CoachPopupType.h"

#include <QObject>
#include <QPoint>
#include <QVector>

class QWidget;

namespace ui {

// Where one coach pop-up points: the kind, the widget it points at and the point in that widget's
// coordinates. Providers compute it when asked, from the widget's current size.
struct CoachPopupAnchor
{
    core::CoachPopupType type = core::CoachPopupType::AllRoomsTab;
    QWidget* widget = nullptr;
    int x = 0;
    int y = 0;
};

// One entry of the list the manager shows: the hint, the control it points at and the beak tip's point
// in that control's coordinates.
struct CoachPopupInfo
{
    core::CoachPopupType type = core::CoachPopupType::AllRoomsTab;
    QWidget* widget = nullptr;
    QPoint position;
};

// Anchors offered by the view controllers that own the widgets.
class CoachPopupInfoFromLeftPanelWidget
{
public:
    virtual ~CoachPopupInfoFromLeftPanelWidget() = default;
    virtual CoachPopupAnchor homeButtonAnchor() const = 0;
    virtual CoachPopupAnchor activeRoomsNodeAnchor() const = 0;
    virtual CoachPopupAnchor roomTitleInActiveRoomsAnchor() const = 0;
    virtual CoachPopupAnchor recentsNodeAnchor() const = 0;
};

class CoachPopupInfoFromRoomBrowserWidget
{
public:
    virtual ~CoachPopupInfoFromRoomBrowserWidget() = default;
    virtual CoachPopupAnchor allRoomsTabAnchor() const = 0;
    virtual CoachPopupAnchor searchRoomsAnchor() const = 0;
};

class CoachPopupInfoFromRoomWidget
{
public:
    virtual ~CoachPopupInfoFromRoomWidget() = default;
    virtual CoachPopupAnchor talkingNowAnchor() const = 0;
    virtual CoachPopupAnchor toggleAudioButtonAnchor() const = 0;
    virtual CoachPopupAnchor toggleVideoButtonAnchor() const = 0;
    virtual CoachPopupAnchor followRoomButtonAnchor() const = 0;
    virtual CoachPopupAnchor memberListAnchor() const = 0;
    virtual CoachPopupAnchor waitingListAnchor() const = 0;
    virtual CoachPopupAnchor chatlogAnchor() const = 0;
    virtual CoachPopupAnchor micButtonAnchor() const = 0;
    virtual CoachPopupAnchor roomMenuButtonAnchor() const = 0;
};

class CoachPopupInfoFromImWidget
{
public:
    virtual ~CoachPopupInfoFromImWidget() = default;
    virtual CoachPopupAnchor addZulButtonAnchor() const = 0;
    virtual CoachPopupAnchor profilePictureAnchor() const = 0;
    virtual CoachPopupAnchor sendGiftButtonAnchor() const = 0;
};

} // namespace ui

Q_DECLARE_TYPEINFO(ui::CoachPopupAnchor, Q_PRIMITIVE_TYPE);
Q_DECLARE_TYPEINFO(ui::CoachPopupInfo, Q_MOVABLE_TYPE);
Q_DECLARE_INTERFACE(ui::CoachPopupInfoFromLeftPanelWidget, "CoachPopupInfoFromLeftPanelWidget")
Q_DECLARE_INTERFACE(ui::CoachPopupInfoFromRoomBrowserWidget, "CoachPopupInfoFromRoomBrowserWidget")
Q_DECLARE_INTERFACE(ui::CoachPopupInfoFromImWidget, "CoachPopupInfoFromImWidget")
