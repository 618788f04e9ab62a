/*
 * Carries out user-level actions by passing each to a service of the core or to a UI controller
 * given at construction. The helpers at the top look the services up afresh on every call and may
 * yield null, which the methods test before use. Asynchronous steps come back as a Reply: the code
 * subscribes with a context object whose end drops the handler, and a Reply without a value counts
 * as failure. Conversations go through openIm, which makes sure the user is known, and then
 * placeIm, which picks the window. Confirmed actions find a nickname, ask, and act only on a yes.
 */
#include "ui/main/MainInteractor.h"

#include "core/BlockedUsers.h"
#include "core/Core.h"
#include "core/events/Bus.h"
#include "core/events/ShowQuickJoinRoomCodeSliderEvent.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/managers/ZulManager.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/Session.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "domain/UserGeneralInfo.h"
#include "domain/analytics/Analytics.h"
#include "domain/deeplinks/DeepLinkUtils.h"
#include "domain/settings/SettingsRepository.h"
#include "duzi/base/Reply.h"
#include "ui/calls/CallWidgetController.h"
#include "ui/helpers/ApplicationShell.h"
#include "ui/helpers/WindowFront.h"
#include "ui/im/ImWidgetController.h"
#include "ui/im/ImWidgetManager.h"
#include "ui/main/MainInteractor_p.h"
#include "ui/main/MainViewStateController.h"
#include "ui/settings/SettingsWidgetController.h"
#include "ui/main/LinkChecker.h"
#include "ui/url/UrlOpener.h"
#include "ui/zez/MessageBoxes.h"
#include "ui/zez/ZezInfoMessage.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QPointer>

#include <functional>

namespace ui {

namespace {

// Can be null. The helpers below pass that null on, so a caller tests one pointer instead of the
// whole chain, and a handler that runs later looks the service up again rather than keeping an old
// pointer.
core::Core* coreServices()
{
    return core::Core::instance();
}

core::managers::ZulManager* zulManager()
{
    return coreServices() ? coreServices()->zulManager() : nullptr;
}

core::rooms::Manager* roomManager()
{
    return coreServices() ? coreServices()->roomManager() : nullptr;
}

core::Router* router()
{
    return coreServices() ? coreServices()->router() : nullptr;
}

// Hands out a bare pointer without ownership: use it at once and don't store it.
brevont::domain::analytics::Analytics* analytics()
{
    return coreServices() ? coreServices()->analytics().get() : nullptr;
}

// Gives an empty string for a user who is not found, so callers that need a real name check
// findZul first.
QString nicknameOf(brevont::domain::UserId userId)
{
    const auto zul = zulManager() ? zulManager()->findZul(userId) : nullptr;
    return zul ? zul->nickname() : QString();
}

// The user's nickname for a confirmation: a contact's at once; another user's (a hit of the
// add-contact search) from the user information, later; nothing when it cannot be had.
void withNickname(
    brevont::domain::UserId userId, QObject* context, const std::function<void(const QString&)>& then)
{
    // For a known user the callback runs before this function returns, so callers must have
    // everything it needs ready beforehand.
    if (zulManager() && zulManager()->findZul(userId)) {
        then(nicknameOf(userId));
        return;
    }
    auto* query = coreServices() ? coreServices()->userInfoQuery() : nullptr;
    QVector<duzi::base::Reply<brevont::domain::UserGeneralInfo>*> replies;
    // An id of 0 or below is not queried: the list stays empty and the callback is never called.
    if (query && userId > 0)
        replies = query->query({ userId });
    if (replies.isEmpty())
        return;
    // One id was asked for, so the first reply is the one wanted. The callback is captured by
    // copy, because the caller's reference need not outlive this call.
    replies.first()->subscribe(context, [then](duzi::base::Reply<brevont::domain::UserGeneralInfo>* info) {
        // A failed query or an empty nickname ends here silently, so no confirmation box opens for
        // a user who can't be named.
        if (info->hasValue() && !info->value().nickname.isEmpty())
            then(info->value().nickname);
    });
}

} // namespace

// The call controller is made here and lives as long as this object, which is why startCall uses
// it without a null test, unlike the shared controllers.
MainInteractorPrivate::MainInteractorPrivate(MainInteractor* q)
    : q(q)
    , callWidgetController(new calls::CallWidgetController())
{
}

// A destructor's body runs before its members are destroyed, so the explicit delete fixes the
// order; the raw pointer also has no other owner to free it.
MainInteractorPrivate::~MainInteractorPrivate()
{
    // The call controller goes before the shared references are let go.
    delete callWidgetController;
}

// Reads the current state, so call it before switching the view. Once the state is no longer Room
// it does nothing, and the room would stay selected.
void MainInteractorPrivate::deselectRoomsInRoomView()
{
    if (mainViewState && mainViewState->currentState() == helpers::MainViewState::Room && roomManager())
        roomManager()->deselectAllRooms();
}

// Without a router nothing opens and nothing is reported, so analytics counts only pages that were
// handed to openUrl.
void MainInteractorPrivate::openUpgradePage(const QString& reference, int source)
{
    if (!router())
        return;
    url::openUrl(router()->upgradeSubscriptionUrl(reference), brevont::domain::LinkOrigin::Program);
    if (analytics())
        analytics()->upgradePageOpened(source);
}

// Runs the action only when the answer has a value and that value is true; a no and a box that
// ends without an answer both leave things as they are.
void MainInteractorPrivate::confirmThen(
    duzi::base::Reply<bool>* confirmation, QWidget* parent, std::function<void()> act)
{
    // With a parent, its end drops the handler and the action never runs. Without one, this
    // private object is the context, so the handler can't outlive the interactor.
    QObject* context = parent ? static_cast<QObject*>(parent) : static_cast<QObject*>(this);
    confirmation->subscribe(context, [act = std::move(act)](duzi::base::Reply<bool>* answer) {
        if (answer->hasValue() && answer->value())
            act();
    });
}

// Chooses between a separate window and the main one. The multi-window state wins over everything;
// next comes an explicit mode, where 1 means a separate window and any other number, such as 0,
// the main one; with no mode, a conversation that already has a detached window stays detached. So
// mode 0 in the multi-window state still opens a separate window.
void MainInteractorPrivate::placeIm(brevont::domain::UserId userId, std::optional<int> windowMode)
{
    bool ownWindow = false;
    if (mainViewState && mainViewState->currentState() == helpers::MainViewState::MultiWindow)
        ownWindow = true;
    else if (windowMode)
        ownWindow = *windowMode == 1;
    else
        ownWindow = imWidgetManager && imWidgetManager->hasDetachedWindow(userId);

    if (ownWindow) {
        // Back only from the conversation on screen: the column of the multi-window mode stays.
        if (mainViewState && mainViewState->isCurrentIm(userId))
            mainViewState->goBack();
        // Leaves no history entry in the main view for a conversation that now lives in its own
        // window, whether or not it was the one on screen.
        if (mainViewState)
            mainViewState->removeImFromHistory(userId);
        if (imWidgetManager)
            imWidgetManager->openDetached(userId);
        return;
    }
    q->bringMainWindowToFront();
    // Has to precede openIm on the view state, which may move the view out of Room.
    deselectRoomsInRoomView();
    const auto zul = zulManager() ? zulManager()->findZul(userId) : nullptr;
    // The flag is false only for a user found as a search result. A contact, or a user that
    // findZul doesn't return, gives true.
    if (mainViewState)
        mainViewState->openIm(userId, !(zul && zul->isSearchResult()));
    if (imWidgetManager)
        imWidgetManager->openAttached(userId);
}

// The view state, conversation manager and settings controller may be null: the methods here test
// them before each use and skip that part of the action.
MainInteractor::MainInteractor(std::shared_ptr<MainViewStateController> mainViewState,
    std::shared_ptr<MyUserWidgetController> myUser, std::shared_ptr<ImWidgetManager> imWidgetManager,
    std::shared_ptr<RoomBrowserWidgetController> roomBrowser, std::shared_ptr<HomeWidgetController> home,
    std::shared_ptr<LeaderboardWidgetController> leaderboard,
    std::shared_ptr<RewardsWidgetController> rewards, std::shared_ptr<AddZulWidgetController> addZul,
    std::shared_ptr<settings::SettingsWidgetController> settings)
    : d(std::make_unique<MainInteractorPrivate>(this))
{
    d->mainViewState = std::move(mainViewState);
    d->myUser = std::move(myUser);
    d->imWidgetManager = std::move(imWidgetManager);
    d->roomBrowser = std::move(roomBrowser);
    d->home = std::move(home);
    d->leaderboard = std::move(leaderboard);
    d->rewards = std::move(rewards);
    d->addZul = std::move(addZul);
    d->settings = std::move(settings);
}

// Defaulted here, where MainInteractorPrivate is a complete type; the unique_ptr needs that to
// delete it.
MainInteractor::~MainInteractor() = default;

// The page number is cast without a check, so it must already be a SettingsCategory value; it is
// ignored when selectPage is false. The category is chosen before the settings are shown.
void MainInteractor::openSettings(int page, bool selectPage, bool withoutAnimation)
{
    if (d->settings) {
        if (selectPage)
            d->settings->selectCategory(static_cast<settings::SettingsCategory>(page));
        d->settings->showSettings();
    }
    // Done while the state can still be Room; after the switch to settings the call would have no
    // effect.
    d->deselectRoomsInRoomView();
    if (d->mainViewState)
        d->mainViewState->openSettings(!withoutAnimation);
}

// Goes back only if settings are the current view, since otherwise it would take the user away
// from something else. The settings controller is told to hide in either case.
void MainInteractor::closeSettings()
{
    if (d->mainViewState && d->mainViewState->currentState() == helpers::MainViewState::Settings)
        d->mainViewState->goBack();
    if (d->settings)
        d->settings->hideSettings();
}

// The returned Reply carries true once the conversation is placed and has no value when the user
// can't be found; it never carries false.
duzi::base::Reply<bool>* MainInteractor::openIm(brevont::domain::UserId userId, std::optional<int> windowMode)
{
    auto* result = new duzi::base::Reply<bool>();
    // Shared by the immediate and the delayed path. For a known user it runs before the Reply is
    // returned, and finishLater leaves the caller time to subscribe.
    auto place = [this, result, userId, windowMode] {
        d->placeIm(userId, windowMode);
        result->setValue(true);
        result->finishLater();
    };
    auto* zuls = zulManager();
    if (zuls && zuls->findZul(userId)) {
        place();
        return result;
    }
    // Still returns a Reply rather than null, so callers can subscribe without a test.
    if (!zuls) {
        result->finishLater();
        return result;
    }
    // Gone before the user is known: the caller still hears, a failure.
    connect(this, &QObject::destroyed, result, [result] { result->finishLater(); });
    // Having this object as context keeps the captured pointer valid: if the interactor goes
    // first, the handler is dropped and the connection above finishes the Reply instead.
    zuls->queryUser(userId)->subscribe(this, [result, place](duzi::base::Reply<int>* known) {
        if (known->hasValue())
            place();
        else
            result->finishLater();
    });
    return result;
}

// Waits for openIm, because the conversation's controller is looked up only after the conversation
// has been placed. Testing hasValue is enough, as openIm sets no value but true.
void MainInteractor::openUserMiniProfile(brevont::domain::UserId userId)
{
    openIm(userId)->subscribe(this, [this, userId](duzi::base::Reply<bool>* opened) {
        if (!opened->hasValue() || !d->imWidgetManager)
            return;
        if (auto* controller = d->imWidgetManager->imWidgetController(userId))
            controller->showProfile();
    });
}

// A user who isn't known yet is queried first, and the call widget appears only if that succeeds;
// a failed query ends without a message.
void MainInteractor::startCall(brevont::domain::UserId userId)
{
    auto* zuls = zulManager();
    if (!zuls)
        return;
    if (zuls->findZul(userId)) {
        d->callWidgetController->showCallWidget(userId);
        return;
    }
    zuls->queryUser(userId)->subscribe(this, [this, userId](duzi::base::Reply<int>* known) {
        if (known->hasValue())
            d->callWidgetController->showCallWidget(userId);
    });
}

void MainInteractor::removeFromRecents(brevont::domain::UserId userId)
{
    if (auto* zuls = zulManager())
        zuls->removeFromRecents(userId);
}

void MainInteractor::watchUser(brevont::domain::UserId userId)
{
    if (auto* zuls = zulManager())
        zuls->watchUser(userId);
}

void MainInteractor::addZulByInviteCode(const QString& code)
{
    if (auto* zuls = zulManager())
        zuls->addZulByInviteCode(code);
}

// Brings the window forward even when no room manager is available or the room is already open.
void MainInteractor::joinRoom(const brevont::domain::RoomId& roomId, int source)
{
    bringMainWindowToFront();
    auto* rooms = roomManager();
    if (!rooms)
        return;
    // A room with an open session is selected rather than joined again, and the source is then
    // unused.
    if (rooms->findSession(roomId)) {
        rooms->selectRoom(roomId, true);
        return;
    }
    // The core needs no test here: the room manager above came from it.
    auto* settings = coreServices()->applicationSettingsRepository();
    const bool deferred
        = settings && settings->privateRoomsAlwaysShowVideoPreview() && !roomId.isTransientPrivate();
    // Joining is deferred only for a private room that isn't transient, and only with the preview
    // setting on. With the setting on, a public room and a transient private one are still joined
    // directly.
    if (roomId.isPrivate() && deferred)
        rooms->joinRoomDeferred(roomId, source);
    else
        rooms->joinRoom(roomId, source);
}

// Goes straight to the room manager, so unlike joinRoom it neither raises the main window nor
// consults the preview setting. An empty room id means there is nothing to join.
void MainInteractor::joinMyRoom(int source)
{
    auto* me = coreServices() ? coreServices()->myUserInfo() : nullptr;
    if (!me || !roomManager())
        return;
    const brevont::domain::RoomId own = me->myRoomId();
    if (!own.isEmpty())
        roomManager()->joinRoom(own, source);
}

void MainInteractor::joinRoomByToken(const QString& token, QWidget* parent, int source)
{
    auto* directory = coreServices() ? coreServices()->roomBrowser() : nullptr;
    if (!directory)
        return;
    QObject* context = parent ? static_cast<QObject*>(parent) : static_cast<QObject*>(this);
    QPointer<QWidget> guardedParent(parent);
    // The token must be resolved to a room id first; success then follows the ordinary joinRoom
    // path, including the check for an open session.
    directory->resolveJoinToken(token)->subscribe(
        context, [this, source, guardedParent](duzi::base::Reply<brevont::domain::RoomId>* resolved) {
            if (resolved->hasValue()) {
                joinRoom(resolved->value(), source);
                return;
            }
            auto* message = new zez::ZezInfoMessage();
            message->setText(QCoreApplication::translate("RoomsBrowser",
                "Unable to join the room because the link has changed.\nPlease contact the room "
                "administrator for a new link."));
            message->showOver(guardedParent);
        });
}

// Does nothing for a room without an open session.
void MainInteractor::leaveRoom(const brevont::domain::RoomId& roomId)
{
    if (!roomManager())
        return;
    if (const auto session = roomManager()->findSession(roomId))
        session->close();
}

void MainInteractor::goToRoomMessage(const brevont::domain::RoomId& roomId, qint64 messageId)
{
    bringMainWindowToFront();
    if (!roomManager())
        return;
    if (const auto session = roomManager()->findSession(roomId))
        session->goToMessage(messageId);
}

// The link arrives later, and the clipboard is left untouched if it can't be had.
void MainInteractor::copyQuickJoinRoomCode(const brevont::domain::RoomId& roomId)
{
    const auto links = coreServices() ? coreServices()->deepLinkUtils() : nullptr;
    if (!links)
        return;
    links->roomLink(roomId)->subscribe(this, [roomId](duzi::base::Reply<QUrl>* link) {
        if (!link->hasValue())
            return;
        QApplication::clipboard()->setText(link->value().toString(), QClipboard::Clipboard);
        // The notice is optional: without a running bus the link has still been copied.
        if (core::events::Bus::isInitialized())
            core::events::Bus::send(new core::events::ShowQuickJoinRoomCodeSliderEvent(roomId));
    });
}

void MainInteractor::openRoomProfilePage(const brevont::domain::RoomId& roomId)
{
    if (router())
        url::openUrl(router()->roomProfileUrl(roomId), brevont::domain::LinkOrigin::Program);
}

// The Reply carries true for yes and false for no, and finishes without a value when the box gave
// no answer, so callers can tell a refusal from a failure.
duzi::base::Reply<bool>* MainInteractor::blockUserWithConfirmation(
    brevont::domain::UserId userId, const QString& nickname, QWidget* parent)
{
    auto* result = new duzi::base::Reply<bool>();
    // The result hears the answer even when the window asking is gone by then.
    askBlockConfirmation(nickname, parent)
        ->subscribe(result, [result, userId, nickname](duzi::base::Reply<bool>* answer) {
            if (answer->hasValue()) {
                if (answer->value() && coreServices() && coreServices()->blockedUsers())
                    coreServices()->blockedUsers()->block(userId, nickname);
                result->setValue(answer->value());
            }
            result->finishLater();
        });
    return result;
}

void MainInteractor::blockUserWithConfirmation(brevont::domain::UserId userId, QWidget* parent)
{
    // Users found by the add-contact search are offered blocking too, contacts or not.
    QPointer<QWidget> guardedParent(parent);
    // The nickname may come at once or after a query, by which time the window may have closed.
    // The raw pointer serves only to tell "no parent was given", which is allowed, from "the
    // parent has gone", which cancels the question.
    withNickname(userId, d.get(), [this, userId, guardedParent, parent](const QString& nickname) {
        if (parent && !guardedParent)
            return;
        // Nobody waits for the answer; let it finish on its own.
        blockUserWithConfirmation(userId, nickname, guardedParent);
    });
}

// Works as the blocking counterpart does: the result is its own context, so closing the asking
// window doesn't leave the caller waiting.
duzi::base::Reply<bool>* MainInteractor::unblockUserWithConfirmation(
    brevont::domain::UserId userId, const QString& nickname, QWidget* parent)
{
    auto* result = new duzi::base::Reply<bool>();
    askUnblockConfirmation(nickname, parent)->subscribe(result, [result, userId](duzi::base::Reply<bool>* answer) {
        if (answer->hasValue()) {
            if (answer->value() && coreServices() && coreServices()->blockedUsers())
                coreServices()->blockedUsers()->unblock(userId);
            result->setValue(answer->value());
        }
        result->finishLater();
    });
    return result;
}

void MainInteractor::unblockUserWithConfirmation(brevont::domain::UserId userId, QWidget* parent)
{
    // A blocked user is seldom a contact: the block list knows the nickname too.
    core::BlockedUsers* blocked = coreServices() ? coreServices()->blockedUsers() : nullptr;
    // Only for a blocked user who isn't a known contact; a contact's current nickname is preferred
    // and is found by withNickname below.
    if (blocked && blocked->isBlocked(userId) && !(zulManager() && zulManager()->findZul(userId))) {
        const auto users = blocked->users();
        const auto at = users.find(userId);
        // An entry stored without a nickname falls through to the user query.
        if (at != users.end() && !at->second.isEmpty()) {
            unblockUserWithConfirmation(userId, at->second, parent);
            return;
        }
    }
    QPointer<QWidget> guardedParent(parent);
    withNickname(userId, d.get(), [this, userId, guardedParent, parent](const QString& nickname) {
        if (parent && !guardedParent)
            return;
        unblockUserWithConfirmation(userId, nickname, guardedParent);
    });
}

// Does nothing for a user who isn't in the list, so no box asks about someone who can't be
// removed.
void MainInteractor::removeZulWithConfirmation(brevont::domain::UserId userId, QWidget* parent)
{
    if (!zulManager() || !zulManager()->findZul(userId))
        return;
    d->confirmThen(askRemoveZulConfirmation(nicknameOf(userId), parent), parent, [userId] {
        // The manager is fetched again because time has passed while the box was open.
        if (zulManager())
            zulManager()->removeZul(userId);
    });
}

void MainInteractor::openUrl(const QUrl& url)
{
    // Its callers open what the service or other people wrote (service accounts' links, room notices).
    url::openUrl(url, brevont::domain::LinkOrigin::OthersText);
}

void MainInteractor::openUrlWithLinkChecker(const QUrl& url, QWidget* parent)
{
    openUrlInBrowserWithLinkChecker(url, parent);
}

void MainInteractor::openUrlWithLoginKey(const QUrl& url)
{
    url::openUrl(url::withLoginKey(url), brevont::domain::LinkOrigin::OthersText);
}

// Without an id, the signed-in user's own is taken. The profile address is built from a nickname,
// so a user who isn't a known contact needs a query before the page can open.
void MainInteractor::openUserProfile(std::optional<brevont::domain::UserId> userId)
{
    if (!coreServices() || !router())
        return;
    brevont::domain::UserId id = 0;
    if (userId)
        id = *userId;
    else if (coreServices()->myUserInfo())
        id = coreServices()->myUserInfo()->uid();
    const auto zul = zulManager() ? zulManager()->findZul(id) : nullptr;
    if (zul) {
        url::openUrl(router()->userFullProfileUrl(zul->nickname()), brevont::domain::LinkOrigin::Program);
        return;
    }
    auto* query = coreServices()->userInfoQuery();
    if (!query)
        return;
    const auto replies = query->query({ id });
    if (replies.isEmpty())
        return;
    replies.first()->subscribe(this, [](duzi::base::Reply<brevont::domain::UserGeneralInfo>* info) {
        if (info->hasValue() && router())
            url::openUrl(router()->userFullProfileUrl(info->value().nickname), brevont::domain::LinkOrigin::Program);
    });
}

void MainInteractor::openEditProfilePage()
{
    if (router())
        url::openUrl(router()->editProfileUrl(), brevont::domain::LinkOrigin::Program);
}

void MainInteractor::openAboutVirtualGiftsPage()
{
    if (router())
        url::openUrl(url::withLoginKey(router()->aboutVgiftsUrl()), brevont::domain::LinkOrigin::Program);
}

void MainInteractor::openVideoUpgradePage()
{
    d->openUpgradePage(QStringLiteral("kvvidview"), 42);
}

void MainInteractor::openBlurredVideoUpgradePage()
{
    d->openUpgradePage(QStringLiteral("kvvidviewblur"), 43);
}

void MainInteractor::openRoomChatlogUpgradePage()
{
    d->openUpgradePage(QStringLiteral("kvroomchatlog"), 44);
}

// The source comes from the caller here, while the three pages above each report a fixed one.
void MainInteractor::openZulHeadUpgradePage(int source)
{
    d->openUpgradePage(QStringLiteral("kvzulhead"), source);
}

void MainInteractor::bringMainWindowToFront()
{
    if (auto* shell = helpers::applicationShell())
        helpers::bringWindowToFront(shell->mainWindow());
}

void MainInteractor::bringMainWindowToFrontOnTop()
{
    if (auto* shell = helpers::applicationShell())
        helpers::bringWindowToFrontOnTop(shell->mainWindow());
}

// Passes on the shell's answer, and gives false when there is no shell to ask.
bool MainInteractor::quitApplication()
{
    auto* shell = helpers::applicationShell();
    return shell && shell->requestQuit();
}

QWidget* MainInteractor::mainWindow() const
{
    auto* shell = helpers::applicationShell();
    return shell ? shell->mainWindow() : nullptr;
}

style::SkinManager* MainInteractor::skinManager() const
{
    auto* shell = helpers::applicationShell();
    return shell ? shell->skinManager() : nullptr;
}

} // namespace ui
