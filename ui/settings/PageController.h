#pragma once

class QWidget;

namespace ui::settings {

// What the settings window asks of each category's controller. Controllers derive from QObject
// first and from this second, and are held as shared pointers made from the concrete class: there
// is no virtual destructor, so nobody deletes one through this interface.
class PageController
{
public:
    // The page view, or null once it is gone.
    virtual QWidget* page() = 0;
    // The page becomes the visible one: fill it from the store.
    virtual void reload() = 0;
    // The page stops being the visible one.
    virtual void close() = 0;
    // The window holding the settings became, or stopped being, the active one.
    virtual void activate() = 0;
    virtual void deactivate() = 0;

protected:
    ~PageController() = default;
};

} // namespace ui::settings
