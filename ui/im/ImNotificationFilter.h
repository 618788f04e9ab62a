#pragma once

#include <QObject>

#include <memory>

namespace ui::im {

class ImNotificationFilterPrivate;

// Peers muted for this login: their private messages raise no slider and no sound. Not kept on
// disk; the window manager empties it at every logout.
class ImNotificationFilter : public QObject
{
    Q_OBJECT

public:
    ImNotificationFilter();
    ~ImNotificationFilter() override;

    bool isNotificationAllowed(int userId) const;
    void muteUser(int userId);
    void unmuteUser(int userId);
    void clear();

private:
    std::unique_ptr<ImNotificationFilterPrivate> d;
};

} // namespace ui::im
