/*
 * Private state and handlers of the controller, shared by its session, menu and button
 * connections. The mode, the input device flag and the session's answers together decide whether
 * the button can be used.
 */
#pragma once

#include "domain/settings/RoomMicButtonMode.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include <memory>
#include <optional>

namespace core::rooms {
class Session;
}

namespace ui::rooms {

class InfoTooltipController;
class MicButtonPopupController;
class MicButtonWidget;
class MicMenuController;
class RoomMicButtonWidgetController;

// Being a QObject lets it serve as the context of lambda connections, which end when it is
// destroyed. It declares no signals or slots of its own.
class RoomMicButtonWidgetControllerPrivate : public QObject
{
public:
    RoomMicButtonWidgetControllerPrivate(RoomMicButtonWidgetController* q,
        QSharedPointer<core::rooms::Session> session, std::shared_ptr<InfoTooltipController> infoTooltip);
    ~RoomMicButtonWidgetControllerPrivate() override;

    void createMicMenu();
    void createMicButtonWidget();
    void switchMode(brevont::domain::RoomMicButtonMode newMode);
    void updateMicEnabled();
    void onFullyJoined();
    void applyJoinState();
    void updatePresentationMode();
    void onMouseEntered();
    void showVoiceRestrictedTooltip();
    void showMicMenu();

    void onMicButtonActivated();
    void onMicButtonDeactivated();
    void onMemberListCompleted();
    void onTalkerAdded(int userId);
    void onTalkerRemoved(int userId);
    void readHasInputDevice();
    void storeMode(std::optional<brevont::domain::RoomMicButtonMode> mode);
    bool isTalkingMode() const;
    int ownUserId() const;
    bool ownUserTalks() const;

    RoomMicButtonWidgetController* q;
    QSharedPointer<core::rooms::Session> session;
    bool hasInputDevice = false;
    // Set only for talk begun by the hotkey, so that its release ends no other talk.
    bool hotkeyTalking = false;
    // Turns null when the room window destroys the button.
    QPointer<MicButtonWidget> widget;
    std::shared_ptr<InfoTooltipController> infoTooltip;
    // Created last, in the controller's constructor, and deleted in this object's destructor.
    MicButtonPopupController* popupController = nullptr;
    MicMenuController* menuController = nullptr;
    brevont::domain::RoomMicButtonMode mode = brevont::domain::RoomMicButtonMode::PushToTalk;
    // Whether a default mode is stored, not whether it equals the mode in use.
    bool modeIsDefault = false;
    // Stays true after the first full join, so reconnects do not read the stored mode again.
    bool modeLoaded = false;
    // One watch of the own member's restriction, however often the member list completes.
    QMetaObject::Connection ownRestrictionWatch;
};

} // namespace ui::rooms
