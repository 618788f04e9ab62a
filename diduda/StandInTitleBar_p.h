#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace diduda {

class HeaderWidget;
class StandInTitleBar;

class StandInTitleBarPrivate
{
public:
    void showWhereNeeded();

    StandInTitleBar* q = nullptr;
    QPointer<QWidget> window;
    HeaderWidget* header = nullptr;
    // Without a window manager the bar follows the pointer itself while the button is down.
    bool dragging = false;
    QPoint pressPosition;
    QPoint startPosition;
};

} // namespace diduda
