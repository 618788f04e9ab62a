#pragma once

#include <QObject>
#include <QSharedPointer>

#include <memory>

class QWidget;

namespace core::rooms {
class Session;
}

namespace ui::rooms {

class AdminConsoleWidget;
class PublicAdminConsoleControllerPrivate;
class YoutubePlaylistWidgetController;

// The admin console of one public room: one window at a time, and one YouTube playlist view kept
// across the windows.
class PublicAdminConsoleController : public QObject
{
    Q_OBJECT

public:
    explicit PublicAdminConsoleController(QSharedPointer<core::rooms::Session> session);
    ~PublicAdminConsoleController() override;

    // Opens the console, a new one centred on the owner's window, and brings it to the front.
    void show(const QWidget* owner = nullptr);

    AdminConsoleWidget* window() const;
    YoutubePlaylistWidgetController* youtubeController() const;

signals:
    void upgradeNowRequested();

private:
    std::unique_ptr<PublicAdminConsoleControllerPrivate> d;
};

} // namespace ui::rooms
