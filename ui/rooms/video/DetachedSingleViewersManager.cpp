/*
 * Opens a window for each video slot that the single-viewers model adds and takes it away again
 * when the model removes the slot. Clicks in a window or its overlay go to the repository or the
 * model, whose signals then come back here and change the windows. `windows` lists what is open,
 * while `videoWindows` leaves out a window that has turned into the upgrade placeholder. Placement
 * gathers the frames and controls to avoid, then asks for a free place or the least bad one. An
 * event filter on the parent windows makes the videos follow them.
 */
#include "ui/rooms/video/DetachedSingleViewersManager.h"

#include "core/Core.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "core/session/SessionState.h"
#include "core/video/RoomVideoRepository.h"
#include "core/video/RoomVideoViewerSlot.h"
#include "core/video/SingleVideoViewersModel.h"
#include "core/video/Viewer.h"
#include "diduda/WindowContainer.h"
#include "diduda/base/ScreenArea.h"
#include "domain/rooms/RoomAdminConsole.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/helpers/Dpi.h"
#include "ui/helpers/WindowFront.h"
#include "ui/rooms/RoomWidget.h"
#include "ui/rooms/RoomWidgetController.h"
#include "ui/rooms/RoomWidgetManager.h"
#include "ui/rooms/chatlog/ChatlogAreaWidget.h"
#include "ui/rooms/edit_box/RoomEditMessageWidget.h"
#include "ui/rooms/menus/RoomMemberContextMenuController.h"
#include "ui/rooms/microphone/MicButtonWidget.h"
#include "ui/rooms/top_panel/RoomTopPanelWidget.h"
#include "ui/rooms/video/DetachedWindowPlacement.h"
#include "ui/rooms/video/PrivateRoomButtonsPanel.h"
#include "ui/rooms/video/SelectUserVideoMenu.h"
#include "ui/video/CommonRoomVideoSlotWidget.h"
#include "ui/video/CommonVideoOverlayWidget.h"
#include "ui/video/DetachedRoomVideoSlotWidget.h"
#include "ui/video/GridOverflow.h"
#include "ui/video/GridSlotWrapper.h"
#include "ui/video/GridVideoBarHeader.h"
#include "ui/video/PrivateRoomGalleryViewArea.h"
#include "ui/video/SelfOverlayVideoWidget.h"
#include "ui/video/SelfRoomVideoSlotWidget.h"
#include "ui/video/UpgradePlaceholderWidget.h"
#include "ui/video/VideoOverlays.h"
#include "ui/widgets/DetachedWindow.h"

#include <QApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QHash>
#include <QMap>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace ui::video {

namespace {

// Null while there is no Core. Looked up at each use instead of being stored, so every caller
// checks the result, including the click handlers that run much later.
core::video::RoomVideoRepository* detachedVideos()
{
    return core::Core::instance() ? core::Core::instance()->roomVideoRepository() : nullptr;
}

// Null without a Core or a room manager, and callers also treat a null from findSession() as a
// room that is not open.
QSharedPointer<core::rooms::Session> detachedSessionOf(const core::rooms::Id& roomId)
{
    auto* rooms = core::Core::instance() ? core::Core::instance()->roomManager() : nullptr;
    return rooms ? rooms->findSession(roomId) : nullptr;
}

} // namespace

using SlotPtr = QSharedPointer<core::video::RoomVideoViewerSlot>;

// Being a QObject, it is the context of the connections and timers made here, so they end with it,
// and it can filter the events of the parent windows.
class DetachedSingleViewersManagerPrivate : public QObject
{
public:
    // The windows are this manager's (their parent may be none) and go with it, also those
    // whose deletion is still posted: no event loop may run after this.
    ~DetachedSingleViewersManagerPrivate() override
    {
        // Emptied first, so that nothing run by the deletions below finds a window that is half
        // gone.
        windows.clear();
        videoWindows.clear();
        placeholderWindow = nullptr;
        // Walked as a copy, so the loop does not depend on the member staying unchanged while
        // windows are deleted.
        const QVector<QPointer<widgets::DetachedWindow>> made = madeWindows;
        for (const QPointer<widgets::DetachedWindow>& window : made) {
            // Windows already deleted elsewhere read as null here.
            if (!window)
                continue;
            // Without this, `destroyed` would call forget() while the manager itself is being
            // taken down.
            disconnect(window, nullptr, this, nullptr);
            delete window.data();
        }
    }

    // Asks the function anew each time, so a main window that is made later or replaced is picked
    // up. May be null.
    QWidget* mainWindow() const { return mainWindowFunction ? mainWindowFunction() : nullptr; }

    // Null for no window and for one whose content is not a video body, so callers can use the
    // result as the test for a video window.
    DetachedRoomVideoSlotWidget* bodyOf(widgets::DetachedWindow* window) const
    {
        return window ? qobject_cast<DetachedRoomVideoSlotWidget*>(window->contentWidget()) : nullptr;
    }

    // Finds the window by the identity of the slot its tile shows. The search covers
    // `videoWindows`, so a window that has become the placeholder is no longer found for its old
    // slot.
    widgets::DetachedWindow* windowForSlot(const SlotPtr& slot) const
    {
        for (widgets::DetachedWindow* window : videoWindows) {
            DetachedRoomVideoSlotWidget* body = bodyOf(window);
            if (body && body->contentWidget() && body->contentWidget()->slot() == slot)
                return window;
        }
        return nullptr;
    }

    bool eventFilter(QObject* watched, QEvent* event) override;
    // The videos go with the window they belong to: moved with it, and off it where it grows.
    void watchHost(QObject* host);
    void followHost(QWidget* host, const QRect& before, const QRect& now);
    void keepOffGrownHost(QWidget* host);
    void placeElsewhere(widgets::DetachedWindow* window, const QPoint& fallback);
    void onSlotAdded(const SlotPtr& slot);
    void onSlotRemoved(const SlotPtr& slot);
    void onSlotRestrictionTimeout(const SlotPtr& slot);
    void onWindowCloseRequested(widgets::DetachedWindow* window);
    void onSlotChanged(const SlotPtr& slot);
    void onMultiWindowModeChanged();
    void onAttachButtonClicked(DetachedRoomVideoSlotWidget* body);
    void forget(widgets::DetachedWindow* window);
    QWidget* parentWindowFor(const SlotPtr& slot) const;
    // Where a window of this size goes, leaving out the window being placed again.
    QPoint nextWindowPosition(const QSize& size, const QWidget* placed = nullptr) const;
    DetachedWindowPlacement placementFor(const QWidget* placed) const;
    // A place of this size that covers none of the program's windows and no other video; none
    // where the screen has no such place left.
    std::optional<QPoint> freeWindowPosition(const QSize& size, const QWidget* placed = nullptr) const;
    // The frames of the program's windows that are on screen, but the videos' own.
    QVector<QRect> programWindows(const QWidget* placed) const;
    QVector<QRect> keepClearAreas() const;
    // What else a new window keeps clear while it can: the program's windows but the chat's
    // messages, whose middle may be covered (lists, headers and rows are read and clicked).
    QVector<QRect> readAreas() const;
    // The window that shows the current room, else the main window.
    QWidget* roomHost() const;
    // Moves the windows that lie over the current room's controls to free places.
    void clearRoomControls();
    // Null where `overflow` (the grid had no place for it) and the screen has no free place.
    widgets::DetachedWindow* createWindow(RoomVideoSlotWidgetInterface* tile, bool overflow);
    RoomVideoSlotWidgetInterface* createCommonTile(const SlotPtr& slot);
    RoomVideoSlotWidgetInterface* createSelfTile(const SlotPtr& slot);
    QWidget* createOverlay(const SlotPtr& slot);
    QWidget* createBlurredOverlay(const SlotPtr& slot);
    QWidget* createCommonOverlay(const SlotPtr& slot);
    void connectContextMenu(QWidget* overlay, const SlotPtr& slot);
    void showSlotContextMenu(const SlotPtr& slot, const QPoint& globalPoint);
    brevont::domain::RoomAdminConsole* adminConsoleFor(const SlotPtr& slot) const;
    QWidget* createSelfOverlay(const SlotPtr& slot);
    void attachSlot(const SlotPtr& slot);
    void stopViewing(const SlotPtr& slot);
    QString roomNameOf(const core::rooms::Id& roomId) const;

    // The public object, whose signals the overlays emit through. Set by the constructor before
    // any connection is made.
    DetachedSingleViewersManager* q = nullptr;
    rooms::RoomWidgetManager* roomWidgetManager = nullptr;
    brevont::domain::SettingsRepository* settings = nullptr;
    std::function<QWidget*()> mainWindowFunction;
    // Null when there was no repository at construction. No window comes up then, as windows are
    // made in answer to this model's signals; that is why handlers of window clicks use it
    // unchecked.
    core::video::SingleVideoViewersModel* viewersModel = nullptr;
    // Every window in use, the placeholder included. Placement and following the parent window go
    // by this list.
    QVector<widgets::DetachedWindow*> windows;
    // The part of `windows` that still shows a video slot.
    QVector<widgets::DetachedWindow*> videoWindows;
    // At most one: a new restriction timeout closes the one before.
    widgets::DetachedWindow* placeholderWindow = nullptr;
    // Each window that was made and may still exist, also after it has left the lists above and
    // waits for its posted deletion. The destructor works from this.
    QVector<QPointer<widgets::DetachedWindow>> madeWindows;
    // Content size by the value of the window size setting, from 0 to 3, already scaled for the
    // screen's dpi.
    QMap<int, QSize> windowSizes;
    // The smallest picture, without header and margins. Its width to height is also the aspect
    // ratio the windows keep.
    QSize minimumContentSize;
    // The windows of videos the grid had no place for.
    QSet<widgets::DetachedWindow*> overflowWindows;
    // Where each window the videos belong to was last seen.
    QHash<QWidget*, QRect> hostFrames;
    // Own-camera slots whose window has shown the camera: they go when it stops.
    QSet<const core::video::RoomVideoViewerSlot*> ownSlotsShown;
};

// Empty when the room has been left or has no info yet, so the overlays still open, without a room
// name.
QString DetachedSingleViewersManagerPrivate::roomNameOf(const core::rooms::Id& roomId) const
{
    const auto session = detachedSessionOf(roomId);
    const auto info = session ? session->info() : nullptr;
    return info ? info->name() : QString();
}

// The window that shows the room of the slot's viewer. Null without a viewer or when no controller
// exists for that room; callers then leave the window where it is.
QWidget* DetachedSingleViewersManagerPrivate::parentWindowFor(const SlotPtr& slot) const
{
    const auto viewer = slot ? slot->viewer() : nullptr;
    rooms::RoomWidgetController* controller
        = viewer && roomWidgetManager ? roomWidgetManager->controllerForRoom(viewer->roomId()) : nullptr;
    return controller ? controller->window() : nullptr;
}

// Asks canAttachSlot() at the moment of the click, as the grid may have filled up since the button
// was drawn. Does nothing when there is no place.
void DetachedSingleViewersManagerPrivate::attachSlot(const SlotPtr& slot)
{
    auto* videos = detachedVideos();
    if (videos && slot && videos->canAttachSlot(slot))
        videos->attachSlot(slot);
}

// Tells the repository to stop the video and touches no window. The window is taken away in
// onSlotRemoved(), once the model drops the slot.
void DetachedSingleViewersManagerPrivate::stopViewing(const SlotPtr& slot)
{
    const auto viewer = slot ? slot->viewer() : nullptr;
    if (auto* videos = detachedVideos(); videos && viewer)
        videos->stopViewWebcam(viewer->roomId(), viewer->userId());
}

// Called by the tile when it wants an overlay, so the choice between the blurred and the common
// one follows the viewer's state at that time.
QWidget* DetachedSingleViewersManagerPrivate::createOverlay(const SlotPtr& slot)
{
    const auto viewer = slot ? slot->viewer() : nullptr;
    // Both overlay builders use the viewer and the member without a check and rely on this one.
    if (!viewer || !slot->roomMember())
        return nullptr;
    return viewer->isBlurred() ? createBlurredOverlay(slot) : createCommonOverlay(slot);
}

// A raw pointer for use at once, not for keeping: the click handlers ask again each time.
brevont::domain::RoomAdminConsole* DetachedSingleViewersManagerPrivate::adminConsoleFor(
    const SlotPtr& slot) const
{
    // The admin buttons exist only for an admin; the room may have been left since.
    const auto viewer = slot ? slot->viewer() : nullptr;
    const auto session = viewer ? detachedSessionOf(viewer->roomId()) : nullptr;
    return session && session->isAdmin() ? session->adminConsole().get() : nullptr;
}

// The overlay must have the Qt::CustomContextMenu policy, or Qt does not emit this signal. The
// point comes in the overlay's coordinates and is mapped to the screen for the menu.
void DetachedSingleViewersManagerPrivate::connectContextMenu(QWidget* overlay, const SlotPtr& slot)
{
    QPointer<DetachedSingleViewersManagerPrivate> self(this);
    QPointer<QWidget> guarded(overlay);
    connect(overlay, &QWidget::customContextMenuRequested, this, [self, slot, guarded](const QPoint& local) {
        if (self && guarded)
            self->showSlotContextMenu(slot, guarded->mapToGlobal(local));
    });
}

// Needs a slot with a viewer and a member, which createOverlay() has made sure of.
QWidget* DetachedSingleViewersManagerPrivate::createBlurredOverlay(const SlotPtr& slot)
{
    const auto viewer = slot->viewer();
    const auto member = slot->roomMember();
    QPointer<DetachedSingleViewersManagerPrivate> self(this);
    BlurredVideoOverlayOptions options;
    options.showRoomNameButton = true;
    options.showCloseButton = true;
    options.userName = member->displayName();
    options.roomName = roomNameOf(member->roomId());
    auto* overlay = new BlurredVideoOverlayWidget(options);
    overlay->setContextMenuPolicy(Qt::CustomContextMenu);
    // Goes to the room of the viewer taken when the overlay was built, while attaching and closing
    // look at the slot when clicked.
    connect(overlay, &BlurredVideoOverlayWidget::roomNameButtonClicked, this, [viewer] {
        if (auto* rooms = core::Core::instance() ? core::Core::instance()->roomManager() : nullptr)
            rooms->selectRoom(viewer->roomId(), true);
    });
    connect(overlay, &BlurredVideoOverlayWidget::attachButtonClicked, this, [self, slot] {
        if (self)
            self->attachSlot(slot);
    });
    connect(overlay, &BlurredVideoOverlayWidget::closeButtonClicked, this, [self, slot] {
        if (self)
            self->stopViewing(slot);
    });
    // The handler asks the overlay where its menu button is, so it needs the overlay to be there
    // still.
    QPointer<BlurredVideoOverlayWidget> guarded(overlay);
    connect(overlay, &BlurredVideoOverlayWidget::optionsButtonClicked, this, [self, slot, guarded] {
        if (self && guarded)
            self->showSlotContextMenu(slot, guarded->menuAnchorGlobal());
    });
    connectContextMenu(overlay, slot);
    connect(overlay, &BlurredVideoOverlayWidget::upgradeButtonClicked, q,
        &DetachedSingleViewersManager::upgradeButtonOnBlurredVideoClicked);
    return overlay;
}

// Builds the overlay of a video that is not blurred. The buttons are settled here from the admin
// right and the member's restriction as they are now; a later change shows once the tile asks for
// a new overlay.
QWidget* DetachedSingleViewersManagerPrivate::createCommonOverlay(const SlotPtr& slot)
{
    const auto viewer = slot->viewer();
    const auto member = slot->roomMember();
    QPointer<DetachedSingleViewersManagerPrivate> self(this);
    const auto session = detachedSessionOf(member->roomId());
    const bool admin = session && session->isAdmin();
    CommonVideoOverlayWidget::Options options;
    options.showRoomName = true;
    options.showSendMessage = admin;
    // An admin sees one of the two: for a restricted member `showRestrict` is false and
    // `showUnrestrict` true. Someone who is not an admin gets neither, but has select user, gift
    // and next instead.
    options.showRestrict = admin && !member->isRestricted();
    options.showUnrestrict = admin && member->isRestricted();
    options.showBounce = admin;
    options.showSelectUser = !admin;
    options.showGift = !admin;
    options.showNext = !admin;
    options.userName = member->displayName();
    options.roomName = roomNameOf(member->roomId());
    auto* overlay = new CommonVideoOverlayWidget(options);
    overlay->setContextMenuPolicy(Qt::CustomContextMenu);
    using Overlay = CommonVideoOverlayWidget;
    connect(overlay, &Overlay::roomNameButtonClicked, this, [viewer] {
        if (auto* rooms = core::Core::instance() ? core::Core::instance()->roomManager() : nullptr)
            rooms->selectRoom(viewer->roomId(), true);
    });
    connect(overlay, &Overlay::attachButtonClicked, this, [self, slot] {
        if (self)
            self->attachSlot(slot);
    });
    connect(overlay, &Overlay::closeButtonClicked, this, [self, slot] {
        if (self)
            self->stopViewing(slot);
    });
    QPointer<Overlay> guardedOverlay(overlay);
    connect(overlay, &Overlay::selectUserButtonClicked, this, [self, slot, guardedOverlay] {
        // The window is looked up at the click, since its content is handed to the menu. If the
        // slot's window has gone or become the placeholder, no menu opens.
        widgets::DetachedWindow* window = self ? self->windowForSlot(slot) : nullptr;
        if (guardedOverlay && window)
            rooms::showSelectUserVideoMenu(
                slot, guardedOverlay->mapToGlobal(guardedOverlay->rect().center()), window->contentWidget());
    });
    connect(overlay, &Overlay::nextButtonClicked, this, [slot] {
        if (auto* videos = detachedVideos())
            videos->showNextVideo(slot);
    });
    connect(overlay, &Overlay::giftButtonClicked, this,
        [this, viewer] { emit q->giftButtonClicked(viewer->roomId(), viewer->userId()); });
    connect(overlay, &Overlay::sendMessageButtonClicked, this,
        [this, viewer] { emit q->sendMessageButtonClicked(viewer->userId()); });
    using Console = brevont::domain::RoomAdminConsole;
    // Pairs each admin button's signal with its console call, so that looking up the console and
    // the warning are written once. A further admin button needs a row here.
    const std::pair<void (Overlay::*)(), std::function<void(Console*, int)>> adminActions[] = {
        { &Overlay::restrictButtonClicked, [](Console* c, int uid) { c->takeMic(uid); } },
        { &Overlay::unrestrictButtonClicked, [](Console* c, int uid) { c->giveMic(uid); } },
        { &Overlay::bounceButtonClicked, [](Console* c, int uid) { c->bounce(uid, QString()); } },
    };
    for (const auto& [signal, act] : adminActions) {
        // `act = act` makes a copy for the handler: a structured binding cannot be captured by its
        // plain name in C++17, and a reference would dangle once this method returns.
        connect(overlay, signal, this, [self, slot, act = act] {
            // The console is null without a viewer, so a console that is there also vouches for
            // `slot->viewer()` in the call below.
            Console* console = self ? self->adminConsoleFor(slot) : nullptr;
            if (console)
                act(console, slot->viewer()->userId());
            else
                qWarning() << "detached video: no admin console for this room";
        });
    }
    connect(overlay, &Overlay::optionsButtonClicked, this, [self, slot, guardedOverlay] {
        if (self && guardedOverlay)
            self->showSlotContextMenu(slot, guardedOverlay->menuAnchorGlobal());
    });
    connectContextMenu(overlay, slot);
    return overlay;
}

// Shows the room's member menu for one video. The actions are connected for this one showing and
// disconnected at the end, so what is chosen during showForVideo() acts on this slot. Does nothing
// when the member or the room's controller is gone.
void DetachedSingleViewersManagerPrivate::showSlotContextMenu(const SlotPtr& slot, const QPoint& globalPoint)
{
    const auto member = slot ? slot->roomMember() : nullptr;
    rooms::RoomWidgetController* controller
        = member && roomWidgetManager ? roomWidgetManager->controllerForRoom(member->roomId()) : nullptr;
    rooms::RoomMemberContextMenuController* menu
        = controller ? controller->memberContextMenuController() : nullptr;
    if (!menu)
        return;
    QPointer<DetachedSingleViewersManagerPrivate> self(this);
    // Collected so that just these connections are undone below, leaving others on the same menu
    // controller alone.
    QVector<QMetaObject::Connection> connections;
    connections << connect(
        menu, &rooms::RoomMemberContextMenuController::viewNextVideoActionTriggered, this, [slot] {
            if (auto* videos = detachedVideos())
                videos->showNextVideo(slot);
        });
    connections << connect(menu, &rooms::RoomMemberContextMenuController::viewAnotherVideoActionTriggered,
        this, [self, slot, globalPoint] {
            // Looked up when the action is chosen, not when the menu opens, as the video may have
            // been closed or attached in between.
            widgets::DetachedWindow* window = self ? self->windowForSlot(slot) : nullptr;
            if (window)
                rooms::showSelectUserVideoMenu(slot, globalPoint, window->contentWidget());
        });
    // The menu closes when the slot changes while it is open.
    QPointer<QObject> context = new QObject(this);
    // The context object stands for this showing of the menu: a change of the slot deletes it, and
    // the menu was given it to notice that.
    connections << connect(
        slot.data(), &core::video::RoomVideoViewerSlot::changed, context.data(), &QObject::deleteLater);
    // Null is passed on as no parent when the slot has no window any more.
    widgets::DetachedWindow* window = windowForSlot(slot);
    menu->showForVideo(
        member->uid(), globalPoint, window ? window->contentWidget() : nullptr, context.data());
    // Still there when the slot did not change in the meantime; the QPointer is null if it was
    // already deleted.
    if (context)
        context->deleteLater();
    // Left in place, they would run again for the next member's menu, with this slot, and each
    // showing would add another set.
    for (const auto& connection : qAsConst(connections))
        QObject::disconnect(connection);
}

// The overlay of the user's own camera. It is built without a viewer too, before the camera is on;
// the room name is then empty.
QWidget* DetachedSingleViewersManagerPrivate::createSelfOverlay(const SlotPtr& slot)
{
    const auto viewer = slot ? slot->viewer() : nullptr;
    SelfOverlayVideoWidget::Options options;
    options.showRoomName = true;
    options.roomName = viewer ? roomNameOf(viewer->roomId()) : QString();
    auto* overlay = new SelfOverlayVideoWidget(options);
    // Reads the viewer at the click, because the camera may have been turned on or off since the
    // overlay was built. Both the stop and the close button use it.
    auto stop = [slot] {
        const auto v = slot ? slot->viewer() : nullptr;
        if (auto* videos = detachedVideos(); videos && v)
            videos->stopMyBroadcast(v->roomId());
    };
    connect(overlay, &SelfOverlayVideoWidget::stopButtonClicked, this, stop);
    connect(overlay, &SelfOverlayVideoWidget::closeVideoButtonClicked, this, stop);
    connect(overlay, &SelfOverlayVideoWidget::settingsButtonClicked, q,
        &DetachedSingleViewersManager::myBroadcastSettingsButtonClicked);
    // Same reason as for stopping: the room is the one the camera is shown in now, and without a
    // viewer the click does nothing.
    connect(overlay, &SelfOverlayVideoWidget::roomNameButtonClicked, this, [slot] {
        const auto v = slot ? slot->viewer() : nullptr;
        if (auto* rooms = core::Core::instance() ? core::Core::instance()->roomManager() : nullptr;
            rooms && v)
            rooms->selectRoom(v->roomId(), true);
    });
    return overlay;
}

// The tile for another member's video. It gets a function instead of a finished overlay, so that
// createOverlay() runs when the tile needs one and sees the slot's current state.
RoomVideoSlotWidgetInterface* DetachedSingleViewersManagerPrivate::createCommonTile(const SlotPtr& slot)
{
    QPointer<DetachedSingleViewersManagerPrivate> self(this);
    auto* tile = new CommonRoomVideoSlotWidget(
        slot, 0, [self, slot]() -> QWidget* { return self ? self->createOverlay(slot) : nullptr; },
        mainWindow());
    // The window's own close button and the overlay's do the closing here.
    tile->setClosable(false);
    // The connection below hangs on the slot and this manager, not on the tile. The slot can
    // outlive the tile, and the guard then makes the handler do nothing.
    QPointer<CommonRoomVideoSlotWidget> guarded(tile);
    connect(slot.data(), &core::video::RoomVideoViewerSlot::changed, this, [this, guarded] {
        if (guarded)
            onSlotChanged(guarded->slot());
    });
    return tile;
}

// The tile for the user's own camera, which may have no viewer yet; its publish button then starts
// the broadcast.
RoomVideoSlotWidgetInterface* DetachedSingleViewersManagerPrivate::createSelfTile(const SlotPtr& slot)
{
    QPointer<DetachedSingleViewersManagerPrivate> self(this);
    auto* tile = new SelfRoomVideoSlotWidget(
        slot, 0, [self, slot]() -> QWidget* { return self ? self->createSelfOverlay(slot) : nullptr; }, false,
        mainWindow());
    tile->setClosable(false);
    QPointer<SelfRoomVideoSlotWidget> guarded(tile);
    // The start menu opens 18 dpi-scaled units below the tile's menu anchor, and the room id
    // passed is a default one.
    connect(tile, &SelfRoomVideoSlotWidget::publishButtonClicked, this, [guarded] {
        if (guarded)
            startMyBroadcast(core::rooms::Id(),
                guarded->menuAnchorGlobal() + helpers::dpiScaledPoint(QPoint(0, 18)), guarded);
    });
    // For the own camera this leads to the branch of onSlotChanged() that moves the window to its
    // room or takes it away.
    connect(slot.data(), &core::video::RoomVideoViewerSlot::changed, this, [this, guarded] {
        if (guarded)
            onSlotChanged(guarded->slot());
    });
    return tile;
}

// A room window that is hidden does not count, so placement then goes by the main window. Null
// when there is neither.
QWidget* DetachedSingleViewersManagerPrivate::roomHost() const
{
    rooms::RoomWidgetController* current
        = roomWidgetManager ? roomWidgetManager->currentRoomController() : nullptr;
    QWidget* host = current ? current->window() : nullptr;
    return host && host->isVisible() ? host : mainWindow();
}

QVector<QRect> DetachedSingleViewersManagerPrivate::keepClearAreas() const
{
    // The title bar of the window that holds the room (and of the main window) and the room's own
    // controls: its top panel with the menu that leaves it, the grid's header with "View all", a
    // private room's call gallery and buttons, the microphone and the line being written.
    QVector<QRect> areas;
    rooms::RoomWidgetController* current
        = roomWidgetManager ? roomWidgetManager->currentRoomController() : nullptr;
    // Where the room sits in the main window both entries are the same and its title bar is listed
    // twice, which changes nothing for the placement.
    QWidget* hosts[] = { current ? current->window() : nullptr, mainWindow() };
    for (QWidget* host : hosts) {
        if (!host || !host->isVisible())
            continue;
        const QRect frame = diduda::base::frameOnScreen(host);
        auto* container = qobject_cast<diduda::WindowContainer*>(host);
        // The height of the system's frame above the window plus the header the container draws
        // itself. With a frame top at 100, a content top at 130 and no container the strip is 30
        // high; without a system frame and with a container header of 32 it is 32.
        const int header = host->geometry().top() - frame.top() + (container ? container->headerHeight() : 0);
        if (header > 0)
            areas << QRect(frame.topLeft(), QSize(frame.width(), header));
    }
    // The room itself, wherever it shows: in its own window it is no longer in its page.
    QWidget* room = current ? current->roomWidget() : nullptr;
    if (!room || !room->isVisible())
        return areas;
    // Searched through all levels of the room's widgets, so the controls are found however the
    // room is laid out.
    QVector<QWidget*> controls;
    for (auto* w : room->findChildren<rooms::RoomTopPanelWidget*>())
        controls << w;
    for (auto* w : room->findChildren<GridVideoBarHeader*>())
        controls << w;
    for (auto* w : room->findChildren<PrivateRoomVideoBarWidget*>())
        controls << w;
    for (auto* w : room->findChildren<rooms::PrivateRoomButtonsPanel*>())
        controls << w;
    for (auto* w : room->findChildren<rooms::RoomEditMessageWidget*>())
        controls << w;
    for (auto* w : room->findChildren<rooms::MicButtonWidget*>())
        controls << w;
    // The grid's pictures.
    for (auto* w : room->findChildren<GridSlotWrapper*>())
        controls << w;
    // Hidden controls keep their old geometry and would block places where nothing is seen.
    for (QWidget* control : qAsConst(controls)) {
        if (control->isVisible() && !control->size().isEmpty())
            areas << QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
    }
    return areas;
}

// Works with regions: the room's window minus its visible chat, plus the main window as far as it
// shows. The result is cut into rectangles, as the placement takes a list of those.
QVector<QRect> DetachedSingleViewersManagerPrivate::readAreas() const
{
    rooms::RoomWidgetController* current
        = roomWidgetManager ? roomWidgetManager->currentRoomController() : nullptr;
    QWidget* host = current ? current->window() : nullptr;
    QWidget* main = mainWindow();
    const bool hostShown = host && host->isVisible();
    // `main != host` matters when the room is inside the main window: adding the same frame a
    // second time would put back the chat that is cut out below.
    const bool mainShown = main && main != host && main->isVisible() && !main->isMinimized();
    QRegion read;
    // Must come before the chat is subtracted and the main window after it, or the chat's hole
    // would not be there at the end.
    if (hostShown)
        read += diduda::base::frameOnScreen(host);
    QWidget* room = current ? current->roomWidget() : nullptr;
    if (room && room->isVisible()) {
        for (auto* chat : room->findChildren<rooms::ChatlogAreaWidget*>()) {
            if (chat->isVisible())
                read -= QRect(chat->mapToGlobal(QPoint(0, 0)), chat->size());
        }
    }
    if (mainShown) {
        // The room's window is taken to lie over the main window, as it does when its videos
        // are opened from it, unless the main window is the one in use: what it hides of the
        // main window is not read.
        QRegion mainRead(diduda::base::frameOnScreen(main));
        if (hostShown && QApplication::activeWindow() != main)
            mainRead -= diduda::base::frameOnScreen(host);
        read += mainRead;
    }
    // QRegion gives rectangles that do not overlap. A frame with a hole in its middle comes out as
    // several of them, around the hole.
    return QVector<QRect>(read.begin(), read.end());
}

// For windows that must open or stay open: it gives a position even when nothing is free, whereas
// freeWindowPosition() may give none.
QPoint DetachedSingleViewersManagerPrivate::nextWindowPosition(const QSize& size, const QWidget* placed) const
{
    return nextDetachedWindowPosition(placementFor(placed), size);
}

// Stricter than nextWindowPosition(): whole windows of the program are kept clear, chat included,
// in place of just the controls and the areas that are read.
std::optional<QPoint> DetachedSingleViewersManagerPrivate::freeWindowPosition(
    const QSize& size, const QWidget* placed) const
{
    DetachedWindowPlacement placement = placementFor(placed);
    // Replaces the areas from placementFor() instead of adding to them. The other videos still
    // count, through `placement.windows`.
    placement.keepClear = programWindows(placed);
    return freeDetachedWindowPlace(placement, size);
}

// Goes through the application's top-level widgets that are shown and not minimised. The window
// being placed is left out, or its present position would block itself.
QVector<QRect> DetachedSingleViewersManagerPrivate::programWindows(const QWidget* placed) const
{
    // The top-level widget of each video is what the loop below meets, which need not be the
    // DetachedWindow object itself.
    QSet<const QWidget*> videos;
    for (widgets::DetachedWindow* window : windows)
        videos.insert(window->window());
    QVector<QRect> frames;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top == placed || videos.contains(top) || !top->isVisible() || top->isMinimized())
            continue;
        // Menus and tool tips are gone in a moment, and the desktop covers the whole screen, which
        // would leave no place at all.
        const Qt::WindowType type = top->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop)
            continue;
        frames << diduda::base::frameOnScreen(top);
    }
    return frames;
}

// Collects what both ways of placing need: the screen, the room's frame, the other videos and the
// areas to keep clear. It is built anew for each call, so windows moved a moment ago count at
// their new position.
DetachedWindowPlacement DetachedSingleViewersManagerPrivate::placementFor(const QWidget* placed) const
{
    DetachedWindowPlacement placement;
    QWidget* host = roomHost();
    // The screen is the one under the middle of the host's frame. Without a host it is the one at
    // the point (0, 0), and `room` keeps its default.
    placement.area = diduda::base::availableAreaAt(host ? diduda::base::frameOnScreen(host).center() : QPoint());
    if (host)
        placement.room = diduda::base::frameOnScreen(host);
    for (widgets::DetachedWindow* window : windows) {
        // A window being placed again must not avoid itself.
        if (window->window() == placed)
            continue;
        placement.windows << QRect(window->pos(), window->size());
        placement.overlap = window->contentsMargins().left();
    }
    placement.keepClear = keepClearAreas() + readAreas();
    placement.cascadeStep = helpers::dpiScaledPoint(QPoint(50, 50));
    return placement;
}

// Starts following a window that videos belong to. Calling it again for the same window, or with
// null, does nothing; otherwise each call would add another `destroyed` connection.
void DetachedSingleViewersManagerPrivate::watchHost(QObject* object)
{
    auto* host = qobject_cast<QWidget*>(object);
    if (!host || hostFrames.contains(host))
        return;
    // A hidden window is noted with a null frame, so that its first showing is recorded as a
    // starting point and not taken for a move.
    hostFrames.insert(host, host->isVisible() ? diduda::base::frameOnScreen(host) : QRect());
    host->installEventFilter(this);
    // The pointer serves just as the key to remove. A stale entry could otherwise be taken for a
    // new window at the same address, which would then not be watched.
    connect(host, &QObject::destroyed, this, [this, host] { hostFrames.remove(host); });
}

// Compares the watched window's frame with the one last seen and passes a difference to
// followHost(). It does not hold the event back, so the window handles it as usual.
bool DetachedSingleViewersManagerPrivate::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowStateChange
        || type == QEvent::Show) {
        // Holds because watchHost() installs this filter on widgets alone.
        auto* host = static_cast<QWidget*>(watched);
        const auto found = hostFrames.find(host);
        // While the window is hidden its last visible frame is kept, so a move made meanwhile is
        // made up for when it shows again.
        if (found != hostFrames.end() && host->isVisible()) {
            const QRect before = *found;
            // Stored before followHost() runs: events set off in there then compare with the new
            // frame, and the iterator is not needed after the call, which may lead to changes in
            // the table.
            const QRect now = diduda::base::frameOnScreen(host);
            *found = now;
            // A null `before` means the window has just been seen for the first time.
            if (!before.isNull() && before != now)
                followHost(host, before, now);
        }
    }
    return QObject::eventFilter(watched, event);
}

// Shifts the videos by as much as the window's top left corner moved. From (100, 100) to (150, 80)
// the shift is (50, -20), and a video at (900, 200) goes to (950, 180). Those that would leave the
// screen's area are put off until the others have moved. Growing also leads to a check for videos
// now covered.
void DetachedSingleViewersManagerPrivate::followHost(QWidget* host, const QRect& before, const QRect& now)
{
    const QPoint moved = now.topLeft() - before.topLeft();
    const bool grown = now.width() > before.width() || now.height() > before.height();
    QVector<QPair<widgets::DetachedWindow*, QPoint>> pushed;
    // A copy, so that changes to the member do not disturb the loop.
    const QVector<widgets::DetachedWindow*> all = windows;
    for (widgets::DetachedWindow* window : all) {
        QWidget* dialog = window->window();
        // Videos that belong to another window stay where they are, and hidden ones are not moved.
        if (window->parent() != host || !dialog || !dialog->isVisible())
            continue;
        const QRect shifted(window->pos() + moved, window->size());
        const QRect area = diduda::base::availableAreaAt(shifted.center());
        // An empty area means that no screen was found for the point, so there is nothing to fit
        // into and the plain shift is used.
        if (area.isEmpty() || area.contains(shifted))
            window->move(shifted.topLeft());
        else
            pushed.append({ window, diduda::base::movedInside(shifted, area).topLeft() });
    }
    // Once the others have moved: pushed off the screen.
    for (const auto& [window, inside] : qAsConst(pushed)) {
        // Placing an earlier one can hand its video back to the grid and take windows off the
        // list, so each is looked up by its address before it is used.
        if (windows.contains(window))
            placeElsewhere(window, inside);
    }
    if (!grown)
        return;
    // Once the room is laid out at its new size: its grid may have places again.
    QPointer<DetachedSingleViewersManagerPrivate> self(this);
    // The window may be closed before the timer runs.
    QPointer<QWidget> guardedHost(host);
    QTimer::singleShot(0, this, [self, guardedHost] {
        if (self && guardedHost)
            self->keepOffGrownHost(guardedHost);
    });
}

// Finds new places for the videos that the grown window now reaches. Just windows that show a
// video are moved, not the placeholder.
void DetachedSingleViewersManagerPrivate::keepOffGrownHost(QWidget* host)
{
    const QRect frame = diduda::base::frameOnScreen(host);
    // A copy, as placeElsewhere() may give a video back to the grid and onSlotRemoved() then edits
    // the member.
    const QVector<widgets::DetachedWindow*> shown = videoWindows;
    for (widgets::DetachedWindow* window : shown) {
        QWidget* dialog = window->window();
        if (window->parent() != host || !dialog || !dialog->isVisible()
            || !frame.intersects(QRect(window->pos(), window->size())))
            continue;
        // It grew over the video (maximised).
        placeElsewhere(window, nextWindowPosition(window->size(), dialog));
    }
}

void DetachedSingleViewersManagerPrivate::placeElsewhere(widgets::DetachedWindow* window, const QPoint& fallback)
{
    // A free place; else one the grid handed over goes back into the grid where it has one, or
    // waits for a place there, as it would have when it came; one the user took out stays out, at
    // `fallback`.
    if (const std::optional<QPoint> free = freeWindowPosition(window->size(), window->window())) {
        // The window's own present place did not stand in the way: it is passed as the one being
        // placed.
        window->move(*free);
        return;
    }
    DetachedRoomVideoSlotWidget* body = bodyOf(window);
    const SlotPtr slot = body && body->contentWidget() ? body->contentWidget()->slot() : nullptr;
    auto* videos = detachedVideos();
    // Set when the window was opened because the grid had no place, not when the user detached the
    // video.
    const bool handedOver = overflowWindows.contains(window);
    if (handedOver && slot && slot->kind() == 0 && videos && videos->canAttachSlot(slot)) {
        videos->attachSlot(slot);
        return;
    }
    if (handedOver && slot && slot->viewer()) {
        // Noted as waiting before the viewing stops, while the slot still has its viewer to take
        // the ids from.
        waitForGridPlace(slot->viewer()->roomId(), slot->viewer()->userId());
        stopViewing(slot);
        return;
    }
    // Reached by videos the user took out, by the own camera without an overflow mark and by the
    // placeholder, which has no slot: these stay open even if they cover something.
    window->move(fallback);
}

// Runs after another room is selected. The controls are measured once, as moving videos does not
// shift them, while the place for each window is worked out afresh so that two moved windows do
// not pick the same one unseen.
void DetachedSingleViewersManagerPrivate::clearRoomControls()
{
    const QVector<QRect> controls = keepClearAreas();
    for (widgets::DetachedWindow* window : qAsConst(windows)) {
        QWidget* dialog = window->window();
        if (!dialog || !dialog->isVisible())
            continue;
        const QRect rect(window->pos(), window->size());
        const bool over = std::any_of(controls.begin(), controls.end(),
            [&rect](const QRect& control) { return control.intersects(rect); });
        if (over)
            window->move(nextWindowPosition(window->size(), dialog));
    }
}

// Builds the window around the tile, sizes and places it and connects its buttons, but neither
// shows nor lists it: onSlotAdded() does that. The parent must be set before watchHost(), and the
// size known before a place is sought.
widgets::DetachedWindow* DetachedSingleViewersManagerPrivate::createWindow(
    RoomVideoSlotWidgetInterface* tile, bool overflow)
{
    auto* body = new DetachedRoomVideoSlotWidget(tile);
    const int header = body->headerHeight();
    const double ratio = double(minimumContentSize.width()) / minimumContentSize.height();
    // Limits the window to the primary screen's free area, or to 1920 x 1080 when there is no
    // screen.
    QScreen* screen = QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableSize() : QSize(1920, 1080);
    QSize maximum;
    // The largest size that keeps the picture's ratio under a header that does not scale. For 1920
    // x 1080, a header of 40 and a ratio of 4:3, 1920 / 1040 is above the ratio, so the height
    // decides: 1386 x 1080. On a tall screen the width decides instead.
    if (double(available.width()) / (available.height() - header) > ratio)
        maximum = QSize(int((available.height() - header) * ratio), available.height());
    else
        maximum = QSize(available.width(), int(header + available.width() / ratio));
    body->setMinimumSize(minimumContentSize.width(), minimumContentSize.height() + header);
    body->setMaximumSize(maximum);
    auto* window = new widgets::DetachedWindow(mainWindow());
    // Drops the entries of windows deleted since, which keeps the list from growing with each
    // video opened.
    madeWindows.removeAll(nullptr);
    madeWindows.append(window);
    window->setContentWidget(body);
    window->setHeaderHeight(header);
    window->setKeepAspectRatio(true, ratio);
    // The main window stays the parent when no room is current.
    if (rooms::RoomWidgetController* current
        = roomWidgetManager ? roomWidgetManager->currentRoomController() : nullptr)
        window->setParentWindow(current->window());
    // Follows whichever window the video now belongs to, the room's or the main one.
    watchHost(window->parent());
    // An unknown preset opens the window at its smallest. Every window of the videos the same size:
    // where the screen has no free place for it, a video the grid had no place for waits for one
    // there instead of lying over the room.
    const QSize size
        = windowSizes.value(settings ? settings->detachedVideoWindowSize() : 1, minimumContentSize);
    const QMargins m = window->contentsMargins();
    // The preset is the size of the picture, so header and margins come on top: 320 x 240 with
    // margins of 5 and a header of 30 gives 330 x 280. Without settings preset 1 is used.
    const QSize windowSize = size + QSize(m.left() + m.right(), header + m.top() + m.bottom());
    // The new window is neither listed nor shown yet, so it does not count as an obstacle to
    // itself.
    std::optional<QPoint> at = freeWindowPosition(windowSize);
    // Undoes the window before `destroyed` is connected, so forget() is not called for it. The
    // tile passed in must not be used by the caller after a null result.
    if (!at && overflow) {
        madeWindows.removeAll(window);
        delete window->contentWidget();
        delete window;
        return nullptr;
    }
    // One the user took out opens all the same, where it hides the least.
    if (!at)
        at = nextWindowPosition(windowSize);
    window->resize(windowSize);
    window->move(*at);
    // Above the room's window when the program brings that forward: without a window manager
    // nothing else keeps it there.
    helpers::keepAboveItsWindow(window->window());
    QPointer<widgets::DetachedWindow> guarded(window);
    connect(window, &widgets::DetachedWindow::closeButtonClicked, this, [this, guarded] {
        if (guarded)
            onWindowCloseRequested(guarded);
    });
    // The pointer as it was made: by `destroyed` the window is only a QObject, and casting it back is
    // undefined.
    connect(window, &QObject::destroyed, this, [this, window] { forget(window); });
    QPointer<DetachedRoomVideoSlotWidget> guardedBody(body);
    connect(body, &DetachedRoomVideoSlotWidget::attachButtonClicked, this, [this, guardedBody] {
        if (guardedBody)
            onAttachButtonClicked(guardedBody);
    });
    // A full grid takes nothing back: the button says so instead of doing nothing when clicked.
    body->setAttachCheck([guardedBody] {
        const SlotPtr slot
            = guardedBody && guardedBody->contentWidget() ? guardedBody->contentWidget()->slot() : nullptr;
        // Without a slot there is nothing that could be refused.
        if (!slot)
            return true;
        // An own camera that is off needs no place in the grid: the click removes its slot in
        // onAttachButtonClicked().
        if (slot->kind() == 1 && !slot->viewer())
            return true;
        auto* videos = detachedVideos();
        return videos && videos->canAttachSlot(slot);
    });
    return window;
}

// Runs from `destroyed`, so the pointer is compared as an address and not followed. Finding
// nothing is normal: onSlotRemoved() has taken the window off the lists long before its posted
// deletion.
void DetachedSingleViewersManagerPrivate::forget(widgets::DetachedWindow* window)
{
    windows.removeAll(window);
    videoWindows.removeAll(window);
    overflowWindows.remove(window);
    if (placeholderWindow == window)
        placeholderWindow = nullptr;
}

// Turns a new slot into a window: kind 0 is another member's video, kind 1 the own camera, other
// kinds are ignored. It makes the tile, asks createWindow() for a window and then lists and shows
// it. If there is no room on the screen for a video the grid passed on, the video is set waiting
// instead.
void DetachedSingleViewersManagerPrivate::onSlotAdded(const SlotPtr& slot)
{
    if (!slot)
        return;
    RoomVideoSlotWidgetInterface* tile = nullptr;
    if (slot->kind() == 0)
        tile = createCommonTile(slot);
    else if (slot->kind() == 1) {
        tile = createSelfTile(slot);
        // A camera that is on from the start counts as shown, so that turning it off later closes
        // the window.
        if (slot->viewer())
            ownSlotsShown.insert(slot.data());
    } else
        return;
    const bool overflow = takeGridOverflow(slot->viewer());
    // The own camera opens in any case: the overflow rule, which may refuse a window, is passed on
    // for kind 0 alone.
    widgets::DetachedWindow* window = createWindow(tile, overflow && slot->kind() == 0);
    if (!window) {
        // No free place on the screen: the video is not watched until the grid has a place.
        if (slot->viewer())
            waitForGridPlace(slot->viewer()->roomId(), slot->viewer()->userId());
        // Put off until the model has finished announcing the slot, since stopping now could make
        // it remove the slot in the middle of that.
        QPointer<DetachedSingleViewersManagerPrivate> self(this);
        QTimer::singleShot(0, this, [self, slot] {
            if (self)
                self->stopViewing(slot);
        });
        return;
    }
    // The mark lets placeElsewhere() give this video back to the grid later.
    if (overflow)
        overflowWindows.insert(window);
    // The video is on screen now, so an earlier note that it waits for a place in the grid is
    // taken back.
    if (slot->kind() == 0 && slot->viewer())
        takeWaitingForGridPlace(slot->viewer()->roomId(), { slot->viewer()->userId() });
    videoWindows.append(window);
    windows.append(window);
    window->show();
}

// The end of the usual ways to close a video: closing, stopping and attaching lead here through
// the model's signal.
void DetachedSingleViewersManagerPrivate::onSlotRemoved(const SlotPtr& slot)
{
    // The set holds bare addresses; one left behind could match a later slot made at the same
    // place.
    ownSlotsShown.remove(slot.data());
    widgets::DetachedWindow* window = windowForSlot(slot);
    if (!window)
        return;
    // Off the lists first, so that placement and lookups pass over the window while it waits for
    // its deletion.
    videoWindows.removeAll(window);
    windows.removeAll(window);
    overflowWindows.remove(window);
    // The content goes at once and stops listening to the slot. The window itself goes later,
    // since this can run inside its own close signal, by way of onWindowCloseRequested() and the
    // model.
    delete window->contentWidget();
    window->deleteLater();
}

// Keeps the window open when a video ends by the restriction timeout and swaps its content for the
// upgrade placeholder. An earlier placeholder is closed first.
void DetachedSingleViewersManagerPrivate::onSlotRestrictionTimeout(const SlotPtr& slot)
{
    if (placeholderWindow)
        placeholderWindow->close();
    widgets::DetachedWindow* window = windowForSlot(slot);
    if (!window)
        return;
    // From here on windowForSlot() does not find it, so a removal of the slot does not take the
    // placeholder away. It stays in `windows` and is still placed and moved along.
    videoWindows.removeAll(window);
    auto* wrapper = new DetachedUpgradePlaceholderWrapperWidget();
    wrapper->setMinimumSize(
        minimumContentSize.width(), wrapper->headerHeight() + minimumContentSize.height());
    // The old content is remembered and deleted after the new one is in, so the window is not left
    // pointing at a deleted widget.
    QWidget* previous = window->contentWidget();
    window->setContentWidget(wrapper);
    window->setHeaderHeight(wrapper->headerHeight());
    delete previous;
    placeholderWindow = window;
    QPointer<widgets::DetachedWindow> guarded(window);
    // Shared by the attach and the close button: there is no video left to put back, so both just
    // close the window.
    auto close = [guarded] {
        if (guarded)
            guarded->close();
    };
    connect(wrapper, &DetachedUpgradePlaceholderWrapperWidget::attachButtonClicked, this, close);
    connect(wrapper->placeholderWidget(), &UpgradePlaceholderWidget::closeButtonClicked, this, close);
    connect(wrapper->placeholderWidget(), &UpgradePlaceholderWidget::upgradeButtonClicked, q,
        &DetachedSingleViewersManager::upgradeButtonOnPlaceholderWidgetClicked);
}

// Decides what closing means. The placeholder is deleted here, as no slot stands behind it any
// more. For a video the slot or the viewing is ended, and the window follows in onSlotRemoved().
void DetachedSingleViewersManagerPrivate::onWindowCloseRequested(widgets::DetachedWindow* window)
{
    if (!videoWindows.contains(window)) {
        // Windows that are in neither role are already on their way out, and a second request is
        // ignored.
        if (window == placeholderWindow) {
            placeholderWindow = nullptr;
            windows.removeAll(window);
            delete window->contentWidget();
            window->deleteLater();
        }
        return;
    }
    DetachedRoomVideoSlotWidget* body = bodyOf(window);
    const SlotPtr slot = body && body->contentWidget() ? body->contentWidget()->slot() : nullptr;
    if (!slot)
        return;
    const auto viewer = slot->viewer();
    // An own camera that was not turned on yet: there is no broadcast to stop, just a slot to
    // remove.
    if (!viewer) {
        viewersModel->removeSlot(slot);
    } else if (slot->kind() == 1) {
        // The room comes from the viewer taken above, as the slot may lose its viewer once the
        // broadcast stops.
        if (auto* videos = detachedVideos())
            videos->stopMyBroadcast(viewer->roomId());
        viewersModel->removeSlot(slot);
    } else {
        stopViewing(slot);
    }
}

// For another member's video just the title is brought up to date. The own camera has three cases:
// on, it moves to its room's window; off after having been on, its window goes; not on yet, it
// belongs to the main window.
void DetachedSingleViewersManagerPrivate::onSlotChanged(const SlotPtr& slot)
{
    widgets::DetachedWindow* window = windowForSlot(slot);
    if (!window)
        return;
    if (slot->kind() == 0) {
        if (DetachedRoomVideoSlotWidget* body = bodyOf(window))
            body->updateTitle();
        return;
    }
    QWidget* parent = mainWindow();
    if (!slot->viewer() && ownSlotsShown.contains(slot.data())) {
        // The camera was turned off: its window goes with it. Once the emission is over, as the
        // window's content listens to this slot too.
        ownSlotsShown.remove(slot.data());
        QPointer<DetachedSingleViewersManagerPrivate> self(this);
        // Everything is checked again when the timer runs: the camera may be back on, or the
        // window closed, by then.
        QTimer::singleShot(0, this, [self, slot] {
            if (self && self->viewersModel && !slot->viewer() && self->windowForSlot(slot))
                self->viewersModel->removeSlot(slot);
        });
        return;
    }
    if (slot->viewer()) {
        // Remembered so that the next change without a viewer is read as turned off and not as not
        // yet started.
        ownSlotsShown.insert(slot.data());
        parent = parentWindowFor(slot);
        // The room has no window to belong to, so the video keeps the parent it has.
        if (!parent)
            return;
    }
    window->setParentWindow(parent);
    watchHost(parent);
    // Qt hides a widget when its parent changes, so it has to be shown again.
    window->show();
}

// Gives each video a new parent: the window of its own room when the mode is on, the main window
// when it is off. The placeholder is not in this list and keeps its parent.
void DetachedSingleViewersManagerPrivate::onMultiWindowModeChanged()
{
    const bool on = settings && settings->multiWindowMode();
    for (widgets::DetachedWindow* window : videoWindows) {
        DetachedRoomVideoSlotWidget* body = bodyOf(window);
        const SlotPtr slot = body && body->contentWidget() ? body->contentWidget()->slot() : nullptr;
        QWidget* parent = on ? parentWindowFor(slot) : mainWindow();
        // A video whose room has no window stays under its present parent.
        if (on && !parent)
            continue;
        window->setParentWindow(parent);
        watchHost(parent);
        window->show();
    }
}

// For an own camera that is off, attaching means giving up the separate slot. Any other slot goes
// back into the grid if there is a place.
void DetachedSingleViewersManagerPrivate::onAttachButtonClicked(DetachedRoomVideoSlotWidget* body)
{
    const SlotPtr slot = body && body->contentWidget() ? body->contentWidget()->slot() : nullptr;
    if (!slot)
        return;
    if (slot->kind() == 1 && !slot->viewer()) {
        viewersModel->removeOwnSlot();
        return;
    }
    attachSlot(slot);
}

// Fills the private part before it connects anything, as the handlers use these fields. The room
// widget manager becomes the QObject parent and so owns this object.
DetachedSingleViewersManager::DetachedSingleViewersManager(ui::rooms::RoomWidgetManager* roomWidgetManager,
    brevont::domain::SettingsRepository* settings, std::function<QWidget*()> mainWindow)
    : QObject(roomWidgetManager)
    , d(std::make_unique<DetachedSingleViewersManagerPrivate>())
{
    d->q = this;
    d->roomWidgetManager = roomWidgetManager;
    d->settings = settings;
    d->mainWindowFunction = std::move(mainWindow);
    d->minimumContentSize = QSize(helpers::dpiScaledX(160), helpers::dpiScaledY(120));
    // The index is the value stored in the settings, so the order must stay. All four have the 4:3
    // shape that the windows keep.
    const QSize presets[] = { { 160, 120 }, { 320, 240 }, { 480, 360 }, { 640, 480 } };
    for (int i = 0; i < 4; ++i)
        d->windowSizes.insert(i, helpers::dpiScaledSize(presets[i]));
    // Asked once: if the Core or its repository is not there yet, the model stays null and no
    // video windows are opened by this object.
    auto* videos = detachedVideos();
    d->viewersModel = videos ? videos->singleVideoViewersModel() : nullptr;
    if (settings) {
        // With the private object as context, the connection ends when that is destroyed, so the
        // handler cannot run on a deleted `d`.
        connect(settings, &brevont::domain::SettingsRepository::multiWindowModeChanged, d.get(),
            [this] { d->onMultiWindowModeChanged(); });
    }
    if (auto* state = core::Core::instance() ? core::Core::instance()->sessionState() : nullptr) {
        // The placeholder has no slot whose removal would close it, so logging out has to do it
        // here.
        connect(state, &core::SessionState::loggedOut, d.get(), [this] {
            if (d->placeholderWindow) {
                d->placeholderWindow->close();
                d->placeholderWindow = nullptr;
            }
        });
    }
    if (auto* rooms = core::Core::instance() ? core::Core::instance()->roomManager() : nullptr) {
        // Once the room shown now has been laid out: its controls may lie where another room's
        // videos are.
        connect(rooms, &core::rooms::Manager::roomSelected, d.get(),
            [this] { QTimer::singleShot(0, d.get(), [this] { d->clearRoomControls(); }); });
    }
    // The connections above do not need the model; those below do.
    if (!d->viewersModel)
        return;
    using Model = core::video::SingleVideoViewersModel;
    connect(d->viewersModel, &Model::slotAdded, d.get(), [this](int, SlotPtr slot) { d->onSlotAdded(slot); });
    connect(d->viewersModel, &Model::slotRemoved, d.get(), [this](SlotPtr slot) { d->onSlotRemoved(slot); });
    connect(d->viewersModel, &Model::slotRemovedDueToRestrictionTimeout, d.get(),
        [this](SlotPtr slot) { d->onSlotRestrictionTimeout(slot); });
}

// Defined here, where the private class is complete, as std::unique_ptr needs that to delete it.
// Deleting it also deletes the windows.
DetachedSingleViewersManager::~DetachedSingleViewersManager() = default;

// A copy of the list, without the placeholder. The windows stay owned by this manager and may be
// deleted at any later event.
QVector<ui::widgets::DetachedWindow*> DetachedSingleViewersManager::videoWindows() const
{
    return d->videoWindows;
}

// Null unless a restriction timeout has left a placeholder open.
ui::widgets::DetachedWindow* DetachedSingleViewersManager::placeholderWindow() const
{
    return d->placeholderWindow;
}

} // namespace ui::video
