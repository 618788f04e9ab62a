#pragma once

#include "ui/rooms/devices/ToggleDeviceButton.h"

#include <QObject>

namespace ui::rooms {

class LeftPartButton;
class RightPartButton;

class ToggleDeviceButtonPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ToggleDeviceButtonPrivate(ToggleDeviceButton* owner)
        : button(owner)
    {
    }

    ToggleDeviceButton* button;
    int deviceState = 0;
    LeftPartButton* leftPart = nullptr;
    RightPartButton* rightPart = nullptr;
};

class ToggleMicButtonPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ToggleMicButtonPrivate(ToggleMicButton* owner)
        : button(owner)
    {
    }

    ToggleMicButton* button;
    LeftPartButton* leftPart = nullptr;
    RightPartButton* rightPart = nullptr;
};

} // namespace ui::rooms
