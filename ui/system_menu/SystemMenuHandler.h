#pragma once

#include "ui/menu_events/Listener.h"

#include <QObject>

#include <functional>
#include <memory>

class QUrl;
class QWidget;

namespace brevont::domain::analytics {
class Analytics;
} // namespace brevont::domain::analytics
namespace core {
class MyUserInfo;
class Router;
} // namespace core

namespace ui {

class SystemMenuHandlerPrivate;

// Carries out the application-level menu commands: the windows, sign-out, quit, the own status and
// the service's pages. Other commands are left to the other listeners, unaccepted.
class SystemMenuHandler : public QObject, public menu_events::IListener
{
    Q_OBJECT

public:
    // What the commands act on; any of them may be missing, and its commands then do nothing.
    struct Services
    {
        core::Router* router = nullptr;
        core::MyUserInfo* myUserInfo = nullptr;
        brevont::domain::analytics::Analytics* analytics = nullptr;
        std::function<void()> logout;
        std::function<bool()> requestQuit;
        std::function<QWidget*()> mainWindow;
        // Opens a page: the interface's one URL opener unless given.
        std::function<void(const QUrl&)> openUrl;
    };

    explicit SystemMenuHandler(Services services);
    ~SystemMenuHandler() override;

    void onMenuEvent(menu_events::MenuEvent* event) override;

signals:
    void showApplicationRequested();
    void hideApplicationRequested();
    void showAboutWidgetRequested();

private:
    std::unique_ptr<SystemMenuHandlerPrivate> d;
};

} // namespace ui
