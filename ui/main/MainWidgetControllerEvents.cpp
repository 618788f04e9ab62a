/*
 * Translates commands from outside the main window into calls on the interactor and, for the
 * stores, on the gift store controller. Two dispatchers do this, one for bus events and one for
 * menu events; they ignore types they do not know and need the interactor to be set. Views are not
 * switched here directly: that follows from the view states once the interactor has acted. The
 * reconnect overlay stands apart, takes its place over the main widget and reacts to its own
 * buttons and to the login signal.
 */
#include "ui/main/MainWidgetController.h"

#include "core/Core.h"
#include "core/events/CopyQuickJoinRoomCodeEvent.h"
#include "core/events/MainWindowEvents.h"
#include "core/rooms/RoomBrowser.h"
#include "core/session/SessionState.h"
#include "duzi/base/Reply.h"
#include "ui/gifts/GiftStoreController.h"
#include "ui/main/MainInteractor.h"
#include "ui/main/MainViewStateController.h"
#include "ui/main/MainWidget.h"
#include "ui/main/MainWidgetController_p.h"
#include "ui/menu_events/MenuEvent.h"
#include "ui/rooms/RoomWidgetController.h"
#include "ui/rooms/RoomWidgetManager.h"
#include "ui/widgets/ReconnectWidget.h"

#include <QApplication>

// Application events from the event bus, the system menu's commands and the reconnect overlay.
namespace ui {

// For a private room the view is also told to bring up the chat, where the message is, once the
// join is through. The interactor has to be called first, since the room may get its controller
// only by being opened; if there is none afterwards, the second part is left out.
void MainWidgetControllerPrivate::goToRoomMessage(const core::rooms::Id& roomId, qint64 messageId)
{
    interactor->goToRoomMessage(roomId, messageId);
    if (!roomId.isPrivate())
        return;
    if (auto* room = roomWidgetManager->controllerForRoom(roomId))
        room->showChatWhenJoined();
}

void MainWidgetController::customEvent(QEvent* event)
{
    namespace events = core::events;
    auto& interactor = *d->interactor;
    QWidget* parent = d->parentWidget();
    // The type is compared as an int because the application's own event numbers are not
    // enumerators of QEvent::Type. Each case casts to the class that belongs to its number, so a
    // label must not be added to a case that casts to a different class.
    switch (static_cast<int>(event->type())) {
    case events::OpenSettings::kType:
        // Only page 1 is passed through; any other value opens page 0, so 3 becomes 0.
        interactor.openSettings(
            static_cast<events::OpenSettings*>(event)->settingsPage() == 1 ? 1 : 0, true, false);
        break;
    case events::JoinRoom::kType: {
        auto* join = static_cast<events::JoinRoom*>(event);
        interactor.joinRoom(join->roomId(), join->source());
        break;
    }
    case events::OpenIm::kType: {
        const int uid = static_cast<events::OpenIm*>(event)->uid();
        // An event with uid -1 names nobody and opens nothing.
        if (uid != -1)
            interactor.openIm(uid);
        break;
    }
    case events::OpenMyRoom::kType: {
        auto* open = static_cast<events::OpenMyRoom*>(event);
        // An event that names a room joins that one; without a room the interactor finds the
        // user's own.
        if (open->hasRoom())
            interactor.joinRoom(open->roomId(), 26);
        else
            interactor.joinMyRoom(7);
        break;
    }
    case events::CloseMyRoom::kType:
        interactor.leaveRoom(static_cast<events::CloseMyRoom*>(event)->roomId());
        break;
    case events::CopyQuickJoinRoomCodeEvent::kType:
        interactor.copyQuickJoinRoomCode(static_cast<events::CopyQuickJoinRoomCodeEvent*>(event)->roomId());
        break;
    case events::types::ShowZulList:
        interactor.bringMainWindowToFrontOnTop();
        // The settings page covers the left panel with the contact list, so raising the window
        // alone would not show the list.
        if (d->mainViewStateController->currentState() == helpers::MainViewState::Settings)
            interactor.closeSettings();
        break;
    case events::CreateRoomRequested::kType:
    case events::types::ShowDiscover:
    case events::types::ShowAllRooms:
    case events::ShowAllRoomsSubcategory::kType:
    case events::types::ShowMyRooms:
        interactor.openRoomBrowser(false);
        break;
    case events::JoinPrivateRoomByToken::kType:
        interactor.joinRoomByToken(
            static_cast<events::JoinPrivateRoomByToken*>(event)->joinToken(), parent, 7);
        break;
    case events::Invitaion::kType:
        interactor.addZulByInviteCode(static_cast<events::Invitaion*>(event)->inviteCode());
        break;
    case events::OpenUserMiniProfile::kType:
        interactor.openUserMiniProfile(static_cast<events::OpenUserMiniProfile*>(event)->uid());
        break;
    case events::OpenUserProfile::kType: {
        auto* profile = static_cast<events::OpenUserProfile*>(event);
        // An event without a uid becomes an empty optional, which keeps it apart from every real
        // id.
        interactor.openUserProfile(profile->hasUid() ? std::optional<int>(profile->uid()) : std::nullopt);
        break;
    }
    case events::EditProfile::kType:
        interactor.openEditProfilePage();
        break;
    case events::GoToRoomMessage::kType: {
        auto* go = static_cast<events::GoToRoomMessage*>(event);
        // Copied before the token is resolved, because the reply may arrive after this event has
        // been destroyed.
        const qint64 messageId = go->messageId();
        // A join token takes precedence over a room id. It has to be resolved to an id first, so
        // the jump to the message happens in the reply; a token that resolves to nothing leaves
        // the view as it is, and so does the absence of a room directory.
        if (const auto token = go->joinToken()) {
            auto* core = core::Core::instance();
            auto* directory = core ? core->roomBrowser() : nullptr;
            if (!directory)
                break;
            directory->resolveJoinToken(*token)->subscribe(
                d.get(), [this, messageId](duzi::base::Reply<brevont::domain::RoomId>* resolved) {
                    if (resolved->hasValue())
                        d->goToRoomMessage(resolved->value(), messageId);
                });
        } else if (const auto roomId = go->roomId()) {
            d->goToRoomMessage(*roomId, messageId);
        }
        break;
    }
    case events::types::ShowSubscriptionOffer:
        interactor.openZulHeadUpgradePage(7);
        break;
    case events::OpenVGiftStore::kType: {
        auto* gift = static_cast<events::OpenVGiftStore*>(event);
        // A user takes precedence over a room. With a uid the store opens for that one recipient,
        // with -1 if no gift is named; source 7 is passed on as 10 and any other source as 11.
        // With only a room id the room is joined, and with neither nothing happens.
        if (gift->hasUid()) {
            d->giftStoreController->openGiftStoreForUsers({ gift->uid() }, gift->hasGiftId() ? gift->giftId() : -1,
                parent, gift->source() == 7 ? 10 : 11);
        } else if (gift->hasRoomId()) {
            interactor.joinRoom(gift->roomId(), 7);
        }
        break;
    }
    case events::types::ShowStickerStore:
        d->giftStoreController->openStickerStore(parent, 10);
        break;
    case events::OpenImUid::kType:
        interactor.openIm(static_cast<events::OpenImUid*>(event)->uid());
        break;
    case events::types::QuitApplication:
        interactor.quitApplication();
        break;
    case events::types::BringToFront:
        interactor.bringMainWindowToFrontOnTop();
        break;
    case events::types::AboutVirtualGifts:
        interactor.openAboutVirtualGiftsPage();
        break;
    case events::types::ShowHome:
    case events::types::ShowLeaderboard:
        interactor.openHome(7, true);
        break;
    case events::types::ShowPropsDashboard:
        interactor.openRewards(7, false);
        break;
    default:
        break;
    }
}

void MainWidgetController::onMenuEvent(menu_events::MenuEvent* event)
{
    if (!event)
        return;
    auto& interactor = *d->interactor;
    switch (event->type()) {
    case menu_events::AppearanceSettings:
        interactor.openSettings(6, true, false);
        break;
    case menu_events::Preferences:
        interactor.openSettings(0, false, false);
        break;
    case menu_events::AccountInfo:
        interactor.openHome(9, true);
        break;
    case menu_events::SetCustomMessage:
        // The user area sits in the left panel, which the settings cover. Closing them uncovers
        // it; in any other state there is nothing to do.
        if (d->mainViewStateController->currentState() == helpers::MainViewState::Settings)
            interactor.closeSettings();
        break;
    case menu_events::SearchRooms:
        interactor.searchRooms();
        break;
    case menu_events::FeaturedRooms:
    case menu_events::AllRooms:
    case menu_events::MyRooms:
    case menu_events::CreatePrivateRoom:
        interactor.openRoomBrowser(false);
        break;
    case menu_events::OpenMyRoom:
        interactor.joinMyRoom(9);
        break;
    default:
        break;
    }
}

// The overlay leaves in one of two ways set up here: the user quits the application, or the
// session logs in again and the overlay is dismissed.
void MainWidgetController::showReconnectWidget()
{
    auto* overlay = new widgets::ReconnectWidget();
    overlay->showOver(d->parentWidget());
    connect(overlay, &widgets::ReconnectWidget::hideButtonClicked, this, [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // Windows that are hidden are passed over, since showMinimized() would also make them
            // visible and add them to the taskbar.
            if (window->isVisible())
                window->showMinimized();
        }
    });
    connect(overlay, &widgets::ReconnectWidget::closeButtonClicked, this, [] { QCoreApplication::quit(); });
    auto* core = core::Core::instance();
    // The overlay itself is the receiver, so the connection ends with it and a later login does
    // not reach a closed overlay. Without a session only the buttons work.
    if (core && core->sessionState())
        connect(
            core->sessionState(), &core::SessionState::loggedIn, overlay, &widgets::ReconnectWidget::reject);
}

} // namespace ui
