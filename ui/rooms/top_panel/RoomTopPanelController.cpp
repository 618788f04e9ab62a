/*
 * Binds one top panel widget to one room session. The update methods pull current values from the
 * session, its info and the shared repositories and push them into the widget, so they can be
 * repeated at no cost to correctness. connectWidget turns clicks into calls on the session, the
 * room browser or the two interactors, and connectSources turns change signals back into updates.
 * A click therefore mostly changes the source, and the button's look follows from the source's
 * signal. The interactors arrive after construction and may vanish, so they are tested at each
 * use.
 */
#include "ui/rooms/top_panel/RoomTopPanelController.h"

#include "core/Core.h"
#include "core/rooms/ICurrentTalkers.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Info.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/Session.h"
#include "core/session/MyUserInfo.h"
#include "core/video/RoomVideoRepository.h"
#include "domain/ProfilePictureRepositories.h"
#include "duzi/display/Pixmaps.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/RoomHost.h"
#include "ui/rooms/RoomInteractor.h"
#include "ui/rooms/devices/DeviceMenuControllers.h"
#include "ui/rooms/devices/MicMenuController.h"
#include "ui/rooms/top_panel/RoomTopPanelController_p.h"
#include "ui/rooms/top_panel/RoomTopPanelWidget.h"
#include "ui/rooms/webcam/WebcamToggle.h"
#include "ui/style/SkinManager.h"
#include "ui/widgets/Room18PlusBadge.h"

#include <QCoreApplication>
#include <QUrl>

namespace ui::rooms {

namespace {

// The Video and audio page of the settings view.
constexpr int videoAndAudioSettingsPage = 4;

// Null when there is no core, so callers have to test the result before connecting or calling.
core::rooms::RoomBrowser* topPanelRoomBrowser()
{
    core::Core* core = core::Core::instance();
    return core ? core->roomBrowser() : nullptr;
}

// False while no user info is there yet, so the room name then goes out without the staff prefix.
bool signedInStaff()
{
    core::Core* core = core::Core::instance();
    return core && core->myUserInfo() && core->myUserInfo()->isServiceStaff();
}

QPoint belowButton(const QRect& globalRect)
{
    // QRect's bottomRight is the last pixel inside, hence the extra (1, 1). For a 40 by 30 button
    // at (100, 10) it is (139, 39), which becomes (140, 40) and, at 100% scale, (140, 45) with the
    // gap.
    return globalRect.bottomRight() + QPoint(1, 1) + QPoint(0, helpers::dpiScaledY(5));
}

} // namespace

RoomTopPanelControllerPrivate::RoomTopPanelControllerPrivate(
    RoomTopPanelController* q, QSharedPointer<core::rooms::Session> session)
    : q(q)
    , session(std::move(session))
{
}

RoomTopPanelControllerPrivate::~RoomTopPanelControllerPrivate()
{
    // The menu controllers are made without a parent, so they are deleted by hand. The panel
    // widget, also made without one, is not deleted here.
    delete micMenu;
    delete speakerMenu;
    delete cameraMenu;
}

// Shared target of the settings entries in the camera, speaker and microphone menus. It does
// nothing before a host is set or after the host is gone.
void RoomTopPanelControllerPrivate::openVideoAndAudioSettings()
{
    if (mainInteractor)
        mainInteractor->openSettings(videoAndAudioSettingsPage, true, false);
}

// Runs once at construction and again on fullyJoined and connectionLost, because many of the
// enabled states below depend on isFullyJoined. A new update method that reads the join state
// belongs in this list.
void RoomTopPanelControllerPrivate::updateAll()
{
    updateAvatar();
    updateMemberCount();
    updateRoomName();
    updateOwnerName();
    updatePublisherCount();
    updateSpeaker();
    updateWebcam();
    updateMicrophone();
    updateStatus();
    updateAchievement();
    updateFollow();
    updateInviteButton();
    updateGiftButton();
    updateMenuButton();
}

// The room's picture as the repository has it now; a picture still on its way comes with
// profilePictureChanged.
void RoomTopPanelControllerPrivate::updateAvatar()
{
    core::Core* core = core::Core::instance();
    const auto pictures = core ? core->roomProfilePictureRepository() : nullptr;
    // Without a repository the avatar stays as it is.
    if (!pictures)
        return;
    const QSize size(helpers::dpiScaledX(44), helpers::dpiScaledY(44));
    QPixmap picture = squareMaskedPixmap(pictures->profilePicture(session->info()->id(), size).pixmap);
    // The badge is painted into this local pixmap, and a null pixmap cannot be painted on.
    if (!picture.isNull() && session->info()->rating() == 2)
        widgets::paintRoom18PlusBadge(
            &picture, QRectF(0, 0, helpers::dpiScaledX(28), helpers::dpiScaledY(28)));
    // A null picture is passed on too, so it replaces whatever the widget showed before.
    widget->setRoomAvatar(picture);
}

// Reads the total again instead of counting joins and exits, so one signal for several members
// still gives the right number.
void RoomTopPanelControllerPrivate::updateMemberCount()
{
    widget->setMemberCount(session->info()->memberCount());
}

void RoomTopPanelControllerPrivate::updatePublisherCount()
{
    widget->setPublisherCount(session->info()->publisherCount());
}

// Staff see the group id in front of the name, as in "GID: 123 Chess"; other users see the bare
// name.
void RoomTopPanelControllerPrivate::updateRoomName()
{
    const QString name = session->info()->name();
    if (!signedInStaff()) {
        widget->setRoomName(name);
        return;
    }
    const brevont::domain::RoomId id = session->info()->id();
    const QString gid = id.hasGroupId() ? QString::number(id.groupId()) : QStringLiteral("unknown");
    // The name is appended after arg() has run, so a "%1" typed into a room name is left alone.
    widget->setRoomName(QStringLiteral("GID: %1 ").arg(gid) + name);
}

// An empty name hides the owner label in the widget.
void RoomTopPanelControllerPrivate::updateOwnerName()
{
    widget->setOwnerName(session->info()->ownerName());
}

void RoomTopPanelControllerPrivate::updateAchievement()
{
    widget->setAchievement(session->info()->achievement());
}

// The widget hides its status label for private rooms at construction, but setting a message would
// show the status icon again, so the call itself is held back.
void RoomTopPanelControllerPrivate::updateStatus()
{
    // Private rooms never get a status line.
    if (!session->isPrivateRoom())
        widget->setStatusMessage(session->statusMessage());
}

// The followed flag is read from the room info, which has to be brought up to date first; the
// favoritesChanged handler does that.
void RoomTopPanelControllerPrivate::updateFollow()
{
    widget->setFollowed(session->info()->isFollowedByMe());
    widget->setFollowButtonVisible(!session->isTransientPrivateRoom());
    // A private room can be followed before the join is complete, other rooms only after it.
    widget->setFollowButtonEnabled(session->isPrivateRoom() || session->isFullyJoined());
}

// Visibility depends on the kind of room and enabling on the join state. The gift button follows
// the same two conditions, so change them together if they are to stay alike.
void RoomTopPanelControllerPrivate::updateInviteButton()
{
    widget->setInviteButtonVisible(!session->isTransientPrivateRoom() && !session->isPrivateRoom());
    widget->setInviteButtonEnabled(session->isFullyJoined());
}

void RoomTopPanelControllerPrivate::updateGiftButton()
{
    widget->setGiftButtonVisible(!session->isTransientPrivateRoom() && !session->isPrivateRoom());
    widget->setGiftButtonEnabled(session->isFullyJoined());
}

void RoomTopPanelControllerPrivate::updateMenuButton()
{
    // In a transient private room the menu button can be visible yet disabled, and the end call
    // button is shown beside it.
    widget->setMenuButtonEnabled(session->isFullyJoined() && !session->isTransientPrivateRoom());
    widget->setMenuButtonVisible(!session->isPrivateRoom());
    widget->setEndCallButtonVisible(session->isTransientPrivateRoom());
}

// The session is the source for the on or off look; the click handler does not touch the button
// itself.
void RoomTopPanelControllerPrivate::updateSpeaker()
{
    if (session->isSpeakerOn())
        widget->setSpeakerOn();
    else
        widget->setSpeakerOff();
    widget->setSpeakerButtonEnabled(session->isFullyJoined());
    widget->setSpeakerButtonVisible(!session->isPrivateRoom());
}

void RoomTopPanelControllerPrivate::updateWebcam()
{
    // State, availability and tool tip come together from one call, so the three cannot disagree
    // within an update.
    const WebcamButtonState s = webcamButtonState(session->info()->id());
    // Here 1 means on, while the widget's own device state uses 0 for on. setWebcamOn and
    // setWebcamOff do the translation.
    if (s.state == 1)
        widget->setWebcamOn();
    else
        widget->setWebcamOff();
    widget->setWebcamButtonEnabled(s.enabled);
    widget->setWebcamButtonVisible(s.available && !session->isPrivateRoom());
    widget->setWebcamButtonToolTip(s.toolTip);
}

// The button shows on only while voice activation mode is on and the own member is not restricted.
// A missing own member counts as not restricted.
void RoomTopPanelControllerPrivate::updateMicrophone()
{
    const QSharedPointer<core::rooms::IMember> own = session->ownMember();
    if (session->isVoiceActivationModeOn() && (!own || !own->isRestricted()))
        widget->setMicOn();
    else
        widget->setMicOff();
    // The top panel's microphone toggle stays hidden.
    widget->setMicButtonVisible(false);
    // Hidden or not, the button keeps a correct enabled state.
    widget->setMicButtonEnabled(session->canUseVoiceActivation());
}

// Runs on memberListCompleted. ownMember() can be null, so the restriction signal is hooked up
// here and not in connectSources.
void RoomTopPanelControllerPrivate::watchOwnMember()
{
    if (const QSharedPointer<core::rooms::IMember> own = session->ownMember())
        connect(
            own.data(), &core::rooms::IMember::restrictedChanged, this, [this] { updateMicrophone(); },
            Qt::UniqueConnection);
    // Picks up a restriction that was already in force before the signal was connected.
    updateMicrophone();
}

// The handlers look up the interactors and menus when the click comes, so setting an interactor
// later needs no new connections.
void RoomTopPanelControllerPrivate::connectWidget()
{
    // One handler for both the avatar and the name. Private rooms have no profile page to open
    // from here.
    const auto openRoomProfile = [this] {
        if (!session->isPrivateRoom() && roomInteractor)
            roomInteractor->openRoomProfile();
    };
    connect(widget, &RoomTopPanelWidget::roomAvatarClicked, this, openRoomProfile);
    connect(widget, &RoomTopPanelWidget::roomNameClicked, this, openRoomProfile);
    connect(widget, &RoomTopPanelWidget::roomStatusLinkActivated, this, [this](const QString& url) {
        if (mainInteractor)
            mainInteractor->openUrlWithLinkChecker(QUrl(url), widget);
    });
    // Passed straight on: the controller's owner decides what an invitation does. The menu button
    // below works the same way.
    connect(
        widget, &RoomTopPanelWidget::inviteButtonClicked, q, &RoomTopPanelController::inviteButtonClicked);
    connect(widget, &RoomTopPanelWidget::giftButtonClicked, this, [this] {
        if (roomInteractor)
            roomInteractor->openSendGiftPanel(0);
        // Emitted even when no room interactor is set and no panel was opened.
        emit q->giftButtonClicked();
    });
    connect(widget, &RoomTopPanelWidget::speakerButtonClicked, this, [this] {
        // Requests the opposite of the session's state; the button changes when
        // roomAudioStateChanged leads to updateSpeaker.
        session->setSpeakerEnabled(!session->isSpeakerOn());
        emit q->speakerButtonClicked();
    });
    connect(widget, &RoomTopPanelWidget::camButtonClicked, this, [this] {
        // The new look arrives through the video repository's myBroadcastStarted or
        // myBroadcastStopped.
        toggleWebcam(session->info()->id());
        emit q->webcamButtonClicked();
    });
    // The mode is flipped in the session, and voiceActivationModeChanged brings the button along.
    connect(widget, &RoomTopPanelWidget::micButtonClicked, this,
        [this] { session->setVoiceActivationMode(!session->isVoiceActivationModeOn()); });
    connect(widget, &RoomTopPanelWidget::menuButtonClicked, q, &RoomTopPanelController::menuButtonClicked);
    // Ending a call is leaving its room: the other side hears it from the service.
    connect(widget, &RoomTopPanelWidget::endCallButtonClicked, this, [this] { session->close(); });
    connect(widget, &RoomTopPanelWidget::roomFollowButtonClicked, this, [this](bool checked) {
        core::rooms::RoomBrowser* browser = topPanelRoomBrowser();
        if (!browser)
            return;
        // The browser's favourites are the record. Its favoritesChanged signal then corrects the
        // info flag and the button, including for changes made elsewhere.
        if (checked)
            browser->addFavorite(session->info()->id());
        else
            browser->removeFavorite(session->info()->id());
    });
    // The rectangle is taken at the moment of the request, so the menu lands under the button even
    // after the window has moved.
    connect(widget, &RoomTopPanelWidget::cameraMenuRequested, this,
        [this] { cameraMenu->showDevicesMenuBelow(belowButton(widget->webcamButtonGlobalRect())); });
    connect(widget, &RoomTopPanelWidget::speakerMenuRequested, this,
        [this] { speakerMenu->showDevicesMenuBelow(belowButton(widget->speakerButtonGlobalRect())); });
    connect(widget, &RoomTopPanelWidget::micMenuRequested, this,
        [this] { micMenu->showDevicesMenuBelow(belowButton(widget->micButtonGlobalRect())); });
}

// Each connection has this object as its context, so it ends with the controller although the
// session, the browser and the repositories may live longer.
void RoomTopPanelControllerPrivate::connectSources()
{
    if (core::rooms::RoomBrowser* browser = topPanelRoomBrowser()) {
        connect(browser, &core::rooms::RoomBrowser::favoritesChanged, this, [this, browser] {
            // The flag has to be stored before updateFollow, which reads it back from the info.
            session->info()->setFollowedByMe(browser->isFavorite(session->info()->id()));
            updateFollow();
        });
    }
    core::Core* core = core::Core::instance();
    // These two signals carry no room here, so updateWebcam asks again for the state of this room.
    if (core::video::RoomVideoRepository* videos = core ? core->roomVideoRepository() : nullptr) {
        connect(
            videos, &core::video::RoomVideoRepository::myBroadcastStarted, this, [this] { updateWebcam(); });
        connect(
            videos, &core::video::RoomVideoRepository::myBroadcastStopped, this, [this] { updateWebcam(); });
    }
    if (const auto pictures = core ? core->roomProfilePictureRepository() : nullptr) {
        connect(pictures.get(), &brevont::domain::RoomProfilePictureRepository::profilePictureChanged, this,
            [this](const brevont::domain::RoomId& roomId) {
                // The repository serves other rooms too; pictures that are not this room's are
                // ignored.
                if (roomId == session->info()->id())
                    updateAvatar();
            });
    }
    core::rooms::Info* info = session->info().data();
    connect(info, &core::rooms::IInfo::achievementChanged, this, [this] { updateAchievement(); });
    connect(info, &core::rooms::IInfo::nameChanged, this, [this] { updateRoomName(); });
    core::rooms::Session* s = session.data();
    connect(s, &core::rooms::Session::membersJoined, this, [this] { updateMemberCount(); });
    connect(s, &core::rooms::Session::memberExited, this, [this] { updateMemberCount(); });
    connect(s, &core::rooms::Session::publisherCountChanged, this, [this] { updatePublisherCount(); });
    // Joining changes the enabled state of several buttons at once, so the whole panel is read
    // again. A lost connection is handled the same way.
    connect(s, &core::rooms::Session::fullyJoined, this, [this] { updateAll(); });
    // A left call has nothing more to end; the window closes from its own notice.
    connect(s, &core::rooms::Session::shutdowned, this, [this] { widget->setEndCallButtonVisible(false); });
    connect(s, &core::rooms::Session::connectionLost, this, [this] { updateAll(); });
    connect(s, &core::rooms::Session::memberListCompleted, this, [this] { watchOwnMember(); });
    connect(s, &core::rooms::Session::microphoneVolumeLevelChanged, this, [this](double level) {
        // Levels that arrive while the mode is off are dropped, so they cannot move the meter of a
        // microphone shown as off.
        if (session->isVoiceActivationModeOn())
            widget->setMicLevel(level);
    });
    connect(s, &core::rooms::Session::voiceActivationModeChanged, this, [this] { updateMicrophone(); });
    connect(s, &core::rooms::Session::statusMessageChanged, this, [this] { updateStatus(); });
    connect(s, &core::rooms::Session::roomAudioStateChanged, this, [this] { updateSpeaker(); });
    connect(s->currentTalkers(), &core::rooms::ICurrentTalkers::talkerRemoved, this, [this](int userId) {
        const QSharedPointer<core::rooms::IMember> own = session->ownMember();
        // When the user stops talking the meter is set to 0, or it could stay at the last level
        // reported. Other talkers do not touch it.
        if (session->isVoiceActivationModeOn() && own && own->uid() == userId)
            widget->setMicLevel(0);
    });
}

// Skin 0 stands in until a host with a skin manager is known, and again if that manager is
// destroyed.
int RoomTopPanelControllerPrivate::currentSkin() const
{
    return skins ? static_cast<int>(skins->skin()) : 0;
}

void RoomTopPanelControllerPrivate::followHostSkin()
{
    style::SkinManager* hostSkins = mainInteractor ? mainInteractor->skinManager() : nullptr;
    // A second call with the same host ends here, which also keeps skinChanged from being
    // connected twice.
    if (hostSkins == skins)
        return;
    // The null slot drops whatever this object has connected to that signal, including the lambda
    // below, so an old host can no longer change the skin.
    if (skins)
        disconnect(skins, &style::SkinManager::skinChanged, this, nullptr);
    skins = hostSkins;
    widget->setSkin(currentSkin());
    if (skins)
        connect(skins, &style::SkinManager::skinChanged, this, [this] { widget->setSkin(currentSkin()); });
}

// The order matters. The widget must exist before it is connected and filled, and the first full
// update comes before the sources are connected, so later signals work on a panel that already has
// its values.
RoomTopPanelController::RoomTopPanelController(QSharedPointer<core::rooms::Session> session)
    : d(std::make_unique<RoomTopPanelControllerPrivate>(this, std::move(session)))
{
    core::Core* core = core::Core::instance();
    // Without a core the menu controllers get a null device manager.
    d->cameraMenu = new CameraMenuController(core ? core->videoDeviceManager() : nullptr);
    connect(d->cameraMenu, &CameraMenuController::videoSettingsClicked, d.get(),
        &RoomTopPanelControllerPrivate::openVideoAndAudioSettings);
    d->speakerMenu = new SpeakerMenuController(core ? core->audioDeviceManager() : nullptr);
    connect(d->speakerMenu, &SpeakerMenuController::audioSettingsClicked, d.get(),
        &RoomTopPanelControllerPrivate::openVideoAndAudioSettings);
    d->micMenu = new MicMenuController(core ? core->audioDeviceManager() : nullptr);
    connect(d->micMenu, &MicMenuController::audioSettingsClicked, d.get(),
        &RoomTopPanelControllerPrivate::openVideoAndAudioSettings);

    // Private and invisible are fixed for the widget's life: they decide which children it builds
    // and which colour it paints.
    d->widget = new RoomTopPanelWidget(d->session->isPrivateRoom(), d->session->isInvisible());
    d->connectWidget();
    d->updateAll();
    // No host is set yet, so this applies skin 0. setMainInteractor replaces it through
    // followHostSkin.
    d->widget->setSkin(d->currentSkin());
    d->connectSources();
}

// Defined here because unique_ptr needs the complete private type to delete it, and the public
// header only declares that type.
RoomTopPanelController::~RoomTopPanelController() = default;

// Gives the panel for placing in a window; the controller goes on using the same pointer, so the
// widget must outlive its calls.
RoomTopPanelWidget* RoomTopPanelController::widget() const
{
    return d->widget;
}

// Also switches the panel to the new host's skin manager. A null host takes it back to skin 0.
void RoomTopPanelController::setMainInteractor(QPointer<RoomHost> mainInteractor)
{
    d->mainInteractor = std::move(mainInteractor);
    d->followHostSkin();
}

// Needs no refresh: the pointer is read when a button is clicked.
void RoomTopPanelController::setRoomInteractor(QPointer<RoomInteractor> roomInteractor)
{
    d->roomInteractor = std::move(roomInteractor);
}

void RoomTopPanelController::setMultiWindowMode(bool on)
{
    d->widget->setMultiWindowMode(on);
}

bool RoomTopPanelController::isPrivateRoom() const
{
    return d->session->isPrivateRoom();
}

QRect RoomTopPanelController::menuButtonGlobalRect() const
{
    return d->widget->menuButtonGlobalRect();
}

CoachPopupAnchor RoomTopPanelController::webcamButtonCoachAnchor() const
{
    return d->widget->webcamButtonCoachAnchor();
}

CoachPopupAnchor RoomTopPanelController::followButtonCoachAnchor() const
{
    // The anchor is a copy, so clearing its widget affects this request only, and the next one is
    // judged afresh.
    CoachPopupAnchor anchor = d->widget->followButtonCoachAnchor();
    // "Follow this room" is no news to one who follows it: an anchor on no widget is skipped.
    if (d->session && d->session->info() && d->session->info()->isFollowedByMe())
        anchor.widget = nullptr;
    return anchor;
}

CoachPopupAnchor RoomTopPanelController::menuButtonCoachAnchor() const
{
    return d->widget->menuButtonCoachAnchor();
}

CoachPopupAnchor RoomTopPanelController::speakerButtonCoachAnchor() const
{
    return d->widget->speakerButtonCoachAnchor();
}

} // namespace ui::rooms
