/*
 * Restacks a window together with the visible top-level windows parented to it. A dynamic property
 * marks the tool windows that must end up above the rest, so these are raised after the others.
 */
#include "ui/helpers/WindowFront.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace ui::helpers {

namespace {

const char* const keepsAboveItsWindowProperty = "keepsAboveItsWindow";

void raiseToolWindowsOf(QWidget* window)
{
    for (QWidget* tool : QApplication::topLevelWidgets()) {
        // The parent may be any widget inside the window, hence the comparison through window(). A
        // tool window of a dialog belongs to that dialog and is skipped here.
        if (tool != window && tool->isVisible() && tool->parentWidget() && tool->parentWidget()->window() == window
            && tool->property(keepsAboveItsWindowProperty).toBool())
            tool->raise();
    }
}

} // namespace

void keepAboveItsWindow(QWidget* toolWindow)
{
    if (toolWindow)
        toolWindow->setProperty(keepsAboveItsWindowProperty, true);
}

void raiseWithItsToolWindows(QWidget* window)
{
    if (!window)
        return;
    window->raise();
    raiseToolWindowsOf(window);
}

void raiseItsWindows(QWidget* window)
{
    if (!window)
        return;
    for (QWidget* own : QApplication::topLevelWidgets()) {
        if (own != window && own->isVisible() && own->parentWidget() && own->parentWidget()->window() == window
            && !own->property(keepsAboveItsWindowProperty).toBool())
            own->raise();
    }
    raiseToolWindowsOf(window);
}

void bringWindowToFront(QWidget* window)
{
    if (!window)
        return;
    // Both calls also undo minimizing; asking isMaximized() first brings a window that was
    // minimized while maximized back to maximized.
    if (window->isMaximized())
        window->showMaximized();
    else
        window->showNormal();
    raiseWithItsToolWindows(window);
    window->activateWindow();
}

void bringWindowToFrontOnTop(QWidget* window)
{
    if (!window)
        return;
    bringWindowToFront(window);
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Changing a window flag hides the window, so each of the two changes needs its own show().
    window->show();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    window->show();
    // The flag changes restack the window alone, which can leave its tool windows beneath it.
    raiseToolWindowsOf(window);
}

} // namespace ui::helpers
