#pragma once

#include "diduda/WindowGeometryController.h"
#include "diduda/base/ScreenArea.h"

#include <QRect>

namespace testsupport {

// While it lives, new windows are sized and placed, and pop-ups kept, as on a 1920 x 1080 desktop (or
// the area given), whatever the test platform's own screen is (the offscreen one is 800 x 600, smaller
// than the main window).
class DesktopScreenArea
{
public:
    explicit DesktopScreenArea(const QRect& area = QRect(0, 0, 1920, 1080))
    {
        diduda::WindowGeometryController::overrideScreenArea(area);
        diduda::base::overrideAvailableArea(area);
    }
    ~DesktopScreenArea()
    {
        diduda::WindowGeometryController::overrideScreenArea(std::nullopt);
        diduda::base::overrideAvailableArea(std::nullopt);
    }
    DesktopScreenArea(const DesktopScreenArea&) = delete;
    DesktopScreenArea& operator=(const DesktopScreenArea&) = delete;
};

} // namespace testsupport
