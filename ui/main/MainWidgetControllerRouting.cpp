/*
 * Keeps the widgets in step with the view states, and the view states in step with the core. Core
 * signals such as a room being selected or a contact removed change the view states; these report
 * the new state, and onMainViewStateChanged() then selects the page, adapts the left panel and the
 * rooms, and renews the coach cards. The handlers for the core do not switch pages themselves, so
 * the history in the view states and the screen stay in agreement.
 */
#include "ui/main/MainWidgetController.h"

#include "core/Core.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/coach/CoachPopupController.h"
#include "ui/contact_list/ContactListWidgetController.h"
#include "ui/im/ImWidgetManager.h"
#include "ui/im/ZulContextMenu.h"
#include "ui/leftpanel/LeftPanelWidgetController.h"
#include "ui/main/DailyCheckinStreakController.h"
#include "ui/main/MainInteractor.h"
#include "ui/main/MainViewStateController.h"
#include "ui/main/MainWidget.h"
#include "ui/main/MainWidgetController_p.h"
#include "ui/pages/HomeWidgetController.h"
#include "ui/pages/LeaderboardWidgetController.h"
#include "ui/pages/RewardsWidgetController.h"
#include "ui/rooms/browser/RoomBrowserWidgetController.h"
#include "ui/rooms/RoomWidgetController.h"
#include "ui/rooms/RoomWidgetManager.h"
#include "ui/settings/SettingsWidgetController.h"

#include <QStackedWidget>
#include <QTimer>

// What the composition root does when the view states, the main widget and the core services
// report something.
namespace ui {

namespace {

// Null without a core. At login that means starting page 0; a change of the multi-window mode is
// then ignored.
brevont::domain::SettingsRepository* routingSettings()
{
    auto* core = core::Core::instance();
    return core ? core->applicationSettingsRepository() : nullptr;
}

// Peers that are no ordinary users get no conversation coach pop-ups.
bool offersImCoachPopups(int peer)
{
    // The first test also refuses zero and negative ids. Peer 3 gets pop-ups, while 0, 2 and 28 do
    // not.
    return peer > 0 && peer != 1 && peer != 2 && peer != 10 && peer != 11 && peer != 28;
}

} // namespace

// Works from the outside in: first the outer page, then the page inside it, then the panel and the
// rooms. The coach cards come last because they point at controls that the earlier steps may have
// replaced.
void MainWidgetControllerPrivate::onMainViewStateChanged(
    helpers::MainViewState state, bool useAnimatedTransition)
{
    // The view states are connected before the main widget is created and may outlive it, so a
    // change can come when there is nothing to switch.
    if (!mainWidget)
        return;
    if (state == helpers::MainViewState::Settings) {
        interactor->bringMainWindowToFront();
        mainWidget->showSettingsPage(useAnimatedTransition);
        // The settings cover the conversation: what arrives meanwhile is not read.
        imWidgetManager->hideAttachedConversation();
    } else {
        mainWidget->showMainContainer(useAnimatedTransition);
        switch (state) {
        // The only state that leaves the attached conversation showing. A new state needs its own
        // call to hide it, or messages could count as read behind another page.
        case helpers::MainViewState::Im:
            mainWidget->setCurrentPage(imWidgetManager->widget());
            break;
        case helpers::MainViewState::Room:
            mainWidget->setCurrentPage(roomWidgetManager->stackedWidget());
            imWidgetManager->hideAttachedConversation();
            break;
        case helpers::MainViewState::RoomBrowser:
            mainWidget->setCurrentPage(roomBrowserWidgetController->widget());
            imWidgetManager->hideAttachedConversation();
            break;
        case helpers::MainViewState::Home:
            mainWidget->setCurrentPage(homeWidgetController->widget());
            imWidgetManager->hideAttachedConversation();
            break;
        case helpers::MainViewState::Leaderboard:
            mainWidget->setCurrentPage(leaderboardWidgetController->widget());
            imWidgetManager->hideAttachedConversation();
            break;
        case helpers::MainViewState::Rewards:
            mainWidget->setCurrentPage(rewardsWidgetController->widget());
            imWidgetManager->hideAttachedConversation();
            break;
        // Selects no page: the one shown last stays current inside the main widget. The three
        // pages named here are unloaded, as this state displays none of them.
        case helpers::MainViewState::MultiWindow:
            imWidgetManager->hideAttachedConversation();
            rewardsWidgetController->unloadPage();
            leaderboardWidgetController->unloadPage();
            homeWidgetController->unloadPage();
            break;
        // Never reached, as the branch above handles the settings; it is here so that the switch
        // names this state as well.
        case helpers::MainViewState::Settings:
            break;
        }
    }
    if (leftPanelWidgetController)
        leftPanelWidgetController->setMultiWindowLayout(state);
    roomWidgetManager->setMainViewState(state);
    onMainContainerShown();
}

// Can be called as often as needed, because it first takes down the cards on show and then decides
// afresh from the current state. That is why state changes, the main widget and the closing of
// either hint card can all lead here. States without a case of their own end with no cards.
void MainWidgetControllerPrivate::onMainContainerShown()
{
    if (!coachPopupController)
        return;
    CoachPopupInfoFromLeftPanelWidget* leftAnchor = leftPanelWidgetController.get();
    coachPopupController->hideCoachPopups();
    // The check-in card covers the main window; the cards follow once it is closed.
    if (dailyCheckinStreakController && dailyCheckinStreakController->isCardShown())
        return;
    switch (mainViewStateController->currentState()) {
    case helpers::MainViewState::Im:
        // Runs on the next turn of the event loop, when the switch of state that led here has
        // finished. The peer and the anchors are read then and not captured now, so the cards
        // belong to the conversation attached at that moment.
        QTimer::singleShot(0, this, [this] {
            const auto peer = imWidgetManager->attachedPeerUserId();
            auto* im = imWidgetManager->coachPopupInfo();
            // Pop-ups point at controls; without the anchors of both views there is nothing to show.
            if (peer && offersImCoachPopups(*peer) && coachPopupController && im && leftPanelWidgetController)
                coachPopupController->showImCoachPopups(leftPanelWidgetController.get(), im);
        });
        break;
    case helpers::MainViewState::Room:
        if (auto* room = roomWidgetManager->currentRoomController();
            room && room->coachPopupInfo() && leftAnchor) {
            // The room's muted-audio card comes first; its cards follow once it is closed.
            QObject::disconnect(roomHintClosedConnection);
            // Kept in a member so that at most one such connection exists. Without the disconnect
            // before it, each pass through this case would add another handler, and closing the
            // card once would run them all.
            roomHintClosedConnection
                = QObject::connect(room, &rooms::RoomWidgetController::mutedPopUpClosed, this, [this, room] {
                      QObject::disconnect(roomHintClosedConnection);
                      // The user may have moved on before closing the card. If room A's card
                      // closes while room B or the settings are shown, nothing is brought up.
                      if (mainViewStateController->currentState() == helpers::MainViewState::Room
                          && roomWidgetManager->currentRoomController() == room)
                          onMainContainerShown();
                  });
            coachPopupController->showRoomCoachPopups(room->roomId(), room->coachPopupInfo(), leftAnchor);
        }
        break;
    case helpers::MainViewState::RoomBrowser:
        // The cast yields null if the controller does not offer the anchors, and then no cards are
        // shown.
        if (auto* directory
            = dynamic_cast<CoachPopupInfoFromRoomBrowserWidget*>(roomBrowserWidgetController.get());
            directory && leftAnchor)
            coachPopupController->showRoomBrowserCoachPopups(leftAnchor, directory);
        break;
    default:
        break;
    }
}

void MainWidgetControllerPrivate::onLoggedIn(bool afterReconnect)
{
    // A reconnect keeps the user on the page where the connection was lost; the starting page
    // applies only to a fresh login.
    if (afterReconnect)
        return;
    auto* settings = routingSettings();
    const int startingPage = settings ? settings->startingPage() : 0;
    // Values 0 to 2 prepare a list of the room directory, which is opened after the switch. An
    // unknown value opens the directory with the list it already has.
    switch (startingPage) {
    case 0:
        roomBrowserWidgetController->showFeatured();
        break;
    case 1:
        roomBrowserWidgetController->showAllRooms();
        break;
    case 2:
        roomBrowserWidgetController->showMyRooms();
        break;
    case 3:
        interactor->openHome(49, true);
        // Must be a return: a break would go on to open the room directory and replace the home
        // page just requested.
        return;
    default:
        break;
    }
    interactor->openRoomBrowser(true);
}

void MainWidgetControllerPrivate::onLoggedOut()
{
    mainViewStateController->reset();
    settingsWidgetController->hideSettingsAndReset();
}

void MainWidgetControllerPrivate::onMultiWindowModeChanged()
{
    auto* settings = routingSettings();
    if (!settings)
        return;
    // Compared with the stored mode so that only a real difference has an effect. If the mode is
    // on and the state is already MultiWindow, as may happen when a user is specified, nothing is
    // reset.
    const bool inMultiWindow = mainViewStateController->currentState() == helpers::MainViewState::MultiWindow;
    if (settings->multiWindowMode()) {
        if (!inMultiWindow) {
            mainViewStateController->reset();
            mainViewStateController->openMultiWindow();
        }
    } else if (inMultiWindow) {
        // Leaving the mode needs a page to go to, and after the reset that is the room directory.
        mainViewStateController->reset();
        interactor->openRoomBrowser(false);
    }
}

void MainWidgetControllerPrivate::onRoomSelected(const core::rooms::Id& roomId)
{
    mainViewStateController->openRoom(roomId);
}

void MainWidgetControllerPrivate::onRoomExited(const core::rooms::Id& roomId)
{
    // The history has to be cleared of the room before going back, or goBack() could return to the
    // room just left. If another view is on screen, only the history changes.
    mainViewStateController->removeRoomFromHistory(roomId);
    if (mainViewStateController->isCurrentRoom(roomId))
        mainViewStateController->goBack();
}

void MainWidgetControllerPrivate::onBuddyRemoved(int userId)
{
    // Follows the same order as onRoomExited(): the conversation leaves the history first, and the
    // view goes back only if it was the one shown.
    mainViewStateController->removeImFromHistory(userId);
    if (mainViewStateController->isCurrentIm(userId))
        mainViewStateController->goBack();
}

void MainWidgetControllerPrivate::onLanguageChanged()
{
    // The main widget reports the change of language, and these two are told of it explicitly to
    // renew their texts.
    zulContextMenu->retranslate();
    if (coachPopupController)
        coachPopupController->retranslate();
}

} // namespace ui
