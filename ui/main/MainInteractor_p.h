/*
 * Holds the shared state behind MainInteractor: the controllers it drives, the view state and the
 * helpers for its actions.
 */
#pragma once

#include "ui/main/MainInteractor.h"

namespace ui::calls {
class CallWidgetController;
} // namespace ui::calls

namespace ui {

class MainInteractorPrivate : public QObject
{
public:
    explicit MainInteractorPrivate(MainInteractor* q);
    ~MainInteractorPrivate() override;

    // Deselects every room while a room is the current view.
    void deselectRoomsInRoomView();
    void openUpgradePage(const QString& reference, int source);
    void confirmThen(duzi::base::Reply<bool>* confirmation, QWidget* parent, std::function<void()> act);
    void placeIm(brevont::domain::UserId userId, std::optional<int> windowMode);

    MainInteractor* q;
    // Released in reverse order by the destructor.
    std::shared_ptr<MainViewStateController> mainViewState;
    std::shared_ptr<MyUserWidgetController> myUser;
    std::shared_ptr<ImWidgetManager> imWidgetManager;
    // The page switches compare these page pointers by address and accept null for a page that
    // does not exist.
    std::shared_ptr<RoomBrowserWidgetController> roomBrowser;
    std::shared_ptr<HomeWidgetController> home;
    std::shared_ptr<LeaderboardWidgetController> leaderboard;
    std::shared_ptr<RewardsWidgetController> rewards;
    std::shared_ptr<AddZulWidgetController> addZul;
    std::shared_ptr<settings::SettingsWidgetController> settings;
    // A plain pointer, unlike the shared ones above: this member does not keep the controller
    // alive.
    calls::CallWidgetController* callWidgetController = nullptr;
};

} // namespace ui
