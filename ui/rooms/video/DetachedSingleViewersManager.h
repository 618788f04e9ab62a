#pragma once

#include "core/rooms/Id.h"

#include <QObject>

#include <functional>
#include <memory>

class QWidget;

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain

namespace ui::rooms {
class RoomWidgetManager;
} // namespace ui::rooms

namespace ui::widgets {
class DetachedWindow;
} // namespace ui::widgets

namespace ui::video {

class DetachedSingleViewersManagerPrivate;

// A window of its own for every video taken out of a room's grid, mirroring the core's
// single-viewers model; closes and re-attaches through the core.
class DetachedSingleViewersManager : public QObject
{
    Q_OBJECT

public:
    DetachedSingleViewersManager(ui::rooms::RoomWidgetManager* roomWidgetManager,
        brevont::domain::SettingsRepository* settings, std::function<QWidget*()> mainWindow);
    ~DetachedSingleViewersManager() override;

    // The open video windows, in opening order.
    QVector<ui::widgets::DetachedWindow*> videoWindows() const;
    ui::widgets::DetachedWindow* placeholderWindow() const;

signals:
    void giftButtonClicked(core::rooms::Id roomId, int userId);
    void sendMessageButtonClicked(int userId);
    void myBroadcastSettingsButtonClicked();
    void upgradeButtonOnPlaceholderWidgetClicked();
    void upgradeButtonOnBlurredVideoClicked();

private:
    std::unique_ptr<DetachedSingleViewersManagerPrivate> d;
};

} // namespace ui::video
