/*
 * Builds the controllers behind the main window in one pass and connects their signals, mostly to
 * the interactor and the gift store. A controller that another one takes as an argument is created
 * before it; the interactor follows the controllers it is made from, and the main widget follows
 * the pages it displays. Most handlers are lambdas that look members up when they fire, so a step
 * may connect to a member that only a later step fills. Objects built before the interactor
 * receive it through setters, and the core's signals are connected last. On destruction the
 * widgets go first and the controllers after them.
 */
#include "ui/main/MainWidgetController.h"

#include "core/Core.h"
#include "core/events/Bus.h"
#include "core/gifts/GiftRecords.h"
#include "core/gifts/Listener.h"
#include "core/managers/ZulManager.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomMicHotkey.h"
#include "core/session/SessionState.h"
#include "domain/PictureSize.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/addzul/AddZulWidgetController.h"
#include "ui/coach/CoachPopupController.h"
#include "ui/contact_list/ContactListWidget.h"
#include "ui/contact_list/ContactListWidgetController.h"
#include "ui/gifts/GiftStoreController.h"
#include "ui/helpers/Dpi.h"
#include "ui/im/CastWidgetController.h"
#include "ui/im/ImWidgetManager.h"
#include "ui/im/ZulContextMenu.h"
#include "ui/leftpanel/LeftPanelWidget.h"
#include "ui/leftpanel/LeftPanelWidgetController.h"
#include "ui/main/DailyCheckinStreakController.h"
#include "ui/main/MainInteractor.h"
#include "ui/main/MainServices.h"
#include "ui/main/MainViewStateController.h"
#include "ui/main/MainWidget.h"
#include "ui/main/MainWidgetController_p.h"
#include "ui/myuser/MyUserWidget.h"
#include "ui/myuser/MyUserWidgetController.h"
#include "ui/pages/HomeWidgetController.h"
#include "ui/pages/LeaderboardWidgetController.h"
#include "ui/pages/RewardsWidgetController.h"
#include "ui/rooms/browser/RoomBrowserWidgetController.h"
#include "ui/registration/RegistrationNagController.h"
#include "ui/report/WidgetController.h"
#include "ui/rooms/RoomWidgetController.h"
#include "ui/rooms/RoomWidgetManager.h"
#include "ui/settings/SettingsWidgetController.h"
#include "ui/sliders/Listener.h"
#include "ui/sliders/Manager.h"
#include "ui/update/UpdateNotificationController.h"
#include "ui/update/UpdateNotificationWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QStackedWidget>

namespace ui {

namespace {

// Null is an accepted answer here: without a core, the callers in this file skip the connections
// that need it or pass null on to the controllers they build.
core::Core* coreLocator()
{
    return core::Core::instance();
}

} // namespace

// Leaves every controller empty. MainWidgetController's constructor fills them through the create
// steps, because the handlers set up there reach one controller from another through this object.
MainWidgetControllerPrivate::MainWidgetControllerPrivate(
    MainWidgetController* q, TaskbarManager* taskbarManager)
    : q(q)
    , taskbarManager(taskbarManager)
{
}

// Members go in reverse order of declaration; the interactor, released last, holds nine of the
// controllers until then.
MainWidgetControllerPrivate::~MainWidgetControllerPrivate() = default;

// Null until createMainWidget() has run and again once the widget is deleted, since mainWidget is
// a guarded pointer. Handlers call this when an action is triggered instead of capturing the
// widget: the context menu, for one, is connected long before the widget exists.
QWidget* MainWidgetControllerPrivate::parentWidget() const
{
    return mainWidget.data();
}

// The view states only decide what should be on screen. A change comes out as stateChanged and is
// applied to the widgets by onMainViewStateChanged(); when a room or conversation has to be opened
// or the settings closed, they ask for it and the interactor does the work. The interactor is
// still null at this point, so the lambdas must read the member when they run.
void MainWidgetControllerPrivate::createMainViewStateController()
{
    mainViewStateController = std::make_shared<MainViewStateController>();
    auto* states = mainViewStateController.get();
    connect(states, &MainViewStateController::stateChanged, this,
        &MainWidgetControllerPrivate::onMainViewStateChanged);
    connect(states, &MainViewStateController::openRoomRequested, this,
        [this](const core::rooms::Id& roomId) { interactor->joinRoom(roomId, 49); });
    // Goes through onOpenImRequested() and not straight to the interactor, because the outcome of
    // this opening has to be checked.
    connect(states, &MainViewStateController::openImRequested, this,
        [this](brevont::domain::UserId userId) { onOpenImRequested(userId); });
    connect(states, &MainViewStateController::closeSettingsRequested, this,
        [this] { interactor->closeSettings(); });
}

void MainWidgetControllerPrivate::onOpenImRequested(int userId)
{
    // A conversation that cannot be opened any more would leave the old page on screen while the
    // view states say there is none: the room directory takes its place.
    QPointer<MainWidgetControllerPrivate> self(this);
    // Whether the conversation opened is known only from the reply, so the interactor is tested
    // again when it comes. The check is for a reply without a value, not for the bool inside it: a
    // reply that holds false does not lead to the room directory.
    interactor->openIm(userId)->subscribe(this, [this](duzi::base::Reply<bool>* opened) {
        if (!opened->hasValue() && interactor)
            interactor->openRoomBrowser(false);
    });
}

// The one slider manager made here is later given to the conversations, the rooms and the
// registration nag, so this step must come before all three. Without a core the manager and its
// listener still exist, but no core service feeds them.
void MainWidgetControllerPrivate::createSliders()
{
    slidersManager = std::make_shared<sliders::Manager>();
    slidersListener = std::make_unique<sliders::Listener>(slidersManager);
    connect(slidersListener.get(), &sliders::Listener::openImRequested, this,
        [this](int userId) { interactor->openIm(userId); });
    if (core::Core* core = coreLocator())
        slidersListener->watch(core->liveManager(), core->roomBrowser(), core->zulManager());
    // A gift to the user comes up as a slider with a frame of its animation, whether or not its
    // conversation is open.
    core::gifts::Listener* gifts = coreLocator() ? coreLocator()->giftsListener() : nullptr;
    // Skips just the gift connection, which is the last thing this step does. Whatever is added
    // below this return will also depend on the gift listener being there.
    if (!gifts)
        return;
    connect(gifts, &core::gifts::Listener::giftReceived, this,
        [this, gifts](const QSharedPointer<core::gifts::BaseGift>& gift) {
            // Gifts of another kind than user-to-me are dropped here and bring up no slider.
            if (!gift || gift->kind != core::gifts::BaseGift::UserToMe || !slidersListener)
                return;
            // The slider gets a small record of its own with the sender's id and name and the
            // gift's name, not the core's gift object.
            auto received = sliders::ReceivedGiftPointer::create();
            received->senderId = gift->senderUserId;
            received->senderNickname = gift->senderUsername;
            received->name = gift->giftName;
            // The slider's large picture, in device pixels.
            const QSize size = helpers::dpiScaledSize(QSize(81, 81)) * qApp->devicePixelRatio();
            // The same size selects the picture to request and is handed to the slider, so what is
            // loaded fits what is drawn. If dpiScaledSize() leaves 81 by 81 as it is and the
            // device pixel ratio is 1.5, each side is 121.5 and QSize rounds it to 122; at a ratio
            // of 2 it is 162.
            slidersListener->giftReceived(received,
                gifts->requestAnimation(gift->giftId, brevont::domain::pictureSizeForWidth(size)), size);
        });
}

// One menu serves both the contact list and the conversations. Its user actions carry the id they
// were triggered for, so nothing here has to remember whose menu is open. Neither the interactor
// nor the gift store exists yet when this runs, which is why the handlers fetch both through the
// captured object.
void MainWidgetControllerPrivate::createZulContextMenu()
{
    zulContextMenu = std::make_shared<widgets::ZulContextMenu>();
    auto* menu = zulContextMenu.get();
    using Menu = widgets::ZulContextMenu;
    connect(menu, &Menu::startConversationActionTriggered, this, [this](int id) { interactor->openIm(id); });
    connect(menu, &Menu::startCallActionTriggered, this, [this](int id) { interactor->startCall(id); });
    // Differs from starting a conversation only in the second argument, which asks for the
    // detached form.
    connect(menu, &Menu::openDetachedImActionTriggered, this, [this](int id) { interactor->openIm(id, 1); });
    connect(menu, &Menu::viewProfileActionTriggered, this,
        [this](int id) { interactor->openUserMiniProfile(id); });
    // Blocking, unblocking and removing ask the user first and need a parent for the question;
    // adding a contact, further down, is carried out without one.
    connect(menu, &Menu::blockZulActionTriggered, this,
        [this](int id) { interactor->blockUserWithConfirmation(id, parentWidget()); });
    connect(menu, &Menu::unblockZulActionTriggered, this,
        [this](int id) { interactor->unblockUserWithConfirmation(id, parentWidget()); });
    connect(menu, &Menu::addToZullistActionTriggered, this, [this](int id) { interactor->watchUser(id); });
    connect(menu, &Menu::removeFromZullistActionTriggered, this,
        [this](int id) { interactor->removeZulWithConfirmation(id, parentWidget()); });
    // The braces make a list with a single recipient. The -1 stands for no particular gift, the
    // same value customEvent() passes when its event names none.
    connect(menu, &Menu::sendVirtualGiftActionTriggered, this,
        [this](int id) { giftStoreController->openGiftStoreForUsers({ id }, -1, parentWidget(), 2); });
    connect(menu, &Menu::buyGiftSubscriptionActionTriggered, this,
        [this] { giftStoreController->openGiftSubscription(19); });
    connect(menu, &Menu::removeFromRecentActionTriggered, this,
        [this](int id) { interactor->removeFromRecents(id); });
    // Needs no controller, so it captures nothing. The mode is the ordinary clipboard, which
    // leaves the separate mouse selection of X11 untouched.
    connect(menu, &Menu::copySelectionActionTriggered, this,
        [](const QString& text) { QApplication::clipboard()->setText(text, QClipboard::Clipboard); });
}

// The same intents as in the context menu, with another parent for the questions. widget() is
// called at the time of each request and must not be captured here, because the window does not
// exist all the time.
void MainWidgetControllerPrivate::createAddZulWidgetController()
{
    addZulWidgetController = std::make_shared<AddZulWidgetController>(addZulControllerServicesFromLocator());
    auto* addZul = addZulWidgetController.get();
    // Confirmations go over the find-contacts window while it exists.
    connect(
        addZul, &AddZulWidgetController::openImRequested, this, [this](int id) { interactor->openIm(id); });
    connect(addZul, &AddZulWidgetController::addZulRequested, this,
        [this](int id) { interactor->watchUser(id); });
    connect(addZul, &AddZulWidgetController::removeZulRequested, this,
        [this](int id) { interactor->removeZulWithConfirmation(id, addZulWidgetController->widget()); });
    connect(addZul, &AddZulWidgetController::blockZulRequested, this,
        [this](int id) { interactor->blockUserWithConfirmation(id, addZulWidgetController->widget()); });
    connect(addZul, &AddZulWidgetController::unblockZulRequested, this,
        [this](int id) { interactor->unblockUserWithConfirmation(id, addZulWidgetController->widget()); });
    connect(addZul, &AddZulWidgetController::viewProfileRequested, this,
        [this](int id) { interactor->openUserMiniProfile(id); });
}

// Takes the microphone hotkey as an argument, so that object has to be created first; the room
// views get the same one. Neither signal moves a page by itself: the settings appear or go when
// the view state changes and onMainViewStateChanged() follows.
void MainWidgetControllerPrivate::createSettingsWidgetController()
{
    settingsWidgetController = std::make_shared<settings::SettingsWidgetController>(roomMicHotkey);
    auto* settings = settingsWidgetController.get();
    // The signal's flag and the interactor's last one have opposite senses: animated = true is
    // passed on as false.
    connect(settings, &settings::SettingsWidgetController::openSettingsRequested, this,
        [this](bool animated) { interactor->openSettings(0, false, !animated); });
    connect(settings, &settings::SettingsWidgetController::closeSettingsRequested, this,
        [this] { interactor->closeSettings(); });
}

// The gift store, the slider manager and the context menu must already be set, or the manager
// would be given null pointers. The menu needs the manager in return and gets it at the end of the
// constructor.
void MainWidgetControllerPrivate::createImWidgetManager()
{
    imWidgetManager = std::make_shared<ImWidgetManager>(
        taskbarManager, giftStoreController, slidersManager, zulContextMenu);
    // Connecting is what puts "Report" into the conversations' menus.
    auto* report = new ui::report::WidgetController(this, true);
    // With the report controller as the context object, the connection ends when that controller
    // is destroyed, so the captured pointer is not used after that.
    connect(imWidgetManager.get(), &ImWidgetManager::reportRequested, report,
        [report](QWidget* parent, const QString& nickname, brevont::domain::UserId userId) {
            report->reportUser(parent, nickname, userId);
        });
}

// Couples the user area's search edit with the contact list, which the next step creates. Text
// typed in the edit goes to the list as its search pattern, and the Enter key starts the directory
// search there.
void MainWidgetControllerPrivate::createMyUserWidgetController()
{
    myUserWidgetController = std::make_shared<MyUserWidgetController>(myUserServicesFromLocator());
    auto* myUser = myUserWidgetController.get();
    connect(myUser, &MyUserWidgetController::settingsButtonClicked, this,
        [this] { interactor->openSettings(0, false, false); });
    // Each way to the home page passes its own first argument: 47 from the avatar, 23 from the
    // left panel's button, 9 from the account menu command, 7 from the event bus and 49 at login.
    connect(
        myUser, &MyUserWidgetController::avatarClicked, this, [this] { interactor->openHome(47, false); });
    connect(myUser, &MyUserWidgetController::addZulButtonClicked, this, [this] { interactor->openAddZul(); });
    connect(
        myUser, &MyUserWidgetController::browseRoomsLinkClicked, this, [this] { interactor->searchRooms(); });
    connect(myUser, &MyUserWidgetController::enterKeyInSearchEditPressed, this,
        [this] { contactListWidgetController->startDirectorySearch(); });
    connect(myUser, &MyUserWidgetController::searchPatternChanged, this,
        [this](const QString& pattern) { contactListWidgetController->setSearchText(pattern); });
    // An empty pattern takes the search text off the list, which would otherwise keep it after the
    // edit has gone.
    connect(myUser, &MyUserWidgetController::searchEditClosed, this,
        [this] { contactListWidgetController->setSearchText(QString()); });
}

// The other half of the search coupling: the list tells the search edit when to close and when to
// take the focus. The conversation manager and the context menu are constructor arguments and must
// exist; the interactor is set later.
void MainWidgetControllerPrivate::createContactListWidgetController()
{
    contactListWidgetController
        = std::make_shared<contact_list::ContactListWidgetController>(imWidgetManager, zulContextMenu);
    auto* list = contactListWidgetController.get();
    connect(list, &contact_list::ContactListWidgetController::userFromSearchDoubleClicked, this,
        [this] { myUserWidgetController->closeSearchEdit(); });
    connect(list, &contact_list::ContactListWidgetController::searchBrevontDirectoryStarted, this,
        [this] { myUserWidgetController->focusSearch(); });
}

// The panel is put together from the widgets of the user area and the contact list, so both
// controllers are asked for them here and must have been created.
void MainWidgetControllerPrivate::createLeftPanelWidgetController()
{
    leftPanelWidgetController = std::make_unique<LeftPanelWidgetController>(myUserWidgetController->widget(),
        contactListWidgetController->widget(), giftStoreController, leftPanelServicesFromLocator());
    auto* panel = leftPanelWidgetController.get();
    connect(panel, &LeftPanelWidgetController::discoverButtonClicked, this,
        [this] { interactor->openRoomBrowser(false); });
    connect(panel, &LeftPanelWidgetController::homeButtonClicked, this,
        [this] { interactor->openHome(23, false); });
    connect(panel, &LeftPanelWidgetController::leaderboardButtonClicked, this,
        [this] { interactor->openLeaderboard(false); });
    connect(
        panel, &LeftPanelWidgetController::addZulButtonClicked, this, [this] { interactor->openAddZul(); });
    connect(panel, &LeftPanelWidgetController::rewardsButtonClicked, this,
        [this] { interactor->openRewards(23, false); });
}

// Collects the finished widgets of the controllers, so every controller named here has to exist
// before this step. The main widget is made without a parent; the guarded pointer allows for it
// being placed in a window that deletes it first.
void MainWidgetControllerPrivate::createMainWidget()
{
    QWidget* updateBanner = updateNotificationController->banner();
    QWidget* multiWindowUpdateBanner = updateNotificationController->multiWindowBanner();
    // All thirteen parameters are QWidget pointers, so the compiler does not notice two swapped
    // arguments: check the order against the constructor's declaration. The page widgets passed
    // here are also the ones onMainViewStateChanged() later names to setCurrentPage(); for rooms
    // that is the stacked widget.
    mainWidget = new MainWidget(leftPanelWidgetController->widget(), imWidgetManager->widget(),
        roomWidgetManager->stackedWidget(), roomBrowserWidgetController->widget(),
        homeWidgetController->widget(), leaderboardWidgetController->widget(),
        rewardsWidgetController->widget(), settingsWidgetController->widget(), updateBanner,
        multiWindowUpdateBanner, castWidgetController->firstContainer(),
        castWidgetController->secondContainer(), nullptr);
    connect(mainWidget.data(), &MainWidget::mainContainerShown, this,
        &MainWidgetControllerPrivate::onMainContainerShown);
    connect(mainWidget.data(), &MainWidget::languageChanged, this,
        &MainWidgetControllerPrivate::onLanguageChanged);
}

// Each service is tested on its own, so one that is absent costs only its own connections.
void MainWidgetControllerPrivate::connectCore()
{
    auto* core = coreLocator();
    if (!core)
        return;
    if (auto* session = core->sessionState()) {
        connect(session, &core::SessionState::loggedIn, this, &MainWidgetControllerPrivate::onLoggedIn);
        connect(session, &core::SessionState::loggedOut, this, &MainWidgetControllerPrivate::onLoggedOut);
    }
    if (auto* settings = core->applicationSettingsRepository()) {
        // The handler ignores what the signal carries and reads the mode from the settings. One
        // function can therefore serve both a change of the mode and a change of user, whose
        // stored mode may be a different one.
        connect(settings, &brevont::domain::SettingsRepository::currentUserSpecified, this,
            &MainWidgetControllerPrivate::onMultiWindowModeChanged);
        connect(settings, &brevont::domain::SettingsRepository::multiWindowModeChanged, this,
            &MainWidgetControllerPrivate::onMultiWindowModeChanged);
    }
    if (auto* rooms = core->roomManager()) {
        // The core decides which room is selected or left; the view states follow it through these
        // two signals.
        connect(
            rooms, &core::rooms::Manager::roomSelected, this, &MainWidgetControllerPrivate::onRoomSelected);
        connect(rooms, &core::rooms::Manager::roomExited, this, &MainWidgetControllerPrivate::onRoomExited);
    }
    if (auto* zuls = core->zulManager())
        connect(zuls, &core::managers::ZulManager::buddyRemoved, this,
            &MainWidgetControllerPrivate::onBuddyRemoved);
}

MainWidgetController::MainWidgetController(TaskbarManager* taskbarManager)
    : d(std::make_unique<MainWidgetControllerPrivate>(this, taskbarManager))
{
    // The destructor makes the same test before it unsubscribes. Events of the bus end up in
    // customEvent().
    if (core::events::Bus::isInitialized())
        core::events::Bus::subscribe(this);
    d->createMainViewStateController();
    d->createSliders();
    // These four pages take nothing from the other controllers, so their order among themselves is
    // free, but the interactor and the main widget need them.
    d->roomBrowserWidgetController = std::make_shared<RoomBrowserWidgetController>();
    d->homeWidgetController = std::make_shared<HomeWidgetController>();
    d->leaderboardWidgetController = std::make_shared<LeaderboardWidgetController>();
    d->rewardsWidgetController = std::make_shared<RewardsWidgetController>();
    d->createZulContextMenu();
    d->createAddZulWidgetController();
    d->giftStoreController = std::make_shared<gifts::GiftStoreController>();
    {
        // The coach controller is created before the main widget, the room manager and the left
        // panel. It is therefore given functions instead of pointers; each looks its object up
        // when called and answers null or false as long as it is not there.
        auto services = coachPopupControllerServicesFromLocator();
        MainWidgetControllerPrivate* self = d.get();
        services.mainWindow
            = [self]() -> QWidget* { return self->mainWidget ? self->mainWidget->window() : nullptr; };
        // Asked again when a room's full join arrives: only the room view shown then counts.
        services.currentRoomProvider
            = [self](const core::rooms::Id& roomId) -> CoachPopupInfoFromRoomWidget* {
            // Comparing the ids matters when the user moves on during a join. If room A's join
            // completes while room B is shown, the answer for A is null and no card is placed on
            // B's controls.
            auto* room = self->roomWidgetManager ? self->roomWidgetManager->currentRoomController() : nullptr;
            return room && room->roomId() == roomId ? room->coachPopupInfo() : nullptr;
        };
        services.currentLeftPanelProvider = [self]() -> CoachPopupInfoFromLeftPanelWidget* {
            return self->leftPanelWidgetController.get();
        };
        // Looks the room up by its id, not by what is on screen, so it also answers for a room in
        // the background.
        services.roomHintOpen = [self](const core::rooms::Id& roomId) {
            auto* room
                = self->roomWidgetManager ? self->roomWidgetManager->controllerForRoom(roomId) : nullptr;
            return room && room->isMutedPopUpOpen();
        };
        d->coachPopupController = std::make_unique<widgets::CoachPopupController>(std::move(services));
    }
    auto* core = coreLocator();
    // Shared by the settings page and the room views, hence created ahead of both. Without a core
    // it gets null for the settings and for the session.
    d->roomMicHotkey = std::make_shared<core::rooms::RoomMicHotkey>(
        core ? core->applicationSettingsRepository() : nullptr, core ? core->sessionState() : nullptr);
    d->createSettingsWidgetController();
    d->createImWidgetManager();
    d->roomWidgetManager = std::make_unique<rooms::RoomWidgetManager>(d->giftStoreController,
        d->slidersManager, d->roomMicHotkey, rooms::RoomWidgetManagerServices::fromCore(core));
    // Nothing is passed to these two, but createMainWidget() takes the banners from one and the
    // cast areas from the other.
    d->updateNotificationController = std::make_unique<UpdateNotificationController>();
    d->castWidgetController = std::make_unique<CastWidgetController>();
    d->createMyUserWidgetController();
    d->createContactListWidgetController();
    d->createLeftPanelWidgetController();
    // The interactor shares ownership of these nine controllers, so all of them must be set by now
    // and none is destroyed before it is released.
    d->interactor = std::make_shared<MainInteractor>(d->mainViewStateController, d->myUserWidgetController,
        d->imWidgetManager, d->roomBrowserWidgetController, d->homeWidgetController,
        d->leaderboardWidgetController, d->rewardsWidgetController, d->addZulWidgetController,
        d->settingsWidgetController);
    d->createMainWidget();
    // Closes the circles that constructor arguments cannot. Plain pointers are handed over on
    // purpose: the interactor owns the conversation manager, and the manager was given the menu,
    // so shared pointers going back could keep them all alive for good.
    d->zulContextMenu->setImWidgetManager(d->imWidgetManager.get());
    d->contactListWidgetController->setInteractor(d->interactor.get());
    d->roomWidgetManager->setMainInteractor(d->interactor.get());
    d->imWidgetManager->setMainInteractor(d->interactor.get());
    // Takes the main widget as its parent, so it cannot be created before createMainWidget().
    d->dailyCheckinStreakController = std::make_unique<DailyCheckinStreakController>(d->parentWidget());
    // One hint at a time: the coach cards give way to the check-in card and come back after it.
    connect(d->dailyCheckinStreakController.get(), &DailyCheckinStreakController::cardShown, d.get(), [self = d.get()] {
        if (self->coachPopupController)
            self->coachPopupController->hideCoachPopups();
    });
    // The handler works out the cards for whatever view is current when the check-in card closes,
    // which need not be the view it opened over.
    connect(d->dailyCheckinStreakController.get(), &DailyCheckinStreakController::cardClosed, d.get(),
        &MainWidgetControllerPrivate::onMainContainerShown);
    d->registrationNagController
        = std::make_unique<RegistrationNagController>(core ? core->router() : nullptr,
            core ? core->sessionState() : nullptr, core ? core->applicationUsersRepository() : nullptr,
            d->slidersManager, core ? core->deepLinkUtils() : nullptr);
    // Comes last because a login or a room selection leads straight to handlers that use the
    // interactor, the room manager and the pages.
    d->connectCore();
}

// Unsubscribing comes first so that no further bus event is delivered to an object being taken
// apart. Deleting the main widget does nothing if its window has already done so, as the guarded
// pointer is null then.
MainWidgetController::~MainWidgetController()
{
    if (core::events::Bus::isInitialized())
        core::events::Bus::unsubscribe(this);
    // The pages of every controller were placed inside it and go with it.
    delete d->mainWidget.data();
    // The controllers outlive the widgets by this one step, so a page that still calls its
    // controller while it is being destroyed finds it there.
    d.reset();
}

QWidget* MainWidgetController::mainWidget() const
{
    return d->mainWidget.data();
}

// The caller receives a share in the ownership: as long as it keeps the pointer, the interactor
// and the controllers it holds stay alive, even after this object is gone.
std::shared_ptr<MainInteractor> MainWidgetController::interactor() const
{
    return d->interactor;
}

std::shared_ptr<MainViewStateController> MainWidgetController::mainViewStateController() const
{
    return d->mainViewStateController;
}

} // namespace ui
