#pragma once

#include <QObject>

#include <memory>

class QWidget;

namespace ui {

class HomeWidgetControllerPrivate;

// Keeps the home page in the main window, or in a window of its own ("Home") in multi-window
// mode, and loads its web page only while it is on screen.
class HomeWidgetController : public QObject
{
public:
    HomeWidgetController();
    ~HomeWidgetController() override;

    // What the main window embeds; null once the main window deleted it.
    QWidget* widget() const;
    // Home became the current view: a detached window comes to the front, the page reloads.
    void activate();
    // Another view became current: an attached page unloads; a detached one stays loaded.
    void deactivate();
    // Unloads the page whether attached or not.
    void unloadPage();

private:
    std::unique_ptr<HomeWidgetControllerPrivate> d;
};

} // namespace ui
