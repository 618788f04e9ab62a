/*
 * Decides where each instant message conversation is displayed, in the docked area or in a window
 * of its own, and how an incoming message is announced. Ids 1 and 2 go to console controllers and
 * the other ids to conversation controllers, with one docked controller of each kind created on
 * first use. Messages from the core pass through the taskbar flash, the filter, the slider and the
 * sound. Message sliders that find the stack full may wait in a short queue. Docking and detaching
 * by button goes through the main interactor and does nothing until setMainInteractor supplies
 * one.
 */
#include "ui/im/ImWidgetManager.h"
#include "ui/im/ImWidgetManager_p.h"

#include "core/Core.h"
#include "core/IZul.h"
#include "core/chatlog/ChatlogUserInfo.h"
#include "core/chatlog/messages/Gift.h"
#include "core/chatlog/messages/Message.h"
#include "core/chatlog/messages/MsgCast.h"
#include "core/chatlog/messages/PrivateRoomInvite.h"
#include "core/chatlog/messages/PublicRoomInvite.h"
#include "core/chatlog/messages/Text.h"
#include "core/events/Bus.h"
#include "core/events/FocusUpdate.h"
#include "core/im/Manager.h"
#include "core/im/SessionInterface.h"
#include "core/managers/ZulManager.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/settings/SettingsRepository.h"
#include "duzi/display/Pixmaps.h"
#include "duzi/toasts/NotificationStack.h"
#include "duzi/utils/TextUtils.h"
#include "ui/chatlog/ResourcelessDocument.h"
#include "ui/gifts/GiftStoreController.h"
#include "ui/helpers/Dpi.h"
#include "ui/helpers/TaskbarManager.h"
#include "ui/helpers/WindowFront.h"
#include "ui/im/ImAdminConsoleWidgetController.h"
#include "ui/im/ImInteractor.h"
#include "ui/im/ImNotificationFilter.h"
#include "ui/im/ImWidgetController.h"
#include "ui/im/ImWidgetDataStorage.h"
#include "ui/sliders/Manager.h"
#include "ui/sounds/Sounds.h"
#include "ui/zez/MessageBoxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMetaMethod>
#include <QWidget>

#include <algorithm>

namespace ui {

namespace {

using brevont::domain::UserId;
using core::chatlog::messages::Message;

// A burst from more peers than the stack holds would otherwise build a card per message, each
// pushed out before anyone could read it: a slider stays this long before a newer one replaces it.
constexpr qint64 kSliderReadableMs = 1000;

// These two ids have no ordinary conversation: openAttached and openDetachedWindow give them an
// ImAdminConsoleWidgetController and an adminConsoleSession instead.
bool isAdminConsoleUser(UserId userId)
{
    return userId == 1 || userId == 2;
}

core::im::Manager* imManagerOfCore()
{
    auto* core = core::Core::instance();
    return core ? core->imManager() : nullptr;
}

// The hosts go with the main window's widget tree, which may be torn down first.
void setHostVisible(QWidget* host, bool visible, bool focus = false)
{
    if (!host)
        return;
    host->setVisible(visible);
    if (focus)
        host->setFocus();
}

bool isActiveWindowOf(QWidget* widget)
{
    QWidget* window = widget ? widget->window() : nullptr;
    return window && window->isActiveWindow();
}

// The notification sound of a message kind (gifts to the user are decided before).
int messageSoundOf(Message::Type type)
{
    static const std::unordered_map<int, int> sounds {
        { static_cast<int>(Message::Type::Text), 0 },
        { static_cast<int>(Message::Type::Sticker), 0 },
        { static_cast<int>(Message::Type::Image), 0 },
        { static_cast<int>(Message::Type::MsgCast), 14 },
        { static_cast<int>(Message::Type::PrivateRoomInvite), 1 },
        { static_cast<int>(Message::Type::PublicRoomInvite), 1 },
    };
    const auto it = sounds.find(static_cast<int>(type));
    return it == sounds.end() ? 0 : it->second;
}

constexpr int kGiftToMeSound = 5;

} // namespace

ImWidgetManagerPrivate::ImWidgetManagerPrivate(ImWidgetManager* o)
    : owner(o)
{
    keptSlidersTimer.setSingleShot(true);
    connect(&keptSlidersTimer, &QTimer::timeout, this, &ImWidgetManagerPrivate::raiseKeptSliders);
}

// Gives the interactor only while its QObject side is known. An interactor that is not a QObject
// reads as null here, and openIm then does nothing.
im::ImInteractor* ImWidgetManagerPrivate::interactor() const
{
    return mainInteractorObject ? mainInteractor : nullptr;
}

// The peer is read when a signal fires, not when it is connected, since the one docked controller
// is reused for one conversation after another.
im::ImWidgetController* ImWidgetManagerPrivate::createAttachedImController()
{
    auto* controller = createImController();
    connect(controller, &im::ImWidgetController::opened, owner, [this, controller] {
        if (const auto peer = controller->peerUserId())
            emit owner->attachedImOpened(*peer);
    });
    connect(controller, &im::ImWidgetController::closed, owner, &ImWidgetManager::attachedImClosed);
    connect(controller, &im::ImWidgetController::detachImButtonClicked, owner, [this, controller] {
        if (const auto peer = controller->peerUserId())
            openIm(*peer, 1);
    });
    return controller;
}

im::ImWidgetController* ImWidgetManagerPrivate::attached()
{
    if (attachedIm)
        return attachedIm;
    attachedIm = createAttachedImController();
    if (mainInteractor)
        attachedIm->setMainInteractor(mainInteractor);
    if (reportsListened)
        passReportsOn(attachedIm);
    // The conversation's host comes first in the area, before the console's.
    if (auto* layout = container ? qobject_cast<QBoxLayout*>(container->layout()) : nullptr)
        layout->insertWidget(0, attachedIm->widget());
    setHostVisible(attachedIm->widget(), false);
    return attachedIm;
}

im::ImAdminConsoleWidgetController* ImWidgetManagerPrivate::console()
{
    if (attachedConsole)
        return attachedConsole;
    attachedConsole = new im::ImAdminConsoleWidgetController();
    connect(attachedConsole, &im::ImAdminConsoleWidgetController::opened, owner, [this] {
        if (const auto peer = attachedConsole->peerUserId())
            emit owner->attachedImOpened(*peer);
    });
    connect(attachedConsole, &im::ImAdminConsoleWidgetController::closed, owner,
        &ImWidgetManager::attachedImClosed);
    if (container && container->layout())
        container->layout()->addWidget(attachedConsole->widget());
    setHostVisible(attachedConsole->widget(), false);
    return attachedConsole;
}

im::ImWidgetController* ImWidgetManagerPrivate::createDetachedImController()
{
    auto* controller = createImController();
    controller->setMainInteractor(interactor());
    controller->detach();
    connect(controller, &im::ImWidgetController::closed, this, [this, controller] { removeDetached(controller); });
    connect(controller, &im::ImWidgetController::attachImButtonClicked, this, [this, controller] {
        if (const auto peer = controller->peerUserId())
            openIm(*peer, 0);
    });
    return controller;
}

im::ImWidgetController* ImWidgetManagerPrivate::createImController()
{
    auto* controller = new im::ImWidgetController(giftStoreController, contextMenu, dataStorage, notificationFilter);
    if (reportsListened)
        passReportsOn(controller);
    return controller;
}

// Chains signal to signal. UniqueConnection matters because a controller can come here more than
// once, from createImController and again from attached().
void ImWidgetManagerPrivate::passReportsOn(im::ImWidgetController* controller)
{
    connect(controller, &im::ImWidgetController::reportRequested, owner, &ImWidgetManager::reportRequested,
        Qt::UniqueConnection);
}

im::ImWidgetController* ImWidgetManagerPrivate::detachedIm(UserId userId) const
{
    for (auto* controller : detachedIms) {
        if (controller->peerUserId() == userId)
            return controller;
    }
    return nullptr;
}

im::ImAdminConsoleWidgetController* ImWidgetManagerPrivate::detachedConsole(UserId userId) const
{
    for (auto* controller : detachedConsoles) {
        if (controller->peerUserId() == userId)
            return controller;
    }
    return nullptr;
}

// Takes a controller off its list and schedules its deletion. deleteLater is needed because this
// can run inside the controller's own closed signal. A controller in neither list is ignored, so a
// second call for the same one does nothing.
void ImWidgetManagerPrivate::removeDetached(QObject* controller)
{
    const int im = detachedIms.indexOf(static_cast<im::ImWidgetController*>(controller));
    if (im >= 0) {
        detachedIms.removeAt(im);
        controller->deleteLater();
        return;
    }
    const int console = detachedConsoles.indexOf(static_cast<im::ImAdminConsoleWidgetController*>(controller));
    if (console >= 0) {
        detachedConsoles.removeAt(console);
        controller->deleteLater();
    }
}

void ImWidgetManagerPrivate::openIm(UserId userId, int windowMode)
{
    if (auto* host = interactor())
        host->openIm(userId, windowMode);
}

void ImWidgetManagerPrivate::onWindowModeChanged()
{
    auto* core = core::Core::instance();
    auto* settings = core ? core->applicationSettingsRepository() : nullptr;
    const bool now = settings && settings->multiWindowMode();
    // Only the step from true to false counts: with multiWindowMode true and now false, left is
    // true, while false to false or false to true just stores the value. Without a core or
    // settings the mode reads as false.
    const bool left = multiWindowMode && !now;
    multiWindowMode = now;
    if (!left)
        return;
    // Back to one window: every conversation window of its own comes into the main window, the one
    // opened last ending on screen.
    QVector<UserId> peers;
    for (const auto* controller : qAsConst(detachedIms)) {
        if (const auto peer = controller->peerUserId())
            peers << *peer;
    }
    for (const auto* console : qAsConst(detachedConsoles)) {
        if (const auto peer = console->peerUserId())
            peers << *peer;
    }
    // The ids were copied first because docking a peer closes its detached session, which can take
    // controllers off the two lists while they would be walked.
    for (const UserId peer : qAsConst(peers))
        openIm(peer, 0);
}

// Runs in the order flash, filter, slider, sound. The flash comes before the filter, so a peer the
// filter refuses can still flash the taskbar but gets neither slider nor sound. The sound step is
// also reached when the conversation is on screen and no slider appears.
void ImWidgetManagerPrivate::onMessageReceived(UserId userId, QSharedPointer<Message> message)
{
    if (!message)
        return;
    auto* detached = detachedIm(userId);
    if (taskbarManager) {
        if (detached) {
            if (!isActiveWindowOf(detached->window()))
                taskbarManager->flash(detached->window());
        } else if (!isActiveWindowOf(attachedIm ? attachedIm->widget() : container.data())) {
            taskbarManager->flash(nullptr);
        }
    }
    if (notificationFilter && !notificationFilter->isNotificationAllowed(userId))
        return;
    // Stays null unless the conversation can be seen. A docked conversation counts only while
    // attachedShown is set, so a peer still loaded in the area but hidden behind another view gets
    // a slider even if the main window is active.
    QWidget* shownIn = nullptr;
    if (detached)
        shownIn = detached->window();
    else if (attachedIm && attachedIm->peerUserId() == userId && attachedShown)
        shownIn = attachedIm->widget() ? attachedIm->widget()->window() : nullptr;
    if (!shownIn || !shownIn->isActiveWindow())
        showMessageSlider(userId, *message);
    playMessageSound(*message);
}

// Turns the message into one line of text and announces it. Message and invite sliders are tracked
// in separate maps, so one peer can have one of each.
void ImWidgetManagerPrivate::showMessageSlider(UserId userId, const Message& message)
{
    using Type = Message::Type;
    QString text;
    switch (message.type) {
    case Type::Text:
        text = static_cast<const core::chatlog::messages::Text&>(message).text;
        break;
    case Type::MsgCast: {
        const auto& cast = static_cast<const core::chatlog::messages::MsgCast&>(message);
        text = ui::chatlog::plainTextOfMarkup(cast.body);
        break;
    }
    case Type::Image:
        text = QCoreApplication::translate("InstantMessage", "Incoming Image");
        break;
    case Type::Sticker:
        text = QCoreApplication::translate("InstantMessage", "Incoming Sticker");
        break;
    case Type::PrivateRoomInvite:
    case Type::PublicRoomInvite: {
        const auto& sender = message.type == Type::PrivateRoomInvite
            ? static_cast<const core::chatlog::messages::PrivateRoomInvite&>(message).senderInfo
            : static_cast<const core::chatlog::messages::PublicRoomInvite&>(message).senderInfo;
        text = QCoreApplication::translate("Sliders", "%1 sent you a room invite.")
                   .arg(sender ? duzi::utils::displayedText(sender->name) : QString());
        break;
    }
    // Gifts and other kinds not listed leave the text empty and so raise no slider;
    // playMessageSound still decides about their sound.
    default:
        break;
    }
    if (text.isEmpty() || !sliders)
        return;
    const bool invite = message.type == Type::PrivateRoomInvite || message.type == Type::PublicRoomInvite;
    // The notificationSendIm setting governs text, stickers and images only; a MsgCast or a room
    // invite can get its slider even when it is off. Missing settings count as on.
    if (message.type == Type::Text || message.type == Type::Sticker || message.type == Type::Image) {
        auto* core = core::Core::instance();
        auto* settings = core ? core->applicationSettingsRepository() : nullptr;
        if (settings && !settings->notificationSendIm())
            return;
    }
    const auto contact = zulManager ? zulManager->findZul(message.senderId) : nullptr;
    if (!contact)
        return;
    auto findSlider = [userId](const std::unordered_map<int, UserId>& map) {
        for (const auto& [slider, user] : map) {
            if (user == userId)
                return slider;
        }
        return -1;
    };
    auto& map = invite ? inviteSliders : messageSliders;
    const int current = findSlider(map);
    // A message slider that accepts the new text is updated in place, so several messages from one
    // peer stay one card. Invites skip this and get a new card.
    if (!invite && sliders->updateNotification(current, text))
        return;
    // The update failed or an invite is being replaced, so the old card and its entry go first;
    // otherwise findSlider could later return the stale id.
    if (current != -1) {
        sliders->removeNotification(current);
        map.erase(current);
    }
    if (invite) {
        QPixmap picture;
        auto* core = core::Core::instance();
        if (const auto pictures = core ? core->userProfilePictureRepository() : nullptr) {
            const auto profile = pictures->profilePicture(
                contact->userId(), contact->nickname(), helpers::dpiScaledSize(QSize(44, 44)));
            if (!profile.pixmap.isNull())
                picture = circularPixmap(profile.pixmap);
        }
        const int slider = sliders->showNotification(contact->nickname(), text, picture, QPixmap());
        map[slider] = userId;
        return;
    }
    raiseOrKeepMessageSlider(userId, contact->nickname(), text);
}

// Raises the slider now, or queues it while the oldest card is still within its reading time. A
// peer already queued keeps its place and gets the newer text, so a burst from one peer takes up
// one slot.
void ImWidgetManagerPrivate::raiseOrKeepMessageSlider(UserId userId, const QString& title, const QString& text)
{
    for (KeptSlider& kept : keptSliders) {
        if (kept.userId == userId) {
            kept.text = text;
            return;
        }
    }
    // With others waiting, the newcomer must queue behind them, and the value 1 only forces that
    // path. Say the stack is full, its oldest message slider was raised at 5000 and the clock is
    // at 5400: the wait is 600 ms. A second peer now gets 1, but the timer is already running, so
    // both are raised when it expires.
    const qint64 wait = keptSliders.isEmpty() ? msUntilSliderMayRaise() : 1;
    if (wait <= 0) {
        raiseMessageSlider(userId, title, text);
        return;
    }
    keptSliders.append({ userId, title, text });
    // The oldest kept one would be pushed out by the newer ones before it was seen.
    while (keptSliders.size() > duzi::toasts::NotificationStack::kMaximumCards)
        keptSliders.removeFirst();
    if (!keptSlidersTimer.isActive())
        keptSlidersTimer.start(int(std::max<qint64>(wait, 1)));
}

// Shows the card and records its id twice: in messageSliders, to find the peer on a click, and in
// sliderRaisedAt, to time its replacement. The clock starts with the first message slider, and the
// times are milliseconds since then.
void ImWidgetManagerPrivate::raiseMessageSlider(UserId userId, const QString& title, const QString& text)
{
    if (!sliders)
        return;
    QPixmap picture;
    auto* core = core::Core::instance();
    if (const auto pictures = core ? core->userProfilePictureRepository() : nullptr) {
        const auto profile
            = pictures->profilePicture(userId, title, helpers::dpiScaledSize(QSize(44, 44)));
        if (!profile.pixmap.isNull())
            picture = circularPixmap(profile.pixmap);
    }
    const int slider = sliders->showNotification(title, text, picture, QPixmap());
    messageSliders[slider] = userId;
    if (!sliderClock.isValid())
        sliderClock.start();
    sliderRaisedAt[slider] = sliderClock.elapsed();
    // Closing a slider leaves its time behind, so stale times are swept once they outnumber the
    // tracked message sliders by more than 16. With 3 tracked sliders the sweep runs when the 20th
    // time is added.
    if (sliderRaisedAt.size() > messageSliders.size() + 16) {
        for (auto it = sliderRaisedAt.begin(); it != sliderRaisedAt.end();)
            it = messageSliders.count(it->first) ? std::next(it) : sliderRaisedAt.erase(it);
    }
}

// Zero or less means a slider may be raised now; a positive result is the remaining wait. An
// oldest slider raised at 2000 gives -500 when the clock is at 3500.
qint64 ImWidgetManagerPrivate::msUntilSliderMayRaise() const
{
    const int shown = sliders ? std::max(int(messageSliders.size() + inviteSliders.size()), sliders->shownCount()) : 0;
    if (shown < duzi::toasts::NotificationStack::kMaximumCards || !sliderClock.isValid())
        return 0;
    qint64 oldest = -1;
    for (const auto& entry : messageSliders) {
        const auto at = sliderRaisedAt.find(entry.first);
        if (at != sliderRaisedAt.end() && (oldest < 0 || at->second < oldest))
            oldest = at->second;
    }
    // The stack is full but no tracked message slider has a time, as when only invites fill it, so
    // there is nothing to wait for.
    if (oldest < 0)
        return 0;
    return oldest + kSliderReadableMs - sliderClock.elapsed();
}

void ImWidgetManagerPrivate::raiseKeptSliders()
{
    // The queue is emptied before anything is shown, so a slider kept meanwhile starts a new one.
    // The batch is at most kMaximumCards long, since raiseOrKeepMessageSlider trims the queue
    // after each append.
    const QVector<KeptSlider> kept = std::exchange(keptSliders, {});
    for (const KeptSlider& slider : kept)
        raiseMessageSlider(slider.userId, slider.title, slider.text);
}

void ImWidgetManagerPrivate::dropKeptSliders(UserId userId)
{
    keptSliders.erase(std::remove_if(keptSliders.begin(), keptSliders.end(),
                          [userId](const KeptSlider& kept) { return kept.userId == userId; }),
        keptSliders.end());
    // The timer must stop with the last entry: left running, it would impose its old deadline on
    // the next kept slider, because a running timer is not started again.
    if (keptSliders.isEmpty())
        keptSlidersTimer.stop();
}

// HistoryCleared is silent. A gift sounds only when its subtype is ToUser or ToMe and the receiver
// is the signed-in user: with own id 42, a gift to 42 plays 5 and a gift to 43 plays nothing.
// Other kinds use messageSoundOf, so a MsgCast plays 14.
void ImWidgetManagerPrivate::playMessageSound(const Message& message)
{
    if (message.type == Message::Type::HistoryCleared)
        return;
    int sound = messageSoundOf(message.type);
    if (message.type == Message::Type::Gift) {
        const auto& gift = static_cast<const core::chatlog::messages::Gift&>(message);
        auto* core = core::Core::instance();
        const UserId own = core && core->myUserInfo() ? core->myUserInfo()->uid() : 0;
        const bool toUser = gift.subtype == core::chatlog::messages::Gift::Subtype::ToUser
            || gift.subtype == core::chatlog::messages::Gift::Subtype::ToMe;
        if (!toUser || !gift.receiverInfo || gift.receiverInfo->userId != own)
            return;
        sound = kGiftToMeSound;
    }
    sounds::play(sound);
}

// The slider's entry is forgotten whether it was activated or merely went away; an id found in
// neither map is ignored.
void ImWidgetManagerPrivate::onSliderActivated(int sliderId, bool activated)
{
    for (auto* map : { &messageSliders, &inviteSliders }) {
        const auto it = map->find(sliderId);
        if (it == map->end())
            continue;
        // The id is copied and the entry erased before openIm, because opening the conversation
        // can lead to onImSessionActivated, which walks and changes the same maps.
        const UserId userId = it->second;
        map->erase(it);
        if (activated) {
            if (auto* host = interactor())
                host->openIm(userId, std::nullopt);
        }
        return;
    }
}

void ImWidgetManagerPrivate::onImSessionActivated(UserId userId)
{
    dropKeptSliders(userId);
    for (auto* map : { &messageSliders, &inviteSliders }) {
        for (auto it = map->begin(); it != map->end(); ++it) {
            if (it->second != userId)
                continue;
            if (it->first != -1 && sliders)
                sliders->removeNotification(it->first);
            map->erase(it);
            break;
        }
    }
}

ImWidgetManager::ImWidgetManager(TaskbarManager* taskbarManager,
    std::shared_ptr<gifts::GiftStoreController> giftStore, std::shared_ptr<sliders::Manager> notifications,
    std::shared_ptr<widgets::ZulContextMenu> contextMenu)
    : d(new ImWidgetManagerPrivate(this))
{
    d->setParent(this);
    d->taskbarManager = taskbarManager;
    d->giftStoreController = std::move(giftStore);
    d->sliders = std::move(notifications);
    d->contextMenu = std::move(contextMenu);
    auto* core = core::Core::instance();
    d->zulManager = core ? core->zulManager() : nullptr;
    d->dataStorage = std::make_shared<im::ImWidgetDataStorage>();
    d->notificationFilter = std::make_shared<im::ImNotificationFilter>();

    d->container = new QWidget();
    d->container->setObjectName(QStringLiteral("ImWidgetManager_Area"));
    auto* layout = new QHBoxLayout(d->container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    if (auto* ims = imManagerOfCore()) {
        connect(ims, &core::im::Manager::messageReceived, d, &ImWidgetManagerPrivate::onMessageReceived);
        connect(ims, &core::im::Manager::imSessionActivated, d, &ImWidgetManagerPrivate::onImSessionActivated);
        connect(ims, &core::im::Manager::imChatHistoryTokenRequestFailed, d, [this](const QString& error) {
            auto* host = d->interactor();
            zez::showSomethingWentWrong(error, host ? host->mainWindow() : nullptr);
        });
    }
    if (d->sliders) {
        connect(d->sliders.get(), &sliders::Manager::notificationActivated, d,
            &ImWidgetManagerPrivate::onSliderActivated);
        // Slider ids mean nothing once the stack is cleared, so both maps are emptied, and the
        // queued sliders go too rather than appear right after the clearing.
        connect(d->sliders.get(), &sliders::Manager::allNotificationsRemoved, d, [this] {
            d->messageSliders.clear();
            d->inviteSliders.clear();
            d->keptSliders.clear();
            d->keptSlidersTimer.stop();
        });
    }
    if (core && core->sessionState()) {
        // Unsent texts and the filter's state belong to the session that ends and must not carry
        // over to the next one.
        connect(core->sessionState(), &core::SessionState::loggedOut, d, [this] {
            d->dataStorage->clear();
            d->notificationFilter->clear();
        });
    }
    if (auto* settings = core ? core->applicationSettingsRepository() : nullptr) {
        d->multiWindowMode = settings->multiWindowMode();
        // After the main view has taken the new mode, which would otherwise cover the docked one.
        connect(settings, &brevont::domain::SettingsRepository::currentUserSpecified, d,
            &ImWidgetManagerPrivate::onWindowModeChanged, Qt::QueuedConnection);
        connect(settings, &brevont::domain::SettingsRepository::multiWindowModeChanged, d,
            &ImWidgetManagerPrivate::onWindowModeChanged, Qt::QueuedConnection);
    }
    if (core::events::Bus::isInitialized())
        core::events::Bus::subscribe(this);
}

ImWidgetManager::~ImWidgetManager()
{
    if (core::events::Bus::isInitialized())
        core::events::Bus::unsubscribe(this);
    // The lists are emptied before the controllers are deleted, so a closed signal during deletion
    // finds no entry in removeDetached and schedules no second deletion.
    qDeleteAll(std::exchange(d->detachedIms, {}));
    qDeleteAll(std::exchange(d->detachedConsoles, {}));
    delete d->attachedIm;
    d->attachedIm = nullptr;
    delete d->attachedConsole;
    d->attachedConsole = nullptr;
    // The area belongs to the main widget once docked there.
    if (d->container && !d->container->parent())
        delete d->container.data();
}

void ImWidgetManager::setMainInteractor(im::ImInteractor* interactor)
{
    d->mainInteractor = interactor;
    d->mainInteractorObject = dynamic_cast<QObject*>(interactor);
    if (d->attachedIm)
        d->attachedIm->setMainInteractor(interactor);
}

QWidget* ImWidgetManager::widget() const
{
    return d->container;
}

// Moves the peer into the docked area: its own window's session is closed first so that the
// conversation is not shown twice, then the matching host is shown and the other hidden. A session
// already open and docked for this peer is kept; otherwise one is set.
void ImWidgetManager::openAttached(UserId userId)
{
    if (auto* detached = d->detachedIm(userId))
        detached->closeSession();
    if (auto* console = d->detachedConsole(userId))
        console->closeSession();
    auto* ims = imManagerOfCore();
    d->attachedShown = true;
    if (isAdminConsoleUser(userId)) {
        im::ImAdminConsoleWidgetController* console = d->console();
        if (d->attachedIm)
            setHostVisible(d->attachedIm->widget(), false);
        setHostVisible(console->widget(), true, true);
        // A session is set unless the manager has one open for this id and the console already
        // displays it. With the console on id 1, asking for 2 replaces the session, while asking
        // for 1 again only updates whether it is active.
        if (!ims || !ims->isSessionOpen(userId) || console->peerUserId() != userId) {
            if (d->attachedIm)
                d->attachedIm->closeSession();
            if (ims)
                console->setSession(ims->adminConsoleSession(userId));
        } else if (const auto session = ims->adminConsoleSession(userId)) {
            // Back on screen after another view: read again only where the window is the active one.
            session->setActive(isActiveWindowOf(console->widget()));
        }
        return;
    }
    im::ImWidgetController* im = d->attached();
    if (d->attachedConsole)
        setHostVisible(d->attachedConsole->widget(), false);
    setHostVisible(im->widget(), true, true);
    if (ims && ims->isSessionOpen(userId) && im->peerUserId() == userId) {
        im->showChat();
        // Back on screen after another view: the conversation is looked at again, and read only
        // where its window is the active one.
        if (const auto session = ims->imSession(userId))
            session->setActive(isActiveWindowOf(im->widget()));
        // No session is set on this path, so the announcement is made here instead of being left
        // to the controller's opened signal.
        emit attachedImOpened(userId);
        return;
    }
    if (d->attachedConsole)
        d->attachedConsole->closeSession();
    if (ims)
        im->setSession(ims->imSession(userId));
}

void ImWidgetManager::openDetached(UserId userId)
{
    openDetachedWindow(userId);
    // A store opened for this peer would otherwise end up behind the conversation's window.
    if (d->giftStoreController)
        d->giftStoreController->raiseForRecipient(userId);
}

// Keeps one window per peer: an existing one is brought to the front. Otherwise a docked session
// of the same peer is closed before the new window takes the conversation over.
void ImWidgetManager::openDetachedWindow(UserId userId)
{
    if (auto* detached = d->detachedIm(userId)) {
        helpers::bringWindowToFront(detached->window());
        detached->showChat();
        return;
    }
    if (auto* console = d->detachedConsole(userId)) {
        helpers::bringWindowToFront(console->window());
        return;
    }
    if (attachedPeerUserId() == userId)
        closeAttached();
    auto* ims = imManagerOfCore();
    if (isAdminConsoleUser(userId)) {
        auto* console = new im::ImAdminConsoleWidgetController();
        console->detach();
        connect(console, &im::ImAdminConsoleWidgetController::closed, d,
            [this, console] { d->removeDetached(console); });
        d->detachedConsoles.append(console);
        if (ims)
            console->setSession(ims->adminConsoleSession(userId));
        console->window()->show();
        console->window()->activateWindow();
        return;
    }
    auto* controller = d->createDetachedImController();
    // Listed before setSession, so that a closed signal fired while the session is being set
    // already finds the controller in removeDetached.
    d->detachedIms.append(controller);
    if (ims)
        controller->setSession(ims->imSession(userId));
    if (!controller->peerUserId()) {
        // No conversation for an unknown peer: no empty window is left behind.
        d->removeDetached(controller);
        return;
    }
    controller->window()->show();
    controller->window()->activateWindow();
}

// Qt calls this when something connects to a signal of this object. The first listener of
// reportRequested switches forwarding on for the existing controllers, and reportsListened makes
// createImController do the same for later ones.
void ImWidgetManager::connectNotify(const QMetaMethod& signal)
{
    QObject::connectNotify(signal);
    if (signal != QMetaMethod::fromSignal(&ImWidgetManager::reportRequested) || d->reportsListened)
        return;
    d->reportsListened = true;
    if (d->attachedIm)
        d->passReportsOn(d->attachedIm);
    for (im::ImWidgetController* controller : qAsConst(d->detachedIms))
        d->passReportsOn(controller);
}

bool ImWidgetManager::hasDetachedWindow(UserId userId) const
{
    return d->detachedIm(userId) || d->detachedConsole(userId);
}

im::ImWidgetController* ImWidgetManager::imWidgetController(UserId userId) const
{
    if (d->attachedIm && d->attachedIm->peerUserId() == userId)
        return d->attachedIm;
    return d->detachedIm(userId);
}

// Order matters, as both docked hosts can exist at once: a console on screen wins, then the
// conversation's peer, then a hidden console's.
std::optional<UserId> ImWidgetManager::attachedPeerUserId() const
{
    const std::optional<UserId> console
        = d->attachedConsole ? d->attachedConsole->peerUserId() : std::optional<UserId>();
    QWidget* consoleHost = d->attachedConsole ? d->attachedConsole->widget() : nullptr;
    // isHidden tells whether the console itself was hidden; isVisible would also be false whenever
    // the area or the main window is off screen.
    if (console && consoleHost && !consoleHost->isHidden())
        return console;
    if (d->attachedIm) {
        if (const auto im = d->attachedIm->peerUserId())
            return im;
    }
    return console;
}

void ImWidgetManager::closeAttached()
{
    if (d->attachedIm)
        d->attachedIm->closeSession();
    if (d->attachedConsole)
        d->attachedConsole->closeSession();
}

// The session stays open and keeps its peer, so openAttached can bring it back without setting it
// again. With attachedShown false, new messages can raise sliders even while the main window is
// active.
void ImWidgetManager::hideAttachedConversation()
{
    d->attachedShown = false;
    // Off screen the conversation is no longer read: new messages count as unread again.
    if (auto* ims = imManagerOfCore()) {
        if (const auto peer = attachedPeerUserId()) {
            if (isAdminConsoleUser(*peer)) {
                if (auto session = ims->adminConsoleSession(*peer); session && session->isOpened())
                    session->setActive(false);
            } else if (auto session = ims->imSession(*peer); session && session->isOpened()) {
                session->setActive(false);
            }
        }
    }
}

// Both conditions are needed: the flag alone stays true after the docked conversation was closed,
// since closeAttached does not change it.
bool ImWidgetManager::isAttachedConversationShown() const
{
    return d->attachedShown && attachedPeerUserId().has_value();
}

CoachPopupInfoFromImWidget* ImWidgetManager::coachPopupInfo() const
{
    return d->attachedIm;
}

std::shared_ptr<im::ImWidgetDataStorage> ImWidgetManager::dataStorage() const
{
    return d->dataStorage;
}

std::shared_ptr<im::ImNotificationFilter> ImWidgetManager::notificationFilter() const
{
    return d->notificationFilter;
}

// On a FocusUpdate the keyboard goes to the conversation in the active window. If the window
// holding the docked area is active, the detached ones are not looked at. Other event types go to
// QObject.
void ImWidgetManager::customEvent(QEvent* event)
{
    if (event->type() != core::events::FocusUpdate::kType)
        return QObject::customEvent(event);
    if (d->container && isActiveWindowOf(d->container)) {
        if (d->attachedIm && d->attachedIm->peerUserId() && d->attachedIm->widget())
            d->attachedIm->widget()->setFocus();
        if (d->attachedConsole && d->attachedConsole->peerUserId() && d->attachedConsole->widget())
            d->attachedConsole->widget()->setFocus();
        return;
    }
    for (auto* controller : std::as_const(d->detachedIms)) {
        if (controller->window() && controller->window()->isActiveWindow())
            controller->window()->setFocus();
    }
    for (auto* controller : std::as_const(d->detachedConsoles)) {
        if (controller->window() && controller->window()->isActiveWindow())
            controller->window()->setFocus();
    }
}

} // namespace ui
