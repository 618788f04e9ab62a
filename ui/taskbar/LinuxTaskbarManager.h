#pragma once

#include "ui/helpers/TaskbarManager.h"

#include <QString>

#include <memory>

namespace ui {

class LinuxTaskbarManagerPrivate;

// The taskbar on Linux desktops: the count goes out as a launcher-entry update on the session bus
// (shown by docks and panels that follow it, ignored elsewhere), the flash is the window's urgency
// hint. The tasks that start the program with a deep link are the desktop file's actions, written
// by the build (packaging/linux).
class LinuxTaskbarManager : public TaskbarManager
{
    Q_OBJECT

public:
    // The desktop file the launcher entry is known by.
    static QString desktopFileName();

    // The window is also the manager's parent.
    explicit LinuxTaskbarManager(QWidget* window);
    ~LinuxTaskbarManager() override;

    void setOverlayCount(int count) override;
    void flash(QWidget* widget) override;

protected:
    // Asks the desktop to draw attention to the top-level window.
    virtual void alertWindow(QWidget* window);

private:
    std::unique_ptr<LinuxTaskbarManagerPrivate> d;
};

} // namespace ui
