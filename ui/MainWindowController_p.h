/*
 * Holds the window, the geometry controller that exists only while the window counts as shown, and
 * the hooks through which the overlay and the badge are reached.
 */
#pragma once

#include "ui/MainWindowController.h"
#include "ui/style/SkinManager.h"

#include <QPointer>

namespace diduda {
class WindowContainer;
class WindowGeometryController;
} // namespace diduda
namespace duzi::base {
class IdleMonitor;
} // namespace duzi::base

namespace ui {

class MainWindowControllerPrivate : public QObject
{
    Q_OBJECT

public:
    MainWindowControllerPrivate(MainWindowController* q, MainWindowOptions options);
    ~MainWindowControllerPrivate() override;

    void createWindow();
    void createGeometryController();
    void connectSession();
    void onLoggedIn();
    void onLoggedOut();
    void hideWindow();
    void onWindowModeChanged();
    void onIdleStateChanged(bool idle);
    void clampWidth();
    void setOverlayCount(int count);
    bool multiWindowMode() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

    MainWindowController* q;
    MainWindowOptions options;
    QPointer<diduda::WindowContainer> window;
    // Guarded, so that deleting it twice on the way down is harmless and a null value is easy to
    // test.
    QPointer<diduda::WindowGeometryController> geometryController;
    // Outlives the window and its content: the window is deleted in the destructor's body, and
    // members go after that.
    std::unique_ptr<QObject> mainWidgetController;
    QPointer<QWidget> mainWidget;
    style::SkinDependentColor headerColor { style::SkinDependentColor::Accent };
    std::function<void()> showReconnectOverlay;
    std::function<void(int)> overlayCount;
    // A child of this object, which deletes it; null until the public constructor has made it.
    duzi::base::IdleMonitor* idleMonitor = nullptr;
    // True from sign-in until hideWindow, also while the window sits in the tray or is minimized.
    bool shown = false;
};

} // namespace ui
