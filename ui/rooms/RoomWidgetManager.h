#pragma once

#include "core/rooms/Id.h"
#include "ui/helpers/MainViewState.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QStackedWidget;

namespace brevont::domain {
class RoomProfilePictureRepository;
class SettingsRepository;
class UserProfilePictureRepository;
} // namespace brevont::domain
namespace core {
class Core;
} // namespace core
namespace core::rooms {
class Manager;
class RoomBrowser;
class RoomMicHotkey;
} // namespace core::rooms
namespace core::rooms::unlisted {
class PrivateRoomsApi;
} // namespace core::rooms::unlisted
namespace core::video {
class VideoViewerManager;
} // namespace core::video
namespace ui::gifts {
class GiftStoreController;
} // namespace ui::gifts
namespace ui::sliders {
class Manager;
} // namespace ui::sliders

namespace ui::rooms {

class RoomHost;
class RoomWidgetController;
class RoomWidgetManagerPrivate;

// Where the manager finds the rooms core and the settings; fromCore() takes them from that core.
struct RoomWidgetManagerServices
{
    core::rooms::Manager* rooms = nullptr;
    core::rooms::RoomBrowser* roomBrowser = nullptr;
    core::rooms::unlisted::PrivateRoomsApi* privateRooms = nullptr;
    brevont::domain::SettingsRepository* settings = nullptr;
    // Whose camera problems the manager tells the user about; none: nobody is told.
    core::video::VideoViewerManager* videos = nullptr;
    // The senders' pictures on mention sliders; none: sliders without a picture.
    std::shared_ptr<brevont::domain::UserProfilePictureRepository> userPictures;
    // The rooms' pictures on highlighted-word sliders; none: sliders without a picture.
    std::shared_ptr<brevont::domain::RoomProfilePictureRepository> roomPictures;
    // The window whose activation tells the selected room whether its chat is seen; none: the host's
    // main window.
    std::function<QWidget*()> mainWindow;

    static RoomWidgetManagerServices fromCore(core::Core* core);
};

// One room window per joined room, docked in the room stack or each in a window of its own
// ("ui/multi_window_mode", for all rooms together), and the room sliders for mentions and
// highlighted words.
class RoomWidgetManager : public QObject
{
    Q_OBJECT

public:
    RoomWidgetManager(std::shared_ptr<gifts::GiftStoreController> giftStore,
        std::shared_ptr<sliders::Manager> notifications, std::shared_ptr<core::rooms::RoomMicHotkey> hotkey,
        RoomWidgetManagerServices services);
    ~RoomWidgetManager() override;

    // The room stack ("ROOM_STACKED_WIDGET"), a page per open room; null once destroyed.
    QStackedWidget* stackedWidget() const;
    void setMainInteractor(QPointer<RoomHost> interactor);
    QPointer<RoomHost> mainInteractor() const;
    void setMainViewState(helpers::MainViewState state);
    helpers::MainViewState mainViewState() const;
    std::shared_ptr<core::rooms::RoomMicHotkey> hotkey() const;

    // The selected room's controller, or null.
    RoomWidgetController* currentRoomController() const;
    RoomWidgetController* controllerForRoom(const core::rooms::Id& roomId) const;

private:
    std::unique_ptr<RoomWidgetManagerPrivate> d;
};

} // namespace ui::rooms
