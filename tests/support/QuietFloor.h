#pragma once

#include "ui/zez/UserAttention.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace testsupport {

// The cards nobody asked for come at once, unheld by the clicks and keys of earlier tests; the
// program's own floor is back when the test ends.
class NoQuietFloor
{
public:
    NoQuietFloor()
        : before_(ui::zez::UserAttention::minimumQuiet())
    {
        ui::zez::UserAttention::setMinimumQuiet(0);
        // A press an earlier test never let go of would hold every card back.
        const Qt::MouseButtons held = QGuiApplication::mouseButtons();
        if (held != Qt::NoButton) {
            QWidget spot;
            spot.setGeometry(0, 0, 10, 10);
            spot.show();
            for (const Qt::MouseButton button : { Qt::LeftButton, Qt::RightButton, Qt::MiddleButton }) {
                if (held & button)
                    QTest::mouseRelease(spot.windowHandle(), button, {}, QPoint(1, 1));
            }
        }
    }
    ~NoQuietFloor() { ui::zez::UserAttention::setMinimumQuiet(before_); }
    NoQuietFloor(const NoQuietFloor&) = delete;
    NoQuietFloor& operator=(const NoQuietFloor&) = delete;

private:
    int before_;
};

} // namespace testsupport
