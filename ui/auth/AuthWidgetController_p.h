#pragma once

#include "ui/auth/AuthWidgetController.h"

#include <QPointer>

namespace ui::auth {

class AuthWidgetControllerPrivate : public QObject
{
public:
    explicit AuthWidgetControllerPrivate(core::SessionController* controller)
        : sessionController(controller)
    {
    }

    QPointer<core::SessionController> sessionController;
    // Parentless until the window's page stack takes them; deleted here when nobody did.
    QPointer<AuthWidget> authWidget = new AuthWidget;
    QPointer<OfflineServerWidget> offlineWidget = new OfflineServerWidget;
    bool windowShown = true;

    ~AuthWidgetControllerPrivate() override;
};

} // namespace ui::auth
