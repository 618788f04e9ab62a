#pragma once

#include "ui/zez/LayeredWidget.h"

#include <memory>

namespace ui::settings {

class MuteMentionNotificationsPrivate;

// "Mention Notifications": for how long mention notifications are muted, in minutes (-1 until
// the user changes it). Accepting reports the choice; the close button or a click beside the
// card rejects.
class MuteMentionNotifications : public zez::LayeredWidget
{
    Q_OBJECT

public:
    MuteMentionNotifications();
    ~MuteMentionNotifications() override;

    bool closesOnOutsideClick() const override { return true; }
    bool handlesKeys() const override { return false; }

signals:
    void accepted(int level);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<MuteMentionNotificationsPrivate> d;
};

} // namespace ui::settings
