#pragma once

#include "diduda/WindowDrag.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <memory>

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
    // A press on the bar moves the window, by hand where no window manager takes it over.
    std::unique_ptr<WindowDrag> drag;
    QPoint pressPosition;
    QPoint startPosition;
};

} // namespace diduda
