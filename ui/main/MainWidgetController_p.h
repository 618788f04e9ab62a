/*
 * Keeps the state behind the main widget controller and declares the steps that build and connect
 * it. The create methods and connectCore() are the construction side, and the methods beginning
 * with "on" are entry points for view state, login, room, buddy and language changes. Both sides
 * meet in the members declared here, which are public so that the including source can reach them
 * directly. Most of the classes are only declared, so code that creates, uses or destroys such an
 * object must include its full header.
 */
#pragma once

#include "core/rooms/Id.h"
#include "ui/helpers/MainViewState.h"
#include "ui/main/MainWidgetController.h"

#include <QPointer>

#include <memory>

namespace core::rooms {
class RoomMicHotkey;
} // namespace core::rooms
namespace ui::contact_list {
class ContactListWidgetController;
} // namespace ui::contact_list
namespace ui::gifts {
class GiftStoreController;
} // namespace ui::gifts
namespace ui::rooms {
class RoomWidgetManager;
} // namespace ui::rooms
namespace ui::settings {
class SettingsWidgetController;
} // namespace ui::settings
namespace ui::sliders {
class Listener;
class Manager;
} // namespace ui::sliders
namespace ui::widgets {
class CoachPopupController;
} // namespace ui::widgets

namespace ui {

class DailyCheckinStreakController;
namespace widgets {
class ZulContextMenu;
} // namespace widgets

class AddZulWidgetController;
class CastWidgetController;
class HomeWidgetController;
class ImWidgetManager;
class LeaderboardWidgetController;
class LeftPanelWidgetController;
class MainInteractor;
class MainViewStateController;
class MainWidget;
class MyUserWidgetController;
class RegistrationNagController;
class RewardsWidgetController;
class RoomBrowserWidgetController;
class UpdateNotificationController;

// There is no Q_OBJECT, so this class cannot declare signals of its own, but as a QObject it can
// be the context of a connection. Such connections end only in the QObject base destructor, after
// the members below have already been destroyed.
class MainWidgetControllerPrivate : public QObject
{
public:
    MainWidgetControllerPrivate(MainWidgetController* q, TaskbarManager* taskbarManager);
    // Must be defined where the classes held by unique_ptr are complete, because destroying those
    // members deletes the objects.
    ~MainWidgetControllerPrivate() override;

    // Construction steps that connect what they create.
    void createMainViewStateController();
    void createSliders();
    void createZulContextMenu();
    void createAddZulWidgetController();
    void createSettingsWidgetController();
    void createImWidgetManager();
    void createMyUserWidgetController();
    void createContactListWidgetController();
    void createLeftPanelWidgetController();
    void createMainWidget();
    void connectCore();

    // The main widget while it exists, the parent of dialogs; null once it is gone.
    QWidget* parentWidget() const;

    void onMainViewStateChanged(helpers::MainViewState state, bool useAnimatedTransition);
    void onMainContainerShown();
    void onLoggedIn(bool afterReconnect);
    void onLoggedOut();
    void onMultiWindowModeChanged();
    void onRoomSelected(const core::rooms::Id& roomId);
    void onRoomExited(const core::rooms::Id& roomId);
    void onBuddyRemoved(int userId);
    void onLanguageChanged();
    // "Back" arrived at a conversation: open it, or the room directory when it cannot be opened.
    void onOpenImRequested(int userId);
    void goToRoomMessage(const core::rooms::Id& roomId, qint64 messageId);

    MainWidgetController* q;
    // Members are destroyed in reverse order of declaration, so this reference is released after
    // the controllers below unless the destructor body resets it sooner.
    std::shared_ptr<MainInteractor> interactor;
    // Does not own the widget. It reads null once the widget is deleted, so test it before each
    // use.
    QPointer<MainWidget> mainWidget;
    std::shared_ptr<MainViewStateController> mainViewStateController;
    std::shared_ptr<MyUserWidgetController> myUserWidgetController;
    std::shared_ptr<contact_list::ContactListWidgetController> contactListWidgetController;
    std::unique_ptr<LeftPanelWidgetController> leftPanelWidgetController;
    std::shared_ptr<RoomBrowserWidgetController> roomBrowserWidgetController;
    std::shared_ptr<HomeWidgetController> homeWidgetController;
    std::shared_ptr<LeaderboardWidgetController> leaderboardWidgetController;
    std::shared_ptr<RewardsWidgetController> rewardsWidgetController;
    std::shared_ptr<settings::SettingsWidgetController> settingsWidgetController;
    std::unique_ptr<rooms::RoomWidgetManager> roomWidgetManager;
    std::shared_ptr<ImWidgetManager> imWidgetManager;
    std::shared_ptr<sliders::Manager> slidersManager;
    // Declared after slidersManager, so by default the listener goes first and the manager's
    // reference is still held while it does.
    std::unique_ptr<sliders::Listener> slidersListener;
    std::shared_ptr<widgets::ZulContextMenu> zulContextMenu;
    std::shared_ptr<gifts::GiftStoreController> giftStoreController;
    std::unique_ptr<RegistrationNagController> registrationNagController;
    std::shared_ptr<AddZulWidgetController> addZulWidgetController;
    std::unique_ptr<widgets::CoachPopupController> coachPopupController;
    // Offers the current room's coach cards again once its own first hint is closed.
    QMetaObject::Connection roomHintClosedConnection;
    std::unique_ptr<DailyCheckinStreakController> dailyCheckinStreakController;
    std::unique_ptr<UpdateNotificationController> updateNotificationController;
    std::unique_ptr<CastWidgetController> castWidgetController;
    std::shared_ptr<core::rooms::RoomMicHotkey> roomMicHotkey;
    // A plain pointer: it neither keeps the object alive nor turns null when the object goes, so
    // the object must outlast its use here.
    TaskbarManager* taskbarManager;
};

} // namespace ui
