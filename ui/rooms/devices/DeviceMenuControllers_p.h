/*
 * Declares two matching private classes, each tying a menu to a device manager, with one method
 * that builds the menu on demand and two that copy the manager's list and selection into it.
 */
#pragma once

#include "ui/rooms/devices/DeviceMenuControllers.h"
#include "ui/rooms/devices/DeviceMenuWidgets.h"

#include <QPointer>

namespace ui::rooms {

class CameraMenuControllerPrivate : public QObject
{
    Q_OBJECT

public:
    explicit CameraMenuControllerPrivate(CameraMenuController* q)
        : q(q)
    {
    }

    CameraMenuWidget* ensureMenu();
    void updateDeviceList();
    void updateSelection();

    CameraMenuController* q;
    core::video::DeviceManager* devices = nullptr;
    // Null before the first showing and after the menu's destruction; the update methods test it
    // first.
    QPointer<CameraMenuWidget> menu;
};

class SpeakerMenuControllerPrivate : public QObject
{
    Q_OBJECT

public:
    explicit SpeakerMenuControllerPrivate(SpeakerMenuController* q)
        : q(q)
    {
    }

    SpeakerMenuWidget* ensureMenu();
    void updateDeviceList();
    void updateSelection();

    SpeakerMenuController* q;
    core::audio::DeviceManager* devices = nullptr;
    QPointer<SpeakerMenuWidget> menu;
};

} // namespace ui::rooms
