#include "ui/main/MainViewStateController.h"

#include "ui/main/MainViewStateController_p.h"

#include <algorithm>

namespace ui {

namespace {

bool isImOf(const MainViewStateControllerPrivate::StatePtr& state, brevont::domain::UserId userId)
{
    return state && state->type() == MainViewState::Im
        && static_cast<const MainViewStateIm&>(*state).userId() == userId;
}

bool isRoomOf(const MainViewStateControllerPrivate::StatePtr& state, const brevont::domain::RoomId& roomId)
{
    return state && state->type() == MainViewState::Room
        && static_cast<const MainViewStateRoom&>(*state).roomId() == roomId;
}

// The first (oldest) entry that `matches`, removed.
template <typename Matches>
void removeFirst(QVector<MainViewStateControllerPrivate::StatePtr>& history, Matches matches)
{
    const auto it = std::find_if(history.begin(), history.end(), matches);
    if (it != history.end())
        history.erase(it);
}

} // namespace

MainViewStateControllerPrivate::MainViewStateControllerPrivate(MainViewStateController* q)
    : q(q)
{
}

bool MainViewStateControllerPrivate::isCurrent(MainViewState type) const
{
    return currentState && currentState->type() == type;
}

void MainViewStateControllerPrivate::setState(StatePtr state, bool animated)
{
    const bool leavingSettings = isCurrent(MainViewState::Settings);
    recordCurrentInHistory();
    currentState = std::move(state);
    const MainViewState type = currentState->type();
    if (leavingSettings)
        emit q->closeSettingsRequested();
    emit q->stateChanged(type, animated);
}

void MainViewStateControllerPrivate::recordCurrentInHistory()
{
    if (!rememberCurrent) {
        rememberCurrent = true;
        return;
    }
    if (!currentState || currentState->type() == MainViewState::Settings)
        return;
    const MainViewState type = currentState->type();
    switch (type) {
    case MainViewState::RoomBrowser:
    case MainViewState::Home:
    case MainViewState::Leaderboard:
        removeFirst(history, [type](const StatePtr& entry) { return entry->type() == type; });
        break;
    case MainViewState::Room: {
        const auto roomId = static_cast<const MainViewStateRoom&>(*currentState).roomId();
        removeFirst(history, [&roomId](const StatePtr& entry) { return isRoomOf(entry, roomId); });
        break;
    }
    case MainViewState::Im: {
        const auto userId = static_cast<const MainViewStateIm&>(*currentState).userId();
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
    qRegisterMetaType<MainViewState>("MainViewState");
}

MainViewStateController::~MainViewStateController() = default;

void MainViewStateController::openHome(bool animated)
{
    if (d->isMultiWindow() || d->isCurrent(MainViewState::Home))
        return;
    d->setState(std::make_shared<MainViewStateHome>(), animated);
}

void MainViewStateController::openLeaderboard(bool animated)
{
    if (d->isMultiWindow() || d->isCurrent(MainViewState::Leaderboard))
        return;
    d->setState(std::make_shared<MainViewStateLeaderboard>(), animated);
}

void MainViewStateController::openRewards(bool animated)
{
    if (d->isMultiWindow() || d->isCurrent(MainViewState::Rewards))
        return;
    d->setState(std::make_shared<MainViewStateRewards>(), animated);
}

void MainViewStateController::openRoomBrowser(bool animated)
{
    if (d->isMultiWindow() || d->isCurrent(MainViewState::RoomBrowser))
        return;
    d->setState(std::make_shared<MainViewStateRoomBrowser>(), animated);
}

void MainViewStateController::openSettings(bool animated)
{
    if (d->isMultiWindow() || d->isCurrent(MainViewState::Settings))
        return;
    d->setState(std::make_shared<MainViewStateSettings>(), animated);
}

void MainViewStateController::openRoom(const brevont::domain::RoomId& roomId)
{
    if (d->isMultiWindow() || isCurrentRoom(roomId))
        return;
    d->setState(std::make_shared<MainViewStateRoom>(roomId), true);
}

void MainViewStateController::openIm(brevont::domain::UserId userId, bool rememberInHistory)
{
    if (d->isMultiWindow() || isCurrentIm(userId))
        return;
    d->setState(std::make_shared<MainViewStateIm>(userId), true);
    d->rememberCurrent = rememberInHistory;
}

void MainViewStateController::openMultiWindow()
{
    if (d->isMultiWindow())
        return;
    d->setState(std::make_shared<MainViewStateMultiWindow>(), false);
}

MainViewState MainViewStateController::currentState() const
{
    return d->currentState ? d->currentState->type() : MainViewState::RoomBrowser;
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
        d->currentState = std::make_shared<MainViewStateRoomBrowser>();
        emit stateChanged(MainViewState::RoomBrowser, true);
        return;
    }
    d->currentState.reset();
    const auto entry = d->history.takeLast();
    switch (entry->type()) {
    case MainViewState::Im:
        emit openImRequested(static_cast<const MainViewStateIm&>(*entry).userId());
        return;
    case MainViewState::Room:
        emit openRoomRequested(static_cast<const MainViewStateRoom&>(*entry).roomId());
        return;
    default:
        d->currentState = entry;
        emit stateChanged(entry->type(), true);
        return;
    }
}

QVector<MainViewState> MainViewStateController::historyTypes() const
{
    QVector<MainViewState> types;
    for (const auto& entry : qAsConst(d->history))
        types.append(entry->type());
    return types;
}

} // namespace ui
