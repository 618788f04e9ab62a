#pragma once

#include "diduda/WindowGeometryController.h"

#include <QByteArray>
#include <QSize>

#include <functional>

class QWidget;

namespace ui::pages {

// How a page's own window looks when the page is detached from the main window.
struct DetachedPageWindow
{
    // Translated in the context "General".
    const char* title = nullptr;
    // At 96 DPI; scaled when applied. The maximum is Qt's limit, never scaled.
    QSize minimumSize;
    QSize defaultSize;
    diduda::WindowGeometryController::Placement placement = diduda::WindowGeometryController::Cascade;
    // Empty: the geometry is not remembered.
    std::function<void(const QByteArray&)> save;
    // Empty or unusable bytes give the default size and place.
    QByteArray savedGeometry;
};

// Titles and sizes a freshly made page window, restores its geometry and calls `onClose` (in the
// context of `page`) whenever the user closes it: a closed window only hides, and its page
// unloads.
void setUpDetachedPageWindow(
    QWidget* container, const DetachedPageWindow& window, QWidget* page, std::function<void()> onClose);
void retitleDetachedPageWindow(QWidget* container, const char* title);
// Shows the window maximized when it was, else normal, then raises and activates it.
void bringDetachedPageWindowToFront(QWidget* container);

} // namespace ui::pages
