#pragma once

#include "core/rooms/Id.h"

#include <QPointer>
#include <QSharedPointer>

#include <memory>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain
namespace core::rooms {
class RoomMicHotkey;
class Session;
} // namespace core::rooms
namespace diduda {
class DefaultWindowContainer;
class WindowGeometryController;
template <typename Container, typename Tag> class AttachDetachController;
} // namespace diduda
namespace ui {
class MainInteractor;
} // namespace ui
namespace ui::gifts {
class GiftStoreController;
} // namespace ui::gifts
namespace ui::widgets {
class CaptionedPage;
} // namespace ui::widgets

namespace ui::rooms {

class RoomWidgetController;

class RoomWidgetControllerPrivate
{
public:
    using Docking = diduda::AttachDetachController<diduda::DefaultWindowContainer, void>;

    void updateCaption();
    void updateWindowTitle();
    void onDetachedContainerCreated();

    RoomWidgetController* q = nullptr;
    QSharedPointer<core::rooms::Session> session;
    std::shared_ptr<gifts::GiftStoreController> giftStore;
    std::shared_ptr<core::rooms::RoomMicHotkey> hotkey;
    QPointer<MainInteractor> mainInteractor;
    brevont::domain::SettingsRepository* settings = nullptr;
    core::rooms::Id roomId;
    QPointer<widgets::CaptionedPage> roomWidget;
    Docking* docking = nullptr;
    bool chatShown = false;
};

} // namespace ui::rooms
