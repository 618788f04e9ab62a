#pragma once

class QWidget;

namespace ui::style {
class SkinManager;
} // namespace ui::style

namespace ui::helpers {

// What the features and the menus ask of the application shell above them. Declared down here so
// that they need not know the shell; the application object registers itself for its lifetime.
class ApplicationShell
{
public:
    // The main window, the parent of message boxes and pop-ups; null once it is gone.
    virtual QWidget* mainWindow() const = 0;
    virtual style::SkinManager* skinManager() const = 0;
    // True when the program is quitting (asks first).
    virtual bool requestQuit() = 0;
    // Switches the running program's translation.
    virtual void setLanguage(int language) = 0;

protected:
    ~ApplicationShell() = default;
};

// Null before the application object registered itself and after it left.
ApplicationShell* applicationShell();
void setApplicationShell(ApplicationShell* shell);
// The registered shell's main window; null without one.
QWidget* shellMainWindow();

} // namespace ui::helpers
