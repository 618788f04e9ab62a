/*
 * Private parts of the split buttons. The halves are children of the toggle, which deletes them,
 * so these pointers do not own them.
 */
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
    explicit ToggleDeviceButtonPrivate(ToggleDeviceButton* q)
        : q(q)
    {
    }

    ToggleDeviceButton* q;
    // The last number passed to setDeviceState, not reduced to 0 or 1.
    int deviceState = 0;
    LeftPartButton* leftPart = nullptr;
    RightPartButton* rightPart = nullptr;
};

class ToggleMicButtonPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ToggleMicButtonPrivate(ToggleMicButton* q)
        : q(q)
    {
    }

    ToggleMicButton* q;
    LeftPartButton* leftPart = nullptr;
    RightPartButton* rightPart = nullptr;
};

} // namespace ui::rooms
