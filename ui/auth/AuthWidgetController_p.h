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
    QPointer<SignInFormStandIn> authWidget = new SignInFormStandIn;
    QPointer<OfflinePageStandIn> offlineWidget = new OfflinePageStandIn;
    bool windowShown = true;

    ~AuthWidgetControllerPrivate() override;
};

} // namespace ui::auth
