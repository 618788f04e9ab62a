/*
 * State behind the microphone menu controller: the manager it reads and the menu it last created.
 */
#pragma once

#include "ui/rooms/devices/MicMenuController.h"
#include "ui/rooms/devices/MicMenuWidget.h"

#include <QPointer>

namespace ui::rooms {

class MicMenuControllerPrivate : public QObject
{
    Q_OBJECT

public:
    explicit MicMenuControllerPrivate(MicMenuController* q)
        : q(q)
    {
    }

    MicMenuWidget* ensureMenu();
    void updateDeviceList();
    void updateSelection();

    MicMenuController* q;
    core::audio::DeviceManager* devices = nullptr;
    // Guarded, so it reads null once the menu is destroyed.
    QPointer<MicMenuWidget> menu;
};

} // namespace ui::rooms
