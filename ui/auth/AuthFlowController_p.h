/*
 * State behind the flow controller: the flow starts as Login, and the QPointer turns null when the
 * footer is destroyed by its parent.
 */
#pragma once

#include "domain/session/SessionEnums.h"

#include <QObject>
#include <QPointer>

namespace ui::auth {

class AuthFlowController;
class AuthFlowWidget;

class AuthFlowControllerPrivate : public QObject
{
    Q_OBJECT

public:
    explicit AuthFlowControllerPrivate(AuthFlowController* q);

    void onToggled();

    brevont::domain::AuthFlow flow = brevont::domain::AuthFlow::Login;
    QPointer<AuthFlowWidget> widget;
    AuthFlowController* q = nullptr;
};

} // namespace ui::auth
