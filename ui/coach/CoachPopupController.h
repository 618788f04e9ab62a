#pragma once

#include "core/rooms/Id.h"
#include "ui/coach/CoachPopupAnchor.h"

#include <QObject>
#include <QSharedPointer>

#include <functional>
#include <memory>

class QWidget;

namespace core::rooms {
class Session;
} // namespace core::rooms

namespace ui {
class CoachPopupManager;
} // namespace ui

namespace ui::widgets {

class CoachPopupControllerPrivate;

struct CoachPopupControllerServices
{
    // Host of the pop-up cards.
    std::function<QWidget*()> mainWindow;
    // The server publishes the webcam on entering a room by default while the user chose nothing.
    std::function<bool()> autoPublishWebcamUndecided;
    std::function<QSharedPointer<core::rooms::Session>(const core::rooms::Id&)> findSession;
    // Asked again when a room's full join arrives: the anchors of the room view shown then, or null
    // when that view is not the room's (any more). Without these the providers given to the call are
    // used, and only while they still exist.
    std::function<CoachPopupInfoFromRoomWidget*(const core::rooms::Id&)> currentRoomProvider;
    std::function<CoachPopupInfoFromLeftPanelWidget*()> currentLeftPanelProvider;
    // The room window shows a hint of its own that comes first; its cards are offered again once
    // that hint is gone.
    std::function<bool(const core::rooms::Id&)> roomHintOpen;
    // Makes the manager without a Qt parent: the controller owns it.
    std::function<CoachPopupManager*(QWidget* mainWindow)> createManager;
};

// Picks the coach pop-ups for the view just opened and hands their anchors to the manager.
class CoachPopupController : public QObject
{
    Q_OBJECT

public:
    explicit CoachPopupController(CoachPopupControllerServices services);
    ~CoachPopupController() override;

    void hideCoachPopups();
    void showImCoachPopups(CoachPopupInfoFromLeftPanelWidget* leftPanel, CoachPopupInfoFromImWidget* im);
    void showRoomCoachPopups(const core::rooms::Id& roomId, CoachPopupInfoFromRoomWidget* room,
        CoachPopupInfoFromLeftPanelWidget* leftPanel);
    void showRoomBrowserCoachPopups(
        CoachPopupInfoFromLeftPanelWidget* leftPanel, CoachPopupInfoFromRoomBrowserWidget* roomBrowser);
    void retranslate();

    // Null until the first event-loop turn after construction.
    CoachPopupManager* manager() const;

private:
    std::unique_ptr<CoachPopupControllerPrivate> d;
};

} // namespace ui::widgets
