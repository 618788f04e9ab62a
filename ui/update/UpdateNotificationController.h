#pragma once

#include <QObject>

#include <memory>

namespace ui::widgets {
class UpdateNotificationWidget;
class UpdateNotificationMultiWindowWidget;
} // namespace ui::widgets

namespace ui {

class UpdateNotificationControllerPrivate;

// Tells the signed-in user that a new version is ready: shows the banner that fits the window
// mode once the update checker announces one, until the user dismisses it or restarts.
class UpdateNotificationController : public QObject
{
    Q_OBJECT

public:
    UpdateNotificationController();
    ~UpdateNotificationController() override;

    // The composition root places both; null once deleted with their layout.
    widgets::UpdateNotificationWidget* banner() const;
    widgets::UpdateNotificationMultiWindowWidget* multiWindowBanner() const;

private:
    std::unique_ptr<UpdateNotificationControllerPrivate> d;
};

} // namespace ui
