#pragma once

#include "core/rooms/Id.h"

#include <QString>

namespace ui::rooms {

// What a room's webcam toggle shows: the own camera goes into one room at a time.
struct WebcamButtonState
{
    // 1 the "on" look (also while the toggle is off limits), 0 the "off" look.
    int state = 0;
    bool enabled = false;
    bool available = false;
    QString toolTip;
};

WebcamButtonState webcamButtonState(core::rooms::Id roomId);
// Stops the own broadcast in that room, or asks to start it there.
void toggleWebcam(core::rooms::Id roomId);

} // namespace ui::rooms
