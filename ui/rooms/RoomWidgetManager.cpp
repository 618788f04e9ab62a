/*
 * Keeps one controller per joined room in step with the rooms core, and shows sliders for mentions
 * and highlighted words. The constructor connects the signals of the core, settings, video and
 * slider services to the private object, whose handlers find the room's controller by id and act
 * on it. A join creates the controller and puts its page in the stack, a selection brings it to
 * the front, and an exit takes it out and deletes it later. Sliders are remembered by id when
 * shown, so that a later activation can be led back to its room or message. Services may be
 * absent, and the handlers then skip what depends on them.
 */
#include "ui/rooms/RoomWidgetManager.h"
#include "ui/menu_events/MenuEvent.h"
#include "ui/rooms/video/DetachedSingleViewersManager.h"

#include "core/Core.h"
#include "core/rooms/IInfo.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/Session.h"
#include "core/rooms/unlisted/PrivateRoomsApi.h"
#include "core/video/VideoViewerManager.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/settings/SettingsRepository.h"
#include "duzi/display/Pixmaps.h"
#include "duzi/utils/TextUtils.h"
#include "ui/gifts/GiftStoreController.h"
#include "ui/helpers/Dpi.h"
#include "ui/helpers/WindowFront.h"
#include "ui/rooms/RoomHost.h"
#include "ui/rooms/RoomWidgetController.h"
#include "ui/rooms/RoomWidgetManager_p.h"
#include "ui/sliders/Manager.h"
#include "ui/sounds/Sounds.h"
#include "ui/zez/MessageBoxes.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWindow>

namespace ui::rooms {

namespace {

// The highlighted-word notification sound.
constexpr int highlightedWordSound = 8;
// Join source of a room opened from a mention slider.
constexpr int mentionSliderJoinSource = 33;
// How long a mention slider waits for the sender's picture being fetched.
constexpr int mentionPictureWaitMs = 3000;

} // namespace

// A null core gives services that are all empty, which the manager accepts. The mainWindow
// function stays unset here, so the host's main window is used.
RoomWidgetManagerServices RoomWidgetManagerServices::fromCore(core::Core* core)
{
    RoomWidgetManagerServices services;
    if (core) {
        services.rooms = core->roomManager();
        services.roomBrowser = core->roomBrowser();
        services.privateRooms = core->privateRoomsApi();
        services.settings = core->applicationSettingsRepository();
        services.videos = core->videoViewerManager();
        services.userPictures = core->userProfilePictureRepository();
    }
    return services;
}

RoomWidgetManagerPrivate::RoomWidgetManagerPrivate(RoomWidgetManager* q)
    : q(q)
{
}

QWidget* RoomWidgetManagerPrivate::mainWindow() const
{
    // Once this function is set its answer is final: a null from it does not fall back to the
    // host's window.
    if (services.mainWindow)
        return services.mainWindow();
    return mainInteractor ? mainInteractor->mainWindow() : nullptr;
}

RoomWidgetManagerPrivate::~RoomWidgetManagerPrivate()
{
    // The list is emptied before the deletes, so a lookup made while a controller is being
    // destroyed finds nothing instead of a half-deleted entry. Deleting here also means that the
    // controllers go while this object's members still exist.
    const QVector<RoomWidgetController*> open = controllers;
    controllers.clear();
    qDeleteAll(open);
}

void RoomWidgetManagerPrivate::onRoomJoined(const core::rooms::Id& roomId)
{
    const QSharedPointer<core::rooms::Session> session
        = services.rooms ? services.rooms->findSession(roomId) : nullptr;
    if (!session)
        return;
    // Connected only for a room whose session was found, with this object as context, so the
    // connection ends with either side.
    connect(session.data(), &core::rooms::Session::highlightedWordReceived, this,
        [this, roomId](const QString& word) { onHighlightedWordReceived(roomId, word); });
    // One call, one place: a new call's room takes the place of the notices of calls that ended.
    if (session->isTransientPrivateRoom() && services.rooms) {
        // Walks a copy, because onRoomExited takes entries out of the list and a close may lead
        // there. The new room's controller is appended only after this loop, so it cannot be among
        // those closed.
        for (RoomWidgetController* ended : QVector<RoomWidgetController*>(controllers)) {
            if (!ended->showsEndedCall())
                continue;
            if (const auto old = services.rooms->findSession(ended->roomId()))
                old->close();
        }
    }
    auto* controller = new RoomWidgetController(
        session, giftStoreController, roomMicHotkey, mainInteractor, this, services.settings);
    controllers.append(controller);
    // The page enters the stack and becomes current in both modes; only afterwards is the room
    // detached into its own window or attached.
    if (stackedWidget && controller->widget()) {
        stackedWidget->addWidget(controller->widget());
        stackedWidget->setCurrentWidget(controller->widget());
    }
    if (multiWindowMode)
        controller->detach();
    else
        controller->attach();
    const core::rooms::Id id = controller->roomId();
    // The id waits here if the creation was reported before the join. It is removed on use, so
    // leaving and joining the same room again does not bring the sharing dialog back.
    if (newPrivateRooms.contains(id)) {
        newPrivateRooms.removeAll(id);
        controller->showLinkSharingDialogWhenJoined();
    }
}

// Creation and join can be reported in either order. If the room's controller already exists it is
// told directly; otherwise the id is kept in newPrivateRooms until onRoomJoined picks it up.
void RoomWidgetManagerPrivate::onPrivateRoomCreated(int privateId)
{
    const core::rooms::Id id = core::rooms::Id::fromPrivateId(privateId);
    if (RoomWidgetController* controller = q->controllerForRoom(id))
        controller->showLinkSharingDialogWhenJoined();
    else
        newPrivateRooms.append(id);
}

// The room no longer exists: staying in it would keep the camera and microphone of a room nobody
// can reach. Its owner leaves as by Close Room; the service puts the other members out.
void RoomWidgetManagerPrivate::onPrivateRoomDeleted(int privateId)
{
    // Done even without a rooms service or a session: a room deleted before its window opened must
    // not leave its id waiting.
    newPrivateRooms.removeAll(core::rooms::Id::fromPrivateId(privateId));
    if (!services.rooms)
        return;
    if (const QSharedPointer<core::rooms::Session> session
        = services.rooms->findSession(core::rooms::Id::fromPrivateId(privateId)))
        session->close();
}

// A selection that arrives for a room without a controller is ignored. Otherwise the room is
// brought to the front in the way the current mode needs, and only then do the how-to and the
// input focus follow, so that they land in a window already raised.
void RoomWidgetManagerPrivate::onRoomSelected(const core::rooms::Id& roomId)
{
    RoomWidgetController* controller = q->controllerForRoom(roomId);
    if (!controller)
        return;
    if (multiWindowMode) {
        controller->raiseDetachedWindow();
    } else {
        if (stackedWidget && controller->widget())
            stackedWidget->setCurrentWidget(controller->widget());
        if (QWidget* main = mainWindow())
            helpers::bringWindowToFront(main);
    }
    controller->showHowToIfNeeded();
    controller->focusInput();
}

void RoomWidgetManagerPrivate::onRoomExited(const core::rooms::Id& roomId)
{
    // At once: a store opened later for a new window of the same room must stay.
    if (giftStoreController)
        giftStoreController->closeForRoom(roomId);
    RoomWidgetController* controller = q->controllerForRoom(roomId);
    if (!controller)
        return;
    // This may run inside a click on the room's own window (Close Room, closing the detached
    // window): the page leaves the stack and the window is hidden now, the objects go after the
    // click has unwound.
    controllers.removeOne(controller);
    // The page can already be gone, since the stack owns it and may have been deleted first.
    if (QWidget* page = controller->widget()) {
        if (stackedWidget)
            stackedWidget->removeWidget(page);
        page->hide();
    }
    if (controller->isDetached()) {
        if (QWidget* window = controller->window())
            window->hide();
    }
    // From here only the deferred delete owns the controller: it is out of the list, so the
    // destructor will not delete it, and without a parent it is not deleted as a child either.
    controller->setParent(nullptr);
    controller->deleteLater();
}

// Reached both when the user becomes known and when the setting changes, so the same value can
// arrive twice. Example: with the stored mode false and the setting true, the first call detaches
// every open room, and a second call finds true equal to true and returns.
void RoomWidgetManagerPrivate::updateMultiWindowMode()
{
    if (!services.settings)
        return;
    const bool value = services.settings->multiWindowMode();
    if (value == multiWindowMode)
        return;
    // Stored before the loop, so anything that detaching or attaching sets off already sees the
    // new mode.
    multiWindowMode = value;
    for (RoomWidgetController* controller : qAsConst(controllers)) {
        if (value)
            controller->detach();
        else
            controller->attach();
    }
}

void RoomWidgetManagerPrivate::onMainWindowActiveChanged()
{
    // The main window's activation says something about a chat only while the main view shows a
    // room; in other view states the session's visibility flag is left as it is.
    if (mainViewState != helpers::MainViewState::Room || !services.rooms)
        return;
    const QSharedPointer<core::rooms::Session> session
        = services.rooms->findSession(services.rooms->selectedRoomId());
    QWidget* main = mainWindow();
    if (session && main)
        session->setChatVisible(main->isActiveWindow());
}

// Shows a slider for a mention unless the user is already looking at that room. The sender's
// picture decides the timing: without a repository, or with a picture that is ready, the slider
// appears at once; with a picture still loading it is held back until the picture arrives, the
// update is aborted or the time runs out.
void RoomWidgetManagerPrivate::onRoomMentionReceived(const QSharedPointer<core::rooms::IInfo>& info,
    brevont::domain::UserId senderId, const QString& senderNickName, const QString& text,
    brevont::domain::ServerMessageId messageId)
{
    if (!info)
        return;
    RoomWidgetController* controller = q->controllerForRoom(info->id());
    // All conditions must hold to suppress the slider. A room whose window is active but whose
    // widget is hidden, for instance behind another page, still gets one.
    if (controller && controller->window() && controller->window()->isActiveWindow()
        && controller->isRoomWidgetVisible())
        return;
    RoomMention mention;
    mention.roomId = info->id();
    mention.roomName = info->name();
    // The directory may not know the room's name; the open room does.
    if (mention.roomName.isEmpty() && services.rooms) {
        if (const auto session = services.rooms->findSession(mention.roomId); session && session->info())
            mention.roomName = session->info()->name();
    }
    mention.senderId = senderId;
    mention.senderNickName = senderNickName;
    mention.messageId = messageId;
    mention.text = text;
    brevont::domain::UserProfilePictureRepository* pictures = services.userPictures.get();
    if (!pictures) {
        showMentionSlider(mention, QPixmap());
        return;
    }
    const QSize size = helpers::dpiScaledSize(QSize(44, 44));
    // Kept for the whole wait: its pixmap is what the slider falls back to on an abort or a
    // timeout.
    const brevont::domain::ProfilePicture first = pictures->profilePicture(senderId, senderNickName, size);
    if (!first.isLoading) {
        showMentionSlider(mention, first.pixmap);
        return;
    }
    // One slider per mention, with whichever comes first: the new picture, the end of a failed update,
    // or the time limit (a picture that never comes must not lose the mention).
    auto* waiting = new QObject(this);
    // A child of the waiting object, which is itself a child of this one, so the timer and both
    // connections vanish together if the manager is destroyed during the wait.
    auto* limit = new QTimer(waiting);
    limit->setSingleShot(true);
    // Ends the wait exactly once. The waiting object lives on until its deferred delete runs, so
    // the timer has to be stopped and the connections cut here, or a second signal in between
    // would show the same mention twice. Example: a picture after 1000 ms shows the slider then
    // and the timeout at 3000 ms never comes; with no picture the timeout shows it with the first
    // pixmap.
    auto finish = [this, waiting, limit, pictures, mention](const QPixmap& picture) {
        limit->stop();
        QObject::disconnect(pictures, nullptr, waiting, nullptr);
        waiting->deleteLater();
        showMentionSlider(mention, picture);
    };
    // The signal is raised for other users too and carries only an id, hence the comparison and
    // the fresh read from the repository.
    connect(pictures, &brevont::domain::UserProfilePictureRepository::profilePictureChanged, waiting,
        [=](brevont::domain::UserId userId) {
            if (userId == mention.senderId)
                finish(pictures->profilePicture(mention.senderId, mention.senderNickName, size).pixmap);
        });
    connect(pictures, &brevont::domain::UserProfilePictureRepository::profilePictureUpdateAborted, waiting,
        [=](brevont::domain::UserId userId) {
            if (userId == mention.senderId)
                finish(first.pixmap);
        });
    connect(limit, &QTimer::timeout, waiting, [=] { finish(first.pixmap); });
    limit->start(mentionPictureWaitMs);
}

void RoomWidgetManagerPrivate::showMentionSlider(const RoomMention& mention, const QPixmap& picture)
{
    if (!slidersManager)
        return;
    // Each name in its own isolate: an override in the nickname must not turn the rest of the title.
    const QString title = QCoreApplication::translate("Sliders", "%1 mentioned you in %2")
                              .arg(duzi::utils::displayedText(mention.senderNickName),
                                  duzi::utils::displayedText(mention.roomName));
    const int sliderId = slidersManager->showNotification(
        title, mention.text, picture.isNull() ? picture : circularPixmap(picture), QPixmap());
    // Each mention gets a slider of its own, even several from one room, since each leads to a
    // different message.
    mentionSliders.insert(sliderId, MentionSliderTarget { mention.roomId, mention.messageId });
}

// Sound and slider have separate settings, so either can come without the other. A room has at
// most one word slider: a new word rewrites the text of the one on screen.
void RoomWidgetManagerPrivate::onHighlightedWordReceived(const core::rooms::Id& roomId, const QString& word)
{
    if (!services.settings)
        return;
    if (services.settings->playSoundHighlightedWord())
        sounds::play(highlightedWordSound);
    if (!services.settings->notificationHighlightedWordUsed() || !slidersManager)
        return;
    const auto session = services.rooms ? services.rooms->findSession(roomId) : nullptr;
    const QString roomName = session && session->info() ? session->info()->name() : QString();
    // One substitution: a word holding "%2" stays as typed.
    const QString text
        = QCoreApplication::translate("Sliders", "%1 was just typed in %2")
              .arg(duzi::utils::displayedText(word), duzi::utils::displayedText(roomName));
    const int existing = wordSliderForRoom(roomId);
    // Relies on updateNotification returning false for -1, the value for no slider. Example: the
    // first word finds -1 and shows a slider, say with id 7; the next word updates 7 and returns;
    // if that update fails, 7 is removed and a new slider takes its place.
    if (slidersManager->updateNotification(existing, text))
        return;
    if (existing != -1) {
        slidersManager->removeNotification(existing);
        wordSliders.remove(existing);
    }
    const int sliderId = slidersManager->showNotification(roomName, text, QPixmap(), QPixmap());
    wordSliders.insert(sliderId, roomId);
}

// Searches by value, as the map is keyed by slider id. The first match is the only one, because
// onHighlightedWordReceived drops a room's old entry before it inserts another.
int RoomWidgetManagerPrivate::wordSliderForRoom(const core::rooms::Id& roomId) const
{
    for (auto it = wordSliders.cbegin(); it != wordSliders.cend(); ++it) {
        if (it.value() == roomId)
            return it.key();
    }
    return -1;
}

// Called with activated false when the slider was not followed; then the entry and the slider are
// only cleaned up. An id found in neither map does not belong to a room slider and is left alone.
void RoomWidgetManagerPrivate::onSliderActivated(int sliderId, bool activated)
{
    if (wordSliders.contains(sliderId)) {
        const core::rooms::Id roomId = wordSliders.value(sliderId);
        // Selects the room only while it still has a session; a word slider never joins a room
        // that was left in the meantime.
        if (activated && services.rooms && services.rooms->findSession(roomId))
            services.rooms->selectRoom(roomId, true);
        // The entry goes before the slider, so a signal raised by the removal finds the id unknown
        // and does nothing.
        wordSliders.remove(sliderId);
        if (slidersManager)
            slidersManager->removeNotification(sliderId);
        return;
    }
    if (!mentionSliders.contains(sliderId))
        return;
    const MentionSliderTarget target = mentionSliders.value(sliderId);
    if (activated && services.rooms) {
        // A join already under way is handed to the deferred variant instead of starting a second
        // one.
        if (services.rooms->hasPendingJoin(target.roomId))
            services.rooms->joinRoomDeferred(target.roomId, mentionSliderJoinSource);
        else
            services.rooms->joinRoom(target.roomId, mentionSliderJoinSource);
        // Looked up after the join call, so a session that the call has just made available counts
        // as well. Without one there is no jump to the message.
        if (const auto session = services.rooms->findSession(target.roomId))
            session->goToMessage(target.messageId);
        if (target.roomId.isPrivate()) {
            if (RoomWidgetController* controller = q->controllerForRoom(target.roomId))
                controller->showChatWhenJoined();
        }
    }
    mentionSliders.remove(sliderId);
    if (slidersManager)
        slidersManager->removeNotification(sliderId);
}

void RoomWidgetManagerPrivate::onAllSlidersRemoved()
{
    wordSliders.clear();
    mentionSliders.clear();
}

void RoomWidgetManagerPrivate::showWebcamProblem(const QString& text)
{
    // The stack serves as parent for the question, so once it is gone nothing is asked.
    if (!stackedWidget)
        return;
    zez::confirmOpenVideoSettings(text, stackedWidget)
        ->subscribe(this, [this](duzi::base::Reply<bool>* reply) {
            // "Video Settings": the video and audio page.
            if (reply->hasValue() && reply->value() && mainInteractor)
                mainInteractor->openSettings(4, true, false);
        });
}

void RoomWidgetManagerPrivate::onMenuEvent(menu_events::MenuEvent* event)
{
    if (!event || event->type() != menu_events::ShowAdminConsole)
        return;
    // With no room selected the event has no effect.
    if (RoomWidgetController* current = q->currentRoomController())
        current->showAdminConsole();
}

RoomWidgetManager::RoomWidgetManager(std::shared_ptr<gifts::GiftStoreController> giftStore,
    std::shared_ptr<sliders::Manager> notifications, std::shared_ptr<core::rooms::RoomMicHotkey> hotkey,
    RoomWidgetManagerServices services)
    : d(std::make_unique<RoomWidgetManagerPrivate>(this))
{
    // The services must be in place first: the connections below and mainWindow() read them from
    // the private object.
    d->services = std::move(services);
    d->giftStoreController = std::move(giftStore);
    d->slidersManager = std::move(notifications);
    d->roomMicHotkey = std::move(hotkey);
    // The viewers for detached videos need a running core with a video repository; without them
    // detachedVideos stays null and its buttons are not connected.
    if (core::Core::instance() && core::Core::instance()->roomVideoRepository()) {
        d->detachedVideos = new video::DetachedSingleViewersManager(
            this, d->services.settings, [this] { return d->mainWindow(); });
        using Detached = video::DetachedSingleViewersManager;
        // Connections here use the private object as context, so they end when it is destroyed.
        // The host is checked at each click, because it is set after construction and can
        // disappear.
        connect(d->detachedVideos, &Detached::sendMessageButtonClicked, d.get(), [this](int userId) {
            if (d->mainInteractor)
                d->mainInteractor->openIm(userId);
        });
        connect(d->detachedVideos, &Detached::giftButtonClicked, d.get(), [this](core::rooms::Id roomId, int userId) {
            // The room may have been left while its detached video was still open, so the session
            // is looked up at the click.
            const auto session = d->services.rooms ? d->services.rooms->findSession(roomId) : nullptr;
            if (!d->giftStoreController || !session || !session->info())
                return;
            // The same store as a gift from a webcam tile in the grid.
            constexpr int videoOverlayGiftOrigin = 6;
            d->giftStoreController->openGiftWidget({ userId }, session->info()->id(), session->info()->name(),
                d->mainWindow(), videoOverlayGiftOrigin);
        });
        connect(d->detachedVideos, &Detached::myBroadcastSettingsButtonClicked, d.get(), [this] {
            if (d->mainInteractor)
                d->mainInteractor->openSettings(4, true, false);
        });
        connect(d->detachedVideos, &Detached::upgradeButtonOnPlaceholderWidgetClicked, d.get(), [this] {
            if (d->mainInteractor)
                d->mainInteractor->openVideoUpgradePage();
        });
        connect(d->detachedVideos, &Detached::upgradeButtonOnBlurredVideoClicked, d.get(), [this] {
            if (d->mainInteractor)
                d->mainInteractor->openBlurredVideoUpgradePage();
        });
    }
    // Created without a parent, so the destructor deletes it unless whoever embeds it has done so
    // already; the QPointer then reads null.
    d->stackedWidget = new QStackedWidget();
    d->stackedWidget->setObjectName(QStringLiteral("ROOM_STACKED_WIDGET"));
    if (auto* rooms = d->services.rooms) {
        connect(rooms, &core::rooms::Manager::roomJoined, d.get(),
            [this](const core::rooms::Id& id) { d->onRoomJoined(id); });
        connect(rooms, &core::rooms::Manager::roomSelected, d.get(),
            [this](const core::rooms::Id& id) { d->onRoomSelected(id); });
        connect(rooms, &core::rooms::Manager::roomExited, d.get(),
            [this](const core::rooms::Id& id) { d->onRoomExited(id); });
    }
    if (auto* privateRooms = d->services.privateRooms) {
        connect(privateRooms, &core::rooms::unlisted::PrivateRoomsApi::roomCreated, d.get(),
            [this](int privateId, const QString&) { d->onPrivateRoomCreated(privateId); });
        connect(privateRooms, &core::rooms::unlisted::PrivateRoomsApi::roomDeleted, d.get(),
            [this](int privateId) { d->onPrivateRoomDeleted(privateId); });
    }
    if (auto* videos = d->services.videos) {
        connect(videos, &core::video::VideoViewerManager::noWebcamDetected, d.get(), [this] {
            d->showWebcamProblem(QCoreApplication::translate("General",
                "No webcam detected. Please connect your webcam or check that you have the correct webcam "
                "selected in settings."));
        });
        connect(videos, &core::video::VideoViewerManager::webcamInitializationFailed, d.get(), [this] {
            d->showWebcamProblem(QCoreApplication::translate("General",
                "We couldn't start your video. Please connect your webcam or check that you have the correct "
                "webcam selected in settings."));
        });
    }
    if (d->slidersManager) {
        connect(d->slidersManager.get(), &sliders::Manager::notificationActivated, d.get(),
            [this](int sliderId, bool activated) { d->onSliderActivated(sliderId, activated); });
        connect(d->slidersManager.get(), &sliders::Manager::allNotificationsRemoved, d.get(),
            [this] { d->onAllSlidersRemoved(); });
    }
    // Rooms start docked; the setting is first read when one of these signals arrives.
    if (auto* settings = d->services.settings) {
        connect(settings, &brevont::domain::SettingsRepository::currentUserSpecified, d.get(),
            [this] { d->updateMultiWindowMode(); });
        connect(settings, &brevont::domain::SettingsRepository::multiWindowModeChanged, d.get(),
            [this] { d->updateMultiWindowMode(); });
    }
    if (auto* browser = d->services.roomBrowser) {
        connect(browser, &core::rooms::RoomBrowser::roomMentionRecieved, d.get(),
            [this](const QSharedPointer<core::rooms::IInfo>& info, brevont::domain::UserId senderId,
                const QString& nickname, const QString& text, brevont::domain::ServerMessageId messageId) {
                d->onRoomMentionReceived(info, senderId, nickname, text, messageId);
            });
    }
    // The main window has its native window only once the event loop runs.
    QTimer::singleShot(0, this, [this] {
        QWidget* main = d->mainWindow();
        if (QWindow* window = main ? main->windowHandle() : nullptr) {
            // Queued, so the handler asks isActiveWindow() on a later turn and not in the middle
            // of the activation change.
            connect(
                window, &QWindow::activeChanged, d.get(), [this] { d->onMainWindowActiveChanged(); },
                Qt::QueuedConnection);
        }
    });
}

RoomWidgetManager::~RoomWidgetManager()
{
    // The pages go with the stack; each room's controller then finds its page gone.
    delete d->stackedWidget.data();
    // The pointer is already null while the private object is being destroyed, which is why
    // stackedWidget() tests it.
    d.reset();
}

QStackedWidget* RoomWidgetManager::stackedWidget() const
{
    return d ? d->stackedWidget.data() : nullptr;
}

void RoomWidgetManager::setMainInteractor(QPointer<RoomHost> interactor)
{
    d->mainInteractor = std::move(interactor);
}

QPointer<RoomHost> RoomWidgetManager::mainInteractor() const
{
    return d->mainInteractor;
}

void RoomWidgetManager::setMainViewState(helpers::MainViewState state)
{
    // Only stored: the next activation change of the main window makes use of it, and no session
    // is told now.
    d->mainViewState = state;
}

helpers::MainViewState RoomWidgetManager::mainViewState() const
{
    return d->mainViewState;
}

std::shared_ptr<core::rooms::RoomMicHotkey> RoomWidgetManager::hotkey() const
{
    return d->roomMicHotkey;
}

RoomWidgetController* RoomWidgetManager::currentRoomController() const
{
    if (!d->services.rooms)
        return nullptr;
    // An empty id means that no room is selected. A selected room without a controller gives null
    // as well.
    const core::rooms::Id selected = d->services.rooms->selectedRoomId();
    return selected.isEmpty() ? nullptr : controllerForRoom(selected);
}

RoomWidgetController* RoomWidgetManager::controllerForRoom(const core::rooms::Id& roomId) const
{
    for (RoomWidgetController* controller : qAsConst(d->controllers)) {
        if (controller->roomId() == roomId)
            return controller;
    }
    return nullptr;
}

} // namespace ui::rooms
