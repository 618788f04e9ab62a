#pragma once

#include "ui/helpers/MainViewState.h"

#include <QObject>

#include <memory>

namespace ui {

class MainViewStateControllerPrivate;

// Decides which main view is current and keeps the history that "back" walks. It touches no
// widget: the composition root follows its signals.
class MainViewStateController : public QObject
{
    Q_OBJECT

public:
    MainViewStateController();
    ~MainViewStateController() override;

    void openHome(bool animated);
    void openLeaderboard(bool animated);
    void openRewards(bool animated);
    void openRoomBrowser(bool animated);
    void openSettings(bool animated);
    void openRoom(const brevont::domain::RoomId& roomId);
    void openIm(brevont::domain::UserId userId, bool rememberInHistory);
    void openMultiWindow();

    // RoomBrowser while there is no current state.
    helpers::MainViewState currentState() const;
    bool isCurrentIm(brevont::domain::UserId userId) const;
    bool isCurrentRoom(const brevont::domain::RoomId& roomId) const;

    void removeImFromHistory(brevont::domain::UserId userId);
    void removeRoomFromHistory(const brevont::domain::RoomId& roomId);
    // Forgets the current state and the history; emits nothing.
    void reset();
    void goBack();

    // Oldest first; for tests and diagnostics.
    QVector<helpers::MainViewState> historyTypes() const;

signals:
    void stateChanged(ui::helpers::MainViewState state, bool useAnimatedTransition);
    void openRoomRequested(const brevont::domain::RoomId& roomId);
    void openImRequested(brevont::domain::UserId userId);
    void closeSettingsRequested();

private:
    friend class MainViewStateControllerPrivate;
    std::unique_ptr<MainViewStateControllerPrivate> d;
};

} // namespace ui
