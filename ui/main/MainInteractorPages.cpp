#include "ui/main/MainInteractor.h"

#include "core/Core.h"
#include "domain/analytics/Analytics.h"
#include "ui/addzul/AddZulWidgetController.h"
#include "ui/main/MainInteractor_p.h"
#include "ui/main/MainViewStateController.h"
#include "ui/myuser/MyUserWidgetController.h"
#include "ui/pages/HomeWidgetController.h"
#include "ui/pages/LeaderboardWidgetController.h"
#include "ui/pages/RewardsWidgetController.h"
#include "ui/rooms/browser/RoomBrowserWidgetController.h"

// The page switches: the page that becomes current loads, the others unload while they are shown in
// the main window.
namespace ui {

namespace {

template <typename Controller> void activatePage(const std::shared_ptr<Controller>& page)
{
    if (page)
        page->activate();
}

template <typename Controller> void deactivatePage(const std::shared_ptr<Controller>& page)
{
    if (page)
        page->deactivate();
}

brevont::domain::analytics::Analytics* pageAnalytics()
{
    auto* core = core::Core::instance();
    return core ? core->analytics().get() : nullptr;
}

} // namespace

void MainInteractor::openHome(int source, bool withoutAnimation)
{
    if (source != 49 && pageAnalytics())
        pageAnalytics()->homeOpened(source);
    activatePage(d->home);
    deactivatePage(d->roomBrowser);
    deactivatePage(d->leaderboard);
    deactivatePage(d->rewards);
    d->deselectRoomsInRoomView();
    if (d->mainViewState)
        d->mainViewState->openHome(!withoutAnimation);
}

void MainInteractor::openLeaderboard(bool withoutAnimation)
{
    activatePage(d->leaderboard);
    deactivatePage(d->roomBrowser);
    deactivatePage(d->home);
    deactivatePage(d->rewards);
    d->deselectRoomsInRoomView();
    if (d->mainViewState)
        d->mainViewState->openLeaderboard(!withoutAnimation);
}

void MainInteractor::openRewards(int source, bool withoutAnimation)
{
    if (pageAnalytics())
        pageAnalytics()->rewardsOpened(source);
    activatePage(d->rewards);
    deactivatePage(d->roomBrowser);
    deactivatePage(d->home);
    deactivatePage(d->leaderboard);
    d->deselectRoomsInRoomView();
    if (d->mainViewState)
        d->mainViewState->openRewards(!withoutAnimation);
}

void MainInteractor::openRoomBrowser(bool withoutAnimation)
{
    activatePage(d->roomBrowser);
    deactivatePage(d->home);
    deactivatePage(d->leaderboard);
    deactivatePage(d->rewards);
    d->deselectRoomsInRoomView();
    if (d->mainViewState)
        d->mainViewState->openRoomBrowser(!withoutAnimation);
}

void MainInteractor::searchRooms()
{
    QString text;
    if (d->myUser) {
        text = d->myUser->searchText();
        d->myUser->closeSearchEdit();
    }
    if (d->roomBrowser)
        d->roomBrowser->search(text);
    activatePage(d->roomBrowser);
    deactivatePage(d->home);
    deactivatePage(d->leaderboard);
    deactivatePage(d->rewards);
    d->deselectRoomsInRoomView();
    if (d->mainViewState)
        d->mainViewState->openRoomBrowser(true);
}

void MainInteractor::openAddZul()
{
    if (d->addZul)
        d->addZul->show();
}

} // namespace ui
