#pragma once

// Xlib's macros (None, Bool, Status) clash with Qt's names: include this header after every Qt one.
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace brevont::platform {

class XssIdleTimeSourcePrivate
{
public:
    void warnOnce(const char* why);

    Display* display = nullptr;
    XScreenSaverInfo* info = nullptr;
    bool warned = false;
};

} // namespace brevont::platform
