#pragma once

#include <QEvent>

namespace core::events {

// Asks the windows to give keyboard focus back to their text input. Sent through the event bus.
// Value 1: an overlay, context menu, web view or search field let go of the focus; 0: a private
// conversation was closed.
class FocusUpdate : public QEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2006);

    explicit FocusUpdate(int value);
    ~FocusUpdate() override;

    int value() const { return value_; }

private:
    int value_;
};

} // namespace core::events
