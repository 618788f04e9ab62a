#pragma once

#include <QObject>

#include <memory>

class QWidget;

namespace ui {

class RewardsWidgetControllerPrivate;

// Keeps the rewards page in the main window, or in a window of its own ("Brevont Rewards") in
// multi-window mode, and loads the rewards content only while the page is on screen.
class RewardsWidgetController : public QObject
{
public:
    RewardsWidgetController();
    ~RewardsWidgetController() override;

    // What the main window embeds; null once the main window deleted it.
    QWidget* widget() const;
    // Rewards became the current view: marks the dashboard as opened, brings a detached window to
    // the front and loads the content afresh.
    void activate();
    // Another view became current: an attached page releases its content; a detached one keeps it.
    void deactivate();
    // Releases the content whether attached or not.
    void unloadPage();

private:
    std::unique_ptr<RewardsWidgetControllerPrivate> d;
};

} // namespace ui
