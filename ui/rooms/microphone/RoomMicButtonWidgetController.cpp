/*
 * Carries requests from the talk control, the hotkey and the microphone menu to the room session,
 * and brings the session's signals back to the button's look. The mode decides the route:
 * VoiceActivated switches voice activation on and off, while the other modes start and stop
 * talking. The stored default mode is read once, at the first full join, and later joins keep the
 * mode in use. The button belongs to the room window once taken and can disappear before the
 * controller, so the handlers check it before touching it.
 */
#include "ui/rooms/microphone/RoomMicButtonWidgetController.h"
#include "ui/rooms/microphone/RoomMicButtonWidgetController_p.h"

#include "core/Core.h"
#include "core/audio/DeviceManager.h"
#include "core/rooms/ICurrentTalkers.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Session.h"
#include "core/rooms/WaitingList.h"
#include "core/session/MyUserInfo.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/devices/MicMenuController.h"
#include "ui/rooms/microphone/MicButtonPopupController.h"
#include "ui/rooms/microphone/MicButtonWidget.h"
#include "ui/rooms/tooltips/InfoTooltipController.h"

#include <QCoreApplication>

namespace ui::rooms {

using brevont::domain::RoomMicButtonMode;
using core::rooms::Session;

namespace {

// Null while there is no Core instance; callers then go on without a stored mode.
brevont::domain::SettingsRepository* micButtonSettings()
{
    core::Core* c = core::Core::instance();
    return c ? c->applicationSettingsRepository() : nullptr;
}

// Null while there is no Core instance, which readHasInputDevice() treats as having no microphone.
core::audio::DeviceManager* micButtonAudioDevices()
{
    core::Core* c = core::Core::instance();
    return c ? c->audioDeviceManager() : nullptr;
}

} // namespace

RoomMicButtonWidgetControllerPrivate::RoomMicButtonWidgetControllerPrivate(RoomMicButtonWidgetController* q,
    QSharedPointer<Session> s, std::shared_ptr<InfoTooltipController> tooltip)
    : q(q)
    , session(std::move(s))
    , infoTooltip(std::move(tooltip))
{
}

// Neither the menu controller nor the pop-up controller is given a parent, so both are deleted
// here by hand. They go before the session is released, because the pop-up controller was built on
// the session's waiting list.
RoomMicButtonWidgetControllerPrivate::~RoomMicButtonWidgetControllerPrivate()
{
    delete menuController;
    delete popupController;
    // A button the room window never took would be owned by nobody.
    if (widget && !widget->parent())
        widget->deleteLater();
    infoTooltip.reset();
    session.reset();
}

// Gives 0 when the core or the user info is missing, so the talker checks then compare against id
// 0.
int RoomMicButtonWidgetControllerPrivate::ownUserId() const
{
    core::Core* c = core::Core::instance();
    return c && c->myUserInfo() ? c->myUserInfo()->uid() : 0;
}

bool RoomMicButtonWidgetControllerPrivate::ownUserTalks() const
{
    return session->currentTalkers()->contains(ownUserId());
}

// True for the modes in which talk begins and ends by an explicit request; it chooses between
// startTalking()/stopTalking() and setVoiceActivationMode() throughout.
bool RoomMicButtonWidgetControllerPrivate::isTalkingMode() const
{
    return mode != RoomMicButtonMode::VoiceActivated;
}

// An empty value means that the user has no default mode, which is different from storing
// PushToTalk.
void RoomMicButtonWidgetControllerPrivate::storeMode(std::optional<RoomMicButtonMode> value)
{
    if (auto* settings = micButtonSettings())
        settings->setRoomMicButtonMode(value);
}

void RoomMicButtonWidgetControllerPrivate::createMicMenu()
{
    menuController = new MicMenuController(micButtonAudioDevices());
    connect(menuController, &MicMenuController::micBehaviourButtonClicked, this, [this](RoomMicButtonMode m) {
        // switchMode() runs first so that the value stored is the new mode. With the default box
        // ticked, the stored mode follows each pick in the menu; with it clear, a pick lasts only
        // as long as this controller.
        switchMode(m);
        if (modeIsDefault)
            storeMode(mode);
    });
    connect(
        menuController, &MicMenuController::defaultPreferencesCheckBoxClicked, this, [this](bool checked) {
            // Ticking the box while in VoiceActivated stores VoiceActivated; clearing it stores an
            // empty value, and the mode in use stays as it is in both cases.
            modeIsDefault = checked;
            storeMode(checked ? std::optional<RoomMicButtonMode>(mode) : std::nullopt);
        });
    connect(menuController, &MicMenuController::audioSettingsClicked, q,
        &RoomMicButtonWidgetController::audioSettingsClicked);
}

void RoomMicButtonWidgetControllerPrivate::createMicButtonWidget()
{
    widget = new MicButtonWidget(nullptr);
    connect(widget, &MicButtonWidget::micButtonActivated, this, [this] { onMicButtonActivated(); });
    connect(widget, &MicButtonWidget::micButtonDeactivated, this, [this] { onMicButtonDeactivated(); });
    connect(widget, &MicButtonWidget::micButtonMouseEntered, this, [this] { onMouseEntered(); });
    connect(widget, &MicButtonWidget::micButtonMouseLeaved, this, [this] {
        if (infoTooltip)
            infoTooltip->hideNow();
        // The pop-up gets a timer instead of closing at once, unlike the tooltip.
        popupController->startHideTimer();
    });
    connect(widget, &MicButtonWidget::menuButtonClicked, this, [this] { showMicMenu(); });
    connect(widget, &QWidget::customContextMenuRequested, this, [this] { showMicMenu(); });
}

// Only refreshes the flag and clears the level shown for the previous device. It does not enable
// or disable the button; callers follow with updateMicEnabled() where that matters.
void RoomMicButtonWidgetControllerPrivate::readHasInputDevice()
{
    auto* devices = micButtonAudioDevices();
    hasInputDevice = devices && devices->inputDeviceId().has_value();
    if (widget)
        widget->setVoiceLevel(0);
}

// Ends the old mode's activity, moves the button over, then tells the session about the new mode.
// It never writes the settings, so a forced fallback to PushToTalk leaves the stored default
// alone.
void RoomMicButtonWidgetControllerPrivate::switchMode(RoomMicButtonMode newMode)
{
    if (newMode == mode)
        return;
    // This must run before mode is overwritten, since isTalkingMode() has to judge the mode being
    // left. Otherwise voice activation could stay on after a switch to PushToTalk.
    if (isTalkingMode())
        session->stopTalking();
    else
        session->setVoiceActivationMode(false);
    mode = newMode;
    if (widget)
        widget->setMode(mode);
    updateMicEnabled();
    session->setVoiceActivationChosen(mode == RoomMicButtonMode::VoiceActivated);
    // While the stored mode is being applied, modeLoaded is still false, so joining with
    // VoiceActivated stored selects that mode without opening the microphone. The same switch made
    // later from the menu turns it on at once.
    if (mode == RoomMicButtonMode::VoiceActivated && modeLoaded)
        session->setVoiceActivationMode(true);
}

// A missing input device overrides whatever the session permits. With a device, the session is
// asked a different question for voice activation than for the talking modes.
void RoomMicButtonWidgetControllerPrivate::updateMicEnabled()
{
    if (!widget)
        return;
    if (!hasInputDevice)
        widget->setMicEnabled(false);
    else if (mode == RoomMicButtonMode::VoiceActivated)
        widget->setMicEnabled(session->canUseVoiceActivation());
    else
        widget->setMicEnabled(session->canStartTalking());
}

void RoomMicButtonWidgetControllerPrivate::updatePresentationMode()
{
    popupController->setApprovalMode(session->isPresentationMode());
}

// Runs at each full join, including one after a lost connection. The visible state is refreshed
// every time, but the stored mode is applied only on the first run, so a reconnect does not undo a
// mode picked meanwhile.
void RoomMicButtonWidgetControllerPrivate::onFullyJoined()
{
    if (widget) {
        widget->setConnecting(!session->isConnectedToAudio());
        // Private rooms show no microphone button.
        widget->setVisible(!session->isPrivateRoom());
    }
    updateMicEnabled();
    updatePresentationMode();
    if (modeLoaded)
        return;
    auto* settings = micButtonSettings();
    const std::optional<RoomMicButtonMode> stored = settings ? settings->roomMicButtonMode() : std::nullopt;
    if (stored) {
        RoomMicButtonMode wanted = *stored;
        // A stored VoiceActivated that the session does not allow now falls back to PushToTalk
        // here. The setting is not rewritten, so a later room can still start in VoiceActivated.
        if (wanted == RoomMicButtonMode::VoiceActivated && !session->canUseVoiceActivation())
            wanted = RoomMicButtonMode::PushToTalk;
        switchMode(wanted);
    }
    // This follows the stored value, not the fallback: with VoiceActivated stored and refused, the
    // menu still shows the default box ticked.
    modeIsDefault = stored.has_value();
    // Set only after switchMode(), which reads it to avoid turning voice activation on during the
    // join.
    modeLoaded = true;
}

// Covers a controller made both before and after the join: a session already joined will not
// announce it again for this controller, so the join work is done directly.
void RoomMicButtonWidgetControllerPrivate::applyJoinState()
{
    if (session->isFullyJoined()) {
        onFullyJoined();
        return;
    }
    if (widget) {
        widget->setMicEnabled(false);
        widget->setVisible(false);
    }
}

void RoomMicButtonWidgetControllerPrivate::onMicButtonActivated()
{
    if (isTalkingMode()) {
        // Avoids a second request when the session already lists the own user as a talker.
        if (!ownUserTalks())
            session->startTalking();
    } else {
        session->setVoiceActivationMode(true);
    }
}

void RoomMicButtonWidgetControllerPrivate::onMicButtonDeactivated()
{
    if (isTalkingMode())
        session->stopTalking();
    else
        session->setVoiceActivationMode(false);
}

// Chooses between the queue pop-up, the restriction tooltip and nothing. In a presentation, a
// restricted member gets the pop-up even if the queue is empty, and others get nothing. Elsewhere,
// a member under the base restriction gets the tooltip, and the rest get the pop-up only if
// somebody is waiting. So an unrestricted member sees it with one person queued and sees nothing
// with none.
void RoomMicButtonWidgetControllerPrivate::onMouseEntered()
{
    if (!session->isFullyJoined() || ownUserTalks())
        return;
    const QSharedPointer<core::rooms::IMember> own = session->ownMember();
    // Without an own member yet, the user counts as not restricted.
    const bool ownRestricted = own && own->isRestricted();
    if (session->isPresentationMode()) {
        if (!ownRestricted)
            return;
    } else if ((session->restrictionType() & Session::RestrictionBase) && ownRestricted) {
        showVoiceRestrictedTooltip();
        return;
    } else if (session->waitingList()->isEmpty()) {
        return;
    }
    if (widget)
        popupController->showAt(widget->popupAnchorPoint());
}

void RoomMicButtonWidgetControllerPrivate::showVoiceRestrictedTooltip()
{
    if (!infoTooltip || !widget)
        return;
    infoTooltip->setText(QCoreApplication::translate(
        "General", "You can't turn on your mic - a room admin has restricted your voice access"));
    // The anchor is global, but showAt() is given a point in the widget's own coordinates, so the
    // point is shifted down in global space and then mapped back.
    const QPoint global = widget->popupAnchorPoint() + helpers::dpiScaledPoint(QPoint(0, 10));
    infoTooltip->showAt(widget->mapFromGlobal(global), widget);
}

// Closes the tooltip and the pop-up so that they do not overlap the menu, which opens just past
// the button's right edge and slightly above its top.
void RoomMicButtonWidgetControllerPrivate::showMicMenu()
{
    if (infoTooltip)
        infoTooltip->hideNow();
    popupController->hide();
    if (!widget)
        return;
    const QPoint point
        = widget->mapToGlobal(QPoint(widget->width() + helpers::dpiScaledX(5), helpers::dpiScaledY(-2)));
    menuController->showMenu(point);
    // The menu is given its state at each opening, so mode changes made while it is closed need no
    // update of their own.
    menuController->setMicBehaviour(mode);
    menuController->setDefaultPreferencesChecked(modeIsDefault);
    menuController->setVoiceActivatedEnabled(session->isVoiceActivationModeSupported());
}

// Moves the restriction watch to the current own member. The old connection is dropped first, as
// two of them would run updateMicEnabled() twice for one change; on the first run there is nothing
// to drop and disconnect() does no harm.
void RoomMicButtonWidgetControllerPrivate::onMemberListCompleted()
{
    const QSharedPointer<core::rooms::IMember> own = session->ownMember();
    if (!own)
        return;
    QObject::disconnect(ownRestrictionWatch);
    ownRestrictionWatch
        = connect(own.data(), &core::rooms::IMember::restrictedChanged, this, [this] { updateMicEnabled(); });
}

// Presses the button once the session lists the own user as talking, which also covers talk
// started by the hotkey. activateMicButton() is silent, so this does not loop back into
// startTalking().
void RoomMicButtonWidgetControllerPrivate::onTalkerAdded(int userId)
{
    if (userId != ownUserId())
        return;
    popupController->hide();
    if (isTalkingMode() && widget)
        widget->activateMicButton();
}

void RoomMicButtonWidgetControllerPrivate::onTalkerRemoved(int userId)
{
    if (userId != ownUserId() || !widget)
        return;
    // In VoiceActivated, a pause in speech ends the talk but not the mode, so the button stays
    // active and only its level drops to zero.
    if (isTalkingMode())
        widget->deactivateMicButton();
    else
        widget->setVoiceLevel(0);
}

RoomMicButtonWidgetController::RoomMicButtonWidgetController(
    std::shared_ptr<InfoTooltipController> infoTooltip, const QSharedPointer<Session>& session)
    : d(std::make_unique<RoomMicButtonWidgetControllerPrivate>(this, session, std::move(infoTooltip)))
{
    d->createMicMenu();
    d->createMicButtonWidget();

    if (auto* devices = micButtonAudioDevices())
        connect(devices, &core::audio::DeviceManager::inputDeviceIdChanged, d.get(), [this] {
            d->readHasInputDevice();
            // A microphone chosen (or gone) changes what the button allows at once, not at the next
            // unrelated change.
            if (d->session->isFullyJoined())
                d->updateMicEnabled();
        });
    // The signal above reports changes only, so the present device has to be read once here.
    d->readHasInputDevice();

    Session* s = session.data();
    // The lambdas use the private object as their context. It is destroyed before the QObject base
    // of this class, and its connections go with it, so a session that lives longer cannot call
    // into freed state.
    auto* p = d.get();
    connect(s, &Session::microphoneVolumeLevelChanged, p, [p](double volume) {
        if (p->widget)
            p->widget->setVoiceLevel(volume);
    });
    connect(s, &Session::availabilityAudioChannelsChanged, p, [p] {
        // While the own user talks, a change of free channels must not disable the button that
        // ends the talk.
        if (p->mode != RoomMicButtonMode::VoiceActivated && !p->ownUserTalks())
            p->updateMicEnabled();
    });
    connect(s, &Session::connectedToAudioServer, p, [p] {
        if (p->widget)
            p->widget->setConnecting(false);
        p->updateMicEnabled();
    });
    connect(s, &Session::disconnectedFromAudioServer, p, [p] {
        if (p->widget) {
            p->widget->setConnecting(true);
            // Silent, so losing the audio server resets the look without sending a stop request to
            // the session.
            p->widget->deactivateMicButton();
        }
        p->updateMicEnabled();
    });
    connect(s, &Session::fullyJoined, p, [p] { p->onFullyJoined(); });
    // The button stays hidden until the next fullyJoined, where onFullyJoined() shows it again.
    connect(s, &Session::connectionLost, p, [p] {
        if (p->widget) {
            p->widget->setMicEnabled(false);
            p->widget->setVisible(false);
        }
    });
    connect(s, &Session::voiceActivationModeSupportChanged, p, [p] {
        if (p->mode == RoomMicButtonMode::VoiceActivated && !p->session->isVoiceActivationModeSupported())
            p->switchMode(RoomMicButtonMode::PushToTalk);
    });
    // In this mode the pressed look follows the session's switch instead of the talker list.
    connect(s, &Session::voiceActivationModeChanged, p, [p] {
        if (p->mode != RoomMicButtonMode::VoiceActivated || !p->widget)
            return;
        if (p->session->isVoiceActivationModeOn())
            p->widget->activateMicButton();
        else
            p->widget->deactivateMicButton();
    });
    connect(s, &Session::presentationModeChanged, p, [p] { p->updatePresentationMode(); });
    connect(s, &Session::memberListCompleted, p, [p] { p->onMemberListCompleted(); });
    connect(s, &Session::microphonePermissionDenied, p, [p] {
        if (p->widget)
            p->widget->deactivateMicButton();
    });

    // Has to exist before applyJoinState(), which for a joined session reaches
    // updatePresentationMode() and uses it without a check.
    d->popupController = new MicButtonPopupController(s->waitingList());
    connect(
        d->popupController, &MicButtonPopupController::joinWaitingListButtonClicked, s, &Session::requestMic);
    connect(d->popupController, &MicButtonPopupController::leaveWaitingListButtonClicked, s,
        &Session::cancelMicRequest);

    connect(s->currentTalkers(), &core::rooms::ICurrentTalkers::talkerAdded, p,
        [p](int userId) { p->onTalkerAdded(userId); });
    connect(s->currentTalkers(), &core::rooms::ICurrentTalkers::talkerRemoved, p,
        [p](int userId) { p->onTalkerRemoved(userId); });

    // A changed setting only updates the menu's default box; the mode of the open room is not
    // switched.
    if (auto* settings = micButtonSettings())
        connect(settings, &brevont::domain::SettingsRepository::roomMicButtonModeChanged, p,
            [p, settings] { p->modeIsDefault = settings->roomMicButtonMode().has_value(); });

    d->applyJoinState();
}

RoomMicButtonWidgetController::~RoomMicButtonWidgetController() = default;

MicButtonWidget* RoomMicButtonWidgetController::widget() const
{
    return d->widget.data();
}

// Repeated calls while the key is held do nothing after the first. Talk already begun with the
// button is left alone, and the flag then stays false.
void RoomMicButtonWidgetController::startPushToTalk()
{
    if (d->hotkeyTalking || d->mode != RoomMicButtonMode::PushToTalk || !d->session->canStartTalking()
        || d->ownUserTalks())
        return;
    d->hotkeyTalking = true;
    d->session->startTalking();
}

// Acts only on talk that startPushToTalk() began, so releasing the key does not cut off talk
// started with the mouse.
void RoomMicButtonWidgetController::stopPushToTalk()
{
    if (!d->hotkeyTalking)
        return;
    d->hotkeyTalking = false;
    d->session->stopTalking();
}

ui::CoachPopupAnchor RoomMicButtonWidgetController::coachPopupAnchor() const
{
    ui::CoachPopupAnchor anchor;
    anchor.type = core::CoachPopupType::MicButton;
    anchor.widget = d->widget.data();
    // Centres the anchor: a button 80 wide gives 40. The negative y puts it slightly above the top
    // edge. Without a button the position is 0 across and the widget is null.
    anchor.x = d->widget ? d->widget->width() / 2 : 0;
    anchor.y = -helpers::dpiScaledY(4);
    return anchor;
}

MicButtonPopupController* RoomMicButtonWidgetController::popupController() const
{
    return d->popupController;
}

MicMenuController* RoomMicButtonWidgetController::menuController() const
{
    return d->menuController;
}

} // namespace ui::rooms
