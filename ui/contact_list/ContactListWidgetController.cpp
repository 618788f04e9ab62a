/*
 * Builds the contact list and connects it to the rest of the program. A contact model and a search
 * model stand behind one sorting proxy, and setSearchText decides which of them the widget shows.
 * Clicks on rows arrive as signals of the delegate and go on to the interactor, the core's
 * managers or a menu. Changes in rooms, conversations and settings come back as signals that
 * update both models, or the one concerned. The core, its services and the interactor may be
 * absent, so they are looked up and checked at each use.
 */
#include "ui/contact_list/ContactListWidgetController.h"

#include "ui/contact_list/ContactListWidgetController_p.h"

#include "core/Core.h"
#include "core/IZul.h"
#include "core/managers/ZulManager.h"
#include "core/rooms/IInfo.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomBrowser.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "diduda/WindowPlacement.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/contact_list/ContactListGlobalSearch.h"
#include "ui/contact_list/ContactListInteractor.h"
#include "ui/contact_list/ContactListItemDelegate.h"
#include "ui/contact_list/ContactListItems.h"
#include "ui/contact_list/ContactListModel.h"
#include "ui/contact_list/ContactListSearchModel.h"
#include "ui/contact_list/ContactListSortFilterModel.h"
#include "ui/contact_list/ContactListWidget.h"
#include "ui/contact_list/RoomBroadcastPopupFill.h"
#include "ui/contact_list/RoomBroadcastStatusPopup.h"
#include "ui/contact_list/RoomContextMenu.h"
#include "ui/contact_list/SectionTitleMenus.h"
#include "ui/contact_list/ZulManagerAdapter.h"
#include "ui/im/ImWidgetManager.h"
#include "ui/im/ZulContextMenu.h"
#include "ui/sounds/Sounds.h"
#include "ui/widgets/Room18PlusBadge.h"

#include <QCursor>
#include <QTimer>

namespace ui::contact_list {

namespace {

// The join origin the service counts for joins from a contact's room.
constexpr int joinFromContactRoom = 30;
constexpr int soundZulComesOnline = 2;
constexpr int soundZulGoesOffline = 3;

core::Core* contactListCore()
{
    return core::Core::instance();
}

// The room menu's questions, answered by the room browser and the own-user information.
RoomContextMenuServices roomMenuServices()
{
    RoomContextMenuServices services;
    // The core is looked up when the question is asked, not when the menu is made. Without a core
    // or a room browser the answer is no.
    services.isFollowedFavorite = [](const brevont::domain::RoomId& id) {
        auto* core = contactListCore();
        return core && core->roomBrowser() && core->roomBrowser()->isFollowedFavorite(id);
    };
    services.isServiceStaff = [] {
        auto* core = contactListCore();
        return core && core->myUserInfo() && core->myUserInfo()->isServiceStaff();
    };
    return services;
}

core::managers::ZulManager* contactListZuls()
{
    auto* core = contactListCore();
    return core ? core->zulManager() : nullptr;
}

brevont::domain::SettingsRepository* contactListSettings()
{
    auto* core = contactListCore();
    return core ? core->applicationSettingsRepository() : nullptr;
}

} // namespace

// The controller deletes the widget before this runs, so the widget's hold on the delegate is gone
// by now. The global search has no parent and is owned here through a plain pointer.
ContactListWidgetControllerPrivate::~ContactListWidgetControllerPrivate()
{
    delegate.reset();
    delete globalSearch;
    globalSearch = nullptr;
}

// Tells which model a mapped index belongs to. An index of one model must not be handed to the
// other.
bool ContactListWidgetControllerPrivate::showsContactList() const
{
    return proxy->sourceModel() == model.get();
}

// Makes both models at once, so a search merely switches the proxy between them. Without a core
// they get null services. The proxy takes a plain pointer and does not own its source; the shared
// pointers here keep the models alive.
void ContactListWidgetControllerPrivate::createModels()
{
    auto* core = contactListCore();
    auto roomPictures = core ? core->roomProfilePictureRepository() : nullptr;
    auto userPictures = core ? core->userProfilePictureRepository() : nullptr;
    auto unread = core ? core->unreadConversations() : nullptr;
    model = std::make_shared<ContactListModel>(
        adapter, roomPictures, userPictures, unread, core ? core->roomManager() : nullptr);
    searchModel
        = std::make_shared<ContactListSearchModel>(contactListZuls(), roomPictures, userPictures, unread);
    proxy = std::make_shared<ContactListSortFilterModel>();
    proxy->setSourceModel(model.get());
}

// Passes the directory search's progress and results on to the search model, whether or not that
// model is on show.
void ContactListWidgetControllerPrivate::createGlobalSearch()
{
    globalSearch = new ContactListGlobalSearch(contactListZuls());
    connect(globalSearch, &ContactListGlobalSearch::searchInBrevontDirectoryStarted, this,
        [this] { searchModel->onDirectorySearchStarted(); });
    connect(globalSearch, &ContactListGlobalSearch::searchInBrevontDirectoryFinished, this,
        [this] { searchModel->onDirectorySearchFinished(); });
    connect(globalSearch, &ContactListGlobalSearch::globalSearchResultsAdded, this,
        [this](const QSet<brevont::domain::UserId>& users) { searchModel->addGlobalSearchResults(users); });
    connect(globalSearch, &ContactListGlobalSearch::globalSearchResultsRemoved, this,
        [this](
            const QSet<brevont::domain::UserId>& users) { searchModel->removeGlobalSearchResults(users); });
}

// Connects what can happen on a row to what it does. Actions that may remove the row or open a
// menu are queued, because the widget that sent the signal could otherwise be destroyed while
// still inside it. Opening a conversation or selecting a room is done directly.
void ContactListWidgetControllerPrivate::createDelegate()
{
    // The last reference may be let go from within one of the delegate's own signals. deleteLater
    // puts its destruction off to the event loop, so the signal can still finish.
    delegate = std::shared_ptr<ContactListItemDelegate>(
        new ContactListItemDelegate, [](ContactListItemDelegate* p) { p->deleteLater(); });
    using D = ContactListItemDelegate;
    auto* del = delegate.get();
    connect(del, &D::roomItemClicked, this, [](const brevont::domain::RoomId& roomId) {
        if (auto* core = contactListCore(); core && core->roomManager())
            core->roomManager()->selectRoom(roomId, true);
    });
    // Menus and rows that take their own row away run after the row's signal has returned.
    connect(
        del, &D::roomContextMenuRequested, this,
        [this](const brevont::domain::RoomId& roomId) { onRoomContextMenuRequested(roomId); },
        Qt::QueuedConnection);
    connect(
        del, &D::closeRoomButtonClicked, this,
        [this](const brevont::domain::RoomId& roomId) {
            if (interactor())
                interactor()->leaveRoom(roomId);
        },
        Qt::QueuedConnection);
    connect(del, &D::userItemClicked, this, &ContactListWidgetControllerPrivate::onUserItemClicked);
    connect(del, &D::userItemDoubleClicked, this,
        &ContactListWidgetControllerPrivate::onUserItemDoubleClicked, Qt::QueuedConnection);
    connect(del, &D::userContextMenuRequested, this,
        [this](brevont::domain::UserId userId, QPoint pos, const QModelIndex& index) {
            // A plain model index is valid just for the moment, and rows may move or go before the
            // timer fires. The persistent index follows the row and turns invalid with it, which
            // onUserContextMenuRequested checks.
            const QPersistentModelIndex row(index);
            QTimer::singleShot(
                0, this, [this, userId, pos, row] { onUserContextMenuRequested(userId, pos, row); });
        });
    connect(del, &D::addZulButtonClicked, this, [this](brevont::domain::UserId userId) {
        // Ids of 0 or below name no user who could be added.
        if (interactor() && userId > 0)
            interactor()->watchUser(userId);
    });
    connect(
        del, &D::removeRecentButtonClicked, this,
        [this](brevont::domain::UserId userId) {
            if (interactor())
                interactor()->removeFromRecents(userId);
        },
        Qt::QueuedConnection);
    connect(del, &D::userItemRoomBroadcastStatusClicked, this,
        &ContactListWidgetControllerPrivate::onBroadcastStatusClicked);
    connect(del, &D::userItemRoomBroadcastIconMouseEntered, this,
        &ContactListWidgetControllerPrivate::onBroadcastIconMouseEntered);
    connect(del, &D::userItemRoomBroadcastIconMouseLeft, this, [this] { onBroadcastIconMouseLeft(); });
    connect(del, &D::recentTitleContextMenuRequested, this,
        &ContactListWidgetControllerPrivate::onRecentTitleContextMenuRequested, Qt::QueuedConnection);
    connect(del, &D::onlineTitleContextMenuRequested, this,
        &ContactListWidgetControllerPrivate::onOnlineTitleContextMenuRequested, Qt::QueuedConnection);
    // Both buttons close the search box, which switches the list and drops the clicked row.
    const auto openRoomDirectory = [this] {
        if (interactor())
            interactor()->searchRooms();
    };
    connect(del, &D::browseRoomButtonClicked, this, openRoomDirectory, Qt::QueuedConnection);
    connect(del, &D::searchChatRoomButtonClicked, this, openRoomDirectory, Qt::QueuedConnection);
    connect(del, &D::searchBrevontButtonClicked, this, [this] { globalSearch->searchInDirectory(); });
    connect(del, &D::addZulListButtonClicked, this, [this] {
        if (interactor())
            interactor()->openAddZul();
    });
}

// Makes the widget without a parent. Whoever embeds it may take it over, so the controller's
// destructor deletes it through a pointer that may already be null.
void ContactListWidgetControllerPrivate::createWidget()
{
    widget = new ContactListWidget;
    widget->setObjectName(QStringLiteral("ContactList"));
    // The contacts stay in sight of windows opening beside the launcher.
    diduda::keepInSight(widget);
    // Before the model: setModel lays out the rows at once and needs the delegate to make them.
    widget->setItemDelegate(delegate);
    widget->setModel(proxy);
    // Both models are reset, the hidden one too, or a later switch would bring up rows in the old
    // language. The widget restores its scroll position after this signal returns.
    connect(widget, &ContactListWidget::languageChanged, this, [this] {
        model->reset();
        searchModel->reset();
    });
}

// Connects changes elsewhere in the program to the models. It runs last in the constructor, when
// everything the slots touch has been made.
void ContactListWidgetControllerPrivate::connectCore()
{
    connect(globalSearch, &ContactListGlobalSearch::searchInBrevontDirectoryStarted, q,
        &ContactListWidgetController::searchBrevontDirectoryStarted);
    if (auto* zuls = contactListZuls()) {
        connect(zuls, &core::managers::ZulManager::buddyStatusChanged, this,
            [this](int userId, auto oldStatus, auto newStatus) {
                onZulStatusChanged(userId, int(oldStatus), int(newStatus));
            });
    }
    auto* core = contactListCore();
    if (core && core->roomManager()) {
        // The room now shown takes the conversation's place: its row alone is highlighted. The
        // conversation, shown again, reports itself as opened.
        connect(core->roomManager(), &core::rooms::Manager::roomSelected, q,
            [this](const core::rooms::Id& roomId) {
                model->selectRoom(roomId);
                model->clearUserSelection();
                searchModel->clearSelection();
            });
        connect(core->roomManager(), &core::rooms::Manager::allRoomsDeselected, q,
            [this] { model->clearRoomSelection(); });
    }
    if (imWidgetManager) {
        connect(imWidgetManager.get(), &ImWidgetManager::attachedImOpened, q,
            [this](brevont::domain::UserId userId) {
                // Selected in both models, so the conversation stays highlighted when a search
                // starts or ends.
                model->selectUser(userId);
                searchModel->selectUser(userId);
            });
        connect(imWidgetManager.get(), &ImWidgetManager::attachedImClosed, q, [this] {
            model->clearUserSelection();
            searchModel->clearSelection();
        });
    }
    if (auto* settings = contactListSettings()) {
        connect(settings, &brevont::domain::SettingsRepository::currentUserSpecified, this,
            &ContactListWidgetControllerPrivate::applyUserSettings);
        connect(settings, &brevont::domain::SettingsRepository::compactModeChanged, this,
            &ContactListWidgetControllerPrivate::onCompactModeChanged);
        connect(settings, &brevont::domain::SettingsRepository::multiWindowModeChanged, this,
            &ContactListWidgetControllerPrivate::onMultiWindowModeChanged);
    }
    if (core && core->sessionState()) {
        connect(core->sessionState(), &core::SessionState::loggedOut, this,
            &ContactListWidgetControllerPrivate::onLoggedOut);
    }
}

// Brings the models in line with the stored settings. The constructor calls it once, and again
// when the settings learn who the current user is; until then there is nothing to apply and the
// models keep their own defaults. The proxy holds the sort order, the models the rest.
void ContactListWidgetControllerPrivate::applyUserSettings()
{
    auto* settings = contactListSettings();
    if (!settings || !settings->hasCurrentUser())
        return;
    model->setCompactMode(settings->compactMode());
    searchModel->setCompactMode(settings->compactMode());
    model->setActiveRoomsVisible(!settings->multiWindowMode());
    proxy->setSortCriteria(settings->onlineSortingMode());
    model->setOfflineVisible(settings->offlineZulsIsVisible());
    model->setRecentsFilter(settings->recentFilter());
}

// An empty text shows the contacts, any other text the search results. Both search parts receive
// the empty text as well, which ends the search in them.
void ContactListWidgetControllerPrivate::setSearchText(const QString& text)
{
    searchText = text;
    globalSearch->setSearchText(text);
    // Done before the proxy switches, so the list does not first come up with the results of an
    // earlier text.
    searchModel->setSearchText(text);
    if (!text.isEmpty()) {
        proxy->setSourceModel(searchModel.get());
        return;
    }
    proxy->setSourceModel(model.get());
    if (imWidgetManager) {
        // A click on a search result does not select a row in the contact model, so the row of the
        // conversation now attached is selected on the way back.
        if (const auto attached = imWidgetManager->attachedPeerUserId())
            model->selectUser(*attached);
    }
}

// Opens the conversation and highlights the clicked row. The index comes from the proxy and has to
// be mapped to the model behind it.
void ContactListWidgetControllerPrivate::onUserItemClicked(
    brevont::domain::UserId userId, const QModelIndex& index)
{
    const QModelIndex source = proxy->mapToSource(index);
    if (interactor())
        interactor()->openIm(userId);
    // During a search the mapped index belongs to the search model, so it must not reach the
    // contact model.
    if (!showsContactList())
        return;
    // A conversation in its own window is not shown beside the list, so its row is not
    // highlighted.
    if (imWidgetManager && imWidgetManager->hasDetachedWindow(userId))
        return;
    model->selectUserAt(source);
}

// From a local search, a double click is just reported to the outside. From the contact list it
// opens the conversation with a different mode than a single click does, provided the setting
// allows it and the user is a known contact, not a mere search result.
void ContactListWidgetControllerPrivate::onUserItemDoubleClicked(
    brevont::domain::UserId userId, bool fromLocalSearch)
{
    if (fromLocalSearch) {
        emit q->userFromSearchDoubleClicked();
        return;
    }
    auto* settings = contactListSettings();
    // Without settings to ask, the double click goes ahead.
    if (settings && !settings->doubleClickToDetachIm())
        return;
    auto* zuls = contactListZuls();
    const auto zul = zuls ? zuls->findZul(userId) : nullptr;
    if (!zul || zul->isSearchResult())
        return;
    if (interactor())
        interactor()->openIm(userId, 1);
}

// Opens the contact's menu and marks the row for as long as the menu is shown.
void ContactListWidgetControllerPrivate::onUserContextMenuRequested(
    brevont::domain::UserId userId, QPoint pos, const QPersistentModelIndex& index)
{
    // The row may have gone while the request waited.
    if (!index.isValid() || !contextMenu || !widget)
        return;
    auto* zuls = contactListZuls();
    const auto zul = zuls ? zuls->findZul(userId) : nullptr;
    const QModelIndex source = proxy->mapToSource(index);
    // Remembered now, because the list may switch models while the menu is open. The mark has to
    // be cleared in the model where it was set.
    const bool onContactList = showsContactList();
    if (onContactList)
        model->setUserContextMenuShown(source);
    else
        searchModel->setContextMenuShown(source);
    // The controller may be destroyed while the menu is open. After that no member may be touched,
    // so the pointer is checked before the mark is cleared.
    QPointer<ContactListWidgetControllerPrivate> alive(this);
    contextMenu->showForContact(zul, pos, widget);
    if (!alive)
        return;
    if (onContactList)
        model->clearUserContextMenuShown();
    else
        searchModel->clearContextMenuShown();
}

// Makes a menu for this one use, connects its actions and marks the room's row while the menu is
// open. The interactor is looked up when an action is chosen, so a change of interactor in the
// meantime counts.
void ContactListWidgetControllerPrivate::onRoomContextMenuRequested(const brevont::domain::RoomId& roomId)
{
    auto menu = std::make_unique<RoomContextMenu>(widget, roomMenuServices());
    connect(menu.get(), &RoomContextMenu::leaveRoomActionTriggered, this, [this](brevont::domain::RoomId id) {
        if (interactor())
            interactor()->leaveRoom(id);
    });
    connect(menu.get(), &RoomContextMenu::viewRoomDetailsActionTriggered, this,
        [this](brevont::domain::RoomId id) {
            if (interactor())
                interactor()->openRoomProfilePage(id);
        });
    connect(menu.get(), &RoomContextMenu::followRoomActionTriggered, this, [](brevont::domain::RoomId id) {
        if (auto* core = contactListCore(); core && core->roomBrowser())
            core->roomBrowser()->addFavorite(id);
    });
    connect(menu.get(), &RoomContextMenu::unfollowRoomActionTriggered, this, [](brevont::domain::RoomId id) {
        if (auto* core = contactListCore(); core && core->roomBrowser())
            core->roomBrowser()->removeFavorite(id);
    });
    model->setRoomContextMenuShown(roomId);
    // The same guard as for the contact's menu: exec returns after the menu closes, and the
    // controller may be gone by then.
    QPointer<ContactListWidgetControllerPrivate> alive(this);
    menu->exec(roomId, QCursor::pos());
    if (alive)
        model->clearRoomContextMenuShown();
}

// Offers the filters for the recent contacts and marks the one in force.
void ContactListWidgetControllerPrivate::onRecentTitleContextMenuRequested()
{
    auto menu = std::make_unique<RecentNodeContextMenu>(widget);
    // Makes the slot for one filter. It saves the choice and applies it to the model; without
    // settings the choice still takes effect but is not stored.
    const auto choose = [this](int filter) {
        return [this, filter] {
            if (auto* settings = contactListSettings())
                settings->setRecentFilter(filter);
            model->setRecentsFilter(filter);
        };
    };
    // These numbers are also what the settings store and applyUserSettings reads back, so
    // renumbering them would change the meaning of choices already saved.
    connect(menu.get(), &RecentNodeContextMenu::recentUnreadActionTriggered, this, choose(3));
    connect(menu.get(), &RecentNodeContextMenu::recentDayActionTriggered, this, choose(0));
    connect(menu.get(), &RecentNodeContextMenu::recentWeekActionTriggered, this, choose(1));
    connect(menu.get(), &RecentNodeContextMenu::recentMonthActionTriggered, this, choose(2));
    connect(menu.get(), &RecentNodeContextMenu::recentAllActionTriggered, this, choose(4));
    connect(menu.get(), &RecentNodeContextMenu::clearRecentsActionTriggered, this, [] {
        if (auto* zuls = contactListZuls())
            zuls->clearRecents();
    });
    menu->popup(model->recentsFilter(), QCursor::pos());
}

// Offers which contacts are listed and how they are sorted. Each choice is stored and applied at
// once, the first to the contact model and the second to the proxy, since sorting is done there.
void ContactListWidgetControllerPrivate::onOnlineTitleContextMenuRequested()
{
    auto menu = std::make_unique<OnlineNodeContextMenu>(widget);
    const auto show = [this](bool all) {
        return [this, all] {
            if (auto* settings = contactListSettings())
                settings->setOfflineZulsIsVisible(all);
            model->setOfflineVisible(all);
        };
    };
    const auto sort = [this](int criteria) {
        return [this, criteria] {
            if (auto* settings = contactListSettings())
                settings->setOnlineSortingMode(criteria);
            proxy->setSortCriteria(criteria);
        };
    };
    connect(menu.get(), &OnlineNodeContextMenu::allZulsShowActionTriggered, this, show(true));
    connect(menu.get(), &OnlineNodeContextMenu::onlineOnlyShowActionTriggered, this, show(false));
    // As with the recent filters, 1 and 0 are the values kept in the settings and must go on
    // meaning the same order.
    connect(menu.get(), &OnlineNodeContextMenu::alphabeticalSortingActionTriggered, this, sort(1));
    connect(menu.get(), &OnlineNodeContextMenu::recentlySortingActionTriggered, this, sort(0));
    menu->popup(model->offlineVisible(), proxy->sortCriteria(), QCursor::pos());
}

// Shows a popup about the room a contact is in. The popup comes up at once and its details are
// filled in when the room browser replies. Without a room browser it stays as it was first shown.
void ContactListWidgetControllerPrivate::onBroadcastIconMouseEntered(
    brevont::domain::UserId userId, QPoint point)
{
    auto* zuls = contactListZuls();
    const auto zul = zuls ? zuls->findZul(userId) : nullptr;
    if (!zul || !widget)
        return;
    const brevont::domain::RoomId roomId = zul->roomId();
    // The contact may have left the room since the row was drawn.
    if (roomId.isEmpty())
        return;
    // One popup at a time: the one from another row goes first. Deleting a null pointer does
    // nothing.
    delete broadcastPopup.data();
    auto* popup = new RoomBroadcastStatusPopup(zul->roomName().isRightToLeft(), roomId, widget);
    broadcastPopup = popup;
    // The point is in the widget's coordinates and is converted to the screen's.
    popup->showAt(widget->mapToGlobal(point));
    connect(popup, &RoomBroadcastStatusPopup::joinButtonClicked, this, [this](brevont::domain::RoomId id) {
        if (interactor() && !id.isEmpty())
            interactor()->joinRoom(id, joinFromContactRoom);
    });
    connect(popup, &RoomBroadcastStatusPopup::closed, this, [this] { broadcastPopup = nullptr; });
    auto* core = contactListCore();
    if (!core || !core->roomBrowser())
        return;
    RoomPopupPictureServices pictures;
    pictures.roomPicture = [repository = core->roomProfilePictureRepository()](
                               const core::rooms::IInfo& room, const QSize& size) {
        return repository ? repository->profilePicture(room.id(), size).pixmap : QPixmap();
    };
    pictures.paint18PlusBadge = &widgets::paintRoom18PlusBadge;
    auto* reply = core->roomBrowser()->roomInfos({ roomId });
    // Bound to this controller: a reply after the main window has gone is dropped.
    reply->subscribe(this, [target = QPointer<RoomBroadcastStatusPopup>(popup), pictures](RoomInfosReply* r) {
        fillRoomBroadcastPopup(target, r, pictures);
    });
}

// The popup is not closed at once: its own timer does that, which gives the pointer time to get
// from the icon to the popup.
void ContactListWidgetControllerPrivate::onBroadcastIconMouseLeft()
{
    if (broadcastPopup)
        broadcastPopup->startCloseTimer();
}

// Joins the contact's room without going through the popup. The room is read at the moment of the
// click, so a contact who has left it since the row was drawn leads nowhere.
void ContactListWidgetControllerPrivate::onBroadcastStatusClicked(brevont::domain::UserId userId)
{
    auto* zuls = contactListZuls();
    const auto zul = zuls ? zuls->findZul(userId) : nullptr;
    if (!zul || zul->roomId().isEmpty() || !interactor())
        return;
    interactor()->joinRoom(zul->roomId(), joinFromContactRoom);
}

// Plays a sound when a contact goes from 0 to 1 or from 1 to 0. Changes that involve any other
// state are silent, such as 1 to 2 or 2 to 0.
void ContactListWidgetControllerPrivate::onZulStatusChanged(int, int oldStatus, int newStatus)
{
    // The contacts' starting states at sign-in are no one coming or going.
    if (auto* zuls = contactListZuls(); zuls && zuls->receivesSignInStates())
        return;
    if (oldStatus == 0 && newStatus == 1)
        sounds::play(soundZulComesOnline, 0);
    else if (oldStatus == 1 && newStatus == 0)
        sounds::play(soundZulGoesOffline, 0);
}

// Both models are told, so the rows keep the same form when a search starts or ends.
void ContactListWidgetControllerPrivate::onCompactModeChanged()
{
    auto* settings = contactListSettings();
    if (!settings)
        return;
    model->setCompactMode(settings->compactMode());
    searchModel->setCompactMode(settings->compactMode());
}

// Applies the change between one window and several to the rows of active rooms and to the
// highlighted conversation.
void ContactListWidgetControllerPrivate::onMultiWindowModeChanged()
{
    auto* settings = contactListSettings();
    if (!settings)
        return;
    const bool multiWindow = settings->multiWindowMode();
    model->setActiveRoomsVisible(!multiWindow);
    // In its own windows no conversation is shown beside the list: a row left selected for the one
    // shown before would be a second highlighted row beside the one under the pointer.
    if (multiWindow) {
        model->clearUserSelection();
        searchModel->clearSelection();
    } else if (imWidgetManager) {
        // Back in one window, an attached conversation is shown beside the list again, so its row
        // gets the highlight back in both models.
        if (const auto attached = imWidgetManager->attachedPeerUserId()) {
            model->selectUser(*attached);
            searchModel->selectUser(*attached);
        }
    }
}

// Ends the search of the user who signed out, which also puts the proxy back on the contact model
// for whoever signs in next.
void ContactListWidgetControllerPrivate::onLoggedOut()
{
    setSearchText(QString());
}

ContactListWidgetController::ContactListWidgetController(
    std::shared_ptr<ImWidgetManager> imWidgetManager, std::shared_ptr<widgets::ZulContextMenu> contextMenu)
    : d(std::make_unique<ContactListWidgetControllerPrivate>(this))
{
    // Comes before the connections are made: Qt can queue a signal's arguments only when their
    // types are registered, and several of the delegate's signals are queued.
    registerContactListMetaTypes();
    d->imWidgetManager = std::move(imWidgetManager);
    d->contextMenu = std::move(contextMenu);
    d->adapter = std::make_shared<ZulManagerAdapter>(contactListZuls());
    // The order matters. The global search and the delegate act on the models, the widget needs
    // the delegate and the proxy, the settings are applied to finished models, and connectCore
    // comes last so that no outside signal meets a half-built list.
    d->createModels();
    d->createGlobalSearch();
    d->createDelegate();
    d->createWidget();
    d->applyUserSettings();
    d->connectCore();
}

// The popup is a child of the widget, so it goes first. The widget goes while the private object
// still holds the delegate and the models, which the list uses as it takes its rows down.
ContactListWidgetController::~ContactListWidgetController()
{
    delete d->broadcastPopup.data();
    delete d->widget.data();
}

ContactListWidget* ContactListWidgetController::widget() const
{
    return d->widget;
}

// The interactor interface need not itself be a QObject, so the object behind it is found with a
// cross-cast. That gives null for an implementation that is no QObject, and for a null interactor.
void ContactListWidgetController::setInteractor(ContactListInteractor* interactor)
{
    d->interactorInterface = interactor;
    d->interactorObject = dynamic_cast<QObject*>(interactor);
}

ContactListInteractor* ContactListWidgetController::interactor() const
{
    return d->interactor();
}

void ContactListWidgetController::setSearchText(const QString& text)
{
    d->setSearchText(text);
}

QString ContactListWidgetController::searchText() const
{
    return d->searchText;
}

void ContactListWidgetController::startDirectorySearch()
{
    d->globalSearch->searchInDirectory();
}

bool ContactListWidgetController::isSearchingDirectory() const
{
    return d->globalSearch->isActive();
}

// Reads through the proxy, so the names come in the order shown and belong to the contacts or the
// search results, whichever is on show. Rows of other types, such as rooms and titles, are left
// out.
QStringList ContactListWidgetController::shownNames() const
{
    QStringList names;
    for (int row = 0; row < d->proxy->rowCount(); ++row) {
        const QModelIndex index = d->proxy->index(row, 0);
        if (itemTypeOf(index.data(ItemTypeRole)) == UserItem)
            names << index.data(UserNicknameRole).toString();
    }
    return names;
}

} // namespace ui::contact_list
