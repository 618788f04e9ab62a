#pragma once

#include "ui/rooms/devices/MicMenuController.h"
#include "ui/rooms/devices/MicMenuWidget.h"

#include <QPointer>

namespace ui::rooms {

class MicMenuControllerPrivate : public QObject
{
    Q_OBJECT

public:
    explicit MicMenuControllerPrivate(MicMenuController* owner)
        : controller(owner)
    {
    }

    MicMenuWidget* ensureMenu();
    void updateDeviceList();
    void updateSelection();

    MicMenuController* controller;
    core::audio::DeviceManager* devices = nullptr;
    QPointer<MicMenuWidget> menu;
};

} // namespace ui::rooms
