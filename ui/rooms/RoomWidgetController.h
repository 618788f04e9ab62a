#pragma once

#include "core/rooms/Id.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include <memory>

class QWidget;

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain
namespace core::rooms {
class RoomMicHotkey;
class Session;
} // namespace core::rooms
namespace ui {
class CoachPopupInfoFromRoomWidget;
} // namespace ui
namespace ui::gifts {
class GiftStoreController;
} // namespace ui::gifts

namespace ui::rooms {

class HowToWidgetController;
class RoomHost;
class RoomMemberContextMenuController;
class RoomMicButtonWidgetController;
class RoomWidget;
class RoomWidgetControllerPrivate;

// One open room window: its content docked in the main window's room area or detached into a
// window of its own.
class RoomWidgetController : public QObject
{
    Q_OBJECT

public:
    // Without settings the detached window keeps no geometry.
    RoomWidgetController(QSharedPointer<core::rooms::Session> session,
        std::shared_ptr<gifts::GiftStoreController> giftStore = nullptr,
        std::shared_ptr<core::rooms::RoomMicHotkey> hotkey = nullptr, QPointer<RoomHost> mainInteractor = {},
        QObject* parent = nullptr, brevont::domain::SettingsRepository* settings = nullptr);
    ~RoomWidgetController() override;

    core::rooms::Id roomId() const;
    // The page the manager keeps in its room stack (the docking host); null once deleted.
    QWidget* widget() const;
    // The top-level window showing the room now: the main window while docked, its own when detached.
    QWidget* window() const;
    // Whether the room's content is visible within that window.
    bool isRoomWidgetVisible() const;
    bool isDetached() const;
    // Docks the content back and deletes the detached window; nothing while docked.
    void attach();
    // Moves the content into a window of its own, shown, raised and activated; nothing when detached.
    void detach();
    // Shows (normal when minimized), raises and activates the detached window; nothing while docked.
    void raiseDetachedWindow();
    void focusInput();
    // The walkthrough that waited for this room to come to the front.
    void showHowToIfNeeded();
    // The room's admin console, for an admin.
    void showAdminConsole();
    HowToWidgetController* howToController() const;
    // The chat of a private room, at once when fully joined, else once the join completes.
    void showChatWhenJoined();
    bool isChatShown() const;
    // The link-sharing card of a private room the user created, 250 ms after the full join.
    void showLinkSharingDialogWhenJoined();

    RoomWidget* roomWidget() const;
    // Null without a session.
    RoomMicButtonWidgetController* micButtonController() const;
    // The room's person menu; null without a session.
    RoomMemberContextMenuController* memberContextMenuController() const;
    // The room view's coach anchors, made on the first request and kept for the window's life.
    CoachPopupInfoFromRoomWidget* coachPopupInfo() const;
    // The room's first hint, the muted-audio card, is still up: the coach cards wait for it.
    bool isMutedPopUpOpen() const;
    // A call's room left since its other side went: it shows only why the call ended.
    bool showsEndedCall() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void mutedPopUpClosed();

protected:
    void customEvent(QEvent* event) override;

private:
    std::unique_ptr<RoomWidgetControllerPrivate> d;
};

} // namespace ui::rooms
