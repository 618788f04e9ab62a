#include "ui/helpers/WindowFront.h"

#include <QWidget>

namespace ui::helpers {

void bringWindowToFront(QWidget* window)
{
    if (!window)
        return;
    if (window->isMaximized())
        window->showMaximized();
    else
        window->showNormal();
    window->raise();
    window->activateWindow();
}

void bringWindowToFrontOnTop(QWidget* window)
{
    if (!window)
        return;
    bringWindowToFront(window);
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window->show();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    window->show();
}

} // namespace ui::helpers
