#include "ui/rooms/RoomWidgetManager.h"

#include "core/Core.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "ui/rooms/RoomWidgetController.h"
#include "ui/widgets/CaptionedPage.h"

#include <QCoreApplication>
#include <QStackedWidget>

#include <vector>

namespace ui::rooms {

class RoomWidgetManagerPrivate
{
public:
    RoomWidgetController* find(const core::rooms::Id& roomId) const
    {
        for (const auto& controller : controllers) {
            if (controller->roomId() == roomId)
                return controller.get();
        }
        return nullptr;
    }

    void onRoomSelected(const core::rooms::Id& roomId)
    {
        RoomWidgetController* controller = find(roomId);
        if (!controller) {
            controllers.push_back(std::make_unique<RoomWidgetController>(
                roomId, rooms ? rooms->findSession(roomId) : QSharedPointer<core::rooms::Session>()));
            controller = controllers.back().get();
            if (area)
                area->addWidget(controller->widget());
        }
        if (area && controller->widget())
            area->setCurrentWidget(controller->widget());
    }

    void onRoomExited(const core::rooms::Id& roomId)
    {
        for (auto it = controllers.begin(); it != controllers.end(); ++it) {
            if ((*it)->roomId() == roomId) {
                if (QWidget* page = (*it)->widget()) {
                    if (area)
                        area->removeWidget(page);
                    page->deleteLater();
                }
                controllers.erase(it);
                return;
            }
        }
    }

    core::rooms::Manager* rooms = nullptr;
    QPointer<QStackedWidget> area;
    std::vector<std::unique_ptr<RoomWidgetController>> controllers;
    QPointer<MainInteractor> interactor;
    MainViewState state = MainViewState::RoomBrowser;
    std::shared_ptr<gifts::GiftStoreController> giftStore;
    std::shared_ptr<sliders::Manager> notifications;
    std::shared_ptr<core::rooms::RoomMicHotkey> hotkey;
};

RoomWidgetManager::RoomWidgetManager(std::shared_ptr<gifts::GiftStoreController> giftStore,
    std::shared_ptr<sliders::Manager> notifications, std::shared_ptr<core::rooms::RoomMicHotkey> hotkey,
    core::rooms::Manager* rooms)
    : d(std::make_unique<RoomWidgetManagerPrivate>())
{
    d->giftStore = std::move(giftStore);
    d->notifications = std::move(notifications);
    d->hotkey = std::move(hotkey);
    if (!rooms && core::Core::instance())
        rooms = core::Core::instance()->roomManager();
    d->rooms = rooms;
    d->area = new QStackedWidget();
    d->area->setObjectName(QStringLiteral("RoomWidgetManager_Area"));
    d->area->addWidget(new widgets::CaptionedPage(
        QStringLiteral("RoomWidgetManager_Empty"), QCoreApplication::translate("General", "Rooms")));
    if (d->rooms) {
        connect(d->rooms, &core::rooms::Manager::roomSelected, this,
            [this](const core::rooms::Id& id) { d->onRoomSelected(id); });
        connect(d->rooms, &core::rooms::Manager::roomExited, this,
            [this](const core::rooms::Id& id) { d->onRoomExited(id); });
    }
}

RoomWidgetManager::~RoomWidgetManager()
{
    d->controllers.clear();
    if (d->area && !d->area->parent())
        delete d->area;
}

QWidget* RoomWidgetManager::widget() const
{
    return d->area;
}

void RoomWidgetManager::setMainInteractor(QPointer<MainInteractor> interactor)
{
    d->interactor = std::move(interactor);
}

QPointer<MainInteractor> RoomWidgetManager::mainInteractor() const
{
    return d->interactor;
}

void RoomWidgetManager::setMainViewState(MainViewState state)
{
    d->state = state;
}

MainViewState RoomWidgetManager::mainViewState() const
{
    return d->state;
}

std::shared_ptr<core::rooms::RoomMicHotkey> RoomWidgetManager::hotkey() const
{
    return d->hotkey;
}

RoomWidgetController* RoomWidgetManager::currentRoomController() const
{
    if (!d->rooms)
        return nullptr;
    const core::rooms::Id selected = d->rooms->selectedRoomId();
    return selected.isEmpty() ? nullptr : d->find(selected);
}

RoomWidgetController* RoomWidgetManager::controllerForRoom(const core::rooms::Id& roomId) const
{
    return d->find(roomId);
}

} // namespace ui::rooms
