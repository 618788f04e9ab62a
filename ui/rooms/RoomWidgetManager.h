#pragma once

#include "core/rooms/Id.h"
#include "ui/main/MainViewState.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QWidget;

namespace core::rooms {
class Manager;
class RoomMicHotkey;
} // namespace core::rooms
namespace ui {
class MainInteractor;
} // namespace ui
namespace ui::gifts {
class GiftStoreController;
} // namespace ui::gifts
namespace ui::sliders {
class Manager;
} // namespace ui::sliders

namespace ui::rooms {

class RoomWidgetController;
class RoomWidgetManagerPrivate;

// The open rooms' pages in the main window's room area, following the rooms core: a page per joined
// room, the selected one shown.
class RoomWidgetManager : public QObject
{
    Q_OBJECT

public:
    RoomWidgetManager(std::shared_ptr<gifts::GiftStoreController> giftStore,
        std::shared_ptr<sliders::Manager> notifications, std::shared_ptr<core::rooms::RoomMicHotkey> hotkey,
        core::rooms::Manager* rooms = nullptr);
    ~RoomWidgetManager() override;

    QWidget* widget() const;
    void setMainInteractor(QPointer<MainInteractor> interactor);
    QPointer<MainInteractor> mainInteractor() const;
    void setMainViewState(MainViewState state);
    MainViewState mainViewState() const;
    std::shared_ptr<core::rooms::RoomMicHotkey> hotkey() const;

    // The selected room's controller, or null.
    RoomWidgetController* currentRoomController() const;
    RoomWidgetController* controllerForRoom(const core::rooms::Id& roomId) const;

private:
    std::unique_ptr<RoomWidgetManagerPrivate> d;
};

} // namespace ui::rooms
