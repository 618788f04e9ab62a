/*
 * Runs the main view as a state machine with a back history. The open methods return early in
 * multi-window mode or when their view is already current; otherwise setState records the view
 * being left, replaces it and emits stateChanged. goBack takes the newest entry off the history
 * and makes it current, except for rooms and IMs: there it emits a request, and the current state
 * stays empty until openRoom or openIm is called. Both paths share currentState and history.
 */
#include "ui/main/MainViewStateController.h"

#include "ui/main/MainViewStateController_p.h"

#include <algorithm>

namespace ui {

namespace {

// The type is tested before the cast, as static_cast checks nothing itself. A null state matches
// no user.
bool isImOf(const MainViewStateControllerPrivate::StatePtr& state, brevont::domain::UserId userId)
{
    return state && state->type() == helpers::MainViewState::Im
        && static_cast<const helpers::MainViewStateIm&>(*state).userId() == userId;
}

bool isRoomOf(const MainViewStateControllerPrivate::StatePtr& state, const brevont::domain::RoomId& roomId)
{
    return state && state->type() == helpers::MainViewState::Room
        && static_cast<const helpers::MainViewStateRoom&>(*state).roomId() == roomId;
}

// The first (oldest) entry that `matches`, removed.
template <typename Matches>
void removeFirst(QVector<MainViewStateControllerPrivate::StatePtr>& history, Matches matches)
{
    // One removal is enough for a room or an IM, because recordCurrentInHistory takes out the old
    // entry before it appends a new one.
    const auto it = std::find_if(history.begin(), history.end(), matches);
    if (it != history.end())
        history.erase(it);
}

} // namespace

MainViewStateControllerPrivate::MainViewStateControllerPrivate(MainViewStateController* q)
    : q(q)
{
}

bool MainViewStateControllerPrivate::isCurrent(helpers::MainViewState type) const
{
    return currentState && currentState->type() == type;
}

// The state must not be null. The old view is recorded before it is overwritten, and the signals
// go out afterwards, so a listener that calls currentState() gets the new view. When settings are
// left, closeSettingsRequested comes before stateChanged.
void MainViewStateControllerPrivate::setState(StatePtr state, bool animated)
{
    const bool leavingSettings = isCurrent(helpers::MainViewState::Settings);
    recordCurrentInHistory();
    currentState = std::move(state);
    const helpers::MainViewState type = currentState->type();
    if (leavingSettings)
        emit q->closeSettingsRequested();
    emit q->stateChanged(type, animated);
}

void MainViewStateControllerPrivate::recordCurrentInHistory()
{
    // A one-time skip: the flag concerns just the view being left now, so it is set back at once
    // for the next one.
    if (!rememberCurrent) {
        rememberCurrent = true;
        return;
    }
    // Settings are left out, so going back does not lead into them again.
    if (!currentState || currentState->type() == helpers::MainViewState::Settings)
        return;
    const helpers::MainViewState type = currentState->type();
    // An older entry of the same view is removed first, so the view moves to the newest place.
    // With the history [Home, Room 5] and Home being left, the result is [Room 5, Home]. Rooms and
    // IMs are compared by id, so different ones stay side by side.
    switch (type) {
    case helpers::MainViewState::RoomBrowser:
    case helpers::MainViewState::Home:
    case helpers::MainViewState::Leaderboard:
        removeFirst(history, [type](const StatePtr& entry) { return entry->type() == type; });
        break;
    case helpers::MainViewState::Room: {
        const auto roomId = static_cast<const helpers::MainViewStateRoom&>(*currentState).roomId();
        removeFirst(history, [&roomId](const StatePtr& entry) { return isRoomOf(entry, roomId); });
        break;
    }
    case helpers::MainViewState::Im: {
        const auto userId = static_cast<const helpers::MainViewStateIm&>(*currentState).userId();
        removeFirst(history, [userId](const StatePtr& entry) { return isImOf(entry, userId); });
        break;
    }
    default:
        break;
    }
    history.append(currentState);
}

MainViewStateController::MainViewStateController()
    : d(std::make_unique<MainViewStateControllerPrivate>(this))
{
    // The name is spelled as in the stateChanged signature, so that queued connections can carry
    // the type.
    qRegisterMetaType<ui::helpers::MainViewState>("ui::helpers::MainViewState");
}

MainViewStateController::~MainViewStateController() = default;

void MainViewStateController::openHome(bool animated)
{
    if (d->isMultiWindow() || d->isCurrent(helpers::MainViewState::Home))
        return;
    d->setState(std::make_shared<helpers::MainViewStateHome>(), animated);
}

void MainViewStateController::openLeaderboard(bool animated)
{
    if (d->isMultiWindow() || d->isCurrent(helpers::MainViewState::Leaderboard))
        return;
    d->setState(std::make_shared<helpers::MainViewStateLeaderboard>(), animated);
}

void MainViewStateController::openRewards(bool animated)
{
    if (d->isMultiWindow() || d->isCurrent(helpers::MainViewState::Rewards))
        return;
    d->setState(std::make_shared<helpers::MainViewStateRewards>(), animated);
}

void MainViewStateController::openRoomBrowser(bool animated)
{
    if (d->isMultiWindow() || d->isCurrent(helpers::MainViewState::RoomBrowser))
        return;
    d->setState(std::make_shared<helpers::MainViewStateRoomBrowser>(), animated);
}

void MainViewStateController::openSettings(bool animated)
{
    if (d->isMultiWindow() || d->isCurrent(helpers::MainViewState::Settings))
        return;
    d->setState(std::make_shared<helpers::MainViewStateSettings>(), animated);
}

void MainViewStateController::openRoom(const brevont::domain::RoomId& roomId)
{
    if (d->isMultiWindow() || isCurrentRoom(roomId))
        return;
    d->setState(std::make_shared<helpers::MainViewStateRoom>(roomId), true);
}

void MainViewStateController::openIm(brevont::domain::UserId userId, bool rememberInHistory)
{
    if (d->isMultiWindow() || isCurrentIm(userId))
        return;
    d->setState(std::make_shared<helpers::MainViewStateIm>(userId), true);
    // Set after setState, which has already used the flag for the view left behind. Example: Home,
    // then openIm(7, false), then openRoom(3) gives the history [Home]; the IM is skipped.
    d->rememberCurrent = rememberInHistory;
}

// From here on the open methods return early, so only goBack or reset leads out of multi-window
// mode.
void MainViewStateController::openMultiWindow()
{
    if (d->isMultiWindow())
        return;
    d->setState(std::make_shared<helpers::MainViewStateMultiWindow>(), false);
}

helpers::MainViewState MainViewStateController::currentState() const
{
    return d->currentState ? d->currentState->type() : helpers::MainViewState::RoomBrowser;
}

bool MainViewStateController::isCurrentIm(brevont::domain::UserId userId) const
{
    return isImOf(d->currentState, userId);
}

bool MainViewStateController::isCurrentRoom(const brevont::domain::RoomId& roomId) const
{
    return isRoomOf(d->currentState, roomId);
}

void MainViewStateController::removeImFromHistory(brevont::domain::UserId userId)
{
    removeFirst(d->history, [userId](const auto& entry) { return isImOf(entry, userId); });
}

void MainViewStateController::removeRoomFromHistory(const brevont::domain::RoomId& roomId)
{
    removeFirst(d->history, [&roomId](const auto& entry) { return isRoomOf(entry, roomId); });
}

void MainViewStateController::reset()
{
    d->currentState.reset();
    d->history.clear();
}

void MainViewStateController::goBack()
{
    if (d->history.isEmpty()) {
        d->currentState = std::make_shared<helpers::MainViewStateRoomBrowser>();
        emit stateChanged(helpers::MainViewState::RoomBrowser, true);
        return;
    }
    // Cleared before a request is emitted: the openRoom or openIm that follows then does not
    // record the view being left, and neither the already-current check nor the multi-window check
    // can stop it.
    d->currentState.reset();
    const auto entry = d->history.takeLast();
    switch (entry->type()) {
    case helpers::MainViewState::Im:
        emit openImRequested(static_cast<const helpers::MainViewStateIm&>(*entry).userId());
        return;
    case helpers::MainViewState::Room:
        emit openRoomRequested(static_cast<const helpers::MainViewStateRoom&>(*entry).roomId());
        return;
    default:
        d->currentState = entry;
        emit stateChanged(entry->type(), true);
        return;
    }
}

QVector<helpers::MainViewState> MainViewStateController::historyTypes() const
{
    QVector<helpers::MainViewState> types;
    // qAsConst keeps the loop from detaching the shared vector.
    for (const auto& entry : qAsConst(d->history))
        types.append(entry->type());
    return types;
}

} // namespace ui
