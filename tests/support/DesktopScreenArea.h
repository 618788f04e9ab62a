#pragma once

#include "diduda/WindowGeometryController.h"

#include <QRect>

namespace testsupport {

// While it lives, new windows are sized and placed as on a 1920 x 1080 desktop, whatever the test
// platform's own screen is (the offscreen one is 800 x 600, smaller than the main window).
class DesktopScreenArea
{
public:
    DesktopScreenArea() { diduda::WindowGeometryController::overrideScreenArea(QRect(0, 0, 1920, 1080)); }
    ~DesktopScreenArea() { diduda::WindowGeometryController::overrideScreenArea(std::nullopt); }
    DesktopScreenArea(const DesktopScreenArea&) = delete;
    DesktopScreenArea& operator=(const DesktopScreenArea&) = delete;
};

} // namespace testsupport
