/*
 * Switches the main window between the home, leaderboard, rewards and room browser pages. The page
 * calls end in switchToPage, which activates the chosen page's controller, deactivates the other
 * page controllers, clears the room selection and then asks the view state controller to show the
 * page. Home and rewards report to analytics before that, and searchRooms hands its text to the
 * browser before the switch.
 */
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

// The controllers have different types, so identity is compared by address. When current is null,
// a page that exists is deactivated.
template <typename Page, typename Current>
void deactivateOtherPage(const std::shared_ptr<Page>& page, const std::shared_ptr<Current>& current)
{
    if (static_cast<const void*>(page.get()) != static_cast<const void*>(current.get()))
        deactivatePage(page);
}

// The current page loads, the others unload (the room browser first), no room stays selected in
// the room view, and the main view shows the page.
template <typename Current>
void switchToPage(MainInteractorPrivate& d, const std::shared_ptr<Current>& current,
    void (MainViewStateController::*open)(bool), bool animated)
{
    // Runs even when the page is already the current one: the view state ignores such an open
    // call, but activate is still called again.
    activatePage(current);
    deactivateOtherPage(d.roomBrowser, current);
    deactivateOtherPage(d.home, current);
    deactivateOtherPage(d.leaderboard, current);
    deactivateOtherPage(d.rewards, current);
    // Comes before the open call, because it acts only while a room is the current view and
    // opening the page changes that.
    d.deselectRoomsInRoomView();
    if (d.mainViewState)
        (d.mainViewState.get()->*open)(animated);
}

brevont::domain::analytics::Analytics* pageAnalytics()
{
    auto* core = core::Core::instance();
    return core ? core->analytics().get() : nullptr;
}

} // namespace

void MainInteractor::openHome(int source, bool withoutAnimation)
{
    // Source 49 opens the page without a report.
    if (source != 49 && pageAnalytics())
        pageAnalytics()->homeOpened(source);
    switchToPage(*d, d->home, &MainViewStateController::openHome, !withoutAnimation);
}

void MainInteractor::openLeaderboard(bool withoutAnimation)
{
    switchToPage(*d, d->leaderboard, &MainViewStateController::openLeaderboard, !withoutAnimation);
}

void MainInteractor::openRewards(int source, bool withoutAnimation)
{
    if (pageAnalytics())
        pageAnalytics()->rewardsOpened(source);
    switchToPage(*d, d->rewards, &MainViewStateController::openRewards, !withoutAnimation);
}

void MainInteractor::openRoomBrowser(bool withoutAnimation)
{
    switchToPage(*d, d->roomBrowser, &MainViewStateController::openRoomBrowser, !withoutAnimation);
}

void MainInteractor::searchRooms()
{
    // Stays empty without a user panel, and the browser is then searched with an empty text.
    // Otherwise the text is read before the edit is closed, so it does not depend on what closing
    // does to it.
    QString text;
    if (d->myUser) {
        text = d->myUser->searchText();
        d->myUser->closeSearchEdit();
    }
    if (d->roomBrowser)
        d->roomBrowser->search(text);
    switchToPage(*d, d->roomBrowser, &MainViewStateController::openRoomBrowser, true);
}

void MainInteractor::openAddZul()
{
    if (d->addZul)
        d->addZul->show();
}

} // namespace ui
