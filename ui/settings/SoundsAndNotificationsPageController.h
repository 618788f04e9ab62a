#pragma once

#include "ui/settings/PageController.h"

#include <QObject>

#include <memory>

namespace ui::settings {

class SoundsAndNotificationsPageControllerPrivate;

// Ten local notification and sound switches, and the mention-notification mute kept on the server.
class SoundsAndNotificationsPageController : public QObject, public PageController
{
    Q_OBJECT

public:
    SoundsAndNotificationsPageController();
    ~SoundsAndNotificationsPageController() override;

    QWidget* page() override;
    void reload() override;
    void close() override {}
    void activate() override {}
    void deactivate() override {}

private:
    std::unique_ptr<SoundsAndNotificationsPageControllerPrivate> d;
};

// What the server is sent for a duration of the mute dialog (minutes, -1 until changed): hours
// where the server counts in hours.
unsigned int mentionMuteLevelToSend(int minutes, bool serverCountsHours);

} // namespace ui::settings
