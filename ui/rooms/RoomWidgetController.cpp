/*
 * Assembles the window of one chat room and keeps it in step with the room's session. The
 * constructor builds the child controllers, hands their widgets to a single RoomWidget and puts
 * that into a docking controller, which shows it in the host page or in a window of its own. After
 * that, signals from the session, the video repository and the widgets drive the layouts and
 * overlays. Flags such as chatShown, passwordPromptOpen, removedFromRoom and callEnded are shared
 * by those handlers, so that a late event does not undo a newer state. The destructor takes the
 * parts down in a fixed order.
 */
#include "ui/rooms/RoomWidgetController.h"

#include "core/Core.h"
#include "core/IZul.h"
#include "core/events/Bus.h"
#include "core/events/FocusUpdate.h"
#include "core/events/MainWindowEvents.h"
#include "core/globals/ZulStatus.h"
#include "core/managers/ZulManager.h"
#include "core/rooms/IInfo.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/MutedByAdminNotificationPolicy.h"
#include "core/rooms/OwnVideoPublishing.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/RoomMicHotkey.h"
#include "core/rooms/Session.h"
#include "core/rooms/TalkingWhileMutedPolicy.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/video/PresenterVideoModel.h"
#include "core/video/RoomVideoRepository.h"
#include "core/youtube/YouTubeManager.h"
#include "diduda/AttachDetachController.h"
#include "diduda/DefaultWindowContainer.h"
#include "diduda/WindowGeometryController.h"
#include "domain/deeplinks/DeepLinkUtils.h"
#include "domain/rooms/RoomInvitesRepository.h"
#include "domain/settings/SettingsRepository.h"
#include "duzi/utils/TextUtils.h"
#include "ui/coach/CoachPopupWidget.h"
#include "ui/helpers/Dpi.h"
#include "ui/report/WidgetController.h"
#include "ui/rooms/CoachPopupInfoRoomWidget.h"
#include "ui/rooms/RoomHost.h"
#include "ui/rooms/RoomInteractor.h"
#include "ui/rooms/RoomWidget.h"
#include "ui/rooms/RoomWidgetController_p.h"
#include "ui/rooms/RoomWidgetHandlers.h"
#include "ui/rooms/chatlog/ChatlogAreaWidget.h"
#include "ui/rooms/chatlog/ChatlogAreaWidgetController.h"
#include "ui/rooms/chatlog/ChatlogWidgetController.h"
#include "ui/rooms/gifts/GiftAnimationPlayerController.h"
#include "ui/rooms/gifts/SendGiftRoomWidgetController.h"
#include "ui/rooms/howto/HowToWidgetController.h"
#include "ui/rooms/invite/RoomInviteWidgetController.h"
#include "ui/rooms/member_list/RoomMemberListWidget.h"
#include "ui/rooms/member_list/RoomMemberListWidgetController.h"
#include "ui/rooms/menus/RoomMemberContextMenuController.h"
#include "ui/rooms/menus/RoomWidgetContextMenu.h"
#include "ui/rooms/microphone/MicButtonWidget.h"
#include "ui/rooms/microphone/RoomMicButtonWidgetController.h"
#include "ui/rooms/microphone/TalkingNowWidget.h"
#include "ui/rooms/microphone/TalkingNowWidgetController.h"
#include "ui/rooms/muted/MutedNotificationController.h"
#include "ui/rooms/muted/MutedPopUpController.h"
#include "ui/rooms/overlays/RoomOverlays.h"
#include "ui/rooms/prejoin/PrivateRoomPreJoinScreenController.h"
#include "ui/rooms/presenter/PresenterInfoWidgetController.h"
#include "ui/rooms/presenter/PresenterVideoWidgetController.h"
#include "ui/rooms/qos/RoomQosUnits.h"
#include "ui/rooms/share/LinkSharingDialogController.h"
#include "ui/rooms/tooltips/InfoTooltipController.h"
#include "ui/rooms/top_panel/RoomTopPanelController.h"
#include "ui/rooms/top_panel/RoomTopPanelWidget.h"
#include "ui/rooms/video/GridVideoBarWidgetController.h"
#include "ui/rooms/video/PrivateRoomVideoBarWidgetController.h"
#include "ui/video/VideoRestrictionsUpsellController.h"
#include "ui/video/VideoRestrictionsUpsellWidget.h"
#include "ui/web/WebView.h"
#include "ui/web/YoutubeWidgetController.h"
#include "ui/zez/LayeredWidget.h"
#include "ui/zez/MessageBoxes.h"
#include "ui/zez/UserAttention.h"
#include "ui/zez/ZezInfoMessage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace ui::rooms {

namespace {

// Title of a detached window for as long as its room is not fully joined or has no info to take a
// name from.
QString productName()
{
    return QStringLiteral("Brevont");
}

// The walkthrough asks this, together with isMutedPopUpOpen(), before it shows itself, so that two
// hints do not overlap.
bool coachCardOnScreen()
{
    return !widgets::CoachPopupWidget::shownCards().isEmpty();
}

} // namespace

// Delay between a created private room's full join and its link-sharing card.
constexpr int kLinkSharingDelayMs = 250;

// How long a modifier hotkey is held alone before talking starts: longer than the gap between
// the modifier and the letter of a shortcut typed at speed.
constexpr int kModifierHotkeyHoldMs = 300;
// Gift store origins: asked for from the sticker store (source 7), otherwise.
constexpr int kStickerStoreSource = 7;
constexpr int kGiftStoreFromStickersOrigin = 10;
// Also the origin used when a request had to wait for the join, because only a flag is kept
// meanwhile and not the source.
constexpr int kGiftStoreAfterJoinOrigin = 11;
// Settings pages opened from the room window.
constexpr int kChatRoomSettingsPage = 3;
constexpr int kVideoAudioSettingsPage = 4;

// Does nothing while docked, since only the detached container has a title of its own. It works
// the title out afresh from the session, so it can be called after any change: container created,
// room joined, room renamed or language switched.
void RoomWidgetControllerPrivate::updateWindowTitle()
{
    if (!docking || !docking->isDetached() || !docking->container())
        return;
    // Taken once, so the null test and the name read below use the same object.
    const auto info = session ? session->info() : nullptr;
    const bool joined = session && session->isFullyJoined() && info;
    docking->container()->setWindowTitle(joined ? duzi::utils::displayedLine(info->name()) : productName());
}

// Runs for a container the docking controller has just created. Title, size limits, stored
// geometry and event filter belong to that container, so they are set up here and not in the
// constructor.
void RoomWidgetControllerPrivate::onDetachedContainerCreated()
{
    QWidget* window = docking->container();
    updateWindowTitle();
    const core::MyUserInfo* me = core::Core::instance() ? core::Core::instance()->myUserInfo() : nullptr;
    // An account that is not known yet is treated like tier 0. That gives a start size of 865x710
    // and a minimum of 865x600 before scaling; a higher tier starts at 1050x682 and may shrink to
    // 865x536.
    const bool basicTier = !me || me->serviceTier() == 0;
    diduda::WindowGeometryController::Defaults defaults;
    defaults.minimumSize = helpers::dpiScaledSize(basicTier ? QSize(865, 600) : QSize(865, 536));
    defaults.size = helpers::dpiScaledSize(basicTier ? QSize(865, 710) : QSize(1050, 682));
    // QWIDGETSIZE_MAX is Qt's value for no limit, so it is not scaled like the two sizes above.
    defaults.maximumSize = QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Stays empty without settings; the geometry is then not stored, and restoring below gets an
    // empty byte array. The callback captures the settings pointer itself and not this object.
    std::function<void(const QByteArray&)> save;
    if (settings)
        save = [settings = settings](const QByteArray& bytes) { settings->setDetachedRoomGeometry(bytes); };
    auto* geometry = new diduda::WindowGeometryController(
        window, defaults, diduda::WindowGeometryController::Cascade, std::move(save));
    geometry->restoreGeometry(settings ? settings->detachedRoomGeometry() : QByteArray());
    // Lets eventFilter() see activation and closing of the detached window. attach() and the
    // destructor take the filter off again.
    window->installEventFilter(q);
}

// Connects the room widget's signals to their handlers. The constructor calls this before the gift
// panel, menus and interactor exist, so the handlers test those pointers when they run and not
// when they are connected.
void RoomWidgetControllerPrivate::connectRoomWidget()
{
    RoomWidget* room = roomWidget;
    QObject::connect(room, &RoomWidget::keyPressed, q,
        [this](int key, Qt::KeyboardModifiers modifiers) { onKeyPressed(key, modifiers); });
    QObject::connect(room, &RoomWidget::keyReleased, q,
        [this](int key, Qt::KeyboardModifiers modifiers) { onKeyReleased(key, modifiers); });
    QObject::connect(
        room, &RoomWidget::enterPasswordButtonClicked, q, [this](const QString& password, bool remember) {
            if (password.isEmpty() || !session)
                return;
            // Switching to Verifying before the join also clears passwordPromptOpen, so a
            // remembered password that arrives late cannot put the prompt back. In the other
            // order, a failure reported during the call would be painted over by Verifying.
            showPasswordOverlay(RoomWidget::Verifying);
            session->joinWithPassword(password, remember);
        });
    // The texts set from here, the window titles and the two menus, do not follow a language
    // change by themselves, so each is refreshed by hand. The gift panel and the menus may not
    // exist yet.
    QObject::connect(room, &RoomWidget::languageChanged, q, [this] {
        updateWindowTitle();
        if (sendGift)
            sendGift->updateWindowTitle();
        if (roomMenu)
            roomMenu->retranslate();
        if (memberMenu)
            memberMenu->retranslate();
    });
    // Splitter positions chosen by the user, stored per layout: presentation mode has its own.
    auto presenting = [this] { return session && session->isPresentationMode(); };
    // In presentation mode the left splitter is remembered by its distance from the left edge, in
    // the standard layout by the width to its right. Both signals are connected and each handler
    // ignores the other mode, so dragging in one layout leaves the other's stored value alone.
    QObject::connect(room, &RoomWidget::standardLayoutLeftSplitterSeparatorPosFromLeftChangedByUser, q,
        [this, presenting](int pos) {
            if (settings && presenting())
                settings->setRoomLeftSplitterSeparatorPosFromLeftForPresentationMode(pos);
        });
    QObject::connect(room, &RoomWidget::standardLayoutLeftSplitterSeparatorPosFromRightChangedByUser, q,
        [this, presenting](int pos) {
            if (settings && !presenting())
                settings->setRoomLeftSplitterRightWidgetWidthForVideoCentricLayout(pos);
        });
    // The right splitter is measured from the right in both modes, so one signal serves two
    // settings and the mode at the moment of the drag picks which one is written.
    QObject::connect(room, &RoomWidget::standardLayoutRightSplitterSeparatorPosFromRightChangedByUser, q,
        [this, presenting](int pos) {
            if (!settings)
                return;
            if (presenting())
                settings->setRoomRightSplitterSeparatorPosFromRightForPresentationMode(pos);
            else
                settings->setRoomRightSplitterRightWidgetWidth(pos);
        });
    // A position is stored for presentation mode only; applyPresentationLayout() is where it is
    // read back.
    QObject::connect(room, &RoomWidget::standardLayoutChatlogSplitterSeparatorPosFromBottomChangedByUser, q,
        [this, presenting](int pos) {
            if (settings && presenting())
                settings->setRoomChatlogSplitterSeparatorPosFromBottomForPresentationMode(pos);
        });
    QObject::connect(room, &RoomWidget::linkActivated, q, [this](const QString& link) {
        if (mainInteractor)
            mainInteractor->openUrl(roomLinkUrl(link));
    });
    QObject::connect(room, &RoomWidget::ratingInfoButtonClicked, q, [this] {
        if (roomInteractor)
            roomInteractor->openRoomRatingsInfo();
    });
    QObject::connect(room, &RoomWidget::webcamRequiredAcceptButtonClicked, q, [this] {
        if (roomInteractor)
            roomInteractor->startMyBroadcast();
    });
    // The answer is stored whether it is yes or no, and the popup goes away even if there are no
    // settings to store it in.
    QObject::connect(room, &RoomWidget::autostartWebcamPopupOkButtonClicked, q, [this](bool enableAutoStart) {
        if (settings)
            settings->setAutoPublishWebcamInRoom(enableAutoStart);
        if (roomWidget)
            roomWidget->deleteAutostartWebcamPopup();
    });
    // The handlers above cope with a missing session by themselves. The ones below connect
    // straight to the session object and need it to exist.
    if (!session)
        return;
    // Leaving may delete this window at once; the room window manager defers that past the click.
    for (auto leave : { &RoomWidget::closeRoomButtonClicked, &RoomWidget::cancelPasswordButtonClicked,
             &RoomWidget::webcamRequiredDeclineButtonClicked })
        QObject::connect(room, leave, session.data(), &core::rooms::Session::close);
}

// Ties the grid bar's minimised state to the room widget and to the settings. There is no grid bar
// without a session or a video repository, and then nothing is connected.
void RoomWidgetControllerPrivate::connectGridVideoBar()
{
    if (!gridVideoBar || !roomWidget)
        return;
    RoomWidget* room = roomWidget;
    // Stores the state and applies it in one step. Minimising, restoring and the opening of a new
    // video share it, so a video that opens also overwrites a stored minimised state with false.
    auto setMinimized = [this](bool minimized) {
        if (settings)
            settings->setVideoBarMinimized(minimized);
        if (roomWidget)
            roomWidget->setGridVideoBarMinimized(minimized);
    };
    QObject::connect(gridVideoBar, &video::GridVideoBarWidgetController::minimizeButtonClicked, q,
        [setMinimized] { setMinimized(true); });
    QObject::connect(gridVideoBar, &video::GridVideoBarWidgetController::newVideoAboutToBeOpened, q,
        [setMinimized] { setMinimized(false); });
    QObject::connect(
        room, &RoomWidget::restoreGridVideoBarButtonClicked, q, [setMinimized] { setMinimized(false); });
    // A preferred width of zero or less means there is nothing to fit, and the splitter stays
    // where it is.
    QObject::connect(room, &RoomWidget::gridVideoBarPreferredWidthRequested, q, [this] {
        if (roomWidget && gridVideoBar && gridVideoBar->preferredWidth() > 0)
            roomWidget->setLeftSplitterSeparatorPos(gridVideoBar->preferredWidth());
    });
    // The user's own choice first; without one, the server's default for the account.
    const core::Core* core = core::Core::instance();
    const core::MyUserInfo* me = core ? core->myUserInfo() : nullptr;
    const bool serverDefault = me && me->videoBarMinimizedDefault();
    const std::optional<bool> stored = settings ? settings->videoBarMinimized() : std::nullopt;
    // A stored false wins over a server default of true; the default counts only when nothing is
    // stored. The room widget is called directly and not through setMinimized, which would save
    // the server's default as if the user had chosen it.
    if (stored.value_or(serverDefault))
        room->setGridVideoBarMinimized(true);
    // The bar and the repository can both report a prevented action. Both lead to the same method,
    // which ignores the second call while the panel is open.
    QObject::connect(gridVideoBar, &video::GridVideoBarWidgetController::restrictedActionPrevented, q,
        [this] { showVideoRestrictionsUpsell(); });
    if (auto* videos = core::Core::instance() ? core::Core::instance()->roomVideoRepository() : nullptr) {
        QObject::connect(videos, &core::video::RoomVideoRepository::restrictedActionPrevented, q,
            [this] { showVideoRestrictionsUpsell(); });
    }
}

// Listens to the video repository for the user's own camera. Its signals carry a room id, because
// the repository is not tied to one room, and each handler drops the ids of other rooms.
void RoomWidgetControllerPrivate::connectOwnWebcam()
{
    auto* videos = core::Core::instance() ? core::Core::instance()->roomVideoRepository() : nullptr;
    if (!videos)
        return;
    using R = core::video::RoomVideoRepository;
    QObject::connect(
        videos, &R::myBroadcastStarted, q, [this](const core::rooms::Id& id) { onMyBroadcastStarted(id); });
    QObject::connect(
        videos, &R::myBroadcastStopped, q, [this](const core::rooms::Id& id) { onMyBroadcastStopped(id); });
    QObject::connect(
        videos, &R::videoPublishingPreventedByRoomRestrictionType, q, [this](const core::rooms::Id& id) {
            if (!session || !roomWidget || id != session->info()->id())
                return;
            auto* message = new ui::zez::ZezInfoMessage();
            // The same signal covers two reasons, and the room's mode decides the wording: in
            // presentation mode the user needs an admin's permission, otherwise an admin has
            // restricted the camera.
            if (session->isPresentationMode()) {
                message->setTitle(
                    QCoreApplication::translate("General", "This room is in Presentation Mode"));
                message->setText(QCoreApplication::translate(
                    "General", "You must be permitted to turn on your video by this chat room's Admin(s)."));
            } else {
                message->setTitle(QCoreApplication::translate("General", "Cam Restricted"));
                message->setText(QCoreApplication::translate("General",
                    "You can't turn on your camera - a room admin has restricted your video access."));
            }
            message->showOver(roomWidget);
        });
}

// Reacts to the own camera going on in this room. Private rooms are left out, as they have neither
// the autostart question nor the webcam-required overlay.
void RoomWidgetControllerPrivate::onMyBroadcastStarted(const core::rooms::Id& id)
{
    if (!session || !roomWidget || id != session->info()->id() || id.isPrivate())
        return;
    const core::MyUserInfo* me = core::Core::instance() ? core::Core::instance()->myUserInfo() : nullptr;
    if (!session->isFullyJoined())
        return;
    if (me && me->shouldAskAutoPublishWebcam())
        roomWidget->showAutostartWebcamPopup();
    // Admins are exempt from the webcam requirement and were not shown the overlay in
    // onFullyJoined(), so there is nothing to take down for them.
    const auto info = session->info();
    // The camera is on now: the webcam-required overlay gives way to the room.
    if (info && info->isWebcamRequired() && !session->isAdmin())
        roomWidget->showStandardLayout();
}

// Counterpart of onMyBroadcastStarted(): removes the autostart question, which makes no sense with
// the camera off, and covers a room that requires a webcam.
void RoomWidgetControllerPrivate::onMyBroadcastStopped(const core::rooms::Id& id)
{
    if (!session || !roomWidget || id != session->info()->id() || !session->isFullyJoined())
        return;
    roomWidget->deleteAutostartWebcamPopup();
    const auto info = session->info();
    // The stop signal alone is not enough: the overlay waits until no own video is published in
    // the room any more. removedFromRoom keeps it from replacing the banned or bounced overlay
    // when being removed is what stopped the camera.
    if (info && info->isWebcamRequired() && !core::rooms::isPublishingVideoInRoom(id) && !session->isAdmin()
        && !removedFromRoom)
        roomWidget->showWebcamTurnedOffOverlay();
}

// Creates the controller at the first prevented action and reuses it afterwards; q is its parent
// and owns it.
void RoomWidgetControllerPrivate::showVideoRestrictionsUpsell()
{
    if (!videoUpsell)
        videoUpsell = new upsell::VideoRestrictionsUpsellController(q);
    // One panel at a time: an open one is neither shown twice nor replaced.
    if (videoUpsell->isWidgetShown() || !roomWidget)
        return;
    videoUpsell->widget()->showOver(roomWidget);
}

// Tells the repository which bar this room is using. The parameter is a plain int that is cast
// back to VideoBarModel, so callers must pass one of that enum's values, as onFullyJoined() does
// with Private and Grid.
void RoomWidgetControllerPrivate::setActiveVideoBar(int model)
{
    auto* videos = core::Core::instance() ? core::Core::instance()->roomVideoRepository() : nullptr;
    if (videos && session && session->info())
        videos->setActiveVideoBarModel(
            session->info()->id(), static_cast<core::video::RoomVideoRepository::VideoBarModel>(model));
}

// Connects the buttons of the bar used in private rooms. Whether the chat is shown is kept in
// three places, the bar's button, chatShown and the room widget's layout, and they must change
// together. Otherwise the button's next click would ask for what is already there.
void RoomWidgetControllerPrivate::connectPrivateVideoBar()
{
    using Bar = video::PrivateRoomVideoBarWidgetController;
    QObject::connect(privateVideoBar, &Bar::showChatlogButtonClicked, q, [this] {
        privateVideoBar->setChatShown();
        chatShown = true;
        if (roomWidget)
            roomWidget->setPrivateLayoutChatlogVisible(true);
    });
    QObject::connect(privateVideoBar, &Bar::hideChatlogButtonClicked, q, [this] {
        privateVideoBar->setChatHidden();
        chatShown = false;
        if (roomWidget)
            roomWidget->setPrivateLayoutChatlogVisible(false);
    });
    // The invite controller is made before this connection but is tested at the click all the
    // same.
    QObject::connect(privateVideoBar, &Bar::inviteButtonClicked, q, [this] {
        if (inviteController)
            inviteController->show();
    });
    QObject::connect(privateVideoBar, &Bar::menuButtonClicked, q, [this] {
        if (!roomMenu || !roomWidget || !session || !privateVideoBar)
            return;
        // Filled at each click and not kept, so admin rights and the notification level are the
        // current ones.
        RoomWidgetContextMenu::MenuState state;
        state.isAdmin = session->isAdmin();
        auto* core = core::Core::instance();
        state.isServiceStaff = core && core->myUserInfo() && core->myUserInfo()->isServiceStaff();
        state.isPrivateRoom = session->isPrivateRoom();
        state.isTransientPrivateRoom = session->isTransientPrivateRoom();
        // Without room info the menu is given level 0, the same value that "disable notifications"
        // sets.
        state.notificationLevel = session->info() ? session->info()->notificationLevel() : 0;
        // The bar's menu opens upwards, so it is anchored to the button's top right corner,
        // shifted one unit right and two up before scaling.
        const QPoint anchor
            = privateVideoBar->menuButtonGlobalRect().topRight() + helpers::dpiScaledPoint(QPoint(1, -2));
        roomMenu->showAbove(state, anchor, roomWidget);
    });
}

// Connects the session's signals to the window. It runs near the end of the constructor, when the
// widgets the handlers change exist. The order in which the signals later arrive is not fixed, so
// the flags decide which of two competing states stays.
void RoomWidgetControllerPrivate::connectSession()
{
    if (!session)
        return;
    core::rooms::Session* s = session.data();
    QObject::connect(s, &core::rooms::Session::fullyJoined, q, [this] { onFullyJoined(); });
    // The room's shared video plays in a hidden page; it takes its place once the player is up.
    if (core::youtube::YouTubeManager* youtube = s->youTubeManager()) {
        // Exists only for a session that has a YouTube manager, and is owned by q. The manager
        // gets it before the signals below are connected.
        auto* player = new ui::widgets::web::YoutubeWidgetController(q, roomWidget, s->id());
        youtube->setPlayerController(player);
        // A stopped video leaves the room's layout; the next one that starts brings the player back.
        auto placePlayer = [this, player] {
            // Without a web view there is nothing to place yet; the next playerInitialized or
            // videoStarted tries again.
            if (!roomWidget || !player->webView())
                return;
            roomWidget->setYoutubeWidget(player->webView());
            // The page was hidden until now, so putting it into the layout is not enough to make
            // it appear.
            player->webView()->show();
        };
        auto removePlayer = [this] {
            if (roomWidget)
                roomWidget->removeYoutubeWidget();
        };
        // A video that starts after a stop may come without a new playerInitialized, so both
        // signals place the player. On a first start both can fire, and the room widget is then
        // given the same view twice.
        QObject::connect(youtube, &core::youtube::YouTubeManager::playerInitialized, q, placePlayer);
        QObject::connect(youtube, &core::youtube::YouTubeManager::videoStarted, q, placePlayer);
        QObject::connect(youtube, &core::youtube::YouTubeManager::playerDeinitialized, q, removePlayer);
        QObject::connect(youtube, &core::youtube::YouTubeManager::videoStopped, q, removePlayer);
    }
    // A ban closes the password prompt, so a late remembered password cannot cover the overlay,
    // and sets removedFromRoom, so the camera stopping afterwards does not replace it either.
    QObject::connect(s, &core::rooms::Session::youWereBanned, q, [this](const QString& admin) {
        passwordPromptOpen = false;
        removedFromRoom = true;
        if (roomWidget)
            roomWidget->showRoomBannedOverlay(session->info()->name(), admin);
    });
    // Same flags as for a ban, only with another overlay.
    QObject::connect(s, &core::rooms::Session::youWereBounced, q, [this](const QString& admin) {
        passwordPromptOpen = false;
        removedFromRoom = true;
        if (roomWidget)
            roomWidget->showRoomBouncedOverlay(session->info()->name(), admin);
    });
    // Shared by the kick with a message and by a join that failed for another reason: both end
    // with a text on the same overlay.
    auto failed = [this](const QString& message) {
        passwordPromptOpen = false;
        if (roomWidget)
            roomWidget->showJoinRoomFailedOverlay(message);
    };
    QObject::connect(s, &core::rooms::Session::youWereKickedWithMessage, q, failed);
    // A call's room holds the two sides only: once the other one has gone the call is over. Its
    // room is left at once and says why until the user closes it.
    if (s->isTransientPrivateRoom()) {
        QObject::connect(s, &core::rooms::Session::memberExited, q,
            [this](const QSharedPointer<core::rooms::IMember>& member) {
                // The call ends only when the other side has left a fully joined room. The count
                // is taken as the one after the exit: with 1 only the own side is left and the
                // call is over, with 2 somebody else is still there and it goes on.
                if (!member || !session || !session->isFullyJoined() || member->uid() == session->ownUserId()
                    || !session->info() || session->info()->memberCount() > 1)
                    return;
                // Set before leave(), because leaving can itself raise connectionLost. The handler
                // for that signal sees the flag and returns, so the text chosen below stays on
                // screen.
                callEnded = true;
                session->leave();
                const QString name = duzi::utils::displayedText(member->displayName());
                // A side whose connection went is offline before its room loses it; one who hung
                // up, or ended the program and so hung up first, leaves while still online.
                core::Core* core = core::Core::instance();
                core::managers::ZulManager* zuls = core ? core->zulManager() : nullptr;
                // Stays null if the core, the manager or the contact cannot be found. The text
                // below then says that the other side left, not that the call was lost.
                const QSharedPointer<core::IZul> zul = zuls ? zuls->findZul(member->uid()) : nullptr;
                if (!roomWidget)
                    return;
                roomWidget->showJoinRoomFailedOverlay(zul && zul->status() == globals::ZulStatus::Offline
                        ? QCoreApplication::translate("General", "The call with %1 was lost.").arg(name)
                        : QCoreApplication::translate("General", "%1 left the call.").arg(name));
            });
    }
    // The connection to the service went during a call: the call is over on both sides.
    if (s->isTransientPrivateRoom()) {
        // Covers the own side losing the service, where memberExited need not come. callEnded
        // makes the two endings exclusive: whichever handler runs first sets the text.
        QObject::connect(s, &core::rooms::Session::connectionLost, q, [this] {
            // Leaving the room also ends its join; only the lost connection suspends it.
            if (!session || callEnded || !session->isSuspended())
                return;
            // Collected before leave(), while the members are still those of the call. If nobody
            // but the own user is found, the message does without a name.
            QString peer;
            for (const QSharedPointer<core::rooms::IMember>& member : session->members()) {
                if (member && member->uid() != session->ownUserId())
                    peer = duzi::utils::displayedText(member->displayName());
            }
            callEnded = true;
            session->leave();
            if (roomWidget)
                roomWidget->showJoinRoomFailedOverlay(peer.isEmpty()
                        ? QCoreApplication::translate("General", "The call was lost.")
                        : QCoreApplication::translate("General", "The call with %1 was lost.").arg(peer));
        });
    }
    QObject::connect(s, &core::rooms::Session::joinRoomFailedByOtherReason, q, failed);
    QObject::connect(s, &core::rooms::Session::presenterChanged, q, [this] { updatePresenterCard(); });
    // Presentation mode moves the right splitter, so going back to the standard layout also
    // restores that layout's own width. Entering passes false, which leaves the left splitter
    // where the user has it.
    QObject::connect(s, &core::rooms::Session::presentationModeChanged, q, [this] {
        if (!roomWidget)
            return;
        if (session->isPresentationMode()) {
            applyPresentationLayout(false);
        } else {
            roomWidget->setVideoCentricLayout(true);
            applyStandardRightPanelWidth();
        }
    });
    QObject::connect(s, &core::rooms::Session::passwordVerificationRequested, q,
        [this] { showPasswordOverlay(RoomWidget::Ready); });
    // This state does not count as an open prompt, so the remembered password is not fetched and
    // filled in again after it has been refused.
    QObject::connect(s, &core::rooms::Session::passwordVerificationFailed, q,
        [this] { showPasswordOverlay(RoomWidget::IncorrectPassword); });
    if (const auto info = session->info()) {
        // The name is not passed along; updateWindowTitle() reads it again and applies its own
        // rules.
        QObject::connect(info.data(), &core::rooms::IInfo::nameChanged, q, [this] { updateWindowTitle(); });
    }
}

// Turns the window from waiting into the live room. It runs on the session's signal, which may
// come again after a re-join, or directly from the constructor if the session was joined before
// the window existed. Private rooms take the first branch and return; the rest is for other rooms.
void RoomWidgetControllerPrivate::onFullyJoined()
{
    updateWindowTitle();
    // Without this, a remembered password arriving after the join would put the password overlay
    // over the room.
    passwordPromptOpen = false;
    // The popup is placed at the speaker button of the top panel, so both must exist.
    if (mutedPopUp && roomWidget && topPanel)
        mutedPopUp->show(roomWidget, topPanel->speakerButtonCoachAnchor().widget);
    // The join is complete, so the screen that asked whether to join has served its purpose.
    if (preJoin)
        preJoin->deleteScreen();
    if (!roomWidget || !session)
        return;
    if (session->isPrivateRoom()) {
        // A private room is a call: while it is on screen no card nobody asked for comes.
        zez::UserAttention::registerHoldingWindow(roomWidget);
        // Hiding the chat makes sense only in the private layout, so its button is switched on
        // here.
        if (chatArea)
            chatArea->setHideChatButtonVisible(true);
        roomWidget->showPrivateLayout();
        // chatShown may have been set before the join, for instance by the hide button or
        // showChatWhenJoined(). The new layout and the bar's button are both brought into line
        // with it.
        roomWidget->setPrivateLayoutChatlogVisible(chatShown);
        if (privateVideoBar)
            chatShown ? privateVideoBar->setChatShown() : privateVideoBar->setChatHidden();
        setActiveVideoBar(core::video::RoomVideoRepository::Private);
        return;
    }
    roomWidget->showStandardLayout();
    setActiveVideoBar(core::video::RoomVideoRepository::Grid);
    // True also places the left splitter: the layout has just been built, so there is no position
    // of the user's to keep.
    if (session->isPresentationMode())
        applyPresentationLayout(true);
    // A presenter may have been there before the join, with no presenterChanged to come.
    updatePresenterCard();
    // Set in customEvent() when the gift store was asked for before the room was joined.
    if (giftStoreRequestPending && roomInteractor) {
        // Cleared here so a later re-join does not open the store again.
        giftStoreRequestPending = false;
        roomInteractor->openGiftStoreForRoom(kGiftStoreAfterJoinOrigin, roomWidget);
    }
    // Comes after showStandardLayout(), which onMyBroadcastStarted() uses to take this overlay
    // down; in the other order the overlay would vanish at once. Admins are not held to the
    // requirement.
    const auto info = session->info();
    if (info && info->isWebcamRequired() && !session->isAdmin())
        roomWidget->showWebcamRequiredOverlay();
    constexpr int kAdultRating = 2;
    // Missing room info counts as not adult, so such ads stay off until a rating of 2 is known.
    roomWidget->setAdultAdsAvailable(info && info->rating() == kAdultRating);
    // Only scheduled here, as the muted-audio popup opened above may still be on screen.
    if (howTo)
        howTo->scheduleHowTo(roomWidget);
}

// Puts the room into the presentation layout and restores its splitters. withLeftSplitter is true
// at the join and false when the mode changes in a room already on screen.
void RoomWidgetControllerPrivate::applyPresentationLayout(bool withLeftSplitter)
{
    if (!roomWidget)
        return;
    // Zero or less means nothing stored. A stored 240 is used as it is, while 0 with the fallback
    // 188 gives 188 scaled to the screen: stored positions come from the widget and are not scaled
    // again.
    auto stored = [](int value, int fallback) { return value > 0 ? value : helpers::dpiScaledX(fallback); };
    roomWidget->setVideoCentricLayout(false);
    if (withLeftSplitter) {
        roomWidget->setLeftSplitterSeparatorPosFromLeft(
            stored(settings ? settings->roomLeftSplitterSeparatorPosFromLeftForPresentationMode() : 0, 188));
    }
    roomWidget->setRightSplitterSeparatorPosFromRight(
        stored(settings ? settings->roomRightSplitterSeparatorPosFromRightForPresentationMode() : 0, 211));
    // Unlike the two splitters above this one has no fallback: without a stored value the widget
    // keeps its own position.
    const int chatlog
        = settings ? settings->roomChatlogSplitterSeparatorPosFromBottomForPresentationMode() : 0;
    if (chatlog > 0)
        roomWidget->setChatlogSplitterSeparatorPosFromBottom(chatlog);
}

// Right panel width of the standard layout, used at start and again when presentation mode ends.
// Without a stored width it is 190, scaled.
void RoomWidgetControllerPrivate::applyStandardRightPanelWidth()
{
    if (!roomWidget)
        return;
    const int stored = settings ? settings->roomRightSplitterRightWidgetWidth() : 0;
    roomWidget->setRightSplitterSeparatorPosFromRight(stored > 0 ? stored : helpers::dpiScaledX(190));
}

// Called once at the end of the constructor and again when the setting changes or the settings
// learn who the current user is.
void RoomWidgetControllerPrivate::applyMultiWindowMode()
{
    if (topPanel && settings)
        topPanel->setMultiWindowMode(settings->multiWindowMode());
    // The panel's window follows the room window between docked and detached.
    if (sendGift)
        sendGift->updateParentWindow();
}

// Page numbers are the constants at the top of the file. Without a main interactor the request is
// dropped.
void RoomWidgetControllerPrivate::openSettings(int page)
{
    if (mainInteractor)
        mainInteractor->openSettings(page, true, false);
}

// The policies decide when a muted notification comes and goes; the notification controller only
// shows it. That controller must exist before this runs, because it is the receiver of the
// connections, which end with it.
void RoomWidgetControllerPrivate::createMutingPolicies()
{
    if (!session || !mutedNotifications)
        return;
    // A function and not a stored string, so a notification carries the name the room has when it
    // is shown.
    auto roomName = [this] { return session->info() ? session->info()->name() : QString(); };
    talkingWhileMutedPolicy = std::make_unique<core::rooms::TalkingWhileMutedPolicy>(session);
    QObject::connect(talkingWhileMutedPolicy.get(), &core::rooms::TalkingWhileMutedPolicy::showNotification,
        mutedNotifications,
        [this, roomName] { mutedNotifications->showTalkingWhileMutedNotification(roomName()); });
    QObject::connect(talkingWhileMutedPolicy.get(), &core::rooms::TalkingWhileMutedPolicy::hideNotification,
        mutedNotifications, &MutedNotificationController::hideTalkingWhileMutedNotification);
    mutedByAdminPolicy = std::make_unique<core::rooms::MutedByAdminNotificationPolicy>(session);
    QObject::connect(mutedByAdminPolicy.get(),
        &core::rooms::MutedByAdminNotificationPolicy::showNotificationRequested, mutedNotifications,
        [this, roomName] { mutedNotifications->showMutedByAdminNotification(roomName()); });
    QObject::connect(mutedByAdminPolicy.get(),
        &core::rooms::MutedByAdminNotificationPolicy::hideNotificationRequested, mutedNotifications,
        &MutedNotificationController::hideMutedByAdminNotification);
}

// Runs once in the constructor and again when the account changes. An unknown account, or no
// session, means no ads.
void RoomWidgetControllerPrivate::applyAdsFlag()
{
    if (!roomWidget)
        return;
    // The own account says whether it sees ads at all; a private room never does.
    const core::Core* core = core::Core::instance();
    const core::MyUserInfo* me = core ? core->myUserInfo() : nullptr;
    roomWidget->setAdsEnabled(me && me->roomDirectoryFlag() && session && !session->isPrivateRoom());
}

// Menu of the top panel. It is the same menu object that the private bar opens above its own
// button, filled with the same state but opened downwards.
void RoomWidgetControllerPrivate::showRoomMenu()
{
    if (!roomMenu || !topPanel || !roomWidget || !session)
        return;
    RoomWidgetContextMenu::MenuState state;
    state.isAdmin = session->isAdmin();
    auto* core = core::Core::instance();
    state.isServiceStaff = core && core->myUserInfo() && core->myUserInfo()->isServiceStaff();
    state.isPrivateRoom = session->isPrivateRoom();
    state.isTransientPrivateRoom = session->isTransientPrivateRoom();
    state.notificationLevel = session->info() ? session->info()->notificationLevel() : 0;
    const QPoint anchor
        = topPanel->menuButtonGlobalRect().bottomRight() + helpers::dpiScaledPoint(QPoint(0, 2));
    // Runs a nested loop and touches nothing of this window afterwards: the window may be gone.
    roomMenu->showBelow(state, anchor, roomWidget);
}

// The room menu calls this with 0 to disable notifications and with 1 for mentions. In a room the
// user follows the level goes straight to the session; otherwise the user is asked to follow
// first.
void RoomWidgetControllerPrivate::setNotificationLevel(int level)
{
    if (!session)
        return;
    const auto info = session->info();
    if (info && info->isFollowedByMe()) {
        session->setNotificationLevel(level);
        return;
    }
    // Only followed rooms have a level: ask to follow; the level asked for is not applied after.
    auto* reply = ui::showFollowRoomQuestion(roomWidget);
    // No question was opened, so there is no answer to wait for.
    if (!reply)
        return;
    // The answer comes later, with q as the subscriber. A confirmed room is added to the
    // favourites through the room browser, if there is one by then.
    reply->subscribe(q, [this](duzi::base::Reply<bool>* answer) {
        onFollowRoomConfirmation(answer, *session, [](const core::rooms::Id& id) {
            if (auto* core = core::Core::instance(); core && core->roomBrowser())
                core->roomBrowser()->addFavorite(id);
        });
    });
}

// Shows the screen that asks before a parked private join goes on. The controller is made once and
// kept in preJoin; a further call only shows its widget again.
void RoomWidgetControllerPrivate::showPreJoinScreen()
{
    if (!roomWidget)
        return;
    if (!preJoin) {
        preJoin = new PrivateRoomPreJoinScreenController(q, session);
        // Copied into the handlers, which then need neither this object nor its session when they
        // run.
        const core::rooms::Id id = roomId;
        QObject::connect(preJoin, &PrivateRoomPreJoinScreenController::joinRoomRequested, q, [id] {
            if (auto* core = core::Core::instance(); core && core->roomManager())
                core->roomManager()->completePendingJoin(id);
        });
        // Closing may delete this window at once; the manager defers that past the click.
        QObject::connect(preJoin, &PrivateRoomPreJoinScreenController::aborted, q, [id] {
            // The session is looked up by id at the moment of aborting and not captured, so the
            // handler works with what the manager holds then, which may be nothing.
            onPreJoinAborted(id, [](const core::rooms::Id& parked) {
                auto* core = core::Core::instance();
                return core && core->roomManager() ? core->roomManager()->findSession(parked)
                                                   : QSharedPointer<core::rooms::Session>();
            });
        });
    }
    roomWidget->showPreJoinScreen(preJoin->widget());
}

// Keeps one rule: the card exists exactly while the session has a presenter. Repeated calls change
// nothing, and a change from one presenter to another keeps the card, which was built with the
// session and not with one presenter.
void RoomWidgetControllerPrivate::updatePresenterCard()
{
    const bool hasPresenter = session && session->presenterId().has_value();
    if (hasPresenter && !presenterCard) {
        presenterCard = new PresenterInfoWidgetController(session, q);
        if (roomWidget)
            roomWidget->showPresenterInfoWidget(presenterCard->widget());
    } else if (!hasPresenter && presenterCard) {
        delete presenterCard;
        presenterCard = nullptr;
    }
}

// Shows the password overlay in the given state, which is passed as int and must be a
// RoomWidget::PasswordOverlayState. A fresh prompt also starts looking for a remembered password.
void RoomWidgetControllerPrivate::showPasswordOverlay(int state)
{
    if (!roomWidget)
        return;
    const auto overlayState = static_cast<RoomWidget::PasswordOverlayState>(state);
    // Only Ready counts as an open prompt. Verifying and IncorrectPassword clear the flag, and so
    // turn away a remembered password that was asked for earlier and is still on its way.
    passwordPromptOpen = overlayState == RoomWidget::Ready;
    // Shown at once with an empty password, so the user can start typing without waiting for the
    // store.
    roomWidget->showPasswordRequiredOverlay(overlayState, QString(), QColor(), QString());
    if (!passwordPromptOpen || !settings)
        return;
    // The remembered password comes from the secret store later; it fills only this room's prompt,
    // and only while that prompt is still open and untouched by a newer state.
    auto* reply = settings->protectedRoomPassword(roomId);
    if (!reply)
        return;
    // The reply may outlive the room widget, and the guarded pointer turns null when that is
    // deleted.
    QPointer<RoomWidget> room = roomWidget;
    reply->subscribe(q, [this, room](duzi::base::Reply<brevont::domain::SecretResult>* answer) {
        // An error, a failed lookup or an empty secret leaves the prompt as it is, for the user to
        // fill in.
        if (!room || !passwordPromptOpen || !answer->hasValue() || !answer->value().ok()
            || answer->value().secret.isEmpty())
            return;
        room->showPasswordRequiredOverlay(RoomWidget::Ready, QString(), QColor(), answer->value().secret);
    });
}

namespace {

// Qt packs a key and its modifiers into one int, with the modifiers in the top bits. Ctrl+M is
// 0x04000000 | 0x4d = 0x0400004d, and the mask leaves 0x4d. The lowest bit of the top byte is
// kept, because keys such as Key_Control (0x01000021) use it.
constexpr int kHotkeyKeyMask = 0x01ffffff;

// True if the key is one that is held down together with others. Such a hotkey needs the delayed
// start, because a press of it may be the beginning of a shortcut.
bool isModifierKey(int key)
{
    return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt || key == Qt::Key_Meta
        || key == Qt::Key_AltGr;
}

// Only called with a key that passed isModifierKey(), so the default branch stands for AltGr,
// which Qt reports as GroupSwitchModifier.
Qt::KeyboardModifier modifierOfKey(int key)
{
    switch (key) {
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    case Qt::Key_Meta:
        return Qt::MetaModifier;
    default:
        return Qt::GroupSwitchModifier;
    }
}

} // namespace

// Starts push-to-talk. An ordinary hotkey starts it at once and is remembered in heldHotkeyKey; a
// hotkey that is a lone modifier only starts the hold timer, whose timeout starts the talking. The
// matching release arrives in onKeyReleased().
void RoomWidgetControllerPrivate::onKeyPressed(int key, Qt::KeyboardModifiers modifiers)
{
    if (!micButton || !hotkey)
        return;
    // Zero means no hotkey is held. This test comes before the one for auto-repeat, so that
    // repeats of the held key are consumed too and do not reach the chat input as text.
    if (heldHotkeyKey && key == heldHotkeyKey) {
        if (roomWidget)
            roomWidget->consumeReportedKey();
        return;
    }
    // A repeating modifier would otherwise restart the hold timer again and again, and talking
    // would not begin.
    if (roomWidget && roomWidget->reportedKeyIsAutoRepeat())
        return;
    // Same packing as the stored hotkey: M with Ctrl down becomes 0x0400004d.
    const int combination = key | static_cast<int>(modifiers);
    if (isModifierKey(hotkey->hotkey() & kHotkeyKeyMask)) {
        // Any other key while the modifier is down makes it a shortcut, not push-to-talk, however
        // long the modifier was held before it: talking its hold started ends at once.
        if (hotkey->matches(combination)) {
            // Talking starts if nothing stops the timer for 300 ms. With Ctrl as the hotkey, a C
            // pressed 120 ms later stops the timer in the other branch and the microphone stays
            // off; a C after 500 ms ends the talking that began at 300.
            modifierHotkeyHold.start();
        } else {
            modifierHotkeyHold.stop();
            micButton->stopPushToTalk();
        }
        return;
    }
    if (hotkey->matches(combination)) {
        micButton->startPushToTalk();
        // Remembered by key alone, so its repeats and its release are still recognised if the
        // modifiers of the combination go up first.
        heldHotkeyKey = key;
        if (roomWidget)
            roomWidget->consumeReportedKey();
    }
}

// Ends push-to-talk. It mirrors onKeyPressed(): the held key is consumed here too, a modifier
// hotkey also cancels a pending hold, and repeats change nothing.
void RoomWidgetControllerPrivate::onKeyReleased(int key, Qt::KeyboardModifiers modifiers)
{
    // A held key repeats as release and press pairs on X11; only the real release ends talking.
    if (!micButton || !hotkey)
        return;
    const bool repeat = roomWidget && roomWidget->reportedKeyIsAutoRepeat();
    if (heldHotkeyKey && key == heldHotkeyKey) {
        if (roomWidget)
            roomWidget->consumeReportedKey();
        // The key is still down, so heldHotkeyKey stays set and the press that follows is consumed
        // as well.
        if (repeat)
            return;
        heldHotkeyKey = 0;
    }
    if (repeat)
        return;
    const int hotkeyKey = hotkey->hotkey() & kHotkeyKeyMask;
    if (isModifierKey(hotkeyKey)) {
        // A modifier let go within 300 ms never starts talking. Another key going up during the
        // hold cancels it too, as it belongs to a shortcut.
        modifierHotkeyHold.stop();
        // Talking lasts while the modifier stays down, whatever other key goes up meanwhile.
        if (key != hotkeyKey && modifiers.testFlag(modifierOfKey(hotkeyKey)))
            return;
        micButton->stopPushToTalk();
        return;
    }
    // For an ordinary hotkey the hotkey object decides from the released key and the modifiers
    // reported with it; true means talking goes on.
    if (hotkey->holdsModifiers(key | static_cast<int>(modifiers)))
        return;
    micButton->stopPushToTalk();
}

// Opens the card first and fills in the link when it arrives. If there is no link service, or it
// gives no reply, the card stays open without a link.
void RoomWidgetControllerPrivate::openLinkSharingDialog()
{
    if (!roomWidget || !linkSharing)
        return;
    // showOver() belongs to LayeredWidget, so a dialog of another type, or none, ends the call
    // here.
    auto* dialog = qobject_cast<zez::LayeredWidget*>(linkSharing->createDialog());
    if (!dialog)
        return;
    dialog->showOver(roomWidget);
    auto* core = core::Core::instance();
    const auto links = core ? core->deepLinkUtils() : nullptr;
    auto* reply = links ? links->roomLink(roomId) : nullptr;
    if (!reply)
        return;
    // The link arrives later and goes to the controller, not to the dialog, so this callback holds
    // no pointer to the dialog.
    reply->subscribe(q, [this](duzi::base::Reply<QUrl>* answer) {
        onRoomLinkReply(answer, [this](const QString& link) { linkSharing->setLink(link); });
    });
}

// Builds the window in order of need: controllers that supply widgets, then the RoomWidget that
// takes them, then those that need the RoomWidget, then docking. Session signals are connected
// near the end, and the session's present state is applied after that. Without a session plain
// widgets take the places and most controllers are not created.
RoomWidgetController::RoomWidgetController(QSharedPointer<core::rooms::Session> session,
    std::shared_ptr<gifts::GiftStoreController> giftStore, std::shared_ptr<core::rooms::RoomMicHotkey> hotkey,
    QPointer<RoomHost> mainInteractor, QObject* parent, brevont::domain::SettingsRepository* settings)
    : QObject(parent)
    , d(std::make_unique<RoomWidgetControllerPrivate>())
{
    // Set first, because the private class's methods use q as receiver and parent.
    d->q = this;
    d->session = std::move(session);
    d->giftStore = std::move(giftStore);
    d->hotkey = std::move(hotkey);
    d->mainInteractor = std::move(mainInteractor);
    d->settings = settings;
    // Kept as a copy, so the id can be asked for without going through the session. It stays a
    // default id if there is no session or it has no info.
    if (d->session && d->session->info())
        d->roomId = d->session->info()->id();
    d->modifierHotkeyHold.setSingleShot(true);
    d->modifierHotkeyHold.setInterval(kModifierHotkeyHoldMs);
    // Fires only when a modifier hotkey was held alone for the whole interval; a key press, a
    // release or the loss of focus stops the timer first.
    connect(&d->modifierHotkeyHold, &QTimer::timeout, this, [this] {
        if (d->micButton)
            d->micButton->startPushToTalk();
    });
    d->infoTooltip = std::make_shared<InfoTooltipController>();
    QWidget* chatAreaWidget = nullptr;
    if (d->session) {
        // The chat area is built from the widgets of the microphone button, the chat log and the
        // gift animations, so those three come before it.
        d->micButton = std::make_shared<RoomMicButtonWidgetController>(d->infoTooltip, d->session);
        connect(d->micButton.get(), &RoomMicButtonWidgetController::audioSettingsClicked, this,
            [this] { d->openSettings(kVideoAudioSettingsPage); });
        d->chatlog = new ChatlogWidgetController(d->session, this);
        d->giftAnimations = new GiftAnimationPlayerController(d->session, this);
        d->chatArea = new ChatlogAreaWidgetController(d->session, d->infoTooltip, d->chatlog->widget(),
            d->giftAnimations->widget(), d->micButton->widget(), this);
        chatAreaWidget = d->chatArea->widget();
        d->talkingNow = new TalkingNowWidgetController(d->session, this);
        d->memberList = new member_list::RoomMemberListWidgetController(d->session, this);
    } else {
        // RoomWidget is given a real widget for each of its parts, so an empty one stands in where
        // there is no controller.
        chatAreaWidget = new QWidget();
    }
    QWidget* topPanelWidget = nullptr;
    if (d->session) {
        d->topPanel = std::make_shared<RoomTopPanelController>(d->session);
        topPanelWidget = d->topPanel->widget();
    } else {
        topPanelWidget = new QWidget();
    }
    QWidget* talkingNowWidget
        = d->talkingNow ? static_cast<QWidget*>(d->talkingNow->widget()) : new QWidget();
    QWidget* memberListWidget
        = d->memberList ? static_cast<QWidget*>(d->memberList->widget()) : new QWidget();
    QWidget* gridVideoBarWidget = nullptr;
    QWidget* privateVideoBarWidget = nullptr;
    // Both bars work on the video repository. Without it their pointers stay null, which is why
    // later code tests them even when there is a session.
    if (d->session && core::Core::instance() && core::Core::instance()->roomVideoRepository()) {
        d->gridVideoBar = new video::GridVideoBarWidgetController(d->session, this);
        gridVideoBarWidget = d->gridVideoBar->widget();
        d->privateVideoBar = new video::PrivateRoomVideoBarWidgetController(d->session, this);
        privateVideoBarWidget = d->privateVideoBar->widget();
    }
    d->roomWidget = new RoomWidget(topPanelWidget, chatAreaWidget, talkingNowWidget, memberListWidget,
        gridVideoBarWidget ? gridVideoBarWidget : new QWidget(),
        privateVideoBarWidget ? privateVideoBarWidget : new QWidget());
    d->roomWidget->setObjectName(QStringLiteral("RoomWidget"));
    d->connectRoomWidget();
    // Zero or less means the user has not moved this splitter, and the widget's own position
    // stays.
    if (d->settings) {
        const int videoCentricLeft = d->settings->roomLeftSplitterRightWidgetWidthForVideoCentricLayout();
        if (videoCentricLeft > 0)
            d->roomWidget->setLeftSplitterSeparatorPosFromRight(videoCentricLeft);
    }
    d->applyStandardRightPanelWidth();
    d->connectGridVideoBar();
    d->mutedNotifications = new MutedNotificationController(d->roomWidget, this);
    d->linkSharing = new LinkSharingDialogController(this);
    d->howTo = new HowToWidgetController(d->settings, d->session);
    // The constructor takes no parent, so ownership is given here. The same is done below for the
    // member menu, the room interactor and the invite controller.
    d->howTo->setParent(this);
    // The walkthrough comes last, after the muted-audio card and the coach cards.
    d->howTo->setOtherHintOnScreen([this] { return isMutedPopUpOpen() || coachCardOnScreen(); });
    // Has to follow the creation of mutedNotifications; without it no policy would be made.
    d->createMutingPolicies();
    // What follows acts on a session. The member menu and the gift panel come before the room
    // interactor, which takes both, and the interactor comes before the controllers that are given
    // it.
    if (d->session) {
        d->memberMenu = new RoomMemberContextMenuController(d->session, d->roomWidget);
        d->memberMenu->setParent(this);
        d->mutedPopUp = std::make_unique<MutedPopUpController>(d->session);
        connect(d->mutedPopUp.get(), &MutedPopUpController::popUpClosed, this,
            &RoomWidgetController::mutedPopUpClosed);
        connect(d->mutedPopUp.get(), &MutedPopUpController::chatroomSettingsRequested, this,
            [this] { d->openSettings(kChatRoomSettingsPage); });
        d->sendGift = std::make_shared<SendGiftRoomWidgetController>(d->session, d->giftStore, d->roomWidget);
        d->roomInteractor = new RoomInteractor(
            d->session, d->mainInteractor, d->giftStore, d->sendGift, d->chatlog, d->chatArea, d->memberMenu);
        d->roomInteractor->setParent(this);
        d->roomInteractor->setRoomWidget(d->roomWidget);
        d->topPanel->setMainInteractor(d->mainInteractor);
        d->topPanel->setRoomInteractor(d->roomInteractor);
        connect(d->topPanel.get(), &RoomTopPanelController::menuButtonClicked, this,
            [this] { d->showRoomMenu(); });
        {
            auto* core = core::Core::instance();
            // The session controller and the invites repository may be null here, when there is no
            // core.
            d->inviteController = new RoomInviteWidgetController(d->session,
                core ? core->sessionController() : nullptr, core ? core->roomInvitesRepository() : nullptr);
            d->inviteController->setParent(this);
            d->inviteController->setRoomWidget(d->roomWidget);
            connect(d->inviteController, &RoomInviteWidgetController::addZulsRequested, this, [this] {
                if (d->mainInteractor)
                    d->mainInteractor->openAddZul();
            });
            connect(d->topPanel.get(), &RoomTopPanelController::inviteButtonClicked, d->inviteController,
                &RoomInviteWidgetController::show);
            // An invite window needs the connection, so it does not stay open after the session
            // has lost it.
            connect(d->session.data(), &core::rooms::Session::connectionLost, d->inviteController,
                &RoomInviteWidgetController::closeWindow);
        }
        if (d->gridVideoBar) {
            d->gridVideoBar->setMainInteractor(d->mainInteractor);
            d->gridVideoBar->setRoomInteractor(d->roomInteractor);
        }
        if (d->privateVideoBar) {
            d->privateVideoBar->setMainInteractor(d->mainInteractor);
            d->privateVideoBar->setRoomInteractor(d->roomInteractor);
            d->connectPrivateVideoBar();
        }
        if (auto* videos = core::Core::instance() ? core::Core::instance()->roomVideoRepository() : nullptr) {
            d->presenterVideo = new PresenterVideoWidgetController(
                d->session, videos->presenterVideoModel(d->roomId), this);
            d->presenterVideo->setMainInteractor(d->mainInteractor);
            d->presenterVideo->setRoomInteractor(d->roomInteractor);
            // The presenter's widget can appear later, when a camera starts, or be there already.
            // The same function serves the signal and the direct call below.
            auto place = [this] {
                if (d->roomWidget && d->presenterVideo->widget())
                    d->roomWidget->setPresenterVideoWidget(d->presenterVideo->widget());
            };
            connect(d->presenterVideo, &PresenterVideoWidgetController::widgetCreated, this, place);
            // A room joined with a presenter on camera has its area already.
            place();
        }
        d->roomMenu = new RoomWidgetContextMenu(this);
        d->roomMenu->setMainInteractor(d->mainInteractor);
        d->roomMenu->setRoomInteractor(d->roomInteractor);
        // The walkthrough can be asked for from the menu at any time, apart from the one scheduled
        // at the join.
        connect(d->roomMenu, &RoomWidgetContextMenu::showHowToTriggered, this, [this] {
            if (d->howTo && d->roomWidget)
                d->howTo->showHowTo(d->roomWidget);
        });
        connect(d->roomMenu, &RoomWidgetContextMenu::disableNotificationsTriggered, this,
            [this] { d->setNotificationLevel(0); });
        auto* report = new ui::report::WidgetController(this, false);
        // The name is read when the report is made, so a renamed room is reported under its
        // present name; the id does not change.
        connect(d->roomMenu, &RoomWidgetContextMenu::reportTriggered, report, [this, report] {
            if (d->roomWidget && d->session)
                report->reportRoom(
                    d->roomWidget, d->session->info() ? d->session->info()->name() : QString(), d->roomId);
        });
        connect(d->roomMenu, &RoomWidgetContextMenu::enableMentionsNotificationsTriggered, this,
            [this] { d->setNotificationLevel(1); });
        if (d->settings) {
            auto applyMode = [this] { d->applyMultiWindowMode(); };
            // The mode is a setting of the user, so it is read again once the settings know whose
            // they are, and also when it changes.
            connect(d->settings, &brevont::domain::SettingsRepository::currentUserSpecified, this, applyMode);
            connect(
                d->settings, &brevont::domain::SettingsRepository::multiWindowModeChanged, this, applyMode);
        }
        d->memberMenu->setMainInteractor(d->mainInteractor);
        d->memberMenu->setRoomInteractor(d->roomInteractor);
        d->talkingNow->setMainInteractor(d->mainInteractor);
        d->talkingNow->setRoomInteractor(d->roomInteractor);
        d->memberList->setMainInteractor(d->mainInteractor);
        d->memberList->setRoomInteractor(d->roomInteractor);
        // The search field had the keyboard; without this the focus would not go back to the
        // room's content when the field disappears.
        connect(
            d->memberList, &member_list::RoomMemberListWidgetController::searchWidgetHidden, this, [this] {
                if (d->roomWidget)
                    d->roomWidget->focusCurrentContent();
            });
        // In a private room the chat may be hidden, and the whisper would then start in an input
        // nobody can see.
        connect(d->memberMenu, &RoomMemberContextMenuController::sendWhisperActionTriggered, this,
            [this](int userId) {
                d->chatArea->startWhisper(userId);
                if (d->session->isPrivateRoom())
                    showChatWhenJoined();
            });
        d->chatlog->setMainInteractor(d->mainInteractor);
        d->chatlog->setRoomInteractor(d->roomInteractor);
        d->chatArea->setRoomInteractor(d->roomInteractor);
        // The chat area's own hide button. It has to do the same three updates as the hide button
        // of the private video bar, so that bar, flag and layout agree.
        connect(d->chatArea, &ChatlogAreaWidgetController::hideChatlogButtonClicked, this, [this] {
            if (d->privateVideoBar)
                d->privateVideoBar->setChatHidden();
            d->chatShown = false;
            if (d->roomWidget)
                d->roomWidget->setPrivateLayoutChatlogVisible(false);
        });
    }
    // Takes the finished room widget and from here on decides whether it sits in the host page or
    // in a detached window.
    d->docking = new RoomWidgetControllerPrivate::Docking(d->roomWidget, this);
    connect(d->docking, &diduda::BaseAttachDetachController::detachedContainerCreated, this,
        [this] { d->onDetachedContainerCreated(); });
    d->connectSession();
    d->connectOwnWebcam();
    if (const core::Core* core = core::Core::instance(); core && core->myUserInfo())
        connect(core->myUserInfo(), &core::MyUserInfo::changed, this, [this] { d->applyAdsFlag(); });
    // Once by hand, as the signal above reports later changes only.
    d->applyAdsFlag();
    // Signals are connected by now, but a session joined earlier will not announce it again, so
    // the present state is handled here. A join that is parked shows the question screen; in other
    // cases the window waits for the session's signals.
    if (d->session && d->session->isFullyJoined()) {
        d->onFullyJoined();
    } else if (auto* core = core::Core::instance();
               core && core->roomManager() && core->roomManager()->hasPendingJoin(d->roomId)) {
        d->showPreJoinScreen();
    }
    d->applyMultiWindowMode();
    if (auto* core = core::Core::instance(); core && core->qosUnitCollection()) {
        // Its lifetime bounds the units added here: the destructor resets it first, while the room
        // widget and the top panel passed to them still exist.
        d->qosLifetime = std::make_unique<QObject>();
        ui::qos::addRoomQosUnits(core->qosUnitCollection(), d->roomWidget, d->topPanel.get(), d->session,
            core->videoViewerManager(), d->qosLifetime.get());
    }
    // Bus events then arrive in customEvent(). The destructor unsubscribes.
    if (core::events::Bus::isInitialized())
        core::events::Bus::subscribe(this);
    // Losing the keyboard counts as letting the push-to-talk key go.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        QWidget* top = window();
        // Focus arriving in the room's own window is no loss. A null window, as when another
        // program takes the focus, is handled as one.
        if (!top || focused == top->windowHandle())
            return;
        // Otherwise a hold begun just before the switch would start talking in the background.
        d->modifierHotkeyHold.stop();
        // Its keys go up in the other window.
        d->heldHotkeyKey = 0;
        if (d->micButton)
            d->micButton->stopPushToTalk();
    });
}

// Takes the window down in a fixed order. First come the things that could still call in or act on
// the widgets: the units, the bus, the invite window and the event filters. Then go docking, the
// presenter video, the room widget, the bars, and last the objects that refer to other parts.
RoomWidgetController::~RoomWidgetController()
{
    d->qosLifetime.reset();
    if (core::events::Bus::isInitialized())
        core::events::Bus::unsubscribe(this);
    if (d->inviteController)
        d->inviteController->closeWindow();
    if (d->roomWidget)
        d->roomWidget->removeEventFilter(this);
    // The docking controller deletes the host page and the detached window; the content goes with
    // whichever holds it.
    if (d->docking && d->docking->container())
        d->docking->container()->removeEventFilter(this);
    // roomWidget is a guarded pointer, so if docking deletes the content with its holder, the
    // delete further down gets null and does nothing.
    delete d->docking;
    d->docking = nullptr;
    // Deleted by hand before the room widget, not left to the QObject parent, which would delete
    // it only after this destructor.
    delete d->presenterVideo;
    d->presenterVideo = nullptr;
    // The room widget owns the grid; the controller then finds nothing left to delete.
    delete d->roomWidget.data();
    delete d->gridVideoBar;
    d->gridVideoBar = nullptr;
    delete d->privateVideoBar;
    d->privateVideoBar = nullptr;
    // It was built with the microphone button and the top panel, so it goes before the button is
    // released.
    d->coachPopupInfo.reset();
    d->micButton.reset();
}

core::rooms::Id RoomWidgetController::roomId() const
{
    return d->roomId;
}

// The docking controller's page for the host to place, not the room widget itself, which may be in
// a detached window.
QWidget* RoomWidgetController::widget() const
{
    return d->docking ? d->docking->widget() : nullptr;
}

// Top-level window that holds the room at the moment: the host's while docked, the container while
// detached. The answer changes with attach() and detach(), so it should not be kept.
QWidget* RoomWidgetController::window() const
{
    return d->roomWidget ? d->roomWidget->window() : nullptr;
}

bool RoomWidgetController::isRoomWidgetVisible() const
{
    QWidget* top = window();
    // isVisibleTo() leaves the state of the window itself out, so that is tested separately. A
    // room whose page is hidden inside a visible window gives false.
    return d->roomWidget && top && top->isVisible() && d->roomWidget->isVisibleTo(top);
}

bool RoomWidgetController::isDetached() const
{
    return d->docking && d->docking->isDetached();
}

// Does nothing if already docked.
void RoomWidgetController::attach()
{
    if (!d->docking || !d->docking->isDetached())
        return;
    // Removed before attaching, so that closing the container on the way back is not taken for the
    // user closing the room.
    if (QWidget* container = d->docking->container())
        container->removeEventFilter(this);
    d->docking->attach();
}

// The container is created during this call; detachedContainerCreated then sets its title,
// geometry and event filter before the window is raised.
void RoomWidgetController::detach()
{
    if (!d->docking || d->docking->isDetached())
        return;
    d->docking->detach();
    raiseDetachedWindow();
}

void RoomWidgetController::raiseDetachedWindow()
{
    QWidget* container = d->docking ? d->docking->container() : nullptr;
    if (!container)
        return;
    // show() would leave a minimised window minimised, so that case needs showNormal().
    if (container->isMinimized())
        container->showNormal();
    else
        container->show();
    container->raise();
    if (!container->isActiveWindow())
        container->activateWindow();
}

// A hidden room does not take the keyboard away from the visible one.
void RoomWidgetController::focusInput()
{
    if (d->roomWidget && d->roomWidget->isVisible())
        d->roomWidget->focusCurrentContent();
}

// Second step after onFullyJoined() has scheduled the walkthrough: shows it if it is still
// pending.
void RoomWidgetController::showHowToIfNeeded()
{
    if (d->howTo && d->roomWidget)
        d->howTo->showPendingHowTo(d->roomWidget);
}

void RoomWidgetController::showAdminConsole()
{
    if (d->roomInteractor)
        d->roomInteractor->showAdminConsole();
}

HowToWidgetController* RoomWidgetController::howToController() const
{
    return d->howTo;
}

// Makes the chat visible in the private layout, at once without a session, otherwise through
// runWhenFullyJoined().
void RoomWidgetController::showChatWhenJoined()
{
    auto show = [this] {
        // The bar's chat button must know, or its next click would show the chat again.
        if (d->privateVideoBar)
            d->privateVideoBar->setChatShown();
        // onFullyJoined() builds the layout from this flag, so the chat comes out right whichever
        // of the two runs first.
        d->chatShown = true;
        if (d->roomWidget)
            d->roomWidget->setPrivateLayoutChatlogVisible(true);
    };
    if (!d->session) {
        show();
        return;
    }
    runWhenFullyJoined(d->session.data(), this, this, -1, show);
}

// Without a session there is no join to wait for, and a plain timer gives the same delay. The
// timer has this object as context, so it does not fire after the window is deleted.
void RoomWidgetController::showLinkSharingDialogWhenJoined()
{
    auto open = [this] { d->openLinkSharingDialog(); };
    if (!d->session) {
        QTimer::singleShot(kLinkSharingDelayMs, this, open);
        return;
    }
    runWhenFullyJoined(d->session.data(), this, this, kLinkSharingDelayMs, open);
}

RoomWidget* RoomWidgetController::roomWidget() const
{
    return d->roomWidget;
}

// Created at the first call and kept. The caller gets a plain pointer that this object owns and
// that ends with it.
CoachPopupInfoFromRoomWidget* RoomWidgetController::coachPopupInfo() const
{
    // Never refreshed: the anchors read the controls' sizes when asked.
    if (!d->coachPopupInfo) {
        d->coachPopupInfo = std::make_shared<CoachPopupInfoRoomWidget>(
            d->roomWidget.data(), d->topPanel, d->chatArea, d->micButton);
    }
    return d->coachPopupInfo.get();
}

// True after one of the two handlers in connectSession() has ended the call, when the window is
// only there to say why.
bool RoomWidgetController::showsEndedCall() const
{
    return d->callEnded;
}

// Also one of the two conditions that hold the walkthrough back.
bool RoomWidgetController::isMutedPopUpOpen() const
{
    return d->mutedPopUp && d->mutedPopUp->isOpen();
}

RoomMemberContextMenuController* RoomWidgetController::memberContextMenuController() const
{
    return d->memberMenu;
}

RoomMicButtonWidgetController* RoomWidgetController::micButtonController() const
{
    return d->micButton.get();
}

// The state asked for, which may be set before the room is joined and the private layout is on
// screen.
bool RoomWidgetController::isChatShown() const
{
    return d->chatShown;
}

// Receives the bus events this window subscribed to: a request to refresh the focus and a request
// to open the gift store.
void RoomWidgetController::customEvent(QEvent* event)
{
    if (event->type() == core::events::FocusUpdate::kType) {
        if (d->roomWidget && d->roomWidget->isVisible()) {
            RoomWidget* room = d->roomWidget;
            // Put off to the next turn of the event loop, so the focus moves after the current
            // event is finished. With the room widget as context, the call is dropped if the
            // widget is deleted first.
            QTimer::singleShot(0, room, [room] { room->focusCurrentContent(); });
        }
    } else if (event->type() == core::events::OpenVGiftStore::kType) {
        const auto* open = static_cast<core::events::OpenVGiftStore*>(event);
        // Requests without a room, or for another one, are not for this window.
        if (open->hasRoomId() && open->roomId() == d->roomId && d->session) {
            // The room is brought to the front first, so the store does not open over a room the
            // user is not looking at.
            if (!d->session->isSelected()) {
                if (auto* core = core::Core::instance(); core && core->roomManager())
                    core->roomManager()->selectRoom(d->roomId, true);
            }
            // Source 7 gives origin 10; any other source gives 11.
            const int origin = open->source() == kStickerStoreSource ? kGiftStoreFromStickersOrigin
                                                                     : kGiftStoreAfterJoinOrigin;
            if (d->session->isFullyJoined()) {
                if (d->roomInteractor)
                    d->roomInteractor->openGiftStoreForRoom(origin, d->roomWidget);
            } else {
                // onFullyJoined() opens the store later and clears the flag. Several requests
                // before the join still open it once.
                d->giftStoreRequestPending = true;
            }
        }
    }
    QObject::customEvent(event);
}

// Sees the events of the detached container. Anything else, or no container, returns false and the
// event goes on as usual.
bool RoomWidgetController::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* container = d->docking ? d->docking->container() : nullptr;
    if (!container || watched != container)
        return false;
    // Activating the detached window makes its room the selected one. The event is not swallowed
    // here and still reaches the handler below.
    if (event->type() == QEvent::WindowActivate) {
        if (auto* core = core::Core::instance(); core && core->roomManager())
            core->roomManager()->selectRoom(d->roomId, false);
    }
    // Closing leaves the room once the close event is over: leaving deletes this window.
    return handleDetachedRoomWindowEvent(container, event, this, d->session);
}

} // namespace ui::rooms
